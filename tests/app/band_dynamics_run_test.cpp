// The gain computer and the band containers switched on from settings
// files, through the program: ICN2 compresses to its static curve and leaves
// quiet programme alone; MB3 in gain and spectral mode couples and pulls
// its bands' gains only when told to; "Zadozer Edovovuz 2" draws its bands'
// boosts together with the coupling on.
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

class BandDynamicsRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
    // Runs the program on `in` with the settings text and extra options;
    // returns its output.
    Pcm run(const Pcm& in, const std::string& settings, const std::string& name = "out",
            const std::string& config = "") {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file(name + ".kvs"), settings + config);
        const RunResult r =
            run_vantrel(dir_, {"-q", "-s", name + ".kvs", "in.wav", name + ".wav"}, {});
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
            kvs({"[Singleband Compressor 2]", "Enabled=1", "Compressor Type=New",
                 "Threshold level=4096", "Ratio=4", "Knee=0", "Limit before compress=0",
                 "Attack (time to drop 86% in ms)=2", "Release (time to rise 10 dB in ms)=100",
                 std::string("Feedback=") + c.feedback});
        const Pcm out = run(loud, icn2);
        const double cut = tone_db(loud, 1000.0, 1, 3) - tone_db(out, 1000.0, 1, 3);
        std::printf("[ ICN2 ] feedback %s: -3 dBFS 1 kHz comes down %.2f dB\n", c.feedback, cut);
        EXPECT_GT(cut, c.min_cut);
        EXPECT_LT(cut, c.max_cut);
        const Pcm passed = run(quiet, icn2, "quiet");
        EXPECT_NEAR(tone_db(passed, 1000.0, 1, 3), tone_db(quiet, 1000.0, 1, 3), 0.05);
    }
}

// The MB3 container in gain mode with every band at ratio `ratio` and
// threshold `threshold`, the default coupling unless given, and the lines
// `more` after those.
std::string mb3(const std::string& ratio, const std::string& threshold,
                std::initializer_list<std::string> more) {
    std::string s =
        kvs({"[Multiband Compressor 3]", "Enabled=1", "Compressor Type=New", "Number of bands=5"});
    for (int b = 1; b <= 5; ++b) {
        const std::string n = std::to_string(b);
        s += kvs({"Ratio band " + n + "=" + ratio, "Threshold level band " + n + "=" + threshold,
                  "Knee band " + n + "=0"});
    }
    for (const std::string& l : more) s += l + "\r\n";
    return s;
}

TEST_F(BandDynamicsRun, Mb3WithRatioOneIsTransparentFrom20HzTo20kHz) {
    // Tones a third of an octave apart at -34 dBFS each: every one comes out
    // at its own level within 0.01 dB with the band coupling off (the bands
    // add up to the drive). With the default coupling the coupled gain sums
    // only a row's weights of at least 0.005 of its sum, which leaves unity
    // gains up to 0.05 dB above 1.
    std::vector<double> freqs;
    for (double f = 20.0; f <= 20000.0; f *= 1.2599210498948732) freqs.push_back(std::round(f));
    Pcm in(2 * 4 * kRate, 0);
    for (std::size_t i = 0; i < in.size() / 2; ++i) {
        double v = 0.0;
        for (std::size_t k = 0; k < freqs.size(); ++k)
            v += 0.02 * kFullScale *
                 std::sin(2.0 * kPi * freqs[k] * static_cast<double>(i) / kRate + 0.7 * k);
        in[2 * i] = in[2 * i + 1] = static_cast<int16_t>(std::lround(v));
    }
    struct Case {
        const char* coupling;
        double ripple;
    };
    for (const Case& c : {Case{"0", 0.01}, Case{"0.4", 0.06}}) {
        const Pcm out =
            run(in, mb3("1", "100000", {std::string("Band coupling=") + c.coupling}), c.coupling);
        double worst = 0.0;
        for (double f : freqs)
            worst = std::max(worst, std::fabs(tone_db(out, f, 1, 3) - tone_db(in, f, 1, 3)));
        std::printf(
            "[ MB3 ] ratio 1, coupling %s: largest deviation %.4f dB over %zu tones, 20 Hz to 20 "
            "kHz\n",
            c.coupling, worst, freqs.size());
        EXPECT_LT(worst, c.ripple) << c.coupling;
    }
}

