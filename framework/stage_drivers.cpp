// The stage drivers of a block: the pre-chain (input restoration) and the
// main chain (the processing stages from "Chain_HQ PC II" to
// "Chain_HQ PC END"). They decide which module runs, in which order, with
// which switch, Hear and difference rules and on which buffers, and keep the
// pipeline sections so that every shared module sees the blocks in order.
#include <algorithm>
#include <cmath>

#include "engine/block_helpers.h"
#include "engine/configuration.h"
#include "engine/scratch_pool.h"
#include "engine/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "framework/difference_monitor.h"
#include "framework/processing_chain.h"

namespace vantrel {

namespace {

// Upper bound for the channel count of one driver call; the constructor clamps to it.
constexpr int32_t kMaxChannels = 8;
constexpr float kNoNoise = 1.52587886e-14f;  // 1e-9 / 65536 per step of the 15-bit generator
// Stands for "no lowpass". Later tests compare against it (below 100000, or below 99999 in the
// clip setting) to decide whether a cutoff is really set, so a real cutoff has to stay under it.
constexpr float kNoLowpass = 100000.0f;

// Hear indexes of the steps.
enum Hear : int32_t {
    // The numbers work as ranks, not only as names: hear(n) lets a step run when no selection is
    // active or when the selected index is at least n. With 10 selected, kHearPr (8) still runs
    // and kHearPac (11) is skipped. Renumbering an entry therefore changes which steps fall
    // silent. kHearPn also indexes the flag array for the noise reducer's difference.
    kHearPn = 0, kHearDc = 1, kHearDq = 2, kHearNd = 7, kHearPr = 8, kHearPe = 9, kHearAg = 10, kHearPac = 11,
    kHearStBoost = 12, kHearStImage = 13, kHearStDelay = 14, kHearFake = 15, kHearEq = 16, kHearBiyf = 17,
    kHearHiyf = 18, kHearMb = 19, kHearMb5 = 20, kHearBp = 21, kHearBb = 22, kHearSi = 23, kHearOut = 24
};

}  // namespace

// Turns a stage operation into its trace name by using the enum value as an index, so the table
// has to keep the order of StageOp. The strings are literals, so the returned pointer stays valid
// for as long as the program runs.
const char* stage_op_name(StageOp op) {
    static const char* const names[] = {
        "FilterChannels", "NoiseReduce", "SpectralClip", "Declip", "Delossify", "FillHoles", "RemoveHiss",
        "GateNoise", "DifferenceCapture", "DifferenceFinish", "BiquadProcess", "ConvolverProcess", "RotatorProcess",
        "SpectralLowpass", "StereoProcess", "StereoBoostProcess", "StereoDelayProcess", "ChannelDelayProcess",
        "BandContainerProcess", "PhaseEqProcess", "AgMeasureInput", "AgProcessBands", "Ag2Process", "DynamicsFrame",
        "GainComputerProcess", "EqualizerProcess", "Multiband2Process", "TrueBassStage", "AbsoluteHighsStage",
        "BassBoostProcess", "Bs412Stage1", "Bs412Stage2", "Sb1Power", "Sb1Spectrum", "IldpProcess", "EsProcess",
        "FinalStage", "ClipProcess", "LevelStep"};
    // The unsigned cast lets one comparison guard the table: a negative value would become a huge
    // index and yield "?" just like one past the end.
    const auto i = static_cast<std::size_t>(op);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

// One driver call: the chain, its block and the per-call state.
class StageDriver {
public:
    // Takes the pointers of chain c once, so the whole call works with the same settings, format
    // and pool. c indexes the arrays right here, which is why the entry points check its range
    // before they build a driver.
    StageDriver(ProcessingChain& chain, int c, float* block)
        : pc_(chain), c_(c), block_(block), cfg_(chain.config), cs_(chain.settings), fmt_(chain.format[c]),
          pool_(chain.pool[c]), trace_(chain.trace) {
        // Loaded once, so a change during the block can't give two stages different channel
        // counts. A stored 0 becomes 1 and a stored 12 becomes 8.
        channels_ = std::clamp(chain.threads_per_chain.load(), 1, kMaxChannels);
        // Channels lie kChannelStride values apart, so a longer block would run into the next
        // channel. Without a format the count is 0 and the sample loops do nothing.
        frames_ = fmt_ != nullptr ? std::clamp(fmt_->size, 0, kChannelStride) : 0;
        context_ = &chain.records[c].primary;
        work_area_ = chain.slots.work_buffer[c];
        aux_area_ = chain.slots.block_buffer[c];
    }

    // Whether the stages can run at all: a switch record, settings, a
    // format with a pool and a block.
    bool can_run() const {
        return cfg_ != nullptr && cs_ != nullptr && fmt_ != nullptr && pool_ != nullptr && block_ != nullptr;
    }

    // Restores the block in place, walking sections 1 to 10.
    void prechain();
    // Processes the block in place through sections 15 to 26. output_a and output_b may be null;
    // the use flags tell the caller whether the matching buffer was filled.
    void main_chain(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b);

private:
    // ------------------------------------------------------------ helpers
    void label(const char* text) {
        // The chain's current label is set with or without a trace. A trace also gets it as an
        // event, so a recorded run shows the calls grouped under their labels.
        pc_.stage_label[c_].store(text);
        if (trace_ != nullptr) trace_->events.push_back(event(StageEvent::Kind::Label, text));
    }
    // Enters section s; false when the pipeline was released instead (the
    // engine is being torn down): the block is then abandoned, since the
    // block before it may still be working on what this section guards.
    bool section(int32_t s) {
        // Recorded before the entry is attempted, so a trace also shows the section at which a
        // block was given up.
        if (trace_ != nullptr) trace_->events.push_back(section_event(s));
        // This driver sets the flag but does not clear it, and the result below is read from the
        // flag. Once a block is abandoned, each later section call for it therefore reports false
        // as well.
        if (!pc_.enter_section(c_, s)) pc_.block_abandoned[static_cast<std::size_t>(c_)] = 1;
        return !abandoned();
    }
    // The flag lives in the chain, not in the driver, because the pre-chain and the main chain use
    // separate driver objects and the second has to learn that the first gave up.
    bool abandoned() const { return pc_.block_abandoned[static_cast<std::size_t>(c_)] != 0; }
    // Unlike section(), this gives no result and leaves the abandoned flag alone, so the caller
    // simply carries on.
    void section_no_wait(int32_t s) {
        if (trace_ != nullptr) trace_->events.push_back(section_event(s));
        pc_.enter_section_no_wait(c_, s);
    }
    // The caller has to keep the label together with the buffer, since release() takes the same
    // text again.
    float* claim(const char* text) {
        if (trace_ != nullptr) trace_->events.push_back(event(StageEvent::Kind::Claim, text));
        return claim_ss_labelled(*pool_, text);
    }
    // Takes the pointer by reference and nulls it, so a second release of the same variable does
    // nothing. The null test also lets callers release a buffer that they claimed only under some
    // condition.
    void release(float*& buffer, const char* text, bool forward = false) {
        if (buffer == nullptr) return;
        if (trace_ != nullptr) trace_->events.push_back(event(StageEvent::Kind::Release, text));
        if (forward)
            release_ss_forward(*pool_, buffer);
        else
            release_ss(*pool_, buffer);
        buffer = nullptr;
    }
    // Central dispatch for stage calls. Fields left at null or 0 mean "use the block's own value"
    // and are filled in here. A stage thus can't ask for 0 frames or 0 channels explicitly. args
    // is a copy, so the caller's struct stays as it was.
    void call(StageModule* module, StageOp op, StageArgs args) {
        if (args.context == nullptr) args.context = context_;
        if (args.format == nullptr) args.format = fmt_;
        if (args.channels == 0) args.channels = channels_;
        if (args.frames == 0) args.frames = frames_;
        // Recorded before the module test, so a trace shows the planned order even where a slot is
        // empty.
        if (trace_ != nullptr) {
            StageEvent e = event(StageEvent::Kind::Call, stage_op_name(op));
            e.op = op;
            e.args = args;
            e.module = module;
            trace_->events.push_back(e);
            // The callback runs before the module does, so the buffers it sees hold the stage's
            // input.
            if (trace_->on_call) trace_->on_call(trace_->events.back());
        }
        // An empty slot makes the step a pass-through: the buffers stay as they are and the chain
        // goes on.
        if (module != nullptr) module->stage_call(op, args);
    }
    // A value function in the trace takes precedence over the module. Without either, the answer
    // is 1.0, which is neutral in the gain products of ICN1 and as a gain for finish().
    float value(const StageModule* module, StageValue v) const {
        if (trace_ != nullptr && trace_->value) return trace_->value(module, v);
        return module != nullptr ? module->stage_value(v) : 1.0f;
    }
    // The spectral low-pass with `module` on `signal`.
    void lowpass(SpectralFilterModule* module, float* signal, uint8_t* toggle, const SpectralFilterSetting& s) {
        // Spectral filters are run through the chain's function pointer rather than through
        // call(), so the arguments built here serve only the trace event. The filter itself reads
        // the setting s.
        StageArgs a;
        a.signal = signal;
        a.toggle = toggle;
        a.value = s.lowpass_hz;
        a.value_b = s.highpass_hz;
        a.flag = s.highpass_on;
        // Packs two switches into one number for the trace: bit 0 is non_linear and bit 1 is
        // gentle, so both on gives 3 and gentle alone gives 2.
        a.mode = s.non_linear | (s.gentle << 1);
        a.record = &s;
        if (trace_ != nullptr) {
            StageEvent e = event(StageEvent::Kind::Call, stage_op_name(StageOp::SpectralLowpass));
            e.op = StageOp::SpectralLowpass;
            e.args = a;
            e.module = module;
            trace_->events.push_back(e);
            if (trace_->on_call) trace_->on_call(trace_->events.back());
        }
        // Checked after tracing, so a chain without filters still records the step.
        if (module == nullptr || pc_.spectral_lowpass == nullptr) return;
        // Set before each run, so the filter follows a format change from the next block on.
        module->rate = fmt_->rate;
        // An order of 0 or less leaves the module with the FFT order it already had.
        if (fmt_->order > 0) module->set_fft_order_subblocks(fmt_->order, 0, 8);
        pc_.spectral_lowpass(*module, *context_, signal, channels_, toggle, s);
    }
    // The Hear test of a step with index n.
    bool hear(int32_t n) const { return !(cs_->hear.active != 0 && cs_->hear.selected < n); }
    // The pre-chain's stage limit for a stage of rank r.
    bool allowed(int32_t r) const { return cs_->stage_limit_on == 0 || cs_->stage_limit >= r; }

    // May be null; call() then turns capture and finish into no-ops.
    DifferenceMonitor* monitor() { return pc_.slots.difference_monitor[c_]; }
    // Opens a bracket around a stage: the monitor sees the block before the stage and finish()
    // shows it the block afterwards. The flag says whether the difference is wanted. A step that
    // calls one of the two has to call the other in the same branch.
    void capture(int32_t flag) {
        StageArgs a;
        a.signal = block_;
        a.flag = flag;
        call(monitor(), StageOp::DifferenceCapture, a);
    }
    // gain is the level change that belongs to the bracketed stage, such as drive times output
    // level, or 1.0 where the caller has none to report.
    void finish(float gain) {
        StageArgs a;
        a.signal = block_;
        a.value = gain;
        call(monitor(), StageOp::DifferenceFinish, a);
    }
    // Default arguments for stages that work on the block in place. They get a pointer to toggle_,
    // not a copy, so a module can change the channel order used by the steps that follow.
    StageArgs on_block() {
        StageArgs a;
        a.signal = block_;
        a.toggle = &toggle_;
        return a;
    }

    // Channel k starts at k times the stride, whatever the frame count is; a signal is thus planar
    // with gaps when frames_ is smaller than the stride.
    float* ch(float* signal, int32_t k) const { return signal + static_cast<std::ptrdiff_t>(k) * kChannelStride; }
    // Channels 0 and 1 of `signal` into the stereo pairs of `work` (one
    // channel goes to both sides).
    void interleave(const float* signal, float* work) const {
        const float* l = signal;
        // A mono signal reads the same channel twice, so the stereo stages see two equal sides.
        // work needs room for 2 * frames_ values, and channels above the second are not carried
        // over.
        const float* r = channels_ >= 2 ? signal + kChannelStride : signal;
        for (int32_t i = 0; i < frames_; ++i) {
            work[2 * i] = l[i];
            work[2 * i + 1] = r[i];
        }
    }
    void deinterleave(const float* work, float* signal) const {
        float* l = signal;
        for (int32_t i = 0; i < frames_; ++i) l[i] = work[2 * i];
        // A mono block takes the left side and drops the right one. Channels above the second keep
        // what they held.
        if (channels_ < 2) return;
        float* r = signal + kChannelStride;
        for (int32_t i = 0; i < frames_; ++i) r[i] = work[2 * i + 1];
    }
    // Every channel of `signal` times g, channels in toggle order.
    void scale(float* signal, float g) {
        for (int32_t n = 0; n < channels_; ++n) {
            // With toggle_ set, four channels are visited as 3, 2, 1, 0. Flipping the toggle
            // afterwards makes the next pass start with the channel that was touched last and is
            // the likeliest to be still in the cache.
            float* x = ch(signal, toggle_ ? channels_ - 1 - n : n);
            for (int32_t i = 0; i < frames_; ++i) x[i] *= g;
        }
        toggle_ ^= 1;
    }
    // Every channel of `from` into `to`, in toggle order unless `ascending`.
    void copy_channels(const float* from, float* to, bool ascending = false) {
        for (int32_t n = 0; n < channels_; ++n) {
            // An ascending copy neither reads nor flips toggle_, so the order of later steps is
            // unaffected.
            const int32_t k = (!ascending && toggle_) ? channels_ - 1 - n : n;
            std::copy_n(from + static_cast<std::ptrdiff_t>(k) * kChannelStride, frames_,
                        to + static_cast<std::ptrdiff_t>(k) * kChannelStride);
        }
        if (!ascending) toggle_ ^= 1;
    }
    // Channels 0 and 1 of the block become (a x (l + r), a x (l - r)).
    void sum_difference(float a) {
        // A mono block has no side signal and is left alone. Calling this with 1.0 and later with
        // 0.5 restores the input: 3 and 1 become 4 and 2, then 0.5 * 6 = 3 and 0.5 * 2 = 1.
        if (channels_ < 2) return;
        float* l = block_;
        float* r = block_ + kChannelStride;
        for (int32_t i = 0; i < frames_; ++i) {
            // Both samples are read before either is written, since the second result still needs
            // the old left value.
            const float x = l[i];
            const float y = r[i];
            l[i] = a * (x + y);
            r[i] = a * (x - y);
        }
    }

    StageEvent event(StageEvent::Kind kind, const char* text) const {
        StageEvent e;
        e.kind = kind;
        e.text = text;
        return e;
    }
    StageEvent section_event(int32_t s) const {
        StageEvent e;
        e.kind = StageEvent::Kind::Section;
        e.text = "section";
        e.section = s;
        return e;
    }

    // The pre-emphasis filters of slots 123..130.
    ChainStage* emphasis_filter(int32_t slot) const {
        // Two arrays share one slot numbering: 123 to 125 map to entries 0 to 2 of the first, 126
        // to 130 to entries 0 to 4 of the second. Slot 128, for instance, is flat_filter[2]. Other
        // slots give null, which call() skips.
        if (slot >= 123 && slot <= 125) return pc_.slots.fm_pre_filter[static_cast<std::size_t>(slot - 123)];
        if (slot >= 126 && slot <= 130) return pc_.slots.flat_filter[static_cast<std::size_t>(slot - 126)];
        return nullptr;
    }
    // No range check here: the slot has to lie between 123 and 130.
    EmphasisSetting& emphasis(int32_t slot) { return pc_.emphasis[static_cast<std::size_t>(slot - 123)]; }
    // An FFT filter call over the block's channels from `source` into
    // `destination`.
    void filter(ChainStage* module, float* source, float* destination, const void* record) {
        // source and destination may be the same buffer; several callers filter in place this way.
        StageArgs a;
        a.signal = source;
        a.second = destination;
        a.toggle = &toggle_;
        a.record = record;
        call(module, StageOp::FilterChannels, a);
    }
    // Pairs the filter of a slot with the setting of the same slot. The settings are written in
    // the second half of section 22, so the filter calls have to come after that.
    void filter_slot(int32_t slot, float* source, float* destination) {
        filter(emphasis_filter(slot), source, destination, &emphasis(slot));
    }

    // Main-chain stage groups.
    void stage_ii();
    void sections_15_16();
    void section_17();
    void sections_18_21();
    void section_22_first_half();
    void section_22_second_half();
    void section_23();
    void outputs_24(float* output_a);
    void end_25(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b);
    void true_bass();
    void absolute_highs();
    // The post highpass setting of LP ETC and LP2 ETC.
    SpectralFilterSetting post_highpass(bool highpass_on) const {
        // Both users of this setting want the highpass. The lowpass edge is put 500 above the
        // cutoff in force, so a cutoff of 15000 gives 15500 here and the band kept by the earlier
        // lowpass isn't narrowed again.
        SpectralFilterSetting f;
        f.highpass_hz = cs_->output_filter.BpHigFrq;
        f.lowpass_hz = lowpass_cut_ + 500.0f;
        f.highpass_on = highpass_on ? 1 : 0;
        // The switch is stored the other way round: linear_hpf on means non_linear off.
        f.non_linear = cfg_->linear_hpf ? 0 : 1;
        f.gentle = cfg_->post_hpf_gentle;
        return f;
    }

    ProcessingChain& pc_;
    const int c_;
    float* const block_;
    const ChainConfig* const cfg_;
    const ChainSettings* const cs_;
    StreamFormat* const fmt_;
    ScratchPool* const pool_;
    StageTrace* const trace_;
    const ModuleContextPair* context_ = nullptr;
    // Scratch areas of this chain that are lent to one stage after another. Nothing in them may be
    // expected to survive the next stage call.
    float* work_area_ = nullptr;
    float* aux_area_ = nullptr;
    int32_t channels_ = 1;
    int32_t frames_ = 0;
    // Channel order of the next pass: 0 goes upwards, 1 downwards. It is put back to 0 after
    // stages that are not handed the toggle, so the order is known again.
    uint8_t toggle_ = 0;

    // Main-chain state of one call.
    float* work_ = nullptr;
    // Label of the buffer in work_. The pair has to move together, because the buffer changes
    // during AG and is released under the label it was claimed with.
    const char* work_label_ = "incoming";
    // Holds a buffer only between the AG stage and the moment it takes over the role of work_.
    float* dualband_out_ = nullptr;
    // The interleaved buffer of the later stages. It is either a fresh claim or the former work_,
    // and end_25 releases it in both cases.
    float* out_ = nullptr;
    const char* out_label_ = "outgoing";
    // Planar copy of the signal at the level the dynamics stages are expected to reach. Created in
    // ICN1, filtered along with the block, and consumed by the clip in ICN2.
    float* reference_ = nullptr;
    bool reference_on_ = false;
    // Cutoff shared by all outputs of the block. With two outputs it can be wider than one of them
    // allows, and outputs_24 then narrows that output on its own.
    float lowpass_cut_ = kNoLowpass;
    float final_cut_ = kNoLowpass;
    bool any_lowpass_ = false;
    // Cutoff of the highpass that ran at the start of the main chain, 0 when it did not run; the
    // true bass stage receives it.
    float hpf_cut_ = 0.0f;
    // Combined gain of the budget stages that follow the band compressors, passed to the true bass
    // stage together with the reference.
    float level_ratio_ = 1.0f;
    int32_t outputs_ = 1;
    bool two_outputs_ = false;
    // Asks end_25 to de-emphasise output A with slot 126. Not to be confused with a_filtered_,
    // which records that outputs_24 filtered A and that slot 127 is still due.
    bool filtered_a_ = false;
    bool cl_preemph_ = false;
    bool a_filtered_ = false;
    // Set when the post highpass has to wait until after the bass protection.
    bool post_hpf_pending_ = false;
    // True when MB3 ran in this block and MB5 is to take over its combine record.
    bool combine_ = false;
    // Gain owed to an output when the limiter measured a level-adjusted copy. end_25 applies the
    // entry of the main output to the block.
    float gain_[2] = {1.0f, 1.0f};
};

// ------------------------------------------------------------------ pre-chain

void StageDriver::prechain() {
    // 1.
    label("Chain_HQ PC IN");
    toggle_ = 0;
    if (!section(1)) return;
    // 2.
    if (!can_run()) {
        // No switch record: every stage is off; the sections are walked.
        for (int32_t s : {4, 5, 6, 7, 8, 9, 10}) section(s);
        return;
    }
    // The monitor gets its format before the first capture, so its idea of block size and channels
    // matches what the stages below work on.
    if (DifferenceMonitor* m = monitor()) {
        m->set_format(*fmt_, channels_);
        m->set_enabled(pc_.diagnostic);
    }
    // Tested before the first buffer is claimed, so this exit has nothing to release.
    if ((pc_.mode_word & 1) == 0) return;  // the block passes unrestored
    auto& sl = pc_.slots;
    const ChainConfig& k = *cfg_;
    // 3.
    float* incoming = claim("incoming");
    // 4.
    if (k.anal_fm_de_on > 0) {
        label("Chain_HQ PC ANAL FM DE");
        StageArgs a = on_block();
        // Source and destination are the same, so the block is filtered in place.
        a.second = block_;
        // The switch is more than on or off: its number is handed to the filter as a value.
        a.value = static_cast<float>(k.anal_fm_de_on);
        call(sl.anal_fm_de, StageOp::FilterChannels, a);
    }
    // 5 and 8: the noise reducer with its copy and clip.
    auto noise_reduce = [&](const char* copy_label) {
        float* copy = claim(copy_label);
        // The copy is taken before the reducer runs, because the clip afterwards compares the
        // cleaned block with the untouched one.
        copy_channels(block_, copy);
        capture(cs_->hear.flags[kHearPn]);
        call(sl.pn, StageOp::NoiseReduce, on_block());
        // The clip sits inside the capture bracket, so the monitored difference is that of reducer
        // and clip together.
        if (sl.pn_clip != nullptr) {
            StageArgs a;
            a.work_area = work_area_;
            a.signal = block_;
            a.second = copy;
            a.flag = 1;
            call(sl.pn_clip, StageOp::SpectralClip, a);
        }
        release(copy, copy_label);
        finish(1.0f);
    };
    // Remembered for the declipper and the dequantizer, which are told whether the noise reducer
    // has already changed the block.
    bool pn_ran = false;
    // The reducer has two possible places, here or after the dequantizer, and pn2_on picks one, so
    // it can't run twice in a block. allowed(0) is the lowest rank of the stage limit: with the
    // limit on and set to 1, ranks 0 and 1 run while 2, 3 and 6 are skipped.
    if (k.pn_on && !k.pn2_on && allowed(0)) {
        label("Chain_HQ PC PN");
        noise_reduce("incoming_copy_0");
        pn_ran = true;
    }
    // 6.
    auto declip = [&](StageModule* wrapper, StageModule* engine) {
        StageArgs a = on_block();
        a.work_area = work_area_;
        a.flag = k.dc_low_floor;
        a.value = pn_ran ? 1.0f : 0.0f;
        // The call goes to the wrapper, and the engine that it should use travels in the record
        // field.
        a.record = engine;
        call(wrapper, StageOp::Declip, a);
        toggle_ = 0;
    };
    label("Chain_HQ PC DC");
    if (k.dc_on && allowed(1)) declip(sl.declipper_wrapper, sl.declipper);
    // 7.
    if (!section(4)) return;
    label("Chain_HQ PC DQ");
    if (k.dq_on && allowed(2)) declip(sl.dequantizer_wrapper, sl.dequantizer);
    // 8.
    if (!section(5)) return;
    label("Chain_HQ PC PN2");
    if (k.pn_on && k.pn2_on && allowed(0)) noise_reduce("incoming_copy_0_1");
    // 9.
    if (!section(6)) return;
    label("Chain_HQ PC DL");
    // Reset for each block, so a level from an earlier block can't be read as current when the
    // filler stays off.
    pc_.hole_filler_level[c_] = -1.0f;
    if (k.dl_on && allowed(3)) {
        StageArgs a = on_block();
        a.flag = cs_->delossifier.DLPrEnabPreRing;
        call(sl.delossifier, StageOp::Delossify, a);
    }
    // 10.
    if (!section(7)) return;
    // The filler belongs to the delossifier: its own switch has no effect while dl_on is off.
    if (k.dl_on && k.dl_hole_on && allowed(3)) {
        StageArgs a = on_block();
        a.second = block_;
        // The difference is requested only while the diagnostic mode is on as well.
        a.flag = (cs_->hear.flags[4] != 0 && pc_.diagnostic != 0) ? 1 : 0;
        a.mode = 8;  // the filler enters section 8 itself
        call(sl.dl_hole_filler[c_], StageOp::FillHoles, a);
        // Read after the call, since the level belongs to the block just processed.
        pc_.hole_filler_level[c_] = value(sl.dl_hole_filler[c_], StageValue::OutputGain);
    } else {
        // The filler walks section 8 itself when it runs; here the driver
        // keeps the order for the next block.
        if (!section(8)) return;
    }
    // 11.
    if (!section(9)) return;
    // Published after section 9 is entered, so chains store their filler in block order and the
    // value left behind is that of the latest block.
    pc_.latest_hole_filler.store(sl.dl_hole_filler[c_]);
    // 12.
    if (k.fh_on && allowed(6)) {
        label("Chain_HQ PC FH");
        // The hiss remover works on interleaved samples, so the claimed buffer carries the block
        // there and back.
        interleave_block(block_, incoming, channels_, frames_);
        StageArgs a;
        a.work_area = work_area_;
        a.signal = incoming;
        a.flag = 10;
        call(sl.fm_hiss, StageOp::RemoveHiss, a);
        toggle_ = 0;
        deinterleave_block(incoming, block_, channels_, frames_);
    }
    // 13.
    label("Chain_HQ PC NG ETC");
    if (k.ng_on && allowed(6)) {
        // The gate gets the opposite of the current order in a local variable. Whatever it does to
        // that toggle doesn't reach toggle_, which is set to 0 afterwards.
        uint8_t inverted = toggle_ ^ 1;
        StageArgs a = on_block();
        a.toggle = &inverted;
        call(sl.noise_gate, StageOp::GateNoise, a);
        toggle_ = 0;
    }
    // 14.
    release(incoming, "incoming");
    // Entered after the work buffer went back to the pool. No step follows, so the result changes
    // nothing here.
    if (!section(10)) return;
}


// ---------------------------------------------------------------- main chain

void StageDriver::main_chain(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b) {
    // Cleared before any test, so each early return tells the caller that neither alternate buffer
    // was used.
    if (use_a != nullptr) *use_a = 0;
    if (use_b != nullptr) *use_b = 0;
    if (abandoned()) return;  // the pre-chain gave the block up
    if (!can_run()) {
        // No switch record: every stage is off; the sections are walked.
        for (int32_t s = 15; s <= 26; ++s) {
            // Section 24 is entered without waiting here too, as in a normal block.
            if (s == 24)
                section_no_wait(s);
            else
                section(s);
        }
        return;
    }
    const ChainConfig& k = *cfg_;
    const OutputFilterSettings& of = cs_->output_filter;
    toggle_ = 0;
    // Entry 1: the level-matched reference copy is wanted.
    const int32_t order = k.block_order[static_cast<std::size_t>(c_)];
    // The reference costs a buffer and extra filter runs, so it is made only when a stage that
    // changes levels by band is on. The pre-compressor counts from two bands upwards; with one
    // band it doesn't ask for a reference by itself.
    reference_on_ = k.chain_skip[static_cast<std::size_t>(c_)] == 0 && order >= 11 &&
                    (k.mb2_on || k.mb3_on || k.mb5_on || k.bass_protection_on || k.bass_boost_on ||
                     (k.agc_on && cs_->pre_compressor.AgBands >= 2));
    // 2.
    two_outputs_ = ((k.output_mode == 4 || k.output_mode == 5) && k.composite_clip_on) || k.output_mode == 6;
    // Modes 4 and 5 need the composite clip to get a second output, while mode 6 has one
    // regardless. The result is kept in the chain too, per chain index.
    pc_.two_outputs[c_] = two_outputs_ ? 1 : 0;
    outputs_ = two_outputs_ ? 2 : 1;
    // 3.
    filtered_a_ = k.output_mode == 5 || (k.output_mode == 3 && !k.deemph_out);
    cl_preemph_ = k.preemph_filter_on && k.output_mode == 6;
    // 4. The lowest lowpass cutoff of the block.
    lowpass_cut_ = k.output_filter_on ? of.BpLowFrq : kNoLowpass;
    any_lowpass_ = k.output_filter_on != 0;
    // With one output the FM cutoff simply replaces the general one. With two, the higher of both
    // is used, because the signal is still shared. For 16000 and an FM cutoff of 15000, one output
    // is cut at 15000 now; two are cut at 16000, and outputs_24 takes the main one down to 15000
    // later.
    if (k.fm_on && of.FmLowPEn) {
        lowpass_cut_ = outputs_ == 1 ? of.FmLowP : std::max(lowpass_cut_, of.FmLowP);
        any_lowpass_ = true;
    }
    // Same rule as for FM. As it comes second, the AM cutoff wins over the FM one when both are on
    // and there is a single output.
    if (k.am_only_on && of.AmLowPEn) {
        lowpass_cut_ = outputs_ == 1 ? of.AmLowP : std::max(lowpass_cut_, of.AmLowP);
        any_lowpass_ = true;
    }
    // Relaxed order is enough: the value stands alone and no other data is published through it.
    pc_.output_lowpass_hz.store(lowpass_cut_, std::memory_order_relaxed);
    // The closing lowpass sits 100 above the shared cutoff but can't pass half the sample rate. At
    // a rate of 44100, a cutoff of 22000 gives 22050 instead of 22100.
    final_cut_ = std::min(lowpass_cut_ + 100.0f, 0.5f * fmt_->rate);
    // 5.
    work_ = claim("incoming");
    work_label_ = "incoming";
    // 6. The pass gate: later R128 passes start at the second step of ICN2.
    if ((k.run_mode & 1) != 0) {
        // The groups run in this order, with the abandoned test between them. A group returns
        // early when a section fails, and the test keeps the next one from touching the modules.
        for (void (StageDriver::*group)() : {&StageDriver::stage_ii, &StageDriver::sections_15_16,
                                             &StageDriver::section_17, &StageDriver::sections_18_21,
                                             &StageDriver::section_22_first_half}) {
            (this->*group)();
            if (abandoned()) return;
        }
    } else {
        // The group that decides about the postponed highpass is skipped in such a pass, so none
        // is due.
        post_hpf_pending_ = false;
    }
    // From here on both kinds of pass run the same steps. These need work_, which was claimed
    // above even when the first groups were skipped.
    section_22_second_half();
    if (abandoned()) return;
    section_23();
    if (abandoned()) return;
    outputs_24(output_a);
    if (abandoned()) return;
    end_25(output_a, use_a, output_b, use_b);
    if (abandoned()) return;
    // Section 26.
    section(26);
}

void StageDriver::stage_ii() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    label("Chain_HQ PC II");
    // 1. Output highpass.
    if (k.output_hpf_on && hear(kHearBp)) {
        // Stored for the true bass stage, which is told later where the low end was already cut.
        hpf_cut_ = cs_->output_filter.BpHigFrq;
        capture(cs_->output_filter.HpfDiff);
        StageArgs a = on_block();
        a.value = hpf_cut_;
        call(sl.output_filter, StageOp::BiquadProcess, a);
        finish(1.0f);
    } else {
        hpf_cut_ = 0.0f;
    }
    // 2. Short-latency phase rotator.
    if (k.ir_rotator_on && hear(kHearPr)) {
        StageArgs a = on_block();
        // The convolver does the work; the phase rotator is passed along as its record.
        a.record = sl.phase_rotator;
        call(sl.convolver, StageOp::ConvolverProcess, a);
    }
    // 3. Pre-gain with an anti-denormal noise floor, the same value for
    // every channel of a frame.
    const float g = k.pre_gain;
    // The loop goes frame by frame because one random value is drawn per frame and shared by its
    // channels. Two equal channels therefore stay equal, and the noise adds nothing to their
    // difference.
    for (int32_t i = 0; i < frames_; ++i) {
        const float noise = static_cast<float>(pc_.noise_random.next()) * kNoNoise;
        for (int32_t n = 0; n < channels_; ++n) {
            float& x = ch(block_, n)[i];
            // The noise is added after the gain, so its level doesn't depend on the pre-gain, and
            // digital silence turns into tiny non-zero values.
            x = x * g + noise;
        }
    }
    toggle_ = 0;
}

void StageDriver::sections_15_16() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(15)) return;
    label("Chain_HQ PC PR ETC");
    // The same rotator module also serves the late position in the second half of section 22.
    if (k.rotator_early_on && hear(kHearPr)) call(sl.phase_rotator, StageOp::RotatorProcess, on_block());
    // This early cut has no capture around it. It is left out when the lowpass difference is
    // wanted, since LP ETC could then show only what this filter had left over.
    if (k.lowpass_before_on && hear(kHearBp) && !cs_->output_filter.LpfDiff) {
        SpectralFilterSetting f;
        // Deliberately wider than the real cutoff, which LP ETC applies later: 15000 gives 16000
        // and 17000 gives 17250.
        f.lowpass_hz = std::max(16000.0f, lowpass_cut_ + 250.0f);
        lowpass(sl.pr_filter, block_, &toggle_, f);
    }
    label("Chain_HQ PC ST");
    const StereoImageRecord& image = cs_->stereo_image[0];
    // Shared by both image positions, so they differ only in the module and in the image switch.
    auto stereo = [&](StageModule* module, int32_t image_switch) {
        StageArgs a = on_block();
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.flag = image_switch;
        a.mode = 0;
        call(module, StageOp::StereoProcess, a);
    };
    if (k.stereo_image_on && hear(kHearStImage)) {
        // When a second image pass follows the boost, this first pass runs without the image
        // switch and without a difference; both are handed over to the second pass.
        capture(image.StImDiff && !k.stereo_boost_image_on);
        stereo(sl.stereo, k.stereo_image_flag && !k.stereo_boost_image_on);
        finish(1.0f);
    }
    if (k.stereo_boost_on && hear(kHearStBoost)) {
        // The five boost bands from the ten compressor bands.
        const MultibandCompressorSettings& mb = cs_->multiband;
        StereoBoostBands& b = pc_.stereo_boost_bands;
        // Boost band 1 takes compressor bands 1 and 2, and band 5 takes 9 and 10; entry 0 is not
        // used. Volumes add up while the times are averaged: maxima of 0.4 and 0.6 give 1.0,
        // attacks of 10 and 20 give 15.
        for (int32_t band = 1; band <= 5; ++band) {
            const auto lo = static_cast<std::size_t>(2 * band - 1);
            const auto hi = static_cast<std::size_t>(2 * band);
            b.max_volume[band - 1] = mb.MbMaxB[lo] + mb.MbMaxB[hi];
            b.attack[band - 1] = 0.5f * (mb.MbUp_B[lo] + mb.MbUp_B[hi]);
            b.decay[band - 1] = 0.5f * (mb.MbDowB[lo] + mb.MbDowB[hi]);
        }
        b.common_limit = mb.MbComLim;
        b.strength = mb.StBoStr;
        b.max_in[0] = mb.StBoMxIn;
        b.max_in[1] = mb.StBoMult;
        b.above = mb.StBoAbov;
        StageArgs a;
        a.signal = block_;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        // The bands sit in one record of the chain object, not one per chain index. They are
        // refilled inside section 15 right before this call, so the stage reads the values of its
        // own block.
        a.record = &b;
        call(sl.stereo_boost, StageOp::StereoBoostProcess, a);
        toggle_ = 0;
    }
    // The image pass after the boost uses its own module, so the first pass and this one don't
    // share a history.
    if (k.stereo_boost_image_on && hear(kHearStImage)) {
        capture(image.StImDiff);
        stereo(sl.stereo_second, k.stereo_image_flag);
        finish(1.0f);
    }
    // Delay and fake stereo work between two channels and are skipped for mono. They get no toggle
    // and leave the channel order as it was.
    if (k.stereo_delay_on && channels_ >= 2 && hear(kHearStDelay)) {
        label("Chain_HQ PC SD");
        capture(cs_->stereo_delay.StDlDiff);
        StageArgs a;
        a.signal = block_;
        call(sl.stereo_delay, StageOp::StereoDelayProcess, a);
        finish(1.0f);
    }
    label("Chain_HQ PC DL");
    if (k.fake_stereo_on && channels_ >= 2 && hear(kHearFake)) {
        StageArgs a;
        a.signal = block_;
        call(sl.channel_delay, StageOp::ChannelDelayProcess, a);
    }
    if (!section(16)) return;
    label("Chain_HQ PC ND");
    if (k.nd_on && hear(kHearNd)) {
        const int32_t flag = cs_->zadozer2.difference;
        // The same flag goes to the monitor and to the stage, so both agree on whether a
        // difference is being made.
        capture(flag);
        StageArgs a;
        a.signal = block_;
        a.flag = flag;
        a.mode = k.multicore_on;
        call(sl.nd, StageOp::BandContainerProcess, a);
        toggle_ = 0;
        finish(1.0f);
    }
}

