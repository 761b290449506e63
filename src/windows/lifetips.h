#pragma once
// The life tips file: one tip per line, read whole, and the random choice of one.
#include "text/filecache.h"

#include <cstdint>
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

// The file is read whenever it changed, so its size is bounded like the lists': a larger file of
// line ends (one tip per byte) would cost seconds and hundreds of megabytes each time.
inline constexpr std::uintmax_t kMaxTipsFileBytes = 1u << 20;

// The tips of the file. Throws std::runtime_error naming the file when it is missing, not a
// regular file, larger than kMaxTipsFileBytes or unreadable.
std::vector<std::string> ReadLifeTips(const std::filesystem::path& file);
// The same, kept in `cache` until the file changes.
const std::vector<std::string>& ReadLifeTips(const std::filesystem::path& file,
                                             FileCache<std::vector<std::string>>& cache);

// A tip chosen uniformly at random; nothing when there is none.
std::optional<std::string> RandomTip(const std::vector<std::string>& tips);

} // namespace tlv
