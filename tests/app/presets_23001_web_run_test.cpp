// Preset 0x23001 on its web row and its generic soft row (the FM rows run
// bodies of their own) through the program: the settings that -p exports
// are the preset's own (a few per section, the first and last point of
// every curve, a few points the curves must pass, and what the dispatcher
// writes after the body), and each row processes a loud and a quiet
// programme without cutting at full scale, the same as the import of its
// own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    {"WEB/0x23001", "PNR", "Enabled", "0"},
    {"WEB/0x23001", "Declipper", "Enabled", "1"},
    {"WEB/0x23001", "Declipper", "Analog input", "1"},
    {"WEB/0x23001", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x23001", "Noise Gate", "Relative noise gate level - Band 7", "1.2533377"},
    {"WEB/0x23001", "Common", "Pre amplifier", "12.588"},
    {"WEB/0x23001", "Common", "Post amplifier", "0.95"},
    {"WEB/0x23001", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"WEB/0x23001", "Zadozer Edovovuz 2", "Center frequency band 1", "26"},
    {"WEB/0x23001", "Zadozer Edovovuz 2", "Center frequency band 9", "14765"},
    {"WEB/0x23001", "Zadozer Edovovuz 2", "Multiplier - band 9", "0.8"},
    {"WEB/0x23001", "Phase Rotator", "Enabled", "1"},
    {"WEB/0x23001", "Phase Rotator", "Number of rotations", "4"},
    {"WEB/0x23001", "Pre Compressor", "Number of AGC bands", "2"},
    {"WEB/0x23001", "Pre Compressor", "Attack speed - Band 3", "3.522e-06"},
    {"WEB/0x23001", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x23001", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x23001", "Post Agc Compressor", "Ratio", "2.500529"},
    {"WEB/0x23001", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x23001", "Stereo Delay", "Delay", "7"},
    {"WEB/0x23001", "Dovo Duze", "Before Multibands", "Before Multibands"},
    {"WEB/0x23001", "Dovo Duze", "Peak frequency 2", "85"},
    {"WEB/0x23001", "Dovo Duze", "Allow voice rumble 2", "1"},
    {"WEB/0x23001", "Multiband Compressor 3", "Number of bands", "6"},
    {"WEB/0x23001", "Multiband Compressor 3", "Drive", "8.4139595"},
    {"WEB/0x23001", "Multiband Compressor 3", "Center frequency band 1", "49.69325"},
    {"WEB/0x23001", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.13205656"},
    {"WEB/0x23001", "Multiband Compressor 3", "Band 6 coupling to band 1", "1.89e-07"},
    {"WEB/0x23001", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x23001", "Multiband Compressor 5", "Number of bands", "5"},
    {"WEB/0x23001", "Multiband Compressor 5", "Center frequency band 1", "61.092144"},
    {"WEB/0x23001", "Multiband Compressor 5", "Band 6 coupling to band 1", "8.4612e-05"},
    {"WEB/0x23001", "Output Filter", "Highpass filter", "28"},
    {"WEB/0x23001", "Output Filter", "Lowpass filter", "17000"},
    {"WEB/0x23001", "Bass Boost", "Enabled", "1"},
    {"WEB/0x23001", "Singleband Compressor 2", "Ratio", "1.3510022"},
    {"WEB/0x23001", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x23001", "Common", "Hard limit output", "1"},
    {"WEB/0x23001", "Lossy compression output optimization", "Enabled", "1"},
    {"WEB/0x23001", "Final Limiter", "Enabled", "0"},
    {"WEB/0x23001", "Common", "Extra loudness", "1.5"},
    {"WEB/0x23001", "Common", "Extra loudness - Pre-limiter bands", "64"},
    // the curves: first and last points, and points the curves must pass
    {"WEB/0x23001", "Phase Equalizer", "PEQ 10 Hz", "16.32653"},
    {"WEB/0x23001", "Phase Equalizer", "PEQ 79 Hz", "0.2040803"},
    {"WEB/0x23001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x23001", "Pre Compressor", "PEQ 10 Hz", "-1.7142863"},
    {"WEB/0x23001", "Pre Compressor", "PEQ 16164 Hz", "0"},
    {"WEB/0x23001", "Pre Compressor", "PEQ 23281 Hz", "-1.3061228"},
    {"WEB/0x23001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x23001", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x23001", "Equalizer", "PEQ 10 Hz", "-3.1224484"},
    {"WEB/0x23001", "Equalizer", "PEQ 39 Hz", "6.8571424"},
    {"WEB/0x23001", "Equalizer", "PEQ 169 Hz", "0"},
    {"WEB/0x23001", "Equalizer", "PEQ 23281 Hz", "-0.6122453"},
    {"WEB/0x23001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x23001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x23001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x23001", "Common", "PER 21252 Hz", "0"},
    // the generic soft row runs the same body; the dispatcher then writes
    // its own post amplifier, final limiter and output stages
    {"GENERIC/0x23001", "Multiband Compressor 3", "Drive", "8.4139595"},
    {"GENERIC/0x23001", "Common", "Post amplifier", "0.92"},
    {"GENERIC/0x23001", "Final Limiter", "Enabled", "1"},
    {"GENERIC/0x23001", "Final Limiter", "Pre-amp", "0.6"},
    {"GENERIC/0x23001", "Common", "Hard limit output", "0"},
    {"GENERIC/0x23001", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x23001", "Lossy compression output optimization", "Enabled", "0"},
};

TEST(Preset23001WebRun, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per category; each is a test of its own, so they run side by side.
class Preset23001WebAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(Preset23001WebAudio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Preset23001WebRun, Preset23001WebAudio,
                         ::testing::Values("WEB/0x23001", "GENERIC/0x23001"), fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
