#include "organizer/taskitems.h"

#include "core/appcontext.h"
#include "core/desktopnotice.h"
#include "core/dialogs.h"
#include "core/tdm.h"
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
    context.menu.bind("N44", [manager] {
        if (!*manager) {
            *manager = new TFormtip;
            (*manager)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*manager)->show();
        (*manager)->raise();
        (*manager)->activateWindow();
    });
    context.menu.bind("N43", [] {
        TFormtip quick;
        quick.show();
        quick.btnaddClick();
    });
    QObject::connect(&context.dm.Timertip, &QTimer::timeout, &context.dm, [] { checkTips(false); });
    QObject::connect(&context.dm, &Tdm::startedUp, &context.dm, [] {
        // Still inside the start-up sequence: a failing store is reported here, and the run goes on
        // without waiting for the box.
        try {
            checkTips(true);
        } catch (const std::exception& e) {
            openErrorMessage(QString::fromUtf8(e.what()));
        }
    });
}

} // namespace tlv
