#pragma once
// Scheduled tasks: the rows of tabletip, their date and time rules, and the texts the task manager
// lists them with. Plain logic over the store; the scheduler and the dialogs build on it.
#include "core/clock.h"
#include "core/database.h"

#include <array>
#include <string>
#include <vector>

namespace tlv {

// One row of tabletip. Empty columns read as 0 and "".
struct TipRow {
    int ID = 0;
    int userid = 0;
    std::string time; // "start", "point", "everyhour", "everymin"
    int timepointhour = 0;
    int timepointmin = 0;
    int timeeveryhour = 0;
    std::string date;              // "everyday", "week", "everymon", "everyyear", "point"
    std::array<int, 7> dateweek{}; // dateweek1 (Monday) .. dateweek7 (Sunday)
    int dateeverymon = 0;
    int dateeveryyearmon = 0;
    int dateeveryyearday = 0;
    std::string datepoint; // the short date text, "2008-10-1"
    int istipmemo = 0;
    std::string tipmemo;
    int istipopen = 0;
    std::string tipopen;
    int istipweb = 0;
    std::string tipweb;
    int istipshutdown = 0;
    std::string tipshutdown; // "shutdown"; anything else restarts

    bool operator==(const TipRow&) const = default;
};

// A flag is on only when it holds exactly 1.
inline bool isOn(int flag) {
    return flag == 1;
}

// The user's tasks in the store's order (by ID).
std::vector<TipRow> ReadTips(Database& db, int userId);
// The user's tasks due in the check at `now`, in the store's order, read in one pass.
std::vector<TipRow> DueTips(Database& db, int userId, const LocalTime& now, bool atstartup);
// The task of this ID, or a row with ID 0 when there is none.
TipRow ReadTip(Database& db, int id);
// Stores a new row for row.userid and returns its ID.
int InsertTip(Database& db, const TipRow& row);
// Writes every column but ID and userid into the row of row.ID.
void UpdateTip(Database& db, const TipRow& row);
void DeleteTip(Database& db, int id);
// The ID of the task at a 0-based position of the user's list, 0 when the position is past its end.
int TipIdAt(Database& db, int userId, int position);

// The date rule against a day; an unknown rule or an unreadable point date never holds.
bool DateRuleHolds(const TipRow& row, const Date& today);
// The time rule against the minute of a check; "start" holds only in the start-up pass.
bool TimeRuleHolds(const TipRow& row, const LocalTime& now, bool atstartup);
inline bool IsTipDue(const TipRow& row, const LocalTime& now, bool atstartup) {
    return DateRuleHolds(row, now.date) && TimeRuleHolds(row, now, atstartup);
}

// The three texts of the manager's list row: date, time and content.
struct TipListTexts {
    std::string date;
    std::string time;
    std::string content;
    bool operator==(const TipListTexts&) const = default;
};
TipListTexts TipTexts(const TipRow& row);

} // namespace tlv
