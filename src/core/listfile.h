#pragma once
// List files: GBK text, one entry per line, every line ended by CR LF, read and written whole.
#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

// Lines as UTF-8, without their endings. A bare LF also ends a line and a last line without an
// ending still counts, so files edited by hand read as their author meant. Throws
// std::runtime_error naming the file when it cannot be read.
std::vector<std::string> readListFile(const std::filesystem::path& path);

// Writes every line as GBK followed by CR LF. The text goes to a temporary file in the same
// folder first and is renamed over the old file, so a crash never leaves half a list.
void writeListFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Reads a whole file as bytes; throws std::runtime_error naming the file on failure.
std::string readFileBytes(const std::filesystem::path& path);
// Writes bytes through a temporary file and a rename.
void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

} // namespace tlv
