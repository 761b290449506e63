#!/usr/bin/env bash
# An exit asked at any moment ends the program through its exit steps: SIGTERM while the skin error
# box of the start-up is up ends the run with the settings saved. A save that fails at a signal is
# reported on standard error and gives a non-zero exit code, without a box nobody may be there to
# answer.
source "$(dirname "$0")/lib.sh"
e2e_setup

# The clock is to be shown with a skin file that does not exist: the start-up stops in its box.
e2e_add_user ann "isfuclockshow = 1, qsfuclock = 'no such skin.qsclock'"
e2e_start_tolvane
e2e_wait_window "Tolvane" 20 >/dev/null
e2e_shot skin-error-at-start
e2e_sql "update tableuser set festipday = 99"
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
[ "$(e2e_sql "select festipday from tableuser")" = "7" ] || e2e_fail "SIGTERM in the start-up box did not save"
[ -z "$(e2e_tray_icon)" ] || e2e_fail "the tray icon stayed"
echo "SIGTERM during the start-up box: passed"

# A running program whose save meets a lock held by another process.
e2e_sql "update tableuser set isfuclockshow = 0"
e2e_start_tolvane
e2e_wait_tray_icon 20 >/dev/null
e2e_hold_write_lock
kill -TERM "$E2E_TOLVANE"
end=$((SECONDS + 20))
while kill -0 "$E2E_TOLVANE" 2>/dev/null; do
    e2e_box_shown && e2e_fail "a box waits for a person after SIGTERM"
    [ $SECONDS -ge $end ] && e2e_fail "tolvane did not end after SIGTERM"
    sleep 0.2
done
code=0
wait "$E2E_TOLVANE" || code=$?
[ "$code" -ne 0 ] || e2e_fail "a failed save at SIGTERM ended with exit code 0"
grep -q "database is locked" "$E2E_TMP/tolvane.log" ||
    e2e_fail "the failed save was not reported: $(cat "$E2E_TMP/tolvane.log")"
echo "failed save at SIGTERM: passed"
