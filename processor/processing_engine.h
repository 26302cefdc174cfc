#pragma once
// The processing engine: the one object that owns everything the processing
// runs on — the settings, the chain, both frameworks with their threads, the
// encoders, the monitoring taps and the work memory — and the door through
// which every sample enters and leaves (process_sample). Audio enters as
// interleaved samples in 16-bit units (32,768 = full scale) and comes back
// processed, one frame later than it went in plus the chain's own delay
// (`chain_delay`, in interleaved samples).
//
// The engine must live in 64-byte aligned storage: make one with
// make_processing_engine, on the run's FFT set-ups (the work buffers are
// sized from them; the table must outlive the engine).
//
// Threads after construction: the collect threads of both frameworks, the
// first chain's thread of the live framework and its seven workers, and the
// composite-analysis thread. The destructor stops and joins every one of
// them before it deletes anything they use.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/chain_module.h"
#include "engine/config/configuration.h"
#include "engine/config/engine_objects.h"
#include "settings/engine_settings.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "framework/framework.h"
#include "mpx/composite_analyser.h"
#include "mpx/mpx_encoder.h"
#include "mpx/rds_encoder.h"
#include "modules/stereo/phase_rotator.h"
#include "settings/rds_settings.h"
#include "output/block_statistics.h"
#include "output/output_rms_meter.h"
#include "platform/event.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/thread.h"

namespace vantrel {

// The chain with its modules (chain/processing_chain.h): only the engine's
// own code and the parts that reach into a module slot include it.
class ProcessingChain;

inline constexpr const char* kDefaultSettingsFileName = "dsp_vantrel.ini";
inline constexpr const char* kCompositeThreadName = "Composite analysis";
// The default dynamic station name: "VAN" and "TREL" for 2 s each, the web
// address scrolled one character a step (one "<": first and last step 1.5 s,
// the others sent twice), then the clock for 1 s in three forms.
inline constexpr const char* kDefaultPsSpec =
    "2s:VAN/2s:TREL/1=1.5s,2..-2=2t,-1=1.5s:<WWW.VANTREL.INVALID/"
    "1s:\\Th\\:\\T02m\\:\\T02s/1s:\\Th.\\T02m\\:\\T02s/1s:\\Th\\:\\T02m\\:\\T02s";
// "CPU threads" counts the processors the chain threads and their workers
// may use at once: a chain thread and its worker for each. Twice as many
// blocks are in flight (up to the seven chains), so that while a block waits
// for the one before it in an ordered section, or for its worker, another
// block runs in its place. The chains for a "CPU threads" value (taken into
// 1 .. 7).
constexpr int32_t chains_for_cpu_threads(int32_t cpu_threads) {
    return std::min(2 * std::clamp(cpu_threads, 1, kMaxFrameworkChains), kMaxFrameworkChains);
}

// The default RadioText: two lines of 60 s and 30 s.
inline constexpr const char* kDefaultRtSpec =
    "60s:vantrel broadcast audio processor - www.vantrel.invalid/"
    "30s:Processed by vantrel - www.vantrel.invalid";

// The composite-analysis thread with its analyser, and the request it
// serves: a requester waits for `done_event`, fills `analysis_input` (at
// most CompositeAnalyser::kInputCapacity samples), `analysis_count` and
// `analysis_rate`, sets `request_event` and leaves them alone until
// `done_event` is set again.
// The thread takes the quadrature choice from the shared MpxEncoder at each
// request, and the block lengths from `lengths`, which the configuration
// tick writes.
// The command-line road never requests an analysis.
struct CompositeAnalysis {
    uint8_t flag = 0;  // cleared by a full reset
    std::unique_ptr<CompositeAnalyser> analyser;
    std::unique_ptr<float[]> analysis_input;  // CompositeAnalyser::kInputCapacity samples
    int32_t analysis_count = 0;
    float analysis_rate = 0.0f;
    AnalyserLengths lengths;
    Thread thread;
    AutoResetEvent request_event;
    AutoResetEvent done_event;
    std::atomic<uint8_t> stop_flag{0};
};

class ProcessingEngine {
public:
    static constexpr int kSettingsPathSize = 512;
    static constexpr int kRecentFiles = 20;
    static constexpr int kRecentFileSize = 256;
    static constexpr int kFrameChannels = 8;

    // Every module of the engine, its frameworks and chain transforms with
    // `transforms` (the run's FFT set-ups, which outlive the engine); both
    // frameworks' threads meet `faults` (a test's; none in a run).
    explicit ProcessingEngine(const FftSpecs* transforms, const ThreadFaults& faults = {});
    ~ProcessingEngine();
    ProcessingEngine(const ProcessingEngine&) = delete;
    ProcessingEngine& operator=(const ProcessingEngine&) = delete;

