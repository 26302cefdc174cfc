#pragma once
// The stage driver of one block: the pre-chain (input restoration) and the
// main chain (the processing stages from "Chain_HQ PC II" to
// "Chain_HQ PC END"). It decides which module runs, in which order, with
// which switch, Hear and difference rules and on which buffers, and keeps
// the pipeline sections so that every shared module sees the blocks in
// order. The stages are grouped by what they do, one file per group:
//   stages_restoration.cpp  the pre-chain
//   stages_stereo.cpp       output highpass, pre-gain, phase rotator, stereo, ND
//   stages_level.cpp        phase equaliser, AGC, the level budget, post-AGC compressor
//   stages_bands.cpp        equaliser, multiband compressors, bass and highs, bass boost
//   stages_limiting.cpp     BS.412, singleband, ICN2, bass protection, emphasis, de-esser, final stage
//   stages_output.cpp       the C/L outputs with clipper and level steps, and the end
// Used by the chain only (chain/processing_chain.cpp and the group files).

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/config/configuration.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "chain/processing_chain.h"
#include "chain/stage_timer.h"
#include "chain/slot_rows.h"
#include "chain/stage_trace.h"

namespace vantrel {

// The record of a module without its slot built: every field at its
// default.
template <class Settings>
inline const Settings kNoModuleSettings{};
// A band container's record has no default constructor: no bands.
template <>
inline const BandContainerSettings kNoModuleSettings<BandContainerSettings>{0, 0, 0, 0};

// The settings a module's latest set-up step took (the driver never reads
// the shared record, which the main thread may rewrite while blocks run).
template <class Module>
const auto& module_settings(const Module* module) {
    using Settings = std::decay_t<decltype(module->settings())>;
    return module != nullptr ? module->settings() : kNoModuleSettings<Settings>;
}

// The compressor parameters a dynamics band's latest set-up step took
// (defaults without the band).
template <class Band>
const BandDynamicsParams& band_parameters(const Band* band) {
    return band != nullptr ? band->parameters() : kNoModuleSettings<BandDynamicsParams>;
}

// Hear indexes of the stages: a Hear switch on block n greys out the stages
// after it.
enum Hear : int32_t {
    kHearPn = 0,
    kHearDc = 1,
    kHearDq = 2,
    kHearDl = 3,
    kHearHoles = HearSelection::kHoleFiller,
    kHearNd = 7,
    kHearPr = 8,
    kHearPe = 9,
    kHearAg = 10,
    kHearPac = 11,
    kHearStBoost = 12,
    kHearStImage = 13,
    kHearStDelay = 14,
    kHearFake = 15,
    kHearEq = 16,
    kHearBiyf = 17,
    kHearHiyf = 18,
    kHearMb = 19,
    kHearMb5 = 20,
    kHearBp = 21,
    kHearBb = 22,
    kHearSi = 23,
    kHearOut = 24
};

inline constexpr int32_t kMaxChannels = 8;
inline constexpr float kNoLowpass = 100000.0f;

class StageDriver {
public:
    StageDriver(ProcessingChain& chain, int c, float* block);

    void prechain();
    void main_chain(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b);

private:
    // The pipeline as a module that enters a section itself sees it.
    class DriverSections final : public PipelineSections {
    public:
        explicit DriverSections(StageDriver& driver) : driver_(driver) {}
        bool enter(int32_t s) override { return driver_.section(s); }
        void pass(int32_t s) override { driver_.section_no_wait(s); }

    private:
        StageDriver& driver_;
    };

