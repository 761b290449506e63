# Shared helpers of the end-to-end tests: a private X server with a window manager and a tray host,
# a temporary copy of the program folder, and ways to drive Tolvane as a person would.
# Source it, call e2e_setup, and everything started is ended by PID when the script exits.
set -euo pipefail

E2E_PIDS=()
E2E_TMP=""
E2E_SHOTS="${E2E_SHOTS:-}"
E2E_IMMUTABLE=()

e2e_cleanup() {
    local pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    local file
    for file in "${E2E_IMMUTABLE[@]}"; do chattr -i "$file" 2>/dev/null || true; done
    [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
}

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_shot "failure" || true
    e2e_describe_windows >&2 || true
    # A window manager that went away makes every later check fail: say so, with its last words.
    if [ -n "${E2E_OPENBOX:-}" ] && ! kill -0 "$E2E_OPENBOX" 2>/dev/null; then
        local status=0
        wait "$E2E_OPENBOX" 2>/dev/null || status=$?
        echo "openbox is gone (exit status $status): $(tail -5 "$E2E_TMP/openbox.log" 2>/dev/null)" >&2
    fi
    exit 1
}

# What was on the screen when a check failed: the program's visible windows and what it wrote.
e2e_describe_windows() {
    [ -n "${DISPLAY:-}" ] || return 0
    local w
    echo "visible windows of tolvane:"
    for w in $(xdotool search --onlyvisible --classname '^tolvane$' 2>/dev/null); do
        echo "  $w $(xwininfo -id "$w" 2>/dev/null | awk '/Override Redirect/ { o = $NF }
            /geometry/ { g = $NF } END { printf "override-redirect %s %s", o, g }') $(xprop -id "$w" WM_NAME 2>/dev/null)"
    done
    echo "pointer: $(xdotool getmouselocation 2>/dev/null)"
    [ -n "$E2E_TMP" ] && [ -s "$E2E_TMP/tolvane.log" ] && echo "tolvane wrote:" && tail -20 "$E2E_TMP/tolvane.log"
    return 0
}

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
e2e_wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

e2e_free_display() {
    local n
    for n in $(seq 140 199); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            echo ":$n"
            return
        fi
    done
    return 1
}

# Xvfb + openbox + trayer, a temporary HOME and a copy of the program folder in $E2E_APP.
# E2E_TRAY=0 leaves the tray host out (start it later with e2e_start_tray).
e2e_setup() {
    : "${TOLVANE_DIST:?TOLVANE_DIST must name the built program folder}"
    trap e2e_cleanup EXIT
    E2E_TMP=$(mktemp -d /tmp/tolvane-e2e.XXXXXX)
    export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
    export XDG_RUNTIME_DIR="$E2E_TMP/run"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$E2E_TMP/asound.conf"
    export ALSA_CONFIG_PATH="$E2E_TMP/asound.conf"
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb

    E2E_APP="$E2E_TMP/app"
    cp -a "$TOLVANE_DIST" "$E2E_APP"

    local try xvfb
    for try in 1 2 3 4 5; do
        DISPLAY=$(e2e_free_display) || e2e_fail "no free X display"
        export DISPLAY
        # -noreset: without it the server starts afresh whenever its last client leaves (the check
        # below), and a client connecting in that moment is refused.
        Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp -s 0 -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
        xvfb=$!
        E2E_PIDS+=("$xvfb")
        e2e_wait_for 10 xdpyinfo || e2e_fail "Xvfb did not start"
        # A test starting at the same moment may have taken the same free display: then the server
        # answering is the other's, and its lock file names it.
        [ "$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null)" != "$xvfb" ] || break
        [ "$try" -lt 5 ] || e2e_fail "no X display of our own"
    done
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_OPENBOX=$!
    E2E_PIDS+=($!)
    e2e_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || e2e_fail "openbox did not start"
    # openbox names itself on the root window a moment before it takes windows in, and a window
    # mapped in between is never shown: wait until it manages a throwaway window.
    local tries=0
    until e2e_wm_manages_windows; do
        tries=$((tries + 1))
        [ "$tries" -lt 10 ] || e2e_fail "openbox shows no window"
    done
    kill -0 "$E2E_OPENBOX" 2>/dev/null || e2e_fail "openbox ended at its start"
    [ "${E2E_TRAY:-1}" = 0 ] || e2e_start_tray
}

