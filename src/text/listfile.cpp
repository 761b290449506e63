/*
 * Reads and writes whole files for the list format. readRegularFile opens without blocking,
 * accepts only a regular file within the size limit and reads it in a loop. readFileBytes turns
 * those failures into runtime_error messages. readListFile splits the bytes at line endings and
 * converts each line from GBK. writeListFile converts back and ends each line with CR LF, then
 * writeFileAtomically writes a temporary <path>.tmp<pid> and renames it over the target.
 * removeStrayTemporaryFiles deletes such temporaries whose process no longer runs.
 */
#include "text/listfile.h"

#include "text/filedescriptor.h"
#include "text/gbk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tlv {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const char* what, const fs::path& path) {
    throw std::runtime_error(std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno));
}
} // namespace

RegularFileRead readRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
    RegularFileRead result;
    // Records the failure and its errno and moves the result out, so nothing may use `result`
    // after a call.
    auto failed = [&result](RegularFileRead::Failure failure, int error) {
        result.failure = failure;
        result.error = error;
        return std::move(result);
    };
    // Opened without waiting, so a FIFO put where a file was expected cannot hang the program.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return failed(RegularFileRead::Failure::open, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return failed(RegularFileRead::Failure::open, errno);
    // A folder reports EISDIR and any other non-regular file EINVAL, so the message strerror
    // builds still reads sensibly.
    if (!S_ISREG(info.st_mode))
        return failed(RegularFileRead::Failure::open, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    result.size = static_cast<std::uintmax_t>(info.st_size);
    // The size is checked before allocating: a file of maxBytes + 1 bytes is refused with EFBIG
    // and never read.
    if (result.size > maxBytes) return failed(RegularFileRead::Failure::tooLarge, EFBIG);
    result.bytes.assign(static_cast<std::size_t>(result.size), '\0');
    std::size_t done = 0;
    // Short reads continue and EINTR is retried. Zero means the file ended early, and the bytes
    // are trimmed at 609 to what arrived. A file that grew is read only up to its stat size.
    while (done < result.bytes.size()) {
        const ssize_t n = ::read(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(RegularFileRead::Failure::read, errno);
        if (n == 0) break; // shrank while we read
        done += static_cast<std::size_t>(n);
    }
    result.bytes.resize(done);
    return result;
}

std::string readFileBytes(const fs::path& path, std::uintmax_t maxBytes) {
    RegularFileRead file = readRegularFile(path, maxBytes);
    if (file.failure == RegularFileRead::Failure::none) return std::move(file.bytes);
    if (file.failure == RegularFileRead::Failure::tooLarge)
        throw std::runtime_error("文件太大（" + std::to_string(file.size) + " 字节，最多 " +
                                 std::to_string(maxBytes) + " 字节）：\"" + path.string() + "\"");
    // Sets errno so that fail's strerror names the failed step's own error.
    errno = file.error;
    fail("无法读取文件", path);
}

void writeFileAtomically(const fs::path& path, const std::string& bytes) {
    fs::path temp = path;
    // For example list.txt.tmp4242: the temporary sits in the same folder, so the rename stays on
    // one file system and replaces the target in one step.
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) fail("无法写入文件", path);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // The flush surfaces write errors; the temporary is removed before throwing so no partial
        // file lingers.
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            fail("无法写入文件", path);
        }
    }
    std::error_code ec;
    // rename reports through error_code rather than errno, so errno is forced to EIO for the
    // message.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        errno = EIO;
        fail("无法写入文件", path);
    }
}

std::vector<std::string> readListFile(const fs::path& path) {
    const std::string bytes = readFileBytes(path, kMaxListFileBytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // For "a\r\nb\rc" the lines are "a", "b" and "c". "a\r\n" gives one line and no empty
        // extra, "\n\n" gives two empty lines, and an empty file gives none.
        const std::size_t end = bytes.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string::npos ? bytes.size() : end;
        lines.push_back(gbkToUtf8(std::string_view(bytes).substr(start, stop - start)));
        if (end == std::string::npos) break;
        start = end + 1;
        // A CR directly followed by LF counts as a single ending.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

void writeListFile(const fs::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += utf8ToGbk(line);
        bytes += "\r\n";
    }
    writeFileAtomically(path, bytes);
}

void removeStrayTemporaryFiles(const fs::path& folder) {
    std::error_code error;
    // An error opening or stepping through the folder simply ends the scan.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::size_t at = name.rfind(".tmp");
        // Takes the last ".tmp" in the name; a name ending right there has no writer number to
        // check.
        if (at == std::string::npos || at + 4 == name.size()) continue;
        const std::string digits = name.substr(at + 4);
        // Only digits and at most nine of them, so stol cannot overflow and the number fits a pid.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t writer = static_cast<pid_t>(std::stol(digits));
        // A writer that still runs (another copy of the program) is about to rename its file.
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        // Only regular files are removed, so a folder with such a name stays.
        if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

} // namespace tlv
