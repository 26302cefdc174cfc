// Presets 0x22004 and 0x22002 on their web and generic "(soft)" rows through the program:
// the settings that -p exports are the preset's own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body on the generic row), and the rows process a loud and a quiet
// programme without cutting at full scale, the same as the import of their
// own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    // 0x22004 on the web row: the body's post amplifier 0.92 gives way to the row's 0.95
    {"WEB/0x22004", "Common", "Post amplifier", "0.949999988"},
    {"WEB/0x22004", "PNR", "Enabled", "0"},
    {"WEB/0x22004", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x22004", "Declipper", "MP3 input", "1"},
    {"WEB/0x22004", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x22004", "Delossifier", "Enabled", "0"},
    {"WEB/0x22004", "Noise Gate", "Noise level", "0.082458667"},
    {"WEB/0x22004", "Noise Gate", "Relative noise gate level - Band 6", "5.627849579"},
    {"WEB/0x22004", "FM Hiss", "Enabled", "0"},
    {"WEB/0x22004", "Common", "Pre amplifier", "12.583000183"},
    {"WEB/0x22004", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x22004", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"WEB/0x22004", "Zadozer Edovovuz 2", "Center frequency band 2", "91.475250244"},
    {"WEB/0x22004", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x22004", "Zadozer Edovovuz 2", "Detection type band 9", "Peak"},
    {"WEB/0x22004", "Phase Rotator", "As early as possible", "1"},
    {"WEB/0x22004", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x22004", "Pre Compressor", "Maximum volume - Band 1", "34684.3671875"},
    {"WEB/0x22004", "Pre Compressor", "AGC block size", "2048"},
    {"WEB/0x22004", "Pre Compressor", "New style bass AGC - bass frequency", "74"},
    {"WEB/0x22004", "Pre Compressor", "Decay speed - Band 3", "0.000000054"},
    {"WEB/0x22004", "Pre Compressor Bass", "Attack speed", "0.000067659"},
    {"WEB/0x22004", "Post Agc Compressor", "Ratio", "19.519155502"},
    {"WEB/0x22004", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0x22004", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x22004", "Stereo", "Stereo Boost strength", "1.299999952"},
    {"WEB/0x22004", "Stereo Delay", "Delay", "5"},
    {"WEB/0x22004", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x22004", "Equalizer", "Enabled", "0"},
    {"WEB/0x22004", "Dovo Duze", "Before Multibands", "After Multibands"},
    {"WEB/0x22004", "Dovo Duze", "Volume 2", "0.349999994"},
    {"WEB/0x22004", "Multiband Compressor 3", "Drive", "12.594242096"},
    {"WEB/0x22004", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"WEB/0x22004", "Multiband Compressor 3", "Ratio band 4", "443.282196045"},
    {"WEB/0x22004", "Multiband Compressor 3", "Band 4 coupling to band 4", "1"},
    {"WEB/0x22004", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x22004", "Multiband Compressor 5", "Output level", "0.449999988"},
    {"WEB/0x22004", "Multiband Compressor 5", "Detection type band 8", "Peak"},
    {"WEB/0x22004", "Multiband Compressor 5", "Band 4 coupling to band 3", "0.108171776"},
    {"WEB/0x22004", "Multiband Compressor 5", "Limit level band 1", "2097152"},
    {"WEB/0x22004", "Output Filter", "Highpass filter", "50"},
    {"WEB/0x22004", "Output Filter", "Non-phase-linear highpass filter order", "2"},
    {"WEB/0x22004", "Bass Boost", "Drive", "0.5"},
    {"WEB/0x22004", "Singleband Compressor 2", "Detection type", "RMS"},
    {"WEB/0x22004", "Singleband Compressor 2", "Ratio", "39.986541748"},
    {"WEB/0x22004", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x22004", "Common", "Hard limit output", "1"},
    {"WEB/0x22004", "Common", "Extra loudness", "1"},
    {"WEB/0x22004", "Common", "Extra loudness - Pre-limiter bands", "128"},
    {"WEB/0x22004", "Final Limiter", "Pre-amp", "0.449999988"},
    {"WEB/0x22004", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "15"},
    {"WEB/0x22004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x22004", "Phase Equalizer", "PEQ 23281 Hz", "9.5238094"},
    {"WEB/0x22004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x22004", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0x22004", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0x22004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x22004", "Equalizer", "PEQ 10 Hz", "0.3673468"},
    {"WEB/0x22004", "Equalizer", "PEQ 23281 Hz", "4.2244902"},
    {"WEB/0x22004", "Singleband Compressor 2", "PEQ 10 Hz", "-11.9183674"},
    {"WEB/0x22004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x22004", "Common", "PER 10 Hz", "0.5136187"},
    {"WEB/0x22004", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit and the extra
    // loudness, and switches the final limiter on with its own pre-amp
    {"GENERIC/0x22004", "Zadozer Edovovuz 2", "Center frequency band 2", "91.475250244"},
    {"GENERIC/0x22004", "Singleband Compressor 2", "PEQ 10 Hz", "-11.9183674"},
    {"GENERIC/0x22004", "Common", "Post amplifier", "0.920000017"},
    {"GENERIC/0x22004", "Common", "Hard limit output", "0"},
    {"GENERIC/0x22004", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x22004", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x22004", "Final Limiter", "Pre-amp", "0.550000012"},
    // 0x22002 on the web row: the body's post amplifier 0.949 gives way to the row's 0.95
    {"WEB/0x22002", "Common", "Post amplifier", "0.949999988"},
    {"WEB/0x22002", "PNR", "Enabled", "0"},
    {"WEB/0x22002", "Declipper", "MP3 input", "1"},
    {"WEB/0x22002", "Delossifier", "Enabled", "1"},
    {"WEB/0x22002", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0x22002", "Noise Gate", "Relative noise gate level - Band 1", "2.876429796"},
    {"WEB/0x22002", "Common", "Pre amplifier", "9.998999596"},
    {"WEB/0x22002", "Zadozer Edovovuz 2", "Number of bands", "5"},
    {"WEB/0x22002", "Zadozer Edovovuz 2", "Center frequency band 5", "15000"},
    {"WEB/0x22002", "Zadozer Edovovuz 2", "Global multiplier", "1"},
    {"WEB/0x22002", "Zadozer Edovovuz 2", "Punch rise time - band 3", "0.0062"},
    {"WEB/0x22002", "Zadozer Edovovuz 2", "Flat band tops", "1"},
    {"WEB/0x22002", "Phase Rotator", "Enabled", "1"},
    {"WEB/0x22002", "Phase Rotator", "Number of rotations", "3"},
    {"WEB/0x22002", "Phase Equalizer", "Enabled", "1"},
    {"WEB/0x22002", "Pre Compressor", "Maximum volume - Band 1", "43664.3046875"},
    {"WEB/0x22002", "Pre Compressor", "Gating level", "408.789154053"},
    {"WEB/0x22002", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x22002", "Pre Compressor", "New style highs AGC - highs frequency", "12000"},
    {"WEB/0x22002", "Pre Compressor Bass", "Attack speed", "0.118202023"},
    {"WEB/0x22002", "Post Agc Compressor", "Ratio", "1.29851687"},
    {"WEB/0x22002", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x22002", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0x22002", "Stereo", "Stereo Boost strength", "1.5"},
    {"WEB/0x22002", "Stereo Delay", "Delay", "3"},
    {"WEB/0x22002", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x22002", "Equalizer", "Enabled", "1"},
    {"WEB/0x22002", "Multiband Compressor 3", "Number of bands", "9"},
    {"WEB/0x22002", "Multiband Compressor 3", "Center frequency band 1", "29.976621628"},
    {"WEB/0x22002", "Multiband Compressor 3", "Detection type band 9", "RMS (improved)"},
    {"WEB/0x22002", "Multiband Compressor 3", "Band 5 coupling to band 4", "0.244152293"},
    {"WEB/0x22002", "Multiband Compressor 3", "Band 1 coupling to band 9", "0.000001647"},
    {"WEB/0x22002", "Multiband Compressor 3", "Density", "3.164334297"},
    {"WEB/0x22002", "Multiband Compressor 3", "Channel separation band 1", "0.800000012"},
    {"WEB/0x22002", "Multiband Compressor 3", "Feedback band 1", "0"},
    {"WEB/0x22002", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x22002", "Multiband Compressor 5", "Number of bands", "7"},
    {"WEB/0x22002", "Multiband Compressor 5", "Feedback band 3", "1"},
    {"WEB/0x22002", "Multiband Compressor 5", "Limit level band 9", "2097152"},
    {"WEB/0x22002", "Multiband Compressor 5", "Band 4 coupling to band 1", "0.073537558"},
    {"WEB/0x22002", "Multiband Compressor 5", "Detection type band 1", "Peak"},
    {"WEB/0x22002", "Dovo Duze", "Enabled", "0"},
    {"WEB/0x22002", "Output Filter", "Highpass filter", "25"},
    {"WEB/0x22002", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x22002", "Output Filter", "Non-phase-linear highpass filter order", "6"},
    {"WEB/0x22002", "Singleband Compressor 2", "Enabled", "0"},
    {"WEB/0x22002", "Common", "Extra loudness", "1.100000024"},
    {"WEB/0x22002", "Common", "Extra loudness - Pre-limiter bands", "2048"},
    {"WEB/0x22002", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "7.070000172"},
    {"WEB/0x22002", "Phase Equalizer", "PEQ 10 Hz", "40.6122437"},
    {"WEB/0x22002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x22002", "Pre Compressor", "PEQ 10 Hz", "-10.5306129"},
    {"WEB/0x22002", "Pre Compressor", "PEQ 23281 Hz", "0.1632646"},
    {"WEB/0x22002", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x22002", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x22002", "Equalizer", "PEQ 10 Hz", "0.5510201"},
    {"WEB/0x22002", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"WEB/0x22002", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x22002", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.9183674"},
    {"WEB/0x22002", "Common", "PER 10 Hz", "0"},
    {"WEB/0x22002", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row of 0x22002: the dispatcher's own steps after the body
    {"GENERIC/0x22002", "Zadozer Edovovuz 2", "Center frequency band 5", "15000"},
    {"GENERIC/0x22002", "Common", "Post amplifier", "0.920000017"},
    {"GENERIC/0x22002", "Common", "Hard limit output", "0"},
    {"GENERIC/0x22002", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x22002", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x22002", "Final Limiter", "Enabled", "1"},
};

// All four rows are checked in this one test, so its name does not tell which row failed, unlike
// the audio tests below. Two of the seven entries for GENERIC/0x22004, 91.475250244 and
// -11.9183674, repeat the web row's values and so show that the same body ran; the other five
// cover what the dispatcher writes. Comparing rows shows its effect: Hard limit output is 1 on
// WEB/0x22004 and 0 on GENERIC/0x22004. For 0x22002 the body's post amplifier 0.949 must end as
// 0.95 on the web row and as 0.92 on the generic one.
TEST(WebPresets22004And22002Run, ExportsCarryThePresetsSettings) {
    // The table goes in by name, with no count and no end marker, so the helper's parameter has to
    // keep the array's length, as a span or an array reference does; a plain pointer would lose
    // it. Further entries therefore need no change here. Very small values keep few digits at nine
    // decimals: the Decay speed 0.000000054 stands for anything from about 0.0000000535 to
    // 0.0000000545, so that entry pins two significant digits, while 34684.3671875 pins its value
    // far more closely.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPresets22004And22002Audio : public ::testing::TestWithParam<const char*> {};

// GoogleTest runs this body once for each row named in the instantiation below; without an
// instantiation it would not run at all. Both presets are needed because they switch on different
// stages: Delossifier, Phase Equalizer and Equalizer are 0 in the table for 0x22004 and 1 for
// 0x22002. Both rows of a preset are needed because the output end differs: WEB/0x22004 has the
// hard limit on, while GENERIC/0x22004 has it off and the final limiter on with pre-amp 0.55, so a
// pass on one says little about peaks on the other.
TEST_P(WebPresets22004And22002Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam returns the pointer given to Values, here a string literal, so it stays valid for
    // the whole run and needs no copy. The text is the same row key that opens the entries of
    // kSettings, for example GENERIC/0x22002, and the two have to be kept in step when a row is
    // renamed. This check adds to the settings test: the table samples a few values per section,
    // while comparing the sound with that of the imported export can also reveal a lost setting
    // that the table does not list, provided it is audible in the programmes.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Two presets on two rows each make four audio tests, and these are the same four rows that
// kSettings covers. GoogleTest runs tests of one process in turn, so it is the split into separate
// tests that lets an outer runner spread them over processes. The last argument supplies the name
// suffix, which would otherwise be the index 0 to 3. GoogleTest accepts only letters, digits and
// underscores there and requires unique names, so the slash in WEB/0x22004 cannot go into the name
// as it stands.
INSTANTIATE_TEST_SUITE_P(WebPresets22004And22002Run, WebPresets22004And22002Audio,
                         ::testing::Values("WEB/0x22004", "GENERIC/0x22004", "WEB/0x22002",
                                           "GENERIC/0x22002"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
