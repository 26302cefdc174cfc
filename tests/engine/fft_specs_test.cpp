#include "engine/fft_specs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/error_slot.h"
#include "platform/memory.h"
#include "platform/random.h"

namespace vantrel {
namespace {

class FftTable : public ::testing::Test {
protected:
    void SetUp() override { error_slot_start(); }
    FftSpecs table_;
};

TEST_F(FftTable, EveryOrderRoundTripsInPlaceAndOutOfPlace) {
    for (int order = kMinFftOrder; order <= kMaxFftOrder; ++order) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        const RealFft* fft = table_.spec(order);
        ASSERT_NE(fft, nullptr);
        ASSERT_EQ(fft->length(), n);
        auto x = make_aligned_array<float>(n + 2);
        Rand15 r(order);
        for (int i = 0; i < n; ++i) x[i] = r.next() / 16383.5f - 1.0f;
        auto spec = make_aligned_array<float>(n + 2);
        auto back = make_aligned_array<float>(n + 2);
        fft->forward(x.get(), spec.get());
        // Packed layout: the imaginary parts of DC and Nyquist are exact zeros.
        EXPECT_EQ(spec[1], 0.0f);
        EXPECT_EQ(spec[n + 1], 0.0f);
        fft->inverse(spec.get(), back.get());
        // Round-off grows with log2 N; 2e-6 per order is generous for float.
        const float tol = 2e-6f * order + 1e-6f;
        for (int i = 0; i < n; ++i) ASSERT_NEAR(back[i], x[i], tol) << i;

        // In place: the buffer holds N + 2 floats.
        std::memcpy(back.get(), x.get(), sizeof(float) * n);
        fft->forward(back.get(), back.get());
        // Another plan may round differently, never by more than float noise.
        for (int i = 0; i < n + 2; ++i)
            ASSERT_NEAR(back[i], spec[i], 1e-5f * std::sqrt(static_cast<float>(n)) * order) << i;
        fft->inverse(back.get(), back.get());
        for (int i = 0; i < n; ++i) ASSERT_NEAR(back[i], x[i], tol) << i;
    }
}

TEST_F(FftTable, ForwardIsUnscaledAndInverseDividesByN) {
    const int order = 10, n = 1 << order;
    const RealFft* fft = table_.spec(order);
    ASSERT_NE(fft, nullptr);
    std::vector<float> ones(n + 2, 0.0f);
    for (int i = 0; i < n; ++i) ones[i] = 1.0f;
    std::vector<float> spec(n + 2);
    fft->forward(ones.data(), spec.data());
    EXPECT_FLOAT_EQ(spec[0], static_cast<float>(n));  // DC sum, unscaled
    for (int i = 2; i < n + 2; ++i) ASSERT_NEAR(spec[i], 0.0f, 1e-3f);
    // A spectrum of DC = N alone comes back as all ones: scaled by 1/N.
    std::vector<float> dc(n + 2, 0.0f), back(n + 2);
    dc[0] = static_cast<float>(n);
    fft->inverse(dc.data(), back.data());
    for (int i = 0; i < n; ++i) ASSERT_FLOAT_EQ(back[i], 1.0f);
}

TEST_F(FftTable, EachTableHasItsOwnSetUpsAndPlans) {
    const RealFft* outer = table_.spec(12);
    ASSERT_NE(outer, nullptr);
    EXPECT_GE(table_.largest_work_size(), static_cast<int>(table_.spec(16)->work_size()));
    // Every set-up of a table has made its plans (every direction and
    // placement) before any transform.
    for (int order = 1; order <= 16; ++order) {
        ASSERT_NE(table_.spec(order), nullptr) << order;
        EXPECT_EQ(table_.spec(order)->plans_made(), 5) << order;
    }
    std::vector<float> x(4096 + 2, 0.0f);
    outer->forward(x.data(), x.data());
    {
        // A fresh table has its own set-ups and plans, and leaves the
        // other's as they were when it goes.
        FftSpecs inner;
        EXPECT_NE(inner.spec(12), outer);
        EXPECT_EQ(inner.spec(12)->plans_made(), 5);
    }
    EXPECT_EQ(table_.spec(12), outer);
    EXPECT_EQ(outer->plans_made(), 5);
    outer->forward(x.data(), x.data());
    EXPECT_EQ(table_.spec(0), nullptr);
    EXPECT_EQ(table_.spec(17), nullptr);
    EXPECT_EQ(error_slot().error.load(), 0);
}

TEST_F(FftTable, FailedSetUpIsReportedAsFatalAndOthersStillBuild) {
    const FftSpecs failing(FftSpecFaults{.fail_order = 5});
    EXPECT_EQ(failing.spec(5), nullptr);
    EXPECT_NE(failing.spec(4), nullptr);
    EXPECT_NE(failing.spec(16), nullptr);
    EXPECT_STREQ(error_slot().message.load(), "ippsFFTInitAlloc_R_32f failed, unable to proceed.");
    EXPECT_EQ(error_slot().error.load(), 1);
    EXPECT_EQ(error_slot().fatal.load(), 1);
    error_slot_start();
    error_slot().fatal = 0;
}

}  // namespace
}  // namespace vantrel
