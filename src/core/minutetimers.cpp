/*
 * Decides from the clock minute or the system uptime whether the chime or the eye-care banner is
 * due.
 */
#include "core/minutetimers.h"

namespace tlv {

bool ChimeDue(int minute, std::string_view bao) {
    if (minute == 0) return bao == "one" || bao == "half";
    if (minute == 30) return bao == "half";
    return false;
}

bool EyeCareDue(std::uint32_t uptimeMs) {
    return (uptimeMs / 60000) % 60 == 0;
}

} // namespace tlv
