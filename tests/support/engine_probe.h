/*
 * Opens the inside of an engine and of its chain to tests, through two thin wrappers that hold a
 * reference and no state of their own. A test wraps an engine, gets the chain from that wrapper
 * and wraps it in turn to see the chain's records. Most accessors return a reference to the live
 * field, so a write lands in the engine or chain at once and stays after the wrapper is gone. The
 * field accessors take no lock: a plain field that another thread may be writing must be left
 * alone until that thread is at rest.
 */
#pragma once
// The tests' view of the processing engine and its chain: what a test sets
// or looks at beyond the door the program uses (the engine's members, which
// only the engine writes in a run, the configuration request, the chain's
// records, which only the chain writes, and its trace).

#include "chain/processing_chain.h"
#include "params/lists/standard_lists.h"
#include "processor/processing_engine.h"

namespace vantrel {

struct EngineProbe {
    // Explicit, so that an engine is not turned into a probe by accident. The probe only borrows
    // the engine, which must outlive it.
    explicit EngineProbe(ProcessingEngine& e) : engine(e) {}
    ChainSettings& chain_settings() { return engine.chain_settings; }
    EngineSettings& settings() { return engine.settings; }
    // Reseeds the generator only: `input_offset` keeps its value, and draws already taken are not
    // redone. Seed before the draws that a test wants repeated.
    void seed_offset(uint32_t seed) { engine.offset_random.seed(seed); }
    // The next sample runs the configuration update, as after a change.
    void request_configuration() { engine.config.config_pending = 1; }
    // Dereferences the engine's owner, so the engine must hold a chain by then. To test for a
    // missing chain or to replace it, use owned_chain().
    ProcessingChain& chain() { return *engine.chain; }
    // The engine's members, each by its own name (the chain's owner as
    // owned_chain).
    auto& owned_chain() { return engine.chain; }
    // With `auto&` the result is the field itself in its exact type. For an owning pointer that is
    // the owner, not the object it holds, so a test can reset it.
    auto& transforms() { return engine.transforms; }
    auto& context() { return engine.context; }
    auto& statistics() { return engine.statistics; }
    auto& settings_path_1() { return engine.settings_path_1; }
    auto& settings_path_2() { return engine.settings_path_2; }
    auto& stream_slots() { return engine.stream_slots; }
    auto& first_timer() { return engine.first_timer; }
    auto& uecp() { return engine.uecp; }
    auto& rds_station() { return engine.rds_station; }
    auto& more_than_two_cores() { return engine.more_than_two_cores; }
    auto& rds_encoder() { return engine.rds_encoder; }
    // Every place of the engine's settings, as the program's settings model
    // takes them (the RDS encoder's templates included).
    SettingsPlaces settings_places() {
        // The values go in by position, so their order must follow the fields of SettingsPlaces.
        // The last two are bare pointers taken from their owners: null while an owner is empty,
        // and dangling once it is reset. Build the places after the tap set and the RDS encoder
        // are there, and again after replacing either.
        return SettingsPlaces{engine.settings,
                              engine.chain_settings,
                              &engine.rds_station,
                              &engine.uecp,
                              &engine.config.mpx_output_wanted,
                              engine.tap_set.get(),
                              engine.rds_encoder.get()};
    }
    auto& tap_set() { return engine.tap_set; }
    auto& curve_rotator() { return engine.curve_rotator; }
    auto& tilt_filters() { return engine.tilt_filters; }
    auto& side_fft_blocks() { return engine.side_fft_blocks; }
    auto& side_band_filters() { return engine.side_band_filters; }
    auto& mpx_encoder() { return engine.mpx_encoder; }
    auto& output_rms_meter() { return engine.output_rms_meter; }
    auto& stream_formats() { return engine.stream_formats; }
    auto& second_timer() { return engine.second_timer; }
    auto& composite() { return engine.composite; }
    // The probe does not remember that it started the thread, and its end does not stop it; a test
    // that starts it calls the stop itself.
    void start_composite_thread() { engine.start_composite_thread(); }
    void stop_composite_thread() { engine.stop_composite_thread(); }
    auto& config() { return engine.config; }
    auto& chain_config() { return engine.chain_config; }
    auto& offset_random() { return engine.offset_random; }
    auto& input_offset() { return engine.input_offset; }
    auto& input_tilt_on() { return engine.input_tilt_on; }
    auto& out_frame() { return engine.out_frame; }
    auto& frames_since_stats() { return engine.frames_since_stats; }
    auto& blocks_fed() { return engine.blocks_fed; }
    auto& startup_phase() { return engine.startup_phase; }
    auto& side_steps() { return engine.side_steps; }
    auto& output_meter_on() { return engine.output_meter_on; }
    auto& first_output_flag() { return engine.first_output_flag; }
    auto& framework1() { return engine.framework1; }
    auto& framework2() { return engine.framework2; }
    ProcessingEngine& engine;
};

struct ChainProbe {
    explicit ChainProbe(ProcessingChain& c) : chain(c) {}
    // The chain slot `c` must be in range, as nothing checks it here: the cast turns -1 into the
    // largest std::size_t. The result is a borrowed pointer, null when the slot holds no clip.
    const Clip* clip(int c) const { return chain.slots.clip[static_cast<std::size_t>(c)].get(); }
    // One slot's entry, read-only; the overload without an argument gives the whole table,
    // writable. block_sequence and pool are paired the same way.
    const ChainConfig* block_config(int c) const {
        return chain.block_config[static_cast<std::size_t>(c)];
    }
    const MpxEncoder* encoder(int c) const { return chain.mpx[static_cast<std::size_t>(c)].get(); }
    int64_t block_sequence(int c) const {
        return chain.block_sequence[static_cast<std::size_t>(c)];
    }
    // The chain gets a bare pointer and no ownership, so the trace must stay alive until it is
    // replaced here or the chain is done with it.
    void attach_trace(StageTrace* t) { chain.trace = t; }
    ScratchPool* pool(int c) const { return chain.pool[static_cast<std::size_t>(c)]; }
    // The chain's records, each by its own name: the settings the owner
    // writes, the workers', the per-block and the pipeline's state, and the
    // chain's own parts.
    auto& diagnostic() { return chain.diagnostic; }
    auto& single_clipper() { return chain.single_clipper; }
    auto& statistics_value() { return chain.statistics_value; }
    auto& true_bass_display() { return chain.true_bass_display; }
    auto& mode_word() { return chain.mode_word; }
    auto& trace() { return chain.trace; }
    auto& stage_timer() { return chain.stage_timer; }
    // Writing through this changes the field and nothing else: it wakes no thread and joins none.
    auto& stop_requested() { return chain.stop_requested; }
    auto& workers() { return chain.workers; }
    auto& jobs() { return chain.jobs; }
    auto& channels_run_by_poster() { return chain.channels_run_by_poster; }
    auto& thread_names() { return chain.thread_names; }
    auto& crash_ring() { return chain.crash_ring; }
    auto& ring_position() { return chain.ring_position; }
    auto& restart() { return chain.restart; }
    auto& crash_count() { return chain.crash_count; }
    auto& running() { return chain.running; }
    auto& built() { return chain.built; }
    auto& pool() { return chain.pool; }
    auto& format() { return chain.format; }
    auto& block_config() { return chain.block_config; }
    auto& block_sequence() { return chain.block_sequence; }
    auto& poster_seat() { return chain.poster_seat; }
    auto& threads_per_chain() { return chain.threads_per_chain; }
    auto& affinity_mask() { return chain.affinity_mask; }
    auto& affinity_applied() { return chain.affinity_applied; }
    auto& stage_label() { return chain.stage_label; }
    auto& hole_filler_level() { return chain.hole_filler_level; }
    auto& two_outputs() { return chain.two_outputs; }
    auto& audio_share_result() { return chain.audio_share_result; }
    auto& block_abandoned() { return chain.block_abandoned; }
    auto& finished_slot() { return chain.finished_slot; }
    auto& clip_setting() { return chain.clip_setting; }
    auto& level_setting() { return chain.level_setting; }
    auto& hard_limit_setting() { return chain.hard_limit_setting; }
    auto& latest_clip() { return chain.latest_clip; }
    auto& latest_hard_limit() { return chain.latest_hard_limit; }
    auto& latest_hole_filler() { return chain.latest_hole_filler; }
    auto& output_lowpass_hz() { return chain.output_lowpass_hz; }
    auto& pipeline_event() { return chain.pipeline_event; }
    auto& chain_slot() { return chain.chain_slot; }
    auto& progress() { return chain.progress; }
    auto& pipeline_released() { return chain.pipeline_released; }
    auto& noise_random() { return chain.noise_random; }
    auto& layout() { return chain.layout; }
    auto& run_budget() { return chain.run_budget; }
    auto& records() { return chain.records; }
    auto& worker_contexts() { return chain.worker_contexts; }
    auto& slots() { return chain.slots; }
    // The owners of the encoders for all slots; encoder(c) gives a read-only look at one of them.
    auto& mpx() { return chain.mpx; }
    auto& mpx_tables() { return chain.mpx_tables; }
    auto& affinity() { return chain.affinity; }
    auto& transforms() { return chain.transforms; }
    auto& settings() { return chain.settings; }
    ProcessingChain& chain;
};

}  // namespace vantrel
