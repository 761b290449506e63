/*
 * Registers the organizer's parts with the running program: tasks first, then notes, then
 * contacts.
 */
#include "organizer/registry.h"

#include "core/appcontext.h"
#include "organizer/contactsitems.h"
#include "organizer/noteitems.h"
#include "organizer/taskitems.h"

namespace tlv {

void registerOrganizer(AppContext& context) {
    registerTasks(context);
    registerNotes(context);
    registerContacts(context);
}

} // namespace tlv
