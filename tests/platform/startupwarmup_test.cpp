// The start-up warm-up: the font list and the session bus, fetched on threads of their own while
// the main thread goes on, give the main thread the same fonts and a working bus. Before any event
// loop runs, as at start-up: a call on the bus answers, and a bus signal still reaches an object
// of the main thread once its loop runs. Ending the warm-up waits for both threads.
#include "platform/startupwarmup.h"
#include "support/session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tlv;

class StartupWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        QVERIFY2(!startSessionBus(bus_, environment).isEmpty(), "dbus-daemon did not start");
    }

    void cleanupTestCase() {
        bus_.kill();
        bus_.waitForFinished(5000);
    }

    void mainThreadGetsTheFontsAndTheBusWhileAndAfterTheWarmUpRuns() {
        std::optional<StartupWarmUp> warmUp(std::in_place);
        // At once, while the threads may still be at it: the main thread waits for the same result.
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(14);
        const QString text = QStringLiteral("农历冬月廿三 12:30");
        const int width = QFontMetrics(font).horizontalAdvance(text);
        QVERIFY(width > 0);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).value());
        warmUp.reset(); // returns: both threads ended

        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")));
        QCOMPARE(QFontMetrics(font).horizontalAdvance(text), width);
        // A bus signal reaches a watcher of the main thread: the connection made on the warm-up's
        // thread delivers here as one made on the main thread would.
        const QString name = QStringLiteral("org.tolvane.WarmUpTest");
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
        QVERIFY(other.registerService(name));
        QTRY_COMPARE_WITH_TIMEOUT(registered.size(), 1, 5000);
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }

private:
    QTemporaryDir home_;
    QProcess bus_;
};

QTEST_MAIN(StartupWarmUpTest)
#include "startupwarmup_test.moc"
