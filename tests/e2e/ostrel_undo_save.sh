#!/usr/bin/env bash
# Ostrel as an author works: a new clock skin, three edits, two of them undone with Ctrl+Z, saved
# with Ctrl+S (a name asked the first time only), changed again and saved in place; the title
# names the file and marks unsaved edits.
source "$(dirname "$0")/lib.sh"
e2e_setup

mine="$E2E_TMP/mine.qsclock"
(cd / && exec "$E2E_APP/ostrel" >"$E2E_TMP/ostrel.log" 2>&1) &
E2E_PIDS+=($!)
editor=$(e2e_wait_window "Tolvane-皮肤制作器" 15)
title() { xdotool getwindowname "$editor"; }
wait_title() {
    e2e_wait_for 5 sh -c "[ \"\$(xdotool getwindowname $editor)\" = '$1' ]" || e2e_fail "title \"$(title)\", not \"$1\""
}

# "时钟" on the home page: a new clock skin.
e2e_click_in "$editor" 57 67
wait_title "Tolvane-皮肤制作器 - 未命名.qsclock"

# Three edits: the hands' meeting point X and Y, the first hand's length.
type_into() {
    e2e_click_in "$editor" "$1" "$2"
    e2e_keys ctrl+a
    xdotool type --delay 40 "$3"
}
type_into 418 105 70
type_into 476 105 60
type_into 410 153 50
wait_title "Tolvane-皮肤制作器 - 未命名.qsclock*"
e2e_shot "01-three-edits"

# Ctrl+Z twice, from inside the length field: the length and Y go back, X stays.
e2e_keys ctrl+z ctrl+z
sleep 0.3
e2e_shot "02-undone-twice"

# Ctrl+S: the name is asked the first time.
e2e_keys ctrl+s
e2e_answer_file_dialog "$editor" "$mine"
dump=$("$E2E_APP/qsdump" "$mine")
grep -q '"field": "centerX", "type": "integer", "value": 70' <<<"$dump" || e2e_fail "X not saved: $dump"
grep -q '"field": "centerY", "type": "integer", "value": 0' <<<"$dump" || e2e_fail "Y not undone: $dump"
grep -q '"field": "hand1Length", "type": "integer", "value": 0' <<<"$dump" || e2e_fail "length not undone: $dump"
wait_title "Tolvane-皮肤制作器 - mine.qsclock"

# Another edit and Ctrl+S: written in place, no dialog.
type_into 476 105 33
e2e_keys ctrl+s
e2e_wait_for 5 sh -c "'$E2E_APP/qsdump' '$mine' | grep -q '\"field\": \"centerY\", \"type\": \"integer\", \"value\": 33'" ||
    e2e_fail "Ctrl+S did not save in place: $("$E2E_APP/qsdump" "$mine")"
[ "$(xdotool getactivewindow)" = "$editor" ] || e2e_fail "a dialog opened on the second Ctrl+S"
wait_title "Tolvane-皮肤制作器 - mine.qsclock"
e2e_shot "03-saved-in-place"
echo "ok: Ostrel undid two edits and saved with Ctrl+S in place"
