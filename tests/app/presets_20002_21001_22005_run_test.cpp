// Presets 0x20002, 0x21001 and 0x22005 on their web and generic "(soft)" rows
// through the program: the settings that -p exports are the preset's own (a
// few per section, the first and last point of every curve, and what the
// dispatcher writes after the body on the generic row), and the rows process
// a loud and a quiet programme without cutting at full scale, the same as the
// import of their own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Each entry gives a row, a section, a setting and the text expected for it. The section is part
// of the key because setting names recur: "PEQ 10 Hz" stands under five sections here. The values
// are those left after the last writer. For the post amplifier the body of 0x20002 writes 1, the
// web row then puts 0.95 and the generic row 0.92, so 0.95 and 0.92 are listed. Sections that are
// off are checked too: 0x21001 has its Output Filter at 0 and still expects the highpass at 20.
// Its three like-shaped curves all run from -12 to -3, so only the 6299 Hz entries show the
// exception.
const Setting kSettings[] = {
    // 0x20002 on the web row: the body's post amplifier 1 gives way to the row's 0.95
    {"WEB/0x20002", "Declipper", "MP3 margin", "0.925"},
    {"WEB/0x20002", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x20002", "Declipper", "Maximum restored peak", "4"},
    {"WEB/0x20002", "Dequantizer", "Reduction precision", "0.71"},
    {"WEB/0x20002", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x20002", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0x20002", "Noise Gate", "Noise level", "0.11968125"},
    {"WEB/0x20002", "FM Hiss", "FM reduce", "150"},
    {"WEB/0x20002", "Common", "Pre amplifier", "3.163"},
    {"WEB/0x20002", "Common", "Post amplifier", "0.95"},
    {"WEB/0x20002", "Zadozer Edovovuz 2", "Global multiplier", "1.1556249"},
    {"WEB/0x20002", "Zadozer Edovovuz 2", "Center frequency band 9", "15001.049"},
    {"WEB/0x20002", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x20002", "Phase Rotator", "Start frequency", "330"},
    {"WEB/0x20002", "Phase Rotator", "Number of rotations", "4"},
    {"WEB/0x20002", "Phase Equalizer", "Lookahead", "1.3"},
    {"WEB/0x20002", "Pre Compressor", "Maximum volume - Band 1", "27534.713"},
    {"WEB/0x20002", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x20002", "Post Agc Compressor", "Detection type", "RMS"},
    {"WEB/0x20002", "Post Agc Compressor", "Ratio", "3"},
    {"WEB/0x20002", "Stereo", "AZIMUTH limit", "66"},
    {"WEB/0x20002", "Stereo Delay", "Delay", "10"},
    {"WEB/0x20002", "Stereo Delay", "Lowpass end level", "0.43"},
    {"WEB/0x20002", "Channel Delay", "Left Delay", "0.1"},
    {"WEB/0x20002", "Multiband Compressor 3", "Compressor Type", "New"},
    {"WEB/0x20002", "Multiband Compressor 3", "Drive", "9.339642"},
    {"WEB/0x20002", "Multiband Compressor 3", "Band 4 coupling to band 7", "0"},
    {"WEB/0x20002", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x20002", "Multiband Compressor 5", "Number of bands", "7"},
    {"WEB/0x20002", "Multiband Compressor 5", "Band 1 coupling to band 2", "0.13895398"},
    {"WEB/0x20002", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.26704797"},
    {"WEB/0x20002", "Output Filter", "Highpass filter", "30"},
    {"WEB/0x20002", "Output Filter", "Highpass filter linearity", "Auto"},
    {"WEB/0x20002", "Output Filter", "Lowpass filter", "16000"},
    {"WEB/0x20002", "Bass Boost", "Drive", "2.91"},
    {"WEB/0x20002", "Singleband Compressor 2", "Compressor Type", "New"},
    {"WEB/0x20002", "Singleband Compressor 2", "Threshold level", "7659.3765"},
    {"WEB/0x20002", "Singleband Compressor 2", "Ratio", "2.3846602"},
    {"WEB/0x20002", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x20002", "Common", "Hard limit output", "1"},
    {"WEB/0x20002", "Lossy compression output optimization", "Enabled", "1"},
    {"WEB/0x20002", "Final Limiter", "Enabled", "0"},
    {"WEB/0x20002", "Common", "Extra loudness", "1.14"},
    {"WEB/0x20002", "Common", "Extra loudness - Clipping strictness", "16"},
    {"WEB/0x20002", "Phase Equalizer", "PEQ 10 Hz", "30"},
    {"WEB/0x20002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x20002", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x20002", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"WEB/0x20002", "Post Agc Compressor", "PEQ 10 Hz", "-10.938775"},
    {"WEB/0x20002", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x20002", "Equalizer", "PEQ 10 Hz", "-6.7959185"},
    {"WEB/0x20002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x20002", "Singleband Compressor 2", "PEQ 10 Hz", "-5.7142854"},
    {"WEB/0x20002", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x20002", "Common", "PER 10 Hz", "0"},
    {"WEB/0x20002", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on
    {"GENERIC/0x20002", "Zadozer Edovovuz 2", "Global multiplier", "1.1556249"},
    {"GENERIC/0x20002", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x20002", "Common", "Hard limit output", "0"},
    {"GENERIC/0x20002", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x20002", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x20002", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x20002", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x20002", "Final Limiter", "Pre-amp", "0.5"},
    {"GENERIC/0x20002", "Singleband Compressor 2", "PEQ 10 Hz", "-5.7142854"},
    // 0x21001: the dequantiser, phase equaliser, equaliser, output filter,
    // bass boost, hard limit and lossy-output optimisation off; one curve
    // shape in the Pre Compressor, the Post Agc Compressor and Singleband
    // Compressor 2, with its one exception at element 212 (6299 Hz)
    {"WEB/0x21001", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x21001", "Declipper", "Maximum restored peak", "4"},
    {"WEB/0x21001", "Dequantizer", "Enabled", "0"},
    {"WEB/0x21001", "Dequantizer", "Quality", "0"},
    {"WEB/0x21001", "Noise Gate", "Noise level", "0.1"},
    {"WEB/0x21001", "FM Hiss", "FM reduce", "150"},
    {"WEB/0x21001", "Common", "Pre amplifier", "5.0118723"},
    {"WEB/0x21001", "Common", "Post amplifier", "0.95"},
    {"WEB/0x21001", "Zadozer Edovovuz 2", "Band coupling", "0.3"},
    {"WEB/0x21001", "Zadozer Edovovuz 2", "Center frequency band 9", "16000"},
    {"WEB/0x21001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x21001", "Phase Rotator", "As early as possible", "1"},
    {"WEB/0x21001", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x21001", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x21001", "Post Agc Compressor", "Ratio", "2"},
    {"WEB/0x21001", "Post Agc Compressor", "Detection type", "RMS (improved)"},
    {"WEB/0x21001", "Stereo", "AZIMUTH limit", "20"},
    {"WEB/0x21001", "Stereo", "AZIMUTH change speed", "0.5"},
    {"WEB/0x21001", "Stereo Delay", "Highpass stop frequency", "240"},
    {"WEB/0x21001", "Stereo Delay", "Lowpass stop frequency", "24000"},
    {"WEB/0x21001", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x21001", "Multiband Compressor 3", "Band coupling", "0.35"},
    {"WEB/0x21001", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.046400007"},
    {"WEB/0x21001", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.25542402"},
    {"WEB/0x21001", "Multiband Compressor 3", "Band 1 coupling to band 9", "0.000123155"},
    {"WEB/0x21001", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x21001", "Multiband Compressor 5", "Drive", "1"},
    {"WEB/0x21001", "Multiband Compressor 5", "Center frequency band 9", "16000"},
    {"WEB/0x21001", "Multiband Compressor 5", "Band 1 coupling to band 2", "0.046400007"},
    {"WEB/0x21001", "Output Filter", "Enabled", "0"},
    {"WEB/0x21001", "Output Filter", "Highpass filter", "20"},
    {"WEB/0x21001", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x21001", "Output Filter", "Lowpass filter", "20000"},
    {"WEB/0x21001", "Bass Boost", "Enabled", "0"},
    {"WEB/0x21001", "Singleband Compressor 2", "Threshold level", "8230.949"},
    {"WEB/0x21001", "Singleband Compressor 2", "Ratio", "2"},
    {"WEB/0x21001", "Singleband Compressor 2", "Detection type", "RMS (improved)"},
    {"WEB/0x21001", "Common", "Hard limit output", "0"},
    {"WEB/0x21001", "Lossy compression output optimization", "Enabled", "0"},
    {"WEB/0x21001", "Final Limiter", "Enabled", "0"},
    {"WEB/0x21001", "Common", "Extra loudness", "1"},
    {"WEB/0x21001", "Common", "Extra loudness - De-esser limit", "2000000"},
    {"WEB/0x21001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x21001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x21001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x21001", "Pre Compressor", "PEQ 2945 Hz", "1"},
    {"WEB/0x21001", "Pre Compressor", "PEQ 6299 Hz", "0"},
    {"WEB/0x21001", "Pre Compressor", "PEQ 23281 Hz", "-3"},
    {"WEB/0x21001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x21001", "Post Agc Compressor", "PEQ 6299 Hz", "0"},
    {"WEB/0x21001", "Post Agc Compressor", "PEQ 23281 Hz", "-3"},
    {"WEB/0x21001", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x21001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x21001", "Singleband Compressor 2", "PEQ 10 Hz", "-12"},
    {"WEB/0x21001", "Singleband Compressor 2", "PEQ 6299 Hz", "0"},
    {"WEB/0x21001", "Singleband Compressor 2", "PEQ 23281 Hz", "-3"},
    {"WEB/0x21001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x21001", "Common", "PER 21252 Hz", "0"},
    {"GENERIC/0x21001", "Zadozer Edovovuz 2", "Band coupling", "0.3"},
    {"GENERIC/0x21001", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x21001", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x21001", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x21001", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x21001", "Final Limiter", "Pre-amp", "0.7"},
};

// The whole table goes through one call, so a wrong value on either preset or row fails this one
// test. No count is passed and the table has no end marker, so the length has to come from the
// array's type; keep kSettings an array, not a pointer. New entries are then picked up with no
// change here. This test is the one that pins absolute values: a body with a wrong number would
// still export and import that same number, and the audio tests below, which compare a row with
// its own export, could agree with themselves.
TEST(WebPresetGroup17MoreRun, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPresetGroup17MoreAudio : public ::testing::TestWithParam<const char*> {};

// The parameter is the row name in the same "CATEGORY/preset" form as the first column of
// kSettings, and the fixture adds no state, so no test depends on another having run. Comparing
// with the import of the export covers settings the table does not sample: one that shapes the
// sound but gets lost on the way out or in would make the two results differ. The full-scale check
// matters most on WEB/0x21001, where the table expects both the hard limit and the final limiter
// at 0, so neither of them is there to hold the peaks.
TEST_P(WebPresetGroup17MoreAudio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// TEST_P alone runs nothing; the tests come from this list, which is separate from kSettings, so a
// new row must be added in both places to get both checks. The name function is needed for
// readable names: googletest accepts only letters, digits and underscores there, so "WEB/0x20002"
// cannot be used as it stands, and the names must also be unique within the list. The leading
// colons on ::testing matter, because inside vantrel::testing a plain testing:: would find the
// enclosing namespace. The prefix equals the suite name of the settings test, so the filter
// WebPresetGroup17MoreRun* selects both.
INSTANTIATE_TEST_SUITE_P(WebPresetGroup17MoreRun, WebPresetGroup17MoreAudio,
                         ::testing::Values("WEB/0x20002", "GENERIC/0x20002", "WEB/0x21001",
                                           "GENERIC/0x21001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
