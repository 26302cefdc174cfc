// The preset dispatcher on the system's parameter lists and engine settings:
// per catalogue row and kind the values the parameters show once the engine
// has been read back (the soft post-steps, the FM tail and BS412 writes, the
// 75 us adaptation, the engine-literal AM and constant-volume presets), the
// steps around every preset, and the AGC start level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "params/settings_io.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_dispatcher.h"
#include "tests/params/lists_fixture.h"
#include "tests/presets/parameter_values.h"

namespace vantrel::test {
namespace {

constexpr int kGeneric = 0, kWeb = 1, kEurope = 2, kUs = 3, kAm = 4;

// The engine settings, the parameter set on them, the catalogue, and what the
// engine operations were asked to do.
struct World {
    World() {
        engine.reset_to_defaults = [this] {
            places.engine.GlobLate = 12;
            places.engine.reset_to_defaults(places.chain, false);
            ++resets;
        };
        engine.startup_phase = [this] { return startup; };
        engine.set_agc_start_level = [this](float level) { agc_levels.push_back(level); };
        engine.clear_band_states = [this] { ++band_clears; };
        ParameterSetHooks hooks;
        hooks.update_agc_start_level = [this] { update_agc_start_level(engine); };
        model = std::make_unique<SettingsModel>(places.places, std::move(hooks));
    }
    ParameterSet& set() { return model->parameters(); }
    void apply_row(int category, int row) { catalogue.apply_preset_by_index(set(), engine, category, row); }
    int row_of(int category, int32_t id) const {
        for (int r = 0; r < catalogue.row_count(category); ++r) {
            if (catalogue.row(category, r).id == id) return r;
        }
        return -1;
    }
    double value(int32_t id, int element = 0) { return value_of(set(), id, element); }
    // Every value text of the parameter set.
    std::vector<std::string> all_values() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < set().count(); ++i) {
            Parameter* p = set().at(i);
            for (int k = 0; k < p->value_count(); ++k) {
                const char* t = p->value_text(k);
                out.push_back(t != nullptr ? t : "");
            }
        }
        return out;
    }

    ListsPlaces places;
    PresetEngine engine{places.engine, places.chain};
    std::unique_ptr<SettingsModel> model;
    PresetCatalogue catalogue;
    bool startup = true;
    int resets = 0;
    int band_clears = 0;
    std::vector<float> agc_levels;
};

