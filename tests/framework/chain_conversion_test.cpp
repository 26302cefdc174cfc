// The conversions at the two ends of a chain, on single blocks.
#include "framework/chain_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/error_slot.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/window_set.h"
#include "output/test_signal_generator.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// One converter with its context, and stream formats with built windows.
class ChainConversion : public ::testing::Test {
protected:
    void SetUp() override {
        init_fft_specs();
        block_memory = make_zeroed_array<float>(kBlockMemoryFloats);
        context = ModuleContextPair{block_memory.get(), allocate_fft_work_buffer(test_fft_specs()),
                                    test_fft_specs()};
        converter = std::make_unique<ChainConverter>();
        converter->attach(&context);
        pool = std::make_unique<ScratchPool>();
        input = make_zeroed_array<float>(static_cast<std::size_t>(kFrameworkChannels) *
                                         kChainBufferFloats);
        processed = make_zeroed_array<float>(static_cast<std::size_t>(kFrameworkChannels) *
                                             kProcessedBlockFloats);
        out = make_zeroed_array<float>(static_cast<std::size_t>(kFrameworkChannels) *
                                       kChainBufferFloats);
    }
    void TearDown() override {
        converter.reset();
        free_fft_work_buffer(context.fft_work);
        release_fft_specs();
    }
    // A format with its own window set (capacity 4 x 6,144).
    StreamFormat& format(int32_t order, int32_t size, int32_t overlap, float rate) {
        windows.push_back(std::make_unique<WindowSet>(0, 4, 0));
        formats.push_back(std::make_unique<StreamFormat>());
        StreamFormat& f = *formats.back();
        f.windows = windows.back().get();
        f.pool = pool.get();
        pool->reset();
        f.set(order, size, overlap, 2.0f * 1024.0f / 4096.0f, rate, 0);
        return f;
    }
    float* in_ch(int k) { return input.get() + static_cast<std::size_t>(k) * kChainBufferFloats; }
    float* proc_ch(int k) {
        return processed.get() + static_cast<std::size_t>(k) * kProcessedBlockFloats;
    }
    float* out_ch(int k) { return out.get() + static_cast<std::size_t>(k) * kChainBufferFloats; }

    ZeroedArray<float> block_memory;
    ModuleContextPair context;
    std::unique_ptr<ChainConverter> converter;
    std::unique_ptr<ScratchPool> pool;
    std::vector<std::unique_ptr<WindowSet>> windows;
    std::vector<std::unique_ptr<StreamFormat>> formats;
    ZeroedArray<float> input;
    ZeroedArray<float> processed;
    ZeroedArray<float> out;
};

TEST_F(ChainConversion, EqualFormatsGiveGainTimesInputTimesSynthesisWindow) {
    struct Case {
        const char* name;
        float gain;
    };
    const Case cases[] = {{"unity", 1.0f}, {"half", 0.5f}, {"not a number counts as not 1", NAN}};
    StreamFormat& a = format(12, 4096, 1024, 44100.0f);
    ASSERT_EQ(a.windows->built_size, 4096);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 2; ++k)
            for (int32_t i = 0; i < 4096; ++i)
                proc_ch(k)[i] = static_cast<float>(1000 * (k + 1)) + 0.25f * i;
        convert_chain_output(*converter, {.processing = a,
                                          .base = a,
                                          .port = a,
                                          .in = processed.get(),
                                          .out = out.get(),
                                          .gain = c.gain});
        for (int k = 0; k < 2; ++k)
            for (int32_t i = 0; i < 4096; i += 97) {
                const float expected = c.gain * proc_ch(k)[i] * a.windows->synthesis_ratio[i];
                if (std::isnan(c.gain))
                    ASSERT_TRUE(std::isnan(out_ch(k)[i]));
                else
                    ASSERT_FLOAT_EQ(out_ch(k)[i], expected) << "channel " << k << " frame " << i;
            }
        EXPECT_EQ(converter->dft, nullptr);  // no rate change, no transform
    }
}

