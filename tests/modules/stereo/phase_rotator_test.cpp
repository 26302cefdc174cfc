// The phase rotator's block operation: levels stay, phases turn by the
// stored curve, the Nyquist bin is left alone.

#include "modules/stereo/phase_rotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "engine/fft_specs.h"
#include "engine/stream_format.h"
#include "platform/random.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr int32_t kStride = 4608;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

class PhaseRotatorTest : public WithFftSpecs {
protected:
    void SetUp() override {
        WithFftSpecs::SetUp();
        rotator.set_order(12);
    }
    float* channel(int c) { return block.data() + c * kStride; }
    void set_constant_phase(double phi) {
        for (int k = 0; k < kRotatorMaxHalf; ++k) {
            rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
            rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
        }
    }
    std::vector<float> spectrum_of(const float* x) {
        std::vector<float> s(4096 + 2);
        test_fft_specs()->spec(12)->forward(x, s.data());
        return s;
    }
    void fill_noise(float* x, uint32_t seed) {
        Rand15 rng(seed);
        double mean = 0.0;
        for (int i = 0; i < 4096; ++i)
            mean += (x[i] = static_cast<float>(10000.0 * (rng.next() / 16383.5 - 1.0)));
        mean /= 4096.0;
        for (int i = 0; i < 4096; ++i) x[i] -= static_cast<float>(mean);  // no DC
    }

    OwnedModuleContext context;
    PhaseRotator rotator;
    std::vector<float> block = std::vector<float>(8 * kStride, 0.0f);
    uint8_t toggle = 0;
};

TEST_F(PhaseRotatorTest, ConstantPhaseTurnsASineByThatPhase) {
    // A sine of an exact bin comes out as the same sine, phi later in its cycle.
    struct Case {
        double phi;
        int bin;
    };
    const Case cases[] = {{0.5, 37}, {kPi / 2, 100}, {-1.0, 5}, {kPi, 1000}, {2.5, 2047}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi);
        set_constant_phase(c.phi);
        const double w = 2.0 * kPi * c.bin / 4096.0;
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = static_cast<float>(8000.0 * std::sin(w * i + 0.2));
            channel(1)[i] = static_cast<float>(3000.0 * std::cos(w * i));
        }
        rotator.process_channels(context[0], block.data(), 2, toggle);
        // Round-off of two single-precision transforms of 4096 points:
        // about 1e-6 x log2(N) of the amplitude; 1e-4 is ample.
        for (int i = 0; i < 4096; ++i) {
            ASSERT_NEAR(channel(0)[i], 8000.0 * std::sin(w * i + 0.2 - c.phi), 0.8) << i;
            ASSERT_NEAR(channel(1)[i], 3000.0 * std::cos(w * i - c.phi), 0.3) << i;
        }
    }
}

TEST_F(PhaseRotatorTest, KeepsTheMagnitudeSpectrumOfNoise) {
    // A different phase per bin: magnitudes stay, phases turn by -phi(k).
    for (int k = 0; k < kRotatorMaxHalf; ++k) {
        const double phi = 0.003 * k * k / 64.0 + 0.7;
        rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
        rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
    }
    fill_noise(channel(0), 5);
    const std::vector<float> before = spectrum_of(channel(0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    const std::vector<float> after = spectrum_of(channel(0));
    for (int k = 1; k < 2048; ++k) {
        const std::complex<double> a(before[2 * k], before[2 * k + 1]);
        const std::complex<double> b(after[2 * k], after[2 * k + 1]);
        ASSERT_NEAR(std::abs(b), std::abs(a), 1e-4 * std::abs(a) + 2.0) << k;
        const double phi = 0.003 * k * k / 64.0 + 0.7;
        const std::complex<double> expected = a * std::polar(1.0, -phi);
        ASSERT_NEAR(std::abs(b - expected), 0.0, 1e-4 * std::abs(a) + 2.0) << k;
    }
}

TEST_F(PhaseRotatorTest, LinearPhaseCurveIsACircularDelay) {
    // phi(k) = 2 pi k D / N turns the block into itself delayed by D samples,
    // wrapped around the block.
    const int d = 10;
    for (int k = 0; k < kRotatorMaxHalf; ++k) {
        const double phi = 2.0 * kPi * k * d / 4096.0;
        rotator.curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(phi));
        rotator.curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(phi));
    }
    fill_noise(channel(3), 9);
    const std::vector<float> in(channel(3), channel(3) + 4096);
    rotator.process_channels(context[0], block.data(), 4, toggle);
    for (int i = 0; i < 4096; ++i)
        ASSERT_NEAR(channel(3)[i], in[static_cast<std::size_t>((i - d + 4096) % 4096)], 0.05) << i;
}

