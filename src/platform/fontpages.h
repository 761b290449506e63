#pragma once
// The pages of font files this process has mapped. FreeType keeps each font file it opened mapped
// for the whole run and reads glyphs straight from the mapping; every glyph it loads maps the
// pages around it too (the kernel faults in 64 KB at a time). A CJK font holds tens of thousands of
// glyphs spread over 20 MB, so the mapped part only grows as new texts come, 8 MB soon after
// start-up with all eleven windows and more with every life tip. The glyphs drawn are in Qt's
// glyph cache by then, so the file's pages are rarely needed again.
#include <cstddef>

namespace tlv {

// Lets go of the mapped pages of every read-only font file mapping (.ttf, .ttc, .otf, .otc,
// .pfb, .pcf): they stay in the system's page cache, and a page needed again comes back from
// there. Gives the number of mappings released.
std::size_t releaseFontFilePages();

} // namespace tlv
