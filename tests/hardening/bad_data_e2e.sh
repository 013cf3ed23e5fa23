#!/bin/bash
# Bad data, end to end: the real game_windowed on a display of its own, started in a prepared
# folder that holds a copy of the good data files with one thing broken. The game must start,
# take key presses (Space hides the mash window, other keys step the world and change the stat
# window), end with status 0 on Escape, and add at most one clear line to its error stream
# compared with a run on the good data (without a sound device both runs carry the audio layer's
# own complaints).
# Usage: bad_data_e2e.sh GAME_WINDOWED PROJECT_ROOT OUTPUT_DIR CASE
# Cases:
#   theme-random-bytes  Themes/Cobaltfen.theme is 64 KB of random bytes
#   theme-unterminated  the theme's closing braces are gone: its rules run to the end of the file
#   map-truncated       worldmap.png cut off after its first 5000 bytes
#   map-other-size      worldmap.png is a valid PNG five times the map's size
#   music-not-ogg       Cobaltfen.ogg holds text, not Ogg Vorbis
#   src-empty           every file under src/ is empty
#   src-unreadable      every file under src/ is unreadable: a directory stands in its place
#                       (the tests run as root, whom chmod 000 does not stop), and a second
#                       folder of dangling symbolic links is tried as well
#   src-huge            every file under src/ is a link to one file of 40 MB of random bytes
#                       without a line feed, read whole at start-up and shown as mash text
#   src-missing         no src/ folder at all
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3/$4"
CASE="$4"
. "$(dirname "$0")/../e2e/e2e_lib.sh"
need_tools
run_on_own_display "$0" "$@"

rm -rf "$OUT"
mkdir -p "$OUT"
OUT="$(realpath "$OUT")"
WORK="$(mktemp -d /tmp/bad-data.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

# A folder with every good data file, for the reference run and as the base of the broken one.
good_folder() {
    mkdir -p "$1/Themes"
    cp -r "$ROOT/src" "$1/src"
    cp "$ROOT/Themes/Cobaltfen.theme" "$1/Themes/"
    cp "$ROOT/worldmap.png" "$ROOT/Cobaltfen.ogg" "$1/"
}

# The one line the case may add to the error stream (an extended regular expression), or
# nothing when it must add none. Without a sound device the music is never opened, so a bad
# music file adds nothing here.
expected_message() {
    case "$CASE" in
    theme-*) echo '^gui: theme Themes/Cobaltfen.theme, line [0-9]+: .+' ;;
    map-truncated) echo '^Failed to load image "worldmap.png"\. Reason: .+' ;;
    map-other-size) echo '^worldmap.png is 2450 x 1200 pixels, not 490 x 240: .+' ;;
    esac
}

# Breaks the folder $1 as the case says.
break_folder() {
    local dir="$1"
    case "$CASE" in
    theme-random-bytes)
        head -c 65536 /dev/urandom > "$dir/Themes/Cobaltfen.theme"
        ;;
    theme-unterminated)
        sed 's/}//g' "$ROOT/Themes/Cobaltfen.theme" > "$dir/Themes/Cobaltfen.theme"
        ;;
    map-truncated)
        head -c 5000 "$ROOT/worldmap.png" > "$dir/worldmap.png"
        ;;
    map-other-size)
        convert "$ROOT/worldmap.png" -resize 500% "$dir/worldmap.png"
        ;;
    music-not-ogg)
        echo "This is not a piece of music." > "$dir/Cobaltfen.ogg"
        ;;
    src-empty)
        for f in "$dir"/src/*; do : > "$f"; done
        ;;
    src-unreadable)
        for f in "$dir"/src/*; do rm "$f" && mkdir "$f"; done
        ;;
    src-huge)
        head -c 41943040 /dev/urandom | tr -d '\n' > "$dir/huge"
        for f in "$dir"/src/*; do ln -sf "$dir/huge" "$f"; done
        ;;
    src-missing)
        rm -rf "$dir/src"
        ;;
    *)
        echo "unknown case $CASE"
        exit 2
        ;;
    esac
}

# One run: starts, checks that keys reach the game, ends it with Escape.
play() {
    local name="$1"
    local dir="$2"
    start_game "$dir" "$name" || return 1
    shot "$name-start"
    key space
    shot "$name-hidden"
    local changed
    changed="$(region_diff "$OUT/$name-start.png" "$OUT/$name-hidden.png" "$(mash_area)")"
    echo "$name: mash area pixels changed by Space: $changed"
    [ "${changed:-0}" -gt 2000 ] || fail "$name: Space did not hide the mash window"
    key space a b c d e f
    shot "$name-stepped"
    changed="$(region_diff "$OUT/$name-start.png" "$OUT/$name-stepped.png" "$(stat_area)")"
    echo "$name: stat area pixels changed by six steps: $changed"
    [ "${changed:-0}" -gt 10 ] || fail "$name: key presses did not change the stat window"
    kill -0 "$PID" 2> /dev/null || fail "$name: the game ended on its own"
    end_game "$name"
}

started=$(date +%s.%N)
echo "== $CASE: reference run on the good data"
good_folder "$WORK/good"
play good "$WORK/good"

echo "== $CASE: the same with bad data"
good_folder "$WORK/bad"
break_folder "$WORK/bad"
play bad "$WORK/bad"

# What the bad data adds to the error stream, line by line, beyond the reference run.
added() {
    grep -vxF -f "$OUT/good.stderr" "$OUT/$1.stderr"
}
check_stderr() {
    local name="$1"
    local lines
    lines="$(added "$name" | wc -l)"
    echo "$name: error stream adds $lines line(s) to the good run's:"
    added "$name" | sed 's/^/    | /'
    local expected
    expected="$(expected_message)"
    if [ -z "$expected" ]; then
        [ "$lines" -eq 0 ] || fail "$name: bad data added $lines lines to the error stream"
    else
        [ "$lines" -eq 1 ] || fail "$name: expected one line on the error stream, got $lines"
        local line
        line="$(added "$name" | head -n 1)"
        [[ "$line" =~ $expected ]] || fail "$name: the message does not match $expected"
        [ "${#line}" -le 200 ] || fail "$name: the message is ${#line} characters long"
        LC_ALL=C grep -q '[^[:print:]]' <<< "$line" && fail "$name: the message holds unprintable characters"
    fi
    [ -s "$OUT/$name.stdout" ] && fail "$name: the game wrote to standard output: $(head -c 200 "$OUT/$name.stdout")"
}
check_stderr bad

# The unreadable case once more, with dangling symbolic links instead of directories.
if [ "$CASE" = src-unreadable ]; then
    echo "== $CASE: src/ of dangling symbolic links"
    good_folder "$WORK/links"
    for f in "$WORK/links"/src/*; do rm "$f" && ln -s "$WORK/nowhere/$(basename "$f")" "$f"; done
    play links "$WORK/links"
    check_stderr links
fi

echo "case took $(echo "$(date +%s.%N) - $started" | bc) s"
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots and streams in $OUT"
    exit 1
fi
echo "PASS; screenshots and streams in $OUT"
exit 0
