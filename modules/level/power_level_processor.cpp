#include "modules/level/power_level_processor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/window_set.h"

namespace vantrel {
namespace {

constexpr float kLevelScale = 3.2998314f;
constexpr float kPi = 3.14159265358979f;

template <class T, std::size_t A, std::size_t B>
void fill2(T (&a)[A][B], T v) {
    for (auto& row : a)
        for (auto& x : row) x = v;
}

// The gain state that a chunked run restores after its last chunk.
struct GainSnapshot {
    float gain[2], jump_gain[2], output_gain[2], rise_progress[2], jump_rise_progress[2];
    float rise_boost[2], jump_rise_boost[2], level_history[5][2];
    int32_t transient_check[2];
    float rise_ceiling[2], jump_weight[2];
};

template <class Dst, class Src>
void copy_state(Dst& d, const Src& s) {
    std::memcpy(d.gain, s.gain, sizeof d.gain);
    std::memcpy(d.jump_gain, s.jump_gain, sizeof d.jump_gain);
    std::memcpy(d.output_gain, s.output_gain, sizeof d.output_gain);
    std::memcpy(d.rise_progress, s.rise_progress, sizeof d.rise_progress);
    std::memcpy(d.jump_rise_progress, s.jump_rise_progress, sizeof d.jump_rise_progress);
    std::memcpy(d.rise_boost, s.rise_boost, sizeof d.rise_boost);
    std::memcpy(d.jump_rise_boost, s.jump_rise_boost, sizeof d.jump_rise_boost);
    std::memcpy(d.level_history, s.level_history, sizeof d.level_history);
    std::memcpy(d.transient_check, s.transient_check, sizeof d.transient_check);
    std::memcpy(d.rise_ceiling, s.rise_ceiling, sizeof d.rise_ceiling);
    std::memcpy(d.jump_weight, s.jump_weight, sizeof d.jump_weight);
}

// Target correction for blocks longer than the kernel block.
float long_block_factor(int32_t n, int32_t kernel) {
    if (n >= 4096) {
        if (kernel == 512) return 1.295f;
        if (kernel == 1024) return 1.135f;
        if (kernel == 2048) return 1.13f;
    } else if (n == 2048) {
        if (kernel == 512) return 1.29f;
        if (kernel == 1024) return 1.19f;
    } else if (n == 1024) {
        if (kernel == 512) return 1.29f;
    }
    return 1.0f;
}

}  // namespace

PowerLevelProcessor::PowerLevelProcessor() {
    highest_inverse_ratio[0] = highest_inverse_ratio[1] = 0.0f;
    fill2(level_ring, 0.0f);
    level_ring_pos = 0;
    fill2(level_history, 0.0f);
    peak_gain[0] = peak_gain[1] = 0.0f;
    norm_frames = -1;
    norm_overlap = -1;
    std::fill(std::begin(norm_factor), std::end(norm_factor), 1.0f);
    overlap = 0;
    frame_hop = 0;
    edge_table = head_window = body_window = nullptr;
    PowerLevelProcessor::reset();
    fade_window_length = -1;
    held_gain[0] = held_gain[1] = 1.0f;
    hold_ratio[0] = hold_ratio[1] = 1.0f;
}

PowerLevelProcessor::~PowerLevelProcessor() = default;

void PowerLevelProcessor::reset() {
    for (int ch = 0; ch < 2; ++ch) {
        target_level[ch] = 32767;
        peak_ratio[ch] = 2.0f;
        gain[ch] = jump_gain[ch] = output_gain[ch] = 1.0f;
        rise_progress[ch] = jump_rise_progress[ch] = 1.0f;
        rise_boost[ch] = jump_rise_boost[ch] = 2.0f;
        transient_check[ch] = 0;
        jump_mix[ch] = 1.0f;
        jump_weight[ch] = 0.0f;
        rise_ceiling[ch] = 1.0f;
        min_headroom[ch] = 1.0f;
        lowest_gain[ch] = 0.0f;
        restart_lowest[ch] = 1;
        block_target[ch] = 0.0f;
    }
    attack_speed = 0.00015f;
    decay_speed = 0.015f;
    window_db = 0.0f;
    coupling = 1.0f;
    soft_knee = 1;
    min_mode = 0;
    scaled_gains = 0;
    top_push = 0.0f;
    improved_release = 0;
    mono_peaks = 0;
    mpx_power = 0;
    mpx_limited = 0;
    rise_limit = 0;
    matrix_mode = 0;
    matrix_mix = 0.1f;
    matrix_max = 1;
    kernel_block = 16384;
    gate_level = 0.0f;
    speed_scale = 1.0f;
    jump_protection = 0;
    jump_threshold = 1.75f;
    jump_width = 0.75f;
    use_link_floor = use_link_ceiling = use_link_boost = 0;
    boost_factor = 100.0f;
    boost_range = 0.0f;
    use_link_ratio = 0;
    link_scale = 1.0f;

    fill2(link_floor, 0.0f);
    fill2(link_jump_floor, 0.0f);
    fill2(link_level, 0.0f);
    fill2(link_ceiling, 0.0f);
    fill2(link_jump_ceiling, 0.0f);
    fill2(link_ceiling_gain, 1.0f);
    for (auto& row : link_ratio_table) row = nullptr;

    fill2(chunk_gain, 0.0f);
    fill2(chunk_jump_gain, 0.0f);
    fill2(chunk_output_gain, 0.0f);
    fill2(chunk_gain_max, 0.0f);
    fill2(chunk_jump_gain_max, 0.0f);
    fill2(chunk_ceiling, 0.0f);
    for (auto& c : subblock_ratio) fill2(c, 0.0f);

    gate_factor = 1.0f;
    restart_min_headroom = 1;
    restart_highest = 1;

    fill2(power, 1.0f);
    fill2(chunk_power, 1.0f);
    fill2(rise_weight, 0.0f);
    fill2(gain_step, 0.0f);
    fill2(history, 0.0f);

    scale_up = scale_down = 1.0f;
    block_attack = block_decay = 0.0f;
    hold_factor = 1.0f;
}

void PowerLevelProcessor::run(const ModuleContextPair* context, const StreamFormat& format, const float* measure,
                              const float* signal, float* output, int32_t n, float ratio_blend,
                              uint8_t reciprocal_blend) {
    attach_context(context);
    overlap = format.overlap;
    frame_hop = format.hop;
    rate = format.rate;
    if (format.windows != nullptr) {
        edge_table = format.windows->analysis;
        head_window = format.windows->synthesis_ratio;
        body_window = format.windows->inv_window_order;
    } else {
        edge_table = head_window = body_window = nullptr;
    }
    process(measure, signal, output, n, ratio_blend, reciprocal_blend);
}

void PowerLevelProcessor::measure_power(const float* x, int32_t n) {
    const int32_t sb = std::min(n, 256);
    const bool mpx = (mpx_limited != 0 || mpx_power != 0) && matrix_mode == 0;
    const int32_t o = std::clamp(overlap, 0, n);
    const int32_t count = (n + sb - 1) / sb;
    auto head = [&](int32_t i) { return head_window != nullptr ? head_window[i] : 1.0f; };
    auto body = [&](int32_t i) { return body_window != nullptr ? body_window[i] : 1.0f; };
    for (int32_t j = 0; j < count && j < kSubblocks; ++j) {
        const int32_t s = j * sb;
        const int32_t e = std::min(s + sb, n);
        const int32_t m = std::min(std::max(o, s), s + sb);
        float pm = 0.0f;
        float pl = 1.0f;
        float pr = 1.0f;
        for (int32_t i = s; i < e; ++i) {
            float yl;
            float yr;
            if (i < m) {
                const int32_t t = n - o + i;
                yl = x[2 * i] * head(i) + history[t][0] * head(t);
                yr = x[2 * i + 1] * head(i) + history[t][1] * head(t);
            } else {
                yl = x[2 * i] * body(i);
                yr = x[2 * i + 1] * body(i);
                history[i][0] = x[2 * i];
                history[i][1] = x[2 * i + 1];
            }
            if (mpx) {
                const float a = 0.5f * std::fabs(yl + yr);
                const float d = 0.35355338f * std::fabs(yl - yr);
                pm += a * a + d * d;
            } else {
                pl += yl * yl;
                pr += yr * yr;
            }
        }
        float (&slot)[2] = power[s / 256];
        if (mpx) {
            slot[0] = slot[1] = pm;
        } else if (matrix_mode == 0) {
            slot[0] = pl;
            slot[1] = pr;
        } else {
            slot[0] = std::max(pl, pr);
            slot[1] = matrix_max != 0 ? std::max(pr, matrix_mix * pl) : pr + matrix_mix * pl;
        }
    }
}

void PowerLevelProcessor::process(const float* x, const float* signal, float* output, int32_t n,
                                  float b, uint8_t reciprocal_blend) {
    n = std::min(n, kMaxFrames);
    scale_up = scaled_gains != 0 ? 100.0f : 1.0f;
    scale_down = scaled_gains != 0 ? 0.01f : 1.0f;
    const float u = scale_down;

    float v = std::pow(10.0f, 0.025f * window_db);
    if (!(v >= 1.001f)) v = 1.0f;
    hold_factor = v * v;
    for (int ch = 0; ch < 2; ++ch) block_target[ch] = static_cast<float>(target_level[ch]) * u / v;

    const float k = n > 0 ? 2.0f - 2.0f * static_cast<float>(overlap) / static_cast<float>(n) : 2.0f;
    const float per_rate = rate > 0.0f ? 44100.0f / rate : 1.0f;
    block_attack = attack_speed * k * per_rate;
    block_decay = decay_speed * k * per_rate;

    // The kernel block is held at 512 or more, so that a chunk holds two
    // sub-blocks and no chunk index passes 15.
    const int32_t kernel = std::max(512, kernel_block);
    if (n > kernel) {
        const float f = long_block_factor(n, kernel);
        block_target[0] *= f;
        block_target[1] *= f;
    }

    fill2(power, 1.0f);
    if (n <= 0) return;
    if (x != nullptr) measure_power(x, n);

    if (n <= kernel) {
        run_kernel(0, signal, output, n, power, b, reciprocal_blend);
        return;
    }

    const int32_t len = kernel;
    const int32_t h = len / 2;
    if (n != norm_frames || overlap != norm_overlap) {
        norm_frames = n;
        norm_overlap = overlap;
        const int32_t count = std::min((n + 255) / 256, kSubblocks);
        for (int32_t j = 0; j < count; ++j) {
            float e = 0.0f;
            for (int32_t i = 256 * j; i < 256 * j + 256; ++i) {
                float w = 1.0f;
                if (i > n - overlap && i < n) {
                    w = (edge_table != nullptr ? edge_table[i] : 1.0f) * (body_window != nullptr ? body_window[i] : 1.0f);
                }
                e += w * w;
            }
            norm_factor[j] = e > 0.0f ? 256.0f / e : 1.0f;
        }
    }
    for (int32_t j = 0; j < n / 256 && j < kSubblocks; ++j) {
        power[j][0] *= norm_factor[j];
        power[j][1] *= norm_factor[j];
    }

    GainSnapshot snap;
    bool snapped = false;
    const int32_t kk = len / 256;
    for (int32_t c = 0; c < kChunks && c * h <= n - len; ++c) {
        const int32_t sc = c * h;
        for (int32_t j = 0; j < kk; ++j) {
            chunk_power[j][0] = power[sc / 256 + j][0];
            chunk_power[j][1] = power[sc / 256 + j][1];
        }
        for (int ch = 0; ch < 2; ++ch) {
            float s1 = 1.0f;
            for (int32_t j = 0; j < kk; ++j) s1 += chunk_power[j][ch];
            const float p = chunk_power[kk - 1][ch];
            chunk_power[kk - 1][ch] = std::min(p, std::max(0.707f * p, chunk_power[kk - 2][ch]));
            float s2 = 1.0f;
            for (int32_t j = 0; j < kk; ++j) s2 += chunk_power[j][ch];
            const float r = s1 / s2;
            for (int32_t j = 0; j < kk; ++j) chunk_power[j][ch] *= r;
        }
        if (sc > n - overlap - 128 && !snapped) {
            copy_state(snap, *this);
            snapped = true;
        }
        const float* sig = signal != nullptr ? signal + 2 * sc : nullptr;
        float* out = output != nullptr ? output + 2 * sc : nullptr;
        run_kernel(c, sig, out, len, chunk_power, b, reciprocal_blend);
    }
    if (snapped) copy_state(*this, snap);
}

void PowerLevelProcessor::run_kernel(int32_t c, const float* signal, float* output, int32_t n, float (*p)[2],
                                     float b, uint8_t reciprocal_blend) {
    if (b < 0.0010015023f) {
        gain_kernel_fast(c, signal, output, n, p);
    } else if (reciprocal_blend != 0) {
        gain_kernel_flagged(c, signal, output, n, p, b);
    } else {
        gain_kernel_default(c, signal, output, n, p, b);
    }
}

void PowerLevelProcessor::gain_kernel_fast(int32_t c, const float* signal, float* output, int32_t n,
                                           float (*p)[2]) {
    gain_kernel(c, signal, output, n, p, 0.0f, Blend::kFast);
}

void PowerLevelProcessor::gain_kernel_default(int32_t c, const float* signal, float* output, int32_t n,
                                              float (*p)[2], float b) {
    gain_kernel(c, signal, output, n, p, b, Blend::kDefault);
}

void PowerLevelProcessor::gain_kernel_flagged(int32_t c, const float* signal, float* output, int32_t n,
                                              float (*p)[2], float b) {
    gain_kernel(c, signal, output, n, p, b, Blend::kFlagged);
}

void PowerLevelProcessor::gain_kernel(int32_t c, const float* signal, float* output, int32_t n, float (*P)[2],
                                      float b, Blend variant) {
    c = std::clamp(c, 0, kChunks - 1);
    const int32_t sbn = std::min(n, 256);
    const int32_t ns = std::clamp(n / 256, 1, kSubblocks);
    const float su = scale_up;
    const float sd = scale_down;
    const float up = block_attack;
    const float dn = block_decay;
    auto blend = [&](float g) {
        switch (variant) {
            case Blend::kDefault: return g * (1.0f - b) + b;
            case Blend::kFlagged: return g > 0.0f ? 1.0f / ((1.0f - b) / g + b) : 0.0f;
            default: return g;
        }
    };

    float R[kSubblocks][2];
    float lev[2], pc[2], s0[2], tgt[2], G0[2], beta[2];
    const float q = kLevelScale / std::sqrt(static_cast<float>(sbn));
    const float omega = (n <= 512 && min_mode == 0) ? 0.0f : 1.0f;
    const int32_t ring_k = n < 4096 ? std::min(8, 4096 / n) : 0;

    for (int ch = 0; ch < 2; ++ch) {
        const float T = block_target[ch];
        // 1. Amplitudes.
        float sp = 1.0f;
        for (int32_t j = 0; j < ns; ++j) sp += P[j][ch];
        float sa = 1.0f;
        for (int32_t j = 0; j < ns; ++j) {
            P[j][ch] = std::sqrt(std::max(0.0f, P[j][ch]));
            sa += P[j][ch];
        }
        // 2./3. Sub-block peak ratios.
        for (int32_t j = 0; j < ns; ++j) {
            const float a = P[j][ch] * q;
            const float r = a > 0.0f ? T * peak_ratio[ch] / a : 1e30f;
            R[j][ch] = r;
            subblock_ratio[c][j][ch] = r;
            const float inv = 1.0f / (r + 1e-07f);
            highest_inverse_ratio[ch] =
                (restart_highest != 0 && j == 0) ? inv : std::max(highest_inverse_ratio[ch], inv);
            if (use_link_ratio != 0 && link_ratio_table[c] != nullptr) {
                R[j][ch] = std::min(R[j][ch], link_ratio_table[c][j][ch] * link_scale);
            }
        }
        // 4./5. Distribution weights.
        float amax = 1.0f;
        for (int32_t j = 0; j < ns; ++j) amax = std::max(amax, P[j][ch]);
        float run_max = 0.0f;
        for (int32_t j = 0; j < ns; ++j) {
            const float a = P[j][ch];
            const float d = std::max(0.0f, a - run_max);
            run_max += d;
            P[j][ch] = a / sa / static_cast<float>(sbn);
            rise_weight[j][ch] = d / amax / static_cast<float>(sbn);
        }
        // 6. Block level.
        float l = kLevelScale * std::sqrt(sp / static_cast<float>(n));
        float smooth = l;
        if (ring_k > 0) {
            l *= std::pow(static_cast<float>(ring_k), 1.0f / 16.0f);
            level_ring[std::clamp(level_ring_pos, 0, 7)][ch] = l;
            float sum = 0.0f;
            for (int32_t i = 0; i < ring_k; ++i) sum += level_ring[i][ch] * level_ring[i][ch];
            smooth = std::sqrt(sum / static_cast<float>(ring_k));
        }
        lev[ch] = l;
        // 7. Peak ceiling.
        float ceiling = std::min(1.0f, peak_ratio[ch] / smooth * T);
        if (use_link_ratio != 0) ceiling = std::min(ceiling, link_ceiling_gain[c][ch] * link_scale);
        if (use_link_boost != 0) {
            const float f = boost_factor - 1.0f;
            const float w = boost_range > 1.0001f
                                ? (std::max(1.0f, peak_ratio[ch] * link_level[c][ch] / ceiling) - 1.0f) /
                                      (boost_range - 1.0f)
                                : 1.0f;
            ceiling *= 1.0f + f * w;
        }
        pc[ch] = ceiling;
        chunk_ceiling[c][ch] = ceiling;
        // 8. Start value.
        if (min_mode != 0) {
            s0[ch] = std::min(ceiling, R[0][ch]);
        } else if (n > 512) {
            s0[ch] = std::max(ceiling, R[0][ch]);
        } else {
            s0[ch] = ceiling;
        }
    }
    if (ring_k > 0) level_ring_pos = (std::clamp(level_ring_pos, 0, 7) + 1) % ring_k;
    restart_highest = 0;

    // 9. Raw target gain.
    const float common = std::sqrt((lev[0] * lev[0] + lev[1] * lev[1]) / 2.0f) * (1.0f - coupling);
    for (int ch = 0; ch < 2; ++ch) {
        const float xl = std::max(lev[ch] / ((peak_ratio[ch] + 1.0f) / 2.0f), lev[ch] * coupling + common);
        G0[ch] = block_target[ch] / xl;
        if (soft_knee != 0) {
            const float kappa = std::min(1.0f, G0[ch] / 2.0f);
            tgt[ch] = kappa * (2.0f - kappa);
        } else {
            tgt[ch] = std::min(1.0f, G0[ch]);
        }
    }
    // 10. Gate and speed.
    float v = up;
    if (gate_level == 0.0f) {
        gate_factor = 1.0f;
    } else {
        gate_factor = std::min(1.0f, std::max(lev[0], lev[1]) / gate_level);
        v = gate_factor * up;
    }
    v *= speed_scale;
    block_attack = v;

    const float phi = attack_speed > 0.0f ? std::min(2.0f, std::max(0.5f, 5.001e-06f / attack_speed)) : 2.0f;
    const float Q = std::max(1.0f, std::min(1.5f, 1.0f + 0.03f * static_cast<float>(n) * dn) - 10.0f * dn);
    const float d_jump = std::pow(0.95f, static_cast<float>(frame_hop) * 21.533203125f / (rate > 0.0f ? rate : 44100.0f));

    for (int ch = 0; ch < 2; ++ch) {
        // 11. Level history.
        for (int i = 4; i > 0; --i) level_history[i][ch] = level_history[i - 1][ch];
        level_history[0][ch] = lev[ch];
        const float h0 = level_history[0][ch], h1 = level_history[1][ch], h2 = level_history[2][ch];
        const float h3 = level_history[3][ch], h4 = level_history[4][ch];
        // 13. Passed transient.
        if (transient_check[ch] > 0) {
            --transient_check[ch];
            const float r = std::max(0.0f, std::max({h0, h1, h2}) / std::max({h0, h3, h4}) - 1.5f);
            const float z = std::min(16.0f * phi, 16.0f * r * phi + 2.0f);
            rise_boost[ch] = std::max(rise_boost[ch], z);
            jump_rise_boost[ch] = std::max(jump_rise_boost[ch], z);
        }
        // 15. Link boost of the target.
        beta[ch] = 1.0f;
        if (use_link_boost != 0) {
            const float w = boost_range > 1.0001f
                                ? (std::max(1.0f, link_level[c][ch] / tgt[ch]) - 1.0f) / (boost_range - 1.0f)
                                : 1.0f;
            beta[ch] = (boost_factor - 1.0f) * w + 1.0f;
            tgt[ch] *= beta[ch];
        }
        const float t_ch = tgt[ch];

        auto blend_weights = [&](float mu) {
            for (int32_t j = 0; j < ns; ++j) P[j][ch] = P[j][ch] * (1.0f - mu) + rise_weight[j][ch] * mu;
        };
        auto rise = [&](float g, float& progress, float boost, float target) {
            float s = std::min(1.0f, su * g);
            float pr = progress;
            for (int32_t i = 0; i < n / 2; ++i) {
                pr = std::min(1.0f, pr + boost * v);
                const float e = v * pr;
                s = s * (1.0f - e) + target * e;
                g = g * (1.0f + e * top_push);
            }
            progress = pr;
            return std::min(sd, std::min(t_ch, std::max(s * sd, g)));
        };

        // 16. Stage 1.
        {
            const float g = gain[ch];
            if (g <= t_ch) {
                const float target = improved_release != 0 ? 100.0f * std::min(t_ch, 2.0f * g) : 1.0f;
                gain[ch] = rise(g, rise_progress[ch], rise_boost[ch], target);
            } else {
                const float a = std::min(0.975f, 0.048828125f * static_cast<float>(n) * dn * g / t_ch);
                transient_check[ch] = 1;
                rise_progress[ch] = 0.0f;
                const float g1 = (1.0f - a) * g + a * t_ch;
                gain[ch] = g1;
                const float mu = std::min(1.0f, 15.0f * std::max(0.0f, g / g1 - Q));
                rise_boost[ch] = 2.0f;
                blend_weights(mu);
            }
        }
        // 17. Stage 2.
        if (jump_protection != 0) {
            const float g2 = jump_gain[ch];
            const float w2 = jump_weight[ch] * d_jump;
            if (g2 <= t_ch) {
                const float target = improved_release != 0 ? 100.0f * std::min(t_ch, 2.0f * gain[ch]) : 1.0f;
                jump_gain[ch] = rise(g2, jump_rise_progress[ch], jump_rise_boost[ch], target);
                jump_weight[ch] = w2;
            } else {
                const float ratio = g2 / t_ch;
                float uu;
                if (jump_width == 0.0f) {
                    uu = ratio > jump_threshold ? 1.0f : 0.0f;
                } else {
                    uu = std::min(1.0f, std::max(0.0f, (ratio - jump_threshold) / jump_width));
                }
                if (uu > 0.0f) {
                    const float y = std::min(
                        1.0f, std::max(0.0f, 2.0f / (lev[ch] + 1.0f) * jump_threshold * (std::min({h1, h2, h3, h4}) + 1.0f) - 0.5f));
                    jump_mix[ch] = jump_mix[ch] * w2 + (1.0f - w2) * y;
                    jump_weight[ch] = 1.0f;
                } else {
                    jump_weight[ch] = w2;
                }
                const float a2 = std::min(0.975f, 0.048828125f * static_cast<float>(n) * ratio * dn);
                transient_check[ch] = 1;
                jump_rise_boost[ch] = 2.0f;
                jump_rise_progress[ch] = 0.0f;
                const float g2n = t_ch * uu + (1.0f - uu) * ((1.0f - a2) * g2 + a2 * t_ch);
                jump_gain[ch] = g2n;
                const float mu = std::min(1.0f, 15.0f * std::max(0.0f, g2 / g2n - Q));
                blend_weights(mu);
            }
        }
        // 18. Link bounds.
        if (use_link_floor != 0) {
            gain[ch] = std::max(gain[ch], link_floor[c][ch]);
            jump_gain[ch] = std::max(jump_gain[ch], link_jump_floor[c][ch]);
        }
        if (use_link_ceiling != 0) {
            gain[ch] = std::min(gain[ch], link_ceiling[c][ch]);
            jump_gain[ch] = std::min(jump_gain[ch], link_jump_ceiling[c][ch]);
        }
        // 19. Output gain.
        if (jump_protection != 0) {
            output_gain[ch] = gain[ch] * jump_mix[ch] +
                              (1.0f - jump_mix[ch]) * std::max(jump_gain[ch], std::min(gain[ch], t_ch));
        } else {
            output_gain[ch] = gain[ch];
        }
        // 20. Rise limit.
        if (rise_limit != 0) {
            const float rho = std::pow(1.00035f, static_cast<float>(frame_hop) / 2048.0f);
            const float r = std::min(output_gain[ch], rise_ceiling[ch] * rho);
            output_gain[ch] = std::min(output_gain[ch], 1.05f * r);
            rise_ceiling[ch] = std::max(0.0025f, r);
        }
        // 21. Chunk outputs.
        chunk_gain[c][ch] = gain[ch];
        chunk_jump_gain[c][ch] = jump_gain[ch];
        chunk_output_gain[c][ch] = output_gain[ch];
        chunk_gain_max[c][ch] = std::max(gain[ch], G0[ch]);
        chunk_jump_gain_max[c][ch] = std::max(jump_gain[ch], G0[ch]);
    }

    // 22. Trajectory.
    float hi[2] = {std::max(G0[0], gain[0]), std::max(G0[1], gain[1])};
    if (mono_peaks != 0) hi[0] = hi[1] = std::max(hi[0], hi[1]);
    const float grow = 1.0f + 0.0005f * static_cast<float>(sbn);
    for (int ch = 0; ch < 2; ++ch) {
        s0[ch] = std::min(s0[ch], hi[ch]);
        float cur = s0[ch];
        for (int32_t j = 0; j < ns; ++j) {
            const int32_t j1 = std::min(j + 1, ns - 1);
            const float alpha = omega != 0.0f ? std::min(R[j][ch], R[j1][ch]) * omega : 0.0f;
            float e = min_mode != 0 ? std::min(hi[ch], std::min(pc[ch], alpha))
                                    : std::min(hi[ch], std::max(pc[ch], alpha));
            float m = 1.0f;
            for (int32_t i = j + 2; i < ns; ++i) m = std::min(m, R[i][ch]);
            e = std::min(e, std::max(m, grow * cur));
            if (n == 1024) e = (e + std::min(pc[ch], hi[ch])) / 2.0f;
            e = std::min(e, hi[ch]);
            gain_step[j][ch] = (e - std::min(cur, hi[ch])) / static_cast<float>(sbn);
            cur += gain_step[j][ch] * static_cast<float>(sbn);
            if (restart_lowest[ch] != 0) {
                lowest_gain[ch] = cur;
                restart_lowest[ch] = 0;
            } else {
                lowest_gain[ch] = std::min(lowest_gain[ch], cur);
            }
        }
        s0[ch] *= beta[ch];
        for (int32_t j = 0; j < ns; ++j) gain_step[j][ch] *= beta[ch];
    }

    // 23. Application.
    if (output == nullptr || signal == nullptr) return;
    float B[2], delta[2];
    for (int ch = 0; ch < 2; ++ch) {
        B[ch] = std::max(output_gain[ch], G0[ch]);
        delta[ch] = std::min(0.0f, output_gain[ch] - G0[ch]);
        if (n / 256 > 2) {
            B[ch] += P[0][ch] * static_cast<float>(sbn) * delta[ch];
            for (int32_t j = 0; j + 1 < ns; ++j) P[j][ch] = P[j + 1][ch];
            P[ns - 1][ch] = 0.0f;
        }
    }
    peak_gain[0] = peak_gain[1] = 0.0f;
    const float lim = mpx_limited != 0 ? 0.5f : 1.0f;
    if (n != fade_window_length) {
        fade_window_length = n;
        const int32_t h = std::min(n / 2, 2080);
        for (int32_t i = 0; i < h; ++i) {
            fade_window[i] = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(n / 2));
        }
    }
    const int32_t F = c == 0 ? 0 : n / 2;
    float gl = s0[0];
    float gr = s0[1];
    float hl = held_gain[0];
    float hr = held_gain[1];
    float sum_gl = 0.001f, sum_hl = 0.001f, sum_gr = 0.001f, sum_hr = 0.001f;
    const bool mono = mono_peaks != 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = std::min(i / 256, ns - 1);
        gl += gain_step[j][0];
        gr += gain_step[j][1];
        B[0] += P[j][0] * delta[0];
        B[1] += P[j][1] * delta[1];
        float lam_l = 1.0f;
        float lam_r = 1.0f;
        if (mono) {
            const float ratio = B[1] != 0.0f ? B[0] / B[1] : 1.0f;
            const float inv = B[0] != 0.0f ? B[1] / B[0] : 1.0f;
            lam_l = std::min(gl, 1.125f * gr * ratio);
            lam_r = std::min(gr, 1.125f * gl * inv);
        }
        const float gam_l = std::min(lim, std::min({gl, lam_l, B[0]}) * su);
        const float gam_r = std::min(lim, std::min({gr, lam_r, B[1]}) * su);
        const float sl = signal[2 * i];
        const float sr = signal[2 * i + 1];
        if (i < F) {
            const float w = fade_window[i];
            const float bl = blend(gam_l);
            const float br = blend(gam_r);
            output[2 * i] = output[2 * i] * (1.0f - w) + sl * bl * w;
            output[2 * i + 1] = output[2 * i + 1] * (1.0f - w) + sr * br * w;
            peak_gain[0] = std::max(peak_gain[0], bl);
            peak_gain[1] = std::max(peak_gain[1], br);
        } else {
            sum_gl += gam_l;
            hl = std::max(gam_l, std::min(hold_factor * gam_l, hl));
            sum_hl += hl;
            const float bl = blend(hl);
            output[2 * i] = sl * bl;
            peak_gain[0] = std::max(peak_gain[0], bl);

            const float br = blend(gam_r);
            sum_gr += br;
            hr = std::max(br, std::min(hold_factor * br, hr));
            sum_hr += hr;
            output[2 * i + 1] = sr * hr;
            peak_gain[1] = std::max(peak_gain[1], hr);
        }
    }
    held_gain[0] = hl;
    held_gain[1] = hr;
    hold_ratio[0] = sum_hl / sum_gl;
    hold_ratio[1] = sum_hr / sum_gr;
    for (int ch = 0; ch < 2; ++ch) {
        const float eta = B[ch] != 0.0f ? pc[ch] / B[ch] : 1.0f;
        min_headroom[ch] = restart_min_headroom != 0 ? eta : std::min(min_headroom[ch], eta);
    }
    restart_min_headroom = 0;
}

}  // namespace vantrel
