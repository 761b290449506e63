#pragma once
// The program's one SQLite connection and its prepared statements. Every value reaches SQL as a
// bound parameter; errors are exceptions carrying SQLite's own message text.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tlv {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    // The SQLite result code (primary or extended) that caused the error.
    int code() const { return code_; }

private:
    int code_;
};

class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, as in SQLite. Text is copied, so the view may die after the call.
    Statement& bind(int index, int value);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, std::nullopt_t);

    // True while a row is ready; false once the statement has run to its end.
    bool step();
    // Runs a statement that returns no rows (or whose rows do not matter) to its end.
    void run();

    // Columns of the current row by name, ignoring ASCII letter case like the tables do.
    // NULL and empty values read as 0 and "". An unknown name throws DatabaseError.
    int integer(std::string_view column) const;
    std::int64_t integer64(std::string_view column) const;
    std::string text(std::string_view column) const;
    bool isNull(std::string_view column) const;

    // Makes the statement ready to run again; bound values stay until rebound.
    void reset();

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    int columnIndex(std::string_view column) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    mutable std::vector<std::string> lowerNames_; // filled on the first lookup by name
};

class Database {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};

    // Opens an existing database file for reading and writing; never creates one. A missing,
    // unreadable, locked or damaged file throws DatabaseError with SQLite's message.
    explicit Database(const std::filesystem::path& file);
    // The same with another wait for locks held by other connections (tests use a short one).
    Database(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // One statement; its values are bound afterwards.
    Statement prepare(std::string_view sql);
    // Runs fixed SQL text (one or more statements) that takes no values.
    void exec(std::string_view sql);

    std::int64_t lastInsertId() const;
    // Rows changed by the last insert, update or delete of this connection.
    int changes() const;

    // Commits on commit(), rolls back when it dies uncommitted (an exception on the way).
    class Transaction {
    public:
        // Immediate takes the write lock at once, so that two copies of the program that read
        // and then write (largest ID + 1) run one after the other.
        enum class Mode { deferred, immediate };
        explicit Transaction(Database& db, Mode mode = Mode::deferred);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        Database& db_;
        bool open_ = true;
    };

private:
    sqlite3* db_ = nullptr;
};

} // namespace tlv
