/*
 * Produces the pilot, stereo subcarrier, RDS carrier and biphase data one sample at a time, and
 * passes station settings on to the group builders. A rate call fills the table set not in use
 * under a mutex and raises a flag; generate_bits swaps to that set when it sees the flag. At every
 * sixteenth base period it fetches a bit from the scheduler, codes it differentially and restarts
 * the symbol shape. Entries waiting in the locked-carrier queue come first and hold that path
 * still. Polar stereo and quadrature do not rebuild the tables themselves, so they must be set
 * before the rate call or a refresh.
 */
#include "mpx/rds_encoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr float kTwoPiFloat = 6.2831855f;
constexpr int kBitPeriods = 16;  // base periods per RDS bit

// Samples of one RDS bit: 16 base periods, rounded, computed in single
// precision; at least 1.
int bit_samples(float rate, float base) {
    // At 192,000 and 19,000 Hz, 16 * 192000 / 19000 is 161.68; adding 0.5 and truncating gives
    // 162.
    const float p = 16.0f * rate / base + 0.5f;
    // Written as a negated test so that NaN, which fails every comparison, also ends up as 1. The
    // next line caps the value before the cast, since converting a float beyond int's range is
    // undefined.
    if (!(p >= 1.0f)) return 1;
    if (p >= 1.0e9f) return 1000000000;
    return static_cast<int>(p);
}

float sine_of_period(int j, int period) {
    return std::sin(kTwoPiFloat * static_cast<float>(j) / static_cast<float>(period));
}

}  // namespace

// Each array takes 1 MiB and starts uninitialised, so an index holds meaningful values only once
// write_pos has moved past it.
LockedCarrierQueue::LockedCarrierQueue()
    : pilot(new float[kEntries]),
      sub38(new float[kEntries]),
      sub38_quadrature(new float[kEntries]),
      sub57(new float[kEntries]),
      rds_data(new float[kEntries]) {}

RdsEncoder::RdsEncoder(RdsTimeSource clock)
    : scheduler_(clock), locked_(std::make_unique<LockedCarrierQueue>()) {
    // The base frequency must stand before the rate call, which builds from it. That first build
    // goes into set 1 because set 0 is active, so taking it here gives the generator a filled set
    // from its first sample.
    set_polar_stereo(0);
    set_sample_rate(192000.0f);
    take_new_tables();  // nothing generates yet
}

// ------------------------------------------------------------ tables

