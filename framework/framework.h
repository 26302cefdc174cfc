#pragma once
// The framework runs the processing chain on several chain threads at once
// and joins their results again. The main thread writes input frames into
// the input ring; each time a hop of new frames has arrived it hands one
// block (hop plus overlap) to the next chain thread in round-robin order
// (feed_block). Each chain thread processes its block; the collect thread
// overlap-adds the chains' output blocks, strictly in chain order, into four
// output rings, from which the main thread reads the processed frames. So
// with n chains in use at most n blocks are in flight and the main thread
// runs at most n - 1 blocks ahead of the collected output.
//
// Audio is planar 32-bit float: a ring frame holds 8 floats (channels
// 0..7); a chain buffer holds 8 channels of 24,576 floats, channel k from
// float 24,576 x k. Block lengths are in input frames.
//
// Two instances exist: the live one (7 chains, rings of 172,032 frames,
// chain 0 ready from construction) and a two-chain one (rings of 2,048
// frames) of which only the collect thread runs.
//
// Hand-off protocol per chain j (all events auto-reset):
//   input_taken[j]  set at start; chain j took its input   -> feed may overwrite it
//   start[j]        clear;       feed handed a block       -> chain j runs
//   output_ready[j] clear;       chain j's outputs ready   -> collect takes them
//   collected[j]    set at start; collect took chain j's outputs -> chain j may overwrite them
//   delivered[j]    set for j > 0; collect took chain j    -> main reads the delivery record
//   left[j]         (an atomic mark, not an event) the block handed to chain j
//                   has left it: written by chain j after its last use of the
//                   modules, waited for by the feed before it sets the chain up
// Waking ahead: the feed alerts start[j] a few hundred frames before chain
// j's block is complete, and chain j alerts output_ready[j] and delivered[j]
// when its main chain is done (its outputs are then a conversion away), so
// that each waiter is awake when its set comes (an alert only wakes; it lets
// no wait through).
// Stop: `stop` is set, then every event of every chain is signalled; every
// wait is followed by a test of `stop`, so every loop ends, and the threads
// are joined before anything they use is freed.

#include <array>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/block_helpers.h"
#include "engine/chain_count.h"
#include "engine/chain_module.h"
#include "engine/config/configuration.h"
#include "engine/config/engine_objects.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "framework/block_chain.h"
#include "framework/chain_conversion.h"
#include "framework/thread_faults.h"
#include "platform/cache_line.h"
#include "platform/event.h"
#include "platform/memory.h"
#include "platform/real_fft.h"
#include "platform/run_budget.h"
#include "platform/thread.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

class OutputRmsMeter;
class TestSignalGenerator;
struct ChainSettings;
class SpectralFilterModule;
class Framework;

inline constexpr int kMaxFrameworkChains = kChainCount;
inline constexpr int kRingFrameFloats = 8;
inline constexpr int32_t kChainBlockFloats = 36864;  // processed and alternate output blocks
inline constexpr int32_t kStreamFormatsPerChain = 5;
inline constexpr int32_t kOutputRings = 4;
inline constexpr int32_t kFrameworkPipelineSlots = 8;  // slots counted without a chain
// Frames before a block's hand-off at which its chain thread is woken.
inline constexpr int32_t kChainAlertFrames = 768;
inline constexpr std::size_t kFrameworkThreadStack = 64 * 1024;  // raised to the platform floor
inline constexpr const char* kCollectThreadName = "Framework<LQLL>::Collect thread";
inline constexpr const char* kChainThreadName = "ProcessingChain Thread";
// The helper that makes the chain's FFT plans beside its set-up (FFTW's
// planner recurses: a stack of its own size).
inline constexpr const char* kPlannerThreadName = "FFT planner";
inline constexpr std::size_t kPlannerThreadStack = 1024 * 1024;

// The five streams of a chain's block, rewritten at the start of every
// block from its geometry.
struct ChainStreams {
    StreamFormat processing;     // the processing format: what the stages work on
    StreamFormat base;           // the base format: the block at the base rate
    StreamFormat input;          // the input format: the block at the input rate
    StreamFormat internal;       // the processing format at the transmitter rate
    StreamFormat internal_base;  // the base format at the transmitter rate (the FM output)
};

