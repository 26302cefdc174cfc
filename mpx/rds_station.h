#pragma once
// The station data of the settings (PI, programme type, flags and
// alternative frequencies) into the RDS encoder. Run by the chain's
// configuration step on the feeding thread; a value is set only when it
// differs from the encoder's own. (The PS and RadioText templates are set
// on the encoder by the settings themselves.)

#include "mpx/rds_encoder.h"
#include "settings/rds_settings.h"

namespace vantrel {

void apply_station_settings(RdsEncoder& encoder, const RdsStationSettings& station);

}  // namespace vantrel
