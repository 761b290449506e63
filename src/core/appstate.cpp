/*
 * Keeps the program-wide folders, database pointer and settings-save hook as file-local globals
 * behind getters and setters. A getter gives a useful value only after its setter has run.
 */
#include "core/appstate.h"

#include <stdexcept>

namespace tlv {

// Starts true so the first hover over the tray icon builds the date tip.
bool isnewicon = true;

namespace {
std::filesystem::path theAppPath;
std::filesystem::path theSharedPath;
Database* theDatabase = nullptr;
std::function<void()> theSaveHook;
} // namespace

std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working folder is used instead.
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

const std::filesystem::path& apppath() {
    return theAppPath;
}
const std::filesystem::path& sharedpath() {
    return theSharedPath;
}
void setAppPath(std::filesystem::path path) {
    // The shared path is copied before path is moved into the app path; the reverse order would
    // read path after it was moved from.
    theSharedPath = path;
    theAppPath = std::move(path);
}
void setFolders(std::filesystem::path data, std::filesystem::path shared) {
    theAppPath = std::move(data);
    theSharedPath = std::move(shared);
}

Database& database() {
    if (!theDatabase) throw std::logic_error("no database connection is open");
    return *theDatabase;
}
void setDatabase(Database* db) {
    // Only the pointer is stored; the caller keeps the database alive while it is set.
    theDatabase = db;
}

void requestSettingsSave() {
    if (theSaveHook) theSaveHook();
}
void setSettingsSaveHook(std::function<void()> hook) {
    theSaveHook = std::move(hook);
}

} // namespace tlv
