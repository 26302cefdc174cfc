// The web and generic presets 0x3001, 0x3002, 0x3003, 0x3004, 0x3006 and
// 0x300a through the program:
// the settings that -p exports are the presets' own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body for the web and the generic row), and each preset processes a
// loud and a quiet programme without cutting at full scale, the same as the
// import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Each entry gives a row, a section, a setting and the value the export must show. All four are
// text, because some values are words: AGC block size is Follow latency in 0x3001 and 2048 in
// 0x3002. The row string alone ties an entry to its preset; the heading above a group is only for
// reading. 0x3002 and 0x3004 share a pre amplifier of 26.494 and both ends of the Pre Compressor
// and Post Agc Compressor curves, so entries such as Equalizer PEQ 10 Hz, 0.3673468 against
// 0.0612249, are what tells them apart. Keep those when trimming the table.
const Setting kSettings[] = {
    // 0x3001
    {"WEB/0x3001", "Common", "Pre amplifier", "12.91"},
    {"WEB/0x3001", "Common", "Post amplifier", "0.95"},  // the dispatcher's, not the body's 1
    {"GEN/0x3001", "Common", "Post amplifier", "0.92"},
    {"WEB/0x3001", "Final Limiter", "Pre-amp", "1.5"},
    {"GEN/0x3001", "Final Limiter", "Pre-amp", "0.7"},   // the soft steps
    {"WEB/0x3001", "Noise Gate", "Noise level", "0.032544166"},
    {"WEB/0x3001", "Noise Gate", "Relative noise gate level - Band 7", "5.05351"},
    {"WEB/0x3001", "Zadozer Edovovuz 2", "Global multiplier", "0.40322492"},
    {"WEB/0x3001", "Zadozer Edovovuz 2", "Punch rise time - band 3", "0.0077"},
    {"WEB/0x3001", "Pre Compressor", "Gating level", "16840.848"},
    {"WEB/0x3001", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x3001", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0x3001", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x3001", "Multiband Compressor 3", "Detection type band 1", "RMS (improved)"},
    {"WEB/0x3001", "Multiband Compressor 3", "Threshold level band 9", "1"},  // below its range
    {"WEB/0x3001", "Output Filter", "Lowpass filter", "16500"},
    {"WEB/0x3001", "Singleband Compressor 2", "Output Level", "1.37"},
    {"WEB/0x3001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3001", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"WEB/0x3001", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x3001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3001", "Equalizer", "PEQ 10 Hz", "-9"},
    {"WEB/0x3001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x3001", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x3001", "Common", "PER 10 Hz", "0.9473684"},
    {"WEB/0x3001", "Common", "PER 21252 Hz", "0"},
    {"WEB/0x3001", "Declipper", "Quality", "30"},  // as in every sibling but 0x3003
    {"WEB/0x3001", "Pre Compressor Bass",
     "Remove remaining peaks above (relative to maximum volume)", "2"},
    // 0 here, 0.1 in the five others
    {"WEB/0x3001", "Common", "Extra loudness - Controlled Distortion - Base", "0"},
    {"WEB/0x3001", "Singleband Compressor 2", "PEQ 84 Hz", "-6.204081"},  // the curve's minimum
    // 0x3002
    {"WEB/0x3002", "Common", "Pre amplifier", "26.494"},
    {"GEN/0x3002", "Final Limiter", "Pre-amp", "0.45"},
    {"WEB/0x3002", "Channel Delay", "Left Delay", "-0.028"},
    {"WEB/0x3002", "Pre Compressor", "AGC block size", "2048"},
    {"WEB/0x3002", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"WEB/0x3002", "Multiband Compressor 3", "Detection type band 1", "Peak"},
    {"WEB/0x3002", "Output Filter", "Highpass filter", "50"},
    {"WEB/0x3002", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3002", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x3002", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0x3002", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3002", "Equalizer", "PEQ 10 Hz", "0.3673468"},
    {"WEB/0x3002", "Equalizer", "PEQ 23281 Hz", "4.22449"},
    {"WEB/0x3002", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3002", "Phase Equalizer", "PEQ 23281 Hz", "9.523809"},
    {"WEB/0x3002", "Singleband Compressor 2", "PEQ 10 Hz", "-11.918367"},
    {"WEB/0x3002", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x3002", "Common", "PER 10 Hz", "2.8872178"},
    {"WEB/0x3002", "Common", "PER 21252 Hz", "0"},
    {"WEB/0x3002", "Pre Compressor", "Level jump protection threshold", "2.16"},  // as 0x3004
    {"WEB/0x3002", "Phase Equalizer", "PEQ 5927 Hz", "10"},  // 10 from 4791 Hz to 7792 Hz
    // 0x3003
    {"WEB/0x3003", "Common", "Pre amplifier", "25.689"},
    {"GEN/0x3003", "Final Limiter", "Pre-amp", "0.54"},
    {"WEB/0x3003", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"WEB/0x3003", "Zadozer Edovovuz 2", "Band coupling", "0.3"},
    {"WEB/0x3003", "Pre Compressor", "Gating level", "1545.8857"},
    {"WEB/0x3003", "Pre Compressor", "AGC block size", "2048"},
    {"WEB/0x3003", "Output Filter", "Lowpass filter", "16501"},
    {"WEB/0x3003", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x3003", "Bass Boost", "Enabled", "1"},
    {"WEB/0x3003", "Pre Compressor", "PEQ 10 Hz", "-6.5306125"},
    {"WEB/0x3003", "Pre Compressor", "PEQ 23281 Hz", "1.8775517"},
    {"WEB/0x3003", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3003", "Post Agc Compressor", "PEQ 23281 Hz", "-3.346939"},
    {"WEB/0x3003", "Equalizer", "PEQ 10 Hz", "5.571429"},
    {"WEB/0x3003", "Equalizer", "PEQ 23281 Hz", "0.489796"},
    {"WEB/0x3003", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3003", "Singleband Compressor 2", "PEQ 10 Hz", "-12"},
    {"WEB/0x3003", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408"},
    {"WEB/0x3003", "Common", "PER 10 Hz", "0"},
    {"WEB/0x3003", "Common", "PER 21252 Hz", "0"},
    // 0x3004
    {"WEB/0x3004", "Common", "Pre amplifier", "26.494"},
    {"GEN/0x3004", "Final Limiter", "Pre-amp", "0.54"},
    {"WEB/0x3004", "Zadozer Edovovuz 2", "Global multiplier", "0.59742385"},
    {"WEB/0x3004", "Pre Compressor", "Matrix mode stereo reduction", "0.5"},
    {"WEB/0x3004", "Post Agc Compressor", "Ratio", "19.519156"},
    {"WEB/0x3004", "Output Filter", "Non-phase-linear highpass filter order", "8"},
    {"WEB/0x3004", "Bass Boost", "Enabled", "0"},
    {"WEB/0x3004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3004", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x3004", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0x3004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3004", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"WEB/0x3004", "Equalizer", "PEQ 23281 Hz", "4.22449"},
    {"WEB/0x3004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3004", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x3004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x3004", "Common", "PER 10 Hz", "0"},
    {"WEB/0x3004", "Common", "PER 21252 Hz", "0"},
    {"WEB/0x3004", "Bass Boost", "Strength", "0.54"},
    {"WEB/0x3004", "Stereo", "Stereo Boost maximum amplification", "1.3"},
    // 0x3006
    {"WEB/0x3006", "Common", "Pre amplifier", "10"},
    {"GEN/0x3006", "Final Limiter", "Pre-amp", "0.8"},
    {"WEB/0x3006", "Stereo Delay", "Enabled", "1"},
    {"WEB/0x3006", "Common", "Extra loudness - Pre-limiter bands", "64"},
    {"WEB/0x3006", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x3006", "Pre Compressor", "PEQ 23281 Hz", "-1.3061228"},
    {"WEB/0x3006", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x3006", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3006", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3006", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"WEB/0x3006", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x3006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x3006", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0x3006", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"WEB/0x3006", "Common", "PER 10 Hz", "0"},
    {"WEB/0x3006", "Common", "PER 21252 Hz", "0"},
    {"WEB/0x3006", "Singleband Compressor 2", "PEQ 821 Hz", "-0.0816321"},  // as 0x300a there
    // 0x300a
    {"WEB/0x300a", "Common", "Pre amplifier", "6.239"},
    {"WEB/0x300a", "Common", "Post amplifier", "0.95"},  // the dispatcher's, not the body's 0.944
    {"GEN/0x300a", "Final Limiter", "Pre-amp", "0.7"},
    {"WEB/0x300a", "PNR", "Enabled", "0"},
    {"WEB/0x300a", "Dequantizer", "Enabled", "0"},
    {"WEB/0x300a", "Pre Compressor", "Number of AGC bands", "3"},
    {"WEB/0x300a", "Pre Compressor", "Gating level", "346.98044"},
    {"WEB/0x300a", "Post Agc Compressor", "Detection type", "RMS"},
    {"WEB/0x300a", "Multiband Compressor 3", "Band 1 coupling to band 1", "1"},
    {"WEB/0x300a", "Multiband Compressor 3", "Band 1 coupling to band 2", "0"},
    {"WEB/0x300a", "Multiband Compressor 5", "Number of bands", "6"},
    {"WEB/0x300a", "Multiband Compressor 5", "Drive", "4.997736"},
    {"WEB/0x300a", "Multiband Compressor 5", "Band 1 coupling to band 2", "0.000877842"},
    {"WEB/0x300a", "Common", "Extra loudness - Pre-limiter bands", "16"},
    {"WEB/0x300a", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x300a", "Pre Compressor", "PEQ 23281 Hz", "-11.918367"},
    {"WEB/0x300a", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x300a", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x300a", "Equalizer", "PEQ 10 Hz", "-0.2448975"},
    {"WEB/0x300a", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"WEB/0x300a", "Phase Equalizer", "PEQ 10 Hz", "42.040817"},
    {"WEB/0x300a", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x300a", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0x300a", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"WEB/0x300a", "Common", "PER 10 Hz", "0"},
    {"WEB/0x300a", "Common", "PER 21252 Hz", "0"},
    // as in every sibling but 0x3003
    {"WEB/0x300a", "Zadozer Edovovuz 2", "Look-ahead time band 1", "0.9"},
    {"WEB/0x300a", "Singleband Compressor 2", "Soft release start", "0"},  // 25 in 0x3006 alone
};

// One test covers the entries of all six presets, so a single wrong value fails it for all of
// them. Web and generic rows both appear because the category changes the result: for 0x3001 the
// post amplifier is 0.95 on the web row and 0.92 on the generic one, and the final limiter's
// Pre-amp is 1.5 against 0.7. With one category alone, a mix-up of the two rows would go
// unnoticed.
TEST(WebPresets3001To300aRun, ExportsCarryThePresetsSettings) {
    // The array goes in whole and the call gives no count, so a new entry needs nothing but its
    // line in the table. An entry has to name both section and setting, since setting names
    // repeat: PEQ 10 Hz occurs in five sections of 0x3001, with -12, 2.7755103, -9, 0 and 0. Bands
    // above the band count are held to their values too: Multiband Compressor 3 of 0x3001 has 6
    // bands, and its threshold for band 9 must still come out as 1.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class WebPresets3001To300aAudio : public ::testing::TestWithParam<const char*> {};

// The body runs once for each row of the instantiation below, with a fresh fixture object each
// time. The fixture class is empty: it gives the test its parameter type and holds no state, so
// rows do not pass anything to each other through it and can be run alone or in another order.
// TEST_P only registers the pattern; without an instantiation no row would be processed.
TEST_P(WebPresets3001To300aAudio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam returns the row string of the running instance, for example GEN/0x3002, in the same
    // form as the first field of a table entry. It points to a string literal, which lives as long
    // as the program, so there is nothing to copy or free. The helper gets only the row: this file
    // sets no limits per preset, and a web row and a generic one go through the same call.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Web is run for 0x3001, 0x3004 and 0x3006 and generic for 0x3002, 0x3003 and 0x300a, three rows
// of each category. The last argument makes the test names. Without it gtest numbers the rows from
// 0, and inserting one would rename those after it. The row string cannot serve as the name, since
// gtest accepts no slash there. Names must differ, so list a row only once. The prefix equals the
// suite name of the settings test, so the filter WebPresets3001To300aRun* selects both.
INSTANTIATE_TEST_SUITE_P(WebPresets3001To300aRun, WebPresets3001To300aAudio,
                         ::testing::Values("WEB/0x3001", "GEN/0x3002", "GEN/0x3003", "WEB/0x3004",
                                           "WEB/0x3006", "GEN/0x300a"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
