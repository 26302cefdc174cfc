// The FM presets 0x20001, 0x8005, 0x1e002 to 0x1e004, 0x3001, 0x3005,
// 0x15002, 0x12001 and 0x300a through the program: the settings that -p exports are the presets'
// own (a few per section, the first and last point of every curve, and what
// the dispatcher writes after the body), and each preset processes a loud and
// a quiet programme without cutting at full scale, the same as the import of
// its own export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

// Drives the built program from outside through files in a scratch directory and judges it only by
// its exit code and by what it writes. One test walks a table of expected settings, exports each
// row once, parses the text into a map keyed by section and key, and compares values. A second,
// parameterized test builds on the same fixture: it writes a WAV, runs the preset and then its
// export on it, and measures the resulting samples with small helpers. The helpers keep no state,
// so what the steps share is the directory, where a file must be written before the run or check
// that reads it.
constexpr int kRate = 44100;
// Sample reading starts at this byte offset without looking at the chunks, so the WAVs measured
// here must carry exactly this many bytes before their samples.
constexpr std::size_t kHeader = 44;  // the canonical header the generator writes

// Turns an exported settings text into a map from section and key to the raw value text. Nothing
// is converted here, so callers decide whether a value is a number. The section belongs in the
// lookup because keys repeat between sections: "Enabled" stands under "BS412" and "Pre Compressor"
// alike. When the same pair comes twice in one section, the later line wins.
std::map<std::pair<std::string, std::string>, std::string> settings_of(const std::string& text) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    std::string section;
    for (std::string line : lines_of(text)) {
        // Settings files end their lines in CR LF. A CR left on would stop a header from ending in
        // "]" and would cling to each value, so that "50" no longer reads as a whole number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The header test comes before the search for "=", so a bracketed line that contains "="
        // still opens a section. The size check keeps a lone "[" or an empty line away from the
        // substr below.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // Drops the two brackets: "[BS412]" has 7 characters, and 5 of them from index 1 give
            // "BS412". The name holds for the lines that follow until the next header.
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            // Splits at the first "=", so a value may itself contain one. For "Input
            // amplification=0.32" the sign is at index 19: the 19 characters before it are the key
            // and "0.32" is the value. Lines with neither brackets nor "=" are skipped.
            out[{section, line.substr(0, eq)}] = line.substr(eq + 1);
        }
    }
    return out;
}

// A number when the whole text reads as one.
bool as_float(const std::string& text, float& value) {
    // strtod leaves this pointing at the first character it could not use, which is how a partly
    // numeric text is told from a number.
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, because there the end pointer equals the end of the string
    // although nothing was read. "Old" stops at its first character and is refused too. On false,
    // value is left as it was.
    if (text.empty() || end != text.c_str() + text.size()) return false;
    // Rounding to single precision lets two decimal spellings of one float compare equal:
    // "0.029999999" and "0.03" both become the same float, though they differ as doubles.
    value = static_cast<float>(v);
    return true;
}

// One expected value, kept as text so that numbers and names such as "RMS (improved)" fit in one
// table. The fields are bare pointers, so they must point at strings that outlive the table, as
// literals do.
struct Setting {
    const char* row;  // category/row as -p takes it
    const char* section;
    const char* key;
    const char* value;  // numbers compare as single-precision values, texts as texts
};

