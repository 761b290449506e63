#include "core/settings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tlv {

tuser curuser;

namespace {

// Column names are built only from the fixed window keys, never from outside text.
std::string column(std::string_view prefix, const WindowInfo& w, std::string_view suffix) {
    return std::string(prefix) + std::string(w.name) + std::string(suffix);
}

// One column and the value bound to it; NULL is never written here.
struct ColumnValue {
    std::string name;
    std::variant<int, std::string> value;
};

// UPDATE tableuser SET <columns> WHERE ID=<userId>, every value bound.
void updateUserRow(Database& db, int userId, const std::vector<ColumnValue>& values) {
    std::string sql = "UPDATE tableuser SET ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) sql += ", ";
        sql += values[i].name + "=?";
    }
    sql += " WHERE ID=?";
    Statement st = db.prepare(sql);
    int index = 1;
    for (const auto& v : values) {
        if (const int* number = std::get_if<int>(&v.value))
            st.bind(index++, *number);
        else
            st.bind(index++, std::string_view(std::get<std::string>(v.value)));
    }
    st.bind(index, userId);
    st.run();
}

std::string skinColumn(WindowKey key) {
    return column("qsfu", windowInfo(key), "");
}

// An SQL text literal of one of our own fixed texts (a default skin's name).
std::string sqlText(std::string_view text) {
    std::string literal = "'";
    for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
    return literal + "'";
}

std::string readUserText(Database& db, int userId, const std::string& col) {
    Statement st = db.prepare("SELECT " + col + " FROM tableuser WHERE ID=?");
    st.bind(1, userId);
    return st.step() ? st.text(col) : std::string();
}

} // namespace

