#!/bin/bash
# Runs the real game_windowed on a virtual display of its own and drives it with xdotool:
#   1. from the project root: the window appears as "World map test" at 1024 x 768, draws the
#      map and the windows, key presses reach it (Space hides the mash window, other keys step
#      the world and change the stat window), Escape ends it with status 0;
#   2. from a folder with src/ but without the music, the theme and the map image;
#   3. from an empty folder (no src/ either): it still starts, takes keys and ends cleanly.
# Usage: game_windowed_e2e.sh GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3"

for tool in xvfb-run xdotool import convert compare; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

if [ -z "${GAME_E2E_DISPLAY:-}" ]; then
    export GAME_E2E_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

mkdir -p "$OUT"
OUT="$(realpath "$OUT")"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Mean and standard deviation (0..1) of a screenshot region: WxH+X+Y.
region_stats() {
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean] %[fx:standard_deviation]" info:
}

# Number of pixels that differ between two screenshots in a region.
region_diff() {
    convert "$1" -crop "$3" +repage "$OUT/a.png"
    convert "$2" -crop "$3" +repage "$OUT/b.png"
    compare -metric AE "$OUT/a.png" "$OUT/b.png" null: 2>&1 | cut -d' ' -f1
}

shot() {
    sleep 0.7
    import -window root "$OUT/$1.png"
}

key() {
    timeout 5 xdotool windowfocus --sync "$WID" 2> /dev/null || xdotool windowfocus "$WID"
    xdotool key --delay 60 "$@"
}

# Starts the game in the folder $1; sets PID and WID.
start_game() {
    (cd "$1" && exec "$GAME" > "$OUT/$2.stdout" 2> "$OUT/$2.stderr") &
    PID=$!
    WID=""
    for _ in $(seq 1 100); do
        WID="$(xdotool search --name '^World map test$' 2> /dev/null | head -n 1)"
        [ -n "$WID" ] && break
        if ! kill -0 "$PID" 2> /dev/null; then
            break
        fi
        sleep 0.2
    done
    if [ -z "$WID" ]; then
        fail "$2: no window titled \"World map test\" appeared"
        cat "$OUT/$2.stderr"
        kill "$PID" 2> /dev/null
        return 1
    fi
    sleep 1
    return 0
}

# Sends Escape and expects the game to end with status 0 within a few seconds.
end_game() {
    key Escape
    for _ in $(seq 1 50); do
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.2
    done
    if kill -0 "$PID" 2> /dev/null; then
        fail "$1: still running after Escape"
        kill "$PID"
    fi
    wait "$PID"
    local status=$?
    [ "$status" -eq 0 ] || fail "$1: exit status $status after Escape"
}

check_geometry() {
    local geometry
    geometry="$(xdotool getwindowgeometry "$WID")"
    echo "$geometry"
    echo "$geometry" | grep -q "Geometry: 1024x768" || fail "$1: window is not 1024 x 768"
    X="$(echo "$geometry" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1/p')"
    Y="$(echo "$geometry" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\2/p')"
    X=${X:-0}
    Y=${Y:-0}
}

# Screen regions of the game's windows, relative to the game window's corner.
area() { # W H X Y
    echo "$1x$2+$(($3 + X))+$(($4 + Y))"
}

# ---- 1. From the project root, with every data file ----
echo "== from the project root"
if start_game "$ROOT" root; then
    check_geometry root
    shot start
    read -r mean deviation <<< "$(region_stats "$OUT/start.png" "$(area 1024 768 0 0)")"
    echo "whole window: mean $mean, deviation $deviation"
    awk "BEGIN { exit !($mean > 0.03 && $deviation > 0.05) }" || fail "the window looks blank (mean $mean, deviation $deviation)"
    read -r mean deviation <<< "$(region_stats "$OUT/start.png" "$(area 490 240 110 60)")"
    echo "map area: mean $mean, deviation $deviation"
    awk "BEGIN { exit !($deviation > 0.05) }" || fail "the map area shows no map (deviation $deviation)"

    MASH="$(area 500 240 390 270)"
    STAT="$(area 140 56 880 4)"

    # Space hides the mash window: its area changes, nothing steps.
    key space
    shot hidden
    changed="$(region_diff "$OUT/start.png" "$OUT/hidden.png" "$MASH")"
    echo "mash area pixels changed by Space: $changed"
    [ "${changed:-0}" -gt 2000 ] || fail "Space did not hide the mash window"
    changed="$(region_diff "$OUT/start.png" "$OUT/hidden.png" "$STAT")"
    [ "${changed:-1}" -eq 0 ] || fail "Space changed the stat window"

    # Space shows it again; keys now step the world: risk falls and source text appears.
    key space
    key a b c d e
    shot stepped
    changed="$(region_diff "$OUT/start.png" "$OUT/stepped.png" "$STAT")"
    echo "stat area pixels changed by five steps: $changed"
    [ "${changed:-0}" -gt 10 ] || fail "key presses did not change the stat window"
    changed="$(region_diff "$OUT/start.png" "$OUT/stepped.png" "$MASH")"
    echo "mash area pixels changed by five steps: $changed"
    [ "${changed:-0}" -gt 50 ] || fail "key presses did not feed the mash window"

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
    shot bare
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
    shot empty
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
