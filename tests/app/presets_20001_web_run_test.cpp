// Preset 0x20001 on its web and generic "(soft)" rows through the program:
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
    // 0x20001 on the web row: the body's post amplifier 0.994 gives way to the row's 0.95
    {"WEB/0x20001", "PNR", "Enabled", "0"},
    {"WEB/0x20001", "Declipper", "MP3 margin", "0.925"},
    {"WEB/0x20001", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x20001", "Dequantizer", "Input bits", "16"},
    {"WEB/0x20001", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x20001", "Delossifier", "Spectral hole filler - strength", "1.41"},
    {"WEB/0x20001", "Noise Gate", "Noise level", "0.11458556"},
    {"WEB/0x20001", "FM Hiss", "FM delay median", "7.5"},
    {"WEB/0x20001", "Common", "Pre amplifier", "5.621"},
    {"WEB/0x20001", "Common", "Post amplifier", "0.95"},
    {"WEB/0x20001", "Zadozer Edovovuz 2", "Global multiplier", "0.40769225"},
    {"WEB/0x20001", "Zadozer Edovovuz 2", "Center frequency band 9", "14765.096"},
    {"WEB/0x20001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.029999999"},
    {"WEB/0x20001", "Phase Rotator", "Number of rotations", "2.38"},
    {"WEB/0x20001", "Pre Compressor", "Maximum volume - Band 1", "49971.996"},
    {"WEB/0x20001", "Pre Compressor", "Ratio", "1000"},
    {"WEB/0x20001", "Post Agc Compressor", "Ratio", "1.1439073"},
    {"WEB/0x20001", "Post Agc Compressor", "Compressor Type", "Old"},
    {"WEB/0x20001", "Stereo", "Stereo Boost strength", "3.5"},
    {"WEB/0x20001", "Stereo Delay", "Delay", "10"},
    {"WEB/0x20001", "Dovo Duze", "Before Multibands", "Between Multibands"},
    {"WEB/0x20001", "Dovo Duze", "Volume 2", "0.57"},
    {"WEB/0x20001", "Dovo Duze", "Upper slope per octave 2", "96"},
    {"WEB/0x20001", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"WEB/0x20001", "Multiband Compressor 3", "Drive", "3.162733"},
    {"WEB/0x20001", "Multiband Compressor 3", "Center frequency band 9", "22200"},
    {"WEB/0x20001", "Multiband Compressor 3", "Band 9 coupling to band 1", "0"},
    {"WEB/0x20001", "Multiband Compressor", "Maximum volume - Band -1", "6270"},
    {"WEB/0x20001", "Multiband Compressor 5", "Drive", "10.0021515"},
    {"WEB/0x20001", "Multiband Compressor 5", "Center frequency band 9", "15000"},
    {"WEB/0x20001", "Multiband Compressor 5", "Band 9 coupling to band 1", "1.1765e-05"},
    {"WEB/0x20001", "Deravovu Vorez", "Highs On", "0"},
    {"WEB/0x20001", "Output Filter", "Highpass filter", "20"},
    {"WEB/0x20001", "Output Filter", "Lowpass filter", "20000"},
    {"WEB/0x20001", "Bass Boost", "Drive", "0.41"},
    {"WEB/0x20001", "Singleband Compressor 2", "Ratio", "6"},
    {"WEB/0x20001", "Singleband Compressor 2", "Compressor Type", "New"},
    {"WEB/0x20001", "Common", "Extra loudness", "1.25"},
    {"WEB/0x20001", "Common", "Hard limit output", "1"},
    {"WEB/0x20001", "Final Limiter", "Enabled", "0"},
    {"WEB/0x20001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x20001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x20001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x20001", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"WEB/0x20001", "Post Agc Compressor", "PEQ 10 Hz", "-9.714286"},
    {"WEB/0x20001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x20001", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x20001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x20001", "Singleband Compressor 2", "PEQ 10 Hz", "-7.6734695"},
    {"WEB/0x20001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x20001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x20001", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit, the extra
    // loudness, the lossy-output optimisation and the phase rotator, and
    // switches the final limiter on
    {"GENERIC/0x20001", "Zadozer Edovovuz 2", "Global multiplier", "0.40769225"},
    {"GENERIC/0x20001", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x20001", "Common", "Hard limit output", "0"},
    {"GENERIC/0x20001", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x20001", "Lossy compression output optimization", "Enabled", "0"},
    {"GENERIC/0x20001", "Phase Rotator", "Enabled", "0"},
    {"GENERIC/0x20001", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x20001", "Final Limiter", "Pre-amp", "0.75"},
    {"GENERIC/0x20001", "Singleband Compressor 2", "PEQ 10 Hz", "-7.6734695"},
};

TEST(WebPresetGroup17Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per test, so they run side by side.
class WebPresetGroup17Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPresetGroup17Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPresetGroup17Run, WebPresetGroup17Audio,
                         ::testing::Values("WEB/0x20001", "GENERIC/0x20001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
