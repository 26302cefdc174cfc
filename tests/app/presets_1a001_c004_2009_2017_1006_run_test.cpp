// The web presets 0x1A001, 0xC004 and 0x2009, preset 0x2017 (web and generic
// soft) and generic preset 0x1006 through the program: the settings that -p
// exports are the presets' own (a few per section, the first and last point
// of every curve, and what the dispatcher writes after the body), and each
// preset processes a loud and a quiet programme without cutting at full
// scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    // 0x1A001; the body's post amplifier 0.93 gives way to the row's 0.95
    {"WEB/0x1A001", "Common", "Pre amplifier", "10"},
    {"WEB/0x1A001", "Common", "Post amplifier", "0.95"},
    {"WEB/0x1A001", "Declipper", "Quality", "30"},
    {"WEB/0x1A001", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"WEB/0x1A001", "Zadozer Edovovuz 2", "Global multiplier", "1"},
    {"WEB/0x1A001", "Zadozer Edovovuz 2", "Center frequency band 9", "14765"},
    {"WEB/0x1A001", "Zadozer Edovovuz 2", "Punch rise time - band 2", "0.0078"},
    {"WEB/0x1A001", "Pre Compressor", "Maximum volume - Band 1", "47019.215"},
    {"WEB/0x1A001", "Post Agc Compressor", "Ratio", "19.99656"},
    {"WEB/0x1A001", "Stereo", "AZIMUTH limit", "60"},
    {"WEB/0x1A001", "Multiband Compressor 3", "Compressor Type", "Old"},
    {"WEB/0x1A001", "Multiband Compressor 3", "Drive", "1.262992144"},
    {"WEB/0x1A001", "Multiband Compressor 3", "Ratio band 1", "7.002523422"},
    {"WEB/0x1A001", "Multiband Compressor 3", "Band 1 coupling to band 8", "0.000000001"},
    {"WEB/0x1A001", "Multiband Compressor 5", "Center frequency band 9", "21000"},
    {"WEB/0x1A001", "Output Filter", "Highpass filter", "30"},
    {"WEB/0x1A001", "Output Filter", "Lowpass filter", "15600"},
    {"WEB/0x1A001", "Singleband Compressor 2", "Threshold level", "10465.583007812"},
    {"WEB/0x1A001", "Common", "Extra loudness - De-esser limit", "91100"},
    {"WEB/0x1A001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x1A001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x1A001", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"WEB/0x1A001", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    // the top of the pre-compressor curve starts at 14313 Hz, not below
    {"WEB/0x1A001", "Pre Compressor", "PEQ 13885 Hz", "3.1020408"},
    {"WEB/0x1A001", "Pre Compressor", "PEQ 14313 Hz", "3.1836734"},
    {"WEB/0x1A001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x1A001", "Post Agc Compressor", "PEQ 23281 Hz", "-6.285715"},
    {"WEB/0x1A001", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"WEB/0x1A001", "Equalizer", "PEQ 23281 Hz", "-8.938776"},
    {"WEB/0x1A001", "Singleband Compressor 2", "PEQ 10 Hz", "-9.551019669"},
    {"WEB/0x1A001", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.346938133"},
    {"WEB/0x1A001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x1A001", "Common", "PER 21252 Hz", "0"},
    // 0xC004: the order of 0x1A001 with its own values
    {"WEB/0xC004", "Common", "Pre amplifier", "3.983"},
    {"WEB/0xC004", "Common", "Post amplifier", "0.95"},
    {"WEB/0xC004", "Zadozer Edovovuz 2", "Global multiplier", "0.5956042"},
    {"WEB/0xC004", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"WEB/0xC004", "Zadozer Edovovuz 2", "Center frequency band 9", "21000"},
    {"WEB/0xC004", "Pre Compressor", "Maximum volume - Band 1", "21870.707"},
    {"WEB/0xC004", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0xC004", "Stereo Delay", "Delay", "10"},
    {"WEB/0xC004", "Multiband Compressor 3", "Compressor Type", "New"},
    {"WEB/0xC004", "Multiband Compressor 3", "Drive", "19.948229"},
    {"WEB/0xC004", "Multiband Compressor 5", "Density", "1.1682816"},
    // the singleband compressor curve reaches its maximum at 11223 Hz
    {"WEB/0xC004", "Singleband Compressor 2", "PEQ 10887 Hz", "1.3061224"},
    {"WEB/0xC004", "Singleband Compressor 2", "PEQ 11223 Hz", "1.387755"},
    {"WEB/0xC004", "Multiband Compressor 5", "Density drive band 1", "1"},
    {"WEB/0xC004", "Multiband Compressor 5", "Ratio band 1", "3"},
    {"WEB/0xC004", "Output Filter", "Highpass filter", "28"},
    {"WEB/0xC004", "Output Filter", "Lowpass filter", "18500"},
    {"WEB/0xC004", "Singleband Compressor 2", "Threshold level", "20666.389"},
    {"WEB/0xC004", "Common", "Extra loudness", "0.7"},
    {"WEB/0xC004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xC004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xC004", "Pre Compressor", "PEQ 10 Hz", "-8.244898"},
    {"WEB/0xC004", "Pre Compressor", "PEQ 23281 Hz", "3.020408"},
    {"WEB/0xC004", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0xC004", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123"},
    {"WEB/0xC004", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"WEB/0xC004", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"WEB/0xC004", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0xC004", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755"},
    {"WEB/0xC004", "Common", "PER 10 Hz", "3.067669"},
    {"WEB/0xC004", "Common", "PER 21252 Hz", "3.0225563"},
    // 0x2009: its closing call gives the third multiband compressor the
    // limiter attack distortions of the standard seven-band crossovers and
    // keeps its centre frequencies
    {"WEB/0x2009", "BS412", "Enabled", "0"},
    {"WEB/0x2009", "Common", "Pre amplifier", "25.689"},
    {"WEB/0x2009", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2009", "Zadozer Edovovuz 2", "Center frequency band 1", "25.64921"},
    {"WEB/0x2009", "Multiband Compressor 3", "Drive", "31.606195"},
    {"WEB/0x2009", "Multiband Compressor 3", "Center frequency band 1", "44.34043"},
    {"WEB/0x2009", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"WEB/0x2009", "Multiband Compressor 3", "Limiter attack distortion band 2", "0.008125"},
    {"WEB/0x2009", "Output Filter", "Highpass filter", "27"},
    {"WEB/0x2009", "Output Filter", "Lowpass filter", "19500"},
    {"WEB/0x2009", "Singleband Compressor 2", "Ratio", "6"},
    {"WEB/0x2009", "Pre Compressor", "PEQ 10 Hz", "-6.530612469"},
    {"WEB/0x2009", "Pre Compressor", "PEQ 23281 Hz", "1.877551675"},
    {"WEB/0x2009", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2009", "Post Agc Compressor", "PEQ 23281 Hz", "-3.346939087"},
    {"WEB/0x2009", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2009", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"WEB/0x2009", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x2009", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2009", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102158"},
    {"WEB/0x2009", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408154"},
    // 0x2017, web row: numbers outside their ranges are kept
    {"WEB/0x2017", "Common", "Pre amplifier", "11"},
    {"WEB/0x2017", "Common", "Post amplifier", "0.95"},
    {"WEB/0x2017", "Zadozer Edovovuz 2", "Global multiplier", "0.23155746"},
    {"WEB/0x2017", "Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 1", "10"},
    {"WEB/0x2017", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.029999999"},
    {"WEB/0x2017", "Multiband Compressor 3", "Center frequency band 1", "45.922367096"},
    {"WEB/0x2017", "Multiband Compressor 3", "Compressor Type", "New"},
    {"WEB/0x2017", "Multiband Compressor 5", "Number of bands", "3"},
    {"WEB/0x2017", "Multiband Compressor 5", "Threshold level band 1", "131072"},
    {"WEB/0x2017", "Output Filter", "Highpass filter", "24"},
    {"WEB/0x2017", "Output Filter", "Lowpass filter", "18250"},
    {"WEB/0x2017", "Final Limiter", "Enabled", "0"},
    {"WEB/0x2017", "Phase Equalizer", "PEQ 10 Hz", "22.653060913"},
    {"WEB/0x2017", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2017", "Pre Compressor", "PEQ 10 Hz", "-11.591837"},
    {"WEB/0x2017", "Pre Compressor", "PEQ 23281 Hz", "-0.7346939"},
    {"WEB/0x2017", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x2017", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    // the phase equaliser curve is 0 from 2689 Hz on, one step above it below
    {"WEB/0x2017", "Phase Equalizer", "PEQ 2608 Hz", "0.20408164"},
    {"WEB/0x2017", "Phase Equalizer", "PEQ 2689 Hz", "0"},
    {"WEB/0x2017", "Equalizer", "PEQ 10 Hz", "0.18367347"},
    {"WEB/0x2017", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x2017", "Singleband Compressor 2", "PEQ 10 Hz", "-7.183673859"},
    {"WEB/0x2017", "Singleband Compressor 2", "PEQ 23281 Hz", "-3.918366909"},
    {"WEB/0x2017", "Common", "PER 10 Hz", "0"},
    {"WEB/0x2017", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier and final limiter
    {"GENERIC/0x2017", "Zadozer Edovovuz 2", "Global multiplier", "0.23155746"},
    {"GENERIC/0x2017", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x2017", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x2017", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0x2017", "Equalizer", "PEQ 10 Hz", "0.18367347"},
    // 0x1006: no post amplifier of the row, so the body's 1 stays
    {"GENERIC/0x1006", "Common", "Pre amplifier", "5"},
    {"GENERIC/0x1006", "Common", "Post amplifier", "1"},
    {"GENERIC/0x1006", "PNR", "Sigma", "0"},
    {"GENERIC/0x1006", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"GENERIC/0x1006", "Post Agc Compressor", "Detection type", "RMS"},
    {"GENERIC/0x1006", "Multiband Compressor 3", "Number of bands", "4"},
    {"GENERIC/0x1006", "Multiband Compressor 3", "Center frequency band 1", "159.88188"},
    {"GENERIC/0x1006", "Multiband Compressor 3", "Drive", "24.003244"},
    {"GENERIC/0x1006", "Multiband Compressor 3", "Threshold level band 1", "32775.824"},
    {"GENERIC/0x1006", "Multiband Compressor 3", "Band 5 coupling to band 4", "0.3972648"},
    {"GENERIC/0x1006", "Output Filter", "Highpass filter", "20"},
    {"GENERIC/0x1006", "Output Filter", "Lowpass filter", "20000"},
    {"GENERIC/0x1006", "Singleband Compressor 2", "Threshold level", "16384"},
    {"GENERIC/0x1006", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"GENERIC/0x1006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"GENERIC/0x1006", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"GENERIC/0x1006", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"GENERIC/0x1006", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"GENERIC/0x1006", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"GENERIC/0x1006", "Equalizer", "PEQ 10 Hz", "0"},
    {"GENERIC/0x1006", "Equalizer", "PEQ 23281 Hz", "0"},
    {"GENERIC/0x1006", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"GENERIC/0x1006", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"GENERIC/0x1006", "Common", "PER 10 Hz", "0"},
    {"GENERIC/0x1006", "Common", "PER 21252 Hz", "0"},
};

TEST(WebPresetGroup9Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class WebPresetGroup9Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPresetGroup9Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPresetGroup9Run, WebPresetGroup9Audio,
                         ::testing::Values("WEB/0x1A001", "WEB/0xC004", "WEB/0x2009",
                                           "WEB/0x2017", "GENERIC/0x2017", "GENERIC/0x1006"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
