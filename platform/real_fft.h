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
//
// Memory: the plans take theirs when the set-up is created, and a set-up
// whose memory cannot be had is not created (std::bad_alloc; when it was
// the FFT library's own, planning, none is created after it in the
// process: the run has run out of memory). A transform
// takes none from the FFT library (for some lengths with a large prime
// factor no plan runs without a buffer of its own: there it does, and one
// that cannot be had throws std::bad_alloc). A transform that runs on a
// copy of its input or on buffers off FFTW's alignment does so in the
// thread's aligned area, made (or grown) at the thread's first such
// transform of its length (std::bad_alloc when it cannot be had) and
// released when the thread ends.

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
    // into `counts` (null: nothing), which outlives it. std::bad_alloc when
    // the memory for its plans cannot be had (nothing of it is left).
    static std::unique_ptr<RealFft> create(int length, TransformCounts* counts = nullptr);
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    int length() const { return n_; }
    // Bytes of work buffer a caller provides for a transform: 0, since FFTW
    // keeps what it needs inside its plans (callers that size a work buffer
    // from it get the smallest they allocate).
    std::size_t work_size() const;

    // Every transform runs the one plan of its direction and placement
    // that allocates nothing (see real_fft.cpp) on buffers of FFTW's
    // alignment (16 bytes here; 64-byte aligned buffers are on it
    // everywhere). A buffer off that alignment is copied into one that is
    // on it and back, so the floats never depend on where a buffer sits;
    // such a caller only pays for the copies (needs_copy tells which do).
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

    void run(int transform, float* in, float* out) const;
};

// The FFT library's allocations outside its planning (those of transforms)
// since the process started, for tests.
long long fft_library_transform_allocations();

// A failure a test plants in the FFT library's allocations on this thread,
// as t_allocations_before_failure does in the program's own
// (platform/memory.h): while the count is 0 or more, each of the library's
// allocations takes one from it, and the one that finds it at 0 fails (the
// count is then -1). A plan that meets it fails its set-up with
// std::bad_alloc, and the library then plans nothing more in the process
// (see real_fft.cpp).
extern thread_local long t_library_allocations_before_failure;

}  // namespace vantrel
