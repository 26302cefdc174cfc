#include "app/r128_passes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/env.h"
#include "platform/files.h"
#include "platform/shown_text.h"
#include "platform/signals.h"

namespace vantrel {

namespace {

// The most a processing pass raises the drive by (dB): the top of the
// loudness meter's gain search, 8.
constexpr double kMaxRaise = 18.06;
// The least rise of the drive per dB of loudness still missing: a chain
// that limits hard gives little loudness per dB of drive, so the next pass
// is asked for the missing loudness over the rise the last pass gave per dB.
constexpr double kLeastSlope = 0.1;
// A result whose true peak stays under one 16-bit step (in 16-bit sample
// units) holds no audio that a higher drive could raise: silence, or the
// chain's own noise floor.
constexpr double kSilentPeak = 1.0;
// What the true peak may be read too low by (dB): four-times interpolators
// of other designs read the peaks of a hard-limited programme up to a few
// tenths of a dB higher.
constexpr double kMeterMargin = 0.3;
// The same for a result the passes stopped short with, raised by scaling
// into the room under the ceiling (dB): the chain's limits, driven hard,
// leave it with clicks and noise up to the top of the band, where finer
// interpolators read its peaks up to half a dB higher than this one.
constexpr double kRaisedMeterMargin = 0.6;
// How near a dB under the ceiling a true peak counts as at that dB (dB).
constexpr double kNearEdge = 0.05;

// The true peak of a stereo stream: the largest magnitude of the samples
// and of three points between each two of them, interpolated with a
// Hann-windowed sinc of 16 taps (four-times oversampling).
class TruePeakMeter {
public:
    static constexpr int kTaps = 16;

    TruePeakMeter() {
        constexpr double kPi = 3.14159265358979323846;
        for (int p = 1; p < 4; ++p) {
            double sum = 0.0;
            for (int k = 0; k < kTaps; ++k) {
                // The point p / 4 of the way from tap kTaps/2 - 1 to the next.
                const double x = (k - (kTaps / 2 - 1)) - p / 4.0;
                const double sinc = std::sin(kPi * x) / (kPi * x);
                const double window = 0.5 + 0.5 * std::cos(kPi * x / (kTaps / 2));
                kernel_[p - 1][k] = sinc * window;
                sum += kernel_[p - 1][k];
            }
            for (double& tap : kernel_[p - 1]) tap /= sum;
        }
    }
    void reset() {
        for (auto& h : history_) h.fill(0.0);
        peak_ = 0.0;
    }
    void push(float value, int channel) {
        std::array<double, kTaps>& h = history_[channel & 1];
        std::copy(h.begin() + 1, h.end(), h.begin());
        h.back() = value;
        // The newest sample, and the points after the middle sample.
        peak_ = std::max(peak_, std::fabs(static_cast<double>(value)));
        for (const auto& kernel : kernel_) {
            double y = 0.0;
            for (int k = 0; k < kTaps; ++k) y += kernel[k] * h[k];
            peak_ = std::max(peak_, std::fabs(y));
        }
    }
    double peak() const { return peak_; }  // 16-bit sample units

private:
    std::array<std::array<double, kTaps>, 3> kernel_{};
    std::array<std::array<double, kTaps>, 2> history_{};
    double peak_ = 0.0;
};

// Hands every written value of a processing pass to the loudness meter and
// to the true-peak meter.
class MeterFeed : public PassMeter {
public:
    explicit MeterFeed(LoudnessMeter& meter) : meter_(meter) {}
    void push_sample(int rate, float value, int channel, int channel_count) override {
        meter_.push_sample(rate, value, channel, channel_count);
        true_peak_.push(value, channel);
    }
    TruePeakMeter& true_peak() { return true_peak_; }

private:
    LoudnessMeter& meter_;
    TruePeakMeter true_peak_;
};

// Hands everything on to the engine and notes whether any sample it is
// given is larger than one 16-bit step. The first pass goes through it: its
// priming and the chain's tail are silence, so such a sample is the
// input's, and an input of digital silence (with or without the one-step
// dither a converter adds to it) leaves nothing that a higher drive could
// raise, whatever the chain adds to it.
class InputWatch : public StreamEngine {
public:
    explicit InputWatch(StreamEngine& engine) : engine_(engine) {}
    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) override {
        heard_ = heard_ || above_one_step(sample);
        engine_.process_sample(sample, rate, tick, channel);
    }
    void process_run(float* samples, int32_t count, float rate, int64_t first_index,
                     int32_t tick_interval) override {
        if (!heard_) heard_ = std::any_of(samples, samples + count, above_one_step);
        engine_.process_run(samples, count, rate, first_index, tick_interval);
    }
    int32_t chain_delay() const override { return engine_.chain_delay(); }
    int32_t longest_chain_delay() const override { return engine_.longest_chain_delay(); }
    const char* stopped_reason() const override { return engine_.stopped_reason(); }
    bool cut_short() const override { return engine_.cut_short(); }
    float& progress_accumulator() override { return engine_.progress_accumulator(); }
    void set_run_mode(int32_t run_mode) override { engine_.set_run_mode(run_mode); }
    void set_r128_gain(float gain) override { engine_.set_r128_gain(gain); }
    bool heard() const { return heard_; }

private:
    static bool above_one_step(float v) { return std::fabs(v) > static_cast<float>(kSilentPeak); }

