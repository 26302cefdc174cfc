#include "app/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/random.h"

namespace vantrel {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kLoudnessOffset = 87.99615f;  // LUFS of a level of 1 unit, negated

// Ends of the four 100 ms steps of a 400 ms ring: a block is taken there.
bool is_block_end(int32_t position) {
    return position == 4799 || position == 9599 || position == 14399 || position == 19199;
}

}  // namespace

float lufs_to_linear(float loudness) {
    return std::pow(10.0f, (kLoudnessOffset + loudness) * 0.05f);
}

float linear_to_lufs(float x) {
    return 20.0f * std::log10(std::max(x, 0.000001f)) - kLoudnessOffset;
}

// ---------------------------------------------------------------------------
// LoudnessResampler

LoudnessResampler::LoudnessResampler() = default;
LoudnessResampler::~LoudnessResampler() = default;

void LoudnessResampler::set_rates(int rate) {
    if (rate > 0) {
        const float r = static_cast<float>(rate);
        cutoff_ = std::min(1.0f, 48000.0f / r);
        step_ = std::max(0.001f, r / 48000.0f);
    } else {
        cutoff_ = 1.0f;
        step_ = 1.0f;
    }
    read_position_ = 0.0;
    write_index_ = 0;
    kernels_->clear();
    n_ = std::min(kMaxHalfWidth, static_cast<int>(64.0f / cutoff_ + 0.5f));
    const double n_pi = kPi * static_cast<double>(cutoff_);
    for (int i = -n_; i <= n_; ++i) {
        const float edge = 1.0f - static_cast<float>(std::abs(i)) / static_cast<float>(n_);
        window_[i + n_] = std::sin(static_cast<float>(kPi) * std::min(0.5f, edge));
        sin_tap_[i + n_] = std::sin(n_pi * i);
        cos_tap_[i + n_] = std::cos(n_pi * i);
        window_taper_[i + n_] = window_[i + n_];
        whole_kernel_[i + n_] =
            i == 0 ? window_taper_[i + n_] : sin_tap_[i + n_] / (n_pi * i) * window_taper_[i + n_];
    }
    // The spare tap of the last pair weighs nothing.
    sin_tap_[2 * n_ + 1] = cos_tap_[2 * n_ + 1] = 0.0;
    window_taper_[2 * n_ + 1] = whole_kernel_[2 * n_ + 1] = 0.0;
}

void LoudnessResampler::push(float x) {
    ring_[write_index_] = x;
    ring_[write_index_ + kRingSize] = x;
    write_index_ = (write_index_ + 1) & (kRingSize - 1);
}

bool LoudnessResampler::ready() const {
    const int f = static_cast<int>(read_position_);
    return ((write_index_ - f) & (kRingSize - 1)) > n_;
}

const LoudnessResampler::Kernel& LoudnessResampler::kernel_at(double g) {
    KernelMemo& memo = *kernels_;
    for (const Kernel& k : memo.entries)
        if (k.g == g) return k;
    Kernel& kernel = memo.entries[static_cast<std::size_t>(memo.next)];
    memo.next = (memo.next + 1) % KernelMemo::kEntries;
    kernel.g = g;
    // sin(pi N (i - g)) = sin(pi N i) cos(pi N g) - cos(pi N i) sin(pi N g)
    const double N = cutoff_;
    const double sin_g = std::sin(kPi * N * g);
    const double cos_g = std::cos(kPi * N * g);
    const Pair cos_g2 = {cos_g, cos_g};
    const Pair sin_g2 = {sin_g, sin_g};
    const Pair pi_n = {kPi * N, kPi * N};
    const Pair offset = {-n_ - g, 1 - n_ - g};
    const int taps = 2 * n_ + 1;
    for (int j = 0; j < taps; j += 2) {
        Pair st, ct, w;
        std::memcpy(&st, &sin_tap_[j], sizeof st);
        std::memcpy(&ct, &cos_tap_[j], sizeof ct);
        std::memcpy(&w, &window_taper_[j], sizeof w);
        const Pair t_pi = pi_n * (offset + static_cast<double>(j));
        const Pair k = (st * cos_g2 - ct * sin_g2) / t_pi * w;
        std::memcpy(&kernel.taps[j], &k, sizeof k);
    }
    // The sum apart from the divisions, so that they do not wait on it.
    Pair sum = {0.0, 0.0};
    for (int j = 0; j < taps; j += 2) {
        Pair k;
        std::memcpy(&k, &kernel.taps[j], sizeof k);
        sum += k;
    }
    kernel.sum = sum;
    return kernel;
}

