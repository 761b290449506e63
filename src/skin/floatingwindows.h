#pragma once
// The floating windows of the run, one per key at most, created and destroyed on the tray menu's
// behalf. Each window kind joins by registering a factory for its key; the manager reads the
// kind's flags from the tray menu, runs the frame's creation steps and keeps places in curuser.
#include "core/windowhost.h"
#include "core/windowkeys.h"
#include "skin/frame.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace tlv {

class TFormpop;

class FloatingWindows : public QObject, public WindowHost {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<TFloatingWindow>(FloatingWindows&, TFloatingWindow::Flags)>;

    explicit FloatingWindows(TFormpop& menu, QObject* parent = nullptr);
    ~FloatingWindows() override;

    void registerKind(WindowKey key, Factory factory);
    // The usual factory: Window(FloatingWindows&, TFloatingWindow::Flags).
    template <class Window> void registerKind(WindowKey key) {
        registerKind(key, [](FloatingWindows& host, TFloatingWindow::Flags flags) {
            return std::make_unique<Window>(host, flags);
        });
    }
    bool isRegistered(WindowKey key) const;

    // The existing window of a key, or nullptr.
    TFloatingWindow* window(WindowKey key) const;
    TFormpop& menu() const { return menu_; }

    void createWindow(WindowKey key) override;
    void destroyWindow(WindowKey key) override;
    bool windowExists(WindowKey key) const override;
    void setWindowOpacity(WindowKey key, int opacity) override;
    void storePlaces() override;
    void applyTimerIntervals() override;

    // Destroys the window and creates it anew with the tray menu's current flags.
    void recreateWindow(WindowKey key);

    // The box shown when a window's skin cannot be read.
    void reportSkinError(const SkinLoadError& error);

private:
    struct LaterDeleter {
        void operator()(TFloatingWindow* window) const;
    };
    using WindowPtr = std::unique_ptr<TFloatingWindow, LaterDeleter>;

    static std::size_t slot(WindowKey key) { return static_cast<std::size_t>(windowIndex(key)); }

    TFormpop& menu_;
    std::array<Factory, kWindowCount> factories_;
    std::array<WindowPtr, kWindowCount> windows_;
};

} // namespace tlv
