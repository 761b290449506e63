# The whole-program benches' program folder: one user, "bench", with automatic login, every
# floating window shown with the first shipped skin of each kind, and the tray tip's skin set.
# Source it; make_folder FOLDER copies $TOLVANE_DIST there and adds the user; start_all_windows
# starts the program in an e2e session and waits for its windows.

# The windows' keys, from the shipped store's isfu<key>show columns, and their titles, the captions
# of the window rows of the kinds table (src/core/windowkeys.h: rows with a tray item).
here=${here:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
keys=($(sqlite3 "$TOLVANE_DIST/data/table.db" \
    "select substr(name, 5, length(name) - 8) from pragma_table_info('tableuser') where name glob 'isfu?*show'"))
titles="^($(sed -n 's/^ *{SkinKind::[a-z]*, "[a-z]*", "\([^"]*\)", "[^"][^"]*",.*/\1/p' \
    "$here/src/core/windowkeys.h" | paste -sd '|'))\$"
[ "${#keys[@]}" -gt 0 ] && [ "$titles" != '^()$' ] || { echo "no window kinds found" >&2; exit 1; }

# A program folder whose user shows every window, laid out in a grid on a 1280 × 800 screen.
make_folder() {
    local app=$1 columns="" values="" i=0 key skin
    cp -a "$TOLVANE_DIST/." "$app"
    for key in "${keys[@]}"; do
        skin=$(cd "$app/皮肤" && ls -- *".qs$key" 2>/dev/null | head -n 1)
        [ -n "$skin" ] || { echo "no shipped .qs$key skin" >&2; exit 1; }
        columns+=", isfu${key}show, fu${key}left, fu${key}top, fu${key}tou, qsfu${key}"
        values+=", 1, $((20 + (i % 4) * 310)), $((20 + (i / 4) * 250)), 10, '${skin//\'/\'\'}'"
        i=$((i + 1))
    done
    skin=$(cd "$app/皮肤" && ls -- *.qsicon | head -n 1)
    sqlite3 "$app/data/table.db" "insert into tableuser (ID, name, isnopassword, isautologin, bao, iseye,
        papermin, papersec, ispapershowing, festipday, birthtipday, isfestip, isbirthtip, weahour,
        lifesec, notesec, infosec, cpumsec, ramsec, dirsec, qsicon$columns)
        values (1, 'bench', 1, 1, 'one', 1, 5, 0, 0, 7, 7, 1, 1, 1, 20, 10, 10, 1000, 2, 2,
        '${skin//\'/\'\'}'$values)"
    for suffix in fesday.dat fesmemo.dat fescheck.dat fescheck2.dat paper.dat note.dat; do
        printf '' >"$app/data/bench$suffix"
    done
}

# Compiles bench/program/mapwait.c into $mapwait, inside the e2e session's folder that goes with it.
build_mapwait() {
    mapwait=$E2E_TMP/mapwait
    cc -O2 -o "$mapwait" "$here/bench/program/mapwait.c" -lxcb
}

# In an e2e session (tests/e2e/lib.sh) whose program folder make_folder made: starts tolvane and
# returns once its windows are mapped. $started_ns is when it was started, the last map's
# time (ns since the epoch) is in $E2E_TMP/mapped. mapwait listens to the X server for the maps,
# so the measurement adds no process of its own while the program starts.
start_all_windows() {
    local waiter
    "$mapwait" "${#keys[@]}" "$titles" 30 >"$E2E_TMP/mapped" 2>"$E2E_TMP/mapwait.log" &
    waiter=$!
    e2e_wait_for 10 grep -q ready "$E2E_TMP/mapwait.log" || e2e_fail "mapwait did not start"
    started_ns=$(date +%s%N)
    e2e_start_tolvane
    wait "$waiter" || e2e_fail "$(cat "$E2E_TMP/mapwait.log") $(cat "$E2E_TMP/tolvane.log")"
}

# For a bench script: the private X server of tests/e2e/lib.sh (window manager, tray host, every
# process ended at exit) with the eleven windows' folder in $E2E_APP, and the folder OUT made when
# one is named.
#   bench_display_and_folder HERE [OUT]
bench_display_and_folder() {
    source "$1/tests/e2e/lib.sh"
    e2e_setup
    rm -rf "$E2E_APP"
    make_folder "$E2E_APP"
    [ -z "${2:-}" ] || mkdir -p "$2"
}

# Run in a subshell: mapwait built, and an e2e session (ended with the subshell) whose program
# folder is make_folder's.
all_windows_session() {
    bench_display_and_folder "$here"
    build_mapwait
}
