#include "modules/shared/output_filter.h"

#include <cmath>
#include <complex>

#include "engine/stream_format.h"
#include "modules/shared/stereo_helpers.h"

namespace vantrel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kOrders = 4;  // 2, 4, 6, 8

// The grid, in rising order.
constexpr std::array<double, kBiquadGridSize> grid_frequencies() {
    std::array<double, kBiquadGridSize> g{};
    int32_t i = 0;
    for (int32_t f = 5; f <= 100; f += 5) g[i++] = f;
    for (int32_t f = 110; f <= 200; f += 10) g[i++] = f;
    for (int32_t f = 220; f <= 400; f += 20) g[i++] = f;
    for (int32_t f = 440; f <= 600; f += 40) g[i++] = f;
    return g;
}
constexpr std::array<double, kBiquadGridSize> kGrid = grid_frequencies();

// Position of g on the grid, or -1.
int32_t grid_index(double g) {
    for (int32_t i = 0; i < kBiquadGridSize; ++i)
        if (kGrid[static_cast<std::size_t>(i)] == g) return i;
    return -1;
}

// The passband edge of grid frequency g: 1.01 g plus a fifth of the grid
// step at g.
double passband_edge(double g) {
    const double step = g < 100.0 ? 5.0 : g < 200.0 ? 10.0 : g < 400.0 ? 20.0 : 40.0;
    return 1.01 * g + step / 5.0;
}

// The Chebyshev type I highpass of order n (0.1 dB ripple) with its passband
// edge at f_e, designed at the reference rate: the analog low-pass prototype's
// poles p_k (k = 1 nearest the imaginary axis), the highpass poles W / p_k
// with the prewarped edge W, each pair a section s^2 / (s^2 + B s + A) mapped
// by the bilinear transform; the gain makes the cascade exactly 1 at half
// the sample rate.
BiquadRow design_row(int32_t n, double f_e) {
    BiquadRow row;
    const double eps = std::sqrt(std::pow(10.0, 0.01) - 1.0);
    const double a = std::asinh(1.0 / eps) / n;
    const double W = 2.0 * kBiquadReferenceRate * std::tan(kPi * f_e / kBiquadReferenceRate);
    const double C = 2.0 * kBiquadReferenceRate;
    double gain = 1.0;
    for (int32_t k = 1; k <= n / 2; ++k) {
        const double t = (2.0 * k - 1.0) * kPi / (2.0 * n);
        const std::complex<double> p(-std::sinh(a) * std::sin(t), std::cosh(a) * std::cos(t));
        const std::complex<double> q = W / p;
        const double A = std::norm(q);
        const double B = -2.0 * q.real();
        const double D = C * C + B * C + A;
        const double a1 = (2.0 * A - 2.0 * C * C) / D;
        const double a2 = (C * C - B * C + A) / D;
        row.sections[static_cast<std::size_t>(2 * (k - 1))] = a2;
        row.sections[static_cast<std::size_t>(2 * (k - 1) + 1)] = a1;
        gain *= (1.0 - a1 + a2) / 4.0;
    }
    row.gain = gain;
    return row;
}

// The 4 x 45 rows, designed once on first use.
const std::array<std::array<BiquadRow, kBiquadGridSize>, kOrders>& table() {
    static const auto rows = [] {
        std::array<std::array<BiquadRow, kBiquadGridSize>, kOrders> t{};
        for (int32_t o = 0; o < kOrders; ++o)
            for (int32_t i = 0; i < kBiquadGridSize; ++i)
                t[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)] =
                    design_row(2 * (o + 1), passband_edge(kGrid[static_cast<std::size_t>(i)]));
        return t;
    }();
    return rows;
}

double rnd(double z) { return std::floor(z + 0.5); }

// The state kept for the next block, rounded to single precision; a value
// that has run away (4e14 or more in magnitude) or is not a number restarts
// at 0.
double settle(double v) {
    const double limit = static_cast<double>(4e14f);
    const double s = static_cast<double>(static_cast<float>(v));
    return s > -limit && s < limit ? s : 0.0;
}

}  // namespace

