#include "core/errorbox.h"

#include "core/dialogs.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tlv {

void showErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tolvane"), text, QMessageBox::Ok);
    execMessageBox(box);
}

void reportError(const QString& text) {
    std::fprintf(stderr, "tolvane: %s\n", text.toLocal8Bit().constData());
    openErrorMessage(text);
}

TolvaneApplication::TolvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TolvaneApplication::notify(QObject* receiver, QEvent* event) {
    // The event may be a timer's: a box that waited here would stop that timer, and with it the
    // scheduler or a window's refresh, for as long as nobody answers.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        openErrorMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        openErrorMessage(QStringLiteral("未知错误"));
    }
    return false;
}

void selectX11Platform() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    bool wayland = (session && std::string_view(session) == "wayland") || std::getenv("WAYLAND_DISPLAY");
    if (wayland && std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace tlv
