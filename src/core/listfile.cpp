/*
 * Reads and writes whole files and converts list files between GBK on disk and UTF-8 in memory.
 * readListFile splits the bytes into lines and converts each one. writeListFile converts the
 * lines, ends each with CR LF, and passes the bytes to writeFileAtomically. That function writes a
 * temporary file beside the target and renames it over the target.
 */
#include "core/listfile.h"

#include "core/gbk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace tlv {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const char* what, const fs::path& path) {
    // The message carries strerror of whatever errno the failing call left.
    throw std::runtime_error(std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno));
}
} // namespace

std::string readFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("无法读取文件", path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) fail("无法读取文件", path);
    return bytes;
}

void writeFileAtomically(const fs::path& path, const std::string& bytes) {
    fs::path temp = path;
    // For example, names.txt in process 4242 is written as names.txt.tmp4242, so two processes
    // never share a temporary file.
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) fail("无法写入文件", path);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check makes buffered write errors show up in the stream state.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            fail("无法写入文件", path);
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        // The rename error is a std::error_code rather than errno, so EIO is set to give the
        // message some reason.
        errno = EIO;
        fail("无法写入文件", path);
    }
}

std::vector<std::string> readListFile(const fs::path& path) {
    std::string bytes = readFileBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t nl = bytes.find('\n', start);
        size_t stop = nl == std::string::npos ? bytes.size() : nl;
        size_t len = stop - start;
        // Only one CR directly before the LF is dropped: "a\r\r\n" keeps "a\r".
        if (len > 0 && bytes[start + len - 1] == '\r') --len;
        lines.push_back(gbkToUtf8(std::string_view(bytes).substr(start, len)));
        // A final LF adds no empty line, so "a\nb\n" gives two lines. An empty file gives none.
        if (nl == std::string::npos) break;
        start = nl + 1;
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

} // namespace tlv
