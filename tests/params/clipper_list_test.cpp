// The second half of the multiband list on the engine settings: the rest of
// Multiband 2, Deravovu Vorez, the output band-pass, Bass Boost, the
// singleband compressors and limiting and clipping, through a settings file
// and back, with their enable rules and the rules of every pass.

#include "tests/params/list_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::test {
namespace {

// A case gives the section, the lines of the settings file, the key looked up in the export, the
// text expected there, and a check on the chain. "(absent)" as the text means the export has no
// such key. Some cases in the tests below add a second check on the engine settings.
TEST(ClipperList, Multiband2BandsAndCouplingRoundTrips) {
    // Bands count from 1 in the keys and from 0 in the arrays: "Band 2 coupling to band 3" is
    // coupling_matrix[1][2] and "band 9" is coupling_normalize[8].
    const char* s = "Multiband Compressor 5";
    // Several checks also look at a neighbour that must not move. Setting the right steepness of
    // band 8 leaves the left one at 32, and switching on the balance compensation here leaves
    // multiband3, which has a field of the same name, at 0.
    const RoundTrip cases[] = {
        {s, "Detection type band 1=RMS", "Detection type band 1", "RMS",
         [](const ChainSettings& c) { return c.multiband5.band_params[0].detection_type == 1; }},
        // The matrix shares its key with the group's coupling amount, not its field.
        {s, "Band 2 coupling to band 3=0.5\nBand coupling=0.7", "Band 2 coupling to band 3", "0.5",
         [](const ChainSettings& c) { return c.multiband5.coupling_matrix[1][2] == 0.5f && c.multiband5.coupling == 0.7f; }},
        {s, "Steepness right band 8=10", "Steepness right band 8", "10",
         [](const ChainSettings& c) { return c.multiband5.steepness_right[7] == 10.0f && c.multiband5.steepness_left[7] == 32.0f; }},
        {s, "Window band 3=2", "Window band 3", "2", [](const ChainSettings& c) { return c.multiband5.gain_bands[2].window == 2.0f; }},
        {s, "Spectral Balance Compensation on=1", "Spectral Balance Compensation on", "1",
         [](const ChainSettings& c) { return c.multiband5.balance_on == 1 && c.multiband3.balance_on == 0; }},
        {s, "Band 9 coupling normalize=0", "Band 9 coupling normalize", "0",
         [](const ChainSettings& c) { return c.multiband5.coupling_normalize[8] == 0; }},
    };
    check_round_trips(cases, std::size(cases));
}

// Besides plain values, these cases hold three rules of the file: a number above its range is cut
// to the limit, a choice is stored as its number, and a Hear switch is neither taken from the file
// nor written to it.
TEST(ClipperList, BassAndHighsRoundTrips) {
    // Worked values: a shape width of 5000 is cut to 1024 in both the engine and the export.
    // "After Multibands" is stored as 2, and the similar field of dovo_duze stays 0. "No" for the
    // highpass linearity is stored as 2, while the unknown "Sometimes" leaves it at "Auto", which
    // is 0.
    const RoundTrip cases[] = {
        // The gate levels of the generated highs follow the threshold in the
        // applying pass itself.
        {"Deravovu Vorez", "Highs On=1\nThreshold (gate)=1", "Threshold (gate)", "1",
         [](const ChainSettings& c) {
             // A threshold of 1 puts 409.6 into the levels at index 1 and 7 but leaves index 0 at
             // 0. A threshold of 0, in the next case, gives 0.1 and not 0, so the level does not
             // vanish with the threshold.
             return c.deravovu_vorez.HiyfOn == 1 && c.deravovu_vorez.HiyfGateLvl[1] == 409.600006f &&
                    c.deravovu_vorez.HiyfGateLvl[7] == 409.600006f && c.deravovu_vorez.HiyfGateLvl[0] == 0.0f;
         }},
        {"Deravovu Vorez", "Threshold (gate)=0", "Threshold (gate)", "0",
         [](const ChainSettings& c) { return c.deravovu_vorez.HiyfGateLvl[4] == 0.100000001f; }},
        {"Deravovu Vorez", "Highpass filter follows Delossifier=1", "Highpass filter follows Delossifier", "1",
         [](const ChainSettings& c) { return c.deravovu_vorez.HiyfHpMp == 1; }},
        {"Deravovu Vorez", "Auto detect highpass filter=1", "Auto detect highpass filter", "1",
         [](const ChainSettings& c) { return c.deravovu_vorez.HiyfHpAu == 1; }},
        {"Deravovu Vorez", "Before Multibands=After Multibands", "Before Multibands", "After Multibands",
         [](const ChainSettings& c) { return c.deravovu_vorez.HiyfBefM == 2 && c.dovo_duze.BiyfBefM == 0; }},
        {"Deravovu Vorez", "Highs - Shape width=5000", "Highs - Shape width", "1024",
         [](const ChainSettings& c) { return c.deravovu_vorez.HiyfSW == 1024; }},
        {"Deravovu Vorez", "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[18] == 0; }},
        {"Output Filter", "Highpass post filter=0\nHighpass post filter - avoid artifacts=1", "Highpass post filter", "0",
         [](const ChainSettings&) { return true; }, [](const EngineSettings& e) { return e.BpPost == 0 && e.BpPostArt == 1; }},
        {"Output Filter", "Highpass filter linearity=No", "Highpass filter linearity", "No",
         [](const ChainSettings&) { return true; }, [](const EngineSettings& e) { return e.BpPlMode == 2; }},
        // A choice the list does not have changes nothing.
        {"Output Filter", "Highpass filter linearity=Sometimes", "Highpass filter linearity", "Auto",
         [](const ChainSettings&) { return true; }, [](const EngineSettings& e) { return e.BpPlMode == 0; }},
        {"Output Filter", "Non-phase-linear highpass filter order=4", "Non-phase-linear highpass filter order", "4",
         [](const ChainSettings& c) { return c.output_filter.BpPlOrd == 4; }},
        {"Output Filter", "Lowpass filter=16000\nDifference (LPF)=1", "Lowpass filter", "16000",
         [](const ChainSettings& c) { return c.output_filter.BpLowFrq == 16000.0f && c.output_filter.LpfDiff == 1; }},
        {"Output Filter", "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[21] == 0; }},
        {"Bass Boost", "Drive=2", "Drive", "2", [](const ChainSettings& c) { return c.bass_boost.BbDrive == 2.0f; }},
        // The frequency order is kept by the visibility pass, which runs after
        // the values were applied: the file's value reaches the engine and
        // the export.
        {"Bass Boost", "End lowpass frequency of input filter=30", "End lowpass frequency of input filter", "30",
         [](const ChainSettings& c) { return c.bass_boost.BbFrq2 == 30.0f; }},
        {"Bass Boost", "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[22] == 0; }},
    };
    check_round_trips(cases, std::size(cases));
}

// The same key can be written to one of three places, singleband2, singleband2_params or
// singleband2_gain, so the checks name the struct as well as the field.
TEST(ClipperList, SinglebandRoundTrips) {
    // Most cases belong to this section; the classic compressor's cases at the end of the table
    // spell out their own.
    const char* s = "Singleband Compressor 2";
    // The export need not show what the engine holds: with a release gate stop of 3000 the engine
    // keeps the gate level of 100 from the file, while the export gives 3000. A smoothing power of
    // 9 is cut to 5. The attack compatibility mode ignores the file's 0, stays 1 and is not
    // exported. An empty text checks a default: 7e-6 has to come out as 0.000007, not rounded to
    // 0.
    const RoundTrip cases[] = {
        {s, "Compressor Type=Old", "Compressor Type", "Old", [](const ChainSettings& c) { return c.singleband2_params.compressor_type == 1; }},
        // The name keeps both percent signs; a file of an earlier build
        // gives it with one.
        {s, "Attack (time to drop 86%% in ms)=12", "Attack (time to drop 86%% in ms)", "12",
         [](const ChainSettings& c) { return c.singleband2_params.attack_ms == 12.0f; }},
        {s, "Attack (time to drop 86% in ms)=12", "Attack (time to drop 86%% in ms)", "12",
         [](const ChainSettings& c) { return c.singleband2_params.attack_ms == 12.0f; }},
        {s, "Release Gate Stop=3000\nGate level=100", "Gate level", "3000",
         [](const ChainSettings& c) { return c.singleband2_params.gate_level == 100.0f && c.singleband2_gain.release_gate_stop == 3000.0f; }},
        {s, "ITU-BS.1770 Bass=1", "ITU-BS.1770 Head", "0",
         [](const ChainSettings& c) { return c.singleband2_params.bs1770_bass == 1 && c.singleband2_params.bs1770_head == 0; }},
        {s, "Dynamic release to 0 dB=0.5", "Dynamic release speed", "1",
         [](const ChainSettings& c) { return c.singleband2.dynamic_release_to_0db == 0.5f && c.singleband2.dynamic_release_speed == 1.0f; }},
        {s, "Smoothing bass power=9", "Smoothing bass power", "5", [](const ChainSettings& c) { return c.singleband2.smoothing_bass_power == 5; }},
        {s, "PEQ 490 Hz=2.5", "PEQ 490 Hz", "2.5", [](const ChainSettings& c) { return c.singleband2_params.peq.points[128] == 2.5f; }},
        {s, "Loud burst minimum drop band 10=8", "Loud burst minimum drop band 10", "8",
         [](const ChainSettings& c) { return c.singleband2.loud_burst_min_drop == 8.0f; }},
        {s, "Window=2\nMax Release Speed=30", "Window", "2",
         [](const ChainSettings& c) { return c.singleband2_gain.window == 2.0f && c.singleband2_gain.max_release_speed_db == 30.0f; }},
        {s, "Attack compatibility mode=0", "Attack compatibility mode", "(absent)",
         [](const ChainSettings& c) { return c.singleband2.attack_compatibility == 1; }},
        {s, "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[23] == 0; }},
        {"Singleband Compressor", "Enabled=1\nMaximum volume=2", "Maximum volume", "2",
         [](const ChainSettings& c) { return c.singleband.SiEnab == 1 && c.singleband.SiMaxVol == 2.0f; }},
        {"Singleband Compressor", "AGC RMS style Enabled=1", "AGC RMS style Enabled", "1",
         [](const ChainSettings&) { return true; }, [](const EngineSettings& e) { return e.SiAgc == 1; }},
        {"Singleband Compressor", "", "AGC RMS style Attack speed", "0.000007", [](const ChainSettings& c) { return c.singleband.SiAgUpSp == 7.0000001e-06f; }},
    };
    check_round_trips(cases, std::size(cases));
}

// These settings are spread over the engine (LoEnab, LdEnab, OvEnab) and the chain's common,
// clipper and final_limiter parts. Where a field lives in the engine, the chain check simply
// returns true and the second function does the work.
TEST(ClipperList, LimitingAndClippingRoundTrips) {
    const char* s = "Common";
    // Numbers that change on the way: 1.2 is exported as 1.200000048, the nearest float written
    // with nine decimals. An extra loudness of 2 is stored as 1, and the default 1 as 0. The
    // choice "1024" for the pre-limiter bands is stored as 11, and a strict clipping frequency of
    // 500 is cut to 400 in the engine and the export alike.
    const RoundTrip cases[] = {
        {"Lossy compression output optimization", "Enabled=1\nSpike Protation pre-emphasis time=25", "Spike Protation pre-emphasis time", "25",
         [](const ChainSettings&) { return true; }, [](const EngineSettings& e) { return e.LoEnab == 1 && e.LoTime == 25.0f; }},
        {"Final Limiter", "Enabled=1\nPre-amp=1.2\nPre-limiter relative volume=2", "Pre-amp", "1.200000048",
         [](const ChainSettings& c) {
             // One file sets three fields at once and all are checked, while the export is looked
             // at for the pre-amp alone.
             return c.final_limiter.FiLiEnab == 1 && c.final_limiter.FiLiAmp == 1.2f && c.final_limiter.FiLiPrAm == 2.0f;
         }},
        // The drive is stored minus one.
        {s, "Extra loudness=2\nExtra loudness - Enabled=1", "Extra loudness", "2",
         [](const ChainSettings& c) { return c.common.LdVal == 1.0f; }, [](const EngineSettings& e) { return e.LdEnab == 1; }},
        {s, "", "Extra loudness", "1", [](const ChainSettings& c) { return c.common.LdVal == 0.0f; }},
        {s, "Hard limit output=1", "Hard limit output", "1", [](const ChainSettings& c) { return c.common.HaEnab == 1; }},
        {s, "Oversample limiters=1", "Oversample limiters", "1", [](const ChainSettings&) { return true; },
         [](const EngineSettings& e) { return e.OvEnab == 1; }},
        // The choice's value, not its text, reaches the engine.
        {s, "Extra loudness - Pre-limiter bands=1024", "Extra loudness - Pre-limiter bands", "1024",
         [](const ChainSettings& c) { return c.clipper.LdPreBnd == 11; }},
        // Integers kept in floats.
        {s, "Extra loudness - New Bass Protection - Strict clipping frequency 1=90", "Extra loudness - New Bass Protection - Strict clipping frequency 1", "90",
         [](const ChainSettings& c) { return c.clipper.LdBsClF1 == 90.0f; }},
        {s, "Extra loudness - New Bass Protection - Strict clipping frequency 2=500", "Extra loudness - New Bass Protection - Strict clipping frequency 2", "400",
         [](const ChainSettings& c) { return c.clipper.LdBsClF2 == 400.0f; }},
        {s, "Bass protection - Smoothe mid frequencies=7", "Bass protection - Smoothe mid frequencies", "7",
         [](const ChainSettings& c) { return c.clipper.LdSmooW == 7.0f; }},
        // Three entries share one key, each with its own field.
        {s,
         "Extra loudness - Bass protection - Bass clipping strictness=4\nExtra loudness - Highs vs bass protection - strictness=5\n"
         "Extra loudness - New Bass Protection - Strict clipping - Never dynamically raise bass level above=0.8",
         "Extra loudness - Highs vs bass protection - strictness", "5",
         [](const ChainSettings& c) { return c.clipper.LdBsClSt == 4 && c.clipper.LdBsClStHighs == 5 && c.clipper.LdBsClStDeep == 0.8f; }},
        {s, "Extra loudness - Allow more distortion - highs=0.5\nExtra loudness - Allow more distortion - only for loud highs=1",
         "Extra loudness - Allow more distortion - highs", "0.5",
         [](const ChainSettings& c) { return c.clipper.LdDisHi == 0.5f && c.clipper.LdDisHiLoud == 1; }},
        {s, "Extra loudness - New highs gap protection - Highs vs. Bass Threshold=5", "Extra loudness - New highs gap protection - Bass priority", "1",
         [](const ChainSettings& c) { return c.clipper.LdGapBPThreshold == 5.0f && c.clipper.LdGapBP == 1.0f; }},
        {s, "Extra loudness - Take oversampling shortcuts=1", "Extra loudness - Take some shortcuts (CPU)", "0",
         [](const ChainSettings& c) { return c.clipper.LdOverLqOversampling == 1 && c.clipper.LdOverLq == 0; }},
        {s, "Extra loudness - New Bass Protection - Smooth Slope=1", "Extra loudness - New Bass Protection - Sloppy follow-up", "1",
         [](const ChainSettings& c) { return c.clipper.LdBsSlopSmooth == 1 && c.clipper.LdBsSlop == 1.0f; }},
        // The PER curve's level follows the base level.
        {s, "Extra loudness - Controlled Distortion - Base=2\nPER 10 Hz=3", "PER 10 Hz", "3",
         [](const ChainSettings& c) {
             // The level is 20 * log10(1 + base): a base of 2 gives 20 * log10(3), about 9.5424.
             // The file sets the base and one point of the curve, and both have to arrive.
             return c.clipper.LdDisCB == 2.0f && c.clipper.ClPEQ.points[0] == 3.0f &&
                    std::fabs(c.clipper.ClPEQ.level - 9.54242509f) < 1e-5f;
         }},
        {s, "Extra loudness - De-esser limit=100000\nBass protection - Enabled=1", "Extra loudness - De-esser limit", "100000",
         [](const ChainSettings& c) { return c.common.LdHiDees == 100000.0f && c.common.LdBsPrEn == 1; }},
        // Not saved.
        {s, "Extra loudness - Ruriravuvo output level (if no MPX output)=0.5", "Extra loudness - Ruriravuvo output level (if no MPX output)", "(absent)",
         [](const ChainSettings& c) { return c.common.LdStokLv == 0.910000026f; }},
        {s, "Extra loudness - Ruriravuvo - CPU - skip smoothing=1", "Extra loudness - Ruriravuvo - CPU - skip smoothing", "(absent)",
         [](const ChainSettings&) { return true; }},
    };
    check_round_trips(cases, std::size(cases));
}

// A case changes a fresh world and then lists parameter ids with the enabled state expected for
// each. Ids left out of a case are simply not checked there, so a new dependency needs its ids
// added to the case that shows it.
TEST(ClipperList, BassHighsAndSinglebandEnabling) {
    // Rules that are easy to break: a block's own switch is not enough when the master switch is
    // off, and listening to a single block disables the controls of the others. Singleband 2 takes
    // precedence over the classic compressor, whose controls go off even with SiEnab at 1. Within
    // the classic one, RMS style swaps 283 and 10113 for 288, while 10114 stays enabled in both
    // styles.
    check_enabling({
        {"Deravovu Vorez without the master switch",
         [](ListWorld& w) { w.engine.BHEnable = 0; w.chain.deravovu_vorez.HiyfOn = 1; },
         {{3953, false}, {3966, false}, {4018, false}, {10899, true}, {244, false}}},
        {"Deravovu Vorez, block 17 heard", [](ListWorld& w) { w.chain.hear.flags[17] = 1; w.chain.hear.selected = 17; w.chain.deravovu_vorez.HiyfOn = 1; },
         {{3953, false}, {3956, false}}},
        {"Deravovu Vorez on",
         [](ListWorld& w) { w.chain.deravovu_vorez.HiyfOn = 1; },
         {{3953, true}, {3966, true}, {3956, true}, {3957, true}, {3958, true}, {10900, true}, {3994, false}, {3995, false}}},
        {"one band", [](ListWorld& w) { w.chain.deravovu_vorez.HiyfOn = 1; w.chain.deravovu_vorez.Hiyf008 = 1; },
         {{3954, true}, {3956, false}, {3957, false}, {3958, false}, {3959, true}}},
        {"highpass at 0",
         [](ListWorld& w) { w.engine.BpEnable = 1; w.chain.output_filter.BpHigFrq = 0.0f; },
         {{100, true}, {243, false}, {379, false}, {407, false}, {408, false}, {99, true}, {10102, true}}},
        {"always phase linear", [](ListWorld& w) { w.engine.BpEnable = 1; w.engine.BpPlMode = 1; },
         {{243, true}, {379, false}, {407, true}, {408, true}}},
        {"never phase linear, no post filter",
         [](ListWorld& w) { w.engine.BpEnable = 1; w.engine.BpPlMode = 2; w.engine.BpPost = 0; },
         {{379, true}, {408, false}, {4118, true}}},
        {"band-pass, block 20 heard", [](ListWorld& w) { w.engine.BpEnable = 1; w.chain.hear.flags[20] = 1; w.chain.hear.selected = 20; },
         {{98, false}, {100, false}, {10101, false}}},
        {"Bass Boost on without Hear buttons",
         [](ListWorld& w) { w.chain.bass_boost.BbEnable = 1; w.engine.GlobGWHH = 0; },
         {{244, true}, {247, true}, {10261, true}, {245, false}, {4055, false}, {11045, true}}},
        {"Singleband 2 exceeding and limiting",
         [](ListWorld& w) {
             w.chain.singleband2_params.enabled = 1;
             // The attack speed is put at 49.0 and the release speed at 49.01, so that a cut
             // between the two shows: 3021 and 3037 stay enabled, 3024 and 3038 do not.
             w.chain.singleband2_gain.max_attack_speed_db = 49.0f;
             w.chain.singleband2_gain.max_release_speed_db = 49.01f;
             w.chain.singleband2_params.limit_level = 2000000.0f;
         },
         {{3021, true}, {3037, true}, {3024, false}, {3038, false}, {3698, false}, {3706, false}, {558, true}}},
        {"Singleband 2 new type, peak detection",
         [](ListWorld& w) { w.chain.singleband2_params.enabled = 1; },
         {{556, false}, {3703, true}, {2617, false}, {2618, true}, {565, false}, {1807, false}, {10449, true}}},
        {"Singleband 2 old type, RMS detection, side-chain curve",
         [](ListWorld& w) {
             w.chain.singleband2_params.enabled = 1;
             // Compared with the case above that merely enables the compressor, these settings
             // turn 556, 2617, 565 and 1807 from disabled to enabled, and 2618 the other way.
             w.chain.singleband2_params.compressor_type = 1;
             w.chain.singleband2_params.detection_type = 4;
             w.chain.singleband2_params.peq_on = 1;
             w.chain.singleband2.fast_attack_enabled = 1;
         },
         {{556, true}, {2617, true}, {2618, false}, {2620, false}, {565, true}, {1807, true}, {1853, true}}},
        {"Singleband 2 without a gate",
         [](ListWorld& w) { w.chain.singleband2_params.enabled = 1; w.chain.singleband2_params.gate_level = 0.5f; },
         {{3703, false}}},
        {"classic singleband while Singleband 2 is on",
         [](ListWorld& w) { w.chain.singleband2_params.enabled = 1; w.chain.singleband.SiEnab = 1; },
         {{281, false}, {287, false}, {283, false}, {10114, false}, {10111, false}}},
        {"classic singleband, RMS style",
         [](ListWorld& w) { w.chain.singleband.SiEnab = 1; w.engine.SiAgc = 1; },
         {{281, true}, {287, true}, {10113, false}, {283, false}, {10114, true}, {288, true}, {289, true}}},
        {"classic singleband, normal style", [](ListWorld& w) { w.chain.singleband.SiEnab = 1; },
         {{10113, true}, {283, true}, {286, true}, {288, false}, {10114, true}}},
    });
}

// The final clipping stage comes first: it needs the hard limit, is lost again when the FM
// transmitter is on, and returns in output mode 6. The rest goes from the clippers' main switches
// down to their sub-sections, each opened by one more field.
TEST(ClipperList, LimitingAndClippingEnabling) {
    // The bare state with the Advanced Clipper on. It serves as the baseline: an id that is
    // disabled there and enabled in a later case owes that to the extra fields the case sets.
    auto loud = [](ListWorld& w) { w.engine.LdEnab = 1; };
    // Id 539 runs against its neighbours: it is enabled while the Advanced Clipper is off and
    // disabled when block 23 is heard. Bass protection without Hear buttons loses 2858 alone of
    // the two ids checked, which separates the button from the settings around it.
    check_enabling({
        {"no final clipping stage", [](ListWorld&) {}, {{278, false}, {279, false}, {10, true}, {10126, true}, {10128, true}}},
        {"hard limit on", [](ListWorld& w) { w.chain.common.HaEnab = 1; w.engine.LoEnab = 1; }, {{278, true}, {279, true}}},
        {"FM transmitter on", [](ListWorld& w) { w.chain.common.HaEnab = 1; w.chain.fm_encoder.FmEnab = 1; },
         {{278, false}, {349, false}, {10127, false}}},
        {"FM transmitter on in output mode 6",
         [](ListWorld& w) { w.chain.common.HaEnab = 1; w.chain.fm_encoder.FmEnab = 1; w.chain.report.output_mode_6 = 1; },
         {{278, true}}},
        {"Simple Clipper off", [](ListWorld& w) { w.chain.final_limiter.FiLiPrOn = 1; },
         {{105, true}, {10121, true}, {106, false}, {107, false}, {204, false}, {205, false}}},
        {"Simple Clipper on, pre-limiter off", [](ListWorld& w) { w.chain.final_limiter.FiLiEnab = 1; },
         {{106, true}, {107, true}, {204, true}, {205, false}}},
        {"Advanced Clipper off", [](ListWorld&) {},
         {{539, true}, {8, false}, {10125, false}, {2833, false}, {441, false}, {10067, false}, {420, false}, {465, false}, {10069, false}}},
        {"Advanced Clipper on", loud,
         {{8, true}, {10125, true}, {10518, true}, {10034, true}, {2833, true}, {2835, false}, {10696, false}, {441, true},
          {3036, false}, {397, true}, {280, false}, {420, true}, {10067, true}, {3001, false}, {2858, false}, {465, true},
          {3833, false}, {2585, false}, {2520, false}, {435, false}, {2588, false}, {11004, true}}},
        {"Advanced Clipper, block 23 heard", [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.hear.flags[23] = 1; w.chain.hear.selected = 23; },
         {{539, false}, {8, false}, {2833, false}, {420, false}}},
        {"pre-limiter on", [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.clipper.LdPreOn = 1; },
         {{2835, true}, {2834, true}, {10696, true}, {10697, true}}},
        {"de-esser below its limit, old highs gap protection, lower strictness",
         [](ListWorld& w) {
             w.engine.LdEnab = 1;
             // Close to the top of the range but already a limit that acts: 468 and 10277 become
             // enabled, while the next case, at the default, has them disabled.
             w.chain.common.LdHiDees = 199998.0f;
             // The old protection exchanges two sets of controls: 436 becomes enabled, 3818 and
             // 3824 disabled. At the default it is the reverse.
             w.chain.clipper.LdGapNw = 0;
             // The strictness accounts for id 280, which is disabled in the plain Advanced Clipper
             // case.
             w.chain.clipper.LdQual = 5;
         },
         {{468, true}, {10277, true}, {436, true}, {439, true}, {3818, false}, {3824, false}, {280, true}}},
        {"de-esser at its default", loud, {{468, false}, {10277, false}, {436, false}, {3818, true}, {3824, true}}},
        {"bass protection on", [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.clipper.LdBsEnab = 1; },
         {{2858, true}, {3001, true}, {545, true}, {2880, true}, {395, true}, {10276, true}, {3819, true}, {10723, true}}},
        {"bass protection on, no Hear buttons",
         [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.clipper.LdBsEnab = 1; w.engine.GlobGWHH = 0; },
         {{2858, false}, {3001, true}}},
        {"deprecated bass protection on", [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.common.LdBsPrEn = 1; },
         {{212, true}, {213, true}, {215, true}}},
        {"sparkling highs with tone protection",
         [](ListWorld& w) {
             w.engine.LdEnab = 1;
             w.chain.clipper.LdDisSpr = 1;
             w.chain.clipper.LdDisPr = 1;
             // Just under the cut for id 3829: 0.99 leaves it enabled and 0.995, in the next case,
             // disables it. Id 3831 is enabled at both values.
             w.chain.clipper.LdDisSmS = 0.99f;
         },
         {{3833, true}, {3831, true}, {3829, true}, {3830, true}}},
        {"sparkling highs, soft focus 0.995",
         [](ListWorld& w) {
             w.engine.LdEnab = 1;
             w.chain.clipper.LdDisSpr = 1;
             // Set here as well, so that the soft focus is the one difference from the case
             // before. The case after this one leaves it out and finds 3829 disabled for that
             // other reason.
             w.chain.clipper.LdDisPr = 1;
             w.chain.clipper.LdDisSmS = 0.995f;
         },
         {{3829, false}, {3831, true}}},
        {"sparkling highs without tone protection",
         [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.clipper.LdDisSpr = 1; }, {{3829, false}}},
        {"controlled distortion, no IMD sensitivity",
         [](ListWorld& w) { w.engine.LdEnab = 1; w.chain.clipper.LdDisCo = 1; w.chain.clipper.LdDisCS = 0.0f; },
         {{2585, true}, {2586, true}, {2587, false}, {2520, true}}},
    });
}

// ---------------------------------------------------------------- rules of every pass

TEST(ClipperList, BassBoostFrequenciesKeepTheirOrder) {
    // One frequency changes in a case, and that one gives way: the other three must come out as
    // they went in, even when moving them would also restore the order.
    struct Case {
        const char* name;
        float start[4];       // BbFrq1, BbFrq2, BbHFrq1, BbHFrq2 before the change
        int32_t changed;
        float value;
        float expected[4];
    };
    // Each ramp keeps its end at least 50 Hz above its start. An input end of 60 over a start of
    // 40 becomes 90, and an input start of 100 under an end of 120 becomes 70. Under an end of 30
    // it would be -20 and is held at 0. In the last case an output start of 130 may be at most 140
    // - 50 = 90; it takes 90 although the input ramp ends at 120.
    const Case cases[] = {
        {"input ramp end raised 50 Hz above its start", {40, 120, 120, 200}, 248, 60, {40, 90, 120, 200}},
        {"input ramp end not above the output ramp start", {40, 120, 120, 200}, 248, 200, {40, 120, 120, 200}},
        {"input ramp start 50 Hz below its end", {0, 120, 120, 200}, 247, 100, {70, 120, 120, 200}},
        {"input ramp start not below 0", {0, 30, 120, 200}, 247, 100, {0, 30, 120, 200}},
        {"output ramp end 50 Hz above its start", {0, 120, 120, 200}, 250, 100, {0, 120, 120, 170}},
        {"output ramp start: the upper limit wins", {0, 120, 120, 140}, 249, 130, {0, 120, 90, 140}},
    };
    // Same order as start and expected. The ids are consecutive, so the changed id minus 247 is
    // its index in those arrays.
    const int32_t ids[4] = {247, 248, 249, 250};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListWorld w;
        // The first pass uses up whatever the new world still reports as changed, which would
        // otherwise be corrected together with the case's own change.
        w.set().update_visibility(true);   // nothing pending
        for (int k = 0; k < 4; ++k) {
            FloatParameter& f = w.real(ids[k]);
            f.set_value(c.start[k]);   // as they stand, not as a change to correct
            // Both kinds of change mark are taken away after the starting value is set. If they
            // stayed, the next pass would treat all four frequencies as changed and might correct
            // one the case means to keep.
            f.take_changed(kListConsumer, 0);
            f.take_extra_changed(0);
        }
        // From here on this is the one pending change, and the pass below decides from it which
        // end of a ramp has to move.
        w.real(c.changed).set_value(c.value);
        w.set().update_visibility(true);
        // All four are compared, not just the changed one, and exactly: the limits are sums of
        // whole numbers, which floats hold without error.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w.real(ids[k]).get_value(), c.expected[k]) << ids[k];
        // A correction is announced exactly when it moved the value.
        EXPECT_EQ(w.real(c.changed).take_extra_changed(0), c.value != c.expected[c.changed - 247]);
    }
}

// The label shows the effective time or shape, computed from several fields, while the stored
// value stays as it was set. A change to one of these formulas in the processing has to be
// followed in the label.
TEST(ClipperList, SinglebandTimesShowAsTheyAct) {
    // The expected text is the name and the formatted value with a bar between them. An attack of
    // 10 ms shows as 2.50 ms, a quarter of it.
    const LabelCase cases[] = {
        {"attack a quarter", [](ChainSettings& c) { c.singleband2_params.attack_ms = 10.0f; }, 555, "Attack|2.50 ms"},
        {"release per aggressiveness", [](ChainSettings& c) {
             // 100 ms at an aggressiveness of 2 shows as 20.00 ms, which is 100 / 2 * 0.4 and not
             // the plain quotient of 50.
             c.singleband2_params.release_ms = 100.0f;
             c.singleband2_params.aggressiveness = 2.0f;
         }, 554, "Release (time to raise 10 dB)|20.00 ms"},
        {"hold per aggressiveness", [](ChainSettings& c) {
             // Here the quotient is shown as it is: 10 / 2 = 5.00 ms.
             c.singleband2.soft_release_start = 10.0f;
             c.singleband2_params.aggressiveness = 2.0f;
         }, 824, "Release hold time|5.00 ms"},
        {"aggressiveness below its minimum", [](ChainSettings& c) {
             c.singleband2.soft_release_start = 1.0f;
             // Dividing 1 by 0.005 would give 200. The label shows 100.00, so the divisor is held
             // at 0.01 or above, which also keeps an aggressiveness of 0 from being divided by.
             c.singleband2_params.aggressiveness = 0.005f;
         }, 824, "Release hold time|100.00 ms"},
        {"automatic attack shape", [](ChainSettings& c) {
             c.singleband2_gain.attack_shape = 3.0f;
             c.singleband2_gain.auto_fix_attack_shape = 1;
             // With the automatic shape on, the factor counts: 3 * 2 = 6.0.
             c.singleband2_gain.attack_shape_factor = 2.0f;
         }, 3020, "Attack Shape| 6.0"},
        {"release shape by hand", [](ChainSettings& c) {
             c.singleband2_gain.release_shape = 3.0f;
             // The factor is set but must have no effect, because the automatic shape is off: 3.0
             // is shown, not 6.0.
             c.singleband2_gain.release_shape_factor = 2.0f;
             c.singleband2_gain.auto_fix_release_shape = 0;
         }, 3023, "Release Shape| 3.0"},
    };
    check_labels(cases, std::size(cases));
    // The feedback's width follows the compressor type.
    ListWorld w;
    EXPECT_EQ(w.at(821).width(), 60);
    // Written straight into the chain, so the list does not know of it until the reading pass
    // below; that pass has to bring the width along with the value.
    w.chain.singleband2_params.compressor_type = 1;
    w.set().read_from_state();
    EXPECT_EQ(w.at(821).width(), 100);
}

// The curve exists twice, in the engine and in the parameter, and the level has to agree in both
// after a single applying pass.
TEST(ClipperList, PerCurveLevelFollowsTheBaseLevel) {
    struct Case {
        float base;
        float level;
    };
    // The level is 20 * log10(1 + base): 0.1 gives 0.8279, 0 gives 0 and 2 gives 9.5424. For -0.5
    // the formula would give about -6.02, but a base below 0 counts as 0.
    const Case cases[] = {{0.1f, 0.827853858f}, {0.0f, 0.0f}, {2.0f, 9.54242509f}, {-0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        ListWorld w;
        // Set in the engine alone, with no reading pass after it. The applying pass goes from the
        // parameters to the engine, so this 1.5 is not expected to survive.
        w.chain.clipper.ClPEQ.points[5] = 1.5f;
        w.real(2585).set_value(c.base);
        w.set().apply_to_state();   // the applying pass alone
        // A cast to a reference throws if the id no longer belongs to a curve, so the test fails
        // here and does not go on with a null pointer.
        auto& per = dynamic_cast<EqualizerParameter&>(w.at(2520));
        EXPECT_NEAR(w.chain.clipper.ClPEQ.level, c.level, 1e-6f);
        EXPECT_NEAR(per.curve().level, c.level, 1e-6f);
        EXPECT_EQ(w.chain.clipper.ClPEQ.points[5], per.points()[5]);   // the points are the parameter's
        EXPECT_EQ(w.chain.clipper.ClPEQ.point_count, 64);
    }
}

// At registration the engine's curve takes the level first, and the
// parameter is made from its points alone: the parameter's level comes with
// its own level step (a counted change), and its reference keeps no level.
// An engine curve that already holds the level shows the difference.
TEST(ClipperList, ThePerCurveIsMadeFromTheEngineCurvesPointsAndThenTakesTheLevel) {
    struct Case {
        const char* name;
        float engine_level;  // the engine curve's level before registration
    };
    // About 0.8279, the level that registration has to arrive at in all three cases.
    const float base_level = 20.0f * std::log10(1.1f);  // the default base 0.1
    // The second case is the telling one. Had the parameter copied the whole engine curve, it
    // would already have the level, the level step would change nothing and the counter would stay
    // at 0.
    const Case cases[] = {{"a fresh engine curve", 0.0f},
                          {"an engine curve at the level already", base_level},
                          {"an engine curve at another level", 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand because the curve has to be altered before the model registers its
        // parameters. Both objects are declared ahead of the model, which is given references to
        // them, and are therefore destroyed after it.
        auto engine = std::make_unique<EngineSettings>();
        auto chain = std::make_unique<ChainSettings>();
        chain->clipper.ClPEQ.points[3] = 2.5f;
        chain->clipper.ClPEQ.level = c.engine_level;
        SettingsModel model(*engine, *chain);
        auto& per = dynamic_cast<EqualizerParameter&>(*model.parameters().get(2520));
        EXPECT_NEAR(chain->clipper.ClPEQ.level, base_level, 1e-5f);
        EXPECT_NEAR(per.curve().level, base_level, 1e-5f);
        // The count is 1 whatever the engine curve held before: one level step, and no further
        // change from making the parameter.
        EXPECT_EQ(per.curve().change_counter, 1);
        // The reference takes the points but not the level, so the two curves agree on point 3 and
        // differ in their level.
        EXPECT_EQ(per.reference_curve().level, 0.0f);
        EXPECT_EQ(per.points()[3], 2.5f);
        EXPECT_EQ(per.reference_curve().points[3], 2.5f);
    }
}

// The list shows these settings as integers while the clipper stores floats, so the reading pass
// has to turn any float it meets into a valid integer.
TEST(ClipperList, IntegersKeptInFloats) {
    struct Case {
        float field;
        int64_t value;
    };
    // The fraction is dropped and not rounded: 80.9 gives 80 and -0.5 gives 0. NaN and 1e30 give 0
    // too, and 1e30 is not cut to the upper limit. Both need a check before the conversion, since
    // C++ leaves the conversion of a float outside the integer's range undefined.
    const Case cases[] = {{80.9f, 80}, {-0.5f, 0}, {400.0f, 400}, {std::nanf(""), 0}, {1e30f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ListWorld w;
        // One odd number goes into two fields, so that both readings, ids 395 and 398, are held to
        // the same rule.
        w.chain.clipper.LdBsClF1 = c.field;
        w.chain.clipper.LdSmooW = c.field;
        w.set().read_from_state();
        EXPECT_EQ(w.integer(395).value(), c.value);
        EXPECT_EQ(w.integer(398).value(), c.value);
    }
    // Every value in range survives the applying and the reading pass.
    ListWorld w;
    // A float holds whole numbers of this size exactly, so a value that comes back different was
    // changed by one of the passes.
    for (int64_t v = 0; v <= 400; ++v) {
        w.integer(396).set_value(v);
        w.set().apply_to_state();
        w.set().read_from_state();
        ASSERT_EQ(w.integer(396).value(), v);
    }
}

TEST(ClipperList, SecondDefaultsAndFieldlessSwitches) {
    ListWorld w;
    // Resets to the second set of defaults, which differs from the first: the singleband
    // compressor type, for one, becomes "Old".
    w.set().reset_group(kGroupAudioFm, kResetSecond, true);
    struct Case {
        int32_t id;
        const char* text;
    };
    const Case cases[] = {{438, "1"}, {439, "1"}, {436, "0"}, {3699, "Old"}, {3181, "Old"}, {3815, "0"}};
    for (const Case& c : cases) EXPECT_STREQ(w.at(c.id).value_text(0), c.text) << c.id;
    // No applying pass is called between the reset and this line, so the reset itself has to carry
    // the values on to the chain, where "Old" is 1.
    EXPECT_EQ(w.chain.singleband2_params.compressor_type, 1);
    EXPECT_EQ(w.chain.clipper.LdGapPre, 1);
    // The Ruriravuvo smoothing shortcuts have no field: read back, they are off.
    w.boolean(2588).set_value(1);
    w.boolean(2589).set_value(1);
    // With no field behind these switches the 1 is written nowhere, and the reading pass then
    // finds nothing to restore it from. Whoever gives them a field has to change the expected 0
    // below.
    w.set().apply_to_state();
    w.set().read_from_state();
    EXPECT_EQ(w.boolean(2588).value(), 0);
    EXPECT_EQ(w.boolean(2589).value(), 0);
}

// The applying pass normally overwrites the engine with the parameters. When the engine has
// computed the coupling itself, the pass has to go the other way for the matrix, or the result
// would be lost.
TEST(ClipperList, Multiband2ComputedCouplingIsCopiedBack) {
    ListWorld w;
    BandContainerSettings& mb5 = w.chain.multiband5;
    mb5.enabled = 1;
    // Brings the parameters in line with the chain first, so that the applying pass later does not
    // switch the compressor off again with an older value.
    w.set().read_from_state();
    w.integer(10805).set_value(9);
    w.set().update_enabled();
    // Stands in for the result of the engine's computation: nine equal values in the first row.
    // The other rows are left alone so that the end of the test can look at the second.
    for (int j = 0; j < 9; ++j) mb5.coupling_matrix[0][size_t(j)] = 0.25f;
    // The matrix is filled before the flag is raised, and the release order makes those writes
    // visible to a reader that sees the flag with an acquiring load. Raised earlier, the flag
    // could announce a row that is half written.
    mb5.matrix_changed.store(1, std::memory_order_release);
    w.set().apply_to_state();
    // The pass takes the flag down, so the same result is not copied a second time over a later
    // change by the user.
    EXPECT_EQ(mb5.matrix_changed.load(), 0);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(w.real(3467 + j).get_value(), 0.25f) << j;
        // The default moves along with the value, so a computed coupling does not count as a
        // departure from the default.
        EXPECT_EQ(w.real(3467 + j).default_value(), 0.25f) << j;
    }
    // Rows are 10 ids apart: 3467 + 10 is the second row's first column and 3467 + 11 its
    // diagonal, hence 0 and 1.
    EXPECT_EQ(w.real(3467 + 10).get_value(), 0.0f);   // row 2 kept its identity row
    EXPECT_EQ(w.real(3467 + 11).get_value(), 1.0f);
}

}  // namespace
}  // namespace vantrel::test
