#include "skin/skinitems.h"

#include "core/appcontext.h"
#include "core/traymenu.h"
#include "skin/skinchooser.h"

namespace tlv {

void registerSkinItems(AppContext& context) {
    FloatingWindows* windows = &context.windows;
    TFormpop* menu = &context.menu;
    menu->bind("N64", [windows, menu] {
        auto* chooser = new TFormskin(windows, menu);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
    });
}

} // namespace tlv
