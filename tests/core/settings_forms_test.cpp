// The settings dialog, the minute services and the update dialog, driven through their handlers.
#include "core/appstate.h"
#include "core/clock.h"
#include "core/coreservices.h"
#include "core/dialogs.h"
#include "core/eyeform.h"
#include "core/settingsform.h"
#include "core/tdm.h"
#include "core/updateform.h"
#include "core/updown.h"
#include "core/users.h"
#include "core/versionrecord.h"
#include "fake_window_host.h"
#include "support/form_harness.h"
#include "text/date.h"
#include "text/listfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstdlib>

using namespace tlv;

namespace {

// A Clock whose now and uptime the test sets directly. It is installed with setClock, and cleanup
// removes it.
class FixedClock : public Clock {
public:
    LocalTime time;
    std::uint32_t uptime = 0;
    LocalTime now() const override { return time; }
    std::uint32_t uptimeMs() const override { return uptime; }
};

// Answers every request with one canned HTTP reply; silent leaves connections unanswered.
class CannedServer : public QTcpServer {
public:
    QByteArray reply;
    bool silent = false;
    CannedServer() {
        // With no port given, listening picks a free port, which host() reads back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // Each request is read and thrown away, then the same reply is written and the
                // connection closed. With silent, the connection stays open and gets no reply, so
                // the client keeps waiting.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (silent) return;
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(serverPort()); }
    // Content-Length counts bytes of the UTF-8 body, so "正式版" adds 9 to it, not 3.
    void serve(const std::string& body) {
        reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(qsizetype(body.size())) + "\r\n\r\n" +
                QByteArray(body.data(), qsizetype(body.size()));
    }
};

// A calendar date as the day number that a version record holds.
double day(int y, int m, int d) {
    return toDayNumber({y, m, d});
}

} // namespace

