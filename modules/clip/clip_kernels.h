#pragma once
// The clipper's loops over independent bins and samples, several at a time:
// each gives, value by value, the floats of the plain loop it replaces (the
// same IEEE operations in the same order per element; min and max keep the
// operand order of std::min and std::max, so NaN and signed zeros come out as
// they did). Spectra are packed (Re0, Im0, Re1, Im1, ...).

#include <cstdint>

namespace vantrel {

// Bins 0 .. top of spectrum `s` scaled by min(1, ceiling x factor / |bin|)
// (|bin| floored at 1e-30, so a zero bin stays zero); `ceilings` is laid out
// like the spectrum.
void limit_bins_to_ceilings(float* s, const float* ceilings, int32_t top, float factor);

// m[k] = |bin k| for k in [0, bins).
void bin_magnitudes(const float* s, float* m, int32_t bins);

// Bins 0 .. n/2 of `s` held at k times the magnitude of the same bin of
// `ref`; a zero bin stays zero. The clipper's own form of the declipper's
// clamp_bins_to_reference (modules/restore), with its own vector path: the
// two are kept apart, as their vector paths are not shown to give the same
// floats, and one name cannot serve both in one program.
void hold_bins_to_reference(float* s, const float* ref, int32_t n, float k);

// x[i] held inside [-(level neg) e[i], (level pos) e[i]], for i in [0, n).
void hard_clip_to_envelope(float* x, const float* e, float level, float pos, float neg,
                           int32_t n);

// y[i] = x[i] where -guard < x[i] < guard, else 0 (NaN included); y may be x.
void copy_within_guard(const float* x, float* y, int32_t n, float guard);

// The final-limiter call's bass split clip: block[i] becomes the rest
// (block[i] - bass[i]) held inside +-rest_level e[i] plus the bass held
// inside +-bass_level e[i].
void clip_rest_and_bass(float* block, const float* bass, const float* e, float rest_level,
                        float bass_level, int32_t n);

// out[2k], out[2k + 1] = g times the same floats of `in`, for bins [from, to).
void scale_bin_run(const float* in, float* out, int32_t from, int32_t to, float g);

// True when none of x[0 .. n) is infinite or NaN.
bool all_finite(const float* x, int32_t n);

// The block ceilings at one reach q of the band weights: for bins
// [from, to), c[2k] = c[2k + 1] = (1 + (w[k] - 1) q) x[k] g[k] + 1e-8.
void weighted_ceilings(float* c, const float* w, const float* x, const float* g, float q,
                       int32_t from, int32_t to);

// The two-pass frame ceilings of the spectral clip against a reference from
// the frame's bin magnitudes m[0 .. bins): each the largest of the bin and its
// two neighbours (plus 1e-8), the four lowest bins raised by factors from 2
// down to 1.25 in steps of 0.25, written as pairs into `row` (bins >= 4).
void neighbour_ceilings(const float* m, float* row, int32_t bins);

// A frame's bin levels from its magnitudes t[0 .. bins), in place: plain,
// d t + 1e-8; weighted, ((w - 1) d + 1) t g + 1e-8.
void frame_bin_levels(float* t, const float* w, const float* g, float d, bool plain,
                      int32_t bins);

// The spread of up to four frames' ceilings, side by side: for each frame
// the upward spread of its levels t[0 .. half] into its row (pairs), the top
// bin cleared, then the downward spread from bin s (each bin at least the
// bin above it times h0 l / b, with l / b = l x inv_b).
void spread_frame_ceilings(const float* const* t, float* const* rows, int32_t frames,
                           int32_t half, int32_t s, float h0, float inv_b);

// The sample and bin loops above that have a wider form, in both forms: the
// portable one (four floats a step) and the AVX2 one (eight a step, the rest
// by the portable form), the same floats value by value. The kernels above
// take the AVX2 form where the processor has it (`cpu_has_avx2`); the tests
// compare the two. An AVX2 form runs only on a processor with AVX2.
namespace clip_paths {
void hard_clip_to_envelope_portable(float* x, const float* e, float level, float pos, float neg,
                                    int32_t n);
void hard_clip_to_envelope_avx2(float* x, const float* e, float level, float pos, float neg,
                                int32_t n);
void copy_within_guard_portable(const float* x, float* y, int32_t n, float guard);
void copy_within_guard_avx2(const float* x, float* y, int32_t n, float guard);
void clip_rest_and_bass_portable(float* block, const float* bass, const float* e,
                                 float rest_level, float bass_level, int32_t n);
void clip_rest_and_bass_avx2(float* block, const float* bass, const float* e, float rest_level,
                             float bass_level, int32_t n);
void scale_bin_run_portable(const float* in, float* out, int32_t from, int32_t to, float g);
void scale_bin_run_avx2(const float* in, float* out, int32_t from, int32_t to, float g);
}  // namespace clip_paths

}  // namespace vantrel
