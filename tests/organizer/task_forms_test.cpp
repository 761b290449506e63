// The task manager and dialog driven as a person would, and memo popups stacking under the real
// task timer.
#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/updown.h"
#include "core/users.h"
#include "organizer/newtipform.h"
#include "organizer/showtipform.h"
#include "organizer/taskitems.h"
#include "organizer/tasks.h"
#include "organizer/tipform.h"
#include "skin/textbox.h"
#include "support/form_harness.h"
#include "support/program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace tlv;

class TaskFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProgramFolder> folder;
    // Every message the forms show is collected here by the hook set in init.
    QStringList messages;

    // The date, time and action columns of one list row.
    QStringList rowTexts(TFormtip& manager, int row) {
        QTreeWidgetItem* item = manager.ListView1->topLevelItem(row);
        return {item->text(0), item->text(1), item->text(2)};
    }
    void addTask(const std::string& memo, const std::string& time = "everymin") {
        addTask(memo, time, folder->db());
    }
    // Static, so the scheduler test can write into the harness's own database. The value 42 shows
    // up in the dialog's every-hour field.
    static void addTask(const std::string& memo, const std::string& time, Database& db) {
        TipRow row;
        row.userid = curuser.ID;
        row.time = time;
        row.timeeveryhour = 42;
        row.date = "everyday";
        row.istipmemo = 1;
        row.tipmemo = memo;
        InsertTip(db, row);
    }

