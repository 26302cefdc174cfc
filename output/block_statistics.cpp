#include "output/block_statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/block_helpers.h"
#include "engine/config/engine_objects.h"
#include "engine/tap_recorder.h"
#include "engine/unit_clamp.h"

namespace vantrel {

namespace {

constexpr float kUnit = 3.0517578e-05f;  // 2^-15
constexpr float kTiltUnit = 1.953125e-05f;

// The recorder references: the tap set's slots 1 .. 6 and 11 .. 17.
constexpr int kInput = 0;         // slots 1, 2
constexpr int kGainedInput = 2;   // slots 3, 4
constexpr int kOutput = 6;        // slots 11, 12
constexpr int kMonitor = 8;       // slots 13, 14
constexpr int kThirdOutput = 10;  // slots 15, 16
constexpr int kTiltDisplay = 12;  // slot 17

void raise(std::atomic<float>& peak, float v) {
    if (v > peak.load(std::memory_order_relaxed)) peak.store(v, std::memory_order_relaxed);
}

float peak_of(const TapRecorder* r, float rate, bool clamp) {
    return r != nullptr ? recorder_window_peak(*r, 1024, rate, clamp) : 0.0f;
}

float value_of(const MeterValue* v, float neutral) { return v != nullptr ? v->get() : neutral; }

// The clipper's rows: the energy ratio of each channel alone, then each
// channel's minimum of its first value with the maximum of its second;
// then the minima and maxima start again.
void write_clip_rows(std::array<LevelHistory, 4>& rows, const std::array<MeterValue, 6>* clip,
                     MeterRequest* restart, float duration) {
    for (std::size_t c = 0; c < 2; ++c) {
        rows[c].write(clip != nullptr ? (*clip)[c].get() : 1.0f, -1.0f, -1.0f, duration);
        rows[2 + c].write(clip != nullptr ? (*clip)[2 + c].get() : 1.0f,
                          clip != nullptr ? (*clip)[4 + c].get() : 0.0f, -1.0f, duration);
    }
    if (restart != nullptr) restart->ask();
}

// The stereo boost row's two ratios (each energy + 1e-6): the boost's side
// out over in, the multiband compressor's out over in. Taken only when the
// two meters have summed more than 10000 frames together (true: the caller
// asks both to start again); otherwise the cached ratios stay.
bool take_energy_ratios(const EnergyMeter* boost, const EnergyMeter* multiband,
                        std::array<float, 2>& ratios) {
    const float frames = (boost != nullptr ? boost->frames.get() : 0.0f) +
                         (multiband != nullptr ? multiband->frames.get() : 0.0f);
    if (!(frames > 10000.0f)) return false;
    auto ratio = [](const EnergyMeter* e) {
        return e != nullptr ? (e->out.get() + 1e-6f) / (e->in.get() + 1e-6f) : 1.0f;
    };
    ratios[0] = ratio(boost);
    ratios[1] = ratio(multiband);
    return true;
}

// The true bass rows: x / (w + x) of each band and channel, x what the band
// added and w the programme it was added to, written only where both sums
// are positive; then the sums are cleared.
void write_true_bass_rows(std::array<LevelHistory, 4>& rows, const std::array<MeterValue, 8>* sums,
                          MeterRequest* restart, float duration) {
    if (sums == nullptr) return;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float w = (*sums)[2 * r].get();
        const float x = (*sums)[2 * r + 1].get();
        if (w > 0.0f && x > 0.0f) rows[r].write(x / (w + x), -1.0f, -1.0f, duration);
    }
    if (restart != nullptr) restart->ask();
}

// A band's row of values per channel, with 1 - its hold.
void write_band_channel(LevelHistory& h, const BandMeter* band, int c, float duration) {
    const auto i = static_cast<std::size_t>(c);
    if (band == nullptr) {
        h.write(1.0f, 1.0f, 0.0f, duration);
        return;
    }
    h.write(band->first[i].get(), band->second[i].get(), 1.0f - band->hold[i].get(), duration);
}

// The rows of a band container with medians: per band the two channels'
// first values with 1 - the lower hold (which then restarts), and the two
// histogram medians (or -1.0 where the settings hide them). A container's
// row has room for one value per channel: the band's primary gain. Its
// combined gain (the meter's second value, published beside it) is shown
// only in the rows of a band that stands alone.
void write_container(std::array<LevelHistory, 18>& rows,
                     const std::array<BandMeter*, MeterSources::kBands>& bands, const uint8_t* hide,
                     float duration) {
    const bool show = hide == nullptr || *hide == 0;
    for (int b = 0; b < MeterSources::kBands; ++b) {
        const auto i = static_cast<std::size_t>(b);
        LevelHistory& values = rows[2 * i];
        LevelHistory& median = rows[2 * i + 1];
        BandMeter* band = bands[i];
        if (band == nullptr) {
            values.write(1.0f, 1.0f, 0.0f, duration);
            median.write(-1.0f, -1.0f, -1.0f, duration);
            continue;
        }
        const float hold = std::min(band->hold[0].get(), band->hold[1].get());
        values.write(band->first[0].get(), band->first[1].get(), 1.0f - hold, duration);
        band->restart_hold.ask();
        if (show)
            median.write(histogram_median(*band, 0), histogram_median(*band, 1), -1.0f, duration);
        else
            median.write(-1.0f, -1.0f, -1.0f, duration);
    }
}

}  // namespace

