#pragma once
// The station data of the settings (PI, programme type, flags, alternative
// frequencies and the PS and RadioText templates) into the RDS encoder.
// Run by the chain's configuration step on the feeding thread; a value is
// set only when it differs from the encoder's own, and an empty template
// keeps the encoder's (the engine's default templates).

#include "mpx/rds_encoder.h"
#include "mpx/rds_settings.h"

namespace vantrel {

void apply_station_settings(RdsEncoder& encoder, const RdsStationSettings& station);

}  // namespace vantrel
