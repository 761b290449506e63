#!/usr/bin/env bash
# The clock window on a real desktop: shown from the tray menu with the default skin's size and
# outline, its hands moving, kept below normal windows and out of the taskbar, made topmost from
# the tray, given opacity 50 from its own menu, dragged, and found at its new place after exit and
# a new start.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Width and height of the skin's background picture (the BMP after "TBitmap" and its byte count).
skin_size() {
    python3 - "$1" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"TBitmap") + len(b"TBitmap") + 4
assert data[at:at + 2] == b"BM"
width = int.from_bytes(data[at + 18:at + 22], "little", signed=True)
height = int.from_bytes(data[at + 22:at + 26], "little", signed=True)
print(f"{width}x{abs(height)}")
EOF
}

window_state() { xprop -id "$1" _NET_WM_STATE; }

# Position of a client window in _NET_CLIENT_LIST_STACKING (bottom first).
stacking_index() {
    local id
    id=$(printf '0x%x' "$1")
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | grep -n -i -x "$id" | cut -d: -f1
}

# True when both windows are in the stacking order and the first lies below the second.
below() {
    local a b
    a=$(stacking_index "$1")
    b=$(stacking_index "$2")
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

# Tray menu: "浮动窗口" is the last item, "时钟" the fourth of its submenu; then the item given by
# the number of Down presses inside the clock's submenu (0 "显示", 2 "始终最前").
clock_item() {
    e2e_open_tray_menu
    e2e_keys Up Right Down Down Down Right
    local i
    for ((i = 0; i < $1; i++)); do e2e_keys Down; done
    e2e_keys Return
    sleep 0.5
}

size=$(skin_size "$E2E_APP/皮肤/红蓝绿.qsclock")
# The middle of the dial: the corners of a round skin are cut away and take no clicks.
mx=$((${size%x*} / 2))
my=$((${size#*x} / 2))

e2e_start_tolvane
login=$(e2e_wait_window "欢迎使用Tolvane" 15)
e2e_new_user_in_login "$login" clock
e2e_click_in "$login" 100 175
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null

# "显示": the window has the skin's size, an outline of its own and lies at desktop level.
clock_item 0
clock=$(e2e_wait_window "时钟")
got=$(xwininfo -id "$clock" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }')
[ "$got" = "$size" ] || e2e_fail "clock window is $got, the skin's picture $size"
xwininfo -shape -id "$clock" | grep -q "Window shape extents" || e2e_fail "the clock window has no shape"
state=$(window_state "$clock")
for want in _NET_WM_STATE_BELOW _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    grep -q "$want" <<<"$state" || e2e_fail "clock window state lacks $want: $state"
done

# The hands move every second with the clock the only window of the program: the moved hands'
# pixels reach the screen in the tick that moved them.
hands_moved() {
    import -window "$clock" "$E2E_TMP/hands-before.png" && sleep 1.2 &&
        import -window "$clock" "$E2E_TMP/hands-after.png" &&
        [ "$(compare -metric AE "$E2E_TMP/hands-before.png" "$E2E_TMP/hands-after.png" null: 2>&1)" != 0 ]
}
e2e_wait_for 5 hands_moved || e2e_fail "the clock's hands did not move in a second"

# A normal window opened later over it stays above it, even after the clock is clicked.
read -r cx cy < <(e2e_corner "$clock" | tr , ' ')
xmessage -geometry "+$cx+$cy" "a normal window over the clock" &
E2E_PIDS+=($!)
other=$(e2e_wait_window "xmessage")
e2e_click_in "$clock" "$mx" "$my"
# The window manager lists a new window in its stacking order a moment after mapping it.
e2e_wait_for 5 below "$clock" "$other" || e2e_fail "the clock rose above a normal window"
e2e_shot clock-below-a-normal-window
kill "${E2E_PIDS[-1]}"

# "始终最前" from the tray re-creates it topmost at the same place.
place=$(e2e_corner "$clock")
clock_item 2
e2e_wait_for 5 sh -c "xdotool search --onlyvisible --name '^时钟\$' | grep -vqx $clock" ||
    e2e_fail "the clock was not re-created"
clock=$(e2e_window "时钟")
window_state "$clock" | grep -q _NET_WM_STATE_ABOVE || e2e_fail "the clock is not topmost: $(window_state "$clock")"
[ "$(e2e_corner "$clock")" = "$place" ] || e2e_fail "re-created at $(e2e_corner "$clock"), was at $place"

# Its own menu, "透明度(%)" > "50": opacity 127 of 255.
e2e_click_in "$clock" "$mx" "$my" 3
e2e_wait_menu
e2e_keys Up Right Down Down Down Down Down Return
opacity() { xprop -id "$clock" _NET_WM_WINDOW_OPACITY | awk '{ print $NF }'; }
half_opaque() { [ "$(opacity)" = "$((127 * 0xFFFFFFFF / 255))" ] || [ "$(opacity)" = "2139062143" ]; }
e2e_wait_for 5 half_opaque || e2e_fail "opacity after \"50\": $(opacity)"

# Drag it with the left button; exit stores the new place.
read -r x y < <(e2e_corner "$clock" | tr , ' ')
xdotool mousemove $((x + mx)) $((y + my)) mousedown 1 sleep 0.2 mousemove $((x + mx + 50)) $((y + my + 30)) \
    sleep 0.2 mousemove $((x + mx + 120)) $((y + my + 80)) sleep 0.2 mouseup 1
moved_to() { [ "$(e2e_corner "$clock")" = "$1" ]; }
e2e_wait_for 5 moved_to "$((x + 120)),$((y + 80))" ||
    e2e_fail "dragged to $(e2e_corner "$clock"), expected $((x + 120)),$((y + 80))"
moved=$(e2e_corner "$clock")
e2e_shot clock-topmost
e2e_open_tray_menu
e2e_keys Down Return
e2e_answer_box
e2e_wait_exit 0
stored=$(e2e_sql "select fuclockleft || ',' || fuclocktop || ' ' || isfuclockshow || isfuclocktop || ' ' || fuclocktou from tableuser")
[ "$stored" = "$moved 11 5" ] || e2e_fail "stored at exit: $stored, expected $moved 11 5"

# The next start shows it there again, topmost.
e2e_start_tolvane
clock=$(e2e_wait_window "时钟" 15)
[ "$(e2e_corner "$clock")" = "$moved" ] || e2e_fail "shown at $(e2e_corner "$clock") after a new start, expected $moved"
window_state "$clock" | grep -q _NET_WM_STATE_ABOVE || e2e_fail "not topmost after a new start"
e2e_shot clock-next-start
echo "clock window: size, outline, stacking, opacity, drag and place: passed"
