/*
 * Suppresses pre-echo in a multichannel signal, block by block and in place, at the cost of a
 * delay. process() does nothing until prepare() has supplied settings; it then takes the block's
 * geometry and windows and runs process_channel() for each channel. There the block is merged into
 * the channel's ring, frames of ring history are measured and given band gains, and the weighted
 * frames are overlap-added into out_, from which the delayed block is read back. Rings and
 * positions persist per channel, while the level, gain, frame and output buffers are shared, so
 * channels must run one after another.
 */
#include "modules/restore/delossifier.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/fft_resample.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "modules/shared/stereo_helpers.h"

namespace vantrel {

namespace {

// Must stay the base-2 logarithm of kFrameLength: 2^8 = 256.
constexpr int32_t kFrameOrder = 8;

// The C++ remainder keeps the dividend's sign, and the analysis starts 4608 samples behind the
// position, so negative indexes do occur: -4608 becomes 9216.
int32_t wrap(int32_t p) {
    p %= Delossifier::kRing;
    return p < 0 ? p + Delossifier::kRing : p;
}

}  // namespace

Delossifier::Delossifier() {
    set_order(12);
    for (auto& r : rings_) r.fill(0.0f);
    positions_.fill(0);
    delay = kDelay;
    for (int32_t i = 0; i < kFrameLength; ++i)
        window_[i] = static_cast<float>(std::sin(std::numbers::pi * i / kFrameLength));
}

void Delossifier::prepare(const DelossifierSettings& delossifier_settings) {
    settings_ = delossifier_settings;
    prepared_ = true;
}

void Delossifier::take_geometry(const StreamFormat& format) {
    rate = format.rate;
    if (format.order != fft_order && format.order >= 1 && format.order <= 16)
        set_order(format.order);
}

void Delossifier::process(const DelossifyCall& a) {
    if (!prepared_ || settings_.DLPrEnabPreRing == 0 || a.signal == nullptr ||
        a.block.format == nullptr)
        return;
    const StreamFormat& f = *a.block.format;
    attach_context(a.block.context);
    take_geometry(f);
    const int32_t n = std::clamp(f.size, 0, kChannelStride);
    const OverlapWindows win = overlap_windows(&f, n);
    uint8_t own = 0;
    uint8_t* toggle = a.toggle != nullptr ? a.toggle : &own;
    const int32_t channels = std::clamp(a.block.channels, 0, kChannels);
    // A block without windows or samples still flips the toggle, unlike the early return above,
    // which leaves it alone.
    if (win.edge == nullptr || n < 1) {
        *toggle ^= 1;
        return;
    }
    // History is cleared here, on a block that finds primed at zero, because reset() does nothing.
    if (!primed) {
        primed = 1;
        for (auto& r : rings_) r.fill(0.0f);
        positions_.fill(0);
    }
    // A request out of range falls back to 2880, not to the nearest limit: 4000 gives 2880.
    delay = a.delay >= kDelay && a.delay <= kMaxDelay ? a.delay : kDelay;
    const int32_t v = std::clamp(f.overlap, 0, n / 2);
    for (int32_t k = 0; k < channels; ++k) {
        const int32_t c = *toggle ? channels - 1 - k : k;
        // With DLPrTEST set only channel 0 is repaired; the others pass through their rings
        // unprocessed, at the same delay, and so stay aligned with it.
        process_channel(a.signal + c * kChannelStride, c, n, v, win.edge, win.crossfade,
                        win.normalising, c == 0 || settings_.DLPrTEST == 0,
                        settings_.DLPrDiff != 0);
    }
    *toggle ^= 1;
}

void Delossifier::process_channel(float* x, int32_t c, int32_t n, int32_t v, const float* O,
                                  const float* W, const float* T, bool repair, bool difference) {
    float* ring = rings_[c].data();
    const int32_t s = positions_[c];
    // Merge the block into the ring; keep its tail provisionally.
    int32_t p = s;
    for (int32_t i = 0; i < v; ++i, p = wrap(p + 1))
        ring[p] = x[i] * W[i] + ring[p] * O[n - v + i] * W[n - v + i];
    for (int32_t i = v; i < n - v; ++i, p = wrap(p + 1)) ring[p] = x[i];
    // Saved before the tail is written, so that the next block starts on this tail and merges over
    // it. The ring thus advances by n - v: 1792 for n = 2048 and v = 256.
    positions_[c] = p;
    for (int32_t i = 0; i < v; ++i, p = wrap(p + 1)) ring[p] = x[n - v + i] * T[n - v + i];

    // At the longest delay, 3328, the output starts 1280 samples into this span, under frames 9
    // and 10. Frame 9 is the first with nine earlier frames for the gain rules to look back on.
    const int32_t s0 = s - 4608;
    // For n = 2048 this is 5249 / 128 = 41 frames.
    const int32_t F = std::min((n + 3201) / kHop, kFrames);
    float* X = frame_.data();
    auto transform = [&](int32_t k) {
        const int32_t q = s0 + kHop * k;
        for (int32_t i = 0; i < kFrameLength; ++i) X[i] = ring[wrap(q + i)] * window_[i];
        forward_in_place(X, kFrameOrder);
    };
    if (repair) {
        // Band levels.
        for (int32_t k = 0; k < F; ++k) {
            transform(k);
            for (int32_t b = 0; b < kBands; ++b) {
                // Starting at 1 keeps the level of a silent band above zero, so the ratios below
                // can divide by it.
                float e = 1.0f;
                for (int32_t i = 10 * b; i < 10 * b + 10; ++i) {
                    const float pw =
                        i == 0 ? X[0] * X[0] : X[2 * i] * X[2 * i] + X[2 * i + 1] * X[2 * i + 1];
                    if (pw >= FLT_MIN) e += std::sqrt(pw);
                }
                E(k, b) = e;
            }
        }
        for (int32_t k = 0; k < F; ++k)
            for (int32_t b = 0; b < kBands; ++b) G(k, b) = (k >= 9 && k <= F - 9) ? 1.0f : 0.0f;
        // Attacks: lower the upper bands of the nine frames ahead.
        if (F >= 28) {
            for (int32_t t = 0; t <= F - 28; ++t)
                for (int32_t b = 0; b < kBands; ++b) {
                    const float A = E(t + 18, b), B = E(t + 15, b);
                    float P = 1.0f;
                    for (int32_t j = t; j <= t + 8; ++j) P = std::max(P, E(j, b));
                    const float D = std::max(A, E(t + 19, b));
                    float S = E(t + 21, b) / A;
                    for (int32_t j = t + 22; j <= t + 26; ++j) S = std::max(S, E(j, b) / D);
                    const float sc = clamp01(3.0f / S);
                    // With A = 90, B = P = 10 and S = 2, sc is 1, xx is 0.25 * 8 * 8 = 16 and the
                    // gain 1/17. A level that keeps growing after the jump weakens the cut: S = 6
                    // halves xx.
                    const float xx = 0.25f * (A / B - 1.0f) * sc * (A / P - 1.0f);
                    const float g = 1.0f / (1.0f + std::max(0.0f, xx));
                    for (int32_t k = t + 9; k <= t + 17; ++k)
                        G(k, b) = b >= 3 ? std::min(G(k, b), g) : 1.0f;
                }
        }
        // Onsets and steady rises give the gains back.
        static constexpr float kOnset[10] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f,
                                             0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
        for (int32_t b = 0; b < kBands; ++b) {
            float H = 0.0f;
            for (int32_t j = 0; j <= F - 9; ++j)
                H = std::max(H, std::max(E(j + 4, b), E(j + 5, b)) /
                                    std::max({E(j, b), E(j + 1, b), E(j + 2, b)}));
            for (int32_t j = 0; j <= F - 19; ++j) {
                const float r = std::max(E(j + 9, b), E(j + 10, b)) / E(j + 7, b);
                // Rises up to half the band's steepest, H, give nothing back. With r = 4 and H =
                // 5, d is 4 * 0.6 = 2.4, added in full to the first frame and by a tenth to the
                // last.
                const float d = r * std::max(0.0f, 2.0f * r / H - 1.0f);
                for (int32_t i = 0; i < 10; ++i)
                    G(j + 9 + i, b) = std::min(1.0f, G(j + 9 + i, b) + d * kOnset[i]);
            }
            for (int32_t j = 0; j <= F - 19; ++j) {
                float after = 1.0f, before = 1.0f;
                for (int32_t i = 0; i < 9; ++i) after += E(j + 9 + i, b), before += E(j + i, b);
                // A level ratio of 2 or less restores full gain, 3 or more keeps the cut; at 2.5 a
                // gain of 0.2 becomes 0.6.
                const float q = clamp01_nan_kept(after / before - 2.0f);
                G(j + 9, b) = std::min(1.0f, 1.0f - q * (1.0f - G(j + 9, b)));
            }
        }
        // Smoothing across bands 3..9 (neighbours within bands 2..9).
        static constexpr float kWeight[4] = {1.0f, 0.25f, 0.125f, 0.0675f};
        for (int32_t k = 0; k < F; ++k) {
            // The copy keeps bands already smoothed from feeding into their neighbours.
            std::array<float, kBands> old{};
            for (int32_t b = 0; b < kBands; ++b) old[b] = G(k, b);
            for (int32_t b = 3; b < kBands; ++b) {
                float sum = 0.0f, weight = 0.0f;
                for (int32_t d = -3; d <= 3; ++d) {
                    const int32_t o = b + d;
                    if (o < 2 || o > 9) continue;
                    const float w = kWeight[std::abs(d)];
                    sum += w * old[o];
                    weight += w;
                }
                G(k, b) = sum / weight;
            }
        }
        // The floor: a lowered frame keeps the mean level before it over the
        // largest reduction.
        if (F >= 28) {
            const float eff =
                std::max(1.0f, std::isfinite(settings_.DLPrEff) ? settings_.DLPrEff : 1.0f);
            for (int32_t t = 0; t <= F - 28; ++t)
                for (int32_t b = 0; b < kBands; ++b) {
                    float m = 0.0f;
                    for (int32_t j = t; j <= t + 8; ++j) m += E(j, b);
                    m /= 9.0f;
                    // Each pass can only raise a gain, so where spans overlap the highest floor
                    // wins. With m = 10, eff = 4 and a level of 50 the floor is 0.05.
                    for (int32_t j = 0; j <= 8; ++j)
                        G(t + 9 + j, b) =
                            std::max(G(t + 9 + j, b), std::min(1.0f, m / (eff * E(t + 9 + j, b))));
                }
        }
        // Resynthesis into the output ring.
        for (int32_t k = 0; k < F; ++k) {
            // The frame is transformed again because the first pass kept only its levels.
            transform(k);
            for (int32_t b = 0; b < kBands; ++b) {
                const int32_t b2 = std::min(b + 1, kBands - 1);
                for (int32_t i = 0; i < 10; ++i) {
                    // Gains slide linearly towards the next band to avoid steps: bin 5 of a band
                    // gets the mean of both.
                    float g =
                        (static_cast<float>(10 - i) * G(k, b) + static_cast<float>(i) * G(k, b2)) /
                        10.0f;
                    if (difference) g = 1.0f - g;
                    X[2 * (10 * b + i)] *= g;
                    X[2 * (10 * b + i) + 1] *= g;
                }
            }
            const float top = difference ? 1.0f - G(k, 9) : G(k, 9);
            for (int32_t i = 100; i <= 128; ++i) X[2 * i] *= top, X[2 * i + 1] *= top;
            inverse_in_place(X, kFrameOrder);
            const int32_t q = s0 + kHop * k;
            for (int32_t i = 0; i < kFrameLength; ++i) {
                const float y = X[i] * window_[i];
                // A frame's second half overwrites and the next frame's first half adds to it, so
                // out_ needs no clearing between channels. The squared sine windows sum to one at
                // this hop.
                float& o = out_[wrap(q + i)];
                if (k == 0 || i >= kHop)
                    o = y;
                else
                    o += y;
            }
        }
    } else {
        std::copy(rings_[c].begin(), rings_[c].end(), out_.begin());
    }
    for (int32_t i = 0; i < n; ++i) x[i] = O[i] * out_[wrap(s - delay + i)];
}

}  // namespace vantrel
