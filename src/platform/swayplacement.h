#pragma once
// Placing the floating windows under sway. sway floats an XWayland window whose size is fixed, but
// centres it, and centres it again at every move the window asks for: the X protocol's own way of
// placing does not reach it. Its IPC does: "[id=X window] move absolute position X Y", sent over
// the socket named in SWAYSOCK (the i3 IPC framing), with no process started per move.
#include <QByteArray>
#include <QObject>
#include <QPoint>

#include <deque>
#include <functional>

class QSocketNotifier;

namespace tlv {

class SwayPlacement : public QObject {
public:
    // The session's placement, or nullptr when the windows are not managed by sway (no SWAYSOCK,
    // or an X server that is not sway's XWayland).
    static SwayPlacement* instance(const std::string& windowManagerName);

    // Puts the X window at a place of the layout. `retries` tries again a little later while sway
    // does not know the window yet (it maps it a moment after the X server does).
    void place(unsigned long xWindow, QPoint at, int retries = 0);

private:
    explicit SwayPlacement(const QString& socketPath);
    ~SwayPlacement() override;
    void send(const QByteArray& command, std::function<void(bool ok)> replied);
    void readReplies();

    void disconnectSocket();

    // A plain Unix socket: the one connection does not need a network library and the libraries it
    // brings loaded into every run.
    int socket_ = -1;
    QSocketNotifier* readable_ = nullptr;
    QByteArray buffer_;
    std::deque<std::function<void(bool ok)>> waiting_;
};

} // namespace tlv
