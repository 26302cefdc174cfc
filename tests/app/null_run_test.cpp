// With every stage off the whole program gives its input back: the same
// length, sample-aligned, sample for sample at 44100 and 48000 Hz (the
// dither never moves an integer sample, the flushed tail included), within
// one step at 96000 Hz (the decimated path band-limits), for every number
// of chain threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/speech_like.h"
#include "tools/signal_gen.h"

namespace vantrel {
namespace {

using testing::run_vantrel;
using testing::RunResult;
using testing::ScratchDir;
using testing::slurp;
using testing::speech_like;
using testing::spill;

// Music-like: a chord with a slow swell and a different balance per
// channel, faded in and out; band-limited below 7 kHz.
std::vector<int16_t> music_like(int rate, double seconds) {
    const long frames = std::lround(seconds * rate);
    std::vector<int16_t> out(static_cast<std::size_t>(frames) * 2);
    const double notes[] = {98.0, 196.0, 246.9, 293.7, 392.0, 587.3, 880.0, 1760.0, 3520.0, 6271.9};
    for (long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        double l = 0, r = 0;
        for (int k = 0; k < 10; ++k) {
            const double s = std::sin(2 * M_PI * notes[k] * t) / (1 + k);
            l += s * (0.3 + 0.05 * k);
            r += s * (0.8 - 0.05 * k);
        }
        const double swell = 0.6 + 0.4 * std::sin(2 * M_PI * 0.5 * t);
        const double fade = std::min({1.0, t / 0.05, (seconds - t) / 0.05});
        out[2 * n] = static_cast<int16_t>(std::lround(0.35 * l * swell * fade * 32767));
        out[2 * n + 1] = static_cast<int16_t>(std::lround(0.35 * r * swell * fade * 32767));
    }
    return out;
}

struct Residual {
    int max_step = 0;
    long moved = 0;
};

Residual compare(const std::vector<int16_t>& in, const std::string& out_bytes) {
    Residual r;
    for (std::size_t i = 0; i < in.size(); ++i) {
        int16_t got;
        std::memcpy(&got, out_bytes.data() + 44 + 2 * i, 2);
        const int d = std::abs(int(got) - int(in[i]));
        r.max_step = std::max(r.max_step, d);
        if (d != 0) ++r.moved;
    }
    return r;
}

std::vector<int16_t> programme_like(int rate, double seconds) {
    return siggen::programme(rate, seconds, 9);
}

struct NullRunCase {
    const char* name;
    std::vector<int16_t> (*make)(int, double);
    int rate;
};

// Each signal at each rate is a test of its own, so they run side by side.
// The generated programme has noise and clicks up to the Nyquist frequency,
// which the decimated path at 96 kHz limits to 24 kHz by design: only the
// band-limited signals go there.
const NullRunCase kNullRunCases[] = {
    {"programme", programme_like, 44100}, {"programme", programme_like, 48000},
    {"speech", speech_like, 44100},       {"speech", speech_like, 48000},
    {"speech", speech_like, 96000},       {"music", music_like, 44100},
    {"music", music_like, 48000},         {"music", music_like, 96000},
};

void PrintTo(const NullRunCase& c, std::ostream* os) { *os << c.name << " at " << c.rate << " Hz"; }

class NullRunOnChains : public ::testing::TestWithParam<NullRunCase> {};

TEST_P(NullRunOnChains, EveryChainCountGivesTheInputBack) {
    const NullRunCase& c = GetParam();
    const int rate = c.rate;
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    spill(dir.file("dsp_vantrel.ini"), "");
    const auto samples = c.make(rate, 1.5);
    const auto wav = siggen::wav_bytes(samples, rate);
    spill(dir.file("in.wav"), std::string(wav.begin(), wav.end()));
    for (int chains = 1; chains <= 7; ++chains) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rate) + " Hz, " +
                     std::to_string(chains) + " chains");
        spill(dir.file("threads.kvs"),
              "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(chains) + "\r\n");
        const RunResult r = run_vantrel(
            dir, {"-q", "-r", std::to_string(rate), "-s", "threads.kvs", "in.wav", "out.wav"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string out = slurp(dir.file("out.wav"));
        ASSERT_EQ(out.size(), wav.size());
        ASSERT_EQ(out.compare(0, 44, std::string(wav.begin(), wav.begin() + 44)), 0);
        const Residual res = compare(samples, out);
        EXPECT_LE(res.max_step, rate == 96000 ? 1 : 0);
        if (chains == 1 || chains == 7)
            std::printf(
                "[ %-11s %6d Hz, %d chains ] largest difference %d step(s), %ld of %zu samples "
                "moved\n",
                c.name, rate, chains, res.max_step, res.moved, samples.size());
    }
}

INSTANTIATE_TEST_SUITE_P(NullRun, NullRunOnChains, ::testing::ValuesIn(kNullRunCases),
                         [](const ::testing::TestParamInfo<NullRunCase>& info) {
                             return std::string(info.param.name) + "_" +
                                    std::to_string(info.param.rate);
                         });

TEST(NullRun, ShortRunsNeverHangAtTheEnd) {
    // Starting and stopping every thread is where a lost wake-up would hang:
    // many short runs, each well inside its time limit.
    ScratchDir dir;
    spill(dir.file("dsp_vantrel.ini"), "");
    const auto wav = siggen::wav_bytes(siggen::programme(44100, 0.2, 4), 44100);
    spill(dir.file("in.wav"), std::string(wav.begin(), wav.end()));
    for (int i = 0; i < 24; ++i) {
        const int chains = 1 + i % 7;
        spill(dir.file("threads.kvs"),
              "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(chains) + "\r\n");
        const RunResult r = run_vantrel(dir, {"-q", "-s", "threads.kvs", "in.wav", "out.wav"});
        ASSERT_EQ(r.exit_code, 0) << "run " << i << " with " << chains << " chains: " << r.err;
    }
}

TEST(NullRun, DelayLineNamesTheChainDelay) {
    ScratchDir dir;
    spill(dir.file("dsp_vantrel.ini"), "");
    const auto wav = siggen::wav_bytes(siggen::sine(44100, 0.3, 440, 0.5), 44100);
    spill(dir.file("in.wav"), std::string(wav.begin(), wav.end()));
    const RunResult r = run_vantrel(dir, {"in.wav", "out.wav"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Two blocks of 4096 frames at 44100 Hz with the default geometry, and
    // a hop of 2048 frames for the second block in flight at one CPU thread.
    EXPECT_NE(r.err.find("DELAY: 12288 samples (6144 stereo samples)"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vantrel
