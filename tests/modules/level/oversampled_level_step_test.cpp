// The hard limiter of the chain output and its FFT upsampler: band-limited
// interpolation, peaks (sample, inter-sample or multiplex) held under full
// scale, an instant fall and a bounded rise on both sides of every peak.

#include "modules/level/oversampled_level_step.h"
#include "mpx/composite_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/scratch_pool.h"
#include "engine/window_set.h"
#include "platform/random.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr int32_t kStride = 4608;
constexpr double kPi = std::numbers::pi;

class OversampledLevelStep : public WithFftSpecs {
protected:
    void SetUp() override {
        WithFftSpecs::SetUp();
        format.order = 12;
        format.size = 4096;
        format.rate = 44100.0f;
        format.pool = pool.get();
    }
    float* channel(int c) { return block.data() + c * kStride; }
    void run(uint8_t multiplex = 0, CompositeEncoder* encoder = nullptr, int32_t channels = 2) {
        compute_oversampled_levels(limiter, fields, context[0], format, block.data(), &upsampler,
                                   channels, multiplex, encoder, order_flag);
    }
    // Largest magnitude of a channel's 4x oversampled copy, in sample units.
    float oversampled_peak(const float* x, int32_t order = 12) {
        std::vector<float> four(std::size_t{4} << order);
        fft_upsample(check_upsampler, &context[0], x, order, four.data(), order + 2, 0);
        float p = 0.0f;
        for (float v : four) p = std::max(p, 4.0f * std::fabs(v));
        return p;
    }

    OwnedModuleContext context;
    std::unique_ptr<ScratchPool> pool = std::make_unique<ScratchPool>();
    HardLimitModule limiter;
    SpectralFilterModule upsampler{-14, 0, 2, 0};  // the chain's upsampler
    SpectralFilterModule check_upsampler{-14, 0, 1, 0};
    StreamFormat format;
    HardLimitFields fields;
    std::vector<float> block = std::vector<float>(8 * kStride, 0.0f);
    uint8_t order_flag = 0;
};

TEST_F(OversampledLevelStep, FftUpsampleInterpolatesBandLimitedSignals) {
    // Three tones on exact bins (the highest one bin below the two cleared
    // top bins) read back between the samples as the analytic signal,
    // scaled by 2^p / 2^q.
    struct Case {
        int32_t p, q;
    };
    const Case cases[] = {{10, 12}, {12, 14}, {8, 12}, {12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << " -> " << c.q);
        const int32_t n = 1 << c.p;
        const int32_t m = 1 << c.q;
        const int32_t factor = m / n;
        const double bins[3] = {3.0, n / 6.0 > 4 ? std::floor(n / 6.0) : 4.0, n / 2.0 - 2.0};
        auto analytic = [&](double t) {
            return 1000.0 * std::cos(2 * kPi * bins[0] * t / n + 0.1) +
                   700.0 * std::sin(2 * kPi * bins[1] * t / n) +
                   300.0 * std::cos(2 * kPi * bins[2] * t / n + 1.0);
        };
        std::vector<float> source(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            source[static_cast<std::size_t>(i)] = static_cast<float>(analytic(i));
        std::vector<float> out(static_cast<std::size_t>(m), -1.0f);
        fft_upsample(upsampler, &context[0], source.data(), c.p, out.data(), c.q, 0);
        // Two single-precision transforms of up to 2^14 points: round-off
        // about 1e-6 x log2(N) of the 2000 peak, so 0.05 is ample.
        for (int32_t j = 0; j < m; ++j)
            ASSERT_NEAR(factor * out[static_cast<std::size_t>(j)],
                        analytic(static_cast<double>(j) / factor), 0.05)
                << j;
    }
}

TEST_F(OversampledLevelStep, FftUpsampleWithoutRoomLeavesTheDestination) {
    std::vector<float> source(4096, 100.0f), out(1 << 14, -3.0f);
    fft_upsample(upsampler, &context[0], source.data(), 12, out.data(), 14,
                 2);                           // only buffers 0 and 1
    SpectralFilterModule small(-10, 0, 1, 0);  // holds order 12 at most
    fft_upsample(small, &context[0], source.data(), 12, out.data(), 14, 0);
    fft_upsample(upsampler, &context[0], source.data(), 12, out.data(), 11, 0);  // not a raise
    for (float v : out) ASSERT_EQ(v, -3.0f);
}

TEST_F(OversampledLevelStep, PeaksInsideFullScalePassUnchanged) {
    for (uint8_t oversample : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(oversample));
        fields.oversample = oversample;
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = static_cast<float>(29000.0 * std::sin(2 * kPi * 37 * i / 4096.0));
            channel(1)[i] =
                static_cast<float>(-32000.0 + 100.0 * std::sin(2 * kPi * 3 * i / 4096.0));
        }
        const std::vector<float> in = block;
        run();
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 4096; ++i)
                ASSERT_EQ(channel(c)[i], in[static_cast<std::size_t>(c * kStride + i)]) << i;
        for (int s = 0; s < kScratchSlotCount; ++s)
            ASSERT_FALSE(pool->in_use(s));  // "levels_mus" given back
    }
}

