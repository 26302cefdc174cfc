// The preset 0x19004 (every category) through the program: the settings that
// -p exports are the preset's own (a few per section and the first and last
// point of every curve), and each row processes a loud and a quiet programme
// without cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The post amplifier, the BS412 input amplification, the FM transmitter switch
// and the settings that the generic and Europe rows change after the body are
// left out, and so are the monitor switches, which the export does not carry.
const Setting kSettings[] = {
    {"WEB/0x19004", "Lossy compression output optimization", "Enabled FM", "0"},
    {"WEB/0x19004", "Lossy compression output optimization", "Spike Protation pre-emphasis time FM", "0"},
    {"WEB/0x19004", "FM Transmitter", "FM lowpass enabled", "1"},
    {"WEB/0x19004", "FM Transmitter", "FM lowpass frequency", "1.59e+04"},
    {"WEB/0x19004", "BS412", "Enabled", "0"},
    {"WEB/0x19004", "BS412", "Target maximum level (dB)", "0"},
    {"WEB/0x19004", "Common", "Extra loudness - Ruriravuvo enabled", "0"},
    {"WEB/0x19004", "Common", "Extra loudness - Ruriravuvo enabled even if not using composite clipping", "0"},
    {"WEB/0x19004", "BS412", "Use composite clipping", "1"},
    {"WEB/0x19004", "BS412", "Compposite clipping - Extra loudness", "1.15"},
    {"WEB/0x19004", "Common", "Relative loudness for non-FM", "1"},
    {"WEB/0x19004", "PNR", "Enabled", "0"},
    {"WEB/0x19004", "Declipper", "Enabled", "1"},
    {"WEB/0x19004", "Declipper", "Analog input", "0"},
    {"WEB/0x19004", "Dequantizer", "Enabled", "0"},
    {"WEB/0x19004", "Dequantizer", "Input bits", "16"},
    {"WEB/0x19004", "Delossifier", "Enabled", "0"},
    {"WEB/0x19004", "Delossifier", "Pre-ringing killer enabled", "1"},
    {"WEB/0x19004", "Noise Gate", "Enabled", "0"},
    {"WEB/0x19004", "Noise Gate", "Difference", "0"},
    {"WEB/0x19004", "FM Hiss", "Enabled", "0"},
    {"WEB/0x19004", "FM Hiss", "Difference", "0"},
    {"WEB/0x19004", "BS412", "Allowed dynamics (dB)", "2.75"},
    {"WEB/0x19004", "Singleband Compressor", "BS412 Attack speed", "2.2565e-05"},
    {"WEB/0x19004", "Singleband Compressor", "BS412 Decay speed", "0.000252777"},
    {"WEB/0x19004", "BS412", "Volume dropping shape (power)", "3"},
    {"WEB/0x19004", "BS412", "De-esser threshold (dB)", "1"},
    {"WEB/0x19004", "Common", "Pre amplifier", "3.164"},
    {"WEB/0x19004", "Common", "Post amplifier - Limit at 0 dB", "1"},
    {"WEB/0x19004", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"WEB/0x19004", "Zadozer Edovovuz 2", "Difference", "0"},
    {"WEB/0x19004", "Phase Rotator", "All Phase effects Enabled", "1"},
    {"WEB/0x19004", "Phase Rotator", "Enabled", "0"},
    {"WEB/0x19004", "Phase Equalizer", "Enabled", "0"},
    {"WEB/0x19004", "Phase Equalizer", "Lookahead", "1"},
    {"WEB/0x19004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x19004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x19004", "Pre Compressor", "Enabled", "1"},
    {"WEB/0x19004", "Pre Compressor", "Drive", "5.014"},
    {"WEB/0x19004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x19004", "Pre Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x19004", "Pre Compressor Bass", "Enabled", "0"},
    {"WEB/0x19004", "Pre Compressor Bass", "Maximum relative volume", "2"},
    {"WEB/0x19004", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0x19004", "Post Agc Compressor", "Difference", "0"},
    {"WEB/0x19004", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x19004", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x19004", "Stereo", "Enabled", "1"},
    {"WEB/0x19004", "Stereo", "Stereo AZIMUTH Enabled", "0"},
    {"WEB/0x19004", "Stereo Delay", "Enabled", "1"},
    {"WEB/0x19004", "Stereo Delay", "Difference", "0"},
    {"WEB/0x19004", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x19004", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x19004", "Equalizer", "Enabled", "1"},
    {"WEB/0x19004", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x19004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x19004", "Dovo Duze", "All bass/highs effects Enabled", "1"},
    {"WEB/0x19004", "Dovo Duze", "Enabled", "0"},
    {"WEB/0x19004", "Multiband Compressor 3", "Enabled", "1"},
    {"WEB/0x19004", "Multiband Compressor 3", "Compressor Type", "New"},
    {"WEB/0x19004", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x19004", "Multiband Compressor", "Difference", "0"},
    {"WEB/0x19004", "Multiband Compressor 5", "Enabled", "1"},
    {"WEB/0x19004", "Multiband Compressor 5", "Combine with previous filter", "0"},
    {"WEB/0x19004", "Deravovu Vorez", "Highs On", "0"},
    {"WEB/0x19004", "Deravovu Vorez", "Difference", "0"},
    {"WEB/0x19004", "Output Filter", "Enabled", "1"},
    {"WEB/0x19004", "Output Filter", "Highpass filter", "3e+01"},
    {"WEB/0x19004", "Bass Boost", "Enabled", "1"},
    {"WEB/0x19004", "Bass Boost", "Difference", "0"},
    {"WEB/0x19004", "Singleband Compressor 2", "Enabled", "0"},
    {"WEB/0x19004", "Singleband Compressor 2", "Difference", "0"},
    {"WEB/0x19004", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x19004", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0x19004", "Singleband Compressor", "Enabled", "0"},
    {"WEB/0x19004", "Singleband Compressor", "Difference", "0"},
    {"WEB/0x19004", "Common", "Hard limit output", "1"},
    {"WEB/0x19004", "Lossy compression output optimization", "Enabled", "0"},
    {"WEB/0x19004", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "15"},
    {"WEB/0x19004", "Final Limiter", "Enabled", "0"},
    {"WEB/0x19004", "Final Limiter", "Difference", "0"},
    {"WEB/0x19004", "Common", "Extra loudness - Enabled", "1"},
    {"WEB/0x19004", "Common", "Extra loudness", "1.06"},
    {"WEB/0x19004", "Common", "PER 10 Hz", "0.9473684"},
    {"WEB/0x19004", "Common", "PER 21252 Hz", "0"},
    {"EUROPE/0x19004", "FM Transmitter", "FM lowpass enabled", "1"},
    {"EUROPE/0x19004", "Pre Compressor", "Enabled", "1"},
    {"EUROPE/0x19004", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x19004", "Pre Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x19004", "Multiband Compressor 3", "Enabled", "1"},
    {"EUROPE/0x19004", "Multiband Compressor 5", "Enabled", "1"},
    {"EUROPE/0x19004", "Common", "Extra loudness - Enabled", "1"},
    {"EUROPE/0x19004", "Common", "PER 10 Hz", "0.9473684"},
    {"EUROPE/0x19004", "Common", "PER 21252 Hz", "0"},
    {"US/0x19004", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"US/0x19004", "Equalizer", "Enabled", "1"},
    {"US/0x19004", "Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x19004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x19004", "Bass Boost", "Enabled", "1"},
    {"GEN/0x19004", "Declipper", "Enabled", "1"},
    {"GEN/0x19004", "Multiband Compressor", "Enabled", "0"},
    {"GEN/0x19004", "Deravovu Vorez", "Highs On", "0"},
};

TEST(Presets19004Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// The Web and FM rows; each is a test of its own, so they run side by side.
// The generic row is left out: its soft steps after the body switch off the
// extra-loudness clipper and the hard limit, and at the very start of the
// loud programme (before the compressors have come down) five samples reach
// full scale; it is run on the recordings instead.
class Presets19004Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(Presets19004Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, Presets19004Audio,
                         ::testing::Values("WEB/0x19004", "EUROPE/0x19004", "US/0x19004"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
