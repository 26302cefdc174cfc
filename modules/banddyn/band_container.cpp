// The nine-band container: weight tables, block processing on the chain's
// workers, coupling and edge pulls, recombination and the release gate.
#include "modules/banddyn/band_container.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/fft_specs.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/real_fft.h"

namespace vantrel {
namespace {

constexpr auto kBand = static_cast<std::size_t>(kBandChannelFloats);

// log2 of a fine-grid bin, -1 at and below 0.
inline float octave(int32_t i) {
    return i >= 1 ? std::log(static_cast<float>(i)) * 1.442695f : -1.0f;
}

inline bool changed(float a, float b) { return !(a == b); }

// log2 n when n is a power of two, else -1.
int32_t exact_order(int32_t n) {
    int32_t o = 0;
    while ((1 << o) < n) ++o;
    return (1 << o) == n ? o : -1;
}

// One side of a band's curve: from the crossover M (-6 dB) it bends up to
// 0 dB at the centre; beyond M it falls k dB per octave.
inline float side_value(float d, float k, float H, float E, float p) {
    float v = k * d - 6.0f;
    if (v > -6.0f) {
        float r = d / H;
        if (!(r >= 0.0f)) r = 0.0f;  // reversed centres: no bend
        v = v - E * std::pow(r, p);
    }
    return std::pow(10.0f, 0.05f * v);
}

// One bin of the bands' weights (`split` and `out` at the bin of band 0,
// the bands kBandWeightFloats apart) normalised so the bands add up to the
// drive G. Without flat tops (`tops` null) the split weights alone take the
// drive's share of the bin sum S, G / S (one division), or, with the flat
// response, the drive while the output weights take 1 / S (S floored at
// 1e-10). With flat tops each split weight is first capped at
// max(0.1, its band's top value) and `sum` takes 1 / S.
void normalise_bin(float* split, float* out, int32_t n, float G, bool flat, const float* tops,
                   float& sum) {
    auto at = [](float* row, int32_t b) -> float& {
        return row[static_cast<std::size_t>(b) * kBandWeightFloats];
    };
    float S = 0.0f;
    if (tops == nullptr) {
        for (int32_t b = 0; b < n; ++b) S += at(split, b) * at(out, b);
        const float floored = std::max(S, 1e-10f);
        const float inv = 1.0f / floored;
        const float share = G / floored;
        for (int32_t b = 0; b < n; ++b) {
            if (flat) {
                at(split, b) *= G;
                at(out, b) *= inv;
            } else {
                at(split, b) *= share;
            }
        }
        return;
    }
    for (int32_t b = 0; b < n; ++b) {
        at(split, b) = std::min(at(split, b), std::max(0.1f, tops[b]));
        S += at(split, b);
    }
    // A bin every band's curve left at zero has no sum to correct.
    sum = S > 0.0f ? 1.0f / S : 1.0f;
    for (int32_t b = 0; b < n; ++b) at(split, b) *= G;
}

// The record a container built without one keeps: no bands.
BandContainerSettings record_or_none(const BandContainerSettings* record) {
    return record != nullptr ? *record : BandContainerSettings{0, 0, 0, 0};
}

}  // namespace

BandContainer::BandContainer(uint8_t construction_flag,
                             const BandContainerSettings* container_settings, int32_t job_id)
    : settings_(record_or_none(container_settings)),
      construction_flag_(construction_flag),
      job_id_(job_id) {
    set_fft_order(12);
    rate = 60000.0f;
    band_area_ = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
    level_area_ = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
    fine_curve_ = make_zeroed_array<float>(kFineGrid);
    attenuation_ = make_zeroed_array<float>(static_cast<std::size_t>(kBandBlockChannels) *
                                            kContainerBands * kBand);
    build_split_ =
        make_zeroed_array<float>(kContainerBands * static_cast<std::size_t>(kBandWeightFloats));
    build_output_ =
        make_zeroed_array<float>(kContainerBands * static_cast<std::size_t>(kBandWeightFloats));
    for (SplitLane& lane : lanes_) {
        lane.bands = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
        lane.spectrum = make_zeroed_array<float>(kPreSplitBandFloats);
        lane.weighted = make_zeroed_array<float>(kPreSplitBandFloats);
        lane.weights =
            make_zeroed_array<float>(kContainerBands * static_cast<std::size_t>(kBandWeightFloats));
        lane.correction = make_zeroed_array<float>(kBandWeightFloats);
        if (container_settings != nullptr && container_settings->has_gain_bands()) {
            lane.raw = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
            lane.curves = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
            lane.coupled = make_zeroed_array<float>(kContainerBands * kBandAreaFloats);
            lane.attenuation = make_zeroed_array<float>(
                static_cast<std::size_t>(kBandBlockChannels) * kContainerBands * kBand);
            lane.limiter = make_zeroed_array<float>(kBandAreaFloats);
        }
    }
    cached_top_values_.fill(-1.0f);
    cached_steep_left_.fill(-1.0f);
    cached_steep_right_.fill(-1.0f);
    cached_centres_.fill(-1.0f);
    if (container_settings != nullptr) {
        // The bands start from their section's records as they stand; the
        // set-up step hands them the container's copies. Each band is built
        // on its settings record alone, which refers to its parameters (its
        // first word, BandParamsLink): a spectral band on the container's
        // copy, linked to the container's copy of the parameters, a gain
        // band on the section's record, linked to the section's parameters.
        const BandContainerSettings& s = *container_settings;
        for (int32_t b = 0; b < kContainerBands; ++b) {
            const auto i = static_cast<std::size_t>(b);
            if (s.has_spectral_bands()) {
                spectral_records_[i] = spectral_settings(b);
                spectral_params_[i] = band_params(b);
                spectral_records_[i].band_params.link(&spectral_params_[i]);
                spectral_[i] = std::make_unique<SpectralDynamicsBand>(&spectral_records_[i]);
                spectral_[i]->set_band_index(b);
            }
            if (s.has_gain_bands()) gain_[i] = std::make_unique<GainComputerBand>(&s.gain_bands[i]);
        }
    }
    derive_settings();
    BandContainer::reset();
}

BandContainer::~BandContainer() = default;

void BandContainer::clear_band_states() {
    // By the band kinds built, not the kind running: a container of
    // spectral bands alone clears those, one that has gain bands clears the
    // gain bands.
    const bool spectral_only = settings_.flags == BandContainerSettings::kHasSpectralBands;
    for (int32_t b = 0; b < kContainerBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (spectral_only) {
            if (spectral_[i] != nullptr) spectral_[i]->clear_channel_states();
        } else if (gain_[i] != nullptr) {
            gain_[i]->clear_channel_states();
        }
    }
}

void BandContainer::reset() {
    use_workers_ = true;
    difference_listen_ = 0;
    edge_hold_.fill(0);
    any_edge_hold_ = 0;
    cached_automatic_.fill(0);
    cached_normalize_.fill(0);
    gate_envelope_.fill(1.0f);
    for (auto& t : gate_tail_) t.fill(0.0f);
    gate_on_ = 0;
}

void BandContainer::derive_settings(const StreamFormat* format) {
    const BandContainerSettings& s = settings_;
    // The band kind that runs (the "Compressor Type" among the bands
    // built), the bands in use, the monitors and the release gate.
    const bool has_gain = gain_[0] != nullptr;
    const bool has_spectral = spectral_[0] != nullptr;
    set_up_mode_ = (s.mode == 2 && has_gain) ? 2 : (has_spectral ? 1 : (has_gain ? 2 : 0));
    set_up_band_count_ = std::clamp(s.band_count, 0, kContainerBands);
    set_up_monitor_ = 0;
    for (int32_t b = 0; b < set_up_band_count_; ++b)
        if (s.monitor[static_cast<std::size_t>(b)] != 0) set_up_monitor_ = 1;
    set_up_gate_ = (s.release_gate_stop >= 1.0f || (set_up_mode_ == 2 && s.gate_level >= 1.0f))
                       ? uint8_t{1}
                       : uint8_t{0};
    prepare_band_records(format);
}

void BandContainer::prepare(const BandContainerSettings& s, const StreamFormat* stream) {
    settings_ = s;
    // The tables of a container that is off are built when a set-up switches
    // it on (or by its first block): built now they would only cost the
    // start-up its time and the memory its pages.
    const StreamFormat* format = settings_.enabled != 0 ? stream : nullptr;
    derive_settings(format);
    // The weight tables for the stream's block size and rate, so that the
    // blocks find them built.
    if (format != nullptr) {
        const int32_t N = format->size;
        if (N >= 4 && N <= 4096 && exact_order(N) >= 0) {
            size_ = N;
            rate = format->rate;
            update_band_weights();
        }
    }
    CouplingInputs& in = coupling_inputs_;
    in.coupling = s.coupling;
    in.band_count = std::clamp(s.band_count, 0, kContainerBands);
    in.first_band_freedom = s.first_band_freedom;
    in.last_band_freedom = s.last_band_freedom;
    for (int32_t b = 0; b < kContainerBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        in.centre_frequency[i] = s.centre_frequency[i];
        in.automatic[i] = s.coupling_automatic[i];
        in.normalize[i] = s.coupling_normalize[i];
        in.manual[i] = s.coupling_matrix[i];
    }
    // Coupling runs with "Band coupling" above 0 or any manual row in use.
    bool active = in.coupling > 0.0f;
    for (int32_t b = 0; b < in.band_count; ++b)
        if (in.automatic[static_cast<std::size_t>(b)] == 0) active = true;
    coupling_set_up_ = active ? 1 : 0;
    if (active) {
        update_coupling_matrix();
        coupling_reset_pending_ = 1;
    } else if (coupling_reset_pending_ != 0) {
        // Coupling off after it ran (or since construction): the settings
        // show the identity again, once.
        for (int32_t i = 0; i < kContainerBands; ++i)
            for (int32_t j = 0; j < kContainerBands; ++j)
                shown_rows_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    i == j ? 1.0f : 0.0f;
        publish_rows_ = (1u << kContainerBands) - 1u;
        coupling_reset_pending_ = 0;
    }
}

void BandContainer::publish_coupling(BandContainerSettings& shared) {
    if (publish_rows_ == 0) return;
    for (int32_t r = 0; r < kContainerBands; ++r)
        if ((publish_rows_ >> r & 1u) != 0)
            shared.coupling_matrix[static_cast<std::size_t>(r)] =
                shown_rows_[static_cast<std::size_t>(r)];
    shared.matrix_changed.store(1, std::memory_order_release);
    publish_rows_ = 0;
}

float BandContainer::band_budget() const {
    const BandContainerSettings& s = settings_;
    const int32_t n = std::clamp(s.band_count, 0, kContainerBands);
    if (n == 0) return 1.0f;
    float m = 0.0f;
    for (int32_t b = 0; b < n; ++b) {
        const BandDynamicsParams& p = s.band_params[static_cast<std::size_t>(b)];
        m = std::max(m, s.density * p.drive * p.output_level);
    }
    return m;
}

// ---- weight tables

bool BandContainer::update_band_weights() {
    // The cached inputs change only here, one block at a time: comparing
    // them needs no lock. A rebuild waits at most 100 ms for the lock (tries
    // a millisecond apart); a time-out skips it and leaves the caches, so the
    // next call tries again. Writing the tables without the lock would let
    // the band-curve readout that holds it see them half written, and
    // waiting without bound would hold the chain's block behind the readout;
    // skipped, the rebuild costs one block on the tables as they were.
    const BandContainerSettings& s = settings_;
    const int32_t N = size_;
    const int32_t n = s.band_count;
    const float G = s.drive;
    bool differs = N != cached_fft_size_ || n != cached_band_count_ || changed(G, cached_drive_) ||
                   changed(rate, cached_rate_) || changed(s.flat_response, flat_response_) ||
                   s.flat_response_compat != compat_mode_ || s.flat_band_tops != flat_tops_ ||
                   s.flat_tops_protect != cached_protect_;
    for (int32_t b = 0; b < kContainerBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        differs = differs || changed(s.flat_band_top_values[i], cached_top_values_[i]) ||
                  changed(s.steepness_left[i], cached_steep_left_[i]) ||
                  changed(s.steepness_right[i], cached_steep_right_[i]) ||
                  changed(s.centre_frequency[i], cached_centres_[i]);
    }
    if (!differs) return true;
    std::unique_lock<std::mutex> lock(weights_mutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (!lock.try_lock()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    cached_fft_size_ = N;
    cached_band_count_ = n;
    cached_drive_ = G;
    cached_rate_ = rate;
    flat_response_ = s.flat_response;
    compat_mode_ = s.flat_response_compat;
    flat_tops_ = s.flat_band_tops;
    cached_protect_ = s.flat_tops_protect;
    cached_top_values_ = s.flat_band_top_values;
    cached_steep_left_ = s.steepness_left;
    cached_steep_right_ = s.steepness_right;
    cached_centres_ = s.centre_frequency;
    ++rebuild_count_;
    rebuild_weights(std::min(n, kContainerBands), N, G);
    weights_rebuilt_.store(1, std::memory_order_relaxed);
    weights_generation_.fetch_add(1, std::memory_order_release);
    if (rebuild_count_ > 1) cached_fft_size_ = -1;
    --rebuild_count_;
    return true;
}

void BandContainer::rebuild_weights(int32_t n, int32_t N, float G) {
    const BandContainerSettings& s = settings_;
    const float inv_rate = 1.0f / std::max(1.0f, rate);
    for (int32_t k = 0; k < kContainerBands; ++k) {
        const float f = std::min(
            s.centre_frequency[static_cast<std::size_t>(k)] * 16384.0f * inv_rate, 8192.0f);
        const float pos = f + 0.5f;
        centre_bins_[static_cast<std::size_t>(k)] = pos >= 0.0f ? static_cast<int32_t>(pos) : 0;
    }
    if (n <= 0 || N < 4 || N > 4096 || exact_order(N) < 0) return;
    const int32_t half = N / 2;
    const int32_t R = 16384 / N;
    float* fine = fine_curve_.get();
    const bool flat = flat_response_ > 0.0f && flat_tops_ == 0;
    for (int32_t b = 0; b < n; ++b) {
        const auto bi = static_cast<std::size_t>(b);
        const int32_t c = centre_bins_[bi];
        // lower side
        if (b == 0) {
            for (int32_t i = 0; i < c; ++i) fine[i] = 1.0f;
        } else {
            const float L1 = octave(c), L0 = octave(centre_bins_[bi - 1]);
            const float M = (L1 + L0) / 2.0f, H = L1 - M, W = std::max(0.01f, L1 - L0);
            const float sl = s.steepness_left[bi];
            const float k = sl / W, p = 96.0f / (24.0f + sl), E = k * H - 6.0f;
            for (int32_t i = 0; i < c; ++i) fine[i] = side_value(octave(i) - M, k, H, E, p);
        }
        fine[c] = 1.0f;
        // upper side
        if (b == n - 1) {
            for (int32_t i = c + 1; i < kFineGrid; ++i) fine[i] = 1.0f;
        } else {
            const float L0 = octave(c), L1 = octave(centre_bins_[bi + 1]);
            const float M = (L0 + L1) / 2.0f, H = M - L0, W = std::max(0.01f, L1 - L0);
            const float sr = s.steepness_right[bi];
            const float k = sr / W, p = 96.0f / (24.0f + sr), E = k * H - 6.0f;
            for (int32_t i = c + 1; i < kFineGrid; ++i)
                fine[i] = side_value(M - octave(i), k, H, E, p);
        }
        // flat band tops
        const float tb = s.flat_band_top_values[bi];
        if (flat_tops_ != 0) {
            int32_t first = -1, last = -1;
            for (int32_t i = 0; i <= 8190; ++i)
                if (fine[i] >= 0.5f) {
                    if (first < 0) first = i;
                    last = i;
                }
            float slope = 0.0f;
            if (first >= 0) {
                const int32_t f = std::max(first, 1);
                slope = fine[f] - fine[f - 1];
            }
            if (last > first + 1)
                for (int32_t i = first + 1; i < last; ++i)
                    fine[i] = (2.0f * fine[i] - 1.0f) * (tb * 0.5f) + 0.5f;
            if (s.flat_tops_protect != 0 && last >= 1 && first >= 0) {
                const float s0 = slope / (std::log(static_cast<float>(first + 1)) -
                                          std::log(static_cast<float>(first)));
                float factor = 1.0f;
                for (int32_t i = last - 1; i >= 0; --i) {
                    const float w = fine[i];
                    if (w > 0.5f && i > 0) {
                        const float allowed = s0 * (std::log(static_cast<float>(i + 1)) -
                                                    std::log(static_cast<float>(i)));
                        const float rise = std::max(0.0f, fine[i + 1] / w - 1.0f);
                        if (rise > allowed) factor = std::max(1.0f, (fine[i + 1] - allowed) / w);
                    }
                    fine[i] = w * factor;
                }
            }
        }
        // down to the block's bins
        float* split = build_split_.get() + bi * kBandWeightFloats;
        float* out = build_output_.get() + bi * kBandWeightFloats;
        const float inv_r = 1.0f / static_cast<float>(R);
        for (int32_t j = 0; j < half; ++j) {
            float sum = 0.0f;
            for (int32_t q = 0; q < R; ++q) sum += fine[R * j + q];
            split[j] = inv_r * sum;
        }
        split[half] = fine[R * half];
        for (int32_t j = 0; j <= half; ++j) out[j] = flat ? (split[j] > 0.0f ? 1.0f : 0.0f) : 1.0f;
    }
    // normalisation per bin
    for (int32_t j = 0; j <= half; ++j)
        normalise_bin(build_split_.get() + j, build_output_.get() + j, n, G, flat,
                      flat_tops_ != 0 ? s.flat_band_top_values.data() : nullptr,
                      build_sum_[static_cast<std::size_t>(j)]);
    // flat frequency response: two passes raising each band's skirts
    if (flat) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int32_t b = 0; b < n; ++b) {
                float* split = build_split_.get() + static_cast<std::size_t>(b) * kBandWeightFloats;
                float* out = build_output_.get() + static_cast<std::size_t>(b) * kBandWeightFloats;
                float m = 0.0f;
                for (int32_t j = 0; j <= half; ++j) m = std::max(m, split[j]);
                if (!(m > 0.0f)) continue;
                for (int32_t j = 0; j <= half; ++j) {
                    const float f = 1.0f + flat_response_ * (1.0f - split[j] / m);
                    out[j] = out[j] / f;
                    split[j] = split[j] * f;
                }
            }
        }
    }
    // publish
    for (int32_t b = 0; b < n; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * kBandWeightFloats;
        std::memcpy(split_weights_.data() + at, build_split_.get() + at,
                    sizeof(float) * static_cast<std::size_t>(half + 1));
        std::memcpy(output_weights_.data() + at, build_output_.get() + at,
                    sizeof(float) * static_cast<std::size_t>(half + 1));
    }
    std::memcpy(sum_correction_.data(), build_sum_.data(),
                sizeof(float) * static_cast<std::size_t>(half + 1));
}

