#!/usr/bin/env bash
# Ostrel's start to its home page: from starting dist/ostrel to its window being visible, under a
# private Xvfb + openbox + trayer.   bench/skineditor/ostrel_startup.sh [RUNS]   (default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
runs=${1:-10}
source "$here/tests/e2e/lib.sh"
e2e_setup

times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$E2E_APP/ostrel" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Tolvane-皮肤制作器$' >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
printf 'run %s ms\n' "${times[@]}"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median ${sorted[$((runs / 2))]} ms over $runs runs"