TEST_F(ChainConversion, OversamplingByTwoInterpolatesAtUnityLevel) {
    // Processing and base 4,096 at 48 kHz, port 8,192 at 96 kHz: the output
    // is the band-limited interpolation, windowed, at the same level.
    StreamFormat& a = format(12, 4096, 1024, 48000.0f);
    StreamFormat& c = format(13, 8192, 2048, 96000.0f);
    const double f = 48000.0 * 100.0 / 4096.0;  // a whole number of periods in the block
    for (int32_t i = 0; i < 4096; ++i)
        proc_ch(0)[i] = static_cast<float>(10000.0 * std::sin(kTwoPi * f * i / 48000.0));
    convert_chain_output(
        *converter,
        {.processing = a, .base = a, .port = c, .in = processed.get(), .out = out.get()});
    double worst = 0.0;
    for (int32_t i = 0; i < 8192; ++i) {
        const double expected =
            10000.0 * std::sin(kTwoPi * f * i / 96000.0) * c.windows->synthesis_ratio[i];
        worst = std::max(worst, std::fabs(out_ch(0)[i] - expected));
    }
    EXPECT_LT(worst, 0.05);
    EXPECT_EQ(converter->dft, nullptr);
}

TEST_F(ChainConversion, TheFmOutputCarriesTheTestSignalsOfTheGenerator) {
    // Processing and base 2,048 at 44.1 kHz, the FM port 4x (8,192 at
    // 176.4 kHz): with the multiplex the test tone replaces the programme
    // (here silence) where the composite is built, at level ratio 1/4 and
    // through the port's analysis window, and then the synthesis window
    // (factor 4) applies; the waveform follows it.
    StreamFormat& a = format(11, 2048, 512, 44100.0f);
    StreamFormat& c = format(13, 8192, 2048, 176400.0f);
    ASSERT_EQ(c.windows->built_size, 8192);
    TestSignalSettings settings;
    TestSignalGenerator generator(&settings, context);
    auto convert = [&](bool multiplex, const StreamFormat& port) {
        std::fill_n(out.get(), static_cast<std::size_t>(kFrameworkChannels) * kChainBufferFloats,
                    0.0f);
        convert_chain_output(*converter, {.processing = a,
                                          .base = a,
                                          .port = port,
                                          .in = processed.get(),
                                          .out = out.get(),
                                          .multiplex = multiplex,
                                          .generator = &generator});
        return std::vector<float>(out.get(), out.get() + 2 * kChainBufferFloats);
    };
    std::fill_n(processed.get(),
                static_cast<std::size_t>(kFrameworkChannels) * kProcessedBlockFloats, 0.0f);
    // Tone mode 0: nothing added.
    const std::vector<float> silent = convert(true, c);
    for (float v : silent) ASSERT_EQ(v, 0.0f);
    // Tone mode 2: channel 0 carries the 1,280 Hz tone, channel 1 silence.
    settings.tone_mode = 2;
    settings.tone_index = 7;
    convert(true, c);
    double phase = 0.0;
    const float step = (1280.0f / 176400.0f) * 6.28318548f;
    double worst = 0.0;
    for (int32_t i = 0; i < 8192; ++i) {
        phase += step;
        if (phase > 6.2831854820251465) phase -= 6.2831854820251465;  // the oscillator's own wrap
        const double tone = std::sin(phase) * 32767.0 * 0.25 * c.windows->analysis[i];
        const double expected = 4.0 * c.windows->synthesis_ratio[i] * tone;
        worst = std::max(worst, std::fabs(out_ch(0)[i] - expected));
        ASSERT_EQ(out_ch(1)[i], 0.0f) << i;
    }
    EXPECT_LT(worst, 0.05);
    // Not at 4x (a port of twice the rate): no test signal.
    StreamFormat& c2 = format(12, 4096, 1024, 88200.0f);
    for (float v : convert(true, c2)) ASSERT_EQ(v, 0.0f);
    // Without the multiplex: none either.
    for (float v : convert(false, c)) ASSERT_EQ(v, 0.0f);
    // The waveform after the tone: the 400 Hz sine on both channels at level
    // 0.5 through the analysis window.
    settings.tone_mode = 0;
    settings.waveform_enabled = 1;
    settings.waveform_kind = 3;
    convert(true, c);
    double peak = 0.0;
    for (int32_t i = 0; i < 8192; ++i) {
        ASSERT_EQ(out_ch(0)[i], out_ch(1)[i]) << i;
        peak = std::max(peak, std::fabs(double{out_ch(0)[i]}));
    }
    EXPECT_GT(peak, 0.25 * 32767.0);  // 0.5 x 32767 x the windows' product near the middle
    EXPECT_LT(peak, 4.0 * 0.5 * 32767.0);
}

