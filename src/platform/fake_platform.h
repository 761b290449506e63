#pragma once
// The tests' platform: writes every call down as one line of text and touches nothing.
#include "platform/platform.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

class FakePlatform final : public Platform {
public:
    std::vector<std::string> calls;

    void openDocument(const std::string& pathOrUrl) override { calls.push_back("open " + pathOrUrl); }
    void startProgram(const std::filesystem::path& program) override {
        calls.push_back("start " + program.string());
    }
    void shutdownComputer(bool powerOff) override { calls.push_back(powerOff ? "poweroff" : "reboot"); }
    void setAutostart(bool enabled, const std::filesystem::path& program) override {
        calls.push_back(std::string(enabled ? "autostart on " : "autostart off ") + program.string());
    }
    void setCdDoor(bool open) override { calls.push_back(open ? "cd open" : "cd close"); }
    void setWallpaper(const std::filesystem::path& picture) override {
        calls.push_back("wallpaper " + picture.string());
    }
    void playSound(const std::filesystem::path& file) override { calls.push_back("play " + file.string()); }
    // Written down as "notify SUMMARY | BODY"; the answer waits until the test gives it.
    void notify(const std::string& summary, const std::string& body,
                std::function<void(bool answered)> answered) override {
        calls.push_back("notify " + summary + " | " + body);
        if (answered) pendingNotifyAnswers.push_back(std::move(answered));
    }

    bool trayHost = true;
    bool trayHostPresent() override { return trayHost; }

    std::vector<std::function<void(bool)>> pendingNotifyAnswers;
    // Answers every notification still waiting, as a server would (true) or as a session
    // without one (false).
    void answerNotifications(bool answered) {
        auto pending = std::move(pendingNotifyAnswers);
        pendingNotifyAnswers.clear();
        for (auto& answer : pending) answer(answered);
    }
};

} // namespace tlv
