/*
 * Builds the transform table once in the constructor; later lookups only read it, and an order
 * that failed stays null for the caller to test.
 */
#include "engine/fft_specs.h"

#include "engine/error_slot.h"

namespace vantrel {

FftSpecs::FftSpecs(FftSpecFaults faults, TransformCounts* counts) {
    const int fail_order = faults.fail_order;
    for (int order = kMinFftOrder; order <= kMaxFftOrder; ++order) {
        specs_[order] = order == fail_order ? nullptr : RealFft::create(1 << order, counts);
        if (!specs_[order]) {
            error_slot_set_static("ippsFFTInitAlloc_R_32f failed, unable to proceed.", true);
            continue;
        }
        // Keeps the running maximum, so one buffer of that size fits every order built.
        const int size = static_cast<int>(specs_[order]->work_size());
        if (size > largest_work_size_) largest_work_size_ = size;
    }
}

const RealFft* FftSpecs::spec(int order) const {
    // Order 0 has an array element but is never built.
    if (order < kMinFftOrder || order > kMaxFftOrder) return nullptr;
    return specs_[order].get();
}

std::unique_ptr<RealFft> create_dft_spec(int length) { return RealFft::create(length); }

}  // namespace vantrel
