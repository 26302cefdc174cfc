#include "platform/real_fft.h"

#include <fftw3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <emmintrin.h>

namespace vantrel {

namespace {
// FFTW's planner serves one caller at a time, in the order they came: a
// helper making a series of plans beside the set-up releases and retakes it
// between plans, and a plain mutex would let it take it straight back while
// the set-up, waiting for a single plan, sleeps until the whole series is
// done.
class PlannerLock {
public:
    void lock() {
        const uint32_t ticket = next_.fetch_add(1, std::memory_order_relaxed);
        for (uint32_t s = serving_.load(std::memory_order_acquire); s != ticket;
             s = serving_.load(std::memory_order_acquire))
            serving_.wait(s, std::memory_order_acquire);
    }
    void unlock() {
        serving_.fetch_add(1, std::memory_order_release);
        serving_.notify_all();
    }

private:
    std::atomic<uint32_t> next_{0};
    std::atomic<uint32_t> serving_{0};
};

PlannerLock& planner_lock() {
    static PlannerLock m;
    return m;
}
}  // namespace

// Plans for the directions and placements (the inverse also out of place
// with its input overwritten), each for buffers on FFTW's
// preferred alignment and for any alignment. Planning costs milliseconds
// even in FFTW's quickest mode, so each plan is made on its first use, under
// the planner lock, and kept; later runs only load the pointer.
enum PlanKind { kFwdOut, kFwdIn, kInvOut, kInvIn, kInvOutDestroy, kKinds };

struct RealFft::Plans {
    std::atomic<fftwf_plan> plan[kKinds][2]{};  // [kind][0 aligned, 1 unaligned]
};

RealFft::RealFft(int n) : n_(n), scale_(1.0f / static_cast<float>(n)), plans_(new Plans) {}

RealFft::~RealFft() {
    std::lock_guard<PlannerLock> lock(planner_lock());
    for (auto& kind : plans_->plan)
        for (auto& p : kind)
            if (fftwf_plan q = p.load()) fftwf_destroy_plan(q);
}

namespace {

fftwf_plan make_plan(int n, int kind, bool unaligned) {
    const std::size_t floats = static_cast<std::size_t>(n) + 2;
    float* a = fftwf_alloc_real(floats);
    float* b = fftwf_alloc_real(floats);
    fftwf_plan p = nullptr;
    if (a != nullptr && b != nullptr) {
        const unsigned flags = FFTW_ESTIMATE | (unaligned ? FFTW_UNALIGNED : 0u);
        auto* ca = reinterpret_cast<fftwf_complex*>(a);
        auto* cb = reinterpret_cast<fftwf_complex*>(b);
        switch (kind) {
            case kFwdOut: p = fftwf_plan_dft_r2c_1d(n, a, cb, flags); break;
            case kFwdIn: p = fftwf_plan_dft_r2c_1d(n, a, ca, flags); break;
            case kInvOut: p = fftwf_plan_dft_c2r_1d(n, cb, a, flags | FFTW_PRESERVE_INPUT); break;
            case kInvIn: p = fftwf_plan_dft_c2r_1d(n, ca, a, flags); break;
            case kInvOutDestroy:
                p = fftwf_plan_dft_c2r_1d(n, cb, a, flags | FFTW_DESTROY_INPUT);
                break;
        }
    }
    fftwf_free(a);
    fftwf_free(b);
    return p;
}

}  // namespace

static fftwf_plan plan_for(std::atomic<fftwf_plan> (&slots)[kKinds][2], int n, int kind,
                           bool unaligned) {
    std::atomic<fftwf_plan>& slot = slots[kind][unaligned ? 1 : 0];
    fftwf_plan p = slot.load(std::memory_order_acquire);
    if (p != nullptr) return p;
    std::lock_guard<PlannerLock> lock(planner_lock());
    p = slot.load(std::memory_order_relaxed);
    if (p == nullptr) {
        p = make_plan(n, kind, unaligned);
        slot.store(p, std::memory_order_release);
    }
    return p;
}

void RealFft::prepare_aligned_plans() const {
    for (int kind = 0; kind < kKinds; ++kind) plan_for(plans_->plan, n_, kind, false);
}

void RealFft::prepare_in_place_plans(bool unaligned) const {
    plan_for(plans_->plan, n_, kFwdIn, unaligned);
    plan_for(plans_->plan, n_, kInvIn, unaligned);
}

int RealFft::plans_made() const {
    int made = 0;
    for (const auto& kind : plans_->plan)
        for (const auto& p : kind)
            if (p.load(std::memory_order_acquire) != nullptr) ++made;
    return made;
}

std::unique_ptr<RealFft> RealFft::create(int length) {
    if (length < 1 || length > (1 << 24)) return nullptr;
    return std::unique_ptr<RealFft>(new RealFft(length));
}

std::size_t RealFft::work_size() const {
    return (static_cast<std::size_t>(n_) + 2) * sizeof(float);
}

void RealFft::forward(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // FFTW does not write the input of r2c
    const bool unaligned = fftwf_alignment_of(src) != 0 || fftwf_alignment_of(out) != 0;
    fftwf_plan p = plan_for(plans_->plan, n_, in == out ? kFwdIn : kFwdOut, unaligned);
    if (p == nullptr) {
        std::fill(out, out + n_ + 2, 0.0f);
        return;
    }
    fftwf_execute_dft_r2c(p, src, reinterpret_cast<fftwf_complex*>(out));
    // Pin the packed layout's zero imaginary parts exactly.
    out[1] = 0.0f;
    if ((n_ & 1) == 0) out[n_ + 1] = 0.0f;
}

bool RealFft::same_forward_plan(const float* in, const float* a, const float* b) const {
    if (in == a || in == b) return false;  // an in-place transform takes another plan
    auto unaligned = [in](const float* out) {
        return fftwf_alignment_of(const_cast<float*>(in)) != 0 ||
               fftwf_alignment_of(const_cast<float*>(out)) != 0;
    };
    return unaligned(a) == unaligned(b);
}

void RealFft::inverse_unscaled(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // preserved by the out-of-place plan
    const bool unaligned = fftwf_alignment_of(src) != 0 || fftwf_alignment_of(out) != 0;
    fftwf_plan p = plan_for(plans_->plan, n_, in == out ? kInvIn : kInvOut, unaligned);
    if (p == nullptr) {
        std::fill(out, out + n_, 0.0f);
        return;
    }
    fftwf_execute_dft_c2r(p, reinterpret_cast<fftwf_complex*>(src), out);
}

void RealFft::inverse_unscaled_destroying(float* in, float* out) const {
    if (in == out) {
        inverse_unscaled(in, out);
        return;
    }
    const bool unaligned = fftwf_alignment_of(in) != 0 || fftwf_alignment_of(out) != 0;
    fftwf_plan p = plan_for(plans_->plan, n_, kInvOutDestroy, unaligned);
    if (p == nullptr) {
        std::fill(out, out + n_, 0.0f);
        return;
    }
    fftwf_execute_dft_c2r(p, reinterpret_cast<fftwf_complex*>(in), out);
}

void RealFft::inverse(const float* in, float* out) const {
    inverse_unscaled(in, out);
    // Four samples at a time (the same single multiply per sample).
    const float scale = scale_;
    const int n = n_;
    const __m128 s4 = _mm_set1_ps(scale);
    int i = 0;
    for (; i + 4 <= n; i += 4) _mm_storeu_ps(out + i, _mm_mul_ps(_mm_loadu_ps(out + i), s4));
    for (; i < n; ++i) out[i] *= scale;
}

}  // namespace vantrel
