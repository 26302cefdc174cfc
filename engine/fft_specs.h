#pragma once
// The shared real-FFT set-ups of sizes 2^1 to 2^16, built once by main before
// the engine exists and released as the last step of main. Between the two,
// any thread may run them; each thread brings its own work buffer.

#include "platform/real_fft.h"

namespace vantrel {

inline constexpr int kMinFftOrder = 1;
inline constexpr int kMaxFftOrder = 16;

// Builds the table; a second call while it exists does nothing. A set-up
// that cannot be created records "ippsFFTInitAlloc_R_32f failed, unable to
// proceed." in the ErrorSlot as fatal, and the other orders are still built.
void init_fft_specs();

// Frees the set-ups when they exist; otherwise does nothing.
void release_fft_specs();

// The set-up of size 2^order, or null when it is not built (order out of
// range, not initialised, or its creation failed).
const RealFft* fft_spec(int order);

// The largest work-buffer size in bytes over the 16 orders (0 before init).
int fft_largest_work_size();

// Creates a real DFT set-up of any length (for the chain's rate
// conversions); null on failure. Safe from any thread.
std::unique_ptr<RealFft> create_dft_spec(int length);

namespace testing_hooks {
// Makes the creation of the set-up of `order` fail at the next
// init_fft_specs (0 for none).
void fail_fft_order(int order);
}  // namespace testing_hooks

}  // namespace vantrel
