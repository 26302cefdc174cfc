// The program's output lines up with its input, sample for sample, and keeps
// the input's last frames, whatever the stages that hold the programme back
// (the phase equaliser's look-ahead, the short-latency rotator's
// look-ahead, the delossifier's pre-ringing killer), at the full and at a
// reduced processing rate ("Ignore high frequencies"): the front end drops
// and flushes the chain's whole delay.
//
// The input is noise with a loud burst at 1.0 s and another in its last 150
// frames. The lag is the peak of the cross-correlation of input and output,
// both band-passed to 1-8 kHz by the same linear-phase filter (so the
// filter's own delay cancels); the end burst counts as kept when the output's
// last 150 frames still correlate with the input's there.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes
constexpr std::size_t kEndBurst = 150;
constexpr double kPi = 3.14159265358979323846;

using Channel = std::vector<double>;

// Interleaved noise at -26 dBFS with bursts 14 dB louder at 1.0 s (10 ms)
// and over the last 150 frames: 3 s at `rate`.
std::vector<int16_t> bursts_in_noise(int rate) {
    const auto frames = static_cast<std::size_t>(3 * rate);
    const auto second = static_cast<std::size_t>(rate);
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<int16_t> pcm(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const bool burst = (i >= second && i < second + second / 100) || i >= frames - kEndBurst;
        for (int c = 0; c < 2; ++c) {
            const double v = std::clamp(noise(rng) * (burst ? 0.25 : 0.05), -1.0, 1.0);
            pcm[2 * i + static_cast<std::size_t>(c)] = static_cast<int16_t>(std::lround(v * 32767));
        }
    }
    return pcm;
}

// Channel `c` (0 left, 1 right) of a WAV file's bytes or of interleaved PCM.
Channel channel_of(const std::vector<uint8_t>& wav, int c) {
    Channel x;
    for (std::size_t i = kHeader + 2 * static_cast<std::size_t>(c); i + 1 < wav.size(); i += 4)
        x.push_back(static_cast<int16_t>(wav[i] | (wav[i + 1] << 8)) / 32768.0);
    return x;
}

Channel channel_of(const std::vector<int16_t>& pcm, int c) {
    Channel x;
    for (std::size_t i = static_cast<std::size_t>(c); i < pcm.size(); i += 2)
        x.push_back(pcm[i] / 32768.0);
    return x;
}

// 1-8 kHz at `rate`: a windowed-sinc band-pass of 255 taps (Blackman),
// linear phase, its delay taken out so that the output lines up with the
// input.
Channel band_pass(const Channel& x, int rate = kRate) {
    constexpr int kHalf = 127;
    std::vector<double> h(2 * kHalf + 1);
    auto lowpass = [](double fc, int n) {
        return n == 0 ? 2.0 * fc : std::sin(2.0 * kPi * fc * n) / (kPi * n);
    };
    for (int n = -kHalf; n <= kHalf; ++n) {
        const double w =
            0.42 + 0.5 * std::cos(kPi * n / kHalf) + 0.08 * std::cos(2 * kPi * n / kHalf);
        h[static_cast<std::size_t>(n + kHalf)] =
            w * (lowpass(8000.0 / rate, n) - lowpass(1000.0 / rate, n));
    }
    Channel y(x.size(), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        double s = 0.0;
        for (int n = -kHalf; n <= kHalf; ++n) {
            const auto j = static_cast<std::ptrdiff_t>(i) - n;
            if (j >= 0 && j < static_cast<std::ptrdiff_t>(x.size()))
                s += h[static_cast<std::size_t>(n + kHalf)] * x[static_cast<std::size_t>(j)];
        }
        y[i] = s;
    }
    return y;
}

// The lag in [-range, range] at which sum out[i] in[i - lag] is largest.
int lag_of(const Channel& in, const Channel& out, int range) {
    int best = 0;
    double top = -1e300;
    const auto n = static_cast<std::ptrdiff_t>(std::min(in.size(), out.size()));
    for (int lag = -range; lag <= range; ++lag) {
        double s = 0.0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, lag);
             i < std::min<std::ptrdiff_t>(n, n + lag); ++i)
            s += out[static_cast<std::size_t>(i)] * in[static_cast<std::size_t>(i - lag)];
        if (s > top) top = s, best = lag;
    }
    return best;
}

// The normalised correlation of in and out over [from, to) at lag 0.
double correlation(const Channel& in, const Channel& out, std::size_t from, std::size_t to) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        xy += in[i] * out[i];
        xx += in[i] * in[i];
        yy += out[i] * out[i];
    }
    return xy / std::sqrt(std::max(xx * yy, 1e-300));
}

