#pragma once
// One stream of a block: how many samples per channel it carries, how many it
// shares with the previous block, its FFT order and sample rate, and the
// windows (WindowSet) and scratch pool its modules use. A chain keeps five,
// rewritten at the start of every block; the engine keeps its own, which have
// no windows and no pool.
//
// Only the record and its setters live here (`update_hop`, which builds the
// windows, with the window builder in window_set.cpp); the framework's
// `init_buffer_set` and the block driver fill it.

#include <cstdint>

namespace vantrel {

class WindowSet;
class ScratchPool;

struct StreamFormat {
    int32_t size = -1;            // samples per channel in the block
    int32_t overlap = -1;         // samples shared with the previous block
    int32_t second_overlap = -1;  // tail length for the window builder (= overlap)
    float ratio = 0.0f;           // 2 x processing overlap / processing block size
    int32_t order = -1;           // FFT order of the stream
    float rate = -1.0f;           // sample rate in Hz
    uint8_t large_overlap = 0;    // overlap > size / 2
    WindowSet* windows = nullptr;
    ScratchPool* pool = nullptr;
    int32_t hop = 0;  // size - overlap

    // Stores size, overlap (twice), ratio, order and rate, then update_hop.
    void set(int32_t new_order, int32_t new_size, int32_t new_overlap, float new_ratio,
             float new_rate, uint8_t ssb_mode);

    // hop and the large-overlap flag from size and overlap; rebuilds the
    // windows (when attached) for the new geometry. `flag` is the
    // single-sideband window shape.
    void update_hop(uint8_t flag);
};

}  // namespace vantrel