void StageDriver::section_17() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const PreCompressorSettings& ag = cs_->pre_compressor;
    if (!section(17)) return;
    label("Chain_HQ PC PE");
    // Still works on the planar block, so it has to come before the samples are interleaved into
    // work_.
    if (k.phase_eq_on && hear(kHearPe)) call(sl.phase_equalizer, StageOp::PhaseEqProcess, on_block());
    // Done even when AG is off: the reference, AG2 and the copy back to the block all read work_.
    // Without it the block would be overwritten with old buffer contents.
    interleave(block_, work_);
    // AG: the pre-compressor on the stereo pairs.
    const bool ag_runs = k.agc_on && hear(kHearAg);
    // The claim depends on ag_runs, and the same condition guards the handover below, so the
    // buffer is claimed and taken over in pairs.
    dualband_out_ = nullptr;
    if (ag_runs) {
        dualband_out_ = claim("incoming_dualband_out");
        label("Chain_HQ PC AG");
        const int32_t values = 2 * frames_;
        if (ag.AgDrive != 1.0f)
            for (int32_t i = 0; i < values; ++i) work_[i] *= ag.AgDrive;
        if (k.agc_new_style_on) {
            // The new style measures the input first and gets a third buffer for its result. That
            // buffer then becomes work_, so the old one is released under its old label and
            // pointer and label are switched together.
            float* combined = claim("incoming_dualband_combined");
            StageArgs a;
            a.work_area = work_area_;
            a.signal = work_;
            a.second = work_;
            a.third = combined;
            a.flag = k.bs412_on;
            a.value = k.pre_gain;
            call(sl.ag, StageOp::AgMeasureInput, a);
            toggle_ = 0;
            release(work_, work_label_);
            work_ = combined;
            work_label_ = "incoming_dualband_combined";
        }
        // Turns left and right into mid and side, so the AG bands work on those. 0.8 and 0.4
        // become 0.6 and 0.2.
        if (ag.AgMatrix)
            for (int32_t i = 0; i < frames_; ++i) {
                const float l = work_[2 * i];
                const float r = work_[2 * i + 1];
                work_[2 * i] = 0.5f * (l + r);
                work_[2 * i + 1] = 0.5f * (l - r);
            }
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = work_;
        a.second = work_;
        // The AG result is collected in this separate buffer. work_ stays in use beside it,
        // because the reference is built from work_.
        a.third = dualband_out_;
        a.mode = 0;
        a.flag = k.bs412_on;
        a.value = k.pre_gain;
        call(sl.ag, StageOp::AgProcessBands, a);
        toggle_ = 0;
        if (ag.AgMatrix) {
            // Both buffers return to left and right, but the stereo factor applies to the AG
            // output only. In work_, 0.6 and 0.2 become 0.8 and 0.4 again, so the reference
            // doesn't take part in the width change.
            const float st = ag.AgMatSte;
            for (int32_t i = 0; i < frames_; ++i) {
                const float m = dualband_out_[2 * i];
                const float sd = dualband_out_[2 * i + 1];
                dualband_out_[2 * i] = m + st * sd;
                dualband_out_[2 * i + 1] = m - st * sd;
                const float wm = work_[2 * i];
                const float ws = work_[2 * i + 1];
                work_[2 * i] = wm + ws;
                work_[2 * i + 1] = wm - ws;
            }
        }
    }
    // ICN1: the level budget of the dynamics stages and the reference.
    label("Chain_HQ PC ICN1");
    if (reference_on_) {
        // f collects the expected gain of the stages that are switched on, as one product. Stages
        // that are off contribute nothing, which is the same as a factor of 1.
        float f = 1.125f;
        if (k.agc_on) f *= value(sl.ag, StageValue::AgMainGain);
        if (k.agc_new_style_on) {
            // A band that isn't separated counts as 1.0, and the larger of bass and highs decides,
            // so the budget covers the louder one.
            const float a = ag.AgSepBOn ? value(sl.ag, StageValue::AgBassGain) : 1.0f;
            const float b = ag.AHSepHOn ? value(sl.ag, StageValue::AgHighsGain) : 1.0f;
            f *= std::max(a, b);
        }
        if (k.bass_boost_on) f *= 1.0f + 0.799114883f * cs_->bass_boost.BbStren;
        if (k.mb2_on && cs_->multiband.MbEnEq) {
            const auto& eq = cs_->multiband.MbEquB;
            // The largest equalizer gain stands for the whole curve. Entry 0 is left out of the
            // search.
            f *= *std::max_element(eq.begin() + 1, eq.end());
        }
        if (k.eq_on) f *= value(sl.equalizer, StageValue::EqualizerLevel);
        if (k.mb3_on)
            f *= cs_->multiband3.drive * cs_->multiband3.output_level * value(sl.mb3, StageValue::BandBudget);
        if (k.mb5_on)
            f *= cs_->multiband5.drive * cs_->multiband5.output_level * value(sl.hiyf1, StageValue::BandBudget);
        // Splits the product: what is multiplied in from here on belongs to the post stages. With
        // f2 = 2 and a post gain of 1.5, f becomes 3 and the level ratio 1.5.
        const float f2 = f;
        const BandDynamicsParams& pac = cs_->post_agc_params;
        // Both post-AGC variants share one set of parameters, and each that is on multiplies its
        // gain in.
        if (k.post_agc_spectral_on) f *= pac.drive * pac.output_level;
        if (k.post_agc_gain_on) f *= pac.drive * pac.output_level;
        if (k.sb2_spectral_on) f *= cs_->singleband2_params.drive * cs_->singleband2_params.output_level;
        // With BS.412 on, its amplification replaces the single-band and bass protection factors
        // instead of joining them.
        if (k.bs412_on) {
            f *= cs_->bs412.B412Amp;
        } else {
            if (k.sb1_on && !k.sb1_rms_style) f *= cs_->singleband.SiMaxVol;
            if (k.extra_loudness_on && k.bass_protection_on) f *= value(sl.ildp, StageValue::BassProtection);
        }
        // F7: a zero budget before the post stages leaves the ratio neutral.
        level_ratio_ = f2 != 0.0f ? f / f2 : 1.0f;
        // Claimed here and released in ICN2, so it spans sections 17 to 22.
        reference_ = claim("incoming_copy");
        float* r0 = reference_;
        float* r1 = reference_ + kChannelStride;
        // work_ is read before the AG output takes its place, so the gain of the AG stage has to
        // enter through f. Both sides are written for mono too, as work_ holds two equal ones.
        for (int32_t i = 0; i < frames_; ++i) {
            r0[i] = f * work_[2 * i];
            r1[i] = f * work_[2 * i + 1];
        }
        toggle_ = 0;
    } else {
        reference_ = nullptr;
        level_ratio_ = 1.0f;
    }
    // Ownership moves: the old buffer goes back, work_ takes the AG output with its label, and
    // dualband_out_ is nulled so that one variable owns the buffer.
    if (ag_runs) {
        release(work_, work_label_);
        work_ = dualband_out_;
        work_label_ = "incoming_dualband_out";
        dualband_out_ = nullptr;
    }
    label("Chain_HQ PC AG2");
    // Depends on its own switch, not on AG having run; it then works on the plain interleaved
    // block.
    if (k.bass_agc_on && hear(kHearAg)) {
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = work_;
        a.value = ag.AgTarget;
        a.record = &ag;
        call(sl.ag2, StageOp::Ag2Process, a);
        toggle_ = 0;
    }
    // From here the planar block is the live signal again and work_ is free as a scratch buffer.
    deinterleave(work_, block_);
    const BandDynamicsParams& pac = cs_->post_agc_params;
    if (k.post_agc_spectral_on && hear(kHearPac)) {
        label("Chain_HQ PC AG-C");
        capture(pac.difference);
        StageArgs a = on_block();
        a.mode = 0;
        a.value = ag.AgTarget;
        call(sl.ag_c, StageOp::DynamicsFrame, a);
        // The gain reported is the same product that ICN1 put into the budget for this stage.
        finish(pac.drive * pac.output_level);
    }
    label("Chain_HQ PC AG-C2");
    if (k.post_agc_gain_on && hear(kHearPac)) {
        capture(pac.difference);
        StageArgs a = on_block();
        a.mode = 0;
        a.value = ag.AgTarget;
        // The factor is 1/32768, so a target of 16384 is passed a second time as 0.5.
        a.value_b = ag.AgTarget * 3.05175781e-05f;
        call(sl.ag_c2, StageOp::GainComputerProcess, a);
        finish(pac.drive * pac.output_level);
    }
}

