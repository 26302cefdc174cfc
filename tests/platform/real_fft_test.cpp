#include "platform/real_fft.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "platform/memory.h"
#include "platform/random.h"
#include "tests/support/leak_check_pause.h"

namespace {

// The FFT library's blocks taken on this thread, counted where the library
// takes every block of its own memory (fftwf_kernel_malloc, under the
// allocation function the program gives it), so that the count does not
// rest on the program's own.
thread_local long t_library_blocks = 0;

}  // namespace

extern "C" void* fftwf_kernel_malloc(std::size_t bytes) {
    using Allocate = void* (*)(std::size_t);
    static const auto library = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "fftwf_kernel_malloc"));
    ++t_library_blocks;
    return library(bytes);
}

namespace vantrel {
namespace {

using test_support::LeakCheckPause;

std::vector<float> noise(int n, uint32_t seed) {
    Rand15 r(seed);
    std::vector<float> v(n + 2, 0.0f);
    for (int i = 0; i < n; ++i) v[i] = r.next() / 16383.5f - 1.0f;
    return v;
}

// Naive DFT in double of real input, packed like the FFT output.
std::vector<double> naive_packed(const std::vector<float>& x, int n) {
    std::vector<double> out(n + 2, 0.0), c(n), s(n);
    for (int m = 0; m < n; ++m) {
        c[m] = std::cos(-2.0 * M_PI * m / n);
        s[m] = std::sin(-2.0 * M_PI * m / n);
    }
    for (int k = 0; k <= n / 2; ++k) {
        double re = 0, im = 0;
        long long m = 0;
        for (int t = 0; t < n; ++t, m += k) {
            if (m >= n) m -= n;
            re += x[t] * c[m];
            im += x[t] * s[m];
        }
        out[2 * k] = re;
        out[2 * k + 1] = im;
    }
    return out;
}

TEST(RealFft, DftOfOddAndComposedLengthsMatchesNaiveDft) {
    for (int n : {5600, 4704, 1400, 4200, 7, 1}) {
        SCOPED_TRACE(n);
        auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr);
        const auto x = noise(n, 7);
        std::vector<float> spec(n + 2);
        fft->forward(x.data(), spec.data());
        const auto ref = naive_packed(x, n);
        // Single-precision FFT error grows like log N; relative to the
        // spectrum's size (about sqrt(N) for unit noise) it stays ~1e-6.
        const double tol = 1e-5 * std::sqrt(static_cast<double>(n)) * 4;
        const int bins = n / 2 + 1;
        for (int i = 0; i < 2 * bins; ++i) ASSERT_NEAR(spec[i], ref[i], tol) << "index " << i;
        // Inverse brings the signal back, scaled by 1/N.
        std::vector<float> back(n + 2);
        fft->inverse(spec.data(), back.data());
        for (int i = 0; i < n; ++i) ASSERT_NEAR(back[i], x[i], 1e-5) << "sample " << i;
    }
}

TEST(RealFft, OutOfPlaceInverseLeavesItsInputUnchanged) {
    const int n = 1024;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    auto x = noise(n, 3);
    std::vector<float> spec(n + 2), back(n + 2);
    fft->forward(x.data(), spec.data());
    const auto before = spec;
    fft->inverse(spec.data(), back.data());
    EXPECT_EQ(spec, before);
    // And the forward transform leaves its input unchanged as well.
    const auto x_before = x;
    fft->forward(x.data(), spec.data());
    EXPECT_EQ(x, x_before);
}

// The destroying inverse gives the in-place inverse's floats from 512
// points on (callers switch placement only there) on buffers of FFTW's
// alignment, and a call with one buffer is the in-place inverse.
TEST(RealFft, DestroyingInverseGivesTheInPlaceFloatsFrom512Points) {
    for (int n : {512, 1024, 2048, 4096, 8192}) {
        SCOPED_TRACE(::testing::Message() << n << " points");
        auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr);
        auto store = make_aligned_array<float>(3 * (n + 16));
        float* in_place = store.get();
        float* spectrum = in_place + (n + 16);
        float* out = spectrum + (n + 16);
        for (uint32_t seed : {5u, 6u, 7u}) {
            const auto x = noise(n, seed);
            fft->forward(x.data(), in_place);
            std::copy(in_place, in_place + n + 2, spectrum);
            fft->inverse_unscaled(in_place, in_place);
            fft->inverse_unscaled_destroying(spectrum, out);
            ASSERT_EQ(0, std::memcmp(in_place, out, sizeof(float) * n)) << seed;
            // One buffer for both: in place.
            fft->forward(x.data(), spectrum);
            fft->inverse_unscaled_destroying(spectrum, spectrum);
            ASSERT_EQ(0, std::memcmp(in_place, spectrum, sizeof(float) * n)) << seed;
        }
    }
}

