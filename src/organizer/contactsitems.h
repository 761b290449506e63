#pragma once
// Contacts join the program: the contacts window, the manager's tray items and the window's extra
// tray items.
namespace tlv {

struct AppContext;

void registerContacts(AppContext& context);

} // namespace tlv
