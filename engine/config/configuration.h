#pragma once
// The configuration update: turns the settings into what the processing runs
// with. It decides the stream rates (input, oversampled, decimated base rate,
// reduced processing rate, internal rate), the block geometry every block is
// analysed and resynthesised with (block, overlap and hop at the processing
// and at the base rate), the delay the front end compensates, the switches
// that tell which signal paths are live, the level budget of the FM
// multiplex and the rates of the filters, recorders and encoders that depend
// on the rate.
//
// The engine owns one EngineConfig and calls:
//   update_configuration  on the feeding thread, on a left sample, when the
//                         configuration tick is set (every 2048 interleaved
//                         samples), when `config_pending` is set or when the
//                         update-every-sample flag is set;
//   fill_chain_config     after each update, to copy the switches into the
//                         chain's ChainConfig record.
//
// Glossary: L = latency index (`GlobLate`, log2 of the processing block),
// "base rate" = input rate / decimation_factor, "tap rate" = the rate of the
// transmitter taps (the oversampled rate on the FM road). Rates in Hz, block
// sizes and overlaps in frames per channel, `chain_delay` in interleaved
// samples.

#include <array>
#include <cstdint>

#include "engine/chain_count.h"
#include "engine/composite_clip.h"
#include "settings/engine_settings.h"

namespace vantrel {

struct StreamFormat;
class TiltFilter;
class WindowedFftBlock;
class SpectralFilterModule;
class ChainModule;
class StreamSlots;
class TapSet;

// Limits of the settings that size buffers; a value outside is held at the
// nearest limit, a value that is not a number takes the default.
inline constexpr int32_t kLatencyIndexMin = 9;   // 512 samples
inline constexpr int32_t kLatencyIndexMax = 12;  // 4096 samples
inline constexpr int32_t kLatencyIndexDefault = 12;
inline constexpr float kQualityMin = 0.2f;
inline constexpr float kQualityMax = 1.0f;
inline constexpr float kQualityDefault = 1.0f;
inline constexpr float kHighCutMin = 16000.0f;  // `Glob38KF`, Hz
inline constexpr float kHighCutMax = 24000.0f;
inline constexpr float kHighCutDefault = 19000.0f;
inline constexpr int32_t kLookAheadMin = 0;  // `MbIAhead`, samples
inline constexpr int32_t kLookAheadMax = 100;
inline constexpr int32_t kConfigTickSamples = 2048;  // interleaved samples per tick

// The RDS generator's setters the update drives. The RDS generator
// implements it (or an adapter forwards to it); a null pointer skips them.
class RdsEncoderControl {
public:
    virtual ~RdsEncoderControl() = default;
    virtual void set_stereo_flag(int32_t on, int32_t keep) = 0;
    virtual void set_option_word(int32_t value) = 0;
    virtual void set_polar_stereo(uint8_t on) = 0;
    virtual void set_sample_rate(float rate) = 0;
};

// The objects the update touches, each optional (null = not there).
struct ConfigTargets {
    TiltFilter* input_tilt[2] = {nullptr, nullptr};             // the engine's first two
    WindowedFftBlock* side_fft_blocks[2] = {nullptr, nullptr};  // side-channel audio filters
    SpectralFilterModule* side_band_filters[2] = {nullptr, nullptr};
    ChainModule* mpx_encoder = nullptr;       // its rate field is written
    ChainModule* output_rms_meter = nullptr;  // its rate field is written
    StreamSlots* stream_slots = nullptr;
    TapSet* tap_set = nullptr;
    StreamFormat* processing_format = nullptr;  // the processing-rate stream
    StreamFormat* base_format = nullptr;        // the base-rate stream
    RdsEncoderControl* rds = nullptr;
    float* statistics_base_rate = nullptr;  // the block statistics keep the base rate
    // The chain's automatic bandwidth value: 100000.0 from the chain's
    // construction and not changed on the command-line road.
    float chain_bandwidth = 100000.0f;
    // The delossifier's extra length in samples, and the longest it can be
    // made to hold the programme back.
    int32_t delossifier_extra_length = 0;
    int32_t delossifier_longest = 0;
    // The phase equaliser's delay in samples at a rate, from its settings
    // (none: the step adds no delay).
    int32_t (*phase_equalizer_latency)(const PhaseEqualizerSettings& settings,
                                       float rate) = nullptr;
};

// The values computed by the update, the engine state it reads, and the
// cached inputs of its searches.
struct EngineConfig {
    // ---- engine state read by the update and the fill
    uint8_t config_pending = 1;  // set at start-up: the first left sample configures
    uint8_t update_every_sample = 0;
    uint8_t input_tilt_lock = 0;  // input gains stay 1.0 while set
    uint8_t output_override_on = 0;
    int32_t output_override_mode = 0;
    uint8_t no_pilot = 0;              // the multiplex carries no pilot
    uint8_t high_rate_output = 0;      // a stream slot wants high-rate output
    uint8_t am_cquam = 0;              // "AM Stereo C-QUAM" (the second `AmStereo`)
    uint8_t final_monitor_switch = 0;  // the TapSet's monitoring switch, on and not suppressed
    int32_t anal_fm_de_band = 0;       // the ANAL FM DE band setting (0 = off)