// The destroying inverse into another buffer also gives the floats of the
// inverse that keeps its spectrum (into another buffer too), from 512 points
// on, on buffers of FFTW's alignment: the band split uses up its band
// spectra this way.
TEST(RealFft, DestroyingInverseGivesTheKeepingInverseFloatsFrom512Points) {
    for (int n : {512, 1024, 2048, 4096, 8192}) {
        SCOPED_TRACE(::testing::Message() << n << " points");
        auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr);
        auto store = make_aligned_array<float>(3 * (n + 16));
        float* spectrum = store.get();
        float* kept = spectrum + (n + 16);
        float* out = kept + (n + 16);
        for (uint32_t seed : {5u, 6u, 7u}) {
            const auto x = noise(n, seed);
            fft->forward(x.data(), spectrum);
            const std::vector<float> before(spectrum, spectrum + n + 2);
            fft->inverse(spectrum, kept);
            ASSERT_TRUE(std::equal(before.begin(), before.end(), spectrum)) << seed;
            fft->inverse_unscaled_destroying(spectrum, out);
            for (int i = 0; i < n; ++i) out[i] *= fft->scale();
            ASSERT_EQ(0, std::memcmp(kept, out, sizeof(float) * n)) << seed;
        }
    }
}

TEST(RealFft, WorksOnBuffersOfAnyAlignment) {
    const int n = 256;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    std::vector<float> storage(n + 8, 0.0f);
    float* odd = storage.data() + 1;  // 4-byte aligned only
    auto x = noise(n, 11);
    std::copy(x.begin(), x.begin() + n, odd);
    fft->forward(odd, odd);
    fft->inverse(odd, odd);
    for (int i = 0; i < n; ++i) ASSERT_NEAR(odd[i], x[i], 1e-6);
}

// One transform of every kind, from `in` into `out` (the same buffer for an
// in-place one).
enum class Op { kForward, kInverse, kInverseUnscaled, kInverseDestroying };

void transform(const RealFft& fft, Op op, float* in, float* out) {
    switch (op) {
        case Op::kForward: fft.forward(in, out); break;
        case Op::kInverse: fft.inverse(in, out); break;
        case Op::kInverseUnscaled: fft.inverse_unscaled(in, out); break;
        case Op::kInverseDestroying: fft.inverse_unscaled_destroying(in, out); break;
    }
}

