#include "modules/level/ag2_module.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/band_settings.h"
#include "engine/band_splitter.h"
#include "engine/error_slot.h"
#include "engine/scratch_pool.h"

namespace vantrel {

Ag2Module::Ag2Module(const PreCompressorBassSettings* s) : settings(s) {
    try {
        splitter = new SpectralFilterModule(0, 0, 0, 0, 0);
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        splitter = nullptr;
    }
    try {
        processor = new PowerLevelProcessor();
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        processor = nullptr;
    }
    Ag2Module::reset();
}

Ag2Module::~Ag2Module() {
    delete splitter;
    splitter = nullptr;
    delete processor;
    processor = nullptr;
}

void Ag2Module::reset() {
    target_scale = 32768.0f;
    channel_separation = 1.0f;
    ratio = 1000.0f;
    db_ratio = 0;
}

void Ag2Module::process(const ModuleContextPair* context, float* band_buffer, const StreamFormat& format,
                        float* spectrum, float* block) {
    if (splitter == nullptr || processor == nullptr || settings == nullptr || block == nullptr ||
        format.pool == nullptr)
        return;
    // 1.
    splitter->rate = format.rate;
    if (format.order != splitter->fft_order) splitter->set_fft_order_subblocks(format.order, 0, 8);
    // 2.
    float* low = claim_ss_labelled(*format.pool, "j_agc_low");
    if (low == nullptr || band_buffer == nullptr || spectrum == nullptr) {
        if (low != nullptr) release_ss(*format.pool, low);
        return;
    }
    // 3.
    splitter->band_window->upper_ramp_start = 150.0f;
    splitter->band_window->upper_edge = 250.0f;
    // 4. The low band out of the block.
    const int32_t n = format.size;
    split_bands(*splitter, context, band_buffer, spectrum, block, low, nullptr, n, 3, 2, 1);
    // 5.
    PowerLevelProcessor& p = *processor;
    p.attack_speed = settings->AbUp;
    p.decay_speed = settings->AbDn;
    p.peak_ratio[0] = p.peak_ratio[1] = settings->AbRmPA;
    const float t = target_scale * settings->AbRelMax;
    const int32_t target = !(t >= 1.0f) ? 1 : (t >= 2147483520.0f ? 2147483520 : static_cast<int32_t>(t));
    p.target_level[0] = p.target_level[1] = target;
    p.coupling = channel_separation;
    // 6. In place on the band.
    p.run(context, format, low, low, low, n, 1.0f / std::max(1.0f, ratio), db_ratio);
    // 7. The levelled band back into the block.
    for (int32_t i = 0; i < 2 * n; ++i) block[i] += low[i];
    release_ss(*format.pool, low);
}

void Ag2Module::stage_call(StageOp op, const StageArgs& args) {
    if (op != StageOp::Ag2Process || args.format == nullptr) return;
    if (args.record != nullptr) {
        const auto& ag = *static_cast<const PreCompressorSettings*>(args.record);
        target_scale = ag.AgTarget;
        channel_separation = ag.AgChSep;
        ratio = ag.AgRat;
        db_ratio = ag.AgRatDb;
    } else {
        target_scale = args.value;
    }
    process(args.context, args.aux_area, *args.format, args.work_area, args.signal);
}

ChainStage* build_ag2_module(const ChainModuleRequest& request) {
    try {
        return new Ag2Module(static_cast<const PreCompressorBassSettings*>(request.record));
    } catch (const std::bad_alloc&) {
        note_allocation_failure();
        return nullptr;
    }
}

float bass_protection_level_factor(const CommonSettings& s) {
    const float half_pi = 1.5707964f;
    const float x = 327.68f * s.LdBsFilt;
    const float shape = std::sqrt(std::max(0.0f, 0.01f * s.LdBsShap));
    float a = half_pi / (x + 1e-25f) * shape * 0.0001f;
    a = std::clamp(a, -half_pi, half_pi);
    const float y = 10000.0f * x * std::sin(a) / (std::sin(half_pi * shape) + 1e-25f);
    return 1.0f + (std::max(1.0f, y) - 1.0f) * 1.4f;
}

}  // namespace vantrel