    // ---- rates
    int32_t latency_index = kLatencyIndexDefault;  // L, clamped
    uint8_t small_latency = 0;                     // L < 12
    float quality = kQualityDefault;               // `GlobQual`, clamped
    float bandwidth_floor = 0.0f;                  // g = 2 x B
    int32_t oversampling_factor = 1;
    float oversampled_rate = 0.0f;
    float tap_rate = 0.0f;
    int32_t decimation_factor = 1;
    float base_rate = 0.0f;
    float inv_tap_rate = 0.0f;
    int32_t internal_factor = 1;
    int32_t internal_per_input = 1;  // refreshed at the end of the update
    int32_t internal_per_input_next = 1;
    float internal_rate = 0.0f;
    int32_t processing_rate = 0;
    float rate_ratio = 1.0f;

    // ---- block geometry
    int32_t block_proc = 0;
    int32_t overlap_proc = 0;
    int32_t block_base = 0;
    int32_t overlap_base = 0;
    int32_t hop_base = 0;

    // ---- output meter, multiplex budget, delay
    int32_t meter_step = 1;
    float meter_rate = 0.0f;
    float audio_share = 1.0f;
    int32_t chain_delay = 2;
    // What the delossifier holds the programme back by, and the plain delay
    // the phase equaliser adds to its own, in samples of the processing
    // rate (see the delay).
    int32_t delossifier_delay = 0;
    int32_t phase_equalizer_pad = 0;

    // ---- input gains and threads
    // The gain of each input channel (the input level, the left or right
    // one scaled by the balance; 1.0 while the input tilt is locked).
    std::array<float, 8> input_gains{{1, 1, 1, 1, 1, 1, 1, 1}};
    uint8_t multicore_active = 0;  // more than one core and `GlobMCor`

