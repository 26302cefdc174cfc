#include "platform/real_fft.h"

#include <fftw3.h>
#include <malloc.h>
#include <pthread.h>
#include <setjmp.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>

#include <emmintrin.h>

#include "platform/memory.h"
#include "platform/run_budget.h"

namespace vantrel {

namespace {

// What the calling thread is doing in the FFT library, in plain values (a
// thread leaves nothing of it to release when it ends): where an
// allocation of the library that fails goes back to (null: nowhere, so the
// library ends the program), whether the library is planning, and how many
// allocations it has made on this thread.
struct LibraryCall {
    sigjmp_buf* on_failure = nullptr;
    bool planning = false;
    long allocations = 0;
};

thread_local LibraryCall t_library_call;
static_assert(std::is_trivially_destructible_v<LibraryCall>);

// The library's allocations outside its planning since the process started:
// those of its transforms.
std::atomic<long long> g_transform_allocations{0};

}  // namespace

thread_local long t_library_allocations_before_failure = -1;

}  // namespace vantrel

// The FFT library takes every block of its own memory with memalign (its
// plans, their tables, the buffers some of its transforms take as they
// run), and when one cannot be had it ends the program (SIGABRT, after a
// line "fftw: ... assertion failed"). The program's own memalign, which
// stands in for the C library's in the whole process (nothing but the FFT
// library calls it), counts those allocations and, while the program has
// armed a way back around a call into the library (a plan being made, or a
// transform that allocates), takes a block that cannot be had back there:
// the call then fails on the program's own path ("out of memory"). A
// failure a test plants (t_library_allocations_before_failure) fails one of
// them as the system would.
extern "C" void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
    vantrel::LibraryCall& call = vantrel::t_library_call;
    ++call.allocations;
    if (!call.planning) vantrel::g_transform_allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    long& planted = vantrel::t_library_allocations_before_failure;
    if (planted < 0 || planted-- != 0) {
        // posix_memalign takes a power of two of at least a pointer's size,
        // as memalign makes of any other alignment.
        std::size_t a = sizeof(void*);
        while (a < alignment) a *= 2;
        if (posix_memalign(&p, a, bytes) != 0) p = nullptr;
    }
    if (p == nullptr && call.on_failure != nullptr) siglongjmp(*call.on_failure, 1);
    return p;
}

