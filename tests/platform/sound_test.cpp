// The chime: libcanberra is loaded at the first chime, not at start-up, and the chime is played
// whole through it. ALSA's "file" plugin stands for the sound card: what is played is written to a
// file, which must then hold the sound's samples.
#include "platform/linux_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tlv {
namespace {

bool canberraLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libcanberra.so") != std::string::npos;
}

void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A tenth of a second of a square wave: 16-bit mono PCM at 8000 Hz.
void writeChime(const std::filesystem::path& path) {
    constexpr std::uint32_t kSamples = 800;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put32(out, 36 + kSamples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8000);
    put32(out, 16000);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) put16(out, (i / 8) % 2 ? 0x2000 : 0xe000);
}

TEST(Chime, LoadsCanberraAtTheFirstChimeAndPlaysTheFileWhole) {
    char folder[] = "/tmp/tolvane-chime.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path dir(folder);
    const std::filesystem::path played = dir / "played.raw";
    std::ofstream(dir / "asound.conf") << "pcm.!default { type file slave.pcm { type null } file \""
                                       << played.string() << "\" format \"raw\" }\n";
    setenv("ALSA_CONFIG_PATH", (dir / "asound.conf").c_str(), 1);
    setenv("CANBERRA_DRIVER", "alsa", 1);
    writeChime(dir / "chime.wav");

    EXPECT_FALSE(canberraLoaded());
    {
        LinuxPlatform platform;
        platform.playSound(dir / "chime.wav");
    } // waits for the chime's end
    EXPECT_TRUE(canberraLoaded());
    ASSERT_TRUE(std::filesystem::exists(played));
    // ALSA may pad the last period; the chime's 1600 bytes are all there.
    EXPECT_GE(std::filesystem::file_size(played), 1600u);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tlv
