// The clipper in the running engine and program with only the final stage
// on: it runs on the final stage's output (stage FC) with the neutral
// settings of that call.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "tests/support/fft_tables.h"
#include "platform/real_fft.h"
#include "tests/app/engine_feed.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

class ClipStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
};

constexpr double kCeiling = 0.98 * 32768.0;  // the final stage's clip level

void final_stage_only(ProcessingEngine& e) {
    EngineProbe(e).chain_settings().final_limiter.FiLiEnab = 1;
}

// Noise on both channels, independent, of about `rms` (16-bit scale).
Samples noise(double seconds, double rms, uint32_t seed) {
    Samples out(2 * static_cast<std::size_t>(seconds * kFeedRate));
    uint32_t st = seed;
    for (float& v : out) {
        double s = 0.0;
        for (int k = 0; k < 4; ++k) {
            st = st * 1664525u + 1013904223u;
            s += static_cast<double>(st >> 8) / 8388608.0 - 1.0;
        }
        v = static_cast<float>(s * rms * 0.866);
    }
    return out;
}

Samples sum(Samples a, const Samples& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

// The fundamental of a sine clamped at c times its amplitude, relative to
// the amplitude.
double clamped_fundamental(double c) {
    return 2.0 / M_PI * (std::asin(c) + c * std::sqrt(1.0 - c * c));
}

// Peaks: a 60 Hz tone at full scale is split off as bass and clamped at
// 24000 (the rest at 30000); the spectral limits then remove the harmonics
// the clamp made, which the input never had, so what comes out is the
// clamped tone's fundamental. Loud tones and noise are held near 0.98 of full
// scale, plus the overshoot of the last spectral limit (a pure tone has no
// spectrum for distortion to hide in, so it overshoots most).
TEST_F(ClipStage, PeaksAtTheFinalStage) {
    struct Case {
        const char* name;
        Samples input;
        double low, high;  // output peak over the second half, 16-bit scale
    };
    const double bass = 32767.0 * clamped_fundamental(24000.0 / 32767.0);
    const Case cases[] = {
        {"60 Hz at 0 dBFS", stereo_tone(2.0, 60.0, 32767.0), 0.99 * bass, 1.01 * bass},
        {"1 kHz at 0 dBFS", stereo_tone(2.0, 1000.0, 32767.0), 0.99 * kCeiling, 1.01 * kCeiling},
        {"1 kHz at +6 dB", stereo_tone(2.0, 1000.0, 65534.0), kCeiling, 1.12 * kCeiling},
        {"noise peaking +4 dB", noise(2.0, 16000.0, 7), kCeiling, 1.10 * kCeiling},
        {"1 and 1.3 kHz, 30 % over",
         sum(stereo_tone(2.0, 1000.0, 21300.0), stereo_tone(2.0, 1300.0, 21300.0)), kCeiling,
         1.17 * kCeiling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Samples out = feed_engine(c.input, final_stage_only);
        const double peak = peak_of(out, frame_count(out) / 2, frame_count(out));
        std::printf("[ clip FC ] %s: peak %.0f (%.4f of full scale, %.2f of the ceiling)\n", c.name,
                    peak, peak / 32768.0, peak / kCeiling);
        EXPECT_GE(peak, c.low);
        EXPECT_LE(peak, c.high);
    }
}

// Quiet programme passes: nothing reaches a ceiling.
TEST_F(ClipStage, QuietAudioPassesUnchanged) {
    const Samples in = sum(stereo_tone(2.0, 440.0, 3000.0), stereo_tone(2.0, 2500.0, 1500.0));
    const Samples out = feed_engine(in, final_stage_only);
    double worst = 0.0;
    for (std::size_t i = 2 * 8192; i < in.size(); ++i)
        worst = std::max(worst, std::fabs(double{out[i]} - in[i]));
    EXPECT_LT(worst, 1.0) << "16-bit steps";
}

// What the clipper removes from two tones: their intermodulation products
// stay where the ceilings hold them (the input's own level there, about
// 100 dB under the tones) instead of the 26 to 38 dB under the tones that a
// plain clip at the same level gives.
TEST_F(ClipStage, TwoToneIntermodulationMargin) {
    const Samples in = sum(stereo_tone(3.0, 1000.0, 21300.0), stereo_tone(3.0, 1300.0, 21300.0));
    const Samples out = feed_engine(in, final_stage_only);
    Samples plain = in;
    for (float& v : plain) v = static_cast<float>(std::clamp(double{v}, -kCeiling, kCeiling));
    const int n = 32768, from = 44100;
    auto spectrum = [&](const Samples& x) {
        std::vector<float> buf(n + 2);
        for (int i = 0; i < n; ++i)
            buf[i] = x[2 * static_cast<std::size_t>(from + i)] *
                     static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * (i + 0.5) / n));
        RealFft::create(n)->forward(buf.data(), buf.data());
        std::vector<double> m(n / 2 + 1);
        for (int k = 0; k <= n / 2; ++k) m[k] = std::hypot(buf[2 * k], buf[2 * k + 1]);
        return m;
    };
    const auto so = spectrum(out), sp = spectrum(plain);
    auto level = [&](const std::vector<double>& m, double hz) {
        const int b = static_cast<int>(std::lround(hz * n / kFeedRate));
        double v = 0.0;
        for (int k = b - 3; k <= b + 3; ++k) v = std::max(v, m[k]);
        return 20.0 * std::log10(v + 1e-30);
    };
    const double tone = level(so, 1000.0);
    for (double hz : {700.0, 1600.0, 400.0, 1900.0, 3300.0}) {
        const double ours = tone - level(so, hz), plain_db = level(sp, 1000.0) - level(sp, hz);
        std::printf(
            "[ clip FC ] %4.0f Hz product: %5.1f dB under the tones (plain clip %4.1f dB), margin "
            "%.1f dB\n",
            hz, ours, plain_db, ours - plain_db);
        EXPECT_GT(ours, 80.0);
        EXPECT_GT(ours - plain_db, 50.0);
    }
}

