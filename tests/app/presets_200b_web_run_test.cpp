// Preset 0x200b on its web and generic "(soft)" rows through the program:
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
    {"WEB/0x200b", "Common", "Pre amplifier", "23.037"},
    {"WEB/0x200b", "Common", "Post amplifier", "0.95"},
    {"WEB/0x200b", "Declipper", "MP3 number of samples", "0"},
    {"WEB/0x200b", "Declipper", "Not clipped if below (absolute)", "4095"},
    {"WEB/0x200b", "Declipper", "Declip if type 4 long term margin", "0.91999996"},
    {"WEB/0x200b", "Noise Gate", "Noise level", "0.036781214"},
    {"WEB/0x200b", "Noise Gate", "Relative noise gate level - Band 7", "4.096"},
    {"WEB/0x200b", "FM Hiss", "Enabled", "0"},
    {"WEB/0x200b", "Pre Compressor", "Maximum volume - Band 1", "61688.754"},
    {"WEB/0x200b", "Pre Compressor", "Attack speed - Band 1", "2.619e-6"},
    {"WEB/0x200b", "Pre Compressor", "Remove remaining peaks above (relative to maximum volume) - band 2", "2.5025227"},
    {"WEB/0x200b", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x200b", "Pre Compressor", "New style bass AGC - bass frequency", "50"},
    {"WEB/0x200b", "Pre Compressor Bass", "Enabled", "1"},
    {"WEB/0x200b", "Post Agc Compressor", "Relative threshold level", "0.69110006"},
    {"WEB/0x200b", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0x200b", "Post Agc Compressor", "Soft release start", "10.053622"},
    {"WEB/0x200b", "Stereo", "AZIMUTH change speed", "1.6"},
    {"WEB/0x200b", "Stereo", "Image phase amplifier", "2"},
    {"WEB/0x200b", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x200b", "Multiband Compressor 3", "Drive", "6.30898"},
    {"WEB/0x200b", "Multiband Compressor 3", "Center frequency band 1", "44.730263"},
    {"WEB/0x200b", "Multiband Compressor 3", "Center frequency band 9", "21750"},
    {"WEB/0x200b", "Multiband Compressor 3", "Ratio band 6", "1000"},
    // the closing calls: band 6's "RMS" becomes "RMS (improved)" with its
    // threshold 9330.804 raised by 1.175; the crossover reset for 6 bands
    // gives band 1 an RMS block size of 40
    {"WEB/0x200b", "Multiband Compressor 3", "Detection type band 6", "RMS (improved)"},
    {"WEB/0x200b", "Multiband Compressor 3", "Detection type band 5", "Peak"},
    {"WEB/0x200b", "Multiband Compressor 3", "Threshold level band 6", "10963.694"},
    {"WEB/0x200b", "Multiband Compressor 3", "Threshold level band 5", "13413.788"},
    {"WEB/0x200b", "Multiband Compressor 3", "RMS block size band 1", "40"},
    {"WEB/0x200b", "Multiband Compressor", "Maximum volume - Band 1", "7290"},
    {"WEB/0x200b", "Output Filter", "Highpass filter", "28"},
    {"WEB/0x200b", "Output Filter", "Non-phase-linear highpass filter order", "4"},
    {"WEB/0x200b", "Output Filter", "Lowpass filter", "15635"},
    {"WEB/0x200b", "Bass Boost", "End lowpass frequency of output filter", "474"},
    {"WEB/0x200b", "Phase Rotator", "Low latency look back samples", "112"},
    {"WEB/0x200b", "Singleband Compressor 2", "Ratio", "19.95507"},
    {"WEB/0x200b", "Singleband Compressor 2", "Output Level", "3.3"},
    {"WEB/0x200b", "Singleband Compressor", "AGC RMS style Target RMS level", "25000"},
    {"WEB/0x200b", "Common", "Hard limit output", "1"},
    {"WEB/0x200b", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "10"},
    {"WEB/0x200b", "Common", "Extra loudness", "1.13"},
    {"WEB/0x200b", "Common", "Extra loudness - Clipping strictness", "20"},
    {"WEB/0x200b", "Common", "Extra loudness - De-esser limit", "100524"},
    {"WEB/0x200b", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"WEB/0x200b", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    {"WEB/0x200b", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x200b", "Post Agc Compressor", "PEQ 23281 Hz", "-0.081632"},
    {"WEB/0x200b", "Equalizer", "PEQ 10 Hz", "0.122448"},
    {"WEB/0x200b", "Equalizer", "PEQ 23281 Hz", "0.122448"},
    {"WEB/0x200b", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x200b", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x200b", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x200b", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x200b", "Common", "PER 10 Hz", "0"},
    {"WEB/0x200b", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on with its pre-amp at 0.54 after this body
    {"GENERIC/0x200b", "Multiband Compressor 3", "Drive", "6.30898"},
    {"GENERIC/0x200b", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x200b", "Common", "Hard limit output", "0"},
    {"GENERIC/0x200b", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x200b", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x200b", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x200b", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x200b", "Final Limiter", "Pre-amp", "0.54"},
    {"GENERIC/0x200b", "Multiband Compressor 3", "Detection type band 6", "RMS (improved)"},
};

TEST(WebPreset200bRun, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPreset200bAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPreset200bAudio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPreset200bRun, WebPreset200bAudio,
                         ::testing::Values("WEB/0x200b", "GENERIC/0x200b"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
