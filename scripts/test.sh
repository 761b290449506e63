#!/usr/bin/env bash
# Installs what is missing (test tools included), builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -DTOLVANE_WERROR=ON -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j2 --timeout 600

# The logic tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cd ..
cmake -S . -B build-sanitize -DTOLVANE_SANITIZE=ON -DTOLVANE_WERROR=ON -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=OFF
cmake --build build-sanitize -j"$(nproc)" --target logic_tests
cd build-sanitize
ctest --output-on-failure -j2 --timeout 600 -L logic
