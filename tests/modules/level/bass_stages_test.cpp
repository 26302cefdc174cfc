// The bass boost, the bass protection and its spectral guard, on single
// blocks in the chain's form (the stream times the analysis window).
#include "modules/level/bass_stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "modules/level/ag2_module.h"
#include "stage_fixture.h"

namespace vantrel::level_test {
namespace {

constexpr double kRate = kStageRate;
constexpr double kPi = 3.14159265358979323846;

// The bass stages' blocks, read in their middle half with the window
// undone as well.
class BassStage : public StageTest {
protected:
    // Amplitude at `hz` of the window-undone middle half of a block.
    double middle_amplitude(const float* b, double hz, int ch = 0) const {
        const int n = format_.size;
        std::vector<float> v(static_cast<std::size_t>(n));
        const float* u = format_.windows->analysis;
        for (int i = 0; i < n / 2; ++i) {
            v[2 * i] = b[2 * (n / 4 + i) + ch] / u[n / 4 + i];
            v[2 * i + 1] = v[2 * i];
        }
        return amplitude_at(v.data(), n / 2, 0, hz, kRate, n / 4);
    }
    double peak_middle(const float* b) const {
        const int n = format_.size;
        const float* u = format_.windows->analysis;
        double p = 0.0;
        for (int i = n / 4; i < 3 * n / 4; ++i) p = std::max(p, std::fabs(double{b[2 * i]} / u[i]));
        return p;
    }
};

// Frequencies on whole cycles of the middle half of a 4096-frame block.
constexpr double kLow = 3 * kRate / 2048;   // 64.6 Hz
constexpr double kMid = 46 * kRate / 2048;  // 990.5 Hz

// ------------------------------------------------------------------ bass boost

class BassBoost : public BassStage {
protected:
    void SetUp() override {
        BassStage::SetUp();
        settings_.BbStren = 1.0f;
        settings_.BbDrive = 1.0f;  // D = 2
        // The low tone well inside both filters.
        settings_.BbFrq1 = 100.0f;
        settings_.BbFrq2 = 150.0f;
        settings_.BbHFrq1 = 150.0f;
        settings_.BbHFrq2 = 250.0f;
        boost_ = std::make_unique<BassBoostModule>(&settings_);
    }
    // The stage on the block, set up first (unless `set_up` is false) for
    // the settings as they stand.
    void run(float clip_level, uint8_t diagnostic = 1, bool set_up = true) {
        if (set_up) boost_->prepare(settings_);
        BassBoostCall a;
        a.block = env();
        a.pairs = x_.get();
        a.clip_level = clip_level;
        a.difference_allowed = diagnostic;
        boost_->process(a);
        ASSERT_TRUE(all_finite(x_.get(), 2 * format_.size));
        expect_pool_balanced();
    }
    BassBoostSettings settings_;
    std::unique_ptr<BassBoostModule> boost_;
};

TEST_F(BassBoost, SmallBassRisesByHalfPiAndTheRestStays) {
    struct Case {
        const char* name;
        int order;
        float strength;
        uint8_t preserve_louder;
        double low_gain;  // expected gain of the low tone
    };
    const Case cases[] = {
        {"strength 1", 12, 1.0f, 0, kPi / 2},
        // Near 1 the band is taken out whole and the clipped band added at
        // the strength.
        {"strength 0.995", 12, 0.995f, 0, 0.995 * kPi / 2},
        {"strength 0.5", 12, 0.5f, 0, 0.5 + 0.5 * kPi / 2},
        {"strength 1.01", 12, 1.01f, 0, 1.0 - 1.01 + 1.01 * kPi / 2},
        {"preserve louder peaks", 12, 1.0f, 1, kPi / 2},
        {"no strength", 12, 0.0f, 0, 1.0},
        {"order 11", 11, 1.0f, 0, kPi / 2},
        {"order 10", 10, 1.0f, 0, kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = 1 << c.order;
        set_format(c.order, n, n / 2, static_cast<float>(kRate));
        settings_.BbStren = c.strength;
        settings_.BbPreLou = c.preserve_louder;
        // Whole cycles over the middle half; the filters' corners a few
        // bins above the low tone (the bins are wider in shorter blocks).
        const double low = (n == 1024 ? 1 : 3 * 2048 / n) * kRate / (n / 2);
        const double mid = std::round(46.0 * n / 4096) * kRate / (n / 2);
        settings_.BbFrq1 = static_cast<float>(4 * low);
        settings_.BbFrq2 = settings_.BbHFrq1 = static_cast<float>(6 * low);
        settings_.BbHFrq2 = static_cast<float>(8 * low);
        make_block(0, {{low, 100.0}, {mid, 100.0}});  // -50 dBFS: far below the clip level
        run(16384.0f);
        // 0.5 %: the block filters' spread in the middle of a windowed block.
        EXPECT_NEAR(middle_amplitude(x_.get(), low) / 100.0, c.low_gain, c.low_gain * 0.005);
        EXPECT_NEAR(gain_at(mid, x_.get()), 1.0, 0.001);
        if (c.strength == 0.0f) {
            for (int i = 0; i < 2 * n; ++i) ASSERT_NEAR(x_[i], input_[i], 1e-3f) << i;
        }
    }
}

TEST_F(BassBoost, RunsWithTheSettingsItsSetUpStepTook) {
    // Strength 1 set up (the small bass rises by pi/2), then 0 written into
    // the record: the bass keeps rising until the next set-up step, after
    // which the block passes as it came.
    const int n = 4096;
    set_format(12, n, n / 2, static_cast<float>(kRate));
    const double low = 3 * 2048 / n * kRate / (n / 2);
    settings_.BbFrq1 = static_cast<float>(4 * low);
    settings_.BbFrq2 = settings_.BbHFrq1 = static_cast<float>(6 * low);
    settings_.BbHFrq2 = static_cast<float>(8 * low);
    boost_->prepare(settings_);
    settings_.BbStren = 0.0f;
    struct Case {
        bool set_up;
        double low_gain;
    };
    const Case cases[] = {{false, kPi / 2}, {true, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_up);
        make_block(0, {{low, 100.0}});
        run(16384.0f, 1, c.set_up);
        EXPECT_NEAR(middle_amplitude(x_.get(), low) / 100.0, c.low_gain, c.low_gain * 0.005);
        EXPECT_EQ(boost_->settings().BbStren, c.set_up ? 0.0f : 1.0f);
    }
}

TEST_F(BassBoost, TheFiltersTakeTheirBandEdgesInTheSetUpStep) {
    // The filters' band edges are written when the stage is set up, before
    // any block: edges written into the record afterwards change neither
    // the filters nor the sound until the next set-up, which takes them.
    // The low tone lies inside both bands; the mid tone only inside the
    // wide bands, where it rises by pi/2 like the low tone.
    const int n = 4096;
    set_format(12, n, n / 2, static_cast<float>(kRate));
    struct Edges {
        float in_ramp, in_edge, out_ramp, out_edge;
    };
    const Edges narrow{100.0f, 150.0f, 150.0f, 250.0f};
    const Edges wide{1500.0f, 2000.0f, 2000.0f, 2500.0f};
    const auto write = [this](const Edges& e) {
        settings_.BbFrq1 = e.in_ramp;
        settings_.BbFrq2 = e.in_edge;
        settings_.BbHFrq1 = e.out_ramp;
        settings_.BbHFrq2 = e.out_edge;
    };
    struct Case {
        const char* name;
        const Edges* record;  // the edges in the record at the block
        bool set_up;          // a set-up step before the block
        const Edges* used;    // the edges the filters hold
        double mid_gain;
    };
    const Case cases[] = {
        {"built for the narrow bands", &narrow, false, &narrow, 1.0},
        {"the record widened", &wide, false, &narrow, 1.0},
        {"the next set-up", &wide, true, &wide, kPi / 2},
        {"the record narrowed", &narrow, false, &wide, kPi / 2},
    };
    write(narrow);
    boost_ = std::make_unique<BassBoostModule>(&settings_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(*c.record);
        if (c.set_up) boost_->prepare(settings_);
        const BandWindowSettings& in = *boost_->input_filter->band_window;
        const BandWindowSettings& out = *boost_->output_filter->band_window;
        EXPECT_EQ(in.upper_ramp_start, c.used->in_ramp);
        EXPECT_EQ(in.upper_edge, c.used->in_edge);
        EXPECT_EQ(out.upper_ramp_start, c.used->out_ramp);
        EXPECT_EQ(out.upper_edge, c.used->out_edge);
        make_block(0, {{kLow, 100.0}, {kMid, 100.0}});  // far below the clip level
        run(16384.0f, 1, false);
        // 0.5 %: the block filters' spread in the middle of a windowed block.
        EXPECT_NEAR(middle_amplitude(x_.get(), kLow) / 100.0, kPi / 2, kPi / 2 * 0.005);
        EXPECT_NEAR(middle_amplitude(x_.get(), kMid) / 100.0, c.mid_gain, c.mid_gain * 0.005);
    }
}

TEST_F(BassBoost, ShortBlocksAreMirroredToTwiceTheirLength) {
    // An order-9 block (512 frames) is extended to 1024 frames before
    // filtering, and only its own frames come back: a tone in the filters'
    // band still rises by pi/2. (Filters above 1 kHz: the middle half holds
    // whole cycles of 861 Hz.)
    settings_.BbFrq1 = 1000.0f;
    settings_.BbFrq2 = 1500.0f;
    settings_.BbHFrq1 = 1500.0f;
    settings_.BbHFrq2 = 2500.0f;
    set_format(9, 512, 256, static_cast<float>(kRate));
    const double tone = 5 * kRate / 256;
    make_block(0, {{tone, 100.0}, {40 * kRate / 256, 100.0}});
    run(16384.0f);
    EXPECT_EQ(boost_->input_filter->fft_order, 10);
    EXPECT_EQ(boost_->output_filter->fft_order, 10);
    EXPECT_EQ(boost_->fft_order, 9);
    EXPECT_NEAR(middle_amplitude(x_.get(), tone) / 100.0, kPi / 2, 0.02);
    EXPECT_NEAR(middle_amplitude(x_.get(), 40 * kRate / 256) / 100.0, 1.0, 0.02);
}

TEST_F(BassBoost, LoudBassSaturatesAtTheClipLevelOverTheDrive) {
    // c = 8192 with D = 2: the clipped band reaches at most c / D = 4096
    // before the output filter, which lets its fundamental (at most 4/pi of
    // that, a square wave's) through. With "Preserve louder peaks" the part
    // of the band above the (windowed) clip level stays in the block.
    struct Case {
        uint8_t preserve_louder;
        double low_min, low_max;
    };
    const Case cases[] = {
        {0, 0.9 * 4096.0, 4.0 / kPi * 4096.0 * 1.02},
        {1, 0.95 * 22000.0, 1.05 * 22000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preserve_louder));
        settings_.BbPreLou = c.preserve_louder;
        make_block(0, {{kLow, 22000.0}, {kMid, 1000.0}});
        run(8192.0f);
        const double fundamental = middle_amplitude(x_.get(), kLow);
        EXPECT_GT(fundamental, c.low_min);
        EXPECT_LT(fundamental, c.low_max);
        EXPECT_NEAR(gain_at(kMid, x_.get()), 1.0, 0.001);
        // The meters read the band relative to the clip level.
        EXPECT_GT(boost_->held_in_left, 1.0f);
        EXPECT_EQ(boost_->meters_new_in, 1);
    }
}

// The statistics' request starts the held maxima anew with the next block:
// a quiet block after a loud one, asked for in between, holds its own
// level, not the loud block's.
TEST_F(BassBoost, ARequestedHoldStartsWithTheNextBlock) {
    make_block(0, {{kLow, 8000.0}, {kMid, 1000.0}});
    run(8192.0f);
    const float loud = boost_->held_in_left;
    boost_->restart_meters.ask();
    make_block(0, {{kLow, 800.0}, {kMid, 100.0}});
    run(8192.0f);
    EXPECT_LT(boost_->held_in_left, 0.5f * loud);
    EXPECT_GT(boost_->held_in_left, 0.0f);
    EXPECT_FALSE(boost_->restart_meters.pending());
}

TEST_F(BassBoost, DifferenceOutputsOnlyWhatTheStageAddsWhenTheChainAllowsIt) {
    settings_.BbDiff = 1;
    make_block(0, {{kLow, 100.0}, {kMid, 100.0}});
    run(16384.0f, 1);
    // s G times the clipped band of the driven block: pi/2 x 100 at the
    // low tone, nothing of the mid.
    EXPECT_NEAR(middle_amplitude(x_.get(), kLow), kPi / 2 * 100.0, 0.8);
    EXPECT_LT(middle_amplitude(x_.get(), kMid), 0.5);
    make_block(0, {{kLow, 100.0}, {kMid, 100.0}});
    run(16384.0f, 0);
    EXPECT_NEAR(middle_amplitude(x_.get(), kMid), 100.0, 0.6);
}

TEST_F(BassBoost, ZeroClipLevelSilencesTheClippedBand) {
    make_block(0, {{kLow, 1000.0}, {kMid, 1000.0}});
    run(0.0f);
    EXPECT_LT(middle_amplitude(x_.get(), kLow), 10.0);
    EXPECT_NEAR(middle_amplitude(x_.get(), kMid), 1000.0, 6.0);
}

TEST(ClampToEnvelope, HoldsWholeGroupsOfFourValues) {
    std::vector<float> b = {5, -5, 5, -5, 5, -5, 5};
    const std::vector<float> env = {1, 1, 0.5f, 0.5f, 2, 2, 1};
    clamp_to_envelope(b.data(), env.data(), 2.0f, 3);  // 4 x floor(6 / 4) = 4 values
    const std::vector<float> expect = {2, -2, 1, -1, 5, -5, 5};
    EXPECT_EQ(b, expect);
}

TEST(SineClipWeighted, ClipsTheUnweightedBandAndWeightsItAgain) {
    // Clip level c = 8192, gain g = (pi/2) / c: a small band value comes out
    // as about (pi/2) x P x Q x value, rounded as c x Q x sin(g x P x value)
    // in that order (P, Q the window's pair); one far above c saturates at
    // +-c x Q.
    const float c = 8192.0f;
    const float g = 1.5707964f / c;
    struct Case {
        float band;
        float unweight;
    };
    const Case cases[] = {{37.0f, 0.157f},  {37.0f, 0.176f}, {37.0f, 0.271f},
                          {-37.0f, 0.423f}, {1e6f, 0.5f},    {-1e6f, 2.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unweight);
        float band = k.band;
        const float reweight = 1.0f / k.unweight;
        sine_clip_weighted(&band, &k.unweight, &reweight, g, c, 1);
        const float x = std::clamp(g * k.unweight * k.band, -1.5707964f, 1.5707964f);
        EXPECT_EQ(band, c * reweight * std::sin(x));
        EXPECT_LE(std::fabs(band), c * reweight);
        if (std::fabs(k.band) < 100.0f) {
            EXPECT_NEAR(band, 1.5707964 * k.band, 1e-5 * std::fabs(k.band));
        }
    }
}

// ------------------------------------------------------------- spectral guard

// A working spectrum of `bins` (= N/2 + 1) bins of processed re, im,
// reference re, im.
std::vector<float> pair_spectrum(int bins, float processed, float reference) {
    std::vector<float> s(4 * static_cast<std::size_t>(bins));
    for (int k = 0; k < bins; ++k) {
        s[4 * k] = processed;
        s[4 * k + 1] = 0.0f;
        s[4 * k + 2] = reference;
        s[4 * k + 3] = 0.0f;
    }
    return s;
}

TEST(SpectralGuard, BinGainsFollowTheirReference) {
    struct Case {
        const char* name;
        float processed, reference;
        float deep_bass;  // added to bins 0..9 to lower the dominance g
        double gain;
    };
    // N = 256: the octave bands from bin 20 are 20..39 and 40..79.
    const Case cases[] = {
        {"equal", 100.0f, 100.0f, 0.0f, 1.0},
        {"twice as loud", 200.0f, 100.0f, 0.0f, 0.5},
        {"ten times quieter, g = 1", 10.0f, 100.0f, 0.0f, 3.0},
        {"three times quieter, g = 1", 10.0f, 30.0f, 0.0f, 1.5},
        {"three times quieter, g = 0.5", 10.0f, 30.0f, 0.0f, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpectralGuardModule guard(8);
        guard.active = 1;
        std::vector<float> s = pair_spectrum(129, c.processed, c.reference);
        if (std::string(c.name).find("g = 0.5") != std::string::npos) {
            // S0 - M/2 = 0.5 x 6144 N lowers g to 0.5: with every octave
            // band at 20 x 10 (M = 200), S0 = 0.5 x 6144 x 256 + 100.
            const double weights = [] {
                double w = 0;
                for (int j = 0; j < 10; ++j) w += 1.0 / ((j + 1) * (j + 1));
                return w;
            }();
            const float dc = static_cast<float>((0.5 * 6144 * 256 + 100.0) / weights);
            for (int j = 0; j < 10; ++j) s[4 * j] = dc;
            EXPECT_NEAR(guard.dominance(s.data()), 0.5f, 1e-3f);
        } else {
            EXPECT_EQ(guard.dominance(s.data()), 1.0f);
        }
        guard.correct_channel(s.data());
        for (int k = 10; k < 128; ++k)
            ASSERT_NEAR(s[4 * k], c.processed * c.gain, 1e-3 * c.processed) << k;
        EXPECT_EQ(s[4 * 128], c.processed);  // N/2 is outside the law
    }
}

TEST(SpectralGuard, SmallBlocksHaveNoOctaveBandAndInactiveGuardsPass) {
    SpectralGuardModule small(6);  // N = 64: N/4 = 16 <= 20
    small.active = 1;
    std::vector<float> s = pair_spectrum(33, 1.0f, 1.0f);
    for (int j = 0; j < 10; ++j) s[4 * j] = 1e9f;
    EXPECT_EQ(small.dominance(s.data()), 1.0f);

    SpectralGuardModule off(8);
    std::vector<float> t = pair_spectrum(129, 200.0f, 100.0f);
    const std::vector<float> before = t;
    off.correct_channel(t.data());
    EXPECT_EQ(t, before);
}

TEST_F(BassStage, GuardKeepsTheBlockItsReferenceAllowsAndEmptiesTheTopBin) {
    const int n = 4096;
    SpectralGuardModule guard(12);
    guard.active = 1;
    make_block(0, {{kLow, 3000.0}, {kMid, 2000.0}}, 0.5);
    // The reference: the block's own spectrum (bins 0 .. N/2 - 1).
    auto reference = buffer(4 * n + 8);
    guard.attach_context(&context_);
    guard.fft_forward_stereo_interleaved(reference.get(), 12, x_.get());
    guard.process(&context_, *pool_, work_.get(), x_.get(), y_.get(), reference.get(), false);
    for (int i = 0; i < 2 * n; ++i) ASSERT_NEAR(y_[i], input_[i], 0.05f) << i;
    expect_pool_balanced();
    // As a spectrum: bin N/2 empty, DC as it was.
    guard.process(&context_, *pool_, work_.get(), x_.get(), y_.get(), reference.get(), true);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(y_[4 * (n / 2) + j], 0.0f);
    EXPECT_NEAR(y_[0], reference[0], 1e-3f * std::fabs(reference[0]) + 1e-3f);
}

// ----------------------------------------------------------- bass protection

class BassProtection : public BassStage {
protected:
    void SetUp() override {
        BassStage::SetUp();
        settings_.LdBsFilt = 50.0f;  // c = 16384
        settings_.LdBsShap = 0.0f;
        ildp_ = std::make_unique<IldpModule>(&settings_);
    }
    // The stage on the block, set up first (unless `set_up` is false) for
    // the settings as they stand.
    void run(float extra_loudness = 0.0f, bool set_up = true) {
        if (set_up) ildp_->prepare(settings_);
        BassProtectionCall a;
        a.block = env();
        a.pairs = x_.get();
        a.output = y_.get();
        a.loudness_offset = extra_loudness;
        ildp_->process(a);
        ASSERT_TRUE(all_finite(y_.get(), 2 * format_.size));
        expect_pool_balanced();
    }
    CommonSettings settings_;
    std::unique_ptr<IldpModule> ildp_;
};

TEST_F(BassProtection, LoudBassIsHeldNearTheClipLevelAndTheRestPasses) {
    constexpr double kBass = 4 * kRate / 2048;  // 86.1 Hz, below the split
    struct Case {
        const char* name;
        uint8_t two_steps;
        float extra_loudness;
        double bass_in;
        double clip;  // c = LdBsFilt x 327.68 / (1 + E)
    };
    // Inputs under twice c: the guard restores nothing (it lifts only bins
    // that lost more than half their level).
    const Case cases[] = {
        {"one pass", 0, 0.0f, 29000.0, 16384.0},
        {"extra loudness 1 halves the level", 0, 1.0f, 14500.0, 8192.0},
        {"two steps", 1, 0.0f, 29000.0, 16384.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.LdBsPr2S = c.two_steps;
        make_block(0, {{kBass, c.bass_in}, {kMid, 1638.0}});
        run(c.extra_loudness);
        // Hard limiting at c leaves a fundamental between c and that of a
        // square wave (4/pi c); the guard takes away the harmonics the
        // input never had.
        const double bass = middle_amplitude(y_.get(), kBass);
        EXPECT_GT(bass, 0.9 * c.clip);
        EXPECT_LT(bass, 4.0 / kPi * c.clip * 1.02);
        EXPECT_LT(middle_amplitude(y_.get(), 3 * kBass), 0.01 * c.clip);
        // 1 kHz within 0.01 dB.
        EXPECT_NEAR(gain_at(kMid, y_.get()), 1.0, 0.001);
    }
}

TEST_F(BassProtection, BassThatLostOverHalfComesBackAtHalfItsLevel) {
    // c = 8192 against 29000: the limited fundamental (about 4/pi c) lost
    // more than half; with the deep bass not dominating (g = 1) the guard
    // lifts the bin to g |R| / 2.
    constexpr double kBass = 4 * kRate / 2048;
    make_block(0, {{kBass, 29000.0}, {kMid, 1638.0}});
    run(1.0f);
    EXPECT_NEAR(middle_amplitude(y_.get(), kBass), 29000.0 / 2, 29000.0 * 0.01);
    EXPECT_NEAR(gain_at(kMid, y_.get()), 1.0, 0.001);
}

TEST_F(BassProtection, DeepBassBoostLiftsTheBandBelow125Hz) {
    // A quiet 43.1 Hz tone (bin 4 of 4096): 1 - 4/11 of it lies in the deep
    // split (a linear fall from 0 Hz to bin 11, 118 Hz), which the sine curve
    // raises by (t pi/2) / sin(t pi/2), t = sqrt(LdBsShap / 100).
    constexpr double kDeep = 4 * kRate / 4096;
    const double in_band = 1.0 - 4.0 / 11.0;
    struct Case {
        float amount;
        double gain;
    };
    const Case cases[] = {
        {0.0f, 1.0},
        {25.0f, 1.0 - in_band + in_band * (0.5 * kPi / 2) / std::sin(0.5 * kPi / 2)},
        {100.0f, 1.0 - in_band + in_band * kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        settings_.LdBsShap = c.amount;
        make_block(0, {{kDeep, 100.0}, {kMid, 100.0}});
        run();
        EXPECT_NEAR(gain_at(kDeep, y_.get()), c.gain, 0.01 * c.gain);
        EXPECT_NEAR(gain_at(kMid, y_.get()), 1.0, 0.001);
    }
}

TEST_F(BassProtection, BassBelowTheClipLevelPassesUnchanged) {
    struct Case {
        double bass;
        float extra_loudness;
    };
    // An extra loudness of -1 (a clipper drive of 0) leaves no clip level
    // to divide by: the band is not limited (and nothing turns into NaN).
    const Case cases[] = {{8000.0, 0.0f}, {29000.0, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bass);
        make_block(0, {{4 * kRate / 2048, c.bass}, {kMid, 4000.0}}, 0.7);
        run(c.extra_loudness);
        for (int i = 0; i < 2 * 4096; ++i) ASSERT_NEAR(y_[i], input_[i], 2.0f) << i;
    }
}

TEST_F(BassProtection, RunsWithTheSettingsItsSetUpStepTook) {
    // A clip level halved and the deep bass boost switched on in the record
    // after the set-up: the blocks (the same bytes) and the level budget's
    // factor keep the set-up's values until the next set-up step.
    constexpr double kBass = 4 * kRate / 2048;
    auto protect = [&](bool set_up) {
        make_block(0, {{kBass, 29000.0}, {kMid, 1638.0}});
        run(0.0f, set_up);
        return std::vector<float>(y_.get(), y_.get() + 2 * 4096);
    };
    const std::vector<float> built = protect(true);
    ildp_ = std::make_unique<IldpModule>(&settings_);
    settings_.LdBsFilt = 25.0f;
    settings_.LdBsShap = 100.0f;
    EXPECT_EQ(protect(false), built);
    EXPECT_EQ(ildp_->bass_protection(), 1.0f);
    EXPECT_NE(protect(true), built);
    EXPECT_EQ(ildp_->bass_protection(), bass_protection_level_factor(settings_));
    EXPECT_GT(ildp_->bass_protection(), 1.0f);
}

TEST_F(BassProtection, TheSplitAndReclipBandsComeFromTheSetUpStep) {
    // "Two steps" halves the split (62.5-87.5 Hz instead of 125-175 Hz) and
    // the re-clip band follows at twice the split; the set-up writes them
    // before any block, the second step's re-clip band at twice its split.
    struct Case {
        uint8_t two_steps;
        float split_ramp, split_edge;
    };
    const Case cases[] = {{1, 62.5f, 87.5f}, {0, 125.0f, 175.0f}, {1, 62.5f, 87.5f}};
    IldpModule m(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.two_steps));
        settings_.LdBsPr2S = c.two_steps;
        m.prepare(settings_);
        EXPECT_EQ(m.split_filter->band_window->upper_ramp_start, c.split_ramp);
        EXPECT_EQ(m.split_filter->band_window->upper_edge, c.split_edge);
        EXPECT_EQ(m.reclip_filter->band_window->upper_ramp_start, 2.0f * c.split_ramp);
        EXPECT_EQ(m.reclip_filter->band_window->upper_edge, 2.0f * c.split_edge);
        EXPECT_EQ(m.step2_reclip_filter->band_window->upper_ramp_start, 250.0f);
        EXPECT_EQ(m.step2_reclip_filter->band_window->upper_edge, 350.0f);
    }
}

TEST_F(BassProtection, AnyBlockTheStageCannotTakeIsPassedOnWhole) {
    // Without its settings the module copies the block to the output.
    IldpModule bare(nullptr);
    make_block(0, {{kMid, 1000.0}});
    BassProtectionCall a;
    a.block = env();
    a.pairs = x_.get();
    a.output = y_.get();
    bare.process(a);
    for (int i = 0; i < 2 * 4096; ++i) ASSERT_EQ(y_[i], input_[i]) << i;
    EXPECT_EQ(bare.bass_protection(), 1.0f);
    // The level factor for the level budget is the deep boost's gain.
    settings_.LdBsShap = 100.0f;
    ildp_->prepare(settings_);
    EXPECT_EQ(ildp_->bass_protection(), bass_protection_level_factor(settings_));
}

}  // namespace
}  // namespace vantrel::level_test
