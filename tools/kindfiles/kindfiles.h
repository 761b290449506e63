#pragma once
// The packaging files made from the window kinds table (core/windowkeys.h) at build time: the
// skin files' MIME types, the MimeType= list of Ostrel's desktop entry and the extensions its man
// page names. All lists follow Ostrel's home-page order. Plain logic.
#include <string>
#include <string_view>

namespace tlv::kindfiles {

// The shared-mime-info package: one type "application/x-tolvane-EXTENSION" per kind.
std::string mimeXml();
// "application/x-tolvane-qsclock;…;application/x-tolvane-qsicon;"
std::string desktopMimeTypes();
// ".qsclock, .qswea, … or .qsicon"
std::string manExtensions();
// The template's "@NAME@" placeholders replaced; throws when one is left or unknown.
std::string fillTemplate(std::string_view text);

} // namespace tlv::kindfiles
