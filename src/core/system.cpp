/*
 * Wraps two platform calls, system shutdown or restart and desktop autostart, the latter following
 * the stored isrun flag.
 */
#include "core/system.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "platform/platform.h"

namespace tlv {

bool ShutdownComputer(bool shutdown) {
    platform().shutdownComputer(shutdown);
    return true;
}

void ApplyAutoRun(Database& db) {
    platform().setAutostart(ReadIsRun(db), programFolder() / "tolvane");
}

} // namespace tlv
