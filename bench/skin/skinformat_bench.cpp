// Reading and writing a skin whose background is 400 × 300, the largest the skins are meant for.
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Each pixel is the index times 2654435761 in wrapping unsigned arithmetic, shifted right by 8 and
// made opaque, so neighbours differ: i = 1 gives 0xFF000000 | 10368889.
tlv::tqsclock largeClock() {
    tlv::Image image;
    image.width = 400;
    image.height = 300;
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.push_back(0xFF000000u | (i * 2654435761u >> 8));
    tlv::tqsclock clock;
    clock.background.picture = tlv::bitmapPicture(image);
    clock.hand1Swatch.brushColor = 0x0000FF;
    return clock;
}

void ReadSkin(benchmark::State& state) {
    // The skin is written once outside the loop, and the bytes processed give throughput over its
    // serialized size.
    const std::string bytes = tlv::writeSkin(largeClock());
    for (auto _ : state) benchmark::DoNotOptimize(tlv::readSkin<tlv::tqsclock>(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadSkin)->Unit(benchmark::kMicrosecond);

void WriteSkin(benchmark::State& state) {
    const tlv::tqsclock clock = largeClock();
    for (auto _ : state) benchmark::DoNotOptimize(tlv::writeSkin(clock));
}
BENCHMARK(WriteSkin)->Unit(benchmark::kMicrosecond);

// Saved once to the temporary folder, so each pass measures the file read plus parsing; the file
// is removed afterwards.
void LoadSkinFromFile(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "tlv-bench.qsclock";
    tlv::saveSkin(path, largeClock());
    for (auto _ : state) benchmark::DoNotOptimize(tlv::loadSkin<tlv::tqsclock>(path));
    std::filesystem::remove(path);
}
BENCHMARK(LoadSkinFromFile)->Unit(benchmark::kMicrosecond);

void DecodeBackground(benchmark::State& state) {
    const tlv::tqsclock clock = largeClock();
    for (auto _ : state) benchmark::DoNotOptimize(tlv::decodePicture(clock.background.picture));
}
BENCHMARK(DecodeBackground)->Unit(benchmark::kMicrosecond);

} // namespace
