#pragma once
// The tray item "导出日历": the logged-in user's birthdays, festivals and tasks into an iCalendar
// file the person chooses.
#include <QString>

#include <functional>

namespace tlv {

// Asks for the file (the hook answers in tests; an empty answer cancels), writes it and says so.
void exportCalendarFile();
void setCalendarFileChooser(std::function<QString()> chooser);

} // namespace tlv
