// The bodies of five BS412 presets of the FM Europe category (0x2011,
// 0x2010, 0x1005, 0x16001, 0x15001), which stand inside the dispatcher. Only
// the settings whose values are known are set; the other settings of these
// bodies keep what the dispatcher's reset before the body gave them. Bodies
// 0x2011, 0x1005 and 0x16001 end with the computed bass delay fallback level
// (the post-step kHalfwayFallbackClip).

#include "presets/body_tables.h"
#include "presets/shared_curves.h"

namespace vantrel::body_tables {

namespace {

using namespace preset_steps;
using namespace curve_rows;

constexpr PresetStep k2011[] = {
    flag(109, 1),              // FmEnab
    flag(110, 1),              // FmPreOn
    text(111, "50"),           // FmPreTm
    number(115, 9.0f),         // FmPilVol
    number(116, 4.549999f),    // FmRdsVol
    number(159, 1.06f),        // FmOverdr
    text(161, "Always"),       // FmMpxOv
    flag(422, 0),              // B412On
    number(424, 1.0f),         // B412Amp
    number(311, 0.84f),        // LdBsClSt strict clipping level
};

constexpr PresetStep k2010[] = {
    number(545, 0.033f),       // LdBsDely
    number(546, 0.95f),        // LdBsDeMx
    number(547, 20.0f),        // LdBsDeRs
    flag(548, 1),              // LdDisPr
};

constexpr PresetStep k1005[] = {
    number(311, 0.79f),        // LdBsClSt strict clipping level
};

constexpr PresetStep k16001[] = {
    number(311, 0.94f),        // LdBsClSt strict clipping level
    flag(434, 0),              // LdDivezo
    number(435, 0.91f),        // LdStokLv
};

constexpr PresetStep k15001[] = {
    curve(1548, kFlat256),   // AgPEQ
    text(1532, "RMS"),         // PACDete
    curve(1275, kFlat256),   // PACPEQ
    curve(1004, kFlat256),   // EqPeq
    text(873, "Peak"), text(874, "Peak"), text(875, "Peak"),   // Mb3Dete bands 1 to 3
    text(876, "Peak"), text(877, "Peak"), text(878, "Peak"),   // bands 4 to 6
    text(879, "Peak"), text(880, "Peak"), text(881, "Peak"),   // bands 7 to 9
    text(822, "Peak"),         // Si2Dete
    curve(565, kFlat256),    // Si2PEQ
    number(545, 0.033f),       // LdBsDely
    number(546, 1.0f),         // LdBsDeMx
    number(826, 0.5f),         // LdBsDeSt
    number(547, 20.0f),        // LdBsDeRs
    flag(548, 1),              // LdDisPr
};

}  // namespace

const PresetSegment inline_2011[1] = {k2011};
const PresetSegment inline_2010[1] = {k2010};
const PresetSegment inline_1005[1] = {k1005};
const PresetSegment inline_16001[1] = {k16001};
const PresetSegment inline_15001[1] = {k15001};

}  // namespace vantrel::body_tables
