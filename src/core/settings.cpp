#include "core/settings.h"

#include "skin/skinformat.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

// The window columns: isfu<key>show/mouse/top (flags), fu<key>left/top/tou (place and opacity).
struct WindowFlagColumn {
    std::string_view prefix, suffix;
    bool FuFlags::*flag;
};
constexpr WindowFlagColumn kWindowFlagColumns[] = {
    {"isfu", "show", &FuFlags::show}, {"isfu", "mouse", &FuFlags::mouse}, {"isfu", "top", &FuFlags::top}};

struct WindowPlaceColumn {
    std::string_view prefix, suffix;
    int FuPlace::*member;
    int defaultValue;
};
constexpr WindowPlaceColumn kWindowPlaceColumns[] = {
    {"fu", "left", &FuPlace::left, 0}, {"fu", "top", &FuPlace::top, 0}, {"fu", "tou", &FuPlace::tou, 10}};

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
        for (const auto& c : kWindowFlagColumns)
            s.flags[i].*c.flag = st.integer(column(c.prefix, w, c.suffix)) == 1;
        for (const auto& c : kWindowPlaceColumns)
            u.fu[i].*c.member = st.integer(column(c.prefix, w, c.suffix));
    }
    return s;
}

void SaveUserSettings(Database& db, const tuser& u, const std::array<FuFlags, kWindowCount>& flags) {
    if (u.ID == 0) return;

    std::vector<ColumnValue> windows;
    for (const WindowInfo& w : kWindows) {
        const int i = windowIndex(w.key);
        for (const auto& c : kWindowFlagColumns)
            windows.push_back({column(c.prefix, w, c.suffix), flags[i].*c.flag ? 1 : 0});
        for (const auto& c : kWindowPlaceColumns)
            windows.push_back({column(c.prefix, w, c.suffix), u.fu[i].*c.member});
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
    for (const WindowInfo& w : kWindows) {
        values.push_back({column("isfu", w, "show"), 0});
        for (const auto& c : kWindowPlaceColumns)
            values.push_back({column(c.prefix, w, c.suffix), c.defaultValue});
        values.push_back({column("qsfu", w, ""), std::string(skinKindInfo(w.key).defaultSkin)});
    }
    values.push_back({"qsicon", std::string(skinKindInfo(SkinKind::icon).defaultSkin)});
    for (const SettingColumn& c : kSettingColumns) values.push_back(defaultOf(c));
    updateUserRow(db, userId, values);
}

void AddLaterColumns(Database& db) {
    for (const LaterColumn& c : kLaterColumns) {
        std::vector<std::string> present;
        Statement st = db.prepare("PRAGMA table_info(" + std::string(c.table) + ")");
        while (st.step()) present.push_back(st.text("name"));
        if (std::find(present.begin(), present.end(), c.column) == present.end())
            db.prepare("ALTER TABLE " + std::string(c.table) + " ADD COLUMN " + std::string(c.column) + " " +
                       std::string(c.type))
                .run();
    }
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
