// The output stages of the main chain: the C/L step for each processed
// output (band-limiting to the transmitter's lowpass, the mono fold of AM
// stereo, the spike filters, the multipath stereo, the loudness and BS.412
// drive, the clipper, the level steps) and the end of the chain with the
// de-emphasised outputs.
#include "framework/stage_driver.h"

namespace vantrel {

// Each pass of the loop takes one output in place: pass 0 works on block_, pass 1 on output_a.
// Many settings apply to pass 0 alone, so the per-pass flags at the top of the loop decide what
// the second output goes through. end() relies on a_filtered_ and gain_, which are reset here for
// every block.
void StageDriver::outputs(float* output_a) {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const OutputFilterSettings& of = cs_->output_filter;
    // C/L, the first part before the outputs section.
    label("Chain_HQ PC C/L");
    pc_.two_outputs[c_] = outputs_ >= 2 ? 1 : 0;
    a_filtered_ = false;
    // The copy is taken before any output step touches block_, so both outputs start from the same
    // signal. With cl_preemph_ set, the copy also passes slot 129 and, if its custom curve is on,
    // slot 124; a_filtered_ then tells end() to run slot 127 on it.
    if (outputs_ == 2 && output_a != nullptr) {
        copy_channels(block_, output_a);
        if (cl_preemph_) {
            filter_slot(129, output_a, output_a);
            if (emphasis(124).custom_on) filter_slot(124, output_a, output_a);
            a_filtered_ = true;
        }
    }
    // The clipper's bass protection carries a history from block to block
    // that all chains share: the blocks then take the outputs in order.
    if (k.extra_loudness_on && cs_->clipper.LdBsEnab) {
        // When section() answers false the method ends here, before gain_ is reset or any output
        // is processed.
        if (!section(pipeline_section::kOutputs)) return;
    } else {
        section_no_wait(pipeline_section::kOutputs);
    }
    gain_[0] = gain_[1] = 1.0f;
    int32_t outputs = outputs_;
    // The second output needs both its buffer and kHearOut. With outputs_ at 2 and output_a null,
    // one pass remains; without kHearOut none does, and only the steps after the loop still run.
    if (!hear(kHearOut) || output_a == nullptr) outputs = std::min(outputs, hear(kHearOut) ? 1 : 0);
    const bool mpx_flag =
        false;  // the encoder copy's clip request (none while the encoder is a stand-in)
    for (int32_t h = 0; h < outputs; ++h) {
        float* sig = h == 0 ? block_ : output_a;
        const bool bs412_drive = k.bs412_on && h == 0;
        const bool divezo = k.divezo_on && h == 0;
        const bool composite = k.composite_clip_on && h == 0;
        const bool overdrive = k.overdrive_on && h == 0;
        const bool preemph_fm_out = k.preemph_out_on && k.fm_preemph_on && h == 0;
        const bool ms_mono = k.am_cquam && h == 0 && channels_ == 2;
        const bool ms_split = k.am_stereo_split && h == 0 && channels_ == 2;
        // oc is the lowpass this output must end up with. FM settings win over AM ones and also
        // cover the second output in modes 4 and 5. fm_am_cut is set even when the chosen lowpass
        // is disabled and oc is kNoLowpass, because it also switches the spike filters and the
        // loudness factor.
        float oc = k.output_filter_on ? of.BpLowFrq : kNoLowpass;
        bool fm_am_cut = false;
        if ((h == 0 || k.output_mode == 4 || k.output_mode == 5) && k.fm_on) {
            oc = of.FmLowPEn ? of.FmLowP : kNoLowpass;
            fm_am_cut = true;
        } else if (h == 0 && k.am_only_on) {
            oc = of.AmLowPEn ? of.AmLowP : kNoLowpass;
            fm_am_cut = true;
        }
        // Band-limit to the output's lowpass where the chain ran wider.
        if (lowpass_cut_ > oc) {
            SpectralFilterSetting f;
            f.lowpass_hz = oc;
            f.highpass_hz = -1.0f;
            lowpass(sl.chain_filter[c_], sig, &toggle_, f);
        }
        // The mono fold of AM stereo.
        if (k.am_mono_cl && h == 0 && channels_ == 2) {
            StereoCall a;
            a.signal = sig;
            a.toggle = &toggle_;
            a.compare = k.stereo_image_flag && !k.stereo_boost_image_on;
            a.image = pc_.slots.fixed_stereo.get();
            call(sl.cl_stereo[c_], StageOp::StereoProcess, &StereoPhaseProcessor::process, a);
        }
        // The early spike filter of the FM or AM output.
        if (fm_am_cut && k.spike_fm_on) {
            EmphasisSetting& e = pc_.spike_emphasis[c_][0];
            e.custom_time_us = k.spike_fm_time;
            e.custom_on = 1;
            filter(sl.cl_filter_v1[c_].get(), block_, block_, &e);
        }
        // The extra loudness: multipath stereo, the loudness or BS.412
        // drive and the clipper.
        bool scaled = false;
        if (k.extra_loudness_on) {
            label("Multipath Stereo");
            if (k.multipath_on && k.fm_on && h == 0) {
                // capture() and finish() bracket the module call: the signal has to be captured
                // before process() changes it, and finish() closes the difference at gain 1.
                capture(cs_->stereo_image[2].StImDiff);
                StereoCall a;
                a.signal = block_;
                a.toggle = &toggle_;
                a.compare = 1;
                a.loose_limit = 1;
                a.image = &cs_->stereo_image[2];
                call(sl.multipath_stereo[c_], StageOp::StereoProcess,
                     &StereoPhaseProcessor::process, a);
                finish(1.0f);
            }
            float bs_gain = 1.0f;
            if (bs412_drive) {
                const float d = cs_->bs412.B412Dev;
                // Drive for the BS.412 deviation d. With d = 60 and inv_audio_share = 1 the
                // divisor is 75 - 15 = 60 and the gain 1.25; with d = 75 it is exactly 1 and the
                // scaling is skipped. The 1e-4 floor keeps the divisor positive when a large share
                // would take it to zero or below.
                bs_gain = 75.0f / std::max(75.0f - (75.0f - d) * k.inv_audio_share, 1e-4f);
                if (bs_gain != 1.0f) scale(sig, bs_gain);
            } else {
                // With loudness_offset 0.2 and non_fm_loudness 0.9, an output without an FM or AM
                // cut gets 1.2 * 0.9 = 1.08, or 0.54 when ms_split halves it. While BS.412 is on
                // the offset counts as 0, which matters for the second output.
                float g = (1.0f + (k.bs412_on ? 0.0f : k.loudness_offset)) *
                          (fm_am_cut ? 1.0f : k.non_fm_loudness);
                if (ms_split) g *= 0.5f;
                scale(sig, g);
                scaled = true;
            }
            ClipSetting& cl = pc_.clip_setting[c_];
            // Clips the copy j in place while sig stays available as the source. It passes cl by
            // pointer, so common() and the pass's own fields must be set before each call. The
            // module is prepared with the current format first, and toggle_ is 1 afterwards for
            // the steps that follow.
            auto clip = [&](float* j) {
                ClipCall a;
                a.signal = j;
                a.source = sig;
                a.destination = j;
                a.oversampled = k.oversampled_clip_on;
                a.mode = 0;
                a.composite = (composite && k.oversampled_clip_on && mpx_flag) ? 1.0f : 0.0f;
                a.setting = &cl;
                if (sl.clip[c_] != nullptr && fmt_ != nullptr)
                    sl.clip[c_]->prepare(*fmt_, cs_->clipper);
                call(sl.clip[c_], StageOp::ClipProcess, &Clip::process, a);
                toggle_ = 1;
            };
            // Resets the whole setting before filling the shared fields, so am_split, the drives
            // and the cutoff have to be assigned after this call or they fall back to their
            // defaults.
            auto common = [&]() {
                cl = ClipSetting{};
                cl.multicore = k.multicore_on;
                cl.ruriravuvo = divezo;
                cl.preemph_output = k.preemph_out_on;
                cl.dc_removal = k.dc_removal_on;
                cl.fm_preemph_output = preemph_fm_out;
                cl.carrier_level = k.carrier_level;
                cl.audio_gain = k.audio_gain;
                cl.main_output = h == 0;
            };
            bool split_done = false;
            if (ms_split) {
                // The split form clips twice: here before the sum/difference conversion, with
                // am_split and the cutoff off, and again below on the converted signal with both
                // set from the configuration.
                float* j = claim("j_arr");
                copy_channels(sig, j);
                common();
                cl.am_split = 0;
                // Only the side with the strictly larger gain keeps full drive. Gains of 1.25 and
                // 1.0 give 1.0 and 0.75; equal gains give 0.75 on both sides.
                cl.drive_a = k.asym_gain_1 > k.asym_gain_2 ? 1.0f : 0.75f;
                cl.drive_b = k.asym_gain_1 < k.asym_gain_2 ? 1.0f : 0.75f;
                cl.cutoff_on = 0;
                clip(j);
                copy_channels(j, sig, true);
                release(j, "j_arr", true);
                sum_difference(1.0f);
                split_done = true;
            }
            float* j = claim("j_arr");
            copy_channels(sig, j);
            common();
            cl.am_split = k.am_stereo_split;
            cl.drive_a = h == 0 ? k.asym_gain_1 : 1.0f;
            cl.drive_b = h == 0 ? k.asym_gain_2 : 1.0f;
            cl.cutoff = oc;
            // A cutoff of 15000 turns the clipper's filter on; 99999 or more counts as no lowpass,
            // in line with the setting's default of 100000.
            cl.cutoff_on = oc < 99999.0f;
            clip(j);
            copy_channels(j, sig, true);
            release(j, "j_arr");
            // Takes the BS.412 drive back after clipping, but never raises the level: a gain of
            // 1.25 is undone by 0.8, while a gain of 0.83 would need 1.2 and is held at 1.
            if (bs_gain != 1.0f) scale(sig, std::min(1.0f / bs_gain, 1.0f));
            if (ms_split && !split_done) sum_difference(1.0f);
        } else if (ms_split) {
            // Without the clipper the conversion still has to happen here, because the level step
            // below and the later sum_difference(0.5f) expect the converted form.
            sum_difference(1.0f);
        }
        // The output's band limit.
        if (k.output_filter_on || (fm_am_cut && lowpass_cut_ >= oc)) {
            // Runs after the clipper, since clipping creates new content above the band. The >=
            // also takes in the case the first band limit leaves out: with lowpass_cut_ and oc
            // both 15000, only this filter runs.
            SpectralFilterSetting f;
            f.lowpass_hz = fm_am_cut ? oc : final_cut_;
            lowpass(sl.band_splitter[c_], sig, &toggle_, f);
        }
        const float share = composite ? 1.0f : 1.0f - k.mpx_reserve;
        // The level step of the output, on a level-adjusted copy under
        // overdrive.
        const float release_constant = k.level_slow ? 1.00131226f : 1.0007019f;
        const uint8_t limiter = k.extra_loudness_on ? 1 : cs_->final_limiter.FiLiEnab;
        if (k.hard_limit_on) {
            // Under overdrive the level step works on a scaled copy, so sig itself keeps its level
            // and end() applies gain_[0] later. A volume of 1.2 with a reserve of 0.1 scales the
            // copy by 1.08. Without a copy la stays null, and release() below receives that null.
            float* la = nullptr;
            if (overdrive && !composite && k.overdrive_volume != 1.0f) {
                la = claim("leveladjusted");
                gain_[h] = k.overdrive_volume;
                const float g = k.overdrive_volume * (1.0f - k.mpx_reserve);
                for (int32_t n = 0; n < channels_; ++n)
                    for (int32_t i = 0; i < frames_; ++i) ch(la, n)[i] = ch(sig, n)[i] * g;
            }
            LevelSetting& ls = pc_.level_setting[c_][static_cast<std::size_t>(h)];
            ls = LevelSetting{};
            ls.oversampled = k.level_oversampled;
            ls.release = release_constant;
            ls.limiter = limiter;
            ls.reserve = k.mpx_reserve;
            ls.am_split = k.am_stereo_split;
            ls.factor_a = h == 0 ? k.asym_gain_1 : 1.0f;
            ls.factor_b = h == 0 ? k.asym_gain_2 : 1.0f;
            LevelStepCall a;
            a.signal = la != nullptr ? la : sig;
            a.toggle = &toggle_;
            a.composite = composite || overdrive;
            a.with_encoder = h == 0 ? 1 : 0;
            a.setting = &ls;
            // Each chain owns two neighbouring modules, one per output: chain 3 uses entries 6 and
            // 7.
            call(sl.hard_limit_pair[static_cast<std::size_t>(2 * c_ + h)], StageOp::LevelStep,
                 &HardLimiter::level_step, a);
            release(la, "leveladjusted", true);
        }
        pc_.audio_share_result[c_] = share;
        // Second conversion of the split form. It must sit between the two level steps: the one
        // above runs with the configured am_split, the hard limit below with am_split 0.
        if (ms_split) sum_difference(0.5f);
        // The hard limit of the chain output.
        if (k.hard_limit_on) {
            LevelSetting& ls = pc_.hard_limit_setting[c_];
            ls = LevelSetting{};
            ls.release = release_constant;
            ls.oversampled = k.level_oversampled;
            ls.limiter = limiter;
            ls.reserve = k.mpx_reserve;
            ls.am_split = 0;
            // Mirrors the split clipper drives: gains of 1.0 and 1.25 give factors 0.75 and 1.0,
            // and equal gains give 0.75 for both.
            ls.factor_a = k.asym_gain_1 <= k.asym_gain_2 ? 0.75f : 1.0f;
            ls.factor_b = k.asym_gain_1 >= k.asym_gain_2 ? 0.75f : 1.0f;
            LevelStepCall a;
            a.signal = block_;
            a.toggle = &toggle_;
            a.composite = 0;
            a.with_encoder = 0;
            a.setting = &ls;
            call(sl.hard_limit[c_], StageOp::LevelStep, &HardLimiter::level_step, a);
        }
        // Applies only where the loudness factor was used, not the BS.412 drive; the split form
        // was already halved inside that factor.
        if (scaled && ms_mono && !ms_split) scale(sig, 0.5f);
        // The late spike filter.
        if (fm_am_cut && k.spike_fm_on) {
            EmphasisSetting& e = pc_.spike_emphasis[c_][1];
            e.custom_time_us = k.spike_fm_time;
            e.custom_on = 1;
            filter(sl.cl_filter_v0[c_].get(), block_, block_, &e);
        }
    }
    pc_.latest_hard_limit.store(sl.hard_limit_pair[static_cast<std::size_t>(2 * c_)].get());
    pc_.latest_clip.store(sl.clip[c_].get());
}

// Must follow outputs() for the same block. It settles which buffers carry a de-emphasised signal
// and which a plain copy, and reports through use_a and use_b whether output_a and output_b are in
// use. If section() answers false, neither flag is written.
void StageDriver::end(float* output_a, uint8_t* use_a, float* output_b, uint8_t* use_b) {
    const ChainConfig& k = *cfg_;
    if (!section(pipeline_section::kEnd)) return;
    label("Chain_HQ PC END");
    // Scaled before the copies below, so they carry this gain too; gain_[0] comes after them and
    // reaches block_ alone.
    if (k.asym_gain_3 != 1.0f) scale(block_, k.asym_gain_3);
    uint8_t ua = two_outputs_ ? 1 : 0;
    uint8_t ub = 0;
    bool done = false;
    const bool have_a = output_a != nullptr;
    const bool have_b = output_b != nullptr;
    // The de-emphasis filter of slot 126 from `source` into `destination`.
    auto deemphasise = [&](float* source, float* destination) {
        filter_slot(126, source, destination);
    };
    // With one processed output, output_a is free to be filled. Mode 4 puts plain copies in both
    // buffers and de-emphasises block_. Otherwise deemph_real chooses: off, output_a gets the
    // de-emphasised signal and block_ stays as it is; on, block_ is de-emphasised and output_b
    // keeps the plain copy. Copies must precede the in-place filter.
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
        // Here output_a already holds the second processed output, so it is not overwritten; the
        // plain copy of block_ can only go to output_b.
        ua = 1;
        if (k.deemph_real) {
            ub = 1;
            copy_channels(block_, output_b);
        }
        deemphasise(block_, block_);
        done = true;
    }
    if (a_filtered_ && have_a) filter_slot(127, output_a, output_a);
    // filtered_a_ is a separate flag from a_filtered_. If block_ has not been de-emphasised and
    // output_a is unused, output_a is first filled from block_, so the filter does not run on
    // leftover content.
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
