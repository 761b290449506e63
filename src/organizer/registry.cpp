#include "organizer/registry.h"

#include "core/appcontext.h"
#include "organizer/contactsitems.h"

namespace tlv {

void registerOrganizer(AppContext& context) {
    registerContacts(context);
}

} // namespace tlv