TEST_F(OversampledLevelStep, APeakFallsAtOnceAndTheGainRisesBoundedBothWays) {
    // One sample of 65536 in a steady 100: gain 0.5 there, 0.5 (1 + r)^k at
    // k frames away on either side (r = 17.64 / fs), up to 1.
    const int centre = 2000;
    std::fill(channel(0), channel(0) + 4096, 100.0f);
    channel(0)[centre] = 65536.0f;
    run(0, nullptr, 1);
    const float r = 17.64f / 44100.0f;
    EXPECT_FLOAT_EQ(channel(0)[centre], 32768.0f);
    float expected = 0.5f;
    for (int k = 1; k < 2000; ++k) {
        expected = std::min(1.0f, expected + r * expected);
        ASSERT_NEAR(channel(0)[centre + k] / 100.0f, expected, 1e-5f) << k;
        ASSERT_NEAR(channel(0)[centre - k] / 100.0f, expected, 1e-5f) << -k;
    }
    EXPECT_EQ(channel(0)[0], 100.0f);  // 1733 frames to recover at this rate
}

TEST_F(OversampledLevelStep, CeilingsDecideTheGain) {
    struct Case {
        float positive, negative;
        float sample;
        float gain;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 40000.0f, 32768.0f / 40000.0f},
        {1.0f, 1.0f, -40000.0f, 32768.0f / 40000.0f},
        {0.5f, 1.0f, 20000.0f, 32768.0f / 40000.0f},  // 2 x 20000 against full scale
        {0.2f, 1.0f, 20000.0f, 32768.0f / 40000.0f},  // below 0.5 counts as 0.5
        {0.2f, 1.0f, 16384.0f, 1.0f},
        {1.0f, 0.1f, -20000.0f, 32768.0f / 40000.0f},
        {1.0f, 0.1f, 20000.0f, 1.0f},  // the negative ceiling spares positive peaks
        {2.0f, 1.0f, 60000.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.positive << " " << c.negative << " " << c.sample);
        fields.positive_ceiling = c.positive;
        fields.negative_ceiling = c.negative;
        std::fill(channel(0), channel(0) + 4096, c.sample);
        run(0, nullptr, 1);
        for (int i = 0; i < 4096; i += 97)
            ASSERT_NEAR(channel(0)[i], c.sample * c.gain, 1e-5f * std::fabs(c.sample)) << i;
    }
}

