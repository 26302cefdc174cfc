// The multiband list on the engine settings: Dovo Duze, Multiband
// Compressor 3, the old multiband compressor and Multiband 2 through a
// settings file and back, their enable rules, and the rules every pass runs
// (display factors, floors, frequency order, link labels, computed
// coupling).

#include "tests/params/list_world.h"

#include "params/languages.h"
#include "params/layout_items.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantrel::test {
namespace {

// Each row is loaded into a fresh ListWorld, so rows can't influence one another and their order
// is free. The predicate looks at the chain record right after the load, before the export runs;
// the exported text is compared afterwards. Where a row looks up another key than it wrote, as
// with voice rumble 1 and 2, it proves that the neighbouring band kept its default.
TEST(MultibandList, DovoDuzeRoundTrips) {
    const RoundTrip cases[] = {
        {"Dovo Duze", "Before Multibands=Between Multibands", "Before Multibands", "Between Multibands",
         [](const ChainSettings& c) { return c.dovo_duze.BiyfBefM == 1; }},
        {"Dovo Duze", "Volume 1=2.5", "Volume 1", "2.5",
         [](const ChainSettings& c) { return c.dovo_duze.bands[0].volume == 2.5f; }},
        // One key, two fields: each band keeps its own.
        {"Dovo Duze", "Voice start freq 2=200", "Voice start freq 2", "200",
         [](const ChainSettings& c) {
             // Key numbers start at 1 and the band array at 0, so key 2 lands in bands[1]. The
             // second test would catch a load that wrote 200 to both bands, since 160 is what band
             // 1 holds when the file doesn't name it.
             return c.dovo_duze.bands[1].voice_start_frequency == 200.0f &&
                    c.dovo_duze.bands[0].voice_start_frequency == 160.0f;
         }},
        {"Dovo Duze", "Allow voice rumble 1=3", "Allow voice rumble 2", "1",
         [](const ChainSettings& c) { return c.dovo_duze.bands[0].voice_rumble == 3.0f; }},
        // Not saved: never read, never written.
        {"Dovo Duze", "Difference 1=1", "Difference 1", "(absent)",
         [](const ChainSettings& c) { return c.dovo_duze.bands[0].difference == 0; }},
        {"Dovo Duze", "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[17] == 0; }},
    };
    check_round_trips(cases, std::size(cases));
}

// Record and export can differ on purpose here: a rule may correct the row's value, which the
// export shows, while the record keeps what the file gave. For the old flat setting v the relation
// is new = 0.76 sqrt(v), so 0.54 gives (0.54 / 0.76)^2 = 0.504848. With 0.9 the result would be
// about 1.40 and stops at 1; with 0.05 it would be about 0.0043 and is raised to 0.01; 0 stays 0.
TEST(MultibandList, MultibandCompressor3RoundTrips) {
    const char* s = "Multiband Compressor 3";
    const RoundTrip cases[] = {
        // This group's Hear switch is saved.
        {s, "Hear=1", "Hear", "1", [](const ChainSettings& c) { return c.hear.flags[19] == 1; }},
        {s, "Compressor Type=Old", "Compressor Type", "Old", [](const ChainSettings& c) { return c.multiband3.mode == 1; }},
        // Integers are clamped on the way in, floats are not.
        {s, "Number of bands=50", "Number of bands", "9", [](const ChainSettings& c) { return c.multiband3.band_count == 9; }},
        {s, "Aggressiveness=0.001", "Aggressiveness", "0.001",
         [](const ChainSettings& c) { return c.multiband3.aggressiveness == 0.001f; }},
        {s, "Smoothing bass power band 1=7", "Smoothing bass power band 1", "5",
         [](const ChainSettings& c) { return c.multiband3.spectral_bands[0].smoothing_bass_power == 5; }},
        // Gate levels never stay below the freeze level; the engine takes the
        // raised level at the next apply.
        {s, "Release Gate Stop=1000\nGate level=512", "Gate level", "1000",
         [](const ChainSettings& c) { return c.multiband3.gate_level == 512.0f && c.multiband3.release_gate_stop == 1000.0f; }},
        {s, "Release Gate Stop band 2=3000\nGate level band 2=100", "Gate level band 2", "3000",
         [](const ChainSettings& c) {
             // The file gives band 2 a gate level of 100 below its own stop of 3000. The export
             // shows the raised 3000, yet the record still holds 100. Band 1 at 512 shows that the
             // floor works band by band and that band 2's stop doesn't lift its neighbour.
             return c.multiband3.band_params[1].gate_level == 100.0f &&
                    c.multiband3.gain_bands[1].release_gate_stop == 3000.0f &&
                    c.multiband3.band_params[0].gate_level == 512.0f;
         }},
        // The old flat setting is derived from the new one.
        {s, "Flat frequency response new=0.54", "Flat frequency response", "0.504847646",
         [](const ChainSettings& c) { return c.multiband3.flat_response == 0.54f; }},
        {s, "Flat frequency response new=0.9", "Flat frequency response", "1",
         [](const ChainSettings& c) { return c.multiband3.flat_response == 0.9f; }},
        {s, "Flat frequency response new=0.05", "Flat frequency response", "0.01", [](const ChainSettings&) { return true; }},
        {s, "Flat frequency response new=0", "Flat frequency response", "0", [](const ChainSettings&) { return true; }},
        // Band tables: loops of nine with their own fields per band.
        {s, "Band 4 coupling to band 2=0.25", "Band 4 coupling to band 2", "0.25",
         [](const ChainSettings& c) { return c.multiband3.coupling_matrix[3][1] == 0.25f && c.multiband3.coupling_matrix[1][3] == 0.0f; }},
        {s, "Band 9 coupling automatic=0", "Band 9 coupling automatic", "0",
         [](const ChainSettings& c) { return c.multiband3.coupling_automatic[8] == 0 && c.multiband3.coupling_automatic[7] == 1; }},
        {s, "Steepness left band 2=12\nSteepness right band 1=20", "Steepness left band 2", "12",
         [](const ChainSettings& c) {
             // Left slope of band 2 goes to steepness_left[1] and right slope of band 1 to
             // steepness_right[0]. The 32 in steepness_right[1] proves that band 2's left value
             // didn't spill over into its right slope. The outermost slopes, left of band 1 and
             // right of band 9, have no key at all, which the two rows after this one check.
             return c.multiband3.steepness_left[1] == 12.0f && c.multiband3.steepness_right[0] == 20.0f &&
                    c.multiband3.steepness_right[1] == 32.0f;
         }},
        {s, "", "Steepness left band 1", "(absent)", [](const ChainSettings&) { return true; }},
        {s, "", "Steepness right band 9", "(absent)", [](const ChainSettings&) { return true; }},
        {s, "Detection type band 2=RMS", "Detection type band 2", "RMS",
         [](const ChainSettings& c) { return c.multiband3.band_params[1].detection_type == 1; }},
        {s, "Detection type band 3=RMS (improved)", "Detection type band 3", "RMS (improved)",
         [](const ChainSettings& c) { return c.multiband3.band_params[2].detection_type == 4; }},
        {s, "Limit before compress band 9=1", "Limit before compress band 9", "1",
         [](const ChainSettings& c) { return c.multiband3.band_params[8].limit_before_compress == 1; }},
        {s, "Attack (time to drop 86% in ms) band 5=12", "Attack (time to drop 86% in ms) band 5", "12",
         [](const ChainSettings& c) { return c.multiband3.band_params[4].attack_ms == 12.0f; }},
        {s, "Max Release Speed band 3=20", "Max Release Speed band 3", "20",
         [](const ChainSettings& c) { return c.multiband3.gain_bands[2].max_release_speed_db == 20.0f; }},
        {s, "Spectral Balance Compensation  - Start from 100%=0", "Spectral Balance Compensation  - Start from 100%", "0",
         [](const ChainSettings& c) { return c.multiband3.balance_start_full == 0; }},
        {s, "Band 7 SBC power=3.5", "Band 7 SBC power", "3.5", [](const ChainSettings& c) { return c.multiband3.balance_power[6] == 3.5f; }},
        // The crossover defaults follow the number of bands (5).
        {s, "", "Center frequency band 3", "860", [](const ChainSettings& c) { return c.multiband3.centre_frequency[2] == 860.0f; }},
        {s, "", "Limiter attack distortion band 1", "0.0025", [](const ChainSettings&) { return true; }},
        {s, "Center frequency band 9=20000", "Center frequency band 9", "20000",
         [](const ChainSettings& c) { return c.multiband3.centre_frequency[8] == 20000.0f; }},
        // Not saved.
        {s, "Attack compatibility mode band 1=0", "Attack compatibility mode band 1", "(absent)",
         [](const ChainSettings& c) { return c.multiband3.spectral_bands[0].attack_compatibility == 1; }},
        {s, "Monitor=1", "Monitor", "(absent)", [](const ChainSettings& c) { return c.multiband3.monitor[0] == 0; }},
        {s, "Flat band tops - Protect weird shapes=0", "Flat band tops - Protect weird shapes", "(absent)",
         [](const ChainSettings& c) { return c.multiband3.flat_tops_protect == 1; }},
    };
    // Rows with empty lines load a bare section heading, so what they find in the export is the
    // default. That makes them sensitive to a change of default as well as to a change of key.
    check_round_trips(cases, std::size(cases));
}

// The array index is the number in the key plus 2: Band -1 is element 1, Band 0 is element 2 and
// Band 8 is element 10. Rows that also look at a neighbouring element guard against an offset that
// is wrong by one. The voice protection band is an integer, so 12 is already cut to 10 in the
// record, unlike the float clip position, which is corrected only in the row.
TEST(MultibandList, OldMultibandCompressorRoundTrips) {
    const char* s = "Multiband Compressor";
    const RoundTrip cases[] = {
        // Band i is written as band i - 2.
        {s, "Center frequency - Band -1=50", "Center frequency - Band -1", "50",
         [](const ChainSettings& c) { return c.multiband.MbFrqB[1] == 50.0f; }},
        {s, "Center frequency - Band 8=16000", "Center frequency - Band 8", "16000",
         [](const ChainSettings& c) { return c.multiband.MbFrqB[10] == 16000.0f; }},
        {s, "Equalizer position - Band 3=2", "Equalizer position - Band 3", "2",
         [](const ChainSettings& c) { return c.multiband.MbEquB[5] == 2.0f && c.multiband.MbEquB[4] == 1.0f; }},
        {s, "Attack speed - Band 0=0.001", "Attack speed - Band 0", "0.001",
         [](const ChainSettings& c) { return c.multiband.MbUp_B[2] == 0.001f && c.multiband.MbUp_B[3] == 4.99999987e-05f; }},
        {s, "Maximum volume - Band 7=2000", "Maximum volume - Band 7", "2000",
         [](const ChainSettings& c) { return c.multiband.MbMaxB[9] == 2000.0f; }},
        // A negative clip position is exported as 20; the engine takes it at
        // the next apply.
        {s, "Relative clip position - Band 0=-1", "Relative clip position - Band 0", "20",
         [](const ChainSettings& c) { return c.multiband.MbClpB[2] == -1.0f; }},
        {s, "Voice protection last band=12", "Voice protection last band", "10",
         [](const ChainSettings& c) { return c.multiband.MbVoicB2 == 10; }},
        {s, "Attack speeds linked=1", "Attack speeds linked", "1", [](const ChainSettings&) { return true; }},
    };
    check_round_trips(cases, std::size(cases));
}

// Multiband 2 uses the section name Multiband Compressor 5. Its per-band key Release Gate Slowdown
// is stored in gate_level, so it obeys the same floor as the group's gate level: 10 under a stop
// of 5000 is exported as 5000 while the record keeps 10. The flat setting uses the 0.76 scale too:
// (0.38 / 0.76)^2 = 0.25.
TEST(MultibandList, Multiband2RoundTrips) {
    const char* s = "Multiband Compressor 5";
    const RoundTrip cases[] = {
        {s, "Number of bands=3", "Number of bands", "3", [](const ChainSettings& c) { return c.multiband5.band_count == 3; }},
        {s, "Release Gate Stop=200\nGate level=100", "Gate level", "200",
         [](const ChainSettings& c) { return c.multiband5.gate_level == 100.0f; }},
        {s, "Release Gate Stop band 2=5000\nRelease Gate Slowdown band 2=10", "Release Gate Slowdown band 2", "5000",
         [](const ChainSettings& c) { return c.multiband5.band_params[1].gate_level == 10.0f; }},
        // The band density and the group density share a key, not a field.
        {s, "Density drive band 1=2\nDensity=3", "Density drive band 1", "2",
         [](const ChainSettings& c) { return c.multiband5.gain_bands[0].density_drive == 2.0f && c.multiband5.density == 3.0f; }},
        {s, "Flat frequency response new=0.38", "Flat frequency response", "0.25",
         [](const ChainSettings& c) { return c.multiband5.flat_response == 0.38f; }},
        {s, "Release (time to rise 10 dB in ms) band 4=80", "Release (time to rise 10 dB in ms) band 4", "80",
         [](const ChainSettings& c) { return c.multiband5.band_params[3].release_ms == 80.0f; }},
        {s, "Auto Fix Release Shape band 2=0", "Auto Fix Release Shape band 2", "0",
         [](const ChainSettings& c) { return c.multiband5.gain_bands[1].auto_fix_release_shape == 0; }},
        {s, "Limit before compress band 1=1", "Limit before compress band 1", "1",
         [](const ChainSettings& c) { return c.multiband5.band_params[0].limit_before_compress == 1; }},
        // Its Hear switch and the monitor switches are not saved.
        {s, "Hear=1", "Hear", "(absent)", [](const ChainSettings& c) { return c.hear.flags[20] == 0; }},
        {s, "Monitor=1", "Monitor", "(absent)", [](const ChainSettings& c) { return c.multiband5.monitor[0] == 0; }},
    };
    check_round_trips(cases, std::size(cases));
}

// ---------------------------------------------------------------- enabling

TEST(MultibandList, DovoDuzeEnabling) {
    // The setup runs before the records are read back, so the flags come from the enabling pass on
    // that state. Dovo Duze's own Hear switch is flag 17: hearing block 17 leaves its rows usable,
    // while hearing block 16 turns them off, the group switch 4103 included. BiyfOn12 is set in
    // every case so that a disabled row can't be blamed on the effect being off.
    check_enabling({
        {"all bass and highs effects off", [](ListWorld& w) { w.engine.BHEnable = 0; w.chain.dovo_duze.BiyfOn12 = 1; },
         {{4103, true}, {3915, false}, {3916, false}, {3918, false}, {3926, false}, {11043, true}}},
        {"block 16 heard", [](ListWorld& w) { w.chain.hear.flags[16] = 1; w.chain.hear.selected = 16; w.chain.dovo_duze.BiyfOn12 = 1; },
         {{4103, false}, {3915, false}, {3940, false}}},
        {"block 17 heard", [](ListWorld& w) { w.chain.hear.flags[17] = 1; w.chain.hear.selected = 17; w.chain.dovo_duze.BiyfOn12 = 1; },
         {{4103, true}, {3915, true}, {3940, true}, {3916, true}}},
        {"no block processed yet", [](ListWorld& w) { w.chain.dovo_duze.BiyfOn12 = 1; },
         {{3950, false}, {3940, true}, {3917, true}, {3922, true}}},
        {"a block processed", [](ListWorld& w) { w.chain.dovo_duze.BiyfOn12 = 1; w.chain.report.dovo_duze_status = 1.0f; },
         {{3950, true}}},
        {"band 2 off, no Hear buttons",
         [](ListWorld& w) { w.chain.dovo_duze.BiyfOn12 = 1; w.chain.dovo_duze.bands[1].enabled = 0; w.engine.GlobGWHH = 0; },
         {{3926, true}, {3928, false}, {10891, false}, {3917, false}, {4052, false}, {3918, true}}},
    });
}

TEST(MultibandList, MultibandCompressor3Enabling) {
    // The returned setup outlives this call inside a std::function, so it must hold the band count
    // by value; a captured reference would dangle by the time check_enabling runs it.
    auto on_with = [](int32_t bands) {
        return [bands](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband3.band_count = bands; };
    };
    // Ids written as a base plus a number count bands from 0, so 10464 + 2 is band 3 and 10464 + 3
    // is band 4. Of the four rows 3011 to 3014, three bands enable only the outer two, four bands
    // enable them all, and one band disables both outer ones. This group's own Hear switch is flag
    // 19, hence block 18 being heard turns its rows off.
    check_enabling({
        {"switch off", [](ListWorld&) {},
         {{828, true}, {10463, true}, {10488, true}, {829, false}, {833, false}, {913, false}, {1535, false}, {10499, true}, {1893, true}}},
        {"block 18 heard", [](ListWorld& w) { w.chain.hear.flags[18] = 1; w.chain.hear.selected = 18; w.chain.multiband3.enabled = 1; },
         {{828, false}, {10463, false}, {829, false}}},
        {"three bands", on_with(3),
         {{10464 + 2, true}, {10464 + 3, false}, {1535 + 2, true}, {1535 + 3, false}, {833 + 2, true}, {833 + 3, false},
          {3011, true}, {3014, true}, {3012, false}, {3013, false}, {2661, false}, {2671, true}}},
        {"four bands", on_with(4), {{3011, true}, {3012, true}, {3013, true}, {3014, true}}},
        {"one band", on_with(1), {{3011, false}, {3014, false}, {903, true}, {904, false}}},
        {"a band limiter above 2000000",
         [](ListWorld& w) {
             // The bound itself already counts as no limit: band 1 at exactly 2000000 has rows
             // 3647 and 3597 off, while band 2, one lower, keeps 3648 and 3598. A comparison
             // changed between "greater" and "greater or equal" fails here.
             w.chain.multiband3.enabled = 1;
             w.chain.multiband3.band_params[0].limit_level = 2000000.0f;
             w.chain.multiband3.band_params[1].limit_level = 1999999.0f;
         },
         {{3647, false}, {3597, false}, {963, true}, {3648, true}, {3598, true}}},
        {"exceeding above 49 dB",
         [](ListWorld& w) {
             // Here the bound is exclusive, the other way round from the limiter level: 49.01
             // turns off 3061 and 3071 of band 1, exactly 49 leaves 3062 and 3072 of band 2 on.
             // Band 3 does the same for the release speed with 50, which affects 3103 and 3113.
             w.chain.multiband3.enabled = 1;
             w.chain.multiband3.gain_bands[0].max_attack_speed_db = 49.01f;
             w.chain.multiband3.gain_bands[1].max_attack_speed_db = 49.0f;
             w.chain.multiband3.gain_bands[2].max_release_speed_db = 50.0f;
         },
         {{3061, false}, {3071, false}, {3062, true}, {3072, true}, {3103, false}, {3113, false}, {3123, true}}},
        {"burst protection of band 2 on",
         [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband3.spectral_bands[1].fast_attack_enabled = 1; },
         {{1810, true}, {1820, false}, {1856, false}, {1821, true}, {1857, true}}},
        {"flat band tops on", [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband3.flat_band_tops = 1; },
         {{2480, false}, {2781, true}, {3811, false}, {1866, true}}},
        {"flat response 0", [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband3.flat_response = 0.0f; },
         {{2480, true}, {2781, false}, {3811, false}}},
        {"flat response 0.54", [](ListWorld& w) { w.chain.multiband3.enabled = 1; }, {{3811, true}}},
        {"no band coupling, no gate",
         [](ListWorld& w) {
             // Coupling and gate are switched off together, and a gate level of 0.5 is already low
             // enough to count as no gate. When an id of this case fails, both conditions have to
             // be considered.
             w.chain.multiband3.enabled = 1;
             w.chain.multiband3.coupling = 0.0f;
             w.chain.multiband3.gate_level = 0.5f;
         },
         {{1879, true}, {3015, false}, {1880, false}, {1881, false}, {3790, false}, {3792, true}}},
        {"RMS detection in band 1",
         [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband3.band_params[0].detection_type = 4; },
         {{2661, true}, {2671, false}, {2681, false}, {2691, false}, {2662, false}, {2672, true}}},
        // Slopes, flat tops, balance and coupling follow the hidden band
        // count, which nothing sets: they stay disabled.
        {"hidden band count 0", on_with(9), {{984, false}, {993, false}, {3848, false}, {2981, false}, {2881, false}}},
        {"hidden band count 9, four bands",
         [](ListWorld& w) {
             // Two counts work together: the hidden one must be above 0 for these rows to take
             // part, and band_count still ends the slopes, with 995 on and 996 off at four bands.
             // Coupling cells have the id 2881 + 10 * row + column, both from 0. Switching off the
             // automatic of band 4 therefore opens 2911 to 2919, while 2881 in band 1's row stays
             // closed because that band is still automatic.
             w.chain.multiband3.enabled = 1;
             w.chain.multiband3.band_count = 4;
             w.chain.multiband3.coupling_automatic[3] = 0;
             // The hidden count has no settings record behind it, so it is set on the parameter
             // itself. That works before the read-back because reading the records leaves this
             // value in place, up to its cap of 9.
             w.integer(10483).set_value(9);
         },
         {{984, true}, {995, true}, {996, false}, {2771, false}, {3848, true}, {3849, false}, {3850, false},
          {2981, true}, {2881, false}, {2991, false}, {2984, true}, {2911, true}, {2919, true}, {2994, true}}},
        {"spectral balance on",
         [](ListWorld& w) {
             // With the balance on, 3849 and 3850 become usable, which the preceding case found
             // disabled. The hidden count of 2 is what bounds the flat-top rows here: 2771 is on
             // and 2773 is off.
             w.chain.multiband3.enabled = 1;
             w.chain.multiband3.balance_on = 1;
             w.chain.multiband3.flat_band_tops = 1;
             w.integer(10483).set_value(2);
         },
         {{3849, true}, {3850, true}, {3851, true}, {3852, false}, {2771, true}, {2773, false}}},
        {"no Hear buttons", [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.engine.GlobGWHH = 0; },
         {{4053, false}, {1535, false}, {10464, true}}},
        {"hidden count entry", [](ListWorld&) {}, {{10483, false}}},
    });
}

// The old compressor yields to Multiband Compressor 3: with both switched on, its rows are off and
// 10090 stays on. Multiband 2 is tested alongside because it repeats many of Multiband Compressor
// 3's rules on its own ids; its Hear switch is flag 20, so hearing block 19 disables it.
TEST(MultibandList, OldMultibandAndMultiband2Enabling) {
    check_enabling({
        {"old compressor while Multiband Compressor 3 is on",
         [](ListWorld& w) { w.chain.multiband3.enabled = 1; w.chain.multiband.MbEnable = 1; },
         {{33, false}, {34, false}, {10093, false}, {91, false}, {320, false}, {10024, false}, {10090, true}}},
        {"old compressor on",
         [](ListWorld& w) {
             w.chain.multiband.MbEnable = 1;
             w.chain.multiband.MbClpB[2] = 20.0f;
             // A total level of 0.5 enables rows 94 and 95. The next case leaves MbFiMax at its
             // default and finds both disabled, so the pair shows that it is this value they
             // depend on.
             w.chain.multiband.MbFiMax = 0.5f;
         },
         {{33, true}, {34, true}, {320, true}, {35, true}, {75, false}, {65, true}, {66, false}, {94, true}, {95, true}, {331, true}}},
        {"old compressor at full total level", [](ListWorld& w) { w.chain.multiband.MbEnable = 1; },
         {{93, true}, {94, false}, {95, false}}},
        {"Multiband 2 with three bands",
         [](ListWorld& w) {
             // Only band 3 gets a limit below the top, so 3687 + 2 is on, while 3687 + 1 is off
             // although band 2 is within the band count. Rows 3203 to 3206 follow the same pattern
             // for three bands as 3011 to 3014 do in Multiband Compressor 3.
             w.chain.multiband5.enabled = 1;
             w.chain.multiband5.band_count = 3;
             w.chain.multiband5.band_params[2].limit_level = 100000.0f;
         },
         {{3203, true}, {3206, true}, {3204, false}, {3205, false}, {10806 + 2, true}, {10806 + 3, false},
          {3207 + 2, true}, {3207 + 3, false}, {3677 + 2, true}, {3687 + 2, true}, {3687 + 1, false}, {3943, true}}},
        {"Multiband 2, block 19 heard",
         [](ListWorld& w) { w.chain.multiband5.enabled = 1; w.chain.hear.flags[19] = 1; w.chain.hear.selected = 19; },
         {{3182, false}, {3183, false}, {10905, false}, {3943, true}}},
        {"Multiband 2 band limiter at the top",
         [](ListWorld& w) {
             // The limiter bound is inclusive as in Multiband Compressor 3: exactly 2000000 turns
             // off 3607 and 3687, one less keeps 3608 and 3688 on.
             w.chain.multiband5.enabled = 1;
             w.chain.multiband5.band_params[0].limit_level = 2000000.0f;
             w.chain.multiband5.band_params[1].limit_level = 1999999.0f;
         },
         {{3617, true}, {3607, false}, {3687, false}, {3608, true}, {3688, true}}},
        {"Multiband 2 without a gate",
         [](ListWorld& w) {
             // A release speed of exactly 49 keeps 3298 of band 2 on, so the bound is exclusive
             // here too. Band 1 is left at its default, and its row 3297 is off.
             w.chain.multiband5.enabled = 1;
             w.chain.multiband5.gate_level = 0.0f;
             w.chain.multiband5.gain_bands[1].max_release_speed_db = 49.0f;
         },
         {{3793, false}, {3297, false}, {3307, false}, {3298, true}}},
    });
}

// ---------------------------------------------------------------- rules of every pass

TEST(MultibandList, TimesAndMultipliersShowAsTheyAct) {
    // The expected texts follow from a few factors. Multipliers show 1 / aggressiveness, with the
    // divisor held at 0.01 or more: 2 gives x0.50, and 0.001 gives x100.00 instead of x1000.
    // Attack times show a quarter and release times 0.4 of the value, so 10 ms reads 2.50 and 100
    // ms reads 40.00. Hold time is 10 * 2 / 4 = 5.00. An automatic shape is multiplied by its
    // factor, 3 * 2 = 6.0, but one set by hand is not. The look-at limit is 6 times the peak, 6 *
    // 40 = 240.
    const LabelCase cases[] = {
        {"release multiplier per aggressiveness", [](ChainSettings& c) { c.multiband3.aggressiveness = 2.0f; }, 1805,
         "Release Times multiplier|x0.50"},
        {"aggressiveness below its minimum", [](ChainSettings& c) { c.multiband3.aggressiveness = 0.001f; }, 1882,
         "Release hold Times multiplier|x100.00"},
        {"attack time a quarter", [](ChainSettings& c) { c.multiband3.band_params[0].attack_ms = 10.0f; }, 913,
         "Attack Time|2.50 ms"},
        {"release time", [](ChainSettings& c) { c.multiband3.band_params[1].release_ms = 100.0f; }, 924,
         "Release Time|40.00 ms"},
        {"hold time", [](ChainSettings& c) {
             c.multiband3.spectral_bands[2].soft_release_start = 10.0f;
             c.multiband3.release_hold_multiplier = 2.0f;
             c.multiband3.aggressiveness = 4.0f;
         }, 935, "Release hold time|5.00 ms"},
        {"automatic attack shape", [](ChainSettings& c) {
             c.multiband3.gain_bands[0].attack_shape = 3.0f;
             c.multiband3.gain_bands[0].auto_fix_attack_shape = 1;
             c.multiband3.gain_bands[0].attack_shape_factor = 2.0f;
         }, 3051, "Attack Shape| 6.0"},
        {"attack shape by hand", [](ChainSettings& c) {
             c.multiband3.gain_bands[0].attack_shape = 3.0f;
             c.multiband3.gain_bands[0].auto_fix_attack_shape = 0;
             c.multiband3.gain_bands[0].attack_shape_factor = 2.0f;
         }, 3051, "Attack Shape| 3.0"},
        {"look-at multiple times the peak frequency", [](ChainSettings&) {}, 3922, "Look at frequencies upto|300.0 Hz"},
        {"a lower peak frequency", [](ChainSettings& c) { c.dovo_duze.bands[0].peak_frequency = 40.0f; }, 3922,
         "Look at frequencies upto|240.0 Hz"},
        {"Multiband 2 attack times", [](ChainSettings& c) {
             c.multiband5.band_params[0].attack_ms = 10.0f;
             c.multiband5.attack_multiplier = 2.0f;
         }, 3217, "Attack Time|5.00 ms"},
        {"Multiband 2 release times", [](ChainSettings& c) { c.multiband5.band_params[0].release_ms = 100.0f; }, 3267,
         "Release Time|40.00 ms"},
        {"Multiband 2 release shape", [](ChainSettings& c) {
             c.multiband5.gain_bands[4].release_shape = 2.0f;
             c.multiband5.gain_bands[4].auto_fix_release_shape = 1;
             c.multiband5.gain_bands[4].release_shape_factor = 1.5f;
         }, 3291, "Release Shape| 3.0"},
    };
    check_labels(cases, std::size(cases));
    // The factors change what is shown, never the value.
    ListWorld w;
    // This entry reads 2.50 ms on a display. If the factor leaked into the value, the round
    // through read and apply would write 2.5 to the record and shrink the time again with each
    // further pass.
    w.chain.multiband3.band_params[0].attack_ms = 10.0f;
    w.set().read_from_state();
    w.set().apply_to_state();
    EXPECT_EQ(w.chain.multiband3.band_params[0].attack_ms, 10.0f);
    EXPECT_EQ(w.real(913).get_value(), 10.0f);
}

// The last two link rows are named from the band count n, as n-2 to n-1 and n-1 to n, with no
// number going below 1. Seven bands give 5->6 and 6->7; one band gives 1->1 for both. The texts
// compared are the working labels, so the %.0f%% is still an unfilled format.
TEST(MultibandList, LinkLabelsFollowTheBandCount) {
    struct Case {
        int32_t bands;
        const char* second_last;
        const char* last;
    };
    const Case cases[] = {{5, "Link 3->4|%.0f%%", "Link 4->5|%.0f%%"},
                          {7, "Link 5->6|%.0f%%", "Link 6->7|%.0f%%"},
                          {1, "Link 1->1|%.0f%%", "Link 1->1|%.0f%%"},
                          {9, "Link 7->8|%.0f%%", "Link 8->9|%.0f%%"}};
    // One world serves all the cases, so the labels have to be rebuilt on each pass, also when the
    // count drops from 7 to 1. The count is taken from the record: no read-back takes place before
    // the pass.
    ListWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        w.chain.multiband3.band_count = c.bands;
        w.chain.multiband5.band_count = c.bands;
        w.set().update_visibility(true);   // a pass of any kind
        EXPECT_STREQ(w.at(3013).working_labels().text[0], c.second_last);
        EXPECT_STREQ(w.at(3014).working_labels().text[0], c.last);
        EXPECT_STREQ(w.at(3205).working_labels().text[0], c.second_last);
        EXPECT_STREQ(w.at(3206).working_labels().text[0], c.last);
        // Label variant 1 is the same text without the leading "Link ", which is five characters:
        // "Link 4->5|%.0f%%" becomes "4->5|%.0f%%".
        EXPECT_STREQ(w.at(3206).working_labels().text[1], std::string(c.last).substr(5).c_str());
    }
}

TEST(MultibandList, ChangedFrequenciesKeepTheirOrder) {
    struct Case {
        const char* name;
        int32_t changed;
        int32_t neighbour;      // the entry whose value it takes, or 0 when it stays
        // A negative value is a marker rather than a frequency: the test then uses the neighbour's
        // current value minus 1, which keeps the case valid if the defaults move. It therefore
        // needs a neighbour other than 0.
        float value;
    };
    // Multiband Compressor 3 is held only from below, so its band 3 may jump to 1000000 past band
    // 4. The old compressor is held from both sides, so its band 5 is pulled down to band 6 as
    // well as up to band 4. The end bands have nothing on their outer side and keep the value they
    // are given.
    const Case cases[] = {
        {"MB3 band 3 at band 2", 835, 834, -1.0f},
        {"MB3 band 3 above band 4 (no upper limit)", 835, 0, 1.0e6f},
        {"MB3 band 1 has no lower neighbour", 833, 0, 1.0f},
        {"Multiband 2 band 4 below band 3", 3210, 3209, -1.0f},
        {"old band 5 below band 4", 324, 323, -1.0f},
        {"old band 5 above band 6", 324, 325, 1.0e6f},
        {"old band 10 has no upper neighbour", 329, 0, 23000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListWorld w;
        // A first pass uses up the changes left from building the world. Without it, other rows
        // could still count as changed and be corrected in the pass under test.
        w.set().update_visibility(true);   // nothing pending
        FloatParameter& f = w.real(c.changed);
        const float value = c.value < 0.0f ? w.real(c.neighbour).get_value() - 1.0f : c.value;
        f.set_value(value);
        // Clears any flag that set_value raised, so that a flag found after the pass can only come
        // from the correction made by the pass.
        f.take_extra_changed(0);
        w.set().update_visibility(true);
        if (c.neighbour) {
            // The corrected row takes exactly the neighbour's value, not one slightly beyond it,
            // so two equal frequencies are a permitted result.
            EXPECT_EQ(f.get_value(), w.real(c.neighbour).get_value());
            EXPECT_TRUE(f.take_extra_changed(0));
        } else {
            EXPECT_EQ(f.get_value(), value);
            EXPECT_FALSE(f.take_extra_changed(0));
        }
    }
    // An unchanged frequency is left below its raised neighbour.
    ListWorld w;
    w.set().update_visibility(true);
    // Band 2 is moved far above band 3, whose default is 860. Only the row that changed is checked
    // against its neighbours, so band 3 isn't pushed up and the order stays broken until band 3
    // itself is changed.
    w.real(834).set_value(5000.0f);
    w.set().update_visibility(true);
    EXPECT_LT(w.real(835).get_value(), 5000.0f);
}

// The computed matrix reaches the rows through a handshake: the cells are written, matrix_changed
// is set, and the next pass clears it and copies the rows of bands whose automatic coupling is on.
// Band 4 is automatic here and band 5 is set by hand, so only band 4's row may change.
TEST(MultibandList, ComputedCouplingIsCopiedBackOnce) {
    ListWorld w;
    BandContainerSettings& mb3 = w.chain.multiband3;
    mb3.enabled = 1;
    mb3.band_count = 9;
    mb3.coupling_automatic[4] = 0;
    w.set().read_from_state();
    w.integer(10483).set_value(9);   // let the coupling rows take part
    w.set().update_enabled();
    // Stops the test early if band 4's automatic switch isn't active, because then nothing would
    // be copied and the cell comparisons below would fail without showing the cause.
    ASSERT_TRUE(w.boolean(2981 + 3).is_on_and_enabled());
    for (int j = 0; j < 9; ++j) {
        // Multiples of 0.125 are exact in a float, which allows the comparisons with EXPECT_EQ
        // below. The values run from 0 to 1 and differ per column, so a swapped column shows up.
        mb3.coupling_matrix[3][size_t(j)] = 0.125f * float(j);
        mb3.coupling_matrix[4][size_t(j)] = 0.5f;
    }
    // The flag comes after the cells and is stored with release order, so a reader that loads 1
    // with acquire order also sees the finished cells. Setting it earlier would let a pass copy a
    // half-written row.
    mb3.matrix_changed.store(1, std::memory_order_release);
    w.set().update_visibility(true);
    EXPECT_EQ(mb3.matrix_changed.load(), 0);
    for (int j = 0; j < 9; ++j) {
        // Row 3 counted from 0 is band 4, so column 2 is id 2913 and must hold 0.25. The default
        // moves along with the value, so a computed coupling doesn't look like a departure from
        // the default.
        FloatParameter& cell = w.real(2881 + 30 + j);
        EXPECT_EQ(cell.get_value(), 0.125f * float(j)) << j;
        EXPECT_EQ(cell.default_value(), 0.125f * float(j)) << j;
        EXPECT_NE(w.real(2881 + 40 + j).get_value(), 0.5f) << "band 5 computes nothing";
    }
    // Without a new computation nothing is copied.
    mb3.coupling_matrix[3][0] = 0.75f;
    // The record now says 0.75 but the flag is down, so the cell keeps the 0 copied earlier.
    w.set().update_visibility(true);
    EXPECT_EQ(w.real(2881 + 30).get_value(), 0.0f);
    // While the hidden band count is 0 the byte is only taken.
    ListWorld plain;
    plain.chain.multiband3.coupling_matrix[0][1] = 0.5f;
    plain.chain.multiband3.matrix_changed = 1;
    // The enabling pass takes the flag as well, not only the visibility pass used above. The 0.5
    // in the record doesn't reach cell 2882.
    plain.set().update_enabled();
    EXPECT_EQ(plain.chain.multiband3.matrix_changed.load(), 0);
    EXPECT_EQ(plain.real(2881 + 1).get_value(), 0.0f);
}

// With the link on, a change to one attack speed is copied to all ten, ids 45 to 54. The copy
// waits for a pass in which the link itself hasn't just changed, which is why 48 still shows its
// default after the first edit and 0.003 after the second.
TEST(MultibandList, LinkedSpeedsOfTheOldCompressor) {
    ListWorld w;
    w.chain.multiband.MbEnable = 1;
    w.set().read_from_state();
    BoolParameter& link = w.boolean(88);
    link.set_value(1);
    w.set().update_enabled();
    ASSERT_TRUE(link.is_on_and_enabled());
    // The first change after the link was switched on finds the link's own
    // change pending and is not copied; the next one is.
    w.real(47).set_value(0.002f);
    w.set().update_visibility(true);
    EXPECT_EQ(w.real(48).get_value(), 4.99999987e-05f);
    w.real(47).set_value(0.003f);
    w.set().update_visibility(true);
    for (int32_t id = 45; id <= 54; ++id) EXPECT_EQ(w.real(id).get_value(), 0.003f) << id;
    // Decay speeds are not linked.
    w.real(57).set_value(0.01f);
    w.set().update_visibility(true);
    EXPECT_EQ(w.real(58).get_value(), 0.00039999999f);
}

// The "Protect" switches of the flat band tops are never visible, yet they
// are ordinary entries otherwise: a language file lists their labels and
// translates them.
TEST(MultibandList, FlatTopProtectSwitchesAreInvisibleButTranslated) {
    ListWorld w;
    for (int32_t id : {2769, 2781, 3197}) {
        SCOPED_TRACE(id);
        Parameter& p = w.at(id);
        EXPECT_FALSE(p.is_visible());
        std::string key, text;
        ASSERT_TRUE(translation_entry(p, 0, key, text));
        EXPECT_EQ(key, "Protect.0");
        // Only the words before the bar are replaced; the value format after it must survive,
        // otherwise the switch would have no place to show its state.
        apply_translation(p, {{"Protect.0", "Schutz"}});
        EXPECT_STREQ(p.working_labels().text[0], "Schutz|%s");
    }
}

TEST(MultibandList, HiddenBandCountsStayCapped) {
    ListWorld w;
    w.integer(10483).set_value(50);
    w.integer(10805).set_value(4);
    // The cap of 9 matches the nine-element band tables that the hidden count opens up. A value
    // within the range, such as 4, has to come through the read-back unchanged.
    w.set().read_from_state();
    EXPECT_EQ(w.integer(10483).value(), 9);
    EXPECT_EQ(w.integer(10805).value(), 4);
    EXPECT_FALSE(w.at(10805).is_saved());
}

// Layout positions follow from how many entries each loop turn registers, so one entry added to or
// dropped from a row shifts everything behind it. The distances checked here catch that even where
// every id still exists.
TEST(MultibandList, LoopsOccupyConsecutivePositions) {
    ListWorld w;
    ParameterSet& set = w.set();
    EXPECT_EQ(set.check_alignment(), 0);
    // "Speeds": rows of eight entries; the matrix: rows of fourteen.
    EXPECT_EQ(set.position_of(833 + 8) - set.position_of(833), 8 * 8);
    // The last matrix cell is row 8, column 8: eight full rows of 14 plus 8 columns make 120
    // positions. The cells of a row must therefore come directly after one another.
    EXPECT_EQ(set.position_of(2881 + 80 + 8) - set.position_of(2881), 8 * 14 + 8);
    EXPECT_EQ(set.position_of(10483) + 2, set.position_of(10464));
    // Each overview row stands for its band's entries.
    const int32_t first_row = set.position_of(10908) + 1;
    // Overview rows are 10 positions apart, and each starts with a reference that reports the id
    // of the entry it stands for, 833 for band 1 up to 841 for band 9.
    for (int32_t i = 0; i < 9; ++i) {
        Parameter* ref = set.at(first_row + 10 * i);
        EXPECT_EQ(ref->kind(), ParameterKind::LayoutRef);
        EXPECT_EQ(ref->id(), 833 + i);
    }
    // Every "Bands" row has six entries, with blanks for the missing slopes.
    const int32_t bands_row = set.position_of(10475) + 1;
    // Band 1 has no left slope, so its place is a blank; band 2's left slope, 984, sits one row of
    // six further on. In the ninth row the right slope is the blank. Without these fillers the
    // columns would slip, and 10476 wouldn't follow after 6 * 9 entries.
    EXPECT_EQ(set.at(bands_row + 1)->kind(), ParameterKind::Blank);
    EXPECT_EQ(set.at(bands_row + 6 + 1)->id(), 984);
    EXPECT_EQ(set.at(bands_row + 6 * 8 + 2)->kind(), ParameterKind::Blank);
    EXPECT_EQ(set.position_of(10476), bands_row + 6 * 9 + 1);
    // The first cells of the balance rows.
    const int32_t balance_row = set.position_of(10876) + 1;
    // Balance rows are 7 entries wide. The first two rows have an entry of their own in this
    // column, 3848 and 3849, and the third has a blank to keep the width.
    EXPECT_EQ(set.at(balance_row + 1)->id(), 3848);
    EXPECT_EQ(set.at(balance_row + 7 + 1)->id(), 3849);
    EXPECT_EQ(set.at(balance_row + 14 + 1)->kind(), ParameterKind::Blank);
}

}  // namespace
}  // namespace vantrel::test
