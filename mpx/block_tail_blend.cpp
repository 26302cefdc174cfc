#include "mpx/block_tail_blend.h"

#include <algorithm>

namespace vantrel {

void blend_block_tail(const BlockTailFrame& frame, const float* current, float* tail,
                      float* output) {
    const int32_t n = frame.length;
    if (n <= 0 || current == nullptr || tail == nullptr || output == nullptr) return;
    const int32_t b = std::clamp(frame.overlap, 0, n);
    if (b > 0 && (frame.fade_in == nullptr || frame.fade_out == nullptr)) return;
    const float* fi = frame.fade_in;
    const float* fo = frame.fade_out;
    // The start: this block fades in over the previous block's stored end,
    // whose raw samples are then replaced by this block's.
    for (int32_t k = 0; k < b; ++k) {
        const int32_t t = n - b + k;
        output[k] = current[k] * fi[k] + tail[t] * fi[t];
        tail[t] = current[t];
    }
    for (int32_t k = b; k < n - b; ++k) output[k] = current[k];
    // The end fades out (over the start's crossfade where B > N / 2).
    for (int32_t k = n - b; k < n; ++k) output[k] = current[k] * fo[k];
}

}  // namespace vantrel
