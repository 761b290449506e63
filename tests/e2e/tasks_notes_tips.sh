#!/usr/bin/env bash
# Tasks, notes, life tips and the tray date tip on a real desktop: a start-up memo and a memo due
# at a later minute pop up and close with their button; the notes and life tips windows show
# their texts; hovering the tray icon shows the date tip in the corner above the tray, a click on
# the tip reaches the window below it, and the tip is gone about three seconds after the last move.
source "$(dirname "$0")/lib.sh"
e2e_setup

# A user with automatic login, made in the login dialog.
e2e_start_tolvane
login=$(e2e_wait_window "欢迎使用Tolvane" 15)
e2e_new_user_in_login "$login" tip
e2e_click_in "$login" 100 175
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null
e2e_open_tray_menu
e2e_keys Down Return
e2e_wait_window "Tolvane" >/dev/null
xdotool key Return
e2e_wait_exit 0

# Notes, both windows shown, a memo at start and memos at the next two minutes (the first tick
# comes a minute after the start, in the next minute or, late, the one after).
printf '买牛奶\r\n下午三点开会\r\n给妈妈打电话\r\n' | iconv -f UTF-8 -t GBK >"$E2E_APP/data/tipnote.dat"
e2e_sql "update tableuser set isfunoteshow = 1, isfulifeshow = 1, funoteleft = 40, funotetop = 40,
         fulifeleft = 40, fulifetop = 300"
id=$(e2e_sql "select ID from tableuser")
at_start=$(date +%s)
next1=$(date -d @$((at_start + 60)) +'%-H %-M')
next2=$(date -d @$((at_start + 120)) +'%-H %-M')
e2e_sql "insert into tabletip (userid, time, date, istipmemo, tipmemo) values ($id, 'start', 'everyday', 1, '开机提醒')"
for hm in "$next1" "$next2"; do
    e2e_sql "insert into tabletip (userid, time, timepointhour, timepointmin, date, istipmemo, tipmemo)
             values ($id, 'point', ${hm% *}, ${hm#* }, 'everyday', 1, '定时提醒')"
done

close_memo() {
    local memo
    memo=$(e2e_wait_window "Tolvane提醒您" "$1")
    e2e_shot "$2"
    # "好,我知道了" at (104, 102), 129 x 38.
    e2e_click_in "$memo" 168 121
    e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane提醒您$"' || e2e_fail "the memo stayed open"
}

e2e_start_tolvane
close_memo 15 memo-at-start
notes=$(e2e_wait_window "便条本")
life=$(e2e_wait_window "生活之友")
e2e_shot notes-and-life

# The date tip: hover the tray icon.
icon=$(e2e_wait_tray_icon)
read -r ix iy < <(xwininfo -id "$icon" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
xdotool mousemove $((ix + 8)) $((iy + 8)) sleep 0.2 mousemove $((ix + 11)) $((iy + 11))
e2e_wait_for 3 sh -c 'xdotool search --onlyvisible --name "^日期提示$" | grep -q .' || e2e_fail "no date tip on hover"
tip=$(e2e_window "日期提示")
info=$(xwininfo -id "$tip")
tx=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
ty=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
tw=$(awk '/Width:/ { print $NF }' <<<"$info")
th=$(awk '/Height:/ { print $NF }' <<<"$info")
[ $((tx + tw)) -eq $((1280 - 10)) ] && [ $((ty + th)) -eq $((800 - 30)) ] ||
    e2e_fail "the tip is at ${tx},${ty} ${tw}x${th}, not 10 from the right and 30 from the bottom"
e2e_shot date-tip

# A window below the tip that writes down the clicks it gets; a click on the tip must reach it.
xev -geometry 300x300+$((tx + tw / 2 - 150))+$((ty + th / 2 - 150)) -event button >"$E2E_TMP/xev.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_window "Event Tester" >/dev/null
# Show the tip again over the new window, then click through it.
xdotool mousemove $((ix + 8)) $((iy + 8)) sleep 0.2 mousemove $((ix + 11)) $((iy + 11))
e2e_wait_for 3 sh -c 'xdotool search --onlyvisible --name "^日期提示$" | grep -q .' || e2e_fail "no date tip on the second hover"
e2e_shot tip-over-a-window
xdotool mousemove $((tx + tw / 2)) $((ty + th / 2)) click 1
e2e_wait_for 3 grep -q ButtonPress "$E2E_TMP/xev.log" || e2e_fail "the click on the tip did not reach the window below"
kill "${E2E_PIDS[-1]}"

# The tip is gone about three seconds after the last move over the icon: still there two seconds
# after it, gone within five.
xdotool mousemove $((ix + 8)) $((iy + 8)) sleep 0.2 mousemove $((ix + 11)) $((iy + 11))
last_move=$(date +%s%N)
xdotool mousemove 600 300
ms_since_move() { echo $((($(date +%s%N) - last_move) / 1000000)); }
e2e_wait_for 2 sh -c 'xdotool search --onlyvisible --name "^日期提示$" | grep -q .' || e2e_fail "no date tip on the third hover"
while [ "$(ms_since_move)" -lt 2000 ]; do
    [ -n "$(e2e_window "日期提示")" ] || e2e_fail "the tip vanished $(ms_since_move) ms after the last move"
    sleep 0.1
done
e2e_wait_for 3 sh -c '! xdotool search --onlyvisible --name "^日期提示$" | grep -q .' || e2e_fail "the tip stayed"
echo "the tip went $(ms_since_move) ms after the last move"

# A memo due at a later minute, from the task timer. Then the tasks are moved to a day long past,
# so no later tick opens another memo over the dialogs below.
close_memo 150 memo-at-its-minute
e2e_sql "update tabletip set date = 'point', datepoint = '2008-10-1' where userid = $id"
e2e_sql "insert into tabletip (userid, time, date, dateweek1, dateweek3, dateweek7, istipopen, tipopen, istipshutdown,
         tipshutdown) values ($id, 'everyhour', 'week', 1, 1, 1, 1, '/home/me/周报.txt', 1, 'reboot')"

# The task manager with the add dialog over it (快速添加任务), closed again with Escape.
e2e_open_tray_menu
e2e_keys Up Up Right Return
manager=$(e2e_wait_window "Tolvane--任务管家")
dialog=$(e2e_wait_dialog_over "$manager")
[ "$(xprop -id "$dialog" _NET_WM_NAME WM_NAME | grep -cE '^[A-Z_]+\([A-Z0-9_]+\) = ("")?$')" = 2 ] ||
    e2e_fail "the task dialog has a caption: $(xprop -id "$dialog" _NET_WM_NAME WM_NAME)"
sleep 0.5
e2e_shot task-manager-and-dialog
xdotool key Escape
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane--任务管家$" | grep -q .' ||
    e2e_fail "quick add left the task manager open"

# The task manager alone, listing the tasks.
e2e_open_tray_menu
e2e_keys Up Up Right Down Return
tasks=$(e2e_wait_window "Tolvane--任务管家")
sleep 0.5
e2e_shot task-manager
e2e_close_window "$tasks"
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Tolvane--任务管家$" | grep -q .' ||
    e2e_fail "the task manager did not close"

# The notes manager.
e2e_open_tray_menu
e2e_keys Up Up Up Up Right Down Return
manager=$(e2e_wait_window "Tolvane--便条本")
sleep 0.5
e2e_shot notes-manager
e2e_close_window "$manager"
echo "memos, notes and life tips windows, tray date tip, managers: passed"
