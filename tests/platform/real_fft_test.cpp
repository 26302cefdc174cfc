#include "platform/real_fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/memory.h"
#include "platform/random.h"

namespace vantrel {
namespace {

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

TEST(RealFft, BuffersOfOnePlanGetTheSameSpectrumBitForBit) {
    // Two outputs on the same alignment take one plan: a caller may copy
    // one spectrum instead of transforming twice. An unaligned output takes
    // the other plan, and an in-place transform is never "the same".
    const int n = 1024;
    auto fft = RealFft::create(n);
    ASSERT_NE(fft, nullptr);
    auto x = noise(n, 23);
    auto store = make_aligned_array<float>(3 * (n + 16));
    float* in = store.get();
    float* a = in + (n + 16);
    float* b = a + (n + 16);
    std::copy(x.begin(), x.end(), in);
    ASSERT_TRUE(fft->same_forward_plan(in, a, b));
    fft->forward(in, a);
    fft->forward(in, b);
    EXPECT_EQ(0, std::memcmp(a, b, sizeof(float) * (n + 2)));
    EXPECT_FALSE(fft->same_forward_plan(in, a, b + 1));
    EXPECT_FALSE(fft->same_forward_plan(in, in, b));
}

TEST(RealFft, PreparedInPlacePlansGiveTheFloatsOfPlansMadeOnFirstUse) {
    // A prepared plan is the one the first use would make: the in-place
    // transforms of a set-up prepared on another thread give the floats of
    // a fresh set-up's, on buffers of FFTW's alignment and on buffers off
    // it, whichever placements were prepared.
    struct Case {
        const char* name;
        int n;
        bool unaligned_plans;  // what is prepared
        int offset;            // floats off an aligned start (1: off FFTW's alignment)
    };
    const Case cases[] = {
        {"aligned plans, aligned buffer", 256, false, 0},
        {"unaligned plans, unaligned buffer", 8192, true, 1},
        {"unaligned plans, aligned buffer (the aligned plan is made on use)", 1024, true, 0},
        {"aligned plans, unaligned buffer (the unaligned plan is made on use)", 512, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto prepared = RealFft::create(c.n);
        auto fresh = RealFft::create(c.n);
        ASSERT_NE(prepared, nullptr);
        ASSERT_NE(fresh, nullptr);
        std::thread planner([&] { prepared->prepare_in_place_plans(c.unaligned_plans); });
        planner.join();
        const auto x = noise(c.n, 41);
        auto store = make_aligned_array<float>(2 * (c.n + 16));
        float* a = store.get() + c.offset;
        float* b = store.get() + (c.n + 16) + c.offset;
        std::copy(x.begin(), x.begin() + c.n, a);
        std::copy(x.begin(), x.begin() + c.n, b);
        prepared->forward(a, a);
        fresh->forward(b, b);
        ASSERT_EQ(0, std::memcmp(a, b, sizeof(float) * (c.n + 2))) << "forward";
        prepared->inverse(a, a);
        fresh->inverse(b, b);
        ASSERT_EQ(0, std::memcmp(a, b, sizeof(float) * c.n)) << "inverse";
        for (int i = 0; i < c.n; ++i) ASSERT_NEAR(a[i], x[i], 1e-5f) << i;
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
    // A helper makes a long series of plans, taking the planner for each in
    // turn; a set-up that asks for a few plans meanwhile gets each after the
    // plan under way, not after the whole series.
    constexpr int kSeries = 96;
    constexpr int kWanted = 8;
    std::vector<std::unique_ptr<RealFft>> series;
    for (int i = 0; i < kSeries; ++i) series.push_back(RealFft::create(2048 + 32 * i));
    std::atomic<int> made{0};
    std::atomic<bool> first_made{false};
    std::thread helper([&] {
        for (auto& fft : series) {
            fft->prepare_aligned_plans();
            made.fetch_add(1);
            if (!first_made.exchange(true)) first_made.notify_all();
        }
    });
    first_made.wait(false);
    for (int i = 0; i < kWanted; ++i) {
        const int n = 3000 + 2 * i;
        auto wanted = RealFft::create(n);
        ASSERT_NE(wanted, nullptr);
        const auto x = noise(n, 9);
        std::vector<float> s(static_cast<std::size_t>(n) + 2);
        wanted->forward(x.data(), s.data());
        EXPECT_EQ(wanted->plans_made(), 1);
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

}  // namespace
}  // namespace vantrel
