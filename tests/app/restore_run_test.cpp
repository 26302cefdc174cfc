// The input restoration and enhancement stages switched on from settings
// files and measured on the program's output: "Dovo Duze" (harmonic bass
// bands), "Deravovu Vorez" (the highs above a low-passed programme) and the
// delossifier's hole filler (also at the 2048 block, without the
// delossifier); the same output for 1, 2 and 4 chain threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/fft_resample.h"
#include "tests/support/fft_tables.h"
#include "platform/random.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

using Channel = std::vector<double>;

std::vector<int16_t> pcm(const Channel& l, const Channel& r) {
    std::vector<int16_t> out(2 * l.size());
    for (std::size_t i = 0; i < l.size(); ++i) {
        out[2 * i] = static_cast<int16_t>(std::lround(std::clamp(l[i], -1.0, 1.0) * 32767.0));
        out[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(r[i], -1.0, 1.0) * 32767.0));
    }
    return out;
}

Channel left_of(const std::vector<uint8_t>& b) {
    Channel s;
    for (std::size_t i = kHeader; i + 3 < b.size(); i += 4)
        s.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)) / 32768.0);
    return s;
}

// Least-squares amplitude of a tone over [from, to).
double amplitude(const Channel& x, std::size_t from, std::size_t to, double hz) {
    double cc = 0, ss = 0, cs = 0, xc = 0, xs = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double c = std::cos(kTwoPi * hz * i / kRate), s = std::sin(kTwoPi * hz * i / kRate);
        cc += c * c, ss += s * s, cs += c * s, xc += x[i] * c, xs += x[i] * s;
    }
    const double det = cc * ss - cs * cs;
    const double a = (xc * ss - xs * cs) / det, b = (xs * cc - xc * cs) / det;
    return std::sqrt(a * a + b * b);
}

double db(double r) { return 20.0 * std::log10(r); }

// A dense programme with nothing above `cut` Hz: 240 tones of random phase
// spread evenly from 60 Hz to the cut (about -17 dBFS RMS), full scale 1.0.
Channel lowpassed_noise(std::size_t n, double cut, uint32_t seed) {
    Rand15 r(seed);
    Channel x(n, 0.0);
    const int tones = 240;
    for (int j = 0; j < tones; ++j) {
        const double f = 60.0 + (cut - 60.0) * j / (tones - 1);
        const double p = kTwoPi * r.next() / 32768.0;
        const double w = kTwoPi * f / kRate;
        for (std::size_t i = 0; i < n; ++i) x[i] += 0.01 * std::sin(w * static_cast<double>(i) + p);
    }
    return x;
}

// Energy between two frequencies, summed over Hann-windowed stretches of
// 8192 samples from `from` to `to`, re full scale.
double band_energy(const Channel& x, std::size_t from, std::size_t to, double lo, double hi) {
    const int order = 13;
    const int N = 1 << order;
    std::vector<float> b(N + 2);
    double e = 0.0;
    for (std::size_t t = from; t + N <= to; t += N) {
        for (int i = 0; i < N; ++i)
            b[i] = static_cast<float>(x[t + i] * (0.5 - 0.5 * std::cos(kTwoPi * i / N)));
        forward_in_place(test_fft_specs(), b.data(), order);
        for (int k = 0; k <= N / 2; ++k) {
            const double f = k * double(kRate) / N;
            if (f >= lo && f < hi)
                e += double(b[2 * k]) * b[2 * k] + double(b[2 * k + 1]) * b[2 * k + 1];
        }
    }
    return e;
}

// White noise (about -17 dBFS RMS) with nothing between `lo` and `hi` Hz:
// one period of 65536 samples, made in the frequency domain, repeated (so
// the joins are seamless and the hole stays empty).
Channel noise_with_hole(std::size_t n, double lo, double hi, uint32_t seed) {
    const int order = 16;
    const std::size_t N = std::size_t{1} << order;
    Rand15 r(seed);
    std::vector<float> x(N + 2, 0.0f);
    for (std::size_t i = 0; i < N; ++i)
        x[i] = static_cast<float>((r.next() - 16384) / 32768.0 * 0.4);
    forward_in_place(test_fft_specs(), x.data(), order);
    for (std::size_t k = 0; k <= N / 2; ++k) {
        const double f = static_cast<double>(k) * kRate / static_cast<double>(N);
        if (f >= lo && f < hi) x[2 * k] = x[2 * k + 1] = 0.0f;
    }
    inverse_in_place(test_fft_specs(), x.data(), order);
    Channel out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = x[i % N];
    return out;
}

class RestoreRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        init_fft_specs();
    }
    void TearDown() override { release_fft_specs(); }

    // The program's output file for the input with the settings `text`.
    std::vector<uint8_t> run(const std::vector<int16_t>& in, const std::string& text) {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file("stage.kvs"), text);
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "stage.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return siggen::read_file(dir_.file("out.wav"));
    }
    ScratchDir dir_;
};

TEST_F(RestoreRun, DovoDuzeAddsOddHarmonicsAndItsBandSwitchesLeaveTheOutputAlone) {
    const std::size_t n = 3 * kRate;
    Channel x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = 0.25 * std::sin(kTwoPi * 55.0 * i / kRate);
    const std::vector<int16_t> in = pcm(x, x);
    const std::string dovo = "[Dovo Duze]\r\nAll bass/highs effects Enabled=1\r\nEnabled=1\r\n";
    const Channel out =
        left_of(run(in, dovo + "Peak frequency 1=400\r\nLook at frequencies upto 1=2\r\n"
                               "Downward drop steepness 1=0\r\nEnabled 2=0\r\n"));
    ASSERT_GE(out.size(), n);
    // What the stage added: the output less the input (the program keeps
    // the programme's timing).
    Channel added(n);
    for (std::size_t i = 0; i < n; ++i) added[i] = out[i] - in[2 * i] / 32768.0;
    const std::size_t from = kRate, to = n - 8192;
    const double h2 = db(amplitude(added, from, to, 110.0) / 0.25);
    const double h3 = db(amplitude(added, from, to, 165.0) / 0.25);
    const double h5 = db(amplitude(added, from, to, 275.0) / 0.25);
    std::printf(
        "[ dovo duze run ] 55 Hz at -12 dBFS: added 2nd %.1f, 3rd %.1f, 5th %.1f dB re the tone\n",
        h2, h3, h5);
    EXPECT_GT(h3, -70.0);
    EXPECT_LT(h3, -40.0);
    EXPECT_GT(h5, -75.0);
    EXPECT_LT(h2, h3 - 15.0);

    // Both band switches off: byte for byte the output without the stage.
    const std::vector<uint8_t> off = run(in, dovo + "Enabled 1=0\r\nEnabled 2=0\r\n");
    EXPECT_EQ(off, run(in, ""));
}

TEST_F(RestoreRun, DeravovuVorezFillsTheHighsUpToTheOutputLowpass) {
    const std::size_t n = 4 * kRate;
    const Channel l = lowpassed_noise(n, 9000.0, 11), r = lowpassed_noise(n, 9000.0, 12);
    const std::vector<int16_t> in = pcm(l, r);
    const std::size_t from = kRate, to = n - 8192;
    const double programme = band_energy(l, from, to, 100.0, 8000.0);
    const std::string highs =
        "[Dovo Duze]\r\nAll bass/highs effects Enabled=1\r\n[Deravovu Vorez]\r\nHighs On=1\r\n";
    const Channel out = left_of(run(in, highs));
    ASSERT_GE(out.size(), n);
    const double before = band_energy(l, from, to, 9200.0, 22050.0);
    const double after = band_energy(out, from, to, 9200.0, 22050.0);
    // With an output lowpass at 12 kHz the chain keeps nothing above it.
    const Channel cut =
        left_of(run(in, highs + "[Output Filter]\r\nEnabled=1\r\nLowpass filter=12000\r\n"));
    ASSERT_GE(cut.size(), n);
    const double cut_band = band_energy(cut, from, to, 9200.0, 11800.0);
    const double cut_above = band_energy(cut, from, to, 12600.0, 22050.0);
    std::printf(
        "[ deravovu vorez run ] above 9.2 kHz %.1f dB before, %.1f dB after; with a 12 kHz lowpass "
        "9.2-11.8 kHz %.1f dB, above 12.6 kHz %.1f dB (re the programme below 8 kHz)\n",
        10 * std::log10(before / programme + 1e-30), 10 * std::log10(after / programme),
        10 * std::log10(cut_band / programme), 10 * std::log10(cut_above / programme + 1e-30));
    EXPECT_GT(after, 1e-3 * programme);
    EXPECT_GT(after, 1e5 * before);
    EXPECT_GT(cut_band, 1e-4 * programme);
    EXPECT_LT(cut_above, 1e-7 * programme);
}