    // ------------------------------------------------------------ helpers
    // Whether the stages can run at all: a switch record, a format with a
    // pool and a block.
    bool can_run() const {
        return cfg_ != nullptr && fmt_ != nullptr && pool_ != nullptr && block_ != nullptr;
    }
    // A trace entry (nothing without a trace).
    void note(StageEvent::Kind kind, const char* text, int32_t section_number = 0);
    void label(const char* text);
    // Enters section s as its row in the section table says (in block
    // order, or passed without waiting); false when the pipeline was
    // released instead (the engine is being torn down): the block is then
    // abandoned, since the block before it may still be working on what this
    // section guards. A section whose stage decides is entered in order.
    bool section(int32_t s);
    bool abandoned() const { return pc_.block_abandoned[static_cast<std::size_t>(c_)] != 0; }
    // Passes section s without waiting (a section whose stage decides,
    // where this block's work there reads only the block).
    void section_no_wait(int32_t s);
    // The block's last step of the main chain: it enters the last section,
    // or, in the two-chain layout, reports itself finished at once.
    void leave_main_chain();
    // Section s walked where its stage does not run: a section whose stage
    // decides is passed, the others are entered as their rows say.
    bool walk_section(int32_t s);
    // Whether this block enters section s: the sections between BS.412's
    // two stages depend on whether BS.412 runs (see pipeline_section).
    bool enters(int32_t s) const;
    // Enters section s where this block enters it; false when the pipeline
    // was released instead.
    bool stage_section(int32_t s) { return !enters(s) || section(s); }
    float* claim(const char* text);
    void release(float*& buffer, const char* text, bool forward = false);

    // One module call: the call gets the block's environment, the trace
    // sees it, then the module runs it (an empty slot runs nothing), timed
    // with a timer attached.
    template <typename Module, typename Call>
    void call(Module* module, StageOp op, void (Module::*method)(const Call&), Call args) {
        args.block = env_;
        if (trace_ != nullptr) trace_call(op, module, args);
        if (module == nullptr) return;
        const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
        (module->*method)(args);
        if (timer_ != nullptr) timer_->add_op(c_, op, t);
    }
    template <typename Module, typename Call>
    void call(const std::unique_ptr<Module>& module, StageOp op,
              void (Module::*method)(const Call&), Call args) {
        call(module.get(), op, method, std::move(args));
    }
    // A band container's split ahead of its process call on the chain's lane;
    // its output stage and band sum left on the lane after it (once the next
    // block may enter it), and its statistics in block order after them.
    void split_ahead(BandContainer* container, BandContainerCall args);
    void finish_ahead(BandContainer* container, BandContainerCall args);
    void record_statistics(BandContainer* container, BandContainerCall args);
    // Records a call in the trace (only with a trace attached).
    void trace_call(StageOp op, const void* module, StageCall args);
    // A level value of a module (1.0 when the slot is empty).
    template <typename Module>
    float value(const std::unique_ptr<Module>& module, StageValue v,
                float (Module::*get)() const) const {
        if (trace_ != nullptr && trace_->value) return trace_->value(module.get(), v);
        return module ? (module.get()->*get)() : 1.0f;
    }
    // A level value that follows the block's format.
    template <typename Module>
    float value(const std::unique_ptr<Module>& module, StageValue v,
                float (Module::*get)(const StreamFormat&) const) const {
        if (trace_ != nullptr && trace_->value) return trace_->value(module.get(), v);
        return module && fmt_ != nullptr ? (module.get()->*get)(*fmt_) : 1.0f;
    }
    // The spectral low-pass with `module` on `signal`.
    void lowpass(SpectralFilterModule* module, float* signal, uint8_t* toggle,
                 const SpectralFilterSetting& s);
    void lowpass(const std::unique_ptr<SpectralFilterModule>& module, float* signal,
                 uint8_t* toggle, const SpectralFilterSetting& s) {
        lowpass(module.get(), signal, toggle, s);
    }
    // The Hear test of a stage with index n. Every stage of the main chain
    // asks it and none asks the stage limit, one rule for the whole
    // sequence: a main-chain stage runs when its switch is on and its Hear
    // test passes. The stage limit below is the pre-chain's diagnostic and
    // ranks only the pre-chain's input restoration stages (PN 0, DC 1, DQ 2,
    // DL 3, FH and NG 6).
    // Two readings of the bass and highs stages differ here. The main
    // chain's own sequence of its sections runs Dovo Duze and Deravovu Vorez
    // on their placement and their Hear test (indices 17 and 18) alone, as
    // it runs the equaliser, the multiband stages and the output filter; the
    // accounts of the two stages themselves, and the chain's list of the
    // modules it calls, add that each is skipped while the stage limit is on
    // and below 17 (Dovo Duze) or 18 (Deravovu Vorez). The chain's sequence
    // governs: it is the account that gives each section's steps with all
    // their conditions, while the others tell from the stage's side when it
    // is called; and it ranks the pre-chain's stages alone, so a rank for
    // these two would make them the only main-chain stages that the limit
    // stops. Nothing in the program moves the limit from 99, which lets
    // every stage run, so the two readings give the same output in every
    // run.
    bool hear(int32_t n) const { return !(cfg_->hear_active != 0 && cfg_->hear_selected < n); }
    // The pre-chain's stage limit for a stage of rank r.
    bool allowed(int32_t r) const { return cfg_->stage_limit_on == 0 || cfg_->stage_limit >= r; }

