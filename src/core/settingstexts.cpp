/*
 * Builds the plain strings the settings dialog shows: a tenths count as seconds, a usage span in
 * days, hours and minutes, and one user-table row.
 */
#include "core/settingstexts.h"

namespace tlv {

std::string CpuIntervalText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string UsageText(const UsageTime& usage) {
    return std::to_string(usage.day) + "天" + std::to_string(usage.hour) + "小时" +
           std::to_string(usage.minute) + "分钟";
}

std::array<std::string, 5> UserTableLine(const UserSummary& user) {
    // noPassword is inverted, so the third column reads "是" when the user has a password.
    return {user.name, user.autoLogin ? "是" : "否", user.noPassword ? "否" : "是", user.createdate,
            UsageText(user.usage)};
}

} // namespace tlv
