#pragma once
// The door through which the front end (app/) and the benchmark (bench/)
// reach the processing engine: the run's FFT set-ups and engine, made and
// released here, with the sample entry; the settings records a run writes
// before its first sample (the parameters point into them); what the
// configuration update derived that the front end tells the user; the
// objects the parameters and displays bind to; and the few operations a
// preset, a clock, the measuring tool's tap or the benchmark need.
// Everything else of the engine, its frameworks and its chain stays behind
// it.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display_modules.h"
#include "processor/block_timer_summary.h"
#include "settings/engine_settings.h"
#include "settings/rds_settings.h"

namespace vantrel {

class ProcessingEngine;
class FftSpecs;
class BlockStatistics;
struct GroupCounter;
class TapSet;
class TapRecorder;
class StageTimer;
struct ThreadFaults;

// The curve display of the engine's phase rotator: the byte each rebuild of
// the curve raises (the display takes it), and the refresh that rebuilds the
// curve from the current "Phase Rotator" settings; null and empty without
// the rotator.
struct CurveDisplay {
    uint8_t* changed = nullptr;
    std::function<void()> refresh;
};

// What the latest configuration update made of the FM output: whether it
// feeds the transmitter, whether a stereo or RDS encoder is on, whether it
// runs on the AM path (the AM transmitter on, the FM transmitter off),
// whether the multiplex is encoded, whether the transmitter rate is four
// times the base rate, whether the FM signal is calculated without a
// high-rate output, the input rate and the transmitter rate in Hz, and what
// the composite carries of RDS.
struct TransmitterState {
    bool transmitter = false;
    bool encoders = false;
    bool am_path = false;
    bool multiplex = false;
    bool four_times = false;
    // "Calculate FM signal even if no FM high samplerate output is generated"
    bool fm_always = false;
    // Whether that setting gives the transmitter four times the base rate
    // at the input rate.
    bool four_times_with_fm_always = false;
    float input_rate = 0.0f;
    float internal_rate = 0.0f;
    // The FM transmitter's own switch ("Enabled" in [FM Transmitter]), and
    // the RDS encoder on as the settings give it ("RDS encoder enabled",
    // polar stereo not on together with the stereo encoder).
    bool fm_transmitter = false;
    bool rds = false;
    // Composite clipping runs: the composite shapes the programme.
    bool composite_clipping = false;
    // The rate of the composite at the input rate (with "Calculate FM
    // signal even if no FM high samplerate output is generated" where the
    // rate needs it), 0 where no setting gives one; and the rate a
    // composite must lie above to carry RDS.
    float composite_rate = 0.0f;
    float rds_composite_rate = 0.0f;
};

// The benchmark's stage timer: handed to an engine through its door, it
// outlives the engine and is read once the chain threads have stopped.
class StageTimes {
public:
    StageTimes();
    ~StageTimes();
    StageTimes(const StageTimes&) = delete;
    StageTimes& operator=(const StageTimes&) = delete;
    // The table of the times each stage took.
    std::string table() const;

private:
    friend class EngineDoor;
    std::unique_ptr<StageTimer> timer_;
};

class EngineDoor {
public:
    explicit EngineDoor(ProcessingEngine& engine) : engine_(engine) {}

    // The settings records (the parameters point into them and the preset
    // engine writes them).
    EngineSettings& settings() const;
    ChainSettings& chain_settings() const;
    RdsStationSettings& rds_station() const;
    UecpSettings& uecp() const;
    // Whether the configuration asked for the multiplex output (a parameter
    // reads it), and what it made of the FM output.
    const uint8_t* mpx_output_wanted() const;
    TransmitterState transmitter_state() const;
    // The block statistics the progress line and the meters read.
    BlockStatistics& statistics() const;
    // What the parameters and the displays bind to (each null when it could
    // not be built): the RDS encoder's templates and the texts it sends, the
    // monitoring taps, the curve display, and what the displays read of the
    // chain's modules.
    RdsTemplates* rds_templates() const;
    RdsAirTexts* rds_air_texts() const;
    TapSet* tap_set() const;
    // The taps' smooth-slope byte, which the settings write (null without
    // taps).
    uint8_t* smooth_slope_flag() const;
    CurveDisplay curve_display() const;
    DisplayModules display_modules() const;

