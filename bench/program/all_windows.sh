#!/usr/bin/env bash
# Whole-program figures: one user with automatic login, all eleven floating windows shown with the
# first shipped skin of each kind, and the tray tip's skin set.
#   1. start-up: from starting tolvane to the last of the eleven windows mapped, on a private
#      Xvfb + openbox + trayer (median of STARTUP_RUNS);
#   2. idle cost, alternated with conky and ../shared/bench/conky_small.conf by the shared bench.
# It also leaves a screenshot of the desktop with the eleven windows in $SHOT (default
# /tmp/tolvane-all-windows.png).
#   bench/program/all_windows.sh [ROUNDS] [WINDOW_S] [STARTUP_RUNS]    (defaults 3, 60, 10)
# Needs the shared bench (IDLE_COST, default ../shared/bench/idle_cost.sh beside the repo) and conky.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
idle=${IDLE_COST:-$here/../shared/bench/idle_cost.sh}
rounds=${1:-3}
window=${2:-60}
startup_runs=${3:-10}
shot=${SHOT:-/tmp/tolvane-all-windows.png}

source "$here/bench/program/folder.sh"

# 1. Start-up to the last window mapped. mapwait listens to the X server for the maps, so the
#    measurement adds no process of its own while the program starts.
mapwait=$(mktemp /tmp/tolvane-mapwait.XXXXXX)
cc -O2 -o "$mapwait" "$here/bench/program/mapwait.c" -lxcb
(
    source "$here/tests/e2e/lib.sh"
    e2e_setup
    rm -rf "$E2E_APP"
    make_folder "$E2E_APP"
    times=()
    for ((run = 0; run < startup_runs; run++)); do
        "$mapwait" "${#keys[@]}" "$titles" 30 >"$E2E_TMP/mapped" 2>"$E2E_TMP/mapwait.log" &
        waiter=$!
        e2e_wait_for 10 grep -q ready "$E2E_TMP/mapwait.log" || e2e_fail "mapwait did not start"
        start=$(date +%s%N)
        e2e_start_tolvane
        wait "$waiter" || e2e_fail "$(cat "$E2E_TMP/mapwait.log") $(cat "$E2E_TMP/tolvane.log")"
        times+=($((($(cat "$E2E_TMP/mapped") - start) / 1000000)))
        if [ "$run" = 0 ]; then
            sleep 2
            import -window root "$shot"
        fi
        kill -TERM "$E2E_TOLVANE"
        e2e_wait_exit 0
    done
    printf 'start-up run %s ms\n' "${times[@]}"
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "start-up median ${sorted[$((startup_runs / 2))]} ms over $startup_runs runs (screenshot: $shot)"
)
rm -f "$mapwait"

# 2. Idle cost against conky.
app=$(mktemp -d /tmp/tolvane-all.XXXXXX)
trap 'rm -rf "$app"' EXIT
rmdir "$app"
make_folder "$app"
"$idle" -r "$rounds" tolvane_all 10 "$window" "exec '$app/tolvane'" \
    conky 'exec conky -c "$IDLE_HERE/conky_small.conf"'
