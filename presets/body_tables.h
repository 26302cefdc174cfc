#pragma once
// The segment lists of the built preset bodies, which the registry of
// preset_bodies.cpp names.

#include "presets/preset_body.h"

namespace vantrel::body_tables {

// Generic and Web 0x1007 and 0x28002; 0x27001 to 0x27003 in every category.
extern const PresetSegment body_1007_web[79];
extern const PresetSegment body_28002[94];
extern const PresetSegment body_27001[97];
extern const PresetSegment body_27002[100];
extern const PresetSegment body_27003[100];

// FM 0x1007, 0x1008, 0x1009, 0x28001 and 0x5003.
extern const PresetSegment body_1007_fm[199];
extern const PresetSegment body_1008[190];
extern const PresetSegment body_1009[156];
extern const PresetSegment body_28001[197];
extern const PresetSegment body_5003[72];

// FM 0x2017, 0x4001, 0x4008, 0x4009 and 0x400a.
extern const PresetSegment body_4009[204];
extern const PresetSegment body_4008[189];
extern const PresetSegment body_400a[192];
extern const PresetSegment body_2017[108];
extern const PresetSegment body_4001[58];

// The BS412 rows of the FM Europe category whose bodies stand inside the
// dispatcher (inline_bodies.cpp).
extern const PresetSegment inline_2011[1];
extern const PresetSegment inline_2010[1];
extern const PresetSegment inline_1005[1];
extern const PresetSegment inline_16001[1];
extern const PresetSegment inline_15001[1];

}  // namespace vantrel::body_tables
