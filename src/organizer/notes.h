#pragma once
// Notes: one short line each, kept in the user's note file (GBK, CR LF, written whole). A note is
// addressed by its 0-based line number. And where the notes window puts each note.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr int kNoteMaxChars = 50;

// apppath/data/<name>note.dat
std::filesystem::path NoteFilePath(const std::filesystem::path& apppath, std::string_view userName);

// The notes in file order. A missing file holds no notes; anything but a regular file, or a file
// that cannot be read, throws std::runtime_error naming it.
std::vector<std::string> ReadNotes(const std::filesystem::path& file);
void WriteNotes(const std::filesystem::path& file, const std::vector<std::string>& notes);

// A note as it is stored: one line (line breaks become blanks), at most 50 characters.
std::string NoteLine(std::string_view text);

// Each change reads the file, changes one note and writes the whole file. An index past the end
// (the file changed meanwhile) changes nothing.
void AddNote(const std::filesystem::path& file, std::string_view text);
void DeleteNote(const std::filesystem::path& file, int index);
void ReplaceNote(const std::filesystem::path& file, int index, std::string_view text);
void ClearNotes(const std::filesystem::path& file);

// The grid of the notes window, from its skin.
struct NoteGrid {
    int perRow = 0;    // columns
    int perColumn = 0; // rows
    int hGap = 0;
    int vGap = 0;
    int firstX = 0;
    int firstY = 0;
    int width = 0;
    int height = 0;
};

// At most this many rows and columns are laid out, whatever the skin asks.
inline constexpr int kNoteGridMax = 98;

struct NoteCell {
    int index = 0; // the note's line number
    int left = 0;
    int top = 0;
    bool operator==(const NoteCell&) const = default;
};

// Notes on one page of the grid; 0 for a grid without rows or columns.
int NotesPerPage(const NoteGrid& grid);
// Pages needed to show `count` notes, at least 1.
int NotePageCount(const NoteGrid& grid, int count);
// The page after `page`, back to the first after the last, so every note gets its turn.
int NextNotePage(const NoteGrid& grid, int count, int page);

// The cells of page `page` (from 0) for `count` notes, row by row; a page past the end shows the
// last one.
std::vector<NoteCell> NoteCells(const NoteGrid& grid, int count, int page);

} // namespace tlv
