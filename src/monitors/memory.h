#pragma once
// The memory window's figures: physical memory, page file (swap) and virtual memory (the commit
// limit), in bytes, from /proc/meminfo.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

struct MemoryAmount {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};

struct MemoryFigures {
    MemoryAmount physical;      // MemTotal, MemAvailable
    MemoryAmount pageFile;      // SwapTotal, SwapFree
    MemoryAmount virtualMemory; // CommitLimit, CommitLimit - Committed_AS
};

// Nothing when MemTotal or MemAvailable is missing.
std::optional<MemoryFigures> parseMeminfo(std::string_view meminfo);
std::optional<MemoryFigures> readMemoryFigures();

// "used/totalMB": whole megabytes, used = trunc(total) - trunc(available).
std::string memoryText(const MemoryAmount& amount);
// Used share 0..100, rounded with halves to the even neighbour; 0 when there is no total.
int memoryPercent(const MemoryAmount& amount);

} // namespace tlv
