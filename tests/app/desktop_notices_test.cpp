// Reminders at start-up and memo tasks reach the desktop's notification server besides the
// program's own popups, unless the person turned that off in the settings.
#include "calendar/registry.h"
#include "core/settings.h"
#include "core/users.h"
#include "organizer/registry.h"
#include "organizer/showtipform.h"
#include "support/form_harness.h"
#include "text/listfile.h"
#ifndef Q_MOC_RUN // moc cannot read <compare>, which dates bring
#include "core/clock.h"
#include "organizer/tasks.h"
#endif

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace tlv;

class DesktopNoticesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;

    QStringList notices() {
        QStringList found;
        for (const std::string& call : h->platform.calls)
            if (call.starts_with("notify ")) found << QString::fromStdString(call);
        return found;
    }

    // Logs in with an own festival today and a memo task due at start-up, then starts up.
    void startUp(const char* columns) {
        h->login(columns);
        const Date today = tlv::clock().today();
        writeListFile(UserFilePath(h->folder.app(), "tester", "fesmemo.dat"), {"我们的纪念日"});
        writeListFile(UserFilePath(h->folder.app(), "tester", "fesday.dat"),
                      {std::to_string(today.month) + "." + std::to_string(today.day)});
        writeListFile(UserFilePath(h->folder.app(), "tester", "fescheck2.dat"), {"1"});
        writeListFile(UserFilePath(h->folder.app(), "tester", "fescheck.dat"), {});
        TipRow row;
        row.userid = curuser.ID;
        row.time = "start";
        row.date = "everyday";
        row.istipmemo = 1;
        row.tipmemo = "喝水";
        InsertTip(h->folder.db(), row);
        registerCalendar(h->context);
        registerOrganizer(h->context);
        emit h->dm.startedUp();
        // The memo waits for nobody: it is open after the start-up pass, and closed here.
        QTRY_COMPARE(TFormshowtip::openMemos().size(), 1);
        TFormshowtip::openMemos().front()->accept();
    }

private slots:
    void init() { h = std::make_unique<test::FormHarness>(); }
    void cleanup() { h.reset(); }

    void startUpRemindersAndMemosAreNotified() {
        startUp("isfestip = 1, isnotify = 1");
        QCOMPARE(notices(), (QStringList{QStringLiteral("notify Tolvane提醒您 | 今天是我们的纪念日"),
                                         QStringLiteral("notify Tolvane提醒您 | 喝水")}));
    }

    void theSettingTurnsThemOff() {
        startUp("isfestip = 1, isnotify = 0");
        QVERIFY(notices().isEmpty());
    }
};

QTEST_MAIN(DesktopNoticesTest)
#include "desktop_notices_test.moc"
