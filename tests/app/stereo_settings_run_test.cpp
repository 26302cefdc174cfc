// The stereo, equalisation and phase stages switched on from settings
// files: each one's effect measured on the program's output, and the output
// the same for 1, 2 and 4 chain threads with all of them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fft_tables.h"
#include "platform/random.h"
#include "processor/processing_engine.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

// One channel of a stereo recording, full scale 1.0.
using Channel = std::vector<double>;
struct Stereo {
    Channel l, r;
};

Stereo make(std::size_t frames, const std::function<void(std::size_t, double&, double&)>& f) {
    Stereo s{Channel(frames), Channel(frames)};
    for (std::size_t i = 0; i < frames; ++i) f(i, s.l[i], s.r[i]);
    return s;
}

std::vector<int16_t> pcm(const Stereo& s) {
    std::vector<int16_t> out(2 * s.l.size());
    for (std::size_t i = 0; i < s.l.size(); ++i) {
        out[2 * i] = static_cast<int16_t>(std::lround(std::clamp(s.l[i], -1.0, 1.0) * 32767.0));
        out[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(s.r[i], -1.0, 1.0) * 32767.0));
    }
    return out;
}

Stereo read_wav(const std::string& path) {
    const std::vector<uint8_t> b = siggen::read_file(path);
    Stereo s;
    for (std::size_t i = kHeader; i + 3 < b.size(); i += 4) {
        s.l.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)) / 32768.0);
        s.r.push_back(static_cast<int16_t>(b[i + 2] | (b[i + 3] << 8)) / 32768.0);
    }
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

double rms(const Channel& x, std::size_t from, std::size_t to) {
    double e = 0.0;
    for (std::size_t i = from; i < to; ++i) e += x[i] * x[i];
    return std::sqrt(e / static_cast<double>(to - from));
}

double db(double r) { return 20.0 * std::log10(r); }

// The lag in [lo, hi] at which sum a[i] b[i - lag] over [from, to) is
// largest.
int best_lag(const Channel& a, const Channel& b, std::size_t from, std::size_t to, int lo, int hi) {
    int best = lo;
    double top = -1e300;
    for (int lag = lo; lag <= hi; ++lag) {
        double s = 0.0;
        for (std::size_t i = from; i < to; ++i) s += a[i] * b[i - static_cast<std::size_t>(lag)];
        if (s > top) top = s, best = lag;
    }
    return best;
}

// The width of a recording: side RMS over mid RMS.
double width(const Stereo& s, std::size_t from, std::size_t to) {
    double m = 0.0, d = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        m += std::pow(s.l[i] + s.r[i], 2.0);
        d += std::pow(s.l[i] - s.r[i], 2.0);
    }
    return std::sqrt(d / std::max(m, 1e-30));
}

// The settings-file lines of a curve ("PEQ <f> Hz" for each point of the
// 256-point grid from 10 Hz to 24 kHz) with `level(f)` at each point.
std::string curve_lines(const std::function<double(double)>& level) {
    std::string out;
    std::string last;
    for (int i = 0; i < 256; ++i) {
        const double f = 10.0 * std::pow(2400.0, i / 256.0);
        const std::string name =
            "PEQ " + std::to_string(static_cast<long>(std::floor(f + 0.5))) + " Hz";
        if (name == last) continue;
        last = name;
        char value[32];
        std::snprintf(value, sizeof value, "%g", level(f));
        out += name + "=" + value + "\r\n";
    }
    return out;
}

class StereoSettingsRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

    // The program's output for `in` with the settings `text`.
    Stereo run(const Stereo& in, const std::string& text) {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(pcm(in), kRate)));
        spill(dir_.file("stage.kvs"), text);
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "stage.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return read_wav(dir_.file("out.wav"));
    }
    ScratchDir dir_;
};

