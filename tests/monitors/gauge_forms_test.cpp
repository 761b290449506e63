// The CPU and memory windows with the shipped skins: the refresh period their timers run at, and
// what the memory bars show on the screen.
#include "core/settings.h"
#include "monitors/cpuwindow.h"
#include "monitors/memory.h"
#include "monitors/ramwindow.h"
#include "monitors/registry.h"
#include "skin/floatingwindows.h"
#include "support/form_harness.h"

#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

using namespace tlv;

class GaugeFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        registerMonitors(h->context);
    }
    void cleanup() { h.reset(); }

    // A hand-edited store cannot make a gauge sample faster (or slower) than the settings dialog allows.
    void storedIntervalsAreHeldToTheDialogsRange_data() {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("cpuMs");
        QTest::addColumn<int>("ramMs");
        QTest::newRow("too fast") << "cpumsec = 1, ramsec = 0" << 100 << 1000;
        QTest::newRow("negative") << "cpumsec = -5, ramsec = -1" << 100 << 1000;
        QTest::newRow("too slow") << "cpumsec = 999999, ramsec = 5000" << 10000 << 99000;
        QTest::newRow("in range") << "cpumsec = 1550, ramsec = 7" << 1550 << 7000;
    }
    void storedIntervalsAreHeldToTheDialogsRange() {
        QFETCH(QString, columns);
        QFETCH(int, cpuMs);
        QFETCH(int, ramMs);
        h->login(qPrintable("isfucpushow = 1, isfuramshow = 1, " + columns));
        h->showUserWindows();
        TFloatingWindow* cpu = h->windows.window(WindowKey::cpu);
        TFloatingWindow* ram = h->windows.window(WindowKey::ram);
        QVERIFY(cpu && ram);
        QVERIFY(cpu->Timer1.isActive());
        QCOMPARE(cpu->Timer1.interval(), cpuMs);
        QCOMPARE(ram->Timer1.interval(), ramMs);
    }
};

QTEST_MAIN(GaugeFormsTest)
#include "gauge_forms_test.moc"
