/*
 * Moves X windows under sway through its IPC socket, matching each reply to the command that asked
 * for it. instance() makes at most one object per run, decided at the first call and parented to
 * the application, and only when sway's XWayland manages the windows. place() builds a move
 * command and hands it to send(), which frames it, writes all of it and queues the callback.
 * readReplies() drains the socket into buffer_, cuts complete replies off its front and answers
 * the oldest queued callback with each. A failed connect or write leaves socket_ at -1, after
 * which every send fails at once.
 */
#include "platform/swayplacement.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tlv {
namespace {

// Message type 0 of the i3 IPC framing, which runs the payload as a command.
constexpr std::uint32_t kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";
// The header is the six magic bytes followed by the payload length and the message type, each a
// 32-bit word in host byte order.
constexpr int kHeader = 6 + 4 + 4;
// The pause between tries of place() while sway does not know the window yet.
constexpr int kRetryMs = 50;

} // namespace

SwayPlacement* SwayPlacement::instance(const std::string& windowManagerName) {
    // The lambda runs only at the first call, so later calls get the same pointer or nullptr
    // whatever name they pass.
    static SwayPlacement* placement = [&]() -> SwayPlacement* {
        const QString socket = qEnvironmentVariable("SWAYSOCK");
        // wlroots' XWayland window manager names itself so; any other means another X server.
        if (socket.isEmpty() || windowManagerName != "wlroots wm" || !QCoreApplication::instance())
            return nullptr;
        return new SwayPlacement(socket); // lives as long as the application
    }();
    return placement;
}

SwayPlacement::SwayPlacement(const QString& socketPath) : QObject(QCoreApplication::instance()) {
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for the terminating zero that address{} supplies; a longer path
    // leaves socket_ at -1, so every send fails.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A local socket connects at once or not at all.
    if (socket_ < 0 || ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Closes a socket that was made but did not connect, so the object stays unconnected.
        disconnectSocket();
        return;
    }
    // The notifier is a child of this object, and readReplies runs whenever sway has written
    // something.
    readable_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &SwayPlacement::readReplies);
}

SwayPlacement::~SwayPlacement() {
    disconnectSocket();
}

void SwayPlacement::disconnectSocket() {
    // The notifier is disabled before close() so that it stops watching the descriptor being
    // released.
    if (readable_) readable_->setEnabled(false);
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

void SwayPlacement::place(unsigned long xWindow, QPoint at, int retries) {
    // For example, xWindow 12345 at (100, 200) gives "[id=12345] move absolute position 100 200",
    // with the id in decimal.
    const QByteArray command = QByteArrayLiteral("[id=") +
                               QByteArray::number(static_cast<qulonglong>(xWindow)) +
                               QByteArrayLiteral("] move absolute position ") + QByteArray::number(at.x()) +
                               ' ' + QByteArray::number(at.y());
    send(command, [this, xWindow, at, retries](bool ok) {
        // Each failed reply counts down, so retries = 3 sends at most four commands, 50 ms apart;
        // a success or a count of zero ends the chain.
        if (!ok && retries > 0)
            QTimer::singleShot(kRetryMs, this,
                               [this, xWindow, at, retries] { place(xWindow, at, retries - 1); });
    });
}

void SwayPlacement::send(const QByteArray& command, std::function<void(bool ok)> replied) {
    // With no connection, the callback runs at once with false, so a retry scheduled by place()
    // also fails at once.
    if (socket_ < 0) return replied(false);
    QByteArray message(kMagic, 6);
    const auto length = static_cast<std::uint32_t>(command.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&kRunCommand), 4);
    message.append(command);
    // Loops until every byte is written: EINTR tries again, and MSG_NOSIGNAL turns a closed peer
    // into an error rather than SIGPIPE.
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(socket_, message.constData() + sent,
                                 static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            disconnectSocket();
            return replied(false);
        }
        sent += n;
    }
    // The callback is queued only once the whole message has gone out, so waiting_ holds one entry
    // per sent command, oldest first.
    waiting_.push_back(std::move(replied));
}

void SwayPlacement::readReplies() {
    char chunk[4096];
    for (;;) {
        // Non-blocking reads repeat until the socket is empty, so one notifier activation takes in
        // everything sway has sent so far.
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            buffer_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Closed by sway, or broken: nothing more comes.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) disconnectSocket();
        break;
    }
    // Replies come in the order of the commands: each answers the oldest waiting one.
    while (buffer_.size() >= kHeader) {
        std::uint32_t length = 0;
        std::memcpy(&length, buffer_.constData() + 6, 4);
        // The length field follows the magic at offset 6; a reply whose payload is still
        // incomplete stays in buffer_ for the next activation.
        if (buffer_.size() < kHeader + static_cast<qsizetype>(length)) return;
        const QByteArray reply = buffer_.mid(kHeader, length);
        buffer_.remove(0, kHeader + length);
        // A reply with no waiting callback is still removed from the buffer, then dropped.
        if (waiting_.empty()) continue;
        auto replied = std::move(waiting_.front());
        waiting_.pop_front();
        // [{"success": true}] for a command that found its window.
        replied(reply.contains("\"success\": true") || reply.contains("\"success\":true"));
    }
}

} // namespace tlv
