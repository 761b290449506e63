/*
 * Sets the wallpaper one change at a time, in the way chosen for the session. The ways are a chain
 * of external commands, an Xfce property listing followed by one set per property, a Plasma script
 * sent over D-Bus, or drawing on the root window in a worker thread. apply() starts at once when
 * idle; otherwise it keeps only the newest file. Every way ends in done(), which reports the first
 * failure once and then starts the kept file or emits idle(). runProcess() gives each command a
 * timeout and exactly one callback.
 */
#include "platform/wallpapersetter.h"

#include "platform/rootwallpaper.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace tlv {
namespace {

// A setter that has not answered by then is taken as failed, so one stuck store cannot hold up
// every later change.
constexpr int kSetterTimeoutMs = 15000;

QStringList qtList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << QString::fromStdString(item);
    return list;
}

// Starts a program with its arguments and calls back once with success or the reason it failed.
void runProcess(QObject* owner, const SetterCommand& command,
                std::function<void(bool ok, const QString& reason, const QByteArray& output)> finished) {
    // The process is a child of owner and is deleted after it reports; the timer is its child and
    // goes with it.
    auto* process = new QProcess(owner);
    auto* timeout = new QTimer(process);
    timeout->setSingleShot(true);
    // The callback is shared by the three handlers below. The first call to finish clears it, so a
    // timeout or error followed by finished() reports only once.
    auto reply = std::make_shared<decltype(finished)>(std::move(finished));
    const QString program = QString::fromStdString(command.program);
    auto finish = [process, reply](bool ok, const QString& reason) {
        if (!*reply) return;
        const auto callback = std::move(*reply);
        *reply = nullptr;
        // Output is read before deleteLater so that setXfce receives the property listing.
        const QByteArray output = process->readAllStandardOutput();
        process->deleteLater();
        callback(ok, reason, output);
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, finish](QProcess::ProcessError e) {
                         // Only FailedToStart reports from here; on a timeout or crash the process
                         // is killed and the finished handler reports the outcome.
                         if (e == QProcess::FailedToStart)
                             finish(false, program + QStringLiteral(" 无法启动"));
                         else if (e == QProcess::Timedout || e == QProcess::Crashed)
                             process->kill();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, program, finish](int code, QProcess::ExitStatus status) {
                         // Success needs a normal exit with code 0; otherwise up to 300 characters
                         // of trimmed stderr are appended to the reason.
                         if (status == QProcess::NormalExit && code == 0) return finish(true, {});
                         const QString said =
                             QString::fromLocal8Bit(process->readAllStandardError()).trimmed().left(300);
                         finish(false, program + QStringLiteral(" 失败") +
                                           (said.isEmpty() ? QString() : QStringLiteral(": ") + said));
                     });
    // The finished signal that follows this kill finds the callback already cleared, so the
    // timeout reason is the one reported.
    QObject::connect(timeout, &QTimer::timeout, process, [process, program, finish] {
        process->kill();
        finish(false, program + QStringLiteral(" 没有应答"));
    });
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, qtList(command.arguments));
    timeout->start(kSetterTimeoutMs);
}

} // namespace

WallpaperSetter::WallpaperSetter(WallpaperSession session, Notice notice, QObject* parent)
    : QObject(parent), way_(chooseWallpaperWay(session)), notice_(std::move(notice)) {}

WallpaperSetter::~WallpaperSetter() = default;

void WallpaperSetter::apply(const QString& file) {
    // Only the newest request waits. If apply(a) is running and apply(b) then apply(c) arrive, c
    // starts after a and b is never set.
    if (busy_) {
        waiting_ = file;
        return;
    }
    start(file);
}

