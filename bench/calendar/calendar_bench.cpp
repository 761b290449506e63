// What the calendar window pays to fill its 6 x 7 grid with lunar cell texts.
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "text/date.h"

#include <benchmark/benchmark.h>

namespace {

// The 42 cells of a month grid start on the Sunday on or before the month's first day.
void fillMonth(int year, int month) {
    const tlv::Date first{year, month, 1};
    const int start = tlv::toDayNumber(first) - tlv::dayOfWeek(first);
    for (int cell = 0; cell < 42; ++cell) {
        std::string text = tlv::NongDayText(tlv::fromDayNumber(start + cell));
        benchmark::DoNotOptimize(text);
    }
}

void BM_FillCalendarMonth(benchmark::State& state) {
    int index = 0; // walks the months of 2023 (with its leap month) and 2050 (the table's last year)
    for (auto _ : state) {
        const int year = index < 12 ? 2023 : 2050;
        fillMonth(year, index % 12 + 1);
        index = (index + 1) % 24;
    }
}
BENCHMARK(BM_FillCalendarMonth)->Unit(benchmark::kMicrosecond);

void BM_NongDate(benchmark::State& state) {
    int n = tlv::toDayNumber({2050, 12, 1});
    for (auto _ : state) benchmark::DoNotOptimize(tlv::NongDate(tlv::fromDayNumber(n)));
}
BENCHMARK(BM_NongDate);

void BM_NongText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tlv::NongText({2023, 4, 10}));
}
BENCHMARK(BM_NongText);

} // namespace