// Shared by the three possible places of this stage. When the flag is off, the reference pointer
// is null, so the stage has to look at the flag first.
void StageDriver::true_bass() {
    StageArgs a = on_block();
    a.flag = reference_on_;
    a.value = level_ratio_;
    a.second = reference_;
    a.value_b = hpf_cut_;
    call(pc_.slots.true_bass, StageOp::TrueBassStage, a);
}

// Shared by three places like the true bass. The cutoff passed on is 100000 when the block has no
// lowpass.
void StageDriver::absolute_highs() {
    StageArgs a = on_block();
    a.flag = reference_on_;
    a.second = reference_;
    a.value = lowpass_cut_;
    call(pc_.slots.hiyf, StageOp::AbsoluteHighsStage, a);
}

void StageDriver::sections_18_21() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(18)) return;
    if (k.eq_on && hear(kHearEq)) {
        label("Chain_HQ PC EQ");
        StageArgs a = on_block();
        a.mode = 0;
        call(sl.equalizer, StageOp::EqualizerProcess, a);
    }
    if (k.mb2_on && hear(kHearMb)) {
        label("Chain_HQ PC MB2");
        // This module is set up directly as well as called, hence the null test here in addition
        // to the one in call().
        if (sl.mb2 != nullptr) {
            sl.mb2->attach_context(context_);
            sl.mb2->rate = fmt_->rate;
        }
        StageArgs a;
        a.signal = block_;
        a.aux_area = aux_area_;
        // One scratch area is shared between two uses: the second part starts 4096 values in, so
        // the area has to be large enough for both.
        a.second = aux_area_ + 4096;
        a.flag = cs_->multiband.MbDiff;
        call(sl.mb2, StageOp::Multiband2Process, a);
        toggle_ = 0;
    }
    // The place number selects one of three positions: 0 before MB3, 1 between MB3 and MB5, 2
    // after MB5. The tests exclude each other, so the stage runs once at most. The absolute highs
    // follow the same scheme with their own number.
    if (k.true_bass_place == 0 && hear(kHearBiyf)) {
        label("Chain_HQ PC BIYF0");
        true_bass();
    }
    label("Chain_HQ PC HIYF0");
    if (k.absolute_highs_place == 0 && hear(kHearHiyf)) absolute_highs();
    if (!section(19)) return;
    label("Chain_HQ PC MB3");
    // Cleared first, so that MB5 doesn't read a combine record when MB3 was skipped in this block.
    combine_ = false;
    if (k.mb3_on && hear(kHearMb)) {
        combine_ = k.mb5_on && k.mb5_combine;
        StageArgs a;
        a.signal = block_;
        a.mode = k.multicore_on;
        // MB3 receives the combine record as its third buffer, and MB5 gets the same record as its
        // second. The order of sections 19 and 20 makes the first use happen before the second.
        a.third = combine_ ? pc_.combine_record : nullptr;
        call(sl.mb3, StageOp::BandContainerProcess, a);
        toggle_ = 0;
    }
    if (!section(20)) return;
    if (k.true_bass_place == 1 && hear(kHearBiyf)) {
        label("Chain_HQ PC BIYF1");
        true_bass();
    }
    label("Chain_HQ PC HIYF1");
    if (k.absolute_highs_place == 1 && hear(kHearHiyf)) absolute_highs();
    if (k.mb5_on && hear(kHearMb5)) {
        StageArgs a;
        a.signal = block_;
        a.mode = k.multicore_on;
        a.second = combine_ ? pc_.combine_record : nullptr;
        call(sl.hiyf1, StageOp::BandContainerProcess, a);
        toggle_ = 0;
    }
    if (!section(21)) return;
    if (k.true_bass_place == 2 && hear(kHearBiyf)) {
        label("Chain_HQ PC BIYF2");
        true_bass();
    }
    if (k.absolute_highs_place == 2 && hear(kHearHiyf)) {
        label("Chain_HQ PC HIYF2");
        absolute_highs();
    }
    // LP ETC.
    const OutputFilterSettings& of = cs_->output_filter;
    label("Chain_HQ PC LP ETC");
    // any_lowpass_ alone isn't enough: with two outputs the shared cutoff can still be 100000
    // because one of them has no limit.
    if (any_lowpass_ && lowpass_cut_ < kNoLowpass && hear(kHearBp)) {
        const bool d1 = of.LpfDiff != 0;
        const bool d2 = (of.HpfDiff && k.output_filter_on) ? of.linear_hpf_active != 0 : false;
        const bool dflag = d1 || d2;
        capture(dflag);
        SpectralFilterSetting f;
        // If only the highpass difference is wanted, the lowpass is opened, so the monitored
        // difference holds nothing but the low end.
        f.lowpass_hz = (dflag && !d1) ? kNoLowpass : lowpass_cut_;
        f.highpass_hz = of.BpHigFrq;
        // The counterpart: if only the lowpass difference is wanted, the highpass stays off. With
        // no difference at all, both act in one pass.
        f.highpass_on = k.output_filter_on && of.linear_hpf_active && (!dflag || d2);
        lowpass(sl.lp_etc_filter, block_, &toggle_, f);
        if (reference_on_ && reference_ != nullptr) {
            // The reference gets the same filter, so that block and reference keep the same band
            // for the clip in ICN2. Its own toggle keeps this extra run from changing the order
            // for the block.
            uint8_t own = 0;
            lowpass(sl.lp_etc_filter, reference_, &own, f);
        }
        finish(1.0f);
    }
    if (k.bass_boost_on && hear(kHearBb)) {
        const MultibandCompressorSettings& mb = cs_->multiband;
        // With the release option and MB2 on, the clip level follows the maxima of the lowest
        // bands, the third one at half weight: 10000, 8000 and 4000 give 20000. Otherwise the base
        // is 32768.
        const float x = (cs_->bass_boost.BbClpRel && k.mb2_on) ? mb.MbMaxB[1] + mb.MbMaxB[2] + 0.5f * mb.MbMaxB[3]
                                                               : 32768.0f;
        interleave(block_, work_);
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = work_;
        a.value = cs_->bass_boost.BbClp * x;
        call(sl.bass_boost, StageOp::BassBoostProcess, a);
        toggle_ = 0;
        deinterleave(work_, block_);
    }
    post_hpf_pending_ = false;
    // The post highpass runs here when the single-band compressor is on without bass protection.
    // In the other cases it is postponed to LP2 ETC, after the bass protection has had its turn.
    if (any_lowpass_ && k.hpf_on && k.post_hpf_on && lowpass_cut_ < kNoLowpass && hear(kHearBp)) {
        if (k.sb1_on && !k.bass_protection_on) {
            const SpectralFilterSetting f = post_highpass(1);
            lowpass(sl.lp_etc_spectral, block_, &toggle_, f);
            if (reference_on_ && reference_ != nullptr) {
                uint8_t own = 0;
                lowpass(sl.lp_etc_spectral, reference_, &own, f);
            }
        } else {
            post_hpf_pending_ = true;
        }
    }
}