// ---- release gate

void BandContainer::compute_gate_curve(const float* input, int32_t channels, float* gate,
                                       const float* limiter_window, const float* crossfade_window,
                                       int32_t overlap) {
    const BandContainerSettings& s = settings_;
    const int32_t m = std::max(1, band_count_);
    float r = 0.0f;
    for (int32_t b = 0; b < m; ++b)
        if (const GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get())
            r += g->coefficients().release_coef;
    r /= static_cast<float>(m);
    const float a = std::pow(1.0f - r, s.release_gate_speed);
    const float stop = s.release_gate_stop;
    const float scale = 1.0f / std::max(1.0f, s.gate_level - stop);
    const int32_t N = size_;
    // The tail read back lies at overlap + i: the overlap is held at N / 2.
    overlap = std::clamp(overlap, 0, N / 2);
    for (int32_t c = 0; c < std::min(channels, kBandBlockChannels); ++c) {
        const float* x = input + static_cast<std::size_t>(c) * kBand;
        float* g = gate + static_cast<std::size_t>(c) * kBand;
        float* tail = gate_tail_[c].data();
        float e = gate_envelope_[static_cast<std::size_t>(c)];
        if (!(e >= 0.0f && e <= 1e13f)) e = 0.0f;
        for (int32_t i = 0; i < overlap; ++i) {
            const float v = x[i] * crossfade_window[i] + tail[overlap + i];
            e = a * e + (1.0f - a) * std::fabs(v);
            g[i] = std::min(1.0f, std::max(0.0f, e - stop) * scale);
        }
        gate_envelope_[static_cast<std::size_t>(c)] = e;
        for (int32_t i = overlap; i < N; ++i) {
            e = a * e + (1.0f - a) * std::fabs(x[i]) * limiter_window[i];
            g[i] = std::min(1.0f, std::max(0.0f, e - stop) * scale);
            tail[i] = x[i] * crossfade_window[i];
        }
    }
}

