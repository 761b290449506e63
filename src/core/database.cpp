/*
 * Wraps one SQLite connection: Database opens an existing file and hands out Statements, each
 * owning one prepared statement finalized when it dies; Transaction brackets several with BEGIN
 * and COMMIT and rolls back if dropped. Failures become DatabaseError with SQLite's message and
 * extended code, taken under the connection's mutex before a later call can replace them.
 */
#include "core/database.h"

#include <sqlite3.h>

#include <utility>

namespace tlv {
namespace {

// The connection may be used from a worker thread too (the weather fetch reads its settings), so
// the error text is taken while holding the connection's mutex, before another call replaces it.
class ConnectionLock {
public:
    // sqlite3_db_mutex gives the connection's own mutex, which the FULLMUTEX open provides.
    explicit ConnectionLock(sqlite3* db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
    ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* mutex_;
};

[[noreturn]] void throwLastError(sqlite3* db) {
    throw DatabaseError(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

void checkBind(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throwLastError(db);
}

char asciiLower(char c) {
    // Only A to Z are folded; the bytes of UTF-8 characters are left as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// lower must already be lowercase; only other is folded, so each column name is lowered once and
// cached.
bool equalsIgnoringAsciiCase(std::string_view lower, std::string_view other) {
    if (lower.size() != other.size()) return false;
    for (size_t i = 0; i < lower.size(); ++i)
        if (lower[i] != asciiLower(other[i])) return false;
    return true;
}

} // namespace

// ---- Statement ----

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)),
      lowerNames_(std::move(other.lowerNames_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The statement held before is finalized first; finalizing a null one does nothing.
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        lowerNames_ = std::move(other.lowerNames_);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, int value) {
    checkBind(db_, sqlite3_bind_int(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    checkBind(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // A null data pointer would bind NULL; an empty text must stay an empty text.
    const char* data = value.data() ? value.data() : "";
    checkBind(db_, sqlite3_bind_text64(stmt_, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bind(int index, std::nullopt_t) {
    checkBind(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

bool Statement::step() {
    ConnectionLock lock(db_);
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The message is copied before the reset, which may set the connection's error anew.
    DatabaseError error(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    // Reset so the statement can be stepped again after the failure.
    sqlite3_reset(stmt_);
    throw error;
}

void Statement::run() {
    while (step()) {
    }
}

int Statement::columnIndex(std::string_view column) const {
    // Names are read and lowered on the first lookup only; later lookups scan the cache.
    if (lowerNames_.empty()) {
        int count = sqlite3_column_count(stmt_);
        lowerNames_.reserve(count);
        for (int i = 0; i < count; ++i) {
            std::string name = sqlite3_column_name(stmt_, i);
            for (char& c : name) c = asciiLower(c);
            lowerNames_.push_back(std::move(name));
        }
    }
    for (size_t i = 0; i < lowerNames_.size(); ++i)
        if (equalsIgnoringAsciiCase(lowerNames_[i], column)) return static_cast<int>(i);
    throw DatabaseError("no such column: " + std::string(column), SQLITE_ERROR);
}

int Statement::integer(std::string_view column) const {
    return sqlite3_column_int(stmt_, columnIndex(column));
}

std::int64_t Statement::integer64(std::string_view column) const {
    return sqlite3_column_int64(stmt_, columnIndex(column));
}

std::string Statement::text(std::string_view column) const {
    int index = columnIndex(column);
    const unsigned char* data = sqlite3_column_text(stmt_, index);
    // A NULL column gives a null pointer, read as empty text.
    if (!data) return {};
    return std::string(reinterpret_cast<const char*>(data), sqlite3_column_bytes(stmt_, index));
}

bool Statement::isNull(std::string_view column) const {
    return sqlite3_column_type(stmt_, columnIndex(column)) == SQLITE_NULL;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
}

// ---- Database ----

Database::Database(const std::filesystem::path& file) : Database(file, kBusyTimeout) {}

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    // An absolute path can never be taken for a "file:" URI.
    std::string name = std::filesystem::absolute(file).string();
    // No SQLITE_OPEN_CREATE, so a missing file fails instead of being made empty.
    int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually returns a handle even on failure, which carries the message and
        // must be closed; without one only the code's text is left.
        DatabaseError error(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), rc);
        sqlite3_close(db_);
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // SQLite reads the file lazily; read the schema now so a damaged or locked file fails here.
    try {
        // A failure here closes the connection before rethrowing, since the destructor never runs
        // for a constructor that throws.
        prepare("SELECT count(*) FROM sqlite_master").run();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(db_);
}

Statement Database::prepare(std::string_view sql) {
    ConnectionLock lock(db_);
    sqlite3_stmt* stmt = nullptr;
    // Same empty-view guard as bind.
    const char* text = sql.data() ? sql.data() : "";
    if (sqlite3_prepare_v2(db_, text, static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throwLastError(db_);
    // Text holding only whitespace or comments prepares without error but yields no statement.
    if (!stmt) throw DatabaseError("not an SQL statement", SQLITE_MISUSE);
    return Statement(db_, stmt);
}

void Database::exec(std::string_view sql) {
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        DatabaseError error(message ? message : sqlite3_errstr(rc), rc);
        sqlite3_free(message);
        throw error;
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

// ---- Transaction ----

Database::Transaction::Transaction(Database& db, Mode mode) : db_(db) {
    // A failed BEGIN throws from the constructor, so no destructor runs and nothing is rolled
    // back.
    db_.exec(mode == Mode::immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Database::Transaction::~Transaction() {
    // Errors of the rollback are ignored: a destructor must not throw.
    if (open_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    // open_ is cleared only after COMMIT succeeds, so a failed commit still rolls back when the
    // transaction dies.
    db_.exec("COMMIT");
    open_ = false;
}

} // namespace tlv
