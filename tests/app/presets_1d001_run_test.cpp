// The preset 0x1d001 (Generic and Web) through the program: the settings that
// -p exports are the preset's own (a few per section and the first and last
// point of every curve), and each row processes a loud and a quiet programme
// without cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The post amplifier, which the dispatcher sets after the body, the settings
// that the generic row's soft steps change after it, and the monitor switches,
// which the export does not carry, are left out.
const Setting kSettings[] = {
    {"WEB/0x1d001", "PNR", "Enabled", "0"},
    {"WEB/0x1d001", "Declipper", "Enabled", "1"},
    {"WEB/0x1d001", "Declipper", "Analog input", "1"},
    {"WEB/0x1d001", "Declipper", "MP3 input", "0"},
    {"WEB/0x1d001", "Dequantizer", "Enabled", "0"},
    {"WEB/0x1d001", "Dequantizer", "Input bits", "16"},
    {"WEB/0x1d001", "Dequantizer", "Maximum reduction", "2"},
    {"WEB/0x1d001", "Delossifier", "Enabled", "0"},
    {"WEB/0x1d001", "Delossifier", "Pre-ringing killer enabled", "1"},
    {"WEB/0x1d001", "Delossifier", "Difference", "0"},
    {"WEB/0x1d001", "Noise Gate", "Enabled", "1"},
    {"WEB/0x1d001", "Noise Gate", "Difference", "0"},
    {"WEB/0x1d001", "Noise Gate", "Noise level", "0.07195498"},
    {"WEB/0x1d001", "FM Hiss", "Enabled", "0"},
    {"WEB/0x1d001", "FM Hiss", "Difference", "0"},
    {"WEB/0x1d001", "FM Hiss", "FM median pos", "25"},
    {"WEB/0x1d001", "Common", "Pre amplifier", "7.594"},
    {"WEB/0x1d001", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x1d001", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"WEB/0x1d001", "Zadozer Edovovuz 2", "Difference", "0"},
    {"WEB/0x1d001", "Zadozer Edovovuz 2", "Global multiplier", "0.31972805"},
    {"WEB/0x1d001", "Phase Rotator", "Enabled", "1"},
    {"WEB/0x1d001", "Phase Rotator", "As early as possible", "1"},
    {"WEB/0x1d001", "Phase Rotator", "Start frequency", "1.5e+02"},
    {"WEB/0x1d001", "Phase Equalizer", "Enabled", "1"},
    {"WEB/0x1d001", "Phase Equalizer", "Lookahead", "2"},
    {"WEB/0x1d001", "Phase Equalizer", "Lookahead Slope", "0.5"},
    {"WEB/0x1d001", "Phase Equalizer", "PEQ 10 Hz", "59.183674"},
    {"WEB/0x1d001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x1d001", "Pre Compressor", "Enabled", "1"},
    {"WEB/0x1d001", "Pre Compressor", "Maximum volume - Band 1", "21872.527"},
    {"WEB/0x1d001", "Pre Compressor", "Ratio", "1e+03"},
    {"WEB/0x1d001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x1d001", "Pre Compressor", "PEQ 23281 Hz", "-7.7551017"},
    {"WEB/0x1d001", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x1d001", "Pre Compressor Bass", "Maximum relative volume", "2"},
    {"WEB/0x1d001", "Pre Compressor Bass", "Attack speed", "2.1303e-05"},
    {"WEB/0x1d001", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0x1d001", "Post Agc Compressor", "Difference", "0"},
    {"WEB/0x1d001", "Post Agc Compressor", "Compressor Type", "Old"},
    {"WEB/0x1d001", "Post Agc Compressor", "PEQ 10 Hz", "-7.346938"},
    {"WEB/0x1d001", "Post Agc Compressor", "PEQ 23281 Hz", "0.5714285"},
    {"WEB/0x1d001", "Stereo", "Stereo AZIMUTH Enabled", "0"},
    {"WEB/0x1d001", "Stereo", "AZIMUTH limit", "6e+01"},
    {"WEB/0x1d001", "Stereo", "AZIMUTH change speed", "0.4"},
    {"WEB/0x1d001", "Stereo Delay", "Enabled", "1"},
    {"WEB/0x1d001", "Stereo Delay", "Difference", "0"},
    {"WEB/0x1d001", "Stereo Delay", "Boost", "0.5"},
    {"WEB/0x1d001", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x1d001", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x1d001", "Equalizer", "Enabled", "1"},
    {"WEB/0x1d001", "Equalizer", "PEQ 10 Hz", "-0.1224493"},
    {"WEB/0x1d001", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"WEB/0x1d001", "Dovo Duze", "Enabled", "1"},
    {"WEB/0x1d001", "Dovo Duze", "Before Multibands", "Between Multibands"},
    {"WEB/0x1d001", "Dovo Duze", "Non-phase linear relative highpass filter frequency", "0.67"},
    {"WEB/0x1d001", "Multiband Compressor 3", "Enabled", "1"},
    {"WEB/0x1d001", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"WEB/0x1d001", "Multiband Compressor 3", "Density", "1"},
    {"WEB/0x1d001", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x1d001", "Multiband Compressor", "Difference", "0"},
    {"WEB/0x1d001", "Multiband Compressor", "Equalizer enabled", "1"},
    {"WEB/0x1d001", "Multiband Compressor 5", "Enabled", "1"},
    {"WEB/0x1d001", "Multiband Compressor 5", "Combine with previous filter", "0"},
    {"WEB/0x1d001", "Multiband Compressor 5", "Density", "0.9991993"},
    {"WEB/0x1d001", "Deravovu Vorez", "Highs On", "0"},
    {"WEB/0x1d001", "Deravovu Vorez", "Difference", "0"},
    {"WEB/0x1d001", "Deravovu Vorez", "Highpass filter follows Delossifier", "1"},
    {"WEB/0x1d001", "Output Filter", "Enabled", "1"},
    {"WEB/0x1d001", "Output Filter", "Highpass filter", "3e+01"},
    {"WEB/0x1d001", "Output Filter", "Highpass filter linearity", "No"},
    {"WEB/0x1d001", "Bass Boost", "Enabled", "1"},
    {"WEB/0x1d001", "Bass Boost", "Difference", "0"},
    {"WEB/0x1d001", "Bass Boost", "Drive", "0.02"},
    {"WEB/0x1d001", "Singleband Compressor 2", "Enabled", "1"},
    {"WEB/0x1d001", "Singleband Compressor 2", "Difference", "0"},
    {"WEB/0x1d001", "Singleband Compressor 2", "Compressor Type", "Old"},
    {"WEB/0x1d001", "Singleband Compressor 2", "PEQ 10 Hz", "-12"},
    {"WEB/0x1d001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x1d001", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x1d001", "Singleband Compressor", "Difference", "0"},
    {"WEB/0x1d001", "Singleband Compressor", "AGC RMS style Enabled", "0"},
    {"WEB/0x1d001", "Common", "Hard limit output", "1"},
    {"WEB/0x1d001", "Lossy compression output optimization", "Enabled", "1"},
    {"WEB/0x1d001", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "1e+01"},
    {"WEB/0x1d001", "Lossy compression output optimization", "Enabled FM", "0"},
    {"WEB/0x1d001", "Final Limiter", "Enabled", "0"},
    {"WEB/0x1d001", "Final Limiter", "Difference", "0"},
    {"WEB/0x1d001", "Final Limiter", "Pre-amp", "1"},
    {"WEB/0x1d001", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0x1d001", "Common", "Extra loudness", "0.71"},
    {"WEB/0x1d001", "Common", "Relative loudness for non-FM", "1"},
    {"WEB/0x1d001", "Common", "PER 10 Hz", "11.097744"},
    {"WEB/0x1d001", "Common", "PER 21252 Hz", "0"},
    {"GEN/0x1d001", "Declipper", "Enabled", "1"},
    {"GEN/0x1d001", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"GEN/0x1d001", "Pre Compressor", "Enabled", "1"},
    {"GEN/0x1d001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"GEN/0x1d001", "Pre Compressor", "PEQ 23281 Hz", "-7.7551017"},
    {"GEN/0x1d001", "Multiband Compressor 3", "Enabled", "1"},
    {"GEN/0x1d001", "Multiband Compressor 5", "Enabled", "1"},
    {"GEN/0x1d001", "Final Limiter", "Difference", "0"},
    {"GEN/0x1d001", "Common", "Extra loudness", "0.71"},
    {"GEN/0x1d001", "Common", "PER 10 Hz", "11.097744"},
    {"GEN/0x1d001", "Common", "PER 21252 Hz", "0"},
};

// One test covers both rows, because each entry of the table names its own row in the first field,
// then section, setting and expected value. The GEN entries all repeat values that the WEB entries
// also expect, such as 11.097744 for "PER 10 Hz" and 0.71 for "Extra loudness". So a wrong number
// in the shared body should show up under both rows, while a mismatch under GEN alone points to
// what that row does after the body. A setting with no entry in the table is not compared here, so
// a new one has to be added for each row that should keep it.
TEST(Presets1d001Run, ExportsCarryThePresetsSettings) {
    // The table goes to the helper whole, with no row picked out here, so the row strings inside
    // the entries are all that tells WEB and GEN expectations apart. An entry filed under the
    // wrong row string would be held against that other row's export.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class Presets1d001Audio : public ::testing::TestWithParam<const char*> {};

// The body is written once and googletest runs it for each value given to the instantiation below,
// so it must not assume a particular row or rely on state left by another run. The suite has its
// own name, different from those of the other preset tests, because googletest identifies suites
// by name: two fixture classes sharing one suite name in the same program clash, even when each
// sits in an unnamed namespace.
TEST_P(Presets1d001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam() gives the row string of the current instance, for example "GEN/0x1d001". It
    // points at a string literal, which lives as long as the program, so it is still valid when
    // the test runs, long after the instantiation was registered. A pointer into a temporary
    // string would not be.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Only the rows listed here get the audio check, and the list is independent of the settings
// table: a new row needs its entries in the table and its string here as well. Unlike the 0x19004
// tests, the generic row is included. The strings contain a slash, which googletest does not allow
// in a parameter's test name, so a naming function is passed as the last argument; without one the
// instances would be named by index, 0 and 1, and a reordering would silently change which row a
// name means. The names it returns must differ from row to row. The prefix "Rows" can also be used
// by another suite, since the full test name includes the suite name too.
INSTANTIATE_TEST_SUITE_P(Rows, Presets1d001Audio, ::testing::Values("WEB/0x1d001", "GEN/0x1d001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
