#include "modules/level/deesser.h"

#include <algorithm>
#include <cmath>

#include "engine/dsp/band_splitter.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"

namespace vantrel {

namespace {

constexpr float kHighRampStart = 4000.0f;  // Hz: the low band falls from here
constexpr float kHighCutoff = 8000.0f;     // ... to nothing here
constexpr float kMinTarget = 1000.0f;
// The limit is divided by 1 + the loudness offset; an offset of -1 or less
// leaves the limit as high as it goes.
constexpr float kMinDivisor = 1e-6f;

bool usable(const StageBlock& b, const float* pairs) {
    return b.format != nullptr && b.format->pool != nullptr && pairs != nullptr &&
           b.format->size >= 1 && b.format->size <= PowerLevelProcessor::kMaxFrames;
}

}  // namespace

float deess_mix(float r, float slope) {
    const float knee = 1.0f - slope;
    return r < knee ? r : std::min(1.0f, knee + 2.0f * (r - knee));
}

EsModule::EsModule(const CommonSettings* common_settings)
    : limiter_normal_(std::make_unique<PowerLevelProcessor>()),
      limiter_preemp_(std::make_unique<PowerLevelProcessor>()) {
    if (common_settings != nullptr) prepare(*common_settings);
    PowerLevelSettings limiter;
    limiter.attack_speed = 0.0024291440f;
    limiter.decay_speed = 0.0085880766f;
    limiter.peak_ratio[0] = 1.5f;  // the right channel keeps its reset value
    limiter.gate_level = 0.0f;
    limiter.coupling = 1.0f;
    limiter.scaled_gains = 1;
    limiter.soft_knee = 0;
    for (PowerLevelProcessor* p : {limiter_normal_.get(), limiter_preemp_.get()})
        p->configure(limiter);
}

EsModule::~EsModule() = default;

void EsModule::prepare(const CommonSettings& common_settings) {
    settings_ = common_settings;
    has_settings_ = true;
    deess_limit = std::max(1.0f, settings_.LdHiDees);
}

void EsModule::process(const DeesserCall& call) {
    float* x = call.pairs;
    if (!has_settings_ || call.deemphasis == nullptr || call.block.work_area == nullptr ||
        !usable(call.block, x))
        return;
    const StreamFormat& format = *call.block.format;
    const int32_t frames = format.size;
    const ModuleContextPair* ctx = call.block.context;
    attach_context(ctx);
    level_product = call.loudness_offset;
    const int32_t target =
        target_of(std::max(kMinTarget, deess_limit / std::max(kMinDivisor, 1.0f + level_product)));
    for (PowerLevelProcessor* p : {limiter_normal_.get(), limiter_preemp_.get()})
        p->set_block_target(target);
    ScratchPool& pool = *format.pool;
    ScopedSlot s_incoming(pool, "incoming_normal");
    ScopedSlot s_normal(pool, "limited_normal");
    ScopedSlot s_preemp(pool, "limited_preemp");
    float* flat = s_incoming.get();
    float* limited_flat = s_normal.get();
    float* limited_emphasised = s_preemp.get();
    if (flat == nullptr || limited_flat == nullptr || limited_emphasised == nullptr) return;
    if (call.deemphasis_setting != nullptr)
        call.deemphasis->take_emphasis(*call.deemphasis_setting);
    call.deemphasis->filter_stereo(ctx, format, call.block.work_area, x, flat);
    limiter_normal_->run(ctx, format, flat, x, limited_flat, frames, 0.0f, 0);
    limiter_preemp_->run(ctx, format, x, x, limited_emphasised, frames, 0.0f, 0);
    // r: how much the pre-emphasised measurement limits relative to the flat
    // one; below the knee the sample fades towards its flat copy by r, above
    // it back to itself twice as fast.
    const float slope = settings_.LdHiDeSl;
    float r = 1.0f;
    for (int32_t i = 0; i < 2 * frames; ++i) {
        const float lf = std::fabs(limited_flat[i]);
        if (lf > 1.0f) r = std::fabs(limited_emphasised[i]) / lf;
        const float c = deess_mix(r, slope);
        x[i] = flat[i] + c * (x[i] - flat[i]);
        min_mix = std::min(min_mix, c);
    }
    publish_meters();
}

EsHighModule::EsHighModule()
    : crossover(std::make_unique<SpectralFilterModule>(0, 0, 0, uint8_t{0})),
      high_limiter_(std::make_unique<PowerLevelProcessor>()) {
    PowerLevelSettings p;
    p.attack_speed = 0.99f;
    p.decay_speed = 0.0f;
    p.peak_ratio[0] = p.peak_ratio[1] = 1.0f;
    p.gate_level = 0.0f;
    p.coupling = 1.0f;
    p.soft_knee = 0;
    p.min_mode = 1;
    high_limiter_->configure(p);
}

EsHighModule::~EsHighModule() = default;

void EsHighModule::prepare(const CommonSettings& common_settings) {
    settings_ = common_settings;
    has_settings_ = true;
}

void EsHighModule::process(const DeesserCall& call) {
    float* x = call.pairs;
    if (!has_settings_ || call.block.aux_area == nullptr || call.block.work_area == nullptr ||
        !usable(call.block, x))
        return;
    const StreamFormat& format = *call.block.format;
    const int32_t frames = format.size;
    // Each block gives the crossover its own rate and order, and the 4-8 kHz
    // transition: the de-esser is one section of the chains' pipeline, so
    // no other chain splits with the crossover while a block sets it, and a
    // block of another rate or order is split at its own.
    crossover->rate = format.rate;
    if (format.order != crossover->fft_order) crossover->set_fft_order_subblocks(format.order);
    ScopedSlot s_low(*format.pool, "deesser_high");
    float* low = s_low.get();
    if (low == nullptr) return;
    crossover->band_window->upper_ramp_start = kHighRampStart;
    crossover->band_window->upper_edge = kHighCutoff;
    // The block keeps the part above the crossover, `low` the rest.
    split_bands(*crossover, call.block.context, call.block.aux_area, call.block.work_area, x, low,
                nullptr, frames, 3, 2, 1);
    level_product = call.loudness_offset;
    high_limiter_->set_block_target(
        target_of(settings_.LdHiDees / std::max(kMinDivisor, level_product + 1.0f)));
    high_limiter_->run(call.block.context, format, x, x, x, frames, 0.0f, 0);
    for (int32_t i = 0; i < 2 * frames; ++i) x[i] += low[i];
    publish_meters();
}

void EsModule::publish_meters() {
    float r = 0.0f;
    for (const PowerLevelProcessor* p : {limiter_normal_.get(), limiter_preemp_.get()})
        if (p != nullptr)
            r = std::max(r, std::max(p->statistics().highest_inverse_ratio[0],
                                     p->statistics().highest_inverse_ratio[1]));
    meter_inverse_ratio.set(r);
    meter_min_mix.set(min_mix);
    if (restart_meters.take()) {
        min_mix = 1.0f;
        for (PowerLevelProcessor* p : {limiter_normal_.get(), limiter_preemp_.get()}) {
            if (p == nullptr) continue;
            p->restart_highest_ratio();
            p->restart_lowest_gain();
        }
    }
}

void EsHighModule::publish_meters() {
    if (high_limiter_ == nullptr) return;
    level_meter.publish(*high_limiter_);
    if (restart_meters.take()) {
        high_limiter_->restart_highest_ratio();
        high_limiter_->restart_lowest_gain();
    }
}

}  // namespace vantrel