// A settings file's text with `key` of [section] set to `value`; empty when
// the file has no such key there.
std::string with_setting(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    const std::size_t at = text.find("[" + section + "]\r\n");
    if (at == std::string::npos) return {};
    const std::size_t end = text.find("\r\n[", at + 1);
    const std::size_t line = text.find("\r\n" + key + "=", at);
    if (line == std::string::npos || line > end) return {};
    const std::size_t from = line + 2 + key.size() + 1;
    return text.substr(0, from) + value + text.substr(text.find("\r\n", from));
}

class AlignmentRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        ASSERT_TRUE(write_input(kRate));
        // Without a settings file the program exports the default preset.
        const RunResult r = run_vantrel(dir_, {"-q", "-X", "default.kvs"}, {});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        preset_ = slurp(dir_.file("default.kvs"));
        ASSERT_FALSE(preset_.empty());
    }

    // The fixture at `rate` as the input, both channels band-passed as the
    // reference.
    bool write_input(int rate) {
        const std::vector<int16_t> pcm = bursts_in_noise(rate);
        rate_ = rate;
        for (int c = 0; c < 2; ++c) in_[c] = band_pass(channel_of(pcm, c), rate);
        return siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(pcm, rate));
    }

    struct Setting {
        const char* section;
        const char* key;
        const char* value;
    };
    // Channel `c` of the output for the settings, band-passed.
    Channel run(const std::string& base, const std::vector<Setting>& changes, int c = 0) {
        return run_both(base, changes)[static_cast<std::size_t>(c)];
    }
    std::array<Channel, 2> run_both(const std::string& base, const std::vector<Setting>& changes) {
        std::string text = base;
        for (const Setting& s : changes) {
            text = with_setting(text, s.section, s.key, s.value);
            EXPECT_FALSE(text.empty()) << "no " << s.key << " in [" << s.section << "]";
        }
        spill(dir_.file("case.kvs"), text);
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "case.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::vector<uint8_t> wav = siggen::read_file(dir_.file("out.wav"));
        std::array<Channel, 2> out;
        for (int c = 0; c < 2; ++c) {
            out[c] = channel_of(wav, c);
            EXPECT_EQ(out[c].size(), in_[0].size());
            out[c] = band_pass(out[c], rate_);
        }
        return out;
    }

    void expect_aligned_and_whole(const Channel& out, int c = 0) {
        const Channel& in = in_[c];
        ASSERT_EQ(out.size(), in.size());
        EXPECT_EQ(lag_of(in, out, 400), 0);
        // Lined up, the burst correlates at 0.75 or more (the stages' gain
        // moves and phase turns keep it below 1); shifted by a sample or
        // more, or cut off, the band-passed noise no longer does.
        EXPECT_GT(correlation(in, out, in.size() - kEndBurst, in.size()), 0.6);
    }

    ScratchDir dir_;
    int rate_ = kRate;
    std::array<Channel, 2> in_;
    std::string preset_;
};

