#include "windows/lifetips.h"

#include "text/gbk.h"
#include "text/listfile.h"

#include <random>
#include <stdexcept>

namespace tlv {

namespace fs = std::filesystem;

std::vector<std::string> SplitTipLines(std::string_view bytes) {
    // Converted whole, then split: one conversion per read however many lines the file has. GBK
    // trail bytes are never CR or LF, so the line ends are the same before and after.
    const std::string text = gbkToUtf8(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

fs::path LifeTipsPath(const fs::path& sharedpath) {
    return sharedpath / "data" / "life.dat";
}

std::vector<std::string> ReadLifeTips(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found)
        throw std::runtime_error("找不到生活小贴士文件 \"" + file.string() + "\"");
    if (ec || status.type() != fs::file_type::regular)
        throw std::runtime_error("生活小贴士文件不是普通文件: \"" + file.string() + "\"");
    // The size is checked on the open file, so a file swapped in after the checks above is bounded too.
    return SplitTipLines(readFileBytes(file, kMaxTipsFileBytes));
}

const std::vector<std::string>& ReadLifeTips(const fs::path& file,
                                             FileCache<std::vector<std::string>>& cache) {
    return cache.get({file}, [&] { return ReadLifeTips(file); });
}

std::optional<std::string> RandomTip(const std::vector<std::string>& tips) {
    if (tips.empty()) return std::nullopt;
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, tips.size() - 1);
    return tips[pick(generator)];
}

} // namespace tlv
