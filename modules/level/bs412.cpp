#include "modules/level/bs412.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/dsp/band_splitter.h"
#include "engine/block_helpers.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/unit_clamp.h"
#include "engine/window_set.h"

namespace vantrel {

namespace {

// The processors' multiplex levels sit at this factor over the derived
// levels (their measurement's scale).
constexpr float kLevelScale = 3.012f;
constexpr float kSubcarrierWeight = 0.35355338f;  // half amplitude over the square root of 2

float cubed_speed(float v) {
    const float r = 1.0f - v;
    return 1.0f - r * r * r;
}

// A sample of the finished output in 16-bit units for the measurement:
// held at the 16-bit range, and nothing for a value far outside it (or not
// a number).
float measured_sample(float x) {
    return (x > -4e8f && x < 4e8f) ? std::clamp(x, -32768.0f, 32767.0f) : 0.0f;
}

}  // namespace

Bs412Module::Bs412Module(const Bs412Settings* bs412_settings,
                         const SinglebandCompressorSettings* speeds)
    : limiter_final_(std::make_unique<PowerLevelProcessor>()),
      limiter_preview_(std::make_unique<PowerLevelProcessor>()),
      limiter_deess_normal_(std::make_unique<PowerLevelProcessor>()),
      limiter_deess_preemp_(std::make_unique<PowerLevelProcessor>()),
      limiter_debass_normal_(std::make_unique<PowerLevelProcessor>()),
      limiter_debass_weighted_(std::make_unique<PowerLevelProcessor>()),
      bass_splitter_(std::make_unique<SpectralFilterModule>(0, 0, 0, uint8_t{0})),
      weighting_settings_(std::make_unique<FftFilterSettings>()) {
    for (PowerLevelProcessor* p : processors()) {
        PowerLevelSettings limiter = p->settings();
        limiter.gate_level = 0.0f;
        limiter.coupling = 1.0f;
        limiter.scaled_gains = 1;
        limiter.soft_knee = 0;
        p->configure(limiter);
    }
    if (bs412_settings != nullptr) {
        settings_ = *bs412_settings;
        has_settings_ = true;
    }
    if (speeds != nullptr) {
        speeds_ = *speeds;
        has_speeds_ = true;
    }
    configure_processors();
    // The loudness weighting: the low-frequency roll-off alone (an emphasis
    // of time constant 0 is flat).
    FftFilterSettings& ws = *weighting_settings_;
    ws.emphasis_time = 0;
    ws.curve_enabled = 0;
    ws.curve.reset();
    ws.curve.mode = 12;
    ws.curve.points.fill(0.0f);
    ws.curve.end_marker = -1;
    weighting_filter_ = std::make_unique<FftFilterModule>(uint8_t{0}, weighting_settings_.get());
    LoudnessWeighting weighting;
    weighting.low_cut = 1;
    weighting_filter_->prepare_weighting(weighting);
    EmphasisSetting flat;
    flat.custom_on = 1;
    flat.custom_time_us = 0.0f;
    weighting_filter_->take_emphasis(flat);
    Bs412Module::reset();
}

void Bs412Module::prepare(const Bs412Settings& bs412_settings,
                          const SinglebandCompressorSettings& speeds) {
    settings_ = bs412_settings;
    speeds_ = speeds;
    has_settings_ = has_speeds_ = true;
    configure_processors();
}

void Bs412Module::prepare(const StreamFormat& format, const Bs412Settings& bs412_settings,
                          const SinglebandCompressorSettings& speeds) {
    prepare(bs412_settings, speeds);
    sample_rate_ = format.rate;
    rate = format.rate;
    if (format.order != fft_order) set_fft_order(format.order);
    bass_splitter_->rate = rate;
    // The loudness weighting's rate, and its response designed for it.
    weighting_filter_->prepare(format);
    // The compatibility weighting takes off the band below a window falling
    // from 0 Hz to 300 Hz.
    bass_splitter_->band_window->upper_edge = 300.0f;
    bass_splitter_->band_window->upper_ramp_start = 0.0f;
    has_format_ = 1;
}

// The processors' speeds, peak ratios and modes, which the section and the
// speeds alone give: every limiter measures the multiplex at the BS.412
// speeds; the final limiter releases no slower than at rest and takes the
// section's rise limit; the de-basser's and the de-esser's limiters run
// three times as fast as the final limiter (the de-esser's after the
// preview's unclamped release).
void Bs412Module::configure_processors() {
    const SinglebandCompressorSettings& sp = speeds_;
    const std::array<PowerLevelProcessor*, 6> limiters = processors();
    // In the order of processors(): final, preview, the de-esser's normal
    // and pre-emphasised, the de-basser's normal and weighted limiter.
    std::array<PowerLevelSettings, 6> level;
    for (std::size_t i = 0; i < limiters.size(); ++i) {
        PowerLevelSettings& p = level[i];
        p = limiters[i]->settings();
        p.attack_speed = sp.B412Up;
        p.decay_speed = sp.B412Down;
        p.peak_ratio[0] = sp.B412RPA;
        p.mpx_limited = 1;
    }
    PowerLevelSettings& final_limiter = level[0];
    for (PowerLevelSettings* p : {&level[0], &level[1], &level[4], &level[5]})
        p->peak_ratio[1] = sp.B412RPA;
    final_decay_ = std::max(0.0f, sp.B412Down);
    final_limiter.decay_speed = final_decay_;
    final_limiter.rise_limit = settings_.rise_limit;
    for (PowerLevelSettings* p : {&level[4], &level[5]}) {
        p->attack_speed = cubed_speed(sp.B412Up);
        p->decay_speed = cubed_speed(final_decay_);
    }
    for (PowerLevelSettings* p : {&level[2], &level[3]}) {
        p->attack_speed = cubed_speed(sp.B412Up);
        p->decay_speed = cubed_speed(sp.B412Down);
    }
    for (std::size_t i = 0; i < limiters.size(); ++i) limiters[i]->configure(level[i]);
}

Bs412Module::~Bs412Module() = default;

std::array<PowerLevelProcessor*, 6> Bs412Module::processors() const {
    return {limiter_final_.get(),        limiter_preview_.get(),       limiter_deess_normal_.get(),
            limiter_deess_preemp_.get(), limiter_debass_normal_.get(), limiter_debass_weighted_.get()};
}

void Bs412Module::reset() {
    reset_history(0);
    long_term_.fill(LongTermState{});
    volume_gain = 1.0f;
    window_level = 0.0f;
    stage2_gain = 1.0f;
    measured_level = 0.0f;
    block_gain = 1.0f;
    feed_ = Feed{};
    for (FeedSlot& slot : feed_slots_) slot.sequence.store(-1, std::memory_order_relaxed);
    reset_request_.store(-1, std::memory_order_relaxed);
    consumed_energy = 0.0;
    reference_level = 32768.0f;
    rise_state = 0.0f;
}

void Bs412Module::reset_history(int64_t sequence) {
    history_total = 0;
    window_ring.clear();
    window_ring.shrink_to_fit();
    ring_length = -1;
    ring_index = 0;
    power_sum = 0.0f;
    volume_state = 1.0f;
    cached_mpx_rate = -1.0f;
    cached_rate = block_rate;
    spare = 1.0f;
    gain_floor = 1.0f;
    gain_tracker = 1.0f;
    history_epoch = sequence;
    reset_request_.store(sequence, std::memory_order_release);
}

void Bs412Module::set_fft_order(int32_t order) {
    set_order(order);
    bass_splitter_->set_fft_order_subblocks(order);
    weighting_filter_->set_fft_order(order);
}

// ------------------------------------------------------------------ logs

bool Bs412Module::prepare_logs() {
    if (logs_allocated_ != 0) return true;
    try {
        day_logs_.assign(static_cast<std::size_t>(kLogs - 1) * kLogEntries, -1.0f);
        peak_log_store_.reset(new std::atomic<float>[kLogEntries]);
    } catch (const std::bad_alloc&) {
        day_logs_.clear();
        day_logs_.shrink_to_fit();
        return false;
    }
    for (int32_t i = 0; i < kLogEntries; ++i)
        peak_log_store_[i].store(-1.0f, std::memory_order_relaxed);
    peak_log_.store(peak_log_store_.get(), std::memory_order_release);
    logs_allocated_ = 1;
    return true;
}

void Bs412Module::start_log_entry(int32_t index, float w, float f, float b, float a) {
    const float start[kLogs - 1] = {w, std::max(f, 1e-11f), b, a, a, 100.0f, 0.0f, 100.0f, 0.0f};
    for (int32_t k = 0; k < kLogs - 1; ++k) log(k)[index] = start[k];
    peak_log_store_[index].store(0.0f, std::memory_order_relaxed);
}

// ------------------------------------------------------------------ stage 1

void Bs412Module::process_stage1(const Bs412FirstCall& call) {
    const StreamFormat* format = call.block.format;
    float* x = call.pairs;
    if (!has_settings_ || !has_speeds_ || has_format_ == 0 || format == nullptr ||
        format->pool == nullptr || x == nullptr || call.block.aux_area == nullptr ||
        call.block.work_area == nullptr)
        return;
    // The weightings run at the set-up's FFT order; a block of another order
    // would be split over the wrong length, so it passes unchanged.
    if (format->order != fft_order) return;
    const int32_t frames = format->size;
    if (frames < 1 || frames > PowerLevelProcessor::kMaxFrames) return;
    const int32_t m = 2 * frames;
    const Bs412Levels& lv = call.levels;
    attach_context(call.block.context);
    take_long_term_state(call.sequence);
    deess_enabled = call.preemphasis != 0 ? 1 : 0;

    PowerLevelProcessor& p0 = *limiter_final_;
    const bool logs = logs_allocated_ != 0;

    // The input amplification.
    const float amp = 2.0f * settings_.B412Amp;
    for (int32_t i = 0; i < m; ++i) x[i] *= amp;

    // The volume factor from stage 2's long-term gain, a little lower once
    // the 60-second level nears the reference.
    const float w_vol =
        std::max(1e-4f, std::pow(volume_gain, 2.0f * settings_.B412Dow) -
                            0.02f * clamp01((window_level - 0.95f) * 20.0f));

    // The log entry of this quarter second.
    const float a_log = 200.0f * std::min(p0.gain_state().output_gain[0], 0.005f) * stage2_gain;
    if (logs) {
        int32_t index = log_index_.load(std::memory_order_relaxed);
        log(3)[index] = std::min(log(3)[index], a_log);
        log(4)[index] = std::max(log(4)[index], a_log);
        log_time += static_cast<float>(frames - format->overlap);
        if (log_time >= 0.25f * sample_rate_) {
            log_time -= 0.25f * sample_rate_;
            index = index + 1 >= kLogEntries ? 0 : index + 1;
            start_log_entry(index, w_vol, window_level, stage2_gain, a_log);
            log_index_.store(index, std::memory_order_release);
        }
        log(0)[index] = std::min(log(0)[index], w_vol);
        log(1)[index] = std::max(log(1)[index], window_level);
        log(2)[index] = std::min(log(2)[index], stage2_gain);
        log(3)[index] = std::min(log(3)[index], a_log);
        log(4)[index] = std::max(log(4)[index], a_log);
    }
    status[0] = status[1] = 1;

    // The final limiter's level; the de-basser's limiters follow it at
    // the de-basser ratio (at the speeds of the set-up).
    p0.set_block_target(target_of(w_vol * lv.final_level * kLevelScale));
    const int32_t final_target = p0.settings().target_level[0];
    for (PowerLevelProcessor* p : {limiter_debass_normal_.get(), limiter_debass_weighted_.get()})
        p->set_block_target(target_of(static_cast<float>(final_target) * lv.debasser_ratio));

    ScratchPool& pool = *format->pool;
    float d_mid = 1.0f;
    {
        ScopedSlot weighted(pool, "incoming_1770");
        if (weighted.get() != nullptr && weighted_copy(call, weighted.get()))
            d_mid = debass(call, x, weighted.get());
    }
    const bool deessed = deess_enabled != 0 && call.emphasis != nullptr &&
                         call.deemphasis != nullptr && deess(call, x);

    // The final multiplex limiter: after the de-esser's preview it releases
    // at the preview's unclamped speed.
    p0.set_release_speed(deessed ? speeds_.B412Down : final_decay_);
    p0.set_gate_level(d_mid * d_mid * kLevelScale * lv.base_level);
    p0.run(call.block.context, *format, x, x, x, frames, 0.0f, 0);

    // The de-emphasis takes back the pre-emphasis the de-esser mixed in.
    if (deessed) {
        if (call.deemphasis_setting != nullptr)
            call.deemphasis->take_emphasis(*call.deemphasis_setting);
        call.deemphasis->filter_stereo(call.block.context, *format, call.block.work_area, x, x);
    }
}

bool Bs412Module::weighted_copy(const Bs412FirstCall& call, float* weighted) {
    const StreamFormat& format = *call.block.format;
    const int32_t frames = format.size;
    float* x = call.pairs;
    if (settings_.B412CoBs != 0) {
        // Compatibility weighting: the block less its band below the
        // set-up's window.
        split_bands(*bass_splitter_, call.block.context, call.block.aux_area, call.block.work_area,
                    x, weighted, nullptr, frames, 0, 3, 1);
        return true;
    }
    ScopedSlot planar(*format.pool, "mus_1770");
    float* mus = planar.get();
    if (mus == nullptr) return false;
    deinterleave_block(x, mus, 2, frames);
    uint8_t toggle = 0;  // always left first
    weighting_filter_->process_channels(call.block.context, format, mus, mus, 2, toggle);
    interleave_block(mus, weighted, 2, frames);
    return true;
}

float Bs412Module::debass(const Bs412FirstCall& call, float* x, const float* weighted) {
    const StreamFormat& format = *call.block.format;
    const int32_t frames = format.size;
    ScratchPool& pool = *format.pool;
    ScopedSlot normal_slot(pool, "limited_normal 2");
    ScopedSlot weighted_slot(pool, "limited_1770");
    float* limited_normal = normal_slot.get();
    float* limited_weighted = weighted_slot.get();
    if (limited_normal == nullptr || limited_weighted == nullptr) return 1.0f;
    limiter_debass_normal_->run(call.block.context, format, x, x, limited_normal, frames, 0.0f, 0);
    limiter_debass_weighted_->run(call.block.context, format, weighted, x, limited_weighted, frames,
                                 0.0f, 0);
    // D: how much more the unweighted measurement limits than the weighted
    // one. C = 1 takes the whole sample down by it, C = 0 only the part the
    // weighting removes (the bass).
    const float c = settings_.B412DeBP;
    float d = 1.0f;
    float d_mid = 1.0f;
    for (int32_t i = 0; i < 2 * frames; ++i) {
        const float lw = std::fabs(limited_weighted[i]);
        if (lw > 1.0f) d = std::fabs(limited_normal[i]) / lw;
        const float g = std::min(1.0f, d);
        const float v = x[i];
        const float wv = weighted[i];
        x[i] = c * g * v + (1.0f - c) * (g * (v - wv) + wv);
        if (i == frames) d_mid = d;
    }
    if (logs_allocated_ != 0) {
        const int32_t index = log_index_.load(std::memory_order_relaxed);
        log(7)[index] = std::min(log(7)[index], d_mid);
        log(8)[index] = std::max(log(8)[index], d_mid);
    }
    return d_mid;
}

bool Bs412Module::deess(const Bs412FirstCall& call, float* x) {
    const StreamFormat& format = *call.block.format;
    const int32_t frames = format.size;
    const ModuleContextPair* ctx = call.block.context;
    float* spectrum = call.block.work_area;
    ScratchPool& pool = *format.pool;
    ScopedSlot s_processed(pool, "processed_temp");
    ScopedSlot s_normal(pool, "limited_normal");
    ScopedSlot s_preemp(pool, "limited_preemp");
    ScopedSlot s_processed_preemp(pool, "processed_preemp_temp");
    ScopedSlot s_incoming_preemp(pool, "incoming_preemp");
    float* processed = s_processed.get();
    float* limited_normal = s_normal.get();
    float* limited_preemp = s_preemp.get();
    float* processed_preemp = s_processed_preemp.get();
    float* incoming_preemp = s_incoming_preemp.get();
    if (processed == nullptr || limited_normal == nullptr || limited_preemp == nullptr ||
        processed_preemp == nullptr || incoming_preemp == nullptr)
        return false;
    PowerLevelProcessor& p0 = *limiter_final_;
    PowerLevelProcessor& p1 = *limiter_preview_;
    PowerLevelProcessor& p2 = *limiter_deess_normal_;
    PowerLevelProcessor& p3 = *limiter_deess_preemp_;

    // A preview of the final limiter.
    const int32_t final_target = p0.settings().target_level[0];
    p1.set_block_target(final_target);
    p1.run(ctx, format, x, x, processed, frames, 0.0f, 0);
    for (PowerLevelProcessor* p : {&p2, &p3})
        p->set_block_target(
            target_of(static_cast<float>(final_target) * 0.5f * call.levels.deesser_ratio));
    if (call.emphasis_setting != nullptr) call.emphasis->take_emphasis(*call.emphasis_setting);
    call.emphasis->filter_stereo(ctx, format, spectrum, processed, processed_preemp);
    p2.run(ctx, format, processed, processed, limited_normal, frames, 0.0f, 0);
    p3.run(ctx, format, processed_preemp, processed, limited_preemp, frames, 0.0f, 0);
    call.emphasis->filter_stereo(ctx, format, spectrum, x, incoming_preemp);
    // F: how much the pre-emphasised measurement limits relative to the flat
    // one; where it asks for nothing more (F = 1) the block becomes the
    // pre-emphasised block.
    float f = 1.0f;
    for (int32_t i = 0; i < 2 * frames; ++i) {
        const float ln = std::fabs(limited_normal[i]);
        if (ln > 1.0f) f = std::fabs(limited_preemp[i]) / ln;
        x[i] += f * (incoming_preemp[i] - x[i]);
    }
    if (logs_allocated_ != 0) {
        const int32_t index = log_index_.load(std::memory_order_relaxed);
        log(5)[index] = std::min(log(5)[index], f);
        log(6)[index] = std::max(log(6)[index], f);
    }
    return true;
}

// ------------------------------------------------------------------ stage 2

// The block's FFT order is not taken up here: the set-up step, which runs
// before the first block and on every reconfiguration, with no block in
// flight, sets it for both stages. Re-ordering inside a block would rebuild
// the weightings that stage 1 of a later block may be using on another chain;
// stage 1 passes a block of another order unchanged.
void Bs412Module::process_stage2(const Bs412SecondCall& call) {
    const StreamFormat* format = call.block.format;
    float* x = call.pairs;
    if (!has_settings_ || format == nullptr || x == nullptr || format->windows == nullptr) return;
    const int32_t n = format->size;
    if (n < 1 || format->windows->built_size != n) return;
    const float head = settings_.B412Head;
    const float fm = call.levels.output_rate;
    const float l_ref = call.levels.reference;
    reference_level = l_ref;

    block_rate = format->rate;
    if (fm != cached_mpx_rate || block_rate != cached_rate) {
        reset_history(call.sequence);
        cached_mpx_rate = fm;
    }
    const int32_t d = n - format->overlap;
    if (d < 1 || !(block_rate > 0.0f) || !(fm > 0.0f) || !(l_ref > 0.0f)) return;
    const int32_t e =
        std::max(1, static_cast<int32_t>(block_rate * (60.0f / static_cast<float>(d))));
    if (e != ring_length) {
        window_ring.assign(static_cast<std::size_t>(e), 0.0f);
        ring_length = e;
        ring_index %= e;  // a shorter ring keeps the index inside it
    }

    // What the collect thread had measured kFeedLag blocks ago.
    double energy = 0.0;
    int64_t total = 0;
    if (read_feed(call.sequence - kFeedLag, energy, total)) {
        if (call.sequence - kFeedLag >= history_epoch) {
            history_total = total;
            power_sum = static_cast<float>(energy - consumed_energy);
        }
        consumed_energy = energy;
    }

    // The 60-second level relative to the reference.
    const float f = static_cast<float>(
        std::sqrt(static_cast<double>(history_total) * (1.0 / 60.0) / fm) / l_ref);
    measured_level = f;

    // The block's own multiplex energy, its window undone.
    const float* pw = format->windows->inv_window;
    float s = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const float l = x[2 * i];
        const float r = x[2 * i + 1];
        const float sum = 0.5f * (l + r) * pw[i];
        const float dif = kSubcarrierWeight * (l - r) * pw[i];
        s += sum * sum + dif * dif;
    }
    window_ring[static_cast<std::size_t>(ring_index)] = power_sum;
    power_sum = 0.0f;
    const float k = clamp01(25.0f * (f - 0.96f));
    const float p = s * (1.25f + 0.75f * k) / static_cast<float>(n);
    const float u = std::sqrt(p);

