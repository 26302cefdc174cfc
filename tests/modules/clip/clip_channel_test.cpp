// The pieces of the clipper's per-channel stage on small blocks: the block
// measurement's frame geometry and steps, the highs-against-lows ratio, the
// band gains on the ceilings, the bin helpers, the envelope clippers, the
// bass split clip, the segment clamp and the spreading of the ceilings.
#include "modules/clip/clip_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/fft_resample.h"
#include "tests/support/fft_tables.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {
namespace {

class ChannelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }

    void SetUp() override {
        ch = std::make_unique<ClipChannel>();
        ch->transforms = test_fft_specs();
        runs.assign(19 * kClipRunFloats, 0.0f);
        scratch.assign(kClipRunFloats, 0.0f);
        geometry(12);
    }
    void geometry(int32_t order, float rate = 44100.0f) {
        ch->set_block_order(order);
        ch->rate = rate;
        env.assign(static_cast<std::size_t>(1) << order, 1.0f);
        ch->envelope = env.data();
        ch->w.filtered_maxima = runs.data();
        ch->w.tmp = runs.data() + kClipRunFloats;
        ch->w.darr = runs.data() + 2 * kClipRunFloats;
        ch->w.new_highs_gap = runs.data() + 3 * kClipRunFloats;
    }
    int32_t n() const { return ch->fft_size; }

    std::unique_ptr<ClipChannel> ch;
    std::vector<float> runs, scratch, env;
};

float tone(int32_t i, double hz, double amplitude, double rate = 44100.0) {
    return static_cast<float>(amplitude * std::sin(2.0 * M_PI * hz * i / rate));
}

// Strictness P gives P + 2 clip steps (at least 2), the first 4x step by a
// table, and strict clipping from 6 on.
TEST_F(ChannelFixture, StrictnessGivesTheStepsOfTheSeries) {
    struct Case {
        int32_t strictness, steps, first4x;
        uint8_t strict;
    };
    const Case cases[] = {{-3, 2, 1, 0}, {0, 2, 1, 0}, {2, 4, 3, 0}, {3, 5, 3, 0},
                          {5, 7, 4, 0},  {6, 8, 0, 1}, {9, 11, 0, 1}};
    std::vector<float> x(4096, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strictness);
        ch->p.strictness = c.strictness;
        const ClipMeasure m = ch->clip_measure_block(scratch.data(), x.data(), x.data());
        EXPECT_EQ(m.steps, c.steps);
        EXPECT_EQ(m.first4x, c.first4x);
        EXPECT_EQ(ch->strict, c.strict);
        EXPECT_EQ(m.overlap1024, 512);
        EXPECT_FLOAT_EQ(m.energy, 0.1f);
    }
}

// The overlap of the 256-point frames by block order with the CPU shortcuts
// on (off: always 128), and the frame counts of a 4096 block: 256-point
// frames at overlap 128, 64 and 32, 1024-point frames at overlap 512.
TEST_F(ChannelFixture, FrameGeometry) {
    struct OverlapCase {
        int32_t order;
        uint8_t shortcuts;
        int32_t overlap;
    };
    const OverlapCase overlaps[] = {{9, 1, 128}, {10, 1, 64},  {11, 1, 32},
                                    {12, 1, 64}, {11, 0, 128}, {12, 0, 128}};
    for (const OverlapCase& c : overlaps) {
        SCOPED_TRACE(testing::Message()
                     << "order " << c.order << " shortcuts " << int(c.shortcuts));
        geometry(c.order);
        ch->p.shortcuts = c.shortcuts;
        std::vector<float> x(static_cast<std::size_t>(n()), 0.0f);
        EXPECT_EQ(ch->clip_measure_block(scratch.data(), x.data(), x.data()).overlap256, c.overlap);
    }
    struct FrameCase {
        int32_t order, b, overlap, frames;
    };
    const FrameCase frames[] = {
        {8, 256, 128, 31}, {8, 256, 64, 21}, {8, 256, 32, 18}, {10, 1024, 512, 7}};
    geometry(12);
    std::vector<float> x(4096);
    for (int i = 0; i < 4096; ++i) x[static_cast<std::size_t>(i)] = tone(i, 1000.0, 10000.0);
    ch->clip_measure_block(scratch.data(), x.data(), x.data());  // the clean copy
    std::vector<float> window(1024, 1.0f), weights(513, 1.0f), table(40 * 1028);
    for (const FrameCase& c : frames) {
        SCOPED_TRACE(testing::Message() << c.b << " at overlap " << c.overlap);
        std::fill(table.begin(), table.end(), -1.0f);
        ch->frame_ceilings(scratch.data(), c.order, c.b, c.overlap, window.data(), table.data(),
                           1028, weights.data(), weights.data(), 1.0f, false, 0.0f);
        int32_t rows = 0;
        while (rows < 40 && table[static_cast<std::size_t>(rows) * 1028] >= 0.0f) ++rows;
        EXPECT_EQ(rows, c.frames);
        // The top bin of every frame is 0; the tone's bin is its magnitude.
        EXPECT_EQ(table[static_cast<std::size_t>(c.b)], 0.0f);
    }
}

