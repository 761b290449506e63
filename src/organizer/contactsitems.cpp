#include "organizer/contactsitems.h"

#include "core/appcontext.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "organizer/callform.h"
#include "organizer/contactswindow.h"
#include "skin/floatingwindows.h"

namespace tlv {

void registerContacts(AppContext& context) {
    FloatingWindows& windows = context.windows;
    windows.registerKind<TFormfucall>(WindowKey::call);

    Tdm* dm = &context.dm;
    context.menu.bind(items::contactManager, [&windows, dm] {
        // Closing the manager shows the changes in the contacts window and the reminders.
        auto* manager = new TFormcall([&windows, dm] {
            redrawContactsWindow(windows);
            emit dm->remindersChanged();
        });
        manager->show();
    });
    context.menu.bind(items::contactQuickAdd, [] {
        // The add without the manager's closing step.
        auto* manager = new TFormcall;
        manager->show();
        manager->sbcaddClick();
        manager->hide();
        manager->deleteLater();
    });

    // While the contacts window is shown the tray items run its own commands.
    auto onWindow = [&windows](void (TFormfucall::*command)()) {
        return [&windows, command] {
            if (auto* window = qobject_cast<TFormfucall*>(windows.window(WindowKey::call)))
                (window->*command)();
        };
    };
    context.menu.bind(items::contactsGroup, onWindow(&TFormfucall::ngroupClick));
    context.menu.bind(items::contactsNextPage, onWindow(&TFormfucall::nnextClick));
    context.menu.bind(items::contactsPreviousPage, onWindow(&TFormfucall::nlastClick));
    context.menu.bind(items::contactsJump, onWindow(&TFormfucall::njumpClick));
}

} // namespace tlv
