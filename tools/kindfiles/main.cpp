// kindfiles: writes the files made from the window kinds table at build time.
//   kindfiles mime OUTPUT                 the skin files' MIME types (shared-mime-info XML)
//   kindfiles fill TEMPLATE OUTPUT        the template with @SKIN_MIME_TYPES@ and @SKIN_EXTENSIONS@ filled
//   kindfiles store DATABASE              a store made from schema.sql gets the window and later
//                                         columns, the way the program completes any older store
// Files are written beside and renamed over, so a failed run leaves no half file.
#include "kindfiles.h"

#include "core/database.h"
#include "core/settings.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeWhole(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temp, path);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view mode = argc > 1 ? argv[1] : "";
        if (mode == "mime" && argc == 3) {
            writeWhole(argv[2], tlv::kindfiles::mimeXml());
        } else if (mode == "fill" && argc == 4) {
            writeWhole(argv[3], tlv::kindfiles::fillTemplate(readWhole(argv[2])));
        } else if (mode == "store" && argc == 3) {
            tlv::Database store(argv[2]);
            tlv::AddLaterColumns(store);
        } else {
            std::fputs("usage: kindfiles mime OUTPUT | fill TEMPLATE OUTPUT | store DATABASE\n", stderr);
            return 2;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kindfiles: %s\n", e.what());
        return 1;
    }
}
