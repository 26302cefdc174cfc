// The bass boost, the bass protection, the de-esser, SB1 and BS.412
// switched on from settings files, through the program.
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

// The settings file's CR LF lines.
class LevelStagesRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

public:
    // Runs the program on `in` with the settings text (none: no file) and
    // returns its output.
    Pcm run_settings(const Pcm& in, const std::string& settings, const std::string& name = "out") {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        std::vector<std::string> args = {"-q"};
        if (!settings.empty()) {
            spill(dir_.file(name + ".kvs"), settings);
            args.push_back("-s");
            args.push_back(name + ".kvs");
        }
        args.push_back("in.wav");
        args.push_back(name + ".wav");
        const RunResult r = run_vantrel(dir_, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        Pcm out = read_pcm(dir_.file(name + ".wav"));
        EXPECT_EQ(out.size(), in.size());
        return out;
    }

protected:
    Pcm run(const Pcm& in, const std::string& settings, const std::string& name = "out") {
        return run_settings(in, settings, name);
    }
    ScratchDir dir_;
};

TEST_F(LevelStagesRun, BassBoostLiftsSmallBassByHalfPiAndHoldsLoudBassAtItsClipLevel) {
    // The low tone inside both filters; "Drive" 1 is D = 2; the clip level
    // 0.25 of full scale (c = 8192) holds the clipped band at c / D.
    const std::string boost = kvs({"[Bass Boost]", "Enabled=1", "Strength=1", "Drive=1",
                                   "Clip level=0.25", "Start lowpass frequency of input filter=100",
                                   "End lowpass frequency of input filter=150",
                                   "Start lowpass frequency of output filter=150",
                                   "End lowpass frequency of output filter=250"});
    const Pcm small = tones(4.0, {{60.0, -40.0}, {1000.0, -40.0}});
    const Pcm out = run(small, boost);
    const double lift = tone_db(out, 60.0, 1, 3) - tone_db(small, 60.0, 1, 3);
    const double mid = tone_db(out, 1000.0, 1, 3) - tone_db(small, 1000.0, 1, 3);
    std::printf("[ bass boost ] -40 dBFS 60 Hz %+.3f dB, 1 kHz %+.4f dB\n", lift, mid);
    EXPECT_NEAR(lift, 20.0 * std::log10(kPi / 2), 0.1);  // +3.92 dB
    EXPECT_NEAR(mid, 0.0, 0.02);

    const Pcm loud = tones(4.0, {{60.0, -3.0}, {1000.0, -30.0}});
    const Pcm held = run(loud, boost, "held");
    const double fundamental = std::pow(10.0, tone_db(held, 60.0, 1, 3) / 20.0) * kFullScale;
    std::printf("[ bass boost ] -3 dBFS 60 Hz comes out at %.0f (c / D = 4096)\n", fundamental);
    // Between c / D and a square wave's fundamental at that level (4/pi).
    EXPECT_GT(fundamental, 0.95 * 4096.0);
    EXPECT_LT(fundamental, 4.0 / kPi * 4096.0 * 1.03);
    EXPECT_NEAR(tone_db(held, 1000.0, 1, 3), tone_db(loud, 1000.0, 1, 3), 0.05);
}

TEST_F(LevelStagesRun, BassProtectionHoldsLoudBassNearItsClipLevel) {
    // "Clip level" 50 % of full scale (c = 16384, -6.02 dBFS): a -1 dBFS
    // 50 Hz tone comes out between c and a square wave's fundamental at c
    // (4/pi c, -3.92 dBFS); 1 kHz passes.
    const Pcm in = tones(4.0, {{50.0, -1.0}, {1000.0, -26.0}});
    const Pcm out =
        run(in, kvs({"[Common]", "Extra loudness - Enabled=1", "Bass protection - Enabled=1",
                     "Bass protection - Clip level=50"}));
    const double bass = tone_db(out, 50.0, 1, 3);
    std::printf("[ bass protection ] -1 dBFS 50 Hz -> %.2f dBFS\n", bass);
    EXPECT_GT(bass, -6.1);
    EXPECT_LT(bass, -3.8);
    EXPECT_NEAR(tone_db(out, 1000.0, 1, 3), tone_db(in, 1000.0, 1, 3), 0.02);
}

