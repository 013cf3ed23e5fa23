# Shared by the end-to-end scripts: start the real game_windowed in a folder, send it keys with
# xdotool, take screenshots and end it with Escape. Sourced, not run; needs GAME and OUT set, and
# a display of the script's own (run_on_own_display).

failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

need_tools() {
    for tool in xvfb-run xdotool import convert compare; do
        if ! command -v "$tool" > /dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the calling script again on a virtual display of its own, unless it already is on one:
# call as run_on_own_display "$0" "$@". The screen is 1280x1024x24 unless E2E_SCREEN names another
# (WIDTHxHEIGHTxDEPTH). -noreset: Xvfb would otherwise reset when the last client leaves, and a game
# started right after the previous one ended could find no display.
run_on_own_display() {
    if [ -z "${E2E_OWN_DISPLAY:-}" ]; then
        export E2E_OWN_DISPLAY=1
        exec xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1280x1024x24} -noreset" bash "$@"
    fi
}

# Empties the output folder $OUT (screenshots and streams of this run) and makes it absolute.
fresh_output() {
    rm -rf "$OUT"
    mkdir -p "$OUT"
    OUT="$(realpath "$OUT")"
}

# Mean and standard deviation (0..1) of a screenshot region WxH+X+Y.
region_stats() {
    convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean] %[fx:standard_deviation]" info:
}

# Number of pixels that differ between two screenshots in a region WxH+X+Y.
region_diff() {
    convert "$1" -crop "$3" +repage "$OUT/a.png"
    convert "$2" -crop "$3" +repage "$OUT/b.png"
    compare -metric AE "$OUT/a.png" "$OUT/b.png" null: 2>&1 | cut -d' ' -f1
}

shot() {
    sleep "${2:-0.5}"
    import -window root "$OUT/$1.png"
}

focus() {
    timeout 5 xdotool windowfocus --sync "$WID" 2> /dev/null || xdotool windowfocus "$WID" 2> /dev/null
}

key() {
    focus
    xdotool key --delay 40 "$@"
}

# Starts the game in the folder $1, its streams into $OUT/$2.stdout and .stderr; sets PID, WID
# and, once the game has drawn its first frame, the window's corner X, Y. Returns 1 when no window
# appears.
start_game() {
    (cd "$1" && exec "$GAME" > "$OUT/$2.stdout" 2> "$OUT/$2.stderr") &
    PID=$!
    WID=""
    for _ in $(seq 1 150); do
        WID="$(xdotool search --name '^World map test$' 2> /dev/null | head -n 1)"
        [ -n "$WID" ] && break
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.1
    done
    if [ -z "$WID" ]; then
        fail "$2: no window titled \"World map test\" appeared"
        cat "$OUT/$2.stderr"
        kill "$PID" 2> /dev/null
        wait "$PID" 2> /dev/null
        return 1
    fi
    # The game places its window right after creating it, before it draws its first frame: wait
    # for that frame before reading where the window is.
    for _ in $(seq 1 100); do
        [ "$(import -window "$WID" -colorspace Gray -format '%[fx:standard_deviation > 0]' info: 2> /dev/null)" = 1 ] &&
            break
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.1
    done
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    # Keys go to the window under the pointer when no window manager runs.
    xdotool mousemove --window "$WID" 512 5
    sleep 0.6
    return 0
}

# Sends Escape and expects the game to end with status 0 within $2 seconds (default 10).
end_game() {
    key Escape
    local tenths=$(( ${2:-10} * 10 ))
    for _ in $(seq 1 "$tenths"); do
        kill -0 "$PID" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$PID" 2> /dev/null; then
        fail "$1: still running after Escape"
        kill "$PID"
    fi
    wait "$PID"
    local status=$?
    [ "$status" -eq 0 ] || fail "$1: exit status $status after Escape"
}

# Screen regions of the game's windows, relative to the game window's corner.
area() { # W H X Y
    echo "$1x$2+$(($3 + X))+$(($4 + Y))"
}
mash_area() { area 500 240 390 270; }
stat_area() { area 140 56 880 4; }