TEST_F(BandDynamicsRun, Mb3WithCouplingOffLeavesAProbeInAnotherBandAlone) {
    // Band 4 (centred on 3.6 kHz) at ratio 8, the others at ratio 1: a loud
    // tone there comes down, a probe at 40 Hz (band 1's centre) keeps its
    // level with the band coupling off, and with coupling on it is pulled
    // down too.
    const char* centres[] = {"40", "210", "860", "3600", "15000"};
    std::string s =
        kvs({"[Multiband Compressor 3]", "Enabled=1", "Compressor Type=New", "Number of bands=5"});
    for (int b = 1; b <= 5; ++b) {
        const std::string n = std::to_string(b);
        s += kvs({"Ratio band " + n + "=" + (b == 4 ? "8" : "1"),
                  "Threshold level band " + n + "=1500",
                  "Center frequency band " + n + "=" + centres[b - 1]});
    }
    const Pcm in = tones(4.0, {{3600.0, -6.0}, {40.0, -30.0}});
    const Pcm free = run(in, s + kvs({"Band coupling=0"}), "free");
    const Pcm coupled = run(in, s + kvs({"Band coupling=0.8"}), "coupled");
    const double loud = tone_db(free, 3600.0, 1, 3) - tone_db(in, 3600.0, 1, 3);
    const double probe = tone_db(free, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    const double pulled = tone_db(coupled, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    std::printf("[ MB3 ] loud band %+.2f dB; probe %+.3f dB uncoupled, %+.2f dB coupled\n", loud,
                probe, pulled);
    EXPECT_LT(loud, -6.0);
    EXPECT_NEAR(probe, 0.0, 0.05);
    EXPECT_LT(pulled, -0.4);  // about 5 % of band 1's normalised row comes from band 4
}

TEST_F(BandDynamicsRun, Mb3ReleaseGateFreezesTheReleaseBelowItsStop) {
    // A loud second at -6 dBFS compresses every band; then a quiet tone at
    // -40 dBFS. Without the gate the bands release and the quiet tone comes
    // out at its own level; with "Release Gate Stop" above the quiet level
    // the release stops and the gain stays where the loud part left it.
    const double n = 4.0;
    Pcm in = tones(n, {{1000.0, -40.0}});
    const Pcm loud = tones(1.0, {{1000.0, -6.0}});
    std::copy(loud.begin(), loud.end(), in.begin());
    std::vector<std::string> bands;
    for (int b = 1; b <= 5; ++b) bands.push_back("Gate level band " + std::to_string(b) + "=0");
    auto with = [&](const std::string& stop, const std::string& level) {
        std::string s = mb3(
            "4", "2000", {"Band coupling=0", "Release Gate Stop=" + stop, "Gate level=" + level});
        for (const std::string& l : bands) s += l + "\r\n";
        for (int b = 1; b <= 5; ++b)
            s += "Release (time to rise 10 dB in ms) band " + std::to_string(b) + "=100\r\n";
        return s;
    };
    const Pcm released = run(in, with("0", "0"), "released");
    const Pcm frozen = run(in, with("1000", "2000"), "frozen");
    const double during = tone_db(frozen, 1000.0, 0, 1) - tone_db(in, 1000.0, 0, 1);
    const double after_released = tone_db(released, 1000.0, 2, 4) - tone_db(in, 1000.0, 2, 4);
    const double frozen_early = tone_db(frozen, 1000.0, 2, 3) - tone_db(in, 1000.0, 2, 3);
    const double frozen_late = tone_db(frozen, 1000.0, 3, 4) - tone_db(in, 1000.0, 3, 4);
    std::printf(
        "[ MB3 gate ] loud %+.2f dB; quiet afterwards %+.2f dB released, %+.2f / %+.2f dB frozen\n",
        during, after_released, frozen_early, frozen_late);
    EXPECT_LT(during, -3.0);
    EXPECT_NEAR(after_released, 0.0, 0.3);
    // The gate closes within some 30 ms of the loud part's end (its envelope
    // falls with the bands' mean release coefficient), so the bands release
    // a little first; then the gain stays put.
    EXPECT_LT(frozen_early, during + 3.0);
    EXPECT_NEAR(frozen_late, frozen_early, 0.1);
}

// MB3 on its spectral bands ("Compressor Type=Old"), band `loud` (from 1) at
// ratio 8 and the others at ratio 1, the band coupling given, and the lines
// `more`.
std::string mb3_spectral(const std::string& coupling, int loud = 4, const std::string& more = "") {
    const char* centres[] = {"40", "210", "860", "3600", "15000"};
    std::string s = kvs({"[Multiband Compressor 3]", "Enabled=1", "Compressor Type=Old",
                         "Number of bands=5", "Band coupling=" + coupling}) +
                    more;
    for (int b = 1; b <= 5; ++b) {
        const std::string n = std::to_string(b);
        s += kvs({"Ratio band " + n + "=" + (b == loud ? "8" : "1"),
                  "Threshold level band " + n + "=1500",
                  "Center frequency band " + n + "=" + centres[b - 1]});
    }
    return s;
}

std::string threads(int n) {
    return kvs({"[Vantrel Configuration]", "CPU threads=" + std::to_string(n)});
}

TEST_F(BandDynamicsRun, Mb3SpectralBandsCoupleTheirGainsOnlyWithCouplingOn) {
    const Pcm in = tones(4.0, {{3600.0, -6.0}, {40.0, -30.0}});
    const Pcm free = run(in, mb3_spectral("0"), "free");
    const Pcm coupled = run(in, mb3_spectral("0.8"), "coupled");
    const double loud = tone_db(free, 3600.0, 1, 3) - tone_db(in, 3600.0, 1, 3);
    const double probe = tone_db(free, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    const double loud_coupled = tone_db(coupled, 3600.0, 1, 3) - tone_db(in, 3600.0, 1, 3);
    const double pulled = tone_db(coupled, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    std::printf(
        "[ MB3 spectral ] loud band %+.2f dB; probe %+.3f dB uncoupled; coupled: loud %+.2f dB, "
        "probe %+.2f dB\n",
        loud, probe, loud_coupled, pulled);
    EXPECT_LT(loud, -6.0);
    EXPECT_NEAR(probe, 0.0, 0.05);
    EXPECT_LT(pulled, -0.4);
    for (int chains : {1, 4}) {
        const Pcm again =
            run(in, mb3_spectral("0.8"), "chains" + std::to_string(chains), threads(chains));
        EXPECT_TRUE(again == coupled) << chains << " chains";
    }
}

TEST_F(BandDynamicsRun, Mb3SpectralEdgePullLowersTheFirstBandTowardTheSecond) {
    // Band 2 (210 Hz) at ratio 8 brings a loud 210 Hz tone down; the 40 Hz
    // probe in band 1 nearly keeps its level without the "2 -> 1" pull (the
    // part of it that band 2's skirt takes is compressed with band 2), and
    // with a full pull band 1 takes the lower of the two gains, so the probe
    // comes down as far as the loud tone.
    const Pcm in = tones(4.0, {{210.0, -6.0}, {40.0, -30.0}});
    const Pcm free = run(in, mb3_spectral("0", 2), "free");
    const Pcm pulled = run(in, mb3_spectral("0", 2, kvs({"Band coupling - 2 -> 1=1"})), "pulled");
    const double loud = tone_db(free, 210.0, 1, 3) - tone_db(in, 210.0, 1, 3);
    const double probe = tone_db(free, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    const double probe_pulled = tone_db(pulled, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3);
    std::printf(
        "[ MB3 spectral ] loud band 2 %+.2f dB; probe in band 1 %+.3f dB free, %+.2f dB with 2 -> "
        "1 at 100%%\n",
        loud, probe, probe_pulled);
    EXPECT_LT(loud, -6.0);
    EXPECT_GT(probe, -1.0);
    EXPECT_LT(probe_pulled, loud + 1.0);
}

// "Zadozer Edovovuz 2" with `bands` bands at effect strength 3 and the band
// coupling given.
std::string nd(int bands, const std::string& coupling) {
    std::string s = kvs({"[Zadozer Edovovuz 2]", "Enabled=1",
                         "Number of bands=" + std::to_string(bands), "Band coupling=" + coupling});
    for (int b = 1; b <= bands; ++b) s += "Multiplier - band " + std::to_string(b) + "=3\r\n";
    return s;
}

TEST_F(BandDynamicsRun, NdCouplingDrawsTheBandBoostsTogetherThroughTheHeldGains) {
    // Bursts of 3.6 kHz at -10 dBFS (100 ms in every 250 ms) over a steady
    // 40 Hz probe at -30 dBFS. The bands boost what stands out of their own
    // level: the bursts' band, and the steady probe's band hardly at all.
    // With the coupling on every band is held and gets the coupled boost, a
    // weighted harmonic mean of the bands' own boosts: the probe's and the
    // bursts' bands come closer together. A lone band's coupled boost is its
    // own, so one band gives the same output either way.
    const std::size_t n = 4 * kRate;
    Pcm in(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const bool on = std::fmod(t, 0.25) < 0.1;
        const double v =
            kFullScale *
            (std::pow(10.0, -30.0 / 20.0) * std::sin(2.0 * kPi * 40.0 * t) +
             (on ? std::pow(10.0, -10.0 / 20.0) * std::sin(2.0 * kPi * 3600.0 * t) : 0.0));
        in[2 * i] = in[2 * i + 1] =
            static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    }
    struct Change {
        double probe, bursts;
    };
    auto change = [&](const Pcm& out) {
        return Change{tone_db(out, 40.0, 1, 3) - tone_db(in, 40.0, 1, 3),
                      tone_db(out, 3600.0, 1, 3) - tone_db(in, 3600.0, 1, 3)};
    };
    const Pcm free = run(in, nd(5, "0"), "free");
    const Pcm coupled = run(in, nd(5, "0.8"), "coupled");
    const Change f = change(free), c = change(coupled);
    std::printf(
        "[ ND ] 5 bands: probe %+.2f dB, bursts %+.2f dB uncoupled; %+.2f / %+.2f dB coupled\n",
        f.probe, f.bursts, c.probe, c.bursts);
    EXPECT_LT(f.probe, 0.5) << "a steady tone has nothing standing out of its level";
    EXPECT_GT(f.bursts, 0.5);
    EXPECT_GT(f.bursts - f.probe, 0.3);
    EXPECT_LT(std::fabs(c.probe - c.bursts), 0.5 * std::fabs(f.probe - f.bursts));
    const Pcm lone = run(in, nd(1, "0"), "lone");
    const Pcm lone_coupled = run(in, nd(1, "0.8"), "lone_coupled");
    EXPECT_GT(change(lone).bursts, 0.5);
    EXPECT_TRUE(lone == lone_coupled);
    for (int chains : {1, 4}) {
        const Pcm again = run(in, nd(5, "0.8"), "chains" + std::to_string(chains), threads(chains));
        EXPECT_TRUE(again == coupled) << chains << " chains";
    }
}

}  // namespace
}  // namespace vantrel::testing