    StreamEngine& engine_;
    bool heard_ = false;
};

// A processing pass's result: its gated loudness (LUFS), its true peak (in
// 16-bit sample units) and the file that holds it (-1: the first pass's).
struct PassResult {
    double loudness = -70.0;
    double peak = 0.0;
    int file = -1;
    // The loudness once the result is scaled down to keep the ceiling.
    double kept_loudness = -200.0;
    // The loudness it reaches once scaled into the room under the ceiling,
    // up to the target (or down to keep the ceiling).
    double reach = -200.0;
};

// The passes and the state they share.
class Normaliser : public PassHooks {
public:
    Normaliser(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
               TempFile& first_store, std::array<TempFile*, 2> later_stores,
               const R128Options& options, ProgressDisplay& progress, std::FILE* console)
        : streams_(streams),
          engine_(engine),
          meter_(meter),
          feed_(meter),
          input_watch_(engine),
          first_store_(first_store),
          later_stores_(later_stores),
          o_(options),
          progress_(progress),
          console_(console) {}

    R128Outcome run();

    void after_header(PassSettings& settings) override;
    const char* delay_report_end() override;
    void after_samples() override;
    // After a pass whose result has nothing above the gate.
    void after_pass_under_gate();

private:
    AudioStreams& streams_;
    StreamEngine& engine_;
    LoudnessMeter& meter_;
    MeterFeed feed_;
    InputWatch input_watch_;  // the first pass's engine
    TempFile& first_store_;   // the first pass's result, read by every later pass
    // The results of the later processing passes: the loudest one so far
    // stays while the next pass writes into the other file.
    std::array<TempFile*, 2> later_stores_;
    const R128Options& o_;
    ProgressDisplay& progress_;
    std::FILE* console_;

    int pass_number_ = 0;
    bool first_pass_ = true;
    bool final_pass_ = false;
    bool scaling_pass_ = false;
    double found_gain_ = 1.0;
    double scaling_gain_ = 1.0;  // what the scaling pass multiplies by
    int written_file_ = -1;      // where the latest processing pass wrote (-1: the first store)
    int final_source_ = -1;      // what the scaling pass reads
    // The drive of the latest processing pass over the first pass's result
    // (dB), with the one before and the loudness each gave, for the rise
    // the next pass is asked for.
    double drive_db_ = 0.0;
    double previous_drive_db_ = 0.0;
    double previous_loudness_ = -70.0;
    double missing_ = 0.0;  // the loudness (LU) the latest pass was asked to add
    PassResult latest_;
    // The result that reaches the most once scaled into the room under the
    // ceiling (of those, the loudest as it is), and the loudest one kept
    // under the ceiling.
    PassResult best_;
    double loudest_kept_ = -200.0;
    float pass_rate_ = 44100.0f;  // the rate the pass feeds the engine at
    float true_peak_gain_ = 1.0f;
    float precision_gain_ = 1.0f;
    bool done_ = false;
    bool target_reached_ = false;
    bool odd_byte_left_out_ = false;  // the input ended in a byte no word holds
    // The first pass's line on what the output gets of an input that ended
    // early, told by the pass that writes the output.
    std::string output_note_;
    char report_end_[96] = {};