    // ---- derived switches (derive_settings)
    uint8_t fm_path_on = 0;
    uint8_t am_path = 0;
    uint8_t lossy_opt_on = 0;
    uint8_t am_asym_on = 0;
    float loudness_offset = 0.0f;
    uint8_t stereo_processing_on = 0;
    uint8_t stereo_image_not_neutral = 0;
    uint8_t stereo_boost_image_path = 0;
    uint8_t stereo_image_path = 0;
    uint8_t agc_on = 0;
    uint8_t agc_new_style = 0;
    uint8_t post_agc_mode1 = 0;
    uint8_t post_agc_mode2 = 0;
    uint8_t multiband_on = 0;
    uint8_t mb3_on = 0;
    uint8_t mb5_on = 0;
    uint8_t stereo_boost_on = 0;
    uint8_t preemphasis_path = 0;
    uint8_t phase_effects_on = 0;
    uint8_t phase_early = 0;
    uint8_t sb1_on = 0;
    uint8_t sb2_mode1 = 0;
    uint8_t sb2_mode2 = 0;
    uint8_t fake_stereo_on = 0;
    uint8_t output_filter_on = 0;
    uint8_t highpass_on = 0;
    uint8_t stereo_encoder = 0;
    uint8_t polar_stereo = 0;
    uint8_t rds_on = 0;
    uint8_t mpx_output_wanted = 0;
    uint8_t am_preemph_output = 0;
    CompositeClip composite_clip_on = CompositeClip::off;
    // The pending twin of composite_clip_on.
    CompositeClip composite_clip_pending = CompositeClip::off;
    uint8_t ssb_mode = 0;  // single-sideband composite clipping: `COMPOSSB` with a nonzero type
    uint8_t composite_loudness = 0;
    uint8_t extra_loudness_on = 0;
    uint8_t linear_highpass = 0;
    uint8_t linear_hpf_active =
        0;  // the output highpass runs phase-linear (kept while `BpEnable` is off)
    uint8_t post_highpass = 0;
    uint8_t bs412_on = 0;
    uint8_t hard_limit_on = 0;
    uint8_t bass_protection_on = 0;
    uint8_t view_rf = 0;
    float bs412_target_level = 0.0f;
    float bs412_upper_level = 0.0f;
    float bs412_base_level = 0.0f;
    float bs412_deesser_ratio = 0.0f;
    float bs412_debasser_ratio = 0.0f;
    uint8_t fm_audio_only = 0;
    std::array<uint8_t, 2> side_channel_on{};
    // signal paths
    uint8_t fm_chain = 0;
    uint8_t fm_chain_4x = 0;
    uint8_t rds_generation = 0;
    uint8_t overdrive_on = 0;
    uint8_t preemph_output = 0;
    uint8_t mb_internal_boost = 0;  // the multiband compressor applies the stereo boost itself
    // The two working sets of the stereo image: the first pass ("Stereo")
    // and the pass after the stereo boost.
    std::array<StereoImageRecord, 2> image_sets{};

    // ---- change detection and the cached inputs of the searches
    float stored_quality = -1.0f;
    int32_t stored_latency = -1;
    int32_t stored_channels = -1;  // -1: the first update always counts as changed
    float stored_rate = -1.0f;
    uint8_t stored_small_latency = 0xFF;
    uint8_t changed = 0;  // the last update counted as changed
    // processing-rate search (also the stored `Glob38K` and floor of the
    // change detection)
    int32_t cached_38k = -1;
    int32_t cached_latency = -1;
    int32_t cached_base_rate = -1;
    int32_t cached_floor = -1;
    int32_t cached_processing_rate = 0;
    int32_t cached_block_base = 0;
    // overlap search
    int32_t cached_c0 = -1;
    int32_t cached_block_base_12 = -1;
    int32_t cached_block_size = -1;
    int32_t cached_overlap = 0;
    // the phase equaliser's delay (samples at the processing rate) and the
    // curve (its change count), rate and "Lookahead" it was worked out for
    int32_t phase_eq_latency = 0;
    int32_t cached_peq_count = 0;
    float cached_peq_rate = -1.0f;
    float cached_peq_lookahead = -1.0f;
    // the stored copies of the geometry-change test (the marker word is kept below)
    int32_t stored_decimation = -1;
    int32_t stored_hop_base = -1;
    // Counts the changes of the chain record (0: none filled yet).
    uint32_t configuration_serial = 0;

