#!/usr/bin/env bash
# Installs what is missing, builds the Debian package and installs it with apt, which brings in the
# libraries it depends on. The package is left in build/ (tolvane_VERSION_ARCH.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF
cmake --build build -j"$(nproc)"
(cd build && cpack)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
deb=$(ls -t build/tolvane_*.deb | head -n 1)
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "./$deb"
