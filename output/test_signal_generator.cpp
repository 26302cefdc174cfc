#include "output/test_signal_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/fft_specs.h"

namespace vantrel {

namespace {

constexpr float kToneTable[20] = {0.0f,     20.0f,    40.0f,    80.0f,    160.0f,
                                  320.0f,   640.0f,   1280.0f,  2560.0f,  5120.0f,
                                  10240.0f, 19000.0f, 23000.0f, 28000.0f, 33000.0f,
                                  38000.0f, 43000.0f, 48000.0f, 53000.0f, 57000.0f};
constexpr float kTwoPiF = 6.28318548f;
constexpr double kTwoPiWrap = 6.2831854820251465;
constexpr double kFixedPhase = 0.7070000171661377;
constexpr double kPi = 3.14159265358979323846;

// The fixed frequency of waveform kinds 3 to 8 (0: none).
float fixed_frequency(int32_t kind) {
    switch (kind) {
        case 3: return 400.0f;
        case 4: return 5023.10986f;
        case 5: return 6360.77979f;
        case 6: return 8665.62012f;
        case 7: return 13587.0f;
        case 8: return 31189.4004f;
        default: return 0.0f;
    }
}

inline float window_at(const TestPort& p, int32_t i) {
    return p.window != nullptr ? p.window[i] : 1.0f;
}

}  // namespace

float test_tone_frequency(int32_t index) {
    return index >= 0 && index < 20 ? kToneTable[index] : 192000.0f;
}

TestSignalGenerator::TestSignalGenerator(const TestSignalSettings* s,
                                         const ModuleContextPair& context)
    : settings(s) {
    attach_context(context);
    set_order(13);
    waveform_phase = 0.0f;
    positive_scale = 1.0f;
    negative_scale = 1.0f;
    asymmetry_headroom = 1.0f;
    TestSignalGenerator::reset();
}

TestSignalGenerator::~TestSignalGenerator() = default;

void TestSignalGenerator::reset() {
    tone_phase = 0.0;
    subcarrier_share = 0.0f;
}

float TestSignalGenerator::next_tone(float f, float r) {
    const int32_t mode = settings != nullptr ? settings->tone_mode : 0;
    if (mode != 1 && f >= 23000.0f && f <= 53000.0f) f = std::fabs(38000.0f - f);
    if (f < 0.5f * r) {
        const float step = (f / r) * kTwoPiF;
        tone_phase += static_cast<double>(step);
        if (tone_phase > kTwoPiWrap) tone_phase -= kTwoPiWrap;
    } else {
        tone_phase = kFixedPhase;
    }
    return static_cast<float>(std::sin(tone_phase) * 32767.0);
}

void TestSignalGenerator::generate_test_tone(const TestPort& port, float* out, int32_t channels,
                                             float ratio) {
    if (settings == nullptr || out == nullptr || settings->tone_mode == 0) return;
    const int32_t mode = settings->tone_mode;
    const float amp = ratio * (1.0f - subcarrier_share);
    const float f = test_tone_frequency(settings->tone_index);
    // The block's channels lie kStride samples apart: a longer block would
    // write each channel's end into the next channel and the last one's past
    // the block, and a size below 0 has no samples. The conversion hands no
    // block longer than a channel (it refuses a size + 2 above 24,576), so the
    // clamp cuts nothing in this program.
    const int32_t size = std::clamp(port.size, 0, kStride);
    const int32_t keep_at = size - port.overlap;
    // Without overlap the next block continues after the last sample.
    double remembered = -1.0;
    bool remembered_set = false;
    for (int32_t i = 0; i < size; ++i) {
        if (i == keep_at) {
            remembered = tone_phase;
            remembered_set = true;
        }
        const float tone = amp * window_at(port, i) * next_tone(f, port.rate);
        for (int32_t ch = 0; ch < channels; ++ch) {
            float& y = out[static_cast<std::size_t>(ch) * kStride + static_cast<std::size_t>(i)];
            switch (mode) {
                case 1: y = tone; break;
                case 2:
                case 4:
                case 5: y = ch == 0 ? tone : 0.0f; break;
                case 3: y = ch == 0 ? tone : -tone; break;
                case -1:
                    if (ch == 1) y = 0.0f;
                    break;
                default:
                    if (ch == 0) y = tone;
                    break;
            }
        }
    }
    if (remembered_set) tone_phase = remembered;
}

float TestSignalGenerator::waveform_value(int32_t kind, float inc, int32_t N) const {
    const float phase = waveform_phase;
    auto sine = [](float p) { return std::sin(kTwoPiF * p) * 32767.0f; };
    auto band_limited_square = [&]() {
        const float s = std::sin(kTwoPiF * phase);
        float u;
        if (inc < 5.66893432e-05f) {
            u = s >= 0.0f ? 1.0f : -1.0f;
        } else {
            const float t = std::clamp(
                2.0f * (1.0f - 0.1f * std::log2(static_cast<float>(std::max(1, N)))), 0.025f, 1.0f);
            if (s < -t) {
                u = -1.0f;
            } else if (s > t) {
                u = 1.0f;
            } else {
                u = s;
                if (N > 3) {
                    const int32_t M = (N - 2) / 2;
                    const bool squared = N <= 50;
                    for (int32_t j = 1; j <= M; ++j) {
                        const float h = static_cast<float>(2 * j + 1);
                        float g = 1.0f - 2.0f * static_cast<float>(j) / static_cast<float>(N);
                        if (squared) g *= g;
                        u += std::sin(h * kTwoPiF * phase) / h * g;
                    }
                }
            }
        }
        return std::clamp(32767.0f * u * 1.27323949f, -32767.0f, 32767.0f);
    };
    auto smoothed_square = [&]() {
        const float k = 62.8318558f;
        if (phase < 0.025f) return std::sin(k * phase) * 32767.0f;
        if (phase > 0.475f && phase < 0.525f) return std::sin((0.5f - phase) * k) * 32767.0f;
        if (phase > 0.975f) return std::sin((phase - 1.0f) * k) * 32767.0f;
        return phase < 0.5f ? 32767.0f : -32768.0f;
    };
    auto sawtooth = [&](bool asymmetric) {
        const float a = positive_scale;
        const float b = negative_scale;
        const float x = std::max(0.0f, (phase - 0.1f) * 1.11111116f);
        // A guard that changes no sample. With a + b = 0 the jump's place
        // a / (a + b) is a division by zero, and the infinite or undefined
        // c it gives would carry through the rounding steps into v. The last
        // step's limits are then one value, -b x 32767 = a x 32767, which is
        // the sample whatever v is (one that is not a number included), so
        // the 0.5 that stands in for c only keeps the steps before it
        // finite. No test can tell it is there: every sample is the same,
        // bit for bit, with it and without it, and the engine never gives
        // the case (it holds both peak scales at 1 or above, the asymmetry
        // strength taken as at least 1).
        const float c = asymmetric ? (a + b != 0.0f ? a / (a + b) : 0.5f) : 0.5f;
        const float span = asymmetric ? a + b : 2.0f * std::max(a, b);
        const float y = x > c ? x - 1.0f : x;
        float v;
        if (y > c - 0.0333333313f) {
            float t = 1.0f - (c - y) * 30.0000019f;
            t *= t;
            v = (y * (1.0f - t) + c * std::cos(1.57079637f * t) * t) * span * 32767.0f;
        } else if (y < (c - 1.0f) + 0.0333333313f) {
            float t = (c - 0.966666698f - y) * 30.0000019f;
            t *= t;
            v = (y * (1.0f - t) + (c - 1.0f) * std::cos(1.57079637f * t) * t) * span * 32767.0f;
        } else {
            v = span * 32767.0f * y;
        }
        return std::max(-b * 32767.0f, std::min(a * 32767.0f, v * 1.02802992f));
    };
    switch (kind) {
        case 1:
            if (inc < 0.002f) return smoothed_square();
            if (inc < 0.025f) return band_limited_square();
            return sine(phase);
        case 2:
            if (inc < 0.025f) return band_limited_square();
            return sine(phase);
        case 9: return sawtooth(true);
        case 10: return sawtooth(false);
        default: return sine(phase);  // the fixed sines and kind 0
    }
}

void TestSignalGenerator::generate_waveform(const TestPort& port, float* out, int32_t channels,
                                            int32_t count, int32_t overlap, float level) {
    if (settings == nullptr || out == nullptr || settings->waveform_enabled == 0) return;
    // A port rate at or below 0 gives no step per sample: f x (1 / r) is
    // infinite at 0 Hz (and at -0), and a phase made infinite never comes back
    // into 0 .. 1, so that this and every later block would be samples that
    // are not numbers. 1 Hz stands in, which keeps every sample a finite
    // number (what it draws has no meaning then). Every port format takes the
    // stream's rate, which the front end holds above 0, so no run of this
    // program meets the case.
    const float r = port.rate > 0.0f ? port.rate : 1.0f;
    const int32_t kind = settings->waveform_kind;
    const float f_set = settings->waveform_frequency;
    const float fixed = fixed_frequency(kind);
    const float f = fixed > 0.0f ? fixed : f_set;
    const float inc = f * (1.0f / r);
    const float harmonics = std::trunc(std::trunc(r / std::max(0.01f, f_set)) / 2.0f);
    const int32_t N = static_cast<int32_t>(std::min(5000.0f, std::max(0.0f, harmonics)));
    // As for the tone: no more samples than a channel holds, none below 0.
    const int32_t n = std::clamp(count, 0, kStride);
    bool remembered_set = false;
    float remembered = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        if (i == n - overlap) {
            remembered = waveform_phase;
            remembered_set = true;
        }
        waveform_phase += inc;
        if (waveform_phase > 1.0f) waveform_phase -= 1.0f;
        float v = waveform_value(kind, inc, N);
        if (asymmetry_active != 0) v *= asymmetry_headroom * 0.5f;
        const float y = v * window_at(port, i) * level;
        for (int32_t ch = 0; ch < channels; ++ch)
            out[static_cast<std::size_t>(ch) * kStride + static_cast<std::size_t>(i)] = y;
    }
    if (remembered_set) waveform_phase = remembered;
}

