#!/bin/bash
# Bad data, end to end: the real game_windowed on a display of its own, started in a prepared
# folder that holds a copy of the good data files with some of them broken. Every case runs twice:
# with OpenAL Soft's null sound device, under which the music file is really opened and played to
# nowhere, and without any sound device. Each time the game must show its window within a few
# seconds, take key presses (Space hides the mash window, other keys step the world and change the
# stat window), keep its memory bounded, end with status 0 on Escape, and add to its error stream,
# compared with a run on the good data in the same sound mode, exactly the clear lines the case
# expects (without a sound device both runs carry the same complaint about it).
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
#   pipes               named pipes, which nobody writes to, in place of the music, the theme, the
#                       map picture and every file under src/ but one, which holds a single word:
#                       every world step loads files and meets pipes in the middle of the game.
#                       A second folder keeps its theme but has it name a font file that is a pipe
#   directories         directories in place of the music, the theme and the map picture
#   src-devices         the files under src/ but one are links to /dev/zero and /dev/urandom,
#                       which never end; the one left holds a single word, as for pipes
set -u

GAME="$(realpath "$1")"
ROOT="$(realpath "$2")"
OUT="$3/$4"
CASE="$4"
. "$(dirname "$0")/../e2e/e2e_lib.sh"
need_tools
run_on_own_display "$0" "$@"

fresh_output
WORK="$(mktemp -d /tmp/bad-data.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

# A folder with every good data file, for the reference runs and as the base of the broken ones.
good_folder() {
    mkdir -p "$1/Themes"
    cp -r "$ROOT/src" "$1/src"
    cp "$ROOT/Themes/Cobaltfen.theme" "$1/Themes/"
    cp "$ROOT/worldmap.png" "$ROOT/Cobaltfen.ogg" "$1/"
}

# The sound modes: OpenAL Soft's null device, and a name that no OpenAL Soft backend has, so that
# it finds no device at all, as on a machine without sound hardware.
SOUND_MODES="null none"

# The broken folders of the case, each made by break_folder.
case_folders() {
    case "$CASE" in
    src-unreadable) echo "bad links" ;;
    pipes) echo "bad font-pipe" ;;
    *) echo "bad" ;;
    esac
}

