/*
 * Turns packed lunar dates into Chinese texts. lunarTextParts splits a packed date from NongDate
 * into month, leap marker and day, applying the names 冬月 and 腊月 and the 廿 form for days 21..29.
 * NongText joins all three parts and NongDayText picks one. NongNumText skips the texts and builds
 * the numeric month.day key straight from the packed fields.
 */
#include "calendar/lunartext.h"

#include "calendar/lunar.h"

#include <array>
#include <optional>

namespace tlv {

namespace {

constexpr std::array<std::string_view, 11> kNumerals = {"零", "一", "二", "三", "四", "五",
                                                        "六", "七", "八", "九", "十"};

// Only the first match is replaced; when what is absent the text stays as it is.
void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

struct LunarTextParts {
    std::string month; // 一月 .. 十月, 冬月, 腊月
    std::string_view marker;
    std::string day;
};

std::optional<LunarTextParts> lunarTextParts(std::int32_t packed) {
    if (packed == 0) return std::nullopt;
    const bool leap = NongIsLeap(packed);
    LunarTextParts parts{NongNumeral(NongMonth(packed), NumeralKind::Month) + "月", leap ? "(闰)" : "",
                         NongNumeral(NongDay(packed), NumeralKind::Day)};
    // Month 11 reads 十一月, which does not contain 十二月, so the two replacements never touch the same
    // month.
    replaceFirst(parts.month, "十一月", "冬月");
    replaceFirst(parts.month, "十二月", "腊月");
    // Days 21..29 read 廿一 .. 廿九; the 20th keeps 二十 in an ordinary month but reads 廿 in a leap one.
    if (leap || parts.day != "二十") replaceFirst(parts.day, "二十", "廿");
    return parts;
}

} // namespace

std::string NongNumeral(int value, NumeralKind kind) {
    std::string text;
    switch (kind) {
    case NumeralKind::Year:
        if (value <= 0) return text;
        // Each decimal digit maps to its own numeral with no place words, so 2024 gives 二零二四.
        for (char digit : std::to_string(value)) text += kNumerals[static_cast<std::size_t>(digit - '0')];
        return text;
    case NumeralKind::Month:
    case NumeralKind::Day:
        if (value < 0 || value > 99) return text;
        if (value <= 10) {
            if (kind == NumeralKind::Day) text = "初";
            text += kNumerals[static_cast<std::size_t>(value)];
            return text;
        }
        // Above ten the tens digit is written only when it is above one, then 十, then any nonzero
        // unit: 11 gives 十一, 20 gives 二十, 23 gives 二十三.
        if (value / 10 > 1) text += kNumerals[static_cast<std::size_t>(value / 10)];
        text += kNumerals[10];
        if (value % 10 != 0) text += kNumerals[static_cast<std::size_t>(value % 10)];
        return text;
    }
    return text;
}

std::string NongText(const Date& date) {
    auto parts = lunarTextParts(NongDate(date));
    if (!parts) return std::string(kNongOutOfRangeText);
    // parts is not read again, so its month text is moved rather than copied.
    std::string text = std::move(parts->month);
    text += parts->marker;
    text += parts->day;
    return text;
}

std::string NongDayText(const Date& date) {
    auto parts = lunarTextParts(NongDate(date));
    if (!parts) return std::string(kNongOutOfRangeDayText);
    // A month's first day shows the month, without the leap marker.
    return parts->day == "初一" ? std::move(parts->month) : std::move(parts->day);
}

std::string NongNumText(const Date& date) {
    const std::int32_t packed = NongDate(date);
    if (packed == 0) return {};
    std::string text = std::to_string(NongMonth(packed)) + '.';
    // A leap month's days get no day number, so no lunar festival key matches them.
    if (!NongIsLeap(packed)) text += std::to_string(NongDay(packed));
    return text;
}

} // namespace tlv
