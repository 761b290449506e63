#pragma once
// Reminders in a terminal: the info bar's lines and the day tip's list of any date, printed without
// a display. Both read the program folder's database and list files and change nothing.
//
//     tolvane --remind [--user NAME] [--date yyyy-M-d]
//     tolvane --day yyyy-M-d [--user NAME]
//
// Without --user the user marked for automatic login is meant, else the only user. An unknown user,
// a bad date, no user at all or a stray word is a usage error (exit code 2).
#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace tlv {

int runRemindCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runDayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The same over given data and shared folders (tests).
int runRemindCommand(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
                     std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runDayCommand(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
                  std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace tlv
