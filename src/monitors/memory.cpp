/*
 * Reads /proc/meminfo through a ProcFile kept open for the run and picks its kB fields into three
 * total and available pairs in bytes. memoryText and memoryPercent then turn each pair into the
 * window's MB text and used share.
 */
#include "monitors/memory.h"

#include "monitors/procfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace tlv {

namespace {

// The value of "Name:   123 kB" in bytes.
std::optional<std::uint64_t> field(std::string_view text, std::string_view name) {
    // A match counts only at a line's start with the colon right after it, so a name that merely
    // begins with or contains the wanted one is passed over.
    std::size_t at = 0;
    while ((at = text.find(name, at)) != std::string_view::npos) {
        const bool lineStart = at == 0 || text[at - 1] == '\n';
        const std::size_t after = at + name.size();
        if (lineStart && after < text.size() && text[after] == ':') {
            std::size_t p = after + 1;
            while (p < text.size() && text[p] == ' ') ++p;
            std::uint64_t value = 0;
            bool any = false;
            for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
                if (value > (UINT64_MAX >> 11)) return std::nullopt;
                value = value * 10 + static_cast<std::uint64_t>(text[p] - '0');
                any = true;
            }
            // A field with no digits gives nothing, like a missing one; the kB figure times 1024
            // is bytes.
            if (!any) return std::nullopt;
            return value * 1024;
        }
        at = after;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryFigures> parseMeminfo(std::string_view meminfo) {
    const auto memTotal = field(meminfo, "MemTotal"), memAvailable = field(meminfo, "MemAvailable");
    if (!memTotal || !memAvailable) return std::nullopt;
    MemoryFigures f;
    // Available is capped at total, so used never goes negative; missing swap and commit fields
    // count as 0.
    f.physical = {*memTotal, std::min(*memAvailable, *memTotal)};
    const std::uint64_t swapTotal = field(meminfo, "SwapTotal").value_or(0);
    f.pageFile = {swapTotal, std::min(field(meminfo, "SwapFree").value_or(0), swapTotal)};
    const std::uint64_t limit = field(meminfo, "CommitLimit").value_or(0);
    const std::uint64_t committed = field(meminfo, "Committed_AS").value_or(0);
    // Committing more than the limit shows 0 available instead of wrapping around.
    f.virtualMemory = {limit, committed < limit ? limit - committed : 0};
    return f;
}

std::optional<MemoryFigures> readMemoryFigures() {
    static ProcFile meminfo("/proc/meminfo");
    // Only the first 4096 bytes are parsed; a field beyond them counts as missing.
    char buffer[4096];
    return parseMeminfo(meminfo.read(buffer));
}

std::string memoryText(const MemoryAmount& amount) {
    // Each side is truncated to whole MiB before subtracting: 2.5 MiB total and 1.5 MiB available
    // give 1/2MB.
    const auto total = static_cast<std::int64_t>(std::trunc(static_cast<double>(amount.total) / 1048576.0));
    const auto available =
        static_cast<std::int64_t>(std::trunc(static_cast<double>(amount.available) / 1048576.0));
    return std::to_string(total - available) + "/" + std::to_string(total) + "MB";
}

int memoryPercent(const MemoryAmount& amount) {
    if (amount.total == 0) return 0;
    const double used = 1.0 - static_cast<double>(amount.available) / static_cast<double>(amount.total);
    // nearbyint rounds half to even in the default mode: 7 of 8 available is 12.5 % used, shown as
    // 12.
    return std::clamp(static_cast<int>(std::nearbyint(used * 100.0)), 0, 100);
}

} // namespace tlv
