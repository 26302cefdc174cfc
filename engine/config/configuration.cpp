#include "engine/config/configuration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/chain_module.h"
#include "engine/config/engine_objects.h"
#include "engine/float_convert.h"
#include "settings/engine_settings.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"

namespace vantrel {

namespace {

constexpr int32_t kChannelCount = 2;

uint8_t b(bool v) { return v ? 1 : 0; }

bool outside_open(float v, float lo, float hi) { return !(v > lo && v < hi); }

// 2^(x / 6): a level step of x dB in the BS.412 settings' scale.
float level_power(float x) { return std::pow(2.0f, x / 6.0f); }

}  // namespace

int32_t clamp_latency_index(int32_t value) {
    return std::clamp(value, kLatencyIndexMin, kLatencyIndexMax);
}

float clamp_quality(float value) {
    if (std::isnan(value)) return kQualityDefault;
    return std::clamp(value, kQualityMin, kQualityMax);
}

float clamp_high_cut(float value) {
    if (std::isnan(value)) return kHighCutDefault;
    return std::clamp(value, kHighCutMin, kHighCutMax);
}

TransmitterFeed transmitter_feed(const ChainSettings* chain_settings,
                                 const StreamSlots* stream_slots, bool fm_chain) {
    TransmitterFeed feed;
    bool fm_or_am = false;
    if (chain_settings != nullptr) {
        const FmEncoderSettings& fm = chain_settings->fm_encoder;
        const bool am_on = chain_settings->am_transmitter.AmOn != 0;
        fm_or_am = fm.FmEnab != 0 || am_on;
        feed.am_path = am_on && fm.FmEnab == 0;
        feed.encoders = fm.FmEncSte != 0 || fm.FmEncRds != 0;
    }
    const bool slot_switch = stream_slots != nullptr && stream_slots->transmitter() != 0;
    feed.transmitter = fm_or_am || slot_switch;
    feed.multiplex = chain_settings != nullptr && fm_chain && feed.encoders;
    return feed;
}

void set_tap_rates(TapSet& taps, float processing_rate, float input_rate, float tap_rate,
                   float internal_rate) {
    for (int slot = 1; slot <= TapSet::kRecorders; ++slot) {
        TapRecorder* r = taps.recorder(slot);
        if (r == nullptr) continue;
        float rate = input_rate;
        if (slot == 11 || slot == 12) {
            rate = internal_rate;
        } else if (slot >= 17 && slot <= 19) {
            rate = tap_rate;
        } else if (slot == 20) {
            rate = processing_rate;
        }
        r->sample_rate = rate;
        r->length = static_cast<float>(r->configured_count) * rate;
    }
}

namespace {

// The stereo stages' paths.
void derive_stereo_paths(EngineConfig& c, const StereoImageRecord& st) {
    c.stereo_processing_on = b(st.StAzimEn != 0 || st.StImagEn != 0);
    c.stereo_image_not_neutral =
        b(st.StImagEn != 0 && (outside_open(st.StImPhAmp, 0.991f, 1.009f) || st.StImLim < 0.999f ||
                               st.StImMxPh < 0.999f || st.StImCBas != 0 ||
                               !(st.StImWidt >= 0.99f && st.StImWidt <= 1.01f) ||
                               outside_open(st.StImStSt, -0.01f, 0.01f)));
    c.stereo_boost_image_path =
        b(c.stereo_processing_on != 0 && st.StImagEn != 0 && st.StBoosEn != 0 &&
          (outside_open(st.StImPhas, -0.01f, 0.01f) || c.stereo_image_not_neutral != 0));
    c.stereo_image_path = b(c.stereo_processing_on != 0 &&
                            (c.stereo_boost_image_path == 0 ||
                             (st.StBoosEn != 0 && st.StAzimEn != 0 && st.StAzLim > 0.0f)));
}

// The BS.412 levels (after the encoder switches and composite clipping).
void derive_bs412_levels(EngineConfig& c, const ChainSettings& cs, bool fm_on) {
    const FmEncoderSettings& fm = cs.fm_encoder;
    const Bs412Settings& bs = cs.bs412;
    const float target = level_power(bs.B412Tar) * 5869.854f;
    c.bs412_target_level = target;
    float working = target;
    if (fm_on && (c.stereo_encoder != 0 || c.rds_on != 0)) {
        float sq = target * target;
        if (c.rds_on != 0) {
            const float r = 231.70474f * fm.FmRdsVol;
            sq -= r * r;
        }
        if (c.stereo_encoder != 0 && c.no_pilot == 0) {
            const float p = 231.70474f * fm.FmPilVol;
            sq -= p * p;
        }
        // carriers above the target leave no room: level 0, never NaN
        working = std::sqrt(std::max(sq, 0.0f));
    }
    if (!is_on(c.composite_clip_on) && c.audio_share > 0.0f) working /= c.audio_share;
    c.bs412_working_level = working;
    const float h = std::sqrt(std::max(1.0f - 0.1f * bs.B412Head, 0.0f));
    const float dyn = level_power(bs.B412Dyn);
    c.bs412_upper_level = dyn * h * working;
    c.bs412_base_level = h * working;
    c.bs412_deesser_ratio = level_power(bs.B412DeE) / dyn * h;
    c.bs412_debasser_ratio = level_power(bs.B412DeB) / dyn * h;
}

}  // namespace

// The bass protection follows the extra-loudness switch as the loudness
// passes leave it, not the stored setting: it belongs to the extra loudness,
// and the chain's level factor reads the two switches together, so a
// measuring pass without the extra loudness hears no bass protection and the
// last pass, which forces it on, hears it.
void derive_settings(EngineConfig& c, const EngineSettings& s, const ChainSettings& cs) {
    const FmEncoderSettings& fm = cs.fm_encoder;
    const AmTransmitterSettings& am = cs.am_transmitter;
    const StereoImageRecord& st = cs.stereo_image[0];
    const bool fm_on = fm.FmEnab != 0;
    const int32_t L = c.latency_index;

    c.fm_always_copy = s.FmAlways;
    c.fm_path_on = b(c.high_rate_output != 0 || s.FmAlways != 0);
    c.am_path = b(am.AmOn != 0 && !fm_on);
    c.am_cquam = am.AmStereoCquam;
    c.lossy_opt_on = b(s.LoEnab != 0 && s.LoTime > 0.0f && !fm_on && c.am_path == 0);
    c.am_asym_on = b((am.AmOn != 0 || (fm_on && s.AmAsymFM != 0)) && am.AmAsymOn != 0);

    derive_stereo_paths(c, st);

    // pre-compressor
    const bool agc = cs.pre_compressor.AgEnable != 0;
    c.agc_on = b(agc);
    c.agc_new_style =
        b(agc && (cs.pre_compressor.AgSepBOn != 0 || cs.pre_compressor.AHSepHOn != 0));
    const BandDynamicsParams& pac = cs.post_agc_params;
    c.post_agc_mode1 = b(agc && pac.enabled != 0 && pac.compressor_type == 1);
    c.post_agc_mode2 = b(agc && pac.enabled != 0 && pac.compressor_type == 2);

    // multiband
    c.mb3_on = cs.multiband3.enabled;
    c.mb5_on = cs.multiband5.enabled;
    c.multiband_on = b(cs.multiband.MbEnable != 0 && c.mb3_on == 0);
    c.stereo_boost_on =
        b(s.StEnable != 0 && st.StBoosEn != 0 &&
          (c.multiband_on == 0 || c.stereo_boost_image_path != 0 || cs.StBoRevb != 0));

    const bool preemph_valid = fm.FmPreOn != 0 && cs.pre_emphasis[0].FmPreTm >= 0;
    c.preemphasis_path =
        b((fm_on && preemph_valid) || (c.am_path != 0 && am.AmPreemp != 0) || c.lossy_opt_on != 0);
    c.phase_effects_on = b(s.PhEnable != 0 && cs.phase_rotator.PrEnable != 0);
    c.phase_early = s.PrEarly;

    const BandDynamicsParams& si2 = cs.singleband2_params;
    c.sb1_on = b(cs.singleband.SiEnab != 0 && si2.enabled == 0);
    c.sb2_mode1 = b(si2.enabled != 0 && si2.compressor_type == 1);
    c.sb2_mode2 = b(si2.enabled != 0 && si2.compressor_type == 2);

    c.fake_stereo_on =
        b(cs.channel_delay.StAzFake != 0 && std::fabs(cs.channel_delay.StAzChan) > 5e-5f);
    c.output_filter_on = s.BpEnable;
    c.lowpass_before = s.BbLowPre;
    c.highpass_on = b(cs.output_filter.BpHigFrq > 1.0f);

    c.stereo_encoder = fm.FmEncSte;
    c.polar_stereo = fm.FmEncStP;
    c.rds_on = b(fm.FmEncRds != 0 && !(fm.FmEncSte != 0 && fm.FmEncStP != 0));
    c.mpx_output_wanted = b(fm.FmPreOut != 0 || c.stereo_encoder != 0 || c.rds_on != 0);
    c.am_preemph_output = am.AmPreOut;

    // composite clipping: the FM chain switch and the tap rate are those of
    // the previous update
    c.composite_loudness = b(s.LdEnab != 0 && fm_on && c.stereo_encoder != 0 &&
                             (c.mpx_output_wanted != 0 || !preemph_valid) &&
                             c.tap_rate >= 120000.0f && c.fm_chain != 0);
    c.composite_clip_pending = composite_clip_if(cs.bs412.COMPOS != 0 && c.composite_loudness != 0);
    // the single-sideband mode shapes the blocks' windows (and the encoder's
    // working copies) whether or not the composite clipper runs
    c.ssb_mode = b(cs.bs412.COMPOSSB != 0 && cs.bs412.COMPSSBT != 0);
    c.extra_loudness_on = s.LdEnab;

    // loudness gain offset (uses composite_clip_on as it stands)
    if (s.run_mode == 2) {
        c.loudness_offset = s.r128_gain - 1.0f;
    } else {
        const float composite = is_on(c.composite_clip_on) ? cs.bs412.LdValCom : 1.0f;
        c.loudness_offset = (1.0f + cs.common.LdVal) * composite - 1.0f;
    }

    switch (s.BpPlMode) {
        case 1: c.linear_highpass = 1; break;
        case 0: c.linear_highpass = b(L > 10); break;
        default: c.linear_highpass = 0; break;
    }
    c.post_highpass = b(s.BpPost != 0 && L > 10);
    c.bs412_on = b(fm_on && cs.bs412.B412On != 0);

    // R128 passes
    if (s.run_mode == 2) c.extra_loudness_on = 1;
    if (s.run_mode == 1) c.extra_loudness_on = 0;
    c.bass_protection_on = b(cs.common.LdBsPrEn != 0 && c.extra_loudness_on != 0);

    c.view_rf = b(s.VwRf != 0 && fm_on && c.stereo_encoder != 0 &&
                  (preemph_valid || c.mpx_output_wanted != 0) &&
                  (c.tap_rate > 120000.0f || s.FmAlways != 0));

    derive_bs412_levels(c, cs, fm_on);

    c.fm_audio_only = b(fm_on && ((preemph_valid && c.mpx_output_wanted == 0) ||
                                  (c.stereo_encoder == 0 && c.rds_on == 0)));

    // input gains
    c.input_gains.fill(c.input_tilt_lock != 0 ? 1.0f : s.ScInGain);
    const float balance = s.ScInGaiB;
    if (balance > 1.0f) c.input_gains[1] *= std::min(balance, 2.0f);
    if (balance < 1.0f) c.input_gains[0] /= std::max(balance, 0.5f);

    if (c.fm_path_on == 0) {
        c.side_channel_on = {0, 0};
    } else {
        c.side_channel_on = {s.FmSca1En, s.FmSca2En};
    }
}

namespace {

// The input tilt filters take the input rate and their coefficients.
void configure_input_tilt(const ConfigTargets& targets, float rate) {
    for (TiltFilter* tilt : targets.input_tilt) {
        if (tilt == nullptr) continue;
        tilt->rate = rate;
        tilt->update_coefficients();
    }
}

// The latency index (held at its limits), the quality and the bandwidth
// floor; then whether the geometry changed since the last update (the stored
// `Glob38K` and floor are those the processing-rate search cached).
bool derive_latency_and_floor(EngineConfig& config, const EngineSettings& settings,
                              const ChainSettings& chain_settings, const ConfigTargets& targets,
                              float rate) {
    const int32_t latency = clamp_latency_index(settings.GlobLate);
    config.latency_index = latency;
    config.small_latency = b(latency < 12);
    const float quality = clamp_quality(settings.GlobQual);
    config.quality = quality;

    float bandwidth;
    if (settings.Glob38KA != 0) {
        const float wide =
            is_on(config.composite_clip_on) &&
                    (chain_settings.common.LdDivezo != 0 || chain_settings.bs412.COMPMpOn != 0)
                ? 19200.0f
                : 16000.0f;
        bandwidth = std::max(wide, 1000.0f + targets.chain_bandwidth);
    } else {
        bandwidth = clamp_high_cut(settings.Glob38KF);
    }
    const float floor = 2.0f * bandwidth;
    config.bandwidth_floor = floor;
    const int32_t floor_int = trunc_to_i32(floor);

    const bool changed = quality != config.stored_quality || latency != config.stored_latency ||
                         kChannelCount != config.stored_channels || rate != config.stored_rate ||
                         static_cast<int32_t>(settings.Glob38K) != config.cached_38k ||
                         (settings.Glob38K != 0 && floor_int != config.cached_floor);
    config.stored_quality = quality;
    config.stored_latency = latency;
    config.stored_channels = kChannelCount;
    config.stored_rate = rate;
    config.changed = b(changed);
    return changed;
}

}  // namespace

int32_t fm_path_oversampling_factor(float rate) {
    int32_t factor = 1;
    if (rate > 0.0f && rate < 120000.0f) {
        while (static_cast<float>(factor) * rate < 120000.0f && factor <= 4) factor *= 2;
        if (factor > 4) factor = 1;
    }
    return factor;
}

int32_t base_rate_decimation_factor(float rate) {
    if (!(rate >= 63000.0f)) return 1;
    return rate / 2.0f >= 63000.0f ? 4 : 2;
}

bool fm_path_four_times(float rate) {
    return std::min(fm_path_oversampling_factor(rate) * base_rate_decimation_factor(rate), 4) == 4;
}

namespace {

// The oversampling factor, the stream slots' rates and transmitter byte, the tap rate and the
// hard-limit switch (the output analyser takes the rate of what it is fed
// on the collect thread, the one thread that writes its fields, from the
// rate of the very samples it pushes).
void derive_oversampling_and_taps(EngineConfig& config, const EngineSettings& settings,
                                  const ChainSettings& chain_settings, const ConfigTargets& targets,
                                  float rate) {
    const bool fm_on = chain_settings.fm_encoder.FmEnab != 0;
    const uint8_t no_oversampling =
        targets.stream_slots != nullptr ? targets.stream_slots->no_oversampling() : 0;
    const int32_t factor = fm_on && config.fm_path_on != 0 && no_oversampling == 0
                               ? fm_path_oversampling_factor(rate)
                               : 1;
    config.oversampling_factor = factor;
    config.oversampled_rate = factor == 1 ? rate : static_cast<float>(factor) * rate;

    const bool fm_or_am = fm_on || chain_settings.am_transmitter.AmOn != 0;
    if (targets.stream_slots != nullptr) {
        StreamSlots& slots = *targets.stream_slots;
        slots.rates[0] = trunc_to_i32(config.oversampled_rate);
        slots.rates[1] = trunc_to_i32(rate);
        slots.rates[2] = trunc_to_i32(rate);
        slots.rates[3] = settings.sample_rate;
        slots.rates[4] = settings.sample_rate;
        slots.slot_bytes[0] = b(fm_or_am);
    }
    config.tap_rate = fm_or_am && config.fm_path_on != 0 ? config.oversampled_rate : rate;
    config.tap_count = 8;
    config.hard_limit_on = settings.run_mode == 2 ? 1 : chain_settings.common.HaEnab;
}

// The decimation down to the base rate (below 63 kHz), the reciprocals of
// the rates and the internal rate.
void derive_decimation_and_internal_rate(EngineConfig& config, float rate) {
    config.decimation_factor = base_rate_decimation_factor(rate);
    const float base = config.decimation_factor == 1   ? rate
                       : config.decimation_factor == 2 ? rate / 2.0f
                                                       : rate / 4.0f;
    config.base_rate = base;

    if (rate > 0.0f && std::isfinite(rate)) {
        config.inv_input_rate = 1.0f / rate;
        if (config.tap_rate > 0.0f) config.inv_tap_rate = 1.0f / config.tap_rate;
    }
    config.internal_factor = std::min(config.oversampling_factor * config.decimation_factor, 4);
    config.internal_per_input_next = config.internal_factor / config.decimation_factor;
    config.internal_rate = static_cast<float>(config.internal_factor) * base;
    config.internal_rate_copy = config.internal_rate;
}

// The band edges of the two side channels' filters.
void configure_side_channel_edges(const EngineSettings& settings, const ConfigTargets& targets) {
    const float side_freq[2] = {settings.FmSca1Fr, settings.FmSca2Fr};
    for (int i = 0; i < 2; ++i) {
        if (targets.side_fft_blocks[i] != nullptr) {
            targets.side_fft_blocks[i]->upper_edge = settings.FmScaLow;
        }
        SpectralFilterModule* filter = targets.side_band_filters[i];
        if (filter != nullptr && filter->band_window != nullptr) {
            filter->band_window->upper_edge = side_freq[i] + 250.0f + settings.FmScaLow;
            filter->band_window->lower_edge = side_freq[i] - 250.0f - settings.FmScaLow;
            filter->band_window->lower_edge_on = 1;
        }
    }
}

// The processing rate: with `Glob38K` the lowest rate from the bandwidth
// floor (at least two thirds of the base rate) at which the block divides
// into whole multiples of 32 frames; without, the base rate. The search is
// cached on its inputs. The side-channel modules, the multiplex encoder and
// the statistics take the rates that follow from it.
void derive_processing_rate(EngineConfig& config, const EngineSettings& settings,
                            const ConfigTargets& targets) {
    const float base = config.base_rate;
    const int32_t latency = config.latency_index;
    const int32_t floor_int = trunc_to_i32(config.bandwidth_floor);
    const int32_t size_proc = int32_t{1} << latency;
    const int32_t base_int = trunc_to_i32(base);
    const int32_t glob38k = settings.Glob38K;
    if (glob38k != config.cached_38k || latency != config.cached_latency ||
        base_int != config.cached_base_rate || floor_int != config.cached_floor) {
        config.cached_38k = glob38k;
        config.cached_latency = latency;
        config.cached_base_rate = base_int;
        config.cached_floor = floor_int;
        if (glob38k != 0 && base_int > 0) {
            const int64_t frames = static_cast<int64_t>(size_proc) * base_int;
            int64_t found =
                trunc_to_i32(std::max(static_cast<float>(floor_int), base * 0.6666667f));
            while (found > 0 && (frames % found != 0 || (frames / found) % 32 != 0) &&
                   base > static_cast<float>(found)) {
                ++found;
            }
            found = trunc_to_i32(std::min(static_cast<float>(found), base));
            config.cached_processing_rate = static_cast<int32_t>(found);
            config.cached_block_base = static_cast<int32_t>(frames / found);
        } else {
            // (also without a positive rate: the full block, no search)
            config.cached_processing_rate = base_int;
            config.cached_block_base = size_proc;
        }
    }
    config.processing_rate = config.cached_processing_rate;
    config.block_base = config.cached_block_base;
    config.rate_ratio = base > 0.0f ? static_cast<float>(config.processing_rate) / base : 1.0f;
    const float reduced_tap_rate = config.tap_rate * config.rate_ratio;
    for (WindowedFftBlock* block : targets.side_fft_blocks) {
        if (block != nullptr) block->sample_rate = reduced_tap_rate;
    }
    if (targets.mpx_encoder != nullptr) targets.mpx_encoder->rate = reduced_tap_rate;
    for (SpectralFilterModule* filter : targets.side_band_filters) {
        if (filter != nullptr) filter->rate = reduced_tap_rate;
    }
    if (targets.statistics_base_rate != nullptr) *targets.statistics_base_rate = base;
}

// The block geometry. With the quality at most 1 the search stops at half
// the block at the latest (a multiple of 16 that meets the rule).
void derive_block_geometry(EngineConfig& config) {
    const int32_t size_proc = int32_t{1} << config.latency_index;
    config.block_proc = size_proc;
    const int32_t first_overlap =
        16 * trunc_to_i32(static_cast<float>(size_proc / 32) * config.quality);
    if (first_overlap != config.cached_c0 || config.block_base != config.cached_block_base_12 ||
        size_proc != config.cached_block_size) {
        config.cached_c0 = first_overlap;
        config.cached_block_base_12 = config.block_base;
        config.cached_block_size = size_proc;
        int64_t overlap = std::max(first_overlap, 16);
        const int64_t multiple = int64_t{8} * size_proc;
        while ((static_cast<int64_t>(config.block_base) * overlap) % multiple != 0 &&
               overlap < size_proc / 2) {
            overlap += 16;
        }
        config.cached_overlap = static_cast<int32_t>(overlap);
    }
    config.overlap_proc = config.cached_overlap;
    config.hop_proc = size_proc - config.overlap_proc;
    config.overlap_base = static_cast<int32_t>(static_cast<int64_t>(config.block_base) *
                                               config.overlap_proc / size_proc);
    config.overlap_base_copy = config.overlap_base;
    config.hop_base = config.block_base - config.overlap_base;
    config.values_per_hop = config.hop_base * kChannelCount;
    config.values_per_hop_input = config.values_per_hop * config.decimation_factor;
}

// The output RMS meter's step and rate, the tap recorders' rates and the
// share of the multiplex left to the audio after the carriers.
void derive_meter_and_budget(EngineConfig& config, const EngineSettings& settings,
                             const ChainSettings& chain_settings, const ConfigTargets& targets,
                             float rate) {
    const FmEncoderSettings& fm = chain_settings.fm_encoder;
    const bool preemph_valid = fm.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0;
    config.meter_step = config.fm_audio_only != 0 && config.mpx_output_wanted == 0 && preemph_valid
                            ? std::max(config.internal_per_input, 1)
                            : 1;
    config.meter_rate = (config.fm_audio_only != 0 ? config.internal_rate : config.tap_rate) /
                        static_cast<float>(config.meter_step);
    if (targets.output_rms_meter != nullptr) targets.output_rms_meter->rate = config.meter_rate;
    if (targets.tap_set != nullptr) {
        set_tap_rates(*targets.tap_set, static_cast<float>(config.processing_rate), rate,
                      config.tap_rate, config.internal_rate);
    }
    float carriers = 0.0f;
    if (fm.FmEnab != 0) {
        const bool always = settings.FmAlways != 0;
        if (config.rds_on != 0 && (config.tap_rate >= 120000.0f || always)) {
            carriers += 0.01f * fm.FmRdsVol;
        }
        if (config.stereo_encoder != 0 && (config.tap_rate >= 38000.0f || always) &&
            config.no_pilot == 0) {
            carriers += 0.01f * fm.FmPilVol;
        }
        if (config.tap_rate >= 150000.0f || always) {
            if (config.side_channel_on[0] != 0) carriers += 0.01f * settings.FmSca1Vo;
            if (config.side_channel_on[1] != 0) carriers += 0.01f * settings.FmSca2Vo;
        }
    }
    config.audio_share = 1.0f - carriers;
}

// The phase equaliser's delay in samples of the processing rate, worked out
// again only when its curve, the rate or "Lookahead" changed.
int32_t phase_equalizer_delay(EngineConfig& config, const PhaseEqualizerSettings& peq,
                              const ConfigTargets& targets) {
    if (targets.phase_equalizer_latency == nullptr || config.processing_rate <= 0) return 0;
    const float rate = static_cast<float>(config.processing_rate);
    if (peq.PhEqPeq.change_counter != config.cached_peq_count || rate != config.cached_peq_rate ||
        !(peq.PhLookA == config.cached_peq_lookahead)) {
        config.cached_peq_count = peq.PhEqPeq.change_counter;
        config.cached_peq_rate = rate;
        config.cached_peq_lookahead = peq.PhLookA;
        config.phase_eq_latency = targets.phase_equalizer_latency(peq, rate);
    }
    return config.phase_eq_latency;
}

// The samples of the processing rate that bring `samples` of it to whole
// frames of the base rate (a block of `block_proc` samples spans
// `block_base` frames).
int64_t whole_frames_pad(const EngineConfig& config, int64_t samples) {
    if (config.block_proc <= 0 || config.block_base <= 0) return 0;
    const int64_t step = config.block_proc / std::gcd(config.block_proc, config.block_base);
    return (step - samples % step) % step;
}

// The chain delay in interleaved samples: two base blocks, and twice the
// delay of each stage that holds the programme back: the short-latency
// rotator's look-ahead on short blocks, the phase equaliser and the
// delossifier's pre-ring on long blocks; all times the decimation. The
// stages hold it back at the processing rate, so their sum is taken to the
// base rate; where the processing rate is reduced, the delossifier (or else
// the phase equaliser) holds it back by a few samples more so that the sum
// comes to whole frames, and otherwise it is rounded to the nearest frame.
void derive_chain_delay(EngineConfig& config, const EngineSettings& settings,
                        const ChainSettings& chain_settings, const ConfigTargets& targets) {
    const int32_t latency = config.latency_index;
    const int32_t look_ahead =
        std::clamp(chain_settings.phase_rotator.MbIAhead, kLookAheadMin, kLookAheadMax);
    const bool equaliser_on = settings.PhEnable != 0 && chain_settings.phase_equalizer.PhEqOn != 0;
    const bool killer_on = chain_settings.delossifier.DLPrEnab != 0 &&
                           chain_settings.delossifier.DLPrEnabPreRing != 0 && latency >= 12;
    const int32_t own = std::max(targets.delossifier_extra_length, 0);
    int64_t held = 0;
    if (config.phase_effects_on != 0 && latency < 11) held += look_ahead;
    if (equaliser_on)
        held += phase_equalizer_delay(config, chain_settings.phase_equalizer, targets);
    if (killer_on) held += own;
    const int64_t pad = whole_frames_pad(config, held);
    config.delossifier_delay = own;
    config.phase_equalizer_pad = 0;
    if (killer_on && own + pad <= targets.delossifier_longest) {
        config.delossifier_delay = static_cast<int32_t>(own + pad);
        held += pad;
    } else if (equaliser_on) {
        config.phase_equalizer_pad = static_cast<int32_t>(pad);
        held += pad;
    }
    int64_t frames = config.block_base;
    if (config.block_proc > 0)
        frames += (held * config.block_base + config.block_proc / 2) / config.block_proc;
    int64_t total = int64_t{2} * frames;
    if (config.decimation_factor > 1) total *= config.decimation_factor;
    const int32_t delay =
        static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    config.delay_fields = {delay, delay};
    config.chain_delay = std::max(delay, 2);
}

// The image runs in the first working set ("Stereo") unless it must follow
// the stereo boost (or a Hear selection below the image step stops the
// first pass): then the second set does the image steps.
void derive_stereo_image_sets(EngineConfig& config, const ChainSettings& chain_settings) {
    StereoImageRecord& first = config.image_sets[0];
    StereoImageRecord& second = config.image_sets[1];
    first = chain_settings.stereo_image[0];
    second = chain_settings.stereo_image[1];
    const bool hear_stops_image =
        chain_settings.hear.active != 0 && chain_settings.hear.selected < 13;
    if (config.stereo_boost_image_path == 0 && !hear_stops_image) {
        first.flags = {1, first.StImagEn};
        second.flags = {0, 0};
    } else {
        second.StImPhas = first.StImPhas;
        second.StImPhAmp = first.StImPhAmp;
        second.StImWidt = first.StImWidt;
        second.StImLim = first.StImLim;
        second.StImMxPh = first.StImMxPh;
        second.StImStSt = first.StImStSt;
        second.StImCBas = first.StImCBas;
        second.StAzLim = first.StAzLim;
        second.StAzSpd = first.StAzSpd;
        first.flags = {1, 0};
        second.flags = {0, 1};
    }
    // The azimuth correction belongs to the first set alone: no setting
    // writes the second set's switch (it stays at its default, off), and
    // holding it off keeps the second set to the image steps whatever its
    // record says.
    second.StAzimEn = 0;
}

// Composite clipping restarts after a change; then the switches of the
// highpass, the stereo image, the RDS encoder and the multiplex paths.
void derive_further_switches(EngineConfig& config, const EngineSettings& settings,
                             const ChainSettings& chain_settings, const ConfigTargets& targets,
                             bool changed) {
    if (changed || config.config_pending != 0 ||
        config.small_latency != config.stored_small_latency) {
        config.stored_small_latency = config.small_latency;
        if (!is_on(config.composite_clip_pending)) config.composite_clip_on = CompositeClip::off;
    }

    const FmEncoderSettings& fm = chain_settings.fm_encoder;
    const bool fm_on = fm.FmEnab != 0;
    const bool fm_or_am = fm_on || chain_settings.am_transmitter.AmOn != 0;
    const bool preemph_valid = fm.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0;
    if (settings.BpEnable != 0) {
        config.linear_hpf_active = b(config.highpass_on != 0 && config.linear_highpass != 0);
    }
    config.tap_rate_copy = config.tap_rate;
    derive_stereo_image_sets(config, chain_settings);
    config.mb_internal_boost =
        b(settings.StEnable != 0 && chain_settings.stereo_image[0].StBoosEn != 0 &&
          config.stereo_boost_on == 0);
    if (targets.rds != nullptr) {
        targets.rds->set_stereo_flag(config.stereo_encoder, 0);
        targets.rds->set_option_word(config.rds_on);
        targets.rds->set_polar_stereo(config.polar_stereo);
        targets.rds->set_sample_rate(config.tap_rate * config.rate_ratio);
    }
    config.fm_or_am_path = b(fm_or_am);
    config.fm_chain = b(fm_on && fm_or_am);
    config.fm_chain_4x = b(config.fm_chain != 0 && config.internal_factor == 4);
    // RDS reaches the multiplex whenever the RDS encoder's own switch is on
    // (polar stereo turns it off only together with the stereo encoder; with
    // the stereo encoder off the data runs on the polar carrier) and the
    // transmitter rate is 120 kHz or more, or the FM signal is calculated
    // at any rate. The multiplex encoder puts its carrier on air only in a
    // composite above 120 kHz (MpxEncoder::kRdsGateRate): at exactly 120 kHz
    // (an input of 30 kHz) the groups are built and carry nothing.
    config.rds_generation =
        b(config.rds_on != 0 && (config.tap_rate >= 120000.0f || settings.FmAlways != 0));
    config.overdrive_on =
        b(config.fm_chain_4x != 0 && (config.stereo_encoder != 0 || config.rds_on != 0) &&
          settings.FmOverdr > 1.01f);
    config.preemph_output =
        b(config.output_override_mode >= 3 && config.output_override_mode <= 6 && fm_or_am &&
          config.fm_path_on != 0 &&
          ((preemph_valid && config.mpx_output_wanted != 0) ||
           (config.am_path != 0 && chain_settings.am_transmitter.AmPreemp != 0 &&
            config.am_preemph_output != 0)));
}

// One stream record: its block size and overlap (both overlaps alike), the
// quality, the latency order and the rate, and the hop that follows.
void set_stream_record(StreamFormat* format, int32_t size, int32_t overlap,
                       const EngineConfig& config, float rate, uint8_t shape) {
    if (format == nullptr) return;
    format->size = size;
    format->overlap = overlap;
    format->second_overlap = overlap;
    format->ratio = config.quality;
    format->order = config.latency_index;
    format->rate = rate;
    format->update_hop(shape);
}

// The processing-rate and base-rate stream records.
void update_stream_records(const EngineConfig& config, const ConfigTargets& targets) {
    // The single-sideband switch as this update derived it: the encoders
    // take it from the same settings on the chain threads.
    const uint8_t shape = config.ssb_mode;
    set_stream_record(targets.processing_format, config.block_proc, config.overlap_proc, config,
                      static_cast<float>(config.processing_rate), shape);
    set_stream_record(targets.base_format, config.block_base, config.overlap_base, config,
                      config.base_rate, shape);
}

// The composite analysis' block lengths, the change marker, the per-sample
// count step and the stream slots' pending rate change.
void finish_update(EngineConfig& config, const ConfigTargets& targets, bool changed) {
    // block lengths of the composite analysis, on both sides of the rate
    // conversion
    config.analysis_block_proc = config.block_proc;
    config.analysis_block_base = config.block_base;

    if (changed || config.decimation_factor != config.stored_decimation ||
        config.hop_base != config.stored_hop_base) {
        config.stored_decimation = config.decimation_factor;
        config.stored_hop_base = config.hop_base;
        config.marker_word = -1;
    }

    // the per-sample entry advances its count by the new value from now on
    config.internal_per_input = config.internal_per_input_next;

    if (targets.stream_slots != nullptr && targets.stream_slots->take_pending_flag())
        config.stream_counters.fill(0);
    config.config_pending = 0;
}

}  // namespace

void update_configuration(EngineConfig& config, const EngineSettings& settings,
                          const ChainSettings& chain_settings, const ConfigTargets& targets,
                          float rate) {
    configure_input_tilt(targets, rate);
    const bool changed = derive_latency_and_floor(config, settings, chain_settings, targets, rate);
    derive_settings(config, settings, chain_settings);
    config.multicore_active = b(settings.more_than_one_core != 0 && settings.GlobMCor != 0);
    derive_oversampling_and_taps(config, settings, chain_settings, targets, rate);
    derive_decimation_and_internal_rate(config, rate);
    configure_side_channel_edges(settings, targets);
    derive_processing_rate(config, settings, targets);
    derive_block_geometry(config);
    derive_meter_and_budget(config, settings, chain_settings, targets, rate);
    derive_chain_delay(config, settings, chain_settings, targets);
    derive_further_switches(config, settings, chain_settings, targets, changed);
    update_stream_records(config, targets);
    finish_update(config, targets, changed);
}

namespace {

// The record's stream geometry, run mode and output mode.
void fill_stream_and_output_mode(const EngineConfig& config, const EngineSettings& settings,
                                 const ChainSettings& chain_settings, const StreamFormat& format,
                                 ChainConfig& record) {
    const AmTransmitterSettings& am = chain_settings.am_transmitter;
    const bool fm_on = chain_settings.fm_encoder.FmEnab != 0;
    const bool preemph_valid =
        chain_settings.fm_encoder.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0;
    const int32_t L = config.latency_index;
    record.linear_hpf_active = config.linear_hpf_active;
    record.image_sets = config.image_sets;

    record.chain_skip.fill(0);
    record.block_order.fill(L);
    record.stream_hop.fill(format.hop);
    record.stream_size.fill(format.size);
    record.stream_overlap.fill(format.overlap);
    record.stream_second_overlap.fill(format.second_overlap);
    record.run_mode = settings.run_mode;
    if (config.output_override_on == 0) {
        record.output_mode = 1;
    } else if (config.preemph_output != 0 || (fm_on && preemph_valid) ||
               (config.am_path != 0 && am.AmPreemp != 0)) {
        record.output_mode = config.output_override_mode;
    } else {
        record.output_mode = 1;
    }
}

// The switches of the stages before the main chain.
void fill_prechain_switches(const EngineConfig& config, const EngineSettings& settings,
                            const ChainSettings& chain_settings, const StreamFormat& format,
                            ChainConfig& record) {
    const int32_t L = config.latency_index;
    record.anal_fm_de_on = config.anal_fm_de_band;
    record.pn_on = chain_settings.pnr.PnEnable;
    record.pn2_on = settings.PnAftDc;
    record.dc_on = chain_settings.declipper.DcEnable;
    record.dq_on = chain_settings.dequantizer.DqEnable;
    // the delossifier needs the 4096 block, its hole filler at least 2048
    record.dl_on = b(chain_settings.delossifier.DLPrEnab != 0 && format.order >= 12);
    record.dl_hole_on = b(chain_settings.delossifier.DLPrEnab != 0 && format.order >= 11);
    record.dl_delay = config.delossifier_delay;
    record.peq_pad = config.phase_equalizer_pad;
    record.dl_hole_hear = b(chain_settings.hear.flags[HearSelection::kHoleFiller] != 0);
    record.dc_low_floor =
        b(config.block_proc == config.block_base &&
          ((settings.BpEnable != 0 && config.highpass_on != 0 && config.linear_highpass == 0) ||
           (settings.PhEnable != 0 && chain_settings.phase_rotator.PrEnable != 0 && L < 11)));
    record.fh_on = chain_settings.fm_hiss.FmHiEnab;
    record.ng_on = chain_settings.noise_gate.NoisEnab;
}

// The diagnostic switches the stage driver tests per block: the stage
// limit and the Hear selection, as the settings have them now.
void fill_diagnostic_switches(const ChainSettings& chain_settings, ChainConfig& record) {
    record.stage_limit_on = chain_settings.stage_limit_on;
    record.stage_limit = chain_settings.stage_limit;
    record.hear_active = chain_settings.hear.active;
    record.hear_selected = chain_settings.hear.selected;
}

// The switches and levels of the main chain's stages.
void fill_main_chain_switches(const EngineConfig& config, const EngineSettings& settings,
                              const ChainSettings& chain_settings, ChainConfig& record) {
    const AmTransmitterSettings& am = chain_settings.am_transmitter;
    const bool fm_on = chain_settings.fm_encoder.FmEnab != 0;
    const bool preemph_valid =
        chain_settings.fm_encoder.FmPreOn != 0 && chain_settings.pre_emphasis[0].FmPreTm >= 0;
    const int32_t L = config.latency_index;
    const bool st_master = settings.StEnable != 0;
    const bool ph_master = settings.PhEnable != 0;
    const bool bh_master = settings.BHEnable != 0;
    record.multicore_on = config.multicore_active;
    record.output_hpf_on =
        b(config.output_filter_on != 0 && config.highpass_on != 0 && config.linear_highpass == 0);
    record.ir_rotator_on = b(ph_master && config.phase_effects_on != 0 && L < 11);
    record.pre_gain = settings.MainPreA;
    record.rotator_early_on =
        b(ph_master && config.phase_effects_on != 0 && config.phase_early != 0 && L >= 11);
    record.rotator_late_on =
        b(ph_master && config.phase_effects_on != 0 && config.phase_early == 0 && L >= 11);
    record.lowpass_before_on = b(settings.BpEnable != 0 && settings.BbLowPre != 0);
    record.stereo_image_on = b(st_master && config.stereo_image_path != 0);
    record.stereo_image_flag = config.stereo_image_not_neutral;
    record.stereo_boost_image_on = b(st_master && config.stereo_boost_image_path != 0);
    record.stereo_boost_on = config.stereo_boost_on;
    record.stereo_delay_on = b(st_master && chain_settings.stereo_delay.StDlOn != 0);
    record.fake_stereo_on = b(st_master && config.fake_stereo_on != 0);
    record.nd_on = chain_settings.zadozer2.enabled;
    record.agc_on = config.agc_on;
    record.agc_new_style_on = config.agc_new_style;
    record.phase_eq_on = b(ph_master && chain_settings.phase_equalizer.PhEqOn != 0);
    record.bass_agc_on = chain_settings.pre_compressor_bass.AbEnab;
    record.post_agc_spectral_on = config.post_agc_mode1;
    record.post_agc_gain_on = config.post_agc_mode2;
    record.eq_on = chain_settings.equalizer.EqOn;
    const DovoDuzeSettings& dd = chain_settings.dovo_duze;
    record.true_bass_on = b(bh_master && dd.BiyfOn12 != 0);
    record.true_bass_band_on = {b(record.true_bass_on != 0 && dd.bands[0].enabled != 0),
                                b(record.true_bass_on != 0 && dd.bands[1].enabled != 0)};
    record.true_bass_place = dd.BiyfBefM;
    record.absolute_highs_on = b(bh_master && chain_settings.deravovu_vorez.HiyfOn != 0);
    record.absolute_highs_place = chain_settings.deravovu_vorez.HiyfBefM;
    record.mb2_on = config.multiband_on;
    record.mb2_stereo_boost = config.mb_internal_boost;
    record.mb3_on = config.mb3_on;
    record.mb5_on = config.mb5_on;
    record.mb5_combine = b(config.mb3_on != 0 && config.mb5_on != 0 &&
                           chain_settings.multiband5.combine_with_previous != 0);
    record.bass_boost_on = b(bh_master && chain_settings.bass_boost.BbEnable != 0);
    record.hpf_on = b(config.output_filter_on != 0 && config.highpass_on != 0);
    record.post_hpf_on = config.post_highpass;
    record.linear_hpf = config.linear_highpass;
    record.post_hpf_gentle = settings.BpPostArt;
    record.bass_protection_on = config.bass_protection_on;
    record.bs412_on = config.bs412_on;
    record.bs412_preemph = b((fm_on || config.lossy_opt_on != 0) && config.preemphasis_path != 0);
    // While BS.412 runs the collect thread measures the multiplex power of
    // the transmitter output, or of the still pre-emphasised third output
    // when the transmitter output leaves de-emphasised.
    const bool third_output = fm_on && preemph_valid && config.preemph_output == 0;
    record.power_feed = config.bs412_on == 0 ? PowerFeed::None
                        : third_output       ? PowerFeed::ThirdOutput
                                             : PowerFeed::FirstOutput;
    record.bs412_levels.reference = config.bs412_target_level;
    record.bs412_levels.final_level = config.bs412_upper_level;
    record.bs412_levels.base_level = config.bs412_base_level;
    record.bs412_levels.deesser_ratio = config.bs412_deesser_ratio;
    record.bs412_levels.debasser_ratio = config.bs412_debasser_ratio;
    record.bs412_levels.output_rate = third_output ? config.stored_rate : config.internal_rate;
    record.sb1_on = config.sb1_on;
    record.sb1_rms_style = settings.SiAgc;
    record.sb2_spectral_on = config.sb2_mode1;
    record.sb2_gain_on = config.sb2_mode2;
    record.loudness_offset = config.loudness_offset;
    record.non_fm_loudness = settings.LdValNor;
    record.multipath_on = chain_settings.stereo_image[2].StImagEn;
    record.preemph_filter_on = b((fm_on || config.am_path != 0 || config.lossy_opt_on != 0) &&
                                 config.preemphasis_path != 0);
    record.spike_on = config.lossy_opt_on;
    record.spike_time = settings.LoTime;
    record.spike_any_on = b(settings.LoEnab != 0 && settings.LoTime > 0.0f);
    record.spike_fm_on =
        b(settings.LoEnabFM != 0 && (config.extra_loudness_on != 0 || config.hard_limit_on != 0) &&
          config.stereo_encoder == 0 && config.rds_on == 0);
    record.spike_fm_time = settings.LoTimeFM;
    record.fm_preemph_on = b(fm_on && preemph_valid);
    record.fm_preemph_curve = chain_settings.pre_emphasis[0].FmPreTm;
    record.am_preemph_on = b(config.am_path != 0 && am.AmPreemp != 0);
    record.am_stereo_split = b(config.am_path != 0 && config.am_cquam != 0 && am.AmStereo == 0);
    record.am_cquam = b(config.am_path != 0 && config.am_cquam != 0);
    record.am_mono_cl = b(config.am_path != 0 && am.AmStereo != 0);
    record.extra_loudness_on = config.extra_loudness_on;
    record.output_filter_on = config.output_filter_on;
    record.dc_removal_on = config.am_path != 0 ? settings.ld_bs_dc_companion : settings.LdBsDc;
    record.final_monitor_on = config.final_monitor_switch;
}

// The output stage: asymmetry gains, carrier level, audio gain, clipping,
// overdrive and de-emphasis switches.
void fill_output_switches(const EngineConfig& config, const EngineSettings& settings,
                          const ChainSettings& chain_settings, ChainConfig& record) {
    const FmEncoderSettings& fm = chain_settings.fm_encoder;
    const AmTransmitterSettings& am = chain_settings.am_transmitter;
    const bool fm_on = chain_settings.fm_encoder.FmEnab != 0;
    if (config.am_asym_on == 0 || is_on(config.composite_clip_on)) {
        record.asym_gain_1 = record.asym_gain_2 = record.asym_gain_3 = 1.0f;
    } else {
        const float strength = std::max(1.0f, am.AmAsymSt);
        record.asym_gain_1 = am.AmAsymDr == 0 ? strength : 1.0f;
        record.asym_gain_2 = am.AmAsymDr == 0 ? 1.0f : strength;
        record.asym_gain_3 = am.AmAsymHd;
    }
    {
        const float pilot = config.no_pilot != 0 ? 0.0f : fm.FmPilVol;
        record.carrier_level = std::sqrt(pilot * pilot + fm.FmRdsVol * fm.FmRdsVol) * 0.01f;
    }
    record.divezo_on = b(chain_settings.common.LdDivezo != 0 && config.extra_loudness_on != 0 &&
                         (is_on(config.composite_clip_on) || chain_settings.common.LdStokFo != 0));
    record.preemph_out_on = config.preemph_output;
    if (is_on(config.composite_clip_on)) {
        record.audio_gain = 1.0f;
    } else if (fm_on && (config.stereo_encoder != 0 || config.rds_on != 0)) {
        record.audio_gain =
            config.audio_share * (config.overdrive_on != 0 ? settings.FmOverdr : 1.0f);
    } else {
        record.audio_gain = chain_settings.common.LdStokLv;
    }
    record.inv_audio_share = 1.0f / config.audio_share;
    record.mpx_reserve = 1.0f - config.audio_share;
    record.oversampled_clip_on = b(settings.OvEnab != 0 || config.fm_chain != 0);
    record.composite_clip_on = config.composite_clip_on;
    record.overdrive_on = config.overdrive_on;
    record.overdrive_volume = settings.FmOverdr;
    record.hard_limit_on = config.hard_limit_on;
    {
        const bool emphasised = record.fm_preemph_on != 0 || record.am_preemph_on != 0;
        const bool leaves_emphasised = config.mpx_output_wanted != 0 || config.preemph_output != 0;
        record.deemph_real = b(emphasised && !leaves_emphasised);
        record.deemph_out = b(record.deemph_real != 0 || config.lossy_opt_on != 0);
    }
    record.deemph_nonlinear = fm.FmDeNPL;
    record.level_oversampled = 0;
    record.level_slow = 0;
    record.fm_on = fm.FmEnab;
    record.am_only_on = config.am_path;
}

}  // namespace

void fill_chain_config(EngineConfig& config, const EngineSettings& settings,
                       const ChainSettings& chain_settings, ChainConfig& record,
                       const StreamFormat& format, bool renew) {
    config.composite_clip_on = config.composite_clip_pending;
    const ChainConfig previous = record;
    fill_stream_and_output_mode(config, settings, chain_settings, format, record);
    fill_prechain_switches(config, settings, chain_settings, format, record);
    fill_diagnostic_switches(chain_settings, record);
    fill_main_chain_switches(config, settings, chain_settings, record);
    fill_output_switches(config, settings, chain_settings, record);
    // A new number only for a record that changed (or the first one, or
    // one asked for): the chain sets its modules up again for a new number.
    record.configuration_serial = previous.configuration_serial;
    if (!(record == previous) || config.configuration_serial == 0 || renew)
        record.configuration_serial = ++config.configuration_serial;
}

}  // namespace vantrel
