#!/bin/bash
# Installs what is needed, builds everything and runs every test: first the optimised Release build,
# as players and packagers build it, then the same tests built with debug information,
# AddressSanitizer and UndefinedBehaviorSanitizer. Windowed tests run under Xvfb.
set -e
cd "$(dirname "$0")/.."
bash scripts/deps.sh
JOBS="$(nproc)"
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test that connects during
# the reset fails to open the display.

echo "== Build and test (Release) =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$JOBS"
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$JOBS")

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
# The game keeps what it allocates for the whole run by design (objects, templates, notes),
# so leak reports are off; every other finding fails the run.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$JOBS"
(cd build-sanitize && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$JOBS")
