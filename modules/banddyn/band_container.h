#pragma once
// The nine-band container: the multiband compressors of the main chain
// ("Multiband Compressor 3", "Multiband Compressor 5" and "Zadozer
// Edovovuz 2").
//
// Per block it splits every channel into up to nine bands by weighting the
// block's spectrum (the split job, on the chain's workers, one channel
// each), runs one dynamics band per frequency band (the band job, again one
// channel per worker), lets the bands' gains act on each other (the coupling
// matrix and the four edge pulls) and adds the bands back into the block
// (the finish job, one channel per worker). A chain's block keeps its bands
// on the chain's lane of the container; the chain can leave their sum for
// after the container (sum_bands), which then takes the next block.
//
// A band is a spectral dynamics band (mode 1) or a gain computer band (mode
// 2); the settings' band kinds say which are built, "Compressor Type" which
// runs. In gain mode the container can gate the bands' release by the level
// of its input (the release gate curve) and run the bands in 64-sample lock
// steps that lift bands compressed harder than the others (spectral balance
// compensation).
//
// Weight tables. Each band's curve is 0 dB at its centre and crosses its
// neighbours at -6 dB at the logarithmic midpoint of the two centres (the
// first band flat below its centre, the last flat above); the curves are
// built on a 16384-point grid, averaged down to the block's bins and
// normalised so the bands add up to "Drive": by the split weights alone, by
// split x output weights ("Flat frequency response": the band outputs are
// filtered again) or by a sum correction ("Flat band tops"). Rebuilds take
// the weight lock for at most 100 ms; a time-out skips the rebuild (the next
// block tries again), it never waits longer.
//
// Glossary: n = bands in use, N = the block's FFT size, M = the coupling
// matrix (row: receiving band), g_b = band b's gain curve of a channel.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "settings/band_settings.h"
#include "engine/chain_module.h"
#include "engine/stage_call.h"
#include "modules/banddyn/band_split.h"
#include "modules/banddyn/dynamics_bands.h"
#include "platform/zeroed_buffer.h"

namespace vantrel {

struct BandContainerCall {
    StageBlock block;
    float* signal = nullptr;
    int32_t difference = 0;         // the stage's "Difference" output
    int32_t multicore = 0;          // bands on the workers
    float* combined_in = nullptr;   // the band areas the container before hands on (null: none)
    float* combined_out = nullptr;  // where this container hands its band areas on (null: none)
    int32_t lane = -1;              // the chain's split lane (-1: none; see split_ahead)
    // The bands' sum into the signal (and the hand-over areas) is left for
    // sum_bands on the lane (needs a lane; otherwise process sums them).
    int32_t sum_later = 0;
    // Gain mode with `sum_later`: the bands' linking, coupling and output
    // stage are left on the lane as well, for finish_ahead, and the bands'
    // statistics for record_statistics.
    int32_t finish_later = 0;
};

inline constexpr int32_t kContainerBands = 9;
inline constexpr int32_t kFineGrid = 8193;  // bins 0 .. 8192 of a 16384-point grid
inline constexpr std::size_t kBandAreaFloats =
    static_cast<std::size_t>(kBandBlockChannels) * kBandChannelFloats;
inline constexpr int32_t kContainerLanes = 8;  // split lanes: one per chain thread

class BandContainer : public ChainModule {
public:
    // `construction_flag`: 1 for "Zadozer Edovovuz 2" (its bands' boosts are
    // held and linked by the container), 0 for the multiband compressors;
    // `job_id`: the container's job base (its split job is job_id + 1, its
    // band job job_id + 2, its split ahead job_id + 3, its finish job
    // job_id + 4).
    BandContainer(uint8_t construction_flag, const BandContainerSettings* container_settings,
                  int32_t job_id);
    ~BandContainer() override;

