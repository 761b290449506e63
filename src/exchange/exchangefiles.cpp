/*
 * Thin wrappers that cap vCard reads at kMaxVCardFileBytes, send every exchange write through
 * writeFileAtomically, and format the current time in UTC.
 */
#include "exchange/exchangefiles.h"

#include "exchange/vcard.h"
#include "text/listfile.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tlv {

std::string readVCardFile(const std::filesystem::path& file) {
    return readFileBytes(file, kMaxVCardFileBytes);
}

void writeExchangeFile(const std::filesystem::path& file, const std::string& text) {
    writeFileAtomically(file, text);
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own tm rather than a shared static one, so concurrent callers
    // cannot overwrite each other's result.
    gmtime_r(&now, &utc);
    char text[24];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace tlv
