#pragma once
// A throw-away copy of the built program folder for one test: apppath points at it and its
// database is the run's connection until the object goes away.
#include "core/database.h"

#include <filesystem>
#include <memory>

namespace tlv::test {

class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    Database& db() { return *db_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<Database> db_;
};

} // namespace tlv::test
