#!/usr/bin/env bash
# Reminders at start-up and memo tasks reach a real notification server (dunst on the test's own
# session bus) from "Tolvane", while the program's own memo popup still shows; with the setting
# turned off nothing reaches the server.
source "$(dirname "$0")/lib.sh"
e2e_setup

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || e2e_fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
E2E_PIDS+=("$(sed -n 2p <<<"$bus")")
export DBUS_SESSION_BUS_ADDRESS
printf '[global]\n    history_length = 20\n    font = Noto Sans CJK SC 10\n' >"$E2E_TMP/dunstrc"
dunst -conf "$E2E_TMP/dunstrc" >"$E2E_TMP/dunst.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 10 dunstctl count displayed || e2e_fail "dunst did not start"

# An own festival today and a memo task that runs at program start.
e2e_add_user ann "isnotify = 1"
printf '我们的纪念日\r\n' | iconv -f UTF-8 -t GBK >"$E2E_APP/data/annfesmemo.dat"
printf '%s\r\n' "$(date +%-m.%-d)" >"$E2E_APP/data/annfesday.dat"
printf '1\r\n' >"$E2E_APP/data/annfescheck2.dat"
: >"$E2E_APP/data/annfescheck.dat"
id=$(e2e_sql "select ID from tableuser where name = 'ann'")
e2e_sql "insert into tabletip (userid, time, date, istipmemo, tipmemo) values ($id, 'start', 'everyday', 1, '该喝水了')"

shown() { [ "$(dunstctl count displayed)" -ge "$1" ]; }
e2e_start_tolvane
memo=$(e2e_wait_window "Tolvane提醒您" 15)
e2e_wait_for 10 shown 2 || e2e_fail "dunst shows $(dunstctl count displayed) notifications, expected 2"
sleep 0.5
e2e_shot notified
dunstctl close-all
history=$(dunstctl history)
for text in '"今天是我们的纪念日"' '"该喝水了"' '"Tolvane提醒您"' '"Tolvane"'; do
    grep -qF "$text" <<<"$history" || e2e_fail "dunst's history lacks $text: $history"
done
[ -n "$(e2e_window "Tolvane提醒您")" ] || e2e_fail "the memo popup did not stay"
kill "$E2E_TOLVANE"
e2e_wait_exit 0

# Turned off in the settings: the popup alone.
e2e_sql "update tableuser set isnotify = 0 where ID = $id"
dunstctl history-clear 2>/dev/null || true
e2e_start_tolvane
e2e_wait_window "Tolvane提醒您" 15 >/dev/null
sleep 2
[ "$(dunstctl count displayed)" = 0 ] || e2e_fail "a notification reached dunst with the setting off"
kill "$E2E_TOLVANE"
e2e_wait_exit 0
echo "desktop notifications through dunst: passed"