    // Whether a decision line is shown. A quiet run prints nothing unless
    // something goes wrong: of the passes' decisions it shows only the
    // lines that say the output misses the target, since the run then
    // ends with exit code 0 but not with the loudness asked for.
    bool told(bool misses_target) const { return !o_.quiet || misses_target; }
    double measured_loudness() const;
    double ceiling_gain(double peak, double margin = kMeterMargin) const;
    double room_gain(const PassResult& result) const;
    static double db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-10)); }
    double peak_dbtp(double peak) const { return db(peak / 32768.0); }
    // The scaling pass writes `source` multiplied by `gain`, less where its
    // true peak would pass the ceiling; the console tells what that costs.
    void write_scaled(const PassResult& source, double gain);
    // What ends the passes short of the target: the passes no longer make
    // the result louder (the ceiling or the chain's own limits hold it), or
    // the pass bound leaves room for the final pass alone.
    enum class Holder { Limits, Bound };
    void stop_short(Holder holder);
    void tell_holder(Holder holder) const;
    void raise_drive(double g);
    // The engine's R128 gain for a drive `g` times the latest one.
    void hand_gain(double g) {
        engine_.set_r128_gain(
            static_cast<float>(std::pow(10.0, drive_db_ / 20.0) * g / true_peak_gain_));
    }
    void settle_engine();
};

void Normaliser::after_header(PassSettings& settings) {
    meter_.reset();
    feed_.true_peak().reset();
    engine_.set_run_mode(first_pass_ ? 1 : 2);
    float factor = first_pass_ ? 128.0f : 1.0f;
    if (!final_pass_) factor *= true_peak_gain_;
    settings.output_factor = factor;
    pass_rate_ = settings.sample_rate;
}

// The gated loudness of the pass's result (LUFS). The meter's gain search
// ends at 8 (18 dB), so a result further below the target is measured
// against targets 18 dB lower in turn.
double Normaliser::measured_loudness() const {
    constexpr double kSearchSpan = 18.0;  // dB; the search's top gain is just under 8
    for (double t = o_.target; t > -90.0; t -= kSearchSpan) {
        const double g = meter_.find_gain(static_cast<float>(t));
        if (g < 7.9) return t - 20.0 * std::log10(g);
    }
    return -70.0;
}

// The gain (at most 1) that keeps a result of true peak `peak` under the
// ceiling once it is dithered to 16 bits: a result the chain's limits
// squeezed hard can peak between its samples by more than the dB of room
// the passes keep, and a scaling gain above 1 raises its peaks with it.
double Normaliser::ceiling_gain(double peak, double margin) const {
    // The dither and the rounding to a word add at most one unit.
    const double ceiling =
        std::max(0.0, 32768.0 * std::pow(10.0, (o_.true_peak - margin) / 20.0) - 1.0);
    return peak > ceiling ? ceiling / peak : 1.0;
}

// The gain that scales `result` to the target, or as far as the ceiling
// allows (over the true-peak allowance a raised result keeps) when that is
// less.
double Normaliser::room_gain(const PassResult& result) const {
    const double to_target = std::pow(10.0, (o_.target - result.loudness) / 20.0);
    return std::min(to_target,
                    ceiling_gain(result.peak * to_target, kRaisedMeterMargin) * to_target);
}

void Normaliser::write_scaled(const PassResult& source, double gain) {
    final_pass_ = true;
    final_source_ = source.file;
    scaling_gain_ = std::min(gain, ceiling_gain(source.peak * gain) * gain);
    if (scaling_gain_ >= gain) return;
    target_reached_ = false;
    const double cut = db(gain) - db(scaling_gain_);
    if (!meter_.any_block_above_gate()) {
        // Under the gate: no loudness to tell.
        std::fprintf(console_,
                     "R128 true-peak ceiling of %.1f dB kept: the level is reduced by %.1f dB, "
                     "from %.1f dBTP to %.1f dBTP.\n\n",
                     static_cast<double>(o_.true_peak), cut, peak_dbtp(source.peak * gain),
                     peak_dbtp(source.peak * scaling_gain_));
        return;
    }
    std::fprintf(console_,
                 "R128 true-peak ceiling of %.1f dB kept: the level is reduced by %.1f dB, from "
                 "%.1f LUFS at %.1f dBTP to %.1f LUFS at %.1f dBTP.\n\n",
                 static_cast<double>(o_.true_peak), cut, source.loudness + db(gain),
                 peak_dbtp(source.peak * gain), source.loudness + db(scaling_gain_),
                 peak_dbtp(source.peak * scaling_gain_));
}

