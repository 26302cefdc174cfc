// The gain computer band: its gain law against a plain statement of the
// stage-B law, whole-block calls against many short calls, the state handed
// over at the hop, the worked numbers of its tables, ramps and smoothing, and
// the standalone band compressing a steady tone to its static curve.
#include "modules/banddyn/gain_computer_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "modules/banddyn/dynamics_bands.h"
#include "platform/fpu.h"
#include "platform/memory.h"
#include "platform/random.h"

namespace vantrel {
namespace {

constexpr int32_t kSize = 4096;
constexpr int32_t kOverlap = 2048;

class GainBand : public ::testing::Test {
protected:
    // The band's record refers to its parameters, as a section's records do.
    GainBand() { settings.band_params.link(&params); }
    void SetUp() override {
        init_fft_specs();
        pool = std::make_unique<ScratchPool>();
        windows = std::make_unique<WindowSet>(1, 1, 0);
        format.windows = windows.get();
        format.pool = pool.get();
        geometry(kSize, kOverlap, 44100.0f);
        input.assign(static_cast<std::size_t>(kGainChannels) * kGainRun, 0.0f);
    }
    void TearDown() override { release_fft_specs(); }
    void geometry(int32_t size, int32_t overlap, float rate) {
        int order = 0;
        while ((1 << order) < size) ++order;
        format.set(order, size, overlap, 1.0f, rate, 0);
        pool->reset();
        build_block_windows(*windows, format, 0);
        pool->reset();
    }
    std::unique_ptr<GainComputerBand> band() {
        auto b = std::make_unique<GainComputerBand>(&settings);
        return b;
    }
    // A detector input of a noisy, level-stepping programme on channel c.
    void programme(int32_t c, uint32_t seed, float level) {
        Rand15 r(seed);
        for (int32_t j = 0; j < kGainRun; ++j) {
            const float env = (j / 700) % 2 == 0 ? level : level * 0.1f;
            input[static_cast<std::size_t>(c) * kGainRun + j] =
                env * (0.5f + static_cast<float>(r.next()) / 32768.0f);
        }
    }
    // The band set up with the records as they stand (as the chain's
    // configuration step would after a change), then one block's parameters.
    void start_block(GainComputerBand& b) {
        b.prepare(settings);
        pool->reset();
        ASSERT_TRUE(b.update_parameters(format));
        b.release_buffers();
    }

    // One stereo block `signal` (two runs of kGainRun) through the band as a
    // stage call; the call leaves no scratch claimed.
    void run_call(GainComputerBand& b, float* signal, uint8_t& toggle) {
        pool->reset();
        DynamicsCall call;
        call.block.format = &format;
        call.block.channels = 2;
        call.signal = signal;
        call.toggle = &toggle;
        b.process(call);
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool->in_use(i)) << "slot " << i;
    }

