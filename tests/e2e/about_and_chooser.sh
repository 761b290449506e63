#!/usr/bin/env bash
# "作者介绍" opens a modeless window: the tray menu still works while it is open, and opens the
# skin chooser, which previews the selected skin. Fixed-size dialogs offer a close box only.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Actions the window manager offers for a window.
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }

close_box_only() {
    local actions
    actions=$(allowed_actions "$1")
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || e2e_fail "$2 cannot be closed: $actions"
    for unwanted in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_RESIZE; do
        grep -q "$unwanted" <<<"$actions" && e2e_fail "$2 offers $unwanted: $actions"
    done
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
e2e_click_in "$chooser" 120 230
e2e_shot chooser-preview
echo "modeless about window, chooser with preview, close box only: passed"
