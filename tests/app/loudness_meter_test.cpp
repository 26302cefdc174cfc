#include "app/loudness_meter.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tools/signal_gen.h"

namespace vantrel {
namespace {

constexpr double kPi = std::numbers::pi;
// What the gain search returns when no block is above the absolute gate:
// it only ever rises, 4 + 2 + 1 + ... + 2^-22.
const double kNoBlocksGain = 8.0 - std::ldexp(1.0, -22);

// Interleaved stereo in 16-bit sample units (full scale 32768), as the
// passes give it to the meter.
using Stereo = std::vector<float>;

Stereo from_int16(const std::vector<int16_t>& s) { return Stereo(s.begin(), s.end()); }

// A sine on both channels at `dbfs` peak level.
Stereo sine(int rate, double seconds, double hz, double dbfs) {
    const size_t frames = static_cast<size_t>(rate * seconds);
    const double a = 32768.0 * std::pow(10.0, dbfs / 20.0);
    Stereo s(2 * frames);
    for (size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<float>(a * std::sin(2 * kPi * hz * i / rate));
    return s;
}

Stereo silence(int rate, double seconds) {
    return Stereo(2 * static_cast<size_t>(rate * seconds), 0.0f);
}

Stereo concat(std::initializer_list<Stereo> parts) {
    Stereo out;
    for (const Stereo& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Independent pink noise on each channel (-3 dB per octave, Kellet's
// filter on uniform white noise), scaled to `dbfs` RMS.
Stereo pink_noise(int rate, double seconds, double dbfs, uint32_t seed) {
    const size_t frames = static_cast<size_t>(rate * seconds);
    Stereo s(2 * frames);
    Rand15 r(seed);
    for (int c = 0; c < 2; ++c) {
        double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
        for (size_t i = 0; i < frames; ++i) {
            const double w = r.next() / 16383.5 - 1.0;
            b0 = 0.99886 * b0 + w * 0.0555179;
            b1 = 0.99332 * b1 + w * 0.0750759;
            b2 = 0.96900 * b2 + w * 0.1538520;
            b3 = 0.86650 * b3 + w * 0.3104856;
            b4 = 0.55000 * b4 + w * 0.5329522;
            b5 = -0.7616 * b5 - w * 0.0168980;
            s[2 * i + c] = static_cast<float>(b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362);
            b6 = w * 0.115926;
        }
    }
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    const double gain = 32768.0 * std::pow(10.0, dbfs / 20.0) / std::sqrt(sum / s.size());
    for (float& v : s) v = static_cast<float>(v * gain);
    return s;
}

Stereo scaled(Stereo s, double g) {
    for (float& v : s) v = static_cast<float>(v * g);
    return s;
}

// Integrated loudness (LUFS) from the independent reference meter.
double reference_lufs(const Stereo& s, int rate) {
    ebur128_state* st = ebur128_init(2, rate, EBUR128_MODE_I);
    EXPECT_NE(st, nullptr);
    std::vector<float> unit(s.size());
    for (size_t i = 0; i < s.size(); ++i) unit[i] = s[i] / 32768.0f;
    ebur128_add_frames_float(st, unit.data(), unit.size() / 2);
    double out = 0;
    ebur128_loudness_global(st, &out);
    ebur128_destroy(&st);
    return out;
}

// Gives a whole pass to the meter as the writer does: channel = index mod 2.
void measure(LoudnessMeter& meter, const Stereo& s, int rate) {
    meter.reset();
    for (size_t i = 0; i < s.size(); ++i) meter.push_sample(rate, s[i], static_cast<int>(i % 2), 2);
}

// Our meter's integrated loudness, read through the gain search: the gain
// that takes the audio to `near` LUFS tells how far from `near` it is. With
// `near` close to the answer the gain is close to 1, so the gates sit where
// they sit for the unscaled audio.
double our_lufs(LoudnessMeter& meter, const Stereo& s, int rate, double near) {
    measure(meter, s, rate);
    const double g = meter.find_gain(static_cast<float>(near));
    return near - 20.0 * std::log10(g);
}

// Away from 48 kHz the meter hears the audio up to the resampler's
// look-ahead (64 input samples at 44.1 kHz), so a block that ends in the last
// 1.5 ms of a pass is not taken; the signals below are long enough that one
// block more or less stays well inside the tolerance.
struct Case {
    const char* name;
    int rate;
    std::function<Stereo(int rate)> make;
};

const Case cases[] = {
    {"sine 1 kHz -20 dBFS", 48000, [](int r) { return sine(r, 2, 1000, -20); }},
    {"sine 1 kHz -20 dBFS", 44100, [](int r) { return sine(r, 2, 1000, -20); }},
    {"sine 60 Hz -12 dBFS", 44100, [](int r) { return sine(r, 2, 60, -12); }},
    {"sine 10 kHz -30 dBFS", 48000, [](int r) { return sine(r, 2, 10000, -30); }},
    {"sine 15 kHz -18 dBFS", 44100, [](int r) { return sine(r, 2, 15000, -18); }},
    {"sine 997 Hz -10 dBFS", 96000, [](int r) { return sine(r, 1, 997, -10); }},
    {"sine 5 kHz -25 dBFS", 192000, [](int r) { return sine(r, 1, 5000, -25); }},
    {"sine 1 kHz -3 dBFS", 22050, [](int r) { return sine(r, 2, 1000, -3); }},
    // Just above the absolute gate: block levels of about 20 units, where
    // the histogram's half-unit bins need the dither to stay unbiased.
    {"sine 1 kHz -62 dBFS", 48000, [](int r) { return sine(r, 2, 1000, -62); }},
    {"left-only sine 1 kHz", 44100,
     [](int r) { return from_int16(siggen::sine(r, 2, 1000, 0.25, true)); }},
    {"pink noise -25 dBFS", 48000, [](int r) { return pink_noise(r, 2, -25, 7); }},
    {"pink noise -18 dBFS", 44100, [](int r) { return pink_noise(r, 2, -18, 11); }},
    // Silence takes three fifths of the time: ungated, the result would be
    // 4 LU lower.
    {"tone, long silence, tone", 48000,
     [](int r) {
         return concat({sine(r, 1, 440, -14), silence(r, 3), sine(r, 1, 440, -14)});
     }},
    // The quiet half lies more than 10 LU below the loud one: the relative
    // gate drops it.
    {"level falls 20 dB half-way", 48000,
     [](int r) {
         return concat({pink_noise(r, 2, -15, 3), scaled(pink_noise(r, 2, -15, 5), 0.1)});
     }},
    // Without the absolute gate the long silence would drag the relative
    // gate below the quiet part and let it in: 2.8 LU lower.
    {"loud, quiet, long silence", 48000,
     [](int r) {
         return concat({sine(r, 1, 1000, -20), sine(r, 1, 1000, -34), silence(r, 8)});
     }},
    {"level rises 20 dB half-way", 44100,
     [](int r) {
         return concat({sine(r, 2, 2000, -40), sine(r, 2, 2000, -20)});
     }},
    {"programme", 44100, [](int r) { return from_int16(siggen::programme(r, 6, 1)); }},
    {"programme", 48000, [](int r) { return from_int16(siggen::programme(r, 6, 2)); }},
};

TEST(LoudnessMeterReference, IntegratedLoudnessAgreesWithReferenceMeter) {
    LoudnessMeter meter;
    double largest = 0;
    std::string worst;
    for (const Case& c : cases) {
        const std::string label = std::string(c.name) + " @ " + std::to_string(c.rate);
        SCOPED_TRACE(label);
        const Stereo s = c.make(c.rate);
        const double ref = reference_lufs(s, c.rate);
        ASSERT_TRUE(std::isfinite(ref));
        const double ours = our_lufs(meter, s, c.rate, ref);
        EXPECT_NEAR(ours, ref, 0.1);
        if (std::abs(ours - ref) > largest) {
            largest = std::abs(ours - ref);
            worst = label;
        }
    }
    std::printf("largest difference to the reference: %.4f LU (%s)\n", largest, worst.c_str());
}

// Silence and audio too short for one 400 ms block leave nothing above the
// absolute gate; the search then only rises.
TEST(LoudnessMeterFindGain, NoBlockAboveTheGateGivesTheTopGain) {
    struct Short {
        const char* name;
        int rate;
        Stereo signal;
    };
    const Short shorts[] = {
        {"silence", 48000, silence(48000, 1)},
        {"silence", 44100, silence(44100, 1)},
        {"nothing at all", 44100, {}},
        {"19,199 frames of a loud sine", 48000, sine(48000, 19199.0 / 48000, 1000, -6)},
        {"sine below -70 LUFS", 48000, sine(48000, 1, 1000, -75)},
    };
    LoudnessMeter meter;
    for (const Short& c : shorts) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.signal.size() % 2, 0u);
        measure(meter, c.signal, c.rate);
        EXPECT_EQ(meter.find_gain(-23.0f), kNoBlocksGain);
    }
}

// The 19,200th frame completes the first block.
TEST(LoudnessMeterFindGain, OneBlockIsMeasuredOnceFull) {
    LoudnessMeter meter;
    const Stereo s = sine(48000, 19200.0 / 48000, 1000, -20);
    const double ref = reference_lufs(s, 48000);
    ASSERT_NEAR(ref, -20.0, 1.0);
    EXPECT_NEAR(our_lufs(meter, s, 48000, ref), ref, 0.1);
}

TEST(LoudnessMeterFindGain, ScaledAudioReachesTheTarget) {
    struct Target {
        float target;
        double expect_gain;  // 0: check the result against the reference
    };
    // The programme sits near -20 LUFS; 8 is beyond the search's reach.
    const Target targets[] = {
        {-23.0f, 0}, {-16.0f, 0}, {-31.0f, 0}, {-40.0f, 0}, {0.0f, kNoBlocksGain}};
    const int rate = 48000;
    const Stereo s = from_int16(siggen::programme(rate, 4, 3));
    LoudnessMeter meter;
    measure(meter, s, rate);
    for (const Target& t : targets) {
        SCOPED_TRACE(t.target);
        const double g = meter.find_gain(t.target);
        ASSERT_GT(g, 0.0);
        ASSERT_LT(g, 8.0);
        if (t.expect_gain != 0) {
            EXPECT_EQ(g, t.expect_gain);
            continue;
        }
        const Stereo out = scaled(s, g);
        EXPECT_NEAR(reference_lufs(out, rate), t.target, 0.1);
        // Measured again, the scaled audio needs no further gain: the search
        // is precise to far better than the passes' 0.1 dB window.
        LoudnessMeter again;
        measure(again, out, rate);
        EXPECT_NEAR(20 * std::log10(again.find_gain(t.target)), 0.0, 0.01);
    }
}

TEST(LoudnessMeterFindGain, ResetForgetsThePreviousPass) {
    LoudnessMeter meter;
    measure(meter, sine(44100, 1, 1000, -10), 44100);
    ASSERT_LT(meter.find_gain(-23.0f), 1.0);
    measure(meter, silence(44100, 0.5), 44100);  // measure() resets first
    EXPECT_EQ(meter.find_gain(-23.0f), kNoBlocksGain);
}

TEST(LoudnessMeterFindGain, SamplesOfUnknownChannelsAreIgnored) {
    LoudnessMeter meter;
    const Stereo loud = sine(48000, 1, 1000, -6);
    for (size_t i = 0; i < loud.size(); ++i) {
        meter.push_sample(48000, loud[i], -1, 2);
        meter.push_sample(44100, loud[i], 8, 2);
        meter.push_sample(48000, 0.0f, static_cast<int>(i % 2), 2);
    }
    EXPECT_EQ(meter.find_gain(-23.0f), kNoBlocksGain);
}

TEST(LoudnessMeterChannels, WeightsFollowTheChannelGains) {
    struct Weight {
        int channel;
        float gain_db;
        float weight;
    };
    const Weight weights[] = {
        {0, 0, 1},   {1, 0, 1}, {2, 0, 1}, {3, 1.5f, 1.188502f}, {4, 1.5f, 1.188502f},
        {5, -99, 0}, {6, 0, 1}, {7, 0, 1}};
    LoudnessMeter meter;
    for (const Weight& w : weights) {
        SCOPED_TRACE(w.channel);
        EXPECT_EQ(meter.channel_gain(w.channel), w.gain_db);
        EXPECT_NEAR(meter.channel_weight(w.channel), w.weight, 1e-6f);
    }
}

TEST(LoudnessMeterUnits, LufsAndLinearConvert) {
    EXPECT_NEAR(lufs_to_linear(-87.99615f), 1.0f, 1e-6f);
    EXPECT_NEAR(lufs_to_linear(-23.0f), 1777.49f, 0.01f);
    EXPECT_NEAR(linear_to_lufs(lufs_to_linear(-23.0f)), -23.0f, 1e-4f);
    EXPECT_NEAR(linear_to_lufs(0.0f), -120.0f - 87.99615f, 1e-3f);
}

TEST(LoudnessResampler, ParametersFollowTheInputRate) {
    struct Rate {
        int rate;
        float cutoff, step;
        int n;
    };
    const Rate rates[] = {
        {44100, 1.0f, 0.91875f, 64},
        {192000, 0.25f, 4.0f, 256},
        {96000, 0.5f, 2.0f, 128},
        {48000, 1.0f, 1.0f, 64},
        {8000, 1.0f, 8000.0f / 48000, 64},
        {768000, 0.0625f, 16.0f, 511},
        {0, 1.0f, 1.0f, 64},
        {-44100, 1.0f, 1.0f, 64},
    };
    LoudnessResampler r;
    for (const Rate& c : rates) {
        SCOPED_TRACE(c.rate);
        r.set_rates(c.rate);
        EXPECT_FLOAT_EQ(r.cutoff(), c.cutoff);
        EXPECT_FLOAT_EQ(r.step(), c.step);
        EXPECT_EQ(r.half_width(), c.n);
    }
}

// Pushes `seconds` of a sine (or DC when hz is 0) at `rate` and returns the
// 48 kHz output.
std::vector<float> resample(int rate, double hz, double amplitude, double seconds) {
    LoudnessResampler r;
    r.set_rates(rate);
    std::vector<float> out;
    const int frames = static_cast<int>(rate * seconds);
    for (int i = 0; i < frames; ++i) {
        r.push(static_cast<float>(hz == 0 ? amplitude
                                          : amplitude * std::sin(2 * kPi * hz * i / rate)));
        while (r.ready()) out.push_back(r.next());
    }
    return out;
}

// Output m stands for the input at time m x step: it must be the same sine
// sampled at 48 kHz, once the ring holds no more of the zeros it started with.
TEST(LoudnessResampler, SinesComeOutAt48kHz) {
    struct Tone {
        int rate;
        double hz;
        double tolerance;  // of amplitude 1
    };
    const Tone tones[] = {
        {44100, 1000, 1e-4},  {44100, 15000, 2e-3}, {22050, 3000, 1e-3}, {96000, 1000, 1e-4},
        {192000, 5000, 1e-3}, {192000, 0, 1e-5},    {44100, 0, 1e-5},
    };
    for (const Tone& t : tones) {
        SCOPED_TRACE(std::to_string(t.rate) + " Hz, tone " + std::to_string(t.hz));
        const std::vector<float> out = resample(t.rate, t.hz, 1.0, 0.25);
        // Outputs per second of input: 48000, less the look-ahead of n taps.
        ASSERT_NEAR(out.size(), 12000.0, 300.0);
        double worst = 0;
        for (size_t m = 600; m < out.size(); ++m) {
            const double ideal = t.hz == 0 ? 1.0 : std::sin(2 * kPi * t.hz * m / 48000.0);
            worst = std::max(worst, std::abs(out[m] - ideal));
        }
        EXPECT_LT(worst, t.tolerance);
    }
}

// Above 48 kHz the kernel is a low-pass at 24 kHz: what lies above cannot
// fold back into the audio band.
TEST(LoudnessResampler, RemovesWhatLiesAbove24kHz) {
    struct Tone {
        int rate;
        double hz;
    };
    const Tone tones[] = {{192000, 30000}, {192000, 60000}, {96000, 30000}};
    for (const Tone& t : tones) {
        SCOPED_TRACE(std::to_string(t.rate) + " Hz, tone " + std::to_string(t.hz));
        const std::vector<float> out = resample(t.rate, t.hz, 1.0, 0.25);
        double sum = 0;
        for (size_t m = 600; m < out.size(); ++m) sum += double(out[m]) * out[m];
        const double rms = std::sqrt(sum / (out.size() - 600));
        EXPECT_LT(20 * std::log10(rms / std::sqrt(0.5)), -40.0);
    }
}

// A new rate restarts the read and write positions but not the ring: the
// first outputs still hear the samples of the previous pass behind slot 0.
TEST(LoudnessResampler, KeepsItsRingAcrossARateChange) {
    LoudnessResampler r;
    r.set_rates(192000);
    for (int i = 0; i < LoudnessResampler::kRingSize; ++i) r.push(1.0f);
    r.set_rates(192000);
    while (!r.ready()) r.push(0.0f);
    // Centred on slot 0: the taps behind it hold ones, slot 0 and after zeros.
    // At cutoff 1/4 the kernel sums to about 4 with 1 in its centre tap, so
    // the taps behind carry (4 - 1) / 2 of 4.
    EXPECT_NEAR(r.next(), 0.375f, 0.005f);

    LoudnessResampler fresh;
    fresh.set_rates(192000);
    while (!fresh.ready()) fresh.push(0.0f);
    EXPECT_EQ(fresh.next(), 0.0f);
}

}  // namespace
}  // namespace vantrel
