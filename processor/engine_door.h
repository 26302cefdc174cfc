#pragma once
// The door through which the front end (app/) and the benchmark (bench/)
// reach the processing engine beside its sample entry: the settings records
// a run writes before its first sample, what the configuration update
// derived (read only), the objects the parameters and displays bind to, and
// the few operations a preset, a clock, the measuring tool's tap or the
// benchmark's stage timer need. Everything else of the engine and of its
// chain stays behind it.

#include <cstdint>

#include "framework/thread_faults.h"
#include "settings/engine_settings.h"
#include "settings/rds_settings.h"

namespace vantrel {

class ProcessingEngine;
struct EngineConfig;
class StreamSlots;
class BlockStatistics;
class RdsEncoder;
class TapSet;
class PhaseRotator;
struct ModuleSlots;
class StageTimer;
class Framework;

class EngineDoor {
public:
    explicit EngineDoor(ProcessingEngine& engine) : engine_(engine) {}

    // The settings records (the parameters point into them).
    EngineSettings& settings() const;
    ChainSettings& chain_settings() const;
    RdsStationSettings& rds_station() const;
    UecpSettings& uecp() const;
    // What the latest configuration update derived, and the stream switches.
    const EngineConfig& config() const;
    const StreamSlots& stream_slots() const;
    // The block statistics the progress line and the meters read.
    BlockStatistics& statistics() const;
    // What the parameters and the displays bind to (each null when it could
    // not be built): the RDS encoder, the monitoring taps, the curve
    // display's phase rotator, and the chain's modules.
    RdsEncoder* rds_encoder() const;
    TapSet* tap_set() const;
    PhaseRotator* curve_rotator() const;
    ModuleSlots* display_modules() const;
    Framework& live_framework() const;

    // A preset's operations: the multiplex encoder, the first spectrum
    // analyser and the output meter reset; whether no block has gone to the
    // chains yet; the AGC's start level; the MB3 bands' running state
    // cleared (nothing where the module is missing).
    void reset_monitors() const;
    int64_t blocks_fed() const;
    void set_agc_start_level(float level) const;
    void clear_band_states() const;

    // The input offset's generator seeded (the benchmark's runs alike).
    void seed_input_offset(uint32_t seed) const;
    // A stage timer rides along on the chain (null: none).
    void attach_stage_timer(StageTimer* timer) const;

    // The measuring tool's tap of the FM output: switched on, the frames at
    // the transmitter rate per input frame, and those of the frame the last
    // sample returned.
    void open_transmitter_tap() const;
    int32_t transmitter_frames() const;
    const float* transmitter_returned() const;

private:
    ProcessingEngine& engine_;
};

}  // namespace vantrel
