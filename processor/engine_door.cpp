/*
 * Forwards the front end's and the benchmark's calls to a processing engine, so that callers need
 * only forward declarations of the engine's parts. A door holds nothing but a reference to the
 * engine: what it returns by pointer or reference still belongs to the engine and must not be used
 * after it. A run makes its transforms first, then the engine on them, and takes doors from that
 * engine. Where a part may be absent, the door gives null, an empty value or does nothing.
 */
#include "processor/engine_door.h"

#include <stdexcept>
#include <utility>

#include "chain/processing_chain.h"
#include "chain/stage_timer.h"
#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "framework/thread_faults.h"
#include "processor/processing_engine.h"

namespace vantrel {

namespace {

// The value stored in GlobLate to select the latency of 4096; the field takes this code, not the
// latency itself.
constexpr int32_t kLatency4096 = 12;

}  // namespace

// Constructor and destructor stand here because the header only declares StageTimer, and
// unique_ptr needs the complete type to destroy it.
StageTimes::StageTimes() : timer_(std::make_unique<StageTimer>()) {}
StageTimes::~StageTimes() = default;
std::string StageTimes::table() const { return timer_->table(); }

EngineSettings& EngineDoor::settings() const { return engine_.settings; }
ChainSettings& EngineDoor::chain_settings() const { return engine_.chain_settings; }
RdsStationSettings& EngineDoor::rds_station() const { return engine_.rds_station; }
UecpSettings& EngineDoor::uecp() const { return engine_.uecp; }
const uint8_t* EngineDoor::mpx_output_wanted() const { return &engine_.config.mpx_output_wanted; }

// A snapshot by value: later configuration updates do not reach it, so it must be asked for again
// after one. The composite rate stays 0 unless the input rate qualifies for the four-times path;
// at 48000 Hz, an oversampling factor of 4 would give 192000 Hz.
TransmitterState EngineDoor::transmitter_state() const {
    const TransmitterFeed feed = transmitter_feed(&engine_.chain_settings, &engine_.stream_slots,
                                                  engine_.config.fm_chain != 0);
    TransmitterState state;
    state.transmitter = feed.transmitter;
    state.encoders = feed.encoders;
    state.am_path = feed.am_path;
    state.multiplex = feed.multiplex;
    state.four_times = engine_.config.internal_factor == 4;
    state.fm_always = engine_.config.fm_always_copy != 0;
    state.four_times_with_fm_always = fm_path_four_times(engine_.config.stored_rate);
    state.input_rate = engine_.config.stored_rate;
    state.internal_rate = engine_.config.internal_rate;
    state.fm_transmitter = engine_.chain_settings.fm_encoder.FmEnab != 0;
    state.rds = engine_.config.rds_on != 0;
    state.composite_clipping = is_on(engine_.config.composite_clip_on);
    if (state.four_times_with_fm_always) {
        const float rate = engine_.config.stored_rate;
        state.composite_rate = rate * static_cast<float>(fm_path_oversampling_factor(rate));
    }
    state.rds_composite_rate = MpxEncoder::kRdsGateRate;
    return state;
}

BlockStatistics& EngineDoor::statistics() const { return engine_.statistics; }
RdsTemplates* EngineDoor::rds_templates() const { return engine_.rds_encoder.get(); }
RdsAirTexts* EngineDoor::rds_air_texts() const { return engine_.rds_encoder.get(); }

bool EngineDoor::set_rds_time_source(std::function<std::time_t()> source,
                                     std::function<std::time_t()> text_source) const {
    if (!engine_.rds_encoder) return false;
    engine_.rds_encoder->set_time_source(std::move(source), std::move(text_source));
    return true;
}

// Points at the scheduler's live counter, not at a copy, so the counts move on while the caller
// holds it.
const GroupCounter* EngineDoor::rds_groups() const {
    return engine_.rds_encoder ? &engine_.rds_encoder->scheduler().counter() : nullptr;
}
void EngineDoor::set_rds_on_air(std::function<bool()> on_air) const {
    if (engine_.rds_encoder) engine_.rds_encoder->scheduler().set_on_air(std::move(on_air));
}
void EngineDoor::note_rds_cuts_told(int source, const std::string& spec,
                                    const std::vector<std::string>& cut, std::time_t start) const {
    if (engine_.rds_encoder)
        engine_.rds_encoder->scheduler().note_cuts_told(source, spec, cut, start);
}
double EngineDoor::rds_air_delay() const { return engine_.rds_air_delay(); }
TapSet* EngineDoor::tap_set() const { return engine_.tap_set.get(); }
uint8_t* EngineDoor::smooth_slope_flag() const {
    return engine_.tap_set ? &engine_.tap_set->smooth_slope_flag : nullptr;
}
// The refresh captures raw pointers to the rotator and its settings, so it reads the settings as
// they stand when called and must not be called once the engine is gone. Without a rotator it is
// an empty function, which throws if called, so callers test it first.
CurveDisplay EngineDoor::curve_display() const {
    CurveDisplay d;
    PhaseRotator* rotator = engine_.curve_rotator.get();
    if (rotator == nullptr) return d;
    d.changed = &rotator->curve_changed;
    const PhaseRotatorSettings* settings = &engine_.chain_settings.phase_rotator;
    d.refresh = [rotator, settings] {
        rotator->take_settings(*settings);
        rotator->update_curve();
    };
    return d;
}

DisplayModules EngineDoor::display_modules() const {
    return engine_.chain ? engine_.chain->display_modules() : DisplayModules{};
}

// Passing false keeps the engine's own reset from touching the composite flag and the stream
// slots' levels, which only the full reset at construction restores.
void EngineDoor::reset_to_defaults() const {
    engine_.settings.GlobLate = kLatency4096;
    if (engine_.mpx_encoder) engine_.mpx_encoder->reset();
    if (engine_.tap_set && engine_.tap_set->analysers[0] != nullptr)
        engine_.tap_set->analysers[0]->reset();
    if (engine_.output_rms_meter) engine_.output_rms_meter->reset();
    engine_.reset_to_defaults(false);
}

bool EngineDoor::startup_phase() const { return engine_.startup_phase != 0; }
int64_t EngineDoor::blocks_fed() const { return engine_.blocks_fed; }

void EngineDoor::set_agc_start_level(float level) const {
    if (engine_.chain) engine_.chain->set_agc_start_level(level);
}

void EngineDoor::clear_band_states() const {
    if (engine_.chain) engine_.chain->clear_band_states();
}

// Replaces the fixed seed set at construction. The generator is drawn from once per stereo pair,
// on channel 0, so seeding before the first sample is what makes two runs get the same offsets.
void EngineDoor::seed_input_offset(uint32_t seed) const { engine_.offset_random.seed(seed); }

void EngineDoor::attach_stage_times(StageTimes* times) const {
    if (engine_.chain)
        engine_.chain->attach_stage_timer(times != nullptr ? times->timer_.get() : nullptr);
}

void EngineDoor::set_monitors_on(bool on) const { engine_.live_framework().set_monitors_on(on); }
int32_t EngineDoor::hop_frames() const { return engine_.live_framework().hop_frames(); }

// An index out of range gives a summary with 0 blocks: with 3 timers, c = 3 or c = -1 does. The
// sign is tested before the cast, which would turn -1 into a huge index.
BlockTimerSummary EngineDoor::block_timer(int c) const {
    const auto& timers = engine_.live_framework().block_timers();
    if (c < 0 || c >= static_cast<int>(timers.size())) return {};
    return summarise_block_timer(timers[static_cast<std::size_t>(c)]);
}

void EngineDoor::open_transmitter_tap() const { engine_.transmitter_tap_on = 1; }
// The internal factor over the decimation factor, held to at least 1: factors 4 and 2 give 2
// frames. It is updated only while the tap is open.
int32_t EngineDoor::transmitter_frames() const { return engine_.transmitter_frames; }
const float* EngineDoor::transmitter_returned() const {
    return engine_.transmitter_returned.data();
}

RunTransforms::RunTransforms() : specs_(std::make_unique<FftSpecs>()) {}
RunTransforms::~RunTransforms() = default;

// The engine comes from an aligned allocation, so it must go back through the matching deleter
// rather than a plain delete.
void RunEngine::Release::operator()(ProcessingEngine* engine) const {
    AlignedObjectDeleter<ProcessingEngine>{}(engine);
}

// Ownership passes from the aligned pointer to engine_ before the error check, so a throw there
// still destroys the engine. The error record is the process's, not this engine's: a stop left
// from an earlier run would fail this one, hence start_error_record comes first.
RunEngine::RunEngine(const FftSpecs* transforms, const ThreadFaults* faults)
    : engine_(make_processing_engine(transforms, faults != nullptr ? *faults : ThreadFaults{})
                  .release()) {
    // A part that failed for good while it was built on a thread of its own
    // (which notes the failure rather than throwing it) fails the engine with
    // that failure's text.
    if (error_slot().stopped.load() != 0) throw std::runtime_error(error_slot().message.load());
}

RunEngine::~RunEngine() = default;

// Replaces the sample in place with output. Channel 0 must come before channel 1, which completes
// the pair and hands it on; a tick counts only on channel 0.
void RunEngine::process_sample(float& sample, float rate, uint8_t tick, int32_t channel) const {
    engine_->process_sample(sample, rate, tick, channel);
}
// The parity of the index picks the channel, and ticks fall on multiples of the interval: from
// index 1000 with interval 1024, sample 24 of the run has the first. An interval of 0 or less
// gives none.
void RunEngine::process_run(float* samples, int32_t count, float rate, int64_t first_index,
                            int32_t tick_interval) const {
    engine_->process_run(samples, count, rate, first_index, tick_interval);
}
int32_t RunEngine::chain_delay() const { return engine_->chain_delay(); }
int32_t RunEngine::longest_chain_delay() const { return engine_->longest_chain_delay(); }
const char* RunEngine::stopped_reason() const {
    return engine_->processing_stopped() ? error_slot().message.load() : nullptr;
}
bool RunEngine::cut_short() const { return engine_->cut_short(); }
float& RunEngine::progress_accumulator() const { return engine_->progress_accumulator(); }
// Takes effect with the next channel 0 sample, when the pending configuration is derived again.
void RunEngine::set_r128(int32_t run_mode, float gain) const { engine_->set_r128(run_mode, gain); }

void start_error_record() { error_slot_start(); }

}  // namespace vantrel
