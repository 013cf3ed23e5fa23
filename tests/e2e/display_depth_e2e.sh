#!/bin/bash
# Both programs on X displays of 16 and 8 bits per pixel, where SFML cannot open their window
# (the X server refuses it on 16 bits, SFML crashes on 8): each must say so in one line on its
# error stream and end with status 1 at once, before any window exists.
# Usage: display_depth_e2e.sh GAME GAME_WINDOWED OUTPUT_DIR
set -u

# The inner run, on a display of the depth $4 that the outer run started: each program from the
# empty folder $3 (the check comes before any file is read); prints its name and status.
if [ $# -eq 4 ]; then
    for game in "$1" "$2"; do
        name="$(basename "$game")-$4"
        (cd "$3" && timeout 20 "$game" > "$3/$name.stdout" 2> "$3/$name.stderr")
        echo "$name $?"
    done
    exit 0
fi

if ! command -v xvfb-run > /dev/null; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
fi
GAME="$(realpath "$1")"
GAME_WINDOWED="$(realpath "$2")"
OUT="$3"
rm -rf "$OUT"
mkdir -p "$OUT"
OUT="$(realpath "$OUT")"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for depth in 16 8; do
    while read -r name status; do
        echo "$name: status $status, error stream:"
        sed 's/^/    | /' "$OUT/$name.stderr"
        [ "$status" -eq 1 ] || fail "$name: status $status, not 1"
        expected="The game needs a 24-bit colour display; this one has $depth bits per pixel."
        [ "$(cat "$OUT/$name.stderr")" = "$expected" ] || fail "$name: the error stream is not the one line \"$expected\""
        [ -s "$OUT/$name.stdout" ] && fail "$name: the game wrote to standard output"
    done < <(xvfb-run -a -s "-screen 0 1024x768x$depth" bash "$0" "$GAME" "$GAME_WINDOWED" "$OUT" "$depth")
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); streams in $OUT"
    exit 1
fi
echo "PASS; streams in $OUT"
exit 0
