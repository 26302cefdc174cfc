// The kernel family: every member against a plain form of the kernel that
// tests its switches at run time (bit-identical in the same build), the
// family's names and numbering, and the kernel's worked numbers.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "modules/banddyn/spectral_dynamics_band.h"
#include "modules/banddyn/spectral_dynamics_kernel.h"
#include "tests/modules/banddyn/spectral_band_fixture.h"

namespace vantrel::banddyn_test {
namespace {

// ------------------------------------------------------------ plain form

// max(x, y) and min(x, y) as the laws write them: x only when the comparison
// holds, so y on a tie or a NaN.
float lmax(float x, float y) { return x > y ? x : y; }
float lmin(float x, float y) { return x < y ? x : y; }

float plain_curve(const float* t, float j) {
    int n = j >= 128.0f ? 128 : (j > 0.0f ? static_cast<int>(j) : 0);
    const float f = j - static_cast<float>(n);
    return (1.0f - f) * t[n] + f * t[n + 1];
}

// The members without feedback, with gass mode 1 and without the tail
// divide exactly; the others multiply by the reciprocal estimate.
bool divides_exactly(const KernelSwitches& k) { return k.e == 0 && k.d == 1 && !k.s; }
float plain_div(const KernelSwitches& k, float a, float b) {
    return divides_exactly(k) ? a / b : a * fast_reciprocal(b);
}

float plain_static_gain(const SpectralDynamicsState& state, const KernelArgs& a,
                        const KernelSwitches& k, float x) {
    if (x >= a.knee_high)
        return plain_curve(state.ratio_curve.data(),
                           plain_div(k, 128.0f * a.effective_threshold, x));
    if (x <= a.knee_low) return state.ratio_curve[128];
    return plain_curve(state.knee_curve.data(), plain_div(k, 128.0f * x, a.knee_high));
}

// A gain-law table at ratio rho: feedback 1 with gass mode 0 or 1 reads no
// further than entry 639, the others continue the last segment.
float plain_ratio(const KernelSwitches& k, const float* t, float rho) {
    float j = 64.0f * rho;
    const bool hold = k.e == 1 && k.d != 2;
    if (hold) j = lmin(j, 639.0f);
    int n = (j >= 0.0f && j < 638.0f) ? static_cast<int>(j) : 638;
    if (hold && !(j >= 1.0f)) n = 0;
    const float f = j - static_cast<float>(n);
    return t[n] + f * (t[n + 1] - t[n]);
}

// The members without feedback and with a split release form their release
// step, blend and applied gains in the order their law writes them.
bool law_order(const KernelSwitches& k) { return k.e == 0 && k.d == 2; }

// The combined gain of a sample, from the compressor gain g, the burst
// weight w, the fast gain f and the fast attack ratio, each family as its
// law writes it. Every blended member (whatever its split), the members
// with feedback 1 and a split release, and the members without feedback
// with a split release or with the whole release done by the per-sample rise
// and no tail move g toward ratio f: min(g, g + w (ratio f - g)). The others
// mix the two: min(g, w ratio f + (1 - w) g).
float plain_blend(const KernelSwitches& k, float g, float w, float ratio, float f) {
    const float toward = lmin(g, g + w * (ratio * f - g));
    const float mixed = lmin(g, w * ratio * f + (1.0f - w) * g);
    switch (k.e) {
        case 2: return toward;
        case 1: return k.d == 2 ? toward : mixed;
        default: return (k.d == 2 || (k.d == 1 && !k.s)) ? toward : mixed;
    }
}

// The output of a sample without the tail, from the output gain o, the
// limiter gain h and the gain m (the compressor gain, or the combined gain),
// multiplied left to right in the order each family's law writes them.
float plain_output(const KernelSwitches& k, float o, float h, float m, float x) {
    switch (k.e) {
        case 2:
            // blended without a split: output gain x limiter gain x gain x
            // sample; with a split or the rise: ((limiter gain x output gain)
            // x gain) x sample
            return k.d == 0 ? o * h * m * x : h * o * m * x;
        case 1:
            // with a split: output gain x limiter gain x gain x sample; else
            // the sample times the one factor
            return k.d == 2 ? o * h * m * x : x * (o * h * m);
        default:
            if (k.d == 2) return x * h * o * m;
            if (k.d == 1) return x * o * h * m;
            return x * o * m * h;
    }
}

// The members with feedback 1 and a split release, and the blended members
// without a split, whose release steps are those of the first.
bool split_feedback_release(const KernelSwitches& k) {
    return (k.e == 1 && k.d == 2) || (k.e == 2 && k.d == 0);
}

// Those and the other blended members: a gain row applied with the output
// gain as one factor.
bool one_factor(const KernelSwitches& k) { return (k.e == 1 && k.d == 2) || k.e == 2; }

// One step of one compressor, as the step law reads with its switches.
void plain_step(const SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                const KernelArgs& a, const KernelSwitches& k, const float* atk, const float* rel,
                float rate, float rise, float& G, float& y, float& z, float A, float B, float w) {
    const float Ga = plain_static_gain(state, a, k, A);
    bool attacked = false;
    if (G > Ga) {
        const float rho = plain_div(k, G, Ga);
        const float factor = plain_ratio(k, atk, rho);
        const bool hold = k.e == 1 && k.d != 2;
        // Beyond the table the continued line may go below the target; where
        // it reaches zero the step goes to the target.
        G = (hold || factor > 0.0f) ? G * factor : Ga;
        y = 0.0f;
        z = 0.0f;
        attacked = true;
    }
    if (!attacked && k.d != 1) {
        const float Gb = plain_static_gain(state, a, k, B);
        if (Gb > G) {
            const bool x = k.x;
            const float s0 = state.stored_release_to_0db;
            const float s1 = state.stored_release_speed;
            const float q2 = w * w;
            const float inert = 1.0f + settings.inertia * z;
            float delta;
            if (split_feedback_release(k)) {
                // Feedback 1, split release: position 64 / (G (s0 + (1 - s0) / Gb)),
                // step s1 w w (1 + inertia z) law + (1 - s1) rate, times the ramp.
                const float rho = x ? fast_reciprocal(G * (s0 + (1.0f - s0) * fast_reciprocal(Gb)))
                                    : Gb * fast_reciprocal(G);
                const float tab = plain_ratio(k, rel, rho);
                delta =
                    y * (x ? s1 * w * w * inert * tab + (1.0f - s1) * rate : w * w * inert * tab);
            } else {
                const float rho =
                    x ? fast_reciprocal(G) * fast_reciprocal((1.0f - s0) * fast_reciprocal(Gb) + s0)
                      : Gb * fast_reciprocal(G);
                const float tab = plain_ratio(k, rel, rho);
                // The blended members with a per-sample rise take the ramp
                // times the whole rate.
                const bool whole_rate = k.e == 2 && k.d != 0;
                delta = x ? y * ((1.0f - s1) * rate + s1 * q2 * inert * tab)
                          : (whole_rate ? y * (q2 * inert * tab) : y * q2 * inert * tab);
                if (law_order(k)) {
                    // q = base + k0 ((1 + acc inertia) R w^2 - base); the step is r q
                    const float shaped = (1.0f + z * settings.inertia) * tab * q2;
                    delta = x ? y * (rate + s1 * (shaped - rate)) : y * shaped;
                }
            }
            z = z + delta;
            G = lmin(G * (1.0f + delta), Gb);
        }
    }
    if (k.d != 0) G = lmin(1.0f, G * (1.0f + rise));
}

float plain_feed(int e, float fb, float G) {
    return e == 0 ? 1.0f : e == 1 ? G : 1.0f - fb + fb * G;
}

float plain_limiter(const KernelSwitches& k, float h, float J, float lim, float m, float v,
                    float p) {
    h = lmin(1.0f, h * J);
    h = lmin(h, plain_div(k, lim, lmax(1.0f, m * v)));
    return lmax(h, plain_div(k, lim, lmax(lim, m * p)));
}

void plain_kernel(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
                  const BandDynamicsParams& params, const KernelArgs& a, const KernelSwitches& k) {
    const int c = a.channel;
    const int N = a.frame_length;
    const int L = std::clamp(state.frame_overlap, 0, N);
    const std::size_t o = static_cast<std::size_t>(c) * kRun;
    const float* r = state.raw_peak_per_sample + o;
    float* p = state.smooth_peak_per_sample + o;
    float* v = state.smoothed_raw_peak_per_sample_limiter + o;
    float* x = state.out_block + o;
    float* w = state.burst_gain.data() + o;
    float* q = state.gain.data() + o;
    const SpectralDynamicsSettings& st = settings;
    const float fb = params.feedback;
    const float lim = params.limit_level / lmax(0.01f, state.makeup_gain);
    const float J = state.limiter_release_factor;
    const float laf = 0.001f * st.look_ahead_ms * a.sample_rate + 0.5f;
    const int la = (k.s && laf >= 1.0f) ? static_cast<int>(laf) : 0;
    const float pc =
        1.0f - std::pow(1.0f - st.limiter_attack_distortion, 44100.0f / lmax(1.0f, a.sample_rate));
    auto ok = [](float g) { return (g >= 1e-11f && g < 1e5f) ? g : 1.0f; };
    float g = ok(state.slow_gain[c]);
    float f = ok(state.fast_gain[c]);
    const float fp = ok(state.fast_gain_prev[c]);
    state.fast_gain_prev[c] = f;
    const float g0 = g;
    float y = state.slow_ramp[c], z = state.slow_release_acc[c], yf = state.fast_ramp[c],
          zf = state.fast_release_acc[c];
    float cb = state.burst_value[c], h = state.limiter_gain[c];

    float e = 0.0f;
    for (int i = N - 1; i >= 0; --i) {
        e = lmax(e - pc * lmax(0.0f, e - r[i]), r[i]);
        v[i] = e;
    }
    for (int i = 0; i < N; ++i) {
        e = lmax(e - pc * lmax(0.0f, e - r[i]), r[i]);
        if (!(p[i] > e)) p[i] = e;
    }
    if (k.c) {
        for (int i = 0; i < N; ++i) {
            if (i == N - L) {
                state.fast_gain[c] = f;
                state.fast_ramp[c] = yf;
                state.burst_value[c] = cb;
                state.fast_release_acc[c] = zf;
            }
            const float m = plain_feed(k.e, fb, f);
            const float A = lmax(1.0f, r[i]) * m;
            const float B = lmax(1.0f, p[i]) * m;
            const float gq = lmin(1.0f, p[i] * a.gate_reciprocal);
            plain_step(state, settings, a, k, state.fast_tables.attack.data(),
                       state.fast_tables.release.data(), a.fast_release_rate, state.fast_gass_rise,
                       f, yf, zf, A, B, gq);
            const float u =
                2.0f * lmin(0.5f, lmax(0.0f, plain_div(k, fp, st.loud_burst_min_drop * f) - 1.0f));
            // The blended members with a per-sample rise raise the held value
            // to the measure; the others the measure to the held value.
            const float held = (k.e == 2 && k.d != 0) ? lmax(cb, u) : lmax(u, cb);
            cb = lmax(0.0f, lmin(held, plain_div(k, g0, f) - 1.0f));
            q[i] = f;
            w[i] = lmax(0.0f, cb - 0.1f) * 1.1111112f;  // the float nearest 10/9
            yf = lmin(yf + a.soft_release_step, 1.0f);
        }
        if (L == 0) {
            state.fast_gain[c] = f;
            state.fast_ramp[c] = yf;
            state.burst_value[c] = cb;
            state.fast_release_acc[c] = zf;
        }
        for (int i = N - L / 100 - 2; i >= 0; --i) w[i] = lmax(w[i], 0.9996f * w[i + 1]);
    }
    float last = 1.0f;
    float mlg = state.min_limiter_gain[c];
    auto boundary = [&] {
        state.slow_gain[c] = g;
        state.slow_gain_readout[c] = g;
        state.out_gain_readout[c] = last;
        state.slow_ramp[c] = y;
        state.limiter_gain[c] = h;
        state.slow_release_acc[c] = z;
        const uint32_t rs = state.random_state * 214013u + 2531011u;
        state.random_state = rs;
        const float cv = 128.0f * g + static_cast<float>((rs >> 16) & 0x7FFFu) / 32768.0f;
        int cls = (cv >= 0.0f && cv < 127.0f) ? static_cast<int>(cv) : 127;
        if (std::isnan(cv) && k.e == 1 && k.d != 2) cls = 0;
        ++state.gain_histogram[static_cast<std::size_t>(c)][static_cast<std::size_t>(cls)];
        ++state.histogram_total[static_cast<std::size_t>(c)];
    };
    for (int i = 0; i < N; ++i) {
        if (i == N - L) boundary();
        const float m = plain_feed(k.e, fb, g);
        const float b = lmax(1.0f, r[i]);
        float A = b;
        if (k.r && k.e == 1 && k.d == 2) {
            A = lmin(g * b, lim);
        } else if (k.r && k.e == 2 && k.d == 0) {
            A = fast_reciprocal(g * b) * m * lmin(g * b, lim) * b;
        } else if (k.r && divides_exactly(k)) {
            A = lmin(A, lim / g) * m;
        } else {
            if (k.r) A = A * lmin(g * A, lim) * fast_reciprocal(g * A);
            A = A * m;
        }
        const float B = lmax(1.0f, p[i]) * m;
        const float gq = lmin(1.0f, p[i] * a.gate_reciprocal);
        plain_step(state, settings, a, k, state.main_tables.attack.data(),
                   state.main_tables.release.data(), a.release_rate, state.gass_rise, g, y, z, A, B,
                   gq);
        float out = g;
        if (k.c) out = plain_blend(k, g, w[i], st.fast_attack_ratio, q[i]);
        if (k.s && la != 0) {
            w[i] = out;
        } else {
            h = plain_limiter(k, h, J, lim, out, v[i], p[i]);
            mlg = lmin(mlg, h);
            if (k.s)
                q[i] = out * h;
            else
                x[i] = plain_output(k, a.output_gain, h, out, x[i]);
        }
        y = lmin(y + a.soft_release_step, 1.0f);
        last = out;
    }
    if (L == 0) boundary();
    state.min_limiter_gain[c] = mlg;
    if (!k.s) return;
    const bool store = a.store_mode != 0;
    const bool spread = st.spread_gain != 0;
    const float slope = 1.0075000524520874f;
    if (la > 0) {
        // Look-ahead limiter: stored, or spread and applied.
        float hl = state.limiter_gain[c];
        for (int i = 0; i < N; ++i) {
            if (i == N - L) state.limiter_gain[c] = hl;
            const float m = lmin(w[i], w[std::min(N - 1, i + la)]);
            hl = plain_limiter(k, hl, J, lim, m, v[i], p[i]);
            state.min_limiter_gain[c] = lmin(state.min_limiter_gain[c], hl);
            if (store)
                q[i] = m * hl;
            else if (spread)
                w[i] = m * hl;
            else
                x[i] = a.output_gain * hl * m * x[i];
        }
        if (L == 0) state.limiter_gain[c] = hl;
        if (store || !spread) return;
        float s = w[N - 1];
        for (int i = N - 1; i >= 0; --i) w[i] = s = lmin(s * slope, w[i]);
        for (int i = 0; i < N; ++i) {
            s = lmin(s * slope, w[i]);
            x[i] = a.output_gain * s * x[i];
        }
        return;
    }
    if (!spread) {
        if (!store && one_factor(k))
            for (int i = 0; i < N; ++i) x[i] = (a.output_gain * q[i]) * x[i];
        else if (!store)
            for (int i = 0; i < N; ++i) x[i] = x[i] * a.output_gain * q[i];
        return;
    }
    float s = q[N - 1];
    for (int i = N - 1; i >= 0; --i) q[i] = s = lmin(s * slope, q[i]);
    for (int i = 0; i < N; ++i) {
        s = lmin(s * slope, q[i]);
        if (store)
            q[i] = s;
        else if (law_order(k) || one_factor(k))
            x[i] = (a.output_gain * s) * x[i];
        else
            x[i] = x[i] * a.output_gain * s;
    }
}

// ------------------------------------------------------------ the peak level

// The peak level the attack looks up with the limit before the compressor:
// the members with feedback 1 and a split release take min(g b, ceiling)
// exactly; the blended members with release split 0 scale their fed level
// by min(g b, ceiling) / (g b), so it may pass the ceiling; the others cap
// b at ceiling / g before feeding it. The reciprocal estimate's relative
// error is below 1.5 x 2^-12, which bounds the tolerances.
TEST(KernelPeakLevel, FollowsEachFamilysLimitBeforeTheCompressor) {
    struct Case {
        const char* what;
        int e, d;
        float b, g, m, lim;
        float want;
        bool exact;
    };
    const float tol = 1.5f / 4096.0f;
    const Case cases[] = {
        {"feedback 1, split release, above the ceiling", 1, 2, 10.0f, 0.5f, 0.5f, 4.0f, 4.0f, true},
        {"feedback 1, split release, below the ceiling", 1, 2, 6.0f, 0.5f, 0.5f, 4.0f, 3.0f, true},
        {"feedback 1, split release, odd gain", 1, 2, 9.0f, 0.7f, 0.7f, 5000.0f / 1111.0f,
         5000.0f / 1111.0f, true},
        {"blended, release split 0, above the ceiling", 2, 0, 10.0f, 0.5f, 0.75f, 4.0f, 6.0f,
         false},
        {"blended, release split 0, below the ceiling", 2, 0, 6.0f, 0.5f, 0.75f, 4.0f, 4.5f, false},
        {"feedback 1, gass release, above the ceiling", 1, 0, 10.0f, 0.5f, 0.5f, 4.0f, 4.0f, false},
    };
    for (const Case& c : cases) {
        float got = 0.0f;
        if (c.e == 1 && c.d == 2) got = sdk::peak_level<1, 2, true>(c.b, c.g, c.m, c.lim);
        if (c.e == 2 && c.d == 0) got = sdk::peak_level<2, 0, true>(c.b, c.g, c.m, c.lim);
        if (c.e == 1 && c.d == 0) got = sdk::peak_level<1, 0, true>(c.b, c.g, c.m, c.lim);
        if (c.exact)
            EXPECT_EQ(got, c.want) << c.what;
        else
            EXPECT_NEAR(got, c.want, 2.0f * tol * c.want) << c.what;
    }
    // Without the limit the level is the fed one, on every family.
    EXPECT_EQ((sdk::peak_level<1, 2, false>(10.0f, 0.5f, 0.5f, 4.0f)), 5.0f);
    EXPECT_EQ((sdk::peak_level<2, 0, false>(10.0f, 0.5f, 0.75f, 4.0f)), 7.5f);
    EXPECT_EQ((sdk::peak_level<0, 1, false>(10.0f, 0.5f, 1.0f, 4.0f)), 10.0f);
}

// ------------------------------------------------------------ comparison

struct Case {
    const char* what;
    float threshold;
    float limit_level;
    float look_ahead_ms;
    uint8_t spread;
    uint8_t store;
    float release_ms;
    float burst;
};

class KernelFamilyTest : public SpectralBandTest {
protected:
    // Settings that fit switches k, on the case's values.
    void configure(const KernelSwitches& k, const Case& cs) {
        params_.feedback = k.e == 0 ? 0.0f : k.e == 1 ? 1.0f : 0.4f;
        settings_.gass_mode = k.d == 0 ? 0.0f : k.d == 1 ? 1.0f : 0.3f;
        settings_.fast_attack_enabled = k.c ? 1 : 0;
        settings_.dynamic_release_speed = k.x ? 0.6f : 1.0f;
        settings_.dynamic_release_to_0db = k.x ? 0.2f : 0.0f;
        params_.limit_before_compress = k.r ? 1 : 0;
        params_.threshold = cs.threshold;
        params_.limit_level = cs.limit_level;
        params_.ratio = 4.0f;
        params_.knee = 3.0f;
        params_.attack_ms = 5.0f;
        params_.release_ms = cs.release_ms;
        params_.gate_level = 300.0f;
        params_.drive = 1.3f;  // an output gain whose products round
        settings_.look_ahead_ms = cs.look_ahead_ms;
        settings_.spread_gain = cs.spread;
        settings_.inertia = 0.5f;
        settings_.soft_release_start = 10.0f;
        settings_.fast_attack = 0.5f;
        settings_.fast_release_speedup = 4.0f;
        settings_.loud_burst_min_drop = 1.5f;
    }

