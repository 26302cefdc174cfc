#pragma once
// A stage's environment of one block in the chain's form: the level
// fixture's context, format and pool, work buffers of the chain's sizes
// (the aux area 65,536 floats, the work area 36,864), a block x_ and an
// output y_ of interleaved stereo pairs, and the block as it went in.

#include <initializer_list>
#include <utility>
#include <vector>

#include "chain_block.h"
#include "engine/stage_call.h"
#include "level_fixture.h"

namespace vantrel::level_test {

inline constexpr double kStageRate = 44100.0;

class StageTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        aux_ = buffer(65536);
        work_ = buffer(36864);
        x_ = buffer(8 * 4608);
        y_ = buffer(8 * 4608);
    }
    StageBlock env() {
        StageBlock b;
        b.context = &context_;
        b.format = &format_;
        b.aux_area = aux_.get();
        b.work_area = work_.get();
        b.channels = 2;
        b.frames = format_.size;
        return b;
    }
    // Block b (frames from b x hop on) of a stream of tones (Hz, amplitude),
    // the right channel at `right_scale`, windowed as the chain carries it.
    void make_block(int64_t b, std::initializer_list<std::pair<double, double>> tones,
                    double right_scale = 1.0) {
        const int n = format_.size;
        for (int i = 0; i < 2 * n; ++i) x_[i] = 0.0f;
        for (const auto& [hz, amp] : tones)
            sine(x_.get(), n, hz, amp, amp * right_scale, kStageRate, b * format_.hop, true);
        window_block(format_, x_.get());
        input_.assign(x_.get(), x_.get() + 2 * n);
    }
    // What a stage did to the tone at `hz` on the left channel: its
    // amplitude over the whole (windowed) block `y` (x_ when null) relative
    // to the input block's.
    double gain_at(double hz, const float* y = nullptr) const {
        const int n = format_.size;
        return amplitude_at(y != nullptr ? y : x_.get(), n, 0, hz, kStageRate) /
               amplitude_at(input_.data(), n, 0, hz, kStageRate);
    }
    void expect_pool_balanced() const {
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool_->in_use(i)) << "slot " << i;
    }

    AlignedArray<float> aux_, work_, x_, y_;
    std::vector<float> input_;
};

}  // namespace vantrel::level_test
