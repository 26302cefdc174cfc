#pragma once
// The clipper's joint second stage on channels 0 and 1 (left and right),
// which clips the pair as the stereo multiplex it forms. This part holds the
// seam handling of its half-block split: when the oversampled clips run the
// two halves of a block at once, each half is transformed as one period of a
// periodic signal, so its edges are first wrapped into the samples that
// follow (or precede) it, and after the clips the halves are crossfaded
// together around the middle and the block's outer edges are written back
// from the saved input, scaled so the multiplex they form stays within the
// clip level. Samples are on the 16-bit scale; the multiplex tables run at
// 4x the block rate.
//
// Glossary: c = the wrap length, d = half the join length (both in samples
// of each signal's own rate); W the wrap table, V the join table; X the
// multiplex state's asymmetry signal (4N samples).

#include <array>
#include <cstdint>

namespace vantrel {

// What the seam steps read of the chain's multiplex state for the block:
// the stereo subcarrier and the part of the composite the builder adds
// besides the programme (4N values each, indexed by 4x sample), the block's
// asymmetry signal (4N values, changed in place) and the single-sideband
// switch. A null table counts as zero.
struct CompositeSeamTables {
    const float* subcarrier = nullptr;
    const float* composite_extra = nullptr;
    float* asymmetry = nullptr;
    uint8_t ssb_mode = 0;
};

// The wrap length c and half the join length d of a block order.
struct SeamLengths {
    int32_t c = 0;
    int32_t d = 0;
    bool operator==(const SeamLengths&) const = default;
};

class ClipSecondStage {
public:
    static constexpr int32_t kSeamTable = 1024;

    // Seam lengths: 16, 24 or 32 samples for orders up to 9, 10 and from 11;
    // doubled under single sideband, whose join then spans the whole wrap.
    static SeamLengths seam_lengths(int32_t order, bool ssb_mode);

    void set_block_order(int32_t order);  // the stage's transform size 2^order
    void bind_multiplex(const CompositeSeamTables& tables) { tables_ = tables; }

    // Makes each half of the block run into its own start when read as a
    // period: the first c samples fade into the start of the second half,
    // the last c samples into the end of the first half. The overwritten
    // samples are saved for the join.
    void wrap_half_blocks(const std::array<float*, 2>& channels, bool with_asymmetry);
    // After both halves are clipped: crossfades the first half's end into
    // the second half's start over 2d samples around the middle, and writes
    // the saved outer samples back, scaled so that their multiplex stays
    // within level_curve[j] x limit_scale and clamped to it. `level_curve`
    // holds N values; entry j serves the j-th sample from either edge.
    void join_half_blocks(const std::array<float*, 2>& channels, const float* level_curve,
                          float limit_scale, bool with_asymmetry);

    const float* wrap_table() const { return wrap_table_.data(); }
    const float* join_table() const { return join_table_.data(); }

private:
    void restore_edge(const std::array<float*, 2>& channels, int32_t at, float s0, float s1,
                      float lim) const;

    int32_t order_ = 0;
    int32_t size_ = 0;
    CompositeSeamTables tables_{};
    // The pairs start out as no real pair so that the first call builds.
    SeamLengths wrap_key_{};
    SeamLengths join_key_{};
    std::array<float, kSeamTable> wrap_table_{};
    std::array<float, kSeamTable> join_table_{};
    std::array<std::array<float, kSeamTable>, 2> saved_start_{};
    std::array<std::array<float, kSeamTable>, 2> saved_end_{};  // entry j: sample N - 1 - j
    std::array<float, kSeamTable> saved_asymmetry_start_{};
    std::array<float, kSeamTable> saved_asymmetry_end_{};
};

}  // namespace vantrel