// The output ports of a chain's block, each overlap-added into the output
// ring of the same name: the FM output with its spectrum-shaped copy, the
// third output and the programme (the second output, what the engine
// returns).
enum class OutputPort : int32_t {
    Transmitter = 0,
    TransmitterShaped = 1,
    Third = 2,
    Programme = 3,
};
inline constexpr std::array<OutputPort, kOutputRings> kOutputPorts = {
    OutputPort::Transmitter, OutputPort::TransmitterShaped, OutputPort::Third,
    OutputPort::Programme};
// Whether a port carries the FM output (at the transmitter rate, written
// only by a block that has one).
constexpr bool is_transmitter_port(OutputPort p) {
    return p == OutputPort::Transmitter || p == OutputPort::TransmitterShaped;
}

// One value per output port (and so per output ring).
template <typename T>
struct PerPort {
    std::array<T, kOutputRings> values{};
    T& operator[](OutputPort p) { return values[static_cast<std::size_t>(p)]; }
    const T& operator[](OutputPort p) const { return values[static_cast<std::size_t>(p)]; }
    void fill(const T& v) { values.fill(v); }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const PerPort&) const = default;
};

// The instance parameters of a framework.
struct FrameworkShape {
    int32_t chains;          // chain capacity K
    int32_t ring_frames;     // ring length L (frames of 8 floats)
    int32_t side_floats;     // length of side-channel buffers A and B
    bool first_chain_ready;  // chain 0's context and thread made by the constructor
};
inline constexpr FrameworkShape kLiveFramework{7, 172032, 24576, true};
inline constexpr FrameworkShape kTwoChainFramework{2, 2048, 1024, false};

// The geometry of one block (rates in Hz, lengths in frames).
struct BlockConfig {
    int32_t latency_index = 12;    // FFT order of the processing block
    int32_t block_length = 16384;  // in input frames (at most 24,576)
    int32_t overlap = 8192;        // in input frames
    int32_t block_base = 4096;
    int32_t overlap_base = 2048;
    int32_t block_proc = 4096;  // at most 4,608
    int32_t overlap_proc = 2048;
    float input_rate = 176400.0f;
    float internal_rate = 176400.0f;
    float base_rate = 44100.0f;
    float processing_rate = 44100.0f;
    int32_t decimation_factor = 4;
    int32_t internal_factor = 4;
    uint8_t ssb_mode = 0;  // the single-sideband window shape (longer edge blends)

    bool operator==(const BlockConfig&) const = default;
};

// The block geometry a configuration gives, for input at `input_rate`.
BlockConfig block_config_from(const EngineConfig& config, float input_rate);

// Makes a stream format empty (no geometry) and stores its windows and pool.
void init_buffer_set(StreamFormat& format, WindowSet* windows, ScratchPool* pool);

// The start argument of a chain thread.
struct ChainThreadRecord {
    Framework* framework = nullptr;
    int32_t chain = 0;
};

struct alignas(kCacheLineBytes) ChainEvents {
    AutoResetEvent input_taken;
    AutoResetEvent start;
    AutoResetEvent output_ready;
    AutoResetEvent collected;
    AutoResetEvent delivered;
};

// What the collect thread's monitors do with a block, taken with the block
// at its hand-off (the engine rewrites its switches while blocks are in
// flight).
struct MonitorSwitches {
    uint8_t on = 1;        // the monitors run at all
    uint8_t meter_on = 1;  // the output RMS meter is fed (else held empty)
    uint8_t meter_from_third =
        0;  // ... from the third output (pre-emphasis without pre-emphasised output)
    uint8_t analyser_on = 0;  // the spectrum display
    uint8_t tilt_on = 0;      // the output tilt filter
    uint8_t output1_flag = 0;
    int32_t output_state = 2;
    float tap_gain = 1.0f;     // of the tilt recorders
    float meter_rate = -1.0f;  // the rate of what the output RMS meter is fed
    // What the delossifier holds the programme back by (samples) while it
    // and its pre-ringing killer are on, else 0: the recorders' display
    // delays count it.
    int32_t delossifier_delay = 0;
    TapSet* taps = nullptr;
    TiltFilter* tilt = nullptr;
    OutputRmsMeter* meter = nullptr;
};

