#!/usr/bin/env bash
# Where the memory of the whole program goes, with all eleven windows shown (the folder of
# all_windows.sh) on a private Xvfb + openbox + trayer: for each run, SETTLE_S seconds after the
# eleventh window is mapped, RSS and PSS of tolvane from smaps_rollup and the resident kB of its
# mappings by kind (heap, other anonymous, fonts, Qt, other libraries, the rest).
#   bench/program/memory.sh [RUNS] [SETTLE_S]      (defaults 3, 5)
# SHOT=FILE also leaves a screenshot of the first run's desktop there; SMAPS=FILE a copy of its
# whole smaps.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
runs=${1:-3}
settle=${2:-5}
source "$here/bench/program/folder.sh"

(
    all_windows_session
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    for ((run = 0; run < runs; run++)); do
        start_all_windows
        sleep "$settle"
        pid=$E2E_TOLVANE
        rollup=$(cat "/proc/$pid/smaps_rollup")
        if [ "$run" = 0 ]; then
            [ -z "${SHOT:-}" ] || import -window root "$SHOT"
            [ -z "${SMAPS:-}" ] || cp "/proc/$pid/smaps" "$SMAPS"
        fi
        # Resident kB per kind of mapping.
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
            END { for (k in sum) printf "%s=%.1f ", k, sum[k] / 1024 }' "/proc/$pid/smaps")
        printf 'run %d: rss=%.1f pss=%.1f anon=%.1f MB; by kind (MB): %s\n' "$run" \
            "$(awk '/^Rss:/ { print $2 / 1024 }' <<<"$rollup")" \
            "$(awk '/^Pss:/ { print $2 / 1024 }' <<<"$rollup")" \
            "$(awk '/^Anonymous:/ { print $2 / 1024 }' <<<"$rollup")" "$kinds"
        kill -TERM "$pid"
        e2e_wait_exit 0
    done
)
