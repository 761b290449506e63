#include "text/gbk.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace tlv {
namespace {

// One iconv descriptor per conversion call: cheap enough for our sizes and free of shared state.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: GBK is not available");
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much as possible; on an unconvertible or malformed sequence calls onBad,
    // which returns how many input bytes to skip and appends its replacement to out.
    template <class OnBad> std::string run(std::string_view in, OnBad onBad) {
        std::string out;
        out.reserve(in.size() * 3 / 2 + 4);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                size_t skip = onBad(std::string_view(src, srcLeft), out);
                if (skip > srcLeft) skip = srcLeft;
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool isGbkLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

} // namespace

std::string gbkToUtf8(std::string_view gbk) {
    // CP936 is GBK plus the euro sign at 0x80, as Windows has it.
    Iconv cv("UTF-8", "CP936");
    return cv.run(gbk, [](std::string_view rest, std::string& out) -> size_t {
        out += "\xEF\xBF\xBD";
        // A lead byte with a bad trail byte loses only itself, so the ASCII after it survives.
        (void)rest;
        return 1;
    });
}

std::string utf8ToGbk(std::string_view utf8) {
    Iconv cv("CP936", "UTF-8");
    return cv.run(utf8, [](std::string_view rest, std::string& out) -> size_t {
        out += '?';
        size_t n = utf8SequenceLength(static_cast<unsigned char>(rest.front()));
        return n <= rest.size() ? n : rest.size();
    });
}

std::string truncateGbk(std::string_view gbk, std::size_t maxBytes) {
    size_t i = 0;
    while (i < gbk.size()) {
        size_t len = isGbkLead(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size() ? 2 : 1;
        if (i + len > maxBytes) break;
        i += len;
    }
    return std::string(gbk.substr(0, i));
}

} // namespace tlv
