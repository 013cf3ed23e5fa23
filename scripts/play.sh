#!/bin/bash
# Builds the game and starts it from the project root, where its data files and src/ are.
set -e
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)" --target game game_windowed
exec ./build/${1:-game}
