// Tolvane's command-line options. To add one, include your handler's header here and add one row
// to kTolvaneOptions (--help lists the rows in this order); the handler's library must be linked to
// tlv_commandline_tolvane in src/app/CMakeLists.txt.
#include "app/commandline.h"
#include "calendar/remindcommand.h"
#include "exchange/exchangecommand.h"
#include "monitors/weathercli.h"

namespace tlv {

namespace {

int help(OptionArgs args, std::ostream& out, std::ostream& err) {
    return printHelp(tolvaneCommandLine(), args, out, err);
}
int version(OptionArgs args, std::ostream& out, std::ostream& err) {
    return printVersion(tolvaneCommandLine(), args, out, err);
}

// {name, usage, help line, handler}
constexpr CommandLineOption kTolvaneOptions[] = {
    // One row per option, e.g.
    // {"--remind", "[--user NAME] [--date yyyy-M-d]", "print the day's reminders", runRemind},
    {"--remind", "[--user NAME] [--date yyyy-M-d]", "print the day's festival and birthday reminders",
     runRemindCommand},
    {"--day", "yyyy-M-d [--user NAME]", "print the festivals and birthdays of a date", runDayCommand},
    {"--import-contacts", "FILE [--user NAME]", "add the contacts of a vCard file to the address book",
     runImportContactsCommand},
    {"--export-contacts", "FILE [--user NAME]", "write the address book to a vCard 3.0 file",
     runExportContactsCommand},
    {"--export-calendar", "FILE [--user NAME] [--years N]",
     "write birthdays, festivals and tasks to an iCalendar file (N years of dated events, default 10)",
     runExportCalendarCommand},
    {"--weather", "[--user NAME]", "fetch and print the user's five-day weather forecast", runWeatherCommand},
    {"--help", "", "show this help and exit", help},
    {"--version", "", "show the version and exit", version},
};

constexpr CommandLine kTolvane{"tolvane", "Without an option Tolvane starts in the notification area.",
                               kTolvaneOptions};

} // namespace

const CommandLine& tolvaneCommandLine() {
    return kTolvane;
}

} // namespace tlv
