// The output stages of the main chain: the C/L step for each processed
// output (band-limiting to the transmitter's lowpass, the mono fold of AM
// stereo, the spike filters, the multipath stereo, the loudness and BS.412
// drive, the clipper, the level steps) and the end of the chain with the
// de-emphasised outputs.
#include "chain/stage_driver.h"

namespace vantrel {

namespace ms = module_slot;

void StageDriver::outputs(float* output_a) {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    // C/L, the first part before the outputs section.
    label("Chain_HQ PC C/L");
    pc_.two_outputs[c_] = outputs_ >= 2 ? 1 : 0;
    second_output_copy(output_a);
    // The clipper's bass protection carries a history from block to block
    // that all chains share, and so does the composite clip's asymmetry
    // signal the join of its blocks: the blocks then take the outputs in
    // order. (Their switches as the chain's clipper took them at its set-up.)
    const ClipperSettings& clip_settings = module_settings(sl.clip[c_].get());
    if (k.extra_loudness_on &&
        (clip_settings.LdBsEnab || (is_on(k.composite_clip_on) && clip_settings.COMPQ))) {
        if (!section(pipeline_section::kOutputs)) return;
    } else {
        section_no_wait(pipeline_section::kOutputs);
    }
    gain_[0] = gain_[1] = 1.0f;
    int32_t outputs = outputs_;
    if (!hear(kHearOut) || output_a == nullptr) outputs = std::min(outputs, hear(kHearOut) ? 1 : 0);
    for (int32_t h = 0; h < outputs; ++h) output_step(plan_output(h, output_a));
    pc_.latest_hard_limit.store(sl.hard_limit_pair[static_cast<std::size_t>(2 * c_)].get());
    pc_.latest_clip.store(sl.clip[c_].get());
}

void StageDriver::second_output_copy(float* output_a) {
    a_filtered_ = false;
    if (outputs_ != 2 || output_a == nullptr) return;
    copy_channels(block_, output_a);
    if (!cl_preemph_) return;
    filter_slot(ms::kClDeemphasis, output_a, output_a);
    if (emphasis(ms::kSpikePreEmphasis).custom_on)
        filter_slot(ms::kSpikePreEmphasis, output_a, output_a);
    a_filtered_ = true;
}

StageDriver::OutputPlan StageDriver::plan_output(int32_t index, float* output_a) const {
    const ChainConfig& k = *cfg_;
    const OutputFilterSettings& of = module_settings(pc_.slots.output_filter.get());
    const bool main = index == 0;
    OutputPlan plan;
    plan.index = index;
    plan.signal = main ? block_ : output_a;
    plan.bs412_drive = k.bs412_on && main;
    plan.divezo = k.divezo_on && main;
    plan.overdrive = k.overdrive_on && main;
    plan.preemph_fm_out = k.preemph_out_on && k.fm_preemph_on && main;
    plan.ms_mono = k.am_cquam && main && channels_ == 2;
    plan.ms_split = k.am_stereo_split && main && channels_ == 2;
    plan.cutoff = k.output_filter_on ? of.BpLowFrq : kNoLowpass;
    if ((main || k.output_mode == 4 || k.output_mode == 5) && k.fm_on) {
        plan.cutoff = of.FmLowPEn ? of.FmLowP : kNoLowpass;
        plan.fm_am_cut = true;
    } else if (main && k.am_only_on) {
        plan.cutoff = of.AmLowPEn ? of.AmLowP : kNoLowpass;
        plan.fm_am_cut = true;
    }
    plan.release_constant = k.level_slow ? 1.00131226f : 1.0007019f;
    plan.limiter = k.extra_loudness_on ? 1 : module_settings(pc_.slots.fc.get()).FiLiEnab;
    return plan;
}

void StageDriver::output_step(const OutputPlan& plan) {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    // Band-limit to the output's lowpass where the chain ran wider.
    if (lowpass_cut_ > plan.cutoff) {
        SpectralFilterSetting f;
        f.lowpass_hz = plan.cutoff;
        f.highpass_hz = -1.0f;
        lowpass(sl.chain_filter[c_], plan.signal, &toggle_, f);
    }
    if (k.am_mono_cl && plan.index == 0 && channels_ == 2) am_mono_fold(plan.signal);
    if (plan.fm_am_cut && k.spike_fm_on) spike_filter(0);
    // The extra loudness: multipath stereo, the loudness or BS.412 drive and
    // the clipper.
    bool scaled = false;
    if (k.extra_loudness_on) {
        label("Multipath Stereo");
        if (k.multipath_on && k.fm_on && plan.index == 0) multipath_stereo();
        const float drive = output_drive(plan, scaled);
        clip_output(plan, drive);
    } else if (plan.ms_split) {
        sum_difference(1.0f);
    }
    // The output's band limit.
    if (k.output_filter_on || (plan.fm_am_cut && lowpass_cut_ >= plan.cutoff)) {
        SpectralFilterSetting f;
        f.lowpass_hz = plan.fm_am_cut ? plan.cutoff : final_cut_;
        lowpass(sl.band_splitter[c_], plan.signal, &toggle_, f);
    }
    const float share = composite_clips(plan) ? 1.0f : 1.0f - k.mpx_reserve;
    if (k.hard_limit_on) output_level_step(plan);
    pc_.audio_share_result[c_] = share;
    if (plan.ms_split) sum_difference(0.5f);
    if (k.hard_limit_on) chain_hard_limit(plan);
    if (scaled && plan.ms_mono && !plan.ms_split) scale(plan.signal, 0.5f);
    if (plan.fm_am_cut && k.spike_fm_on) spike_filter(1);
}

void StageDriver::am_mono_fold(float* signal) {
    const ChainConfig& k = *cfg_;
    StereoCall a;
    a.signal = signal;
    a.toggle = &toggle_;
    a.compare = k.stereo_image_flag && !k.stereo_boost_image_on;
    a.image = pc_.slots.fixed_stereo.get();
    const auto& module = pc_.slots.cl_stereo[c_];
    call(module, StageOp::StereoProcess, &StereoPhaseProcessor::process, a);
    if (!module) return;
    // The stereo processor folds each channel from its own spectrum (the mid
    // and a side of width 0), so the two come out a hundredth of an LSB
    // apart, and the clipper's airy highs after this step make hundreds of
    // LSB of that. A mono output carries one signal: both channels take
    // their mean, which prefers neither channel, so they leave the chain
    // equal. The 16-bit output's dither then draws for each channel on its
    // own (a rectangular draw 0.95 LSB wide), so the written words of the two
    // differ by 1 LSB in about a third of the samples (0.95 / 3, near 32 %),
    // never by more.
    float* l = ch(signal, 0);
    float* r = ch(signal, 1);
    for (int32_t i = 0; i < frames_; ++i) l[i] = r[i] = 0.5f * (l[i] + r[i]);
}

void StageDriver::spike_filter(int32_t late) {
    // The filter runs the time constant its set-up took.
    FftFilterModule* module =
        late != 0 ? pc_.slots.cl_filter_v0[c_].get() : pc_.slots.cl_filter_v1[c_].get();
    filter(module, block_, block_, nullptr);
}

void StageDriver::multipath_stereo() {
    // The module runs with the image record its set-up step took.
    const auto& module = pc_.slots.multipath_stereo[c_];
    capture(module_settings(module.get()).StImDiff);
    StereoCall a;
    a.signal = block_;
    a.toggle = &toggle_;
    a.compare = 1;
    a.loose_limit = 1;
    call(module, StageOp::StereoProcess, &StereoPhaseProcessor::process, a);
    finish(1.0f);
}

float StageDriver::output_drive(const OutputPlan& plan, bool& scaled) {
    const ChainConfig& k = *cfg_;
    if (plan.bs412_drive) {
        const float deviation = module_settings(pc_.slots.bs412.get()).B412Dev;
        const float gain = 75.0f / std::max(75.0f - (75.0f - deviation) * k.inv_audio_share, 1e-4f);
        if (gain != 1.0f) scale(plan.signal, gain);
        return gain;
    }
    float gain = (1.0f + (k.bs412_on ? 0.0f : k.loudness_offset)) *
                 (plan.fm_am_cut ? 1.0f : k.non_fm_loudness);
    if (plan.ms_split) gain *= 0.5f;
    scale(plan.signal, gain);
    scaled = true;
    return 1.0f;
}

void StageDriver::clip_copy(const OutputPlan& plan, float* copy) {
    const ChainConfig& k = *cfg_;
    // The composite clip runs on the main output under composite clipping,
    // as the block's switch record says (the block's multiplex step filled
    // the chain's encoder bytes from the same record).
    MpxEncoder* mpx = pc_.mpx[static_cast<std::size_t>(c_)].get();
    ClipCall a;
    a.signal = copy;
    a.source = plan.signal;
    a.destination = copy;
    // The one switch gives the call both: the oversampled steps and the
    // highs margin that leaves them room.
    a.oversample = k.oversampled_clip_on;
    a.highs_margin = k.oversampled_clip_on;
    a.mode = 0;
    a.composite_clip = composite_clip_if(composite_clips(plan) && k.oversampled_clip_on != 0);
    a.setting = &pc_.clip_setting[c_];
    a.mpx = mpx;
    a.second_context = &pc_.records[static_cast<std::size_t>(c_)].secondary;
    // The join of the asymmetry signal's blocks passes from block to block
    // through the shared encoder, as its carriers do.
    MpxEncoder* shared = pc_.shared_mpx;
    const bool join = is_on(a.composite_clip) && shared != nullptr &&
                      module_settings(pc_.slots.clip[c_].get()).COMPQ;
    if (join) mpx->take_block_tail(*shared);
    call(pc_.slots.clip[c_], StageOp::ClipProcess, &Clip::process, a);
    if (join) shared->take_block_tail(*mpx);
    toggle_ = 1;
}

ClipSetting& StageDriver::common_clip_setting(const OutputPlan& plan) {
    const ChainConfig& k = *cfg_;
    ClipSetting& cl = pc_.clip_setting[c_];
    cl = ClipSetting{};
    cl.multicore = k.multicore_on;
    cl.ruriravuvo = plan.divezo;
    cl.preemph_output = k.preemph_out_on;
    cl.dc_removal = k.dc_removal_on;
    cl.fm_preemph_output = plan.preemph_fm_out;
    cl.carrier_level = k.carrier_level;
    cl.audio_gain = k.audio_gain;
    cl.main_output = plan.index == 0;
    // The BS.412 section's conversion switches, as BS.412's set-up took them.
    const Bs412Settings& x = module_settings(pc_.slots.bs412.get());
    cl.tarvo_trick = x.LdMQTarv;
    cl.tarvo_strictness = x.LdQualCoTarvo;
    cl.upsample_quality = x.LdQualUp;
    return cl;
}

void StageDriver::clip_output(const OutputPlan& plan, float drive) {
    const ChainConfig& k = *cfg_;
    float* const sig = plan.signal;
    bool split_done = false;
    if (plan.ms_split) {
        // The AM stereo split: the sum and difference clipped apart first.
        float* j = claim("j_arr");
        copy_channels(sig, j);
        ClipSetting& cl = common_clip_setting(plan);
        cl.am_split = 0;
        cl.drive_a = k.asym_gain_1 > k.asym_gain_2 ? 1.0f : 0.75f;
        cl.drive_b = k.asym_gain_1 < k.asym_gain_2 ? 1.0f : 0.75f;
        cl.cutoff_on = 0;
        clip_copy(plan, j);
        copy_channels(j, sig, true);
        release(j, "j_arr", true);
        sum_difference(1.0f);
        split_done = true;
    }
    float* j = claim("j_arr");
    copy_channels(sig, j);
    ClipSetting& cl = common_clip_setting(plan);
    cl.am_split = k.am_stereo_split;
    cl.drive_a = plan.index == 0 ? k.asym_gain_1 : 1.0f;
    cl.drive_b = plan.index == 0 ? k.asym_gain_2 : 1.0f;
    cl.cutoff = plan.cutoff;
    cl.cutoff_on = plan.cutoff < 99999.0f;
    clip_copy(plan, j);
    copy_channels(j, sig, true);
    release(j, "j_arr");
    if (drive != 1.0f) scale(sig, std::min(1.0f / drive, 1.0f));
    if (plan.ms_split && !split_done) sum_difference(1.0f);
}

void StageDriver::output_level_step(const OutputPlan& plan) {
    const ChainConfig& k = *cfg_;
    const auto h = static_cast<std::size_t>(plan.index);
    // The level step of the output, on a level-adjusted copy under
    // overdrive.
    float* adjusted = nullptr;
    if (plan.overdrive && !composite_clips(plan) && k.overdrive_volume != 1.0f) {
        adjusted = claim("leveladjusted");
        gain_[h] = k.overdrive_volume;
        const float g = k.overdrive_volume * (1.0f - k.mpx_reserve);
        for (int32_t n = 0; n < channels_; ++n)
            for (int32_t i = 0; i < frames_; ++i) ch(adjusted, n)[i] = ch(plan.signal, n)[i] * g;
    }
    LevelSetting& ls = pc_.level_setting[c_][h];
    ls = LevelSetting{};
    ls.oversampled = k.level_oversampled;
    ls.release = plan.release_constant;
    ls.limiter = plan.limiter;
    ls.reserve = k.mpx_reserve;
    ls.am_split = k.am_stereo_split;
    ls.factor_a = plan.index == 0 ? k.asym_gain_1 : 1.0f;
    ls.factor_b = plan.index == 0 ? k.asym_gain_2 : 1.0f;
    // The clip's asymmetry signal rides on the composite the step limits.
    const Clip* clip = pc_.slots.clip[c_].get();
    ls.mask = clip != nullptr ? clip->quadrature_insert : 0;
    LevelStepCall a;
    a.signal = adjusted != nullptr ? adjusted : plan.signal;
    a.toggle = &toggle_;
    a.composite_clip = composite_clip_if(composite_clips(plan));
    a.overdrive = plan.overdrive ? 1 : 0;
    a.with_encoder = plan.index == 0 ? 1 : 0;
    a.setting = &ls;
    a.upsampler = pc_.slots.upsampler[c_].get();
    // The main output's step limits the composite of the chain's encoder.
    if (plan.index == 0) a.encoder = pc_.mpx[static_cast<std::size_t>(c_)].get();
    call(pc_.slots.hard_limit_pair[2 * static_cast<std::size_t>(c_) + h], StageOp::LevelStep,
         &HardLimiter::level_step, a);
    release(adjusted, "leveladjusted", true);
}

void StageDriver::chain_hard_limit(const OutputPlan& plan) {
    const ChainConfig& k = *cfg_;
    LevelSetting& ls = pc_.hard_limit_setting[c_];
    ls = LevelSetting{};
    ls.release = plan.release_constant;
    ls.oversampled = k.level_oversampled;
    ls.limiter = plan.limiter;
    ls.reserve = k.mpx_reserve;
    ls.am_split = 0;
    ls.factor_a = k.asym_gain_1 <= k.asym_gain_2 ? 0.75f : 1.0f;
    ls.factor_b = k.asym_gain_1 >= k.asym_gain_2 ? 0.75f : 1.0f;
    LevelStepCall a;
    a.signal = block_;
    a.toggle = &toggle_;
    a.composite_clip = CompositeClip::off;
    a.overdrive = 0;
    a.with_encoder = 0;
    a.setting = &ls;
    a.upsampler = pc_.slots.upsampler[c_].get();
    call(pc_.slots.hard_limit[c_], StageOp::LevelStep, &HardLimiter::level_step, a);
}

void StageDriver::end(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b) {
    const ChainConfig& k = *cfg_;
    if (!section(pipeline_section::kEnd)) return;
    label("Chain_HQ PC END");
    if (k.asym_gain_3 != 1.0f) scale(block_, k.asym_gain_3);
    uint8_t ua = two_outputs_ ? 1 : 0;
    uint8_t ub = 0;
    bool done = false;
    const bool have_a = output_a != nullptr;
    const bool have_b = output_b != nullptr;
    // The outputs' de-emphasis filter from `source` into `destination`.
    auto deemphasise = [&](float* source, float* destination) {
        filter_slot(ms::kOutputDeemphasis, source, destination);
    };
    if (k.deemph_out && !two_outputs_ && have_a && have_b) {
        if (k.output_mode == 4) {
            ub = 1;
            copy_channels(block_, output_a);
            copy_channels(block_, output_b);
            ua = 1;
            deemphasise(block_, block_);
            done = true;
        } else {
            ua = k.deemph_real ? 0 : 1;
            if (!k.deemph_real) {
                deemphasise(block_, output_a);
            } else {
                ub = 1;
                copy_channels(block_, output_b);
                deemphasise(block_, block_);
                done = true;
            }
        }
    } else if (k.deemph_out && two_outputs_ && have_b) {
        ua = 1;
        if (k.deemph_real) {
            ub = 1;
            copy_channels(block_, output_b);
        }
        deemphasise(block_, block_);
        done = true;
    }
    if (a_filtered_ && have_a) filter_slot(ms::kSpikeDeemphasis, output_a, output_a);
    if (filtered_a_ && have_a) {
        if (done) {
            if (ua) deemphasise(output_a, output_a);
        } else {
            if (!ua) {
                copy_channels(block_, output_a);
                ua = 1;
            }
            deemphasise(output_a, output_a);
        }
    }
    if (gain_[0] != 1.0f) scale(block_, gain_[0]);
    release(out_, out_label_);
    if (use_a != nullptr) *use_a = ua;
    if (use_b != nullptr) *use_b = ub;
}

}  // namespace vantrel