    // Three frames of a burst on two channels through one band; the band's
    // frame is opened and analysed, then `run` computes the gains of each
    // channel. Returns the block, gains, states and histograms in one row.
    template <typename Run>
    std::vector<float> frames(const Case& cs, Run run) {
        auto band = make_band();
        std::vector<float> out;
        const int hop = format_.size - format_.overlap;
        for (int f = 0; f < 3; ++f) {
            pool_->reset();
            burst(0, 330.0, 400.0, cs.burst, 3000, 6500, static_cast<int64_t>(f) * hop);
            burst(1, 1200.0, 900.0, cs.burst * 0.5, 4000, 5200, static_cast<int64_t>(f) * hop);
            EXPECT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 2));
            for (int c = 0; c < 2; ++c) band->analyze_channel(c);
            band->link_channel_levels();
            for (int c = 0; c < 2; ++c) band->run_kernel(run, band->kernel_args(c, cs.store));
            band->release_frame();
            for (int c = 0; c < 2; ++c) {
                const std::size_t o = static_cast<std::size_t>(c) * kRun;
                out.insert(out.end(), ch(c), ch(c) + format_.size);
                out.insert(out.end(), band->state().gain.begin() + o,
                           band->state().gain.begin() + o + format_.size);
                out.insert(out.end(), band->state().burst_gain.begin() + o,
                           band->state().burst_gain.begin() + o + format_.size);
                for (const auto* s :
                     {&band->state().slow_gain, &band->state().fast_gain,
                      &band->state().fast_gain_prev, &band->state().slow_ramp,
                      &band->state().fast_ramp, &band->state().burst_value,
                      &band->state().limiter_gain, &band->state().slow_release_acc,
                      &band->state().fast_release_acc, &band->state().min_limiter_gain,
                      &band->state().out_gain_readout})
                    out.push_back((*s)[static_cast<std::size_t>(c)]);
                for (uint64_t h : band->state().gain_histogram[static_cast<std::size_t>(c)])
                    out.push_back(static_cast<float>(h));
            }
        }
        return out;
    }
};

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Each case is a test of its own, so they run side by side.
const Case kFamilyCases[] = {
    {"compressing, limiter below the peaks, no look-ahead", 2000.0f, 6000.0f, 0.0f, 1, 0, 60.0f,
     20000.0f},
    {"look-ahead 2 ms, spread", 2000.0f, 6000.0f, 2.0f, 1, 0, 40.0f, 20000.0f},
    {"look-ahead 1 ms, not spread", 3000.0f, 9000.0f, 1.0f, 0, 0, 80.0f, 25000.0f},
    {"stored, look-ahead 1.5 ms", 2000.0f, 6000.0f, 1.5f, 1, 1, 60.0f, 20000.0f},
    {"stored, spread, no look-ahead", 1500.0f, 8192.0f, 0.0f, 1, 1, 30.0f, 15000.0f},
    {"not spread, no look-ahead, fast release", 1000.0f, 2097152.0f, 0.0f, 0, 0, 5.0f, 30000.0f},
};

