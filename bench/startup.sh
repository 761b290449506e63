#!/usr/bin/env bash
# Start-up time with automatic login: from starting build/dist/tolvane to its tray icon being
# docked, no floating window shown. Runs under a private Xvfb + openbox + trayer.
#   bench/startup.sh [RUNS]        (default 10; prints each run and the median in ms)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
runs=${1:-10}
source "$here/tests/e2e/lib.sh"
e2e_setup

# One user marked for automatic login, created through the program's own tables.
e2e_sql "insert into tableuser (ID, name, isnopassword, isautologin, bao, iseye, papermin, papersec,
    ispapershowing) values (1, 'bench', 1, 1, 'one', 1, 5, 0, 0)"
printf '' >"$E2E_APP/data/benchnote.dat"

times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    e2e_start_tolvane
    until [ -n "$(e2e_tray_icon)" ]; do sleep 0.005; done
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
    while [ -n "$(e2e_tray_icon)" ]; do sleep 0.05; done
done
printf 'run %s ms\n' "${times[@]}"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median ${sorted[$((runs / 2))]} ms over $runs runs"
