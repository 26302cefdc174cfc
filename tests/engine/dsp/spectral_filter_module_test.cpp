#include "engine/dsp/spectral_filter_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

class SpectralFilter : public WithFftSpecs {
protected:
    // Streams interleaved `x` through `m`, one value at a time.
    static std::vector<float> stream(SpectralFilterModule& m, const std::vector<float>& x) {
        std::vector<float> out(x.size());
        for (size_t i = 0; i < x.size(); ++i) {
            float v = x[i];
            m.stream_value(v);
            out[i] = v;
        }
        return out;
    }
    // Stereo programme: left a 440 Hz tone with a DC offset, right two tones.
    static std::vector<float> programme(int pairs, double rate) {
        std::vector<float> x(2 * pairs);
        for (int i = 0; i < pairs; ++i) {
            const double t = i / rate;
            x[2 * i] = static_cast<float>(0.5 * std::sin(kTwoPi * 440.0 * t) + 0.1);
            x[2 * i + 1] = static_cast<float>(0.3 * std::sin(kTwoPi * 97.0 * t) +
                                              0.2 * std::cos(kTwoPi * 5000.0 * t));
        }
        return x;
    }
    OwnedModuleContext ctx;
};

TEST_F(SpectralFilter, FlatBandReconstructsTheInputOneFrameAndOneBlockLater) {
    struct Case {
        int order;
        int shift;
    };
    const Case cases[] = {{11, 0}, {12, 0}, {11, 1}, {10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " shift " << c.shift);
        auto* m = new SpectralFilterModule(14, 0, 0, 0);
        m->attach_context(ctx[0]);
        m->overlap_shift = c.shift;
        m->set_fft_order_subblocks(c.order);
        const int n = m->fft_size;
        const int p = m->push_count;
        const int delay = 2 * n;  // N pairs
        auto x = programme(6 * n, 48000.0);
        auto y = stream(*m, x);
        // Before the first real block everything is silent.
        for (int i = 0; i < p; ++i) ASSERT_EQ(y[i], 0.0f) << i;
        // After the block lost to priming, the output is the input N pairs late.
        double worst = 0.0;
        for (size_t i = delay + p; i < y.size(); ++i)
            worst = std::max(worst, std::fabs(double(y[i]) - x[i - delay]));
        EXPECT_LT(worst, 2e-5);
        delete m;
    }
}

// The streaming block runs the module's band window: a low-pass at 2 kHz
// keeps each channel's tones below it in place and removes the one above.
TEST_F(SpectralFilter, TheBandWindowShapesBothChannels) {
    auto* m = new SpectralFilterModule(14, 0, 0, 0);
    m->attach_context(ctx[0]);
    m->set_fft_order_subblocks(12);  // N = 4096, hop 2048
    const int n = m->fft_size;
    const double rate = 48000.0;
    m->rate = static_cast<float>(rate);
    m->band_window->upper_ramp_start = 1900.0f;  // falls from 1.9 to 2 kHz
    m->band_window->upper_edge = 2000.0f;
    auto x = programme(8 * n, rate);
    auto y = stream(*m, x);
    // Expected: left keeps its tone and DC, right keeps 97 Hz and loses 5 kHz.
    const int delay = 2 * n;
    double worst = 0.0;
    for (size_t i = 4 * n + delay; i < y.size(); i += 2) {
        const double t = ((i - delay) / 2) / rate;
        const double want_l = 0.5 * std::sin(kTwoPi * 440.0 * t) + 0.1;
        const double want_r = 0.3 * std::sin(kTwoPi * 97.0 * t);
        worst = std::max(worst, std::fabs(y[i] - want_l));
        worst = std::max(worst, std::fabs(y[i + 1] - want_r));
    }
    // The 5 kHz tone (0.2) is gone except for the leakage of the fades.
    EXPECT_LT(worst, 0.01);
    delete m;
}

// The side channels' band filter as the configuration sets it: a pass band
// 250 Hz either side of the subcarrier, with the steep lower skirt. The
// subcarrier comes through in place; programme far below it does not.
TEST_F(SpectralFilter, TheSideChannelBandKeepsTheSubcarrierAndDropsWhatLiesBelow) {
    SpectralFilterModule m(14, 0, 0, 0);
    m.attach_context(ctx[0]);
    m.set_fft_order_subblocks(12);  // N = 4096, hop 2048
    const int n = m.fft_size;
    const double rate = 48000.0;
    const double carrier = 5000.0;
    m.rate = static_cast<float>(rate);
    m.band_window->upper_edge = static_cast<float>(carrier + 250.0);
    m.band_window->lower_edge = static_cast<float>(carrier - 250.0);
    m.band_window->lower_edge_on = 1;
    // Left the subcarrier with a 440 Hz tone beside it; right the constant
    // the engine streams as the second value of each pair.
    std::vector<float> x(static_cast<std::size_t>(16 * n));
    for (int i = 0; i < 8 * n; ++i) {
        const double t = i / rate;
        x[2 * i] = static_cast<float>(0.3 * std::sin(kTwoPi * carrier * t) +
                                      0.3 * std::sin(kTwoPi * 440.0 * t));
        x[2 * i + 1] = 1.0f;
    }
    auto y = stream(m, x);
    const int delay = 2 * n;
    double worst = 0.0;
    for (size_t i = 4 * n + delay; i < y.size(); i += 2) {
        const double t = ((i - delay) / 2) / rate;
        worst = std::max(worst, std::fabs(y[i] - 0.3 * std::sin(kTwoPi * carrier * t)));
    }
    // The 440 Hz tone (0.3) is gone but for the leakage of the fades.
    EXPECT_LT(worst, 0.01);
}

