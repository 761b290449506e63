#pragma once
// Texts of the settings dialog that need no widget: the CPU interval and the user table's lines.
#include "core/users.h"

#include <array>
#include <string>

namespace tlv {

// The CPU up-down counts tenths of a second (1..100): 15 reads "1.5", 10 reads "1.0".
std::string CpuIntervalText(int tenths);

// "2天3小时15分钟".
std::string UsageText(const UsageTime& usage);

// One line of the user table: name, "自动登录", "有密码", "创建日期", "使用时间".
std::array<std::string, 5> UserTableLine(const UserSummary& user);

} // namespace tlv
