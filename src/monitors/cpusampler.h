#pragma once
// The processor load: cumulative idle time of all processors against elapsed time, both in
// 100 ns units, between two samples. The sampler's state lives for the whole run, so a CPU window
// created again measures from the last sample of the one before it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

struct CpuSample {
    std::uint64_t idle = 0; // idle time of all processors
    std::uint64_t time = 0; // a monotonic clock
};

class CpuSampler {
public:
    void setProcessorCount(unsigned count) { processors_ = count; }
    unsigned processorCount() const { return processors_; }

    // Stores the sample; gives the load in percent (rounded, halves to even) when an earlier
    // sample exists. No processors, or no time between the two samples, give load 0.
    std::optional<int> sample(const CpuSample& now);

private:
    std::uint64_t previousIdle_ = 0;
    std::uint64_t previousTime_ = 0;
    unsigned processors_ = 0;
};

// Idle plus iowait ticks of the "cpu" line of /proc/stat; nothing when the line is missing or bad.
std::optional<std::uint64_t> procStatIdleTicks(std::string_view procStat);

// One sample of this machine (/proc/stat and the monotonic clock); nothing when unreadable.
std::optional<CpuSample> readCpuSample();
unsigned onlineProcessors();

// The sampler of the run (InitCpuSampler sets its processor count once after login).
CpuSampler& cpuSampler();
void InitCpuSampler();

} // namespace tlv