private slots:
    void init() {
        folder = std::make_unique<test::TempProgramFolder>();
        // The user is reset before a new one is created, so no setting carries over from the
        // previous test.
        curuser = tuser{};
        curuser.ID = CreateUser(folder->db(), apppath(), "tester", std::nullopt, {2026, 12, 13});
        messages.clear();
        setMessageHook([this](const QString& text) {
            messages << text;
            return true;
        });
    }
    void cleanup() {
        setMessageHook({});
        folder.reset();
    }

    void addingAnEveryMinuteMemoListsAndStoresIt() {
        TFormtip manager;
        manager.runDialog = [](TFormnewtip& dialog) {
            QCOMPARE(dialog.rbstart->isChecked(), true);
            QCOMPARE(dialog.rbdatepoint->isChecked(), true);
            QCOMPARE(dialog.eweb->text(), QStringLiteral("http://"));
            QCOMPARE(dialog.lopen->text(), QStringLiteral("(无)"));
            dialog.rbeverymin->setChecked(true);
            dialog.rbeveryday->setChecked(true);
            dialog.cbmemo->setChecked(true);
            dialog.ememo->setText(QStringLiteral("喝水"));
            dialog.sbok->click();
        };
        manager.btnadd->click();
        QCOMPARE(manager.ListView1->topLevelItemCount(), 1);
        // The memo text in the action column is followed by two spaces.
        QCOMPARE(rowTexts(manager, 0), (QStringList{"每天", "每分钟", "弹出提示:喝水  "}));
        const auto rows = ReadTips(folder->db(), curuser.ID);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].time, std::string("everymin"));
        QCOMPARE(rows[0].istipweb, 0);
    }

    void confirmRefusesNoActionAndAnUnchosenFile() {
        TFormnewtip dialog;
        // With no action checked, the first confirm reports "选个任务吧". With the file action checked
        // but no file chosen, the second one reports its own message.
        dialog.sbok->click();
        dialog.cbweb->setChecked(true);
        dialog.cbopen->setChecked(true);
        dialog.sbok->click();
        QCOMPARE(messages, (QStringList{"选个任务吧", "选择了打开文件就该选择文件嘛!"}));
        QCOMPARE(dialog.result, 0);
        // A fixed path stands in for the file chooser.
        dialog.chooseFile = [](QWidget*) { return QStringLiteral("/tmp/报告 1.txt"); };
        dialog.SpeedButton1->click();
        QCOMPARE(dialog.lopen->text(), QStringLiteral("/tmp/报告 1.txt"));
        dialog.sbok->click();
        QCOMPARE(dialog.result, 1);
    }

    void modifyOpensTheRowsRuleAndKeepsItsPlace() {
        addTask("一");
        addTask("二", "everyhour");
        addTask("三");
        TFormtip manager;
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(1));
        manager.runDialog = [](TFormnewtip& dialog) {
            QVERIFY(dialog.rbeveryhour->isChecked());
            QCOMPARE(dialog.leveryhour->text(), QStringLiteral("42"));
            QCOMPARE(dialog.ememo->text(), QStringLiteral("二"));
            // One step up turns 42 into 43. The row below then shows the new minute and "重启" after
            // the memo.
            dialog.UpDowneveryhour->stepUp();
            QCOMPARE(dialog.leveryhour->text(), QStringLiteral("43"));
            dialog.cbshutdown->setChecked(true);
            dialog.rbreboot->setChecked(true);
            dialog.sbok->click();
        };
        manager.btnfix->click();
        QCOMPARE(rowTexts(manager, 1), (QStringList{"每天", "每小时43分", "弹出提示:二  重启   "}));
        // The next row is unchanged and rows keep their places.
        QCOMPARE(rowTexts(manager, 2)[2], QStringLiteral("弹出提示:三  "));
    }

    void longDatesAndWeekdaysShowWhole() {
        for (const char* date : {"2026-12-13", "week"}) {
            TipRow row;
            row.userid = curuser.ID;
            row.time = "start";
            row.date = date == std::string("week") ? "week" : "point";
            row.datepoint = date;
            row.dateweek.fill(1);
            row.istipmemo = 1;
            row.tipmemo = "看";
            InsertTip(folder->db(), row);
        }
        TFormtip manager;
        manager.show();
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                // The text with the cell's margins on both sides.
                const QString text = manager.ListView1->topLevelItem(r)->text(c);
                // 6 pixels cover the cell margins on both sides of the text.
                QVERIFY2(manager.ListView1->fontMetrics().horizontalAdvance(text) + 6 <=
                             manager.ListView1->columnWidth(c),
                         qPrintable(text));
            }
        QCOMPARE(manager.ListView1->topLevelItem(0)->text(0), QStringLiteral("2026-12-13"));
    }

    void cancelLeavesTheRowAsItWas() {
        addTask("一");
        TFormtip manager;
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(0));
        manager.runDialog = [](TFormnewtip& dialog) {
            dialog.cbmemo->setChecked(false);
            dialog.sbcancel->click();
        };
        manager.btnfix->click();
        // Cancel drops the unchecked memo, so the stored row still has its memo.
        QCOMPARE(ReadTips(folder->db(), curuser.ID)[0].istipmemo, 1);
    }

    void deleteNeedsASelectionAndRemovesThatRow() {
        addTask("一");
        addTask("二");
        addTask("三");
        TFormtip manager;
        // With no selection, both buttons only report and change nothing.
        manager.btndel->click();
        manager.btnfix->click();
        QCOMPARE(messages, (QStringList{"要删除就要先选定", "要修改就要先选定"}));
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(2));
        manager.btndel->click();
        QCOMPARE(manager.ListView1->topLevelItemCount(), 2);
        // Deleting the third row leaves "二" in second place.
        QCOMPARE(rowTexts(manager, 1)[2], QStringLiteral("弹出提示:二  "));
    }

    void theMemoPopupShowsTheMemo() {
        TFormshowtip popup(QStringLiteral("下午三点开会"));
        QCOMPARE(popup.windowTitle(), QStringLiteral("Tolvane提醒您"));
        QCOMPARE(popup.size(), QSize(330, 144));
        QCOMPARE(popup.Button1->text(), QStringLiteral("好,我知道了"));
        QCOMPARE(popup.Button1->geometry(), QRect(104, 102, 129, 38));
        QCOMPARE(popup.Label1->shownLines(), QStringList{"下午三点开会"});
        QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void theSchedulerTimerStacksMemosAndEachCheckResumesWhenItsMemoCloses() {
        // The real start-up pass and the real task timer (made fast): an every-minute memo, then an
        // every-minute file. Every check waits for its memo before its file; none stops the next.
        test::FormHarness h;
        h.login("isnotify = 0"); // only the file opens reach the platform here
        registerTasks(h.context);
        addTask("每分钟", "everymin", h.folder.db());
        TipRow file;
        file.userid = curuser.ID;
        file.time = "everymin";
        file.date = "everyday";
        file.istipopen = 1;
        file.tipopen = "/tmp/日报.txt";
        InsertTip(h.folder.db(), file);
        // Should a memo hold the event loop, close every memo after a while so the test ends.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            for (TFormshowtip* memo : TFormshowtip::openMemos()) memo->reject();
        });
        rescue.start(10000);
        // A 300 ms interval lets several checks run within the wait below.
        h.dm.Timertip.setInterval(300);
        h.dm.Timertip.start();
        // This emits the signal that runs the start-up pass.
        emit h.dm.startedUp();
        // Waits until three memos are open. The file opens of these checks are still waiting, so
        // the platform has had no calls yet.
        QTRY_COMPARE_WITH_TIMEOUT(TFormshowtip::openMemos().size(), 3, 5000);
        h.dm.Timertip.stop();
        QVERIFY(h.platform.calls.empty());
        const QList<TFormshowtip*> memos = TFormshowtip::openMemos();
        // The newest lies over the older ones and disables them.
        QVERIFY(QApplication::activeModalWidget() == memos[2] || memos[2]->isModal());
        // Each newer memo has the previous one as its parent.
        QVERIFY(memos[2]->parentWidget() == memos[1] && memos[1]->parentWidget() == memos[0]);
        for (int i = 2; i >= 0; --i) {
            QCOMPARE(memos[i]->Label1->text(), QStringLiteral("每分钟"));
            memos[i]->Button1->click();
            // Closing the newest memo first lets one waiting check go on, so one more file open is
            // recorded after each close.
            QCOMPARE(h.platform.calls.size(), std::size_t(3 - i));
        }
        QCOMPARE(h.platform.calls, (std::vector<std::string>(3, "open /tmp/日报.txt")));
        QVERIFY(TFormshowtip::openMemos().isEmpty());
        // Stopped so it cannot fire after the test has finished.
        rescue.stop();
    }
};

QTEST_MAIN(TaskFormsTest)
#include "task_forms_test.moc"
