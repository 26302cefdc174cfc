// The preset 0x5001 through the program, in every category: the settings
// that -p exports are the preset's own (a few per section and the first and
// last point of every curve), and each row processes a loud and a quiet
// programme without cutting at full scale, the same as the import of its
// own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The post amplifier and the BS412 input amplification, which the dispatcher
// sets per row after the body, and the settings that the generic and US rows
// change after the body, are left out.
const Setting kSettings[] = {
    {"WEB/0x5001", "BS412", "Enabled", "0"},
    {"WEB/0x5001", "BS412", "Target maximum level (dB)", "0"},
    {"WEB/0x5001", "Singleband Compressor", "BS412 Attack speed", "2.2565e-05"},
    {"WEB/0x5001", "Singleband Compressor", "BS412 Decay speed", "0.000252777"},
    {"WEB/0x5001", "BS412", "Volume dropping shape (power)", "3"},
    {"WEB/0x5001", "BS412", "De-esser threshold (dB)", "1"},
    {"WEB/0x5001", "Common", "Pre amplifier", "18.013"},
    {"WEB/0x5001", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x5001", "Declipper", "Enabled", "1"},
    {"WEB/0x5001", "Declipper", "Analog input", "0"},
    {"WEB/0x5001", "Delossifier", "Enabled", "0"},
    {"WEB/0x5001", "Delossifier", "Difference", "0"},
    {"WEB/0x5001", "Noise Gate", "Enabled", "1"},
    {"WEB/0x5001", "Noise Gate", "Difference", "0"},
    {"WEB/0x5001", "FM Hiss", "Enabled", "0"},
    {"WEB/0x5001", "FM Hiss", "Difference", "0"},
    {"WEB/0x5001", "Zadozer Edovovuz 2", "Enabled", "1"},
    {"WEB/0x5001", "Zadozer Edovovuz 2", "Difference", "0"},
    {"WEB/0x5001", "Pre Compressor", "Enabled", "1"},
    {"WEB/0x5001", "Pre Compressor", "Maximum volume - Band 1", "54954.906"},
    {"WEB/0x5001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x5001", "Pre Compressor", "PEQ 23281 Hz", "1.7142853"},
    {"WEB/0x5001", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x5001", "Pre Compressor Bass", "Maximum relative volume", "1.2"},
    {"WEB/0x5001", "Post Agc Compressor", "Enabled", "1"},
    {"WEB/0x5001", "Post Agc Compressor", "Difference", "0"},
    {"WEB/0x5001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x5001", "Post Agc Compressor", "PEQ 23281 Hz", "-4.8979597"},
    {"WEB/0x5001", "Stereo", "Enabled", "1"},
    {"WEB/0x5001", "Stereo", "Stereo AZIMUTH Enabled", "1"},
    {"WEB/0x5001", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x5001", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x5001", "Equalizer", "Enabled", "0"},
    {"WEB/0x5001", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x5001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x5001", "Multiband Compressor 3", "Enabled", "1"},
    {"WEB/0x5001", "Multiband Compressor 3", "Density", "1"},
    {"WEB/0x5001", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x5001", "Multiband Compressor", "Difference", "0"},
    {"WEB/0x5001", "Output Filter", "Enabled", "1"},
    {"WEB/0x5001", "Output Filter", "Highpass filter", "3e+01"},
    {"WEB/0x5001", "Bass Boost", "Enabled", "0"},
    {"WEB/0x5001", "Bass Boost", "Difference", "0"},
    {"WEB/0x5001", "Phase Rotator", "Enabled", "1"},
    {"WEB/0x5001", "Phase Rotator", "As early as possible", "1"},
    {"WEB/0x5001", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x5001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x5001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x5001", "Singleband Compressor 2", "Enabled", "1"},
    {"WEB/0x5001", "Singleband Compressor 2", "Difference", "0"},
    {"WEB/0x5001", "Singleband Compressor 2", "PEQ 10 Hz", "-3.673469"},
    {"WEB/0x5001", "Singleband Compressor 2", "PEQ 23281 Hz", "-5.2244897"},
    {"WEB/0x5001", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x5001", "Singleband Compressor", "Difference", "0"},
    {"WEB/0x5001", "Common", "Hard limit output", "1"},
    {"WEB/0x5001", "Lossy compression output optimization", "Enabled", "0"},
    {"WEB/0x5001", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "15"},
    {"WEB/0x5001", "Final Limiter", "Enabled", "0"},
    {"WEB/0x5001", "Final Limiter", "Difference", "0"},
    {"WEB/0x5001", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0x5001", "Common", "Extra loudness", "1.35"},
    {"WEB/0x5001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x5001", "Common", "PER 21252 Hz", "0"},
    {"GEN/0x5001", "Declipper", "Enabled", "1"},
    {"GEN/0x5001", "Declipper", "Analog input", "0"},
    {"GEN/0x5001", "Multiband Compressor 3", "Enabled", "1"},
    {"GEN/0x5001", "Multiband Compressor 3", "Density", "1"},
    {"EUROPE/0x5001", "Common", "Pre amplifier", "18.013"},
    {"EUROPE/0x5001", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"EUROPE/0x5001", "Zadozer Edovovuz 2", "Enabled", "1"},
    {"EUROPE/0x5001", "Zadozer Edovovuz 2", "Difference", "0"},
    {"EUROPE/0x5001", "Singleband Compressor 2", "Enabled", "1"},
    {"EUROPE/0x5001", "Singleband Compressor 2", "Difference", "0"},
    {"EUROPE/0x5001", "Singleband Compressor 2", "PEQ 10 Hz", "-3.673469"},
    {"EUROPE/0x5001", "Singleband Compressor 2", "PEQ 23281 Hz", "-5.2244897"},
    {"EUROPE/0x5001", "Common", "Oversample limiters", "1"},
    {"EUROPE/0x5001", "Common", "Extra loudness - Bass shape - Maximum harmonics frequency", "4e+02"},
    {"EUROPE/0x5001", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x5001", "Common", "PER 21252 Hz", "0"},
    {"US/0x5001", "Common", "Pre amplifier", "18.013"},
    {"US/0x5001", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"US/0x5001", "Pre Compressor", "Enabled", "1"},
    {"US/0x5001", "Pre Compressor", "Maximum volume - Band 1", "54954.906"},
    {"US/0x5001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"US/0x5001", "Pre Compressor", "PEQ 23281 Hz", "1.7142853"},
    {"US/0x5001", "Multiband Compressor 3", "Enabled", "1"},
    {"US/0x5001", "Multiband Compressor 3", "Density", "1"},
    {"US/0x5001", "Common", "Oversample limiters", "1"},
    {"US/0x5001", "Common", "Extra loudness - Bass shape - Maximum harmonics frequency", "4e+02"},
    {"US/0x5001", "Common", "PER 10 Hz", "0"},
    {"US/0x5001", "Common", "PER 21252 Hz", "0"},
};

// An entry names a row, a section, a setting and the expected text. The section is part of the
// identity because setting names repeat: under WEB/0x5001, "PEQ 23281 Hz" is 1.7142853 in Pre
// Compressor, -4.8979597 in Post Agc Compressor and 0 in Equalizer. Values repeated across
// categories pin what the rows have in common, such as the Pre amplifier of 18.013 in the WEB,
// EUROPE and US entries.
TEST(Preset5001Run, ExportsCarryThePresetsSettings) {
    // The call passes no count and the table has no closing entry, so the length has to come from
    // the array type itself; kSettings must stay an array and not become a bare pointer. Another
    // setting or category needs just another entry, as nothing here depends on the order or number
    // of entries. All four categories are checked within this one test, unlike the audio rows
    // below.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class Preset5001Audio : public ::testing::TestWithParam<const char*> {};

// The body runs once for each row listed in the instantiation below, and has no runs without one.
// The parameter is a plain pointer, which is enough because the rows are string literals and live
// as long as the program; a pointer into a temporary string would dangle by the time the test
// runs.
TEST_P(Preset5001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // The row goes on in the same spelling as in the table, for example "EUROPE/0x5001". Comparing
    // a row with the import of its own export needs no stored reference audio, and it can show a
    // setting lost on the way even if the table does not list it. A wrong value that both sides
    // share would not show up that way, which is why the table test is needed too.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// The last argument supplies the name of each test. A row cannot be its own name, since gtest
// allows only letters, digits and underscores there and the rows contain a slash; without the
// argument the tests would be numbered, and a failure in EUROPE/0x5001 would be reported as number
// 2. This list is independent of kSettings, so a new category has to be added in both. With the
// prefix Rows, a filter has to be *Preset5001* to select the settings test and the audio rows
// together.
INSTANTIATE_TEST_SUITE_P(Rows, Preset5001Audio,
                         ::testing::Values("WEB/0x5001", "GEN/0x5001", "EUROPE/0x5001", "US/0x5001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
