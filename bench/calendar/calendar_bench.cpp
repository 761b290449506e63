// What the calendar window pays to fill its 6 x 7 grid with lunar cell texts.
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "calendar/solarterms.h"
#include "text/date.h"

#include <benchmark/benchmark.h>

namespace {

// The 42 cells of a month grid start on the Sunday on or before the month's first day. Each cell
// asks, as the calendar window does, for its lunar text and for a solar term on its day.
void fillMonth(int year, int month) {
    const tlv::Date first{year, month, 1};
    const int start = tlv::toDayNumber(first) - tlv::dayOfWeek(first);
    for (int cell = 0; cell < 42; ++cell) {
        const tlv::Date date = tlv::fromDayNumber(start + cell);
        std::string text = tlv::NongDayText(date);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(tlv::SolarTermOn(date));
    }
}

void BM_FillCalendarMonth(benchmark::State& state) {
    // Walks the months of 1900 (the table's first year), 2023 (with its leap month) and 2100 (its last).
    constexpr int kYears[] = {1900, 2023, 2100};
    int index = 0;
    for (auto _ : state) {
        fillMonth(kYears[index / 12], index % 12 + 1);
        index = (index + 1) % 36;
    }
}
BENCHMARK(BM_FillCalendarMonth)->Unit(benchmark::kMicrosecond);

void BM_SolarTermsOfYear(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tlv::SolarTermsOfYear(year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_SolarTermsOfYear)->Unit(benchmark::kMicrosecond);

void BM_NongDate(benchmark::State& state) {
    int n = tlv::toDayNumber({2100, 12, 1});
    for (auto _ : state) benchmark::DoNotOptimize(tlv::NongDate(tlv::fromDayNumber(n)));
}
BENCHMARK(BM_NongDate);

void BM_NongText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tlv::NongText({2023, 4, 10}));
}
BENCHMARK(BM_NongText);

} // namespace
