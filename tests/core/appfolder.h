#pragma once
// A throw-away program folder for data-layer tests: data/table.db and the shipped festival lists
// copied from the built program folder ($TOLVANE_DIST) into a fresh temporary folder.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace tlv::test {

// The built program folder the tests copy from.
inline std::filesystem::path distFolder() {
    const char* dist = std::getenv("TOLVANE_DIST");
    if (!dist) throw std::runtime_error("TOLVANE_DIST is not set");
    return dist;
}

class AppFolder {
public:
    AppFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tlv_core_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        app_ = root_ / "app";
        std::filesystem::create_directories(app_ / "data");
        for (const char* file : {"table.db", "fesmemo.dat", "fesday.dat"})
            std::filesystem::copy_file(distFolder() / "data" / file, data() / file);
    }
    ~AppFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    // The temporary folder holding the program folder, for checks that nothing escaped it.
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& app() const { return app_; }
    std::filesystem::path data() const { return app_ / "data"; }
    std::filesystem::path db() const { return data() / "table.db"; }

    // Every path below root(), to compare before and after an action.
    std::set<std::filesystem::path> listing() const {
        std::set<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            paths.insert(entry.path());
        return paths;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path app_;
};

} // namespace tlv::test
