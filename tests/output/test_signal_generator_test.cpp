// The test tone, the waveform generator and the spectrum shaper on their
// worked numbers.
#include "output/test_signal_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/fft_tables.h"

namespace vantrel {
namespace {

// Channels lie one after another in a flat block, kStride floats apart, so sample i of channel ch
// sits at ch * kStride + i.
constexpr int32_t kStride = TestSignalGenerator::kStride;

// The generator is built with the address of settings, so a test changes a field in place and the
// next call acts on it. The phases are members of the generator and carry over between calls,
// which is why tests that loop over cases put them back to 0 first.
class TestSignals : public ::testing::Test {
protected:
    // The transform tables have to exist before the work buffer is made for them, and the
    // generator takes pointers to both, so it comes last.
    void SetUp() override {
        init_fft_specs();
        work = allocate_fft_work_buffer(test_fft_specs());
        gen = std::make_unique<TestSignalGenerator>(
            &settings, ModuleContextPair{nullptr, work, test_fft_specs()});
        // 1000 marks an untouched sample: after a call a channel still at 1000 was left alone and
        // one at 0 was silenced. The tests write two channels at most, so the other two show a
        // write that goes too far.
        block.assign(4 * kStride, 1000.0f);  // the programme
    }
    // Reverse order of SetUp: the generator goes while the buffer and the tables it points to
    // still exist.
    void TearDown() override {
        gen.reset();
        free_fft_work_buffer(work);
        release_fft_specs();
    }
    float at(int ch, int i) const {
        return block[static_cast<std::size_t>(ch) * kStride + static_cast<std::size_t>(i)];
    }
    // The frequency of channel `ch` from its zero crossings over n samples.
    double crossings_hz(int ch, int n, float rate) const {
        int count = 0;
        // A period has two sign changes, so half the count is the number of periods in n / rate
        // seconds. A 15 kHz tone over 8192 samples at 192 kHz has 640 periods, about 1280 changes.
        for (int i = 1; i < n; ++i) count += (at(ch, i - 1) < 0.0f) != (at(ch, i) < 0.0f);
        return count / 2.0 * rate / n;
    }
    TestSignalSettings settings;
    void* work = nullptr;
    std::unique_ptr<TestSignalGenerator> gen;
    std::vector<float> block;
};

TEST_F(TestSignals, ToneTable) {
    const struct {
        int32_t index;
        float hz;
    } cases[] = {{0, 0.0f},      {1, 20.0f},     {10, 10240.0f},  {11, 19000.0f},
                 {15, 38000.0f}, {19, 57000.0f}, {20, 192000.0f}, {-1, 192000.0f}};
    // Indexes 20 and -1 both give 192 kHz, which the edge test below uses as a tone at half its
    // rate.
    for (const auto& c : cases) EXPECT_EQ(test_tone_frequency(c.index), c.hz) << c.index;
}

TEST_F(TestSignals, ToneModesAndFolding) {
    // Block length, overlap with the next block, rate and window; a null window leaves the samples
    // unweighted.
    const TestPort port{8192, 0, 192000.0f, nullptr};
    struct Case {
        const char* name;
        int32_t mode, index;
        double hz0;  // 0: channel 0 keeps the programme
        int ch1;     // 0 silent, 1 the tone, -1 its inverse, 2 the programme
    };
    // The folded case mirrors the tone at 19 kHz: 38 - 23 = 15 kHz on the left, with the right as
    // its exact negative.
    const Case cases[] = {
        {"mode 3, 23 kHz folds to 15 kHz, inverse on the right", 3, 12, 15000.0, -1},
        {"mode 1, 23 kHz on both", 1, 12, 23000.0, 1},
        {"mode 2: the left alone", 2, 8, 2560.0, 0},
        {"mode 7: the left, the right untouched", 7, 8, 2560.0, 2},
        {"mode -1: the left untouched, the right silent", -1, 8, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the refill, a channel that a mode leaves alone would still hold the tone of the
        // case before.
        block.assign(4 * kStride, 1000.0f);
        settings.tone_mode = c.mode;
        settings.tone_index = c.index;
        gen->tone_phase = 0.0;
        gen->generate_test_tone(port, block.data(), 2, 1.0f);
        if (c.hz0 > 0.0) {
            // One sign change more or less moves the result by 192000 / (2 * 8192), about 11.7 Hz,
            // so 1 % leaves room even at 2560 Hz (25.6 Hz).
            EXPECT_NEAR(crossings_hz(0, 8192, 192000.0f), c.hz0, 0.01 * c.hz0);
        } else {
            EXPECT_EQ(at(0, 100), 1000.0f);
        }
        for (int i : {3, 500, 4000}) {
            const float expected = c.ch1 == 0   ? 0.0f
                                   : c.ch1 == 2 ? 1000.0f
                                                : static_cast<float>(c.ch1) * at(0, i);
            // Compared exactly: the right channel has to be the same float as the left or its
            // negation, not a second computation close to it.
            EXPECT_EQ(at(1, i), expected) << i;
        }
    }
}

TEST_F(TestSignals, ToneEdgeFrequencies) {
    const TestPort port{1024, 0, 384000.0f, nullptr};
    settings.tone_mode = 2;
    // 192 kHz is exactly half of 384 kHz, so this case holds the boundary itself. The expected
    // sample is the sine of a fixed 0.707, about 21284, and does not depend on the phase.
    settings.tone_index = 20;  // 192 kHz: at or above half the rate
    gen->generate_test_tone(port, block.data(), 2, 1.0f);
    EXPECT_NEAR(at(0, 10), std::sin(0.7070000171661377) * 32767.0, 0.01);
    EXPECT_NEAR(at(0, 10), 21284.0f, 1.0f);
    settings.tone_index = 0;  // 0 Hz: the phase stays
    // With no advance, samples 0 and 1000 are both the sine of 1, about 27572 at full scale.
    gen->tone_phase = 1.0;
    gen->generate_test_tone(port, block.data(), 2, 1.0f);
    EXPECT_FLOAT_EQ(at(0, 0), at(0, 1000));
    EXPECT_NEAR(at(0, 0), std::sin(1.0) * 32767.0, 0.01);
    // The level: ratio x (1 - subcarrier share) x the window.
    gen->subcarrier_share = 0.1f;
    std::vector<float> window(1024, 0.5f);
    // The phase is still 1.0, since blocks at 0 Hz leave it there. Ratio 2, share 0.1 and window
    // 0.5 give 2 * 0.9 * 0.5 = 0.9 of 27572, about 24815.
    gen->generate_test_tone(TestPort{1024, 0, 384000.0f, window.data()}, block.data(), 2, 2.0f);
    EXPECT_NEAR(at(0, 5), 2.0 * 0.9 * 0.5 * std::sin(1.0) * 32767.0, 0.05);
}

TEST_F(TestSignals, TheToneContinuesIntoTheNextBlock) {
    // Blocks of 2048 overlapping by 1024: the next starts 1024 samples later,
    // where the remembered phase is.
    settings.tone_mode = 2;
    settings.tone_index = 7;
    gen->generate_test_tone(TestPort{2048, 1024, 48000.0f, nullptr}, block.data(), 1, 1.0f);
    // Read before the second call, which overwrites the block.
    const float second_half = at(0, 1024);
    gen->generate_test_tone(TestPort{2048, 1024, 48000.0f, nullptr}, block.data(), 1, 1.0f);
    EXPECT_FLOAT_EQ(at(0, 0), second_half);
}

TEST_F(TestSignals, Waveforms) {
    const float rate = 48000.0f;
    struct Case {
        const char* name;
        int32_t kind;
        float hz;
        float low, high;  // bounds of every sample
        bool reaches;     // reaches both bounds
    };
    const Case cases[] = {
        {"kind 2 at 100 Hz: flat tops at full scale", 2, 100.0f, -32767.0f, 32767.0f, true},
        {"kind 2 at 1 kHz: the partial sum", 2, 1000.0f, -32767.0f, 32767.0f, false},
        {"kind 1 at 50 Hz: quarter-sine edges", 1, 50.0f, -32768.0f, 32767.0f, true},
        {"kind 3: a 400 Hz sine", 3, 30.0f, -32767.0f, 32767.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.waveform_enabled = 1;
        settings.waveform_kind = c.kind;
        settings.waveform_frequency = c.hz;
        gen->waveform_phase = 0.0f;
        // Half a second of signal: 50 periods at 100 Hz, enough for the extremes to be met.
        gen->generate_waveform(TestPort{24000, 0, rate, nullptr}, block.data(), 2, 24000, 0, 1.0f);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 24000; ++i) {
            lo = std::min(lo, at(0, i));
            hi = std::max(hi, at(0, i));
            // ASSERT rather than EXPECT, so a difference between the channels stops at the first
            // sample instead of reporting thousands.
            ASSERT_EQ(at(1, i), at(0, i));
        }
        EXPECT_GE(lo, c.low);
        EXPECT_LE(hi, c.high);
        if (c.reaches) {
            EXPECT_EQ(lo, c.low);
            EXPECT_EQ(hi, c.high);
        }
        if (c.kind == 3) {
            // The case asks for 30 Hz and still gets 400 Hz: kind 3 does not follow the frequency
            // setting. One sign change is worth 1 Hz here.
            EXPECT_NEAR(crossings_hz(0, 24000, rate), 400.0, 2.0);
        }
        if (c.kind == 2 && c.hz == 1000.0f) {
            EXPECT_NEAR(crossings_hz(0, 24000, rate), 1000.0, 5.0);
        }
    }
}

TEST_F(TestSignals, AsymmetricSawtoothKeepsItsPeaks) {
    settings.waveform_enabled = 1;
    settings.waveform_kind = 9;
    settings.waveform_frequency = 100.0f;
    gen->positive_scale = 1.25f;
    gen->negative_scale = 0.75f;
    // A period is 480 samples, so a peak may fall between two of them. The lower checks therefore
    // accept 1.2 of full scale for a peak of 1.25, and 0.7 for 0.75.
    gen->generate_waveform(TestPort{24000, 0, 48000.0f, nullptr}, block.data(), 1, 24000, 0, 1.0f);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 24000; ++i) {
        lo = std::min(lo, at(0, i));
        hi = std::max(hi, at(0, i));
    }
    EXPECT_GE(lo, -0.75f * 32767.0f);
    EXPECT_LE(hi, 1.25f * 32767.0f);
    EXPECT_GT(hi, 1.2f * 32767.0f);
    EXPECT_LT(lo, -0.7f * 32767.0f);
}

// A block longer than a channel is cut to the channel: each channel keeps
// its own first samples and nothing is written past the last channel.
TEST_F(TestSignals, ABlockLongerThanAChannelStaysInsideItsChannels) {
    // Uncut, the 16 extra samples of one channel would land on the first 16 of the next.
    constexpr int32_t kLonger = kStride + 16;
    struct Case {
        const char* name;
        void (*write)(TestSignalGenerator&, TestSignalSettings&, float*);
    };
    const Case cases[] = {
        {"test tone, on both channels",
         [](TestSignalGenerator& g, TestSignalSettings& s, float* out) {
             s.tone_mode = 1;
             s.tone_index = 7;
             g.generate_test_tone(TestPort{kLonger, 0, 48000.0f, nullptr}, out, 2, 1.0f);
         }},
        {"waveform",
         [](TestSignalGenerator& g, TestSignalSettings& s, float* out) {
             s.waveform_enabled = 1;
             s.waveform_kind = 3;
             g.generate_waveform(TestPort{kLonger, 0, 48000.0f, nullptr}, out, 2, kLonger, 0, 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, because the generator keeps the address of this object.
        settings = TestSignalSettings{};
        gen->tone_phase = 0.0;
        gen->waveform_phase = 0.0f;
        block.assign(4 * kStride, 1000.0f);
        c.write(*gen, settings, block.data());
        for (int i = 1; i < 16; ++i) {
            EXPECT_EQ(at(1, i), at(0, i)) << "channel 1, sample " << i;
            EXPECT_EQ(at(2, i), 1000.0f) << "past the last channel, sample " << i;
        }
    }
}

// A port without a rate above 0: the waveform stays a run of finite numbers,
// block after block, and the shaper's copy is the source unshaped.
TEST_F(TestSignals, APortWithoutARateAboveZeroGivesFiniteSamplesAndAnUnshapedCopy) {
    for (const float rate : {0.0f, -0.0f, -48000.0f}) {
        SCOPED_TRACE(rate);
        settings = TestSignalSettings{};
        settings.waveform_enabled = 1;
        gen->waveform_phase = 0.0f;
        // The second block starts from the phase the first one left, so a phase that became
        // infinite or NaN shows there.
        for (int blk = 0; blk < 2; ++blk) {
            block.assign(4 * kStride, 1000.0f);
            gen->generate_waveform(TestPort{4096, 1024, rate, nullptr}, block.data(), 1, 4096, 1024,
                                   1.0f);
            int not_finite = 0;
            for (int i = 0; i < 4096; ++i) not_finite += std::isfinite(at(0, i)) ? 0 : 1;
            EXPECT_EQ(not_finite, 0) << "block " << blk;
        }
    }
    const int32_t order = 12;
    const int32_t N = 1 << order;
    // A real transform of N samples has N / 2 + 1 complex bins, which take N + 2 floats.
    std::vector<float> src(N), dst(N + 2);
    for (int i = 0; i < N; ++i)
        src[i] = 1000.0f * static_cast<float>(std::cos(2 * M_PI * 448 * i / N));
    settings = TestSignalSettings{};
    settings.tone_mode = 4;  // would double and remove bands at a rate above 0
    for (const float rate : {0.0f, -0.0f, -192000.0f}) {
        SCOPED_TRACE(rate);
        // A sample the shaper does not write stays at 12345 and fails the comparison with the
        // source.
        std::fill(dst.begin(), dst.end(), 12345.0f);
        gen->shape_spectrum(order, rate, src.data(), dst.data());
        for (int i = 0; i < N; i += 97) EXPECT_NEAR(dst[i], src[i], 0.05f) << i;
    }
}

TEST_F(TestSignals, ShaperDefaultsAndTheUpperSidebandCut) {
    const int32_t order = 12;
    const int32_t N = 1 << order;
    const float rate = 192000.0f;
    std::vector<float> src(N), dst(N + 2);
    // A cosine on a whole bin has its energy in that bin alone, so the output amplitude reads the
    // gain of one bin.
    auto cosine_at_bin = [&](int bin) {
        for (int i = 0; i < N; ++i)
            src[i] = 1000.0f * static_cast<float>(std::cos(2 * M_PI * bin * i / N));
    };
    auto amplitude = [&]() {
        float a = 0.0f;
        for (int i = 0; i < N; ++i) a = std::max(a, std::fabs(dst[i]));
        return a;
    };
    // Defaults: the source comes back.
    cosine_at_bin(448);
    gen->shape_spectrum(order, rate, src.data(), dst.data());
    for (int i = 0; i < N; i += 97) EXPECT_NEAR(dst[i], src[i], 0.05f);
    // Mode 4: the lower sideband doubled, the upper removed.
    settings.tone_mode = 4;
    struct Case {
        int bin;  // 46.875 Hz apart
        double gain;
    };
    // The ramp ends are cut to whole bins, 405 and 490, so bin 448 has gain 1 + 43 / 85, about
    // 1.506, and not exactly 1.5.
    const double k0 = std::trunc(19000.0 * N / rate), k1 = std::trunc(23000.0 * N / rate);
    const Case cases[] = {
        {448, 1.0 + (448 - k0) / (k1 - k0)},  // 21 kHz: half way from 1 to 2
        {600, 2.0},                           // 28.1 kHz
        {1024, 0.0},                          // 48 kHz
        {100, 1.0},                           // 4.7 kHz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bin);
        cosine_at_bin(c.bin);
        gen->shape_spectrum(order, rate, src.data(), dst.data());
        EXPECT_NEAR(amplitude(), 1000.0 * c.gain, 1.0);
    }
}

}  // namespace
}  // namespace vantrel
