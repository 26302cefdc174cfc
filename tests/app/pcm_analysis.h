#pragma once
// Reading a processed 16-bit stereo file back and measuring tones in it, for
// the tests that run the program on generated tones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tools/signal_gen.h"

namespace vantrel::testing {

constexpr int kRate = 44100;
constexpr std::size_t kHeader =
    44;  // the canonical header the generator writes (copied to the output)
constexpr double kFullScale = 32768.0;
constexpr double kPi = 3.14159265358979323846;

using Pcm = std::vector<int16_t>;  // interleaved stereo

// Tones of (Hz, dBFS peak) on both channels.
inline Pcm tones(double seconds, std::initializer_list<std::pair<double, double>> list) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Pcm out(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0.0;
        for (const auto& [hz, db] : list)
            v += kFullScale * std::pow(10.0, db / 20.0) *
                 std::sin(2.0 * kPi * hz * static_cast<double>(i) / kRate);
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        out[2 * i] = out[2 * i + 1] = s;
    }
    return out;
}

// The samples of a file the program wrote, after its header.
inline Pcm read_pcm(const std::string& path) {
    const std::vector<uint8_t> bytes = siggen::read_file(path);
    Pcm out;
    for (std::size_t i = kHeader; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return out;
}

// Peak amplitude (dBFS) of the component at `hz` on one channel over the
// seconds [from, to).
inline double tone_db(const Pcm& s, double hz, double from, double to, int channel = 0) {
    double c = 0.0, q = 0.0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = a; i < b && 2 * i + 1 < s.size(); ++i) {
        const double ph = 2.0 * kPi * hz * static_cast<double>(i) / kRate;
        c += s[2 * i + channel] * std::cos(ph);
        q += s[2 * i + channel] * std::sin(ph);
    }
    const double amp = 2.0 * std::sqrt(c * c + q * q) / static_cast<double>(b - a);
    return 20.0 * std::log10(std::max(amp, 1e-9) / kFullScale);
}

}  // namespace vantrel::testing
