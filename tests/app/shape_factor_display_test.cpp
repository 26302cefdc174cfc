// The shapes the settings show with the automatic shapes on: once blocks
// have run through the engine's gain computers (the post-AGC compressor's,
// ICN2's and a "Multiband Compressor 3" gain band), each has written its
// shape factors into its own settings record, and "Attack Shape" and
// "Release Shape" show the value times that factor; the same at one and at
// three CPU threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/fft_tables.h"
#include "params/parameter_set.h"
#include "params/settings_io.h"
#include "processor/processing_engine.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

constexpr float kRate = 44100.0f;

// Attack 180 ms and release 5000 ms at aggressiveness 1 give the attack
// shape factor 1.5 and the release shape factor 100 / 1.5 = 66.67.
void slow_times(BandDynamicsParams& p) {
    p.attack_ms = 180.0f;
    p.release_ms = 5000.0f;
    p.aggressiveness = 1.0f;
}
void automatic_shapes(GainComputerSettings& g) {
    g.auto_fix_attack_shape = 1;
    g.auto_fix_release_shape = 1;
    g.attack_shape = 2.0f;
    g.release_shape = 1.5f;
}

struct Record {
    const char* name;
    void (*switch_on)(ChainSettings&);
    GainComputerSettings& (*record)(ChainSettings&);
    int32_t attack_shape_id, release_shape_id;
};
const Record kRecords[] = {
    {"post-AGC compressor",
     [](ChainSettings& c) {
         c.pre_compressor.AgEnable = 1;
         c.post_agc_params.enabled = 1;
         c.post_agc_params.compressor_type = 2;
         slow_times(c.post_agc_params);
         automatic_shapes(c.post_agc_gain);
     },
     [](ChainSettings& c) -> GainComputerSettings& { return c.post_agc_gain; }, 3711, 3717},
    {"ICN2",
     [](ChainSettings& c) {
         c.singleband2_params.enabled = 1;
         c.singleband2_params.compressor_type = 2;
         slow_times(c.singleband2_params);
         automatic_shapes(c.singleband2_gain);
     },
     [](ChainSettings& c) -> GainComputerSettings& { return c.singleband2_gain; }, 3020, 3023},
    {"Multiband Compressor 3 band 1",
     [](ChainSettings& c) {
         c.multiband3.enabled = 1;
         c.multiband3.mode = 2;
         c.multiband3.aggressiveness = 1.0f;
         c.multiband3.attack_multiplier = 1.0f;
         c.multiband3.release_multiplier = 1.0f;
         slow_times(c.multiband3.band_params[0]);
         automatic_shapes(c.multiband3.gain_bands[0]);
     },
     [](ChainSettings& c) -> GainComputerSettings& { return c.multiband3.gain_bands[0]; }, 3051,
     3091},
};

TEST(ShapeFactorDisplay, TheShapesShowTheFactorsTheBandsWroteBackAtEveryThreadCount) {
    init_fft_specs();
    for (const Record& r : kRecords) {
        for (int32_t threads : {1, 3}) {
            SCOPED_TRACE(std::string(r.name) + ", CPU threads " + std::to_string(threads));
            auto engine = make_processing_engine(test_fft_specs());
            ASSERT_TRUE(engine.get() != nullptr);
            ProcessingEngine& e = *engine;
            EngineProbe probe(e);
            probe.settings().GlobTHRD = threads;
            probe.seed_offset(1);
            ChainSettings& chain_settings = probe.chain_settings();
            r.switch_on(chain_settings);
            const SettingsPlaces places = probe.settings_places();
            SettingsModel model(places, ParameterSetHooks{});
            ParameterSet& set = model.parameters();
            GainComputerSettings& record = r.record(chain_settings);

            // Before any block the factors are 1: the shapes show as set.
            set.read_from_state();
            EXPECT_STREQ(set.get(r.attack_shape_id)->format_label(0, 0), "Attack Shape| 2.0");
            EXPECT_STREQ(set.get(r.release_shape_id)->format_label(0, 0), "Release Shape| 1.5");

            // A tone through the engine, then as many frames again as the
            // chain delays it: the blocks that carried it have come back.
            int64_t index = 0;
            auto feed = [&](int64_t frames, double amplitude) {
                for (int64_t i = 0; i < 2 * frames; ++i, ++index) {
                    const double t = static_cast<double>(index / 2) / kRate;
                    auto v = static_cast<float>(amplitude * std::sin(2.0 * M_PI * 440.0 * t));
                    e.process_sample(v, kRate, index == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
                }
            };
            feed(16384, 8000.0);
            feed(e.chain_delay() + 8192, 8000.0);

            EXPECT_NEAR(record.attack_shape_factor.load(), 1.5f, 1e-5f);
            EXPECT_NEAR(record.release_shape_factor.load(), 66.666667f, 1e-3f);
            set.read_from_state();
            EXPECT_STREQ(set.get(r.attack_shape_id)->format_label(0, 0), "Attack Shape| 3.0");
            EXPECT_STREQ(set.get(r.release_shape_id)->format_label(0, 0), "Release Shape|100.0");
            // Shown, not changed: the values stay as set.
            EXPECT_EQ(record.attack_shape, 2.0f);
            EXPECT_EQ(record.release_shape, 1.5f);
        }
    }
    release_fft_specs();
}

}  // namespace
}  // namespace vantrel::testing
