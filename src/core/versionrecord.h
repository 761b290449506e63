#pragma once
// The 32-byte version record of update.dat (the installed version, shipped beside the program) and
// tempupdate.dat (the copy downloaded from the update host): a length byte, 23 bytes of GBK text
// and a little-endian double counting days since 1899-12-30. Only the first record of a file counts.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::size_t kVersionRecordSize = 32;
inline constexpr std::size_t kVersionTextBytes = 23;

struct VersionRecord {
    std::string version; // UTF-8; shown, never compared
    double released = 0; // days since 1899-12-30, the fraction the time of day
};

// The first record of `bytes`; nullopt when there are fewer than 32 bytes or the bytes cannot be a
// record (a length over 23, a date that is no day between 1900 and 9999), as an HTML error page.
std::optional<VersionRecord> ParseVersionRecord(std::string_view bytes);

// The 32 bytes of a record; the text is cut to 23 GBK bytes without splitting a character.
std::string EncodeVersionRecord(const VersionRecord& record);

// The first record of a regular file; nullopt when the file is missing, not a regular file, short
// or no record.
std::optional<VersionRecord> ReadVersionRecord(const std::filesystem::path& file);

// Release dates decide: the same day is not newer, whatever the version texts say.
inline bool IsNewerVersion(const VersionRecord& downloaded, const VersionRecord& installed) {
    return downloaded.released > installed.released;
}

// The release day as the short date text ("2008-8-8").
std::string ReleaseDateText(const VersionRecord& record);

} // namespace tlv