TEST(PresetDispatcher, RowsEndWithTheirKindsSettings) {
    struct Case {
        int category;
        int32_t preset;
        int32_t id;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        // Generic 0x1007 (soft), the default preset: the soft post-steps
        // override what the body set.
        {kGeneric, 0x1007, 7, double(0.92f), "MainPosA"},
        {kGeneric, 0x1007, 10, 0, "HaEnab, on in the body"},
        {kGeneric, 0x1007, 539, 0, "LdEnab, on in the body"},
        {kGeneric, 0x1007, 278, 0, "LoEnab, on in the body"},
        {kGeneric, 0x1007, 257, 0, "PrEnable, on in the body"},
        {kGeneric, 0x1007, 105, 1, "FiLiEnab, off in the body"},
        {kGeneric, 0x1007, 107, double(0.40f), "FiLiAmp"},
        {kGeneric, 0x1007, 109, 0, "FmEnab from the category settings"},
        {kGeneric, 0x1007, 2787, 0, "AmOn"},
        {kGeneric, 0x1007, 263, 12, "GlobLate 4096"},
        {kGeneric, 0x1007, 6, 10.0, "MainPreA of the body"},
        {kGeneric, 0x1007, 14, 1, "StEnable of the body"},
        // Web 0x1007 keeps the body's switches.
        {kWeb, 0x1007, 7, double(0.95f), "MainPosA"},
        {kWeb, 0x1007, 10, 1, "HaEnab"},
        {kWeb, 0x1007, 257, 1, "PrEnable"},
        {kWeb, 0x1007, 105, 0, "FiLiEnab"},
        {kWeb, 0x1007, 109, 0, "FmEnab"},
        // Generic 0x27001 sets MainPosA 1.0 before the apply; the soft step wins.
        {kGeneric, 0x27001, 7, double(0.92f), "MainPosA"},
        {kGeneric, 0x27001, 107, double(0.40f), "FiLiAmp"},
        {kGeneric, 0x27001, 109, 0, "FmEnab, though the body sets transmitter rows"},
        {kGeneric, 0x27001, 2861, 15600.0, "FmLowP as the body stored it"},
        {kGeneric, 0x27002, 107, double(0.50f), "FiLiAmp"},
        {kGeneric, 0x27003, 107, double(0.40f), "FiLiAmp"},
        {kGeneric, 0x28002, 107, double(0.56f), "FiLiAmp"},
        {kGeneric, 0x28002, 7, double(0.92f), "MainPosA"},
        {kWeb, 0x28002, 7, double(0.95f), "MainPosA"},
        {kWeb, 0x27001, 7, 1.0, "MainPosA"},
        {kWeb, 0x27001, 109, 0, "FmEnab"},
        // FM: the FM tail and the BS412 input amplification after the apply.
        {kEurope, 0x27001, 111, 0, "FmPreTm 50 us"},
        {kEurope, 0x27001, 109, 1, "FmEnab"},
        {kEurope, 0x27001, 110, 1, "FmPreOn"},
        {kEurope, 0x27001, 424, double(0.26f), "B412Amp, 0.52 in the body"},
        {kEurope, 0x27001, 7, 1.0, "MainPosA"},
        {kUs, 0x27001, 111, 1, "FmPreTm 75 us"},
        {kUs, 0x27001, 424, double(0.26f), "B412Amp"},
        {kUs, 0x27002, 424, double(0.43f), "B412Amp"},
        {kEurope, 0x27003, 424, double(0.28f), "B412Amp, 1 in the body"},
        {kUs, 0x1007, 111, 1, "FmPreTm 75 us whatever the body"},
        {kEurope, 0x7001, 99, 16400.0, "BpLowFrq"},
        {kEurope, 0x2014, 422, 1, "B412On of a BS412 row"},
        {kEurope, 0x15001, 422, 1, "B412On of a BS412 row with an inline body"},
        {kEurope, 0x1005, 422, 1, "B412On of a BS412 row with an inline body"},
        {kEurope, 0x16001, 422, 1, "B412On of a BS412 row with an inline body"},
        {kEurope, 0x2014, 424, double(0.46f), "B412Amp"},
        {kEurope, 0x2011, 422, 1, "B412On"},
        {kEurope, 0x2011, 431, 1, "AgBS412"},
        {kEurope, 0x2011, 424, double(0.62f), "B412Amp"},
        {kEurope, 0x2011, 546, double(0.91999996f), "the computed fallback level"},
        // AM and the constant-volume rows write the engine only.
        {kAm, 2, 2787, 1, "AmOn, though the category settings said 0"},
        {kAm, 2, 2789, 0, "AmPreOut"},
        {kAm, 2, 2788, 1, "AmPreemp"},
        {kAm, 2, 99, 10000.0, "BpLowFrq"},
        {kAm, 2, 19, 0.0, "StImPhas"},
        {kAm, 2, 8, 2.0, "LdVal"},
        {kAm, 2, 6, 40.0, "MainPreA"},
        {kAm, 2, 45, double(0.00013f), "attack speed band 1"},
        {kAm, 2, 64, double(0.0008f), "decay speed band 10"},
        {kAm, 0, 99, 4500.0, "BpLowFrq"},
        {kAm, 0, 2787, 1, "AmOn"},
        {kAm, 1, 244, 1, "BbEnable"},
        {kAm, 6, 107, double(1.5f), "FiLiAmp"},
        {kAm, 6, 2787, 0, "AmOn kept at its default"},
        {kAm, 7, 99, 10000.0, "BpLowFrq"},
        {kAm, 7, 2788, 0, "AmPreemp kept"},
        {kGeneric, 0x1001, 11, 0, "NoisEnab"},
        {kGeneric, 0x1002, 11, 1, "NoisEnab"},
        {kGeneric, 0x1001, 7, double(0.93f), "MainPosA"},
        {kGeneric, 0x1001, 228, 3.0, "StBoStr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " of " + std::to_string(c.category) + "/" + std::to_string(c.preset));
        World w;
        const int row = c.category == kAm ? c.preset : w.row_of(c.category, c.preset);
        ASSERT_GE(row, 0);
        w.apply_row(c.category, row);
        EXPECT_EQ(w.value(c.id), c.expected);
        EXPECT_EQ(w.catalogue.current_parameter_set, nullptr);
        EXPECT_EQ(w.band_clears, 1);
    }
}

TEST(PresetDispatcher, UsRowsAdaptTheirLoudnessToSeventyFiveMicroseconds) {
    // 0x4003 and 0x3001 adapt in the US category only; 0x27001 never.
    for (int32_t preset : {0x4003, 0x3001, 0x27001}) {
        SCOPED_TRACE(preset);
        World europe, us;
        europe.apply_row(kEurope, europe.row_of(kEurope, preset));
        us.apply_row(kUs, us.row_of(kUs, preset));
        const float loudness = float(europe.value(8));
        const float highs = float(europe.value(443));
        const bool adapts = preset != 0x27001;
        const float m = std::min(1.5f * highs, 1.15f);
        EXPECT_EQ(us.value(8), double(adapts ? loudness * 0.86956525f : loudness));
        EXPECT_EQ(us.value(443), double(adapts ? std::max(highs, m) : highs));
    }
}

TEST(PresetDispatcher, SeventyFiveMicrosecondAdaptationOfTheLoudness) {
    struct Case {
        float loudness, highs;
        float loudness_after, highs_after;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 0.86956525f, 0.75f},
        {2.0f, 1.0f, 2.0f * 0.86956525f, 1.15f},
        {1.0f, 2.0f, 0.86956525f, 2.0f},
        {1.0f, 0.0f, 0.86956525f, 0.0f},
    };
    World w;
    for (const Case& c : cases) {
        parameter_as<FloatParameter>(w.set().get(8))->set_value(c.loudness);
        parameter_as<FloatParameter>(w.set().get(443))->set_value(c.highs);
        adapt_preset_to_75us(w.set());
        EXPECT_EQ(w.value(8), double(c.loudness_after));
        EXPECT_EQ(w.value(443), double(c.highs_after));
    }
}

