// The FM presets 0x2005, 0x2004 (its US and its Europe body), 0x2003 and
// 0x2002 through the program: the settings that -p exports are the presets'
// own (a few per section, the first and last point of every curve, and what
// the dispatcher writes after the body), and each preset processes a loud and
// a quiet programme without cutting at full scale, the same as the import of
// its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Checks four FM presets in two ways that share nothing but the preset key. The table below gives
// expected settings as four strings: a key of category and preset number, a section, a setting
// name and the value as text; it feeds one export test. The audio test takes its own short list of
// keys and never reads the table, so a new preset must be entered in both. Where the category
// matters the same setting appears twice: 0x2005 expects a pre-emphasis time of 75 under US and 50
// under EUROPE. Some values are words, such as RMS (improved).
const Setting kSettings[] = {
    // 0x2005: the body says 50 us, the US category keeps 75 us
    {"US/0x2005", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2005", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2005", "FM Transmitter", "Pilot signal volume", "9"},
    {"US/0x2005", "BS412", "Input amplification", "0.57"},
    {"US/0x2005", "BS412", "Allowed dynamics (dB)", "4.4"},
    {"US/0x2005", "Common", "Pre amplifier", "26.65"},
    {"US/0x2005", "Declipper", "Quality", "25"},
    {"US/0x2005", "Noise Gate", "Noise level", "0.08245867"},
    {"US/0x2005", "Noise Gate", "Relative noise gate level - Band 7", "4.9968596"},
    {"US/0x2005", "Zadozer Edovovuz 2", "Global multiplier", "0.61622494"},
    {"US/0x2005", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"US/0x2005", "Multiband Compressor 3", "Number of bands", "7"},
    {"US/0x2005", "Multiband Compressor 3", "Center frequency band 1", "45.819046"},
    {"US/0x2005", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"US/0x2005", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2005", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"US/0x2005", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"US/0x2005", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2005", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"US/0x2005", "Equalizer", "PEQ 23281 Hz", "1.2244896"},
    {"US/0x2005", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2005", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"US/0x2005", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"US/0x2005", "Common", "PER 10 Hz", "0.9473684"},
    {"US/0x2005", "Common", "PER 21252 Hz", "0"},
    // 0x2004: one body per category, apart in three values
    {"US/0x2004", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2004", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2004", "Delossifier", "Enabled", "1"},
    {"EUROPE/0x2004", "Delossifier", "Enabled", "0"},
    {"US/0x2004", "Common",
     "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", "0.5"},
    {"EUROPE/0x2004", "Common",
     "Extra loudness - Non constant sound vibrations - Relative highs sensitivity (new)", "0.8"},
    {"US/0x2004", "BS412", "Input amplification", "0.49"},  // the dispatcher's, not the body's 1
    {"EUROPE/0x2004", "BS412", "Input amplification", "0.49"},
    {"EUROPE/0x2004", "Common", "Pre amplifier", "14.13"},
    {"EUROPE/0x2004", "BS412", "Composite clipping - Multipath clipper", "1"},
    {"EUROPE/0x2004", "Declipper", "Quality", "20"},
    {"EUROPE/0x2004", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x2004", "Multiband Compressor 3", "Ratio band 2", "5.453239"},
    {"EUROPE/0x2004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2004", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"EUROPE/0x2004", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"EUROPE/0x2004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2004", "Equalizer", "PEQ 10 Hz", "0.1836734"},
    {"EUROPE/0x2004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2004", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"EUROPE/0x2004", "Common", "PER 10 Hz", "11.097744"},
    {"EUROPE/0x2004", "Common", "PER 21252 Hz", "0"},
    // 0x2003
    {"US/0x2003", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2003", "BS412", "Input amplification",
     "0.34"},  // the dispatcher's, not the body's 0.47
    {"EUROPE/0x2003", "BS412", "Composite clipping - Extra loudness - Clipping strictness", "11"},
    {"EUROPE/0x2003", "BS412", "Composite clipper - Single sideband type", "Standard"},
    {"EUROPE/0x2003", "Common", "Pre amplifier", "12.919"},
    {"EUROPE/0x2003", "Delossifier", "Maximum relative volume reduction", "2"},
    {"EUROPE/0x2003", "Pre Compressor", "Number of AGC bands", "2"},
    {"EUROPE/0x2003", "Stereo Delay", "Highpass stop frequency", "200"},
    {"EUROPE/0x2003", "Multiband Compressor 3", "Soft release start band 1", "28.163313"},
    {"EUROPE/0x2003", "Common", "Extra loudness - Ruriravuvo - CPU - audio quality", "2"},
    {"EUROPE/0x2003", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2003", "Pre Compressor", "PEQ 23281 Hz", "1.3061228"},
    {"EUROPE/0x2003", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"EUROPE/0x2003", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2003", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"EUROPE/0x2003", "Equalizer", "PEQ 23281 Hz", "0.1836734"},
    {"EUROPE/0x2003", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2003", "Singleband Compressor 2", "PEQ 10 Hz", "-7.1020403"},
    {"EUROPE/0x2003", "Singleband Compressor 2", "PEQ 23281 Hz", "-2.6938777"},
    {"EUROPE/0x2003", "Common", "PER 10 Hz", "8.887218"},
    {"EUROPE/0x2003", "Common", "PER 21252 Hz", "0"},
    // 0x2002: no pre-emphasis time of its own, the category's holds
    {"US/0x2002", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2002", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2002", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"US/0x2002", "BS412", "Input amplification", "0.39"},
    {"US/0x2002", "Common", "Pre amplifier", "10"},
    {"US/0x2002", "PNR", "Sigma", "3"},
    {"US/0x2002", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"US/0x2002", "Noise Gate", "Relative noise gate level - Band 6", "8.635927"},
    {"US/0x2002", "Multiband Compressor 3", "Band 1 coupling to band 1", "1"},
    {"US/0x2002", "Multiband Compressor 3", "Band 1 coupling to band 2", "0"},
    {"US/0x2002", "Multiband Compressor 3", "Center frequency band 1", "64.69634"},
    {"US/0x2002", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2002", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"US/0x2002", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"US/0x2002", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2002", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"US/0x2002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2002", "Phase Equalizer", "PEQ 10 Hz", "40.204082"},
    {"US/0x2002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2002", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"US/0x2002", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"US/0x2002", "Common", "PER 10 Hz", "11.729323"},
    {"US/0x2002", "Common", "PER 21252 Hz", "0"},
};

TEST(FmPresets2002To2005Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class FmPresets2002To2005Audio : public ::testing::TestWithParam<const char*> {};

// Runs once for each key in the instantiation below, with GetParam() returning that key as a plain
// C string. The key is the single input: no expected number from kSettings reaches this test, so
// editing a table value cannot make it pass or fail. The comparison with the export complements
// the settings test, which looks at a sample of rows: a setting the table does not list can still
// show up here as a difference between the preset and its own import. gtest builds a new fixture
// object per key, so nothing carries over through the fixture.
TEST_P(FmPresets2002To2005Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Five of the eight category and preset pairs named in the table are run as audio. 0x2004 is
// listed under both categories, since its US and EUROPE bodies differ, for instance 0.5 against
// 0.8 for the relative highs sensitivity; 0x2005, 0x2003 and 0x2002 run under one. The keys are
// string literals, which live for the whole program, so the stored pointers are still valid when
// gtest runs the tests after registration. The last argument supplies the test names: gtest
// accepts letters, digits and underscores there, so a raw key with its slash would not do, and two
// keys must not give the same name.
INSTANTIATE_TEST_SUITE_P(FmPresets2002To2005Run, FmPresets2002To2005Audio,
                         ::testing::Values("US/0x2005", "US/0x2004", "EUROPE/0x2004",
                                           "EUROPE/0x2003", "US/0x2002"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
