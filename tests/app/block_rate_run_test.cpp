// Gain modulation at the block rate (44100 / 2048 = 21.5 Hz), through the
// program: a stage of the default settings switched on alone must not put
// sidebands at multiples of the block rate around a steady or stepping tone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/pcm_analysis.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr double kBlockRate = kRate / 2048.0;
constexpr std::size_t kWindow = 1 << 17;  // 2.97 s: the window's main lobe spans +-1.35 Hz

// The default settings with every stage's switch off except those of
// `section`.
std::string alone(const std::string& defaults, const std::string& section) {
    std::string out, current;
    for (std::string line : lines_of(defaults)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            const std::string key = line.substr(0, eq);
            const bool is_switch = key.size() >= 7 && key.ends_with("Enabled");
            if (is_switch && current != section && line.substr(eq + 1) == "1") line = key + "=0";
        }
        out += line + "\r\n";
    }
    return out;
}

// The default settings with every switch of the sections in `off` cleared.
std::string without(const std::string& defaults, const std::vector<std::string>& off) {
    std::string out, current;
    for (std::string line : lines_of(defaults)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            const std::string key = line.substr(0, eq);
            const bool is_switch = key.size() >= 7 && key.ends_with("Enabled");
            if (is_switch && std::find(off.begin(), off.end(), current) != off.end())
                line = key + "=0";
        }
        out += line + "\r\n";
    }
    return out;
}

// A stereo tone at `db` dBFS that steps to `step_db` after `step_at` s.
Pcm tone(double hz, double db, double step_db, double step_at, double seconds) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    Pcm s(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double a = std::pow(10.0, (t < step_at ? db : step_db) / 20.0) * 32767.0;
        const auto v = static_cast<int16_t>(std::lround(a * std::sin(2.0 * kPi * hz * t)));
        s[2 * i] = s[2 * i + 1] = v;
    }
    return s;
}

// Magnitude of the Blackman-Harris windowed left channel at `hz`, over
// kWindow frames from `start`.
double magnitude(const Pcm& s, std::size_t start, double hz) {
    double re = 0.0, im = 0.0;
    const double step = 2.0 * kPi / static_cast<double>(kWindow - 1);
    for (std::size_t i = 0; i < kWindow; ++i) {
        const double k = step * static_cast<double>(i);
        const double w = 0.35875 - 0.48829 * std::cos(k) + 0.14128 * std::cos(2.0 * k) -
                         0.01168 * std::cos(3.0 * k);
        const double ph = 2.0 * kPi * hz * static_cast<double>(start + i) / kRate;
        const double v = w * s[2 * (start + i)];
        re += v * std::cos(ph);
        im -= v * std::sin(ph);
    }
    return std::hypot(re, im);
}

// The strongest sideband at f0 +- k x the block rate (k = 1 .. 8), in dB
// against the tone; sidebands below 5 Hz or within 3 Hz of a harmonic are
// left out (the window keeps what lies 4 Hz away 92 dB down).
double worst_sideband_db(const Pcm& s, std::size_t start, double f0) {
    const double carrier = magnitude(s, start, f0);
    double worst = -300.0;
    for (int k = 1; k <= 8; ++k) {
        for (int sign : {-1, 1}) {
            const double f = f0 + sign * k * kBlockRate;
            if (f < 5.0 || std::fabs(f - 2.0 * f0) < 3.0 || std::fabs(f - 3.0 * f0) < 3.0) continue;
            worst = std::max(worst, 20.0 * std::log10(magnitude(s, start, f) / carrier + 1e-30));
        }
    }
    return worst;
}

class BlockRateRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        const RunResult r = run_vantrel(dir_, {"-q", "-x", "defaults.kvs"}, {});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        defaults_ = slurp(dir_.file("defaults.kvs"));
        ASSERT_NE(defaults_.find("[Pre Compressor]"), std::string::npos);
    }

    Pcm run(const Pcm& in, const std::string& settings) {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file("alone.kvs"), settings);
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "alone.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        Pcm out = read_pcm(dir_.file("out.wav"));
        EXPECT_EQ(out.size(), in.size());
        return out;
    }

    ScratchDir dir_;
    std::string defaults_;
};

TEST_F(BlockRateRun, TheAgcAloneRidesSteadyAndSteppingTonesWithoutBlockRateSidebands) {
    // The AGC with its default "Follow latency" block size, fed after the
    // default pre amplifier; the window starts after the gain has settled,
    // or half a second after the step, while the gain still rises.
    struct Case {
        const char* name;
        double hz, db, step_db;
    };
    const Case cases[] = {{"60 Hz -20 dBFS", 60.0, -20.0, -20.0},
                          {"60 Hz -6 dBFS", 60.0, -6.0, -6.0},
                          {"1 kHz -20 dBFS", 1000.0, -20.0, -20.0},
                          {"1 kHz -6 dBFS", 1000.0, -6.0, -6.0},
                          {"1 kHz -20 to -35 dBFS", 1000.0, -20.0, -35.0},
                          {"60 Hz -20 to -35 dBFS", 60.0, -20.0, -35.0}};
    const std::string settings = alone(defaults_, "Pre Compressor");
    ASSERT_NE(settings.find("AGC block size=Follow latency"), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool steps = c.step_db != c.db;
        const Pcm out = run(tone(c.hz, c.db, c.step_db, 4.0, 9.0), settings);
        ASSERT_GE(out.size(), 2 * (static_cast<std::size_t>(7.5 * kRate)));
        const auto start = static_cast<std::size_t>((steps ? 4.5 : 4.0) * kRate);
        const double worst = worst_sideband_db(out, start, c.hz);
        std::printf("[ block rate ] AGC alone, %s: strongest sideband %.1f dBc\n", c.name, worst);
        EXPECT_LT(worst, -80.0);
    }
}

