// The second stage's oversampled clip of the multiplex: the level curve
// clip, the oversampling steps and the 8x composite clip, whole and split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/stage_call.h"
#include "modules/clip/clip_second_stage.h"
#include "mpx/asymmetry_lowpass.h"
#include "mpx/composite_encoder.h"
#include "tests/modules/clip/clip_fixture.h"

namespace vantrel::testing {
namespace {

class ClipSecondStageClip : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
};

// Worked numbers of the clip law: one group of four samples (4x, curve 1).
TEST_F(ClipSecondStageClip, CurveClipLawFollowsItsWorkedNumbers) {
    struct Case {
        const char* name;
        uint8_t soft;
        float softness, reflection;
        int32_t pass;
        float excess_before;  // remembered overshoot (later passes)
        float x, want, want_excess;
    };
    const float lim = 10.0f;
    const Case cases[] = {
        {"soft 1.0 clamps", 1, 1.0f, 0.0f, 1, 0.0f, 25.0f, 10.0f, 0.0f},
        {"soft 0.5 halves the overshoot", 1, 0.5f, 0.0f, 1, 0.0f, 12.0f, 11.0f, 0.0f},
        {"soft 0.5 below", 1, 0.5f, 0.0f, 1, 0.0f, -14.0f, -12.0f, 0.0f},
        {"soft inside", 1, 0.5f, 0.0f, 1, 0.0f, 7.0f, 7.0f, 0.0f},
        {"first pass -3 lim", 0, 1.0f, 0.0f, 1, 0.0f, -30.0f, -10.0f, 20.0f},
        {"first pass inside", 0, 1.0f, 0.0f, 1, 5.0f, 3.0f, 3.0f, 0.0f},
        // cap 0.75: e = 1 over 2 gives r = 0.5, t = 1: one unit inside.
        {"later pass, half returns", 0, 1.0f, 0.25f, 2, 2.0f, 11.0f, 9.0f, 2.0f},
        // no memory: r = cap = 0.75, t = 3 (inside |c| = 10).
        {"later pass, no memory", 0, 1.0f, 0.25f, 2, 0.0f, 11.0f, 7.0f, 4.0f},
        // reflection 0.375 gives the largest cap, 0.875: t = 7 e, held to |c|.
        {"later pass, largest cap", 0, 1.0f, 0.375f, 3, 0.0f, 12.0f, 0.0f, 12.0f},
        {"later pass, inside", 0, 1.0f, 0.25f, 2, 3.0f, -4.0f, -4.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(8);
        const std::vector<float> curve(256, 1.0f);
        std::vector<float> x(1024, 0.0f);
        st.soft_clip_mode = 0;
        if (c.pass != 1) {  // leave the remembered overshoot in sample 0
            x[0] = lim + c.excess_before;
            st.clip_to_curve(4, HalfMode::Whole, x.data(), curve.data(), {lim, 1, 0.0f, 1.0f});
        }
        st.soft_clip_mode = c.soft;
        x[0] = c.x;
        st.clip_to_curve(4, HalfMode::Whole, x.data(), curve.data(),
                         {lim, c.pass, c.reflection, c.softness});
        EXPECT_FLOAT_EQ(x[0], c.want);
        if (!c.soft) {
            EXPECT_FLOAT_EQ(st.excess()[0], c.want_excess);
        }
    }
}

// At 8x, the second half: 8x samples 4N .. 8N - 1 against curve entries
// N/2 .. N - 1, two groups of four per entry; the first half is untouched.
TEST_F(ClipSecondStageClip, CurveClipCoversTheModesRange) {
    const int32_t n = 256;
    ClipSecondStage st;
    st.transforms = test_fft_specs();
    st.set_block_order(8);
    std::vector<float> curve(n);
    for (int32_t j = 0; j < n; ++j) curve[j] = 1.0f + static_cast<float>(j);
    std::vector<float> x(8 * n, 1.0e6f);
    st.clip_to_curve(8, HalfMode::Second, x.data(), curve.data(), {2.0f, 1, 0.0f, 1.0f});
    for (int32_t i = 0; i < 8 * n; ++i) {
        const float want = i < 4 * n ? 1.0e6f : 2.0f * curve[i / 8];
        ASSERT_EQ(x[i], want) << i;
    }
}

// Worked numbers of the roll-off bins, and a half-block's are exactly half.
TEST_F(ClipSecondStageClip, RolloffBinsAreEvenAndHalvedForHalves) {
    struct Case {
        int32_t size;
        float rate;
        int32_t b1, b2;
    };
    const Case cases[] = {{4096, 44100.0f, 1624, 1736},
                          {2048, 44100.0f, 812, 868},
                          {4096, 48000.0f, 1492, 1594},
                          {1024, 32000.0f, 560, 598}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto b = ClipSecondStage::rolloff_bins(c.size, c.rate);
        EXPECT_EQ(b[0], c.b1);
        EXPECT_EQ(b[1], c.b2);
    }
}

// A constant comes out of the 4x step at a quarter, at 8x at an eighth, and
// back at the block rate as it went in.
TEST_F(ClipSecondStageClip, ResamplingKeepsAConstantAtItsScale) {
    for (HalfMode mode : {HalfMode::Whole, HalfMode::First, HalfMode::Second}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const int32_t n = 1024;
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(10);
        st.begin_block(44100.0f, nullptr, nullptr, nullptr, nullptr, -1, false);
        std::vector<float> left(n, 1000.0f), right(n, -500.0f), over(8 * n + 2, 0.0f);
        st.upsample_4x(mode, {left.data(), right.data()});
        const int32_t a = mode == HalfMode::Second ? 2 * n : 0;
        const int32_t b = mode == HalfMode::First ? 2 * n : 4 * n;
        for (int32_t i = a; i < b; ++i) {
            ASSERT_NEAR(st.upsampled(0)[i], 250.0f, 0.01f) << i;
            ASSERT_NEAR(st.upsampled(1)[i], -125.0f, 0.01f) << i;
        }
        st.upsample_by_fft(mode, st.upsampled(0), over.data(), 8);
        for (int32_t i = 2 * a; i < 2 * b; ++i) ASSERT_NEAR(over[i], 125.0f, 0.01f) << i;
        std::vector<float> back(4 * n + 2, 0.0f);
        st.downsample_by_fft(mode, over.data(), back.data(), 8);
        for (int32_t i = a; i < b; ++i) ASSERT_NEAR(back[i], 250.0f, 0.01f) << i;
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        st.downsample_to_base(mode, {left.data(), right.data()}, false);
        for (int32_t i = a / 4; i < b / 4; ++i) {
            ASSERT_NEAR(left[i], 1000.0f, 0.05f) << i;
            ASSERT_NEAR(right[i], -500.0f, 0.05f) << i;
        }
    }
}

// The plain multiplex over the 4x pair: (L + R) + (L - R) C + E.
class PlainComposite : public CompositeEncoder {
public:
    PlainComposite(const float* c, const float* e) : c_(c), e_(e) {}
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

// Runs the stored sub-job on a thread of its own, as the chain's first
// worker does.
class StageWorker : public WorkerJobs {
public:
    explicit StageWorker(ClipSecondStage* st) : st_(st) {}
    void post(int32_t, int32_t) override {
        ++posts;
        thread_ = std::thread([this] { st_->run_job(); });
    }
    void wait(int32_t) override { thread_.join(); }
    int32_t workers_for(int32_t) const override { return 1; }
    int posts = 0;

private:
    ClipSecondStage* st_;
    std::thread thread_;
};

struct MultiplexBlock {
    static constexpr int32_t kOrder = 11, kN = 1 << kOrder;
    std::vector<float> sub, extra, curve, left, right;
    MultiplexBlock() : sub(4 * kN), extra(4 * kN), curve(kN, 1.0f), left(kN), right(kN) {
        for (int32_t i = 0; i < 4 * kN; ++i) {
            // The subcarrier near 38 kHz and a pilot near 19 kHz (9 % of
            // 32768, on the 4x scale) in whole periods of each half, as the
            // encoder's edge-blended half copies are.
            sub[i] = static_cast<float>(std::sin(2 * M_PI * 1764.0 * i / (4 * kN)));
            extra[i] =
                static_cast<float>(0.25 * 2949.0 * std::sin(2 * M_PI * 882.0 * i / (4 * kN)));
        }
    }
    void programme(double amplitude) {
        for (int32_t i = 0; i < kN; ++i) {
            // whole periods in the block and in each half
            left[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 20.0 * i / kN));
            right[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 62.0 * i / kN + 1.0));
        }
    }
    // The multiplex peak of the pair (programme part only, the pilot taken
    // out) at 4x on the block-rate scale, over samples [from, to) of 4x.
    double multiplex_peak(ClipSecondStage& st, int32_t from, int32_t to) {
        std::vector<float> l = left, r = right;
        st.upsample_4x(HalfMode::Whole, {l.data(), r.data()});
        double peak = 0.0;
        for (int32_t i = from; i < to; ++i) {
            const double a = st.upsampled(0)[i], b = st.upsampled(1)[i];
            peak = std::max(peak, 4.0 * std::fabs((a + b) + (a - b) * sub[i]));
        }
        return peak;
    }
};

// The 8x clip holds the multiplex of a loud pair near its limit (four times
// the pass level on the block-rate scale: half the level at 8x, which
// carries an eighth), whole and split; a quiet pair below the limit passes
// almost untouched (only the roll-off above 17.5 kHz acts); and the split
// run gives the same bytes with the worker as without one.
TEST_F(ClipSecondStageClip, EightTimesClipHoldsTheMultiplexNearItsLimit) {
    const int32_t n = MultiplexBlock::kN;
    const float level = 5000.0f;  // multiplex limit 20000 programme units
    struct Case {
        const char* name;
        double amplitude;
        bool split;
    };
    const Case cases[] = {{"loud whole", 20000.0, false},
                          {"loud split", 20000.0, true},
                          {"quiet whole", 4000.0, false},
                          {"quiet split", 4000.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiplexBlock b;
        b.programme(c.amplitude);
        PlainComposite enc(b.sub.data(), b.extra.data());
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(MultiplexBlock::kOrder);
        st.bind_multiplex({b.sub.data(), b.extra.data(), nullptr, 0, nullptr, nullptr});
        StageWorker worker(&st);
        st.begin_block(44100.0f, &enc, b.curve.data(), b.curve.data(), &worker, 41, c.split);
        const double before = b.multiplex_peak(st, 0, 4 * n);
        const std::vector<float> l0 = b.left, r0 = b.right;
        // Three passes of the series (reflection 0.25): every pass brings the
        // overshoot that the return to the block rate regrows further down.
        std::vector<double> peaks;
        for (int32_t pass = 1; pass <= 3; ++pass) {
            st.run_clip_8x(false, {b.left.data(), b.right.data()}, {level, pass, 0.25f, 1.0f});
            peaks.push_back(b.multiplex_peak(st, 4 * 64, 4 * (n - 64)));
        }
        EXPECT_EQ(worker.posts, c.split ? 3 : 0);
        // (The edges of a block are the overlap region the chain discards.)
        std::printf(
            "[ 8x clip ] %s: multiplex peak %.0f before, %.0f %.0f %.0f after passes 1 "
            "to 3 (limit %.0f)\n",
            c.name, before, peaks[0], peaks[1], peaks[2], 4.0 * level);
        if (c.amplitude > 10000.0) {
            EXPECT_GT(before, 1.9 * 4.0 * level);
            EXPECT_LT(peaks[1], peaks[0]);
            EXPECT_LT(peaks[2], peaks[1]);
            EXPECT_LT(peaks[2], 1.15 * 4.0 * level);
        } else {
            double worst = 0.0;
            for (int32_t i = 64; i < n - 64; ++i)
                worst = std::max({worst, std::fabs(double{b.left[i]} - l0[i]),
                                  std::fabs(double{b.right[i]} - r0[i])});
            EXPECT_LT(worst, 0.1);  // float rounding of the transforms
        }
        if (c.split) {
            MultiplexBlock b2;
            b2.programme(c.amplitude);
            ClipSecondStage alone;
            alone.transforms = test_fft_specs();
            alone.set_block_order(MultiplexBlock::kOrder);
            alone.bind_multiplex({b2.sub.data(), b2.extra.data(), nullptr, 0, nullptr, nullptr});
            alone.begin_block(44100.0f, &enc, b2.curve.data(), b2.curve.data(), nullptr, 41, true);
            for (int32_t pass = 1; pass <= 3; ++pass)
                alone.run_clip_8x(false, {b2.left.data(), b2.right.data()},
                                  {level, pass, 0.25f, 1.0f});
            EXPECT_EQ(b2.left, b.left);
            EXPECT_EQ(b2.right, b.right);
        }
    }
}

// Worked numbers of the asymmetry low-pass's cut: the nearest multiple of 8
// above the bandwidth's bin, a ramp of up to 20 bins below it.
TEST_F(ClipSecondStageClip, AsymmetryCutFollowsItsWorkedNumbers) {
    struct Case {
        int32_t length;
        float bandwidth, rate4;
        int32_t from, cut;
    };
    const Case cases[] = {{16384, 16000.0f, 176400.0f, 1468, 1488},
                          {8192, 16000.0f, 176400.0f, 724, 744},
                          {1024, 16000.0f, 176400.0f, 88, 96},
                          {2048, 15000.0f, 192000.0f, 144, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto b = asymmetry_cut(c.length, c.bandwidth, c.rate4);
        EXPECT_EQ(b[0], c.from);
        EXPECT_EQ(b[1], c.cut);
    }
}

// A pass that only produces the asymmetry signal leaves the channels as
// they were; with the asymmetry carrier equal to the subcarrier, the signal
// it takes from an unclipped multiplex is (L - R) / 4 (the 4x scale); a
// maximum level below 0.707 holds it near that level times 16384 / sqrt 2.
TEST_F(ClipSecondStageClip, AsymmetryOnlyPassMakesTheSignalAndKeepsTheChannels) {
    const int32_t n = MultiplexBlock::kN;
    struct Case {
        float max_level;
        double bound;  // largest |X| expected, on the 4x scale
    };
    const Case cases[] = {{1.0f, 0.0}, {0.05f, 0.05 * 11585.2373}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max_level);
        MultiplexBlock b;
        b.programme(4000.0);
        std::vector<float> asym(4 * n, 0.0f), ones(4 * n, 1.0f);
        PlainComposite enc(b.sub.data(), b.extra.data());
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(MultiplexBlock::kOrder);
        CompositeSeamTables t{b.sub.data(), b.extra.data(), asym.data(), 0, nullptr, nullptr};
        t.asymmetry_carrier = b.sub.data();
        t.limit_curve = ones.data();
        st.bind_multiplex(t);
        st.asymmetry_max_level = c.max_level;
        st.begin_block(44100.0f, &enc, b.curve.data(), b.curve.data(), nullptr, 41, false);
        const std::vector<float> l0 = b.left, r0 = b.right;
        CurvePass p{1.0e6f, 1, 0.0f, 1.0f, 1, 1};
        st.run_clip_8x(false, {b.left.data(), b.right.data()}, p);
        EXPECT_EQ(b.left, l0);
        EXPECT_EQ(b.right, r0);
        std::vector<float> l = l0, r = r0;
        st.upsample_4x(HalfMode::Whole, {l.data(), r.data()});
        double worst = 0.0, peak = 0.0;
        for (int32_t k = 0; k < 4 * n; ++k) {
            const double want = (st.upsampled(0)[k] - st.upsampled(1)[k]);
            worst = std::max(worst, std::fabs(asym[k] - want));
            peak = std::max(peak, std::fabs(double{asym[k]}));
        }
        std::printf("[ asymmetry ] max level %.2f: peak %.1f, off (L - R) / 4 by %.2f\n",
                    c.max_level, peak, worst);
        if (c.bound == 0.0) {
            EXPECT_LT(worst, 0.05);
        } else {
            EXPECT_GT(peak, 0.9 * c.bound);
            EXPECT_LT(peak, 1.1 * c.bound);
        }
    }
}

// A split clip that carries the asymmetry signal: the halves, the seams of
// the channels and of the signal give the same bytes with the second half
// on a worker thread as after the first on this one, and the loud pair's
// multiplex still comes down.
TEST_F(ClipSecondStageClip, SplitClipWithAsymmetryDoesNotDependOnTheWorker) {
    const int32_t n = MultiplexBlock::kN;
    struct Run {
        std::vector<float> left, right, asym;
        double before = 0.0, after = 0.0;
    };
    const auto run = [&](bool with_worker) {
        MultiplexBlock b;
        b.programme(20000.0);
        Run r;
        r.asym.assign(4 * n, 0.0f);
        std::vector<float> ones(4 * n, 1.0f);
        PlainComposite enc(b.sub.data(), b.extra.data());
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(MultiplexBlock::kOrder);
        CompositeSeamTables t{b.sub.data(), b.extra.data(), r.asym.data(), 0, nullptr, nullptr};
        t.asymmetry_carrier = b.sub.data();
        t.limit_curve = ones.data();
        st.bind_multiplex(t);
        st.asymmetry_max_level = 0.3f;
        StageWorker worker(&st);
        st.begin_block(44100.0f, &enc, b.curve.data(), b.curve.data(),
                       with_worker ? &worker : nullptr, 41, true);
        r.before = b.multiplex_peak(st, 4 * 64, 4 * (n - 64));
        for (int32_t pass = 1; pass <= 3; ++pass)
            st.run_clip_8x(false, {b.left.data(), b.right.data()},
                           {5000.0f, pass, 0.25f, 1.0f, 1, 0});
        r.after = b.multiplex_peak(st, 4 * 64, 4 * (n - 64));
        EXPECT_EQ(worker.posts, with_worker ? 3 : 0);
        r.left = b.left;
        r.right = b.right;
        return r;
    };
    const Run threaded = run(true), alone = run(false);
    EXPECT_EQ(threaded.left, alone.left);
    EXPECT_EQ(threaded.right, alone.right);
    EXPECT_EQ(threaded.asym, alone.asym);
    EXPECT_LT(threaded.after, 0.7 * threaded.before);
    double peak = 0.0;
    for (float x : threaded.asym) peak = std::max(peak, std::fabs(double{x}));
    EXPECT_GT(peak, 0.0);  // the clip left something along the asymmetry carrier
}

// The upsamplers keep the zeros above each spectrum's band from one call
// to the next. A run of calls over the half modes, two block orders and
// both rates gives, call by call, the bytes of a new stage, which lays all
// of its padding afresh (the run switches between the whole block and its
// halves, changes the order under a slot, and asks for 16x where 8x was
// laid); and a split run that repeats its calls lays each slot's padding
// once.
TEST_F(ClipSecondStageClip, UpsamplersKeepTheirZeroPaddingAndGiveTheBytesOfANewStage) {
    struct Call {
        int32_t order;
        HalfMode mode;
        int32_t to;  // the composite's rate: 8 or 16
    };
    const Call calls[] = {
        {12, HalfMode::Whole, 16}, {12, HalfMode::Second, 16}, {12, HalfMode::Whole, 16},
        {12, HalfMode::First, 8},  {12, HalfMode::First, 16},  {12, HalfMode::Whole, 8},
        {11, HalfMode::Whole, 16}, {11, HalfMode::First, 16},  {12, HalfMode::First, 16},
        {11, HalfMode::Second, 8}, {12, HalfMode::Second, 16}, {12, HalfMode::Whole, 16},
        {11, HalfMode::First, 8},  {11, HalfMode::First, 16},
    };
    constexpr int32_t kMax = 4096;
    std::vector<float> left(kMax), right(kMax);
    std::vector<float> over(16 * kMax + 8), fresh_over(16 * kMax + 8);
    ClipSecondStage st;
    st.transforms = test_fft_specs();
    uint32_t seed = 3;
    for (const Call& c : calls) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " mode "
                                          << static_cast<int>(c.mode) << " to " << c.to);
        const int32_t n = 1 << c.order;
        fill_noise(left.data(), n, 8000.0, seed++);
        fill_noise(right.data(), n, 5000.0, seed++);
        ClipSecondStage fresh;
        fresh.transforms = test_fft_specs();
        for (ClipSecondStage* s : {&st, &fresh}) {
            s->set_block_order(c.order);
            s->upsample_4x(c.mode, {left.data(), right.data()});
        }
        std::fill(over.begin(), over.end(), 0.0f);
        std::fill(fresh_over.begin(), fresh_over.end(), 0.0f);
        st.upsample_by_fft(c.mode, st.upsampled(0), over.data(), c.to);
        fresh.upsample_by_fft(c.mode, fresh.upsampled(0), fresh_over.data(), c.to);
        const int32_t a = c.mode == HalfMode::Second ? 2 * n : 0;
        const int32_t b = c.mode == HalfMode::First ? 2 * n : 4 * n;
        for (int32_t ch = 0; ch < 2; ++ch)
            for (int32_t i = a; i < b; ++i)
                ASSERT_EQ(st.upsampled(ch)[i], fresh.upsampled(ch)[i]) << ch << " " << i;
        const int32_t r = c.to / 4;
        for (int32_t i = r * a; i < r * b; ++i) ASSERT_EQ(over[i], fresh_over[i]) << i;
    }

