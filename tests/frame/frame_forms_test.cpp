// The floating-window frame driven through the tray menu and the windows' own menus: creation
// from the skin, re-creation in place, opacity and click-through kept in step with the tray, and
// the skin error box.
#include "core/appstate.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "skin/floatingwindows.h"
#include "skin_fixture.h"
#include "support/form_harness.h"
#include "support/wall_second.h"
#include "windows/clockwindow.h"

#include <QBackingStore>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>

#include <fstream>
#include <vector>

using namespace tlv;

class FixedClock : public Clock {
public:
    LocalTime time;
    LocalTime now() const override { return time; }
    std::uint32_t uptimeMs() const override { return 0; }
};

// The region of every paint event a widget gets.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The wall-clock millisecond of every paint event a widget gets.
class PaintTimes : public QObject {
public:
    std::vector<std::int64_t> times;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) times.push_back(test::wallMs());
        return false;
    }
};

class FrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    QStringList& messages() { return h->messages; }

    TFloatingWindow* clockWindow() { return h->windows.window(WindowKey::clock); }
    void click(const QString& name) { h->click(name); }
    void trigger(QAction* action) {
        action->trigger();
        test::FormHarness::settle();
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        test::writeClockSkin(h->folder.skins() / "表盘.qsclock", 80, 60);
        h->login();
        curuser.fu[windowIndex(WindowKey::clock)] = {40, 30, 10};
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "表盘.qsclock");
        h->windows.registerKind<TFormfuclock>(WindowKey::clock);
    }
    void cleanup() { h.reset(); }

    void showCreatesTheWindowFromItsSkin() {
        click("nclockshow");
        TFloatingWindow* w = clockWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(80, 60));
        QCOMPARE(w->pos(), QPoint(30, 40));
        QCOMPARE(w->opacity(), 255);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnBottomHint);
        QVERIFY(w->Timer1.isActive());
        QCOMPARE(w->Timer1.interval(), 1000);
        // The magenta corners are cut, the dial's middle stays.
        QVERIFY(!w->mask().isEmpty());
        QVERIFY(!w->mask().contains(QPoint(0, 0)));
        QVERIFY(w->mask().contains(QPoint(40, 30)));
        // Cut by its shape and opaque within it: its backing store needs no alpha channel.
        QVERIFY(!w->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(w->windowHandle() && !w->windowHandle()->format().hasAlpha());
        auto* store = w->backingStore() ? dynamic_cast<QImage*>(w->backingStore()->paintDevice()) : nullptr;
        QVERIFY(store && !store->hasAlphaChannel());
        QVERIFY(messages().isEmpty());
    }

    void recreationKeepsTheDraggedPlace() {
        click("nclockshow");
        clockWindow()->move(123, 45);
        click("nclocktop"); // re-created, now always on top
        TFloatingWindow* w = clockWindow();
        QVERIFY(w->flags().top);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w->ntop->isChecked());
        QCOMPARE(w->pos(), QPoint(123, 45));
        click("nclockshow"); // hidden: the place is kept in the settings
        QVERIFY(!clockWindow());
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].left, 123);
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].top, 45);
    }

    void windowTransparencyItemChecksTheTrayItem() {
        click("nclockshow");
        trigger(clockWindow()->touItems[4]); // "50"
        QCOMPARE(clockWindow()->opacity(), 127);
        QCOMPARE(h->menu.checkedTouStep(WindowKey::clock), 5);
        QVERIFY(!h->menu.isChecked("nclocktou100"));
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].tou, 5);
        click("nclockshow");
        click("nclockshow");
        QCOMPARE(clockWindow()->opacity(), 127);
        QVERIFY(clockWindow()->touItems[4]->isChecked());
    }

    void windowMenuFollowsTheTrayWhenItOpens() {
        click("nclockshow");
        click("nclocktou30");
        QCOMPARE(clockWindow()->opacity(), 76);
        emit clockWindow()->PopupMenu1->aboutToShow();
        QVERIFY(clockWindow()->touItems[2]->isChecked());
        QVERIFY(!clockWindow()->touItems[9]->isChecked());
    }

    // Without a tray host the window's menu ends with the whole tray menu, and only then.
    void withoutTrayHostTheWindowMenuCarriesTheTrayMenu() {
        click("nclockshow");
        TFloatingWindow* clock = clockWindow();
        h->platform.trayHost = false;
        emit clock->PopupMenu1->aboutToShow();
        QCOMPARE(clock->PopupMenu1->actions().last(), clock->ntolvane);
        QCOMPARE(clock->ntolvane->text(), QStringLiteral("Tolvane"));
        QCOMPARE(clock->ntolvane->menu(), h->menu.PopupMenu1);
        emit clock->PopupMenu1->aboutToShow();
        QCOMPARE(clock->PopupMenu1->actions().count(clock->ntolvane), 1);
        h->platform.trayHost = true;
        emit clock->PopupMenu1->aboutToShow();
        QVERIFY(!clock->PopupMenu1->actions().contains(clock->ntolvane));
        QVERIFY(!clock->PopupMenu1->actions().last()->isSeparator());
    }

    void clickThroughFromTheWindowMenuChecksTheTrayItem() {
        click("nclockshow");
        clockWindow()->move(200, 10);
        TFloatingWindow* before = clockWindow();
        trigger(clockWindow()->nmouse);
        QVERIFY(h->menu.isChecked("nclockmouse"));
        QVERIFY(clockWindow() != before);
        QVERIFY(clockWindow()->flags().mouse);
        QCOMPARE(clockWindow()->pos(), QPoint(200, 10));
        // Turning it off again is the tray's job.
        click("nclockmouse");
        QVERIFY(!clockWindow()->flags().mouse);
    }

    void hideFromTheWindowMenu() {
        click("nclockshow");
        clockWindow()->move(7, 8);
        trigger(clockWindow()->nshow);
        QVERIFY(!h->menu.isChecked("nclockshow"));
        QVERIFY(!clockWindow());
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].left, 7);
    }

    void draggingWithAnyButtonMovesTheWindow() {
        click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(clockWindow());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            const QPoint start = clock->pos();
            QTest::mousePress(clock->PaintBox1, button, {}, QPoint(10, 10));
            QVERIFY(clock->dragging());
            QMouseEvent move(QEvent::MouseMove, QPointF(25, 4), clock->PaintBox1->mapToGlobal(QPointF(25, 4)),
                             Qt::NoButton, button, {});
            QCoreApplication::sendEvent(clock->PaintBox1, &move);
            QCOMPARE(clock->pos(), start + QPoint(15, -6));
            QTest::mouseRelease(clock->PaintBox1, button, {}, QPoint(25, 4));
            QVERIFY(!clock->dragging());
        }
        clock->PopupMenu1->hide();
    }

    void unreadableSkinShowsTheBoxAndLeavesTheWindowHidden() {
        std::ofstream(skinsFolder(apppath()) / "坏的.qsclock") << "not a skin";
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "坏的.qsclock");
        click("nclockshow");
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].contains("坏的.qsclock"));
        QVERIFY(messages()[0].contains("不是这一类皮肤的文件，或文件已损坏"));
        QVERIFY(h->menu.isChecked("nclockshow"));
        QVERIFY(clockWindow());
        QVERIFY(!clockWindow()->isVisible());
        click("nclockshow");
        QVERIFY(!clockWindow());
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].left, 30);
    }

    void aSkinNameLeavingTheFolderIsRefused() {
        test::writeClockSkin(apppath() / "外面.qsclock", 20, 20);
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "../外面.qsclock");
        click("nclockshow");
        QCOMPARE(messages().size(), 1);
        QVERIFY(!clockWindow()->isVisible());
    }

    void clockHandsFollowTheTimeOfDay() {
        FixedClock fixed;
        fixed.time = {{2026, 12, 12}, 15, 0, 0};
        setClock(&fixed);
        click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(clockWindow());
        // The fixture's dial: centre (40, 30), hour hand 20 long.
        QCOMPARE(clock->hands().hour.tip, (HandPoint{60, 30}));
        QCOMPARE(clock->hands().hour.tail, (HandPoint{36, 30}));
        QCOMPARE(clock->face().pixel(55, 30), qRgb(255, 0, 0));   // the red hour hand
        QCOMPARE(clock->face().pixel(40, 20), qRgb(255, 255, 0)); // the seconds hand over the minutes
        fixed.time.second = 15;
        clock->TimerTimer();
        QCOMPARE(clock->hands().second.tip, (HandPoint{40 + 36, 30}));
        QCOMPARE(clock->hands().hour.tip, (HandPoint{60, 30}));
        QCOMPARE(clock->face().pixel(70, 30), qRgb(255, 255, 0));
        QCOMPARE(clock->face().pixel(40, 20), qRgb(0, 128, 0)); // the seconds hand left the minutes
        setClock(nullptr);
    }

    void aTickRepaintsOnlyWhereTheSecondsHandWasAndIs() {
        FixedClock fixed;
        fixed.time = {{2026, 12, 12}, 15, 0, 0};
        setClock(&fixed);
        click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(clockWindow());
        QVERIFY(QTest::qWaitForWindowExposed(clock));
        test::FormHarness::settle();
        PaintRecorder face, picture;
        clock->PaintBox1->installEventFilter(&face);
        clock->Imageback->installEventFilter(&picture);
        fixed.time.second = 1; // the seconds hand moves from twelve, near the top
        clock->TimerTimer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); // as the second tick does
        test::FormHarness::settle();
        setClock(nullptr);
        QVERIFY(!face.painted.isEmpty());
        QVERIFY(picture.painted.isEmpty()); // the face covers the dial
        // The fixture's dial is 80 × 60 with its centre at (40, 30): the hand's strip above the
        // centre and its short tail below, nothing of the sides.
        const QRect bounds = face.painted.boundingRect();
        QVERIFY2(bounds.width() < 20, qPrintable(QString::number(bounds.width())));
        QVERIFY(!face.painted.contains(QPoint(5, 30)) && !face.painted.contains(QPoint(75, 30)));
        QVERIFY(face.painted.contains(QPoint(40, 5)));
    }

    void theSecondsHandMovesOnTheWholeSecond() {
        // Shown half-way through a second: a timer started with the window would move it there.
        test::waitForMidSecond();
        click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(clockWindow());
        PaintTimes paints;
        clock->PaintBox1->installEventFilter(&paints);
        QTest::qWait(200); // the paints of the showing itself
        paints.times.clear();
        QTRY_VERIFY_WITH_TIMEOUT(paints.times.size() >= 2, 3500);
        // A loaded machine may be late, never half a second.
        for (std::int64_t t : paints.times) QVERIFY2(t % 1000 < 300, qPrintable(QString::number(t % 1000)));
    }

    void aTickPaintsTheHandsInItsOwnPass() {
        click("nclockshow");
        auto* clock = static_cast<TFormfuclock*>(clockWindow());
        QVERIFY(QTest::qWaitForWindowExposed(clock));
        PaintRecorder face;
        clock->PaintBox1->installEventFilter(&face);
        // Connected after the window's own refresh: runs in the same tick, once the hands moved.
        // What the loop does next must find them painted, not an update still waiting.
        int paintedBeforeTheLoop = -1;
        QMetaObject::Connection watch = connect(&clock->Timer1, &TickTimer::timeout, clock, [&] {
            face.painted = QRegion();
            QTimer::singleShot(0, clock, [&] { paintedBeforeTheLoop = !face.painted.isEmpty(); });
        });
        QTRY_VERIFY_WITH_TIMEOUT(paintedBeforeTheLoop != -1, 2500);
        disconnect(watch);
        QCOMPARE(paintedBeforeTheLoop, 1);
    }

    void aHiddenWindowsTimerStopsAndStartsAgainWhenItShows() {
        click("nclockshow");
        TFloatingWindow* w = clockWindow();
        QVERIFY(w->Timer1.isActive());
        // Minimised by the window manager, which leaves the window visible to Qt.
        w->setWindowState(Qt::WindowMinimized);
        QVERIFY(!w->Timer1.isActive());
        w->applyTimerInterval(); // new settings while hidden start nothing
        QVERIFY(!w->Timer1.isActive());
        w->setWindowState(Qt::WindowNoState);
        QVERIFY(w->Timer1.isActive());
        w->hide();
        QVERIFY(!w->Timer1.isActive());
        w->show();
        QVERIFY(w->Timer1.isActive());
        QCOMPARE(w->Timer1.interval(), 1000);
    }

    void placesAreStoredAtExit() {
        click("nclockshow");
        clockWindow()->move(300, 200);
        h->windows.storePlaces();
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].left, 300);
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].top, 200);
        QVERIFY(clockWindow());
    }
};

QTEST_MAIN(FrameTest)
#include "frame_forms_test.moc"
