#!/usr/bin/env bash
# Every database error before the event loop (automatic login, the login list, the user's settings)
# shows the database's own text in the error box and ends the program with exit code 1: never an
# abort, never a tray icon.
source "$(dirname "$0")/lib.sh"
e2e_setup

shipped="$E2E_TMP/shipped.db"
cp "$E2E_APP/data/table.db" "$shipped"

fresh_database() {
    chattr -i "$E2E_APP/data/table.db" 2>/dev/null || true
    rm -f "$E2E_APP/data/table.db" "$E2E_APP/data/table.db-journal"
    cp "$shipped" "$E2E_APP/data/table.db"
}

# Overwrites the first table page that holds tableuser's rows with junk.
damage_user_page() {
    python3 - "$E2E_APP/data/table.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
page_size = db.execute("pragma page_size").fetchone()[0]
root = db.execute("select rootpage from sqlite_master where name = 'tableuser'").fetchone()[0]
db.close()
with open(sys.argv[1], "r+b") as f:
    f.seek((root - 1) * page_size)
    f.write(bytes([0x0D, 0xFF, 0xFF, 0x7F]) * (page_size // 4))
EOF
}

# Starts the program and expects the error box with this database text, then exit code 1.
expect_database_error() {
    local case=$1 text=$2
    e2e_start_tolvane
    e2e_wait_window "Tolvane" 20 >/dev/null
    e2e_shot "$case"
    [ -z "$(e2e_tray_icon)" ] || e2e_fail "$case: the tray icon is shown"
    e2e_answer_box
    e2e_wait_exit 1
    grep -qF "$text" "$E2E_TMP/tolvane.log" ||
        e2e_fail "$case: \"$text\" not reported: $(cat "$E2E_TMP/tolvane.log")"
    echo "$case: passed"
}

: >"$E2E_APP/data/table.db"
expect_database_error zero-length-file "no such table: tableuser"

fresh_database
e2e_add_user ann
damage_user_page
expect_database_error damaged-user-page "malformed"

fresh_database
e2e_add_user ann
e2e_sql "alter table tableuser drop column festipday"
expect_database_error missing-column "festipday"

# No automatic login: the login list removes stray rows first, which writes.
fresh_database
e2e_make_readonly "$E2E_APP/data/table.db"
expect_database_error read-only-at-login-list "readonly database"

fresh_database
e2e_hold_write_lock
expect_database_error locked-at-login-list "database is locked"
echo "database errors at start-up: passed"
