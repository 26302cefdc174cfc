// The stage driver's helpers, the main chain's order of stage groups and
// the chain's two entries.
#include "chain/stage_driver.h"

#include <algorithm>

#include "engine/block_helpers.h"

namespace vantrel {

const char* stage_op_name(StageOp op) {
    for (const SlotRow& row : kSlotRows)
        if (row.op == op) return row.op_name;
    return "?";
}

StageDriver::StageDriver(ProcessingChain& chain, int c, float* block)
    : pc_(chain),
      c_(c),
      block_(block),
      cfg_(chain.block_config[static_cast<std::size_t>(c)]),
      fmt_(chain.format[static_cast<std::size_t>(c)]),
      pool_(chain.pool[static_cast<std::size_t>(c)]),
      trace_(chain.trace),
      timer_(chain.stage_timer) {
    channels_ = std::clamp(chain.threads_per_chain.load(), 1, kMaxChannels);
    frames_ = fmt_ != nullptr ? std::clamp(fmt_->size, 0, kChannelStride) : 0;
    context_ = &chain.records[c].primary;
    work_area_ = chain.slots.work_buffer[c].get();
    aux_area_ = chain.slots.block_buffer[c].get();
    env_.context = context_;
    env_.format = fmt_;
    env_.work_area = work_area_;
    env_.aux_area = aux_area_;
    env_.channels = channels_;
    env_.frames = frames_;
    env_.jobs = &chain.jobs[static_cast<std::size_t>(c)];
}

// ------------------------------------------------------------------ helpers

void StageDriver::note(StageEvent::Kind kind, const char* text, int32_t section_number) {
    if (trace_ == nullptr) return;
    StageEvent e;
    e.kind = kind;
    e.text = text;
    e.section = section_number;
    const std::lock_guard<std::mutex> hold(trace_->lock);
    trace_->events.push_back(std::move(e));
}

void StageDriver::label(const char* text) {
    pc_.stage_label[c_].value.store(text);
    note(StageEvent::Kind::Label, text);
}

bool StageDriver::section(int32_t s) {
    if (pipeline_section_row(s).entry == SectionEntry::Passes) {
        section_no_wait(s);
        return !abandoned();
    }
    note(StageEvent::Kind::Section, "section", s);
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    if (!pc_.enter_section(c_, s)) pc_.block_abandoned[static_cast<std::size_t>(c_)] = 1;
    if (timer_ != nullptr) timer_->entered(c_, s, t);
    return !abandoned();
}

bool StageDriver::enters(int32_t s) const {
    namespace ps = pipeline_section;
    if (s <= ps::kLowpassAndBassBoost || s == ps::kFinalStage || s >= ps::kOutputs) return true;
    return bs412_coupled_ ? s == ps::kBs412First : s != ps::kBs412First;
}

bool StageDriver::walk_section(int32_t s) {
    if (pipeline_section_row(s).entry == SectionEntry::Either) {
        section_no_wait(s);
        return !abandoned();
    }
    return section(s);
}

void StageDriver::section_no_wait(int32_t s) {
    note(StageEvent::Kind::Section, "section", s);
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    pc_.enter_section_no_wait(c_, s);
    if (timer_ != nullptr) timer_->entered(c_, s, t);
}

void StageDriver::leave_main_chain() {
    if (!pc_.layout.finished_at_main_chain_end) {
        section(pipeline_section::kMainChainDone);
        return;
    }
    // The block before has passed every section this block entered, so
    // nothing is left to wait for: the slot before this block's is freed and
    // the block finished.
    note(StageEvent::Kind::Section, "section", kPipelineFinished);
    pc_.finish_at_main_chain_end(c_);
}

float* StageDriver::claim(const char* text) {
    note(StageEvent::Kind::Claim, text);
    return claim_ss_labelled(*pool_, text);
}

void StageDriver::release(float*& buffer, const char* text, bool forward) {
    if (buffer == nullptr) return;
    note(StageEvent::Kind::Release, text);
    if (forward)
        release_ss_forward(*pool_, buffer);
    else
        release_ss(*pool_, buffer);
    buffer = nullptr;
}

void StageDriver::trace_call(StageOp op, const void* module, StageCall args) {
    StageEvent e;
    e.kind = StageEvent::Kind::Call;
    e.text = stage_op_name(op);
    e.op = op;
    e.call = std::move(args);
    e.module = module;
    {
        const std::lock_guard<std::mutex> hold(trace_->lock);
        trace_->events.push_back(e);
    }
    if (trace_->on_call) trace_->on_call(e);
}

void StageDriver::lowpass(SpectralFilterModule* module, float* signal, uint8_t* toggle,
                          const SpectralFilterSetting& s) {
    if (trace_ != nullptr)
        trace_call(StageOp::SpectralLowpass, module, LowpassCall{signal, toggle, s});
    if (module == nullptr) return;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    spectral_filter_stage(*module, *context_, signal, channels_, toggle, s);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::SpectralLowpass, t);
}

