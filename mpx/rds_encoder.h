#pragma once
// The station's RDS and pilot generator. Per output sample it gives the
// pilot (the 19 kHz base sine; 31.25 kHz with polar stereo), the stereo
// subcarrier as sine and cosine (twice the base; the base itself with polar
// stereo), the RDS carrier (three times the base, shifted by 90 degrees in
// quadrature mode) and the RDS data: one full sine period per bit of the
// differentially coded RDS stream (a biphase symbol), at the base frequency
// / 16 bit/s (1,187.5 bit/s). The multiplex encoder band-limits the data and
// multiplies it with the carrier.
//
// The oscillators are tables of one exact repeat (L samples, L = rate / gcd
// (rate, base) when that is an integer of at most 192,000), else a running
// phase. The configuration tick (main thread) rebuilds the tables only when
// the rate, base frequency or carrier phase changes, into the set the
// generator is not reading; the generator takes the new set at its next
// sample. Station settings reach the group builders one value at a time.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/config/configuration.h"
#include "mpx/rds_group_scheduler.h"
#include "settings/rds_settings.h"

namespace vantrel {

// The five values of one output sample, in the generator's order.
struct RdsOscillators {
    float pilot = 0.0f;
    float subcarrier_sin = 0.0f;
    float rds_carrier = 0.0f;
    float rds_data = 0.0f;
    float subcarrier_cos = 0.0f;
};

// Carriers and data locked to a received composite, played out in place of
// the encoder's own oscillators while it holds entries. One writer (the
// composite analyser), one reader (the generator).
struct LockedCarrierQueue {
    static constexpr int kEntries = 262144;
    LockedCarrierQueue();
    std::atomic<int> read_pos{0};
    std::atomic<int> write_pos{0};
    // One entry is one index across the five arrays.
    std::unique_ptr<float[]> pilot, sub38, sub38_quadrature, sub57, rds_data;
};

class RdsEncoder : public RdsEncoderControl, public RdsTemplates, public RdsAirTexts {
public:
    static constexpr int kMaxTableLength = 192000;
    static constexpr int kShapeLength = 512;
    static constexpr int kAltFrequencies = RdsGroupStation::kAltFrequencies;
    static constexpr float kPolarBaseFrequency = 31250.0f;
    static constexpr float kPilotBaseFrequency = 19000.0f;

    explicit RdsEncoder(RdsTimeSource clock = &DynamicText::default_time);
    ~RdsEncoder() override = default;
    RdsEncoder(const RdsEncoder&) = delete;
    RdsEncoder& operator=(const RdsEncoder&) = delete;

    // The clock of the clock-time groups and that of the texts' time fields
    // (the same when none is given; see RdsGroupScheduler::set_time_source),
    // before the first sample.
    void set_time_source(RdsTimeSource clock, RdsTimeSource text_clock = nullptr) {
        scheduler_.set_time_source(std::move(clock), std::move(text_clock));
    }

    // ---- signal (the multiplex thread)
    RdsOscillators generate_bits();

    // ---- configuration tick (main thread)
    void set_stereo_flag(int32_t on, int32_t transient) override;
    void set_option_word(int32_t value) override;
    void set_polar_stereo(uint8_t on) override;
    void set_sample_rate(float rate) override;
    // Builds the tables for the stored rate now, as the next rate call would.
    void refresh_rate_tables() { build_rate_tables(); }
    // Read by the multiplex thread after each block.
    uint8_t get_polar_stereo() const { return polar_stereo_.load(std::memory_order_relaxed); }
    float get_carrier_phase() const { return cache_phase_; }
    // sin(2 pi j / P) in single precision, P the samples of one bit at the
    // stored rate and base frequency.
    float period_sine(int j) const;
    static int gcd(int a, int b);

    // ---- station settings (main thread). A transient value is sent but
    // not kept as the encoder's own.
    int32_t get_pi() const { return pi_; }
    void set_pi(int32_t value, int32_t transient);
    int32_t get_pty() const { return pty_; }
    void set_pty(int32_t value, int32_t transient);
    uint8_t get_tp() const { return tp_; }
    void set_tp(uint8_t on, int32_t transient);
    uint8_t get_ta() const { return ta_; }
    void set_ta(uint8_t on, int32_t transient);
    uint8_t get_music() const { return music_; }
    void set_music(uint8_t on, int32_t transient);
    uint8_t get_artificial_head() const { return artificial_head_; }
    void set_artificial_head(uint8_t on, int32_t transient);
    uint8_t get_compressed() const { return compressed_; }
    void set_compressed(uint8_t on, int32_t transient);
    uint8_t get_dynamic_pty() const { return dynamic_pty_; }
    void set_dynamic_pty(uint8_t on, int32_t transient);
    uint8_t get_stereo_flag() const { return stereo_; }
    uint8_t get_radiotext_enabled() const { return radiotext_; }
    void set_radiotext_enabled(uint8_t on, int32_t transient);
    uint8_t get_clock_time_enabled() const { return scheduler_.clock_time_enabled.load(); }
    void set_clock_time_enabled(uint8_t on) {
        scheduler_.clock_time_enabled.store(on != 0 ? 1 : 0);
    }
    uint8_t get_windows1252() const;
    void set_windows1252(uint8_t on);
    uint8_t get_quadrature() const { return quadrature_; }
    void set_quadrature(uint8_t on) { quadrature_ = on != 0 ? 1 : 0; }
    int32_t get_alt_frequency(int index) const;
    void set_alt_frequency(int index, int32_t value, int32_t transient);
    // The stored template, cut to `size` - 1 characters and zero-filled.
    void copy_ps_spec(char* out, std::size_t size) const override {
        copy_template(ps_spec_, out, size);
    }
    void copy_rt_spec(char* out, std::size_t size) const override {
        copy_template(rt_spec_, out, size);
    }
    void set_ps_spec(const char* text, int32_t restart, int32_t transient) override;
    void set_rt_spec(const char* text, int32_t restart, int32_t transient) override;
    int32_t lock_status() const { return lock_status_.load(); }

