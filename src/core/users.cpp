/*
 * Keeps the user accounts in tableuser and each user's rows in the other tables. Lookups by name
 * use prepared statements ordered by ID, and the name column ignores letter case, so the lowest ID
 * of a name wins everywhere except CheckLogin, which tries every row of that name. CreateUser
 * hashes first, then holds one immediate transaction around the name check, the choice of ID, the
 * insert, the defaults and the list files. DeleteUser commits its row deletions before it removes
 * the files.
 */
#include "core/users.h"

#include "core/passwords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tlv {
namespace {

// Only these two names ever reach the SQL text of GetMaxId; any other table is refused before a
// statement is built.
constexpr std::array<std::string_view, 2> kTablesWithMaxId{"tableuser", "tablegroup"};

// Reads ID, name and isnopassword by column name, so every statement given here must select all
// three; only isnopassword equal to 1 means no password.
UserRow readUserRow(const Statement& st) {
    return {st.integer("ID"), st.text("name"), st.integer("isnopassword") == 1};
}

// Steps once: nullopt when the query gave no row, otherwise that row, which the callers' ORDER BY
// ID makes the lowest ID.
std::optional<UserRow> firstUser(Statement& st) {
    if (!st.step()) return std::nullopt;
    return readUserRow(st);
}

// The stored hash in `column` of the first user of that name; nullopt when there is no such user.
std::optional<std::string> storedHash(Database& db, std::string_view name, std::string_view column) {
    // column becomes part of the SQL text, so callers pass a fixed column name ("password" here),
    // never typed input.
    Statement st =
        db.prepare("SELECT " + std::string(column) + " FROM tableuser WHERE name=? ORDER BY ID LIMIT 1");
    st.bind(1, name);
    if (!st.step()) return std::nullopt;
    return st.text(column);
}

} // namespace

int GetMaxId(Database& db, std::string_view table) {
    auto known = std::find(kTablesWithMaxId.begin(), kTablesWithMaxId.end(), table);
    if (known == kTablesWithMaxId.end())
        throw std::invalid_argument("GetMaxId: unknown table " + std::string(table));
    // The table name placed in the text comes from the fixed list, not from the caller.
    Statement st = db.prepare("SELECT max(ID) AS maxid FROM " + std::string(*known));
    st.step();
    // Read as 64 bits so that a stored ID beyond int is caught by the check below instead of being
    // cut; a largest ID of 2147483647 throws, because the caller's plus one would overflow.
    const std::int64_t largest = st.integer64("maxid");
    // Every caller adds one: a largest ID at the top of the range leaves no next one.
    if (largest >= std::numeric_limits<int>::max())
        throw UserError("编号已经用完，不能再添加新的记录（" + std::string(*known) + "）");
    // A negative largest is raised to 0, so the next ID handed out is at least 1: largest -5 gives
    // 0 and the new row gets ID 1.
    return static_cast<int>(std::max<std::int64_t>(largest, 0));
}

void RemoveStrayUsers(Database& db) {
    // CreateUser never assigns 0, since GetMaxId returns at least 0 and one is added.
    db.prepare("DELETE FROM tableuser WHERE ID=0").run();
}

std::vector<std::string> UserNames(Database& db) {
    Statement st = db.prepare("SELECT name FROM tableuser ORDER BY ID");
    std::vector<std::string> names;
    while (st.step()) names.push_back(st.text("name"));
    return names;
}

std::vector<UserSummary> UserTable(Database& db) {
    Statement st =
        db.prepare("SELECT ID, name, isautologin, isnopassword, createdate, useday, usehour, usemin "
                   "FROM tableuser ORDER BY ID");
    std::vector<UserSummary> rows;
    while (st.step()) {
        // isautologin counts only when it equals 1, while any nonzero isnopassword counts.
        rows.push_back({st.integer("ID"),
                        st.text("name"),
                        st.integer("isautologin") == 1,
                        st.integer("isnopassword") != 0,
                        st.text("createdate"),
                        {st.integer("useday"), st.integer("usehour"), st.integer("usemin")}});
    }
    return rows;
}

std::optional<UserRow> FindUser(Database& db, std::string_view name) {
    // name is COLLATE NOCASE in the table, so "=" ignores ASCII letter case.
    Statement st =
        db.prepare("SELECT ID, name, isnopassword FROM tableuser WHERE name=? ORDER BY ID LIMIT 1");
    st.bind(1, name);
    return firstUser(st);
}

bool IsNameFree(Database& db, std::string_view strippedName) {
    // The case-insensitive match makes "Anna" taken when "anna" exists.
    return !FindUser(db, strippedName);
}