TEST(RealFft, TheFloatsDoNotDependOnWhereTheBuffersSit) {
    // Every direction and placement gives the same bytes on buffers of any
    // alignment as on 64-byte aligned ones: offsets of 1 to 3 floats are off
    // FFTW's alignment, 4 and 8 floats on it but off 32 and 64 bytes. Only
    // the buffers off FFTW's alignment go through the aligned copy.
    struct Case {
        const char* name;
        Op op;
        bool in_place;
    };
    const Case cases[] = {
        {"forward, out of place", Op::kForward, false},
        {"forward, in place", Op::kForward, true},
        {"inverse, out of place", Op::kInverse, false},
        {"inverse, in place", Op::kInverse, true},
        {"unscaled inverse, in place", Op::kInverseUnscaled, true},
        {"inverse using up its input", Op::kInverseDestroying, false},
    };
    for (const int n : {8192, 4704, 256, 7}) {
        TransformCounts counts;  // outlives the set-up
        auto fft = RealFft::create(n, &counts);
        ASSERT_NE(fft, nullptr);
        const auto x = noise(n, 31);
        const std::size_t stride = (static_cast<std::size_t>(n) + 32) & ~std::size_t{15};
        auto store = make_aligned_array<float>(4 * stride);
        for (const Case& c : cases) {
            // The reference: both buffers 64-byte aligned.
            float* ref_in = store.get();
            float* ref_out = c.in_place ? ref_in : store.get() + stride;
            std::copy(x.begin(), x.end(), ref_in);
            const long long copies_before = counts.copied.load();
            EXPECT_FALSE(RealFft::needs_copy(ref_in, ref_out));
            transform(*fft, c.op, ref_in, ref_out);
            EXPECT_EQ(counts.copied.load(), copies_before) << c.name << ", n " << n;
            const std::size_t written = c.op == Op::kForward ? 2 * (n / 2 + 1) : n;
            for (const int in_offset : {1, 2, 3, 4, 8}) {
                for (const int out_offset : {0, 1, 4}) {
                    SCOPED_TRACE(::testing::Message() << c.name << ", n " << n << ", in +"
                                                      << in_offset << ", out +" << out_offset);
                    float* in = store.get() + 2 * stride + in_offset;
                    float* out = c.in_place ? in : store.get() + 3 * stride + out_offset;
                    std::copy(x.begin(), x.end(), in);
                    const long long before = counts.copied.load();
                    transform(*fft, c.op, in, out);
                    ASSERT_EQ(0, std::memcmp(out, ref_out, sizeof(float) * written));
                    const bool off = in_offset % 4 != 0 || (!c.in_place && out_offset % 4 != 0);
                    EXPECT_EQ(RealFft::needs_copy(in, out), off);
                    EXPECT_EQ(counts.copied.load() - before, off ? 1 : 0);
                    if (c.in_place) break;
                }
            }
        }
    }
}

TEST(RealFft, EveryPlanIsMadeWithTheSetUpAndTransformsMakeNone) {
    // A set-up makes the plans of every direction and placement when it is
    // created (planning allocates, and FFTW ends the program when its own
    // allocation fails: no plan may be left to a transform). Its plans are
    // those of any other set-up of the length: a set-up created on another
    // thread gives the floats of one created here, on buffers on FFTW's
    // alignment and off it.
    struct Case {
        const char* name;
        int n;
        int offset;  // floats off an aligned start (1: off FFTW's alignment)
    };
    const Case cases[] = {
        {"aligned buffer", 1024, 0},
        {"unaligned buffer", 512, 1},
        {"aligned buffer, a length of DFT", 1470, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RealFft> other;
        std::thread creator([&] { other = RealFft::create(c.n); });
        creator.join();
        auto here = RealFft::create(c.n);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(here, nullptr);
        EXPECT_EQ(other->plans_made(), 5);
        EXPECT_EQ(here->plans_made(), 5);
        const auto x = noise(c.n, 41);
        auto store = make_aligned_array<float>(2 * (c.n + 16));
        float* a = store.get() + c.offset;
        float* b = store.get() + (c.n + 16) + c.offset;
        std::copy(x.begin(), x.begin() + c.n, a);
        std::copy(x.begin(), x.begin() + c.n, b);
        other->forward(a, a);
        here->forward(b, b);
        ASSERT_EQ(0, std::memcmp(a, b, sizeof(float) * (c.n + 2))) << "forward";
        other->inverse(a, a);
        here->inverse(b, b);
        ASSERT_EQ(0, std::memcmp(a, b, sizeof(float) * c.n)) << "inverse";
        for (int i = 0; i < c.n; ++i) ASSERT_NEAR(a[i], x[i], 1e-5f) << i;
        EXPECT_EQ(other->plans_made(), 5) << "no plan made on use";
    }
}

TEST(RealFft, SetUpsCreatedConcurrentlyAllWork) {
    constexpr int kThreads = 8;
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &good] {
            for (int rep = 0; rep < 4; ++rep) {
                const int n = 1344 + 64 * t + 16 * rep;
                auto fft = RealFft::create(n);
                if (!fft) return;
                auto x = noise(n, t + 1);
                std::vector<float> s(n + 2), b(n + 2);
                fft->forward(x.data(), s.data());
                fft->inverse(s.data(), b.data());
                for (int i = 0; i < n; ++i)
                    if (std::fabs(b[i] - x[i]) > 1e-5f) return;
            }
            good.fetch_add(1);
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(good.load(), kThreads);
}

TEST(RealFft, OneSetUpRunFromManyThreadsAtOnceGivesOneResult) {
    // The first runs race to make the plans; all must agree.
    const int n = 4704;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    const auto x = noise(n, 5);
    std::vector<float> ref(n + 2);
    std::vector<std::vector<float>> got(8, std::vector<float>(n + 2));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] { fft->forward(x.data(), got[t].data()); });
    for (auto& th : threads) th.join();
    fft->forward(x.data(), ref.data());
    for (int t = 0; t < 8; ++t) EXPECT_EQ(got[t], ref) << "thread " << t;
}

