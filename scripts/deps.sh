#!/usr/bin/env bash
# Installs the Debian 12 packages Tolvane needs. "deps.sh build" for building and running,
# "deps.sh test" adds the tools of the test suite, "deps.sh bench" those of the idle benches
# (bench/program). Installs only what is missing.
set -euo pipefail

build_packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev
    qt6-tools-dev-tools qt6-qpa-plugins qt6-translations-l10n libsqlite3-dev sqlite3 libxcb1-dev
    libxcb-shape0-dev libcanberra-dev libjpeg-dev libpng-dev
    nlohmann-json3-dev
    libcurl4-openssl-dev libsodium-dev libgtest-dev libbenchmark-dev fonts-noto-cjk
    fonts-wqy-microhei fonts-dejavu-core sound-theme-freedesktop libasound2 dbus)
test_packages=(clang libclang-rt-14-dev xvfb xauth openbox trayer xdotool wmctrl x11-utils imagemagick
    python3 procps desktop-file-utils appstream lintian clang-format
    dunst python3-vobject python3-icalendar python3-dateutil
    libnova-dev
    dconf-gsettings-backend dconf-service gsettings-desktop-schemas cinnamon-desktop-data
    mate-desktop-common xfconf sway swaybg xwayland grim i3-wm waybar)

bench_packages=(valgrind conky-std xvfb xauth openbox trayer x11-utils imagemagick sqlite3)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then wanted+=("${test_packages[@]}"); fi
if [ "${1:-build}" = bench ]; then wanted+=("${bench_packages[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