std::string TrimSpaces(std::string_view text) {
    // Every byte up to 0x20 counts, so tabs, newlines and other control bytes are stripped as
    // well; UTF-8 bytes of other characters are 0x80 or above and stay. "\t bob \n" gives "bob".
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::optional<UserRow> FindAutoLoginUser(Database& db) {
    Statement st =
        db.prepare("SELECT ID, name, isnopassword FROM tableuser WHERE isautologin=1 ORDER BY ID LIMIT 1");
    return firstUser(st);
}

std::optional<UserRow> CheckLogin(Database& db, std::string_view name, std::string_view password) {
    Statement st =
        db.prepare("SELECT ID, name, isnopassword, passwordnocase FROM tableuser WHERE name=? ORDER BY ID");
    st.bind(1, name);
    std::vector<std::pair<UserRow, std::string>> rows;
    while (st.step()) rows.emplace_back(readUserRow(st), st.text("passwordnocase"));
    if (rows.empty()) return std::nullopt;
    // The first row of the name decides whether a password is asked at all.
    if (rows.front().first.noPassword) return rows.front().first;
    // ASCII letters are lowered and checked against the passwordnocase hash, so "Secret" and
    // "SECRET" give the same result.
    std::string lowered = asciiLower(password);
    for (const auto& [row, hash] : rows)
        if (verifyPassword(hash, lowered)) return row;
    return std::nullopt;
}

void UpdateAutoLogin(Database& db, std::string_view chosenName) {
    Statement st =
        db.prepare("UPDATE tableuser SET isautologin = CASE WHEN name = ? COLLATE BINARY THEN 1 ELSE 0 END");
    st.bind(1, chosenName);
    st.run();
}

void ClearAutoLogin(Database& db, int userId) {
    Statement st = db.prepare("UPDATE tableuser SET isautologin=0 WHERE ID=?");
    st.bind(1, userId);
    st.run();
}

bool PasswordMatchesExactly(Database& db, std::string_view name, std::string_view password) {
    std::optional<std::string> hash = storedHash(db, name, "password");
    if (!hash) return false;
    // An empty stored hash means no password was set; only empty input matches, and verifyPassword
    // is not called on it.
    if (hash->empty()) return password.empty();
    return verifyPassword(*hash, password);
}

void SetPassword(Database& db, std::string_view name, std::string_view password) {
    PasswordHashes hashes = hashPasswordForStorage(password);
    // Both hashes are written together so the exact check and the login check agree; every row
    // matching the name, letter case ignored, is updated.
    Statement st = db.prepare("UPDATE tableuser SET password=?, passwordnocase=? WHERE name=?");
    st.bind(1, std::string_view(hashes.exact)).bind(2, std::string_view(hashes.noCase)).bind(3, name);
    st.run();
}

void ChangePassword(Database& db, std::string_view name, std::string_view password) {
    // tx.commit() is reached only when both updates have run, so the new password and the cleared
    // isnopassword are stored together.
    Database::Transaction tx(db);
    SetPassword(db, name, password);
    Statement st = db.prepare("UPDATE tableuser SET isnopassword=0 WHERE name=?");
    st.bind(1, name);
    st.run();
    tx.commit();
}

int CreateUser(Database& db, const std::filesystem::path& apppath, std::string_view name,
               std::optional<std::string_view> password, const Date& today) {
    // Checked before hashing and before the transaction, so a bad name costs neither.
    CheckNameUsableInFileNames(name);
    // Hashing is slow on purpose; do it before taking the write lock.
    std::optional<PasswordHashes> hashes;
    if (password) hashes = hashPasswordForStorage(*password);

    // Immediate mode takes the write lock at once, so no other writer can take the name or the ID
    // between the check below and the insert.
    Database::Transaction tx(db, Database::Transaction::Mode::immediate);
    // The dialog checked this already; another copy of the program may have been quicker.
    if (!IsNameFree(db, TrimSpaces(name))) throw UserError("别人已注册的用户名竟然被您填上了对话框");
    // A largest ID of 7 gives the new user 8.
    int id = GetMaxId(db, "tableuser") + 1;
    Statement insert = db.prepare(
        "INSERT INTO tableuser (ID, name, password, passwordnocase, isnopassword) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, id).bind(2, name);
    // With a password the two hashes are stored and isnopassword is NULL; without one both hash
    // columns are NULL and isnopassword is 1, which CheckLogin takes as no password asked.
    if (hashes) {
        insert.bind(3, std::string_view(hashes->exact)).bind(4, std::string_view(hashes->noCase));
        insert.bind(5, std::nullopt);
    } else {
        insert.bind(3, std::nullopt).bind(4, std::nullopt).bind(5, 1);
    }
    insert.run();
    WriteUserDefaults(db, id, today);
    // The files are written before the commit, so an exception while writing them skips
    // tx.commit() and the row is not stored.
    CreateUserFiles(apppath, name);
    tx.commit();
    return id;
}

void DeleteUser(Database& db, const std::filesystem::path& apppath, int id, std::string_view name) {
    {
        // The four deletions share one transaction, so the user's row goes together with its
        // contacts, groups and tasks.
        Database::Transaction tx(db);
        for (const char* sql :
             {"DELETE FROM tableuser WHERE ID=?", "DELETE FROM tablecall WHERE userid=?",
              "DELETE FROM tablegroup WHERE userid=?", "DELETE FROM tabletip WHERE userid=?"}) {
            Statement st = db.prepare(sql);
            st.bind(1, id);
            st.run();
        }
        tx.commit();
    }
    // The files are removed only after the commit, so a failed deletion leaves them in place.
    DeleteUserFiles(apppath, name);
}

} // namespace tlv
