#include "modules/stereo/stereo_boost.h"

#include <algorithm>

#include "engine/block_helpers.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "modules/stereo/stereo_boost_bands.h"

namespace vantrel {

namespace {

// The energy of the side ((left - right) / 2) of channels 0 and 1.
double side_energy(const float* block, int32_t n) {
    double e = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double d = 0.5 * (static_cast<double>(block[i]) - block[kChannelStride + i]);
        e += d * d;
    }
    return e;
}

constexpr float kReverbHeadroom = 1.175f;

}  // namespace

StereoBoost::StereoBoost(const uint8_t* reverb_switch)
    : reverb_switch_(reverb_switch != nullptr ? *reverb_switch : uint8_t{0}) {
    bands = make_module<StereoBoostBandProcessor>();
    reverb_guard = make_module<SubBandBlock>();
    if (reverb_guard) reverb_guard->limit_on = 1;
    reset();
}

void StereoBoost::reset() {
    StereoBoostBandSettings& s = band_settings;
    s = StereoBoostBandSettings{};
    // Six band weights of 1: 49152 / 6 each (the refresh rewrites bands 1
    // to 5 before every block, and entry 0 is not read).
    s.band_maximum.fill(8192.0f);
    s.band_attack.fill(5e-5f);
    s.band_decay.fill(0.03f);
    s.field_6.fill(1.5f);
    s.band_frequency.fill(0.0f);
    s.band_factor.fill(1.0f);
    bands_refreshed_ = false;
}

void StereoBoost::prepare(uint8_t reverb_switch, const MultibandCompressorSettings& mb) {
    reverb_switch_ = reverb_switch;
    multiband_ = mb;
    has_multiband_ = true;
    refresh_band_settings(multiband_);
    bands_refreshed_ = true;
}

void StereoBoost::refresh_band_settings(const MultibandCompressorSettings& mb) {
    StereoBoostBandSettings& s = band_settings;
    for (std::size_t b = 1; b <= 5; ++b) {
        s.band_maximum[b] = mb.MbMaxB[2 * b - 1] + mb.MbMaxB[2 * b];
        s.band_attack[b] = (mb.MbUp_B[2 * b - 1] + mb.MbUp_B[2 * b]) * 0.5f;
        s.band_decay[b] = (mb.MbDowB[2 * b - 1] + mb.MbDowB[2 * b]) * 0.5f;
    }
    s.top_limit = mb.MbComLim;
    s.strength = mb.StBoStr;
    s.maximum_amplification = mb.StBoMxIn;
    s.multiplier = mb.StBoMult;
    s.never_below_input_level = mb.StBoAbov;
}

void StereoBoost::process(const StereoBoostCall& call) {
    if (call.signal == nullptr || call.block.format == nullptr) return;
    const StreamFormat& format = *call.block.format;
    if (has_multiband_ && !bands_refreshed_) {
        refresh_band_settings(multiband_);
        bands_refreshed_ = true;
    }
    if (reverb_guard) reverb_guard->rate = format.rate;
    const int32_t size = std::clamp(format.size, 0, kChannelStride);

    // The input raised by the headroom: the envelope the boost must keep to.
    const bool protect = reverb_switch_ != 0 && reverb_guard && format.pool != nullptr;
    float* before = nullptr;
    if (protect) {
        before = claim_ss_labelled(*format.pool, "incoming_before");
        for (int32_t ch = 0; ch < 2; ++ch)
            for (int32_t i = 0; i < size; ++i)
                before[ch * kChannelStride + i] =
                    call.signal[ch * kChannelStride + i] * kReverbHeadroom;
    }
    const double side_before = side_energy(call.signal, size);
    if (bands) {
        StereoBoostBandRun run;
        run.format = &format;
        run.context = call.block.context;
        run.work_a = call.block.aux_area;
        run.work_b = call.block.aux_area != nullptr ? call.block.aux_area + 4096 : nullptr;
        run.block = call.signal;
        run.settings = &band_settings;
        bands->run_bands(run);
    }
    if (protect) {
        // The limit takes the block, the reference and the geometry; the
        // chain's comparison buffer is not handed along, as the limit's own
        // arguments have no place for it and it reads none.
        reverb_guard->limit_to_reference(call.block.context, *format.pool, call.signal, before,
                                         format.order, format.overlap, format.overlap);
        release_ss(*format.pool, before);
    }
    meter_side.add(side_before, side_energy(call.signal, size), size);
}

}  // namespace vantrel
