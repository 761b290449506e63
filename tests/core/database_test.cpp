/*
 * Exercises the database wrapper against copies of the shipped database in a throw-away program
 * folder. It covers opening failures and their SQLite messages, the busy timeout under another
 * connection's lock, parameter binding, case-insensitive column reads, and rollback of an
 * abandoned transaction. openError is the shared probe: it opens with a 100 ms busy timeout and
 * returns either the exception text or "opened".
 */
#include "core/database.h"
#include "support/program_folder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace tlv;
using namespace std::chrono_literals;

namespace {

// The Database is destroyed at once; only whether construction throws matters.
std::string openError(const std::filesystem::path& file) {
    try {
        Database db(file, 100ms);
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return "opened";
}

// Truncates first, so the file holds exactly these bytes whatever it held before.
void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace

TEST(Database, OpeningFailuresCarrySqlitesText) {
    test::ProgramFolder app;
    EXPECT_EQ(openError(app.data() / "missing.db"), "unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(app.data() / "missing.db")) << "opening must never create a file";

    // The file exists but holds only 4096 'x' bytes and no SQLite header.
    overwrite(app.dbFile(), std::string(4096, 'x'));
    EXPECT_EQ(openError(app.dbFile()), "file is not a database");
}

TEST(Database, LockedFileFailsAfterTheBusyTimeout) {
    test::ProgramFolder app;
    Database holder(app.dbFile());
    holder.exec("BEGIN EXCLUSIVE");
    // While holder keeps its exclusive lock, even opening fails once the 100 ms timeout runs out,
    // so the constructor must read the file, not just get a handle.
    EXPECT_EQ(openError(app.dbFile()), "database is locked");
    holder.exec("ROLLBACK");
    EXPECT_EQ(openError(app.dbFile()), "opened");
}

TEST(Database, SecondConnectionWaitsForTheFirstToCommit) {
    test::ProgramFolder app;
    Database first(app.dbFile());
    Database second(app.dbFile());
    first.exec("BEGIN IMMEDIATE");
    first.exec("INSERT INTO tableuser (ID, name) VALUES (1, 'first')");
    // The second connection's insert starts while first still holds the write lock, so it succeeds
    // only if its own busy timeout outlasts this 300 ms sleep.
    std::jthread committer([&first] {
        std::this_thread::sleep_for(300ms);
        first.exec("COMMIT");
    });
    // Blocks on the write lock until the commit, then sees the committed row.
    Statement insert =
        second.prepare("INSERT INTO tableuser (ID, name) SELECT max(ID) + 1, 'second' FROM tableuser");
    insert.run();
    committer.join();
    Statement st = second.prepare("SELECT max(ID) AS top FROM tableuser");
    ASSERT_TRUE(st.step());
    // max(ID) is 1 once first has committed, so second inserted 1 + 1 = 2.
    EXPECT_EQ(st.integer("top"), 2);
}

TEST(Database, BoundTextStaysTextAndColumnsReadByAnyCase) {
    test::ProgramFolder app;
    Database db(app.dbFile());
    const std::string tricky = "O'Brien\"; DROP TABLE tableuser; --";
    Statement insert = db.prepare("INSERT INTO tableuser (ID, name, dir1, bao) VALUES (?, ?, ?, ?)");
    // An empty string_view binds as empty text and std::nullopt binds as NULL. The quotes and
    // semicolons in tricky travel only as data.
    insert.bind(1, 7).bind(2, std::string_view(tricky)).bind(3, std::string_view()).bind(4, std::nullopt);
    insert.run();
    EXPECT_EQ(db.lastInsertId(), 7);

    Statement st = db.prepare("SELECT * FROM tableuser WHERE name=?");
    st.bind(1, std::string_view(tricky));
    ASSERT_TRUE(st.step());
    // Column names match regardless of case: NAME, id and Bao all find their columns.
    EXPECT_EQ(st.text("NAME"), tricky);
    EXPECT_EQ(st.integer("id"), 7);
    EXPECT_FALSE(st.isNull("dir1")) << "an empty text is stored as text, not NULL";
    EXPECT_TRUE(st.isNull("Bao"));
    // text() on a NULL column yields an empty string instead of throwing. festipday, left out of
    // the insert, reads as 0.
    EXPECT_EQ(st.text("bao"), "");
    EXPECT_EQ(st.integer("festipday"), 0);
    EXPECT_THROW(st.integer("nosuchcolumn"), DatabaseError);
    // The table holds only the one row inserted above.
    EXPECT_FALSE(st.step());
}

TEST(Database, StatementErrorsThrowAndTransactionsRollBack) {
    test::ProgramFolder app;
    Database db(app.dbFile());
    EXPECT_THROW(db.prepare("SELECT * FROM nosuchtable"), DatabaseError);
    try {
        // The thrown exception destroys tx without a commit, which must roll the insert back, as
        // the count of 0 below shows.
        Database::Transaction tx(db, Database::Transaction::Mode::immediate);
        db.exec("INSERT INTO tableuser (ID) VALUES (1)");
        throw std::runtime_error("abandoned");
    } catch (const std::runtime_error&) {
    }
    Statement st = db.prepare("SELECT count(*) AS n FROM tableuser");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer("n"), 0);

    db.exec("INSERT INTO tableuser (ID) VALUES (1)");
    // Inserting the same ID twice throws, so the shipped table keeps IDs unique.
    EXPECT_THROW(db.exec("INSERT INTO tableuser (ID) VALUES (1)"), DatabaseError);
}
