/*
 * Changes a block's sample rate by running the forward transform at one order and the inverse at
 * another, the spectrum staying in the same buffer between them. Each transform looks up its own
 * set-up and leaves the data alone when there is none.
 */
#include "engine/fft_resample.h"

#include <algorithm>

#include "engine/fft_specs.h"

namespace vantrel {

namespace {
const RealFft* spec(const FftSpecs* transforms, int32_t order) {
    return transforms != nullptr ? transforms->spec(order) : nullptr;
}
}  // namespace

void forward_in_place(const FftSpecs* transforms, float* data, int32_t order) {
    if (const RealFft* f = spec(transforms, order)) f->forward(data, data);
}

void inverse_in_place(const FftSpecs* transforms, float* data, int32_t order) {
    const RealFft* f = spec(transforms, order);
    if (f == nullptr) return;
    // Bins are stored as real and imaginary pairs, so at order 3 these are floats 1 and 9.
    data[1] = 0.0f;
    data[(int32_t{1} << order) + 1] = 0.0f;
    f->inverse(data, data);
}

void forward_into(const FftSpecs* transforms, const float* src, float* dst, int32_t order) {
    if (const RealFft* f = spec(transforms, order)) f->forward(src, dst);
}

void inverse_into(const FftSpecs* transforms, const float* src, float* dst, int32_t order) {
    const RealFft* f = spec(transforms, order);
    if (f == nullptr) return;
    const int32_t n = int32_t{1} << order;
    std::copy_n(src, n + 2, dst);
    dst[1] = 0.0f;
    dst[n + 1] = 0.0f;
    f->inverse(dst, dst);
}

namespace {
// How many orders the resampled transform lies above the block's: 2 at a
// factor of 4, else 1 (the factor of 2, the only other one taken).
int32_t resampled_order_rise(int32_t factor) { return factor == 4 ? 2 : 1; }
}  // namespace

void fft_interpolate(const FftSpecs* transforms, float* data, int32_t order, int32_t factor) {
    const int32_t n = int32_t{1} << order;
    forward_in_place(transforms, data, order);
    // Bin N/2 keeps its value; everything above it is zero.
    data[n + 1] = 0.0f;
    // At order 7 and factor 4 this clears floats 130 to 519; the 512-point inverse reads up to
    // 513.
    std::fill(data + n + 2, data + factor * n + 8, 0.0f);
    inverse_in_place(transforms, data, order + resampled_order_rise(factor));
}

void fft_decimate(const FftSpecs* transforms, float* data, int32_t order, int32_t factor,
                  bool spectrum_only) {
    forward_in_place(transforms, data, order + resampled_order_rise(factor));
    // The shorter inverse reads only the first N + 2 floats, which drops the higher bins. A
    // constant 1 at N = 128 and factor 4 has 512 in bin 0 and comes out as 4.
    if (!spectrum_only) inverse_in_place(transforms, data, order);
}

const RealFft* FftHelpers::transform(int32_t order) const { return spec(transforms, order); }

}  // namespace vantrel