// ---- block processing

BandDynamicsParams BandContainer::band_params(int32_t b) const {
    const BandContainerSettings& s = settings_;
    BandDynamicsParams p = s.band_params[static_cast<std::size_t>(b)];
    p.density = s.density;
    p.aggressiveness = s.aggressiveness;
    p.attack_multiplier = s.attack_multiplier;
    p.release_multiplier = s.release_multiplier;
    return p;
}

SpectralDynamicsSettings BandContainer::spectral_settings(int32_t b) const {
    const BandContainerSettings& s = settings_;
    SpectralDynamicsSettings t = s.spectral_bands[static_cast<std::size_t>(b)];
    t.fixed_factor_a = s.spectral_factor;
    t.fixed_factor_b = s.release_hold_multiplier;
    t.multiplier_scale = s.global_multiplier;
    return t;
}

void BandContainer::prepare_band_records(const StreamFormat* format) {
    for (int32_t b = 0; b < kContainerBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const BandDynamicsParams p = band_params(b);
        if (spectral_[i] != nullptr) {
            spectral_records_[i] = spectral_settings(b);
            spectral_params_[i] = p;
            spectral_[i]->prepare(spectral_records_[i], format);
        }
        if (gain_[i] != nullptr) {
            // The gain band takes copies at its set-up: a copy of its record
            // that refers to these parameters is enough for the call.
            GainComputerSettings record = settings_.gain_bands[i];
            record.band_params.link(&p);
            gain_[i]->prepare(record, format);
        }
    }
}

void BandContainer::run_jobs(const StageBlock& blk, int32_t code,
                             void (BandContainer::*op)(int32_t), int32_t count) {
    if (count < 0) count = channel_count_;
    const int32_t workers =
        (blk.jobs != nullptr && use_workers_) ? blk.jobs->workers_for(count) : 0;
    if (workers > 0) {
        blk.jobs->post(code, count);
        (this->*op)(0);
        for (int32_t j = workers + 1; j < count; ++j) (this->*op)(j);
        blk.jobs->wait(count);
    } else {
        for (int32_t j = 0; j < count; ++j) (this->*op)(j);
    }
}

bool BandContainer::band_runs(int32_t b) const {
    const auto i = static_cast<std::size_t>(b);
    if (gain_mode()) return gain_[i] != nullptr;
    return spectral_[i] != nullptr && frame_ready_[i] != 0;
}

const float* BandContainer::own_gain(int32_t b, int32_t c) {
    if (!band_runs(b)) return nullptr;
    const auto i = static_cast<std::size_t>(b);
    if (gain_mode()) return gain_[i]->smoothed_curve(c);
    return spectral_[i]->gain_row(c);
}

void BandContainer::split_channel(int32_t c) {
    if (c < 0 || c >= channel_count_) return;
    vantrel::split_channel(split_job_, c);
}

void BandContainer::split_lane_channel(int32_t lane, int32_t channel) {
    if (lane < 0 || lane >= kContainerLanes) return;
    const SplitLane& l = lanes_[static_cast<std::size_t>(lane)];
    if (channel < 0 || channel >= l.channels) return;
    vantrel::split_channel(l.job, channel);
}

void BandContainer::sum_bands(const BandContainerCall& call) {
    if (call.lane < 0 || call.lane >= kContainerLanes || call.signal == nullptr) return;
    SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
    if (lane.sum_pending == 0) return;
    // An output stage still left runs first, on the caller's thread.
    if (lane.finish_pending != 0) {
        BandContainerCall own = call;
        own.multicore = 0;
        finish_ahead(own);
    }
    lane.sum_pending = 0;
    for (int32_t c = 0; c < lane.sum.channels; ++c)
        sum_channel(lane.sum, lane.bands.get(), lane.correction.get(), lane.windows, call.signal,
                    call.combined_out, c);
}

void BandContainer::leave_finish(const BandContainerCall& call) {
    // What the output stage reads of the block in the container goes onto
    // the lane: the raw gains (the next block's gain law rewrites the
    // bands' own; a band that does not smooth keeps its curve), the bands'
    // plans and the block's geometry and holds.
    SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
    const int32_t n = band_count_;
    const int32_t N = size_;
    lane.finish_bands = n;
    lane.finish_channels = channel_count_;
    lane.finish_size = N;
    lane.finish_coupling = coupling_active_;
    lane.finish_edge_hold = edge_hold_;
    lane.finish_any_held = any_held_;
    lane.curve_on.fill(0);
    lane.apply_on.fill(0);
    for (int32_t b = 0; b < n; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const GainComputerBand* g = gain_[i].get();
        if (g == nullptr) continue;
        lane.curve_on[i] = 1;
        lane.apply_on[i] = g->input_area() != nullptr ? 1 : 0;
        lane.plans[i] = g->output_plan();
        lane.use_coupled[i].fill(0);
        const GainOutputPlan& plan = lane.plans[i];
        for (int32_t c = 0; c < channel_count_; ++c) {
            const std::size_t at = i * kBandAreaFloats + static_cast<std::size_t>(c) * kBand;
            if (plan.smoothed)
                std::copy_n(g->state().raw_run(c), plan.block_length, lane.raw.get() + at);
            else
                std::copy_n(g->smoothed_curve(c), N, lane.curves.get() + at);
        }
    }
    lane.sum = band_sum();
    if (lane.sum.flat_tops != 0)
        std::copy(sum_correction_.begin(), sum_correction_.end(), lane.correction.get());
    lane.finish_pending = 1;
    lane.sum_pending = 1;
}

