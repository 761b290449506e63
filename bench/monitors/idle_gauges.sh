#!/usr/bin/env bash
# Wake-ups the three gauges add to the idle program: Tolvane showing the CPU, memory and disk
# windows at their default intervals (1 s, 2 s, 2 s), alternated with the same user showing no
# window, by the shared idle-cost bench on a private Xvfb + openbox.
#   bench/monitors/idle_gauges.sh [ROUNDS] [WINDOW_S]      (defaults 3 and 60)
# Needs the shared bench (IDLE_COST, default ../shared/bench/idle_cost.sh beside the repo).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
dist=${TOLVANE_DIST:-$here/build/dist}
idle=${IDLE_COST:-$here/../shared/bench/idle_cost.sh}
rounds=${1:-3}
window=${2:-60}

work=$(mktemp -d /tmp/tolvane-idle-gauges.XXXXXX)
trap 'rm -rf "$work"' EXIT
# One program folder per run, each with a user who logs in automatically, chime and eye care off,
# the refresh intervals at their defaults.
for run in none gauges; do
    cp -a "$dist/." "$work/$run"
    shown=$([ "$run" = gauges ] && echo 1 || echo 0)
    sqlite3 "$work/$run/data/table.db" "insert into tableuser (ID, name, isnopassword, isautologin,
        bao, iseye, papermin, papersec, ispapershowing, cpumsec, ramsec, dirsec, dir1, dir2, qsicon,
        isfucpushow, fucpuleft, fucputop, fucputou, qsfucpu,
        isfuramshow, furamleft, furamtop, furamtou, qsfuram,
        isfudirshow, fudirleft, fudirtop, fudirtou, qsfudir)
        values (1, 'idle', 1, 1, 'wu', 0, 5, 0, 0, 1000, 2, 2, 'C:\\', 'C:\\', 'Fall in love.qsicon',
        $shown, 20, 20, 10, '电池.qscpu', $shown, 300, 20, 10, '韩国卡通1.qsram',
        $shown, 620, 20, 10, '韩国卡通1.qsdir')"
done

"$idle" -r "$rounds" tolvane_none 10 "$window" "exec '$work/none/tolvane'" \
    tolvane_gauges "exec '$work/gauges/tolvane'"
