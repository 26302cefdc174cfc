// The second stage's series of clip steps: the softness of its steps, the
// rate each step clips at, and the 4x and 16x clips it runs on the pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "tests/support/fft_tables.h"
#include "modules/clip/clip_second_stage.h"
#include "mpx/composite_encoder.h"

namespace vantrel::testing {
namespace {

class ClipSecondStageFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
};

// The softness table: the last steps of a series clip softer; a series of
// S steps overwrites the entries S - k .. S - 1, the others stay 1.0.
TEST_F(ClipSecondStageFlow, StepSoftnessFollowsItsTable) {
    struct Case {
        int32_t steps;
        std::array<float, 13> want;
    };
    const float o = 1.0f;
    const Case cases[] = {
        {0, {o, o, o, o, o, o, o, o, o, o, o, o, o}},
        {2, {o, o, o, o, o, o, o, o, o, o, o, o, o}},
        {3, {o, o, 4.5f, o, o, o, o, o, o, o, o, o, o}},
        {4, {o, o, 3.0f, 4.5f, o, o, o, o, o, o, o, o, o}},
        {5, {o, o, 1.75f, 3.0f, 5.0f, o, o, o, o, o, o, o, o}},
        {6, {o, o, 1.75f, 2.5f, 4.0f, 6.0f, o, o, o, o, o, o, o}},
        {7, {o, o, 1.75f, 2.5f, 3.5f, 4.0f, 5.0f, o, o, o, o, o, o}},
        {8, {o, o, 1.75f, 2.25f, 2.75f, 3.25f, 3.75f, 4.0f, o, o, o, o, o}},
        {9, {o, o, o, 1.75f, 2.25f, 2.75f, 3.25f, 3.75f, 4.0f, o, o, o, o}},
        {10, {o, o, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 3.25f, 3.75f, 4.0f, o, o, o}},
        {12, {o, o, o, o, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 3.25f, 3.75f, 4.0f, o}},
        {13, {o, o, o, o, o, o, o, o, o, o, o, o, o}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(ClipSecondStage::softness_table(c.steps), c.want);
    }
}

// The rate of each step: 4x without upsampling; with it, Tarvo's trick
// keeps the early steps at 4x unless they are among the last Q; the
// 8x/16x rule takes 16x from the first 16x step on, and always under the
// Ruriravuvo or multipath switch; without the trick a pre-step runs at 16x.
TEST_F(ClipSecondStageFlow, EachStepClipsAtTheRateItsSwitchesGive) {
    struct Case {
        const char* name;
        bool upsample, trick;
        int32_t quality, steps, first_16x;
        bool ruriravuvo;
        int32_t presteps;
        std::vector<int32_t> want;  // steps -presteps .. steps - 1
    };
    const Case cases[] = {
        {"no upsampling", false, true, 2, 8, 4, false, 2, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        // mask_first_pass 3: steps 0 and 1 at 4x, from step 2 the rule.
        {"trick, Q 2", true, true, 2, 8, 4, false, 0, {4, 4, 8, 8, 16, 16, 16, 16}},
        // Q 7: step 1 is among the last seven.
        {"trick, Q 7", true, true, 7, 8, 4, false, 0, {4, 8, 8, 8, 16, 16, 16, 16}},
        {"trick, pre-steps", true, true, 2, 8, 4, false, 2, {4, 4, 4, 4, 8, 8, 16, 16, 16, 16}},
        {"trick, side limiter (Q -1)", true, true, -1, 8, 4, false, 0,
         {4, 4, 8, 8, 16, 16, 16, 16}},
        {"no trick", true, false, 2, 6, 3, false, 2, {16, 16, 8, 8, 8, 16, 16, 16}},
        {"Ruriravuvo", true, false, 2, 6, 3, true, 1, {16, 16, 16, 16, 16, 16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        SecondStageBlock b;
        b.tarvo_trick = c.trick ? 1 : 0;
        b.upsample_quality = c.quality;
        st.take_block(b);
        st.mask_first_pass = ClipSecondStage::mask_first_pass_for(c.steps);
        ClipSecondStage::StepSeries s;
        s.upsample = c.upsample;
        s.steps = c.steps;
        s.first_16x_step = c.first_16x;
        s.ruriravuvo = c.ruriravuvo;
        std::vector<int32_t> got;
        for (int32_t j = -c.presteps; j < c.steps; ++j) got.push_back(st.step_rate(s, j));
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(ClipSecondStageFlow, MaskFirstPassFollowsItsWorkedNumbers) {
    struct Case {
        int32_t steps, want;
    };
    const Case cases[] = {{0, 2}, {3, 2}, {6, 3}, {8, 3}, {10, 3}, {12, 4}, {20, 5}, {30, 7}};
    for (const Case& c : cases) EXPECT_EQ(ClipSecondStage::mask_first_pass_for(c.steps), c.want);
}

// Worked numbers of the bins the series, the old highs gap protection and
// the pre-limiter work with. At 8 kHz a 256-point block's 4.5-5.5 kHz fade
// lies above N/2: it is cut to N/2 and only that bin is cleared.
TEST_F(ClipSecondStageFlow, BinsFollowTheirWorkedNumbers) {
    struct Case {
        int32_t n;
        float fs;
        std::array<int32_t, 2> gap_factor, restore;
        ClipSecondStage::GapBins gap;
        ClipSecondStage::PrelimitBins pre;
    };
    const Case cases[] = {
        // 4096 x 2000 / 44100 = 185.8; x 5000: 464.4; x 2400: 222.9; x 4800: 445.8;
        // x 5500 + 1: 511.8; x 4500 + 1: 419.0; x 400: 37.2; x 800: 74.3.
        {4096, 44100.0f, {186, 464}, {224, 448}, {64, 448, 224}, {418, 511, 37, 74}},
        // 2048 at 48 kHz: 85.8, 213.8; 102.4, 204.8; 235.7, 193.0; 17.1, 34.1.
        {2048, 48000.0f, {85, 213}, {104, 208}, {32, 208, 104}, {193, 235, 17, 34}},
        // 256 at 8 kHz: 64.5 and 160.5 over N/2; 76.8, 153.6; 177, 145; 12.8, 25.6.
        {256, 8000.0f, {64, 128}, {80, 128}, {8, 160, 80}, {128, 128, 12, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ClipSecondStage::gap_factor_bins(c.n, c.fs), c.gap_factor);
        EXPECT_EQ(ClipSecondStage::prestep_restore_bins(c.n, c.fs), c.restore);
        EXPECT_EQ(ClipSecondStage::highs_gap_bins(c.n, c.fs), c.gap);
        EXPECT_EQ(ClipSecondStage::prelimit_bins(c.n, c.fs), c.pre);
    }
}

// A composite builder of the plain formula, with a subcarrier and a pilot
// in whole periods of the block.
class PlainComposite : public CompositeEncoder {
public:
    PlainComposite(const float* c, const float* e) : c_(c), e_(e) {}
    void encode_composite(int32_t, float* left, float* right, int32_t frames, int32_t factor,
                          uint8_t) override {
        for (int32_t i = 0; i < frames * factor; ++i)
            left[i] = (left[i] + right[i]) + (left[i] - right[i]) * c_[i] + e_[i];
    }
    uint8_t quadrature_switch() const override { return 0; }

private:
    const float *c_, *e_;
};

struct PairBlock {
    static constexpr int32_t kOrder = 11, kN = 1 << kOrder;
    std::vector<float> sub, extra, curve, left, right;
    PairBlock() : sub(4 * kN), extra(4 * kN), curve(kN, 1.0f), left(kN), right(kN) {
        for (int32_t i = 0; i < 4 * kN; ++i) {
            sub[i] = static_cast<float>(std::sin(2 * M_PI * 1764.0 * i / (4 * kN)));
            extra[i] =
                static_cast<float>(0.25 * 2949.0 * std::sin(2 * M_PI * 882.0 * i / (4 * kN)));
        }
    }
    void programme(double amplitude) {
        for (int32_t i = 0; i < kN; ++i) {
            left[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 20.0 * i / kN));
            right[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 62.0 * i / kN + 1.0));
        }
    }
    // Peaks at 4x on the block-rate scale, away from the block's edges: of
    // each channel, of the multiplex programme (pilot left out) and of the
    // composite the transmitter takes (with it).
    struct Peaks {
        double channel = 0.0, multiplex = 0.0, composite = 0.0;
    };
    Peaks peaks(ClipSecondStage& st) {
        std::vector<float> l = left, r = right;
        st.upsample_4x(HalfMode::Whole, {l.data(), r.data()});
        Peaks p;
        for (int32_t i = 4 * 64; i < 4 * (kN - 64); ++i) {
            const double a = st.upsampled(0)[i], b = st.upsampled(1)[i];
            p.channel = std::max({p.channel, 4.0 * std::fabs(a), 4.0 * std::fabs(b)});
            p.multiplex = std::max(p.multiplex, 4.0 * std::fabs((a + b) + (a - b) * sub[i]));
            p.composite =
                std::max(p.composite, 4.0 * std::fabs((a + b) + (a - b) * sub[i] + extra[i]));
        }
        return p;
    }
};

// The 4x step and the 16x step both clip the pair's multiplex: the
// composite the transmitter takes, pilot included, is held near twice the
// 4x level (the block-rate scale) and near eight times the 16x level, also
// when the 4x step runs the block as two halves; a quiet pair passes both
// almost untouched. (A clip of each channel on its own at the 4x level
// would leave the pilot on top of the clipped programme.)
TEST_F(ClipSecondStageFlow, FourAndSixteenTimesStepsHoldTheMultiplex) {
    struct Case {
        const char* name;
        int32_t rate;
        double amplitude;
        float level;
        bool split;
    };
    const Case cases[] = {{"4x loud", 4, 20000.0, 10000.0f, false},
                          {"4x loud, split", 4, 20000.0, 10000.0f, true},
                          {"4x quiet", 4, 4000.0, 10000.0f, false},
                          {"16x loud", 16, 20000.0, 2500.0f, false},
                          {"16x quiet", 16, 4000.0, 2500.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairBlock b;
        b.programme(c.amplitude);
        PlainComposite enc(b.sub.data(), b.extra.data());
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(PairBlock::kOrder);
        st.bind_multiplex({b.sub.data(), b.extra.data(), nullptr, 0, nullptr, nullptr});
        st.begin_block(44100.0f, &enc, b.curve.data(), b.curve.data(), nullptr, -1, c.split);
        const PairBlock::Peaks before = b.peaks(st);
        const std::vector<float> l0 = b.left, r0 = b.right;
        std::vector<double> got;
        for (int32_t pass = 1; pass <= 3; ++pass) {
            const CurvePass p{c.level, pass, 0.25f, 1.0f};
            if (c.rate == 4) {
                st.run_clip_4x({b.left.data(), b.right.data()}, p);
            } else {
                st.clip_16x_full(HalfMode::Whole, false, {b.left.data(), b.right.data()}, b.curve.data(),
                            p);
            }
            got.push_back(b.peaks(st).composite);
        }
        const double limit = (c.rate == 4 ? 2.0 : 8.0) * c.level;
        std::printf("[ %dx clip ] %s: composite peak %.0f before, %.0f %.0f %.0f after passes 1 "
                    "to 3 (limit %.0f), channel peak %.0f after\n",
                    c.rate, c.name, before.composite, got[0], got[1], got[2], limit,
                    b.peaks(st).channel);
        if (c.amplitude > 10000.0) {
            EXPECT_GT(before.composite, 1.5 * limit);
            EXPECT_LT(got[2], got[0]);
            // The return to the block rate (its roll-off from 17.5 kHz drops
            // the clip's harmonics) regrows up to a sixth of each peak; a
            // clip of each channel at the 4x level would leave the composite
            // near 2 x 1.15 x the level plus the pilot (about 1.3 x limit).
            EXPECT_LT(got[2], 1.2 * limit);
        } else {
            double worst = 0.0;
            for (int32_t i = 64; i < PairBlock::kN - 64; ++i)
                worst = std::max({worst, std::fabs(double{b.left[i]} - l0[i]),
                                  std::fabs(double{b.right[i]} - r0[i])});
            EXPECT_LT(worst, 0.1);  // float rounding of the transforms
        }
    }
}

// The chain's encoder takes only the part of the block its mode names (the
// first half, the second, or all of it), so that the halves of a split clip
// are encoded apart.
class HalfComposite : public CompositeEncoder {
public:
    HalfComposite(const float* c, const float* e) : c_(c), e_(e) {}
    void encode_composite(int32_t mode, float* left, float* right, int32_t frames, int32_t factor,
                          uint8_t) override {
        const int32_t total = frames * factor;
        const int32_t a = mode == 2 ? total / 2 : 0, b = mode == 1 ? total / 2 : total;
        for (int32_t i = a; i < b; ++i)
            left[i] = (left[i] + right[i]) + (left[i] - right[i]) * c_[i] + e_[i];
    }
    uint8_t quadrature_switch() const override { return 0; }

private:
    const float *c_, *e_;
};

// The bass protection's clips of the pair's multiplex (hard at 4x, stepped
// at 4x, hard at 16x) hold the 4x multiplex near twice their level (the
// block-rate scale of L + R) on the whole block and as two halves clipped
// apart and joined (without a worker the second half follows the first on
// this thread); a quiet pair passes both ways, the halves' seams included.
TEST_F(ClipSecondStageFlow, ThePairClipsHoldTheMultiplexWholeAndSplit) {
    struct Case {
        const char* name;
        PairClip::Kind kind;
        double amplitude;
    };
    const Case cases[] = {{"hard 4x loud", PairClip::Kind::Hard4x, 20000.0},
                          {"stepped 4x loud", PairClip::Kind::Stepped4x, 20000.0},
                          {"hard 16x loud", PairClip::Kind::Hard16x, 20000.0},
                          {"hard 4x quiet", PairClip::Kind::Hard4x, 4000.0},
                          {"hard 16x quiet", PairClip::Kind::Hard16x, 4000.0}};
    constexpr float kLevel = 12000.0f;
    for (const Case& c : cases) {
        for (bool split : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (split ? ", split" : ", whole"));
            PairBlock b;
            b.programme(c.amplitude);
            HalfComposite enc(b.sub.data(), b.extra.data());
            ClipSecondStage st;
            st.transforms = test_fft_specs();
            st.set_block_order(PairBlock::kOrder);
            st.bind_multiplex({b.sub.data(), b.extra.data(), nullptr, 0, nullptr, nullptr});
            st.begin_block(44100.0f, &enc, b.curve.data(), b.curve.data(), nullptr, -1, split);
            const PairBlock::Peaks before = b.peaks(st);
            const std::vector<float> l0 = b.left, r0 = b.right;
            PairClip clip;
            clip.kind = c.kind;
            clip.signals = {b.left.data(), b.right.data()};
            clip.curve = clip.split_curve = b.curve.data();
            clip.level = kLevel;
            for (int32_t step = 1; step <= 3; ++step) {
                clip.step = step;
                clip.fraction = 0.5f * static_cast<float>(step - 1);
                st.split_pair_clip(clip);
            }
            const PairBlock::Peaks after = b.peaks(st);
            double worst = 0.0;
            for (int32_t i = 0; i < PairBlock::kN; ++i)
                worst = std::max({worst, std::fabs(double{b.left[i]} - l0[i]),
                                  std::fabs(double{b.right[i]} - r0[i])});
            std::printf("[ pair clip ] %s%s: multiplex peak %.0f before, %.0f after (limit %.0f); "
                        "largest change %.2f\n",
                        c.name, split ? " split" : "", before.multiplex, after.multiplex,
                        2.0 * kLevel, worst);
            if (c.amplitude > 10000.0) {
                EXPECT_GT(before.multiplex, 1.5 * 2.0 * kLevel);
                // The return to the block rate regrows a little of each peak,
                // more after the 16x clip (measured: 1.11 and 1.16 times).
                const double regrowth = c.kind == PairClip::Kind::Hard16x ? 1.2 : 1.15;
                EXPECT_LT(after.multiplex, regrowth * 2.0 * kLevel);
            } else {
                EXPECT_LT(worst, 0.5);  // float rounding of the transforms
            }
        }
    }
}

// The edge-blended copy of a curve: its first and last c samples fade into
// the samples around the middle of the block, over c = 32 samples at order
// 11 (64 under single sideband), equal to them over the first c/4 + 1
// (c/2 + 1); the rest is the curve itself.
TEST_F(ClipSecondStageFlow, TheEdgeBlendedCurveTakesTheMiddleAtTheEdges) {
    for (uint8_t ssb : {0, 1}) {
        SCOPED_TRACE(ssb ? "single sideband" : "double sideband");
        constexpr int32_t n = PairBlock::kN, h = n / 2;
        std::vector<float> curve(n), out(n);
        for (int32_t i = 0; i < n; ++i)
            curve[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(M_PI * (i + 0.5) / n));
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(PairBlock::kOrder);
        st.bind_multiplex({nullptr, nullptr, nullptr, ssb, nullptr, nullptr});
        st.edge_blend(curve.data(), out.data());
        const int32_t c = ssb ? 64 : 32, d = ssb ? 32 : 8;
        for (int32_t k = 0; k <= d; ++k) {
            EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(k)], curve[static_cast<std::size_t>(h + k)]);
            EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(n - 1 - k)],
                            curve[static_cast<std::size_t>(h - 1 - k)]);
        }
        for (int32_t k = c; k < n - c; ++k)
            ASSERT_EQ(out[static_cast<std::size_t>(k)], curve[static_cast<std::size_t>(k)]) << k;
        EXPECT_GT(out[static_cast<std::size_t>(c - 1)], curve[static_cast<std::size_t>(c - 1)]);
    }
}

}  // namespace
}  // namespace vantrel::testing
