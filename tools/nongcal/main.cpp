// nongcal FROM TO: for every Gregorian day from FROM to TO (YYYY-MM-DD), one line
// "YYYY-MM-DD,packed,fulltext,shorttext,numtext" with the lunar engine's values.
// nongcal --terms FROM_YEAR TO_YEAR: one line "yyyy-MM-dd HH:mm 名称" per solar term, in order.
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "calendar/solarterms.h"
#include "text/date.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kUsageExit = 2;

// The problem is printed with %.*s because a string_view need not end in a NUL. It is followed by
// both forms of the command line, with the table's year range filled in.
int usage(std::string_view problem) {
    std::fprintf(stderr,
                 "nongcal: %.*s\n"
                 "usage: nongcal FROM TO\n"
                 "  FROM and TO are Gregorian dates YYYY-MM-DD, FROM not after TO; prints one line per day:\n"
                 "  YYYY-MM-DD,packed,fulltext,shorttext,numtext\n"
                 "usage: nongcal --terms FROM_YEAR TO_YEAR\n"
                 "  years %d..%d, FROM_YEAR not after TO_YEAR; prints one line per solar term:\n"
                 "  yyyy-MM-dd HH:mm name\n",
                 static_cast<int>(problem.size()), problem.data(), tlv::kSolarTermFirstYear,
                 tlv::kSolarTermLastYear);
    return kUsageExit;
}

std::optional<tlv::Date> parseIsoDate(std::string_view text) {
    // Only the exact shape of digits and two dashes at places 4 and 7 passes. parseShortDate then
    // gives the result.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    return tlv::parseShortDate(text);
}

// Exactly four digits are needed, and the year must lie in the solar-term table's range, so "1899"
// fails when the table starts at 1900.
std::optional<int> parseYear(std::string_view text) {
    if (text.size() != 4) return std::nullopt;
    int year = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year < tlv::kSolarTermFirstYear || year > tlv::kSolarTermLastYear) return std::nullopt;
    return year;
}

// A short write returns false, and every caller then exits with 1.
bool write(const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
}

int printTerms(std::string_view fromText, std::string_view toText) {
    const auto from = parseYear(fromText);
    if (!from) return usage("FROM_YEAR is not a year of the table");
    const auto to = parseYear(toText);
    if (!to) return usage("TO_YEAR is not a year of the table");
    if (*to < *from) return usage("FROM_YEAR is after TO_YEAR");
    for (int year = *from; year <= *to; ++year) {
        for (const tlv::SolarTerm& term : tlv::SolarTermsOfYear(year)) {
            // "yyyy-MM-dd HH:mm " is 17 characters plus the NUL, so it fits for four-digit years.
            char head[24];
            std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d ", term.date.year, term.date.month,
                          term.date.day, term.hour, term.minute);
            if (!write(head + std::string(tlv::SolarTermName(term.index)) + '\n')) return 1;
        }
    }
    // The flush reports write errors that were still held in stdout's buffer.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // --terms is checked first because it is the only form with three arguments.
    if (argc == 4 && std::string_view(argv[1]) == "--terms") return printTerms(argv[2], argv[3]);
    if (argc != 3) return usage("expected two dates");
    const auto from = parseIsoDate(argv[1]);
    if (!from) return usage("FROM is not a date YYYY-MM-DD");
    const auto to = parseIsoDate(argv[2]);
    if (!to) return usage("TO is not a date YYYY-MM-DD");
    if (*to < *from) return usage("FROM is after TO");

    std::string line;
    const int last = tlv::toDayNumber(*to);
    // Walking day numbers steps across month and year ends. Each n is turned back into a date for
    // the lunar values.
    for (int n = tlv::toDayNumber(*from); n <= last; ++n) {
        const tlv::Date date = tlv::fromDayNumber(n);
        // "YYYY-MM-DD," is 11 characters plus the NUL.
        char head[16];
        std::snprintf(head, sizeof head, "%04d-%02d-%02d,", date.year, date.month, date.day);
        // One string is reused for every day, so it keeps its buffer across the loop.
        line = head;
        line += std::to_string(tlv::NongDate(date));
        line += ',';
        line += tlv::NongText(date);
        line += ',';
        line += tlv::NongDayText(date);
        line += ',';
        line += tlv::NongNumText(date);
        line += '\n';
        if (!write(line)) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
