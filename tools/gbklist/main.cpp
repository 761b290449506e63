// gbklist INPUT OUTPUT [COLUMN]
// Reads UTF-8 lines (LF or CR LF) and writes them as a list file: GBK, every line ended by CR LF.
// With COLUMN (from 1) each line is split at tabs and only that field is written, so one source
// table can feed parallel list files. Any line that is empty, lacks the column or holds a
// character GBK cannot encode stops the build rather than ship a damaged list.
#include "text/gbk.h"
#include "text/listfile.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view field(std::string_view line, int column) {
    for (int i = 1; i < column; ++i) {
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

int fail(const std::string& input, size_t lineNumber, const char* why) {
    std::fprintf(stderr, "gbklist: %s:%zu: %s\n", input.c_str(), lineNumber, why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: gbklist INPUT OUTPUT [COLUMN]\n");
        return 2;
    }
    const std::string input = argv[1];
    int column = 0;
    if (argc == 4) {
        std::string_view text = argv[3];
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), column);
        if (ec != std::errc() || end != text.data() + text.size() || column < 1) {
            std::fprintf(stderr, "gbklist: COLUMN must be a number from 1\n");
            return 2;
        }
    }
    try {
        std::string bytes = tlv::readFileBytes(input);
        std::vector<std::string> lines;
        std::string_view rest = bytes;
        size_t lineNumber = 0;
        while (!rest.empty()) {
            ++lineNumber;
            size_t nl = rest.find('\n');
            std::string_view line = rest.substr(0, nl);
            rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            std::string_view entry = column ? field(line, column) : line;
            if (entry.empty()) return fail(input, lineNumber, "empty entry or missing column");
            // A character that does not survive the round trip would ship as '?'.
            if (tlv::gbkToUtf8(tlv::utf8ToGbk(entry)) != entry)
                return fail(input, lineNumber, "not UTF-8 text that GBK can hold");
            lines.emplace_back(entry);
        }
        tlv::writeListFile(argv[2], lines);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gbklist: %s\n", e.what());
        return 1;
    }
    return 0;
}