TEST_F(StereoSettingsRun, OutputHighpassCutsTheRumbleAndKeepsTheProgramme) {
    // Order 8 at 100 Hz (edge 103 Hz): a 30 Hz tone loses more than 60 dB, a
    // 1 kHz tone stays within the filter's 0.1 dB ripple.
    const std::size_t n = 3 * kRate;
    const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
        l = r =
            0.3 * std::sin(kTwoPi * 30.0 * i / kRate) + 0.3 * std::sin(kTwoPi * 1000.0 * i / kRate);
    });
    const Stereo out =
        run(in,
            "[Output Filter]\r\nEnabled=1\r\nHighpass filter=100\r\n"
            "Highpass filter linearity=No\r\nNon-phase-linear highpass filter order=8\r\n");
    const std::size_t from = kRate, to = n - 8192;
    std::printf("[ output highpass ] 30 Hz %.1f dB, 1 kHz %.3f dB\n",
                db(amplitude(out.l, from, to, 30.0) / 0.3),
                db(amplitude(out.l, from, to, 1000.0) / 0.3));
    EXPECT_LT(db(amplitude(out.l, from, to, 30.0) / 0.3), -60.0);
    EXPECT_NEAR(db(amplitude(out.l, from, to, 1000.0) / 0.3), 0.0, 0.12);
    EXPECT_NEAR(db(amplitude(out.r, from, to, 1000.0) / 0.3), 0.0, 0.12);
}

TEST_F(StereoSettingsRun, PhaseRotationSpreadsAPulseAndKeepsThePower) {
    // A 250 Hz pulse train (20 harmonics in cosine phase: peak / RMS 6.3):
    // the rotator delays its harmonics above 700 Hz by different amounts
    // (up to 3 ms near the start frequency), which spreads each pulse over
    // its period. The FFT form at the default 4096-sample latency and the
    // short filter at 1024 samples both bring the crest below 60 % and keep
    // the power within 0.5 dB.
    const std::size_t n = 3 * kRate;
    const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
        double x = 0.0;
        for (int h = 1; h <= 20; ++h) x += std::cos(kTwoPi * 250.0 * h * i / kRate);
        l = r = 0.04 * x;
    });
    struct Case {
        const char* what;
        const char* settings;
    };
    const Case cases[] = {
        {"FFT rotator", "[Phase Rotator]\r\nEnabled=1\r\n"},
        {"short filter", "[Phase Rotator]\r\nEnabled=1\r\n[Common]\r\nLatency (samples)=1024\r\n"},
    };
    const std::size_t from = kRate, to = n - 8192;
    auto crest = [&](const Channel& x) {
        double p = 0.0;
        for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(x[i]));
        return p / rms(x, from, to);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Stereo out = run(in, c.settings);
        std::printf("[ %-12s ] pulse train peak/RMS %.3f -> %.3f, power %+.3f dB\n", c.what,
                    crest(in.l), crest(out.l), db(rms(out.l, from, to) / rms(in.l, from, to)));
        EXPECT_LT(crest(out.l), 0.6 * crest(in.l));
        EXPECT_NEAR(db(rms(out.l, from, to) / rms(in.l, from, to)), 0.0, 0.5);
        EXPECT_NEAR(db(rms(out.r, from, to) / rms(in.r, from, to)), 0.0, 0.5);
    }
}

TEST_F(StereoSettingsRun, ASmoothnessAboveTheRowIsTakenAsWritten) {
    // The interface holds "Smoothness" to 90 .. 100 %, a settings file does
    // not: at 1.5 the smoothed frequency runs away from the start frequency
    // and the turn follows it, where at 1 it stays at the start frequency
    // (only the small wobble of the 4096 block turns the phase). The two
    // outputs lie far apart (a clamp to 1 gave the same bytes); both keep
    // the level.
    const std::size_t n = 3 * kRate;
    const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
        double x = 0.0;
        for (int h = 1; h <= 20; ++h) x += std::cos(kTwoPi * 250.0 * h * i / kRate);
        l = r = 0.04 * x;
    });
    const std::size_t from = kRate, to = n - 8192;
    auto smooth = [&](const char* m) {
        return run(in, std::string("[Phase Rotator]\r\nEnabled=1\r\nSmoothness=") + m + "\r\n");
    };
    const Stereo held = smooth("1"), away = smooth("1.5");
    Channel d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = away.l[i] - held.l[i];
    const double apart = db(rms(d, from, to) / rms(in.l, from, to));
    std::printf("[ smoothness ] 1.5 apart from 1 by %.1f dB re the programme\n", apart);
    EXPECT_GT(apart, -30.0);
    for (const Stereo* out : {&held, &away})
        EXPECT_NEAR(db(rms(out->l, from, to) / rms(in.l, from, to)), 0.0, 0.5);
}

