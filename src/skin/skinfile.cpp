// The kinds table, skins at creation, the author limit, and skin files on disk.
#include "skin/skinformat.h"
#include "skin/skinstream.h"

#include "core/gbk.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tlv {
namespace {

constexpr std::array<SkinKindInfo, kSkinKindCount> kKinds{{
    {SkinKind::clock, tqsclock::kClassName, "qsclock"},
    {SkinKind::wea, tqswea::kClassName, "qswea"},
    {SkinKind::mon, tqsmon::kClassName, "qsmon"},
    {SkinKind::cpu, tqscpu::kClassName, "qscpu"},
    {SkinKind::ram, tqsram::kClassName, "qsram"},
    {SkinKind::dir, tqsdir::kClassName, "qsdir"},
    {SkinKind::call, tqscall::kClassName, "qscall"},
    {SkinKind::info, tqsinfo::kClassName, "qsinfo"},
    {SkinKind::note, tqsnote::kClassName, "qsnote"},
    {SkinKind::life, tqslife::kClassName, "qslife"},
    {SkinKind::paper, tqspaper::kClassName, "qspaper"},
    {SkinKind::icon, tqsicon::kClassName, "qsicon"},
}};

template <std::size_t I = 0> AnySkin createByIndex(std::size_t index) {
    if constexpr (I < std::variant_size_v<AnySkin>) {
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
    return {SkinError::Kind::fileError, std::string(what) + " " + quoted(path) + ". " + std::strerror(error)};
}

} // namespace

std::string SkinField::text() const {
    std::string s(name);
    if (number > 0) s += std::to_string(number);
    if (!part.empty()) {
        s += '.';
        s += part;
    }
    return s;
}

const SkinKindInfo& skinKindInfo(SkinKind kind) {
    return kKinds.at(static_cast<std::size_t>(kind));
}

std::optional<SkinKind> skinKindFromExtension(std::string_view extension) {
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
    return static_cast<SkinKind>(skin.index());
}

void RegisterSkinClasses() {}

std::string cutAuthor(std::string_view utf8) {
    return gbkToUtf8(truncateGbk(utf8ToGbk(utf8), kAuthorMaxGbkBytes));
}

std::string readSkinFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw fileError("Cannot open file", path, EISDIR);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw fileError("Cannot open file", path, errno);
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) throw fileError("Cannot read file", path, errno);
    if (static_cast<std::uintmax_t>(size) > kMaxSkinFileBytes) throw SkinError::readError();
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) throw fileError("Cannot read file", path, errno ? errno : EIO);
    return bytes;
}

void writeSkinFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw fileError("Cannot create file", path, errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            int error = errno ? errno : EIO;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw fileError("Cannot write file", path, error);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw fileError("Cannot create file", path, ec.value());
    }
}

AnySkin loadAnySkin(const std::filesystem::path& path) {
    auto kind = skinKindFromPath(path);
    if (!kind) throw SkinError(SkinError::Kind::fileError, "Not a skin file: " + quoted(path));
    return readAnySkin(*kind, readSkinFile(path));
}

} // namespace tlv
