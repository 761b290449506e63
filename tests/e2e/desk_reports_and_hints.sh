#!/usr/bin/env bash
# A day at the desk: a wallpaper list the program cannot read (a folder, a pipe, a device, too
# large) with the rotation on is reported in a box at start-up and the program runs on, the box not
# holding the rotation's timer; and a line of the info bar cut by its box shows its whole text as a
# hint on hovering, although the bar is never the active window.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_add_user 壁纸 "ispapershowing = 1, papermin = 0, papersec = 1"
list="$E2E_APP/data/壁纸paper.dat"
for kind in folder fifo device large; do
    rm -rf "$list"
    case $kind in
    folder) mkdir "$list" ;;
    fifo) mkfifo "$list" ;;
    device) ln -s /dev/zero "$list" ;;
    large) head -c 1100000 /dev/zero | tr '\0' 'x' >"$list" ;;
    esac
    e2e_start_tolvane
    e2e_wait_tray_icon 20 >/dev/null || e2e_fail "$kind: no tray icon: $(cat "$E2E_TMP/tolvane.log")"
    e2e_wait_window Tolvane 10 >/dev/null
    [ "$kind" = folder ] && e2e_shot "list-$kind"
    # The rotation ticks every second meanwhile: the same error is not shown again.
    sleep 3
    kill -0 "$E2E_TOLVANE" 2>/dev/null || e2e_fail "$kind: the program ended"
    boxes=$(xdotool search --onlyvisible --name '^Tolvane$' | wc -l)
    [ "$boxes" -eq 1 ] || e2e_fail "$kind: $boxes error boxes"
    grep -q "paper.dat" "$E2E_TMP/tolvane.log" || e2e_fail "$kind: the error names no file: $(cat "$E2E_TMP/tolvane.log")"
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
    echo "unreadable wallpaper list ($kind): passed"
done

# The banner skin's lines are too short for a coming festival's name.
rm -rf "$list"
e2e_sql "update tableuser set ispapershowing = 0, isautologin = 0"
e2e_add_user 信息 "festipday = 99, isfuinfoshow = 1, fuinfoleft = 100, fuinfotop = 100, fuinfotou = 10,
    qsfuinfo = '横幅.qsinfo'"
# The user's festival files as a new user gets them: every shipped festival switched on.
for suffix in fesday fesmemo fescheck2 paper note; do : >"$E2E_APP/data/信息$suffix.dat"; done
while IFS= read -r _; do printf '1\r\n'; done <"$E2E_APP/data/fesmemo.dat" >"$E2E_APP/data/信息fescheck.dat"
e2e_start_tolvane
e2e_wait_tray_icon 20 >/dev/null
bar=$(e2e_wait_window 信息栏 10)
# The second line's box of the banner skin (160 x 30 at (226, 12)): a coming festival, cut.
firstx=226 firsty=12
before=$(xdotool search --onlyvisible --pid "$E2E_TOLVANE" | wc -l)
info=$(xwininfo -id "$bar")
ax=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
ay=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
xdotool mousemove $((ax + firstx + 40)) $((ay + firsty + 10))
sleep 0.2
xdotool mousemove $((ax + firstx + 44)) $((ay + firsty + 12))
e2e_wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --pid $E2E_TOLVANE | wc -l) -gt $before ]" ||
    e2e_fail "no hint appeared over the info bar's line"
e2e_shot info-hint
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
echo "info bar hint while inactive: passed"
