// JPEG decoding through libjpeg. libjpeg reports fatal errors by calling a function that must not
// return; we leave it with longjmp back into runDecoder, the one function that calls into the
// library, which holds no object with a destructor. Everything with a destructor lives outside.
#include "skin/skinpicture.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// jerror.h has no include guard of its own after jpeglib.h pulls in its codes, so keep it last.
#include <jerror.h>

namespace tlv {
namespace {

// Progressive files may hold any number of scans, each a full pass; real ones have a dozen.
constexpr int kMaxScans = 256;

struct ErrorManager {
    jpeg_error_mgr pub; // first, so the library's pointer to it is a pointer to us
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onFatalError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings go to stderr by default; a file that ends early is damaged for us, the rest is not.
extern "C" void onMessage(j_common_ptr cinfo, int level) {
    if (level == -1 && cinfo->err->msg_code == JWRN_JPEG_EOF) onFatalError(cinfo);
    if (level == -1) cinfo->err->num_warnings++;
}

extern "C" void onProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) {
        std::snprintf(reinterpret_cast<ErrorManager*>(cinfo->err)->message, JMSG_LENGTH_MAX,
                      "more than %d scans", kMaxScans);
        std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 2);
    }
}

// Owns the decompressor; destroying it releases everything libjpeg allocated.
struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};

    Decompressor() {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onFatalError;
        err.pub.emit_message = onMessage;
        err.message[0] = '\0';
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

struct Outcome {
    bool tooLarge = false;
    unsigned width = 0;
    unsigned height = 0;
};

// Decodes into image (its rows serve as the scanline buffers, also for CMYK, which has the same
// four bytes a pixel). Returns false after a libjpeg error, with the message in d.err, or when
// the picture is too large. No automatic object here has a destructor, so longjmp is safe; the
// state read after a jump lives in the caller's objects.
bool runDecoder(Decompressor& d, std::string_view file, long long maxPixels, int maxSide, Image& image,
                Outcome& outcome) {
    if (setjmp(d.err.jump) != 0) return false;
    jpeg_create_decompress(&d.cinfo);
    d.progress.progress_monitor = onProgress;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d.cinfo, TRUE);
    outcome.width = d.cinfo.image_width;
    outcome.height = d.cinfo.image_height;
    if (outcome.width > static_cast<unsigned>(maxSide) || outcome.height > static_cast<unsigned>(maxSide) ||
        static_cast<long long>(outcome.width) * outcome.height > maxPixels) {
        outcome.tooLarge = true;
        return false;
    }
    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&d.cinfo);
    image.width = static_cast<int>(d.cinfo.output_width);
    image.height = static_cast<int>(d.cinfo.output_height);
    image.pixels.assign(static_cast<std::size_t>(d.cinfo.output_width) * d.cinfo.output_height, 0);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        std::uint32_t* out =
            image.pixels.data() + static_cast<std::size_t>(d.cinfo.output_scanline) * image.width;
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out);
        jpeg_read_scanlines(&d.cinfo, &row, 1);
        if (cmyk) {
            // Adobe's files store the inks inverted; others as printed.
            const bool inverted = d.cinfo.saw_Adobe_marker;
            for (int x = 0; x < image.width; ++x) {
                const JSAMPLE* p = row + 4 * x;
                unsigned c = p[0], m = p[1], y = p[2], k = p[3];
                if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
                out[x] = 0xFF000000u | (c * k / 255) << 16 | (m * k / 255) << 8 | (y * k / 255);
            }
        } else {
            for (int x = 0; x < image.width; ++x) out[x] |= 0xFF000000u;
        }
    }
    // Trailing markers after the last row do not matter to us; a missing end marker is no damage.
    jpeg_abort_decompress(&d.cinfo);
    return true;
}

} // namespace

Image decodeJpeg(std::string_view file, long long maxPixels, int maxSide) {
    Decompressor d;
    Image image;
    Outcome outcome;
    if (!runDecoder(d, file, maxPixels, maxSide, image, outcome)) {
        if (outcome.tooLarge) throw PictureTooLarge(outcome.width, outcome.height);
        throw PictureError(std::string("JPEG image is not valid: ") + d.err.message);
    }
    return image;
}

} // namespace tlv
