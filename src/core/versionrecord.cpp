/*
 * Reads and writes the fixed 32-byte record: byte 0 holds the text length, bytes 1 to 23 the GBK
 * text, bytes 24 to 31 the release day as a little-endian double. ParseVersionRecord checks the
 * length and the date range before decoding, EncodeVersionRecord builds the same layout, and
 * ReadVersionRecord hands at most the first 32 bytes of a file to the parser.
 */
#include "core/versionrecord.h"

#include "text/date.h"
#include "text/gbk.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace tlv {
namespace {

// The bit copies below need an 8-byte IEEE 754 double; the build stops otherwise.
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);

// The date follows the length byte and the 23 text bytes.
constexpr std::size_t kDateOffset = 24;
// 1900-01-01 and 9999-12-31 as day numbers: anything outside is not a release date.
constexpr double kFirstDay = 2;
constexpr double kLastDay = 2958466;

double readLittleEndianDouble(const char* bytes) {
    std::uint64_t bits = 0;
    // Bytes go from last to first so byte 0 ends in the low 8 bits, whatever the host byte order.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return std::bit_cast<double>(bits);
}

void writeLittleEndianDouble(char* out, double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    // Low byte first, the inverse of readLittleEndianDouble.
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

} // namespace

std::optional<VersionRecord> ParseVersionRecord(std::string_view bytes) {
    if (bytes.size() < kVersionRecordSize) return std::nullopt;
    const auto length = static_cast<unsigned char>(bytes[0]);
    // A length above 23 would reach into the date bytes.
    if (length > kVersionTextBytes) return std::nullopt;
    const double released = readLittleEndianDouble(bytes.data() + kDateOffset);
    // NaN fails both comparisons.
    if (!(released >= kFirstDay && released < kLastDay)) return std::nullopt;
    return VersionRecord{gbkToUtf8(bytes.substr(1, length)), released};
}

std::string EncodeVersionRecord(const VersionRecord& record) {
    // Zero-filled, so the bytes between the text and the date stay 0.
    std::string out(kVersionRecordSize, '\0');
    const std::string text = truncateGbk(utf8ToGbk(record.version), kVersionTextBytes);
    out[0] = static_cast<char>(text.size());
    std::memcpy(out.data() + 1, text.data(), text.size());
    writeLittleEndianDouble(out.data() + kDateOffset, record.released);
    return out;
}

std::optional<VersionRecord> ReadVersionRecord(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    char bytes[kVersionRecordSize];
    // A file shorter than 32 bytes leaves gcount below 32, and the parser returns nullopt.
    in.read(bytes, sizeof bytes);
    return ParseVersionRecord(std::string_view(bytes, static_cast<std::size_t>(in.gcount())));
}

std::string ReleaseDateText(const VersionRecord& record) {
    // floor drops the time of day: 2.75 becomes day 2.
    return formatShortDate(fromDayNumber(static_cast<int>(std::floor(record.released))));
}

} // namespace tlv
