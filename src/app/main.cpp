// Tolvane: the tray desktop assistant. No main window: a hidden data module, a tray icon and the
// floating windows the user chooses.
#include "core/artwork.h"
#include "core/errorbox.h"
#include "core/tdm.h"
#include "platform/linux_platform.h"

int main(int argc, char** argv) {
    tlv::selectX11Platform();
    tlv::TolvaneApplication app(argc, argv);
    QApplication::setApplicationName("Tolvane");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tlv::programIcon());

    tlv::LinuxPlatform linuxPlatform;
    tlv::setPlatform(&linuxPlatform);

    tlv::Tdm dm;
    if (!dm.StartUp()) return dm.exitCode();
    return QApplication::exec();
}
