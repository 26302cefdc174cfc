// The bass boost ("LP ETC"): the low band through a sine clipper at the
// clip level, back in place of the band.
#include <algorithm>
#include <cmath>

#include "engine/dsp/band_splitter.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "modules/level/bass_stages.h"

namespace vantrel {

namespace {

constexpr float kHalfPi = 1.5707964f;
// The meters' level scale: close to, but not exactly, the square root of 2.
constexpr float kMeterScale = 1.4144272f;
// Block orders below this are extended by reflection before filtering.
constexpr int32_t kLongOrder = 10;

// c x sin(g x v) with the argument held within +-pi/2: at most c in
// magnitude, pi/2 x (c g) x v for small v.
inline float sine_clip(float v, float g, float c) {
    return c * std::sin(std::clamp(g * v, -kHalfPi, kHalfPi));
}

}  // namespace

BassBoostModule::BassBoostModule(const BassBoostSettings* boost_settings) {
    difference_allowed = 0;
    BassBoostModule::reset();
    input_filter = std::make_unique<SpectralFilterModule>(0, 0, 0, uint8_t{0});
    output_filter = std::make_unique<SpectralFilterModule>(0, 0, 0, uint8_t{0});
    set_fft_order(fft_order);  // the filters at the module's order
    if (boost_settings != nullptr) prepare(*boost_settings);  // the filters exist
}

void BassBoostModule::prepare(const BassBoostSettings& boost_settings) {
    settings_ = boost_settings;
    has_settings_ = true;
    // The filters' band edges: the input filter takes the band out, the
    // output filter bounds the clipped band. Nothing else writes them.
    input_filter->band_window->upper_ramp_start = settings_.BbFrq1;
    input_filter->band_window->upper_edge = settings_.BbFrq2;
    output_filter->band_window->upper_ramp_start = settings_.BbHFrq1;
    output_filter->band_window->upper_edge = settings_.BbHFrq2;
}

BassBoostModule::~BassBoostModule() = default;

void BassBoostModule::reset() {
    peak_in_left = peak_in_right = held_in_left = held_in_right = 0.0f;
    peak_out_left = peak_out_right = held_out_left = held_out_right = 0.0f;
    meters_new_in = meters_new_out = 0;
    clip_level = 32768.0f;
    restart_held = 1;
}

void BassBoostModule::set_fft_order(int32_t n) {
    set_order(n);
    const int32_t m = n < kLongOrder ? n + 1 : n;
    input_filter->set_fft_order_subblocks(m);
    output_filter->set_fft_order_subblocks(m);
}

void clamp_to_envelope(float* buffer, const float* envelope, float level, int32_t frames) {
    const int32_t count = 4 * ((2 * frames) / 4);
    for (int32_t i = 0; i < count; ++i) {
        const float e = level * envelope[i];
        buffer[i] = std::max(-e, std::min(e, buffer[i]));
    }
}

void sine_clip_weighted(float* band, const float* unweight, const float* reweight, float gain,
                        float level, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const float x = std::clamp(gain * unweight[i] * band[i], -kHalfPi, kHalfPi);
        band[i] = level * reweight[i] * std::sin(x);
    }
}

