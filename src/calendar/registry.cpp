#include "calendar/registry.h"

#include "calendar/calendarexportitem.h"
#include "calendar/festivalform.h"
#include "calendar/festivals.h"
#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "windows/infobar.h"

namespace tlv {

void registerCalendar(AppContext& context) {
    FloatingWindows& windows = context.windows;
    context.menu.bind("N29", [&windows] {
        auto* manager =
            new TFormfes(apppath(), sharedpath(), curuser.name, [&windows] { redisplayInfoBar(windows); });
        manager->show();
        manager->Fill();
    });
    context.menu.bind("nexportcalendar", [] { exportCalendarFile(); });
}

} // namespace tlv