void PrintTo(const Case& cs, std::ostream* os) { *os << cs.what; }

class KernelFamilyOnCase : public KernelFamilyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(KernelFamilyOnCase, EveryMemberEqualsThePlainFormOfItsSwitches) {
    const Case& cs = GetParam();
    for (int n = 0; n < 144; ++n) {
        const KernelSwitches k = KernelSwitches::of_number(n);
        if (!k.s && (cs.look_ahead_ms > 0.0f || cs.store != 0 || cs.spread != 0)) {
            // an s0 member runs only with no look-ahead, no store mode and no spreading
            Case plain = cs;
            plain.look_ahead_ms = 0.0f;
            plain.store = 0;
            plain.spread = 0;
            configure(k, plain);
            const auto want = frames(plain, [&](auto&... args) { plain_kernel(args..., k); });
            const auto got = frames(plain, kernel_instance(n));
            EXPECT_TRUE(same_bits(want, got)) << kernel_instance_name(n) << " on " << cs.what;
            continue;
        }
        configure(k, cs);
        const auto want = frames(cs, [&](auto&... args) { plain_kernel(args..., k); });
        const auto got = frames(cs, kernel_instance(n));
        EXPECT_TRUE(same_bits(want, got)) << kernel_instance_name(n) << " on " << cs.what;
    }
}

INSTANTIATE_TEST_SUITE_P(KernelFamilyTest, KernelFamilyOnCase, ::testing::ValuesIn(kFamilyCases));

// The signals of the table reach every term: changing one switch changes
// the result (except the dynamic-release switch with gass mode 1).
TEST_F(KernelFamilyTest, EachSwitchChangesTheResult) {
    const Case cs = {"compressing", 2000.0f, 6000.0f, 0.0f, 1, 0, 60.0f, 20000.0f};
    auto run = [&](KernelSwitches k) {
        configure(k, cs);
        const int n = k.number();
        return frames(cs, kernel_instance(n));
    };
    KernelSwitches base;  // e0 d0 s1 c1 x1 r1
    base.e = 2;
    base.d = 2;
    const auto ref = run(base);
    for (int which = 0; which < 6; ++which) {
        KernelSwitches k = base;
        if (which == 0) k.e = 1;
        if (which == 1) k.d = 0;
        if (which == 2) k.c = false;
        if (which == 3) k.x = false;
        if (which == 4) k.r = false;
        if (which == 5) k.e = 0;
        EXPECT_FALSE(same_bits(ref, run(k))) << kernel_instance_name(k.number());
    }
    KernelSwitches d1 = base;
    d1.d = 1;
    KernelSwitches d1x0 = d1;
    d1x0.x = false;
    EXPECT_TRUE(same_bits(run(d1), run(d1x0)));
}

TEST_F(KernelFamilyTest, TheDispatcherChoosesTheMemberItsSettingsName) {
    struct Pick {
        float feedback, gass, look, dyn_speed, dyn_0db;
        uint8_t spread, fast, lbc, store;
        const char* name;
    };
    const Pick picks[] = {
        {0.0f, 0.0f, 1.0f, 0.5f, 0.0f, 1, 1, 1, 0, "spectral_dynamics_kernel_e0_d0_s1_c1_x1_r1"},
        {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0, 0, 0, 0, "spectral_dynamics_kernel_e0_d1_s0_c0_x0_r0"},
        {1.0f, 0.5f, 0.0f, 0.98f, 0.02f, 1, 0, 1, 0, "spectral_dynamics_kernel_e1_dx_s1_c0_x0_r1"},
        {0.3f, 0.0f, 0.0f, 0.9799f, 0.0f, 0, 1, 0, 1, "spectral_dynamics_kernel_ex_d0_s1_c1_x1_r0"},
        {0.3f, 0.999f, 0.0f, 1.0f, 0.0201f, 0, 0, 1, 0,
         "spectral_dynamics_kernel_ex_dx_s0_c0_x1_r1"},
        {std::nanf(""), 2.0f, 0.0f, 1.0f, 0.0f, 0, 0, 0, 0,
         "spectral_dynamics_kernel_ex_dx_s0_c0_x0_r0"},
    };
    auto band = make_band();
    for (const Pick& p : picks) {
        params_.feedback = p.feedback;
        settings_.gass_mode = p.gass;
        settings_.look_ahead_ms = p.look;
        settings_.dynamic_release_speed = p.dyn_speed;
        settings_.dynamic_release_to_0db = p.dyn_0db;
        settings_.spread_gain = p.spread;
        settings_.fast_attack_enabled = p.fast;
        params_.limit_before_compress = p.lbc;
        band->prepare(settings_);
        EXPECT_STREQ(kernel_instance_name(band->kernel_switches(p.store).number()), p.name);
    }
}