void BandContainer::finish_ahead(const BandContainerCall& call) {
    if (call.lane < 0 || call.lane >= kContainerLanes) return;
    SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
    if (lane.finish_pending == 0) return;
    lane.finish_pending = 0;
    const int32_t channels = lane.finish_channels;
    const StageBlock& blk = call.block;
    const int32_t workers =
        (blk.jobs != nullptr && call.multicore != 0) ? blk.jobs->workers_for(channels) : 0;
    auto each_channel = [&](uint8_t phase) {
        lane.finish_phase = phase;
        if (workers > 0) {
            blk.jobs->post(job_id_ + 5, channels);
            finish_lane_channel(call.lane, 0);
            for (int32_t c = workers + 1; c < channels; ++c) finish_lane_channel(call.lane, c);
            blk.jobs->wait(channels);
        } else {
            for (int32_t c = 0; c < channels; ++c) finish_lane_channel(call.lane, c);
        }
    };
    // The channels' curves are smoothed, then linked (the link reads every
    // channel), then coupled and applied.
    each_channel(0);
    for (int32_t b = 0; b < lane.finish_bands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (lane.curve_on[i] != 0)
            GainComputerBand::link_planned_curves(
                lane.plans[i], lane.curves.get() + i * kBandAreaFloats, lane.finish_channels);
    }
    each_channel(1);
    lane.stats_pending = 1;
}

void BandContainer::finish_lane_channel(int32_t lane_index, int32_t c) {
    if (lane_index < 0 || lane_index >= kContainerLanes) return;
    SplitLane& lane = lanes_[static_cast<std::size_t>(lane_index)];
    if (c < 0 || c >= lane.finish_channels) return;
    const auto ch = static_cast<std::size_t>(c);
    if (lane.finish_phase == 0) {
        // Each band's curve is its own: the bands are smoothed two at a time.
        int32_t pending = -1;
        auto at = [&](int32_t b) {
            return static_cast<std::size_t>(b) * kBandAreaFloats + ch * kBand;
        };
        for (int32_t b = 0; b < lane.finish_bands; ++b) {
            if (lane.curve_on[static_cast<std::size_t>(b)] == 0) continue;
            if (pending < 0) {
                pending = b;
                continue;
            }
            GainComputerBand::smooth_planned_curve_pair(
                lane.plans[static_cast<std::size_t>(pending)], lane.raw.get() + at(pending),
                lane.curves.get() + at(pending), lane.plans[static_cast<std::size_t>(b)],
                lane.raw.get() + at(b), lane.curves.get() + at(b));
            pending = -1;
        }
        if (pending >= 0)
            GainComputerBand::smooth_planned_curve(lane.plans[static_cast<std::size_t>(pending)],
                                                   lane.raw.get() + at(pending),
                                                   lane.curves.get() + at(pending));
        return;
    }
    auto curve = [&](int32_t b) -> float* {
        const auto i = static_cast<std::size_t>(b);
        if (lane.curve_on[i] == 0) return nullptr;
        return lane.curves.get() + i * kBandAreaFloats + ch * kBand;
    };
    auto applied = [&](int32_t b) -> float* {
        const auto i = static_cast<std::size_t>(b);
        if (lane.curve_on[i] == 0) return nullptr;
        return (lane.use_coupled[i][ch] != 0 ? lane.coupled.get() : lane.curves.get()) +
               i * kBandAreaFloats + ch * kBand;
    };
    if (lane.finish_any_held != 0)
        couple_rows(
            lane.finish_bands, lane.finish_size, lane.finish_coupling, lane.finish_edge_hold,
            lane.attenuation.get() + ch * kContainerBands * kBand,
            [&](int32_t b) -> const float* { return curve(b); },
            [&](int32_t r) -> float* {
                const auto i = static_cast<std::size_t>(r);
                lane.use_coupled[i][ch] = 1;
                return lane.coupled.get() + i * kBandAreaFloats + ch * kBand;
            },
            applied);
    for (int32_t b = 0; b < lane.finish_bands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (lane.apply_on[i] == 0) continue;
        lane.stats[i][ch] = GainComputerBand::apply_planned_gain(
            lane.plans[i], applied(b), lane.bands.get() + i * kBandAreaFloats + ch * kBand,
            lane.limiter.get() + ch * kBand);
    }
}

void BandContainer::record_statistics(const BandContainerCall& call) {
    if (call.lane < 0 || call.lane >= kContainerLanes) return;
    SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
    if (lane.finish_pending != 0) {
        BandContainerCall own = call;
        own.multicore = 0;
        finish_ahead(own);
    }
    if (lane.stats_pending == 0) return;
    lane.stats_pending = 0;
    const int32_t n = lane.finish_bands;
    const int32_t channels = lane.finish_channels;
    // The minima of every channel, then the histograms (their dither runs
    // through the channels in order), then the meters.
    for (int32_t c = 0; c < channels; ++c)
        for (int32_t b = 0; b < n; ++b) {
            const auto i = static_cast<std::size_t>(b);
            if (lane.apply_on[i] != 0)
                gain_[i]->record_planned_minima(lane.plans[i],
                                                lane.stats[i][static_cast<std::size_t>(c)], c);
        }
    for (int32_t c = 0; c < channels; ++c)
        for (int32_t b = 0; b < n; ++b) {
            const auto i = static_cast<std::size_t>(b);
            if (lane.apply_on[i] != 0)
                gain_[i]->record_planned_histogram(
                    lane.plans[i], lane.stats[i][static_cast<std::size_t>(c)], c, channels == 1);
        }
    for (int32_t b = 0; b < n; ++b)
        if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get()) g->publish_meters();
}

void BandContainer::split_ahead(const BandContainerCall& call) {
    if (call.lane < 0 || call.lane >= kContainerLanes) return;
    SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
    lane.ready = 0;
    const StageBlock& blk = call.block;
    if (blk.format == nullptr || call.signal == nullptr || call.combined_in != nullptr ||
        lane.bands == nullptr || lane.spectrum == nullptr || lane.weighted == nullptr)
        return;
    const int32_t N = blk.format->size;
    if (N < 4 || N > 4096 || exact_order(N) < 0) return;
    // The table of the call (the container's own may be the block's being
    // processed on another thread).
    const FftSpecs* transforms_of_block = block_transforms(blk, transforms);
    const RealFft* fft =
        transforms_of_block != nullptr ? transforms_of_block->spec(exact_order(N)) : nullptr;
    if (fft == nullptr || fft->length() != N) return;
    const int32_t n = std::clamp(settings_.band_count, 0, kContainerBands);
    const int32_t channels = std::clamp(blk.channels, 0, static_cast<int32_t>(kBandBlockChannels));
    // The lane splits with its own copy of the split weights, taken under
    // the weight lock with the generation they belong to: the chains' splits
    // run side by side, and a rebuild by another block waits only for the
    // copy (one that came first shows in the generation). A copy of the
    // current generation for this block size and band count is the tables
    // as they are (a rebuild raises the generation), so only a rebuild since
    // the lane's last copy takes the lock.
    if (lane.generation != weights_generation_.load(std::memory_order_acquire) ||
        lane.weights_size != N || lane.weights_bands != settings_.band_count) {
        std::lock_guard<std::mutex> lock(weights_mutex_);
        lane.weights_bands = -1;
        if (cached_fft_size_ != N || cached_band_count_ != settings_.band_count) return;
        std::copy_n(split_weights_.data(), static_cast<std::size_t>(n) * kBandWeightFloats,
                    lane.weights.get());
        lane.generation = weights_generation_.load(std::memory_order_relaxed);
        lane.weights_size = N;
        lane.weights_bands = settings_.band_count;
    }
    lane.job = BandSplitJob{};
    lane.job.fft = fft;
    lane.job.fft_size = N;
    lane.job.band_count = n;
    lane.job.input = call.signal;
    lane.job.spectrum = lane.spectrum.get();
    lane.job.weighted = lane.weighted.get();
    lane.job.weights = lane.weights.get();
    lane.windows.update(blk.format->windows, N);
    lane.job.into = lane.windows.into();
    lane.job.back = lane.windows.back();
    for (int32_t b = 0; b < n; ++b)
        lane.job.band_inputs[static_cast<std::size_t>(b)] =
            lane.bands.get() + static_cast<std::size_t>(b) * kPreSplitBandFloats;
    lane.channels = channels;
    const int32_t workers =
        (blk.jobs != nullptr && call.multicore != 0) ? blk.jobs->workers_for(channels) : 0;
    if (workers > 0) {
        blk.jobs->post(job_id_ + 3, channels);
        split_lane_channel(call.lane, 0);
        for (int32_t c = workers + 1; c < channels; ++c) split_lane_channel(call.lane, c);
        blk.jobs->wait(channels);
    } else {
        for (int32_t c = 0; c < channels; ++c) split_lane_channel(call.lane, c);
    }
    lane.input = call.signal;
    lane.fft_size = N;
    lane.overlap = blk.format->overlap;
    lane.band_count = n;
    lane.ready = 1;
}

