// The festival manager: switches written at every click, own entries added, changed and deleted
// through the dialog, and the dialog's checks.
#include "calendar/festivalform.h"
#include "calendar/registry.h"
#ifndef Q_MOC_RUN // moc cannot read the standard <compare> the date header brings
#include "calendar/festivals.h"
#endif
#include "core/appstate.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "support/form_harness.h"
#include "text/listfile.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace tlv;

namespace {

// Answers the next modal dialog: `fill` sets its fields, then "确定" is clicked (cancelled when
// fill returns false).
void answerDialog(std::function<bool(TFormnewfes&)> fill) {
    // A zero-delay single shot runs once the event loop turns, which first happens inside the
    // modal loop opened by the click that follows. At that point the dialog is the active modal
    // widget. A failing QVERIFY only leaves the lambda.
    QTimer::singleShot(0, [fill] {
        auto* dialog = qobject_cast<TFormnewfes*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (fill(*dialog))
            dialog->SpeedButton1->click();
        else
            dialog->reject();
    });
}

} // namespace

class FestivalFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    // Counts calls of the change callback the manager is built with; it is reset in init.
    int changes = 0;

    FestivalFiles files() { return festivalFiles(apppath(), sharedpath(), curuser.name); }
    std::unique_ptr<TFormfes> manager() {
        auto m = std::make_unique<TFormfes>(apppath(), sharedpath(), curuser.name, [this] { ++changes; });
        // Delete-on-close is off, so the unique_ptr stays the only owner. Fill loads the lists
        // before the test reads them.
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        m->Fill();
        return m;
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        h->login();
        changes = 0;
    }
    void cleanup() { h.reset(); }

    // The manager the tray item opens tells whoever shows reminders that a switch changed.
    void theTrayItemsManagerAnnouncesChangedReminders() {
        registerCalendar(h->context);
        // The click that opens the manager must not emit; only the unchecked switch does, once.
        QSignalSpy announced(&h->dm, &Tdm::remindersChanged);
        h->click(items::festivalManager);
        TFormfes* opened = nullptr;
        // The click hands back no pointer, so the manager is found among the top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TFormfes*>(widget)) opened = m;
        QVERIFY(opened);
        QCOMPARE(announced.count(), 0);
        opened->CheckList1->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(announced.count(), 1);
        opened->close();
    }

    void standardListShowsEveryEntryAndWritesItsSwitches() {
        // Two switches for 179 entries: item 1 is off because of its 0, and item 2 is off because
        // the file ends before it. One change then rewrites the file at full length.
        writeListFile(files().standardSwitches, {"1", "0"}); // shorter than the list
        auto m = manager();
        QCOMPARE(m->CheckList1->count(), 179);
        QCOMPARE(m->CheckList1->item(0)->text(), QStringLiteral("元旦(1.1)"));
        QCOMPARE(m->CheckList1->item(170)->text(), QStringLiteral("春节(一月初一)"));
        QCOMPARE(m->CheckList1->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(m->CheckList1->item(2)->checkState(), Qt::Unchecked);
        m->CheckList1->item(0)->setCheckState(Qt::Unchecked);
        const std::vector<std::string> written = readListFile(files().standardSwitches);
        QCOMPARE(written.size(), std::size_t(179));
        QCOMPARE(written[0], std::string("0"));
        QCOMPARE(changes, 1);
    }

    void ownEntriesAddedChangedAndDeleted() {
        auto m = manager();
        // With no own entry selected, the edit button only shows a message.
        m->sbfixClick();
        QCOMPARE(h->messages, QStringList{"大哥,先选个自定义节日嘛"});

        // Choosing day 31 in March and then moving to February must bring the day down to 29;
        // otherwise the dialog is cancelled and the checks below fail.
        answerDialog([](TFormnewfes& d) {
            d.UpDown1->setValue(3);
            d.UpDown2->setValue(31);
            d.UpDown1->setValue(2); // the day follows the shorter month
            if (d.UpDown2->value() != 29) return false;
            d.Edit1->setText(QStringLiteral("生日会"));
            return true;
        });
        m->sbaddClick();
        QCOMPARE(m->CheckList2->count(), 1);
        QCOMPARE(m->CheckList2->item(0)->text(), QStringLiteral("生日会(2.29)"));
        // A new entry's switch starts on and is written as 1 with CRLF.
        QCOMPARE(readFileBytes(files().ownSwitches), std::string("1\r\n"));

        m->CheckList2->item(0)->setCheckState(Qt::Unchecked);
        m->CheckList2->setCurrentRow(0);
        // The edit dialog must open showing the selected entry's month and day.
        answerDialog([](TFormnewfes& d) {
            if (d.UpDown1->value() != 2 || d.UpDown2->value() != 29) return false;
            d.UpDown1->setValue(10);
            d.UpDown2->setValue(1);
            return true;
        });
        m->sbfixClick();
        QCOMPARE(m->CheckList2->item(0)->text(), QStringLiteral("生日会(10.1)"));
        QCOMPARE(m->CheckList2->item(0)->checkState(), Qt::Unchecked); // its switch is kept

        m->CheckList2->setCurrentRow(0);
        // Deleting the only entry leaves all three own-list files empty.
        m->sbdelClick();
        QCOMPARE(m->CheckList2->count(), 0);
        for (const auto& file : {files().ownNames, files().ownKeys, files().ownSwitches})
            QCOMPARE(readFileBytes(file), std::string());
    }

    void aNamelessEntryIsRefused() {
        TFormnewfes dialog(QStringLiteral("节日管理-添加节日"));
        // Confirming with an empty name shows a message and leaves the result at 0, so the dialog
        // is not accepted.
        dialog.SpeedButton1Click();
        QCOMPARE(h->messages, QStringList{"有没有名字的节日吗?"});
        QCOMPARE(dialog.result(), 0);
    }
};

QTEST_MAIN(FestivalFormsTest)
#include "festival_forms_test.moc"
