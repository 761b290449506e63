// Ostrel's budgets: the window built and shown to its home page, and one preview refresh of each
// page with a shipped skin (the live preview redraws on every accepted edit).
#include "skineditor/editorkinds.h"
#include "skineditor/kindpage.h"
#include "skineditor/skineditor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace tlv;

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_skineditor";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

std::filesystem::path skinsFolderOfBuild() {
    return std::filesystem::path(qEnvironmentVariable("TOLVANE_DIST", QStringLiteral("dist")).toStdString()) /
           "皮肤";
}

void BM_StartToHomePage(benchmark::State& state) {
    app();
    for (auto _ : state) {
        TForm1 window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.tabhome->isVisible());
    }
}
BENCHMARK(BM_StartToHomePage)->Unit(benchmark::kMillisecond);

// The page of a shipped skin, opened as a person would, then its preview drawn again and again.
void BM_PreviewRefresh(benchmark::State& state, const char* file) {
    app();
    TForm1 window(std::make_unique<SystemDialogs>());
    const std::filesystem::path path = skinsFolderOfBuild() / file;
    if (!window.openFile(QString::fromStdString(path.string()))) {
        state.SkipWithError("shipped skin missing: set TOLVANE_DIST");
        return;
    }
    KindPage* page = window.page(*editorKindOfFileName(path.filename().string()));
    for (auto _ : state) page->refreshPreview();
}
BENCHMARK_CAPTURE(BM_PreviewRefresh, clock, "红蓝绿.qsclock")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, weather, "韩国卡通.qswea")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, calendar, "飞天女警.qsmon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, cpu, "齿轮.qscpu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, memory, "韩国卡通1.qsram")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, disk, "韩国卡通1.qsdir")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, contacts, "火影隐者.qscall")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, info, "淡雅卡通.qsinfo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, notes, "淡雅卡通.qsnote")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, life, "黄色情调.qslife")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, wallpaper, "蜡笔小新.qspaper")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewRefresh, traytip, "Fall in love.qsicon")->Unit(benchmark::kMillisecond);

// The worst a skin may ask for: a notes grid of 99 × 99 word-wrapped lines.
void BM_PreviewRefreshFullNotesGrid(benchmark::State& state) {
    app();
    TForm1 window(std::make_unique<SystemDialogs>());
    window.startNew(SkinKind::note);
    auto& notes = std::get<tqsnote>(window.skin(SkinKind::note));
    notes.perRow = notes.perColumn = 99;
    notes.lineWidth = 120;
    notes.lineHeight = 30;
    for (auto _ : state) window.page(SkinKind::note)->refreshPreview();
}
BENCHMARK(BM_PreviewRefreshFullNotesGrid)->Unit(benchmark::kMillisecond);

} // namespace
