#pragma once
// The disk window's drives. Drive letters name mounted real file systems in mount order, "/"
// always first as C, then D, E …; "C:\" means "/".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct Drive {
    char letter = 'C';
    std::string mountPoint;
};

// From the text of /proc/self/mounts.
std::vector<Drive> drivesFromMounts(std::string_view mounts);
std::vector<Drive> currentDrives();

// The mount point of a drive text such as "D:\" (its first character), "" when there is none.
std::string mountPointOf(const std::vector<Drive>& drives, std::string_view driveText);

// Free bytes available to this user / total bytes of the drive's volume; -1 when the query fails.
std::int64_t DriveFreeBytes(std::string_view driveText);
std::int64_t DriveTotalBytes(std::string_view driveText);

// "1G0M5K": whole gibibytes, then the mebibytes and kibibytes left over; -1 gives "0G0M0K".
std::string FormatDiskSize(std::int64_t bytes);

// "C盘" of "C:\".
std::string driveCaption(std::string_view driveText);

} // namespace tlv
