#!/usr/bin/env bash
# Ostrel as a person uses it: started from Tolvane's tray menu, a shipped clock skin opened, the
# hands' meeting point moved and the minute hand made red, saved into the skins folder; then the
# new skin chosen in Tolvane's skin chooser shows on the desktop.
source "$(dirname "$0")/lib.sh"
e2e_setup

skins="$E2E_APP/皮肤"
mine="$skins/mine.qsclock"
# Dialogs are typed into with xdotool, which types ASCII only: an ASCII way to the skins folder.
ln -s "$skins" "$E2E_TMP/skins"
cp "$skins/红蓝绿.qsclock" "$E2E_TMP/start.qsclock"

e2e_add_user ostrel "isfuclockshow = 1"
e2e_start_tolvane
e2e_wait_tray_icon 15 >/dev/null
clock=$(e2e_wait_window "时钟")
sleep 1
import -window "$clock" "$E2E_TMP/before.png"

# Tray menu "皮肤" (the seventh item) → "Ostrel".
e2e_open_tray_menu
e2e_keys Down Down Down Down Down Down Down Right Down Return
editor=$(e2e_wait_window "Tolvane-皮肤制作器" 15)
e2e_shot "01-home"

# "打开皮肤", then the file's name into the open dialog.
e2e_click_in "$editor" 107 274
dialog=$(e2e_wait_window "选择皮肤文件")
xdotool type --delay 20 "$E2E_TMP/start.qsclock"
e2e_keys Return
e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^选择皮肤文件$"' || e2e_fail "the open dialog stayed"
sleep 0.5
e2e_shot "02-clock-page"

# The hands' meeting point X: 85 → 70.
e2e_click_in "$editor" 419 105
e2e_keys ctrl+a
xdotool type --delay 40 "70"
# The first hand's colour: red, typed into the colour dialog's HTML field.
e2e_click_in "$editor" 568 152
e2e_wait_for 10 sh -c 'xdotool search --onlyvisible --name "Select Color|选择颜色" | grep -q .' ||
    e2e_fail "the colour dialog did not open"
sleep 0.5
e2e_keys alt+h ctrl+a
xdotool type --delay 40 "#ff0000"
e2e_keys Return
sleep 0.5
e2e_shot "03-edited"

# "另存为" into the skins folder ("保存" would write the opened file back in place).
e2e_click_in "$editor" 571 432
e2e_answer_file_dialog "$editor" "$E2E_TMP/skins/mine.qsclock"
dump=$("$E2E_APP/qsdump" "$mine")
grep -q '"field": "centerX", "type": "integer", "value": 70' <<<"$dump" || e2e_fail "centre not saved: $dump"
grep -q '"field": "hand1Swatch".*"brushColor": "0x000000FF"' <<<"$dump" || e2e_fail "colour not saved: $dump"

# Tolvane's skin chooser: "皮肤" → "更换皮肤"; the clock's list is shown first.
e2e_open_tray_menu
e2e_keys Down Down Down Down Down Down Down Right Return
chooser=$(e2e_wait_window "Tolvane-更换皮肤")
sleep 0.5
# Its row is found by typing the start of its name into the file-name column.
e2e_click_in "$chooser" 125 226
xdotool type --delay 80 "mine"
sleep 0.3
e2e_shot "04-chooser"
e2e_click_in "$chooser" 390 229
e2e_wait_for 5 sh -c "[ \"\$(sqlite3 '$E2E_APP/data/table.db' 'select qsfuclock from tableuser')\" = 'mine.qsclock' ]" ||
    e2e_fail "the choice was not stored: $(e2e_sql 'select qsfuclock from tableuser')"

# The clock on the desktop now wears it: its hands stand elsewhere and the minute hand is red.
clock=$(e2e_wait_window "时钟")
sleep 1.5
e2e_shot "05-desktop"
import -window "$clock" "$E2E_TMP/after.png"
changed=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 100 ] 2>/dev/null || e2e_fail "the clock looks the same ($changed pixels differ)"
red=$(convert "$E2E_TMP/after.png" -fuzz 10% -fill black +opaque "#ff0000" -fill white -opaque "#ff0000" \
    -format "%[fx:round(mean*w*h)]" info:)
[ "$red" -gt 20 ] || e2e_fail "no red hand on the clock ($red red pixels)"
echo "ok: Ostrel's clock skin on the desktop ($changed pixels changed, $red red)"
