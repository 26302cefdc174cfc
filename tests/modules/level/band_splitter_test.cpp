/*
 * Tests the filter that cuts a stereo block into a low band and its complement. Some cases push a
 * spectrum of ones through the band window, so that the result is the window itself and can be
 * checked bin by bin against edges worked out from the rate and FFT order. The others send a sum
 * of four tones through split_bands and compare band, complement and input sample by sample. Both
 * routes take their edges from band_window, which has to be filled in before the window is applied
 * or the block is split.
 */
#include "engine/dsp/band_splitter.h"

#include <gtest/gtest.h>

#include <memory>

#include "level_fixture.h"

namespace vantrel::level_test {
namespace {

class BandSplitter : public LevelTest {
protected:
    // The order fixes the FFT size and, with the rate, the bin width on which the window's edges
    // in Hz land: 44100 / 8192 = 5.38 Hz for order 13.
    std::unique_ptr<SpectralFilterModule> make(int order, float rate) {
        auto m = std::make_unique<SpectralFilterModule>(0, 0, 0, uint8_t{1});
        m->set_fft_order_subblocks(order);
        m->rate = rate;
        return m;
    }
    // The window as seen on a spectrum of ones (left real part of each bin).
    std::vector<float> window_of(SpectralFilterModule& m) {
        const int n = m.fft_size;
        auto s = buffer(2 * n + 8);
        // A bin takes four floats, left then right as real and imaginary parts, so the n/2 + 1
        // bins from DC to Nyquist fill 2n + 4 floats; the buffer is a little longer.
        for (int i = 0; i < 2 * n + 4; ++i) s[i] = 1.0f;
        apply_band_window(m, s.get());
        std::vector<float> w(n / 2 + 1);
        for (int k = 0; k <= n / 2; ++k) w[k] = s[4 * k];
        return w;
    }
    // Tones on bins of a 4096-point block at 44100 Hz (so periodic in the
    // block): 64.6 Hz, 193.8 Hz (inside a 150-250 Hz ramp), 1238.2 Hz and
    // 9001.2 Hz.
    static constexpr double kBin = 44100.0 / 4096.0;
    static void programme(float* x, int frames, double rate) {
        // The first tone overwrites the buffer and the later ones, with the last argument true,
        // add to it, so this order matters. Left and right amplitudes differ so that a mix-up of
        // channels shows.
        sine(x, frames, 6 * kBin, 3000.0, 2000.0, rate);
        sine(x, frames, 18 * kBin, 1500.0, 2500.0, rate, 0, true);
        sine(x, frames, 115 * kBin, 1000.0, 800.0, rate, 0, true);
        sine(x, frames, 836 * kBin, 500.0, 700.0, rate, 0, true);
    }
};

TEST_F(BandSplitter, RampOf150To250HzAt8192Points) {
    auto m = make(13, 44100.0f);
    m->band_window->upper_ramp_start = 150.0f;
    m->band_window->upper_edge = 250.0f;
    const std::vector<float> w = window_of(*m);
    for (int k = 0; k < 27; ++k) ASSERT_EQ(w[k], 1.0f) << k;
    EXPECT_FLOAT_EQ(w[27], 1.0f);
    // 150 Hz falls in bin 27 and 250 Hz in bin 46, so the ramp has 19 steps and bin 45 is one step
    // above zero: 1/19 = 0.0526.
    EXPECT_NEAR(w[45], 0.0526f, 1e-4f);
    for (int k = 27; k < 45; ++k) ASSERT_GT(w[k], w[k + 1]) << k;
    for (int k = 46; k < 4096; ++k) ASSERT_EQ(w[k], 0.0f) << k;
    EXPECT_EQ(w[4096], 1.0f);  // the Nyquist bin passes the window
}

TEST_F(BandSplitter, WindowShapes) {
    struct Case {
        const char* name;
        float ramp_start, cutoff;
        uint8_t hard;
        // Both are searched below the Nyquist bin, which passes the window whatever the cutoff. A
        // linear ramp still is 1 at its start bin, so the first bin below one comes one later:
        // automatic start 46 - 40 = 6 gives 7.
        int first_below_one, first_zero;  // -1: no such bin
    };
    // Automatic width: 40 bins below u = 46 at N = 8192; hard edge: a step at u.
    const Case cases[] = {
        {"automatic", -1.0f, 250.0f, 0, 7, 46},
        {"hard", 150.0f, 250.0f, 1, 46, 46},
        {"cutoff at Nyquist", 150.0f, 22050.0f, 0, 28, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = make(13, 44100.0f);
        m->band_window->upper_ramp_start = c.ramp_start;
        m->band_window->upper_edge = c.cutoff;
        m->band_window->upper_hard_edge = c.hard;
        const std::vector<float> w = window_of(*m);
        int below = -1;
        int zero = -1;
        for (int k = 0; k < 4096; ++k) {
            if (below < 0 && w[k] < 1.0f) below = k;
            if (zero < 0 && w[k] == 0.0f) zero = k;
        }
        EXPECT_EQ(below, c.first_below_one);
        EXPECT_EQ(zero, c.first_zero);
    }
}

TEST_F(BandSplitter, SkirtBelowTwentyHertz) {
    auto m = make(13, 44100.0f);
    m->band_window->lower_edge_on = 1;  // skirt at 20 Hz, hop 4096 -> r = 0.025
    const std::vector<float> w = window_of(*m);
    EXPECT_NEAR(w[3], 0.2848f, 1e-3f);
    // Below the skirt each step down towards DC multiplies by r once more: bin 2 has one factor r
    // beyond bin 3, bin 0 has three.
    EXPECT_NEAR(w[2], 0.2848f * 0.025f, 1e-4f);
    EXPECT_NEAR(w[0], 0.2848f * 0.025f * 0.025f * 0.025f, 1e-6f);
    EXPECT_EQ(w[4], 1.0f);
}

TEST_F(BandSplitter, RampBelowBinZeroScalesTheDcPair) {
    auto m = make(13, 44100.0f);
    m->band_window->upper_edge = 20.0f;  // u = 3, automatic start 40 bins lower
    // Starting the means at 1 makes them read back as the factor applied: the ramp runs from bin
    // -37 to bin 3, so DC gets 1 - 37/40 = 0.075.
    m->frame_mean[0] = m->frame_mean[1] = 1.0f;
    const std::vector<float> w = window_of(*m);
    EXPECT_LT(w[0], 1.0f);
    EXPECT_GT(w[0], 0.0f);
    EXPECT_EQ(w[3], 0.0f);
    EXPECT_NEAR(m->frame_mean[0], 1.0f - 37.0f / 40.0f, 1e-4f);  // y = 3 - 40, H = 1/40
}

TEST_F(BandSplitter, BandPlusComplementIsTheInput) {
    // General path (fast paths off) and fast paths; the fast paths also drop
    // the Nyquist bin, which the programme does not have.
    struct Case {
        const char* name;
        int out2_mode;
    };
    const Case cases[] = {{"general", 0}, {"fast", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = make(12, 44100.0f);
        m->band_window->upper_ramp_start = 150.0f;
        m->band_window->upper_edge = 250.0f;
        const int n = 4096;
        auto x = buffer(2 * n + 8);
        auto band = buffer(2 * n + 8);
        auto comp = buffer(2 * n + 8);
        auto bb = buffer(2 * n + 8);
        auto spec = buffer(2 * n + 8);
        programme(x.get(), n, 44100.0);
        std::vector<float> orig(x.get(), x.get() + 2 * n);
        // The two mode numbers after the frame count say what the block and out1 receive. As used
        // in these tests, 2 is the band and 3 the complement in either place; 0 leaves the block
        // alone, and 1 goes with a null out1. The second call reads the same block, so the first
        // must not change it.
        split_bands(*m, &context_, bb.get(), spec.get(), x.get(), band.get(), nullptr, n, 0, 2,
                    c.out2_mode);
        split_bands(*m, &context_, bb.get(), spec.get(), x.get(), comp.get(), nullptr, n, 0, 3,
                    c.out2_mode);
        for (int i = 0; i < 2 * n; ++i) {
            ASSERT_EQ(x[i], orig[i]) << "block kept";
            ASSERT_NEAR(band[i] + comp[i], orig[i], 0.1f) << i;
        }
        // The 60 Hz tone is in the band, the others in the complement.
        EXPECT_NEAR(amplitude_at(band.get(), n, 0, 6 * kBin, 44100.0), 3000.0, 0.1);
        EXPECT_NEAR(amplitude_at(comp.get(), n, 0, 6 * kBin, 44100.0), 0.0, 0.1);
        EXPECT_NEAR(amplitude_at(comp.get(), n, 1, 115 * kBin, 44100.0), 800.0, 0.1);
        EXPECT_NEAR(amplitude_at(band.get(), n, 1, 836 * kBin, 44100.0), 0.0, 0.1);
        // 193.8 Hz is bin 18 of the ramp from bin 13 to bin 23: factor 1 - 5/10.
        EXPECT_NEAR(amplitude_at(band.get(), n, 1, 18 * kBin, 44100.0), 2500.0 * 0.5, 1.0);
        EXPECT_TRUE(all_finite(band.get(), 2 * n));
    }
}

TEST_F(BandSplitter, FastPathsAgreeWithTheGeneralPath) {
    auto m = make(12, 44100.0f);
    m->band_window->upper_ramp_start = 1000.0f;
    // The ramp runs from bin 92 to bin 492, so the 1238 Hz tone at bin 115 is split between the
    // outputs (band factor 1 - 23/400 = 0.94) and a path that differs on the ramp would show.
    m->band_window->upper_edge = 5300.0f;
    const int n = 4096;
    auto x = buffer(2 * n + 8);
    programme(x.get(), n, 44100.0);
    auto bb = buffer(2 * n + 8);
    auto spec = buffer(2 * n + 8);
    // (3, 2): band into out1 and block - band in place, fast and general.
    auto fast_block = buffer(2 * n + 8);
    auto fast_band = buffer(2 * n + 8);
    auto gen_block = buffer(2 * n + 8);
    auto gen_band = buffer(2 * n + 8);
    // Each call overwrites its block, so every path gets its own copy of the programme.
    std::copy(x.get(), x.get() + 2 * n, fast_block.get());
    std::copy(x.get(), x.get() + 2 * n, gen_block.get());
    split_bands(*m, &context_, bb.get(), spec.get(), fast_block.get(), fast_band.get(), nullptr, n,
                3, 2, 1);
    split_bands(*m, &context_, bb.get(), spec.get(), gen_block.get(), gen_band.get(), nullptr, n, 3,
                2, 0);
    for (int i = 0; i < 2 * n; ++i) {
        ASSERT_NEAR(fast_band[i], gen_band[i], 0.1f) << i;
        ASSERT_NEAR(fast_block[i], gen_block[i], 0.1f) << i;
    }
    // In-place band (2, 1) and complement (3, 1).
    auto in_band = buffer(2 * n + 8);
    auto in_comp = buffer(2 * n + 8);
    std::copy(x.get(), x.get() + 2 * n, in_band.get());
    std::copy(x.get(), x.get() + 2 * n, in_comp.get());
    split_bands(*m, &context_, bb.get(), spec.get(), in_band.get(), nullptr, nullptr, n, 2, 1, 1);
    split_bands(*m, &context_, bb.get(), spec.get(), in_comp.get(), nullptr, nullptr, n, 3, 1, 1);
    // The general path's results serve as reference here too: its out1 for the band, its block for
    // the complement.
    for (int i = 0; i < 2 * n; ++i) {
        ASSERT_NEAR(in_band[i], gen_band[i], 0.1f) << i;
        ASSERT_NEAR(in_comp[i], gen_block[i], 0.1f) << i;
    }
}

TEST_F(BandSplitter, RawSpectrumModeWithComplement) {
    auto m = make(11, 44100.0f);
    m->band_window->upper_ramp_start = 150.0f;
    m->band_window->upper_edge = 250.0f;
    const int n = 2048;
    auto x = buffer(2 * n + 8);
    programme(x.get(), n, 44100.0);
    std::vector<float> orig(x.get(), x.get() + 2 * n);
    auto out1 = buffer(2 * n + 8);
    auto bb = buffer(2 * n + 8);
    auto spec = buffer(2 * n + 8);
    auto expect_spec = buffer(2 * n + 8);
    // The transform is called directly here, not through split_bands, which is handed the context,
    // so the module needs it attached first.
    m->attach_context(context_);
    m->fft_forward_stereo_interleaved(expect_spec.get(), 11, orig.data());
    // Block mode 7 leaves the spectrum in the block, before any window, and the band's samples end
    // up in the bb buffer, which is why bb and out1 add up to the input. At 2048 points the 1238
    // Hz tone lies between two bins, which does not matter for a check of the sum.
    split_bands(*m, &context_, bb.get(), spec.get(), x.get(), out1.get(), nullptr, n, 7, 3, 0);
    for (int i = 0; i < 2 * n; ++i) {
        ASSERT_FLOAT_EQ(x[i], expect_spec[i]) << "block holds its spectrum";
        ASSERT_NEAR(out1[i] + bb[i], orig[i], 0.1f) << "out1 is the complement";
    }
}

TEST_F(BandSplitter, TheStreamingFilterRunsTheBandWindow) {
    auto m = make(12, 44100.0f);
    m->band_window->upper_ramp_start = 150.0f;
    m->band_window->upper_edge = 250.0f;
    auto s = buffer(2 * 4096 + 8);
    for (int i = 0; i < 2 * 4096 + 4; ++i) s[i] = 1.0f;
    // The member function must give the same kind of window as the free one: bin 10 (108 Hz) lies
    // below the ramp's start at bin 13, bin 100 (1077 Hz) above its end at bin 23.
    m->apply_band_window(s.get());
    EXPECT_EQ(s[4 * 10], 1.0f);
    EXPECT_EQ(s[4 * 100], 0.0f);
}

}  // namespace
}  // namespace vantrel::level_test
