// The second stage's advanced bass protection of channels 0 and 1 together:
// each channel's bands clipped at their own levels as in the per-channel
// protection, but with one deep-bass clip level for the pair (the average of
// the two channels' curves), one voice analysis of the mids over both
// channels, and one highs gain from both channels' energies, so that the
// stereo pair keeps its balance through the protection. Channel 1's share of
// each step runs on the chain's first worker when there is one; the threads
// then touch only their own channel, so the result is the same either way.
//
// Everything the pass reads was made from this block (the channel stage's
// bands, or with `COMPOST` the bands it splits from the block here) or
// follows the stream whichever chain clips the block (the channels' shared
// bass history, which also holds the voice factor), so the result does not
// depend on the number of chains.

#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"

namespace vantrel {

namespace {

constexpr int32_t kRunFloats = 4608;  // one channel's run of the clipper's buffers

float* run(float* base, int32_t c) { return base + static_cast<std::ptrdiff_t>(c) * kRunFloats; }

float clamp01(float x) { return std::min(1.0f, std::max(0.0f, x)); }

}  // namespace

float ClipSecondStage::bass_offset(int32_t order) {
    return static_cast<float>(std::min(150, std::max(0, (13 - order) * 30)));
}

float ClipSecondStage::joint_mids_level(const std::array<float, 2>& peaks,
                                        const std::array<ClipChannel::VoiceBandSums, 2>& v,
                                        float& mid_gain, float& voice_factor, float mids_level,
                                        bool voice_detect) {
    // Each sum starts at 1 on each channel; the pair's sum starts at 1 once.
    const auto pair = [](float a, float b) { return a + b - 1.0f; };
    const float a1 = pair(v[0].mids, v[1].mids);
    const float a2 = pair(v[0].clipped, v[1].clipped);
    const float a3 = pair(v[0].sum, v[1].sum);
    const float a4 = pair(v[0].clipped_rise, v[1].clipped_rise);
    const float a5 = pair(v[0].sum_rise, v[1].sum_rise);
    const float divisor = std::max(0.0f, 1.0f - a3 / a1);
    const float r = divisor > 0.0f ? std::max(0.0f, 1.0f - a2 / a1) / divisor : 0.0f;
    const float q = (a5 / a4) * r;
    mid_gain = 1.0f + clamp01(1.0f - 0.4f * (q - 1.5f)) * (mid_gain - 1.0f);
    const float gm =
        std::max(std::max(0.5f, std::min(1.0f, 1.0f - (q - 6.0f) / 6.0f)), voice_factor);
    voice_factor = std::max(0.5f, std::min(1.0f, 1.0f - 0.4f * (q - 2.5f)));
    if (!voice_detect) return mids_level;
    const float peak = std::max(peaks[0], peaks[1]);
    return std::min(mids_level, std::max(gm * mids_level, clamp01(1.0f - peak / 32768.0f)));
}

void ClipSecondStage::run_bass_share(int32_t c) {
    ClipChannel* ch = ch_[static_cast<std::size_t>(c & 1)];
    BassShare& b = bass_share_[static_cast<std::size_t>(c & 1)];
    if (ch == nullptr) return;
    switch (b.phase) {
        case BassPhase::Levels:
            ch->band_ratio_pass(b.spectrum, static_cast<int32_t>(b.offset));
            return;
        case BassPhase::LowBands:
            ch->clip_deep_bass();
            ch->clip_upper_bass();
            ch->take_mids(b.spectrum, b.offset);
            return;
        case BassPhase::Mids: ch->clip_mids_at(b.mids_level, b.offset); [[fallthrough]];
        case BassPhase::Highs:
            ch->clip_highs(b.spectrum, b.offset, b.oversample);
            b.share = ch->resplit_bass();
            return;
        case BassPhase::Finish:
            ch->close_bass_protection(b.spectrum, b.block, b.oversample);
            if (ch->p.LdProDIF)
                for (int32_t i = 0; i < size_; ++i) b.block[i] -= ch->w.diff[i];
            return;
    }
}

void ClipSecondStage::run_bass_phase(BassPhase phase, int32_t code) {
    bass_share_[0].phase = bass_share_[1].phase = phase;
    if (worker_ready()) {
        sub_job_.code = code;
        post_worker();
        run_bass_share(0);
        wait_worker();
    } else {
        run_bass_share(0);
        run_bass_share(1);
    }
}

void ClipSecondStage::bass_protection_pass(float* scratch, const std::array<float*, 2>& io) {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    if (c0 == nullptr || c1 == nullptr || scratch == nullptr) return;
    const int32_t n = size_;
    const float offset = bass_offset(order_);
    for (int32_t c = 0; c < 2; ++c) {
        ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
        BassShare& b = bass_share_[static_cast<std::size_t>(c)];
        b.block = io[static_cast<std::size_t>(c)];
        b.spectrum = run(scratch, c);
        b.offset = offset;
        b.oversample = block_.oversample != 0;
        if (ch->p.LdProDIF) std::copy_n(b.block, n, ch->w.diff);
        forward_into(b.block, b.spectrum, order_);
    }
    if (block_.low_frequencies) {
        // The bands split from this block: each channel's deep-bass clip
        // level, then one for both.
        run_bass_phase(BassPhase::Levels, kSubJobBassLevels);
        float* l0 = c0->w.bass_clip_image;
        float* l1 = c1->w.bass_clip_image;
        for (int32_t i = 0; i < n; ++i) l0[i] = l1[i] = 0.5f * (l0[i] + l1[i]);
        run_bass_phase(BassPhase::LowBands, kSubJobBassBands);
        // One voice analysis of the mids over both channels.
        float mids = c0->p.LdMdClip;
        if (c0->p.LdVoice || c0->band_gain_mid > 1.0f) {
            const ClipChannel::VoiceBandLevels v0 = c0->voice_band_levels();
            const ClipChannel::VoiceBandLevels v1 = c1->voice_band_levels();
            const float e = v0.envelope_sum;
            const float level =
                32768.0f - (e > 0.0f ? std::max(v0.deep_bass_sum, v1.deep_bass_sum) / e : 0.0f);
            const std::array<ClipChannel::VoiceBandSums, 2> sums{c0->voice_band_sums(level),
                                                                 c1->voice_band_sums(level)};
            float gain = c0->band_gain_mid;
            mids =
                joint_mids_level({v0.deep_bass_peak, v1.deep_bass_peak}, sums, gain,
                                 c0->history->mids_gain_memory, c0->p.LdMdClip, c0->p.LdVoice != 0);
            c0->band_gain_mid = c1->band_gain_mid = gain;
        }
        bass_share_[0].mids_level = bass_share_[1].mids_level = mids;
        run_bass_phase(BassPhase::Mids, kSubJobBassBands);
    } else {
        run_bass_phase(BassPhase::Highs, kSubJobBassBands);
    }
    // One highs gain from both channels' energies.
    const ClipChannel::HighsShare s0 = bass_share_[0].share, s1 = bass_share_[1].share;
    const float g =
        ClipChannel::highs_share_gain(c0->band_gain_high, s0.highs + s1.highs, s0.bass + s1.bass);
    c0->band_gain_high = c1->band_gain_high = g;
    run_bass_phase(BassPhase::Finish, kSubJobBassFinish);
}

}  // namespace vantrel
