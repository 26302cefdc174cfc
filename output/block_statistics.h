#pragma once
// The engine's monitoring record. After every block the feeding thread hands
// on, update() turns the tap recorders' window peaks, the output RMS and the
// load of every block timer into display histories (LevelHistory: three
// rings of 2400 entries, one entry per display tick of 1024 base-rate
// frames). On the command-line road the progress line reads the four
// progress peaks (input and output, left and right, in 16-bit units, raised
// at every tick) and zeroes them.
//
// Threads: update() runs on the feeding thread; the histories and peaks are
// relaxed atomics, so a display reading them from another thread sees every
// value whole.

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/level_history.h"
#include "engine/module_meter.h"

namespace vantrel {

struct PerfTimer;
class StreamSlots;
class TapRecorder;
class ProcessingChain;

// The gain law of the level processors on a displayed value: mode 1
// b + (1 - b) d, mode 2 1 / (b + (1 - b) / d), else d, with d = c held to
// 0 .. 1.
float display_gain_law(int mode, float b, float c);

// Peak (16-bit units) of 1024 entries of a recorder at its display window,
// stepping by its factor; with `clamp` (kept only while the recorder's
// latest clip lies inside the window) at most 32767.
float recorder_window_peak(const TapRecorder& r, int32_t count, float rate, bool clamp);

// The published meters of the chain's modules that the statistics read (the
// chain's owner fills it; null entries read as their neutral values).
struct MeterSources {
    static constexpr int kBands = 9;
    static constexpr int kMb2Bands = 10;
    // AgModule: the second copies of the extra-bass and extra-highs maxima
    // (bass L, R, highs L, R), its first three level processors, their gain
    // law and the restart request of their headroom holds.
    std::array<const MeterValue*, 4> ag_extra{};
    std::array<const LevelMeter*, 3> ag_levels{};
    const MeterLaw* ag_law = nullptr;
    MeterRequest* ag_restart = nullptr;
    BandMeter* ag_c = nullptr;   // the post-AGC spectral band
    BandMeter* ag_c2 = nullptr;  // the post-AGC gain band
    // Multiband 2: each band's gain meter, left and right.
    std::array<std::array<const std::atomic<float>*, 2>, kMb2Bands> mb2{};
    const std::array<MeterValue, 14>* noise_gate = nullptr;  // band gains: band 0 left, right, ...
    // The stereo processor and the one the first switch byte selects
    // instead: side ratio in and out, balance ratio in and out.
    const std::array<MeterValue, 4>* stereo = nullptr;
    const std::array<MeterValue, 4>* stereo_second = nullptr;
    const std::array<MeterValue, 3>* stereo_delay = nullptr;
    // The de-esser: the full-band module's ratio and mix hold with its
    // request, the high-band module's limiter with its request.
    const MeterValue* es_inverse_ratio = nullptr;
    const MeterValue* es_min_mix = nullptr;
    MeterRequest* es_restart = nullptr;
    const LevelMeter* es_high = nullptr;
    MeterRequest* es_high_restart = nullptr;
    const LevelMeter* ag2 = nullptr;
    MeterRequest* ag2_restart = nullptr;
    const std::array<MeterValue, 4>* bass_boost = nullptr;  // held in L, R, out L, R
    MeterRequest* bass_boost_restart = nullptr;
    const LevelMeter* sb1_power = nullptr;
    MeterRequest* sb1_power_restart = nullptr;
    const std::array<MeterValue, 2>* sb1_spectrum = nullptr;
    // The declipper's level statistics (level 0 left, right, level 1 left,
    // right) with its request.
    const std::array<MeterValue, 4>* declipper = nullptr;
    MeterRequest* declipper_restart = nullptr;
    // The clipper of the latest block: the energy ratio of channels 0 and 1,
    // the minima of their first value and the maxima of their second (see
    // Clip::meter_stats), with the request that restarts the minima and
    // maxima.
    const std::array<MeterValue, 6>* clip = nullptr;
    MeterRequest* clip_restart = nullptr;
    // The stereo boost's side energies and the multiband compressor's
    // energies, in and out.
    EnergyMeter* stereo_boost = nullptr;
    EnergyMeter* mb2_energy = nullptr;
    // The true bass: per band and channel the programme's and the band's
    // energies (see TrueBass::meter_sums), with the request that clears them.
    const std::array<MeterValue, 8>* true_bass = nullptr;
    MeterRequest* true_bass_restart = nullptr;
    // The hard limiter of the latest block: its largest level (16-bit units)
    // and lowest gain since the last reading, with its request.
    const MeterValue* hard_limit_level = nullptr;
    const MeterValue* hard_limit_hold = nullptr;
    MeterRequest* hard_limit_restart = nullptr;
    // The hole filler of the latest block: its published and followed top.
    const std::array<MeterValue, 2>* hole_filler = nullptr;
    // The hiss remover: the latest frame's removed and input magnitude sums.
    const std::array<MeterValue, 2>* hiss = nullptr;
    // The chain's statistics float, which scales the FM tilt rows.
    const float* statistics_value = nullptr;
    BandMeter* sb2 = nullptr;
    BandMeter* icn2 = nullptr;
    // The band containers' bands (each the spectral band or the gain band
    // its settings' mode runs) and whether the medians are hidden.
    std::array<BandMeter*, kBands> nd{};
    std::array<BandMeter*, kBands> mb3{};
    std::array<BandMeter*, kBands> hiyf1{};
    const uint8_t* mb3_hide_median = nullptr;
    const uint8_t* hiyf1_hide_median = nullptr;
};

// The median of a band's gain histogram of channel `index` (0 or 1) as the
// displays see it: the band's own median_gain, which serves eight calls
// from its cache and recomputes on the ninth (0 for a meter without a
// band).
float histogram_median(BandMeter& band, int index);

class BlockStatistics {
public:
    static constexpr int kRecorderRefs = 13;
    static constexpr int kTickFrames = 1024;
    static constexpr int kChainTimers = 7;
    static constexpr int kSecondTimers = 2;

