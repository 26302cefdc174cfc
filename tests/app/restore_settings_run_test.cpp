// The declipper and the dequantiser switched on from settings files: their
// effect measured on the program's output, the worker and single-thread
// paths and 1, 2 and 4 chain threads giving the same bytes.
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

// Each test synthesises 16-bit stereo samples and hands them with a settings text to the fixture's
// run(), which writes both into the scratch folder, starts the program there and returns the
// samples it wrote. The tests then judge those samples by counting flat tops, by RMS distance to
// the undamaged signal, or by exact equality. Later runs in one test overwrite the same three
// files, so only the returned vector keeps an earlier result.
constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

// Interleaved stereo with the same programme on both channels.
std::vector<int16_t> stereo(std::size_t frames, const std::function<double(std::size_t)>& f) {
    std::vector<int16_t> out(2 * frames);
    // Clamping comes before the narrowing cast: 40000 becomes 32767 instead of wrapping to -25536.
    for (std::size_t i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] =
            static_cast<int16_t>(std::lround(std::clamp(f(i), -32768.0, 32767.0)));
    return out;
}

std::vector<int16_t> read_pcm(const std::string& path) {
    const std::vector<uint8_t> b = siggen::read_file(path);
    std::vector<int16_t> s;
    // Low byte first, so 0x00 0xC0 gives -16384. A file of 44 bytes or fewer yields no samples,
    // and an odd last byte is dropped.
    for (std::size_t i = kHeader; i + 1 < b.size(); i += 2)
        s.push_back(static_cast<int16_t>(b[i] | (b[i + 1] << 8)));
    return s;
}

// Flat tops: runs of at least three equal samples of one channel at 4000 or
// more.
int flat_runs(const std::vector<int16_t>& x, int channel) {
    int runs = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < x.size();) {
        // Steps of 2 stay on one channel of the interleaved data; j ends on the last sample equal
        // to x[i].
        std::size_t j = i;
        while (j + 2 < x.size() && x[j + 2] == x[i]) j += 2;
        // With i = 0 and j = 4 the run holds 4 / 2 + 1 = 3 samples, just enough to count.
        if ((j - i) / 2 + 1 >= 3 && std::abs(x[i]) >= 4000) ++runs;
        i = j + 2;
    }
    return runs;
}

// RMS difference of channel 0 over the frames [from, to).
double rms_error(const std::vector<int16_t>& a, const std::vector<int16_t>& b, std::size_t from,
                 std::size_t to) {
    // Needs from < to, and at least 2 * to samples in both vectors, as neither is checked here.
    double e = 0.0;
    for (std::size_t i = from; i < to; ++i)
        e += std::pow(static_cast<double>(a[2 * i]) - b[2 * i], 2.0);
    return std::sqrt(e / static_cast<double>(to - from));
}

double two_tone(std::size_t i, double peak) {
    // The weights add up to 1, so the magnitude stays within `peak`.
    return peak * (0.6 * std::sin(kTwoPi * 440.0 * i / kRate) +
                   0.4 * std::sin(kTwoPi * 1320.0 * i / kRate + 0.3));
}

class RestoreSettingsRun : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

    std::vector<int16_t> run(const std::vector<int16_t>& in, const std::string& text) {
        EXPECT_TRUE(siggen::write_file(dir_.file("in.wav"), siggen::wav_bytes(in, kRate)));
        spill(dir_.file("stage.kvs"), text);
        RunStreams streams;
        // Replaces an inherited value, so the host's own setting does not reach the program.
        streams.extra_env = {"NUMBER_OF_PROCESSORS=4"};
        // The bare file names resolve because the child changes into the scratch folder before the
        // exec.
        const RunResult r =
            run_vantrel(dir_, {"-q", "-s", "stage.kvs", "in.wav", "out.wav"}, streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        std::vector<int16_t> out = read_pcm(dir_.file("out.wav"));
        EXPECT_EQ(out.size(), in.size());
        return out;
    }
    ScratchDir dir_;
};