    // The difference monitor's brackets around a stage.
    void capture(int32_t hear_switch);
    void finish(float gain);

    PlanarCall on_block() {
        PlanarCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        return a;
    }
    float* ch(float* signal, int32_t k) const {
        return signal + static_cast<std::ptrdiff_t>(k) * kChannelStride;
    }
    // Channels 0 and 1 of `signal` into the stereo pairs of `work` (one
    // channel goes to both sides), and back.
    void interleave(const float* signal, float* work) const;
    void deinterleave(const float* work, float* signal) const;
    // Every channel of `signal` times g, channels in toggle order.
    void scale(float* signal, float g);
    // Every channel of `from` into `to`, in toggle order unless `ascending`.
    void copy_channels(const float* from, float* to, bool ascending = false);
    // Channels 0 and 1 of the block become (a x (l + r), a x (l - r)).
    void sum_difference(float a);

    // The pre- and de-emphasis filters of the emphasis slots
    // (module_slot::kFirstEmphasis .. kLastEmphasis) and the settings the
    // chain's configuration step gave them.
    FftFilterModule* emphasis_filter(int32_t slot) const { return pc_.emphasis_filter(slot); }
    const EmphasisSetting& emphasis(int32_t slot) const { return pc_.emphasis_setting(slot); }
    // An FFT filter call over the block's channels from `source` into
    // `destination`.
    void filter(FftFilterModule* module, float* source, float* destination,
                const EmphasisSetting* setting);
    void filter_slot(int32_t slot, float* source, float* destination) {
        filter(emphasis_filter(slot), source, destination, &emphasis(slot));
    }

