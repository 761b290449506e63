/*
 * Cuts the five forecast days out of one line of a GBK city page. Cutter holds a view that only
 * shrinks from the front, and its find gives 1-based positions with 0 for not found. A missing
 * marker therefore makes the following drop and copy act near the start of the view instead of
 * failing. cutWeatherLineGbk consumes the line day by day, and cutWeatherLine converts each field
 * afterwards, because the markers are matched as GBK bytes.
 */
#include "monitors/weatherpage.h"

#include "text/gbk.h"

#include <algorithm>

namespace tlv {

namespace {

// The cutting primitives over a shrinking copy of the line, positions 1-based.
class Cutter {
public:
    explicit Cutter(std::string_view line) : s_(line) {}

    // Position of the first occurrence, 0 when there is none.
    long long find(std::string_view m) const {
        const std::size_t at = s_.find(m);
        return at == std::string_view::npos ? 0 : static_cast<long long>(at) + 1;
    }
    // n bytes from position i; a start below 1 counts as 1.
    std::string copy(long long i, long long n) const {
        if (n < 0) return {};
        const long long start = std::max(i, 1LL);
        if (start > static_cast<long long>(s_.size())) return {};
        return std::string(s_.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(n)));
    }
    void drop(long long n) {
        if (n <= 0) return;
        s_.remove_prefix(std::min(static_cast<std::size_t>(n), s_.size()));
    }
    // The field after the next field marker, up to the next "<".
    std::string field() {
        drop(find(kFieldMarker) + 1);
        return copy(1, find("<") - 1);
    }

    static constexpr std::string_view kCenterMarker = "\"center\">";
    static constexpr std::string_view kFieldMarker = "\">";

private:
    std::string_view s_;
};

// "星期" in GBK.
constexpr std::string_view kWeekGbk = "\xD0\xC7\xC6\xDA";

} // namespace

WeatherDays sampleWeatherDays() {
    WeatherDays days;
    const char* dates[] = {"6月26日(二)", "6月27日(三)", "6月28日(四)", "6月29日(五)", "6月30日(六)"};
    for (int d = 0; d < 5; ++d) {
        const std::string n = std::to_string(d + 1);
        days[static_cast<std::size_t>(d)] = {"东南风微风" + n, "雷阵雨转多云" + n, "34℃～28℃" + n, "",
                                             dates[d]};
    }
    return days;
}

std::optional<std::string_view> pageLine(std::string_view page, int index) {
    std::size_t start = 0;
    for (int line = 0;; ++line) {
        if (start >= page.size()) return std::nullopt;
        const std::size_t end = std::min(page.find_first_of("\r\n", start), page.size());
        if (line == index) return page.substr(start, end - start);
        if (end == page.size()) return std::nullopt;
        start = end + (page[end] == '\r' && end + 1 < page.size() && page[end + 1] == '\n' ? 2 : 1);
    }
}

WeatherDays cutWeatherLineGbk(std::string_view gbkLine) {
    Cutter s(gbkLine);
    WeatherDays days;
    for (twea& day : days) {
        // kCenterMarker is 9 bytes; found at position p it spans p to p+8, so dropping p+8 bytes
        // removes everything up to and including it.
        s.drop(s.find(Cutter::kCenterMarker) + 8);
        const std::string part1 = s.copy(1, s.find("(") - 1);
        // Takes the two bytes after the four-byte kWeekGbk marker, which is one GBK character.
        const std::string part2 = s.copy(s.find(kWeekGbk) + 4, 2);
        day.date = part1 + "(" + part2 + ")";
        long long k = s.find(".gif");
        // Takes the two bytes before ".gif". When there is none, k is 0, the start clamps to 1 and
        // the drop below removes nothing.
        day.pic = s.copy(k - 2, 2);
        s.drop(k);
        day.wea = s.field();
        day.tem = s.field();
        day.wind = s.field();
        // Drops through the next "<", so the search for the next day's centre marker starts there.
        s.drop(s.find("<"));
    }
    return days;
}

WeatherDays cutWeatherLine(std::string_view gbkLine) {
    WeatherDays days = cutWeatherLineGbk(gbkLine);
    for (twea& day : days)
        for (std::string* text : {&day.wind, &day.wea, &day.tem, &day.pic, &day.date})
            *text = gbkToUtf8(*text);
    return days;
}

} // namespace tlv
