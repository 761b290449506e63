// The clock on a screen scaled twice (QT_SCALE_FACTOR=2): the face's own pixels stay as at 1×,
// the hands on screen are drawn smoothly at the screen's resolution.
#include "core/appstate.h"
#include "core/clock.h"
#include "core/settings.h"
#include "skin/floatingwindows.h"
#include "skin_fixture.h"
#include "support/form_harness.h"
#include "windows/clockwindow.h"

#include <QApplication>
#include <QTest>

#include <cmath>

using namespace tlv;

namespace {

class FixedClock : public Clock {
public:
    LocalTime time;
    LocalTime now() const override { return time; }
    std::uint32_t uptimeMs() const override { return 0; }
};

} // namespace

class ClockScaledTest : public QObject {
    Q_OBJECT

private slots:
    void handsAreSmoothOnAScaledScreenAndTheFaceKeepsItsPixels() {
        FixedClock fixed;
        fixed.time = {{2026, 12, 12}, 15, 0, 7};
        setClock(&fixed);
        test::FormHarness h;
        test::writeClockSkin(h.folder.skins() / "表盘.qsclock", 80, 60);
        h.login();
        StoreSkin(h.folder.db(), curuser.ID, WindowKey::clock, "表盘.qsclock");
        h.windows.registerKind<TFormfuclock>(WindowKey::clock);
        h.click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(h.windows.window(WindowKey::clock));
        QVERIFY(clock);
        QCOMPARE(clock->devicePixelRatioF(), 2.0);
        QCOMPARE(clock->face().pixel(55, 30), qRgb(255, 0, 0)); // the hour hand as at 1×

        const QImage shot = clock->PaintBox1->grab().toImage();
        QCOMPARE(shot.size(), QSize(160, 120));
        // Halfway along the seconds hand (42° from twelve) its edge blends yellow into the blue dial.
        const double a = 42 * M_PI / 180;
        const QPoint middle(qRound(2 * (40.5 + 18 * std::sin(a))), qRound(2 * (30.5 - 18 * std::cos(a))));
        int blended = 0, yellow = 0;
        for (int y = middle.y() - 4; y <= middle.y() + 4; ++y)
            for (int x = middle.x() - 4; x <= middle.x() + 4; ++x) {
                const QRgb c = shot.pixel(x, y) & 0xFFFFFFu;
                if (c == 0xFFFF00u)
                    ++yellow;
                else if (c != (test::kDialBlue & 0xFFFFFFu))
                    ++blended;
            }
        QVERIFY2(yellow > 0 && blended > 0, qPrintable(QStringLiteral("%1 %2").arg(yellow).arg(blended)));
        setClock(nullptr);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ClockScaledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "clock_scaled_test.moc"