    // ------------------------------------------------------------ stages
    // The main chain's groups, in block order.
    // The pre-chain's steps, in block order.
    void analysis_deemphasis();
    void noise_reduce(const char* copy_label);
    // The pipeline sections a declipping stage walks (0: none).
    struct DeclipSections {
        int32_t measure = 0;
        int32_t history = 0;
        int32_t work = 0;
        int32_t hand_over = 0;
    };
    void declip(const std::unique_ptr<DeclipperWrapper>& wrapper, DeclipperEngine* engine,
                const DeclipSections& sections, bool& restored);
    // False when the block was given up.
    bool declip_and_dequantise(bool& restored);
    void delossify();
    bool fill_holes();
    bool hiss_and_gate(float* incoming);
    void prepare_main_chain();
    void output_highpass_and_pre_gain();
    void rotator_and_stereo();
    void zadozer();
    void agc_and_level_budget();
    void post_agc_compressor();
    void equaliser_and_old_multiband();
    void multiband_compressors();
    void lowpass_and_bass_boost();
    void bs412_and_singleband();
    void second_gain_step_and_bass_protection();
    void emphasis_and_deesser();
    void final_stage();
    void outputs(float* output_a);
    // What one processed output's C/L step does (output 0 is the block,
    // output 1 the second output).
    struct OutputPlan {
        int32_t index = 0;
        float* signal = nullptr;
        bool bs412_drive = false;
        bool divezo = false;
        bool overdrive = false;
        bool preemph_fm_out = false;
        bool ms_mono = false;       // AM stereo folded to mono
        bool ms_split = false;      // AM stereo clipped as sum and difference
        float cutoff = kNoLowpass;  // the output's lowpass (Hz)
        bool fm_am_cut = false;     // the cutoff is the FM or AM output's
        float release_constant = 1.0007019f;
        uint8_t limiter = 0;
    };
    // The copy of the block the second output starts from, C/L-filtered.
    void second_output_copy(float* output_a);
    OutputPlan plan_output(int32_t index, float* output_a) const;
    // Whether composite clipping, as the block's switch record says, acts
    // on this output (the main one only).
    bool composite_clips(const OutputPlan& plan) const {
        return is_on(cfg_->composite_clip_on) && plan.index == 0;
    }
    void output_step(const OutputPlan& plan);
    void am_mono_fold(float* signal);
    // The early (0) or late (1) spike filter of the FM or AM output.
    void spike_filter(int32_t late);
    void multipath_stereo();
    // The loudness or BS.412 drive of an output; returns the BS.412 drive
    // gain the clipper's result is taken back by (1: none), and sets
    // `scaled` for the loudness gain.
    float output_drive(const OutputPlan& plan, bool& scaled);
    ClipSetting& common_clip_setting(const OutputPlan& plan);
    void clip_copy(const OutputPlan& plan, float* copy);
    void clip_output(const OutputPlan& plan, float drive);
    void output_level_step(const OutputPlan& plan);
    void chain_hard_limit(const OutputPlan& plan);
    void end(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b);
    // The placed stages: "Dovo Duze" (true bass) and "Deravovu Vorez"
    // (absolute highs) run at one of three places.
    // `lane`: the chain's lane where the block's lead-in and analysis ran
    // (-1: none; the stage then runs in one piece).
    void true_bass(int32_t lane = -1);
    // The true bass call of the block on `lane`.
    TrueBassCall true_bass_call(int32_t lane);
    // A step of "Dovo Duze" ahead of its process call on the chain's lane
    // (the lead-in or the analysis), timed like a module call.
    void true_bass_ahead(void (TrueBass::*step)(const TrueBassCall&));
    // The three steps of "Dovo Duze" at one place with their sections.
    bool true_bass_steps(int32_t place, int32_t analysis_section, int32_t ordered_section,
                         const char* stage_label);
    void absolute_highs();
    // The post highpass setting of LP ETC and LP2 ETC.
    SpectralFilterSetting post_highpass(bool highpass_on) const;
    // The level budget of the dynamics stages (the ICN1 step): the factor
    // the level-matched reference copy is scaled by.
    float level_budget(float& before_post_stages) const;

    ProcessingChain& pc_;
    const int c_;
    float* const block_;
    const ChainConfig* const cfg_;
    StreamFormat* const fmt_;
    ScratchPool* const pool_;
    StageTrace* const trace_;
    StageTimer* const timer_;  // null on the processing road
    StageBlock env_;           // what every call gets
    const ModuleContextPair* context_ = nullptr;
    float* work_area_ = nullptr;
    float* aux_area_ = nullptr;
    int32_t channels_ = 1;
    int32_t frames_ = 0;
    uint8_t toggle_ = 0;

    // Main-chain state of one block.
    float* work_ = nullptr;
    const char* work_label_ = "incoming";
    float* dualband_out_ = nullptr;
    float* out_ = nullptr;
    const char* out_label_ = "outgoing";
    float* reference_ = nullptr;
    bool reference_on_ = false;
    bool ag_runs_ = false;
    float lowpass_cut_ = kNoLowpass;
    float final_cut_ = kNoLowpass;
    bool any_lowpass_ = false;
    float hpf_cut_ = 0.0f;
    // The share of the level budget that belongs to the stages after the
    // multiband section (the budget over its part before the post stages):
    // the level factor the bass stage ("Dovo Duze") scales its reference by.
    float level_ratio_ = 1.0f;
    int32_t outputs_ = 1;
    bool two_outputs_ = false;
    bool filtered_a_ = false;
    bool cl_preemph_ = false;
    bool a_filtered_ = false;
    bool post_hpf_pending_ = false;
    bool bs412_coupled_ = false;  // BS.412 runs: its two stages hold neighbouring sections
    bool combine_ = false;
    bool mb5_statistics_ = false;  // MB5's statistics are left for the section after it
    float gain_[2] = {1.0f, 1.0f};
    DriverSections sections_{*this};
};

}  // namespace vantrel