TEST(KernelFamily, NamesAndNumbersFollowTheSwitches) {
    EXPECT_STREQ(kernel_instance_name(0), "spectral_dynamics_kernel_e0_d0_s1_c1_x1_r1");
    EXPECT_STREQ(kernel_instance_name(17), "spectral_dynamics_kernel_e0_d1_s1_c1_x1_r0");
    EXPECT_STREQ(kernel_instance_name(143), "spectral_dynamics_kernel_ex_dx_s0_c0_x0_r0");
    std::vector<std::string> seen;
    for (int n = 0; n < 144; ++n) {
        EXPECT_NE(kernel_instance(n), nullptr);
        EXPECT_EQ(KernelSwitches::of_number(n).number(), n);
        seen.emplace_back(kernel_instance_name(n));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(kernel_instance(144), nullptr);
    EXPECT_EQ(kernel_instance(-1), nullptr);
}

// ------------------------------------------------------------ exact members

// The eight members without feedback, with the whole release by the
// per-sample rise and without the tail divide exactly: where nothing
// limits the limiter gain is exactly 1 and the samples are only scaled by
// the output gain, and with the level cap on the static curve sees the cap
// itself (a threshold 0.2 below the cap makes the band attack; the cap as
// the estimate gave it, 4999.64 for a level of 10000, lay below that
// threshold, and the band did not). The estimate also once gave a limiter
// gain of up to 1.0003 where nothing limited.
class ExactMembersTest : public SpectralBandTest {
protected:
    struct Run {
        float limiter_gain, min_limiter_gain, slow_gain;
        bool samples_scaled_by_output_gain_only;
    };
    Run run(const KernelSwitches& k, float threshold, float limit, float level) {
        params_.feedback = 0.0f;
        settings_.gass_mode = 1.0f;
        settings_.look_ahead_ms = 0.0f;
        settings_.spread_gain = 0;
        settings_.fast_attack_enabled = k.c ? 1 : 0;
        settings_.dynamic_release_speed = k.x ? 0.6f : 1.0f;
        params_.limit_before_compress = k.r ? 1 : 0;
        params_.density = 1.0f;
        params_.ratio = 4.0f;
        params_.knee = 0.0f;
        params_.attack_ms = 5.0f;
        params_.release_ms = 1.0e6f;  // the per-sample rise far below the attack
        params_.threshold = threshold;
        params_.limit_level = limit;
        params_.detection_type = 0;
        auto band = make_band();
        for (int i = 0; i < format_.size; ++i) ch(0)[i] = 0.25f * static_cast<float>(i % 7);
        const std::vector<float> in(ch(0), ch(0) + format_.size);
        EXPECT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
        const KernelArgs a = band->kernel_args(0, 0);
        EXPECT_EQ(a.effective_threshold, threshold);
        EXPECT_EQ(band->state().makeup_gain, 1.0f);
        band->seed_channel_levels(0, level, level, level);
        band->run_kernel(kernel_instance(k.number()), a);
        band->release_frame();
        bool scaled = true;
        for (int i = 0; i < format_.size; ++i)
            scaled = scaled && ch(0)[i] == in[static_cast<std::size_t>(i)] * a.output_gain * 1.0f;
        return {band->state().limiter_gain[0], band->state().min_limiter_gain[0],
                band->state().slow_gain[0], scaled};
    }
};

TEST_F(ExactMembersTest, NothingLimitsAndTheCapIsTheCap) {
    struct Case {
        const char* what;
        float threshold, limit, level;
        bool cap_on;
        bool attacks;
    };
    const Case cases[] = {
        {"below every threshold, cap 5000", 20000.0f, 5000.0f, 2000.0f, false, false},
        {"below every threshold, cap 3000", 20000.0f, 3000.0f, 2000.0f, false, false},
        {"below every threshold, cap 7001", 20000.0f, 7001.0f, 2000.0f, false, false},
        {"below every threshold, cap 12345", 20000.0f, 12345.0f, 2000.0f, true, false},
        {"level at the cap", 20000.0f, 5000.0f, 5000.0f, false, false},
        {"capped level above a threshold just below the cap", 4999.8f, 5000.0f, 10000.0f, true,
         true},
    };
    for (int n = 0; n < 144; ++n) {
        KernelSwitches k = KernelSwitches::of_number(n);
        if (k.e != 0 || k.d != 1 || k.s) continue;
        for (const Case& c : cases) {
            if (c.cap_on != k.r) continue;
            SCOPED_TRACE(std::string(kernel_instance_name(n)) + ": " + c.what);
            const Run r = run(k, c.threshold, c.limit, c.level);
            if (c.attacks) {
                EXPECT_LT(r.slow_gain, 1.0f);
                continue;
            }
            EXPECT_EQ(r.slow_gain, 1.0f);
            EXPECT_EQ(r.limiter_gain, 1.0f);
            EXPECT_EQ(r.min_limiter_gain, 1.0f);
            EXPECT_TRUE(r.samples_scaled_by_output_gain_only);
        }
    }
}

// The attack coefficient 1 - 0.17^(1 / max(0.001, u)) of the members that
// divide exactly takes the attack time in samples, u = attack / max(0.01,
// factor) x multiplier x 0.001 x fs, in double throughout; the other members
// take the time in ms in single precision first. The fixture's values make
// the two differ.
TEST_F(ExactMembersTest, TheirAttackTimeInSamplesIsDoubleThroughout) {
    struct Case {
        const char* what;
        float gass;
        float attack_ms, factor_a, multiplier;
        bool double_throughout;
    };
    const Case cases[] = {
        {"gass mode 1", 1.0f, 0.1f, 1.7f, 0.7f, true},
        {"gass mode 1, other values", 1.0f, 0.3f, 0.7f, 2.1f, true},
        {"gass mode 0", 0.0f, 0.1f, 3.0f, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        params_.feedback = 0.0f;
        settings_.gass_mode = c.gass;
        settings_.look_ahead_ms = 0.0f;
        settings_.spread_gain = 0;
        params_.attack_ms = c.attack_ms;
        settings_.fixed_factor_a = c.factor_a;
        params_.attack_multiplier = c.multiplier;
        auto band = make_band();
        ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
        const float got = band->kernel_args(0, 0).attack_coef;
        band->release_frame();
        const double fs = 44100.0;
        const double wide = double{c.attack_ms} / std::max(0.01, double{c.factor_a}) *
                            double{c.multiplier} * 0.001 * fs;
        const float ms = c.attack_ms / std::max(0.01f, c.factor_a) * c.multiplier;
        const double narrow = double{ms} * 0.001 * fs;
        auto coef = [](double u) {
            return static_cast<float>(1.0 - std::pow(0.17, 1.0 / std::max(0.001, u)));
        };
        ASSERT_NE(coef(wide), coef(narrow)) << "the fixture's values must tell the two apart";
        EXPECT_EQ(got, c.double_throughout ? coef(wide) : coef(narrow));
    }
}

// The members without feedback with a split release (gass mode neither 0
// nor 1) take the attack time in samples, attack / max(0.01, factor) x
// multiplier x 0.001 x fs, and the release time, release x multiplier /
// max(0.01, aggressiveness) (and that over the fast speed-up), in double
// throughout, before the double powers of their coefficients; the other
// families take those times in single precision first. The fixture's values
// make the two forms differ in every coefficient.
TEST_F(SpectralBandTest, SplitReleaseWithoutFeedbackTakesItsTimesInDouble) {
    struct Case {
        const char* what;
        float feedback, gass;
        bool double_throughout;
    };
    const Case cases[] = {
        {"no feedback, gass mode 0.5", 0.0f, 0.5f, true},
        {"no feedback, gass mode 0.3", 0.0f, 0.3f, true},
        {"feedback 1, gass mode 0.5", 1.0f, 0.5f, false},
        {"feedback 0.5, gass mode 0.5", 0.5f, 0.5f, false},
        {"no feedback, gass mode 0", 0.0f, 0.0f, false},
    };
    const float attack_ms = 0.1f, factor_a = 1.7f, multiplier = 0.7f;
    const float release_ms = 333.3f, release_multiplier = 0.9f, aggressiveness = 1.1f;
    const float speedup = 2.9f;
    const double fs = 44100.0;
    const double t = 1000.0 / fs;
    auto attack_coef = [](double u) {
        return static_cast<float>(1.0 - std::pow(0.17, 1.0 / std::max(0.001, u)));
    };
    auto rise = [t](double ms) {
        return std::min(1.0, std::pow(std::pow(10.0, 0.5 / std::max(1e-10, ms)), t) - 1.0);
    };
    const double wide_attack =
        double{attack_ms} / std::max(0.01, double{factor_a}) * double{multiplier} * 0.001 * fs;
    const double narrow_attack =
        double{attack_ms / std::max(0.01f, factor_a) * multiplier} * 0.001 * fs;
    const double wide_release = double{release_ms} * double{release_multiplier} *
                                (1.0 / std::max(0.01, double{aggressiveness}));
    const float narrow_release =
        release_ms * release_multiplier * (1.0f / std::max(0.01f, aggressiveness));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        params_.feedback = c.feedback;
        settings_.gass_mode = c.gass;
        params_.attack_ms = attack_ms;
        settings_.fixed_factor_a = factor_a;
        params_.attack_multiplier = multiplier;
        params_.release_ms = release_ms;
        params_.release_multiplier = release_multiplier;
        params_.aggressiveness = aggressiveness;
        settings_.fast_release_speedup = speedup;
        auto band = make_band();
        ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
        const KernelArgs a = band->kernel_args(0, 0);
        const float gass_rise = band->state().gass_rise;
        const float fast_gass_rise = band->state().fast_gass_rise;
        band->release_frame();
        const double d = c.gass;
        const double C = c.double_throughout ? rise(wide_release) : rise(narrow_release);
        const double G = c.double_throughout ? rise(wide_release / double{speedup})
                                             : rise(double{narrow_release / speedup});
        if (c.double_throughout) {
            ASSERT_NE(attack_coef(wide_attack), attack_coef(narrow_attack));
            ASSERT_NE(static_cast<float>(C * (1.0 - d)),
                      static_cast<float>(rise(narrow_release) * (1.0 - d)));
            ASSERT_NE(static_cast<float>(G * (1.0 - d)),
                      static_cast<float>(rise(double{narrow_release / speedup}) * (1.0 - d)));
        }
        EXPECT_EQ(a.attack_coef, attack_coef(c.double_throughout ? wide_attack : narrow_attack));
        // The other families' rises from their single-precision times are
        // the matter of the tests of their own rules below.
        if (c.double_throughout) {
            EXPECT_EQ(a.release_rate, static_cast<float>(C * (1.0 - d)));
            EXPECT_EQ(a.fast_release_rate, static_cast<float>(G * (1.0 - d)));
            EXPECT_EQ(gass_rise, static_cast<float>(d * C));
            EXPECT_EQ(fast_gass_rise, static_cast<float>(d * G));
        }
    }
}

// The members without feedback with a split release round each share of a
// rise once: the release steps C (1 - d) and G (1 - d) and the drifts d C
// and d G are the floats nearest the products of the rises in double, not
// the single-precision products of the rises rounded first. The fixture's
// release time, split and speed-up make the two roundings differ in all
// four values.
TEST_F(SpectralBandTest, SplitReleaseWithoutFeedbackRoundsEachShareOfTheRiseOnce) {
    const float release_ms = 57.3f, release_multiplier = 0.9f, aggressiveness = 1.1f;
    const float split = 0.4f, speedup = 2.3f;
    const double t = 1000.0 / 44100.0;
    auto rise = [t](double ms) {
        return std::min(1.0, std::pow(std::pow(10.0, 0.5 / std::max(1e-10, ms)), t) - 1.0);
    };
    params_.feedback = 0.0f;
    settings_.gass_mode = split;
    params_.release_ms = release_ms;
    params_.release_multiplier = release_multiplier;
    params_.aggressiveness = aggressiveness;
    settings_.fast_release_speedup = speedup;
    auto band = make_band();
    ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
    const KernelArgs a = band->kernel_args(0, 0);
    const float drift = band->state().gass_rise;
    const float fast_drift = band->state().fast_gass_rise;
    band->release_frame();
    const double time = double{release_ms} * double{release_multiplier} *
                        (1.0 / std::max(0.01, double{aggressiveness}));
    const double C = rise(time);
    const double G = rise(time / double{speedup});
    const double d = split;
    struct Value {
        const char* what;
        float got;
        double rise;
        bool drift;
    };
    const Value values[] = {{"release step", a.release_rate, C, false},
                            {"fast release step", a.fast_release_rate, G, false},
                            {"drift", drift, C, true},
                            {"fast drift", fast_drift, G, true}};
    for (const Value& v : values) {
        const float once = static_cast<float>(v.drift ? d * v.rise : v.rise * (1.0 - d));
        const float rounded_first = v.drift ? split * static_cast<float>(v.rise)
                                            : (1.0f - split) * static_cast<float>(v.rise);
        ASSERT_NE(once, rounded_first) << v.what;
        EXPECT_EQ(v.got, once) << v.what;
    }
}

// The per-sample rises that lift a gain by 10 dB in a time x, min(1,
// (10^(0.5 / max(1e-10, x)))^t - 1) with t = 1000 / fs: the release rate of
// a release split 0, the per-sample rise of a split 1 and the limiter's
// recovery factor 1 + the rise take the quotient 0.5 / x in single
// precision, both powers and the subtraction of 1 in double, the minimum
// (and the limiter's addition of 1) in single. The exponent t is double for
// most members; the blended members without a split take it in single
// precision, 1000.0f / 44100.0f, as feedback 1 with a split release does.
// The fixture's times make a quotient in double differ, and a row's other
// exponent too.
TEST_F(SpectralBandTest, TheRisesTakeTheirQuotientInSinglePrecision) {
    struct Case {
        const char* what;
        float feedback, gass, release_ms, limiter_ms;
        bool single_exponent;
    };
    const Case cases[] = {
        {"blended, release split 0, 200 ms, limiter 0.71 ms", 0.5f, 0.0f, 200.0f, 0.71f, true},
        {"blended, release split 0, 1000 ms, limiter 2.96 ms", 0.5f, 0.0f, 1000.0f, 2.96f, true},
        {"blended, release split 1, 250 ms, limiter 1.09 ms", 0.5f, 1.0f, 250.0f, 1.09f, false},
        {"feedback 1, release split 0, 200 ms, limiter 0.71 ms", 1.0f, 0.0f, 200.0f, 0.71f, false},
        {"no feedback, release split 0, 1000 ms, limiter 0.71 ms", 0.0f, 0.0f, 1000.0f, 0.71f,
         false},
    };
    const double wide_t = 1000.0 / 44100.0;
    const double narrow_t = double{1000.0f / 44100.0f};
    auto narrow = [](float x, double t) {
        const float e = 0.5f / std::max(1e-10f, x);
        return std::min(1.0f, static_cast<float>(std::pow(std::pow(10.0, double{e}), t) - 1.0));
    };
    auto wide = [wide_t](float x) {
        return std::min(1.0,
                        std::pow(std::pow(10.0, 0.5 / std::max(1e-10, double{x})), wide_t) - 1.0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        params_.feedback = c.feedback;
        settings_.gass_mode = c.gass;
        params_.release_ms = c.release_ms;
        params_.release_multiplier = 1.0f;
        params_.aggressiveness = 1.0f;
        settings_.limiter_max_release_ms = c.limiter_ms;
        auto band = make_band();
        ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
        const KernelArgs a = band->kernel_args(0, 0);
        const SpectralDynamicsState& st = band->state();
        band->release_frame();
        const double t = c.single_exponent ? narrow_t : wide_t;
        const double other_t = c.single_exponent ? wide_t : narrow_t;
        ASSERT_NE(narrow(c.release_ms, wide_t), static_cast<float>(wide(c.release_ms)))
            << "the release time must tell";
        ASSERT_NE(1.0f + narrow(c.limiter_ms, wide_t), static_cast<float>(1.0 + wide(c.limiter_ms)))
            << "the limiter time must tell";
        ASSERT_TRUE(narrow(c.release_ms, t) != narrow(c.release_ms, other_t) ||
                    narrow(c.limiter_ms, t) != narrow(c.limiter_ms, other_t))
            << "the exponent must tell";
        EXPECT_EQ(c.gass == 0.0f ? a.release_rate : st.gass_rise, narrow(c.release_ms, t));
        EXPECT_EQ(c.gass == 0.0f ? st.gass_rise : a.release_rate, 0.0f);
        EXPECT_EQ(st.limiter_release_factor, 1.0f + narrow(c.limiter_ms, t));
    }
}

// ------------------------------------------------------------ gain-law look-up

// A gain-law table as the law defines it: entries below 64 hold the value at
// ratio 1, entry 64 + j the law at excess j / 64 (gamma 1, coefficient 0.5).
std::vector<float> law_table(bool attack) {
    std::vector<float> t(kSdbRatioTable);
    for (int n = 0; n < kSdbRatioTable; ++n) {
        const double x = n < 64 ? 0.0 : (n - 64) / 64.0;
        t[static_cast<std::size_t>(n)] =
            static_cast<float>(attack ? 1.0 / (1.0 + 0.5 * x) : 0.5 * x);
    }
    return t;
}

double attack_law(int n) { return n < 64 ? 1.0 : 1.0 / (1.0 + 0.5 * (n - 64) / 64.0); }
double release_law(int n) { return n < 64 ? 0.0 : 0.5 * (n - 64) / 64.0; }

template <int E, int D>
float family_lookup(const float* t, float q) {
    return sdk::gain_law_lookup<sdk::FamilyRules<E, D>::holds_last_entry>(t, q);
}
using Lookup = float (*)(const float*, float);
// [feedback class][gass mode class], 0, 1 and other as in the member names
const Lookup kFamilyLookup[3][3] = {
    {&family_lookup<0, 0>, &family_lookup<0, 1>, &family_lookup<0, 2>},
    {&family_lookup<1, 0>, &family_lookup<1, 1>, &family_lookup<1, 2>},
    {&family_lookup<2, 0>, &family_lookup<2, 1>, &family_lookup<2, 2>},
};

TEST(GainLawLookup, EachFamilyReadsItsTablesAsItsLawSays) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int e, d;
        bool attack;
        double q;
        double want;
    };
    const double a638 = attack_law(638), a639 = attack_law(639);
    const Case cases[] = {
        // feedback 1, gass mode 0 or 1: the position stops at entry 639
        {"below ratio 1", 1, 0, true, 0.5, 1.0},
        {"below ratio 1, release", 1, 1, false, 0.75, 0.0},
        {"ratio 1.5 reads entry 96", 1, 0, true, 1.5, 0.8},
        {"ratio 2 reads entry 128", 1, 1, true, 2.0, 2.0 / 3.0},
        {"position 100.5: mean of 100 and 101", 1, 0, true, 1.5703125,
         (attack_law(100) + attack_law(101)) / 2},
        {"position 638.5: mean of 638 and 639", 1, 0, true, 638.5 / 64, (a638 + a639) / 2},
        {"ratio 9.984375 reads entry 639", 1, 0, true, 9.984375, a639},
        {"ratio 12 holds entry 639", 1, 0, true, 12.0, a639},
        {"ratio 1e30 holds entry 639", 1, 1, true, 1e30, a639},
        {"infinite ratio holds entry 639", 1, 1, true, inf, a639},
        {"release, ratio 12 holds entry 639", 1, 0, false, 12.0, release_law(639)},
        // every other family continues the segment through 638 and 639
        {"general: ratio 9.984375 reads entry 639", 2, 2, true, 9.984375, a639},
        {"general: position 638.5", 2, 2, true, 638.5 / 64, (a638 + a639) / 2},
        {"general: ratio 12 extends the last segment", 2, 2, true, 12.0,
         a638 + 130 * (a639 - a638)},
        {"feedback 0: ratio 12 extends", 0, 2, true, 12.0, a638 + 130 * (a639 - a638)},
        {"feedback 0, gass 0: ratio 12 extends", 0, 0, true, 12.0, a638 + 130 * (a639 - a638)},
        {"feedback 0, gass 1: ratio 12 extends", 0, 1, true, 12.0, a638 + 130 * (a639 - a638)},
        {"feedback 1, gass other: ratio 12 extends", 1, 2, true, 12.0, a638 + 130 * (a639 - a638)},
        {"blended, gass 0: release ratio 12 extends", 2, 0, false, 12.0, 0.5 * 704 / 64},
        {"blended, gass 1: ratio 20 extends", 2, 1, true, 20.0, a638 + 642 * (a639 - a638)},
        {"general: below ratio 1", 2, 2, true, 0.25, 1.0},
    };
    const std::vector<float> attack = law_table(true), release = law_table(false);
    for (const Case& c : cases) {
        const float got =
            kFamilyLookup[c.e][c.d]((c.attack ? attack : release).data(), static_cast<float>(c.q));
        EXPECT_NEAR(got, c.want, 2e-6 * std::max(1.0, std::fabs(c.want))) << c.what;
    }
}

