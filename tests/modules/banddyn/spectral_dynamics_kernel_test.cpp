// The kernel family: every member against a plain form of the kernel that
// tests its switches at run time (bit-identical in the same build), the
// family's names and numbering, and the kernel's worked numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "modules/banddyn/spectral_dynamics_band.h"
#include "tests/modules/banddyn/spectral_band_fixture.h"

namespace vantrel::banddyn_test {
namespace {

// ------------------------------------------------------------ plain form

float plain_curve(const float* t, float j) {
    int n = j >= 128.0f ? 128 : (j > 0.0f ? static_cast<int>(j) : 0);
    const float f = j - static_cast<float>(n);
    return (1.0f - f) * t[n] + f * t[n + 1];
}

float plain_static_gain(const SpectralDynamicsBand& b, const KernelArgs& a, float x) {
    if (x >= a.knee_high)
        return plain_curve(b.ratio_curve.data(),
                           128.0f * a.effective_threshold * fast_reciprocal(x));
    if (x <= a.knee_low) return b.ratio_curve[128];
    return plain_curve(b.knee_curve.data(), 128.0f * x * fast_reciprocal(a.knee_high));
}

float plain_ratio(const float* t, float rho) {
    const float j = 64.0f * rho;
    const int n = (j >= 0.0f && j < 638.0f) ? static_cast<int>(j) : 638;
    const float f = j - static_cast<float>(n);
    return t[n] + f * (t[n + 1] - t[n]);
}

// One step of one compressor, as the step law reads with its switches.
void plain_step(const SpectralDynamicsBand& b, const KernelArgs& a, const KernelSwitches& k,
                const float* atk, const float* rel, float rate, float rise, float& G, float& y,
                float& z, float A, float B, float q2) {
    const float Ga = plain_static_gain(b, a, A);
    bool attacked = false;
    if (G > Ga) {
        const float rho = G * fast_reciprocal(Ga);
        G = G * plain_ratio(atk, rho);
        if (!(64.0f * rho < 639.0f)) G = std::max(G, Ga);  // beyond the table: not below the target
        y = 0.0f;
        z = 0.0f;
        attacked = true;
    }
    if (!attacked && k.d != 1) {
        const float Gb = plain_static_gain(b, a, B);
        if (Gb > G) {
            const bool x = k.x;
            const float s0 = b.stored_release_to_0db;
            const float s1 = b.stored_release_speed;
            const float rho =
                x ? fast_reciprocal(G) * fast_reciprocal((1.0f - s0) * fast_reciprocal(Gb) + s0)
                  : Gb * fast_reciprocal(G);
            const float tab = plain_ratio(rel, rho);
            const float inert = 1.0f + b.settings->inertia * z;
            const float delta =
                x ? y * ((1.0f - s1) * rate + s1 * q2 * inert * tab) : y * q2 * inert * tab;
            z = z + delta;
            G = std::min(G * (1.0f + delta), Gb);
        }
    }
    if (k.d != 0) G = std::min(1.0f, G * (1.0f + rise));
}

float plain_feed(int e, float fb, float G) {
    return e == 0 ? 1.0f : e == 1 ? G : 1.0f - fb + fb * G;
}

float plain_limiter(float h, float J, float lim, float m, float v, float p) {
    h = std::min(1.0f, h * J);
    h = std::min(h, lim * fast_reciprocal(std::max(1.0f, m * v)));
    return std::max(h, lim * fast_reciprocal(std::max(lim, m * p)));
}

void plain_kernel(SpectralDynamicsBand& b, const KernelArgs& a, const KernelSwitches& k) {
    const int c = a.channel;
    const int N = b.fft_size;
    const int L = std::clamp(b.frame_overlap, 0, N);
    const std::size_t o = static_cast<std::size_t>(c) * kRun;
    const float* r = b.raw_peak_per_sample + o;
    float* p = b.smooth_peak_per_sample + o;
    float* v = b.smoothed_raw_peak_per_sample_limiter + o;
    float* x = b.out_block + o;
    float* w = b.burst_gain.data() + o;
    float* q = b.gain.data() + o;
    const SpectralDynamicsSettings& st = *b.settings;
    const float fb = b.params->feedback;
    const float lim = b.params->limit_level / std::max(0.01f, b.makeup_gain);
    const float J = b.limiter_release_factor;
    const float laf = 0.001f * st.look_ahead_ms * b.rate + 0.5f;
    const int la = (k.s && laf >= 1.0f) ? static_cast<int>(laf) : 0;
    const float pc =
        1.0f - std::pow(1.0f - st.limiter_attack_distortion, 44100.0f / std::max(1.0f, b.rate));
    auto ok = [](float g) { return (g >= 1e-11f && g < 1e5f) ? g : 1.0f; };
    float g = ok(b.slow_gain[c]);
    float f = ok(b.fast_gain[c]);
    const float fp = ok(b.fast_gain_prev[c]);
    b.fast_gain_prev[c] = f;
    const float g0 = g;
    float y = b.slow_ramp[c], z = b.slow_release_acc[c], yf = b.fast_ramp[c],
          zf = b.fast_release_acc[c];
    float cb = b.burst_value[c], h = b.limiter_gain[c];

    float e = 0.0f;
    for (int i = N - 1; i >= 0; --i) {
        e = std::max(r[i], e - pc * std::max(0.0f, e - r[i]));
        v[i] = e;
        p[i] = std::max(p[i], r[i]);
    }
    for (int i = 0; i < N; ++i) {
        e = std::max(r[i], e - pc * std::max(0.0f, e - r[i]));
        p[i] = std::max(p[i], e);
    }
    if (k.c) {
        for (int i = 0; i < N; ++i) {
            if (i == N - L) {
                b.fast_gain[c] = f;
                b.fast_ramp[c] = yf;
                b.burst_value[c] = cb;
                b.fast_release_acc[c] = zf;
            }
            const float m = plain_feed(k.e, fb, f);
            const float A = std::max(1.0f, r[i]) * m;
            const float B = std::max(1.0f, p[i]) * m;
            const float gq = std::min(1.0f, p[i] * a.gate_reciprocal);
            plain_step(b, a, k, b.fast_attack_table.data(), b.fast_release_table.data(),
                       a.fast_release_rate, b.fast_gass_rise, f, yf, zf, A, B, gq * gq);
            const float u =
                2.0f *
                std::min(0.5f,
                         std::max(0.0f, fp * fast_reciprocal(st.loud_burst_min_drop * f) - 1.0f));
            cb = std::max(0.0f, std::min(g0 * fast_reciprocal(f) - 1.0f, std::max(u, cb)));
            q[i] = f;
            w[i] = std::max(0.0f, cb - 0.1f) * 1.1111112f;  // the float nearest 10/9
            yf = std::min(1.0f, yf + a.soft_release_step);
        }
        if (L == 0) {
            b.fast_gain[c] = f;
            b.fast_ramp[c] = yf;
            b.burst_value[c] = cb;
            b.fast_release_acc[c] = zf;
        }
        for (int i = N - L / 100 - 2; i >= 0; --i) w[i] = std::max(w[i], 0.9996f * w[i + 1]);
    }
    float last = 1.0f;
    float mlg = b.min_limiter_gain[c];
    auto boundary = [&] {
        b.slow_gain[c] = g;
        b.slow_gain_readout[c] = g;
        b.out_gain_readout[c] = last;
        b.slow_ramp[c] = y;
        b.limiter_gain[c] = h;
        b.slow_release_acc[c] = z;
        uint32_t& rs = b.rng_state[static_cast<std::size_t>(c)];
        rs = rs * 214013u + 2531011u;
        const float cv = 128.0f * g + static_cast<float>((rs >> 16) & 0x7FFFu) / 32768.0f;
        const int cls = (cv >= 0.0f && cv < 127.0f) ? static_cast<int>(cv) : 127;
        ++b.gain_histogram[static_cast<std::size_t>(c)][static_cast<std::size_t>(cls)];
        ++b.histogram_total[static_cast<std::size_t>(c)];
    };
    for (int i = 0; i < N; ++i) {
        if (i == N - L) boundary();
        const float m = plain_feed(k.e, fb, g);
        float A = std::max(1.0f, r[i]);
        if (k.r) A = A * std::min(g * A, lim) * fast_reciprocal(g * A);
        A = A * m;
        const float B = std::max(1.0f, p[i]) * m;
        const float gq = std::min(1.0f, p[i] * a.gate_reciprocal);
        plain_step(b, a, k, b.slow_attack_table.data(), b.slow_release_table.data(), a.release_rate,
                   b.gass_rise, g, y, z, A, B, gq * gq);
        float out = g;
        if (k.c) out = std::min(g, w[i] * st.fast_attack_ratio * q[i] + (1.0f - w[i]) * g);
        if (k.s && la != 0) {
            w[i] = out;
        } else {
            h = plain_limiter(h, J, lim, out, v[i], p[i]);
            mlg = std::min(mlg, h);
            if (k.s)
                q[i] = out * h;
            else
                x[i] = x[i] * a.output_gain * out * h;
        }
        y = std::min(1.0f, y + a.soft_release_step);
        last = out;
    }
    if (L == 0) boundary();
    b.min_limiter_gain[c] = mlg;
    if (!k.s) return;
    const bool store = a.store_mode != 0;
    const bool spread = st.spread_gain != 0;
    const float slope = 1.0075000524520874f;
    if (la > 0) {
        // Look-ahead limiter: stored, or spread and applied.
        float hl = b.limiter_gain[c];
        for (int i = 0; i < N; ++i) {
            if (i == N - L) b.limiter_gain[c] = hl;
            const float m = std::min(w[i], w[std::min(N - 1, i + la)]);
            hl = plain_limiter(hl, J, lim, m, v[i], p[i]);
            b.min_limiter_gain[c] = std::min(b.min_limiter_gain[c], hl);
            if (store)
                q[i] = m * hl;
            else if (spread)
                w[i] = m * hl;
            else
                x[i] = a.output_gain * hl * m * x[i];
        }
        if (L == 0) b.limiter_gain[c] = hl;
        if (store || !spread) return;
        float s = w[N - 1];
        for (int i = N - 1; i >= 0; --i) w[i] = s = std::min(s * slope, w[i]);
        for (int i = 0; i < N; ++i) {
            s = std::min(s * slope, w[i]);
            x[i] = a.output_gain * s * x[i];
        }
        return;
    }
    if (!spread) {
        if (!store)
            for (int i = 0; i < N; ++i) x[i] = x[i] * a.output_gain * q[i];
        return;
    }
    float s = q[N - 1];
    for (int i = N - 1; i >= 0; --i) q[i] = s = std::min(s * slope, q[i]);
    for (int i = 0; i < N; ++i) {
        s = std::min(s * slope, q[i]);
        if (store)
            q[i] = s;
        else
            x[i] = x[i] * a.output_gain * s;
    }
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
            for (int c = 0; c < 2; ++c) run(*band, band->kernel_args(c, cs.store));
            band->release_frame();
            for (int c = 0; c < 2; ++c) {
                const std::size_t o = static_cast<std::size_t>(c) * kRun;
                out.insert(out.end(), ch(c), ch(c) + format_.size);
                out.insert(out.end(), band->gain.begin() + o,
                           band->gain.begin() + o + format_.size);
                out.insert(out.end(), band->burst_gain.begin() + o,
                           band->burst_gain.begin() + o + format_.size);
                for (const auto* s :
                     {&band->slow_gain, &band->fast_gain, &band->fast_gain_prev, &band->slow_ramp,
                      &band->fast_ramp, &band->burst_value, &band->limiter_gain,
                      &band->slow_release_acc, &band->fast_release_acc, &band->min_limiter_gain,
                      &band->out_gain_readout})
                    out.push_back((*s)[static_cast<std::size_t>(c)]);
                for (uint64_t h : band->gain_histogram[static_cast<std::size_t>(c)])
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
            const auto want = frames(plain, [&](SpectralDynamicsBand& b, const KernelArgs& a) {
                plain_kernel(b, a, k);
            });
            const auto got = frames(plain, [&](SpectralDynamicsBand& b, const KernelArgs& a) {
                kernel_instance(n)(b, a);
            });
            EXPECT_TRUE(same_bits(want, got)) << kernel_instance_name(n) << " on " << cs.what;
            continue;
        }
        configure(k, cs);
        const auto want = frames(
            cs, [&](SpectralDynamicsBand& b, const KernelArgs& a) { plain_kernel(b, a, k); });
        const auto got = frames(
            cs, [&](SpectralDynamicsBand& b, const KernelArgs& a) { kernel_instance(n)(b, a); });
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
        return frames(
            cs, [&](SpectralDynamicsBand& b, const KernelArgs& a) { kernel_instance(n)(b, a); });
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

}  // namespace
}  // namespace vantrel::banddyn_test