TEST_F(RestoreRun, DelossifierDelayIsCompensatedSoImpulsesKeepTheirPlaces) {
    // The pre-ringing killer delays the programme by 2880 samples inside the
    // chain; the program's delay compensation takes it out again. With the
    // hole filler off the killer keeps its rings from block to block: only
    // a stage switched off starts it from silence again.
    const std::size_t n = 3 * kRate;
    Channel x(n, 0.0);
    const std::size_t at[] = {30000, 51234, 77777, 100001};
    for (std::size_t p : at) x[p] = 0.5;
    const std::vector<int16_t> in = pcm(x, x);
    const char* const cases[] = {
        "Pre-ringing killer enabled=1\r\n",
        "Pre-ringing killer enabled=0\r\n",
        "Pre-ringing killer enabled=1\r\nSpectral hole filler - Enabled=0\r\n",
    };
    for (const char* settings : cases) {
        SCOPED_TRACE(settings);
        const Channel out =
            left_of(run(in, std::string("[Delossifier]\r\nEnabled=1\r\n") + settings));
        ASSERT_GE(out.size(), n);
        for (std::size_t p : at) {
            std::size_t peak = p - 4000;
            for (std::size_t i = p - 4000; i < p + 4000; ++i)
                if (std::fabs(out[i]) > std::fabs(out[peak])) peak = i;
            EXPECT_EQ(peak, p);
            EXPECT_NEAR(db(std::fabs(out[peak]) / 0.5), 0.0, 1.0);
        }
    }
}

TEST_F(RestoreRun, TheHoleFillerFillsAHoleAtThe2048BlockWhereTheDelossifierStaysOff) {
    // The pre-ringing killer needs the 4096 block, the hole filler only the
    // 2048 block: at a latency of 2048 samples the filler alone runs and
    // fills a hole of 2 to 4 kHz in the programme, as it does at 4096.
    const std::size_t n = 3 * kRate;
    const Channel l = noise_with_hole(n, 2000.0, 4000.0, 31),
                  r = noise_with_hole(n, 2000.0, 4000.0, 32);
    const std::vector<int16_t> in = pcm(l, r);
    const std::size_t from = 3 * kRate / 2, to = n - 8192;
    const double programme = band_energy(l, from, to, 600.0, 2000.0);
    auto hole = [&](const char* latency, const char* filler) {
        const Channel out = left_of(run(
            in, std::string("[Common]\r\nLatency (samples)=") + latency +
                    "\r\n[Delossifier]\r\nEnabled=1\r\nSpectral hole filler - Enabled=" + filler +
                    "\r\nSpectral hole filler - Detect MPEG=0\r\n"));
        EXPECT_GE(out.size(), n);
        if (out.size() < n) return 0.0;
        // The band inside the hole, clear of its edges.
        return band_energy(out, from, to, 2300.0, 3700.0) / programme;
    };
    const double off = hole("2048", "0"), on = hole("2048", "1"), at_4096 = hole("4096", "1");
    std::printf(
        "[ hole filler run ] 2.3-3.7 kHz re 0.6-2 kHz: 2048 block %.1f dB off, %.1f dB on; 4096 "
        "block %.1f dB on\n",
        10 * std::log10(off + 1e-30), 10 * std::log10(on + 1e-30),
        10 * std::log10(at_4096 + 1e-30));
    EXPECT_LT(off, 1e-6);  // the hole stays empty without the filler (16-bit rounding)
    EXPECT_GT(on, 1e-4);
    EXPECT_GT(on, 1e3 * off);
    EXPECT_GT(at_4096, 1e-4);
}

TEST_F(RestoreRun, EveryRestorationStageGivesTheSameOutputFor1To4Chains) {
    const std::size_t n = 3 * kRate;
    Channel l = lowpassed_noise(n, 11000.0, 21), r = lowpassed_noise(n, 11000.0, 22);
    for (std::size_t i = 0; i < n; ++i) l[i] += 0.2 * std::sin(kTwoPi * 55.0 * i / kRate);
    const std::vector<int16_t> in = pcm(l, r);
    const std::string all =
        "[Dovo Duze]\r\nAll bass/highs effects Enabled=1\r\nEnabled=1\r\n"
        "[Deravovu Vorez]\r\nHighs On=1\r\n[Delossifier]\r\nEnabled=1\r\n";
    const std::vector<uint8_t> one = run(in, "[Vantrel Configuration]\r\nCPU threads=1\r\n" + all);
    ASSERT_GT(one.size(), 4 * n);
    EXPECT_NE(one, run(in, ""));
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        EXPECT_EQ(run(in, "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(chains) +
                              "\r\n" + all),
                  one);
    }
}

}  // namespace
}  // namespace vantrel::testing
