// The FM hiss remover switched on from a settings file: a mono programme
// with independent hiss on the two channels comes out with less hiss
// between the channels and the programme's level kept, "Difference" gives
// what was taken off, and 1, 2 and 4 chains give the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// RMS in dB (16-bit units) of the mid (+1) or side (-1) signal over seconds
// [from, to).
double level_db(const std::vector<int16_t>& x, int sign, double from, double to) {
    double e = 0.0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = a; i < b; ++i) {
        const double v = 0.5 * (double(x[2 * i]) + sign * double(x[2 * i + 1]));
        e += v * v;
    }
    return 10.0 * std::log10(e / double(b - a) + 1e-12);
}

class HissRemovalRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // 8 s: a 440 Hz tone of -15 dBFS on both channels from 2 s to 6 s,
        // hiss of -45 dBFS on each channel throughout.
        const std::size_t frames = 8 * kRate;
        Rand15 r(9);
        const double hiss = 32768.0 * std::pow(10.0, -45.0 / 20.0) * std::sqrt(3.0);
        in_.resize(2 * frames);
        for (std::size_t i = 0; i < frames; ++i) {
            const bool on = i >= 2 * std::size_t(kRate) && i < 6 * std::size_t(kRate);
            const double t = on ? 5800.0 * std::sin(kTwoPi * 440.0 * double(i) / kRate) : 0.0;
            for (int c = 0; c < 2; ++c) {
                const double v = t + hiss * (r.next() - 16383.5) / 16383.5;
                in_[2 * i + std::size_t(c)] =
                    static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
            }
        }
        ASSERT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in_, kRate)));
    }
    std::vector<int16_t> run(const std::string& settings, const char* chains = "2") {
        std::vector<int16_t> out = run_with_settings(dir_, settings, chains);
        EXPECT_EQ(out.size(), in_.size());
        return out;
    }
    ScratchDir dir_;
    std::vector<int16_t> in_;
};

TEST_F(HissRemovalRun, TheHissBetweenTheChannelsGoesAndTheProgrammeStays) {
    const std::vector<int16_t> off = run(kvs({"[FM Hiss]", "Enabled=0"}));
    const std::vector<int16_t> on = run(kvs({"[FM Hiss]", "Enabled=1"}));
    // Where the tone plays, after the level history has filled.
    EXPECT_LT(level_db(on, -1, 3.0, 5.5), level_db(off, -1, 3.0, 5.5) - 1.5) << "side";
    EXPECT_NEAR(level_db(on, +1, 3.0, 5.5), level_db(off, +1, 3.0, 5.5), 0.5) << "mid";
    // The hiss alone, after the tone.
    EXPECT_LT(level_db(on, -1, 6.5, 7.5), level_db(off, -1, 6.5, 7.5) - 2.5) << "side in the pause";

    const std::vector<int16_t> difference = run(kvs({"[FM Hiss]", "Enabled=1", "Difference=1"}));
    int worst = 0;
    for (std::size_t i = 0; i < off.size(); ++i)
        worst = std::max(worst, std::abs(int(on[i]) + int(difference[i]) - int(off[i])));
    EXPECT_LE(worst, 2) << "removed + difference against the input, in 16-bit steps";

    EXPECT_EQ(run(kvs({"[FM Hiss]", "Enabled=1"}), "1"), on);
    EXPECT_EQ(run(kvs({"[FM Hiss]", "Enabled=1"}), "4"), on);
}

}  // namespace
}  // namespace vantrel::testing
