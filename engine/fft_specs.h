#pragma once
// The real-FFT set-ups of sizes 2^1 to 2^16 a run transforms with. The run
// owns one table (the program and the benchmark for their run, a test for
// itself), made before the engine exists and released after it, and hands
// it to the engine, which hands it down: every context a module is lent
// carries it (ModuleContextPair::transforms). Any thread may run its
// set-ups; each thread brings its own work buffer.

#include <array>
#include <memory>

#include "platform/real_fft.h"

namespace vantrel {

inline constexpr int kMinFftOrder = 1;
inline constexpr int kMaxFftOrder = 16;

// The faults a table is told to meet while it is built (a test hands them
// in; the run builds with none).
struct FftSpecFaults {
    int fail_order = 0;  // the order whose set-up fails to be created (0: none)
};

// The table is an object, not process-wide state: its constructor is the
// start-up (`init_fft_specs`), its destructor the release
// (`release_fft_specs`), and whether set-ups exist is whether the table
// does, so no library-started or built flag is kept. Two runs (or two tests)
// in one process each have their own table, and none sees another's.
class FftSpecs {
public:
    // Builds every order. A set-up that cannot be created records
    // "ippsFFTInitAlloc_R_32f failed, unable to proceed." in the ErrorSlot as
    // fatal, and the other orders are still built; one whose memory cannot
    // be had fails the table (std::bad_alloc), as any other allocation of
    // the processing objects does. Every set-up counts into `counts` (a
    // test's, which outlives the table; null in a run).
    explicit FftSpecs(FftSpecFaults faults = {}, TransformCounts* counts = nullptr);
    ~FftSpecs() = default;
    FftSpecs(const FftSpecs&) = delete;
    FftSpecs& operator=(const FftSpecs&) = delete;

    // The set-up of size 2^order, or null (order out of range, or its
    // creation failed).
    const RealFft* spec(int order) const;
    // The largest work-buffer size in bytes over the 16 orders.
    int largest_work_size() const { return largest_work_size_; }

private:
    std::array<std::unique_ptr<RealFft>, kMaxFftOrder + 1> specs_;  // index = order
    int largest_work_size_ = 0;
};

// Creates a real DFT set-up of any length (for the chain's rate
// conversions); null on failure, std::bad_alloc when its memory cannot be
// had. Safe from any thread.
std::unique_ptr<RealFft> create_dft_spec(int length);

}  // namespace vantrel
