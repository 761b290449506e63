#include "calendar/registry.h"

#include "core/appcontext.h"

namespace tlv {

void registerCalendar(AppContext&) {}

} // namespace tlv
