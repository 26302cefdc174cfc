#include "framework/framework.h"
#include "output/test_signal_generator.h"

#include "engine/block_helpers.h"

#include <algorithm>
#include <new>

#include "engine/config/engine_objects.h"
#include "settings/engine_settings.h"
#include "engine/error_slot.h"
#include "engine/dsp/spectral_filter_module.h"
#include "framework/chain_conversion.h"
#include "platform/clock.h"
#include "platform/signals.h"

namespace vantrel {

namespace {

// Each stream of a chain with the arguments of its window set: first flag,
// multiplier, third flag (capacities 4,096, 6,144, 24,576, 16,384 and
// 24,576).
struct StreamRow {
    StreamFormat ChainStreams::*format;
    uint8_t first;
    int32_t multiplier;
    uint8_t third;
};
constexpr StreamRow kStreamRows[kStreamFormatsPerChain] = {
    {&ChainStreams::processing, 1, 1, 0},    {&ChainStreams::base, 0, 1, 0},
    {&ChainStreams::input, 0, 4, 0},         {&ChainStreams::internal, 1, 4, 0},
    {&ChainStreams::internal_base, 0, 4, 0},
};

constexpr int32_t kContextBlockFloats = kBlockMemoryFloats;  // 263,200

// How long the feeding thread waits for an event before it looks whether it
// should stop waiting (feed_wait). A hand-off normally comes far sooner.
constexpr int kFeedWaitSliceMs = 50;
// After a stop signal the wait goes on for this many slices (two seconds)
// before it gives up: a chain that still works delivers long before, and
// the run then writes every sample it processed.
constexpr int kStopSignalSlices = 40;

}  // namespace

BlockConfig block_config_from(const EngineConfig& config, float input_rate) {
    BlockConfig b;
    b.latency_index = config.latency_index;
    b.block_length = config.block_base * config.decimation_factor;
    b.overlap = config.overlap_base * config.decimation_factor;
    b.block_base = config.block_base;
    b.overlap_base = config.overlap_base;
    b.block_proc = config.block_proc;
    b.overlap_proc = config.overlap_proc;
    b.input_rate = input_rate;
    b.internal_rate = config.base_rate * static_cast<float>(config.internal_factor);
    b.base_rate = config.base_rate;
    b.processing_rate = static_cast<float>(config.processing_rate);
    b.decimation_factor = config.decimation_factor;
    b.internal_factor = config.internal_factor;
    b.ssb_mode = config.ssb_mode;
    return b;
}

void init_buffer_set(StreamFormat& format, WindowSet* windows, ScratchPool* pool) {
    format.size = -1;
    format.overlap = -1;
    format.second_overlap = -1;
    format.order = -1;
    format.rate = -1.0f;
    format.large_overlap = 0;
    format.windows = windows;
    format.pool = pool;
}

// ----------------------------------------------------------------- Framework

Framework::Framework(const FrameworkShape& framework_shape, const FftSpecs* transforms,
                     const ThreadFaults& planted)
    : shape(framework_shape),
      faults(planted),
      chain_capacity(std::clamp(framework_shape.chains, 1, kMaxFrameworkChains)),
      ring_length(std::max(framework_shape.ring_frames, 1)) {
    transforms_ = transforms;
    // The timers are constructed with the members.
    collect_affinity = AffinitySetting{};
    feed_affinity = AffinitySetting{};
    channels = 2;
    current_chain = 0;
    write_index = 0;
    block_start = 0;
    fill_count = 0;
    restart_fill = 0;
    out_write.fill(0);
    out_read.fill(0);
    stop.store(0);
    feed_affinity_applied = 0;
    collect_affinity_applied = 0;
    // Zeroed rings.
    const auto ring_floats = static_cast<std::size_t>(ring_length) * kRingFrameFloats;
    input_ring = make_zeroed_array<float>(ring_floats);
    for (auto& ring : output_rings) ring = make_zeroed_array<float>(ring_floats);
    collect_scratch =
        make_zeroed_array<float>(static_cast<std::size_t>(kFrameworkChannels) * kChainBufferFloats);
    const auto now = static_cast<int32_t>(clock_ms());
    for (int c = 0; c < chain_capacity; ++c) {
        crash_ring_index[c] = 0;
        crash_count[c] = 0;
        crash_ring[c].fill(now);
        chain_fed_slot[c] = 0;
        chain_block_slot[c].value = 0;
    }
    pending = BlockConfig{};
    chain_count = 1;
    tilt_on = 0;
    taps = nullptr;
    tilt = nullptr;
    if (fill_count == 0) live = pending;
    output_state = 2;
    mpx_audio_share = 1.0f;
    for (int j = 0; j < chain_capacity; ++j) {
        context_made[j] = 0;
        events[j].input_taken.set();
        events[j].collected.set();
        if (j > 0) events[j].delivered.set();
        delivery[j].fill(0);
        done[j].value.store(0);
        chain_block_start[j] = 0;
        chain_delivered_start[j].value = 0;
        restart[j].store(0);
    }
    last_done.store(0);
    // Before any thread of this framework exists.
    cycle_level = 1.0f;
    mpx_on = 0;
    mpx_flags = MultiplexFlags{};
    fm_chain = 0;
    composite_4x_flag = 0;
    stats_frames = 0;
    side_a = make_zeroed_array<float>(static_cast<std::size_t>(shape.side_floats));
    side_b = make_zeroed_array<float>(static_cast<std::size_t>(shape.side_floats));
    try {
        if (shape.first_chain_ready) {
            create_chain_context(0);
            context_made[0] = 1;
        }
        if (!collect_thread.start(
                kCollectThreadName, kFrameworkThreadStack, [this] { collect_main(); },
                ThreadPriority::AboveNormal))
            throw ThreadStartFailure();
    } catch (...) {
        // A chain thread already started waits for its first block: it is
        // stopped and joined before the members it uses go.
        stop.store(1);
        release_waiters();
        for (auto& t : chain_threads) t.join();
        // No destructor runs for a framework that is not made: its
        // contexts' work buffers go here.
        free_contexts();
        throw;
    }
}

void Framework::stop_producing() {
    collect_failed.store(1);
    stop.store(1);
    if (chain != nullptr) chain->release_pipeline();
    release_waiters();
}

bool Framework::feed_wait(AutoResetEvent& event) {
    for (int after_signal = 0;;) {
        if (event.wait_for(kFeedWaitSliceMs)) return true;
        if (stop.load() != 0) return false;
        if (error_slot().stopped.load() != 0) {
            // A thread that failed for good may have left a block that
            // will never be delivered.
            stop_producing();
            return false;
        }
        if (stop_signal() != 0 && ++after_signal >= kStopSignalSlices) {
            cut_short_.store(1);
            stop.store(1);
            if (chain != nullptr) chain->release_pipeline();
            release_waiters();
            return false;
        }
    }
}

void Framework::release_waiters() {
    for (int j = 0; j < chain_capacity; ++j) {
        left_mark_[j].value.store(kStoppedMark);
        left_mark_[j].value.notify_all();
        events[j].delivered.set();
        events[j].input_taken.set();
        events[j].start.set();
        events[j].collected.set();
        events[j].output_ready.set();
    }
}

Framework::~Framework() {
    // Every thread leaves its loop and is joined before anything it uses is
    // freed.
    stop.store(1);
    // A chain thread may wait in a pipeline section for a block that, with
    // stop set, will never finish: free those waits (the chain outlives the
    // framework that drives it).
    bool any_chain_thread = false;
    for (int j = 0; j < chain_capacity; ++j)
        any_chain_thread = any_chain_thread || context_made[j] != 0;
    if (chain != nullptr && any_chain_thread) chain->release_pipeline();
    release_waiters();
    for (auto& t : chain_threads) t.join();
    collect_thread.join();
    // The converters, formats, window sets and pools go with their owners.
    free_contexts();
}

void Framework::free_contexts() {
    for (int c = 0; c < kMaxFrameworkChains; ++c) {
        free_fft_work_buffer(contexts[c].fft_work);
        contexts[c] = ModuleContextPair{};
    }
}

void Framework::create_chain_context(int c) {
    if (c < 0 || c >= chain_capacity) return;
    for (auto& block : out_block[c]) block = make_zeroed_array<float>(kChainBlockFloats);
    const auto chain_buffer = static_cast<std::size_t>(kFrameworkChannels) * kChainBufferFloats;
    chain_input[c] = make_zeroed_array<float>(chain_buffer);
    for (OutputPort p : kOutputPorts) chain_output[c][p] = make_zeroed_array<float>(chain_buffer);
    pools_[c] = std::make_unique<ScratchPool>();
    streams[c] = std::make_unique<ChainStreams>();
    for (int r = 0; r < kStreamFormatsPerChain; ++r) {
        const StreamRow& row = kStreamRows[r];
        window_sets_[c][r] = std::make_unique<WindowSet>(row.first, row.multiplier, row.third);
        init_buffer_set((*streams[c]).*row.format, window_sets_[c][r].get(), pools_[c].get());
    }
    input_converter[c].reset(new ChainConverter());
    for (OutputPort p : kOutputPorts) output_converter[c][p].reset(new ChainConverter());
    context_memory_[c] = make_zeroed_array<float>(kContextBlockFloats);
    side_block[c] = make_zeroed_array<float>(static_cast<std::size_t>(shape.side_floats));
    contexts[c] = ModuleContextPair{context_memory_[c].get(), allocate_fft_work_buffer(transforms_),
                                    transforms_};
    input_converter[c]->attach(&contexts[c]);
    for (auto& conv : output_converter[c])
        if (conv != nullptr) conv->attach(&contexts[c]);
    restart[c].store(0);
    thread_records[c] = ChainThreadRecord{this, c};
    start_chain_thread(c);
}

void Framework::start_chain_thread(int c) {
    chain_threads[c].join();  // a crashed thread has ended; collect it first
    ChainThreadRecord* record = &thread_records[c];
    if (!chain_threads[c].start(kChainThreadName, kFrameworkThreadStack,
                                [this, record] { chain_main(record); })) {
        // The system cannot start the thread: no block of this chain would
        // run (while the engine is built this throws).
        note_thread_start_failure();
        stop_producing();
    }
}

void Framework::feed_block() {
    int c = std::clamp(current_chain, 0, chain_capacity - 1);
    if (!context_made[c]) {
        create_chain_context(c);
        context_made[c] = 1;
    }
    if (restart[c].load()) {
        restart[c].store(0);
        start_chain_thread(c);
    }
    // A stopped framework takes no block (its chain threads may be gone).
    if (stop.load()) return;
    if (!feed_wait(events[c].input_taken)) return;
    if (stop.load()) return;
    // The block's geometry and per-block values, taken now: the engine
    // rewrites the framework's own fields while the chains run.
    chain_config[c] = live;
    block_params[c] = block_params_now();
    block_params[c].sequence = next_sequence++;
    if (block_params[c].chain != nullptr && !chain_set_up_for(block_params[c], live)) {
        configure_chain_for(block_params[c], live);
        if (stop.load()) return;
    }
    handed_mark_[c] = block_mark(block_params[c].sequence);
    take_side_values(c);
    if (c == 0) cycle_chains = std::clamp(chain_count, 1, chain_capacity);
    // Copy the block out of the ring, wrapping at its end. A length or
    // channel count beyond the chain buffer is held at its size.
    const int32_t n = std::clamp(live.block_length, 0, kChainBufferFloats);
    const int32_t channel_count = std::clamp(channels, 0, kFrameworkChannels);
    float* input = chain_input[c].get();
    const float* ring = input_ring.get();
    int32_t frame = floor_mod(block_start, ring_length);
    for (int32_t j = 0; j < n;) {
        // The frames up to the ring's end, then on from its start.
        const int32_t run = std::min(n - j, ring_length - frame);
        const float* fr = ring + static_cast<std::size_t>(frame) * kRingFrameFloats;
        if (channel_count == 2) {
            float* in0 = input + j;
            float* in1 = input + kChainBufferFloats + j;
            for (int32_t m = 0; m < run; ++m) {
                in0[m] = fr[static_cast<std::size_t>(m) * kRingFrameFloats];
                in1[m] = fr[static_cast<std::size_t>(m) * kRingFrameFloats + 1];
            }
        } else {
            for (int32_t m = 0; m < run; ++m)
                for (int k = 0; k < channel_count; ++k)
                    input[static_cast<std::size_t>(k) * kChainBufferFloats + j + m] =
                        fr[static_cast<std::size_t>(m) * kRingFrameFloats + k];
        }
        j += run;
        frame += run;
        if (frame >= ring_length) frame = 0;
    }
    // The block's pipeline slot; start the chain; the next chain in turn
    // gets its context ready before its block arrives.
    chain_block_start[c] = block_start;
    chain_fed_slot[c] = next_slot;
    const BlockChain* const pc = block_params[c].chain;
    next_slot = (next_slot + 1) % (pc != nullptr ? pc->pipeline_slots() : kFrameworkPipelineSlots);
    chain_budget_key_[c].store(block_params[c].sequence, std::memory_order_relaxed);
    events[c].start.set();
    fill_count = 0;
    c = c + 1 >= cycle_chains ? 0 : c + 1;
    current_chain = c;
    if (!context_made[c]) {
        create_chain_context(c);
        context_made[c] = 1;
    }
    block_start += live.block_length - live.overlap;
}

void Framework::attach(const FrameworkLinks& links) {
    chain = links.chain;
    switches = links.switches;
    settings = links.settings;
    stream_slots = links.stream_slots;
}

void Framework::set_test_signals(std::unique_ptr<TestSignalGenerator> generator) {
    test_signals = std::move(generator);
}

void Framework::configure(const FrameworkSettings& s) {
    chain_count = std::clamp(s.chain_count, 1, kMaxFrameworkChains);
    run_budget_->set_places(s.processor_places);
    pending = s.geometry;
    if (fill_count == 0) live = s.geometry;  // otherwise at the next hand-off
    mpx_on = s.mpx_on;
    mpx_flags = s.mpx_flags;
    fm_chain = s.fm_chain;
    composite_4x_flag = s.composite_4x_flag;
    side_channels_on = s.side_channels_on;
    post_gain = s.post_gain;
    output1_flag = s.output1_flag;
    mpx_audio_share = s.mpx_audio_share;
    collect_affinity = s.collect_affinity;
    feed_affinity = s.feed_affinity;
    tilt_on = s.tilt_on;
    monitor_switches.meter_on = s.monitor.meter_on;
    monitor_switches.meter_from_third = s.monitor.meter_from_third;
    monitor_switches.analyser_on = s.monitor.analyser_on;
    monitor_switches.meter = s.monitor.meter;
    monitor_switches.meter_rate = s.monitor.meter_rate;
    taps = s.taps;
    tilt = s.tilt;
    output_state = s.output_state;
}

bool Framework::hand_off_hop(FrameStep& step) {
    block_start = floor_mod(static_cast<int64_t>(write_index) - live.block_length, ring_length);
    const int fed = std::clamp(current_chain, 0, chain_capacity - 1);
    chain_fed[static_cast<std::size_t>(fed)] = 1;
    feed_block();
    step.handed_on = true;
    step.block_slot = chain_fed_slot[static_cast<std::size_t>(fed)];
    const int32_t wanted = affinity_mask_for(feed_affinity.code, feed_affinity.mask);
    if (wanted != kAffinityMaskAll) feed_affinity_applied = 1;
    if (feed_affinity_applied != 0)
        set_current_thread_affinity(feed_affinity.code, static_cast<uint32_t>(feed_affinity.mask));
    const int next = std::clamp(current_chain, 0, chain_capacity - 1);
    if (stop.load() == 0 && !feed_wait(events[next].delivered)) return false;
    if (stop.load() != 0) return false;
    // A chain that never had a block has delivered nothing yet: its record
    // is the initial one, so this hop is silence (it falls in the priming
    // run) rather than frames still being written.
    silent_hop = chain_fed[static_cast<std::size_t>(next)] == 0;
    if (!silent_hop) out_read = delivery[next];
    live = pending;
    return true;
}

void Framework::read_transmitter(float* out, int32_t count, bool delivering) {
    const int32_t length = ring_length;
    int32_t& read = out_read[OutputPort::Transmitter];
    for (int32_t i = 0; i < count; ++i) {
        if (!delivering || length <= 0) {
            out[i] = 0.0f;
            continue;
        }
        if (static_cast<uint32_t>(read) >= static_cast<uint32_t>(length))
            read = floor_mod(read, length);
        out[i] = ring_frame(output_rings[OutputPort::Transmitter].get(), read)[0];
        read = read + 1 >= length ? 0 : read + 1;
    }
}

bool Framework::chain_set_up_for(const ChainBlockParams& block, const BlockConfig& geometry) const {
    return block.chain == configured_chain_ && block.has_switches == configured_switches_on_ &&
           (!block.has_switches || block.switches.configuration_serial == configured_serial_) &&
           geometry == configured_geometry_;
}

void Framework::wait_for_blocks_to_leave() {
    for (int j = 0; j < chain_capacity; ++j) {
        if (handed_mark_[j] == 0) continue;
        for (;;) {
            const uint32_t left = left_mark_[j].value.load(std::memory_order_acquire);
            if (left == handed_mark_[j] || stop.load()) break;
            left_mark_[j].value.wait(left, std::memory_order_acquire);
        }
    }
}

// A block with changed settings is not handed on with them: the set-up
// rewrites the chains' formats and the modules' derived state, which a
// block still in a chain reads, so it waits until every block handed on
// has left, sets up, and then hands the block on.
void Framework::configure_chain_for(const ChainBlockParams& block, const BlockConfig& geometry) {
    wait_for_blocks_to_leave();
    if (stop.load()) return;
    ChainSetup setup;
    static_assert(ChainSetup::kChains == kMaxFrameworkChains);
    for (int j = 0; j < chain_capacity; ++j) {
        if (!context_made[j]) continue;
        set_stream_formats(j, geometry);
        const ChainStreams& f = *streams[j];
        setup.formats[static_cast<std::size_t>(j)] = &f.processing;
        // The DFTs of the chain's conversions (the transmitter output's only
        // where the block has one).
        prepare_input_conversion(*input_converter[j], f.input, f.base, f.processing);
        PerPort<std::unique_ptr<ChainConverter>>& out = output_converter[j];
        if (block.transmitter != 0)
            prepare_output_conversion(*out[OutputPort::Transmitter], f.processing, f.base,
                                      f.internal_base);
        prepare_output_conversion(*out[OutputPort::Programme], f.processing, f.base, f.input);
        prepare_output_conversion(*out[OutputPort::Third], f.processing, f.base, f.input);
    }
    setup.switches = block.has_switches ? &block.switches : nullptr;
    // The FFT plans of the first blocks are asked for beside the set-up
    // (FFTW plans one at a time, but most of the set-up makes no plan).
    // The set-ups make every plan when they are created, so this finds
    // them made; no block has a plan left to make.
    Thread planner;
    BlockChain* const chain_to_set_up = block.chain;
    const bool planning =
        planner.start(kPlannerThreadName, kPlannerThreadStack,
                      [chain_to_set_up, &setup] { chain_to_set_up->prepare_transforms(setup); });
    block.chain->configure(setup);
    if (planning) planner.join();
    configured_chain_ = block.chain;
    configured_switches_on_ = block.has_switches;
    configured_serial_ = block.switches.configuration_serial;
    configured_geometry_ = geometry;
}

void Framework::note_block_left(int c) {
    left_mark_[c].value.store(block_mark(block_params[c].sequence), std::memory_order_release);
    left_mark_[c].value.notify_all();
}

// At the hand-off, on the feeding thread: the block takes its own copy of
// the side values gathered for it and the counter starts again, so that the
// feeding thread gathers the next block's values while a chain may still
// read this block's (the chain thread resets no shared counter).
void Framework::take_side_values(int c) {
    const int32_t count =
        std::clamp(side_count.load(std::memory_order_relaxed), 0, shape.side_floats);
    side_count.store(0, std::memory_order_relaxed);
    // Only a block whose multiplex step reads them needs their copy.
    if (block_params[c].side_channels_on == 0 || side_block[c].get() == nullptr) return;
    float* own = side_block[c].get();
    std::copy(side_a.get(), side_a.get() + count, own);
    std::fill(own + count, own + shape.side_floats, 0.0f);
}

ChainBlockParams Framework::block_params_now() const {
    ChainBlockParams p;
    p.chain = chain;
    if (switches != nullptr) {
        p.switches = *switches;
        p.has_switches = true;
    }
    p.channels = std::clamp(channels, 0, kFrameworkChannels);
    p.mpx_audio_share = mpx_audio_share;
    p.output1_flag = output1_flag;
    p.collect_affinity_code = collect_affinity.code;
    p.collect_affinity_mask = collect_affinity.mask;
    const TransmitterFeed feed = transmitter_feed(settings, stream_slots, fm_chain != 0);
    p.transmitter = static_cast<uint8_t>(feed.transmitter);
    p.multiplex = static_cast<uint8_t>(feed.multiplex);
    p.mpx_on = mpx_on;
    p.mpx_flags = mpx_flags;
    p.composite_4x_flag = composite_4x_flag;
    p.side_channels_on = side_channels_on;
    p.clip_tap = settings != nullptr ? settings->declipper.clip_tap_on : 0;
    p.post_gain = post_gain;
    p.monitor = monitor_switches;
    p.monitor.on = monitors_on;
    p.monitor.tilt_on = tilt_on;
    p.monitor.output1_flag = output1_flag;
    p.monitor.output_state = output_state;
    p.monitor.taps = taps;
    p.monitor.tilt = tilt;
    if (p.has_switches && settings != nullptr && settings->delossifier.DLPrEnab != 0 &&
        settings->delossifier.DLPrEnabPreRing != 0)
        p.monitor.delossifier_delay = p.switches.dl_delay;
    // The tilt recorders take the stream scale of the stream slots.
    if (stream_slots != nullptr) p.monitor.tap_gain = stream_slots->stream_scale;
    return p;
}

void Framework::chain_main(ChainThreadRecord* record) {
    const int c = record->chain;
    chain_thread_names[c].store(kChainThreadName);
    // Outside the crash guard: a fault inside it leaves the seat whole.
    RunBudgetSeat seat(run_budget_, &chain_budget_key_[c]);
    chain_seat_[c] = &seat;
    chain_loop(c);
}

void Framework::collect_main() {
    collect_thread_name.store(kCollectThreadName);
    collect_loop();
}

}  // namespace vantrel