// What the collect thread needs of a chain's delivered block, copied by the
// chain thread together with its outputs (the chain rewrites its formats at
// the start of its next block while the collect thread may still be running
// the monitors). Sizes in frames of each ring's format.
struct alignas(kCacheLineBytes) DeliveredBlock {
    PerPort<int32_t> size{};
    PerPort<int32_t> overlap{};
    PerPort<uint8_t> fed{};                // ring written by this block
    int32_t channels = 0;                  // channels in the rings' frames
    int32_t collect_affinity_code = 1022;  // the collect affinity pair at the hand-off
    int32_t collect_affinity_mask = -1;
    int32_t base_size = 0;  // base format
    int32_t base_overlap = 0;
    float base_rate = 0.0f;
    int32_t processing_size = 0;             // processing format
    int64_t sequence = 0;                    // the block's number in the stream
    PowerFeed power_feed = PowerFeed::None;  // the output whose multiplex power BS.412 measures
    float power_rate = 0.0f;                 // its rate (Hz)
    float internal_base_rate = 0.0f;         // rate of the transmitter rings 0 and 1
    int32_t internal_base_size = 0;          // block size of that format
    int32_t slot = 0;                        // the block's pipeline slot (the recorders' mark)
    int32_t input_start = 0;                 // the block's first input-ring frame
    float post_gain = 1.0f;                  // the post amplifier's gain for the block's hop
    MonitorSwitches monitor;
};

// The per-block values the feed side hands a chain with its block, taken
// on the main thread at the hand-off (the engine rewrites the Framework's
// own fields while chains run).
//
// Chain c reads its record until it has handed its outputs over, long
// after it set `input_taken[c]` (which feed_block waits for before writing
// the record again). What keeps the record valid for the whole block is the
// order of the hand-off alone: the main thread waits for `delivered[c]`
// (the collect thread took chain c's outputs, after the chain's last read
// of the record) before it feeds chain c again. Nothing else guards it.
struct alignas(kCacheLineBytes) ChainBlockParams {
    BlockChain* chain = nullptr;
    // The chain's switch record for this block (a copy of the engine's);
    // without one every stage is off.
    ChainConfig switches;
    bool has_switches = false;
    int32_t channels = 2;
    float mpx_audio_share = 1.0f;
    uint8_t output1_flag = 0;
    uint8_t transmitter = 0;  // FM output, AM output or the stream slots' transmitter switch
    uint8_t multiplex = 0;    // the FM chain switch, and the stereo or the RDS encoder on
    // The multiplex step's switches: the FM transmitter, its four flags
    // (composite clipping, stereo encoder, RDS generation, overdrive) and
    // whether a side channel feeds the composite.
    uint8_t mpx_on = 0;
    MultiplexFlags mpx_flags;
    uint8_t composite_4x_flag = 0;  // composite loudness: the TapSet's flag without the step
    uint8_t side_channels_on = 0;
    uint8_t clip_tap = 0;  // the block's declipper flags go to the clip recorder
    int32_t collect_affinity_code = 1022;
    int32_t collect_affinity_mask = -1;
    int64_t sequence = 0;    // the block's number in the stream, counted by the feed
    float post_gain = 1.0f;  // the post amplifier's gain (linear)
    MonitorSwitches monitor;
};

struct AffinitySetting {
    int32_t code = kAffinityAllCores;
    int32_t mask = -1;
};

// What the owner links a framework to, once, before the first frame: the
// chain that works on the blocks (null: they pass unchanged), the switch
// record copied into each block at its hand-off (null: every stage off),
// the chain's settings and the stream slots (read at each hand-off).
struct FrameworkLinks {
    BlockChain* chain = nullptr;
    const ChainConfig* switches = nullptr;
    const ChainSettings* settings = nullptr;
    StreamSlots* stream_slots = nullptr;
};

