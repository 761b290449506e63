#!/usr/bin/env bash
# A day at the desk in minutes: the whole program with all eleven windows, an every-minute memo, a
# task per date and time rule (each opening its own file), the wallpaper changing every minute,
# the weather from a local server every hour and the life tips every 20 s, with the program's
# clock running SCALE times as fast (TOLVANE_TIME_SCALE; 60 makes a day 24 minutes). Every
# simulated hour it writes the memory (RSS and PSS, with the hour's memos stacked and after closing
# them) and the load average, then closes the memos as a person would, newest first. At the end:
# tasks due in the checks that ran (each check writes down its minute) against tasks run (the files
# opened), minutes without a check, memos, wallpaper changes and weather fetches.
#   bench/program/soak_day.sh [HOURS] [SCALE]     (defaults 24, 60)
# It fails unless every check ran exactly the tasks due in its minute and no timer stopped for more
# than five simulated minutes; the test suite runs it for one simulated hour. WRAP runs the program
# under a tool, e.g. WRAP="heaptrack -o /tmp/soak" to find where memory goes.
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
e2e_serve_folder "$E2E_TMP/www" "v1/forecast"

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
# One more task per minute of the hour, opening a file named after its minute: each check so writes
# down the minute it ran in, and the tasks due in it follow from the rules.
for ((m = 0; m < 60; m++)); do
    task "'everyhour', 0, 0, $m, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 0, '', 1, 'minute-$m'"
done
task "'everymin', 0, 0, 0, 'everyday', 0,0,0,0,0,0,0, 0, 0, 0, '', 1, '每分钟', 0, ''"

xprop -spy -root _XROOTPMAP_ID >"$E2E_TMP/root.log" 2>&1 &
E2E_PIDS+=($!)

# The memos on the screen, one line each, "ID +X+Y" (the X id and the window's place): the program's
# windows (class "tolvane") with the memo's title, found in one walk of the window tree.
memo_list() {
    xwininfo -root -tree 2>/dev/null | awk '/"Tolvane提醒您": \("tolvane" "Tolvane"\)/ { print $1, $NF }'
}
memos() { memo_list | grep -c . || true; }

# Closes the memos as a person would: clicks on the button "好,我知道了" of the one on top, as many
# times as there are memos and twice more for the ones coming meanwhile (one a simulated minute),
# then looks again, until every memo open at the start is closed. They lie one over the other at
# the centre of the screen, the newest on top (each is transient for the one before; its window,
# made last, has the highest X id). Counts the memos seen to close.
closed=0
close_memos() {
    local -A seen=()
    local list first top place x y at rounds=0 memo
    list=$(memo_list)
    first=$(cut -d' ' -f1 <<<"$list")
    while [ -n "$list" ] && grep -qxF -f <(cut -d' ' -f1 <<<"$list") <<<"$first"; do
        rounds=$((rounds + 1))
        [ "$rounds" -le 50 ] || e2e_fail "memos would not close: $(wc -l <<<"$list") left"
        top=0
        while read -r memo at; do
            seen[$memo]=1
            ((memo > top)) && top=$memo place=$at
        done <<<"$list"
        IFS=+ read -r _ x y <<<"$place"
        xdotool mousemove $((x + 168)) $((y + 121)) click --repeat $(($(wc -l <<<"$list") + 2)) --delay 100 1
        list=$(memo_list)
    done
    for memo in "${!seen[@]}"; do grep -q "^$memo " <<<"$list" || closed=$((closed + 1)); done
}

started=$(date +%s.%N)
(cd / && TOLVANE_TIME_SCALE=$scale TOLVANE_FORECAST_URL="http://127.0.0.1:$port" \
    exec ${WRAP:-} "$E2E_APP/tolvane" >"$E2E_TMP/tolvane.log" 2>&1) &
E2E_TOLVANE=$!
E2E_PIDS+=("$E2E_TOLVANE")
# A program under a tool (WRAP) on a loaded machine may take a minute to show its windows.
e2e_wait_window "壁纸控制" 120 >/dev/null

