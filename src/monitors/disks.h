#pragma once
// The disk window's drives. Drive letters name mounted real file systems in mount order, "/"
// always first as C, then D, E …; "C:\" means "/".
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

struct Drive {
    char letter = 'C';
    std::string mountPoint;
};

// The drives of a mount table in the format of /proc/self/mounts (or /etc/mtab); an unreadable
// table gives "/" alone.
std::vector<Drive> drivesFromMountTable(const std::filesystem::path& table);
// The drives mounted now: one read of /proc/self/mounts.
std::vector<Drive> currentDrives();

// The drives mounted now, kept between refreshes: the mount table is read again only after the
// kernel reported a mount or an unmount (an open /proc/self/mounts polls as a priority event then).
class MountedDrives {
public:
    MountedDrives();
    ~MountedDrives();
    MountedDrives(const MountedDrives&) = delete;
    MountedDrives& operator=(const MountedDrives&) = delete;

    const std::vector<Drive>& drives();
    // How often the table was read.
    int reads() const { return reads_; }

private:
    int watch_ = -1;
    std::vector<Drive> drives_;
    int reads_ = 0;
};

// The mount point of a drive text such as "D:\" (its first character), "" when there is none.
std::string mountPointOf(const std::vector<Drive>& drives, std::string_view driveText);

// Free bytes available to this user / total bytes of the drive's volume, among `drives` (read once
// for a whole refresh); -1 when there is no such drive or the query fails.
std::int64_t DriveFreeBytes(const std::vector<Drive>& drives, std::string_view driveText);
std::int64_t DriveTotalBytes(const std::vector<Drive>& drives, std::string_view driveText);

// "1G0M5K": whole gibibytes, then the mebibytes and kibibytes left over; -1 gives "0G0M0K".
std::string FormatDiskSize(std::int64_t bytes);

// "C盘" of "C:\".
std::string driveCaption(std::string_view driveText);

} // namespace tlv