namespace {
// Only bands whose frame is prepared are registered (the owner is the band).
void analyze_spectral_band(void* owner, int32_t band, int32_t channel) {
    auto* bands = static_cast<SpectralDynamicsBand**>(owner);
    if (SpectralDynamicsBand* sb = bands[band]) sb->analyze_channel(channel);
}
}  // namespace

float* BandContainer::band_output(int32_t b, int32_t c) {
    return block_bands_ + static_cast<std::size_t>(b) * kBandAreaFloats +
           static_cast<std::size_t>(c) * kBand;
}

void BandContainer::filter_band(int32_t c, int32_t b) {
    if (!(flat_response_ > 0.0f) || flat_tops_ != 0 || (compat_mode_ != 0 && gain_mode())) return;
    const RealFft* fft = transform(exact_order(size_));
    if (fft == nullptr) return;
    float* x = band_output(b, c);
    // Filtered under the split's window, as the split itself: the band's
    // samples are the split's output, and a filter taken under the block's
    // window would let the two windows' ratio leak into every band.
    SplitWindows::apply(x, block_windows_->into(), size_);
    fft->forward(x, x);
    const float* w = output_row(b);
    for (int32_t k = 0; k <= size_ / 2; ++k) {
        x[2 * k] *= w[k];
        x[2 * k + 1] *= w[k];
    }
    fft->inverse(x, x);
    SplitWindows::apply(x, block_windows_->back(), size_);
}

void BandContainer::balance_channel(int32_t c, const float* gate_row) {
    const BandContainerSettings& s = settings_;
    const int32_t n = band_count_;
    const int32_t N = size_;
    if (N <= 0 || n <= 0) return;
    const int32_t steps = (N + 63) / 64;
    std::array<float, kContainerBands> g{};
    std::array<float, kContainerBands> speeds{};
    for (int32_t k = 0; k < steps; ++k) {
        float sum = 0.0f;
        for (int32_t b = 0; b < n; ++b) {
            const GainComputerBand* band = gain_[static_cast<std::size_t>(b)].get();
            const float v = band == nullptr ? 1.0f
                            : k == 0        ? band->boundary_state(c).static_gain
                                            : band->resume_state(c).static_gain;
            g[static_cast<std::size_t>(b)] = v;
            sum += v;
        }
        const float m = sum / static_cast<float>(n);
        for (int32_t b = 0; b < n; ++b) {
            const auto i = static_cast<std::size_t>(b);
            GainComputerBand* band = gain_[i].get();
            if (band == nullptr) continue;
            const float t = s.balance_threshold[i] - 1.0f;
            float r = std::max(1.0f, m / std::max(1e-7f, g[i]));
            if (r > t + 2.0f) {
                r = std::max(1.0f, r - t);
            } else if (r > 1.0f) {
                if (s.balance_start_full != 0)
                    r = std::pow(r, t + 2.0f) / std::pow(t + 2.0f, t + 2.0f) + 1.0f;
                else
                    r = std::max(1.0f, r - t);
            }
            speeds[i] = std::pow((r - 1.0f) * s.balance_slope[i] + 1.0f, s.balance_power[i]);
        }
        run_gain_laws(c, gate_row, 64 * k, std::min(64 * k + 64, N), speeds.data());
    }
}

void BandContainer::smooth_gain_curves(int32_t c, int32_t first, int32_t end) {
    // Each band's curve is its own: the bands are smoothed two at a time.
    GainComputerBand* pending = nullptr;
    for (int32_t b = first; b < end; ++b) {
        GainComputerBand* band = gain_[static_cast<std::size_t>(b)].get();
        if (band == nullptr) continue;
        if (pending == nullptr) {
            pending = band;
            continue;
        }
        GainComputerBand::smooth_gain_curve_pair(*pending, *band, c);
        pending = nullptr;
    }
    if (pending != nullptr) pending->smooth_gain_curve(c);
}

void BandContainer::run_gain_laws(int32_t c, const float* gate_row, int32_t start, int32_t end,
                                  const float* speeds, int32_t first_band, int32_t end_band) {
    // Bands are independent here: the bands that share a law run side by
    // side, up to kLawGroup at a time, in band order (a band's curve is the
    // same whichever bands share its run).
    const int32_t n = end_band < 0 ? band_count_ : std::min(end_band, band_count_);
    std::array<int32_t, kContainerBands> index{};
    std::array<uint8_t, kContainerBands> done{};
    for (int32_t b = 0; b < first_band; ++b) done[static_cast<std::size_t>(b)] = 1;
    for (int32_t b = first_band; b < n; ++b) {
        const GainComputerBand* band = gain_[static_cast<std::size_t>(b)].get();
        index[static_cast<std::size_t>(b)] = band != nullptr ? band->variant().index() : -1;
    }
    auto speed = [&](int32_t b) {
        return speeds != nullptr ? speeds[static_cast<std::size_t>(b)] : 1.0f;
    };
    for (int32_t b = 0; b < n; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (gain_[i] == nullptr || done[i] != 0) continue;
        std::array<GainComputerBand*, kLawGroup> group{};
        std::array<const float*, kLawGroup> inputs{};
        std::array<float, kLawGroup> group_speeds{};
        int32_t count = 0;
        for (int32_t o = b; o < n && count < kLawGroup; ++o) {
            const auto k = static_cast<std::size_t>(o);
            if (gain_[k] == nullptr || done[k] != 0 || index[k] != index[i]) continue;
            done[k] = 1;
            const auto g = static_cast<std::size_t>(count++);
            group[g] = gain_[k].get();
            inputs[g] = group[g]->level_area();
            group_speeds[g] = speed(o);
        }
        GainComputerBand::compute_gain_group(group.data(), inputs.data(), group_speeds.data(),
                                             count, c, gate_row, start, end);
    }
}

void BandContainer::process_channel(int32_t job) {
    if (job < 0 || channel_count_ <= 0 || job >= channel_count_ * band_parts_) return;
    // Job j runs part j / channels of the bands of channel j % channels.
    const int32_t c = job % channel_count_;
    const int32_t part = job / channel_count_;
    const int32_t n = band_count_;
    const int32_t first = part == 0 ? 0 : (n + 1) / 2;
    const int32_t end = band_parts_ == 1 || part == 1 ? n : (n + 1) / 2;
    const float* gate_row =
        gate_rows_ != nullptr ? gate_rows_ + static_cast<std::size_t>(c) * kBand : nullptr;
    const bool balance = gain_mode() && settings_.balance_on != 0;
    // The gain bands' drive and level inputs of the bands this job runs,
    // prepared here in the band job rather than in the split job: the split
    // may run ahead on a lane while the bands still hold the block before,
    // and these inputs are the bands' own areas.
    if (gain_mode())
        for (int32_t b = balance ? 0 : first; b < (balance ? n : end); ++b)
            if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get())
                g->prepare_channel(g->input_area(), g->level_area(), c);
    // A block whose output stage is left on its lane is smoothed there.
    if (balance) {
        balance_channel(c, gate_row);
        if (finish_later_ == 0) smooth_gain_curves(c, 0, n);
        for (int32_t b = 0; b < n; ++b) filter_band(c, b);
        return;
    }
    if (gain_mode()) {
        run_gain_laws(c, gate_row, 0, size_, nullptr, first, end);
        if (finish_later_ == 0) smooth_gain_curves(c, first, end);
    }
    for (int32_t b = first; b < end; ++b) {
        if (!gain_mode() && band_runs(b)) {
            // A held band leaves its gain for the coupling and edge pulls.
            spectral_[static_cast<std::size_t>(b)]->process_channel(c, held(b) ? 1 : 0);
        }
        filter_band(c, b);
    }
}

float* BandContainer::gain_array(int32_t b, int32_t c) {
    if (!band_runs(b)) return nullptr;
    if (!gain_mode()) {
        SpectralDynamicsBand* band = spectral_[static_cast<std::size_t>(b)].get();
        return band->applied_gain_row(c, coupling_active_ != 0);
    }
    GainComputerBand* band = gain_[static_cast<std::size_t>(b)].get();
    return band->applied_curve(c);
}

void BandContainer::pull_toward_neighbour(float* T, const float* S, float x, int32_t N) const {
    if (T == nullptr || S == nullptr) return;
    const bool non_linear = settings_.non_linear != 0;
    for (int32_t i = 0; i < N; ++i) {
        if (x > 0.995f) T[i] = std::min(T[i], S[i]);
        if (non_linear)
            T[i] = std::min(T[i], 1.0f - (1.0f - S[i]) * x);
        else
            T[i] = std::min(T[i], S[i]) * x + T[i] * (1.0f - x);
    }
}