TEST_F(OversampledLevelStep, OversampledPeaksStayUnderFullScale) {
    // A tone at fs/4 sampled 45 degrees off its crests: every sample is at
    // 0.707 of the true peak. Sample peaks pass; with oversampling the
    // inter-sample peak is brought to full scale. Loud noise too.
    for (int i = 0; i < 4096; ++i)
        channel(0)[i] = static_cast<float>(40000.0 * std::sin(2 * kPi * i / 4.0 + kPi / 4));
    Rand15 rng(3);
    for (int i = 0; i < 4096; ++i)
        channel(1)[i] = static_cast<float>(60000.0 * (rng.next() / 16383.5 - 1.0));
    std::vector<float> in = block;
    fields.oversample = 0;
    run();
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(channel(0)[i], in[static_cast<std::size_t>(i)]);
    EXPECT_GT(oversampled_peak(channel(0)), 39000.0f);
    EXPECT_LE(*std::max_element(channel(1), channel(1) + 4096), 32768.0f);

    block = in;
    fields.oversample = 1;
    run();
    // Frames holding a crest get 32768 / 40000; the others may rise by the
    // factor 1 + r between them (r = 17.64 / fs), so the tone's 4x peak
    // lies between full scale and full scale x (1 + r).
    const float r = 17.64f / 44100.0f;
    EXPECT_GE(oversampled_peak(channel(0)), 32768.0f * 0.9999f);
    EXPECT_LE(oversampled_peak(channel(0)), 32768.0f * (1.0f + r));
    // The noise's gain changes by up to 0.04 % per frame around its peaks,
    // and the interpolation of the gained samples spreads that ripple over
    // neighbouring values (0.2 % over full scale measured); 1 % bounds it.
    EXPECT_LE(oversampled_peak(channel(1)), 32768.0f * 1.01f);
    for (int i = 0; i < 4096; ++i) ASSERT_LE(std::fabs(channel(1)[i]), 32768.0f * 1.0001f) << i;
}

TEST_F(OversampledLevelStep, WindowedFormatsHoldTheWeightedPeakAndStayFinite) {
    // With the format's windows, a frame's weighted value v x is what must
    // stay under full scale; silence stays silence.
    WindowSet windows(1, 1, 0);
    format.windows = &windows;
    format.set(12, 4096, 1024, 0.5f, 44100.0f, 0);
    ASSERT_EQ(windows.built_size, 4096);
    Rand15 rng(8);
    for (int i = 0; i < 4096; ++i)
        channel(0)[i] = static_cast<float>(50000.0 * (rng.next() / 16383.5 - 1.0));
    run(0, nullptr, 2);
    for (int i = 0; i < 4096; ++i) {
        ASSERT_TRUE(std::isfinite(channel(0)[i]));
        ASSERT_LE(std::fabs(channel(0)[i]) * windows.inv_window_asym[i], 32768.0f * 1.0001f) << i;
        ASSERT_EQ(channel(1)[i], 0.0f);
    }
}