// Tests that end the program leave Qt's quit flag set, so nested event loops would return at once:
// waits here poll instead.
class SettingsFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    QStringList inputs;  // prompts of the input boxes shown
    QStringList answers; // typed into them in turn; "" once they run out (a cancelled box)

    // DeleteOnClose is turned off so the caller owns the dialog and deletes it.
    // ReloadSettingsDialog fills the controls from the current user.
    TFormset* openDialog() {
        auto* dialog = new TFormset(h->dm);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->ReloadSettingsDialog();
        return dialog;
    }
    // QVERIFY here returns only from this helper, so a missing name fails the test without
    // stopping the caller.
    void selectUser(TFormset& dialog, const QString& name) {
        const auto found = dialog.ListView1->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        dialog.ListView1->selectRow(found.first()->row());
    }
    // Reads the table directly, independent of what the dialog lists.
    int userCount() {
        Statement st = h->folder.db().prepare("SELECT COUNT(*) AS n FROM tableuser");
        st.step();
        return st.integer("n");
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        inputs.clear();
        answers.clear();
        // Replaces the input box. Each prompt is recorded, and the next queued answer is returned.
        setInputHook([this](const QString& prompt) {
            inputs << prompt;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    void cleanup() {
        setInputHook({});
        // The clock is reset before the harness is destroyed, so the next test never reads a
        // FixedClock from a test that has ended.
        setClock(nullptr);
        h.reset();
    }

    // A stored value outside an up-down's range clamps the position, while the label shows the
    // stored number. For example, cpumsec 1550 gives position 15 and "1.5", weahour 30 gives
    // position 12 with "30", and festipday 150 gives position 99 with "150".
    void reloadShowsStoredNumbersWhileTheUpDownsStopAtTheirLimits() {
        h->login("cpumsec = 1550, weahour = 30, lifesec = 0, festipday = 150, isbirthtip = 0, bao = 'half'");
        std::unique_ptr<TFormset> d(openDialog());
        QVERIFY(d->rbbaohalf->isChecked());
        QCOMPARE(d->udcpu->position(), 15);
        QCOMPARE(d->lcpu->text(), "1.5");
        QCOMPARE(d->udweather->position(), 12);
        QCOMPARE(d->lweather->text(), "30");
        QCOMPARE(d->udlizhi->position(), 1);
        QCOMPARE(d->llizhi->text(), "0");
        QCOMPARE(d->udfes->position(), 99);
        QCOMPARE(d->lfes->text(), "150");
        QVERIFY(d->cbfes->isChecked() && d->udfes->isEnabled());
        QVERIFY(!d->cbbirth->isChecked() && !d->udbirth->isEnabled());
        QVERIFY(d->cbeye->isChecked());
    }

    // Applying stores the positions, so cpumsec 1550, shown as 15, is stored as 1500, and weahour
    // 30 is stored as 12. The lead time is taken from its label, so festipday keeps 150 even
    // though its up-down stops at 99.
    void applyStoresTheUpDownsAndTheLeadTimeLabels() {
        h->login("cpumsec = 1550, weahour = 30, festipday = 150");
        std::unique_ptr<TFormset> d(openDialog());
        d->rbbaowu->setChecked(true);
        d->cbeye->setChecked(false);
        d->udram->stepUp(); // 2 -> 3
        QCOMPARE(d->lram->text(), "3");
        d->cbrun->setChecked(true);
        d->sbyingClick();
        QCOMPARE(h->column("cpumsec"), 1500);
        QCOMPARE(h->column("weahour"), 12);
        QCOMPARE(h->column("festipday"), 150);
        QCOMPARE(h->column("ramsec"), 3);
        QCOMPARE(h->column("iseye"), 0);
        QCOMPARE(curuser.bao, std::string("wu"));
        // Choosing "wu" and clearing the eye box stop both timers at once.
        QVERIFY(!h->dm.Timerbao.isActive());
        QVERIFY(!h->dm.Timereye.isActive());
        QVERIFY(ReadIsRun(database()));
        // Ticking cbrun stores the setting and asks the platform to write the autostart entry for
        // the program.
        QVERIFY(h->platform.calls.back().rfind("autostart on ", 0) == 0);
    }

    // One step from 1.0 shows 1.1 and stores 1100 ms. Unticking the lead-time box disables its
    // up-down and stores isfestip 0.
    void theCpuLabelCountsTenthsAndTheLeadTimeBoxEnablesItsUpDown() {
        h->login();
        std::unique_ptr<TFormset> d(openDialog());
        d->udcpu->stepUp();
        QCOMPARE(d->lcpu->text(), "1.1");
        d->cbfes->click();
        QVERIFY(!d->udfes->isEnabled());
        d->sbyingClick();
        QCOMPARE(h->column("cpumsec"), 1100);
        QCOMPARE(h->column("isfestip"), 0);
    }

    void applyPushesTheIntervalsIntoTheShownWindows() {
        h->login();
        test::FakeWindowHost host;
        h->dm.setWindowHost(&host);
        std::unique_ptr<TFormset> d(openDialog());
        d->sbyingClick();
        QVERIFY(host.calls.contains("apply intervals"));
        // The harness's own host is put back, so teardown works with its windows and not with this
        // local one.
        h->dm.setWindowHost(&h->windows);
    }

    // SpeedButton9 only fills the controls with defaults. The database keeps lifesec 20 until OK
    // applies them, and then it becomes 1.
    void personalDefaultsAreOnlyShownUntilApplied() {
        h->login("bao = 'wu', iseye = 0, lifesec = 20, cpumsec = 3000, isfestip = 0, festipday = 3");
        std::unique_ptr<TFormset> d(openDialog());
        d->SpeedButton9Click();
        QVERIFY(d->rbbaoone->isChecked());
        const QList<std::pair<QLabel*, QString>> labels{
            {d->lweather, "1"}, {d->llizhi, "1"}, {d->lcpu, "1.0"}, {d->lram, "2"},  {d->ldir, "2"},
            {d->lnote, "10"},   {d->linfo, "10"}, {d->lfes, "7"},   {d->lbirth, "7"}};
        for (const auto& [label, text] : labels) QCOMPARE(label->text(), text);
        QVERIFY(d->cbeye->isChecked() && d->cbfes->isChecked() && d->cbbirth->isChecked());
        QCOMPARE(h->column("lifesec"), 20);
        d->sbokClick();
        QCOMPARE(h->column("lifesec"), 1);
        QCOMPARE(h->column("cpumsec"), 1000);
        QCOMPARE(h->column("festipday"), 7);
    }

    void theWeatherSourceIsShownAppliedAndRestored() {
        h->login("weasource = 'page'");
        std::unique_ptr<TFormset> d(openDialog());
        QVERIFY(d->rbweapage->isChecked() && !d->rbweaforecast->isChecked());
        d->SpeedButton9Click();
        QVERIFY(d->rbweaforecast->isChecked());
        // The defaults change the radio buttons only; curuser keeps "page" until apply.
        QCOMPARE(curuser.weasource, std::string("page"));
        d->sbyingClick();
        QCOMPARE(curuser.weasource, std::string("forecast"));
        d->rbweapage->setChecked(true);
        d->sbyingClick();
        Statement st = database().prepare("SELECT weasource FROM tableuser WHERE ID = ?");
        st.bind(1, curuser.ID);
        QVERIFY(st.step());
        QCOMPARE(st.text("weasource"), std::string("page"));
    }

    void desktopNotificationsAreAPersonalSettingOnByDefault() {
        h->login();
        QCOMPARE(curuser.isnotify, 1);
        std::unique_ptr<TFormset> d(openDialog());
        QVERIFY(d->cbnotify->isChecked());
        d->cbnotify->setChecked(false);
        d->sbyingClick();
        QCOMPARE(curuser.isnotify, 0);
        QCOMPARE(h->column("isnotify"), 0);
        d->SpeedButton9Click(); // the defaults
        QVERIFY(d->cbnotify->isChecked());
    }

    // Row 1 is the new user, after the logged-in one. Column 2 shows whether a password is set.
    // The birthday is shown without zero padding, and useday, usehour and usemin form the usage
    // text.
    void theUserTableShowsEveryUser() {
        h->login();
        CreateUser(h->folder.db(), apppath(), "小红", "pw", {2008, 10, 1});
        h->folder.db().exec("UPDATE tableuser SET useday = 2, usehour = 3, usemin = 15 WHERE name = '小红'");
        std::unique_ptr<TFormset> d(openDialog());
        QCOMPARE(d->ListView1->rowCount(), 2);
        QStringList line;
        for (int c = 0; c < 5; ++c) line << d->ListView1->item(1, c)->text();
        QCOMPARE(line, (QStringList{"小红", "否", "是", "2008-10-1", "2天3小时15分钟"}));
        QCOMPARE(d->ListView1->item(0, 2)->text(), "否");
    }

    void theUserTablesLastColumnReachesItsEdgeAfterAReload() {
        h->login();
        CreateUser(h->folder.db(), apppath(), "tom", "", {2008, 10, 1});
        std::unique_ptr<TFormset> d(openDialog());
        auto* tabs = d->findChild<QTabWidget*>();
        tabs->setCurrentIndex(tabs->indexOf(d->ListView1->parentWidget()));
        // The dialog is shown on the user tab so the header has real section sizes to measure.
        d->show();
        QCoreApplication::processEvents();
        QHeaderView* header = d->ListView1->horizontalHeader();
        auto reachesEdge = [&] {
            const int last = header->count() - 1;
            return header->sectionViewportPosition(last) + header->sectionSize(last) ==
                   d->ListView1->viewport()->width();
        };
        QVERIFY(reachesEdge());
        selectUser(*d, "tom");
        answers = {"new"};
        // Setting a password reloads the table, and the last section must still end at the
        // viewport's right edge.
        d->SpeedButton7Click();
        QVERIFY(reachesEdge());
    }

    void deletingAUserAsksItsPasswordExactly() {
        h->login();
        CreateUser(h->folder.db(), apppath(), "tom", "Secret", {2008, 10, 1});
        std::unique_ptr<TFormset> d(openDialog());
        d->SpeedButton6Click();
        QCOMPARE(h->messages.last(), "欲删除,先选定");
        selectUser(*d, "tom");
        h->answer = false;
        d->SpeedButton6Click();
        QCOMPARE(h->messages.last(), "真的要删除?删后无法恢复");
        QCOMPARE(userCount(), 2);
        h->answer = true;
        // Case counts: "secret" is refused, and an empty answer from a cancelled box is refused
        // too.
        for (QString wrong : {"secret", ""}) { // "" is a cancelled box
            answers = {wrong};
            d->SpeedButton6Click();
            QCOMPARE(h->messages.last(), "密码错误");
        }
        QCOMPARE(inputs.last(), "输入密码吧");
        // Surrounding spaces are trimmed before the comparison, so this answer deletes tom.
        answers = {"  Secret "};
        d->SpeedButton6Click();
        QCOMPARE(userCount(), 1);
        QCOMPARE(d->ListView1->rowCount(), 1);
        QVERIFY(!h->dm.closed());
    }

    void deletingTheLoggedInUserEndsTheProgram() {
        h->login();
        // The logged-in user has no password, so deleting it asks nothing and closes the program.
        CreateUser(h->folder.db(), apppath(), "other", std::nullopt, {2008, 10, 1});
        std::unique_ptr<TFormset> d(openDialog());
        selectUser(*d, "tester");
        d->SpeedButton6Click();
        QVERIFY2(inputs.isEmpty(), "no password to ask");
        QVERIFY(h->dm.closed());
        QCOMPARE(userCount(), 1);
    }

    void aPasswordSetForAUserWithoutOneProtectsIt() {
        h->login();
        std::unique_ptr<TFormset> d(openDialog());
        d->SpeedButton7Click();
        QCOMPARE(h->messages.last(), "欲改密码,先选定");
        selectUser(*d, "tester");
        answers = {""};
        d->SpeedButton7Click();
        QCOMPARE(inputs, QStringList{"请输入新密码(想取消就留空)"});
        QVERIFY2(FindUser(database(), "tester")->noPassword, "an empty answer changes nothing");
        // The answer is trimmed before storing, and CheckLogin then accepts "new1".
        answers = {" New1 "};
        d->SpeedButton7Click();
        QVERIFY(!FindUser(database(), "tester")->noPassword);
        QVERIFY(!CheckLogin(database(), "tester", "whatever"));
        QVERIFY(CheckLogin(database(), "tester", "new1"));
        QCOMPARE(d->ListView1->item(0, 2)->text(), "是");
        inputs.clear();
        answers = {"new1"};
        // With a password set, changing it asks for the old one first; this answer is refused.
        selectUser(*d, "tester");
        d->SpeedButton7Click();
        QCOMPARE(inputs, QStringList{"请输入旧密码"});
        QCOMPARE(h->messages.last(), "密码不对!");
    }

    void theChimeFollowsTheSettingOverADay() {
        FixedClock fixed;
        setClock(&fixed);
        // Over 1440 minutes the chime plays 24 times for "one", 48 times for "half" (each half
        // hour) and never for "wu". curuser is set directly, without logging in.
        for (auto [bao, expected] : {std::pair{"one", 24}, {"half", 48}, {"wu", 0}}) {
            curuser.bao = bao;
            h->platform.calls.clear();
            for (int m = 0; m < 24 * 60; ++m) {
                fixed.time = {{2026, 12, 12}, m / 60, m % 60, 0};
                TimerbaoTimer();
            }
            QCOMPARE(int(h->platform.calls.size()), expected);
        }
        // The calls were cleared before the "wu" pass, so nothing remains.
        QVERIFY(h->platform.calls.empty());
        curuser.bao = "one";
        fixed.time.minute = 0;
        TimerbaoTimer();
        // The chime plays bao.wav from the program's data folder.
        QCOMPARE(QString::fromStdString(h->platform.calls.back()),
                 "play " + QString::fromStdString((apppath() / "data" / "bao.wav").string()));
    }

    void theEyeCareBannerComesOnTheHourOfUptimeAndGoes() {
        FixedClock fixed;
        setClock(&fixed);
        auto banners = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TFormeye*>(w) != nullptr;
            return n;
        };
        // 61 minutes of uptime shows no banner; 120 minutes 30 s shows one.
        fixed.uptime = 61 * 60000;
        TimereyeTimer();
        QCOMPARE(banners(), 0);
        fixed.uptime = 120 * 60000 + 30000;
        TimereyeTimer();
        QCOMPARE(banners(), 1);
        TFormeye* eye = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TFormeye*>(w)) eye = e;
        // The banner is a 400×20 strip at the top left that lets mouse events pass through and
        // stays on top. Timer1 at 5 s removes it, and settle processes pending events before
        // counting again.
        QCOMPARE(eye->geometry(), QRect(0, 0, 400, 20));
        QVERIFY(eye->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(eye->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(eye->Timer1.interval(), 5000);
        QVERIFY(eye->Timer1.isActive());
        eye->Timer1Timer();
        test::FormHarness::settle();
        QCOMPARE(banners(), 0);
    }

    // One minute past day 0, 23:59 rolls over to day 1, 00:00.
    void theUsageTickCountsAMinute() {
        h->login("useday = 0, usehour = 23, usemin = 59");
        timeruseTimer();
        QCOMPARE(h->column("useday"), 1);
        QCOMPARE(h->column("usehour"), 0);
        QCOMPARE(h->column("usemin"), 0);
    }

    // "应用" pressed more often than the usage timer ticks: the minutes are still counted, and the
    // chime and eye-care timers keep their phase too.
    void applyKeepsTheMinuteTimersRunning() {
        registerCoreServices(h->context);
        h->login("bao = 'one', iseye = 1, useday = 0, usehour = 0, usemin = 0");
        std::vector<std::unique_ptr<QSignalSpy>> ticks;
        // Each timer runs every 400 ms, and eight applies 150 ms apart take 1.2 s. At least two
        // ticks each are possible only if apply leaves the timers running; a restart every 150 ms
        // would allow none.
        for (TickTimer* t : {&h->dm.Timerbao, &h->dm.Timereye, &h->dm.timeruse}) {
            t->start(400);
            ticks.push_back(std::make_unique<QSignalSpy>(t, &TickTimer::timeout));
        }
        std::unique_ptr<TFormset> d(openDialog());
        for (int press = 0; press < 8; ++press) {
            QTest::qWait(150);
            d->sbyingClick();
        }
        for (const auto& spy : ticks) QVERIFY(spy->count() >= 2);
        QVERIFY(h->column("usemin") >= 2);
    }

    void theUpdateDialogReportsNewerThenAFailureClearsTheMark() {
        // The stored record is older than the one served, so the first check reports a newer
        // version.
        writeFileAtomically(apppath() / "update.dat", EncodeVersionRecord({"v3.0", day(2026, 12, 12)}));
        CannedServer server;
        server.serve(EncodeVersionRecord({"v3.1 正式版", day(2027, 1, 2)}));
        // Points the update check at the canned server.
        qputenv("TOLVANE_UPDATE_HOST", server.host());
        auto* dialog = new TFormupdate(h->dm);
        QSignalSpy finished(dialog, &TFormupdate::checkFinished);
        // The check starts in the constructor and runs on a worker, so it is already running here.
        QVERIFY(dialog->checking());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(dialog->lstate->text(), "存在新版本!");
        QCOMPARE(dialog->lversion->text(), "v3.1 正式版");
        QCOMPARE(dialog->ldate->text(), "2027-1-2");
        QVERIFY(dialog->newerFound());

        // An HTML page is not a version record and gives the program-error state. The closed
        // server below gives the network state.
        server.serve("<html><body>502 Bad Gateway</body></html>");
        dialog->btncheckClick();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        QCOMPARE(dialog->lstate->text(), "程序出错");
        server.close();
        dialog->btncheckClick();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 10000);
        QCOMPARE(dialog->lstate->text(), "程序不能检测更新,请确保网络连接");
        QVERIFY(dialog->btncheck->isEnabled());
        // After the failures the mark is cleared, so download only says no newer version was found
        // and the program stays open.
        dialog->BitBtn1Click();
        QCOMPARE(h->messages.last(), "还没有检测到新版本呢");
        QVERIFY(!h->dm.closed());
        qunsetenv("TOLVANE_UPDATE_HOST");
        delete dialog;
    }

    void downloadOpensThePageAndEndsTheProgram() {
        writeFileAtomically(apppath() / "update.dat", EncodeVersionRecord({"v3.0", day(2026, 12, 12)}));
        CannedServer server;
        // The same version as the stored one reads as up to date, with "无" as the version.
        server.serve(EncodeVersionRecord({"v3.0", day(2026, 12, 12)}));
        qputenv("TOLVANE_UPDATE_HOST", server.host());
        std::unique_ptr<TFormupdate> dialog(new TFormupdate(h->dm));
        QSignalSpy finished(dialog.get(), &TFormupdate::checkFinished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(dialog->lstate->text(), "此软件的版本已经是最新的");
        QCOMPARE(dialog->lversion->text(), "无");

        server.serve(EncodeVersionRecord({"v3.2", day(2027, 5, 5)}));
        dialog->btncheckClick();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        // Once a newer version has been found, download opens the page through the platform and
        // closes the program.
        dialog->BitBtn1Click();
        QCOMPARE(h->platform.calls.back(), std::string("open https://tolvane.example.net/download/"));
        QCOMPARE(h->messages.last(), "由于下载安装升级包,本程序将自动关闭");
        QVERIFY(h->dm.closed());
        qunsetenv("TOLVANE_UPDATE_HOST");
    }

    void closingTheDialogAbandonsARunningCheck() {
        CannedServer server;
        server.silent = true;
        qputenv("TOLVANE_UPDATE_HOST", server.host());
        auto* dialog = new TFormupdate(h->dm);
        QVERIFY(dialog->checking());
        QTest::qWait(100);
        // The silent server keeps the request open. The 1.5 s wait gives a worker that outlives
        // the dialog time to finish while the test still runs.
        delete dialog; // does not wait for the worker
        QTest::qWait(1500);
        qunsetenv("TOLVANE_UPDATE_HOST");
    }
};

// QTEST_MAIN creates a QApplication, which the dialogs and widgets here need.
QTEST_MAIN(SettingsFormsTest)
#include "settings_forms_test.moc"
