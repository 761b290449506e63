#!/usr/bin/env bash
# One program per data folder: a second start hands its request to the running program, which
# opens the tray menu at the pointer, and ends with 0 without writing anything; the command-line
# modes still run beside it; after a kill -9 the next start runs at once and is reachable again,
# and after "切换用户" the new run owns the folder.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Starts the program again and expects it to hand over and end with 0 at once.
second_start() {
    local code=0
    (cd / && exec timeout 20 "$E2E_APP/tolvane") >"$E2E_TMP/second.log" 2>&1 || code=$?
    [ "$code" = 0 ] || e2e_fail "the second start ended with $code: $(cat "$E2E_TMP/second.log")"
    [ ! -s "$E2E_TMP/second.log" ] || e2e_fail "the second start said: $(cat "$E2E_TMP/second.log")"
}

e2e_add_user ann "isfuclockshow = 1, fuclockleft = 200, fuclocktop = 150"
# The user's own lists, as a new user gets them: empty, every shipped festival switched on.
for list in fesday fesmemo fescheck2 paper note; do : >"$E2E_APP/data/ann$list.dat"; done
printf '1\r\n%.0s' $(seq "$(grep -c '' "$E2E_APP/data/fesmemo.dat")") >"$E2E_APP/data/annfescheck.dat"
e2e_start_tolvane
first=$E2E_TOLVANE
e2e_wait_window "时钟" 20 >/dev/null
e2e_wait_tray_icon 20 >/dev/null
# Past the start-up's own writes; from here on nothing may be written.
sleep 3
marker="$E2E_TMP/marker"
touch "$marker"
sleep 1
stored=$(sha256sum <"$E2E_APP/data/table.db")

xdotool mousemove 500 300
second_start
kill -0 "$first" 2>/dev/null || e2e_fail "the running program ended"
e2e_wait_menu
menus=($(e2e_menus))
[ ${#menus[@]} = 1 ] || e2e_fail "${#menus[@]} menus open, expected the tray menu"
[ "$(e2e_corner "${menus[0]}")" = "500,300" ] || e2e_fail "the menu opened at $(e2e_corner "${menus[0]}"), the pointer is at 500,300"
e2e_shot menu-from-second-start
e2e_keys Escape
no_menu() { ! e2e_menu_shown; }
e2e_wait_for 5 no_menu || e2e_fail "the menu did not close"

# The command-line modes run beside it.
out=$(env -u DISPLAY "$E2E_APP/tolvane" --day 2026-10-1 --user ann) || e2e_fail "--day failed: $out"
grep -q "国庆节" <<<"$out" || e2e_fail "--day printed: $out"
env -u DISPLAY "$E2E_APP/tolvane" --help | grep -q -- "--day" || e2e_fail "--help failed"

[ "$(sha256sum <"$E2E_APP/data/table.db")" = "$stored" ] || e2e_fail "the store changed"
written=$(find "$E2E_APP" -newer "$marker" -type f)
[ -z "$written" ] || e2e_fail "written while the second start ran: $written"

# A killed program leaves its lock and its socket file: neither blocks the next start.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
e2e_start_tolvane
e2e_wait_window "时钟" 20 >/dev/null
e2e_wait_tray_icon 20 >/dev/null
xdotool mousemove 300 200
second_start
e2e_wait_menu
menus=($(e2e_menus))
[ "$(e2e_corner "${menus[0]}")" = "300,200" ] || e2e_fail "after the kill the menu opened at $(e2e_corner "${menus[0]}")"
e2e_shot menu-after-kill

# "切换用户" (the second item) ends this run and starts the next, which must own the folder: it
# shows the login dialog, and a start meanwhile is handed to it too.
e2e_keys Down Down Return
e2e_wait_exit 0
login=$(e2e_wait_window "欢迎使用Tolvane" 20)
next=$(xdotool getwindowpid "$login")
E2E_PIDS+=("$next")
second_start
[ -n "$(e2e_window "欢迎使用Tolvane")" ] || e2e_fail "the login dialog went away"
kill -0 "$next" 2>/dev/null || e2e_fail "the new run ended"
e2e_shot login-after-switch
kill -TERM "$next"
echo "one program per data folder: passed"
