#!/usr/bin/env bash
# The monitors and the wallpaper on a real desktop: the CPU, memory and disk windows shown at
# login; the weather window filled from a local forecast service, then from a local page mirror
# (its copy kept as weahtml.dat); and the rotation, on at login, making a JPEG of the list the
# root window's background pixmap.
source "$(dirname "$0")/lib.sh"
e2e_setup
unset XDG_CURRENT_DESKTOP

# A local server for both weather sources.
www="$E2E_TMP/www"
mkdir -p "$www/o/city" "$www/v1"
python3 - "$www" <<'PYEOF'
import sys
www = sys.argv[1]
line = ""
for d, (date, week) in enumerate([("12月13日", "日"), ("12月14日", "一"), ("12月15日", "二"),
                                  ("12月16日", "三"), ("12月17日", "四")]):
    line += (f'<td align="center">{date}(星期{week})</td><td><img src=/i/b{d:02d}.gif width=29></td>'
             f'<td class="w">网页天气{d + 1}</td><td class="t">{10 - d}℃～{-d}℃</td><td class="d">北风{d + 1}级</td>')
page = "".join(f"<p>line {i}</p>\r\n" for i in range(73)) + line + "\r\n</html>\r\n"
open(f"{www}/o/city/60247.htm", "wb").write(page.encode("gbk"))
open(f"{www}/v1/forecast", "w").write(
    '{"daily":{"time":["2026-12-13","2026-12-14","2026-12-15","2026-12-16","2026-12-17"],'
    '"weather_code":[0,2,61,71,95],"temperature_2m_max":[3.4,1.2,5.6,-1.5,8],'
    '"temperature_2m_min":[-6.2,-8,0.4,-9.9,2],"wind_speed_10m_max":[8,15,22,30,45],'
    '"wind_direction_10m_dominant":[0,90,180,270,45]}}')
PYEOF
e2e_serve_folder "$www" "v1/forecast"

# A wallpaper picture and the list that names it.
convert -size 320x200 gradient:'#ff6000-#2040c0' "$E2E_TMP/壁纸.jpg"
printf '%s\r\n' "$E2E_TMP/壁纸.jpg" | iconv -f UTF-8 -t GBK >"$E2E_APP/data/wpaperpaper.dat"

sqlite3 "$E2E_APP/data/table.db" "insert into tableuser (ID, name, isnopassword, isautologin, festipday,
    birthtipday, papermin, papersec, ispapershowing, bao, weahour, cpumsec, ramsec, dirsec, dir1, dir2,
    weaprovince, weacity, weacitynum, qsicon,
    isfuweashow, fuwealeft, fuweatop, fuweatou, qsfuwea,
    isfucpushow, fucpuleft, fucputop, fucputou, qsfucpu,
    isfuramshow, furamleft, furamtop, furamtou, qsfuram,
    isfudirshow, fudirleft, fudirtop, fudirtou, qsfudir,
    isfupapershow, fupaperleft, fupapertop, fupapertou, qsfupaper)
    values (1, 'wpaper', 1, 1, 7, 7, 0, 0, 1, 'wu', 1, 1000, 2, 2, 'C:\\', 'C:\\', '北京', '北京', '60247',
    'Fall in love.qsicon',
    1, 20, 20, 10, '韩国卡通.qswea', 1, 20, 330, 10, '电池.qscpu', 1, 300, 330, 10, '韩国卡通1.qsram',
    1, 620, 330, 10, '韩国卡通1.qsdir', 1, 620, 20, 10, '蜡笔小新.qspaper')"

requested() { grep -q "GET $1" "$E2E_TMP/http.log"; }

# The forecast service (the default source).
TOLVANE_FORECAST_URL="http://127.0.0.1:$port" e2e_start_tolvane
e2e_wait_tray_icon 20 >/dev/null
for title in 天气预报 CPU使用率 内存情况 硬盘空间 壁纸控制; do e2e_wait_window "$title" >/dev/null; done
e2e_wait_for 10 requested "/v1/forecast?latitude=39.9050&longitude=116.4053" ||
    e2e_fail "no forecast request reached the server: $(cat "$E2E_TMP/http.log")"

# The rotation was on at login: the JPEG became a converted paper-*.bmp and the root window's pixmap.
e2e_wait_for 10 sh -c "ls \"$E2E_APP\"/paper-*.bmp" || e2e_fail "no converted paper-*.bmp was written"
e2e_wait_for 10 sh -c 'xprop -root _XROOTPMAP_ID | grep -q "pixmap id"' || e2e_fail "the root window has no pixmap"
sleep 3 # two gauge ticks
e2e_shot forecast
# The top of the screen shows the picture's orange, not the default black.
red=$(import -window root -crop 1x1+2+4 -format '%[fx:int(255*r)]' info:- 2>/dev/null)
[ "${red:-0}" -gt 200 ] || e2e_fail "the root window does not show the wallpaper (red $red)"
kill "$E2E_TOLVANE"
e2e_wait_exit 0

# The page source through a mirror named by TOLVANE_WEATHER_HOST.
TOLVANE_WEATHER_SOURCE=page TOLVANE_WEATHER_HOST="127.0.0.1:$port" e2e_start_tolvane
e2e_wait_window 天气预报 20 >/dev/null
e2e_wait_for 10 requested "/o/city/60247.htm" || e2e_fail "no page request reached the server"
e2e_wait_for 10 cmp -s "$E2E_APP/weahtml.dat" "$www/o/city/60247.htm" || e2e_fail "weahtml.dat is not the page"
sleep 2
e2e_shot page
kill "$E2E_TOLVANE"
e2e_wait_exit 0
