#pragma once
// BS.412 multiplex power limiting: holds the power of the FM multiplex over
// every 60-second window under its reference level. Stage 1 (before the
// final stage) amplifies the programme, takes it down where its unweighted
// multiplex level asks for more limiting than its loudness-weighted level
// (the de-basser: the bass drives the limiter), takes the pre-emphasis back
// where the pre-emphasised signal asks for more limiting than the flat one
// (the de-esser, while a pre-emphasis is active) and limits the multiplex
// power with a level that follows the long-term gain of stage 2. Stage 2
// (after the final stage and the clipper) checks the output's 60-second
// energy budget, derives that long-term gain and applies a block gain that
// falls freely and rises slowly.
//
// Multiplex power of a frame: (0.5 (l + r))^2 + (0.35355338 (l - r))^2, the
// mono sum at half amplitude and the difference signal on its subcarrier.
// Levels are on the 16-bit scale; energies in squared sample units; rates in
// Hz.
//
// Threads. Both stages run on the chain threads, in block order (pipeline
// sections 22 and 23). The collect thread measures the finished output
// (push_stereo_power, push_power_sample between begin_power_block and
// end_power_block) and owns what it measures: its 60-second history of
// 256-sample energies and its running total. After every measured block it
// publishes the totals under the block's number; stage 2 of block n reads
// those of block n - kFeedLag, which the collect thread has always finished
// by then (at most 7 chains run, so every block up to n - 14 has been
// collected when block n starts). Stage 2 thus sees the same energies
// whatever the number of chains. Likewise stage 1 of block n takes the
// long-term state stage 2 left after block n - kStateLag: stage 2 of block
// n - 1 may still be running on another chain, that of block n - 2 has
// always finished (the pipeline lets a block into a section only once the
// block before it has moved past it). The two stages share no other field.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/chain_module.h"
#include "engine/config/configuration.h"
#include "settings/engine_settings.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stage_call.h"
#include "modules/shared/fft_filter_module.h"
#include "modules/level/power_level_processor.h"

namespace vantrel {

struct Bs412FirstCall {
    StageBlock block;
    float* pairs = nullptr;                 // interleaved stereo, in place
    int32_t preemphasis = 0;                // a pre-emphasis is active: run the de-esser part
    FftFilterModule* emphasis = nullptr;    // the pre-emphasis filter
    FftFilterModule* deemphasis = nullptr;  // the de-emphasis filter that takes it back
    const EmphasisSetting* emphasis_setting = nullptr;
    const EmphasisSetting* deemphasis_setting = nullptr;
    Bs412Levels levels;
    int64_t sequence = 0;  // the block's number in the stream
};

struct Bs412SecondCall {
    StageBlock block;
    float* pairs = nullptr;  // interleaved stereo, in place
    Bs412Levels levels;
    int64_t sequence = 0;  // the block's number in the stream
};

class Bs412Module : public ChainModule {
public:
    static constexpr int32_t kLogEntries = 345600;  // 24 hours at four entries per second
    static constexpr int32_t kLogs = 10;
    static constexpr int32_t kFeedLag = 16;  // blocks between a measured block and its reading
    static constexpr int32_t kFeedSlots = 32;
    static constexpr int32_t kBaseHop = 1024;  // the rise limit's reference hop
    static constexpr int32_t kStateLag = 2;  // blocks between stage 2 and the stage 1 that uses it
    static constexpr int32_t kStateSlots = 4;

    // Set up for `bs412_settings` and the singleband section's `412Up`,
    // `412Down` and `412RPA` in `speeds` (null: the stage that needs it
    // passes the block unchanged).
    explicit Bs412Module(const Bs412Settings* bs412_settings,
                         const SinglebandCompressorSettings* speeds = nullptr);
    ~Bs412Module() override;
    // The set-up step: the section's settings and the speeds, copied for
    // every block until the next set-up.
    void prepare(const Bs412Settings& bs412_settings, const SinglebandCompressorSettings& speeds);
    // The same with the stream's format: stage 1, its bass splitter and its
    // loudness weighting take the format's rate and FFT order (their
    // transforms are planned here) and the splitter its 0-300 Hz window.
    // Stage 1 runs only after such a set-up, on blocks of its FFT order.
    void prepare(const StreamFormat& format, const Bs412Settings& bs412_settings,
                 const SinglebandCompressorSettings& speeds);
    // The 24-hour logs, made once (the chain's set-up while BS.412 is on),
    // never by a block; false when there was no memory for them (stage 1
    // then runs without logging).
    bool prepare_logs();
    // The logs H0 .. H8 one after the other, and H9; null before
    // prepare_logs() made them.
    const float* day_log_data() const { return logs_allocated_ != 0 ? day_logs_.data() : nullptr; }
    const std::atomic<float>* peak_log_data() const {
        return peak_log_.load(std::memory_order_acquire);
    }
    // Stage 1's compatibility weighting and loudness weighting as the
    // latest set-up left them.
    const SpectralFilterModule& bass_splitter() const { return *bass_splitter_; }
    const FftFilterModule& weighting_filter() const { return *weighting_filter_; }
    // The section as the latest set-up took it (the level budget's
    // amplification and the output drive's deviation).
    const Bs412Settings& settings() const { return settings_; }
    // Everything stage 2 keeps and the measurement (run it while the
    // collect thread is not measuring); the logs stay.
    void reset() override;

    void process_stage1(const Bs412FirstCall& call);
    void process_stage2(const Bs412SecondCall& call);
    // Stage 2's history and long-term gain restart; the measurement drops
    // its history from block `sequence` on.
    void reset_history(int64_t sequence);

