// The gauges' arithmetic: CPU load and its picture, memory texts and bars, disk sizes and drives.
#include "monitors/cpusampler.h"
#include "monitors/disks.h"
#include "monitors/memory.h"
#include "monitors/procfile.h"
#include "skin/skinkinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tlv;
namespace fs = std::filesystem;

// Each sample is an {idle, elapsed} pair of running totals. The first call has no earlier pair to
// subtract from, so it gives nullopt and only keeps the times; each later call works on the
// difference from the pair before it.
TEST(CpuSampler, TheFirstSampleOnlyStoresTimes) {
    CpuSampler s;
    s.setProcessorCount(2);
    EXPECT_EQ(s.sample({1000, 5000}), std::nullopt);
    // 2 processors, 10000 units elapsed, 5000 idle in all: 75 % busy.
    EXPECT_EQ(s.sample({6000, 15000}), 75);
}

// A sampler whose processor count was never set counts no processors, and a sampler whose elapsed
// total did not move (100 then 100) has nothing to divide by. Both give a load of 0.
TEST(CpuSampler, NoProcessorsOrNoElapsedTimeGiveLoadZero) {
    CpuSampler none;
    none.sample({10, 10});
    EXPECT_EQ(none.sample({20, 20}), 0);
    CpuSampler same;
    same.setProcessorCount(4);
    same.sample({10, 100});
    EXPECT_EQ(same.sample({20, 100}), 0);
}

// One processor. The second sample idles 125 of 1000 units, which is 87.5 % busy and rounds up to
// the even 88. The third idles 261 − 126 = 135 of the next 1000, which is 86.5 % and rounds down
// to the even 86.
TEST(CpuSampler, HalvesRoundToTheEvenNeighbour) {
    CpuSampler s;
    s.setProcessorCount(1);
    s.sample({1, 0});
    EXPECT_EQ(s.sample({1 + 125, 1000}), 88);   // 87.5 -> 88
    EXPECT_EQ(s.sample({126 + 135, 2000}), 86); // 86.5 -> 86
}

// The idle ticks are the fourth and fifth numbers of the "cpu" line added together, here 400 + 5 =
// 405. A single space after "cpu" is accepted as well, giving 4 + 5 = 9. A missing "cpu" line, too
// few numbers or a word among them gives nullopt.
TEST(CpuSampler, ProcStatIdleIsIdlePlusIowait) {
    EXPECT_EQ(procStatIdleTicks("cpu  10 20 30 400 5 6 7 0 0 0\ncpu0 1 2 3 4 5\n"), 405u);
    EXPECT_EQ(procStatIdleTicks("intr 1 2 3"), std::nullopt);
    EXPECT_EQ(procStatIdleTicks("cpu  1 2"), std::nullopt);
    EXPECT_EQ(procStatIdleTicks("cpu  1 2 x 4 5"), std::nullopt);
    EXPECT_EQ(procStatIdleTicks("cpu 1 2 3 4 5"), 9u);
    EXPECT_EQ(procStatIdleTicks("cpu  1 2 3 4\n5 6"), std::nullopt); // the line ends too soon
}

// Kept open, the file must give its text again at every sample, not an end of file after the first.
TEST(ProcFile, EveryReadGivesTheWholeTextAgain) {
    // One reader is kept for all three samples, and each read fills the 64-byte buffer. Only the
    // start of the text is checked.
    ProcFile stat("/proc/stat");
    char buffer[64];
    for (int sample = 0; sample < 3; ++sample) EXPECT_TRUE(stat.read(buffer).starts_with("cpu ")) << sample;
}

TEST(ProcFile, AFileThatCannotBeReadGivesNothingUntilItCan) {
    // The process id in the name keeps runs on one machine apart. The file is removed first, so
    // the reader starts on a file that does not exist.
    const fs::path file = fs::temp_directory_path() / ("procfile-test-" + std::to_string(::getpid()));
    fs::remove(file);
    ProcFile reader(file.string());
    char buffer[8];
    // A file that cannot be opened reads as empty, with no error.
    EXPECT_TRUE(reader.read(buffer).empty());
    std::ofstream(file) << "first";
    // The same reader finds the file once it exists, without being rebuilt.
    EXPECT_EQ(reader.read(buffer), "first");
    std::ofstream(file) << "the second"; // the same file written again, read to the buffer's size
    // "the second" is 10 characters and the buffer holds 8, so the read stops at "the seco".
    EXPECT_EQ(reader.read(buffer), "the seco");
    fs::remove(file);
}

// These cases show the tens digit choosing the picture: 9 gives 0, 10 gives 1 and 89 gives 8.
// Loads from 90 to 109 all stay on picture 9, 110 has no picture, and a negative load falls back
// to 0.
TEST(CpuPicture, LoadsChooseTheirPicture) {
    struct Case {
        int load;
        std::optional<int> picture;
    };
    for (auto [load, picture] : {Case{0, 0},
                                 {9, 0},
                                 {10, 1},
                                 {89, 8},
                                 {90, 9},
                                 {95, 9},
                                 {100, 9},
                                 {109, 9},
                                 {110, std::nullopt},
                                 {-5, 0}})
        EXPECT_EQ(tqscpu::backgroundFor(load), picture) << load;
}