    // ---- kept for the interface a front end polls; nothing in the
    // command-line program reads these (the update writes them all)
    float tap_rate_copy = 0.0f;        // the tap rate, copied once more after the switches
    int32_t tap_count = 8;             // the fixed count stored beside the tap rate
    float inv_input_rate = 0.0f;       // 1 / input rate (unchanged for a rate of 0 or less)
    float internal_rate_copy = 0.0f;   // the internal rate, stored twice
    int32_t hop_proc = 0;              // block_proc - overlap_proc
    int32_t overlap_base_copy = 0;     // overlap_base, stored twice
    int32_t values_per_hop = 0;        // hop_base x channels
    int32_t values_per_hop_input = 0;  // the same x decimation_factor
    std::array<int32_t, 2> delay_fields{{2, 2}};  // the delay before the floor of 2
    uint8_t fm_always_copy = 0;                   // `FmAlways`
    uint8_t lowpass_before = 0;                   // `BbLowPre`
    float bs412_working_level = 0.0f;  // the BS.412 level the upper and base levels scale
    uint8_t fm_or_am_path = 0;         // `FmEnab` or `AmOn`
    // The composite analysis' block lengths on both sides of the rate
    // conversion (what a composite request hands the analyser; the
    // program makes none).
    int32_t analysis_block_proc = 0;
    int32_t analysis_block_base = 0;
    int32_t marker_word = 0;  // set to -1 when the geometry changed
    // Two counters of a stream output, set to 0 when the stream slots report
    // a pending rate change (the command-line road runs no stream).
    std::array<int32_t, 2> stream_counters{};
};

// The BS.412 levels of a block, derived by the configuration update: the
// reference amplitude of the 60-second multiplex power and the levels of the
// final limiter on the 16-bit scale, the de-esser and de-basser ratios, and
// the rate (Hz) of the output whose multiplex power the collect thread
// measures.
struct Bs412Levels {
    float reference = 5869.854f;
    float final_level = 0.0f;
    float base_level = 0.0f;
    float deesser_ratio = 1.0f;
    float debasser_ratio = 1.0f;
    float output_rate = 44100.0f;

    bool operator==(const Bs412Levels&) const = default;
};

// Which finished output the multiplex power is measured on.
enum class PowerFeed : uint8_t {
    None = 0,
    FirstOutput = 1,  // the transmitter output
    ThirdOutput = 2,  // the still pre-emphasised copy, when the transmitter output is de-emphasised
};

// The configuration record of the chain, rewritten for every sample: the
// leading switches, per-section latency and stream geometry, the module
// switches of the stages (pre-chain and main chain) and the level values.
// Bytes are 0/1 switches; gains are linear factors.
struct ChainConfig {
    static constexpr int kChains = kChainCount;

    // leading block
    std::array<uint8_t, kChains> chain_skip{};   // cleared by every fill
    std::array<int32_t, kChains> block_order{};  // L per section
    std::array<int32_t, kChains> stream_hop{};
    std::array<int32_t, kChains> stream_size{};
    std::array<int32_t, kChains> stream_overlap{};
    std::array<int32_t, kChains> stream_second_overlap{};
    int32_t run_mode = 3;  // bit 0 clear: restoration and early stages skipped
    int32_t output_mode = 1;

    // pre-chain
    int32_t anal_fm_de_on = 0;  // nonzero = on
    uint8_t pn_on = 0;
    uint8_t pn2_on = 0;  // PN runs after the dequantiser instead
    uint8_t dc_on = 0;
    uint8_t dq_on = 0;
    uint8_t dl_on = 0;
    uint8_t dl_hole_on = 0;
    int32_t dl_delay = 0;      // the delossifier's delay at the processing rate
    int32_t peq_pad = 0;       // the phase equaliser's added delay at the processing rate
    uint8_t dl_hole_hear = 0;  // the hole filler's "Hear" switch
    uint8_t dc_low_floor = 0;  // declipper low-floor mode (same block at both rates, no linear HPF)
    uint8_t fh_on = 0;
    uint8_t ng_on = 0;
    // The pre-chain's stage limit: while the switch is on, a stage of rank r
    // runs only when the limit is at least r.
    uint8_t stage_limit_on = 1;
    int32_t stage_limit = 99;

    // The "Hear" selection: while active, the stages after the selected
    // block (99 = none) are greyed out.
    uint8_t hear_active = 1;
    int32_t hear_selected = 99;