// What the owner hands the framework with each configuration update (the
// feeding thread; each block takes them at its hand-off).
struct FrameworkSettings {
    int32_t chain_count = 1;  // chains in use (1 .. 7), taken up at chain 0
    // The block geometry: live at once while no frame of the next block has
    // arrived, else from the next hand-off on.
    BlockConfig geometry;
    uint8_t mpx_on = 0;  // the FM transmitter, and its four flags
    MultiplexFlags mpx_flags;
    // The configuration update's FM chain switch (the FM transmitter with
    // the FM-or-AM path): with an encoder on, the first output of a block
    // carries the multiplex.
    uint8_t fm_chain = 0;
    // The composite-loudness flag, which a block without the multiplex step
    // at an internal factor of 4 puts into the TapSet's composite flag.
    uint8_t composite_4x_flag = 0;
    uint8_t side_channels_on = 0;  // a side channel feeds the composite
    float post_gain = 1.0f;        // the post amplifier (linear)
    uint8_t output1_flag = 0;
    float mpx_audio_share = 1.0f;
    AffinitySetting collect_affinity;
    AffinitySetting feed_affinity;
    uint8_t tilt_on = 0;  // the output tilt filter of the monitors
    // The monitors' meter and display switches (`on` is the framework's own).
    MonitorSwitches monitor;
    TapSet* taps = nullptr;
    TiltFilter* tilt = nullptr;
    int32_t output_state = 2;  // 0 pass-through, 1 silence, 2 processed
    // The processor places the chain threads and their workers share: at
    // most that many of them run at once (0: no limit).
    int32_t processor_places = 0;
};

// What one frame's exchange did.
struct FrameStep {
    bool handed_on = false;   // the frame completed a hop: a block was handed on
    int32_t block_slot = 0;   // that block's pipeline slot
    bool delivering = false;  // the output rings hold delivered frames for this frame
};

class Framework {
public:
    // Every context of its chains carries `transforms` (the run's FFT
    // set-ups, which outlive the framework); its threads meet `faults` (a
    // test's; none in a run).
    Framework(const FrameworkShape& shape, const FftSpecs* transforms,
              const ThreadFaults& faults = {});
    // Stops and joins the chain and collect threads, then frees everything.
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    // ---- the owner's interface (the feeding thread)
    void attach(const FrameworkLinks& links);
    void configure(const FrameworkSettings& settings);
    // The test signals of the FM output conversion (the second framework's
    // has no settings and is never called).
    void set_test_signals(std::unique_ptr<TestSignalGenerator> generator);
    TestSignalGenerator* test_signal_generator() const { return test_signals.get(); }
    // Whether the collect thread's monitors run at all.
    void set_monitors_on(bool on) { monitors_on = on ? 1 : 0; }

    // One frame of `channels` input channels in and the output frame of the
    // hop being read out: the input frame goes into the input ring; once a
    // hop of new frames has arrived the next block is handed to its chain
    // and the feeding thread waits until the collect thread has delivered
    // the chain it feeds next. `frame` then receives the output frame (the
    // programme, or silence), and `pair` its first two channels; where no
    // output is read (pass-through) both keep the input.
    FrameStep exchange_frame(float* frame, float* pair);
    // The next `count` frames of the FM output's channel 0 (the transmitter
    // ring) into `out`, or zeros where `delivering` is false.
    void read_transmitter(float* out, int32_t count, bool delivering);
    // The side channels' values for the next block: `count` zeros, or one
    // value (nothing is written past the buffer).
    void append_silent_side_values(int32_t count) {
        float* const buffer = side_a.get();
        if (buffer == nullptr) return;
        const int32_t at = side_count.load(std::memory_order_relaxed);
        const int32_t end = std::min<int64_t>(static_cast<int64_t>(at) + count, shape.side_floats);
        if (at < 0 || at >= end) return;
        for (int32_t i = at; i < end; ++i) buffer[i] = 0.0f;
        side_count.store(end, std::memory_order_relaxed);
    }
    void append_side_value(float value) {
        float* const buffer = side_a.get();
        const int32_t at = side_count.load(std::memory_order_relaxed);
        if (buffer == nullptr || at < 0 || at >= shape.side_floats) return;
        buffer[at] = value;
        side_count.store(at + 1, std::memory_order_relaxed);
    }
    // Whether a chain has finished a block since the last call (the block
    // statistics run then).
    bool take_block_done() {
        const int last = std::clamp(last_done.load(), 0, chain_capacity - 1);
        if (done[last].value.load() == 0) return false;
        done[last].value.store(0);
        return true;
    }