int RdsEncoder::gcd(int a, int b) {
    // An argument order of smaller first costs one extra round: (19000, 192000), (192000, 19000),
    // (19000, 2000), (2000, 1000), (1000, 0) gives 1000.
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

RdsEncoder::AirText RdsEncoder::air_text(int source, bool* changed) {
    const std::vector<char>& table = source == 0 ? fixed_ps_texts_ : fixed_rt_texts_;
    const int32_t stride = source == 0 ? 9 : 65;
    const DynamicText::FixedTexts fixed{table.empty() ? nullptr : table.data(),
                                        static_cast<int32_t>(table.size()) / stride};
    DynamicText::Segment shown;
    scheduler_.text_of(source, fixed, shown, changed);
    return {shown.text, shown.length};
}

RdsEncoder::AirText RdsEncoder::third_text(bool* changed) {
    RdsGroupBuilder& b = scheduler_.builder(RdsGroupBuilder::kSourceClockTime);
    // With a null pointer the changed mark is not taken, so a caller that only wants the text does
    // not use it up.
    if (changed != nullptr) *changed = b.take_clock_text_changed();
    const char* text = b.clock_text();
    return {text, static_cast<int32_t>(strnlen(text, 64))};
}

float RdsEncoder::period_sine(int j) const {
    return sine_of_period(j, bit_samples(rate_, base_frequency_float_));
}

void RdsEncoder::set_sample_rate(float rate) {
    rate_ = rate;
    // Must precede the build, which takes its table phases from this reciprocal.
    inverse_rate_ = 1.0f / rate;
    build_rate_tables();
}

void RdsEncoder::set_polar_stereo(uint8_t on) {
    polar_stereo_.store(on != 0 ? 1 : 0, std::memory_order_relaxed);
    base_frequency_int_ = get_polar_stereo() != 0 ? 31250 : 19000;
    base_frequency_float_ = static_cast<float>(base_frequency_int_);
    base_frequency_double_ = base_frequency_int_;
}

void RdsEncoder::build_rate_tables() {
    // A quarter turn makes the carrier sin(3w + pi/2), which is cos(3w).
    const float phase = quadrature_ != 0 ? static_cast<float>(kTwoPi / 4.0) : 0.0f;
    // NaN never equals the cache, so such a rate is built (as silence) once
    // per tick; a rate that is not a number only comes from a broken caller.
    if (rate_ == cache_rate_ && base_frequency_int_ == cache_base_ && phase == cache_phase_) return;
    cache_rate_ = rate_;
    cache_base_ = base_frequency_int_;
    cache_phase_ = phase;
    const std::lock_guard<std::mutex> lock(tables_mutex_);
    // The generator reads the active set without the lock, and active_ changes only under it, so
    // the other set stays unread while it is filled. A second build before the swap overwrites the
    // same set, and the generator then gets only the latest one.
    const int target = 1 - active_;
    RateTables& t = sets_[static_cast<std::size_t>(target)];
    t.rate = rate_;
    t.base = base_frequency_int_;
    t.phase = phase;
    fill_tables(t);
    newest_ = target;
    tables_offered_.store(true, std::memory_order_release);
}

void RdsEncoder::fill_tables(RateTables& t) const {
    const float rate = t.rate;
    // The upper limit keeps the cast to int below within range.
    const bool usable = std::isfinite(rate) && rate >= 1.0f && rate <= 2.0e9f;
    t.polar = get_polar_stereo();
    t.carrier_phase = t.phase;
    t.symbol_length = usable ? bit_samples(rate, base_frequency_float_) : 1;
    t.phase_step =
        usable ? static_cast<float>(kTwoPi * base_frequency_double_ / static_cast<double>(rate))
               : 0.0f;
    t.length = 0;
    if (usable) {
        const int r = static_cast<int>(rate);
        if (static_cast<float>(r) == rate) {
            // At 192,000 Hz the divisor is 1,000, so 192 samples hold exactly 19 pilot periods and
            // the table repeats without a seam. A fractional rate, or a repeat that is too long,
            // leaves the length at 0 and selects the running phase.
            const int g = gcd(base_frequency_int_, r);
            if (g > 0 && r / g <= kMaxTableLength) t.length = r / g;
        }
    }
    const auto n = static_cast<std::size_t>(t.length);
    t.step.resize(n);
    t.base_sine.resize(n);
    t.subcarrier_sin.resize(n);
    t.subcarrier_cos.resize(n);
    t.carrier.resize(n);
    const double k = get_polar_stereo() != 0 ? 1.0 : 2.0;
    // The base periods since the table start, in double precision from the
    // single-precision reciprocal of the rate.
    const auto inverse = static_cast<double>(inverse_rate_);
    // Starting at -1 makes step[0] equal 1, which counts the period that begins when the table
    // wraps. At 192,000 Hz x is 0.99 at entry 10 and 1.09 at entry 11, so step[11] is 1 as well.
    double previous = -1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * inverse * base_frequency_double_;
        const double w = kTwoPi * x;
        t.base_sine[i] = static_cast<float>(std::sin(w));
        t.subcarrier_sin[i] = static_cast<float>(std::sin(k * w));
        t.subcarrier_cos[i] = static_cast<float>(std::cos(k * w));
        t.carrier[i] = static_cast<float>(std::sin(3.0 * w + static_cast<double>(t.phase)));
        t.step[i] = static_cast<uint8_t>(std::trunc(x) - std::trunc(previous));
        previous = static_cast<double>(static_cast<float>(x));
    }
    // One sine period per bit. The table is at least 512 long and always
    // longer than a bit, so a bit never wraps inside it.
    const int shape_length = std::clamp(t.symbol_length + 1, kShapeLength, kMaxTableLength);
    t.shape.resize(static_cast<std::size_t>(shape_length));
    // Entries past one bit carry on with the next sine period. Bits of 161.68 samples on average
    // start after 161 or 162 samples, so a read just past the nominal end still gets a continuous
    // value.
    for (int j = 0; j < shape_length; ++j) {
        t.shape[static_cast<std::size_t>(j)] =
            usable ? period_sine(j) : sine_of_period(j, t.symbol_length);
    }
}

void RdsEncoder::take_new_tables() {
    const std::lock_guard<std::mutex> lock(tables_mutex_);
    active_ = newest_;
    tables_offered_.store(false, std::memory_order_relaxed);
    table_position_ = 0;
    const auto shape = static_cast<int>(sets_[static_cast<std::size_t>(active_)].shape.size());
    // The running-phase path can leave this position far beyond the new table's end. The bit clock
    // and differential state are kept, so the bit stream goes on across a swap.
    if (shape > 0) shape_position_ %= shape;
}

// ------------------------------------------------------------ signal

