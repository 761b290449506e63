// LinuxPlatform::setWallpaper: each desktop environment keeps its wallpaper in its own settings;
// without one of them the X root window's pixmap is the wallpaper.
#include "platform/linux_platform.h"
#include "platform/rootwallpaper.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdlib>

namespace tlv {
namespace {

bool desktopIs(const QStringList& desktops, const char* name) {
    return desktops.contains(QString::fromLatin1(name), Qt::CaseInsensitive);
}

void run(const QString& program, const QStringList& args) {
    QProcess::startDetached(program, args);
}

// Xfce keeps one last-image per monitor and workspace: set every one of them.
void setXfceWallpaper(const QString& file) {
    QProcess list;
    list.start(QStringLiteral("xfconf-query"),
               {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-l")});
    if (!list.waitForFinished(3000)) return;
    const QStringList properties =
        QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& property : properties)
        if (property.endsWith(QStringLiteral("/last-image")))
            run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"),
                                                 QStringLiteral("-p"), property, QStringLiteral("-s"), file});
}

} // namespace

void LinuxPlatform::setWallpaper(const std::filesystem::path& picture) {
    const QString file = QString::fromStdString(std::filesystem::absolute(picture).string());
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    const QStringList desktops = QString::fromUtf8(current ? current : "").split(':', Qt::SkipEmptyParts);
    if (desktopIs(desktops, "GNOME") || desktopIs(desktops, "Unity") || desktopIs(desktops, "Budgie") ||
        desktopIs(desktops, "Cinnamon")) {
        const QString schema = desktopIs(desktops, "Cinnamon")
                                   ? QStringLiteral("org.cinnamon.desktop.background")
                                   : QStringLiteral("org.gnome.desktop.background");
        const QString uri = QUrl::fromLocalFile(file).toString();
        run(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, QStringLiteral("picture-uri"), uri});
        run(QStringLiteral("gsettings"),
            {QStringLiteral("set"), schema, QStringLiteral("picture-uri-dark"), uri});
    } else if (desktopIs(desktops, "KDE")) {
        run(QStringLiteral("plasma-apply-wallpaperimage"), {file});
    } else if (desktopIs(desktops, "XFCE")) {
        setXfceWallpaper(file);
    } else if (desktopIs(desktops, "MATE")) {
        run(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.mate.background"),
                                          QStringLiteral("picture-filename"), file});
    } else if (desktopIs(desktops, "LXQt")) {
        run(QStringLiteral("pcmanfm-qt"), {QStringLiteral("--set-wallpaper"), file});
    } else {
        setRootWindowWallpaper(picture);
    }
}

} // namespace tlv
