/*
 * Sets up a throw-away program folder. ProgramFolder makes a unique temporary directory and copies
 * each subfolder of $TOLVANE_DIST into its "app" folder; its destructor removes the whole tree and
 * ignores errors. TempProgramFolder then opens the database in the copied data folder and
 * registers the app path, that database and an empty current user as the run's globals. Its
 * destructor unregisters the database before closing it.
 */
#include "support/program_folder.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "skin/skinformat.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace tlv::test {
namespace fs = std::filesystem;

fs::path distFolder() {
    const char* dist = std::getenv("TOLVANE_DIST");
    // Fails loudly, since no program folder can be built without the dist folder.
    if (!dist) throw std::runtime_error("TOLVANE_DIST is not set");
    return dist;
}

ProgramFolder::ProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "tolvane-test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards `pattern` holds the folder's actual
    // name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    app_ = root_ / "app";
    fs::create_directories(app_);
    // Everything that ships but the programs themselves.
    for (const auto& entry : fs::directory_iterator(distFolder()))
        if (entry.is_directory())
            fs::copy(entry.path(), app_ / entry.path().filename(), fs::copy_options::recursive);
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path ProgramFolder::skins() const {
    return skinsFolder(app_);
}

std::set<fs::path> ProgramFolder::listing() const {
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) paths.insert(entry.path());
    return paths;
}

TempProgramFolder::TempProgramFolder() : db_(std::make_unique<Database>(dbFile())) {
    setAppPath(app());
    setDatabase(db_.get());
    curuser = tuser{};
}

TempProgramFolder::~TempProgramFolder() {
    setDatabase(nullptr);
    db_.reset();
}

} // namespace tlv::test
