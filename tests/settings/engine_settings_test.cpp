/*
 * Checks which engine and chain settings a new record starts with, and which of them a reset
 * restores or leaves as a preset set them. The reset tests work from tables: a row changes one
 * setting, the reset runs, and a predicate tells whether the setting still differs from its
 * default. The engine's reset also takes the chain record and resets the stage switches in it,
 * while the chain's own set_defaults can be called alone. Both take a flag that chooses a full or
 * a partial reset. The last tests cover values derived from others and the links from band records
 * to their parameters, which must survive copying, resetting and assignment.
 */
#include "settings/engine_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace vantrel {
namespace {

// The engine's two settings records, as the engine holds them.
class SettingsFixture : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so changes made in one test do not reach the
    // next.
    EngineSettings engine;
    std::unique_ptr<ChainSettings> chain = std::make_unique<ChainSettings>();
};

// Every processing stage's own switch, as a preset would set it.
std::vector<uint8_t*> stage_switches(EngineSettings& e, ChainSettings& c) {
    // The pointers lead into the caller's two records and are valid only while those live. The
    // list is kept by hand: a switch that is missing here is checked by neither loop of the test
    // below. One of them, LdEnab, sits in the engine record, the others in the chain record.
    return {&c.stereo_image[0].StAzimEn,
            &c.stereo_image[0].StImagEn,
            &c.stereo_image[0].StBoosEn,
            &c.multiband.MbEnable,
            &c.pre_compressor.AgEnable,
            &c.singleband.SiEnab,
            &c.phase_rotator.PrEnable,
            &c.noise_gate.NoisEnab,
            &c.deravovu_vorez.HiyfOn,
            &c.fm_hiss.FmHiEnab,
            &c.pre_compressor_bass.AbEnab,
            &c.declipper.DcEnable,
            &c.dequantizer.DqEnable,
            &c.final_limiter.FiLiEnab,
            &c.final_limiter.FiLiPrOn,
            &c.singleband2_params.enabled,
            &c.multiband3.enabled,
            &c.multiband5.enabled,
            &c.equalizer.EqOn,
            &c.phase_equalizer.PhEqOn,
            &c.post_agc_params.enabled,
            &c.bass_boost.BbEnable,
            &c.dovo_duze.BiyfOn12,
            &c.bs412.B412On,
            &e.LdEnab,
            &c.fm_encoder.FmEnab,
            &c.am_transmitter.AmOn};
}

// Checks the switches on new records, then turns them all on and expects a partial reset to turn
// them all off.
TEST_F(SettingsFixture, StagesAreOffUntilAPresetAndOffAgainAfterAReset) {
    for (uint8_t* s : stage_switches(engine, *chain)) EXPECT_EQ(*s, 0);
    // These three start switched on, which is why they are not in the list above.
    EXPECT_EQ(engine.StEnable, 1);
    EXPECT_EQ(engine.PhEnable, 1);
    EXPECT_EQ(engine.BHEnable, 1);

    for (uint8_t* s : stage_switches(engine, *chain)) *s = 1;
    // One call on the engine record has to clear the switches of both records; the chain is passed
    // in for that.
    engine.reset_to_defaults(*chain, false);
    for (uint8_t* s : stage_switches(engine, *chain)) EXPECT_EQ(*s, 0);
}

// Pins the values an engine runs with when no preset or other setting has touched it.
TEST_F(SettingsFixture, ConstructionGivesTheCommandLineRoad) {
    EXPECT_EQ(engine.sample_rate, 44100);
    EXPECT_EQ(engine.GlobLate, 12);
    EXPECT_EQ(engine.MODE, 1);
    EXPECT_EQ(engine.GlobMCor, 1);
    EXPECT_EQ(engine.GlobTHRD, 1);
    EXPECT_EQ(engine.run_mode, 3);
    // Compared as a C string, so whatever follows the terminator in the array is not looked at.
    EXPECT_STREQ(engine.WebWhite.data(), "127.0.0.1/32");
    // Each pair starts with the same two values, whichever chain it belongs to.
    for (const AffinityPair& p : engine.affinity) {
        EXPECT_EQ(p.list_code, 1022);
        EXPECT_EQ(p.mask, -1);
    }
    // the pre-chain's stage limit lets every stage run (ranks 0 to 6)
    EXPECT_EQ(chain->stage_limit_on, 1);
    // Any limit from 6 upwards lets the highest rank run, so the exact default is left open.
    EXPECT_GE(chain->stage_limit, 6);
    // the named pairs of the last chain
    EXPECT_EQ(&engine.GlobACol(), &engine.affinity[63]);
    // The addresses are compared, not the values: the accessors must return references into the
    // array, so that a write through the name changes the entry itself. Equal values would prove
    // nothing, as all pairs start alike.
    EXPECT_EQ(&engine.GlobASer(), &engine.affinity[60]);
}

