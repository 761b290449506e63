#pragma once
// The pages of files this process has mapped read-only. They are clean copies of the files: the
// kernel drops them itself under memory pressure and reads them again when needed, so giving them
// back loses nothing, and a page touched again comes back from the system's page cache.
//
// Font files: FreeType keeps each font file it opened mapped for the whole run and reads glyphs
// straight from the mapping; every glyph it loads maps the pages around it too (the kernel faults
// in 64 KB at a time). A CJK font holds tens of thousands of glyphs spread over 20 MB, so the
// mapped part only grows as new texts come. The glyphs drawn are in Qt's glyph cache by then, so
// the file's pages are rarely needed again.
//
// Libraries: the dynamic linker reads their symbol and relocation tables and start-up runs code
// that never runs again; those pages stay mapped, about 15 MB of Qt, ICU, the C++ runtime and the
// rest with all windows shown, while an idle minute needs about 16 MB of the 31 MB.
#include <cstddef>

namespace tlv {

// Lets go of the mapped pages of every read-only private font file mapping (.ttf, .ttc, .otf,
// .otc, .pfb, .pcf). Reads /proc/self/maps only: cheap enough for every few minutes. Gives the number
// of mappings released.
std::size_t releaseFontFilePages();

// Lets go of the mapped pages of every read-only private file mapping that holds only the file's
// own bytes: libraries' code and tables, fonts, the program itself. A mapping with a page of its
// own (the part of a library the dynamic linker relocated and then made read-only) keeps all its
// pages. Reads /proc/self/smaps: for after start-up and now and then. Gives the number of
// mappings released.
std::size_t releaseCleanFilePages();

} // namespace tlv
