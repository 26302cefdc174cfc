// The FM presets 0x24001, 0x1c001, 0x13001 and 0xb0002 through the program:
// the settings that -p exports are the presets' own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body), and each preset processes a loud and a quiet programme without
// cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Checks the presets 0x24001, 0x1c001, 0xb0002 and 0x13001 by their exported settings and by
// running audio through them. Rows of key, section, setting and value text go to one export test,
// while the audio test gets bare keys from the list at the end. Section and setting texts are
// lookup keys, so their spelling must stay as it is: the BS412 section has both Composite clipping
// and Compposite clipping. Pairs of coupling rows tell a matrix from its transpose: for US/0x1c001
// band 1 to band 2 is 0.014829301, but band 2 to band 1 is 0.08558519, so swapped indices would
// fail.
const Setting kSettings[] = {
    // 0x24001: pilot and RDS levels, its own deviation, the dispatcher's
    // BS412 input amplification
    {"EUROPE/0x24001", "FM Transmitter", "Pilot signal volume", "9"},
    {"EUROPE/0x24001", "FM Transmitter", "RDS signal volume", "4.5"},
    {"EUROPE/0x24001", "BS412", "Input amplification", "0.39"},
    {"EUROPE/0x24001", "BS412", "Max MPX deviation", "70"},
    {"EUROPE/0x24001", "Common", "Pre amplifier", "6.311"},
    {"EUROPE/0x24001", "Common", "Hard limit output", "0"},
    {"EUROPE/0x24001", "Zadozer Edovovuz 2", "Global multiplier", "0.6400002"},
    {"EUROPE/0x24001", "Multiband Compressor 5", "Drive", "3.227017"},
    {"EUROPE/0x24001", "Multiband Compressor 3", "Band 5 coupling to band 5", "1"},
    {"EUROPE/0x24001", "Multiband Compressor 3", "Band 5 coupling to band 4", "0"},
    {"EUROPE/0x24001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x24001", "Pre Compressor", "PEQ 1653 Hz", "-2.0408163"},
    {"EUROPE/0x24001", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x24001", "Post Agc Compressor", "PEQ 10 Hz", "6.2040825"},
    {"EUROPE/0x24001", "Post Agc Compressor", "PEQ 23281 Hz", "6.4489803"},
    {"EUROPE/0x24001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x24001", "Phase Equalizer", "PEQ 23281 Hz", "-0.476191"},
    {"EUROPE/0x24001", "Equalizer", "PEQ 10 Hz", "-4.408163"},
    {"EUROPE/0x24001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x24001", "Singleband Compressor 2", "PEQ 10 Hz", "-4.979592"},
    {"EUROPE/0x24001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x24001", "Common", "PER 10 Hz", "0.5864661"},
    {"EUROPE/0x24001", "Common", "PER 21252 Hz", "11.68421"},
    // 0x1c001
    {"US/0x1c001", "BS412", "Input amplification", "0.36"},
    {"US/0x1c001", "Common", "Pre amplifier", "39.788"},
    {"US/0x1c001", "Common", "Post amplifier", "0.866"},
    {"US/0x1c001", "Final Limiter", "Pre-amp", "0.9971428"},
    {"US/0x1c001", "FM Hiss", "FM delay median", "7.5021214"},
    {"US/0x1c001", "Declipper", "Reduction precision", "0.89"},
    {"US/0x1c001", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.014829301"},
    {"US/0x1c001", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.08558519"},
    {"US/0x1c001", "Multiband Compressor 3", "Band 6 coupling to band 5", "0"},
    {"US/0x1c001", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"US/0x1c001", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    {"US/0x1c001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x1c001", "Post Agc Compressor", "PEQ 23281 Hz", "-6.285715"},
    {"US/0x1c001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x1c001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x1c001", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"US/0x1c001", "Equalizer", "PEQ 23281 Hz", "-8.938776"},
    {"US/0x1c001", "Singleband Compressor 2", "PEQ 10 Hz", "-9.55102"},
    {"US/0x1c001", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.346938"},
    {"US/0x1c001", "Common", "PER 10 Hz", "0"},
    {"US/0x1c001", "Common", "PER 21252 Hz", "0"},
    // 0xb0002
    {"EUROPE/0xb0002", "BS412", "Input amplification", "1"},
    {"EUROPE/0xb0002", "BS412", "Composite clipping - Allow L-R asymmetry - Extra steps", "3"},
    {"EUROPE/0xb0002", "BS412", "No phase difference above", "6000"},
    {"EUROPE/0xb0002", "Common", "Pre amplifier", "0.53"},
    {"EUROPE/0xb0002", "Final Limiter", "Pre-amp", "1.5"},
    {"EUROPE/0xb0002", "Declipper", "Reduction precision", "0.99"},
    {"EUROPE/0xb0002", "Multiband Compressor 3", "Band 5 coupling to band 4", "0.043962456"},
    {"EUROPE/0xb0002", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.5022924"},
    {"EUROPE/0xb0002", "Multiband Compressor 5", "Band 6 coupling to band 1", "0.002570755"},
    {"EUROPE/0xb0002", "Multiband Compressor 5", "Band 6 coupling to band 7", "0.69923615"},
    {"EUROPE/0xb0002", "Multiband Compressor 5", "Band 1 coupling to band 2", "0"},
    {"EUROPE/0xb0002", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0xb0002", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0xb0002", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0xb0002", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0xb0002", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0xb0002", "Phase Equalizer", "PEQ 50 Hz", "41.22449"},
    {"EUROPE/0xb0002", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0xb0002", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0xb0002", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0xb0002", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0xb0002", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0xb0002", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0xb0002", "Common", "PER 62 Hz", "6.0700393"},
    {"EUROPE/0xb0002", "Common", "PER 21252 Hz", "0"},
    // 0x13001: the body's own values; the BS412 input amplification is the dispatcher's.
    {"US/0x13001", "FM Transmitter", "FM overdrive volume", "1.05"},
    {"US/0x13001", "BS412", "Input amplification", "0.92"},
    {"EUROPE/0x13001", "BS412", "Allowed dynamics (dB)", "2.7499998"},
    {"EUROPE/0x13001", "BS412", "Compposite clipping - Extra loudness", "1.2"},
    {"EUROPE/0x13001", "BS412", "Multipath clipper - level", "0.7"},
    {"EUROPE/0x13001", "Singleband Compressor", "AGC RMS style Target RMS level", "25000"},
    {"EUROPE/0x13001", "Common", "Pre amplifier", "4"},
    {"EUROPE/0x13001", "Declipper", "Reduction precision", "0.87"},
    {"EUROPE/0x13001", "FM Hiss", "FM delay median", "7.5000005"},
    {"EUROPE/0x13001", "Zadozer Edovovuz 2", "Dynamics Detection - band 1", "0.20000005"},
    {"EUROPE/0x13001", "Zadozer Edovovuz 2", "Center frequency band 6", "1575.0001"},
    {"EUROPE/0x13001", "Multiband Compressor 3", "Number of bands", "5"},
    {"EUROPE/0x13001", "Multiband Compressor 3", "RMS block size band 2", "21.818054"},
    // the crossover defaults after the last step: band 1 keeps the body's
    // frequency, the limiter attack distortion takes the table's
    {"EUROPE/0x13001", "Multiband Compressor 3", "Center frequency band 1", "36.23273"},
    {"EUROPE/0x13001", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"EUROPE/0x13001", "Lossy compression output optimization", "Spike Protation pre-emphasis time",
     "15.000001"},
    {"EUROPE/0x13001", "Final Limiter", "Enabled", "1"},
    // first and last point of every curve, and a point inside the shaped ones
    {"EUROPE/0x13001", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x13001", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x13001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x13001", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x13001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x13001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x13001", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x13001", "Equalizer", "PEQ 169 Hz", "0.3061227"},
    {"EUROPE/0x13001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x13001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"EUROPE/0x13001", "Singleband Compressor 2", "PEQ 5410 Hz", "1.632653"},
    {"EUROPE/0x13001", "Singleband Compressor 2", "PEQ 23281 Hz", "5.55102"},
    {"EUROPE/0x13001", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x13001", "Common", "PER 21252 Hz", "0"},
};

// Sampling the curves at both ends shows a shifted or cut-off curve, but one whose ends are both 0
// would look the same as a curve left flat. The inner points settle that: EUROPE/0xb0002 expects
// 41.22449 at 50 Hz in the Phase Equalizer and 6.0700393 at 62 Hz in the PER curve, where a flat
// curve would give 0. When adding a preset with a shaped curve that starts and ends at 0, add such
// a point too. The whole array is passed, so its length comes from its type, and new rows need no
// change in this call.
TEST(FmPresetGroup5Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class FmPresetGroup5Audio : public ::testing::TestWithParam<const char*> {};

// One body serves the five keys, and a failure is reported under the key's own test name while the
// other keys still get their result. gtest itself goes through the keys one after another within a
// process; they overlap when a runner starts each test in a process of its own. Two presets may
// then be at work at the same time, so any file name used for an export has to differ from key to
// key. The fixture class is empty and is there to carry the parameter type, const char*, which the
// values listed below must convert to.
TEST_P(FmPresetGroup5Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Here the list and the table agree: the five keys are the same five that kSettings checks, and
// 0x13001 is the one preset listed under both categories. The table has just two US rows for it,
// overdrive volume 1.05 and input amplification 0.92, so the audio run adds much of its cover
// under US. Without this instantiation the TEST_P above would have no keys and process no audio.
// The first argument becomes the prefix of the full test name and equals the suite name of the
// export test, so the filter FmPresetGroup5Run* selects that test and the five audio tests
// together.
INSTANTIATE_TEST_SUITE_P(FmPresetGroup5Run, FmPresetGroup5Audio,
                         ::testing::Values("EUROPE/0x24001", "US/0x1c001", "EUROPE/0x13001",
                                           "US/0x13001", "EUROPE/0xb0002"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