TEST_F(RestoreSettingsRun, DeclipperRebuildsTheFlatTopsOfAClippedTwoTone) {
    const std::size_t n = 4 * kRate;
    // The peak of 26214.4 fits 16 bits, so this reference is itself unclipped.
    const auto clean = stereo(n, [](std::size_t i) { return two_tone(i, 1.6 * 16384.0); });
    const auto clipped = stereo(
        n, [](std::size_t i) { return std::clamp(two_tone(i, 1.6 * 16384.0), -16384.0, 16384.0); });
    const auto out = run(clipped, "[Declipper]\r\nEnabled=1\r\n");
    // Leaves out the first and last half second, so the edges of the signal do not weigh on the
    // errors.
    const std::size_t from = kRate / 2, to = n - kRate / 2;
    const double before = rms_error(clipped, clean, from, to);
    const double after = rms_error(out, clean, from, to);
    std::printf(
        "[ declipper ] flat-topped runs %d -> %d, RMS error against the original %.1f -> %.1f\n",
        flat_runs(clipped, 0), flat_runs(out, 0), before, after);
    // Proves the input really is clipped, and keeps the limits below meaningful: they are integer
    // divisions by 100.
    EXPECT_GT(flat_runs(clipped, 0), 5000);
    EXPECT_LT(flat_runs(out, 0), flat_runs(clipped, 0) / 100);
    EXPECT_LT(flat_runs(out, 1), flat_runs(clipped, 1) / 100);
    EXPECT_LT(after, 0.1 * before);
}

TEST_F(RestoreSettingsRun, DeclipperPassesUnclippedInputUnchanged) {
    const std::size_t n = 3 * kRate;
    const auto loud = stereo(n, [](std::size_t i) { return two_tone(i, 30000.0); });
    EXPECT_EQ(run(loud, "[Declipper]\r\nEnabled=1\r\n"), loud);
}

TEST_F(RestoreSettingsRun, DequantiserBringsAnEightBitSineCloserToTheOriginal) {
    const std::size_t n = 3 * kRate;
    const auto clean = stereo(
        n, [](std::size_t i) { return 16384.0 * std::sin(kTwoPi * 1000.0 * i / kRate + 0.2); });
    // Steps of 256 leave the top 8 of 16 bits, matching "Input bits=8": 1000 / 256 rounds to 4,
    // giving 1024. The error is at most 128.
    const auto coarse = stereo(n, [](std::size_t i) {
        return std::round(16384.0 * std::sin(kTwoPi * 1000.0 * i / kRate + 0.2) / 256.0) * 256.0;
    });
    const auto out = run(coarse, "[Dequantizer]\r\nEnabled=1\r\nInput bits=8\r\n");
    const std::size_t from = kRate / 2, to = n - kRate / 2;
    const double before = rms_error(coarse, clean, from, to);
    const double after = rms_error(out, clean, from, to);
    std::printf("[ dequantizer ] RMS error against the original %.2f -> %.2f (%.1f dB)\n", before,
                after, 20.0 * std::log10(before / after));
    // 4 dB means the remaining error is below about 63% of the original one.
    EXPECT_GT(20.0 * std::log10(before / after), 4.0);
}

TEST_F(RestoreSettingsRun, WorkersAndChainCountsGiveTheSameBytes) {
    const std::size_t n = 3 * kRate;
    std::vector<int16_t> in(2 * n);
    // Different clipped programmes on the two channels.
    for (std::size_t i = 0; i < n; ++i) {
        in[2 * i] = static_cast<int16_t>(std::clamp(two_tone(i, 1.7 * 16384.0), -16384.0, 16384.0));
        in[2 * i + 1] = static_cast<int16_t>(
            std::clamp(1.5 * 20000.0 * std::sin(kTwoPi * 700.0 * i / kRate), -20000.0, 20000.0));
    }
    // Ends with CR LF, so the section appended for each run starts on its own line.
    const std::string stages =
        "[Declipper]\r\nEnabled=1\r\n[Dequantizer]\r\nEnabled=1\r\nInput bits=12\r\n";
    std::vector<int16_t> first;
    for (const char* multicore : {"0", "1"})
        for (int chains : {1, 2, 4}) {
            SCOPED_TRACE(std::string(multicore) + " " + std::to_string(chains));
            const auto out =
                run(in, stages + "[Vantrel Configuration]\r\nAllow multicore processing (new)=" +
                            multicore + "\r\nCPU threads=" + std::to_string(chains) + "\r\n");
            // The run without multicore on one thread comes first and becomes the reference for
            // the other five.
            if (first.empty()) {
                first = out;
                // Without this, six runs that all left the input untouched would pass as equal.
                EXPECT_NE(out, in);
                continue;
            }
            EXPECT_EQ(out, first);
        }
}

}  // namespace
}  // namespace vantrel::testing
