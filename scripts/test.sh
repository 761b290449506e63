#!/usr/bin/env bash
# Installs what is missing (test tools included), builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -DTOLVANE_WERROR=ON -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j2 --timeout 600

