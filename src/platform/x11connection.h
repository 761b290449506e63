#pragma once
// Qt's connection to the X server, for the window operations Qt has no call for.
struct xcb_connection_t;

namespace tlv {

// Null on any other Qt platform (Wayland, the offscreen tests) and before the application exists.
xcb_connection_t* x11Connection();

} // namespace tlv
