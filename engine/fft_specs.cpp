#include "engine/fft_specs.h"

#include <array>
#include <memory>

#include "engine/error_slot.h"

namespace vantrel {

namespace {

struct FftTable {
    bool library_started = false;
    bool built = false;
    std::array<std::unique_ptr<RealFft>, kMaxFftOrder + 1> specs;  // index = order
    int largest_work_size = 0;
    int fail_order = 0;
};

FftTable& table() {
    static FftTable t;
    return t;
}

}  // namespace

void init_fft_specs() {
    FftTable& t = table();
    if (!t.library_started) t.library_started = true;  // FFTW needs no start-up step
    if (t.built) return;
    t.built = true;
    int largest = 0;
    for (int order = kMinFftOrder; order <= kMaxFftOrder; ++order) {
        t.specs[order] = order == t.fail_order ? nullptr : RealFft::create(1 << order);
        if (!t.specs[order]) {
            error_slot_set_static("ippsFFTInitAlloc_R_32f failed, unable to proceed.", true);
            continue;
        }
        int size = static_cast<int>(t.specs[order]->work_size());
        if (size > largest) largest = size;
    }
    t.largest_work_size = largest;
}

void release_fft_specs() {
    FftTable& t = table();
    if (!t.built) return;
    for (auto& s : t.specs) s.reset();
    t.built = false;
}

const RealFft* fft_spec(int order) {
    FftTable& t = table();
    if (!t.built || order < kMinFftOrder || order > kMaxFftOrder) return nullptr;
    return t.specs[order].get();
}

int fft_largest_work_size() { return table().largest_work_size; }

std::unique_ptr<RealFft> create_dft_spec(int length) { return RealFft::create(length); }

namespace testing_hooks {
void fail_fft_order(int order) { table().fail_order = order; }
}  // namespace testing_hooks

}  // namespace vantrel
