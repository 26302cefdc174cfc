// The join of a block of the multiplex signal to the one before it: the
// crossfade over the overlap, the faded end and the stored raw tail, with
// weights worked by hand on an 8-sample frame.
#include "mpx/block_tail_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "mpx/mpx_encoder.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

using Frame8 = std::array<float, 8>;

// Fi rises over the first three samples and falls over the last three so
// that each crossfade pair sums to 1; Fo falls over the last three.
constexpr Frame8 kFadeIn{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f};
constexpr Frame8 kFadeOut{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f};

TEST(BlockTailBlend, WorkedWeightsOverTheOverlapAndTheEnd) {
    struct Case {
        const char* name;
        int32_t overlap;
        Frame8 tail_in;  // what the previous block left (positions N - B .. N - 1 read)
        Frame8 current;
        Frame8 output;
        Frame8 tail_out;
    };
    const Case cases[] = {
        // From silence: the start fades in alone, the end fades out, the
        // raw end (not the faded one) is kept.
        {"first block",
         3,
         {},
         {10, 20, 30, 40, 50, 60, 70, 80},
         {2.5f, 10, 22.5f, 40, 50, 45, 35, 20},
         {0, 0, 0, 0, 0, 60, 70, 80}},
        // The next block: its start crossfades into the previous raw end:
        // 100 x 0.25 + 60 x 0.75, 100 x 0.5 + 70 x 0.5, 100 x 0.75 + 80 x 0.25.
        {"following block",
         3,
         {0, 0, 0, 0, 0, 60, 70, 80},
         {100, 100, 100, 0, 0, 1, 2, 3},
         {70, 85, 95, 0, 0, 0.75f, 1, 0.75f},
         {0, 0, 0, 0, 0, 1, 2, 3}},
        // No overlap: the block passes as it is and no tail is kept.
        {"no overlap",
         0,
         {9, 9, 9, 9, 9, 9, 9, 9},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {9, 9, 9, 9, 9, 9, 9, 9}},
        {"negative overlap",
         -2,
         {9, 9, 9, 9, 9, 9, 9, 9},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {9, 9, 9, 9, 9, 9, 9, 9}},
        // B = 5 > N / 2: the faded end (from sample 3) overwrites the start's
        // crossfade at samples 3 and 4; the tail holds the raw last five.
        {"overlap past the middle",
         5,
         {},
         {10, 10, 10, 10, 10, 10, 10, 10},
         {2.5f, 5, 7.5f, 10, 10, 7.5f, 5, 2.5f},
         {0, 0, 0, 10, 10, 10, 10, 10}},
        // An overlap longer than the frame is the whole frame.
        {"overlap past the frame",
         12,
         {},
         {4, 4, 4, 4, 4, 4, 4, 4},
         {4, 4, 4, 4, 4, 3, 2, 1},
         {4, 4, 4, 4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame8 tail = c.tail_in;
        Frame8 out{};
        out.fill(-1.0f);
        blend_block_tail({8, c.overlap, kFadeIn.data(), kFadeOut.data()}, c.current.data(),
                         tail.data(), out.data());
        for (int k = 0; k < 8; ++k) {
            EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(k)], c.output[static_cast<std::size_t>(k)])
                << "output " << k;
            EXPECT_FLOAT_EQ(tail[static_cast<std::size_t>(k)],
                            c.tail_out[static_cast<std::size_t>(k)])
                << "tail " << k;
        }
    }
}

TEST(BlockTailBlend, AFrameWithoutItsTablesLeavesEverythingAsItIs) {
    Frame8 current{1, 2, 3, 4, 5, 6, 7, 8}, tail{}, out{};
    out.fill(-1.0f);
    blend_block_tail({8, 3, nullptr, kFadeOut.data()}, current.data(), tail.data(), out.data());
    blend_block_tail({0, 3, kFadeIn.data(), kFadeOut.data()}, current.data(), tail.data(),
                     out.data());
    for (float v : out) EXPECT_EQ(v, -1.0f);
    for (float v : tail) EXPECT_EQ(v, 0.0f);
}

// The encoder's form works on its clipper arrays: a reset clears the stored
// tail, so the block after it fades in from silence; the tail then carries
// from call to call.
class MpxBlockTail : public WithFftSpecs {
protected:
    OwnedModuleContext ctx;
};

TEST_F(MpxBlockTail, TheResetClearsTheTailAndCallsCarryIt) {
    auto mpx = std::make_unique<MpxEncoder>(ctx[0], ctx[1]);
    const BlockTailFrame frame{8, 3, kFadeIn.data(), kFadeOut.data()};
    float* current = mpx->clipper_array(0);
    const float* out = mpx->clipper_array(2);
    std::fill_n(mpx->clipper_array(1), 8, 50.0f);  // a tail the reset must forget
    mpx->reset();
    std::fill_n(current, 8, 8.0f);
    mpx->blend_block_tail(frame);
    EXPECT_FLOAT_EQ(out[0], 2.0f);  // 8 x 0.25 from silence
    EXPECT_FLOAT_EQ(out[7], 2.0f);
    std::fill_n(current, 8, 0.0f);
    mpx->blend_block_tail(frame);
    EXPECT_FLOAT_EQ(out[0], 6.0f);  // the stored 8 x 0.75
    EXPECT_FLOAT_EQ(out[2], 2.0f);  // 8 x 0.25
    EXPECT_FLOAT_EQ(out[3], 0.0f);
}

}  // namespace
}  // namespace vantrel
