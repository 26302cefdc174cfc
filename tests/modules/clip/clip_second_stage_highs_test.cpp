// The second stage's clamp of both channels' highs to their segment levels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/fft_tables.h"
#include "modules/clip/clip_second_stage.h"

namespace vantrel::testing {
namespace {

class ClipHighsClamp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }
    // The stage at 44.1 kHz and 2^order, clamping under `curve` and both
    // channels' segment `levels`.
    static void bind(ClipSecondStage& st, int32_t order, std::vector<float>& curve,
                     std::vector<float>& levels) {
        st.transforms = test_fft_specs();
        st.set_block_order(order);
        st.begin_block(44100.0f, nullptr, curve.data(), curve.data(), nullptr, -1, false);
        st.bind_segment_levels(levels.data(), levels.data());
    }
};

// The segment geometry: samples 0 .. 11 at the first level, 12 .. 36 never
// touched, 25-sample segments sliding from level i + 1 to i + 2 in steps
// of 0.04, and nothing after the last whole segment (N = 4096: the last
// clamped sample is 4036; N = 64: only 0 .. 11).
TEST_F(ClipHighsClamp, SegmentLevelsFollowTheirGeometry) {
    struct Case {
        int32_t order, last_clamped;
    };
    const Case cases[] = {{12, 4036}, {8, 211}, {6, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const int32_t n = 1 << c.order;
        std::vector<float> levels(n / 25 + 3), curve(n, 2.0f), a(n, 1.0e6f), b(n, -1.0e6f);
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = 100.0f + 10.0f * i;
        ClipSecondStage st;
        bind(st, c.order, curve, levels);
        st.clamp_to_segment_levels({a.data(), b.data()});
        for (int32_t s = 0; s < n; ++s) {
            float want = 1.0e6f;
            if (s < 12) {
                want = 2.0f * levels[0];
            } else if (s >= 37 && s <= c.last_clamped) {
                const int32_t i = (s - 37) / 25, k = (s - 37) % 25;
                const float t = 0.04f * static_cast<float>(k);
                want = 2.0f * ((1.0f - t) * levels[i + 1] + t * levels[i + 2]);
            }
            ASSERT_NEAR(a[s], want, 1e-3f * want) << s;
            ASSERT_NEAR(b[s], -want, 1e-3f * want) << s;
        }
    }
}

// Content below 5 kHz passes (float rounding of the split and the sum);
// a loud 9 kHz tone above the ramp is held at the level, while the 1 kHz
// tone beside it keeps its level.
TEST_F(ClipHighsClamp, OnlyTheHighsAreClamped) {
    const int32_t order = 11, n = 1 << order;
    std::vector<float> levels(n / 25 + 3, 500.0f), curve(n, 1.0f);
    std::vector<float> sl(n + 2), sr(n + 2);
    struct Case {
        const char* name;
        double highs;
    };
    const Case cases[] = {{"below 5 kHz only", 0.0}, {"loud highs", 4000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipSecondStage st;
        bind(st, order, curve, levels);
        std::vector<float> l(n), r(n);
        // whole periods: bin 46 (about 990 Hz) and bin 418 (about 9 kHz)
        for (int32_t i = 0; i < n; ++i) {
            const double low = 3000.0 * std::sin(2 * M_PI * 46.0 * i / n);
            const double high = c.highs * std::sin(2 * M_PI * 418.0 * i / n);
            l[i] = static_cast<float>(low + high);
            r[i] = static_cast<float>(-low + high);
        }
        const std::vector<float> l0 = l;
        st.clamp_highs_band({sl.data(), sr.data()}, {l.data(), r.data()});
        double low_peak = 0.0, high_peak = 0.0, worst = 0.0;
        for (int32_t i = 37; i < n - 100; ++i) {
            high_peak = std::max(high_peak, std::fabs(0.5 * (l[i] + r[i])));
            low_peak = std::max(low_peak, std::fabs(0.5 * (l[i] - r[i])));
            worst = std::max(worst, std::fabs(double{l[i]} - l0[i]));
        }
        if (c.highs == 0.0) {
            EXPECT_LT(worst, 0.01);
        } else {
            EXPECT_NEAR(high_peak, 500.0, 5.0);
            EXPECT_NEAR(low_peak, 3000.0, 3.0);
        }
    }
}

// The ramp from 5 to 6 kHz rises as every band split's does: bin k of the
// ramp (bins 232 to 277 at 44.1 kHz and N = 2048) takes the weight
// (k - 232) / (278 - 232 + 1). With every segment level at 0 the highs are
// held at 0, so a tone on a ramp bin keeps the share 1 - weight of its level.
TEST_F(ClipHighsClamp, TheRampRisesByOneOverItsWidthPlusOne) {
    const int32_t order = 11, n = 1 << order;
    std::vector<float> levels(n / 25 + 3, 0.0f), curve(n, 1.0f);
    std::vector<float> sl(n + 2), sr(n + 2);
    for (const int32_t bin : {235, 255, 270}) {
        SCOPED_TRACE(bin);
        ClipSecondStage st;
        bind(st, order, curve, levels);
        std::vector<float> l(n), r(n);
        for (int32_t i = 0; i < n; ++i)
            l[i] = r[i] = static_cast<float>(3000.0 * std::sin(2 * M_PI * bin * i / n));
        st.clamp_highs_band({sl.data(), sr.data()}, {l.data(), r.data()});
        double peak = 0.0;
        for (int32_t i = 37; i < n - 100; ++i) peak = std::max(peak, std::fabs(double{l[i]}));
        const double weight = (bin - 232) / 47.0;
        EXPECT_NEAR(peak, 3000.0 * (1.0 - weight), 0.005 * 3000.0);
    }
}

}  // namespace
}  // namespace vantrel::testing
