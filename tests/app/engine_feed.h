#pragma once
// Test helper: the processing engine fed the way the front end feeds it
// (priming with silence, the signal, then the flush of the chain's delay),
// with its output aligned to the input, and measures of the interleaved
// stereo result (16-bit scale).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "processor/processing_engine.h"
#include "tests/support/fft_tables.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {

using EngineSetup = std::function<void(ProcessingEngine&)>;
using Samples = std::vector<float>;  // interleaved stereo, 16-bit scale

inline constexpr float kFeedRate = 44100.0f;
inline constexpr int kFeedPrimingSamples = 65536;
inline constexpr double kFeedFullScale = 32768.0;

// The engine's output for `input`, aligned with it and as long as it. The
// configuration update is asked for on the first sample, and with
// `update_every` > 0 again every `update_every` samples.
inline Samples feed_engine(const Samples& input, const EngineSetup& setup, int chains = 1,
                           float rate = kFeedRate, int64_t update_every = 0) {
    auto engine = make_processing_engine(test_fft_specs());
    EngineProbe(*engine).settings().GlobTHRD = chains;
    // The engine's anti-denormal input offset is seeded from the time of
    // day; one fixed seed makes runs comparable to the last bit.
    EngineProbe(*engine).offset_random().seed(1);
    setup(*engine);
    int64_t index = 0;
    auto feed = [&](float v) {
        const bool update = update_every > 0 ? index % update_every == 0 : index == 0;
        engine->process_sample(v, rate, update ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < kFeedPrimingSamples; ++i) feed(0.0f);
    const int64_t delay = engine->chain_delay();
    Samples out;
    out.reserve(input.size());
    int64_t n = 0;
    for (float x : input) {
        const float y = feed(x);
        if (n++ >= delay) out.push_back(y);
    }
    while (out.size() < input.size()) {
        const float y = feed(0.0f);
        if (n++ >= delay) out.push_back(y);
    }
    return out;
}

inline std::size_t frame_count(const Samples& s) { return s.size() / 2; }

// The largest magnitude over frames [from, to) of both channels.
inline double peak_of(const Samples& s, std::size_t from, std::size_t to) {
    double p = 0.0;
    for (std::size_t i = 2 * from; i < 2 * to && i < s.size(); ++i)
        p = std::max(p, std::fabs(double{s[i]}));
    return p;
}

// A sine on both channels at `amplitude` (16-bit scale).
inline Samples stereo_tone(double seconds, double frequency, double amplitude,
                           float rate = kFeedRate) {
    const std::size_t n = static_cast<std::size_t>(seconds * rate);
    Samples out(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const float v = static_cast<float>(
            amplitude * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

}  // namespace vantrel::testing
