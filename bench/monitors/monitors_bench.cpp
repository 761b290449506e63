// What the gauges and the weather window do on every tick or fetch: a CPU or memory sample from
// /proc (budget 50 µs each), cutting the weather page (budget 100 µs) and reading the forecast
// service's reply.
#include "monitors/cpusampler.h"
#include "monitors/forecastjson.h"
#include "monitors/memory.h"
#include "monitors/weatherpage.h"
#include "text/gbk.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tlv;

namespace {

// A city page of the served layout, about 30 KB like the real ones: 73 lines before the forecast.
std::string cityPage() {
    std::string line;
    const char* weekdays[] = {"二", "三", "四", "五", "六"};
    for (int d = 0; d < 5; ++d) {
        const std::string n = std::to_string(d + 1);
        line += "<td align=\"center\">6月2" + n + "日(星期" + weekdays[d] + ")</td>";
        line += "<td><img src=/m2/i/icon_weather/29x20/b0" + n + ".gif width=29></td>";
        line +=
            "<td class=\"w\">雷阵雨转多云</td><td class=\"t\">34℃～28℃</td><td class=\"d\">东南风微风</td>";
    }
    std::string page;
    for (int i = 0; i < 73; ++i)
        page += "<div class=\"filler\">" + std::string(380, 'x') + std::to_string(i) + "</div>\r\n";
    return page + utf8ToGbk(line) + "\r\n</html>\r\n";
}

const char* const kForecastReply =
    R"({"latitude":39.875,"longitude":116.375,"daily_units":{"time":"iso8601"},"daily":{)"
    R"("time":["2026-06-26","2026-06-27","2026-06-28","2026-06-29","2026-06-30"],)"
    R"("weather_code":[95,3,61,0,71],"temperature_2m_max":[33.6,30.2,25.5,-0.4,-3.5],)"
    R"("temperature_2m_min":[27.8,21.0,18.4,-7.6,-12.5],"wind_speed_10m_max":[8.3,14.0,25.1,40.2,3.0],)"
    R"("wind_direction_10m_dominant":[135,90,270,0,315]}})";

void BM_CpuSample(benchmark::State& state) {
    CpuSampler sampler;
    sampler.setProcessorCount(onlineProcessors());
    for (auto _ : state) {
        const auto sample = readCpuSample();
        benchmark::DoNotOptimize(sampler.sample(sample.value()));
    }
}
BENCHMARK(BM_CpuSample);

void BM_MemorySample(benchmark::State& state) {
    for (auto _ : state) {
        const auto figures = readMemoryFigures();
        benchmark::DoNotOptimize(memoryText(figures.value().physical));
        benchmark::DoNotOptimize(memoryText(figures.value().pageFile));
        benchmark::DoNotOptimize(memoryText(figures.value().virtualMemory));
    }
}
BENCHMARK(BM_MemorySample);

void BM_CutWeatherPage(benchmark::State& state) {
    const std::string page = cityPage();
    state.SetLabel(std::to_string(page.size()) + " bytes");
    for (auto _ : state) benchmark::DoNotOptimize(cutWeatherLine(pageLine(page, kWeatherLineIndex).value()));
}
BENCHMARK(BM_CutWeatherPage);

void BM_ParseForecast(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseForecast(kForecastReply));
}
BENCHMARK(BM_ParseForecast);

} // namespace