    // ---- what the owner reads
    int32_t hop_frames() const { return std::max(0, live.block_length - live.overlap); }
    int32_t chains_in_use() const { return std::clamp(chain_count, 1, chain_capacity); }
    int32_t channel_count() const { return channels; }
    // Set when the collect thread faulted: the framework has stopped and
    // produces nothing more.
    bool has_failed() const { return collect_failed.load() != 0; }
    // Whether a stop signal ended the feed's wait for a chain (feed_wait):
    // the samples of the run in progress are then not all processed.
    bool cut_short() const { return cut_short_.load() != 0; }
    const std::array<PerfTimer, kMaxFrameworkChains>& block_timers() const { return timers; }
    // The processor places of the framework's chain threads, which the
    // chain's workers share: handed to the chain before it starts them.
    const std::shared_ptr<RunBudget>& run_budget() const { return run_budget_; }

    // Float c x 24,576 x k of a chain buffer: channel k.
    static float* channel(float* buffer, int k) {
        return buffer + static_cast<std::size_t>(k) * kChainBufferFloats;
    }

private:
    friend struct FrameworkProbe;  // the tests' view of the hand-off's state
    friend void run_collect_guarded(Framework& fw, const std::function<void()>& loop);
    friend void run_chain_guarded(Framework& fw, int c, const std::function<void()>& loop);

    // Hands one block to `current_chain` and advances it, once `fill_count`
    // has reached the live block length less the live overlap, with
    // `block_start` set to the block's first ring frame.
    void feed_block();
    // The hand-off of a completed hop: the block to its chain, the feeding
    // thread's affinity, the wait for the chain fed next and its delivery
    // record. False when the framework stopped instead.
    bool hand_off_hop(FrameStep& step);
    // Signals every event of every chain once: with `stop` set, whoever
    // waits on the framework goes on and sees it.
    void release_waiters();
    // Nothing will run the framework's loop again (its thread faulted for
    // good): the framework stops producing and frees whoever waits on it,
    // and the engine reports the failure instead of waiting for ever.
    void stop_producing();
    // The feeding thread's wait for one of its events: true when the event
    // came. It ends without it (false) once the framework has stopped, once
    // a processing thread has failed for good (the framework then stops
    // producing) or once a stop signal has come and two seconds more have
    // passed (the run is ending: the framework stops, and cut_short tells
    // that the samples of the run in progress are not all processed). So
    // the feed never waits for ever on a chain that will not deliver.
    bool feed_wait(AutoResetEvent& event);
    // Allocates chain c's context and starts its chain thread.
    void create_chain_context(int c);
    void free_contexts();  // the chains' FFT work buffers, once every thread is joined
    // The per-block values of a hand-off, from the current fields.
    ChainBlockParams block_params_now() const;
    // Takes the side channels' values appended since the last hand-off into
    // chain c's copy (when its block reads them) and starts buffer A again.
    void take_side_values(int c);
    // Chain c's five streams for blocks of geometry `g`: processing, base,
    // input, internal and internal base format (chain c's thread at each
    // block, the feeding thread while it sets the chain up).
    void set_stream_formats(int c, const BlockConfig& g);
    // Chain thread c (or its crash guard): the block handed to chain c has
    // left it and its modules.
    void note_block_left(int c);
    // What the collect thread needs of chain c's converted block (its
    // pipeline slot and first input-ring frame), into its delivery record.
    void record_delivery(int c, int32_t slot, int32_t started_at);

    // Thread bodies.
    void chain_main(ChainThreadRecord* record);
    // Chain c's loop, with the seat chain_main took for it (chain_seat_).
    void chain_loop(int c);
    void collect_main();
    void collect_loop();
    // The collect thread's monitors for chain i's block `d`, after its
    // release: taps, spectrum analyser, output RMS meter, output tilt filter
    // and the recorders' read positions.
    void run_monitors(int i, const DeliveredBlock& d);

    float* ring_frame(float* ring, int32_t frame) {
        return ring + static_cast<std::size_t>(frame) * kRingFrameFloats;
    }

