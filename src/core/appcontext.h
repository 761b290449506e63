#pragma once
// What a subsystem's registration function is handed at start: the data module (timers, start-up
// and tray icon signals), the tray menu (to bind the items the subsystem owns) and the floating
// windows (to register its window kinds). Each subsystem folder exports one
// `void register<Subsystem>(AppContext&)`; the program calls them in turn before the start-up.
namespace tlv {

class Tdm;
class TFormpop;
class FloatingWindows;

struct AppContext {
    Tdm& dm;
    TFormpop& menu;
    FloatingWindows& windows;
};

} // namespace tlv
