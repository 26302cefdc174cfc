// "Composite clipping" is read at one place: the block's switch record
// (ChainConfig). The block's multiplex step fills the chain's encoder's
// switch bytes from it, and the outputs step asks the clipper for the
// composite clip from it; the framework's published multiplex flag comes
// from the same configuration update. So in every block the record, the
// clip call's flag and the encoder's bytes agree, also in the block right
// after the switch changed.
#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "app/settings_seam.h"
#include "chain/processing_chain.h"
#include "chain/stage_trace.h"
#include "presets/preset_catalogue.h"
#include "processor/processing_engine.h"
#include "tests/support/engine_probe.h"
#include "tests/support/fft_tables.h"
#include "tests/support/framework_probe.h"

namespace vantrel::testing {
namespace {

int row_named(const PresetCatalogue& catalogue, int category, const char* prefix) {
    for (int r = 0; r < catalogue.row_count(category); ++r)
        if (catalogue.row(category, r).name.rfind(prefix, 0) == 0) return r;
    return -1;
}

// What one main-output clip call of a chain saw, on the chain's thread just
// before the clipper ran.
struct ClipSeen {
    int64_t sequence = 0;
    CompositeClip record = CompositeClip::off;          // the block's switch record
    CompositeClip call = CompositeClip::off;            // the clip call's composite clip
    CompositeClip encoder_byte = CompositeClip::off;    // the chain's encoder's second byte
    CompositeClip encoder_switch = CompositeClip::off;  // the chain's encoder's settings
    uint8_t single_sideband = 0;
    uint8_t asymmetry = 0;  // the chain's encoder's asymmetry switch
};

TEST(CompositeSwitch, TheRecordTheClipCallAndTheEncoderAgreeInEveryBlock) {
    struct Case {
        const char* name;
        uint8_t compos;              // "Use composite clipping" at the start
        uint8_t single_sideband;     // `COMPOSSB`, with type 1
        int64_t change_every;        // samples between toggles (0: none)
        bool blocks_on, blocks_off;  // which states the blocks must show
    };
    const int64_t hop_samples = 2 * 8192;  // a block's hop at this rate
    const Case cases[] = {
        {"off", 0, 0, 0, false, true},
        {"on", 1, 0, 0, true, false},
        {"toggled between blocks", 1, 0, 3 * hop_samples + 1000, true, true},
        {"on, single sideband", 1, 1, 0, true, false},
    };
    init_fft_specs();
    PresetCatalogue catalogue;
    // An FM preset with composite clipping on, at a transmitter rate that
    // carries it.
    const int row = row_named(catalogue, 2, "FM Europe preset 0x27001");
    ASSERT_GE(row, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = make_processing_engine(test_fft_specs());
        SettingsSeam seam(*engine);
        seam.apply_preset_by_index(catalogue, 2, row);
        seam.read_from_state();
        ChainSettings& cs = EngineProbe(*engine).chain_settings();
        ASSERT_EQ(cs.bs412.COMPOS, 1);
        cs.bs412.COMPOS = c.compos;
        cs.bs412.COMPOSSB = c.single_sideband;
        cs.bs412.COMPSSBT = c.single_sideband != 0 ? 1 : 0;
        EngineProbe(*engine).settings().GlobTHRD = 2;
        EngineProbe(*engine).seed_offset(1);

        ProcessingChain& chain = EngineProbe(*engine).chain();
        std::mutex seen_lock;
        std::vector<ClipSeen> seen;
        StageTrace trace;
        trace.on_call = [&](const StageEvent& e) {
            if (e.op != StageOp::ClipProcess) return;
            const ClipCall& a = e.as<ClipCall>();
            if (a.setting == nullptr || a.setting->main_output == 0) return;
            for (int k = 0; k < kChainCount; ++k) {
                if (e.module != ChainProbe(chain).clip(k)) continue;
                const ChainConfig* record = ChainProbe(chain).block_config(k);
                const MpxEncoder* own = ChainProbe(chain).encoder(k);
                ASSERT_NE(record, nullptr);
                ASSERT_NE(own, nullptr);
                ClipSeen s;
                s.sequence = ChainProbe(chain).block_sequence(k);
                s.record = record->composite_clip_on;
                s.call = a.composite_clip;
                s.encoder_byte = own->composite_clip_on_2;
                s.encoder_switch = own->settings().composite_clip_on;
                s.single_sideband = own->settings().ssb_on;
                s.asymmetry = own->settings().asymmetry_on;
                const std::lock_guard<std::mutex> hold(seen_lock);
                seen.push_back(s);
            }
        };
        ChainProbe(chain).attach_trace(&trace);

        FrameworkProbe probe(engine->live_framework());
        std::array<int64_t, kMaxFrameworkChains> handed{};
        handed.fill(-1);
        // The configuration is updated on the first two pairs (composite
        // clipping waits for the FM chain switch of the update before) and
        // after each change only, with no tick: a byte filled from anything
        // but the block's record would stay stale until the next change.
        const int64_t samples = (c.change_every != 0 ? 20 : 10) * hop_samples;
        for (int64_t index = 0; index < samples; ++index) {
            const int ch = static_cast<int>(index & 1);
            if (c.change_every != 0 && ch == 0 && index > 0 && index % c.change_every == 0) {
                uint8_t& on = cs.bs412.COMPOS;
                on = on != 0 ? 0 : 1;
                EngineProbe(*engine).request_configuration();
            }
            float v = 0.0f;
            engine->process_sample(v, 192000.0f, index == 0 || index == 2 ? 1 : 0, ch);
            // The framework's published flag comes from the same update.
            for (int k = 0; k < kMaxFrameworkChains; ++k) {
                const ChainBlockParams& p = probe.block_params[static_cast<std::size_t>(k)];
                if (p.sequence == handed[static_cast<std::size_t>(k)] || !p.has_switches) continue;
                handed[static_cast<std::size_t>(k)] = p.sequence;
                EXPECT_EQ(p.switches.composite_clip_on, p.mpx_flags.composite_clip_on)
                    << "block " << p.sequence;
            }
        }
        engine.reset();  // every chain thread has left the trace

        int on = 0, off = 0;
        for (const ClipSeen& s : seen) {
            SCOPED_TRACE("block " + std::to_string(s.sequence));
            EXPECT_EQ(s.call, s.record);
            EXPECT_EQ(s.encoder_byte, s.record);
            EXPECT_EQ(s.encoder_switch, s.record);
            EXPECT_EQ(s.single_sideband, c.single_sideband);
            // The clipper's asymmetry switch: set for the double-sideband
            // composite.
            EXPECT_EQ(s.asymmetry, c.single_sideband != 0 ? 0 : 1);
            ++(is_on(s.record) ? on : off);
        }
        EXPECT_GT(seen.size(), 6u);
        EXPECT_EQ(on > 0, c.blocks_on) << on << " blocks on";
        EXPECT_EQ(off > 0, c.blocks_off) << off << " blocks off";
    }
}

}  // namespace
}  // namespace vantrel::testing
