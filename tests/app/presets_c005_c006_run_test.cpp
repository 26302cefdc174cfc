// Presets 0xC005 and 0xC006 (each its web row and its generic soft row)
// through the program:
// the settings that -p exports are the preset's own (a few per section, the
// first and last point of every curve, a few points the curves must pass,
// and what the dispatcher writes after the body), and each row processes a
// loud and a quiet programme without cutting at full scale, the same as the
// import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Unlike a table of body settings alone, this one also pins stages that the dispatcher writes
// last, so the same setting can have two right values. For 0xC005 the Post amplifier is 0.95 in
// the web row and 0.92 in the generic one, and the Final Limiter Pre-amp is 0.6 against 0.4; for
// 0xC006 that Pre-amp is 1.2 against 1.1. Entries that agree across both rows show the shared body
// instead: the Equalizer ends at -9 in both rows of 0xC005, and the Pre amplifier is 12.583 in
// both rows of 0xC006.
const Setting kSettings[] = {
    {"WEB/0xC005", "PNR", "Enabled", "0"},
    {"WEB/0xC005", "Declipper", "Quality", "25"},
    {"WEB/0xC005", "Declipper", "Declip if (type)", "3"},
    {"WEB/0xC005", "Dequantizer", "Block sizes", "All"},
    {"WEB/0xC005", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"WEB/0xC005", "FM Hiss", "FM delay median", "7.5021214"},
    {"WEB/0xC005", "Common", "Pre amplifier", "15.854"},
    {"WEB/0xC005", "Common", "Post amplifier", "0.95"},
    {"WEB/0xC005", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"WEB/0xC005", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.0157"},
    {"WEB/0xC005", "Zadozer Edovovuz 2", "Center frequency band 9", "21000"},
    {"WEB/0xC005", "Zadozer Edovovuz 2", "Look-ahead time band 9", "0.5"},
    {"WEB/0xC005", "Zadozer Edovovuz 2", "RMS block size band 2", "21.902617"},
    {"WEB/0xC005", "Phase Rotator", "Enabled", "0"},
    {"WEB/0xC005", "Pre Compressor", "Attack speed - Band 1", "2.667e-05"},
    {"WEB/0xC005", "Pre Compressor", "Gating level", "122160.44"},
    {"WEB/0xC005", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0xC005", "Pre Compressor Bass", "Attack speed", "0.001399646"},
    {"WEB/0xC005", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0xC005", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0xC005", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0xC005", "Stereo", "Stereo Boost maximum amplification", "1.28"},
    {"WEB/0xC005", "Stereo Delay", "Delay", "10"},
    {"WEB/0xC005", "Multiband Compressor 3", "Drive", "5.9540224"},
    {"WEB/0xC005", "Multiband Compressor 3", "Ratio band 4", "1.6450995"},
    {"WEB/0xC005", "Multiband Compressor 3", "Steepness left band 9", "23"},
    {"WEB/0xC005", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.1451197"},
    {"WEB/0xC005", "Multiband Compressor 3", "Band 1 coupling to band 7", "4e-09"},
    {"WEB/0xC005", "Multiband Compressor 3", "Max Attack Speed band 1", "100"},
    {"WEB/0xC005", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0xC005", "Multiband Compressor", "Final limiter value", "1"},
    {"WEB/0xC005", "Multiband Compressor 5", "Ratio band 1", "1000"},
    {"WEB/0xC005", "Multiband Compressor 5", "Limit level band 9", "2097152"},
    {"WEB/0xC005", "Multiband Compressor 5", "Band 6 coupling to band 7", "0.42937538"},
    {"WEB/0xC005", "Multiband Compressor 5", "Flat Frequency Response compatibility mode (bad)", "1"},
    {"WEB/0xC005", "Output Filter", "Highpass filter", "28"},
    {"WEB/0xC005", "Output Filter", "Lowpass filter", "18500"},
    {"WEB/0xC005", "Bass Boost", "Drive", "0.71"},
    {"WEB/0xC005", "Singleband Compressor 2", "Ratio", "1.5000308"},
    {"WEB/0xC005", "Singleband Compressor 2", "Threshold level", "23192.49"},
    {"WEB/0xC005", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0xC005", "Final Limiter", "Enabled", "0"},
    {"WEB/0xC005", "Final Limiter", "Pre-amp", "0.6"},
    {"WEB/0xC005", "Common", "Hard limit output", "1"},
    {"WEB/0xC005", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0xC005", "Common", "Extra loudness", "0.8"},
    {"WEB/0xC005", "Common", "Extra loudness - De-esser limit", "61570"},
    {"WEB/0xC005", "Common", "Extra loudness - Pre-limiter bands", "2048"},
    // the curves: first and last points, and points the curves must pass
    {"WEB/0xC005", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xC005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xC005", "Pre Compressor", "PEQ 10 Hz", "-8.244898"},
    {"WEB/0xC005", "Pre Compressor", "PEQ 49 Hz", "-2.530612"},
    {"WEB/0xC005", "Pre Compressor", "PEQ 384 Hz", "3.67347"},
    {"WEB/0xC005", "Pre Compressor", "PEQ 900 Hz", "0"},
    {"WEB/0xC005", "Pre Compressor", "PEQ 23281 Hz", "3.020408"},
    {"WEB/0xC005", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0xC005", "Post Agc Compressor", "PEQ 64 Hz", "-9.469388"},
    {"WEB/0xC005", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123"},
    {"WEB/0xC005", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"WEB/0xC005", "Equalizer", "PEQ 18818 Hz", "0.1836734"},
    {"WEB/0xC005", "Equalizer", "PEQ 22584 Hz", "-4.102041"},
    {"WEB/0xC005", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"WEB/0xC005", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0xC005", "Singleband Compressor 2", "PEQ 13 Hz", "-7.346938"},
    {"WEB/0xC005", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755"},
    {"WEB/0xC005", "Common", "PER 10 Hz", "3.067669"},
    {"WEB/0xC005", "Common", "PER 11 Hz", "3.1127822"},
    {"WEB/0xC005", "Common", "PER 490 Hz", "3.0225563"},
    {"WEB/0xC005", "Common", "PER 21252 Hz", "3.0225563"},
    // the generic soft row runs the same body; the dispatcher then writes
    // its own post amplifier, final limiter and output stages
    {"GENERIC/0xC005", "Zadozer Edovovuz 2", "Global multiplier", "0.5956042"},
    {"GENERIC/0xC005", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0xC005", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0xC005", "Final Limiter", "Pre-amp", "0.4"},
    {"GENERIC/0xC005", "Common", "Hard limit output", "0"},
    {"GENERIC/0xC005", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0xC005", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0xC005", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0xC005", "Equalizer", "PEQ 23281 Hz", "-9"},
    // 0xC006: the order of 0xC005, with its own values where the two differ
    {"WEB/0xC006", "PNR", "Sigma", "3"},
    {"WEB/0xC006", "PNR", "Minimum Median Position", "0.1"},
    {"WEB/0xC006", "Declipper", "Quality", "25"},
    {"WEB/0xC006", "Common", "Pre amplifier", "12.583"},
    {"WEB/0xC006", "Common", "Post amplifier", "0.95"},
    {"WEB/0xC006", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.0157"},
    {"WEB/0xC006", "Pre Compressor", "Maximum volume - Band 1", "87115.82"},
    {"WEB/0xC006", "Pre Compressor", "Attack speed - Band 1", "2.32e-05"},
    {"WEB/0xC006", "Pre Compressor Bass", "Attack speed", "0.078548044"},
    {"WEB/0xC006", "Post Agc Compressor", "Enabled", "1"},
    {"WEB/0xC006", "Post Agc Compressor", "Ratio", "3.0048203"},
    {"WEB/0xC006", "Post Agc Compressor", "Peak mode", "5"},
    {"WEB/0xC006", "Multiband Compressor 3", "Drive", "19.629665"},
    {"WEB/0xC006", "Multiband Compressor 3", "Gass mode band 1", "0.25"},
    {"WEB/0xC006", "Multiband Compressor 3", "Limit speed band 4", "3.9944108"},
    {"WEB/0xC006", "Multiband Compressor 3", "Steepness right band 1", "27"},
    {"WEB/0xC006", "Multiband Compressor 3", "Band 2 coupling to band 3", "0.028878381"},
    {"WEB/0xC006", "Multiband Compressor 5", "Drive", "1.3336234"},
    {"WEB/0xC006", "Multiband Compressor 5", "Ratio band 1", "5.9649096"},
    {"WEB/0xC006", "Multiband Compressor 5", "Limit level band 1", "2097152"},
    {"WEB/0xC006", "Multiband Compressor 5", "Steepness left band 3", "27"},
    {"WEB/0xC006", "Multiband Compressor 5", "Flat Frequency Response compatibility mode (bad)", "1"},
    {"WEB/0xC006", "Bass Boost", "Drive", "0.5"},
    {"WEB/0xC006", "Bass Boost", "Preserve louder peaks", "1"},
    {"WEB/0xC006", "Singleband Compressor 2", "Ratio", "3.001347"},
    {"WEB/0xC006", "Singleband Compressor 2", "Peq On", "1"},
    {"WEB/0xC006", "Final Limiter", "Pre-amp", "1.2"},
    {"WEB/0xC006", "Common", "Extra loudness", "1.39"},
    {"WEB/0xC006", "Common", "Extra loudness - Dirty Bass", "0.03"},
    {"WEB/0xC006", "Common", "Extra loudness - Ruriravuvo enabled", "0"},
    {"WEB/0xC006", "Common", "Extra loudness - Ruriravuvo - CPU - audio quality", "2"},
    {"WEB/0xC006", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xC006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xC006", "Pre Compressor", "PEQ 10 Hz", "-8.244898"},
    {"WEB/0xC006", "Pre Compressor", "PEQ 23281 Hz", "3.020408"},
    {"WEB/0xC006", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0xC006", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123"},
    {"WEB/0xC006", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"WEB/0xC006", "Equalizer", "PEQ 185 Hz", "2.265306"},
    {"WEB/0xC006", "Equalizer", "PEQ 9938 Hz", "1.2244896"},
    {"WEB/0xC006", "Equalizer", "PEQ 19998 Hz", "0.1836734"},
    {"WEB/0xC006", "Equalizer", "PEQ 22584 Hz", "-5.571429"},
    {"WEB/0xC006", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"WEB/0xC006", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0xC006", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755"},
    {"WEB/0xC006", "Common", "PER 10 Hz", "3.067669"},
    {"WEB/0xC006", "Common", "PER 21252 Hz", "3.0225563"},
    {"GENERIC/0xC006", "Common", "Pre amplifier", "12.583"},
    {"GENERIC/0xC006", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0xC006", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0xC006", "Final Limiter", "Pre-amp", "1.1"},
    {"GENERIC/0xC006", "Common", "Extra loudness - Enabled", "0"},
};

// The two presets have curves with identical ends, so end points alone could not tell them apart.
// Both Equalizers start at -0.0612241 and finish at -9, but at 22584 Hz 0xC005 has -4.102041 and
// 0xC006 has -5.571429, and the value 0.1836734 is expected at 18818 Hz in one and at 19998 Hz in
// the other. Keep such inner points when trimming the table. Plain settings separate the presets
// as well: the Post Agc Compressor is off with a ratio of 1000 in 0xC005, and on with 3.0048203 in
// 0xC006.
TEST(PresetC005C006Run, ExportsCarryThePresetsSettings) {
    // Sections that are switched off are checked for their values too. In WEB/0xC005 the Post Agc
    // Compressor is disabled, yet its ratio, type and curve are expected in the export, and so is
    // the Pre-amp of the disabled Final Limiter. An export that skipped disabled sections would
    // therefore not meet this table, and the values would be missing for anyone who imports the
    // file and turns the section on.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class PresetC005C006Audio : public ::testing::TestWithParam<const char*> {};

// The rows of one preset reach the output through different stages, so a pass in one category says
// little about the other. In WEB/0xC005 "Hard limit output" and "Extra loudness - Enabled" are 1
// and the Final Limiter is off; in GENERIC/0xC005 all three are the other way round. The level
// check therefore has to run for both categories, even though the body in front of those stages is
// the same.
TEST_P(PresetC005C006Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam gives the row of the current run, such as "GENERIC/0xC006", and that string is all
    // that differs between the four runs. The preset's values are not repeated here, so a change
    // to a table entry does not affect this test.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Each name has to be unique within the instantiation, and the preset number occurs twice, once
// per category, so a test name needs both parts of the row: WEB/0xC005 and GENERIC/0xC005 would
// otherwise collide. The prefix equals the suite name of the settings test, which lets the filter
// PresetC005C006Run* select that test and all four audio rows. A further row added here gets the
// audio check only; its settings need their own entries in kSettings.
INSTANTIATE_TEST_SUITE_P(PresetC005C006Run, PresetC005C006Audio,
                         ::testing::Values("WEB/0xC005", "GENERIC/0xC005", "WEB/0xC006",
                                           "GENERIC/0xC006"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
