#!/usr/bin/env bash
# A dragged window's new place reaches the store within moments, without an exit: once it is
# stored, a kill -9, and the next start shows the window where it was left. Nothing is written
# while nothing changes.
source "$(dirname "$0")/lib.sh"
e2e_setup

at() { [ "$(e2e_corner "$1")" = "$2" ]; }

e2e_add_user ann "isfuclockshow = 1, fuclockleft = 200, fuclocktop = 150"
e2e_start_tolvane
clock=$(e2e_wait_window "时钟" 20)
e2e_wait_tray_icon 20 >/dev/null
[ "$(e2e_corner "$clock")" = "200,150" ] || e2e_fail "shown at $(e2e_corner "$clock"), stored 200,150"

# Idle: the row is not touched (a write would undo this change made behind the program's back).
e2e_sql "update tableuser set festipday = 99"
sleep 3
[ "$(e2e_sql "select festipday from tableuser")" = "99" ] || e2e_fail "the settings were written with nothing changed"
e2e_sql "update tableuser set festipday = 7"

# Drag from the middle of the dial (the corners of a round skin take no clicks).
geometry=$(xwininfo -id "$clock" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
read -r w h <<<"$geometry"
x=$((200 + w / 2))
y=$((150 + h / 2))
xdotool mousemove "$x" "$y" mousedown 1 sleep 0.2 mousemove $((x + 40)) $((y + 30)) sleep 0.2 \
    mousemove $((x + 100)) $((y + 70)) sleep 0.2 mouseup 1
e2e_wait_for 5 at "$clock" 300,220 || e2e_fail "dragged to $(e2e_corner "$clock"), expected 300,220"
stored() { [ "$(e2e_sql "select fuclockleft || ',' || fuclocktop from tableuser")" = 300,220 ]; }
e2e_wait_for 5 stored ||
    e2e_fail "the place was not stored: $(e2e_sql "select fuclockleft || ',' || fuclocktop from tableuser")"
kill -KILL "$E2E_TOLVANE"
wait "$E2E_TOLVANE" 2>/dev/null || true

e2e_start_tolvane
clock=$(e2e_wait_window "时钟" 20)
[ "$(e2e_corner "$clock")" = "300,220" ] || e2e_fail "shown at $(e2e_corner "$clock") after the kill, expected 300,220"
e2e_shot after-kill
echo "window place survives kill -9: passed"
