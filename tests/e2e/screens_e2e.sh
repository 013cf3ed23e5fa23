#!/bin/bash
# Both programs on a screen of the given size, on a display of its own, each started once:
#   - the window lies wholly on the screen as the X server reports it (xwininfo): game covers the
#     screen exactly, game_windowed stands in its middle (at its top or left edge where the screen
#     is no larger); it is still there at the end of the run;
#   - the mash window and then the editor, dragged by their title bars far past the bottom right
#     corner of the screen, leave a grip of their title bars on it, and a drag by that grip brings
#     them back: the mash window shows its text where it was dragged to, and the editor is put
#     down with its "Spawn" button on the window's bottom edge;
#   - a click on the bottom part of "Spawn", a few pixels above the window's bottom edge, reaches
#     the button: a rogue is spawned and its name appears on standard output;
#   - Escape ends the program with status 0.
# Usage: screens_e2e.sh GAME GAME_WINDOWED SCREEN_PROBE PROJECT_ROOT OUTPUT_DIR WIDTHxHEIGHT
set -u

GAME_FULL="$(realpath "$1")"
GAME_WINDOWED="$(realpath "$2")"
PROBE="$(realpath "$3")"
ROOT="$(realpath "$4")"
OUT="$5/$6"
SCREEN_SIZE="$6"
SCREEN_W="${SCREEN_SIZE%x*}"
SCREEN_H="${SCREEN_SIZE#*x}"

. "$(dirname "$0")/e2e_lib.sh"
need_tools
for tool in xwininfo xprop; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
E2E_SCREEN="${SCREEN_SIZE}x24" run_on_own_display "$0" "$@"

fresh_output

# Where to grab and click inside the movable windows, relative to their corners.
"$PROBE" "$OUT/probe.txt" "$ROOT" > "$OUT/probe.stdout" 2> "$OUT/probe.stderr" || {
    echo "FAIL: the probe: $(grep -v 'vertical sync' "$OUT/probe.stderr" | tail -n 3)"
    exit 1
}
probe() { # NAME: the two numbers of its line
    grep -m1 "^$1 " "$OUT/probe.txt" | cut -d' ' -f2-
}
read -r MASH_GRIP_X MASH_GRIP_Y <<< "$(probe mash.grip)"
read -r MASH_BAR _ <<< "$(probe mash.bar)"
read -r MASH_W MASH_H <<< "$(probe mash.size)"
read -r EDITOR_GRIP_X EDITOR_GRIP_Y <<< "$(probe editor.grip)"
read -r EDITOR_BAR _ <<< "$(probe editor.bar)"
read -r CELL_X CELL_Y <<< "$(probe editor.cell)"
read -r SPAWN_X SPAWN_Y <<< "$(probe editor.spawn)"

# Drags a window by its title bar, grabbed at its corner CX,CY plus the grip GRIP_X,GRIP_Y (game
# window coordinates), as far past the screen's bottom right corner as the pointer goes; then by
# the grip the clamp must have left on the screen (32 pixels of the bar's width, its whole
# height BAR) to the corner TX,TY.
drag_away_and_back() { # NAME CX CY GRIP_X GRIP_Y BAR TX TY
    drag_pointer $((GX + $2 + $4)) $((GY + $3 + $5)) $((SCREEN_W - 1)) $((SCREEN_H - 1))
    shot "$RUN-$1-away" 0.3
    drag_pointer $((GX + GW - 32 + $4)) $((GY + GH - $6 + $5)) $((GX + $7 + $4)) $((GY + $8 + $5))
}

play() { # RUN PROGRAM
    RUN="$1"
    GAME="$2"
    echo "== $RUN on a $SCREEN_SIZE screen"
    start_game "$ROOT" "$RUN" || return
    check_placement "$RUN" "at start"

    # The mash window, shown at start at (384, 240), goes away and comes back above the bottom
    # right corner; key presses step the world and feed it text there.
    local tx=$((GW - 64 - MASH_W - 16)) ty=$((GH - MASH_H - 16))
    drag_away_and_back mash 384 240 "$MASH_GRIP_X" "$MASH_GRIP_Y" "$MASH_BAR" "$tx" "$ty"
    shot "$RUN-mash-back"
    key a b c d e
    shot "$RUN-mash-fed" 0.7
    local text
    text="$(area $((MASH_W - 16)) $((MASH_H - MASH_BAR - 16)) $((tx + 8)) $((ty + MASH_BAR + 8)))"
    changed="$(region_diff "$OUT/$RUN-mash-back.png" "$OUT/$RUN-mash-fed.png" "$text")"
    echo "$RUN: pixels of the mash window's place changed by five steps: $changed"
    [ "${changed:-0}" -gt 50 ] || fail "$RUN: the mash window did not come back where it was dragged"

    # The editor opens at (404, 340), goes away and comes back with its "Spawn" button on the
    # window's bottom edge. A click on a grid cell places the base room; a click on the bottom part
    # of "Spawn" spawns it.
    key space 1
    sleep 0.3
    tx=100
    ty=$((GH - SPAWN_Y - 4))
    drag_away_and_back editor 404 340 "$EDITOR_GRIP_X" "$EDITOR_GRIP_Y" "$EDITOR_BAR" "$tx" "$ty"
    click_point $((GX + tx + CELL_X)) $((GY + ty + CELL_Y))
    click_point $((GX + tx + SPAWN_X)) $((GY + GH - 4))
    shot "$RUN-spawned"
    local spawned
    spawned="$(cat "$OUT/$RUN.stdout")"
    echo "$RUN: standard output after the click on \"Spawn\": $spawned"
    [[ "$spawned" =~ ^[0-9]+$ ]] || fail "$RUN: the click near the bottom edge did not reach \"Spawn\""

    check_placement "$RUN" "at the end"
    end_game "$RUN"
}

play game "$GAME_FULL"
play game_windowed "$GAME_WINDOWED"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots in $OUT"
    exit 1
fi
echo "PASS; screenshots in $OUT"
exit 0