void BassBoostModule::process(const BassBoostCall& call) {
    const StreamFormat* format = call.block.format;
    float* x = call.pairs;
    if (!has_settings_ || format == nullptr || format->pool == nullptr || x == nullptr ||
        input_filter == nullptr || output_filter == nullptr || call.block.aux_area == nullptr ||
        call.block.work_area == nullptr)
        return;
    const WindowSet* windows = format->windows;
    const int32_t n_frames = format->size;
    if (windows == nullptr || windows->built_size != n_frames || format->order < 1 ||
        n_frames != (int32_t{1} << format->order))
        return;
    clip_level = call.clip_level;
    difference_allowed = call.difference_allowed;
    attach_context(call.block.context);
    const float s = settings_.BbStren;
    rate = format->rate;
    const float drive = 2.0f * std::max(0.01f, settings_.BbDrive);
    const float undrive = 1.0f / drive;
    if (format->order != fft_order) set_fft_order(format->order);
    input_filter->rate = rate;
    output_filter->rate = rate;

    const bool long_block = fft_order >= kLongOrder;
    const int32_t k = long_block ? 1 : 2;
    const int32_t values = 2 * n_frames;  // the block's own floats
    const int32_t filter_frames = k * n_frames;
    const float* P = windows->inv_window_pairs;
    const float* Q = windows->floored_window_pairs;
    const float* w = windows->analysis_pairs;
    ScratchPool& pool = *format->pool;
    ScopedSlot low_slot(pool, "j_low_arr (bassboost_on)");
    float* low = low_slot.get();
    if (low == nullptr) return;
    const ModuleContextPair* ctx = call.block.context;
    float* band = call.block.aux_area;
    float* spectrum = call.block.work_area;
    const float c = clip_level;

    // The drive in front of the clipper; short blocks are unweighted and
    // extended by their mirror image (the mirrored frames take the drive
    // once more).
    if (long_block) {
        for (int32_t i = 0; i < values; ++i) x[i] *= drive;
    } else {
        for (int32_t i = 0; i < values; ++i) x[i] = drive * P[i] * x[i];
        for (int32_t j = 0; 2 * j < n_frames; ++j) {
            for (int32_t ch = 0; ch < 2; ++ch) {
                x[2 * (n_frames + j) + ch] = drive * x[2 * (n_frames - 1 - j) + ch];
                x[2 * (2 * n_frames - 1 - j) + ch] = drive * x[2 * j + ch];
            }
        }
    }

    // The low band out of the block.
    float removal = s;
    if (settings_.BbPreLou != 0) {
        // Band samples above the clip level stay in the remainder, so louder
        // peaks pass unclipped.
        split_bands(*input_filter, ctx, band, spectrum, x, low, nullptr, filter_frames, 0, 2, 1);
        if (long_block) {
            clamp_to_envelope(low, w, c, n_frames);
        } else {
            for (int32_t i = 0; i < 2 * values; ++i) low[i] = std::clamp(low[i], -c, c);
        }
        split_bands(*input_filter, ctx, band, spectrum, low, nullptr, nullptr, filter_frames, 2, 1,
                    1);
    } else if (s > 0.99f && s < 1.01f) {
        split_bands(*input_filter, ctx, band, spectrum, x, low, nullptr, filter_frames, 3, 2, 1);
        removal = 0.0f;  // the splitter took the band out whole
    } else {
        split_bands(*input_filter, ctx, band, spectrum, x, low, nullptr, filter_frames, 0, 2, 1);
    }
    if (removal != 0.0f)
        for (int32_t i = 0; i < values; ++i) x[i] -= removal * low[i];
    double in_energy[2] = {0.0, 0.0};
    for (int32_t f = 0; f < n_frames; ++f) {
        in_energy[0] += static_cast<double>(low[2 * f]) * low[2 * f];
        in_energy[1] += static_cast<double>(low[2 * f + 1]) * low[2 * f + 1];
    }

    // The sine clipper, then the output filter.
    const float g = kHalfPi / std::max(1e-6f, c);
    if (long_block) {
        sine_clip_weighted(low, P, Q, g, c, values);
    } else {
        for (int32_t i = 0; i < 2 * values; ++i) low[i] = sine_clip(low[i], g, c);
    }
    split_bands(*output_filter, ctx, band, spectrum, low, nullptr, nullptr, filter_frames, 2, 1, 1);

    // The clipped band back in, the drive undone (only the first N frames
    // of a short block are output).
    double out_energy[2] = {0.0, 0.0};
    const bool difference = settings_.BbDiff != 0 && difference_allowed != 0;
    const float sg = s * undrive;
    for (int32_t i = 0; i < values; ++i) {
        const float l = low[i];
        out_energy[i & 1] += static_cast<double>(l) * l;
        float y = difference ? sg * l : (x[i] + s * l) * undrive;
        if (!long_block) y *= Q[i];
        x[i] = y;
    }

    // Meters: band levels relative to the clip level.
    const float q = 1.0f / std::max(1e-5f, c);
    const float nf = static_cast<float>(n_frames);
    const float in_l = std::sqrt(static_cast<float>(in_energy[0]) / nf);
    const float in_r = std::sqrt(static_cast<float>(in_energy[1]) / nf);
    const float out_l = std::sqrt(static_cast<float>(out_energy[0]) / nf) * s + in_l * (1.0f - s);
    const float out_r = std::sqrt(static_cast<float>(out_energy[1]) / nf) * s + in_r * (1.0f - s);
    update_meters({in_l, in_r, out_l, out_r}, q);
}

void BassBoostModule::update_meters(const std::array<float, 4>& levels, float q) {
    // A request the statistics made before this block's meters starts the
    // new hold with this block, so every block counts in one period.
    if (restart_meters.take()) restart_held = 1;
    auto meter = [this](float& peak, float& held, float v) {
        peak = std::max(peak, v);
        held = restart_held != 0 ? v : std::max(held, v);
    };
    meter(peak_in_left, held_in_left, kMeterScale * levels[0] * q);
    meter(peak_in_right, held_in_right, kMeterScale * levels[1] * q);
    meter(peak_out_left, held_out_left, kMeterScale * levels[2] * q);
    meter(peak_out_right, held_out_right, kMeterScale * levels[3] * q);
    restart_held = 0;
    meters_new_in = meters_new_out = 1;
    publish_meters();
}

void BassBoostModule::publish_meters() {
    meter_held[0].set(held_in_left);
    meter_held[1].set(held_in_right);
    meter_held[2].set(held_out_left);
    meter_held[3].set(held_out_right);
}

}  // namespace vantrel
