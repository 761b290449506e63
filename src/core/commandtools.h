#pragma once
// What the terminal commands over a user's data share: the mistake in a command line, the choice
// of the user, and the program's own folders.
#include "core/folders.h"
#include "core/users.h"

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tlv {

class Database;

// Exit codes of the commands.
inline constexpr int kCommandOk = 0;
inline constexpr int kCommandFailed = 1;   // a file, the store
inline constexpr int kCommandBadUsage = 2; // the command line

// A mistake in the command line (exit code 2); what() is the message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The named user; without a name the user marked for automatic login, else the only user. Throws
// UsageError for an unknown name, no user at all or a choice among several.
UserRow chooseCommandUser(Database& db, const std::optional<std::string>& name);

// Runs a command's body: a UsageError gives kCommandBadUsage, any other exception kCommandFailed,
// each printed to err as "tolvane: <what>".
int runReportingErrors(std::ostream& err, const std::function<int()>& body);

// Runs the command over the folders the program itself would use; a failure to find them is
// printed and gives exit code 1.
int inProgramFolders(std::ostream& err, const std::function<int(const Folders&)>& command);

} // namespace tlv
