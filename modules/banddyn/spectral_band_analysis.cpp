// The spectral dynamics band's channel analysis (the optional frequency
// weighting, the cross-fade with the previous frame's tail and the level
// detectors) and its alternative per-channel path (the punch-preserving
// boost of the "Zadozer Edovovuz 2" bands).
#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"
#include "engine/float_convert.h"
#include "engine/unit_clamp.h"
#include "modules/banddyn/spectral_dynamics_band.h"

namespace vantrel {

namespace {

inline float int_power(float v, int32_t p) {
    float r = 1.0f;
    for (int32_t i = 0; i < p; ++i) r *= v;
    return r;
}

inline float eighth_power(float v) {
    const float v2 = v * v;
    const float v4 = v2 * v2;
    return v4 * v4;
}

// The peak envelope of the one-pass and two-pass detectors, one group of 8
// samples at a time from the frame's end backward, with the bass brake; its
// state between groups is the brake's release step, the envelope and the
// brake's two sums.
struct PeakEnvelope {
    float alpha;
    float step8;
    float d8;
    int32_t pw;
    bool two_pass;
    float cf = 0.0f;
    float e = 0.0f;
    float B = 1.0f;
    float A = 1.0f;

    PeakEnvelope(const SpectralDynamicsSettings& st, float R, bool two) : two_pass(two) {
        const float p1 = std::pow(0.70710677f, 1.0f / (0.001f * st.peak_smoothing_ms * R));
        alpha = 1.0f - p1;
        step8 = 8.0f * (0.005f * alpha);
        const float d = std::pow(0.70710677f, 4.0f * st.peak_bass_detection / R);
        // The parameter allows 0 .. 5; a settings file's value outside is clamped.
        pw = std::clamp(st.smoothing_bass_power, 0, 5);
        d8 = eighth_power(d);
    }

    void brake(float sum, float abs) {
        if (pw >= 1) {
            B = B * d8 + sum;
            A = A * d8 + abs;
            // |B| <= A, but the reciprocal estimate may overshoot: the ratio
            // is held at 1 so the brake's base never goes negative.
            const float ratio = std::min(1.0f, std::fabs(B) * fast_reciprocal(A));
            cf = std::min(cf + step8, alpha * int_power(1.0f - ratio, pw));
        } else {
            cf = std::min(cf + step8, alpha);
        }
    }