# Maps a throwaway window and gives it a second to be managed by the window manager (WM_STATE).
e2e_probe_managed() { xprop -id "$(xdotool search --name '^e2e-wm-probe$' | head -n 1)" WM_STATE | grep -q Normal; }
e2e_wm_manages_windows() {
    local probe managed=0
    xmessage -title e2e-wm-probe -geometry +0+0 probe >/dev/null 2>&1 &
    probe=$!
    e2e_wait_for 1 e2e_probe_managed && managed=1
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ "$managed" = 1 ]
}

# trayer, the XEmbed tray host.
e2e_start_tray() {
    trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
        --transparent false >"$E2E_TMP/trayer.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 sh -c 'xwininfo -root -tree | grep -q "\"panel\""' || e2e_fail "trayer did not start"
}

# A private session bus with the dunst notification server on it. Every notification dunst shows
# is appended to $E2E_NOTES as "APP|SUMMARY|BODY". Call before starting the program.
e2e_start_notifications() {
    local conf="$E2E_TMP/bus.conf" address="$E2E_TMP/bus.address"
    # No service activation: only the servers the test starts answer.
    cat >"$conf" <<EOF
<busconfig><type>session</type><listen>unix:dir=$E2E_TMP</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
EOF
    dbus-daemon --config-file="$conf" --nofork --print-address=3 3>"$address" 2>"$E2E_TMP/dbus.log" &
    E2E_PIDS+=($!)
    e2e_wait_for 10 test -s "$address" || e2e_fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
    E2E_NOTES="$E2E_TMP/notifications.log"
    : >"$E2E_NOTES"
    cat >"$E2E_TMP/note.sh" <<EOF
#!/bin/sh
printf '%s|%s|%s\n' "\$1" "\$2" "\$3" >>"$E2E_NOTES"
EOF
    chmod +x "$E2E_TMP/note.sh"
    cat >"$E2E_TMP/dunstrc" <<EOF
[global]
    font = Noto Sans CJK SC 10
    width = 420
    origin = top-right
    offset = 10x10
[log]
    appname = "*"
    script = $E2E_TMP/note.sh
EOF
    dunst -config "$E2E_TMP/dunstrc" >"$E2E_TMP/dunst.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 dunstctl is-paused || e2e_fail "dunst did not start: $(cat "$E2E_TMP/dunst.log")"
}

# Starts the program of the temporary folder; its PID is in $E2E_TOLVANE.
e2e_start_tolvane() {
    (cd / && exec "$E2E_APP/tolvane" >"$E2E_TMP/tolvane.log" 2>&1) &
    E2E_TOLVANE=$!
    E2E_PIDS+=("$E2E_TOLVANE")
}

# Waits for the program to end by itself and checks its exit code.
e2e_wait_exit() {
    local want=${1:-0} code=0
    local end=$((SECONDS + 15))
    while kill -0 "$E2E_TOLVANE" 2>/dev/null; do
        [ $SECONDS -ge $end ] && e2e_fail "tolvane did not end"
        sleep 0.2
    done
    wait "$E2E_TOLVANE" || code=$?
    [ "$code" -eq "$want" ] || e2e_fail "tolvane ended with $code, expected $want: $(cat "$E2E_TMP/tolvane.log")"
}

# The X id of the visible window with this exact title.
e2e_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

e2e_wait_window() {
    e2e_wait_for "${2:-10}" sh -c "xdotool search --onlyvisible --name '^$1\$' | grep -q ." ||
        e2e_fail "window \"$1\" did not appear"
    e2e_window "$1"
}

# Waits for another window than the one given to take the keyboard (a dialog it opened, whatever
# its title) and prints its X id.
e2e_wait_dialog_over() {
    e2e_wait_for "${2:-10}" sh -c "w=\$(xdotool getactivewindow) && [ \"\$w\" != $1 ]" ||
        e2e_fail "no dialog opened over window $1"
    xdotool getactivewindow
}