    // main chain
    uint8_t multicore_on = 0;
    uint8_t output_hpf_on = 0;
    uint8_t ir_rotator_on = 0;
    float pre_gain = 1.0f;
    uint8_t rotator_early_on = 0;
    uint8_t lowpass_before_on = 0;
    uint8_t stereo_image_on = 0;
    uint8_t stereo_image_flag = 0;
    uint8_t stereo_boost_image_on = 0;
    uint8_t stereo_boost_on = 0;
    uint8_t stereo_delay_on = 0;
    uint8_t fake_stereo_on = 0;
    uint8_t nd_on = 0;
    uint8_t agc_on = 0;
    uint8_t agc_new_style_on = 0;
    uint8_t phase_eq_on = 0;
    uint8_t bass_agc_on = 0;
    uint8_t post_agc_spectral_on = 0;
    uint8_t post_agc_gain_on = 0;
    uint8_t eq_on = 0;
    uint8_t true_bass_on = 0;  // Dovo Duze
    std::array<uint8_t, 2> true_bass_band_on{};
    int32_t true_bass_place = 0;       // 0, 1 or 2
    uint8_t absolute_highs_on = 0;     // Deravovu Vorez
    int32_t absolute_highs_place = 0;  // 0, 1 or 2
    uint8_t mb2_on = 0;
    uint8_t mb2_stereo_boost = 0;  // MB2 applies the stereo boost in its upper bands
    uint8_t mb3_on = 0;
    uint8_t mb5_on = 0;
    uint8_t mb5_combine = 0;
    uint8_t bass_boost_on = 0;
    uint8_t hpf_on = 0;
    uint8_t post_hpf_on = 0;
    uint8_t linear_hpf = 0;
    uint8_t post_hpf_gentle = 0;
    uint8_t bass_protection_on = 0;
    uint8_t bs412_on = 0;
    uint8_t bs412_preemph = 0;
    Bs412Levels bs412_levels;
    PowerFeed power_feed = PowerFeed::None;
    uint8_t sb1_on = 0;
    uint8_t sb1_rms_style = 0;
    uint8_t sb2_spectral_on = 0;
    uint8_t sb2_gain_on = 0;
    float loudness_offset = 0.0f;
    float non_fm_loudness = 1.0f;
    uint8_t multipath_on = 0;
    uint8_t rotator_late_on = 0;
    uint8_t preemph_filter_on = 0;
    uint8_t spike_on = 0;
    float spike_time = 0.0f;  // us
    // The lossy-output optimisation with a time constant above 0 (`LoEnab`,
    // `LoTime`): the spike filters of the emphasis set under pre-emphasis.
    uint8_t spike_any_on = 0;
    uint8_t spike_fm_on = 0;
    float spike_fm_time = 0.0f;  // us
    uint8_t fm_preemph_on = 0;
    int32_t fm_preemph_curve = 0;  // "Pre-emphasis time" (`FmPreTm`): 0 = 50 us, else 75 us
    uint8_t am_preemph_on = 0;
    uint8_t am_stereo_split = 0;
    uint8_t am_cquam = 0;
    uint8_t am_mono_cl = 0;
    uint8_t extra_loudness_on = 0;
    uint8_t output_filter_on = 0;
    uint8_t dc_removal_on = 0;
    uint8_t final_monitor_on = 0;
    float asym_gain_1 = 1.0f;
    float asym_gain_2 = 1.0f;
    float asym_gain_3 = 1.0f;
    float carrier_level = 0.0f;
    uint8_t divezo_on = 0;
    uint8_t preemph_out_on = 0;
    float audio_gain = 1.0f;
    float inv_audio_share = 1.0f;
    float mpx_reserve = 0.0f;
    uint8_t oversampled_clip_on = 0;
    CompositeClip composite_clip_on = CompositeClip::off;
    uint8_t overdrive_on = 0;
    float overdrive_volume = 1.0f;
    uint8_t hard_limit_on = 0;
    uint8_t deemph_out = 0;
    uint8_t deemph_real = 0;
    uint8_t deemph_nonlinear = 0;
    uint8_t level_oversampled = 0;
    uint8_t level_slow = 0;
    uint8_t fm_on = 0;
    uint8_t am_only_on = 0;
    uint8_t linear_hpf_active = 0;
    std::array<StereoImageRecord, 2> image_sets{};  // see EngineConfig
    // The number of the configuration this record belongs to: it advances
    // only with a change, and the chain sets its modules up again for a new
    // number.
    uint32_t configuration_serial = 0;

