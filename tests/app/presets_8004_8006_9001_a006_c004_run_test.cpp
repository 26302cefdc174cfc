// The presets 0x8004, 0x8006, 0x9001 and 0xa006 (Generic and Web) and
// Generic 0xc004 through the program: the settings that -p exports are the
// presets' own (a few per section and the first and last point of every
// curve), and each row processes a loud and a quiet programme without cutting
// at full scale, the same as the import of its own export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

// The web rows of 0x8004, 0x8006, 0x9001 and 0xa006, so that the post amplifier, extra
// loudness and the final limiter, which the dispatcher sets after the body
// (and switches in the generic category), are left out; the generic rows
// carry the rest alike. Of Generic 0xc004 only settings the dispatcher
// leaves as the body set them.
const Setting kSettings[] = {
    // 0x8004
    {"WEB/0x8004", "PNR", "Enabled", "0"},
    {"WEB/0x8004", "Declipper", "MP3 margin", "0.925"},
    {"WEB/0x8004", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x8004", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x8004", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"WEB/0x8004", "Noise Gate", "Relative noise gate level - Band 1", "2.8764298"},
    {"WEB/0x8004", "Noise Gate", "Relative noise gate level - Band 7", "0.3101309"},
    {"WEB/0x8004", "FM Hiss", "FM delay", "2.5"},
    {"WEB/0x8004", "Common", "Pre amplifier", "10"},
    {"WEB/0x8004", "Zadozer Edovovuz 2", "Number of bands", "5"},
    {"WEB/0x8004", "Zadozer Edovovuz 2", "Center frequency band 1", "40"},
    {"WEB/0x8004", "Zadozer Edovovuz 2", "Punch rise time - band 1", "0.015699999"},
    {"WEB/0x8004", "Zadozer Edovovuz 2", "Detection type band 9", "Peak"},
    {"WEB/0x8004", "Zadozer Edovovuz 2", "RMS block size band 2", "21.818054"},
    {"WEB/0x8004", "Phase Equalizer", "PEQ 10 Hz", "6.7346945"},
    {"WEB/0x8004", "Phase Equalizer", "PEQ 70 Hz", "3.8775504"},
    {"WEB/0x8004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x8004", "Pre Compressor", "Maximum volume - Band 1", "34675.945"},
    {"WEB/0x8004", "Pre Compressor", "Peq On", "1"},
    {"WEB/0x8004", "Pre Compressor", "PEQ 10 Hz", "-3.346939"},
    {"WEB/0x8004", "Pre Compressor", "PEQ 185 Hz", "2.0408163"},
    {"WEB/0x8004", "Pre Compressor", "PEQ 23281 Hz", "3.8367348"},
    {"WEB/0x8004", "Post Agc Compressor", "Enabled", "0"},
    {"WEB/0x8004", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x8004", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x8004", "Equalizer", "PEQ 10 Hz", "3.0612245"},
    {"WEB/0x8004", "Equalizer", "PEQ 3429 Hz", "1.897959"},
    {"WEB/0x8004", "Equalizer", "PEQ 23281 Hz", "2.7551017"},
    {"WEB/0x8004", "Multiband Compressor 3", "Center frequency band 1", "29.63003"},
    {"WEB/0x8004", "Multiband Compressor 3", "Limit level band 1", "41366.324"},
    {"WEB/0x8004", "Multiband Compressor 3", "Band 1 coupling to band 3", "0.003503488"},
    {"WEB/0x8004", "Multiband Compressor 3", "Band 9 coupling to band 8", "0.5"},
    {"WEB/0x8004", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x8004", "Multiband Compressor 5", "Center frequency band 1", "100.247314"},
    {"WEB/0x8004", "Multiband Compressor 5", "Attack (time to drop 86% in ms) band 1", "599.7884"},
    {"WEB/0x8004", "Multiband Compressor 5", "Band 3 coupling to band 2", "0.15509973"},
    {"WEB/0x8004", "Output Filter", "Highpass filter", "30"},
    {"WEB/0x8004", "Singleband Compressor 2", "Compressor Type", "Old"},
    {"WEB/0x8004", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x8004", "Singleband Compressor 2", "PEQ 490 Hz", "-11.999999"},
    {"WEB/0x8004", "Singleband Compressor 2", "PEQ 9072 Hz", "-11.931257"},
    {"WEB/0x8004", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.918367"},
    {"WEB/0x8004", "Common", "Extra loudness - Pre-limiter bands", "32"},
    {"WEB/0x8004", "Common", "Extra loudness - Controlled Distortion - IMD threshold", "3.5"},
    {"WEB/0x8004", "Common", "PER 10 Hz", "4.2406015"},
    {"WEB/0x8004", "Common", "PER 301 Hz", "0.9022558"},
    {"WEB/0x8004", "Common", "PER 21252 Hz", "0"},
    // 0x8006
    {"WEB/0x8006", "Delossifier", "Maximum relative volume reduction", "1.75"},
    {"WEB/0x8006", "Zadozer Edovovuz 2", "Center frequency band 1", "80.02613"},
    {"WEB/0x8006", "Zadozer Edovovuz 2", "Steepness left band 2", "64"},
    {"WEB/0x8006", "Phase Equalizer", "PEQ 10 Hz", "10.000001"},
    {"WEB/0x8006", "Phase Equalizer", "PEQ 185 Hz", "4.0816326"},
    {"WEB/0x8006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x8006", "Pre Compressor", "Maximum volume - Band 1", "34685.95"},
    {"WEB/0x8006", "Pre Compressor", "PEQ 10 Hz", "-4.979592"},
    {"WEB/0x8006", "Pre Compressor", "PEQ 26 Hz", "-2.4816325"},
    {"WEB/0x8006", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x8006", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x8006", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x8006", "Equalizer", "PEQ 10 Hz", "3.0612245"},
    {"WEB/0x8006", "Equalizer", "PEQ 3429 Hz", "2.0204082"},
    {"WEB/0x8006", "Equalizer", "PEQ 23281 Hz", "2.9999995"},
    {"WEB/0x8006", "Multiband Compressor 3", "Center frequency band 1", "34.616096"},
    {"WEB/0x8006", "Multiband Compressor 3", "Flat Frequency Response compatibility mode (bad)",
     "0"},
    {"WEB/0x8006", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.01955442"},
    {"WEB/0x8006", "Multiband Compressor 3", "Band 7 coupling to band 8", "0"},
    {"WEB/0x8006", "Multiband Compressor 5", "Center frequency band 1", "34.749943"},
    {"WEB/0x8006", "Multiband Compressor 5", "Band 2 coupling to band 1", "0.13277498"},
    {"WEB/0x8006", "Output Filter", "Highpass filter", "25"},
    {"WEB/0x8006", "Singleband Compressor 2", "PEQ 10 Hz", "1.8775517"},
    {"WEB/0x8006", "Singleband Compressor 2", "PEQ 9072 Hz", "-11.931257"},
    {"WEB/0x8006", "Singleband Compressor 2", "PEQ 23281 Hz", "-11.918367"},
    {"WEB/0x8006", "Common", "Extra loudness - Pre-limiter bands", "16"},
    {"WEB/0x8006", "Common", "Extra loudness - New highs gap protection", "3"},
    {"WEB/0x8006", "Common", "PER 10 Hz", "4.2406015"},
    {"WEB/0x8006", "Common", "PER 21252 Hz", "0"},
    // 0x9001
    {"WEB/0x9001", "Common", "Pre amplifier", "25.828"},
    {"WEB/0x9001", "Declipper", "MP3 margin", "1"},
    {"WEB/0x9001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x9001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x9001", "Pre Compressor", "Maximum volume - Band 1", "56285.47"},
    {"WEB/0x9001", "Pre Compressor", "PEQ 10 Hz", "-8.244898"},
    {"WEB/0x9001", "Pre Compressor", "PEQ 23281 Hz", "3.020408"},
    {"WEB/0x9001", "Post Agc Compressor", "Relative threshold level", "0.73571956"},
    {"WEB/0x9001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x9001", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123"},
    {"WEB/0x9001", "Equalizer", "PEQ 10 Hz", "6.244898"},
    {"WEB/0x9001", "Equalizer", "PEQ 26 Hz", "8.510204"},
    {"WEB/0x9001", "Equalizer", "PEQ 23281 Hz", "2.142857"},
    {"WEB/0x9001", "Multiband Compressor 3", "Center frequency band 1", "40"},
    {"WEB/0x9001", "Multiband Compressor 3", "Center frequency band 9", "15000"},
    {"WEB/0x9001", "Multiband Compressor 3", "Limiter attack distortion band 1", "0.0025"},
    {"WEB/0x9001", "Multiband Compressor 3", "Limiter attack distortion band 4", "0.02625"},
    {"WEB/0x9001", "Multiband Compressor 3", "Limiter attack distortion band 9", "0.04"},
    {"WEB/0x9001", "Output Filter", "Highpass filter", "30"},
    {"WEB/0x9001", "Singleband Compressor 2", "Threshold level", "14720.375"},
    {"WEB/0x9001", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"WEB/0x9001", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755"},
    {"WEB/0x9001", "Common", "Extra loudness - De-esser limit", "61581"},
    // 0xa006
    {"WEB/0xa006", "PNR", "Enabled", "0"},
    {"WEB/0xa006", "Declipper", "MP3 margin", "0.925"},
    {"WEB/0xa006", "Common", "Pre amplifier", "20.662"},
    {"WEB/0xa006", "Zadozer Edovovuz 2", "Number of bands", "9"},
    {"WEB/0xa006", "Zadozer Edovovuz 2", "Center frequency band 1", "26"},
    {"WEB/0xa006", "Phase Equalizer", "PEQ 10 Hz", "47.55102"},
    {"WEB/0xa006", "Phase Equalizer", "PEQ 185 Hz", "7.9591837"},
    {"WEB/0xa006", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xa006", "Pre Compressor", "Maximum volume - Band 1", "85692.414"},
    {"WEB/0xa006", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0xa006", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0xa006", "Post Agc Compressor", "PEQ 10 Hz", "-0.7346935"},
    {"WEB/0xa006", "Post Agc Compressor", "PEQ 6299 Hz", "0"},
    {"WEB/0xa006", "Post Agc Compressor", "PEQ 23281 Hz", "-11.183673"},
    {"WEB/0xa006", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0xa006", "Equalizer", "PEQ 79 Hz", "2.938776"},
    {"WEB/0xa006", "Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0xa006", "Dovo Duze", "Enabled", "1"},
    {"WEB/0xa006", "Dovo Duze", "Before Multibands", "Before Multibands"},
    {"WEB/0xa006", "Dovo Duze", "Peak frequency 1", "50"},
    {"WEB/0xa006", "Dovo Duze", "Peak frequency 2", "85"},
    {"WEB/0xa006", "Multiband Compressor 3", "Center frequency band 1", "78.03689"},
    {"WEB/0xa006", "Multiband Compressor 3", "Band 1 SBC threshold", "2.5"},
    {"WEB/0xa006", "Multiband Compressor 3", "Band 2 coupling to band 1", "0"},
    {"WEB/0xa006", "Multiband Compressor 3", "Band 2 coupling to band 2", "1"},
    {"WEB/0xa006", "Multiband Compressor 5", "Center frequency band 1", "56.888897"},
    {"WEB/0xa006", "Multiband Compressor 5", "Combine with previous filter", "0"},
    {"WEB/0xa006", "Multiband Compressor 5", "Band 9 SBC power", "2"},
    {"WEB/0xa006", "Multiband Compressor 5", "Band 9 coupling to band 9", "1"},
    {"WEB/0xa006", "Output Filter", "Highpass filter", "20"},
    {"WEB/0xa006", "Singleband Compressor 2", "PEQ 10 Hz", "-7.265306"},
    {"WEB/0xa006", "Singleband Compressor 2", "PEQ 6299 Hz", "0"},
    {"WEB/0xa006", "Singleband Compressor 2", "PEQ 23281 Hz", "-0.4081635"},
    {"WEB/0xa006", "Lossy compression output optimization", "Spike Protation pre-emphasis time FM",
     "0"},
    {"WEB/0xa006", "Common", "Relative loudness for non-FM", "0.7"},
    {"WEB/0xa006", "Common", "Extra loudness - Pre-limiter bands", "128"},
    {"WEB/0xa006", "Common", "Extra loudness - De-esser limit", "200000"},
    {"WEB/0xa006", "Common", "PER 10 Hz", "0"},
    {"WEB/0xa006", "Common", "PER 21252 Hz", "0"},
    // Generic 0xc004 (no web row: the web 0xc004 has a body of its own)
    {"GENERIC/0xc004", "PNR", "Enabled", "0"},
    {"GENERIC/0xc004", "Declipper", "MP3 margin", "1"},
    {"GENERIC/0xc004", "Delossifier", "Maximum relative volume reduction", "1.5"},
    {"GENERIC/0xc004", "Common", "Pre amplifier", "3.983"},
    {"GENERIC/0xc004", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"GENERIC/0xc004", "Zadozer Edovovuz 2", "Center frequency band 2", "130"},
    {"GENERIC/0xc004", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"GENERIC/0xc004", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"GENERIC/0xc004", "Pre Compressor", "Maximum volume - Band 1", "21870.707"},
    {"GENERIC/0xc004", "Pre Compressor", "PEQ 10 Hz", "-8.244898"},
    {"GENERIC/0xc004", "Pre Compressor", "PEQ 900 Hz", "0"},
    {"GENERIC/0xc004", "Pre Compressor", "PEQ 23281 Hz", "3.020408"},
    {"GENERIC/0xc004", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"GENERIC/0xc004", "Post Agc Compressor", "PEQ 1296 Hz", "-5.387755"},
    {"GENERIC/0xc004", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123"},
    {"GENERIC/0xc004", "Stereo", "AZIMUTH limit", "60"},
    {"GENERIC/0xc004", "Equalizer", "PEQ 10 Hz", "-0.0612241"},
    {"GENERIC/0xc004", "Equalizer", "PEQ 133 Hz", "1.8367349"},
    {"GENERIC/0xc004", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"GENERIC/0xc004", "Multiband Compressor 3", "Center frequency band 1", "45.54843"},
    {"GENERIC/0xc004", "Multiband Compressor 5", "Center frequency band 9", "21000"},
    {"GENERIC/0xc004", "Output Filter", "Highpass filter", "28"},
    {"GENERIC/0xc004", "Singleband Compressor 2", "Compressor Type", "New"},
    {"GENERIC/0xc004", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102"},
    {"GENERIC/0xc004", "Singleband Compressor 2", "PEQ 1296 Hz", "-3.102041"},
    {"GENERIC/0xc004", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755"},
    {"GENERIC/0xc004", "Common", "Extra loudness - Pre-limiter bands", "2048"},
    {"GENERIC/0xc004", "Common", "Extra loudness - De-esser limit", "72341"},
    {"GENERIC/0xc004", "Common", "PER 10 Hz", "3.067669"},
    {"GENERIC/0xc004", "Common", "PER 21252 Hz", "3.0225563"},
};

// The same setting is listed for several presets so that a row running the wrong body is noticed.
// "Extra loudness - Pre-limiter bands" is 32 for 0x8004, 16 for 0x8006, 128 for 0xa006 and 2048
// for 0xc004. The highpass of 30 does not separate 0x8004 from 0x9001, but their pre amplifiers of
// 10 and 25.828 do. Inner curve points matter for a similar reason: the Phase Equalizer of 0x8004
// goes from 6.7346945 at 10 Hz to 0 at 23281 Hz, and the 3.8775504 at 70 Hz fixes a point between
// those ends.
TEST(PresetBodies8004To9001A006C004Run, ExportsCarryThePresetsSettings) {
    // Expected values are held as text because not all of them are numbers: "Block sizes" is
    // "All", "Compressor Type" is "Old" or "New", and "Before Multibands" has its own name as its
    // value. A numeric value column could not hold these entries.
    fm_presets::expect_exported_settings(kSettings);
}

// 0x9001 ends with the table crossovers of its nine bands: the RMS block
// sizes follow from the centre frequencies it sets. The sizes are known to
// four significant digits, so they match within half a unit of the fourth.
TEST(PresetBodies8004To9001A006C004Run, Preset9001DerivesItsBlockSizesFromItsBands) {
    // The directory object is declared first and stays in scope to the end of the test, so it is
    // still there when the exported file is read back.
    ScratchDir dir;
    // This is an ASSERT because the export and the read below both need the directory; with an
    // empty path there is nothing useful left to check.
    ASSERT_FALSE(dir.path().empty());
    // The export has to finish before the file is read. The bare name after -x and the name given
    // to dir.file below refer to the same file, so they must be changed together.
    fm_presets::run_ok(dir, {"-q", "-p", "WEB/0x9001", "-x", "out.kvs"});
    // The export is parsed once into a lookup keyed by section and setting name, and all nine
    // bands are then checked against that single run.
    const auto settings = settings_of(slurp(dir.file("out.kvs")));
    // Entry 0 belongs to band 1, and the sizes shrink as the band number rises, from 40 down to
    // 2.136. The trailing zeros in 22.40 and 4.400 only show the reader the known precision; a
    // double does not keep them, so the tolerance has to be worked out separately below.
    const double sizes[] = {40, 22.40, 11.71, 6.857, 4.400, 3.166, 2.567, 2.278, 2.136};
    // Bands count from 1 because the exported names do. The limit of 9 must equal the number of
    // entries in sizes: a higher limit would read past the end of the array, and a lower one would
    // leave bands unchecked.
    for (int band = 1; band <= 9; ++band) {
        const std::string key = "RMS block size band " + std::to_string(band);
        // All nine bands fail on the same source lines, so the name is attached to any failure
        // message to tell which band it was. The trace ends with each pass of the loop and does
        // not carry over to the next band.
        SCOPED_TRACE(key);
        // The section is needed in the key because Zadozer Edovovuz 2 has settings of the same
        // name, such as "RMS block size band 2". Using find keeps an absent setting
        // distinguishable from an empty one.
        const auto it = settings.find({"Multiband Compressor 3", key});
        // The iterator is dereferenced below, which is undefined for end(), so a missing band
        // stops the whole test here and the bands after it are not checked.
        ASSERT_NE(it, settings.end());
        const double want = sizes[band - 1];
        // The rounded-down logarithm gives the place of the first digit, and three places further
        // down is the fourth digit. For 22.40 the logarithm is about 1.35, which rounds down to 1,
        // so the unit is 10^-2 and the tolerance 0.005. For 6.857 it rounds down to 0, which gives
        // 0.0005. One fixed tolerance would be too loose for the small sizes or too tight for the
        // large ones. The expected sizes must be positive, as the logarithm has no finite value
        // otherwise.
        const double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(want)) - 3);
        // Band 2 thus passes from about 22.395 to 22.405. Text that does not start with a number
        // is read as 0, which fails for every band because the smallest expected size is 2.136.
        // EXPECT lets the loop go on, so one run reports all bands whose size is off.
        EXPECT_NEAR(std::strtod(it->second.c_str(), nullptr), want, half_unit);
    }
}

// One row per body and category; each is a test of its own, so they run side
// by side.
class PresetBodies8004To9001A006C004Audio : public ::testing::TestWithParam<const char*> {};

// The generic rows of 0x8004, 0x8006, 0x9001 and 0xa006 have no entries in kSettings, so within
// these tests they are exercised here alone. Dropping one from the list below would leave that row
// without a check.
TEST_P(PresetBodies8004To9001A006C004Audio,
       LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // This is the only statement on purpose-neutral ground: a fatal gtest failure returns just
    // from the function it occurs in, so any step added after this call would still run after such
    // a failure.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

// The prefix repeats the suite name of the two plain tests above, so the filter
// PresetBodies8004To9001A006C004Run* selects those and all nine audio rows. The order of the rows
// carries no meaning, since each is a separate test. The first four bodies appear once per
// category, while 0xc004 has its generic row alone.
INSTANTIATE_TEST_SUITE_P(PresetBodies8004To9001A006C004Run, PresetBodies8004To9001A006C004Audio,
                         ::testing::Values("WEB/0x8004", "GENERIC/0x8004", "WEB/0x8006",
                                           "WEB/0x9001", "GENERIC/0x9001", "GENERIC/0x8006",
                                           "WEB/0xa006", "GENERIC/0xa006", "GENERIC/0xc004"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
