// The first stages of the main chain: the output highpass, the
// short-latency phase rotator, the pre-gain; the phase rotator, the stereo
// image, stereo boost, stereo delay and fake stereo; and "Zadozer
// Edovovuz" (ND).
#include "chain/stage_driver.h"

namespace vantrel {

namespace {

constexpr float kNoNoise = 1.52587886e-14f;  // 1e-9 / 65536 per step of the 15-bit generator

}  // namespace

void StageDriver::output_highpass_and_pre_gain() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    label("Chain_HQ PC II");
    if (k.output_hpf_on && hear(kHearBp)) {
        const OutputFilterSettings& of = module_settings(sl.output_filter.get());
        hpf_cut_ = of.BpHigFrq;
        capture(of.HpfDiff);
        BiquadCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.cutoff = hpf_cut_;
        call(sl.output_filter, StageOp::BiquadProcess, &TabulatedBiquad::process, a);
        finish(1.0f);
    } else {
        hpf_cut_ = 0.0f;
    }
    if (k.ir_rotator_on && hear(kHearPr)) {
        ConvolverCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        call(sl.convolver, StageOp::ConvolverProcess, &ImpulseResponseConvolver::process, a);
    }
    // Pre-gain with an anti-denormal noise floor, the same value for every
    // channel of a frame.
    const float g = k.pre_gain;
    for (int32_t i = 0; i < frames_; ++i) {
        const float noise = static_cast<float>(pc_.noise_random.next()) * kNoNoise;
        for (int32_t n = 0; n < channels_; ++n) {
            float& x = ch(block_, n)[i];
            x = x * g + noise;
        }
    }
    toggle_ = 0;
}

void StageDriver::rotator_and_stereo() {
    const ChainConfig& k = *cfg_;
    auto& sl = pc_.slots;
    namespace ps = pipeline_section;
    // Each stage in its own section: none of them reads what another writes.
    if (!section(ps::kPhaseRotator)) return;
    label("Chain_HQ PC PR ETC");
    if (k.rotator_early_on && hear(kHearPr))
        call(sl.phase_rotator, StageOp::RotatorProcess, &PhaseRotator::rotate, on_block());
    if (!section(ps::kLowpassBefore)) return;
    if (k.lowpass_before_on && hear(kHearBp) && !module_settings(sl.output_filter.get()).LpfDiff) {
        SpectralFilterSetting f;
        f.lowpass_hz = std::max(16000.0f, lowpass_cut_ + 250.0f);
        lowpass(sl.pr_filter, block_, &toggle_, f);
    }
    if (!section(ps::kStereoImage)) return;
    label("Chain_HQ PC ST");
    // Both passes bracket their difference by the "Stereo" record's switch,
    // from the block's copy of it.
    const StereoImageRecord& image = k.image_sets[0];
    auto stereo = [&](const std::unique_ptr<StereoPhaseProcessor>& module, int32_t compare,
                      int set) {
        StereoCall a;
        a.signal = block_;
        a.toggle = &toggle_;
        a.compare = compare;
        a.image = &k.image_sets[static_cast<std::size_t>(set)];
        call(module, StageOp::StereoProcess, &StereoPhaseProcessor::process, a);
    };
    // Hear, not the stage limit, decides (see StageDriver::hear).
    if (k.stereo_image_on && hear(kHearStImage)) {
        capture(image.StImDiff && !k.stereo_boost_image_on);
        stereo(sl.stereo, k.stereo_image_flag && !k.stereo_boost_image_on, 0);
        finish(1.0f);
    }
    if (!section(ps::kStereoBoost)) return;
    if (k.stereo_boost_on && hear(kHearStBoost)) {
        StereoBoostCall a;
        a.signal = block_;
        call(sl.stereo_boost, StageOp::StereoBoostProcess, &StereoBoost::process, a);
        toggle_ = 0;
    }
    if (!section(ps::kStereoImageSecond)) return;
    if (k.stereo_boost_image_on && hear(kHearStImage)) {
        capture(image.StImDiff);
        stereo(sl.stereo_second, k.stereo_image_flag, 1);
        finish(1.0f);
    }
    if (!section(ps::kStereoDelay)) return;
    if (k.stereo_delay_on && channels_ >= 2 && hear(kHearStDelay)) {
        label("Chain_HQ PC SD");
        capture(module_settings(sl.stereo_delay.get()).StDlDiff);
        call(sl.stereo_delay, StageOp::StereoDelayProcess, &StereoDelay::process,
             BufferCall{{}, block_});
        finish(1.0f);
    }
    if (!section(ps::kChannelDelay)) return;
    label("Chain_HQ PC DL");
    if (k.fake_stereo_on && channels_ >= 2 && hear(kHearFake))
        call(sl.channel_delay, StageOp::ChannelDelayProcess, &ChannelDelay::process,
             BufferCall{{}, block_});
}

void StageDriver::zadozer() {
    const ChainConfig& k = *cfg_;
    if (!section(pipeline_section::kZadozer)) return;
    label("Chain_HQ PC ND");
    // Hear, not the stage limit, decides (see StageDriver::hear).
    if (k.nd_on && hear(kHearNd)) {
        const int32_t flag = module_settings(pc_.slots.nd.get()).difference;
        capture(flag);
        BandContainerCall a;
        a.signal = block_;
        a.difference = flag;
        a.multicore = k.multicore_on;
        call(pc_.slots.nd, StageOp::BandContainerProcess, &BandContainer::process, a);
        toggle_ = 0;
        finish(1.0f);
    }
}

}  // namespace vantrel
