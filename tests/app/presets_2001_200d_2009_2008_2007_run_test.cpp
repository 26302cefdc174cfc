// The FM presets 0x2001 (with its BS412 row 0x2012), 0x200d, 0x2009, 0x2008
// and 0x2007 through the program: the settings that -p exports are the presets'
// own (a few per section, the first and last point of every curve, and what
// the dispatcher and the closing crossover call leave), and each preset
// processes a loud and a quiet programme without cutting at full scale, the
// same as the import of its own export.
#include <gtest/gtest.h>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The category in the row name is part of the expectation: 0x2001 sets no pre-emphasis time, so
// the same body must give 75 on US and 50 on EUROPE. The closing crossover call also overrides the
// body. For 0x200d, r is 300^(1/6), about 2.587, so 2 + 1000 r / 40 is about 66.7 and the minimum
// caps it at 40; for 0x2009, 40 / 16000 gives 0.0025. Changing a body value that one of these
// later steps replaces leaves the entry as it is. Bands above the band count are still exported:
// 0x2008 has 6 bands and expects a centre frequency for band 9.
const Setting kSettings[] = {
    // 0x2001: no pre-emphasis time of its own, the category's holds
    {"US/0x2001", "FM Transmitter", "Pre-emphasis time", "75"},
    {"EUROPE/0x2001", "FM Transmitter", "Pre-emphasis time", "50"},
    {"US/0x2001", "FM Transmitter", "FM lowpass frequency", "15600"},
    {"US/0x2001", "FM Transmitter", "FM overdrive volume", "1.08"},
    {"US/0x2001", "BS412", "Enabled", "0"},
    {"EUROPE/0x2012", "BS412", "Enabled", "1"},  // the dispatcher's, after the body's off
    {"US/0x2001", "BS412", "Allowed dynamics (dB)", "2.75"},
    {"US/0x2001", "BS412", "Composite clipping - Extra loudness - Clipping strictness", "15"},
    {"US/0x2001", "Common", "Pre amplifier", "10"},
    {"US/0x2001", "PNR", "Sigma", "3"},
    {"US/0x2001", "Declipper", "Not clipped if below (absolute)", "2040"},
    {"US/0x2001", "Declipper", "Declip if (type)", "3"},
    {"US/0x2001", "Noise Gate", "Relative noise gate level - Band 7", "8.600145"},
    {"US/0x2001", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"US/0x2001", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"US/0x2001", "Zadozer Edovovuz 2", "Center frequency band 9", "21000"},
    {"US/0x2001", "Pre Compressor", "New style highs AGC - highs frequency", "8121"},
    {"US/0x2001", "Pre Compressor", "AGC block size", "Follow latency"},
    {"US/0x2001", "Post Agc Compressor", "Ratio", "1000"},
    {"US/0x2001", "Post Agc Compressor", "Limit level", "2097152"},
    {"US/0x2001", "Stereo Delay", "Delay", "10"},
    {"US/0x2001", "Multiband Compressor 3", "Drive", "20.547932"},
    {"US/0x2001", "Multiband Compressor 3", "Center frequency band 7", "15145.609"},
    {"US/0x2001", "Multiband Compressor 3", "Band 1 coupling to band 1", "1"},
    {"US/0x2001", "Multiband Compressor 3", "Band 2 coupling to band 1", "0"},
    {"US/0x2001", "Multiband Compressor", "Maximum volume - Band -1", "5149"},
    {"US/0x2001", "Output Filter", "Highpass filter", "28"},
    {"US/0x2001", "Output Filter", "Non-phase-linear highpass filter order", "6"},
    {"US/0x2001", "Singleband Compressor 2", "Limit level", "31221.832"},
    {"US/0x2001", "Common", "Extra loudness", "1.3"},
    {"US/0x2001", "Common", "Extra loudness - Pre-limiter bands", "32"},
    {"US/0x2001", "Common", "Extra loudness - Ruriravuvo enabled", "1"},
    {"US/0x2001", "Pre Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2001", "Pre Compressor", "PEQ 23281 Hz", "2.6938777"},
    {"US/0x2001", "Post Agc Compressor", "PEQ 10 Hz", "2.7755103"},
    {"US/0x2001", "Post Agc Compressor", "PEQ 23281 Hz", "-12"},
    {"US/0x2001", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"US/0x2001", "Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2001", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"US/0x2001", "Singleband Compressor 2", "PEQ 23281 Hz", "-12"},
    {"US/0x2001", "Common", "PER 10 Hz", "11.729323"},
    {"US/0x2001", "Common", "PER 21252 Hz", "0"},
    // 0x200d: no transmitter switch or pre-emphasis time of its own
    {"US/0x200d", "FM Transmitter", "Pre-emphasis time", "75"},
    {"US/0x200d", "FM Transmitter", "RDS signal volume", "4.55"},
    {"US/0x200d", "FM Transmitter", "FM overdrive volume", "1.03"},
    {"US/0x200d", "Common", "Pre amplifier", "39.788"},
    {"US/0x200d", "Declipper", "Enabled", "0"},
    {"US/0x200d", "Declipper", "Not clipped if below (absolute)", "4095"},
    {"US/0x200d", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"US/0x200d", "Pre Compressor", "Gating level", "5498.4927"},
    {"US/0x200d", "Pre Compressor Bass", "Enabled", "1"},
    {"US/0x200d", "Post Agc Compressor", "Knee", "6"},
    {"US/0x200d", "Stereo", "AZIMUTH limit", "60"},
    {"US/0x200d", "Multiband Compressor 3", "Drive", "1.2629921"},
    {"US/0x200d", "Multiband Compressor 3", "Center frequency band 1", "40.46779"},
    {"US/0x200d", "Multiband Compressor 3", "Center frequency band 8", "14345.224"},
    // the closing crossover call: min(40, 2 + 1000 r / 40 Hz), r = (15000 / 50)^(1/6)
    {"US/0x200d", "Multiband Compressor 3", "RMS block size band 1", "40"},
    {"US/0x200d", "Output Filter", "Highpass filter", "30"},
    {"US/0x200d", "Phase Rotator", "Start frequency", "42"},
    {"US/0x200d", "Singleband Compressor 2", "Ratio", "1000"},
    {"US/0x200d", "Singleband Compressor 2", "Output Level", "1.91"},
    {"US/0x200d", "Common", "Extra loudness", "1.26"},
    {"US/0x200d", "Pre Compressor", "PEQ 10 Hz", "-8.408163"},
    {"US/0x200d", "Pre Compressor", "PEQ 23281 Hz", "1.877552"},
    {"US/0x200d", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x200d", "Post Agc Compressor", "PEQ 23281 Hz", "-6.285715"},
    {"US/0x200d", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"US/0x200d", "Equalizer", "PEQ 23281 Hz", "-8.938776"},
    {"US/0x200d", "Singleband Compressor 2", "PEQ 10 Hz", "-9.55102"},
    {"US/0x200d", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.346938"},
    // 0x2009: the body's 50 us gives way to the category's 75 us
    {"US/0x2009", "FM Transmitter", "Pre-emphasis time", "75"},
    {"US/0x2009", "FM Transmitter", "Pilot signal volume", "8.99"},
    {"US/0x2009", "Common", "Pre amplifier", "25.689"},
    {"US/0x2009", "Noise Gate", "Relative noise gate level - Band 6", "5.6278496"},
    {"US/0x2009", "Zadozer Edovovuz 2", "Global multiplier", "1.0964613"},
    {"US/0x2009", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"US/0x2009", "Pre Compressor", "Maximum volume - Band 1", "50008.816"},
    {"US/0x2009", "Post Agc Compressor", "Ratio", "18.23452"},
    {"US/0x2009", "Stereo", "AZIMUTH limit", "40"},
    {"US/0x2009", "Multiband Compressor 3", "Number of bands", "7"},
    {"US/0x2009", "Multiband Compressor 3", "Center frequency band 3", "313.08017"},
    // the closing crossover call replaces the body's 0.02 with 40 Hz / 16000
    {"US/0x2009", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"US/0x2009", "Output Filter", "Highpass filter linearity", "Yes"},
    {"US/0x2009", "Bass Boost", "Strength", "0.18"},
    {"US/0x2009", "Phase Rotator", "Start frequency", "400"},
    {"US/0x2009", "Singleband Compressor 2", "Threshold level", "25391.234"},
    {"US/0x2009", "Common", "Extra loudness", "0.99"},
    {"US/0x2009", "Pre Compressor", "PEQ 10 Hz", "-6.5306125"},
    {"US/0x2009", "Pre Compressor", "PEQ 23281 Hz", "1.8775517"},
    {"US/0x2009", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2009", "Post Agc Compressor", "PEQ 23281 Hz", "-3.346939"},
    {"US/0x2009", "Equalizer", "PEQ 10 Hz", "-8.877551"},
    {"US/0x2009", "Equalizer", "PEQ 23281 Hz", "0.0612249"},
    {"US/0x2009", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2009", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2009", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"US/0x2009", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408"},
    // 0x2008: its own values, and those of 0x2009 where it names none
    {"EUROPE/0x2008", "FM Transmitter", "Pre-emphasis time", "50"},
    {"EUROPE/0x2008", "Common", "Pre amplifier", "21.361"},
    {"EUROPE/0x2008", "Declipper", "Enabled", "0"},
    {"EUROPE/0x2008", "Declipper", "Maximum restored peak", "4"},
    {"EUROPE/0x2008", "Noise Gate", "Noise level", "0.10107365"},
    {"EUROPE/0x2008", "Zadozer Edovovuz 2", "Punch rise time - band 3", "0.0061"},
    {"EUROPE/0x2008", "Multiband Compressor 3", "Number of bands", "6"},
    {"EUROPE/0x2008", "Multiband Compressor 3", "Center frequency band 9", "21750"},
    {"EUROPE/0x2008", "Multiband Compressor 3", "Ratio band 2", "26.908709"},
    {"EUROPE/0x2008", "Multiband Compressor 3", "Limiter attack distortion band 4", "0.04"},
    {"EUROPE/0x2008", "Multiband Compressor", "Relative clip position - Band -1", "2.0671854"},
    {"EUROPE/0x2008", "Output Filter", "Highpass filter", "41"},
    {"EUROPE/0x2008", "Phase Rotator", "Number of rotations", "1.36"},
    {"EUROPE/0x2008", "Singleband Compressor 2", "Ratio", "13.182935"},
    {"EUROPE/0x2008", "Common", "Extra loudness", "1.09"},
    {"EUROPE/0x2008", "Pre Compressor", "PEQ 10 Hz", "-6.5306125"},
    {"EUROPE/0x2008", "Pre Compressor", "PEQ 23281 Hz", "1.8775517"},
    {"EUROPE/0x2008", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"EUROPE/0x2008", "Post Agc Compressor", "PEQ 23281 Hz", "-3.346939"},
    {"EUROPE/0x2008", "Equalizer", "PEQ 10 Hz", "-8.816326"},
    {"EUROPE/0x2008", "Equalizer", "PEQ 23281 Hz", "-0.0612241"},
    {"EUROPE/0x2008", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"EUROPE/0x2008", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"EUROPE/0x2008", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"EUROPE/0x2008", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408"},
    // 0x2007
    {"US/0x2007", "Zadozer Edovovuz 2", "Global multiplier", "0.9025"},
    {"US/0x2007", "Zadozer Edovovuz 2", "Center frequency band 1", "26"},
    {"US/0x2007", "Pre Compressor Bass", "Maximum relative volume", "1"},
    {"US/0x2007", "Post Agc Compressor", "Limit level", "292610.62"},
    {"US/0x2007", "Multiband Compressor 3", "Center frequency band 2", "160.1063"},
    {"US/0x2007", "Multiband Compressor 3", "Ratio band 3", "995.01"},
    {"US/0x2007", "Output Filter", "Non-phase-linear highpass filter order", "8"},
    {"US/0x2007", "Bass Boost", "Clip level", "1.3"},
    {"US/0x2007", "Singleband Compressor 2", "Enabled", "0"},
    {"US/0x2007", "Common", "Extra loudness - Allow more distortion", "1"},
    {"US/0x2007", "Pre Compressor", "PEQ 10 Hz", "-6.5306125"},
    {"US/0x2007", "Pre Compressor", "PEQ 23281 Hz", "1.8775517"},
    {"US/0x2007", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"US/0x2007", "Post Agc Compressor", "PEQ 23281 Hz", "-3.346939"},
    {"US/0x2007", "Equalizer", "PEQ 10 Hz", "-8.816326"},
    {"US/0x2007", "Equalizer", "PEQ 23281 Hz", "-0.0612241"},
    {"US/0x2007", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"US/0x2007", "Phase Equalizer", "PEQ 43 Hz", "7.619047"},
    {"US/0x2007", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"US/0x2007", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"US/0x2007", "Singleband Compressor 2", "PEQ 23281 Hz", "-7.020408"},
};

// Entries for different presets can be alike, so look for the ones that tell them apart before
// removing any. 0x2009, 0x2008 and 0x2007 expect the same end points in the Pre Compressor, the
// Post Agc Compressor and Singleband Compressor 2. The Equalizer's last point separates 0x2009
// (0.0612249) from the other two (-0.0612241), and the Phase Equalizer's 7.619047 at 43 Hz is a
// point inside the curve that its zero end points would not reveal. For 0x2007 the curve of
// Singleband Compressor 2 is checked although that section is off, as an export carries it either
// way.
TEST(FmPresets2001To2009Run, ExportsCarryThePresetsSettings) {
    fm_presets::expect_exported_settings(kSettings);
}

// One row per body; each is a test of its own, so they run side by side.
class FmPresets2001To2009Audio : public ::testing::TestWithParam<const char*> {};

// The row is handed on unchanged, and it selects more than the preset's body: the category settles
// the pre-emphasis time and the dispatcher may switch a section on. Both a loud and a quiet
// programme are used because compressors and noise gates act by level, so one level alone would
// leave part of their behaviour untried. Agreement with the imported export shows that the
// exported settings are enough to rebuild the sound; it does not show that the values are the
// intended ones, which is what the table is for.
TEST_P(FmPresets2001To2009Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// 0x2012 is listed beside 0x2001 although it shares that body, because its row ends with BS412 at
// 1 where 0x2001 has 0, so the audio takes a path the plain row does not. EUROPE/0x2001 stands in
// the settings table only; here the body runs as US/0x2001 and EUROPE/0x2012. The parameters are
// plain pointers, which is sound for string literals because they live as long as the program; a
// pointer into a temporary string would dangle by the time the tests run. googletest itself runs
// the tests one after another, so running them side by side takes a runner or sharding that starts
// several processes.
INSTANTIATE_TEST_SUITE_P(FmPresets2001To2009Run, FmPresets2001To2009Audio,
                         ::testing::Values("US/0x2001", "EUROPE/0x2012", "US/0x200d", "US/0x2009",
                                           "EUROPE/0x2008", "US/0x2007"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
