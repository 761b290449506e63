/*
 * Shared steps of the terminal commands: choosing whose data to work on, and turning the
 * exceptions their bodies throw into exit codes with a message on the error stream.
 */
#include "core/commandtools.h"

#include "core/appstate.h"
#include "core/database.h"

#include <cstdlib>

namespace tlv {

UserRow chooseCommandUser(Database& db, const std::optional<std::string>& name) {
    if (name) {
        if (std::optional<UserRow> user = FindUser(db, *name)) return *user;
        throw UsageError("no user named " + *name);
    }
    if (std::optional<UserRow> user = FindAutoLoginUser(db)) return *user;
    const std::vector<std::string> names = UserNames(db);
    // The one listed name is looked up again to get its whole row.
    if (names.size() == 1) return FindUser(db, names.front()).value();
    throw UsageError(names.empty() ? "there is no user yet" : "several users: choose one with --user NAME");
}

int runReportingErrors(std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const UsageError& error) {
        err << "tolvane: " << error.what() << '\n';
        return kCommandBadUsage;
    } catch (const std::exception& error) {
        err << "tolvane: " << error.what() << '\n';
        return kCommandFailed;
    }
}

int inProgramFolders(std::ostream& err, const std::function<int(const Folders&)>& command) {
    try {
        // Folders are chosen from the program's own folder and the environment variables
        // chooseFolders asks for by name.
        return command(chooseFolders(programFolder(), [](const char* name) { return std::getenv(name); }));
    } catch (const std::exception& error) {
        err << "tolvane: " << error.what() << '\n';
        return kCommandFailed;
    }
}

} // namespace tlv
