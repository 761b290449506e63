#include "windows/calendaritems.h"

#include "core/appcontext.h"
#include "core/clock.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "skin/floatingwindows.h"
#include "windows/calendarwindow.h"
#include "windows/infobar.h"

namespace tlv {

void registerCalendarWindows(AppContext& context) {
    const Date today = clock().today();
    setDisplayedMonth({today.year, today.month});
    context.windows.registerKind<TFormfumon>(WindowKey::mon);
    context.windows.registerKind<TFormfuinfo>(WindowKey::info);

    // While the calendar is shown the tray items run its own commands; otherwise they do nothing.
    FloatingWindows& windows = context.windows;
    auto onCalendar = [&windows](void (TFormfumon::*command)()) {
        return [&windows, command] {
            if (auto* calendar = qobject_cast<TFormfumon*>(windows.window(WindowKey::mon)))
                (calendar->*command)();
        };
    };
    context.menu.bind(items::calendarJump, onCalendar(&TFormfumon::njumpClick));
    context.menu.bind(items::calendarThisMonth, onCalendar(&TFormfumon::nnowClick));
    context.menu.bind(items::calendarNextMonth, onCalendar(&TFormfumon::ndownClick));
    context.menu.bind(items::calendarPreviousMonth, onCalendar(&TFormfumon::nupClick));
    // Changed festival switches or contacts show at once on the info bar.
    QObject::connect(&context.dm, &Tdm::remindersChanged, &context.dm,
                     [&windows] { redisplayInfoBar(windows); });
}

} // namespace tlv