// One engine field: how a preset changes it, whether it was changed back.
struct EngineCase {
    // The change must move the field away from its default, and the predicate must be true exactly
    // while it is away. The two flags then say which kind of reset brings it back.
    const char* name;
    std::function<void(EngineSettings&)> change;
    std::function<bool(const EngineSettings&)> changed;
    bool reset_by_partial;
    bool reset_by_full;
};

// Runs each row under both kinds of reset. The expected flags fall into three groups: restored by
// both, restored by the full reset only, and restored by neither.
TEST_F(SettingsFixture, EngineResetFullAndPartial) {
    // The predicates compare with literal defaults, so a changed default must be changed here as
    // well. The affinity row writes through affinity_pair(2, 1) but reads entry 17 of the array,
    // which also pins where that pair lies.
    const EngineCase cases[] = {
        // written by every reset
        {"GlobByps", [](EngineSettings& e) { e.GlobByps = 1; },
         [](const EngineSettings& e) { return e.GlobByps != 0; }, true, true},
        {"LoTime", [](EngineSettings& e) { e.LoTime = 3.0f; },
         [](const EngineSettings& e) { return e.LoTime != 15.0f; }, true, true},
        {"MainPreA", [](EngineSettings& e) { e.MainPreA = 4.0f; },
         [](const EngineSettings& e) { return e.MainPreA != 1.0f; }, true, true},
        {"BpPost both",
         [](EngineSettings& e) {
             // Both fields are cleared and the predicate joins them with an or, so the row passes
             // only if the reset restores the two together.
             e.BpPost = 0;
             e.BpPostArt = 0;
         },
         [](const EngineSettings& e) { return e.BpPost != 1 || e.BpPostArt != 1; }, true, true},
        {"PrEarly", [](EngineSettings& e) { e.PrEarly = 0; },
         [](const EngineSettings& e) { return e.PrEarly != 1; }, true, true},
        {"FmSca2Fr", [](EngineSettings& e) { e.FmSca2Fr = 57000.0f; },
         [](const EngineSettings& e) { return e.FmSca2Fr != 92000.0f; }, true, true},
        {"FmOverdr", [](EngineSettings& e) { e.FmOverdr = 1.1f; },
         [](const EngineSettings& e) { return e.FmOverdr != 1.0f; }, true, true},
        {"GlobPolE", [](EngineSettings& e) { e.GlobPolE = 1; },
         [](const EngineSettings& e) { return e.GlobPolE != 0; }, true, true},
        // written by a full reset only
        {"FmSca1En", [](EngineSettings& e) { e.FmSca1En = 1; },
         [](const EngineSettings& e) { return e.FmSca1En != 0; }, false, true},
        {"FmSca2Vo", [](EngineSettings& e) { e.FmSca2Vo = 2.0f; },
         [](const EngineSettings& e) { return e.FmSca2Vo != 10.0f; }, false, true},
        {"FmScaLow", [](EngineSettings& e) { e.FmScaLow = 300.0f; },
         [](const EngineSettings& e) { return e.FmScaLow != 7000.0f; }, false, true},
        // never written by a reset: construction alone sets them
        {"GlobLate", [](EngineSettings& e) { e.GlobLate = 9; },
         [](const EngineSettings& e) { return e.GlobLate != 12; }, false, false},
        {"GlobMCor", [](EngineSettings& e) { e.GlobMCor = 0; },
         [](const EngineSettings& e) { return e.GlobMCor != 1; }, false, false},
        {"MODE", [](EngineSettings& e) { e.MODE = 3; },
         [](const EngineSettings& e) { return e.MODE != 1; }, false, false},
        {"Glob38KF", [](EngineSettings& e) { e.Glob38KF = 17000.0f; },
         [](const EngineSettings& e) { return e.Glob38KF != 19000.0f; }, false, false},
        {"PresAct", [](EngineSettings& e) { e.PresAct = 5; },
         [](const EngineSettings& e) { return e.PresAct != -1; }, false, false},
        {"affinity", [](EngineSettings& e) { e.affinity_pair(2, 1).list_code = 3; },
         [](const EngineSettings& e) { return e.affinity[17].list_code != 1022; }, false, false},
        {"ScInGain", [](EngineSettings& e) { e.ScInGain = 2.0f; },
         [](const EngineSettings& e) { return e.ScInGain != 1.0f; }, false, false},
        {"run mode", [](EngineSettings& e) { e.run_mode = 2; },
         [](const EngineSettings& e) { return e.run_mode != 3; }, false, false},
    };
    // The partial reset comes first, but the order does not matter, as each row starts from a new
    // engine record.
    for (const bool full : {false, true}) {
        for (const EngineCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (full ? " full" : " partial"));
            // A record shared between rows would carry over the fields that a reset keeps.
            EngineSettings e;
            c.change(e);
            // Guards the table itself: if a row wrote the default value, a reset that does nothing
            // would look like one that restores the field.
            ASSERT_TRUE(c.changed(e));
            e.reset_to_defaults(*chain, full);
            // A restored field no longer counts as changed, hence the negation. LoTime goes from
            // 15 to 3 and back to 15 in either reset, so the predicate is false and the flag true.
            // FmSca1En stays 1 after a partial reset, so the predicate is true and the flag false.
            EXPECT_EQ(c.changed(e), !(full ? c.reset_by_full : c.reset_by_partial));
        }
    }
}