    void reset() override;
    // The block geometry of the base (order, size, half size and their
    // masks; a container has no hop and no ring): order 12 from
    // construction, the stream's order from the first block of another.
    // The tables and the bands work from the block's own size; these fields
    // only keep the geometry the container was last given.
    void set_fft_order(int32_t order) { set_order(order); }
    // The set-up step (feeding thread, no block in the container): keeps a
    // copy of `container_settings`, derives from it the band kind that runs,
    // the bands in use, the monitor and release gate switches and every
    // band's records (handed to the band's own set-up), builds the weight
    // tables for the block size and rate of `format` (when given) and, while
    // coupling is on, derives the coupling matrix and its row ranges from
    // the coupling inputs ("Band coupling", the band count, both band
    // freedoms, the centre frequencies, the automatic and normalise bytes
    // and the manual rows). The blocks run with what the latest set-up took:
    // a record rewritten afterwards changes nothing until the next set-up.
    // Before the first set-up the container runs uncoupled on the record it
    // was built with.
    void prepare(const BandContainerSettings& container_settings,
                 const StreamFormat* format = nullptr);
    // The coupling rows the latest set-up computed for the settings to show
    // (the automatic rows, or the identity once after coupling went off):
    // written into `shared`'s matrix, then its matrix-changed byte set
    // (release). Nothing when no set-up since the last publication computed
    // rows. Feeding thread only; no chain thread writes the shared record.
    void publish_coupling(BandContainerSettings& shared);
    // Clears the gain histograms of all nine bands: the spectral bands' when
    // the container builds spectral bands alone (band kinds 1), the gain
    // computer bands' otherwise, whichever kind runs.
    void clear_band_states();
    void process(const BandContainerCall& call);
    // The band split of the block of `call` into the lane `call.lane` of its
    // own, ahead of process() and outside block order: it reads only the
    // block, the settings' band count and a copy of the split weights (taken
    // under the weight lock). process() on the same lane takes the split
    // bands when the tables are still the ones they were split with, and
    // splits afresh otherwise, so the output is the same either way. Nothing
    // without a lane, with band areas handed in, or before the tables are
    // built for the block.
    void split_ahead(const BandContainerCall& call);
    // The worker job of split_ahead on channel `channel` of lane `lane`.
    void split_lane_channel(int32_t lane, int32_t channel);
    // After a process() with `sum_later` on the lane `call.lane`, outside
    // block order: adds the block's band outputs, kept on the lane, into
    // `call.signal` (and the hand-over areas `call.combined_out`) and
    // corrects the sum's flat tops, as process() does without `sum_later`,
    // on the caller's thread (a job on the workers costs more than the sum).
    // It reads only the lane, which the chain's next block rewrites: the
    // container's own state may already hold a later block. Nothing when
    // the lane has no sum left.
    void sum_bands(const BandContainerCall& call);
    // After a process() with `finish_later` on the lane `call.lane`, outside
    // block order: the block's raw gains, copied onto the lane, smoothed,
    // linked across the channels, coupled and pulled, then each band's
    // output gain and limiter on the lane's bands (one channel per worker),
    // as process() does without `finish_later`. It reads only the lane and the set-up's
    // records. Nothing when the lane has no such step left.
    void finish_ahead(const BandContainerCall& call);
    // The worker jobs of finish_ahead on channel `channel` of lane `lane`
    // (the smoothing, then the output stage).
    void finish_lane_channel(int32_t lane, int32_t channel);
    // After finish_ahead (which it runs first where it is still left), in
    // block order: the block's gain minima and histograms into the bands
    // and their meters published, as process() does without
    // `finish_later`. Touches only the bands' statistics, so a later block
    // may be inside process() meanwhile.
    void record_statistics(const BandContainerCall& call);
    // The worker jobs on channel `channel`; the band job `job` runs the
    // bands of channel job % channels, all of them or (where the bands are
    // independent and the workers are there) one of their two halves (gain
    // bands from their drive and level inputs on: the split job only splits
    // them, and does not run when a split ahead left them in place).
    void split_channel(int32_t channel);
    void process_channel(int32_t job);
    // The coupled and pulled gains, the bands' output gains (gain mode),
    // then (unless the block's sum is left for sum_bands) the bands' sum
    // into the signal (and the hand-over areas) and the flat tops
    // correction of one channel.
    void finish_channel(int32_t channel);
    // The largest density x drive x output level of its bands, 1.0 for none
    // (read from the set-up's copy of the settings only: another chain
    // thread may be running the container meanwhile).
    float band_budget() const;

