#include "core/settings.h"

#include <climits>
#include <cstdint>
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

StoredSettings ReadUserSettings(Database& db, int id) {
    StoredSettings s;
    s.user.ID = id;
    Statement st = db.prepare("SELECT * FROM tableuser WHERE ID=?");
    st.bind(1, id);
    if (!st.step()) return s;

    tuser& u = s.user;
    u.name = st.text("name");
    u.festipday = st.integer("festipday");
    u.birthtipday = st.integer("birthtipday");
    u.papermin = st.integer("papermin");
    u.papersec = st.integer("papersec");
    u.ispapershowing = st.integer("ispapershowing");
    u.dir1 = st.text("dir1");
    u.dir2 = st.text("dir2");
    u.isfestip = st.integer("isfestip");
    u.isbirthtip = st.integer("isbirthtip");
    u.ischeckupdate = st.integer("ischeckupdate");
    u.iseye = st.integer("iseye");
    u.cpumsec = st.integer("cpumsec");
    u.weahour = st.integer("weahour");
    u.ramsec = st.integer("ramsec");
    u.dirsec = st.integer("dirsec");
    u.lifesec = st.integer("lifesec");
    u.bao = st.text("bao");
    u.notesec = st.integer("notesec");
    u.infosec = st.integer("infosec");
    for (const WindowInfo& w : kWindows) {
        int i = windowIndex(w.key);
        s.flags[i].show = st.integer(column("isfu", w, "show")) == 1;
        s.flags[i].mouse = st.integer(column("isfu", w, "mouse")) == 1;
        s.flags[i].top = st.integer(column("isfu", w, "top")) == 1;
        u.fu[i].left = st.integer(column("fu", w, "left"));
        u.fu[i].top = st.integer(column("fu", w, "top"));
        u.fu[i].tou = st.integer(column("fu", w, "tou"));
    }
    return s;
}

void SaveUserSettings(Database& db, const tuser& u, const std::array<FuFlags, kWindowCount>& flags) {
    if (u.ID == 0) return;

    std::vector<ColumnValue> windows;
    for (const WindowInfo& w : kWindows) {
        int i = windowIndex(w.key);
        windows.push_back({column("isfu", w, "show"), flags[i].show ? 1 : 0});
        windows.push_back({column("isfu", w, "mouse"), flags[i].mouse ? 1 : 0});
        windows.push_back({column("isfu", w, "top"), flags[i].top ? 1 : 0});
        windows.push_back({column("fu", w, "left"), u.fu[i].left});
        windows.push_back({column("fu", w, "top"), u.fu[i].top});
        windows.push_back({column("fu", w, "tou"), u.fu[i].tou});
    }
    updateUserRow(db, u.ID, windows);

    updateUserRow(db, u.ID,
                  {{"festipday", u.festipday},
                   {"birthtipday", u.birthtipday},
                   {"papermin", u.papermin},
                   {"papersec", u.papersec},
                   {"ispapershowing", u.ispapershowing},
                   {"dir1", u.dir1},
                   {"dir2", u.dir2},
                   {"isfestip", u.isfestip},
                   {"isbirthtip", u.isbirthtip},
                   {"ischeckupdate", u.ischeckupdate},
                   {"cpumsec", u.cpumsec},
                   {"weahour", u.weahour},
                   {"ramsec", u.ramsec},
                   {"infosec", u.infosec},
                   {"notesec", u.notesec},
                   {"dirsec", u.dirsec},
                   {"lifesec", u.lifesec},
                   {"bao", u.bao},
                   {"iseye", u.iseye}});
}

void WriteUserDefaults(Database& db, int userId, const Date& today) {
    std::vector<ColumnValue> values{{"isautologin", 0}, {"createdate", formatShortDate(today)}};
    for (const WindowInfo& w : kWindows) {
        values.push_back({column("isfu", w, "show"), 0});
        values.push_back({column("fu", w, "top"), 0});
        values.push_back({column("fu", w, "left"), 0});
        values.push_back({column("fu", w, "tou"), 10});
        values.push_back({column("qsfu", w, ""), std::string(w.defaultSkin)});
    }
    std::vector<ColumnValue> rest{
        {"qsicon", std::string(kDefaultIconSkin)},
        {"weaprovince", std::string("北京")},
        {"weacity", std::string("北京")},
        {"weacitynum", std::string("60247")},
        {"festipday", 7},
        {"birthtipday", 7},
        {"papersec", 0},
        {"papermin", 5},
        {"ispapershowing", 0},
        {"bao", std::string("one")},
        {"useday", 0},
        {"usemin", 0},
        {"usehour", 0},
        {"iseye", 1},
        {"isfestip", 1},
        {"isbirthtip", 1},
        {"weahour", 1},
        {"lifesec", 20},
        {"notesec", 10},
        {"infosec", 10},
        {"cpumsec", 1000},
        {"ramsec", 2},
        {"dirsec", 2},
        {"isfushow", 1},
        {"ischeckupdate", 1},
        {"dir1", std::string("C:\\")},
        {"dir2", std::string("D:\\")},
    };
    values.insert(values.end(), rest.begin(), rest.end());
    updateUserRow(db, userId, values);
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
