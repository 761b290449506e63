#pragma once
// The files the exchange reads and writes, wherever the person chose them.
#include <filesystem>
#include <string>

namespace tlv {

// A vCard file's bytes: a regular file of at most kMaxVCardFileBytes, else std::runtime_error
// naming the file.
std::string readVCardFile(const std::filesystem::path& file);
// Writes the text through a temporary file and a rename, so a failure leaves the old file whole.
void writeExchangeFile(const std::filesystem::path& file, const std::string& text);
// Now in UTC as iCalendar writes a stamp: "20261213T120000Z".
std::string utcStamp();

} // namespace tlv
