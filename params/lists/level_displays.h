#pragma once
// The level meters and plots of the input/repair and multiband lists: each
// row's constructor arguments (scale, the two flag bytes, style number and
// caption). The rows name no history: the front end gives each its
// block-statistics history once the engine exists.

#include "params/parameter.h"

namespace vantrel {

// The meter or plot `id` with its row's arguments; a neutral one (no scale,
// maxima, style 0) for an identifier the table does not hold.
Parameter* make_level_display(TextArea* area, int32_t id, ParameterKind kind,
                              const LabelBlock& labels);

}  // namespace vantrel
