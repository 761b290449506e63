/*
 * Implements the command-line options for importing contacts, exporting contacts and exporting the
 * calendar. Each entry point parses its arguments into a Request, opens the store in the data
 * folder and adds any later columns. It then picks the user and does the work inside
 * runReportingErrors. The overloads without folders locate the program's folders with
 * inProgramFolders and forward to the versions that take folders.
 */
#include "exchange/exchangecommand.h"

#include "calendar/festivals.h"
#include "core/clock.h"
#include "core/commandtools.h"
#include "core/database.h"
#include "core/settings.h"
#include "exchange/calendarexport.h"
#include "exchange/contactcards.h"
#include "exchange/exchangefiles.h"

#include <optional>
#include <string>

namespace tlv {

namespace {

// user stays empty without --user, which leaves the choice to chooseCommandUser; years matters
// only to the calendar export.
struct Request {
    std::string file;
    std::optional<std::string> user;
    int years = kDefaultCalendarYears;
};

// FILE first, then "--user NAME" and, where allowed, "--years N", in any order.
Request parseRequest(std::string_view option, std::span<const std::string_view> args, bool takesYears) {
    // The file must come first and may not look like an option, so "--user bob out.vcf" is refused
    // instead of treating "--user" as a file name.
    if (args.empty() || args[0].starts_with("--") || args[0].empty())
        throw UsageError(std::string(option) + " needs a file name");
    Request request{std::string(args[0]), std::nullopt, kDefaultCalendarYears};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // An option with no value after it, such as a trailing "--user", falls to the
        // unexpected-argument error; a repeated option keeps its last value.
        if (word == "--user" && i + 1 < args.size()) {
            request.user = std::string(args[++i]);
        } else if (takesYears && word == "--years" && i + 1 < args.size()) {
            const std::string value(args[++i]);
            // At most three digits keeps stoi in range. Anything else becomes 0 and fails the
            // range check, so "abc", "1000" and "0" all give the same message.
            const bool digits = !value.empty() && value.size() <= 3 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            request.years = digits ? std::stoi(value) : 0;
            if (request.years < 1 || request.years > kMaxCalendarYears)
                throw UsageError("--years needs a number from 1 to " + std::to_string(kMaxCalendarYears));
        } else {
            throw UsageError("unexpected argument: " + std::string(word));
        }
    }
    return request;
}

template <class Command>
int run(std::string_view option, std::span<const std::string_view> args, bool takesYears, std::ostream& err,
        Command command) {
    // Parsing runs inside the callback given to runReportingErrors, so its UsageError reaches the
    // same handler as errors of the work itself.
    return runReportingErrors(err, [&] { return command(parseRequest(option, args, takesYears)); });
}

void printSummary(const ImportSummary& summary, std::ostream& out) {
    out << "read " << summary.read << " cards, added " << summary.added << ", skipped "
        << summary.skipped.size() << '\n';
    for (const VCardProblem& problem : summary.skipped)
        out << "line " << problem.line << ": skipped: " << problem.reason << '\n';
    for (const VCardProblem& note : summary.unkept)
        out << "line " << note.line << ": " << note.reason << '\n';
}

} // namespace

int runImportContactsCommand(const std::filesystem::path& dataFolder, std::span<const std::string_view> args,
                             std::ostream& out, std::ostream& err) {
    return run("--import-contacts", args, false, err, [&](const Request& request) {
        // The file is read before the store is opened, so an unreadable file fails before the
        // store is touched.
        const std::string bytes = readVCardFile(request.file);
        Database db(dataFolder / "data" / "table.db");
        AddLaterColumns(db); // an older store gets its newer columns, as the program does on opening
        const UserRow user = chooseCommandUser(db, request.user);
        printSummary(importContacts(db, user.id, bytes), out);
        return kCommandOk;
    });
}

int runExportContactsCommand(const std::filesystem::path& dataFolder, std::span<const std::string_view> args,
                             std::ostream& out, std::ostream& err) {
    return run("--export-contacts", args, false, err, [&](const Request& request) {
        Database db(dataFolder / "data" / "table.db");
        AddLaterColumns(db); // an older store gets its newer columns, as the program does on opening
        const UserRow user = chooseCommandUser(db, request.user);
        writeExchangeFile(request.file, exportContacts(db, user.id));
        out << "wrote the contacts of " << user.name << " to " << request.file << '\n';
        return kCommandOk;
    });
}

int runExportCalendarCommand(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& sharedFolder,
                             std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return run("--export-calendar", args, true, err, [&](const Request& request) {
        Database db(dataFolder / "data" / "table.db");
        AddLaterColumns(db); // an older store gets its newer columns, as the program does on opening
        const UserRow user = chooseCommandUser(db, request.user);
        const FestivalSource source = userFestivalSource(dataFolder, sharedFolder, db, user.id);
        // The range starts at the current year by the program clock, the same start the tray
        // export uses; only the length comes from --years.
        const CalendarRange range{clock().today().year, request.years};
        writeExchangeFile(request.file, exportCalendar(source, range, utcStamp()));
        out << "wrote the calendar of " << user.name << " to " << request.file << '\n';
        return kCommandOk;
    });
}

// Forwards with the program's data folder only, since the shared folder is needed just for
// festival data in the calendar export.
int runImportContactsCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return inProgramFolders(
        err, [&](const Folders& folders) { return runImportContactsCommand(folders.data, args, out, err); });
}

int runExportContactsCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return inProgramFolders(
        err, [&](const Folders& folders) { return runExportContactsCommand(folders.data, args, out, err); });
}

int runExportCalendarCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    return inProgramFolders(err, [&](const Folders& folders) {
        return runExportCalendarCommand(folders.data, folders.shared, args, out, err);
    });
}

} // namespace tlv
