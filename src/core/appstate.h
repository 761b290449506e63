#pragma once
// The few program-wide values every part of the program reaches: the program folder and the run's
// database connection (owned by Tdm). curuser lives in settings.h.
#include <filesystem>

namespace tlv {

class Database;

// The folder of the running program, from /proc/self/exe.
std::filesystem::path programFolder();

const std::filesystem::path& apppath();
void setAppPath(std::filesystem::path path);

// The run's connection; throws std::logic_error before one is set.
Database& database();
void setDatabase(Database* db);

// True while the tray date tip must be (re)built at the next hover over the tray icon.
extern bool isnewicon;

} // namespace tlv
