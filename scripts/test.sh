#!/usr/bin/env bash
# Installs what is missing (test tools included), builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
# The house style: every C++ file as clang-format (the project's .clang-format) writes it.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
cmake -S . -B build -DTOLVANE_WERROR=ON -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j2 --timeout 600

# The logic tests once more under AddressSanitizer and UndefinedBehaviorSanitizer (about 7 minutes
# on two cores), with the shipped files some of them read.
cd ..
cmake -S . -B build-sanitize -DTOLVANE_SANITIZE=ON -DTOLVANE_WERROR=ON -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=OFF
cmake --build build-sanitize -j"$(nproc)" --target logic_tests tolvane_database tolvane_festivals \
    tolvane_chime_and_version tolvane_life_tips weather_pictures default_skins
cd build-sanitize
ctest --output-on-failure -j2 --timeout 600 -L logic
