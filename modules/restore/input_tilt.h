#pragma once
// The input tilt estimate: a clipped signal whose frequency components all
// had their phase turned by one angle no longer shows flat tops. The
// estimator finds the angle a (a fraction of pi: 0.5 = 90 degrees) at which
// the rotation x cos(a pi) + H{x} sin(a pi) of a block (H the Hilbert
// transform) is flattest, that is, where its largest minus its smallest
// sample is smallest, and follows it slowly from block to block.
//
// Glossary: the spectrum is a packed real-FFT spectrum of N = 2^order
// samples (N + 2 floats); `range` = largest - smallest over the samples 32 to
// N - 33; B the best angle of a search, S its sharpness (0..1), E the kept
// estimate.

#include <array>
#include <cstdint>

namespace vantrel {

class FftSpecs;

// The tilt settings of the declipper ("Declipper" section), angles in
// fractions of pi.
struct InputTiltSettings {
    uint8_t measure = 1;            // `DcTiltOn`: measure; clear: the default is used
    uint8_t required = 0;           // `DcChkTil`: no marking without a clear minimum
    float default_angle = 0.0f;     // `DcTilDef`: used when not measuring, and drifted back to
    float minimum = -0.25f;         // `DcTilMin`
    float maximum = 0.25f;          // `DcTilMax`
    float max_move = 0.027777778f;  // `DcTilMov`: largest change per block, and the drift speed
    float not_below = 2040.0f;  // `DcNotBel`: a candidate counts only when it reaches this level
};

// One block's answer: the angle to remove and whether clipped samples may
// be marked at all.
struct InputTiltResult {
    float angle = 0.0f;
    bool marking_allowed = true;
};

// Extremes of one rotated block.
struct RotatedExtremes {
    float largest = 0.0f;
    float smallest = 0.0f;
};

// Rotates every bin 1 .. N/2 - 1 of `spectrum` by e^(-i a pi) (bin 0 and the
// Nyquist bin unchanged) into `out` (N + 2 floats), transforms it back in
// place (left unscaled: N times the rotated block) and returns the largest
// and smallest sample of the rotated block over the samples 32 to N - 33,
// both started at 0. N < 68 (or no transform of that size in
// `transforms`) gives (0, 0). With `work` (another N + 2
// floats; 64-byte aligned, as `out`) blocks of 512 samples on are rotated
// there and transformed into `out`, which spares FFTW the copy of its
// in-place inverse and gives the same floats.
RotatedExtremes rotated_extremes(const FftSpecs* transforms, const float* spectrum, int32_t order,
                                 float* out, float angle, float* work = nullptr);

// The estimate of one channel, kept from block to block.
class InputTiltEstimator {
public:
    // One entry of the search table.
    struct Entry {
        float angle = 0.0f;
        float range = 0.0f;
        float largest = 0.0f;
        float smallest = 0.0f;
    };
    static constexpr int32_t kMaxEntries = 59;  // 1 + 2 x 28 halvings + 2 checks
    static constexpr int32_t kDefaultHop = 1024;

    // Forget the estimate: angle 0, the next valid measurement is taken as it is.
    void reset();

    // Measures one block (`spectrum` of 2^order samples, `scratch` N + 2
    // floats, the transforms of `transforms`) and moves the estimate; `hop` sets the drift rate. The same as
    // advance(measure(...)).
    InputTiltResult update(const FftSpecs* transforms, const float* spectrum, int32_t order,
                           float* scratch, const InputTiltSettings& s, int32_t hop = kDefaultHop);

    // One block's search, which does not depend on the estimate.
    struct Measurement {
        bool measured = false;  // clear: the settings ask for the default angle
        bool valid = false;
        bool marking_allowed = true;
        float best = 0.0f;
        float sharpness = 0.0f;
    };
    // The search alone: fills the table, leaves the estimate. `work`, when
    // given, is rotated_extremes' second buffer.
    Measurement measure(const FftSpecs* transforms, const float* spectrum, int32_t order,
                        float* scratch, const InputTiltSettings& s, float* work = nullptr);
    // Moves the estimate by a block's measurement (in block order).
    InputTiltResult advance(const Measurement& m, int32_t order, const InputTiltSettings& s,
                            int32_t hop = kDefaultHop);

    float estimate() const { return estimate_; }
    bool first() const { return first_; }
    // The table of the last measurement, sorted by angle.
    const Entry* table() const { return table_.data(); }
    int32_t table_size() const { return count_; }

private:
    Entry eval(const FftSpecs* transforms, const float* spectrum, int32_t order, float* scratch,
               float angle, float* work);

    float estimate_ = 0.0f;
    bool first_ = true;
    std::array<Entry, kMaxEntries> table_{};
    int32_t count_ = 0;
};

}  // namespace vantrel