    ClipSecondStage split;
    split.transforms = test_fft_specs();
    split.set_block_order(11);
    fill_noise(left.data(), 2048, 8000.0, 91u);
    fill_noise(right.data(), 2048, 8000.0, 92u);
    for (int32_t block = 0; block < 4; ++block)
        for (HalfMode mode : {HalfMode::First, HalfMode::Second}) {
            split.upsample_4x(mode, {left.data(), right.data()});
            split.upsample_by_fft(mode, split.upsampled(0), over.data(), 16);
        }
    EXPECT_EQ(split.padding_laid(0), 2);
    EXPECT_EQ(split.padding_laid(1), 2);
    EXPECT_EQ(split.up_cache[0], 1024);
    EXPECT_EQ(split.up_cache[1], 1024);
    EXPECT_FALSE(split.up_whole);
    EXPECT_EQ(split.up16_cache[0], 4096);
    EXPECT_EQ(split.up16_flags[1], ClipSecondStage::kUp16Reach16);
}

// The return to the block rate rolls off 17.5 to 18.7 kHz with gains that
// the block's set-up computes once for its geometry (the whole block's
// width and a half's): they give the bytes of gains computed where they
// are used (a stage whose set-up never ran), and a new geometry replaces
// them.
TEST_F(ClipSecondStageClip, RolloffGainsAreComputedOnceAndGiveTheSameBytes) {
    constexpr int32_t kOrder = 12, kN = 1 << kOrder;
    ClipSecondStage cached, plain;
    for (ClipSecondStage* s : {&cached, &plain}) {
        s->transforms = test_fft_specs();
        s->set_block_order(kOrder);
    }
    EXPECT_EQ(cached.cached_values[0], -1.0f);
    EXPECT_EQ(cached.cached_levels[1][0], -1.0f);
    cached.begin_block(44100.0f, nullptr, nullptr, nullptr, nullptr, -1, true);
    const std::array<int32_t, 2> edge = ClipSecondStage::rolloff_bins(kN, 44100.0f);
    EXPECT_EQ(cached.cached_values[0], static_cast<float>(edge[1] - edge[0]));
    EXPECT_EQ(cached.cached_values[1], static_cast<float>(edge[1] / 2 - edge[0] / 2));
    EXPECT_EQ(cached.cached_levels[0][0], ClipSecondStage::rolloff_level(edge[1] - edge[0], 0));
    std::vector<float> left(kN), right(kN);
    for (HalfMode mode : {HalfMode::Whole, HalfMode::First, HalfMode::Second}) {
        SCOPED_TRACE(static_cast<int>(mode));
        std::array<std::vector<float>, 2> out;
        for (std::size_t k = 0; k < 2; ++k) {
            ClipSecondStage& s = k == 0 ? cached : plain;
            fill_noise(left.data(), kN, 9000.0, 5u);
            fill_noise(right.data(), kN, 9000.0, 6u);
            s.upsample_4x(mode, {left.data(), right.data()});
            fill_noise(left.data(), kN, 9000.0, 7u);  // what the return must overwrite
            s.downsample_to_base(mode, {left.data(), right.data()}, false);
            out[k] = left;
            out[k].insert(out[k].end(), right.begin(), right.end());
        }
        EXPECT_EQ(out[0], out[1]);
    }
    cached.begin_block(48000.0f, nullptr, nullptr, nullptr, nullptr, -1, true);
    const std::array<int32_t, 2> e48 = ClipSecondStage::rolloff_bins(kN, 48000.0f);
    EXPECT_EQ(cached.cached_values[0], static_cast<float>(e48[1] - e48[0]));
}

