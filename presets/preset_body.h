#pragma once
// The form of a built-in preset body: an ordered run of setter steps, each
// naming one parameter by its identifier and giving it one value, replayed
// into the parameter set as settings-file text (so a preset value takes the
// road of a value read from a settings file). A body is data: segments of
// steps in body order, where bodies that set a stretch alike share one
// segment, and the post-steps that run after the last step.
//
// Step kinds and the text each hands to its parameter:
//   flag    "1" when the flag is 1, else "0"
//   number  the value widened to double, "%.9f"
//   text    the text unchanged (list entries, numbers given as text)
//   curve   every point of an equaliser curve, element 0 upwards, each as a
//           "%.9f" number at its element (one step per point when counted)
//
// A step may carry where its value comes from, as curve rows do
// (`curve_rows::PointOrigin`, last builder argument): kGiven where the
// preset's tables state it, kChosen where they leave the value open and it
// was picked from a related body. The mark is for the reader and changes no
// value; a step built without one counts as given.

#include <cstddef>
#include <cstdint>
#include <span>

#include "presets/curve_rows.h"

namespace vantrel {

enum class StepKind : uint8_t { Flag, Number, Text, Curve };

struct PresetStep {
    StepKind kind = StepKind::Flag;
    uint8_t flag = 0;               // Flag
    int32_t id = 0;                 // the parameter's identifier
    float value = 0.0f;             // Number
    const char* text = nullptr;     // Text
    const float* points = nullptr;  // Curve: points 0 .. count - 1
    int32_t count = 0;
    curve_rows::PointOrigin origin = curve_rows::kGiven;

    // Setter calls the step makes: a curve makes one per point.
    constexpr int32_t calls() const { return kind == StepKind::Curve ? count : 1; }
};

// The step builders of the body tables.
namespace preset_steps {

constexpr PresetStep flag(int32_t id, uint8_t on) {
    PresetStep s; s.kind = StepKind::Flag; s.id = id; s.flag = on; return s;
}
constexpr PresetStep number(int32_t id, float value) {
    PresetStep s; s.kind = StepKind::Number; s.id = id; s.value = value; return s;
}
constexpr PresetStep text(int32_t id, const char* t) {
    PresetStep s; s.kind = StepKind::Text; s.id = id; s.text = t; return s;
}
template <std::size_t N>
constexpr PresetStep curve(int32_t id, const curve_rows::CurvePoints<N>& curve) {
    PresetStep s; s.kind = StepKind::Curve; s.id = id; s.points = curve.points;
    s.count = static_cast<int32_t>(N);
    return s;
}

// The same steps with where their values come from.
constexpr PresetStep marked(PresetStep s, curve_rows::PointOrigin origin) {
    s.origin = origin;
    return s;
}
constexpr PresetStep flag(int32_t id, uint8_t on, curve_rows::PointOrigin origin) {
    return marked(flag(id, on), origin);
}
constexpr PresetStep number(int32_t id, float value, curve_rows::PointOrigin origin) {
    return marked(number(id, value), origin);
}
constexpr PresetStep text(int32_t id, const char* t, curve_rows::PointOrigin origin) {
    return marked(text(id, t), origin);
}
template <std::size_t N>
constexpr PresetStep curve(int32_t id, const curve_rows::CurvePoints<N>& points, curve_rows::PointOrigin origin) {
    return marked(curve(id, points), origin);
}

}  // namespace preset_steps

using PresetSegment = std::span<const PresetStep>;

// What a body runs after its last step, in this order.
enum PostStep : uint8_t {
    kUpgradeDetectorModes = 1,  // "RMS" compressors to "RMS (improved)", thresholds raised
    kTableCrossovers = 2,       // the Multiband Compressor 3 crossover table, frequencies kept
    kHalfwayFallbackClip = 4,   // the bass delay fallback level halfway between its strict level and 1
};

struct PresetBody {
    const char* name = "";
    std::span<const PresetSegment> segments{};  // empty while the body is not built
    uint8_t post_steps = 0;

    bool built() const { return !segments.empty(); }
};

}  // namespace vantrel
