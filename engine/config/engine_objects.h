#pragma once
// The records the processing engine holds besides its settings: the output
// stream slots, the block timers, the set of monitoring taps with the
// interface settings, and the windowed FFT analysis block.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/chain_module.h"
#include "engine/dsp/spectrum_analyser.h"
#include "engine/tap_recorder.h"
#include "platform/event.h"

namespace vantrel {

// Five output-stream slots and their shared state. The command-line road
// starts no stream (it opens no socket and starts no program): it reads the
// pending rate-change byte at every configuration update, writes the slots'
// rates and transmitter byte there, resets the slots and waits for them to
// go idle at teardown. The level fields and the stream buffer carry their
// initial values for a stream output.
class StreamSlots {
public:
    static constexpr int kSlots = 5;
    static constexpr int kTextSize = 1024;
    static constexpr int kStreamBufferBytes = 4096;
    static constexpr int kLevelClearBytes = 804;  // the end of the stream buffer
    static constexpr int kIdleChecks = 1000;      // of 1 ms each
    static constexpr const char* kDefaultStreamCommand =
        "--sout=#transcode{vcodec=none,acodec=mp3,ab=128,channels=2,samplerate=44100}"
        ":std{access=http,mux=raw,dst=127.0.0.1:8080}";

    struct SlotRecord {
        int32_t value = 0;
        uint8_t flag = 0;
    };

    StreamSlots();
    ~StreamSlots();
    StreamSlots(const StreamSlots&) = delete;
    StreamSlots& operator=(const StreamSlots&) = delete;

    // The level fields at their initial values, the level flags cleared and
    // the end of the stream buffer zeroed.
    void reset_levels();
    // The two level limits held above their floors: the first becomes 1.0
    // when it is below 0.05, the second 0.08 when it is below 0.03.
    void hold_level_limits();
    // Stops every slot (state -2, stop request) and waits for them to go
    // idle: about one second in all when a slot never does.
    void reset();
    // Stops `slot` and checks the busy bytes of every slot until none is
    // set, sleeping 1 ms between checks, at most 1000 times; true when the
    // slots went idle.
    bool wait_idle(int slot);
    // The busy checks the waits have made since construction.
    int64_t idle_checks() const { return idle_checks_.load(std::memory_order_relaxed); }
    // The pending rate-change byte, cleared.
    bool take_pending_flag();

    // The first per-slot byte: the configuration update writes whether an
    // FM or AM output runs; the chain feeds the transmitter while it is set.
    uint8_t transmitter() const { return slot_bytes[0]; }
    // The first option byte: an FM output runs without oversampling.
    uint8_t no_oversampling() const { return option_bytes[0]; }

    std::array<int32_t, kSlots> slot_state{};  // -2 = stopped
    std::array<int32_t, 10> slot_words{};
    std::array<uint8_t, kSlots> level_flags{};  // cleared by reset_levels
    std::array<uint8_t, kSlots> slot_bytes{};   // [0]: the FM-or-AM output byte
    std::array<uint8_t, kSlots> switch_bytes{};
    std::array<uint8_t, kSlots> option_bytes{};  // [0]: the no-oversampling byte
    // Level fields (reset_levels): three pairs of levels, the two level
    // limits, the stream scale (of the collect thread's tilt recorders), a
    // block of four and a last value.
    std::array<float, 6> levels{};
    std::array<float, 2> level_limits{};
    float stream_scale = 0.0f;
    std::array<float, 4> level_block{};
    float level_last = 0.0f;
    int32_t level_word = 0;
    std::array<int32_t, kSlots> slot_markers{};
    std::array<int32_t, kSlots> rates{};
    std::array<std::array<char, kTextSize>, kSlots> command_texts{};
    std::array<std::array<char, kTextSize>, kSlots> second_texts{};
    std::array<uint8_t, kSlots> slot_flags{};
    std::array<std::array<int32_t, kSlots>, 3> slot_counters{};
    std::array<uint8_t, 8> byte_block{};  // [0] set by reset
    int32_t count_word = 0;
    float marker_float = 0.0f;
    int32_t marker_a = 0;
    int32_t marker_b = 0;
    std::array<std::array<int32_t, 2>, kSlots> pairs_a{};
    std::array<std::array<int32_t, 2>, kSlots> pairs_b{};
    std::array<uint8_t, 64> zeroed_block{};
    uint8_t tail_byte_a = 0;
    uint8_t tail_byte_b = 0;
    AutoResetEvent done_event;
    std::array<std::unique_ptr<SlotRecord>, kSlots + 1> records;  // one per slot and a spare
    uint8_t record_byte_a = 1;
    uint8_t record_byte_b = 0;
    int32_t pending_word = 0;
    std::atomic<uint8_t> pending{0};
    uint8_t pending_after = 0;
    std::array<uint8_t, kStreamBufferBytes> stream_buffer{};
    std::array<std::atomic<uint8_t>, kSlots> stop_request{};
    std::array<std::atomic<uint8_t>, kSlots> busy{};
    std::array<std::array<std::atomic<uint8_t>, 2>, kSlots> busy_pairs{};
    std::array<std::array<int32_t, 2>, kSlots> slot_pairs{};

private:
    bool any_busy() const;
    std::atomic<int64_t> idle_checks_{0};
};

// One block timer: busy and idle times of the last 128 blocks in
// performance-counter ticks. The histories are read by the block
// statistics on the feeding thread while a chain thread writes them. Each
// timer starts a cache line of its own: the chains' timers sit side by side
// and each chain thread writes its own at every block.
struct alignas(64) PerfTimer {
    static constexpr int kHistory = 128;

