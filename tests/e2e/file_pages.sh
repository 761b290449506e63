#!/usr/bin/env bash
# The pages that start-up needed and idle does not are given back a moment after start: the first
# segment of Qt's libraries (the dynamic linker's symbol and relocation tables) leaves the resident
# set. The program goes on from the page cache: the gauges repaint, the tray menu opens, SIGTERM
# ends the run cleanly.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Resident kB of the program's first mappings (offset 0, read-only) of Qt's libraries.
qt_tables_kb() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { take = ($2 == "r--p" && $3 == "00000000" && $6 ~ /libQt6/); next }
         take && /^Rss:/ { sum += $2; take = 0 }
         END { print sum + 0 }' "/proc/$E2E_TOLVANE/smaps"
}

tables_released() { [ "$(qt_tables_kb)" -lt $((before / 2)) ]; }

e2e_add_user ann "isfuclockshow = 1, isfuramshow = 1"
e2e_start_tolvane
e2e_wait_tray_icon 15 >/dev/null
e2e_wait_window "内存情况" >/dev/null
before=$(qt_tables_kb)
[ "$before" -gt 256 ] || e2e_fail "Qt's tables were not resident after start-up: $before kB"
# The release comes 8 s after start, once the missing-tray notice has had its time.
e2e_wait_for 15 tables_released ||
    e2e_fail "Qt's symbol and relocation tables stayed resident: $before kB, now $(qt_tables_kb) kB"
after=$(qt_tables_kb)
e2e_shot released

# Code and fonts come back from the page cache: the gauges go on repainting their figures, the
# tray menu opens, SIGTERM saves and ends the run.
sleep 2
e2e_shot repainted
e2e_open_tray_menu
e2e_shot tray-menu
e2e_keys Escape
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
echo "start-up's pages given back ($before kB of Qt's tables, then $after kB), menu and exit: passed"