void StageDriver::section_22_first_half() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(22)) return;
    if (k.bs412_on) {
        label("Chain_HQ PC 412-1");
        // work_ serves as the interleaved copy for the stage, and the result goes back to the
        // block at once, so the planar block stays the live signal between steps.
        interleave(block_, work_);
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = work_;
        a.flag = k.bs412_preemph;
        // The stage receives the filter of slot 125 as its record and decides on its use by the
        // pre-emphasis flag.
        a.record = emphasis_filter(125);
        a.second = nullptr;
        call(sl.bs412, StageOp::Bs412Stage1, a);
        toggle_ = 0;
        deinterleave(work_, block_);
    }
    label("Chain_HQ PC SB1");
    const SinglebandCompressorSettings& sb = cs_->singleband;
    // sb1_rms_style chooses between two modules for the same step, so at most one of the two
    // branches runs.
    if (k.sb1_on && k.sb1_rms_style && hear(kHearSi)) {
        capture(sb.SiDiff);
        interleave(block_, work_);
        StageArgs a;
        a.work_area = work_area_;
        a.signal = work_;
        // Input and both outputs are the same buffer, so the stage has to work in place.
        a.second = work_;
        a.third = work_;
        call(sl.sb1_power, StageOp::Sb1Power, a);
        toggle_ = 0;
        deinterleave(work_, block_);
        finish(1.0f);
    }
    if (k.sb1_on && !k.sb1_rms_style && hear(kHearSi)) {
        capture(sb.SiDiff);
        interleave(block_, work_);
        StageArgs a;
        a.signal = work_;
        call(sl.sb1_spectrum, StageOp::Sb1Spectrum, a);
        toggle_ = 0;
        deinterleave(work_, block_);
        // The volume reported to the monitor is the one that entered the level budget for this
        // variant.
        finish(sb.SiMaxVol);
    }
    const int32_t si2_diff = cs_->singleband2_params.difference;
    if (k.sb2_spectral_on && hear(kHearSi)) {
        label("Chain_HQ PC SB2");
        capture(si2_diff);
        StageArgs a = on_block();
        a.mode = 0;
        call(sl.sb2, StageOp::DynamicsFrame, a);
        // The gain is asked for after the stage ran, so it describes this block.
        finish(value(sl.sb2, StageValue::OutputGain));
    }
    label("Chain_HQ PC ICN2");
    if (reference_on_ && reference_ != nullptr) {
        StageArgs a;
        a.work_area = work_area_;
        a.signal = block_;
        // The block is clipped against the level-matched reference. Both have to have passed the
        // same filters by now, or the comparison would include a difference in bandwidth.
        a.second = reference_;
        a.flag = 0;
        a.gains[0] = 1.0f;
        a.gains[1] = 1.125f;
        a.gains[2] = 1.25f;
        call(sl.icn2_clip, StageOp::SpectralClip, a);
        toggle_ = 0;
        // Last use of the reference; the pointer is null from here on.
        release(reference_, "incoming_copy", true);
    }
}

