#!/usr/bin/env bash
# A new user is created in the login dialog and logs in with automatic login ticked; the tray icon
# appears, its menu opens, "退出" asks and ends the run with the settings saved. The second start
# logs in without the dialog, and SIGTERM saves the settings too.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start_tolvane
login=$(e2e_wait_window "欢迎使用Tolvane" 15)
e2e_shot login-empty
[ -z "$(e2e_tray_icon)" ] || e2e_fail "the tray icon is shown before a login"

# "新建用户", then name, "设定密码" and the password twice, "确定".
e2e_click_in "$login" 220 206
newuser=$(e2e_wait_window "新建用户")
e2e_click_in "$newuser" 200 32
xdotool type --delay 40 "o'neil"
e2e_click_in "$newuser" 40 68
e2e_click_in "$newuser" 200 100
xdotool type --delay 40 "Secret1"
e2e_click_in "$newuser" 200 134
xdotool type --delay 40 "Secret1"
e2e_shot newuser
e2e_click_in "$newuser" 100 180
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^新建用户$"' || e2e_fail "the new-user dialog stayed open"
[ "$(e2e_sql "select name from tableuser")" = "o'neil" ] || e2e_fail "the user row was not stored"
[ -f "$E2E_APP/data/o'neilnote.dat" ] || e2e_fail "the user's files were not created"

# The password typed in other letter case logs in (the login ignores case); "自动登录" ticked.
e2e_click_in "$login" 175 144
xdotool type --delay 40 "SECRET1"
e2e_click_in "$login" 100 175
e2e_shot login-filled
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null
e2e_open_tray_menu
e2e_shot tray-menu
# "退出" is the first item; the confirmation box answers Yes.
e2e_keys Down Return
e2e_wait_window "Tolvane" >/dev/null
e2e_shot exit-question
e2e_answer_box
e2e_wait_exit 0
[ "$(e2e_sql "select isautologin, ispapershowing, festipday from tableuser")" = "1|0|7" ] ||
    e2e_fail "settings after exit: $(e2e_sql "select isautologin, ispapershowing, festipday from tableuser")"

# Second start: automatic login, no dialog. Change a stored value behind the program's back;
# SIGTERM must write the run's settings over it.
e2e_start_tolvane
e2e_wait_tray_icon 15 >/dev/null
[ -z "$(e2e_window "欢迎使用Tolvane")" ] || e2e_fail "the login dialog appeared despite automatic login"
e2e_sql "update tableuser set festipday = 99"
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
[ "$(e2e_sql "select festipday from tableuser")" = "7" ] || e2e_fail "SIGTERM did not save the settings"
echo "login, tray menu, exit and SIGTERM: passed"
