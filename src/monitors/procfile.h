#pragma once
// A kernel status file (/proc/stat, /proc/meminfo) kept open for the run and read again from its
// start at each sample: the kernel writes the text anew for every read from the start, and the
// gauges read every second or two, so opening and closing the file each time (a path lookup
// and a fresh buffer in the kernel) cost as much as the read.
#include "text/filedescriptor.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tlv {

class ProcFile {
public:
    explicit ProcFile(std::string path) : path_(std::move(path)) {}

    // The file's first buffer.size() bytes, or an empty view when it cannot be opened or read.
    // A failed read closes the file, so the next sample opens it again.
    std::string_view read(std::span<char> buffer);

private:
    std::string path_;
    FileDescriptor fd_;
};

} // namespace tlv