// The chain hands the limiter blocks weighted by the analysis window and the
// output overlap-adds them weighted by the synthesis window (the two
// products summing to 1): a steady tone far over full scale, cut into
// overlapping blocks, limited block by block and put back together, stays
// under full scale on every frame of the overlaps, on the rising half of a
// block as well as on its falling half.
TEST_F(OversampledLevelStep, OverlapAddedBlocksStayUnderFullScale) {
    struct Case {
        const char* name;
        int32_t overlap;
        float rate;
    };
    const Case cases[] = {{"half overlap, 48 kHz", 2048, 48000.0f},
                          {"half overlap, 44.1 kHz", 2048, 44100.0f},
                          {"quarter overlap, 44.1 kHz", 1024, 44100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowSet windows(1, 1, 0);
        format.windows = &windows;
        format.set(12, 4096, c.overlap, 0.5f, c.rate, 0);
        ASSERT_EQ(windows.built_size, 4096);
        const int32_t hop = 4096 - c.overlap;
        // Three blocks: the middle one's frames are all covered twice over.
        const int32_t total = 2 * hop + 4096;
        auto tone = [&](int32_t i) {
            return 60000.0 * std::sin(2.0 * kPi * 997.0 * i / c.rate) +
                   20000.0 * std::sin(2.0 * kPi * 3001.0 * i / c.rate);
        };
        std::vector<double> out(static_cast<std::size_t>(total), 0.0);
        for (int32_t b = 0; b < 3; ++b) {
            for (int32_t i = 0; i < 4096; ++i) {
                const float a = windows.analysis[i];
                const auto x = static_cast<float>(a * tone(b * hop + i));
                channel(0)[i] = x;
                channel(1)[i] = -x;
            }
            run(0, nullptr, 2);
            for (int32_t i = 0; i < 4096; ++i)
                out[static_cast<std::size_t>(b * hop + i)] +=
                    double{windows.synthesis_ratio[i]} * channel(0)[i];
        }
        // Frames where every block that covers them has been added.
        double peak = 0.0;
        for (int32_t i = hop; i < 2 * hop + c.overlap; ++i)
            peak = std::max(peak, std::fabs(out[static_cast<std::size_t>(i)]));
        std::printf("[ overlap ] %s: overlap-added peak %.1f\n", c.name, peak);
        // The floor of the weights lets through 2.5e-5 of the block's edge.
        EXPECT_LE(peak, 32768.0 * 1.0005);
        EXPECT_GT(peak, 32768.0 * 0.98);  // limited, not silenced
    }
}

TEST_F(OversampledLevelStep, SilenceStaysSilentInEveryMode) {
    for (uint8_t oversample : {0, 1})
        for (uint8_t multiplex : {0, 1}) {
            fields.oversample = oversample;
            run(multiplex, nullptr, 8);
            for (float v : block) ASSERT_EQ(v, 0.0f);
        }
}

// A test composite: the multiplex of a mono test block is its left channel
// (the composite encoder itself belongs to the multiplex layer).
class LeftAsComposite final : public CompositeEncoder {
public:
    void encode_composite(int32_t mode, float*, float*, int32_t frames, int32_t factor,
                          uint8_t) override {
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(frames, 4096);
        EXPECT_EQ(factor, 4);
        ++calls;
    }
    uint8_t quadrature_switch() const override { return 1; }
    int calls = 0;
};

TEST_F(OversampledLevelStep, MultiplexModeLimitsTheCompositeWithItsHeadroom) {
    // Order 12: the composite ceiling is 32768 x 0.9993, so a composite well
    // inside it still gets 0.9993, and the depth stretches the reduction.
    // A depth of 1 or more (carrier volumes beyond their rows) stretches it
    // without end: the floor gain, never a gain above 1 or a division by 0.
    struct Case {
        float depth;
        float gain;
    };
    const Case cases[] = {
        {0.0f, 0.9993f}, {0.5f, 1.0f - 0.0007f * 2.0f}, {1.0f, 0.01f}, {1.5f, 0.01f}};
    LeftAsComposite encoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        fields.composite_depth = c.depth;
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = static_cast<float>(1000.0 * std::sin(2 * kPi * 11 * i / 4096.0));
            channel(1)[i] = 500.0f;
        }
        run(1, &encoder);
        for (int i = 0; i < 4096; i += 31) {
            ASSERT_NEAR(channel(0)[i], c.gain * 1000.0 * std::sin(2 * kPi * 11 * i / 4096.0), 1e-3)
                << i;
            ASSERT_NEAR(channel(1)[i], c.gain * 500.0f, 1e-3) << i;
        }
    }
    EXPECT_EQ(encoder.calls, 4);

    // Without the encoder the multiplex mode holds each channel's own
    // inter-sample peaks: a quiet block passes.
    fields.composite_depth = 0.0f;
    std::fill(channel(0), channel(0) + 4096, 1000.0f);
    run(1, nullptr);
    EXPECT_EQ(channel(0)[100], 1000.0f);
}

// ------------------------------------------------ in the chain's stage slot

// A hard limiter as the chain builds it, called the way the chain's driver
// calls its level steps (the block, format, counts, flag, mode, toggle and
// the LevelSetting).
class HardLimiterSlot : public OversampledLevelStep {
protected:
    void SetUp() override {
        OversampledLevelStep::SetUp();
        stage = std::make_unique<HardLimiter>();
    }
    LevelStepCall args(const LevelSetting* setting,
                       CompositeClip composite_clip = CompositeClip::off, int32_t with_encoder = 0,
                       int32_t channels = 2, uint8_t overdrive = 0) {
        LevelStepCall a;
        a.block.context = &context[0];
        a.block.format = &format;
        a.block.channels = channels;
        a.block.frames = format.size;
        a.signal = block.data();
        a.toggle = &order_flag;
        a.composite_clip = composite_clip;
        a.overdrive = overdrive;
        a.with_encoder = with_encoder;
        a.setting = setting;
        a.upsampler = &upsampler;
        return a;
    }
    void fill_loud(int32_t frames) {
        Rand15 rng(21);
        for (int i = 0; i < frames; ++i) {
            channel(0)[i] = static_cast<float>(50000.0 * std::sin(2 * kPi * 1000.0 * i / 44100.0));
            channel(1)[i] = static_cast<float>(60000.0 * (rng.next() / 16383.5 - 1.0));
        }
    }
    std::unique_ptr<HardLimiter> stage;
};

