/*
 * Chooses between a portable layout and an installed one, and for an installed program builds the
 * per-user data folder from the shipped files. chooseFolders uses the program folder for both
 * roles only when it holds the shipped database and both it and its data subfolder are writable.
 * Otherwise data goes under the XDG data home, and shared is the program folder or
 * <prefix>/share/tolvane. setUpFolders chooses, seeds, then records both paths through setFolders.
 */
#include "core/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

#include "core/appstate.h"
#include "platform/xdgfolders.h"

namespace tlv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkinsFolder = "皮肤";

fs::path shippedDatabase(const fs::path& folder) {
    return folder / "data" / "table.db";
}

bool isWritableFolder(const fs::path& folder) {
    std::error_code ec;
    // X_OK is checked along with W_OK because files cannot be created inside a folder that cannot
    // be searched.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path userDataHome(const EnvLookup& env) {
    // An empty result from xdgBaseFolder ends the start with the error below.
    if (fs::path home = xdgBaseFolder(env, "XDG_DATA_HOME", ".local/share"); !home.empty()) return home;
    throw std::runtime_error("无法确定数据文件夹: 环境变量 XDG_DATA_HOME 和 HOME 都没有给出绝对路径");
}

[[noreturn]] void cannotSeed(const fs::path& path, const std::error_code& ec) {
    throw std::runtime_error("无法建立数据文件夹 " + path.string() + ": " + ec.message());
}

void makeFolder(const fs::path& folder, fs::perms perms) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    // create_directories may return false without an error; only a set error code is fatal.
    if (!fs::create_directories(folder, ec) && ec) cannotSeed(folder, ec);
    // The result of the permission change is left unchecked, so a folder that cannot be restricted
    // still counts as made.
    fs::permissions(folder, perms, ec);
}

// Copies under a temporary name and renames, so an interrupted copy is never taken for a whole one.
void copyWhole(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // For example, data/table.db is first written as data/table.db.part. A .part file left by an
    // earlier run is overwritten.
    const fs::path part = to.string() + ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (!ec) fs::rename(part, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(part, ignored);
        cannotSeed(to, ec);
    }
}

} // namespace

Folders chooseFolders(const fs::path& programFolder, const EnvLookup& env) {
    const bool holdsShippedFiles = fs::is_regular_file(shippedDatabase(programFolder));
    if (holdsShippedFiles && isWritableFolder(programFolder) && isWritableFolder(programFolder / "data"))
        return {programFolder, programFolder, false};
    Folders folders;
    folders.installed = true;
    folders.shared = holdsShippedFiles
                         ? programFolder
                         : (programFolder.parent_path() / "share" / "tolvane").lexically_normal();
    folders.data = userDataHome(env) / "tolvane";
    return folders;
}

void seedDataFolder(const Folders& folders) {
    if (!folders.installed) return;
    const fs::path database = shippedDatabase(folders.data);
    std::error_code ec;
    // Any existing file at that path counts as a seeded folder. If exists() itself fails it
    // returns false, and seeding goes on.
    if (fs::exists(database, ec)) return;
    if (!fs::is_regular_file(shippedDatabase(folders.shared), ec))
        throw std::runtime_error("找不到随程序安装的数据文件 " + shippedDatabase(folders.shared).string());

    makeFolder(folders.data, fs::perms::owner_all);
    makeFolder(folders.data / "data", fs::perms::owner_all);
    makeFolder(folders.data / kSkinsFolder, fs::perms::owner_all);
    // The skins first and the database last: the database marks a seeded folder.
    const fs::path shippedSkins = folders.shared / kSkinsFolder;
    if (fs::is_directory(shippedSkins, ec)) {
        // Only regular files at the top level of the shipped skins folder are copied. A skin
        // already present is kept, and errors while listing end the loop silently.
        for (const auto& entry : fs::directory_iterator(shippedSkins, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const fs::path target = folders.data / kSkinsFolder / entry.path().filename();
            if (!fs::exists(target, ec)) copyWhole(entry.path(), target);
        }
    }
    // If a skin copy throws, no database exists yet, so the next start tries the whole seeding
    // again.
    copyWhole(shippedDatabase(folders.shared), database);
}

Folders setUpFolders() {
    Folders folders = chooseFolders(programFolder(), [](const char* name) { return std::getenv(name); });
    seedDataFolder(folders);
    setFolders(folders.data, folders.shared);
    return folders;
}

} // namespace tlv
