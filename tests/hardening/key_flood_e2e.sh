#!/bin/bash
# Key flood, end to end: the real game_windowed on a display of its own gets 5,000 key presses in
# mash mode, sent with xdotool in five batches of 1,000 at 2 ms apart; every one runs a world
# step. Afterwards the game must still answer promptly (Space hides the mash window within a few
# seconds, seen in a screenshot), write nothing to standard output, and end with status 0 on Escape.
# Usage: key_flood_e2e.sh GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3"
. "$(dirname "$0")/../e2e/e2e_lib.sh"
need_tools
run_on_own_display "$0" "$@"

fresh_output
now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc; }

start_game "$ROOT" flood || exit 1
shot start

# 50 different keys, none of them Space or Escape; 20 of them make a batch of 1,000.
KEYS=(a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0
      Return Tab BackSpace Left Right Up Down comma period slash semicolon minus equal KP_5)
BATCH=()
for _ in $(seq 1 20); do BATCH+=("${KEYS[@]}"); done
focus
flood_start=$(now)
for batch in 1 2 3 4 5; do
    xdotool key --delay 2 "${BATCH[@]}"
    kill -0 "$PID" 2> /dev/null || { fail "the game ended during batch $batch"; break; }
    echo "batch $batch of ${#BATCH[@]} keys sent after $(since "$flood_start") s"
done
sent=$(since "$flood_start")
echo "5000 key presses sent in $sent s"

if kill -0 "$PID" 2> /dev/null; then
    shot flooded 0.3
    changed="$(region_diff "$OUT/start.png" "$OUT/flooded.png" "$(stat_area)")"
    echo "stat area pixels changed by the flood: $changed"
    [ "${changed:-0}" -gt 10 ] || fail "the flood did not change the stat window"

    # Space must hide the mash window soon: poll the screen until its area changes.
    space_start=$(now)
    key space
    hidden=""
    for _ in $(seq 1 40); do
        import -window root "$OUT/after-space.png"
        changed="$(region_diff "$OUT/flooded.png" "$OUT/after-space.png" "$(mash_area)")"
        if [ "${changed:-0}" -gt 2000 ]; then
            hidden=$(since "$space_start")
            break
        fi
        sleep 0.1
    done
    if [ -n "$hidden" ]; then
        echo "Space hid the mash window after $hidden s (screenshot included)"
        awk "BEGIN { exit !($hidden < 5) }" || fail "Space took $hidden s to hide the mash window"
    else
        fail "Space did not hide the mash window after the flood"
    fi
    escape_start=$(now)
    end_game flood 20
    echo "ended $(since "$escape_start") s after Escape"
fi

[ -s "$OUT/flood.stdout" ] && fail "the game wrote to standard output"
bytes="$(stat -c %s "$OUT/flood.stderr")"
echo "error stream: $bytes bytes"
[ "$bytes" -lt 20000 ] || fail "the error stream holds $bytes bytes"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots in $OUT"
    exit 1
fi
echo "PASS; screenshots in $OUT"
exit 0
