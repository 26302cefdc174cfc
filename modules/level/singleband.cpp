/*
 * Runs a stereo block through one of two compressor stages, each a thin wrapper that copies a
 * settings section and feeds it to a separate level engine. The power form drives a level
 * processor from a measured signal and writes to a separate output, while the spectrum form
 * changes the signal in place. Blocks have an effect only after a set-up, and a reset clears
 * running state but keeps that set-up. Meters are published after each processed block.
 */
#include "modules/level/singleband.h"

#include <algorithm>

#include "engine/stream_format.h"
#include "engine/window_set.h"

namespace vantrel {

Sb1PowerModule::Sb1PowerModule(const SinglebandCompressorSettings* sb_settings)
    : level_processor_(std::make_unique<PowerLevelProcessor>()) {
    if (sb_settings != nullptr) prepare(*sb_settings);
    // Qualified because virtual dispatch in a constructor stops at this class anyway. It runs
    // after the set-up, whose values it applies again.
    Sb1PowerModule::reset();
}

void Sb1PowerModule::prepare(const SinglebandCompressorSettings& sb_settings) {
    settings_ = sb_settings;
    has_settings_ = true;
    configure_processor();
}

// Starts from the processor's current settings and changes only four kinds of field, so the gate,
// coupling and knee values written by reset() survive a new set-up.
void Sb1PowerModule::configure_processor() {
    PowerLevelSettings p = level_processor_->settings();
    p.attack_speed = settings_.SiAgUpSp;
    p.decay_speed = settings_.SiAgDnSp;
    p.target_level[0] = p.target_level[1] = target_of(settings_.SiAgMaxV);
    p.peak_ratio[0] = p.peak_ratio[1] = settings_.SiRmPA1;
    level_processor_->configure(p);
}

Sb1PowerModule::~Sb1PowerModule() = default;

void Sb1PowerModule::reset() {
    level_processor_->reset();
    PowerLevelSettings p = level_processor_->settings();
    p.gate_level = 0.0f;
    p.coupling = 1.0f;
    p.scaled_gains = 1;
    p.soft_knee = 0;
    level_processor_->configure(p);
    // The processor's reset restores its own speeds and targets; the
    // section's come back from the set-up's copy.
    if (has_settings_) configure_processor();
}

void Sb1PowerModule::process(const Sb1PowerCall& call) {
    const StreamFormat* format = call.block.format;
    // An early return leaves `output` unwritten and the meters at their last values.
    if (!has_settings_ || format == nullptr || call.measured == nullptr || call.signal == nullptr ||
        call.output == nullptr)
        return;
    const int32_t frames = format->size;
    if (frames < 1 || frames > PowerLevelProcessor::kMaxFrames) return;
    // Per-channel measurement (neither multiplex mode), with the speeds,
    // target and peak ratio the set-up gave the processor.
    PowerLevelProcessor& p = *level_processor_;
    p.run(call.block.context, *format, call.measured, call.signal, call.output, frames, 0.0f, 0);
    publish_meters();
}

Sb1GainSettings sb1_gain_settings(const SinglebandCompressorSettings& s) {
    Sb1GainSettings g;
    g.floor = 0.0f;
    g.rest_gain = s.SiMaxVol;
    g.threshold = s.limit;
    g.release = s.SiDownSp;
    g.attack = s.SiUpSp;
    g.offset = s.SiCoLi;
    return g;
}

Sb1SpectrumModule::Sb1SpectrumModule(const SinglebandCompressorSettings* sb_settings) {
    if (sb_settings != nullptr) prepare(*sb_settings);
    Sb1SpectrumModule::reset();
}

// Gains, ramps and history stay as they are, so a set-up between blocks continues from the current
// gain.
void Sb1SpectrumModule::prepare(const SinglebandCompressorSettings& sb_settings) {
    settings_ = sb_settings;
    core.settings = sb1_gain_settings(sb_settings);
    has_settings_ = true;
}

void Sb1SpectrumModule::reset() {
    // The saved copies restart too, otherwise the next overlap replay would begin from the old
    // gain.
    core.gain = core.saved_gain = {1.0f, 1.0f};
    core.ramp = core.saved_ramp = {0.0f, 0.0f};
    core.channel = 0;
    std::fill(core.history.begin(), core.history.end(), 0.0f);
}

void Sb1SpectrumModule::process(const BufferCall& call) {
    const StreamFormat* format = call.block.format;
    if (!has_settings_ || format == nullptr || call.signal == nullptr || format->windows == nullptr)
        return;
    const int32_t frames = format->size;
    // The window tables must have been built for exactly this frame count, since the core reads
    // them alongside the block.
    if (frames < 1 || format->windows->built_size != frames) return;
    // The previous block's tail joins this block's head in the stream
    // (synthesis ratio x analysis window overlap-add to 1); the body is
    // measured with the window undone.
    core.overlap_pairs = format->overlap;
    core.process(format->windows->synthesis_ratio, format->windows->inv_window, call.signal,
                 frames);
    publish_meters();
}

void Sb1PowerModule::publish_meters() {
    if (level_processor_ == nullptr) return;
    level_meter.publish(*level_processor_);
    // Taken after publishing, so a requested restart first shows at the next publish.
    if (restart_meters.take()) level_processor_->restart_headroom_hold();
}

// With a rest gain of 2, a channel gain of 1 shows as about 0.5; the small constant keeps a rest
// gain of 0 from dividing by zero.
void Sb1SpectrumModule::publish_meters() {
    for (int c = 0; c < 2; ++c)
        meter_level[static_cast<std::size_t>(c)].set(core.gain[static_cast<std::size_t>(c)] /
                                                     (1e-5f + core.settings.rest_gain));
}

}  // namespace vantrel