    // The collect thread's measurement of the finished output.
    void begin_power_block(int64_t sequence, float rate);
    void push_power_sample(float x);  // mono output
    void push_stereo_power(float left, float right);
    void end_power_block(int64_t sequence);

    // What the measurement had reached after block `sequence`: the energy
    // fed since the start and the 60-second total. False when the block was
    // not measured (or its entry has been reused).
    bool read_feed(int64_t sequence, double& energy, int64_t& history_total) const;

    // Stage 1: stage 2's long-term state as it took it.
    float volume_gain = 1.0f;   // long-term gain o
    float window_level = 0.0f;  // 60-second level f relative to the reference
    float stage2_gain = 1.0f;   // block gain B
    float spare = 1.0f;
    float reference_level = 32768.0f;
    float log_time = 0.0f;
    uint8_t deess_enabled = 0;
    uint8_t status[2] = {0, 0};

    // Stage 2.
    int64_t history_total = 0;       // the last 60-second total read from the measurement
    std::vector<float> window_ring;  // output energy per block over 60 s
    int32_t ring_length = -1;
    int32_t ring_index = 0;
    float power_sum = 0.0f;  // output energy since the last block
    float volume_state = 1.0f;
    float measured_level = 0.0f;  // f of the last block
    float block_gain = 1.0f;      // B of the last block
    float cached_mpx_rate = -1.0f;
    float cached_rate = -1.0f;
    float block_rate = -1.0f;   // stage 2's block rate
    float gain_floor = 1.0f;    // t
    float gain_tracker = 1.0f;  // T
    float rise_state = 0.0f;
    double consumed_energy = 0.0;  // the measurement's energy total stage 2 has taken
    int64_t history_epoch = 0;     // the first block of the current history

    // The six processors, p0 .. p5, as the set-up and the blocks left them.
    const PowerLevelProcessor& limiter_final() const { return *limiter_final_; }
    const PowerLevelProcessor& limiter_preview() const { return *limiter_preview_; }
    const PowerLevelProcessor& limiter_deess_normal() const { return *limiter_deess_normal_; }
    const PowerLevelProcessor& limiter_deess_preemp() const { return *limiter_deess_preemp_; }
    const PowerLevelProcessor& limiter_debass_normal() const { return *limiter_debass_normal_; }
    const PowerLevelProcessor& limiter_debass_weighted() const {
        return *limiter_debass_weighted_;
    }

private:
    std::unique_ptr<PowerLevelProcessor> limiter_final_;
    std::unique_ptr<PowerLevelProcessor> limiter_preview_;
    std::unique_ptr<PowerLevelProcessor> limiter_deess_normal_;
    std::unique_ptr<PowerLevelProcessor> limiter_deess_preemp_;
    std::unique_ptr<PowerLevelProcessor> limiter_debass_normal_;
    std::unique_ptr<PowerLevelProcessor> limiter_debass_weighted_;
    std::unique_ptr<SpectralFilterModule> bass_splitter_;
    std::unique_ptr<FftFilterSettings> weighting_settings_;
    std::unique_ptr<FftFilterModule> weighting_filter_;

    // The 24-hour logs H0 .. H8 (kLogEntries each, one after the other) and
    // H9, the output peak the measurement writes.
    std::vector<float> day_logs_;
    std::unique_ptr<std::atomic<float>[]> peak_log_store_;
    std::atomic<std::atomic<float>*> peak_log_{nullptr};
    std::atomic<int32_t> log_index_{0};
    uint8_t logs_allocated_ = 0;
    uint8_t has_format_ = 0;  // a set-up gave stage 1 the stream's format
    float sample_rate_ = -1.0f;  // stage 1's block rate, from the set-up

    Bs412Settings settings_{};               // as the latest set-up took them
    SinglebandCompressorSettings speeds_{};  // `412Up`, `412Down`, `412RPA`
    bool has_settings_ = false;
    bool has_speeds_ = false;
    float final_decay_ = 0.0f;  // the final limiter's release: `412Down`, at least 0

    // The processors' speeds, peak ratios and modes from the copies.
    void configure_processors();
    // Stage 1's order, with its splitter's and its weighting's.
    void set_fft_order(int32_t order);

    std::array<PowerLevelProcessor*, 6> processors() const;
    float* log(int32_t k) { return day_logs_.data() + static_cast<std::size_t>(k) * kLogEntries; }
    void start_log_entry(int32_t index, float w, float f, float b, float a);
    // Stage 1's parts; false when a scratch slot was missing.
    bool weighted_copy(const Bs412FirstCall& call, float* weighted);
    float debass(const Bs412FirstCall& call, float* x, const float* weighted);
    bool deess(const Bs412FirstCall& call, float* x);
    // The measurement's power of one sample or frame.
    void add_power(float p, float peak);
    void take_long_term_state(int64_t sequence);

    struct LongTermState {
        int64_t sequence = -1;
        float volume = 1.0f;
        float window_level = 0.0f;
        float gain = 1.0f;
    };
    std::array<LongTermState, kStateSlots> long_term_{};

    // Collect thread only.
    struct Feed {
        std::vector<int64_t> history;
        int32_t history_length = -1;
        int32_t history_position = 0;
        int64_t history_total = 0;
        float block_energy = 0.0f;  // since begin_power_block
        double energy = 0.0;        // since the start
        int32_t block_counter = 0;
        float block_power = 0.0f;
        float rate = 44100.0f;
        int64_t reset_done = -1;
    } feed_;
    struct FeedSlot {
        std::atomic<int64_t> sequence{-1};
        std::atomic<double> energy{0.0};
        std::atomic<int64_t> history_total{0};
    };
    std::array<FeedSlot, kFeedSlots> feed_slots_;
    std::atomic<int64_t> reset_request_{-1};
};

}  // namespace vantrel
