// chimegen OUTPUT
// Writes the chime, data/bao.wav: a soft two-tone bell (a higher strike, then a lower one that
// rings out), 1.8 s of 16-bit mono PCM at 22 050 Hz. Each strike sums a few inharmonic partials
// that die away faster the higher they are, as a small struck bell does.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 1.8;
constexpr double kLoudness = 0.32; // of full scale: a chime, not an alarm

struct Partial {
    double ratio;     // of the strike's pitch
    double amplitude; // relative
    double decay;     // per second
};
// Partials of a small bell: hum, prime, minor third, fifth, octave.
constexpr Partial kPartials[] = {
    {0.5, 0.20, 2.0}, {1.0, 1.00, 2.6}, {1.2, 0.35, 3.5},
    {1.5, 0.25, 4.5}, {2.0, 0.30, 5.5}, {2.76, 0.10, 8.0},
};

struct Strike {
    double start; // seconds
    double pitch; // Hz
};
constexpr Strike kStrikes[] = {{0.0, 784.0}, {0.42, 587.3}}; // G5, then D5

double strikeAt(const Strike& s, double t) {
    const double since = t - s.start;
    if (since < 0) return 0;
    const double attack = std::min(1.0, since / 0.004); // no click at the start
    double sum = 0;
    for (const Partial& p : kPartials)
        sum += p.amplitude * std::exp(-p.decay * since) *
               std::sin(2 * std::numbers::pi * s.pitch * p.ratio * since);
    return attack * sum;
}

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chimegen OUTPUT\n");
        return 2;
    }
    const int count = static_cast<int>(kSeconds * kRate);
    std::vector<double> samples(static_cast<std::size_t>(count));
    double peak = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const Strike& s : kStrikes) v += strikeAt(s, t);
        // The last 60 ms fade to silence, so the sound ends without a click.
        const double left = kSeconds - t;
        if (left < 0.06) v *= left / 0.06;
        samples[static_cast<std::size_t>(i)] = v;
        peak = std::max(peak, std::abs(v));
    }

    std::string pcm;
    for (double v : samples)
        put16(pcm, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(v / peak * kLoudness * 32767))));
    std::string wav = "RIFF";
    put32(wav, static_cast<std::uint32_t>(36 + pcm.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(pcm.size()));
    wav += pcm;

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "chimegen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
