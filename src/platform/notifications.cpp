// Desktop notifications through org.freedesktop.Notifications on the session bus. Every call is
// asynchronous: the user-interface thread never waits for the bus or the server.
#include "platform/linux_platform.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace tlv::notifications {

// The picture as the "image-data" hint carries it: (iiibiiay), 8-bit RGBA rows.
struct Picture {
    QImage rgba;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Picture& picture) {
    const QImage& image = picture.rgba;
    argument.beginStructure();
    argument << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return argument;
}

// Required by the type registration; a picture is never read back.
const QDBusArgument& operator>>(const QDBusArgument& argument, Picture&) {
    return argument;
}

} // namespace tlv::notifications

Q_DECLARE_METATYPE(tlv::notifications::Picture)

namespace tlv {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that has not answered by then counts as none.
constexpr int kAnswerTimeoutMs = 5000;
// Kept on screen for the server's usual time.
constexpr int kServerDefaultExpiry = -1;

void answerLater(const std::function<void(bool)>& answered, bool value) {
    if (answered) QTimer::singleShot(0, [answered, value] { answered(value); });
}

// Calls the method and hands its reply (or error) to `done` on this thread.
void callAsync(QDBusConnection bus, const QDBusMessage& call,
               std::function<void(const QDBusMessage& reply)> done) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [done](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        done(w->reply());
    });
}

void sendNotify(QDBusConnection bus, const QString& summary, const QString& body, bool readsMarkup,
                const QImage& icon, std::function<void(bool)> answered) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    if (!icon.isNull()) {
        static const QMetaType registered = qDBusRegisterMetaType<notifications::Picture>();
        (void)registered;
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(notifications::Picture{
                                                       icon.convertToFormat(QImage::Format_RGBA8888)}));
    }
    // The body is the caller's plain text: escaped where the server would read it as markup.
    const QString shownBody = readsMarkup ? body.toHtmlEscaped() : body;
    call << QStringLiteral("Tolvane") << uint(0) << QStringLiteral("tolvane") << summary << shownBody
         << QStringList() << hints << kServerDefaultExpiry;
    callAsync(bus, call, [answered](const QDBusMessage& reply) {
        if (answered) answered(reply.type() == QDBusMessage::ReplyMessage);
    });
}

} // namespace

void LinuxPlatform::notify(const std::string& summary, const std::string& body,
                           std::function<void(bool answered)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answerLater(answered, false);
        return;
    }
    const QString qSummary = QString::fromStdString(summary);
    const QString qBody = QString::fromStdString(body);
    // Whether the body is read as markup is asked each time: the server may have been replaced.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    const QImage icon = notificationIcon_;
    callAsync(bus, ask, [bus, qSummary, qBody, icon, answered](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage) {
            if (answered) answered(false);
            return;
        }
        const QStringList capabilities =
            reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
        sendNotify(bus, qSummary, qBody, capabilities.contains(QStringLiteral("body-markup")), icon,
                   answered);
    });
}

} // namespace tlv
