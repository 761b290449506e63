#pragma once
// Throw-away program folders for tests. ProgramFolder holds copies of the built program folder's
// data and skins (from $TOLVANE_DIST) inside a fresh temporary folder; TempProgramFolder also makes
// it the run's program folder, with its database as the run's connection.
#include "core/database.h"

#include <filesystem>
#include <memory>
#include <set>

namespace tlv::test {

// The built program folder the tests copy from.
std::filesystem::path distFolder();

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The temporary folder that holds the program folder, for checks that nothing escaped it.
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& app() const { return app_; }
    std::filesystem::path data() const { return app_ / "data"; }
    std::filesystem::path dbFile() const { return data() / "table.db"; }
    std::filesystem::path skins() const;

    // Every path below root(), to compare before and after an action.
    std::set<std::filesystem::path> listing() const;

private:
    std::filesystem::path root_;
    std::filesystem::path app_;
};

class TempProgramFolder : public ProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    Database& db() { return *db_; }

private:
    std::unique_ptr<Database> db_;
};

} // namespace tlv::test