// Workers on or off, and 1, 2 or 4 chain threads: the same output.
TEST_F(ClipStage, OutputDoesNotDependOnWorkersOrChains) {
    const Samples in = sum(noise(1.5, 14000.0, 21), stereo_tone(1.5, 90.0, 12000.0));
    auto workers = [](uint8_t on) {
        return [on](ProcessingEngine& e) {
            final_stage_only(e);
            EngineProbe(e).settings().GlobMCor = on;
        };
    };
    const Samples one = feed_engine(in, workers(0));
    EXPECT_GT(peak_of(in, 0, frame_count(in)), 1.3 * kCeiling);
    EXPECT_LT(peak_of(one, 0, frame_count(one)), 1.15 * kCeiling);
    EXPECT_EQ(feed_engine(in, workers(1)), one);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        EXPECT_EQ(feed_engine(in, workers(0), chains), one);
    }
}

// Samples far beyond full scale are clipped like any other; a value that is
// not finite silences its block instead of passing on.
TEST_F(ClipStage, HugeAndNotFiniteInput) {
    Samples in = stereo_tone(1.5, 500.0, 20000.0);
    for (std::size_t i = 2 * 20000; i < 2 * 20100; ++i) in[i] = 1e6f;
    in[2 * 40000] = std::numeric_limits<float>::quiet_NaN();
    const Samples out = feed_engine(in, final_stage_only);
    for (float v : out) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LT(peak_of(out, 0, frame_count(out)), 1.1 * kCeiling);
    // Away from both, the tone is back.
    EXPECT_NEAR(peak_of(out, 60000, 66000), 20000.0, 20.0);
}

// Through the program: a settings file that switches the final stage on
// clips a full-scale bass tone to the fundamental of its 24000 clamp.
TEST_F(ClipStage, SettingsFileSwitchesTheClipperOnAtTheFinalStage) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    constexpr int kRate = 44100;
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::sine(kRate, 2.0, 60.0, 1.0), kRate)));
    spill(dir.file("fc.kvs"), "[Final Limiter]\r\nEnabled=1\r\n");
    auto peak_of_file = [&](const std::string& name) {
        const std::vector<uint8_t> bytes = siggen::read_file(dir.file(name));
        const std::size_t from = 44 + bytes.size() / 2 / 2 * 2;  // the second half
        int peak = 0;
        for (std::size_t i = from; i + 1 < bytes.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8))));
        return peak;
    };
    RunStreams streams;
    streams.extra_env = {"TMPDIR=" + dir.path()};
    // An empty settings file: every stage off (without one the default
    // preset would run).
    spill(dir.file("empty.kvs"), "");
    RunResult r = run_vantrel(dir, {"-q", "-s", "empty.kvs", "in.wav", "plain.wav"}, streams);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    r = run_vantrel(dir, {"-q", "-s", "fc.kvs", "in.wav", "clipped.wav"}, streams);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const int plain = peak_of_file("plain.wav"), clipped = peak_of_file("clipped.wav");
    std::printf(
        "[ clip FC ] 60 Hz at full scale through the program: peak %d without, %d with the final "
        "stage\n",
        plain, clipped);
    EXPECT_GE(plain, 32760);
    const double bass = 32767.0 * clamped_fundamental(24000.0 / 32767.0);
    EXPECT_NEAR(clipped, bass, 0.01 * bass);
}

