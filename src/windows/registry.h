#pragma once
// The time and calendar windows: clock, calendar, info bar, tray date tip and life tips.
namespace tlv {

struct AppContext;

void registerWindows(AppContext& context);

} // namespace tlv