void BandContainer::update_coupling_matrix() {
    const CouplingInputs& s = coupling_inputs_;
    const int32_t n = s.band_count;
    const float coupling_factor = s.coupling;
    const float LF = s.last_band_freedom, FF = s.first_band_freedom;
    bool differs = false;
    for (int32_t b = 0; b < n; ++b) {
        const auto i = static_cast<std::size_t>(b);
        if (s.automatic[i] != cached_automatic_[i] || s.normalize[i] != cached_normalize_[i])
            differs = true;
        cached_automatic_[i] = s.automatic[i];
        cached_normalize_[i] = s.normalize[i];
        if (s.automatic[i] == 0)
            for (int32_t j = 0; j < n; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                if (changed(s.manual[i][jj], cached_manual_[i][jj])) differs = true;
                cached_manual_[i][jj] = s.manual[i][jj];
            }
    }
    if (changed(coupling_factor, cached_coupling_) || n != cached_coupling_bands_ ||
        changed(LF, cached_last_freedom_) || changed(FF, cached_first_freedom_))
        differs = true;
    cached_coupling_ = coupling_factor;
    cached_coupling_bands_ = n;
    cached_last_freedom_ = LF;
    cached_first_freedom_ = FF;
    if (!differs) return;
    const int32_t k = std::max(0, std::min(n - 2, 3));
    for (int32_t i = k; i < n - k; ++i) edge_hold_[static_cast<std::size_t>(i)] = 0;
    auto f = [&](int32_t b) {
        return std::max(1.0f, s.centre_frequency[static_cast<std::size_t>(b)]);
    };
    for (int32_t r = 0; r < n; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        auto& M = coupling_matrix_[ri];
        if (s.automatic[ri] == 0) {
            for (int32_t j = 0; j < n; ++j)
                M[static_cast<std::size_t>(j)] = s.manual[ri][static_cast<std::size_t>(j)];
        } else {
            for (int32_t j = 0; j < n; ++j) {
                float q = f(r) / f(j);
                if (q < 1.0f) q = 1.0f / q;
                M[static_cast<std::size_t>(j)] =
                    r == j ? 1.0f : std::pow(coupling_factor, std::log2(q));
            }
            if (LF > 0.0f) {
                const float X = M[static_cast<std::size_t>(n - 1)];
                M[static_cast<std::size_t>(n - 1)] = X + LF * X * (1.0f - X);
                if (r == n - 1 && n > 1)
                    for (int32_t j = 0; j < n - 1; ++j) M[static_cast<std::size_t>(j)] *= 1.0f - LF;
            }
            if (FF > 0.0f) {
                const float X = M[0];
                M[0] = X + FF * X * (1.0f - X);
                if (r == 0 && n > 1)
                    for (int32_t j = 1; j < n; ++j) M[static_cast<std::size_t>(j)] *= 1.0f - FF;
            }
            // The row as the settings show it: the container's own copy,
            // which the set-up publishes.
            for (int32_t j = 0; j < kContainerBands; ++j)
                shown_rows_[ri][static_cast<std::size_t>(j)] =
                    j < n ? M[static_cast<std::size_t>(j)] : (j == r ? 1.0f : 0.0f);
            publish_rows_ |= 1u << r;
        }
        float sum = 0.0f;
        for (int32_t j = 0; j < n; ++j) sum += M[static_cast<std::size_t>(j)];
        const float e = sum == 0.0f ? 0.0001f : 0.0f;
        const float scale = (s.normalize[ri] != 0 && sum > 0.0f) ? 1.0f / sum : 1.0f;
        for (int32_t j = 0; j < n; ++j)
            M[static_cast<std::size_t>(j)] = scale * M[static_cast<std::size_t>(j)] + e;
    }
    for (int32_t r = 0; r < n; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        float sum = 0.0f;
        for (int32_t j = 0; j < n; ++j) sum += coupling_matrix_[ri][static_cast<std::size_t>(j)];
        int32_t first = -1, last = -1;
        for (int32_t j = 0; j < n; ++j)
            if (coupling_matrix_[ri][static_cast<std::size_t>(j)] >= 0.005f * sum) {
                if (first < 0) first = j;
                last = j;
            }
        coupling_first_[ri] = std::max(first, 0);
        coupling_last_[ri] = std::max(last, 0);
    }
}

