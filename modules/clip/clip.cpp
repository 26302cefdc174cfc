// The clipper's entry: settings into the channels, the scratch blocks of the
// call, the channels on the chain's workers, the output with its range guard
// and the statistics.
#include "modules/clip/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/dsp/log_curve.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/fft_resample.h"
#include "engine/window_math.h"
#include "engine/window_set.h"
#include "modules/clip/clip_kernels.h"
#include "mpx/mpx_encoder.h"

namespace vantrel {

namespace {
constexpr const char* kClaimLabels[] = {"Clip::multicore_input1ch",
                                        "Clip::multicore_input_clean1ch",
                                        "Clip::multicore_output1ch",
                                        "Clip::new_highs_gap_original_buffer",
                                        "high1ch_bass",
                                        "X_org",
                                        "X",
                                        "Y",
                                        "bass1ch_filtered",
                                        "high1ch_bass_lows",
                                        "filtered_maxima",
                                        "bass_clip_image",
                                        "bass_clip_level_highest",
                                        "bass_clip_level_lowest",
                                        "tmp_",
                                        "diff",
                                        "out_tmp",
                                        "out_tmp_mid",
                                        "out_tmp_midbass",
                                        "basscopy",
                                        "basscombine",
                                        "darr"};
static_assert(sizeof(kClaimLabels) / sizeof(kClaimLabels[0]) == 22);

// Values at or beyond this magnitude (and NaN) never leave the clipper.
constexpr float kOutputGuard = 400000.0f;

float* run_of(float* block, int32_t c) {
    return block + static_cast<std::ptrdiff_t>(c) * kClipRunFloats;
}
}  // namespace

Clip::Clip(int32_t code, int32_t reference_lanes, int32_t reference_code)
    : job_code(code), reference_job_code(reference_code) {
    auto lane_channel = [] {
        auto lane = std::make_unique<ClipChannel>();
        make_window(lane->sqrt_window(), 256, 128, 0);
        root_window(lane->sqrt_window(), 256);
        return lane;
    };
    for (int32_t c = 0; c < std::clamp(reference_lanes, 0, kMaxReferenceLanes); ++c) {
        reference_lanes_[static_cast<std::size_t>(c)] = lane_channel();
        auto second = std::make_unique<ReferenceSecond>();
        second->channel = lane_channel();
        reference_seconds_[static_cast<std::size_t>(c)] = std::move(second);
    }
    span = 0;
    reset();
    per_rate = -1.0f;
    per_change_count = -1;
    per_size = -1;
    sqrt_window_size = sqrt_window_hop = -1;
    second_stage_ran = 0;
    quadrature_insert = 0;
}

Clip::~Clip() = default;

void Clip::reset() {
    ChainModule::reset();
    multicore = 1;
    stats_enabled = 1;
    side_limit = 0;
    side_gain = 1.0f;
    preemphasis = high_quality = extra_switch = 0;
    bass_reduction = 0.0f;
    first_channel_factors = 0;
    positive_factor = negative_factor = 1.0f;
    bandwidth_limit_on = 0;
    bandwidth_limit = 0.0f;
    stat_first = {1, 1};
    stat_min_1 = {1.0f, 1.0f};
    stat_max_2 = {0.0f, 0.0f};
    stat_min_3 = {2.0f, 2.0f};
    stat_last_4 = {1.0f, 1.0f};
    stat_published_4 = {1.0f, 1.0f};
    stat_updates = stat_updates_b = 0;
    // Beyond the members above, a reset also clears the second stage and
    // the flag that says it ran: a clipper reset by hand then carries no
    // state of the blocks before it, as a new one. The chain resets a
    // clipper only when it builds it, where the constructor gives the same.
    second_stage_ran = 0;
    // The second stage works on channels 0 and 1, whose records its reset
    // reaches (the pair's voice factor).
    second_stage.attach_channels(&channels[0], &channels[1]);
    second_stage.reset();
}

void Clip::share_bass_history(ClipBassHistories* histories) {
    for (int32_t c = 0; c < kClipChannels; ++c) {
        ClipChannel& ch = channels[static_cast<std::size_t>(c)];
        ch.history =
            histories != nullptr ? &(*histories)[static_cast<std::size_t>(c)] : ch.own_history();
    }
}

void Clip::set_block_order(int32_t order) {
    for (ClipChannel& ch : channels) ch.set_block_order(order);
    set_order(order);
}

bool Clip::claim_buffers(ScratchPool& pool) {
    claimed_count_ = 0;
    for (int32_t i = 0; i < kClaimCount; ++i) {
        float* b = claim_ss_labelled(pool, kClaimLabels[i]);
        claimed_[static_cast<std::size_t>(i)] = b;
        claimed_count_ = i + 1;
        // The pool's fallback is no slot of this call's own: the block's clip
        // step is dropped rather than run on memory others may share.
        if (pool.is_fallback(b)) return false;
    }
    return true;
}

void Clip::release_buffers(ScratchPool& pool, int32_t from, int32_t to) {
    for (int32_t i = from; i < to && i < claimed_count_; ++i) {
        float*& b = claimed_[static_cast<std::size_t>(i)];
        if (b != nullptr) release_ss(pool, b);
        b = nullptr;
    }
}

void Clip::build_envelopes(const StreamFormat& format) {
    const int32_t n = fft_size;
    const WindowSet* ws = format.windows;
    const bool built = ws != nullptr && ws->built_size == n && ws->analysis != nullptr &&
                       ws->inv_window != nullptr;
    // The tables change only with the window set's geometry.
    const std::array<int64_t, 7> key = {reinterpret_cast<intptr_t>(built ? ws : nullptr),
                                        n,
                                        format.hop,
                                        built ? ws->built_overlap : -1,
                                        built ? ws->built_tail : -1,
                                        built ? ws->built_order : -1,
                                        built ? ws->built_ssb : -1};
    if (key == envelope_key_) return;
    envelope_key_ = key;
    if (!built) {
        std::fill_n(envelope_.data(), n, 1.0f);
        std::fill_n(inverse_envelope_.data(), n, 1.0f);
        std::fill_n(split_envelope_.data(), n, 1.0f);
        std::fill_n(split_inverse_envelope_.data(), n, 1.0f);
        std::fill_n(voice_weight_.data(), n, 1.0f);
        std::fill_n(overlap_weight_.data(), n, 1.0f);
        return;
    }
    // The ceiling envelope is the analysis window the block arrives weighted
    // with; its floored reciprocal brings windowed values back to the
    // programme's scale; across the overlap with the neighbouring blocks the
    // two overlapping windows are normalised to their sum.
    const int32_t hop = std::clamp(format.hop, 1, n);
    for (int32_t i = 0; i < n; ++i) {
        envelope_[i] = ws->analysis[i];
        inverse_envelope_[i] = ws->inv_window[i];
        voice_weight_[i] = ws->inv_window[i];
    }
    for (int32_t i = 0; i < n; ++i) {
        float sum = envelope_[i];
        if (i >= hop) sum += envelope_[i - hop];
        if (i + hop < n) sum += envelope_[i + hop];
        overlap_weight_[i] = 1.0f / std::max(1e-3f, sum);
    }
    build_split_envelopes(*ws);
}

void Clip::build_split_envelopes(const WindowSet& ws) {
    const int32_t n = fft_size, half = n / 2;
    std::copy_n(envelope_.data(), n, split_envelope_.data());
    std::copy_n(inverse_envelope_.data(), n, split_inverse_envelope_.data());
    const int32_t l = std::min(ws.edge_length, static_cast<int32_t>(ws.edge_fade.size()));
    if (l <= 0 || l > half) return;
    for (auto* t : {split_envelope_.data(), split_inverse_envelope_.data()})
        for (int32_t i = 0; i < l; ++i) {
            const float f = ws.edge_fade[static_cast<std::size_t>(i)];
            t[i] = (1.0f - f) * t[i] + f * t[half + i];
            t[n - 1 - i] = (1.0f - f) * t[n - 1 - i] + f * t[half - 1 - i];
        }
}

void Clip::update_per_gain(float rate_hz, int32_t n) {
    const EqualizerCurve& curve = settings_.ClPEQ;
    const bool changed =
        !(rate_hz == per_rate) || curve.change_counter != per_change_count || n != per_size;
    if (!changed) return;
    per_rate = rate_hz;
    per_change_count = curve.change_counter;
    per_size = n;
    log_curve_to_bins(curve, rate_hz, n, per_gain_.data(), 1);
    for (int32_t k = 0; k <= n / 2; ++k) {
        const float g = std::pow(10.0f, 0.05f * per_gain_[k]);
        per_gain_[k] = g < 1.0f ? 0.0f : g - 1.0f;
    }
    for (ClipChannel& ch : channels) ch.per_changed = 1;
}

// Every field of channel c's record for this call. The pre-limiter's order
// is held to the orders its list offers (4 to 12): a value past them would ask
// for a transform the clipper's tables do not hold. The gap switch is written
// in the final limiter's call too, not left from the call before: the value
// left would be this chain's own last one, which in a chain's first block (and
// the first after a change) differs from the other chains', so the block's
// output would follow the number of chains. Every composite call lowers the
// bass levels by the share the pilot and RDS take of the composite's peak,
// also with the composite clip taking the bass itself: the carriers sit in
// the multiplex either way, so the bass must leave them their room either way.
void Clip::fill_channel(int32_t c, bool fc, bool composite, int32_t gap_mode, int32_t presteps) {
    const ClipperSettings& s = settings_;
    ClipChannelParams& q = channels[static_cast<std::size_t>(c)].p;
    const float bass_scale = composite ? 1.0f - bass_reduction : 1.0f;
    // The composite call clips with its own strictness (Tarvo's under his
    // CPU load trick).
    q.strictness = fc ? 0 : (composite ? (tarvo_trick ? tarvo_strictness : s.LdQualCo) : s.LdQual);
    q.extra_switch = fc ? 0 : extra_switch;
    q.LdRefl = fc ? 0.0f : s.LdRefl;
    q.shortcuts = fc ? 1 : s.LdOverLq;
    q.oversampling_shortcuts = fc ? 1 : s.LdOverLqOversampling;
    q.LdDisMi = fc ? 0.0f : s.LdDisMi;
    q.LdDisBs = fc ? 0.0f : s.LdDisBs;
    q.LdDisHi = fc ? 0.0f : s.LdDisHi;
    q.LdDisPr = fc ? 0 : s.LdDisPr;
    q.loud_highs_only = fc ? 0 : s.LdDisHiLoud;
    q.LdBsEnab = fc ? 0 : s.LdBsEnab;
    // The composite call lowers all three bass clip levels by the bass
    // scale: the deep bass level, the ceiling that the bass is never
    // dynamically raised above, and the delay clipping's fallback level.
    q.LdBsClDy = s.LdBsClDy * bass_scale;
    q.LdBsClF1 = s.LdBsClF1;
    q.LdBsClF2 = s.LdBsClF2;
    q.bass_ceiling = s.LdBsClStDeep * bass_scale;
    q.spare_after_bass_ceiling = s.spare_after_bass_ceiling;
    q.LdSensMi = s.LdSensMi;
    q.LdSensHi = s.LdSensHi;
    q.spare_after_sensitivity_1 = s.spare_after_sensitivity_1;
    q.spare_after_sensitivity_2 = s.spare_after_sensitivity_2;
    q.bass_scale = bass_scale;
    q.LdBsDeMx = s.LdBsDeMx * bass_scale;
    q.LdSmooW = s.LdSmooW;
    q.LdSmooSt = s.LdSmooSt;
    q.LdHiDiAl = s.LdHiDiAl;
    q.LdHiClip = s.LdHiClip;
    q.LdMdClip = s.LdMdClip;
    q.LdBsHClp = s.LdBsHClp;
    q.LdDisPur = s.LdDisPur;
    q.LdDisBig = s.LdDisBig;
    q.LdDisSmS = s.LdDisSmS;
    q.LdDisSpr = s.LdDisSpr;
    q.LdDisSpM = s.LdDisSpM;
    q.bass_strictness = s.LdBsClSt;
    q.highs_bass_strictness = s.LdBsClStHighs;
    q.LdAsymBs = s.LdAsymBs;
    q.smooth_slope = s.LdBsSlopSmooth;
    q.LdBsDely = s.LdBsDely;
    q.LdBsDeRs = s.LdBsDeRs;
    q.LdBsDeSt = s.LdBsDeSt;
    q.LdMQual = s.LdMQual;
    q.LdHiPrio = s.LdHiPrio;
    q.LdPreOn = s.LdPreOn;
    q.LdPreBnd = std::clamp(s.LdPreBnd, 4, kClipMaxOrder);
    q.LdPreLvC = s.LdPreLvC;
    q.prelimit_floor = s.LdPreLvT * s.LdPreLvC;
    q.LdPreSmo = s.LdPreSmo;
    q.LdPreAB = s.LdPreAB;
    q.LdPreHea = s.LdPreHea;
    q.LdPreDIF = s.LdPreDIF;
    q.LdProDIF = s.LdProDIF;
    q.LdPreTon = s.LdPreTon;
    q.LdPreToT = s.LdPreToT;
    q.LdBsShSt = fc ? 0.0f : s.LdBsShSt;
    q.LdBsShFr = fc ? 0.0f : s.LdBsShFr;
    q.LdBsShBa = fc ? 0.0f : s.LdBsShBa;
    q.LdTimeSh = fc ? 0.0f : s.LdTimeSh;
    q.LdTimeMi = fc ? 0.0f : s.LdTimeMi;
    q.LdAirSho = fc ? 0.0f : s.LdAirSho;
    q.LdAirLon = fc ? 0.0f : s.LdAirLon;
    q.LdAirSen = fc ? 0.0f : s.LdAirSen;
    q.gap_mode = fc ? 0 : gap_mode;
    q.three_passes = fc ? 0 : high_quality;
    q.LdGapSE = s.LdGapSE;
    q.composite_clip = composite_clip_if(!fc && composite);
    // The second stage finishes the bass protection of channels 0 and 1 of
    // a composite call together.
    q.joint_bass_protection = (!fc && composite && c < 2) ? 1 : 0;
    if (fc) {
        q.positive_factor = q.negative_factor = 0.98f;
    } else if (c == 0 || !first_channel_factors) {
        q.positive_factor = positive_factor;
        q.negative_factor = negative_factor;
    } else {
        q.positive_factor = q.negative_factor = 1.0f;
    }
    q.LdDisCo = fc ? 0 : s.LdDisCo;
    q.base_ceiling_gain = (!fc && s.LdBsEnab) ? std::max(1.0f, s.LdBsSlop) : 1.0f;
    q.LdVoice = fc ? 0 : s.LdVoice;
    q.LdSmallF = fc ? 0 : s.LdSmallF;
    q.LdDisCS = s.LdDisCS;
    q.LdDisCT = s.LdDisCT;
    q.final_limiter_call = fc ? 1 : 0;
    q.bandwidth_limit_on = bandwidth_limit_on;
    q.bandwidth_limit = static_cast<int32_t>(std::clamp(bandwidth_limit, 0.0f, 1.0e8f));
    q.new_gap_presteps = presteps;
    q.gap_bass_priority = s.LdGapBP;
    q.gap_threshold = s.LdGapBPThreshold;
    q.second_stage_trick = 0;  // the second stage sets it when it runs
}

void Clip::run_channel(int32_t c, int32_t scratch_run) {
    ClipChannel& ch = channels[static_cast<std::size_t>(c)];
    const bool wrote = ch.process_block(run_of(stage_scratch_, scratch_run), run_of(claimed_[kInput], c),
                                        run_of(claimed_[kClean], c), run_of(claimed_[kOutput], c),
                                        oversample != 0);
    if (c == 0) channel0_wrote_output_ = wrote;
}

void Clip::run_second_stage(const ClipCall& call, const GapProtection& gap) {
    const ClipperSettings& s = settings_;
    const StageBlock& b = call.block;
    stage_scratch_ = b.work_area;
    if (second_stage_order_ != fft_order) {
        second_stage.set_block_order(fft_order);
        second_stage_order_ = fft_order;
    }
    for (int32_t c = 0; c < 2; ++c) channels[static_cast<std::size_t>(c)].p.second_stage_trick = tarvo_trick;
    const bool workers = multicore && b.jobs != nullptr && job_code >= 0;
    // `multicore` only says whether the chain's workers may take a share (it
    // is off on a machine with one processor whatever the settings say):
    // the oversampled clips always run the block as two halves, the second
    // on the chain's first worker when there is one and after the first on
    // this thread otherwise, so the output never depends on the threads.
    second_stage.begin_block(rate, call.mpx, envelope_.data(), split_envelope_.data(),
                            workers ? b.jobs : nullptr, job_code + 1, true);
    second_stage.attach_channels(&channels[0], &channels[1]);
    // The mask measurement's deviation scale undoes the ceiling envelope.
    second_stage.bind_deviation_curves(inverse_envelope_.data(), split_inverse_envelope_.data());
    SecondStageBlock k;
    k.split = workers ? 1 : 0;
    k.oversample = oversample;
    k.highs_margin = highs_margin;
    k.low_frequencies = s.COMPOST;
    k.tarvo_trick = tarvo_trick;
    k.upsample_quality = side_limit ? -1 : upsample_quality;
    k.presteps = gap.presteps;
    k.gap_threshold = s.LdGapBPThreshold;
    k.bass_protection = s.LdBsEnab;
    k.highs_bass_strictness = s.LdBsClStHighs;
    k.gap_mode = gap.mode;
    k.high_quality = high_quality;
    k.allow_asymmetry = s.COMPQ;
    k.asymmetry_steps = s.COMPQSt;
    k.oversampled_preclip = s.COMPMpPO;
    k.mask_overshoot = s.StokLoos;
    k.mask_use = s.LdStokUA;
    k.overlap = b.format != nullptr ? std::max(0, b.format->overlap) : 0;
    k.composite_bass_scaled = s.COMPOST ? 0 : 1;
    k.demodulated_peaks = s.COMPLimP;
    k.demodulated_level = s.COMPLimV;
    k.mask_quality = s.LdStokAQ;
    k.asymmetry_max_level = s.COMPQLvl;
    k.extra_switch = extra_switch;
    k.reflection = s.LdRefl;
    k.strict_freq1 = s.LdBsClF1;
    k.strict_freq2 = s.LdBsClF2;
    k.bass_strictness = s.LdBsClSt;
    k.composite_call = 1;
    k.bass_scale = channels[0].p.bass_scale;
    k.highs_level = s.LdHiClip;
    k.upsampled_highs = s.LdBsHClp;
    k.voice_detect = s.LdVoice;
    k.gap_bass_priority = s.LdGapBP;
    second_stage.process(stage_scratch_, claimed_[kInput], claimed_[kClean], claimed_[kOutput], k,
                         call.mpx);
    second_stage_ran = 1;
    quadrature_insert = second_stage.asymmetry_inserted;
}

void Clip::run_channel_job(int32_t channel) {
    if (channel < 1 || channel >= active_channels_) return;
    run_channel(channel, channel);
}

void Clip::take_transforms(const StageBlock& block) {
    // Written only on a change: a lane's call reads the clipper's own.
    const FftSpecs* t = block_transforms(block, transforms);
    if (transforms != t) transforms = t;
    for (ClipChannel& ch : channels)
        if (ch.transforms != t) ch.transforms = t;
    if (second_stage.transforms != t) second_stage.transforms = t;
}

void Clip::process(const ClipCall& call) {
    const StageBlock& b = call.block;
    if (!prepared_ || b.format == nullptr || b.format->pool == nullptr || b.work_area == nullptr ||
        call.signal == nullptr || call.source == nullptr || call.destination == nullptr)
        return;
    take_transforms(b);
    const StreamFormat& format = *b.format;
    const int32_t order = format.order;
    const int32_t channel_count = std::clamp(b.channels, 0, kClipChannels);
    if (order < kClipMinOrder || order > kClipMaxOrder || !(format.rate > 0.0f) ||
        channel_count == 0) {
        pass_unclipped(call, channel_count);
        return;
    }
    // A block of another order or rate than the configuration's takes its
    // own geometry, envelopes and PER gain before anything reads them.
    if (order != fft_order || !(format.rate == rate)) {
        prepare_channels(format);
        update_per_gain(rate, fft_size);
    }
    if (call.setting != nullptr) take_block_switches(*call.setting);
    second_stage.attach_work_buffer(call.second_context != nullptr ? call.second_context->fft_work
                                                                   : nullptr);
    const bool fc = call.mode == 1;
    // A composite request clips channels 0 and 1 together on the multiplex
    // the chain's encoder state describes.
    const bool composite = !fc && is_on(call.composite_clip) && call.mpx != nullptr;

    second_stage_ran = 0;
    if (composite) quadrature_insert = 0;
    const GapProtection gap = gap_protection();

    ScratchPool& pool = *format.pool;
    // A claim the pool cannot serve does not come back empty here: it gets
    // the pool's fallback area, which other claims of the block may hold
    // too, so clipping on it would write through their memory. The block
    // passes unclipped instead (the destination takes the signal), every
    // slot taken goes back, and the block driver, which reads the pool's
    // claim-failure flag after the block, drops the block's output.
    if (!claim_buffers(pool)) {
        release_buffers(pool, 0, claimed_count_);
        pass_unclipped(call, channel_count);
        second_stage.detach_work_buffer();
        return;
    }
    const int32_t w = composite ? std::max(2, channel_count) : channel_count;
    for (int32_t c = 0; c < w; ++c) {
        fill_channel(c, fc, composite, gap.mode, gap.presteps);
        attach_work_buffers(c);
        take_channel_input(call, c, std::max(0, std::min(c, channel_count - 1)));
    }
    oversample = call.oversample != 0 ? 1 : 0;
    highs_margin = call.highs_margin != 0 ? 1 : 0;
    channel0_wrote_output_ = false;
    // With `COMPOST` the composite clip takes the whole block from the input.
    if (!(composite && settings_.COMPOST)) run_channels(b, w);
    if (composite && !channel0_wrote_output_) {
        run_second_stage(call, gap);
    } else {
        channels[0].p.second_stage_trick = 0;
        channels[1].p.second_stage_trick = 0;
    }
    release_buffers(pool, kHigh1chBass, kClaimCount);
    if (side_limit && channel_count == 2 && !composite) limit_side(pool);
    // The two first-block flags are the display's read flags as well: the
    // block statistics set them after each reading of the clipper's values
    // (through this request, so that only the chain thread writes them), and
    // the next update then takes the block's values as they are. A reset
    // sets them too; without either the minima and maxima keep running.
    if (stats_enabled && restart_meters.take()) stat_first = {1, 1};
    write_output(call, channel_count);
    // The highs gap copy goes back first, then the input, clean and output
    // runs. The pool hands out the last buffer returned first, so this order
    // decides which buffer the next claims of the chain get.
    release_buffers(pool, kNewHighsGap, kNewHighsGap + 1);
    release_buffers(pool, kInput, kNewHighsGap);
    if (stats_enabled) {
        stat_published_4 = stat_last_4;
        for (std::size_t c = 0; c < 2; ++c) {
            meter_stats[c].set(stat_published_4[c]);
            meter_stats[2 + c].set(stat_min_1[c]);
            meter_stats[4 + c].set(stat_max_2[c]);
        }
    }
    second_stage.detach_work_buffer();
}

void Clip::prepare(const StreamFormat& format, const ClipperSettings& settings) {
    settings_ = settings;
    prepared_ = true;
    if (format.order < kClipMinOrder || format.order > kClipMaxOrder || !(format.rate > 0.0f))
        return;
    prepare_channels(format);
    update_per_gain(rate, fft_size);
}

void Clip::pass_unclipped(const ClipCall& call, int32_t channel_count) const {
    if (call.destination == call.signal) return;
    for (int32_t c = 0; c < channel_count; ++c)
        std::copy_n(run_of(call.signal, c), std::clamp(call.block.frames, 0, kClipRunFloats),
                    run_of(call.destination, c));
}

void Clip::take_block_switches(const ClipSetting& s) {
    multicore = s.multicore;
    side_limit = s.ruriravuvo;
    side_gain = s.audio_gain;
    bass_reduction = s.carrier_level;
    preemphasis = s.preemph_output;
    high_quality = s.fm_preemph_output;
    extra_switch = s.dc_removal;
    first_channel_factors = s.am_split;
    positive_factor = s.drive_a;
    negative_factor = s.drive_b;
    stats_enabled = s.main_output;
    bandwidth_limit_on = s.cutoff_on;
    bandwidth_limit = s.cutoff;
    tarvo_trick = s.tarvo_trick;
    tarvo_strictness = s.tarvo_strictness;
    upsample_quality = s.upsample_quality;
}

// The block order and rate, the envelopes, and what every channel shares.
void Clip::prepare_channels(const StreamFormat& format) {
    if (format.order != fft_order) set_block_order(format.order);
    const int32_t n = fft_size;
    rate = format.rate;
    build_envelopes(format);
    for (ClipChannel& ch : channels) {
        ch.rate = rate;
        ch.envelope = envelope_.data();
        ch.inverse_envelope = inverse_envelope_.data();
        ch.voice_weight = voice_weight_.data();
        ch.overlap_weight = overlap_weight_.data();
        ch.per_gain = per_gain_.data();
        ch.block_hop = std::clamp(format.hop, 0, n);
        ch.block_rewind = n - ch.block_hop;
    }
}

// The old highs gap protection's mode, unless the new one (its pre-steps)
// replaces it.
Clip::GapProtection Clip::gap_protection() const {
    const ClipperSettings& s = settings_;
    GapProtection gap;
    gap.presteps = s.LdGapNw;
    if (!high_quality) gap.presteps = (gap.presteps + 1) / 2;
    if (s.LdGapAlw)
        gap.mode = s.LdGapAHq ? 2 : (s.LdGapPre && s.LdGapPHq && high_quality ? 2 : 1);
    else if (s.LdGapPre && preemphasis)
        gap.mode = s.LdGapPHq && high_quality ? 2 : 1;
    if (gap.presteps >= 1) gap.mode = 0;
    return gap;
}

// Channel c's runs of the claimed scratch blocks.
void Clip::attach_work_buffers(int32_t c) {
    ClipChannel& ch = channels[static_cast<std::size_t>(c)];
    ch.channel_index = c;
    ClipWorkBuffers& wb = ch.w;
    float* const* r = claimed_.data();
    wb.high1ch_bass = run_of(r[kHigh1chBass], c);
    wb.gap_original = run_of(r[kGapOriginal], c);
    wb.gap_lowpass = run_of(r[kGapLowpass], c);
    wb.gap_low_clip = run_of(r[kGapLowClip], c);
    wb.bass1ch_filtered = run_of(r[kBass1chFiltered], c);
    wb.high1ch_bass_lows = run_of(r[kHigh1chBassLows], c);
    wb.filtered_maxima = run_of(r[kFilteredMaxima], c);
    wb.bass_clip_image = run_of(r[kBassClipImage], c);
    wb.bass_clip_level_highest = run_of(r[kBassClipLevelHighest], c);
    wb.bass_clip_level_lowest = run_of(r[kBassClipLevelLowest], c);
    wb.tmp = run_of(r[kTmp], c);
    wb.diff = run_of(r[kDiff], c);
    wb.out_tmp = run_of(r[kOutTmp], c);
    wb.out_tmp_mid = run_of(r[kOutTmpMid], c);
    wb.out_tmp_midbass = run_of(r[kOutTmpMidbass], c);
    wb.basscopy = run_of(r[kBasscopy], c);
    wb.basscombine = run_of(r[kBasscombine], c);
    wb.darr = run_of(r[kDarr], c);
    wb.new_highs_gap = run_of(r[kNewHighsGap], c);
}

// Channel c's input and clean copy from the call's channel `from`. A value
// that is not finite would turn into full-scale clipping across the whole
// block; the block of that channel comes out silent instead.
void Clip::take_channel_input(const ClipCall& call, int32_t c, int32_t from) {
    const int32_t n = fft_size;
    const float* x = run_of(call.signal, from);
    std::copy_n(x, n, run_of(claimed_[kInput], c));
    std::copy_n(run_of(call.source, from), n, run_of(claimed_[kClean], c));
    bad_input_[static_cast<std::size_t>(c)] = all_finite(x, n) ? 0 : 1;
}

// The channels: 1 and up on the chain's workers while the chain thread runs
// channel 0, or one after the other on this thread.
void Clip::run_channels(const StageBlock& block, int32_t count) {
    stage_scratch_ = block.work_area;
    active_channels_ = count;
    const int32_t workers =
        (multicore && block.jobs != nullptr && job_code >= 0) ? block.jobs->workers_for(count) : 0;
    if (workers > 0) {
        block.jobs->post(job_code, count);
        run_channel(0, 0);
        for (int32_t c = workers + 1; c < count; ++c) run_channel(c, c);
        block.jobs->wait(count);
    } else {
        for (int32_t c = 0; c < count; ++c) run_channel(c, 0);
    }
    active_channels_ = 0;
}

// Output: values outside (-400000, 400000) and NaN become 0; the statistics
// of channels 0 and 1.
void Clip::write_output(const ClipCall& call, int32_t channel_count) {
    const int32_t n = fft_size;
    for (int32_t c = 0; c < channel_count; ++c) {
        const float* x = run_of(claimed_[kOutput], c);
        float* y = run_of(call.destination, c);
        if (bad_input_[static_cast<std::size_t>(c)])
            std::fill_n(y, n, 0.0f);
        else
            copy_within_guard(x, y, n, kOutputGuard);
        if (stats_enabled && c < 2) update_channel_statistics(c);
    }
}

void Clip::update_channel_statistics(int32_t c) {
    const ClipChannel& ch = channels[static_cast<std::size_t>(c)];
    stat_last_4[c] = ch.output_energy_ratio;
    // The first update after a reset (or a reader's request) takes the
    // three values as they are; later ones keep their minimum and maximum.
    // The third minimum restarts with the other two, where a minimum kept
    // from the reset on would do: no step writes the channel's third value,
    // which stays at its 2.0, so both give 2.0 for ever.
    if (stat_first[c]) {
        stat_min_1[c] = ch.stats[0];
        stat_max_2[c] = ch.stats[1];
        stat_min_3[c] = ch.stats[2];
    } else {
        stat_min_1[c] = std::min(stat_min_1[c], ch.stats[0]);
        stat_max_2[c] = std::max(stat_max_2[c], ch.stats[1]);
        stat_min_3[c] = std::min(stat_min_3[c], ch.stats[2]);
    }
    stat_first[c] = 0;
    ++stat_updates;
    ++stat_updates_b;
}

void Clip::prepare_sqrt_window() {
    if (sqrt_window_size == 256 && sqrt_window_hop == 128) return;
    sqrt_window_size = 256;
    sqrt_window_hop = 128;
    float* w0 = channels[0].sqrt_window();
    make_window(w0, 256, 128, 0);
    root_window(w0, 256);
    for (int32_t c = 1; c < kClipChannels; ++c)
        std::copy_n(w0, 256, channels[static_cast<std::size_t>(c)].sqrt_window());
}

void Clip::spectral_clip_channels(const SpectralClipCall& call) {
    const StageBlock& b = call.block;
    if (b.format == nullptr || b.work_area == nullptr || call.signal == nullptr ||
        call.reference == nullptr)
        return;
    const int32_t order = b.format->order;
    // A block of no order, of more than the clipper's 4096 samples or of no
    // rate is not taken at all.
    if (order < 1 || order > kClipMaxOrder || !(b.format->rate > 0.0f)) return;
    ClipChannel* lane = call.lane >= 0 && call.lane < kMaxReferenceLanes
                            ? reference_lanes_[static_cast<std::size_t>(call.lane)].get()
                            : nullptr;
    // The workers come with each call's block (its job set); the clipper
    // keeps none of its own between calls. Nor does it lend each channel a
    // context of block memory and an FFT work buffer: its transforms come
    // from the run's set-ups, which need no work buffer, and its frames are
    // cut in the stage's work area.
    if (lane != nullptr) {
        // The lane's own channel object: nothing of the clipper's is written.
        lane->transforms = block_transforms(b, transforms);
        if (order != lane->fft_order) lane->set_block_order(order);
        if (order < 10) return;
    } else {
        take_transforms(b);
        // The block's order is taken first, also by a block too short to
        // be clipped.
        if (order != fft_order) set_block_order(order);
        // Blocks shorter than 1024 samples pass untouched.
        if (order < 10) return;
        rate = b.format->rate;
        for (ClipChannel& ch : channels) ch.per_gain = per_gain_.data();
        prepare_sqrt_window();
    }
    ClipChannel& ch = lane != nullptr ? *lane : channels[0];
    ch.rate = b.format->rate;
    const bool single = call.flag != 0;
    if (lane == nullptr) {
        // Channels 0 and 1, both through channel object 0.
        for (int32_t c = 0; c < 2; ++c) {
            float* x = run_of(call.signal, c);
            ch.spectral_clip(b.work_area, single, call.gains[1], call.gains[2], x,
                             call.reference + static_cast<std::ptrdiff_t>(c) * kClipRunFloats,
                             true);
            copy_within_guard(x, x, ch.fft_size, 4.0e8f);
        }
        return;
    }
    // On a lane, channel 1 has a channel object and frame scratch of its
    // own, so the chain's worker can clip it while this thread clips
    // channel 0; it gives the same floats on either thread.
    ReferenceSecond& second = *reference_seconds_[static_cast<std::size_t>(call.lane)];
    ClipChannel& ch1 = *second.channel;
    ch1.transforms = lane->transforms;
    if (order != ch1.fft_order) ch1.set_block_order(order);
    ch1.rate = b.format->rate;
    second.signal = run_of(call.signal, 1);
    second.reference = call.reference + kClipRunFloats;
    second.single = single;
    second.block_factor = call.gains[1];
    second.second_factor = call.gains[2];
    WorkerJobs* jobs = b.jobs;
    const bool worker = call.use_workers != 0 && jobs != nullptr && reference_job_code >= 0 &&
                        b.channels >= 2 && jobs->workers_for(2) > 0;
    if (worker) jobs->post(reference_job_code, 2);
    float* x = run_of(call.signal, 0);
    ch.spectral_clip(b.work_area, single, call.gains[1], call.gains[2], x, call.reference, true);
    copy_within_guard(x, x, ch.fft_size, 4.0e8f);
    if (worker)
        jobs->wait(2);
    else
        clip_reference_second(second);
}

void Clip::clip_reference_second(ReferenceSecond& second) {
    ClipChannel& ch = *second.channel;
    ch.spectral_clip(second.scratch.data(), second.single, second.block_factor,
                     second.second_factor, second.signal, second.reference, true);
    copy_within_guard(second.signal, second.signal, ch.fft_size, 4.0e8f);
}

void Clip::run_reference_lane_job(int32_t lane, int32_t channel) {
    if (channel != 1 || lane < 0 || lane >= kMaxReferenceLanes) return;
    ReferenceSecond* second = reference_seconds_[static_cast<std::size_t>(lane)].get();
    if (second != nullptr && second->signal != nullptr) clip_reference_second(*second);
}

void Clip::limit_side(ScratchPool& pool) {
    const int32_t n = fft_size;
    float* pre_mask = claim_ss_labelled(pool, "Clip::multicore_output1ch_b4divezo/0");
    // Without a slot of its own the limiter does not run: the pool's
    // fallback area may serve other claims of the block at once, so the
    // copy kept there could be overwritten under the iterations. The block
    // keeps the clipper's output, and the pool's failure flag, which the
    // claim raised, drops the block's output anyway.
    if (pool.is_fallback(pre_mask)) {
        release_ss(pool, pre_mask);
        return;
    }
    prepare_sqrt_window();
    float* out[2] = {run_of(claimed_[kOutput], 0), run_of(claimed_[kOutput], 1)};
    float* side[2] = {side_left_.data(), side_right_.data()};
    for (int32_t c = 0; c < 2; ++c) {
        std::copy_n(out[c], n, run_of(pre_mask, c));
        std::copy_n(out[c], n, side[c]);
    }
    const float* e = envelope_.data();
    const float* t3 = inverse_envelope_.data();
    const float H = side_gain;
    float ratio = 0.0f;
    bool corrected = false;
    for (int32_t k = 0; k <= 6; ++k) {
        for (int32_t c = 0; c < 2; ++c)
            std::copy_n(run_of(pre_mask, c), n, channels[static_cast<std::size_t>(c)].slot(0));
        // At 4x the signals carry a quarter of their amplitude; the bounds
        // below apply to them as they are.
        fft_interpolate(side[0], fft_order, 4);
        fft_interpolate(side[1], fft_order, 4);
        ratio = 0.0f;
        const int32_t power = std::max(1, k - 1);
        for (int32_t i = 0; i < 4 * n; ++i) {
            const int32_t j = i / 4;
            const float w = t3[j] * (1.0f / 8192.0f);
            float& L = side[0][i];
            float& R = side[1][i];
            const float M = L + R, S = L - R;
            const float x = std::min(2.0f, w * std::fabs(M)) * H * 0.99009901f;
            const float y = x < 0.35f ? 0.70710677f * x + 0.34412062f : std::sqrt(x);
            // The bound closes at y = 2 / 1.277 (x = 2.4529), which a side
            // gain above 1.2387 reaches on a loud mid: there it would be zero
            // or below, and a negative bound turns the correction factor
            // negative (the side comes back inverted) and, on a sample with
            // no side at all, divides by zero (0 x -inf: not a number in
            // the output). Held at a millionth, the bound keeps its value
            // wherever it is open and removes the side where it is shut.
            const float limit = std::max(1e-6f, 0.85f * (2.0f - 1.277f * y));
            const float s = std::fabs(w * H * 0.98039216f * S);
            ratio = std::max(ratio, s / limit);
            if (k == 6) continue;  // the last round only measures
            if (s > limit) {
                corrected = true;
                float r = limit / s;
                float rp = r;
                for (int32_t q = 1; q < power; ++q) rp *= r;
                L = 0.5f * (M + rp * S);
                R = 0.5f * (M - rp * S);
            }
            const float u = 8192.0f * e[j];
            L = std::max(std::min(L, u), -u);
            R = std::max(std::min(R, u), -u);
        }
        // Back to the block rate, and what the correction added beyond the
        // spectrum of the uncorrected output taken out again.
        for (int32_t c = 0; c < 2; ++c) {
            ClipChannel& ch = channels[static_cast<std::size_t>(c)];
            fft_decimate(side[c], fft_order, 4, false);
            ch.spectral_clip(run_of(stage_scratch_, 0), false, 1.0f, 1.0f, side[c], ch.slot(0), k == 0);
        }
    }
    // The limited side replaces the output whenever the iterations had to
    // correct it, scaled down as a whole when they left it above its bound.
    // Writing it back only in the second case would hand out the unlimited
    // side exactly when the iterations brought it within the bound.
    const float q = 0.985f * ratio;
    if (corrected || q > 1.0f) {
        const float g = q > 1.0f ? 1.0f / q : 1.0f;
        for (int32_t i = 0; i < n; ++i) {
            const float M = side[0][i] + side[1][i], S = side[0][i] - side[1][i];
            out[0][i] = 0.5f * (M + g * S);
            out[1][i] = 0.5f * (M - g * S);
        }
    }
    release_ss(pool, pre_mask);
}

}  // namespace vantrel