void StageDriver::capture(int32_t hear_switch) {
    DifferenceMonitor* m = pc_.slots.difference_monitor[c_].get();
    if (trace_ != nullptr)
        trace_call(StageOp::DifferenceCapture, m, DifferenceCall{block_, hear_switch, 1.0f});
    if (m == nullptr) return;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    m->capture(block_, hear_switch != 0);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::DifferenceCapture, t);
}

void StageDriver::finish(float gain) {
    DifferenceMonitor* m = pc_.slots.difference_monitor[c_].get();
    if (trace_ != nullptr)
        trace_call(StageOp::DifferenceFinish, m, DifferenceCall{block_, 0, gain});
    if (m == nullptr) return;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    m->finish(block_, gain);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::DifferenceFinish, t);
}

void StageDriver::interleave(const float* signal, float* work) const {
    const float* l = signal;
    const float* r = channels_ >= 2 ? signal + kChannelStride : signal;
    for (int32_t i = 0; i < frames_; ++i) {
        work[2 * i] = l[i];
        work[2 * i + 1] = r[i];
    }
}

void StageDriver::deinterleave(const float* work, float* signal) const {
    float* l = signal;
    for (int32_t i = 0; i < frames_; ++i) l[i] = work[2 * i];
    if (channels_ < 2) return;
    float* r = signal + kChannelStride;
    for (int32_t i = 0; i < frames_; ++i) r[i] = work[2 * i + 1];
}

void StageDriver::scale(float* signal, float g) {
    for (int32_t n = 0; n < channels_; ++n) {
        float* x = ch(signal, toggle_ ? channels_ - 1 - n : n);
        for (int32_t i = 0; i < frames_; ++i) x[i] *= g;
    }
    toggle_ ^= 1;
}

void StageDriver::copy_channels(const float* from, float* to, bool ascending) {
    for (int32_t n = 0; n < channels_; ++n) {
        const int32_t k = (!ascending && toggle_) ? channels_ - 1 - n : n;
        std::copy_n(from + static_cast<std::ptrdiff_t>(k) * kChannelStride, frames_,
                    to + static_cast<std::ptrdiff_t>(k) * kChannelStride);
    }
    if (!ascending) toggle_ ^= 1;
}

void StageDriver::sum_difference(float a) {
    if (channels_ < 2) return;
    float* l = block_;
    float* r = block_ + kChannelStride;
    for (int32_t i = 0; i < frames_; ++i) {
        const float x = l[i];
        const float y = r[i];
        l[i] = a * (x + y);
        r[i] = a * (x - y);
    }
}

void StageDriver::filter(FftFilterModule* module, float* source, float* destination,
                         const EmphasisSetting* setting) {
    FilterCall a;
    a.source = source;
    a.destination = destination;
    a.toggle = &toggle_;
    a.emphasis = setting;
    call(module, StageOp::FilterChannels, &FftFilterModule::filter, a);
}

// ---------------------------------------------------------------- main chain

void StageDriver::main_chain(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b) {
    namespace ps = pipeline_section;
    if (use_a != nullptr) *use_a = 0;
    if (use_b != nullptr) *use_b = 0;
    if (abandoned()) return;  // the pre-chain gave the block up
    if (!can_run()) {
        // No switch record: every stage is off; the sections are walked.
        for (int32_t s = ps::kMainChainStart; s < ps::kMainChainDone; ++s) walk_section(s);
        leave_main_chain();
        return;
    }
    prepare_main_chain();
    // The pass gate: later R128 passes start at the second gain step of
    // ICN2; the stages before it ran in the first pass.
    if ((cfg_->run_mode & 1) != 0) {
        for (void (StageDriver::*group)() :
             {&StageDriver::output_highpass_and_pre_gain, &StageDriver::rotator_and_stereo,
              &StageDriver::zadozer, &StageDriver::agc_and_level_budget,
              &StageDriver::post_agc_compressor, &StageDriver::equaliser_and_old_multiband,
              &StageDriver::multiband_compressors, &StageDriver::lowpass_and_bass_boost,
              &StageDriver::bs412_and_singleband}) {
            (this->*group)();
            if (abandoned()) return;
        }
    } else {
        post_hpf_pending_ = false;
        // The skipped stages' sections are passed without waiting for the
        // block before (and without a trace entry): no stage runs there, so
        // no module state is carried from block to block in them. Block
        // order is kept from the second gain step on, which waits as ever;
        // with BS.412 on it runs in BS.412's first section.
        const int32_t last = bs412_coupled_ ? ps::kLowpassAndBassBoost : ps::kIcn2 - 1;
        for (int32_t s = ps::kMainChainStart; s <= last; ++s)
            if (enters(s)) pc_.enter_section_no_wait(c_, s);
        if (bs412_coupled_ && !section(ps::kBs412First)) return;
    }
    for (void (StageDriver::*group)() :
         {&StageDriver::second_gain_step_and_bass_protection, &StageDriver::emphasis_and_deesser,
          &StageDriver::final_stage}) {
        (this->*group)();
        if (abandoned()) return;
    }
    outputs(output_a);
    if (abandoned()) return;
    end(output_a, use_a, output_b, use_b);
    if (abandoned()) return;
    leave_main_chain();
}

