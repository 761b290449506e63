#pragma once
// List files: GBK text, one entry per line, every line ended by CR LF, read and written whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

// No list of ours comes near this; a larger file is refused with a message instead of freezing
// the program while it is read and written back.
inline constexpr std::uintmax_t kMaxListFileBytes = 1u << 20;

// Lines as UTF-8, without their endings. CR LF, a bare LF and a bare CR each end a line and a last
// line without an ending still counts, so files edited by hand read as their author meant. Throws
// std::runtime_error naming the file when it cannot be read, is not a regular file or is larger
// than kMaxListFileBytes.
std::vector<std::string> readListFile(const std::filesystem::path& path);

// Writes every line as GBK followed by CR LF. The text goes to a temporary file in the same
// folder first and is renamed over the old file, so a crash never leaves half a list.
void writeListFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// A regular file read whole without waiting (a FIFO, a device or a folder is refused, never waited
// on), or the step that failed: `error` is its errno (EISDIR for a folder, EINVAL for another file
// that is no regular file), `size` the size of a file larger than asked.
struct RegularFileRead {
    enum class Failure { none, open, read, tooLarge };
    Failure failure = Failure::none;
    int error = 0;
    std::uintmax_t size = 0;
    std::string bytes;
};
RegularFileRead readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Reads a whole regular file as bytes (a FIFO or a device is refused, never waited on); throws
// std::runtime_error naming the file on failure or when it is larger than maxBytes.
std::string readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);
// Writes bytes through a temporary file and a rename.
void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// Removes what writes of killed programs left in the folder: the temporary files of
// writeFileAtomically whose writer no longer runs. Errors are ignored.
void removeStrayTemporaryFiles(const std::filesystem::path& folder);

} // namespace tlv