    PerfTimer();
    // Start of a block: the start value, and the time since the last stop as
    // the idle time.
    void start();
    // End of a block: stores busy and idle time at the history index (when
    // neither is negative) and advances the index, 127 wrapping to 0.
    void stop();

    float idle_time = 0.0f;  // ticks, as a float
    float busy_time = 0.0f;  // ticks, as a float
    int64_t start_value = 0;
    int64_t last_stop = 0;
    std::array<std::atomic<float>, kHistory> busy_history{};
    std::array<std::atomic<float>, kHistory> idle_history{};
    int32_t history_index = 0;
};

// The monitoring objects of the engine (three spectrum analysers, 24 tap
// recorders) and the interface settings of the
// graphical editions, which the command-line road only carries.
class TapSet {
public:
    static constexpr int kRecorders = 24;
    static constexpr int kAnalysers = 3;
    static constexpr int kLockTextSize = 128;  // a salted hash fits
    static constexpr int kInfoTextSize = 256;

    explicit TapSet(const ModuleContext& context);
    ~TapSet();
    TapSet(const TapSet&) = delete;
    TapSet& operator=(const TapSet&) = delete;

    // Recorder slots (1 .. 24, in the set's order).
    static constexpr int kInputTapSlot = 1;        // 1, 2: the input as received
    static constexpr int kGainedInputTapSlot = 3;  // 3, 4: after the input gains and tilt
    static constexpr int kInputViewTapSlot = 5;    // 5, 6: the same values
    static constexpr int kInputAfterTiltSlot = 7;
    static constexpr int kInputBeforeTiltSlot = 9;
    static constexpr int kOutputTapSlot = 11;       // 11, 12: the first output (11 at 4x)
    static constexpr int kMonitorTapSlot = 13;      // 13, 14: the monitored output
    static constexpr int kThirdOutputTapSlot = 15;  // 15, 16: the third output
    static constexpr int kTiltDisplayTapSlot = 17;  // the first output's channel 0 at 4x
    static constexpr int kOutputAfterTiltSlot = 18;
    static constexpr int kOutputBeforeTiltSlot = 19;
    static constexpr int kSlowTapSlot = 20;

    // Display delays: delay_a on the six input recorders, delay_b on the
    // slow recorder; then every recorder's read position from the mark of
    // `chain` (the latest write position for a chain outside the marks).
    void resize(float delay_a, float delay_b, int32_t chain);

    // The chain-side clip recorder: from each block, `count` values from
    // flag `from` on, 2 for a flag that is clear (a sample the declipper
    // judged clipped) and -2 for one that is set (a flag past `flag_count`
    // counts as set, as the declipper's flags start), or `count` zeros when
    // `on` is false; then the recorder's mark of `slot`. The chain threads
    // take turns.
    void record_clip_flags(bool on, const uint8_t* flags, int32_t flag_count, int32_t from,
                           int32_t count, int32_t slot);

    // The recorder of slot 1 .. 24 (TapSet order); null for any other slot.
    TapRecorder* recorder(int slot) const {
        return slot >= 1 && slot <= kRecorders ? recorders[slot - 1].get() : nullptr;
    }

