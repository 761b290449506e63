/*
 * Turns the fixed English messages of skin reading and picture decoding into Chinese text for the
 * user. File errors are recognised by their opening words, and the system's reason after the
 * closing quote is translated when it is known. Other known messages are matched by their whole
 * text or by their start. Anything else is returned unchanged.
 */
#include "skin/skinfailure.h"

#include "skin/skinerror.h"
#include "skin/skinpicture.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tlv {
namespace {

bool startsWith(std::string_view text, std::string_view start) {
    // substr is clamped to the text's length, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, start.size()) == start;
}

// The system's reason after `Cannot open file "PATH". ` in Chinese where we know it.
std::string systemReason(std::string_view reason) {
    const std::array<std::pair<int, const char*>, 5> known{{
        {ENOENT, "文件不存在"},
        {EACCES, "没有读取它的权限"},
        {EISDIR, "这是一个文件夹"},
        {EINVAL, "不是普通文件"},
        {ENAMETOOLONG, "文件名太长"},
    }};
    for (const auto& [code, text] : known)
        if (reason == std::strerror(code)) return text;
    return std::string(reason);
}

} // namespace

std::string skinFailureReason(std::string_view message) {
    for (std::string_view what : {"Cannot open file ", "Cannot read file "}) {
        if (!startsWith(message, what)) continue;
        // rfind takes the last `". `, so a path that itself contains that sequence does not cut
        // the reason short. Given `Cannot open file "a.qsclock". ` followed by the system reason,
        // the reason is everything after it. With no separator, only the verb is returned.
        const std::size_t end = message.rfind("\". ");
        const std::string reason = end == std::string_view::npos ? "" : systemReason(message.substr(end + 3));
        const std::string_view verb =
            what == std::string_view("Cannot open file ") ? "无法打开文件" : "无法读取文件";
        return reason.empty() ? std::string(verb) : std::string(verb) + "：" + reason;
    }
    if (message == kInvalidStreamFormat) return "不是这一类皮肤的文件，或文件已损坏";
    if (message == kInvalidPropertyValue) return "皮肤文件里有不合规定的值";
    if (message == kStreamReadError) return "皮肤文件不完整或已损坏";
    if (startsWith(message, "Picture is too large")) {
        const std::size_t open = message.find('(');
        // The parenthesised tail of the message is kept as written and followed by the largest
        // allowed size.
        const std::string size = open == std::string_view::npos ? "" : std::string(message.substr(open));
        return "皮肤图片太大" + size + "，最大 " + std::to_string(kMaxSkinPictureSide) + " × " +
               std::to_string(kMaxSkinPictureSide);
    }
    if (startsWith(message, "Bitmap image is not valid")) return "皮肤里的位图已损坏或格式不受支持";
    if (startsWith(message, "JPEG image is not valid")) return "皮肤里的 JPEG 图片已损坏或格式不受支持";
    if (startsWith(message, "Unsupported picture class")) return "皮肤里的图片类型不受支持";
    return std::string(message);
}

} // namespace tlv