TEST_F(StereoSettingsRun, ImageWidthScalesTheSideAndAzimuthLinesTheChannelsUp) {
    // Width: L twice R, in phase (a narrow image): width 0.5 halves the side,
    // 0 folds to mono; the mid stays.
    const std::size_t n = 3 * kRate;
    const Stereo narrow = make(n, [](std::size_t i, double& l, double& r) {
        const double x = 0.2 * std::sin(kTwoPi * 440.0 * i / kRate) +
                         0.1 * std::sin(kTwoPi * 3100.0 * i / kRate);
        l = 2.0 * x;
        r = x;
    });
    const std::size_t from = kRate, to = n - 8192;
    struct Case {
        const char* width;
        double side_factor;
    };
    const Case cases[] = {{"0.5", 0.5}, {"0", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Stereo out = run(
            narrow, std::string("[Stereo]\r\nStereo Image Enabled=1\r\nImage width amplifier=") +
                        c.width + "\r\n");
        std::printf("[ stereo image ] width %s: side/mid %.4f -> %.4f\n", c.width,
                    width(narrow, from, to), width(out, from, to));
        EXPECT_NEAR(width(out, from, to), c.side_factor * width(narrow, from, to), 0.003);
    }

    // Azimuth: R runs 2 samples behind L. After the correction has found the
    // offset (some 70 blocks) the two line up.
    const std::size_t m = 7 * kRate;
    Rand15 rng(5);
    Channel noise(m + 2);
    for (double& v : noise) v = 0.3 * (rng.next() / 16383.5 - 1.0);
    const Stereo skewed = make(m, [&](std::size_t i, double& l, double& r) {
        l = noise[i + 2];
        r = noise[i];
    });
    const Stereo out = run(skewed, "[Stereo]\r\nStereo AZIMUTH Enabled=1\r\n");
    EXPECT_EQ(best_lag(skewed.r, skewed.l, m - 2 * kRate, m - 8192, -4, 4), 2);
    EXPECT_EQ(best_lag(out.r, out.l, m - 2 * kRate, m - 8192, -4, 4), 0);
}

TEST_F(StereoSettingsRun, DelaysPutTheirSamplesBetweenTheChannels) {
    const std::size_t n = 3 * kRate;
    Rand15 rng(7);
    Channel common(n), side(n);
    for (std::size_t i = 0; i < n; ++i) {
        common[i] = 0.2 * std::sin(kTwoPi * 440.0 * i / kRate);
        side[i] = 0.04 * (rng.next() / 16383.5 - 1.0);
    }
    const Stereo in = make(n, [&](std::size_t i, double& l, double& r) {
        l = common[i] + side[i];
        r = common[i] - side[i];
    });
    const std::size_t from = kRate, to = n - 8192;
    // Fake stereo: "Left Delay" 10 ms puts R 441 samples late, L stays.
    const Stereo fake = run(in, "[Channel Delay]\r\nFake Stereo Enabled=1\r\nLeft Delay=0.01\r\n");
    EXPECT_EQ(best_lag(fake.r, in.r, from, to, 0, 600), 441);
    EXPECT_EQ(best_lag(fake.l, in.l, from, to, 0, 600), 0);
    // ACR stereo: the side, 20 ms (882 samples) late, added to L and taken
    // from R; the image widens.
    const Stereo acr = run(in, "[Stereo Delay]\r\nEnabled=1\r\nDelay=20\r\n");
    Channel added(n);
    for (std::size_t i = 0; i < n; ++i) added[i] = acr.l[i] - in.l[i];
    EXPECT_EQ(best_lag(added, side, from, to, 0, 1200), 882);
    std::printf("[ ACR stereo ] side/mid %.4f -> %.4f\n", width(in, from, to),
                width(acr, from, to));
    EXPECT_GT(width(acr, from, to), 1.03 * width(in, from, to));
}

TEST_F(StereoSettingsRun, EqualiserAndPhaseEqualiserFollowTheirCurves) {
    const std::size_t from = kRate;
    // Equaliser: +6.02 dB from 1 kHz up doubles a 5 kHz tone and leaves a
    // 200 Hz one.
    {
        const std::size_t n = 3 * kRate;
        const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
            l = r = 0.2 * std::sin(kTwoPi * 200.0 * i / kRate) +
                    0.1 * std::sin(kTwoPi * 5000.0 * i / kRate);
        });
        const Stereo out = run(in, "[Equalizer]\r\nEnabled=1\r\n" + curve_lines([](double f) {
                                       return f >= 1000.0 ? 6.0206 : 0.0;
                                   }));
        std::printf("[ equaliser ] 200 Hz %+.3f dB, 5 kHz %+.3f dB\n",
                    db(amplitude(out.l, from, n - 8192, 200.0) / 0.2),
                    db(amplitude(out.l, from, n - 8192, 5000.0) / 0.1));
        EXPECT_NEAR(db(amplitude(out.l, from, n - 8192, 200.0) / 0.2), 0.0, 0.1);
        EXPECT_NEAR(db(amplitude(out.r, from, n - 8192, 5000.0) / 0.1), 6.02, 0.1);
    }
    // Phase equaliser: 2 ms of group delay from 1 kHz up: a 4 kHz burst
    // comes out 88 samples later than a 300 Hz burst sent at the same time.
    {
        const std::size_t n = 2 * kRate;
        auto burst = [](double hz, std::size_t i) {
            const double t = (static_cast<double>(i) - 0.5 * kRate) / 88.2;
            return 0.4 * std::exp(-0.5 * t * t) * std::sin(kTwoPi * hz * i / kRate);
        };
        const Stereo in = make(n, [&](std::size_t i, double& l, double& r) {
            l = burst(300.0, i);
            r = burst(4000.0, i);
        });
        const Stereo out = run(in, "[Phase Equalizer]\r\nEnabled=1\r\n" + curve_lines([](double f) {
                                       return f >= 1000.0 ? 2.0 : 0.0;
                                   }));
        auto centroid = [](const Channel& x) {
            double e = 0.0, m = 0.0;
            for (std::size_t i = 0; i < x.size(); ++i) e += x[i] * x[i], m += i * x[i] * x[i];
            return m / e;
        };
        std::printf("[ phase equaliser ] 4 kHz after 300 Hz by %.1f samples\n",
                    centroid(out.r) - centroid(out.l));
        EXPECT_NEAR(centroid(out.r) - centroid(out.l), 88.2, 2.0);
    }
}

