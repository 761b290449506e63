#!/usr/bin/env bash
# Tolvane under an X11 tiling window manager (i3): the desktop windows float borderless at their
# own places instead of being tiled beside each other, and keep them across a restart.
source "$(dirname "$0")/lib.sh"
E2E_TMP=$(mktemp -d /tmp/tolvane-i3.XXXXXX)
trap e2e_cleanup EXIT
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_CURRENT_DESKTOP
export QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH=/dev/null
E2E_APP="$E2E_TMP/app"
cp -a "$TOLVANE_DIST" "$E2E_APP"
DISPLAY=$(e2e_free_display) || e2e_fail "no free X display"
export DISPLAY
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp -s 0 -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 10 xdpyinfo || e2e_fail "Xvfb did not start"
printf 'font pango:DejaVu Sans 8\nfocus_follows_mouse no\n' >"$E2E_TMP/i3.config"
i3 -c "$E2E_TMP/i3.config" >"$E2E_TMP/i3.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 10 i3-msg -t get_version || e2e_fail "i3 did not start: $(tail -5 "$E2E_TMP/i3.log")"

# One line per window: floating|tiled x y width height border class title.
windows() { i3-msg -t get_tree | e2e_tree_windows; }
at() { windows | awk -v t="$1" '$8 == t { print $2, $3 }' | grep -qx "$2"; }

e2e_add_user tiler "isfuclockshow = 1, fuclockleft = 200, fuclocktop = 150,
    isfumonshow = 1, fumonleft = 700, fumontop = 300, fumontou = 10, qsfumon = '水墨.qsmon'"
for run in first restarted; do
    e2e_start_tolvane
    e2e_wait_for 20 at "时钟" "200 150" || e2e_fail "$run: the clock is not at (200, 150): $(windows)"
    e2e_wait_for 10 at "日历" "700 300" || e2e_fail "$run: the calendar is not at (700, 300): $(windows)"
    windows | awk '$1 == "tiled" && $7 == "Tolvane"' | grep -q . && e2e_fail "$run: windows were tiled: $(windows)"
    windows | awk '$7 == "Tolvane" && $6 != "none"' | grep -q . && e2e_fail "$run: windows have borders: $(windows)"
    sleep 0.5
    e2e_shot "i3-$run"
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
done
echo "i3 session: passed"