TEST(PresetDispatcher, KindsAndRowsThatServeNothing) {
    // A category position of no category: the common tail only, nothing reset.
    {
        World w;
        parameter_as<FloatParameter>(w.set().get(6))->set_value(5.0f);
        w.set().apply_to_state();
        w.catalogue.apply_builtin_preset(w.set(), w.engine, 7, 0x1007);
        w.set().read_from_state();
        EXPECT_EQ(w.value(6), 5.0);
        EXPECT_EQ(w.resets, 0);
        EXPECT_EQ(w.agc_levels.size(), 1u);
    }
    // A category or row outside the catalogue changes nothing.
    for (auto [category, row] : {std::pair{5, 0}, std::pair{-1, 0}, std::pair{0, 68}, std::pair{4, -1}}) {
        World w;
        parameter_as<FloatParameter>(w.set().get(6))->set_value(5.0f);
        w.apply_row(category, row);
        EXPECT_EQ(w.value(6), 5.0);
        EXPECT_EQ(w.band_clears, 0);
        EXPECT_TRUE(w.agc_levels.empty());
    }
    // A separator of the generic category arrives as its row index: the
    // reset and the category settings happen, no body runs, and the read-back
    // shows the engine's values.
    {
        World fresh;
        const double pre_amp = fresh.value(6);
        World w;
        parameter_as<FloatParameter>(w.set().get(6))->set_value(5.0f);
        w.apply_row(kGeneric, 3);
        EXPECT_EQ(w.value(6), pre_amp);
    }
    // AM separator and sub-heading: the engine's defaults and nothing else.
    for (int row : {4, 5}) {
        World w;
        w.apply_row(kAm, 2);
        w.apply_row(kAm, row);
        EXPECT_EQ(w.value(2787), 0) << row;
        EXPECT_EQ(w.value(99), World().value(99)) << row;
        EXPECT_EQ(w.resets, 2);
    }
    // FM Europe separator: the FM tail still runs.
    {
        World w;
        w.apply_row(kEurope, 48);
        EXPECT_EQ(w.value(109), 1);
        EXPECT_EQ(w.value(111), 0);
    }
}

