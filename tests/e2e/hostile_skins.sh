#!/usr/bin/env bash
# Skins made to hurt: a checkerboard picture whose outline has millions of rectangles gives a
# window with that outline (no request over the X server's limit, no lost connection); a picture
# wider than 4096 pixels, an 8192 × 8192 progressive JPEG and a FIFO named like a skin give the
# skin error box, and the program goes on to its tray icon.
source "$(dirname "$0")/lib.sh"
e2e_setup

skins="$E2E_APP/皮肤"

# A 1-bit BMP of that size: a checkerboard, or plain when "plain" follows.
bmp_picture() {
    python3 - "$1" "$2" "$3" "${4:-}" <<'EOF'
import struct, sys
target, width, height, plain = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "plain"
stride = (width + 31) // 32 * 4
rows = b"".join((b"\x00" if plain else (b"\x55" if y % 2 else b"\xAA")) * stride for y in range(height))
palette = struct.pack("<II", 0x00FF00FF, 0x00000000)
header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(rows), 2835, 2835, 2, 0)
offset = 14 + len(header) + len(palette)
open(target, "wb").write(b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + header + palette + rows)
EOF
}

# A progressive JPEG that says it is 8192 × 8192: a small one whose frame header is given that size.
# Decoding it would take 256 MB of pixels; it must be refused on its header alone.
huge_progressive_jpeg() {
    convert -size 16x16 xc:'#336699' -interlace JPEG "$1"
    python3 - "$1" <<'EOF'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.index(b"\xff\xc2")  # a progressive frame: marker, length, precision, height, width
struct.pack_into(">HH", data, at + 5, 8192, 8192)
open(sys.argv[1], "wb").write(data)
EOF
}

# A copy of the shipped clock skin whose background is the picture file, of the picture class
# given (TBitmap, TJPEGImage).
clock_skin_with_picture() {
    python3 - "$skins/红蓝绿.qsclock" "$1" "$2" "$3" <<'EOF'
import struct, sys
source, target, picture_class = sys.argv[1], sys.argv[2], sys.argv[3].encode()
picture = open(sys.argv[4], "rb").read()
data = open(source, "rb").read()
at = data.index(b"TBitmap")
# The picture property: binary size, class name (a length byte first), picture size, picture.
outer = at - 1 - 4
old_picture = struct.unpack_from("<I", data, at + 7)[0]
value = bytes([len(picture_class)]) + picture_class + struct.pack("<I", len(picture)) + picture
open(target, "wb").write(data[:outer] + struct.pack("<I", len(value)) + value + data[at + 11 + old_picture:])
EOF
}

bmp_picture "$E2E_TMP/checker.bmp" 2560 1800
clock_skin_with_picture "$skins/checker.qsclock" TBitmap "$E2E_TMP/checker.bmp"
bmp_picture "$E2E_TMP/wide.bmp" 5000 8 plain
clock_skin_with_picture "$skins/too wide.qsclock" TBitmap "$E2E_TMP/wide.bmp"
huge_progressive_jpeg "$E2E_TMP/huge.jpg"
clock_skin_with_picture "$skins/huge jpeg.qsclock" TJPEGImage "$E2E_TMP/huge.jpg"
mkfifo "$skins/fifo.qsclock"
[ -n "${E2E_KEEP_SKINS:-}" ] &&
    cp "$skins/checker.qsclock" "$skins/too wide.qsclock" "$skins/huge jpeg.qsclock" "$E2E_KEEP_SKINS/"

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

# Too wide, too large a JPEG, then a FIFO: each refused with the skin error box, then the tray
# icon. The program never held the pixels of the large picture (256 MB at four bytes a pixel).
for skin in "too wide.qsclock" "huge jpeg.qsclock" "fifo.qsclock"; do
    e2e_sql "update tableuser set qsfuclock = '$skin'"
    e2e_start_tolvane
    e2e_wait_window "Tolvane" 20 >/dev/null
    e2e_shot "refused-$skin"
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_TOLVANE/status")
    [ "$peak" -lt $((256 * 1024)) ] || e2e_fail "$skin took a peak of $peak kB before it was refused"
    e2e_answer_box
    e2e_wait_tray_icon 20 >/dev/null
    [ -z "$(e2e_window "时钟")" ] || e2e_fail "a window was shown with $skin"
    kill -TERM "$E2E_TOLVANE"
    e2e_wait_exit 0
    echo "$skin refused: passed"
done
