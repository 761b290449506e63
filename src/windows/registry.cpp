#include "windows/registry.h"

#include "skin/floatingwindows.h"
#include "windows/clockwindow.h"

namespace tlv {

namespace {

template <class Window> void registerWindow(FloatingWindows& windows, WindowKey key) {
    windows.registerKind(key, [](FloatingWindows& host, TFloatingWindow::Flags flags) {
        return std::make_unique<Window>(host, flags);
    });
}

} // namespace

void registerFloatingWindows(FloatingWindows& windows) {
    registerWindow<TFormfuclock>(windows, WindowKey::clock);
}

} // namespace tlv
