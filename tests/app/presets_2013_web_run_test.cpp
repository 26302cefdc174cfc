// Preset 0x2013 on its web and generic "(soft)" rows through the program:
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
    // the body's post amplifier 0.93 gives way to the web row's 0.95
    {"WEB/0x2013", "PNR", "Enabled", "0"},
    {"WEB/0x2013", "Declipper", "Maximum restored peak", "2"},
    {"WEB/0x2013", "Declipper", "Tilt minimum level", "-0.25"},
    {"WEB/0x2013", "Dequantizer", "Input bits", "16"},
    {"WEB/0x2013", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x2013", "Delossifier", "Enabled", "1"},
    {"WEB/0x2013", "Noise Gate", "Noise level", "0.04765182"},
    {"WEB/0x2013", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"WEB/0x2013", "FM Hiss", "FM delay median", "7.5021214"},
    {"WEB/0x2013", "Common", "Pre amplifier", "12.91"},
    {"WEB/0x2013", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2013", "Zadozer Edovovuz 2", "Global multiplier", "0.4013322"},
    {"WEB/0x2013", "Zadozer Edovovuz 2", "Follow speed - band 1", "6.0473e-5"},
    {"WEB/0x2013", "Zadozer Edovovuz 2", "Punch rise time - band 9", "0.0001"},
    {"WEB/0x2013", "Zadozer Edovovuz 2", "Center frequency band 9", "14765.096"},
    {"WEB/0x2013", "Zadozer Edovovuz 2", "Smoothing bass power band 2", "1"},
    {"WEB/0x2013", "Phase Rotator", "Number of rotations", "1.32"},
    {"WEB/0x2013", "Phase Equalizer", "Lookahead Slope", "0.5"},
    {"WEB/0x2013", "Pre Compressor", "Maximum volume - Band 1", "43664"},
    {"WEB/0x2013", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x2013", "Pre Compressor", "Startup input level", "0.6"},
    {"WEB/0x2013", "Pre Compressor", "Decay speed - Band 3", "5.4e-8"},
    {"WEB/0x2013", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x2013", "Post Agc Compressor", "Max Attack Speed", "50"},
    {"WEB/0x2013", "Post Agc Compressor", "Limit level", "47739.957"},
    {"WEB/0x2013", "Stereo", "AZIMUTH limit", "66"},
    {"WEB/0x2013", "Stereo Delay", "Delay", "10"},
    {"WEB/0x2013", "Stereo Delay", "Lowpass end level", "0.43"},
    {"WEB/0x2013", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x2013", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"WEB/0x2013", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x2013", "Multiband Compressor 3", "Drive", "8.59395"},
    {"WEB/0x2013", "Multiband Compressor 3", "Release Gate Stop", "2097152"},
    {"WEB/0x2013", "Multiband Compressor 3", "Center frequency band 9", "21750"},
    {"WEB/0x2013", "Multiband Compressor 3", "Threshold level band 3", "9176.406"},
    {"WEB/0x2013", "Multiband Compressor 3", "Detection type band 1", "Peak"},
    {"WEB/0x2013", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x2013", "Multiband Compressor", "Center frequency - Band 8", "15000"},
    {"WEB/0x2013", "Multiband Compressor 5", "Number of bands", "2"},
    {"WEB/0x2013", "Multiband Compressor 5", "Release Gate Stop", "13.787438"},
    {"WEB/0x2013", "Multiband Compressor 5", "Center frequency band 9", "22875"},
    {"WEB/0x2013", "Multiband Compressor 5", "Limit level band 2", "50113.535"},
    {"WEB/0x2013", "Multiband Compressor 5", "Limit speed band 1", "7.8036942"},
    {"WEB/0x2013", "Output Filter", "Highpass filter", "15"},
    {"WEB/0x2013", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x2013", "Output Filter", "Lowpass filter", "18600"},
    {"WEB/0x2013", "Bass Boost", "Start lowpass frequency of input filter", "46"},
    {"WEB/0x2013", "Singleband Compressor 2", "Compressor Type", "New"},
    {"WEB/0x2013", "Singleband Compressor 2", "Attack (time to drop 86%% in ms)", "56.254868"},
    {"WEB/0x2013", "Singleband Compressor", "Attack speed", "0.004095"},
    {"WEB/0x2013", "Common", "Hard limit output", "1"},
    {"WEB/0x2013", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "9.84"},
    {"WEB/0x2013", "Final Limiter", "Enabled", "0"},
    {"WEB/0x2013", "Common", "Extra loudness - Pre-limiter bands", "64"},
    {"WEB/0x2013", "Common", "Extra loudness - New Bass Protection - Strict clipping frequency 2", "400"},
    {"WEB/0x2013", "Common", "Extra loudness - De-esser limit", "200000"},
    {"WEB/0x2013", "Common", "Extra loudness - Highs priority", "0.085"},
    {"WEB/0x2013", "Phase Equalizer", "PEQ 10 Hz", "8.163263"},
    {"WEB/0x2013", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2013", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2013", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"WEB/0x2013", "Post Agc Compressor", "PEQ 10 Hz", "-1.1428571"},
    {"WEB/0x2013", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x2013", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"WEB/0x2013", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2013", "Singleband Compressor 2", "PEQ 10 Hz", "-3.4285712"},
    {"WEB/0x2013", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x2013", "Common", "PER 10 Hz", "0"},
    {"WEB/0x2013", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on with its pre-amp at 0.6
    {"GENERIC/0x2013", "Multiband Compressor 3", "Drive", "8.59395"},
    {"GENERIC/0x2013", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2013", "Common", "Hard limit output", "0"},
    {"GENERIC/0x2013", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x2013", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x2013", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x2013", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2013", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0x2013", "Singleband Compressor 2", "PEQ 10 Hz", "-3.4285712"},
};

TEST(WebPreset2013Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPreset2013Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPreset2013Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPreset2013Run, WebPreset2013Audio,
                         ::testing::Values("WEB/0x2013", "GENERIC/0x2013"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