    // The budget: for ten candidate levels A_i, the gain that lets the rest
    // of the 60-second window stay at A_i, whatever part of it is already
    // spent.
    const int32_t h = static_cast<int32_t>(static_cast<float>(d) * fm / block_rate);
    // Energies of a whole window run to about 1e14: the walk sums them in
    // double precision.
    const double big_r = static_cast<double>(e) * h;
    const float o = volume_state;
    const double lo2 = static_cast<double>(l_ref * o) * (l_ref * o);
    float a0 = l_ref;
    float v = 1.0f;
    float c_last = 1.0f;
    for (int32_t i = 0; i < 10; ++i) {
        const float a = l_ref * (1.0f - 0.09f * head + 0.01f * head * static_cast<float>(i));
        if (i == 0) a0 = a;
        const double allowed = big_r * a * a;
        float sum_d = 0.0f;
        int32_t offsets = 0;
        for (int32_t off = 0; off < 10; off += (i == 0 ? 1 : 9)) {
            double energy_spent = static_cast<double>(off) * e * lo2 + static_cast<double>(p) * h;
            // The smallest allowed power over the splits (the gain is
            // monotonic in it, so one square root serves).
            float q_min = INFINITY;
            int32_t at = ring_index;
            for (int32_t j = 0; j < e; ++j) {
                const double remaining = big_r - static_cast<double>(j) * h;
                if (remaining > 0.0)
                    q_min =
                        std::min(q_min, static_cast<float>((allowed - energy_spent) / remaining));
                energy_spent += window_ring[static_cast<std::size_t>(at)];
                at = at == 0 ? e - 1 : at - 1;
            }
            const float gain =
                a > 0.0f ? std::min(1.0f, std::sqrt(std::max(1.0f, q_min)) / a) : 1.0f;
            sum_d += gain;
            ++offsets;
        }
        const float c_i = std::min(1.0f, std::max(0.01f, sum_d / static_cast<float>(offsets)));
        const float fi = static_cast<float>(i + 1);
        v = std::min(v, std::max(c_i, gain_floor * (1.0f - fi * fi * 3e-6f)));
        c_last = c_i;
    }
    gain_floor = v;
    v = std::min(v, c_last);