// The return to the block rate weighs bin b1 + j of the roll-off by
// (B - j) / (B + 0.5), B = b2 - b1, whatever the rate: where 18.7 kHz lies
// above the block's Nyquist frequency (36 kHz) the ramp keeps its slope up
// to the top bin, rather than falling to nearly nothing there; where even
// 17.5 kHz does (32 kHz) every bin passes. An impulse has a flat spectrum,
// so the returned spectrum is the roll-off's gains times its height.
TEST_F(ClipSecondStageClip, RolloffKeepsItsSlopeUpToTheTopBin) {
    struct Case {
        float rate;
        int32_t b1, b2;  // worked: even bins of 17.5 and 18.7 kHz at 1024 points
    };
    const Case cases[] = {{44100.0f, 406, 434}, {36000.0f, 496, 530}, {32000.0f, 560, 598}};
    constexpr int32_t kOrder = 10, kN = 1 << kOrder;
    constexpr float kHeight = 1000.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::array<int32_t, 2> edge = ClipSecondStage::rolloff_bins(kN, c.rate);
        ASSERT_EQ(edge[0], c.b1);
        ASSERT_EQ(edge[1], c.b2);
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(kOrder);
        st.begin_block(c.rate, nullptr, nullptr, nullptr, nullptr, -1, false);
        std::vector<float> left(kN + 2, 0.0f), right(kN + 2, 0.0f);
        left[0] = kHeight;
        right[0] = -kHeight;
        st.upsample_4x(HalfMode::Whole, {left.data(), right.data()});
        st.downsample_to_base(HalfMode::Whole, {left.data(), right.data()}, true);
        const float width = static_cast<float>(c.b2 - c.b1);
        for (int32_t k = 0; k <= kN / 2; ++k) {
            float gain = 1.0f;
            if (k >= c.b2)
                gain = 0.0f;
            else if (k >= c.b1)
                gain = (width - static_cast<float>(k - c.b1)) / (width + 0.5f);
            // Two transforms of 4096 points in single precision: a few
            // thousandths of the height at most.
            ASSERT_NEAR(left[2 * k], kHeight * gain, 0.01f) << k;
            ASSERT_NEAR(right[2 * k], -kHeight * gain, 0.01f) << k;
            ASSERT_NEAR(left[2 * k + 1], 0.0f, 0.01f) << k;
        }
    }
}