TEST(RealFft, PlansAskedForDuringASeriesOfPlansAreMadeInTheirTurn) {
    // A helper creates a long series of set-ups, taking the planner for each
    // of their plans in turn; a set-up created meanwhile gets each of its
    // plans after the plan under way, not after the whole series.
    constexpr int kSeries = 96;
    constexpr int kWanted = 8;
    std::vector<std::unique_ptr<RealFft>> series(kSeries);
    std::atomic<int> made{0};
    std::atomic<bool> first_made{false};
    std::thread helper([&] {
        for (int i = 0; i < kSeries; ++i) {
            series[static_cast<std::size_t>(i)] = RealFft::create(2048 + 32 * i);
            made.fetch_add(1);
            if (!first_made.exchange(true)) first_made.notify_all();
        }
    });
    first_made.wait(false);
    for (int i = 0; i < kWanted; ++i) {
        const int n = 3000 + 2 * i;
        auto wanted = RealFft::create(n);
        ASSERT_NE(wanted, nullptr);
        EXPECT_EQ(wanted->plans_made(), 5);
    }
    const int made_before = made.load();
    helper.join();
    // In turn: about one of the helper's plans per plan asked for.
    EXPECT_LT(made_before, kSeries / 3);
}

TEST(RealFft, RejectsLengthsItCannotPlan) {
    EXPECT_EQ(RealFft::create(0), nullptr);
    EXPECT_EQ(RealFft::create(-4), nullptr);
}

// ---- The FFT library's memory: FFTW ends the program (SIGABRT) when one of
// its own allocations fails. No transform of the lengths the program uses
// takes memory from it (so none can end the program when memory runs short
// while the audio is processed), a set-up whose plans cannot get their
// memory fails with std::bad_alloc, and a transform of a length whose every
// plan takes a buffer throws std::bad_alloc when that buffer cannot be had.

// The lengths the program transforms with: its FFT orders 1 to 16, and the
// DFT lengths of the chain's rate conversions at the usual sample rates
// (22.05 to 192 kHz, "Ignore high frequencies" on, every latency and
// cut-off): the block at the processing rate's base, twice and four times
// it.
std::vector<int> program_lengths() {
    std::vector<int> lengths;
    for (int order = 1; order <= 16; ++order) lengths.push_back(1 << order);
    for (int n : {576,   640,   672,   768,   1120,  1152,  1280,  1344,  1440,  1536,  2240,
                  2304,  2400,  2560,  2688,  2880,  3072,  4480,  4608,  4704,  4800,  5120,
                  5376,  5600,  5760,  6144,  8960,  9216,  9408,  9600,  10240, 10752, 11200,
                  11520, 12288, 17920, 18432, 18816, 19200, 20480, 21504, 22400, 23040, 24576})
        lengths.push_back(n);
    return lengths;
}

