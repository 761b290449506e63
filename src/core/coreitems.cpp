#include "core/coreitems.h"

#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/links.h"
#include "core/traymenu.h"
#include "platform/platform.h"

#include <QMessageBox>

namespace tlv {

void registerCoreItems(AppContext& context) {
    TFormpop& menu = context.menu;
    menu.bind("N5", [] {
        QMessageBox::about(nullptr, "关于 Tolvane",
                           "<b>Tolvane v3.0</b><br>你的桌面小助手：时钟、农历、天气、通讯录、便条与壁纸。");
    });
    menu.bind("N6", [] { platform().openDocument(links::kHomePage); });
    menu.bind("N7", [] { platform().openDocument(links::kForum); });
    menu.bind("N8", [] { platform().openDocument(links::kBlog); });
    menu.bind("N49", [] { platform().openDocument(links::kSkins); });
    menu.bind("N14", [] { platform().setCdDoor(true); });
    menu.bind("N15", [] { platform().setCdDoor(false); });
    menu.bind("N34", [] { platform().startProgram(programFolder() / "ostrel"); });
}

} // namespace tlv
