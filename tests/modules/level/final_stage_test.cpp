// Stage FC: the look-ahead limiter holds every sample under its relative
// ceiling, leaves quieter audio alone (in place, despite its internal delay),
// recovers segment by segment, and meters what it did.

#include "modules/level/final_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tools/signal_gen.h"

namespace vantrel {
namespace {

constexpr int32_t kStride = kPlanarChannelStride;

// One planar block of two channels (with the chain's 4608-float stride).
struct Block {
    std::vector<float> data = std::vector<float>(8 * kStride, 0.0f);
    float* channel(int c) { return data.data() + c * kStride; }
};

StreamFormat format_of(int32_t order) {
    StreamFormat f;
    f.order = order;
    f.size = int32_t{1} << order;
    f.rate = 44100.0f;
    return f;
}

void fill_sine(float* x, int32_t frames, double amplitude, double cycles_per_sample,
               double phase = 0.0) {
    for (int32_t i = 0; i < frames; ++i)
        x[i] = static_cast<float>(amplitude *
                                  std::sin(2.0 * std::numbers::pi * cycles_per_sample * i + phase));
}

void fill_noise(float* x, int32_t frames, double amplitude, uint32_t seed) {
    Rand15 rng(seed);
    for (int32_t i = 0; i < frames; ++i)
        x[i] = static_cast<float>(amplitude * (rng.next() / 16383.5 - 1.0));
}

float peak_of(const float* x, int32_t frames) {
    float p = 0.0f;
    for (int32_t i = 0; i < frames; ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

FinalLimiterSettings limiter_on(float relative_volume, float preamp) {
    FinalLimiterSettings s;
    s.FiLiEnab = 1;
    s.FiLiPrOn = 1;
    s.FiLiPrAm = relative_volume;
    s.FiLiAmp = preamp;
    return s;
}

// The gain divisor ramps over a 512-sample segment by float additions, each
// rounding by at most half an ulp (6e-8 of the divisor), so it ends within
// 512 x 6e-8 = 3e-5 of its target; the output may pass the ceiling by that
// share. 1e-4 of the ceiling (3.3 at 32767) is the tolerance.
float ceiling_with_tolerance(float ceiling) { return ceiling * (1.0f + 1e-4f); }

TEST(FinalStageLimiter, HoldsEveryChannelUnderTheRelativeCeiling) {
    struct Case {
        const char* name;
        float relative_volume;  // FiLiPrAm
        float preamp;           // FiLiAmp
        uint8_t bs412;
        double amplitude;  // of the test signals, 16-bit units
    };
    // Ceiling: 32767 x FiLiPrAm, or 32767 x FiLiPrAm / FiLiAmp while the
    // BS.412 stage holds the output scale at 1.0.
    const Case cases[] = {
        {"unity", 1.0f, 1.0f, 0, 65534.0},       {"half volume", 0.5f, 1.0f, 0, 32767.0},
        {"pre-amp 2", 1.0f, 2.0f, 0, 40000.0},   {"bs412 scale", 1.0f, 2.0f, 1, 40000.0},
        {"very loud", 1.75f, 1.0f, 0, 400000.0}, {"tiny pre-amp floored", 1.0f, 0.001f, 1, 1.0e7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinalLimiterSettings s = limiter_on(c.relative_volume, c.preamp);
        const float e = c.bs412 ? 1.0f : c.preamp;
        const float ceiling = 32767.0f * c.relative_volume / std::max(0.01f, c.preamp) * e;
        const StreamFormat f = format_of(12);
        FcModule fc;
        FinalStageSetting switches;
        switches.bs412_on = c.bs412;
        fc.prepare(f, s, switches);
        uint8_t toggle = 0;
        for (int run = 0; run < 3; ++run) {
            Block b;
            fill_sine(b.channel(0), 4096, c.amplitude, 1000.0 / 44100.0);
            fill_noise(b.channel(1), 4096, c.amplitude * 1.5, 7 + run);
            b.channel(1)[4090] =
                static_cast<float>(3.0 * c.amplitude);  // a peak near the block's end
            fc.final_stage_process(b.data.data(), f.size, 2, toggle);
            for (int ch = 0; ch < 2; ++ch) {
                EXPECT_LE(peak_of(b.channel(ch), 4096), ceiling_with_tolerance(ceiling))
                    << "channel " << ch;
                // It limits, it does not mute: the loud signal stays close to the ceiling.
                EXPECT_GT(peak_of(b.channel(ch), 4096), 0.7f * ceiling) << "channel " << ch;
            }
            // A steady tone settles at a constant gain: its peaks sit on the
            // ceiling (a full-scale tone at half volume peaks at -6.02 dB).
            EXPECT_GT(peak_of(b.channel(0), 4096), 0.995f * ceiling);
        }
        EXPECT_TRUE(fc.preamp_active());
        EXPECT_FLOAT_EQ(fc.output_gain(), c.preamp);
        EXPECT_LT(fc.min_gain(0), 1.0f);
        EXPECT_EQ(fc.min_gain(0), fc.min_gain_b(0));
    }
}

TEST(FinalStageLimiter, QuietBlocksComeOutInPlaceOnlyScaled) {
    struct Case {
        const char* name;
        float relative_volume, preamp;
        uint8_t bs412;
        int32_t order;
        double amplitude;
    };
    // Everything stays below 32767 x N at the limiter input, so the only
    // change is the output scale e, with sample i at position i.
    const Case cases[] = {
        {"unity", 1.0f, 1.0f, 0, 12, 20000.0},
        {"pre-amp halves", 1.0f, 0.5f, 0, 12, 20000.0},
        {"bs412 keeps level", 1.0f, 0.5f, 1, 12, 10000.0},
        {"order 11", 1.0f, 1.0f, 0, 11, 30000.0},
        {"order 10, block = delay", 1.0f, 1.0f, 0, 10, 30000.0},
        {"order 9, block below delay", 1.0f, 1.0f, 0, 9, 30000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinalLimiterSettings s = limiter_on(c.relative_volume, c.preamp);
        const StreamFormat f = format_of(c.order);
        FcModule fc;
        FinalStageSetting switches;
        switches.bs412_on = c.bs412;
        fc.prepare(f, s, switches);
        Block b;
        const int32_t n = f.size;
        fill_sine(b.channel(0), n, c.amplitude, 3.0 / n, 0.3);
        fill_noise(b.channel(1), n, c.amplitude, 3);
        b.channel(0)[n] = 1234.0f;  // the channel's spare room is not touched
        const std::vector<float> in = b.data;
        uint8_t toggle = 1;
        fc.final_stage_process(b.data.data(), n, 2, toggle);
        EXPECT_EQ(toggle, 0);
        const float e = c.bs412 ? 1.0f : c.preamp;
        for (int ch = 0; ch < 2; ++ch)
            for (int32_t i = 0; i < n; ++i)
                ASSERT_NEAR(b.channel(ch)[i], e * in[ch * kStride + i], 1e-6f * c.amplitude)
                    << "channel " << ch << " sample " << i;
        EXPECT_EQ(b.channel(0)[n], 1234.0f);
        EXPECT_EQ(fc.min_gain(0), 1.0f);
        EXPECT_EQ(fc.limiter().excess, 0.0f);
    }
}

TEST(FinalStageLimiter, ShortBlocksAreLimitedInsideTheirOwnChannel) {
    // Blocks shorter than the 1024-sample delay: the circular priming repeats
    // the block, every write stays inside it, and its peaks are held.
    const FinalLimiterSettings s = limiter_on(1.0f, 1.0f);
    FcModule fc;
    for (int32_t order : {8, 9, 10}) {
        SCOPED_TRACE(order);
        const StreamFormat f = format_of(order);
        fc.prepare(f, s);
        Block b;
        const int32_t n = f.size;
        fill_sine(b.channel(0), n, 70000.0, 5.0 / n);
        fill_sine(b.channel(1), n, 70000.0, 7.0 / n);
        b.channel(1)[n] = 55.0f;
        uint8_t toggle = 0;
        fc.final_stage_process(b.data.data(), n, 2, toggle);
        EXPECT_LE(peak_of(b.channel(0), n), ceiling_with_tolerance(32767.0f));
        EXPECT_LE(peak_of(b.channel(1), n), ceiling_with_tolerance(32767.0f));
        EXPECT_GT(peak_of(b.channel(0), n), 20000.0f);
        EXPECT_EQ(b.channel(1)[n], 55.0f);
    }
}

TEST(FinalStageLimiter, SwitchesDecideBetweenLimitingAndScaling) {
    struct Case {
        const char* name;
        uint8_t enabled, pre_limiter, reduced_cpu, clipper_skipped, bs412;
        float preamp;
        float expected_scale;  // of a loud input, when nothing limits
        uint8_t limits;
        uint8_t preamp_active;
    };
    const Case cases[] = {
        {"off", 0, 1, 0, 0, 0, 0.8f, 0.8f, 0, 0},
        {"off, bs412", 0, 1, 0, 0, 1, 0.8f, 1.0f, 0, 0},
        {"on without limiter", 1, 0, 0, 0, 0, 0.8f, 0.8f, 0, 1},
        {"reduced cpu but clipper skipped", 1, 0, 1, 1, 0, 0.8f, 0.8f, 0, 1},
        {"pre-limiter", 1, 1, 0, 0, 0, 1.0f, 0.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinalLimiterSettings s;
        s.FiLiEnab = c.enabled;
        s.FiLiPrOn = c.pre_limiter;
        s.FiLiLoCp = c.reduced_cpu;
        s.FiLiAmp = c.preamp;
        s.FiLiPrAm = 1.0f;
        FcModule fc;
        FinalStageSetting switches;
        switches.extra_loudness_on = c.clipper_skipped;
        switches.bs412_on = c.bs412;
        fc.prepare(format_of(12), s, switches);
        Block b;
        fill_sine(b.channel(0), 4096, 60000.0, 10.0 / 4096);
        const std::vector<float> in = b.data;
        uint8_t toggle = 0;
        fc.final_stage_process(b.data.data(), 4096, 1, toggle);
        EXPECT_EQ(fc.preamp_active(), c.preamp_active != 0);
        if (c.limits) {
            EXPECT_LE(peak_of(b.channel(0), 4096), ceiling_with_tolerance(32767.0f));
        } else {
            for (int32_t i = 0; i < 4096; ++i)
                ASSERT_FLOAT_EQ(b.channel(0)[i], c.expected_scale * in[i]) << i;
        }
    }
}

TEST(FinalStageLimiter, ReducedCpuLimitsLikeThePreLimiterAndNeverGoesSilent) {
    // "Reduced CPU processing" with the pre-limiter off limits the block as
    // the pre-limiter does: the same output, under the ceiling, and a block
    // below the ceiling keeps its level (it is not replaced by the part the
    // limiter removes, which is silence).
    FinalLimiterSettings limited = limiter_on(1.0f, 1.0f);
    FinalLimiterSettings reduced = limiter_on(1.0f, 1.0f);
    reduced.FiLiPrOn = 0;
    reduced.FiLiLoCp = 1;
    for (double amplitude : {20000.0, 90000.0}) {
        SCOPED_TRACE(amplitude);
        FcModule a;
        FcModule r;
        a.prepare(format_of(12), limited);
        r.prepare(format_of(12), reduced);
        Block x;
        fill_noise(x.channel(0), 4096, amplitude, 11);
        Block y = x;
        uint8_t ta = 0, tr = 0;
        a.final_stage_process(x.data.data(), 4096, 1, ta);
        r.final_stage_process(y.data.data(), 4096, 1, tr);
        for (int32_t i = 0; i < 4096; ++i) ASSERT_EQ(y.channel(0)[i], x.channel(0)[i]) << i;
        EXPECT_LE(peak_of(y.channel(0), 4096), ceiling_with_tolerance(32767.0f));
        EXPECT_GT(peak_of(y.channel(0), 4096), 0.5 * std::min(amplitude, 32767.0));
    }
}

TEST(FinalStageLimiter, SilenceStaysSilentAndFiniteForAnyVolume) {
    // A volume of 0 (or one that is not a number) made the input scale
    // infinite: silence came out as NaN. Volumes are held at 0.01 or more.
    struct Case {
        const char* name;
        float relative_volume;  // FiLiPrAm
        float preamp;           // FiLiAmp
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"default volumes", 1.75f, 1.0f},
        {"relative volume 0", 0.0f, 1.0f},
        {"relative volume not a number", nan, 1.0f},
        {"pre-amplification 0", 1.75f, 0.0f},
        {"both 0", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinalLimiterSettings s = limiter_on(c.relative_volume, c.preamp);
        FcModule fc;
        FinalStageSetting switches;
        switches.final_monitor_on = 1;
        fc.prepare(format_of(12), s, switches);
        uint8_t toggle = 0;
        for (int run = 0; run < 3; ++run) {
            Block b;
            fc.final_stage_process(b.data.data(), 4096, 8, toggle);
            for (float v : b.data) ASSERT_EQ(v, 0.0f);
        }
        EXPECT_EQ(fc.min_gain(0), 1.0f);
        EXPECT_EQ(fc.peak(1), 0.0f);
        // Audio stays finite too.
        Block loud;
        fill_sine(loud.channel(0), 4096, 30000.0, 0.01);
        fc.final_stage_process(loud.data.data(), 4096, 2, toggle);
        for (float v : loud.data) ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(FinalStageLimiter, MetersTrackPeaksAndWrapTheirRing) {
    const FinalLimiterSettings s = limiter_on(1.0f, 1.0f);
    FcModule fc;
    FinalStageSetting switches;
    switches.final_monitor_on = 1;
    fc.prepare(format_of(12), s, switches);
    uint8_t toggle = 0;
    // Loud blocks meter 63 x 2048 + 2047 samples (15 stereo blocks, then
    // channel 0 alone for 4096 and 4095 frames): the last period before the
    // ring wraps, with entry 0 holding the first block's stale peak.
    auto loud_block = [&](int32_t frames, int32_t channels) {
        Block loud;
        fill_sine(loud.channel(0), frames, 30000.0, 4.0 / 4096);
        fill_sine(loud.channel(1), frames, 30000.0, 4.0 / 4096);
        fc.final_stage_process(loud.data.data(), frames, channels, toggle);
        toggle = 0;
    };
    for (int run = 0; run < 15; ++run) loud_block(4096, 2);
    loud_block(4096, 1);
    loud_block(4095, 1);
    ASSERT_EQ(fc.meter_index(), 63);
    ASSERT_EQ(fc.meter_count(), 2047);
    ASSERT_GT(fc.peak_ring(0, 0), 29000.0f);  // stale, from the first block
    Block b;
    fill_sine(b.channel(0), 4096, 10000.0, 4.0 / 4096);
    fill_sine(b.channel(1), 4096, 50000.0, 4.0 / 4096);
    fc.final_stage_process(b.data.data(), 4096, 2, toggle);
    // 8192 metered samples, counted 0..2047 per period: the first sample
    // wraps to entry 0, samples 2049, 4097 and 6145 open entries 1 to 3.
    EXPECT_EQ(fc.meter_index(), 3);
    EXPECT_EQ(fc.meter_count(), 2047);
    EXPECT_NEAR(fc.peak_ring(0, 0), 10000.0f, 1.0f);  // cleared, then the channel's real peak
    EXPECT_EQ(fc.peak_ring(1, 0), 0.0f);              // channel 1 fills entries 2 and 3
    EXPECT_NEAR(fc.peak_ring(1, 3), peak_of(b.channel(1), 4096), 1e-3f);
    EXPECT_NEAR(fc.peak(1), peak_of(b.channel(1), 4096), 1e-3f);
    EXPECT_EQ(fc.peak(1), fc.peak_b(1));
    EXPECT_LT(fc.min_gain(1), 0.7f);  // 50000 brought to 32767
}

// ------------------------------------------------ in the chain's stage slot

// The arguments as the chain's driver fills them for FC: the block, its
// format, frame and channel counts, the toggle byte and the chain switches.
FinalStageCall fc_args(Block& b, const StreamFormat& f, int32_t channels, uint8_t& toggle) {
    FinalStageCall a;
    a.block.format = &f;
    a.block.channels = channels;
    a.block.frames = f.size;
    a.signal = b.data.data();
    a.toggle = &toggle;
    return a;
}

// Both channels of `b` from a generated 16-bit stereo sine of `frames` frames.
void fill_generated_sine(Block& b, int32_t frames, double frequency, double amplitude) {
    const std::vector<int16_t> pcm = siggen::sine(44100, frames / 44100.0, frequency, amplitude);
    ASSERT_EQ(pcm.size(), static_cast<std::size_t>(2 * frames));
    for (int32_t i = 0; i < frames; ++i) {
        b.channel(0)[i] = pcm[static_cast<std::size_t>(2 * i)];
        b.channel(1)[i] = pcm[static_cast<std::size_t>(2 * i + 1)];
    }
}

double dbfs(float peak) { return 20.0 * std::log10(peak / 32767.0); }

TEST(FinalStageSlot, PreAmpExampleHalvesFullScaleAndPassesQuietAudio) {
    // "Pre-amp" 1 and relative volume 0.5: the input is doubled, held at
    // 32767 and halved, so a full-scale tone peaks at -6.02 dBFS and a tone
    // at -20 dBFS (doubled: still under the ceiling) comes out as it went in.
    struct Case {
        double level_db;
        double expected_db;
    };
    const Case cases[] = {{0.0, -6.02}, {-20.0, -20.0}};
    const FinalLimiterSettings s = limiter_on(0.5f, 1.0f);
    FinalStageSetting chain;  // BS.412 off; the clipper pass is the chain's business
    const StreamFormat f = format_of(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level_db);
        auto stage = std::make_unique<FcModule>();
        stage->prepare(f, s, chain);
        Block b;
        fill_generated_sine(b, 4096, 1000.0, std::pow(10.0, c.level_db / 20.0));
        const Block in = b;
        uint8_t toggle = 0;
        stage->process(fc_args(b, f, 2, toggle));
        const double out_db = dbfs(peak_of(b.channel(0), 4096));
        std::printf(
            "[ FC       ] 1 kHz sine at %.1f dBFS peaks at %.3f dBFS after the final stage\n",
            c.level_db, out_db);
        ::testing::Test::RecordProperty(
            c.level_db == 0.0 ? "full_scale_out_dbfs" : "minus20_out_dbfs", std::to_string(out_db));
        // 0.02 dB: the 16-bit rounding of the generated tone and the 1e-4
        // ramp tolerance of the gain divisor are far inside it.
        EXPECT_NEAR(out_db, c.expected_db, 0.02);
        EXPECT_NEAR(dbfs(peak_of(b.channel(1), 4096)), c.expected_db, 0.02);
        if (c.level_db < -6.0) {
            // O x P = 1 and the gain stays exactly 1: sample for sample.
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 4096; ++i)
                    ASSERT_EQ(b.channel(ch)[i], in.data[static_cast<std::size_t>(ch * kStride + i)])
                        << i;
        }
        EXPECT_EQ(toggle, 1);
        EXPECT_FLOAT_EQ(stage->output_gain(), 1.0f);  // the monitor's gain after FC
    }
}

TEST(FinalStageSlot, ChainSwitchesReachTheStage) {
    // The chain's BS.412 switch holds the output scale at 1, its extra
    // loudness switch says no clipper pass follows (reduced-CPU operation
    // limits either way), and its monitor switch drives the meters.
    FinalLimiterSettings s = limiter_on(1.0f, 2.0f);
    s.FiLiLoCp = 1;
    struct Case {
        uint8_t bs412, extra_loudness, monitor;
        float expected_peak;  // of a 20000 tone
    };
    const Case cases[] = {
        {0, 1, 1, 32767.0f},             // doubled in, held at 32767, x 0.5 x 2 out
        {1, 1, 0, 16383.5f},             // output scale 1: held at 32767 / 2
        {0, 0, 1, 32767.0f},             // reduce, a clipper pass to follow: limited all the same
    };
    const StreamFormat f = format_of(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << int(c.bs412) << int(c.extra_loudness) << int(c.monitor));
        FcModule fc;
        FinalStageSetting chain;
        chain.bs412_on = c.bs412;
        chain.extra_loudness_on = c.extra_loudness;
        chain.final_monitor_on = c.monitor;
        chain.dc_removal_on = 1;
        chain.lowpass_cut = 15000.0f;
        Block b;
        fill_sine(b.channel(0), 4096, 20000.0, 1000.0 / 44100.0);
        uint8_t toggle = 1;
        fc.prepare(f, s, chain);
        fc.process(fc_args(b, f, 1, toggle));
        EXPECT_EQ(fc.bs412_active(), c.bs412 != 0);
        EXPECT_EQ(fc.clipper_skipped(), c.extra_loudness != 0);
        EXPECT_EQ(fc.meters_enabled(), c.monitor != 0);
        EXPECT_NEAR(peak_of(b.channel(0), 4096), c.expected_peak, 0.002f * c.expected_peak);
        EXPECT_EQ(fc.peak(0) > 0.0f, c.monitor != 0);
        EXPECT_EQ(toggle, 0);
    }
}

TEST(FinalStageSlot, UnpreparedStagePassesTheBlock) {
    const StreamFormat f = format_of(12);
    FcModule stage;
    Block b;
    fill_sine(b.channel(0), 4096, 60000.0, 1000.0 / 44100.0);
    const Block in = b;
    uint8_t toggle = 0;
    stage.process(fc_args(b, f, 2, toggle));
    EXPECT_EQ(b.data, in.data);
    EXPECT_FALSE(stage.preamp_active());
    stage.prepare(f, limiter_on(0.5f, 1.0f));
    stage.process(FinalStageCall{});  // no format, no signal: nothing to do
}

TEST(FinalStageSlot, BlocksShorterThanTheLookAheadStayInTheirChannels) {
    // Blocks of fewer frames than the 1024-sample delay: every channel is
    // limited as a circular block of its own frames; nothing before or after
    // them is touched, and quiet audio comes out in place.
    const int32_t sizes[] = {100, 512, 1023};
    const FinalLimiterSettings s = limiter_on(0.5f, 1.0f);
    FinalStageSetting chain;
    for (int32_t frames : sizes) {
        SCOPED_TRACE(frames);
        FcModule fc;
        StreamFormat f = format_of(10);
        f.size = frames;
        fc.prepare(f, s, chain);
        Block b;
        std::fill(b.data.begin(), b.data.end(), 12345.0f);  // beyond the block: must stay
        fill_sine(b.channel(0), frames, 32767.0, 1000.0 / 44100.0);
        fill_sine(b.channel(1), frames, 3000.0, 1000.0 / 44100.0);
        const Block in = b;
        uint8_t toggle = 0;
        fc.process(fc_args(b, f, 2, toggle));
        EXPECT_LE(peak_of(b.channel(0), frames), ceiling_with_tolerance(16383.5f));
        EXPECT_GT(peak_of(b.channel(0), frames), 0.9f * 16383.5f);
        for (int i = 0; i < frames; ++i)
            ASSERT_NEAR(b.channel(1)[i], in.data[static_cast<std::size_t>(kStride + i)], 1e-2f)
                << i;
        for (int ch = 0; ch < 8; ++ch)
            for (int i = ch < 2 ? frames : 0; i < kStride; ++i)
                ASSERT_EQ(b.channel(ch)[i], 12345.0f) << ch << " " << i;
    }
}

// The limiter on its own: a stream delayed by 1024 samples.
class LookaheadLimiterStream : public ::testing::Test {
protected:
    void SetUp() override {
        limiter.length = 2048;
        limiter.segment = 512;
        limiter.configure();
    }
    LookaheadLimiter limiter;
};

TEST_F(LookaheadLimiterStream, DelaysByHalfItsSpan) {
    EXPECT_EQ(limiter.delay_length, 1024);
    EXPECT_EQ(limiter.spread, 2);
    EXPECT_EQ(limiter.lookahead, 2);
    std::vector<float> out;
    float gain = 0.0f;
    for (int t = 0; t < 3000; ++t)
        out.push_back(limiter.process_sample(t == 100 ? 1000.0f : 0.0f, gain));
    for (int t = 0; t < 3000; ++t)
        ASSERT_EQ(out[static_cast<std::size_t>(t)], t == 1124 ? 1000.0f : 0.0f) << t;
}

TEST_F(LookaheadLimiterStream, GainFallsBeforeAPeakAndRecoversOverSegments) {
    // A steady 10000 tone with one 512-sample burst at 65534 (twice the
    // ceiling) aligned to a segment: the burst comes out at 32767; the gain
    // divisor moves in straight lines of 512 samples, is already down when
    // the burst leaves the delay and is back at 1 within two segments after.
    const int burst_start = 4096;  // fed at calls 4096 .. 4607
    const int burst_length = 512;
    std::vector<float> out, gains;
    for (int t = 0; t < 9000; ++t) {
        const bool in_burst = t >= burst_start && t < burst_start + burst_length;
        const float x = in_burst ? 65534.0f : 10000.0f;
        float g = 0.0f;
        out.push_back(limiter.process_sample(x, g));
        gains.push_back(g);
    }
    const int first_out = burst_start + 1024, last_out = burst_start + burst_length + 1024 - 1;
    for (int t = first_out; t <= last_out; ++t)
        ASSERT_LE(out[static_cast<std::size_t>(t)], ceiling_with_tolerance(32767.0f)) << t;
    EXPECT_NEAR(out[static_cast<std::size_t>(first_out)], 32767.0f, 2.0f);
    // Before: the gain starts falling at most two segments ahead of the burst.
    for (int t = 0; t < first_out - 1024; ++t)
        ASSERT_EQ(gains[static_cast<std::size_t>(t)], 1.0f) << t;
    // After: back to exactly 1 within two segments.
    for (int t = last_out + 1024 + 1; t < 9000; ++t)
        ASSERT_EQ(gains[static_cast<std::size_t>(t)], 1.0f) << t;
    // The divisor's per-sample step never exceeds one segment's full ramp.
    const float max_step = (65534.0f - 32767.0f) / 512.0f + 0.01f;
    for (int t = 1; t < 9000; ++t) {
        const float d = 32767.0f / gains[static_cast<std::size_t>(t)] -
                        32767.0f / gains[static_cast<std::size_t>(t - 1)];
        ASSERT_LE(std::fabs(d), max_step) << t;
    }
}


// With the difference switch the limiter hands on what it removes: limited
// and removed parts of the same stream add up to the delayed input.
TEST_F(LookaheadLimiterStream, DifferenceIsTheRemovedPart) {
    LookaheadLimiter removed;
    removed.output_difference = 1;
    removed.length = 2048;
    removed.segment = 512;
    removed.configure();
    std::vector<float> in;
    for (int t = 0; t < 6000; ++t) in.push_back(t >= 2048 && t < 2560 ? 65534.0f : 10000.0f);
    float peak_removed = 0.0f;
    for (int t = 0; t < 6000; ++t) {
        float g1 = 0.0f, g2 = 0.0f;
        const float y = limiter.process_sample(in[static_cast<std::size_t>(t)], g1);
        const float d = removed.process_sample(in[static_cast<std::size_t>(t)], g2);
        ASSERT_EQ(g1, g2) << t;
        const float delayed = t >= 1024 ? in[static_cast<std::size_t>(t - 1024)] : 0.0f;
        ASSERT_NEAR(y + d, delayed, 1e-3f * std::max(1.0f, delayed)) << t;
        if (g1 == 1.0f) {
            ASSERT_EQ(d, 0.0f) << t;  // nothing removed under the ceiling
        }
        peak_removed = std::max(peak_removed, d);
    }
    EXPECT_NEAR(peak_removed, 65534.0f - 32767.0f, 4.0f);
}

}  // namespace
}  // namespace vantrel
