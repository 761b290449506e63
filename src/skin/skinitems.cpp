#include "skin/skinitems.h"

#include "core/appcontext.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "platform/channelserver.h"
#include "skin/floatingwindows.h"
#include "skin/skinchooser.h"
#include "skin/triedskins.h"

namespace tlv {

void registerSkinItems(AppContext& context) {
    FloatingWindows* windows = &context.windows;
    TFormpop* menu = &context.menu;
    menu->bind(items::changeSkin, [windows, menu] {
        auto* chooser = new TFormskin(windows, menu);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
    });
    // Ostrel's "在桌面上试用": "try-skin PATH" puts the skin file on its window at once, showing the
    // window if it is hidden; the settings keep their choice.
    context.dm.channel().addRequest("try-skin", [windows, menu](const std::string& path) -> std::string {
        const WindowKey key = tryDesktopSkin(std::filesystem::path(path));
        const QString show = TFormpop::windowItem(key, "show");
        if (menu->isChecked(show))
            windows->recreateWindow(key);
        else
            menu->click(show);
        return "ok";
    });
}

} // namespace tlv
