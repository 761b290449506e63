/*
 * Stores each user's notes as lines of a list file and works out where the notes window places
 * them. Every edit reads the whole file with ReadNotes, changes the vector by index and writes it
 * all back with WriteNotes, so nothing is cached between calls. NoteLine normalises text before it
 * is stored. The grid functions share the clamped row and column counts, so page size is the same
 * in every one of them.
 */
#include "organizer/notes.h"

#include "core/users.h"
#include "text/listfile.h"

#include <algorithm>
#include <stdexcept>

namespace tlv {

namespace fs = std::filesystem;

fs::path NoteFilePath(const fs::path& apppath, std::string_view userName) {
    return UserFilePath(apppath, userName, "note.dat");
}

std::vector<std::string> ReadNotes(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // The missing-file test comes before the error test, so a note file not yet created reads as
    // an empty list instead of throwing.
    if (status.type() == fs::file_type::not_found) return {};
    if (ec || status.type() != fs::file_type::regular)
        throw std::runtime_error("便条文件不是普通文件: \"" + file.string() + "\"");
    return readListFile(file);
}

void WriteNotes(const fs::path& file, const std::vector<std::string>& notes) {
    writeListFile(file, notes);
}

std::string NoteLine(std::string_view text) {
    std::string line;
    int chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < kNoteMaxChars;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Character length is taken from the UTF-8 lead byte, and a stray continuation byte counts
        // as one character. For example "a\nb" becomes "a b", and a three-byte character uses one
        // of the 50 places.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        // At the end of the text substr returns only the bytes left, so a cut-off sequence is
        // copied as it is.
        const std::string_view ch = text.substr(i, length);
        line += (ch == "\r" || ch == "\n") ? std::string_view(" ") : ch;
        i += length;
        ++chars;
    }
    return line;
}

void AddNote(const fs::path& file, std::string_view text) {
    std::vector<std::string> notes = ReadNotes(file);
    notes.push_back(NoteLine(text));
    WriteNotes(file, notes);
}

void DeleteNote(const fs::path& file, int index) {
    std::vector<std::string> notes = ReadNotes(file);
    if (index < 0 || index >= static_cast<int>(notes.size())) return;
    notes.erase(notes.begin() + index);
    WriteNotes(file, notes);
}

void ReplaceNote(const fs::path& file, int index, std::string_view text) {
    std::vector<std::string> notes = ReadNotes(file);
    if (index < 0 || index >= static_cast<int>(notes.size())) return;
    notes[static_cast<std::size_t>(index)] = NoteLine(text);
    WriteNotes(file, notes);
}

void ClearNotes(const fs::path& file) {
    WriteNotes(file, {});
}

namespace {
int columns(const NoteGrid& grid) {
    return std::clamp(grid.perRow, 0, kNoteGridMax);
}
int rows(const NoteGrid& grid) {
    return std::clamp(grid.perColumn, 0, kNoteGridMax);
}
} // namespace

int NotesPerPage(const NoteGrid& grid) {
    return columns(grid) * rows(grid);
}

int NotePageCount(const NoteGrid& grid, int count) {
    const int perPage = NotesPerPage(grid);
    if (perPage == 0 || count <= 0) return 1;
    // Rounds up: 7 notes on a 3 by 2 grid take (7 + 5) / 6 = 2 pages.
    return (count + perPage - 1) / perPage;
}

int NextNotePage(const NoteGrid& grid, int count, int page) {
    // A negative page counts as 0; with 2 pages, page 1 wraps to 0.
    return (std::max(page, 0) + 1) % NotePageCount(grid, count);
}

std::vector<NoteCell> NoteCells(const NoteGrid& grid, int count, int page) {
    const int perPage = NotesPerPage(grid);
    std::vector<NoteCell> cells;
    if (perPage == 0 || count <= 0) return cells;
    page = std::clamp(page, 0, NotePageCount(grid, count) - 1);
    const int first = page * perPage;
    // Offsets in 64 bits: skins are outside data, and a huge gap must not wrap around.
    auto place = [](int origin, int step, int size, int n) {
        // Cell n starts at origin plus n steps of gap and size: firstX 10, hGap 5 and width 100
        // put column 2 at 220.
        const long long v = origin + static_cast<long long>(n) * (static_cast<long long>(step) + size);
        return static_cast<int>(std::clamp<long long>(v, -1'000'000, 1'000'000));
    };
    for (int k = first; k < count && k < first + perPage; ++k) {
        // columns(grid) is not zero here, since perPage was checked above.
        const int r = (k - first) / columns(grid);
        const int c = (k - first) % columns(grid);
        cells.push_back(
            {k, place(grid.firstX, grid.hGap, grid.width, c), place(grid.firstY, grid.vGap, grid.height, r)});
    }
    return cells;
}

} // namespace tlv