    // The block gain before its rise limit.
    const float e60 = 60.0f * fm;
    const float l2 = l_ref * l_ref;
    const float aj = std::sqrt(
        (s / l2) / std::max(1e-9f, e60 * (1.0f - static_cast<float>(history_total) / (l2 * e60))));
    const float ak = std::sqrt(static_cast<float>(n) / (s + 1.0f) * l2 * o * o);
    const float root = std::max(v, std::cbrt(std::min({1.0f, aj, ak})));
    float g = root * root * root;

    // The long-term volume for stage 1: towards 1 while the level stays
    // under the first candidate, never above the gain floor.
    const float a_vol = a0 > 0.0f ? std::max(0.0f, (a0 - u) / a0) : 0.0f;
    volume_state = std::min(o + (1.0f - o) * 0.02f * (0.999f * a_vol + 0.001f), gain_floor);
    spare = 1.0f;
    ring_index = ring_index + 1 >= e ? 0 : ring_index + 1;

    // The rise limit: the gain falls at once and rises at most by s^q per
    // block.
    const float q = static_cast<float>(n - kBaseHop) / 2048.0f;
    const float t = gain_tracker;
    const float rs = rise_state;
    const float step = std::pow(1.0005f - 3e-4f * rs * rs, q);
    if (g > t * step) g = t * step;
    gain_tracker = std::max(g, t * (1.0f - 0.01f * q));
    block_gain = g;
    rise_state = clamp01(rs + 0.00125f * q + 16.0f * (gain_tracker - t));

