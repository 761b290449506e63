/*
 * Maps mounted file systems to drive letters and asks statvfs for the sizes of a drive's volume.
 * drivesFromMountTable turns a mount table into lettered drives. MountedDrives keeps that list and
 * rereads it only when the open mount table signals a change. The size functions find a drive's
 * mount point in a given list before querying it.
 */
#include "monitors/disks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mntent.h>
#include <poll.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tlv {

namespace {

constexpr const char* kMountTable = "/proc/self/mounts";

constexpr std::array<std::string_view, 16> kDiskFileSystems{
    "ext2",  "ext3",    "ext4", "xfs", "btrfs",    "vfat", "exfat",   "ntfs",
    "ntfs3", "fuseblk", "f2fs", "jfs", "reiserfs", "zfs",  "iso9660", "udf"};

// Listed disk types count whatever their device; other types count only when backed by a /dev/
// node, and devtmpfs never counts.
bool isRealFileSystem(std::string_view device, std::string_view type) {
    return std::find(kDiskFileSystems.begin(), kDiskFileSystems.end(), type) != kDiskFileSystems.end() ||
           (device.starts_with("/dev/") && type != "devtmpfs");
}

std::int64_t volumeFigure(const std::vector<Drive>& drives, std::string_view driveText, bool free) {
    const std::string mountPoint = mountPointOf(drives, driveText);
    if (mountPoint.empty()) return -1;
    struct statvfs fs {};
    if (::statvfs(mountPoint.c_str(), &fs) != 0) return -1;
    // f_bavail leaves out blocks reserved for the superuser; both counts are in f_frsize units, so
    // 1000 blocks of 4096 give 4096000 bytes.
    const unsigned long long blocks = free ? fs.f_bavail : fs.f_blocks;
    return static_cast<std::int64_t>(blocks * fs.f_frsize);
}

} // namespace

std::vector<Drive> drivesFromMountTable(const std::filesystem::path& table) {
    std::vector<Drive> drives{{'C', "/"}};
    // getmntent_r undoes the octal escapes of the table (\040 for a space in a mount point).
    std::unique_ptr<FILE, int (*)(FILE*)> file(::setmntent(table.c_str(), "r"), ::endmntent);
    if (!file) return drives;
    // Room for a mount point of PATH_MAX bytes, each escaped; a longer line is skipped whole.
    std::vector<char> buffer(4 * PATH_MAX + 1024);
    mntent entry{};
    // 24 drives are C through Z; once Z is given, the rest of the table is not read.
    while (drives.size() < 24 &&
           ::getmntent_r(file.get(), &entry, buffer.data(), static_cast<int>(buffer.size())) != nullptr) {
        if (!isRealFileSystem(entry.mnt_fsname, entry.mnt_type)) continue;
        const std::string_view point = entry.mnt_dir;
        // A mount point seen before, including / set up as C, keeps its first letter, so a stacked
        // mount adds no drive.
        const bool known =
            std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.mountPoint == point; });
        // The letter follows the list's size: with C and D present, the next drive is E.
        if (!known) drives.push_back({static_cast<char>('C' + drives.size()), std::string(point)});
    }
    return drives;
}

std::vector<Drive> currentDrives() {
    return drivesFromMountTable(kMountTable);
}

MountedDrives::MountedDrives() : watch_(::open(kMountTable, O_RDONLY | O_CLOEXEC)) {}

MountedDrives::~MountedDrives() {
    if (watch_ >= 0) ::close(watch_);
}

const std::vector<Drive>& MountedDrives::drives() {
    pollfd event{watch_, POLLPRI, 0};
    // The first call reads; without the watch every call does.
    const bool changed = reads_ == 0 || watch_ < 0 || (::poll(&event, 1, 0) > 0 && (event.revents & POLLPRI));
    if (changed) {
        drives_ = currentDrives();
        ++reads_;
    }
    return drives_;
}

std::string mountPointOf(const std::vector<Drive>& drives, std::string_view driveText) {
    if (driveText.empty()) return {};
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(driveText.front())));
    for (const Drive& d : drives)
        if (d.letter == letter) return d.mountPoint;
    return {};
}

std::int64_t DriveFreeBytes(const std::vector<Drive>& drives, std::string_view driveText) {
    return volumeFigure(drives, driveText, true);
}

std::int64_t DriveTotalBytes(const std::vector<Drive>& drives, std::string_view driveText) {
    return volumeFigure(drives, driveText, false);
}

std::string FormatDiskSize(std::int64_t b) {
    // Each part is truncated: 1073746944 bytes give 1G, 0M and 5K.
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
