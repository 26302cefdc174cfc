#pragma once
// Floating-point control of the calling thread, and the processor's vector
// instructions.

namespace vantrel {

// Flush results below the normal range to zero and treat such inputs as zero
// (FTZ and DAZ). Every processing thread calls this when it starts, so tiny
// values in decaying filters never slow the arithmetic down.
void enable_flush_to_zero();

// True when both FTZ and DAZ are on for the calling thread.
bool flush_to_zero_enabled();

// True when the processor runs AVX instructions (looked up once), for the
// kernels that pick a wider form at run time.
bool cpu_has_avx();

// True when the processor runs AVX2 instructions (looked up once): the
// kernels with a wider form choose it by this, so one program runs on
// processors with and without them.
bool cpu_has_avx2();

}  // namespace vantrel