    const FrameworkShape shape;
    const ThreadFaults faults;
    const int32_t chain_capacity;  // K
    const int32_t ring_length;     // L

    // ---- kept for the interface: what the collect thread writes and
    // nothing in the command-line program reads: the cycle level of every
    // chain it collects (1.0 when the chain's base and processing block
    // sizes are equal, else 0.99) and its copy of the cycle's chain count
    float cycle_level = 1.0f;
    int32_t cycle_chains_collect = 1;

    // ---- live: read by the feeding, chain and collect threads
    // The chain that works on the blocks (set by the engine; null: the
    // blocks pass unchanged).
    BlockChain* chain = nullptr;
    // The engine's switch record, copied into each block at its hand-off
    // (read on the feeding thread only; null: every stage off).
    const ChainConfig* switches = nullptr;
    std::array<PerfTimer, kMaxFrameworkChains> timers;
    uint8_t mpx_on = 0;
    MultiplexFlags mpx_flags;
    uint8_t fm_chain = 0;           // the FM chain switch (see FrameworkSettings)
    uint8_t composite_4x_flag = 0;  // the composite-loudness flag (see FrameworkSettings)
    uint8_t side_channels_on = 0;   // a side channel feeds the composite
    float post_gain = 1.0f;
    uint8_t output1_flag = 0;
    // The test signals of the FM output conversion (set by the engine; the
    // second framework's has no settings and is never called).
    std::unique_ptr<TestSignalGenerator> test_signals;
    float mpx_audio_share = 1.0f;
    AffinitySetting collect_affinity;
    AffinitySetting feed_affinity;
    std::array<std::atomic<const char*>, kMaxFrameworkChains> chain_thread_names{};
    std::atomic<const char*> collect_thread_name{nullptr};
    int32_t chain_count = 1;
    // The places the chain threads and their workers run in, and the key
    // each chain thread takes a place with: its block's number.
    std::shared_ptr<RunBudget> run_budget_ = std::make_shared<RunBudget>();
    std::array<std::atomic<int64_t>, kMaxFrameworkChains> chain_budget_key_{};
    // The seat chain thread c holds while it runs (chain_main), read by
    // that thread alone; a member, so that the loop's guarded call captures
    // no more than fits the std::function it is handed (which then
    // allocates nothing).
    std::array<const RunBudgetSeat*, kMaxFrameworkChains> chain_seat_{};
    std::atomic<uint8_t> cut_short_{0};  // see cut_short()
    BlockConfig pending;
    BlockConfig live;
    std::array<BlockConfig, kMaxFrameworkChains> chain_config{};
    int32_t cycle_chains = 1;
    int32_t cycle_chains_chain = 1;
    int32_t current_chain = 0;
    int32_t channels = 2;
    int32_t write_index = 0;
    int32_t block_start = 0;
    int32_t fill_count = 0;
    uint8_t restart_fill = 0;  // set: the next frame starts the hop's count afresh
    PerPort<int32_t> out_write{};
    PerPort<int32_t> out_read{};
    ZeroedArray<float> input_ring;
    PerPort<ZeroedArray<float>> output_rings;
    ZeroedArray<float> collect_scratch;
    std::array<Thread, kMaxFrameworkChains> chain_threads;
    std::array<ChainEvents, kMaxFrameworkChains> events;
    std::array<PerPort<int32_t>, kMaxFrameworkChains> delivery{};
    PerPort<int32_t> out_hops{};
    Thread collect_thread;
    std::atomic<uint8_t> stop{0};
    // Set when the collect thread faulted: the framework has stopped (stop
    // is set too) and produces nothing more.
    std::atomic<uint8_t> collect_failed{0};
    std::array<std::unique_ptr<ChainConverter>, kMaxFrameworkChains> input_converter;
    // Per chain, one converter per port. The spectrum-shaped copy's is made
    // and attached with the others but runs no conversion: that copy comes
    // from the transmitter port's conversion.
    std::array<PerPort<std::unique_ptr<ChainConverter>>, kMaxFrameworkChains> output_converter;
    std::array<std::array<ZeroedArray<float>, 3>, kMaxFrameworkChains>
        out_block;  // processed, alternate A, B
    std::array<ZeroedArray<float>, kMaxFrameworkChains> chain_input;
    std::array<PerPort<ZeroedArray<float>>, kMaxFrameworkChains> chain_output;
    std::array<OwnLine<int32_t>, kMaxFrameworkChains> chain_block_slot{};
    std::array<ChainThreadRecord, kMaxFrameworkChains> thread_records{};
    std::array<std::array<int32_t, 10>, kMaxFrameworkChains> crash_ring{};
    std::array<int32_t, kMaxFrameworkChains> crash_ring_index{};
    // A chain whose thread has ended and is to be created again before its
    // next block is fed (feed_block does it). The chain guard keeps the
    // faulted thread running instead (run_chain_guarded: a new thread would
    // come too late for a block already handed on), so nothing sets it.
    std::array<std::atomic<uint8_t>, kMaxFrameworkChains> restart{};
    std::array<int32_t, kMaxFrameworkChains> crash_count{};
    std::array<std::unique_ptr<ChainStreams>, kMaxFrameworkChains> streams;
    std::array<ModuleContextPair, kMaxFrameworkChains> contexts{};
    std::array<int32_t, kMaxFrameworkChains> chain_block_start{};
    std::array<OwnLine<int32_t>, kMaxFrameworkChains> chain_delivered_start{};
    std::array<DeliveredBlock, kMaxFrameworkChains> delivered_block{};
    std::array<ChainBlockParams, kMaxFrameworkChains> block_params{};
    std::array<OwnLine<std::atomic<uint8_t>>, kMaxFrameworkChains> done{};
    std::atomic<int32_t> last_done{0};
    StreamSlots* stream_slots = nullptr;
    const ChainSettings* settings = nullptr;
    uint8_t tilt_on = 0;
    // The monitor switches the engine publishes (taken into each block at
    // its hand-off), and whether the monitors run at all.
    MonitorSwitches monitor_switches;
    uint8_t monitors_on = 1;
    TapSet* taps = nullptr;
    TiltFilter* tilt = nullptr;
    int32_t output_state = 2;  // 0 pass-through, 1 silence, 2 processed
    ZeroedArray<float> side_a;
    ZeroedArray<float> side_b;
    // The side channels' values appended to buffer A since the last block
    // was handed on (the feeding thread appends them and takes them with the
    // next block, so what a block carries never depends on when its chain
    // runs).
    std::atomic<int32_t> side_count{0};
    // Each chain's copy of buffer A for the block it works on.
    std::array<ZeroedArray<float>, kMaxFrameworkChains> side_block;
    std::array<int32_t, kMaxFrameworkChains> chain_fed_slot{};
    int32_t next_slot = 0;      // the next block's slot of the chain's pipeline ring
    int64_t next_sequence = 0;  // the number the next block handed on gets
    uint8_t feed_affinity_applied = 0;
    uint8_t collect_affinity_applied = 0;
    std::array<uint8_t, kMaxFrameworkChains> context_made{};
    // Frames of the internal base format the collect thread collected since
    // the block statistics were last reported (the display delays set).
    // Collect thread only; held at the largest value while nothing reports.
    int32_t stats_frames = 0;
    // The stereo flag of the output's multiplex power measurement: while
    // set, BS.412 measures the multiplex power of channel 0 with its
    // second channel; while clear, the power of channel 0 of the first
    // output alone. A block whose output meter is off copies into it
    // whether its multiplex power is measured. Collect thread only.
    uint8_t power_stereo = 1;
    // Chains that have had a block: until then a chain's delivery record is
    // the initial one, which points at ring frames the collect thread may
    // still be writing, so a hop read from it is silence.
    std::array<uint8_t, kMaxFrameworkChains> chain_fed{};
    bool silent_hop = false;

