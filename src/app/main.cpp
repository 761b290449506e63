// Tolvane: the tray desktop assistant. No main window: a hidden data module, a tray icon and the
// floating windows the user chooses.
#include "core/artwork.h"
#include "core/errorbox.h"
#include "core/tdm.h"
#include "core/traymenu.h"
#include "platform/linux_platform.h"
#include "platform/windowing.h"
#include "skin/floatingwindows.h"
#include "skin/skinchooser.h"
#include "skin/skinformat.h"
#include "windows/registry.h"

int main(int argc, char** argv) {
    tlv::selectX11Platform();
    tlv::prepareX11Connection();
    tlv::TolvaneApplication app(argc, argv);
    QApplication::setApplicationName("Tolvane");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tlv::programIcon());
    tlv::RegisterSkinClasses();
    tlv::installFontSubstitutions();

    tlv::LinuxPlatform linuxPlatform;
    tlv::setPlatform(&linuxPlatform);

    tlv::Tdm dm;
    tlv::FloatingWindows windows(*dm.pop());
    tlv::registerFloatingWindows(windows);
    dm.setWindowHost(&windows);
    QObject::connect(dm.pop(), &tlv::TFormpop::skinChooserRequested, &windows, [&windows, &dm] {
        auto* chooser = new tlv::TFormskin(&windows, dm.pop());
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
    });

    if (!dm.StartUp()) return dm.exitCode();
    int code = QApplication::exec();
    dm.setWindowHost(nullptr); // the windows go before the data module
    return code;
}
