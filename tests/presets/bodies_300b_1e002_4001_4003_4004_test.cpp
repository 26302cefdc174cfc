// The sections of the bodies 0x300b, 0x1e002, 0x4001, 0x4003 and 0x4004 run
// in their fixed order: each landmark row (a section's first row, or a
// curve) comes after the one before it. In every one of them Singleband
// Compressor 2 and its curve come before the old Singleband Compressor,
// "Hard limit output", the lossy-output optimisation, the Final Limiter and
// the loudness rows; in 0x4001, 0x4003 and 0x4004 the phase rotator and the
// phase equaliser stand between the bass boost and Singleband Compressor 2.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

struct Landmarks {
    const char* body;
    std::vector<int32_t> ids;  // identifiers in the order their first steps must run
};

// 828 Multiband Compressor 3, 33 Multiband Compressor, 98 Output Filter,
// 244 Bass Boost, 257 Phase Rotator, 1894 and 1895 Phase Equalizer, 549 and
// 565 Singleband Compressor 2, 281 Singleband Compressor, 10 Hard limit
// output, 278 lossy-output optimisation, 105 Final Limiter, 539 extra
// loudness, 2520 the last curve.
const Landmarks kBodies[] = {
    {"preset_body_300b", {257, 1894, 1895, 1003, 1004, 828, 33, 3182, 98, 244, 549, 565, 281, 10, 278, 105, 539, 2520}},
    {"preset_body_1e002_web",
     {257, 1894, 1895, 1003, 1004, 828, 33, 3182, 3915, 98, 244, 549, 565, 281, 10, 278, 105, 539, 2520, 434}},
    {"preset_body_4001_web", {1003, 1004, 828, 33, 98, 244, 257, 1894, 1895, 549, 565, 281, 10, 278, 105, 539, 2520}},
    {"preset_body_4003", {422, 6, 1003, 1004, 828, 33, 98, 244, 257, 1894, 1895, 549, 565, 281, 10, 278, 105, 539, 2520}},
    {"preset_body_4004", {6, 1003, 1004, 828, 33, 98, 244, 257, 1894, 1895, 549, 565, 281, 10, 278, 105, 539, 2520}},
};

const PresetBody* find_body(const char* name) {
    for (const PresetBody& b : preset_bodies()) {
        if (std::strcmp(b.name, name) == 0) return &b;
    }
    return nullptr;
}

// Position of the first step that sets `id`, or -1.
int first_step_of(const PresetBody& body, int32_t id) {
    int pos = 0;
    for (const PresetSegment& seg : body.segments) {
        for (const PresetStep& s : seg) {
            if (s.id == id) return pos;
            pos += s.calls();
        }
    }
    return -1;
}

TEST(Bodies300bTo4004, SectionsRunInTheirOrder) {
    for (const Landmarks& l : kBodies) {
        SCOPED_TRACE(l.body);
        const PresetBody* body = find_body(l.body);
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->built());
        int before = -1;
        for (int32_t id : l.ids) {
            SCOPED_TRACE("identifier " + std::to_string(id));
            const int at = first_step_of(*body, id);
            ASSERT_GE(at, 0);
            EXPECT_GT(at, before);
            before = at;
        }
    }
}

}  // namespace
}  // namespace vantrel::test
