// The AGC start level of a preset: applied before the first block, a preset
// starts the chain's AGC from AgTarget x 0.01 / max(1, 32768 x AgStart x
// MainPreA), held between 0 and 0.01, in both gain stages of both channels
// of all seven level processors, with the extra bass and highs gains at 1.0;
// and applying a preset by its row clears the MB3 bands' gain histograms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/settings_seam.h"
#include "tests/support/fft_tables.h"
#include "presets/preset_catalogue.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

struct Case {
    const char* what;
    int category;     // -1: the default preset
    const char* row;  // the row's name starts so
};

// The row of `category` whose name starts with `prefix`, or -1.
int row_named(const PresetCatalogue& catalogue, int category, const char* prefix) {
    for (int r = 0; r < catalogue.row_count(category); ++r) {
        if (catalogue.row(category, r).name.rfind(prefix, 0) == 0) return r;
    }
    return -1;
}

TEST(AgcStartLevel, APresetAppliedAtStartUpStartsTheAgcFromItsLevel) {
    const Case cases[] = {
        {"the default preset", -1, ""},
        {"FM Europe 0x2017", 2, "FM Europe preset 0x2017"},
        {"FM US 0x1007", 3, "FM US preset 0x1007"},
    };
    init_fft_specs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto engine = make_processing_engine(test_fft_specs());
        ASSERT_TRUE(engine.get() != nullptr);
        ASSERT_TRUE(ChainProbe(*EngineProbe(*engine).owned_chain()).slots().ag != nullptr);
        SettingsSeam seam(*engine);
        PresetCatalogue catalogue;
        if (c.category < 0) {
            seam.apply_default_preset(catalogue);
        } else {
            const int row = row_named(catalogue, c.category, c.row);
            ASSERT_GE(row, 0);
            seam.apply_preset_by_index(catalogue, c.category, row);
        }
        seam.read_from_state();
        const PreCompressorSettings& agc = EngineProbe(*engine).chain_settings().pre_compressor;
        const double d =
            std::max(1.0, 32768.0 * agc.AgStart * EngineProbe(*engine).settings().MainPreA);
        const double want = std::clamp(agc.AgTarget * 0.01 / d, 0.0, 0.01);
        // (a fresh processor holds 1.0, a hundred times unity)
        const AgModule& ag = *ChainProbe(*EngineProbe(*engine).owned_chain()).slots().ag;
        for (int i = 0; i < 7; ++i) {
            const PowerLevelProcessor* p = ag.level_processor(i);
            ASSERT_TRUE(p != nullptr);
            for (int ch = 0; ch < 2; ++ch) {
                EXPECT_NEAR(p->gain_state().gain[ch], want, 1e-6 * want);
                EXPECT_NEAR(p->gain_state().jump_gain[ch], want, 1e-6 * want);
            }
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ag.extra_gain(i), 1.0f);
        if (c.category < 0) {
            // the figure of the default preset
            EXPECT_NEAR(want, 0.001493, 0.000001);
        }
    }
}

TEST(AgcStartLevel, APresetAppliedAfterTheFirstFrameLeavesTheAgcAlone) {
    // One frame has gone to the framework, no whole block to the chains:
    // start-up is over, so a preset applied by its row now leaves the AGC
    // at the level it holds (a fresh processor's 1.0).
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    ASSERT_TRUE(engine.get() != nullptr);
    float left = 0.0f, right = 0.0f;
    engine->process_sample(left, 44100.0f, 1, 0);
    engine->process_sample(right, 44100.0f, 0, 1);
    ASSERT_EQ(EngineProbe(*engine).blocks_fed(), 0);
    SettingsSeam seam(*engine);
    PresetCatalogue catalogue;
    const int row = row_named(catalogue, 2, "FM Europe preset 0x2017");
    ASSERT_GE(row, 0);
    seam.apply_preset_by_index(catalogue, 2, row);
    seam.read_from_state();
    const AgModule& ag = *ChainProbe(*EngineProbe(*engine).owned_chain()).slots().ag;
    for (int i = 0; i < 7; ++i) {
        const PowerLevelProcessor* p = ag.level_processor(i);
        ASSERT_TRUE(p != nullptr);
        for (int ch = 0; ch < 2; ++ch) {
            EXPECT_EQ(p->gain_state().gain[ch], 1.0f) << i;
            EXPECT_EQ(p->gain_state().jump_gain[ch], 1.0f) << i;
        }
    }
}

TEST(AgcStartLevel, APresetByRowClearsTheMb3GainHistograms) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    BandContainer* mb3 = ChainProbe(*EngineProbe(*engine).owned_chain()).slots().mb3.get();
    ASSERT_TRUE(mb3 != nullptr);
    for (int b = 0; b < 9; ++b) {
        if (GainComputerBand* g = mb3->gain_band(b)) {
            // five blocks' histogram counts
            for (int k = 0; k < 5; ++k) g->record_channel_gain(0, false);
            ASSERT_EQ(g->state().histogram_total[0], 5u) << b;
        }
        if (SpectralDynamicsBand* s = mb3->spectral_band(b)) s->seed_statistics(0, 1.0f, 127, 5);
    }
    SettingsSeam seam(*engine);
    PresetCatalogue catalogue;
    seam.apply_preset_by_index(catalogue, 2, row_named(catalogue, 2, "FM Europe preset 0x2017"));
    // No block has run, so the container's band kind is not the spectral
    // one: its gain computer bands are the ones cleared.
    for (int b = 0; b < 9; ++b) {
        if (GainComputerBand* g = mb3->gain_band(b)) {
            EXPECT_EQ(g->state().histogram_total[0], 0u) << b;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
