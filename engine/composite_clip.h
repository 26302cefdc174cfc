#pragma once
// The composite clipping switch as every record and call carries it: set,
// the clipper clips the main output's stereo multiplex as the composite it
// forms, and the level steps limit that composite. It is a byte (0 off,
// 1 on) wherever it is stored; a byte other than 0 reads as on.

#include <cstdint>

namespace vantrel {

enum class CompositeClip : uint8_t { off = 0, on = 1 };

constexpr CompositeClip composite_clip_if(bool on) {
    return on ? CompositeClip::on : CompositeClip::off;
}

constexpr bool is_on(CompositeClip c) { return c != CompositeClip::off; }

}  // namespace vantrel
