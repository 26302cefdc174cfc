/*
 * Moves samples between the planar block, interleaved frames and a module's work pair, and runs
 * single real transforms with the set-up the module holds for an order. Each function returns
 * without writing when a pointer or set-up it tests is missing, so the destination then keeps its
 * old contents and the caller gets no sign of it.
 */
#include "engine/block_helpers.h"

#include "engine/fft_specs.h"

namespace vantrel {

void interleave_block(const float* planar, float* interleaved, int32_t channels, int32_t frames) {
    if (planar == nullptr || interleaved == nullptr || frames <= 0) return;
    const float* left = planar;
    // One channel is handled before the right channel's address is formed, so the planar source
    // needs no second run of kChannelStride floats.
    if (channels == 1) {
        for (int32_t j = 0; j < frames; ++j) {
            interleaved[2 * j] = left[j];
            interleaved[2 * j + 1] = left[j];
        }
        return;
    }
    const float* right = planar + kChannelStride;
    // Rounds down to a multiple of four: 10 frames give 10 / 4 * 4 = 8, so frames 8 and 9 are not
    // written.
    const int32_t converted = (frames / 4) * 4;
    for (int32_t j = 0; j < converted; ++j) {
        interleaved[2 * j] = left[j];
        interleaved[2 * j + 1] = right[j];
    }
}

void deinterleave_block(const float* interleaved, float* planar, int32_t channels, int32_t frames) {
    if (planar == nullptr || interleaved == nullptr || frames <= 0) return;
    float* left = planar;
    if (channels == 1) {
        for (int32_t j = 0; j < frames; ++j) left[j] = interleaved[2 * j];
        return;
    }
    float* right = planar + kChannelStride;
    // The same rounding as in interleave_block. After a round trip through both, the trailing
    // planar samples are still the ones from before, not stale floats of the interleaved buffer.
    const int32_t converted = (frames / 4) * 4;
    for (int32_t j = 0; j < converted; ++j) {
        left[j] = interleaved[2 * j];
        right[j] = interleaved[2 * j + 1];
    }
}

void deinterleave_to_work_pair(ChainModule& m, int32_t order, const float* interleaved) {
    // Testing the left array is enough, since ChainModule::attach_context sets or clears both work
    // arrays together.
    if (m.scratch_left == nullptr || interleaved == nullptr || order < 2) return;
    const int32_t count = int32_t{1} << order;
    for (int32_t j = 0; j < count; ++j) {
        m.scratch_left[j] = interleaved[2 * j];
        m.scratch_right[j] = interleaved[2 * j + 1];
    }
}

void interleave_work_pair(ChainModule& m, int32_t order, float* interleaved) {
    if (m.scratch_left == nullptr || interleaved == nullptr || order < 2) return;
    const int32_t count = int32_t{1} << order;
    for (int32_t j = 0; j < count; ++j) {
        interleaved[2 * j] = m.scratch_left[j];
        interleaved[2 * j + 1] = m.scratch_right[j];
    }
}

void fft_forward_into(ChainModule& m, const float* source, float* destination, int32_t order) {
    const RealFft* fft = m.transform(order);
    if (fft == nullptr || source == nullptr || destination == nullptr) return;
    fft->forward(source, destination);
}

void fft_forward_in_place(ChainModule& m, float* buffer, int32_t order) {
    const RealFft* fft = m.transform(order);
    if (fft == nullptr || buffer == nullptr) return;
    fft->forward(buffer, buffer);
}

void fft_inverse_into(ChainModule& m, const float* spectrum, float* destination, int32_t order) {
    const RealFft* fft = m.transform(order);
    if (fft == nullptr || spectrum == nullptr || destination == nullptr) return;
    fft->inverse(spectrum, destination);
}

}  // namespace vantrel