template <class Own, class Coupled, class Applied>
void BandContainer::couple_rows(int32_t n, int32_t N, uint8_t coupling,
                                const std::array<uint8_t, kContainerBands>& edge_hold,
                                float* attenuation, Own&& own_gain, Coupled&& coupled,
                                Applied&& applied) const {
    const BandContainerSettings& s = settings_;
    if (coupling != 0) {
        // The attenuations 1 / g_j of every band once, then per receiving
        // band the weighted sum of its row's range.
        for (int32_t j = 0; j < n; ++j) {
            const float* g = own_gain(j);
            if (g == nullptr) continue;
            float* a = attenuation + static_cast<std::size_t>(j) * kBand;
            int32_t i = 0;
#if defined(__SSE2__)
            const __m128 one = _mm_set1_ps(1.0f);
            for (; i + 4 <= N; i += 4) _mm_storeu_ps(a + i, _mm_div_ps(one, _mm_loadu_ps(g + i)));
#endif
            for (; i < N; ++i) a[i] = 1.0f / g[i];
        }
        // The coupled gain goes to the band's held curve (gain mode) or its
        // burst gain (spectral mode).
        for (int32_t r = 0; r < n; ++r) {
            const float* own = own_gain(r);
            if (own == nullptr) continue;
            // The row's weights and attenuations of the bands that run, in
            // band order: each sample's sum adds them in that order from 0.
            std::array<float, kContainerBands> w{};
            std::array<const float*, kContainerBands> a{};
            int32_t terms = 0;
            for (int32_t j = coupling_first_[static_cast<std::size_t>(r)];
                 j <= coupling_last_[static_cast<std::size_t>(r)]; ++j) {
                if (own_gain(j) == nullptr) continue;
                w[static_cast<std::size_t>(terms)] =
                    coupling_matrix_[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
                a[static_cast<std::size_t>(terms)] =
                    attenuation + static_cast<std::size_t>(j) * kBand;
                ++terms;
            }
            float* out = coupled(r);
            const bool pull_down = s.only_pull_down != 0;
            int32_t i = 0;
#if defined(__SSE2__)
            const __m128 one = _mm_set1_ps(1.0f);
            for (; i + 4 <= N; i += 4) {
                __m128 h = _mm_setzero_ps();
                for (int32_t t = 0; t < terms; ++t)
                    h = _mm_add_ps(h, _mm_mul_ps(_mm_set1_ps(w[static_cast<std::size_t>(t)]),
                                                 _mm_loadu_ps(a[static_cast<std::size_t>(t)] + i)));
                __m128 v = _mm_div_ps(one, h);
                // min(v, own): own where own < v, otherwise v
                if (pull_down) v = _mm_min_ps(_mm_loadu_ps(own + i), v);
                _mm_storeu_ps(out + i, v);
            }
#endif
            for (; i < N; ++i) {
                float h = 0.0f;
                for (int32_t t = 0; t < terms; ++t)
                    h += w[static_cast<std::size_t>(t)] * a[static_cast<std::size_t>(t)][i];
                const float v = 1.0f / h;
                out[i] = pull_down ? std::min(v, own[i]) : v;
            }
        }
    }
    if (n >= 4 && edge_hold[1] != 0 && s.pull_3_to_2 > 0.0f)
        pull_toward_neighbour(applied(1), applied(2), s.pull_3_to_2, N);
    if (n >= 2 && edge_hold[0] != 0 && s.pull_2_to_1 > 0.0f)
        pull_toward_neighbour(applied(0), applied(1), s.pull_2_to_1, N);
    if (n >= 4 && edge_hold[static_cast<std::size_t>(n - 2)] != 0 && s.pull_n2_to_n1 > 0.0f)
        pull_toward_neighbour(applied(n - 2), applied(n - 3), s.pull_n2_to_n1, N);
    if (n >= 2 && edge_hold[static_cast<std::size_t>(n - 1)] != 0 && s.pull_n1_to_n > 0.0f)
        pull_toward_neighbour(applied(n - 1), applied(n - 2), s.pull_n1_to_n, N);
}

void BandContainer::couple_and_pull(int32_t c) {
    // The channel's own attenuations: the channels couple side by side.
    float* const attenuation =
        attenuation_.get() + static_cast<std::size_t>(c) * kContainerBands * kBand;
    couple_rows(
        band_count_, size_, coupling_active_, edge_hold_, attenuation,
        [&](int32_t b) { return own_gain(b, c); },
        [&](int32_t r) -> float* {
            if (gain_mode()) return gain_[static_cast<std::size_t>(r)]->coupled_curve(c);
            return spectral_[static_cast<std::size_t>(r)]->coupled_gain_row(c);
        },
        [&](int32_t b) { return gain_array(b, c); });
    if (!gain_mode())
        for (int32_t b = 0; b < band_count_; ++b)
            if (held(b) && band_runs(b))
                spectral_[static_cast<std::size_t>(b)]->apply_held_gain(c, coupling_active_);
}

bool BandContainer::configure_block(const BandContainerCall& call) {
    const StageBlock& blk = call.block;
    if (blk.format == nullptr || call.signal == nullptr) return false;
    const StreamFormat& format = *blk.format;
    const int32_t N = format.size;
    // Written only on a change: a split ahead reads the container's own.
    const FftSpecs* t = block_transforms(blk, transforms);
    if (transforms != t) transforms = t;
    for (auto& g : gain_)
        if (g != nullptr && g->transforms != t) g->transforms = t;
    // The spectral bands weigh their detectors with the same table.
    for (auto& sb : spectral_)
        if (sb != nullptr && sb->transforms != t) sb->transforms = t;
    // Geometries the tables cannot hold pass unchanged.
    if (N < 4 || N > 4096 || exact_order(N) < 0 || format.pool == nullptr ||
        transform(exact_order(N)) == nullptr)
        return false;
    size_ = N;
    rate = format.rate;
    if (exact_order(N) != fft_order) set_fft_order(exact_order(N));
    channel_count_ = std::clamp(blk.channels, 0, static_cast<int32_t>(kBandBlockChannels));
    use_workers_ = call.multicore != 0;
    difference_listen_ = call.difference != 0 ? 1 : 0;
    mode_ = set_up_mode_;
    if (mode_ == 0) return false;

    band_count_ = set_up_band_count_;
    const int32_t n = band_count_;
    // The coupling as the set-up step derived it, for the band count it
    // derived it for.
    coupling_ = coupling_inputs_.coupling;
    coupling_active_ =
        coupling_set_up_ != 0 && coupling_inputs_.band_count == n ? uint8_t{1} : uint8_t{0};
    any_monitor_ = set_up_monitor_;
    update_edge_holds();
    return true;
}

void BandContainer::update_edge_holds() {
    const BandContainerSettings& s = settings_;
    const int32_t n = band_count_;
    if (n <= 1) return;
    any_edge_hold_ = 0;
    auto& e = edge_hold_;
    const auto last = static_cast<std::size_t>(n - 1);
    e[0] = s.pull_2_to_1 > 0.0f;
    e[last] = s.pull_n1_to_n > 0.0f;
    e[1] = s.pull_2_to_1 > 0.0f || (s.pull_3_to_2 > 0.0f && n > 3);
    any_edge_hold_ = e[0] || e[last] || e[1];
    if (n > 2) {
        const auto n2 = static_cast<std::size_t>(n - 2), n3 = static_cast<std::size_t>(n - 3);
        e[n2] = e[n2] || s.pull_n1_to_n > 0.0f || (s.pull_n2_to_n1 > 0.0f && n > 3);
        e[2] = e[2] || (s.pull_3_to_2 > 0.0f && n > 3);
        e[n3] = e[n3] || (s.pull_n2_to_n1 > 0.0f && n > 3);
        any_edge_hold_ = any_edge_hold_ || e[n2] || e[2] || e[n3];
    }
}

void BandContainer::prepare_bands(const StageBlock& blk,
                                  std::array<SpectralDynamicsBand*, kContainerBands>& analysed) {
    const StreamFormat& format = *blk.format;
    frame_ready_.fill(0);
    for (int32_t b = 0; b < band_count_; ++b) {
        const auto i = static_cast<std::size_t>(b);
        float* area = block_bands_ + i * kBandAreaFloats;
        if (gain_mode()) {
            GainComputerBand* g = gain_[i].get();
            float* level = level_area_.get() + i * kBandAreaFloats;
            if (g != nullptr) g->update_parameters(format, area, level);
        } else if (SpectralDynamicsBand* sb = spectral_[i].get()) {
            // The band's frame works on its band signal in place.
            frame_ready_[i] = sb->prepare_frame(blk.context, format, area, channel_count_) ? 1 : 0;
            if (frame_ready_[i] != 0) analysed[i] = sb;
        }
    }
    gate_on_ = set_up_gate_;
}

void BandContainer::apply_drive(const BandContainerCall& call) {
    const float drive = settings_.drive;
    if (band_inputs_ == nullptr || drive == 1.0f) return;
    for (int32_t b = 0; b < band_count_; ++b)
        for (int32_t c = 0; c < channel_count_; ++c) {
            float* x = call.combined_in + static_cast<std::size_t>(b) * kPreSplitBandFloats +
                       static_cast<std::size_t>(c) * kBand;
            for (int32_t i = 0; i < size_; ++i) x[i] *= drive;
        }
}

void BandContainer::run_split(const BandContainerCall& call, ScratchPool& pool,
                              std::array<SpectralDynamicsBand*, kContainerBands>& analysed) {
    const int32_t N = size_;
    const int32_t n = band_count_;
    fft_mull_buffer_ = claim_ss_labelled(pool, "fft_mull");
    split_job_ = BandSplitJob{};
    split_job_.fft = transform(exact_order(N));
    split_job_.fft_size = N;
    split_job_.band_count = n;
    split_job_.input = call.signal;
    split_job_.spectrum = fft_buffer_;
    split_job_.weighted = fft_mull_buffer_;
    split_job_.weights = split_weights_.data();
    split_job_.pre_split = band_inputs_;
    split_job_.into = block_windows_->into();
    split_job_.back = block_windows_->back();
    // A split done ahead on the chain's lane with the tables as they are now
    // gives the bands a fresh split gives; it is already in the block's band
    // area (the lane's bands).
    if (call.lane >= 0 && call.lane < kContainerLanes) {
        SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
        if (band_inputs_ == nullptr && lane.ready != 0 && lane.input == call.signal &&
            lane.generation == weights_generation_.load(std::memory_order_relaxed) &&
            lane.fft_size == N && lane.band_count == n && lane.channels == channel_count_ &&
            lane.overlap == call.block.format->overlap &&
            (lane.job.into == nullptr) == (split_job_.into == nullptr))
            split_job_.pre_split = lane.bands.get();
        lane.ready = 0;
    }
    for (int32_t b = 0; b < n; ++b)
        split_job_.band_inputs[static_cast<std::size_t>(b)] =
            block_bands_ + static_cast<std::size_t>(b) * kBandAreaFloats;
    // Gain bands are prepared at the start of the band job (each band of a
    // channel on its own); a split done ahead into the band area then leaves
    // nothing for the split job.
    if (gain_mode()) {
        split_job_.prepare = nullptr;
        split_job_.owner = nullptr;
    } else {
        split_job_.prepare = &analyze_spectral_band;
        split_job_.owner = analysed.data();
    }
    if (!gain_mode() || split_job_.pre_split != block_bands_)
        run_jobs(call.block, job_id_ + 1, &BandContainer::split_channel);
    release_ss_forward(pool, fft_mull_buffer_);
    fft_mull_buffer_ = nullptr;
}

void BandContainer::run_band_dynamics(const BandContainerCall& call, ScratchPool& pool) {
    const StreamFormat& format = *call.block.format;
    const int32_t N = size_;
    const int32_t n = band_count_;
    if (!gain_mode() && construction_flag_ == 0)
        for (int32_t b = 0; b < n; ++b)
            if (band_runs(b)) spectral_[static_cast<std::size_t>(b)]->link_channel_levels();

    gate_rows_ = nullptr;
    if (gate_on_ != 0) {
        gating_buffer_ = claim_ss_labelled(pool, "gating");
        const WindowSet* w = format.windows;
        const bool built = w != nullptr && w->built_size == N && w->built_overlap == format.overlap;
        static const std::array<float, kBandChannelFloats> kOnes = [] {
            std::array<float, kBandChannelFloats> t{};
            t.fill(1.0f);
            return t;
        }();
        compute_gate_curve(call.signal, channel_count_, gating_buffer_,
                           built ? w->inv_window : kOnes.data(),
                           built ? w->synthesis_ratio : kOnes.data(), format.overlap);
        if (gain_mode()) gate_rows_ = gating_buffer_;
    }
    // Without the balance's lock steps the bands of a channel are
    // independent: two halves per channel run side by side where the chain
    // has the workers for them.
    band_parts_ = 1;
    const bool balance = gain_mode() && settings_.balance_on != 0;
    if (!balance && band_count_ >= 4 && use_workers_ && call.block.jobs != nullptr &&
        call.block.jobs->workers_for(2 * channel_count_) >= 2 * channel_count_ - 1)
        band_parts_ = 2;
    run_jobs(call.block, job_id_ + 2, &BandContainer::process_channel,
             channel_count_ * band_parts_);
    band_parts_ = 1;
    if (gating_buffer_ != nullptr) release_ss_forward(pool, gating_buffer_);
    gating_buffer_ = nullptr;
    gate_rows_ = nullptr;

    if (gain_mode() && finish_later_ == 0)
        for (int32_t b = 0; b < n; ++b)
            if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get())
                g->link_channel_curves(channel_count_);

    // "Zadozer Edovovuz 2": the bands' boosts are held over the look-ahead
    // and linked across the channels; a band the coupling does not hold gets
    // its boost here (a band left out of a difference listen stays as split).
    if (!gain_mode() && construction_flag_ == 1)
        for (int32_t b = 0; b < n; ++b) {
            if (!band_runs(b)) continue;
            SpectralDynamicsBand& sb = *spectral_[static_cast<std::size_t>(b)];
            sb.hold_and_link_gains();
            if (held(b)) continue;
            if (difference_listen_ != 0 && any_monitor_ != 0 &&
                settings_.monitor[static_cast<std::size_t>(b)] == 0)
                continue;
            for (int32_t c = 0; c < channel_count_; ++c) {
                float* x = band_output(b, c);
                const float* g = sb.gain_row(c);
                for (int32_t i = 0; i < N; ++i) x[i] *= g[i];
            }
        }
}