void WallpaperSetter::start(const QString& file) {
    busy_ = true;
    switch (way_) {
    case WallpaperWay::xfce:
        return setXfce(file);
    case WallpaperWay::xroot:
        return setRootWindow(file);
    case WallpaperWay::none:
        // No way exists, so this fails at once without running anything.
        return done(false, QStringLiteral("这个 Wayland 桌面没有可用的设置方法"));
    case WallpaperWay::plasma:
        // Plasma uses the command list when plasma-apply-wallpaperimage is on PATH, and the D-Bus
        // script otherwise.
        if (QStandardPaths::findExecutable(QStringLiteral("plasma-apply-wallpaperimage")).isEmpty())
            return setPlasmaOverDBus(file);
        break;
    default:
        break;
    }
    auto commands = wallpaperCommands(way_, file.toStdString());
    // An empty list means wallpaperCommands refused the path.
    if (commands.empty()) return done(false, QStringLiteral("图片路径含有桌面无法接受的字符: ") + file);
    // With required = 1, only a failure of the first command ends the chain; later commands may
    // fail and the result is still success.
    runCommands(std::move(commands), 0, 1);
}

void WallpaperSetter::runCommands(std::vector<SetterCommand> commands, std::size_t index,
                                  std::size_t required) {
    // Each command starts from the previous one's callback, so they run strictly one after
    // another; passing the end means success.
    if (index >= commands.size()) return done(true, {});
    const SetterCommand command = commands[index];
    runProcess(this, command,
               [this, commands = std::move(commands), index, required](bool ok, const QString& reason,
                                                                       const QByteArray&) mutable {
                   // Commands before index `required` are mandatory; a later failure is ignored
                   // and the next command runs.
                   if (!ok && index < required) return done(false, reason);
                   runCommands(std::move(commands), index + 1, required);
               });
}

void WallpaperSetter::setXfce(const QString& file) {
    // Xfce keeps one last-image per monitor and workspace: every one of them gets the picture.
    runProcess(
        this, {"xfconf-query", {"-c", "xfce4-desktop", "-l"}},
        [this, file](bool ok, const QString& reason, const QByteArray& output) {
            if (!ok) return done(false, reason);
            std::vector<SetterCommand> commands;
            // The properties come from parsing the `-l` listing that the first query printed.
            for (const std::string& property : xfceImageProperties(output.toStdString()))
                commands.push_back(
                    {"xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", file.toStdString()}});
            if (commands.empty()) return done(false, QStringLiteral("xfce4-desktop 中没有 last-image 设置"));
            const std::size_t all = commands.size();
            // Every property is mandatory here, so the first failed set ends the chain with its
            // reason.
            runCommands(std::move(commands), 0, all);
        });
}

void WallpaperSetter::setPlasmaOverDBus(const QString& file) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << QString::fromStdString(plasmaScript(file.toStdString()));
    // The call times out after kSetterTimeoutMs; the watcher is a child of this object and deletes
    // itself from its own handler.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kSetterTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->isError())
            return done(false, QStringLiteral("plasmashell: ") + watcher->error().message());
        done(true, {});
    });
}

void WallpaperSetter::setRootWindow(const QString& file) {
    // Decoding and scaling a large picture takes longer than a frame: it runs beside the loop.
    rootWorker_ = std::jthread([this, path = std::filesystem::path(file.toStdString())] {
        const bool ok = setRootWindowWallpaper(path);
        // done() is queued onto this object's thread, so busy_ and waiting_ are only ever touched
        // there.
        QMetaObject::invokeMethod(
            this, [this, ok] { done(ok, ok ? QString() : QStringLiteral("无法在 X 根窗口上画出图片")); },
            Qt::QueuedConnection);
    });
}

void WallpaperSetter::done(bool ok, const QString& reason) {
    // Only the first failure is reported, and only when a notice callback was given; busy_ is
    // cleared either way.
    if (!ok && !reported_ && notice_) {
        reported_ = true;
        notice_(QStringLiteral("壁纸没有能设置到桌面 (%1): %2。以后的失败不再提示。")
                    .arg(QString::fromLatin1(wallpaperWayName(way_)), reason));
    }
    busy_ = false;
    if (waiting_) {
        const QString next = *waiting_;
        waiting_.reset();
        // Calls start rather than apply, so busy_ is set again at once and the kept file is not
        // just queued again.
        return start(next);
    }
    emit idle();
}

} // namespace tlv