void StageDriver::section_22_second_half() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    // In a full pass the first half has already set this label, so it is repeated only where that
    // half was skipped.
    if ((k.run_mode & 1) == 0) label("Chain_HQ PC ICN2");
    if (k.sb2_gain_on && hear(kHearSi)) {
        capture(cs_->singleband2_params.difference);
        StageArgs a = on_block();
        a.mode = 0;
        call(sl.icn2, StageOp::GainComputerProcess, a);
        finish(value(sl.icn2, StageValue::OutputGain));
    }
    // ILDP: the bass protection, with the output buffer.
    label("Chain_HQ PC ILDP");
    // Claimed while work_ is still held, since the bass protection reads one buffer and writes the
    // other.
    out_ = claim("outgoing");
    out_label_ = "outgoing";
    if (k.bass_protection_on && hear(kHearOut)) {
        interleave(block_, work_);
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = work_;
        a.second = out_;
        a.value = k.loudness_offset;
        call(sl.ildp, StageOp::IldpProcess, a);
        toggle_ = 0;
        deinterleave(out_, block_);
        release(work_, work_label_);
    } else {
        // Without bass protection one buffer is enough: the new one goes back and work_ takes the
        // role of out_ along with its label. After either branch out_ is the single buffer held
        // and work_ is null.
        release(out_, "outgoing");
        out_ = work_;
        out_label_ = work_label_;
        work_ = nullptr;
    }
    // LP2 ETC.
    label("Chain_HQ PC LP2 ETC");
    if (post_hpf_pending_ && hear(kHearBp)) {
        SpectralFilterSetting f = post_highpass(k.hpf_on && k.post_hpf_on);
        lowpass(sl.lp2_etc_spectral, block_, &toggle_, f);
    }
    if (k.rotator_late_on && hear(kHearPr)) call(sl.phase_rotator, StageOp::RotatorProcess, on_block());
    // The emphasis filters, every block.
    if (!k.fm_preemph_on && !k.am_preemph_on) {
        // With no pre-emphasis the filters carry just the spike setting. They are rewritten for
        // each block, so a changed switch takes effect with the next one.
        for (int32_t slot : {123, 126, 128, 129}) {
            emphasis(slot).am_curve = 0;
            emphasis(slot).custom_on = k.spike_on;
            emphasis(slot).custom_time_us = k.spike_time;
        }
        emphasis(130).am_curve = 0;
        emphasis(130).custom_on = k.spike_on;
        emphasis(126).non_linear = 0;
        emphasis(127).non_linear = 0;
    } else {
        // With a pre-emphasis on, these slots follow its curve and their custom time is switched
        // off, so a spike setting left from an earlier block can't stay active.
        for (int32_t slot : {123, 125, 126, 128, 129, 130}) {
            emphasis(slot).am_curve = k.am_preemph_on;
            emphasis(slot).custom_on = 0;
        }
        // Every de-emphasis filter (126 to 130) takes the pre-emphasis curve:
        // one left at 50 us under a 75 us pre-emphasis would undo it wrongly
        // (the BS.412 stage pairs 125 with 130, C/L uses 129).
        emphasis(123).fm_curve = cs_->pre_emphasis[0].FmPreTm;
        // The pre-emphasis slot is set first and then copied, so the slots can't drift apart.
        for (int32_t slot = 126; slot <= 130; ++slot) emphasis(slot).fm_curve = emphasis(123).fm_curve;
        const uint8_t spike_any = pc_.spike_any_on.load(std::memory_order_relaxed);
        // These two keep the spike time. outputs_24 reads the switch of slot 124 to decide whether
        // that filter runs on output A.
        for (int32_t slot : {124, 127}) {
            emphasis(slot).custom_time_us = k.spike_time;
            emphasis(slot).custom_on = spike_any;
        }
        // The non-linear variant is bound to FM pre-emphasis; with AM alone it is 0.
        const uint8_t nl = k.fm_preemph_on ? k.deemph_nonlinear : 0;
        emphasis(126).non_linear = nl;
        emphasis(127).non_linear = nl;
    }
    // The block is pre-emphasised from here on, until end_25 removes it where the output mode asks
    // for that.
    if (k.preemph_filter_on) filter_slot(123, block_, block_);
    // ES: the de-esser on the output pairs.
    label("Chain_HQ PC ES");
    const float es_value = cs_->common.LdHiDees;
    // Values from 199999 upwards act as "off" for the de-esser.
    if (k.extra_loudness_on && hear(kHearOut) && es_value < 199999.0f) {
        interleave(block_, out_);
        StageArgs a;
        a.aux_area = aux_area_;
        a.work_area = work_area_;
        a.signal = out_;
        a.value = k.loudness_offset;
        // FM pre-emphasis has its own module, which also gets the filter of slot 128 and a
        // threshold of at least 1.0. In the other case es_high runs without them.
        if (k.fm_preemph_on) {
            a.flag = 1;
            a.value_b = std::max(1.0f, es_value);
            a.record = emphasis_filter(128);
            call(sl.es, StageOp::EsProcess, a);
        } else {
            call(sl.es_high, StageOp::EsProcess, a);
        }
        toggle_ = 0;
        deinterleave(out_, block_);
    }
}