    for (int32_t i = 0; i < 2 * n; ++i) x[i] *= g;
    // What stage 1 of block sequence + kStateLag takes.
    long_term_[static_cast<std::size_t>(floor_mod(call.sequence, kStateSlots))] =
        LongTermState{call.sequence, volume_state, measured_level, block_gain};
}

void Bs412Module::take_long_term_state(int64_t sequence) {
    // Stage 2 of this block's predecessor may still run on another chain;
    // that of the block before it has always finished.
    const LongTermState& s =
        long_term_[static_cast<std::size_t>(floor_mod(sequence - kStateLag, kStateSlots))];
    if (s.sequence != sequence - kStateLag) return;  // stage 2 did not run: keep the last state
    volume_gain = s.volume;
    window_level = s.window_level;
    stage2_gain = s.gain;
}

// ------------------------------------------------------------ measurement

void Bs412Module::begin_power_block(int64_t sequence, float feed_rate) {
    const int64_t request = reset_request_.load(std::memory_order_acquire);
    if (request > feed_.reset_done && request <= sequence) {
        feed_.history.clear();
        feed_.history_length = -1;
        feed_.history_position = 0;
        feed_.history_total = 0;
        feed_.reset_done = request;
    }
    // The history spans 60 seconds of the samples measured, so its length
    // follows their own rate, the output's, rather than a rate kept in the
    // settings: the two could only part if the output ran at another rate.
    feed_.rate = feed_rate;
    feed_.block_energy = 0.0f;
}

