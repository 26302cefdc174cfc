/*
 * Turns the phase of a block's spectrum, channel by channel, by a stored table of cosines and
 * sines. The chain's entry point sets rate and order, lets the curve be refreshed, then hands
 * blocks of matching length to the channel loop, which transforms, rotates and transforms back in
 * place. The order must be set before the curve refresh, since both depend on the same sizes.
 */
#include "modules/stereo/phase_rotator_core.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "engine/error_slot.h"
#include "engine/fft_specs.h"
#include "engine/stream_format.h"

namespace vantrel {

namespace {

constexpr int32_t kMaxChannels = 8;

}  // namespace

PhaseRotatorCore::PhaseRotatorCore(const PhaseRotatorSettings* rotator_settings) : settings(rotator_settings) {
    curve_cos.fill(1.0f);
    curve_sin.fill(0.0f);
    set_order(kRotatorMaxOrder);
}

PhaseRotatorCore::~PhaseRotatorCore() = default;

// Order 13 becomes 12, whose 2048 half-size bins just fill the tables; order 0 becomes 1.
void PhaseRotatorCore::set_order(int32_t order) {
    // The curve tables hold 2048 bins.
    ChainModule::set_order(std::clamp(order, 1, kRotatorMaxOrder));
}

void PhaseRotatorCore::apply_curve(float* spectrum) const {
    const int32_t half = std::min(half_size, kRotatorMaxHalf);
    for (int32_t k = 0; k < half; ++k) {
        const float a = spectrum[2 * k];
        const float b = spectrum[2 * k + 1];
        const float c = curve_cos[static_cast<std::size_t>(k)];
        const float s = curve_sin[static_cast<std::size_t>(k)];
        // Complex product (a + jb)(c - js): with c = 0 and s = 1, the bin 1 + 0j becomes 0 - 1j.
        spectrum[2 * k] = a * c + b * s;
        spectrum[2 * k + 1] = b * c - a * s;
    }
}

void PhaseRotatorCore::process_channels(const ModuleContextPair& context, float* block, int32_t channels,
                                        uint8_t& toggle) {
    attach_context(context);
    const bool downward = toggle != 0;
    // Flipped ahead of the early return, so the direction alternates even when no transform is
    // available.
    toggle = downward ? 0 : 1;
    const RealFft* fft = fft_spec(fft_order);
    if (fft == nullptr || block == nullptr) return;
    channels = std::clamp(channels, 0, kMaxChannels);
    const int32_t n = fft_size;
    for (int32_t k = 0; k < channels; ++k) {
        // Six channels downward run 5, 4 .. 0.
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

void PhaseRotatorCore::rotate(const PlanarCall& call) {
    if (call.signal == nullptr) return;
    const StageBlock& b = call.block;
    if (b.format != nullptr) {
        rate = b.format->rate;
        set_order(b.format->order);
    }
    update_curve();
    // The rotation is a circular filter of the FFT length: a block of any
    // other length passes unchanged.
    const int32_t frames = b.frames > 0 ? b.frames : (b.format != nullptr ? b.format->size : fft_size);
    // Returning here leaves the caller's toggle unflipped.
    if (frames != fft_size) return;
    // Without a caller's toggle each block runs upward from channel 0.
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    const ModuleContextPair none;
    process_channels(b.context != nullptr ? *b.context : none, call.signal, b.channels, toggle);
}

}  // namespace vantrel
