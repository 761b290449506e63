/*
 * Runs the --remind and --day terminal commands. The run template turns the argument words into a
 * Request, opens the program's database, picks a user and builds the FestivalSource that the
 * festival code reads. It then prints one line for each result of ReminderLines or DayTipLines.
 * The two commands differ only in whether a leading date is required and which printer is passed.
 * The overloads without folders first resolve the data and shared folders through
 * inProgramFolders. Failures become a message on err and an exit code instead of escaping.
 */
#include "calendar/remindcommand.h"

#include "calendar/festivals.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/users.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace tlv {

namespace {

// Exit codes: 0 when done, 1 when something fails while running, 2 for a bad command line.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// A mistake in the command line; what() is the message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Request {
    std::optional<std::string> user;
    std::optional<Date> date;
};

Date parseDate(std::string_view text) {
    const std::optional<Date> date = parseShortDate(text);
    if (!date) throw UsageError("not a date (yyyy-M-d): " + std::string(text));
    return *date;
}

// Reads "--user NAME" and "--date D" in any order; `dateFirst` takes a leading date instead.
Request parseRequest(std::span<const std::string_view> args, bool dateFirst) {
    Request request;
    std::size_t i = 0;
    if (dateFirst) {
        // With --day the first word must be the date; an empty list or a leading option is refused
        // before any option is read.
        if (args.empty() || args[0].starts_with("--")) throw UsageError("--day needs a date (yyyy-M-d)");
        request.date = parseDate(args[i++]);
    }
    for (; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // --date is accepted only when no leading date was taken. An option with no value after
        // it, or any other word, falls to the else branch. A repeated option keeps its last value.
        if ((word == "--user" || (!dateFirst && word == "--date")) && i + 1 < args.size()) {
            const std::string_view value = args[++i];
            if (word == "--user")
                request.user = std::string(value);
            else
                request.date = parseDate(value);
        } else {
            throw UsageError("unexpected argument: " + std::string(word));
        }
    }
    return request;
}

UserRow chooseUser(Database& db, const std::optional<std::string>& name) {
    if (name) {
        // A named user who is absent is a usage error; there is no fallback to another user.
        if (std::optional<UserRow> user = FindUser(db, *name)) return *user;
        throw UsageError("no user named " + *name);
    }
    if (std::optional<UserRow> user = FindAutoLoginUser(db)) return *user;
    const std::vector<std::string> names = UserNames(db);
    // With no auto-login user, a store that holds exactly one user picks that one without --user.
    if (names.size() == 1) return FindUser(db, names.front()).value();
    throw UsageError(names.empty() ? "there is no user yet" : "several users: choose one with --user NAME");
}

template <class Print>
int run(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
        std::span<const std::string_view> args, bool dateFirst, std::ostream& out, std::ostream& err,
        Print print) {
    try {
        // Arguments are parsed before the database is opened, so a bad command line is reported
        // without opening the store.
        const Request request = parseRequest(args, dateFirst);
        Database db(dataFolder / "data" / "table.db");
        AddLaterColumns(db); // as the program does on opening: an older store gets its newer columns
        const UserRow user = chooseUser(db, request.user);
        const tuser settings = ReadUserSettings(db, user.id).user;
        const FestivalSource source{dataFolder, sharedFolder, settings.name,
                                    user.id,    &db,          reminderSettingsOf(settings)};
        // Without a date from the command line, the clock's today is used.
        for (const std::string& line : print(source, request.date.value_or(clock().today())))
            out << line << '\n';
        return kOk;
    } catch (const UsageError& error) {
        err << "tolvane: " << error.what() << '\n';
        return kBadUsage;
    } catch (const std::exception& error) {
        err << "tolvane: " << error.what() << '\n';
        return kFailed;
    }
}

// Runs the command over the folders the program itself would use.
template <class Command> int inProgramFolders(std::ostream& err, Command command) {
    try {
        // The lambda gives chooseFolders lookups into the process environment; an exception while
        // choosing folders exits with 1.
        return command(chooseFolders(programFolder(), [](const char* name) { return std::getenv(name); }));
    } catch (const std::exception& error) {
        err << "tolvane: " << error.what() << '\n';
        return kFailed;
    }
}

} // namespace

int runRemindCommand(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
                     std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return run(dataFolder, sharedFolder, args, false, out, err,
               [](const FestivalSource& source, const Date& date) { return ReminderLines(source, date); });
}

int runDayCommand(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
                  std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return run(dataFolder, sharedFolder, args, true, out, err,
               [](const FestivalSource& source, const Date& date) { return DayTipLines(source, date); });
}

int runRemindCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return inProgramFolders(err, [&](const Folders& folders) {
        return runRemindCommand(folders.data, folders.shared, args, out, err);
    });
}

int runDayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return inProgramFolders(err, [&](const Folders& folders) {
        return runDayCommand(folders.data, folders.shared, args, out, err);
    });
}

} // namespace tlv