# Answers a file dialog opened over window $1 with the name $2 (ASCII: xdotool types no more) and
# waits for the file to be written.
e2e_answer_file_dialog() {
    e2e_wait_dialog_over "$1" >/dev/null
    xdotool type --delay 20 "$2"
    e2e_keys Return
    e2e_wait_for 10 test -s "$2" || e2e_fail "nothing was saved as $2"
}

# The window's upper-left corner on the screen, "X,Y".
e2e_corner() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info"),$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")"
}

# Clicks at a point given in the window's own coordinates.
e2e_click_in() {
    local win=$1 x=$2 y=$3 button=${4:-1}
    local info ax ay
    # xwininfo's absolute corner is right under reparenting window managers.
    info=$(xwininfo -id "$win")
    ax=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    xdotool mousemove $((ax + x)) $((ay + y)) click "$button"
    sleep 0.3
}

# The tray icon: a docked child of trayer's panel at least 16 pixels square (trayer keeps a 1 x 1
# window of its own there).
e2e_tray_icon() {
    xwininfo -root -tree | awk '
        done { next }
        /"panel"/ { depth = match($0, /[^ ]/); inpanel = 1; next }
        inpanel {
            if (match($0, /[^ ]/) <= depth) { done = 1; next }
            if (match($0, /[0-9]+x[0-9]+[+-]/)) {
                split(substr($0, RSTART, RLENGTH - 1), size, "x")
                if (size[1] >= 16 && size[2] >= 16) { print $1; done = 1 }
            }
        }'
}

e2e_has_tray_icon() { [ -n "$(e2e_tray_icon)" ]; }

e2e_wait_tray_icon() {
    e2e_wait_for "${1:-10}" e2e_has_tray_icon ||
        e2e_fail "the tray icon did not appear"
    e2e_tray_icon
}

# The X ids of the program's open menus (a submenu is one more): untitled override-redirect
# windows of its own right on the root (the tray icon is one too, but inside the tray's panel; tips
# have titles).
e2e_menus() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^tolvane$' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: yes" || continue
        xwininfo -children -id "$w" 2>/dev/null | grep -q "Parent window id: .*(the root window)" || continue
        xprop -id "$w" WM_NAME 2>/dev/null | grep -Eq '^WM_NAME\([A-Z_]+\) = (""|) *$' || continue
        echo "$w"
    done
}

# True while a menu of the program is open.
e2e_menu_shown() { [ -n "$(e2e_menus)" ]; }

# Waits for a menu to open (keys pressed before it holds the keyboard would go elsewhere).
e2e_wait_menu() {
    e2e_wait_for 10 e2e_menu_shown || e2e_fail "the menu did not open"
    sleep 0.1
}

# Opens the tray menu with a right click on the icon.
e2e_open_tray_menu() {
    local icon
    icon=$(e2e_tray_icon)
    [ -n "$icon" ] || e2e_fail "no tray icon"
    e2e_click_in "$icon" 10 10 3
    e2e_wait_menu
}

# Closes a window as its close box does: the window manager asks the program (WM_DELETE_WINDOW).
# (xdotool's windowclose destroys the X window behind the program's back instead.)
e2e_close_window() {
    wmctrl -i -c "$1" || e2e_fail "the window manager could not be asked to close $1"
}

# Presses keys in order, a little apart so menus can follow.
e2e_keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}

e2e_shot() {
    [ -n "$E2E_SHOTS" ] || return 0
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true
}

# What the window manager offers (_NET_WM_ALLOWED_ACTIONS), what Qt asks of it (a minimum size
# equal to the maximum) and what the Motif hints allow (functions without resize, minimise and
# maximise: bits 0x2, 0x8, 0x10; close 0x20).
e2e_close_box_only() {
    local win=$1 what=$2 actions hints motif
    actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || e2e_fail "$what cannot be closed: $actions"
    for unwanted in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE FULLSCREEN; do
        grep -q "_NET_WM_ACTION_$unwanted" <<<"$actions" && e2e_fail "$what offers $unwanted: $actions"
    done
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ] &&
        grep -q "minimum size" <<<"$hints" || e2e_fail "$what can change its size: $hints"
    motif=$(xprop -id "$win" _MOTIF_WM_HINTS | sed 's/.* = //; s/,//g')
    read -r flags functions _ <<<"$motif"
    (((flags & 1) && (functions & 0x20) && !(functions & 0x1a))) ||
        e2e_fail "$what asks the Motif functions $functions (flags $flags)"
    return 0
}

