#include "organizer/taskitems.h"

#include "core/appcontext.h"
#include "core/desktopnotice.h"
#include "core/errorbox.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "organizer/scheduler.h"
#include "organizer/showtipform.h"
#include "organizer/tipform.h"

#include <QPointer>

namespace tlv {

namespace {

void checkTips(bool atstartup) {
    CheckTips(atstartup, [](const std::string& memo, std::function<void()> closed) {
        // The popup stays; the desktop's notification is a second way to be seen.
        notifyDesktop(kReminderTitle, memo);
        TFormshowtip::showMemo(memo, std::move(closed));
    });
}

} // namespace

void registerTasks(AppContext& context) {
    // One manager at a time: opening it again brings the open one forward.
    auto manager = std::make_shared<QPointer<TFormtip>>();
    context.menu.bind(items::taskManager, [manager] {
        if (!*manager) {
            *manager = new TFormtip;
            (*manager)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*manager)->show();
        (*manager)->raise();
        (*manager)->activateWindow();
    });
    context.menu.bind(items::taskQuickAdd, [] {
        TFormtip quick;
        quick.show();
        quick.btnaddClick();
    });
    // A failing store is reported without waiting for OK, and the run (and the other timers) go on.
    const auto checkReporting = [](bool startUp) {
        try {
            checkTips(startUp);
        } catch (const std::exception& e) {
            reportError(QString::fromUtf8(e.what()));
        }
    };
    QObject::connect(&context.dm.Timertip, &TickTimer::timeout, &context.dm,
                     [checkReporting] { checkReporting(false); });
    QObject::connect(&context.dm, &Tdm::startedUp, &context.dm, [checkReporting] { checkReporting(true); });
}

} // namespace tlv
