/*
 * Turns engine settings, chain settings and the input rate into the switches, rates, block sizes
 * and levels of the audio chain. update_configuration fixes the latency index, lets
 * derive_settings work out the switches, then derives oversampling, decimation, processing rate,
 * overlap and delay in that order, because later stages use earlier ones, and passes results to
 * the connected modules. fill_chain_config runs afterwards and copies the outcome into a
 * ChainConfig. EngineConfig also carries state from one update to the next: cached search results,
 * and values such as tap_rate, fm_chain, audio_share and composite_clip_on, which derive_settings
 * reads as the previous round left them.
 */
#include "engine/configuration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/chain_module.h"
#include "engine/engine_objects.h"
#include "engine/engine_settings.h"
#include "engine/spectral_filter_module.h"
#include "engine/standins.h"
#include "engine/stream_format.h"

namespace vantrel {

namespace {

constexpr int32_t kChannelCount = 2;

// trunc(v) as int32, with values the type cannot hold brought to its range
// and not-a-number to 0.
int32_t trunc_to_int(double v) {
    // Not-a-number is the one value unequal to itself. It has to be caught here because both range
    // tests below are false for it, and the cast would then be undefined.
    if (!(v == v)) return 0;
    // The limits are tested on the double before the cast, since casting a value outside the int32
    // range is undefined. 3e9 becomes 2147483647.
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

uint8_t b(bool v) { return v ? 1 : 0; }

// The test is negated as a whole, so the limits themselves and not-a-number count as outside.
bool outside_open(float v, float lo, float hi) { return !(v > lo && v < hi); }

// 2^(x / 6): a level step of x dB in the BS.412 settings' scale.
float level_power(float x) { return std::pow(2.0f, x / 6.0f); }

}  // namespace

int32_t clamp_latency_index(int32_t value) {
    return std::clamp(value, kLatencyIndexMin, kLatencyIndexMax);
}

float clamp_quality(float value) {
    // std::clamp would hand not-a-number back unchanged, because it fails both comparisons, so it
    // is replaced before clamping.
    if (std::isnan(value)) return kQualityDefault;
    return std::clamp(value, kQualityMin, kQualityMax);
}

float clamp_high_cut(float value) {
    if (std::isnan(value)) return kHighCutDefault;
    return std::clamp(value, kHighCutMin, kHighCutMax);
}

// Gives each existing recorder the rate of the signal at its slot and a length in samples. The
// length is the configured count times that rate, so a count of 2 at 48000 gives 96000; it must be
// set again whenever one of the rates changes. Slots count from 1, and those not singled out below
// run at the input rate.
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

// Works out the on/off switches and levels from the settings. The caller must have set
// latency_index already. The statements depend on their order: am_path is needed by lossy_opt_on,
// the stereo image switches by stereo_boost_on, and stereo_encoder and rds_on by
// mpx_output_wanted.
void derive_settings(EngineConfig& c, const EngineSettings& s, const ChainSettings& cs) {
    const FmEncoderSettings& fm = cs.fm_encoder;
    const AmTransmitterSettings& am = cs.am_transmitter;
    const StereoImageRecord& st = cs.stereo_image[0];
    const bool fm_on = fm.FmEnab != 0;
    const int32_t L = c.latency_index;

    c.fm_always_copy = s.FmAlways;
    c.fm_path_on = b(c.high_rate_output != 0 || s.FmAlways != 0);
    // FM wins when both transmitters are enabled: am_path stays 0, and the lossy optimisation on
    // the next line needs both FM and the AM path to be off.
    c.am_path = b(am.AmOn != 0 && !fm_on);
    c.lossy_opt_on = b(s.LoEnab != 0 && s.LoTime > 0.0f && !fm_on && c.am_path == 0);
    // Unlike am_path, this accepts AmOn even while FM is enabled. With AM off, FM needs its own
    // permission through AmAsymFM.
    c.am_asym_on = b((am.AmOn != 0 || (fm_on && s.AmAsymFM != 0)) && am.AmAsymOn != 0);

    // stereo
    c.stereo_processing_on = b(st.StAzimEn != 0 || st.StImagEn != 0);
    // One setting away from its neutral value is enough. Small deviations are tolerated: a width
    // of 1.005 still counts as neutral, 1.02 does not.
    c.stereo_image_not_neutral =
        b(st.StImagEn != 0 && (outside_open(st.StImPhAmp, 0.991f, 1.009f) || st.StImLim < 0.999f ||
                               st.StImMxPh < 0.999f || st.StImCBas != 0 ||
                               !(st.StImWidt >= 0.99f && st.StImWidt <= 1.01f) ||
                               outside_open(st.StImStSt, -0.01f, 0.01f)));
    // The image work moves to the stereo boost when image and boost are both enabled and the image
    // would really change something, either by its phase or by a setting that is not neutral.
    c.stereo_boost_image_path =
        b(c.stereo_processing_on != 0 && st.StImagEn != 0 && st.StBoosEn != 0 &&
          (outside_open(st.StImPhas, -0.01f, 0.01f) || c.stereo_image_not_neutral != 0));
    // The ordinary image step runs unless the boost path has taken over the image. Even then it
    // stays on when azimuth correction is enabled with a positive limit.
    c.stereo_image_path = b(c.stereo_processing_on != 0 &&
                            (c.stereo_boost_image_path == 0 ||
                             (st.StBoosEn != 0 && st.StAzimEn != 0 && st.StAzLim > 0.0f)));

    // pre-compressor
    const bool agc = cs.pre_compressor.AgEnable != 0;
    c.agc_on = b(agc);
    c.agc_new_style =
        b(agc && (cs.pre_compressor.AgSepBOn != 0 || cs.pre_compressor.AHSepHOn != 0));
    const BandDynamicsParams& pac = cs.post_agc_params;
    // Both modes test the same compressor_type, so at most one is set. A type other than 1 or 2
    // leaves both off even though the compressor is enabled.
    c.post_agc_mode1 = b(agc && pac.enabled != 0 && pac.compressor_type == 1);
    c.post_agc_mode2 = b(agc && pac.enabled != 0 && pac.compressor_type == 2);

    // multiband
    c.mb3_on = cs.multiband3.enabled;
    c.mb5_on = cs.multiband5.enabled;
    // The multiband3 compressor displaces this one, so mb3_on must be set first.
    c.multiband_on = b(cs.multiband.MbEnable != 0 && c.mb3_on == 0);
    // With the multiband running, the boost gets its own step only if the image depends on it or
    // StBoRevb asks for it. Otherwise update_configuration sets mb_internal_boost, which is the
    // exact complement while both boost switches are on.
    c.stereo_boost_on =
        b(s.StEnable != 0 && st.StBoosEn != 0 &&
          (c.multiband_on == 0 || c.stereo_boost_image_path != 0 || cs.StBoRevb != 0));

    // A negative FmPreTm means no usable pre-emphasis even if FmPreOn is set; 0 is accepted.
    const bool preemph_valid = fm.FmPreOn != 0 && cs.pre_emphasis[0].FmPreTm >= 0;
    c.preemphasis_path =
        b((fm_on && preemph_valid) || (c.am_path != 0 && am.AmPreemp != 0) || c.lossy_opt_on != 0);
    c.phase_effects_on = b(s.PhEnable != 0 && cs.phase_rotator.PrEnable != 0);
    c.phase_early = s.PrEarly;

    const BandDynamicsParams& si2 = cs.singleband2_params;
    // An enabled second single-band compressor switches this one off, whatever its type. With a
    // type other than 1 or 2 none of the three switches is set.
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
    // RDS is dropped only when stereo encoding and polar stereo are both selected; the polar
    // switch alone does not stop it.
    c.rds_on = b(fm.FmEncRds != 0 && !(fm.FmEncSte != 0 && fm.FmEncStP != 0));
    c.mpx_output_wanted = b(fm.FmPreOut != 0 || c.stereo_encoder != 0 || c.rds_on != 0);
    c.am_preemph_output = am.AmPreOut;

    // composite clipping: the FM chain switch and the tap rate are those of
    // the previous update
    c.composite_loudness = b(s.LdEnab != 0 && fm_on && c.stereo_encoder != 0 &&
                             (c.mpx_output_wanted != 0 || !preemph_valid) &&
                             c.tap_rate >= 120000.0f && c.fm_chain != 0);
    // This is a request, not the active state. fill_chain_config copies it to composite_clip_on,
    // so everything until then still works with the old state.
    c.composite_clip_pending = b(cs.bs412.COMPOS != 0 && c.composite_loudness != 0);
    c.extra_loudness_on = s.LdEnab;

    // loudness gain offset (uses composite_clip_on as it stands)
    if (s.run_mode == 2) {
        // The offset is the gain minus one, so 0 means no change. A gain of 1.5 is stored as 0.5.
        c.loudness_offset = s.r128_gain - 1.0f;
    } else {
        const float composite = c.composite_clip_on != 0 ? cs.bs412.LdValCom : 1.0f;
        // The two gains multiply before the one is taken off: LdVal 0.5 with LdValCom 1.2 gives
        // 1.5 * 1.2 - 1 = 0.8.
        c.loudness_offset = (1.0f + cs.common.LdVal) * composite - 1.0f;
    }

    switch (s.BpPlMode) {
        case 1: c.linear_highpass = 1; break;
        // Mode 0 decides by block length: index 11, a block of 2048, is the first to use the
        // linear high-pass. Mode 1 forces it and other values turn it off.
        case 0: c.linear_highpass = b(L > 10); break;
        default: c.linear_highpass = 0; break;
    }
    c.post_highpass = b(s.BpPost != 0 && L > 10);
    c.bs412_on = b(fm_on && cs.bs412.B412On != 0);

    // R128 passes
    if (s.run_mode == 2) c.extra_loudness_on = 1;
    if (s.run_mode == 1) c.extra_loudness_on = 0;
    // Reads extra_loudness_on after the run mode has overridden it. Placed earlier it would follow
    // LdEnab alone and could stay on in run mode 1.
    c.bass_protection_on = b(cs.common.LdBsPrEn != 0 && c.extra_loudness_on != 0);

    // tap_rate is again the value from the previous update, because the new one is computed after
    // this function returns.
    c.view_rf = b(s.VwRf != 0 && fm_on && c.stereo_encoder != 0 &&
                  (preemph_valid || c.mpx_output_wanted != 0) &&
                  (c.tap_rate > 120000.0f || s.FmAlways != 0));

    // BS.412 levels
    {
        const Bs412Settings& bs = cs.bs412;
        // A setting of 0 gives the bare factor, and each 6 dB doubles it.
        const float target = level_power(bs.B412Tar) * 5869.854f;
        c.bs412_target_level = target;
        float working = target;
        if (fm_on && (c.stereo_encoder != 0 || c.rds_on != 0)) {
            // The carriers are taken off as powers, hence the squares. With B412Tar 0, RDS at 5
            // and pilot at 9, about 34455186 - 1342177 - 4348654 remains, and its root is a
            // working level of about 5363.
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
        // While composite clipping is off, fill_chain_config scales the audio by audio_share when
        // carriers are present, so the level is raised by the same share here. The test above 0
        // keeps the division defined. The share is the one from the previous update.
        if (c.composite_clip_on == 0 && c.audio_share > 0.0f) working /= c.audio_share;
        c.bs412_working_level = working;
        // The headroom setting lowers the level through a square root: 0 leaves a factor of 1 and
        // 1.9 gives 0.9. Settings above 10 are held at 0 instead of taking the root of a negative
        // number.
        const float h = std::sqrt(std::max(1.0f - 0.1f * bs.B412Head, 0.0f));
        const float dyn = level_power(bs.B412Dyn);
        // The upper level is the base level times the dynamics factor, so B412Dyn 6 puts it at
        // twice the base.
        c.bs412_upper_level = dyn * h * working;
        c.bs412_base_level = h * working;
        c.bs412_deesser_ratio = level_power(bs.B412DeE) / dyn * h;
        c.bs412_debasser_ratio = level_power(bs.B412DeB) / dyn * h;
    }

    c.fm_audio_only = b(fm_on && ((preemph_valid && c.mpx_output_wanted == 0) ||
                                  (c.stereo_encoder == 0 && c.rds_on == 0)));

    // input gains
    c.input_gains.fill(c.input_tilt_lock != 0 ? 1.0f : s.ScInGain);
    // The balance raises one channel and leaves the other alone. Above 1 it multiplies the second
    // channel, by at most 2; below 1 it divides the first, so 0.8 gives 1.25 and anything under
    // 0.5 gives 2. It applies on top of the unity gain of the tilt lock as well.
    const float balance = s.ScInGaiB;
    if (balance > 1.0f) c.input_gains[1] *= std::min(balance, 2.0f);
    if (balance < 1.0f) c.input_gains[0] /= std::max(balance, 0.5f);

    if (c.fm_path_on == 0) {
        c.side_channel_on = {0, 0};
    } else {
        c.side_channel_on = {s.FmSca1En, s.FmSca2En};
    }
}

// Recomputes the whole configuration for one input rate. Every pointer in the targets may be null
// and is then skipped. Several fields are replaced late on purpose, so moving a statement can
// change whether its readers see the old or the new value.
void update_configuration(EngineConfig& c, const EngineSettings& s, const ChainSettings& cs,
                          const ConfigTargets& t, float rate) {
    const float R = rate;
    // Guards the reciprocals below. With a zero, negative, infinite or not-a-number rate they keep
    // their last values.
    const bool rate_ok = R > 0.0f && std::isfinite(R);
    const FmEncoderSettings& fm = cs.fm_encoder;
    const bool fm_on = fm.FmEnab != 0;

    // input tilt
    for (TiltFilter* tilt : t.input_tilt) {
        if (tilt == nullptr) continue;
        tilt->rate = R;
        tilt->update_coefficients();
    }

    // latency index (held at its limits)
    const int32_t L = clamp_latency_index(s.GlobLate);
    c.latency_index = L;
    // Index 12 is a block of 4096, so this marks the shorter blocks.
    c.small_latency = b(L < 12);
    const float quality = clamp_quality(s.GlobQual);
    c.quality = quality;

    // bandwidth floor
    float B;
    if (s.Glob38KA != 0) {
        const float w =
            c.composite_clip_on != 0 && (cs.common.LdDivezo != 0 || cs.bs412.COMPMpOn != 0)
                ? 19200.0f
                : 16000.0f;
        // The automatic floor leaves 1000 above the bandwidth the chain reports, but does not go
        // below w. A chain bandwidth of 17000 with w at 16000 gives 18000, and so a rate floor of
        // 36000.
        B = std::max(w, 1000.0f + t.chain_bandwidth);
    } else {
        B = clamp_high_cut(s.Glob38KF);
    }
    // A sample rate must be at least twice the highest frequency it carries, so the bandwidth
    // becomes a rate here.
    const float g = 2.0f * B;
    c.bandwidth_floor = g;
    const int32_t g_int = trunc_to_int(g);

    // change detection (the stored `Glob38K` and floor are those the
    // processing-rate search cached)
    bool changed = quality != c.stored_quality || L != c.stored_latency ||
                   kChannelCount != c.stored_channels || R != c.stored_rate ||
                   static_cast<int32_t>(s.Glob38K) != c.cached_38k ||
                   (s.Glob38K != 0 && g_int != c.cached_floor);
    // The stored values are replaced only after the comparison, so the next call with the same
    // input reports no change. The comparison must also stay ahead of the processing-rate search,
    // which overwrites cached_38k and cached_floor.
    c.stored_quality = quality;
    c.stored_latency = L;
    c.stored_channels = kChannelCount;
    c.stored_rate = R;
    c.changed = b(changed);

    // derived settings, multicore
    derive_settings(c, s, cs);
    c.multicore_active = b(s.more_than_one_core != 0 && s.GlobMCor != 0);

    // oversampling
    const uint8_t no_oversampling = t.stream_slots != nullptr ? t.stream_slots->option_bytes[0] : 0;
    int32_t factor = 1;
    // Doubles the factor until the rate reaches 120000. 48000 goes 96000, 192000 and stops at
    // factor 4; 96000 stops at factor 2.
    if (fm_on && c.fm_path_on != 0 && no_oversampling == 0 && R > 0.0f && R < 120000.0f) {
        while (static_cast<float>(factor) * R < 120000.0f && factor <= 4) factor *= 2;
        // A rate that 4 cannot lift to 120000 is not oversampled at all: 22050 reaches 88200 at 4,
        // the loop steps to 8, and the factor falls back to 1.
        if (factor > 4) factor = 1;
    }
    c.oversampling_factor = factor;
    c.oversampled_rate = factor == 1 ? R : static_cast<float>(factor) * R;

    // stream slots, tap rate, hard limit (the output analyser takes the rate
    // of what it is fed on the collect thread)
    const bool fm_or_am = fm_on || cs.am_transmitter.AmOn != 0;
    if (t.stream_slots != nullptr) {
        StreamSlots& slots = *t.stream_slots;
        slots.rates[0] = trunc_to_int(c.oversampled_rate);
        slots.rates[1] = trunc_to_int(R);
        slots.rates[2] = trunc_to_int(R);
        slots.rates[3] = s.sample_rate;
        slots.rates[4] = s.sample_rate;
        slots.slot_bytes[0] = b(fm_or_am);
    }
    // Replaced only after derive_settings has run, which is why that function sees the tap rate of
    // the previous update.
    c.tap_rate = fm_or_am && c.fm_path_on != 0 ? c.oversampled_rate : R;
    c.tap_count = 8;
    c.hard_limit_on = s.run_mode == 2 ? 1 : cs.common.HaEnab;

    // decimation
    float base;
    // Written as a negation so that a not-a-number rate also takes the branch without decimation.
    if (!(R >= 63000.0f)) {
        c.decimation_factor = 1;
        base = R;
    } else {
        base = R / 2.0f;
        // Halves once, and a second time if the half is still 63000 or more. 96000 gives factor 2
        // and 192000 gives factor 4, both with a base rate of 48000.
        if (base >= 63000.0f) {
            c.decimation_factor = 4;
            base = R / 4.0f;
        } else {
            c.decimation_factor = 2;
        }
    }
    c.base_rate = base;

    // reciprocals and internal rate
    if (rate_ok) {
        c.inv_input_rate = 1.0f / R;
        if (c.tap_rate > 0.0f) c.inv_tap_rate = 1.0f / c.tap_rate;
    }
    // Counts internal samples per base-rate sample, held to 4. Input at 96000 has oversampling 2
    // and decimation 2, so the factor is 4, the internal rate 4 * 48000 = 192000, and there are 2
    // internal samples per input sample. The division below is exact for all factor combinations
    // that can occur here.
    c.internal_factor = std::min(c.oversampling_factor * c.decimation_factor, 4);
    // Kept apart from internal_per_input until the end of the update, because the meter step below
    // still works with the old value.
    c.internal_per_input_next = c.internal_factor / c.decimation_factor;
    c.internal_rate = static_cast<float>(c.internal_factor) * base;
    c.internal_rate_copy = c.internal_rate;

    // side-channel filters
    const float side_freq[2] = {s.FmSca1Fr, s.FmSca2Fr};
    for (int i = 0; i < 2; ++i) {
        if (t.side_fft_blocks[i] != nullptr) t.side_fft_blocks[i]->upper_frequency = s.FmScaLow;
        SpectralFilterModule* f = t.side_band_filters[i];
        if (f != nullptr && f->band_window != nullptr) {
            // The band lies evenly around the carrier: a frequency of 67000 with FmScaLow 5000
            // spans 61750 to 72250.
            f->band_window->upper_edge = side_freq[i] + 250.0f + s.FmScaLow;
            f->band_window->lower_edge = side_freq[i] - 250.0f - s.FmScaLow;
            f->band_window->lower_edge_on = 1;
        }
    }

    // processing rate
    const int32_t size_proc = int32_t{1} << L;
    const int32_t base_int = trunc_to_int(base);
    const int32_t glob38k = s.Glob38K;
    // The search below steps through rates one by one, so its result is kept until one of its four
    // inputs changes. An input added to the search must be added to this test too.
    if (glob38k != c.cached_38k || L != c.cached_latency || base_int != c.cached_base_rate ||
        g_int != c.cached_floor) {
        c.cached_38k = glob38k;
        c.cached_latency = L;
        c.cached_base_rate = base_int;
        c.cached_floor = g_int;
        if (glob38k != 0 && base_int > 0) {
            // 64-bit, because block size times rate can exceed the int32 range.
            const int64_t N = static_cast<int64_t>(size_proc) * base_int;
            // Starts at the larger of the floor and two thirds of the base rate, then climbs until
            // the base-side block N / f is whole and a multiple of 32. For base 48000, block 4096
            // and floor 36000 the first fit is 38400, with a base-side block of 5120.
            int64_t f = trunc_to_int(std::max(static_cast<float>(g_int), base * 0.6666667f));
            while (f > 0 && (N % f != 0 || (N / f) % 32 != 0) && base > static_cast<float>(f)) ++f;
            // A floor above the base rate ends the loop at once and is cut back to the base rate
            // here, which leaves the processing rate unreduced.
            f = trunc_to_int(std::min(static_cast<float>(f), base));
            c.cached_processing_rate = static_cast<int32_t>(f);
            c.cached_block_base = static_cast<int32_t>(N / f);
        } else {
            // (also without a positive rate: the full block, no search)
            c.cached_processing_rate = base_int;
            c.cached_block_base = size_proc;
        }
    }
    c.processing_rate = c.cached_processing_rate;
    c.block_base = c.cached_block_base;
    c.rate_ratio = base > 0.0f ? static_cast<float>(c.processing_rate) / base : 1.0f;
    // The multiplex modules run on the reduced side, so their rate shrinks in the same proportion:
    // 192000 with 32000 out of 48000 becomes 128000.
    const float reduced_tap_rate = c.tap_rate * c.rate_ratio;
    for (WindowedFftBlock* w : t.side_fft_blocks) {
        if (w != nullptr) w->rate = reduced_tap_rate;
    }
    if (t.mpx_encoder != nullptr) t.mpx_encoder->rate = reduced_tap_rate;
    for (SpectralFilterModule* f : t.side_band_filters) {
        if (f != nullptr) f->rate = reduced_tap_rate;
    }
    if (t.statistics_base_rate != nullptr) *t.statistics_base_rate = base;

    // block geometry. With the quality at most 1 the search stops at
    // half the block at the latest (a multiple of 16 that meets the rule).
    c.block_proc = size_proc;
    // The starting overlap is a multiple of 16 proportional to the quality. A block of 4096 at
    // quality 0.5 gives 16 * 64 = 1024.
    const int32_t c0 = 16 * trunc_to_int(static_cast<float>(size_proc / 32) * quality);
    if (c0 != c.cached_c0 || c.block_base != c.cached_block_base_12 ||
        size_proc != c.cached_block_size) {
        c.cached_c0 = c0;
        c.cached_block_base_12 = c.block_base;
        c.cached_block_size = size_proc;
        // The minimum of 16 matters: an overlap of 0 would pass the divisibility test at once and
        // leave no overlap.
        int64_t overlap = std::max(c0, 16);
        const int64_t multiple = int64_t{8} * size_proc;
        // The overlap must convert to a whole multiple of 8 on the base side. With block_base 5120
        // and size 4096, an overlap of 1008 would give 1260 and fails, while the next step, 1024,
        // gives 1280 and is taken.
        while ((static_cast<int64_t>(c.block_base) * overlap) % multiple != 0 &&
               overlap < size_proc / 2) {
            overlap += 16;
        }
        c.cached_overlap = static_cast<int32_t>(overlap);
    }
    c.overlap_proc = c.cached_overlap;
    c.hop_proc = size_proc - c.overlap_proc;
    c.overlap_base =
        static_cast<int32_t>(static_cast<int64_t>(c.block_base) * c.overlap_proc / size_proc);
    c.overlap_base_copy = c.overlap_base;
    // Both hops now cover the same time: 5120 - 1280 = 3840 samples at 48000 and 4096 - 1024 =
    // 3072 at 38400 each last 0.08 seconds.
    c.hop_base = c.block_base - c.overlap_base;
    c.values_per_hop = c.hop_base * kChannelCount;
    c.values_per_hop_input = c.values_per_hop * c.decimation_factor;

    // output RMS meter and multiplex budget
    const bool preemph_valid = fm.FmPreOn != 0 && cs.pre_emphasis[0].FmPreTm >= 0;
    // The minimum of 1 keeps the division for the meter rate defined while internal_per_input is
    // still 0.
    c.meter_step = c.fm_audio_only != 0 && c.mpx_output_wanted == 0 && preemph_valid
                       ? std::max(c.internal_per_input, 1)
                       : 1;
    c.meter_rate =
        (c.fm_audio_only != 0 ? c.internal_rate : c.tap_rate) / static_cast<float>(c.meter_step);
    if (t.output_rms_meter != nullptr) t.output_rms_meter->rate = c.meter_rate;
    if (t.tap_set != nullptr) {
        set_tap_rates(*t.tap_set, static_cast<float>(c.processing_rate), R, c.tap_rate,
                      c.internal_rate);
    }
    // Adds up the share of the multiplex taken by carriers the current tap rate can hold. RDS at 5
    // and pilot at 9 give 0.14 and leave 0.86 for the audio. FmAlways overrides the rate limits
    // but not the switches.
    float o = 0.0f;
    if (fm_on) {
        const bool always = s.FmAlways != 0;
        if (c.rds_on != 0 && (c.tap_rate >= 120000.0f || always)) o += 0.01f * fm.FmRdsVol;
        if (c.stereo_encoder != 0 && (c.tap_rate >= 38000.0f || always) && c.no_pilot == 0) {
            o += 0.01f * fm.FmPilVol;
        }
        if (c.tap_rate >= 150000.0f || always) {
            if (c.side_channel_on[0] != 0) o += 0.01f * s.FmSca1Vo;
            if (c.side_channel_on[1] != 0) o += 0.01f * s.FmSca2Vo;
        }
    }
    c.audio_share = 1.0f - o;

    // delay
    {
        const int32_t look_ahead =
            std::clamp(cs.phase_rotator.MbIAhead, kLookAheadMin, kLookAheadMax);
        // Counts in base-rate samples and is scaled to input samples by the decimation factor
        // below. Two blocks of 5120 at decimation 2 give 20480. The 64-bit sum is held to the
        // int32 range before it is stored.
        int64_t a =
            (c.phase_effects_on != 0 && L < 11 ? look_ahead : 0) + int64_t{2} * c.block_base;
        if (cs.delossifier.DLPrEnab != 0 && cs.delossifier.DLPrEnabPreRing != 0 && L >= 12) {
            a += int64_t{2} * std::max(t.delossifier_extra_length, 0);
        }
        if (c.decimation_factor > 1) a *= c.decimation_factor;
        const int32_t delay =
            static_cast<int32_t>(std::min<int64_t>(a, std::numeric_limits<int32_t>::max()));
        c.delay_fields = {delay, delay};
        c.chain_delay = std::max(delay, 2);
    }

    // composite clipping restarts after a change
    if (changed || c.config_pending != 0 || c.small_latency != c.stored_small_latency) {
        c.stored_small_latency = c.small_latency;
        // This only switches clipping off. Switching it on is left to fill_chain_config, which
        // takes over the pending state.
        if (c.composite_clip_pending == 0) c.composite_clip_on = 0;
    }

    // further switches
    if (s.BpEnable != 0) {
        // While BpEnable is off the previous value is kept, not cleared.
        c.linear_hpf_active = b(c.highpass_on != 0 && c.linear_highpass != 0);
    }
    c.tap_rate_copy = c.tap_rate;
    {
        // The image runs in the first working set ("Stereo") unless it must
        // follow the stereo boost (or a Hear selection below the image step
        // stops the first pass): then the second set does the image steps.
        StereoImageRecord& first = c.image_sets[0];
        StereoImageRecord& second = c.image_sets[1];
        first = cs.stereo_image[0];
        second = cs.stereo_image[1];
        const bool hear_stops_image = cs.hear.active != 0 && cs.hear.selected < 13;
        if (c.stereo_boost_image_path == 0 && !hear_stops_image) {
            first.flags = {1, first.StImagEn};
            second.flags = {0, 0};
        } else {
            // The second set takes over the image settings of the first so that the image is the
            // same wherever it runs. Fields not copied here keep the values of stereo_image[1].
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
        second.StAzimEn = 0;
    }
    c.mb_internal_boost =
        b(s.StEnable != 0 && cs.stereo_image[0].StBoosEn != 0 && c.stereo_boost_on == 0);
    if (t.rds != nullptr) {
        t.rds->set_stereo_flag(c.stereo_encoder, 0);
        t.rds->set_option_word(c.rds_on);
        t.rds->set_polar_stereo(c.polar_stereo);
        t.rds->set_sample_rate(reduced_tap_rate);
    }
    c.fm_or_am_path = b(fm_or_am);
    // composite_loudness reads this in the next update, so after FM is switched on composite
    // clipping can be requested from the second update at the earliest.
    c.fm_chain = b(fm_on && fm_or_am);
    c.fm_chain_4x = b(c.fm_chain != 0 && c.internal_factor == 4);
    c.rds_generation =
        b(c.rds_on != 0 && c.polar_stereo == 0 && (c.tap_rate >= 120000.0f || s.FmAlways != 0));
    c.overdrive_on =
        b(c.fm_chain_4x != 0 && (c.stereo_encoder != 0 || c.rds_on != 0) && s.FmOverdr > 1.01f);
    c.preemph_output =
        b(c.output_override_mode >= 3 && c.output_override_mode <= 6 && fm_or_am &&
          c.fm_path_on != 0 &&
          ((preemph_valid && c.mpx_output_wanted != 0) ||
           (c.am_path != 0 && cs.am_transmitter.AmPreemp != 0 && c.am_preemph_output != 0)));

    // the two stream records
    const uint8_t shape = t.mpx_window_shape != nullptr ? *t.mpx_window_shape : 0;
    // The two formats describe the same stretch of time at two rates: 4096 samples at 38400 last
    // as long as 5120 at 48000. Order and ratio are therefore shared, while size, overlap and rate
    // differ.
    if (t.processing_format != nullptr) {
        StreamFormat& f = *t.processing_format;
        f.size = c.block_proc;
        f.overlap = c.overlap_proc;
        f.second_overlap = c.overlap_proc;
        f.ratio = quality;
        f.order = L;
        f.rate = static_cast<float>(c.processing_rate);
        f.update_hop(shape);
    }
    if (t.base_format != nullptr) {
        StreamFormat& f = *t.base_format;
        f.size = c.block_base;
        f.overlap = c.overlap_base;
        f.second_overlap = c.overlap_base;
        f.ratio = quality;
        f.order = L;
        f.rate = base;
        f.update_hop(shape);
    }

    // block lengths of the composite analysis, on both sides of the rate
    // conversion
    c.analysis_block_proc = c.block_proc;
    c.analysis_block_base = c.block_base;

    // marker
    if (changed || c.decimation_factor != c.stored_decimation || c.hop_base != c.stored_hop_base) {
        // Stored only when the marker is raised, so each change of decimation or hop raises it
        // once.
        c.stored_decimation = c.decimation_factor;
        c.stored_hop_base = c.hop_base;
        c.marker_word = -1;
    }

    // the per-sample entry advances its count by the new value from now on
    c.internal_per_input = c.internal_per_input_next;

    // rate change of the stream slots
    if (t.stream_slots != nullptr && t.stream_slots->take_pending_flag()) {
        for (int32_t* counter : t.rate_change_counters) {
            if (counter != nullptr) *counter = 0;
        }
    }

    // Cleared last, since the composite clipping reset above still has to see it.
    c.config_pending = 0;
}

// Translates the finished configuration into the switches the chain reads. It must follow
// update_configuration, with pf holding the processing-side format. Its one change to the
// EngineConfig is composite_clip_on, which the next update reads for the loudness offset, the
// bandwidth floor and the BS.412 levels.
void fill_chain_config(EngineConfig& c, const EngineSettings& s, const ChainSettings& cs,
                       ChainConfig& r, const StreamFormat& pf) {
    const FmEncoderSettings& fm = cs.fm_encoder;
    const AmTransmitterSettings& am = cs.am_transmitter;
    const bool fm_on = fm.FmEnab != 0;
    const bool preemph_valid = fm.FmPreOn != 0 && cs.pre_emphasis[0].FmPreTm >= 0;
    const int32_t L = c.latency_index;
    const bool st_master = s.StEnable != 0;
    const bool ph_master = s.PhEnable != 0;
    const bool bh_master = s.BHEnable != 0;

    // Has to come first: the asymmetry gains, divezo_on and audio_gain below depend on the new
    // state.
    c.composite_clip_on = c.composite_clip_pending;
    r.linear_hpf_active = c.linear_hpf_active;
    r.image_sets = c.image_sets;

    r.chain_skip.fill(0);
    r.block_order.fill(L);
    r.stream_hop.fill(pf.hop);
    r.stream_size.fill(pf.size);
    r.stream_overlap.fill(pf.overlap);
    r.stream_second_overlap.fill(pf.second_overlap);
    r.run_mode = s.run_mode;
    // The override mode is passed on only when the override is active and some pre-emphasis
    // applies; every other case falls back to mode 1.
    if (c.output_override_on == 0) {
        r.output_mode = 1;
    } else if (c.preemph_output != 0 || (fm_on && preemph_valid) ||
               (c.am_path != 0 && am.AmPreemp != 0)) {
        r.output_mode = c.output_override_mode;
    } else {
        r.output_mode = 1;
    }

    // pre-chain
    r.anal_fm_de_on = c.anal_fm_de_band;
    r.pn_on = cs.pnr.PnEnable;
    r.pn2_on = s.PnAftDc;
    r.dc_on = cs.declipper.DcEnable;
    r.dq_on = cs.dequantizer.DqEnable;
    // the delossifier needs the 4096 block, its hole filler at least 2048
    r.dl_on = b(cs.delossifier.DLPrEnab != 0 && pf.order >= 12);
    r.dl_hole_on = b(cs.delossifier.DLPrEnab != 0 && pf.order >= 11);
    // Equal block sizes mean that the processing rate was not reduced below the base rate.
    r.dc_low_floor = b(c.block_proc == c.block_base &&
                       ((s.BpEnable != 0 && c.highpass_on != 0 && c.linear_highpass == 0) ||
                        (s.PhEnable != 0 && cs.phase_rotator.PrEnable != 0 && L < 11)));
    r.fh_on = cs.fm_hiss.FmHiEnab;
    r.ng_on = cs.noise_gate.NoisEnab;

    // main chain
    r.multicore_on = c.multicore_active;
    r.output_hpf_on = b(c.output_filter_on != 0 && c.highpass_on != 0 && c.linear_highpass == 0);
    // At most one of the three rotator switches is set. Below index 11 the IR form runs; from 11
    // on, phase_early chooses between the early and the late place.
    r.ir_rotator_on = b(ph_master && c.phase_effects_on != 0 && L < 11);
    r.pre_gain = s.MainPreA;
    r.rotator_early_on = b(ph_master && c.phase_effects_on != 0 && c.phase_early != 0 && L >= 11);
    r.rotator_late_on = b(ph_master && c.phase_effects_on != 0 && c.phase_early == 0 && L >= 11);
    r.lowpass_before_on = b(s.BpEnable != 0 && s.BbLowPre != 0);
    r.stereo_image_on = b(st_master && c.stereo_image_path != 0);
    r.stereo_image_flag = c.stereo_image_not_neutral;
    r.stereo_boost_image_on = b(st_master && c.stereo_boost_image_path != 0);
    r.stereo_boost_on = c.stereo_boost_on;
    r.stereo_delay_on = b(st_master && cs.stereo_delay.StDlOn != 0);
    r.fake_stereo_on = b(st_master && c.fake_stereo_on != 0);
    r.nd_on = cs.zadozer2.enabled;
    r.agc_on = c.agc_on;
    r.agc_new_style_on = c.agc_new_style;
    r.phase_eq_on = b(ph_master && cs.phase_equalizer.PhEqOn != 0);
    r.bass_agc_on = cs.pre_compressor_bass.AbEnab;
    r.post_agc_spectral_on = c.post_agc_mode1;
    r.post_agc_gain_on = c.post_agc_mode2;
    r.eq_on = cs.equalizer.EqOn;
    const DovoDuzeSettings& dd = cs.dovo_duze;
    r.true_bass_on = b(bh_master && dd.BiyfOn12 != 0);
    r.true_bass_band_on = {b(r.true_bass_on != 0 && dd.bands[0].enabled != 0),
                           b(r.true_bass_on != 0 && dd.bands[1].enabled != 0)};
    r.true_bass_place = dd.BiyfBefM;
    r.absolute_highs_on = b(bh_master && cs.deravovu_vorez.HiyfOn != 0);
    r.absolute_highs_place = cs.deravovu_vorez.HiyfBefM;
    r.mb2_on = c.multiband_on;
    r.mb2_stereo_boost = c.mb_internal_boost;
    r.mb3_on = c.mb3_on;
    r.mb5_on = c.mb5_on;
    r.mb5_combine = b(c.mb3_on != 0 && c.mb5_on != 0 && cs.multiband5.combine_with_previous != 0);
    r.bass_boost_on = b(bh_master && cs.bass_boost.BbEnable != 0);
    // Set for either kind of high-pass, with linear_hpf telling which; output_hpf_on above is
    // limited to the non-linear one.
    r.hpf_on = b(c.output_filter_on != 0 && c.highpass_on != 0);
    r.post_hpf_on = c.post_highpass;
    r.linear_hpf = c.linear_highpass;
    r.post_hpf_gentle = s.BpPostArt;
    r.bass_protection_on = c.bass_protection_on;
    r.bs412_on = c.bs412_on;
    r.bs412_preemph = b((fm_on || c.lossy_opt_on != 0) && c.preemphasis_path != 0);
    // While BS.412 runs the collect thread measures the multiplex power of
    // the transmitter output, or of the still pre-emphasised third output
    // when the transmitter output leaves de-emphasised.
    const bool third_output = fm_on && preemph_valid && c.preemph_output == 0;
    r.power_feed = c.bs412_on == 0 ? PowerFeed::None
                   : third_output  ? PowerFeed::ThirdOutput
                                   : PowerFeed::FirstOutput;
    r.bs412_levels.reference = c.bs412_target_level;
    r.bs412_levels.final_level = c.bs412_upper_level;
    r.bs412_levels.base_level = c.bs412_base_level;
    r.bs412_levels.deesser_ratio = c.bs412_deesser_ratio;
    r.bs412_levels.debasser_ratio = c.bs412_debasser_ratio;
    // The rate must match the feed chosen above: the third output is measured at the input rate,
    // the first at the internal rate.
    r.bs412_levels.output_rate = third_output ? c.stored_rate : c.internal_rate;
    r.sb1_on = c.sb1_on;
    r.sb1_rms_style = s.SiAgc;
    r.sb2_spectral_on = c.sb2_mode1;
    r.sb2_gain_on = c.sb2_mode2;
    r.loudness_offset = c.loudness_offset;
    r.non_fm_loudness = s.LdValNor;
    r.multipath_on = cs.stereo_image[2].StImagEn;
    r.preemph_filter_on =
        b((fm_on || c.am_path != 0 || c.lossy_opt_on != 0) && c.preemphasis_path != 0);
    r.spike_on = c.lossy_opt_on;
    r.spike_time = s.LoTime;
    r.spike_fm_on = b(s.LoEnabFM != 0 && (c.extra_loudness_on != 0 || c.hard_limit_on != 0) &&
                      c.stereo_encoder == 0 && c.rds_on == 0);
    r.spike_fm_time = s.LoTimeFM;
    r.fm_preemph_on = b(fm_on && preemph_valid);
    r.am_preemph_on = b(c.am_path != 0 && am.AmPreemp != 0);
    r.am_stereo_split = b(c.am_path != 0 && c.am_cquam != 0 && am.AmStereo == 0);
    r.am_cquam = b(c.am_path != 0 && c.am_cquam != 0);
    r.am_mono_cl = b(c.am_path != 0 && am.AmStereo != 0);
    r.extra_loudness_on = c.extra_loudness_on;
    r.output_filter_on = c.output_filter_on;
    r.dc_removal_on = c.am_path != 0 ? s.ld_bs_dc_companion : s.LdBsDc;
    r.final_monitor_on = c.final_monitor_switch;

    // Composite clipping overrides the asymmetry, and gains of 1 make it neutral.
    if (c.am_asym_on == 0 || c.composite_clip_on != 0) {
        r.asym_gain_1 = r.asym_gain_2 = r.asym_gain_3 = 1.0f;
    } else {
        // The strength cannot fall below 1. AmAsymDr chooses which of the first two gains receives
        // it, and the other stays at 1: a strength of 1.25 gives 1.25 and 1, or 1 and 1.25.
        const float strength = std::max(1.0f, am.AmAsymSt);
        r.asym_gain_1 = am.AmAsymDr == 0 ? strength : 1.0f;
        r.asym_gain_2 = am.AmAsymDr == 0 ? 1.0f : strength;
        r.asym_gain_3 = am.AmAsymHd;
    }
    {
        const float pilot = c.no_pilot != 0 ? 0.0f : fm.FmPilVol;
        // The carriers combine as a root of squares here, unlike the plain sum behind audio_share:
        // pilot 9 and RDS 5 give about 0.103 instead of 0.14.
        r.carrier_level = std::sqrt(pilot * pilot + fm.FmRdsVol * fm.FmRdsVol) * 0.01f;
    }
    r.divezo_on = b(cs.common.LdDivezo != 0 && c.extra_loudness_on != 0 &&
                    (c.composite_clip_on != 0 || cs.common.LdStokFo != 0));
    r.preemph_out_on = c.preemph_output;
    if (c.composite_clip_on != 0) {
        r.audio_gain = 1.0f;
    } else if (fm_on && (c.stereo_encoder != 0 || c.rds_on != 0)) {
        // Leaves room for the carriers, with overdrive as an extra factor: a share of 0.86 and an
        // overdrive of 1.05 give about 0.9.
        r.audio_gain = c.audio_share * (c.overdrive_on != 0 ? s.FmOverdr : 1.0f);
    } else {
        r.audio_gain = cs.common.LdStokLv;
    }
    r.inv_audio_share = 1.0f / c.audio_share;
    r.mpx_reserve = 1.0f - c.audio_share;
    // The FM chain forces oversampled clipping even when OvEnab is off.
    r.oversampled_clip_on = b(s.OvEnab != 0 || c.fm_chain != 0);
    r.composite_clip_on = c.composite_clip_on;
    r.overdrive_on = c.overdrive_on;
    r.overdrive_volume = s.FmOverdr;
    r.hard_limit_on = c.hard_limit_on;
    {
        const bool emphasised = r.fm_preemph_on != 0 || r.am_preemph_on != 0;
        const bool leaves_emphasised = c.mpx_output_wanted != 0 || c.preemph_output != 0;
        // De-emphasis is needed only if the chain applied FM or AM pre-emphasis and no output is
        // meant to carry it.
        r.deemph_real = b(emphasised && !leaves_emphasised);
        // The lossy optimisation switches the pre-emphasis filter on without FM or AM, so the
        // output has to be de-emphasised for it as well.
        r.deemph_out = b(r.deemph_real != 0 || c.lossy_opt_on != 0);
    }
    r.deemph_nonlinear = fm.FmDeNPL;
    r.level_oversampled = 0;
    r.level_slow = 0;
    r.fm_on = fm.FmEnab;
    r.am_only_on = c.am_path;
}

}  // namespace vantrel
