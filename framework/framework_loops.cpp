// The chain thread's and the collect thread's loops. A chain thread takes
// one block at a time: it describes the block's five streams, converts the
// input to the processing format, runs the pre-chain and the main chain on
// the chain (whose pipeline keeps consecutive blocks of different
// chains in order), and, once the collect thread has taken its previous
// outputs, converts the result into the output ports. The collect thread
// overlap-adds the ports of every chain, strictly in chain order, into the
// four output rings and publishes where each completed hop begins.
#include <algorithm>
#include <cstdint>

#include "engine/block_helpers.h"
#include "engine/scratch_pool.h"
#include "framework/chain_conversion.h"
#include "framework/crash_guards.h"
#include "framework/framework.h"
#include "framework/post_amplifier.h"
#include "framework/work_timer.h"
#include "platform/fpu.h"

namespace vantrel {

namespace {

// The base-2 logarithm of a rate factor, by which a stream at that factor
// lies orders above the processing stream: 1 -> 0, 2 -> 1, 4 -> 2, else -1.
int32_t factor_log2(int32_t factor) {
    switch (factor) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        default: return -1;
    }
}

// The BS.412 measurement of the frames block `d` completed in its measured
// output ring (the transmitter output or the pre-emphasised third output):
// every frame's multiplex power from channel 0 and the second channel of
// the transmitter output or the last channel of the third (channel 0 twice
// for one channel), published under the block's number. Without the
// stereo flag: the power of channel 0 of the transmitter output alone.
OutputPort measured_ring(PowerFeed feed, bool stereo) {
    return stereo && feed == PowerFeed::ThirdOutput ? OutputPort::Third : OutputPort::Transmitter;
}

// One hop of the measured ring as the chain measures it: from the block's
// delivery frame, channel 0 with channel 1 (the transmitter ring) or with
// the last channel (the third output; channel 0 twice for one channel), or
// channel 0 alone at the transmitter ring's rate.
OutputPowerBlock power_block(const DeliveredBlock& d, bool stereo, const float* ring, int32_t first,
                             int32_t length) {
    const OutputPort r = measured_ring(d.power_feed, stereo);
    const int32_t channels = std::clamp(d.channels, 1, kFrameworkChannels);
    const int32_t size = std::clamp(d.size[r], 0, kChainBufferFloats);
    OutputPowerBlock out;
    out.ring = ring;
    out.ring_frames = length;
    out.frame_floats = kRingFrameFloats;
    out.first_frame = floor_mod(first, length);
    out.frames = size - std::clamp(d.overlap[r], 0, size);
    out.second_channel = r == OutputPort::Transmitter ? std::min(channels - 1, 1) : channels - 1;
    out.stereo = stereo ? 1 : 0;
    out.sequence = d.sequence;
    out.rate = stereo ? d.power_rate : d.internal_base_rate;
    return out;
}

// Frames j0 .. j1 - 1 of a planar block (channels of kChainBufferFloats)
// into the ring from frame `start` + j0 on, wrapping at `length`: added to
// what the ring holds (`add`) or replacing it.
template <bool add>
void block_into_ring(float* ring, int32_t length, int32_t start, const float* block, int32_t j0,
                     int32_t j1, int32_t channels) {
    int32_t frame = floor_mod(static_cast<int64_t>(start) + j0, length);
    for (int32_t j = j0; j < j1;) {
        const int32_t run = std::min(j1 - j, length - frame);
        float* fr = ring + static_cast<std::size_t>(frame) * kRingFrameFloats;
        if (channels == 2) {
            const float* b0 = block + j;
            const float* b1 = block + kChainBufferFloats + j;
            for (int32_t m = 0; m < run; ++m) {
                float* f = fr + static_cast<std::size_t>(m) * kRingFrameFloats;
                if (add) {
                    f[0] += b0[m];
                    f[1] += b1[m];
                } else {
                    f[0] = b0[m];
                    f[1] = b1[m];
                }
            }
        } else {
            for (int32_t m = 0; m < run; ++m) {
                float* f = fr + static_cast<std::size_t>(m) * kRingFrameFloats;
                for (int k = 0; k < channels; ++k) {
                    const float v = block[static_cast<std::size_t>(k) * kChainBufferFloats + j + m];
                    if (add)
                        f[k] += v;
                    else
                        f[k] = v;
                }
            }
        }
        j += run;
        frame += run;
        if (frame >= length) frame = 0;
    }
}

// A chain's output block into a ring at frame `start`: its first `overlap`
// frames are added to the previous block's tail, the rest (to `size`)
// replace what the ring held.
void overlap_add_into_ring(float* ring, int32_t length, int32_t start, const float* block,
                           int32_t overlap, int32_t size, int32_t channels) {
    if (length <= 0) return;
    block_into_ring<true>(ring, length, start, block, 0, overlap, channels);
    block_into_ring<false>(ring, length, start, block, overlap, size, channels);
}

}  // namespace

