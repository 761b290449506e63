/*
 * Makes a picture the X root window's background without a desktop's help. The installed reader
 * decodes the file, and the screen's root depth must store 32 bits per pixel. The picture is
 * stretched to the screen and uploaded into a new server pixmap in strips no larger than one
 * request. The pixmap then becomes the root background and is published in the _XROOTPMAP_ID and
 * ESETROOT_PMAP_ID properties. Its client's resources are kept permanently, so the pixmap survives
 * this connection, and the pixmap the previous setter retained is freed.
 */
#include "platform/rootwallpaper.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tlv {
namespace {

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // only_if_exists is 0, so a missing atom is created; a failed reply gives XCB_ATOM_NONE.
    auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The pixmap another program left retained on the root window, or XCB_NONE.
xcb_pixmap_t retainedPixmap(xcb_connection_t* c, xcb_window_t root, xcb_atom_t property) {
    // One 32-bit item is asked for; shorter or mistyped values count as no pixmap.
    auto cookie = xcb_get_property(c, 0, root, property, XCB_ATOM_PIXMAP, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->type != XCB_ATOM_PIXMAP || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

bool has32BitPixels(const xcb_setup_t* setup, std::uint8_t depth) {
    // The first pixmap format of the root depth decides; the upload below writes four bytes per
    // pixel.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth) return it.data->bits_per_pixel == 32;
    return false;
}

WallpaperPictureReader& pictureReader() {
    // Empty until setWallpaperPictureReader installs one; without a reader every picture stays
    // null and the call gives false.
    static WallpaperPictureReader reader;
    return reader;
}

} // namespace

void setWallpaperPictureReader(WallpaperPictureReader reader) {
    pictureReader() = std::move(reader);
}

bool setRootWindowWallpaper(const std::filesystem::path& file) {
    QImage picture;
    try {
        // A reader that throws is treated like a picture that cannot be read.
        if (pictureReader()) picture = pictureReader()(file);
    } catch (const std::exception&) {
        return false;
    }
    if (picture.isNull()) return false;

    int screenNumber = 0;
    Connection conn(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* c = conn.get();
    if (xcb_connection_has_error(c)) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    auto screens = xcb_setup_roots_iterator(setup);
    // Steps to the screen named by the display string; a number past the last screen gives false.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return false;
    const xcb_screen_t* screen = screens.data;
    if (!has32BitPixels(setup, screen->root_depth)) return false;
    const int width = screen->width_in_pixels, height = screen->height_in_pixels;

    // Stretched over the screen, nearest pixel; rows of 32-bit pixels as the server takes them.
    const QImage pixels = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Strips that fit the largest request the server takes.
    const std::size_t maxBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
    const int rowsPerStrip = std::max(1, static_cast<int>(maxBytes / (static_cast<std::size_t>(width) * 4)));
    for (int y = 0; y < height; y += rowsPerStrip) {
        // The last strip holds only the rows left over.
        const int rows = std::min(rowsPerStrip, height - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0,
                      screen->root_depth, static_cast<std::uint32_t>(rows) * width * 4,
                      pixels.constScanLine(y));
    }
    xcb_free_gc(c, gc);

    const xcb_atom_t rootId = atom(c, "_XROOTPMAP_ID"), esetroot = atom(c, "ESETROOT_PMAP_ID");
    // The pixmap retained by the last setter (ourselves or another tool) is freed with its client.
    if (const xcb_pixmap_t old = retainedPixmap(c, screen->root, esetroot); old != XCB_NONE && old != pixmap)
        xcb_kill_client(c, old);
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    // A width and height of 0 clear the whole root window, so it repaints with the new background.
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    for (xcb_atom_t property : {rootId, esetroot})
        if (property != XCB_ATOM_NONE)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, property, XCB_ATOM_PIXMAP, 32, 1,
                                &pixmap);
    // The pixmap must outlive this connection.
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A round trip, so every request has reached the server before the connection closes.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Errors from the earlier requests show up only here, after the round trip.
    return !xcb_connection_has_error(c);
}

} // namespace tlv
