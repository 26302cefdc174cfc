#include "engine/fft_specs.h"

#include <atomic>

#include "engine/error_slot.h"

namespace vantrel {

namespace {

// The table in use: written when a table is made or released (before and
// after the threads that read it run), read by every transform's caller.
std::atomic<const FftSpecs*> g_in_use{nullptr};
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
    previous_ = g_in_use.exchange(this, std::memory_order_acq_rel);
}

FftSpecs::~FftSpecs() { g_in_use.store(previous_, std::memory_order_release); }

const RealFft* FftSpecs::spec(int order) const {
    if (order < kMinFftOrder || order > kMaxFftOrder) return nullptr;
    return specs_[order].get();
}

const RealFft* fft_spec(int order) {
    const FftSpecs* t = g_in_use.load(std::memory_order_acquire);
    return t != nullptr ? t->spec(order) : nullptr;
}

int fft_largest_work_size() {
    const FftSpecs* t = g_in_use.load(std::memory_order_acquire);
    return t != nullptr ? t->largest_work_size() : 0;
}

std::unique_ptr<RealFft> create_dft_spec(int length) { return RealFft::create(length); }

namespace testing_hooks {
void fail_fft_order(int order) { g_fail_order.store(order, std::memory_order_relaxed); }
}  // namespace testing_hooks

}  // namespace vantrel
