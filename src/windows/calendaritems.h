#pragma once
// The calendar window and the info bar join the program: their window kinds and the calendar's
// navigation items of the tray menu.
namespace tlv {

struct AppContext;

void registerCalendarWindows(AppContext& context);

} // namespace tlv
