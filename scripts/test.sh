#!/bin/bash
# Installs what is needed, builds everything and runs every test; windowed tests run under Xvfb.
set -e
cd "$(dirname "$0")/.."
bash scripts/deps.sh
JOBS="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$JOBS"
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$JOBS")
