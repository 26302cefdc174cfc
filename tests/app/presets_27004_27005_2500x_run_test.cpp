// The presets 0x27004 and 0x27005 (every category) and 0x25001, 0x25002 and
// 0x25003 (Generic and Web) through the program: the settings that -p
// exports are the presets' own (a few per section, the first and last point
// of every curve, and what the dispatcher writes after the body per
// category), and each preset processes a loud and a quiet programme without
// cutting at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// Expected exports for five presets over twelve rows, with the generic category written GEN here.
// Entries of one row need not stand together: WEB/0x25003, US/0x27004 and EUROPE/0x27005 come back
// at the end. Paired rows separate the body's values from later writes: BS412 Input amplification
// is 1 in the body of 0x27004 and on its web row, but 0.3 on the US row. Values are expected
// unclamped, so the Smooth time of 10 must be exported as 10 and not cut to the limit of 4.
// Numbers are shorter than in the 0x22004 table, but 0.95 and 0.949999988 read back as the same
// float.
const Setting kSettings[] = {
    // 0x27004 in an FM category: the body's transmitter, BS412 and clipper
    {"US/0x27004", "FM Transmitter", "Pre-emphasis time", "75"},
    {"US/0x27004", "FM Transmitter", "FM lowpass frequency", "15500"},
    {"US/0x27004", "BS412", "Input amplification", "0.3"},  // the dispatcher's, not the body's 1
    {"US/0x27004", "BS412", "Allowed dynamics (dB)", "2.75"},
    {"US/0x27004", "BS412", "Composite clipper - Single sideband type", "Steep Optimal"},
    {"US/0x27004", "BS412", "Use composite clipping", "0"},
    {"US/0x27004", "Common", "Pre amplifier", "15.854"},
    {"US/0x27004", "Common", "Post amplifier", "1"},
    {"US/0x27004", "Common", "Extra loudness", "0.96"},
    {"US/0x27004", "Common", "Hard limit output", "1"},
    {"US/0x27004", "Common", "Extra loudness - Ruriravuvo - Allow some overshoots", "1.02"},
    {"US/0x27004", "Noise Gate", "Noise level", "0.049626302"},
    {"US/0x27004", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"US/0x27004", "Delossifier", "Spectral hole filler - Enabled", "1"},
    {"US/0x27004", "Dequantizer", "Enabled", "0"},
    {"US/0x27004", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"US/0x27004", "Zadozer Edovovuz 2", "Global multiplier", "0.49798512"},
    {"US/0x27004", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"US/0x27004", "Zadozer Edovovuz 2", "Center frequency band 1", "26"},
    {"US/0x27004", "Phase Rotator", "Start frequency", "700"},
    {"US/0x27004", "Pre Compressor", "Number of AGC bands", "1"},
    {"US/0x27004", "Pre Compressor", "Maximum volume - Band 1", "47019.215"},
    {"US/0x27004", "Post Agc Compressor", "Compressor Type", "Old"},
    {"US/0x27004", "Post Agc Compressor", "Ratio", "19.99656"},
    {"US/0x27004", "Stereo Delay", "Boost", "0.5"},
    {"US/0x27004", "Dovo Duze", "Volume 1", "1.42"},
    {"US/0x27004", "Multiband Compressor 3", "Number of bands", "7"},
    {"US/0x27004", "Multiband Compressor 3", "Compressor Type", "New"},
    {"US/0x27004", "Multiband Compressor 3", "Center frequency band 1", "59.517113"},
    {"US/0x27004", "Multiband Compressor 3", "Limit level band 4", "88411.41"},
    {"US/0x27004", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.05335147"},
    {"US/0x27004", "Multiband Compressor 5", "Number of bands", "7"},
    {"US/0x27004", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.32854593"},
    {"US/0x27004", "Bass Boost", "Drive", "0.71"},
    {"US/0x27004", "Final Limiter", "Enabled", "0"},
    {"US/0x27004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x27004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x27004", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"US/0x27004", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    {"US/0x27004", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x27004", "Post Agc Compressor", "PEQ 23281 Hz", "-6.285715"},
    {"US/0x27004", "Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x27004", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x27004", "Singleband Compressor 2", "PEQ 10 Hz", "-9.55102"},
    {"US/0x27004", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.346938"},
    {"US/0x27004", "Common", "PER 10 Hz", "0.9473684"},
    {"US/0x27004", "Common", "PER 21252 Hz", "0"},
    // 0x27004 in the web and generic categories
    {"WEB/0x27004", "BS412", "Input amplification", "1"},
    {"WEB/0x27004", "FM Transmitter", "Enabled", "0"},
    {"WEB/0x27004", "Common", "Hard limit output", "1"},
    {"GEN/0x27004", "Common", "Post amplifier", "0.92"},
    {"GEN/0x27004", "Common", "Hard limit output", "0"},
    {"GEN/0x27004", "Phase Rotator", "Enabled", "0"},
    {"GEN/0x27004", "Final Limiter", "Enabled", "1"},
    {"GEN/0x27004", "Final Limiter", "Pre-amp", "0.4"},
    // 0x27005: 0x27004 with its differences
    {"EUROPE/0x27005", "FM Transmitter", "Pre-emphasis time", "50"},
    {"EUROPE/0x27005", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"EUROPE/0x27005", "BS412", "Input amplification", "0.66"},
    {"EUROPE/0x27005", "BS412", "Use composite clipping", "1"},
    {"EUROPE/0x27005", "BS412", "Allowed dynamics (dB)", "2.75"},  // as 0x27004
    {"EUROPE/0x27005", "Common", "Pre amplifier", "10"},
    {"EUROPE/0x27005", "Common", "Extra loudness", "1.39"},
    {"EUROPE/0x27005", "Common", "Extra loudness - Ruriravuvo - Allow some overshoots", "1"},
    {"EUROPE/0x27005", "Noise Gate", "Noise level", "0.31516418"},
    {"EUROPE/0x27005", "Noise Gate", "Relative noise gate level - Band 7", "2.4721358"},
    {"EUROPE/0x27005", "Zadozer Edovovuz 2", "Number of bands", "8"},
    {"EUROPE/0x27005", "Zadozer Edovovuz 2", "Global multiplier", "0.2220334"},
    {"EUROPE/0x27005", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.017200001"},
    // above the parameter's limit of 4, kept as the body gives it
    {"EUROPE/0x27005", "Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 1", "10"},
    {"EUROPE/0x27005", "Phase Rotator", "Start frequency", "700"},  // as 0x27004
    {"EUROPE/0x27005", "Pre Compressor", "Number of AGC bands", "3"},
    {"EUROPE/0x27005", "Pre Compressor", "Maximum volume - Band 1", "35000"},
    {"EUROPE/0x27005", "Post Agc Compressor", "Compressor Type", "New"},
    {"EUROPE/0x27005", "Post Agc Compressor", "Ratio", "1000"},
    {"EUROPE/0x27005", "Multiband Compressor 3", "Drive", "3.5480227"},
    {"EUROPE/0x27005", "Multiband Compressor 5", "Number of bands", "6"},
    {"EUROPE/0x27005", "Multiband Compressor 5", "Center frequency band 1", "104.97061"},
    {"EUROPE/0x27005", "Multiband Compressor 5", "Ratio band 2", "3.0042884"},
    {"EUROPE/0x27005", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.42333564"},
    {"EUROPE/0x27005", "Output Filter", "Lowpass filter", "18500"},
    {"EUROPE/0x27005", "Singleband Compressor 2", "Compressor Type", "New"},
    {"EUROPE/0x27005", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x27005", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x27005", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x27005", "Pre Compressor", "PEQ 23281 Hz", "0.0816332"},
    {"EUROPE/0x27005", "Post Agc Compressor", "PEQ 10 Hz", "-3.4285712"},
    {"EUROPE/0x27005", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"EUROPE/0x27005", "Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x27005", "Equalizer", "PEQ 23281 Hz", "0.1224485"},
    {"EUROPE/0x27005", "Singleband Compressor 2", "PEQ 10 Hz", "-8.163265"},
    {"EUROPE/0x27005", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.836735"},
    {"EUROPE/0x27005", "Common", "PER 10 Hz", "0"},
    {"EUROPE/0x27005", "Common", "PER 21252 Hz", "0"},
    {"WEB/0x27005", "BS412", "Input amplification", "0.52"},
    {"GEN/0x27005", "Final Limiter", "Pre-amp", "0.6"},
    {"GEN/0x27005", "Lossy compression output optimization", "Enabled", "0"},  // the body sets it on
    // 0x25001: the core settings only
    {"WEB/0x25001", "Common", "Post amplifier", "0.95"},
    {"WEB/0x25001", "Common", "Pre amplifier", "6.357"},
    {"WEB/0x25001", "Common", "Extra loudness", "0.63"},
    {"WEB/0x25001", "FM Transmitter", "Enabled", "0"},
    {"WEB/0x25001", "Declipper", "Maximum restored peak", "2.75"},
    {"WEB/0x25001", "Dequantizer", "Enabled", "1"},
    {"WEB/0x25001", "Delossifier", "Enabled", "0"},
    {"WEB/0x25001", "Zadozer Edovovuz 2", "Number of bands", "5"},
    {"WEB/0x25001", "Zadozer Edovovuz 2", "Global multiplier", "0.17543378"},
    {"WEB/0x25001", "Phase Rotator", "Start frequency", "2118"},
    {"WEB/0x25001", "Pre Compressor", "Number of AGC bands", "2"},
    {"WEB/0x25001", "Pre Compressor", "Maximum volume - Band 1", "34822.24"},
    {"WEB/0x25001", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x25001", "Post Agc Compressor", "Detection type", "RMS (improved)"},
    {"WEB/0x25001", "Equalizer", "Enabled", "0"},
    {"WEB/0x25001", "Multiband Compressor 3", "Number of bands", "5"},
    {"WEB/0x25001", "Multiband Compressor 3", "Drive", "12.145447"},
    {"WEB/0x25001", "Multiband Compressor 3", "Band 1 coupling to band 2", "0"},
    {"WEB/0x25001", "Multiband Compressor 5", "Number of bands", "6"},
    {"WEB/0x25001", "Multiband Compressor 5", "Center frequency band 1", "99.62645"},
    {"WEB/0x25001", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.5203482"},
    {"WEB/0x25001", "Output Filter", "Highpass filter", "40"},
    {"WEB/0x25001", "Singleband Compressor 2", "Enabled", "0"},
    {"WEB/0x25001", "Phase Equalizer", "PEQ 10 Hz", "53.469387"},
    {"WEB/0x25001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x25001", "Pre Compressor", "PEQ 10 Hz", "-11.020409"},
    {"WEB/0x25001", "Pre Compressor", "PEQ 23281 Hz", "-11.836735"},
    {"WEB/0x25001", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x25001", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x25001", "Equalizer", "PEQ 10 Hz", "-0.1224493"},
    {"WEB/0x25001", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"WEB/0x25001", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x25001", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x25001", "Common", "PER 10 Hz", "4.736842"},
    {"WEB/0x25001", "Common", "PER 21252 Hz", "4.1089497"},
    {"GEN/0x25001", "Common", "Post amplifier", "0.92"},
    {"GEN/0x25001", "Common", "Hard limit output", "0"},
    {"GEN/0x25001", "Final Limiter", "Pre-amp", "0.25"},
    // 0x25002: another equaliser curve, other multiband drive and coupling
    {"WEB/0x25002", "Equalizer", "Enabled", "0"},
    {"WEB/0x25002", "Equalizer", "PEQ 10 Hz", "-0.6734694"},
    {"WEB/0x25002", "Equalizer", "PEQ 23281 Hz", "0.1224485"},
    {"WEB/0x25002", "Multiband Compressor 3", "Drive", "9.746145"},
    {"WEB/0x25002", "Multiband Compressor 3", "Center frequency band 1", "149.85143"},
    {"WEB/0x25002", "Multiband Compressor 5", "Output level", "0.91"},
    {"WEB/0x25002", "Multiband Compressor 5", "Drive", "1.5852835"},
    {"WEB/0x25002", "Common", "Extra loudness", "0.63"},  // as 0x25001
    {"GEN/0x25002", "Final Limiter", "Pre-amp", "0.3"},
    // 0x25003: the equaliser on, four Multiband Compressor 3 bands
    {"WEB/0x25003", "Equalizer", "Enabled", "1"},
    {"WEB/0x25003", "Equalizer", "PEQ 10 Hz", "-0.6734694"},
    {"WEB/0x25003", "Equalizer", "PEQ 23281 Hz", "0.1224485"},
    {"WEB/0x25003", "Multiband Compressor 3", "Number of bands", "4"},
    {"WEB/0x25003", "Multiband Compressor 3", "Center frequency band 1", "139.68257"},
    {"WEB/0x25003", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.006843255"},
    {"WEB/0x25003", "Multiband Compressor 5", "Output level", "1"},
    {"WEB/0x25003", "Delossifier", "Spectral hole filler - Enabled", "1"},
    {"WEB/0x25003", "Stereo Delay", "Boost", "2"},
    {"WEB/0x25003", "Common", "Extra loudness", "0.6"},
    {"GEN/0x25003", "Final Limiter", "Pre-amp", "0.25"},
    // The dispatcher's closing crossover step follows the body's frequencies
    // in the defaults only: the exported values stay the body's, above each
    // band count too.
    {"WEB/0x25003", "Multiband Compressor 3", "Center frequency band 5", "16500"},
    {"WEB/0x25003", "Multiband Compressor 3", "RMS block size band 2", "22.285849"},
    {"WEB/0x25003", "Multiband Compressor 3", "RMS block size band 9", "2.297526"},
    {"WEB/0x25003", "Multiband Compressor 3", "Limiter attack distortion band 2", "0.020625"},
    {"WEB/0x25003", "Zadozer Edovovuz 2", "Center frequency band 9", "22200"},
    {"US/0x27004", "Multiband Compressor 3", "Center frequency band 8", "19500"},
    {"US/0x27004", "Multiband Compressor 5", "Center frequency band 9", "22000"},
    {"EUROPE/0x27005", "Zadozer Edovovuz 2", "Center frequency band 9", "14765.096"},
};

// Related presets are checked by what they share as well as by what they change. For 0x27005,
// Allowed dynamics 2.75 and Start frequency 700 must stay as in 0x27004, while Pre amplifier goes
// from 15.854 to 10 and the AGC bands from 1 to 3. 0x25002 and 0x25003 have the same equaliser end
// points, -0.6734694 and 0.1224485, but only 0x25003 switches the section on, so both the curve
// and the switch need entries. On the generic rows the Final Limiter pre-amp depends on the
// preset: 0.4, 0.6, 0.25, 0.3 and 0.25 in table order.
TEST(Presets27004To25003Run, ExportsCarryThePresetsSettings) {
    // The whole table is handed over in one call, including the closing entries for bands that are
    // not in use. WEB/0x25003 has 4 bands in Multiband Compressor 3, yet band 5 must still export
    // 16500; US/0x27004 has 7 and must keep 19500 for band 8; EUROPE/0x27005 has 8 Zadozer
    // Edovovuz 2 bands and must keep 14765.096 for band 9. If the dispatcher's crossover step
    // wrote its results into the settings instead of the defaults, entries like these could change
    // although the bands in use still matched, which is why they are listed apart from the others.
    fm_presets::expect_exported_settings(kSettings);
}

// One row per preset; each is a test of its own, so they run side by side.
class Presets27004To25003Audio : public ::testing::TestWithParam<const char*> {};

// Runs once per row listed below, so each preset and category pair passes or fails under its own
// name. The chosen rows reach quite different output ends: US/0x27004 has the FM transmitter
// settings, the hard limit on and the final limiter off, WEB/0x25001 has the transmitter off, and
// GEN/0x27004 has the hard limit off with the final limiter on at pre-amp 0.4. Staying below full
// scale therefore has to be shown for each of them separately. The quiet programme matters beside
// the loud one because gates and gain control respond to level, so a loud signal alone would
// exercise less of them.
TEST_P(Presets27004To25003Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // The parameter is the complete row key, category and preset together, and the category part
    // cannot be dropped: 0x27004 has Post amplifier 1 on its US row and 0.92 on its GEN row, so
    // the same preset number gives different processing. Keys must use this table's spelling, GEN
    // and not GENERIC. The comparison with the imported export also bears on values such as the
    // Smooth time of 10 on EUROPE/0x27005: if the import limited it to 4 while the preset itself
    // ran with 10, the two outputs could differ even though the exported text was right.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// Seven of the twelve rows in kSettings are processed as audio, and each of the five presets
// appears at least once: 0x27004 on US and GEN, 0x27005 on EUROPE and WEB, and the 0x2500x presets
// on one row each, alternating between WEB and GEN. The remaining five rows, such as GEN/0x27005
// and WEB/0x25002, are covered by their settings alone, so a new row in the table gets no audio
// test until it is added here too. Rows is only the prefix of the test names; the fixture name
// after it keeps them apart from the tests of other presets.
INSTANTIATE_TEST_SUITE_P(Rows, Presets27004To25003Audio,
                         ::testing::Values("US/0x27004", "GEN/0x27004", "EUROPE/0x27005", "WEB/0x27005",
                                           "WEB/0x25001", "GEN/0x25002", "WEB/0x25003"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
