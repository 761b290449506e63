// What the festival lookups and the calendar window cost: the day tip's festivals and birthdays
// with 500 contacts, the info bar's reminder lines 99 days ahead, and the calendar window created
// and filled from the shipped skin.
#include "calendar/festivals.h"
#include "core/appstate.h"
#include "core/database.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "skin/floatingwindows.h"
#include "windows/calendarwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace tlv;

// A program folder with the shipped data and skins, one user with 500 contacts (one birthday a
// day through the year) and 20 own festivals, and an offscreen application.
struct Fixture {
    fs::path root;
    std::unique_ptr<Database> db;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TFormpop> tray;
    std::unique_ptr<FloatingWindows> windows;

    Fixture() {
        static int argc = 1;
        static char name[] = "bench_festivals";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);

        std::string pattern = (fs::temp_directory_path() / "tolvane-bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::copy(fs::path(TOLVANE_DIST) / "data", root / "data", fs::copy_options::recursive);
        fs::copy(fs::path(TOLVANE_DIST) / "皮肤", root / "皮肤", fs::copy_options::recursive);
        db = std::make_unique<Database>(root / "data" / "table.db");
        setAppPath(root);
        setDatabase(db.get());
        curuser.ID = CreateUser(*db, root, "bench", std::nullopt, {2026, 12, 12});
        curuser.name = "bench";
        curuser.festipday = curuser.birthtipday = 7;
        curuser.isfestip = curuser.isbirthtip = 1;

        std::vector<FestivalEntry> own;
        for (int i = 0; i < 20; ++i)
            own.push_back({"纪念日" + std::to_string(i), "6." + std::to_string(i + 1), true});
        WriteOwnList(festivalFiles(root, root, "bench"), own);
        Database::Transaction transaction(*db);
        Statement insert =
            db->prepare("insert into tablecall (userid, groupid, name, sex, birthyear, birthmon, "
                        "birthday) values (?1, 1, ?2, '男', '1980', ?3, ?4)");
        for (int i = 0; i < 500; ++i) {
            insert.reset();
            insert.bind(1, curuser.ID)
                .bind(2, "联系人" + std::to_string(i))
                .bind(3, std::to_string(i % 12 + 1))
                .bind(4, std::to_string(i % 28 + 1))
                .run();
        }
        transaction.commit();

        tray = std::make_unique<TFormpop>();
        windows = std::make_unique<FloatingWindows>(*tray);
        windows->registerKind<TFormfumon>(WindowKey::mon);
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

// Budget 2 ms: the six list files and the contacts read anew, as every hover does.
void BM_DayTipLines500Contacts(benchmark::State& state) {
    fixture();
    const FestivalSource source = currentFestivalSource();
    for (auto _ : state) benchmark::DoNotOptimize(DayTipLines(source, {2008, 5, 1}));
}
BENCHMARK(BM_DayTipLines500Contacts)->Unit(benchmark::kMicrosecond);

// Budget 5 ms: 99 days of festivals and birthdays ahead.
void BM_ReminderLines99Days(benchmark::State& state) {
    fixture();
    FestivalSource source = currentFestivalSource();
    source.settings.festivalDays = source.settings.birthdayDays = 99;
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<std::string> result = ReminderLines(source, {2008, 5, 1});
        lines = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReminderLines99Days)->Unit(benchmark::kMicrosecond);

// Budget 10 ms: skin read, window outlined and shown, 91 labels placed and the month filled.
void BM_CreateCalendarWindow(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.windows->createWindow(WindowKey::mon);
        benchmark::DoNotOptimize(f.windows->window(WindowKey::mon));
        state.PauseTiming();
        f.windows->destroyWindow(WindowKey::mon);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateCalendarWindow)->Unit(benchmark::kMillisecond);

} // namespace
