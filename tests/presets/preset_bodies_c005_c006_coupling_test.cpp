// The band-coupling matrices of 0xc005 and 0xc006 (both bodies write the same
// two): diagonal 1, bands 8 and 9 uncoupled, the entries among bands 2 to 6
// symmetric, each row falling away from its diagonal, and the ratio of a
// band's coupling to band 1 (or band 7) to the coupling back spanning the
// range the presets state, both ends reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "presets/preset_bodies.h"

namespace vantrel::test {
namespace {

using Matrix = std::array<std::array<float, 9>, 9>;

// The number steps of a body by identifier.
std::map<int32_t, float> numbers_of(BodyId id) {
    std::map<int32_t, float> out;
    for (const PresetSegment& segment : preset_body(id).segments) {
        for (const PresetStep& s : segment) {
            if (s.kind == StepKind::Number) out[s.id] = s.value;
        }
    }
    return out;
}

// Entry (i, j) is the coupling of band i + 1 to band j + 1, at base + 10 i + j.
Matrix matrix_of(BodyId id, int32_t base) {
    const std::map<int32_t, float> numbers = numbers_of(id);
    Matrix m{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            const auto it = numbers.find(base + 10 * i + j);
            EXPECT_NE(it, numbers.end()) << "entry " << i + 1 << " to " << j + 1 << " is not set";
            m[i][j] = it == numbers.end() ? -1.0f : it->second;
        }
    }
    return m;
}

struct Case {
    const char* name;
    int32_t base;
    // band j to band 1 over band 1 to band j, and band j to band 7 over band
    // 7 to band j, for j = 2 to 6: the stated lowest and highest ratio, which
    // the text gives to two decimals.
    double to_first_lo, to_first_hi, to_last_lo, to_last_hi;
};

TEST(PresetBodiesC005C006, CouplingMatricesKeepTheirStatedShape) {
    const Case cases[] = {
        {"Multiband Compressor 3", 2881, 5.68, 5.92, 5.79, 5.90},
        {"Multiband Compressor 5", 3467, 5.38, 5.89, 5.20, 5.89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix m = matrix_of(BodyId::preset_body_c005, c.base);
        EXPECT_EQ(m, matrix_of(BodyId::preset_body_c006, c.base)) << "the two bodies differ";
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(m[i][i], 1.0f) << "diagonal " << i + 1;
            for (int j = 0; j < 9; ++j) {
                if (i == j) continue;
                if (i >= 7 || j >= 7) {
                    EXPECT_EQ(m[i][j], 0.0f) << i + 1 << " to " << j + 1;
                } else {
                    EXPECT_GT(m[i][j], 0.0f) << i + 1 << " to " << j + 1;
                }
            }
            // Within bands 1 to 7 each row falls away from its diagonal.
            if (i < 7) {
                for (int j = i + 1; j + 1 < 7; ++j) EXPECT_GT(m[i][j], m[i][j + 1]) << "row " << i + 1;
                for (int j = i - 1; j >= 1; --j) EXPECT_GT(m[i][j], m[i][j - 1]) << "row " << i + 1;
            }
        }
        for (int i = 1; i <= 5; ++i) {
            for (int j = 1; j <= 5; ++j) EXPECT_EQ(m[i][j], m[j][i]) << i + 1 << " and " << j + 1;
        }
        double first_lo = 1e9, first_hi = 0, last_lo = 1e9, last_hi = 0;
        for (int j = 1; j <= 5; ++j) {
            const double to_first = double(m[j][0]) / m[0][j];
            const double to_last = double(m[j][6]) / m[6][j];
            first_lo = std::min(first_lo, to_first);
            first_hi = std::max(first_hi, to_first);
            last_lo = std::min(last_lo, to_last);
            last_hi = std::max(last_hi, to_last);
        }
        // Two decimals: each end within half a unit of the last place.
        EXPECT_NEAR(first_lo, c.to_first_lo, 0.005);
        EXPECT_NEAR(first_hi, c.to_first_hi, 0.005);
        EXPECT_NEAR(last_lo, c.to_last_lo, 0.005);
        EXPECT_NEAR(last_hi, c.to_last_hi, 0.005);
    }
}

}  // namespace
}  // namespace vantrel::test
