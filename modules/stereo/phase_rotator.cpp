#include "modules/stereo/phase_rotator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "engine/stream_format.h"

namespace vantrel {

namespace {

constexpr int32_t kMaxChannels = 8;
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

PhaseRotator::PhaseRotator(const PhaseRotatorSettings* rotator_settings) {
    if (rotator_settings != nullptr) {
        settings_ = *rotator_settings;
        has_settings_ = true;
    }
    curve_cos.fill(1.0f);
    curve_sin.fill(0.0f);
    set_order(kRotatorMaxOrder);
    update_curve();  // the tables exist from the start, for 44,100 Hz
}

PhaseRotator::~PhaseRotator() = default;

void PhaseRotator::set_order(int32_t order) {
    // The curve tables hold 2048 bins.
    ChainModule::set_order(std::clamp(order, 1, kRotatorMaxOrder));
}

void PhaseRotator::prepare(const StreamFormat& format,
                           const PhaseRotatorSettings& rotator_settings) {
    settings_ = rotator_settings;
    has_settings_ = true;
    prepare(format);
}

void PhaseRotator::prepare(const StreamFormat& format) {
    rate = format.rate;
    set_order(format.order);
    update_curve();
}

void PhaseRotator::update_curve() {
    if (!has_settings_) return;
    const float start = std::max(1.0f, settings_.PrFrq);
    const float speed = std::max(1.0f, settings_.PrSpd);
    // Taken as written: a settings file may hold a smoothing outside 0 .. 1,
    // which lets v run away from F0 along the bins.
    const float m = settings_.PrSmoot;
    const float rotations = settings_.PrRot;
    if (rate == cached_rate_ && fft_size == cached_size_ && start == cached_start_ &&
        speed == cached_speed_ && m == cached_smoothing_ && rotations == cached_rotations_) {
        return;
    }
    cached_rate_ = rate;
    cached_size_ = fft_size;
    cached_start_ = start;
    cached_speed_ = speed;
    cached_smoothing_ = m;
    cached_rotations_ = rotations;

    const float r = rate != 0.0f ? rate : 44100.0f;
    const int32_t half = std::min(half_size, kRotatorMaxHalf);
    const float bin_hz = r * 0.5f / static_cast<float>(half_size);
    const float n = static_cast<float>(fft_size);
    const bool wobble = fft_order >= 11;
    float v = start;  // the frequency smoothed along the bins
    float u = 0.0f;   // the wobble's phase, in turns
    for (int32_t k = 0; k < half; ++k) {
        const float f = static_cast<float>(k) * bin_hz;
        v = v * m + std::max(f, start) * (1.0f - m);
        float c = 0.0f;
        if (wobble) {
            const float fw = std::max(0.0f, f - 200.0f);
            u = u + 40.96f * (1.0f / n) / (0.0005f * fw + 0.2f);
            c = std::min(1.0f, fw * 0.0000875f) * std::sin(2.0f * u * kPi);
        }
        float p = 2.0f * rotations + c - 2.0f * speed * rotations / (v - start + speed);
        // A bin on the curve's pole (v - F0 + S = 0, only where v has run
        // below F0) takes the turn the curve tends to far from it.
        if (!std::isfinite(p)) p = 2.0f * rotations + c;
        const auto i = static_cast<std::size_t>(k);
        curve_cos[i] = std::cos(p * kPi);
        curve_sin[i] = std::sin(p * kPi);
        float shown = p * n / 4096.0f;
        if (!(std::fabs(shown) < 1e6f))
            shown = std::isfinite(shown) ? std::fmod(shown, 2.0f) : 0.0f;
        while (shown < -1.0f) shown += 2.0f;
        while (shown > 1.0f) shown -= 2.0f;
        phase_table_[i] = shown;
    }
    curve_changed = 1;
    bins_below_10k_ = std::min(half_size, static_cast<int32_t>(10000.0f / r * n));
}

void PhaseRotator::apply_curve(float* spectrum) const {
    const int32_t half = std::min(half_size, kRotatorMaxHalf);
    for (int32_t k = 0; k < half; ++k) {
        const float a = spectrum[2 * k];
        const float b = spectrum[2 * k + 1];
        const float c = curve_cos[static_cast<std::size_t>(k)];
        const float s = curve_sin[static_cast<std::size_t>(k)];
        spectrum[2 * k] = a * c + b * s;
        spectrum[2 * k + 1] = b * c - a * s;
    }
}

void PhaseRotator::process_channels(const ModuleContextPair& context, float* block,
                                    int32_t channels, uint8_t& toggle) {
    attach_context(context);
    const bool downward = toggle != 0;
    toggle = downward ? 0 : 1;
    const RealFft* fft = transform(fft_order);
    if (fft == nullptr || block == nullptr) return;
    channels = std::clamp(channels, 0, kMaxChannels);
    const int32_t n = fft_size;
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = downward ? channels - 1 - k : k;
        float* x = block + static_cast<std::ptrdiff_t>(c) * kChannelStride;
        // The in-place spectrum takes two floats past the block; they belong
        // to the channel's spare room and are given back.
        const float spare0 = x[n];
        const float spare1 = x[n + 1];
        fft->forward(x, x);
        apply_curve(x);
        inverse_fft(x, fft_order);
        x[n] = spare0;
        x[n + 1] = spare1;
    }
}

void PhaseRotator::rotate(const PlanarCall& call) {
    if (call.signal == nullptr) return;
    const StageBlock& b = call.block;
    // The rotation is a circular filter of the FFT length: a block of any
    // other length passes unchanged.
    const int32_t frames =
        b.frames > 0 ? b.frames : (b.format != nullptr ? b.format->size : fft_size);
    if (frames != fft_size) return;
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    const ModuleContextPair none;
    process_channels(b.context != nullptr ? *b.context : none, call.signal, b.channels, toggle);
}

}  // namespace vantrel