void StageDriver::section_23() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    // Guards the final stage and its setting record, which the chains share; the record is filled
    // only after the section is entered.
    if (!section(23)) return;
    const FinalLimiterSettings& fl = cs_->final_limiter;
    // The module itself is tested here, so without it the clip and the capture bracket are left
    // out too.
    if (sl.fc != nullptr && fl.FiLiEnab && hear(kHearOut)) {
        FinalStageSetting& fs = pc_.final_stage_setting;
        fs.bs412_on = k.bs412_on;
        fs.extra_loudness_on = k.extra_loudness_on;
        fs.output_filter_on = k.output_filter_on;
        fs.output_filter_on_2 = k.output_filter_on;
        fs.dc_removal_on = k.dc_removal_on;
        fs.lowpass_cut = lowpass_cut_;
        fs.final_monitor_on = k.final_monitor_on;
        label("Chain_HQ PC FC");
        capture(fl.FiLiDiff);
        StageArgs a = on_block();
        a.record = &fs;
        call(sl.fc, StageOp::FinalStage, a);
        // The main clip of outputs_24 runs only with extra loudness. Without it, the peaks left by
        // the final stage are clipped here in mode 1.
        if (!k.extra_loudness_on) {
            ClipSetting& cl = pc_.clip_setting[c_];
            // outputs_24 writes the same record for its own clips, so it is reset first and no
            // field of an earlier use survives.
            cl = ClipSetting{};
            cl.multicore = k.multicore_on;
            cl.carrier_level = 0.0f;
            cl.audio_gain = 0.0f;
            cl.drive_a = cl.drive_b = 1.0f;
            StageArgs b;
            b.work_area = work_area_;
            b.signal = block_;
            b.second = block_;
            b.third = block_;
            b.flag = 0;
            b.mode = 1;
            b.record = &cl;
            call(sl.clip[c_], StageOp::ClipProcess, b);
            toggle_ = 0;
        }
        // Covers the final stage and the clip above, as both lie inside the bracket.
        finish(value(sl.fc, StageValue::OutputGain));
    }
    // Second stage of the module that ran its first one in section 22, so it relies on that stage
    // having seen this block.
    if (k.bs412_on) {
        label("Chain_HQ PC 412-2");
        interleave(block_, out_);
        StageArgs a;
        a.signal = out_;
        a.value = cs_->bs412.B412Tar;
        call(sl.bs412, StageOp::Bs412Stage2, a);
        toggle_ = 0;
        deinterleave(out_, block_);
    }
}


