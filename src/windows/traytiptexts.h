#pragma once
// The five texts of the tray date tip, and the time since the machine started.
#include "text/date.h"

#include <cstdint>
#include <string>

namespace tlv {

struct TrayTipTexts {
    std::string date;   // 2007年12月23日
    std::string week;   // 星期日
    std::string star;   // 摩羯座
    std::string nong;   // 冬月十四; on a solar term's day with the term: 冬月十一 冬至 11:27
    std::string uptime; // 已开机27小时5分钟
    bool operator==(const TrayTipTexts&) const = default;
};

// From a 32-bit millisecond count, which wraps to 0 after about 49.7 days.
std::string UptimeText(std::uint32_t uptimeMs);

TrayTipTexts TrayTipTextsFor(const Date& today, std::uint32_t uptimeMs);

// The same texts as lines, for a tray icon's own tooltip where the tip cannot show.
std::string TrayTipToolTip(const TrayTipTexts& texts);

} // namespace tlv