void StageDriver::prepare_main_chain() {
    const ChainConfig& k = *cfg_;
    // The output filter's cutoffs and switches, as its set-up took them.
    const OutputFilterSettings& of = module_settings(pc_.slots.output_filter.get());
    toggle_ = 0;
    bs412_coupled_ = k.bs412_on != 0;
    // The level-matched reference copy is wanted.
    const int32_t order = k.block_order[static_cast<std::size_t>(c_)];
    reference_on_ = k.chain_skip[static_cast<std::size_t>(c_)] == 0 && order >= 11 &&
                    (k.mb2_on || k.mb3_on || k.mb5_on || k.bass_protection_on || k.bass_boost_on ||
                     (k.agc_on && module_settings(pc_.slots.ag.get()).AgBands >= 2));
    // One or two processed outputs.
    two_outputs_ = ((k.output_mode == 4 || k.output_mode == 5) && is_on(k.composite_clip_on)) ||
                   k.output_mode == 6;
    pc_.two_outputs[c_] = two_outputs_ ? 1 : 0;
    // The settings passes read whether the output mode is 6 (the lossy
    // output switch stays settable with a transmitter there). Every chain
    // writes the same value for the blocks of one configuration.
    if (pc_.published_settings_ != nullptr)
        pc_.published_settings_->report.output_mode_6.store(k.output_mode == 6 ? 1 : 0,
                                                            std::memory_order_relaxed);
    outputs_ = two_outputs_ ? 2 : 1;
    filtered_a_ = k.output_mode == 5 || (k.output_mode == 3 && !k.deemph_out);
    cl_preemph_ = k.preemph_filter_on && k.output_mode == 6;
    // The lowest lowpass cutoff of the block.
    lowpass_cut_ = k.output_filter_on ? of.BpLowFrq : kNoLowpass;
    any_lowpass_ = k.output_filter_on != 0;
    if (k.fm_on && of.FmLowPEn) {
        lowpass_cut_ = outputs_ == 1 ? of.FmLowP : std::max(lowpass_cut_, of.FmLowP);
        any_lowpass_ = true;
    }
    if (k.am_only_on && of.AmLowPEn) {
        lowpass_cut_ = outputs_ == 1 ? of.AmLowP : std::max(lowpass_cut_, of.AmLowP);
        any_lowpass_ = true;
    }
    pc_.output_lowpass_hz.store(lowpass_cut_, std::memory_order_relaxed);
    final_cut_ = std::min(lowpass_cut_ + 100.0f, 0.5f * fmt_->rate);
    work_ = claim("incoming");
    work_label_ = "incoming";
}

// ------------------------------------------------------- ProcessingChain entry

void ProcessingChain::prechain(int c, float* block) {
    if (c < 0 || c >= layout.chains) return;
    if (stage_timer != nullptr) stage_timer->begin_block(c);
    StageDriver(*this, c, block).prechain();
}

void ProcessingChain::main_chain(int c, float* block, float* alternate_a, uint8_t* flag_a,
                                 float* alternate_b, uint8_t* flag_b) {
    if (c < 0 || c >= layout.chains) return;
    StageDriver(*this, c, block).main_chain(alternate_a, flag_a, alternate_b, flag_b);
    // A block given up when the pipeline was released at the end is not
    // counted as a block, but the time it spent is busy time.
    if (stage_timer == nullptr) return;
    if (block_abandoned[static_cast<std::size_t>(c)] == 0)
        stage_timer->end_block(c);
    else
        stage_timer->abandon_block(c);
}

}  // namespace vantrel
