// The AGC switched on from a settings file: the program brings quiet and
// loud passages close together; without the file they keep their distance.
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
constexpr double kSeconds = 8.0;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

// RMS in dBFS of the last `seconds` of a 16-bit stereo WAV file's samples.
double tail_rms_db(const std::string& path, double seconds) {
    const std::vector<uint8_t> bytes = siggen::read_file(path);
    if (bytes.size() <= kHeader) return -999.0;
    const std::size_t samples = (bytes.size() - kHeader) / 2;
    const std::size_t count = std::min(samples, static_cast<std::size_t>(seconds * kRate) * 2);
    double sum = 0.0;
    for (std::size_t i = samples - count; i < samples; ++i) {
        const auto v =
            static_cast<int16_t>(bytes[kHeader + 2 * i] | (bytes[kHeader + 2 * i + 1] << 8));
        sum += double(v) * double(v);
    }
    return 10.0 * std::log10(std::max(sum / double(count), 1e-30) / (32768.0 * 32768.0));
}

TEST(AgcSettingsRun, SettingsFileSwitchesTheAgcOn) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(siggen::write_file(
        dir.file("quiet.wav"),
        siggen::wav_bytes(siggen::pink_noise(kRate, kSeconds, -30.0, 11), kRate)));
    ASSERT_TRUE(siggen::write_file(
        dir.file("loud.wav"),
        siggen::wav_bytes(siggen::pink_noise(kRate, kSeconds, -10.0, 12), kRate)));
    // +20 dB of drive: the AGC only ever takes level away, so the quiet
    // passage needs the drive to come up to the loud one.
    spill(dir.file("agc.kvs"), "[Pre Compressor]\r\nEnabled=1\r\nDrive=10\r\n");
    spill(dir.file("empty.kvs"), "");

    struct Case {
        const char* name;
        std::vector<std::string> settings;
        double min_spread, max_spread;  // loud minus quiet, dB
    };
    const Case cases[] = {
        // With every stage off (an empty settings file) the 20 dB between
        // the inputs stay.
        {"empty settings file", {"-s", "empty.kvs"}, 19.5, 20.5},
        // The AGC settles the two within a few dB (the louder never softer).
        {"AGC from the file", {"-s", "agc.kvs"}, -1.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double level[2] = {};
        const char* names[2] = {"quiet", "loud"};
        for (int k = 0; k < 2; ++k) {
            std::vector<std::string> args = {"-q"};
            args.insert(args.end(), c.settings.begin(), c.settings.end());
            args.push_back(std::string(names[k]) + ".wav");
            args.push_back(std::string(names[k]) + "_out.wav");
            const RunResult r = run_vantrel(dir, args, {});
            ASSERT_EQ(r.exit_code, 0) << r.err;
            // Once the AGC has settled: the last three seconds.
            level[k] = tail_rms_db(dir.file(std::string(names[k]) + "_out.wav"), 3.0);
        }
        std::printf(
            "[ AGC from a settings file ] %s: -30 dBFS -> %.2f dBFS, -10 dBFS -> %.2f dBFS\n",
            c.name, level[0], level[1]);
        EXPECT_GT(level[1] - level[0], c.min_spread);
        EXPECT_LT(level[1] - level[0], c.max_spread);
    }
}

}  // namespace
}  // namespace vantrel::testing