// An attack table of the band's shape for coefficient a and gamma: 1 below
// ratio 1, then 1 / (1 + a x^(1/gamma)) with x the ratio's excess over 1.
std::vector<float> shaped_attack_table(double a, double gamma) {
    std::vector<float> t(kSdbRatioTable);
    for (int j = 0; j < kSdbRatioTable; ++j)
        t[static_cast<std::size_t>(j)] =
            j < 64 ? 1.0f
                   : static_cast<float>(1.0 / (1.0 + a * std::pow((j - 64) / 64.0, 1.0 / gamma)));
    return t;
}

TEST(AttackStep, BeyondTheTableTheLineGoesOnUntilItReachesZero) {
    // Past the table's end the attack factor is its last segment continued:
    // the gain may fall below its target there (the first case, held at the
    // target by a rule that stopped every ratio from 9.98 on), and only where
    // the line reaches zero does the step go to the target instead. The
    // holding families read entry 639 for every large ratio.
    struct Case {
        const char* what;
        double gamma;
        double ratio;
        bool hold;
        bool to_target;
    };
    const Case cases[] = {
        {"gamma 1, ratio 12: below the target", 1.0, 12.0, false, false},
        {"gamma 1, ratio 25: the line is below zero", 1.0, 25.0, false, true},
        {"gamma 0.5, ratio 12", 0.5, 12.0, false, false},
        {"gamma 0.5, ratio 17: the line is below zero", 0.5, 17.0, false, true},
        {"gamma 5, ratio 40", 5.0, 40.0, false, false},
        {"gamma 1, ratio 5: inside the table", 1.0, 5.0, false, false},
        {"holding family, ratio 25", 1.0, 25.0, true, false},
    };
    const float target = 0.01f;
    for (const Case& c : cases) {
        const std::vector<float> t = shaped_attack_table(1.0, c.gamma);
        const float G = static_cast<float>(c.ratio) * target;
        const float got = c.hold ? sdk::attacked_gain<true>(t.data(), G, target)
                                 : sdk::attacked_gain<false>(t.data(), G, target);
        const double pos = c.hold ? 639.0 : 64.0 * c.ratio;
        const int n = pos < 638.0 ? static_cast<int>(pos) : 638;
        const double factor = t[static_cast<std::size_t>(n)] +
                              (pos - n) * (t[static_cast<std::size_t>(n) + 1] - t[n]);
        ASSERT_EQ(c.to_target, !(factor > 0.0)) << c.what << ": the fixture's line " << factor;
        // The ratio is formed with the fast reciprocal (2^-11 of a
        // position of up to 1600 moves the factor by a few parts in 10^4 of
        // its scale).
        const double want = c.to_target ? target : G * factor;
        EXPECT_NEAR(got, want, 2e-3 * G) << c.what;
        EXPECT_GT(got, 0.0f) << c.what;
    }
    // The case the old rule held: the continued line takes the gain below
    // its target, and the step follows it.
    const std::vector<float> t = shaped_attack_table(1.0, 1.0);
    EXPECT_LT(sdk::attacked_gain<false>(t.data(), 12.0f * target, target), 0.99f * target);
}

