#!/usr/bin/env bash
# "作者介绍" opens a modeless window: the tray menu still works while it is open, and opens the
# skin chooser, which previews the selected skin. Fixed-size dialogs and the message boxes offer a
# close box only: nothing to minimise, maximise or resize, whatever the window manager would add.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_add_user ann
e2e_start_tolvane
e2e_wait_tray_icon 20 >/dev/null

# "帮助" is the third item, "作者介绍" the first of its submenu.
e2e_open_tray_menu
e2e_keys Down Down Down Right Return
about=$(e2e_wait_window "作者介绍")
e2e_shot about
e2e_close_box_only "$about" "the about window"

# With the about window still open: "皮肤" (seventh item) > "更换皮肤".
e2e_open_tray_menu
e2e_keys Down Down Down Down Down Down Down Right Return
chooser=$(e2e_wait_window "Tolvane-更换皮肤")
[ -n "$(e2e_window "作者介绍")" ] || e2e_fail "the about window went away"
e2e_close_box_only "$chooser" "the skin chooser"

# The first skin of the list: its face shows in the preview on the right.
preview_area() { import -window "$chooser" -crop 192x309+440+48 +repage "$E2E_TMP/$1.png"; }
preview_area empty
e2e_click_in "$chooser" 120 230
previewed() {
    preview_area selected
    ! compare -metric AE "$E2E_TMP/empty.png" "$E2E_TMP/selected.png" null: 2>/dev/null
}
e2e_wait_for 5 previewed || e2e_fail "the preview stayed empty"
e2e_shot chooser-preview

# The message boxes: "退出" asks first.
e2e_open_tray_menu
e2e_keys Down Return
box=$(e2e_wait_window "Tolvane")
e2e_close_box_only "$box" "the exit question"
# Whole on the screen, its title bar included.
read -r fx fy fw fh < <(xwininfo -id "$box" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
read -r el er et eb < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.* = //; s/,//g')
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
((fx - el >= 0 && fy - et >= 0 && fx + fw + er <= sw && fy + fh + eb <= sh)) || e2e_fail "the box is not whole on the screen: $fx,$fy ${fw}x$fh"
e2e_shot exit-question
e2e_answer_box
e2e_wait_exit 0
echo "modeless about window, chooser with preview, close box only: passed"