    // Brings the weight tables up to date. False when the weight lock could
    // not be had within 100 ms (the tables stay as they were).
    bool update_band_weights();
    // The release gate curve of `channels` channels of `input` into `gate`.
    void compute_gate_curve(const float* input, int32_t channels, float* gate,
                            const float* limiter_window, const float* crossfade_window,
                            int32_t overlap);
    // Band b's rows of the weight tables.
    const float* split_row(int32_t b) const {
        return split_weights_.data() + static_cast<std::size_t>(b) * kBandWeightFloats;
    }
    const float* output_row(int32_t b) const {
        return output_weights_.data() + static_cast<std::size_t>(b) * kBandWeightFloats;
    }
    // The weight lock, for the band-curve readout (and tests).
    std::mutex& weight_lock() { return weights_mutex_; }
    // Set by every rebuild of the weight tables; the band-curve readout
    // takes and clears it.
    std::atomic<uint8_t>* weights_rebuilt_flag() { return &weights_rebuilt_; }
    // The monitor switch: every chain copies its diagnostic byte into it at
    // the start of each block, as it does into its difference monitor and
    // the bass module's difference switch. The byte is on throughout this
    // program, and the bands' monitor listen follows their monitor bytes
    // alone, so nothing here reads the switch yet.
    void set_monitor_switch(uint8_t on) { monitor_switch_.store(on, std::memory_order_relaxed); }
    uint8_t monitor_switch() const { return monitor_switch_.load(std::memory_order_relaxed); }

    GainComputerBand* gain_band(int32_t b) { return gain_[static_cast<std::size_t>(b)].get(); }
    SpectralDynamicsBand* spectral_band(int32_t b) {
        return spectral_[static_cast<std::size_t>(b)].get();
    }
    // The container's copies of band b's records, which its spectral band
    // reads (the settings record's first word refers to the parameters).
    const SpectralDynamicsSettings& spectral_record(int32_t b) const {
        return spectral_records_[static_cast<std::size_t>(b)];
    }
    const BandDynamicsParams& spectral_record_params(int32_t b) const {
        return spectral_params_[static_cast<std::size_t>(b)];
    }

