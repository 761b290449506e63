#pragma once
// Where Tolvane's files live. A program folder that holds the shipped database and can be written
// is used as it is (portable mode: everything beside the program, as it always was). Otherwise
// Tolvane is installed: the shipped read-only files come from the install (<prefix>/share/tolvane,
// or the unwritable program folder itself) and each person's own data lives in
// $XDG_DATA_HOME/tolvane (default ~/.local/share/tolvane), seeded from the shipped files on the
// first start. docs/folders.md has the whole rule.
#include "platform/xdgfolders.h"

#include <filesystem>

namespace tlv {

struct Folders {
    std::filesystem::path data; // written: database, user files, skins, working files (apppath())
    std::filesystem::path
        shared; // shipped and only read: festival lists, tips, cities, pictures (sharedpath())
    bool installed = false;
};

// Decides the folders for a program started from programFolder; env reads the environment.
// Throws std::runtime_error when an installed program finds no home for its data.
Folders chooseFolders(const std::filesystem::path& programFolder, const EnvLookup& env);

// Creates the data folder of an installed program and copies the shipped database and skins into
// it, once: a folder that holds a database already is left exactly as it is.
void seedDataFolder(const Folders& folders);

// Both steps for this process, then apppath() and sharedpath() name the folders. Throws
// std::runtime_error with a message for the user when the data folder cannot be made.
Folders setUpFolders();

} // namespace tlv
