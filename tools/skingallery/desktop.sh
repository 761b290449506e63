#!/usr/bin/env bash
# Takes the README's screenshot: the eleven windows with their default skins on a private
# Xvfb + openbox + trayer desktop (tests/e2e/lib.sh), one user logged in automatically, the tray
# date tip shown. Writes OUTPUT (default docs/gallery/desktop.png), reduced to 256 colours.
#   TOLVANE_DIST=build/dist tools/skingallery/desktop.sh [OUTPUT]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
output=$(realpath -m "${1:-$here/docs/gallery/desktop.png}")
source "$here/tests/e2e/lib.sh"
e2e_setup

# Key, left, top: laid out as a person might, the clock and calendar on the left, the gauges down
# the right.
places=(clock:40:40 mon:40:250 info:340:30 wea:340:150 life:340:400 note:770:30 call:700:300
        paper:700:560 cpu:1010:40 ram:1010:200 dir:1010:360)
shown="festipday = 30"
for place in "${places[@]}"; do
    IFS=: read -r key left top <<<"$place"
    skin=$(cd "$E2E_APP/皮肤" && ls -- *".qs$key" | head -n 1)
    shown+=", isfu${key}show = 1, fu${key}left = $left, fu${key}top = $top, fu${key}tou = 10, qsfu$key = '$skin'"
done
e2e_add_user demo "$shown"
# Every shipped festival switched on, no own festivals, no wallpapers.
for suffix in fesday.dat fesmemo.dat fescheck2.dat paper.dat; do printf '' >"$E2E_APP/data/demo$suffix"; done
for ((i = 0; i < $(wc -l <"$E2E_APP/data/fesday.dat"); i++)); do printf '1\r\n'; done >"$E2E_APP/data/demofescheck.dat"
printf '%s\r\n' "周五下午三点开会" "给妈妈打电话" "买牛奶和面包" | iconv -f UTF-8 -t GBK >"$E2E_APP/data/demonote.dat"

e2e_start_tolvane
e2e_wait_tray_icon
sleep 3
icon=$(e2e_tray_icon)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + 8)) $((Y + 8))
sleep 0.5
xdotool mousemove $((X + 10)) $((Y + 10))
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window root -colors 256 "PNG8:$output"
echo "wrote $output"
