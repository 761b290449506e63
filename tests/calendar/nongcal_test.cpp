// Runs the nongcal tool as a user would and reads what it prints.
#include <gtest/gtest.h>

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

extern char** environ;

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolRun runNongcal(std::vector<std::string> args) {
    // ctest runs tests in parallel processes: each one writes files of its own.
    const auto dir = std::filesystem::path(::testing::TempDir());
    const std::string stem = "nongcal-" + std::to_string(::getpid());
    const std::string outPath = (dir / (stem + ".out")).string(), errPath = (dir / (stem + ".err")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), NONGCAL_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, NONGCAL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

} // namespace

TEST(Nongcal, OneLinePerDayAcrossTheTableEdgeAndALeapMonth) {
    ToolRun run = runNongcal({"1990-01-26", "1990-01-28"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1990-01-26,0,输入越界,越界,\n"
                       "1990-01-27,1018913,一月初一,一月,1.1\n"
                       "1990-01-28,1018914,一月初二,初二,1.2\n");
    run = runNongcal({"2023-04-10", "2023-04-10"});
    EXPECT_EQ(run.out, "2023-04-10,3133012,二月(闰)廿,廿,2.\n");
    run = runNongcal({"2051-02-10", "2051-02-11"});
    EXPECT_EQ(run.out, "2051-02-10,1050013,腊月廿九,廿九,12.29\n"
                       "2051-02-11,0,输入越界,越界,\n");
    EXPECT_EQ(run.err, "");
}

TEST(Nongcal, BadArgumentsGiveUsageAndExitCodeTwo) {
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
