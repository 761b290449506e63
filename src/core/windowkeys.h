#pragma once
// The eleven floating windows, in window order: the order of the settings record, of the tray
// menu's window submenus and of most loops over windows.
#include <array>
#include <string_view>

namespace tlv {

enum class WindowKey { clock, wea, mon, cpu, ram, dir, call, note, info, life, paper };
inline constexpr int kWindowCount = 11;

struct WindowInfo {
    WindowKey key;
    std::string_view name;        // "clock": column and menu item names are built from it
    std::string_view caption;     // the tray submenu's caption
    std::string_view menuItem;    // object name of the tray submenu item
    std::string_view defaultSkin; // skin file of a new user
    std::string_view skinExt;     // skin file extension, without the dot
};

inline constexpr std::array<WindowInfo, kWindowCount> kWindows{{
    {WindowKey::clock, "clock", "时钟", "N45", "红蓝绿.qsclock", "qsclock"},
    {WindowKey::wea, "wea", "天气预报", "N46", "韩国卡通.qswea", "qswea"},
    {WindowKey::mon, "mon", "日历", "N47", "飞天女警.qsmon", "qsmon"},
    {WindowKey::cpu, "cpu", "CPU使用率", "CPU1", "齿轮.qscpu", "qscpu"},
    {WindowKey::ram, "ram", "内存情况", "N48", "韩国卡通1.qsram", "qsram"},
    {WindowKey::dir, "dir", "硬盘空间", "n100", "韩国卡通1.qsdir", "qsdir"},
    {WindowKey::call, "call", "通讯录速览", "N50", "火影隐者.qscall", "qscall"},
    {WindowKey::note, "note", "便条本", "N51", "淡雅卡通.qsnote", "qsnote"},
    {WindowKey::info, "info", "信息栏", "N52", "淡雅卡通.qsinfo", "qsinfo"},
    {WindowKey::life, "life", "生活之友", "N53", "黄色情调.qslife", "qslife"},
    {WindowKey::paper, "paper", "壁纸控制", "N54", "蜡笔小新.qspaper", "qspaper"},
}};

inline constexpr std::string_view kDefaultIconSkin = "Fall in love.qsicon";

constexpr const WindowInfo& windowInfo(WindowKey key) { return kWindows[static_cast<int>(key)]; }
constexpr int windowIndex(WindowKey key) { return static_cast<int>(key); }

// Opacity of a step 1..10 on the 0..255 scale: trunc(step * 25.5), computed exactly in integers.
constexpr int opacityFromStep(int step) { return step * 51 / 2; }

} // namespace tlv