    GainComputerSettings settings;
    BandDynamicsParams params;
    std::unique_ptr<ScratchPool> pool;
    std::unique_ptr<WindowSet> windows;
    StreamFormat format;
    std::vector<float> input;
};

bool same_state(const GainChannelState& a, const GainChannelState& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Settings that switch each optional term of the law on or off.
struct LawCase {
    const char* name;
    float exponential_release, max_attack, max_release, feedback;
    int32_t detection;
    float peak_mode, gate_stop, gate_level;
    uint8_t limit_before;
    float limit_level;
};
const LawCase kLawCases[] = {
    {"plain", 0.0f, 50.0f, 50.0f, 0.0f, 0, 1.0f, 0.0f, 0.5f, 0, 2097152.0f},
    {"stage B", 0.0f, 50.0f, 6.0f, 0.5f, 0, 1.0f, 0.0f, 0.5f, 0, 2097152.0f},
    {"both limits", 0.0f, 3.0f, 6.0f, 1.0f, 1, 1.0f, 0.0f, 0.5f, 0, 2097152.0f},
    {"release depth, peak mode", 0.4f, 50.0f, 8.0f, 0.3f, 0, 2.0f, 0.0f, 0.5f, 0, 2097152.0f},
    {"gate and cap", 0.0f, 10.0f, 50.0f, 0.0f, 1, 1.0f, 100.0f, 600.0f, 1, 3000.0f},
    {"everything", 0.25f, 4.0f, 5.0f, 0.6f, 1, 3.0f, 50.0f, 900.0f, 1, 5000.0f},
};

void apply(const LawCase& c, GainComputerSettings& s, BandDynamicsParams& p) {
    s.exponential_release = c.exponential_release;
    s.max_attack_speed_db = c.max_attack;
    s.max_release_speed_db = c.max_release;
    p.feedback = c.feedback;
    p.detection_type = c.detection;
    s.peak_mode = c.peak_mode;
    s.release_gate_stop = c.gate_stop;
    p.gate_level = c.gate_level;
    p.limit_before_compress = c.limit_before;
    p.limit_level = c.limit_level;
    p.threshold = 2000.0f;
    p.ratio = 4.0f;
    p.knee = 6.0f;
    p.attack_ms = 5.0f;
    p.release_ms = 120.0f;
    s.window = 1.5f;
}

TEST_F(GainBand, ShortCallsGiveTheWholeBlocksGainsAndStatesBitForBit) {
    // Hops that are and are not multiples of 64, over three overlapping blocks.
    const int32_t overlaps[] = {2048, 1000};
    for (const LawCase& lc : kLawCases) {
        for (int32_t ov : overlaps) {
            SCOPED_TRACE(std::string(lc.name) + " overlap " + std::to_string(ov));
            apply(lc, settings, params);
            geometry(kSize, ov, 44100.0f);
            auto whole = band();
            auto steps = band();
            for (int blk = 0; blk < 3; ++blk) {
                programme(0, 5 + blk, 6000.0f);
                programme(3, 17 + blk, 9000.0f);
                start_block(*whole);
                start_block(*steps);
                std::vector<float> weights(kGainRun);
                for (int32_t j = 0; j < kGainRun; ++j)
                    weights[j] = 0.5f + 0.5f * std::sin(0.001f * j);
                for (int32_t c : {0, 3}) {
                    const float* w = c == 3 ? weights.data() : nullptr;
                    whole->compute_gain(input.data(), c, w, 0, kSize, 1.0f);
                    for (int32_t s = 0; s < kSize; s += 64)
                        steps->compute_gain(input.data(), c, w, s, std::min(s + 64, kSize), 1.0f);
                    ASSERT_EQ(0, std::memcmp(whole->state().raw_run(c), steps->state().raw_run(c),
                                             sizeof(float) * kSize));
                    ASSERT_TRUE(same_state(whole->boundary_state(c), steps->boundary_state(c)));
                    ASSERT_TRUE(same_state(whole->resume_state(c), steps->resume_state(c)));
                    ASSERT_EQ(whole->state().loop_gain[c],
                              steps->state().loop_gain[c]);
                }
            }
            // The law did something: gains below 1 somewhere.
            float lowest = 1.0f;
            for (int32_t j = 0; j < kSize; ++j)
                lowest = std::min(lowest, whole->state().raw_run(0)[j]);
            EXPECT_LT(lowest, 0.9f);
        }
    }
}

TEST_F(GainBand, TwoBandsRunSideBySideGiveEachBandsOwnGainsAndStatesBitForBit) {
    // Pairs of one law (with different thresholds and release speeds, so the
    // two runs differ) and a pair of two laws, in 64-sample steps whose one
    // step spans the hop, against each band run alone.
    const int32_t hop = kSize - 1000;
    geometry(kSize, 1000, 44100.0f);
    std::vector<float> weights(kGainRun);
    for (int32_t j = 0; j < kGainRun; ++j) weights[j] = 0.5f + 0.5f * std::sin(0.002f * j);
    std::vector<float> other(input.size());
    for (std::size_t second = 0; second < std::size(kLawCases); ++second) {
        for (const LawCase& lc : kLawCases) {
            SCOPED_TRACE(std::string(lc.name) + " with " + kLawCases[second].name);
            GainComputerSettings s2;
            BandDynamicsParams p2;
            s2.band_params.link(&p2);
            apply(lc, settings, params);
            apply(second == 0 ? lc : kLawCases[second], s2, p2);
            p2.threshold = 1200.0f;
            auto alone_a = band();
            auto pair_a = band();
            auto alone_b = std::make_unique<GainComputerBand>(&s2);
            auto pair_b = std::make_unique<GainComputerBand>(&s2);
            for (int blk = 0; blk < 2; ++blk) {
                programme(1, 40 + blk, 7000.0f);
                std::memcpy(other.data(), input.data(), sizeof(float) * input.size());
                programme(1, 90 + blk, 4000.0f);
                for (GainComputerBand* b :
                     {alone_a.get(), pair_a.get(), alone_b.get(), pair_b.get()})
                    start_block(*b);
                for (int32_t s = 0; s < kSize; s += 64) {
                    const int32_t e = std::min(s + 64, kSize);
                    const float speed_b = 1.0f + 0.01f * static_cast<float>(s / 64 % 7);
                    alone_a->compute_gain(input.data(), 1, weights.data(), s, e, 1.0f);
                    alone_b->compute_gain(other.data(), 1, weights.data(), s, e, speed_b);
                    GainComputerBand::compute_gain_pair(*pair_a, input.data(), 1.0f, *pair_b,
                                                        other.data(), speed_b, 1, weights.data(), s,
                                                        e);
                }
                ASSERT_TRUE(hop % 64 != 0);
                for (auto [alone, paired] : {std::pair{alone_a.get(), pair_a.get()},
                                             std::pair{alone_b.get(), pair_b.get()}}) {
                    ASSERT_EQ(0, std::memcmp(alone->state().raw_run(1), paired->state().raw_run(1),
                                             sizeof(float) * kSize));
                    ASSERT_TRUE(same_state(alone->boundary_state(1), paired->boundary_state(1)));
                    ASSERT_TRUE(same_state(alone->resume_state(1), paired->resume_state(1)));
                    ASSERT_EQ(alone->state().loop_gain[1],
                              paired->state().loop_gain[1]);
                }
                ASSERT_NE(0, std::memcmp(alone_a->state().raw_run(1), alone_b->state().raw_run(1),
                                         sizeof(float) * kSize));
            }
        }
    }
}

TEST_F(GainBand, ThreeAndFourBandsRunTogetherGiveEachBandsOwnGainsAndStatesBitForBit) {
    // Every law with three and four bands of it (each band its own
    // threshold, input and release speed), and a group whose last band has
    // another law (run in pairs instead), in 61-sample steps (runs of four
    // samples and a rest) whose one step spans the hop, against each band
    // run alone.
    const int32_t hop = kSize - 1000;
    geometry(kSize, 1000, 44100.0f);
    std::vector<float> weights(kGainRun);
    for (int32_t j = 0; j < kGainRun; ++j) weights[j] = 0.5f + 0.5f * std::sin(0.002f * j);
    const float thresholds[kLawGroup] = {2000.0f, 1200.0f, 3100.0f, 700.0f};
    for (const LawCase& lc : kLawCases) {
        for (const int32_t count : {3, 4}) {
            for (const bool mixed : {false, true}) {
                SCOPED_TRACE(std::string(lc.name) + ", " + std::to_string(count) + " bands" +
                             (mixed ? ", the last of another law" : ""));
                std::vector<GainComputerSettings> s(kLawGroup);
                std::vector<BandDynamicsParams> p(kLawGroup);
                std::vector<std::vector<float>> in(kLawGroup, std::vector<float>(input.size()));
                std::vector<std::unique_ptr<GainComputerBand>> alone, together;
                std::vector<GainComputerBand*> group;
                for (int32_t i = 0; i < count; ++i) {
                    const bool other = mixed && i == count - 1;
                    apply(other ? kLawCases[(&lc - kLawCases + 1) % std::size(kLawCases)] : lc,
                          s[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]);
                    p[static_cast<std::size_t>(i)].threshold = thresholds[i];
                    s[static_cast<std::size_t>(i)].band_params.link(&p[static_cast<std::size_t>(i)]);
                    alone.push_back(std::make_unique<GainComputerBand>(&s[i]));
                    together.push_back(std::make_unique<GainComputerBand>(&s[i]));
                    group.push_back(together.back().get());
                }
                for (int blk = 0; blk < 2; ++blk) {
                    std::vector<const float*> inputs;
                    for (int32_t i = 0; i < count; ++i) {
                        programme(1, static_cast<uint32_t>(40 + 10 * i + blk),
                                  7000.0f - 1500.0f * static_cast<float>(i));
                        std::memcpy(in[static_cast<std::size_t>(i)].data(), input.data(),
                                    sizeof(float) * input.size());
                        inputs.push_back(in[static_cast<std::size_t>(i)].data());
                        start_block(*alone[static_cast<std::size_t>(i)]);
                        start_block(*together[static_cast<std::size_t>(i)]);
                    }
                    for (int32_t st = 0; st < kSize; st += 61) {
                        const int32_t e = std::min(st + 61, kSize);
                        std::vector<float> speeds;
                        for (int32_t i = 0; i < count; ++i) {
                            speeds.push_back(1.0f + 0.01f * static_cast<float>((st / 61 + i) % 7));
                            alone[static_cast<std::size_t>(i)]->compute_gain(
                                inputs[static_cast<std::size_t>(i)], 1, weights.data(), st, e,
                                speeds.back());
                        }
                        GainComputerBand::compute_gain_group(group.data(), inputs.data(),
                                                             speeds.data(), count, 1,
                                                             weights.data(), st, e);
                    }
                    ASSERT_TRUE(hop % 61 != 0);
                    for (int32_t i = 0; i < count; ++i) {
                        SCOPED_TRACE("band " + std::to_string(i));
                        GainComputerBand& a = *alone[static_cast<std::size_t>(i)];
                        GainComputerBand& t = *together[static_cast<std::size_t>(i)];
                        ASSERT_EQ(0, std::memcmp(a.state().raw_run(1), t.state().raw_run(1),
                                                 sizeof(float) * kSize));
                        ASSERT_TRUE(same_state(a.boundary_state(1), t.boundary_state(1)));
                        ASSERT_TRUE(same_state(a.resume_state(1), t.resume_state(1)));
                        ASSERT_EQ(a.state().loop_gain[1],
                                  t.state().loop_gain[1]);
                        if (i > 0) {
                            ASSERT_NE(0, std::memcmp(alone[0]->state().raw_run(1),
                                                     a.state().raw_run(1), sizeof(float) * kSize));
                        }
                    }
                }
            }
        }
    }
}

TEST_F(GainBand, TwoCurvesSmoothedSideBySideAreEachCurveSmoothedAlone) {
    // Same widths (averaged together), different widths and no smoothing
    // on one side (each alone), with and without the look-ahead minimum.
    struct Case {
        float lowpass_a, lowpass_b, look_ahead_ms;
    };
    const Case cases[] = {{200.0f, 200.0f, 1.5f},
                          {200.0f, 900.0f, 0.0f},
                          {0.0f, 300.0f, 2.0f},
                          {2756.25f, 2756.25f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lowpass_a);
        GainComputerSettings sb = settings;  // a copy refers to no parameters
        sb.band_params.link(&params);
        settings.lowpass_frequency_hz = k.lowpass_a;
        sb.lowpass_frequency_hz = k.lowpass_b;
        settings.look_ahead_ms = sb.look_ahead_ms = k.look_ahead_ms;
        auto alone_a = band();
        auto pair_a = band();
        auto alone_b = std::make_unique<GainComputerBand>(&sb);
        auto pair_b = std::make_unique<GainComputerBand>(&sb);
        Rand15 rng(7);
        for (GainComputerBand* b : {alone_a.get(), pair_a.get(), alone_b.get(), pair_b.get()})
            start_block(*b);
        std::vector<float> raw_a(kSize);
        std::vector<float> raw_b(kSize);
        for (int32_t j = 0; j < kSize; ++j) {
            raw_a[static_cast<std::size_t>(j)] = 0.2f + static_cast<float>(rng.next()) / 40000.0f;
            raw_b[static_cast<std::size_t>(j)] = 0.4f + static_cast<float>(rng.next()) / 60000.0f;
        }
        alone_a->seed_raw_gains(2, raw_a.data(), kSize);
        pair_a->seed_raw_gains(2, raw_a.data(), kSize);
        alone_b->seed_raw_gains(2, raw_b.data(), kSize);
        pair_b->seed_raw_gains(2, raw_b.data(), kSize);
        alone_a->smooth_gain_curve(2);
        alone_b->smooth_gain_curve(2);
        GainComputerBand::smooth_gain_curve_pair(*pair_a, *pair_b, 2);
        ASSERT_EQ(0, std::memcmp(alone_a->smoothed_curve(2), pair_a->smoothed_curve(2),
                                 sizeof(float) * kSize));
        ASSERT_EQ(0, std::memcmp(alone_b->smoothed_curve(2), pair_b->smoothed_curve(2),
                                 sizeof(float) * kSize));
        ASSERT_NE(0, std::memcmp(alone_a->smoothed_curve(2), alone_a->state().raw_run(2),
                                 sizeof(float) * kSize));
    }
}

TEST_F(GainBand, TheBoundaryStateIsTheStateAfterTheHopNotTheBlocksEnd) {
    apply(kLawCases[1], settings, params);
    auto a = band();
    programme(0, 3, 7000.0f);
    start_block(*a);
    a->compute_gain(input.data(), 0, nullptr, 0, kSize, 1.0f);
    const GainChannelState boundary = a->boundary_state(0);
    const std::vector<float> gains(a->state().raw_run(0), a->state().raw_run(0) + kSize);
    // A call that stops at the hop leaves the same boundary, and equal sets.
    auto b = band();
    start_block(*b);
    b->compute_gain(input.data(), 0, nullptr, 0, kSize - kOverlap, 1.0f);
    EXPECT_TRUE(same_state(b->boundary_state(0), boundary));
    EXPECT_TRUE(same_state(b->resume_state(0), boundary));
    EXPECT_FALSE(same_state(a->resume_state(0), boundary));
    // The next block starts from the hop: its first gains are the first
    // block's gains after the hop when the input is the same programme.
    std::vector<float> shifted(input.size(), 0.0f);
    std::memcpy(shifted.data(), input.data() + (kSize - kOverlap),
                sizeof(float) * (kGainRun - (kSize - kOverlap)));
    start_block(*a);
    a->compute_gain(shifted.data(), 0, nullptr, 0, kSize, 1.0f);
    for (int32_t j = 0; j < kOverlap; ++j)
        ASSERT_EQ(a->state().raw_run(0)[j], gains[kSize - kOverlap + j]) << j;
    // An empty call at the hop stores the resumed state as the boundary.
    auto e = band();
    start_block(*e);
    e->compute_gain(input.data(), 0, nullptr, 0, 100, 1.0f);
    const GainChannelState after100 = e->resume_state(0);
    e->compute_gain(input.data(), 0, nullptr, kSize - kOverlap, kSize - kOverlap, 1.0f);
    EXPECT_TRUE(same_state(e->boundary_state(0), after100));
}

// The stage-B law written out step by step as a reference (feedback mixed,
// release limit on, every other term off).
struct StageBReference {
    float E, D, M, W, H;
    void step(const GainCoefficients& k, const float* table, float x, float f, float g, float rg,
              float& out) {
        auto mx = [](float a, float b) { return a > b ? a : b; };
        auto mn = [](float a, float b) { return a < b ? a : b; };
        const float re = 1.0f / E;
        const float w = k.feedback * W + (1.0f - k.feedback);
        const float e = w * x - E;
        if (e > 0.0f) D = mx(D, +0.0f);
        const float u = e + (k.attack_carry * mx(0.0f, D) + k.release_carry * mn(0.0f, D));
        const float L = k.max_release_step * E * (1.0f + k.release_oil_effect * M) * rg;
        const float d2 = mx(-L, u);
        const float d = mn(0.0f, u - d2);
        const float y = M - k.release_oil_rise * (M + d * re);
        const float m = mx(M, y);
        const float p = mx(0.0f, u * -0.01f);
        M = p > m ? m : p;
        const float s = re * k.gain_index_scale;
        const int j = static_cast<int>(s);
        const float t = s - static_cast<float>(j);
        const float V = table[j] + t * (table[j + 1] - table[j]);
        E = mx(E + (k.attack_coef * k.attack_gain) * mx(0.0f, d2) +
                   k.release_coef * g * f * mn(0.0f, d2),
               k.envelope_floor);
        D = d2;
        W = V;
        const float a = k.hysteresis_up * V;
        const float b = k.hysteresis_down * V;
        const float n = mn(a, H);
        H = b > n ? b : n;
        out = mn(1.0f, k.hysteresis_up * H);
    }
};

TEST_F(GainBand, TheStageBLoopFollowsTheLawStepByStep) {
    apply(kLawCases[1], settings, params);
    auto b = band();
    const GainLawVariant v = b->variant();
    EXPECT_TRUE(v.release_limit);
    EXPECT_FALSE(v.attack_limit);
    EXPECT_EQ(v.feed, 1);
    programme(0, 9, 8000.0f);
    start_block(*b);
    const float speed = 1.5f;
    b->compute_gain(input.data(), 0, nullptr, 0, kSize, speed);
    StageBReference ref{std::max(4096.0f, b->coefficients().envelope_floor), 0.0f, 0.0f, 1.0f,
                        1.0f};
    const float g = speed * b->coefficients().release_gain;
    int clamped = 0;
    for (int32_t j = 0; j < kSize; ++j) {
        float out = 0.0f;
        const float before = ref.D;
        ref.step(b->coefficients(), b->state().static_gain_table.data(), input[j], 1.0f, g,
                 1.0f / g, out);
        if (ref.M > 0.0f && before != ref.D) ++clamped;
        ASSERT_EQ(out, b->state().raw_run(0)[j]) << "sample " << j;
    }
    EXPECT_GT(clamped, 0) << "the release limit acted";
    EXPECT_EQ(ref.E, b->resume_state(0).envelope);
    EXPECT_EQ(ref.M, b->resume_state(0).release_oil_temperature);
}

TEST_F(GainBand, VariantTestsUseTheirStrictBounds) {
    struct Bound {
        float attack, release, peak, gate_stop, limit;
        bool attack_on, release_on, peak_on, gate_on, cap_on;
    };
    const Bound cases[] = {
        {49.0f, 49.0f, 1.01f, 1.0f, 2000000.0f, true, true, false, true, false},
        {std::nextafter(49.0f, 50.0f), 50.0f, 1.02f, 0.5f, 1999999.0f, false, false, true, false,
         true},
        {NAN, NAN, NAN, NAN, NAN, true, true, false, false, false},
    };
    for (const Bound& c : cases) {
        settings.max_attack_speed_db = c.attack;
        settings.max_release_speed_db = c.release;
        settings.peak_mode = c.peak;
        settings.release_gate_stop = c.gate_stop;
        params.gate_level = 0.5f;
        params.limit_level = c.limit;
        params.limit_before_compress = 1;
        const GainLawVariant v = band()->variant();
        EXPECT_EQ(v.attack_limit, c.attack_on);
        EXPECT_EQ(v.release_limit, c.release_on);
        EXPECT_EQ(v.peak_mode, c.peak_on);
        EXPECT_EQ(v.gate, c.gate_on);
        EXPECT_EQ(v.level_cap, c.cap_on);
    }
    params.feedback = NAN;
    EXPECT_EQ(band()->variant().feed, 2);
    settings.exponential_release = NAN;
    EXPECT_TRUE(band()->variant().release_depth);
}

TEST_F(GainBand, WorkedNumbersOfTheRampSmoothingAndLookAhead) {
    struct Case {
        float rate, lowpass, look_ahead, limit_speed;
        int32_t ramp;
    };
    // Ramp length: 4 ms at 44.1 kHz is 176 samples.
    auto b = band();
    settings.limit_speed_ms = 4.0f;
    start_block(*b);
    EXPECT_EQ(b->state().limit_ramp_length, 176);
    EXPECT_FLOAT_EQ(b->state().limit_ramp[88], 0.5f);
    EXPECT_EQ(b->state().limit_ramp[176], 1.0f);
    EXPECT_EQ(b->state().limit_ramp_reversed[0], b->state().limit_ramp[3]);
    EXPECT_EQ(b->state().limit_ramp_reversed[6], b->state().limit_ramp[5]);

    // Smoothing half-width at 200 Hz and 44.1 kHz: 110 samples, rounded to
    // the multiple of 8 nearest: 112. A constant curve stays constant, edges
    // included; a dip spreads over 2 x 112 + 1 samples.
    settings.lowpass_frequency_hz = 200.0f;
    settings.look_ahead_ms = 0.0f;
    b->prepare(settings);
    std::vector<float> raw(kSize, 0.75f);
    b->seed_raw_gains(1, raw.data(), kSize);
    b->smooth_gain_curve(1);
    for (int32_t j = 0; j < kSize; ++j) ASSERT_NEAR(b->smoothed_curve(1)[j], 0.75f, 1e-5f);
    std::fill(raw.begin(), raw.end(), 1.0f);
    raw[2000] = 0.5f;
    b->seed_raw_gains(1, raw.data(), kSize);
    b->smooth_gain_curve(1);
    int spread = 0;
    for (int32_t j = 0; j < kSize; ++j)
        if (b->smoothed_curve(1)[j] < 1.0f - 1e-4f) ++spread;
    EXPECT_EQ(spread, 225);
    EXPECT_NEAR(b->smoothed_curve(1)[2000], 1.0f - 0.5f / 225.0f, 1e-6f);

    // Half-width 8 (a lowpass of 0.5 x 44100 / 8 Hz): the dip makes 17 gains
    // of 1 - 0.5/17. Look-ahead 1 ms at 48 kHz is 48 samples.
    settings.lowpass_frequency_hz = 44100.0f / 16.0f;
    b->prepare(settings);
    b->smooth_gain_curve(1);
    EXPECT_NEAR(b->smoothed_curve(1)[1992], 1.0f - 0.5f / 17.0f, 1e-6f);
    EXPECT_NEAR(b->smoothed_curve(1)[1991], 1.0f, 1e-6f);
    // A lowpass of 0 Hz copies the curve unsmoothed.
    settings.lowpass_frequency_hz = 0.0f;
    b->prepare(settings);
    b->smooth_gain_curve(1);
    EXPECT_EQ(b->smoothed_curve(1)[2000], 0.5f);
    EXPECT_EQ(b->smoothed_curve(1)[1999], 1.0f);
    geometry(kSize, kOverlap, 48000.0f);
    start_block(*b);
    settings.lowpass_frequency_hz = 48000.0f;  // no smoothing
    settings.look_ahead_ms = 1.0f;
    b->prepare(settings);
    b->smooth_gain_curve(1);
    for (int32_t j = 0; j < kSize; ++j) {
        const bool dipped = j == 2000 - 48 || j == 2000;
        ASSERT_EQ(b->smoothed_curve(1)[j], dipped ? 0.5f : 1.0f) << j;
    }
}

TEST_F(GainBand, TheLevelOfTheBlocksFallingEndIsTheProgrammes) {
    // A steady tone, analysis-windowed as the chain carries it: past the
    // overlap the detector takes the window back out, so the level follows
    // the programme down to where the window is 0.5 % of its peak (there
    // the reciprocal floor still costs under 1 %). A floor that takes away
    // a fraction of the level there makes the gain rise at every block's
    // end, and the blocks overlap-add into block-rate modulation.
    auto b = band();
    pool->reset();
    ASSERT_TRUE(b->update_parameters(format));
    std::vector<float> level(input.size(), 0.0f);
    constexpr double kAmp = 8000.0;
    auto tone = [](int32_t i) { return kAmp * std::sin(0.0123 * i + 0.4); };
    for (int32_t i = 0; i < kSize; ++i)
        input[static_cast<std::size_t>(i)] = static_cast<float>(tone(i)) * windows->analysis[i];
    b->prepare_channel(input.data(), level.data(), 0);
    double worst = 0.0;
    int32_t checked = 0;
    for (int32_t i = kOverlap; i < kSize; ++i) {
        const double x = std::fabs(tone(i));
        if (windows->analysis[i] < 5e-3f || x < 0.1 * kAmp) continue;
        worst = std::max(worst, std::fabs(level[static_cast<std::size_t>(i)] - x) / x);
        ++checked;
    }
    EXPECT_GT(checked, 1500);
    EXPECT_LT(worst, 0.01);
    b->release_buffers();
}

TEST_F(GainBand, StaticCurveTable) {
    std::vector<float> t(kGainTableSize);
    build_static_gain_table(t.data(), 2.0f, 1.0f);
    for (float v : t) ASSERT_EQ(v, 1.0f) << "ratio 1: no compression";
    build_static_gain_table(t.data(), 1.0f, 4.0f);
    for (int i = 0; i < kGainTableSize; ++i)
        ASSERT_FLOAT_EQ(t[i], std::pow(std::min(i / 64.0f, 1.0f), 0.75f)) << "knee 0 dB";
    build_static_gain_table(t.data(), 4.0f, 1000.0f);
    EXPECT_EQ(t[256], 1.0f);
    EXPECT_EQ(t[16], 0.25f) << "below 1/R the curve follows u";
    for (int i = 1; i < kGainTableSize; ++i) ASSERT_GE(t[i], t[i - 1]);
}

TEST_F(GainBand, TheKneeFactorIsTenToTheKneeOverTwentyCappedAtFour) {
    // R = min(10^(knee / 20), 4): a negative knee gives a factor below 1
    // (no floor), whose static curve follows u up to R and is flat 1 above
    // it; the envelope floor is the threshold over R.
    struct Case {
        float knee_db, factor;
    };
    const Case cases[] = {
        {-20.0f, 0.1f}, {-6.0f, 0.501187f}, {0.0f, 1.0f}, {6.0f, 1.995262f}, {12.0f, 3.981072f},
        {20.0f, 4.0f},
    };
    params.ratio = 4.0f;
    params.threshold = 2000.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knee_db);
        params.knee = c.knee_db;
        auto b = band();
        start_block(*b);
        EXPECT_NEAR(b->state().knee_key, c.factor, 2e-6f * c.factor);
        EXPECT_NEAR(b->coefficients().envelope_floor, 2000.0f / c.factor, 2e-3f / c.factor);
        std::array<float, kGainTableSize> curve{};
        build_static_gain_table(curve.data(), b->state().knee_key, 4.0f);
        EXPECT_EQ(b->state().static_gain_table, curve);
    }
    std::array<float, kGainTableSize> t{};
    build_static_gain_table(t.data(), 0.5f, 1000.0f);
    EXPECT_EQ(t[16], 0.25f) << "u = 0.25 lies below R = 0.5";
    EXPECT_EQ(t[32], 0.5f);
    EXPECT_EQ(t[33], 1.0f) << "above R the curve is flat";
    EXPECT_EQ(t[200], 1.0f);
}

