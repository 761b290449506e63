// updatedat OUTPUT VERSION DATE
// Writes a version record: update.dat for the program folder (the installed version) or a host's
// file for tests and the web site. DATE is yyyy-M-d; the version text is cut to 23 GBK bytes.
#include "core/versionrecord.h"
#include "text/date.h"
#include "text/listfile.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: updatedat OUTPUT VERSION yyyy-M-d\n");
        return 2;
    }
    const auto date = tlv::parseShortDate(argv[3]);
    if (!date) {
        std::fprintf(stderr, "updatedat: not a date: %s\n", argv[3]);
        return 2;
    }
    try {
        tlv::writeFileAtomically(argv[1],
                                 tlv::EncodeVersionRecord({argv[2], double(tlv::toDayNumber(*date))}));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "updatedat: %s\n", e.what());
        return 1;
    }
    return 0;
}
