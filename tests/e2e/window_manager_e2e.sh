#!/bin/bash
# Both programs under a real window manager (Openbox) on a 1280 x 1024 display of their own, each
# started once: the window manager maps the window first and may keep the place the window
# library asked for when it created it, so the window must still end up where the program puts
# it, and stay there: game borderless and covering the screen exactly, game_windowed with its
# frame (title bar and border added by the window manager) in the middle of the screen and wholly
# on it. Escape ends the program with status 0.
# Usage: window_manager_e2e.sh GAME GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR
set -u

GAME_FULL="$(realpath "$1")"
GAME_WINDOWED="$(realpath "$2")"
ROOT="$(realpath "$3")"
OUT="$4"

. "$(dirname "$0")/e2e_lib.sh"
need_tools
for tool in openbox xwininfo xprop; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
run_on_own_display "$0" "$@"

mkdir -p "$OUT"
OUT="$(realpath "$OUT")"
read -r SCREEN_W SCREEN_H <<< "$(xwininfo -root | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')"

openbox > "$OUT/openbox.log" 2>&1 &
WM=$!
trap 'kill "$WM" 2> /dev/null' EXIT
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
done

for program in game game_windowed; do
    echo "== $program under Openbox on a $SCREEN_W x $SCREEN_H screen"
    if [ "$program" = game ]; then GAME="$GAME_FULL"; else GAME="$GAME_WINDOWED"; fi
    start_game "$ROOT" "$program" || continue
    check_placement "$program" "at start"
    sleep 1
    check_placement "$program" "a second later"
    end_game "$program"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS"
exit 0
