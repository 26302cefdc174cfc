#pragma once
// The tests' view of a framework's hand-off state: references to its
// private fields under their own names, and the steps of a hand-off that
// the owner's one call per frame makes in turn, so that a test can set up
// and look at the protocol's state directly.

#include "framework/framework.h"

namespace vantrel {

struct FrameworkProbe {
    explicit FrameworkProbe(Framework& f)
        : framework(f),
          shape(f.shape),
          chain_capacity(f.chain_capacity),
          ring_length(f.ring_length),
          chain(f.chain),
          switches(f.switches),
          settings(f.settings),
          stream_slots(f.stream_slots),
          fm_chain(f.fm_chain),
          timers(f.timers),
          chain_count(f.chain_count),
          run_budget(*f.run_budget_),
          pending(f.pending),
          live(f.live),
          current_chain(f.current_chain),
          channels(f.channels),
          write_index(f.write_index),
          block_start(f.block_start),
          fill_count(f.fill_count),
          restart_fill(f.restart_fill),
          output_state(f.output_state),
          taps(f.taps),
          input_ring(f.input_ring),
          output_rings(f.output_rings),
          chain_threads(f.chain_threads),
          events(f.events),
          delivery(f.delivery),
          collect_thread(f.collect_thread),
          collect_thread_name(f.collect_thread_name),
          stop(f.stop),
          input_converter(f.input_converter),
          output_converter(f.output_converter),
          out_block(f.out_block),
          chain_input(f.chain_input),
          chain_output(f.chain_output),
          chain_block_slot(f.chain_block_slot),
          crash_ring(f.crash_ring),
          streams(f.streams),
          contexts(f.contexts),
          chain_block_start(f.chain_block_start),
          chain_delivered_start(f.chain_delivered_start),
          delivered_block(f.delivered_block),
          block_params(f.block_params),
          done(f.done),
          side_a(f.side_a),
          side_b(f.side_b),
          side_count(f.side_count),
          chain_fed_slot(f.chain_fed_slot),
          next_slot(f.next_slot),
          context_made(f.context_made),
          stats_frames(f.stats_frames) {}

    // Hands one block to the current chain (the hand-off of a completed hop
    // without its wait).
    void feed_block() { framework.feed_block(); }
    // The whole hand-off of a completed hop: the feed and its wait for the
    // chain fed next; false when the framework stopped instead.
    bool hand_off_hop() {
        FrameStep step;
        return framework.hand_off_hop(step);
    }
    float* ring_frame(float* ring, int32_t frame) { return framework.ring_frame(ring, frame); }

    Framework& framework;
    const FrameworkShape& shape;
    const int32_t& chain_capacity;
    const int32_t& ring_length;
    BlockChain*& chain;
    const ChainConfig*& switches;
    const ChainSettings*& settings;
    StreamSlots*& stream_slots;
    uint8_t& fm_chain;
    decltype(Framework::timers)& timers;
    int32_t& chain_count;
    RunBudget& run_budget;
    BlockConfig& pending;
    BlockConfig& live;
    int32_t& current_chain;
    int32_t& channels;
    int32_t& write_index;
    int32_t& block_start;
    int32_t& fill_count;
    uint8_t& restart_fill;
    int32_t& output_state;
    TapSet*& taps;
    decltype(Framework::input_ring)& input_ring;
    decltype(Framework::output_rings)& output_rings;
    decltype(Framework::chain_threads)& chain_threads;
    decltype(Framework::events)& events;
    decltype(Framework::delivery)& delivery;
    decltype(Framework::collect_thread)& collect_thread;
    decltype(Framework::collect_thread_name)& collect_thread_name;
    decltype(Framework::stop)& stop;
    decltype(Framework::input_converter)& input_converter;
    decltype(Framework::output_converter)& output_converter;
    decltype(Framework::out_block)& out_block;
    decltype(Framework::chain_input)& chain_input;
    decltype(Framework::chain_output)& chain_output;
    decltype(Framework::chain_block_slot)& chain_block_slot;
    decltype(Framework::crash_ring)& crash_ring;
    decltype(Framework::streams)& streams;
    decltype(Framework::contexts)& contexts;
    decltype(Framework::chain_block_start)& chain_block_start;
    decltype(Framework::chain_delivered_start)& chain_delivered_start;
    decltype(Framework::delivered_block)& delivered_block;
    decltype(Framework::block_params)& block_params;
    decltype(Framework::done)& done;
    decltype(Framework::side_a)& side_a;
    decltype(Framework::side_b)& side_b;
    decltype(Framework::side_count)& side_count;
    decltype(Framework::chain_fed_slot)& chain_fed_slot;
    decltype(Framework::next_slot)& next_slot;
    decltype(Framework::context_made)& context_made;
    int32_t& stats_frames;
};

}  // namespace vantrel