    // The settings as the latest set-up step took them (the record the
    // container was built with before it).
    const BandContainerSettings& settings() const { return settings_; }
    int32_t job_id() const { return job_id_; }
    uint8_t construction_flag() const { return construction_flag_; }  // 1 for "Zadozer Edovovuz 2"
    // The block in hand: whether the coupling acts on it.
    uint8_t coupling_active() const { return coupling_active_; }
    // What the set-up derived: the coupling matrix (row: receiving band) and
    // the weight tables' centre bins and flat tops sum correction.
    const std::array<std::array<float, kContainerBands>, kContainerBands>& coupling_matrix() const {
        return coupling_matrix_;
    }
    const std::array<int32_t, kContainerBands>& centre_bins() const { return centre_bins_; }
    const std::array<float, kBandWeightFloats>& sum_correction() const { return sum_correction_; }

private:
    // The steps of process, in their order. configure_block takes the
    // block's geometry, the mode, band count, coupling and monitor switch
    // the set-up derived, and the edge holds (false: the block passes
    // unchanged).
    bool configure_block(const BandContainerCall& call);
    void update_edge_holds();
    // Each band's block parameters (gain mode) or frame (spectral mode;
    // `analysed` lists the bands whose frame is prepared), and the release
    // gate switch the set-up derived.
    void prepare_bands(const StageBlock& blk,
                       std::array<SpectralDynamicsBand*, kContainerBands>& analysed);
    void apply_drive(const BandContainerCall& call);  // on the handed-in band inputs
    void run_split(const BandContainerCall& call, ScratchPool& pool,
                   std::array<SpectralDynamicsBand*, kContainerBands>& analysed);
    // The bands' dynamics per channel, with the release gate.
    void run_band_dynamics(const BandContainerCall& call, ScratchPool& pool);
    void couple_bands();  // whether any band is held
    // finish_channel on every channel (the finish job), then the gain
    // histograms in channel order.
    void finish_bands(const BandContainerCall& call);
    // What the bands' sum of a block takes from the block in the container.
    struct BandSum {
        int32_t bands = 0;
        int32_t channels = 0;
        int32_t size = 0;                               // N
        std::array<float, kContainerBands> level{};     // each band's factor into the sum
        std::array<uint8_t, kContainerBands> silent{};  // neither heard nor in a difference listen
        uint8_t flat_tops = 0;
        const RealFft* flat_tops_fft = nullptr;  // the transform of size N the correction runs
    };
    BandSum band_sum() const;
    void apply_output_gains(int32_t c);  // gain mode: each band's output gain and limiter
    // The bands `bands` (laid out as the band area) of channel c summed into
    // `signal` (and the hand-over areas `out`), then the flat tops
    // correction with `correction` under `windows`.
    static void sum_channel(const BandSum& sum, const float* bands, const float* correction,
                            const SplitWindows& windows, float* signal, float* out, int32_t c);
    void release_band_frames();
    static void correct_flat_tops(const RealFft* fft, float* channel_signal, int32_t N,
                                  const float* correction, const SplitWindows& windows);
    bool gain_mode() const { return mode_ == 2; }
    // Band b's records as the set-up hands them to the band: its section's
    // records with the container's density, aggressiveness, time multipliers
    // and spectral factors written in.
    BandDynamicsParams band_params(int32_t b) const;
    SpectralDynamicsSettings spectral_settings(int32_t b) const;
    // The set-up's band records into every built band (with the stream's
    // geometry, when known, for the tables the bands build from it).
    void prepare_band_records(const StreamFormat* format);
    // What the settings copy gives (the set-up values above and the band
    // records), for the stream's geometry when known.
    void derive_settings(const StreamFormat* format = nullptr);
    // Jobs 0 .. count - 1 (-1: one per channel), on the workers where the
    // call allows them.
    void run_jobs(const StageBlock& blk, int32_t code, void (BandContainer::*op)(int32_t),
                  int32_t count = -1);
    void rebuild_weights(int32_t n, int32_t N, float G);
    void update_coupling_matrix();
    void couple_and_pull(int32_t c);
    // The coupling rows and edge pulls of one channel over N samples: the
    // bands' own gains from `own(b)`, the coupled gains into `coupled(b)`,
    // the pulls on `applied(b)` (each null where band b does not run), with
    // the channel's attenuation rows.
    template <class Own, class Coupled, class Applied>
    void couple_rows(int32_t n, int32_t N, uint8_t coupling,
                     const std::array<uint8_t, kContainerBands>& edge_hold, float* attenuation,
                     Own&& own, Coupled&& coupled, Applied&& applied) const;
    void pull_toward_neighbour(float* target, const float* source, float x, int32_t N) const;
    // What finish_bands leaves on the lane with `finish_later`.
    void leave_finish(const BandContainerCall& call);
    float* gain_array(int32_t b, int32_t c);
    void filter_band(int32_t c, int32_t b);
    void balance_channel(int32_t c, const float* gate_row);
    // The gain law of every gain band of channel c over [start, end), with
    // each band's release speed (null: 1).
    void run_gain_laws(int32_t c, const float* gate_row, int32_t start, int32_t end,
                       const float* speeds, int32_t first_band = 0, int32_t end_band = -1);
    // Smooths the curves of gain bands [first, end) of channel c.
    void smooth_gain_curves(int32_t c, int32_t first, int32_t end);
    float* band_output(int32_t b, int32_t c);
    // Band b's own gain of channel c before coupling (spectral: its `gain`,
    // gain mode: its gain curve), null when the band does not run.
    const float* own_gain(int32_t b, int32_t c);
    // A spectral band whose gain the container applies (coupling or an
    // edge pull acts on it).
    bool held(int32_t b) const {
        return coupling_active_ != 0 || edge_hold_[static_cast<std::size_t>(b)] != 0;
    }
    // Band b runs this block: built, and in spectral mode its frame prepared.
    bool band_runs(int32_t b) const;

    // The set-up step's copy of the settings, and what it derives from them
    // alone: the band kind that runs, the bands in use, whether any band is
    // monitored and whether the release gate runs.
    BandContainerSettings settings_;
    int32_t set_up_mode_ = 0;
    int32_t set_up_band_count_ = 0;
    uint8_t set_up_monitor_ = 0;
    uint8_t set_up_gate_ = 0;
    uint8_t construction_flag_ = 0;
    int32_t job_id_ = 0;

    // the block in hand
    int32_t mode_ = 0;
    int32_t band_count_ = 0;
    int32_t channel_count_ = 0;
    int32_t size_ = 0;  // N
    float coupling_ = 0.0f;
    uint8_t coupling_active_ = 0;
    uint8_t any_monitor_ = 0;
    uint8_t gate_on_ = 0;
    uint8_t difference_listen_ = 0;
    std::array<uint8_t, kContainerBands> edge_hold_{};
    uint8_t any_edge_hold_ = 0;

