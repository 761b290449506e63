#include "core/tdm.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/errorbox.h"
#include "core/links.h"
#include "core/loginform.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "core/windowhost.h"
#include "platform/platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tlv {
namespace {

// Written by the signal handler, read by the event loop: the self-pipe way to turn a signal into
// an ordinary event.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
}

void setupTimer(QTimer& timer, const char* name, int intervalMs, bool running) {
    timer.setObjectName(name);
    timer.setInterval(intervalMs);
    if (running) timer.start();
}

} // namespace

Tdm::Tdm() : pop_(std::make_unique<TFormpop>()) {
    setObjectName("dm");
    setupTimer(Timerpaper, "Timerpaper", 20000, false);
    setupTimer(Timerbao, "Timerbao", 60000, true);
    setupTimer(Timertip, "Timertip", 60000, true);
    setupTimer(Timereye, "Timereye", 60000, false);
    setupTimer(timeruse, "timeruse", 60000, false);
    // The minute timers only need minute precision; coarse timers let the system batch wake-ups.
    for (QTimer* t : {&Timerbao, &Timertip, &Timereye, &timeruse}) t->setTimerType(Qt::CoarseTimer);

    connect(pop_.get(), &TFormpop::exitRequested, this, &Tdm::Close);
    connect(pop_.get(), &TFormpop::switchUserRequested, this, &Tdm::switchUser);
    connect(pop_.get(), &TFormpop::featureRequested, this, &Tdm::onMenuItem);
    connect(pop_.get(), &TFormpop::paperPlayChanged, this, &Tdm::onPaperPlay);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { SaveNow(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Tdm::Close);
    watchTerminationSignals();
}

Tdm::~Tdm() {
    if (ADOConnection1) setDatabase(nullptr);
    if (signalPipe[0] >= 0) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
}

void Tdm::setWindowHost(WindowHost* host) {
    pop_->setWindowHost(host);
}

bool Tdm::StartUp() {
    try {
        openDatabase();
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
        exitCode_ = 1;
        return false;
    }
    islogin = false;
    isnewicon = true;
    AutoLogin();
    if (!islogin) return false;
    LoadUserSettings();
    ApplyTimers();
    createTrayIcon();
    return true;
}

void Tdm::openDatabase() {
    setAppPath(programFolder());
    ADOConnection1 = std::make_unique<Database>(apppath() / "data" / "table.db");
    setDatabase(ADOConnection1.get());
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
    for (const auto& w : kWindows) pop_->runShowAction(w.key);
    pop_->CheckTouItems();
}

void Tdm::ApplyTimers() {
    if (curuser.bao == "wu")
        Timerbao.stop();
    else
        Timerbao.start();
    Timerpaper.setInterval(PaperIntervalMs(curuser));
    runPaperTimer();
    if (curuser.iseye == 1)
        Timereye.start();
    else
        Timereye.stop();
    pop_->setChecked(curuser.ispapershowing == 1 ? "npaperplay" : "npaperstop", true);
    timeruse.start();
}

void Tdm::onPaperPlay(bool playing) {
    curuser.ispapershowing = playing ? 1 : 0;
    runPaperTimer();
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

void Tdm::SaveNow() {
    if (curuser.ID == 0) return;
    if (WindowHost* host = pop_->windowHost()) host->storePlaces();
    SaveUserSettings(database(), curuser, flagsFromMenu());
}

void Tdm::Close() {
    if (closed_) return;
    closed_ = true;
    if (WindowHost* host = pop_->windowHost()) host->storePlaces();
    if (TrayIcon1) TrayIcon1->hide();
    try {
        if (curuser.ID != 0) SaveUserSettings(database(), curuser, flagsFromMenu());
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    }
    QCoreApplication::exit(exitCode_);
}

void Tdm::switchUser() {
    ClearAutoLogin(database(), curuser.ID);
    QThread::msleep(1000);
    platform().startProgram(apppath() / "tolvane");
    Close();
}

void Tdm::onMenuItem(const QString& name) {
    if (name == "N5") {
        QMessageBox::about(nullptr, "关于 Tolvane",
                           "<b>Tolvane v3.0</b><br>你的桌面小助手：时钟、农历、天气、通讯录、便条与壁纸。");
    } else if (name == "N6") {
        platform().openDocument(links::kHomePage);
    } else if (name == "N7") {
        platform().openDocument(links::kForum);
    } else if (name == "N8") {
        platform().openDocument(links::kBlog);
    } else if (name == "N49") {
        platform().openDocument(links::kSkins);
    } else if (name == "N14" || name == "N15") {
        platform().setCdDoor(name == "N14");
    } else if (name == "N34") {
        platform().startProgram(apppath() / "ostrel");
    }
}

void Tdm::createTrayIcon() {
    TrayIcon1 = new QSystemTrayIcon(programIcon(), this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->setToolTip("Tolvane");
    TrayIcon1->setContextMenu(pop_->PopupMenu1);
    // StatusNotifierItem hosts report clicks only; any click hides the date tip as a button-up does.
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, [this] { TrayIcon1MouseUp(); });
    TrayIcon1->show();
    watchTrayIconWidget();
}

// On XEmbed tray hosts Qt draws the icon in a small widget of its own, made anew whenever a tray
// host appears; watching the application's mouse events for that widget gives the hover and
// button-up events the date tip needs, whenever the host starts.
void Tdm::watchTrayIconWidget() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isTrayIconWidget(w)) w->setMouseTracking(true);
    qApp->installEventFilter(this);
}

bool Tdm::isTrayIconWidget(const QObject* object) {
    return object->isWidgetType() && qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

bool Tdm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (isTrayIconWidget(watched)) TrayIcon1MouseMove();
        break;
    case QEvent::MouseButtonRelease:
        if (isTrayIconWidget(watched)) TrayIcon1MouseUp();
        break;
    case QEvent::Show:
        if (isTrayIconWidget(watched)) static_cast<QWidget*>(watched)->setMouseTracking(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Tdm::TrayIcon1MouseMove() {
    // The date tip joins here.
}

void Tdm::TrayIcon1MouseUp() {
    // The date tip joins here.
}

void Tdm::watchTerminationSignals() {
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &byte, 1);
        Close();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace tlv
