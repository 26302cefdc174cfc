// Presets 0x22003 and 0x22001 on their web and generic "(soft)" rows through the program:
// the settings that -p exports are the preset's own (a few per section, the
// first and last point of every curve, and what the dispatcher writes after
// the body on the generic row), and the rows process a loud and a quiet
// programme without cutting at full scale, the same as the import of their
// own export.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/app/fm_preset_checks.h"

namespace vantrel::testing {
namespace {

using fm_presets::Setting;

const Setting kSettings[] = {
    // 0x22003 on the web row: the body's post amplifier 0.891 gives way to the row's 0.95
    {"WEB/0x22003", "Common", "Post amplifier", "0.949999988"},
    {"WEB/0x22003", "PNR", "Enabled", "0"},
    {"WEB/0x22003", "Declipper", "MP3 input", "1"},
    {"WEB/0x22003", "Declipper", "Declip if (type)", "3"},
    {"WEB/0x22003", "Declipper", "MP3 margin", "0.924999952"},
    {"WEB/0x22003", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x22003", "Delossifier", "Enabled", "0"},
    {"WEB/0x22003", "Noise Gate", "Noise level", "0.997611821"},
    {"WEB/0x22003", "Noise Gate", "Relative noise gate level - Band 7", "0.685919583"},
    {"WEB/0x22003", "FM Hiss", "Enabled", "0"},
    {"WEB/0x22003", "Common", "Pre amplifier", "10.001000404"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Enabled", "1"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Global multiplier", "0.912025094"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Number of bands", "7"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Center frequency band 7", "15000"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Punch rise time - band 2", "0.0078"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Dynamics Detection - band 9", "0.200000003"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "Look-ahead time band 9", "0.5"},
    {"WEB/0x22003", "Zadozer Edovovuz 2", "RMS block size band 2", "21.902616501"},
    {"WEB/0x22003", "Phase Rotator", "Start frequency", "250.313949585"},
    {"WEB/0x22003", "Phase Rotator", "As early as possible", "0"},
    {"WEB/0x22003", "Phase Equalizer", "Lookahead Slope", "0.5"},
    {"WEB/0x22003", "Phase Equalizer", "PEQ 10 Hz", "48.571430206"},
    {"WEB/0x22003", "Phase Equalizer", "PEQ 185 Hz", "0"},
    {"WEB/0x22003", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x22003", "Pre Compressor", "Maximum volume - Band 1", "43674.957031250"},
    {"WEB/0x22003", "Pre Compressor", "Matrix mode", "1"},
    {"WEB/0x22003", "Pre Compressor", "AGC block size", "Follow latency"},
    {"WEB/0x22003", "Pre Compressor", "Attack speed - Band 1", "0.000002918"},
    {"WEB/0x22003", "Pre Compressor", "Decay speed - Band 3", "0.000120713"},
    {"WEB/0x22003", "Pre Compressor", "New style highs AGC - maximum extra highs", "4"},
    {"WEB/0x22003", "Pre Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x22003", "Pre Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x22003", "Pre Compressor Bass", "Decay speed", "0.059332304"},
    {"WEB/0x22003", "Post Agc Compressor", "Compressor Type", "Old"},
    {"WEB/0x22003", "Post Agc Compressor", "Detection type", "RMS"},
    {"WEB/0x22003", "Post Agc Compressor", "Ratio", "3"},
    {"WEB/0x22003", "Post Agc Compressor", "Relative threshold level", "1.5"},
    {"WEB/0x22003", "Post Agc Compressor", "PEQ 10 Hz", "0"},
    {"WEB/0x22003", "Post Agc Compressor", "PEQ 23281 Hz", "0"},
    {"WEB/0x22003", "Stereo", "Stereo Boost strength", "2.001884937"},
    {"WEB/0x22003", "Stereo", "Stereo Image Enabled", "0"},
    {"WEB/0x22003", "Stereo Delay", "Delay", "10"},
    {"WEB/0x22003", "Stereo Delay", "Lowpass end level", "0.5"},
    {"WEB/0x22003", "Channel Delay", "Fake Stereo Enabled", "0"},
    {"WEB/0x22003", "Equalizer", "Enabled", "1"},
    {"WEB/0x22003", "Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x22003", "Equalizer", "PEQ 185 Hz", "0.551020086"},
    {"WEB/0x22003", "Equalizer", "PEQ 23281 Hz", "-7.591836929"},
    {"WEB/0x22003", "Multiband Compressor 3", "Drive", "7.946509361"},
    {"WEB/0x22003", "Multiband Compressor 3", "Output level", "0.189999998"},
    // a value the preset gives in words: no look-ahead
    {"WEB/0x22003", "Multiband Compressor 3", "Look-ahead time band 1", "0"},
    {"WEB/0x22003", "Multiband Compressor 3", "Ratio band 7", "4.996704102"},
    {"WEB/0x22003", "Multiband Compressor 3", "Limit level band 9", "2097152"},
    {"WEB/0x22003", "Multiband Compressor 3", "Detection type band 4", "Peak"},
    {"WEB/0x22003", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.061055545"},
    {"WEB/0x22003", "Multiband Compressor 3", "Band 2 coupling to band 1", "0.328545958"},
    {"WEB/0x22003", "Multiband Compressor 3", "Band 1 coupling to band 7", "0.000196173"},
    {"WEB/0x22003", "Multiband Compressor 3", "Band 8 coupling to band 7", "0"},
    {"WEB/0x22003", "Multiband Compressor", "Enabled", "0"},
    {"WEB/0x22003", "Multiband Compressor", "Postprocessing enabled", "1"},
    {"WEB/0x22003", "Multiband Compressor 5", "Release multiplier", "2.378391981"},
    {"WEB/0x22003", "Multiband Compressor 5", "Attack (time to drop 86% in ms) band 1", "1.800000072"},
    {"WEB/0x22003", "Multiband Compressor 5", "Limit level band 6", "43420.019531250"},
    {"WEB/0x22003", "Multiband Compressor 5", "Band 7 coupling to band 6", "0.082582280"},
    {"WEB/0x22003", "Dovo Duze", "Enabled", "0"},
    // its first sub-band: 50 Hz at +3.5 dB
    {"WEB/0x22003", "Dovo Duze", "Peak frequency 1", "50"},
    {"WEB/0x22003", "Dovo Duze", "Volume 1", "1.496235609"},
    {"WEB/0x22003", "Output Filter", "Highpass filter linearity", "No"},
    {"WEB/0x22003", "Output Filter", "Lowpass filter", "15000"},
    {"WEB/0x22003", "Bass Boost", "Start lowpass frequency of input filter", "99.712028503"},
    {"WEB/0x22003", "Singleband Compressor 2", "Enabled", "1"},
    {"WEB/0x22003", "Singleband Compressor 2", "Ratio", "1.095619440"},
    {"WEB/0x22003", "Singleband Compressor 2", "PEQ 10 Hz", "0"},
    {"WEB/0x22003", "Singleband Compressor 2", "PEQ 23281 Hz", "0"},
    {"WEB/0x22003", "Singleband Compressor", "AGC RMS style Enabled", "0"},
    {"WEB/0x22003", "Lossy compression output optimization", "Spike Protation pre-emphasis time", "12"},
    {"WEB/0x22003", "Final Limiter", "Pre-limiter relative volume", "1.753455400"},
    {"WEB/0x22003", "Common", "Hard limit output", "1"},
    {"WEB/0x22003", "Common", "Extra loudness", "1.190000057"},
    {"WEB/0x22003", "Common", "Extra loudness - Pre-limiter bands", "64"},
    {"WEB/0x22003", "Common", "Extra loudness - Controlled Distortion - IMD threshold", "3.5"},
    {"WEB/0x22003", "Common", "PER 10 Hz", "1.307393074"},
    {"WEB/0x22003", "Common", "PER 70 Hz", "1.400778294"},
    {"WEB/0x22003", "Common", "PER 21252 Hz", "0"},
    // the generic (soft) row runs the same body; the dispatcher then writes
    // its own post amplifier, switches off the hard limit and the extra
    // loudness, and switches the final limiter on
    {"GENERIC/0x22003", "Multiband Compressor 3", "Drive", "7.946509361"},
    {"GENERIC/0x22003", "Equalizer", "PEQ 23281 Hz", "-7.591836929"},
    {"GENERIC/0x22003", "Common", "Post amplifier", "0.920000017"},
    {"GENERIC/0x22003", "Common", "Hard limit output", "0"},
    {"GENERIC/0x22003", "Common", "Extra loudness - Enabled", "0"},
    {"GENERIC/0x22003", "Final Limiter", "Enabled", "1"},
    // 0x22001 on the web row: it sends no PNR setting, so the switch keeps the
    // value the group reset left in it
    {"WEB/0x22001", "Common", "Post amplifier", "0.949999988"},
    {"WEB/0x22001", "Declipper", "Only declip if tilt can be determined", "0"},
    {"WEB/0x22001", "Declipper", "Declip if (type)", "3"},
    // the declipper, FM hiss and phase rotator values of 0x22005
    {"WEB/0x22001", "Declipper", "MP3 margin", "1"},
    {"WEB/0x22001", "Declipper", "Not clipped if below (absolute)", "4095"},
    {"WEB/0x22001", "FM Hiss", "FM delay median", "7.502121449"},
    {"WEB/0x22001", "Phase Rotator", "Start frequency", "700"},
    {"WEB/0x22001", "Phase Rotator", "Low latency look back samples", "112"},
    {"WEB/0x22001", "Dequantizer", "Block sizes", "All"},
    {"WEB/0x22001", "Noise Gate", "Noise level", "0.10364759"},
    {"WEB/0x22001", "Noise Gate", "Relative noise gate level - Band 7", "10"},
    {"WEB/0x22001", "Common", "Pre amplifier", "19.962999344"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Enabled", "0"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Global multiplier", "0.595604181"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Multiplier - band 1", "0.25"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Multiplier - band 9", "0.40488115"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Center frequency band 9", "21000"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Punch rise time - band 5", "0.004"},
    {"WEB/0x22001", "Zadozer Edovovuz 2", "Smooth time Left (dB/ms) - band 1", "0.199560374"},
    {"WEB/0x22001", "Phase Rotator", "Enabled", "0"},
    {"WEB/0x22001", "Phase Equalizer", "PEQ 10 Hz", "0"},
    {"WEB/0x22001", "Phase Equalizer", "PEQ 23281 Hz", "0"},
    {"WEB/0x22001", "Pre Compressor", "Maximum volume - Band 1", "92285.53125"},
    {"WEB/0x22001", "Pre Compressor", "Matrix mode L+R to L-R channel mix", "-1"},
    {"WEB/0x22001", "Pre Compressor", "Prepare for BS412", "1"},
    {"WEB/0x22001", "Pre Compressor", "Attack speed - Band 1", "0.000043375"},
    {"WEB/0x22001", "Pre Compressor", "Decay speed - Band 3", "0.00004814"},
    {"WEB/0x22001", "Pre Compressor", "New style bass AGC - bass frequency", "70"},
    {"WEB/0x22001", "Pre Compressor", "PEQ 10 Hz", "-8.244897842"},
    {"WEB/0x22001", "Pre Compressor", "PEQ 47 Hz", "-11.918367386"},
    {"WEB/0x22001", "Pre Compressor", "PEQ 49 Hz", "-2.530611992"},
    {"WEB/0x22001", "Pre Compressor", "PEQ 23281 Hz", "3.020407915"},
    {"WEB/0x22001", "Pre Compressor Bass", "Decay speed", "0.002367049"},
    {"WEB/0x22001", "Post Agc Compressor", "Compressor Type", "New"},
    {"WEB/0x22001", "Post Agc Compressor", "Detection type", "RMS (improved)"},
    {"WEB/0x22001", "Post Agc Compressor", "Ratio", "1000"},
    {"WEB/0x22001", "Post Agc Compressor", "Peak mode", "5"},
    {"WEB/0x22001", "Post Agc Compressor", "PEQ 10 Hz", "-12"},
    {"WEB/0x22001", "Post Agc Compressor", "PEQ 23281 Hz", "1.306123018"},
    {"WEB/0x22001", "Stereo", "AZIMUTH change speed", "1.600000024"},
    {"WEB/0x22001", "Stereo", "Stereo Boost Excessive Reverb Protection Enabled", "0"},
    {"WEB/0x22001", "Stereo Delay", "Delay", "10"},
    {"WEB/0x22001", "Channel Delay", "Left Delay", "0"},
    {"WEB/0x22001", "Equalizer", "PEQ 10 Hz", "-0.061224099"},
    {"WEB/0x22001", "Equalizer", "PEQ 23281 Hz", "-9"},
    {"WEB/0x22001", "Multiband Compressor 3", "Drive", "3.349425793"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band coupling - Non-linear", "1"},
    {"WEB/0x22001", "Multiband Compressor 3", "Center frequency band 1", "45.548431396"},
    {"WEB/0x22001", "Multiband Compressor 3", "Release (time to rise 10 dB in ms) band 9", "5927.485839844"},
    {"WEB/0x22001", "Multiband Compressor 3", "Fast Attack enabled band 8", "0"},
    // the loud-burst values that single out bands 3 and 7, a crossover
    // steepness and the release rise speed, all given in words
    {"WEB/0x22001", "Multiband Compressor 3", "Fast Attack Ratio band 3", "8"},
    {"WEB/0x22001", "Multiband Compressor 3", "Loud burst minimum drop band 3", "16"},
    {"WEB/0x22001", "Multiband Compressor 3", "Fast Attack Ratio band 7", "1.25"},
    {"WEB/0x22001", "Multiband Compressor 3", "Steepness right band 3", "35"},
    {"WEB/0x22001", "Multiband Compressor 3", "Steepness left band 4", "38"},
    {"WEB/0x22001", "Multiband Compressor 3", "Release Oil Temperature Rise Speed band 5", "0.00025"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band 1 coupling to band 2", "0.025545241"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band 7 coupling to band 6", "0.013168776"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band 1 coupling to band 7", "0.000000004"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band 7 coupling to band 1", "0.000000004"},
    {"WEB/0x22001", "Multiband Compressor 3", "Band 9 coupling to band 9", "1"},
    {"WEB/0x22001", "Multiband Compressor", "Channel separation steepness protection enabled", "1"},
    {"WEB/0x22001", "Multiband Compressor 5", "Drive", "1.188981414"},
    {"WEB/0x22001", "Multiband Compressor 5", "Limit level band 7", "32133.990234375"},
    {"WEB/0x22001", "Multiband Compressor 5", "Limit before compress band 8", "0"},
    {"WEB/0x22001", "Multiband Compressor 5", "Band 6 coupling to band 7", "0.42937538"},
    {"WEB/0x22001", "Output Filter", "Highpass filter linearity", "Yes"},
    {"WEB/0x22001", "Output Filter", "Lowpass filter", "18500"},
    {"WEB/0x22001", "Bass Boost", "Start lowpass frequency of input filter", "46"},
    {"WEB/0x22001", "Singleband Compressor 2", "Threshold level", "31500.6015625"},
    {"WEB/0x22001", "Singleband Compressor 2", "Fast Attack enabled", "1"},
    {"WEB/0x22001", "Singleband Compressor 2", "Exponential Release", "0.449999988"},
    {"WEB/0x22001", "Singleband Compressor 2", "PEQ 10 Hz", "-11.755102158"},
    {"WEB/0x22001", "Singleband Compressor 2", "PEQ 23281 Hz", "1.387755036"},
    {"WEB/0x22001", "Lossy compression output optimization", "Enabled", "0"},
    {"WEB/0x22001", "Final Limiter", "Pre-limiter enabled", "1"},
    {"WEB/0x22001", "Common", "Extra loudness", "1.059999943"},
    {"WEB/0x22001", "Common", "Extra loudness - Pre-limiter bands", "2048"},
    {"WEB/0x22001", "Common", "Bass protection - Two steps", "1"},
    {"WEB/0x22001", "Common", "Extra loudness - Controlled Distortion Enabled", "0"},
    {"WEB/0x22001", "Common", "PER 10 Hz", "3.067668915"},
    {"WEB/0x22001", "Common", "PER 21252 Hz", "3.022556305"},
    {"GENERIC/0x22001", "Multiband Compressor 3", "Drive", "3.349425793"},
    {"GENERIC/0x22001", "Common", "Post amplifier", "0.920000017"},
    {"GENERIC/0x22001", "Final Limiter", "Enabled", "1"},
};

// This test covers all four rows in one go, because each entry names its own row. The entries
// stand grouped by row: 0x22003 web, 0x22003 generic, 0x22001 web, 0x22001 generic. The generic
// groups are short, since they only sample the shared body and then look at what the dispatcher
// changes. For 0x22003 the post amplifier is expected at 0.95 on the web row and 0.92 on the
// generic one, while Drive stays 7.946509361 on both.
TEST(WebPresets22003And22001Run, ExportsCarryThePresetsSettings) {
    // The array is passed whole, so a new entry in the table is checked without any change here.
    fm_presets::expect_exported_settings(kSettings);
}

// The feedback, channel separation and density of Multiband Compressor 3,
// which 0x22003 sets otherwise than 0x22002 and 0x22001 (feedback in every
// band, no channel separation, its own density), on both rows of each.
TEST(WebPresets22003And22001Run, Multiband3FeedbackChannelSeparationAndDensityAreEachPresetsOwn) {
    // The expectations are built in a loop instead of being listed, because the same two settings
    // repeat for nine bands. Each row gets 9 feedback entries, 9 channel separation entries and
    // one density, which is 19 entries, and the four rows together give 76. The web and generic
    // rows of one preset carry identical values here, so the test also pins down that the generic
    // row leaves these settings as the body wrote them.
    struct Values {
        // One text stands for all nine bands, so a preset whose feedback differed from band to
        // band could not be described by this struct. The presets here need only "1" in every band
        // for 0x22003 and "0" in every band for 0x22001.
        const char* feedback;
        // This too is shared by all nine bands. The 0.800000012 used for 0x22001 is the
        // single-precision value nearest 0.8, and the "0" for 0x22003 means no separation.
        const char* separation;
        // Density has no band in its name, so it is checked once for each row and not nine times.
        const char* density;
    };
    // The first member of each pair goes unchanged into the entry as its row. The 0x22003 rows are
    // written with their long names and the 0x22001 rows with the short form also used in
    // kSettings, so the checker is handed both spellings. All the strings are literals and live as
    // long as the program, so unlike the names built below they need no owner.
    const std::pair<const char*, Values> rows[] = {
        {"WEB/DAB/HD RADIO STATIONS/Web/DAB/HD preset 0x22003", {"1", "0", "1.881586313"}},
        {"GENERIC PRESETS/Generic preset 0x22003 (soft)", {"1", "0", "1.881586313"}},
        {"WEB/0x22001", {"0", "0.800000012", "1.883649111"}},
        {"GENERIC/0x22001", {"0", "0.800000012", "1.883649111"}},
    };
    // The table stores only the pointers that c_str() returns, so these strings must stay alive
    // and in place until the check at the end has returned. Building a name as a temporary inside
    // push_back would leave a dangling pointer in the entry.
    std::vector<std::string> keys;  // kept alive for the table's pointers
    // 18 is two names for each of nine bands. The reserve only saves reallocations; the pointers
    // stay valid because the list is complete before the first c_str() is taken. Adding a name
    // after that point could move the strings, and short ones may hold their characters inside the
    // string object itself, so their old pointers would no longer be good.
    keys.reserve(18);
    // Bands count from 1 in the setting names, while the list counts from 0. Each pass appends the
    // feedback name first and the separation name second, so band b lands at 2(b-1) and 2(b-1)+1:
    // band 3 takes indexes 4 and 5. The loop that fills the table relies on this order.
    for (int band = 1; band <= 9; ++band) {
        keys.push_back("Feedback band " + std::to_string(band));
        keys.push_back("Channel separation band " + std::to_string(band));
    }
    std::vector<Setting> table;
    // The binding is by reference and copies no pair. The same 18 names serve every row, so
    // entries of different rows point to the same strings.
    for (const auto& [row, v] : rows) {
        // Parity picks the expected value: even indexes are feedback names, odd ones separation
        // names. For the 0x22003 rows, k = 4 gives "Feedback band 3" with "1", and k = 5 gives
        // "Channel separation band 3" with "0". A third name per band would break this choice, so
        // the test on k must change along with the list of names.
        for (std::size_t k = 0; k < keys.size(); ++k)
            table.push_back({row, "Multiband Compressor 3", keys[k].c_str(),
                             k % 2 == 0 ? v.feedback : v.separation});
        table.push_back({row, "Multiband Compressor 3", "Density", v.density});
    }
    // The checker takes this vector as readily as the fixed array in the first test. Both the
    // vector and the names it points into are locals that outlive the call.
    fm_presets::expect_exported_settings(table);
}

// One row per test, so they run side by side.
class WebPresets22003And22001Audio : public ::testing::TestWithParam<const char*> {};

// The body runs once for each row listed in the instantiation below, and each run is a test of its
// own, so one failing row does not hide the result of the others.
TEST_P(WebPresets22003And22001Audio, LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport) {
    // GetParam() returns the row string itself, in the same short form that kSettings uses.
    fm_presets::expect_loud_and_quiet_programmes(GetParam());
}

INSTANTIATE_TEST_SUITE_P(WebPresets22003And22001Run, WebPresets22003And22001Audio,
                         ::testing::Values("WEB/0x22003", "GENERIC/0x22003", "WEB/0x22001", "GENERIC/0x22001"),
                         fm_presets::row_test_name);

}  // namespace
}  // namespace vantrel::testing
