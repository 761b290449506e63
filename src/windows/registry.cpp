/*
 * Registers the clock window kind directly, then the calendar, tray tip and life tips through
 * their own registration calls.
 */
#include "windows/registry.h"

#include "core/appcontext.h"
#include "skin/floatingwindows.h"
#include "windows/calendaritems.h"
#include "windows/clockwindow.h"
#include "windows/lifeitems.h"
#include "windows/traytipitems.h"

namespace tlv {

void registerWindows(AppContext& context) {
    context.windows.registerKind<TFormfuclock>(WindowKey::clock);
    registerCalendarWindows(context);
    registerTrayTip(context);
    registerLifeTips(context);
}

} // namespace tlv
