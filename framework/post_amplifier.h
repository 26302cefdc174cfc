#pragma once
// The post amplifier: the programme's last gain (the setting "Post
// amplifier", linear), after the chain and the programme's output
// conversion. The collect thread applies it once to each finished hop of
// the programme ring, with the gain its block was handed on with; the
// engine returns those frames and the monitors hear them as they are there.

#include <algorithm>
#include <cstdint>

namespace vantrel {

// Frames `first` .. `first` + `frames` - 1 of a ring of `ring_frames`
// frames of `frame_floats` floats (wrapping at its end), the first
// `channels` values of each, times `gain`. A gain of exactly 1 leaves them.
inline void apply_post_amplifier(float* ring, int32_t ring_frames, int32_t frame_floats,
                                 int32_t first, int32_t frames, int32_t channels, float gain) {
    if (gain == 1.0f || ring == nullptr || ring_frames <= 0) return;
    int32_t frame = first % ring_frames;
    if (frame < 0) frame += ring_frames;
    const int32_t n = std::clamp(channels, 0, frame_floats);
    for (int32_t j = 0; j < frames;) {
        const int32_t run = std::min(frames - j, ring_frames - frame);
        float* f = ring + static_cast<std::size_t>(frame) * static_cast<std::size_t>(frame_floats);
        for (int32_t m = 0; m < run; ++m, f += frame_floats)
            for (int32_t k = 0; k < n; ++k) f[k] = gain * f[k];
        j += run;
        frame = 0;
    }
}

}  // namespace vantrel