// The passes end short of the target: the result that reaches the most once
// scaled into the room under the ceiling is written, and the console names
// what held the passes there, the ceiling or (when its true peak stays more
// than a dB under the ceiling) the chain's own limits, or the pass bound
// when the last pass it allows still made the result louder. The passes
// keep their results a dB under the ceiling, so that one is scaled up by
// the loudness still missing, or as far as the ceiling allows (over the
// true-peak allowance the scaling keeps) when that is less; the console
// says which one it reached.
void Normaliser::stop_short(Holder holder) {
    const double to_target = std::pow(10.0, (o_.target - best_.loudness) / 20.0);
    const double gain = room_gain(best_);
    const bool shown = told(gain <= 1.0 || gain < to_target);
    if (shown) tell_holder(holder);
    if (gain <= 1.0) {
        // No room under the ceiling: written as it is, or scaled down
        // where its peaks would pass the ceiling.
        if (shown)
            std::fputs(": target level not reached, writing the loudest result...\n\n", console_);
        write_scaled(best_, 1.0);
        return;
    }
    final_pass_ = true;
    final_source_ = best_.file;
    scaling_gain_ = gain;
    target_reached_ = gain >= to_target;
    if (shown && target_reached_) {
        std::fprintf(console_,
                     ": scaled up by %.1f dB, target level reached at %.1f LUFS (true peak %.1f "
                     "dBTP), writing output...\n\n",
                     db(gain), best_.loudness + db(gain), peak_dbtp(best_.peak * gain));
    } else if (shown) {
        std::fprintf(console_,
                     ": scaled up by %.1f dB, the true-peak ceiling of %.1f dB holds it at %.1f "
                     "LUFS (true peak %.1f dBTP): target level not reached, writing the loudest "
                     "result...\n\n",
                     db(gain), static_cast<double>(o_.true_peak), best_.loudness + db(gain),
                     peak_dbtp(best_.peak * gain));
    }
}

// What holds the passes short of the target, with the loudest result's
// true peak: the start of the line that says how that result is written.
void Normaliser::tell_holder(Holder holder) const {
    const double peak_db = peak_dbtp(best_.peak);
    const bool ceiling_holds = peak_db >= o_.true_peak - 1.0 - kNearEdge;
    if (holder == Holder::Bound) {
        std::fprintf(
            console_,
            "R128 output is too soft, but the bound of %d passes holds it at %.1f LUFS (true "
            "peak %.1f dBTP)",
            kMaxPasses, best_.loudness, peak_db);
    } else if (ceiling_holds) {
        std::fprintf(
            console_,
            "R128 output is too soft, but the true-peak ceiling of %.1f dB holds it at %.1f "
            "LUFS (true peak %.1f dBTP)",
            static_cast<double>(o_.true_peak), best_.loudness, peak_db);
    } else {
        std::fprintf(
            console_,
            "R128 output is too soft, but the chain's own limits hold it at %.1f LUFS (true "
            "peak %.1f dBTP, %.1f dB under the ceiling of %.1f dB)",
            best_.loudness, peak_db, static_cast<double>(o_.true_peak) - peak_db,
            static_cast<double>(o_.true_peak));
    }
}

// The drive of the next processing pass. A reduction, and the first raise,
// multiply the drive by the gain found; a later raise asks for the missing
// loudness over the loudness the last raise gave per dB, since the chain's
// limits give less than a dB of loudness per dB of drive once they work.
void Normaliser::raise_drive(double g) {
    double step = db(g);
    if (!first_pass_ && g > 1.0) {
        const double rise = drive_db_ - previous_drive_db_;
        double slope = 1.0;
        if (rise > 1e-6)
            slope = std::clamp((latest_.loudness - previous_loudness_) / rise, kLeastSlope, 1.0);
        step = std::min(kMaxRaise, (o_.target - latest_.loudness) / slope);
        step = std::max(step, db(g));
    }
    previous_drive_db_ = drive_db_;
    previous_loudness_ = latest_.loudness;
    missing_ = g > 1.0 ? std::max(0.0, o_.target - latest_.loudness) : 0.0;
    // Each later pass processes the first pass's result again with the
    // whole drive, over the true-peak allowance the passes store with.
    hand_gain(std::pow(10.0, step / 20.0));
    drive_db_ += step;
}