void Bs412Module::add_power(float p, float peak) {
    Feed& fd = feed_;
    fd.block_energy += p;
    fd.block_counter = (fd.block_counter + 1) & 255;
    fd.block_power += p;
    if (fd.block_counter == 0) {
        // A 256-sample energy into the 60-second history.
        const int32_t len = static_cast<int32_t>((fd.rate * 60.0f + 128.0f) * (1.0f / 256.0f));
        if (len != fd.history_length) {
            fd.history.assign(static_cast<std::size_t>(std::max(len, 1)), 0);
            fd.history_length = len;
            fd.history_position = 0;
            fd.history_total = 0;
        }
        // (256 samples held at the 16-bit range stay far inside int64.)
        const int64_t value = static_cast<int64_t>(fd.block_power);
        fd.block_power = 0.0f;
        int64_t& slot = fd.history[static_cast<std::size_t>(fd.history_position)];
        fd.history_total = fd.history_total - slot + value;
        slot = value;
        fd.history_position =
            fd.history_position + 1 >= std::max(fd.history_length, 1) ? 0 : fd.history_position + 1;
    }
    std::atomic<float>* peaks = peak_log_.load(std::memory_order_acquire);
    if (peaks != nullptr) {
        std::atomic<float>& cell = peaks[log_index_.load(std::memory_order_acquire)];
        const float v = peak / 32768.0f;
        if (v > cell.load(std::memory_order_relaxed)) cell.store(v, std::memory_order_relaxed);
    }
}

