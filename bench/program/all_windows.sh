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

# The eleven windows: key, title.
keys=(clock wea mon cpu ram dir call note info life paper)
titles='^(时钟|天气预报|日历|CPU使用率|内存情况|硬盘空间|通讯录速览|便条本|信息栏|生活之友|壁纸控制)$'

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
        "$mapwait" 11 "$titles" 30 >"$E2E_TMP/mapped" 2>"$E2E_TMP/mapwait.log" &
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
