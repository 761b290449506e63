#pragma once
// Reminders and memos on the desktop's notification server, when the person wants them there.
#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view kReminderTitle = "Tolvane提醒您";

// Sends the notification when curuser's isnotify is 1; nothing waits, nothing is shown when no
// server answers (the program's own boxes and popups are shown anyway).
void notifyDesktop(std::string_view summary, const std::string& body);

} // namespace tlv