    BlockStatistics() = default;
    ~BlockStatistics() = default;  // releases nothing
    BlockStatistics(const BlockStatistics&) = delete;
    BlockStatistics& operator=(const BlockStatistics&) = delete;

    // Mean and median load of a timer's last 128 blocks.
    void median_ratios(const PerfTimer& timer, float& mean_load, float& median_load) const;
    // The per-block update for `pair_count` frames at the input rate, with
    // the engine's block timer, the seven chain timers of the live framework
    // and the two of the second (each may be null).
    void update(int32_t pair_count, ProcessingChain* chain, const PerfTimer* engine_timer = nullptr,
                const PerfTimer* chain_timers = nullptr, const PerfTimer* second_timers = nullptr);

    // Reads the four progress peaks (input left, input right, output left,
    // output right) and zeroes them.
    std::array<float, 4> take_progress_peaks();
    // The progress line's band meter: multiband 2's band `band` (1 ..
    // MeterSources::kMb2Bands), value 0 or 1, as the chain publishes it;
    // -0.01 while the sources hold none.
    double mb2_meter(int band, int value) const {
        if (band < 1 || band > MeterSources::kMb2Bands) return -0.01;
        const std::atomic<float>* cell =
            sources.mb2[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(value & 1)];
        return cell != nullptr ? cell->load(std::memory_order_relaxed) : -0.01;
    }

    // ---- inputs written before each update
    float internal_factor = 1.0f;
    float decimation_factor = 1.0f;  // the block-length divisor: ticks count base-rate frames
    float sample_rate = -1.0f;       // base rate, written by the configuration update
    uint8_t stereo_boost_image_path = 0;
    uint8_t fm_on = 0;
    uint8_t valid_preemphasis = 0;
    uint8_t am_path = 0;
    uint8_t am_preemphasis = 0;
    uint8_t rms_style_agc = 0;
    float output_rms = 0.0f;
    float output_rms_fill = -1.0f;
    StreamSlots* slots = nullptr;  // the engine's stream slots
    PerfTimer* timer = nullptr;    // the further block timer
    std::atomic<uint8_t> display_new{0};
    std::array<TapRecorder*, kRecorderRefs>
        recorders{};  // slots 1 .. 6 and 11 .. 17 of the tap set
    std::array<std::atomic<float>, 4> progress_peaks{};

