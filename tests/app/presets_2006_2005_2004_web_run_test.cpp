// Presets 0x2006, 0x2005 and 0x2004 on their web and generic "(soft)" rows through
// the program: the settings that -p exports are the preset's own (a few per
// section, the first and last point of every curve, the values in which the
// two presets differ, and what the dispatcher writes after the body on each
// row), and the rows process a loud and a quiet programme without cutting
// at full scale, the same as the import of their own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The table has internal linkage, so the same name in the sibling tests does not clash. 0x2006 and
// 0x2005 share values such as the pre amplifier 26.65, and the entries that separate them come in
// pairs: the Multiband Compressor 3 drive is 18.179089 against 16.439682, and the RMS block size
// of band 2 is 10 against 20. Choices are written as the export words them, so AGC block size is
// "2048" in one and "Follow latency" in the other. In 0x2004 Multiband Compressor 3 has 6 bands,
// and the entries for bands 7 and 9 check values that are exported beyond that count.
const Setting kSettings[] = {
    // 0x2006 on the web row
    {"WEB/0x2006", "Common", "Pre amplifier", "26.65"},
    {"WEB/0x2006", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2006", "Declipper", "MP3 margin", "0.925"},
    {"WEB/0x2006", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x2006", "Noise Gate", "Noise level", "0.08245867"},
    {"WEB/0x2006", "Noise Gate", "Relative noise gate level - Band 7", "4.9968596"},
    {"WEB/0x2006", "FM Hiss", "Enabled", "0"},
    {"WEB/0x2006", "Zadozer Edovovuz 2", "Global multiplier", "0.6399999"},
    {"WEB/0x2006", "Zadozer Edovovuz 2", "Center frequency band 1", "46.30255"},
    {"WEB/0x2006", "Zadozer Edovovuz 2", "Steepness right band 1", "12"},
    {"WEB/0x2006", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x2006", "Zadozer Edovovuz 2", "Punch rise time - band 5", "0.004"},
    {"WEB/0x2006", "Pre Compressor", "Maximum volume - Band 1", "51392.645"},
    {"WEB/0x2006", "Pre Compressor", "AGC block size", "2048"},
    {"WEB/0x2006", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x2006", "Post Agc Compressor", "Ratio", "19.519156"},
    {"WEB/0x2006", "Stereo", "Stereo Boost maximum amplification", "1.35"},
    {"WEB/0x2006", "Multiband Compressor 3", "Drive", "18.179089"},
    {"WEB/0x2006", "Multiband Compressor 3", "Number of bands", "7"},
    {"WEB/0x2006", "Multiband Compressor 3", "Center frequency band 1", "45.72678"},
    {"WEB/0x2006", "Multiband Compressor 3", "Steepness right band 1", "14"},
    {"WEB/0x2006", "Multiband Compressor 3", "Limit level band 1", "109302.99"},
    {"WEB/0x2006", "Multiband Compressor 3", "Detection type band 1", "Peak"},
    {"WEB/0x2006", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"WEB/0x2006", "Multiband Compressor 3", "RMS block size band 2", "10"},
    {"WEB/0x2006", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x2006", "Multiband Compressor", "Maximum volume - Band -1", "5149"},
    {"WEB/0x2006", "Output Filter", "Highpass filter", "17"},
    {"WEB/0x2006", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x2006", "Output Filter", "Lowpass filter", "19000"},
    {"WEB/0x2006", "Bass Boost", "Enabled", "0"},
    {"WEB/0x2006", "Phase Rotator", "Enabled", "1"},
    {"WEB/0x2006", "Phase Rotator", "Number of rotations", "0.85"},
    {"WEB/0x2006", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x2006", "Singleband Compressor 2", "Ratio", "42.355988"},
    {"WEB/0x2006", "Singleband Compressor 2", "Threshold level", "31220.752"},
    {"WEB/0x2006", "Singleband Compressor", "Attack speed", "0.000020045"},
    {"WEB/0x2006", "Common", "Hard limit output", "1"},
    {"WEB/0x2006", "Lossy compression output optimization", "Enabled", "1"},
    {"WEB/0x2006", "Final Limiter", "Enabled", "0"},
    {"WEB/0x2006", "Final Limiter", "Pre-amp", "0.9971428"},
    {"WEB/0x2006", "Common", "Extra loudness", "1.04"},
    {"WEB/0x2006", "Common", "Extra loudness - Bass shape - Strength", "0.3"},
    {"WEB/0x2006", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2006", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x2006", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0x2006", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x2006", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"WEB/0x2006", "Equalizer", "PEQ 49 Hz", "4.714286"},
    {"WEB/0x2006", "Equalizer", "PEQ 23281 Hz", "1.2244896"},
    {"WEB/0x2006", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2006", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x2006", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x2006", "Common", "PER 10 Hz", "0.9473684"},
    {"WEB/0x2006", "Common", "PER 21252 Hz", "0"},
    // 0x2005 on the web row: where it differs from 0x2006, and its curves;
    // the body's post amplifier 1 gives way to the row's 0.95
    {"WEB/0x2005", "Common", "Pre amplifier", "26.65"},
    {"WEB/0x2005", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2005", "Zadozer Edovovuz 2", "Global multiplier", "0.61622494"},
    {"WEB/0x2005", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x2005", "Multiband Compressor 3", "Drive", "16.439682"},
    {"WEB/0x2005", "Multiband Compressor 3", "Center frequency band 1", "45.819046"},
    {"WEB/0x2005", "Multiband Compressor 3", "Steepness right band 1", "11"},
    {"WEB/0x2005", "Multiband Compressor 3", "Limit level band 1", "175566.47"},
    {"WEB/0x2005", "Multiband Compressor 3", "RMS block size band 2", "20"},
    {"WEB/0x2005", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"WEB/0x2005", "Phase Rotator", "Number of rotations", "0.71"},
    {"WEB/0x2005", "Singleband Compressor 2", "Threshold level", "26570.074"},
    {"WEB/0x2005", "Common", "Extra loudness", "1.14"},
    {"WEB/0x2005", "Common", "Extra loudness - Bass shape - Strength", "0.35"},
    {"WEB/0x2005", "Final Limiter", "Enabled", "0"},
    {"WEB/0x2005", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2005", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x2005", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0x2005", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x2005", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"WEB/0x2005", "Equalizer", "PEQ 46 Hz", "4.102041"},
    {"WEB/0x2005", "Equalizer", "PEQ 23281 Hz", "1.2244896"},
    {"WEB/0x2005", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2005", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x2005", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x2005", "Common", "PER 10 Hz", "0.9473684"},
    {"WEB/0x2005", "Common", "PER 434 Hz", "0.3157897"},
    {"WEB/0x2005", "Common", "PER 21252 Hz", "0"},
    // 0x2004 on the web row: its delossifier (off), flat band tops and
    // highs AGC settings, and its own curves
    {"WEB/0x2004", "Common", "Pre amplifier", "14.13"},
    {"WEB/0x2004", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2004", "Declipper", "Quality", "20"},
    {"WEB/0x2004", "Delossifier", "Enabled", "0"},
    {"WEB/0x2004", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0x2004", "Noise Gate", "Noise level", "0.029095307"},
    {"WEB/0x2004", "Zadozer Edovovuz 2", "Global multiplier", "0.40073544"},
    {"WEB/0x2004", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"WEB/0x2004", "Zadozer Edovovuz 2", "Flat band tops", "0"},
    {"WEB/0x2004", "Zadozer Edovovuz 2", "Flat band tops value band 9", "0.75"},
    {"WEB/0x2004", "Pre Compressor", "New style bass AGC - extra bass offset", "0.45"},
    {"WEB/0x2004", "Pre Compressor", "New style highs AGC - extra highs offset", "1.5"},
    {"WEB/0x2004", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0x2004", "Post Agc Compressor", "Detection type", "RMS (improved)"},
    {"WEB/0x2004", "Post Agc Compressor", "Fast Attack enabled", "1"},
    {"WEB/0x2004", "Post Agc Compressor", "Fast Attack", "70.36522"},
    {"WEB/0x2004", "Channel Delay", "Fake Stereo Enabled", "1"},
    {"WEB/0x2004", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x2004", "Multiband Compressor 3", "Center frequency band 7", "17250"},
    {"WEB/0x2004", "Multiband Compressor 3", "Ratio band 2", "5.453239"},
    {"WEB/0x2004", "Multiband Compressor 3", "Threshold level band 9", "1"},
    {"WEB/0x2004", "Multiband Compressor 3", "Flat band tops", "1"},
    {"WEB/0x2004", "Multiband Compressor 3", "Flat band tops value band 2", "0.92"},
    {"WEB/0x2004", "Multiband Compressor 3", "Detection type band 6", "RMS (improved)"},
    {"WEB/0x2004", "Multiband Compressor 3", "Detection type band 7", "Peak"},
    {"WEB/0x2004", "Output Filter", "Highpass filter", "19"},
    {"WEB/0x2004", "Output Filter", "Non-phase-linear highpass filter order", "6"},
    {"WEB/0x2004", "Output Filter", "Highpass post filter", "1"},
    {"WEB/0x2004", "Singleband Compressor 2", "Threshold level", "131022.01"},
    {"WEB/0x2004", "Singleband Compressor 2", "Detection type", "RMS (improved)"},
    {"WEB/0x2004", "Common", "Extra loudness", "1"},
    {"WEB/0x2004", "Common", "Extra loudness - Dirty Bass", "0.29"},
    {"WEB/0x2004", "Common", "Extra loudness - Controlled Distortion Enabled", "0"},
    {"WEB/0x2004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2004", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x2004", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x2004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x2004", "Equalizer", "PEQ 10 Hz", "0.1836734"},
    {"WEB/0x2004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2004", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x2004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x2004", "Common", "PER 10 Hz", "11.097744"},
    {"WEB/0x2004", "Common", "PER 164 Hz", "0.1804512"},
    {"WEB/0x2004", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) rows run the same bodies; the dispatcher then
    // writes its own post amplifier and final limiter pre-amp, switches off
    // the hard limit, the extra loudness, the lossy-output optimisation and
    // the phase rotator, and switches the final limiter on
    {"GENERIC/0x2006", "Zadozer Edovovuz 2", "Global multiplier", "0.6399999"},
    {"GENERIC/0x2006", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2006", "Common", "Hard limit output", "0"},
    {"GENERIC/0x2006", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x2006", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x2006", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x2006", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2006", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0x2005", "Multiband Compressor 3", "Drive", "16.439682"},
    {"GENERIC/0x2005", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2005", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2005", "Final Limiter", "Pre-amp", "0.65"},
    {"GENERIC/0x2004", "Multiband Compressor 3", "Number of bands", "6"},
    {"GENERIC/0x2004", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2004", "Common", "Hard limit output", "0"},
    {"GENERIC/0x2004", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2004", "Final Limiter", "Pre-amp", "0.6"},
};

// All three presets on both kinds of row are checked in this one test. The generic entries are few
// because those rows run the same bodies: one or so per preset, such as the drive 16.439682 of
// 0x2005, shows that the right body ran, and the rest show what was written after it. The final
// limiter pre-amp is set per preset, 0.6 for 0x2006 and 0x2004 but 0.65 for 0x2005, so it cannot
// be copied from one generic block to the next, while the post amplifier is 0.92 on all three.
TEST(WebPresets2006To11001Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPresets2006To11001Audio : public ::testing::TestWithParam<const char*> {};

// Each body is heard under two different endings. For 0x2006 the web row has the hard limit and
// the extra loudness 1.04 with the final limiter off, while the generic row has the hard limit and
// the extra loudness off and the final limiter on with a pre-amp of 0.6. Peaks are thus held by
// different stages, and a pass on one row says little about the other. The test body holds no
// expected levels of its own; the limits and the comparison are in the shared helper, so a change
// there affects the other preset tests that call it.
TEST_P(WebPresets2006To11001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// The six parameters are the three presets on each of the two rows, web first, and each string
// must match a row name used in the settings table for the two checks to speak of the same thing.
// A preset added with only its web row would leave the dispatcher's generic settings without an
// audio test. The name function turns each parameter into the last part of the test name, so a
// failure shows the row that caused it, where googletest's default would show just an index that
// shifts when the list is reordered.
INSTANTIATE_TEST_SUITE_P(WebPresets2006To11001Run, WebPresets2006To11001Audio,
                         ::testing::Values("WEB/0x2006", "GENERIC/0x2006", "WEB/0x2005", "GENERIC/0x2005",
                                           "WEB/0x2004", "GENERIC/0x2004"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
