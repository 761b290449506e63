// What a floating window pays to come up: reading its skin file, decoding the picture and cutting
// the outline, for a 400 × 300 skin; and the outline alone of a screen-sized picture.
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "skin/floatingwindows.h"
#include "skin/frameshape.h"
#include "skin/shape.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "windows/clockwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace tlv;

constexpr std::uint32_t kKey = 0xFFFF00FF;

// A round dial with shading, on the key colour: every row has its own runs and most pixels
// differ from their neighbours, as in a drawn skin.
Image dial(int width, int height) {
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kKey)};
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            if (dx * dx + dy * dy > 1.0) continue;
            const auto shade = static_cast<std::uint32_t>(40 + (x * 7 + y * 3) % 200);
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | shade << 16 | (shade / 2) << 8 | 200;
        }
    return image;
}

// One program folder with a user whose clock skin is 400 × 300, and an offscreen application.
struct Fixture {
    fs::path root;
    std::unique_ptr<Database> db;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TFormpop> tray;
    std::unique_ptr<FloatingWindows> windows;

    Fixture() {
        static int argc = 1;
        static char name[] = "bench_frame";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);

        std::string pattern = (fs::temp_directory_path() / "tolvane-bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::create_directories(root / "data");
        fs::create_directories(root / "皮肤");
        for (const char* file : {"table.db", "fesmemo.dat", "fesday.dat"})
            fs::copy_file(fs::path(TOLVANE_DIST) / "data" / file, root / "data" / file);
        db = std::make_unique<Database>(root / "data" / "table.db");
        setAppPath(root);
        setDatabase(db.get());

        tqsclock skin;
        skin.centerX = 200;
        skin.centerY = 150;
        skin.background.picture = bitmapPicture(dial(400, 300));
        saveSkin(root / "皮肤" / "bench.qsclock", skin);
        curuser.ID = CreateUser(*db, root, "bench", std::nullopt, {2026, 12, 12});
        StoreSkin(*db, curuser.ID, WindowKey::clock, "bench.qsclock");

        tray = std::make_unique<TFormpop>();
        windows = std::make_unique<FloatingWindows>(*tray);
        windows->registerKind<TFormfuclock>(WindowKey::clock);
    }
    ~Fixture() {
        windows.reset();
        tray.reset();
        setDatabase(nullptr);
        db.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The whole creation: skin read from disk, picture decoded, outline cut and applied, window shown.
void BM_CreateWindow400x300(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.windows->createWindow(WindowKey::clock);
        benchmark::DoNotOptimize(f.windows->window(WindowKey::clock));
        state.PauseTiming();
        f.windows->destroyWindow(WindowKey::clock);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWindow400x300)->Unit(benchmark::kMillisecond);

// The three steps on their own, to see where the time goes.
void BM_ReadSkin400x300(benchmark::State& state) {
    const fs::path file = fixture().root / "皮肤" / "bench.qsclock";
    for (auto _ : state) benchmark::DoNotOptimize(loadSkin<tqsclock>(file));
}
BENCHMARK(BM_ReadSkin400x300)->Unit(benchmark::kMicrosecond);

void BM_DecodePicture400x300(benchmark::State& state) {
    const SkinPicture picture = bitmapPicture(dial(400, 300));
    for (auto _ : state) benchmark::DoNotOptimize(decodePicture(picture));
}
BENCHMARK(BM_DecodePicture400x300)->Unit(benchmark::kMicrosecond);

void BM_Shape(benchmark::State& state) {
    const Image picture = dial(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(shapeRegion(shapeRects(picture)));
}
BENCHMARK(BM_Shape)->Args({400, 300})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace
