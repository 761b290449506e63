#pragma once
// The table of window kinds: one row per skinned window, the eleven floating windows in window
// order and the tray date tip last (a skin, but no floating window). Everything that lists the
// kinds derives from this table: the keys and the settings record's window columns, the tray
// menu's window submenus, the skin kinds (skin/skinformat.h) and the skin chooser, Ostrel's pages
// and file dialog, and at build time the MIME types, Ostrel's desktop entry and its man page
// (tools/kindfiles). Adding a kind: docs/design-notes.md, "Adding a window kind".
#include <array>
#include <string_view>

namespace tlv {

enum class WindowKey { clock, wea, mon, cpu, ram, dir, call, note, info, life, paper };
inline constexpr int kWindowCount = 11;

// The rows of the table: the windows' keys, then the tray date tip.
enum class SkinKind { clock, wea, mon, cpu, ram, dir, call, note, info, life, paper, icon };
inline constexpr int kSkinKindCount = 12;

struct WindowKind {
    SkinKind kind;
    std::string_view name;        // "clock": column, menu item and control names are built from it
    std::string_view caption;     // tray submenu, window title, skin chooser button, Ostrel's page
    std::string_view menuItem;    // object name of the tray submenu item; empty: no floating window
    std::string_view extension;   // skin files, without the dot; the skin class is "tqs" + name
    std::string_view defaultSkin; // the skin a new user wears, a file tools/skingen draws
    int editorPlace;              // place on Ostrel's home page, in its file filter and the MIME list
    std::string_view typeComment; // the skin files' MIME comment, English and Chinese
    std::string_view typeCommentZh;
};

inline constexpr std::array<WindowKind, kSkinKindCount> kWindowKinds{{
    {SkinKind::clock, "clock", "时钟", "N45", "qsclock", "红蓝绿.qsclock", 1, "Tolvane clock skin",
     "Tolvane 时钟皮肤"},
    {SkinKind::wea, "wea", "天气预报", "N46", "qswea", "韩国卡通.qswea", 2, "Tolvane weather window skin",
     "Tolvane 天气窗口皮肤"},
    {SkinKind::mon, "mon", "日历", "N47", "qsmon", "飞天女警.qsmon", 3, "Tolvane calendar window skin",
     "Tolvane 日历窗口皮肤"},
    {SkinKind::cpu, "cpu", "CPU使用率", "CPU1", "qscpu", "齿轮.qscpu", 4, "Tolvane CPU gauge skin",
     "Tolvane CPU 窗口皮肤"},
    {SkinKind::ram, "ram", "内存情况", "N48", "qsram", "韩国卡通1.qsram", 5, "Tolvane memory gauge skin",
     "Tolvane 内存窗口皮肤"},
    {SkinKind::dir, "dir", "硬盘空间", "n100", "qsdir", "韩国卡通1.qsdir", 6, "Tolvane disk gauge skin",
     "Tolvane 磁盘窗口皮肤"},
    {SkinKind::call, "call", "通讯录速览", "N50", "qscall", "火影隐者.qscall", 7,
     "Tolvane contacts window skin", "Tolvane 通讯录窗口皮肤"},
    {SkinKind::note, "note", "便条本", "N51", "qsnote", "淡雅卡通.qsnote", 9, "Tolvane notes window skin",
     "Tolvane 便笺窗口皮肤"},
    {SkinKind::info, "info", "信息栏", "N52", "qsinfo", "淡雅卡通.qsinfo", 8, "Tolvane info bar skin",
     "Tolvane 信息栏皮肤"},
    {SkinKind::life, "life", "生活之友", "N53", "qslife", "黄色情调.qslife", 10,
     "Tolvane life tips window skin", "Tolvane 生活常识窗口皮肤"},
    {SkinKind::paper, "paper", "壁纸控制", "N54", "qspaper", "蜡笔小新.qspaper", 11,
     "Tolvane wallpaper window skin", "Tolvane 壁纸窗口皮肤"},
    {SkinKind::icon, "icon", "图标提示", "", "qsicon", "Fall in love.qsicon", 12,
     "Tolvane tray date tip skin", "Tolvane 托盘日期提示皮肤"},
}};

constexpr const WindowKind& windowKind(SkinKind kind) {
    return kWindowKinds[static_cast<int>(kind)];
}
constexpr int windowIndex(WindowKey key) {
    return static_cast<int>(key);
}
// A window's row: windows and kinds share their order.
constexpr const WindowKind& windowKind(WindowKey key) {
    return kWindowKinds[windowIndex(key)];
}
constexpr SkinKind skinKindOf(WindowKey key) {
    return static_cast<SkinKind>(windowIndex(key));
}

// The table's rule: rows in SkinKind order, the windows (rows with a tray item) first, the rest
// without one, names unique, extensions "qs" + name, Ostrel's places 1..count each once.
constexpr bool windowKindsAreWellFormed() {
    for (int i = 0; i < kSkinKindCount; ++i) {
        const WindowKind& row = kWindowKinds[i];
        if (static_cast<int>(row.kind) != i || row.menuItem.empty() != (i >= kWindowCount)) return false;
        if (row.extension.substr(0, 2) != "qs" || row.extension.substr(2) != row.name) return false;
        int places = 0;
        for (const WindowKind& other : kWindowKinds) {
            if (&other != &row && other.name == row.name) return false;
            if (other.editorPlace == i + 1) ++places;
        }
        if (places != 1) return false;
    }
    return true;
}
static_assert(windowKindsAreWellFormed());
static_assert(windowIndex(WindowKey::paper) == kWindowCount - 1 &&
              static_cast<int>(SkinKind::icon) == kSkinKindCount - 1);

// The floating windows as the menu, the frame and the settings walk them.
struct WindowInfo {
    WindowKey key;
    std::string_view name;     // "clock": column and menu item names are built from it
    std::string_view caption;  // the tray submenu's caption
    std::string_view menuItem; // object name of the tray submenu item
};

constexpr std::array<WindowInfo, kWindowCount> windowsOfTheTable() {
    std::array<WindowInfo, kWindowCount> windows{};
    for (int i = 0; i < kWindowCount; ++i)
        windows[i] = {static_cast<WindowKey>(i), kWindowKinds[i].name, kWindowKinds[i].caption,
                      kWindowKinds[i].menuItem};
    return windows;
}
inline constexpr std::array<WindowInfo, kWindowCount> kWindows = windowsOfTheTable();

constexpr const WindowInfo& windowInfo(WindowKey key) {
    return kWindows[windowIndex(key)];
}

// Opacity of a step 1..10 on the 0..255 scale: trunc(step * 25.5), computed exactly in integers.
constexpr int opacityFromStep(int step) {
    return step * 51 / 2;
}

} // namespace tlv
