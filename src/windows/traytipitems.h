#pragma once
// The tray date tip in the running program: built at the first hover over the tray icon (again
// after the skin chooser stored a new tip skin), shown while the mouse moves over the icon.
namespace tlv {

struct AppContext;

void registerTrayTip(AppContext& context);

} // namespace tlv
