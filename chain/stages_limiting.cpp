// The limiting stages of the main chain: BS.412 stage 1, the singleband
// compressors SB1 and SB2, the spectral clip against the reference and the
// second gain step (ICN2), the bass protection (ILDP), the second post
// highpass (LP2 ETC), the late phase rotator, the emphasis filters, the
// de-esser, the final stage (FC) and BS.412 stage 2.
#include "chain/stage_driver.h"

namespace vantrel {

namespace ms = module_slot;

void StageDriver::bs412_and_singleband() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (bs412_coupled_ && !section(ps::kBs412First)) return;
    if (k.bs412_on) {
        label("Chain_HQ PC 412-1");
        interleave(block_, work_);
        Bs412FirstCall a;
        a.pairs = work_;
        a.preemphasis = k.bs412_preemph;
        a.emphasis = emphasis_filter(ms::kBs412PreEmphasis);
        a.deemphasis = emphasis_filter(ms::kBs412Deemphasis);
        a.emphasis_setting = &emphasis(ms::kBs412PreEmphasis);
        a.deemphasis_setting = &emphasis(ms::kBs412Deemphasis);
        a.levels = k.bs412_levels;
        a.sequence = pc_.block_sequence[static_cast<std::size_t>(c_)];
        call(sl.bs412, StageOp::Bs412Stage1, &Bs412Module::process_stage1, a);
        toggle_ = 0;
        deinterleave(work_, block_);
    }
    if (!stage_section(ps::kSb1)) return;
    label("Chain_HQ PC SB1");
    if (k.sb1_on && k.sb1_rms_style && hear(kHearSi)) {
        capture(module_settings(sl.sb1_power.get()).SiDiff);
        interleave(block_, work_);
        Sb1PowerCall a;
        a.measured = work_;
        a.signal = work_;
        a.output = work_;
        call(sl.sb1_power, StageOp::Sb1Power, &Sb1PowerModule::process, a);
        toggle_ = 0;
        deinterleave(work_, block_);
        finish(1.0f);
    }
    if (k.sb1_on && !k.sb1_rms_style && hear(kHearSi)) {
        const SinglebandCompressorSettings& sb = module_settings(sl.sb1_spectrum.get());
        capture(sb.SiDiff);
        interleave(block_, work_);
        call(sl.sb1_spectrum, StageOp::Sb1Spectrum, &Sb1SpectrumModule::process,
             BufferCall{{}, work_});
        toggle_ = 0;
        deinterleave(work_, block_);
        finish(sb.SiMaxVol);
    }
    if (!stage_section(ps::kSb2)) return;
    // Hear, not the stage limit, decides (see StageDriver::hear).
    if (k.sb2_spectral_on && hear(kHearSi)) {
        label("Chain_HQ PC SB2");
        capture(band_parameters(sl.sb2.get()).difference);
        DynamicsCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.mode = 0;
        call(sl.sb2, StageOp::DynamicsFrame, &SpectralDynamicsBand::process, a);
        finish(value(sl.sb2, StageValue::OutputGain, &SpectralDynamicsBand::output_gain));
    }
    // The clip against the reference carries nothing from block to block:
    // each chain clips on its own lane without waiting for the block before.
    if (enters(ps::kIcn2Clip)) section(ps::kIcn2Clip);
    label("Chain_HQ PC ICN2");
    if (reference_on_ && reference_ != nullptr) {
        SpectralClipCall a;
        a.signal = block_;
        a.reference = reference_;
        a.flag = 0;
        a.gains = {1.0f, 1.125f, 1.25f};
        a.lane = c_;
        a.use_workers = k.multicore_on != 0 ? 1 : 0;
        call(sl.icn2_clip, StageOp::SpectralClip, &Clip::spectral_clip_channels, a);
        toggle_ = 0;
        release(reference_, "incoming_copy", true);
    }
}

void StageDriver::second_gain_step_and_bass_protection() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!stage_section(ps::kIcn2)) return;
    if ((k.run_mode & 1) == 0) label("Chain_HQ PC ICN2");
    if (k.sb2_gain_on && hear(kHearSi)) {
        capture(band_parameters(sl.icn2.get()).difference);
        DynamicsCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.mode = 0;
        call(sl.icn2, StageOp::GainComputerProcess, &GainComputerBand::process, a);
        finish(value(sl.icn2, StageValue::OutputGain, &GainComputerBand::output_gain));
    }
    // ILDP: the bass protection, with the output buffer.
    if (!stage_section(ps::kIldp)) return;
    label("Chain_HQ PC ILDP");
    out_ = claim("outgoing");
    out_label_ = "outgoing";
    if (k.bass_protection_on && hear(kHearOut)) {
        interleave(block_, work_);
        BassProtectionCall a;
        a.pairs = work_;
        a.output = out_;
        a.loudness_offset = k.loudness_offset;
        call(sl.ildp, StageOp::IldpProcess, &IldpModule::process, a);
        toggle_ = 0;
        deinterleave(out_, block_);
        release(work_, work_label_);
    } else {
        release(out_, "outgoing");
        out_ = work_;
        out_label_ = work_label_;
        work_ = nullptr;
    }
}

