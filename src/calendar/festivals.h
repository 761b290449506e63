#pragma once
// Festivals, memorial days and birthdays: which fall on a day, and the reminder lines of the info
// bar. Every call through a FestivalSource reads the user's six list files and contacts again, so a
// change in a manager shows at the next hover or rebuild; the info bar's refresh keeps the lists in
// a FestivalListCache (festivalcache.h) that reads them again only when a file changed.
#include "text/date.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class Database;
struct tuser;

// The three keys of a date. An entry falls on the date when its key equals one of them; an empty
// key (a day of a lunar leap month, a date outside the lunar table) matches nothing.
struct DayKeySet {
    std::string solar; // "10.1"
    std::string lunar; // "n8.15"
    std::string week;  // "w5.3.2"
    bool matches(std::string_view key) const;
};
DayKeySet DayKeys(const Date& date);

struct FestivalEntry {
    std::string name;
    std::string key;
    bool on = false;
};

// The standard list shipped with the program and the user's own list, each in file order.
struct FestivalLists {
    std::vector<FestivalEntry> standard;
    std::vector<FestivalEntry> own;
};

// The six list files: the shipped names and keys (in the shared folder), and the user's switches
// and own list (in the data folder).
struct FestivalFiles {
    std::filesystem::path standardNames, standardKeys, standardSwitches;
    std::filesystem::path ownNames, ownKeys, ownSwitches;
};
FestivalFiles festivalFiles(const std::filesystem::path& dataFolder,
                            const std::filesystem::path& sharedFolder, std::string_view userName);

// Reads the six files; a missing one throws std::runtime_error naming it. A switches file shorter
// than its list leaves the entries past its end switched off; a keys file shorter than its names
// gives those entries an empty key, which falls on no day.
FestivalLists ReadFestivalLists(const FestivalFiles& files);
// Writes a list's switches file anew: "1" on, "0" off, one line per entry.
void WriteSwitches(const std::filesystem::path& file, const std::vector<FestivalEntry>& entries);
// Writes the user's own list whole: names, keys and switches.
void WriteOwnList(const FestivalFiles& files, const std::vector<FestivalEntry>& own);

// A contact's birthday columns, as stored. A lunar birthday (birthlunar 1, or 2 when born in the leap
// month) keeps its lunar year, month and day in the same three columns.
struct ContactBirthday {
    std::string name, year, month, day;
    int lunar = 0; // birthlunar: 0 solar, 1 lunar, 2 lunar in the leap month
    // A contact has a birthday when year and month are both filled in.
    bool known() const { return !year.empty() && !month.empty(); }
    // A solar birthday in that Gregorian year; none when unknown, lunar, or when the date does not exist
    // that year (29 February in a common year, an empty or bad day).
    std::optional<Date> in(int year) const;
    // A lunar birthday in that lunar year: a leap-month birthday is kept in the ordinary month of that
    // number, and day 30 in a 29-day month on day 29. None when unknown, solar or outside the table.
    std::optional<Date> inLunarYear(int lunarYear) const;
    // The days the birthday falls on from `from` for `days` days more, in order.
    std::vector<Date> between(const Date& from, int days) const;
};
// The user's contacts with their birthday columns, in ID order.
std::vector<ContactBirthday> ReadContactBirthdays(Database& db, int userId);

struct ReminderSettings {
    int festivalDays = 7;  // festipday
    int birthdayDays = 7;  // birthtipday
    bool festivals = true; // isfestip = 1
    bool birthdays = true; // isbirthtip = 1
};
ReminderSettings reminderSettingsOf(const tuser& user);

// The names of the switched-on entries that fall on the date: the standard list's first.
std::vector<std::string> festivalsOn(const FestivalLists& lists, const Date& date);
// The names of the contacts whose birthday in the date's year is that date.
std::vector<std::string> birthdaysOn(const std::vector<ContactBirthday>& contacts, const Date& date);
// The info bar's lines for `today`, in their fixed order: standard list today, then on each coming
// day, then the own list likewise, then the birthdays.
std::vector<std::string> reminderLines(const FestivalLists& lists,
                                       const std::vector<ContactBirthday>& contacts,
                                       const ReminderSettings& settings, const Date& today);

// Where one user's festival data lives. Every lookup reads it anew.
struct FestivalSource {
    std::filesystem::path apppath;    // the data folder
    std::filesystem::path sharedpath; // the shipped files
    std::string userName;
    int userId = 0;
    Database* db = nullptr;
    ReminderSettings settings;
};
// One user's data read from the store, for commands that run without a login.
FestivalSource userFestivalSource(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& sharedFolder, Database& db, int userId);
// The logged-in user's data: curuser, the run's folders and its connection.
FestivalSource currentFestivalSource();

std::vector<std::string> FestivalsOnDay(const FestivalSource& source, const Date& date);
// Nothing when the user does not want birthday reminders.
std::vector<std::string> BirthdaysOnDay(const FestivalSource& source, const Date& date);
std::vector<std::string> ReminderLines(const FestivalSource& source, const Date& today);
// The same over lists already read (the source's contacts are read).
std::vector<std::string> ReminderLines(const FestivalSource& source, const FestivalLists& lists,
                                       const Date& today);
// What the calendar's day tip lists under the date: the solar term with its time ("清明 09:12") on its
// day, the day's festivals, then "<name>的生日" for each birthday.
std::vector<std::string> DayTipLines(const FestivalSource& source, const Date& date);

} // namespace tlv
