/*
 * Turns a stream format into the window tables and overlap that run_overlapped works with.
 */
#include "modules/shared/stereo_helpers.h"

#include "engine/window_set.h"

namespace vantrel {

OverlapWindows overlap_windows(const StreamFormat* format, int32_t frames) {
    OverlapWindows win;
    win.frames = std::clamp(frames, 0, kChannelStride);
    if (format == nullptr || format->windows == nullptr) return win;
    const WindowSet& set = *format->windows;
    // Each early return leaves overlap at 0, so run_overlapped never reads the null tables.
    if (set.built_size != win.frames || set.analysis == nullptr) return win;
    win.edge = set.analysis;
    win.crossfade = set.synthesis_ratio;
    win.inverse_edge = set.inv_analysis;
    win.floored_edge = set.analysis_clamped;
    win.normalising = set.inv_window;
    // With 1024 frames, an overlap of 700 becomes 512 and no middle frames remain.
    win.overlap = std::clamp(format->overlap, 0, win.frames / 2);
    return win;
}

}  // namespace vantrel
