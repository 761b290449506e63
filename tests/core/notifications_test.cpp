// Desktop notifications over a private session bus started by the test: what reaches a
// notification server, and whether the caller learns that a server answered.
#include "platform/linux_platform.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// The well-known name a notification server owns on the bus. The no-server test runs first, and
// the bus has no activation, so at that point no connection owns it.
const QString kService = QStringLiteral("org.freedesktop.Notifications");

// The test's stand-in for a notification server, on its own connection to the private bus.
class RecordingServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Returned as is by GetCapabilities. Each data row sets it, so a row chooses whether the
    // platform should escape markup in the body.
    QStringList capabilities;
    // One Notify call as the server received it. imageSignature stays empty when the call carries
    // no image-data hint.
    struct Received {
        QString app, icon, summary, body;
        QString imageSignature;
    };
    // Grows by one for each Notify call, in the order the calls arrive.
    QList<Received> received;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // Takes the Notify argument list, leaving unused arguments unnamed. It returns the new count
    // as the notification id, so the first call gets 1 and no id is 0.
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        Received r{app, icon, summary, body, {}};
        // The image-data hint arrives as a QDBusArgument structure. Only its signature is read,
        // which shows the icon was sent as image data, without decoding any pixels.
        if (hints.contains(QStringLiteral("image-data")))
            r.imageSignature =
                qvariant_cast<QDBusArgument>(hints.value(QStringLiteral("image-data"))).currentSignature();
        received.append(r);
        return static_cast<uint>(received.size());
    }
};

} // namespace

// Starts a private dbus-daemon once for the run and points the session bus at it. It then checks
// what one LinuxPlatform sends, with and without a registered server.
class NotificationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutServerTheCallerLearnsNoneAnswered();
    void aServerGetsTheProgramsNameIconAndText_data();
    void aServerGetsTheProgramsNameIconAndText();

private:
    // Returns the value the notify callback received. Returns nullopt when the callback ran before
    // notify returned, did not run within 10 s, or ran more than once.
    std::optional<bool> notifyAndWait(const std::string& summary, const std::string& body);

    // Holds both the bus config and the folder where the daemon creates its socket.
    QTemporaryDir dir_;
    QProcess bus_;
    tlv::LinuxPlatform platform_;
};

void NotificationsTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // A bus of our own without service activation: nothing answers unless the test registers it.
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The daemon listens on a socket inside the temporary folder. Any connection may own any name,
    // so the test's second "server" connection can take kService.
    file.write("<busconfig><type>session</type><listen>unix:dir=" + dir_.path().toUtf8() +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>");
    file.close();
    // --nofork keeps the daemon as the child that cleanupTestCase kills. --print-address writes
    // the bus address as the first line of stdout.
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
    QVERIFY2(bus_.waitForReadyRead(10000), "dbus-daemon did not start");
    const QByteArray address = bus_.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Must be set before the first QDBusConnection::sessionBus() call, because that call reads
    // this variable to find the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // Set once for all tests; the server test expects it to arrive as the image-data hint.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    platform_.setNotificationIcon(icon);
}

void NotificationsTest::cleanupTestCase() {
    bus_.kill();
    // Waiting after kill reaps the daemon, so no process outlives the run.
    bus_.waitForFinished();
}

std::optional<bool> NotificationsTest::notifyAndWait(const std::string& summary, const std::string& body) {
    std::optional<bool> answer;
    int calls = 0;
    platform_.notify(summary, body, [&](bool answered) {
        answer = answered;
        ++calls;
    });
    // Never answered before the call returns: the caller's thread does not wait.
    if (answer) return std::nullopt;
    // qWaitFor spins the event loop, which lets the D-Bus reply be delivered to this thread while
    // it waits.
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 10000)) return std::nullopt;
    // Another 50 ms of event processing gives a second callback call the chance to show up in
    // calls.
    QTest::qWait(50);
    return calls == 1 ? answer : std::nullopt;
}

void NotificationsTest::withoutServerTheCallerLearnsNoneAnswered() {
    // Nothing owns kService and the bus does not activate services, so the call fails and the
    // callback must report false.
    QCOMPARE(notifyAndWait("没有托盘", "text"), std::optional<bool>(false));
}

void NotificationsTest::aServerGetsTheProgramsNameIconAndText_data() {
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    // A server that reads markup gets the text escaped, so it shows as typed.
    QTest::newRow("markup") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
                            << QStringLiteral("1 &lt; 2 &amp; &lt;b&gt;粗&lt;/b&gt;");
    // Without the body-markup capability the text passes through unchanged.
    QTest::newRow("plain") << QStringList{QStringLiteral("body")} << QStringLiteral("1 < 2 & <b>粗</b>");
}

void NotificationsTest::aServerGetsTheProgramsNameIconAndText() {
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    // A second, named connection to the same private bus, so the server object sits on a different
    // connection from the platform's session bus.
    QDBusConnection serverBus = QDBusConnection::connectToBus(
        QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("server"));
    RecordingServer server;
    server.capabilities = capabilities;
    // ExportAllSlots exposes GetCapabilities and Notify as D-Bus methods at the standard path.
    QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(serverBus.registerService(kService));

    // Both rows send the same text. The row's expected body is the form the server must receive.
    QCOMPARE(notifyAndWait("找不到系统托盘", "1 < 2 & <b>粗</b>"), std::optional<bool>(true));
    QCOMPARE(server.received.size(), 1);
    const auto& r = server.received.first();
    QCOMPARE(r.app, QStringLiteral("Tolvane"));
    QCOMPARE(r.icon, QStringLiteral("tolvane"));
    QCOMPARE(r.summary, QStringLiteral("找不到系统托盘"));
    QCOMPARE(r.body, body);
    QCOMPARE(r.imageSignature, QStringLiteral("(iiibiiay)"));

    // Unregistering and disconnecting the named connection lets a later row connect again under
    // the same name and register the service anew.
    serverBus.unregisterService(kService);
    serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
}

QTEST_GUILESS_MAIN(NotificationsTest)
#include "notifications_test.moc"