TEST_F(SpectralFilter, DecimatedAnalysisKeepsTheLevelOfALowTone) {
    // The same frame analysed at full rate and at half rate: a tone well
    // below the decimated band edge keeps its bin and its magnitude, and the
    // bins the decimated transform cannot hold are cleared.
    SpectralFilterModule m(12, 0, 0, 0);
    m.attach_context(ctx[0]);
    m.set_fft_order_subblocks(12);  // N = 4096, hop 2048: the frame is tail + input
    const int n = m.fft_size, u = m.hop, bin = 8;
    auto fill = [&] {
        for (int i = 0; i < u; ++i) {
            const double phase = kTwoPi * bin * i / n;
            m.previous_tail[2 * i] = static_cast<float>(0.5 * std::sin(phase));
            m.previous_tail[2 * i + 1] = 0.25f;
            m.input[2 * i] = static_cast<float>(0.5 * std::sin(phase + kTwoPi * bin * u / n));
            m.input[2 * i + 1] = 0.25f;  // a constant: all of it is the mean
        }
    };
    std::vector<float> full(4 * n + 8), half(4 * n + 8, 7.0f);
    fill();
    m.analyse(m.previous_tail, full.data(), 0);
    fill();
    m.analyse(m.previous_tail, half.data(), 1);
    const float mag_full = std::hypot(full[4 * bin], full[4 * bin + 1]);
    const float mag_half = std::hypot(half[4 * bin], half[4 * bin + 1]);
    EXPECT_GT(mag_full, 0.25f * n / 4);  // the fades take part of the frame
    EXPECT_NEAR(mag_half, mag_full, 0.01f * mag_full);
    for (int k = 0; k < n / 2; ++k) {
        ASSERT_NEAR(half[4 * k + 2], 0.0f, 1e-3f) << k;  // right: mean only, removed
        if (k >= n / 4) {
            ASSERT_EQ(half[4 * k], 0.0f) << k;
        }
    }
    EXPECT_NEAR(m.frame_mean[1], 0.25f, 1e-6f);
}

TEST_F(SpectralFilter, ConstructionAllocatesByOrderCode) {
    struct Case {
        int order, extra, spectra;
        bool own_spectrum, overlap_buffers, side;
        int working_order;
    };
    const Case cases[] = {
        {14, 0, 0, true, true, false, 11},    // the engine's side-channel filters
        {-14, 1, 1, false, false, true, 11},  // the chain converter's form
        {0, 1, 3, false, false, false, 11},
        {10, 2, 3, true, true, true, 10},  // working order held at the buffers' order
    };
    for (int round = 0; round < 20; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.order);
            auto* m = new SpectralFilterModule(c.order, c.extra, c.spectra, round % 2);
            EXPECT_EQ(m->spectrum != nullptr, c.own_spectrum);
            EXPECT_EQ(m->previous_tail != nullptr, c.overlap_buffers);
            EXPECT_EQ(m->window != nullptr, c.overlap_buffers);
            EXPECT_EQ(m->ring != nullptr, c.overlap_buffers);
            EXPECT_EQ(m->side_spectrum != nullptr, c.side);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(m->extra_spectra[i] != nullptr, c.order != 0 && i < c.spectra);
            EXPECT_EQ(m->big_buffer != nullptr, round % 2 == 1);
            EXPECT_EQ(m->fft_order, c.working_order);
            EXPECT_EQ(m->guard, 0);
            EXPECT_EQ(m->short_fade, 0);
            ASSERT_NE(m->band_window, nullptr);
            EXPECT_EQ(m->band_window->upper_edge, 20000.0f);
            EXPECT_EQ(m->band_window->lower_edge, 20.0f);
            EXPECT_EQ(m->band_window->upper_ramp_start, -1.0f);
            EXPECT_EQ(m->band_window->lower_edge_adjust, 1);
            ChainModule* base = m;
            delete base;
        }
    }
}

TEST_F(SpectralFilter, WorkingOrderNeverExceedsTheBuffers) {
    SpectralFilterModule m(11, 0, 0, 0);
    m.set_fft_order_subblocks(14);
    EXPECT_EQ(m.fft_order, 11);
    m.set_fft_order_subblocks(9);
    EXPECT_EQ(m.fft_order, 9);
    EXPECT_EQ(m.window[0], 0.0f);  // fade window rebuilt for hop 256
    EXPECT_EQ(m.window[255], 1.0f);
}

TEST_F(SpectralFilter, ModuleWithoutOverlapBuffersIgnoresTheStream) {
    SpectralFilterModule m(-12, 1, 1, 0);
    m.attach_context(ctx[0]);
    m.set_fft_order_subblocks(11);  // no window to build
    for (int i = 0; i < 5000; ++i) {
        float v = 1.0f;
        m.stream_value(v);
        ASSERT_EQ(v, 1.0f);
    }
}

TEST_F(SpectralFilter, ResetClearsCountersOnly) {
    SpectralFilterModule m(12, 0, 0, 0);
    m.decimation_shift = 2;
    m.synthesis_argument = 5;
    m.subblock_margin = 8;
    m.block_position = 3;
    m.reset();
    EXPECT_EQ(m.decimation_shift, 0);
    EXPECT_EQ(m.synthesis_argument, 0);
    EXPECT_EQ(m.subblock_margin, 0);
    EXPECT_EQ(m.block_position, 0);
    EXPECT_EQ(m.fft_size, 2048);
}

}  // namespace
}  // namespace vantrel
