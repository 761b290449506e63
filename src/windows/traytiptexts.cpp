/*
 * Builds the tray tip's five texts for one day and one uptime, and joins them into the tooltip
 * used where the tip cannot show. When the day has a solar term, the term is added after the lunar
 * text.
 */
#include "windows/traytiptexts.h"

#include "calendar/daynames.h"
#include "calendar/lunartext.h"
#include "calendar/solarterms.h"

namespace tlv {

std::string UptimeText(std::uint32_t uptimeMs) {
    // 97,500,000 ms gives 27 whole hours and 1,625 minutes, of which 1,625 % 60 = 5 remain:
    // 已开机27小时5分钟.
    const std::uint32_t hours = uptimeMs / 3'600'000u;
    const std::uint32_t minutes = uptimeMs / 60'000u % 60u;
    return "已开机" + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟";
}

TrayTipTexts TrayTipTextsFor(const Date& today, std::uint32_t uptimeMs) {
    TrayTipTexts texts;
    texts.uptime = UptimeText(uptimeMs);
    texts.date = std::to_string(today.year) + "年" + std::to_string(today.month) + "月" +
                 std::to_string(today.day) + "日";
    texts.week = "星期" + WeekName(today);
    texts.nong = NongText(today);
    // On a solar term's day: "二月十五 清明 09:12".
    if (const std::string term = SolarTermText(today); !term.empty()) texts.nong += " " + term;
    texts.star = StarName(today);
    return texts;
}

std::string TrayTipToolTip(const TrayTipTexts& texts) {
    // Five lines with no newline at the end.
    return texts.date + "\n" + texts.week + "\n" + texts.star + "\n" + texts.nong + "\n" + texts.uptime;
}

} // namespace tlv
