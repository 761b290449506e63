#include "core/tdm.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/loginform.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "core/windowhost.h"
#include "platform/channelserver.h"
#include "platform/platform.h"
#include "platform/termination.h"
#include "platform/trayhover.h"
#include "text/listfile.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tlv {
namespace {

void setupTimer(TickTimer& timer, const char* name, int intervalMs, bool running) {
    timer.setObjectName(name);
    timer.setInterval(intervalMs);
    if (running) timer.start();
}

// Changed settings reach the store this long after the last change, however many came.
constexpr int kSaveDelayMs = 2000;
// The answer of a run that is ending to a second start.
constexpr const char* kEndingReply = "ending";

const char* const kNoTrayTitle = "Tolvane 的图标无法显示";
const char* const kNoTrayText = "这个桌面没有系统托盘，看不到 Tolvane 的图标。"
                                "要打开 Tolvane 的菜单，请在应用程序菜单中再次启动 Tolvane，"
                                "菜单就会在鼠标处打开；也可以在任一浮动窗口上单击右键，选择“Tolvane”。";

} // namespace

Tdm::Tdm() : pop_(std::make_unique<TFormpop>()) {
    setObjectName("dm");
    setupTimer(Timerpaper, "Timerpaper", 20000, false);
    setupTimer(Timerbao, "Timerbao", 60000, true);
    setupTimer(Timertip, "Timertip", 60000, true);
    setupTimer(Timereye, "Timereye", 60000, false);
    setupTimer(timeruse, "timeruse", 60000, false);
    saveSoon_.setSingleShot(true);
    saveSoon_.setInterval(kSaveDelayMs);
    connect(&saveSoon_, &QTimer::timeout, this, [this] {
        std::string error;
        if (!closed_ && !writeSettings(error))
            std::fprintf(stderr, "tolvane: settings not saved: %s\n", error.c_str());
    });
    setSettingsSaveHook([this] { SaveSoon(); });

    connect(pop_.get(), &TFormpop::exitRequested, this, [this] { Close(ExitReason::menu); });
    connect(pop_.get(), &TFormpop::switchUserRequested, this, &Tdm::switchUser);
    connect(pop_.get(), &TFormpop::paperPlayChanged, this, &Tdm::onPaperPlay);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { SaveNow(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Close(ExitReason::session); });
    auto* signals_ = new TerminationSignals(this);
    connect(signals_, &TerminationSignals::received, this, [this] { Close(ExitReason::signal); });

    channel_ = new ProgramChannel(this);
    channel_->addRequest("menu", [this](const std::string&) {
        // An ending run cannot serve the start: it tries again and then owns the folder.
        if (closed_) return std::string(kEndingReply);
        showMenuAtPointer();
        return std::string("ok");
    });
}

Tdm::~Tdm() {
    setSettingsSaveHook({});
    if (ADOConnection1) setDatabase(nullptr);
}

void Tdm::setWindowHost(WindowHost* host) {
    pop_->setWindowHost(host);
}