double biquad_grid_frequency(double c) {
    double g = 5.0 * rnd(static_cast<double>(0.2f) * c);
    if (!(g >= 5.0)) g = 5.0;
    if (c >= 100.0) g = 10.0 * rnd(static_cast<double>(0.1f) * c);
    if (c >= 200.0) g = 20.0 * rnd(static_cast<double>(0.05f) * c);
    if (c >= 400.0) g = 40.0 * rnd(static_cast<double>(0.025f) * c);
    return std::min(g, 600.0);
}

const BiquadRow* biquad_row(int32_t n, double g) {
    if (n != 2 && n != 4 && n != 6 && n != 8) return nullptr;
    const int32_t i = grid_index(g);
    if (i < 0) return nullptr;
    return &table()[static_cast<std::size_t>(n / 2 - 1)][static_cast<std::size_t>(i)];
}

TabulatedBiquad::TabulatedBiquad(const OutputFilterSettings* filter_settings) {
    if (filter_settings != nullptr) {
        order_setting_ = filter_settings->BpPlOrd;
        has_order_setting_ = true;
    }
    reset();
}

void TabulatedBiquad::prepare(const StreamFormat& format,
                              const OutputFilterSettings& filter_settings) {
    rate = format.rate;
    settings_ = filter_settings;
    order_setting_ = filter_settings.BpPlOrd;
    has_order_setting_ = true;
    table();  // the designs exist before the first block
}

void TabulatedBiquad::reset() {
    filter_order_ = 1;
    for (auto& s : channel_state_) s.fill(0.0);
    for (auto& o : overlap_store_) o.fill(0.0f);
}

void TabulatedBiquad::select_coefficients(float f, int32_t n) {
    filter_order_ = n;
    const float r = rate > 0.0f ? rate : static_cast<float>(kBiquadReferenceRate);
    const double c = static_cast<double>(f * 44100.0f / r);
    const BiquadRow* row = biquad_row(n, biquad_grid_frequency(c));
    if (row != nullptr) coefficients_ = *row;
}

void TabulatedBiquad::filter_sample(float& q, std::array<double, 8>& state) const {
    double y = coefficients_.gain * static_cast<double>(q);
    const int32_t sections = std::clamp(filter_order_ / 2, 0, 4);
    for (int32_t k = 0; k < sections; ++k) {
        double& h1 = state[static_cast<std::size_t>(2 * k)];
        double& h2 = state[static_cast<std::size_t>(2 * k + 1)];
        const double a2 = coefficients_.sections[static_cast<std::size_t>(2 * k)];
        const double a1 = coefficients_.sections[static_cast<std::size_t>(2 * k + 1)];
        const double m = y - a2 * h2 - a1 * h1;
        y = static_cast<double>(static_cast<float>(m - 2.0 * h1 + h2));
        h2 = h1;
        h1 = m;
    }
    q = static_cast<float>(y);
}

void TabulatedBiquad::process(const BiquadCall& call) {
    if (call.signal == nullptr) return;
    const StageBlock& b = call.block;
    cutoff_hz_ = call.cutoff;
    select_coefficients(cutoff_hz_, has_order_setting_ ? order_setting_ : filter_order_);
    const int32_t frames = b.frames > 0 ? b.frames : (b.format != nullptr ? b.format->size : 0);
    const OverlapWindows win = overlap_windows(b.format, frames);
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    for_each_channel(b.channels, toggle, [&](int32_t ch) {
        auto& state = channel_state_[static_cast<std::size_t>(ch)];
        auto& saved = saved_state_[static_cast<std::size_t>(ch)];
        run_overlapped(
            win, planar_channel(call.signal, ch),
            overlap_store_[static_cast<std::size_t>(ch)].data(), win.floored_edge, 1e-10f,
            [&](float& q) { filter_sample(q, state); }, [&] { saved = state; },
            [&] {
                for (std::size_t i = 0; i < state.size(); ++i) state[i] = settle(saved[i]);
            });
    });
}

}  // namespace vantrel
