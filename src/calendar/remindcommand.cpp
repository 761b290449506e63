#include "calendar/remindcommand.h"

#include "calendar/festivals.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/commandtools.h"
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
        if (args.empty() || args[0].starts_with("--")) throw UsageError("--day needs a date (yyyy-M-d)");
        request.date = parseDate(args[i++]);
    }
    for (; i < args.size(); ++i) {
        const std::string_view word = args[i];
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

template <class Print>
int run(const std::filesystem::path& dataFolder, const std::filesystem::path& sharedFolder,
        std::span<const std::string_view> args, bool dateFirst, std::ostream& out, std::ostream& err,
        Print print) {
    return runReportingErrors(err, [&] {
        const Request request = parseRequest(args, dateFirst);
        Database db(dataFolder / "data" / "table.db");
        AddLaterColumns(db); // as the program does on opening: an older store gets its newer columns
        const UserRow user = chooseCommandUser(db, request.user);
        const FestivalSource source = userFestivalSource(dataFolder, sharedFolder, db, user.id);
        for (const std::string& line : print(source, request.date.value_or(clock().today())))
            out << line << '\n';
        return kCommandOk;
    });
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