    // weight tables and their cached inputs
    std::array<int32_t, kContainerBands> centre_bins_{};
    std::array<float, kContainerBands * kBandWeightFloats> split_weights_{};
    std::array<float, kContainerBands * kBandWeightFloats> output_weights_{};
    std::array<float, kBandWeightFloats> sum_correction_{};
    std::atomic<uint8_t> weights_rebuilt_{0};  // set by every rebuild, taken by the display
    std::atomic<uint8_t> monitor_switch_{1};   // the chains' diagnostic byte (all chains write it)
    int32_t rebuild_count_ = 0;
    float flat_response_ = -1.0f;
    uint8_t flat_tops_ = 0;
    uint8_t compat_mode_ = 0;

    // coupling (derived by the set-up step)
    std::array<std::array<float, kContainerBands>, kContainerBands> coupling_matrix_{};
    std::array<int32_t, kContainerBands> coupling_first_{};
    std::array<int32_t, kContainerBands> coupling_last_{};
    uint8_t coupling_reset_pending_ = 1;

    // release gate
    std::array<float, kBandBlockChannels> gate_envelope_{};

    // The spectral bands' records, derived by the set-up step from the
    // container's copy; each band reads its pair at every frame, so they
    // are declared ahead of the bands and outlive them.
    std::array<SpectralDynamicsSettings, kContainerBands> spectral_records_{};
    std::array<BandDynamicsParams, kContainerBands> spectral_params_{};
    std::array<std::unique_ptr<SpectralDynamicsBand>, kContainerBands> spectral_{};
    std::array<std::unique_ptr<GainComputerBand>, kContainerBands> gain_{};
    // spectral bands whose frame is prepared this block
    std::array<uint8_t, kContainerBands> frame_ready_{};

    // band signals (spectral mode) or the gain bands' inputs (gain mode),
    // and the gain bands' level inputs
    ZeroedArray<float> band_area_;
    ZeroedArray<float> level_area_;
    ZeroedArray<float> fine_curve_;   // kFineGrid
    ZeroedArray<float> attenuation_;  // 1 / g per band of one channel (coupling)
    ZeroedArray<float> build_split_;  // 9 x kBandWeightFloats
    ZeroedArray<float> build_output_;
    std::array<float, kBandWeightFloats> build_sum_{};
    std::array<float, kBandChannelFloats> gate_tail_[kBandBlockChannels];

    // cached weight inputs
    int32_t cached_fft_size_ = -1;
    int32_t cached_band_count_ = -1;
    float cached_drive_ = -1.0f;
    float cached_rate_ = -1.0f;
    std::array<float, kContainerBands> cached_top_values_{};
    uint8_t cached_protect_ = 0;
    std::array<float, kContainerBands> cached_steep_left_{};
    std::array<float, kContainerBands> cached_steep_right_{};
    std::array<float, kContainerBands> cached_centres_{};
    // The coupling inputs as the latest set-up step took them, whether they
    // switch coupling on, and the rows the set-up steps computed for the
    // settings to show (`publish_rows_`: bit r for row r not yet published).
    struct CouplingInputs {
        float coupling = 0.0f;
        int32_t band_count = 0;
        float first_band_freedom = 0.0f;
        float last_band_freedom = 0.0f;
        std::array<float, kContainerBands> centre_frequency{};
        std::array<uint8_t, kContainerBands> automatic{};
        std::array<uint8_t, kContainerBands> normalize{};
        std::array<std::array<float, kContainerBands>, kContainerBands> manual{};
    };
    CouplingInputs coupling_inputs_{};
    uint8_t coupling_set_up_ = 0;
    std::array<std::array<float, kContainerBands>, kContainerBands> shown_rows_{};
    uint32_t publish_rows_ = 0;
    // cached coupling inputs
    float cached_coupling_ = -1.0f;
    int32_t cached_coupling_bands_ = -1;
    float cached_last_freedom_ = -1.0f;
    float cached_first_freedom_ = -1.0f;
    std::array<uint8_t, kContainerBands> cached_automatic_{};
    std::array<uint8_t, kContainerBands> cached_normalize_{};
    std::array<std::array<float, kContainerBands>, kContainerBands> cached_manual_{};