    // Group j of the analysis input `a`: its sums and peak, then the
    // envelope at the group (at its first sample for the one-pass detector).
    void group(const float* a, int32_t j, float* gs, float* ga, float* gp, float* smooth) {
        float sum = 0.0f;
        float abs = 0.0f;
        float peak = 0.0f;
        for (int32_t m = 0; m < 8; ++m) {
            const float v = a[8 * j + m];
            sum += v;
            abs += std::fabs(v);
            peak = std::max(peak, std::fabs(v));
        }
        gs[j] = sum;
        ga[j] = abs;
        gp[j] = peak;
        brake(sum, abs);
        const float q = two_pass ? eighth_power(1.0f - cf) : std::min(1.0f - cf, 0.99675f);
        e = q * e + (1.0f - q) * peak;
        e = std::max(e, peak);
        if (two_pass)
            smooth[j] = e;
        else
            smooth[8 * j] = e;
    }
};

// The one-pass detector's rows of groups [from, to), each but the frame's
// last: the raw peaks and the envelope between the group's first sample and
// the next group's, interpolated.
void fill_groups(const float* a, float* raw, float* smooth, int32_t from, int32_t to) {
    for (int32_t j = from; j < to; ++j) {
        const float E0 = smooth[8 * j];
        const float E1 = smooth[8 * j + 8];
        for (int32_t m = 0; m < 8; ++m) raw[8 * j + m] = std::fabs(a[8 * j + m]);
        for (int32_t m = 1; m < 8; ++m)
            smooth[8 * j + m] =
                E0 * (static_cast<float>(8 - m) * 0.125f) + E1 * (static_cast<float>(m) * 0.125f);
    }
}

// The frame's last group: the raw peaks, and the envelope held at its value.
void fill_last_group(const float* a, float* raw, float* smooth, int32_t S) {
    for (int32_t m = 0; m < 8; ++m) raw[S - 8 + m] = std::fabs(a[S - 8 + m]);
    for (int32_t m = 1; m < 8; ++m) smooth[S - 8 + m] = smooth[S - 8];
}

}  // namespace

void SpectralDynamicsBand::analyze_channel(int32_t c) {
    if (c < 0 || c >= kChannels || state_.out_block == nullptr ||
        state_.raw_peak_per_sample == nullptr)
        return;
    if (taken_ != nullptr) {
        if (c < taken_->channels) finish_channel_analysis(c);
        return;
    }
    const BandDynamicsParams& pr = params_;
    const int32_t N = state_.frame_size;
    const int32_t S = fft_size;
    const int32_t V = state_.frame_overlap;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    float* a = state_.analysis_input.data() + static_cast<std::size_t>(c) * 4640;
    float* o = state_.analysis_overlap.data() + static_cast<std::size_t>(c) * 2304;
    const float* w2 = state_.window_2;
    const float* w3 = state_.window_3;

    const float g = pr.drive * pr.density;
    const float* s = state_.out_block + run;
    const RealFft* fft = transform(fft_order);
    if ((pr.bs1770_head != 0 || pr.bs1770_bass != 0 || pr.peq_on != 0) && fft != nullptr &&
        S <= 4096) {
        fft->forward(s, a);
        for (int32_t k = 0; k <= S / 2; ++k) {
            a[2 * k] *= state_.bin_weight[static_cast<std::size_t>(k)];
            a[2 * k + 1] *= state_.bin_weight[static_cast<std::size_t>(k)];
        }
        fft->inverse(a, a);
        s = a;
    }
    // Cross-fade and scale: the overlap is kept unscaled, so the next
    // frame's head is scaled by that frame's drive and density.
    for (int32_t i = 0; i < V; ++i) a[i] = (s[i] * w2[i] + o[i]) * g;
    for (int32_t i = V; i < N - V; ++i) a[i] = s[i] * g;
    for (int32_t j = 0; j < V; ++j) {
        const int32_t i = N - V + j;
        o[j] = s[i] * w2[i];
        a[i] = s[i] * g * w3[i];
    }
    detect_levels(c, a);
}

// The level detectors on the channel's analysis input: the RMS detector, or
// the peak envelope of one or two passes.
void SpectralDynamicsBand::detect_levels(int32_t c, const float* a) {
    const SpectralDynamicsSettings& st = settings_;
    const int32_t N = state_.frame_size;
    const int32_t S = fft_size;
    const float R = rate;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    float* raw = state_.raw_peak_per_sample + run;
    float* smooth = state_.smooth_peak_per_sample + run;
    if (state_.rms_detection != 0) {
        const float wf = std::max(1.0f, 0.0005f * st.rms_block_size * R);
        const float lf = std::min(wf + 7.0f, 1.0e6f);
        int32_t L = (static_cast<int32_t>(lf) / 8) * 8;
        L = std::min(L, N / 2);
        float P = 0.0f;
        for (int32_t i = 0; i < L; ++i) P += a[i] * a[i];
        for (int32_t i = 0; i < L; ++i) {
            P = P + a[L + i] * a[L + i];
            raw[i] = smooth[i] = std::sqrt(P / static_cast<float>(L + i));
        }
        for (int32_t i = L; i < N - L; ++i) {
            P = std::max(0.0f, P - a[i - L] * a[i - L]);
            raw[i] = smooth[i] = std::sqrt(P / static_cast<float>(2 * L));
            P = P + a[i + L] * a[i + L];
        }
        for (int32_t i = N - L; i < N; ++i) {
            P = std::max(0.0f, P - a[i - L] * a[i - L]);
            raw[i] = smooth[i] = std::sqrt(P / static_cast<float>(N + L - i));
        }
        return;
    }

    // Peak envelope on groups of 8 samples, released backward in time, with
    // the bass brake.
    const int32_t G = S / 8;
    float* gp = state_.group_peak.data() + static_cast<std::size_t>(c) * kSdbGroups;
    float* gs = state_.group_sum.data() + static_cast<std::size_t>(c) * kSdbGroups;
    float* ga = state_.group_abs_sum.data() + static_cast<std::size_t>(c) * kSdbGroups;
    const bool two_pass = st.alternative_path != 0;
    PeakEnvelope env(st, R, two_pass);
    for (int32_t j = G - 1; j >= 0; --j) env.group(a, j, gs, ga, gp, smooth);
    float& cf = env.cf;
    auto brake = [&](float sum, float abs) { env.brake(sum, abs); };
    if (two_pass) {
        float f = 0.0f;
        for (int32_t j = 0; j < G; ++j) {
            brake(gs[j], ga[j]);
            const float q = eighth_power(1.0f - cf);
            f = q * f + (1.0f - q) * smooth[j];
            f = std::max(f, gp[j]);
            smooth[j] = std::max(smooth[j], f);
        }
        return;
    }
    fill_groups(a, raw, smooth, 0, G - 1);
    fill_last_group(a, raw, smooth, S);
}

// The part of the analysis that reads only the block: the detector
// weighting, the scaling from the end of the cross-fade on, the tail for the
// next frame and, for the one-pass peak envelope, the envelope and rows from
// the first group past the cross-fade to the end (the envelope runs
// backward, so those groups do not depend on the frame's head; the RMS
// detector and the two-pass envelope run forward and wait for the frame).
void SpectralDynamicsBand::analyze_channel_ahead(SpectralAnalysisLane& l, int32_t c,
                                                 const float* block, const float* w2,
                                                 const float* w3, const RealFft* fft,
                                                 const SpectralDynamicsSettings& st,
                                                 const BandDynamicsParams& pr) {
    const int32_t N = l.size;
    const int32_t V = l.overlap;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    float* a = l.input.data() + static_cast<std::size_t>(c) * 4640;
    float* o = l.tail.data() + static_cast<std::size_t>(c) * 2304;
    float* raw = l.raw.data() + run;
    float* smooth = l.smooth.data() + run;
    const float g = pr.drive * pr.density;
    const float* s = block + run;
    if (l.weighted) {
        fft->forward(s, a);
        for (int32_t k = 0; k <= N / 2; ++k) {
            a[2 * k] *= l.bin_weight[static_cast<std::size_t>(k)];
            a[2 * k + 1] *= l.bin_weight[static_cast<std::size_t>(k)];
        }
        fft->inverse(a, a);
        s = a;
    }
    // The head [0, V) is left for the frame (2 V <= N: the tail does not
    // reach it).
    for (int32_t i = V; i < N - V; ++i) a[i] = s[i] * g;
    for (int32_t j = 0; j < V; ++j) {
        const int32_t i = N - V + j;
        o[j] = s[i] * w2[i];
        a[i] = s[i] * g * w3[i];
    }
    if (!l.envelope_ahead) return;
    const int32_t G = N / 8;
    const int32_t J0 = l.first_group;
    const std::size_t groups = static_cast<std::size_t>(c) * kSdbGroups;
    PeakEnvelope env(st, l.rate, false);
    for (int32_t j = G - 1; j >= J0; --j)
        env.group(a, j, l.group_sum.data() + groups, l.group_abs_sum.data() + groups,
                  l.group_peak.data() + groups, smooth);
    l.release[static_cast<std::size_t>(c)] = env.cf;
    l.envelope[static_cast<std::size_t>(c)] = env.e;
    l.brake_sum[static_cast<std::size_t>(c)] = env.B;
    l.brake_abs[static_cast<std::size_t>(c)] = env.A;
    fill_groups(a, raw, smooth, J0, G - 1);
    fill_last_group(a, raw, smooth, N);
}

// The frame's part of an analysis made ahead: the cross-fade of the head
// with the band's tail, the tail handed over for the next frame, then the
// detector on the lane's input or, for the one-pass peak envelope, the
// lane's rows and sums from the first group past the cross-fade with the
// envelope continued backward over the head's groups.
void SpectralDynamicsBand::finish_channel_analysis(int32_t c) {
    SpectralAnalysisLane& l = *taken_;
    const BandDynamicsParams& pr = params_;
    const int32_t N = state_.frame_size;
    const int32_t V = state_.frame_overlap;
    const std::size_t run = static_cast<std::size_t>(c) * kSdbRun;
    float* a = l.input.data() + static_cast<std::size_t>(c) * 4640;
    float* o = state_.analysis_overlap.data() + static_cast<std::size_t>(c) * 2304;
    const float* w2 = state_.window_2;
    float* raw = state_.raw_peak_per_sample + run;
    float* smooth = state_.smooth_peak_per_sample + run;
    const float g = pr.drive * pr.density;
    const float* s = l.weighted ? a : state_.out_block + run;
    for (int32_t i = 0; i < V; ++i) a[i] = (s[i] * w2[i] + o[i]) * g;
    std::copy_n(l.tail.data() + static_cast<std::size_t>(c) * 2304, V, o);
    if (!l.envelope_ahead) {
        detect_levels(c, a);
        return;
    }

    const int32_t G = N / 8;
    const int32_t J0 = l.first_group;
    const std::size_t groups = static_cast<std::size_t>(c) * kSdbGroups;
    float* gp = state_.group_peak.data() + groups;
    float* gs = state_.group_sum.data() + groups;
    float* ga = state_.group_abs_sum.data() + groups;
    std::copy(l.group_peak.data() + groups + J0, l.group_peak.data() + groups + G, gp + J0);
    std::copy(l.group_sum.data() + groups + J0, l.group_sum.data() + groups + G, gs + J0);
    std::copy(l.group_abs_sum.data() + groups + J0, l.group_abs_sum.data() + groups + G, ga + J0);
    std::copy(l.raw.data() + run + 8 * J0, l.raw.data() + run + N, raw + 8 * J0);
    std::copy(l.smooth.data() + run + 8 * J0, l.smooth.data() + run + N, smooth + 8 * J0);
    PeakEnvelope env(settings_, rate, false);
    env.cf = l.release[static_cast<std::size_t>(c)];
    env.e = l.envelope[static_cast<std::size_t>(c)];
    env.B = l.brake_sum[static_cast<std::size_t>(c)];
    env.A = l.brake_abs[static_cast<std::size_t>(c)];
    for (int32_t j = J0 - 1; j >= 0; --j) env.group(a, j, gs, ga, gp, smooth);
    // The head's groups, the last of which reads the first group past it
    // (2 V <= N: that group is not the frame's last).
    fill_groups(a, raw, smooth, 0, J0);
}

// ------------------------------------------------------------ alternative path

void SpectralDynamicsBand::build_fades(int32_t rise8) {
    const int32_t N = fft_size;
    const int32_t L = state_.frame_overlap;
    if (state_.fade_cache[0] == N && state_.fade_cache[1] == rise8 && state_.fade_cache[2] == L)
        return;
    state_.fade_cache = {N, rise8, L};
    const int32_t groups = std::min((N + 7) / 8, kSdbGroups);
    constexpr float kPi = 3.14159265358979f;
    for (int32_t g = 0; g < groups; ++g) {
        // An overlap of 0 gives fades of 1.0 (no division by zero).
        const float tr =
            L > 0 ? clamp01_nan_kept(static_cast<float>(8 * g - rise8) / static_cast<float>(L))
                  : 1.0f;
        const float to =
            L > 0 ? clamp01_nan_kept(static_cast<float>(8 * g) / static_cast<float>(L)) : 1.0f;
        state_.rise_fade[static_cast<std::size_t>(g)] = 0.5f - 0.5f * std::cos(kPi * tr);
        state_.overlap_fade[static_cast<std::size_t>(g)] = 0.5f - 0.5f * std::cos(kPi * to);
    }
}

namespace {

// A time in samples rounded to a count: 0 for what is not positive, at most
// ten million.
int32_t sample_count(float v) { return truncate_to_range(v, 0, 10000000); }

}  // namespace

SpectralDynamicsBand::PunchGroups SpectralDynamicsBand::punch_groups() const {
    PunchGroups groups;
    groups.count = fft_size / 8;
    groups.hop_end = (fft_size - state_.frame_overlap) / 8;
    groups.overlap = state_.frame_overlap / 8;
    return groups;
}

void SpectralDynamicsBand::detect_punch(int32_t channel, const PunchGroups& groups) {
    const SpectralDynamicsSettings& st = settings_;
    const int32_t G = groups.count;
    const int32_t H8 = groups.hop_end;
    const int32_t L8 = groups.overlap;
    const float fs = rate;
    const auto cz = static_cast<std::size_t>(channel);
    const std::size_t grow = cz * kSdbGroups;
    const float* x = state_.out_block + cz * kSdbRun;
    const float* w3 = state_.window_3;
    const float* sp = state_.smooth_peak_per_sample + cz * kSdbRun;
    float* pk = state_.punch_peak.data() + grow;
    float* prev = state_.prev_punch_peak.data() + grow;
    float* pu = state_.punch.data() + grow;
    float* se = state_.spike_envelope.data() + grow;

    const int32_t R = sample_count(st.punch_rise_time * fs + 0.5f);
    const int32_t R8 = std::max(8, 8 * ((R + 4) / 8));
    const int32_t r = R8 / 8;
    const int32_t spread =
        sample_count(fs * st.punch_spread_time_multiplier * st.punch_rise_time + 0.5f);
    const float cs = 8.0f / static_cast<float>(spread + 1);

    // Group peaks, capped by the smooth peak.
    float pv = state_.punch_peak_state[cz];
    for (int32_t j = 0; j < G; ++j) {
        float m = 0.0f;
        for (int32_t i = 0; i < 8; ++i) m = std::max(m, std::fabs(x[8 * j + i]) * w3[8 * j + i]);
        pv = std::max(pv, m);
        pv = std::min(pv, sp[j]);
        pk[j] = pv;
        if (j == H8 - 1) state_.punch_peak_state[cz] = pv;
    }
    // Punch: the rise of each group's level over the rise time.
    for (int32_t j = 0; j < G; ++j) {
        const float T1 = state_.rise_fade[static_cast<std::size_t>(j)];
        const float T2 = state_.overlap_fade[static_cast<std::size_t>(j)];
        const float av = prev[std::clamp(G - L8 + j, 0, G - 1)];
        const float bv = pk[std::max(0, j - r)];
        const float ev = prev[std::clamp(G - L8 - r + j, 0, G - 1)];
        prev[j] = pk[j];
        const float num = (1.0f - T2) * av + 1.0f + T2 * pk[j];
        const float den = T1 * bv + 1.0f + (1.0f - T1) * ev;
        pu[j] = std::max(0.0f, (num / den - 1.0f) * st.punch_multiplier - st.punch_subtract);
    }
    const int32_t half = (R8 / 2) / 8;
    for (int32_t j = 0; j < G - half; ++j) pu[j] = std::max(pu[j], pu[j + half]);

    // The forward and backward spread of a row, with its state saved at the hop.
    auto spread_row = [&](const float* src, float* dst, float& value, float& step_state) {
        float v = value;
        float d = step_state;
        for (int32_t j = 0; j < G; ++j) {
            v = v - d;
            if (v < src[j]) {
                v = src[j];
                d = src[j] * cs;
            }
            dst[j] = v;
            if (j == H8 - 1) {
                value = v;
                step_state = d;
            }
        }
        for (int32_t j = G - 1; j >= 0; --j) {
            v = v - d;
            if (v < dst[j]) {
                v = dst[j];
                d = dst[j] * cs;
            }
            dst[j] = v;
        }
    };
    if (st.punch_big_spike_removal < 9.99999f) {
        spread_row(pu, se, state_.spike_spread_value[cz], state_.spike_spread_step[cz]);
        for (int32_t j = 0; j < G; ++j)
            pu[j] = std::min(pu[j],
                             st.punch_big_spike_removal * fast_reciprocal(std::max(1e-8f, se[j])));
    }
    spread_row(pu, pu, state_.punch_spread_value[cz], state_.punch_spread_step[cz]);
}

float SpectralDynamicsBand::update_dynamics_factor(int32_t channel, const PunchGroups& groups) {
    const SpectralDynamicsSettings& st = settings_;
    const auto cz = static_cast<std::size_t>(channel);
    const float* sp = state_.smooth_peak_per_sample + cz * kSdbRun;
    auto& hist = state_.level_histogram[cz];
    for (auto& v : hist) v = (9 * v) / 10;
    for (int32_t j = 0; j < groups.count; ++j) {
        const int32_t bin = std::min(511, sample_count(sp[j] / 128.0f));
        hist[static_cast<std::size_t>(bin)] += 8;
    }
    int64_t S0 = 0;
    int64_t S1 = 0;
    int64_t S2 = 0;
    for (int32_t i = 0; i < 512; ++i) {
        const int64_t h = hist[static_cast<std::size_t>(i)];
        S0 += h;
        S1 += h * i;
        S2 += h * i * i;
    }
    const int64_t m1 = S0 > 0 ? std::max<int64_t>(1, S1 / S0) : 1;
    const int64_t m2 = S0 > 0 ? std::max<int64_t>(1, S2 / S0) : 1;
    const float F =
        clamp01_nan_to_one(st.dynamics_detection + 1.0f -
                           std::sqrt(std::max(0.0f, 1.0f - static_cast<float>(m1) /
                                                               std::sqrt(static_cast<float>(m2)))));
    state_.dynamics_factor_readout[cz] = F;
    return F;
}

void SpectralDynamicsBand::follow_initial_boost(int32_t channel, const PunchGroups& groups,
                                                float dynamics) {
    const SpectralDynamicsSettings& st = settings_;
    const int32_t G = groups.count;
    const int32_t H8 = groups.hop_end;
    const float F = dynamics;
    const auto cz = static_cast<std::size_t>(channel);
    const float* sp = state_.smooth_peak_per_sample + cz * kSdbRun;
    float* bo = state_.boost.data() + cz * kSdbGroups;
    const float k8 = 1.0f - eighth_power(1.0f - st.follow_speed);
    float av = state_.follow_level[cz];
    float fast = state_.fast_level[cz];
    float slow = state_.slow_level[cz];
    for (int32_t j = 0; j < G; ++j) {
        const float xv = std::max(1.0f, sp[j]);
        const float rx = fast_reciprocal(xv);
        fast = std::max(0.03125f * av, std::min(0.99991989f * fast + 8.0108642578125e-05f * xv,
                                                1.00004005f * fast));
        slow = std::min(32.0f * av, std::max(0.99991989f * slow + 8.0108642578125e-05f * xv,
                                             0.99995995f * slow));
        const float qv = std::max(xv * fast_reciprocal(slow), fast * rx);
        const float m = k8 * std::min(32.0f, std::max(1.0f, qv - 1.0f));
        av = av * (1.0f - m) + m * xv;
        const float gv =
            std::min(st.new_method_max + 1.0f,
                     std::max(1.0f, xv * st.new_method_multiply * fast_reciprocal(av) + 1.0f -
                                        st.new_method_multiply - st.new_method_subtract));
        bo[j] = (gv - 1.0f) * F * std::min(1.0f, 8.0f * slow * rx) + 1.0f;
        if (j == H8 - 1) state_.follow_level[cz] = av;
    }
    state_.fast_level[cz] = fast;
    state_.slow_level[cz] = slow;
}

void SpectralDynamicsBand::filter_boost_to_gain(int32_t channel, const PunchGroups& groups) {
    const SpectralDynamicsSettings& st = settings_;
    const int32_t G = groups.count;
    const int32_t H8 = groups.hop_end;
    const float fs = rate;
    const auto cz = static_cast<std::size_t>(channel);
    const std::size_t grow = cz * kSdbGroups;
    float* pu = state_.punch.data() + grow;
    float* bo = state_.boost.data() + grow;
    float* gn = state_.gain.data() + cz * kSdbRun;

    // Punch filter: a boost rises only as fast as the punch allows.
    if (st.use_punch_detection == 0)
        for (int32_t j = 0; j < G; ++j) pu[j] = 1.0f;
    float pb = state_.prev_boost[cz];
    float yv = state_.filtered_boost[cz];
    const float sc = st.multiplier * st.multiplier_scale;
    for (int32_t j = 0; j < G; ++j) {
        const float gv = bo[j];
        if (gv > pb) yv = std::min(yv + (gv - pb) * pu[j], gv);
        yv = std::min(yv, gv);
        pb = gv;
        bo[j] = sc * (yv - 1.0f) + 1.0f;
        if (j == H8 - 1) {
            state_.prev_boost[cz] = pb;
            state_.filtered_boost[cz] = yv;
            state_.slow_gain_readout[cz] = 2.0f * std::max(0.0f, pb - 1.0f);
            state_.out_gain_readout[cz] = 2.0f * std::max(0.0f, yv - 1.0f);
        }
    }
    // Rise smoothing backward, fade-out smoothing forward (dB per ms).
    const float kL =
        std::pow(std::pow(10.0f, 0.05f * st.smooth_time_left), -8000.0f / std::max(1.0f, fs));
    for (int32_t j = G - 2; j >= 0; --j) bo[j] = std::max(bo[j], kL * bo[j + 1]);
    const float kR =
        std::pow(std::pow(10.0f, 0.05f * st.smooth_time_right), -8000.0f / std::max(1.0f, fs));
    float fo = state_.fadeout_level[cz];
    for (int32_t j = 0; j < G; ++j) {
        fo = std::max(bo[j], kR * fo);
        bo[j] = fo;
        if (j == H8 - 1) state_.fadeout_level[cz] = fo;
    }
    // Per-sample gain, interpolated between groups.
    for (int32_t j = 0; j + 1 < G; ++j)
        for (int32_t m = 0; m < 8; ++m)
            gn[8 * j + m] = bo[j] * (static_cast<float>(8 - m) * 0.125f) +
                            bo[j + 1] * (static_cast<float>(m) * 0.125f);
    if (G > 0)
        for (int32_t m = 0; m < 8; ++m) gn[8 * (G - 1) + m] = bo[G - 1];
}

void SpectralDynamicsBand::process_channel_alternative(int32_t channel) {
    const PunchGroups groups = punch_groups();
    detect_punch(channel, groups);
    // Dynamics factor from the smooth-peak level histogram.
    const float dynamics = update_dynamics_factor(channel, groups);
    // Initial boost: what lies above the followed average level.
    follow_initial_boost(channel, groups, dynamics);
    filter_boost_to_gain(channel, groups);
}

}  // namespace vantrel