// Ends a processing pass that another one follows with silence up to the
// delay of the most chains, so that the engine goes into the next pass in
// the same state whatever the number of "CPU threads": the stages have
// then seen the same blocks.
void Normaliser::settle_engine() {
    const int64_t extra =
        std::max<int64_t>(0, int64_t{engine_.longest_chain_delay()} - engine_.chain_delay());
    std::array<float, 4096> silence{};
    for (int64_t n = 0; n < extra;) {
        const auto count = static_cast<int32_t>(std::min<int64_t>(silence.size(), extra - n));
        silence.fill(0.0f);
        engine_.process_run(silence.data(), count, pass_rate_, n, 0);
        n += count;
    }
}

const char* Normaliser::delay_report_end() {
    if (!first_pass_) return "\n";
    std::snprintf(report_end_, sizeof report_end_, "; level reduced to %.1f%% for TruePeak\n",
                  static_cast<double>(true_peak_gain_) * 100.0);
    return report_end_;
}

// Nothing above the gate (silence, or only the chain's noise floor):
// raising it pass after pass would only bring that floor up. The result
// of this pass is written as it is, unless the input held audio and the
// result peaks at a step or more.
void Normaliser::after_pass_under_gate() {
    // A result whose peaks come near the ceiling is held under the gate by
    // the ceiling, not by a quiet programme.
    constexpr double kNearCeiling = 4.0;  // dB
    const double room = o_.true_peak - 1.0 - peak_dbtp(latest_.peak);
    if (room > kNearCeiling - 1.0 && latest_.peak >= kSilentPeak && input_watch_.heard() &&
        pass_number_ + 1 < kMaxPasses) {
        // A programme the drive of the passes can still raise: its
        // peaks go up to the chain's full scale (by at most the most a
        // pass raises the drive by) in another processing pass.
        const double step = std::min(kMaxRaise, room);
        if (told(false)) {
            std::fprintf(
                console_,
                "R128 output is under the -70 LUFS gate, raising the drive by %.1f dB.\n\n", step);
        }
        previous_drive_db_ = drive_db_;
        previous_loudness_ = latest_.loudness;
        missing_ = 0.0;
        hand_gain(std::pow(10.0, step / 20.0));
        drive_db_ += step;
        settle_engine();
        return;
    }
    if (peak_dbtp(latest_.peak) >= o_.true_peak - kNearCeiling) {
        std::fprintf(console_,
                     "R128 output is too soft, but the true-peak ceiling of %.1f dB holds it under "
                     "the -70 LUFS gate: target level not reached, writing the loudest "
                     "result...\n\n",
                     static_cast<double>(o_.true_peak));
    } else {
        std::fputs("R128 no audio above the -70 LUFS gate, writing the output at its level...\n\n",
                   console_);
    }
    write_scaled(latest_, 1.0);
}

