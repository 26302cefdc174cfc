#include "modules/level/power_level_processor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "chain_block.h"
#include "engine/window_set.h"
#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr int kN = 4096;

// The settings of a processor without the soft knee.
PowerLevelSettings plain_settings() {
    PowerLevelSettings s;
    s.soft_knee = 0;
    return s;
}

// A processor with `settings` (by default the plain ones).
std::unique_ptr<PowerLevelProcessor> plain_processor(
    const PowerLevelSettings& settings = plain_settings()) {
    auto p = std::make_unique<PowerLevelProcessor>();
    p->configure(settings);
    return p;
}

// The gain state of `p` with both channels' gains at `gain`.
PowerLevelGainState with_gain(const PowerLevelProcessor& p, float gain) {
    PowerLevelGainState state = p.gain_state();
    state.gain[0] = state.gain[1] = gain;
    return state;
}

void constant(float* x, int frames, float l, float r) {
    for (int i = 0; i < frames; ++i) {
        x[2 * i] = l;
        x[2 * i + 1] = r;
    }
}

// Blocks of kN frames measured without windows (every frame weighs 1.0) and
// without overlap, so the sub-block powers are 1 + the sums of squares, at
// 44100 Hz.
class PowerLevel : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        plain_.size = kN;
        plain_.overlap = 0;
        plain_.hop = kN;
        plain_.rate = 44100.0f;
    }
    void plain_run(PowerLevelProcessor& p, const float* measure, const float* signal, float* output,
                   float blend = 0.0f, uint8_t reciprocal = 0) {
        p.run(&context_, plain_, measure, signal, output, kN, blend, reciprocal);
    }
    StreamFormat plain_;
};

TEST_F(PowerLevel, LoudBlockFallsByTheStatedFraction) {
    // DC of 10000 on both channels, target 8000: lev = 3.2998314 sqrt(SP / n)
    // with SP = 1 + 16 (1 + 256 x 10000^2); G0 = 8000 / lev; the gain falls
    // from 1 by a = min(0.975, 0.048828125 n dn g / tgt) of the distance.
    PowerLevelSettings s = plain_settings();
    s.target_level[0] = s.target_level[1] = 8000;
    s.decay_speed = 1e-5f;
    auto p = plain_processor(s);
    auto x = buffer(2 * kN);
    auto y = buffer(2 * kN);
    constant(x.get(), kN, 10000.0f, 10000.0f);
    plain_run(*p, x.get(), x.get(), y.get());
    const double sp = 1.0 + 16.0 * (1.0 + 256.0 * 1e8);
    const double lev = 3.2998314 * std::sqrt(sp / kN);
    const double tgt = 8000.0 / lev;
    const double dn = 1e-5 * 2.0;  // no overlap: speeds doubled
    const double a = std::min(0.975, 0.048828125 * kN * dn / tgt);
    const double expect = (1.0 - a) + a * tgt;
    const PowerLevelGainState& state = p->gain_state();
    EXPECT_NEAR(state.gain[0], expect, 1e-5);
    EXPECT_NEAR(state.gain[1], expect, 1e-5);
    EXPECT_EQ(state.transient_check[0], 1);
    EXPECT_EQ(state.rise_progress[0], 0.0f);
    // The applied gain never exceeds unity and the output is the signal times it.
    for (int i = 0; i < 2 * kN; ++i) {
        ASSERT_LE(std::fabs(y[i]), std::fabs(x[i]) * 1.000001f);
        ASSERT_TRUE(std::isfinite(y[i]));
    }
    EXPECT_LE(p->statistics().peak_gain[0], 1.0f);
}

