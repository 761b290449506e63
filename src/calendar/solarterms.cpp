/*
 * Reads the computed solar-term table, which holds 24 minute counts per year from 1900 on, and
 * turns its entries into SolarTerm values. Entry i belongs to year 1900 + i / 24 and term i % 24.
 * That lets index arithmetic find a date's or a year's entries with no search.
 */
#include "calendar/solarterms.h"

#include "calendar/lunar.h"

#include <array>
#include <cstdio>

namespace tlv {

namespace {

constexpr std::array<std::string_view, 24> kTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

SolarTerm termAt(std::size_t tableIndex) {
    const std::int32_t minutes = NongTermMinutes()[tableIndex];
    // The minute count splits into day number, hour and minute: 2000 gives day 1, hour 9, minute
    // 20.
    return {static_cast<int>(tableIndex % 24), fromDayNumber(minutes / 1440), minutes % 1440 / 60,
            minutes % 60};
}

} // namespace

std::string_view SolarTermName(int index) {
    if (index < 0 || index >= static_cast<int>(kTermNames.size())) return {};
    return kTermNames[static_cast<std::size_t>(index)];
}

std::optional<SolarTerm> SolarTermOn(const Date& date) {
    if (!isValidDate(date) || date.year < kSolarTermFirstYear || date.year > kSolarTermLastYear)
        return std::nullopt;
    // Every Gregorian month holds exactly two terms: 小寒 and 大寒 in January, and so on.
    const auto first =
        static_cast<std::size_t>((date.year - kSolarTermFirstYear) * 24 + (date.month - 1) * 2);
    const int day = toDayNumber(date);
    for (std::size_t i = first; i < first + 2; ++i) {
        // For March 1901 the loop checks entries 28 and 29, since first is (1901 - 1900) * 24 + 2
        // * 2; a match compares day numbers only, so the time of day plays no part.
        if (NongTermMinutes()[i] / 1440 == day) return termAt(i);
    }
    return std::nullopt;
}

std::vector<SolarTerm> SolarTermsOfYear(int year) {
    std::vector<SolarTerm> terms;
    if (year < kSolarTermFirstYear || year > kSolarTermLastYear) return terms;
    const auto first = static_cast<std::size_t>((year - kSolarTermFirstYear) * 24);
    for (std::size_t i = first; i < first + 24; ++i) terms.push_back(termAt(i));
    return terms;
}

std::string SolarTermText(const Date& date) {
    const std::optional<SolarTerm> term = SolarTermOn(date);
    if (!term) return {};
    // "HH:MM" plus its terminator takes 6 bytes of the 8 reserved.
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", term->hour, term->minute);
    return std::string(SolarTermName(term->index)) + " " + time;
}

} // namespace tlv