# Memory as resident (RSS) and as its share of pages used with others (PSS), in kB.
memory() { awk '/^Rss:|^Pss:/ { printf "%s ", $2 }' "/proc/$E2E_TOLVANE/smaps_rollup"; }
# Where a step in RSS comes from: the heap and the font files' pages, resident kB.
heap_and_fonts() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { what = ($NF == "[heap]") ? "heap" : ($NF ~ /\.(tt[cf]|otf)$/) ? "font" : "" }
        /^Rss:/ && what { kb[what] += $2 } END { printf "%d %d", kb["heap"], kb["font"] }' "/proc/$E2E_TOLVANE/smaps"
}
printf '%-5s %-8s %-8s %-6s %-8s %-8s %-7s %-7s %s\n' hour rss_kB pss_kB memos rss_after pss_after heap font load
for ((h = 1; h <= hours; h++)); do
    sleep "$(python3 -c "print(max(0.0, $started + $h * $hour_s - $(date +%s.%N)))")"
    kill -0 "$E2E_TOLVANE" 2>/dev/null || e2e_fail "tolvane ended: $(tail -5 "$E2E_TMP/tolvane.log")"
    read -r rss pss <<<"$(memory)"
    stacked=$(memos)
    close_memos
    read -r rss_after pss_after <<<"$(memory)"
    read -r heap font <<<"$(heap_and_fonts)"
    printf '%-5s %-8s %-8s %-6s %-8s %-8s %-7s %-7s %s\n' "$h" "$rss" "$pss" "$stacked" "$rss_after" "$pss_after" \
        "$heap" "$font" "$(cut -d' ' -f1-3 /proc/loadavg)"
done
left=$(memos)
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0

python3 - "$E2E_TMP" "$start" "$closed" "$left" <<'PYEOF'
import collections, datetime, sys
tmp, start, closed, left = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
t0 = datetime.datetime.fromtimestamp(start)
opened = [line.strip() for line in open(f"{tmp}/opened.log") if line.strip()]
# The checks, in order, each at the first minute after the one before (or the same) that bears its
# number; the program's clock starts a moment after t0.
checks = []
at = t0.replace(second=0, microsecond=0)
for name in opened:
    if name.startswith("minute-"):
        at += datetime.timedelta(minutes=(int(name[7:]) - at.minute) % 60)
        checks.append(at)
point = t0 + datetime.timedelta(minutes=30)
rules = {
    "start-everyday": lambda t, first: first,
    "everymin-everyday": lambda t, first: True,
    "everymin-everymon": lambda t, first: t.day == t0.day,
    "everyhour7-everyday": lambda t, first: t.minute == 7,
    "point-everyday": lambda t, first: (t.hour, t.minute) == (point.hour, point.minute),
    "everyhour0-week": lambda t, first: t.minute == 0 and t.isoweekday() == t0.isoweekday(),
    "everyhour30-everyyear": lambda t, first: t.minute == 30 and (t.month, t.day) == (t0.month, t0.day),
    "everyhour45-point": lambda t, first: t.minute == 45 and t.date() == t0.date(),
}
due = {name: sum(1 for i, t in enumerate(checks) if rule(t, i == 0)) for name, rule in rules.items()}
ran = collections.Counter(opened)
wrong = 0
print(f"\n{'task':<24} {'due':>5} {'ran':>5}")
for name, n in due.items():
    wrong += ran[name] != n
    print(f"{name:<24} {n:>5} {ran[name]:>5}{'' if ran[name] == n else '   <-- ran ' + ('less' if ran[name] < n else 'more') + ' than due'}")
# A minute with no check is one whose tick came late (its tasks do not run); a long gap is a timer
# that stopped.
gaps = [(b - a) // datetime.timedelta(minutes=1) for a, b in zip(checks, checks[1:])]
skipped = sum(g - 1 for g in gaps if g > 1)
twice = sum(1 for g in gaps if g == 0)
print(f"\nchecks {len(checks)} from {checks[0]:%H:%M} to {checks[-1]:%H:%M} (day {checks[-1].day}), "
      f"minutes without a check {skipped}, minutes checked twice {twice}, longest gap {max(gaps)} min")
changes = sum(1 for line in open(f"{tmp}/root.log") if "_XROOTPMAP_ID" in line) - 1
fetches = sum(1 for line in open(f"{tmp}/http.log") if "GET /v1/forecast" in line)
print(f"memos shown {len(checks)}, closed {closed}, left open {left}, wallpaper changes {changes}, "
      f"weather fetches {fetches}")
sys.exit(1 if wrong or max(gaps) > 5 else 0)
PYEOF
