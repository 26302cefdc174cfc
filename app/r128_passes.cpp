#include "app/r128_passes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/env.h"
#include "platform/signals.h"

namespace vantrel {

namespace {

// A true peak this close under the ceiling (dB) shows that the ceiling
// holds the result down: the processing passes store the chain's full scale
// a dB under it, and its limits keep a little more room.
constexpr double kNearCeiling = 4.0;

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

// The passes and the state they share.
class Normaliser : public PassHooks {
public:
    Normaliser(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
               TempFile& first_store, TempFile& later_store, const R128Options& options,
               ProgressDisplay& progress, std::FILE* console)
        : streams_(streams),
          engine_(engine),
          meter_(meter),
          feed_(meter),
          first_store_(first_store),
          later_store_(later_store),
          o_(options),
          progress_(progress),
          console_(console) {}

    R128Outcome run();

    void after_header(PassSettings& settings) override;
    const char* delay_report_end() override;
    void after_samples() override;

private:
    AudioStreams& streams_;
    StreamEngine& engine_;
    LoudnessMeter& meter_;
    MeterFeed feed_;
    TempFile& first_store_;  // the first pass's result, read by every later pass
    TempFile& later_store_;  // the result of the latest later processing pass
    const R128Options& o_;
    ProgressDisplay& progress_;
    std::FILE* console_;

    int pass_number_ = 0;
    bool first_pass_ = true;
    bool final_pass_ = false;
    bool scaling_pass_ = false;
    double found_gain_ = 1.0;
    double scaling_gain_ = 1.0;  // what the scaling pass multiplies by
    // The engine's R128 gain of the next processing pass: the product of
    // every gain found so far over the true-peak allowance.
    double r128_gain_ = 1.0;
    bool later_result_ = false;  // a later processing pass has written its result
    // The gain the previous processing pass found (the rise the latest pass
    // was asked for) and the loudness of its result (LUFS).
    double asked_gain_ = 1.0;
    double previous_loudness_ = -70.0;
    float pass_rate_ = 44100.0f;  // the rate the pass feeds the engine at
    float true_peak_gain_ = 1.0f;
    float precision_gain_ = 1.0f;
    bool done_ = false;
    bool target_reached_ = false;
    char report_end_[96] = {};

