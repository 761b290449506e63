#pragma once
// User accounts: the rows of tableuser, the login checks and each user's list files.
#include "core/database.h"
#include "core/settings.h"
#include "text/date.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// An input the user can correct; what() is a message to show as it is.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UserRow {
    int id = 0;
    std::string name;
    bool noPassword = false; // isnopassword = 1
};

// One line of the settings dialog's user table.
struct UserSummary {
    int id = 0;
    std::string name;
    bool autoLogin = false;  // isautologin = 1
    bool noPassword = false; // isnopassword is not 0
    std::string createdate;
    UsageTime usage;
};

// Largest ID of "tableuser" or "tablegroup", 0 for an empty table; other names throw
// std::invalid_argument. A new row gets this plus one; when no ID is left above the largest, it
// throws UserError with a message for the user and nothing may be stored.
int GetMaxId(Database& db, std::string_view table);

// Deletes rows whose ID is 0; a real user never has it.
void RemoveStrayUsers(Database& db);

// Every user name in ID order (the login list).
std::vector<std::string> UserNames(Database& db);
// Every user with the columns the settings dialog shows, in ID order.
std::vector<UserSummary> UserTable(Database& db);

// The first user (ID order) of that name, ignoring ASCII letter case.
std::optional<UserRow> FindUser(Database& db, std::string_view name);
// True when no user has that name (ignoring ASCII letter case). The caller strips the name first.
bool IsNameFree(Database& db, std::string_view strippedName);
// Strips leading and trailing spaces and control characters (bytes up to 0x20).
std::string TrimSpaces(std::string_view text);

// The first user (ID order) marked for automatic login.
std::optional<UserRow> FindAutoLoginUser(Database& db);

// The login: the user when the password is right or the user has none (isnopassword = 1), nullopt
// otherwise. Letter case of the password does not matter. Database errors throw DatabaseError.
std::optional<UserRow> CheckLogin(Database& db, std::string_view name, std::string_view password);

// Marks exactly the users whose name equals chosenName byte for byte (letter case counts) for
// automatic login and clears the mark of every other user.
void UpdateAutoLogin(Database& db, std::string_view chosenName);
void ClearAutoLogin(Database& db, int userId);

// The settings dialog's checks: the password as typed, letter case included. A user whose
// stored password is empty matches only the empty text.
bool PasswordMatchesExactly(Database& db, std::string_view name, std::string_view password);
// Stores a new password of that user; isnopassword is left as it is.
void SetPassword(Database& db, std::string_view name, std::string_view password);
// The settings dialog's "修改密码": stores the new password and clears isnopassword, so that a user
// created without a password is protected by the one set now.
void ChangePassword(Database& db, std::string_view name, std::string_view password);

// Throws UserError when the name cannot prefix a file name: empty, / \ : * ? " < > |, a control
// character, or too long.
void CheckNameUsableInFileNames(std::string_view name);

// apppath/data/<name><suffix>: the user's files lie flat in data/ with the name as prefix. Every
// per-user file name is made here; a name unusable in file names throws UserError.
std::filesystem::path UserFilePath(const std::filesystem::path& apppath, std::string_view name,
                                   std::string_view suffix);

// The six list files of a new user: five empty ones and fescheck.dat with one "1" per line of
// the shipped data/fesmemo.dat. The shipped list is read first, so a missing one writes nothing.
void CreateUserFiles(const std::filesystem::path& apppath, std::string_view name);

// Deletes the user's paper, note, fescheck, fesmemo and fesday files; missing ones are skipped and
// fescheck2.dat stays. A name unusable in file names deletes nothing.
void DeleteUserFiles(const std::filesystem::path& apppath, std::string_view name);

// Creates a user: ID = largest + 1, the name as typed, the password hashes or isnopassword = 1,
// the defaults, the list files. One immediate transaction, so two copies of the program cannot
// take the same ID; when a file cannot be written the row is not stored. Returns the new ID.
// Throws UserError for a name unusable in file names or already taken (compared stripped).
int CreateUser(Database& db, const std::filesystem::path& apppath, std::string_view name,
               std::optional<std::string_view> password, const Date& today);

// Removes the user's row with its contacts, groups and tasks, then five of the user's files
// (fescheck2.dat stays); missing files are skipped.
void DeleteUser(Database& db, const std::filesystem::path& apppath, int id, std::string_view name);

} // namespace tlv