float LoudnessResampler::next() {
    const int f = static_cast<int>(read_position_);
    const double g = read_position_ - f;
    // Two taps at a time: the divisions and the sums are the meter's main
    // cost. The tables have a spare slot whose taper is 0, for the odd last
    // pair. At a whole position (always, for 96 and 192 kHz) the kernel is
    // the one built by set_rates.
    const int taps = 2 * n_ + 1;
    const int first = f - n_;
    Pair numerator = {0.0, 0.0};
    Pair denominator = {0.0, 0.0};
    // The taps lie in one run of the doubled ring.
    const float* x0 = ring_.data() + (first & (kRingSize - 1));
    if (g == 0.0) {
        for (int j = 0; j < taps; j += 2) {
            Pair k;
            std::memcpy(&k, &whole_kernel_[j], sizeof k);
            const Pair x = {x0[j], x0[j + 1]};
            numerator += k * x;
            denominator += k;
        }
    } else {
        const Kernel& kernel = kernel_at(g);
        // Two sums, so that the additions do not wait on each other.
        Pair second = {0.0, 0.0};
        int j = 0;
        for (; j + 2 < taps; j += 4) {
            Pair k0, k1;
            std::memcpy(&k0, &kernel.taps[j], sizeof k0);
            std::memcpy(&k1, &kernel.taps[j + 2], sizeof k1);
            const Pair a = {x0[j], x0[j + 1]};
            const Pair b = {x0[j + 2], x0[j + 3]};
            numerator += k0 * a;
            second += k1 * b;
        }
        for (; j < taps; j += 2) {
            Pair k;
            std::memcpy(&k, &kernel.taps[j], sizeof k);
            const Pair x = {x0[j], x0[j + 1]};
            numerator += k * x;
        }
        numerator += second;
        denominator = kernel.sum;
    }
    read_position_ += step_;
    if (read_position_ >= kRingSize) read_position_ -= kRingSize;
    return static_cast<float>((numerator[0] + numerator[1]) / (denominator[0] + denominator[1]));
}

// ---------------------------------------------------------------------------
// LoudnessMeter

LoudnessMeter::LoudnessMeter(Rand15* random)
    : channel_gain_{0.0f, 0.0f, 0.0f, 1.5f, 1.5f, -99.0f, 0.0f, 0.0f},
      rings_(std::make_unique<float[]>(static_cast<size_t>(kChannels) * kRingLength)),
      histogram_(std::make_unique<uint64_t[]>(kHistogramBins)),
      random_(random != nullptr ? random : &own_random_) {
    for (auto& r : resamplers_) r = std::make_unique<LoudnessResampler>();
    // Blocks are taken over the stereo pair: its two channels read at the
    // same positions.
    resamplers_[1]->share_kernels_with(*resamplers_[0]);
    init();
    reset();
}

LoudnessMeter::~LoudnessMeter() {
    for (auto& r : resamplers_) r.reset();
}

void LoudnessMeter::init() {
    for (int c = 0; c < kChannels; ++c)
        channel_weight_[c] =
            channel_gain_[c] >= -90.0f ? std::pow(10.0f, 0.05f * channel_gain_[c]) : 0.0f;
}

void LoudnessMeter::reset() {
    current_rate_ = -1;
    std::fill_n(histogram_.get(), kHistogramBins, uint64_t{0});
    std::fill_n(rings_.get(), static_cast<size_t>(kChannels) * kRingLength, 0.0f);
    ring_position_.fill(0);
    stage1_.fill(SectionState{});
    stage2_.fill(SectionState{});
    filled_ = false;
}

