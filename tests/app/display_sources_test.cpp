// The live displays' sources: the curve display follows the engine's curve
// rotator, rebuilt from the current "Phase Rotator" settings at each poll,
// and the hole fillers' spectrum readouts follow their display records.
#include "app/display_sources.h"

#include <gtest/gtest.h>

#include "tests/support/fft_tables.h"
#include "params/parameter_set.h"
#include "params/settings_io.h"
#include "chain/processing_chain.h"
#include "processor/processing_engine.h"

namespace vantrel::testing {
namespace {

TEST(DisplaySources, TheCurveDisplayAndTheHoleFillerSpectraWatchTheEnginesObjects) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    ASSERT_TRUE(engine.get() != nullptr);
    ProcessingEngine& e = *engine;
    const SettingsPlaces places{
        e.settings,     e.chain_settings, &e.rds_station, &e.uecp, &e.config.mpx_output_wanted,
        e.tap_set.get()};
    SettingsModel model(places, ParameterSetHooks{});
    ParameterSet& set = model.parameters();
    bind_display_sources(set, e);

    // The curve display: the rotator built its curve at construction (one
    // change), a poll without a settings change reports nothing, a new
    // number of rotations rebuilds the curve at the next poll, for every
    // consumer once.
    Parameter* curve = set.get(10253);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->kind(), ParameterKind::Readout24);
    EXPECT_TRUE(curve->take_changed(0, 0.0));
    EXPECT_FALSE(curve->take_changed(0, 0.0));
    const float sin_before = e.curve_rotator->curve_sin[600];
    e.chain_settings.phase_rotator.PrRot += 1.25f;
    EXPECT_TRUE(curve->take_changed(5, 0.0));
    EXPECT_TRUE(curve->take_changed(0, 0.0));
    EXPECT_FALSE(curve->take_changed(5, 0.0));
    EXPECT_NE(e.curve_rotator->curve_sin[600], sin_before);
    EXPECT_EQ(e.curve_rotator->curve_settings().PrRot, e.chain_settings.phase_rotator.PrRot);

    // The spectrum readouts: each consumer's first poll reports, then only a
    // moved ring index does.
    struct Case {
        int32_t id;
        HoleFillerDisplay* record;
    };
    const Case cases[] = {{10909, e.chain->slots.dl_hole_display.get()},
                          {10984, e.chain->slots.dl_hole_display.get()},
                          {10900, e.chain->slots.hiyf_display.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parameter* r = set.get(c.id);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->kind(), ParameterKind::Readout47);
        EXPECT_TRUE(r->take_changed(2, 0.0));
        EXPECT_FALSE(r->take_changed(2, 0.0));
        c.record->ring_index = (c.record->ring_index + 7) & 511;
        EXPECT_TRUE(r->take_changed(2, 0.0));
        EXPECT_FALSE(r->take_changed(2, 0.0));
    }
}

}  // namespace
}  // namespace vantrel::testing
