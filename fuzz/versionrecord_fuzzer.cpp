// Any bytes as a downloaded version record: no record, or one whose text is UTF-8, whose date
// text is a real day, and which survives being written and read again (after one pass through
// GBK, which turns what it cannot hold into '?', nothing changes any more).
#include "core/versionrecord.h"

#include "utf8_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = tlv::ParseVersionRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record) return 0;
    if (!fuzzcheck::isUtf8(record->version)) std::abort();
    const std::string date = tlv::ReleaseDateText(*record);
    if (date.empty() || date.size() > 10) std::abort(); // "9999-12-31" at most

    const std::string once = tlv::EncodeVersionRecord(*record);
    const auto again = tlv::ParseVersionRecord(once);
    if (once.size() != tlv::kVersionRecordSize || !again || again->released != record->released) std::abort();
    const auto twice = tlv::ParseVersionRecord(tlv::EncodeVersionRecord(*again));
    if (!twice || twice->version != again->version) std::abort();
    return 0;
}