// Where the output gain and the gain cancel (their product is exactly 1)
// the tail of the members that take the two as one factor leaves every
// sample as it was, on both roads that apply a row: each sample is
// multiplied by the one factor output gain x gain. For these
// gains the single-precision 1 / g times g is exactly 1; multiplying a
// sample by the output gain first and by the gain then moved some by an ulp.
TEST(TailApplication, AnOutputGainThatCancelsTheGainLeavesTheSamples) {
    const float gains[] = {0.3f, 0.55f, 0.6f, 0.9f};
    std::vector<float> in(64);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = 0.9f * std::sin(0.37f * static_cast<float>(i)) - 0.05f;
    for (const float g : gains) {
        const float out_gain = 1.0f / g;
        ASSERT_EQ(out_gain * g, 1.0f) << g;
        for (const bool slope : {false, true}) {
            SCOPED_TRACE(std::string(slope ? "slope-limited" : "as it stands") + ", gain " +
                         std::to_string(g));
            std::vector<float> x = in;
            std::vector<float> q(in.size(), g);
            sdk::Frame f;
            f.N = static_cast<int32_t>(x.size());
            f.x = x.data();
            f.q = q.data();
            if (slope)
                sdk::slope_limit<true, true>(f, out_gain);
            else
                sdk::apply_gain_row<true>(f, out_gain);
            EXPECT_EQ(x, in);
        }
    }
}

// The combined gain moves the compressor gain g toward the scaled fast gain
// by the burst weight and never above g: no weight leaves g, a full weight
// gives min(g, ratio x fast gain), a larger weight never gives more, and
// where the scaled fast gain is g itself every weight leaves g exactly (a
// weighted sum of the two gains lost up to an ulp there).
TEST(CombinedGain, MovesTheGainTowardTheScaledFastGainByTheWeight) {
    struct Case {
        float g, ratio, fast;
    };
    const Case cases[] = {{0.9f, 1.0f, 0.9f}, {0.7f, 1.0f, 0.7f}, {0.7f, 0.5f, 1.4f},
                          {0.9f, 0.5f, 1.8f}, {0.6f, 0.8f, 0.3f}, {0.5f, 2.0f, 0.2f},
                          {0.4f, 1.5f, 0.5f}};
    const float weights[] = {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 1.0f};
    for (const Case& c : cases) {
        const float target = c.ratio * c.fast;
        const float floor = std::min(c.g, target);
        float previous = c.g;
        for (const float w : weights) {
            SCOPED_TRACE("g " + std::to_string(c.g) + ", ratio x fast " + std::to_string(target) +
                         ", weight " + std::to_string(w));
            const float got = sdk::combined_gain(c.g, w, c.ratio, c.fast);
            if (target == c.g) {
                EXPECT_EQ(got, c.g);
            }
            EXPECT_LE(got, c.g);
            EXPECT_LE(got, previous);
            EXPECT_GE(got, floor * (1.0f - 1e-6f));
            previous = got;
        }
        EXPECT_EQ(sdk::combined_gain(c.g, 0.0f, c.ratio, c.fast), c.g);
        EXPECT_FLOAT_EQ(sdk::combined_gain(c.g, 1.0f, c.ratio, c.fast), floor);
    }
}

TEST(SlopeLimit, AGainThatIsNotANumberStaysAtItsOwnSample) {
    // Each min of the slope passes yields the value read from the row when
    // either operand is not a number: the NaN stays where it is, and the
    // samples around it are limited as though it were not there.
    const float nan = std::nanf("");
    std::vector<float> q = {1.0f, 0.5f, nan, 1.0f, 1.0f, 1.0f};
    sdk::Frame f;
    f.N = static_cast<int32_t>(q.size());
    f.q = q.data();
    sdk::slope_limit<false>(f, 1.0f);
    EXPECT_FLOAT_EQ(q[0], 0.5f * sdk::kSlope);
    EXPECT_EQ(q[1], 0.5f);
    EXPECT_TRUE(std::isnan(q[2]));
    EXPECT_EQ(q[3], 1.0f);
    EXPECT_EQ(q[4], 1.0f);
    EXPECT_EQ(q[5], 1.0f);
}

// The last law entry of an attack table, the one every large ratio of the
// holding families reads, is a positive factor for every attack gamma the
// settings allow (0.5 to 5) and every attack time: the band builds it as
// 1 / (1 + c (575 / 64)^(1 / gamma)).
TEST_F(SpectralBandTest, TheLastAttackEntryIsPositiveForEveryAllowedSetting) {
    for (const float gamma : {0.5f, 1.0f, 5.0f}) {
        for (const float attack_ms : {0.0f, 0.01f, 5.0f, 1000.0f}) {
            settings_.attack_gamma = gamma;
            params_.attack_ms = attack_ms;
            auto band = make_band();
            ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 2));
            const double c = band->kernel_args(0, 0).attack_coef;
            band->release_frame();
            ASSERT_GE(c, 0.0);
            ASSERT_LE(c, 1.0);
            const double want = 1.0 / (1.0 + c * std::pow(575.0 / 64.0, 1.0 / gamma));
            const float last = band->state().main_tables.attack[639];
            EXPECT_GT(last, 0.0f) << "gamma " << gamma << " attack " << attack_ms;
            EXPECT_NEAR(last, want, 1e-5 * want) << "gamma " << gamma << " attack " << attack_ms;
            EXPECT_NEAR(band->state().main_tables.attack[128], 1.0 / (1.0 + c), 1e-6);
            // 1 / (1 + 0) through the refined estimate: 1 - 2^-24.
            EXPECT_FLOAT_EQ(band->state().main_tables.attack[64], 1.0f);
        }
    }
}

// The attack entries 1 / (1 + c u) take the processor's reciprocal estimate
// refined by one Newton step, r (2 - y r); u = x^(1/gamma) is the
// single-precision power. The refined estimate differs from the correctly
// rounded quotient in the last bit of some entries, which pins its kind.
TEST_F(SpectralBandTest, AttackEntriesAreTheRefinedReciprocalEstimate) {
    struct Case {
        float gamma, attack_ms;
    };
    const Case cases[] = {{1.0f, 5.0f}, {0.5f, 0.01f}, {2.5f, 300.0f}};
    int differs_from_quotient = 0;
    for (const Case& c : cases) {
        settings_.attack_gamma = c.gamma;
        params_.attack_ms = c.attack_ms;
        auto band = make_band();
        ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 2));
        const float coef = band->kernel_args(0, 0).attack_coef;
        const float fast_coef = band->kernel_args(0, 0).fast_attack_coef;
        band->release_frame();
        const float e = 1.0f / c.gamma;
        for (int j = 64; j < kSdbRatioTable; ++j) {
            const float u = std::pow(static_cast<float>(j - 64) / 64.0f, e);
            for (const auto& [table, k] :
                 {std::pair{&band->state().main_tables.attack, coef},
                  std::pair{&band->state().fast_tables.attack, fast_coef}}) {
                const float y = 1.0f + k * u;
                const float r = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(y)));
                const float want = r * (2.0f - y * r);
                ASSERT_EQ((*table)[static_cast<std::size_t>(j)], want)
                    << "gamma " << c.gamma << " entry " << j;
                if (want != 1.0f / y) ++differs_from_quotient;
            }
        }
    }
    EXPECT_GT(differs_from_quotient, 0);
}

// The members with feedback 1, and the blended members without a split,
// read attack tables of true quotients 1 / (1 + c u), so
// entry 64 is 1 exactly and entry 128 is 1 / (1 + c); the other members read
// the refined estimate. The kind follows the frame's members: a band whose
// feedback or split changes between frames, with the same gamma and
// coefficients, rebuilds its attack tables in the other kind.
TEST_F(SpectralBandTest, AttackEntriesAreTrueQuotientsWhereFeedbackIsOneOrBlendsWithoutASplit) {
    struct Frame {
        float feedback, gass_mode;
        bool exact;
    };
    const Frame frames[] = {{0.0f, 0.0f, false}, {1.0f, 0.0f, true}, {0.0f, 0.0f, false},
                            {1.0f, 1.0f, true},  {1.0f, 0.0f, true}, {0.5f, 0.0f, true},
                            {0.5f, 0.5f, false}, {0.5f, 0.0f, true}, {0.5f, 1.0f, false},
                            {1.0f, 0.5f, true},  {0.0f, 0.5f, false}};
    settings_.attack_gamma = 2.5f;
    params_.attack_ms = 0.01f;
    auto band = make_band();
    for (const Frame& f : frames) {
        params_.feedback = f.feedback;
        settings_.gass_mode = f.gass_mode;
        ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 2));
        const KernelArgs a = band->kernel_args(0, 0);
        band->release_frame();
        int quotients = 0;
        int estimates = 0;
        for (int j = 64; j < kSdbRatioTable; ++j) {
            const float u = std::pow(static_cast<float>(j - 64) / 64.0f, 1.0f / 2.5f);
            for (const auto& [table, c] :
                 {std::pair{&band->state().main_tables.attack, a.attack_coef},
                  std::pair{&band->state().fast_tables.attack, a.fast_attack_coef}}) {
                const float y = 1.0f + c * u;
                const float r = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(y)));
                const float refined = r * (2.0f - y * r);
                const float got = (*table)[static_cast<std::size_t>(j)];
                if (got == 1.0f / y) ++quotients;
                if (got == refined) ++estimates;
            }
        }
        const int entries = 2 * (kSdbRatioTable - 64);
        const char* what = f.exact ? "true quotients" : "refined estimates";
        EXPECT_EQ(f.exact ? quotients : estimates, entries)
            << "feedback " << f.feedback << " gass mode " << f.gass_mode << ": " << what;
        if (f.exact) {
            EXPECT_EQ(band->state().main_tables.attack[64], 1.0f);
            EXPECT_EQ(band->state().main_tables.attack[128], 1.0f / (1.0f + a.attack_coef));
        }
    }
}

