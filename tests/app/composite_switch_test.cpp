// "Composite clipping" reaches a block twice: in the block's switch record,
// where the output plan reads it, and in its multiplex flags, which set the
// chain's encoder's switch bytes for the clipper. Both come from one
// configuration update in one order, so a switch changed between blocks
// reaches both in the same block. Before, the multiplex flags were taken
// before the update raised the switch from its pending twin, and the block
// after a change saw the two disagree until the next update.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/settings_seam.h"
#include "presets/preset_catalogue.h"
#include "processor/processing_engine.h"
#include "tests/support/fft_tables.h"
#include "tests/support/framework_probe.h"

namespace vantrel::testing {
namespace {

int row_named(const PresetCatalogue& catalogue, int category, const char* prefix) {
    for (int r = 0; r < catalogue.row_count(category); ++r)
        if (catalogue.row(category, r).name.rfind(prefix, 0) == 0) return r;
    return -1;
}

TEST(CompositeSwitch, ASwitchChangedBetweenBlocksReachesTheRecordAndTheMultiplexStepTogether) {
    init_fft_specs();
    auto engine = make_processing_engine(test_fft_specs());
    SettingsSeam seam(*engine);
    PresetCatalogue catalogue;
    // An FM preset with composite clipping on, at a transmitter rate that
    // carries it.
    const int row = row_named(catalogue, 2, "FM Europe preset 0x27001");
    ASSERT_GE(row, 0);
    seam.apply_preset_by_index(catalogue, 2, row);
    seam.read_from_state();
    ASSERT_EQ(engine->chain_settings.bs412.COMPOS, 1);
    engine->settings.GlobTHRD = 2;
    engine->offset_random.seed(1);

    FrameworkProbe probe(engine->live_framework());
    std::array<int64_t, kMaxFrameworkChains> seen{};
    seen.fill(-1);
    int blocks = 0;
    int blocks_on = 0;
    int64_t index = 0;
    // The configuration is updated on the first two pairs (composite
    // clipping waits for the FM chain switch of the update before) and
    // after each change only, with no tick: a flag taken before the update
    // would stay stale for every block until the next change. A block's hop
    // is 8192 frames at this rate.
    const int64_t hop_samples = 2 * 8192;
    const int64_t change_every = 3 * hop_samples + 1000;
    const int64_t samples = 20 * hop_samples;
    for (; index < samples; ++index) {
        const int c = static_cast<int>(index & 1);
        if (c == 0 && index > 0 && index % change_every == 0) {
            uint8_t& on = engine->chain_settings.bs412.COMPOS;
            on = on != 0 ? 0 : 1;
            engine->config.config_pending = 1;
        }
        float v = 0.0f;
        engine->process_sample(v, 192000.0f, index == 0 || index == 2 ? 1 : 0, c);
        for (int k = 0; k < kMaxFrameworkChains; ++k) {
            const ChainBlockParams& p = probe.block_params[static_cast<std::size_t>(k)];
            if (p.sequence == seen[static_cast<std::size_t>(k)] || !p.has_switches) continue;
            seen[static_cast<std::size_t>(k)] = p.sequence;
            ++blocks;
            SCOPED_TRACE(p.sequence);
            EXPECT_EQ(p.switches.composite_clip_on, p.mpx_flags.composite_clip_on);
            if (p.switches.composite_clip_on != 0) ++blocks_on;
        }
    }
    // Blocks of both states, and a change that came between blocks.
    EXPECT_GT(blocks, 12);
    EXPECT_GT(blocks_on, 0);
    EXPECT_LT(blocks_on, blocks);
}

}  // namespace
}  // namespace vantrel::testing
