// The gain computer and the band containers switched on from settings
// files, through the program: ICN2 compresses to its static curve and leaves
// quiet programme alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeader = 44;
constexpr double kFullScale = 32768.0;
constexpr double kPi = 3.14159265358979323846;

using Pcm = std::vector<int16_t>;  // interleaved stereo

// Tones of (Hz, dBFS peak) on both channels (the right one `right_db` lower).
Pcm tones(double seconds, std::initializer_list<std::pair<double, double>> list) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Pcm out(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0.0;
        for (const auto& [hz, db] : list)
            v += kFullScale * std::pow(10.0, db / 20.0) * std::sin(2.0 * kPi * hz * static_cast<double>(i) / kRate);
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        out[2 * i] = out[2 * i + 1] = s;
    }
    return out;
}

Pcm read_pcm(const std::string& path) {
    const std::vector<uint8_t> bytes = siggen::read_file(path);
    Pcm out;
    for (std::size_t i = kHeader; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return out;
}

// Amplitude (dBFS) of the component at `hz` (whole Hz) on one channel over
// whole seconds [from, to).
double tone_db(const Pcm& s, double hz, int from, int to, int channel = 0) {
    double c = 0.0, q = 0.0;
    const std::size_t a = static_cast<std::size_t>(from) * kRate, b = static_cast<std::size_t>(to) * kRate;
    for (std::size_t i = a; i < b && 2 * i + 1 < s.size(); ++i) {
        const double ph = 2.0 * kPi * hz * static_cast<double>(i) / kRate;
        c += s[2 * i + channel] * std::cos(ph);
        q += s[2 * i + channel] * std::sin(ph);
    }
    const double amp = 2.0 * std::sqrt(c * c + q * q) / static_cast<double>(b - a);
    return 20.0 * std::log10(std::max(amp, 1e-9) / kFullScale);
}

std::string kvs(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

class BandDynamicsRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
    // Runs the program on `in` with the settings text and extra options;
    // returns its output.
    Pcm run(const Pcm& in, const std::string& settings, const std::string& name = "out",
            const std::string& config = "") {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file(name + ".kvs"), settings + config);
        const RunResult r = run_vantrel(dir_, {"-q", "-s", name + ".kvs", "in.wav", name + ".wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        Pcm out = read_pcm(dir_.file(name + ".wav"));
        EXPECT_EQ(out.size(), in.size());
        return out;
    }
    ScratchDir dir_;
};

TEST_F(BandDynamicsRun, Icn2CompressesALoudToneToItsCurveAndPassesAQuietOne) {
    // Threshold 4096 (-18 dBFS), ratio 4 (e = 3/4), hard knee. A -3 dBFS
    // tone (peak 23198, rectified mean 14770) sits at a detector level x
    // between its mean and its peak. Feed-forward the gain is (4096 / x)^e:
    // 8.4 to 11.3 dB down; with full feedback the detector sees the output,
    // G = (4096 / (G x))^e, so G = (4096 / x)^(e / (1 + e)): 4.8 to 6.4 dB.
    struct Case {
        const char* feedback;
        double min_cut, max_cut;
    };
    const Case cases[] = {{"0", 8.2, 11.5}, {"1", 4.6, 6.6}};
    const Pcm loud = tones(4.0, {{1000.0, -3.0}});
    const Pcm quiet = tones(4.0, {{1000.0, -40.0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feedback);
        const std::string icn2 =
            kvs({"[Singleband Compressor 2]", "Enabled=1", "Compressor Type=New", "Threshold level=4096", "Ratio=4",
                 "Knee=0", "Limit before compress=0", "Attack (time to drop 86% in ms)=2",
                 "Release (time to rise 10 dB in ms)=100", std::string("Feedback=") + c.feedback});
        const Pcm out = run(loud, icn2);
        const double cut = tone_db(loud, 1000.0, 1, 3) - tone_db(out, 1000.0, 1, 3);
        std::printf("[ ICN2 ] feedback %s: -3 dBFS 1 kHz comes down %.2f dB\n", c.feedback, cut);
        EXPECT_GT(cut, c.min_cut);
        EXPECT_LT(cut, c.max_cut);
        const Pcm passed = run(quiet, icn2, "quiet");
        EXPECT_NEAR(tone_db(passed, 1000.0, 1, 3), tone_db(quiet, 1000.0, 1, 3), 0.05);
    }
}

}  // namespace
}  // namespace vantrel::testing
