/*
 * Forwards a notification to the platform layer only when the current user has turned
 * notifications on.
 */
#include "core/desktopnotice.h"

#include "core/settings.h"
#include "platform/platform.h"

namespace tlv {

void notifyDesktop(std::string_view summary, const std::string& body) {
    if (curuser.isnotify != 1) return;
    platform().notify(std::string(summary), body, {});
}

} // namespace tlv
