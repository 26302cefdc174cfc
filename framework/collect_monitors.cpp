// The collect thread's monitors. After a chain's block has been joined into
// the output rings and the chain released, the completed hop of each ring
// is copied into the collect scratch and fed to the tap recorders (the
// transmitter output, the monitored audio and the third output), the FM
// spectrum analyser, the output RMS meter and, while it is switched on, the
// output tilt filter with its two recorders; then the recorders' read
// positions follow the block's latency (with the delossifier's delay).
#include <algorithm>

#include "engine/config/engine_objects.h"
#include "engine/dsp/spectrum_analyser.h"
#include "engine/tap_recorder.h"
#include "engine/block_helpers.h"
#include "framework/framework.h"
#include "output/output_rms_meter.h"

namespace vantrel {

namespace {

// n frames of `ring` from frame `start` (wrapping at `length`) into the
// planar scratch, `channels` channels, times `gain`.
void copy_hop(float* scratch, const float* ring, int32_t length, int32_t start, int32_t n,
              int32_t channels, float gain) {
    int32_t frame = floor_mod(start, length);
    for (int32_t j = 0; j < n; ++j) {
        const float* f = ring + static_cast<std::size_t>(frame) * kRingFrameFloats;
        for (int32_t k = 0; k < channels; ++k)
            scratch[static_cast<std::size_t>(k) * kChainBufferFloats + j] = f[k] * gain;
        if (++frame >= length) frame = 0;
    }
}

void push(TapSet& taps, int slot, const float* samples, int32_t n, int32_t chain) {
    if (TapRecorder* r = taps.recorder(slot)) r->push_block(samples, n, chain);
}

// The output tilt filter over the transmitter output's hop in the scratch,
// at `rate`, with the recorders of channel 0 before and after it.
void tilt_output(TapSet& taps, const MonitorSwitches& m, float rate, float* scratch, int32_t n,
                 int32_t channels, int32_t b) {
    TiltFilter& tilt = *m.tilt;
    tilt.rate = rate;
    tilt.update_coefficients();
    TapRecorder* before = taps.recorder(TapSet::kOutputBeforeTiltSlot);
    TapRecorder* after = taps.recorder(TapSet::kOutputAfterTiltSlot);
    const float g = 0.5f * m.tap_gain;
    float* ch0 = scratch;
    for (int32_t j = 0; j < n; ++j) {
        if (before != nullptr) before->push_value(ch0[j], g);
        const float y = tilt.process(ch0[j], 0);
        if (after != nullptr) after->push_value(y, g);
        ch0[j] = y;
    }
    if (before != nullptr) before->set_mark(b);
    if (after != nullptr) after->set_mark(b);
    for (int32_t k = 1; k < channels; ++k) {
        float* c = scratch + static_cast<std::size_t>(k) * kChainBufferFloats;
        for (int32_t j = 0; j < n; ++j) c[j] = tilt.process(c[j], k);
    }
}

}  // namespace

void Framework::run_monitors(int i, const DeliveredBlock& d) {
    const MonitorSwitches& m = d.monitor;
    if (m.on == 0 || m.taps == nullptr) return;
    TapSet& taps = *m.taps;
    const int32_t L = ring_length;
    const int32_t channels = std::clamp(d.channels, 1, kFrameworkChannels);
    const int32_t b = d.slot;
    float* scratch = collect_scratch.get();
    float* ch0 = scratch;
    // The recorders of a channel pair that take a one-channel block as two
    // take channel 0 twice: the scratch holds no channel 1 of that block.
    float* ch1 = channels > 1 ? scratch + kChainBufferFloats : scratch;
    OutputRmsMeter* meter = m.meter;
    if (meter != nullptr) meter->rate = m.meter_rate;
    SpectrumAnalyser* analyser = taps.analysers[0].get();
    auto hop_of = [](int32_t h) { return std::clamp(h, 0, kChainBufferFloats); };
    bool meter_fed = false;

    // The transmitter output.
    if (d.fed[OutputPort::Transmitter]) {
        const int32_t n = hop_of(out_hops[OutputPort::Transmitter]);
        copy_hop(scratch, output_rings[OutputPort::Transmitter].get(), L,
                 delivery[i][OutputPort::Transmitter], n, channels, 1.0f);
        // Channels 0 and 1, at most the block's channels: a one-channel
        // block feeds the first recorder alone.
        push(taps, TapSet::kOutputTapSlot, ch0, n, b);
        if (channels > 1) push(taps, TapSet::kOutputTapSlot + 1, ch1, n, b);
        push(taps, TapSet::kTiltDisplayTapSlot, ch0, n, b);
        if (m.analyser_on != 0 && analyser != nullptr) {
            analyser->rate = d.internal_base_rate;
            for (int32_t j = 0; j < n; ++j) analyser->push_sample(ch0[j]);
        }
        if (meter != nullptr && m.meter_from_third == 0) {
            if (m.meter_on != 0) {
                for (int32_t j = 0; j < n; ++j) meter->push_sample(ch0[j]);
            } else {
                meter->reset();
            }
            meter_fed = true;
        }
        if (m.output1_flag != 0)
            copy_hop(scratch, output_rings[OutputPort::TransmitterShaped].get(), L,
                     delivery[i][OutputPort::TransmitterShaped], n, channels, 1.0f);
        if (m.tilt_on != 0 && m.tilt != nullptr)
            tilt_output(taps, m, d.internal_base_rate, scratch, n, channels, b);
    }

    // The monitored audio: the processed output (the post amplifier applied
    // in its ring), or the input (pass-through and silence) through the post
    // amplifier's gain, at the input rate.
    {
        const int32_t n = hop_of(out_hops[OutputPort::Programme]);
        if (m.output_state == 2) {
            copy_hop(scratch, output_rings[OutputPort::Programme].get(), L,
                     delivery[i][OutputPort::Programme], n, channels, 1.0f);
        } else {
            copy_hop(scratch, input_ring.get(), L, d.input_start, n, channels, d.post_gain);
        }
        push(taps, TapSet::kMonitorTapSlot, ch0, n, b);
        push(taps, TapSet::kMonitorTapSlot + 1, ch1, n, b);
        if (!d.fed[OutputPort::Transmitter]) {
            push(taps, TapSet::kOutputTapSlot, ch0, n, b);
            push(taps, TapSet::kOutputTapSlot + 1, ch1, n, b);
        }
    }

    // The third output.
    {
        const int32_t n = hop_of(out_hops[OutputPort::Third]);
        copy_hop(scratch, output_rings[OutputPort::Third].get(), L, delivery[i][OutputPort::Third],
                 n, channels, 1.0f);
        if (meter != nullptr && !meter_fed) {
            if (m.meter_on != 0) {
                for (int32_t j = 0; j < n; ++j) meter->push_sample(ch0[j]);
            } else {
                meter->reset();
            }
        }
        push(taps, TapSet::kThirdOutputTapSlot, ch0, n, b);
        push(taps, TapSet::kThirdOutputTapSlot + 1, ch1, n, b);
    }

    // The display delays of the block's latency (seconds at the base rate):
    // the overlap, or half of it, and what the delossifier holds back.
    const float r = std::max(1.0f, d.base_rate);
    const float overlap = static_cast<float>(d.base_overlap);
    const float held = static_cast<float>(m.delossifier_delay);
    taps.resize((overlap + held) / r, (0.5f * overlap + held) / r, b);
    stats_frames = 0;
}

}  // namespace vantrel