# Serves FOLDER over HTTP on a free port of 127.0.0.1 (in $port, requests logged in
# $E2E_TMP/http.log) until the session ends; returns once PROBE (a path under it) answers.
#   e2e_serve_folder FOLDER PROBE
e2e_serve_folder() {
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    python3 -m http.server "$port" --bind 127.0.0.1 --directory "$1" >"$E2E_TMP/http.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/$2')" ||
        e2e_fail "the local HTTP server for $1 did not start"
}

e2e_sql() {
    sqlite3 "$E2E_APP/data/table.db" "$1"
}

# A user row with the defaults the windows need, logged in automatically at the next start. More
# columns may follow as SQL assignments: e2e_add_user bob "isfuclockshow = 1". The window columns
# keep the store's defaults: every window hidden, opacity 10, its kind's default skin.
e2e_add_user() {
    local id
    id=$(e2e_sql "select coalesce(max(ID), 0) + 1 from tableuser")
    e2e_sql "insert into tableuser (ID, name, isnopassword, isautologin, festipday, birthtipday,
        isfestip, isbirthtip, papermin, bao, iseye, weahour, lifesec, notesec, infosec, cpumsec,
        ramsec, dirsec, qsicon)
        values ($id, '$1', 1, 1, 7, 7, 1, 1, 5, 'one', 1, 1, 20, 10, 10, 1000, 2, 2,
        'Fall in love.qsicon')"
    [ -z "${2:-}" ] || e2e_sql "update tableuser set $2 where ID = $id"
}

# Makes a file unwritable even for root (immutable while the test runs).
e2e_make_readonly() {
    chmod a-w "$1"
    if [ "$(id -u)" = 0 ]; then
        chattr +i "$1" || e2e_fail "cannot make $1 read-only"
        E2E_IMMUTABLE+=("$1")
    fi
}

# Another process holds the database's write lock until the script ends (readers still read).
e2e_hold_write_lock() {
    local ready="$E2E_TMP/lock-ready"
    rm -f "$ready"
    python3 - "$E2E_APP/data/table.db" "$ready" <<'EOF' &
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("begin immediate")
db.execute("update tableinfo set isrun = isrun")
open(sys.argv[2], "w").close()
time.sleep(600)
EOF
    E2E_PIDS+=($!)
    e2e_wait_for 10 test -e "$ready" || e2e_fail "the lock holder did not start"
}

# True while a message box of the program is shown.
e2e_box_shown() { [ -n "$(e2e_window "Tolvane")" ]; }

# Answers the message box that comes up with Return.
e2e_answer_box() {
    local box
    box=$(e2e_wait_window "Tolvane" "${1:-10}")
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
}

# Makes a user without a password in the login dialog LOGIN: "新建用户", the name, "确定"; returns
# when the new-user dialog has closed, back at the login dialog.
e2e_new_user_in_login() {
    local login=$1 name=$2 newuser
    e2e_click_in "$login" 220 206
    newuser=$(e2e_wait_window "新建用户")
    e2e_click_in "$newuser" 200 32
    xdotool type --delay 40 "$name"
    e2e_click_in "$newuser" 100 180
    e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --name "^新建用户$"' || e2e_fail "the new-user dialog stayed open"
}

# The windows of a tiling manager's tree (`i3-msg -t get_tree` or `swaymsg -t get_tree` on standard
# input), one line each: floating|tiled x y width height border class title.
e2e_tree_windows() {
    python3 -c '
import json, sys
def walk(node, floating):
    if node.get("window") or node.get("app_id"):
        r = node["rect"]
        cls = (node.get("window_properties") or {}).get("class", "-")
        print("floating" if floating else "tiled", r["x"], r["y"], r["width"], r["height"], node["border"], cls, node["name"])
    for child in node.get("nodes", []): walk(child, floating)
    for child in node.get("floating_nodes", []): walk(child, True)
walk(json.load(sys.stdin), False)'
}