// Every direction and placement, on buffers on FFTW's alignment and off it,
// takes no block of the library's; the inverses that keep their spectrum
// keep it whole. (The inverse that kept its spectrum was FFTW's
// FFTW_PRESERVE_INPUT plan, which takes a buffer for each transform from 256
// points on, and the in-place inverse took one from 512.)
TEST(FftLibraryMemory, NoTransformOfALengthTheProgramUsesTakesMemoryFromTheLibrary) {
    struct Case {
        const char* name;
        Op op;
        bool in_place;
        bool keeps_input;
    };
    const Case cases[] = {
        {"forward, out of place", Op::kForward, false, true},
        {"forward, in place", Op::kForward, true, false},
        {"inverse, out of place", Op::kInverse, false, true},
        {"inverse, in place", Op::kInverse, true, false},
        {"unscaled inverse, out of place", Op::kInverseUnscaled, false, true},
        {"unscaled inverse, in place", Op::kInverseUnscaled, true, false},
        {"inverse using up its input", Op::kInverseDestroying, false, false},
        {"inverse using up its input, in place", Op::kInverseDestroying, true, false},
    };
    int transforms = 0;
    const long long counted_before = fft_library_transform_allocations();
    for (const int n : program_lengths()) {
        auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr) << n;
        const auto x = noise(n, 17);
        const std::size_t stride = (static_cast<std::size_t>(n) + 32) & ~std::size_t{15};
        auto store = make_aligned_array<float>(2 * stride);
        for (const Case& c : cases) {
            for (const int offset : {0, 1}) {
                SCOPED_TRACE(::testing::Message()
                             << c.name << ", " << n << " points, buffers +" << offset << " floats");
                float* in = store.get() + offset;
                float* out = c.in_place ? in : store.get() + stride + offset;
                // The first transform of its kind on the thread makes the
                // thread's aligned area (the program's memory, not the
                // library's); the second is counted.
                for (int round = 0; round < 2; ++round) {
                    std::copy(x.begin(), x.end(), in);
                    const long before = t_library_blocks;
                    transform(*fft, c.op, in, out);
                    EXPECT_EQ(t_library_blocks - before, 0);
                    if (c.keeps_input) {
                        EXPECT_TRUE(std::equal(x.begin(), x.begin() + n, in)) << "input changed";
                    }
                }
                ++transforms;
            }
        }
    }
    EXPECT_EQ(transforms, 60 * 8 * 2);
    EXPECT_EQ(fft_library_transform_allocations() - counted_before, 0);
}

// A set-up whose plans cannot get their memory is not made: std::bad_alloc,
// wherever the failure falls. Among the buffers the plans are made on (the
// program's own memory) the library plans on afterwards, the same plans.
// Among the library's own allocations for its plans each failure ended the
// program before (SIGABRT, "fftw: alloc.c:29: assertion failed: p"); the
// library is left half-way through its planner's records then and plans
// nothing more in the process (std::bad_alloc again), so each runs in a
// child process of its own.
TEST(FftLibraryMemory, ASetUpWhosePlansCannotGetTheirMemoryFailsWithBadAlloc) {
    // The library's first plan in the process sets the library up, and its
    // first plans of a length search further than later ones: made first,
    // so that the failures below fall into plans as every later set-up of
    // the length makes them.
    const int n = 4704;
    const auto x = noise(n, 23);
    std::vector<float> reference(x.size());
    {
        const auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr);
        fft->forward(x.data(), reference.data());
    }
    // The allocations of a whole set-up, of both kinds, counted.
    const long counted = 1L << 30;
    t_allocations_before_failure = counted;
    t_library_allocations_before_failure = counted;
    ASSERT_NE(RealFft::create(n), nullptr);
    const long own = counted - t_allocations_before_failure;
    const long library = counted - t_library_allocations_before_failure;
    t_allocations_before_failure = -1;
    t_library_allocations_before_failure = -1;
    ASSERT_GT(own, 0) << "the buffers of the plans are not counted";
    ASSERT_GT(library, own) << "the library's allocations are not counted";
    for (long before = 0; before < own; ++before) {
        SCOPED_TRACE(::testing::Message() << "the program's allocation " << before);
        t_allocations_before_failure = before;
        EXPECT_THROW(RealFft::create(n), std::bad_alloc);
        EXPECT_LT(t_allocations_before_failure, 0);
        t_allocations_before_failure = -1;
        const auto fft = RealFft::create(n);
        ASSERT_NE(fft, nullptr);
        std::vector<float> spectrum(x.size());
        fft->forward(x.data(), spectrum.data());
        EXPECT_EQ(spectrum, reference);
    }
    // About two hundred of the library's allocations, spread over the
    // set-up's plans.
    const long step = std::max(1L, library / 200);
    int cases = 0;
    for (long before = 0; before < library; before += step) {
        SCOPED_TRACE(::testing::Message() << "the library's allocation " << before);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            [[maybe_unused]] const LeakCheckPause pause;
            t_library_allocations_before_failure = before;
            int code = 1;  // made, its failure met
            try {
                const auto fft = RealFft::create(n);
                if (t_library_allocations_before_failure >= 0) code = 3;  // not met
            } catch (const std::bad_alloc&) {
                // And no set-up after it.
                try {
                    const auto other = RealFft::create(16);
                    code = 2;
                } catch (const std::bad_alloc&) {
                    code = 0;
                }
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "ended by signal " << WTERMSIG(status);
            continue;
        }
        if (WEXITSTATUS(status) == 3) continue;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        ++cases;
    }
    EXPECT_GE(cases, 150);
}

