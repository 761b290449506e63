#!/usr/bin/env bash
# Tolvane in a sway session (headless, XWayland on), run as a person of the machine would run it:
# the desktop windows float borderless at their own places instead of being tiled, move when
# dragged and keep their places across a restart; the wallpaper goes out over sway's IPC; the
# icon goes to a StatusNotifierItem tray (waybar's).
# grim takes the shots.
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" = 0 ] || { echo "sway session: skipped (needs root to run sway as another user)"; exit 0; }
E2E_TMP=$(mktemp -d /tmp/tolvane-sway.XXXXXX)
trap e2e_cleanup EXIT
chmod 755 "$E2E_TMP"
person=nobody
uid=$(id -u "$person")
gid=$(id -g "$person")
run="$E2E_TMP/run"
mkdir -p "$run" "$E2E_TMP/home"
chmod 700 "$run"
E2E_APP="$E2E_TMP/app"
cp -a "$TOLVANE_DIST" "$E2E_APP"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_CURRENT_DESKTOP

# The person's own session: sway refuses root. XWayland's display is what sway hands its children.
cat >"$E2E_TMP/sway.config" <<CONFIG
xwayland enable
output HEADLESS-1 resolution 1280x800 bg #102030 solid_color
exec sh -c 'echo "\$DISPLAY" > $run/display'
CONFIG
# Runs a command as the person. Programs left running are started with exec in their own
# subshell, so the PID kept is the program's and the signal at the end reaches it.
as_person() {
    setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i PATH=/usr/bin:/bin HOME="$E2E_TMP/home" \
        XDG_RUNTIME_DIR="$run" LANG=C.UTF-8 "$@"
}
chown -R "$uid:$gid" "$run" "$E2E_TMP/home" "$E2E_APP"
(exec setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i PATH=/usr/bin:/bin HOME="$E2E_TMP/home" \
    XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$E2E_TMP/sway.config" >"$E2E_TMP/sway.log" 2>&1) &
E2E_PIDS+=($!)
e2e_wait_for 15 sh -c "ls $run/sway-ipc.*.sock && test -s $run/display" || e2e_fail "sway did not start: $(tail -5 "$E2E_TMP/sway.log")"
SWAYSOCK=$(ls "$run"/sway-ipc.*.sock)
DISPLAY=$(cat "$run/display")
export SWAYSOCK
session=(SWAYSOCK="$SWAYSOCK" DISPLAY="$DISPLAY" WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM=xcb
    ALSA_CONFIG_PATH=/dev/null)
x() { as_person "${session[@]}" "$@"; }

shot() {
    [ -n "$E2E_SHOTS" ] || return 0
    mkdir -p "$E2E_SHOTS"
    as_person WAYLAND_DISPLAY=wayland-1 grim "$run/shot.png" && cp "$run/shot.png" "$E2E_SHOTS/$1.png"
}
e2e_fail() {
    echo "FAIL: $*" >&2
    shot failure || true
    [ -z "$E2E_SHOTS" ] || cp "$E2E_TMP/tolvane.log" "$E2E_SHOTS/tolvane.log" 2>/dev/null || true
    exit 1
}

# Leaves a program of the person's running in the session, its output appended to a log.
keep_running() {
    local log=$1
    shift
    (exec setpriv --reuid="$uid" --regid="$gid" --clear-groups env -i PATH=/usr/bin:/bin HOME="$E2E_TMP/home" \
        XDG_RUNTIME_DIR="$run" LANG=C.UTF-8 "${session[@]}" "$@" >>"$log" 2>&1) &
    E2E_PIDS+=($!)
}
start() {
    keep_running "$E2E_TMP/tolvane.log" "$E2E_APP/tolvane"
    E2E_TOLVANE=${E2E_PIDS[-1]}
}
stop() {
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
}

# One line per window: floating|tiled x y width height border class title.
windows() { swaymsg -t get_tree | e2e_tree_windows; }
window() { windows | awk -v t="$1" '$8 == t'; }
at() { [ "$(window "$1" | awk '{ print $2, $3 }')" = "$2" ]; }

# A person with the clock at (200, 150), the calendar click-through at (700, 300), the CPU gauge
# at (500, 500), and the wallpaper rotation on over one picture.
convert -size 64x48 xc:'#E07020' "$E2E_TMP/壁纸.jpg"
chown "$uid:$gid" "$E2E_TMP/壁纸.jpg"
printf '%s\r\n' "$E2E_TMP/壁纸.jpg" | iconv -f UTF-8 -t GBK >"$E2E_APP/data/swaypaper.dat"
e2e_add_user sway "isfuclockshow = 1, fuclockleft = 200, fuclocktop = 150,
    isfumonshow = 1, isfumonmouse = 1, fumonleft = 700, fumontop = 300, fumontou = 10, qsfumon = '水墨.qsmon',
    isfucpushow = 1, fucpuleft = 500, fucputop = 500, fucputou = 10, qsfucpu = '电池.qscpu',
    ispapershowing = 1, papermin = 0, papersec = 0"
chown -R "$uid:$gid" "$E2E_APP"
start

# Floating, borderless, each at its own place; nothing of ours is tiled.
e2e_wait_for 20 at "时钟" "200 150" || e2e_fail "the clock is not at (200, 150): $(windows)"
e2e_wait_for 10 at "日历" "700 300" || e2e_fail "the calendar is not at (700, 300): $(windows)"
e2e_wait_for 10 at "CPU使用率" "500 500" || e2e_fail "the CPU gauge is not at (500, 500): $(windows)"
windows | awk '$1 == "tiled" && $7 == "Tolvane"' | grep -q . && e2e_fail "windows were tiled: $(windows)"
# The notice of the missing tray (title "Tolvane") is an ordinary box with a title bar.
windows | awk '$7 == "Tolvane" && $8 != "Tolvane" && $6 != "none" && $6 != "csd"' | grep -q . &&
    e2e_fail "windows have borders: $(windows)"

# The wallpaper reached sway: its background helper shows the converted picture.
e2e_wait_for 10 sh -c "ps -eo args | grep '^swaybg' | grep -q '$E2E_APP/paper-'" ||
    e2e_fail "sway did not get the wallpaper: $(ps -eo args | grep '^swaybg')"
sleep 1
shot floating-windows
grep -q "壁纸没有能设置到桌面" "$E2E_TMP/tolvane.log" && e2e_fail "a setter failed: $(cat "$E2E_TMP/tolvane.log")"

# No tray and no notification server here: the program says once, in a box, how to reach its
# menu. The person closes it before dragging (a box that opens mid-drag takes the pointer).
notice() { window "Tolvane" | grep -q .; }
no_notice() { ! notice; }
e2e_wait_for 15 notice || e2e_fail "no word about the missing tray: $(windows)"
swaymsg '[title="^Tolvane$"] kill' >/dev/null
e2e_wait_for 5 no_notice || e2e_fail "the notice did not close: $(windows)"

# The shapes show: sway draws no X shape, so outside it the windows are transparent. The clock's
# corner shows the wallpaper as it is just beside the clock, its middle the clock.
as_person WAYLAND_DISPLAY=wayland-1 grim "$run/pixels.png" || e2e_fail "grim took no picture"
pixel() { convert "$run/pixels.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
paper=$(pixel 195 152)
[ "$(pixel 202 152)" = "$paper" ] || e2e_fail "the clock's corner is $(pixel 202 152), not the wallpaper ($paper)"
[ "$(pixel 285 235)" != "$paper" ] || e2e_fail "the clock's middle shows the wallpaper"

# A pointer of the person's own (the headless session has none).
pointer() { as_person WAYLAND_DISPLAY=wayland-1 /usr/bin/python3 "$(dirname "$0")/wayland_pointer.py" 1280 800 "$@"; }

# The pointer drags the clock 200 right and 100 down; the place is kept when the program ends.
read -r cw ch < <(window "时钟" | awk '{ print $4, $5 }')
gx=$((200 + cw / 2)) gy=$((150 + ch / 2))
steps=()
for i in 1 2 3 4 5; do steps+=("move:$((gx + 40 * i)),$((gy + 20 * i))" wait:50); done
pointer "move:$gx,$gy" wait:100 press:left "${steps[@]}" release:left ||
    e2e_fail "no virtual pointer in the session"
e2e_wait_for 5 at "时钟" "400 250" || e2e_fail "the dragged clock is not at (400, 250): $(windows)"
stop
[ "$(e2e_sql "select fuclockleft || ',' || fuclocktop from tableuser")" = "400,250" ] ||
    e2e_fail "the dragged place was not stored: $(e2e_sql "select fuclockleft, fuclocktop from tableuser")"

start
e2e_wait_for 20 at "时钟" "400 250" || e2e_fail "after a restart the clock is not at (400, 250): $(windows)"
e2e_wait_for 10 at "日历" "700 300" || e2e_fail "after a restart the calendar is not at (700, 300): $(windows)"
sleep 1
shot restarted
stop

# A tray host of the StatusNotifierItem kind and no XEmbed tray: waybar's tray (its own watcher)
# on the person's session bus, which programs find at $XDG_RUNTIME_DIR/bus. The icon registers
# with the watcher and shows in the bar; no notice of a missing tray comes.
keep_running "$E2E_TMP/dbus.log" dbus-daemon --session --nofork --address="unix:path=$run/bus"
cat >"$E2E_TMP/waybar.json" <<'BAR'
{ "layer": "top", "position": "top", "height": 26, "modules-right": ["tray"], "tray": { "icon-size": 20 } }
BAR
e2e_wait_for 10 test -S "$run/bus" || e2e_fail "no session bus: $(cat "$E2E_TMP/dbus.log")"
keep_running "$E2E_TMP/waybar.log" waybar -c "$E2E_TMP/waybar.json"
watcher() {
    as_person dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1"
}
host_registered() { watcher IsStatusNotifierHostRegistered | grep -q "boolean true"; }
items() { watcher RegisteredStatusNotifierItems | grep -c 'string "'; }
e2e_wait_for 15 host_registered || e2e_fail "waybar's tray did not come: $(tail -5 "$E2E_TMP/waybar.log")"
[ "$(items)" = 0 ] || e2e_fail "items before the program: $(watcher RegisteredStatusNotifierItems)"
start
e2e_wait_for 20 at "时钟" "400 250" || e2e_fail "with waybar the clock is not at (400, 250): $(windows)"
registered() { [ "$(items)" = 1 ]; }
e2e_wait_for 10 registered || e2e_fail "the icon did not register: $(watcher RegisteredStatusNotifierItems)"
# Past the moment the notice would come.
sleep 7
notice && e2e_fail "a notice of a missing tray came beside the StatusNotifierItem host"
shot tray-item
stop
echo "sway session: passed"
