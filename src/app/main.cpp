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
#include "platform/linux_platform.h"
#include "platform/windowing.h"
#include "skin/floatingwindows.h"
#include "skin/skinformat.h"

#include <iostream>

int main(int argc, char** argv) {
    tlv::setHttpHelper(tlv::findHttpHelper(tlv::programFolder()));
    // Options run without a display and end the program.
    if (auto code = tlv::runCommandLine(tlv::tolvaneCommandLine(), argc, argv, std::cout, std::cerr))
        return *code;
    tlv::selectX11Platform();
    tlv::prepareX11Connection();
    tlv::TolvaneApplication app(argc, argv);
    QApplication::setApplicationName("Tolvane");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tlv::programIcon());
    tlv::installChineseInterface(app);
    tlv::RegisterSkinClasses();
    tlv::installFontSubstitutions();

    tlv::LinuxPlatform linuxPlatform;
    linuxPlatform.setNotificationIcon(tlv::programPicture(64).toImage());
    tlv::setPlatform(&linuxPlatform);

    tlv::Tdm dm;
    tlv::FloatingWindows windows(*dm.pop());
    dm.setWindowHost(&windows);
    tlv::AppContext context{dm, *dm.pop(), windows};
    tlv::registerSubsystems(context);

    // An exit asked before the event loop (a signal while a start-up box was up) has run already.
    if (!dm.StartUp() || dm.closed()) return dm.exitCode();
    int code = QApplication::exec();
    dm.setWindowHost(nullptr); // the windows go before the data module
    return code;
}
