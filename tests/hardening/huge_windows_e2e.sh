#!/bin/bash
# Huge windows, end to end: the real game_windowed on a display of its own, with a map picture of
# 16,000 x 16,000 pixels, or with a theme that gives every widget padding 1000, border 100 and
# spacing 1000, so that its windows are many times the screen's size. The game must answer as on
# a normal screen: after ten key presses, Space hides the mash window within a second; it holds
# less than 1.5 GB while it runs (the decoded map picture alone is 1 GB); Escape ends it with
# status 0.
# Usage: huge_windows_e2e.sh GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR MAKE_TEST_PICTURE CASE
# Cases: huge-map, padding-theme
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3/$5"
PICTURE_TOOL="$(realpath "$4")"
CASE="$5"
. "$(dirname "$0")/../e2e/e2e_lib.sh"
need_tools
run_on_own_display "$0" "$@"

fresh_output
WORK="$(mktemp -d /tmp/huge-windows.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
MEMORY_LIMIT_KB=$((1536 * 1024))

mkdir -p "$WORK/Themes"
cp -r "$ROOT/src" "$WORK/src"
cp "$ROOT/Themes/Cobaltfen.theme" "$WORK/Themes/"
cp "$ROOT/worldmap.png" "$ROOT/Cobaltfen.ogg" "$WORK/"
case "$CASE" in
huge-map)
    "$PICTURE_TOOL" 16000 16000 "$WORK/worldmap.png" || exit 1
    ;;
padding-theme)
    # Every size in the theme made huge, and a last rule for every widget type.
    sed -e 's/padding: *[0-9.]*/padding: 1000/g' -e 's/border-width: *[0-9.]*/border-width: 100/g' \
        -e 's/spacing: *[0-9.]*/spacing: 1000/g' "$ROOT/Themes/Cobaltfen.theme" > "$WORK/Themes/Cobaltfen.theme"
    echo 'Window, Box, Button, Label, Table, Fixed, Image, Viewport { padding: 1000; border-width: 100; spacing: 1000; }' \
        >> "$WORK/Themes/Cobaltfen.theme"
    ;;
*)
    echo "unknown case $CASE"
    exit 2
    ;;
esac

start_game "$WORK" game || exit 1
# The window opens before the map is loaded: wait for the first frame that shows something.
settled=""
for _ in $(seq 1 120); do
    shot start 0.5
    read -r mean _ <<< "$(region_stats "$OUT/start.png" "$(mash_area)")"
    if [ "$(echo "$mean > 0.01" | bc)" = 1 ]; then
        settled=1
        break
    fi
done
[ -n "$settled" ] || fail "nothing was drawn within a minute"
echo "started: $(grep -E '^Vm(RSS|HWM)' "/proc/$PID/status" | tr -s ' \t' ' ' | tr '\n' ' ')"
watch_memory game "$MEMORY_LIMIT_KB"

key a b c d e f g h i j space
shot hidden 1
shot settled 3
# One second after the keys, the mash window is gone and the picture no longer changes.
late="$(region_diff "$OUT/hidden.png" "$OUT/settled.png" "$(mash_area)")"
gone="$(region_diff "$OUT/start.png" "$OUT/hidden.png" "$(mash_area)")"
echo "mash area: $gone pixels changed by the keys, $late more after the first second"
[ "${gone:-0}" -gt 2000 ] || fail "Space did not hide the mash window within a second"
[ "${late:-1}" -eq 0 ] || fail "the game was still catching up with the keys after a second"

kill -0 "$PID" 2> /dev/null || fail "the game ended on its own"
echo "before Escape: $(grep -E '^Vm(RSS|HWM)' "/proc/$PID/status" | tr -s ' \t' ' ' | tr '\n' ' ')"
end_game game 20
peak_memory game
echo "largest resident set after start-up: $((PEAK_KB / 1024)) MB"
[ "$PEAK_KB" -lt "$MEMORY_LIMIT_KB" ] || fail "the game held $((PEAK_KB / 1024)) MB, more than 1.5 GB"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots and streams in $OUT"
    exit 1
fi
echo "PASS; screenshots and streams in $OUT"
exit 0
