#include "monitors/registry.h"

#include "core/appcontext.h"

namespace tlv {

void registerMonitors(AppContext&) {}

} // namespace tlv
