// The stereo boost band processor on the chain's overlapping blocks: mono
// passes unchanged, a weak side signal is raised up to the cap, the lowest
// band is never touched, and the record's switches act as stated.
#include "modules/stereo/stereo_boost_bands.h"
#include "tests/support/fft_tables.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "modules/stereo/stereo_boost.h"
#include "tests/modules/shared/band_stream.h"

namespace vantrel {
namespace {

using band_test::BandTest;
using band_test::Stereo;

class StereoBoostBandsTest : public BandTest {
protected:
    void SetUp() override {
        BandTest::SetUp();
        // The record the stage fills from the default multiband settings.
        for (std::size_t b = 1; b <= 5; ++b) {
            record_.band_maximum[b] = 20000.0f;
            record_.band_attack[b] = 0.00005f;
            record_.band_decay[b] = 0.0004f;
        }
        record_.band_maximum[5] = 3390.0f;
        record_.strength = 1.0f;
        record_.maximum_amplification = 3.0f;
        record_.multiplier = 1.0f;
        record_.never_below_input_level = 1;
    }
    Stereo boost_stream(StereoBoostBandProcessor& p, const Stereo& in) {
        return stream(in, [&](float* planar) {
            const StageBlock b = block();
            StereoBoostBandRun run;
            run.format = b.format;
            run.context = b.context;
            run.block = planar;
            run.settings = &record_;
            p.run_bands(run);
        });
    }
    StereoBoostBandSettings record_;
};

TEST_F(StereoBoostBandsTest, MonoPassesUnchanged) {
    std::fill(record_.band_maximum.begin(), record_.band_maximum.end(), 200.0f);
    StereoBoostBandProcessor p;
    p.transforms = test_fft_specs();
    const Stereo in = mix(tone(1000.0, 8000.0, 0.0, 2.0), tone(6000.0, 3000.0, 0.0, 2.0));
    const Stereo out = boost_stream(p, in);
    const auto count = static_cast<int64_t>(in.size() / 2);
    // No side to raise; the five bands add up to the input.
    EXPECT_LT(worst_difference(out, in, 0, count), 0.01);
}

// A 1 kHz tone (band 2) whose side lies 20 dB under its mid: the mid
// detector drives the mid gain further down than the side detector drives
// the side gain, and the side is multiplied by their ratio, up to the cap.
// The mid stays as it is.
TEST_F(StereoBoostBandsTest, WeakSideIsRaisedUpToItsCap) {
    constexpr double kCap3 = 9.5424, kCap2 = 6.0206;  // 20 log10 of 3 and 2
    struct Case {
        const char* name;
        float threshold;  // of band 2
        float cap;        // negative: none
        float multiplier;
        uint8_t above;           // never below the band's own side
        double low_db, high_db;  // change of the side
    };
    // The gains move a little within each cycle of the tone, so near the
    // cap their ratio stays under it for part of the cycle: up to 0.1 dB.
    const Case cases[] = {
        {"cap 3", 50.0f, 3.0f, 1.0f, 1, kCap3 - 0.1, kCap3 + 0.01},
        {"cap 2", 50.0f, 2.0f, 1.0f, 1, kCap2 - 0.1, kCap2 + 0.01},
        {"no cap", 50.0f, -1.0f, 1.0f, 1, kCap3, 20.0},
        // At the default thresholds the ratio stays under the cap.
        {"default threshold", 20000.0f, 3.0f, 1.0f, 1, 1.0, kCap3 - 1.0},
        // Multiplier 0 makes the band mono, unless it may not fall below
        // its own side.
        {"multiplier 0", 50.0f, 3.0f, 0.0f, 0, -200.0, -40.0},
        {"multiplier 0, never below", 50.0f, 3.0f, 0.0f, 1, -0.01, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record_.band_maximum[3] = c.threshold;
        record_.maximum_amplification = c.cap;
        record_.multiplier = c.multiplier;
        record_.never_below_input_level = c.above;
        StereoBoostBandProcessor p;
        p.transforms = test_fft_specs();
        const Stereo in = tone(1000.0, 8000.0, 800.0, 4.0);
        const Stereo out = boost_stream(p, in);
        // The last second, long after the gains have settled.
        const int64_t to = static_cast<int64_t>(in.size() / 2) - frames();
        const int64_t from = to - static_cast<int64_t>(rate());
        const double side = db(amplitude(out, 1000.0, 3, from, to) / 800.0);
        const double mid = db(amplitude(out, 1000.0, 2, from, to) / 8000.0);
        std::printf(
            "[ stereo boost ] %s: side %+.2f dB, mid %+.4f dB (gains: mid %.4f, side %.4f)\n",
            c.name, side, mid, p.mid_gain(2), p.side_gain(2));
        EXPECT_GE(side, c.low_db);
        EXPECT_LE(side, c.high_db);
        EXPECT_NEAR(mid, 0.0, 0.01);
    }
}

// A reset returns every gain to 1, those the detectors drove down included.
TEST_F(StereoBoostBandsTest, AResetReturnsTheDrivenGainsToOne) {
    record_.band_maximum[3] = 50.0f;
    StereoBoostBandProcessor p;
    p.transforms = test_fft_specs();
    boost_stream(p, tone(1000.0, 8000.0, 800.0, 1.0));
    ASSERT_LT(p.mid_gain(2), 0.5f);
    ASSERT_LT(p.side_gain(2), 1.0f);
    p.reset();
    for (int32_t b = 0; b < 5; ++b) {
        EXPECT_EQ(p.mid_gain(b), 1.0f) << "band " << b;
        EXPECT_EQ(p.side_gain(b), 1.0f) << "band " << b;
    }
}

// Below the first crossing (64.6 Hz) the block passes as it is, however
// hard the next band is driven.
TEST_F(StereoBoostBandsTest, ContentBelowTheFirstCrossingIsUntouched) {
    record_.band_maximum[1] = record_.band_maximum[2] = 100.0f;
    StereoBoostBandProcessor p;
    p.transforms = test_fft_specs();
    const Stereo in = tone(40.0, 8000.0, 800.0, 3.0);
    const Stereo out = boost_stream(p, in);
    const auto count = static_cast<int64_t>(in.size() / 2);
    const double worst = worst_difference(out, in, frames(), count - frames());
    std::printf("[ stereo boost ] 40 Hz with side: largest difference %.3f of a 16-bit step\n",
                worst);
    // The tone's window leakage into band 1 is far below a step.
    EXPECT_LT(worst, 0.2);
}

// The processor's further members have their sizes and, after the
// construction and after every reset, their reset values: 0 for the values
// and counters, -1 for the two position words, 1 for every switch.
TEST_F(StereoBoostBandsTest, FurtherMembersHaveTheirSizesAndResetValues) {
    using M = StereoBoostBandProcessor::FurtherMembers;
    static_assert(sizeof(M::channel_band_pairs) == 2 * 6 * 2 * sizeof(float));
    static_assert(sizeof(M::band_pairs) == 6 * 2 * sizeof(float));
    static_assert(sizeof(M::band_values_a) == 6 * sizeof(float));
    static_assert(sizeof(M::band_values_b) == 6 * sizeof(float));
    static_assert(sizeof(M::counts) == 2 * sizeof(int32_t));
    static_assert(sizeof(M::pair) == 2 * sizeof(float));
    static_assert(sizeof(M::positions) == 2 * sizeof(int32_t));
    static_assert(sizeof(M::band_switches) == 4 * 6);
    static_assert(sizeof(M::switches) == 2);
    static_assert(StereoBoostBandProcessor::kStatisticsBuckets == 2 * 6 * 128);
    const auto at_reset = [](const StereoBoostBandProcessor& p) {
        const M& m = p.further;
        for (const auto& channel : m.channel_band_pairs)
            for (const auto& pair : channel)
                for (float v : pair) EXPECT_EQ(v, 0.0f);
        for (const auto& pair : m.band_pairs)
            for (float v : pair) EXPECT_EQ(v, 0.0f);
        for (float v : m.band_values_a) EXPECT_EQ(v, 0.0f);
        for (float v : m.band_values_b) EXPECT_EQ(v, 0.0f);
        for (int32_t v : m.counts) EXPECT_EQ(v, 0);
        for (float v : m.pair) EXPECT_EQ(v, 0.0f);
        for (int32_t v : m.positions) EXPECT_EQ(v, -1);
        for (const auto& row : m.band_switches)
            for (uint8_t v : row) EXPECT_EQ(v, 1);
        for (uint8_t v : m.switches) EXPECT_EQ(v, 1);
        for (uint64_t v : p.statistics()) EXPECT_EQ(v, 0u);
    };
    StereoBoostBandProcessor p;
    p.transforms = test_fft_specs();
    at_reset(p);
    // A run leaves them as they are; the reset writes them again.
    boost_stream(p, tone(1000.0, 8000.0, 800.0, 0.5));
    at_reset(p);
    M& m = p.further;
    m.channel_band_pairs[1][5] = {3.0f, 4.0f};
    m.band_pairs[2][1] = 5.0f;
    m.band_values_a[0] = m.band_values_b[5] = 6.0f;
    m.counts = {7, 8};
    m.pair = {9.0f, 10.0f};
    m.positions = {11, 12};
    m.band_switches[3][4] = 0;
    m.switches = {0, 0};
    p.reset();
    at_reset(p);
}

}  // namespace
}  // namespace vantrel
