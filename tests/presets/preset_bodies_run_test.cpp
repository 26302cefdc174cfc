// The FM preset bodies through the program: applying a catalogue row with
// -p processes a short programme (exit 0, audio that the preset changes,
// no run of samples at the 16-bit limit), and its -x export shows the
// values that the row's body sets, curves from their first point to their
// last. Values that the dispatcher sets after the body (the post amplifier,
// the BS412 input amplification, the latency of rows whose body leaves it)
// are taken as the dispatcher leaves them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"

namespace vantrel::testing {
namespace {

// The same rate spaces the sine samples and is written into the WAV header, so changing it keeps
// pitch and header in step. The tones go up to 9000 Hz, so a rate of 18000 or less could no longer
// carry them.
constexpr int kRate = 44100;
// Bytes ahead of the samples in a WAV file laid out as programme_wav() writes it: 12 for "RIFF",
// the size and "WAVE", 24 for the "fmt " chunk, 8 for "data" and its size, 44 together.
// samples_of() skips this many in the program's output as well, so an output header of another
// length would shift the samples it reads.
constexpr std::size_t kHeader = 44;

// A stereo 16-bit WAV file of `seconds`: a loud stretch of bass, mids and
// treble with a different mix on each channel, then a quiet stretch, so
// that level control, the bands and the stereo stages all have work.
std::string programme_wav(double seconds) {
    // A fraction of a frame is cut off. The tests ask for 1.5 seconds, which gives 66150 frames.
    const std::size_t frames = static_cast<std::size_t>(seconds * kRate);
    std::string pcm;
    // Four bytes a frame, two channels of two bytes each: 66150 frames reserve 264600 bytes.
    pcm.reserve(frames * 4);
    const double two_pi = 6.283185307179586;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        // The loud part takes the first 60 percent, so a programme of 1.5 seconds drops from 0.5
        // to 0.02 at 0.9 seconds, a fall of 25 times or about 28 dB.
        const double level = t < seconds * 0.6 ? 0.5 : 0.02;
        // The weights add up to 1.9 here and to 1.8 on the right channel, so neither sum can
        // exceed the 1.9 that the scaling below divides by. Raising a weight means raising that
        // divisor too.
        const double left = std::sin(two_pi * 80.0 * t) + 0.6 * std::sin(two_pi * 1000.0 * t) +
                            0.3 * std::sin(two_pi * 7000.0 * t);
        const double right = 0.7 * std::sin(two_pi * 110.0 * t) + 0.8 * std::sin(two_pi * 1500.0 * t) +
                             0.3 * std::sin(two_pi * 9000.0 * t + 1.0);
        for (double v : {left, right}) {
            // With the levels above, the scaled value stays within 0.5 either way, so the clamp is
            // not reached: the loud part peaks at no more than 16000 and the quiet part at no more
            // than 640. The input therefore holds no samples at the 16-bit limit, and a run of
            // them in the output arose in processing.
            const auto s = static_cast<int16_t>(std::lround(std::clamp(v * level / 1.9, -1.0, 1.0) * 32000.0));
            // The low byte goes first, as WAV stores its samples. The conversion to unsigned keeps
            // the bit pattern of a negative sample and makes the shift on the next line well
            // defined: -2 becomes 0xfffe and is written as 0xfe, 0xff.
            pcm.push_back(char(uint16_t(s) & 0xff));
            pcm.push_back(char(uint16_t(s) >> 8));
        }
    }
    // Builds a header field of four bytes, low byte first, whatever the byte order of the machine:
    // 16 becomes 0x10 followed by three zero bytes. The braces make a string of exactly four
    // characters, zero bytes included, which a C string literal would cut short.
    auto u32 = [](uint32_t v) {
        return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    };
    // The two-byte form of the same, for the format, channel, block and bit-depth fields.
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    // Taken after the loop, because both size fields of the header depend on the finished sample
    // data.
    const auto bytes = static_cast<uint32_t>(pcm.size());
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples, so 264636 for
    // 1.5 seconds. The "fmt " fields are 16 bytes long: format 1 (plain PCM), 2 channels, the
    // rate, 176400 bytes a second, 4 bytes a frame and 16 bits a sample. The byte rate and the
    // frame size must follow if the channels or the sample width change.
    return "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(2) + u32(kRate) +
           u32(kRate * 4) + u16(4) + u16(16) + "data" + u32(bytes) + pcm;
}

// Returns the samples interleaved, left then right, two for each frame. The header is skipped
// unread, so the text must be a 16-bit file with a header of kHeader bytes. A text no longer than
// that header gives an empty vector.
std::vector<int16_t> samples_of(const std::string& wav) {
    std::vector<int16_t> out;
    // Looking at i + 1 leaves out a last odd byte instead of reading past the end.
    for (std::size_t i = kHeader; i + 1 < wav.size(); i += 2) {
        // Each byte is made unsigned first, since a char may be signed and a low byte of 0xfe
        // would otherwise spread its sign over the high byte. The bytes 0xfe, 0xff join to 0xfffe,
        // which the cast turns back into -2.
        out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
    }
    return out;
}

// A value of the export against the value the body gives: numbers as
// numbers (the export prints curve points with fewer digits than a float
// carries, so within a part in a million, or at the significant digits
// given where a value is known only to those), texts as they stand.
bool same_value(const std::string& exported, const std::string& given, int digits) {
    char* end = nullptr;
    // The end pointer tells numbers from texts. "1024" is read to its terminator and compared as a
    // number, whereas for "RMS" the pointer stays on the R and the texts are compared.
    const double want = std::strtod(given.c_str(), &end);
    // strtod leaves the end pointer at the start of an empty text, which is also its terminator,
    // so without the separate test an empty text would count as the number 0.
    if (given.empty() || *end != '\0') return exported == given;
    const double got = std::strtod(exported.c_str(), &end);
    // Where the body gives a number, an export that is empty or has anything after its number is a
    // mismatch, even if the leading digits agree.
    if (exported.empty() || *end != '\0') return false;
    // Both sides are rounded by the same format and compared as text, so an exported 2.7755103
    // meets a given 2.776 at 4 digits. Comparing the rounded texts also drops trailing zeros on
    // both sides alike.
    if (digits > 0) {
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%.*g", digits, got);
        std::snprintf(b, sizeof b, "%.*g", digits, want);
        return std::string(a) == b;
    }
    // The tolerance is relative above 1 and absolute below it: 43664 may be off by about 0.044,
    // while 0.22 may be off by 0.000001. The floor of 1 lets an expected 0 match an export that is
    // zero to within the same millionth, where a purely relative bound would demand exact
    // equality.
    return std::fabs(got - want) <= 1e-6 * std::max(1.0, std::fabs(want));
}

// One setting expected in the export. Section and name together form the key, because names such
// as "PEQ 10 Hz" occur in several sections. The value is kept as text, and same_value() decides
// whether it is compared as a number.
struct Expect {
    const char* section;
    const char* name;
    const char* value;
    int digits = 0;  // significant digits the value is known to; 0: all
};

// One parameter of FmPresetRun. The row also becomes the test's name through the generator at the
// instantiation, so two cases with the same row would give the same name twice, which GoogleTest
// refuses.
struct RowCase {
    const char* row;             // CATEGORY/ROW of -p
    std::vector<Expect> values;  // what its export shows
};

// Each curve's first and last point, and settings of every part of the
// chain. Rows of both FM categories and the BS412 row of 0x4001.
const RowCase kRows[] = {
    {"EUROPE/0x4009",
     {{"Common", "Pre amplifier", "27.251"},
      {"FM Transmitter", "FM lowpass frequency", "15500"},
      {"BS412", "Input amplification", "0.22"},
      {"Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
      {"Multiband Compressor 3", "Number of bands", "8"},
      {"Multiband Compressor 3", "Center frequency band 7", "6448.0757"},
      {"Multiband Compressor 5", "Center frequency band 9", "22000"},
      {"Common", "Latency (samples)", "1024"},
      {"Phase Equalizer", "PEQ 10 Hz", "37.959183"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "7.040816"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"US/0x4008",
     {{"Common", "Pre amplifier", "27.251"},
      {"BS412", "Input amplification", "0.37"},
      {"Multiband Compressor 3", "Number of bands", "7"},
      {"Multiband Compressor 3", "Center frequency band 7", "15145.609"},
      {"Multiband Compressor 3", "Density", "1"},
      {"Common", "Relative loudness for non-FM", "1"},
      {"Common", "Latency (samples)", "1024"},
      {"Phase Equalizer", "PEQ 10 Hz", "37.959183"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "7.040816"},
      {"Equalizer", "PEQ 23281 Hz", "0.0612249"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"EUROPE/0x400a",
     {{"Common", "Pre amplifier", "24.67"},
      {"FM Transmitter", "FM lowpass frequency", "16000"},
      {"Multiband Compressor 3", "Center frequency band 7", "8359.681"},
      {"Multiband Compressor 3", "Window band 8", "3.5"},
      {"Pre Compressor", "Window", "3.4"},
      {"Stereo Delay", "Peak detection attack speed", "0.47500578"},
      {"Deravovu Vorez", "Highs On", "1"},
      {"Common", "Extra loudness - Ruriravuvo - Allow some overshoots", "1.05"},
      {"Common", "Latency (samples)", "1024"},
      {"Phase Equalizer", "PEQ 10 Hz", "37.959183"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "9"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"US/0x2017",
     {{"Common", "Pre amplifier", "10"},
      {"BS412", "Input amplification", "0.48"},
      {"Pre Compressor", "Maximum volume - Band 1", "43664"},
      {"Zadozer Edovovuz 2", "Punch rise time - band 1", "0.029999999"},
      {"Multiband Compressor 3", "Number of bands", "7"},
      {"Multiband Compressor 3", "Center frequency band 8", "19500"},
      {"Multiband Compressor 5", "Number of bands", "3"},
      {"Common", "Extra loudness", "1.49"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "19.387754"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-11.591837"},
      {"Pre Compressor", "PEQ 23281 Hz", "-0.7346935"},
      {"Post Agc Compressor", "PEQ 10 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "0"},
      {"Equalizer", "PEQ 10 Hz", "2.8163261"},
      {"Equalizer", "PEQ 23281 Hz", "-1.1020403"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-7.183674"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-3.918367"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"EUROPE/0x4007",
     {{"Common", "Pre amplifier", "14.172"},
      {"BS412", "Enabled", "1"},
      {"BS412", "Input amplification", "0.37"},
      {"FM Transmitter", "FM overdrive volume", "1"},
      {"Stereo", "Enabled", "1"},
      {"Zadozer Edovovuz 2", "Number of bands", "4"},
      {"Multiband Compressor 3", "Drive", "100"},
      {"Multiband Compressor 3", "Center frequency band 7", "3261.4863"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "10"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-8.816326"},
      {"Pre Compressor", "PEQ 23281 Hz", "-7.510204"},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "9"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "0"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"EUROPE/0x1007",
     {{"Common", "Pre amplifier", "10"},
      {"BS412", "Input amplification", "0.31"},
      {"Post Agc Compressor", "Detection type", "RMS"},
      {"Multiband Compressor 3", "Number of bands", "7"},
      {"Multiband Compressor 3", "Center frequency band 7", "15145.609"},
      {"Multiband Compressor 3", "Band 1 coupling to band 1", "1"},
      {"Multiband Compressor", "Relative clip position - Band 1", "2.0671854"},
      {"Multiband Compressor 5", "Release Gate Slowdown band 8", "4060.0046"},
      {"Multiband Compressor 5", "Band 1 coupling to band 2", "0.06106", 4},
      {"Dovo Duze", "Enabled 2", "0"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "12.45", 4},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "2.694", 4},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.776", 4},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "-0.2449", 4},
      {"Equalizer", "PEQ 23281 Hz", "0.06122", 4},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.76", 4},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"US/0x1008",
     {{"Common", "Pre amplifier", "10"},
      {"BS412", "Input amplification", "0.39"},
      {"FM Transmitter", "FM lowpass frequency", "15600"},
      {"Multiband Compressor 3", "Density", "0.89154035"},
      {"Multiband Compressor 3", "Threshold level band 8", "1"},
      {"Multiband Compressor 5", "Density", "1.3028911"},
      {"Multiband Compressor 5", "Release Gate Slowdown band 9", "512"},
      {"Common", "Extra loudness", "1.3"},
      {"Phase Equalizer", "PEQ 10 Hz", "0"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
      {"Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "-0.0612241"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "11.729323"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"EUROPE/0x1009",
     {{"Common", "Pre amplifier", "12.91"},
      {"FM Transmitter", "FM lowpass frequency", "15650"},
      {"Multiband Compressor 3", "Number of bands", "6"},
      {"Multiband Compressor 3", "Center frequency band 9", "21750"},
      {"Multiband Compressor 3", "Band 1 coupling to band 2", "0.39264137"},
      {"Multiband Compressor 3", "Band 6 coupling to band 5", "0.06533279"},
      {"Multiband Compressor 3", "Band 1 coupling to band 3", "0.04599", 4},
      {"Multiband Compressor 5", "Band 1 coupling to band 2", "0"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "19.387754"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
      {"Post Agc Compressor", "PEQ 10 Hz", "-1.1428571"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "0"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-3.4285712"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "0"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"US/0x28001",
     {{"Common", "Pre amplifier", "15.858"},
      {"Multiband Compressor 3", "Number of bands", "5"},
      {"Multiband Compressor 3", "Band 2 coupling to band 3", "0.15843754"},
      {"Multiband Compressor 3", "Band 1 coupling to band 2", "0.03316", 4},
      {"Multiband Compressor 5", "Number of bands", "6"},
      {"Multiband Compressor 5", "Peak mode band 1", "50"},
      {"Stereo Delay", "Do nothing if wider than", "0.90000004"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "12.448979"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-12"},
      {"Pre Compressor", "PEQ 23281 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 10 Hz", "-12"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-12"},
      {"Equalizer", "PEQ 10 Hz", "-12"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
    {"EUROPE/0x5004",
     {{"Common", "Pre amplifier", "16.026"},
      {"BS412", "Enabled", "1"},
      {"BS412", "Input amplification", "0.47"},
      {"FM Transmitter", "FM overdrive volume", "1.03"},
      {"Multiband Compressor 3", "Number of bands", "7"},
      {"Zadozer Edovovuz 2", "Center frequency band 9", "12435.012"},
      {"Multiband Compressor 3", "Center frequency band 9", "24000"},
      {"Multiband Compressor 3", "Fast Attack enabled band 6", "1"},
      {"Multiband Compressor 3", "Fast Attack enabled band 5", "0"},
      {"Common", "Latency (samples)", "4096"},
      {"Phase Equalizer", "PEQ 10 Hz", "0"},
      {"Phase Equalizer", "PEQ 23281 Hz", "0"},
      {"Pre Compressor", "PEQ 10 Hz", "-11.102041"},
      {"Pre Compressor", "PEQ 23281 Hz", "-2.776", 4},
      {"Post Agc Compressor", "PEQ 10 Hz", "0"},
      {"Post Agc Compressor", "PEQ 23281 Hz", "-10.78", 4},
      {"Equalizer", "PEQ 10 Hz", "0"},
      {"Equalizer", "PEQ 23281 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 10 Hz", "0"},
      {"Singleband Compressor 2", "PEQ 23281 Hz", "0"},
      {"Common", "PER 10 Hz", "0"},
      {"Common", "PER 21252 Hz", "0"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowCase. Test listings and failures then show the row, such as EUROPE/0x4009, in place of a dump
// of the object's bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.row; }

// GoogleTest builds a new fixture for each parameter, so each row gets a ScratchDir object and an
// input file of its own. The input is in place before the test body runs, and the body names its
// files relative to that directory.
class FmPresetRun : public ::testing::TestWithParam<RowCase> {
protected:
    // An ASSERT that fails in SetUp() makes GoogleTest skip the test body, so no row is run
    // without a directory to work in.
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        spill(dir.file("in.wav"), programme_wav(1.5));
    }
    // Runs the program and reports a non-zero exit code together with its error output. The check
    // is an EXPECT, so the caller goes on after a failure, and the later checks on the output
    // files may then fail as well.
    RunResult run(const std::vector<std::string>& args) {
        RunResult r = run_vantrel(dir, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return r;
    }
    ScratchDir dir;
};

// A single run supplies both halves of the test: the audio is checked first, then the exported
// settings are compared with the row's list. The audio checks are broad ones on change, loudness
// and limit, while the exact values are checked in the export.
TEST_P(FmPresetRun, TheRowProcessesAndExportsItsBody) {
    const RowCase& c = GetParam();
    run({"-q", "-p", c.row, "-x", "preset.kvs", "in.wav", "out.wav"});
    const std::vector<int16_t> input = samples_of(slurp(dir.file("in.wav")));
    const std::vector<int16_t> output = samples_of(slurp(dir.file("out.wav")));
    // The output must hold as many samples as the input, so a delay in the chain may not lengthen
    // or shorten the file. This is an ASSERT since the mean below divides by the output size,
    // which equality with the 132300 input samples keeps above zero.
    ASSERT_EQ(output.size(), input.size());
    // Comparing to a bool keeps GoogleTest from printing sample values when the check fails.
    EXPECT_FALSE(output == input) << "the preset switches stages on";
    // Not silent, and no run of samples stuck at the 16-bit limit.
    double sum = 0.0;
    // The run is counted over the interleaved samples, so neighbours alternate between left and
    // right, and a run of four holds two samples of each channel.
    int run_at_limit = 0, longest = 0;
    for (int16_t v : output) {
        sum += double(v) * double(v);
        // Both ends of the 16-bit range count as the limit, and a single sample inside it sets the
        // count back to 0. A switch from the highest to the lowest value continues the run.
        run_at_limit = (v >= 32767 || v <= -32768) ? run_at_limit + 1 : 0;
        longest = std::max(longest, run_at_limit);
    }
    // The mean square is held against 100 squared, which asks for an RMS level above 100, about 50
    // dB below full scale, without taking a root. The quiet stretch is part of the mean, so the
    // loud one has to carry it.
    EXPECT_GT(sum / double(output.size()), 100.0 * 100.0) << "silent output";
    // Up to three samples in a row may touch the limit, so a short peak passes and a held one does
    // not.
    EXPECT_LT(longest, 4) << "samples held at full scale";

    // The settings are looked up by section and name, so the order in which the export writes them
    // does not matter. Settings that the row's list leaves out are not checked.
    const auto settings = settings_of(slurp(dir.file("preset.kvs")));
    for (const Expect& e : c.values) {
        const auto it = settings.find({e.section, e.name});
        // An ASSERT, because the iterator is read on the next line. A missing setting therefore
        // ends the test for this row, whereas a wrong value is reported and the loop goes on to
        // the next one.
        ASSERT_NE(it, settings.end()) << e.section << ":" << e.name;
        EXPECT_TRUE(same_value(it->second, e.value, e.digits))
            << e.section << ":" << e.name << " is " << it->second << ", the body gives " << e.value;
    }
}

// ValuesIn copies the rows, and the function that follows names each test. GoogleTest allows
// letters, digits and underscores in such names, so EUROPE/0x4009 runs as EUROPE_0x4009.
INSTANTIATE_TEST_SUITE_P(Bodies, FmPresetRun, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             std::string name = info.param.row;
                             for (char& ch : name) {
                                 // isalnum is undefined for negative values other than EOF, hence
                                 // the conversion, as a plain char may be signed.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// A test name for a row: its letters and digits, "_" for the rest.
std::string row_test_name(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& ch : name) {
        // The slash of CATEGORY/ROW becomes an underscore here, so US/0x4001 gives US_0x4001. Rows
        // that differ in punctuation alone would end up with the same name.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// A row and the import of its own export process alike: the export keeps
// every value of the body, curve points included. One row of each body.
class FmPresetRoundTrip : public ::testing::TestWithParam<const char*> {};

// The first run applies the row and exports it, and the second gets no -p and takes its settings
// from that export. A value that the export drops, or rounds so that the audio changes, makes the
// two outputs differ. Both runs read the same input file, so the settings are the intended
// difference between them.
TEST_P(FmPresetRoundTrip, TheRowAndTheImportOfItsExportSoundAlike) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    spill(dir.file("in.wav"), programme_wav(1.5));
    const char* row = GetParam();
    EXPECT_EQ(run_vantrel(dir, {"-q", "-p", row, "-x", "row.kvs", "in.wav", "row.wav"}, {}).exit_code, 0);
    EXPECT_EQ(run_vantrel(dir, {"-q", "-s", "row.kvs", "in.wav", "imported.wav"}, {}).exit_code, 0);
    // The files are compared byte for byte, header included, with no tolerance. Processing
    // therefore has to be repeatable from run to run for this to hold. EXPECT_TRUE on the
    // comparison keeps the audio bytes out of the failure message.
    EXPECT_TRUE(slurp(dir.file("row.wav")) == slurp(dir.file("imported.wav")));
}

// The first argument is part of the full test name, so each further instantiation of this fixture
// needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(EveryBody, FmPresetRoundTrip,
                         ::testing::Values("EUROPE/0x2017", "US/0x4001", "US/0x4009", "EUROPE/0x400a",
                                           "US/0x4008", "US/0x1007", "US/0x1008", "EUROPE/0x1009",
                                           "EUROPE/0x28001", "EUROPE/0x5004"),
                         row_test_name);

// The web and generic bodies of group 9, one row each.
INSTANTIATE_TEST_SUITE_P(Group9Bodies, FmPresetRoundTrip,
                         ::testing::Values("WEB/0x1A001", "WEB/0xC004", "WEB/0x2009",
                                           "GENERIC/0x2017", "GENERIC/0x1006"),
                         row_test_name);

// 0x27004 and 0x27005 (every category), 0x25001 to 0x25003 (Generic and Web).
INSTANTIATE_TEST_SUITE_P(Group11Bodies, FmPresetRoundTrip,
                         ::testing::Values("US/0x27004", "EUROPE/0x27005", "WEB/0x25001", "GEN/0x25002",
                                           "WEB/0x25003"),
                         row_test_name);

// 0x19004 (every category), its generic row.
INSTANTIATE_TEST_SUITE_P(Body19004, FmPresetRoundTrip, ::testing::Values("GEN/0x19004"), row_test_name);

// 0x19002 (Web).
INSTANTIATE_TEST_SUITE_P(Body19002, FmPresetRoundTrip, ::testing::Values("WEB/0x19002"), row_test_name);

// 0x1d001 (Generic and Web), its web row.
INSTANTIATE_TEST_SUITE_P(Body1d001, FmPresetRoundTrip, ::testing::Values("WEB/0x1d001"), row_test_name);

// The web and generic bodies of 0x3001 to 0x300a, one row each.
INSTANTIATE_TEST_SUITE_P(Web300xBodies, FmPresetRoundTrip,
                         ::testing::Values("GEN/0x3001", "WEB/0x3002", "WEB/0x3003", "GEN/0x3004",
                                           "GEN/0x3006", "WEB/0x300a"),
                         row_test_name);

// The web and generic bodies of 0x8004, 0x8006, 0x9001 and 0xa006 and the
// generic body of 0xc004, one row each.
INSTANTIATE_TEST_SUITE_P(Group18And19Bodies, FmPresetRoundTrip,
                         ::testing::Values("WEB/0x8004", "GENERIC/0x8006", "GENERIC/0x9001",
                                           "WEB/0xa006", "GENERIC/0xc004"),
                         row_test_name);

// The web and generic bodies of 0x20002, 0x21001 and 0x22005, one row each.
INSTANTIATE_TEST_SUITE_P(Group17MoreBodies, FmPresetRoundTrip,
                         ::testing::Values("WEB/0x20002", "GEN/0x21001", "WEB/0x22005"),
                         row_test_name);

// 0xf001, 0x2013, 0x200b and 0x2007 (Generic and Web), one row each.
INSTANTIATE_TEST_SUITE_P(WebF001Body, FmPresetRoundTrip,
                         ::testing::Values("WEB/0xf001", "GEN/0x2013", "WEB/0x200b", "GEN/0x2007"),
                         row_test_name);

}  // namespace
}  // namespace vantrel::testing
