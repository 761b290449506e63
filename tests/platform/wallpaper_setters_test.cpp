// The wallpaper setters against the desktops' real settings stores: dconf through gsettings and
// Xfce's xfconfd, on a private D-Bus session bus this test starts, with its own configuration
// folder. Each desktop must read back the newest picture after the changes; the setter returns
// before the store has it, and a way that fails is reported once.
#include "platform/wallpapersetter.h"
#include "support/session_bus.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tlv;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        qWarning() << program << arguments << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class WallpaperSettersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The bus and the stores it starts (dconf-service, xfconfd) keep their files here.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("dconf"));
        const QByteArray address = startSessionBus(bus_, environment);
        QVERIFY2(!address.isEmpty(), "dbus-daemon did not start");
        for (const auto& [name, value] :
             {std::pair{"XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8()},
              {"XDG_CACHE_HOME", environment.value("XDG_CACHE_HOME").toUtf8()},
              {"XDG_RUNTIME_DIR", home_.path().toUtf8()},
              {"GSETTINGS_BACKEND", QByteArray("dconf")}})
            qputenv(name, value);
        QDir().mkpath(home_.filePath(QStringLiteral("pictures/壁纸 二")));
    }

    void cleanupTestCase() {
        bus_.kill();
        bus_.waitForFinished(5000);
    }

    void settingsStoresReadBackTheNewestPicture_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("readBack"); // gsettings get SCHEMA KEY, or xfconf-query …
        QTest::addColumn<bool>("uri");
        const QStringList gnome{"gsettings", "get", "org.gnome.desktop.background", "picture-uri"};
        QTest::newRow("GNOME") << "GNOME" << gnome << true;
        QTest::newRow("GNOME, dark style")
            << "ubuntu:GNOME"
            << QStringList{"gsettings", "get", "org.gnome.desktop.background", "picture-uri-dark"} << true;
        QTest::newRow("Pantheon") << "Pantheon" << gnome << true;
        QTest::newRow("Budgie") << "Budgie:GNOME" << gnome << true;
        QTest::newRow("Cinnamon") << "X-Cinnamon"
                                  << QStringList{"gsettings", "get", "org.cinnamon.desktop.background",
                                                 "picture-uri"}
                                  << true;
        QTest::newRow("MATE") << "MATE"
                              << QStringList{"gsettings", "get", "org.mate.background", "picture-filename"}
                              << false;
        for (const char* monitor : {"monitorHEADLESS-1", "monitorVGA-1"})
            QTest::newRow(monitor) << "XFCE"
                                   << QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p",
                                                  QStringLiteral("/backdrop/screen0/%1/workspace0/last-image")
                                                      .arg(QLatin1String(monitor))}
                                   << false;
    }

    void settingsStoresReadBackTheNewestPicture() {
        QFETCH(QString, desktop);
        QFETCH(QStringList, readBack);
        QFETCH(bool, uri);
        if (desktop == QLatin1String("XFCE")) {
            // What xfdesktop leaves in the channel: one last-image per monitor and workspace.
            for (const char* monitor : {"monitorHEADLESS-1", "monitorVGA-1"})
                run(QStringLiteral("xfconf-query"),
                    {"-c", "xfce4-desktop", "-p",
                     QStringLiteral("/backdrop/screen0/%1/workspace0/last-image").arg(QLatin1String(monitor)),
                     "-n", "-t", "string", "-s", "/usr/share/backgrounds/old.png"});
        }
        QStringList notices;
        WallpaperSetter setter({desktop.toStdString(), false, false},
                               [&notices](const QString& text) { notices << text; });
        QSignalSpy idle(&setter, &WallpaperSetter::idle);
        const auto readPicture = [&] {
            QString value = run(readBack.first(), readBack.mid(1));
            if (value.startsWith('\'')) value = value.mid(1, value.size() - 2); // GVariant text
            return uri ? QUrl(value).toLocalFile() : value;
        };
        const auto nth = [&](int n) {
            return home_.filePath(QStringLiteral("pictures/壁纸 二/paper-%1.bmp").arg(n));
        };

        // Two changes, one after the other: the store holds the second.
        setter.apply(nth(1));
        QVERIFY2(setter.busy(), "the setter waited for the store");
        QVERIFY(idle.wait(15000));
        QCOMPARE(readPicture(), nth(1));
        setter.apply(nth(2));
        QVERIFY(idle.wait(15000));
        QCOMPARE(readPicture(), nth(2));
        // Three in a row while the first is still being set: the newest wins.
        setter.apply(nth(3));
        setter.apply(nth(4));
        setter.apply(nth(5));
        QTRY_VERIFY_WITH_TIMEOUT(!setter.busy(), 15000);
        QCOMPARE(readPicture(), nth(5));
        QCOMPARE(notices, QStringList());
    }

    void aFailingWayIsReportedOnce_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("wayland");
        // An Xfce session whose channel has no backdrop yet, and a Wayland session nobody knows.
        QTest::newRow("Xfce without a backdrop") << "XFCE" << false;
        QTest::newRow("unknown Wayland") << "Hyprland" << true;
    }

    void aFailingWayIsReportedOnce() {
        QFETCH(QString, desktop);
        QFETCH(bool, wayland);
        run(QStringLiteral("xfconf-query"), {"-c", "xfce4-desktop", "-p", "/backdrop", "-r", "-R"});
        QStringList notices;
        WallpaperSetter setter({desktop.toStdString(), wayland, false},
                               [&notices](const QString& text) { notices << text; });
        QSignalSpy idle(&setter, &WallpaperSetter::idle);
        for (int change = 0; change < 3; ++change) {
            setter.apply(home_.filePath(QStringLiteral("pictures/p%1.bmp").arg(change)));
            QTRY_VERIFY_WITH_TIMEOUT(!setter.busy(), 15000);
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(wayland ? QStringLiteral("Wayland") : QStringLiteral("Xfce")),
                 qPrintable(notices.first()));
    }

private:
    QTemporaryDir home_;
    QProcess bus_;
};

QTEST_GUILESS_MAIN(WallpaperSettersTest)
#include "wallpaper_setters_test.moc"