// One chain field: how a preset changes it, whether the reset changed it back.
struct ChainCase {
    // There is one flag here, not two, because the test runs only the full reset. A false flag
    // therefore means that not even a full reset restores the field.
    const char* name;
    std::function<void(ChainSettings&)> change;
    std::function<bool(const ChainSettings&)> changed;
    bool reset;
};

// Works like the engine test, but calls set_defaults on the chain record directly.
TEST_F(SettingsFixture, ChainResetChangesSomeAndKeepsOthers) {
    // Restored and kept fields can sit side by side in one record: in the second "Dovo Duze" band
    // the pre-ringing level comes back and the difference flag stays. COMPOST and LdQualCo are
    // kept although the clipper's own full reset restores them, so the flag given to set_defaults
    // does not have the same reach as the clipper's. Similar records also differ: the gain window
    // of "Singleband Compressor 2" is restored, that of the post AGC compressor is not.
    const ChainCase cases[] = {
        {"Multiband Compressor band 3 clip", [](ChainSettings& c) { c.multiband.MbClpB[3] = 9.0f; },
         [](const ChainSettings& c) { return c.multiband.MbClpB[3] != 2.5f; }, true},
        {"Pre Compressor target", [](ChainSettings& c) { c.pre_compressor.AgTarget = 1.0f; },
         [](const ChainSettings& c) { return c.pre_compressor.AgTarget != 35000.0f; }, true},
        {"AGC side-chain curve",
         [](ChainSettings& c) { c.pre_compressor.sidechain_eq.AgPeqOn = 1; },
         [](const ChainSettings& c) { return c.pre_compressor.sidechain_eq.AgPeqOn != 0; }, true},
        {"extra loudness LdQual", [](ChainSettings& c) { c.clipper.LdQual = 1; },
         [](const ChainSettings& c) { return c.clipper.LdQual != 6; }, true},
        {"Singleband Compressor 2 gain record",
         [](ChainSettings& c) { c.singleband2_gain.window = 3.0f; },
         [](const ChainSettings& c) { return c.singleband2_gain.window != 0.0f; }, true},
        {"Singleband Compressor 2 ratio",
         [](ChainSettings& c) { c.singleband2_params.ratio = 2.0f; },
         [](const ChainSettings& c) { return c.singleband2_params.ratio != 6.0f; }, true},
        {"Biy2PCL", [](ChainSettings& c) { c.dovo_duze.bands[1].pre_ringing_level = 0.9f; },
         [](const ChainSettings& c) { return c.dovo_duze.bands[1].pre_ringing_level != 0.3f; },
         true},
        {"DLPrHole", [](ChainSettings& c) { c.delossifier.DLPrHole = 0; },
         [](const ChainSettings& c) { return c.delossifier.DLPrHole != 1; }, true},
        {"StBoRevb", [](ChainSettings& c) { c.StBoRevb = 1; },
         [](const ChainSettings& c) { return c.StBoRevb != 0; }, true},
        // kept
        {"COMPLimP", [](ChainSettings& c) { c.clipper.COMPLimP = 1; },
         [](const ChainSettings& c) { return c.clipper.COMPLimP != 0; }, false},
        {"StokLoos", [](ChainSettings& c) { c.clipper.StokLoos = 1.5f; },
         [](const ChainSettings& c) { return c.clipper.StokLoos != 1.0f; }, false},
        {"COMPOST", [](ChainSettings& c) { c.clipper.COMPOST = 1; },
         [](const ChainSettings& c) { return c.clipper.COMPOST != 0; }, false},
        {"LdQualCo", [](ChainSettings& c) { c.clipper.LdQualCo = 9; },
         [](const ChainSettings& c) { return c.clipper.LdQualCo != ClipperSettings().LdQualCo; },
         false},
        {"ClPEQ", [](ChainSettings& c) { c.clipper.ClPEQ.points[2] = 1.0f; },
         [](const ChainSettings& c) { return c.clipper.ClPEQ.points[2] != 0.0f; }, false},
        {"MbIAhead", [](ChainSettings& c) { c.phase_rotator.MbIAhead = 7; },
         [](const ChainSettings& c) { return c.phase_rotator.MbIAhead != 32; }, false},
        {"MbIBack", [](ChainSettings& c) { c.phase_rotator.MbIBack = 7; },
         [](const ChainSettings& c) { return c.phase_rotator.MbIBack != 128; }, false},
        {"DLPrEnab", [](ChainSettings& c) { c.delossifier.DLPrEnab = 1; },
         [](const ChainSettings& c) { return c.delossifier.DLPrEnab != 0; }, false},
        {"DLPrEff", [](ChainSettings& c) { c.delossifier.DLPrEff = 1.9f; },
         [](const ChainSettings& c) { return c.delossifier.DLPrEff != 1.5f; }, false},
        {"PnEnable", [](ChainSettings& c) { c.pnr.PnEnable = 1; },
         [](const ChainSettings& c) { return c.pnr.PnEnable != 0; }, false},
        {"PnSiStp", [](ChainSettings& c) { c.pnr.PnSiStp = 0.9f; },
         [](const ChainSettings& c) { return c.pnr.PnSiStp != 0.5f; }, false},
        {"PACWin", [](ChainSettings& c) { c.post_agc_gain.window = 2.0f; },
         [](const ChainSettings& c) { return c.post_agc_gain.window != 0.0f; }, false},
        {"PACSlAuA", [](ChainSettings& c) { c.post_agc_gain.auto_fix_attack_shape = 0; },
         [](const ChainSettings& c) { return c.post_agc_gain.auto_fix_attack_shape != 1; }, false},
        {"StDlOn", [](ChainSettings& c) { c.stereo_delay.StDlOn = 1; },
         [](const ChainSettings& c) { return c.stereo_delay.StDlOn != 0; }, false},
        {"StDlMETH", [](ChainSettings& c) { c.stereo_delay.StDlMETH = 1.0f; },
         [](const ChainSettings& c) { return c.stereo_delay.StDlMETH != 3.99999999e-05f; }, false},
        {"BiyfDiff", [](ChainSettings& c) { c.dovo_duze.bands[0].difference = 1; },
         [](const ChainSettings& c) { return c.dovo_duze.bands[0].difference != 0; }, false},
        {"BiyfLVM", [](ChainSettings& c) { c.dovo_duze.bands[0].voice_rumble = 0.5f; },
         [](const ChainSettings& c) { return c.dovo_duze.bands[0].voice_rumble != 1.0f; }, false},
        {"Biy2Diff", [](ChainSettings& c) { c.dovo_duze.bands[1].difference = 1; },
         [](const ChainSettings& c) { return c.dovo_duze.bands[1].difference != 0; }, false},
        {"Hear selection",
         [](ChainSettings& c) {
             // The same entry number goes into the flag array and the selection; construction
             // leaves the flag at 0 and the selection at 99.
             c.hear.flags[19] = 1;
             c.hear.selected = 19;
         },
         [](const ChainSettings& c) { return c.hear.flags[19] != 0 || c.hear.selected != 99; },
         false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses its own record instead of the fixture's, because the kept fields would otherwise
        // pile up from row to row.
        ChainSettings s;
        c.change(s);
        // As in the engine test, a row that does not change its field must fail here and not pass
        // unnoticed.
        ASSERT_TRUE(c.changed(s));
        s.set_defaults(true);
        // A kept field is still changed after the reset: MbIAhead is set to 7, stays 7 and so
        // differs from 32.
        EXPECT_EQ(c.changed(s), !c.reset);
    }
}

// The reset reads the record's mode and picks the two gains and the two frequencies by it.
TEST_F(SettingsFixture, StereoImageRecordsResetByTheirMode) {
    struct Case {
        int32_t mode;
        float gain_a, gain_b, frequency_a, frequency_b;
    };
    // Mode 0 gives gains of 1, mode 1 gains of 0, both with frequencies of 0; mode 2 gives 0 and 1
    // with 3500 and 6000. The last row repeats the values written below, because for a mode
    // without defaults these four fields stay as they were.
    const Case cases[] = {
        {0, 1.0f, 1.0f, 0.0f, 0.0f},
        {1, 0.0f, 0.0f, 0.0f, 0.0f},
        {2, 0.0f, 1.0f, 3500.0f, 6000.0f},
        {3, 0.25f, 0.75f, 111.0f, 222.0f},  // unknown mode: kept as set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The reference stays good across the reset, which writes into the existing record and
        // does not replace it.
        StereoImageRecord& r = chain->stereo_image[1];
        // The mode has to be set before the reset, since it decides what the reset writes.
        r.mode = c.mode;
        // None of these four values is a default of modes 0 to 2, so a field that was not written
        // shows up.
        r.StImPhAmp = 0.25f;
        r.StImWidt = 0.75f;
        r.MpImagF1 = {111.0f, 222.0f};
        r.StAzimEn = 1;
        r.StAzLim = 10.0f;
        chain->set_defaults(false);
        // The reset must not write the mode; if it did, the record would lose its role and the
        // next reset would choose other values.
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_FLOAT_EQ(r.StImPhAmp, c.gain_a);
        EXPECT_FLOAT_EQ(r.StImWidt, c.gain_b);
        EXPECT_FLOAT_EQ(r.MpImagF1[0], c.frequency_a);
        EXPECT_FLOAT_EQ(r.MpImagF1[1], c.frequency_b);
        // the other fields take the constructor's values whatever the mode
        EXPECT_EQ(r.StAzimEn, 0);
        EXPECT_FLOAT_EQ(r.StAzLim, 60.0f);
    }
    // the multipath record is built with mode 2
    EXPECT_EQ(chain->stereo_image[2].mode, 2);
    // Read after the loop's resets, so this also shows that record 2 keeps its mode and its
    // frequencies while record 1 goes through the others.
    EXPECT_FLOAT_EQ(chain->stereo_image[2].MpImagF1[1], 6000.0f);
}

// Changes both single-band compressors, resets the chain and expects each to return to the values
// of its own band type, not to a common set.
TEST_F(SettingsFixture, InlineBandRecordsFollowTheirBandTypes) {
    ChainSettings& c = *chain;
    // a preset changes both compressors
    c.singleband2_params.threshold = 100.0f;
    // The look-ahead lives in the band record and not in the parameters, so this checks that the
    // reset reaches both halves of the pair.
    c.singleband2.look_ahead_ms = 9.0f;
    c.post_agc_params.release_ms = 900.0f;
    c.post_agc_params.enabled = 1;
    // A partial reset is enough to apply the rule again.
    c.set_defaults(false);

    // "Singleband Compressor 2": band type 0
    EXPECT_FLOAT_EQ(c.singleband2_params.threshold, 16384.0f);
    // A ratio of 6 marks type 0; types 1 and 2 have 3.
    EXPECT_FLOAT_EQ(c.singleband2_params.ratio, 6.0f);
    EXPECT_FLOAT_EQ(c.singleband2_params.feedback, 1.0f);
    EXPECT_FLOAT_EQ(c.singleband2_params.limit_level, 2097152.0f);
    // The rule gives a look-ahead only to one-band records, so 0 shows that the flag is clear
    // here.
    EXPECT_FLOAT_EQ(c.singleband2.look_ahead_ms, 0.0f);
    // "Post Agc Compressor": band type 1
    EXPECT_FLOAT_EQ(c.post_agc_params.threshold, 1.5f);
    // The changed value was 900; type 1 has the short release of 50, where type 0 has 250.
    EXPECT_FLOAT_EQ(c.post_agc_params.release_ms, 50.0f);
    EXPECT_EQ(c.post_agc_params.detection_type, 1);
    // The switch is stored with the parameters, so resetting them also turns the compressor off.
    EXPECT_EQ(c.post_agc_params.enabled, 0);
    // the containers come back with their layouts
    EXPECT_EQ(c.multiband3.band_count, 5);
    // Three containers of one class come back with 5, 7 and 9 bands, so the reset must respect the
    // layout each was built with.
    EXPECT_EQ(c.multiband5.band_count, 7);
    EXPECT_EQ(c.zadozer2.band_count, 9);
}

// Every band's settings record, spectral or gain computer, refers to the
// compressor parameters it is paired with: the single-band records of a
// section (its spectral and its gain band) to their section's parameters,
// the band stages' records to their own bands' parameters; in a copy of
// the settings to the copy's, also after a reset and an assignment.
TEST_F(SettingsFixture, EachBandRecordRefersToItsParameters) {
    // Compares addresses, so a link to equal parameters in another record fails. It is run on the
    // new chain, on its copy, after a reset and after an assignment.
    const auto links_hold = [](const ChainSettings& c) {
        // The spectral record and the gain record of a section share one set of parameters, so a
        // change to that set reaches both.
        EXPECT_EQ(c.singleband2.band_params.params(), &c.singleband2_params);
        EXPECT_EQ(c.post_agc.band_params.params(), &c.post_agc_params);
        EXPECT_EQ(c.singleband2_gain.band_params.params(), &c.singleband2_params);
        EXPECT_EQ(c.post_agc_gain.band_params.params(), &c.post_agc_params);
        for (const BandContainerSettings* s : {&c.multiband3, &c.multiband5, &c.zadozer2})
            for (int b = 0; b < BandContainerSettings::kBands; ++b) {
                // Here each band has its own parameters, and the link must point into the same
                // container as the band.
                EXPECT_EQ(s->spectral_bands[b].band_params.params(), &s->band_params[b]);
                EXPECT_EQ(s->gain_bands[b].band_params.params(), &s->band_params[b]);
            }
    };
    links_hold(*chain);
    // A copy that took the pointers over unchanged would refer to the original's parameters: edits
    // to the copy would have no effect on its bands, and the links would dangle once the original
    // was gone.
    const auto copy = std::make_unique<ChainSettings>(*chain);
    links_hold(*copy);
    // The reset rewrites the band records and must leave the links neither null nor pointing at a
    // temporary record.
    chain->set_defaults(true);
    links_hold(*chain);
    *chain = *copy;
    // The source of the assignment is a local that is destroyed at the end of this test, before
    // the fixture's chain, so links taken over from it would outlive their target.
    links_hold(*chain);
}

// The levels must be ready after construction alone, without a reset or any other call. Entry 0 is
// left out because it is not derived; the next test covers it.
TEST(NoiseGateSettings, DerivedGateLevelFromDefaultLevels) {
    const NoiseGateSettings n;
    // (327.68 x 1) x 1 x 0.125 in single precision
    for (int b = 1; b < 8; ++b) EXPECT_FLOAT_EQ(n.NoisGateLvl[b], 40.96f) << "band " << b;
}

// Both gate records start from the same values: the unused entry 0 of the
// gate levels is never derived, and the band frequencies (which only caption
// the band plots) are 0.
TEST_F(SettingsFixture, GateRecordsKeepTheirUnderivedEntryAndBandFrequencies) {
    ChainSettings& c = *chain;
    // Only one of the two gate records is changed, yet both must show the same values after the
    // reset.
    c.noise_gate.NoisBandFrq[3] = 400.0f;
    c.set_defaults(false);
    for (const NoiseGateSettings* n : {&c.noise_gate, &c.highs_gate}) {
        // The derived entries hold 40.96, so 32.768 here shows that the derivation started at
        // entry 1.
        EXPECT_FLOAT_EQ(n->NoisGateLvl[0], 32.768f);
        for (int b = 0; b < 8; ++b) EXPECT_EQ(n->NoisBandFrq[b], 0.0f) << "band " << b;
    }
}

}  // namespace
}  // namespace vantrel
