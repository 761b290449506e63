#pragma once
// The life tips file: one tip per line, read whole, and the random choice of one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Lines end at CR LF, a lone CR or a lone LF; an end after the last line adds no line; every other
// line, an empty one included, is one tip. Bytes are GBK and come back as UTF-8.
std::vector<std::string> SplitTipLines(std::string_view bytes);

// sharedpath/data/life.dat: the tips ship with the program and are only read.
std::filesystem::path LifeTipsPath(const std::filesystem::path& sharedpath);

// The tips of the file. Throws std::runtime_error naming the file when it is missing, not a
// regular file, larger than 16 MiB or unreadable.
std::vector<std::string> ReadLifeTips(const std::filesystem::path& file);

// A tip chosen uniformly at random; nothing when there is none.
std::optional<std::string> RandomTip(const std::vector<std::string>& tips);

} // namespace tlv