void Framework::set_stream_formats(int c, const BlockConfig& g) {
    ChainStreams& f = *streams[c];
    // The window shape of single-sideband composite clipping comes with the
    // geometry, so every chain builds a block's windows alike. The shared
    // encoder's own switch holds the same rule's value, but only as the
    // multiplex step that ran last left it: a chain sets its formats before
    // the step of the block before has to have run, so which value it
    // found would follow the timing and the number of chains.
    const uint8_t ssb = g.ssb_mode;
    const float ratio = g.block_proc > 0 ? 2.0f * static_cast<float>(g.overlap_proc) /
                                               static_cast<float>(g.block_proc)
                                         : 0.0f;
    const int32_t o = g.latency_index;
    const int32_t fi = g.internal_factor;
    f.processing.set(o, g.block_proc, g.overlap_proc, ratio, g.processing_rate, ssb);
    f.base.set(o, g.block_base, g.overlap_base, ratio, g.base_rate, ssb);
    f.input.set(o + factor_log2(g.decimation_factor), g.block_length, g.overlap, ratio,
                g.input_rate, ssb);
    f.internal.set(o + factor_log2(fi), g.block_proc * fi, g.overlap_proc * fi, ratio,
                   g.processing_rate * static_cast<float>(fi), ssb);
    f.internal_base.set(o + factor_log2(fi), g.block_base * fi, g.overlap_base * fi, ratio,
                        g.base_rate * static_cast<float>(fi), ssb);
}

void Framework::record_delivery(int c, int32_t slot, int32_t started_at) {
    const ChainStreams& f = *streams[c];
    const ChainBlockParams& bp = block_params[c];
    const bool transmitter = bp.transmitter != 0;
    DeliveredBlock& d = delivered_block[c];
    for (OutputPort r : kOutputPorts) {
        const StreamFormat& rf = is_transmitter_port(r) ? f.internal_base : f.input;
        d.size[r] = rf.size;
        d.overlap[r] = rf.overlap;
        d.fed[r] = is_transmitter_port(r) ? static_cast<uint8_t>(transmitter) : 1;
    }
    d.channels = bp.channels;
    d.collect_affinity_code = bp.collect_affinity_code;
    d.collect_affinity_mask = bp.collect_affinity_mask;
    d.base_size = f.base.size;
    d.base_overlap = f.base.overlap;
    d.base_rate = f.base.rate;
    d.processing_size = f.processing.size;
    d.sequence = bp.sequence;
    d.power_feed = bp.has_switches ? bp.switches.power_feed : PowerFeed::None;
    d.power_rate = bp.switches.bs412_levels.output_rate;
    d.internal_base_rate = f.internal_base.rate;
    d.internal_base_size = f.internal_base.size;
    d.monitor = bp.monitor;
    d.slot = slot;
    d.input_start = started_at;
    d.post_gain = bp.post_gain;
}