// The block ceilings cross from the band weight to the plain magnitude
// between about 1 and 2 kHz: d starts at 2 and falls by 1 / (bin of
// 1000 Hz) before each bin, the bin of F Hz being F x f / sr in that order,
// and the weight's reach is clamp(d, 0, 1). An impulse gives every bin the
// same magnitude; a mid offset of a million makes the weight from 350 Hz to
// 3 kHz a million times the reach, so the ceilings show the ramp itself, to
// the last bit, at 44.1 and 48 kHz (where the two orders of that product
// round apart) and at 32 kHz.
TEST_F(ChannelFixture, BlockCeilingsCrossToThePlainMagnitudeFromOneToTwoKilohertz) {
    for (const float rate : {44100.0f, 48000.0f, 32000.0f}) {
        SCOPED_TRACE(rate);
        geometry(12, rate);
        ch->p = ClipChannelParams{};
        ch->p.LdDisMi = 1.0e6f;
        ch->p.loud_highs_only = 0;
        ch->p.LdDisSpr = 0;
        ch->p.LdDisCo = 0;
        ch->p.LdAirSho = ch->p.LdAirLon = 0.0f;
        std::vector<float> x(4096, 0.0f);
        x[0] = 1000.0f;
        ch->clip_measure_block(scratch.data(), x.data(), x.data());
        const float* C = ch->bin_ceilings();
        const float step = 1.0f / (1000.0f * 4096.0f / rate);
        const auto top = static_cast<int32_t>(3000.0f * 4096.0f / rate);  // the weight's end
        float d = 2.0f;
        for (int32_t k = 0; k < top; ++k) {
            d -= step;
            const float reach = std::min(std::max(d, 0.0f), 1.0f);
            if (static_cast<float>(k) * rate / 4096.0f < 350.0f) continue;
            ASSERT_EQ(C[2 * k], (1.0f + 1.0e6f * reach) * 1000.0f + 1e-8f) << k;
            ASSERT_EQ(C[2 * k + 1], C[2 * k]) << k;
        }
    }
}