TEST_F(HardLimiterSlot, PeaksStayUnderTheCeilingsOfTheSetting) {
    // The asymmetry factors of the setting are the positive and negative
    // ceilings (as fractions of full scale, at least 0.5); the oversampled
    // switch holds the inter-sample peaks too.
    struct Case {
        const char* name;
        float factor_a, factor_b;
        uint8_t oversampled;
    };
    const Case cases[] = {
        {"full scale", 1.0f, 1.0f, 0},
        {"hard-limit level, lower positive", 0.75f, 1.0f, 0},
        {"lower negative, oversampled", 1.0f, 0.75f, 1},
        {"below 0.5 counts as 0.5", 0.3f, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSetting setting;
        setting.factor_a = c.factor_a;
        setting.factor_b = c.factor_b;
        setting.oversampled = c.oversampled;
        fill_loud(4096);
        stage->level_step(args(&setting));
        const float top = 32768.0f * std::max(0.5f, c.factor_a);
        const float bottom = -32768.0f * std::max(0.5f, c.factor_b);
        // Plain: the samples are what is measured (1e-4: the gain's float
        // rounding). Oversampled: the 4x copy is, and the samples lie on it
        // except where the block's circular wrap puts energy in the top bin
        // that the upsampler clears; 1 % bounds both (see above).
        const float tolerance = c.oversampled ? 1.01f : 1.0001f;
        for (int ch = 0; ch < 2; ++ch) {
            const float* x = channel(ch);
            std::vector<float> measured(x, x + 4096);
            if (c.oversampled) {
                measured.assign(std::size_t{4} << 12, 0.0f);
                fft_upsample(check_upsampler, &context[0], x, 12, measured.data(), 14, 0);
                for (float& v : measured) v *= 4.0f;
            }
            const float hi = *std::max_element(measured.begin(), measured.end());
            const float lo = *std::min_element(measured.begin(), measured.end());
            std::printf("[ LEVEL    ] %s, channel %d: peaks %.1f / %.1f against %.1f / %.1f\n",
                        c.name, ch, hi, lo, top, bottom);
            EXPECT_LE(hi, top * tolerance);
            EXPECT_GE(lo, bottom * tolerance);
            EXPECT_LE(*std::max_element(x, x + 4096), top * tolerance);
            EXPECT_GE(*std::min_element(x, x + 4096), bottom * tolerance);
            EXPECT_GT(std::max(hi / top, lo / bottom), 0.98f);  // limited, not muted
        }
        EXPECT_EQ(stage->rate, 44100.0f);
    }
}

TEST_F(HardLimiterSlot, ACompositeRequestLimitsTheOversampledPeaks) {
    // A tone at fs/4 sampled 45 degrees off its crests: its samples are under
    // full scale, its true peak is not. With the composite (or overdrive)
    // flag and no encoder in reach, the step holds the 4x oversampled peaks,
    // exactly as the oversampled switch does.
    LevelSetting setting;
    for (int i = 0; i < 4096; ++i)
        channel(0)[i] = static_cast<float>(40000.0 * std::sin(2 * kPi * i / 4.0 + kPi / 4));
    const std::vector<float> in = block;
    stage->level_step(args(&setting, CompositeClip::off, 0, 1));
    EXPECT_EQ(block, in);
    stage->level_step(args(&setting, CompositeClip::on, 1, 1));
    const std::vector<float> composite = block;
    EXPECT_LE(oversampled_peak(channel(0)), 32768.0f * (1.0f + 17.64f / 44100.0f));
    block = in;
    stage->level_step(args(&setting, CompositeClip::off, 1, 1, 1));
    EXPECT_EQ(block, composite) << "the overdrive's request";
    block = in;
    setting.oversampled = 1;
    stage->level_step(args(&setting, CompositeClip::off, 0, 1));
    EXPECT_EQ(block, composite);
}

TEST_F(HardLimiterSlot, ItsMeterHoldsTheLargestLevelAndLowestGainUntilTheReaderAsks) {
    // A block at half scale, then one at 1.5 times full scale (gain 2/3),
    // then a quiet one: the meter keeps the loud block's level and gain
    // until the reader's request, after which the next block starts anew.
    LevelSetting setting;
    auto step = [&](float level) {
        std::fill(channel(0), channel(0) + 4096, level);
        std::fill(channel(1), channel(1) + 4096, -0.5f * level);
        stage->level_step(args(&setting));
    };
    step(16384.0f);
    EXPECT_FLOAT_EQ(stage->meter_level.get(), 16384.0f);
    EXPECT_FLOAT_EQ(stage->meter_hold.get(), 1.0f);
    step(49152.0f);
    step(1000.0f);
    EXPECT_FLOAT_EQ(stage->meter_level.get(), 49152.0f);
    EXPECT_NEAR(stage->meter_hold.get(), 2.0f / 3.0f, 1e-6f);
    stage->restart_meters.ask();
    step(1000.0f);
    EXPECT_FLOAT_EQ(stage->meter_level.get(), 1000.0f);
    EXPECT_FLOAT_EQ(stage->meter_hold.get(), 1.0f);
    EXPECT_FALSE(stage->restart_meters.pending());
}

// A composite that stands at 20,000 in every 4x sample whatever the
// channels carry (its 16x peaks: 40,000 on the limiter's scale).
class StandingComposite final : public CompositeEncoder {
public:
    void encode_composite(int32_t, float* left, float*, int32_t frames, int32_t factor,
                          uint8_t) override {
        std::fill(left, left + static_cast<std::ptrdiff_t>(frames) * factor, 20000.0f);
    }
    uint8_t quadrature_switch() const override { return 0; }
};

TEST_F(HardLimiterSlot, ACompositeRequestWithTheEncoderLimitsItsComposite) {
    // Quiet channels under a composite above full scale: with the chain's
    // encoder the step brings the composite to its ceiling (32768 x 0.9993
    // at order 12) by the channels' gain; without a composite request, or
    // without the encoder, the quiet channels pass.
    LevelSetting setting;
    StandingComposite encoder;
    struct Case {
        CompositeClip composite_clip;
        uint8_t overdrive;
        CompositeEncoder* encoder;
        float gain;
    };
    const float limited = 32768.0f * 0.9993f / 40000.0f;
    const Case cases[] = {
        {CompositeClip::on, 0, &encoder, limited}, {CompositeClip::off, 1, &encoder, limited},
        {CompositeClip::on, 1, &encoder, limited}, {CompositeClip::off, 0, &encoder, 1.0f},
        {CompositeClip::on, 0, nullptr, 1.0f},     {CompositeClip::off, 1, nullptr, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "composite clip " << is_on(c.composite_clip)
                                        << ", overdrive " << int{c.overdrive});
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = 1000.0f;
            channel(1)[i] = -500.0f;
        }
        LevelStepCall a = args(&setting, c.composite_clip, 1, 2, c.overdrive);
        a.encoder = c.encoder;
        stage->level_step(a);
        for (int i = 0; i < 4096; i += 97) {
            ASSERT_NEAR(channel(0)[i], 1000.0f * c.gain, 0.05f) << i;
            ASSERT_NEAR(channel(1)[i], -500.0f * c.gain, 0.05f) << i;
        }
    }
}