# The lines that the broken folder $1 adds to the error stream in sound mode $SOUND, one extended
# regular expression each, in the order the game writes them; nothing when it must add none.
# Without a sound device the music is never opened, so a bad music file adds nothing then. A
# file of the wrong kind gives the very line its missing file gives.
expected_messages() {
    local music_missing='^Failed to open sound file "Cobaltfen\.ogg" \(couldn.t open stream\)$'
    local theme_missing='^gui: cannot open theme Themes/Cobaltfen\.theme; keeping the current look$'
    local map_missing='^Failed to load image "worldmap\.png"\. Reason: Unable to open file$'
    case "$CASE/$1" in
    theme-*) echo '^gui: theme Themes/Cobaltfen.theme, line [0-9]+: .+' ;;
    map-truncated/*) echo '^Failed to load image "worldmap.png"\. Reason: .+' ;;
    map-other-size/*) echo '^worldmap.png is 2450 x 1200 pixels, not 490 x 240: .+' ;;
    music-not-ogg/*)
        [ "$SOUND" = null ] && echo '^Failed to open sound file "Cobaltfen\.ogg" \(format not supported\)$'
        ;;
    pipes/bad | directories/*)
        [ "$SOUND" = null ] && echo "$music_missing"
        echo "$theme_missing"
        echo "$map_missing"
        ;;
    pipes/font-pipe)
        echo '^gui: theme Themes/Cobaltfen\.theme, line [0-9]+: cannot load font Themes/pipe\.ttf; keeping the default font$'
        ;;
    esac
    return 0
}

# Cases whose src/ keeps one small readable file: the mash window must show its text.
shows_mash_text() {
    [ "$CASE" = pipes ] || [ "$CASE" = src-devices ]
}

# Every file under src/ of the folder $1 but one becomes what "$2 FILE" makes of it; the one
# left holds a single word, so that every world step loads files again.
all_src_but_one() {
    local dir="$1"
    shift
    for f in "$dir"/src/*; do
        rm "$f"
        "$@" "$f"
    done
    rm "$dir/src/Message.h"
    echo mash > "$dir/src/Message.h"
}

# Links to /dev/zero and to /dev/urandom, by turns.
devices_made=0
endless_device() {
    if [ $((devices_made % 2)) -eq 0 ]; then ln -s /dev/zero "$1"; else ln -s /dev/urandom "$1"; fi
    devices_made=$((devices_made + 1))
}

# Breaks the folder $2 as the case and its folder $1 say.
break_folder() {
    local dir="$2"
    case "$CASE/$1" in
    theme-random-bytes/*)
        head -c 65536 /dev/urandom > "$dir/Themes/Cobaltfen.theme"
        ;;
    theme-unterminated/*)
        sed 's/}//g' "$ROOT/Themes/Cobaltfen.theme" > "$dir/Themes/Cobaltfen.theme"
        ;;
    map-truncated/*)
        head -c 5000 "$ROOT/worldmap.png" > "$dir/worldmap.png"
        ;;
    map-other-size/*)
        convert "$ROOT/worldmap.png" -resize 500% "$dir/worldmap.png"
        ;;
    music-not-ogg/*)
        echo "This is not a piece of music." > "$dir/Cobaltfen.ogg"
        ;;
    src-empty/*)
        for f in "$dir"/src/*; do : > "$f"; done
        ;;
    src-unreadable/bad)
        for f in "$dir"/src/*; do rm "$f" && mkdir "$f"; done
        ;;
    src-unreadable/links)
        for f in "$dir"/src/*; do rm "$f" && ln -s "$WORK/nowhere/$(basename "$f")" "$f"; done
        ;;
    src-huge/*)
        head -c 41943040 /dev/urandom | tr -d '\n' > "$dir/huge"
        for f in "$dir"/src/*; do ln -sf "$dir/huge" "$f"; done
        ;;
    src-missing/*)
        rm -rf "$dir/src"
        ;;
    pipes/bad)
        for f in Cobaltfen.ogg Themes/Cobaltfen.theme worldmap.png; do rm "$dir/$f" && mkfifo "$dir/$f"; done
        all_src_but_one "$dir" mkfifo
        ;;
    pipes/font-pipe)
        mkfifo "$dir/Themes/pipe.ttf"
        echo 'Label.mashwindow { font: "pipe.ttf"; }' >> "$dir/Themes/Cobaltfen.theme"
        ;;
    directories/*)
        for f in Cobaltfen.ogg Themes/Cobaltfen.theme worldmap.png; do rm "$dir/$f" && mkdir "$dir/$f"; done
        ;;
    src-devices/*)
        all_src_but_one "$dir" endless_device
        ;;
    *)
        echo "unknown case $CASE"
        exit 2
        ;;
    esac
}

# Bounds for every run: the window shows within this many seconds (start_game's settling
# included; it takes about 1 s), and resident memory stays below this many kB (about 100 MB on
# good data, 180 MB with 40 MB of source text, up to 460 MB in the sanitizer build).
WINDOW_SECONDS=10
MEMORY_LIMIT_KB=$((1536 * 1024))

# One run: starts, checks that keys reach the game and memory stays bounded, ends it with Escape.
play() {
    local name="$1"
    local dir="$2"
    local begun
    begun=$(date +%s.%N)
    start_game "$dir" "$name" || return 1
    local took
    took="$(echo "$(date +%s.%N) - $begun" | bc)"
    echo "$name: window after $took s"
    awk "BEGIN { exit !($took < $WINDOW_SECONDS) }" || fail "$name: the window took $took s to show"
    watch_memory "$name" "$MEMORY_LIMIT_KB"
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
    if shows_mash_text; then
        changed="$(region_diff "$OUT/$name-start.png" "$OUT/$name-stepped.png" "$(mash_area)")"
        echo "$name: mash area pixels changed by six steps: $changed"
        [ "${changed:-0}" -gt 50 ] || fail "$name: key presses did not feed the mash window"
    fi
    kill -0 "$PID" 2> /dev/null || fail "$name: the game ended on its own"
    end_game "$name"
    peak_memory "$name"
    echo "$name: peak resident memory $((PEAK_KB / 1024)) MB"
    [ "$PEAK_KB" -gt 0 ] || fail "$name: no memory sample was taken"
    [ "$PEAK_KB" -le "$MEMORY_LIMIT_KB" ] || fail "$name: resident memory passed $((MEMORY_LIMIT_KB / 1024)) MB"
}

# What the run $1 adds to the error stream, line by line, beyond the reference run $2.
added() {
    grep -vxF -f "$OUT/$2.stderr" "$OUT/$1.stderr"
}

# The run $1 of the broken folder $3 against the reference run $2.
check_stderr() {
    local name="$1" reference="$2" folder="$3"
    local lines
    lines="$(added "$name" "$reference" | wc -l)"
    echo "$name: error stream adds $lines line(s) to the good run's:"
    added "$name" "$reference" | sed 's/^/    | /'
    local expected=()
    mapfile -t expected < <(expected_messages "$folder")
    [ "$lines" -eq "${#expected[@]}" ] || fail "$name: expected ${#expected[@]} line(s) on the error stream, got $lines"
    local i=0 line
    while read -r line; do
        if [ "$i" -lt "${#expected[@]}" ]; then
            [[ "$line" =~ ${expected[$i]} ]] || fail "$name: line $((i + 1)) does not match ${expected[$i]}"
        fi
        [ "${#line}" -le 200 ] || fail "$name: a message is ${#line} characters long"
        LC_ALL=C grep -q '[^[:print:]]' <<< "$line" && fail "$name: a message holds unprintable characters"
        i=$((i + 1))
    done < <(added "$name" "$reference")
    [ -s "$OUT/$name.stdout" ] && fail "$name: the game wrote to standard output: $(head -c 200 "$OUT/$name.stdout")"
}

started=$(date +%s.%N)
good_folder "$WORK/good"
for folder in $(case_folders); do
    good_folder "$WORK/$folder"
    break_folder "$folder" "$WORK/$folder"
done
for SOUND in $SOUND_MODES; do
    export ALSOFT_DRIVERS="$SOUND"
    echo "== $CASE, sound device $SOUND: reference run on the good data"
    start_game "$WORK/good" "good-$SOUND" && end_game "good-$SOUND"
    for folder in $(case_folders); do
        echo "== $CASE, sound device $SOUND: folder $folder"
        play "$folder-$SOUND" "$WORK/$folder"
        check_stderr "$folder-$SOUND" "good-$SOUND" "$folder"
    done
done

echo "case took $(echo "$(date +%s.%N) - $started" | bc) s"
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); screenshots and streams in $OUT"
    exit 1
fi
echo "PASS; screenshots and streams in $OUT"
exit 0