    const FftSpecs* transforms_ = nullptr;  // the run's FFT set-ups, handed to every context
    void start_chain_thread(int c);
    // The chain's configuration step, run by the feed before it hands on a
    // block whose switch record or geometry the chain's modules were not
    // set up for: it waits until every block handed before has left the
    // chains, brings every chain's streams to the block's geometry and
    // calls the chain's configure, with the chain's prepare_transforms
    // beside it on a helper thread that it waits for.
    void configure_chain_for(const ChainBlockParams& block, const BlockConfig& geometry);
    bool chain_set_up_for(const ChainBlockParams& block, const BlockConfig& geometry) const;
    void wait_for_blocks_to_leave();
    void record_clip_tap(int c, int32_t slot, const ChainStreams& f);
    // Per chain, the mark of the last block handed to it (feed only; 0:
    // none yet) and of the last that left it (the mark is the block's
    // number + 1, wrapped below 2^31; kStoppedMark after a stop).
    static constexpr uint32_t kStoppedMark = 0xFFFFFFFFu;
    static uint32_t block_mark(int64_t sequence) {
        return static_cast<uint32_t>(sequence % 0x7FFFFFFF) + 1u;
    }
    std::array<uint32_t, kMaxFrameworkChains> handed_mark_{};
    std::array<OwnLine<std::atomic<uint32_t>>, kMaxFrameworkChains> left_mark_{};
    // What the chain was last set up for.
    BlockChain* configured_chain_ = nullptr;
    bool configured_switches_on_ = false;
    uint32_t configured_serial_ = 0;
    BlockConfig configured_geometry_{};
    // What each chain's context owns besides the fields above.
    std::array<std::unique_ptr<ScratchPool>, kMaxFrameworkChains> pools_;
    std::array<std::array<std::unique_ptr<WindowSet>, kStreamFormatsPerChain>, kMaxFrameworkChains>
        window_sets_;
    std::array<ZeroedArray<float>, kMaxFrameworkChains> context_memory_;
};