TEST_F(HardLimiterSlot, StepsSharingOneFilterGiveTheBytesOfFiltersOfTheirOwn) {
    // The chain's two output level steps and its hard-limit level upsample
    // through one filter, one step after the other and at different block
    // orders: each step gives the bytes it gives with a filter of its own
    // (the filter carries nothing from one step to the next). Without a
    // filter the oversampled step measures the samples alone.
    StandingComposite encoder;
    struct Step {
        const char* name;
        int32_t order;
        int32_t composite;
        uint8_t oversampled;
    };
    const Step steps[] = {{"main output, composite", 12, 1, 1},
                          {"second output, oversampled", 12, 0, 1},
                          {"hard-limit level, smaller block", 10, 0, 1},
                          {"main output again", 12, 1, 1},
                          {"hard-limit level, oversampled", 12, 0, 1}};
    std::array<HardLimiter, 3> shared_steps, own_steps;
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        const Step& st = steps[k];
        SCOPED_TRACE(st.name);
        format.order = st.order;
        format.size = 1 << st.order;
        LevelSetting setting;
        setting.oversampled = st.oversampled;
        setting.factor_a = 0.8f;
        const auto step = [&](HardLimiter& limiter, SpectralFilterModule* filter) {
            fill_loud(format.size);
            LevelStepCall a = args(&setting, composite_clip_if(st.composite != 0), st.composite);
            a.encoder = st.composite != 0 ? &encoder : nullptr;
            a.upsampler = filter;
            limiter.level_step(a);
            return block;
        };
        const std::vector<float> shared = step(shared_steps[k % 3], &upsampler);
        SpectralFilterModule own{-14, 0, 2, 0};
        EXPECT_EQ(shared, step(own_steps[k % 3], &own));
        if (st.composite == 0) {
            // The 4x peaks are above the samples' own: without the filter
            // the step limits less.
            HardLimiter alone;
            EXPECT_NE(shared, step(alone, nullptr));
        }
    }
}

