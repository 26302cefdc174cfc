#include "engine/fft_specs.h"

#include <atomic>

#include "engine/error_slot.h"

namespace vantrel {

namespace {

std::atomic<int> g_fail_order{0};

}  // namespace

FftSpecs::FftSpecs() {
    const int fail_order = g_fail_order.load(std::memory_order_relaxed);
    for (int order = kMinFftOrder; order <= kMaxFftOrder; ++order) {
        specs_[order] = order == fail_order ? nullptr : RealFft::create(1 << order);
        if (!specs_[order]) {
            error_slot_set_static("ippsFFTInitAlloc_R_32f failed, unable to proceed.", true);
            continue;
        }
        const int size = static_cast<int>(specs_[order]->work_size());
        if (size > largest_work_size_) largest_work_size_ = size;
    }
}

const RealFft* FftSpecs::spec(int order) const {
    if (order < kMinFftOrder || order > kMaxFftOrder) return nullptr;
    return specs_[order].get();
}

std::unique_ptr<RealFft> create_dft_spec(int length) { return RealFft::create(length); }

namespace testing_hooks {
void fail_fft_order(int order) { g_fail_order.store(order, std::memory_order_relaxed); }
}  // namespace testing_hooks

}  // namespace vantrel
