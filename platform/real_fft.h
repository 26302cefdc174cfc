#pragma once
// Single-precision real FFT of any length over FFTW.
//
// Spectra are packed as N + 2 floats: Re0, 0, Re1, Im1, ..., Re(N/2), 0 (for
// odd N the last pair is Re((N-1)/2), Im((N-1)/2) and the two floats after it
// are unused). The forward transform is unscaled, the inverse divides by N.
// Both work in place (input and output the same buffer of N + 2 floats) and
// out of place; an out-of-place inverse leaves its input unchanged unless it
// is the destroying one.
//
// Creating and destroying a set-up is safe from any thread (planning is
// serialised); running one is safe from many threads at once.

#include <atomic>
#include <cstddef>
#include <memory>

namespace vantrel {

// What a set-up counts of its transforms for the one who hands the record
// in at its creation (none: nothing is counted): the transforms that went
// through the aligned copy.
struct TransformCounts {
    std::atomic<long long> copied{0};
};

class RealFft {
public:
    // A set-up for `length` >= 1 points with the plans of every direction
    // and placement made, or null when FFTW cannot plan them; it counts
    // into `counts` (null: nothing), which outlives it.
    static std::unique_ptr<RealFft> create(int length, TransformCounts* counts = nullptr);
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    int length() const { return n_; }
    // Bytes of work buffer a caller provides for a transform: 0, since FFTW
    // keeps what it needs inside its plans (callers that size a work buffer
    // from it get the smallest they allocate).
    std::size_t work_size() const;

    // Every transform runs the one plan of its direction and placement on
    // buffers of FFTW's alignment (16 bytes here; 64-byte aligned buffers
    // are on it everywhere). A buffer off that alignment is copied into one
    // that is on it and back, so the floats never depend on where a buffer
    // sits; such a caller only pays for the copies (needs_copy tells which
    // do).
    void forward(const float* in, float* out) const;
    void inverse(const float* in, float* out) const;
    // The inverse without the division by N: sample i of inverse() is
    // out[i] * scale() (the same single multiply), for callers that read
    // only a few samples of the result.
    void inverse_unscaled(const float* in, float* out) const;
    // inverse_unscaled from `in` into another buffer `out`, possibly
    // overwriting `in` (FFTW then needs no copy of the spectrum). From 512
    // points on it gives the floats of the in-place inverse_unscaled(in, in).
    void inverse_unscaled_destroying(float* in, float* out) const;
    float scale() const { return scale_; }
    // Makes the plans of every direction and placement now, those not made
    // yet (create makes them all, so this finds them made).
    void prepare_plans() const;
    // Makes the in-place forward and inverse plans now (the same).
    void prepare_in_place_plans() const;
    // How many plans this set-up has made so far (each is made once).
    int plans_made() const;
    // Whether a transform from `in` into `out` goes through the aligned
    // copy (either buffer off FFTW's alignment).
    static bool needs_copy(const float* in, const float* out);

private:
    struct Plans;
    RealFft(int n, TransformCounts* counts);
    int n_;
    float scale_;
    std::unique_ptr<Plans> plans_;
    TransformCounts* counts_;

    void run(int kind, float* in, float* out) const;
};

}  // namespace vantrel
