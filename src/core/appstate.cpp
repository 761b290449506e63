#include "core/appstate.h"

#include <stdexcept>

namespace tlv {

bool isnewicon = true;

namespace {
std::filesystem::path theAppPath;
Database* theDatabase = nullptr;
} // namespace

std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

const std::filesystem::path& apppath() { return theAppPath; }
void setAppPath(std::filesystem::path path) { theAppPath = std::move(path); }

Database& database() {
    if (!theDatabase) throw std::logic_error("no database connection is open");
    return *theDatabase;
}
void setDatabase(Database* db) { theDatabase = db; }

} // namespace tlv
