// Preset 0xf001 on its web and generic "(soft)" rows through the program:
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
    // the body's post amplifier 0.94 gives way to the web row's 0.95
    {"WEB/0xf001", "Common", "Pre amplifier", "22.4"},
    {"WEB/0xf001", "Common", "Post amplifier", "0.95"},
    {"WEB/0xf001", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0xf001", "Declipper", "MP3 input", "1"},
    {"WEB/0xf001", "Declipper", "Declip if (type)", "3"},
    {"WEB/0xf001", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"WEB/0xf001", "Declipper", "Veil margin", "0.9"},
    {"WEB/0xf001", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0xf001", "Noise Gate", "Relative noise gate level - Band 7", "1"},
    {"WEB/0xf001", "FM Hiss", "FM delay median", "7.5"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Band coupling", "0.2"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Detection type band 9", "Peak"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Center frequency band 9", "14765"},
    {"WEB/0xf001", "Zadozer Edovovuz 2", "Look-ahead time band 9", "0.5"},
    {"WEB/0xf001", "Pre Compressor", "Maximum volume - Band 1", "51392.645"},
    {"WEB/0xf001", "Pre Compressor", "Number of AGC bands", "2"},
    {"WEB/0xf001", "Pre Compressor", "AGC block size", "1024"},
    {"WEB/0xf001", "Pre Compressor", "Decay speed - Band 3", "5.4e-8"},
    {"WEB/0xf001", "Pre Compressor", "New style highs AGC - highs frequency", "4000"},
    {"WEB/0xf001", "Pre Compressor Bass", "Attack speed", "2.1303e-5"},
    {"WEB/0xf001", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0xf001", "Post Agc Compressor", "Ratio", "19.519156"},
    {"WEB/0xf001", "Post Agc Compressor", "Limit level", "250926.67"},
    {"WEB/0xf001", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0xf001", "Stereo", "Stereo Boost maximum amplification", "1.35"},
    {"WEB/0xf001", "Stereo", "AZIMUTH change speed", "0.4"},
    {"WEB/0xf001", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0xf001", "Multiband Compressor 3", "Number of bands", "7"},
    {"WEB/0xf001", "Multiband Compressor 3", "Drive", "12.5959"},
    {"WEB/0xf001", "Multiband Compressor 3", "Center frequency band 9", "22000"},
    {"WEB/0xf001", "Multiband Compressor 3", "Threshold level band 7", "14191.8545"},
    {"WEB/0xf001", "Multiband Compressor 3", "Detection type band 7", "RMS (improved)"},
    {"WEB/0xf001", "Multiband Compressor 3", "Detection type band 8", "Peak"},
    {"WEB/0xf001", "Multiband Compressor", "Maximum volume - Band 1", "4039"},
    {"WEB/0xf001", "Multiband Compressor", "Final limiter decay speed", "0.0007"},
    {"WEB/0xf001", "Output Filter", "Highpass filter linearity", "Auto"},
    {"WEB/0xf001", "Output Filter", "Non-phase-linear highpass filter order", "6"},
    {"WEB/0xf001", "Output Filter", "Lowpass filter", "18000"},
    {"WEB/0xf001", "Bass Boost", "End lowpass frequency of output filter", "360"},
    {"WEB/0xf001", "Phase Rotator", "Number of rotations", "6.1"},
    {"WEB/0xf001", "Singleband Compressor 2", "Limit level", "2097152"},
    {"WEB/0xf001", "Singleband Compressor 2", "Detection type", "Peak"},
    {"WEB/0xf001", "Singleband Compressor", "AGC RMS style Attack speed", "7e-6"},
    {"WEB/0xf001", "Common", "Hard limit output", "0"},
    {"WEB/0xf001", "Lossy compression output optimization", "Enabled", "1"},
    {"WEB/0xf001", "Final Limiter", "Pre-limiter relative volume", "1.75"},
    {"WEB/0xf001", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0xf001", "Common", "Extra loudness", "0.92"},
    {"WEB/0xf001", "Common", "Extra loudness - Bass protection - Bass clipping strictness", "4"},
    {"WEB/0xf001", "Common", "Extra loudness - Highs vs bass protection - strictness", "3"},
    {"WEB/0xf001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0xf001", "Pre Compressor", "PEQ 23281 Hz", "0.8163267"},
    {"WEB/0xf001", "Post Agc Compressor", "PEQ 10 Hz", "5.2244897"},
    {"WEB/0xf001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0xf001", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xf001", "Equalizer", "PEQ 23281 Hz", "-0.0612241"},
    {"WEB/0xf001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xf001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xf001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0xf001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0xf001", "Common", "PER 10 Hz", "0"},
    {"WEB/0xf001", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on with its pre-amp at 0.6
    {"GENERIC/0xf001", "Multiband Compressor 3", "Drive", "12.5959"},
    {"GENERIC/0xf001", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0xf001", "Common", "Hard limit output", "0"},
    {"GENERIC/0xf001", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0xf001", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0xf001", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0xf001", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0xf001", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0xf001", "Equalizer", "PEQ 23281 Hz", "-0.0612241"},
};

TEST(WebPresetF001Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPresetF001Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPresetF001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPresetF001Run, WebPresetF001Audio,
                         ::testing::Values("WEB/0xf001", "GENERIC/0xf001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
