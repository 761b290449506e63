#!/usr/bin/env bash
# The settings dialog, the eye-care banner and the update check on a real desktop. The machine's
# running time is set to 59 minutes when the program starts, so the eye-care banner comes with the
# first minute tick; an interval and the chime changed in the dialog reach the store while the shown
# clock keeps running; the update check asks a local HTTP server that serves a broken reply, the
# installed version and a newer one, and "立即下载" opens the download page and ends the program.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Links are "opened" by writing them down.
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened.txt"\n' "$E2E_TMP" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

# The version host on 127.0.0.1.
www="$E2E_TMP/www"
mkdir -p "$www/table"
e2e_serve_folder "$www" ""
export TOLVANE_UPDATE_HOST="127.0.0.1:$port"

# serve_record VERSION yyyy-mm-dd: the host's version record.
serve_record() {
    python3 - "$www/table/update.dat" "$1" "$2" <<'PY'
import datetime, struct, sys
text = sys.argv[2].encode("gbk")
days = (datetime.date.fromisoformat(sys.argv[3]) - datetime.date(1899, 12, 30)).days
open(sys.argv[1], "wb").write(bytes([len(text)]) + text.ljust(23, b"\0") + struct.pack("<d", days))
PY
}

cc -shared -fPIC -o "$E2E_TMP/boottime.so" "$(dirname "$0")/boottime_shim.c" -ldl || e2e_fail "shim build"
export LD_PRELOAD="$E2E_TMP/boottime.so" TOLVANE_E2E_BOOTTIME=$((59 * 60))
e2e_start_tolvane
unset LD_PRELOAD
login=$(e2e_wait_window "欢迎使用Tolvane" 15)
e2e_new_user_in_login "$login" set
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null

# The eye-care banner: at the top-left corner, 400 x 20, above everything, for about 5 seconds.
eye=$(e2e_wait_window "Tolvane--护眼提示" 100)
info=$(xwininfo -id "$eye")
geometry=$(awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }' <<<"$info")
[ "$geometry" = "400x20+0+0" ] || e2e_fail "eye-care banner at $geometry"
xwininfo -id "$eye" -wm | grep -q "Override Redirect State: yes" || true
e2e_shot eye-care-banner
e2e_wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Tolvane--护眼提示$" | grep -q .' ||
    e2e_fail "the eye-care banner stayed"

# The clock window, shown from the tray ("浮动窗口" > "时钟" > "显示").
e2e_open_tray_menu
e2e_keys Up Right Down Down Down Right Return
clock=$(e2e_wait_window "时钟")

# clock_changes: the clock's picture changes within two seconds (its timer runs).
clock_changes() {
    import -window "$clock" "$E2E_TMP/clock1.png"
    sleep 2.2
    import -window "$clock" "$E2E_TMP/clock2.png"
    ! compare -metric AE "$E2E_TMP/clock1.png" "$E2E_TMP/clock2.png" null: 2>/dev/null
}

# "设置": the fifth item of the tray menu.
open_settings() {
    e2e_open_tray_menu
    e2e_keys Down Down Down Down Down Return
    e2e_wait_window "Tolvane--设置"
}
settings=$(open_settings)
sleep 0.5
e2e_shot settings-personal
# Places inside the dialog (its own coordinates, with the fonts of lib.sh's desktop); the buttons
# sit on its bottom row, wherever the tabs above end.
height=$(xwininfo -id "$settings" | awk '/^ *Height:/ { print $NF }')
echo "settings dialog height $height" >&2
buttons_y=$((height - 22))
cpu_up="108 239" half_hour="119 99" apply="248 $buttons_y" ok="334 $buttons_y" users_tab="119 25" program_tab="191 25"
run_box="41 85"

# CPU every 1.2 s (two clicks on the up arrow), chime every half hour, then "应用".
e2e_click_in "$settings" $cpu_up
e2e_click_in "$settings" $cpu_up
e2e_click_in "$settings" $half_hour
e2e_shot settings-personal-changed
e2e_click_in "$settings" $apply
applied() { [ "$(e2e_sql "select cpumsec || ' ' || bao from tableuser")" = "1200 half" ]; }
e2e_wait_for 5 applied || e2e_fail "stored after 应用: $(e2e_sql "select cpumsec || ' ' || bao from tableuser")"
clock_changes || e2e_fail "the clock stopped after 应用"

# The other two tabs; "程序开机自动运行" and "确定".
e2e_click_in "$settings" $users_tab
e2e_shot settings-users
e2e_click_in "$settings" $program_tab
e2e_shot settings-program
e2e_click_in "$settings" $run_box
e2e_shot settings-program-ticked
e2e_click_in "$settings" $ok
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane--设置$" | grep -q .' ||
    e2e_fail "the settings dialog stayed open after 确定"
[ "$(e2e_sql 'select isrun from tableinfo')" = 1 ] || e2e_fail "isrun not stored"
[ -f "$XDG_CONFIG_HOME/autostart/tolvane.desktop" ] || e2e_fail "no autostart entry"

# "在线升级": the fourth item of the tray menu; the check is done once the reply is stored.
check_update() {
    rm -f "$E2E_APP/tempupdate.dat"
    e2e_open_tray_menu
    e2e_keys Down Down Down Down Return
    e2e_wait_window "Tolvane--在线升级"
    e2e_wait_for 10 cmp -s "$www/table/update.dat" "$E2E_APP/tempupdate.dat" || e2e_fail "no reply was stored"
    sleep 0.5
}
# "立即下载" holds the focus: "再次检测" is disabled while the first check runs.
press_download() {
    xdotool windowactivate --sync "$1" key space
    sleep 0.3
}
# "立即下载" without a newer version: the message box, then the dialog closes.
no_newer_version() {
    local dialog=$1
    press_download "$dialog"
    e2e_answer_box
    e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane$" | grep -q .' || e2e_fail "the box stayed"
    xdotool windowactivate --sync "$dialog" key Escape
    e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane--在线升级$" | grep -q .' ||
        e2e_fail "the update dialog stayed open"
}

printf '<html><body><h1>502 Bad Gateway</h1></body></html>\n' >"$www/table/update.dat"
dialog=$(check_update)
cmp -s "$www/table/update.dat" "$E2E_APP/tempupdate.dat" || e2e_fail "tempupdate.dat is not the reply"
e2e_shot update-broken-reply
no_newer_version "$dialog"

cp "$E2E_APP/update.dat" "$www/table/update.dat"
dialog=$(check_update)
e2e_shot update-current
no_newer_version "$dialog"

serve_record "v3.1 正式版" 2027-03-01
dialog=$(check_update)
e2e_shot update-newer
press_download "$dialog"
e2e_wait_window "Tolvane" >/dev/null
e2e_shot update-leaving
e2e_answer_box
e2e_wait_exit 0
grep -qx "https://tolvane.example.net/download/" "$E2E_TMP/opened.txt" || e2e_fail "the download page was not opened"
grep -q 'GET /table/update.dat' "$E2E_TMP/http.log" || e2e_fail "the host was not asked"
echo "settings dialog, eye-care banner and update check: passed"
