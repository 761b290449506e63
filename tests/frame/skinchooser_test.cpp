// The skin chooser: listing a kind from the skins folder, storing a choice, rebuilding a shown
// window in place, and the tray tip's flag.
#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "skin/floatingwindows.h"
#include "skin/skinchooser.h"
#include "skin_fixture.h"
#include "support/form_harness.h"
#include "windows/clockwindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <fstream>

using namespace tlv;
namespace fs = std::filesystem;

class SkinChooserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    QPointer<TFormskin> chooser;
    QStringList& messages() { return h->messages; }

    fs::path skins() const { return skinsFolder(apppath()); }

    // The clock files as the directory listing returns them.
    QStringList clockFilesInDirectoryOrder() const {
        QStringList names;
        for (const auto& entry : fs::directory_iterator(skins()))
            if (entry.path().extension() == ".qsclock" && !entry.is_directory())
                names << QString::fromStdString(entry.path().filename().string());
        return names;
    }

    QStringList column(int c) const {
        QStringList texts;
        for (int row = 0; row < chooser->ListView1->rowCount(); ++row)
            texts << chooser->ListView1->item(row, c)->text();
        return texts;
    }

    int rowOf(const QString& file) const {
        for (int row = 0; row < chooser->ListView1->rowCount(); ++row)
            if (chooser->ListView1->item(row, 1)->text() == file) return row;
        return -1;
    }

    void openChooser() { chooser = new TFormskin(&h->windows, &h->menu); }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        fs::remove_all(skins());
        fs::create_directories(skins());
        test::writeClockSkin(skins() / "大表.qsclock", 90, 70, "甲");
        test::writeClockSkin(skins() / "小表.qsclock", 40, 40, "乙");
        test::writeClockSkin(skins() / "b.qsclock", 50, 50, "丙");
        fs::create_directories(skins() / "目录.qsclock");
        tqsinfo info;
        info.author = "丁";
        saveSkin(skins() / "信息.qsinfo", info);
        saveSkin(skins() / "便条.qsnote", tqsnote{});

        h->login();
        curuser.fu[windowIndex(WindowKey::clock)] = {20, 10, 10};
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "大表.qsclock");
        h->windows.registerKind<TFormfuclock>(WindowKey::clock);
        isnewicon = false;
    }
    void cleanup() {
        if (chooser) chooser->close();
        h.reset();
        setTrayTipDestroyer({});
    }

    void opensOnTheClockKindWithTheStoredName() {
        openChooser();
        QCOMPARE(chooser->windowTitle(), QString("Tolvane-更换皮肤"));
        QVERIFY(chooser->sbclock->isChecked());
        QCOMPARE(chooser->kindKey(), QString("clock"));
        QCOMPARE(chooser->labelnow->text(), QString("大表.qsclock"));
        QCOMPARE(column(1), clockFilesInDirectoryOrder()); // directories are skipped
        QCOMPARE(column(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(chooser->ListView1->item(rowOf("小表.qsclock"), 2)->text(), QString("乙"));
    }

    void eachKindListsOnlyItsOwnExtensionAndNumbersRestart() {
        openChooser();
        chooser->sbnote->click();
        QCOMPARE(chooser->kindKey(), QString("note"));
        QCOMPARE(column(1), QStringList{"便条.qsnote"});
        chooser->sbinfo->click();
        QCOMPARE(column(0), QStringList{"1"});
        QCOMPARE(column(2), QStringList{"丁"});
        QCOMPARE(chooser->labelnow->text(), QString("淡雅卡通.qsinfo"));
        chooser->sbclock->click();
        QCOMPARE(column(0), (QStringList{"1", "2", "3"}));
        chooser->sbwea->click();
        QCOMPARE(chooser->ListView1->rowCount(), 0);
        QCOMPARE(chooser->labelnow->text(), QString("韩国卡通.qswea"));
    }

    void aDamagedFileStopsTheListingAtItsRow() {
        std::ofstream(skins() / "坏.qsclock") << "TPF0\x07tqsclock";
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::clock, "小表.qsclock");
        openChooser();
        const QStringList order = clockFilesInDirectoryOrder();
        const int bad = static_cast<int>(order.indexOf("坏.qsclock"));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(column(1), order.mid(0, bad + 1));
        QCOMPARE(chooser->ListView1->item(bad, 0)->text(), QString::number(bad + 1));
        QCOMPARE(chooser->ListView1->item(bad, 2)->text(), QString());
        QCOMPARE(chooser->labelnow->text(), QString()); // not refreshed by that listing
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
        QCOMPARE(SkinOf(h->folder.db(), curuser.ID, WindowKey::clock), std::string("小表.qsclock"));
        QCOMPARE(chooser->labelnow->text(), QString("小表.qsclock"));
        QVERIFY(!h->menu.isChecked("nclockshow"));
        QVERIFY(!h->windows.window(WindowKey::clock));
    }

    void choosingForAShownWindowRebuildsItInPlace() {
        h->menu.click("nclockshow");
        h->menu.click("nclocktou50");
        h->windows.window(WindowKey::clock)->move(150, 60);
        QCOMPARE(h->windows.window(WindowKey::clock)->size(), QSize(90, 70));
        openChooser();
        chooser->ListView1->selectRow(rowOf("小表.qsclock"));
        chooser->btnuse->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFloatingWindow* w = h->windows.window(WindowKey::clock);
        QVERIFY(w && w->isVisible());
        QVERIFY(h->menu.isChecked("nclockshow"));
        QCOMPARE(w->size(), QSize(40, 40));
        QCOMPARE(w->pos(), QPoint(150, 60));
        QCOMPARE(w->opacity(), 127);
    }

    void choosingATipSkinAsksForANewTip() {
        test::writeClockSkin(skins() / "tmp.qsclock", 10, 10);
        tqsicon icon;
        icon.author = "戊";
        saveSkin(skins() / "秋.qsicon", icon);
        int destroyed = 0;
        setTrayTipDestroyer([&destroyed] { ++destroyed; });
        openChooser();
        chooser->sbicon->click();
        QCOMPARE(chooser->kindKey(), QString("icon"));
        QCOMPARE(chooser->labelnow->text(), QString("Fall in love.qsicon"));
        chooser->ListView1->selectRow(0);
        chooser->btnuse->click();
        QCOMPARE(IconSkinOf(h->folder.db(), curuser.ID), std::string("秋.qsicon"));
        QVERIFY(isnewicon);
        QCOMPARE(destroyed, 1);
    }

    void closingDestroysTheChooser() {
        openChooser();
        chooser->show();
        chooser->btnclose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chooser.isNull());
    }
};

QTEST_MAIN(SkinChooserTest)
#include "skinchooser_test.moc"