void Normaliser::after_samples() {
    if (final_pass_) {
        done_ = true;
        return;
    }
    found_gain_ = meter_.find_gain(o_.target);
    const double g = found_gain_;
    latest_ = PassResult{};
    latest_.peak = feed_.true_peak().peak();
    latest_.file = written_file_;
    if (!meter_.any_block_above_gate()) {
        after_pass_under_gate();
        return;
    }
    latest_.loudness = measured_loudness();
    latest_.kept_loudness = latest_.loudness + db(ceiling_gain(latest_.peak));
    // Up to the target exactly, so that results that reach it compare equal.
    const double room = room_gain(latest_);
    latest_.reach = room >= std::pow(10.0, (o_.target - latest_.loudness) / 20.0)
                        ? static_cast<double>(o_.target)
                        : latest_.loudness + db(room);
    // A pass asked to make the result louder gains enough to go on while it
    // adds more than the precision to the loudest result before it, kept
    // under the ceiling. The result to write should the passes end short of
    // the target is the one that reaches the most once scaled into the room
    // under the ceiling: a pass that raised the peaks more than the loudness
    // leaves less room.
    const double added = latest_.kept_loudness - loudest_kept_;
    const bool gained = missing_ <= 0.0 || added > std::max(0.0, static_cast<double>(o_.precision));
    if (g >= 1.0) {
        loudest_kept_ = std::max(loudest_kept_, latest_.kept_loudness);
        if (latest_.reach > best_.reach ||
            (latest_.reach == best_.reach && latest_.kept_loudness > best_.kept_loudness))
            best_ = latest_;
    }
    const bool within = 1.0 / precision_gain_ < g && g < precision_gain_;
    if (!within && g > 1.0 && !gained) {
        stop_short(Holder::Limits);
        return;
    }
    // The pass bound: the next pass must be the last, so the result that
    // reaches the most is scaled into the room under the ceiling.
    if (!within && g > 1.0 && pass_number_ + 1 >= kMaxPasses) {
        stop_short(Holder::Bound);
        return;
    }
    if (within) {
        target_reached_ = true;
        if (told(false)) std::fputs("R128 target level reached, writing output...\n\n", console_);
        hand_gain(g);
        write_scaled(latest_, g);
        return;
    }
    if (g < 1.0) {
        if (told(false)) {
            std::fprintf(console_, "R128 output is too loud, needs to be reduced to %.1f%%.\n\n",
                         g * 100.0);
        }
        // A first pass too loud by less than the true-peak margin, or one
        // whose scaled result would pass the ceiling (its peaks stand out
        // more than the chain's limits allow), goes through the chain once
        // more, at the lower drive: the later passes apply the gain before
        // the limits, so scaling does not cost it the target.
        const bool within_margin = g > std::pow(10.0, o_.true_peak / 20.0);
        const bool scaled_passes_ceiling = ceiling_gain(latest_.peak * g) < 1.0;
        if (!(first_pass_ && (within_margin || scaled_passes_ceiling))) {
            target_reached_ = true;
            hand_gain(g);
            write_scaled(latest_, g);
            return;
        }
    } else if (g > 1.0 && told(false)) {
        std::fprintf(console_, "R128 output is too soft, needs to be increased to %.1f%%.\n\n",
                     g * 100.0);
    }
    raise_drive(g);

    // The pass limit, met by a found gain of exactly 1 (a precision of 0 or
    // below): the next pass must be the last. The result that reaches the
    // most (the closest one) is written as it is.
    if (pass_number_ + 1 >= kMaxPasses) {
        std::fprintf(
            console_,
            "R128 target level not reached after %d passes, writing the closest result...\n\n",
            pass_number_);
        write_scaled(best_, 1.0);
        return;
    }
    settle_engine();
}

R128Outcome Normaliser::run() {
    R128Outcome outcome;
    for (;;) {
        ++pass_number_;
        // Whether this pass writes the output: the pass's end may choose
        // the final pass before its last write to the temporary file fails.
        const bool writes_output = final_pass_;
        true_peak_gain_ = std::pow(10.0f, (o_.true_peak - 1.0f) / 20.0f);
        precision_gain_ = std::pow(10.0f, o_.precision / 20.0f);
        if (!o_.quiet) {
            if (final_pass_) {
                std::fputs("R128 final pass: ", console_);
                std::fprintf(console_, "Writing output to %s\n",
                             shown_text(o_.output_name).c_str());
            } else {
                std::fprintf(console_, "R128 pass %d\n", pass_number_);
            }
        }
        PassSettings pass;
        // A later processing pass reads the first pass's result and writes
        // its own into the later file that does not hold the loudest
        // result; the scaling pass reads the result it writes.
        const auto file = [this](int index) -> TempFile& {
            return index < 0 ? first_store_ : *later_stores_[static_cast<std::size_t>(index)];
        };
        if (!final_pass_) written_file_ = first_pass_ ? -1 : (best_.file == 0 ? 1 : 0);
        TempFile& store = file(written_file_);
        TempFile& source = file(final_pass_ ? final_source_ : -1);
        if (first_pass_) {
            pass.input_name = o_.input_name;
        } else {
            pass.input_name = source.path();
            pass.input_stream = source.stream();
            pass.float_input = true;
            // The temporary file holds what the words of the input held.
            pass.odd_byte_left_out = odd_byte_left_out_;
        }
        // Messages about the output name the user's output, whichever file
        // the pass writes.
        pass.output_name = o_.output_name;
        pass.output_at_start = o_.output_at_start;
        if (!final_pass_) {
            pass.output_stream = store.stream();
            pass.output_stream_name = store.path();
            pass.float_output = true;
        }
        pass.output_note = &output_note_;
        pass.scaling_only = scaling_pass_;
        pass.scaling_gain = static_cast<float>(scaling_gain_);
        pass.meter = scaling_pass_ ? nullptr : &feed_;
        pass.sample_rate = o_.sample_rate;
        pass.sample_rate_given = o_.sample_rate_given;
        pass.report_rate_difference = first_pass_;  // said once
        pass.quiet = o_.quiet;

        StreamEngine& engine = first_pass_ ? static_cast<StreamEngine&>(input_watch_) : engine_;
        int code = run_pass(streams_, engine, pass, *this, progress_, console_);
        if (first_pass_) odd_byte_left_out_ = streams_.reader.odd_byte_left_out();
        // The output is written in the last pass only: an input that fails,
        // a temporary file that cannot be written (the pass names it),
        // processing that stops or a stop signal before it leaves the
        // output untouched.
        if (code == kPassOk && stop_signal() != 0) code = kPassStopped;
        if (!writes_output && code != kPassOk) {
            std::fprintf(console_, "Nothing is written to %s.\n",
                         o_.output_name == "-" ? "<stdout>" : shown_text(o_.output_name).c_str());
        }
        outcome.passes = pass_number_;
        outcome.last_gain = found_gain_;
        outcome.target_reached = target_reached_;
        if (code != kPassOk) {
            outcome.exit_code = code;
            return outcome;
        }
        if (done_) return outcome;
        first_pass_ = false;
        scaling_pass_ = final_pass_;
    }
}

