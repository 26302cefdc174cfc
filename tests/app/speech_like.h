#pragma once
// A speech-like test signal for the runs of the program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vantrel::testing {

// Speech-like: harmonics of a gliding 120-220 Hz voice with formant weights,
// in syllables of 4 per second. Band-limited (below 4 kHz) and faded in and
// out, so it passes the 24 kHz band limit of the decimated high-rate path
// untouched.
inline std::vector<int16_t> speech_like(int rate, double seconds) {
    const long frames = std::lround(seconds * rate);
    std::vector<int16_t> out(static_cast<std::size_t>(frames) * 2);
    double phase = 0;
    for (long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double f0 = 170 + 50 * std::sin(2 * M_PI * 0.7 * t);
        phase += 2 * M_PI * f0 / rate;
        double v = 0;
        for (int h = 1; h * f0 < 4000; ++h) {
            const double f = h * f0;
            const double formant = std::exp(-std::pow((f - 700) / 300, 2)) +
                                   0.6 * std::exp(-std::pow((f - 1800) / 400, 2));
            // Harmonics fade out towards 4 kHz, so none switches on or off
            // with a click as the voice glides.
            const double taper =
                f < 3000 ? 1.0 : std::pow(std::cos((f - 3000) / 1000 * M_PI / 2), 2);
            v += (0.2 + formant) * taper / h * std::sin(h * phase);
        }
        const double syllable = 0.5 + 0.5 * std::sin(2 * M_PI * 4 * t);
        const double fade = std::min({1.0, t / 0.05, (seconds - t) / 0.05});
        const double s = 0.3 * v * syllable * fade;
        out[2 * n] = static_cast<int16_t>(std::lround(s * 32767));
        out[2 * n + 1] = static_cast<int16_t>(std::lround(0.8 * s * 32767));
    }
    return out;
}

}  // namespace vantrel::testing
