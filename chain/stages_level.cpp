// The level stages of the main chain: the phase equaliser, the AGC on the
// stereo pairs, the level budget of the dynamics stages with the
// level-matched reference copy (ICN1), the bass AGC and the post-AGC
// compressor.
#include "chain/stage_driver.h"

namespace vantrel {

namespace {

// The settings of a chain without its AGC: no drive, no matrix.
const PreCompressorSettings kNoAgc{};

// The AGC's settings as its set-up step took them (the chain threads never
// read the shared record, which the main thread may rewrite).
const PreCompressorSettings& agc_settings(const AgModule* agc) {
    return agc != nullptr ? agc->settings() : kNoAgc;
}

}  // namespace

// The AGC (AG), the level budget with the reference (ICN1) and the bass AGC
// (AG2). AG2 runs when its switch is on and the Hear selection lets the AGC
// through. It does not ask the stage limit, which only the pre-chain's
// restoration stages ask (see StageDriver::hear), so a chain whose limit is
// below 10 still runs its bass AGC, as it runs its AGC and level budget.
void StageDriver::agc_and_level_budget() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const PreCompressorSettings& ag = agc_settings(sl.ag.get());
    namespace ps = pipeline_section;
    if (!section(ps::kPhaseEqualiser)) return;
    label("Chain_HQ PC PE");
    if (k.phase_eq_on && hear(kHearPe))
        call(sl.phase_equalizer, StageOp::PhaseEqProcess, &PhaseEqualizer::process, on_block());
    // The AGC and the level budget share a section: the budget reads the
    // gains the AGC reached with this block.
    if (!section(ps::kAgc)) return;
    interleave(block_, work_);
    // AG: the pre-compressor on the stereo pairs.
    ag_runs_ = k.agc_on && hear(kHearAg);
    dualband_out_ = nullptr;
    if (ag_runs_) {
        dualband_out_ = claim("incoming_dualband_out");
        label("Chain_HQ PC AG");
        // The drive before the AGC is the one its set-up took.
        const float drive = ag.AgDrive;
        const int32_t values = 2 * frames_;
        if (drive != 1.0f)
            for (int32_t i = 0; i < values; ++i) work_[i] *= drive;
        if (k.agc_new_style_on) {
            float* combined = claim("incoming_dualband_combined");
            AgMeasureCall a;
            a.measured = work_;
            a.processed = work_;
            a.output = combined;
            a.bs412 = k.bs412_on != 0;
            a.gate_factor = k.pre_gain;
            call(sl.ag, StageOp::AgMeasureInput, &AgModule::measure, a);
            toggle_ = 0;
            release(work_, work_label_);
            work_ = combined;
            work_label_ = "incoming_dualband_combined";
        }
        if (ag.AgMatrix)
            for (int32_t i = 0; i < frames_; ++i) {
                const float l = work_[2 * i];
                const float r = work_[2 * i + 1];
                work_[2 * i] = 0.5f * (l + r);
                work_[2 * i + 1] = 0.5f * (l - r);
            }
        AgBandsCall a;
        a.measurement = work_;
        a.signal = work_;
        a.output = dualband_out_;
        a.bs412 = k.bs412_on != 0;
        a.gate_factor = k.pre_gain;
        call(sl.ag, StageOp::AgProcessBands, &AgModule::process, a);
        toggle_ = 0;
        if (ag.AgMatrix) {
            const float st = ag.AgMatSte;
            for (int32_t i = 0; i < frames_; ++i) {
                const float m = dualband_out_[2 * i];
                const float sd = dualband_out_[2 * i + 1];
                dualband_out_[2 * i] = m + st * sd;
                dualband_out_[2 * i + 1] = m - st * sd;
                const float wm = work_[2 * i];
                const float ws = work_[2 * i + 1];
                work_[2 * i] = wm + ws;
                work_[2 * i + 1] = wm - ws;
            }
        }
    }
    // ICN1: the level budget of the dynamics stages and the reference.
    label("Chain_HQ PC ICN1");
    if (reference_on_) {
        float before_post_stages = 0.0f;
        const float f = level_budget(before_post_stages);
        // A zero budget before the post stages leaves the ratio neutral.
        level_ratio_ = before_post_stages != 0.0f ? f / before_post_stages : 1.0f;
        reference_ = claim("incoming_copy");
        float* r0 = reference_;
        float* r1 = reference_ + kChannelStride;
        for (int32_t i = 0; i < frames_; ++i) {
            r0[i] = f * work_[2 * i];
            r1[i] = f * work_[2 * i + 1];
        }
        toggle_ = 0;
    } else {
        reference_ = nullptr;
        level_ratio_ = 1.0f;
    }
    if (ag_runs_) {
        release(work_, work_label_);
        work_ = dualband_out_;
        work_label_ = "incoming_dualband_out";
        dualband_out_ = nullptr;
    }
    if (!section(ps::kBassAgc)) return;
    label("Chain_HQ PC AG2");
    if (k.bass_agc_on && hear(kHearAg)) {
        Ag2Call a;
        a.pairs = work_;
        a.target = ag.AgTarget;
        a.agc = &ag;
        call(sl.ag2, StageOp::Ag2Process, &Ag2Module::process, a);
        toggle_ = 0;
    }
    deinterleave(work_, block_);
}

