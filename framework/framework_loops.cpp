// The chain thread's and the collect thread's loops in their first form:
// they keep the whole event protocol of the hand-off (waits, signals, the
// stop tests after every wait, the cycle's chain count, the block slots and
// the timers), but process nothing. The chain thread times an empty block
// and hands back its block start; the collect thread publishes it in the
// chain's delivery records. The block processing (stream formats, input
// conversion, pre-chain, multiplex step, main chain, output conversions,
// pipeline progress) and the overlap-add into the output rings with the
// monitors replace the marked steps.
#include <algorithm>

#include "framework/framework.h"

namespace vantrel {

void Framework::chain_loop(int c) {
    if (stop.load()) return;
    ChainEvents& ev = events[c];
    for (;;) {
        ev.start.wait();
        const int32_t slot = chain_fed_slot[c];
        if (stop.load()) return;
        if (c == 0) cycle_chains_chain = cycle_chains;
        const int32_t started_at = chain_block_start[c];
        // [block processing: stream formats and input conversion]
        ev.input_taken.set();
        timers[c].start();
        // [block processing: prepare, pre-chain, multiplex step, main chain]
        done[c].store(1);
        last_done.store(c);
        timers[c].stop();
        ev.collected.wait();
        if (stop.load()) return;
        // [block processing: output conversions and pipeline progress 99]
        chain_delivered_start[c] = started_at;
        chain_block_slot[c] = slot;
        ev.output_ready.set();
        if (stop.load()) return;
    }
}

void Framework::collect_loop() {
    if (stop.load()) return;
    for (;;) {
        events[0].output_ready.wait();
        if (stop.load()) return;
        const int32_t n = std::clamp(cycle_chains_chain, 1, chain_capacity);
        cycle_chains_collect = n;
        for (int i = 0; i < n; ++i) {
            // [collect: overlap-add into the output rings]
            delivery[i].fill(chain_delivered_start[i]);
            events[i].collected.set();
            events[i].delivered.set();
            // [collect: monitors and statistics]
            if (i + 1 < n) {
                events[i + 1].output_ready.wait();
                if (stop.load()) return;
            }
        }
        if (stop.load()) return;
    }
}

}  // namespace vantrel