    // ---- the RDS readout's getters (see RdsAirTexts)
    AirText ps_text(bool* changed) override {
        return air_text(RdsGroupBuilder::kSourcePs, changed);
    }
    AirText radiotext(bool* changed) override {
        return air_text(RdsGroupBuilder::kSourceRadioText, changed);
    }
    AirText third_text(bool* changed) override;
    int32_t state_word() const override { return state_; }
    const std::array<int32_t, 2>& unset_words() const { return unset_words_; }
    // The composite analyser's lock after a chunk: 2 without a clock tone;
    // with one, 0 (strong) or 3 (weak) while the clock holds, 1 or 4 while
    // it is still being pulled.
    void set_lock_status(bool present, bool strong, bool correcting) {
        lock_status_.store(!present ? 2 : strong ? (correcting ? 1 : 0) : (correcting ? 4 : 3));
    }
    // The composite analyser's writer side of the locked-carrier queue.
    void push_locked_carriers(const RdsOscillators& values);
    // Entries of the locked-carrier queue not yet played out.
    int queued_locked_carriers() const {
        const int w = locked_->write_pos.load(std::memory_order_acquire);
        const int r = locked_->read_pos.load(std::memory_order_acquire);
        return (w - r + LockedCarrierQueue::kEntries) % LockedCarrierQueue::kEntries;
    }

    // ---- what the main thread last built (for the configuration list and tests)
    int table_length() const { return sets_[newest_].length; }
    int symbol_length() const { return sets_[newest_].symbol_length; }
    float base_frequency() const { return base_frequency_float_; }
    uint8_t rds_switch() const { return rds_on_.load(); }
    RdsGroupScheduler& scheduler() { return scheduler_; }

private:
    // One set of oscillator tables for one rate, base frequency and phase.
    struct RateTables {
        float rate = -1.0f;
        int base = -1;
        float phase = 0.0f;
        int length = 0;           // 0: the running-phase oscillator
        int symbol_length = 0;    // samples of one bit
        float phase_step = 0.0f;  // running phase per sample
        float carrier_phase = 0.0f;
        uint8_t polar = 0;
        std::vector<uint8_t> step;  // 1 where a base period begins
        std::vector<float> base_sine, subcarrier_sin, subcarrier_cos, carrier;
        std::vector<float> shape;  // one sine period per bit
    };
    void build_rate_tables();
    void fill_tables(RateTables& t) const;
    void take_new_tables();
    void start_bit();
    void set_flag(uint8_t& own, std::atomic<uint8_t> RdsGroupStation::*field, uint8_t on,
                  int32_t transient);
    template <typename F>
    void for_builders(F f) {
        for (int s = 0; s < RdsGroupScheduler::kSources; ++s) f(scheduler_.builder(s).station);
    }

    RdsGroupScheduler scheduler_;
    std::atomic<uint8_t> rds_on_{0};
    // Main thread: the requested rate, its reciprocal (single precision, as
    // the table phases take it) and the base frequency.
    float rate_ = 192000.0f;
    float inverse_rate_ = 1.0f / 192000.0f;
    std::atomic<uint8_t> polar_stereo_{0};
    int base_frequency_int_ = 19000;
    float base_frequency_float_ = 19000.0f;
    double base_frequency_double_ = 19000.0;
    uint8_t quadrature_ = 0;
    float cache_rate_ = -1.0f;
    int cache_base_ = -1;
    float cache_phase_ = 0.0f;
    // Two table sets: the generator reads `active_`; the main thread builds
    // into the other (`newest_` is the one it built last) and offers it.
    std::array<RateTables, 2> sets_;
    std::mutex tables_mutex_;
    std::atomic<bool> tables_offered_{false};
    int active_ = 0;
    int newest_ = 0;
    // Multiplex thread: the oscillator and bit clock.
    int table_position_ = 0;
    int period_counter_ = 0;
    uint8_t differential_state_ = 0;
    int shape_position_ = 0;
    float symbol_level_ = 0.0f;
    float running_phase_ = 0.0f;
    std::unique_ptr<LockedCarrierQueue> locked_;
    // The encoder's own station settings (what the getters return).
    Template ps_spec_{};
    Template rt_spec_{};
    uint8_t radiotext_ = 0;
    int32_t pi_ = 0xFFFF;
    uint8_t stereo_ = 1;
    uint8_t artificial_head_ = 0, compressed_ = 0, dynamic_pty_ = 0, ta_ = 0, tp_ = 0;
    uint8_t music_ = 1;
    int32_t pty_ = 0;
    std::array<int32_t, kAltFrequencies> alt_frequency_{};
    std::atomic<int32_t> lock_status_{-1};
    int32_t state_ = 0;
    // Two words the member set-up writes as -1; nothing in this program reads
    // or changes them.
    std::array<int32_t, 2> unset_words_{-1, -1};
    // The fixed default texts the PS and RadioText displays show instead of
    // the segment on air when their text's fixed-text number is above 0:
    // entries of 8 (PS) or 64 (RadioText) characters, each followed by a
    // terminating zero, numbered from 1. This program has none.
    std::vector<char> fixed_ps_texts_;
    std::vector<char> fixed_rt_texts_;

    AirText air_text(int source, bool* changed);
};

}  // namespace vantrel
