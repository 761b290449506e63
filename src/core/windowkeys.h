#pragma once
// The eleven floating windows, in window order: the order of the settings record, of the tray
// menu's window submenus, of the skin kinds and of most loops over windows. Each window's skin
// kind, extension and default skin stand in the kinds table, skin/skinformat.h.
#include <array>
#include <string_view>

namespace tlv {

enum class WindowKey { clock, wea, mon, cpu, ram, dir, call, note, info, life, paper };
inline constexpr int kWindowCount = 11;

struct WindowInfo {
    WindowKey key;
    std::string_view name;     // "clock": column and menu item names are built from it
    std::string_view caption;  // the tray submenu's caption
    std::string_view menuItem; // object name of the tray submenu item
};

inline constexpr std::array<WindowInfo, kWindowCount> kWindows{{
    {WindowKey::clock, "clock", "时钟", "N45"},
    {WindowKey::wea, "wea", "天气预报", "N46"},
    {WindowKey::mon, "mon", "日历", "N47"},
    {WindowKey::cpu, "cpu", "CPU使用率", "CPU1"},
    {WindowKey::ram, "ram", "内存情况", "N48"},
    {WindowKey::dir, "dir", "硬盘空间", "n100"},
    {WindowKey::call, "call", "通讯录速览", "N50"},
    {WindowKey::note, "note", "便条本", "N51"},
    {WindowKey::info, "info", "信息栏", "N52"},
    {WindowKey::life, "life", "生活之友", "N53"},
    {WindowKey::paper, "paper", "壁纸控制", "N54"},
}};

constexpr const WindowInfo& windowInfo(WindowKey key) {
    return kWindows[static_cast<int>(key)];
}
constexpr int windowIndex(WindowKey key) {
    return static_cast<int>(key);
}

// Opacity of a step 1..10 on the 0..255 scale: trunc(step * 25.5), computed exactly in integers.
constexpr int opacityFromStep(int step) {
    return step * 51 / 2;
}

} // namespace tlv