TEST_F(GainBand, EachWindowReferenceIsTheTableOfTheWindowSetItNames) {
    // The six references follow the stream's window set every block; while
    // the set is not built for the block's geometry each reads 1.
    struct Case {
        const char* name;
        const float* GainLawState::*reference;
        float* WindowSet::*table;
    };
    const Case cases[] = {
        {"level", &GainLawState::level_window, &WindowSet::inv_window_asym},
        {"loop a", &GainLawState::loop_window_a, &WindowSet::analysis},
        {"limiter", &GainLawState::limiter_window, &WindowSet::inv_window},
        {"loop b", &GainLawState::loop_window_b, &WindowSet::floored_window},
        {"loop c", &GainLawState::loop_window_c, &WindowSet::tail_norm},
        {"cross-fade", &GainLawState::crossfade_window, &WindowSet::synthesis_ratio},
    };
    auto b = band();
    start_block(*b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(b->state().*c.reference, (*windows).*c.table);
    }
    WindowSet unbuilt(1, 1, 0);
    format.windows = &unbuilt;
    start_block(*b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float* w = b->state().*c.reference;
        ASSERT_NE(w, nullptr);
        for (int32_t j = 0; j < kSize; ++j) ASSERT_EQ(w[j], 1.0f) << j;
    }
}

