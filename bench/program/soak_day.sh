#!/usr/bin/env bash
# A day at the desk in minutes: the whole program with all eleven windows, an every-minute memo, a
# task per date and time rule (each opening its own file), the wallpaper changing every minute,
# the weather from a local server every hour and the life tips every 20 s, with the program's
# clock running SCALE times as fast (TOLVANE_TIME_SCALE; 60 makes a day 24 minutes). Every
# simulated hour it writes the resident memory and the memos stacked, then closes them as a person
# would, newest first. At the end: tasks due (from the rules, over the minutes the checks covered)
# against tasks run (the files opened), memos, wallpaper changes and weather fetches.
#   bench/program/soak_day.sh [HOURS] [SCALE]     (defaults 24, 60)
# It fails unless every due task ran; the test suite runs it for one simulated hour. WRAP runs the
# program under a tool, e.g. WRAP="heaptrack -o /tmp/soak" to find where memory goes.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
hours=${1:-24}
scale=${2:-60}
hour_s=$(python3 -c "print(3600 / $scale)")

source "$here/bench/program/folder.sh"
source "$here/tests/e2e/lib.sh"
e2e_setup
unset XDG_CURRENT_DESKTOP
rm -rf "$E2E_APP"
make_folder "$E2E_APP"

# The opener writes down what it was asked to open; nothing else starts.
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.log"\n' "$E2E_TMP" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
touch "$E2E_TMP/opened.log"

# The forecast service on 127.0.0.1.
mkdir -p "$E2E_TMP/www/v1"
printf '%s' '{"daily":{"time":["2026-12-13","2026-12-14","2026-12-15","2026-12-16","2026-12-17"],
"weather_code":[0,2,61,71,95],"temperature_2m_max":[3,1,5,-1,8],"temperature_2m_min":[-6,-8,0,-9,2],
"wind_speed_10m_max":[8,15,22,30,45],"wind_direction_10m_dominant":[0,90,180,270,45]}}' \
    >"$E2E_TMP/www/v1/forecast"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
(cd "$E2E_TMP/www" && exec python3 -m http.server "$port" --bind 127.0.0.1 >"$E2E_TMP/http.log" 2>&1) &
E2E_PIDS+=($!)
e2e_wait_for 10 python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/v1/forecast')" ||
    e2e_fail "the local weather server did not start"

# Three pictures for the rotation, every minute.
for colour in '#c04020' '#2080c0' '#40a040'; do
    convert -size 320x200 "xc:$colour" "$E2E_TMP/paper${colour#\#}.jpg"
    printf '%s\r\n' "$E2E_TMP/paper${colour#\#}.jpg"
done | iconv -f UTF-8 -t GBK >"$E2E_APP/data/benchpaper.dat"
e2e_sql "update tableuser set papermin = 1, papersec = 0, ispapershowing = 1, lifesec = 20, weahour = 1,
    weaprovince = '北京', weacity = '北京', weacitynum = '60247'"

# The tasks: one per rule, each opening a file named after it; the memo last, so that no file
# waits for a memo left open.
start=$(date +%s)
read -r month day weekday < <(date -d @"$start" +'%-m %-d %u')
point=$(date -d @$((start + 30 * 60)) +'%-H %-M')
today=$(date -d @"$start" +'%Y-%-m-%-d')
task() { e2e_sql "insert into tabletip (userid, time, timepointhour, timepointmin, timeeveryhour, date,
    dateweek1, dateweek2, dateweek3, dateweek4, dateweek5, dateweek6, dateweek7, dateeverymon,
    dateeveryyearmon, dateeveryyearday, datepoint, istipmemo, tipmemo, istipopen, tipopen)
    values (1, $1)"; }
weekflags=$(for d in 1 2 3 4 5 6 7; do [ "$d" = "$weekday" ] && printf '1, ' || printf '0, '; done)
task "'start', 0, 0, 0, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 0, '', 1, 'start-everyday'"
task "'everymin', 0, 0, 0, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 0, '', 1, 'everymin-everyday'"
task "'everyhour', 0, 0, 7, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 0, '', 1, 'everyhour7-everyday'"
task "'point', ${point% *}, ${point#* }, 0, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 0, '', 1, 'point-everyday'"
task "'everyhour', 0, 0, 0, 'week', $weekflags 0, 0, 0, '', 0, '', 1, 'everyhour0-week'"
task "'everymin', 0, 0, 0, 'everymon', 0,0,0,0,0,0,0, $day, 0, 0, '', 0, '', 1, 'everymin-everymon'"
task "'everyhour', 0, 0, 30, 'everyyear', 0,0,0,0,0,0,0, 0, $month, $day, '', 0, '', 1, 'everyhour30-everyyear'"
task "'everyhour', 0, 0, 45, 'point', 0,0,0,0,0,0,0, 0, 0, 0, '$today', 0, '', 1, 'everyhour45-point'"
task "'everymin', 0, 0, 0, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 1, '每分钟', 0, ''"