TEST(PresetDispatcher, ThePresetDecidesEveryAudioSettingItsBodySetsOrResets) {
    // The same preset twice gives the same parameters.
    World twice;
    twice.apply_row(kGeneric, twice.row_of(kGeneric, 0x27002));
    const auto first = twice.all_values();
    twice.apply_row(kGeneric, twice.row_of(kGeneric, 0x27002));
    EXPECT_TRUE(twice.all_values() == first);
    // After another preset, 0x1007 gives every audio setting as it does alone;
    // the settings outside the reset group that 0x27001 set stay.
    World alone;
    alone.apply_row(kGeneric, alone.row_of(kGeneric, 0x1007));
    World after;
    after.apply_row(kEurope, after.row_of(kEurope, 0x27001));
    after.apply_row(kGeneric, after.row_of(kGeneric, 0x1007));
    for (int32_t id : {4005, 4006, 3928, 900, 3848, 3943, 7, 107, 2176}) {
        EXPECT_EQ(after.value(id), alone.value(id)) << id;  // reset group: the second default again
    }
    EXPECT_EQ(after.value(2861), 15600.0);  // FmLowP, outside the group
    EXPECT_EQ(after.value(2164), double(1.02f));  // StokLoos
}

TEST(PresetDispatcher, AgcStartsFromTheLevelOfTheSettings) {
    struct Case {
        float start, pre_amp, target;
        bool startup;
        float level;  // NAN: not set
    };
    const Case cases[] = {
        {0.6f, 10.0f, 29354.4f, true, 29354.4f * 0.01f / 196608.0f},
        {0.00001f, 1.0f, 0.5f, true, 0.005f},     // below 1 the divisor is 1
        {0.5f, 1.0f, -100.0f, true, 0.0f},        // never below 0
        {0.0f, 1.0f, 50.0f, true, 0.01f},         // never above 0.01
        {0.6f, 10.0f, 29354.4f, false, NAN},      // processing has started
    };
    for (const Case& c : cases) {
        World w;
        w.startup = c.startup;
        w.places.chain.pre_compressor.AgStart = c.start;
        w.places.engine.MainPreA = c.pre_amp;
        w.places.chain.pre_compressor.AgTarget = c.target;
        update_agc_start_level(w.engine);
        if (std::isnan(c.level)) {
            EXPECT_TRUE(w.agc_levels.empty());
        } else {
            ASSERT_EQ(w.agc_levels.size(), 1u);
            EXPECT_EQ(w.agc_levels[0], c.level);
        }
    }
    // The default preset starts the AGC from the level its settings give.
    World w;
    w.catalogue.apply_builtin_preset(w.set(), w.engine, kGeneric, 0x1007);
    ASSERT_FALSE(w.agc_levels.empty());
    EXPECT_EQ(w.agc_levels.back(), 29354.4f * 0.01f / 196608.0f);
    EXPECT_EQ(w.band_clears, 0);
}

}  // namespace
}  // namespace vantrel::test
