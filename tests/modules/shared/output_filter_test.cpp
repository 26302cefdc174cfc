// The output highpass: its designs, the grid it quantises the cutoff to,
// its response, and its state across the chain's overlapping blocks.
#include "modules/shared/output_filter.h"

#include <gtest/gtest.h>

#include <complex>

#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

// |H| of a row at f Hz and sample rate r: K0 times, per section,
// (1 - 2/z + 1/z^2) / (1 + a1/z + a2/z^2).
double response(const BiquadRow& row, int32_t n, double f, double r) {
    const std::complex<double> zi = std::polar(1.0, -kTwoPi * f / r);
    std::complex<double> h = row.gain;
    for (int k = 0; k < n / 2; ++k) {
        const double a2 = row.sections[2 * k], a1 = row.sections[2 * k + 1];
        h *= (1.0 - 2.0 * zi + zi * zi) / (1.0 + a1 * zi + a2 * zi * zi);
    }
    return std::abs(h);
}

TEST(OutputFilterTable, RowsAreTheChebyshevDesigns) {
    // Rows as stored (doubles); the design is recomputed at start-up, so
    // agreement to a few units of the 15th digit is what double arithmetic
    // in a different order leaves.
    struct Case {
        int32_t n;
        double g;
        double gain;
        std::vector<double> sections;
    };
    const Case cases[] = {
        {2, 5, 0.99969151494771902, {0.99938314196095768, -1.9993829178299189}},
        {2, 600, 0.969077323725682, {0.93927497379162528, -1.937034321111103}},
        {4,
         30,
         0.99456274795163868,
         {0.99823017868380937, -1.9982152395754129, 0.99091058544446542, -1.990878805328105}},
        {8,
         30,
         0.98603851058945613,
         {0.99946658394890386, -1.999447994036605, 0.99796796379357144, -1.9979430958736719,
          0.99417377808295804, -1.9941261363415561, 0.98049123837948038, -1.9803559991308379}},
        {8,
         600,
         0.75808019054566678,
         {0.98959977167412128, -1.982485105363496, 0.96094547050766432, -1.9515638074987109,
          0.89199230687016573, -1.874656035515194, 0.67947039581679425, -1.6358548215130591}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.n << ", " << c.g << " Hz");
        const BiquadRow* row = biquad_row(c.n, c.g);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->gain, c.gain, 1e-13);
        for (std::size_t i = 0; i < c.sections.size(); ++i)
            EXPECT_NEAR(row->sections[i], c.sections[i], 1e-13) << i;
    }
    EXPECT_EQ(biquad_row(3, 30), nullptr);
    EXPECT_EQ(biquad_row(8, 35 + 0.5), nullptr);
}

TEST(OutputFilterTable, CutoffsQuantiseToTheGrid) {
    struct Case {
        double c, g;
    };
    const Case cases[] = {
        {30.0, 30},   {27.5625, 30},  // 30 Hz at 48 kHz
        {97.6, 100},  {100.0, 100},  {104.9, 100},      {105.0, 110},  {199.0, 200},
        {205.0, 200}, {399.9, 400},  {580.0, 600},      {2000.0, 600}, {0.0, 5},
        {-20.0, 5},   {2.4, 5},      {std::nan(""), 5},
    };
    for (const Case& c : cases) EXPECT_EQ(biquad_grid_frequency(c.c), c.g) << c.c;
}

// The Chebyshev type I highpass magnitude in dB, scaled to 0 dB at half the
// rate: the prototype at the prewarped frequency tan(pi f_e / r) / tan(pi f / r).
double chebyshev_db(int32_t n, double edge, double f, double r) {
    const double eps2 = std::pow(10.0, 0.01) - 1.0;
    const double w = std::tan(kPi * edge / r) / std::tan(kPi * f / r);
    const double t = w <= 1.0 ? std::cos(n * std::acos(w)) : std::cosh(n * std::acosh(w));
    return 10.0 * std::log10(1.0 + eps2) - 10.0 * std::log10(1.0 + eps2 * t * t);
}

