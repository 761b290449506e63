// qsdump FILE: prints a skin file's kind and every value of its sequence as JSON. The kind comes
// from the file's extension, as it does for the windows.
#include "skin/skindump.h"
#include "skin/skinformat.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qsdump FILE.qsclock|.qswea|…|.qsicon\n");
        return 2;
    }
    try {
        tlv::AnySkin skin = tlv::loadAnySkin(argv[1]);
        std::fputs(tlv::dumpSkinJson(skin).c_str(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