TEST_F(HardLimiterSlot, WithoutASettingTheBlockPasses) {
    LevelSetting setting;
    fill_loud(4096);
    const std::vector<float> in = block;
    stage->level_step(args(nullptr));
    LevelStepCall no_block;
    no_block.setting = &setting;
    stage->level_step(no_block);
    EXPECT_EQ(block, in);
    EXPECT_EQ(order_flag, 0);
}

TEST_F(HardLimiterSlot, ShortBlocksAreLimitedInsideTheirChannels) {
    // A 512-frame block (order 9) is limited, plain and oversampled; block
    // lengths that are not the format's power of two pass unchanged. Nothing
    // past the block is touched, and every scratch buffer is given back.
    struct Case {
        int32_t frames;
        int32_t order;
        bool limited;
    };
    const Case cases[] = {{512, 9, true}, {100, 7, false}, {1023, 10, false}};
    for (const Case& c : cases) {
        for (uint8_t oversampled : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.frames << " oversampled " << int(oversampled));
            format.order = c.order;
            format.size = c.frames;
            LevelSetting setting;
            setting.oversampled = oversampled;
            std::fill(block.begin(), block.end(), 7777.0f);
            fill_loud(c.frames);
            const std::vector<float> in = block;
            stage->level_step(args(&setting));
            for (int ch = 0; ch < 2; ++ch) {
                const float* x = channel(ch);
                const float peak = std::fabs(*std::max_element(
                    x, x + c.frames, [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
                if (c.limited) {
                    EXPECT_LE(peak, 32768.0f * (oversampled ? 1.01f : 1.0001f));  // as above
                    // Gains only lower: every sample keeps its sign, at most its size.
                    for (int i = 0; i < c.frames; ++i) {
                        const float v = in[static_cast<std::size_t>(ch * kStride + i)];
                        ASSERT_LE(std::fabs(x[i]), std::fabs(v)) << i;
                        ASSERT_GE(x[i] * v, 0.0f) << i;
                    }
                } else {
                    for (int i = 0; i < c.frames; ++i)
                        ASSERT_EQ(x[i], in[static_cast<std::size_t>(ch * kStride + i)]);
                }
            }
            for (int ch = 0; ch < 8; ++ch)
                for (int i = ch < 2 ? c.frames : 0; i < kStride; ++i)
                    ASSERT_EQ(channel(ch)[i], 7777.0f) << ch << " " << i;
            for (int sl = 0; sl < kScratchSlotCount; ++sl) ASSERT_FALSE(pool->in_use(sl));
        }
    }
}

}  // namespace
}  // namespace vantrel