void StageDriver::outputs_24(float* output_a) {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const OutputFilterSettings& of = cs_->output_filter;
    // C/L, first part (section 23).
    label("Chain_HQ PC C/L");
    pc_.two_outputs[c_] = outputs_ >= 2 ? 1 : 0;
    a_filtered_ = false;
    if (outputs_ == 2 && output_a != nullptr) {
        // Output A is split off before the per-output work begins, so both outputs start from the
        // same signal.
        copy_channels(block_, output_a);
        if (cl_preemph_) {
            // Slot 129 runs whenever output A wants its filter, slot 124 only with a spike time
            // set. The flag below tells end_25 to run slot 127 later.
            filter_slot(129, output_a, output_a);
            if (emphasis(124).custom_on) filter_slot(124, output_a, output_a);
            a_filtered_ = true;
        }
    }
    section_no_wait(24);
    gain_[0] = gain_[1] = 1.0f;
    int32_t outputs = outputs_;
    // If the Hear selection stops before the output, no output is processed. If only the second
    // buffer is missing, the main output still is.
    if (!hear(kHearOut) || output_a == nullptr) outputs = std::min(outputs, hear(kHearOut) ? 1 : 0);
    const bool mpx_flag = false;  // the encoder copy's clip request (none while the encoder is a stand-in)
    for (int32_t h = 0; h < outputs; ++h) {
        // Output 0 is the block in place, output 1 is the copy in output_a. Most switches below
        // are tied to h == 0, so the second output gets a plainer treatment.
        float* sig = h == 0 ? block_ : output_a;
        const bool bs412_drive = k.bs412_on && h == 0;
        const bool divezo = k.divezo_on && h == 0;
        const bool composite = k.composite_clip_on && h == 0;
        const bool overdrive = k.overdrive_on && h == 0;
        const bool preemph_fm_out = k.preemph_out_on && k.fm_preemph_on && h == 0;
        const bool ms_mono = k.am_cquam && h == 0 && channels_ == 2;
        const bool ms_split = k.am_stereo_split && h == 0 && channels_ == 2;
        float oc = k.output_filter_on ? of.BpLowFrq : kNoLowpass;
        bool fm_am_cut = false;
        // The FM cutoff applies to the main output and in modes 4 and 5 to the second one too. In
        // mode 6 the second output keeps the general cutoff, or none.
        if ((h == 0 || k.output_mode == 4 || k.output_mode == 5) && k.fm_on) {
            oc = of.FmLowPEn ? of.FmLowP : kNoLowpass;
            fm_am_cut = true;
        } else if (h == 0 && k.am_only_on) {
            oc = of.AmLowPEn ? of.AmLowP : kNoLowpass;
            fm_am_cut = true;
        }
        // 1.
        if (lowpass_cut_ > oc) {
            // Needed only when the shared cutoff is wider than this output allows, for example
            // 16000 shared against 15000 here.
            SpectralFilterSetting f;
            f.lowpass_hz = oc;
            f.highpass_hz = -1.0f;
            lowpass(sl.chain_filter[c_], sig, &toggle_, f);
        }
        // 2.
        if (k.am_mono_cl && h == 0 && channels_ == 2) {
            StageArgs a = on_block();
            a.signal = sig;
            a.aux_area = aux_area_;
            a.work_area = work_area_;
            a.flag = k.stereo_image_flag && !k.stereo_boost_image_on;
            a.mode = 0;
            call(sl.cl_stereo[c_], StageOp::StereoProcess, a);
        }
        // 3.
        if (fm_am_cut && k.spike_fm_on) {
            // The chain has two spike settings: entry 0 for this filter ahead of the clip and
            // entry 1 for the one at the end of the loop.
            EmphasisSetting& e = pc_.spike_emphasis[c_][0];
            e.custom_time_us = k.spike_fm_time;
            e.custom_on = 1;
            filter(sl.cl_filter_v1[c_], block_, block_, &e);
        }
        // 4.
        bool scaled = false;
        if (k.extra_loudness_on) {
            label("Multipath Stereo");
            if (k.multipath_on && k.fm_on && h == 0) {
                capture(cs_->stereo_image[2].StImDiff);
                StageArgs a = on_block();
                a.aux_area = aux_area_;
                a.work_area = work_area_;
                a.flag = 1;
                a.mode = 1;
                call(sl.multipath_stereo[c_], StageOp::StereoProcess, a);
                finish(1.0f);
            }
            float bs_gain = 1.0f;
            if (bs412_drive) {
                const float d = cs_->bs412.B412Dev;
                // Drives the clip harder when the permitted deviation d is small. With d = 25 and
                // a share factor of 1, the gain is 75 / (75 - 50) = 3; with d = 75 it is 1. The
                // floor of 1e-4 keeps the divisor above zero.
                bs_gain = 75.0f / std::max(75.0f - (75.0f - d) * k.inv_audio_share, 1e-4f);
                if (bs_gain != 1.0f) scale(sig, bs_gain);
            } else {
                float g = (1.0f + (k.bs412_on ? 0.0f : k.loudness_offset)) * (fm_am_cut ? 1.0f : k.non_fm_loudness);
                // Makes up for the full sum formed after the first clip: half of left plus half of
                // right gives a mid signal that can't exceed the louder channel.
                if (ms_split) g *= 0.5f;
                scale(sig, g);
                scaled = true;
            }
            ClipSetting& cl = pc_.clip_setting[c_];
            // Clips a copy in place while the unclipped signal stays in sig as the second input,
            // so the stage can compare the two.
            auto clip = [&](float* j) {
                StageArgs a;
                a.work_area = work_area_;
                a.signal = j;
                a.second = sig;
                a.third = j;
                a.flag = k.oversampled_clip_on;
                a.mode = 0;
                a.value = (composite && k.oversampled_clip_on && mpx_flag) ? 1.0f : 0.0f;
                a.record = &cl;
                call(sl.clip[c_], StageOp::ClipProcess, a);
                toggle_ = 1;
            };
            auto common = [&]() {
                // Starts from defaults, because a split AM signal uses the record twice per output
                // with different drives.
                cl = ClipSetting{};
                cl.multicore = k.multicore_on;
                cl.ruriravuvo = divezo;
                cl.preemph_output = k.preemph_out_on;
                cl.dc_removal = k.dc_removal_on;
                cl.fm_preemph_output = preemph_fm_out;
                cl.carrier_level = k.carrier_level;
                cl.audio_gain = k.audio_gain;
                cl.main_output = h == 0;
            };
            bool split_done = false;
            // A split AM signal is clipped twice: first as left and right, then, after the sum and
            // difference are formed, as mid and side in the general pass below.
            if (ms_split) {
                float* j = claim("j_arr");
                copy_channels(sig, j);
                common();
                cl.am_split = 0;
                // The side with the larger gain gets the full drive and the other 0.75. Gains of
                // 1.25 and 1.0 give 1.0 and 0.75; equal gains give 0.75 on both.
                cl.drive_a = k.asym_gain_1 > k.asym_gain_2 ? 1.0f : 0.75f;
                cl.drive_b = k.asym_gain_1 < k.asym_gain_2 ? 1.0f : 0.75f;
                cl.cutoff_on = 0;
                clip(j);
                // Upward order on purpose: the clip has left the toggle at 1, and this copy
                // neither reads nor flips it.
                copy_channels(j, sig, true);
                release(j, "j_arr", true);
                sum_difference(1.0f);
                split_done = true;
            }
            float* j = claim("j_arr");
            copy_channels(sig, j);
            common();
            cl.am_split = k.am_stereo_split;
            // The two asymmetry gains apply to the main output only; the second output is clipped
            // symmetrically.
            cl.drive_a = h == 0 ? k.asym_gain_1 : 1.0f;
            cl.drive_b = h == 0 ? k.asym_gain_2 : 1.0f;
            cl.cutoff = oc;
            // The limit lies just below 100000, so the "no lowpass" value switches the cutoff off.
            cl.cutoff_on = oc < 99999.0f;
            clip(j);
            copy_channels(j, sig, true);
            release(j, "j_arr");
            // Takes back the drive given before the clip but never amplifies: a gain of 3 is
            // undone with 1/3, while a gain of 0.75 gives a factor of 1.
            if (bs_gain != 1.0f) scale(sig, std::min(1.0f / bs_gain, 1.0f));
            if (ms_split && !split_done) sum_difference(1.0f);
        } else if (ms_split) {
            // Without the clip the signal still has to reach the limiter as sum and difference,
            // since later steps expect that form.
            sum_difference(1.0f);
        }
        // 5.
        if (k.output_filter_on || (fm_am_cut && lowpass_cut_ >= oc)) {
            // Clipping creates new content above the cutoff, so the band is limited once more
            // after it. FM and AM use their exact cutoff, other outputs the slightly wider closing
            // one.
            SpectralFilterSetting f;
            f.lowpass_hz = fm_am_cut ? oc : final_cut_;
            lowpass(sl.band_splitter[c_], sig, &toggle_, f);
        }
        // 6.
        const float share = composite ? 1.0f : 1.0f - k.mpx_reserve;
        // 7.
        const float release_constant = k.level_slow ? 1.00131226f : 1.0007019f;
        const uint8_t limiter = k.extra_loudness_on ? 1 : cs_->final_limiter.FiLiEnab;
        if (k.hard_limit_on) {
            float* la = nullptr;
            if (overdrive && !composite && k.overdrive_volume != 1.0f) {
                // The limiter then measures a copy at the level the overdrive will really have,
                // while sig stays unchanged and gain_ remembers the volume for later. A volume of
                // 1.5 with a reserve of 0.1 scales the copy by 1.35.
                la = claim("leveladjusted");
                gain_[h] = k.overdrive_volume;
                const float g = k.overdrive_volume * (1.0f - k.mpx_reserve);
                for (int32_t n = 0; n < channels_; ++n)
                    for (int32_t i = 0; i < frames_; ++i) ch(la, n)[i] = ch(sig, n)[i] * g;
            }
            LevelSetting& ls = pc_.level_setting[c_][static_cast<std::size_t>(h)];
            ls = LevelSetting{};
            ls.oversampled = k.level_oversampled;
            ls.release = release_constant;
            ls.limiter = limiter;
            ls.reserve = k.mpx_reserve;
            ls.am_split = k.am_stereo_split;
            ls.factor_a = h == 0 ? k.asym_gain_1 : 1.0f;
            ls.factor_b = h == 0 ? k.asym_gain_2 : 1.0f;
            StageArgs a = on_block();
            // Without the adjusted copy the limiter works on the signal itself.
            a.signal = la != nullptr ? la : sig;
            a.flag = composite || overdrive;
            a.mode = h == 0 ? 1 : 0;
            a.record = &ls;
            // Limiters are stored in pairs per chain: chain 3 with output 1 uses entry 7.
            call(sl.hard_limit_pair[static_cast<std::size_t>(2 * c_ + h)], StageOp::LevelStep, a);
            // la is null when no copy was made, and release() accepts that.
            release(la, "leveladjusted", true);
        }
        // 8.
        pc_.audio_share_result[c_] = share;
        // 9.
        if (ms_split) sum_difference(0.5f);
        // 10.
        if (k.hard_limit_on) {
            // A second limiter with its own setting, run after a split AM signal has been turned
            // back into left and right, hence am_split = 0.
            LevelSetting& ls = pc_.hard_limit_setting[c_];
            ls = LevelSetting{};
            ls.release = release_constant;
            ls.oversampled = k.level_oversampled;
            ls.limiter = limiter;
            ls.reserve = k.mpx_reserve;
            ls.am_split = 0;
            // Same rule as for the first AM clip, written with reversed tests: the side with the
            // smaller gain gets 0.75, and equal gains give 0.75 on both.
            ls.factor_a = k.asym_gain_1 <= k.asym_gain_2 ? 0.75f : 1.0f;
            ls.factor_b = k.asym_gain_1 >= k.asym_gain_2 ? 0.75f : 1.0f;
            StageArgs a = on_block();
            a.flag = 0;
            a.mode = 0;
            a.record = &ls;
            call(sl.hard_limit[c_], StageOp::LevelStep, a);
        }
        // 11.
        if (scaled && ms_mono && !ms_split) scale(sig, 0.5f);
        // 12.
        if (fm_am_cut && k.spike_fm_on) {
            // Entry 1 keeps this setting apart from the filter ahead of the clip, so each module
            // keeps a record of its own.
            EmphasisSetting& e = pc_.spike_emphasis[c_][1];
            e.custom_time_us = k.spike_fm_time;
            e.custom_on = 1;
            filter(sl.cl_filter_v0[c_], block_, block_, &e);
        }
    }
    // Publishes the limiter of the main output, not that of the second one. The chain that passes
    // here last leaves its modules behind for readers.
    pc_.latest_hard_limit.store(sl.hard_limit_pair[static_cast<std::size_t>(2 * c_)]);
    pc_.latest_clip.store(sl.clip[c_]);
}

