#!/usr/bin/env bash
# A desktop without a tray host: a few seconds after the start one desktop notification (dunst on
# a private session bus) tells how to reach the menu, and a floating window's own menu ends with
# the tray menu as the submenu "Tolvane". A tray host started later gets the icon docked.
E2E_TRAY=0
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_notifications

e2e_add_user ann "isfuclockshow = 1, fuclockleft = 200, fuclocktop = 150"
e2e_start_tolvane
clock=$(e2e_wait_window "时钟" 20)
e2e_wait_for 20 test -s "$E2E_NOTES" || e2e_fail "no notification came: $(cat "$E2E_TMP/tolvane.log")"
sleep 0.5
e2e_shot notification
IFS='|' read -r app summary body <"$E2E_NOTES"
[ "$app" = Tolvane ] || e2e_fail "the notification came from \"$app\""
[ "$summary" = "Tolvane 的图标无法显示" ] || e2e_fail "the notification says \"$summary\""
grep -q "再次启动 Tolvane" <<<"$body" || e2e_fail "the notification does not tell the way to the menu: $body"
[ -z "$(e2e_window "Tolvane")" ] || e2e_fail "a message box came beside the notification"

# The window's menu: its last item opens the tray menu, whose first item is "退出".
info=$(xwininfo -id "$clock")
w=$(awk '/Width:/ { print $NF }' <<<"$info")
h=$(awk '/Height:/ { print $NF }' <<<"$info")
e2e_click_in "$clock" $((w / 2)) $((h / 2)) 3
e2e_wait_menu
e2e_keys Up Right
two_menus() { [ "$(e2e_menus | wc -l)" = 2 ]; }
# The sizes of the open menus, " WxH WxH ": the tray menu is told by its size.
menu_sizes() {
    local w sizes=" "
    for w in $(e2e_menus); do
        sizes+="$(xwininfo -id "$w" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }') "
    done
    echo "$sizes"
}
e2e_wait_for 5 two_menus || e2e_fail "the window menu's last item opened no submenu"
opened=$(menu_sizes)
e2e_shot window-menu-tolvane
e2e_keys Escape Escape

# Told once only.
sleep 6
[ "$(wc -l <"$E2E_NOTES")" = 1 ] || e2e_fail "told $(wc -l <"$E2E_NOTES") times: $(cat "$E2E_NOTES")"

# A tray host comes: the icon docks and its menu opens.
e2e_start_tray
e2e_wait_tray_icon 15 >/dev/null
e2e_open_tray_menu
tray_menu=$(menu_sizes)
[[ "$opened" == *"$tray_menu"* ]] || e2e_fail "the window menu's submenu ($opened) was not the tray menu ($tray_menu)"
e2e_shot tray-docked
e2e_keys Escape
# The window's menu no longer carries the tray menu: its last item is the opacity submenu.
e2e_click_in "$clock" $((w / 2)) $((h / 2)) 3
e2e_wait_menu
e2e_keys Up Right
e2e_wait_for 5 two_menus || e2e_fail "the last item is no submenu"
opened=$(menu_sizes)
[[ "$opened" != *"$tray_menu"* ]] || e2e_fail "the window menu still carries the tray menu ($opened)"
e2e_shot window-menu-with-tray
e2e_keys Escape Escape
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
echo "no tray host: passed"
