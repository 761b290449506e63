#include "core/coreitems.h"

#include "core/aboutform.h"
#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/links.h"
#include "core/traymenu.h"
#include "platform/platform.h"

namespace tlv {

void registerCoreItems(AppContext& context) {
    TFormpop& menu = context.menu;
    menu.bind("N5", [] { TFormabout::showAbout(); });
    menu.bind("N6", [] { platform().openDocument(links::kHomePage); });
    menu.bind("N7", [] { platform().openDocument(links::kForum); });
    menu.bind("N8", [] { platform().openDocument(links::kBlog); });
    menu.bind("N49", [] { platform().openDocument(links::kSkins); });
    menu.bind("N14", [] { platform().setCdDoor(true); });
    menu.bind("N15", [] { platform().setCdDoor(false); });
    menu.bind("N34", [] { platform().startProgram(programFolder() / "ostrel"); });
}

} // namespace tlv
