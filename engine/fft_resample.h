#pragma once
// Band-limited resampling of a block by 2 or 4 through the real FFTs of a
// table (nothing happens without one),
// used by the clipper's oversampled clip steps and by the restoration and
// monitoring stages. The upsampled signal carries 1/factor of the input's
// amplitude (the inverse transform divides by the longer length); the way
// down restores it, so a round trip gives back a block that has nothing at
// its top bin.

#include <cstdint>

namespace vantrel {

class FftSpecs;
class RealFft;

// data: N = 2^order samples in, factor x N out (factor 2 or 4); it must hold
// factor x N + 8 floats. The spectrum above the N-point band is zero.
void fft_interpolate(const FftSpecs* transforms, float* data, int32_t order, int32_t factor);

// data: factor x N samples in, N out; with `spectrum_only` the factor x N
// point spectrum stays in data instead (its first N + 2 floats then serve as
// the N-point spectrum of the decimated block).
void fft_decimate(const FftSpecs* transforms, float* data, int32_t order, int32_t factor,
                  bool spectrum_only);

// In-place transforms of the set-ups of `transforms` (packed N + 2 floats, inverse
// scaled by 1/N). The inverse ignores the imaginary parts of the DC and top
// bins (it zeroes them first). Nothing happens for an order without a set-up.
void forward_in_place(const FftSpecs* transforms, float* data, int32_t order);
void inverse_in_place(const FftSpecs* transforms, float* data, int32_t order);
// Out of place: src is left unchanged.
void forward_into(const FftSpecs* transforms, const float* src, float* dst, int32_t order);
void inverse_into(const FftSpecs* transforms, const float* src, float* dst, int32_t order);

// The functions above and the set-ups of one table (null: none, and
// nothing happens), for an object that transforms with them.
class FftHelpers {
public:
    // The set-up of size 2^order, or null (no table, or the table has none of
    // that order).
    const RealFft* transform(int32_t order) const;

    void fft_interpolate(float* data, int32_t order, int32_t factor) const {
        vantrel::fft_interpolate(transforms, data, order, factor);
    }
    void fft_decimate(float* data, int32_t order, int32_t factor, bool spectrum_only) const {
        vantrel::fft_decimate(transforms, data, order, factor, spectrum_only);
    }
    void forward_in_place(float* data, int32_t order) const {
        vantrel::forward_in_place(transforms, data, order);
    }
    void inverse_in_place(float* data, int32_t order) const {
        vantrel::inverse_in_place(transforms, data, order);
    }
    void forward_into(const float* src, float* dst, int32_t order) const {
        vantrel::forward_into(transforms, src, dst, order);
    }
    void inverse_into(const float* src, float* dst, int32_t order) const {
        vantrel::inverse_into(transforms, src, dst, order);
    }

    const FftSpecs* transforms = nullptr;
};

}  // namespace vantrel
