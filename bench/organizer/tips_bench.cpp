// A scheduler pass over 1 000 tasks (the query included), the tray date tip from the first hover
// until it is shown (built from the shipped skin, filled and placed), and the life tips window's
// refresh: the tips file read, split and a tip picked, for the shipped file and the largest allowed.
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "core/users.h"
#include "organizer/scheduler.h"
#include "platform/fake_platform.h"
#include "windows/lifetips.h"
#include "windows/traytip.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace tlv;

struct Fixture {
    fs::path root;
    std::unique_ptr<Database> db;
    std::unique_ptr<QApplication> app;
    FakePlatform platform;
    int user = 0;

    Fixture() {
        static int argc = 1;
        static char name[] = "bench_tips";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        std::string pattern = (fs::temp_directory_path() / "tolvane-bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::copy(TOLVANE_DIST, root, fs::copy_options::recursive);
        db = std::make_unique<Database>(root / "data" / "table.db");
        setAppPath(root);
        setDatabase(db.get());
        setPlatform(&platform);
        user = CreateUser(*db, root, "bench", std::nullopt, {2026, 12, 12});
        curuser.ID = user;
        curuser.name = "bench";
        // A thousand tasks of every rule, none due at the benchmark's minute, so the pass is all
        // reading and testing.
        Database::Transaction t(*db);
        static const char* kDates[] = {"everyday", "week", "everymon", "everyyear", "point"};
        static const char* kTimes[] = {"point", "everyhour", "start"};
        for (int i = 0; i < 1000; ++i) {
            TipRow row;
            row.userid = user;
            row.date = kDates[i % 5];
            row.time = kTimes[i % 3];
            row.timepointhour = 25;
            row.timeeveryhour = 61;
            row.dateweek = {1, 1, 1, 1, 1, 1, 1};
            row.dateeverymon = 12;
            row.dateeveryyearmon = 12;
            row.dateeveryyearday = 12;
            row.datepoint = "2026-12-12";
            row.istipmemo = 1;
            row.tipmemo = "一条不会弹出的提醒";
            InsertTip(*db, row);
        }
        t.commit();
    }
    ~Fixture() {
        setPlatform(nullptr);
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

void BM_SchedulerPass1000Tasks(benchmark::State& state) {
    Fixture& f = fixture();
    const LocalTime now{{2026, 12, 12}, 9, 30, 0};
    int memos = 0;
    for (auto _ : state)
        CheckTips(*f.db, f.user, now, false, [&](const std::string&, const MemoClosed& closed) {
            ++memos;
            closed();
        });
    if (memos != 0) state.SkipWithError("a task was due");
}
BENCHMARK(BM_SchedulerPass1000Tasks)->Unit(benchmark::kMillisecond);

void BM_TrayTipFirstHover(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        TFormicon tip;
        tip.hovered();
        benchmark::DoNotOptimize(tip.isVisible());
        state.PauseTiming();
        tip.released();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrayTipFirstHover)->Unit(benchmark::kMillisecond);

// Arg 0: the shipped file; 1: the bound filled with tips of 40 bytes, about the shipped length;
// 2: the bound filled with line ends, a million empty tips.
void BM_LifeTipsRefresh(benchmark::State& state) {
    Fixture& f = fixture();
    fs::path file = LifeTipsPath(f.root);
    if (state.range(0) > 0) {
        std::string bytes;
        const std::string line = state.range(0) == 1 ? std::string(38, 'a') + "\r\n" : "\n";
        while (bytes.size() + line.size() <= kMaxTipsFileBytes) bytes += line;
        file = f.root / "bound-life.dat";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    for (auto _ : state) benchmark::DoNotOptimize(RandomTip(ReadLifeTips(file)));
}
BENCHMARK(BM_LifeTipsRefresh)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
