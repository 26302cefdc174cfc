// The multiplex step of a block, between the pre-chain and the main chain:
// the shared multiplex encoder builds the block's carriers (pilot, stereo
// subcarrier, RDS) inside its own pipeline section, so the blocks reach it
// one at a time and in block order whatever the number of chains, and the
// chain's own encoder takes a copy for the chain's clipper and output.

#include "chain/processing_chain.h"
#include "chain/slot_rows.h"

namespace vantrel {

void ProcessingChain::run_multiplex_step(int c, const MultiplexStep& step) {
    if (c < 0 || c >= kChainCount) return;
    MpxEncoder* own = mpx[static_cast<std::size_t>(c)].get();
    if (shared_mpx == nullptr || own == nullptr) return;
    // Composite clipping is the block's switch record's: the encoders' bytes
    // are filled from it here, and the clipper reads the record itself.
    const ChainConfig* k = block_config[static_cast<std::size_t>(c)];
    MultiplexSettings s = multiplex_settings_;
    s.composite_clip_on = k != nullptr ? k->composite_clip_on : CompositeClip::off;
    s.stereo_switch = step.stereo_encoder;
    s.rds_switch = step.rds_generation;
    s.multiplex_needed = static_cast<uint8_t>(is_on(s.composite_clip_on) ||
                                              step.overdrive_on != 0 || step.stereo_encoder != 0);
    // The shared encoder is touched only inside the section, one block at
    // a time.
    if (!enter_section(c, pipeline_section::kMultiplex)) {
        block_abandoned[static_cast<std::size_t>(c)] = 1;
        return;
    }
    if (step.fm_on == 0 || step.format == nullptr) {
        // No transmitter: nothing is built and the generators stand still.
        for (MpxEncoder* e : {shared_mpx, own}) {
            MultiplexSettings off = e->settings();
            off.multiplex_needed = 0;
            e->set_settings(off);
        }
        return;
    }
    shared_mpx->set_settings(s);
    // The chain's copy takes the same settings and the clipper's asymmetry
    // switch. The switch follows no setting of its own: the single-sideband
    // switch stands in for it, inverted, since the asymmetry signal rides on
    // the composite as its quadrature insert, which only the double-sideband
    // composite carries, and the settings reader tells a file that allows
    // the asymmetry under single sideband that it does nothing there.
    MultiplexSettings chain_copy = s;
    chain_copy.asymmetry_on = s.ssb_on == 0 ? 1 : 0;
    own->set_settings(chain_copy);
    own->composite_clip_on_2 = s.composite_clip_on;
    shared_mpx->build_block(step.format, rds, 0, step.additive);
    own->copy_state(step.format, *shared_mpx);
}

CompositeEncoder* ProcessingChain::multiplex_encoder(int c) {
    return mpx[static_cast<std::size_t>(c)].get();
}

uint8_t ProcessingChain::quadrature_insert(int c) const {
    const Clip* clip = slots.clip[c].get();
    return clip != nullptr ? clip->quadrature_insert : 0;
}

}  // namespace vantrel
