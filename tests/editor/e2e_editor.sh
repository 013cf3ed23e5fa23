#!/bin/bash
# End to end: the windowed game on a display of its own, driven with xdotool as a player would.
# Opens the editor, spawns a base-only design and a larger one from it, saves the larger one into
# the template bar, spawns it from there with its number key and quits with Escape.
# Usage (from the project root): e2e_editor.sh GAME_WINDOWED LAYOUT_PROBE
set -u
if [ -z "${EDITOR_E2E_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" env EDITOR_E2E_DISPLAY=1 bash "$0" "$@"
fi

GAME=$1
PROBE=$2
WORK=$(mktemp -d /tmp/editor-e2e.XXXXXX)
PID=""
echo "work folder: $WORK"

fail() {
  echo "FAIL: $*"
  if [ -n "$PID" ]; then kill "$PID" 2> /dev/null; fi
  exit 1
}

# Where each of the clicks below lands (game window coordinates), from the same actions played
# in-process on the same start-up, theme and widget layer.
"$PROBE" "$WORK/layout.txt" "$(pwd)" > "$WORK/probe.out" 2> "$WORK/probe.err" ||
  fail "layout probe: $(grep -v 'vertical sync' "$WORK/probe.err")"
at() {
  grep -m1 "^$1 " "$WORK/layout.txt" | cut -d' ' -f2-
}

"$GAME" > "$WORK/stdout.txt" 2> "$WORK/stderr.txt" &
PID=$!
WID=""
for _ in $(seq 100); do
  WID=$(xdotool search --name "World map test" 2> /dev/null | head -1)
  [ -n "$WID" ] && break
  kill -0 "$PID" 2> /dev/null || fail "the game ended at start-up"
  sleep 0.1
done
[ -n "$WID" ] || fail "no game window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$WID")"
ORIGIN_X=$X
ORIGIN_Y=$Y
echo "game window $WID at $ORIGIN_X,$ORIGIN_Y size ${WIDTH}x$HEIGHT"

# Keys go to the window under the pointer (no window manager runs on this display).
xdotool mousemove --window "$WID" 500 10
xdotool windowfocus "$WID" 2> /dev/null
sleep 0.3

key() {
  xdotool key "$1"
  sleep 0.4
}

# Moves to the widget's centre, then clicks: the press and the release land on the same widget.
click() {
  local x y
  read -r x y <<< "$(at "$1")"
  [[ "$x $y" =~ ^-?[0-9]+\ -?[0-9]+$ ]] || fail "no point for '$1' in the layout"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ "$x" -ge "$WIDTH" ] || [ "$y" -ge "$HEIGHT" ]; then
    fail "'$1' at $x,$y lies outside the game window"
  fi
  xdotool mousemove --window "$WID" "$x" "$y"
  sleep 0.15
  xdotool click 1
  sleep 0.35
}

# Drags the editor by its title bar, as the probe did.
drag() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<< "$(at drag)"
  [[ "$x1 $y1 $x2 $y2" =~ ^-?[0-9]+\ -?[0-9]+\ -?[0-9]+\ -?[0-9]+$ ]] || fail "no drag in the layout"
  xdotool mousemove --window "$WID" "$x1" "$y1"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.15
  xdotool mousemove --window "$WID" $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
  sleep 0.15
  xdotool mousemove --window "$WID" "$x2" "$y2"
  sleep 0.15
  xdotool mouseup 1
  sleep 0.35
}

lines() {
  wc -l < "$WORK/stdout.txt"
}

# The notification bar's strip at the left edge of the game window.
snapNotes() {
  import -window root -crop "64x$HEIGHT+$ORIGIN_X+$ORIGIN_Y" "$1"
}

key space
key 1
drag

# A base alone: its rogue's name is the bare number.
click "inv@"
click "base"
click "spawn1"
sleep 0.5
[ "$(lines)" -eq 1 ] || fail "expected one line on standard output, got: $(cat "$WORK/stdout.txt")"
FIRST=$(sed -n 1p "$WORK/stdout.txt")
[[ "$FIRST" =~ ^(0|[1-9][0-9]{0,2})$ ]] && [ "$FIRST" -le 998 ] || fail "first spawn printed '$FIRST'"
echo "editor spawn of a base: $FIRST"

# Look, Ping and Rock rooms beside the base.
click "invl"
click "look"
click "invp"
click "ping"
click "invR"
click "rock"
import -window root "$WORK/editor.png"
cp "$WORK/editor.png" /tmp/editor.png
click "spawn2"
sleep 0.5
[ "$(lines)" -eq 2 ] || fail "expected two lines on standard output, got: $(cat "$WORK/stdout.txt")"
SECOND=$(sed -n 2p "$WORK/stdout.txt")
[[ "$SECOND" =~ ^lpR(0|[1-9][0-9]{0,2})$ ]] || fail "second spawn printed '$SECOND'"
echo "editor spawn of the design: $SECOND"

# Save it into the template bar, then spawn it from there with the key 1.
click "save"
sleep 0.3
snapNotes "$WORK/notes-before.png"
key 1
sleep 0.5
snapNotes "$WORK/notes-after.png"
import -window root "$WORK/after-bar-spawn.png"
DIFF=$(compare -metric AE "$WORK/notes-before.png" "$WORK/notes-after.png" null: 2>&1 | cut -d' ' -f1)
[ "${DIFF:-0}" != "0" ] || fail "no new notification after the bar spawn"
[ "$(lines)" -eq 2 ] || fail "a bar spawn wrote to standard output: $(cat "$WORK/stdout.txt")"
echo "bar spawn: notification strip changed in $DIFF pixels, standard output unchanged"

key Escape
for _ in $(seq 50); do
  kill -0 "$PID" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$PID" 2> /dev/null && fail "the game still runs after Escape"
wait "$PID"
STATUS=$?
PID=""
[ "$STATUS" -eq 0 ] || fail "the game exited with $STATUS"
echo "PASS (screenshots in $WORK)"
