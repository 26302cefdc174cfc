// The post-AGC compressor (AG-C) and the singleband compressor SB2 on their
// spectral path, switched on from settings files, through the program: a
// tone is compressed by the ratio the settings give, steady noise keeps its
// spectrum, silence stays silent, and the output does not depend on the
// number of chain threads.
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

// A tone of `hz` on both channels at `db_first` dBFS peak for `split`
// seconds, then at `db_second` up to `seconds`.
Pcm tone_steps(double seconds, double hz, double db_first, double split, double db_second) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Pcm out(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const double db = static_cast<double>(i) < split * kRate ? db_first : db_second;
        const double v = kFullScale * std::pow(10.0, db / 20.0) *
                         std::sin(2.0 * kPi * hz * static_cast<double>(i) / kRate);
        out[2 * i] = out[2 * i + 1] =
            static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    }
    return out;
}

// Energy (dB) of the left channel in a band around `hz` (a two-pole band
// pass, Q = 1.4) over the second half of the signal.
double band_db(const Pcm& s, double hz) {
    const double w = 2.0 * kPi * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * 1.4);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0,
                 a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0, e = 0.0;
    const std::size_t n = s.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = s[2 * i];
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        if (i >= n / 2) e += y * y;
    }
    return 10.0 * std::log10(std::max(e, 1e-30));
}

// "Post Agc Compressor" behind the AGC, on the spectral path ("Old"), with
// a threshold of `relative` times the AGC's maximum volume; `on` false
// keeps the AGC alone.
std::string post_agc(bool on, const std::string& relative, const std::string& ratio,
                     int threads = 0) {
    return kvs({"[Vantrel Configuration]",
                "CPU threads=" + std::to_string(threads == 0 ? 1 : threads), "[Pre Compressor]",
                "Enabled=1", "[Post Agc Compressor]", std::string("Enabled=") + (on ? "1" : "0"),
                "Compressor Type=Old", "Relative threshold level=" + relative, "Ratio=" + ratio,
                "Knee=0", "Detection type=Peak", "Feedback=0", "Channel separation=1"});
}

std::string singleband2(const std::string& threshold, const std::string& ratio, int threads = 1) {
    return kvs({"[Vantrel Configuration]", "CPU threads=" + std::to_string(threads),
                "[Singleband Compressor 2]", "Enabled=1", "Compressor Type=Old",
                "Threshold level=" + threshold, "Ratio=" + ratio, "Knee=0", "Detection type=Peak",
                "Feedback=0", "Channel separation=1"});
}

class SpectralCompressorRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

    std::vector<uint8_t> run_bytes(const Pcm& in, const std::string& settings,
                                   const std::string& name) {
        EXPECT_TRUE(siggen::write_file(dir_.file(name + "_in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file(name + ".kvs"), settings);
        const RunResult r =
            run_vantrel(dir_, {"-q", "-s", name + ".kvs", name + "_in.wav", name + ".wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return siggen::read_file(dir_.file(name + ".wav"));
    }
    Pcm run(const Pcm& in, const std::string& settings, const std::string& name) {
        run_bytes(in, settings, name);
        Pcm out = read_pcm(dir_.file(name + ".wav"));
        EXPECT_EQ(out.size(), in.size());
        return out;
    }
    ScratchDir dir_;
};

// Above the threshold T the steady output level follows the static curve:
// (in - T) / (out - T) is the ratio in dB; below it the tone passes.
TEST_F(SpectralCompressorRun, PostAgcCompressorCompressesAToneByItsRatio) {
    // The AGC runs in both runs; the AG-C's input is the AGC-only output.
    const Pcm in = tone_steps(6.0, 1000.0, -40.0, 3.0, -8.0);
    const Pcm dry = run(in, post_agc(false, "0.1", "4"), "agc_only");
    for (const char* ratio : {"2", "4"}) {
        SCOPED_TRACE(ratio);
        const Pcm wet = run(in, post_agc(true, "0.1", ratio), std::string("agcc_") + ratio);
        // T = 0.1 x the AGC's maximum volume (35000) on the 16-bit scale
        const double t_db = 20.0 * std::log10(0.1 * 35000.0 / kFullScale);
        const double in_loud = tone_db(dry, 1000.0, 4.5, 6.0);
        const double out_loud = tone_db(wet, 1000.0, 4.5, 6.0);
        const double in_quiet = tone_db(dry, 1000.0, 1.5, 3.0);
        const double out_quiet = tone_db(wet, 1000.0, 1.5, 3.0);
        const double measured = (in_loud - t_db) / (out_loud - t_db);
        std::printf(
            "[ AG-C ] ratio %s: T %.2f dBFS, loud %.2f -> %.2f dBFS (ratio %.2f), quiet %.2f -> "
            "%.2f dBFS\n",
            ratio, t_db, in_loud, out_loud, measured, in_quiet, out_quiet);
        ASSERT_GT(in_loud, t_db + 6.0) << "the loud part lies well above the threshold";
        EXPECT_NEAR(measured, std::stod(ratio), 0.05 * std::stod(ratio));
        if (in_quiet < t_db - 3.0) {
            EXPECT_NEAR(out_quiet, in_quiet, 0.3);
        }
    }
}

TEST_F(SpectralCompressorRun, Singleband2CompressesAToneByItsRatio) {
    const Pcm in = tone_steps(5.0, 700.0, -40.0, 2.0, -6.0);
    const double t_db = 20.0 * std::log10(2048.0 / kFullScale);  // threshold 2048: -24.08 dBFS
    const Pcm out = run(in, singleband2("2048", "3"), "sb2");
    const double in_loud = tone_db(in, 700.0, 3.5, 5.0);
    const double out_loud = tone_db(out, 700.0, 3.5, 5.0);
    const double measured = (in_loud - t_db) / (out_loud - t_db);
    std::printf("[ SB2 ] ratio 3: loud %.2f -> %.2f dBFS (ratio %.2f); quiet %.2f -> %.2f dBFS\n",
                in_loud, out_loud, measured, tone_db(in, 700.0, 0.5, 2.0),
                tone_db(out, 700.0, 0.5, 2.0));
    EXPECT_NEAR(measured, 3.0, 0.15);
    EXPECT_NEAR(tone_db(out, 700.0, 0.5, 2.0), tone_db(in, 700.0, 0.5, 2.0), 0.3);
}

// One gain for all frequencies: compressed noise keeps its spectral shape.
TEST_F(SpectralCompressorRun, SteadyNoiseKeepsItsSpectrum) {
    const Pcm in = siggen::pink_noise(kRate, 6.0, -14.0, 7);
    const Pcm dry = run(in, post_agc(false, "0.1", "4"), "noise_dry");
    const Pcm wet = run(in, post_agc(true, "0.1", "4"), "noise_wet");
    const double bands[] = {120.0, 1000.0, 7000.0};
    double change[3];
    for (int i = 0; i < 3; ++i) change[i] = band_db(wet, bands[i]) - band_db(dry, bands[i]);
    std::printf(
        "[ AG-C ] pink noise band changes: 120 Hz %+.2f dB, 1 kHz %+.2f dB, 7 kHz %+.2f dB\n",
        change[0], change[1], change[2]);
    EXPECT_LT(change[1], -1.0) << "the noise is compressed";
    EXPECT_NEAR(change[0], change[1], 0.5);
    EXPECT_NEAR(change[2], change[1], 0.5);
}

TEST_F(SpectralCompressorRun, SilenceStaysSilent) {
    const Pcm in(2 * 3 * kRate, 0);
    for (const std::string& s : {post_agc(true, "0.1", "4"), singleband2("2048", "3")}) {
        const Pcm out = run(in, s, "silence");
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; }));
    }
}

TEST_F(SpectralCompressorRun, OutputDoesNotDependOnTheChainCount) {
    const Pcm in = siggen::programme(kRate, 5.0, 3);
    for (int stage = 0; stage < 2; ++stage) {
        auto settings = [&](int threads) {
            return stage == 0 ? post_agc(true, "0.2", "4", threads)
                              : singleband2("4096", "4", threads);
        };
        const std::vector<uint8_t> one = run_bytes(in, settings(1), "chains1");
        ASSERT_GT(one.size(), kHeader);
        for (const int chains : {2, 4}) {
            SCOPED_TRACE(chains);
            EXPECT_EQ(run_bytes(in, settings(chains), "chains" + std::to_string(chains)), one)
                << (stage == 0 ? "AG-C" : "SB2");
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