// The band takes the stream's large-overlap flag with the geometry of every
// block.
TEST_F(GainBand, TheLargeOverlapFlagFollowsTheBlocksFormat) {
    struct Case {
        const char* name;
        int32_t overlap;
        uint8_t large;
    };
    const Case cases[] = {
        {"half the block", kSize / 2, 0},
        {"above half the block", kSize / 2 + 1, 1},
        {"a quarter of the block", kSize / 4, 0},
    };
    auto b = band();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geometry(kSize, c.overlap, 44100.0f);
        start_block(*b);
        EXPECT_EQ(b->state().large_overlap, c.large);
    }
}

TEST_F(GainBand, EveryBlockWritesItsShapeFactorsIntoTheRecordTheBandWasBuiltOn) {
    // With A = 0.4 x release / aggressiveness and B = attack / 4 (ms),
    // C = min(1, sqrt(A B) / 300), D = 10 sqrt(B / A) with the automatic
    // attack shape (else 1) and F = max(1, 100 / D) with the automatic
    // release shape (else 1): G1 = (max(1, D) - 1) C + 1, G2 = C (F - 1) + 1.
    struct Case {
        const char* name;
        float attack_ms, release_ms, aggressiveness;
        uint8_t auto_attack, auto_release;
        float g1, g2;
    };
    const Case cases[] = {
        {"both automatic", 180.0f, 5000.0f, 1.0f, 1, 1, 1.5f, 66.666667f},
        {"attack alone", 180.0f, 5000.0f, 1.0f, 1, 0, 1.5f, 1.0f},
        {"release alone", 180.0f, 5000.0f, 1.0f, 0, 1, 1.0f, 100.0f},
        {"neither", 180.0f, 5000.0f, 1.0f, 0, 0, 1.0f, 1.0f},
        {"aggressiveness 2", 180.0f, 5000.0f, 2.0f, 1, 1, 1.7928932f, 33.626227f},
        {"short times", 20.0f, 500.0f, 1.0f, 1, 1, 1.0612574f, 7.5612574f},
    };
    auto block = make_aligned_array<float>(static_cast<std::size_t>(kGainChannels) * kGainRun);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = GainComputerSettings{};
        settings.auto_fix_attack_shape = c.auto_attack;
        settings.auto_fix_release_shape = c.auto_release;
        params.attack_ms = c.attack_ms;
        params.release_ms = c.release_ms;
        params.aggressiveness = c.aggressiveness;
        auto b = band();
        b->prepare(settings);
        uint8_t toggle = 0;
        run_call(*b, block.get(), toggle);
        EXPECT_NEAR(settings.attack_shape_factor.load(), c.g1, 1e-5f * c.g1);
        EXPECT_NEAR(settings.release_shape_factor.load(), c.g2, 1e-5f * c.g2);
        // Written at every block: a value put there in between is gone
        // after the next one.
        settings.attack_shape_factor = 0.0f;
        settings.release_shape_factor = 0.0f;
        run_call(*b, block.get(), toggle);
        EXPECT_NEAR(settings.attack_shape_factor.load(), c.g1, 1e-5f * c.g1);
        EXPECT_NEAR(settings.release_shape_factor.load(), c.g2, 1e-5f * c.g2);
    }
    // The factors follow the set-up's copy, and a band built on no record
    // writes them nowhere: the copy it was handed keeps its own.
    GainComputerSettings copy;
    copy.band_params.link(&params);
    copy.auto_fix_attack_shape = 0;  // the automatic release alone: G2 = 100
    params.attack_ms = 180.0f;
    params.release_ms = 5000.0f;
    params.aggressiveness = 1.0f;
    auto unbound = std::make_unique<GainComputerBand>(nullptr);
    unbound->prepare(copy);
    uint8_t toggle = 0;
    run_call(*unbound, block.get(), toggle);
    EXPECT_EQ(unbound->state().attack_shape_factor, 1.0f);
    EXPECT_NEAR(unbound->state().release_shape_factor, 100.0f, 1e-3f);
    EXPECT_EQ(copy.release_shape_factor.load(), 1.0f);
}

