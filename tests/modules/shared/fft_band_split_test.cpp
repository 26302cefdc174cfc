// The band split's own steps: the band limit of the input spectra and the
// width of the recombination ramps.
#include "modules/shared/fft_band_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/support/fft_tables.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/real_fft.h"

namespace vantrel {
namespace {

// The band split of an impulse has every bin at 1: after the band limit and
// a band that passes everything, bin k of the band's spectrum is what the
// limit left of it.
TEST(FftBandSplit, BandLimitRampsDownToTheCutoffAndKeepsTheTopBin) {
    init_fft_specs();
    struct Case {
        int order;
        float rate, hz;
        int cut;    // first zeroed bin
        int start;  // bin where the ramp would be 1.0
    };
    const Case cases[] = {
        // 24 kHz at 44.1 kHz: the cutoff lies above the spectrum, nothing changes.
        {11, 44100.0f, 24000.0f, 1024, 1104},
        // 10 kHz at 4096 frames: bin 928, a ramp of 20 bins below it.
        {12, 44100.0f, 10000.0f, 928, 908},
        // At 48 kHz the ramp is 20 x 44100 / 48000 = 18.4 bins wide.
        {12, 48000.0f, 6000.0f, 512, 493},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        const int n = 1 << c.order;
        FftBandSplit split(1);
        split.use_transforms(test_fft_specs());
        split.set_order(c.order);
        split.set_edges(0, 0, 0, n / 2 + 1, n / 2 + 1);
        const float weight = 1.0f;
        split.build_curves(&weight, BandSlope::RaisedCosine);
        std::vector<float> impulse(static_cast<std::size_t>(n), 0.0f);
        impulse[0] = 1.0f;
        split.analyse(impulse.data(), impulse.data());
        EXPECT_EQ(split.band_limit(c.rate, c.hz), c.cut);
        std::vector<float> syn(static_cast<std::size_t>(n), 1.0f);
        split.split(0, syn.data());
        // Back to the spectrum of ring A's left channel.
        std::vector<float> band(static_cast<std::size_t>(n)),
            spectrum(static_cast<std::size_t>(n) + 2);
        for (int i = 0; i < n; ++i) band[static_cast<std::size_t>(i)] = split.ring_a(0)[2 * i];
        test_fft_specs()->spec(c.order)->forward(band.data(), spectrum.data());
        const float step = 1.0f / (static_cast<float>(c.cut - c.start) + 0.00001f);
        for (int k = 0; k <= n / 2; ++k) {
            const float expected = k == n / 2     ? 1.0f
                                   : k >= c.cut   ? 0.0f
                                   : k >= c.start ? 1.0f - static_cast<float>(k - c.start) * step
                                                  : 1.0f;
            ASSERT_NEAR(spectrum[2 * static_cast<std::size_t>(k)], expected, 1e-5) << "bin " << k;
        }
    }
}

// A band that passes every bin at 1 gives back each channel's transform
// pair bit for bit, on both sides of the size from which the band spectra
// are used up by their inverses: the same floats as the inverse that keeps
// its spectrum.
TEST(FftBandSplit, APassingBandIsTheKeepingInverseBitForBit) {
    init_fft_specs();
    for (int order : {8, 9, 10, 11, 12}) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        FftBandSplit split(1);
        split.use_transforms(test_fft_specs());
        split.set_order(order);
        split.set_edges(0, 0, 0, n / 2 + 1, n / 2 + 1);
        const float weight = 1.0f;
        split.build_curves(&weight, BandSlope::RaisedCosine);
        auto store = make_aligned_array<float>(4 * (static_cast<std::size_t>(n) + 16));
        float* left = store.get();
        float* right = left + n + 16;
        float* spectrum = right + n + 16;
        float* expected = spectrum + n + 16;
        Rand15 rng(static_cast<uint32_t>(order));
        for (int i = 0; i < n; ++i) {
            left[i] = static_cast<float>(rng.next()) - 16384.0f;
            right[i] = 0.25f * left[i] + static_cast<float>(rng.next()) * 0.01f;
        }
        split.analyse(left, right);
        std::vector<float> syn(static_cast<std::size_t>(n), 1.0f);
        split.split(0, syn.data());
        for (int ch = 0; ch < 2; ++ch) {
            test_fft_specs()->spec(order)->forward(ch == 0 ? left : right, spectrum);
            test_fft_specs()->spec(order)->inverse(spectrum, expected);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(split.ring_a(0)[2 * i + ch], expected[i]) << ch << " " << i;
        }
    }
}

// The direct recombination adds the bands' rings C in band order, every
// frame of both channels (the frames past the last group of four too).
TEST(FftBandSplit, DirectSumsAddTheBandsInOrderBitForBit) {
    init_fft_specs();
    for (int order : {1, 2, 3, 6, 11}) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        constexpr int kBands = 3;
        FftBandSplit split(kBands);
        split.use_transforms(test_fft_specs());
        split.set_order(order);
        Rand15 rng(static_cast<uint32_t>(40 + order));
        for (int b = 0; b < kBands; ++b)
            for (int i = 0; i < 2 * n; ++i)
                split.ring_c(b)[i] = (static_cast<float>(rng.next()) - 16384.0f) * 0.37f;
        split.clear_sums();
        for (int b = 0; b < kBands; ++b) split.add_direct(b);
        for (int i = 0; i < n; ++i)
            for (int ch = 0; ch < 2; ++ch) {
                float sum = 0.0f;
                for (int b = 0; b < kBands; ++b) sum += split.ring_c(b)[2 * i + ch];
                ASSERT_EQ((ch == 0 ? split.sum_left() : split.sum_right())[i], sum) << ch << " " << i;
            }
    }
}

