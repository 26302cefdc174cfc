// The chain-side clip tap through the engine: a sine clipped flat runs
// through the declipper, and with the tap switched on the tap set's clip
// recorder holds 2 where the declipper judged a sample clipped and -2 where
// it kept one; with the switch off it holds zeros. The tap only watches:
// the audio is the same with it on or off, on one chain or on three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "processor/processing_engine.h"
#include "tests/support/fft_tables.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;

struct TapRun {
    std::vector<float> output;  // from the first sample of the sine on
    int64_t taken = 0;          // values the clip recorder took in all
    int32_t written = 0;        // values in its ring
    int32_t clipped = 0;        // values of 2
    int32_t kept = 0;           // values of -2
    int32_t zeros = 0;
    int32_t others = 0;
};

// A 200 Hz sine of amplitude 24000 clipped at +-12000 for a second and a
// half, after the priming the front end feeds, through the declipper.
TapRun run(uint8_t tap_on, int32_t chains) {
    init_fft_specs();
    AlignedObject<ProcessingEngine> engine = make_processing_engine(test_fft_specs());
    ProcessingEngine& e = *engine;
    EngineProbe(e).settings().GlobTHRD = chains;
    EngineProbe(e).offset_random().seed(1);
    EngineProbe(e).chain_settings().declipper.DcEnable = 1;
    EngineProbe(e).chain_settings().declipper.clip_tap_on = tap_on;
    int64_t index = 0;
    TapRun r;
    auto feed = [&](float v) {
        e.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        ++index;
        return v;
    };
    for (int i = 0; i < 65536; ++i) feed(0.0f);
    // The output comes back after the chain's delay (longer on more chains).
    const int64_t delay = e.chain_delay();
    const int frames = static_cast<int>(1.5f * kRate);
    int64_t n = 0;
    for (int i = 0; i < frames; ++i) {
        const double s = 24000.0 * std::sin(2.0 * M_PI * 200.0 * i / kRate);
        const auto x = static_cast<float>(std::clamp(s, -12000.0, 12000.0));
        for (int c = 0; c < 2; ++c) {
            const float y = feed(x);
            if (n++ >= delay) r.output.push_back(y);
        }
    }
    // The chains may still be writing the latest blocks: every value they
    // wrote is read whole, and only what was written is counted.
    const TapRecorder& rec = *EngineProbe(e).tap_set()->clip_recorder;
    r.written = rec.wrap_count.load() > 0 ? rec.current_size() : rec.write_index.load();
    r.taken = int64_t{rec.wrap_count.load()} * rec.current_size() + rec.write_index.load();
    for (int32_t i = 0; i < r.written; ++i) {
        switch (rec.value(i)) {
            case 2: ++r.clipped; break;
            case -2: ++r.kept; break;
            case 0: ++r.zeros; break;
            default: ++r.others;
        }
    }
    return r;
}

TEST(ClipTap, TheRecorderHoldsTheDeclipperFlagsWhenSwitchedOnAndZerosWhenOff) {
    const TapRun off = run(0, 1);
    const TapRun on = run(1, 1);
    const TapRun on3 = run(1, 3);
    // Each block gives one hop of values, on or off.
    EXPECT_GE(off.taken, 20 * 3072);
    EXPECT_GE(on.taken, 20 * 3072);
    EXPECT_EQ(off.zeros, off.written);
    EXPECT_EQ(on.others, 0);
    EXPECT_EQ(on.zeros, 0);
    // The flat tops (a third of each period) are judged clipped, the rest
    // kept; the silent priming blocks keep every sample.
    EXPECT_GT(on.clipped, on.written / 10);
    EXPECT_GT(on.kept, on.written / 4);
    EXPECT_EQ(on3.others, 0);
    EXPECT_EQ(on3.zeros, 0);
    EXPECT_GT(on3.clipped, 0);
    // It only watches.
    ASSERT_EQ(on.output.size(), off.output.size());
    EXPECT_TRUE(on.output == off.output);
    ASSERT_LE(on3.output.size(), off.output.size());
    EXPECT_TRUE(std::equal(on3.output.begin(), on3.output.end(), off.output.begin()));
}

}  // namespace
}  // namespace vantrel
