// The presets 0x5001 (every category) and 0x3009 (Generic and Web) through
// the program: the settings that -p exports are the presets' own (a few per
// section and the first and last point of every curve), and each row
// processes a loud and a quiet programme without cutting at full scale, the
// same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The post amplifier and the BS412 input amplification, which the dispatcher
// sets per row after the body, and the settings that the generic and US rows
// change after the body, are left out.
const Setting kSettings[] = {
    // 0x5001 in every category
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
    // 0x3009
    {"WEB/0x3009", "PNR", "Enabled", "0"},
    {"WEB/0x3009", "PNR", "Differenec", "0"},
    {"WEB/0x3009", "Declipper", "Enabled", "0"},
    {"WEB/0x3009", "Declipper", "Analog input", "0"},
    {"WEB/0x3009", "Delossifier", "Enabled", "1"},
    {"WEB/0x3009", "Delossifier", "Difference", "0"},
    {"WEB/0x3009", "Noise Gate", "Enabled", "1"},
    {"WEB/0x3009", "Noise Gate", "Difference", "0"},
    {"WEB/0x3009", "FM Hiss", "Enabled", "0"},
    {"WEB/0x3009", "FM Hiss", "Difference", "0"},
    {"WEB/0x3009", "Common", "Pre amplifier", "15.865"},
    {"WEB/0x3009", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x3009", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"WEB/0x3009", "Zadozer Edovovuz 2", "Difference", "0"},
    {"WEB/0x3009", "Phase Rotator", "As early as possible", "1"},
    {"WEB/0x3009", "Phase Rotator", "Start frequency", "7e+01"},
    {"WEB/0x3009", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x3009", "Phase Equalizer", "Lookahead", "1"},
    {"WEB/0x3009", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3009", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3009", "Pre Compressor", "Enabled", "1"},
    {"WEB/0x3009", "Pre Compressor", "Maximum volume - Band 1", "29354.4"},
    {"WEB/0x3009", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3009", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"WEB/0x3009", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x3009", "Pre Compressor Bass", "Maximum relative volume", "2"},
    {"WEB/0x3009", "Post Agc Compressor", "Enabled", "1"},
    {"WEB/0x3009", "Post Agc Compressor", "Difference", "0"},
    {"WEB/0x3009", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x3009", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3009", "Stereo", "Enabled", "1"},
    {"WEB/0x3009", "Stereo", "Stereo AZIMUTH Enabled", "0"},
    {"WEB/0x3009", "Stereo Delay", "Enabled", "1"},
    {"WEB/0x3009", "Stereo Delay", "Difference", "0"},
    {"WEB/0x3009", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x3009", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x3009", "Equalizer", "Enabled", "1"},
    {"WEB/0x3009", "Equalizer", "PEQ 20 Hz", "2.265306"},  // the first point given
    {"WEB/0x3009", "Equalizer", "PEQ 23281 Hz", "1.2244896"},
    {"WEB/0x3009", "Multiband Compressor 3", "Enabled", "1"},
    {"WEB/0x3009", "Multiband Compressor 3", "Density", "1.416512"},
    {"WEB/0x3009", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x3009", "Multiband Compressor", "Difference", "0"},
    {"WEB/0x3009", "Output Filter", "Enabled", "1"},
    {"WEB/0x3009", "Output Filter", "Highpass filter", "3e+01"},
    {"WEB/0x3009", "Bass Boost", "Enabled", "1"},
    {"WEB/0x3009", "Bass Boost", "Difference", "0"},
    {"WEB/0x3009", "Singleband Compressor 2", "Enabled", "1"},
    {"WEB/0x3009", "Singleband Compressor 2", "Difference", "0"},
    {"WEB/0x3009", "Singleband Compressor 2", "PEQ 11 Hz", "-12"},  // the first point given
    {"WEB/0x3009", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3009", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x3009", "Singleband Compressor", "Difference", "0"},
    {"WEB/0x3009", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "25.03"},
    {"WEB/0x3009", "Final Limiter", "Enabled", "1"},
    {"WEB/0x3009", "Final Limiter", "Difference", "0"},
    {"WEB/0x3009", "Common", "Extra loudness", "1.2"},
    {"WEB/0x3009", "Common", "Oversample limiters", "1"},
    {"WEB/0x3009", "Common", "PER 10 Hz", "0"},
    {"WEB/0x3009", "Common", "PER 21252 Hz", "0"},
    {"GEN/0x3009", "Declipper", "Enabled", "0"},
    {"GEN/0x3009", "Declipper", "Analog input", "0"},
    {"GEN/0x3009", "Stereo Delay", "Enabled", "1"},
    {"GEN/0x3009", "Stereo Delay", "Difference", "0"},
    {"GEN/0x3009", "Multiband Compressor 3", "Enabled", "1"},
    {"GEN/0x3009", "Multiband Compressor 3", "Density", "1.416512"},
};

// The two presets differ widely in what is switched on, so exporting the wrong one shows in many
// entries. Declipper and Zadozer Edovovuz 2 are enabled in 0x5001 and disabled in 0x3009, while
// Delossifier, Equalizer, Bass Boost and Final Limiter are the other way round. Multiband
// Compressor 3 is enabled in both and told apart by its Density, 1 against 1.416512. The web rows
// carry the long lists. The other categories repeat some of those settings with equal values, such
// as Pre amplifier 18.013 for Web, Europe and US, which holds the categories to common settings.
TEST(Presets5001And3009Run, ExportsCarryThePresetsSettings) {
    // Some expected values are written with an exponent: 3e+01 for the Highpass filter is 30,
    // 4e+02 is 400 and 2.2565e-05 is 0.000022565. A curve's first entry need not be at 10 Hz: in
    // 0x3009 the Equalizer begins at PEQ 20 Hz with 2.265306 and Singleband Compressor 2 at PEQ 11
    // Hz with -12, so take the frequency from the preset when adding a curve. Settings of disabled
    // sections count too, such as both ends of the Equalizer curve in 0x5001. Names are matched
    // together with their section, so PNR's Differenec keeps its spelling.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class Presets5001And3009Audio : public ::testing::TestWithParam<const char*> {};

// This body runs for each row that the table names, four of 0x5001 and two of 0x3009, and not for
// one chosen row per preset. The settings that the dispatcher writes per row are left out of the
// table, so in this file it is the processing of each row that brings the differences between
// categories into play. Every instance has its own fixture object and the class holds no data, so
// a single row can be filtered or repeated without the others having run first.
TEST_P(Presets5001And3009Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // The category is part of the parameter, so US/0x5001 and EUROPE/0x5001 are different inputs
    // although the preset number is the same. The loud and the quiet programme and the comparison
    // with the imported export all sit behind this one call, and a row passes only if none of them
    // reports a failure. The parameter is a pointer to a string literal and stays valid for the
    // whole run. No expected values go in, so a new row needs no figures of its own here.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// The prefix here is Rows, so the full test names begin with Rows/Presets5001And3009Audio. The
// filter Presets5001And3009Run* therefore takes the settings test alone, and *Presets5001And3009*
// takes both. Nothing links this list to the table: a new category or preset needs a string here
// as well as its entries above, or only one of the two tests will cover it. gtest calls
// row_test_name for each row and refuses duplicate names, so two rows of one preset must get names
// that differ by category, as WEB/0x3009 and GEN/0x3009 must.
INSTANTIATE_TEST_SUITE_P(Rows, Presets5001And3009Audio,
                         ::testing::Values("WEB/0x5001", "GEN/0x5001", "EUROPE/0x5001", "US/0x5001",
                                           "WEB/0x3009", "GEN/0x3009"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
