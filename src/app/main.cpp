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
#include "platform/fontpages.h"
#include "platform/linux_platform.h"
#include "platform/startupwarmup.h"
#include "platform/windowing.h"
#include "skin/floatingwindows.h"
#include "skin/skinformat.h"

#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <iostream>

namespace {
constexpr std::chrono::milliseconds kFirstFontRelease{3000};
} // namespace

int main(int argc, char** argv) {
    tlv::setHttpHelper(tlv::findHttpHelper(tlv::programFolder()));
    // Options run without a display and end the program.
    if (auto code = tlv::runCommandLine(tlv::tolvaneCommandLine(), argc, argv, std::cout, std::cerr))
        return *code;
    tlv::selectX11Platform();
    tlv::prepareX11Connection();
    tlv::TolvaneApplication app(argc, argv);
    // The font list and the session bus come in beside the start-up below (ends before app).
    const tlv::StartupWarmUp warmUp;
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
    // The font files' pages go a moment after the windows' first paint, and again every minute as
    // new texts bring new glyphs: 0.3 to 3 MB instead of a mapping that only grows.
    QTimer::singleShot(kFirstFontRelease, [] { tlv::releaseFontFilePages(); });
    QObject::connect(&dm.timeruse, &tlv::TickTimer::timeout, [] { tlv::releaseFontFilePages(); });
    int code = QApplication::exec();
    dm.setWindowHost(nullptr); // the windows go before the data module
    return code;
}
