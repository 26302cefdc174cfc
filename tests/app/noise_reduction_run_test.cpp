// The noise reducer switched on from a settings file that brings a learnt
// noise profile: a tone with steady noise under it comes out with the noise
// in its pauses lowered and the tone's level kept, "Differenec" gives what
// was taken off, the profile survives the settings file's text, a profile for
// another block size is not applied, and malformed profile sections are
// bounded, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/stream_format.h"
#include "modules/restore/noise_reducer.h"
#include "params/noise_profiles.h"
#include "params/settings_file.h"
#include "platform/random.h"
#include "tests/app/run_vantrel.h"
#include "tests/engine/module_context_fixture.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr int kRate = 44100;
constexpr int kOrder = 12;
constexpr int kSize = 1 << kOrder;  // the chain's block with the default settings
constexpr int kHop = kSize / 2;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// Steady noise of `rms` (16-bit units), independent on the two channels.
std::vector<double> noise(std::size_t frames, double rms, uint32_t seed) {
    Rand15 r(seed);
    std::vector<double> x(2 * frames);
    for (double& v : x) v = rms * std::sqrt(3.0) * (r.next() - 16383.5) / 16383.5;
    return x;
}

// The profile the noise reducer learns from `x` (interleaved stereo) in the
// chain's blocks: windowed frames of 4096 samples every 2048.
NoiseProfileSet learnt_profile(const std::vector<double>& x) {
    init_fft_specs();
    PnrSettings settings;
    PnModule module(&settings);
    OwnedModuleContext context;
    StreamFormat format;
    format.set(kOrder, kSize, kSize - kHop, 1.0f, float(kRate), 0);
    std::vector<float> block(2 * 4608, 0.0f), work(36864, 0.0f);
    uint8_t toggle = 0;
    PlanarCall call;
    call.block.context = &context[0];
    call.block.format = &format;
    call.block.channels = 2;
    call.block.frames = kSize;
    call.block.work_area = work.data();
    call.signal = block.data();
    call.toggle = &toggle;
    // "Collect Data" on and then off, each taken by a set-up step as the
    // chain's configuration step would.
    settings.PnCollect = 1;
    module.prepare(settings);
    const std::size_t frames = x.size() / 2;
    for (std::size_t start = 0; start + kSize <= frames; start += kHop) {
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < kSize; ++i) {
                const double w = 0.5 - 0.5 * std::cos(kTwoPi * i / kSize);
                block[std::size_t(c) * 4608 + std::size_t(i)] =
                    static_cast<float>(w * x[2 * (start + std::size_t(i)) + std::size_t(c)]);
            }
        }
        module.reduce(call);
    }
    settings.PnCollect = 0;
    module.prepare(settings);
    module.reduce(call);
    NoiseProfileSet profile = module.profile();
    release_fft_specs();
    return profile;
}

// The settings file: the noise reducer on, its profile in the "PNR Normal"
// sections, the spread taken half (a deeper cut than the default three times,
// so that the noise between the bins' peaks goes too).
std::string settings_with(const NoiseProfileSet& profile, bool difference,
                          bool after_declipper = false) {
    std::array<NoiseProfileSet, 2> profiles{};
    profiles[0] = profile;
    SettingsDocument document;
    write_noise_profiles(profiles.data(), document);
    document["PNR"]["Enabled"] = "1";
    document["PNR"]["Differenec"] = difference ? "1" : "0";
    document["PNR"]["External PNR data available"] = "1";
    document["PNR"]["Sigma"] = "0.5";
    document["PNR"]["After declipper"] = after_declipper ? "1" : "0";
    return settings_text(document);
}

std::vector<int16_t> pcm(const std::vector<double>& x) {
    std::vector<int16_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(x[i], -32768.0, 32767.0)));
    return out;
}

double rms_db(const std::vector<int16_t>& x, double from_s, double to_s) {
    const auto from = static_cast<std::size_t>(from_s * kRate),
               to = static_cast<std::size_t>(to_s * kRate);
    double e = 0.0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) e += double(x[i]) * double(x[i]);
    return 10.0 * std::log10(e / double(2 * (to - from)) + 1e-12);
}

class NoiseReductionRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // A tone of -12 dBFS from 1 s to 3 s over noise of -50 dBFS (4 s).
        const std::size_t frames = 4 * kRate;
        programme_ = noise(frames, 32768.0 * std::pow(10.0, -50.0 / 20.0), 11);
        for (std::size_t i = kRate; i < 3 * std::size_t(kRate); ++i) {
            const double t = 8192.0 * std::sin(kTwoPi * 1000.0 * double(i) / kRate);
            programme_[2 * i] += t;
            programme_[2 * i + 1] += t;
        }
        profile_ = learnt_profile(noise(3 * kRate, 32768.0 * std::pow(10.0, -50.0 / 20.0), 5));
        ASSERT_EQ(profile_.block_size, kSize);
        ASSERT_TRUE(
            siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(pcm(programme_), kRate)));
    }
    std::vector<int16_t> run(const std::string& settings, const char* chains = "2") {
        std::vector<int16_t> out = run_with_settings(dir_, settings, chains);
        EXPECT_EQ(out.size(), programme_.size());
        return out;
    }
    ScratchDir dir_;
    std::vector<double> programme_;
    NoiseProfileSet profile_;
};

TEST_F(NoiseReductionRun, TheNoiseInThePausesGoesDownAndTheToneKeepsItsLevel) {
    const std::vector<int16_t> off = run(kvs({"[PNR]", "Enabled=0"}));
    const std::vector<int16_t> on = run(settings_with(profile_, false));
    // The pause after the tone (its first block still holds some tone).
    const double pause_off = rms_db(off, 3.3, 3.9), pause_on = rms_db(on, 3.3, 3.9);
    EXPECT_LT(pause_on, pause_off - 6.0)
        << "noise in the pause: " << pause_off << " dB before, " << pause_on << " dB after";
    EXPECT_NEAR(rms_db(on, 1.5, 2.5), rms_db(off, 1.5, 2.5), 0.5) << "the tone's level";
    // After the declipper (here off) it does the same.
    EXPECT_EQ(run(settings_with(profile_, false, true)), on);
    // The same bytes for 1, 2 and 4 chains.
    EXPECT_EQ(run(settings_with(profile_, false), "1"), on);
    EXPECT_EQ(run(settings_with(profile_, false), "4"), on);
}

TEST_F(NoiseReductionRun, TheDifferenceIsWhatWasTakenOff) {
    const std::vector<int16_t> off = run(kvs({"[PNR]", "Enabled=0"}));
    const std::vector<int16_t> on = run(settings_with(profile_, false));
    const std::vector<int16_t> difference = run(settings_with(profile_, true));
    int worst = 0;
    for (std::size_t i = 0; i < off.size(); ++i)
        worst = std::max(worst, std::abs(int(on[i]) + int(difference[i]) - int(off[i])));
    EXPECT_LE(worst, 2) << "reduced + difference against the input, in 16-bit steps";
    // What is taken off is mostly noise, little of the tone.
    EXPECT_GT(rms_db(difference, 3.3, 3.9), rms_db(off, 3.3, 3.9) - 4.0);
    EXPECT_LT(rms_db(difference, 1.5, 2.5), rms_db(off, 1.5, 2.5) - 30.0);
}

TEST_F(NoiseReductionRun, AProfileReadsBackAsItWasWrittenAndOnlyItsBlockSizeIsReduced) {
    SettingsDocument written;
    std::array<NoiseProfileSet, 2> profiles{};
    profiles[0] = profile_;
    write_noise_profiles(profiles.data(), written);
    SettingsDocument read;
    parse_settings_text(settings_text(written), read);
    std::array<NoiseProfileSet, 2> back{};
    read_noise_profiles(read, back.data());
    SettingsDocument again;
    write_noise_profiles(back.data(), again);
    EXPECT_EQ(settings_text(again), settings_text(written));

    // The program exports the profile it read, unchanged.
    spill(dir_.file("s.kvs"), settings_with(profile_, false));
    ASSERT_EQ(run_vantrel(dir_, {"-q", "-s", "s.kvs", "-x", "back.kvs"}, {}).exit_code, 0);
    SettingsDocument exported;
    parse_settings_text(slurp(dir_.file("back.kvs")), exported);
    for (const auto& [section, entries] : written) {
        ASSERT_TRUE(exported.count(section) != 0) << section;
        EXPECT_TRUE(exported.at(section) == entries) << section;
    }
    EXPECT_EQ(exported["PNR"]["External PNR data available"], "1");

    const std::vector<int16_t> off = run(kvs({"[PNR]", "Enabled=0"}));
    NoiseProfileSet other = profile_;
    other.block_size = 2048;  // made for another block size
    EXPECT_EQ(run(settings_with(other, false)), off);
}