namespace vantrel {

namespace {

// Runs `call`, which calls into the FFT library, with the library's failed
// allocations coming back here: false when one failed (the call was left
// where it was, what it had taken kept by the library). `planning` counts
// its allocations as the planning's. Nothing between this frame and the
// library's allocation has anything to release: `call` is a plain lambda
// over the library's C functions.
template <typename Call>
bool call_library(bool planning, const Call& call) {
    const LibraryCall outer = t_library_call;
    sigjmp_buf back;
    if (sigsetjmp(back, 0) != 0) {
        t_library_call.on_failure = outer.on_failure;
        t_library_call.planning = outer.planning;
        return false;
    }
    t_library_call.on_failure = &back;
    t_library_call.planning = planning || outer.planning;
    call();
    t_library_call.on_failure = outer.on_failure;
    t_library_call.planning = outer.planning;
    return true;
}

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

// Whether an allocation of the library failed while it planned: the
// planner is left half-way through its own records then (a plan made after
// it may end the program), so the library plans nothing more in this
// process; the plans it made go on running and are destroyed as before.
// Memory ran out for the run, which ends.
std::atomic<bool> g_planner_cut_short{false};

}  // namespace

// Plans for the directions and placements (the inverse also out of place
// with its input overwritten), for buffers on FFTW's alignment. All of them
// are made when the set-up is created, under the planner lock, with the
// library's allocations guarded (a plan that cannot get its memory fails
// the set-up with std::bad_alloc), and each is run once then, its
// allocations counted. Some of FFTW's plans take a buffer each time they
// run: the out-of-place inverse that keeps its input (FFTW_PRESERVE_INPUT)
// copies the spectrum into one from 256 points on, the in-place inverse
// and some in-place forward transforms take one too. A transform is given
// to a plan that allocates nothing (a route): the set-up's own plan where
// it allocates nothing, else the out-of-place plan of its direction that
// may overwrite its input, run on a copy of the input in the thread's
// aligned area. That is what FFTW's own plan for the kept inverse does (it
// copies the spectrum into a buffer and runs the overwriting plan there),
// so it gives the same floats; so does the in-place inverse of the program's
// FFT orders. The in-place transforms of some DFT lengths (the rate
// conversions with "Ignore high frequencies" on: 5600 and 9408 points, for
// two) are FFTW plans of another shape, and their floats are now those of
// the out-of-place plan. Only for a length of which no plan runs without a
// buffer (some lengths with a large prime factor, as 1184 = 32 x 37 points,
// which only sample rates other than the usual ones give the rate
// conversions) does a transform allocate: its allocations are guarded, and
// one that fails throws std::bad_alloc.
// FFTW's plans for buffers of any alignment are slower and round
// differently, so none is made: a buffer off the alignment is copied.
enum PlanKind { kFwdOut, kFwdIn, kInvOut, kInvIn, kInvOutDestroy, kKinds };

// The transforms callers ask for.
enum Transform {
    kForward,         // out of place
    kForwardInPlace,  // in place
    kInverseKeeping,  // out of place, the spectrum kept
    kInverseInPlace,  // in place
    kInverseUsingUp,  // out of place, the spectrum overwritten
    kTransforms
};

namespace {

struct Route {
    fftwf_plan plan = nullptr;
    int kind = kFwdOut;         // the plan's kind
    bool copies_input = false;  // the plan runs on a copy of the input
    bool allocates = false;     // no plan of the transform runs without a buffer
};

struct PlanSet {
    std::atomic<fftwf_plan> plan[kKinds]{};
    // Whether each plan took memory as it ran (written before the plan is
    // published, read after it).
    bool allocates[kKinds]{};
    Route route[kTransforms]{};
};

}  // namespace

struct RealFft::Plans : PlanSet {};

RealFft::RealFft(int n, TransformCounts* counts)
    : n_(n), scale_(1.0f / static_cast<float>(n)), plans_(new Plans), counts_(counts) {}

RealFft::~RealFft() {
    std::lock_guard<PlannerLock> lock(planner_lock());
    for (auto& p : plans_->plan)
        if (fftwf_plan q = p.load()) fftwf_destroy_plan(q);
}

namespace {

bool is_forward(int kind) { return kind == kFwdOut || kind == kFwdIn; }
bool is_in_place(int kind) { return kind == kFwdIn || kind == kInvIn; }

void execute(fftwf_plan p, int kind, float* in, float* out) {
    if (is_forward(kind))
        fftwf_execute_dft_r2c(p, in, reinterpret_cast<fftwf_complex*>(out));
    else
        fftwf_execute_dft_c2r(p, reinterpret_cast<fftwf_complex*>(in), out);
}

struct MadePlan {
    fftwf_plan plan = nullptr;
    bool allocates = false;
};

// Plans `kind` for `n` points on the buffers `a` and `b` and runs the plan
// once on them (zeros), counting the library's allocations as it runs.
MadePlan plan_and_run(int n, int kind, float* a, float* b) {
    const unsigned flags = FFTW_ESTIMATE;
    auto* ca = reinterpret_cast<fftwf_complex*>(a);
    auto* cb = reinterpret_cast<fftwf_complex*>(b);
    MadePlan made;
    switch (kind) {
        case kFwdOut: made.plan = fftwf_plan_dft_r2c_1d(n, a, cb, flags); break;
        case kFwdIn: made.plan = fftwf_plan_dft_r2c_1d(n, a, ca, flags); break;
        case kInvOut:
            made.plan = fftwf_plan_dft_c2r_1d(n, cb, a, flags | FFTW_PRESERVE_INPUT);
            break;
        case kInvIn: made.plan = fftwf_plan_dft_c2r_1d(n, ca, a, flags); break;
        case kInvOutDestroy:
            made.plan = fftwf_plan_dft_c2r_1d(n, cb, a, flags | FFTW_DESTROY_INPUT);
            break;
    }
    if (made.plan == nullptr) return made;
    const long before = t_library_call.allocations;
    if (is_forward(kind))
        execute(made.plan, kind, a, is_in_place(kind) ? a : b);
    else
        execute(made.plan, kind, is_in_place(kind) ? a : b, a);
    made.allocates = t_library_call.allocations != before;
    return made;
}

// The plan of `kind` for `n` points, or none when FFTW cannot plan it;
// std::bad_alloc when its memory (or the run's) cannot be had. Called with
// the planner lock held.
MadePlan make_plan(int n, int kind) {
    if (g_planner_cut_short.load(std::memory_order_relaxed)) throw std::bad_alloc();
    const std::size_t floats = static_cast<std::size_t>(n) + 2;
    // Zeroed and on the 64-byte alignment, FFTW's among them.
    const AlignedArray<float> a = make_aligned_array<float>(floats);
    const AlignedArray<float> b = make_aligned_array<float>(floats);
    MadePlan made;
    float* const pa = a.get();
    float* const pb = b.get();
    if (!call_library(true, [n, kind, pa, pb, &made] { made = plan_and_run(n, kind, pa, pb); })) {
        g_planner_cut_short.store(true, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    return made;
}

bool on_alignment(const float* p) { return fftwf_alignment_of(const_cast<float*>(p)) == 0; }

// The route of a transform whose own plan is `own`, with `other` the
// out-of-place plan of its direction that overwrites a copy of its input
// (-1: none).
Route route_of(const PlanSet& plans, int own, int other) {
    if (!plans.allocates[own]) return Route{plans.plan[own].load(), own, false, false};
    if (other >= 0 && !plans.allocates[other])
        return Route{plans.plan[other].load(), other, true, false};
    return Route{plans.plan[own].load(), own, false, true};
}

// A thread's buffers on FFTW's alignment for transforms that run on a
// copy of their input or whose own buffers are off the alignment: grown to
// the longest such transform the thread ran, released when the thread
// ends. The area is a plain pointer and size, freed at the thread's end by
// the destructor of a key of the thread library, which needs nothing
// registered: a thread_local with a destructor registers it at its first
// use in each thread, and the C library ends the program when it cannot
// get the memory for that.
struct CopyArea {
    float* data = nullptr;
    std::size_t floats = 0;
};

thread_local CopyArea t_copy_area;
static_assert(std::is_trivially_destructible_v<CopyArea>);

void release_copy_area(void* data) {
    if (t_copy_area.data == data) t_copy_area = CopyArea{};
    aligned_free64(data);
}

pthread_key_t copy_area_key() {
    static const pthread_key_t key = [] {
        pthread_key_t k{};
        if (pthread_key_create(&k, &release_copy_area) != 0) throw std::bad_alloc();
        return k;
    }();
    return key;
}

// `floats` floats on the alignment; std::bad_alloc when they cannot be had.
float* copy_area(std::size_t floats) {
    CopyArea& area = t_copy_area;
    if (floats <= area.floats) return area.data;
    const pthread_key_t key = copy_area_key();
    auto* grown = static_cast<float*>(aligned_alloc64(floats * sizeof(float)));
    if (grown == nullptr) throw std::bad_alloc();
    if (pthread_setspecific(key, grown) != 0) {
        aligned_free64(grown);
        throw std::bad_alloc();
    }
    aligned_free64(area.data);
    area = CopyArea{grown, floats};
    return grown;
}

// Floats of one part of the copy area for `n` points: a whole number of
// 64-byte lines, so that both parts start on FFTW's alignment.
std::size_t area_part(int n) { return (static_cast<std::size_t>(n) + 2 + 15) & ~std::size_t{15}; }

void run_route(const Route& r, float* in, float* out) {
    if (!r.allocates) {
        execute(r.plan, r.kind, in, out);
        return;
    }
    if (!call_library(false, [&r, in, out] { execute(r.plan, r.kind, in, out); }))
        throw std::bad_alloc();
}

}  // namespace

void RealFft::run(int transform, float* in, float* out) const {
    const auto n = static_cast<std::size_t>(n_);
    const Route& r = plans_->route[transform];
    const bool aligned = !needs_copy(in, out);
    if (aligned && !r.copies_input) {
        run_route(r, in, out);
        return;
    }
    if (!aligned && counts_ != nullptr) counts_->copied.fetch_add(1, std::memory_order_relaxed);
    // The forward transform reads N floats and writes the spectrum's
    // N/2 + 1 bins, the inverse the other way round.
    const std::size_t bins = 2 * (n / 2 + 1);
    const bool forward = is_forward(r.kind);
    const std::size_t reads = forward ? n : bins;
    const std::size_t writes = forward ? bins : n;
    // The input into the area's first part; the result straight into `out`
    // when it is on the alignment (the input is in the area: `out` may be
    // the input's own buffer), else into the second part (the first for an
    // in-place plan) and copied out.
    const std::size_t part = area_part(n_);
    float* const a = copy_area(2 * part);
    float* const b = is_in_place(r.kind) ? a : on_alignment(out) ? out : a + part;
    std::copy_n(in, reads, a);
    run_route(r, a, b);
    if (b != out) std::copy_n(b, writes, out);
}

namespace {

fftwf_plan plan_for(PlanSet& plans, int n, int kind) {
    std::atomic<fftwf_plan>& slot = plans.plan[kind];
    fftwf_plan p = slot.load(std::memory_order_acquire);
    if (p != nullptr) return p;
    std::lock_guard<PlannerLock> lock(planner_lock());
    p = slot.load(std::memory_order_relaxed);
    if (p == nullptr) {
        const MadePlan made = make_plan(n, kind);
        plans.allocates[kind] = made.allocates;
        p = made.plan;
        slot.store(p, std::memory_order_release);
    }
    return p;
}

}  // namespace

void RealFft::prepare_plans() const {
    for (int kind = 0; kind < kKinds; ++kind) plan_for(*plans_, n_, kind);
}

void RealFft::prepare_in_place_plans() const {
    plan_for(*plans_, n_, kFwdIn);
    plan_for(*plans_, n_, kInvIn);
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
    PlanSet& plans = *fft->plans_;
    plans.route[kForward] = route_of(plans, kFwdOut, -1);
    plans.route[kForwardInPlace] = route_of(plans, kFwdIn, kFwdOut);
    plans.route[kInverseKeeping] = route_of(plans, kInvOut, kInvOutDestroy);
    plans.route[kInverseInPlace] = route_of(plans, kInvIn, kInvOutDestroy);
    plans.route[kInverseUsingUp] = route_of(plans, kInvOutDestroy, -1);
    return fft;
}

std::size_t RealFft::work_size() const { return 0; }

void RealFft::forward(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // no route writes the input of an out-of-place forward
    run(in == out ? kForwardInPlace : kForward, src, out);
    // Pin the packed layout's zero imaginary parts exactly.
    out[1] = 0.0f;
    if ((n_ & 1) == 0) out[n_ + 1] = 0.0f;
}

void RealFft::inverse_unscaled(const float* in, float* out) const {
    float* src = const_cast<float*>(in);  // kept: its route runs on a copy, or preserves it
    run(in == out ? kInverseInPlace : kInverseKeeping, src, out);
}

void RealFft::inverse_unscaled_destroying(float* in, float* out) const {
    run(in == out ? kInverseInPlace : kInverseUsingUp, in, out);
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

long long fft_library_transform_allocations() {
    return g_transform_allocations.load(std::memory_order_relaxed);
}

}  // namespace vantrel
