// The band stages of the main chain: the equaliser, the old multiband
// compressor (MB2), the multiband compressors MB3 and MB5 with "Dovo Duze"
// (true bass) and "Deravovu Vorez" (absolute highs) at their places, the
// lowpass LP ETC, the bass boost and the post highpass.
#include "chain/stage_driver.h"

namespace vantrel {

TrueBassCall StageDriver::true_bass_call(int32_t lane) {
    TrueBassCall a;
    a.block = env_;
    a.signal = block_;
    a.toggle = &toggle_;
    a.reference_on = reference_on_;
    a.level_ratio = level_ratio_;
    a.reference = reference_;
    a.highpass_cut = hpf_cut_;
    a.band_on = cfg_->true_bass_band_on;
    a.diagnostic = pc_.diagnostic;
    a.highpass = pc_.slots.dovo_duze_filter.get();
    a.spectral_lowpass = &spectral_filter_stage;
    a.highpass_record = &pc_.true_bass_display;
    a.lane = lane;
    a.use_workers = cfg_->multicore_on != 0;
    return a;
}

void StageDriver::true_bass_ahead(void (TrueBass::*step)(const TrueBassCall&)) {
    // Timed like a module call; the trace shows only the stage's process.
    TrueBass* stage = pc_.slots.true_bass.get();
    if (stage == nullptr) return;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    (stage->*step)(true_bass_call(c_));
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::TrueBassAhead, t);
}

void StageDriver::true_bass(int32_t lane) {
    TrueBassCall a = true_bass_call(lane);
    const bool any = a.band_on[0] != 0 || a.band_on[1] != 0;
    // "Difference" of a band (as the stage's set-up took it) hears only what
    // the stage adds.
    const TrueBass* stage = pc_.slots.true_bass.get();
    const bool difference =
        pc_.diagnostic != 0 && stage != nullptr &&
        ((a.band_on[0] != 0 && stage->band_difference(0)) ||
         (a.band_on[1] != 0 && stage->band_difference(1)));
    if (any) capture(difference);
    call(pc_.slots.true_bass, StageOp::TrueBassStage, &TrueBass::process, a);
    // What the stage recorded (the highpass it ran with, 0 when no band ran)
    // is the status the settings passes read; blocks reach this step one at
    // a time, in block order.
    if (pc_.published_settings_ != nullptr)
        pc_.published_settings_->report.dovo_duze_status.store(pc_.true_bass_display,
                                                               std::memory_order_relaxed);
    if (!any) return;
    finish(1.0f);
    if (difference && reference_on_ && reference_ != nullptr) {
        for (int32_t n = 0; n < channels_; ++n) {
            const int32_t c = toggle_ ? channels_ - 1 - n : n;
            const float* x = ch(block_, c);
            float* m = ch(reference_, c);
            for (int32_t i = 0; i < frames_; ++i) m[i] = x[i] * level_ratio_;
        }
        toggle_ ^= 1;
    }
}

void StageDriver::absolute_highs() {
    AbsoluteHighsCall a;
    a.signal = block_;
    a.toggle = &toggle_;
    a.reference_on = reference_on_;
    a.reference = reference_;
    a.lowpass_cut = lowpass_cut_;
    a.on = cfg_->absolute_highs_on != 0;
    a.use_workers = cfg_->multicore_on != 0;
    a.diagnostic = pc_.diagnostic;
    a.followed_top = pc_.hole_filler_level[static_cast<std::size_t>(c_)];
    a.gate = pc_.slots.hiyf_noise_gate.get();
    call(pc_.slots.hiyf, StageOp::AbsoluteHighsStage, &SpectralHoleFiller::absolute_highs, a);
}

SpectralFilterSetting StageDriver::post_highpass(bool highpass_on) const {
    SpectralFilterSetting f;
    f.highpass_hz = module_settings(pc_.slots.output_filter.get()).BpHigFrq;
    f.lowpass_hz = lowpass_cut_ + 500.0f;
    f.highpass_on = highpass_on ? 1 : 0;
    f.non_linear = cfg_->linear_hpf ? 0 : 1;
    f.gentle = cfg_->post_hpf_gentle;
    return f;
}

