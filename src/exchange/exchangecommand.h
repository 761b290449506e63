#pragma once
// The address book and the calendar in and out from a terminal:
//
//     tolvane --import-contacts FILE [--user NAME]
//     tolvane --export-contacts FILE [--user NAME]
//     tolvane --export-calendar FILE [--user NAME] [--years N]
//
// The user is chosen as for --remind. A bad command line gives exit code 2; a file that cannot be
// read or written, or is no vCard file, gives 1 and changes nothing.
#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace tlv {

int runImportContactsCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runExportContactsCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int runExportCalendarCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The same over given data and shared folders (tests).
int runImportContactsCommand(const std::filesystem::path& dataFolder, std::span<const std::string_view> args,
                             std::ostream& out, std::ostream& err);
int runExportContactsCommand(const std::filesystem::path& dataFolder, std::span<const std::string_view> args,
                             std::ostream& out, std::ostream& err);
int runExportCalendarCommand(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& sharedFolder,
                             std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace tlv
