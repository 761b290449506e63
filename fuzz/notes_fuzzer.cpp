// Any bytes as a user's note file: the notes read are one UTF-8 line each, and the note
// operations (add, replace, delete) on them keep the file a list of such lines. The input is also
// typed text for NoteLine (UTF-8, as the dialogs give it): one line of at most 50 characters that
// only ever drops or blanks bytes.
#include "organizer/notes.h"

#include "scratch_file.h"
#include "utf8_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void checkNotes(const std::vector<std::string>& notes) {
    for (const auto& note : notes)
        if (note.find_first_of("\r\n") != std::string::npos || !fuzzcheck::isUtf8(note)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::string text(bytes); fuzzcheck::isUtf8(text)) {
        const std::string line = tlv::NoteLine(text);
        const auto chars = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        if (line.size() > text.size() || chars > tlv::kNoteMaxChars ||
            line.find_first_of("\r\n") != std::string::npos || !fuzzcheck::isUtf8(line))
            std::abort();
    }

    const auto file = fuzzcheck::writeScratchFile("fuzznote.dat", data, size);
    std::vector<std::string> notes;
    try {
        notes = tlv::ReadNotes(file);
    } catch (const std::runtime_error&) {
        return 0; // too large: refused with a message
    }
    checkNotes(notes);
    const int count = static_cast<int>(notes.size());
    const std::string first = notes.empty() ? std::string() : notes.front();
    tlv::AddNote(file, first);
    tlv::ReplaceNote(file, count / 2, first);
    tlv::DeleteNote(file, 0);
    const auto after = tlv::ReadNotes(file);
    if (static_cast<int>(after.size()) != count) std::abort();
    checkNotes(after);
    return 0;
}