// ------------------------------------------------------------------ the outputs step

// The extra loudness: the clipper at "Multipath Stereo" with the settings
// of the Advanced Clipper; `bass` switches its advanced bass protection.
EngineSetup extra_loudness(uint8_t bass, uint8_t workers = 1) {
    return [bass, workers](ProcessingEngine& e) {
        EngineProbe(e).settings().LdEnab = 1;
        EngineProbe(e).settings().GlobMCor = workers;
        EngineProbe(e).chain_settings().clipper.LdBsEnab = bass;
    };
}

// Loud bass under a 1 kHz tone: clipped together, the bass modulates the
// tone; the bass protection clips the bass apart, so the tone's
// intermodulation sidebands (1 kHz +- 60 and 120 Hz) drop and the tone
// keeps more of its level against the bass.
TEST_F(ClipStage, BassProtectionLowersTheIntermodulationOfBassAndMids) {
    const Samples in =
        sum(stereo_tone(3.0, 60.0, 1.6 * 32768.0), stereo_tone(3.0, 1000.0, 0.3 * 32768.0));
    const int n = 32768, from = 44100;
    struct Measure {
        double sidebands[4];
        double bass_over_tone;
    };
    auto measure = [&](uint8_t bass) {
        const Samples out = feed_engine(in, extra_loudness(bass));
        std::vector<float> buf(n + 2);
        for (int i = 0; i < n; ++i)
            buf[i] = out[2 * static_cast<std::size_t>(from + i)] *
                     static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * (i + 0.5) / n));
        RealFft::create(n)->forward(buf.data(), buf.data());
        auto level = [&](double hz) {
            const int b = static_cast<int>(std::lround(hz * n / kFeedRate));
            double v = 0.0;
            for (int k = b - 3; k <= b + 3; ++k)
                v = std::max(v, double{std::hypot(buf[2 * k], buf[2 * k + 1])});
            return 20.0 * std::log10(v + 1e-30);
        };
        const double tone = level(1000.0);
        Measure m{};
        const double sidebands[4] = {940.0, 1060.0, 880.0, 1120.0};
        for (int k = 0; k < 4; ++k) m.sidebands[k] = level(sidebands[k]) - tone;
        m.bass_over_tone = level(60.0) - tone;
        return m;
    };
    const Measure off = measure(0), on = measure(1);
    std::printf(
        "[ bass protection ] 60 Hz over 1 kHz: %.1f dB off, %.1f dB on (%.1f dB at the input)\n",
        off.bass_over_tone, on.bass_over_tone, 20 * std::log10(1.6 / 0.3));
    const char* names[4] = {"940", "1060", "880", "1120"};
    for (int k = 0; k < 4; ++k) {
        std::printf("[ bass protection ] %s Hz sideband: %.1f dB off, %.1f dB on: %.1f dB lower\n",
                    names[k], off.sidebands[k], on.sidebands[k],
                    off.sidebands[k] - on.sidebands[k]);
        EXPECT_GT(off.sidebands[k] - on.sidebands[k], 8.0) << names[k];
    }
    EXPECT_LT(on.bass_over_tone, off.bass_over_tone - 6.0);
}

// With the bass protection the clipper carries a history from block to
// block, which all chains share and take in stream order: the output does
// not depend on the number of chains or workers. Silence stays silent.
TEST_F(ClipStage, BassProtectionOutputDoesNotDependOnChainsAndSilenceStaysSilent) {
    const Samples in = sum(noise(2.0, 9000.0, 31), stereo_tone(2.0, 55.0, 30000.0));
    const Samples one = feed_engine(in, extra_loudness(1, 0));
    EXPECT_EQ(feed_engine(in, extra_loudness(1, 1)), one);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        EXPECT_EQ(feed_engine(in, extra_loudness(1), chains), one);
    }
    // (The engine's anti-denormal offset stays in the output, about 1e-9.)
    const Samples silence(2 * 44100, 0.0f);
    for (float v : feed_engine(silence, extra_loudness(1))) ASSERT_LT(std::fabs(v), 1e-6f);
}

}  // namespace
}  // namespace vantrel::testing
