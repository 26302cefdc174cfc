// The pre-chain: restoration of the input before the processing stages —
// the analysis de-emphasis, noise reduction (before the declipper or after
// the dequantiser), declipping, dequantising, delossifying with its hole
// filler, FM hiss removal and the noise gate.
#include "engine/block_helpers.h"
#include "chain/stage_driver.h"

namespace vantrel {

void StageDriver::prechain() {
    namespace ps = pipeline_section;
    label("Chain_HQ PC IN");
    toggle_ = 0;
    if (!section(ps::kPrechainStart)) return;
    if (!can_run()) {
        // No switch record: every stage is off; the sections are walked.
        for (int32_t s :
             {ps::kDeclipperHandOver, ps::kDequantiser, ps::kLateNoiseReducer, ps::kDelossifier,
              ps::kHoleFiller, ps::kHoleFillerWait, ps::kFmHiss, ps::kNoiseGateSplit,
              ps::kNoiseGate, ps::kNoiseGateSum, ps::kPrechainEnd})
            walk_section(s);
        return;
    }
    if (DifferenceMonitor* m = pc_.slots.difference_monitor[c_].get()) {
        m->set_format(*fmt_, channels_);
        m->set_enabled(pc_.diagnostic);
    }
    for (BandContainer* b : {pc_.slots.nd.get(), pc_.slots.mb3.get(), pc_.slots.hiyf1.get()})
        if (b != nullptr) b->set_monitor_switch(pc_.diagnostic);
    if ((pc_.mode_word & 1) == 0) return;  // the block passes unrestored
    const ChainConfig& k = *cfg_;
    float* incoming = claim("incoming");

    if (k.anal_fm_de_on > 0) analysis_deemphasis();
    bool restored = false;
    if (k.pn_on && !k.pn2_on && allowed(0)) {
        label("Chain_HQ PC PN");
        noise_reduce("incoming_copy_0");
        restored = true;
    }
    if (!declip_and_dequantise(restored)) return;
    label("Chain_HQ PC PN2");
    if (k.pn_on && k.pn2_on && allowed(0)) noise_reduce("incoming_copy_0_1");

    if (!section(ps::kDelossifier)) return;
    delossify();
    if (!section(ps::kHoleFiller)) return;
    if (!fill_holes()) return;

    if (!section(ps::kFmHiss)) return;
    pc_.latest_hole_filler.store(pc_.slots.dl_hole_filler[c_].get());
    // The noise gate enters the pre-chain's last section.
    if (!hiss_and_gate(incoming)) return;
    // Released once the last section is entered, after the gate's sum: the
    // slot is the chain's own, so when it goes back changes nothing for
    // another chain, and a block that stops on the way leaves it to the
    // pool's reset at the next block.
    release(incoming, "incoming");
}

void StageDriver::analysis_deemphasis() {
    label("Chain_HQ PC ANAL FM DE");
    FilterCall a;
    a.source = block_;
    a.destination = block_;
    a.toggle = &toggle_;
    a.band = cfg_->anal_fm_de_on;
    call(pc_.slots.anal_fm_de, StageOp::FilterChannels, &FftFilterModule::filter, a);
}

void StageDriver::noise_reduce(const char* copy_label) {
    // The noise reducer with its copy of the input and the clip of its
    // result against that copy.
    auto& sl = pc_.slots;
    float* copy = claim(copy_label);
    copy_channels(block_, copy);
    // The difference monitor is armed by the reducer's own "Differenec"
    // switch, not by its Hear button: the Hear button selects how far the
    // chain runs, the switch asks to hear what the reducer takes away.
    capture(sl.pn != nullptr && sl.pn->difference() ? 1 : 0);
    call(sl.pn, StageOp::NoiseReduce, &PnModule::reduce, on_block());
    if (sl.pn_clip != nullptr) {
        SpectralClipCall a;
        a.signal = block_;
        a.reference = copy;
        a.flag = 1;
        call(sl.pn_clip, StageOp::SpectralClip, &Clip::spectral_clip_channels, a);
    }
    release(copy, copy_label);
    finish(1.0f);
}

// The declipper and the dequantiser keep block order themselves: each sets
// up in the section the driver is in, then walks the sections it is given,
// rebuilding the block where later blocks may go on (see DeclipCall). Where
// a stage does not run, the driver walks its sections, the declipper's
// hand-over section included, so that the dequantiser's set-up always
// follows the block before.
void StageDriver::declip(const std::unique_ptr<DeclipperWrapper>& wrapper, DeclipperEngine* engine,
                         const DeclipSections& sections, bool& restored) {
    const ChainConfig& k = *cfg_;
    DeclipCall a;
    a.signal = block_;
    a.toggle = &toggle_;
    a.low_floor = k.dc_low_floor;
    a.after_restoration = restored;
    a.use_workers = k.multicore_on;
    a.engine = engine;
    a.pipeline = &sections_;
    a.measure_section = sections.measure;
    a.history_section = sections.history;
    a.work_section = sections.work;
    a.hand_over_section = sections.hand_over;
    a.lane = c_;
    call(wrapper, StageOp::Declip, &DeclipperWrapper::process, a);
    toggle_ = 0;
    restored = true;  // a restoration stage has processed the block
    if (wrapper == nullptr)
        for (int32_t walked :
             {sections.measure, sections.history, sections.work, sections.hand_over})
            if (walked != 0 && !section(walked)) break;
}

bool StageDriver::declip_and_dequantise(bool& restored) {
    namespace ps = pipeline_section;
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    label("Chain_HQ PC DC");
    if (k.dc_on && allowed(1))
        declip(sl.declipper_wrapper, sl.declipper.get(),
               {ps::kDeclipperMeasure, ps::kDeclipperHistory, ps::kDeclipperWork,
                ps::kDeclipperHandOver},
               restored);
    else
        section(ps::kDeclipperHandOver);
    if (abandoned()) return false;

    label("Chain_HQ PC DQ");
    if (k.dq_on && allowed(2)) {
        declip(sl.dequantizer_wrapper, sl.dequantizer.get(),
               {0, 0, ps::kDequantiser, ps::kLateNoiseReducer}, restored);
        return !abandoned();
    }
    return section(ps::kDequantiser) && section(ps::kLateNoiseReducer);
}

void StageDriver::delossify() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    label("Chain_HQ PC DL");
    pc_.hole_filler_level[c_] = -1.0f;
    if (k.dl_on && allowed(3)) {
        DelossifyCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.delay = k.dl_delay;
        call(sl.delossifier, StageOp::Delossify, &Delossifier::process, a);
    } else if (sl.delossifier) {
        // Switched on again later, the killer starts from silent rings.
        sl.delossifier->primed = 0;
    }
}