    bool operator==(const ChainConfig&) const = default;
};

// Recomputes the derived switches, levels and input gains of `config` from
// the settings. Reads the previous update's tap rate, FM chain switch, audio
// share and latency index.
void derive_settings(EngineConfig& config, const EngineSettings& settings,
                     const ChainSettings& chain_settings);

// The whole configuration update for input rate `rate` (Hz). Clears
// `config_pending`. Writes `config` (among it the chain delay, the input
// gains and the multicore switch) and the targets; what it derives for the
// chain (the linear highpass, the stereo-image working sets) stays in
// `config` until fill_chain_config copies it into the switch record.
void update_configuration(EngineConfig& config, const EngineSettings& settings,
                          const ChainSettings& chain_settings, const ConfigTargets& targets,
                          float rate);

// Rebuilds the chain's configuration record; `processing_format` is the
// engine's processing-rate stream. Runs after each configuration update.
// The record's `configuration_serial` advances only when the record changed,
// on the first fill, or when `renew` asks for it (an update that was
// requested, after which the settings the modules take may differ).
void fill_chain_config(EngineConfig& config, const EngineSettings& settings,
                       const ChainSettings& chain_settings, ChainConfig& record,
                       const StreamFormat& processing_format, bool renew = false);

// What the FM and AM transmitter settings make of a block's output: whether
// it feeds the transmitter (the FM or the AM transmitter on, or the stream
// slots' transmitter switch) and whether the FM multiplex is encoded: the
// FM chain switch of the configuration update (`fm_chain`: the FM
// transmitter on, with the FM-or-AM path), with the stereo or the RDS
// encoder. The AM path (the AM transmitter on, the FM transmitter off)
// feeds the transmitter but carries no multiplex. The framework hands both
// to every block; the front end tells from them why an FM output held no
// composite. Without settings only the slot switch counts.
struct TransmitterFeed {
    bool transmitter = false;
    bool encoders = false;  // the stereo or the RDS encoder is on
    bool am_path = false;   // the AM transmitter on, the FM transmitter off
    bool multiplex = false;
};
TransmitterFeed transmitter_feed(const ChainSettings* chain_settings,
                                 const StreamSlots* stream_slots, bool fm_chain);

// The rates of the FM path at an input rate of `rate` Hz. With the path on
// (the FM transmitter with a high-rate output, or "Calculate FM signal even
// if no FM high samplerate output is generated"), an input below 120 kHz is
// oversampled by doubling it until it reaches 120 kHz, at most four times
// (none when four times fall short: below 30 kHz); the chain runs at a
// base rate below 63 kHz, the input rate divided by 1, 2 or 4. Whether the
// path on reaches four times the base rate, which the multiplex needs
// (from 30 to below 60 kHz, from 63 to below 120 kHz, and from 126 kHz:
// from 60 to 63 kHz the path is only doubled, and the base rate is the
// input rate itself).
int32_t fm_path_oversampling_factor(float rate);
int32_t base_rate_decimation_factor(float rate);
bool fm_path_four_times(float rate);

// For each of the 24 tap recorders: its rate, and its length in samples =
// its configured count x that rate. Slots 11 and 12 run at the internal
// rate, 17 to 19 at the tap rate, 20 at the processing rate, all others at
// the input rate.
void set_tap_rates(TapSet& taps, float processing_rate, float input_rate, float tap_rate,
                   float internal_rate);

// The geometry settings held at their limits (not-a-number takes the
// default).
int32_t clamp_latency_index(int32_t value);
float clamp_quality(float value);
float clamp_high_cut(float value);

}  // namespace vantrel
