// The multiplex encoder: the carriers each rate carries, the block state a
// chain copies, the edge blend, and the composite (double sideband, and the
// single sideband by phasing and by the sideband filter with its mask).
#include "mpx/mpx_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "mpx/rds_encoder.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::time_t fixed_time() { return 1'800'000'000; }

// A block stream: its format with windows built for it (the window set of
// the transmitter-rate stream, blocks up to 16,384).
struct Stream {
    Stream(int32_t order, int32_t overlap, float rate) {
        format.windows = &windows;
        format.pool = &pool;
        format.set(order, int32_t{1} << order, overlap, 1.0f, rate, 0);
    }
    ScratchPool pool;
    WindowSet windows{1, 4, 0};
    StreamFormat format;
};

// Amplitude of frequency f (Hz) in x (rate r), Hann-windowed.
double amplitude_at(const float* x, int n, double f, double r) {
    std::complex<double> s = 0.0;
    double wsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * i / n);
        s += double(x[i]) * w * std::polar(1.0, -kTwoPi * f * i / r);
        wsum += w;
    }
    return 2.0 * std::abs(s) / wsum;
}

float peak(const float* x, int n) {
    float p = 0.0f;
    for (int i = 0; i < n; ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

class MpxEncoderTest : public WithFftSpecs {
protected:
    std::unique_ptr<MpxEncoder> make() { return std::make_unique<MpxEncoder>(ctx[0], ctx[1]); }
    std::unique_ptr<RdsEncoder> make_rds(float rate) {
        auto r = std::make_unique<RdsEncoder>(&fixed_time);
        r->set_option_word(1);
        r->set_sample_rate(rate);
        return r;
    }
    OwnedModuleContext ctx;
};

// ------------------------------------------------------------ carriers by rate

TEST_F(MpxEncoderTest, EachRateCarriesThePilotSubcarrierAndRdsItCanHold) {
    struct Case {
        float rate;
        uint8_t stereo, rds;
        bool subcarrier, pilot, rds_signal;
    };
    const Case cases[] = {
        {44100.0f, 1, 1, false, true, false},   // pilot only above 38 kHz
        {114000.0f, 1, 1, false, true, false},  // the subcarrier needs more than 114 kHz
        {120000.0f, 1, 1, true, true, false},   // RDS more than 120 kHz
        {192000.0f, 1, 1, true, true, true},
        {192000.0f, 0, 1, false, false, true},  // stereo off: neither pilot nor subcarrier
        {192000.0f, 1, 0, true, true, false},
        {192000.0f, 0, 0, false, false, false},  // nothing generated at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rate << " stereo " << int(c.stereo) << " rds " << int(c.rds));
        Stream s(14, 4096, c.rate);
        auto enc = make();
        auto rds = make_rds(c.rate);
        MultiplexSettings m;
        m.pilot_volume = 9.0f;
        m.rds_volume = 3.0f;
        m.stereo_switch = c.stereo;
        m.rds_switch = c.rds;
        enc->set_settings(m);
        const std::vector<float> none(16384, 0.0f);
        // The RDS data comes out of its band limiter 8,192 samples late.
        for (int b = 0; b < 3; ++b) enc->build_block(&s.format, rds.get(), 0, none.data());
        const int n = 16384;
        EXPECT_EQ(peak(enc->subcarrier_sine(), n) > 0.9f, c.subcarrier);
        EXPECT_EQ(peak(enc->subcarrier_cosine(), n) > 0.9f, c.subcarrier);
        const float* a = enc->additive_composite();
        const double pilot = amplitude_at(a, n, 19000.0, c.rate);
        if (c.pilot)
            EXPECT_NEAR(pilot, 327.67 * 9.0, 327.67 * 9.0 * 0.01);
        else
            EXPECT_LT(pilot, 1.0);
        // RDS: the data on 57 kHz, about 3 % of the deviation.
        double rds_power = 0.0;
        for (double f = 55000.0; f <= 59000.0; f += 250.0)
            rds_power += std::pow(amplitude_at(a, n, f, c.rate), 2.0);
        if (c.rds_signal)
            EXPECT_GT(std::sqrt(rds_power), 100.0);
        else
            EXPECT_LT(std::sqrt(rds_power), 1.0);
    }
}

// With the polar stereo switch on and the stereo encoder off, the RDS data
// goes out on the polar carrier, three times the 31,250 Hz base (93.75 kHz),
// with neither pilot nor the 57 kHz carrier.
TEST_F(MpxEncoderTest, PolarStereoWithoutTheStereoEncoderCarriesRdsOnThePolarCarrier) {
    Stream s(14, 4096, 192000.0f);
    auto enc = make();
    auto rds = make_rds(192000.0f);
    rds->set_polar_stereo(1);
    rds->set_sample_rate(192000.0f);  // the carrier tables follow the base
    MultiplexSettings m;
    m.pilot_volume = 9.0f;
    m.rds_volume = 3.0f;
    m.stereo_switch = 0;
    m.rds_switch = 1;
    enc->set_settings(m);
    const std::vector<float> none(16384, 0.0f);
    for (int b = 0; b < 3; ++b) enc->build_block(&s.format, rds.get(), 0, none.data());
    const int n = 16384;
    const float* a = enc->additive_composite();
    // power in a band of width 2 x 2,000 Hz around f, summed over 250 Hz steps
    auto band = [&](double f) {
        double p = 0.0;
        for (double g = f - 2000.0; g <= f + 2000.0; g += 250.0)
            p += std::pow(amplitude_at(a, n, g, 192000.0), 2.0);
        return std::sqrt(p);
    };
    EXPECT_GT(band(93750.0 - 250.0), 100.0);  // the band limiter keeps the data below 2,430 Hz
    EXPECT_LT(band(57000.0), 1.0);
    EXPECT_LT(amplitude_at(a, n, 19000.0, 192000.0), 1.0);
    EXPECT_LT(amplitude_at(a, n, 31250.0, 192000.0), 1.0);
}

// The additive input (the side channels) goes into the composite as it is.
TEST_F(MpxEncoderTest, TheAdditiveInputIsAddedSampleForSample) {
    Stream s(12, 1024, 192000.0f);
    auto enc = make();
    auto rds = make_rds(192000.0f);
    MultiplexSettings m;  // stereo and RDS off: only the input
    enc->set_settings(m);
    std::vector<float> extra(3072);
    for (std::size_t k = 0; k < extra.size(); ++k) extra[k] = static_cast<float>(k % 97) - 48.0f;
    enc->build_block(&s.format, rds.get(), 0, extra.data());
    for (int i = 1024; i < 4096; ++i)
        ASSERT_EQ(enc->additive_composite()[i], extra[static_cast<std::size_t>(i - 1024)]) << i;
    // T0 is half the additive through the stream's analysis window.
    const float* u = s.windows.analysis;
    for (int i = 0; i < 4096; i += 37)
        ASSERT_FLOAT_EQ(enc->weighted_additive()[i], 0.5f * u[i] * enc->additive_composite()[i]);
    // The next block starts with this block's last 1,024 samples.
    enc->build_block(&s.format, rds.get(), 0, extra.data());
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(enc->additive_composite()[i], extra[static_cast<std::size_t>(2048 + i)]) << i;
}

// ------------------------------------------------------------ copies and blend

TEST_F(MpxEncoderTest, AChainsCopyEqualsTheSharedBlockWithAClearScratch) {
    Stream s(14, 4096, 192000.0f);
    auto shared = make();
    auto own = make();
    auto rds = make_rds(192000.0f);
    MultiplexSettings m;
    m.pilot_volume = 9.0f;
    m.rds_volume = 3.0f;
    m.stereo_switch = 1;
    m.rds_switch = 1;
    shared->set_settings(m);
    own->set_settings(m);
    const std::vector<float> none(16384, 0.0f);
    std::fill_n(own->quadrature_insert_table(), 16384, 7.0f);
    for (int b = 0; b < 2; ++b) {
        shared->build_block(&s.format, rds.get(), 0, none.data());
        own->copy_state(&s.format, *shared);
    }
    const int n = 16384;
    for (auto get : {&MpxEncoder::weighted_additive, &MpxEncoder::weighted_additive_working,
                     &MpxEncoder::subcarrier_sine, &MpxEncoder::subcarrier_sine_working,
                     &MpxEncoder::subcarrier_cosine, &MpxEncoder::subcarrier_cosine_working,
                     &MpxEncoder::additive_composite})
        EXPECT_TRUE(std::equal(((*own).*get)(), ((*own).*get)() + n, ((*shared).*get)()));
    EXPECT_EQ(peak(own->quadrature_insert_table(), n), 0.0f);
    EXPECT_EQ(own->sample_rate, 192000.0f);
}

TEST_F(MpxEncoderTest, TheEdgeBlendLengthFollowsTheOrderAndTheSingleSideband) {
    struct Case {
        int32_t order;
        uint8_t ssb_and_clip;
        int32_t length, flat;
    };
    const Case cases[] = {{9, 0, 64, 16}, {10, 0, 96, 24}, {12, 0, 128, 32}, {12, 1, 256, 128}};
    for (const Case& c : cases) {
        Stream s(c.order, (1 << c.order) / 4, 192000.0f);
        auto enc = make();
        auto rds = make_rds(192000.0f);
        MultiplexSettings m;
        m.stereo_switch = 1;
        m.ssb_on = c.ssb_and_clip;
        m.ssb_type = 1;
        m.composite_clip_on = composite_clip_if(c.ssb_and_clip != 0);
        enc->set_settings(m);
        const std::vector<float> none(16384, 0.0f);
        enc->build_block(&s.format, rds.get(), 0, none.data());
        EXPECT_EQ(enc->blend_length(), c.length) << c.order;
        EXPECT_EQ(enc->blend_flat_length(), c.flat) << c.order;
        // 1 over the flat part, 0 at the end.
        EXPECT_EQ(enc->blend_table()[0], 1.0f);
        EXPECT_EQ(enc->blend_table()[c.flat], 1.0f);
        EXPECT_LT(enc->blend_table()[c.length - 1], 2e-3f);
        // The working copy's first sample is the middle's.
        const int32_t N = 1 << c.order;
        EXPECT_FLOAT_EQ(enc->subcarrier_sine_working()[0], enc->subcarrier_sine()[N / 2]);
    }
}

// ------------------------------------------------------------ the composite

class CompositeTest : public MpxEncoderTest {
protected:
    void SetUp() override {
        MpxEncoderTest::SetUp();
        enc = make();
        rds = make_rds(192000.0f);
    }
    void build(uint8_t ssb_on, int32_t type) {
        MultiplexSettings m;
        m.pilot_volume = 9.0f;
        m.rds_volume = 3.0f;
        m.stereo_switch = 1;
        m.rds_switch = 1;
        m.ssb_on = ssb_on;
        m.ssb_type = type;
        m.composite_clip_on = composite_clip_if(ssb_on != 0);
        enc->set_settings(m);
        const std::vector<float> none(16384, 0.0f);
        for (int b = 0; b < 2; ++b) enc->build_block(&s.format, rds.get(), 0, none.data());
    }
    static std::vector<float> tone(double bin, float amplitude) {
        std::vector<float> x(kN + 8, 0.0f);
        for (int i = 0; i < kN; ++i)
            x[static_cast<std::size_t>(i)] =
                amplitude * static_cast<float>(std::cos(kTwoPi * bin * i / kN));
        return x;
    }
    static constexpr int kN = 16384;
    Stream s{14, 4096, 192000.0f};
    std::unique_ptr<MpxEncoder> enc;
    std::unique_ptr<RdsEncoder> rds;
};

TEST_F(CompositeTest, DoubleSidebandSumsMonoDifferenceOnTheSubcarrierAndTheCarriers) {
    build(0, 3);
    const auto x = tone(300.0, 1000.0f);
    const float* S = enc->subcarrier_sine();
    const float* T = enc->weighted_additive();
    // Left = right: twice the tone plus the carriers, whatever the subcarrier.
    auto left = x, right = x;
    enc->encode_composite(3, left.data(), right.data(), kN / 4, 4, 0);
    for (int i = 0; i < kN; i += 11)
        ASSERT_NEAR(left[std::size_t(i)], 2.0f * x[std::size_t(i)] + T[i], 1e-2f) << i;
    EXPECT_EQ(right, x);
    // Left = -right: the difference on the subcarrier.
    left = x;
    for (std::size_t i = 0; i < right.size(); ++i) right[i] = -x[i];
    enc->encode_composite(3, left.data(), right.data(), kN / 4, 4, 0);
    for (int i = 0; i < kN; i += 11)
        ASSERT_NEAR(left[std::size_t(i)], 2.0f * x[std::size_t(i)] * S[i] + T[i], 1e-2f) << i;
    // The quadrature insert adds the insert table on the cosine and is noted.
    EXPECT_EQ(enc->quadrature_switch(), 0);
    std::fill_n(enc->quadrature_insert_table(), kN, 100.0f);
    std::vector<float> zero(kN + 8, 0.0f), zero_right(kN + 8, 0.0f);
    enc->encode_composite(3, zero.data(), zero_right.data(), kN / 4, 4, 1);
    EXPECT_EQ(enc->quadrature_switch(), 1);
    const float* Q = enc->subcarrier_cosine();
    for (int i = 0; i < kN; i += 11) ASSERT_NEAR(zero[std::size_t(i)], T[i] + 100.0f * Q[i], 1e-2f);
}

// A tone on the left only, f = 15 kHz: double sideband puts it at 38 kHz
// +- f; both single-sideband methods keep 38 kHz - f at twice the level of
// one double-sideband side (the whole difference signal in one sideband)
// and drop 38 kHz + f by at least 30 dB.
TEST_F(CompositeTest, SingleSidebandKeepsTheLowerSidebandOnly) {
    struct Case {
        uint8_t ssb;
        int32_t type;
        double lower_gain;  // of one double-sideband side
        double upper_max;
    };
    const Case cases[] = {
        {0, 3, 1.0, 1.1},   // double sideband: both sides
        {1, 4, 2.0, 0.03},  // phasing (Hilbert)
        {1, 1, 2.0, 0.03},  // filter, "Standard"
        {1, 2, 2.0, 0.03},  // filter, "Optimal"
        {1, 3, 2.0, 0.03},  // filter, "Steep Optimal"
    };
    const double f = 1280.0 * 192000.0 / kN;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ssb " << int(c.ssb) << " type " << c.type);
        build(c.ssb, c.type);
        auto left = tone(1280.0, 1000.0f);
        std::vector<float> right(kN + 8, 0.0f);
        const float* T = enc->weighted_additive();
        enc->encode_composite(3, left.data(), right.data(), kN / 4, 4, 0);
        for (int i = 0; i < kN; ++i) left[std::size_t(i)] -= T[i];
        // Double sideband: (L - R) x S puts 1,000 / 2 on each side.
        const double lower = amplitude_at(left.data(), kN, 38000.0 - f, 192000.0);
        const double upper = amplitude_at(left.data(), kN, 38000.0 + f, 192000.0);
        EXPECT_NEAR(lower, 500.0 * c.lower_gain, 500.0 * c.lower_gain * 0.05);
        EXPECT_LT(upper, 500.0 * c.upper_max);
        // The mono part is untouched.
        EXPECT_NEAR(amplitude_at(left.data(), kN, f, 192000.0), 1000.0, 10.0);
    }
}

// The sideband mask of the 192 kHz, 16,384-sample case of type 1, in bins:
// b38 = 3242.67, b18 = 1536, t1 = 21.33, t2 = 85.33.
TEST_F(CompositeTest, TheStandardSidebandMaskOnItsBins) {
    build(1, 1);
    std::vector<float> composite(kN + 8, 0.0f);
    enc->filter_sideband(3, composite.data(), kN);
    const float* mask = enc->sideband_mask();
    struct Stretch {
        int from, to;  // inclusive
        float low, high;
        bool falling;
    };
    const Stretch stretches[] = {
        {0, 1705, 1.0f, 1.0f, false},      {1706, 3156, 2.0f, 2.0f, false},
        {3157, 3220, 1.0f, 2.0f, true},    {3221, 3263, 1.0f, 1.0f, false},
        {3264, 3264, 0.999f, 1.0f, false}, {3265, 3328, 0.0f, 1.0f, true},
        {3329, 4778, 0.0f, 0.0f, false},   {4779, 8192, 1.0f, 1.0f, false},
    };
    for (const Stretch& s : stretches) {
        for (int k = s.from; k <= s.to; ++k) {
            ASSERT_GE(mask[k], s.low) << k;
            ASSERT_LE(mask[k], s.high) << k;
            if (s.falling && k > s.from) {
                ASSERT_LE(mask[k], mask[k - 1]) << k;
            }
        }
    }
    // Tones through the filter: below the band as they are, the lower
    // sideband doubled, the upper removed.
    struct Tone {
        double bin;
        double gain;
    };
    const Tone tones[] = {{1000.0, 1.0}, {2000.0, 2.0}, {4000.0, 0.0}, {6000.0, 1.0}};
    for (const Tone& t : tones) {
        auto x = tone(t.bin, 1000.0f);
        enc->filter_sideband(3, x.data(), kN);
        const double a = amplitude_at(x.data(), kN, t.bin * 192000.0 / kN, 192000.0);
        EXPECT_NEAR(a, 1000.0 * t.gain, 5.0) << t.bin;
    }
    // Another type rebuilds the mask: "Steep Optimal" starts its fall 10 kHz
    // from 38 kHz.
    build(1, 3);
    enc->filter_sideband(3, composite.data(), kN);
    EXPECT_LT(mask[3000], 2.0f);
    EXPECT_EQ(mask[1706], 2.0f);
}

// A rate so low that 56 kHz lies above the spectrum's top bin: the filter
// stays inside the spectrum.
TEST_F(CompositeTest, TheSidebandFilterStaysInsideTheSpectrumAtLowRates) {
    build(1, 2);
    enc->sample_rate = 48000.0f;
    auto x = tone(100.0, 1000.0f);
    enc->filter_sideband(3, x.data(), kN);
    for (float v : x) ASSERT_TRUE(std::isfinite(v));
}

// The clipper's halves: mode 1 the first half, mode 2 the second, on the
// edge-blended working copies; mode 2 filters with the mask mode 1 built.
TEST_F(CompositeTest, TheHalvesUseTheWorkingCopiesAndShareTheSecondMask) {
    build(0, 3);
    const auto x = tone(300.0, 1000.0f);
    std::vector<float> right(kN + 8, 0.0f);
    auto left = x;
    enc->encode_composite(1, left.data(), right.data(), kN / 4, 4, 0);
    enc->encode_composite(2, left.data(), right.data(), kN / 4, 4, 0);
    const float* S1 = enc->subcarrier_sine_working();
    const float* T1 = enc->weighted_additive_working();
    for (int i = 0; i < kN; i += 7) {
        const float l = x[std::size_t(i)];
        ASSERT_NEAR(left[std::size_t(i)], l + l * S1[i] + T1[i], 1e-2f) << i;
    }
    // Single sideband by the filter on halves of 8,192: a 25 kHz tone lies
    // in the lower sideband, which the mask doubles. Mode 2 before any mode
    // 1 finds the second mask unbuilt (all zero) and clears the band; after
    // mode 1 it doubles the tone in its own half as mode 1 does in its.
    build(1, 1);
    constexpr int kHalf = kN / 2;
    const double bin = 1067.0;  // 25,007.8 Hz
    const double f = bin * 192000.0 / kHalf;
    auto half_tone = [&](int from) {
        std::vector<float> y(kN + 8, 0.0f);
        for (int i = 0; i < kHalf; ++i)
            y[std::size_t(from + i)] =
                1000.0f * static_cast<float>(std::cos(kTwoPi * bin * i / kHalf));
        return y;
    };
    std::vector<float> second = half_tone(kHalf);
    enc->filter_sideband(2, second.data(), kN);
    EXPECT_LT(amplitude_at(second.data() + kHalf, kHalf, f, 192000.0), 1.0);
    std::vector<float> first = half_tone(0);
    enc->filter_sideband(1, first.data(), kN);
    second = half_tone(kHalf);
    enc->filter_sideband(2, second.data(), kN);
    EXPECT_NEAR(amplitude_at(first.data(), kHalf, f, 192000.0), 2000.0, 10.0);
    EXPECT_NEAR(amplitude_at(second.data() + kHalf, kHalf, f, 192000.0), 2000.0, 10.0);
}

// ------------------------------------------------------------ asymmetry join

// The join of the clipper's asymmetry signal, block after block on two
// chains' encoders whose stored tail passes through a third (the shared
// one), on blocks cut from one signal and weighted as a block's programme
// is (the analysis window): windowed and overlap-added as the output does
// it, the joined blocks give that signal; each joined block stays weighted
// as its programme, so where the programme fades at the block's start the
// joined signal fades with it (the hard limiter weighs that part by the
// block's output weight, up to 40 times); the middle of a block passes as
// it is, and the first block joins to silence.
TEST_F(MpxEncoderTest, TheAsymmetryJoinKeepsTheSignalAndTheBlocksWeighting) {
    Stream s(12, 1024, 192000.0f);
    const int32_t n = s.format.size, b = s.format.overlap, hop = n - b;
    auto shared = make();
    std::array<std::unique_ptr<MpxEncoder>, 2> chain{make(), make()};
    for (auto& e : chain) e->build_block(&s.format, nullptr, 0, nullptr);
    const float* syn = s.windows.synthesis_ratio;
    const float* u = s.windows.analysis;
    const auto signal = [](int32_t t) {
        return 1000.0f * std::sin(0.013f * static_cast<float>(t)) + 300.0f;
    };
    std::vector<std::vector<float>> x(3, std::vector<float>(static_cast<std::size_t>(n)));
    std::vector<std::vector<float>> joined = x;
    for (int j = 0; j < 3; ++j) {
        for (int32_t i = 0; i < n; ++i) x[j][i] = u[i] * signal(j * hop + i);
        MpxEncoder& e = *chain[static_cast<std::size_t>(j & 1)];
        BlockTailFrame f;
        ASSERT_TRUE(e.asymmetry_tail_frame(f));
        ASSERT_EQ(f.length, n);
        ASSERT_EQ(f.overlap, b);
        std::copy(x[j].begin(), x[j].end(), e.clipper_array(0));
        e.take_block_tail(*shared);
        e.blend_block_tail(f);
        shared->take_block_tail(e);
        std::copy_n(e.clipper_array(2), n, joined[j].begin());
    }
    for (int j = 1; j < 3; ++j) {
        float worst_sum = 0.0f, worst_weight = 0.0f;
        for (int32_t k = 0; k < b; ++k) {
            const float plain = syn[n - b + k] * x[j - 1][n - b + k] + syn[k] * x[j][k];
            const float kept = syn[n - b + k] * joined[j - 1][n - b + k] + syn[k] * joined[j][k];
            worst_sum = std::max(worst_sum, std::fabs(kept - plain));
            // Weighted as the block: at most the window times the signal's
            // largest value (1300).
            worst_weight = std::max(worst_weight, std::fabs(joined[j][k]) - 1300.0f * u[k]);
        }
        std::printf(
            "[ join ] block %d: overlap-add off by %.3f, above the block's weighting by "
            "%.3f\n",
            j, worst_sum, worst_weight);
        EXPECT_LT(worst_sum, 0.05f);  // float rounding
        EXPECT_LT(worst_weight, 1.0f);
        // The join's spectral step (the low-pass to 16 kHz) leaves this
        // signal (400 Hz) as it is, to float rounding.
        for (int32_t k = b; k < n - b; ++k) ASSERT_NEAR(joined[j][k], x[j][k], 0.01f);
    }
    // The first block joins to silence: its start is its own share of it.
    for (int32_t k = 0; k < b; ++k) ASSERT_LE(std::fabs(joined[0][k]), std::fabs(x[0][k]) + 1e-3f);
}

// The spectral step low-passes the encoder's current signal (clipper array
// 0, the asymmetry signal) to the band limit over the part it is asked for,
// and leaves the rest as it is: at 192 kHz with the band limit at 16 kHz a
// 1 kHz tone passes and a 40 kHz tone goes, over the first half (mode 1),
// the second half (2) or the whole block (3). The join runs the step over
// the whole block before it joins.
TEST_F(MpxEncoderTest, TheSpectralStepLowPassesTheCurrentSignalAndTheJoinRunsIt) {
    struct Case {
        const char* name;
        int32_t mode;                  // 0: the join
        bool first_half, second_half;  // low-passed
    };
    const Case cases[] = {{"first half", 1, true, false},
                          {"second half", 2, false, true},
                          {"whole block", 3, true, true},
                          {"join", 0, true, true}};
    Stream s(12, 1024, 192000.0f);
    const int32_t n = s.format.size, h = n / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = make();
        e->build_block(&s.format, nullptr, 0, nullptr);
        EXPECT_EQ(e->clipper_frequency, 16000.0f);  // the band limit after the reset
        std::vector<float> x(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            x[i] = static_cast<float>(1000.0 * std::sin(kTwoPi * 1000.0 * i / 192000.0) +
                                      1000.0 * std::sin(kTwoPi * 40000.0 * i / 192000.0));
        std::copy(x.begin(), x.end(), e->clipper_array(0));
        BlockTailFrame f;
        ASSERT_TRUE(e->asymmetry_tail_frame(f));
        if (c.mode == 0)
            e->blend_block_tail(f);
        else
            e->spectral_step(c.mode);
        const float* y = e->clipper_array(0);
        for (int half = 0; half < 2; ++half) {
            const float* part = y + half * h;
            const bool passed = half == 0 ? c.first_half : c.second_half;
            const double low = amplitude_at(part, h, 1000.0, 192000.0);
            const double high = amplitude_at(part, h, 40000.0, 192000.0);
            std::printf("[ spectral step ] %s, half %d: 1 kHz %.2f, 40 kHz %.3f\n", c.name, half,
                        low, high);
            if (passed) {
                EXPECT_NEAR(low, 1000.0, 10.0);
                EXPECT_LT(high, 10.0);
            } else {
                for (int32_t i = 0; i < h; ++i) ASSERT_EQ(part[i], x[half * h + i]);
            }
        }
    }
    // Without a block the step leaves the signal alone.
    auto none = make();
    std::fill_n(none->clipper_array(0), 8, 5.0f);
    none->spectral_step(3);
    EXPECT_EQ(none->clipper_array(0)[3], 5.0f);
}

}  // namespace
}  // namespace vantrel
