// The module FFT helpers the stereo and phase modules run on their own
// buffers, at every order they use.
#include <gtest/gtest.h>

#include <vector>

#include "engine/block_helpers.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

class ModuleFftTest : public StereoTest {};

TEST_F(ModuleFftTest, ImpulseTransformsToOnesAndBackInPlaceOrNot) {
    // A unit impulse at 0 has Re = 1, Im = 0 in every bin (the forward
    // transform is unscaled); the inverse (scaled by 1/N) gives the impulse
    // back, the same whether it writes over its source or into another
    // buffer.
    ChainModule m;
    m.attach_context((*context_)[0]);
    for (int order : {1, 8, 11, 12, 13, 14, 16}) {
        SCOPED_TRACE(order);
        const int n = 1 << order;
        std::vector<float> x(n + 2, 0.0f);
        x[0] = 1.0f;
        fft_forward_in_place(m, x.data(), order);
        for (int k = 0; k <= n / 2; ++k) {
            ASSERT_EQ(x[2 * k], 1.0f) << k;
            ASSERT_EQ(x[2 * k + 1], 0.0f) << k;
        }
        std::vector<float> apart(n, -1.0f);
        fft_inverse_into(m, x.data(), apart.data(), order);
        fft_inverse_into(m, x.data(), x.data(), order);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(x[i], apart[i]) << i;
            ASSERT_NEAR(x[i], i == 0 ? 1.0f : 0.0f, 1e-6f) << i;
        }
    }
}

}  // namespace
}  // namespace vantrel
