#include "platform/swayplacement.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <cstring>

namespace tlv {
namespace {

constexpr std::uint32_t kRunCommand = 0;
constexpr char kMagic[] = "i3-ipc";
constexpr int kHeader = 6 + 4 + 4;
constexpr int kRetryMs = 50;

} // namespace

SwayPlacement* SwayPlacement::instance(const std::string& windowManagerName) {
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
    connect(&socket_, &QLocalSocket::readyRead, this, &SwayPlacement::readReplies);
    socket_.connectToServer(socketPath);
    // A local socket connects at once or not at all.
    socket_.waitForConnected(1000);
}

void SwayPlacement::place(unsigned long xWindow, QPoint at, int retries) {
    const QByteArray command = QByteArrayLiteral("[id=") +
                               QByteArray::number(static_cast<qulonglong>(xWindow)) +
                               QByteArrayLiteral("] move absolute position ") + QByteArray::number(at.x()) +
                               ' ' + QByteArray::number(at.y());
    send(command, [this, xWindow, at, retries](bool ok) {
        if (!ok && retries > 0)
            QTimer::singleShot(kRetryMs, this,
                               [this, xWindow, at, retries] { place(xWindow, at, retries - 1); });
    });
}

void SwayPlacement::send(const QByteArray& command, std::function<void(bool ok)> replied) {
    if (socket_.state() == QLocalSocket::UnconnectedState) return replied(false);
    QByteArray message(kMagic, 6);
    const auto length = static_cast<std::uint32_t>(command.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&kRunCommand), 4);
    message.append(command);
    socket_.write(message);
    waiting_.push_back(std::move(replied));
}

void SwayPlacement::readReplies() {
    buffer_.append(socket_.readAll());
    // Replies come in the order of the commands: each answers the oldest waiting one.
    while (buffer_.size() >= kHeader) {
        std::uint32_t length = 0;
        std::memcpy(&length, buffer_.constData() + 6, 4);
        if (buffer_.size() < kHeader + static_cast<qsizetype>(length)) return;
        const QByteArray reply = buffer_.mid(kHeader, length);
        buffer_.remove(0, kHeader + length);
        if (waiting_.empty()) continue;
        auto replied = std::move(waiting_.front());
        waiting_.pop_front();
        // [{"success": true}] for a command that found its window.
        replied(reply.contains("\"success\": true") || reply.contains("\"success\":true"));
    }
}

} // namespace tlv