// Per frame on the feeding thread: in the header, so that the owner's
// per-sample loop inlines it; the hand-off of a completed hop is out of
// line.
inline FrameStep Framework::exchange_frame(float* in_frame, float* pair) {
    FrameStep step;
    if (restart_fill != 0) {
        restart_fill = 0;
        fill_count = 0;
    }
    const int k_count = std::clamp(channels, 0, kFrameworkChannels);
    const int32_t length = ring_length;
    // (Indexes stay inside the ring; a division only for one that does not.)
    if (static_cast<uint32_t>(write_index) >= static_cast<uint32_t>(length))
        write_index = floor_mod(write_index, length);
    float* frame = ring_frame(input_ring.get(), write_index);
    for (int k = 0; k < k_count; ++k) frame[k] = in_frame[k];
    write_index = write_index + 1 >= length ? 0 : write_index + 1;
    fill_count += 1;

    bool deliver = true;
    const int32_t hop = std::max(1, live.block_length - live.overlap);
    // The chain thread of the next block wakes ahead of its hand-off (waking
    // a sleeping thread takes longer than the block's last frames).
    if (fill_count == hop - std::min(kChainAlertFrames, hop / 2))
        events[static_cast<std::size_t>(std::clamp(current_chain, 0, chain_capacity - 1))]
            .start.alert();
    if (fill_count >= hop) deliver = hand_off_hop(step);

    // The frame's output (what stays of the input where none is read). Each
    // value goes to both places as it is made: read back from the frame
    // just written piecewise, the pair would wait for the stores to drain.
    auto put = [in_frame, pair](int k, float y) {
        in_frame[k] = y;
        if (k < 2) pair[k] = y;
    };
    bool returned = false;
    if (deliver && (silent_hop || output_state == 1)) {
        for (int k = 0; k < k_count; ++k) put(k, 0.0f);
        returned = k_count >= 2;
    } else if (deliver && output_state == 2) {
        int32_t& read = out_read[OutputPort::Programme];
        if (static_cast<uint32_t>(read) >= static_cast<uint32_t>(length))
            read = floor_mod(read, length);
        const float* out = ring_frame(output_rings[OutputPort::Programme].get(), read);
        for (int k = 0; k < k_count; ++k) put(k, out[k]);
        read = read + 1 >= length ? 0 : read + 1;
        returned = k_count >= 2;
    }
    if (!returned) {
        pair[0] = in_frame[0];
        pair[1] = in_frame[1];
    }
    step.delivering = deliver && !silent_hop;
    return step;
}

}  // namespace vantrel