// The band gains on the ceilings cross from bass to mid between 250 and
// 500 Hz and from mid to high between 4000 and 6000 Hz, in the frames by the
// frequency of each frame bin, at 44.1 and 48 kHz.
TEST_F(ChannelFixture, BandGainsOnTheFrameCeilings) {
    struct Case {
        float rate;
        int32_t pair;  // 256-point bin
        float factor;  // with bass 2, mid 1, high 4
    };
    auto law = [](double t) {
        if (t < 250) return 2.0;
        if (t < 500) {
            const double b = (500 - t) * 0.004;
            return 2 * b + (1 - b);
        }
        if (t < 4000) return 1.0;
        if (t < 6000) {
            const double m = (6000 - t) * 0.0005;
            return m + (1 - m) * 4;
        }
        return 4.0;
    };
    const Case cases[] = {
        {48000.0f, 1, 2.0f},
        {48000.0f, 2, float(law(375.0))},
        {48000.0f, 31, float(law(31 * 187.5))},
        {48000.0f, 32, 4.0f},
        {48000.0f, 128, 4.0f},
        {44100.0f, 2, float(law(2 * 44100 / 256.0))},
        {44100.0f, 34, float(law(34 * 44100 / 256.0))},
        {44100.0f, 35, 4.0f},
        {44100.0f, 39, 4.0f},
        {44100.0f, 40, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, pair " << c.pair);
        geometry(12, c.rate);
        std::fill_n(ch->short_ceilings(), kShortFrameRows * kShortRowFloats, 1.0f);
        ch->band_gain_bass = 2.0f;
        ch->band_gain_mid = 1.0f;
        ch->band_gain_high = 4.0f;
        ch->apply_band_gains(128, 512);
        for (int32_t row : {0, 30}) {
            const float* r = ch->short_ceilings() + row * kShortRowFloats;
            EXPECT_NEAR(r[2 * c.pair], c.factor, 1e-5f) << "row " << row;
            EXPECT_EQ(r[2 * c.pair], r[2 * c.pair + 1]);
        }
    }
}

// On the block ceilings the gains go by bin: bass below the bin of 250 Hz,
// a ramp to mid up to the bin of 500 Hz, mid up to the bin of 4000 Hz
// rounded up to a multiple of 8, a ramp to high up to that of 6000 Hz, then
// high. Each ramp starts half a step in: with n bins its first weight is
// 1 - 1 / (2 (n + 1)). A bin is int(f x L / r + 0.5); at 102081 Hz that
// makes the bin of 4000 Hz 161 (160.99998 had the rate divided first), so
// the mid gain holds up to bin 167.
TEST_F(ChannelFixture, BandGainsOnTheBlockCeilings) {
    struct Case {
        float rate;
        int32_t bin;
        double factor;  // with bass 2, mid 1, high 4
    };
    const Case cases[] = {
        {44100.0f, 22, 2.0},
        {44100.0f, 23, 1.0 + (1.0 - 1.0 / 48.0)},  // k250 = 23, k500 = 46
        {44100.0f, 46, 1.0},
        {44100.0f, 375, 1.0},
        {44100.0f, 376, 1.0 + 3.0 / 370.0},  // k4000 = 376, k6000 = 560
        {44100.0f, 559, 1.0 + 3.0 * 183.5 / 185.0},
        {44100.0f, 560, 4.0},
        {44100.0f, 2048, 4.0},
        {102081.0f, 160, 1.0},
        {102081.0f, 167, 1.0},
        {102081.0f, 168, 1.0 + 3.0 / 162.0},  // k4000 = 168, k6000 = 248
        {102081.0f, 248, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, bin " << c.bin);
        geometry(12, c.rate);
        std::fill_n(ch->bin_ceilings(), kClipSpectrumFloats, 1.0f);
        ch->band_gain_bass = 2.0f;
        ch->band_gain_mid = 1.0f;
        ch->band_gain_high = 4.0f;
        ch->apply_band_gains(128, 512);
        const float* C = ch->bin_ceilings();
        EXPECT_NEAR(C[2 * c.bin], c.factor, 1e-5 * c.factor);
        EXPECT_EQ(C[2 * c.bin], C[2 * c.bin + 1]);
    }
}

TEST(SpectralBins, BinOfFrequency) {
    struct Case {
        float freq;
        int32_t n;
        float rate;
        int32_t bin;
    };
    const Case cases[] = {{-1.0f, 4096, 44100.0f, 2048}, {0.0f, 4096, 44100.0f, 0},
                          {1000.0f, 4096, 44100.0f, 92}, {30000.0f, 4096, 44100.0f, 2048},
                          {-1.0f, 256, 48000.0f, 128},   {0.0f, 64, 0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(bin_of_frequency(c.freq, c.n, c.rate), c.bin) << c.freq << " Hz";
}

// The band masks: low-pass, high-pass (the top bin cleared), the one-bin
// ramp at DC dropped, and the DC-only flag.
TEST(SpectralBins, BandMaskShapes) {
    const int32_t n = 64;
    const float rate = 6400.0f;  // 100 Hz per bin
    struct Case {
        float f1, f2, f3, f4;
        std::vector<float> gain;  // bins 0..32
        int32_t flag;
    };
    std::vector<float> all(33, 1.0f);
    std::vector<float> no_top = all;
    no_top[32] = 0.0f;
    std::vector<float> low(33, 0.0f);
    low[0] = low[1] = low[2] = 1.0f;
    low[3] = 1.0f;
    low[4] = 0.75f;
    low[5] = 0.5f;
    std::vector<float> high = no_top;
    high[0] = high[1] = 0.0f;
    high[2] = 0.0f;
    high[3] = 0.25f;
    high[4] = 0.5f;
    std::vector<float> dc(33, 0.0f);
    dc[0] = 1.0f;
    const Case cases[] = {
        {0, 0, -1, -1, no_top, 0},    // only the top bin goes
        {0, 0, 300, 600, low, 0},     // passes to 300 Hz, falls to 0 at 600 Hz
        {200, 500, -1, -1, high, 0},  // rises from 200 to 500 Hz
        {0, 100, 0, 100, dc, 1},      // a one-bin ramp at DC is dropped: DC alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << "/" << c.f2 << "/" << c.f3 << "/" << c.f4);
        std::vector<float> s(n + 2, 1.0f);
        EXPECT_EQ(spectral_band_mask(s.data(), n, rate, c.f1, c.f2, c.f3, c.f4), c.flag);
        for (int32_t k = 0; k <= n / 2; ++k) {
            EXPECT_NEAR(s[2 * k], c.gain[static_cast<std::size_t>(k)], 1e-6f) << k;
            EXPECT_EQ(s[2 * k], s[2 * k + 1]) << k;
        }
    }
}

TEST_F(ChannelFixture, BinLimitHoldsEveryBinUnderItsCeiling) {
    geometry(8);
    std::vector<float> s(258), ceilings(258, 10.0f);
    for (int k = 0; k < 258; ++k) s[k] = (k % 3 == 0) ? 30.0f : 2.0f;
    s[0] = 1000.0f;
    std::vector<float> kept = s;
    ch->limit_bin_magnitudes(kept.data(), ceilings.data(), nullptr, 256, 1.0f, true);
    EXPECT_EQ(kept[0], 1000.0f);  // the DC value survives
    ch->limit_bin_magnitudes(s.data(), ceilings.data(), nullptr, 256, 1.0f, false);
    EXPECT_NEAR(s[0], 10.0f, 1e-4f);
    for (int k = 1; k <= 128; ++k) {
        EXPECT_LE(std::hypot(s[2 * k], s[2 * k + 1]), 10.0f * (1 + 1e-6f)) << k;
        if ((2 * k) % 3 != 0 && (2 * k + 1) % 3 != 0) {
            EXPECT_EQ(s[2 * k], 2.0f) << k;  // already under its ceiling
        }
    }
}

// How much louder the highs are than the lows, on 4096 points at 44.1 kHz:
// the lows are bins 0 .. 184 (below 2000 Hz), the highs bins 232 .. 2047
// (from 2500 Hz, Nyquist left out); each energy starts at 1. The result is
// the highs' root energy over the lows' less one, within 0 .. 1.
TEST_F(ChannelFixture, LoudHighsRatioComparesTheBandsRootEnergies) {
    struct Bin {
        int32_t k;
        float magnitude;
    };
    struct Case {
        const char* name;
        std::vector<Bin> bins;
        double want;
    };
    const auto ratio = [](double low, double high) {
        const double a = std::sqrt(1.0 + low * low);
        return std::min(1.0, std::max(0.0, std::sqrt(1.0 + high * high) - a) / a);
    };
    const Case cases[] = {
        {"lows only", {{10, 1000.0f}}, 0.0},
        {"highs half again as loud", {{10, 1000.0f}, {1000, 1500.0f}}, ratio(1000.0, 1500.0)},
        {"highs twice as loud", {{184, 1000.0f}, {232, 2000.0f}}, ratio(1000.0, 2000.0)},
        {"highs three times as loud", {{10, 1000.0f}, {2047, 3000.0f}}, 1.0},
        {"highs quieter", {{10, 1000.0f}, {1000, 500.0f}}, 0.0},
        {"between the bands", {{10, 1000.0f}, {185, 3000.0f}, {231, 3000.0f}}, 0.0},
        {"at Nyquist", {{10, 1000.0f}, {2048, 3000.0f}}, 0.0},
        {"silence", {}, 0.0},
    };
    std::vector<float> s(4098);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(s.begin(), s.end(), 0.0f);
        for (const Bin& b : c.bins) s[static_cast<std::size_t>(2 * b.k)] = b.magnitude;
        // Single-precision sums of a million: a few parts in ten million.
        EXPECT_NEAR(ch->loud_highs_ratio(s.data()), c.want, 1e-6);
    }
}

// The envelope clippers on single values: ceilings u = level x envelope.
TEST_F(ChannelFixture, EnvelopeClippers) {
    geometry(4);  // 16 samples
    struct Case {
        const char* name;
        float x, level, floor, pos, neg, envelope;
        int kind;  // 0 hard, 1 reflect, 2 soft first step
        float expected;
    };
    const Case cases[] = {
        {"hard: on the ceiling", 100.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0, 100.0f},
        {"hard: above", 150.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0, 100.0f},
        {"hard: positive factor", 150.0f, 100.0f, 0.0f, 1.2f, 0.5f, 1.0f, 0, 120.0f},
        {"hard: negative factor", -150.0f, 100.0f, 0.0f, 1.2f, 0.5f, 1.0f, 0, -50.0f},
        {"hard: envelope 0", 150.0f, 100.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0, 0.0f},
        {"reflect: floor = level is a clamp", 170.0f, 100.0f, 100.0f, 1.0f, 1.0f, 1.0f, 1, 100.0f},
        {"reflect: floor 0 mirrors", 130.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1, 70.0f},
        {"reflect: at 2u or beyond gives 0", 250.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f},
        {"reflect: negative", -130.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1, -70.0f},
        {"reflect: inside unchanged", 99.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1, 99.0f},
        {"soft: first step clamps", 180.0f, 100.0f, 0.0f, 0.9f, 0.9f, 1.0f, 2, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ch->p.positive_factor = c.pos;
        ch->p.negative_factor = c.neg;
        std::vector<float> x(16, c.x), e(16, c.envelope);
        if (c.kind == 0) ch->hard_clip(x.data(), e.data(), c.level, false);
        if (c.kind == 1) ch->reflect_clip(x.data(), e.data(), c.level, c.floor);
        if (c.kind == 2) ch->soft_clip(x.data(), e.data(), c.level, c.floor, 1, false, 0.0f, false);
        for (float v : x) EXPECT_NEAR(v, c.expected, 1e-4f);
        std::vector<float> x2(32, c.x), x4(64, c.x);
        if (c.kind == 0) {
            ch->hard_clip_2x(x2.data(), e.data(), c.level);
            ch->hard_clip_4x(x4.data(), e.data(), c.level);
        } else if (c.kind == 1) {
            ch->reflect_clip_2x(x2.data(), e.data(), c.level, c.floor);
            ch->reflect_clip_4x(x4.data(), e.data(), c.level, c.floor);
        } else {
            continue;
        }
        for (float v : x2) EXPECT_NEAR(v, c.expected, 1e-4f);
        for (float v : x4) EXPECT_NEAR(v, c.expected, 1e-4f);
    }
}

// Later soft steps place a sample that still overshoots below its ceiling,
// by at most 7 times the overshoot and less where the first step removed
// much; they never change its sign. With factors 1 and a non-strict channel
// the soft clip reflects instead and leaves the clip excess alone.
TEST_F(ChannelFixture, SoftClipSteps) {
    geometry(4);
    std::vector<float> e(16, 1.0f);
    ch->p.positive_factor = ch->p.negative_factor = 0.98f;
    ch->strict = 0;
    std::vector<float> x(16, 200.0f);
    ch->soft_clip(x.data(), e.data(), 100.0f, 0.0f, 1, false, 0.0f, false);  // 98, excess 102
    EXPECT_FLOAT_EQ(ch->clip_excess()[0], 102.0f);
    std::vector<float> y(16);
    for (int i = 0; i < 16; ++i) y[i] = 98.0f + static_cast<float>(i);  // overshoot 0..15
    ch->soft_clip(y.data(), e.data(), 100.0f, 0.0f, 2, false, 0.0f, false);
    for (int i = 0; i < 16; ++i) {
        const float d = static_cast<float>(i);
        const float t = std::min(0.5f, d / (1.0f + 102.0f));
        EXPECT_NEAR(y[i], 98.0f - d * (1.0f / (1.0f - t) - 1.0f), 1e-3f) << i;
        EXPECT_LE(98.0f - y[i], d + 1e-4f) << i;  // moved by at most its overshoot again
    }
    // A huge overshoot at progress 1 is capped at the sample's own size.
    std::vector<float> z(16, -1e6f), zero_excess(16, 0.0f);
    std::fill_n(ch->clip_excess(), 16, 0.0f);
    ch->soft_clip(z.data(), e.data(), 100.0f, 0.0f, 3, false, 1.0f, false);
    for (float v : z) EXPECT_LE(v, 0.0f);
    // The reflecting fast path.
    ch->p.positive_factor = ch->p.negative_factor = 1.0f;
    std::fill_n(ch->clip_excess(), 16, 5.0f);
    std::vector<float> r(16, 130.0f);
    ch->soft_clip(r.data(), e.data(), 100.0f, 90.0f, 1, false, 0.0f, false);
    for (float v : r) EXPECT_FLOAT_EQ(v, 90.0f);
    EXPECT_FLOAT_EQ(ch->clip_excess()[0], 5.0f);
}

// The bass split clip of the final-limiter call: a bass tone comes out at
// 24000 times the envelope, a tone above 300 Hz at 30000.
TEST_F(ChannelFixture, BassSplitClip) {
    struct Case {
        double hz, expected;
    };
    const Case cases[] = {{60.0, 24000.0}, {1000.0, 30000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        std::vector<float> x(4096);
        // A whole number of periods, so the block's spectrum has no leakage.
        const double hz = std::round(c.hz * 4096 / 44100.0) * 44100.0 / 4096;
        for (int i = 0; i < 4096; ++i) x[static_cast<std::size_t>(i)] = tone(i, hz, 32767.0);
        ch->split_clip_bass(scratch.data(), x.data());
        double peak = 0.0;
        for (float v : x) peak = std::max(peak, std::fabs(double{v}));
        EXPECT_NEAR(peak, c.expected, 0.002 * c.expected);
    }
}

// The low band put back after a pre-step: bins 0 .. q24 from the start
// spectrum and a crossfade over bins q24 .. q48 (the multiples of 8 nearest
// 2400 and 4800 Hz), put back twice, so that a block restored on silence
// holds the start spectrum up to bin q24 (which the crossfade finds copied
// already) and the start spectrum times 1 - t^2 above it, t = (j + 1) /
// (q48 - q24 + 1) at bin q24 + j. Below 9.6 kHz q48 lies beyond the last bin, N/2, and the
// ramp stops there with the steps it has up to 4800 Hz; below 4.8 kHz the
// whole spectrum is the start's.
TEST_F(ChannelFixture, ThePreStepRestoreCrossfadesTwiceOnTheRampTo4800Hz) {
    struct Case {
        int32_t order;
        float rate;
    };
    const Case cases[] = {
        {12, 44100.0f}, {11, 32000.0f}, {12, 8000.0f}, {10, 8000.0f}, {12, 4000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " at " << c.rate);
        geometry(c.order, c.rate);
        const int32_t N = n(), half = N / 2;
        const auto edge = [&](float hz) {
            return std::min(nearest8(static_cast<int32_t>(static_cast<float>(N) * hz / c.rate)), N);
        };
        const int32_t q24 = edge(2400.0f), q48 = edge(4800.0f);
        std::vector<float> start(static_cast<std::size_t>(N) + 2);
        for (int32_t k = 0; k <= half; ++k) {
            start[2 * static_cast<std::size_t>(k)] = 1000.0f + static_cast<float>(k % 7);
            start[2 * static_cast<std::size_t>(k) + 1] = k == 0 || k == half ? 0.0f : -500.0f;
        }
        std::vector<float> x(static_cast<std::size_t>(N) + 2, 0.0f);
        ch->restore_low_band(x.data(), start.data());
        forward_in_place(test_fft_specs(), x.data(), c.order);
        const float R = static_cast<float>(q48 - q24 + 1);
        for (int32_t k = 0; k <= half; ++k) {
            const double t = k <= q24 ? 0.0 : k > q48 ? 1.0 : (k - q24 + 1) / double{R};
            for (int32_t part = 0; part < 2; ++part) {
                const std::size_t i = 2 * static_cast<std::size_t>(k) + part;
                ASSERT_NEAR(x[i], start[i] * (1.0 - t * t), 0.02)
                    << "bin " << k << " part " << part;
            }
        }
    }
}

// The restore is two passes of a transform of the block, the copy and
// crossfade of its bins and the transform back: the same floats as two such
// passes written out here, which round otherwise than one pass weighted by
// t^2.
TEST_F(ChannelFixture, ThePreStepRestoreIsTwoWholePasses) {
    for (const float rate : {44100.0f, 8000.0f}) {
        SCOPED_TRACE(rate);
        geometry(12, rate);
        const int32_t N = n(), half = N / 2;
        const auto edge = [&](float hz) {
            return std::min(nearest8(static_cast<int32_t>(static_cast<float>(N) * hz / rate)), N);
        };
        const int32_t q24 = edge(2400.0f), q48 = edge(4800.0f);
        std::vector<float> block(static_cast<std::size_t>(N) + 2, 0.0f), start(block.size());
        for (int32_t i = 0; i < N; ++i) {
            block[static_cast<std::size_t>(i)] =
                tone(i, 3100.0, 9000.0, rate) + tone(i, 700.0, 5000.0, rate);
            start[static_cast<std::size_t>(i)] = tone(i, 1900.0, 12000.0, rate);
        }
        forward_in_place(test_fft_specs(), start.data(), 12);
        std::vector<float> plain = block;
        for (int pass = 0; pass < 2; ++pass) {
            forward_in_place(test_fft_specs(), plain.data(), 12);
            std::copy_n(start.begin(), 2 * std::min(q24, half) + 2, plain.begin());
            const float R = static_cast<float>(q48 - q24 + 1);
            for (int32_t j = 0; j <= q48 - q24 && q24 + j <= half; ++j) {
                const float t = static_cast<float>(j + 1) / R;
                for (int32_t part = 0; part < 2; ++part) {
                    const std::size_t i = 2 * static_cast<std::size_t>(q24 + j) + part;
                    plain[i] = plain[i] * t + start[i] * (1.0f - t);
                }
            }
            inverse_in_place(test_fft_specs(), plain.data(), 12);
        }
        ch->restore_low_band(block.data(), start.data());
        for (int32_t i = 0; i < N; ++i)
            ASSERT_EQ(block[static_cast<std::size_t>(i)], plain[static_cast<std::size_t>(i)]) << i;
    }
}

// The clamp to segment levels: 12 samples at the first level, then 25-sample
// segments from sample 37 on; samples 12 to 36 and those after the last
// segment are never changed.
TEST_F(ChannelFixture, SegmentClamp) {
    struct Case {
        int32_t order;
        std::vector<int32_t> clamped, kept;
    };
    const Case cases[] = {{6, {0, 11}, {12, 36, 37, 63}},
                          {8, {0, 11, 37, 161, 211}, {12, 36, 212, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        geometry(c.order);
        std::vector<float> x(static_cast<std::size_t>(n()));
        for (int32_t i = 0; i < n(); ++i)
            x[static_cast<std::size_t>(i)] = (i % 2) ? 500.0f : -500.0f;
        // Equal levels make it a plain symmetric clamp.
        std::fill_n(ch->segment_levels(), 168, 100.0f);
        ch->clamp_to_segment_levels(x.data());
        for (int32_t i : c.clamped)
            EXPECT_FLOAT_EQ(std::fabs(x[static_cast<std::size_t>(i)]), 100.0f) << i;
        for (int32_t i : c.kept)
            EXPECT_FLOAT_EQ(std::fabs(x[static_cast<std::size_t>(i)]), 500.0f) << i;
    }
}

// The segment limiter of the highs residual measures both residuals against
// the ceiling envelope: with table K kept, a ceiling envelope half as high
// lets each limited segment keep twice the residual (relative to it), so its
// level in K's units rises; segments it does not limit stay unlimited.
TEST_F(ChannelFixture, HighsResidualSegmentsAreMeasuredAgainstTheCeiling) {
    geometry(10);  // 40 segments of 50 samples, 25 apart
    const std::size_t N = static_cast<std::size_t>(n());
    const int32_t segments = n() / 25 - 1;
    // Q flat; R a tenth of it but for a bump around segment 20, so that
    // the valleys on either side of the bump hold it down.
    std::vector<float> Q(N), R(N);
    for (std::size_t i = 0; i < N; ++i) {
        const float sign = (i % 2) ? 1.0f : -1.0f;
        Q[i] = 3000.0f * sign;
        const bool bump = i >= 500 && i < 550;
        R[i] = (bump ? 2400.0f : 300.0f) * sign;
    }
    std::vector<float> K(N, 1.0f);
    ch->inverse_envelope = K.data();
    ch->p.LdHiDiAl = 0.0f;
    auto levels = [&](float ceiling) {
        std::fill(env.begin(), env.end(), ceiling);
        std::vector<float> r = R;
        ch->limit_highs_residual(Q.data(), r.data());
        return std::vector<float>(ch->segment_levels(), ch->segment_levels() + segments);
    };
    const std::vector<float> full = levels(1.0f), half = levels(0.5f);
    int32_t limited = 0;
    for (int32_t j = 0; j < segments; ++j) {
        SCOPED_TRACE(j);
        const std::size_t k = static_cast<std::size_t>(j);
        if (full[k] < 65536.0f) {
            ++limited;
            EXPECT_GT(half[k], full[k]);
        } else {
            EXPECT_EQ(half[k], 65536.0f);
        }
    }
    EXPECT_GT(limited, 0);  // the bump is limited at the full ceiling
}

// Spreading only raises ceilings, leaves the first bin of the walk and
// every step but 2 and 4 (with "Smoothe highs early") and 11 to 13 alone.
TEST_F(ChannelFixture, CeilingSpreading) {
    struct Case {
        int32_t step;
        uint8_t early;
        bool changes;
    };
    const Case cases[] = {{2, 0, false}, {2, 1, true},  {4, 1, true},   {3, 1, false},
                          {11, 0, true}, {13, 0, true}, {14, 0, false}, {-1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " early " << int(c.early));
        float* v = ch->bin_ceilings();
        std::vector<float> before(kClipSpectrumFloats);
        for (int k = 0; k <= 2048; ++k) v[2 * k] = v[2 * k + 1] = (k % 50 == 0) ? 1000.0f : 1.0f;
        std::copy_n(v, before.size(), before.begin());
        ch->p.LdGapSE = c.early;
        ch->spread_bin_ceilings(c.step);
        bool changed = false;
        for (int k = 0; k <= 2048; ++k) {
            EXPECT_GE(v[2 * k], before[2 * k]) << k;
            EXPECT_EQ(v[2 * k], v[2 * k + 1]) << k;
            changed = changed || v[2 * k] != before[2 * k];
        }
        EXPECT_EQ(changed, c.changes);
        EXPECT_EQ(v[0], before[0]);
    }
}

}  // namespace
}  // namespace vantrel
