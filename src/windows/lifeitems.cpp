/*
 * Registers the life tips window kind and binds the tray's refresh item to refresh the life window
 * when one exists.
 */
#include "windows/lifeitems.h"

#include "core/appcontext.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "skin/floatingwindows.h"
#include "windows/lifewindow.h"

namespace tlv {

void registerLifeTips(AppContext& context) {
    FloatingWindows& windows = context.windows;
    windows.registerKind<TFormfulife>(WindowKey::life);
    context.menu.bind(items::lifeRefresh, [&windows] {
        if (auto* life = qobject_cast<TFormfulife*>(windows.window(WindowKey::life))) life->refresh();
    });
}

} // namespace tlv
