#!/usr/bin/env bash
# Installs what is missing, builds the program folder build/dist and starts Tolvane from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/dist/tolvane
