// The web preset 0x19002 through the program: the settings that -p exports
// are the preset's own (a few per section and the first and last point of
// every curve), and the row processes a loud and a quiet programme without
// cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The post amplifier, which the dispatcher sets after the body, the PNR data
// flag, which reads off while no PNR data is loaded, and the monitor switches,
// which the export does not carry, are left out.
const Setting kSettings[] = {
    {"WEB/0x19002", "PNR", "Enabled", "0"},
    {"WEB/0x19002", "PNR", "Differenec", "0"},
    {"WEB/0x19002", "PNR", "After declipper", "0"},
    {"WEB/0x19002", "Declipper", "Enabled", "1"},
    {"WEB/0x19002", "Declipper", "Analog input", "0"},
    {"WEB/0x19002", "Declipper", "MP3 input", "0"},
    {"WEB/0x19002", "Dequantizer", "Enabled", "0"},
    {"WEB/0x19002", "Dequantizer", "Input bits", "16"},
    {"WEB/0x19002", "Dequantizer", "Maximum reduction", "2"},
    {"WEB/0x19002", "Delossifier", "Enabled", "0"},
    {"WEB/0x19002", "Delossifier", "Difference", "0"},
    {"WEB/0x19002", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0x19002", "Noise Gate", "Enabled", "0"},
    {"WEB/0x19002", "Noise Gate", "Difference", "0"},
    {"WEB/0x19002", "Noise Gate", "Noise level", "0.08245867"},
    {"WEB/0x19002", "FM Hiss", "Enabled", "0"},
    {"WEB/0x19002", "FM Hiss", "Difference", "0"},
    {"WEB/0x19002", "FM Hiss", "FM median pos", "25"},
    {"WEB/0x19002", "Common", "Pre amplifier", "23.051"},
    {"WEB/0x19002", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x19002", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"WEB/0x19002", "Zadozer Edovovuz 2", "Difference", "0"},
    {"WEB/0x19002", "Zadozer Edovovuz 2", "Global multiplier", "0.61622494"},
    {"WEB/0x19002", "Phase Rotator", "Enabled", "0"},
    {"WEB/0x19002", "Phase Rotator", "As early as possible", "0"},
    {"WEB/0x19002", "Phase Rotator", "Start frequency", "7e+02"},
    {"WEB/0x19002", "Phase Equalizer", "Enabled", "1"},
    {"WEB/0x19002", "Phase Equalizer", "Lookahead", "1"},
    {"WEB/0x19002", "Phase Equalizer", "Lookahead Slope", "0.5"},
    {"WEB/0x19002", "Phase Equalizer", "PEQ 10 Hz", "35.5102"},
    {"WEB/0x19002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x19002", "Pre Compressor", "Enabled", "1"},
    {"WEB/0x19002", "Pre Compressor", "Maximum volume - Band 1", "51392.645"},
    {"WEB/0x19002", "Pre Compressor", "Matrix mode", "0"},
    {"WEB/0x19002", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x19002", "Pre Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x19002", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x19002", "Pre Compressor Bass", "Maximum relative volume", "2"},
    {"WEB/0x19002", "Pre Compressor Bass", "Attack speed", "2.1303e-05"},
    {"WEB/0x19002", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0x19002", "Post Agc Compressor", "Difference", "0"},
    {"WEB/0x19002", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x19002", "Post Agc Compressor", "PEQ 10 Hz", "-11.918367"},
    {"WEB/0x19002", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x19002", "Stereo", "Stereo AZIMUTH Enabled", "1"},
    {"WEB/0x19002", "Stereo", "AZIMUTH limit", "6e+01"},
    {"WEB/0x19002", "Stereo", "AZIMUTH change speed", "0.4"},
    {"WEB/0x19002", "Stereo Delay", "Enabled", "1"},
    {"WEB/0x19002", "Stereo Delay", "Difference", "0"},
    {"WEB/0x19002", "Stereo Delay", "Boost", "1"},
    {"WEB/0x19002", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x19002", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x19002", "Equalizer", "Enabled", "0"},
    {"WEB/0x19002", "Equalizer", "PEQ 10 Hz", "4.102041"},
    {"WEB/0x19002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x19002", "Multiband Compressor 3", "Enabled", "1"},
    {"WEB/0x19002", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"WEB/0x19002", "Multiband Compressor 3", "Density", "1"},
    {"WEB/0x19002", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x19002", "Multiband Compressor", "Difference", "0"},
    {"WEB/0x19002", "Multiband Compressor", "Equalizer enabled", "1"},
    {"WEB/0x19002", "Multiband Compressor 5", "Enabled", "0"},
    {"WEB/0x19002", "Multiband Compressor 5", "Density", "1"},
    {"WEB/0x19002", "Multiband Compressor 5", "Aggressiveness", "1"},
    {"WEB/0x19002", "Output Filter", "Enabled", "1"},
    {"WEB/0x19002", "Output Filter", "Highpass filter", "3e+01"},
    {"WEB/0x19002", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x19002", "Bass Boost", "Enabled", "1"},
    {"WEB/0x19002", "Bass Boost", "Difference", "0"},
    {"WEB/0x19002", "Bass Boost", "Drive", "0.5"},
    {"WEB/0x19002", "Singleband Compressor 2", "Enabled", "0"},
    {"WEB/0x19002", "Singleband Compressor 2", "Difference", "0"},
    {"WEB/0x19002", "Singleband Compressor 2", "Compressor Type", "Old"},
    {"WEB/0x19002", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x19002", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x19002", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x19002", "Singleband Compressor", "Difference", "0"},
    {"WEB/0x19002", "Singleband Compressor", "AGC RMS style Enabled", "0"},
    {"WEB/0x19002", "Common", "Hard limit output", "0"},
    {"WEB/0x19002", "Lossy compression output optimization", "Enabled", "0"},
    {"WEB/0x19002", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "1e+01"},
    {"WEB/0x19002", "Final Limiter", "Enabled", "0"},
    {"WEB/0x19002", "Final Limiter", "Difference", "0"},
    {"WEB/0x19002", "Final Limiter", "Pre-amp", "0.9971428"},
    {"WEB/0x19002", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0x19002", "Common", "Extra loudness", "1"},
    {"WEB/0x19002", "Common", "Oversample limiters", "1"},
    {"WEB/0x19002", "Common", "PER 10 Hz", "0.9473684"},
    {"WEB/0x19002", "Common", "PER 21252 Hz", "0"},
};

// The whole table goes to the helper in one call, and each row names its own preset, so a row
// added here must repeat "WEB/0x19002". A setting is identified by section and name together:
// "Enabled" occurs under many sections with different values, 1 for the Declipper and 0 for the
// Dequantizer. Expected values are strings in mixed notations, such as "7e+02" for a start
// frequency of 700 beside a plain "25". The curve end points differ too: the PEQ rows run from 10
// Hz to 23281 Hz, the PER rows from 10 Hz to 21252 Hz.
TEST(Presets19002Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// Only the preset's name is passed, so edits to kSettings don't affect this test. The two tests
// cover different mistakes: a wrong value in the preset would be carried into its export as well,
// and both runs could still sound alike, so agreement between them says nothing about the values
// themselves; the table above pins those. The name has the category/row form that -p takes. In
// that form a query that matches nothing leaves the selection unset and lets the run go on, so a
// misspelt name is not rejected by the option parser itself.
TEST(Presets19002Run, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes("WEB/0x19002");
}

}  // namespace
}  // namespace vantrel::testing
