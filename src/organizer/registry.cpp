#include "organizer/registry.h"

#include "core/appcontext.h"

namespace tlv {

void registerOrganizer(AppContext&) {}

} // namespace tlv
