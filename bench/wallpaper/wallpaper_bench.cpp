// A wallpaper change of a 1920 × 1080 JPEG photograph (budget 60 ms): the picture decoded and
// written as the 24-bit paper.bmp, alone and as the whole change over a list of one entry.
#include "skin/skinpicture.h"
#include "text/listfile.h"
#include "wallpaper/paperpicture.h"
#include "wallpaper/rotation.h"

#include <QColor>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace tlv;
namespace fs = std::filesystem;

namespace {

// A folder with photo.jpg: smooth colour with grain, so the JPEG holds as much as a photograph's
// (about 0.5 MB at quality 90) rather than a flat picture's few kilobytes.
class PhotoFolder {
public:
    PhotoFolder() : dir_(fs::temp_directory_path() / ("tlv_wallpaper_bench." + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        QImage image(1920, 1080, QImage::Format_RGB32);
        QRandomGenerator grain(42);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = static_cast<int>(grain.bounded(24));
                row[x] = qRgb((x * 255 / 1920 + noise) & 0xFF, (y * 255 / 1080 + noise) & 0xFF,
                              ((x + y) / 12 + noise) & 0xFF);
            }
        }
        if (!image.save(QString::fromStdString(photo().string()), "JPEG", 90)) std::abort();
    }
    ~PhotoFolder() { fs::remove_all(dir_); }
    fs::path photo() const { return dir_ / "photo.jpg"; }
    fs::path paper() const { return dir_ / "paper.bmp"; }
    fs::path list() const { return dir_ / "benchpaper.dat"; }

private:
    fs::path dir_;
};

void BM_JpegToPaperBmp(benchmark::State& state) {
    const PhotoFolder folder;
    state.SetLabel(std::to_string(fs::file_size(folder.photo()) / 1024) + " KB JPEG");
    for (auto _ : state) writeFileAtomically(folder.paper(), encodeBmp(decodeWallpaper(folder.photo())));
}
BENCHMARK(BM_JpegToPaperBmp)->Unit(benchmark::kMillisecond);

void BM_WallpaperChange(benchmark::State& state) {
    const PhotoFolder folder;
    writeListFile(folder.list(), {folder.photo().string()});
    int applied = 0;
    WallpaperRotation rotation(folder.list(), folder.paper(), [&applied](const fs::path&) { ++applied; });
    for (auto _ : state)
        if (!rotation.TimerpaperTimer()) state.SkipWithError("the change failed");
    benchmark::DoNotOptimize(applied);
}
BENCHMARK(BM_WallpaperChange)->Unit(benchmark::kMillisecond);

} // namespace
