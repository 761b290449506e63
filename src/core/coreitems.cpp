/*
 * Binds the core's tray menu items to their actions: the about box, four web pages opened through
 * the platform layer, the CD door, and starting the skin editor.
 */
#include "core/coreitems.h"

#include "core/aboutform.h"
#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/links.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "platform/platform.h"

namespace tlv {

void registerCoreItems(AppContext& context) {
    TFormpop& menu = context.menu;
    menu.bind(items::about, [] { TFormabout::showAbout(); });
    menu.bind(items::authorSite, [] { platform().openDocument(links::kHomePage); });
    menu.bind(items::authorForum, [] { platform().openDocument(links::kForum); });
    menu.bind(items::authorBlog, [] { platform().openDocument(links::kBlog); });
    menu.bind(items::moreSkins, [] { platform().openDocument(links::kSkins); });
    menu.bind(items::openCdTray, [] { platform().setCdDoor(true); });
    menu.bind(items::closeCdTray, [] { platform().setCdDoor(false); });
    // Ostrel is looked for in the program's own folder, not on the search path.
    menu.bind(items::skinEditor, [] { platform().startProgram(programFolder() / "ostrel"); });
}

} // namespace tlv