float histogram_median(BandMeter& band, int index) {
    return band.median_source != nullptr ? band.median_source->median_gain(index & 1) : 0.0f;
}

float display_gain_law(int mode, float b, float c) {
    const float d = clamp01(c);
    if (mode == 1) return b + (1.0f - b) * d;
    if (mode == 2) return d > 0.0f ? 1.0f / (b + (1.0f - b) / d) : 0.0f;
    return d;
}

float recorder_window_peak(const TapRecorder& r, int32_t count, float rate, bool clamp) {
    const int32_t n = r.current_size();
    if (n <= 0) return 0.0f;
    const int32_t s = std::max(1, r.factor);
    const float back =
        r.display_scale.load(std::memory_order_relaxed) / std::max(1.0f, rate) + 0.5f;
    int64_t start = static_cast<int64_t>(r.read_position.load(std::memory_order_relaxed)) -
                    static_cast<int64_t>(std::clamp(back, -1e9f, 1e9f)) * 1024 -
                    static_cast<int64_t>(s) * 256;
    start = start - floor_mod(start, s);  // down to a multiple of the factor
    int32_t at = floor_mod(start, n);
    const int32_t d =
        floor_mod(static_cast<int64_t>(r.write_index.load(std::memory_order_relaxed)) - at, n);
    if (r.unclipped_run.load(std::memory_order_relaxed) < d / s || s == 1) clamp = false;
    const RingHolder* ring = r.ring_holder.load(std::memory_order_relaxed);
    if (ring == nullptr || ring->values == nullptr) return 0.0f;
    // The largest and smallest value read, in stretches up to the ring's
    // end (|2 v| is largest at one of them).
    int32_t high = 0;
    int32_t low = 0;
    const std::atomic<int16_t>* values = ring->values.get();
    for (int32_t k = 0; k < count;) {
        // Values at, at + s, ... before the ring's end.
        const int32_t run = std::min(count - k, (n - 1 - at) / s + 1);
        for (int32_t j = 0; j < run; ++j) {
            const int32_t v = values[at + j * s].load(std::memory_order_relaxed);
            high = std::max(high, v);
            low = std::min(low, v);
        }
        k += run;
        at += run * s;
        while (at >= n) at -= n;
    }
    const int32_t f = std::max(2 * high, -2 * low);
    const float result = static_cast<float>(s) * static_cast<float>(f);
    return clamp ? std::min(32767.0f, result) : result;
}