// The phase of a tone in R against L, radians in (-pi, pi].
double phase_between(const Stereo& s, std::size_t from, std::size_t to, double hz) {
    std::complex<double> a = 0.0, b = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const std::complex<double> e = std::polar(1.0, -kTwoPi * hz * i / kRate);
        a += s.l[i] * e;
        b += s.r[i] * e;
    }
    return std::arg(b / a);
}

TEST_F(StereoSettingsRun, MonoFoldAndMultipathMoveThePhasesToTheMid) {
    // Two tones, R a radian ahead of L in both. The AM mono output folds
    // the channels into one (C/L); the multipath stereo of the FM path
    // keeps the phase difference below 3500 Hz and removes it above
    // 6000 Hz.
    const std::size_t n = 3 * kRate;
    const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
        l = 0.1 * std::sin(kTwoPi * 1000.0 * i / kRate) +
            0.05 * std::sin(kTwoPi * 8000.0 * i / kRate);
        r = 0.1 * std::sin(kTwoPi * 1000.0 * i / kRate + 1.0) +
            0.05 * std::sin(kTwoPi * 8000.0 * i / kRate + 1.0);
    });
    const std::size_t from = kRate, to = n - 8192;
    const Stereo mono = run(in, "[AM Transmitter]\r\nAM Enabled=1\r\nAM mono output=1\r\n");
    double side = 0.0;
    for (std::size_t i = from; i < to; ++i) side = std::max(side, std::fabs(mono.l[i] - mono.r[i]));
    EXPECT_LE(side * 32768.0, 2.0);
    EXPECT_GT(amplitude(mono.l, from, to, 1000.0), 0.05);

    const Stereo mp =
        run(in,
            "[FM Transmitter]\r\nEnabled=1\r\n[Common]\r\nExtra loudness - Enabled=1\r\n"
            "[BS412]\r\nMultipath Stereo Enabled=1\r\n");
    std::printf("[ multipath ] R - L phase at 1 kHz %.3f, at 8 kHz %.3f rad\n",
                phase_between(mp, from, to, 1000.0), phase_between(mp, from, to, 8000.0));
    EXPECT_NEAR(phase_between(mp, from, to, 1000.0), 1.0, 0.05);
    EXPECT_NEAR(phase_between(mp, from, to, 8000.0), 0.0, 0.05);
}