void StageDriver::end_25(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b) {
    const ChainConfig& k = *cfg_;
    if (!section(25)) return;
    label("Chain_HQ PC END");
    // Applied before the copies below, so buffers filled from the block in this step include it. A
    // second output that was split off in section 24 does not.
    if (k.asym_gain_3 != 1.0f) scale(block_, k.asym_gain_3);
    // With two outputs, A was already filled in section 24 and counts as used from the start.
    uint8_t ua = two_outputs_ ? 1 : 0;
    uint8_t ub = 0;
    bool done = false;
    const bool have_a = output_a != nullptr;
    const bool have_b = output_b != nullptr;
    // The de-emphasis filter of slot 126 from `source` into `destination`.
    auto deemphasise = [&](float* source, float* destination) { filter_slot(126, source, destination); };
    if (k.deemph_out && !two_outputs_ && have_a && have_b) {
        if (k.output_mode == 4) {
            ub = 1;
            // Both copies are taken before the block is filtered in place, so A and B keep the
            // pre-emphasised signal while the block loses it.
            copy_channels(block_, output_a);
            copy_channels(block_, output_b);
            ua = 1;
            deemphasise(block_, block_);
            done = true;
        } else {
            // Two ways to deliver a de-emphasised signal: without deemph_real the block stays as
            // it is and A receives the filtered version; with it the block itself is filtered and
            // B keeps the original.
            ua = k.deemph_real ? 0 : 1;
            if (!k.deemph_real) {
                deemphasise(block_, output_a);
            } else {
                ub = 1;
                copy_channels(block_, output_b);
                deemphasise(block_, block_);
                done = true;
            }
        }
    } else if (k.deemph_out && two_outputs_ && have_b) {
        // A already holds its own signal here, so just B can take a copy of the block before the
        // in-place filter.
        ua = 1;
        if (k.deemph_real) {
            ub = 1;
            copy_channels(block_, output_b);
        }
        deemphasise(block_, block_);
        // Marks that the block has lost its pre-emphasis, so the code below doesn't copy it to A
        // and filter it a second time.
        done = true;
    }
    // Counterpart of the extra filters that outputs_24 ran on output A.
    if (a_filtered_ && have_a) filter_slot(127, output_a, output_a);
    if (filtered_a_ && have_a) {
        if (done) {
            if (ua) deemphasise(output_a, output_a);
        } else {
            // An unused A is filled from the block first; otherwise the filter would work on
            // whatever the buffer held.
            if (!ua) {
                copy_channels(block_, output_a);
                ua = 1;
            }
            deemphasise(output_a, output_a);
        }
    }
    // The overdrive volume comes last, so it reaches the block but not the copies made above.
    if (gain_[0] != 1.0f) scale(block_, gain_[0]);
    // Returns the one buffer still held. The label depends on the path taken: it can be that of
    // the first work buffer, of an AG buffer or of the output buffer.
    release(out_, out_label_);
    // Written after the buffers are complete; a null flag pointer is accepted.
    if (use_a != nullptr) *use_a = ua;
    if (use_b != nullptr) *use_b = ub;
}

// ------------------------------------------------------- ProcessingChain entry

void ProcessingChain::prechain(int c, float* block, const char*) {
    // The driver's constructor indexes arrays with c, so a bad index has to be turned away before
    // it is built.
    if (c < 0 || c >= kChainCount) return;
    // The driver is a temporary, so its members last for this call only. What the main chain has
    // to know about the pre-chain, such as an abandoned block, passes through the chain object.
    StageDriver(*this, c, block).prechain();
}

void ProcessingChain::main_chain(int c, float* block, float* alternate_a, uint8_t* flag_a, float* alternate_b,
                                 uint8_t* flag_b, const char*) {
    if (c < 0 || c >= kChainCount) return;
    // A fresh driver reads settings and format anew, so they can differ from those the pre-chain
    // used for the same block.
    StageDriver(*this, c, block).main_chain(alternate_a, flag_a, alternate_b, flag_b);
}

}  // namespace vantrel