float StageDriver::level_budget(float& before_post_stages) const {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const PreCompressorSettings& ag = agc_settings(sl.ag.get());
    float f = 1.125f;
    if (k.agc_on) f *= value(sl.ag, StageValue::AgMainGain, &AgModule::main_gain);
    if (k.agc_new_style_on) {
        const float a =
            ag.AgSepBOn ? value(sl.ag, StageValue::AgBassGain, &AgModule::bass_gain) : 1.0f;
        const float b =
            ag.AHSepHOn ? value(sl.ag, StageValue::AgHighsGain, &AgModule::highs_gain) : 1.0f;
        f *= std::max(a, b);
    }
    if (k.bass_boost_on) f *= 1.0f + 0.799114883f * module_settings(sl.bass_boost.get()).BbStren;
    const MultibandCompressorSettings& mb = module_settings(sl.mb2.get());
    if (k.mb2_on && mb.MbEnEq) {
        const auto& eq = mb.MbEquB;
        f *= *std::max_element(eq.begin() + 1, eq.end());
    }
    if (k.eq_on) f *= value(sl.equalizer, StageValue::EqualizerLevel, &Equalizer::level);
    // The band stages' drives and levels as their set-up steps took them.
    if (k.mb3_on) {
        const BandContainerSettings& mb3 = module_settings(sl.mb3.get());
        f *= mb3.drive * mb3.output_level *
             value(sl.mb3, StageValue::BandBudget, &BandContainer::band_budget);
    }
    if (k.mb5_on) {
        const BandContainerSettings& mb5 = module_settings(sl.hiyf1.get());
        f *= mb5.drive * mb5.output_level *
             value(sl.hiyf1, StageValue::BandBudget, &BandContainer::band_budget);
    }
    before_post_stages = f;
    if (k.post_agc_spectral_on) {
        const BandDynamicsParams& pac = band_parameters(sl.ag_c.get());
        f *= pac.drive * pac.output_level;
    }
    if (k.post_agc_gain_on) {
        const BandDynamicsParams& pac = band_parameters(sl.ag_c2.get());
        f *= pac.drive * pac.output_level;
    }
    if (k.sb2_spectral_on) {
        const BandDynamicsParams& si2 = band_parameters(sl.sb2.get());
        f *= si2.drive * si2.output_level;
    }
    if (k.bs412_on) {
        f *= module_settings(sl.bs412.get()).B412Amp;
    } else {
        if (k.sb1_on && !k.sb1_rms_style) f *= module_settings(sl.sb1_spectrum.get()).SiMaxVol;
        if (k.extra_loudness_on && k.bass_protection_on)
            f *= value(sl.ildp, StageValue::BassProtection, &IldpModule::bass_protection);
    }
    return f;
}

void StageDriver::post_agc_compressor() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    const PreCompressorSettings& ag = agc_settings(sl.ag.get());
    // Hear, not the stage limit, decides (see StageDriver::hear).
    const bool compress = k.post_agc_spectral_on && hear(kHearPac);
    DynamicsCall a;
    a.signal = block_;
    a.toggle = &toggle_;
    a.mode = 0;
    a.target = ag.AgTarget;
    a.lane = c_;
    // The level analysis reads only this block: it runs on the chain's lane
    // while the block before may still be in the compressor; the cross-fade
    // and the gains follow in block order.
    section(pipeline_section::kPostAgcAnalysis);
    if (compress) call(sl.ag_c, StageOp::DynamicsAhead, &SpectralDynamicsBand::analyze_ahead, a);
    if (!section(pipeline_section::kPostAgcCompressor)) return;
    if (compress) {
        // The compressor's "Difference", drive and level as its set-up took
        // them.
        const BandDynamicsParams& pac = band_parameters(sl.ag_c.get());
        label("Chain_HQ PC AG-C");
        capture(pac.difference);
        call(sl.ag_c, StageOp::DynamicsFrame, &SpectralDynamicsBand::process, a);
        finish(pac.drive * pac.output_level);
    }
    if (!section(pipeline_section::kPostAgcGain)) return;
    label("Chain_HQ PC AG-C2");
    if (k.post_agc_gain_on && hear(kHearPac)) {
        const BandDynamicsParams& pac = band_parameters(sl.ag_c2.get());
        capture(pac.difference);
        DynamicsCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.mode = 0;
        a.target = ag.AgTarget;
        a.target_scale = ag.AgTarget * 3.05175781e-05f;
        a.sets_agc_target = true;
        call(sl.ag_c2, StageOp::GainComputerProcess, &GainComputerBand::process, a);
        finish(pac.drive * pac.output_level);
    }
}

}  // namespace vantrel
