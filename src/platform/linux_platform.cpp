#include "platform/linux_platform.h"
#include "platform/wallpapersetter.h"
#include "platform/xdgfolders.h"

#include "text/listfile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QString>

#include <cstdlib>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tlv {
namespace fs = std::filesystem;

LinuxPlatform::LinuxPlatform() = default;

LinuxPlatform::~LinuxPlatform() {
    // A chime still playing is waited for (it is cut off after its time limit).
    if (chime_.joinable()) chime_.join();
}

std::string LinuxPlatform::openArgument(const std::string& pathOrUrl) {
    // xdg-open, and the program it hands the text to, would read "-x" as an option. Addresses start
    // with their scheme's letter, so only a relative path can start with '-': it goes absolute.
    // Other texts pass unchanged, so a desktop that guesses "www.example.com" still may.
    if (pathOrUrl.empty() || pathOrUrl.front() != '-') return pathOrUrl;
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(pathOrUrl), ec);
    return ec ? "./" + pathOrUrl : absolute.string();
}

void LinuxPlatform::openDocument(const std::string& pathOrUrl) {
    if (pathOrUrl.empty()) return;
    // An argument list, never a shell: the text cannot become a command.
    QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(openArgument(pathOrUrl))});
}

void LinuxPlatform::startProgram(const fs::path& program) {
    QProcess::startDetached(QString::fromStdString(program.string()), {});
}

void LinuxPlatform::shutdownComputer(bool powerOff) {
    // Not interactive: without the right to power off, logind refuses and the machine keeps running.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"),
        powerOff ? QStringLiteral("PowerOff") : QStringLiteral("Reboot"));
    call << false;
    QDBusConnection::systemBus().asyncCall(call);
}

fs::path LinuxPlatform::autostartEntry() {
    fs::path base = xdgBaseFolder(std::getenv, "XDG_CONFIG_HOME", ".config");
    if (base.empty()) base = "/tmp/.config"; // no home at all: nothing a desktop would start
    return base / "autostart" / "tolvane.desktop";
}

std::string LinuxPlatform::autostartText(const fs::path& program) {
    // The desktop-entry format quotes twice: the argument in double quotes with " ` $ \ escaped
    // and % doubled (it starts field codes), then the whole value with the escapes of its string
    // type (\\ for a backslash, \n, \t, \r).
    std::string quoted = "\"";
    for (char c : program.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return "[Desktop Entry]\nType=Application\nName=Tolvane\nExec=" + value +
           "\nX-GNOME-Autostart-enabled=true\nTerminal=false\n";
}

void LinuxPlatform::setAutostart(bool enabled, const fs::path& program) {
    fs::path entry = autostartEntry();
    if (enabled) {
        fs::create_directories(entry.parent_path());
        writeFileAtomically(entry, autostartText(program));
    } else {
        std::error_code ignored;
        fs::remove(entry, ignored);
    }
}

void LinuxPlatform::setCdDoor(bool open) {
    int fd = ::open("/dev/cdrom", O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    ::ioctl(fd, open ? CDROMEJECT : CDROMCLOSETRAY);
    ::close(fd);
}

} // namespace tlv