# Samples the resident memory (VmRSS) of the game PID every 0.1 s in the background until it
# is gone, keeping the peak in kB in $OUT/$1.rss. A game that passes $2 kB is killed at once, so
# that a runaway read cannot take the machine's memory with it. Read the peak with peak_memory.
watch_memory() {
    local file="$OUT/$1.rss" limit="$2" pid="$PID"
    echo 0 > "$file"
    (
        peak=0
        while kill -0 "$pid" 2> /dev/null; do
            kb="$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status" 2> /dev/null)"
            if [ -n "$kb" ] && [ "$kb" -gt "$peak" ]; then
                peak="$kb"
                echo "$peak" > "$file"
                [ "$kb" -gt "$limit" ] && kill -9 "$pid"
            fi
            sleep 0.1
        done
    ) &
    MEMORY_WATCHER=$!
}

# Sets PEAK_KB to the peak that watch_memory saw for $1, once the game has ended and been
# waited for (end_game). Not in a subshell: it waits for the watcher.
peak_memory() {
    wait "$MEMORY_WATCHER" 2> /dev/null
    PEAK_KB="$(cat "$OUT/$1.rss")"
}

# Pointer actions at screen points: a left click, and a drag with the left button held (through
# the middle of the way, as a hand would). The pointer stops at the screen's edges.
click_point() { # X Y
    xdotool mousemove "$1" "$2"
    sleep 0.15
    xdotool click 1
    sleep 0.35
}
drag_pointer() { # X1 Y1 X2 Y2
    xdotool mousemove "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.15
    xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.15
    xdotool mousemove "$3" "$4"
    sleep 0.15
    xdotool mouseup 1
    sleep 0.35
}

# The game window's place and size as the X server has them, its client area: GX, GY, GW and GH;
# and its frame, that area with what a window manager adds around it (nothing without one): FX,
# FY, FW and FH.
read_frame() {
    local info left right top bottom
    info="$(xwininfo -id "$WID")"
    GX="$(awk '/Absolute upper-left X:/ { print $NF }' <<< "$info")"
    GY="$(awk '/Absolute upper-left Y:/ { print $NF }' <<< "$info")"
    GW="$(awk '/Width:/ { print $NF }' <<< "$info")"
    GH="$(awk '/Height:/ { print $NF }' <<< "$info")"
    IFS=', ' read -r left right top bottom <<< "$(xprop -id "$WID" _NET_FRAME_EXTENTS 2> /dev/null | sed 's/.*= //')"
    [[ "$left$right$top$bottom" =~ ^[0-9]+$ ]] || { left=0; right=0; top=0; bottom=0; }
    FX=$((GX - left))
    FY=$((GY - top))
    FW=$((GW + left + right))
    FH=$((GH + top + bottom))
}

# Checks that the window of PROGRAM (game or game_windowed) stands where it belongs on the screen
# of SCREEN_W x SCREEN_H pixels and lies wholly on it: game unframed and covering the screen
# exactly; game_windowed, 1024 x 768, its frame in the middle of the screen (at the top or left
# edge where the screen is no larger).
check_placement() { # PROGRAM WHEN
    read_frame
    echo "$1, $2: window at $GX,$GY, $GW x $GH; frame at $FX,$FY, $FW x $FH"
    local size="1024 x 768" corner
    corner="$((SCREEN_W > 1024 ? (SCREEN_W - 1024) / 2 : 0)),$((SCREEN_H > 768 ? (SCREEN_H - 768) / 2 : 0))"
    if [ "$1" = game ]; then
        size="$SCREEN_W x $SCREEN_H"
        corner="0,0"
        [ "$FW x $FH" = "$GW x $GH" ] || fail "$1, $2: the borderless window has a frame"
    fi
    [ "$GW x $GH" = "$size" ] || fail "$1, $2: the window is $GW x $GH, not $size"
    [ "$FX,$FY" = "$corner" ] || fail "$1, $2: the window stands at $FX,$FY, not at $corner"
    [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$SCREEN_W" ] && [ $((FY + FH)) -le "$SCREEN_H" ] ||
        fail "$1, $2: the window is not wholly on the screen"
}