TEST_F(ChainConversion, SpectrumShapingWritesTheShapedCopyBeforeTheWindow) {
    // With the default curves the shaper gives back its input (less the
    // Nyquist bin): the second output is the block as it stood before the
    // synthesis window; without the flag it is not written.
    StreamFormat& a = format(12, 4096, 1024, 48000.0f);
    TestSignalSettings settings;
    TestSignalGenerator generator(&settings, context);
    auto second =
        make_zeroed_array<float>(static_cast<std::size_t>(kFrameworkChannels) * kChainBufferFloats);
    const double f = 48000.0 * 37.0 / 4096.0;
    for (int k = 0; k < 2; ++k)
        for (int32_t i = 0; i < 4096; ++i)
            proc_ch(k)[i] =
                static_cast<float>((k + 1) * 5000.0 * std::sin(kTwoPi * f * i / 48000.0));
    for (bool shaping : {false, true}) {
        SCOPED_TRACE(shaping);
        convert_chain_output(*converter, {.processing = a,
                                          .base = a,
                                          .port = a,
                                          .in = processed.get(),
                                          .out = out.get(),
                                          .generator = &generator,
                                          .spectrum_shaping = shaping,
                                          .shaped_out = second.get()});
        double worst = 0.0;
        for (int k = 0; k < 2; ++k)
            for (int32_t i = 0; i < 4096; ++i) {
                const float* y = second.get() + static_cast<std::size_t>(k) * kChainBufferFloats;
                worst = std::max(worst, std::fabs(double{y[i]} - (shaping ? proc_ch(k)[i] : 0.0f)));
            }
        EXPECT_LT(worst, 0.05);
        EXPECT_FLOAT_EQ(out_ch(1)[1000], proc_ch(1)[1000] * a.windows->synthesis_ratio[1000]);
    }
}

TEST_F(ChainConversion, RateChangeHoldsOneTransformPerPortLength) {
    // Processing 4,096 at 32,256 Hz, base and port 5,600 at 44,100 Hz.
    StreamFormat& a = format(12, 4096, 1024, 32256.0f);
    StreamFormat& b = format(12, 5600, 1400, 44100.0f);
    const double f = 32256.0 * 60.0 / 4096.0;
    for (int32_t i = 0; i < 4096; ++i)
        proc_ch(0)[i] = static_cast<float>(8000.0 * std::cos(kTwoPi * f * i / 32256.0));
    convert_chain_output(
        *converter,
        {.processing = a, .base = b, .port = b, .in = processed.get(), .out = out.get()});
    ASSERT_NE(converter->dft, nullptr);
    EXPECT_EQ(converter->dft_length, 5600);
    const RealFft* held = converter->dft.get();
    double worst = 0.0;
    for (int32_t i = 0; i < 5600; ++i) {
        const double expected =
            8000.0 * std::cos(kTwoPi * f * i / 44100.0) * b.windows->synthesis_ratio[i];
        worst = std::max(worst, std::fabs(out_ch(0)[i] - expected));
    }
    EXPECT_LT(worst, 0.05) << "same frequency and level at the port rate";
    convert_chain_output(
        *converter,
        {.processing = a, .base = b, .port = b, .in = processed.get(), .out = out.get()});
    EXPECT_EQ(converter->dft.get(), held)
        << "a second block of the same length makes no new transform";
    StreamFormat& c = format(13, 11200, 2800, 88200.0f);
    convert_chain_output(
        *converter,
        {.processing = a, .base = b, .port = c, .in = processed.get(), .out = out.get()});
    EXPECT_EQ(converter->dft_length, 11200);
}