TEST_F(PowerLevel, FallSpeedFollowsTheStreamRateRoundedAsWritten) {
    // Silence gives the target gain 1, so a gain of 1.5 falls by
    // a = min(0.975, 0.048828125 n dn g / 1) of the way to 1, with the
    // per-frame decay dn = speed x 2 x 44100 / rate (no overlap: k = 2), each
    // product rounded in float in that order. The rates and speeds are ones
    // where taking 44100 / rate first rounds differently.
    struct Case {
        float rate;
        float decay;
    };
    const Case cases[] = {{48000.0f, 1.57e-5f},
                          {32000.0f, 1.41e-5f},
                          {96000.0f, 3.14e-5f},
                          {22050.0f, 5.06e-5f},
                          {88200.0f, 2.86e-5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        PowerLevelSettings s = plain_settings();
        s.decay_speed = c.decay;
        auto p = plain_processor(s);
        p->seed_gain_state(with_gain(*p, 1.5f));
        StreamFormat format = plain_;
        format.rate = c.rate;
        auto x = buffer(2 * kN);
        p->run(&context_, format, x.get(), nullptr, nullptr, kN, 0.0f, 0);
        const float dn = c.decay * 2.0f * 44100.0f / c.rate;
        const float a = std::min(0.975f, 0.048828125f * static_cast<float>(kN) * dn * 1.5f / 1.0f);
        const float expect = (1.0f - a) * 1.5f + a * 1.0f;
        EXPECT_EQ(p->gain_state().gain[0], expect);
        EXPECT_EQ(p->gain_state().gain[1], expect);
    }
}

TEST_F(PowerLevel, QuietBlockRisesAtTheAttackSpeed) {
    // From gain 0.5 with full rise progress, silence (target gain 1): n/2
    // steps of s := s (1 - v) + v, so the gain is 1 - 0.5 (1 - v)^(n/2).
    struct Case {
        float attack;
    };
    const Case cases[] = {{1e-5f}, {1e-4f}, {5e-4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        PowerLevelSettings s = plain_settings();
        s.attack_speed = c.attack;
        auto p = plain_processor(s);
        p->seed_gain_state(with_gain(*p, 0.5f));
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        plain_run(*p, x.get(), x.get(), y.get());
        const double v = 2.0 * c.attack;
        const double expect = 1.0 - 0.5 * std::pow(1.0 - v, kN / 2);
        EXPECT_NEAR(p->gain_state().gain[0], expect, 2e-4 * expect);
        EXPECT_LE(p->gain_state().gain[0], 1.0f);
        EXPECT_TRUE(all_finite(y.get(), 2 * kN));
    }
}

TEST_F(PowerLevel, SilenceStaysSilentAndTheGainGoesToUnity) {
    struct Case {
        const char* name;
        uint8_t mpx_limited;
        float blend;
        float expected_peak;
    };
    const Case cases[] = {
        {"channel power", 0, 0.0f, 1.0f},
        {"multiplex limited", 1, 0.0f, 0.5f},
        {"multiplex limited, reciprocal blend 0.5", 1, 0.5f, 1.0f / (0.5f / 0.5f + 0.5f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerLevelSettings s;
        s.mpx_limited = c.mpx_limited;
        s.scaled_gains = 1;
        s.jump_protection = 1;
        s.mono_peaks = 1;
        PowerLevelProcessor p;
        p.configure(s);
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        for (int b = 0; b < 20; ++b) {
            p.run(&context_, format_, x.get(), x.get(), y.get(), kN, c.blend, 1);
            ASSERT_TRUE(all_finite(y.get(), 2 * kN));
            for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(y[i], 0.0f);
        }
        EXPECT_FLOAT_EQ(p.statistics().peak_gain[0], c.expected_peak);
        EXPECT_TRUE(std::isfinite(p.gain_state().gain[0]) &&
                    std::isfinite(p.statistics().min_headroom[0]) &&
                    std::isfinite(p.statistics().hold_ratio[1]));
    }
}

TEST_F(PowerLevel, JumpProtectionTakesALargeJumpAtOnce) {
    // A jump far above the threshold (u = 1): stage 2 goes straight to the
    // target while stage 1 falls by its fraction only.
    PowerLevelSettings s = plain_settings();
    s.jump_protection = 1;
    s.target_level[0] = s.target_level[1] = 1000;
    s.decay_speed = 1e-6f;
    auto p = plain_processor(s);
    auto x = buffer(2 * kN);
    constant(x.get(), kN, 20000.0f, 20000.0f);
    plain_run(*p, x.get(), nullptr, nullptr);
    const double lev = 3.2998314 * std::sqrt((1.0 + 16.0 * (1.0 + 256.0 * 4e8)) / kN);
    const double tgt = 1000.0 / lev;
    const PowerLevelGainState& state = p->gain_state();
    EXPECT_NEAR(state.jump_gain[0], tgt, 1e-6);
    EXPECT_GT(state.gain[0], 0.9f);
    EXPECT_EQ(state.jump_weight[0], 1.0f);
    // The output gain lies between the two stages.
    EXPECT_LE(state.output_gain[0], state.gain[0]);
    EXPECT_GE(state.output_gain[0], state.jump_gain[0] - 1e-6f);
}

TEST_F(PowerLevel, HoldKeepsTheAppliedGainWithinTheWindow) {
    // Two processors with equal block targets, one with a 6 dB hold: per
    // frame its left gain H follows H := max(g, min(hold x g, H)) of the
    // other's applied gain g.
    PowerLevelSettings plain_s = plain_settings();
    plain_s.decay_speed = 2e-4f;
    plain_s.min_mode = 1;
    PowerLevelSettings held_s = plain_s;
    plain_s.target_level[0] = plain_s.target_level[1] = 10000;
    held_s.window_db = 6.0f;
    const double v = std::pow(10.0, 0.025 * 6.0);
    held_s.target_level[0] = held_s.target_level[1] = static_cast<int32_t>(10000.0 * v + 0.5);
    auto plain = plain_processor(plain_s);
    auto held = plain_processor(held_s);
    auto x = buffer(2 * kN);
    auto a = buffer(2 * kN);
    auto b = buffer(2 * kN);
    double h_prev = 1.0;
    const double hold = v * v;
    for (int block = 0; block < 6; ++block) {
        // Level steps up and down by 4 dB and 12 dB between blocks.
        const double amp = 8000.0 * std::pow(10.0, (block % 3 == 1   ? 4.0
                                                    : block % 3 == 2 ? -8.0
                                                                     : 0.0) /
                                                       20.0);
        sine(x.get(), kN, 441.0, amp, amp, 44100.0, int64_t{block} * kN);
        plain_run(*plain, x.get(), x.get(), a.get());
        plain_run(*held, x.get(), x.get(), b.get());
        for (int i = 0; i < kN; ++i) {
            if (std::fabs(x[2 * i]) < 100.0f) continue;
            const double g = a[2 * i] / x[2 * i];
            const double h = b[2 * i] / x[2 * i];
            const double expect = std::max(g, std::min(hold * g, h_prev));
            ASSERT_NEAR(h, expect, 2e-3 * expect) << "block " << block << " frame " << i;
            ASSERT_LE(h, 1.0 + 1e-6);
            h_prev = h;
        }
        h_prev = held->held_gain(0);
        EXPECT_GE(held->statistics().hold_ratio[0], 0.999f);
        EXPECT_LE(held->statistics().hold_ratio[0], hold * 1.001);
    }
}

TEST_F(PowerLevel, BlendVariantsMoveTheGainTowardsUnity) {
    // b = 0.5: default applies g (1 - b) + b, flagged 1 / ((1 - b) / g + b);
    // b = 0.001 still selects the plain kernel, 0.0011 a blending one.
    auto x = buffer(2 * kN);
    sine(x.get(), kN, 1000.0, 20000.0, 15000.0, 44100.0);
    auto run = [&](float b, uint8_t flagged) {
        PowerLevelSettings s = plain_settings();
        s.target_level[0] = s.target_level[1] = 3000;
        auto p = plain_processor(s);
        PowerLevelGainState state = with_gain(*p, 0.25f);
        state.rise_progress[0] = state.rise_progress[1] = 0.0f;
        p->seed_gain_state(state);
        std::vector<float> y(2 * kN);
        plain_run(*p, x.get(), x.get(), y.data(), b, flagged);
        return y;
    };
    const std::vector<float> fast = run(0.0f, 0);
    const std::vector<float> def = run(0.5f, 0);
    const std::vector<float> flag = run(0.5f, 1);
    const std::vector<float> at_threshold = run(0.001f, 0);
    const std::vector<float> above = run(0.0011f, 0);
    bool differs = false;
    for (int i = 0; i < kN; ++i) {
        if (std::fabs(x[2 * i]) < 100.0f) continue;
        const double g = fast[2 * i] / x[2 * i];
        ASSERT_GT(g, 0.0);
        ASSERT_NEAR(def[2 * i] / x[2 * i], g * 0.5 + 0.5, 1e-4);
        ASSERT_NEAR(flag[2 * i] / x[2 * i], 1.0 / (0.5 / g + 0.5), 1e-4);
        ASSERT_EQ(at_threshold[2 * i], fast[2 * i]);
        if (above[2 * i] != fast[2 * i]) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST_F(PowerLevel, MeasurementModes) {
    // Chunked runs (n = 4096, kernel block 1024, no overlap: normalisation
    // 1.0) leave the measured sub-block powers in `power`.
    struct Case {
        const char* name;
        uint8_t matrix, matrix_max, mpx;
        float l, r;
        double p0, p1;
    };
    const double pl = 1.0 + 256.0 * 300.0 * 300.0;
    const double pr = 1.0 + 256.0 * 100.0 * 100.0;
    const double mpx = 256.0 * (200.0 * 200.0 + 0.125 * 200.0 * 200.0);
    const Case cases[] = {
        {"channels", 0, 0, 0, 300.0f, 100.0f, pl, pr},
        {"matrix sum", 1, 0, 0, 300.0f, 100.0f, std::max(pl, pr), pr + 0.1 * pl},
        {"matrix max", 1, 1, 0, 100.0f, 300.0f, std::max(pl, pr), std::max(pl, 0.1 * pr)},
        {"multiplex", 0, 0, 1, 300.0f, 100.0f, mpx, mpx},
        {"silent multiplex", 0, 0, 1, 0.0f, 0.0f, 0.0, 0.0},
        {"silent channels", 0, 0, 0, 0.0f, 0.0f, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerLevelSettings s = plain_settings();
        s.kernel_block = 1024;
        s.matrix_mode = c.matrix;
        s.matrix_max = c.matrix_max;
        s.mpx_power = c.mpx;
        auto p = plain_processor(s);
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        constant(x.get(), kN, c.l, c.r);
        plain_run(*p, x.get(), x.get(), y.get());
        for (int j = 0; j < 16; ++j) {
            ASSERT_NEAR(p->measured_power(j, 0), c.p0, 1e-5 * c.p0 + 1e-6) << j;
            ASSERT_NEAR(p->measured_power(j, 1), c.p1, 1e-5 * c.p1 + 1e-6) << j;
        }
        EXPECT_TRUE(all_finite(y.get(), 2 * kN));
    }
}

TEST_F(PowerLevel, ChunkedBlockRestoresTheStateBeforeTheOverlap) {
    // n = 4096, kernel block 1024, overlap 2048: chunks start at 0, 512, ...,
    // 3072 (seven); the state is restored to what it was before the chunk
    // at 2048, the first to start after 4096 - 2048 - 128.
    PowerLevelSettings s;
    s.kernel_block = 1024;
    s.target_level[0] = s.target_level[1] = 5000;
    PowerLevelProcessor p;
    p.configure(s);
    auto x = buffer(2 * kN);
    auto y = buffer(2 * kN);
    sine(x.get(), kN, 300.0, 12000.0, 9000.0, 44100.0);
    p.run(&context_, format_, x.get(), x.get(), y.get(), kN, 0.0f, 0);
    const PowerLevelChunks& chunks = p.chunks();
    for (int c = 0; c < 7; ++c) EXPECT_GT(chunks.chunk_gain[c][0], 0.0f) << c;
    for (int c = 7; c < 16; ++c) EXPECT_EQ(chunks.chunk_gain[c][0], 0.0f) << c;
    EXPECT_EQ(p.gain_state().gain[0], chunks.chunk_gain[3][0]);
    EXPECT_EQ(p.gain_state().gain[1], chunks.chunk_gain[3][1]);
    EXPECT_NE(chunks.chunk_gain[6][0], chunks.chunk_gain[3][0]);
    EXPECT_TRUE(all_finite(y.get(), 2 * kN));
    // The edge normalisation is made for the frame count and overlap, and
    // made again when the overlap changes: with the overlap of 2048 the
    // last eight sub-blocks are raised, with 1024 the last four.
    EXPECT_EQ(p.norm_frames(), kN);
    EXPECT_EQ(p.norm_overlap(), 2048);
    EXPECT_EQ(p.norm_factor(7), 1.0f);
    EXPECT_GT(p.norm_factor(8), 1.0f);
    const float kept = p.norm_factor(15);
    p.run(&context_, format_, x.get(), x.get(), y.get(), kN, 0.0f, 0);
    EXPECT_EQ(p.norm_factor(15), kept);
    set_format(12, kN, 1024, 44100.0f);
    p.run(&context_, format_, x.get(), x.get(), y.get(), kN, 0.0f, 0);
    EXPECT_EQ(p.norm_overlap(), 1024);
    EXPECT_GT(p.norm_factor(15), 1.0f);
    EXPECT_EQ(p.norm_factor(11), 1.0f);
    EXPECT_EQ(p.norm_factor(0), 1.0f);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_LE(std::fabs(y[i]), std::fabs(x[i]) + 1e-3f);
}

TEST_F(PowerLevel, NullOutputAdvancesTheGainButKeepsTheApplicationStatistics) {
    PowerLevelSettings s = plain_settings();
    s.target_level[0] = s.target_level[1] = 2000;
    auto p = plain_processor(s);
    auto x = buffer(2 * kN);
    auto y = buffer(2 * kN);
    constant(x.get(), kN, 9000.0f, 9000.0f);
    plain_run(*p, x.get(), x.get(), y.get());
    const float peak = p->statistics().peak_gain[0];
    const float held = p->held_gain(0);
    const float gain = p->gain_state().gain[0];
    plain_run(*p, x.get(), nullptr, nullptr);
    EXPECT_EQ(p->statistics().peak_gain[0], peak);
    EXPECT_EQ(p->held_gain(0), held);
    EXPECT_LT(p->gain_state().gain[0], gain);
    EXPECT_EQ(p->chunks().chunk_gain[0][0], p->gain_state().gain[0]);
}

TEST_F(PowerLevel, ChainBlocksAreMeasuredAtTheLevelOfTheirStream) {
    // The chain's blocks carry the stream times the analysis window. The
    // measurement joins the previous block's tail to this block's head with
    // the synthesis window (the two overlap-add to the stream itself) and
    // weighs the rest of the block with the floored inverse window, so the
    // block level is 3.3 x the RMS of the stream, less a few tenths of a dB
    // for the last frames, where the window nears zero and the floor keeps
    // the weight finite. Counting head and body with the analysis window
    // instead (and the synthesis window as edge table) reads such blocks
    // 1.5 to 3.5 dB low. The second mapping runs on a window set that
    // carries the tables in each other's places.
    struct Geometry {
        int order, size, overlap;
    };
    const Geometry geometries[] = {{12, 4096, 2048}, {11, 2048, 1024}, {12, 4096, 1024}};
    for (const Geometry& g : geometries) {
        SCOPED_TRACE(g.size);
        SCOPED_TRACE(g.overlap);
        set_format(g.order, g.size, g.overlap, 44100.0f);
        const WindowSet& w = *format_.windows;
        WindowSet swapped(1, 1, 0);
        swapped.analysis = w.synthesis_ratio;
        swapped.synthesis_ratio = w.analysis;
        swapped.inv_window_order = w.analysis;
        StreamFormat swapped_format = format_;
        swapped_format.windows = &swapped;
        struct Mapping {
            const char* name;
            const StreamFormat* format;
        };
        const Mapping mappings[] = {
            {"analysis / synthesis / floored inverse", &format_},
            {"synthesis / analysis / analysis", &swapped_format},
        };
        double read_db[2] = {};
        for (int m = 0; m < 2; ++m) {
            PowerLevelProcessor p;
            auto x = buffer(2 * g.size);
            auto y = buffer(2 * g.size);
            const double amp = 3000.0;
            for (int b = 0; b < 4; ++b) {
                sine(x.get(), g.size, 997.0, amp, amp, 44100.0, int64_t{b} * (g.size - g.overlap));
                window_block(format_, x.get());
                p.run(&context_, *mappings[m].format, x.get(), x.get(), y.get(), g.size, 0.0f, 0);
            }
            read_db[m] = 20.0 * std::log10(p.gain_state().level_history[0][0] / 3.2998314 /
                                           (amp / std::sqrt(2.0)));
            std::printf("[ PLP      ] %d/%d, %s: level reads %+.2f dB re the stream\n", g.size,
                        g.overlap, mappings[m].name, read_db[m]);
        }
        EXPECT_LT(read_db[0], 0.05);
        EXPECT_GT(read_db[0], -0.6);
        EXPECT_LT(read_db[1], read_db[0] - 1.0);
    }
}

TEST_F(PowerLevel, LoudProgrammeSettlesAtTheTargetLevel) {
    // With its target T the processor brings 3.3 x RMS of the output to about
    // T within its decay time; a signal 10 dB and 20 dB too loud both end
    // near the target, and a quiet one keeps unity gain. The blocks are in
    // the chain's windowed form; the output is read with the window divided
    // out. The measurement lets the block's last frames fade (about 0.5 dB)
    // and the falling gain nears its target only gradually, so the level
    // may settle up to 1.5 dB above the target.
    struct Case {
        double input_rms;
        double expected_rms;
    };
    const double T = 6000.0;
    const double target_rms = T / 3.2998314;
    const Case cases[] = {{target_rms * 3.16, target_rms},
                          {target_rms * 10.0, target_rms},
                          {target_rms * 0.3, target_rms * 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input_rms);
        PowerLevelSettings s = plain_settings();
        s.target_level[0] = s.target_level[1] = static_cast<int32_t>(T);
        s.decay_speed = 3e-4f;
        s.attack_speed = 3e-4f;
        PowerLevelProcessor p;
        p.configure(s);
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        const double amp = c.input_rms * std::sqrt(2.0);
        for (int b = 0; b < 40; ++b) {
            // Half-overlapping blocks of one continuous tone.
            sine(x.get(), kN, 523.0, amp, amp, 44100.0, int64_t{b} * 2048);
            window_block(format_, x.get());
            p.run(&context_, format_, x.get(), x.get(), y.get(), kN, 0.0f, 0);
            ASSERT_TRUE(all_finite(y.get(), 2 * kN));
        }
        const double out_db =
            20.0 * std::log10(unwindowed_rms(format_, y.get(), 1024, 2048, 0) / c.expected_rms);
        std::printf("[ PLP      ] input %.0f RMS settles at %+.2f dB re the expected level\n",
                    c.input_rms, out_db);
        EXPECT_GT(out_db, -1.0);
        EXPECT_LT(out_db, 1.5);
        EXPECT_LE(p.statistics().peak_gain[0], 1.0f);
    }
}

TEST_F(PowerLevel, OverlappingBlocksJoinWithOneGainWhileTheGainRises) {
    // A loud DC level, then one 20 dB lower, fed as the stream's blocks of
    // 4096 frames that overlap by 2048: while the gain rises slowly towards
    // the new target, every block must start with the gain at which the
    // block before it stood at the hop point. Restarting each block (or
    // chunk) from the raw target instead saws the gain at the block rate by
    // the whole distance to the target (here several dB). The level is
    // kept: a processor that starts every block afresh (the carried
    // baseline cleared before each run) gives blocks of the same mean gain.
    // DC blocks keep every frame's gain readable as output / input.
    struct Case {
        int32_t kernel_block;
    };
    const Case cases[] = {{16384}, {1024}};
    constexpr int kHop = kN / 2;
    constexpr int kBlocks = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel_block);
        PowerLevelSettings s;
        s.kernel_block = c.kernel_block;
        s.target_level[0] = s.target_level[1] = 5000;
        s.attack_speed = 5e-6f;
        PowerLevelProcessor p, afresh;
        p.configure(s);
        afresh.configure(s);
        auto x = buffer(2 * kN);
        auto y = buffer(2 * kN);
        auto z = buffer(2 * kN);
        float previous_at_hop = -1.0f;
        float previous_output_gain = 0.0f;
        float worst_join = 0.0f;
        double worst_mean = 0.0;
        for (int k = 0; k < kBlocks; ++k) {
            for (int i = 0; i < kN; ++i) {
                const float v = k * kHop + i < 8 * kHop ? 20000.0f : 2000.0f;
                x[2 * i] = x[2 * i + 1] = v;
            }
            p.run(&context_, format_, x.get(), x.get(), y.get(), kN, 0.0f, 0);
            PowerLevelGainState state = afresh.gain_state();
            state.carried_baseline[0] = state.carried_baseline[1] = -1.0f;
            afresh.seed_gain_state(state);
            afresh.run(&context_, format_, x.get(), x.get(), z.get(), kN, 0.0f, 0);
            ASSERT_TRUE(all_finite(y.get(), 2 * kN));
            for (int i = 0; i < 2 * kN; ++i) ASSERT_LE(y[i], x[i] * 1.000001f) << i;
            const float first = y[0] / x[0];
            if (k >= 12) {
                // The rise goes on, and the block joins the one before.
                EXPECT_GT(p.gain_state().output_gain[0], previous_output_gain) << k;
                worst_join =
                    std::max(worst_join, std::fabs(first - previous_at_hop) / previous_at_hop);
                double joined = 0.0, own = 0.0;
                for (int i = 0; i < kN; ++i) {
                    joined += y[2 * i] / x[2 * i];
                    own += z[2 * i] / x[2 * i];
                }
                worst_mean = std::max(worst_mean, std::fabs(joined - own) / own);
            }
            previous_at_hop = y[2 * kHop] / x[2 * kHop];
            previous_output_gain = p.gain_state().output_gain[0];
        }
        std::printf(
            "[ power level ] kernel block %d: largest step between blocks %.2e, largest "
            "difference of a block's mean gain from a fresh start's %.2e\n",
            c.kernel_block, worst_join, worst_mean);
        // One block's own movement of the gain while it rises is below 1e-3
        // of the gain here; a step at the join would be the distance to the
        // target, a tenth of the gain or more.
        EXPECT_LT(worst_join, 1e-3f);
        // Chunks after the first of a block join their neighbours in either
        // processor, so the fresh start is the block path's reference only.
        if (c.kernel_block > kN) {
            EXPECT_LT(worst_mean, 1e-3);
        }
    }
}

TEST_F(PowerLevel, StatisticsHoldTheirExtremeUntilRestarted) {
    // A block that sets a statistic's extreme (the smallest headroom, the
    // lowest gain, the highest inverse ratio), then one that does not: the
    // extreme stands until the restart call, after which the second block's
    // own value does (a tenth or more away from it).
    struct Case {
        const char* name;
        void (PowerLevelProcessor::*restart)();
        float (*value)(const PowerLevelProcessor&);
        bool quiet_first;  // the quiet block sets the extreme
    };
    const Case cases[] = {
        {"headroom", &PowerLevelProcessor::restart_headroom_hold,
         [](const PowerLevelProcessor& p) { return p.statistics().min_headroom[0]; }, true},
        {"lowest gain", &PowerLevelProcessor::restart_lowest_gain,
         [](const PowerLevelProcessor& p) { return p.statistics().lowest_gain[0]; }, false},
        {"highest inverse ratio", &PowerLevelProcessor::restart_highest_ratio,
         [](const PowerLevelProcessor& p) { return p.statistics().highest_inverse_ratio[0]; },
         false},
    };
    auto loud = buffer(2 * kN);
    auto quiet = buffer(2 * kN);
    auto y = buffer(2 * kN);
    sine(loud.get(), kN, 1000.0, 20000.0, 20000.0, 44100.0);
    sine(quiet.get(), kN, 1000.0, 300.0, 300.0, 44100.0, kN);
    PowerLevelSettings s = plain_settings();
    s.target_level[0] = s.target_level[1] = 3000;
    s.attack_speed = 1e-4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float* first = c.quiet_first ? quiet.get() : loud.get();
        const float* second = c.quiet_first ? loud.get() : quiet.get();
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(restarted);
            auto p = plain_processor(s);
            plain_run(*p, first, first, y.get());
            const float extreme = c.value(*p);
            if (restarted) (p.get()->*c.restart)();
            plain_run(*p, second, second, y.get());
            if (restarted) {
                EXPECT_GT(std::fabs(c.value(*p) - extreme), 0.1f * extreme);
            } else {
                EXPECT_EQ(c.value(*p), extreme);
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::level_test