// A learnt profile holds spectrum magnitudes, their minimum and their
// spread: a value below 0, or above what any 16-bit block can give, is no
// learnt value. Such a profile is refused with one line, and the run goes on
// as without a profile: its output is that of the run without one.
TEST_F(NoiseReductionRun, AProfileNoRecordingCanGiveIsRefusedWithALine) {
    const std::vector<int16_t> off = run(kvs({"[PNR]", "Enabled=0"}));
    struct Case {
        std::vector<float> NoiseProfileSet::*table;
        const char* key;  // of bin 5
        float value;
    };
    const Case cases[] = {
        {&NoiseProfileSet::avg, "Avg    5", 1e30f},
        {&NoiseProfileSet::avg, "Avg    5", -3.4e38f},
        {&NoiseProfileSet::min, "Min    5", 1e30f},
        {&NoiseProfileSet::min, "Min    5", -3.4e38f},
        {&NoiseProfileSet::sig, "Sig    5", -3.4e38f},
        {&NoiseProfileSet::sig, "Sig    5", -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << "=" << c.value);
        NoiseProfileSet bad = profile_;
        (bad.*c.table)[NoiseProfileSet::at(0, 5)] = c.value;
        spill(dir_.file("s.kvs"), settings_with(bad, false));
        const RunResult r = run_vantrel(dir_, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::vector<std::string> lines = lines_of(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_EQ(lines[0].rfind(std::string("Settings: [PNR Normal channel 1] ") + c.key + "=", 0),
                  0u)
            << lines[0];
        EXPECT_NE(lines[0].find("the learnt noise profile \"Normal\" is not used"),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(wav_samples_of(dir_.file("out.wav")), off) << "the run goes on without it";
    }
    // The profile learnt from the recording itself is taken, without a word.
    spill(dir_.file("s.kvs"), settings_with(profile_, false));
    const RunResult r = run_vantrel(dir_, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, {});
    EXPECT_EQ(r.err, "");
    EXPECT_NE(wav_samples_of(dir_.file("out.wav")), off);
}

TEST_F(NoiseReductionRun, MalformedProfileSectionsAreBounded) {
    const std::vector<int16_t> off = run(kvs({"[PNR]", "Enabled=0"}));
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a huge block size and channel count",
         kvs({"[PNR]", "Enabled=1", "External PNR data available=1", "[PNR Normal]",
              "Block size=2147483647", "Overlap=2048", "Channels=99999", "[PNR Normal channel 1]",
              "Min    0=nan", "Avg    0=1e999"})},
        {"not a number in the tables",
         kvs({"[PNR]", "Enabled=1", "External PNR data available=1", "[PNR Normal]",
              "Block size=4096", "Overlap=2048", "Channels=2", "[PNR Normal channel 1]",
              "Min    1=nan", "Avg    1=inf", "Sig    1=-nan"})},
        {"missing rows", kvs({"[PNR]", "Enabled=1", "External PNR data available=1", "[PNR Normal]",
                              "Block size=4096"})},
    };
    for (const Case& c : cases) {
        const std::vector<int16_t> out = run(c.text);
        ASSERT_EQ(out.size(), off.size()) << c.what;
        EXPECT_NEAR(rms_db(out, 1.5, 2.5), rms_db(off, 1.5, 2.5), 0.5) << c.what;
    }
}

}  // namespace
}  // namespace vantrel::testing