// Both table sets and their four tables start on 64-byte boundaries, each
// set with its keys after its two tables.
TEST_F(SpectralBandTest, GainTablesStartOn64ByteBoundaries) {
    auto band = make_band();
    for (const GainTableSet* t : {&band->state().main_tables, &band->state().fast_tables}) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t->attack.data()) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t->release.data()) % 64, 0u);
        EXPECT_EQ(t->attack_key.data(), t->release.data() + kSdbRatioTable);
        EXPECT_EQ(t->release_key.data(), t->attack_key.data() + 2);
        EXPECT_EQ(t->attack_key[0], -1.0f);  // nothing built yet
    }
    EXPECT_LT(reinterpret_cast<std::uintptr_t>(&band->state().main_tables),
              reinterpret_cast<std::uintptr_t>(&band->state().fast_tables));
}

// ------------------------------------------------------------ envelopes

TEST(PeakEnvelopes, BackwardThenForwardWithTheWorkedNumbers) {
    struct Case {
        const char* what;
        std::vector<float> raw, smooth_in, lookahead, smooth_out;
        float rate = 44100.0f;
    };
    const float nan = std::nanf("");
    // At 88.2 kHz the envelope keeps sqrt(0.5) of its distance per sample,
    // so that it closes as far per second as at 44.1 kHz.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"a peak of 8 at sample 2", {0, 0, 8, 0}, {0, 0, 0, 0}, {2, 4, 8, 0}, {1, 0.5f, 8, 4}},
        {"a higher smooth peak stays", {0, 0, 8, 0}, {3, 0, 9, 0}, {2, 4, 8, 0}, {3, 0.5f, 9, 4}},
        {"a smooth peak that is not a number takes the envelope",
         {0, 0, 8, 0},
         {nan, 0, nan, 0},
         {2, 4, 8, 0},
         {1, 0.5f, 8, 4}},
        {"at 88.2 kHz the factor is carried to the rate",
         {0, 0, 8, 0},
         {0, 0, 0, 0},
         {8 * h * h, 8 * h, 8, 0},
         {8 * h * h * h, 8 * h * h * h * h, 8, 8 * h},
         88200.0f},
    };
    // Channel 1's rows, after channel 0's run; a limiter attack distortion
    // of 0.5 at 44.1 kHz closes half the distance per sample.
    constexpr int kChannel = 1;
    const std::size_t at = static_cast<std::size_t>(kChannel) * kRun;
    for (const Case& c : cases) {
        std::vector<float> raw(2 * kRun, 100.0f), smooth(2 * kRun, -7.0f), look(2 * kRun, -1.0f);
        std::copy(c.raw.begin(), c.raw.end(), raw.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(c.smooth_in.begin(), c.smooth_in.end(),
                  smooth.begin() + static_cast<std::ptrdiff_t>(at));
        auto state = std::make_unique<SpectralDynamicsState>();
        state->raw_peak_per_sample = raw.data();
        state->smooth_peak_per_sample = smooth.data();
        state->smoothed_raw_peak_per_sample_limiter = look.data();
        SpectralDynamicsSettings settings;
        settings.limiter_attack_distortion = 0.5f;
        KernelArgs a;
        a.frame_length = 4;
        a.sample_rate = c.rate;
        sdk::build_peak_envelopes(*state, settings, a, kChannel);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(look[at + k], c.lookahead[k]) << c.what << " sample " << k;
            EXPECT_FLOAT_EQ(smooth[at + k], c.smooth_out[k]) << c.what << " sample " << k;
        }
        // Nothing past the frame, nor of channel 0, is touched.
        EXPECT_EQ(look[at + 4], -1.0f) << c.what;
        EXPECT_EQ(look[0], -1.0f) << c.what;
        EXPECT_EQ(smooth[0], -7.0f) << c.what;
    }
}

// ------------------------------------------------------------ histogram

// One draw of the band's dither generator, as a kernel call makes it.
uint32_t draw(SpectralDynamicsBand& band) {
    uint32_t v = 0;
    band.run_kernel([&v](SpectralDynamicsState& s, auto&&...) { v = s.advance_random_state(); },
                    KernelArgs{});
    return v;
}

TEST_F(SpectralBandTest, OneDitherGeneratorPerBandGivesTheKnownDraws) {
    auto band = make_band();
    const uint32_t want[] = {38, 7719, 21238, 2437, 8855, 11797};
    for (const uint32_t w : want) EXPECT_EQ((draw(*band) >> 16) & 0x7FFFu, w);
    band->reset();  // the sequence goes on across a reset
    auto fresh = make_band();
    for (int i = 0; i < 6; ++i) draw(*fresh);
    EXPECT_EQ(draw(*band), draw(*fresh));
}

TEST_F(SpectralBandTest, ChannelsRunningTogetherLoseNoAdvanceOfTheGenerator) {
    auto band = make_band();
    constexpr int kThreads = 8, kSteps = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&band] {
            for (int i = 0; i < kSteps; ++i) draw(*band);
        });
    for (auto& t : threads) t.join();
    uint32_t s = 0;
    for (int i = 0; i < kThreads * kSteps; ++i) s = s * 214013u + 2531011u;
    EXPECT_EQ(band->state().random_state.load(), s);
}

// The three stored gains enter every member's call through one guard: a
// value from 1e-11 (the float nearest it) up to but not including 1e5 is
// used as stored, any other (0, 1e5 itself, a negative value, an infinity, a
// value that is not a number) as 1.0. With the carry point at the frame's
// first sample the loops store what they took at entry, so the stored gains
// after the call show the gains the call worked with: the primary gain and
// the secondary gain's previous value in every member, the secondary gain
// in the members with the secondary path (the others leave it as stored).
// The expected gains are the values themselves or 1.0, as the range says.
TEST_F(SpectralBandTest, StoredGainsEnterTheCallThroughTheGuardOfTheirRange) {
    const float below_1e5 = std::nextafter(1e5f, 0.0f);
    const float below_1e_11 = std::nextafter(1e-11f, 0.0f);
    struct Case {
        const char* what;
        float stored;
        float works_with;
    };
    const Case cases[] = {
        {"0", 0.0f, 1.0f},         {"not a number", std::nanf(""), 1.0f},
        {"1e5", 1e5f, 1.0f},       {"the float below 1e5", below_1e5, 99999.9921875f},
        {"1e-11", 1e-11f, 1e-11f}, {"the float below 1e-11", below_1e_11, 1.0f},
        {"-0.5", -0.5f, 1.0f},     {"infinity", std::numeric_limits<float>::infinity(), 1.0f},
        {"0.5", 0.5f, 0.5f},
    };
    auto bits = [](float x) {
        uint32_t u = 0;
        std::memcpy(&u, &x, sizeof u);
        return u;
    };
    std::fill_n(planar_.get(), kRun, 0.0f);
    for (int n = 0; n < 144; ++n) {
        const KernelSwitches k = KernelSwitches::of_number(n);
        const KernelInstance member = kernel_instance(n);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kernel_instance_name(n)) + ", stored " + c.what);
            auto band = make_band();
            ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
            band->run_kernel(
                [&](SpectralDynamicsState& st, const SpectralDynamicsSettings& s,
                    const BandDynamicsParams& p, const KernelArgs& args) {
                    st.frame_overlap = args.frame_length;
                    st.slow_gain[0] = st.fast_gain[0] = st.fast_gain_prev[0] = c.stored;
                    member(st, s, p, args);
                },
                band->kernel_args(0, 0));
            band->release_frame();
            EXPECT_EQ(bits(band->state().slow_gain[0]), bits(c.works_with));
            EXPECT_EQ(bits(band->state().fast_gain_prev[0]), bits(c.works_with));
            EXPECT_EQ(bits(band->state().fast_gain[0]), bits(k.c ? c.works_with : c.stored));
        }
    }
}

TEST_F(SpectralBandTest, GainHistogramClassesFollowTheFamilyRules) {
    struct Case {
        const char* what;
        bool nan_in_zero;  // feedback 1 with gass mode 0 or 1
        int channel;
        std::vector<float> gains;
        std::vector<int> bins;  // the bin of each call, in order
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"0.99 three times after construction", true, 0, {0.99f, 0.99f, 0.99f}, {126, 126, 127}},
        {"the same in the general form", false, 0, {0.99f, 0.99f, 0.99f}, {126, 126, 127}},
        {"1.0 and above count in 127", true, 3, {1.0f, 2.0f, 1e9f}, {127, 127, 127}},
        {"0.5 counts in 64 for every draw", false, 5, {0.5f, 0.5f, 0.5f}, {64, 64, 64}},
        {"not a number counts in 0", true, 1, {nan}, {0}},
        {"not a number in the general form counts in 127", false, 1, {nan}, {127}},
        {"a negative gain counts in 127", true, 2, {-0.5f}, {127}},
        {"a dithered value between -1 and 0 truncates toward zero to 0",
         false,
         4,
         {-0.5f / 128.0f, -0.5f / 128.0f, -0.5f / 128.0f},
         {0, 0, 0}},
        {"a dithered value of -1 or less counts in 127", true, 6, {-2.0f / 128.0f}, {127}},
    };
    for (const Case& c : cases) {
        SpectralDynamicsState state;
        const auto ch = static_cast<std::size_t>(c.channel);
        for (std::size_t i = 0; i < c.gains.size(); ++i) {
            auto before = state.gain_histogram[ch];
            if (c.nan_in_zero)
                sdk::count_gain<true>(state, c.channel, c.gains[i]);
            else
                sdk::count_gain<false>(state, c.channel, c.gains[i]);
            const auto bin = static_cast<std::size_t>(c.bins[i]);
            EXPECT_EQ(state.gain_histogram[ch][bin], before[bin] + 1) << c.what << " call " << i;
        }
        EXPECT_EQ(state.histogram_total[ch], c.gains.size()) << c.what;
        for (std::size_t other = 0; other < 8; ++other) {
            if (other == ch) continue;
            EXPECT_EQ(state.histogram_total[other], 0u) << c.what;
        }
    }
}