bool StageDriver::fill_holes() {
    namespace ps = pipeline_section;
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    SpectralHoleFiller* filler = sl.dl_hole_filler[c_].get();
    const HoleFillerConfig& filler_settings = module_settings(filler);
    // The filler has its own enable byte (on from the 2048 block, where the
    // delossifier needs the 4096 block): it runs whether or not the
    // delossifier ran before it. A filler that does not run leaves the
    // delossifier's primed flag alone: cleared each block, it would zero the
    // killer's rings every block and silence the programme it delays.
    if (!(k.dl_hole_on && filler_settings.on != 0 && allowed(3))) {
        // The filler walks its section itself when it runs; here the driver
        // keeps the order for the next block.
        return section(ps::kHoleFillerWait);
    }
    FillHolesCall a;
    a.signal = block_;
    a.destination = block_;
    a.toggle = &toggle_;
    a.hear = k.dl_hole_hear != 0 && pc_.diagnostic != 0;
    a.difference = filler_settings.difference != 0 && pc_.diagnostic != 0;
    a.use_workers = k.multicore_on != 0;
    a.section = ps::kHoleFillerWait;  // the filler enters it itself
    a.pipeline = &sections_;
    call(filler, StageOp::FillHoles, &SpectralHoleFiller::fill, a);
    if (filler == nullptr && !section(ps::kHoleFillerWait)) return false;
    if (abandoned()) return false;
    pc_.hole_filler_level[c_] = value(sl.dl_hole_filler[c_], StageValue::OutputGain,
                                      &SpectralHoleFiller::published_top_frequency);
    return true;
}

bool StageDriver::hiss_and_gate(float* incoming) {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (k.fh_on && allowed(6)) {
        label("Chain_HQ PC FH");
        interleave_block(block_, incoming, channels_, frames_);
        HissCall a;
        a.pairs = incoming;
        a.difference = module_settings(sl.fm_hiss.get()).FmHiDiff;
        call(sl.fm_hiss, StageOp::RemoveHiss, &FhModule::remove_hiss, a);
        toggle_ = 0;
        deinterleave_block(incoming, block_, channels_, frames_);
    }
    label("Chain_HQ PC NG ETC");
    const bool gate = k.ng_on && allowed(6);
    // "Difference" hears what the gate takes away: the gate's own
    // difference switch decides between the gated signal and the removed
    // part, not the inverse of the channel-order toggle, which every stage
    // before leaves at 0 here, so that it would always subtract and the
    // gate's "Difference" could never be heard.
    NoiseGateCall a;
    a.signal = block_;
    a.subtract = module_settings(sl.noise_gate.get()).NoisDiff ? 0 : 1;
    a.lane = c_;
    // The band split reads only this block: it runs on the chain's lane
    // while the block before may still be in the gate; the gains follow in
    // block order.
    section(pipeline_section::kNoiseGateSplit);
    if (gate) call(sl.noise_gate, StageOp::GateNoiseAhead, &NoiseGate::split_ahead, a);
    if (!section(pipeline_section::kNoiseGate)) return false;
    if (gate) call(sl.noise_gate, StageOp::GateNoise, &NoiseGate::gate, a);
    // The recombination reads only what the gate left on the lane: the
    // block after may enter the gate meanwhile.
    section(pipeline_section::kNoiseGateSum);
    if (gate) {
        call(sl.noise_gate, StageOp::GateNoiseSum, &NoiseGate::recombine, a);
        toggle_ = 0;
    }
    return section(pipeline_section::kPrechainEnd);
}

const uint8_t* ProcessingChain::declip_flags(int c, int32_t& count) const {
    count = 0;
    const DeclipperEngine* engine = slots.declipper.get();
    return engine != nullptr ? engine->lane_flags(c, 0, count) : nullptr;
}

}  // namespace vantrel
