#include "skineditor/editorkinds.h"

#include <charconv>

namespace tlv {

const std::array<EditorKind, kSkinKindCount>& editorKinds() {
    static constexpr std::array<EditorKind, kSkinKindCount> kinds{{
        {SkinKind::clock, "clock", "时钟", ".qsclock"},
        {SkinKind::wea, "wea", "天气预报", ".qswea"},
        {SkinKind::mon, "mon", "日历", ".qsmon"},
        {SkinKind::cpu, "cpu", "CPU使用率", ".qscpu"},
        {SkinKind::ram, "ram", "内存情况", ".qsram"},
        {SkinKind::dir, "dir", "硬盘空间", ".qsdir"},
        {SkinKind::call, "call", "通讯录速览", ".qscall"},
        {SkinKind::info, "info", "信息栏", ".qsinfo"},
        {SkinKind::note, "note", "便条本", ".qsnote"},
        {SkinKind::life, "life", "生活之友", ".qslife"},
        {SkinKind::paper, "paper", "壁纸控制", ".qspaper"},
        {SkinKind::icon, "icon", "图标提示", ".qsicon"},
    }};
    return kinds;
}

const EditorKind& editorKind(SkinKind kind) {
    for (const EditorKind& k : editorKinds())
        if (k.kind == kind) return k;
    return editorKinds().front();
}

std::optional<SkinKind> editorKindOfFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = fileName.substr(dot);
    for (const EditorKind& k : editorKinds())
        if (k.extension == extension) return k.kind;
    return std::nullopt;
}

IntegerEntry parseIntegerEntry(std::string_view text) {
    if (text.empty()) return {};
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes a minus but no plus; a lone sign or a second sign is a mistake.
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                       !(digits.size() != text.size() && digits.front() == '-');
    if (!whole) return {IntegerEntry::State::invalid, 0};
    return {IntegerEntry::State::value, value};
}

} // namespace tlv
