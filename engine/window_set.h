#pragma once
// The windows and per-sample weighting tables of one stream format. Modules
// that cut overlapping frames from a block (size S, overlap O, hop H = S - O)
// analyse each frame with `analysis` and resynthesise it with
// `synthesis_ratio`; their product overlap-adds across frames H apart to a
// constant weighting of 1, so a frame that nothing changes comes back at its
// original level. The other tables are reciprocals with floors (so quiet
// window ends are not blown up by more than about 32 dB at FFT order 12), a
// second flatter taper, and normalisers for the last samples of a frame whose
// later neighbours have not been computed yet.
//
// Glossary: u = `analysis`, v = `taper`, b = the raised-cosine taper of
// `build_window`, A = the synthesis window of `make_window`, S/O/T/n = size,
// overlap, tail length and FFT order of the stream format.

#include <array>
#include <cstdint>

#include "engine/stream_format.h"
#include "platform/memory.h"

namespace vantrel {

inline constexpr int32_t kWindowSpare = 320;
inline constexpr int32_t kEdgeFadeLength = 1024;
inline constexpr int32_t kBaseWindowLength = 24576;

class WindowSet {
public:
    // capacity = multiplier x (256 when `third` is set, else 4096 when
    // `first` is set, else 6144). Tables start undefined, nothing is built.
    WindowSet(uint8_t first, int32_t multiplier, uint8_t third);
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Largest frame size the tables hold (pairs tables included).
    int32_t max_size() const;

    AlignedArray<float> block;  // one 64-byte aligned block holding the 22 tables

    // Interleaved-stereo tables: each value twice in a row (2 x capacity + 320).
    float* inv_window_pairs = nullptr;
    float* floored_window_pairs = nullptr;
    float* analysis_pairs = nullptr;
    // Single tables (capacity + 320).
    float* analysis = nullptr;             // u = (1 - t) b + t
    float* synthesis_ratio = nullptr;      // A (1/u) g
    float* inv_window = nullptr;           // 1/((1 - eps) u + eps)
    float* inv_window_order = nullptr;     // 1/((1 - N) u + N)
    float* inv_window_asym = nullptr;      // inv_window rising; floor eps2 falling
    float* analysis_over_taper = nullptr;  // u / v
    float* taper_over_analysis = nullptr;  // (1/u) v
    float* floored_window = nullptr;       // 1 / inv_window
    float* inv_analysis = nullptr;         // 1 / max(1e-10, u)
    float* analysis_lifted = nullptr;      // u with the middle blended into the ends
    float* inv_analysis_lifted = nullptr;  // inv_analysis, blended likewise
    float* taper = nullptr;                // v = 0.96 b + 0.04
    float* analysis_clamped = nullptr;     // 1 / inv_analysis
    float* inv_taper_floored = nullptr;    // 1/((1 - eps) v + eps)
    float* inv_taper = nullptr;            // 1 / max(1e-10, v)
    float* inv_window_inner = nullptr;     // inv_window, 32 samples zeroed at each end
    float* tail_norm = nullptr;            // 1, then 1/sum over the tail
    float* tail_norm_soft = nullptr;       // 1, then (1 + k)/(sum + k)
    float* tail_norm_floored = nullptr;    // 1, then 1/(sum + eps)

    float window_floor = 0.0f;  // eps of the last build
    double slow_floor = 0.0;    // eps2 of the last build (the falling half of inv_window_asym)
    float analysis_sum = 0.0f;  // sum of analysis over the frame
    int32_t capacity = 0;
    int32_t built_size = -1;
    int32_t built_overlap = -1;
    int32_t built_tail = -1;
    int32_t built_order = -1;
    uint8_t built_ssb = 0;
    int32_t edge_length = -1;
    int32_t edge_start = -1;
    std::array<float, kEdgeFadeLength> edge_fade;
    std::array<float, kBaseWindowLength> base_window;
};

// Fills the window set for the geometry of `format` (size, overlap, second
// overlap, order, hop), taking its temporary windows from the format's pool.
// Returns at once, writing nothing and taking no slot, when the geometry and
// `ssb_mode` equal those of the last build. Geometries the tables cannot hold
// (S odd or below twice the edge length, S above `max_size`, O or T outside
// 0..S) and a pool that cannot lend the frames build nothing and leave the set
// marked unbuilt, so that the next call tries again.
void build_block_windows(WindowSet& set, const StreamFormat& format, uint8_t ssb_mode);

// A flat-topped window with raised-cosine ends of m samples:
// buffer[i] = hann_power_value(i, 2m, 1) for i < m, 1 in the middle, and
// hann_power_value(n - 1 - i, 2m, 1) for the last m (written last, so with
// 2m > n it overwrites the start of the rise). With m = n/2 a Hann window.
void build_window(float* buffer, int32_t n, int32_t m);

}  // namespace vantrel
