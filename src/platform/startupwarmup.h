#pragma once
// Work that Qt does on first use, on the main thread, while the first windows are being made:
// reading the font configuration and the list of installed fonts (the first window with a label
// waits for it), and connecting to the session bus (the first window shown asks for the
// accessibility bus there). Both are done here on threads of their own, started as soon as the
// application object exists, so that they run beside the program's own start-up instead of in
// the middle of it. Qt guards both with its own locks: the main thread, when it gets there first
// or while they run, waits for the same result instead of doing the work a second time.
#include <thread>

namespace tlv {

class StartupWarmUp {
public:
    // Needs the QGuiApplication; declare it after the application object so that it ends first.
    StartupWarmUp();
    ~StartupWarmUp(); // waits for both threads
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread fonts_;
    std::thread bus_;
};

} // namespace tlv
