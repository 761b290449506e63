/*
 * Maps the rows of tabletip to TipRow and back, and decides when a task is due. kColumns and
 * forEachColumn list the same 24 columns in the same order, and readRow and bindColumns walk them
 * together, so SELECT, INSERT and UPDATE all use one layout. DueTips filters rows with IsTipDue,
 * built on DateRuleHolds and TimeRuleHolds, and TipTexts builds the manager's list texts from the
 * same fields.
 */
#include "organizer/tasks.h"

#include <string_view>
#include <type_traits>

namespace tlv {

namespace {

// The columns a task's rules and actions are stored in, in one order for reading, inserting and
// updating (ID and the owner's userid are handled apart).
constexpr std::array<std::string_view, 24> kColumns{
    "time",         "timepointhour",    "timepointmin",     "timeeveryhour", "date",          "dateweek1",
    "dateweek2",    "dateweek3",        "dateweek4",        "dateweek5",     "dateweek6",     "dateweek7",
    "dateeverymon", "dateeveryyearmon", "dateeveryyearday", "datepoint",     "istipmemo",     "tipmemo",
    "istipopen",    "tipopen",          "istipweb",         "tipweb",        "istipshutdown", "tipshutdown",
};

// Visits the members of a row in kColumns' order.
template <class Row, class Visit> void forEachColumn(Row& row, Visit visit) {
    visit(row.time);
    visit(row.timepointhour);
    visit(row.timepointmin);
    visit(row.timeeveryhour);
    visit(row.date);
    // The seven flags fill places six to twelve of kColumns, dateweek1 to dateweek7.
    for (auto& flag : row.dateweek) visit(flag);
    visit(row.dateeverymon);
    visit(row.dateeveryyearmon);
    visit(row.dateeveryyearday);
    visit(row.datepoint);
    visit(row.istipmemo);
    visit(row.tipmemo);
    visit(row.istipopen);
    visit(row.tipopen);
    visit(row.istipweb);
    visit(row.tipweb);
    visit(row.istipshutdown);
    visit(row.tipshutdown);
}

// Fills `row` from the statement's current row, reusing it so a pass over many rows keeps one.
void readRow(const Statement& st, TipRow& row) {
    row.ID = st.integer("ID");
    row.userid = st.integer("userid");
    std::size_t i = 0;
    forEachColumn(row, [&](auto& value) {
        // i advances once per visited member, pairing each member with the column name at the same
        // position.
        const std::string_view name = kColumns[i++];
        // The member's type chooses the getter: int members read integer columns, string members
        // text columns.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
            value = st.integer(name);
        else
            value = st.text(name);
    });
}

TipRow readRow(const Statement& st) {
    TipRow row;
    readRow(st, row);
    return row;
}

// Binds the columns of kColumns to the parameters from `index` on; returns the next index.
int bindColumns(Statement& st, const TipRow& row, int index) {
    forEachColumn(row, [&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
            st.bind(index++, value);
        else
            st.bind(index++, std::string_view(value));
    });
    return index;
}

// Weekday with Monday = 1 through Sunday = 7.
int isoWeekday(const Date& d) {
    const int w = dayOfWeek(d);
    // dayOfWeek's 0 becomes 7, so Sunday maps to dateweek[6].
    return w == 0 ? 7 : w;
}

std::string number(int value) {
    return std::to_string(value);
}

} // namespace

std::vector<TipRow> ReadTips(Database& db, int userId) {
    Statement st = db.prepare("SELECT * FROM tabletip WHERE userid=? ORDER BY ID");
    st.bind(1, userId);
    std::vector<TipRow> rows;
    while (st.step()) rows.push_back(readRow(st));
    return rows;
}

std::vector<TipRow> DueTips(Database& db, int userId, const LocalTime& now, bool atstartup) {
    // Only the due rows are kept: a pass over a long list then takes no memory for the others.
    Statement st = db.prepare("SELECT * FROM tabletip WHERE userid=? ORDER BY ID");
    st.bind(1, userId);
    std::vector<TipRow> due;
    TipRow row;
    while (st.step()) {
        // One TipRow is refilled at every step and copied only when due.
        readRow(st, row);
        if (IsTipDue(row, now, atstartup)) due.push_back(row);
    }
    return due;
}

TipRow ReadTip(Database& db, int id) {
    Statement st = db.prepare("SELECT * FROM tabletip WHERE ID=?");
    st.bind(1, id);
    return st.step() ? readRow(st) : TipRow{};
}

int InsertTip(Database& db, const TipRow& row) {
    std::string sql = "INSERT INTO tabletip (userid";
    std::string values = "?";
    for (std::string_view name : kColumns) {
        sql += ", " + std::string(name);
        values += ", ?";
    }
    sql += ") VALUES (" + values + ")";
    Statement st = db.prepare(sql);
    // userid takes parameter 1 and the 24 columns take 2 to 25, matching the placeholders built
    // above.
    st.bind(1, row.userid);
    bindColumns(st, row, 2);
    st.run();
    return static_cast<int>(db.lastInsertId());
}

void UpdateTip(Database& db, const TipRow& row) {
    std::string sql = "UPDATE tabletip SET ";
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        sql += (i ? ", " : "") + std::string(kColumns[i]) + "=?";
    sql += " WHERE ID=?";
    Statement st = db.prepare(sql);
    // The 24 columns take parameters 1 to 24, so next is 25 for the WHERE ID.
    const int next = bindColumns(st, row, 1);
    st.bind(next, row.ID);
    st.run();
}

void DeleteTip(Database& db, int id) {
    Statement st = db.prepare("DELETE FROM tabletip WHERE ID=?");
    st.bind(1, id);
    st.run();
}

int TipIdAt(Database& db, int userId, int position) {
    if (position < 0) return 0;
    Statement st = db.prepare("SELECT ID FROM tabletip WHERE userid=? ORDER BY ID LIMIT 1 OFFSET ?");
    // OFFSET skips position rows in ID order: position 2 yields the third ID.
    st.bind(1, userId).bind(2, position);
    return st.step() ? st.integer("ID") : 0;
}

bool DateRuleHolds(const TipRow& row, const Date& today) {
    const std::string& rule = row.date;
    if (rule == "everyday") return true;
    // On a Wednesday isoWeekday is 3, so dateweek[2], the dateweek3 column, decides.
    if (rule == "week") return isOn(row.dateweek[static_cast<std::size_t>(isoWeekday(today) - 1)]);
    if (rule == "everymon") return row.dateeverymon == today.day;
    // dateeveryyearmon 10 with dateeveryyearday 1 holds only on the first of October.
    if (rule == "everyyear") return row.dateeveryyearmon == today.month && row.dateeveryyearday == today.day;
    if (rule == "point") {
        const auto day = parseShortDate(row.datepoint);
        // A text that parseShortDate cannot read gives no value, and the rule fails.
        return day && *day == today;
    }
    return false;
}

bool TimeRuleHolds(const TipRow& row, const LocalTime& now, bool atstartup) {
    const std::string& rule = row.time;
    if (rule == "start") return atstartup;
    if (rule == "everymin") return true;
    // Both hour and minute must match, so the rule holds for one minute a day.
    if (rule == "point") return row.timepointhour == now.hour && row.timepointmin == now.minute;
    // timeeveryhour is a minute: 30 holds at 8:30, 9:30 and so on.
    if (rule == "everyhour") return row.timeeveryhour == now.minute;
    return false;
}

TipListTexts TipTexts(const TipRow& row) {
    TipListTexts texts;
    if (row.date == "everyday") {
        texts.date = "每天";
    } else if (row.date == "everymon") {
        // dateeverymon 15 gives 每月15号.
        texts.date = "每月" + number(row.dateeverymon) + "号";
    } else if (row.date == "point") {
        texts.date = row.datepoint;
    } else if (row.date == "everyyear") {
        texts.date = "每年" + number(row.dateeveryyearmon) + "月" + number(row.dateeveryyearday) + "号";
    } else if (row.date == "week") {
        static constexpr std::array<std::string_view, 7> kDays{"一", "二", "三", "四", "五", "六", "日"};
        texts.date = "每周";
        // Flags are listed Monday first; with flags 1 and 7 on the text is 每周一日.
        for (std::size_t i = 0; i < kDays.size(); ++i)
            if (isOn(row.dateweek[i])) texts.date += kDays[i];
    }

    // An unrecognised time rule, like an unrecognised date rule above, leaves its text empty.
    if (row.time == "start")
        texts.time = "开机自动执行";
    else if (row.time == "point")
        texts.time = number(row.timepointhour) + ":" + number(row.timepointmin);
    else if (row.time == "everyhour")
        texts.time = "每小时" + number(row.timeeveryhour) + "分";
    else if (row.time == "everymin")
        texts.time = "每分钟";

    // Listed memo, file, shutdown, web; the actions run memo, file, web, shutdown.
    if (isOn(row.istipmemo)) texts.content += "弹出提示:" + row.tipmemo + "  ";
    if (isOn(row.istipopen)) texts.content += "打开文件 " + row.tipopen + "  ";
    // Any tipshutdown other than "shutdown" is listed as restart.
    if (isOn(row.istipshutdown)) texts.content += row.tipshutdown == "shutdown" ? "关机   " : "重启   ";
    if (isOn(row.istipweb)) texts.content += "打开网页 " + row.tipweb + "  ";
    return texts;
}

} // namespace tlv
