#include "support/program_folder.h"

#include "core/appstate.h"
#include "core/settings.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace tlv::test {
namespace fs = std::filesystem;

TempProgramFolder::TempProgramFolder() {
    const char* dist = std::getenv("TOLVANE_DIST");
    if (!dist) throw std::runtime_error("TOLVANE_DIST is not set");
    std::string pattern = (fs::temp_directory_path() / "tolvane-test.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    fs::copy(dist, root_, fs::copy_options::recursive);
    db_ = std::make_unique<Database>(root_ / "data" / "table.db");
    setAppPath(root_);
    setDatabase(db_.get());
    curuser = tuser{};
}

TempProgramFolder::~TempProgramFolder() {
    setDatabase(nullptr);
    db_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

} // namespace tlv::test