TEST_F(LevelStagesRun, DeesserTakesLoudHighsDownUntilSwitchedOff) {
    const Pcm in = tones(4.0, {{10000.0, -6.0}, {1000.0, -26.0}});
    struct Case {
        const char* limit;
        double min_cut, max_cut;  // dB taken off the 10 kHz tone
    };
    // Without a pre-emphasis the high band alone is held under the limit;
    // 199999 or more switches the de-esser off.
    const Case cases[] = {{"8000", 6.0, 40.0}, {"199999", -0.01, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const Pcm out =
            run(in, kvs({"[Common]", "Extra loudness - Enabled=1",
                         (std::string("Extra loudness - De-esser limit=") + c.limit).c_str()}));
        const double cut = tone_db(in, 10000.0, 1, 3) - tone_db(out, 10000.0, 1, 3);
        std::printf("[ de-esser ] limit %s: 10 kHz -%.2f dB, 1 kHz %+.4f dB\n", c.limit, cut,
                    tone_db(out, 1000.0, 1, 3) - tone_db(in, 1000.0, 1, 3));
        EXPECT_GT(cut, c.min_cut);
        EXPECT_LT(cut, c.max_cut);
        EXPECT_NEAR(tone_db(out, 1000.0, 1, 3), tone_db(in, 1000.0, 1, 3), 0.02);
    }
}

TEST_F(LevelStagesRun, SinglebandCompressorInBothForms) {
    // The per-sample form rests at "Maximum volume" (1.5: +3.52 dB) for a
    // quiet tone; the RMS style only ever reduces, so the quiet tone passes
    // and loud noise comes down towards its target.
    const Pcm quiet = tones(4.0, {{1000.0, -30.0}});
    struct Case {
        const char* name;
        const char* rms_style;
        double gain_db;
    };
    const Case cases[] = {{"per-sample form", "0", 20.0 * std::log10(1.5)},
                          {"RMS style", "1", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pcm out =
            run(quiet, kvs({"[Singleband Compressor]", "Enabled=1",
                            (std::string("AGC RMS style Enabled=") + c.rms_style).c_str()}));
        EXPECT_NEAR(tone_db(out, 1000.0, 1, 3) - tone_db(quiet, 1000.0, 1, 3), c.gain_db, 0.05);
    }
    // The RMS style's target is 3.2998314 x the RMS it measures, and its
    // windowed measurement weights the stream's power by 0.8906 at the
    // default 4096 / 2048 frames: a steady tone above the target of 3000.9
    // settles at an RMS of 3000 / (3.2998314 x 0.9437) = 963.4, -30.63
    // dBFS (-27.62 dBFS as the tone's amplitude), not at 3000.9 itself.
    const std::string rms_style =
        kvs({"[Singleband Compressor]", "Enabled=1", "AGC RMS style Enabled=1",
             "AGC RMS style Target RMS level=3000.9"});
    constexpr double kSettledRms = -30.63;
    const Pcm tone = tones(12.0, {{1000.0, -6.0}});
    const Pcm held = run(tone, rms_style, "rms_tone");
    // Settled after 9 s (the gain falls about 5 % of the way per block).
    EXPECT_NEAR(tone_db(held, 1000.0, 9, 12), kSettledRms + 10.0 * std::log10(2.0), 0.05);
    // Noise: towards a louder block's target the gain falls by about 5 %
    // of its excess per block, towards a quieter one's it rises by a step
    // that does not shrink with the distance, so it rides above the mean
    // of the block targets (about +0.3 dB for this pink noise, a little
    // more while it settles in the first half).
    const Pcm loud = siggen::pink_noise(kRate, 6.0, -8.0, 21);
    const Pcm levelled = run(loud, rms_style, "rms");
    auto rms_db = [](const Pcm& s) {
        double e = 0.0;
        for (std::size_t i = s.size() / 2; i < s.size(); ++i) e += static_cast<double>(s[i]) * s[i];
        return 10.0 * std::log10(e / static_cast<double>(s.size() / 2) / (kFullScale * kFullScale));
    };
    std::printf("[ SB1 ] RMS style: -8 dBFS noise -> %.2f dBFS (steady tone %.2f)\n",
                rms_db(levelled), kSettledRms);
    EXPECT_GT(rms_db(levelled), kSettledRms - 0.1);
    EXPECT_LT(rms_db(levelled), kSettledRms + 0.6);
}

// The 60-second multiplex power of a 16-bit stereo output, relative to the
// reference level: for windows starting every second.
std::vector<double> window_levels(const Pcm& s, double reference) {
    const std::size_t frames = s.size() / 2;
    std::vector<double> cum(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = s[2 * i], r = s[2 * i + 1];
        cum[i + 1] = cum[i] + 0.25 * (l + r) * (l + r) + 0.125 * (l - r) * (l - r);
    }
    const std::size_t w = 60 * static_cast<std::size_t>(kRate);
    std::vector<double> levels;
    for (std::size_t t = 0; t + w <= frames; t += kRate)
        levels.push_back(std::sqrt((cum[t + w] - cum[t]) / static_cast<double>(w)) / reference);
    return levels;
}

// What BS.412 made of loud stereo noise: its 60-second multiplex levels
// relative to the reference (5869.854 x 2^(target / 6) in 16-bit units).
struct BudgetRun {
    double input_max = 0.0;
    double first = 0.0;      // the window from the start
    double max = 0.0;        // every window
    double min_after = 0.0;  // windows starting after the first minute
    Pcm out;
};

BudgetRun run_budget(LevelStagesRun& test, const Pcm& in, double target_db, int threads,
                     const std::string& name) {
    const double reference = 5869.854 * std::pow(2.0, target_db / 6.0);
    const std::string target = "Target maximum level (dB)=" + std::to_string(target_db);
    const std::string cpu = "CPU threads=" + std::to_string(threads);
    BudgetRun r;
    const auto before = window_levels(in, reference);
    r.input_max = *std::max_element(before.begin(), before.end());
    r.out = test.run_settings(in,
                              kvs({"[Vantrel Configuration]", cpu.c_str(), "[FM Transmitter]",
                                   "Enabled=1", "[BS412]", "Enabled=1", target.c_str()}),
                              name);
    const auto after = window_levels(r.out, reference);
    r.first = after.front();
    r.max = *std::max_element(after.begin(), after.end());
    r.min_after = after.size() > 60 ? *std::min_element(after.begin() + 60, after.end()) : r.max;
    std::printf(
        "[ BS.412 ] %s: 60 s multiplex level / reference: input %.4f, output first window %.4f, "
        "max %.4f, "
        "lowest after the first minute %.4f\n",
        name.c_str(), r.input_max, r.first, r.max, r.min_after);
    return r;
}

TEST_F(LevelStagesRun, Bs412KeepsEverySixtySecondWindowUnderTheReference) {
    // Loud stereo noise, 150 s: every 60-second window of the output's
    // multiplex power stays at or under the reference level, the first one
    // included, and the limiting does not overshoot far below it.
    const Pcm in = siggen::pink_noise(kRate, 150.0, -10.0, 31);
    const BudgetRun r = run_budget(*this, in, 0.0, 1, "bs412");
    ASSERT_GT(r.input_max, 1.3);  // the input needs limiting
    EXPECT_LE(r.max, 1.0);
    EXPECT_GT(r.min_after, 0.9);
}

// Five minutes at two noise levels and two targets, and the same output on
// 1, 2 and 4 chain threads (all but the flush of the chain's delay at the
// end, where the front end's flush dither may land a tie one step apart).
// About a minute in a Release build, so outside the default suite:
//   build/release/app_tests --gtest_also_run_disabled_tests --gtest_filter='*Bs412LongRun*'
TEST_F(LevelStagesRun, DISABLED_Bs412LongRun) {
    struct Case {
        double noise_db;
        double target_db;
    };
    const Case cases[] = {{-10.0, 0.0}, {-4.0, 0.0}, {-10.0, 3.0}, {-4.0, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.noise_db << " dBFS, target " << c.target_db);
        const Pcm in = siggen::pink_noise(kRate, 300.0, c.noise_db, 41);
        const BudgetRun one = run_budget(*this, in, c.target_db, 1, "long1");
        EXPECT_GT(one.input_max, 1.05);  // every case needs limiting
        EXPECT_LE(one.max, 1.0);
        EXPECT_GT(one.min_after, 0.9);
        if (c.noise_db != -4.0 || c.target_db != 0.0) continue;
        for (int threads : {2, 4}) {
            const BudgetRun other =
                run_budget(*this, in, c.target_db, threads, "long" + std::to_string(threads));
            ASSERT_EQ(other.out.size(), one.out.size());
            const std::size_t tail = 2 * static_cast<std::size_t>(kRate);
            std::size_t differ = 0;
            for (std::size_t i = 0; i < one.out.size(); ++i) {
                if (one.out[i] == other.out[i]) continue;
                ++differ;
                ASSERT_GE(i + tail, one.out.size()) << threads << " threads differ at sample " << i;
                ASSERT_LE(std::abs(one.out[i] - other.out[i]), 1) << i;
            }
            std::printf("[ BS.412 ] %d threads: %zu samples of the flushed tail one step apart\n",
                        threads, differ);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