// ------------------------------------------------------------ held gains

// A blended band (feedback 0.5, compressing from 100, ratio 2, knee 0 dB) on
// one channel whose raw peak is 1 and whose smooth peak is 10^5: the attack
// level stays under the threshold (upper bound 1) and the release level far
// above it (lower bound about 0.013), so a stored gain between the two is
// held. With no per-sample rise, a limiter that does not recover, a ceiling
// of 1000 (cap 1000, floor 1000 / 70000) and a stored limiter gain of 0.8,
// every sample's gain and limiter gain are known.
class HeldGainTest : public SpectralBandTest {
protected:
    void configure(float feedback, float gass_mode) {
        params_.feedback = feedback;
        params_.ratio = 2.0f;
        params_.knee = 0.0f;
        params_.threshold = 100.0f;
        params_.limit_level = 1000.0f;
        params_.density = 1.0f;
        params_.detection_type = 0;
        params_.limit_before_compress = 0;
        settings_.gass_mode = gass_mode;
        settings_.dynamic_release_speed = 1.0f;
        settings_.dynamic_release_to_0db = 0.0f;
        settings_.fast_attack_enabled = 0;
        settings_.look_ahead_ms = 0.0f;
        settings_.spread_gain = 0;
    }
    // Runs the member the settings select on channel 0 of a frame of `in`,
    // from the stored gains and the stored burst value given.
    void run(SpectralDynamicsBand& band, const std::vector<float>& in, float output_gain,
             float slow, float fast, float fast_prev, float burst) {
        std::copy(in.begin(), in.end(), ch(0));
        ASSERT_TRUE(band.prepare_frame(&context_, format_, planar_.get(), 1));
        ASSERT_EQ(band.state().makeup_gain, 1.0f);
        KernelArgs a = band.kernel_args(0, 0);
        a.output_gain = output_gain;
        band.seed_gain_state(0, slow, fast, fast_prev);
        band.seed_channel_levels(0, 1.0f, 1.0e5f, 1.0f);
        const KernelInstance member = kernel_instance(band.kernel_switches(0).number());
        band.run_kernel(
            [&](SpectralDynamicsState& st, const SpectralDynamicsSettings& s,
                const BandDynamicsParams& p, const KernelArgs& args) {
                st.gass_rise = 0.0f;
                st.fast_gass_rise = 0.0f;
                st.limiter_release_factor = 1.0f;
                st.limiter_gain[0] = 0.8f;
                st.burst_value[0] = burst;
                member(st, s, p, args);
            },
            a);
        band.release_frame();
    }
    std::vector<float> signal() const {
        std::vector<float> in(static_cast<std::size_t>(format_.size));
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = 0.173f * static_cast<float>(i % 13) - 1.01f + 1e-3f * static_cast<float>(i % 7);
        return in;
    }
};

// The blended members with a per-sample rise multiply a sample without the
// tail as ((limiter gain x output gain) x gain) x sample; the members with
// the tail that apply their gain without a look-ahead (a look-ahead of
// 0.01 ms rounds to no sample) multiply (output gain x final gain) x
// sample, also through the slope limit (which leaves a constant gain as it
// is). Rounding tells the orders apart on many of the samples.
TEST_F(HeldGainTest, EachSampleIsMultipliedInTheOrderTheLawStates) {
    struct Case {
        const char* what;
        float gass_mode, look_ahead_ms;
        uint8_t spread;
        bool tail;
    };
    const Case cases[] = {
        {"split release, no tail", 0.5f, 0.0f, 0, false},
        {"the whole release by the rise, no tail", 1.0f, 0.0f, 0, false},
        {"split release, tail, no look-ahead", 0.5f, 0.01f, 0, true},
        {"split release, tail, slope limit", 0.5f, 0.0f, 1, true},
        {"the whole release by the rise, tail, slope limit", 1.0f, 0.0f, 1, true},
    };
    const float og = 1.37f;
    const float g = 0.7f;
    const float v = 0.8f;
    const std::vector<float> in = signal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configure(0.5f, c.gass_mode);
        settings_.look_ahead_ms = c.look_ahead_ms;
        settings_.spread_gain = c.spread;
        auto band = make_band();
        run(*band, in, og, g, 1.0f, 1.0f, 0.0f);
        ASSERT_EQ(band->kernel_switches(0).s, c.tail);
        ASSERT_EQ(band->state().slow_gain[0], g);
        ASSERT_EQ(band->state().limiter_gain[0], v);
        int wrong = 0;
        int other_order_differs = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const float want = c.tail ? og * (g * v) * in[i] : v * og * g * in[i];
            const float other = c.tail ? in[i] * og * (g * v) : in[i] * og * g * v;
            if (ch(0)[i] != want) ++wrong;
            if (other != want) ++other_order_differs;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(other_order_differs, 0) << "the signal no longer tells the orders apart";
    }
}

// The burst value is the held value raised to the new measure: a stored
// burst value that is not a number gives way to the measure (0 here: the
// secondary gain 0.5 has not fallen from its previous 0.5 by the minimum
// drop 2), so no weight pulls the gain toward the secondary one. The members
// with feedback 1 and a split release raise the measure to the held value,
// so there the headroom (1 / 0.5 - 1) takes its place.
TEST_F(HeldGainTest, AHeldBurstValueThatIsNotANumberGivesWayToTheMeasure) {
    struct Case {
        const char* what;
        float feedback, gass_mode;
        float burst;  // the stored burst value after the frame
    };
    const Case cases[] = {
        {"blended, split release", 0.5f, 0.5f, 0.0f},
        {"blended, the whole release by the rise", 0.5f, 1.0f, 0.0f},
        {"feedback 1, split release", 1.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configure(c.feedback, c.gass_mode);
        settings_.fast_attack_enabled = 1;
        settings_.loud_burst_min_drop = 2.0f;
        auto band = make_band();
        run(*band, signal(), 1.0f, 1.0f, 0.5f, 0.5f, std::nanf(""));
        ASSERT_TRUE(band->kernel_switches(0).c);
        ASSERT_EQ(band->state().fast_gain[0], 0.5f);
        EXPECT_NEAR(band->state().burst_value[0], c.burst, 1e-3f);
        if (c.burst == 0.0f) {
            const float* w = band->state().burst_gain.data();
            EXPECT_EQ(*std::max_element(w, w + format_.size), 0.0f);
        }
    }
}

// ------------------------------------------------------------ release step

// A release step of the blended members with a split release raises the
// gain by the ramp times the whole release rate, r = weight x (1 +
// accumulated release x inertia) x table value (the weight the square of
// the gate term), and adds
// that product to the accumulator. The first case is the worked one (gain
// 0.5 under a lower bound of 0.8, gamma 1, coefficient 0.001, ramp 1):
// 0.5003 and 0.0006, up to the reciprocal estimate of the ratio (2^-12 of
// 1.6 moves the table value by 4 x 10^-7). The others pin the product on
// the accumulator, which after an attack starts from 0 and so keeps every
// bit of it (1 + the step, in the gain, rounds the difference away).
TEST_F(SpectralBandTest, AReleaseStepIsTheRampTimesTheWholeRate) {
    params_.ratio = 2.0f;
    params_.knee = 0.0f;
    params_.threshold = 100.0f;
    settings_.inertia = 0.9f;
    auto band = make_band();
    ASSERT_TRUE(band->prepare_frame(&context_, format_, planar_.get(), 1));
    const KernelArgs a = band->kernel_args(0, 0);
    band->release_frame();
    const SpectralDynamicsState& st = band->state();
    const float c = 0.001f;
    std::vector<float> release(kSdbRatioTable, 0.0f);
    for (int j = 64; j < kSdbRatioTable; ++j)
        release[static_cast<std::size_t>(j)] = c * (static_cast<float>(j - 64) / 64.0f);
    const std::vector<float> attack(kSdbRatioTable, 1.0f);
    const sdk::StepTables t{attack.data(), release.data(), c, 0.0f, settings_.inertia};
    // A level whose static gain is the lower bound 0.8 (100 / 0.64).
    const float B = 156.25f;
    const float Gb = sdk::static_gain<false>(st, B, a.knee_low, a.knee_high, a.effective_threshold);
    ASSERT_NEAR(Gb, 0.8f, 1e-4f);
    struct Case {
        float G, ramp, accum, gate;  // the gate term, whose square weighs the step
    };
    const Case cases[] = {{0.5f, 1.0f, 0.0f, 1.0f},    {0.43f, 0.37f, 0.0f, 0.3f},
                          {0.61f, 0.77f, 0.0f, 0.9f},  {0.33f, 0.123f, 0.0f, 0.71f},
                          {0.29f, 0.91f, 0.0f, 0.47f}, {0.7f, 0.55f, 0.37f, 0.11f}};
    int other_order_differs = 0;
    for (const Case& k : cases) {
        float G = k.G, y = k.ramp, z = k.accum;
        sdk::step<2, 2, false, false, false>(st, a, t, G, y, z, 1.0f, B, k.gate);
        const float law = sdk::gain_law_lookup<false>(release.data(), Gb * fast_reciprocal(k.G));
        const float weight = k.gate * k.gate;
        const float r = weight * (1.0f + 0.9f * k.accum) * law;
        EXPECT_EQ(z, k.accum + k.ramp * r) << "gain " << k.G;
        EXPECT_EQ(G, std::min(k.G * (1.0f + k.ramp * r), Gb)) << "gain " << k.G;
        EXPECT_EQ(y, k.ramp) << "gain " << k.G;
        const float other = k.ramp * weight * (1.0f + 0.9f * k.accum) * law;
        if (k.accum + other != k.accum + k.ramp * r) ++other_order_differs;
    }
    EXPECT_GT(other_order_differs, 0) << "no case tells the orders apart";
    float G = 0.5f, y = 1.0f, z = 0.0f;
    sdk::step<2, 2, false, false, false>(st, a, t, G, y, z, 1.0f, B, 1.0f);
    EXPECT_NEAR(G, 0.5003f, 3e-7f);
    EXPECT_NEAR(z, 0.0006f, 5e-7f);
}

}  // namespace
}  // namespace vantrel::banddyn_test
