// The start-with-the-desktop entry and the two system helpers.
#include "core/appstate.h"
#include "core/settings.h"
#include "core/system.h"
#include "platform/fake_platform.h"
#include "platform/linux_platform.h"
#include "support/program_folder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace tlv;
namespace fs = std::filesystem;

TEST(Autostart, EntryQuotesTheProgramPath) {
    // The Exec= lines as the desktop-entry format asks: quoted argument, then string escapes.
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/my apps/tolvane", R"(Exec="/opt/my apps/tolvane")"},
        {"/opt/100%/tolvane", R"(Exec="/opt/100%%/tolvane")"},
        {"/opt/%f %u/tolvane", R"(Exec="/opt/%%f %%u/tolvane")"},
        {"/opt/say \"hi\"/tolvane", R"(Exec="/opt/say \\"hi\\"/tolvane")"},
        {"/opt/back\\slash/tolvane", R"(Exec="/opt/back\\\\slash/tolvane")"},
        {"/opt/$HOME/`x`/tolvane", R"(Exec="/opt/\\$HOME/\\`x\\`/tolvane")"},
        {"/opt/a'b/tolvane", R"(Exec="/opt/a'b/tolvane")"},
    };
    for (const auto& c : cases) {
        const std::string text = LinuxPlatform::autostartText(c.program);
        EXPECT_NE(text.find(std::string(c.exec) + "\n"), std::string::npos) << c.program << "\n" << text;
        // rfind starting at position 0 matches only when the text begins with the header.
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    }
}

// Only text that starts with a dash changes. "-" becomes the current folder plus "/-", while
// "notes/-today.txt" keeps its relative form because its dash is not first.
TEST(OpenDocument, NoTextReachesXdgOpenAsAnOption) {
    // Task rows are outside data: a dashed relative path goes absolute, everything else unchanged.
    const std::string here = fs::current_path().string();
    const struct {
        const char* text;
        std::string argument;
    } cases[] = {
        {"http://example.com/a?b=-c", "http://example.com/a?b=-c"},
        {"ftp://host/file", "ftp://host/file"},
        {"file:///tmp/x", "file:///tmp/x"},
        {"/home/me/-report.txt", "/home/me/-report.txt"},
        {"-report.txt", here + "/-report.txt"},
        {"--help", here + "/--help"},
        {"-x:y", here + "/-x:y"},
        {"-", here + "/-"},
        {"notes/-today.txt", "notes/-today.txt"},
        {"www.example.com", "www.example.com"},
    };
    for (const auto& c : cases) {
        const std::string argument = LinuxPlatform::openArgument(c.text);
        EXPECT_EQ(argument, c.argument) << c.text;
        // Holds for every case: whatever the input, xdg-open never receives an argument beginning
        // with a dash.
        EXPECT_NE(argument.front(), '-') << c.text;
    }
}

// setenv overwrites XDG_CONFIG_HOME for the whole process, so the unsetenv at the end is needed to
// clear it for the tests that follow.
TEST(Autostart, EntryIsWrittenAndRemovedUnderXdgConfigHome) {
    test::TempProgramFolder folder;
    fs::path config = folder.root() / "config";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    LinuxPlatform linux;
    linux.setAutostart(true, "/opt/tolvane/tolvane");
    fs::path entry = config / "autostart" / "tolvane.desktop";
    EXPECT_EQ(LinuxPlatform::autostartEntry(), entry);
    ASSERT_TRUE(fs::exists(entry));
    linux.setAutostart(false, "/opt/tolvane/tolvane");
    EXPECT_FALSE(fs::exists(entry));
    linux.setAutostart(false, "/opt/tolvane/tolvane"); // removing twice is harmless
    ::unsetenv("XDG_CONFIG_HOME");
}

// In a fresh folder the stored setting is off, so the first ApplyAutoRun asks for "autostart off"
// and the second, after storing true, asks for "on". ShutdownComputer(true) maps to poweroff and
// false to reboot, and the calls record keeps that order.
TEST(SystemHelpers, FollowTheStoredSettingAndAskThePlatform) {
    test::TempProgramFolder folder;
    FakePlatform fake;
    setPlatform(&fake);
    ApplyAutoRun(folder.db());
    StoreIsRun(folder.db(), true);
    ApplyAutoRun(folder.db());
    EXPECT_TRUE(ShutdownComputer(true));
    EXPECT_TRUE(ShutdownComputer(false));
    // Uninstalled before fake goes out of scope, so the global does not point at a destroyed
    // object.
    setPlatform(nullptr);
    // The path handed to the platform is the "tolvane" file inside the program folder.
    const std::string program = (programFolder() / "tolvane").string();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"autostart off " + program, "autostart on " + program,
                                                    "poweroff", "reboot"}));
}
