#pragma once
// The join of one block of a multiplex signal to the block before it, as the
// encoder's last step of a block: the first B samples (the overlap both
// blocks share) crossfade from the previous block's stored tail into this
// block's start, the last B samples are weighted by the fade-out table, and
// this block's raw last B samples are stored as the next tail. The tail
// keeps raw samples; the fades are applied when they are used.
//
// Glossary: N the frame length, B the overlap, Fi the fade-in table (rising
// over 0 .. B - 1, falling over N - B .. N - 1, so that Fi[k] + Fi[N - B + k]
// is the crossfade's weight pair), Fo the fade-out table. All tables hold N
// values. The multiplex encoder fills Fo with 1 throughout, so the block's
// end leaves the join as it came: the output conversion windows and
// overlap-adds the encoder's block with the programme, which weights that end
// as it weights the programme's. A falling Fo would weight it a second time,
// and the signal would sink under the programme it rides with at the end of
// every block.

#include <cstdint>

namespace vantrel {

struct BlockTailFrame {
    int32_t length = 0;               // N
    int32_t overlap = 0;              // B; limited to 0 .. N
    const float* fade_in = nullptr;   // Fi
    const float* fade_out = nullptr;  // Fo
};

// `current` and `output` hold N samples, `tail` N values of which
// N - B .. N - 1 are the previous block's raw end on entry and this block's
// on return. With B > N / 2 the faded end overwrites the start's crossfade
// where they meet. A frame without its tables (or of no length) leaves
// everything as it is.
void blend_block_tail(const BlockTailFrame& frame, const float* current, float* tail,
                      float* output);

}  // namespace vantrel