// A length of which every plan takes a buffer as it runs (32 x 37 points: a
// prime factor FFTW transforms through a buffer) is the one place where a
// transform takes memory from the library: a buffer that cannot be had
// then throws std::bad_alloc, and the set-up transforms on afterwards.
TEST(FftLibraryMemory, ATransformWhoseEveryPlanTakesABufferThrowsWhenItCannotHaveOne) {
    const int n = 32 * 37;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    const auto x = noise(n, 29);
    std::vector<float> reference(x.size());
    fft->forward(x.data(), reference.data());
    const long before = t_library_blocks;
    std::vector<float> spectrum(x.size());
    fft->forward(x.data(), spectrum.data());
    EXPECT_GT(t_library_blocks, before) << "this length has a plan that takes no buffer";
    {
        [[maybe_unused]] const LeakCheckPause pause;
        t_library_allocations_before_failure = 0;
        EXPECT_THROW(fft->forward(x.data(), spectrum.data()), std::bad_alloc);
        EXPECT_LT(t_library_allocations_before_failure, 0);
        t_library_allocations_before_failure = -1;
    }
    fft->forward(x.data(), spectrum.data());
    EXPECT_EQ(spectrum, reference);
}

// A thread's first transform that runs on a copy of its input (the kept
// inverse of 4096 points) makes the thread's aligned area: one that cannot
// be had throws std::bad_alloc, which stops the run as any other failed
// allocation of the processing does, and the thread transforms on
// afterwards. It wrote a block of zeros before, and the run went on with
// no line.
TEST(FftLibraryMemory, ATransformWhoseAlignedAreaCannotBeHadThrows) {
    const int n = 4096;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    auto store = make_aligned_array<float>(3 * (n + 16));
    float* spectrum = store.get();
    float* out = spectrum + (n + 16);
    float* reference = out + (n + 16);
    const auto x = noise(n, 31);
    fft->forward(x.data(), spectrum);
    fft->inverse(spectrum, reference);
    bool threw = false;
    long left = 0;
    // A thread of its own: its area is not made yet.
    std::thread fresh([&] {
        t_allocations_before_failure = 0;
        try {
            fft->inverse(spectrum, out);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        left = t_allocations_before_failure;
        t_allocations_before_failure = -1;
        fft->inverse(spectrum, out);
    });
    fresh.join();
    EXPECT_TRUE(threw);
    EXPECT_LT(left, 0) << "the area was not asked for";
    EXPECT_EQ(0, std::memcmp(out, reference, sizeof(float) * n));
}

}  // namespace
}  // namespace vantrel
