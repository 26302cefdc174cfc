// Preset 0x2007 on its web and generic "(soft)" rows through the program:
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
    // the web row leaves the body's post amplifier as it is
    {"WEB/0x2007", "Common", "Pre amplifier", "21.361"},
    {"WEB/0x2007", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2007", "Declipper", "Tilt maximum adjustment per measurement", "0.027777778"},
    {"WEB/0x2007", "Declipper", "Maximum restored peak", "4"},
    {"WEB/0x2007", "FM Hiss", "Enabled", "0"},
    {"WEB/0x2007", "Zadozer Edovovuz 2", "Global multiplier", "0.9025"},
    {"WEB/0x2007", "Zadozer Edovovuz 2", "Multiplier - band 1", "0.99661267"},
    {"WEB/0x2007", "Zadozer Edovovuz 2", "Punch rise time - band 4", "0.0059"},
    {"WEB/0x2007", "Zadozer Edovovuz 2", "Steepness left band 2", "32"},
    {"WEB/0x2007", "Zadozer Edovovuz 2", "Look-ahead time band 2", "2.9"},
    {"WEB/0x2007", "Pre Compressor", "Maximum volume - Band 1", "50008.816"},
    {"WEB/0x2007", "Pre Compressor", "Startup input level", "0.48"},
    {"WEB/0x2007", "Pre Compressor", "Attack speed - Band 1", "1.613e-6"},
    {"WEB/0x2007", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0x2007", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x2007", "Multiband Compressor 3", "Drive", "10.002509"},
    {"WEB/0x2007", "Multiband Compressor 3", "Center frequency band 1", "40"},
    {"WEB/0x2007", "Multiband Compressor 3", "Threshold level band 8", "1"},
    {"WEB/0x2007", "Multiband Compressor 3", "Ratio band 3", "995.01"},
    {"WEB/0x2007", "Multiband Compressor 3", "Release (time to rise 10 dB in ms) band 9", "0.001"},
    // the crossover reset for 6 bands gives band 1 the limiter attack
    // distortion 6.25e-5 x 40 Hz, raised to its lower limit 0.002
    {"WEB/0x2007", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"WEB/0x2007", "Multiband Compressor", "Voice protection first band", "1"},
    {"WEB/0x2007", "Multiband Compressor", "Final limiter clipping", "20"},
    {"WEB/0x2007", "Multiband Compressor", "Relative clip position - Band 1", "2.0671854"},
    {"WEB/0x2007", "Output Filter", "Highpass filter linearity", "No"},
    {"WEB/0x2007", "Output Filter", "Non-phase-linear highpass filter order", "8"},
    {"WEB/0x2007", "Bass Boost", "Clip level", "1.3"},
    {"WEB/0x2007", "Phase Rotator", "Start speed", "170"},
    {"WEB/0x2007", "Common", "Extra loudness", "1.04"},
    {"WEB/0x2007", "Common", "Extra loudness - Allow more distortion - only for loud highs", "1"},
    {"WEB/0x2007", "Pre Compressor", "PEQ 10 Hz", "-6.5306125"},
    {"WEB/0x2007", "Pre Compressor", "PEQ 23281 Hz", "-2.8571434"},
    {"WEB/0x2007", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2007", "Post Agc Compressor", "PEQ 23281 Hz", "-4.2448983"},
    {"WEB/0x2007", "Equalizer", "PEQ 10 Hz", "-8.816326"},
    {"WEB/0x2007", "Equalizer", "PEQ 23281 Hz", "0.1836734"},
    {"WEB/0x2007", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2007", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2007", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0x2007", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on with its pre-amp at 0.6
    {"GENERIC/0x2007", "Multiband Compressor 3", "Drive", "10.002509"},
    {"GENERIC/0x2007", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2007", "Common", "Hard limit output", "0"},
    {"GENERIC/0x2007", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x2007", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x2007", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x2007", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2007", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0x2007", "Equalizer", "PEQ 10 Hz", "-8.816326"},
};

TEST(WebPreset2007Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPreset2007Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPreset2007Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPreset2007Run, WebPreset2007Audio,
                         ::testing::Values("WEB/0x2007", "GENERIC/0x2007"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
