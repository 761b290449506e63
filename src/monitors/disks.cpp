#include "monitors/disks.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/statvfs.h>

namespace tlv {

namespace {

constexpr std::array<std::string_view, 16> kDiskFileSystems{
    "ext2",  "ext3",    "ext4", "xfs", "btrfs",    "vfat", "exfat",   "ntfs",
    "ntfs3", "fuseblk", "f2fs", "jfs", "reiserfs", "zfs",  "iso9660", "udf"};

// Mount points escape space, tab, newline and backslash as octal.
std::string unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool isRealFileSystem(std::string_view device, std::string_view type) {
    return std::find(kDiskFileSystems.begin(), kDiskFileSystems.end(), type) != kDiskFileSystems.end() ||
           (device.starts_with("/dev/") && type != "devtmpfs");
}

std::int64_t volumeFigure(std::string_view driveText, bool free) {
    const std::string mountPoint = mountPointOf(currentDrives(), driveText);
    if (mountPoint.empty()) return -1;
    struct statvfs fs {};
    if (::statvfs(mountPoint.c_str(), &fs) != 0) return -1;
    const unsigned long long blocks = free ? fs.f_bavail : fs.f_blocks;
    return static_cast<std::int64_t>(blocks * fs.f_frsize);
}

} // namespace

std::vector<Drive> drivesFromMounts(std::string_view mounts) {
    std::vector<Drive> drives{{'C', "/"}};
    std::istringstream lines{std::string(mounts)};
    std::string line;
    while (std::getline(lines, line) && drives.size() < 24) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type)) continue;
        point = unescape(point);
        if (!isRealFileSystem(device, type)) continue;
        const bool known =
            std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.mountPoint == point; });
        if (!known) drives.push_back({static_cast<char>('C' + drives.size()), point});
    }
    return drives;
}

std::vector<Drive> currentDrives() {
    std::ifstream in("/proc/self/mounts");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return drivesFromMounts(text);
}

std::string mountPointOf(const std::vector<Drive>& drives, std::string_view driveText) {
    if (driveText.empty()) return {};
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(driveText.front())));
    for (const Drive& d : drives)
        if (d.letter == letter) return d.mountPoint;
    return {};
}

std::int64_t DriveFreeBytes(std::string_view driveText) {
    return volumeFigure(driveText, true);
}

std::int64_t DriveTotalBytes(std::string_view driveText) {
    return volumeFigure(driveText, false);
}

std::string FormatDiskSize(std::int64_t b) {
    const std::int64_t g = b / 1024 / 1024 / 1024;
    const std::int64_t m = (b / 1024 / 1024) % 1024;
    const std::int64_t k = (b / 1024) % 1024;
    return std::to_string(g) + "G" + std::to_string(m) + "M" + std::to_string(k) + "K";
}

std::string driveCaption(std::string_view driveText) {
    const bool ascii = !driveText.empty() && static_cast<unsigned char>(driveText.front()) < 0x80;
    return (ascii ? std::string(1, driveText.front()) : std::string()) + "盘";
}

} // namespace tlv
