#include "output/output_rms_meter.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(OutputRmsMeter, ReadsTheScaledRmsOfCompleteBlocks) {
    struct Case {
        const char* name;
        float value;
        int samples;
        float rms;
        float blocks;
    };
    const Case cases[] = {
        {"nothing yet", 1000.0f, 0, 0.0f, 0.0f},
        {"part of a block does not count", 1000.0f, 1023, 0.0f, 0.0f},
        {"two blocks of 1000", 1000.0f, 2048, 1000.0f * 1.70362e-4f, 2.0f},
        {"negative values", -2000.0f, 1024 * 3 + 5, 2000.0f * 1.70362e-4f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* meter = new OutputRmsMeter();
        for (int i = 0; i < c.samples; ++i) meter->push_sample(c.value);
        float blocks = -1.0f;
        EXPECT_NEAR(meter->read_rms(blocks), c.rms, 1e-6f);
        EXPECT_FLOAT_EQ(blocks, c.blocks);
        meter->reset();
        EXPECT_FLOAT_EQ(meter->read_rms(blocks), 0.0f);
        EXPECT_FLOAT_EQ(blocks, 0.0f);
        ChainModule* as_module = meter;
        delete as_module;  // the deleting destructor through the base
    }
}

}  // namespace
}  // namespace vantrel
