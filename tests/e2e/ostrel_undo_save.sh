#!/usr/bin/env bash
# Ostrel as an author works: a clock skin made from a copy, three edits, two of them undone with
# Ctrl+Z, saved in place with Ctrl+S, tried on the desktop through the running Tolvane (its clock
# wears it at once, nothing lands in the skins folder); then a new skin whose name Ctrl+S asks the
# first time only. The title names the file and marks unsaved edits.
source "$(dirname "$0")/lib.sh"
e2e_setup

mine="$E2E_TMP/mine.qsclock"
cp "$E2E_APP/皮肤/夜空.qsclock" "$mine"
chmod u+w "$mine"
skins_before=$(ls "$E2E_APP/皮肤" | sort)

e2e_add_user ostrel "isfuclockshow = 1"
e2e_start_tolvane
e2e_wait_tray_icon 15 >/dev/null
clock=$(e2e_wait_window "时钟")
sleep 1
import -window "$clock" "$E2E_TMP/before.png"

(cd / && exec "$E2E_APP/ostrel" "$mine" >"$E2E_TMP/ostrel.log" 2>&1) &
E2E_PIDS+=($!)
editor=$(e2e_wait_window "Tolvane-皮肤制作器 - mine.qsclock" 15)
title() { xdotool getwindowname "$editor"; }
wait_title() {
    e2e_wait_for 5 sh -c "[ \"\$(xdotool getwindowname $editor)\" = '$1' ]" || e2e_fail "title \"$(title)\", not \"$1\""
}
type_into() {
    e2e_click_in "$editor" "$1" "$2"
    e2e_keys ctrl+a
    xdotool type --delay 40 "$3"
}
field() { "$E2E_APP/qsdump" "$mine" | grep -o "\"field\": \"$1\", \"type\": \"integer\", \"value\": [0-9-]*" | grep -o '[0-9-]*$'; }
x0=$(field centerX) y0=$(field centerY) l0=$(field hand1Length)

# Three edits: the hands' meeting point X and Y, the first hand's length.
type_into 418 105 70
type_into 476 105 60
type_into 410 153 50
wait_title "Tolvane-皮肤制作器 - mine.qsclock*"
e2e_shot "01-three-edits"

# Ctrl+Z twice, from inside the length field: the length and Y go back, X stays.
e2e_keys ctrl+z ctrl+z
sleep 0.3
e2e_shot "02-undone-twice"

# Ctrl+S writes the file it came from, without a dialog.
e2e_keys ctrl+s
wait_title "Tolvane-皮肤制作器 - mine.qsclock"
[ "$(xdotool getactivewindow)" = "$editor" ] || e2e_fail "Ctrl+S opened a dialog for an opened file"
[ "$(field centerX)" = 70 ] || e2e_fail "X not saved: $(field centerX)"
[ "$(field centerY)" = "$y0" ] && [ "$(field hand1Length)" = "$l0" ] ||
    e2e_fail "the undone edits were saved: Y $(field centerY) (was $y0), length $(field hand1Length) (was $l0)"
[ "$x0" != 70 ] || e2e_fail "the start skin's X was 70 already"

# "在桌面上试用": the running Tolvane's clock wears it at once.
e2e_click_in "$editor" 258 396
sleep 1.5
clock=$(e2e_wait_window "时钟")
import -window "$clock" "$E2E_TMP/after.png"
e2e_shot "03-tried-on-desktop"
changed=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 100 ] 2>/dev/null || e2e_fail "the clock looks the same after trying ($changed pixels differ)"
[ "$(ls "$E2E_APP/皮肤" | sort)" = "$skins_before" ] || e2e_fail "the tried skin went into the skins folder"
[ "$(e2e_sql 'select qsfuclock from tableuser')" = "红蓝绿.qsclock" ] || e2e_fail "the tried skin was stored as the choice"

# A new clock skin: Ctrl+S asks its name the first time only.
e2e_click_in "$editor" 468 432
wait_title "Tolvane-皮肤制作器 - 未命名.qsclock"
new="$E2E_TMP/new.qsclock"
type_into 476 105 60
e2e_keys ctrl+s
e2e_answer_file_dialog "$editor" "$new"
wait_title "Tolvane-皮肤制作器 - new.qsclock"
type_into 476 105 33
e2e_keys ctrl+s
wait_title "Tolvane-皮肤制作器 - new.qsclock"
e2e_wait_for 5 sh -c "'$E2E_APP/qsdump' '$new' | grep -q '\"field\": \"centerY\", \"type\": \"integer\", \"value\": 33'" ||
    e2e_fail "the second Ctrl+S did not save in place"
[ "$(xdotool getactivewindow)" = "$editor" ] || e2e_fail "a dialog opened on the second Ctrl+S"
e2e_shot "04-saved-in-place"
echo "ok: Ostrel undid two edits, saved in place and tried the skin on Tolvane's clock ($changed pixels changed)"