// The chain-side clip tap of a block: one hop of values from half the
// overlap on, the declipper's flags of the block when the tap is on and the
// processing block is the base block, else zeros; the recorder marks the
// block's slot. It only watches: the block's audio is done. The flags are
// those this chain's own block left in its lane of the declipper: the
// declipper's flag array of the whole engine holds the flags of whichever
// chain's block declipped last, so the tap would follow the chains' timing.
void Framework::record_clip_tap(int c, int32_t slot, const ChainStreams& f) {
    const ChainBlockParams& bp = block_params[c];
    TapSet* taps = bp.monitor.taps;
    if (taps == nullptr) return;
    const int32_t P = f.processing.size;
    const int32_t Op = f.processing.overlap;
    const int32_t H = P - Op;
    const int32_t h = Op / 2;
    const bool on = bp.clip_tap != 0 && P == f.base.size;
    int32_t count = 0;
    const uint8_t* flags = on && bp.chain != nullptr ? bp.chain->declip_flags(c, count) : nullptr;
    taps->record_clip_flags(on, flags, count, h, H, slot);
}

void Framework::chain_loop(int c) {
    // Under the chain thread's crash guard; two words captured, so nothing allocates before it.
    run_chain_guarded(*this, c, [this, c] {
        if (stop.load()) return;
        enable_flush_to_zero();
        ChainEvents& ev = events[c];
        for (;;) {
            // Wait for the feed to hand this chain a block.
            ev.start.wait();
            // A stop wakes the chain without a block: the feed may be
            // writing the block's record then, so it is read only after.
            if (stop.load()) return;
            const int32_t slot = chain_fed_slot[c];
            chain_guard_block_begins();
            if (c == 0) cycle_chains_chain = cycle_chains;
            const int32_t started_at = chain_block_start[c];
            const BlockConfig& g = chain_config[c];
            const ChainBlockParams& bp = block_params[c];
            BlockChain* const pc = bp.chain;
            WorkTimer* const stage_timer =
                pc != nullptr ? pc->work_timer() : nullptr;  // null on the processing road
            int64_t since = stage_timer != nullptr ? WorkTimer::now() : 0;
            ChainStreams& f = *streams[c];
            set_stream_formats(c, g);
            float* processed = out_block[c][0].get();
            float* alternate_a = out_block[c][1].get();
            float* alternate_b = out_block[c][2].get();
            // The input into the processing format; from here the feed may
            // overwrite the chain's input buffer.
            if (faults.in_chain_block != nullptr) faults.in_chain_block(pc, c, 0);
            convert_chain_input(*input_converter[c], f.input, f.base, f.processing,
                                chain_input[c].get(), processed);
            if (stage_timer != nullptr)
                stage_timer->add_work(c, EngineWork::InputConversion, since);
            ev.input_taken.set();
            chain_guard_input_taken();
            MainChainBlock main{processed, alternate_a, alternate_b};
            timers[c].start();
            if (pc != nullptr) {
                if (stage_timer != nullptr) since = WorkTimer::now();
                ChainBlockStart start;
                start.pipeline_slot = slot;
                start.format = &f.processing;
                start.channels = bp.channels;
                start.switches = bp.has_switches ? &bp.switches : nullptr;
                start.sequence = bp.sequence;
                start.seat = chain_seat_[c];
                pc->prepare_block(c, start);
                if (stage_timer != nullptr)
                    stage_timer->add_work(c, EngineWork::PrepareChain, since);
                if (faults.in_chain_block != nullptr) faults.in_chain_block(pc, c, 1);
                pc->run_prechain(c, processed);
            }
            // The multiplex step: the carriers of the block at the
            // transmitter rate, with the side channels' values fed with the
            // block (their copy is taken only while one of them is on).
            if (pc != nullptr) {
                MultiplexStep step;
                step.format = &f.internal;
                const bool own_side =
                    bp.side_channels_on != 0 && f.internal.size == f.internal_base.size;
                step.additive = own_side ? side_block[c].get() : side_b.get();
                step.fm_on = bp.mpx_on;
                step.stereo_encoder = bp.mpx_flags.stereo_encoder;
                step.rds_generation = bp.mpx_flags.rds_generation;
                step.overdrive_on = bp.mpx_flags.overdrive_on;
                pc->run_multiplex_step(c, step);
            }
            // The TapSet's composite flag: cleared by the multiplex step,
            // else the composite-loudness flag at an internal factor of 4.
            if (TapSet* taps = bp.monitor.taps)
                taps->composite_flag.store(
                    bp.mpx_on != 0 ? 0 : (g.internal_factor == 4 ? bp.composite_4x_flag : 0));
            if (pc != nullptr) pc->run_main_chain(c, main);
            // Whether the block's composite clip left a quadrature insert
            // for the transmitter conversion.
            const uint8_t quadrature_insert = pc != nullptr ? pc->quadrature_insert(c) : 0;
            // The collect thread and the feeding thread wait for this block
            // next: they wake now, while the chain converts its outputs,
            // rather than when it is done. (An alert at the block's start
            // kept a waiter looking for the whole of its bounded look while
            // the block was still far from done.)
            ev.output_ready.alert();
            ev.delivered.alert();
            // A scratch claim of this block that the pool could not serve got
            // the shared fallback area, whose contents are not to be trusted:
            // the block's output is dropped (it comes out silent).
            if (pc != nullptr && pc->take_claim_failure(c)) {
                std::fill(processed, processed + kChainBlockFloats, 0.0f);
                main.used_a = 0;
                main.used_b = 0;
            }
            done[c].value.store(1);
            last_done.store(c);
            timers[c].stop();
            record_clip_tap(c, slot, f);
            // The outputs may be rewritten once the collect thread took the
            // previous ones.
            ev.collected.wait();
            if (stop.load()) return;
            if (stage_timer != nullptr) since = WorkTimer::now();
            const bool transmitter = bp.transmitter != 0;
            PerPort<std::unique_ptr<ChainConverter>>& conv = output_converter[c];
            PerPort<ZeroedArray<float>>& port = chain_output[c];
            if (transmitter)
                convert_chain_output(*conv[OutputPort::Transmitter],
                                     {.processing = f.processing,
                                      .base = f.base,
                                      .port = f.internal_base,
                                      .in = processed,
                                      .out = port[OutputPort::Transmitter].get(),
                                      .channels = bp.channels,
                                      .gain = bp.mpx_audio_share,
                                      .multiplex = bp.multiplex != 0,
                                      .encoder = pc != nullptr ? pc->multiplex_encoder(c) : nullptr,
                                      .quadrature_insert = quadrature_insert != 0,
                                      .generator = test_signals.get(),
                                      .spectrum_shaping = bp.output1_flag != 0,
                                      .shaped_out = port[OutputPort::TransmitterShaped].get()});
            if (pc != nullptr) pc->release_block(c);
            // The programme (the second output) and the third output, from
            // the alternates where the main chain made them.
            convert_chain_output(*conv[OutputPort::Programme],
                                 {.processing = f.processing,
                                  .base = f.base,
                                  .port = f.input,
                                  .in = main.used_a ? alternate_a : processed,
                                  .out = port[OutputPort::Programme].get(),
                                  .channels = bp.channels});
            convert_chain_output(*conv[OutputPort::Third],
                                 {.processing = f.processing,
                                  .base = f.base,
                                  .port = f.input,
                                  .in = main.used_b ? alternate_b : processed,
                                  .out = port[OutputPort::Third].get(),
                                  .channels = bp.channels});
            if (stage_timer != nullptr)
                stage_timer->add_work(c, EngineWork::OutputConversion, since);
            record_delivery(c, slot, started_at);
            chain_delivered_start[c].value = started_at;
            chain_block_slot[c].value = slot;
            note_block_left(c);
            ev.output_ready.set();
            if (stop.load()) return;
        }
    });
}