    // ---- the front end's interface
    // One interleaved sample in, the processed sample of the previous frame
    // out. Channels of a frame come in order 0, 1, ...; the frame is handed
    // on with channel 1. `tick` is set every 2048 interleaved samples (a left
    // sample) and runs the configuration update; `rate` is the input rate in
    // Hz.
    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel);
    // A run of `count` interleaved stereo samples in place, exactly as the
    // same samples through process_sample one by one in order: sample i is
    // stream sample `first_index + i`, its channel that index's parity, and
    // it has the tick when `tick_interval` > 0 and the index is a multiple
    // of it (`tick_interval` 0: no tick in the run).
    void process_run(float* samples, int32_t count, float rate, int64_t first_index,
                     int32_t tick_interval);
    // The delay from a sample going in to its processed value coming out,
    // in interleaved samples (valid after the priming run): the chain's own
    // delay plus one hop for every further chain in use, since with n
    // chains the feeding runs n - 1 blocks ahead of the collected output.
    int32_t chain_delay() const;
    // The delay chain_delay() would give with the most chains a framework
    // can use: a stream that ends with this much silence has handed the
    // same blocks to the stages whatever the number of chains.
    int32_t longest_chain_delay() const;
    // Seconds from the RDS encoder's count of a group (the group counter
    // steps as the group is built) to the group's first bit in the
    // composite of the output (negative: the composite carries it earlier),
    // valid after the priming run; see rds_air_delay in the .cpp.
    double rds_air_delay() const;
    // Writes the input values kept so far into the input recorders; a
    // reader of those recorders on another road than the engine's own calls
    // it first.
    void flush_input_taps();
    // Whether processing has stopped for good (a collect thread faulted, or
    // a processing thread failed by an exception): the output from then on
    // is not the processed input.
    bool processing_stopped() const;
    // Whether a stop signal cut the feed's wait for a block short.
    bool cut_short() const { return framework1.has_value() && framework1->cut_short(); }
    // Main adds `GlobRefr` every 4096 words and prints the progress line at 1.
    float& progress_accumulator() { return settings.progress_accumulator; }
    // The R128 passes: run mode 1 (first pass), 2 (later passes) or 3
    // (normal), and the gain of the pass.
    void set_r128(int32_t run_mode, float gain);

    // ---- construction pieces
    void allocate_work_buffers();
    // Writes the defaults of the settings again (the preset dispatcher calls
    // it before a preset). `full` also resets the side channels, the stream
    // levels and the composite-analysis flag.
    void reset_to_defaults(bool full);
    // The processor count, the settings-file paths and the default RDS texts.
    void apply_startup_defaults();

    // The live framework and the two-chain one.
    Framework& live_framework() { return *framework1; }
    Framework& second_framework() { return *framework2; }

private:
    // ---- members. The destructor stops every thread first (the composite
    // analysis, both frameworks, then the chain with its workers); the
    // rest goes with the members in reverse order of declaration. Only the
    // engine writes them: the program's front end and the benchmark reach
    // them through EngineDoor (processor/engine_door.h), the engine's tests
    // through EngineProbe (tests/support/engine_probe.h).
    const FftSpecs* transforms;  // the run's FFT set-ups, in every context below
    ModuleContext context;       // the engine's work memory (freed by the destructor)
    BlockStatistics statistics;
    std::array<char, kSettingsPathSize> settings_path_1{};
    std::array<char, kSettingsPathSize> settings_path_2{};
    StreamSlots stream_slots;
    PerfTimer first_timer;
    EngineSettings settings;
    ChainSettings chain_settings;
    UecpSettings uecp;                // the RDS remote control (no connection on this road)
    RdsStationSettings rds_station;   // what the RDS encoder sends
    uint8_t more_than_two_cores = 0;  // the processor count said more than two
    // The engine's sub-objects.
    std::unique_ptr<RdsEncoder> rds_encoder;
    std::unique_ptr<TapSet> tap_set;
    // The curve display's phase rotator (the chain's own is its module),
    // built with the same "Phase Rotator" settings, held here beside the
    // TapSet rather than in it: the TapSet belongs to the engine layer,
    // which holds no processing module. Its readout takes the settings and
    // refreshes the curve before each poll.
    std::unique_ptr<PhaseRotator> curve_rotator;
    std::array<std::unique_ptr<TiltFilter>, 3> tilt_filters;  // input left, input right, output
    std::array<std::unique_ptr<WindowedFftBlock>, 2> side_fft_blocks;
    std::array<std::unique_ptr<SpectralFilterModule>, 2> side_band_filters;
    std::unique_ptr<MpxEncoder> mpx_encoder;
    std::unique_ptr<OutputRmsMeter> output_rms_meter;
    // The processing-rate, base-rate and third stream records.
    std::array<std::unique_ptr<StreamFormat>, 3> stream_formats;
    AlignedObject<ProcessingChain> chain;
    PerfTimer second_timer;
    CompositeAnalysis composite;

