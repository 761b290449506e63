/*
 * Registers every subsystem on the shared context in a fixed order: core items and services first,
 * then skin items, then calendar, windows, organizer, exchange, wallpaper and monitors.
 */
#include "app/subsystems.h"

#include "calendar/registry.h"
#include "core/coreitems.h"
#include "core/coreservices.h"
#include "exchange/registry.h"
#include "monitors/registry.h"
#include "organizer/registry.h"
#include "skin/skinitems.h"
#include "wallpaper/registry.h"
#include "windows/registry.h"

namespace tlv {

void registerSubsystems(AppContext& context) {
    registerCoreItems(context);
    registerCoreServices(context);
    registerSkinItems(context);
    registerCalendar(context);
    registerWindows(context);
    registerOrganizer(context);
    registerExchange(context);
    registerWallpaper(context);
    registerMonitors(context);
}

} // namespace tlv
