#include "monitors/procfile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tlv {

std::string_view ProcFile::read(std::span<char> buffer) {
    if (!fd_.valid()) fd_.adopt(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd_.valid()) return {};
    // One read from offset 0 gives a consistent snapshot; a short read is only the file's end.
    ssize_t n = 0;
    do {
        n = ::pread(fd_.get(), buffer.data(), buffer.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        fd_.reset();
        return {};
    }
    return {buffer.data(), static_cast<std::size_t>(n)};
}

} // namespace tlv