bool Tdm::StartUp() {
    // Every step before the event loop may meet a damaged, locked or read-only store: its own
    // text in the error box and exit code 1, never an abort. An exit asked meanwhile (a signal
    // during a message box) ends the start-up at the next step.
    try {
        setUpFolders();
        if (!claimDataFolder()) {
            // Handed to the program already running: nothing of this run is written.
            closed_ = true;
            return false;
        }
        openDatabase();
        removeStrayTemporaryFiles(apppath() / "data");
        islogin = false;
        isnewicon = true;
        AutoLogin();
        if (!islogin || closed_) return false;
        LoadUserSettings();
    } catch (const std::exception& e) {
        // Also on standard error: a start from the desktop's autostart leaves it in the session log.
        std::fprintf(stderr, "tolvane: %s\n", e.what());
        showErrorBox(QString::fromUtf8(e.what()));
        exitCode_ = 1;
        closed_ = true;
        return false;
    }
    ShowUserWindows();
    if (closed_) return false;
    ApplyTimers();
    createTrayIcon();
    // Each handler reports its own errors; one that escapes all the same must not end the program
    // (past main it would abort it) over a file a person can fix.
    try {
        emit startedUp();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
    return !closed_;
}

bool Tdm::claimDataFolder() {
    DataFolderClaim claim = channel_->claim(apppath(), "menu");
    for (int tries = 0;
         claim.outcome == DataFolderClaim::Outcome::handedOver && claim.reply == kEndingReply && tries < 50;
         ++tries) {
        QThread::msleep(200);
        claim = channel_->claim(apppath(), "menu");
    }
    switch (claim.outcome) {
    case DataFolderClaim::Outcome::owner:
        return true;
    case DataFolderClaim::Outcome::handedOver:
        if (claim.reply != kEndingReply) return false;
        break;
    case DataFolderClaim::Outcome::unlocked:
        // A file system without locks: run as programs always did here, without the guard.
        std::fprintf(stderr,
                     "tolvane: cannot lock the data folder (%s); not guarded against a second start\n",
                     claim.error.c_str());
        return true;
    case DataFolderClaim::Outcome::silent:
        break;
    }
    // Running beside it would write its settings over the other's: better not to start.
    throw std::runtime_error("另一个 Tolvane 正在使用数据文件夹 " + apppath().string() + "，但没有应答。");
}

void Tdm::openDatabase() {
    ADOConnection1 = std::make_unique<Database>(apppath() / "data" / "table.db");
    setDatabase(ADOConnection1.get());
    AddLaterColumns(database());
}

void Tdm::AutoLogin() {
    if (auto user = FindAutoLoginUser(database())) {
        curuser.name = user->name;
        curuser.ID = user->id;
        islogin = true;
        return;
    }
    login_ = std::make_unique<TFormlogin>();
    islogin = login_->run();
    login_.reset();
}

void Tdm::LoadUserSettings() {
    StoredSettings stored = ReadUserSettings(database(), curuser.ID);
    // The login set ID and name; everything else comes from the row.
    stored.user.ID = curuser.ID;
    stored.user.name = curuser.name;
    curuser = stored.user;
    // All "显示" marks first, then "鼠标穿透", then "始终最前".
    struct FlagItem {
        bool FuFlags::*flag;
        const char* what;
    };
    for (auto [flag, what] :
         {FlagItem{&FuFlags::show, "show"}, {&FuFlags::mouse, "mouse"}, {&FuFlags::top, "top"}})
        for (const auto& w : kWindows)
            pop_->setChecked(TFormpop::windowItem(w.key, what), stored.flags[windowIndex(w.key)].*flag);
    pop_->CheckTouItems();
}

void Tdm::ShowUserWindows() {
    // A window that fails (its data unreadable) is reported like any error and the others still come.
    for (const auto& w : kWindows) {
        if (closed_) return;
        try {
            pop_->runShowAction(w.key);
        } catch (const std::exception& e) {
            showErrorBox(QString::fromUtf8(e.what()));
        }
    }
}

void Tdm::ApplyTimers() {
    // A minute timer that runs already keeps its phase: restarted at every "应用", the usage minute
    // under way was lost, and pressed more often than once a minute no minute was counted at all.
    const auto keepRunning = [](TickTimer& timer, bool on) {
        if (!on)
            timer.stop();
        else if (!timer.isActive())
            timer.start();
    };
    keepRunning(Timerbao, curuser.bao != "wu");
    Timerpaper.setInterval(PaperIntervalMs(curuser));
    runPaperTimer();
    keepRunning(Timereye, curuser.iseye == 1);
    pop_->setChecked(curuser.ispapershowing == 1 ? items::paperPlay : items::paperStop, true);
    keepRunning(timeruse, true);
    if (curuser.ispapershowing == 1) emit paperChangeDue();
}

void Tdm::onPaperPlay(bool playing) {
    curuser.ispapershowing = playing ? 1 : 0;
    runPaperTimer();
    SaveSoon();
}

// A Qt timer of 0 ms would fire continuously; an interval of 0 means the rotation never ticks.
void Tdm::runPaperTimer() {
    if (curuser.ispapershowing == 1 && Timerpaper.interval() > 0)
        Timerpaper.start();
    else
        Timerpaper.stop();
}

std::array<FuFlags, kWindowCount> Tdm::flagsFromMenu() const {
    std::array<FuFlags, kWindowCount> flags{};
    for (const auto& w : kWindows)
        flags[windowIndex(w.key)] = {pop_->isShown(w.key), pop_->isMouse(w.key), pop_->isTop(w.key)};
    return flags;
}

bool Tdm::writeSettings(std::string& error) {
    if (curuser.ID == 0) return true;
    try {
        if (WindowHost* host = pop_->windowHost()) host->storePlaces();
        SaveUserSettings(database(), curuser, flagsFromMenu());
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void Tdm::SaveNow() {
    saveSoon_.stop();
    std::string error;
    if (!writeSettings(error)) std::fprintf(stderr, "tolvane: settings not saved: %s\n", error.c_str());
}

void Tdm::SaveSoon() {
    if (!closed_ && curuser.ID != 0) saveSoon_.start();
}

void Tdm::Close(ExitReason reason) {
    if (closed_) return;
    closed_ = true;
    saveSoon_.stop();
    if (TrayIcon1) TrayIcon1->hide();
    std::string error;
    if (!writeSettings(error)) {
        exitCode_ = 1;
        // Nobody may be there to press OK when a signal or the session's end closes the program.
        if (reason == ExitReason::menu)
            showErrorBox(QString::fromUtf8(error.c_str()));
        else
            std::fprintf(stderr, "tolvane: settings not saved at exit: %s\n", error.c_str());
    }
    // Everything is written: a start from now on owns the folder and reads these settings.
    channel_->release();
    // Before the event loop runs, exit() would be lost: StartUp and main look at closed().
    QCoreApplication::exit(exitCode_);
}

void Tdm::switchUser() {
    ClearAutoLogin(database(), curuser.ID);
    QThread::msleep(1000);
    // This run's exit steps first (they give the data folder up), so that the new run owns the
    // folder and reads the settings this run has just written.
    Close();
    platform().startProgram(programFolder() / "tolvane");
}

void Tdm::showMenuAtPointer() {
    if (closed_) return;
    if (!islogin) {
        if (login_) {
            login_->raise();
            login_->activateWindow();
        }
        return;
    }
    pop_->PopupMenu1->popup(QCursor::pos());
}

void Tdm::noticeMissingTrayHost() {
    if (closed_ || trayNoticeGiven_ || platform().trayHostPresent()) return;
    trayNoticeGiven_ = true;
    platform().notify(kNoTrayTitle, kNoTrayText, [](bool answered) {
        if (!answered) openMessage(QString::fromUtf8(kNoTrayText));
    });
}

void Tdm::createTrayIcon() {
    TrayIcon1 = new QSystemTrayIcon(programIcon(), this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->setToolTip("Tolvane");
    TrayIcon1->setContextMenu(pop_->PopupMenu1);
    // StatusNotifierItem hosts report clicks only; any click counts as a button-up.
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, &Tdm::trayIconReleased);
    TrayIcon1->show();
    auto* watcher = new TrayIconWatcher(this);
    connect(watcher, &TrayIconWatcher::hovered, this, &Tdm::trayIconHovered);
    connect(watcher, &TrayIconWatcher::released, this, &Tdm::trayIconReleased);
    QTimer::singleShot(kTrayHostGraceMs, this, &Tdm::noticeMissingTrayHost);
}

} // namespace tlv
