/*
 * Takes the low band out of a stereo block, levels it with its own processor and adds it back; a
 * free function also derives a level factor for the bass protection. prepare has to run first, as
 * process leaves the block alone until then. Speeds and peak ratio come from the section copied at
 * set-up, whereas target, separation and ratio are members that the chain's call can overwrite
 * before each block.
 */
#include "modules/level/ag2_module.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "settings/band_settings.h"
#include "engine/dsp/band_splitter.h"
#include "engine/error_slot.h"
#include "engine/scratch_pool.h"

namespace vantrel {

Ag2Module::Ag2Module()
    : splitter(make_module<SpectralFilterModule>(0, 0, 0, uint8_t{0})),
      processor_(make_module<PowerLevelProcessor>()) {
    Ag2Module::reset();
}

void Ag2Module::prepare(const StreamFormat& format, const PreCompressorBassSettings& s) {
    settings_ = s;
    has_settings_ = true;
    if (splitter != nullptr) {
        splitter->rate = format.rate;
        if (format.order != splitter->fft_order) splitter->set_fft_order_subblocks(format.order);
    }
    configure_members();
}

// What the splitter and the processor take from the set-up alone.
void Ag2Module::configure_members() {
    if (splitter != nullptr && splitter->band_window != nullptr) {
        splitter->band_window->upper_ramp_start = 150.0f;
        splitter->band_window->upper_edge = 250.0f;
    }
    if (processor_ != nullptr) {
        // Starting from the processor's present settings preserves the fields that are not
        // assigned here.
        PowerLevelSettings p = processor_->settings();
        p.attack_speed = settings_.AbUp;
        p.decay_speed = settings_.AbDn;
        p.peak_ratio[0] = p.peak_ratio[1] = settings_.AbRmPA;
        processor_->configure(p);
    }
}

Ag2Module::~Ag2Module() = default;

void Ag2Module::reset() {
    target_scale = 32768.0f;
    channel_separation = 1.0f;
    // The processor is given 1 / max(1, ratio), so 1000 becomes 0.001 and a ratio below 1 counts
    // as 1.
    ratio = 1000.0f;
    db_ratio = 0;
    if (has_settings_) configure_members();
}

void Ag2Module::process(const ModuleContextPair* context, float* band_buffer,
                        const StreamFormat& format, float* spectrum, float* block) {
    if (splitter == nullptr || processor_ == nullptr || !has_settings_ || block == nullptr ||
        format.pool == nullptr)
        return;
    float* low = claim_ss_labelled(*format.pool, "j_agc_low");
    // This check must stay ahead of the split: once the low band has left the block, returning
    // early would lose the bass. A block already claimed goes back to the pool.
    if (low == nullptr || band_buffer == nullptr || spectrum == nullptr) {
        if (low != nullptr) release_ss(*format.pool, low);
        return;
    }
    // The low band out of the block.
    const int32_t n = format.size;
    split_bands(*splitter, context, band_buffer, spectrum, block, low, nullptr, n, 3, 2, 1);
    // The target and coupling follow the driver's values of this block.
    PowerLevelProcessor& p = *processor_;
    // AbRelMax is a share of the driver's target: 32768 x 0.5 aims the band at 16384.
    const float t = target_scale * settings_.AbRelMax;
    p.set_block_target(target_of(t));
    p.set_coupling(channel_separation);
    // In place on the band.
    p.run(context, format, low, low, low, n, 1.0f / std::max(1.0f, ratio), db_ratio);
    // The levelled band back into the block.
    for (int32_t i = 0; i < 2 * n; ++i) block[i] += low[i];
    release_ss(*format.pool, low);
}

void Ag2Module::process(const Ag2Call& call) {
    if (call.block.format == nullptr) return;
    if (call.agc != nullptr) {
        target_scale = call.agc->AgTarget;
        channel_separation = call.agc->AgChSep;
        ratio = call.agc->AgRat;
        db_ratio = call.agc->AgRatDb;
    } else {
        // Only the target changes here; separation and ratio keep the values of the last call with
        // a section, or of the last reset.
        target_scale = call.target;
    }
    process(call.block.context, call.block.aux_area, *call.block.format, call.block.work_area,
            call.pairs);
    publish_meters();
}

float bass_protection_level_factor(const CommonSettings& s) {
    const float half_pi = 1.5707964f;
    const float x = 327.68f * s.LdBsFilt;
    const float shape = std::sqrt(std::max(0.0f, 0.01f * s.LdBsShap));
    // For a small angle sin(a) is close to a, so x cancels out of y, leaving half_pi x shape /
    // sin(half_pi x shape). LdBsShap = 100 gives shape 1, y of about 1.571 and a factor of about
    // 1.80. With LdBsFilt at 0 the clamp holds the angle, y is 0 and the factor is 1.
    float a = half_pi / (x + 1e-25f) * shape * 0.0001f;
    a = std::clamp(a, -half_pi, half_pi);
    const float y = 10000.0f * x * std::sin(a) / (std::sin(half_pi * shape) + 1e-25f);
    return 1.0f + (std::max(1.0f, y) - 1.0f) * 1.4f;
}

void Ag2Module::publish_meters() {
    if (processor_ == nullptr) return;
    // Publishing comes before the restart, so the meter still receives the headroom held up to
    // this block.
    level_meter.publish(*processor_);
    if (restart_meters.take()) processor_->restart_headroom_hold();
}

}  // namespace vantrel
