// The presets 0x300b, 0x4001 and 0x4004 (Generic and Web) and 0x4003 (all
// four categories) through the program: the settings that -p exports
// are the presets' own (a few per section, the first and last point of every
// curve, and what the dispatcher writes after the body), and one row of each
// preset processes a loud and a quiet programme without cutting at full
// scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// An entry is a row, a section, a setting and its expected value, each a string. The generic rows
// are spelled GENERIC here, and most entries of 0x4003 use its EUROPE row. Similar presets are
// separated by pairs of values: 0x4001 and 0x4003 both end the Equalizer curve at -8.938776 but
// start it at 9 and -8.877551, while 0x4004 also starts at -8.877551 and ends at 0.122448. Either
// end alone would let two of the three be confused, so keep both when changing these entries.
const Setting kSettings[] = {
    // 0x300b
    {"WEB/0x300b", "PNR", "Enabled", "0"},
    {"WEB/0x300b", "Declipper", "Quality", "25"},
    {"WEB/0x300b", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"WEB/0x300b", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x300b", "Noise Gate", "Relative noise gate level - Band 1", "2.8764298"},
    {"WEB/0x300b", "Common", "Pre amplifier", "10"},
    {"WEB/0x300b", "Common", "Post amplifier", "0.95"},  // the dispatcher's web row
    {"GENERIC/0x300b", "Common", "Post amplifier", "0.92"},
    {"WEB/0x300b", "Zadozer Edovovuz 2", "Center frequency band 1", "48.67769"},
    {"WEB/0x300b", "Zadozer Edovovuz 2", "Steepness left band 5", "64"},
    {"WEB/0x300b", "Zadozer Edovovuz 2", "Punch rise time - band 2", "0.0078"},
    {"WEB/0x300b", "Zadozer Edovovuz 2", "Peak bass detection band 6", "160"},
    {"WEB/0x300b", "Phase Rotator", "Number of rotations", "3.65"},
    {"WEB/0x300b", "Pre Compressor", "Gating level", "26342.48"},
    {"WEB/0x300b", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x300b", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0x300b", "Post Agc Compressor", "Detection type", "RMS"},
    {"WEB/0x300b", "Stereo Delay", "Boost", "1.25"},
    {"WEB/0x300b", "Multiband Compressor 3", "Drive", "9.995393"},
    {"WEB/0x300b", "Multiband Compressor 3", "Ratio band 3", "2.9969785"},
    {"WEB/0x300b", "Multiband Compressor 3", "Detection type band 1", "Peak"},
    {"WEB/0x300b", "Multiband Compressor 3", "Detection type band 2", "RMS (improved)"},
    {"WEB/0x300b", "Multiband Compressor 3", "Band 4 coupling to band 5", "0.01287701"},
    {"WEB/0x300b", "Multiband Compressor 3", "Band 9 coupling to band 8", "0.75"},
    {"WEB/0x300b", "Multiband Compressor 3", "Limiter Maximum Release (time to rise 10 dB in ms) band 1",
     "0.001"},
    {"WEB/0x300b", "Multiband Compressor", "Center frequency - Band 8", "15000"},
    {"WEB/0x300b", "Multiband Compressor 5", "Number of bands", "7"},
    {"WEB/0x300b", "Multiband Compressor 5", "Release (time to rise 10 dB in ms) band 9", "1.875"},
    {"WEB/0x300b", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x300b", "Singleband Compressor 2", "Ratio", "100.59631"},
    {"WEB/0x300b", "Common", "Extra loudness", "0.98"},
    {"WEB/0x300b", "Common", "Extra loudness - Pre-limiter bands", "32"},
    {"WEB/0x300b", "Phase Equalizer", "PEQ 10 Hz", "59.79592"},
    {"WEB/0x300b", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x300b", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x300b", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"WEB/0x300b", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x300b", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x300b", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x300b", "Equalizer", "PEQ 23281 Hz", "-0.1224493"},
    {"WEB/0x300b", "Singleband Compressor 2", "PEQ 10 Hz", "-1.3061228"},
    {"WEB/0x300b", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.918367"},
    {"WEB/0x300b", "Common", "PER 10 Hz", "0"},
    {"WEB/0x300b", "Common", "PER 21252 Hz", "0"},
    // 0x4001
    {"WEB/0x4001", "Common", "Pre amplifier", "3.979"},
    {"WEB/0x4001", "Common", "Post amplifier", "0.95"},
    {"GENERIC/0x4001", "Common", "Post amplifier", "0.92"},  // the dispatcher's soft row
    {"WEB/0x4001", "Declipper", "Quality", "29"},
    {"WEB/0x4001", "Declipper", "Not clipped if below (absolute)", "4090"},
    {"WEB/0x4001", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x4001", "Noise Gate", "Relative noise gate level - Band 7", "0.32944515"},
    {"WEB/0x4001", "FM Hiss", "FM delay median", "7.5021214"},
    {"WEB/0x4001", "Zadozer Edovovuz 2", "Global multiplier", "0.49924213"},
    {"WEB/0x4001", "Zadozer Edovovuz 2", "Number of bands", "4"},
    {"WEB/0x4001", "Zadozer Edovovuz 2", "Center frequency band 9", "14765"},
    {"WEB/0x4001", "Zadozer Edovovuz 2", "Steepness right band 1", "55"},
    {"WEB/0x4001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x4001", "Pre Compressor", "Maximum volume - Band 1", "86266.45"},
    {"WEB/0x4001", "Pre Compressor", "Decay speed - Band 1", "0.003472501"},
    {"WEB/0x4001", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x4001", "Pre Compressor Bass", "Decay speed", "0.0001943"},
    {"WEB/0x4001", "Post Agc Compressor", "Ratio", "24.139196"},
    {"WEB/0x4001", "Post Agc Compressor", "Detection type", "Peak"},
    {"WEB/0x4001", "Stereo", "AZIMUTH change speed", "0.34"},
    {"WEB/0x4001", "Stereo Delay", "Lowpass stop frequency", "16475"},
    {"WEB/0x4001", "Channel Delay", "Left Delay", "0.039"},
    {"WEB/0x4001", "Multiband Compressor 3", "Drive", "100"},
    {"WEB/0x4001", "Multiband Compressor 3", "Ratio band 1", "15.733832"},
    {"WEB/0x4001", "Multiband Compressor 3", "Fast Attack Ratio band 9", "0"},
    {"WEB/0x4001", "Multiband Compressor 3", "Limit level band 2", "329590.44"},
    {"WEB/0x4001", "Multiband Compressor", "Decay speed - Band 8", "0.004810817"},
    {"WEB/0x4001", "Output Filter", "Highpass filter linearity", "No"},
    {"WEB/0x4001", "Output Filter", "Non-phase-linear highpass filter order", "8"},
    {"WEB/0x4001", "Bass Boost", "End lowpass frequency of output filter", "704"},
    {"WEB/0x4001", "Singleband Compressor 2", "Attack (time to drop 86% in ms)", "44.35521"},
    {"WEB/0x4001", "Final Limiter", "Pre-amp", "0.9971428"},
    {"GENERIC/0x4001", "Final Limiter", "Pre-amp", "0.5"},  // the dispatcher's soft row
    {"WEB/0x4001", "Common", "Extra loudness - Pre-limiter bands", "1024"},
    {"WEB/0x4001", "Common", "Extra loudness - Highs priority", "0.148"},
    {"WEB/0x4001", "Pre Compressor", "PEQ 10 Hz", "-8.816326"},
    {"WEB/0x4001", "Pre Compressor", "PEQ 23281 Hz", "-7.510204"},
    {"WEB/0x4001", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"WEB/0x4001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"WEB/0x4001", "Equalizer", "PEQ 10 Hz", "9"},
    {"WEB/0x4001", "Equalizer", "PEQ 23281 Hz", "-8.938776"},
    {"WEB/0x4001", "Phase Equalizer", "PEQ 10 Hz", "10"},
    {"WEB/0x4001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x4001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x4001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x4001", "Common", "PER 10 Hz", "0"},
    {"WEB/0x4001", "Common", "PER 21252 Hz", "0"},
    // 0x4003: the FM rows get the dispatcher's BS412 input amplification
    {"GENERIC/0x4003", "BS412", "Input amplification", "0.47"},
    {"EUROPE/0x4003", "BS412", "Input amplification", "0.4"},
    {"US/0x4003", "BS412", "Input amplification", "0.4"},
    {"EUROPE/0x4003", "BS412", "Enabled", "0"},
    {"EUROPE/0x4003", "BS412", "Composite clipper - Single sideband type", "Hilbert"},
    {"EUROPE/0x4003", "BS412", "Multipath clipper - level", "2"},
    {"EUROPE/0x4003", "Singleband Compressor", "BS412 Decay speed", "0.000252777"},
    {"EUROPE/0x4003", "Common", "Pre amplifier", "12.749"},
    {"WEB/0x4003", "Declipper", "Analog input", "1"},
    {"EUROPE/0x4003", "Noise Gate", "Noise level", "1.0347494"},
    {"EUROPE/0x4003", "Zadozer Edovovuz 2", "Flat band tops", "0"},
    {"EUROPE/0x4003", "Zadozer Edovovuz 2", "Center frequency band 5", "677"},
    {"EUROPE/0x4003", "Pre Compressor", "Gating level", "2754.6702"},
    {"EUROPE/0x4003", "Pre Compressor", "Decay speed - Band 1", "0.000126324"},
    {"EUROPE/0x4003", "Pre Compressor", "New style bass AGC - increase release speed", "1.1278937"},
    {"EUROPE/0x4003", "Post Agc Compressor", "Ratio", "4.9096265"},
    {"EUROPE/0x4003", "Stereo", "Stereo Boost strength", "2.41"},
    {"EUROPE/0x4003", "Channel Delay", "Left Delay", "0.039"},
    {"EUROPE/0x4003", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x4003", "Multiband Compressor 3", "Attack (time to drop 86% in ms) band 7", "0.67943174"},
    {"EUROPE/0x4003", "Multiband Compressor 3", "Inertia band 2", "1.42"},
    {"EUROPE/0x4003", "Multiband Compressor 3", "RMS block size band 1", "22.6"},
    {"EUROPE/0x4003", "Multiband Compressor", "Relative clip position - Band 8", "1.7173886"},
    {"EUROPE/0x4003", "Bass Boost", "Strength", "0.45"},
    {"EUROPE/0x4003", "Lossy compression output optimization", "Spike Protation pre-emphasis time",
     "19.759119"},
    {"EUROPE/0x4003", "Common", "Extra loudness", "1.16"},
    {"EUROPE/0x4003", "Common", "Extra loudness - Clipping strictness", "17"},
    {"EUROPE/0x4003", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"EUROPE/0x4003", "Equalizer", "PEQ 23281 Hz", "-8.938776"},
    {"EUROPE/0x4003", "Phase Equalizer", "PEQ 10 Hz", "9.564626"},
    {"EUROPE/0x4003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x4003", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"EUROPE/0x4003", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x4003", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x4003", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x4003", "Common", "PER 21252 Hz", "0"},
    // 0x4004
    {"WEB/0x4004", "Common", "Pre amplifier", "6.486"},
    {"WEB/0x4004", "Declipper", "Analog input", "0"},
    {"WEB/0x4004", "Zadozer Edovovuz 2", "RMS block size band 2", "36.577065"},
    {"WEB/0x4004", "Zadozer Edovovuz 2", "New method Max - band 3", "1.05"},
    {"WEB/0x4004", "Pre Compressor", "Attack speed - Band 3", "0.000001345"},
    {"WEB/0x4004", "Pre Compressor", "New style highs AGC - highs frequency", "6614"},
    {"WEB/0x4004", "Pre Compressor Bass", "Enabled", "1"},
    {"WEB/0x4004", "Pre Compressor Bass", "Attack speed", "0.00000548"},
    {"WEB/0x4004", "Stereo", "Image phase amplifier maximum separation strength (new)", "0.25"},
    {"WEB/0x4004", "Multiband Compressor 3", "Drive", "7.579414"},
    {"WEB/0x4004", "Multiband Compressor 3", "Ratio band 1", "37.847206"},
    {"WEB/0x4004", "Multiband Compressor 3", "Steepness left band 2", "27"},
    {"WEB/0x4004", "Multiband Compressor 3", "RMS block size band 9", "2.187468"},
    {"WEB/0x4004", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x4004", "Output Filter", "Lowpass filter", "15000"},
    {"WEB/0x4004", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "23.67"},
    {"WEB/0x4004", "Common", "Extra loudness - De-esser limit", "54908"},
    {"GENERIC/0x4004", "Final Limiter", "Pre-amp", "0.52"},  // the dispatcher's soft row
    {"WEB/0x4004", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"WEB/0x4004", "Equalizer", "PEQ 23281 Hz", "0.122448"},
    {"WEB/0x4004", "Phase Equalizer", "PEQ 10 Hz", "9.564626"},
    {"WEB/0x4004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x4004", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x4004", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x4004", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x4004", "Common", "PER 10 Hz", "0"},
};

// The four presets are held in one test, and the category in an entry's row matters as much as the
// preset number. For 0x4001 the final limiter's Pre-amp is 0.9971428 on the web row and 0.5 on the
// generic one. For 0x4003 the BS412 Input amplification is 0.47 on the generic row but 0.4 on the
// Europe and US rows. An entry moved to another row can therefore need another value even though
// preset and setting stay the same.
TEST(Presets300bTo4004Run, ExportsCarryThePresetsSettings) {
    // Section and setting name together pick the exported value, so odd spellings such as Spike
    // Protation have to stay as they are. The table also holds settings that the preset's own
    // switches leave aside. Zadozer Edovovuz 2 of 0x4001 has 4 bands, yet the center frequency of
    // band 9 must read 14765. BS412 is disabled in EUROPE/0x4003, yet its Multipath clipper level
    // must read 2. Such entries are deliberate parts of the comparison: the export has to carry
    // the whole preset, not just what is switched on.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class Presets300bTo4004Audio : public ::testing::TestWithParam<const char*> {};

// gtest makes one test from this body for each row listed below, so a failure is reported under
// the name of its row, while a failure of the settings test stands for the whole table. The
// fixture has no setup: all the work of a row happens inside the one helper call. Its class name
// must stay unique in the test program. The unnamed namespace keeps equal names in several files
// apart for the linker, but gtest goes by the suite name and rejects two different classes under
// one; the preset numbers in the name keep it distinct.
TEST_P(Presets300bTo4004Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam may be called only in a parameterised test. The string it returns carries
    // everything that selects the run: EUROPE/0x4003 gives the category before the slash and the
    // preset number after it. The expected settings are not passed on, so editing an entry of
    // kSettings changes the outcome of the export test but not of this one. When both tests fail
    // for a preset, start with the settings, because a wrong setting can also change the processed
    // sound.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// 0x300b and 0x4004 run as generic, 0x4001 as web and 0x4003 as Europe, one of its two FM rows.
// With the generic row, 0x4004 is processed with the final limiter's Pre-amp at 0.52, the value
// its table entry expects. In this file the rows not listed here, such as US/0x4003, are held by
// their table entries alone. To process another row, add its string; the name function then has to
// give it a name of letters, digits and underscores that no other row has. The prefix matches the
// settings test's suite, so the filter Presets300bTo4004Run* takes both.
INSTANTIATE_TEST_SUITE_P(Presets300bTo4004Run, Presets300bTo4004Audio,
                         ::testing::Values("GENERIC/0x300b", "WEB/0x4001", "EUROPE/0x4003", "GENERIC/0x4004"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