TEST_F(GainBand, AStandaloneBandCompressesASteadyToneToItsStaticCurve) {
    // Ratio 4, hard knee, threshold 2000: a tone whose level sits well above
    // the threshold settles near gain (T / level)^(3/4).
    params.threshold = 2000.0f;
    params.ratio = 4.0f;
    params.knee = 0.0f;
    params.attack_ms = 2.0f;
    params.release_ms = 50.0f;
    params.limit_before_compress = 0;
    params.gate_level = 0.0f;
    settings.window = 0.0f;
    GainComputerBand b(&settings);
    auto block = make_aligned_array<float>(static_cast<std::size_t>(kGainChannels) * kGainRun);
    uint8_t toggle = 0;
    const float amp = 16000.0f;
    double settled = 0.0;
    for (int blk = 0; blk < 12; ++blk) {
        for (int32_t j = 0; j < kSize; ++j) {
            const float v =
                amp * static_cast<float>(std::sin(0.05 * (blk * (kSize - kOverlap) + j)));
            block[j] = v * windows->analysis[j];
            block[kGainRun + j] = block[j];
        }
        run_call(b, block.get(), toggle);
        settled = b.smoothed_curve(0)[kSize / 2];
    }
    // The detector follows the rectified tone, between its mean (2/pi of the
    // amplitude) and its peak: the gain lies between the curve at those two.
    const double at_peak = std::pow(2000.0 / amp, 0.75);
    const double at_mean = std::pow(2000.0 / (amp * 2.0 / 3.14159265), 0.75);
    EXPECT_GT(settled, 0.9 * at_peak);
    EXPECT_LT(settled, 1.1 * at_mean);
    EXPECT_EQ(toggle, 0) << "each call's three channel loops invert the toggle three times";
    EXPECT_EQ(b.state().histogram_total[0], 12u);
    EXPECT_EQ(b.state().histogram_total[1], 12u);
}

