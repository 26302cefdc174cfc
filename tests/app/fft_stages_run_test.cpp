// The FFT-domain band stages switched on from settings files in the running
// program: the noise gate (NG ETC) takes quiet noise away and lets loud
// programme through, its "Difference" gives what it takes; the old
// multiband compressor (MB2) holds a loud band at its limit and leaves the
// others; the stereo boost (ST) raises a weak side signal and leaves mono
// alone; and the output is the same for any number of chain threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes
constexpr double kTwoPi = 6.283185307179586476925286766559;

using Pcm = std::vector<int16_t>;  // interleaved stereo

// A stereo tone: left = mid + side, right = mid - side (16-bit scale).
Pcm tone(double seconds, double hz, double mid, double side) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    Pcm s(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = std::sin(kTwoPi * hz * static_cast<double>(i) / kRate);
        s[2 * i] = static_cast<int16_t>(std::lround((mid + side) * v));
        s[2 * i + 1] = static_cast<int16_t>(std::lround((mid - side) * v));
    }
    return s;
}
Pcm mix(Pcm a, const Pcm& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        a[i] = static_cast<int16_t>(a[i] + b[i]);
    return a;
}
Pcm concat(Pcm a, const Pcm& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Pcm read_pcm(const std::string& path) {
    const std::vector<uint8_t> bytes = siggen::read_file(path);
    Pcm s;
    for (std::size_t i = kHeader; i + 1 < bytes.size(); i += 2)
        s.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return s;
}

// RMS in dBFS of both channels over seconds [from, to).
double rms_db(const Pcm& s, double from, double to) {
    double sum = 0.0;
    std::size_t count = 0;
    for (auto i = static_cast<std::size_t>(2 * from * kRate);
         i < static_cast<std::size_t>(2 * to * kRate) && i < s.size(); ++i, ++count)
        sum += static_cast<double>(s[i]) * s[i];
    return 10.0 * std::log10(std::max(sum / double(std::max<std::size_t>(count, 1)), 1e-30) /
                             (32768.0 * 32768.0));
}

// Amplitude at `hz` of the mid (side = false) or the side over seconds
// [from, to).
double amplitude(const Pcm& s, double hz, bool side, double from, double to) {
    double c = 0.0, q = 0.0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t f = a; f < b && 2 * f + 1 < s.size(); ++f) {
        const double v = side ? 0.5 * (s[2 * f] - s[2 * f + 1]) : 0.5 * (s[2 * f] + s[2 * f + 1]);
        const double ph = kTwoPi * hz * static_cast<double>(f) / kRate;
        c += v * std::cos(ph);
        q += v * std::sin(ph);
    }
    return 2.0 * std::sqrt(c * c + q * q) / static_cast<double>(b - a);
}
double db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-30)); }

class FftStagesRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        spill(dir_.file("dsp_vantrel.ini"), "");
    }
    // The program's output for `input` with the settings text (none when
    // empty).
    Pcm run(const Pcm& input, const std::string& settings) {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(input, kRate)));
        std::vector<std::string> args = {"-q"};
        if (!settings.empty()) {
            spill(dir_.file("stage.kvs"), settings);
            args.insert(args.end(), {"-s", "stage.kvs"});
        }
        args.insert(args.end(), {"in.wav", "out.wav"});
        const RunResult r = run_vantrel(dir_, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        Pcm out = read_pcm(dir_.file("out.wav"));
        EXPECT_EQ(out.size(), input.size());
        return out;
    }
    ScratchDir dir_;
};

