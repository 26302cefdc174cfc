// The preset bodies keep each curve and each step segment once: bodies that
// send the same points or the same steps send the one array (a curve of
// several files from presets/shared_curves.h, a segment of several files
// from presets/shared_segments.h), so a correction is made in one place.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "presets/preset_bodies.h"

namespace vantrel::testing {
namespace {

// The bytes of a step as the replay reads them (a curve by its array, which
// the curve check compares by its points), with where its value comes from:
// a stretch whose values were chosen after another body's given ones is a
// choice of its own, which a correction of the given stretch leaves alone.
std::string step_bytes(const PresetStep& s) {
    std::string out;
    auto put = [&out](const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); };
    put(&s.origin, sizeof s.origin);
    put(&s.kind, sizeof s.kind);
    put(&s.id, sizeof s.id);
    if (s.kind == StepKind::Flag) put(&s.flag, sizeof s.flag);
    if (s.kind == StepKind::Number) put(&s.value, sizeof s.value);
    if (s.kind == StepKind::Text) out += std::string(s.text) + '\0';
    if (s.kind == StepKind::Curve) {
        put(&s.points, sizeof s.points);
        put(&s.count, sizeof s.count);
    }
    return out;
}

// For every content (the key) the arrays that hold it and the bodies that send them.
struct Holders {
    std::set<const void*> arrays;
    std::set<std::string> bodies;
};

std::string list(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

TEST(BodyData, NoTwoSegmentsHoldTheSameSteps) {
    std::map<std::string, Holders> by_steps;
    for (const PresetBody& body : preset_bodies()) {
        for (const PresetSegment& segment : body.segments) {
            std::string key;
            for (const PresetStep& s : segment) key += step_bytes(s);
            Holders& h = by_steps[key];
            h.arrays.insert(segment.data());
            h.bodies.insert(body.name);
        }
    }
    ASSERT_GT(by_steps.size(), 1000u);
    for (const auto& [steps, h] : by_steps) {
        EXPECT_EQ(h.arrays.size(), 1u) << "one segment in " << h.arrays.size()
                                        << " arrays, sent by " << list(h.bodies);
    }
}

TEST(BodyData, NoTwoCurvesHoldTheSamePoints) {
    std::map<std::string, Holders> by_points;
    for (const PresetBody& body : preset_bodies()) {
        for (const PresetSegment& segment : body.segments) {
            for (const PresetStep& s : segment) {
                if (s.kind != StepKind::Curve) continue;
                const std::string key(reinterpret_cast<const char*>(s.points),
                                      static_cast<std::size_t>(s.count) * sizeof(float));
                Holders& h = by_points[key];
                h.arrays.insert(s.points);
                h.bodies.insert(body.name);
            }
        }
    }
    ASSERT_GT(by_points.size(), 100u);
    for (const auto& [points, h] : by_points) {
        EXPECT_EQ(h.arrays.size(), 1u) << "one curve in " << h.arrays.size()
                                        << " arrays, sent by " << list(h.bodies);
    }
}

}  // namespace
}  // namespace vantrel::testing
