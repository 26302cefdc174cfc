#pragma once
// Every preset body the dispatcher runs, by name: the body routines of the
// catalogue rows and the five bodies of the BS412 FM rows that stand inside
// the dispatcher. The registry in preset_bodies.cpp is the one place that
// lists them.

#include <cstdint>
#include <span>

#include "presets/preset_body.h"

namespace vantrel {

enum class BodyId : uint8_t {
    none,
    preset_body_2017_fm,
    preset_body_4001_fm,
    preset_body_4009,
    preset_body_400a,
    preset_body_4008,
    preset_body_5003,
    preset_body_1007_fm,
    preset_body_1008,
    preset_body_1009,
    preset_body_28001,
    preset_body_20001_fm,
    preset_body_8005,
    preset_body_1e002_fm,
    preset_body_1e003_fm,
    preset_body_1e004_fm,
    preset_body_12001,
    preset_body_3001_fm,
    preset_body_300a_fm,
    preset_body_3005,
    preset_body_15002,
    preset_body_24001,
    preset_body_1c001,
    preset_body_13001,
    preset_body_b0002_fm,
    preset_body_23001_fm75,
    preset_body_23001_fm50,
    preset_body_2016,
    preset_body_2015,
    preset_body_2013_fm,
    preset_body_2001_fm,
    preset_body_200d,
    preset_body_200b_fm,
    preset_body_2009_fm,
    preset_body_2008,
    preset_body_2007_fm,
    preset_body_2005_fm,
    preset_body_2004_fm75,
    preset_body_2004_fm50,
    preset_body_2003_fm,
    preset_body_2002,
    preset_body_1a001,
    preset_body_c004_web,
    preset_body_2009_web,
    preset_body_2017_web,
    preset_body_1006,
    preset_body_1007_web,
    preset_body_28002,
    preset_body_27001,
    preset_body_27002,
    preset_body_27003,
    preset_body_27004,
    preset_body_27005,
    preset_body_25001,
    preset_body_25003,
    preset_body_25002,
    preset_body_3006,
    preset_body_3001_web,
    preset_body_3002,
    preset_body_3003,
    preset_body_3004,
    preset_body_300a_web,
    preset_body_300b,
    preset_body_4001_web,
    preset_body_4003,
    preset_body_4004,
    preset_body_1e002_web,
    preset_body_1e003_web,
    preset_body_1e004_web,
    preset_body_1f001,
    preset_body_26001,
    preset_body_5001,
    preset_body_19004,
    preset_body_19002,
    preset_body_3009,
    preset_body_1d001,
    preset_body_1d003,
    preset_body_1d004,
    preset_body_7001,
    preset_body_b0002_web,
    preset_body_29001,
    preset_body_20001_web,
    preset_body_20002,
    preset_body_21001,
    preset_body_22005,
    preset_body_22004,
    preset_body_22002,
    preset_body_22003,
    preset_body_22001,
    preset_body_8004,
    preset_body_8006,
    preset_body_9001,
    preset_body_a006,
    preset_body_c004_generic,
    preset_body_c005,
    preset_body_c006,
    preset_body_d001,
    preset_body_23001_web,
    preset_body_f001,
    preset_body_2013_web,
    preset_body_200b_web,
    preset_body_2007_web,
    preset_body_2006,
    preset_body_2005_web,
    preset_body_2004_web,
    preset_body_2003_web,
    preset_body_2001_web,
    preset_body_11001,
    preset_body_18001_generic,
    preset_body_18001_web,
    preset_body_18001_fm,
    inline_2011,  // FM Europe 0x2011 (BS412)
    inline_2010,  // FM Europe 0x2010 (BS412)
    inline_1005,  // FM Europe 0x1005 (BS412)
    inline_16001,  // FM Europe 0x16001 (BS412)
    inline_15001,  // FM Europe 0x15001 (BS412)
};

// The body of `id` (an empty body for BodyId::none).
const PresetBody& preset_body(BodyId id);

// Every body of the registry, in the order of BodyId (none excluded).
std::span<const PresetBody> preset_bodies();

}  // namespace vantrel
