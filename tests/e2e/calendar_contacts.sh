#!/usr/bin/env bash
# The calendar, the info bar and the contacts window on a real desktop: the day tip shown by
# hovering the grid, a reminder of an own festival in the info bar, a contact added through the
# manager appearing in the contacts window when the manager closes; then --remind and --day run
# as processes without a display.
source "$(dirname "$0")/lib.sh"
e2e_setup

# A user with automatic login, made in the login dialog.
e2e_start_tolvane
login=$(e2e_wait_window "欢迎使用Tolvane" 15)
e2e_new_user_in_login "$login" cal
e2e_click_in "$login" 100 175
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null
e2e_open_tray_menu
e2e_keys Down Return
e2e_wait_window "Tolvane" >/dev/null
xdotool key Return
e2e_wait_exit 0

# The three windows shown; an own festival today, a group with one contact whose birthday is in
# two days.
id=$(e2e_sql "select ID from tableuser")
e2e_sql "update tableuser set isfumonshow = 1, isfuinfoshow = 1, isfucallshow = 1, isfestip = 1, isbirthtip = 1,
         festipday = 7, birthtipday = 7, fumonleft = 30, fumontop = 30, fuinfoleft = 30, fuinfotop = 420,
         fucallleft = 700, fucalltop = 30, fumontou = 10, fuinfotou = 10, fucalltou = 10"
printf '我们的纪念日\r\n' | iconv -f UTF-8 -t GBK >"$E2E_APP/data/calfesmemo.dat"
printf '%s\r\n' "$(date +%-m.%-d)" >"$E2E_APP/data/calfesday.dat"
printf '1\r\n' >"$E2E_APP/data/calfescheck2.dat"
in2=$(date -d '+2 days' +'%Y %-m %-d')
e2e_sql "insert into tablegroup (ID, name, userid) values (1, '朋友', $id)"
e2e_sql "insert into tablecall (userid, groupid, name, sex, birthyear, birthmon, birthday)
         values ($id, 1, '老朋友', '男', '1980', '$(cut -d' ' -f2 <<<"$in2")', '$(cut -d' ' -f3 <<<"$in2")')"
# A grandmother whose lunar birthday is in three days (its lunar month and day from nongcal's numeric
# column; a leap month's day reads as the ordinary month's, which the reminder keeps it in).
in3=$(date -d '+3 days' +%F)
lunar3=$("$E2E_APP/nongcal" "$in3" "$in3" | cut -d, -f2)
lunarmon=$(((lunar3 >> 5) & 15))
lunarday=$((lunar3 & 31))
leap=$(((lunar3 >> 21) & 1))
if [ "$leap" = 0 ]; then
    e2e_sql "insert into tablecall (userid, groupid, name, sex, birthyear, birthmon, birthday, birthlunar)
             values ($id, 1, '奶奶', '女', '1948', '$lunarmon', '$lunarday', 1)"
fi

e2e_start_tolvane
calendar=$(e2e_wait_window "日历" 15)
info=$(e2e_wait_window "信息栏")
calls=$(e2e_wait_window "通讯录速览")
sleep 1
e2e_shot desktop

# "跳到指定月份" from the calendar's own menu (its fourth item): a fixed dialog kept on top, with a
# close box only; Escape closes it.
e2e_click_in "$calendar" 100 30 3
e2e_wait_menu
e2e_keys Down Down Down Down Return
jump=$(e2e_wait_window "Tolvane-跳到指定月份")
e2e_close_box_only "$jump" "the jump dialog"
xprop -id "$jump" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "the jump dialog is not kept on top"
e2e_shot jump-dialog
xdotool key Escape
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane-跳到指定月份$" | grep -q .' || e2e_fail "the jump dialog stayed open"

