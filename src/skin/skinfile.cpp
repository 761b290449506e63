// The kinds table, skins at creation, the author limit, and skin files on disk.
#include "skin/skinformat.h"
#include "skin/skinstream.h"

#include "text/gbk.h"
#include "text/listfile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace tlv {
namespace {

// Row I of the kinds table with the class of AnySkin's alternative I, which must be its kind.
template <std::size_t I> constexpr SkinKindInfo kindInfo() {
    using Kind = std::variant_alternative_t<I, AnySkin>;
    // The asserts tie the variant's order to the kinds table, so the variant index, SkinKind and
    // the table row are one and the same number. Only the first kWindowCount kinds get a window.
    const WindowKind& row = kWindowKinds[I];
    static_assert(Kind::kKind == static_cast<SkinKind>(I), "AnySkin follows the kinds table");
    static_assert(Kind::kClassName.substr(0, 3) == "tqs" &&
                      Kind::kClassName.substr(3) == kWindowKinds[I].name,
                  "a kind's class is \"tqs\" + its name in the kinds table");
    std::optional<WindowKey> window;
    if (I < static_cast<std::size_t>(kWindowCount)) window = static_cast<WindowKey>(I);
    return {row.kind, Kind::kClassName, row.extension, row.defaultSkin, row.caption, window};
}
template <std::size_t... I>
constexpr std::array<SkinKindInfo, kSkinKindCount> kindsOf(std::index_sequence<I...>) {
    // Expands to one kindInfo call per index, so the whole table is built at compile time.
    return {kindInfo<I>()...};
}
static_assert(std::variant_size_v<AnySkin> == kSkinKindCount);
constexpr std::array<SkinKindInfo, kSkinKindCount> kKinds =
    kindsOf(std::make_index_sequence<kSkinKindCount>());

template <std::size_t I = 0> AnySkin createByIndex(std::size_t index) {
    if constexpr (I < std::variant_size_v<AnySkin>) {
        // Each step compares the index with one alternative and default-constructs it in place. An
        // index at or past the variant size throws out_of_range.
        if (index == I) return AnySkin(std::in_place_index<I>);
        return createByIndex<I + 1>(index);
    } else {
        throw std::out_of_range("unknown skin kind");
    }
}

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

SkinError fileError(const char* what, const std::filesystem::path& path, int error) {
    // The message reads: what, then the quoted path, then ". ", then strerror's text.
    // skinFailureReason splits messages of exactly this shape.
    return {SkinError::Kind::fileError, std::string(what) + " " + quoted(path) + ". " + std::strerror(error)};
}

} // namespace

std::string SkinField::text() const {
    std::string s(name);
    // Worked example: name "Label", number 3 and part "font" give "Label3.font". A number of 0 is
    // left out.
    if (number > 0) s += std::to_string(number);
    if (!part.empty()) {
        s += '.';
        s += part;
    }
    return s;
}

const std::array<SkinKindInfo, kSkinKindCount>& skinKinds() {
    return kKinds;
}

const SkinKindInfo& skinKindInfo(SkinKind kind) {
    // at throws out_of_range for a kind outside the table.
    return kKinds.at(static_cast<std::size_t>(kind));
}

const SkinKindInfo& skinKindInfo(WindowKey window) {
    return kKinds.at(static_cast<std::size_t>(windowIndex(window)));
}

std::filesystem::path skinsFolder(const std::filesystem::path& programFolder) {
    return programFolder / std::filesystem::u8path(TOLVANE_SKINS_FOLDER_NAME);
}

std::optional<SkinKind> skinKindFromExtension(std::string_view extension) {
    // At most one leading dot is removed, and the comparison ignores case, so "QSCLOCK" and
    // ".qsclock" find the same kind.
    if (extension.starts_with('.')) extension.remove_prefix(1);
    for (const auto& info : kKinds)
        if (skinstream::equalsIgnoringCase(info.extension, extension)) return info.kind;
    return std::nullopt;
}

std::optional<SkinKind> skinKindFromPath(const std::filesystem::path& path) {
    return skinKindFromExtension(path.extension().string());
}

AnySkin createSkin(SkinKind kind) {
    return createByIndex(static_cast<std::size_t>(kind));
}

SkinKind kindOf(const AnySkin& skin) {
    // This is valid because the static_asserts above make the variant index equal the kind.
    return static_cast<SkinKind>(skin.index());
}

void RegisterSkinClasses() {}

std::string cutAuthor(std::string_view utf8) {
    // The cut is done in GBK bytes and the result turned back into UTF-8.
    return gbkToUtf8(truncateGbk(utf8ToGbk(utf8), kAuthorMaxGbkBytes));
}

std::string readSkinFile(const std::filesystem::path& path) {
    // Only regular files are skins: devices, FIFOs and folders are refused, never waited on.
    RegularFileRead file = readRegularFile(path, kMaxSkinFileBytes);
    switch (file.failure) {
    case RegularFileRead::Failure::none:
        return std::move(file.bytes);
    case RegularFileRead::Failure::open:
        throw fileError("Cannot open file", path, file.error);
    case RegularFileRead::Failure::read:
        throw fileError("Cannot read file", path, file.error);
    case RegularFileRead::Failure::tooLarge:
        break;
    }
    // An oversized file ends here and is reported as a read error rather than a file error.
    throw SkinError::readError();
}

void writeSkinFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    // The temporary file is the target's name plus ".tmp". Error messages still name the target.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw fileError("Cannot create file", path, errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            // A stream can fail without setting errno, so EIO stands in for it.
            int error = errno ? errno : EIO;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw fileError("Cannot write file", path, error);
        }
    }
    std::error_code ec;
    // Only after a complete write does the temporary replace the target. If the rename fails, the
    // temporary is removed and the target stays as it was.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw fileError("Cannot create file", path, ec.value());
    }
}

AnySkin loadAnySkin(const std::filesystem::path& path) {
    auto kind = skinKindFromPath(path);
    // The extension alone decides the kind. An unknown extension fails before the file is opened.
    if (!kind) throw SkinError(SkinError::Kind::fileError, "Not a skin file: " + quoted(path));
    return readAnySkin(*kind, readSkinFile(path));
}

} // namespace tlv
