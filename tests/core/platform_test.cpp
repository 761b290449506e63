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
    std::string text = LinuxPlatform::autostartText("/opt/my apps/\"t\"$x/tolvane");
    EXPECT_NE(text.find("Exec=\"/opt/my apps/\\\"t\\\"\\$x/tolvane\"\n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
}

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

TEST(SystemHelpers, FollowTheStoredSettingAndAskThePlatform) {
    test::TempProgramFolder folder;
    FakePlatform fake;
    setPlatform(&fake);
    ApplyAutoRun(folder.db());
    StoreIsRun(folder.db(), true);
    ApplyAutoRun(folder.db());
    EXPECT_TRUE(ShutdownComputer(true));
    EXPECT_TRUE(ShutdownComputer(false));
    setPlatform(nullptr);
    const std::string program = (folder.app() / "tolvane").string();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"autostart off " + program, "autostart on " + program,
                                                    "poweroff", "reboot"}));
}