TEST_F(StereoSettingsRun, StereoBoostWidensAndTheReverbProtectionHoldsItsLevel) {
    // A narrow 440 Hz programme (the side some 12 dB under the mid): the
    // boost raises the side (measured: width 0.25 -> 0.35, L +0.6 dB, R
    // -0.7 dB), with the reverb protection too, which holds each frequency
    // within the input's own level raised by 1.4 dB (the sine window's
    // neighbouring bins let a tone reach about 2.2 dB).
    const std::size_t n = 3 * kRate;
    const Stereo in = make(n, [](std::size_t i, double& l, double& r) {
        l = 0.3 * std::sin(kTwoPi * 440.0 * i / kRate);
        r = 0.2 * std::sin(kTwoPi * 440.0 * i / kRate + 0.3);
    });
    const std::string boost = "[Stereo]\r\nStereo Boost Enabled=1\r\n";
    const Stereo free = run(in, boost);
    const Stereo held = run(in, boost + "Stereo Boost Excessive Reverb Protection Enabled=1\r\n");
    const std::size_t from = kRate, to = n - 8192;
    const double w_in = width(in, from, to), w_free = width(free, from, to),
                 w_held = width(held, from, to);
    const double l_free = db(amplitude(free.l, from, to, 440.0) / 0.3);
    const double r_free = db(amplitude(free.r, from, to, 440.0) / 0.2);
    const double l_held = db(amplitude(held.l, from, to, 440.0) / 0.3);
    const double r_held = db(amplitude(held.r, from, to, 440.0) / 0.2);
    std::printf(
        "[ stereo boost ] width %.3f -> %.3f (protected %.3f); L %+.2f dB R %+.2f dB (protected "
        "%+.2f, %+.2f)\n",
        w_in, w_free, w_held, l_free, r_free, l_held, r_held);
    EXPECT_GT(w_free, w_in + 0.05);
    EXPECT_GT(w_held, w_in + 0.05);
    EXPECT_LT(std::max(l_held, r_held), 2.3);
}

