// tolvane-fetch, the download helper: one HTTP GET, the body on standard output, a failure as one
// line on standard error. Exit codes: 0 done, 1 failed, 2 bad use. Tolvane runs it for each
// download, so the program itself never maps libcurl.
//   tolvane-fetch URL MAX_BYTES SECONDS
#include "core/curlget.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// A whole decimal number within 1..limit, or 0.
long long boundedNumber(const char* text, long long limit) {
    long long value = 0;
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end && value >= 1 && value <= limit ? value : 0;
}

} // namespace

int main(int argc, char** argv) {
    const long long maxBytes = argc == 4 ? boundedNumber(argv[2], tlv::kHttpHelperMaxBytes) : 0;
    const long long seconds = argc == 4 ? boundedNumber(argv[3], tlv::kHttpHelperMaxSeconds) : 0;
    if (maxBytes == 0 || seconds == 0) {
        std::fputs("usage: tolvane-fetch URL MAX_BYTES SECONDS\n", stderr);
        return 2;
    }
    try {
        const std::string body =
            tlv::curlGet(argv[1], {static_cast<std::size_t>(maxBytes), std::chrono::seconds(seconds)});
        if (std::fwrite(body.data(), 1, body.size(), stdout) != body.size() || std::fflush(stdout) != 0) {
            std::fputs("cannot write the reply\n", stderr);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