void BandContainer::couple_bands() {
    // Every held spectral band gets its gain (in finish_channel), also one
    // whose edge flag an earlier block left set while no pull runs now.
    bool any_held = coupling_active_ != 0 || any_edge_hold_ != 0;
    if (!gain_mode())
        for (int32_t b = 0; b < band_count_; ++b) any_held = any_held || held(b);
    any_held_ = any_held ? 1 : 0;
}

void BandContainer::finish_channel(int32_t c) {
    if (c < 0 || c >= channel_count_ || finish_signal_ == nullptr) return;
    if (any_held_ != 0) couple_and_pull(c);
    apply_output_gains(c);
    if (sum_later_ == 0)
        sum_channel(block_sum_, block_bands_, sum_correction_.data(), *block_windows_,
                    finish_signal_, finish_out_, c);
}

void BandContainer::apply_output_gains(int32_t c) {
    if (!gain_mode()) return;
    for (int32_t b = 0; b < band_count_; ++b)
        if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get())
            g->apply_channel_gain(g->input_area(), c);
}

BandContainer::BandSum BandContainer::band_sum() const {
    const BandContainerSettings& s = settings_;
    BandSum r;
    r.bands = band_count_;
    r.channels = channel_count_;
    r.size = size_;
    r.flat_tops = flat_tops_ != 0 ? 1 : 0;
    r.flat_tops_fft = transform(exact_order(size_));
    for (int32_t b = 0; b < band_count_; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const bool heard = any_monitor_ == 0 || s.monitor[i] != 0;
        r.silent[i] = !heard && difference_listen_ == 0 ? 1 : 0;
        r.level[i] = heard ? s.output_level : 1.0f;
    }
    return r;
}

void BandContainer::sum_channel(const BandSum& s, const float* bands, const float* correction,
                                const SplitWindows& windows, float* signal, float* out_area,
                                int32_t c) {
    const int32_t N = s.size;
    const int32_t n = s.bands;
    bool first = true;
    float* y = signal + static_cast<std::size_t>(c) * kBand;
    for (int32_t b = 0; b < n; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const float* x = bands + i * kBandAreaFloats + static_cast<std::size_t>(c) * kBand;
        float* out = out_area != nullptr
                         ? out_area + i * kPreSplitBandFloats + static_cast<std::size_t>(c) * kBand
                         : nullptr;
        if (s.silent[i] != 0) {
            if (out != nullptr) std::fill(out, out + N, 0.0f);
            continue;
        }
        const float level = s.level[i];
        int32_t k = 0;
#if defined(__SSE2__)
        // Four samples at a time, the same product and sum per sample.
        const __m128 level4 = _mm_set1_ps(level);
        for (; k + 4 <= N; k += 4) {
            const __m128 v = _mm_mul_ps(_mm_loadu_ps(x + k), level4);
            if (out != nullptr) _mm_storeu_ps(out + k, v);
            _mm_storeu_ps(y + k, first ? v : _mm_add_ps(_mm_loadu_ps(y + k), v));
        }
#endif
        for (; k < N; ++k) {
            const float v = x[k] * level;
            if (out != nullptr) out[k] = v;
            y[k] = first ? v : y[k] + v;
        }
        first = false;
    }
    // Hand-over areas of bands this container does not run are silence, so
    // a container after it with more bands adds nothing stale.
    if (out_area != nullptr)
        for (int32_t b = n; b < kContainerBands; ++b)
            std::fill_n(out_area + static_cast<std::size_t>(b) * kPreSplitBandFloats +
                            static_cast<std::size_t>(c) * kBand,
                        N, 0.0f);
    if (s.flat_tops != 0) correct_flat_tops(s.flat_tops_fft, y, N, correction, windows);
}

void BandContainer::finish_bands(const BandContainerCall& call) {
    if (finish_later_ != 0) {
        leave_finish(call);
        return;
    }
    finish_signal_ = call.signal;
    finish_out_ = call.combined_out;
    block_sum_ = band_sum();
    run_jobs(call.block, job_id_ + 4, &BandContainer::finish_channel);
    // The gain histograms (their dither runs through the channels in order)
    // one channel after the other.
    if (gain_mode())
        for (int32_t c = 0; c < channel_count_; ++c)
            for (int32_t b = 0; b < band_count_; ++b)
                if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get();
                    g != nullptr && g->input_area() != nullptr)
                    g->record_channel_gain(c, channel_count_ == 1);
    finish_signal_ = nullptr;
    finish_out_ = nullptr;
    if (sum_later_ != 0) {
        // The sum is left on the lane with its own copy of the correction
        // (the next block may rebuild the tables).
        SplitLane& lane = lanes_[static_cast<std::size_t>(call.lane)];
        lane.sum = block_sum_;
        if (block_sum_.flat_tops != 0)
            std::copy(sum_correction_.begin(), sum_correction_.end(), lane.correction.get());
        lane.sum_pending = 1;
    }
}

void BandContainer::release_band_frames() {
    if (gain_mode()) {
        // A block whose statistics are left for record_statistics publishes
        // the meters there.
        for (int32_t b = 0; b < band_count_; ++b)
            if (GainComputerBand* g = gain_[static_cast<std::size_t>(b)].get()) {
                if (finish_later_ != 0)
                    g->release_block_buffers();
                else
                    g->release_buffers();
            }
    } else {
        for (int32_t b = 0; b < band_count_; ++b)
            if (band_runs(b)) spectral_[static_cast<std::size_t>(b)]->release_frame();
        frame_ready_.fill(0);
    }
}

void BandContainer::correct_flat_tops(const RealFft* fft, float* x, int32_t N,
                                      const float* correction, const SplitWindows& windows) {
    if (fft == nullptr) return;
    // Corrected under the split's window, as the bands were split: the
    // correction evens out the split's own band sum, so it must see the
    // block as the split saw it.
    SplitWindows::apply(x, windows.into(), N);
    fft->forward(x, x);
    for (int32_t k = 0; k <= N / 2; ++k) {
        x[2 * k] *= correction[k];
        x[2 * k + 1] *= correction[k];
    }
    fft->inverse(x, x);
    SplitWindows::apply(x, windows.back(), N);
}

void BandContainer::process(const BandContainerCall& call) {
    SplitLane* lane = call.lane >= 0 && call.lane < kContainerLanes
                          ? &lanes_[static_cast<std::size_t>(call.lane)]
                          : nullptr;
    if (lane != nullptr) {
        lane->sum_pending = 0;
        lane->finish_pending = 0;
        lane->stats_pending = 0;
    }
    if (!configure_block(call)) return;
    update_band_weights();
    // The block's bands live on its lane (where the split ahead put them)
    // until they are summed, so a later block can take the container
    // meanwhile; the lane's window factors are the chain's own.
    block_bands_ = lane != nullptr ? lane->bands.get() : band_area_.get();
    SplitWindows& windows = lane != nullptr ? lane->windows : split_windows_;
    windows.update(call.block.format->windows, size_);
    block_windows_ = &windows;
    sum_later_ = lane != nullptr && call.sum_later != 0 ? 1 : 0;
    finish_later_ =
        sum_later_ != 0 && call.finish_later != 0 && gain_mode() && lane->curves != nullptr ? 1 : 0;
    ScratchPool& pool = *call.block.format->pool;
    fft_buffer_ = claim_ss_labelled(pool, "fft");
    std::array<SpectralDynamicsBand*, kContainerBands> analysed{};
    prepare_bands(call.block, analysed);
    band_inputs_ = call.combined_in;
    apply_drive(call);
    run_split(call, pool, analysed);
    run_band_dynamics(call, pool);
    couple_bands();
    finish_bands(call);
    release_band_frames();
    release_ss_forward(pool, fft_buffer_);
    fft_buffer_ = nullptr;
    band_inputs_ = nullptr;
    block_bands_ = nullptr;
    block_windows_ = nullptr;
    sum_later_ = 0;
    finish_later_ = 0;
}

}  // namespace vantrel