void StageDriver::equaliser_and_old_multiband() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(pipeline_section::kEqualiserAndMb2)) return;
    if (k.eq_on && hear(kHearEq)) {
        label("Chain_HQ PC EQ");
        EqualizerCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.mode = 0;
        call(sl.equalizer, StageOp::EqualizerProcess, &Equalizer::process, a);
    }
    // Hear, not the stage limit, decides (see StageDriver::hear).
    if (k.mb2_on && hear(kHearMb)) {
        label("Chain_HQ PC MB2");
        // The compressor takes "Difference" from its own copy of its
        // section (its set-up hands it over), the same switch at the same
        // moment; the call carries what the section does not hold, the
        // stereo boost switch of the block's switch record.
        Multiband2Call a;
        a.signal = block_;
        a.stereo_boost = k.mb2_stereo_boost;
        call(sl.mb2, StageOp::Multiband2Process, &Multiband2::process, a);
        toggle_ = 0;
    }
    if (!true_bass_steps(0, pipeline_section::kTrueBassAnalysis, pipeline_section::kTrueBass,
                         "Chain_HQ PC BIYF0"))
        return;
    label("Chain_HQ PC HIYF0");
    if (k.absolute_highs_place == 0 && hear(kHearHiyf)) absolute_highs();
}

// "Dovo Duze" at `place` takes the block's lead-in in block order (inside the
// section the caller is in), analyses it on the chain's lane in the passed
// section `analysis_section` while the block before may still be adding its
// harmonics, and adds its own in `ordered_section`, in block order. False
// when the block was given up.
bool StageDriver::true_bass_steps(int32_t place, int32_t analysis_section,
                                  int32_t ordered_section, const char* stage_label) {
    const bool here = cfg_->true_bass_place == place && hear(kHearBiyf);
    if (here) true_bass_ahead(&TrueBass::take_lead_in);
    section(analysis_section);
    if (here) true_bass_ahead(&TrueBass::analyse);
    if (!section(ordered_section)) return false;
    if (here) {
        label(stage_label);
        true_bass(c_);
    }
    return true;
}

void StageDriver::split_ahead(BandContainer* container, BandContainerCall args) {
    // Timed like a module call; the trace shows only the container's process.
    if (container == nullptr) return;
    args.block = env_;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    container->split_ahead(args);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::BandContainerSplit, t);
}

void StageDriver::finish_ahead(BandContainer* container, BandContainerCall args) {
    if (container == nullptr) return;
    args.block = env_;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    container->finish_ahead(args);
    container->sum_bands(args);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::BandContainerSum, t);
}

void StageDriver::record_statistics(BandContainer* container, BandContainerCall args) {
    if (container == nullptr) return;
    args.block = env_;
    const StageTimer::Start t = timer_ != nullptr ? timer_->start(c_) : StageTimer::Start{};
    container->record_statistics(args);
    if (timer_ != nullptr) timer_->add_op(c_, StageOp::BandContainerSum, t);
}

void StageDriver::multiband_compressors() {
    namespace ps = pipeline_section;
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    // Each container splits the block into its bands on the chain's lane
    // while the block before may still be in the container (the split reads
    // only this block and the weight tables); its dynamics then run in block
    // order and take the split bands. The bands' output stages (gain mode:
    // linking, coupling, output gains and limiters) and their sum into the
    // block (and the flat tops correction) wait until the container is free
    // for the next block: they work on the chain's lane alone. The bands'
    // statistics follow in block order in the next ordered section.
    label("Chain_HQ PC MB3");
    mb5_statistics_ = false;
    combine_ = false;
    // Hear, not the stage limit, decides (see StageDriver::hear).
    const bool mb3 = k.mb3_on && hear(kHearMb);
    BandContainerCall a;
    a.signal = block_;
    a.multicore = k.multicore_on;
    a.lane = c_;
    section(ps::kMb3Split);
    if (mb3) split_ahead(sl.mb3.get(), a);
    if (!section(ps::kMb3)) return;
    if (mb3) {
        combine_ = k.mb5_on && k.mb5_combine;
        a.combined_out =
            combine_ ? pc_.slots.band_handover[static_cast<std::size_t>(c_)].get() : nullptr;
        a.sum_later = 1;
        a.finish_later = 1;
        call(sl.mb3, StageOp::BandContainerProcess, &BandContainer::process, a);
        toggle_ = 0;
    }
    section(ps::kMb3Finish);
    if (mb3) finish_ahead(sl.mb3.get(), a);
    if (!section(ps::kMb5Start)) return;
    if (mb3) record_statistics(sl.mb3.get(), a);
    if (!true_bass_steps(1, ps::kTrueBassAnalysisBeforeMb5, ps::kBeforeMb5, "Chain_HQ PC BIYF1"))
        return;
    label("Chain_HQ PC HIYF1");
    if (k.absolute_highs_place == 1 && hear(kHearHiyf)) absolute_highs();
    const bool mb5 = k.mb5_on && hear(kHearMb5);
    BandContainerCall b;
    b.signal = block_;
    b.multicore = k.multicore_on;
    b.lane = c_;
    b.combined_in =
        combine_ ? pc_.slots.band_handover[static_cast<std::size_t>(c_)].get() : nullptr;
    section(ps::kMb5Split);
    if (mb5 && b.combined_in == nullptr) split_ahead(sl.hiyf1.get(), b);
    if (!section(ps::kMb5)) return;
    if (mb5) {
        b.sum_later = 1;
        b.finish_later = 1;
        call(sl.hiyf1, StageOp::BandContainerProcess, &BandContainer::process, b);
        toggle_ = 0;
        mb5_statistics_ = true;
    }
    section(ps::kMb5Finish);
    if (mb5) finish_ahead(sl.hiyf1.get(), b);
}