    // ---- per-sample entry and configuration
    EngineConfig config;
    ChainConfig chain_config;  // the chain's switches, copied into every block at its hand-off
    Rand15 offset_random;      // the input offset's generator
    float input_offset = 0.0f;
    uint8_t input_tilt_on = 0;
    std::array<float, kFrameChannels> out_frame{};
    int32_t frames_since_stats = 0;
    int64_t blocks_fed = 0;  // blocks handed to the chains
    // 1 from construction until the first frame of audio goes to a
    // framework: presets applied before then set the AGC's start level.
    uint8_t startup_phase = 1;
    int32_t side_steps = 1;
    uint8_t output_meter_on = 1;  // the output RMS meter is fed
    uint8_t first_output_flag = 0;

    // What only the engine's own code reaches: the recent files of the
    // interface, the per-sample entry's frames and subcarrier phases, the
    // input recorders' staging and the measuring tool's transmitter tap
    // (which the door opens).
    std::array<std::array<char, kRecentFileSize>, kRecentFiles> recent_files{};
    std::array<float, kFrameChannels> in_frame{};
    std::array<float, kFrameChannels> side_frame{};
    // Kept for the interface a front end polls; nothing in the command-line
    // program reads it: the internal-rate samples entered so far, advanced
    // by the internal samples per input sample for every sample (beside the
    // fields the per-sample entry touches).
    int64_t internal_sample_count = 0;
    std::array<float, 2> side_phase{};  // subcarrier phases, radians
    uint8_t output_tilt_on = 0;
    // The input recorders' values (slots 1 .. 6: the raw input and the
    // conditioned input of channels 0 and 1), kept per channel and written
    // to the recorders in one go at each configuration update, block
    // hand-off and statistics update (flush_input_taps).
    static constexpr int32_t kTapStageFrames = 1024;
    std::array<std::array<float, kTapStageFrames>, 2> tap_stage_raw{};
    std::array<int16_t, kTapStageFrames> tap_stage_words{};  // staged values, converted
    std::array<std::array<float, kTapStageFrames>, 2> tap_stage_conditioned{};
    std::array<int32_t, 2> tap_staged{};
    // The transmitter tap of the measuring tool: when on, each frame also
    // takes its frames of the FM output (ring 0, channel 0: the composite)
    // at the transmitter rate; `transmitter_returned` holds those of the
    // frame the last call returned. Off in the program.
    static constexpr int32_t kMaxTransmitterFrames = 4;
    uint8_t transmitter_tap_on = 0;
    int32_t transmitter_frames = 1;  // per input frame
    std::array<float, kMaxTransmitterFrames> transmitter_pending{};
    std::array<float, kMaxTransmitterFrames> transmitter_returned{};

    // Held in place; optional only so that the destructor can stop their
    // threads before anything else goes. Declared last: they run on
    // everything above.
    std::optional<Framework> framework1;
    std::optional<Framework> framework2;

    friend class EngineDoor;
    friend struct EngineProbe;  // the tests' view (tests/support/engine_probe.h)
    // One sample of process_sample, `channel` in range.
    void take_sample(Framework& fw, float& sample, float rate, bool tick, int c);
    void start_composite_thread();
    void stop_composite_thread();
    void composite_analyser_loop();
    // Stops every thread, then deletes every owned object; safe on a
    // partly built engine.
    void teardown();
    ConfigTargets config_targets();
    // Hands the configuration to the framework and the chain; `requested`:
    // the update was asked for (start-up, a new run mode), so the chain
    // sets its modules up again even where its switch record is the same.
    void publish_configuration(Framework& fw, float rate, bool requested);
    void pair_hand_off(Framework& fw);
    // The two side channels' subcarriers, summed into the framework's
    // side-channel buffer, once per sub-step of a stereo pair.
    void side_channel_step(Framework& fw);
    void run_statistics(Framework& fw);
    void write_tap(int slot, float value);
    void stage_input_taps(int c, float raw, float conditioned);
};

// A new engine in 64-byte aligned storage on the FFT set-ups `transforms`,
// its frameworks' threads meeting `faults`.
AlignedObject<ProcessingEngine> make_processing_engine(const FftSpecs* transforms,
                                                       const ThreadFaults& faults = {});

}  // namespace vantrel