TEST_F(AlignmentRun, DefaultPresetIsAlignedAndWholeForEveryPhaseEqualiserLookAhead) {
    // The phase equaliser holds the programme back by 188, 95 and 1 samples
    // at "Lookahead" 1, 0.5 and 0 (the default curve's 12.4 ms of bass
    // delay); switched off, by none.
    struct Case {
        const char* name;
        std::vector<Setting> changes;
    };
    const Case cases[] = {
        {"Lookahead 1", {{"Phase Equalizer", "Lookahead", "1"}}},
        {"Lookahead 0.5", {{"Phase Equalizer", "Lookahead", "0.5"}}},
        {"Lookahead 0", {{"Phase Equalizer", "Lookahead", "0"}}},
        {"phase equaliser off", {{"Phase Equalizer", "Enabled", "0"}}},
        {"Lookahead 1 at latency 1024",
         {{"Phase Equalizer", "Lookahead", "1"}, {"Common", "Latency (samples)", "1024"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_aligned_and_whole(run(preset_, c.changes));
    }
}

TEST_F(AlignmentRun, ShortLatencyRotatorIsAlignedAndWhole) {
    // At latency 1024 the rotator runs as an FIR that starts its look-ahead
    // of A samples early and so holds the programme back by A. With no
    // rotations its response is (nearly) the plain impulse, so the output
    // is the input A samples late before the front end's drop.
    for (const char* look_ahead : {"32", "100"}) {
        SCOPED_TRACE(look_ahead);
        const std::string base = kvs({"[Common]", "Latency (samples)=1024", "[Phase Rotator]",
                                      "All Phase effects Enabled=1", "Enabled=1",
                                      "Low latency look ahead samples=0", "Number of rotations=0"});
        expect_aligned_and_whole(
            run(base, {{"Phase Rotator", "Low latency look ahead samples", look_ahead}}));
    }
}

TEST_F(AlignmentRun, KillerPhaseEqualiserAndReducedRateAreAlignedAndWholeAloneAndTogether) {
    // The stages hold the programme back at the processing rate, which
    // "Ignore high frequencies" lowers (to 38400 Hz for 19 kHz, blocks of
    // 4704 frames at 44.1 kHz and 5120 at 48 kHz; to 32256 Hz for 16 kHz,
    // blocks of 5600 frames at 44.1 kHz): the killer's 2880 samples there
    // are 3307.5 frames at 44.1 kHz and 3600 at 48 kHz. The azimuth
    // correction, which moves the left channel by up to a sample where it
    // finds the channels apart, is off, so both channels must line up.
    const Setting killer_on[] = {{"Delossifier", "Enabled", "1"},
                                 {"Delossifier", "Pre-ringing killer enabled", "1"}};
    const Setting equaliser_off = {"Phase Equalizer", "Enabled", "0"};
    const Setting high_cut_on = {"Vantrel Configuration", "Ignore high frequencies", "1"};
    struct Case {
        const char* name;
        bool killer;
        bool equaliser;
        bool high_cut;
        const char* high_cut_above;
    };
    const Case cases[] = {
        {"none", false, false, false, "19000"},
        {"pre-ringing killer", true, false, false, "19000"},
        {"phase equaliser", false, true, false, "19000"},
        {"ignore high frequencies", false, false, true, "19000"},
        {"killer and phase equaliser", true, true, false, "19000"},
        {"killer, ignore high frequencies", true, false, true, "19000"},
        {"killer, ignore high frequencies above 16 kHz", true, false, true, "16000"},
        {"phase equaliser, ignore high frequencies", false, true, true, "19000"},
        {"all three", true, true, true, "19000"},
        {"all three, above 16 kHz", true, true, true, "16000"},
    };
    for (const int rate : {44100, 48000}) {
        ASSERT_TRUE(write_input(rate));
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(rate));
            std::vector<Setting> changes = {
                {"Stereo", "Stereo AZIMUTH Enabled", "0"},
                {"Vantrel Configuration", "Ignore high frequencies above", k.high_cut_above}};
            if (k.killer) changes.insert(changes.end(), std::begin(killer_on), std::end(killer_on));
            if (!k.equaliser) changes.push_back(equaliser_off);
            if (k.high_cut) changes.push_back(high_cut_on);
            const std::array<Channel, 2> out = run_both(preset_, changes);
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(c == 0 ? "left" : "right");
                expect_aligned_and_whole(out[static_cast<std::size_t>(c)], c);
            }
        }
    }
}

TEST_F(AlignmentRun, ShortLatencyRotatorAtAReducedProcessingRateIsAlignedAndWhole) {
    // The rotator's look-ahead is samples of the processing rate too: 100 of
    // them at 38400 Hz are 114.8 frames at 44.1 kHz (counted as 115).
    const std::string base =
        kvs({"[Common]", "Latency (samples)=1024", "[Phase Rotator]", "All Phase effects Enabled=1",
             "Enabled=1", "Low latency look ahead samples=100", "Number of rotations=0",
             "[Vantrel Configuration]", "Ignore high frequencies=1",
             "Ignore high frequencies above=19000"});
    expect_aligned_and_whole(run(base, {}));
}

TEST_F(AlignmentRun, Preset2013WithHighFrequenciesIgnoredIsAlignedAndWhole) {
    // The preset runs the pre-ringing killer and the phase equaliser; with
    // "Ignore high frequencies" its output came out late by the part of the
    // killer's delay the reduced rate stretches, its end lost. Its azimuth
    // correction moves only the left channel, so the right one is measured.
    const RunResult r = run_vantrel(dir_, {"-q", "-p", "GEN/0x2013", "-x", "2013.kvs"}, {});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string preset = slurp(dir_.file("2013.kvs"));
    for (const int rate : {44100, 48000}) {
        SCOPED_TRACE(rate);
        ASSERT_TRUE(write_input(rate));
        expect_aligned_and_whole(
            run(preset, {{"Vantrel Configuration", "Ignore high frequencies", "1"}}, 1), 1);
    }
}

}  // namespace
}  // namespace vantrel::testing