void BlockStatistics::median_ratios(const PerfTimer& t, float& mean_load,
                                    float& median_load) const {
    float busy[PerfTimer::kHistory];
    float idle[PerfTimer::kHistory];
    int n = 0;
    double B = 1.0;
    double I = 1.0;
    for (int i = 0; i < PerfTimer::kHistory; ++i) {
        const float b = t.busy_history[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
        const float d = t.idle_history[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
        if (b > 0.0f || d > 0.0f) {
            busy[n] = b;
            idle[n] = d;
            ++n;
            B += b;
            I += d;
        }
    }
    mean_load = static_cast<float>(B / std::max(1.0, B + I));
    if (n > 0) {
        B /= n;
        I /= n;
    }
    const int h = n / 2;
    auto median = [n, h](const float* values, double scale) {
        int bins[256] = {};
        for (int i = 0; i < n; ++i) {
            const double x = scale > 0.0 ? 128.0 / scale * values[i] : 0.0;
            bins[std::clamp(static_cast<int>(std::min(255.0, std::max(0.0, x))), 0, 255)] += 1;
        }
        int total = 0;
        for (int l = 0; l < 256; ++l) {
            if (total + bins[l] > h) {
                const double m = (l - 1) + static_cast<double>(h - total) / bins[l];
                return std::max(0.0, m);
            }
            total += bins[l];
        }
        return 0.0;
    };
    const double mB = median(busy, B);
    const double mI = median(idle, I);
    median_load = static_cast<float>(B * mB / std::max(1.0, I * mI + B * mB));
}

std::array<float, 4> BlockStatistics::take_progress_peaks() {
    std::array<float, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] =
            progress_peaks[static_cast<std::size_t>(i)].exchange(0.0f);
    return out;
}

void BlockStatistics::update(int32_t pair_count, ProcessingChain* chain,
                             const PerfTimer* engine_timer, const PerfTimer* chain_timers,
                             const PerfTimer* second_timers) {
    updated_pairs += pair_count;
    if (engine_timer != nullptr) median_ratios(*engine_timer, engine_mean_, engine_median_);
    const float divisor = decimation_factor > 0.0f ? decimation_factor : 1.0f;
    const int32_t n = static_cast<int32_t>(static_cast<float>(pair_count) * (1.0f / divisor) +
                                           static_cast<float>(tick_count));
    if (n < kTickFrames) {
        tick_count = n;
        return;
    }
    tick_count = 0;
    const float r = sample_rate;
    const float duration = r > 0.0f ? static_cast<float>(n) * (1.0f / std::max(1.0f, r)) : -1.0f;
    tick(duration, chain, chain_timers, second_timers);
    ticks += 1;
    display_new.store(1, std::memory_order_relaxed);
}

void BlockStatistics::tick(float duration, ProcessingChain* /*chain*/,
                           const PerfTimer* chain_timers, const PerfTimer* second_timers) {
    const float rate = sample_rate;
    if (read_modules != 0) module_rows(duration);
    // Output RMS meter.
    output_rms_history.write(0.25f * output_rms, -1.0f,
                             std::pow(10.0f, 0.9f * (1.0f - output_rms_fill) - 1.0f) / 0.7943282f,
                             duration);
    // Input taps: the input and the gained input per channel; the input
    // peaks and the output taps' peaks raise the progress peaks.
    for (int c = 0; c < 2; ++c) {
        const float in = peak_of(recorders[kInput + c], rate, false);
        const float gained = peak_of(recorders[kGainedInput + c], rate, false);
        input_histories[static_cast<std::size_t>(c)].write(in * kUnit, gained * kUnit, -1.0f,
                                                           duration);
        raise(progress_peaks[static_cast<std::size_t>(c)], in);
    }
    const float out0 = peak_of(recorders[kOutput], rate, false);
    const float out1 = peak_of(recorders[kOutput + 1], rate, false);
    raise(progress_peaks[2], out0);
    raise(progress_peaks[3], out1);
    // Monitor and output taps, with the display scale.
    const float monitor0 = peak_of(recorders[kMonitor], rate, true);
    const float monitor1 = peak_of(recorders[kMonitor + 1], rate, true);
    const bool fm_scale = fm_on != 0 || am_path != 0;
    const float larger = std::max(out0, out1);
    float scale = 1.0f;
    float ceiling = 16.0f;
    if (fm_scale && peak_of(recorders[kTiltDisplay], rate, false) * output_rms < 32768.0f) {
        scale = 32767.0f / std::max(larger, 32767.0f);
        ceiling = 1.0f;
    }
    const float m0 = std::min(ceiling, monitor0 * scale * kUnit);
    const float m1 = std::min(ceiling, monitor1 * scale * kUnit);
    const float o0 = std::min(ceiling, out0 * scale * kUnit);
    const float o1 = std::min(ceiling, out1 * scale * kUnit);
    output_histories[0].write(m0, o0, -1.0f, duration);
    output_histories[1].write(m1, o1, -1.0f, duration);
    output_histories[2].write(m0, -1.0f, -1.0f, duration);
    output_histories[3].write(m1, -1.0f, -1.0f, duration);
    output_histories[4].write(o0, -1.0f, -1.0f, duration);
    output_histories[5].write(o1, -1.0f, -1.0f, duration);
    // Output and tilt taps; the FM rows through the chain's statistics
    // float.
    tilt_histories[0].write(out0 * scale * kTiltUnit, -1.0f, -1.0f, duration);
    const bool fm = fm_on != 0;
    const float chain_scale =
        sources.statistics_value != nullptr ? *sources.statistics_value : 1.0f;
    tilt_histories[1].write(
        fm ? peak_of(recorders[kTiltDisplay], rate, false) * chain_scale * kTiltUnit : 0.0f, -1.0f,
        -1.0f, duration);
    tilt_histories[2].write(
        fm ? peak_of(recorders[kThirdOutput + 1], rate, true) * chain_scale * kTiltUnit : 0.0f,
        -1.0f, -1.0f, duration);
    late_module_rows(duration);
    // Block timers.
    engine_timer_history.write(engine_mean_, engine_median_, -1.0f, duration);
    if (chain_timers != nullptr) {
        for (int c = 0; c < kChainTimers; ++c) {
            float mean = 0.0f;
            float median = 0.0f;
            median_ratios(chain_timers[c], mean, median);
            chain_timer_histories[static_cast<std::size_t>(c)].write(mean, median, -1.0f, duration);
        }
    }
    if (second_timers != nullptr) {
        for (int c = 0; c < kSecondTimers; ++c) {
            float mean = 0.0f;
            float median = 0.0f;
            median_ratios(second_timers[c], mean, median);
            second_timer_histories[static_cast<std::size_t>(c)].write(mean, median, -1.0f,
                                                                      duration);
        }
    }
    if (timer != nullptr) {
        float mean = 0.0f;
        float median = 0.0f;
        median_ratios(*timer, mean, median);
        further_timer_history.write(mean, median, -1.0f, duration);
    }
    // The hole filler of the latest block.
    for (std::size_t i = 0; i < 2; ++i)
        hole_filler_histories[i].write(
            sources.hole_filler != nullptr ? (*sources.hole_filler)[i].get() : -1.0f, -1.0f, -1.0f,
            duration);
    histories_valid = 1;
}

void BlockStatistics::module_rows(float duration) {
    const MeterSources& m = sources;
    // The pre-compressor's extra bass and highs.
    for (std::size_t i = 0; i < 4; ++i)
        ag_extra_histories[i].write(value_of(m.ag_extra[i], 1.0f) - 1.0f, 0.0f, -1.0f, duration);
    // Its three level processors through their gain law.
    {
        const int mode = m.ag_law != nullptr ? m.ag_law->mode.load(std::memory_order_relaxed) : 0;
        const float b = m.ag_law != nullptr ? m.ag_law->ratio.get() : 0.0f;
        const float gate = m.ag_levels[0] != nullptr ? m.ag_levels[0]->gate_factor.get() : 1.0f;
        for (std::size_t p = 0; p < 3; ++p) {
            const LevelMeter* l = m.ag_levels[p];
            for (std::size_t c = 0; c < 2; ++c) {
                LevelHistory& h = ag_level_histories[2 * p + c];
                if (l == nullptr) {
                    h.write(1.0f, 1.0f, 1.0f - gate, duration);
                    continue;
                }
                const float r = 100.0f * l->hold_ratio[c].get();
                h.write(display_gain_law(mode, b, r * l->gain[c].get()),
                        display_gain_law(mode, b, r * l->output_gain[c].get()), 1.0f - gate,
                        duration);
            }
        }
        if (m.ag_restart != nullptr) m.ag_restart->ask();
    }
    // The post-AGC bands.
    for (int c = 0; c < 2; ++c) {
        write_band_channel(post_agc_histories[static_cast<std::size_t>(c)], m.ag_c, c, duration);
        write_band_channel(post_agc_histories[static_cast<std::size_t>(2 + c)], m.ag_c2, c,
                           duration);
    }
    if (m.ag_c != nullptr) m.ag_c->restart_hold.ask();
    if (m.ag_c2 != nullptr) m.ag_c2->restart_hold.ask();
    // Multiband 2: each band's gain per channel.
    for (std::size_t b = 0; b < MeterSources::kMb2Bands; ++b)
        for (std::size_t c = 0; c < 2; ++c) {
            const std::atomic<float>* g = m.mb2[b][c];
            const float v = g != nullptr ? g->load(std::memory_order_relaxed) : 1.0f;
            mb2_histories[2 * b + c].write(v, v, -1.0f, duration);
        }
    // The noise gate: 1 - each band's gain.
    for (std::size_t i = 0; i < noise_gate_histories.size(); ++i)
        noise_gate_histories[i].write(
            1.0f - (m.noise_gate != nullptr ? (*m.noise_gate)[i].get() : 1.0f), -1.0f, -1.0f,
            duration);
    stereo_rows(duration);
    // The de-esser: the full-band module where the FM or AM pre-emphasis
    // is in use, else the high-band limiter.
    if ((fm_on != 0 && valid_preemphasis != 0) || (am_path != 0 && am_preemphasis != 0)) {
        deesser_history.write(value_of(m.es_inverse_ratio, 0.0f) * 0.01f, -1.0f,
                              1.0f - value_of(m.es_min_mix, 1.0f), duration);
        if (m.es_restart != nullptr) m.es_restart->ask();
    } else {
        const LevelMeter* l = m.es_high;
        const float r = l != nullptr ? std::max(l->highest_inverse_ratio[0].get(),
                                                l->highest_inverse_ratio[1].get())
                                     : 0.0f;
        const float g =
            l != nullptr ? std::min(l->lowest_gain[0].get(), l->lowest_gain[1].get()) : 1.0f;
        deesser_history.write(r, -1.0f, 1.0f - g, duration);
        if (m.es_high_restart != nullptr) m.es_high_restart->ask();
    }
    // The bass AGC.
    for (std::size_t c = 0; c < 2; ++c) {
        const LevelMeter* l = m.ag2;
        ag2_histories[c].write(l != nullptr ? l->output_gain[c].get() : 1.0f, -1.0f,
                               1.0f - (l != nullptr ? l->min_headroom[c].get() : 1.0f), duration);
    }
    if (m.ag2_restart != nullptr) m.ag2_restart->ask();
    // The bass boost's held band levels, in and out.
    for (std::size_t c = 0; c < 2; ++c) {
        const auto* b = m.bass_boost;
        bass_boost_histories[c].write(b != nullptr ? (*b)[c].get() : 0.0f,
                                      b != nullptr ? (*b)[2 + c].get() : 0.0f, -1.0f, duration);
    }
    if (m.bass_boost_restart != nullptr) m.bass_boost_restart->ask();
    write_true_bass_rows(true_bass_histories, m.true_bass, m.true_bass_restart, duration);
    // The declipper's level statistics (x 2^-16), then a new hold period.
    for (std::size_t pair = 0; pair < 2; ++pair) {
        const auto* d = m.declipper;
        declipper_histories[pair].write(
            d != nullptr ? (*d)[2 * pair].get() * 1.5258789e-05f : 0.0f,
            d != nullptr ? (*d)[2 * pair + 1].get() * 1.5258789e-05f : 0.0f, -1.0f, duration);
    }
    if (m.declipper_restart != nullptr) m.declipper_restart->ask();
    // SB1: the RMS-style processor or the per-sample compressor.
    for (std::size_t c = 0; c < 2; ++c) {
        if (rms_style_agc != 0) {
            const LevelMeter* l = m.sb1_power;
            sb1_histories[c].write(100.0f * (l != nullptr ? l->output_gain[c].get() : 0.01f), -1.0f,
                                   1.0f - (l != nullptr ? l->min_headroom[c].get() : 1.0f),
                                   duration);
        } else {
            const auto* s = m.sb1_spectrum;
            sb1_histories[c].write(s != nullptr ? (*s)[c].get() : 1.0f, -1.0f, -1.0f, duration);
        }
    }
    if (rms_style_agc != 0 && m.sb1_power_restart != nullptr) m.sb1_power_restart->ask();
    // SB2 and ICN2.
    for (int c = 0; c < 2; ++c) {
        write_band_channel(sb2_histories[static_cast<std::size_t>(c)], m.sb2, c, duration);
        write_band_channel(sb2_histories[static_cast<std::size_t>(2 + c)], m.icn2, c, duration);
    }
    if (m.sb2 != nullptr) m.sb2->restart_hold.ask();
    if (m.icn2 != nullptr) m.icn2->restart_hold.ask();
    // ND: per band both channels with 1 - their hold, then the holds alone
    // (nothing restarts).
    for (std::size_t b = 0; b < MeterSources::kBands; ++b) {
        const BandMeter* band = m.nd[b];
        for (int c = 0; c < 2; ++c)
            write_band_channel(nd_histories[4 * b + static_cast<std::size_t>(c)], band, c,
                               duration);
        for (std::size_t c = 0; c < 2; ++c)
            nd_histories[4 * b + 2 + c].write(band != nullptr ? band->hold[c].get() : 1.0f, -1.0f,
                                              -1.0f, duration);
    }
    write_container(mb3_histories, m.mb3, m.mb3_hide_median, duration);
    write_container(hiyf1_histories, m.hiyf1, m.hiyf1_hide_median, duration);
}

void BlockStatistics::stereo_rows(float duration) {
    const MeterSources& m = sources;
    write_clip_rows(clip_histories, m.clip, m.clip_restart, duration);
    // The stereo boost and the multiband compressor: their energy ratios,
    // taken anew once the two have summed more than 10000 frames together.
    if (take_energy_ratios(m.stereo_boost, m.mb2_energy, stereo_boost_ratios)) {
        for (EnergyMeter* e : {m.stereo_boost, m.mb2_energy})
            if (e != nullptr) e->restart.ask();
    }
    stereo_boost_histories[0].write(stereo_boost_ratios[0], stereo_boost_ratios[1], -1.0f,
                                    duration);
    stereo_boost_histories[1].write(stereo_boost_ratios[0], -1.0f, -1.0f, duration);
    stereo_boost_histories[2].write(stereo_boost_ratios[1], -1.0f, -1.0f, duration);
    // The stereo processor (the second one with the first switch byte).
    {
        const auto* st = stereo_boost_image_path != 0 ? m.stereo_second : m.stereo;
        for (std::size_t pair = 0; pair < 2; ++pair) {
            const float a = st != nullptr ? (*st)[2 * pair].get() : 0.0f;
            const float b = st != nullptr ? (*st)[2 * pair + 1].get() : 0.0f;
            stereo_histories[3 * pair].write(a, b, -1.0f, duration);
            stereo_histories[3 * pair + 1].write(a, -1.0f, -1.0f, duration);
            stereo_histories[3 * pair + 2].write(b, -1.0f, -1.0f, duration);
        }
    }
    // The stereo delay.
    {
        const auto* d = m.stereo_delay;
        const float v0 = d != nullptr ? (*d)[0].get() : 1.0f;
        const float v1 = d != nullptr ? (*d)[1].get() : 1.0f;
        const float v2 = d != nullptr ? (*d)[2].get() : 1.0f;
        stereo_delay_histories[0].write(v0, -1.0f, -1.0f, duration);
        stereo_delay_histories[1].write(v1, -1.0f, 1.0f - v2, duration);
    }
}

void BlockStatistics::late_module_rows(float duration) {
    // The hard limiter of the latest block: its largest level and lowest
    // gain since the last tick.
    const MeterSources& m = sources;
    hard_limit_history.write(value_of(m.hard_limit_level, 0.0f) * 3.051851e-05f, -1.0f,
                             1.0f - value_of(m.hard_limit_hold, 1.0f), duration);
    if (m.hard_limit_restart != nullptr) m.hard_limit_restart->ask();
    // The hiss remover: the share of the input's magnitude it removes,
    // against a peak of the input that decays by 5 % a block.
    const float level = m.hiss != nullptr ? (*m.hiss)[1].get() : 0.0f;
    const float removed = m.hiss != nullptr ? (*m.hiss)[0].get() : 0.0f;
    hiss_peak = std::max(1e-6f, std::max(0.95f * hiss_peak, level));
    hiss_history.write(level > 0.0f ? 1.0f - removed / hiss_peak : 0.0f, -1.0f, -1.0f, duration);
}

}  // namespace vantrel