    double measured_loudness() const;
    double ceiling_gain();
    bool ceiling_holds(double g, double loudness) const;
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

// The gain (at most 1) that keeps the true peak of the pass's result under
// the ceiling; a result the chain's limits squeezed hard can peak between
// its samples by more than the dB of room the passes keep.
double Normaliser::ceiling_gain() {
    constexpr double kMeterMargin = 0.05;  // dB, for the interpolation's error and the dither
    const double ceiling = 32768.0 * std::pow(10.0, (o_.true_peak - kMeterMargin) / 20.0);
    const double peak = feed_.true_peak().peak();
    return peak > ceiling ? ceiling / peak : 1.0;
}

// Whether the latest later processing pass, asked to raise the loudness,
// gained less than half of the rise (in dB) while the result still falls
// short of the target: the chain's limit, which the true-peak ceiling sets,
// holds the programme below the target, and more gain would only drive the
// limit harder (at last into a square wave, then into DC) without making
// it louder.
bool Normaliser::ceiling_holds(double g, double loudness) const {
    if (first_pass_ || asked_gain_ <= 1.0 || g < precision_gain_) return false;
    const double asked = 20.0 * std::log10(asked_gain_);
    return loudness - previous_loudness_ < 0.5 * asked;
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

void Normaliser::after_samples() {
    if (final_pass_) {
        done_ = true;
        return;
    }
    std::fputs("R128 ", console_);
    found_gain_ = meter_.find_gain(o_.target);
    const double g = found_gain_;
    scaling_gain_ = g;
    // Nothing above the gate (silence, or only the chain's noise floor):
    // raising it pass after pass would only bring that floor up. The result
    // of this pass is written as it is.
    if (!meter_.any_block_above_gate()) {
        final_pass_ = true;
        scaling_gain_ = ceiling_gain();
        // A result whose peaks come near the ceiling is held under the gate
        // by the ceiling, not by a quiet programme.
        const double peak_db =
            20.0 * std::log10(std::max(feed_.true_peak().peak(), 1e-9) / 32768.0);
        if (peak_db >= o_.true_peak - kNearCeiling) {
            std::fprintf(console_,
                         "output is too soft, but the true-peak ceiling of %.1f dB holds it under "
                         "the -70 LUFS gate: target level not reached, writing the loudest "
                         "result...\n\n",
                         static_cast<double>(o_.true_peak));
            return;
        }
        std::fputs("no audio above the -70 LUFS gate, writing the output at its level...\n\n",
                   console_);
        return;
    }
    const double loudness = measured_loudness();
    if (ceiling_holds(g, loudness)) {
        // The latest result is the loudest the ceiling allows: written as
        // it is.
        final_pass_ = true;
        scaling_gain_ = ceiling_gain();
        std::fprintf(console_,
                     "output is too soft, but the true-peak ceiling of %.1f dB holds it at %.1f "
                     "LUFS: target level not reached, writing the loudest result...\n\n",
                     static_cast<double>(o_.true_peak),
                     loudness + 20.0 * std::log10(scaling_gain_));
        return;
    }
    if (1.0 / precision_gain_ < g && g < precision_gain_) {
        final_pass_ = true;
        target_reached_ = true;
        std::fputs("target level reached, writing output...\n\n", console_);
    } else if (g < 1.0) {
        std::fprintf(console_, "output is too loud, needs to be reduced to %.1f%%.\n\n", g * 100.0);
        if (!(first_pass_ && g > std::pow(10.0, o_.true_peak / 20.0))) {
            final_pass_ = true;
            target_reached_ = true;
        }
    } else if (g > 1.0) {
        std::fprintf(console_, "output is too soft, needs to be increased to %.1f%%.\n\n",
                     g * 100.0);
    }
    // Each later pass processes the first pass's result again, so the gain
    // found on the latest result multiplies the gain that made it.
    if (first_pass_) r128_gain_ = 1.0 / true_peak_gain_;
    r128_gain_ *= g;
    engine_.set_r128_gain(static_cast<float>(r128_gain_));

    // The pass limit: the next pass must be the last. The stored audio is
    // the latest (and loudest, so closest) result the chain gave; it is
    // written as it is, since raising it by scaling alone would take its
    // peaks past the ceiling.
    if (!final_pass_ && pass_number_ + 1 >= kMaxPasses) {
        final_pass_ = true;
        scaling_gain_ = ceiling_gain();
        std::fprintf(
            console_,
            "R128 target level not reached after %d passes, writing the closest result...\n\n",
            pass_number_);
    }
    asked_gain_ = g;
    previous_loudness_ = loudness;
    if (!final_pass_) settle_engine();
}

R128Outcome Normaliser::run() {
    R128Outcome outcome;
    for (;;) {
        ++pass_number_;
        true_peak_gain_ = std::pow(10.0f, (o_.true_peak - 1.0f) / 20.0f);
        precision_gain_ = std::pow(10.0f, o_.precision / 20.0f);
        if (!o_.quiet) {
            if (final_pass_) {
                std::fputs("R128 final pass: ", console_);
                std::fprintf(console_, "Writing output to %s\n", o_.output_name.c_str());
            } else {
                std::fprintf(console_, "R128 pass %d\n", pass_number_);
            }
        }
        PassSettings pass;
        // A later processing pass reads the first pass's result and writes
        // its own beside it; the scaling pass reads the latest result.
        TempFile& store = first_pass_ ? first_store_ : later_store_;
        TempFile& source = final_pass_ && later_result_ ? later_store_ : first_store_;
        if (!first_pass_ && !final_pass_) later_result_ = true;
        if (first_pass_) {
            pass.input_name = o_.input_name;
        } else {
            pass.input_name = source.path();
            pass.input_stream = source.stream();
            pass.float_input = true;
        }
        // Messages about the output name the user's output, whichever file
        // the pass writes.
        pass.output_name = o_.output_name;
        if (!final_pass_) {
            pass.output_stream = store.stream();
            pass.float_output = true;
        }
        pass.scaling_only = scaling_pass_;
        pass.scaling_gain = static_cast<float>(scaling_gain_);
        pass.meter = scaling_pass_ ? nullptr : &feed_;
        pass.sample_rate = o_.sample_rate;
        pass.sample_rate_given = o_.sample_rate_given;
        pass.report_rate_difference = first_pass_;  // said once
        pass.quiet = o_.quiet;

        int code = run_pass(streams_, engine_, pass, *this, progress_, console_);
        // A processing pass writes the temporary file, not the output the
        // message of the pass names: the folder and the reason are added.
        const int reason = errno;
        if (code == kPassOutputError && !final_pass_ && engine_.stopped_reason() == nullptr) {
            std::fprintf(console_, "The temporary file in %s could not be written: %s\n",
                         temp_folder().c_str(),
                         reason != 0 ? std::strerror(reason) : "the write failed");
        }
        outcome.passes = pass_number_;
        outcome.last_gain = found_gain_;
        outcome.target_reached = target_reached_;
        if (code == kPassOk && stop_signal() != 0) code = kPassStopped;
        if (code != kPassOk) {
            outcome.exit_code = code;
            return outcome;
        }
        if (done_) return outcome;
        first_pass_ = false;
        scaling_pass_ = final_pass_;
    }
}

}  // namespace

R128Outcome run_r128_passes(AudioStreams& streams, StreamEngine& engine, LoudnessMeter& meter,
                            TempFile& temp, const R128Options& options, ProgressDisplay& progress,
                            std::FILE* console) {
    R128Outcome outcome;
    // The later passes' results go into a second file, so that each of them
    // starts again from the first pass's result.
    TempFile later;
    if (!temp.create("_vantrel_") || !later.create("_vantrel_")) {
        const int reason = errno;
        std::fputs("Cannot create temporary file - sorry!\n", console);
        std::fprintf(console, "The temporary folder %s: %s\n", temp_folder().c_str(),
                     std::strerror(reason));
        outcome.exit_code = 1;
        return outcome;
    }
    if (!options.quiet)
        std::fprintf(console, "R128: Using temporary file %s\n\n", temp.path().c_str());
    Normaliser normaliser(streams, engine, meter, temp, later, options, progress, console);
    outcome = normaliser.run();
    return outcome;
}

}  // namespace vantrel