    // A preset's operations: the settings' defaults written again (the
    // latency 4096, the monitors reset, then the engine's own defaults);
    // whether no audio has gone to a framework yet; the blocks handed to
    // the chains; the AGC's start level;
    // the MB3 bands' running state cleared (nothing where the module is
    // missing).
    void reset_to_defaults() const;
    bool startup_phase() const;
    int64_t blocks_fed() const;
    void set_agc_start_level(float level) const;
    void clear_band_states() const;

    // The RDS encoder's clock and the clock of its texts' time fields (the
    // same when none is given; false, and nothing set, without an encoder),
    // and the groups it has sent, counted on the thread that sends them.
    bool set_rds_time_source(std::function<std::time_t()> source,
                             std::function<std::time_t()> text_source = {}) const;
    const GroupCounter* rds_groups() const;
    // Whether the RDS group the encoder sends next goes on air, told before
    // the first sample (RdsGroupScheduler::set_on_air; nothing without an
    // encoder).
    void set_rds_on_air(std::function<bool()> on_air) const;
    // The cut texts the load's look at a template named for source 0 (PS)
    // or 1 (RadioText), and the RDS clock's start, before the first sample
    // (nothing without an encoder): the encoder names any other when it
    // first goes on air.
    void note_rds_cuts_told(int source, const std::string& spec,
                            const std::vector<std::string>& cut, std::time_t start) const;
    // Seconds from the encoder's count of a group to its first bit in the
    // output's composite (ProcessingEngine::rds_air_delay).
    double rds_air_delay() const;

    // The input offset's generator seeded (the benchmark's runs alike).
    void seed_input_offset(uint32_t seed) const;
    // The benchmark's stage timer rides along on the chain (null: none).
    void attach_stage_times(StageTimes* times) const;
    // Whether the live framework's collect thread runs its monitors.
    void set_monitors_on(bool on) const;
    // The frames of a hop of the live framework's current geometry, and
    // chain c's block timer summed up.
    int32_t hop_frames() const;
    BlockTimerSummary block_timer(int c) const;

    // The measuring tool's tap of the FM output: switched on, the frames at
    // the transmitter rate per input frame, and those of the frame the last
    // sample returned.
    void open_transmitter_tap() const;
    int32_t transmitter_frames() const;
    const float* transmitter_returned() const;

private:
    ProcessingEngine& engine_;
};

// The FFT set-ups of a run (the program's, the benchmark's): made before
// its engines, released after them.
class RunTransforms {
public:
    RunTransforms();
    ~RunTransforms();
    RunTransforms(const RunTransforms&) = delete;
    RunTransforms& operator=(const RunTransforms&) = delete;
    const FftSpecs* specs() const { return specs_.get(); }

private:
    std::unique_ptr<FftSpecs> specs_;
};

// The engine of a run on its FFT set-ups (a RunTransforms' or a test's
// table, which outlives it), its framework
// threads meeting `faults` (a test's; null, none, in a run), with the sample
// entry of processing_engine.h. A part that could not get its memory, or
// a thread the system could not start, fails the whole engine (an exception
// whose text says which): it is never run without it.
class RunEngine {
public:
    explicit RunEngine(const FftSpecs* transforms, const ThreadFaults* faults = nullptr);
    ~RunEngine();
    RunEngine(const RunEngine&) = delete;
    RunEngine& operator=(const RunEngine&) = delete;

    ProcessingEngine& engine() const { return *engine_; }
    EngineDoor door() const { return EngineDoor(*engine_); }

    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) const;
    void process_run(float* samples, int32_t count, float rate, int64_t first_index,
                     int32_t tick_interval) const;
    int32_t chain_delay() const;
    int32_t longest_chain_delay() const;
    // Why processing stopped for good (the error record's text), or null
    // while it goes on.
    const char* stopped_reason() const;
    // Whether a stop signal cut the engine's wait for a block short (the
    // samples of the run then in progress are not all processed).
    bool cut_short() const;
    float& progress_accumulator() const;
    void set_r128(int32_t run_mode, float gain) const;

private:
    struct Release {
        void operator()(ProcessingEngine* engine) const;
    };
    std::unique_ptr<ProcessingEngine, Release> engine_;
};

// The process's error record started afresh (before a run).
void start_error_record();

}  // namespace vantrel
