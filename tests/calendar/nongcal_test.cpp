// Runs the nongcal tool as a user would and reads what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// posix_spawn takes the environment to hand to the child. Passing the parent's environ gives the
// tool the same environment.
extern char** environ;

namespace {

// exitCode stays -1 when the spawn fails or the tool does not exit normally, so tests expecting 0
// or 2 fail in that case.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps the captured UTF-8 text and newlines byte for byte for the comparisons.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool with stdout and stderr sent to two temporary files, then returns both texts with
// the exit code. args is taken by value because the tool path is put in front of it.
ToolRun runNongcal(std::vector<std::string> args) {
    // ctest runs tests in parallel processes: each one writes files of its own.
    const auto dir = std::filesystem::path(::testing::TempDir());
    const std::string stem = "nongcal-" + std::to_string(::getpid());
    const std::string outPath = (dir / (stem + ".out")).string(), errPath = (dir / (stem + ".err")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions open the files as descriptors 1 and 2 in the child only. O_TRUNC drops
    // anything left by an earlier run with the same pid.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the same path the tool is spawned from.
    args.insert(args.begin(), NONGCAL_PATH);
    std::vector<char*> argv;
    // posix_spawn wants non-const char pointers, so they come from the strings in args, which must
    // outlive the spawn. The list ends with the null pointer that argv requires.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, NONGCAL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With no child there are no files to read, so run keeps -1 and empty texts.
    if (spawned != 0) return run;
    int status = 0;
    // Waiting first means the child has finished writing both files before they are read.
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

} // namespace

// Each line holds the date, the packed lunar value, the full text, the cell text and the numeric
// text. There is one line per day, and both ends of the range are included.
TEST(Nongcal, OneLinePerDayAcrossTheTableEdgeAndALeapMonth) {
    ToolRun run = runNongcal({"1900-01-30", "1900-02-01"});
    EXPECT_EQ(run.exitCode, 0);
    // 972833 is 1900*512 + 32 + 1. A day outside the range prints 0 and an empty numeric text.
    EXPECT_EQ(run.out, "1900-01-30,0,输入越界,越界,\n"
                       "1900-01-31,972833,一月初一,一月,1.1\n"
                       "1900-02-01,972834,一月初二,初二,1.2\n");
    run = runNongcal({"1990-01-26", "1990-01-27"});
    EXPECT_EQ(run.out, "1990-01-26,1018782,腊月三十,三十,12.30\n"
                       "1990-01-27,1018913,一月初一,一月,1.1\n");
    run = runNongcal({"2023-04-10", "2023-04-10"});
    // 3133012 is 0x200000 + 2023*512 + 2*32 + 20, the leap bit on lunar 2023-2-20.
    EXPECT_EQ(run.out, "2023-04-10,3133012,二月(闰)廿,廿,2.\n");
    run = runNongcal({"2051-02-10", "2051-02-11"});
    EXPECT_EQ(run.out, "2051-02-10,1050013,腊月廿九,廿九,12.29\n"
                       "2051-02-11,1050145,一月初一,一月,1.1\n");
    run = runNongcal({"2100-12-31", "2101-01-01"});
    EXPECT_EQ(run.out, "2100-12-31,1075585,腊月初一,腊月,12.1\n"
                       "2101-01-01,0,输入越界,越界,\n");
    EXPECT_EQ(run.err, "");
}

TEST(Nongcal, TermsPrintOneLinePerTermInOrder) {
    ToolRun run = runNongcal({"--terms", "1900", "1900"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // A range of 1900 to 1900 is one year, which gives one line per term. Each line reads
    // "YYYY-MM-DD HH:MM name", so the name starts at offset 17.
    ASSERT_EQ(got.size(), 24u);
    EXPECT_EQ(got.front().substr(0, 10), "1900-01-06");
    EXPECT_EQ(got.front().substr(17), "小寒");
    EXPECT_EQ(got.back().substr(0, 10), "1900-12-22");
    EXPECT_EQ(got.back().substr(17), "冬至");
    // Zero-padded dates and times make text order match time order.
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));

    run = runNongcal({"--terms", "2100", "2100"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\n2100-12-22 03:50 冬至\n"), std::string::npos);

    // Years outside 1900..2100, a reversed range, a non-numeric year and a missing year are each
    // refused with exit code 2, a usage line and nothing on stdout.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--terms", "1899", "1900"},
                                               {"--terms", "2100", "2101"},
                                               {"--terms", "2001", "2000"},
                                               {"--terms", "20x1", "2002"},
                                               {"--terms", "2000"}}) {
        run = runNongcal(args);
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("usage: nongcal --terms"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
}

TEST(Nongcal, BadArgumentsGiveUsageAndExitCodeTwo) {
    // Refused forms are no arguments or the wrong count, an unpadded month or day, a day the month
    // lacks, a reversed range, year 0, full-width digits and trailing characters.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"2024-01-01"},
        {"2024-01-01", "2024-01-02", "2024-01-03"},
        {"2024-1-1", "2024-01-02"},
        {"2024-01-01", "2024-02-30"},
        {"2024-01-02", "2024-01-01"},
        {"0000-01-01", "2024-01-01"},
        {"２０２４-01-01", "2024-01-02"},
        {"2024-01-01x", "2024-01-02"},
    };
    for (const auto& args : bad) {
        const ToolRun run = runNongcal(args);
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("usage: nongcal FROM TO"), std::string::npos) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
    }
}