TEST(OutputFilterTable, EveryRowIsItsChebyshevHighpass) {
    // All 180 rows follow the 0.1 dB Chebyshev magnitude with the edge at
    // f_e = 1.01 g + step / 5: exactly 1 at half the rate, 0 dB at the edge,
    // between 0 and +0.1 dB above it, and the order's fall below it.
    for (int32_t n : {2, 4, 6, 8}) {
        for (double g = 5; g <= 600;) {  // the grid: its step at g
            SCOPED_TRACE(testing::Message() << "order " << n << ", " << g << " Hz");
            const BiquadRow* row = biquad_row(n, g);
            ASSERT_NE(row, nullptr);
            const double step = g < 100 ? 5 : g < 200 ? 10 : g < 400 ? 20 : 40;
            const double edge = 1.01 * g + step / 5;
            EXPECT_NEAR(response(*row, n, 22050.0, 44100.0), 1.0, 1e-12);
            EXPECT_NEAR(db(response(*row, n, edge, 44100.0)), 0.0, 1e-6);
            double lo = 1.0, hi = -1.0;
            for (double f = 1.0; f < 22000.0; f *= 1.02) {
                const double d = db(response(*row, n, f, 44100.0));
                ASSERT_NEAR(d, chebyshev_db(n, edge, f, 44100.0), 1e-5) << f;
                if (f >= edge) lo = std::min(lo, d), hi = std::max(hi, d);
            }
            EXPECT_GT(lo, -1e-6);
            EXPECT_LT(hi, 0.1 + 1e-6);
            g += step;
        }
    }
}

class OutputFilterTest : public StereoTest {
protected:
    // The filter over a continuous stereo signal in the chain's blocks.
    // The filter is set up for the test's format and settings first.
    std::vector<Signal> run(TabulatedBiquad& f, const std::vector<Signal>& in, float cutoff) {
        f.prepare(format_, settings_);
        return stream(in, [&] {
            BiquadCall a = block_call<BiquadCall>();
            a.cutoff = cutoff;
            f.process(a);
        });
    }
    OutputFilterSettings settings_;
};

TEST_F(OutputFilterTest, EdgeStaysAtTheCutoffAtBothRates) {
    // A sine at the realised edge passes at 0 dB (the ripple band's lower
    // end), an octave below it is cut by the order's slope, well above it
    // passes within the ripple. At 48 kHz the 44.1 kHz row is used for the
    // scaled cutoff, so the edge moves by 48/44.1.
    struct Case {
        float rate;
        float cutoff;
        int32_t order;
        double edge;      // Hz at the stream's rate
        double below_db;  // at most this an octave below the edge
    };
    const Case cases[] = {
        {44100.0f, 30.0f, 8, 31.3, -65.0},                      // row 30: 1.01 x 30 + 1
        {48000.0f, 30.0f, 8, 31.3 * 48000.0 / 44100.0, -65.0},  // 27.56 Hz at 44.1 kHz: row 30 too
        {44100.0f, 100.0f, 4, 103.0, -22.0},
        {48000.0f, 200.0f, 2, 184.4 * 48000.0 / 44100.0,
         -3.0},  // 183.75 Hz: row 180, edge 200.7 Hz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rate << " Hz, cutoff " << c.cutoff << ", order " << c.order);
        set_format(12, 4096, 2048, c.rate);
        settings_.BpPlOrd = c.order;
        struct Tone {
            double hz, lo_db, hi_db;
        };
        const Tone tones[] = {
            {c.edge, -0.02, 0.02},
            {1000.0, -0.02, 0.12},
            {c.edge / 2, -999.0, c.below_db},
        };
        for (const Tone& t : tones) {
            TabulatedBiquad f(&settings_);
            const std::size_t length = 40 * 2048;
            const std::vector<Signal> out =
                run(f, {sine(length, t.hz, 10000.0, c.rate), sine(length, t.hz, 5000.0, c.rate)},
                    c.cutoff);
            // Settled: the last 16 blocks' worth, whole periods by least squares.
            const std::size_t from = length - 16 * 2048, count = 14 * 2048;
            const double gl = db(amplitude_at(out[0], from, count, t.hz, c.rate) / 10000.0);
            const double gr = db(amplitude_at(out[1], from, count, t.hz, c.rate) / 5000.0);
            EXPECT_GT(gl, t.lo_db) << t.hz;
            EXPECT_LT(gl, t.hi_db) << t.hz;
            EXPECT_NEAR(gr, gl, 0.01) << t.hz;
        }
    }
}