void RdsEncoder::start_bit() {
    period_counter_ = 0;
    const int bit = scheduler_.next_bit();
    // A 1 flips the level and a 0 keeps it: from state 0 the bits 1, 0, 1, 1 give the levels +1,
    // +1, -1, +1. Before the first bit the level is 0, so the data is silent.
    differential_state_ = static_cast<uint8_t>(differential_state_ ^ (bit & 1));
    shape_position_ = 0;
    symbol_level_ = differential_state_ != 0 ? 1.0f : -1.0f;
}

RdsOscillators RdsEncoder::generate_bits() {
    RdsOscillators out;
    LockedCarrierQueue& q = *locked_;
    // Only this thread moves read_pos, so a relaxed load is enough. The acquire on write_pos pairs
    // with the writer's release and makes the entry's five values visible. Returning from here
    // fetches no bit, takes no new tables and ignores the RDS switch.
    const int read = q.read_pos.load(std::memory_order_relaxed);
    if (read != q.write_pos.load(std::memory_order_acquire)) {
        const auto i = static_cast<std::size_t>(read);
        out = {q.pilot[i], q.sub38[i], q.sub57[i], q.rds_data[i], q.sub38_quadrature[i]};
        q.read_pos.store((read + 1) % LockedCarrierQueue::kEntries, std::memory_order_release);
        return out;
    }
    if (tables_offered_.load(std::memory_order_acquire)) take_new_tables();
    const RateTables& t = sets_[static_cast<std::size_t>(active_)];
    const bool rds = rds_on_.load(std::memory_order_relaxed) != 0;
    if (t.length > 0) {
        if (++table_position_ >= t.length) table_position_ = 0;
        const auto p = static_cast<std::size_t>(table_position_);
        period_counter_ += t.step[p];
        // Runs before the shape is read, so the sample that opens the bit gets shape[0]. It also
        // runs with RDS switched off, so the scheduler's groups keep advancing.
        if (period_counter_ >= kBitPeriods) start_bit();
        out.pilot = t.base_sine[p];
        out.subcarrier_sin = t.subcarrier_sin[p];
        out.subcarrier_cos = t.subcarrier_cos[p];
        if (rds) {
            out.rds_carrier = t.carrier[p];
            out.rds_data = t.shape[static_cast<std::size_t>(shape_position_)] * symbol_level_;
            shape_position_ = (shape_position_ + 1) % static_cast<int>(t.shape.size());
        }
        return out;
    }
    // The running-phase oscillator. With polar stereo it puts the
    // subcarrier at the base frequency, as the tables do.
    running_phase_ += t.phase_step;
    // One subtraction per sample is enough only while the step is at most a full turn, that is,
    // with a rate no lower than the base frequency.
    if (running_phase_ > kTwoPiFloat) {
        running_phase_ -= kTwoPiFloat;
        if (++period_counter_ >= kBitPeriods) start_bit();
    }
    const float k = t.polar != 0 ? 1.0f : 2.0f;
    out.pilot = std::sin(running_phase_);
    out.subcarrier_sin = std::sin(k * running_phase_);
    out.subcarrier_cos = std::cos(k * running_phase_);
    if (rds) {
        out.rds_carrier = std::sin(3.0f * running_phase_ + t.carrier_phase);
        out.rds_data = sine_of_period(shape_position_, t.symbol_length) * symbol_level_;
        // The cap prevents integer overflow when no new bit arrives to reset the position, as with
        // an unusable rate, whose phase step is 0.
        if (shape_position_ < (1 << 30)) ++shape_position_;
    }
    return out;
}

void RdsEncoder::push_locked_carriers(const RdsOscillators& v) {
    LockedCarrierQueue& q = *locked_;
    const int w = q.write_pos.load(std::memory_order_relaxed);
    const auto i = static_cast<std::size_t>(w);
    q.pilot[i] = v.pilot;
    q.sub38[i] = v.subcarrier_sin;
    q.sub57[i] = v.rds_carrier;
    q.rds_data[i] = v.rds_data;
    q.sub38_quadrature[i] = v.subcarrier_cos;
    // Released after the five values so that the reader never sees an index before its data. Equal
    // positions mean empty, so at most 262,143 entries can wait, and the caller has to leave that
    // room.
    q.write_pos.store((w + 1) % LockedCarrierQueue::kEntries, std::memory_order_release);
}

// ------------------------------------------------------------ settings

void RdsEncoder::set_option_word(int32_t value) { rds_on_.store(value != 0 ? 1 : 0); }

void RdsEncoder::set_stereo_flag(int32_t on, int32_t transient) {
    const uint8_t v = on != 0 ? 1 : 0;
    if (transient == 0) stereo_ = v;
    for_builders([&](RdsGroupStation& s) { s.stereo.store(v, std::memory_order_relaxed); });
}

