// The progress line and the verbose report: the meter cells, the line of a
// pass of a steady sine through the program, quiet runs, and that the
// console text never reaches the audio output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/progress_line.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

// The cells' glyphs in UTF-8: full block, upper and lower half block,
// horizontal line (three bytes each).
const std::string kFull = "\u2588";
const std::string kUpper = "\u2580";
const std::string kLower = "\u2584";
const std::string kNone = "\u2500";
constexpr std::size_t kGlyph = 3;

std::string repeat(const std::string& glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyph;
    return s;
}

TEST(ProgressCells, TwoBarsPerCell) {
    struct Case {
        const char* name;
        bool band;
        double a, b;
        std::string cells;
    };
    const Case cases[] = {
        {"band full", true, 1.0, 1.0, repeat(kFull, 4)},
        {"band empty", true, 0.0, 0.0, repeat(kNone, 4)},
        {"band upper only", true, 0.5, 0.0, repeat(kUpper, 3) + kNone},
        {"band lower only", true, 0.0, 0.3, repeat(kLower, 2) + repeat(kNone, 2)},
        {"level of 32767", false, 32767 / 32768.0, 32767 / 32768.0, repeat(kFull, 7)},
        {"level half and quarter", false, 0.5, 0.25,
         repeat(kFull, 2) + repeat(kUpper, 2) + repeat(kNone, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line;
        if (c.band) {
            append_band_cells(line, c.a, c.b);
        } else {
            append_level_cells(line, c.a, c.b);
        }
        EXPECT_EQ(line, c.cells);
    }
}

// A stereo sine: 1 kHz at `left` on the left, 1.5 kHz at `right` on the right.
std::vector<int16_t> stereo_sine(int rate, double seconds, double left, double right) {
    std::vector<int16_t> s;
    const int n = static_cast<int>(rate * seconds);
    for (int i = 0; i < n; ++i) {
        s.push_back(
            static_cast<int16_t>(std::lround(left * std::sin(2 * M_PI * 1000.0 * i / rate))));
        s.push_back(
            static_cast<int16_t>(std::lround(right * std::sin(2 * M_PI * 1500.0 * i / rate))));
    }
    return s;
}

class ProgressRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(siggen::write_file(
            dir.file("in.wav"), siggen::wav_bytes(stereo_sine(44100, 3.0, 16000, 8000), 44100)));
        // No settings but the empty file: every stage off, so the output
        // is the input and the default preset does not change the levels.
        spill(dir.file("empty.kvs"), "");
    }
    ScratchDir dir;
};