TEST_F(ChainConversion, TheSetUpStepMakesTheTransformTheConversionThenUses) {
    // Processing 4,096 at 32,256 Hz, base and port 5,600 at 44,100 Hz: the
    // rate changes, so both sides need a DFT of the base or port length;
    // with equal sizes no DFT is made at all.
    StreamFormat& a = format(12, 4096, 1024, 32256.0f);
    StreamFormat& b = format(12, 5600, 1400, 44100.0f);
    StreamFormat& in_format = format(13, 11200, 2800, 88200.0f);
    prepare_output_conversion(*converter, a, b, b);
    ASSERT_NE(converter->dft, nullptr);
    EXPECT_EQ(converter->dft_length, 5600);
    const RealFft* held = converter->dft.get();
    convert_chain_output(
        *converter,
        {.processing = a, .base = b, .port = b, .in = processed.get(), .out = out.get()});
    EXPECT_EQ(converter->dft.get(), held) << "the output conversion makes no transform of its own";

    auto input_side = std::make_unique<ChainConverter>();
    prepare_input_conversion(*input_side, in_format, b, a);
    ASSERT_NE(input_side->dft, nullptr);
    EXPECT_EQ(input_side->dft_length, 5600);

    auto same_rate = std::make_unique<ChainConverter>();
    prepare_output_conversion(*same_rate, a, a, a);
    prepare_input_conversion(*same_rate, a, a, a);
    EXPECT_EQ(same_rate->dft, nullptr);
    EXPECT_EQ(same_rate->dft_length, 0);
}

TEST_F(ChainConversion, AFailedTransformSetUpIsReportedOnceAndNotRetried) {
    ErrorSlot& slot = error_slot();
    slot.message.store("");
    slot.error.store(0);
    slot.fatal.store(0);
    EXPECT_FALSE(ensure_dft(*converter, -3));
    EXPECT_STREQ(slot.message.load(), "ippsDFTInitAlloc_R_32f failed, unable to proceed.");
    EXPECT_EQ(slot.error.load(), 1);
    EXPECT_EQ(slot.fatal.load(), 1);
    EXPECT_EQ(converter->dft, nullptr);
    slot.message.store("");
    EXPECT_FALSE(ensure_dft(*converter, -3));
    EXPECT_STREQ(slot.message.load(), "") << "the same length is not tried again";
    EXPECT_TRUE(ensure_dft(*converter, 6144));
    EXPECT_EQ(converter->dft_length, 6144);
}

TEST_F(ChainConversion, InputResamplingCutsTheBandOnEveryBlock) {
    // 96 kHz input decimated to 48 kHz: a tone at 23.9 kHz lies above the
    // cut (0.4875 x 48 kHz plus 12 bins) and must be gone from every block,
    // not just the first; a tone at 5 kHz passes at its level.
    StreamFormat& in_format = format(13, 8192, 2048, 96000.0f);
    StreamFormat& base = format(12, 4096, 1024, 48000.0f);
    for (int block = 0; block < 3; ++block) {
        SCOPED_TRACE(block);
        for (int32_t j = 0; j < 8192; ++j) {
            const double t = (block * 6144 + j) / 96000.0;
            in_ch(0)[j] = static_cast<float>(3000.0 * std::sin(kTwoPi * 23900.0 * t));
            in_ch(1)[j] = static_cast<float>(3000.0 * std::sin(kTwoPi * 5000.0 * t));
        }
        convert_chain_input(*converter, in_format, base, base, input.get(), processed.get());
        double high = 0.0;
        double pass = 0.0;
        double pass_expected = 0.0;
        for (int32_t j = 1024; j < 3072; ++j) {  // away from the block edges
            high = std::max(high, std::fabs(static_cast<double>(proc_ch(0)[j])));
            pass += static_cast<double>(proc_ch(1)[j]) * proc_ch(1)[j];
            const double t = (block * 6144 + 2 * j) / 96000.0;
            const double e =
                3000.0 * std::sin(kTwoPi * 5000.0 * t) * in_format.windows->analysis[2 * j];
            pass_expected += e * e;
        }
        EXPECT_LT(high, 30.0) << "the tone above the cut is at least 40 dB down";
        EXPECT_NEAR(std::sqrt(pass / pass_expected), 1.0, 0.01);
    }
}

}  // namespace
}  // namespace vantrel