void RdsEncoder::set_pi(int32_t value, int32_t transient) {
    if (transient == 0) pi_ = value;
    // No range check here: the checkword step cuts the value to 16 bits when a block is built.
    for_builders([&](RdsGroupStation& s) { s.pi.store(value, std::memory_order_relaxed); });
}

void RdsEncoder::set_pty(int32_t value, int32_t transient) {
    if (transient == 0) pty_ = value;
    for_builders([&](RdsGroupStation& s) { s.pty.store(value, std::memory_order_relaxed); });
}

// The caller must pair the kept member with the station field of the same setting, since nothing
// here ties the two together.
void RdsEncoder::set_flag(uint8_t& own, std::atomic<uint8_t> RdsGroupStation::*field, uint8_t on,
                          int32_t transient) {
    const uint8_t v = on != 0 ? 1 : 0;
    if (transient == 0) own = v;
    for_builders([&](RdsGroupStation& s) { (s.*field).store(v, std::memory_order_relaxed); });
}

void RdsEncoder::set_tp(uint8_t on, int32_t transient) {
    set_flag(tp_, &RdsGroupStation::tp, on, transient);
}
void RdsEncoder::set_ta(uint8_t on, int32_t transient) {
    set_flag(ta_, &RdsGroupStation::ta, on, transient);
}
void RdsEncoder::set_music(uint8_t on, int32_t transient) {
    set_flag(music_, &RdsGroupStation::music, on, transient);
}
void RdsEncoder::set_artificial_head(uint8_t on, int32_t transient) {
    set_flag(artificial_head_, &RdsGroupStation::artificial_head, on, transient);
}
void RdsEncoder::set_compressed(uint8_t on, int32_t transient) {
    set_flag(compressed_, &RdsGroupStation::compressed, on, transient);
}
void RdsEncoder::set_dynamic_pty(uint8_t on, int32_t transient) {
    set_flag(dynamic_pty_, &RdsGroupStation::dynamic_pty, on, transient);
}

void RdsEncoder::set_radiotext_enabled(uint8_t on, int32_t transient) {
    const uint8_t v = on != 0 ? 1 : 0;
    if (transient == 0) radiotext_ = v;
    scheduler_.radiotext_enabled.store(v);
}

uint8_t RdsEncoder::get_windows1252() const {
    return scheduler_.builder(0).station.windows1252.load();
}

void RdsEncoder::set_windows1252(uint8_t on) {
    const uint8_t v = on != 0 ? 1 : 0;
    // Only the PS and RadioText builders convert characters; the clock-time group carries numbers.
    // Both get the same value, so the getter can read just one.
    scheduler_.builder(0).station.windows1252.store(v);
    scheduler_.builder(1).station.windows1252.store(v);
}

int32_t RdsEncoder::get_alt_frequency(int index) const {
    return index >= 0 && index < kAltFrequencies ? alt_frequency_[static_cast<std::size_t>(index)]
                                                 : 0;
}

void RdsEncoder::set_alt_frequency(int index, int32_t value, int32_t transient) {
    if (index < 0 || index >= kAltFrequencies) return;
    if (transient == 0) alt_frequency_[static_cast<std::size_t>(index)] = value;
    // The PS builder reads these values again only when its frequency list starts over, so a
    // change waits for the current list to finish. Values of 0 or below are skipped there.
    for_builders([&](RdsGroupStation& s) {
        s.alt_frequency[static_cast<std::size_t>(index)].store(value, std::memory_order_relaxed);
    });
}

namespace {
// A template as the encoder keeps it: at most 8,192 characters.
std::size_t spec_length(const char* text) {
    return text != nullptr ? strnlen(text, RdsEncoder::kSpecLimit) : 0;
}
}  // namespace

void RdsEncoder::set_ps_spec(const char* text, int32_t restart, int32_t transient) {
    const std::size_t n = spec_length(text);
    if (transient == 0) {
        // Clearing first removes the tail of a longer earlier template. A null or empty text
        // leaves the kept copy blank.
        ps_spec_.fill(0);
        if (n > 0) std::memcpy(ps_spec_.data(), text, n);
    }
    scheduler_.set_text(0, text, restart != 0);  // whole: the kept copy alone is cut
}

void RdsEncoder::set_rt_spec(const char* text, int32_t restart, int32_t transient) {
    const std::size_t n = spec_length(text);
    // A transient text goes on air while copy_rt_spec still returns the kept template.
    if (transient == 0) {
        rt_spec_.fill(0);
        if (n > 0) std::memcpy(rt_spec_.data(), text, n);
    }
    scheduler_.set_text(1, text, restart != 0);  // whole: the kept copy alone is cut
}

}  // namespace vantrel
