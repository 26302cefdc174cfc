// The per-channel band split: bands weighted by complementary curves add up
// to the input again, a pass-all curve gives the input itself, and split
// bands handed in are copied without any transform.
#include "modules/banddyn/band_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "tests/support/fft_tables.h"
#include "platform/fpu.h"
#include "platform/memory.h"
#include "platform/real_fft.h"
#include "platform/random.h"

namespace vantrel {
namespace {

// kN has to stay 1 << kOrder (2^12 = 4096): SetUp looks the transform up by order but hands the
// job its length separately, so changing one alone would make them disagree.
constexpr int32_t kOrder = 12;
constexpr int32_t kN = 4096;
// Channel c starts at float c * kBandChannelFloats. A channel's stride has to hold at least N + 2
// floats, since a packed spectrum has N/2 + 1 bins of two floats each.
constexpr std::size_t kPlanar = static_cast<std::size_t>(kBandBlockChannels) * kBandChannelFloats;

// The log keeps call order, and it has no lock: it suits a split run on one thread, and the
// threaded test sets no prepare callback.
struct Prepared {
    std::vector<std::pair<int32_t, int32_t>> calls;  // (band, channel)
};
// The cast is unchecked, so a test that sets job.prepare to this must point job.owner at a
// Prepared that outlives the split.
void note_prepare(void* owner, int32_t band, int32_t channel) {
    static_cast<Prepared*>(owner)->calls.emplace_back(band, channel);
}

// The job holds raw pointers into the fixture's vectors. After SetUp a test may refill a vector in
// place but must not resize or replace it, or the job would point at freed memory.
class BandSplit : public ::testing::Test {
protected:
    void SetUp() override {
        init_fft_specs();
        input.assign(kPlanar, 0.0f);
        // The odd fill values are markers: -7 in the spectrum and -3 in the bands show later which
        // floats a split wrote. The weights start at zero, so a band whose curve is never set
        // comes out silent.
        spectrum.assign(kPlanar, -7.0f);
        weighted.assign(kPlanar, 0.0f);
        weights.assign(static_cast<std::size_t>(kBandSplitMaxBands) * kBandWeightFloats, 0.0f);
        for (auto& b : bands) b.assign(kPlanar, -3.0f);
        Rand15 r(11);
        // The tone's frequency grows with the channel number, so output taken from the wrong
        // channel does not match its input.
        for (int c = 0; c < kBandBlockChannels; ++c)
            for (int32_t j = 0; j < kN; ++j)
                input[static_cast<std::size_t>(c) * kBandChannelFloats + j] = static_cast<float>(
                    5000.0 * std::sin(0.013 * j * (c + 1)) + (r.next() - 16384) * 0.2);
        job.fft = test_fft_specs()->spec(kOrder);
        job.fft_size = kN;
        job.input = input.data();
        job.spectrum = spectrum.data();
        job.weighted = weighted.data();
        job.weights = weights.data();
        // Every band gets a buffer, also those beyond band_count, so that a test can check that
        // the surplus ones keep their marker.
        for (int b = 0; b < kBandSplitMaxBands; ++b)
            job.band_inputs[static_cast<std::size_t>(b)] =
                bands[static_cast<std::size_t>(b)].data();
    }
    void TearDown() override { release_fft_specs(); }
    float* weight(int band) {
        return weights.data() + static_cast<std::size_t>(band) * kBandWeightFloats;
    }
    // j may run past kN as long as it stays inside the channel's stride; the tests use this to
    // look just behind the block.
    float sample(const std::vector<float>& v, int c, int32_t j) const {
        return v[static_cast<std::size_t>(c) * kBandChannelFloats + j];
    }
    // Three bands with linear crossovers around bins 200 and 900 that add up
    // to 1 at every bin.
    void crossover_weights() {
        // The end is inclusive: a real transform of 4096 points has 2049 bins, from 0 to N/2.
        for (int32_t k = 0; k <= kN / 2; ++k) {
            // Full weight up to bin 160, one half at 200, zero from 240 on.
            const float low = std::clamp((240.0f - k) / 80.0f, 0.0f, 1.0f);
            // Zero up to bin 860, one half at 900, full from 940 on.
            const float high = std::clamp((k - 860.0f) / 80.0f, 0.0f, 1.0f);
            weight(0)[k] = low;
            weight(2)[k] = high;
            // Taking the rest makes the three add up to 1 apart from rounding. It cannot go
            // negative because the low ramp ends at 240, well before the high one starts at 860.
            weight(1)[k] = 1.0f - low - high;
        }
    }

