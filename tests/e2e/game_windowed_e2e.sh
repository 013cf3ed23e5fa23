#!/bin/bash
# Runs the real game_windowed on a virtual display of its own and drives it with xdotool:
#   1. from the project root: the window appears as "World map test" at 1024 x 768, draws the
#      map and the windows, key presses reach it (Space hides the mash window, other keys step
#      the world and change the stat window), Escape ends it with status 0;
#   2. from a folder with src/ but without the music, the theme and the map image;
#   3. from an empty folder (no src/ either): it still starts, takes keys and ends cleanly.
# With ALSOFT_DRIVERS=null in the environment OpenAL Soft gives the game its null sound device:
# then the run from the project root must also have opened the music and be playing it.
# Usage: game_windowed_e2e.sh GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3"

. "$(dirname "$0")/e2e_lib.sh"
need_tools
run_on_own_display "$0" "$@"

mkdir -p "$OUT"
OUT="$(realpath "$OUT")"

# start_game has read the window's geometry (X, Y, WIDTH, HEIGHT).
check_geometry() {
    echo "$1: window at $X,$Y, $WIDTH x $HEIGHT"
    [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "$1: window is not 1024 x 768"
}

# ---- 1. From the project root, with every data file ----
echo "== from the project root"
if start_game "$ROOT" root; then
    check_geometry root
    shot start 0.7
    read -r mean deviation <<< "$(region_stats "$OUT/start.png" "$(area 1024 768 0 0)")"
    echo "whole window: mean $mean, deviation $deviation"
    awk "BEGIN { exit !($mean > 0.03 && $deviation > 0.05) }" || fail "the window looks blank (mean $mean, deviation $deviation)"
    read -r mean deviation <<< "$(region_stats "$OUT/start.png" "$(area 490 240 110 60)")"
    echo "map area: mean $mean, deviation $deviation"
    awk "BEGIN { exit !($deviation > 0.05) }" || fail "the map area shows no map (deviation $deviation)"

    MASH="$(mash_area)"
    STAT="$(stat_area)"

    # Space hides the mash window: its area changes, nothing steps.
    key space
    shot hidden 0.7
    changed="$(region_diff "$OUT/start.png" "$OUT/hidden.png" "$MASH")"
    echo "mash area pixels changed by Space: $changed"
    [ "${changed:-0}" -gt 2000 ] || fail "Space did not hide the mash window"
    changed="$(region_diff "$OUT/start.png" "$OUT/hidden.png" "$STAT")"
    [ "${changed:-1}" -eq 0 ] || fail "Space changed the stat window"

    # Space shows it again; keys now step the world: risk falls and source text appears.
    key space
    key a b c d e
    shot stepped 0.7
    changed="$(region_diff "$OUT/start.png" "$OUT/stepped.png" "$STAT")"
    echo "stat area pixels changed by five steps: $changed"
    [ "${changed:-0}" -gt 10 ] || fail "key presses did not change the stat window"
    changed="$(region_diff "$OUT/start.png" "$OUT/stepped.png" "$MASH")"
    echo "mash area pixels changed by five steps: $changed"
    [ "${changed:-0}" -gt 50 ] || fail "key presses did not feed the mash window"

    if [ "${ALSOFT_DRIVERS:-}" = null ]; then
        # The music file stays open while it streams.
        grep -q '^No usable sound device' "$OUT/root.stderr" && fail "the null sound device was not found"
        music_open=""
        for fd in /proc/"$PID"/fd/*; do
            [ "$(readlink "$fd")" = "$ROOT/Cobaltfen.ogg" ] && music_open=1
        done
        [ -n "$music_open" ] && echo "the music file is open" || fail "the music file is not open"
    fi

    end_game root
    # Without a sound device (as on a build machine) the game must neither stall nor flood its
    # error stream.
    bytes="$(stat -c %s "$OUT/root.stderr")"
    echo "error stream of the run: $bytes bytes"
    [ "$bytes" -lt 20000 ] || fail "the error stream holds $bytes bytes"
fi

# ---- 2. From a folder with src/ but without music, theme and map ----
echo "== without music, theme and map image"
BARE="$(mktemp -d)"
cp -r "$ROOT/src" "$BARE/src"
if start_game "$BARE" bare; then
    check_geometry bare
    key a b c space 1 Escape
    sleep 0.5
    shot bare 0.7
    for _ in $(seq 1 50); do
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.2
    done
    wait "$PID"
    status=$?
    [ "$status" -eq 0 ] || fail "bare: exit status $status"
fi

# ---- 3. From an empty folder: no data files and no source text ----
echo "== from an empty folder"
EMPTY="$(mktemp -d)"
if start_game "$EMPTY" empty; then
    check_geometry empty
    key a b c d e f g h
    shot empty 0.7
    kill -0 "$PID" 2> /dev/null || fail "empty: the game ended on its own"
    end_game empty
fi
rm -rf "$BARE" "$EMPTY"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots in $OUT"
    exit 1
fi
echo "PASS; screenshots in $OUT"
exit 0
