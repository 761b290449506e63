#pragma once
// The few program-wide values every part of the program reaches: the program folder and the run's
// database connection (owned by Tdm). curuser lives in settings.h.
#include <filesystem>
#include <functional>

namespace tlv {

class Database;

// The folder of the running program, from /proc/self/exe.
std::filesystem::path programFolder();

// The folder Tolvane writes: database, user files, skins, working files. Beside the program in
// portable mode, the per-user data folder when installed (core/folders.h).
const std::filesystem::path& apppath();
// The folder of the shipped read-only files (festival lists, tips, city lists, weather pictures, the
// chime, the version record): apppath() in portable mode, the install's share folder otherwise.
const std::filesystem::path& sharedpath();
// Sets both folders to path (portable mode, tests).
void setAppPath(std::filesystem::path path);
void setFolders(std::filesystem::path data, std::filesystem::path shared);

// The run's connection; throws std::logic_error before one is set.
Database& database();
void setDatabase(Database* db);

// Asks for the settings to be written soon (a changed setting, a moved window), so a kill or a
// crash loses at most the last moments. Many requests in a row make one write. Nothing happens
// while no hook is set (tests, tools).
void requestSettingsSave();
void setSettingsSaveHook(std::function<void()> hook);

// True while the tray date tip must be (re)built at the next hover over the tray icon.
extern bool isnewicon;

} // namespace tlv