    // Interface bytes and words (each message byte also serves the message
    // item of its place).
    uint8_t GlobMBRS = 0;
    uint8_t GlobWCom = 0;
    uint8_t GlobMBR5 = 0;
    uint8_t GlobNDRS = 0;
    uint8_t GlobNDRS_second = 0;
    uint8_t GlobWClo = 0;
    uint8_t extreme_tweaker_message = 0;
    uint8_t GlobDWav = 0;
    uint8_t GlobDGho = 1;
    uint8_t GlobWMul = 0;
    uint8_t GlobWLoL = 0;
    uint8_t GlobWFmQ = 0;
    uint8_t GlobW412 = 0;
    uint8_t GlobWFmS = 0;
    uint8_t GlobWASI = 0;
    uint8_t GlobSRS = 0;
    uint8_t GlobDGR = 0;
    uint8_t GlobDBD = 0;
    uint8_t GlobWPol = 0;
    int32_t GlobWPX = -1000;
    int32_t GlobWPY = -1000;
    int32_t GlobWPWi = -1000;
    int32_t GlobWPHi = -1000;
    uint8_t GlobWPMx = 0;
    uint8_t GlobFull = 0;
    uint8_t GlobFulH = 0;
    int32_t LANGUAGE = 0;
    int32_t Skin = 0;
    uint8_t GlobGWHH = 0;
    uint8_t GuiToolT = 1;
    uint8_t GlobIcon = 0;
    uint8_t MainPosL = 1;
    uint8_t MbLinkAt = 0;
    uint8_t MbLinkDc = 0;
    std::array<char, kInfoTextSize> XtraInfo{};
    // Settings lock.
    std::array<char, kLockTextSize> PASSWORD{};
    std::array<char, kLockTextSize> login_entry{};
    uint8_t PASS_on = 0;
    uint8_t logged_in = 0;
    // The lock starts unlocked: a first protection change that leaves it
    // unlocked changes nothing.
    uint8_t last_lock_state = 1;
    uint8_t smooth_slope_flag = 0;

    // Owned monitoring objects.
    std::array<std::unique_ptr<SpectrumAnalyser>, kAnalysers> analysers;
    std::array<std::unique_ptr<TapRecorder>, kRecorders> recorders;  // slot k at index k - 1
    // The clip recorder that the chain threads write (the collect thread
    // and the per-sample entry write the 24 above), and their turn. It and
    // the composite flag below are the chains' own taps, beside the 24
    // display recorders rather than among them: they are filled from the
    // chain threads' per-block flow, and no display slot number reaches
    // them.
    std::unique_ptr<TapRecorder> clip_recorder;
    std::mutex clip_writer;
    // The composite flag of the latest block: cleared by a block that runs
    // the multiplex step; without it, the framework's composite-loudness
    // flag at an internal factor of 4, else 0. Written by the chain threads.
    std::atomic<uint8_t> composite_flag{0};
};

// A single-channel band filter that runs sample by sample with a fixed
// delay: it collects half-overlapping frames of 8192 samples (hop 4096,
// square-root Hann window at half-sample offsets), clears every bin of each
// frame outside the pass band from `lower_edge` to `upper_edge` (Hz, edges
// rounded to the nearest bin of `sample_rate` / 8192) and overlap-adds, so
// one sample goes in and the band-limited sample of 8192 calls earlier comes
// out on every call.
class WindowedFftBlock : public ChainModule {
public:
    static constexpr int32_t kOrder = 13;
    static constexpr int32_t kSize = 8192;
    static constexpr int32_t kHalf = 4096;  // the hop between frames

    explicit WindowedFftBlock(const ModuleContextPair& context);
    ~WindowedFftBlock() override;

    // One sample in (at `sample_rate`), the band-limited sample of kSize
    // calls earlier out. The owner sets `sample_rate` and the edges before
    // it pushes samples; a change takes effect at the next frame. Without a
    // positive rate the frames come out silent.
    float process_sample(float x);

    float upper_edge = 0.0f;    // Hz, highest frequency that passes
    float lower_edge = 0.0f;    // Hz, lowest frequency that passes; 0 lets DC pass
    float sample_rate = -1.0f;  // Hz, of the samples pushed
    int32_t order = kOrder;
    int32_t size = kSize;
    int32_t position = 0;       // next write position in the current input half
    int32_t current_input = 0;  // the input half being filled, 0 or 1
    int32_t half_length = kHalf;
    alignas(64) float input_halves[2][kHalf] = {};
    alignas(64) float output[kHalf] = {};  // overlap-added output, read one value per call
    // Frame and spectrum of the current and of the previous frame, used
    // alternately (a packed spectrum takes N + 2 values).
    alignas(64) float frame_buffers[2][kSize + 32] = {};
    alignas(64) float block_window[kSize] = {};

private:
    void filter_frame();
};

}  // namespace vantrel