    // A chain's split done ahead: its bands (laid out as handed-in band
    // areas), the spectra of its channels and what it was split with.
    struct SplitLane {
        ZeroedArray<float> bands;     // kContainerBands x kPreSplitBandFloats
        ZeroedArray<float> spectrum;  // kPreSplitBandFloats
        ZeroedArray<float> weighted;  // kPreSplitBandFloats
        ZeroedArray<float> weights;   // the split weights it splits with (9 x kBandWeightFloats)
        BandSplitJob job;
        SplitWindows windows;  // the lane's own copy of the split's window factors
        const float* input = nullptr;
        uint64_t generation = 0;   // of the weights copied into `weights`
        int32_t weights_size = 0;  // the block size and band count they were copied for
        int32_t weights_bands = -1;
        int32_t fft_size = 0;
        int32_t overlap = -1;  // the overlap the lane's window factors were made for
        int32_t band_count = 0;
        int32_t channels = 0;
        uint8_t ready = 0;
        // The block's bands are in `bands` from process() on (they are the
        // block's band area); a sum left for sum_bands with what it needs.
        BandSum sum;
        ZeroedArray<float> correction;  // the flat tops correction (kBandWeightFloats)
        uint8_t sum_pending = 0;
        // A gain-mode block's output stage left for finish_ahead: the bands'
        // raw gains and their smoothed curves (laid out as the band area),
        // their coupled curves, the channels' attenuation rows and limiter
        // gains, each band's plan and what the block in the container had:
        // bands, channels, size, coupling and edge holds. Then the
        // statistics the stage leaves for record_statistics.
        ZeroedArray<float> raw;
        ZeroedArray<float> curves;
        ZeroedArray<float> coupled;
        ZeroedArray<float> attenuation;  // per channel kContainerBands x kBand
        ZeroedArray<float> limiter;      // per channel kBand
        std::array<GainOutputPlan, kContainerBands> plans{};
        std::array<uint8_t, kContainerBands> curve_on{};  // the band runs (its curve couples)
        std::array<uint8_t, kContainerBands> apply_on{};  // its output stage runs
        std::array<std::array<uint8_t, kBandBlockChannels>, kContainerBands> use_coupled{};
        std::array<std::array<GainOutputStats, kBandBlockChannels>, kContainerBands> stats{};
        int32_t finish_bands = 0;
        int32_t finish_channels = 0;
        int32_t finish_size = 0;
        uint8_t finish_coupling = 0;
        std::array<uint8_t, kContainerBands> finish_edge_hold{};
        uint8_t finish_any_held = 0;
        uint8_t finish_pending = 0;
        uint8_t finish_phase = 0;  // the channel jobs' step: 0 the smoothing, 1 the output stage
        uint8_t stats_pending = 0;
    };
    std::array<SplitLane, kContainerLanes> lanes_{};
    // Counts the weight table rebuilds (raised under the weight lock once a
    // rebuild is done; read without it by a lane that checks its copy).
    std::atomic<uint64_t> weights_generation_{0};

    bool use_workers_ = true;
    std::mutex weights_mutex_;
    BandSplitJob split_job_;
    SplitWindows split_windows_;  // the block's window and the split's, per sample (no lane)
    // The block's band area (its lane's bands, or band_area_ without a
    // lane), the window factors it is split and filtered with (its lane's,
    // or split_windows_) and whether its sum is left for sum_bands.
    float* block_bands_ = nullptr;
    const SplitWindows* block_windows_ = nullptr;
    uint8_t sum_later_ = 0;
    uint8_t finish_later_ = 0;  // gain mode: the output stage is left on the lane
    BandSum block_sum_{};  // the finish job's block
    const float* gate_rows_ = nullptr;
    float* fft_buffer_ = nullptr;
    float* fft_mull_buffer_ = nullptr;
    float* gating_buffer_ = nullptr;
    const float* band_inputs_ = nullptr;
    // the finish job's block: the signal, the hand-over areas and whether
    // any band is held
    float* finish_signal_ = nullptr;
    float* finish_out_ = nullptr;
    uint8_t any_held_ = 0;
    int32_t band_parts_ = 1;  // the band job's parts per channel this block
};

}  // namespace vantrel
