// The shared second tick: timers of whole seconds ride on one wake-up at the whole second of the
// wall clock, each timing out on its own count of ticks; other intervals keep a timer of their own;
// with nothing riding the tick does not run.
#include "core/secondtick.h"
#include "support/wall_second.h"

// After Qt's headers: moc reads this file, and alone it cannot parse what <compare> includes.
#include "core/clock.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace tlv;

using tlv::test::waitForMidSecond;
using tlv::test::wallMs;

class SecondTickTest : public QObject {
    Q_OBJECT

private slots:
    void timersOfWholeSecondsTimeOutTogetherOnTheWholeSecond() {
        TickTimer one, two, odd;
        one.setInterval(1000);
        two.setInterval(2000);
        odd.setInterval(1500);
        QVERIFY(one.sharesTick() && two.sharesTick() && !odd.sharesTick());
        std::vector<std::int64_t> ones, twos;
        connect(&one, &TickTimer::timeout, [&] { ones.push_back(wallMs()); });
        connect(&two, &TickTimer::timeout, [&] { twos.push_back(wallMs()); });
        waitForMidSecond();
        one.start();
        two.start();
        QTRY_VERIFY_WITH_TIMEOUT(ones.size() >= 4, 6000);
        one.stop();
        two.stop();
        // Every timeout falls just after a whole second (a machine under load may be late), and
        // the two-second timer's on every second tick of the one-second timer's, in the same pass.
        for (std::int64_t t : ones) QVERIFY2(t % 1000 < 300, qPrintable(QString::number(t % 1000)));
        QCOMPARE(twos.size(), ones.size() / 2);
        for (std::size_t i = 0; i < twos.size(); ++i) QCOMPARE(twos[i] / 1000, ones[2 * i + 1] / 1000);
        QVERIFY(!SecondTick::instance().running());
    }

    // A tick comes a millisecond into the second: the clock the windows read must say that
    // second already, or the second hand stands still for a tick and then jumps two.
    void theClockReadsTheNewSecondAtEveryTick() {
        TickTimer one;
        one.setInterval(1000);
        std::vector<std::pair<std::int64_t, int>> seen; // wall ms, the clock's second
        connect(&one, &TickTimer::timeout, [&] { seen.emplace_back(wallMs(), tlv::clock().now().second); });
        waitForMidSecond();
        one.start();
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 5, 8000);
        one.stop();
        for (const auto& [ms, second] : seen)
            QVERIFY2(second == ms / 1000 % 60,
                     qPrintable(QString("%1 at %2 ms").arg(second).arg(ms % 60000)));
    }

    void aTimerStoppedOrStartedAnewBeginsItsCountAgain() {
        TickTimer two;
        two.setInterval(2000);
        int timeouts = 0;
        connect(&two, &TickTimer::timeout, [&] { ++timeouts; });
        waitForMidSecond();
        two.start();
        QTest::qWait(1000); // one tick: half of its period
        QVERIFY(SecondTick::instance().running());
        two.setInterval(2000); // as QTimer: a new period from now
        QTest::qWait(1000);
        QCOMPARE(timeouts, 0);
        QTRY_COMPARE_WITH_TIMEOUT(timeouts, 1, 2500);
        two.stop();
        QVERIFY(!two.isActive());
        QVERIFY(!SecondTick::instance().running());
        QTest::qWait(2200);
        QCOMPARE(timeouts, 1);
    }

    void aTimerThatStopsAnotherInItsTimeoutLeavesTheTickSound() {
        auto first = std::make_unique<TickTimer>();
        auto second = std::make_unique<TickTimer>();
        TickTimer third;
        int thirds = 0;
        // A window hidden by a refresh destroys its timer while the tick is being delivered.
        connect(first.get(), &TickTimer::timeout, [&] { second.reset(); });
        connect(&third, &TickTimer::timeout, [&] { ++thirds; });
        for (TickTimer* t : {first.get(), second.get(), &third}) t->start(1000);
        QTRY_COMPARE_WITH_TIMEOUT(thirds, 2, 3500);
        QVERIFY(!second);
    }

    void aSingleShotTimerTimesOutOnce() {
        TickTimer once;
        once.setSingleShot(true);
        int timeouts = 0;
        connect(&once, &TickTimer::timeout, [&] { ++timeouts; });
        once.start(1000);
        QTRY_COMPARE_WITH_TIMEOUT(timeouts, 1, 1500);
        QVERIFY(!once.isActive());
        QTest::qWait(1200);
        QCOMPARE(timeouts, 1);
    }
};

QTEST_GUILESS_MAIN(SecondTickTest)
#include "secondtick_test.moc"