// The error number that opening `name` as the input would give (0: none
// known), found without opening it, so that a pipe's writer is not met
// twice.
int input_error(const std::string& name) {
    if (name == "-") return 0;
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return ::access(name.c_str(), R_OK) != 0 ? errno : 0;
}

// The error number that opening the output `name` the way the final pass
// opens it would give (0: none; EWOULDBLOCK: another run is writing it),
// found by opening it so and leaving it as it was: an existing file is
// opened for writing, its lock tried and closed again unwritten; a new one
// is created and removed again. A FIFO is not opened, which would wait for
// its reader: only its permission is asked.
int output_error(const std::string& name) {
    if (name == "-") return 0;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (S_ISFIFO(st.st_mode)) return ::access(name.c_str(), W_OK) != 0 ? errno : 0;
        const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return errno;
        const bool free = lock_for_writing(fd);
        ::close(fd);
        return free ? 0 : EWOULDBLOCK;
    }
    const int reason = errno;
    if (reason != ENOENT || ::lstat(name.c_str(), &st) == 0)
        return reason;  // a link that leads nowhere
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::unlink(name.c_str());
    ::close(fd);
    return 0;
}

}  // namespace

R128Outcome run_r128_passes(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
                            TempFile& temp, const R128Options& options, ProgressDisplay& progress,
                            std::FILE* console) {
    R128Outcome outcome;
    // The output is written in the last pass only: whether the input can be
    // read and the output written is told before the first (and before the
    // temporary file is named), so that a run that cannot end well stops at
    // once instead of after the measuring passes.
    if (const int reason = input_error(options.input_name); reason != 0) {
        const std::string shown = shown_text(options.input_name);
        std::fprintf(console, "Error reading file %s\n'%s': %s.\n", shown.c_str(), shown.c_str(),
                     std::strerror(reason));
        outcome.exit_code = kPassInputError;
        return outcome;
    }
    if (const int reason = output_error(options.output_name); reason != 0) {
        report_output_not_made(console, options.output_name, reason);
        outcome.exit_code = kPassOutputError;
        return outcome;
    }
    // The later passes' results go into two more files, so that each of
    // them starts again from the first pass's result and the loudest one
    // is kept while the next is written.
    TempFile later[2];
    if (!temp.create("_vantrel_") || !later[0].create("_vantrel_") ||
        !later[1].create("_vantrel_")) {
        // The name and the file are made in one step: a file that cannot
        // be made (no such folder, one that takes no files) is a temporary
        // file that cannot be opened, told as a full folder is, with the
        // code of an output that cannot be written; the user's output is
        // not touched.
        const int reason = errno;
        const std::string shown = join_path(temp_folder(), "_vantrel_") + " (unnamed)";
        std::fprintf(console, "Error writing file %s\n", shown_text(shown).c_str());
        report_file_reason(console, shown.c_str(), reason);
        std::fprintf(
            console, "Nothing is written to %s.\n",
            options.output_name == "-" ? "<stdout>" : shown_text(options.output_name).c_str());
        outcome.exit_code = kPassOutputError;
        return outcome;
    }
    if (!options.quiet)
        std::fprintf(console, "R128: Using temporary file %s\n\n", shown_text(temp.path()).c_str());
    Normaliser normaliser(streams, engine, meter, temp, {&later[0], &later[1]}, options, progress,
                          console);
    outcome = normaliser.run();
    return outcome;
}

}  // namespace vantrel
