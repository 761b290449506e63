#pragma once
// For the fuzz targets whose parser reads a file: the input written to a file of its own, in a
// folder of this process removed at exit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzcheck {

inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("tolvane_fuzz." + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return f;
    }();
    return folder;
}

inline std::filesystem::path writeScratchFile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = scratchFolder() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace fuzzcheck
