#pragma once
// The one place where errors no feature handles end up: the general error box shows the error's
// own text, the action in progress is abandoned and the program goes on.
#include <QApplication>

namespace tlv {

// Waits for the person: only where nothing else may run meanwhile (the start-up before the event
// loop, the exit). Everywhere else, and always in timed work, the box is openErrorMessage's
// (core/dialogs.h), which returns at once.
void showErrorBox(const QString& text);
// An error met by a timer, a signal handler or the start-up: on standard error (a start from the
// session's autostart leaves it in the session log) and in a box that does not wait for its OK, so
// the other timers go on. The program goes on too.
void reportError(const QString& text);

class TolvaneApplication : public QApplication {
public:
    TolvaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// On a Wayland session the program runs through XWayland: Wayland clients may not place, stack
// or click-through their own windows. Call before the application object exists.
void selectX11Platform();

} // namespace tlv