void StageDriver::lowpass_and_bass_boost() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(pipeline_section::kLowpassAndBassBoost)) return;
    if (mb5_statistics_) {
        BandContainerCall b;
        b.signal = block_;
        b.multicore = k.multicore_on;
        b.lane = c_;
        record_statistics(sl.hiyf1.get(), b);
        mb5_statistics_ = false;
    }
    if (k.true_bass_place == 2 && hear(kHearBiyf)) {
        label("Chain_HQ PC BIYF2");
        true_bass();
    }
    if (k.absolute_highs_place == 2 && hear(kHearHiyf)) {
        label("Chain_HQ PC HIYF2");
        absolute_highs();
    }
    const OutputFilterSettings& of = module_settings(pc_.slots.output_filter.get());
    label("Chain_HQ PC LP ETC");
    if (any_lowpass_ && lowpass_cut_ < kNoLowpass && hear(kHearBp)) {
        const bool d1 = of.LpfDiff != 0;
        const bool d2 = (of.HpfDiff && k.output_filter_on) ? k.linear_hpf_active != 0 : false;
        const bool dflag = d1 || d2;
        capture(dflag);
        SpectralFilterSetting f;
        f.lowpass_hz = (dflag && !d1) ? kNoLowpass : lowpass_cut_;
        f.highpass_hz = of.BpHigFrq;
        f.highpass_on = k.output_filter_on && k.linear_hpf_active && (!dflag || d2);
        lowpass(sl.lp_etc_filter, block_, &toggle_, f);
        if (reference_on_ && reference_ != nullptr) {
            uint8_t own = 0;
            lowpass(sl.lp_etc_filter, reference_, &own, f);
        }
        finish(1.0f);
    }
    if (k.bass_boost_on && hear(kHearBb)) {
        const MultibandCompressorSettings& mb = module_settings(sl.mb2.get());
        const BassBoostSettings& boost = module_settings(sl.bass_boost.get());
        // A relative clip level takes MB2's estimate of the maximum level:
        // bands 1 and 2 plus half of band 3 of the band maximum volumes
        // `MbMaxB`, read from the record MB2 keeps (its latest set-up's copy
        // of its section), the levels it holds those bands under. That
        // record is the only estimate the compressor keeps: the limits it
        // forms from it in a block (with the equaliser factors, or the
        // order-9 layout's shares) are locals of its call, and the next
        // block's MB2 step may be forming its own while this block is here.
        const float x = (boost.BbClpRel && k.mb2_on)
                            ? mb.MbMaxB[1] + mb.MbMaxB[2] + 0.5f * mb.MbMaxB[3]
                            : 32768.0f;
        interleave(block_, work_);
        BassBoostCall a;
        a.pairs = work_;
        a.clip_level = boost.BbClp * x;
        a.difference_allowed = pc_.diagnostic;
        call(sl.bass_boost, StageOp::BassBoostProcess, &BassBoostModule::process, a);
        toggle_ = 0;
        deinterleave(work_, block_);
    }
    post_hpf_pending_ = false;
    if (any_lowpass_ && k.hpf_on && k.post_hpf_on && lowpass_cut_ < kNoLowpass && hear(kHearBp)) {
        if (k.sb1_on && !k.bass_protection_on) {
            const SpectralFilterSetting f = post_highpass(true);
            lowpass(sl.lp_etc_spectral, block_, &toggle_, f);
            if (reference_on_ && reference_ != nullptr) {
                uint8_t own = 0;
                lowpass(sl.lp_etc_spectral, reference_, &own, f);
            }
        } else {
            post_hpf_pending_ = true;
        }
    }
}

}  // namespace vantrel