TEST_F(ProgressRun, TheLineShowsTheSinesPeaksOnStandardError) {
    const RunResult r =
        run_vantrel(dir, {"-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::size_t header = r.err.find(
        "       516K bnd1 bnd2 bnd3 bnd4 bnd5 bnd6 bnd7 bnd8 bnd9 bnd0 input   output\n");
    ASSERT_NE(header, std::string::npos) << r.err;
    // The lines after the header, each ended by a carriage return.
    std::vector<std::string> lines;
    std::size_t at = r.err.find('\n', header) + 1;
    for (std::size_t end; (end = r.err.find('\r', at)) != std::string::npos; at = end + 1)
        lines.push_back(r.err.substr(at, end - at));
    ASSERT_GE(lines.size(), 10u);
    long long last_kb = -1;
    for (const std::string& line : lines) {
        // 77 columns: the count, ten band meters of 4 cells and two level
        // meters of 7, each after a space.
        ASSERT_EQ(line.size(), 11 + 10 * (1 + 4 * kGlyph) + 2 * (1 + 7 * kGlyph));
        const long long kb = std::stoll(line.substr(0, 10));
        EXPECT_GT(kb, last_kb);  // the run moves on
        last_kb = kb;
        EXPECT_EQ(line[10], 'K');
        // The multiband compressor is off: empty band meters.
        for (std::size_t m = 0; m < 10; ++m)
            EXPECT_EQ(line.substr(11 + (1 + 4 * kGlyph) * m, 1 + 4 * kGlyph),
                      " " + repeat(kNone, 4));
    }
    EXPECT_EQ(last_kb, 516);
    // Input and output: 16000 / 32768 x 7.5 = 3.7 cells left, 1.8 right.
    const std::string level = repeat(kFull, 2) + repeat(kUpper, 2) + repeat(kNone, 3);
    const std::string& line = lines[lines.size() / 2];
    const std::size_t input_at = 11 + 10 * (1 + 4 * kGlyph);
    EXPECT_EQ(line.substr(input_at, 1 + 7 * kGlyph), " " + level);
    EXPECT_EQ(line.substr(input_at + 1 + 7 * kGlyph, 1 + 7 * kGlyph), " " + level);
    // The end clears the line.
    EXPECT_NE(r.err.find(std::string(77, ' ') + std::string(77, '\b') + "Done.\n"),
              std::string::npos);
}

TEST_F(ProgressRun, ARefreshSpeedOfZeroPrintsOnlyTheLastLine) {
    spill(dir.file("slow.kvs"),
          "[Vantrel Configuration]\r\nCPU usage - Screen refresh speed=0\r\n");
    const RunResult r =
        run_vantrel(dir, {"-s", dir.file("slow.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\r'), 1) << r.err;
    EXPECT_NE(r.err.find("       516K "), std::string::npos);
}

TEST_F(ProgressRun, QuietRunsPrintNothing) {
    const RunResult r = run_vantrel(
        dir, {"-q", "-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(r.exit_code, 0);
    EXPECT_EQ(after_start(r.err), "");  // the start message comes before the options are read
    EXPECT_EQ(r.out, "");
}

TEST_F(ProgressRun, ThePipedOutputIsTheFileOutputByteForByte) {
    const RunResult file = run_vantrel(
        dir, {"-v", "-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(file.exit_code, 0) << file.err;
    EXPECT_EQ(file.out, "");
    // Standard output a pipe, read while the program writes it.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string bytes;
    std::thread reader([&] {
        char buf[65536];
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            bytes.append(buf, static_cast<std::size_t>(n));
    });
    RunStreams streams;
    streams.stdout_fd = fds[1];
    const RunResult piped =
        run_vantrel(dir, {"-v", "-s", dir.file("empty.kvs"), dir.file("in.wav"), "-"}, streams);
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    ASSERT_EQ(piped.exit_code, 0) << piped.err;
    EXPECT_EQ(bytes, slurp(dir.file("out.wav")));
    EXPECT_NE(piped.err.find("DECLIPPER:      OFF\n"), std::string::npos) << piped.err;
}

TEST_F(ProgressRun, TheVerboseReportSumsUpTheSettings) {
    const RunResult r = run_vantrel(
        dir, {"-v", "-s", dir.file("empty.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string rule(76, '-');
    const std::string expected = rule +
                                 "\n"
                                 "DECLIPPER:      OFF\n"
                                 "PRE AMP:       x1.00\n"
                                 "NOISE GATE:     OFF\n"
                                 "STEREO:         No_AZIMUTH, No_BOOST, No_STIMAGE\n"
                                 "AGC:            OFF\n"
                                 "PRE-EMPHASIS:   ON  50us (FM Europe)\n"
                                 "MULTIBAND:      OFF\n"
                                 "BANDPASS:       OFF\n"
                                 "BASS BOOST:     OFF\n"
                                 "SINGLE BAND:    OFF\n"
                                 "PHASE ROTATION: OFF\n"
                                 "FINAL LIMITER:  OFF\n"
                                 "LOUDNESS:       OFF\n"
                                 "HARD LIMIT:     OFF\n"
                                 "DE-EMPHASIS:    OFF\n"
                                 "POST AMP:      x1.00\n" +
                                 rule + "\n\n";
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    spill(dir.file("some.kvs"), "[Declipper]\r\nEnabled=1\r\n");
    const RunResult some = run_vantrel(
        dir, {"-v", "-s", dir.file("some.kvs"), dir.file("in.wav"), dir.file("out.wav")});
    ASSERT_EQ(some.exit_code, 0) << some.err;
    EXPECT_NE(some.err.find(rule + "\nDECLIPPER:      ON\n"), std::string::npos) << some.err;
}

}  // namespace
}  // namespace vantrel::testing
