#!/usr/bin/env bash
# Skins made to hurt: a checkerboard picture whose outline has millions of rectangles gives a
# window with that outline (no request over the X server's limit, no lost connection); a picture
# wider than 4096 pixels and a FIFO named like a skin give the skin error box, and the program
# goes on to its tray icon.
source "$(dirname "$0")/lib.sh"
e2e_setup

skins="$E2E_APP/皮肤"

# A copy of the shipped clock skin whose background is a 1-bit BMP of that size: a checkerboard,
# or plain when "plain" follows.
clock_skin_with_picture() {
    python3 - "$skins/红蓝绿.qsclock" "$1" "$2" "$3" "${4:-}" <<'EOF'
import struct, sys
source, target, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
plain = sys.argv[5] == "plain"
stride = (width + 31) // 32 * 4
rows = b"".join((b"\x00" if plain else (b"\x55" if y % 2 else b"\xAA")) * stride for y in range(height))
palette = struct.pack("<II", 0x00FF00FF, 0x00000000)
header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(rows), 2835, 2835, 2, 0)
offset = 14 + len(header) + len(palette)
bmp = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + header + palette + rows
data = open(source, "rb").read()
at = data.index(b"TBitmap")
# The picture property: binary size, class name, picture size, picture.
outer = at - 1 - 4
old_bmp = struct.unpack_from("<I", data, at + 7)[0]
old_outer = struct.unpack_from("<I", data, outer)[0]
new_outer = old_outer - old_bmp + len(bmp)
patched = (data[:outer] + struct.pack("<I", new_outer) + data[outer + 4:at + 7] + struct.pack("<I", len(bmp))
           + bmp + data[at + 11 + old_bmp:])
open(target, "wb").write(patched)
EOF
}

clock_skin_with_picture "$skins/checker.qsclock" 2560 1800
clock_skin_with_picture "$skins/too wide.qsclock" 5000 8 plain
mkfifo "$skins/fifo.qsclock"
[ -n "${E2E_KEEP_SKINS:-}" ] && cp "$skins/checker.qsclock" "$skins/too wide.qsclock" "$E2E_KEEP_SKINS/"

# The checkerboard: the window comes with an outline of its own, the program lives on.
e2e_add_user ann "isfuclockshow = 1, qsfuclock = 'checker.qsclock'"
e2e_start_tolvane
clock=$(e2e_wait_window "时钟" 30)
e2e_wait_tray_icon 20 >/dev/null
xwininfo -shape -id "$clock" | grep -q "Window shape extents" || e2e_fail "the checkerboard window has no outline"
xwininfo -id "$clock" | grep -q "Width: 2560" || e2e_fail "the checkerboard window is not 2560 wide"
sleep 1
kill -0 "$E2E_TOLVANE" || e2e_fail "the program died: $(cat "$E2E_TMP/tolvane.log")"
e2e_shot checkerboard
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
echo "checkerboard outline: passed"

# Too wide, then a FIFO: each refused with the skin error box, then the tray icon.
for skin in "too wide.qsclock" "fifo.qsclock"; do
    e2e_sql "update tableuser set qsfuclock = '$skin'"
    e2e_start_tolvane
    e2e_wait_window "Tolvane" 20 >/dev/null
    e2e_shot "refused-$skin"
    e2e_answer_box
    e2e_wait_tray_icon 20 >/dev/null
    [ -z "$(e2e_window "时钟")" ] || e2e_fail "a window was shown with $skin"
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
    echo "$skin refused: passed"
done
