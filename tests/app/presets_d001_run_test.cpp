// Preset 0xD001 (the web row and the generic soft row) through the program:
// the settings that -p exports are the preset's own (a few per section, the
// first and last point of every curve, a few points the curves must pass),
// what the closing crossover recomputation leaves in Multiband Compressor 3,
// and what the dispatcher writes after the body; and each row processes a
// loud and a quiet programme without cutting at full scale, the same as the
// import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    {"WEB/0xD001", "Common", "Pre amplifier", "10"},
    {"WEB/0xD001", "Common", "Post amplifier", "0.95"},
    {"WEB/0xD001", "Declipper", "Enabled", "1"},
    {"WEB/0xD001", "Declipper", "Quality", "30"},
    {"WEB/0xD001", "Declipper", "Not clipped if below (absolute)", "4090"},
    {"WEB/0xD001", "Noise Gate", "Relative noise gate level - Band 7", "0.2995864"},
    {"WEB/0xD001", "Zadozer Edovovuz 2", "Multiplier - band 2", "1.45"},
    {"WEB/0xD001", "Zadozer Edovovuz 2", "Punch rise time - band 8", "0.0166"},
    {"WEB/0xD001", "Zadozer Edovovuz 2", "Detection type band 1", "RMS"},
    {"WEB/0xD001", "Zadozer Edovovuz 2", "Center frequency band 1", "55"},
    {"WEB/0xD001", "Pre Compressor", "Maximum volume - Band 1", "46262.832"},
    {"WEB/0xD001", "Pre Compressor", "Attack speed - Band 1", "1.719e-06"},
    {"WEB/0xD001", "Pre Compressor Bass", "Attack speed", "3.7585e-05"},
    {"WEB/0xD001", "Post Agc Compressor", "Ratio", "1.4980454"},
    {"WEB/0xD001", "Post Agc Compressor", "Limit level", "333523.03"},
    {"WEB/0xD001", "Stereo", "Stereo Boost maximum amplification", "1.65"},
    {"WEB/0xD001", "Multiband Compressor 3", "Number of bands", "5"},
    {"WEB/0xD001", "Multiband Compressor 3", "Drive", "4.4658914"},
    {"WEB/0xD001", "Multiband Compressor 3", "Hide median", "1"},
    {"WEB/0xD001", "Multiband Compressor 3", "Detection type band 1", "RMS"},
    {"WEB/0xD001", "Multiband Compressor 3", "Detection type band 2", "Peak"},
    {"WEB/0xD001", "Multiband Compressor 3", "Steepness right band 4", "64"},
    // the closing recomputation keeps the centre frequencies, supplies the
    // RMS block sizes and renews the limiter attack distortion of bands 1-5
    {"WEB/0xD001", "Multiband Compressor 3", "Center frequency band 1", "60"},
    {"WEB/0xD001", "Multiband Compressor 3", "Center frequency band 9", "22000"},
    {"WEB/0xD001", "Multiband Compressor 3", "RMS block size band 1", "40"},
    {"WEB/0xD001", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"WEB/0xD001", "Multiband Compressor 3", "Limiter attack distortion band 5", "0.04"},
    {"WEB/0xD001", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0xD001", "Output Filter", "Highpass filter", "30"},
    {"WEB/0xD001", "Output Filter", "Lowpass filter", "16000"},
    {"WEB/0xD001", "Bass Boost", "Enabled", "0"},
    {"WEB/0xD001", "Phase Rotator", "Enabled", "1"},
    {"WEB/0xD001", "Phase Rotator", "Number of rotations", "6"},
    {"WEB/0xD001", "Singleband Compressor 2", "Ratio", "21.497345"},
    {"WEB/0xD001", "Singleband Compressor 2", "Peq On", "1"},
    {"WEB/0xD001", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0xD001", "Final Limiter", "Enabled", "0"},
    {"WEB/0xD001", "Common", "Hard limit output", "1"},
    {"WEB/0xD001", "Common", "Extra loudness", "1.25"},
    {"WEB/0xD001", "Common", "Extra loudness - Clipping strictness", "12"},
    {"WEB/0xD001", "Common", "Extra loudness - De-esser limit", "97572"},
    {"WEB/0xD001", "Common", "Oversample limiters", "0"},
    // the curves: first and last points, and points the curves must pass
    {"WEB/0xD001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0xD001", "Pre Compressor", "PEQ 11 Hz", "-7.8367352"},
    {"WEB/0xD001", "Pre Compressor", "PEQ 23281 Hz", "-8.244898"},
    {"WEB/0xD001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0xD001", "Post Agc Compressor", "PEQ 18 Hz", "-12.000001"},
    {"WEB/0xD001", "Post Agc Compressor", "PEQ 70 Hz", "-9.714286"},
    {"WEB/0xD001", "Post Agc Compressor", "PEQ 23281 Hz", "-7.183674"},
    {"WEB/0xD001", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xD001", "Equalizer", "PEQ 74 Hz", "5.5102034"},
    {"WEB/0xD001", "Equalizer", "PEQ 77 Hz", "0"},
    {"WEB/0xD001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xD001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xD001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xD001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0xD001", "Singleband Compressor 2", "PEQ 12 Hz", "-11.591837"},
    {"WEB/0xD001", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.67347"},
    // the generic soft row runs the same body; the dispatcher then writes
    // its own post amplifier, final limiter and output stages
    {"GENERIC/0xD001", "Multiband Compressor 3", "Drive", "4.4658914"},
    {"GENERIC/0xD001", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0xD001", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0xD001", "Final Limiter", "Pre-amp", "0.9"},
    {"GENERIC/0xD001", "Common", "Hard limit output", "0"},
    {"GENERIC/0xD001", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0xD001", "Phase Rotator", "Enabled", "0"},
};

TEST(PresetD001Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class PresetD001Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(PresetD001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PresetD001Run, PresetD001Audio,
                         ::testing::Values("WEB/0xD001", "GENERIC/0xD001"), fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