TEST_F(PhaseRotatorTest, NoRotationAndTheNyquistBinPassUnchanged) {
    // The identity curve returns the block; a quarter-turn leaves the
    // Nyquist component (alternating samples) exactly as it was.
    fill_noise(channel(0), 2);
    const std::vector<float> in(channel(0), channel(0) + 4096);
    channel(0)[4096] = 77.0f;  // spare room after the block is given back
    rotator.process_channels(context[0], block.data(), 1, toggle);
    for (int i = 0; i < 4096; ++i)
        ASSERT_NEAR(channel(0)[i], in[static_cast<std::size_t>(i)], 0.02) << i;
    EXPECT_EQ(channel(0)[4096], 77.0f);

    set_constant_phase(kPi / 2);
    for (int i = 0; i < 4096; ++i)
        channel(0)[i] = static_cast<float>((i % 2 == 0 ? 500.0 : -500.0) +
                                           2000.0 * std::sin(2 * kPi * 50 * i / 4096.0));
    const std::vector<float> before = spectrum_of(channel(0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    const std::vector<float> after = spectrum_of(channel(0));
    EXPECT_NEAR(after[4096], before[4096], 1e-3 * std::fabs(before[4096]));
    EXPECT_NEAR(after[4097], 0.0f, 1e-6f);
}

TEST_F(PhaseRotatorTest, SilenceStaysSilentAndTheToggleAlternates) {
    set_constant_phase(1.0);
    toggle = 0;
    rotator.process_channels(context[0], block.data(), 8, toggle);
    EXPECT_EQ(toggle, 1);
    rotator.process_channels(context[0], block.data(), 8, toggle);
    EXPECT_EQ(toggle, 0);
    for (float v : block) ASSERT_EQ(v, 0.0f);
}

TEST_F(PhaseRotatorTest, OrderIsHeldToTheCurveTables) {
    rotator.set_order(14);
    EXPECT_EQ(rotator.fft_order, 12);
    EXPECT_EQ(rotator.half_size, 2048);
    rotator.set_order(9);
    EXPECT_EQ(rotator.fft_size, 512);
    // A 512-sample block: a constant phase still turns a sine of bin 20.
    set_constant_phase(kPi / 3);
    for (int i = 0; i < 512; ++i)
        channel(0)[i] = static_cast<float>(1000.0 * std::cos(2 * kPi * 20 * i / 512.0));
    rotator.process_channels(context[0], block.data(), 1, toggle);
    for (int i = 0; i < 512; ++i)
        ASSERT_NEAR(channel(0)[i], 1000.0 * std::cos(2 * kPi * 20 * i / 512.0 - kPi / 3), 0.05)
            << i;
}

// ------------------------------------------------ in the chain's stage slot

// The rotator called the way the chain's driver calls it (the block, its
// format, frame and channel counts, the toggle), with a curve the test
// writes: without a settings record the rotator keeps it.
class PhaseRotatorSlotTest : public WithFftSpecs {
protected:
    void SetUp() override {
        WithFftSpecs::SetUp();
        stage = std::make_unique<PhaseRotator>(nullptr);
        rotator = stage.get();
        format.order = 12;
        format.size = 4096;
        format.rate = 48000.0f;
        stage->prepare(format);
    }
    void TearDown() override {
        stage.reset();
        WithFftSpecs::TearDown();
    }
    float* channel(int c) { return block.data() + c * kStride; }
    PlanarCall args(int32_t channels) {
        PlanarCall a;
        a.block.context = &context[0];
        a.block.format = &format;
        a.block.channels = channels;
        a.block.frames = format.size;
        a.signal = block.data();
        a.toggle = &toggle;
        return a;
    }
    // A rotator-like curve: no turn up to 700 Hz, then a turn that grows
    // with the frequency towards two full turns, half of them reached 1400 Hz
    // above the start.
    double rotator_like_phase(int k) const {
        const double v = std::max(k * format.rate / 4096.0, 700.0) - 700.0;
        return kPi * 2.0 * 2.0 * v / (v + 1400.0);
    }
    void set_rotator_like_curve() {
        for (int k = 0; k < kRotatorMaxHalf; ++k) {
            rotator->curve_cos[static_cast<std::size_t>(k)] =
                static_cast<float>(std::cos(rotator_like_phase(k)));
            rotator->curve_sin[static_cast<std::size_t>(k)] =
                static_cast<float>(std::sin(rotator_like_phase(k)));
        }
    }
    static double crest_factor(const float* x, int n) {
        double peak = 0.0, sum = 0.0;
        for (int i = 0; i < n; ++i) {
            peak = std::max(peak, std::fabs(static_cast<double>(x[i])));
            sum += static_cast<double>(x[i]) * x[i];
        }
        return peak / std::sqrt(sum / n);
    }

    std::unique_ptr<PhaseRotator> stage;
    PhaseRotator* rotator = nullptr;
    OwnedModuleContext context;
    StreamFormat format;
    std::vector<float> block = std::vector<float>(8 * kStride, 0.0f);
    uint8_t toggle = 0;
};

TEST_F(PhaseRotatorSlotTest, KeepsTheNoiseSpectrumAndLowersTheSawtoothCrest) {
    set_rotator_like_curve();
    // Channel 0: noise; channel 1: a band-limited 750 Hz sawtooth (its 31
    // harmonics on every 64th bin, all in sine phase: peak / RMS about 2.0).
    Rand15 rng(11);
    for (int i = 0; i < 4096; ++i)
        channel(0)[i] = static_cast<float>(10000.0 * (rng.next() / 16383.5 - 1.0));
    for (int i = 0; i < 4096; ++i) {
        double x = 0.0;
        for (int n = 1; 64 * n < 2048; ++n) x += std::sin(2 * kPi * 64 * n * i / 4096.0) / n;
        channel(1)[i] = static_cast<float>(10000.0 * x);
    }
    std::vector<float> noise_before(4096 + 2);
    test_fft_specs()->spec(12)->forward(channel(0), noise_before.data());
    const double crest_before = crest_factor(channel(1), 4096);
    const double rms_before =
        std::sqrt(std::inner_product(channel(1), channel(1) + 4096, channel(1), 0.0) / 4096);

    stage->rotate(args(2));

    EXPECT_EQ(rotator->fft_order, 12);
    EXPECT_EQ(rotator->rate, 48000.0f);
    EXPECT_EQ(toggle, 1);
    // Every bin keeps its magnitude. Three single-precision transforms of
    // 4096 points each add about 6e-8 x 12 of the block's norm (3.7e5 for
    // this noise), some 0.3 in a bin: 1.0 plus 1e-5 of the bin bounds it.
    std::vector<float> noise_after(4096 + 2);
    test_fft_specs()->spec(12)->forward(channel(0), noise_after.data());
    double worst = 0.0;
    for (int k = 0; k <= 2048; ++k) {
        const double a = std::hypot(noise_before[2 * k], noise_before[2 * k + 1]);
        const double b = std::hypot(noise_after[2 * k], noise_after[2 * k + 1]);
        worst = std::max(worst, std::fabs(a - b));
        ASSERT_NEAR(b, a, 1.0 + 1e-5 * a) << k;
    }
    // The sawtooth keeps its power and loses its peaks: with its harmonics
    // turned apart its crest falls from 2.0 to about 1.6.
    const double crest_after = crest_factor(channel(1), 4096);
    const double rms_after =
        std::sqrt(std::inner_product(channel(1), channel(1) + 4096, channel(1), 0.0) / 4096);
    std::printf(
        "[ PR       ] noise: largest bin magnitude change %.3g; sawtooth peak/RMS %.3f -> %.3f\n",
        worst, crest_before, crest_after);
    RecordProperty("sawtooth_crest_before", std::to_string(crest_before));
    RecordProperty("sawtooth_crest_after", std::to_string(crest_after));
    EXPECT_NEAR(rms_after, rms_before, 1e-4 * rms_before);
    EXPECT_LT(crest_after, 0.85 * crest_before);
    // It is the sawtooth with every harmonic delayed by the curve's phase
    // (0.5 is 3e-5 of its peak: the rounding of two float transforms).
    for (int i = 0; i < 4096; ++i) {
        double x = 0.0;
        for (int n = 1; 64 * n < 2048; ++n)
            x += std::sin(2 * kPi * 64 * n * i / 4096.0 - rotator_like_phase(64 * n)) / n;
        ASSERT_NEAR(channel(1)[i], 10000.0 * x, 0.5) << i;
    }
}

TEST_F(PhaseRotatorSlotTest, ShortBlocksRotateOnlyAtTheirFftSize) {
    // A block of the FFT size of a shorter format (512 frames, order 9) is
    // rotated; a block whose length is not the FFT size cannot be filtered
    // circularly and passes unchanged. Nothing past the block is touched.
    struct Case {
        int32_t frames;
        int32_t order;
        bool rotated;
    };
    const Case cases[] = {{512, 9, true}, {100, 7, false}, {1023, 10, false}};
    for (int k = 0; k < kRotatorMaxHalf; ++k) {
        rotator->curve_cos[static_cast<std::size_t>(k)] = static_cast<float>(std::cos(kPi / 2));
        rotator->curve_sin[static_cast<std::size_t>(k)] = static_cast<float>(std::sin(kPi / 2));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        format.order = c.order;
        format.size = c.frames;
        stage->prepare(format);  // without settings the written curve stays
        std::fill(block.begin(), block.end(), 4321.0f);
        for (int i = 0; i < c.frames; ++i) {
            channel(0)[i] = static_cast<float>(1000.0 * std::cos(2 * kPi * 20 * i / 512.0));
            channel(1)[i] = static_cast<float>(1000.0 * std::cos(2 * kPi * 20 * i / 512.0));
        }
        const std::vector<float> in = block;
        stage->rotate(args(2));
        for (int ch = 0; ch < 2; ++ch) {
            for (int i = 0; i < c.frames; ++i) {
                const double expected =
                    c.rotated ? 1000.0 * std::sin(2 * kPi * 20 * i / 512.0) : in[ch * kStride + i];
                ASSERT_NEAR(channel(ch)[i], expected, 0.05) << ch << " " << i;
            }
        }
        for (int ch = 0; ch < 8; ++ch)
            for (int i = ch < 2 ? c.frames : 0; i < kStride; ++i)
                ASSERT_EQ(channel(ch)[i], 4321.0f) << ch << " " << i;
    }
}

TEST_F(PhaseRotatorSlotTest, RotatesByTheCurveItsSetUpStepBuilt) {
    // Rotations written into the record after the set-up step change no
    // block until the next set-up step that hands the record over (a set-up
    // for the stream alone keeps the copy); a stream of another rate or
    // order is taken only there too.
    PhaseRotatorSettings s;
    s.PrRot = 1.0f;
    Rand15 rng(8);
    std::vector<float> noise(4096);
    for (float& v : noise) v = static_cast<float>(10000.0 * (rng.next() / 16383.5 - 1.0));
    enum SetUp { kNone, kStreamOnly, kWithRecord };
    auto rotated = [&](float then, SetUp set_up_again) {
        s.PrRot = 1.0f;
        PhaseRotator r(&s);
        r.prepare(format, s);
        s.PrRot = then;
        if (set_up_again == kStreamOnly) r.prepare(format);
        if (set_up_again == kWithRecord) r.prepare(format, s);
        std::copy(noise.begin(), noise.end(), channel(0));
        StreamFormat other = format;
        other.rate = 22050.0f;
        PlanarCall a = args(1);
        a.block.format = &other;
        r.rotate(a);
        return std::vector<float>(channel(0), channel(0) + 4096);
    };
    const std::vector<float> one_turn = rotated(1.0f, kNone);
    EXPECT_EQ(rotated(3.0f, kNone), one_turn) << "the record alone changes nothing";
    EXPECT_EQ(rotated(3.0f, kStreamOnly), one_turn) << "nor a set-up for the stream alone";
    const std::vector<float> three = rotated(3.0f, kWithRecord);
    double moved = 0.0, power = 0.0;
    for (int i = 0; i < 4096; ++i) {
        moved += std::pow(double(three[i]) - one_turn[i], 2.0);
        power += double(one_turn[i]) * one_turn[i];
    }
    EXPECT_GT(moved, 0.1 * power) << "the new curve after the set-up step";
}

TEST_F(PhaseRotatorSlotTest, MissingArgumentsLeaveTheBlock) {
    set_rotator_like_curve();
    Rand15 rng(4);
    for (int i = 0; i < 4096; ++i) channel(0)[i] = static_cast<float>(rng.next());
    const std::vector<float> in = block;
    stage->rotate(PlanarCall{});  // no block
    EXPECT_EQ(block, in);
    EXPECT_EQ(toggle, 0);
    // A fresh rotator without settings has no turn at all.
    PhaseRotator bare(nullptr);
    PlanarCall a = args(1);
    a.block.context = nullptr;  // the transforms need no lent memory
    bare.rotate(a);
    for (int i = 0; i < 4096; ++i)
        ASSERT_NEAR(channel(0)[i], in[static_cast<std::size_t>(i)], 0.05) << i;
    EXPECT_EQ(toggle, 1);
}

// ------------------------------------------- the curve from the settings

class PhaseRotatorCurveTest : public WithFftSpecs {
protected:
    // The turn of bin k in half-turns, from the tables.
    double turn(const PhaseRotator& r, int k) const {
        return std::atan2(r.curve_sin[static_cast<std::size_t>(k)],
                          r.curve_cos[static_cast<std::size_t>(k)]) /
               kPi;
    }
    PhaseRotatorSettings settings;
};

TEST_F(PhaseRotatorCurveTest, TurnGrowsFromTheStartFrequencyTowardsTheRotations) {
    // Without smoothing and below order 11 (no wobble) the turn is
    // P = 2R (f - F0) / (f - F0 + S) half-turns above F0 and none below.
    settings.PrFrq = 700.0f;
    settings.PrSpd = 1400.0f;
    settings.PrRot = 0.45f;  // at most 0.9 half-turns: the angle reads back unwrapped
    settings.PrSmoot = 0.0f;
    PhaseRotator r(&settings);
    r.set_order(10);
    r.rate = 44100.0f;
    r.update_curve();
    for (int k = 0; k < 512; ++k) {
        const double f = k * 44100.0 / 1024.0;
        const double v = std::max(f, 700.0) - 700.0;
        ASSERT_NEAR(turn(r, k), 2.0 * 0.45 * v / (v + 1400.0), 1e-5) << k;
    }
    EXPECT_EQ(r.bins_below_10k(), 232);  // 10000 / 44100 x 1024 = 232.2
}

TEST_F(PhaseRotatorCurveTest, TheSmoothingIsTakenAsTheSettingGivesIt) {
    // v = v m + max(f, F0) (1 - m) along the bins with m as written, also
    // outside 0 .. 1 (a settings file may hold any number): m = 1 keeps v at
    // F0, so no bin turns; m = 1.5 lets v run away from F0 and turns the
    // bins as the recursion gives, not as m = 1 would. Below order 11 (no
    // wobble) each bin is compared with the recursion in double precision
    // wherever its turn is not steep in v (|v - F0 + S| at least S / 2);
    // every table value stays a number on the unit circle.
    const double F0 = 700.0, S = 1400.0, R = 4.0;
    settings.PrFrq = static_cast<float>(F0);
    settings.PrSpd = static_cast<float>(S);
    settings.PrRot = static_cast<float>(R);
    for (const float m : {0.0f, 0.5f, 0.98f, 1.0f, 1.5f, -0.5f, 2.0f}) {
        SCOPED_TRACE(m);
        settings.PrSmoot = m;
        PhaseRotator r(&settings);
        r.set_order(10);
        r.rate = 44100.0f;
        r.update_curve();
        double v = F0;
        int compared = 0, turned = 0;
        for (int k = 0; k < 512; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const float c = r.curve_cos[i], s = r.curve_sin[i];
            ASSERT_TRUE(std::isfinite(c) && std::isfinite(s)) << k;
            ASSERT_NEAR(double(c) * c + double(s) * s, 1.0, 1e-5) << k;
            if (std::fabs(s) > 1e-3f) ++turned;
            const double f = k * 44100.0 / 1024.0;
            v = v * m + std::max(f, F0) * (1.0 - m);
            const double den = v - F0 + S;
            if (!std::isfinite(v) || std::fabs(den) < S / 2) continue;
            const double P = 2.0 * R - 2.0 * S * R / den;
            ASSERT_NEAR(c, std::cos(P * kPi), 2e-3) << k;
            ASSERT_NEAR(s, std::sin(P * kPi), 2e-3) << k;
            ++compared;
        }
        EXPECT_GT(compared, 20);
        // (m = 2 runs away so fast that most bins reach the full 2R turns.)
        if (m == 1.0f)
            EXPECT_EQ(turned, 0);
        else
            EXPECT_GT(turned, 10);
    }
}

TEST_F(PhaseRotatorCurveTest, NoRotationsIsTheIdentityBelowOrderEleven) {
    settings.PrRot = 0.0f;
    PhaseRotator r(&settings);
    r.set_order(10);
    r.update_curve();
    for (int k = 0; k < 512; ++k) {
        ASSERT_EQ(r.curve_cos[static_cast<std::size_t>(k)], 1.0f) << k;
        ASSERT_EQ(r.curve_sin[static_cast<std::size_t>(k)], 0.0f) << k;
    }
}

TEST_F(PhaseRotatorCurveTest, RebuildsOnlyOnAChange) {
    // The curve follows the record and the stream as the set-up step finds
    // them; a change of the record alone, before that step, rebuilds
    // nothing.
    struct Case {
        const char* what;
        void (*change)(PhaseRotatorSettings&, StreamFormat&);
        bool rebuilds;
    };
    const Case cases[] = {
        {"nothing", [](PhaseRotatorSettings&, StreamFormat&) {}, false},
        {"start frequency", [](PhaseRotatorSettings& s, StreamFormat&) { s.PrFrq = 500.0f; }, true},
        {"start speed below 1, still 1",
         [](PhaseRotatorSettings& s, StreamFormat&) { s.PrSpd = 0.5f; }, false},
        {"rotations", [](PhaseRotatorSettings& s, StreamFormat&) { s.PrRot = 2.0f; }, true},
        {"smoothness", [](PhaseRotatorSettings& s, StreamFormat&) { s.PrSmoot = 0.9f; }, true},
        {"rate", [](PhaseRotatorSettings&, StreamFormat& f) { f.rate = 48000.0f; }, true},
        {"order", [](PhaseRotatorSettings&, StreamFormat& f) { f.order = 11; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhaseRotatorSettings s;
        s.PrSpd = 0.25f;  // counts as 1 (so does the 0.5 of the case above)
        StreamFormat format;
        format.order = 12;
        format.rate = 44100.0f;
        PhaseRotator r(&s);
        EXPECT_EQ(r.curve_changed, 1);       // built at construction, for 44.1 kHz
        EXPECT_EQ(r.bins_below_10k(), 928);  // 10000 / 44100 x 4096 = 928.8
        r.prepare(format, s);
        r.curve_changed = 0;
        r.prepare(format, s);
        EXPECT_EQ(r.curve_changed, 0);
        c.change(s, format);
        r.update_curve();
        EXPECT_EQ(r.curve_changed, 0) << "the record alone";
        r.prepare(format, s);
        EXPECT_EQ(r.curve_changed, c.rebuilds ? 1 : 0);
    }
}

TEST_F(PhaseRotatorCurveTest, GroupDelayFollowsTheCurve) {
    // A tone burst comes out with its energy and delayed by the curve's
    // group delay: a turn of P(f) pi radians delays by P'(f) / 2 seconds at
    // f, R S / (f - F0 + S)^2 without smoothing, nothing below the start
    // frequency. Gaussian bursts (sigma 2 ms, about 80 Hz wide) at order 10
    // (no wobble): over their band the delay moves by a few per cent, and
    // their energy centroid follows the delay at the centre frequency to
    // well within 3 %.
    settings.PrFrq = 700.0f;
    settings.PrSpd = 1400.0f;
    settings.PrRot = 4.0f;
    settings.PrSmoot = 0.0f;
    OwnedModuleContext context;
    PhaseRotator r(&settings);
    r.set_order(10);
    r.rate = 44100.0f;
    r.update_curve();
    std::vector<float> block(8 * kStride, 0.0f);
    uint8_t toggle = 0;
    const double centre = 400.0, sigma = 88.2;
    for (double hz : {300.0, 1500.0, 3000.0}) {
        SCOPED_TRACE(hz);
        const double x = hz - 700.0 + 1400.0;
        const double expected = hz > 700.0 ? 4.0 * 1400.0 / (x * x) * 44100.0 : 0.0;  // samples
        double e_in = 0.0;
        for (int i = 0; i < 1024; ++i) {
            const double g = std::exp(-0.5 * std::pow((i - centre) / sigma, 2.0));
            block[static_cast<std::size_t>(i)] =
                static_cast<float>(10000.0 * g * std::sin(kTwoPi * hz * i / 44100.0));
            e_in += double(block[static_cast<std::size_t>(i)]) * block[static_cast<std::size_t>(i)];
        }
        r.process_channels(context[0], block.data(), 1, toggle);
        double e_out = 0.0, moment = 0.0;
        for (int i = 0; i < 1024; ++i) {
            const double y = block[static_cast<std::size_t>(i)];
            e_out += y * y;
            moment += i * y * y;
        }
        EXPECT_NEAR(e_out / e_in, 1.0, 1e-4);
        EXPECT_NEAR(moment / e_out - centre, expected, 0.03 * expected + 0.5);
    }
}

}  // namespace
}  // namespace vantrel
