#pragma once
// The two kinds of dynamics band: the spectral dynamics band (the
// compressor of the post-AGC compressor and of the singleband compressor
// SB2; spectral_dynamics_band.h) and the gain computer band (its
// per-sample gain law, also ICN2's and AG-C2's; gain_computer_band.h), with
// the call both take (dynamics_call.h).

#include <cstdint>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "modules/banddyn/dynamics_call.h"
#include "modules/banddyn/gain_computer_band.h"
#include "modules/banddyn/spectral_dynamics_band.h"