TEST_F(GainBand, ARewrittenRecordChangesNothingUntilTheNextSetUp) {
    // Ratio 1 leaves the gain curve at 1: a quiet tone comes out scaled by
    // the drive and the output level the latest set-up took. A record
    // rewritten afterwards leaves the next block bit for bit as before; the
    // next set-up takes it.
    struct Case {
        const char* name;
        void (*rewrite)(GainComputerSettings&, BandDynamicsParams&);
        float factor;  // of the output once the set-up takes the rewrite
    };
    const Case cases[] = {
        {"output level halved", [](GainComputerSettings&, BandDynamicsParams& p) { p.output_level = 0.5f; },
         0.5f},
        {"drive doubled", [](GainComputerSettings&, BandDynamicsParams& p) { p.drive = 2.0f; }, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = GainComputerSettings{};
        params = BandDynamicsParams{};
        params.ratio = 1.0f;
        GainComputerBand b(&settings);
        b.prepare(settings);
        auto block = make_aligned_array<float>(static_cast<std::size_t>(kGainChannels) * kGainRun);
        uint8_t toggle = 0;
        // One block of a 1000-amplitude tone through the band; its output.
        auto through = [&] {
            for (int32_t j = 0; j < kSize; ++j) {
                block[j] = 1000.0f * static_cast<float>(std::sin(0.05 * j)) * windows->analysis[j];
                block[kGainRun + j] = block[j];
            }
            const std::vector<float> in(block.get(), block.get() + kSize);
            run_call(b, block.get(), toggle);
            return std::make_pair(in, std::vector<float>(block.get(), block.get() + kSize));
        };
        const auto [in, first] = through();
        for (int32_t j = kSize / 4; j < 3 * kSize / 4; j += 97)
            ASSERT_NEAR(first[j], in[j], 1e-3f * std::fabs(in[j]) + 1e-3f) << j;
        c.rewrite(settings, params);
        EXPECT_EQ(through().second, first) << "the rewritten record reached the block";
        b.prepare(settings);
        const auto [in2, taken] = through();
        for (int32_t j = kSize / 4; j < 3 * kSize / 4; j += 97)
            EXPECT_NEAR(taken[j], c.factor * in2[j], 1e-3f * std::fabs(in2[j]) + 1e-3f) << j;
    }
}

TEST_F(GainBand, ASetUpGivenTheGeometryBuildsTheTablesTheBlocksRead) {
    // The static curve, the limiter ramps and the level weighting come from
    // the settings and the rate alone: the set-up given the stream's format
    // builds them, before any block.
    params.knee = 6.0f;
    params.ratio = 3.0f;
    params.bs1770_head = 1;
    settings.limit_speed_ms = 4.0f;
    GainComputerBand b(&settings);
    b.prepare(settings, &format);
    EXPECT_EQ(b.state().limit_ramp_length, 176);  // 4 ms at 44.1 kHz
    EXPECT_FLOAT_EQ(b.state().limit_ramp[88], 0.5f);
    std::array<float, kGainTableSize> curve{};
    build_static_gain_table(curve.data(), std::pow(10.0f, 0.3f), 3.0f);
    EXPECT_EQ(b.state().static_gain_table, curve);
    // The head weighting lifts the bins above 500 Hz off 1.
    const int32_t bin_2k = static_cast<int32_t>(2000.0f * kSize / 44100.0f);
    EXPECT_EQ(b.state().weight_length, kSize);
    EXPECT_GT(b.state().level_weights[static_cast<std::size_t>(bin_2k)], 1.0f);
}

TEST_F(GainBand, AnEqualiserCurveSwitchedOnLaterWeighsAsOneOnFromTheStart) {
    // The level weighting's equaliser curve is only worked out while it is
    // on: a band set up first without it, then with it, must weigh the bins
    // exactly as a band set up with it from the start (and unlike one
    // without it, so the curve is seen at all).
    params.bs1770_head = 1;
    params.peq.reset();
    params.peq.point_count = 64;
    for (int32_t i = 32; i < 64; ++i) params.peq.points[static_cast<std::size_t>(i)] = 6.0f;
    params.peq.change_counter = 3;
    params.peq_on = 0;
    GainComputerBand later(&settings);
    later.prepare(settings, &format);
    const auto without = later.state().level_weights;
    params.peq_on = 1;
    later.prepare(settings, &format);
    GainComputerBand fresh(&settings);
    fresh.prepare(settings, &format);
    EXPECT_EQ(later.state().level_weights, fresh.state().level_weights);
    EXPECT_NE(later.state().level_weights, without);
}

TEST_F(GainBand, AnEqualiserCurveEditedAfterTheWeightingWasBuiltRebuildsIt) {
    // An edit of the curve's points advances its change counter, as the
    // parameter layer does; the next set-up must weigh with the new curve,
    // exactly as a band set up with it from the start.
    params.peq_on = 1;
    params.peq.reset();
    params.peq.point_count = 64;
    GainComputerBand edited(&settings);
    edited.prepare(settings, &format);
    const auto flat = edited.state().level_weights;
    for (int32_t i = 32; i < 64; ++i) {
        params.peq.points[static_cast<std::size_t>(i)] = 6.0f;
        ++params.peq.change_counter;
    }
    edited.prepare(settings, &format);
    GainComputerBand fresh(&settings);
    fresh.prepare(settings, &format);
    EXPECT_EQ(edited.state().level_weights, fresh.state().level_weights);
    EXPECT_NE(edited.state().level_weights, flat);
}

TEST_F(GainBand, TheMedianGainIsCountedOnEveryNinthCall) {
    // The cached median serves the first eight calls (0 after a clear); the
    // ninth, eighteenth, ... count the histogram: up to and including the
    // class where the running count reaches half the total.
    auto b = band();
    b->seed_statistics(0, 1.0f, 63, 10);
    b->seed_statistics(0, 1.0f, 64, 10);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(b->median_gain(0), 0.0f) << "call " << i;
    EXPECT_FLOAT_EQ(b->median_gain(0), 64.0f / 128.0f);
    b->seed_statistics(0, 1.0f, 100, 40);  // half of 60 is reached in class 100
    for (int i = 10; i <= 17; ++i) EXPECT_FLOAT_EQ(b->median_gain(0), 0.5f) << "call " << i;
    EXPECT_FLOAT_EQ(b->median_gain(0), 101.0f / 128.0f);
    EXPECT_EQ(b->median_gain(1), 0.0f) << "each channel counts its own calls";
    b->clear_channel_states();
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(b->median_gain(0), 0.0f) << "after the clear, " << i;
}

// The band is built on its settings record alone and takes copies of the
// compressor parameters the record's first word refers to, at its
// construction and at every set-up; a record that refers to none gives the
// defaults.
TEST_F(GainBand, TheBandTakesTheParametersItsRecordRefersTo) {
    params.threshold = 1234.0f;
    BandDynamicsParams other;
    other.threshold = 4321.0f;
    GainComputerSettings other_record = settings;  // a copy refers to nothing
    other_record.band_params.link(&other);
    const GainComputerSettings unlinked = settings;
    struct Case {
        const char* name;
        const GainComputerSettings* record;
        float threshold;
    };
    const Case cases[] = {
        {"the fixture's record", &settings, 1234.0f},
        {"a record linked to other parameters", &other_record, 4321.0f},
        {"a copy that refers to none", &unlinked, BandDynamicsParams{}.threshold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GainComputerBand built(c.record);
        EXPECT_EQ(built.parameters().threshold, c.threshold);
        auto set_up = band();  // on the fixture's record, then handed this one
        set_up->prepare(*c.record);
        EXPECT_EQ(set_up->parameters().threshold, c.threshold);
    }
}

TEST_F(GainBand, AnOverlapOfTheWholeBlockLeavesBothMinimaAtOne) {
    // With the overlap equal to the block the hop is 0: the band still
    // compresses the block, but the centre range the minima are taken over
    // is empty, so both stay 1.0; the histogram counts the block as usual.
    geometry(kSize, kSize, 44100.0f);
    params.threshold = 1000.0f;
    params.ratio = 4.0f;
    params.limit_level = 2000.0f;
    GainComputerBand b(&settings);
    auto block = make_aligned_array<float>(static_cast<std::size_t>(kGainChannels) * kGainRun);
    uint8_t toggle = 0;
    for (int blk = 0; blk < 3; ++blk) {
        for (int32_t j = 0; j < kSize; ++j) {
            block[j] = 16000.0f * static_cast<float>(std::sin(0.05 * j));
            block[kGainRun + j] = block[j];
        }
        run_call(b, block.get(), toggle);
    }
    for (int32_t j = 0; j < kSize; ++j) ASSERT_TRUE(std::isfinite(block[j])) << j;
    EXPECT_LT(b.smoothed_curve(0)[kSize / 2], 0.5f) << "the band compressed";
    for (int32_t c = 0; c < 2; ++c) {
        EXPECT_EQ(b.state().min_compressor_gain[static_cast<std::size_t>(c)], 1.0f) << c;
        EXPECT_EQ(b.state().min_total_gain[static_cast<std::size_t>(c)], 1.0f) << c;
        EXPECT_EQ(b.state().histogram_total[static_cast<std::size_t>(c)], 3u) << c;
    }
}

TEST_F(GainBand, LinkedChannelsTakeTheLowerGainBySeparation) {
    auto b = band();
    start_block(*b);
    std::vector<float> curves(static_cast<std::size_t>(kGainChannels) * kGainRun, 1.0f);
    for (int32_t j = 0; j < kSize; ++j) {
        curves[j] = 0.5f;
        curves[kGainRun + j] = 1.0f;
        curves[2 * kGainRun + j] = 0.25f;
    }
    params.channel_separation = 0.0f;
    b->prepare(settings);
    auto c0 = curves;
    b->combine_channels(c0.data(), 3);
    EXPECT_EQ(c0[5], 0.25f);
    EXPECT_EQ(c0[kGainRun + 5], 0.25f);
    params.channel_separation = 0.5f;
    b->prepare(settings);
    auto c1 = curves;
    b->combine_channels(c1.data(), 2);
    EXPECT_FLOAT_EQ(c1[kGainRun + 5], 1.0f / 1.5f);
    EXPECT_EQ(c1[5], 0.5f);
    params.channel_separation = 1.0f;
    b->prepare(settings);
    auto c2 = curves;
    b->combine_channels(c2.data(), 3);
    EXPECT_EQ(c2, curves);
}

TEST_F(GainBand, TheLimiterHoldsAPeakUnderTheCeilingWithRamps) {
    params.limit_level = 1000.0f;
    params.output_level = 1.0f;
    settings.limit_speed_ms = 1.0f;  // 44 samples, ramps start at 48
    auto b = band();
    pool->reset();
    ASSERT_TRUE(b->update_parameters(format));
    // A flat curve of 1 and no makeup gain: only the limiter acts.
    const std::vector<float> unity(kSize, 1.0f);
    b->seed_raw_gains(0, unity.data(), kSize);
    b->smooth_gain_curve(0);
    ASSERT_EQ(b->state().makeup_gain, 1.0f);
    std::vector<float> audio(static_cast<std::size_t>(kGainChannels) * kGainRun, 100.0f);
    audio[2001] = 4000.0f;
    b->apply_gain(audio.data(), 0, false);
    const float* h = b->level_area();
    // The peak is measured through the limiter window (1/w of the block's
    // edge window, close to 1 in the middle).
    const float w = windows->inv_window[2001];
    EXPECT_NEAR(h[2001], 1000.0f / (4000.0f * w), 1e-6f);
    EXPECT_NEAR(audio[2001] * w, 1000.0f, 1e-2f);
    EXPECT_EQ(h[2000], h[2001]) << "the group of four";
    EXPECT_LT(h[1990], 1.0f);
    EXPECT_EQ(h[1900], 1.0f);
    EXPECT_EQ(h[2100], 1.0f);
    EXPECT_LT(b->state().min_total_gain[0], 0.26f);
    b->release_buffers();
}

// The post-AGC stage hands the band the AGC's target every block, also a
// target of 0 (which sets the limiter's ceiling to 0: silence); a call that
// brings no target (the singleband stage's) leaves the band's as it was.
TEST_F(GainBand, TheAgcStageSetsItsTargetEveryBlockAlsoZero) {
    params.limit_level = 1000.0f;
    params.output_level = 1.0f;
    auto b = band();
    b->prepare(settings);
    struct Call {
        const char* what;
        bool sets;
        float target;
        float want;  // the band's target after the call
        bool silent;
    };
    const Call calls[] = {
        {"the AGC's target", true, 32768.0f, 32768.0f, false},
        {"a target of 0", true, 0.0f, 0.0f, true},
        {"no target: kept", false, 0.0f, 0.0f, true},
        {"the AGC's target again", true, 16384.0f, 16384.0f, false},
        {"no target: kept again", false, 0.0f, 16384.0f, false},
    };
    uint8_t toggle = 0;
    for (const Call& c : calls) {
        SCOPED_TRACE(c.what);
        programme(0, 3, 3000.0f);
        programme(1, 4, 3000.0f);
        pool->reset();
        DynamicsCall call;
        call.block.format = &format;
        call.block.channels = 2;
        call.signal = input.data();
        call.toggle = &toggle;
        call.sets_agc_target = c.sets;
        call.target = c.target;
        call.target_scale = c.target * 3.05175781e-05f;
        b->process(call);
        EXPECT_EQ(b->state().agc_target, c.want);
        EXPECT_EQ(b->state().agc_target_scaled, c.want * 3.05175781e-05f);
        float peak = 0.0f;
        for (int32_t ch = 0; ch < 2; ++ch)
            for (int32_t i = 0; i < kSize; ++i) {
                const float v = input[static_cast<std::size_t>(ch) * kGainRun + i];
                ASSERT_TRUE(std::isfinite(v)) << ch << " " << i;
                peak = std::max(peak, std::fabs(v));
            }
        if (c.silent)
            EXPECT_EQ(peak, 0.0f);
        else
            EXPECT_GT(peak, 1.0f);
    }
}

// A container's coupling writes the band a curve of its own through
// coupled_curve: the output stage then applies it in place of the smoothed
// curve, on that channel only, until the next parameter update.
TEST_F(GainBand, ACoupledCurveReplacesTheSmoothedOneUntilTheNextParameterUpdate) {
    auto b = band();
    b->prepare(settings);
    const std::vector<float> half(kSize, 0.5f);
    auto block = [&](bool couple) {
        pool->reset();
        EXPECT_TRUE(b->update_parameters(format));
        for (int32_t c = 0; c < 2; ++c) {
            b->seed_raw_gains(c, half.data(), kSize);
            b->smooth_gain_curve(c);
        }
        if (couple) std::fill_n(b->coupled_curve(1), kSize, 0.25f);
        std::vector<float> audio(static_cast<std::size_t>(kGainChannels) * kGainRun, 100.0f);
        for (int32_t c = 0; c < 2; ++c) b->apply_channel_gain(audio.data(), c);
        b->release_buffers();
        return audio;
    };
    const std::vector<float> own = block(false);
    const std::vector<float> coupled = block(true);
    for (int32_t j = 0; j < kSize; j += 97) {
        EXPECT_FLOAT_EQ(coupled[static_cast<std::size_t>(j)], own[static_cast<std::size_t>(j)]);
        EXPECT_FLOAT_EQ(coupled[static_cast<std::size_t>(kGainRun + j)],
                        0.5f * own[static_cast<std::size_t>(kGainRun + j)]);
    }
    EXPECT_EQ(b->applied_curve(1), b->state().held_run(1));
    const std::vector<float> after = block(false);
    EXPECT_EQ(after, own) << "the next parameter update goes back to the smoothed curve";
    EXPECT_EQ(b->applied_curve(1), b->smoothed_curve(1));
}

// The working state is the band's own: what others read goes through the
// accessors, what they write through the calls named for it.
template <typename Band>
concept ReachesTheWorkingState = requires(Band& b) { b.total_gain; } ||
                                 requires(Band& b) { b.gain_curve; } ||
                                 requires(Band& b) { b.boundary_state; };
static_assert(!ReachesTheWorkingState<GainComputerBand>);

// A band's output gain in its AVX2 form and its portable form, bit for bit,
// over lengths around both vector widths, with gains and samples at the
// edges (zeros of either sign, infinities, NaN, values that overflow). The
// processor running the tests must have AVX2: both forms are what is tested.
TEST(GainCurveScaling, AvxTwoAndPortableFormsGiveTheSameFloats) {
    ASSERT_TRUE(cpu_has_avx2()) << "this processor has no AVX2: the AVX2 form cannot be compared";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float edges[] = {0.0f, -0.0f, inf, -inf, nan, 3.0e38f, 1e-38f};
    Rand15 random(91);
    auto uniform = [&random] { return static_cast<float>(random.next()) / 32767.0f; };
    for (int32_t n : {1, 3, 4, 7, 8, 9, 15, 16, 17, 255, 2048, 4096}) {
        SCOPED_TRACE(::testing::Message() << "n " << n);
        const auto m = static_cast<std::size_t>(n);
        std::vector<float> curve(m), x(m);
        for (std::size_t i = 0; i < m; ++i) {
            curve[i] = uniform();
            x[i] = 65536.0f * (uniform() - 0.5f);
        }
        for (std::size_t i = 0; i < m; i += 3) {
            curve[i] = edges[i % std::size(edges)];
            x[(i * 7) % m] = edges[(i / 3) % std::size(edges)];
        }
        for (float gain : {1.0f, 0.6180339f, 1.7e38f}) {
            std::vector<float> a = x, b = x;
            scale_by_curve_portable(curve.data(), gain, a.data(), n);
            scale_by_curve_avx2(curve.data(), gain, b.data(), n);
            EXPECT_EQ(0, std::memcmp(a.data(), b.data(), m * sizeof(float))) << "gain " << gain;
        }
    }
}

}  // namespace
}  // namespace vantrel
