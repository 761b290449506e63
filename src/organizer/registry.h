#pragma once
// The organizer: scheduled tasks, contacts and groups, notes, with their windows and dialogs.
namespace tlv {

struct AppContext;

void registerOrganizer(AppContext& context);

} // namespace tlv
