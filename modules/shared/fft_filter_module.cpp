/*
 * Shapes audio in the frequency domain by multiplying each FFT bin with a precomputed factor built
 * from an emphasis curve, an optional equalizer curve and optional loudness weighting.
 * Constructors and prepare calls only choose the inputs; design_response() turns them into tables
 * and returns early while nothing it depends on has changed, so the processing calls run it for
 * every block. Planar channels go through process_channels(), which can also apply a complex
 * response with phase, while interleaved stereo goes through filter_stereo() and the optional
 * tonal reduction. Format and emphasis must be taken before the design, because transform size,
 * rate and time constant all feed the tables.
 */
#include "modules/shared/fft_filter_module.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/block_helpers.h"
#include "settings/engine_settings.h"
#include "engine/dsp/log_curve.h"
#include "engine/float_convert.h"

namespace vantrel {
namespace {

constexpr double kPiD = 3.14159265358979323846;

// One corner of a weighting curve; factor is a linear amplitude multiplier, not decibels.
struct Breakpoint {
    float hz;
    float factor;
};

// Low-frequency roll-off of the weighting (linear between breakpoints).
constexpr Breakpoint kLowCut[] = {
    {0.0f, 0.02f},    {10.0f, 0.063f},  {20.0f, 0.224f}, {30.0f, 0.4f},
    {40.0f, 0.53f},   {50.0f, 0.631f},  {60.0f, 0.724f}, {80.0f, 0.794f},
    {100.0f, 0.861f}, {200.0f, 0.966f}, {300.0f, 1.0f},
};
// High-frequency shelf of the weighting, from 400 Hz up.
constexpr Breakpoint kHighShelf[] = {
    {400.0f, 1.0f},   {500.0f, 1.03f},  {750.0f, 1.1f},   {1000.0f, 1.23f},
    {1500.0f, 1.35f}, {2000.0f, 1.43f}, {3000.0f, 1.51f}, {4000.0f, 1.57f},
};

// Interpolates linearly between neighbouring rows and holds the end factors outside the table, so
// rows must stand in ascending hz. In kLowCut, 25 Hz lies halfway between 20 Hz (0.224) and 30 Hz
// (0.4) and gives 0.312.
template <std::size_t K>
float piecewise(const Breakpoint (&table)[K], float f) {
    if (f <= table[0].hz) return table[0].factor;
    for (std::size_t i = 1; i < K; ++i) {
        if (f < table[i].hz) {
            const Breakpoint& a = table[i - 1];
            const Breakpoint& b = table[i];
            return a.factor + (f - a.hz) * (b.factor - a.factor) / (b.hz - a.hz);
        }
    }
    return table[K - 1].factor;
}

}  // namespace

// Keeps pointers into the settings instead of copying them, so the settings must outlive the
// module, and a later change to them is seen by the next design. With null there is no equalizer
// curve and construct() points the emphasis choice at the chain's.
FftFilterModule::FftFilterModule(uint8_t pre, const FftFilterSettings* s) {
    if (s != nullptr) {
        emphasis_time_ = &s->emphasis_time;
        curve_enabled_byte_ = &s->curve_enabled;
        curve_ = &s->curve;
    }
    pre_emphasis_ = pre;
    construct();
}

FftFilterModule::FftFilterModule(uint8_t pre, const SidechainEqSettings* s) {
    if (s != nullptr) {
        emphasis_time_ = &s->word;
        curve_enabled_byte_ = &s->AgPeqOn;
        curve_ = &s->AgPEQ;
    }
    pre_emphasis_ = pre;
    construct();
}

// Unlike the other constructors this copies the record and points at the module's own copy, so the
// caller's record may go away; prepare() with a new record refreshes that copy.
FftFilterModule::FftFilterModule(uint8_t pre, const PreEmphasisRecord* s) {
    if (s != nullptr) {
        emphasis_record_ = *s;
        has_emphasis_record_ = true;
        emphasis_time_ = &emphasis_record_.FmPreTm;
        curve_enabled_word_ = &emphasis_record_.word;
        curve_ = &emphasis_record_.curve;
    }
    pre_emphasis_ = pre;
    construct();
}

FftFilterModule::FftFilterModule(uint8_t pre, const FlatFilterCurve* s) {
    if (s != nullptr) {
        emphasis_time_ = &s->word;
        curve_enabled_byte_ = &s->flag;
        curve_ = &s->curve;
    }
    pre_emphasis_ = pre;
    construct();
}

void FftFilterModule::construct() {
    // Without a record of its own the filter takes the chain's choice.
    if (emphasis_time_ == nullptr) emphasis_time_ = &chain_emphasis_time_;
    // A starting size only; take_format() replaces it with the order of the stream.
    set_order(11);
    FftFilterModule::reset();
    weighting_mode_ = 0;
    complex_active_ = 0;
    // Impossible key values make the first design_response() miss its cache and build the tables.
    cached_a_ = cached_b_ = cached_rate_ = -1.0f;
    cached_size_ = -1;
    std::fill(std::begin(magnitude_table_), std::end(magnitude_table_), 1.0f);
    std::fill(std::begin(complex_response_), std::end(complex_response_), 0.0f);
    std::fill(std::begin(curve_db_), std::end(curve_db_), 0.0f);
}

FftFilterModule::~FftFilterModule() = default;

// Returns the emphasis and weighting switches to neutral but leaves weighting_mode_ and the tables
// alone; the next design notices the changed switches through its cache key.
void FftFilterModule::reset() {
    shelved_emphasis_ = 0;
    custom_time_constant_ = 0;
    weight_high_shelf_ = 0;
    weight_low_cut_ = 0;
    weight_deemphasised_ = 0;
    tonal_strength_ = 0.0f;
    allow_complex_ = 0;
    time_constant_us_ = 25.0f;
}

void FftFilterModule::prepare(const PreEmphasisRecord& record) {
    // Ignored by a module built without a record. The pointers set at construction already aim at
    // this member, so overwriting it is enough, and the next design picks up the values.
    if (has_emphasis_record_) emphasis_record_ = record;
}

void FftFilterModule::prepare(const StreamFormat& format) {
    take_format(format);
    design_response(curve_);
}

void FftFilterModule::prepare(const StreamFormat& format, const EmphasisSetting& setting) {
    // Remembered as well as applied, so that filter() can return to it on calls that bring no
    // emphasis of their own.
    setup_emphasis_ = setting;
    has_setup_emphasis_ = true;
    take_emphasis(setting);
    prepare(format);
}

bool FftFilterModule::curve_on() const {
    if (curve_ == nullptr) return false;
    if (curve_enabled_byte_ != nullptr) return *curve_enabled_byte_ != 0;
    if (curve_enabled_word_ != nullptr) return *curve_enabled_word_ != 0;
    return false;
}

void FftFilterModule::take_format(const StreamFormat& format) {
    rate = format.rate;
    set_order(std::clamp(format.order, 1, kMaxOrder));
}

// Emphasis gain is sqrt(1 + a f^2) / sqrt(1 + b f^2), with a and b the squared inverse corner
// frequencies. The first match wins: shelved, then custom time constant, then the numbered choice.
// With none, a stays at 1e-17, which vanishes beside 1 in float at audio frequencies, so the gain
// is flat.
void FftFilterModule::design_response(const EqualizerCurve* c) {
    float a = 1e-17f;
    float b = 0.0f;
    float fc = 0.0f;
    const int32_t choice = emphasis_time_ != nullptr ? *emphasis_time_ : -1;
    if (shelved_emphasis_ != 0) {
        // The nonzero b makes the rise level off: far above both corners the gain approaches
        // sqrt(a / b), about 4.1.
        a = 2.220661e-7f;
        b = 1.3210964e-8f;
    } else if (custom_time_constant_ != 0) {
        // Microseconds to 2 pi t in seconds: 25 gives 1.571e-4, so a is 2.467e-8 and the gain at
        // 10 kHz is sqrt(3.467), about 1.86.
        const float t = time_constant_us_ * 6.283185308000554e-6f;
        a = t * t;
    } else if (choice == 0) {
        // a is 1 / fc^2, here for 50 microseconds and in the next branch for 75. Only these two
        // branches set fc, which the complex response needs.
        a = 9.869604e-8f;
        fc = 3183.0989f;
    } else if (choice == 1) {
        a = 2.220661e-7f;
        fc = 2122.066f;
    }
    // The complex response exists only for de-emphasis with a numbered choice; shelved and custom
    // emphasis leave fc at 0 and stay magnitude-only.
    const uint8_t use_complex = (pre_emphasis_ == 0 && fc > 0.0f && allow_complex_ != 0) ? 1 : 0;
    const bool curve_flag = curve_on() && c != nullptr;
    const int32_t changes = curve_flag ? c->change_counter : 0;
    const int32_t n = fft_size;
    const int32_t half = half_size;
    // Every input of the tables must be part of this key, or a change to it goes unnoticed. The
    // equalizer curve is represented by its change_counter alone, so an edit has to change the
    // counter too. fc needs no entry: it matters only with use_complex set, and there a already
    // tells the two choices apart.
    if (a == cached_a_ && b == cached_b_ && rate == cached_rate_ &&
        weight_high_shelf_ == cached_high_shelf_ && weight_low_cut_ == cached_low_cut_ &&
        weight_deemphasised_ == cached_deemphasised_ && weighting_mode_ == cached_weighting_mode_ &&
        (curve_flag ? 1 : 0) == cached_curve_flag_ &&
        (!curve_flag || changes == cached_change_count_) && n == cached_size_ &&
        use_complex == cached_complex_) {
        return;
    }
    cached_a_ = a;
    cached_b_ = b;
    cached_rate_ = rate;
    cached_high_shelf_ = weight_high_shelf_;
    cached_low_cut_ = weight_low_cut_;
    cached_deemphasised_ = weight_deemphasised_;
    cached_weighting_mode_ = weighting_mode_;
    cached_curve_flag_ = curve_flag ? 1 : 0;
    cached_change_count_ = changes;
    cached_size_ = n;
    cached_complex_ = use_complex;
    complex_active_ = use_complex;

    if (curve_flag) log_curve_to_bins(*c, rate, n, curve_db_, 0);
    auto emphasis = [&](float f) {
        return std::sqrt(1.0f + a * f * f) / std::sqrt(1.0f + b * f * f);
    };
    // Covers bins 0 to half - 1; bin half has no table entry. At 48000 Hz and n = 2048, bin 100
    // stands for 2343.75 Hz.
    for (int32_t i = 0; i < half; ++i) {
        const float f = static_cast<float>(i) * rate / static_cast<float>(n);
        float m;
        if (weighting_mode_ != 0) {
            m = weight_low_cut_ != 0 ? piecewise(kLowCut, f) : 1.0f;
            // Replacing m instead of multiplying loses nothing, since the low cut has already
            // reached 1 at 300 Hz.
            if (weight_high_shelf_ != 0 && f >= 400.0f) m = piecewise(kHighShelf, f);
            if (weight_deemphasised_ != 0 && use_complex == 0) m /= emphasis(f);
        } else if (use_complex != 0) {
            // The complex response carries the whole de-emphasis, so a magnitude here as well
            // would apply it twice.
            m = 1.0f;
        } else {
            m = pre_emphasis_ != 0 ? emphasis(f) : 1.0f / emphasis(f);
        }
        // Decibels to an amplitude factor: 6 dB gives 10^0.3, about 1.995.
        if (curve_flag) m *= std::pow(10.0f, 0.05f * curve_db_[i]);
        magnitude_table_[i] = m;
    }

    if (use_complex != 0) {
        // The response is designed at 8 times the rate over 8 times the length, so its bin spacing
        // equals the block's: at 48000 Hz and n = 2048, 384000 / 16384 and 48000 / 2048 are both
        // 23.4375 Hz. Its low bins can therefore be used directly. The two extra floats hold the
        // last bin of the packed spectrum.
        const int32_t len = 8 * n;
        std::fill(complex_response_, complex_response_ + len + 2, 0.0f);
        const double t =
            std::tan(kPiD * static_cast<double>(fc) / (8.0 * static_cast<double>(rate)));
        // First-order low-pass by the bilinear transform, with tan() prewarping the corner. Gain
        // at 0 Hz is 2 gb / (1 + ga) = 1, so only the treble is lowered.
        const double gb = t / (1.0 + t);
        const double ga = (t - 1.0) / (1.0 + t);
        double x1 = 0.0;
        double y1 = 0.0;
        // Runs a unit impulse through the recursion; the transform of the resulting impulse
        // response is the filter's complex frequency response.
        for (int32_t i = 0; i < len; ++i) {
            const double x = i == 0 ? 1.0 : 0.0;
            const double y = gb * (x + x1) - ga * y1;
            complex_response_[i] = static_cast<float>(y);
            x1 = x;
            y1 = y;
        }
        fft_forward_in_place(*this, complex_response_, fft_order + 3);
        // Zeroing bin half makes process_channels() remove that bin from the block whenever the
        // complex response is active.
        complex_response_[2 * half] = 0.0f;
        complex_response_[2 * half + 1] = 0.0f;
    }
}

// The caller's spectrum buffer is working space and is overwritten. On a null buffer, or without
// scratch_left, the output is left untouched.
void FftFilterModule::filter_stereo(const ModuleContextPair* context, const StreamFormat& format,
                                    float* spectrum, const float* input, float* output) {
    attach_context(context);
    take_format(format);
    if (spectrum == nullptr || input == nullptr || output == nullptr || scratch_left == nullptr)
        return;
    fft_forward_stereo_interleaved(spectrum, fft_order, input);
    apply_weighting(spectrum);
    fft_inverse_stereo_interleaved(spectrum, fft_order, output);
}

void FftFilterModule::apply_weighting(float* spectrum) {
    design_response(curve_);
    const int32_t half = half_size;
    for (int32_t i = 0; i < half; ++i) {
        // Four floats per bin: real and imaginary part of channel 0, then of channel 1.
        float* p = spectrum + 4 * i;
        const float m = magnitude_table_[i];
        p[0] *= m;
        p[1] *= m;
        p[2] *= m;
        p[3] *= m;
    }
    // The tonal reduction below is optional; the negated test also skips it for a NaN strength.
    if (!(tonal_strength_ > 0.0f) || rate <= 0.0f) return;

    const int32_t n = fft_size;
    // The 300 to 1500 Hz search range in bins: 12 to 64 at 48000 Hz and n = 2048. Keeping lo at 1
    // or more makes the write to peak - 1 below stay inside the array. Very short transforms can
    // leave hi below lo, and then no reduction happens.
    const int32_t lo =
        std::max(1, truncate_to_range(300.0f * static_cast<float>(n) / rate, 0, half));
    const int32_t hi =
        std::min(half - 1, truncate_to_range(1500.0f * static_cast<float>(n) / rate, 0, half));
    if (hi < lo) return;
    auto magnitude = [&](int32_t k, int ch) {
        const float re = spectrum[4 * k + 2 * ch];
        const float im = spectrum[4 * k + 2 * ch + 1];
        return std::sqrt(re * re + im * im);
    };
    // The whole-spectrum magnitude sums of both channels in one pass (each
    // channel's sum in bin order).
    float totals[2] = {1.0f, 1.0f};
    for (int32_t k = 0; k < half; ++k) {
        totals[0] += magnitude(k, 0);
        totals[1] += magnitude(k, 1);
    }
    float gains[2];
    for (int ch = 0; ch < 2; ++ch) {
        float* mag = bin_magnitudes_[ch];
        for (int32_t k = lo; k <= hi; ++k) mag[k] = magnitude(k, ch);
        float p1 = 1.0f;
        float p4 = 1.0f;
        // Finds the four strongest peaks in turn, blanking each with its two neighbours so that
        // one peak's skirt is not counted as the next peak. If no bin exceeds 1, peak stays 0,
        // nothing is blanked and best remains 1.
        for (int pass = 0; pass < 4; ++pass) {
            float best = 1.0f;
            int32_t peak = 0;
            for (int32_t k = lo; k < hi; ++k) {
                if (mag[k] > best) {
                    best = mag[k];
                    peak = k;
                }
            }
            if (peak > 0) {
                mag[peak - 1] = 0.0f;
                mag[peak] = 0.0f;
                if (peak + 1 <= hi) mag[peak + 1] = 0.0f;
            }
            if (pass == 0) p1 = best;
            if (pass == 3) p4 = best;
        }
        // Peaks count as tonal only when they stand well above the fourth: p1 = 100 and p4 = 10
        // give a level of max(30, 25) = 30. Four equal peaks give three times their height, so
        // nothing is clipped.
        const float level = std::max(3.0f * p4, 0.25f * p1);
        const float total = totals[ch];
        float in_range = 0.0f;
        float clipped = 0.0f;
        for (int32_t k = lo; k < hi; ++k) {
            // Computed afresh because the peak search has blanked entries of mag.
            const float m = magnitude(k, ch);
            in_range += m;
            clipped += std::min(m, level);
        }
        // r is the share of the total magnitude left after clipping the peaks. With total 200,
        // in_range 120 and clipped 50 it is 130 / 200 = 0.65, and r * r = 0.4225; a strength of
        // 0.5 then holds the gain at 0.5.
        const float r = std::min(1.0f, (total - in_range + clipped) / total);
        gains[ch] = std::max(1.0f - tonal_strength_, r * r);
    }
    // Each channel's gain applies to its whole spectrum, not just the searched range, so the
    // spectral shape is kept.
    for (int32_t i = 0; i < half; ++i) {
        float* p = spectrum + 4 * i;
        p[0] *= gains[0];
        p[1] *= gains[0];
        p[2] *= gains[1];
        p[3] *= gains[1];
    }
}

// Channels are planar, kChannelStride floats apart. toggle selects ascending (0) or descending
// order and flips on each call that gets past the argument checks, so the caller must keep it
// between blocks for the order to alternate.
void FftFilterModule::process_channels(const ModuleContextPair* context, const StreamFormat& format,
                                       const float* input, float* output, int32_t channels,
                                       uint8_t& toggle) {
    attach_context(context);
    take_format(format);
    design_response(curve_);
    if (input == nullptr || output == nullptr || channels <= 0) return;
    const int32_t half = half_size;
    const bool down = toggle != 0;
    toggle = down ? 0 : 1;
    for (int32_t step = 0; step < channels; ++step) {
        const int32_t ch = down ? channels - 1 - step : step;
        const float* in = input + static_cast<std::ptrdiff_t>(ch) * kChannelStride;
        float* out = output + static_cast<std::ptrdiff_t>(ch) * kChannelStride;
        if (in == out) {
            fft_forward_in_place(*this, out, fft_order);
        } else {
            fft_forward_into(*this, in, out, fft_order);
        }
        for (int32_t i = 0; i < half; ++i) {
            out[2 * i] *= magnitude_table_[i];
            out[2 * i + 1] *= magnitude_table_[i];
        }
        if (complex_active_ != 0) {
            // Unlike the magnitude loop this includes bin half. Both parts are read first, because
            // the first write would otherwise spoil the second product.
            for (int32_t i = 0; i <= half; ++i) {
                const float re = out[2 * i];
                const float im = out[2 * i + 1];
                const float hr = complex_response_[2 * i];
                const float hi = complex_response_[2 * i + 1];
                out[2 * i] = re * hr - im * hi;
                out[2 * i + 1] = re * hi + im * hr;
            }
        }
        inverse_fft(out, fft_order);
    }
}

// Builds the table of settings per slot, indexed from kFirstEmphasisSlot; fields not assigned here
// keep their value-initialized state. With both pre-emphasis switches off, only the spike time
// constant is handed out.
EmphasisSettings emphasis_settings_for(const EmphasisSwitches& switches) {
    EmphasisSettings settings{};
    auto at = [&settings](int32_t slot) -> EmphasisSetting& {
        return settings[static_cast<std::size_t>(slot - kFirstEmphasisSlot)];
    };
    if (switches.fm_preemphasis == 0 && switches.am_preemphasis == 0) {
        for (int32_t slot : {123, 126, 128, 129}) {
            at(slot).custom_on = switches.spike_on;
            at(slot).custom_time_us = switches.spike_time_us;
        }
        at(130).custom_on = switches.spike_on;
        return settings;
    }
    // A slot may receive both am_curve and fm_curve; design_response() then lets a nonzero
    // am_curve win.
    for (int32_t slot : {123, 125, 126, 128, 129, 130}) at(slot).am_curve = switches.am_preemphasis;
    for (int32_t slot = 126; slot <= 130; ++slot) at(slot).fm_curve = switches.fm_curve;
    at(123).fm_curve = switches.fm_curve;
    for (int32_t slot : {124, 127}) {
        at(slot).custom_time_us = switches.spike_time_us;
        at(slot).custom_on = switches.spike_any_on;
    }
    // The nonlinear option passes only while FM pre-emphasis is on.
    const uint8_t nonlinear = switches.fm_preemphasis != 0 ? switches.deemphasis_nonlinear : 0;
    at(126).non_linear = nonlinear;
    at(127).non_linear = nonlinear;
    return settings;
}

// Copies the choices without redesigning; the next design_response() compares them with its key.
// fm_curve is taken only when the module has no emphasis setting of its own, otherwise that
// setting keeps deciding.
void FftFilterModule::take_emphasis(const EmphasisSetting& e) {
    shelved_emphasis_ = e.am_curve != 0 ? 1 : 0;
    custom_time_constant_ = e.custom_on != 0 ? 1 : 0;
    time_constant_us_ = e.custom_time_us;
    allow_complex_ = e.non_linear != 0 ? 1 : 0;
    if (emphasis_time_ == &chain_emphasis_time_) chain_emphasis_time_ = e.fm_curve;
}

// Switches the design to weighting mode, where emphasis enters only through the deemphasised flag.
// reset() clears the weights but not this mode.
void FftFilterModule::prepare_weighting(const LoudnessWeighting& w) {
    weighting_mode_ = 1;
    weight_low_cut_ = w.low_cut;
    weight_high_shelf_ = w.high_shelf;
    weight_deemphasised_ = w.deemphasised;
    tonal_strength_ = w.tonal_strength;
}

LoudnessWeighting FftFilterModule::weighting() const {
    LoudnessWeighting w;
    w.low_cut = weight_low_cut_;
    w.high_shelf = weight_high_shelf_;
    w.deemphasised = weight_deemphasised_;
    w.tonal_strength = tonal_strength_;
    return w;
}

void FftFilterModule::filter(const FilterCall& call) {
    if (call.block.format == nullptr) return;
    // The call's emphasis comes before the one from set-up; with neither, the current state stays.
    if (call.emphasis != nullptr)
        take_emphasis(*call.emphasis);
    else if (has_setup_emphasis_)
        take_emphasis(setup_emphasis_);
    // Without a caller's toggle each call starts from 0, so channels run in ascending order every
    // time.
    uint8_t own_toggle = 0;
    uint8_t& toggle = call.toggle != nullptr ? *call.toggle : own_toggle;
    process_channels(call.block.context, *call.block.format, call.source, call.destination,
                     call.block.channels, toggle);
}

}  // namespace vantrel