xprop -spy -root _XROOTPMAP_ID >"$E2E_TMP/root.log" 2>&1 &
E2E_PIDS+=($!)
# Windows come and go while xdotool walks the tree (a vanished one ends it with BadWindow): try again.
memo_ids() {
    local try ids
    for try in 1 2 3 4 5 6 7 8 9 10; do
        ids=$(xdotool search --onlyvisible --name '^Tolvane提醒您$' 2>/dev/null) && { printf '%s\n' "$ids"; return; }
        [ -n "$ids" ] && { printf '%s\n' "$ids"; return; }
    done
}
memos() { memo_ids | grep -c . || true; }

started=$(date +%s.%N)
(cd / && TOLVANE_TIME_SCALE=$scale TOLVANE_FORECAST_URL="http://127.0.0.1:$port" \
    exec ${WRAP:-} "$E2E_APP/tolvane" >"$E2E_TMP/tolvane.log" 2>&1) &
E2E_TOLVANE=$!
E2E_PIDS+=("$E2E_TOLVANE")
e2e_wait_window "壁纸控制" 30 >/dev/null

closed=0
printf '%-6s %-8s %-7s\n' hour rss_kB memos
for ((h = 1; h <= hours; h++)); do
    sleep "$(python3 -c "print(max(0.0, $started + $h * $hour_s - $(date +%s.%N)))")"
    kill -0 "$E2E_TOLVANE" 2>/dev/null || e2e_fail "tolvane ended: $(tail -5 "$E2E_TMP/tolvane.log")"
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$E2E_TOLVANE/status")
    stacked=$(memos)
    printf '%-6s %-8s %-7s\n' "$h" "$rss" "$stacked"
    # Close as many as were counted, newest first: they lie one over the other at the centre of
    # the screen, so the button's place is clicked again and again (new ones keep coming).
    for ((i = 0; i < stacked; i++)); do
        xdotool mousemove $((640 - 165 + 168)) $((400 - 72 + 121)) click 1 sleep 0.05
    done
    after=$(memos)
    [ "$after" -lt "$stacked" ] && closed=$((closed + stacked - after))
done
left=$(memos)
ended=$(date +%s.%N)
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0

python3 - "$E2E_TMP" "$started" "$ended" "$scale" "$closed" "$left" <<'PYEOF'
import collections, datetime, sys
tmp, started, ended, scale = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
closed, left = int(sys.argv[5]), int(sys.argv[6])
# Each rule is due in the minutes it names; every whole minute of the run must get a check (a
# minute may get two when a tick comes early: more runs than due are no fault, fewer are).
first = datetime.datetime.fromtimestamp(started).replace(second=0, microsecond=0) + datetime.timedelta(minutes=1)
last = datetime.datetime.fromtimestamp(started + (ended - started) * scale) - datetime.timedelta(minutes=2)
minutes = []
t = first
while t <= last:
    minutes.append(t)
    t += datetime.timedelta(minutes=1)
t0 = datetime.datetime.fromtimestamp(started)
point = t0 + datetime.timedelta(minutes=30)
in_minutes = {
    "everyhour7-everyday": lambda t: t.minute == 7,
    "point-everyday": lambda t: (t.hour, t.minute) == (point.hour, point.minute),
    "everyhour0-week": lambda t: t.minute == 0 and t.isoweekday() == t0.isoweekday(),
    "everyhour30-everyyear": lambda t: t.minute == 30 and (t.month, t.day) == (t0.month, t0.day),
    "everyhour45-point": lambda t: t.minute == 45 and t.date() == t0.date(),
}
due = {"start-everyday": 1, "everymin-everyday": len(minutes),
       "everymin-everymon": sum(1 for t in minutes if t.day == t0.day)}
due.update({name: sum(1 for t in minutes if rule(t)) for name, rule in in_minutes.items()})
ran = collections.Counter(line.strip() for line in open(f"{tmp}/opened.log") if line.strip())
missing = 0
print(f"\n{'task':<24} {'due':>5} {'ran':>5}")
for name, n in due.items():
    ok = ran[name] >= n
    missing += 0 if ok else 1
    print(f"{name:<24} {n:>5} {ran[name]:>5}{'' if ok else '   <-- task lost'}")
changes = sum(1 for line in open(f"{tmp}/root.log") if "_XROOTPMAP_ID" in line) - 1
fetches = sum(1 for line in open(f"{tmp}/http.log") if "GET /v1/forecast" in line)
print(f"\nmemos closed {closed}, left open {left}, wallpaper changes {changes}, weather fetches {fetches}")
sys.exit(1 if missing else 0)
PYEOF