// The pair clips of the bass protection take their level on the block-rate
// scale, where the multiplex of the pair is L + R: the 4x clips and the 16x
// one (whose signal carries a sixteenth, so level 32768 is 4096 there) hold
// L + R within twice the level, and the join of their halves holds the
// restored block edges to L + R within the level itself. A pair below both
// passes; a pair between them passes inside and comes back at half the
// level at its edges; a pair above both comes out at the level inside.
TEST_F(ClipSecondStageClip, SplitPairClipsAndTheirJoinsHoldTheirLimits) {
    struct Case {
        const char* name;
        PairClip::Kind kind;
        float amplitude;  // of each channel, as a fraction of the level
        float inside, edges;
    };
    const Case cases[] = {
        {"4x, below the join's limit", PairClip::Kind::Hard4x, 0.4f, 0.4f, 0.4f},
        {"4x, between the limits", PairClip::Kind::Hard4x, 0.9f, 0.9f, 0.5f},
        {"4x, above both", PairClip::Kind::Hard4x, 1.2f, 1.0f, 0.5f},
        {"stepped 4x, between the limits", PairClip::Kind::Stepped4x, 0.9f, 0.9f, 0.5f},
        {"16x, below the join's limit", PairClip::Kind::Hard16x, 0.4f, 0.4f, 0.4f},
        {"16x, between the limits", PairClip::Kind::Hard16x, 0.9f, 0.9f, 0.5f},
        {"16x, above both", PairClip::Kind::Hard16x, 1.2f, 1.0f, 0.5f}};
    constexpr int32_t kOrder = 11, kN = 1 << kOrder;
    const float level = 32768.0f;
    const std::vector<float> zero(4 * kN, 0.0f), curve(kN, 1.0f);
    PlainComposite enc(zero.data(), zero.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipSecondStage st;
        st.transforms = test_fft_specs();
        st.set_block_order(kOrder);
        st.begin_block(44100.0f, &enc, curve.data(), curve.data(), nullptr, -1, true);
        std::vector<float> left(kN, c.amplitude * level), right = left;
        PairClip clip;
        clip.kind = c.kind;
        clip.signals = {left.data(), right.data()};
        clip.curve = clip.split_curve = curve.data();
        clip.level = level;
        st.split_pair_clip(clip);
        const int32_t edge = ClipSecondStage::seam_lengths(kOrder, false).c;
        for (int32_t i = 0; i < kN; ++i) {
            // The restored edges are scaled exactly; the clipped inside
            // keeps the round trip's float rounding.
            const bool restored = i < edge || i >= kN - edge;
            const float want = (restored ? c.edges : c.inside) * level;
            const float tol = restored ? 0.01f : 1.0f;
            ASSERT_NEAR(left[i], want, tol) << i;
            ASSERT_NEAR(right[i], want, tol) << i;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
