// The data module and the tray menu: settings reach the menu and the windows, timers follow the
// settings, the window items ask the frame for the right windows, and exit writes everything back.
#include "core/appstate.h"
#include "core/coreitems.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "fake_window_host.h"
#include "platform/channelserver.h"
#include "platform/fake_platform.h"
#include "support/form_harness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tlv;

// Every test slot gets a fresh FormHarness, whose data module, tray menu and fake platform it
// drives, and a FakeWindowHost that records each window creation, destruction and opacity change
// as a line in calls.
class TdmTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    test::FakeWindowHost host;

    Tdm* dm = nullptr;
    TFormpop& pop() { return h->menu; }
    FakePlatform& fakePlatform() { return h->platform; }
    int column(const char* name) { return h->column(name); }

    // Creates a user with these column values and logs it in; the windows go to the fake host.
    void login(const char* columns = nullptr) {
        // The harness fills the row with the given columns; showing the user's windows is what
        // sends the stored show flags to the host.
        h->login(columns);
        h->showUserWindows();
    }

private slots:
    // QtTest calls init before each slot; the host is replaced before the data module is pointed
    // at it, so no call from an earlier test stays in it.
    void init() {
        h = std::make_unique<test::FormHarness>();
        dm = &h->dm;
        host = test::FakeWindowHost();
        dm->setWindowHost(&host);
    }
    void cleanup() { h.reset(); }

    // A new user has every show flag off, so the host gets no call, while the default timers run
    // and the wallpaper timer waits stopped with its five-minute period.
    void freshUserShowsNothingAndStartsTheDefaultTimers() {
        login();
        QVERIFY(host.calls.isEmpty());
        QVERIFY(dm->Timerbao.isActive());
        QVERIFY(dm->Timereye.isActive());
        QVERIFY(dm->timeruse.isActive());
        QVERIFY(dm->Timertip.isActive());
        QVERIFY(!dm->Timerpaper.isActive());
        QVERIFY(pop().isChecked(items::paperStop));
        QCOMPARE(dm->Timerpaper.interval(), 5 * 60000);
        for (const auto& w : kWindows) QCOMPARE(pop().checkedTouStep(w.key), 10);
    }

    void timersFollowTheSettings() {
        // bao 'wu' and iseye 0 stop those two timers; a shown wallpaper with 0 min 30 s runs every
        // 30000 ms with the play item checked.
        login("bao = 'wu', iseye = 0, ispapershowing = 1, papermin = 0, papersec = 30");
        QVERIFY(!dm->Timerbao.isActive());
        QVERIFY(!dm->Timereye.isActive());
        QVERIFY(dm->Timerpaper.isActive());
        QCOMPARE(dm->Timerpaper.interval(), 30000);
        QVERIFY(pop().isChecked(items::paperPlay));
        QVERIFY(!pop().isChecked(items::paperStop));
    }

    // With a zero period the wallpaper timer stays stopped even though the menu shows it playing.
    void zeroWallpaperIntervalNeverTicks() {
        login("ispapershowing = 1, papermin = 0, papersec = 0");
        QVERIFY(!dm->Timerpaper.isActive());
        QVERIFY(pop().isChecked(items::paperPlay));
    }

    void storedFlagsReachTheMenuAndShownWindowsAreCreatedInOrder() {
        login("isfumonshow = 1, isfuclockshow = 1, isfuclockmouse = 1, isfupapertop = 1, fucputou = 0");
        // Windows are created in a fixed order, the clock before mon, not in the order the columns
        // were given.
        QCOMPARE(host.calls, QStringList({"create clock", "create mon"}));
        QVERIFY(pop().isMouse(WindowKey::clock));
        QVERIFY(pop().isTop(WindowKey::paper));
        QVERIFY(!pop().isShown(WindowKey::wea));
        QCOMPARE(pop().checkedTouStep(WindowKey::cpu), 0); // outside 1..10: nothing checked
    }

    void windowItemsAskTheFrame() {
        login("isfuclockshow = 1");
        host.calls.clear();
        // A hidden window only changes its menu mark; a shown one is destroyed and created again
        // so the new top flag takes effect.
        pop().click("nweamouse"); // hidden: only the mark flips
        QVERIFY(pop().isMouse(WindowKey::wea));
        pop().click("nclocktop"); // shown: re-created
        // The 50 % item is step 5, and 5/10 of 255 reaches the host as opacity 127.
        pop().click("nclocktou50");
        pop().click("nclockshow"); // now hidden
        QCOMPARE(host.calls,
                 QStringList({"destroy clock", "create clock", "opacity clock 127", "destroy clock"}));
        QCOMPARE(curuser.fu[windowIndex(WindowKey::clock)].tou, 5);
    }

    void globalItemsTouchOnlyWhatMustChange() {
        login("isfuclockshow = 1, isfuweashow = 1, isfuweamouse = 1");
        host.calls.clear();
        // The weather window is already click-through, so only the clock must be created again.
        pop().click("N59"); // all click-through: only the clock is re-created
        QCOMPARE(host.calls, QStringList({"destroy clock", "create clock"}));
        for (const auto& w : kWindows) QVERIFY(pop().isMouse(w.key));
        host.calls.clear();
        pop().click("N5012"); // all to 50 %
        // Only the two shown windows get an opacity call, but every window's step changes, both in
        // the menu and in curuser.
        QCOMPARE(host.calls, QStringList({"opacity clock 127", "opacity wea 127"}));
        for (const auto& w : kWindows) {
            QCOMPARE(pop().checkedTouStep(w.key), 5);
            QCOMPARE(curuser.fu[windowIndex(w.key)].tou, 5);
        }
    }

    void exitAsksAndSavesFlagsAndPlaces() {
        login();
        QSignalSpy exits(dm->pop(), &TFormpop::exitRequested);
        // The exit item asks first; a "no" answer gives no exit request.
        h->answer = false;
        pop().click("N1");
        QCOMPARE(exits.count(), 0);
        pop().click("nramshow");
        pop().click("nramtou30");
        // Set after the menu clicks, so the saved columns prove that exit writes curuser's values:
        // top 40, left 30, step 3.
        curuser.fu[windowIndex(WindowKey::ram)] = {40, 30, 3};
        h->answer = true;
        pop().click("N1");
        QCOMPARE(exits.count(), 1);
        // Exit asks the host for the windows' places before writing them.
        QVERIFY(host.calls.contains("store places"));
        QCOMPARE(column("isfuramshow"), 1);
        QCOMPARE(column("furamleft"), 30);
        QCOMPARE(column("furamtop"), 40);
        QCOMPARE(column("furamtou"), 3);
        QCOMPARE(column("isfuclockshow"), 0);
    }

    void switchUserClearsAutoLoginAndStartsAnotherRun() {
        login("isautologin = 1");
        // Switching user clears auto-login before another run is started through the platform.
        pop().click("N2");
        QCOMPARE(column("isautologin"), 0);
        QCOMPARE(fakePlatform().calls.back(), "start " + (programFolder() / "tolvane").string());
    }

    void aSecondStartsRequestOpensTheTrayMenuOnceLoggedIn() {
        // Before login a "menu" request is answered but opens nothing.
        QCOMPARE(dm->channel().dispatch("menu"), std::string("ok"));
        QVERIFY(!pop().PopupMenu1->isVisible());
        login();
        QCOMPARE(dm->channel().dispatch("menu"), std::string("ok"));
        QVERIFY(pop().PopupMenu1->isVisible());
        // Hidden again so the open menu does not carry into the next test.
        pop().PopupMenu1->hide();
    }

    // Once the settings are written the folder is free: a start then owns it and reads them.
    void exitGivesTheDataFolderUp() {
        login();
        QTemporaryDir folder;
        const std::filesystem::path path = folder.path().toStdString();
        // While the channel owns the folder a second lock is refused; after Close, requests get
        // "ending" and the lock can be taken.
        QCOMPARE(dm->channel().claim(path, "menu").outcome, DataFolderClaim::Outcome::owner);
        DataFolderLock next;
        std::string error;
        QCOMPARE(next.take(path, error), DataFolderLock::Result::heldByAnother);
        dm->Close();
        QCOMPARE(dm->channel().dispatch("menu"), std::string("ending"));
        QCOMPARE(next.take(path, error), DataFolderLock::Result::taken);
    }

    // Each row gives whether a tray host exists, whether the notification server answers, and how
    // many notifications and message boxes must result.
    void withoutTrayHostTheWayToTheMenuIsToldOnce_data() {
        QTest::addColumn<bool>("trayHost");
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("boxes");
        QTest::newRow("notification") << false << true << 1 << 0;
        QTest::newRow("no notification server") << false << false << 1 << 1;
        QTest::newRow("tray host") << true << true << 0 << 0;
    }
    void withoutTrayHostTheWayToTheMenuIsToldOnce() {
        QFETCH(bool, trayHost);
        QFETCH(bool, serverAnswers);
        QFETCH(int, notifications);
        QFETCH(int, boxes);
        login();
        fakePlatform().trayHost = trayHost;
        // Called twice, yet the way to the menu is told at most once.
        dm->noticeMissingTrayHost();
        dm->noticeMissingTrayHost();
        const auto told = std::count_if(fakePlatform().calls.begin(), fakePlatform().calls.end(),
                                        [](const std::string& c) { return c.starts_with("notify "); });
        QCOMPARE(told, notifications);
        // The notice only sends; no message box waits for the server's answer.
        QVERIFY(h->messages.isEmpty()); // nothing waits for the server's answer
        fakePlatform().answerNotifications(serverAnswers);
        QCOMPARE(h->messages.size(), boxes);
        if (boxes) QVERIFY(h->messages.first().contains("再次启动 Tolvane"));
    }

    void programItemsUseThePlatform() {
        login();
        // The program items are registered here, then each click must give one platform call, in
        // order.
        registerCoreItems(h->context);
        pop().click(items::openCdTray);
        pop().click(items::closeCdTray);
        pop().click(items::skinEditor);
        QCOMPARE(fakePlatform().calls.size(), size_t(3));
        QCOMPARE(fakePlatform().calls[0], std::string("cd open"));
        QCOMPARE(fakePlatform().calls[1], std::string("cd close"));
        QCOMPARE(fakePlatform().calls[2], "start " + (programFolder() / "ostrel").string());
    }
};

QTEST_MAIN(TdmTest)
#include "tdm_test.moc"
