// The skin chooser: listing a kind from the skins folder, storing a choice, rebuilding a shown
// window in place, and the tray tip's flag.
#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "platform/channelserver.h"
#include "skin/floatingwindows.h"
#include "skin/skinchooser.h"
#include "skin/skinitems.h"
#include "skin/skinpreview.h"
#include "skin_fixture.h"
#include "support/form_harness.h"
#include "windows/clockwindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

using namespace tlv;
namespace fs = std::filesystem;

// Each test starts from the harness and skins folder that init builds anew.
class SkinChooserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    // QPointer turns null once the chooser is deleted, which cleanup's check and
    // closingDestroysTheChooser rely on.
    QPointer<TFormskin> chooser;
    QStringList& messages() { return h->messages; }

    fs::path skins() const { return skinsFolder(apppath()); }

    // The clock files sorted by name, as the chooser lists them.
    QStringList clockFilesByName() const {
        // Only regular .qsclock files, ordered by the bytes of their UTF-8 names, so ASCII names
        // such as b.qsclock come before the CJK ones.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(skins()))
            if (entry.path().extension() == ".qsclock" && entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        QStringList list;
        for (const auto& name : names) list << QString::fromStdString(name);
        return list;
    }

    // Column 0 holds the row number, 1 the file name and 2 the author, as the tests below read
    // them.
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 0; row < chooser->ListView1->rowCount(); ++row)
            texts << chooser->ListView1->item(row, c)->text();
        return texts;
    }

    // Looks the file name up in column 1; -1 when it is not listed.
    int rowOf(const QString& file) const {
        for (int row = 0; row < chooser->ListView1->rowCount(); ++row)
            if (chooser->ListView1->item(row, 1)->text() == file) return row;
        return -1;
    }

    // Built on the harness's windows and menu but not shown; tests that need the screen call show.
    void openChooser() { chooser = new TFormskin(&h->windows, &h->menu); }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        // The folder is emptied and refilled so listings depend only on the files written here.
        fs::remove_all(skins());
        fs::create_directories(skins());
        test::writeClockSkin(skins() / "大表.qsclock", 90, 70, "甲");
        test::writeClockSkin(skins() / "小表.qsclock", 40, 40, "乙");
        test::writeClockSkin(skins() / "b.qsclock", 50, 50, "丙");
        // A directory with the clock extension, to prove the listing skips folders.
        fs::create_directories(skins() / "目录.qsclock");
        tqsinfo info;
        info.author = "丁";
        saveSkin(skins() / "信息.qsinfo", info);
        saveSkin(skins() / "便条.qsnote", tqsnote{});

        h->login();
        curuser.fu[windowIndex(WindowKey::clock)] = {20, 10, 10};
        // The stored clock skin is what labelnow shows on opening.
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "大表.qsclock");
        // Registers the clock window kind so the menu and the chooser can create and rebuild that
        // window.
        h->windows.registerKind<TFormfuclock>(WindowKey::clock);
        // Starts false so choosingATipSkinAsksForANewTip can see the choice set it.
        isnewicon = false;
    }
    void cleanup() {
        if (chooser) chooser->close();
        h.reset();
        // Clears the destroyer, whose lambda in choosingATipSkinAsksForANewTip captures a local by
        // reference that is gone after that test.
        setTrayTipDestroyer({});
    }

    void opensOnTheClockKindWithTheStoredName() {
        openChooser();
        QCOMPARE(chooser->windowTitle(), QString("Tolvane-更换皮肤"));
        QVERIFY(chooser->kindButton(SkinKind::clock)->isChecked());
        QCOMPARE(chooser->kindKey(), QString("clock"));
        QCOMPARE(chooser->labelnow->text(), QString("大表.qsclock"));
        QCOMPARE(column(1), (QStringList{"b.qsclock", "大表.qsclock", "小表.qsclock"})); // no folders
        QCOMPARE(column(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(chooser->ListView1->item(rowOf("小表.qsclock"), 2)->text(), QString("乙"));
    }

    void eachKindListsOnlyItsOwnExtensionAndNumbersRestart() {
        openChooser();
        // Switching kind relists at once from the other extension.
        chooser->kindButton(SkinKind::note)->click();
        QCOMPARE(chooser->kindKey(), QString("note"));
        QCOMPARE(column(1), QStringList{"便条.qsnote"});
        chooser->kindButton(SkinKind::info)->click();
        // Numbering starts again at 1 for each listing.
        QCOMPARE(column(0), QStringList{"1"});
        QCOMPARE(column(2), QStringList{"丁"});
        // No info skin is stored for this user, so the label shows the kind's default name.
        QCOMPARE(chooser->labelnow->text(), QString("淡雅卡通.qsinfo"));
        chooser->kindButton(SkinKind::clock)->click();
        QCOMPARE(column(0), (QStringList{"1", "2", "3"}));
        chooser->kindButton(SkinKind::wea)->click();
        // An empty listing still shows the kind's default in the label.
        QCOMPARE(chooser->ListView1->rowCount(), 0);
        QCOMPARE(chooser->labelnow->text(), QString("韩国卡通.qswea"));
    }

    // Every kind of the kinds table has its button, found by its name, with the kind's caption; a
    // click lists that kind and shows the user's stored skin of it (a new user's: the default).
    void everyKindOfTheTableHasItsButton() {
        openChooser();
        for (const WindowKind& row : kWindowKinds) {
            const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
            auto* button = chooser->findChild<QToolButton*>("sb" + name);
            QVERIFY2(button, row.name.data());
            QCOMPARE(button, chooser->kindButton(row.kind));
            QCOMPARE(button->text(),
                     QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())));
            button->click();
            QCOMPARE(chooser->kindKey(), name);
            // Clock is left out because init stored a skin for it.
            if (row.kind != SkinKind::clock)
                QCOMPARE(chooser->labelnow->text(),
                         QString::fromUtf8(row.defaultSkin.data(),
                                           static_cast<qsizetype>(row.defaultSkin.size())));
        }
    }

    void aDamagedFileStopsTheListingAtItsRow() {
        // Writes a file that the skin loader rejects.
        std::ofstream(skins() / "坏.qsclock") << "TPF0\x07tqsclock";
        // A stored name that labelnow would show if that listing had gone on to refresh it.
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "小表.qsclock");
        openChooser();
        const QStringList order = clockFilesByName();
        // The bad file's row index in the same order the chooser uses.
        const int bad = static_cast<int>(order.indexOf("坏.qsclock"));
        // The box waits until the chooser is on the screen, and gives the reason in Chinese.
        QVERIFY(messages().isEmpty());
        chooser->show();
        QTRY_COMPARE(messages().size(), 1);
        QCOMPARE(messages().first(), QString("坏.qsclock：皮肤文件不完整或已损坏"));
        // Rows stop right after the bad file: it is listed, later files are not.
        QCOMPARE(column(1), order.mid(0, bad + 1));
        QCOMPARE(chooser->ListView1->item(bad, 0)->text(), QString::number(bad + 1));
        // The bad row keeps its number but gets no author.
        QCOMPARE(chooser->ListView1->item(bad, 2)->text(), QString());
        QCOMPARE(chooser->labelnow->text(), QString()); // not refreshed by that listing
    }

    void onlyRegularFilesAreListed() {
        const fs::path fifo = skins() / "a.qsclock";
        // A FIFO has the extension but is not a regular file, so it must be skipped without being
        // opened.
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        // The symlink points at a regular file and is expected in the listing as c.qsclock, while
        // the FIFO a.qsclock is not.
        fs::create_symlink(skins() / "小表.qsclock", skins() / "c.qsclock");
        openChooser(); // a FIFO opened for reading would block here
        QCOMPARE(column(1), (QStringList{"b.qsclock", "c.qsclock", "大表.qsclock", "小表.qsclock"}));
        QVERIFY(messages().isEmpty());
    }

    void theSelectedSkinIsPreviewed() {
        openChooser();
        // No row is selected yet, so the preview holds no pixmap.
        QVERIFY(chooser->Imagepreview->pixmap().isNull());
        chooser->ListView1->selectRow(rowOf("大表.qsclock"));
        const QPixmap shown = chooser->Imagepreview->pixmap();
        QVERIFY(!shown.isNull());
        // The preview fills the label's contents rectangle exactly.
        QCOMPARE(shown.size(), chooser->Imagepreview->contentsRect().size());
        // The 90 × 70 test face sits in the middle of the desktop colour.
        const QImage image = shown.toImage();
        // The corner shows the desktop colour and the centre the face, so they must differ.
        QVERIFY(image.pixelColor(0, 0) != image.pixelColor(image.width() / 2, image.height() / 2));

        std::ofstream(skins() / "坏.qsclock") << "TPF0\x07tqsclock";
        // Clicking the current kind's button relists, so the new bad file appears.
        chooser->kindButton(SkinKind::clock)->click();
        chooser->ListView1->selectRow(rowOf("坏.qsclock"));
        // A skin that fails to load clears the pixmap and puts a text in its place.
        QVERIFY(chooser->Imagepreview->pixmap().isNull());
        QVERIFY(chooser->Imagepreview->text().startsWith("无法预览"));
    }

    void usingNeedsASelection() {
        openChooser();
        chooser->btnuse->click();
        QCOMPARE(messages(), QStringList{"请先选择皮肤"});
        QCOMPARE(SkinOf(h->folder.db(), curuser.ID, WindowKey::clock), std::string("大表.qsclock"));
    }

    void choosingForAHiddenWindowOnlyStoresTheName() {
        openChooser();
        chooser->ListView1->selectRow(rowOf("小表.qsclock"));
        chooser->btnuse->click();
        // Only the store and the label change: the window stays uncreated and its menu item
        // unchecked.
        QCOMPARE(SkinOf(h->folder.db(), curuser.ID, WindowKey::clock), std::string("小表.qsclock"));
        QCOMPARE(chooser->labelnow->text(), QString("小表.qsclock"));
        QVERIFY(!h->menu.isChecked("nclockshow"));
        QVERIFY(!h->windows.window(WindowKey::clock));
    }

    void choosingForAShownWindowRebuildsItInPlace() {
        h->menu.click("nclockshow");
        // Sets the window's opacity, which the rebuilt window must keep as 127.
        h->menu.click("nclocktou50");
        h->windows.window(WindowKey::clock)->move(150, 60);
        // The shown window takes the 90 × 70 size of its stored skin.
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(90, 70));
        openChooser();
        chooser->ListView1->selectRow(rowOf("小表.qsclock"));
        chooser->btnuse->click();
        // Flushes deferred deletions so the replaced window is gone before the new one is looked
        // up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFloatingWindow* w = h->windows.window(WindowKey::clock);
        QVERIFY(w && w->isVisible());
        QVERIFY(h->menu.isChecked("nclockshow"));
        QCOMPARE(w->size(), QSize(40, 40));
        // Position and opacity carry over to the rebuilt window; only the size follows the new 40
        // × 40 skin.
        QCOMPARE(w->pos(), QPoint(150, 60));
        QCOMPARE(w->opacity(), 127);
    }

    // Ostrel's "try-skin PATH": the file's skin on its window at once (shown if hidden), nothing
    // copied into the skins folder nor stored; a choice in the chooser ends it; a bad file is refused.
    void aTriedSkinIsWornUntilAChoice() {
        // Registers the skin items on the harness context before try-skin is dispatched through
        // the channel.
        registerSkinItems(h->context);
        const fs::path tried = h->folder.root() / "试用.qsclock";
        test::writeClockSkin(tried, 120, 100);
        const auto before = fs::directory_iterator(skins());
        // Counts the skins folder's entries before the try, to show afterwards that nothing was
        // copied in.
        const std::size_t files = std::distance(fs::begin(before), fs::end(before));
        QCOMPARE(h->dm.channel().dispatch("try-skin " + tried.string()), std::string("ok"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(h->menu.isChecked("nclockshow"));
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(120, 100));
        fs::remove(tried); // the sender's file may go at once: a re-created window still wears it
        // This menu click re-creates the clock window, which must still wear the tried skin after
        // its file is gone.
        h->menu.click("nclockmouse");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(120, 100));
        const auto after = fs::directory_iterator(skins());
        QCOMPARE(static_cast<std::size_t>(std::distance(fs::begin(after), fs::end(after))), files);
        QCOMPARE(SkinOf(h->folder.db(), curuser.ID, WindowKey::clock), std::string("大表.qsclock"));

        openChooser();
        chooser->ListView1->selectRow(rowOf("小表.qsclock"));
        chooser->btnuse->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Choosing in the chooser ends the try: the window takes the chosen 40 × 40 skin.
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(40, 40));

        std::ofstream(h->folder.root() / "坏.qsclock") << "TPF0 broken";
        const std::string refused =
            h->dm.channel().dispatch("try-skin " + (h->folder.root() / "坏.qsclock").string());
        // A file that fails to load is refused with a reply starting "error ", and the worn skin
        // stays.
        QVERIFY2(refused.starts_with("error "), refused.c_str());
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(40, 40));
    }

    void choosingATipSkinAsksForANewTip() {
        test::writeClockSkin(skins() / "tmp.qsclock", 10, 10);
        tqsicon icon;
        icon.author = "戊";
        saveSkin(skins() / "秋.qsicon", icon);
        int destroyed = 0;
        // Counts calls to the tray-tip destroyer, which a tip skin choice is expected to make
        // once.
        setTrayTipDestroyer([&destroyed] { ++destroyed; });
        openChooser();
        chooser->kindButton(SkinKind::icon)->click();
        QCOMPARE(chooser->kindKey(), QString("icon"));
        QCOMPARE(chooser->labelnow->text(), QString("Fall in love.qsicon"));
        chooser->ListView1->selectRow(0);
        chooser->btnuse->click();
        // The icon skin is stored for the user, and isnewicon flags that a new tip is needed.
        QCOMPARE(IconSkinOf(h->folder.db(), curuser.ID), std::string("秋.qsicon"));
        QVERIFY(isnewicon);
        QCOMPARE(destroyed, 1);
    }

    void closingDestroysTheChooser() {
        openChooser();
        chooser->show();
        chooser->btnclose->click();
        // Closing schedules the chooser's deletion; flushing it lets the QPointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chooser.isNull());
    }
};

// Generates main, which creates the application object the widgets need and runs each private slot
// as a test, with init and cleanup around each.
QTEST_MAIN(SkinChooserTest)
#include "skinchooser_test.moc"
