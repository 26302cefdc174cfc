#pragma once
// Equaliser curves of the preset bodies as rows that carry their point
// indices, and the one interpreter that expands them into the point arrays a
// curve step sends (point 0 first). A row is either
//   run(first, last, value, origin)    points first .. last all at one value, or
//   at(first, {v0, v1, ...}, origin)   a stretch: point first at v0, first + 1 at v1, ...
// and carries where its values come from (`PointOrigin`, last argument):
// kGiven where the preset's tables state every value of the row at its
// points (they write curves as runs, "value at points first-last", and as
// single points), kChosen for values picked within what they leave free (a
// curve given by its shape, by samples or by a rounded digest). The mark is
// for the reader and changes no value. The rows of a curve must cover its
// points in order, each once: anything else does not compile.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vantrel::curve_rows {

enum class PointOrigin : uint8_t { Given, Chosen };
inline constexpr PointOrigin kGiven = PointOrigin::Given;
inline constexpr PointOrigin kChosen = PointOrigin::Chosen;

// One row: a run (its value) or a stretch (up to kMaxStretch values).
inline constexpr std::size_t kMaxStretch = 8;

struct Row {
    int32_t first = 0;
    int32_t last = 0;
    bool stretch = false;
    float value = 0.0f;
    float values[kMaxStretch] = {};
    PointOrigin origin = kChosen;
};

constexpr Row run(int32_t first, int32_t last, float value, PointOrigin origin) {
    return Row{first, last, false, value, {}, origin};
}

constexpr Row at(int32_t first, std::initializer_list<float> values, PointOrigin origin) {
    if (values.size() < 1 || values.size() > kMaxStretch) throw "a stretch holds 1 to kMaxStretch values";
    Row r{first, first + static_cast<int32_t>(values.size()) - 1, true, 0.0f, {}, origin};
    std::size_t i = 0;
    for (float v : values) r.values[i++] = v;
    return r;
}

// The points of a curve as a curve step sends them (a plain array: writing
// one is cheaper to evaluate at compile time than a std::array).
template <std::size_t N>
struct CurvePoints {
    float points[N];
};

// The N points of a curve from its rows. Throwing in a constant evaluation
// stops the compilation, which is the point.
template <std::size_t N>
constexpr CurvePoints<N> curve_points(std::initializer_list<Row> rows) {
    CurvePoints<N> out{};
    int32_t next = 0;
    for (const Row& r : rows) {
        if (r.first != next || r.last < r.first || r.last >= static_cast<int32_t>(N)) {
            throw "curve rows must cover every point once, in order";
        }
        if (r.stretch) {
            for (int32_t i = r.first; i <= r.last; ++i) out.points[i] = r.values[i - r.first];
        } else {
            for (int32_t i = r.first; i <= r.last; ++i) out.points[i] = r.value;
        }
        next = r.last + 1;
    }
    if (next != static_cast<int32_t>(N)) throw "curve rows must reach the last point";
    return out;
}

}  // namespace vantrel::curve_rows
