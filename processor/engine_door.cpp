#include "processor/engine_door.h"

#include "chain/processing_chain.h"
#include "processor/processing_engine.h"

namespace vantrel {

EngineSettings& EngineDoor::settings() const { return engine_.settings; }
ChainSettings& EngineDoor::chain_settings() const { return engine_.chain_settings; }
RdsStationSettings& EngineDoor::rds_station() const { return engine_.rds_station; }
UecpSettings& EngineDoor::uecp() const { return engine_.uecp; }
const EngineConfig& EngineDoor::config() const { return engine_.config; }
const StreamSlots& EngineDoor::stream_slots() const { return engine_.stream_slots; }
BlockStatistics& EngineDoor::statistics() const { return engine_.statistics; }
RdsEncoder* EngineDoor::rds_encoder() const { return engine_.rds_encoder.get(); }
TapSet* EngineDoor::tap_set() const { return engine_.tap_set.get(); }
PhaseRotator* EngineDoor::curve_rotator() const { return engine_.curve_rotator.get(); }
ModuleSlots* EngineDoor::display_modules() const {
    return engine_.chain ? &engine_.chain->slots : nullptr;
}
Framework& EngineDoor::live_framework() const { return engine_.live_framework(); }

void EngineDoor::reset_monitors() const {
    if (engine_.mpx_encoder) engine_.mpx_encoder->reset();
    if (engine_.tap_set && engine_.tap_set->analysers[0] != nullptr)
        engine_.tap_set->analysers[0]->reset();
    if (engine_.output_rms_meter) engine_.output_rms_meter->reset();
}

int64_t EngineDoor::blocks_fed() const { return engine_.blocks_fed; }

void EngineDoor::set_agc_start_level(float level) const {
    if (engine_.chain && engine_.chain->slots.ag) engine_.chain->slots.ag->set_level(level);
}

void EngineDoor::clear_band_states() const {
    if (engine_.chain && engine_.chain->slots.mb3) engine_.chain->slots.mb3->clear_band_states();
}

void EngineDoor::seed_input_offset(uint32_t seed) const { engine_.offset_random.seed(seed); }

void EngineDoor::attach_stage_timer(StageTimer* timer) const {
    if (engine_.chain) engine_.chain->stage_timer = timer;
}

void EngineDoor::open_transmitter_tap() const { engine_.transmitter_tap_on = 1; }
int32_t EngineDoor::transmitter_frames() const { return engine_.transmitter_frames; }
const float* EngineDoor::transmitter_returned() const {
    return engine_.transmitter_returned.data();
}

}  // namespace vantrel
