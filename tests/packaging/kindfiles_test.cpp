// The MIME types, Ostrel's desktop entry and its man page as the build made them from the kinds
// table: one entry per kind, in Ostrel's home-page order, and nothing left of the templates.
#include "core/windowkeys.h"
#include "kindfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tlv {
namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kOut = TOLVANE_PACKAGING_OUT;

TEST(KindFiles, TheBuildWroteWhatTheTableSays) {
    EXPECT_EQ(readWhole(kOut / "tolvane-skins.xml"), kindfiles::mimeXml());
    const std::string desktop = readWhole(kOut / "org.tolvane.Ostrel.desktop");
    EXPECT_NE(desktop.find("\nMimeType=" + kindfiles::desktopMimeTypes() + "\n"), std::string::npos)
        << desktop;
    const std::string manPage = readWhole(kOut / "ostrel.1.in");
    EXPECT_NE(manPage.find("ending in " + kindfiles::manExtensions() + ")"), std::string::npos);
    for (const std::string& text : {desktop, manPage}) EXPECT_EQ(text.find("@SKIN_"), std::string::npos);
}

// Each kind once, with its glob and both comments, in Ostrel's order (the info bar before the notes).
TEST(KindFiles, EveryKindHasItsTypeInTheMimeListDesktopEntryAndManPage) {
    const std::string xml = kindfiles::mimeXml(), types = kindfiles::desktopMimeTypes(),
                      extensions = kindfiles::manExtensions();
    for (const WindowKind& row : kWindowKinds) {
        SCOPED_TRACE(std::string(row.name));
        const std::string type = "application/x-tolvane-" + std::string(row.extension);
        const std::size_t at = xml.find("<mime-type type=\"" + type + "\">");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(xml.find("<mime-type type=\"" + type + "\">", at + 1), std::string::npos);
        const std::string entry = xml.substr(at, xml.find("</mime-type>", at) - at);
        EXPECT_NE(entry.find("<glob pattern=\"*." + std::string(row.extension) + "\"/>"), std::string::npos);
        EXPECT_NE(entry.find("<comment>" + std::string(row.typeComment) + "</comment>"), std::string::npos);
        EXPECT_NE(entry.find(std::string(row.typeCommentZh)), std::string::npos);
        EXPECT_NE(types.find(type + ";"), std::string::npos);
        EXPECT_NE(extensions.find("." + std::string(row.extension)), std::string::npos);
    }
    EXPECT_LT(xml.find("x-tolvane-qsinfo"), xml.find("x-tolvane-qsnote"));
    EXPECT_LT(types.find("x-tolvane-qsinfo"), types.find("x-tolvane-qsnote"));
    EXPECT_TRUE(extensions.ends_with(" or .qsicon"));
}

TEST(KindFiles, AnUnknownPlaceholderIsAnError) {
    EXPECT_EQ(kindfiles::fillTemplate("MimeType=@SKIN_MIME_TYPES@\n"),
              "MimeType=" + kindfiles::desktopMimeTypes() + "\n");
    EXPECT_THROW(kindfiles::fillTemplate("@SKIN_TYPO@"), std::runtime_error);
}

} // namespace
} // namespace tlv
