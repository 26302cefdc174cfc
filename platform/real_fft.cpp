#include "platform/real_fft.h"

#include <fftw3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

#include <emmintrin.h>

#include "platform/run_budget.h"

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
        uint32_t s = serving_.load(std::memory_order_acquire);
        if (s == ticket) return;
        RunBudgetPause pause;  // a processor place is not kept while waiting
        for (; s != ticket; s = serving_.load(std::memory_order_acquire))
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
// with its input overwritten), for buffers on FFTW's alignment. All of them
// are made when the set-up is created, under the planner lock: planning
// allocates, and FFTW ends the program when an allocation of its own fails,
// so no plan is left to a transform that runs while the audio is processed
// (and the plans run there allocate nothing). Runs only load the pointer.
// FFTW's plans for buffers of any alignment are slower and round
// differently, so none is made: a buffer off the alignment is copied.
enum PlanKind { kFwdOut, kFwdIn, kInvOut, kInvIn, kInvOutDestroy, kKinds };

struct RealFft::Plans {
    std::atomic<fftwf_plan> plan[kKinds]{};
};

RealFft::RealFft(int n, TransformCounts* counts)
    : n_(n), scale_(1.0f / static_cast<float>(n)), plans_(new Plans), counts_(counts) {}

RealFft::~RealFft() {
    std::lock_guard<PlannerLock> lock(planner_lock());
    for (auto& p : plans_->plan)
        if (fftwf_plan q = p.load()) fftwf_destroy_plan(q);
}

namespace {

fftwf_plan make_plan(int n, int kind) {
    const std::size_t floats = static_cast<std::size_t>(n) + 2;
    float* a = fftwf_alloc_real(floats);
    float* b = fftwf_alloc_real(floats);
    fftwf_plan p = nullptr;
    if (a != nullptr && b != nullptr) {
        const unsigned flags = FFTW_ESTIMATE;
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

fftwf_plan plan_for(std::atomic<fftwf_plan> (&slots)[kKinds], int n, int kind) {
    std::atomic<fftwf_plan>& slot = slots[kind];
    fftwf_plan p = slot.load(std::memory_order_acquire);
    if (p != nullptr) return p;
    std::lock_guard<PlannerLock> lock(planner_lock());
    p = slot.load(std::memory_order_relaxed);
    if (p == nullptr) {
        p = make_plan(n, kind);
        slot.store(p, std::memory_order_release);
    }
    return p;
}

bool on_alignment(const float* p) { return fftwf_alignment_of(const_cast<float*>(p)) == 0; }

bool is_forward(int kind) { return kind == kFwdOut || kind == kFwdIn; }

void execute(fftwf_plan p, int kind, float* in, float* out) {
    if (is_forward(kind))
        fftwf_execute_dft_r2c(p, in, reinterpret_cast<fftwf_complex*>(out));
    else
        fftwf_execute_dft_c2r(p, reinterpret_cast<fftwf_complex*>(in), out);
}

// A thread's buffers on FFTW's alignment for transforms whose own buffers
// are off it: grown to the largest transform the thread copied, kept until
// the thread ends.
class CopyArea {
public:
    CopyArea() = default;
    CopyArea(const CopyArea&) = delete;
    CopyArea& operator=(const CopyArea&) = delete;
    ~CopyArea() { fftwf_free(data_); }

    // `floats` floats on the alignment, or null when they cannot be had.
    float* get(std::size_t floats) {
        if (floats > size_) {
            fftwf_free(data_);
            data_ = fftwf_alloc_real(floats);
            size_ = data_ != nullptr ? floats : 0;
        }
        return data_;
    }

private:
    float* data_ = nullptr;
    std::size_t size_ = 0;
};

thread_local CopyArea t_copy_area;

}  // namespace

void RealFft::run(int kind, float* in, float* out) const {
    const auto n = static_cast<std::size_t>(n_);
    // The forward transform reads N floats and writes the spectrum's
    // N/2 + 1 bins, the inverse the other way round.
    const std::size_t bins = 2 * (n / 2 + 1);
    const std::size_t reads = is_forward(kind) ? n : bins;
    const std::size_t writes = is_forward(kind) ? bins : n;
    fftwf_plan p = plan_for(plans_->plan, n_, kind);
    if (p != nullptr && !needs_copy(in, out)) {
        execute(p, kind, in, out);
        return;
    }
    // Both copies start on FFTW's alignment: the second a whole number of
    // 64-byte lines after the first.
    const std::size_t room = (n + 2 + 15) & ~std::size_t{15};
    float* a = p != nullptr ? t_copy_area.get(2 * room) : nullptr;
    if (a == nullptr) {
        std::fill(out, out + writes, 0.0f);
        return;
    }
    if (counts_ != nullptr) counts_->copied.fetch_add(1, std::memory_order_relaxed);
    float* b = in == out ? a : a + room;
    std::copy_n(in, reads, a);
    execute(p, kind, a, b);
    std::copy_n(b, writes, out);
}

void RealFft::prepare_plans() const {
    for (int kind = 0; kind < kKinds; ++kind) plan_for(plans_->plan, n_, kind);
}

void RealFft::prepare_in_place_plans() const {
    plan_for(plans_->plan, n_, kFwdIn);
    plan_for(plans_->plan, n_, kInvIn);
}

int RealFft::plans_made() const {
    int made = 0;
    for (const auto& p : plans_->plan)
        if (p.load(std::memory_order_acquire) != nullptr) ++made;
    return made;
}

bool RealFft::needs_copy(const float* in, const float* out) {
    return !on_alignment(in) || !on_alignment(out);
}

std::unique_ptr<RealFft> RealFft::create(int length, TransformCounts* counts) {
    if (length < 1 || length > (1 << 24)) return nullptr;
    std::unique_ptr<RealFft> fft(new RealFft(length, counts));
    fft->prepare_plans();
    // A set-up that could not plan every transform is none.
    if (fft->plans_made() != kKinds) return nullptr;
    return fft;
}

std::size_t RealFft::work_size() const { return 0; }

void RealFft::forward(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // FFTW does not write the input of r2c
    run(in == out ? kFwdIn : kFwdOut, src, out);
    // Pin the packed layout's zero imaginary parts exactly.
    out[1] = 0.0f;
    if ((n_ & 1) == 0) out[n_ + 1] = 0.0f;
}

void RealFft::inverse_unscaled(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // preserved by the out-of-place plan
    run(in == out ? kInvIn : kInvOut, src, out);
}

void RealFft::inverse_unscaled_destroying(float* in, float* out) const {
    run(in == out ? kInvIn : kInvOutDestroy, in, out);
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
