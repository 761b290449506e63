#!/usr/bin/env bash
# Where the memory of the whole program goes, with all eleven windows shown (the folder of
# all_windows.sh) on a private Xvfb + openbox + trayer: for each run, SETTLE_S seconds after the
# eleventh window is mapped, RSS and PSS of tolvane from smaps_rollup and the resident kB of its
# mappings by kind (heap, other anonymous, fonts, Qt, other libraries, the rest).
#   bench/program/memory.sh [RUNS] [SETTLE_S]      (defaults 3, 5)
# SHOT=FILE also leaves a screenshot of the first run's desktop there; SMAPS=FILE a copy of its
# whole smaps. FOLLOW=SECONDS keeps each run going that long after the first figures and prints
# them again every EVERY seconds (default 20), to see whether the memory stays flat at idle.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
runs=${1:-3}
settle=${2:-5}
source "$here/bench/program/folder.sh"

# Prints LABEL: RSS, PSS and anonymous MB of PID from smaps_rollup, and resident MB by kind of
# mapping.
report() {
    local rollup kinds
    rollup=$(cat "/proc/$2/smaps_rollup")
    kinds=$(awk '
            /^[0-9a-f]+-[0-9a-f]+ / { name = $6; next }
            /^Rss:/ {
                if (name == "[heap]") k = "heap"
                else if (name == "") k = "anon"
                else if (name ~ /\/fonts\//) k = "fonts"
                else if (name ~ /libQt6/) k = "qt"
                else if (name ~ /\.so/) k = "libs"
                else k = "other"
                sum[k] += $2
            }
            END { for (k in sum) printf "%s=%.1f ", k, sum[k] / 1024 }' "/proc/$2/smaps")
    printf '%s: rss=%.1f pss=%.1f anon=%.1f MB; by kind (MB): %s\n' "$1" \
        "$(awk '/^Rss:/ { print $2 / 1024 }' <<<"$rollup")" \
        "$(awk '/^Pss:/ { print $2 / 1024 }' <<<"$rollup")" \
        "$(awk '/^Anonymous:/ { print $2 / 1024 }' <<<"$rollup")" "$kinds"
}

(
    all_windows_session
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    for ((run = 0; run < runs; run++)); do
        start_all_windows
        sleep "$settle"
        pid=$E2E_TOLVANE
        if [ "$run" = 0 ]; then
            [ -z "${SHOT:-}" ] || import -window root "$SHOT"
            [ -z "${SMAPS:-}" ] || cp "/proc/$pid/smaps" "$SMAPS"
        fi
        report "run $run" "$pid"
        for ((waited = 0; waited < ${FOLLOW:-0}; waited += ${EVERY:-20})); do
            sleep "${EVERY:-20}"
            report "  +$((waited + ${EVERY:-20}))s" "$pid"
        done
        kill -TERM "$pid"
        e2e_wait_exit 0
    done
)