void TestSignalGenerator::shape_spectrum(int32_t order, float rate, const float* source,
                                         float* destination) {
    if (source == nullptr || destination == nullptr || order < kMinFftOrder || order > 14) return;
    if (order != fft_order) set_order(order);
    shaped_rate = rate;
    const RealFft* fft = transform(order);
    if (fft == nullptr) return;
    const int32_t N = int32_t{1} << order;
    fft->forward(source, destination);
    float G[21];
    float P[21];
    const TestSignalSettings defaults;
    const TestSignalSettings& s = settings != nullptr ? *settings : defaults;
    G[0] = s.shaper_gains[0];
    P[0] = s.shaper_phases[0];
    for (int k = 1; k <= 19; ++k) {
        G[k] = s.shaper_gains[static_cast<std::size_t>(k - 1)];
        P[k] = s.shaper_phases[static_cast<std::size_t>(k - 1)];
    }
    G[20] = s.shaper_gains[18];
    P[20] = s.shaper_phases[18];
    const int32_t mode = s.tone_mode;
    if (mode == 3) {
        P[11] += 0.25f;
        P[14] = P[15] = P[16] = P[17] = 0.0f;
    }
    if (mode == 4 || (mode == -1 && s.tone_index == -2)) {
        G[12] *= 2.0f;
        G[13] *= 2.0f;
        G[14] *= 2.0f;
        G[16] = G[17] = G[18] = 0.0f;
    }
    if (mode == 5 || (mode == -1 && s.tone_index == -3)) {
        G[16] *= 2.0f;
        G[17] *= 2.0f;
        G[18] *= 2.0f;
        G[12] = G[13] = G[14] = 0.0f;
    }
    const float half = static_cast<float>(N / 2);
    // The bands' bins f x N / r: at a rate at or below 0 (or not a number)
    // every one lies at or below bin 0 or at N / 2, so no band holds a bin
    // and the copy is the source without its top bin, as for flat curves.
    // Asking for a rate above 0 first also keeps the float-to-integer step
    // below from bins that are infinite (at -0) or not numbers.
    const int bands = rate > 0.0f ? 20 : 0;
    for (int m = 0; m < bands; ++m) {
        const int32_t k0 = static_cast<int32_t>(
            std::min(half, test_tone_frequency(m) * static_cast<float>(N) / rate));
        const int32_t k1 = static_cast<int32_t>(
            std::min(half, test_tone_frequency(m + 1) * static_cast<float>(N) / rate));
        for (int32_t k = k0; k < k1; ++k) {
            const float t = static_cast<float>(k - k0) / static_cast<float>(k1 - k0);
            const float g = (1.0f - t) * G[m] + t * G[m + 1];
            const float phi = (1.0f - t) * P[m] + t * P[m + 1];
            const float c = static_cast<float>(std::cos(kPi * phi));
            const float sn = static_cast<float>(std::sin(kPi * phi));
            float& re = destination[2 * k];
            float& im = destination[2 * k + 1];
            const float r2 = g * (re * c + im * sn);
            const float i2 = g * (im * c - re * sn);
            re = r2;
            im = i2;
        }
    }
    destination[N] = 0.0f;
    destination[N + 1] = 0.0f;
    fft->inverse(destination, destination);
}

}  // namespace vantrel