// Quiet noise (-55 dBFS) for 3 s, then a 1 kHz tone at -10 dBFS, with the
// gate level at 409.6 (-38 dBFS peak, "Noise level" 10).
TEST_F(FftStagesRun, NoiseGateTakesQuietNoiseAwayAndItsDifferenceHearsIt) {
    const Pcm input =
        concat(Pcm(siggen::pink_noise(kRate, 3.0, -55.0, 4)), tone(3.0, 1000.0, 10362.0, 0.0));
    const std::string gate = "[Noise Gate]\r\nEnabled=1\r\nNoise level=10\r\n";
    struct Case {
        const char* name;
        std::string settings;
        double noise_low, noise_high;  // level change of the noise, dB
        double tone_low, tone_high;    // of the tone
    };
    const Case cases[] = {
        {"no settings file", "", -0.1, 0.1, -0.01, 0.01},
        // Far under the gate level nearly all of the noise goes; the tone,
        // 25 gate levels up, loses 1/26 of itself (-0.34 dB).
        {"gate", gate, -60.0, -10.0, -0.6, -0.2},
        // What the gate takes: nearly the whole noise, 1/26 of the tone.
        {"difference", gate + "Difference=1\r\n", -3.0, 0.0, -32.0, -25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pcm out = run(input, c.settings);
        const double noise = rms_db(out, 0.5, 2.5) - rms_db(input, 0.5, 2.5);
        const double tone_change = rms_db(out, 3.5, 5.5) - rms_db(input, 3.5, 5.5);
        std::printf("[ noise gate from a settings file ] %s: noise %+.2f dB, tone %+.2f dB\n",
                    c.name, noise, tone_change);
        EXPECT_GE(noise, c.noise_low);
        EXPECT_LE(noise, c.noise_high);
        EXPECT_GE(tone_change, c.tone_low);
        EXPECT_LE(tone_change, c.tone_high);
    }
}

// A 1378 Hz tone four times over band 6's limit of 1000, and a 172 Hz tone
// under band 3's: the loud one comes out at the limit, the other as it was.
TEST_F(FftStagesRun, OldMultibandHoldsALoudBandAtItsLimit) {
    const Pcm input = mix(tone(4.0, 1378.125, 4000.0, 0.0), tone(4.0, 172.265625, 2000.0, 0.0));
    // The section numbers its bands from -1: band 6 is "Band 4".
    const std::string mb =
        "[Multiband Compressor]\r\nEnabled=1\r\nMaximum volume - Band 4=1000\r\n"
        "Channel separation steepness protection enabled=0\r\n";
    const Pcm out = run(input, mb);
    const double loud = amplitude(out, 1378.125, false, 3.0, 3.9);
    const double quiet = db(amplitude(out, 172.265625, false, 3.0, 3.9) / 2000.0);
    std::printf("[ MB2 from a settings file ] loud tone %.1f (limit 1000), quiet tone %+.3f dB\n",
                loud, quiet);
    // The gain rises a little in each block's second half (module test).
    EXPECT_NEAR(db(loud / 1000.0), 0.1, 0.15);
    EXPECT_NEAR(quiet, 0.0, 0.1);

    // With "Stereo Boost" on the compressor boosts the stereo in its upper
    // bands itself: a weak side (20 dB under the mid) rises against its mid,
    // which the band's limiting of each channel had narrowed.
    const Pcm stereo = tone(4.0, 1378.125, 8000.0, 800.0);
    const std::string boost =
        "[Multiband Compressor]\r\nEnabled=1\r\nMaximum volume - Band 4=100\r\n"
        "Channel separation steepness protection enabled=0\r\n";
    double width[2] = {};
    for (const bool on : {false, true}) {
        const Pcm b =
            run(stereo, boost + (on ? "[Stereo]\r\nEnabled=1\r\nStereo Boost Enabled=1\r\n" : ""));
        width[on] =
            db(amplitude(b, 1378.125, true, 3.0, 3.9) / amplitude(b, 1378.125, false, 3.0, 3.9));
        std::printf("[ MB2 from a settings file ] stereo boost %s: side %.2f dB under the mid\n",
                    on ? "on" : "off", -width[on]);
    }
    EXPECT_GT(width[1] - width[0], 6.0);

    // With every band under its limit "Difference" leaves (nearly) nothing.
    const Pcm programme(siggen::programme(kRate, 3.0, 6));
    const Pcm diff = run(programme, "[Multiband Compressor]\r\nEnabled=1\r\nDifference=1\r\n");
    std::printf(
        "[ MB2 from a settings file ] difference of a programme: %.1f dBFS (input %.1f dBFS)\n",
        rms_db(diff, 0.5, 2.5), rms_db(programme, 0.5, 2.5));
    EXPECT_LT(rms_db(diff, 0.5, 2.5), rms_db(programme, 0.5, 2.5) - 40.0);
}

// A 1 kHz tone whose side lies 20 dB under its mid, with the boost's
// threshold in that band (`MbMaxB05` + `MbMaxB06`, "Band 3" and "Band 4") low: the side comes up by
// the maximum amplification (3: +9.54 dB), the mid stays; mono stays mono.
TEST_F(FftStagesRun, StereoBoostRaisesAWeakSideUpToItsCap) {
    const std::string st =
        "[Stereo]\r\nEnabled=1\r\nStereo Boost Enabled=1\r\n[Multiband Compressor]\r\n"
        "Maximum volume - Band 3=25\r\nMaximum volume - Band 4=25\r\n";
    const Pcm stereo = tone(4.0, 1000.0, 8000.0, 800.0);
    const Pcm out = run(stereo, st);
    const double side = db(amplitude(out, 1000.0, true, 3.0, 3.9) / 800.0);
    const double mid = db(amplitude(out, 1000.0, false, 3.0, 3.9) / 8000.0);
    std::printf("[ stereo boost from a settings file ] side %+.2f dB, mid %+.3f dB\n", side, mid);
    EXPECT_NEAR(side, 9.54, 0.1);
    EXPECT_NEAR(mid, 0.0, 0.01);

    const Pcm mono = tone(2.0, 1000.0, 8000.0, 0.0);
    const Pcm mono_out = run(mono, st);
    int worst = 0;
    for (std::size_t i = 0; i < mono.size(); ++i)
        worst = std::max(worst, std::abs(mono_out[i] - mono[i]));
    EXPECT_LE(worst, 1) << "16-bit steps";
}

TEST_F(FftStagesRun, OutputDoesNotDependOnTheChainCount) {
    // A quiet tail: the front end dithers the samples it writes while it
    // flushes the chain's delay (longer with more chains) by a whole step,
    // which moves a loud sample there by one step whatever the stages do.
    const Pcm input = concat(Pcm(siggen::programme(kRate, 5.0, 8)),
                             Pcm(2 * static_cast<std::size_t>(1.5 * kRate), 0));
    const std::string stages[] = {
        // The gate, and the old multiband with its own stereo boost.
        "[Noise Gate]\r\nEnabled=1\r\nNoise level=10\r\n[Multiband Compressor]\r\nEnabled=1\r\n"
        "Maximum volume - Band 4=1000\r\n[Stereo]\r\nEnabled=1\r\nStereo Boost Enabled=1\r\n",
        // The stereo boost stage.
        "[Stereo]\r\nEnabled=1\r\nStereo Boost Enabled=1\r\n",
    };
    for (const std::string& s : stages) {
        SCOPED_TRACE(s);
        const Pcm one = run(input, "[Vantrel Configuration]\r\nCPU threads=1\r\n" + s);
        for (int chains : {2, 4}) {
            SCOPED_TRACE(chains);
            const Pcm more =
                run(input, "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(chains) +
                               "\r\n" + s);
            EXPECT_TRUE(more == one);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
