#!/usr/bin/env bash
# A damaged or missing database stops the start with the database's own error text and a
# non-zero exit code; nothing is shown in the tray.
source "$(dirname "$0")/lib.sh"
e2e_setup

printf 'this is not a database, only some text that happens to be here\n%.0s' {1..200} \
    >"$E2E_APP/data/table.db"
e2e_start_tolvane
box=$(e2e_wait_window "Tolvane" 15)
e2e_shot damaged-database
[ -z "$(e2e_tray_icon)" ] || e2e_fail "tray icon shown without a database"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
e2e_wait_exit 1

rm "$E2E_APP/data/table.db"
e2e_start_tolvane
box=$(e2e_wait_window "Tolvane" 15)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
e2e_wait_exit 1
[ ! -e "$E2E_APP/data/table.db" ] || e2e_fail "a missing database was created"
echo "damaged and missing database: passed"