void Bs412Module::push_power_sample(float x) {
    const float v = measured_sample(x);
    const float m = (x == x) ? std::fabs(x) : 0.0f;
    add_power(v * v, m);
}

void Bs412Module::push_stereo_power(float left, float right) {
    const float l = measured_sample(left);
    const float r = measured_sample(right);
    const float sum = std::fabs(l + r) * 0.5f;
    const float dif = std::fabs(l - r) * 0.5f * 0.70710677f;
    add_power(sum * sum + dif * dif, std::max(std::fabs(l), std::fabs(r)));
}

void Bs412Module::end_power_block(int64_t sequence) {
    feed_.energy += static_cast<double>(feed_.block_energy);
    // Stage 2 reads an entry only once its block number is published, and
    // no entry is rewritten while the block it is read for can still read it
    // (the ring holds twice the lag).
    FeedSlot& slot = feed_slots_[static_cast<std::size_t>(floor_mod(sequence, kFeedSlots))];
    slot.sequence.store(-1, std::memory_order_release);
    slot.energy.store(feed_.energy, std::memory_order_relaxed);
    slot.history_total.store(feed_.history_total, std::memory_order_relaxed);
    slot.sequence.store(sequence, std::memory_order_release);
}

bool Bs412Module::read_feed(int64_t sequence, double& energy, int64_t& total) const {
    if (sequence < 0) return false;
    const FeedSlot& slot = feed_slots_[static_cast<std::size_t>(floor_mod(sequence, kFeedSlots))];
    if (slot.sequence.load(std::memory_order_acquire) != sequence) return false;
    energy = slot.energy.load(std::memory_order_relaxed);
    total = slot.history_total.load(std::memory_order_relaxed);
    return true;
}

}  // namespace vantrel