// A band through the spectrum between two ramps: the bins from the lower
// to the upper end at 1, bin j of each ramp (counted away from the flat
// run) at exactly 1 - j / width, and nothing beyond the ramps. A weight
// formed as 1 - j x (1 / width) is one unit in the last place off for some
// bins of widths such as 6, 7, 10 and 12, which the widths 1 to 64 cover.
// The band is an impulse, whose spectrum is 1 in every bin, so the
// accumulated spectrum holds the weights as they are.
TEST(FftBandSplit, SpectralRampsFallLinearlyOverTheirWidth) {
    init_fft_specs();
    constexpr int kOrder = 8;
    constexpr int n = 1 << kOrder;
    FftBandSplit split(1);
    split.use_transforms(test_fft_specs());
    split.set_order(kOrder);
    BandRecombination r(1);
    std::fill_n(r.ring_c(0), 2 * n, 0.0f);
    r.ring_c(0)[0] = r.ring_c(0)[1] = 1.0f;
    constexpr int lo = 70, hi = 80;
    for (int width = 1; width <= 64; ++width) {
        SCOPED_TRACE(width);
        split.clear_sums(r);
        split.add_spectral_ramps(r, 0, lo, hi, width);
        const float* acc = r.accumulated_left();
        for (int k = 0; k <= n / 2; ++k) {
            const int j = k >= hi ? k - hi : lo - 1 - k;
            const float expected = k >= lo && k < hi ? 1.0f
                                   : j < width
                                       ? 1.0f - static_cast<float>(j) / static_cast<float>(width)
                                       : 0.0f;
            ASSERT_EQ(acc[2 * k], expected) << "bin " << k;
        }
    }
}

// trunc(hz x N / rate), held within 0 .. N/2 + 1: a bound is reached exactly,
// a value just short of it truncates below it, and what is no number (or
// no rate) gives bin 0.
TEST(FftBandSplit, BandBinTruncatesWithinItsRange) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double hz, rate;
        int32_t bin;
    };
    const Case cases[] = {
        {1000.0, 44100.0, 46},             // the bin position 46.44 truncates
        {21.533203125, 44100.0, 1},        // exactly 1
        {21.5, 44100.0, 0},                // just under bin 1 (0.998)
        {22050.0, 44100.0, 1024},          // N/2
        {22071.533203125, 44100.0, 1025},  // exactly N/2 + 1
        {22071.5, 44100.0, 1024},          // just under N/2 + 1 (1024.998)
        {30000.0, 44100.0, 1025},
        {kInf, 44100.0, 1025},
        {1e300, 44100.0, 1025},
        {-1.0, 44100.0, 0},
        {-0.0, 44100.0, 0},
        {-kInf, 44100.0, 0},
        {kNaN, 44100.0, 0},
        {1000.0, 0.0, 0},
        {1000.0, kNaN, 0},
        {1000.0, -44100.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(band_bin(c.hz, 2048, c.rate), c.bin) << c.hz << " " << c.rate;
}

TEST(FftBandSplit, RecombinationRampNarrowsWithTheClipsOfTheBlock) {
    struct Case {
        int number, n, clip_count;
        float attack, recovery;
        int width;
    };
    const Case cases[] = {
        {1, 4096, 100, 0.2f, 0.00015f, 3},  // the two lowest bands always 3
        {2, 4096, 0, 0.0f, 0.0f, 3},
        {3, 4096, 0, 0.2f, 0.00015f, 6},      // 16 - 600 < 0: N x 3 / 2048
        {5, 2048, 0, 0.0004f, 0.00005f, 16},  // 16 - trunc(0.4)
        {5, 2048, 10, 0.0004f, 0.00005f, 6},  // 16 - trunc(10.4)
        {3, 512, 0, 0.0f, 0.0f, 4},           // min(16, max(3, 4))
    };
    for (const Case& c : cases)
        EXPECT_EQ(recombination_ramp(c.number, c.n, c.clip_count, c.attack, c.recovery), c.width)
            << c.number << " " << c.n << " " << c.clip_count;
}

}  // namespace
}  // namespace vantrel