TEST_F(OutputFilterTest, BlocksJoinIntoTheContinuousFilter) {
    // The chain's blocks with their head crossfades, the state kept at the
    // next block's start and the tail undone give the same output as one
    // run of the cascade over the whole signal: the difference is what the
    // state's rounding to single precision at each block and the float
    // crossfade leave (about -110 dB of the signal here).
    settings_.BpPlOrd = 8;
    const std::size_t length = 30 * 2048;
    Signal x(length);
    for (std::size_t i = 0; i < length; ++i)
        x[i] = static_cast<float>(8000.0 * std::sin(kTwoPi * 37.0 * i / 44100.0) +
                                  3000.0 * std::sin(kTwoPi * 1234.5 * i / 44100.0) +
                                  2000.0 * ((i * 7919) % 101 / 50.0 - 1.0));
    TabulatedBiquad blocks(&settings_);
    const std::vector<Signal> out = run(blocks, {x, x}, 60.0f);

    TabulatedBiquad whole(&settings_);
    whole.rate = 44100.0f;
    whole.select_coefficients(60.0f, 8);
    std::array<double, 8> state{};
    double err = 0.0, ref = 0.0;
    for (std::size_t i = 0; i < length - 2048; ++i) {
        float q = x[i];
        whole.filter_sample(q, state);
        // The first block starts from silence, the single run from its
        // first sample: the two agree once that start has died away.
        if (i < 10 * 2048) continue;
        err += (double(out[0][i]) - q) * (double(out[0][i]) - q);
        ref += double(q) * q;
        ASSERT_EQ(out[0][i], out[1][i]) << i;
    }
    EXPECT_LT(10.0 * std::log10(err / ref), -100.0);
}

TEST_F(OutputFilterTest, RunsWithTheOrderAndRateItsSetUpStepTook) {
    // A 40 Hz tone under a 100 Hz cutoff: order 8 takes it down far more
    // than order 2. An order or a block rate written after the set-up step
    // changes nothing until the next set-up step.
    const std::size_t length = 16 * 2048;
    const Signal x = sine(length, 40.0, 10000.0);
    const std::size_t from = 8 * 2048, count = 4 * 2048;
    auto level = [&](int32_t built_with, int32_t then, bool set_up_again) {
        settings_.BpPlOrd = built_with;
        TabulatedBiquad f(&settings_);
        f.prepare(format_, settings_);
        settings_.BpPlOrd = then;
        if (set_up_again) f.prepare(format_, settings_);
        std::vector<Signal> out = stream({x, x}, [&] {
            BiquadCall a = block_call<BiquadCall>();
            a.cutoff = 100.0f;
            StreamFormat other = format_;
            other.rate = 22050.0f;  // a block's own rate is not what the filter runs at
            a.block.format = &other;
            f.process(a);
        });
        return out;
    };
    const std::vector<Signal> steep = level(8, 8, false);
    EXPECT_EQ(level(8, 2, false), steep) << "the record alone changes nothing";
    const std::vector<Signal> gentle = level(8, 2, true);
    const double a8 = amplitude_at(steep[0], from, count, 40.0);
    const double a2 = amplitude_at(gentle[0], from, count, 40.0);
    EXPECT_LT(db(a8 / 10000.0), -40.0);
    EXPECT_GT(db(a2 / a8), 20.0) << "the new order after the set-up step";
}

TEST_F(OutputFilterTest, HalfTheRatePassesAtExactlyOneAndRunawayStateRestarts) {
    settings_.BpPlOrd = 8;
    TabulatedBiquad f(&settings_);
    // A sequence alternating at half the rate: after the transient every
    // sample comes out at its input size (plus the anti-denormal 1e-10).
    const std::size_t length = 20 * 2048;
    Signal x(length);
    for (std::size_t i = 0; i < length; ++i) x[i] = (i % 2 ? -1000.0f : 1000.0f);
    const std::vector<Signal> out = run(f, {x, x}, 300.0f);
    for (std::size_t i = length - 6 * 2048; i < length - 2048; ++i)
        ASSERT_NEAR(std::fabs(out[0][i]), 1000.0, 0.01) << i;

    // A state that has grown to 4e14 (or is not a number) is dropped at the
    // end of the block: after a block of 1e30 samples on channel 0 and of
    // NaN on channel 1, a silent block comes out silent (but for the
    // anti-denormal floor) and finite, and the filter goes on.
    BiquadCall a = block_call<BiquadCall>();
    a.block.format = nullptr;  // no overlap: the whole block is the middle
    a.cutoff = 300.0f;
    for (int i = 0; i < 4096; ++i) {
        channel(0)[i] = i % 2 ? -1e30f : 1e30f;
        channel(1)[i] = std::nanf("");
    }
    f.process(a);
    std::fill(channel(0), channel(0) + 4096, 0.0f);
    std::fill(channel(1), channel(1) + 4096, 0.0f);
    f.process(a);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i) ASSERT_LT(std::fabs(channel(ch)[i]), 1e-3f) << ch << " " << i;
}

}  // namespace
}  // namespace vantrel
