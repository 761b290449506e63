/*
 * Matches festival entries and contact birthdays against dates and builds reminder and day-tip
 * lines from them. DayKeys reduces each date to a solar, a lunar and a weekday key, and an entry
 * falls on that date when its stored key equals one of them. List files are joined line by line
 * into entries. Contacts' birthday columns become dates around a day through between. The
 * FestivalSource functions read files and contacts afresh on each call and pass them to the pure
 * functions festivalsOn, birthdaysOn and reminderLines.
 */
#include "calendar/festivals.h"

#include "calendar/daynames.h"
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "calendar/solarterms.h"
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "core/users.h"
#include "text/listfile.h"

#include <algorithm>
#include <charconv>

namespace tlv {

namespace {

// Only a line exactly equal to "1" switches an entry on; any other text, such as "1 " or an empty
// line, leaves it off.
constexpr std::string_view kOn = "1";

// A month or day as stored: decimal digits only, at most two.
std::optional<int> smallNumber(std::string_view text) {
    // Example: "07" gives 7 and "123" gives nothing. from_chars also accepts a leading minus, so
    // "-1" gives -1 and the callers check the range.
    int value = 0;
    if (text.empty() || text.size() > 2) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<FestivalEntry> joinList(const std::vector<std::string>& names,
                                    const std::vector<std::string>& keys,
                                    const std::vector<std::string>& switches) {
    std::vector<FestivalEntry> entries;
    entries.reserve(names.size());
    // Surplus lines in the keys or switches file are ignored, since the names file alone sets the
    // entry count.
    for (std::size_t i = 0; i < names.size(); ++i)
        entries.push_back(
            {names[i], i < keys.size() ? keys[i] : std::string(), i < switches.size() && switches[i] == kOn});
    return entries;
}

std::vector<std::string> switchLines(const std::vector<FestivalEntry>& entries) {
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const FestivalEntry& e : entries) lines.emplace_back(e.on ? "1" : "0");
    return lines;
}

void addFestivalsOn(const std::vector<FestivalEntry>& entries, const DayKeySet& keys,
                    std::vector<std::string>& names) {
    for (const FestivalEntry& e : entries)
        if (e.on && keys.matches(e.key)) names.push_back(e.name);
}

// Steps of one list: "今天是…" for today, then "还有n天(date,w)是…" for each coming day.
void addListReminders(const std::vector<FestivalEntry>& entries, const std::vector<DayKeySet>& keysAhead,
                      const std::vector<std::string>& dayTexts, std::vector<std::string>& lines) {
    // keysAhead must hold at least today's keys. Every today line comes before any coming-day
    // line, and within one day the entries keep list order.
    for (const FestivalEntry& e : entries)
        if (e.on && keysAhead[0].matches(e.key)) lines.push_back("今天是" + e.name);
    for (std::size_t n = 1; n < keysAhead.size(); ++n)
        for (const FestivalEntry& e : entries)
            if (e.on && keysAhead[n].matches(e.key))
                lines.push_back("还有" + std::to_string(n) + "天(" + dayTexts[n] + ")是" + e.name);
}

} // namespace

bool DayKeySet::matches(std::string_view key) const {
    // The empty key is rejected first, so an empty field of the set, such as a leap-month day's
    // lunar key, never matches an entry that has no key.
    return !key.empty() && (key == solar || key == lunar || key == week);
}

DayKeySet DayKeys(const Date& date) {
    DayKeySet keys;
    // An invalid date leaves all three keys empty, so nothing falls on it.
    if (!isValidDate(date)) return keys;
    keys.solar = std::to_string(date.month) + "." + std::to_string(date.day);
    const std::string lunar = NongNumText(date);
    // A leap month's text ends at its point: such days have no lunar key.
    if (!lunar.empty() && lunar.back() != '.') keys.lunar = "n" + lunar;
    const int firstWeekday = dayOfWeek({date.year, date.month, 1}) + 1; // 1 Sunday .. 7 Saturday
    // Example: in May, for a month whose first day has dayOfWeek 3, firstWeekday is 4; day 12
    // gives s = 16 and the key "w5.3.2".
    const int s = date.day + firstWeekday;
    keys.week =
        "w" + std::to_string(date.month) + "." + std::to_string(s / 7 + 1) + "." + std::to_string(s % 7);
    return keys;
}

FestivalFiles festivalFiles(const std::filesystem::path& dataFolder,
                            const std::filesystem::path& sharedFolder, std::string_view userName) {
    // The standard names and keys are shared by every user, but each user has their own switches
    // for them.
    return {sharedFolder / "data" / "fesmemo.dat",
            sharedFolder / "data" / "fesday.dat",
            UserFilePath(dataFolder, userName, "fescheck.dat"),
            UserFilePath(dataFolder, userName, "fesmemo.dat"),
            UserFilePath(dataFolder, userName, "fesday.dat"),
            UserFilePath(dataFolder, userName, "fescheck2.dat")};
}

FestivalLists ReadFestivalLists(const FestivalFiles& files) {
    FestivalLists lists;
    lists.standard = joinList(readListFile(files.standardNames), readListFile(files.standardKeys),
                              readListFile(files.standardSwitches));
    lists.own =
        joinList(readListFile(files.ownNames), readListFile(files.ownKeys), readListFile(files.ownSwitches));
    return lists;
}

void WriteSwitches(const std::filesystem::path& file, const std::vector<FestivalEntry>& entries) {
    writeListFile(file, switchLines(entries));
}

void WriteOwnList(const FestivalFiles& files, const std::vector<FestivalEntry>& own) {
    std::vector<std::string> names, keys;
    for (const FestivalEntry& e : own) {
        names.push_back(e.name);
        keys.push_back(e.key);
    }
    writeListFile(files.ownNames, names);
    writeListFile(files.ownKeys, keys);
    writeListFile(files.ownSwitches, switchLines(own));
}

std::optional<Date> ContactBirthday::in(int y) const {
    if (!known() || lunar != 0) return std::nullopt;
    const std::optional<int> m = smallNumber(month);
    const std::optional<int> d = smallNumber(day);
    if (!m || !d) return std::nullopt;
    const Date date{y, *m, *d};
    // Month and day are range-checked only by isValidDate, which turns a stored 31 April into no
    // date.
    if (!isValidDate(date)) return std::nullopt;
    return date;
}

std::optional<Date> ContactBirthday::inLunarYear(int lunarYear) const {
    if (!known() || lunar == 0) return std::nullopt;
    const std::optional<int> m = smallNumber(month);
    const std::optional<int> d = smallNumber(day);
    if (!m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 30) return std::nullopt;
    // Passing false asks for the ordinary month, so a leap-month birthday (lunar 2) uses it too; a
    // length of 0 means the lunar year is outside the table.
    const int length = NongMonthDays(lunarYear, *m, false);
    if (length == 0) return std::nullopt;
    return NongToDate(lunarYear, *m, false, std::min(*d, length));
}

std::vector<Date> ContactBirthday::between(const Date& from, int days) const {
    std::vector<Date> dates;
    if (!isValidDate(from) || days < 0) return dates;
    const int first = toDayNumber(from);
    auto keep = [&](const std::optional<Date>& date) {
        if (!date) return;
        // k counts days after `from`; only 0 to `days` inclusive is kept, so days 0 keeps a
        // birthday on `from` itself.
        const int k = toDayNumber(*date) - first;
        if (k >= 0 && k <= days) dates.push_back(*date);
    };
    // The birthday of this year and of the next: a lunar year starts in January or February, so its
    // birthdays of the lunar years from the one before to this one's end cover the same two years.
    if (lunar == 0) {
        for (int year : {from.year, from.year + 1}) keep(in(year));
    } else {
        for (int year : {from.year - 1, from.year, from.year + 1}) keep(inLunarYear(year));
    }
    return dates;
}

std::vector<ContactBirthday> ReadContactBirthdays(Database& db, int userId) {
    // ?1 is bound to userId below; ordering by ID keeps the contacts in the same order on every
    // read.
    Statement st = db.prepare("select name, birthyear, birthmon, birthday, birthlunar from tablecall "
                              "where userid = ?1 order by ID");
    st.bind(1, userId);
    std::vector<ContactBirthday> contacts;
    while (st.step())
        contacts.push_back({st.text("name"), st.text("birthyear"), st.text("birthmon"), st.text("birthday"),
                            st.integer("birthlunar")});
    return contacts;
}

ReminderSettings reminderSettingsOf(const tuser& user) {
    // Only the stored value 1 turns either reminder on; any other value turns it off.
    return {user.festipday, user.birthtipday, user.isfestip == 1, user.isbirthtip == 1};
}

std::vector<std::string> festivalsOn(const FestivalLists& lists, const Date& date) {
    const DayKeySet keys = DayKeys(date);
    std::vector<std::string> names;
    addFestivalsOn(lists.standard, keys, names);
    addFestivalsOn(lists.own, keys, names);
    return names;
}

std::vector<std::string> birthdaysOn(const std::vector<ContactBirthday>& contacts, const Date& date) {
    std::vector<std::string> names;
    for (const ContactBirthday& c : contacts)
        if (!c.between(date, 0).empty()) names.push_back(c.name);
    return names;
}

std::vector<std::string> reminderLines(const FestivalLists& lists,
                                       const std::vector<ContactBirthday>& contacts,
                                       const ReminderSettings& settings, const Date& today) {
    std::vector<std::string> lines;
    // With festivals off, no birthday lines are produced either, since this return comes before
    // them.
    if (!settings.festivals || !isValidDate(today)) return lines;
    const int todayNumber = toDayNumber(today);
    // Keys and texts of today and each coming day, computed once for both lists.
    std::vector<DayKeySet> keysAhead;
    std::vector<std::string> dayTexts;
    // A negative day count is raised to 0, so today's keys are always computed and keysAhead is
    // never empty. Example: festivalDays 7 gives 8 entries, today plus 7 coming days.
    for (int n = 0; n <= std::max(0, settings.festivalDays); ++n) {
        const Date day = fromDayNumber(todayNumber + n);
        keysAhead.push_back(DayKeys(day));
        // dayTexts[n] is the short date and weekday character shown in the coming-day line.
        dayTexts.push_back(formatShortDate(day) + "," + WeekName(day));
    }
    addListReminders(lists.standard, keysAhead, dayTexts, lines);
    addListReminders(lists.own, keysAhead, dayTexts, lines);
    if (!settings.birthdays) return lines;
    for (const ContactBirthday& c : contacts) {
        for (const Date& birthday : c.between(today, settings.birthdayDays)) {
            // k is 0 for a birthday today; otherwise it is the days until the birthday, at most
            // birthdayDays.
            const int k = toDayNumber(birthday) - todayNumber;
            if (k == 0)
                lines.push_back("今天是" + c.name + "的生日");
            else
                lines.push_back("离" + c.name + "的生日(" + formatShortDate(birthday) + ")还有" +
                                std::to_string(k) + "天");
        }
    }
    return lines;
}

FestivalSource userFestivalSource(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& sharedFolder, Database& db, int userId) {
    // Only the user record is kept; its name selects the user's list files.
    const tuser settings = ReadUserSettings(db, userId).user;
    // The source keeps a pointer to `db`, so it must not outlive that connection.
    return {dataFolder, sharedFolder, settings.name, userId, &db, reminderSettingsOf(settings)};
}

FestivalSource currentFestivalSource() {
    return {apppath(), sharedpath(), curuser.name, curuser.ID, &database(), reminderSettingsOf(curuser)};
}

std::vector<std::string> FestivalsOnDay(const FestivalSource& source, const Date& date) {
    // Unlike ReminderLines, this is not gated by the festivals setting, so the day's festivals are
    // listed even with reminders off.
    return festivalsOn(ReadFestivalLists(festivalFiles(source.apppath, source.sharedpath, source.userName)),
                       date);
}

std::vector<std::string> BirthdaysOnDay(const FestivalSource& source, const Date& date) {
    if (!source.settings.birthdays) return {};
    // source.db must be set; userFestivalSource and currentFestivalSource both set it.
    return birthdaysOn(ReadContactBirthdays(*source.db, source.userId), date);
}

std::vector<std::string> ReminderLines(const FestivalSource& source, const Date& today) {
    // Checked here as well so that the list files are not read when festivals are off.
    if (!source.settings.festivals) return {};
    return ReminderLines(
        source, ReadFestivalLists(festivalFiles(source.apppath, source.sharedpath, source.userName)), today);
}

std::vector<std::string> ReminderLines(const FestivalSource& source, const FestivalLists& lists,
                                       const Date& today) {
    if (!source.settings.festivals) return {};
    std::vector<ContactBirthday> contacts;
    // Contacts are read only when birthday reminders are on; otherwise an empty list is passed on.
    if (source.settings.birthdays) contacts = ReadContactBirthdays(*source.db, source.userId);
    return reminderLines(lists, contacts, source.settings, today);
}

std::vector<std::string> DayTipLines(const FestivalSource& source, const Date& date) {
    std::vector<std::string> lines;
    if (std::string term = SolarTermText(date); !term.empty()) lines.push_back(std::move(term));
    for (std::string& name : FestivalsOnDay(source, date)) lines.push_back(std::move(name));
    for (std::string& name : BirthdaysOnDay(source, date)) lines.push_back(name + "的生日");
    return lines;
}

} // namespace tlv