    // ---- the modules' meters; with `read_modules` clear their rows are
    // not written and no hold is restarted (the audio never depends on it)
    MeterSources sources;
    uint8_t read_modules = 1;

    // ---- histories, in the order a tick writes them
    std::array<LevelHistory, 4> ag_extra_histories;  // value - 1 / 0 / -1
    std::array<LevelHistory, 6> ag_level_histories;  // processors 1..3, left and right
    std::array<LevelHistory, 4> post_agc_histories;  // AG-C left, right; AG-C2 left, right
    std::array<LevelHistory, 20> mb2_histories;      // band 1 left, right, band 2 ...
    std::array<LevelHistory, 14>
        noise_gate_histories;  // 1 - each band's gain, band 0 left, right, ...
    // The clipper: the energy ratio of channel 0 and of channel 1, then per
    // channel the minimum of its first value with the maximum of its second.
    std::array<LevelHistory, 4> clip_histories;
    // The stereo boost's side energy out over in, and the multiband
    // compressor's energy out over in, as a pair and each alone.
    std::array<LevelHistory, 3> stereo_boost_histories;
    std::array<LevelHistory, 6>
        stereo_histories;  // side ratios as a pair and alone, then the balance ratios
    std::array<LevelHistory, 2> stereo_delay_histories;
    LevelHistory deesser_history;
    std::array<LevelHistory, 2> ag2_histories;
    std::array<LevelHistory, 2> bass_boost_histories;
    // The share of the true bass bands in what they are added to, band 1
    // left, right, band 2 left, right: written only while both of a row's
    // sums are positive.
    std::array<LevelHistory, 4> true_bass_histories;
    std::array<LevelHistory, 2>
        declipper_histories;  // level 0 left and right, level 1 left and right
    std::array<LevelHistory, 2> sb1_histories;
    std::array<LevelHistory, 4> sb2_histories;   // SB2 left, right; ICN2 left, right
    std::array<LevelHistory, 36> nd_histories;   // per band: left, right, the two holds alone
    std::array<LevelHistory, 18> mb3_histories;  // per band: values and hold, medians
    std::array<LevelHistory, 18> hiyf1_histories;
    LevelHistory output_rms_history;
    std::array<LevelHistory, 2> input_histories;   // per channel: input / gained input
    std::array<LevelHistory, 6> output_histories;  // monitor and output taps
    std::array<LevelHistory, 3> tilt_histories;    // output and tilt taps
    LevelHistory engine_timer_history;
    std::array<LevelHistory, kChainTimers> chain_timer_histories;
    std::array<LevelHistory, kSecondTimers> second_timer_histories;
    LevelHistory further_timer_history;
    LevelHistory hard_limit_history;  // level (full scale 1) / -1 / 1 - the lowest gain
    LevelHistory hiss_history;        // the hiss remover's share removed
    std::array<LevelHistory, 2> hole_filler_histories;  // the published top, the followed top (Hz)
    uint8_t histories_valid = 0;
    std::array<float, 2> stereo_boost_ratios{};  // the cached ratios of the stereo boost row
    float hiss_peak = 0.0f;

    int32_t tick_count = 0;
    int64_t updated_pairs = 0;  // frames given to update, for the displays' pace
    int64_t ticks = 0;

private:
    void tick(float duration, ProcessingChain* chain, const PerfTimer* chain_timers,
              const PerfTimer* second_timers);
    // The module rows before the output RMS meter, and the hard limiter,
    // hiss and hole filler rows after the timers.
    void module_rows(float duration);
    // The clipper, stereo boost, stereo processor and stereo delay rows.
    void stereo_rows(float duration);
    void late_module_rows(float duration);
    float engine_mean_ = 0.0f;
    float engine_median_ = 0.0f;
};

}  // namespace vantrel
