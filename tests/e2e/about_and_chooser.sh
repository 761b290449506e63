#!/usr/bin/env bash
# "作者介绍" opens a modeless window: the tray menu still works while it is open, and opens the
# skin chooser, which previews the selected skin. Fixed-size dialogs and the message boxes offer a
# close box only: nothing to minimise, maximise or resize, whatever the window manager would add.
source "$(dirname "$0")/lib.sh"
e2e_setup

# What the window manager offers (_NET_WM_ALLOWED_ACTIONS), what Qt asks of it (a minimum size
# equal to the maximum) and what the Motif hints allow (functions without resize, minimise and
# maximise: bits 0x2, 0x8, 0x10; close 0x20).
close_box_only() {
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

e2e_add_user ann
e2e_start_tolvane
e2e_wait_tray_icon 20 >/dev/null

# "帮助" is the third item, "作者介绍" the first of its submenu.
e2e_open_tray_menu
e2e_keys Down Down Down Right Return
about=$(e2e_wait_window "作者介绍")
e2e_shot about
close_box_only "$about" "the about window"

# With the about window still open: "皮肤" (seventh item) > "更换皮肤".
e2e_open_tray_menu
e2e_keys Down Down Down Down Down Down Down Right Return
chooser=$(e2e_wait_window "Tolvane-更换皮肤")
[ -n "$(e2e_window "作者介绍")" ] || e2e_fail "the about window went away"
close_box_only "$chooser" "the skin chooser"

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
close_box_only "$box" "the exit question"
e2e_shot exit-question
e2e_answer_box
e2e_wait_exit 0
echo "modeless about window, chooser with preview, close box only: passed"
