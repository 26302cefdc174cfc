// The second stage's advanced bass protection of channels 0 and 1 together:
// the bands of both channels clipped as the multiplex they form, at 4x (the
// joint clip of all bands at 16x with the upsampled highs clipping), so that
// bass and mid peaks between samples are caught as the composite carries
// them; one deep-bass clip level for the pair (the average of the two
// channels' curves), one voice analysis of the mids over both channels, and
// one highs gain from both channels' energies. The clips run as two halves
// when the stage splits (the second on the chain's first worker when there
// is one), and each channel's own filtering steps with channel 1 on that
// worker; the threads touch only their own half or channel, so the result is
// the same either way.
//
// Everything the pass reads was made from this block (the channel stage's
// bands, or with `COMPOST` the bands it splits from the block here) or
// follows the stream whichever chain clips the block (the channels' shared
// bass history, which also holds the voice factor), so the result does not
// depend on the number of chains.

#include <algorithm>
#include <cmath>

#include "engine/fft_resample.h"
#include "engine/dsp/small_maths.h"
#include "engine/unit_clamp.h"
#include "modules/clip/clip_channel.h"
#include "modules/clip/clip_second_stage.h"
#include "modules/clip/spectral_bins.h"

namespace vantrel {

namespace {

constexpr int32_t kRunFloats = 4608;  // one channel's run of the clipper's buffers

float* run(float* base, int32_t c) { return base + static_cast<std::ptrdiff_t>(c) * kRunFloats; }

}  // namespace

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
        case BassPhase::Limit: ch->limit_to_ceilings(b.limited); return;
        case BassPhase::Finish:
            ch->mix_low_residual(b.block);
            if (ch->p.highs_bass_strictness > 0)
                ch->limit_highs_residual(ch->bass_bands().partial, ch->w.high1ch_bass);
            ch->finish_bass_protection(b.spectrum, b.block);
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

void ClipSecondStage::limit_spectrum_pair(const std::array<float*, 2>& signals) {
    bass_share_[0].limited = signals[0];
    bass_share_[1].limited = signals[1];
    run_bass_phase(BassPhase::Limit, kSubJobBassBands);
}

void ClipSecondStage::extract_band_pair(const std::array<float*, 2>& spectra,
                                        const std::array<float*, 2>& destinations, float f1,
                                        float f2, float f3, float f4) {
    for (std::size_t c = 0; c < 2; ++c)
        ch_[c]->band_to_block(spectra[c], destinations[c], f1, f2, f3, f4);
}

void ClipSecondStage::highpass_spectra_pair(const std::array<float*, 2>& spectra, float f) {
    for (float* x : spectra) spectral_band_mask(x, size_, rate_, f, 1000.0f, -1.0f, -1.0f);
}

namespace {

using Bands = ClipChannel::BassBands;

template <typename F>
std::array<float*, 2> pair_of(const Bands (&b)[2], F member) {
    return {b[0].*member, b[1].*member};
}

}  // namespace

// The deep bass at the pair's clip level curve, then the upper bass at the
// clip envelope, each in a stepped series with bin limits and a hard clip;
// between them the deep bass's smooth slope and its split at strict clipping
// frequency 1, after them the split at frequency 2 and the mids taken from
// the blocks' spectra.
void ClipSecondStage::clip_low_bands(const Bands (&b)[2], const float* bass_curve,
                                     const float* bass_curve_split) {
    const ClipChannelParams& q = ch_[0]->p;
    const std::array<float*, 2> low = pair_of(b, &Bands::low);
    const std::array<float*, 2> lowmid = pair_of(b, &Bands::lowmid);
    if (q.smooth_slope)
        for (std::size_t c = 0; c < 2; ++c) std::copy_n(low[c], size_, ch_[c]->w.basscopy);
    const int32_t e = std::max(0, q.bass_strictness);
    const auto series = [this](PairClip clip, int32_t steps) {
        for (int32_t u = 0; u < steps; ++u) {
            clip.kind = PairClip::Kind::Stepped4x;
            clip.step = u + 1;
            clip.fraction = static_cast<float>(u) / static_cast<float>(std::max(steps - 1, 1));
            split_pair_clip(clip);
            limit_spectrum_pair(clip.signals);
        }
        clip.kind = PairClip::Kind::Hard4x;
        split_pair_clip(clip);
    };
    PairClip clip;
    clip.signals = low;
    clip.curve = bass_curve;
    clip.split_curve = bass_curve_split;
    series(clip, e);
    for (ClipChannel* ch : ch_) ch->finish_deep_bass();
    clip.signals = lowmid;
    clip.curve = level_curve_;
    clip.split_curve = split_level_curve_;
    series(clip, std::min(e, 2));
    for (std::size_t c = 0; c < 2; ++c) {
        ch_[c]->split_upper_bass();
        ch_[c]->take_mids(bass_share_[c].spectrum, bass_share_[c].offset);
    }
}

// One voice analysis of the mids over both channels: the mids level of the
// pair, and the mid gain of both channels. The voice factor is the pair's
// own from its previous block (the channels' stage keeps its memory apart).
float ClipSecondStage::pair_mids_level() {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    float mids = c0->p.LdMdClip;
    if (!(c0->p.LdVoice || c0->band_gain_mid > 1.0f)) return mids;
    const ClipChannel::VoiceBandLevels v0 = c0->voice_band_levels();
    const ClipChannel::VoiceBandLevels v1 = c1->voice_band_levels();
    const float e = v0.envelope_sum;
    const float level =
        32768.0f - (e > 0.0f ? std::max(v0.deep_bass_sum, v1.deep_bass_sum) / e : 0.0f);
    const std::array<ClipChannel::VoiceBandSums, 2> sums{c0->voice_band_sums(level),
                                                         c1->voice_band_sums(level)};
    float gain = c0->band_gain_mid;
    mids = joint_mids_level({v0.deep_bass_peak, v1.deep_bass_peak}, sums, gain,
                            c0->history->voice_factor, c0->p.LdMdClip, c0->p.LdVoice != 0);
    c0->band_gain_mid = c1->band_gain_mid = gain;
    return mids;
}

// The mids with the upper bass's part above 400 - V .. V + 500 Hz, hard
// clipped at their level three times around two bin limits.
void ClipSecondStage::clip_mid_band(const Bands (&b)[2], float mids_level) {
    const float v = bass_share_[0].offset;
    for (std::size_t c = 0; c < 2; ++c)
        ch_[c]->move_highs(b[c].lowmid, b[c].mid, 400.0f - v, v + 500.0f);
    PairClip clip;
    clip.signals = pair_of(b, &Bands::mid);
    clip.curve = level_curve_;
    clip.split_curve = split_level_curve_;
    clip.level = 32768.0f * mids_level;
    split_pair_clip(clip);
    for (int32_t pass = 0; pass < 2; ++pass) {
        limit_spectrum_pair(clip.signals);
        split_pair_clip(clip);
    }
}

// The highs (from a 5-6 kHz rise of the blocks' spectra, with the mids'
// part above 3.6-5 kHz) hard clipped at their level twice around one bin
// limit that also high-passes them from V + 500 Hz to 1 kHz.
void ClipSecondStage::clip_highs_band(const Bands (&b)[2]) {
    const float v = bass_share_[0].offset;
    const std::array<float*, 2> highs = pair_of(b, &Bands::highs);
    extract_band_pair({bass_share_[0].spectrum, bass_share_[1].spectrum}, highs, 5000.0f, 6000.0f,
                      -1.0f, -1.0f);
    for (std::size_t c = 0; c < 2; ++c) ch_[c]->move_highs(b[c].mid, highs[c], 3600.0f, 5000.0f);
    PairClip clip;
    clip.signals = highs;
    clip.curve = level_curve_;
    clip.split_curve = split_level_curve_;
    // 5 % lower with the caller's highs margin.
    clip.level = 32768.0f * ch_[0]->p.LdHiClip * (block_.highs_margin ? 0.95f : 1.0f);
    split_pair_clip(clip);
    for (std::size_t c = 0; c < 2; ++c) {
        forward_in_place(highs[c], order_);
        ch_[c]->limit_bin_magnitudes(highs[c], ch_[c]->bin_ceilings(), nullptr, size_, 1.0f, true);
    }
    highpass_spectra_pair(highs, v + 500.0f);
    for (float* x : highs) inverse_in_place(x, order_);
    split_pair_clip(clip);
}

// All bands clipped together (the sum, and the sum above the deep bass),
// and what the highs add to each beyond the clip of the bands below them:
// its bass (below 125-275 Hz), the bass mix (below 200-250 Hz), and its
// part above 1.2-3.6 kHz.
void ClipSecondStage::clip_joint_bands(const Bands (&b)[2], bool oversample) {
    const int32_t n = size_;
    for (const Bands& x : b)
        for (int32_t i = 0; i < n; ++i) {
            x.partial[i] = x.lowmid[i] + x.mid[i] + x.highs[i];
            x.sum[i] = x.partial[i] + x.low[i];
        }
    PairClip clip;
    clip.curve = level_curve_;
    clip.split_curve = split_level_curve_;
    // The upsampled highs clipping takes the sums to 16x only where the
    // call allows its oversampled clips; otherwise they clip at 4x as with
    // the switch off. Two accounts of this pass read differently here: the
    // pass's own steps pick the 16x joint clip by `LdBsHClp` alone and take
    // no oversampling switch, while the second stage's block flow and its
    // list of services hand the protection the call's oversampling switch as
    // what allows its oversampled clips. This reading fits both: with the
    // call oversampling, the switch alone picks the clip, as the pass's
    // steps say; without it the 16x clip is not allowed, as the block flow
    // says, and the sums clip at 4x like every clip of the series then. In
    // the program the two never part: the second stage runs only for the
    // composite clip, which the chain asks for only with its oversampled
    // clips on, and that switch is the call's oversampling switch.
    clip.kind =
        (oversample && ch_[0]->p.LdBsHClp) ? PairClip::Kind::Hard16x : PairClip::Kind::Hard4x;
    for (float* Bands::*band : {&Bands::sum, &Bands::partial}) {
        clip.signals = pair_of(b, band);
        split_pair_clip(clip);
    }
    clip.kind = PairClip::Kind::Hard4x;
    const std::array<float*, 2> below{ch_[0]->w.gap_original, ch_[1]->w.gap_original};
    clip.signals = below;
    for (std::size_t c = 0; c < 2; ++c)
        for (int32_t i = 0; i < n; ++i) below[c][i] = b[c].low[i] + b[c].lowmid[i] + b[c].mid[i];
    split_pair_clip(clip);
    for (std::size_t c = 0; c < 2; ++c) {
        float* d = ch_[c]->w.high1ch_bass;
        for (int32_t i = 0; i < n; ++i) d[i] = b[c].sum[i] - below[c][i];
        for (int32_t i = 0; i < n; ++i) below[c][i] = b[c].lowmid[i] + b[c].mid[i];
    }
    split_pair_clip(clip);
    for (std::size_t c = 0; c < 2; ++c) {
        ClipChannel* ch = ch_[c];
        float* d = ch->w.high1ch_bass;
        for (int32_t i = 0; i < n; ++i) b[c].partial[i] -= below[c][i];
        ch->lowpass_copy(d, ch->w.high1ch_bass_lows, 125.0f, 275.0f);
        ch->lowpass_copy(d, b[c].sum, 200.0f, 250.0f);
        ch->fft_band_filter(d, 1200.0f, 3600.0f, -1.0f, -1.0f);
        ch->fft_band_filter(b[c].partial, 1200.0f, 3600.0f, -1.0f, -1.0f);
    }
}

void ClipSecondStage::bass_protection_pass(float* scratch, const std::array<float*, 2>& io,
                                           bool oversample) {
    ClipChannel* c0 = ch_[0];
    ClipChannel* c1 = ch_[1];
    if (c0 == nullptr || c1 == nullptr || scratch == nullptr || level_curve_ == nullptr) return;
    const int32_t n = size_;
    const float offset = ClipChannel::bass_offset(order_);
    for (int32_t c = 0; c < 2; ++c) {
        ClipChannel* ch = ch_[static_cast<std::size_t>(c)];
        BassShare& b = bass_share_[static_cast<std::size_t>(c)];
        b.block = io[static_cast<std::size_t>(c)];
        b.spectrum = run(scratch, c);
        b.offset = offset;
        if (ch->p.LdProDIF) std::copy_n(b.block, n, ch->w.diff);
        forward_into(b.block, b.spectrum, order_);
    }
    // The stepped clips remember their overshoots from the first step on,
    // whatever mode the last series left. Left as the previous series set
    // it, the mode here would be the one this chain's previous block ended
    // with: every chain's first block would clip in the remembering mode and
    // its later ones (with "Tarvo's CPU load trick") in the symmetric soft
    // mode, so which blocks clip which way would follow the number of
    // chains, and with it the output (on an FM preset with that trick and
    // the composite calculated, 1 and 4 chains gave other bytes). Setting it
    // here makes every block clip the same way on whichever chain it runs.
    soft_clip_mode = 0;
    const Bands bands[2] = {c0->bass_bands(), c1->bass_bands()};
    const bool joint_bass = block_.low_frequencies != 0;
    if (joint_bass) {
        // The bands split from this block: each channel's deep-bass clip
        // level, then one for both.
        run_bass_phase(BassPhase::Levels, kSubJobBassLevels);
        // Channel 0's curve becomes the curve of both, channel 1's its copy
        // blended at the block's edges for the split clips.
        float* l0 = c0->w.bass_clip_image;
        float* l1 = c1->w.bass_clip_image;
        for (int32_t i = 0; i < n; ++i) l0[i] = 0.5f * (l0[i] + l1[i]);
        edge_blend(l0, l1);
        clip_low_bands(bands, l0, l1);
        clip_mid_band(bands, pair_mids_level());
    }
    clip_highs_band(bands);
    // One highs gain from both channels' energies.
    const ClipChannel::HighsShare s0 = c0->resplit_bass(), s1 = c1->resplit_bass();
    const float g =
        ClipChannel::highs_share_gain(c0->band_gain_high, s0.highs + s1.highs, s0.bass + s1.bass);
    c0->band_gain_high = c1->band_gain_high = g;
    clip_joint_bands(bands, oversample);
    // The output of the bands below the highs, clipped on the multiplex
    // (without `COMPOST` each channel at the block rate on its own).
    for (std::size_t c = 0; c < 2; ++c)
        for (int32_t i = 0; i < n; ++i)
            io[c][i] = bands[c].low[i] + bands[c].lowmid[i] + bands[c].mid[i];
    if (joint_bass) {
        PairClip clip;
        clip.signals = io;
        clip.curve = level_curve_;
        clip.split_curve = split_level_curve_;
        split_pair_clip(clip);
    } else {
        // Lowered by the level relief the pilot and RDS take of the
        // composite (the channels' bass scale).
        const float level = 32768.0f * c0->p.bass_scale;
        for (std::size_t c = 0; c < 2; ++c)
            for (int32_t i = 0; i < n; ++i) {
                const float lim = std::fabs(level * level_curve_[i]);
                io[c][i] = std::max(-lim, std::min(io[c][i], lim));
            }
    }
    run_bass_phase(BassPhase::Finish, kSubJobBassFinish);
}

}  // namespace vantrel