void Framework::collect_loop() {
    // The loop runs under the collect thread's crash guard.
    run_collect_guarded(*this, [this] {
        if (stop.load()) return;
        enable_flush_to_zero();
        const int32_t L = ring_length;
        // The live framework and the two-chain one keep apart stage timer records.
        const int timer_place = chain_capacity > kTwoChainFramework.chains ? 0 : 1;
        for (;;) {
            events[0].output_ready.wait();
            if (stop.load()) return;
            // After the stop test, so a stop never reads a half-written
            // record: the collect affinity pair as the first chain of the cycle
            // brought it: once a mask other than all processors was wanted, the
            // thread keeps being set to the wanted mask.
            {
                const DeliveredBlock& first = delivered_block[0];
                const int32_t mask =
                    affinity_mask_for(first.collect_affinity_code, first.collect_affinity_mask);
                if (mask != kAffinityMaskAll) collect_affinity_applied = 1;
                if (collect_affinity_applied)
                    set_current_thread_affinity(first.collect_affinity_code,
                                                static_cast<uint32_t>(first.collect_affinity_mask));
            }
            const int32_t n = std::min(cycle_chains_chain, chain_capacity);
            cycle_chains_collect = n;
            if (n <= 0) continue;
            WorkTimer* const stage_timer =
                chain != nullptr ? chain->work_timer() : nullptr;  // null on the processing road
            for (int i = 0; i < n; ++i) {
                if (faults.before_collect != nullptr) faults.before_collect(i);
                // A copy: the chain rewrites its record once it is released.
                const DeliveredBlock d = delivered_block[i];
                const int32_t channel_count = std::clamp(d.channels, 0, kFrameworkChannels);
                int64_t since = stage_timer != nullptr ? WorkTimer::now() : 0;
                // overlap-add into the rings, wrapping at the ring end.
                for (OutputPort r : kOutputPorts) {
                    if (!d.fed[r]) continue;
                    const float* block = chain_output[i][r].get();
                    const int32_t S = std::clamp(d.size[r], 0, kChainBufferFloats);
                    const int32_t O = std::clamp(d.overlap[r], 0, S);
                    const int32_t w = out_write[r];
                    float* ring = output_rings[r].get();
                    if (block != nullptr) {
                        overlap_add_into_ring(ring, L, w, block, O, S, channel_count);
                    }
                    const int32_t H = S - O;
                    out_write[r] = static_cast<int32_t>((static_cast<int64_t>(w) + H) % L);
                    delivery[i][r] = w;
                    out_hops[r] = H;
                }
                // The programme's hop is finished: the post amplifier.
                if (d.fed[OutputPort::Programme])
                    apply_post_amplifier(output_rings[OutputPort::Programme].get(), L,
                                         kRingFrameFloats, delivery[i][OutputPort::Programme],
                                         out_hops[OutputPort::Programme], channel_count,
                                         d.post_gain);
                if (stage_timer != nullptr) {
                    stage_timer->add_collect_work(timer_place, EngineWork::OverlapAdd, since);
                    since = WorkTimer::now();
                }
                // BS.412 measures the finished output before the chain may
                // take its next block, so the chain's block kFeedLag blocks
                // later always finds it measured. With the output meter
                // off, the stereo flag follows the multiplex power switch.
                if (d.monitor.meter_on == 0) power_stereo = d.power_feed != PowerFeed::None ? 1 : 0;
                if (d.power_feed != PowerFeed::None && chain != nullptr &&
                    chain->measures_output_power()) {
                    const bool stereo = power_stereo != 0;
                    const OutputPort r = measured_ring(d.power_feed, stereo);
                    if (d.fed[r])
                        chain->measure_output_power(
                            power_block(d, stereo, output_rings[r].get(), delivery[i][r], L));
                    if (stage_timer != nullptr)
                        stage_timer->add_collect_work(timer_place, EngineWork::PowerMeasurement,
                                                      since);
                }
                events[i].collected.set();
                events[i].delivered.set();
                cycle_level = d.base_size == d.processing_size ? 1.0f : 0.99f;
                // The block's frames count towards the next statistics
                // report, which the monitors make (and which clears them).
                stats_frames = static_cast<int32_t>(std::min<int64_t>(
                    int64_t{stats_frames} + std::max(d.internal_base_size, 0), INT32_MAX));
                if (stage_timer != nullptr) since = WorkTimer::now();
                run_monitors(i, d);
                if (stage_timer != nullptr)
                    stage_timer->add_collect_work(timer_place, EngineWork::Monitors, since);
                if (i + 1 < n) {
                    events[i + 1].output_ready.wait();
                    if (stop.load()) return;
                }
            }
            if (stop.load()) return;
        }
    });
}

}  // namespace vantrel
