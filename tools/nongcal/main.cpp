// nongcal FROM TO: for every Gregorian day from FROM to TO (YYYY-MM-DD), one line
// "YYYY-MM-DD,packed,fulltext,shorttext,numtext" with the lunar engine's values.
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "text/date.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageExit = 2;

int usage(std::string_view problem) {
    std::fprintf(stderr,
                 "nongcal: %.*s\n"
                 "usage: nongcal FROM TO\n"
                 "  FROM and TO are Gregorian dates YYYY-MM-DD, FROM not after TO; prints one line per day:\n"
                 "  YYYY-MM-DD,packed,fulltext,shorttext,numtext\n",
                 static_cast<int>(problem.size()), problem.data());
    return kUsageExit;
}

std::optional<tlv::Date> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    return tlv::parseShortDate(text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage("expected two dates");
    const auto from = parseIsoDate(argv[1]);
    if (!from) return usage("FROM is not a date YYYY-MM-DD");
    const auto to = parseIsoDate(argv[2]);
    if (!to) return usage("TO is not a date YYYY-MM-DD");
    if (*to < *from) return usage("FROM is after TO");

    std::string line;
    const int last = tlv::toDayNumber(*to);
    for (int n = tlv::toDayNumber(*from); n <= last; ++n) {
        const tlv::Date date = tlv::fromDayNumber(n);
        char head[16];
        std::snprintf(head, sizeof head, "%04d-%02d-%02d,", date.year, date.month, date.day);
        line = head;
        line += std::to_string(tlv::NongDate(date));
        line += ',';
        line += tlv::NongText(date);
        line += ',';
        line += tlv::NongDayText(date);
        line += ',';
        line += tlv::NongNumText(date);
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