    std::vector<float> input, spectrum, weighted, weights;
    std::array<std::vector<float>, kBandSplitMaxBands> bands;
    BandSplitJob job;
};

TEST_F(BandSplit, ComplementaryBandsSumBackToTheInputAndEachHoldsItsShare) {
    crossover_weights();
    job.band_count = 3;
    Prepared prepared;
    job.prepare = &note_prepare;
    job.owner = &prepared;
    split_channel(job, 2);
    double worst = 0.0;
    // The factor of ten checked below depends on the tone and noise levels in SetUp: the middle
    // band covers far more bins than the low one, so louder noise shrinks the ratio.
    double energy[3] = {};
    for (int32_t j = 0; j < kN; ++j) {
        const double sum = sample(bands[0], 2, j) + sample(bands[1], 2, j) + sample(bands[2], 2, j);
        worst = std::max(worst, std::fabs(sum - sample(input, 2, j)));
        for (int b = 0; b < 3; ++b)
            energy[b] += static_cast<double>(sample(bands[b], 2, j)) * sample(bands[b], 2, j);
    }
    EXPECT_LT(worst, 0.05) << "16-bit units, float FFT rounding";
    // The 5 kHz-scale tone of channel 2 (0.039 rad/sample, bin 25) is in the
    // low band; the noise spreads over all three.
    EXPECT_GT(energy[0], 10.0 * energy[1]);
    EXPECT_GT(energy[1], 0.0);
    EXPECT_GT(energy[2], 0.0);
    // Other channels untouched.
    for (int32_t j = 0; j < kN; ++j) ASSERT_EQ(sample(bands[0], 1, j), -3.0f);
    // The callback is expected once per band, in ascending order, with the channel being split.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(prepared.calls, expected);
}

TEST_F(BandSplit, APassAllCurveGivesTheInputAndTheOthersSilence) {
    // The + 1 includes bin N/2. Bands 0 and 2 keep the zero curves from SetUp but still count
    // among the three bands.
    std::fill(weight(1), weight(1) + kN / 2 + 1, 1.0f);
    job.band_count = 3;
    split_channel(job, 0);
    double worst = 0.0;
    for (int32_t j = 0; j < kN; ++j) {
        worst = std::max(
            worst, static_cast<double>(std::fabs(sample(bands[1], 0, j) - sample(input, 0, j))));
        // The compare is exact, and the -3 marker would fail it, so silence has to be written and
        // not just left out. A negative zero passes as equal.
        ASSERT_EQ(sample(bands[0], 0, j), 0.0f);
        ASSERT_EQ(sample(bands[2], 0, j), 0.0f);
    }
    EXPECT_LT(worst, 0.02);
}

TEST_F(BandSplit, NoBandsStillTransformsAndPreSplitBandsAreCopiedWithoutOne) {
    job.band_count = 0;
    split_channel(job, 1);
    EXPECT_NE(sample(spectrum, 1, 0), -7.0f) << "the forward transform ran";
    for (int32_t j = 0; j < kN; ++j) ASSERT_EQ(sample(bands[0], 1, j), -3.0f);

    std::vector<float> pre(static_cast<std::size_t>(kBandSplitMaxBands) * kPreSplitBandFloats);
    // The values repeat only every 9973 floats and are small enough to be exact as float, so a
    // copy from a slightly wrong offset shows up.
    for (std::size_t i = 0; i < pre.size(); ++i) pre[i] = static_cast<float>(i % 9973);
    // The first split overwrote channel 1 of the spectrum; the marker goes back in before the
    // check that no transform runs.
    std::fill(spectrum.begin(), spectrum.end(), -7.0f);
    // The job keeps its transform, input and weights, so the checks below show that pre_split
    // takes precedence over them.
    job.pre_split = pre.data();
    job.band_count = 2;
    // Channel 4 makes both strides count: the source offset is the band times kPreSplitBandFloats
    // plus 4 * kBandChannelFloats. It needs a block of at least five channels.
    split_channel(job, 4);
    for (int b = 0; b < 2; ++b)
        for (int32_t j = 0; j < kN; ++j)
            ASSERT_EQ(sample(bands[b], 4, j),
                      pre[b * static_cast<std::size_t>(kPreSplitBandFloats) +
                          4 * kBandChannelFloats + j]);
    EXPECT_EQ(sample(bands[0], 4, kN), -3.0f) << "N floats only";
    EXPECT_EQ(sample(bands[2], 4, 0), -3.0f) << "bands beyond the count untouched";
    for (int32_t j = 0; j < kN + 2; ++j) ASSERT_EQ(sample(spectrum, 4, j), -7.0f) << "no transform";
}

TEST_F(BandSplit, ChannelsRunAtTheSameTimeGiveTheSameBandsAsOneByOne) {
    crossover_weights();
    job.band_count = 3;
    for (int c = 0; c < kBandBlockChannels; ++c) split_channel(job, c);
    // This is a deep copy, so the threaded run cannot alter the reference.
    const auto serial = bands;
    // Filling in place keeps the job's pointers valid, and clearing the serial results keeps them
    // from passing for threaded ones.
    for (auto& b : bands) std::fill(b.begin(), b.end(), -3.0f);
    std::vector<std::thread> threads;
    // The threads share one job and its buffers and are kept apart only by the channel's stride. c
    // is captured by value because the loop changes it. Channel 0 runs on the test's own thread.
    for (int c = 1; c < kBandBlockChannels; ++c)
        threads.emplace_back([this, c] { split_channel(job, c); });
    split_channel(job, 0);
    // The bands may be compared only after all threads have joined, and destroying a thread that
    // is still joinable would end the program.
    for (auto& t : threads) t.join();
    for (int b = 0; b < 3; ++b) EXPECT_EQ(bands[b], serial[b]) << "band " << b;
}

// The split's bands against the straightforward form (forward transform,
// weights per bin, the input-preserving scaled inverse, then the factor back
// to the block's window), bit for bit, on buffers laid out as the container
// lays out its own (FFTW's alignment).
TEST(BandSplitExactness, BandsMatchTheStraightforwardSplitBitForBit) {
    init_fft_specs();
    struct Case {
        const char* name;
        int32_t order;
        int signal;    // 0 tones and noise, 1 an impulse, 2 full-scale square
        bool windows;  // the split under its own window (into and back)
        int32_t bands;
    };
    // No case may ask for more than kBandSplitMaxBands bands, the size of the weight and band
    // buffers allocated below.
    const Case cases[] = {
        {"tones 4096", 12, 0, false, 3}, {"tones 4096 windowed", 12, 0, true, 5},
        {"impulse 2048", 11, 1, true, 9}, {"square 1024", 10, 2, false, 2},
        {"tones 512 windowed", 9, 0, true, 4},
    };
    const std::size_t planar = kPlanar;
    auto in = make_aligned_array<float>(planar);
    auto spec = make_aligned_array<float>(planar);
    auto weighted = make_aligned_array<float>(planar);
    auto into = make_aligned_array<float>(kBandChannelFloats);
    auto back = make_aligned_array<float>(kBandChannelFloats);
    std::vector<float> weights(static_cast<std::size_t>(kBandSplitMaxBands) * kBandWeightFloats);
    std::array<AlignedArray<float>, kBandSplitMaxBands> bands;
    for (auto& b : bands) b = make_aligned_array<float>(planar);
    auto ref_spec = make_aligned_array<float>(kBandChannelFloats);
    auto ref_weighted = make_aligned_array<float>(kBandChannelFloats);
    auto ref_out = make_aligned_array<float>(kBandChannelFloats);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int32_t n = 1 << k.order;
        const RealFft* fft = test_fft_specs()->spec(k.order);
        ASSERT_NE(fft, nullptr);
        // The two 4096 tone cases get the same seed, 4096 + 0, and so the same signal with and
        // without windows.
        Rand15 r(static_cast<uint32_t>(n + k.signal));
        for (int c = 0; c < kBandBlockChannels; ++c)
            for (int32_t j = 0; j < n; ++j) {
                // The impulse sits one sample later per channel: for n = 2048, channel 3 has it at
                // 682 + 3 = 685. The square wave flips every 37 + c samples, starting low.
                float v = 0.0f;
                if (k.signal == 0)
                    v = static_cast<float>(9000.0 * std::sin(0.021 * j * (c + 1)) +
                                           (r.next() - 16384) * 0.3);
                else if (k.signal == 1)
                    v = j == n / 3 + c ? 32767.0f : 0.0f;
                else
                    v = ((j / (37 + c)) & 1) != 0 ? 32767.0f : -32768.0f;
                in[static_cast<std::size_t>(c) * kBandChannelFloats + j] = v;
            }
        for (int32_t j = 0; j < n; ++j) {
            // The half-sample shift keeps u above zero at both ends, so the division in the next
            // line stays finite.
            const float u = 0.5f - 0.5f * std::cos(6.2831853f * (j + 0.5f) / n);
            // The factor is about 0.87 in the middle of the block and grows steeply towards the
            // ends; back undoes it sample by sample.
            into[j] = std::sqrt(0.75f / u);
            back[j] = 1.0f / into[j];
        }
        // Bands of uneven widths with curves that add up to 1.
        const int32_t half = n / 2;
        for (int32_t b = 0; b < k.bands; ++b)
            for (int32_t bin = 0; bin <= half; ++bin) {
                const float lo = static_cast<float>(b) * half / k.bands;
                const float hi = static_cast<float>(b + 1) * half / k.bands;
                // Each curve ramps at both edges: 0.5 / 3, about 0.17, at its lower limit lo, and
                // 1 from 2.5 bins further in.
                weights[static_cast<std::size_t>(b) * kBandWeightFloats + bin] =
                    std::clamp(std::min(bin - lo + 0.5f, hi - bin + 0.5f) / 3.0f, 0.0f, 1.0f);
            }
        BandSplitJob job;
        job.fft = fft;
        job.fft_size = n;
        job.band_count = k.bands;
        job.input = in.get();
        job.spectrum = spec.get();
        job.weighted = weighted.get();
        job.weights = weights.data();
        job.into = k.windows ? into.get() : nullptr;
        job.back = k.windows ? back.get() : nullptr;
        for (int b = 0; b < kBandSplitMaxBands; ++b) job.band_inputs[b] = bands[b].get();
        for (int c = 0; c < kBandBlockChannels; ++c) split_channel(job, c);
        // All channels were split above; the reference is worked out for the first, one inner and
        // the last.
        for (int c : {0, 3, kBandBlockChannels - 1}) {
            const float* x = in.get() + static_cast<std::size_t>(c) * kBandChannelFloats;
            if (k.windows) {
                // The windowed samples go into the reference buffer, which is then transformed in
                // place, so the input stays as the split saw it.
                for (int32_t j = 0; j < n; ++j) ref_spec[j] = x[j] * into[j];
                fft->forward(ref_spec.get(), ref_spec.get());
            } else {
                fft->forward(x, ref_spec.get());
            }
            for (int32_t b = 0; b < k.bands; ++b) {
                const float* w = weights.data() + static_cast<std::size_t>(b) * kBandWeightFloats;
                // Floats 2k and 2k + 1 are the two parts of bin k and share its weight: floats 6
                // and 7 both take w[3]. The product gets its own buffer because the next band
                // needs ref_spec unweighted.
                for (int32_t i = 0; i < n + 2; ++i) ref_weighted[i] = ref_spec[i] * w[i >> 1];
                fft->inverse(ref_weighted.get(), ref_out.get());
                if (k.windows) SplitWindows::apply(ref_out.get(), back.get(), n);
                const float* got = bands[b].get() + static_cast<std::size_t>(c) * kBandChannelFloats;
                // Comparing bytes is stricter than ==: it tells 0 from -0. Only the n floats of
                // the block count, not the rest of the stride.
                EXPECT_EQ(std::memcmp(got, ref_out.get(), sizeof(float) * n), 0)
                    << "band " << b << " channel " << c;
            }
        }
    }
    release_fft_specs();
}

// The scale and the factor back applied in one pass give the floats of the
// two passes one after the other, for lengths that end inside a vector step.
TEST(BandSplitExactness, ScaleBackEqualsScaleThenFactor) {
    for (int32_t n : {1, 3, 4, 7, 64, 1023}) {
        std::vector<float> x(n), y, f(n);
        for (int32_t i = 0; i < n; ++i) {
            x[i] = 1234.567f * std::sin(0.7f * i) + 0.1f * i;
            f[i] = 0.3f + 0.011f * i;
        }
        const float scale = 1.0f / 4096.0f;
        y = x;
        for (int32_t i = 0; i < n; ++i) y[i] *= scale;
        // scale_back works in place, so this check runs on a copy and x stays unscaled for the
        // second one.
        std::vector<float> only_scale = x;
        scale_back(only_scale.data(), scale, nullptr, n);
        EXPECT_EQ(only_scale, y) << n;
        // y held the scaled values for the check above; from here on it is the two-pass result.
        SplitWindows::apply(y.data(), f.data(), n);
        scale_back(x.data(), scale, f.data(), n);
        EXPECT_EQ(x, y) << n;
    }
}

// The AVX2 and the portable forms of the split's bin weighting and of the
// scale back, bit for bit, over lengths around both vector widths (the
// packed spectra of 256 and 4096 points among them), with values at the
// edges: zeros of either sign, infinities, NaN, products that overflow. The
// processor running the tests must have AVX2: both forms are what is tested.
TEST(BandSplitExactness, AvxTwoAndPortableFormsGiveTheSameFloats) {
    // The assertion ends the test before an AVX2 instruction could stop the process on a processor
    // without them.
    ASSERT_TRUE(cpu_has_avx2()) << "this processor has no AVX2: the AVX2 forms cannot be compared";
    const float inf = std::numeric_limits<float>::infinity();
    const float edges[] = {0.0f, -0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN(),
                           3.0e38f};
    Rand15 random(17);
    auto value = [&random] { return static_cast<float>(random.next() - 16384) * 0.37f; };
    for (int32_t n : {1, 2, 7, 8, 9, 15, 16, 17, 33, 258, 4098}) {
        SCOPED_TRACE(::testing::Message() << "floats " << n);
        const auto m = static_cast<std::size_t>(n);
        // Two floats share a weight, so m / 2 + 1 covers odd lengths too: 33 floats read weights 0
        // to 16.
        std::vector<float> x(m), f(m), w(m / 2 + 1);
        for (std::size_t i = 0; i < m; ++i) {
            x[i] = value();
            f[i] = 0.001f * value();
        }
        for (float& v : w) v = 0.0001f * value();
        for (std::size_t i = 0; i < m; i += 4) x[i] = edges[(i / 4) % std::size(edges)];
        // Steps of four floats and three bins let edge values meet both ordinary values and each
        // other: x[12] = -inf meets w[6] = inf, while w[15] = 3.0e38 overflows with most ordinary
        // samples.
        for (std::size_t i = 0; i < w.size(); i += 3) w[i] = edges[(i / 3) % std::size(edges)];

        // Both outputs start from the same filler, so a tail float that only one form writes shows
        // as a difference.
        std::vector<float> a(m, 9.0f), b(m, 9.0f);
        weight_bins_portable(x.data(), w.data(), a.data(), n);
        weight_bins_avx2(x.data(), w.data(), b.data(), n);
        // The bytes are compared because NaN never equals itself under ==.
        EXPECT_EQ(std::memcmp(a.data(), b.data(), m * sizeof(float)), 0) << "weights";
        for (const float* back : {static_cast<const float*>(nullptr), static_cast<const float*>(f.data())}) {
            // Both forms scale in place, so each round starts again from the untouched x.
            a = x;
            b = x;
            scale_back_portable(a.data(), 1.0f / 4096.0f, back, n);
            scale_back_avx2(b.data(), 1.0f / 4096.0f, back, n);
            EXPECT_EQ(std::memcmp(a.data(), b.data(), m * sizeof(float)), 0)
                << (back == nullptr ? "scale" : "scale and back");
        }
    }
}

}  // namespace
}  // namespace vantrel
