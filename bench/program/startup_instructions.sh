#!/usr/bin/env bash
# Instructions from starting tolvane to the last of the eleven windows mapped (the user of
# folder.sh), under callgrind on a private Xvfb + openbox + trayer: the start-up's work as a count
# that does not move with the machine's load.
#   bench/program/startup_instructions.sh [RUNS] [OUT]    (defaults 1, /tmp/tolvane-start-instr)
# Prints each run's count for the main thread (the start-up's own path: what other threads do
# beside it does not hold it up unless it waits for them) and for all threads; OUT/runN keeps the
# callgrind files and OUT/runN.top the main thread's functions by inclusive and self count.
# Needs valgrind.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
runs=${1:-1}
out=${2:-/tmp/tolvane-start-instr}

source "$here/bench/program/folder.sh"
bench_display_and_folder "$here" "$out"
build_mapwait

for ((run = 0; run < runs; run++)); do
    dir=$out/run$run
    rm -rf "$dir" && mkdir -p "$dir"
    "$mapwait" "${#keys[@]}" "$titles" 300 >"$E2E_TMP/mapped" 2>"$E2E_TMP/mapwait.log" &
    waiter=$!
    e2e_wait_for 10 grep -q ready "$E2E_TMP/mapwait.log" || e2e_fail "mapwait did not start"
    (cd / && exec valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$dir/cg.out" "$E2E_APP/tolvane" \
        >"$dir/log" 2>&1) &
    pid=$!
    E2E_PIDS+=("$pid")
    wait "$waiter" || e2e_fail "$(cat "$E2E_TMP/mapwait.log")"
    # Dumped at the last map: the count is the start-up's, the first paints left out.
    callgrind_control -d "$pid" >/dev/null 2>&1
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    # cg.out.1-NN are the threads' dumps at the last map (01 the main thread); the files written at
    # the exit are left out.
    first=$dir/cg.out.1-01
    main=$(grep -h '^totals' "$first" | awk '{s = $2} END {print s + 0}')
    all=$(cat "$dir"/cg.out.1-* | grep '^totals' | awk '{s += $2} END {print s + 0}')
    {
        callgrind_annotate --inclusive=yes "$first" | head -120 || true
        callgrind_annotate "$first" | head -60 || true
    } >"$dir.top" 2>&1
    echo "run $run main thread instructions=$main all threads=$all"
done