void LoudnessMeter::push_sample(int rate, float value, int channel, int channel_count) {
    if (channel < 0 || channel >= kChannels) return;
    const float x = value * channel_weight_[channel];
    if (rate == 48000) {
        add_sample_48k(x, channel, 2);
        return;
    }
    if (rate != current_rate_) {
        current_rate_ = rate;
        for (auto& r : resamplers_) r->set_rates(rate);
    }
    LoudnessResampler& resampler = *resamplers_[channel];
    resampler.push(x);
    while (resampler.ready()) add_sample_48k(resampler.next(), channel, 2);
}

void LoudnessMeter::add_sample_48k(float value, int c, int C) {
    if (c < 0 || c >= kChannels) return;
    const double x = value;

    SectionState& s1 = stage1_[c];
    const double y1 = 1.53512485958697 * x - 2.69169618940638 * s1.x1 + 1.19839281085285 * s1.x2 +
                      1.69065929318241 * s1.y1 - 0.73248077421585 * s1.y2;
    s1.x2 = s1.x1;
    s1.x1 = x;
    s1.y2 = s1.y1;
    s1.y1 = y1;

    SectionState& s2 = stage2_[c];
    const double y2 =
        y1 - 2.0 * s2.x1 + s2.x2 + 1.99004745483398 * s2.y1 - 0.99007225036621 * s2.y2;
    s2.x2 = s2.x1;
    s2.x1 = y1;
    s2.y2 = s2.y1;
    s2.y1 = y2;

    int32_t& position = ring_position_[c];
    rings_[static_cast<size_t>(c) * kRingLength + position] = static_cast<float>(y2);

    if (c == C - 1 && filled_ && is_block_end(position)) {
        const int channels = std::min(C, kChannels);
        double sum = 0.0;
        const float* ring = rings_.get();
        for (size_t i = 0; i < static_cast<size_t>(channels) * kRingLength; ++i)
            sum += static_cast<double>(ring[i]) * ring[i];
        const double level = std::sqrt(sum * 2.604166666666667e-5);
        const double dither = (random_->next() & 32767) / 32768.0;
        const double bin = 2.0 * level + dither;
        // Written out: NaN lands in bin 0, anything past the top in the last bin.
        int64_t k = 0;
        if (bin >= kHistogramBins - 1)
            k = kHistogramBins - 1;
        else if (bin > 0.0)
            k = static_cast<int64_t>(bin);
        ++histogram_[k];
    }

    if (++position == kRingLength) {
        position = 0;
        filled_ = true;
    }
}

bool LoudnessMeter::any_block_above_gate() const {
    const double gate = static_cast<double>(lufs_to_linear(-70.0f));
    for (int64_t k = kHistogramBins - 1; k >= 0 && static_cast<double>(k) * 0.5 > gate; --k)
        if (histogram_[k] != 0) return true;
    return false;
}

double LoudnessMeter::find_gain(float target) const {
    const float T = lufs_to_linear(target);
    const float A = lufs_to_linear(-70.0f);

    // Empty bins add nothing to either sum, so the walks can keep to the
    // range of used bins: the result is the same as over all 2^21 bins.
    int64_t lo = 0;
    while (lo < kHistogramBins && histogram_[lo] == 0) ++lo;
    int64_t hi = kHistogramBins - 1;
    while (hi >= lo && histogram_[hi] == 0) --hi;

    // Mean square of the bins whose level at gain g is above `gate`.
    const auto gated_mean = [&](double g, double gate) {
        uint64_t count = 0;
        float sum = 0.0f;
        for (int64_t k = lo; k <= hi; ++k) {
            const double level = g * static_cast<double>(k) * 0.5;
            if (level > gate) {
                const uint64_t n = histogram_[k];
                count += n;
                sum += static_cast<float>(level * level * static_cast<double>(n));
            }
        }
        if (count == 0) count = 1;
        return sum / static_cast<float>(count);
    };

    double g = 4.0;
    double step = 2.0;
    for (int i = 0; i < 24; ++i) {
        const float R = lufs_to_linear(linear_to_lufs(std::sqrt(gated_mean(g, A))) - 10.0f);
        const float v = std::sqrt(gated_mean(g, R));
        if (v > T)
            g -= step;
        else if (v < T)
            g += step;
        step /= 2.0;
    }
    return g;
}

}  // namespace vantrel
