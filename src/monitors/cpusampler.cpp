/*
 * Measures total CPU load from successive samples of idle time. readCpuSample turns the aggregate
 * cpu line of /proc/stat and the monotonic clock into one unit of 100 ns. The single cpuSampler
 * compares each sample with the one before. InitCpuSampler must give it the online processor
 * count, since load is the idle share per processor.
 */
#include "monitors/cpusampler.h"

#include "monitors/procfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <string>
#include <unistd.h>

namespace tlv {

std::optional<int> CpuSampler::sample(const CpuSample& now) {
    std::optional<int> load;
    // previousIdle_ of zero marks that no earlier sample exists, so the first call only stores its
    // sample and returns nullopt.
    if (previousIdle_ != 0) {
        if (processors_ == 0 || now.time == previousTime_) {
            load = 0;
        } else {
            // Idle time summed over all processors divided by elapsed time. Example: 4 processors,
            // 1 s elapsed and 3 s of idle give 3.0, so the load is 100 - 300/4 = 25.
            const double idle = (static_cast<double>(now.idle) - static_cast<double>(previousIdle_)) /
                                (static_cast<double>(now.time) - static_cast<double>(previousTime_));
            // nearbyint rounds halves to the even neighbour in the default rounding mode.
            load = static_cast<int>(std::nearbyint(100.0 - idle * 100.0 / processors_));
        }
    }
    previousIdle_ = now.idle;
    previousTime_ = now.time;
    return load;
}

std::optional<std::uint64_t> procStatIdleTicks(std::string_view procStat) {
    if (!procStat.starts_with("cpu ")) return std::nullopt;
    std::string_view line = procStat.substr(4);
    line = line.substr(0, line.find('\n'));
    std::uint64_t values[5]{};
    for (std::uint64_t& v : values) {
        // Skips the run of spaces between fields, and also the double space after "cpu".
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), v);
        if (error != std::errc()) return std::nullopt;
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
    // Fields 3 and 4 of the aggregate line are idle and iowait; for example, cpu 10 20 30 400 5
    // gives 405. A line with fewer than five numbers gives nullopt.
    return values[3] + values[4]; // idle + iowait
}

std::optional<CpuSample> readCpuSample() {
    // Constructed once on the first call; every later call reads through the same object.
    static ProcFile procStat("/proc/stat");
    char buffer[512];
    const auto idle = procStatIdleTicks(procStat.read(buffer));
    if (!idle) return std::nullopt;
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return std::nullopt;
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds and nanoseconds are combined into 100-ns units, the same unit the idle ticks are
    // scaled to below.
    const std::uint64_t now =
        static_cast<std::uint64_t>(ts.tv_sec) * 10'000'000u + static_cast<std::uint64_t>(ts.tv_nsec) / 100u;
    // Each tick is worth 10'000'000 / ticksPerSecond units; at 100 ticks per second that is
    // 100000.
    return CpuSample{*idle * (10'000'000u / static_cast<std::uint64_t>(ticksPerSecond)), now};
}

unsigned onlineProcessors() {
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<unsigned>(count) : 0u;
}

CpuSampler& cpuSampler() {
    static CpuSampler sampler;
    return sampler;
}

void InitCpuSampler() {
    // When the count cannot be read, setProcessorCount is not called; while processors_ stays 0,
    // sample reports a load of 0.
    if (const unsigned count = onlineProcessors(); count > 0) cpuSampler().setProcessorCount(count);
}

} // namespace tlv