void StageDriver::emphasis_and_deesser() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!stage_section(ps::kPostHighpass)) return;
    label("Chain_HQ PC LP2 ETC");
    if (post_hpf_pending_ && hear(kHearBp)) {
        SpectralFilterSetting f = post_highpass(k.hpf_on && k.post_hpf_on);
        lowpass(sl.lp2_etc_spectral, block_, &toggle_, f);
    }
    if (!stage_section(ps::kLateRotator)) return;
    if (k.rotator_late_on && hear(kHearPr))
        call(sl.phase_rotator, StageOp::RotatorProcess, &PhaseRotator::rotate, on_block());
    if (!stage_section(ps::kPreEmphasis)) return;
    if (k.preemph_filter_on) filter_slot(ms::kPreEmphasis, block_, block_);
    // ES: the de-esser on the output pairs.
    if (!stage_section(ps::kDeesser)) return;
    label("Chain_HQ PC ES");
    const float es_value = k.fm_preemph_on ? module_settings(sl.es.get()).LdHiDees
                                           : module_settings(sl.es_high.get()).LdHiDees;
    if (k.extra_loudness_on && hear(kHearOut) && es_value < 199999.0f) {
        interleave(block_, out_);
        DeesserCall a;
        a.pairs = out_;
        a.loudness_offset = k.loudness_offset;
        if (k.fm_preemph_on) {
            a.fm_form = 1;
            a.deemphasis = emphasis_filter(ms::kDeesserDeemphasis);
            a.deemphasis_setting = &emphasis(ms::kDeesserDeemphasis);
            call(sl.es, StageOp::EsProcess, &EsModule::process, a);
        } else {
            call(sl.es_high, StageOp::EsProcess, &EsHighModule::process, a);
        }
        toggle_ = 0;
        deinterleave(out_, block_);
    }
}

void StageDriver::final_stage() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    if (!section(ps::kFinalStage)) return;
    const FinalLimiterSettings& fl = module_settings(sl.fc.get());
    if (sl.fc != nullptr && fl.FiLiEnab && hear(kHearOut)) {
        // (The stage's switches came with its set-up step.)
        label("Chain_HQ PC FC");
        capture(fl.FiLiDiff);
        FinalStageCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        call(sl.fc, StageOp::FinalStage, &FcModule::process, a);
        // The stage's gain is read before the clipper's section lets the
        // next block into the final stage.
        const float gain = value(sl.fc, StageValue::OutputGain, &FcModule::output_gain);
        if (!k.extra_loudness_on) {
            // Without the extra loudness the clipper runs here, on the final
            // stage's output. The chain's own clipper carries nothing from
            // block to block in this call (its bass protection, whose history
            // all chains share, is off here), so the next block may clip
            // beside it; the section keeps block order only where the C/L
            // copy after it runs the second output through the shared
            // emphasis filters.
            if (outputs_ == 2 && cl_preemph_) {
                if (!stage_section(ps::kFinalClipper)) return;
            } else if (enters(ps::kFinalClipper)) {
                section_no_wait(ps::kFinalClipper);
            }
            // The final limiter's clip: a record of its own, in which the
            // main-output switch is off, so this call keeps no statistics
            // and the clipper's meters show the output clip alone.
            ClipSetting& cl = pc_.clip_setting[c_];
            cl = ClipSetting{};
            cl.multicore = k.multicore_on;
            cl.carrier_level = 0.0f;
            cl.audio_gain = 0.0f;
            cl.drive_a = cl.drive_b = 1.0f;
            ClipCall b;
            b.signal = block_;
            b.source = block_;
            b.destination = block_;
            b.oversample = 0;
            b.highs_margin = 0;
            b.mode = 1;
            b.setting = &cl;
            // The chain's encoder comes with the call, as with the clip of
            // the outputs; this clip asks for no composite, so it reads none.
            b.mpx = pc_.mpx[static_cast<std::size_t>(c_)].get();
            b.second_context = &pc_.records[static_cast<std::size_t>(c_)].secondary;
            call(sl.clip[c_], StageOp::ClipProcess, &Clip::process, b);
            toggle_ = 0;
        }
        finish(gain);
    }
    if (k.bs412_on) {
        label("Chain_HQ PC 412-2");
        interleave(block_, out_);
        Bs412SecondCall a;
        a.pairs = out_;
        a.levels = k.bs412_levels;
        a.sequence = pc_.block_sequence[static_cast<std::size_t>(c_)];
        call(sl.bs412, StageOp::Bs412Stage2, &Bs412Module::process_stage2, a);
        toggle_ = 0;
        deinterleave(out_, block_);
    }
}

}  // namespace vantrel
