/*
 * Registers the floating notes window and binds two tray items, the single note manager and a
 * quick add; both redraw the notes window only when one is open.
 */
#include "organizer/noteitems.h"

#include "core/appcontext.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "organizer/noteform.h"
#include "organizer/notewindow.h"
#include "skin/floatingwindows.h"

#include <QPointer>

namespace tlv {

void registerNotes(AppContext& context) {
    FloatingWindows& windows = context.windows;
    windows.registerKind<TFormfunote>(WindowKey::note);
    auto redraw = [&windows] {
        if (auto* notes = qobject_cast<TFormfunote*>(windows.window(WindowKey::note))) notes->DrawNotes();
    };
    // One manager at a time: opening it again brings the open one forward.
    auto manager = std::make_shared<QPointer<TFormnote>>();
    context.menu.bind(items::noteManager, [manager, redraw] {
        // The QPointer turns null once the closed manager deletes itself, so the next click builds
        // a new one.
        if (!*manager) {
            *manager = new TFormnote(redraw);
            (*manager)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*manager)->show();
        (*manager)->raise();
        (*manager)->activateWindow();
    });
    context.menu.bind(items::noteQuickAdd, [redraw] {
        // A temporary manager on the stack hosts the add dialog and is destroyed on return; redraw
        // runs even when the add was cancelled.
        TFormnote quick(redraw);
        quick.show();
        quick.sbaddClick();
        redraw();
    });
}

} // namespace tlv
