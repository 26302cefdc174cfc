// The input restoration and enhancement stages switched on from settings
// files and measured on the program's output: "Dovo Duze" (harmonic bass
// bands).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
    for (std::size_t i = kHeader; i + 3 < b.size(); i += 4) s.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)) / 32768.0);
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

class RestoreRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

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
    const Channel out = left_of(run(in, dovo + "Peak frequency 1=400\r\nLook at frequencies upto 1=2\r\n"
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
    std::printf("[ dovo duze run ] 55 Hz at -12 dBFS: added 2nd %.1f, 3rd %.1f, 5th %.1f dB re the tone\n", h2, h3,
                h5);
    EXPECT_GT(h3, -70.0);
    EXPECT_LT(h3, -40.0);
    EXPECT_GT(h5, -75.0);
    EXPECT_LT(h2, h3 - 15.0);

    // Both band switches off: byte for byte the output without the stage.
    const std::vector<uint8_t> off = run(in, dovo + "Enabled 1=0\r\nEnabled 2=0\r\n");
    EXPECT_EQ(off, run(in, ""));
}

}  // namespace
}  // namespace vantrel::testing