// Entries may stand in any order, since the test caches the export of each row it meets. The
// region in front of the slash is part of the row, so "US/0x8005" and "EUROPE/0x8005" are exported
// separately and may expect different values, as they do for the pre-emphasis time. Section and
// key must match the export character for character; a misspelt key fails as a missing setting.
const Setting kSettings[] = {
    // 0x20001
    {"EUROPE/0x20001", "FM Transmitter", "FM lowpass frequency", "15500"},
    {"EUROPE/0x20001", "FM Transmitter", "Pre-emphasis time", "50"},
    {"EUROPE/0x20001", "BS412", "Input amplification", "0.32"},  // the dispatcher's, not the body's 1
    {"EUROPE/0x20001", "Common", "Pre amplifier", "5.621"},
    {"EUROPE/0x20001", "Common", "Post amplifier", "1"},
    {"EUROPE/0x20001", "Declipper", "Quality", "25"},
    {"EUROPE/0x20001", "Zadozer Edovovuz 2", "Global multiplier", "0.40769225"},
    {"EUROPE/0x20001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.029999999"},
    {"EUROPE/0x20001", "Phase Rotator", "Number of rotations", "2.38"},
    {"EUROPE/0x20001", "Pre Compressor", "Number of AGC bands", "2"},
    {"EUROPE/0x20001", "Post Agc Compressor", "Ratio", "1.1439073"},
    {"EUROPE/0x20001", "Stereo Delay", "Highpass start frequency", "36"},
    {"EUROPE/0x20001", "Multiband Compressor 3", "Center frequency band 1", "50.42963"},
    {"EUROPE/0x20001", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"EUROPE/0x20001", "Multiband Compressor 5", "Band 1 coupling to band 2", "0.1628853"},
    {"EUROPE/0x20001", "Singleband Compressor 2", "Threshold level", "32774.555"},
    {"EUROPE/0x20001", "Common", "Extra loudness", "1.55"},
    {"EUROPE/0x20001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x20001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x20001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x20001", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"EUROPE/0x20001", "Post Agc Compressor", "PEQ 10 Hz", "-9.714286"},
    {"EUROPE/0x20001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x20001", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x20001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x20001", "Singleband Compressor 2", "PEQ 10 Hz", "-7.6734695"},
    {"EUROPE/0x20001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x20001", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x20001", "Common", "PER 21252 Hz", "0"},
    // 0x8005: the body's pre-emphasis time and post amplifier do not last
    {"US/0x8005", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x8005", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x8005", "Common", "Post amplifier", "1"},
    {"US/0x8005", "Common", "Pre amplifier", "10"},
    {"US/0x8005", "BS412", "Input amplification", "0.35"},
    {"US/0x8005", "Noise Gate", "Relative noise gate level - Band 1", "2.8764298"},
    {"US/0x8005", "Zadozer Edovovuz 2", "Center frequency band 9", "22200"},
    {"US/0x8005", "Pre Compressor", "New style bass AGC - bass frequency", "125"},
    {"US/0x8005", "Equalizer", "Enabled", "1"},
    {"US/0x8005", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.5"},
    {"US/0x8005", "Multiband Compressor 5", "Number of bands", "3"},
    {"US/0x8005", "Common", "Extra loudness - Ruriravuvo - CPU - use area", "0.75"},
    {"US/0x8005", "Phase Equalizer", "PEQ 10 Hz", "8.163263"},
    {"US/0x8005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x8005", "Pre Compressor", "PEQ 10 Hz", "-3.346939"},
    {"US/0x8005", "Pre Compressor", "PEQ 23281 Hz", "2.612245"},
    {"US/0x8005", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"US/0x8005", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"US/0x8005", "Equalizer", "PEQ 10 Hz", "2.8163261"},
    {"US/0x8005", "Equalizer", "PEQ 23281 Hz", "3.183673"},
    {"US/0x8005", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"US/0x8005", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.918367"},
    {"US/0x8005", "Common", "PER 10 Hz", "4.2406015"},
    {"US/0x8005", "Common", "PER 21252 Hz", "0"},
    // 0x1e002
    {"EUROPE/0x1e002", "Common", "Post amplifier", "0.95"},
    {"EUROPE/0x1e002", "BS412", "Input amplification", "0.84"},
    {"EUROPE/0x1e002", "Declipper", "Quality", "39.999996"},
    {"EUROPE/0x1e002", "FM Hiss", "FM delay median", "7.5000005"},
    {"EUROPE/0x1e002", "Phase Rotator", "Start frequency", "700.00006"},
    {"EUROPE/0x1e002", "Pre Compressor", "Enabled", "0"},
    {"EUROPE/0x1e002", "Pre Compressor", "Maximum volume - Band 1", "5498.16"},
    {"EUROPE/0x1e002", "Multiband Compressor 3", "Number of bands", "3"},
    {"EUROPE/0x1e002", "Multiband Compressor 3", "Center frequency band 4", "16285.714"},
    {"EUROPE/0x1e002", "Multiband Compressor 5", "Spectral Balance Compensation on", "1"},
    {"EUROPE/0x1e002", "Singleband Compressor 2", "Ratio", "1000"},
    {"EUROPE/0x1e002", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e002", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e002", "Pre Compressor", "PEQ 23281 Hz", "-11.918367"},
    {"EUROPE/0x1e002", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e002", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e002", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e002", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e002", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.67347"},
    {"EUROPE/0x1e002", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x1e002", "Common", "PER 21252 Hz", "0"},
    // 0x1e003
    {"US/0x1e003", "FM Transmitter", "Pre-emphasis time", "75"},
    {"US/0x1e003", "BS412", "Input amplification", "0.82"},
    {"US/0x1e003", "Noise Gate", "Noise level", "0.031502675"},
    {"US/0x1e003", "Pre Compressor", "Enabled", "1"},
    {"US/0x1e003", "Pre Compressor", "Maximum volume - Band 1", "6167.7363"},
    {"US/0x1e003", "Multiband Compressor 3", "Drive", "14.122641"},
    {"US/0x1e003", "Multiband Compressor 5", "Enabled", "0"},
    {"US/0x1e003", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x1e003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x1e003", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"US/0x1e003", "Pre Compressor", "PEQ 23281 Hz", "-11.918367"},
    {"US/0x1e003", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"US/0x1e003", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"US/0x1e003", "Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x1e003", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x1e003", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"US/0x1e003", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.67347"},
    {"US/0x1e003", "Common", "PER 10 Hz", "0"},
    {"US/0x1e003", "Common", "PER 21252 Hz", "0"},
    // 0x1e004
    {"EUROPE/0x1e004", "BS412", "Input amplification", "0.76"},
    {"EUROPE/0x1e004", "Common", "Post amplifier", "0.95"},
    {"EUROPE/0x1e004", "Declipper", "Quality", "25"},
    {"EUROPE/0x1e004", "Multiband Compressor 3", "Release multiplier", "1.4978214"},
    {"EUROPE/0x1e004", "Multiband Compressor 5", "Enabled", "1"},
    {"EUROPE/0x1e004", "Multiband Compressor 5", "Spectral Balance Compensation on", "1"},
    {"EUROPE/0x1e004", "Multiband Compressor 5", "Band 9 SBC slope", "3.3"},
    {"EUROPE/0x1e004", "Dovo Duze", "Enabled", "0"},
    {"EUROPE/0x1e004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e004", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e004", "Pre Compressor", "PEQ 23281 Hz", "-11.918367"},
    {"EUROPE/0x1e004", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e004", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e004", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x1e004", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x1e004", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.67347"},
    {"EUROPE/0x1e004", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x1e004", "Common", "PER 21252 Hz", "0"},
    // 0x3005
    {"EUROPE/0x3005", "BS412", "Input amplification", "0.63"},
    {"EUROPE/0x3005", "Common", "Pre amplifier", "12.588"},
    {"EUROPE/0x3005", "Common", "Extra loudness", "1.7"},
    {"EUROPE/0x3005", "Declipper", "Not clipped if below (absolute)", "4090"},
    {"EUROPE/0x3005", "Noise Gate", "Relative noise gate level - Band 7", "1.1078262"},
    {"EUROPE/0x3005", "Pre Compressor", "Maximum volume - Band 1", "43650.63"},
    {"EUROPE/0x3005", "Phase Rotator", "Start frequency", "60"},
    {"EUROPE/0x3005", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x3005", "Multiband Compressor 3", "Center frequency band 6", "16930.48"},
    {"EUROPE/0x3005", "Multiband Compressor", "Enabled", "1"},
    {"EUROPE/0x3005", "Final Limiter", "Pre-amp", "0.6"},
    {"EUROPE/0x3005", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3005", "Pre Compressor", "PEQ 23281 Hz", "-11.183673"},
    {"EUROPE/0x3005", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3005", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x3005", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3005", "Equalizer", "PEQ 23281 Hz", "3.795918"},
    {"EUROPE/0x3005", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3005", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    // 0x15002; on the US row the 75 us adaptation scales the clipper drive
    {"EUROPE/0x15002", "FM Transmitter", "FM lowpass frequency", "16000"},
    {"EUROPE/0x15002", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x15002", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x15002", "BS412", "Input amplification", "0.75"},
    {"EUROPE/0x15002", "Common", "Pre amplifier", "10"},
    {"EUROPE/0x15002", "Common", "Extra loudness", "1"},
    {"US/0x15002", "Common", "Extra loudness", "0.86956525"},
    {"EUROPE/0x15002", "Zadozer Edovovuz 2", "Global multiplier", "0.500481"},
    {"EUROPE/0x15002", "Pre Compressor", "Maximum volume - Band 1", "35000"},
    {"EUROPE/0x15002", "Pre Compressor", "Prepare for BS412", "1"},
    {"EUROPE/0x15002", "Multiband Compressor 3", "Number of bands", "4"},
    {"EUROPE/0x15002", "Multiband Compressor 3", "Center frequency band 1", "60.066444"},
    {"EUROPE/0x15002", "Stereo Delay", "Delay", "10"},
    {"EUROPE/0x15002", "Common", "Extra loudness - Ruriravuvo - CPU - audio quality", "2"},
    {"EUROPE/0x15002", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x15002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x15002", "Pre Compressor", "PEQ 10 Hz", "-11.755102"},
    {"EUROPE/0x15002", "Pre Compressor", "PEQ 23281 Hz", "-6.367347"},
    {"EUROPE/0x15002", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x15002", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x15002", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x15002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x15002", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x15002", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x15002", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x15002", "Common", "PER 21252 Hz", "0"},
    // 0x3001, with its BS412 row 0x3007, where the dispatcher switches the stage on
    {"EUROPE/0x3001", "BS412", "Input amplification", "0.53"},
    {"EUROPE/0x3001", "BS412", "Enabled", "0"},
    {"EUROPE/0x3007", "BS412", "Enabled", "1"},
    {"US/0x3001", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x3001", "Common", "Pre amplifier", "12.91"},
    {"EUROPE/0x3001", "Declipper", "Quality", "30"},
    {"EUROPE/0x3001", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"EUROPE/0x3001", "Pre Compressor", "Maximum volume - Band 1", "43696.414"},
    {"EUROPE/0x3001", "Post Agc Compressor", "Ratio", "1000"},
    {"EUROPE/0x3001", "Stereo", "Stereo Boost strength", "1.85"},
    {"EUROPE/0x3001", "Multiband Compressor 3", "Center frequency band 1", "46.91486"},
    {"EUROPE/0x3001", "Multiband Compressor 3", "Threshold level band 9", "1"},  // below its lower limit, kept
    {"EUROPE/0x3001", "Multiband Compressor", "Maximum volume - Band 8", "4902"},
    {"EUROPE/0x3001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x3001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x3001", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x3001", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"EUROPE/0x3001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x3001", "Equalizer", "PEQ 10 Hz", "-9"},
    {"EUROPE/0x3001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x3001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x3001", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"EUROPE/0x3001", "Common", "PER 10 Hz", "0.9473684"},
    {"EUROPE/0x3001", "Common", "PER 21252 Hz", "0"},
    // 0x12001: the detector upgrade raises the RMS band's threshold once, the
    // crossover table replaces the limiter attack distortions, the dispatcher's
    // BS412 amplification replaces the body's and the Europe row ends at 50 us
    {"EUROPE/0x12001", "BS412", "Input amplification", "0.43"},
    {"EUROPE/0x12001", "BS412", "Enabled", "0"},
    {"EUROPE/0x12001", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x12001", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x12001", "FM Transmitter", "Pilot signal volume", "9"},
    {"EUROPE/0x12001", "Common", "Pre amplifier", "23.037"},
    {"EUROPE/0x12001", "Common", "Post amplifier", "1"},
    {"EUROPE/0x12001", "Common", "Extra loudness", "1.33"},
    {"EUROPE/0x12001", "Declipper", "Declip if type 4 long term margin", "0.91999996"},
    {"EUROPE/0x12001", "Noise Gate", "Relative noise gate level - Band 7", "4.096"},
    {"EUROPE/0x12001", "Output Filter", "Lowpass filter", "15635"},
    {"EUROPE/0x12001", "Post Agc Compressor", "Ratio", "1000"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Center frequency band 1", "44.730263"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Detection type band 6", "RMS (improved)"},
    {"US/0x12001", "Multiband Compressor 3", "Threshold level band 6", "11497.375"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Threshold level band 5", "13413.788"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"EUROPE/0x12001", "Multiband Compressor 3", "Limiter attack distortion band 6", "0.04"},
    {"EUROPE/0x12001", "Singleband Compressor 2", "Enabled", "0"},
    {"EUROPE/0x12001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x12001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x12001", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"EUROPE/0x12001", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    {"EUROPE/0x12001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x12001", "Post Agc Compressor", "PEQ 23281 Hz", "-0.081632"},
    {"EUROPE/0x12001", "Equalizer", "PEQ 10 Hz", "0.122448"},
    {"EUROPE/0x12001", "Equalizer", "PEQ 23281 Hz", "0.122448"},
    {"EUROPE/0x12001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x12001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x12001", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x12001", "Common", "PER 21252 Hz", "0"},
    // 0x300a: the dispatcher's post amplifier and BS412 amplification after the
    // body; numbers below a parameter's lower limit and tiny coupling entries
    // arrive unchanged
    {"EUROPE/0x300a", "BS412", "Input amplification", "0.5"},
    {"EUROPE/0x300a", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x300a", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x300a", "FM Transmitter", "FM overdrive volume", "1.16"},
    {"EUROPE/0x300a", "Common", "Pre amplifier", "6.239"},
    {"US/0x300a", "Common", "Post amplifier", "0.95"},
    {"EUROPE/0x300a", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"EUROPE/0x300a", "Noise Gate", "Relative noise gate level - Band 7", "8.600145"},
    {"EUROPE/0x300a", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"EUROPE/0x300a", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"EUROPE/0x300a", "Zadozer Edovovuz 2", "Center frequency band 9", "21000"},
    {"EUROPE/0x300a", "Pre Compressor", "Number of AGC bands", "3"},
    {"EUROPE/0x300a", "Post Agc Compressor", "Ratio", "3.0000002"},
    {"EUROPE/0x300a", "Post Agc Compressor", "Detection type", "RMS"},
    {"EUROPE/0x300a", "Stereo Delay", "Enabled", "1"},
    {"EUROPE/0x300a", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"EUROPE/0x300a", "Multiband Compressor 3", "Drive", "20.547932"},
    {"EUROPE/0x300a", "Multiband Compressor 3", "Threshold level band 8", "1"},  // below its lower limit, kept
    {"EUROPE/0x300a", "Multiband Compressor 3", "Fast Attack band 8", "0.000000027"},
    {"EUROPE/0x300a", "Multiband Compressor 3", "Smoothing bass power band 6", "5"},
    {"EUROPE/0x300a", "Multiband Compressor", "Maximum volume - Band 8", "4902"},  // the last of ten bands
    {"EUROPE/0x300a", "Multiband Compressor 5", "Number of bands", "6"},
    {"EUROPE/0x300a", "Multiband Compressor 5", "Center frequency band 6", "10475.538"},
    {"EUROPE/0x300a", "Multiband Compressor 5", "Band 1 coupling to band 6", "0.000000004"},
    {"EUROPE/0x300a", "Multiband Compressor 5", "Band 5 coupling to band 6", "0.05973658"},
    {"EUROPE/0x300a", "Singleband Compressor 2", "Threshold level", "18575.922"},
    {"EUROPE/0x300a", "Output Filter", "Lowpass filter", "17000"},
    {"EUROPE/0x300a", "Common", "Extra loudness - Pre-limiter bands", "16"},
    {"EUROPE/0x300a", "Phase Equalizer", "PEQ 10 Hz", "42.040817"},
    {"EUROPE/0x300a", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x300a", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x300a", "Pre Compressor", "PEQ 23281 Hz", "-11.918367"},
    {"EUROPE/0x300a", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x300a", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x300a", "Equalizer", "PEQ 10 Hz", "-0.2448975"},
    {"EUROPE/0x300a", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"EUROPE/0x300a", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"EUROPE/0x300a", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x300a", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x300a", "Common", "PER 21252 Hz", "0"},
};

// Fixture for both tests. GoogleTest builds a new object for each test, and thus for each preset
// parameter, so every test works in a ScratchDir object of its own and can reuse plain names such
// as "in.wav".
class FmPresetRun : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no program is started without
    // a directory to work in.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    // Runs the program with the given arguments and reports a non-zero exit together with its
    // error output. The check is an EXPECT because the ASSERT macros return without a value and so
    // cannot be used in a function that returns one. The test therefore goes on after a failed
    // run, and later checks may fail as a consequence; the exit code message is the one to read
    // first.
    RunResult run(const std::vector<std::string>& args) {
        RunResult r = run_vantrel(dir, args, {});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return r;
    }
    // The runs and the checks meet in this directory: the arguments name files by bare name, and
    // the tests read them back through dir.file().
    ScratchDir dir;
};

// Looks up every table entry in the export of its row. The exports are made without audio files,
// so this covers only the settings text; the sound is left to the parameterized test.
TEST_F(FmPresetRun, ExportsCarryThePresetsSettings) {
    // Parsed exports by row. The table has many entries per row, and the cache brings that down to
    // one program run for each distinct row.
    std::map<std::string, std::map<std::pair<std::string, std::string>, std::string>> exports;
    for (const Setting& s : kSettings) {
        // Adds the row, section and key to any failure message in this pass. Without it a failed
        // comparison would show two numbers and not which setting they belong to.
        SCOPED_TRACE(std::string(s.row) + " " + s.section + ":" + s.key);
        // The test uses count() because operator[] would insert an empty map and make the row look
        // exported already.
        if (!exports.count(s.row)) {
            run({"-q", "-p", s.row, "-x", "out.kvs"});
            // The export is parsed at once, because the next new row writes to the same "out.kvs".
            exports[s.row] = settings_of(slurp(dir.file("out.kvs")));
        }
        const auto& settings = exports[s.row];
        const auto it = settings.find({s.section, s.key});
        // Fatal, since the iterator is dereferenced below. It also ends the whole test, so entries
        // after a missing setting are not checked in that run.
        ASSERT_NE(it, settings.end());
        float want = 0.0f, got = 0.0f;
        // The expected text chooses the kind of comparison. If it reads as a number, the exported
        // text must do so too, and the two floats must be exactly equal with no tolerance; "0"
        // would thus also match "0.000". Otherwise, as for "Old", the texts must be identical.
        if (as_float(s.value, want)) {
            ASSERT_TRUE(as_float(it->second, got)) << it->second;
            EXPECT_EQ(got, want) << it->second;
        } else {
            EXPECT_EQ(it->second, s.value);
        }
    }
}

// Decodes everything after the header as 16-bit little-endian samples, with the channels still
// interleaved. The header is not checked, and a file of 44 bytes or fewer gives an empty vector.
std::vector<int16_t> samples_of(const std::string& wav) {
    std::vector<int16_t> out;
    // Testing i + 1 keeps the second byte of each pair inside the string, so an odd byte at the
    // end is dropped.
    for (std::size_t i = kHeader; i + 1 < wav.size(); i += 2) {
        // The casts to uint8_t matter where char is signed: a low byte of 0xFF would otherwise
        // widen to -1 and overwrite the high byte in the OR. The bytes 0x00 0x80 combine to
        // 0x8000, which becomes -32768 as int16_t.
        out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
    }
    return out;
}

// The longest run of samples of one channel at the 16-bit limits.
int longest_full_scale_run(const std::vector<int16_t>& x) {
    int longest = 0;
    // Left samples are at even indexes and right ones at odd, so each channel is walked alone in
    // steps of two. Walked together, a quiet right channel would break up every run on the left.
    // The count restarts for each channel, and input in any other layout would be misread.
    for (int ch = 0; ch < 2; ++ch) {
        int run = 0;
        for (std::size_t i = std::size_t(ch); i < x.size(); i += 2) {
            // Only the exact limits count, and either sign continues a run: 32767, 32767, -32768,
            // 100 gives 3 and then 0. Taking the maximum on every sample also catches a run that
            // lasts to the end.
            run = (x[i] == 32767 || x[i] == -32768) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Level relative to full scale, over both channels together. It works on the mean square, hence 10
// and not 20 before the logarithm: samples all at 16384 give a quarter of 32768 squared, about
// -6.02 dB.
double rms_db(const std::vector<int16_t>& x) {
    double sum = 0.0;
    for (int16_t v : x) sum += double(v) * double(v);
    // Two guards keep the result finite. The divisor is at least 1, so an empty vector does not
    // divide by zero, and the floor of 1e-30 keeps log10 away from zero, so pure silence comes out
    // near -390 dB and fails the silence check in the ordinary way.
    return 10.0 * std::log10(std::max(sum / double(std::max<std::size_t>(x.size(), 1)), 1e-30) /
                             (32768.0 * 32768.0));
}

// One row per preset; each is a test of its own, so they run side by side.
class FmPresetAudio : public FmPresetRun, public ::testing::WithParamInterface<const char*> {};

// Makes four program runs per preset: for each of two input levels, one from the preset and one
// from the settings it exported. The two outputs are compared first, then the level and the peaks
// of the preset's output are measured.
TEST_P(FmPresetAudio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    const std::vector<int16_t> loud = siggen::programme(kRate, 1.0, 46);
    std::vector<int16_t> quiet(loud.size());
    // Integer division rounds toward zero, so 32767 becomes 1638 and samples between -19 and 19
    // become 0.
    for (std::size_t i = 0; i < loud.size(); ++i) quiet[i] = static_cast<int16_t>(loud[i] / 20);  // -26 dB
    struct Input {
        const char* name;
        // A reference, so the sample vectors are not copied into the list. Both vectors are locals
        // of the test and outlive the loop.
        const std::vector<int16_t>& samples;
    };
    for (const Input& in : {Input{"loud", loud}, Input{"quiet", quiet}}) {
        SCOPED_TRACE(in.name);
        // Each pass overwrites the files of the one before, so this write must come before the
        // runs. It is fatal because the runs would otherwise have no input, or still have the loud
        // one.
        ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(in.samples, kRate)));
        // One run both exports the settings and processes the audio, so "preset.kvs" and
        // "preset.wav" come from the same invocation.
        run({"-q", "-p", GetParam(), "-x", "preset.kvs", "in.wav", "preset.wav"});
        // Must follow the run above, which writes the file it loads. The row is not named here, so
        // a setting that shapes the sound but is lost in export or import can show up as a
        // different output.
        run({"-q", "-s", "preset.kvs", "in.wav", "imported.wav"});
        const std::string by_preset = slurp(dir.file("preset.wav"));
        // Compares the files byte for byte, header included. Using == inside EXPECT_TRUE keeps a
        // failure from printing two whole WAV files. Two empty outputs would be equal here; the
        // size check below catches them.
        EXPECT_TRUE(slurp(dir.file("imported.wav")) == by_preset) << "-p and -s of its export differ";
        const std::vector<int16_t> out = samples_of(by_preset);
        // The output must hold exactly as many samples as the input, neither cut short nor
        // extended. This is fatal, as levels of a wrong-sized output would say little.
        ASSERT_EQ(out.size(), in.samples.size());
        const double out_db = rms_db(out);
        int peak = 0;
        // The peak is kept as an int because the magnitude of -32768 is 32768, one more than
        // int16_t can hold.
        for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        // Printed on success too, so level changes within the limits can be seen in the log;
        // nothing is checked here.
        std::printf("[ %s %s ] %.2f dBFS RMS in, %.2f out, peak %d\n", GetParam(), in.name,
                    rms_db(in.samples), out_db, peak);
        // -60 dB corresponds to an RMS of about 33 in 16-bit steps. The same floor applies to both
        // inputs, although the quiet one starts 26 dB lower.
        EXPECT_GT(out_db, -60.0) << "not silent";
        // Up to three samples in a row at the limit are accepted, so a brief touch of full scale
        // passes and a flat top of four or more fails.
        EXPECT_LT(longest_full_scale_run(out), 4) << "cut at full scale";
    }
}

// The rows mix regions and need not occur in the settings table: "US/0x1e004" is only run here,
// while the table checks its Europe row. For 0x3001 the row is "EUROPE/0x3007", which the table
// expects to have BS412 enabled.
INSTANTIATE_TEST_SUITE_P(FmPresetRun, FmPresetAudio,
                         ::testing::Values("EUROPE/0x20001", "US/0x8005", "EUROPE/0x1e002", "US/0x1e003",
                                           "US/0x1e004", "EUROPE/0x3005", "US/0x15002",
                                           "EUROPE/0x3007", "US/0x12001", "EUROPE/0x300a"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and the names must be unique within the suite.
                             // "EUROPE/0x20001" becomes "EUROPE_0x20001"; two rows that differ
                             // only in punctuation would collide.
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values other than EOF, which a signed char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vantrel::testing