namespace {

// Every per-user column outside the window columns, described once: the curuser member it loads
// into (none for columns other features own: skins, weather city, usage, account) and the value a
// new user starts with. Read, save and defaults all walk this table, in this order.
struct SettingColumn {
    std::string_view column;
    std::variant<std::monostate, int tuser::*, std::string tuser::*> member;
    std::variant<int, std::string_view> defaultValue;
};

const SettingColumn kSettingColumns[] = {
    {"festipday", &tuser::festipday, 7},
    {"birthtipday", &tuser::birthtipday, 7},
    {"papermin", &tuser::papermin, 5},
    {"papersec", &tuser::papersec, 0},
    {"ispapershowing", &tuser::ispapershowing, 0},
    {"dir1", &tuser::dir1, "C:\\"},
    {"dir2", &tuser::dir2, "D:\\"},
    {"isfestip", &tuser::isfestip, 1},
    {"isbirthtip", &tuser::isbirthtip, 1},
    {"ischeckupdate", &tuser::ischeckupdate, 1},
    {"cpumsec", &tuser::cpumsec, 1000},
    {"weahour", &tuser::weahour, 1},
    {"ramsec", &tuser::ramsec, 2},
    {"infosec", &tuser::infosec, 10},
    {"notesec", &tuser::notesec, 10},
    {"dirsec", &tuser::dirsec, 2},
    {"lifesec", &tuser::lifesec, 20},
    {"bao", &tuser::bao, "one"},
    {"iseye", &tuser::iseye, 1},
    {"isnotify", &tuser::isnotify, 1},
    {"qsicon", {}, windowKind(SkinKind::icon).defaultSkin},
    {"isautologin", {}, 0},
    {"weaprovince", {}, "北京"},
    {"weacity", {}, "北京"},
    {"weacitynum", {}, "60247"},
    {"weasource", &tuser::weasource, "forecast"},
    {"useday", {}, 0},
    {"usemin", {}, 0},
    {"usehour", {}, 0},
    {"isfushow", {}, 1},
};

// Columns added after stores were first made (a package update keeps the person's store): an older
// store gets them when the program opens it, and reads them as their defaults until then.
struct LaterColumn {
    std::string_view table;
    std::string_view column;
    std::string_view type;
};
constexpr LaterColumn kLaterColumns[] = {
    {"tableuser", "weasource", "TEXT"},
    {"tableuser", "isnotify", "INTEGER DEFAULT 1"},
    // A contact's birthday: 0 solar, 1 lunar, 2 lunar in the leap month (organizer/contacts.h).
    {"tablecall", "birthlunar", "INTEGER NOT NULL DEFAULT 0"},
};

bool isLaterColumn(std::string_view column) {
    for (const LaterColumn& c : kLaterColumns)
        if (c.table == "tableuser" && c.column == column) return true;
    return false;
}

// The window columns, the same seven for every window of the kinds table (core/windowkeys.h):
// prefix + key + suffix, the FuFlags or FuPlace member they load into (none for the skin, which
// the skin chooser owns) and what a new user starts with (none: NULL). A store older than a window
// gets its columns like the later columns above, with the new user's values as their defaults.
struct WindowColumn {
    std::string_view prefix, suffix;
    std::variant<std::monostate, bool FuFlags::*, int FuPlace::*> member;
    std::optional<int> defaultValue; // the skin column's is the kind's default skin
};
constexpr WindowColumn kWindowColumns[] = {
    {"isfu", "show", &FuFlags::show, 0},
    {"isfu", "mouse", &FuFlags::mouse, std::nullopt},
    {"isfu", "top", &FuFlags::top, std::nullopt},
    {"fu", "left", &FuPlace::left, 0},
    {"fu", "top", &FuPlace::top, 0},
    {"fu", "tou", &FuPlace::tou, 10},
    {"qsfu", "", std::monostate{}, std::nullopt},
};

bool isSkinColumn(const WindowColumn& c) {
    return std::holds_alternative<std::monostate>(c.member);
}

// What a new user's row holds in the column, if anything.
std::optional<ColumnValue> windowDefault(const WindowColumn& c, const WindowInfo& w) {
    const std::string name = column(c.prefix, w, c.suffix);
    if (isSkinColumn(c)) return ColumnValue{name, std::string(windowKind(w.key).defaultSkin)};
    if (c.defaultValue) return ColumnValue{name, *c.defaultValue};
    return std::nullopt;
}

// The type an older store's new column gets: its default is the new user's value.
std::string windowColumnType(const WindowColumn& c, const WindowInfo& w) {
    if (isSkinColumn(c)) return "TEXT DEFAULT " + sqlText(windowKind(w.key).defaultSkin);
    if (c.defaultValue) return "INTEGER DEFAULT " + std::to_string(*c.defaultValue);
    return "INTEGER";
}

ColumnValue defaultOf(const SettingColumn& c) {
    if (const int* number = std::get_if<int>(&c.defaultValue)) return {std::string(c.column), *number};
    return {std::string(c.column), std::string(std::get<std::string_view>(c.defaultValue))};
}

bool hasColumn(const Statement& st, const std::string& column) {
    try {
        (void)st.isNull(column);
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

// A column older stores lack loads its default (a command reading such a store never adds it); any
// other missing column is a damaged store and throws.
void loadColumn(tuser& u, const SettingColumn& c, const Statement& st) {
    const std::string column(c.column);
    const bool missing = isLaterColumn(c.column) && !hasColumn(st, column);
    if (auto number = std::get_if<int tuser::*>(&c.member))
        u.** number = missing ? std::get<int>(c.defaultValue) : st.integer(column);
    else if (auto text = std::get_if<std::string tuser::*>(&c.member))
        u.** text = missing ? std::string(std::get<std::string_view>(c.defaultValue)) : st.text(column);
}

} // namespace

StoredSettings ReadUserSettings(Database& db, int id) {
    StoredSettings s;
    s.user.ID = id;
    Statement st = db.prepare("SELECT * FROM tableuser WHERE ID=?");
    st.bind(1, id);
    if (!st.step()) return s;

    tuser& u = s.user;
    u.name = st.text("name");
    for (const SettingColumn& c : kSettingColumns) loadColumn(u, c, st);
    for (const WindowInfo& w : kWindows) {
        const int i = windowIndex(w.key);
        for (const WindowColumn& c : kWindowColumns) {
            const std::string name = column(c.prefix, w, c.suffix);
            // A store older than the window reads as a new user's until it is opened.
            const int value = hasColumn(st, name) ? st.integer(name) : c.defaultValue.value_or(0);
            if (auto flag = std::get_if<bool FuFlags::*>(&c.member))
                s.flags[i].** flag = value == 1;
            else if (auto place = std::get_if<int FuPlace::*>(&c.member))
                u.fu[i].** place = value;
        }
    }
    return s;
}

void SaveUserSettings(Database& db, const tuser& u, const std::array<FuFlags, kWindowCount>& flags) {
    if (u.ID == 0) return;

    std::vector<ColumnValue> windows;
    for (const WindowInfo& w : kWindows) {
        const int i = windowIndex(w.key);
        for (const WindowColumn& c : kWindowColumns) {
            if (auto flag = std::get_if<bool FuFlags::*>(&c.member))
                windows.push_back({column(c.prefix, w, c.suffix), flags[i].**flag ? 1 : 0});
            else if (auto place = std::get_if<int FuPlace::*>(&c.member))
                windows.push_back({column(c.prefix, w, c.suffix), u.fu[i].**place});
        }
    }
    updateUserRow(db, u.ID, windows);

    std::vector<ColumnValue> scalars;
    for (const SettingColumn& c : kSettingColumns) {
        if (auto number = std::get_if<int tuser::*>(&c.member))
            scalars.push_back({std::string(c.column), u.**number});
        else if (auto text = std::get_if<std::string tuser::*>(&c.member))
            scalars.push_back({std::string(c.column), u.**text});
    }
    updateUserRow(db, u.ID, scalars);
}

void WriteUserDefaults(Database& db, int userId, const Date& today) {
    std::vector<ColumnValue> values{{"createdate", formatShortDate(today)}};
    // Click-through and always-on-top stay NULL for a new user.
    for (const WindowInfo& w : kWindows)
        for (const WindowColumn& c : kWindowColumns)
            if (auto value = windowDefault(c, w)) values.push_back(*value);
    for (const SettingColumn& c : kSettingColumns) values.push_back(defaultOf(c));
    updateUserRow(db, userId, values);
}

void AddLaterColumns(Database& db) {
    auto columnsOf = [&db](std::string_view table) {
        std::vector<std::string> present;
        Statement st = db.prepare("PRAGMA table_info(" + std::string(table) + ")");
        while (st.step()) present.push_back(st.text("name"));
        return present;
    };
    // Only the fixed names and types of the tables above reach the statement.
    auto addMissing = [&db](const std::vector<std::string>& present, std::string_view table,
                            const std::string& column, const std::string& type) {
        if (std::find(present.begin(), present.end(), column) == present.end())
            db.prepare("ALTER TABLE " + std::string(table) + " ADD COLUMN " + column + " " + type).run();
    };
    for (const LaterColumn& c : kLaterColumns)
        addMissing(columnsOf(c.table), c.table, std::string(c.column), std::string(c.type));
    const std::vector<std::string> user = columnsOf("tableuser");
    for (const WindowInfo& w : kWindows)
        for (const WindowColumn& c : kWindowColumns)
            addMissing(user, "tableuser", column(c.prefix, w, c.suffix), windowColumnType(c, w));
}

namespace {
constexpr RefreshInterval kRefreshIntervals[] = {
    {&tuser::weahour, 12, 1, 3600 * 1000}, {&tuser::lifesec, 99, 1, 1000}, {&tuser::cpumsec, 100, 100, 1},
    {&tuser::ramsec, 99, 1, 1000},         {&tuser::dirsec, 99, 1, 1000},  {&tuser::notesec, 99, 1, 1000},
    {&tuser::infosec, 99, 1, 1000},
};
} // namespace

const RefreshInterval& refreshInterval(int tuser::*field) {
    for (const RefreshInterval& r : kRefreshIntervals)
        if (r.field == field) return r;
    throw std::logic_error("not a refresh interval");
}

int RefreshIntervalMs(const tuser& user, int tuser::*field) {
    const RefreshInterval& r = refreshInterval(field);
    return std::clamp(user.*field, r.scale, r.maxPosition * r.scale) * r.msPerUnit;
}

int PaperIntervalMs(const tuser& user) {
    std::int64_t ms = std::int64_t{user.papermin} * 60000 + std::int64_t{user.papersec} * 1000;
    if (ms < 0) return 0;
    if (ms > INT_MAX) return INT_MAX;
    return static_cast<int>(ms);
}

std::string SkinOf(Database& db, int userId, WindowKey key) {
    return readUserText(db, userId, skinColumn(key));
}

std::string IconSkinOf(Database& db, int userId) {
    return readUserText(db, userId, "qsicon");
}

void StoreSkin(Database& db, int userId, WindowKey key, std::string_view file) {
    updateUserRow(db, userId, {{skinColumn(key), std::string(file)}});
}

void StoreIconSkin(Database& db, int userId, std::string_view file) {
    updateUserRow(db, userId, {{"qsicon", std::string(file)}});
}

UsageTime ReadUsage(Database& db, int userId) {
    Statement st = db.prepare("SELECT useday, usehour, usemin FROM tableuser WHERE ID=?");
    st.bind(1, userId);
    if (!st.step()) return {};
    return {st.integer("useday"), st.integer("usehour"), st.integer("usemin")};
}

void AddUsageMinute(Database& db, int userId) {
    // Read and write under one write lock, so another copy counting the same user loses no minute.
    Database::Transaction tx(db, Database::Transaction::Mode::immediate);
    Statement st = db.prepare("SELECT useday, usehour, usemin FROM tableuser WHERE ID=?");
    st.bind(1, userId);
    if (!st.step()) return;
    UsageTime t{st.integer("useday"), st.integer("usehour"), st.integer("usemin")};
    st.reset();
    if (++t.minute == 60) {
        t.minute = 0;
        ++t.hour;
    }
    if (t.hour == 24) {
        t.hour = 0;
        ++t.day;
    }
    updateUserRow(db, userId, {{"useday", t.day}, {"usehour", t.hour}, {"usemin", t.minute}});
    tx.commit();
}

bool ReadIsRun(Database& db) {
    Statement st = db.prepare("SELECT isrun FROM tableinfo");
    return st.step() && st.integer("isrun") == 1;
}

void StoreIsRun(Database& db, bool run) {
    Statement st = db.prepare("UPDATE tableinfo SET isrun=?");
    st.bind(1, run ? 1 : 0);
    st.run();
}

} // namespace tlv
