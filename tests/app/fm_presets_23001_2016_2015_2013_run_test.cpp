// The FM presets 0x23001, 0x2016, 0x2015 and 0x2013 (with 0x2014) through the program:
// the settings that -p exports are the presets' own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body), and each preset processes a loud and a quiet programme without
// cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    // the two 0x23001 bodies: the category picks the body, which differ in a few values
    {"US/0x23001", "FM Transmitter", "FM lowpass frequency", "16050"},
    {"US/0x23001", "BS412", "Input amplification", "0.46"},
    {"US/0x23001", "BS412", "Compposite clipping - Extra loudness", "1.12"},
    {"EUROPE/0x23001", "BS412", "Compposite clipping - Extra loudness", "1.13"},
    {"US/0x23001", "Zadozer Edovovuz 2", "Global multiplier", "0.28337514"},
    {"EUROPE/0x23001", "Zadozer Edovovuz 2", "Global multiplier", "0.27912688"},
    {"US/0x23001", "Multiband Compressor 3", "Release multiplier", "1.8520188"},
    {"EUROPE/0x23001", "Multiband Compressor 3", "Release multiplier", "1.9882846"},
    {"US/0x23001", "Multiband Compressor 3", "Output Level band 1", "0.86"},
    {"EUROPE/0x23001", "Multiband Compressor 3", "Output Level band 1", "0.85"},
    {"US/0x23001", "Multiband Compressor 3", "Center frequency band 1", "49.69325"},
    {"US/0x23001", "Singleband Compressor 2", "Density", "1.382448"},
    {"EUROPE/0x23001", "Singleband Compressor 2", "Density", "1.4189376"},
    {"US/0x23001", "Common", "Extra loudness", "1.16"},
    {"EUROPE/0x23001", "Common", "Extra loudness", "1.18"},
    {"US/0x23001", "Common", "Extra loudness - De-esser limit", "109972"},
    {"EUROPE/0x23001", "Common", "Extra loudness - De-esser limit", "120072"},
    {"US/0x23001", "Phase Equalizer", "PEQ 10 Hz", "16.32653"},
    {"US/0x23001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Pre Compressor", "PEQ 10 Hz", "-1.7142863"},
    {"US/0x23001", "Pre Compressor", "PEQ 23281 Hz", "-1.3061228"},
    {"US/0x23001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"US/0x23001", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Equalizer", "PEQ 10 Hz", "-1.9591842"},
    {"US/0x23001", "Equalizer", "PEQ 23281 Hz", "-1.3469388"},
    {"EUROPE/0x23001", "Equalizer", "PEQ 10 Hz", "-3.795918"},
    {"EUROPE/0x23001", "Equalizer", "PEQ 23281 Hz", "-0.3673468"},
    {"US/0x23001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"US/0x23001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"US/0x23001", "Common", "PER 10 Hz", "0"},
    {"US/0x23001", "Common", "PER 21252 Hz", "0"},
    // 0x2016; the dispatcher sets the BS412 input amplification and the post amplifier
    {"EUROPE/0x2016", "FM Transmitter", "FM lowpass frequency", "15650"},
    {"EUROPE/0x2016", "FM Transmitter", "FM overdrive volume", "1.02"},
    {"EUROPE/0x2016", "BS412", "Input amplification", "0.52"},
    {"EUROPE/0x2016", "Common", "Post amplifier", "1"},
    {"EUROPE/0x2016", "Multiband Compressor 3", "Center frequency band 1", "51.64741"},
    {"EUROPE/0x2016", "Phase Equalizer", "PEQ 10 Hz", "19.387754"},
    {"EUROPE/0x2016", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2016", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2016", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x2016", "Post Agc Compressor", "PEQ 10 Hz", "-3.4285712"},
    {"EUROPE/0x2016", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2016", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2016", "Equalizer", "PEQ 23281 Hz", "0.1224485"},
    {"EUROPE/0x2016", "Singleband Compressor 2", "PEQ 10 Hz", "-8.163265"},
    {"EUROPE/0x2016", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.836735"},
    {"EUROPE/0x2016", "Common", "PER 21252 Hz", "0"},
    // 0x2015
    {"US/0x2015", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"US/0x2015", "FM Transmitter", "FM overdrive volume", "1"},
    {"US/0x2015", "BS412", "Input amplification", "0.54"},
    {"US/0x2015", "Multiband Compressor 3", "Center frequency band 1", "54.55079"},
    {"US/0x2015", "Phase Equalizer", "PEQ 10 Hz", "19.387754"},
    {"US/0x2015", "Post Agc Compressor", "PEQ 10 Hz", "-3.4285712"},
    {"US/0x2015", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2015", "Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2015", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2015", "Singleband Compressor 2", "PEQ 10 Hz", "-9.061224"},
    {"US/0x2015", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.836735"},
    // 0x2013, and its BS412 row 0x2014, where the dispatcher switches the limiter on
    {"EUROPE/0x2013", "BS412", "Input amplification", "0.46"},
    {"EUROPE/0x2013", "BS412", "Enabled", "0"},
    {"EUROPE/0x2014", "BS412", "Enabled", "1"},
    {"EUROPE/0x2014", "BS412", "Input amplification", "0.46"},
    {"EUROPE/0x2013", "Multiband Compressor 3", "Center frequency band 1", "51.148"},
    {"EUROPE/0x2014", "Multiband Compressor 3", "Center frequency band 1", "51.148"},
    {"EUROPE/0x2013", "Phase Equalizer", "PEQ 10 Hz", "8.163263"},
    {"EUROPE/0x2013", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2013", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2013", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x2013", "Post Agc Compressor", "PEQ 10 Hz", "-1.1428571"},
    {"EUROPE/0x2013", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x2013", "Equalizer", "PEQ 10 Hz", "0.0612249"},
    {"EUROPE/0x2013", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2013", "Singleband Compressor 2", "PEQ 10 Hz", "-3.4285712"},
    {"EUROPE/0x2013", "Common", "PER 10 Hz", "0"},
};

TEST(FmPresetGroup6Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class FmPresetGroup6Audio : public ::testing::TestWithParam<const char*> {};

TEST_P(FmPresetGroup6Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FmPresetGroup6Run, FmPresetGroup6Audio,
                         ::testing::Values("US/0x23001", "EUROPE/0x23001", "EUROPE/0x2016",
                                           "US/0x2015", "EUROPE/0x2013", "EUROPE/0x2014"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
