#include "modules/stereo/convolver.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/block_helpers.h"
#include "engine/dsp/small_maths.h"
#include "modules/stereo/phase_rotator.h"
#include "modules/shared/stereo_helpers.h"

namespace vantrel {

namespace {

constexpr int32_t kImpulseAt = 2048;
constexpr int32_t kMeasureOrder = 12;  // the rotator's response is measured at 4096 points
constexpr int32_t kMeasureSize = 4096;
constexpr int32_t kMaxAhead = 100;
constexpr int32_t kMaxBack = 400;
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

// ------------------------------------------------------------------ the filter

ImpulseResponseFir::ImpulseResponseFir() {
    reset();
    taps.fill(0.0f);
    for (auto& l : delay_line) l = FirLine<kLength>{};
}

void ImpulseResponseFir::reset() {
    for (auto& s : input_store) s.fill(0.0f);
    look_ahead = 20;
    look_back = 112;
}

void ImpulseResponseFir::push_sample(float& q, int32_t ch) {
    q = fir_length >= 0
            ? delay_line[static_cast<std::size_t>(ch)].push(q, taps.data(), fir_length + 1, 0)
            : 0.0f;
}

void ImpulseResponseFir::process(const OverlapWindows& win, float* block, int32_t channels,
                                 uint8_t& toggle) {
    fir_length = look_ahead + look_back;
    OverlapWindows w = win;
    w.frames = std::min(w.frames, kLength);
    w.overlap = std::min(w.overlap, w.frames / 2);
    for_each_channel(channels, toggle, [&](int32_t ch) {
        const auto c = static_cast<std::size_t>(ch);
        run_overlapped(
            w, planar_channel(block, ch), input_store[c].data(), w.edge, 0.0f,
            [&](float& q) { push_sample(q, ch); }, [&] { saved_line[c] = delay_line[c]; },
            [&] { delay_line[c] = saved_line[c]; });
    });
}

// --------------------------------------------------------------- the convolver

// The measurement's impulse response and the two spectra of the
// correction are the convolver's own arrays, not scratch slots: they are
// made once here, and the measurement runs at set-up, outside the blocks
// and their scratch pool.
ImpulseResponseConvolver::ImpulseResponseConvolver() {
    fir = make_module<ImpulseResponseFir>();
    response_ = make_aligned_array<float>(kMeasureSize + 2);
    taps_spectrum_ = make_aligned_array<float>(kMeasureSize + 2);
    impulse_spectrum_ = make_aligned_array<float>(kMeasureSize + 2);
    bin_corrections.fill(1.0f);
    reset();
}

void ImpulseResponseConvolver::reset() {
    cached_start_ = cached_speed_ = cached_smoothing_ = cached_rotations_ = 0.0f;
    cached_bins_ = -1;
    cached_size_ = -1;
    cached_ahead_ = -1;
    cached_back_ = -1;
}

void ImpulseResponseConvolver::rebuild(PhaseRotator& rotator, int32_t n, int32_t order) {
    const int32_t A = fir->look_ahead;
    const int32_t B = fir->look_back;
    const int32_t D = A + B;
    const ModuleContextPair none;
    uint8_t toggle = 0;

    // The rotator's response to an impulse at 2048, at 4096 points; the
    // rotator then goes back to the block's order. The rotator's set-up has
    // stored the stream's rate before this runs, also when its own stage is
    // off, so the response is measured at the rate it is applied at: a
    // measurement at 44,100 Hz would move every turn of the curve by the
    // ratio of the two rates at 48 or 32 kHz.
    float* ir = response_.get();
    std::fill_n(ir, kMeasureSize, 0.0f);
    ir[kImpulseAt] = 1.0f;
    rotator.set_order(kMeasureOrder);
    rotator.update_curve();
    rotator.process_channels(none, ir, 1, toggle);
    rotator.set_order(order);
    rotator.update_curve();
    // Taps: the response from B samples after the impulse back to the
    // samples before it, so that tap j acts on the input j samples old.
    for (int32_t i = 0; i < ImpulseResponseFir::kLength; ++i) {
        const int32_t at = kImpulseAt + B - i;
        fir->taps[static_cast<std::size_t>(i)] = at >= 0 ? ir[at] : 0.0f;
    }

    // The level the cut leaves per bin: a unit impulse's spectrum against
    // that of the taps with raised-cosine fades at both ends, summed over
    // the block bin's span of the 4096-point spectra.
    float* j = taps_spectrum_.get();
    float* k = impulse_spectrum_.get();
    std::fill_n(j, kMeasureSize + 2, 0.0f);
    std::fill_n(k, kMeasureSize + 2, 0.0f);
    k[0] = 1.0f;
    std::copy_n(fir->taps.data(), D + 1, j);
    const int32_t h = std::min(A, B) / 2;
    for (int32_t i = 0; i < h; ++i) {
        const float g =
            0.5f - 0.5f * std::cos(kPi * static_cast<float>(i + 1) / static_cast<float>(h));
        j[i] *= g;
        j[D - i] *= g;
    }
    fft_forward_in_place(*this, j, kMeasureOrder);
    fft_forward_in_place(*this, k, kMeasureOrder);
    const int32_t s = kMeasureSize / n;
    for (int32_t i = 0; i < n / 2; ++i) {
        float sk = 0.0f;
        float sj = 0.0f;
        for (int32_t b = std::max(0, i * s - s); b <= std::min(i * s + s, kMeasureSize / 2); ++b) {
            sk += bin_magnitude(k, b);
            sj += bin_magnitude(j, b);
        }
        const float ratio = sj > 0.0f ? sk / sj : 2.0f;
        bin_corrections[static_cast<std::size_t>(i)] = std::clamp(ratio, 0.5f, 2.0f);
    }
    bin_corrections[0] = 1.0f;
    bin_corrections[1] = 0.5f + 0.5f * bin_corrections[1];
}

void ImpulseResponseConvolver::prepare(const StreamFormat& format,
                                       const PhaseRotatorSettings& cut_settings,
                                       PhaseRotator& rotator) {
    if (fir == nullptr || !response_ || !taps_spectrum_ || !impulse_spectrum_) return;
    const int32_t order = std::clamp(format.order, 1, kMeasureOrder);
    const int32_t n = int32_t{1} << order;
    order_ = order;
    prepared_ = true;
    // Rebuild when the rotator's curve, the block's FFT size or the cut
    // changed. The test runs at the set-up step, where every one of these
    // can change, rather than at every block: between two set-ups none of
    // them does, so a block would only find them equal.
    const PhaseRotatorSettings& pr = rotator.curve_settings();
    const int32_t A = std::clamp(cut_settings.MbIAhead, 0, kMaxAhead);
    const int32_t B = std::clamp(cut_settings.MbIBack, 0, kMaxBack);
    if (pr.PrFrq == cached_start_ && pr.PrSpd == cached_speed_ &&
        pr.PrSmoot == cached_smoothing_ && rotator.bins_below_10k() == cached_bins_ &&
        pr.PrRot == cached_rotations_ && n == cached_size_ && A == cached_ahead_ &&
        B == cached_back_)
        return;
    cached_start_ = pr.PrFrq;
    cached_speed_ = pr.PrSpd;
    cached_smoothing_ = pr.PrSmoot;
    cached_rotations_ = pr.PrRot;
    cached_size_ = n;
    cached_ahead_ = A;
    cached_back_ = B;
    fir->look_ahead = A;
    fir->look_back = B;
    rebuild(rotator, n, order);
    // The rotator's count as it stands at the block's order again (the
    // measurement at 4096 points changed it on the way), so that an
    // unchanged curve rebuilds no more at the next set-up step.
    cached_bins_ = rotator.bins_below_10k();
}

void ImpulseResponseConvolver::process(const ConvolverCall& call) {
    if (!prepared_ || call.signal == nullptr || call.block.format == nullptr || fir == nullptr)
        return;
    attach_context(call.block.context);
    const StreamFormat& format = *call.block.format;
    const int32_t order = order_;
    const int32_t n = int32_t{1} << order;
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;

    const int32_t frames = call.block.frames > 0 ? call.block.frames : format.size;
    fir->process(overlap_windows(&format, frames), call.signal, call.block.channels, toggle);

    // The level correction, per channel in toggle order, on the block's
    // bins below Nyquist.
    if (frames != n) return;
    for_each_channel(call.block.channels, toggle, [&](int32_t ch) {
        filter_in_frequency(*this, planar_channel(call.signal, ch), order, [&](float* x) {
            for (int32_t i = 0; i < n / 2; ++i) {
                x[2 * i] *= bin_corrections[static_cast<std::size_t>(i)];
                x[2 * i + 1] *= bin_corrections[static_cast<std::size_t>(i)];
            }
        });
    });
}

}  // namespace vantrel
