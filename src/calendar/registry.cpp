#include "calendar/registry.h"

#include "calendar/festivalform.h"
#include "calendar/festivals.h"
#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/desktopnotice.h"
#include "core/settings.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"

namespace tlv {

void registerCalendar(AppContext& context) {
    Tdm* dm = &context.dm;
    context.menu.bind(items::festivalManager, [dm] {
        auto* manager =
            new TFormfes(apppath(), sharedpath(), curuser.name, [dm] { emit dm->remindersChanged(); });
        manager->show();
        manager->Fill();
    });
    QObject::connect(&context.dm, &Tdm::startedUp, &context.dm, [] {
        // The day's reminders once at start-up; the info bar shows them (and any error reading
        // the lists) as before.
        try {
            std::string body;
            for (const std::string& line : ReminderLines(currentFestivalSource(), clock().today()))
                body += (body.empty() ? "" : "\n") + line;
            if (!body.empty()) notifyDesktop(kReminderTitle, body);
        } catch (const std::exception&) {
        }
    });
}

} // namespace tlv
