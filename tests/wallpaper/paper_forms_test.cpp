// The picture manager and the interval dialog driven through their handlers, over a real list file.
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "core/settingsform.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "support/form_harness.h"
#include "text/listfile.h"
#include "wallpaper/paperform.h"
#include "wallpaper/picturepreview.h"
#include "wallpaper/registry.h"
#include "wallpaper/setpaperform.h"
#include "wallpaper/wallpapercontrol.h"
#include "wallpaper/wallpaperwindow.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

using namespace tlv;
namespace fs = std::filesystem;

// init and cleanup run around every test, giving each one a fresh harness with a logged-in user
// and a WallpaperControl. cleanup resets the control before the harness, because the control was
// built on the harness's menu and windows.
class PaperFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    std::unique_ptr<WallpaperControl> control;

    // Writes a solid picture into the "pictures" folder that init creates and returns its path. Qt
    // picks the format from the extension, and qFatal ends the run if the file cannot be written.
    QString picture(const QString& name, int width = 40, int height = 30) {
        const QString path = QString::fromStdString((apppath() / "pictures").string()) + '/' + name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(path)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Reads the list file the control uses, to compare it with what the manager shows.
    std::vector<std::string> storedList() { return readListFile(control->listFile()); }
    void writeList(const QStringList& paths) {
        std::vector<std::string> lines;
        for (const QString& p : paths) lines.push_back(p.toStdString());
        writeListFile(control->listFile(), lines);
    }
    static std::vector<std::string> lines(const QStringList& paths) {
        std::vector<std::string> result;
        for (const QString& p : paths) result.push_back(p.toStdString());
        return result;
    }
    // Replaces the selection with whole rows at the given indices.
    static void selectRows(TFormpaper& manager, std::initializer_list<int> rows) {
        manager.ListView1->clearSelection();
        for (int row : rows)
            manager.ListView1->selectionModel()->select(manager.ListView1->model()->index(row, 0),
                                                        QItemSelectionModel::Select |
                                                            QItemSelectionModel::Rows);
    }

    // Counts the fake platform's recorded calls that begin with "wallpaper ", one per wallpaper
    // change.
    int wallpaperChanges() const {
        return static_cast<int>(
            std::count_if(h->platform.calls.begin(), h->platform.calls.end(),
                          [](const std::string& c) { return c.starts_with("wallpaper "); }));
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        h->login();
        control = std::make_unique<WallpaperControl>(h->menu, h->windows, nullptr);
        fs::create_directory(apppath() / "pictures");
    }
    void cleanup() {
        control.reset();
        h.reset();
    }

    void addedFilesFollowTheListInOrderAndPathsTheListCannotHoldAreRefused() {
        const QString old = picture("old.bmp"), a = picture("a.png"), c = picture("C.JPG");
        // Of the three added files, only this name is refused. It is left out of both the rows and
        // the stored list, and one message naming it is shown while the others keep their order.
        const QString unsaveable = picture("smile😀.png");
        writeList({old});
        TFormpaper manager(*control);
        QCOMPARE(manager.rows(), QStringList{old});
        manager.addFiles({a, unsaveable, c});
        QCOMPARE(manager.rows(), (QStringList{old, a, c}));
        QCOMPARE(storedList(), lines({old, a, c}));
        QCOMPARE(h->messages.size(), 1);
        QVERIFY(h->messages.first().contains(unsaveable));
    }

    void aChineseNameIsStoredAndFoundAgain() {
        const QString chinese = picture("春天的花.png");
        TFormpaper manager(*control);
        manager.addFiles({chinese});
        // A second manager reads the same file back and shows the Chinese path unchanged.
        TFormpaper reopened(*control);
        QCOMPARE(reopened.rows(), QStringList{chinese});
    }

    void theSelectedPictureIsPreviewedKeepingItsProportions() {
        const QString wide = picture("wide.png", 400, 100), tall = picture("tall.png", 50, 200);
        writeList({wide, tall});
        TFormpaper manager(*control);
        selectRows(manager, {0});
        // The expected rects fit a 233-wide, 220-high area from the top-left corner. 400×100
        // scaled to width 233 gives height 58 (233 / 4, truncated), and 50×200 scaled to height
        // 220 gives width 55.
        QCOMPARE(manager.Image2->pictureRect(), QRect(0, 0, 233, 58));
        selectRows(manager, {1});
        QCOMPARE(manager.Image2->pictureRect(), QRect(0, 0, 55, 220));
    }

    void entriesThatAreNoPicturesPreviewNothingWithoutWaiting() {
        const QString pipe = QString::fromStdString((apppath() / "pictures" / "pipe.png").string());
        // Opening a FIFO for reading would block until a writer appears, so its preview returning
        // at all shows that the manager does not wait on it.
        QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        const QString folder = QString::fromStdString((apppath() / "pictures").string());
        const QString junk = QString::fromStdString((apppath() / "data" / "table.db").string());
        writeList({picture("real.png"), pipe, folder, junk, QStringLiteral("/no/such/picture.jpg")});
        TFormpaper manager(*control);
        QCOMPARE(manager.rows().size(), 5);
        // Selecting the real picture before each bad entry proves that the preview is cleared,
        // rather than merely never having been set.
        for (int row : {1, 2, 3, 4}) {
            selectRows(manager, {0});
            QVERIFY(!manager.Image2->picture().isNull());
            selectRows(manager, {row});
            QVERIFY2(manager.Image2->picture().isNull(), qPrintable(manager.rows()[row]));
        }
    }

    void deletingRemovesEverySelectedRowFromTheList() {
        const QString a = picture("a.png"), b = picture("b.png"), c = picture("c.png"), d = picture("d.png");
        writeList({a, b, c, d});
        TFormpaper manager(*control);
        // Rows 1 and 3 (b and d) go in one deletion. Deleting both rows that remain then leaves an
        // empty list, both shown and stored.
        selectRows(manager, {1, 3});
        manager.SpeedButton2Click();
        QCOMPARE(manager.rows(), (QStringList{a, c}));
        QCOMPARE(storedList(), lines({a, c}));
        selectRows(manager, {0, 1});
        manager.SpeedButton2Click();
        QVERIFY(manager.rows().isEmpty());
        QVERIFY(storedList().empty());
    }

    void theIntervalDialogShowsClampedValuesAndStoresItsOwn() {
        // Out-of-range stored values are clamped for display: 1500 minutes shows as 999, and -3
        // seconds shows as 0. Storing 2 minutes 30 seconds then gives a timer of (2 × 60 + 30) ×
        // 1000 = 150000 ms.
        curuser.papermin = 1500;
        curuser.papersec = -3;
        auto* dialog = new TFormsetpaper(h->dm);
        QCOMPARE(dialog->UpDown1->value(), 999);
        QCOMPARE(dialog->UpDown2->value(), 0);
        dialog->UpDown1->setValue(2);
        dialog->UpDown2->setValue(30);
        dialog->SpeedButton1Click();
        // Runs pending deferred deletions after the click, as the harness does after menu clicks.
        test::FormHarness::settle();
        QCOMPARE(curuser.papermin, 2);
        QCOMPARE(curuser.papersec, 30);
        QCOMPARE(h->dm.Timerpaper.interval(), 150000);
    }

    // A running rotation stops at an interval of 0 and takes a new one at once; a stopped one
    // starts only when the rotation is switched on.
    void afterALoginWithTheRotationOnPauseIsTheEnabledButton() {
        // The start-up's order: the windows first, then the timers, which check "开始" without a click.
        control.reset();
        h.reset(); // one program folder at a time: the old one's end closes the connection
        h = std::make_unique<test::FormHarness>();
        // Registering before ShowUserWindows lets the start-up steps below find the paper window
        // kind.
        registerWallpaper(h->context);
        // The user is made by hand rather than by login, so its row already has the rotation on
        // when settings load. The calls that follow keep the start-up's order: settings, windows,
        // timers, then startedUp.
        curuser.ID = CreateUser(h->folder.db(), apppath(), "rotating", std::nullopt, {2026, 12, 12});
        Statement st = h->folder.db().prepare(
            "UPDATE tableuser SET isfupapershow = 1, ispapershowing = 1, papermin = 1 WHERE ID=?");
        st.bind(1, curuser.ID);
        st.run();
        curuser.name = "rotating";
        h->dm.LoadUserSettings();
        h->dm.ShowUserWindows();
        h->dm.ApplyTimers();
        emit h->dm.startedUp();
        auto* window = qobject_cast<TFormfupaper*>(h->windows.window(WindowKey::paper));
        QVERIFY(window);
        QVERIFY(h->dm.Timerpaper.isActive());
        // With the timer running, play is disabled and pause enabled. After paperStop the two are
        // swapped.
        QVERIFY(!window->Imageplay->isEnabled());
        QVERIFY(window->Imagepause->isEnabled());
        h->click(items::paperStop);
        QVERIFY(window->Imageplay->isEnabled());
        QVERIFY(!window->Imagepause->isEnabled());
    }

    void thePictureManagerLeavesTheMenuAndTheTimersRunning() {
        registerWallpaper(h->context);
        // Should the menu's click wait inside the manager, close it so the test ends.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* manager = qobject_cast<TFormpaper*>(w)) manager->close();
        });
        rescue.start(3000);
        h->menu.click(items::paperManager);
        TFormpaper* manager = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TFormpaper*>(w); m && m->isVisible()) manager = m;
        QVERIFY(rescue.isActive());
        QVERIFY(manager);
        QVERIFY(!manager->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Asked again, the one open manager comes forward.
        h->menu.click(items::paperManager);
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TFormpaper*>(w); m && m->isVisible()) ++open;
        QCOMPARE(open, 1);
        manager->SpeedButton5->click();
        h->settle();
    }

    void theIntervalStartsOrStopsTheRotationTimer_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("showing");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("runsAfter");
        // An interval of 0 stops a running timer, and a stopped timer starts only when showing is
        // 1 and the interval is nonzero. "running, new interval" ends at (0 × 60 + 5) × 1000 =
        // 5000 ms.
        QTest::newRow("running, zero stops") << true << 1 << 0 << 0 << false;
        QTest::newRow("running, new interval") << true << 1 << 0 << 5 << true;
        QTest::newRow("stopped, switched on, starts") << false << 1 << 1 << 0 << true;
        QTest::newRow("stopped, switched off, stays") << false << 0 << 1 << 0 << false;
        QTest::newRow("stopped, zero never ticks") << false << 1 << 0 << 0 << false;
    }
    void theIntervalStartsOrStopsTheRotationTimer() {
        QFETCH(bool, running);
        QFETCH(int, showing);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(bool, runsAfter);
        curuser.ispapershowing = showing;
        // Starting from 60000 ms makes an interval the dialog failed to store show up in the last
        // check.
        h->dm.Timerpaper.setInterval(60000);
        if (running)
            h->dm.Timerpaper.start();
        else
            h->dm.Timerpaper.stop();
        auto* dialog = new TFormsetpaper(h->dm);
        dialog->UpDown1->setValue(minutes);
        dialog->UpDown2->setValue(seconds);
        dialog->SpeedButton1Click();
        test::FormHarness::settle();
        QCOMPARE(h->dm.Timerpaper.isActive(), runsAfter);
        if (runsAfter) QCOMPARE(h->dm.Timerpaper.interval(), (minutes * 60 + seconds) * 1000);
    }

    // The settings dialog's "应用" while the rotation runs: one change at once.
    void applyWhileTheRotationRunsChangesTheWallpaperOnce() {
        registerWallpaper(h->context);
        writeList({picture("a.png"), picture("b.png")});
        curuser.ispapershowing = 1;
        // Clearing the recorded calls leaves only the changes made by applying the dialog.
        h->platform.calls.clear();
        std::unique_ptr<TFormset> dialog(new TFormset(h->dm));
        dialog->ReloadSettingsDialog();
        dialog->sbyingClick();
        QCOMPARE(wallpaperChanges(), 1);
        curuser.ispapershowing = 0;
        // With the rotation off, applying again adds no change, so the count stays at 1.
        dialog->sbyingClick();
        QCOMPARE(wallpaperChanges(), 1);
    }

    // A list a person can repair (a folder, a pipe, a device, too large, unreadable) is reported
    // once, without waiting for OK, at the login's change and by the running timer; nothing throws.
    void anUnreadableListIsReportedOnceAndTheRotationGoesOn_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"folder", "fifo", "device", "large", "unreadable"})
            QTest::newRow(kind) << kind;
    }
    void anUnreadableListIsReportedOnceAndTheRotationGoesOn() {
        QFETCH(QString, kind);
        // Root ignores file permissions, so the unreadable case cannot be produced.
        if (kind == "unreadable" && geteuid() == 0) QSKIP("root reads any file");
        registerWallpaper(h->context);
        const fs::path list = control->listFile();
        // The list is removed first so that each kind replaces it. "device" links to /dev/zero,
        // which never ends, and "large" is one byte past kMaxListFileBytes.
        fs::remove(list);
        if (kind == "folder") fs::create_directory(list);
        if (kind == "fifo") QCOMPARE(mkfifo(list.c_str(), 0600), 0);
        if (kind == "device") fs::create_symlink("/dev/zero", list);
        if (kind == "large") writeFileAtomically(list, std::string(kMaxListFileBytes + 1, 'x'));
        if (kind == "unreadable") {
            writeListFile(list, {"x"});
            fs::permissions(list, fs::perms::none);
        }
        curuser.ispapershowing = 1;
        h->dm.ApplyTimers();
        // Applying the timers with the rotation on reads the list once and reports it in one
        // message that names the file.
        QCOMPARE(h->messages.size(), 1);
        QVERIFY2(h->messages[0].contains(QString::fromStdString(list.filename().string())),
                 qPrintable(h->messages[0]));
        // A 20 ms timer must tick at least twice with no second message: repeated failures are not
        // reported again, and the ticks keep running.
        h->dm.Timerpaper.start(20);
        QSignalSpy ticks(&h->dm.Timerpaper, &TickTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 2);
        QCOMPARE(h->messages.size(), 1);
        if (kind == "unreadable") fs::permissions(list, fs::perms::owner_all);
    }

    // A hand-edited user name that is a path reaches no file outside the data folder.
    void aUserNameThatIsAPathReachesNoFileOutsideTheDataFolder() {
        registerWallpaper(h->context);
        // A plain join of "../x" under the data folder would reach this file beside it. It is
        // planted with one entry, must still hold that entry after paperNext, and one message is
        // shown.
        const fs::path outside = apppath() / "xpaper.dat";
        writeListFile(outside, {"/nowhere/gone.png"});
        curuser.name = "../x";
        curuser.ispapershowing = 1;
        h->click(items::paperNext);
        QCOMPARE(readListFile(outside), std::vector<std::string>{"/nowhere/gone.png"});
        QCOMPARE(h->messages.size(), 1);
    }
};

QTEST_MAIN(PaperFormsTest)
#include "paper_forms_test.moc"
