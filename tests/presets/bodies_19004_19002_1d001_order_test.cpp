// Where the presets 0x19004, 0x19002 and 0x1d001 write the settings whose
// values the preset leaves to us: among the stated settings of their section,
// in the parameters' own order (as the fully listed sections of the sibling
// presets write them), not gathered at the end of the section. The pre
// compressor curve stands at its stated place, directly after its switch.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "presets/preset_bodies.h"
#include "tests/support/body_steps.h"

namespace vantrel::test {
namespace {

// The (identifier, element) of every setter call of a body, in body order.
std::vector<std::pair<int32_t, int32_t>> calls_of(const char* name) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const PresetBody& body : preset_bodies()) {
        if (std::strcmp(body.name, name) != 0) continue;
        for (const test_support::BodyStep& step : test_support::body_steps(body)) out.push_back({step.id, step.element});
    }
    return out;
}

// Position of a call, counting from 1; 0 when the body does not make it.
int position(const std::vector<std::pair<int32_t, int32_t>>& calls, int32_t id, int32_t element = 0) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == std::pair{id, element}) return int(i) + 1;
    return 0;
}

const char* const kBodies[] = {"preset_body_19004", "preset_body_19002", "preset_body_1d001"};

TEST(Bodies19004And19002And1d001, FurtherValuesStandAmongTheStatedSettings) {
    struct Pair {
        int32_t id, after;  // `id` directly follows `after`
        const char* what;
    };
    const Pair kPairs[] = {
        {353, 1546, "DcMp3Smp after DcMp3"},
        {355, 354, "DcStepRd after DcQual"},
        {382, 370, "DcVeiNDw after DcChkSym"},
        {385, 384, "DcVeiMar after DcVeiS2N, the declipper's last setting"},
        {2609, 2608, "AgMatSte after AgMatrix"},
        {433, 432, "AgJmpSt after AgJmpTr"},
        {1548, 1547, "the AgPEQ curve after its Peq On switch"},
        {2838, 2856, "LdPreSmo after LdPreLvT"},
        {3818, 3815, "LdGapBP after LdGapSE, with the other highs gap settings"},
        {3833, 2584, "LdDisSpM after LdDisCo"},
    };
    for (const char* name : kBodies) {
        const auto calls = calls_of(name);
        ASSERT_FALSE(calls.empty()) << name;
        for (const Pair& p : kPairs) {
            const int at = position(calls, p.id);
            ASSERT_GT(at, 1) << name << ": " << p.what;
            EXPECT_EQ(calls[at - 2].first, p.after) << name << ": " << p.what;
        }
    }
}

TEST(Bodies19004And19002And1d001, StereoDelayFurtherValuesStandAmongTheStatedSettings) {
    for (const char* name : {"preset_body_19002", "preset_body_1d001"}) {
        const auto calls = calls_of(name);
        const int at = position(calls, 2826);  // StDlPVES after StDlLopL
        ASSERT_GT(at, 1) << name;
        EXPECT_EQ(calls[at - 2].first, 2817) << name;
        EXPECT_EQ(calls[position(calls, 2807) - 2].first, 2811) << name;  // StDlSOIT after StDlAtRS
    }
}

TEST(Bodies19004And19002And1d001, PreCompressorCurveStandsAtItsStatedPositions) {
    struct Case {
        const char* name;
        int first;  // position of element 0; element 255 follows 255 calls later
    };
    const Case kCases[] = {
        {"preset_body_19004", 675},
        {"preset_body_19002", 610},
        {"preset_body_1d001", 615},
    };
    for (const Case& c : kCases) {
        const auto calls = calls_of(c.name);
        EXPECT_EQ(position(calls, 1548, 0), c.first) << c.name;
        EXPECT_EQ(position(calls, 1548, 255), c.first + 255) << c.name;
    }
}

}  // namespace
}  // namespace vantrel::test
