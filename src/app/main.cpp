// Tolvane: the tray desktop assistant. No main window: a hidden data module, a tray icon and the
// floating windows the user chooses.
#include "app/commandline.h"
#include "app/subsystems.h"
#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/artwork.h"
#include "core/chineseui.h"
#include "core/errorbox.h"
#include "core/httpget.h"
#include "core/tdm.h"
#include "platform/filepages.h"
#include "platform/linux_platform.h"
#include "platform/windowing.h"
#include "skin/floatingwindows.h"
#include "skin/skinformat.h"

#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <iostream>

namespace {
// Start-up is over once the missing-tray notice has had its time to open: its box and font are
// start-up's pages too.
constexpr std::chrono::milliseconds kFirstPageRelease{tlv::kTrayHostGraceMs + 3000};
// The minutes from one release of every clean file page to the next: pages of things used now and
// then (a menu, a dialog) go again.
constexpr int kCleanPageReleaseMinutes = 60;
// In between only the font files' pages go. New texts map about 0.4 MB of them a minute, and every
// release makes the next glyphs fault the files' tables in again (3-7 ms of a minute's 70 at
// idle): every five minutes holds both down.
constexpr int kFontPageReleaseMinutes = 5;
} // namespace

int main(int argc, char** argv) {
    tlv::setHttpHelper(tlv::findHttpHelper(tlv::programFolder()));
    // Options run without a display and end the program.
    if (auto code = tlv::runCommandLine(tlv::tolvaneCommandLine(), argc, argv, std::cout, std::cerr))
        return *code;
    tlv::selectX11Platform();
    tlv::prepareX11Connection();
    tlv::TolvaneApplication app(argc, argv);
    QApplication::setApplicationName("Tolvane");
    // Docks and task switchers match the windows to the desktop entry by these.
    QApplication::setDesktopFileName(QStringLiteral("org.tolvane.Tolvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tlv::programIcon());
    tlv::installChineseInterface(app);
    tlv::RegisterSkinClasses();
    tlv::installFontSubstitutions();

    tlv::LinuxPlatform linuxPlatform;
    linuxPlatform.setNotificationIcon(tlv::programPicture(64).toImage());
    tlv::setPlatform(&linuxPlatform);
    // What the desktop refused comes in when a setter answers: a box that does not hold up the
    // timers and windows.
    linuxPlatform.setNoticeHandler([](const std::string& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tolvane"),
                                    QString::fromStdString(text), QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    tlv::Tdm dm;
    tlv::FloatingWindows windows(*dm.pop());
    dm.setWindowHost(&windows);
    tlv::AppContext context{dm, *dm.pop(), windows};
    tlv::registerSubsystems(context);

    // An exit asked before the event loop (a signal while a start-up box was up) has run already.
    if (!dm.StartUp() || dm.closed()) return dm.exitCode();
    // The pages of libraries and fonts that start-up needed and idle does not go a moment after the
    // windows' first paint (about 15 MB); the font files' pages again every few minutes as new
    // texts bring new glyphs, and every clean page again each hour.
    QTimer::singleShot(kFirstPageRelease, [] { tlv::releaseCleanFilePages(); });
    QObject::connect(&dm.timeruse, &tlv::TickTimer::timeout, [minutes = 0]() mutable {
        if (++minutes % kCleanPageReleaseMinutes == 0)
            tlv::releaseCleanFilePages();
        else if (minutes % kFontPageReleaseMinutes == 0)
            tlv::releaseFontFilePages();
    });
    int code = QApplication::exec();
    dm.setWindowHost(nullptr); // the windows go before the data module
    return code;
}
