/*
 * Keeps the one installed Platform behind a global pointer: platform() throws std::logic_error
 * until setPlatform installs one.
 */
#include "platform/platform.h"

#include <stdexcept>

namespace tlv {
namespace {
Platform* currentPlatform = nullptr;
} // namespace

Platform& platform() {
    if (!currentPlatform) throw std::logic_error("no platform is installed");
    return *currentPlatform;
}

void setPlatform(Platform* p) {
    currentPlatform = p;
}

} // namespace tlv
