#pragma once
// Equaliser curves of the preset bodies as rows that carry their point
// indices, and the one interpreter that expands them into the point arrays a
// curve step sends (point 0 first). A row is either
//   run(first, last, value)      points first .. last all at one value, or
//   at(first, {v0, v1, ...})     a stretch: point first at v0, first + 1 at v1, ...
// and carries where its values come from (`PointOrigin`, last argument):
// kGiven where the preset's own tables state the row so (they write curves as
// such runs, "value at points first-last"), kChosen for a value picked within
// what the tables leave free, kOpen (the default) while the row is not yet
// checked against them. The rows of a curve must cover its points in order,
// each once: anything else does not compile.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantrel::curve_rows {

enum class PointOrigin : uint8_t { Given, Chosen, Open };
inline constexpr PointOrigin kGiven = PointOrigin::Given;
inline constexpr PointOrigin kChosen = PointOrigin::Chosen;
inline constexpr PointOrigin kOpen = PointOrigin::Open;

struct Run {
    int32_t first = 0;
    int32_t last = 0;
    float value = 0.0f;
    PointOrigin origin = kOpen;
};

template <std::size_t K>
struct Stretch {
    int32_t first = 0;
    std::array<float, K> values{};
    PointOrigin origin = kOpen;
};

constexpr Run run(int32_t first, int32_t last, float value, PointOrigin origin = kOpen) {
    return Run{first, last, value, origin};
}

template <std::size_t K>
constexpr Stretch<K> at(int32_t first, const float (&values)[K],
                        PointOrigin origin = kOpen) {
    Stretch<K> s{first, {}, origin};
    for (std::size_t i = 0; i < K; ++i) s.values[i] = values[i];
    return s;
}

// Throwing in a constant evaluation stops the compilation, which is the point.
constexpr void expect_next(int32_t& next, int32_t first, int32_t last, std::size_t n) {
    if (first != next || last < first || static_cast<std::size_t>(last) >= n) {
        throw "curve rows must cover every point once, in order";
    }
    next = last + 1;
}

template <std::size_t N>
constexpr void put(std::array<float, N>& points, int32_t& next, const Run& r) {
    expect_next(next, r.first, r.last, N);
    for (int32_t i = r.first; i <= r.last; ++i) points[static_cast<std::size_t>(i)] = r.value;
}

template <std::size_t N, std::size_t K>
constexpr void put(std::array<float, N>& points, int32_t& next, const Stretch<K>& s) {
    expect_next(next, s.first, s.first + static_cast<int32_t>(K) - 1, N);
    for (std::size_t i = 0; i < K; ++i) points[static_cast<std::size_t>(s.first) + i] = s.values[i];
}

// The N points of a curve from its rows.
template <std::size_t N, typename... Rows>
constexpr std::array<float, N> curve_points(const Rows&... rows) {
    std::array<float, N> out{};
    int32_t next = 0;
    (put(out, next, rows), ...);
    if (next != static_cast<int32_t>(N)) throw "curve rows must reach the last point";
    return out;
}

}  // namespace vantrel::curve_rows
