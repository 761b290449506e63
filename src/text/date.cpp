#include "text/date.h"

#include <charconv>
#include <chrono>

namespace tlv {
namespace {

namespace chr = std::chrono;

// Day 0 of the serial form: 30 December 1899.
constexpr chr::sys_days kDayZero = chr::year{1899} / 12 / 30;

// The first of the date's month, counting a month outside 1..12 into the years around it (month 13
// is January of the next year, month 0 December of the one before), as date arithmetic may ask.
chr::sys_days firstOfMonth(const Date& d) {
    const int months = d.year * 12 + (d.month - 1);
    const int year = months >= 0 ? months / 12 : (months - 11) / 12;
    const auto month = static_cast<unsigned>(months - year * 12 + 1);
    return chr::year{year} / chr::month{month} / 1;
}

} // namespace

bool isLeapYear(int year) {
    return chr::year{year}.is_leap();
}

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const chr::year_month_day_last last{chr::year{year}, chr::month_day_last{chr::month(month)}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool isValidDate(const Date& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.year, d.month);
}

// A day past its month's end (or before its start) counts on into the months around it.
int toDayNumber(const Date& d) {
    return static_cast<int>((firstOfMonth(d) + chr::days{d.day - 1} - kDayZero).count());
}

Date fromDayNumber(int dayNumber) {
    const chr::year_month_day date{kDayZero + chr::days{dayNumber}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int dayOfWeek(const Date& d) {
    return static_cast<int>(chr::weekday{kDayZero + chr::days{toDayNumber(d)}}.c_encoding());
}

// The texts stay our own: g++ 12's library has neither std::format nor
// std::chrono::parse, and the form is the program's own, not a locale's.
std::string formatShortDate(const Date& d) {
    return std::to_string(d.year) + '-' + std::to_string(d.month) + '-' + std::to_string(d.day);
}

std::optional<Date> parseShortDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (p == end || *p < '0' || *p > '9') return std::nullopt;
        const char* start = p;
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || next - start > 4) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != '-') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    Date d{parts[0], parts[1], parts[2]};
    if (!isValidDate(d)) return std::nullopt;
    return d;
}

} // namespace tlv