# Hover the grid until a day's tip appears.
read -r cx cy cw ch < <(xwininfo -id "$calendar" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
tip_shown() { xdotool search --onlyvisible --name '^日历提示$' | grep -q .; }
found=""
y=20
while [ -z "$found" ] && [ "$y" -lt $((ch - 5)) ]; do
    for ((x = 10; x < cw - 10; x += 8)); do
        xdotool mousemove $((cx + x)) $((cy + y))
        sleep 0.05
        if tip_shown; then
            found="$x,$y"
            break
        fi
    done
    y=$((y + 6))
done
[ -n "$found" ] || e2e_fail "no day tip appeared while hovering the calendar"
sleep 0.3
e2e_shot day-tip
xdotool mousemove 640 790
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^日历提示$" | grep -q .' || e2e_fail "the day tip stayed"

# The contacts manager from the tray ("通讯录" > "通讯录管理"); "添加个人", a name, "确定", "关闭".
before=$(import -window "$calls" png:- | md5sum)
e2e_open_tray_menu
e2e_keys Up Up Up Right Down Return
manager=$(e2e_wait_window "Tolvane--通讯录")
# "添加群组" asks in an input box: a close box only, cancelled with Escape.
e2e_click_in "$manager" 482 44
ask=$(e2e_wait_window "添加群组")
e2e_close_box_only "$ask" "the input box"
e2e_shot input-box
xdotool key Escape
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^添加群组$" | grep -q .' || e2e_fail "the input box stayed open"
e2e_click_in "$manager" 482 172
dialog=$(e2e_wait_dialog_over "$manager")
e2e_click_in "$dialog" 340 20
xdotool type --delay 40 "Zhang San"
e2e_click_in "$dialog" 352 177 # 农历生日: seen in the shot, stored with no birthday
e2e_shot contact-dialog
e2e_click_in "$dialog" 281 300
e2e_wait_for 5 sh -c "[ \"\$(sqlite3 '$E2E_APP/data/table.db' \"select count(*) from tablecall where name = 'Zhang San'\")\" = 1 ]" ||
    e2e_fail "the contact was not stored"
e2e_shot manager
e2e_click_in "$manager" 482 326
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane--通讯录$" | grep -q .' || e2e_fail "the manager stayed open"
changed() { [ "$(import -window "$calls" png:- | md5sum)" != "$before" ]; }
e2e_wait_for 5 changed || e2e_fail "the contacts window did not change after the manager closed"
e2e_shot contact-added

# The terminal commands, without a display.
today=$(date +%Y-%-m-%-d)
out=$(env -u DISPLAY "$E2E_APP/tolvane" --remind --user cal) || e2e_fail "--remind failed"
grep -qx "今天是我们的纪念日" <<<"$out" || e2e_fail "--remind printed: $out"
grep -q "^离老朋友的生日(.*)还有2天$" <<<"$out" || e2e_fail "--remind printed no birthday: $out"
if [ "$leap" = 0 ]; then
    grep -qx "离奶奶的生日($(date -d '+3 days' +%Y-%-m-%-d))还有3天" <<<"$out" || e2e_fail "--remind printed no lunar birthday: $out"
fi
out=$(env -u DISPLAY "$E2E_APP/tolvane" --day "$(date -d '+2 days' +%Y-%-m-%-d)") || e2e_fail "--day failed"
grep -qx "老朋友的生日" <<<"$out" || e2e_fail "--day printed: $out"
out=$(env -u DISPLAY "$E2E_APP/tolvane" --day 2008-4-4) || e2e_fail "--day failed"
[ "$(head -n 1 <<<"$out")" = "清明 17:45" ] || e2e_fail "--day on 清明 printed: $out"
code=0
env -u DISPLAY "$E2E_APP/tolvane" --day 2008-2-30 2>/dev/null || code=$?
[ "$code" = 2 ] || e2e_fail "a bad date ended with $code"
code=0
env -u DISPLAY "$E2E_APP/tolvane" --remind --user nobody 2>/dev/null || code=$?
[ "$code" = 2 ] || e2e_fail "an unknown user ended with $code"
echo "calendar, info bar, contacts window, day tip, manager and terminal commands ($today): passed"
