#pragma once
// Test helper: the walk over a preset body's steps. Every setter call the
// body makes, in order: a flag, number or text step is one call, a curve
// step one call per point (`element` the point).
#include <cstdint>
#include <string>
#include <vector>

#include "presets/preset_body.h"

namespace vantrel::test_support {

struct BodyStep {
    StepKind kind;
    int32_t id;
    int32_t element;
    float value;
    std::string text;
};

inline std::vector<BodyStep> body_steps(const PresetBody& body) {
    std::vector<BodyStep> out;
    for (const PresetSegment& segment : body.segments) {
        for (const PresetStep& s : segment) {
            switch (s.kind) {
                case StepKind::Flag: out.push_back({s.kind, s.id, 0, float(s.flag), {}}); break;
                case StepKind::Number: out.push_back({s.kind, s.id, 0, s.value, {}}); break;
                case StepKind::Text: out.push_back({s.kind, s.id, 0, 0.0f, s.text}); break;
                case StepKind::Curve:
                    for (int32_t i = 0; i < s.count; ++i)
                        out.push_back({s.kind, s.id, i, s.points[i], {}});
                    break;
            }
        }
    }
    return out;
}

}  // namespace vantrel::test_support
