/*
 * Connects the exchange to the application: the tray's calendar-export item runs
 * exportCalendarFile, and the contacts form receives the import and export file actions.
 */
#include "exchange/registry.h"

#include "core/appcontext.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "exchange/calendarexportitem.h"
#include "exchange/contactfileitems.h"
#include "organizer/callform.h"

namespace tlv {

void registerExchange(AppContext& context) {
    context.menu.bind(items::calendarExport, [] { exportCalendarFile(); });
    TFormcall::setFileActions({importContactsFile, exportContactsFile});
}

} // namespace tlv