TEST_F(StereoSettingsRun, AllStereoStagesRunForAnyChainCount) {
    // Every stereo, equalisation and phase stage on at once, with 1, 2 and
    // 4 chain threads: the same output, byte for byte.
    const std::vector<int16_t> programme = siggen::programme(kRate, 3.0, 17);
    ASSERT_TRUE(siggen::write_file(dir_.file("prog.wav"), siggen::wav_bytes(programme, kRate)));
    const std::string all =
        "[Output Filter]\r\nEnabled=1\r\nHighpass filter linearity=No\r\n"
        "[Phase Rotator]\r\nEnabled=1\r\n"
        "[Stereo]\r\nStereo AZIMUTH Enabled=1\r\nStereo Image Enabled=1\r\nImage width "
        "amplifier=1.5\r\n"
        "Stereo Boost Enabled=1\r\nStereo Boost Excessive Reverb Protection Enabled=1\r\n"
        "[Stereo Delay]\r\nEnabled=1\r\n"
        "[Channel Delay]\r\nFake Stereo Enabled=1\r\nLeft Delay=0.001\r\n"
        "[Phase Equalizer]\r\nEnabled=1\r\n" +
        curve_lines([](double f) { return f < 200.0 ? 1.0 : 0.0; }) +
        "[Equalizer]\r\nEnabled=1\r\n" +
        curve_lines([](double f) { return f > 8000.0 ? -3.0 : 0.0; });
    Stereo first;
    for (int chains : {1, 2, 4}) {
        SCOPED_TRACE(chains);
        spill(dir_.file("all.kvs"),
              all + "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(chains) + "\r\n");
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "all.kvs", "prog.wav", "out.wav"}, {});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const Stereo out = read_wav(dir_.file("out.wav"));
        ASSERT_EQ(out.l.size(), programme.size() / 2);
        if (chains == 1) {
            first = out;
            const Stereo in = read_wav(dir_.file("prog.wav"));
            EXPECT_NE(out.l, in.l);  // the stages changed the programme
            continue;
        }
        EXPECT_EQ(out.l, first.l);
        EXPECT_EQ(out.r, first.r);
    }
}

// The engine fed as the front end feeds it (priming, the signal, the flush
// of the chain's delay), with every stereo, equalisation and phase stage
// on: the float output is the same, bit for bit, for 1, 2 and 4 chains.
std::vector<float> engine_output(int chains, const std::vector<int16_t>& pcm) {
    auto engine = make_processing_engine(test_fft_specs());
    EngineProbe(*engine).settings().GlobTHRD = chains;
    EngineProbe(*engine).offset_random().seed(1);
    ChainSettings& cs = EngineProbe(*engine).chain_settings();
    EngineProbe(*engine).settings().BpEnable = 1;
    EngineProbe(*engine).settings().BpPlMode = 2;
    cs.phase_rotator.PrEnable = 1;
    cs.stereo_image[0].StAzimEn = 1;
    cs.stereo_image[0].StImagEn = 1;
    cs.stereo_image[0].StImWidt = 1.5f;
    cs.stereo_image[0].StBoosEn = 1;
    cs.StBoRevb = 1;
    cs.stereo_delay.StDlOn = 1;
    cs.channel_delay.StAzFake = 1;
    cs.channel_delay.StAzChan = 0.001f;
    cs.phase_equalizer.PhEqOn = 1;
    cs.phase_equalizer.PhEqPeq.points[40] = 1.0f;
    ++cs.phase_equalizer.PhEqPeq.change_counter;
    cs.equalizer.EqOn = 1;
    cs.equalizer.EqPeq.points[200] = -3.0f;
    ++cs.equalizer.EqPeq.change_counter;
    std::vector<float> out;
    int64_t index = 0;
    auto feed = [&](float v) {
        engine->process_sample(v, static_cast<float>(kRate), index % 2048 == 0 ? 1 : 0,
                               static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < 65536; ++i) feed(0.0f);
    // The output lags by the chain's delay (which grows with the chain
    // count): aligned with the input, as the front end writes it.
    const int64_t delay = engine->chain_delay();
    int64_t n = 0;
    for (int16_t x : pcm) {
        const float y = feed(static_cast<float>(x));
        if (n++ >= delay) out.push_back(y);
    }
    for (int64_t i = 0; i < delay; ++i) out.push_back(feed(0.0f));
    return out;
}

TEST(StereoStagesEngine, OutputDoesNotDependOnTheChainCount) {
    init_fft_specs();
    const std::vector<int16_t> programme = siggen::programme(kRate, 2.0, 23);
    const std::vector<float> one = engine_output(1, programme);
    ASSERT_EQ(one.size(), programme.size());
    EXPECT_NE(one, std::vector<float>(programme.begin(), programme.end()));
    for (int chains : {2, 4}) EXPECT_TRUE(engine_output(chains, programme) == one) << chains;
    release_fft_specs();
}

}  // namespace
}  // namespace vantrel::testing
