#!/usr/bin/env bash
# Why the program wakes while idle, with all eleven windows shown (the user of folder.sh), on a
# private Xvfb + openbox + trayer: the context switches of each thread over the window, then the
# event loop's sleeps under strace over a second window, split into those a timer ended and those
# a file descriptor ended (another thread's wake-up of the loop, the X socket, others).
#   bench/program/wakeups.sh [WARMUP_S] [WINDOW_S] [OUT]    (defaults 20, 30, /tmp/tolvane-wakeups)
# OUT/strace.log keeps the trace. Counts, not times: they hold on a loaded machine.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
warm=${1:-20}
window=${2:-30}
out=${3:-/tmp/tolvane-wakeups}

source "$here/bench/program/folder.sh"
bench_display_and_folder "$here" "$out"

"$E2E_APP/tolvane" >"$out/tolvane.log" 2>&1 &
pid=$!
E2E_PIDS+=("$pid")
sleep "$warm"
kill -0 "$pid" || e2e_fail "the program ended during the warm-up"

# voluntary and nonvoluntary switches of every thread, "TID NAME VOL NONVOL"
switches() {
    local task
    for task in /proc/"$pid"/task/*; do
        awk -v tid="${task##*/}" -v name="$(tr ' ' '_' <"$task/comm")" \
            '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 }
             END { print tid, name, v, n }' "$task/status"
    done | sort
}

# First the switches alone (a thread that came and went in the window is not counted: see the
# trace), then the same length under strace.
switches >"$out/before"
sleep "$window"
switches >"$out/after"
echo "per thread, over $window s:"
join "$out/before" "$out/after" | awk -v s="$window" \
    '{ v += $6 - $3; n += $7 - $4
       printf "  %-8s %-16s voluntary %6.2f/s  nonvoluntary %6.2f/s\n", $1, $2, ($6 - $3) / s, ($7 - $4) / s }
     END { printf "  all threads: voluntary %.2f/s, nonvoluntary %.2f/s\n", v / s, n / s }'

strace -f -tt -e trace=poll,ppoll,epoll_wait,select,pselect6,futex,read,write,recvmsg,recvfrom,clone,clone3 \
    -o "$out/strace.log" -p "$pid" &
tracer=$!
sleep "$window"
kill "$tracer"
wait "$tracer" 2>/dev/null || true
kill -0 "$pid" || e2e_fail "the program ended during the window"
awk '{ print $1 }' "$out/strace.log" | sort | uniq -c | awk '{ printf "  thread %s: %d calls traced\n", $2, $1 }'

# The event loop's sleeps (the main thread's ppoll): ended by a timer, or by a file descriptor
# (the X reader thread's or another thread's wake-up, the X socket, the mount table). A ppoll
# that returned at once (an event the thread posted itself) slept not at all.
awk -v main="$pid" -v s="$window" '
    $1 == main && $3 ~ /^ppoll\(/ && /\) = [0-9]+/ {
        asked = $0; sub(/.*tv_nsec=/, "", asked); sub(/\}.*/, "", asked)
        if ($0 ~ /= 0 \(Timeout\)/) { timer++; next }
        left = $0; sub(/.*left \{tv_sec=0, tv_nsec=/, "", left); sub(/\}.*/, "", left)
        if (asked - left < 1000000) { atonce++; next }
        fd = $0; sub(/.*\) = [0-9]+ \(\[\{fd=/, "", fd); sub(/,.*/, "", fd)
        woke[fd]++
    }
    END {
        printf "event loop sleeps ended by a timer: %.2f/s; returns at once: %.2f/s\n", timer / s, atonce / s
        for (f in woke) printf "  ended by fd %s: %.2f/s\n", f, woke[f] / s
    }' "$out/strace.log"
ls -l /proc/"$pid"/fd 2>/dev/null | awk '{ print "  fd", $(NF-2), "->", $NF }' >"$out/fds"
echo "file descriptors: $out/fds"
