#!/usr/bin/env bash
# Idle cost of Tolvane showing only the clock window (default skin, automatic login), alternated
# with `xclock -update 1` by the shared idle-cost bench on a private Xvfb + openbox.
#   bench/frame/idle_clock.sh [ROUNDS] [WINDOW_S]      (defaults 3 and 60)
# TOLVANE_ENV adds environment settings to Tolvane's command (e.g. TOLVANE_ENV=QT_XCB_NO_MITSHM=1).
# Needs the shared bench (IDLE_COST, default ../shared/bench/idle_cost.sh beside the repo) and xclock.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
dist=${TOLVANE_DIST:-$here/build/dist}
idle=${IDLE_COST:-$here/../shared/bench/idle_cost.sh}
rounds=${1:-3}
window=${2:-60}

app=$(mktemp -d /tmp/tolvane-idle.XXXXXX)
trap 'rm -rf "$app"' EXIT
cp -a "$dist/." "$app"
# One user marked for automatic login with the clock shown and every other window hidden; the
# timers keep their defaults.
sqlite3 "$app/data/table.db" "insert into tableuser (ID, name, isnopassword, isautologin, bao, iseye,
    papermin, papersec, ispapershowing, isfuclockshow, fuclockleft, fuclocktop, fuclocktou, qsfuclock)
    values (1, 'idle', 1, 1, 'one', 1, 5, 0, 0, 1, 200, 150, 10, '红蓝绿.qsclock')"
printf '' >"$app/data/idlenote.dat"

"$idle" -r "$rounds" tolvane_clock 10 "$window" "${TOLVANE_ENV:-} exec '$app/tolvane'" xclock 'exec xclock -update 1'