TEST_F(BlockRateRun, StagesThatFilterEachBlockKeepTheirSidebandsWithinTheirMethod) {
    // Each stage alone with its default settings on the tones above, the
    // default chain without the multiband containers and the whole default
    // chain. The
    // stages that filter each block by its spectrum leave a trace where the
    // tone's bin spacing is coarse against their curve (60 Hz at 10.8 Hz per
    // bin); the limits there sit 4 dB above today's figures.
    struct Case {
        const char* name;
        double hz, db, step_db;
    };
    const Case cases[] = {{"60 Hz -20 dBFS", 60.0, -20.0, -20.0},
                          {"60 Hz -6 dBFS", 60.0, -6.0, -6.0},
                          {"1 kHz -20 dBFS", 1000.0, -20.0, -20.0},
                          {"1 kHz -6 dBFS", 1000.0, -6.0, -6.0},
                          {"1 kHz -20 to -35 dBFS", 1000.0, -20.0, -35.0},
                          {"60 Hz -20 to -35 dBFS", 60.0, -20.0, -35.0}};
    struct Stage {
        const char* section;
        double limit_db[6];  // per case, in the order above
        bool whole_chain = false;  // the default chain without `section`'s stages instead
        bool default_chain = false;  // the whole default chain instead
    };
    const Stage stages[] = {
        // Harmonics generated on the programme taken back from each windowed
        // block (they were bent out of the windowed block itself, which the
        // overlapping blocks do not add up steady: -31.8 dBc); what remains
        // at 60 Hz the blocks' ends leave, where the window is low and no
        // later input is known.
        {"Dovo Duze", {-58.0, -64.0, -80.0, -80.0, -80.0, -58.0}},
        // The equaliser's curve multiplied onto each block's bins.
        {"Equalizer", {-58.0, -59.0, -80.0, -80.0, -80.0, -57.0}},
        // The output filter's highpass multiplied onto each block's bins.
        {"Output Filter", {-50.0, -56.0, -80.0, -80.0, -80.0, -50.0}},
        // The gate's gain acts on a band of the band split; on the quiet
        // 1 kHz tone and after the step the gate is at work (on the stepped
        // tone in the whole chain too).
        {"Noise Gate", {-80.0, -80.0, -70.0, -80.0, -56.0, -80.0}},
        // The whole default chain but for the two multiband containers (each
        // measured alone below): the harmonics stage after the equaliser and
        // the output filter adds none of its own.
        {"Multiband Compressor 3+5", {-56.0, -56.0, -67.0, -67.0, -54.0, -56.0}, true},
        // The multiband containers split each block into bands by weights
        // per bin and put each band's gain on its share. Split under the
        // root of the heard window, bands at unequal gains add up steady to
        // first order; at 60 Hz the two lowest bands of MB3 lie 1.8 bins
        // apart and the tone sits on their slopes, so the second order
        // remains (-58 dBc, was -37 split under the block's own window).
        {"Multiband Compressor 3", {-53.0, -49.0, -80.0, -80.0, -78.0, -64.0}},
        // MB5's two lowest bands (40 and 130 Hz) are as narrow against the
        // bins; its gain-computer bands take the window back out of the
        // level at the block's end with the low floor, so their gain no
        // longer rises there (with the usual floor: -57 dBc at 1 kHz). While
        // the gain still rises after the step the overlapping blocks' gains
        // differ a little more.
        {"Multiband Compressor 5", {-44.0, -48.0, -88.0, -80.0, -57.0, -41.0}},
        // The whole default chain: the band split's trace at 60 Hz, the
        // rising gain after the step and the per-block filters above.
        {"default chain", {-44.0, -44.0, -71.0, -80.0, -56.0, -44.0}, false, true},
    };
    for (const Stage& stage : stages) {
        const std::string settings =
            stage.default_chain ? defaults_
            : stage.whole_chain
                ? without(defaults_, {"Multiband Compressor 3", "Multiband Compressor 5"})
                : alone(defaults_, stage.section);
        for (std::size_t n = 0; n < std::size(cases); ++n) {
            const Case& c = cases[n];
            SCOPED_TRACE(std::string(stage.section) + ", " + c.name);
            const bool steps = c.step_db != c.db;
            const Pcm out = run(tone(c.hz, c.db, c.step_db, 4.0, 9.0), settings);
            ASSERT_GE(out.size(), 2 * (static_cast<std::size_t>(7.5 * kRate)));
            const auto start = static_cast<std::size_t>((steps ? 4.5 : 4.0) * kRate);
            const double worst = worst_sideband_db(out, start, c.hz);
            std::printf("[ block rate ] %s %s, %s: strongest sideband %.1f dBc\n",
                        stage.default_chain ? "whole"
                        : stage.whole_chain ? "default chain without"
                                            : "alone",
                        stage.section,
                        c.name, worst);
            EXPECT_LT(worst, stage.limit_db[n]);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
