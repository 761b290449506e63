#include "skin/floatingwindows.h"

#include "core/dialogs.h"
#include "core/traymenu.h"

namespace tlv {

void FloatingWindows::LaterDeleter::operator()(TFloatingWindow* window) const {
    // The window may be inside one of its own handlers (its menu hides it): let that return first.
    window->Timer1.stop();
    window->hide();
    window->deleteLater();
}

FloatingWindows::FloatingWindows(TFormpop& menu, QObject* parent) : QObject(parent), menu_(menu) {}

FloatingWindows::~FloatingWindows() {
    // No handler of theirs runs any more: free the windows at once.
    for (WindowPtr& window : windows_) std::unique_ptr<TFloatingWindow>(window.release());
}

void FloatingWindows::registerKind(WindowKey key, Factory factory) {
    factories_[slot(key)] = std::move(factory);
}

bool FloatingWindows::isRegistered(WindowKey key) const {
    return static_cast<bool>(factories_[slot(key)]);
}

TFloatingWindow* FloatingWindows::window(WindowKey key) const {
    return windows_[slot(key)].get();
}

bool FloatingWindows::windowExists(WindowKey key) const {
    return window(key) != nullptr;
}

void FloatingWindows::createWindow(WindowKey key) {
    if (windowExists(key) || !isRegistered(key)) return;
    const TFloatingWindow::Flags flags{menu_.isMouse(key), menu_.isTop(key)};
    windows_[slot(key)] = WindowPtr(factories_[slot(key)](*this, flags).release());
    // A window whose skin fails stays, hidden, until it is hidden from the menu or re-created.
    windows_[slot(key)]->create();
}

void FloatingWindows::destroyWindow(WindowKey key) {
    WindowPtr& window = windows_[slot(key)];
    if (!window) return;
    window->storePlace();
    window.reset();
}

void FloatingWindows::recreateWindow(WindowKey key) {
    destroyWindow(key);
    createWindow(key);
}

void FloatingWindows::setWindowOpacity(WindowKey key, int opacity) {
    if (TFloatingWindow* w = window(key)) w->setOpacity(opacity);
}

void FloatingWindows::storePlaces() {
    for (const WindowPtr& window : windows_)
        if (window) window->storePlace();
}

void FloatingWindows::applyTimerIntervals() {
    for (const WindowInfo& w : kWindows)
        if (TFloatingWindow* window = this->window(w.key)) window->applyTimerInterval();
}

void FloatingWindows::reportSkinError(const SkinLoadError& error) {
    showMessage(
        nullptr,
        QStringLiteral("无法读取皮肤文件：\r%1\r\r原因：%2\r\r窗口不会显示。请用“更换皮肤”另选一个皮肤。")
            .arg(QString::fromStdString(error.file().string()), QString::fromStdString(error.reason())));
}

} // namespace tlv
