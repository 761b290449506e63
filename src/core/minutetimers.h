#pragma once
// When the data module's minute timers act: the chime's minutes and the eye-care hour.
#include <cstdint>
#include <string_view>

namespace tlv {

// The chime plays on minute 0 for "one" and "half", and on minute 30 for "half". Any other setting
// ("wu", or nothing before a login) plays nothing.
bool ChimeDue(int minute, std::string_view bao);

// The eye-care banner comes in the minute in which the computer has run a whole number of hours
// (its uptime, not the program's).
bool EyeCareDue(std::uint32_t uptimeMs);

} // namespace tlv