// The first figure is used memory (total minus available) and the second is the total, each
// divided by 1048576 and truncated. memoryPercent is the used share, so a total of 0 gives 0 and
// does not divide by zero.
TEST(Memory, TextsUseTruncatedMegabytes) {
    EXPECT_EQ(memoryText({2147483648u, 1073741824u}), "1024/2048MB");
    EXPECT_EQ(memoryPercent({2147483648u, 1073741824u}), 50);
    // 1023.9 MB total with 0.5 MB available: 1023/1023MB.
    EXPECT_EQ(memoryText({static_cast<std::uint64_t>(1023.9 * 1048576), 524288}), "1023/1023MB");
    EXPECT_EQ(memoryPercent({1000, 0}), 100);
    EXPECT_EQ(memoryPercent({1000, 1000}), 0);
    EXPECT_EQ(memoryPercent({0, 0}), 0);
}

// Each kB figure is multiplied by 1024 into 64 bits; 16000000 kB is about 16.4 billion bytes,
// beyond 32 bits. The page file comes from SwapTotal and SwapFree.
TEST(Memory, MeminfoGivesTheSixFiguresIn64Bits) {
    const auto f = parseMeminfo("MemTotal:       16000000 kB\nMemFree: 1 kB\nMemAvailable:    8000000 kB\n"
                                "SwapTotal: 2097152 kB\nSwapFree: 1048576 kB\nCommitLimit: 10000000 kB\n"
                                "Committed_AS: 4000000 kB\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->physical.total, 16000000ull * 1024);
    EXPECT_EQ(f->physical.available, 8000000ull * 1024);
    EXPECT_EQ(f->pageFile.available, 1048576ull * 1024);
    // Virtual memory left is CommitLimit minus Committed_AS: 10000000 − 4000000 = 6000000 kB.
    EXPECT_EQ(f->virtualMemory.available, 6000000ull * 1024);
    // Text without the MemTotal and MemAvailable lines gives nothing at all.
    EXPECT_FALSE(parseMeminfo("SwapTotal: 1 kB\n"));
}

// Whole gigabytes come first, then the megabytes and kilobytes left over, each truncated. For
// example, 1073741823 is one byte short of 1 G, so it gives 0G1023M1023K. Bytes under 1024 are
// dropped, and a negative size shows as zero.
TEST(Disks, FormatDiskSize) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    for (auto [bytes, text] : {Case{1073741824 + 5 * 1024, "1G0M5K"},
                               {1073741824, "1G0M0K"},
                               {1073741823, "0G1023M1023K"},
                               {1048575, "0G0M1023K"},
                               {-1, "0G0M0K"},
                               {0, "0G0M0K"}})
        EXPECT_EQ(FormatDiskSize(bytes), text) << bytes;
}

TEST(Disks, DrivesAreRealFileSystemsInMountOrderWithRootFirst) {
    // Escaped space, tab, backslash and newline in mount points, and a file system mounted twice.
    const auto drives = drivesFromMountTable(std::filesystem::path(TOLVANE_TEST_DATA) / "mounts");
    ASSERT_EQ(drives.size(), 4u);
    EXPECT_EQ(drives[0].mountPoint, "/");
    EXPECT_EQ(drives[1].letter, 'D');
    EXPECT_EQ(drives[1].mountPoint, "/media/usb stick");
    EXPECT_EQ(drives[2].mountPoint, "/home");
    EXPECT_EQ(drives[3].mountPoint, "/mnt/a\ttab\\back\nline");
    // Letters follow list order, so the second drive is D and the third is E. The lookup ignores
    // the case of the letter, and an unknown letter gives an empty path.
    EXPECT_EQ(mountPointOf(drives, "e:\\"), "/home");
    EXPECT_EQ(mountPointOf(drives, "Q:\\"), "");
    // A mount table that cannot be read still gives one drive.
    EXPECT_EQ(drivesFromMountTable("/nonexistent/mounts").size(), 1u);
}

// The first drives() call reads the table. reads() counts the reads, and with no mount or unmount
// in between, three calls cost one read.
TEST(Disks, TheMountTableIsReadAgainOnlyAfterAMountOrUnmount) {
    MountedDrives mounts;
    EXPECT_EQ(mounts.drives().front().mountPoint, "/");
    mounts.drives();
    mounts.drives();
    EXPECT_EQ(mounts.reads(), 1);
}

TEST(Disks, CaptionsAndMissingDrives) {
    // A drive text such as "E:\" becomes its letter followed by 盘.
    EXPECT_EQ(driveCaption("E:\\"), "E盘");
    const auto drives = currentDrives();
    // A letter with no drive gives −1 free bytes, and its total formats as all zeros.
    EXPECT_EQ(DriveFreeBytes(drives, "Q:\\"), -1);
    EXPECT_EQ(FormatDiskSize(DriveTotalBytes(drives, "Q:\\")), "0G0M0K");
    EXPECT_GT(DriveTotalBytes(drives, "C:\\"), 0);
}
