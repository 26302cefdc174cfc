// The FM multiplex through the measuring tool vantrel_fmtap: the composite
// it writes is measured as a receiver would take it apart. The pilot's
// phase gives the 38 kHz reference (twice it) and the 57 kHz one (three
// times it); a left-only and a right-only tone come back through the 38 kHz
// demodulator with their separation and sign; the RDS data demodulated on
// 57 kHz goes through the RDS receiver of the mpx tests (written from the
// RDS standard); and the chain count never changes a byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/dsp/spectrum_analyser.h"
#include "mpx/rds_group_builder.h"
#include "mpx/rds_text_segments.h"
#include "processor/processing_engine.h"
#include "platform/real_fft.h"
#include "r128_reference.h"
#include "run_vantrel.h"
#include "tests/mpx/rds_receiver.h"
#include "tests/app/recording.h"
#include "tools/signal_gen.h"
#include "wav_bytes.h"

namespace vantrel::testing {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kPilot = 19000.0;

// A 16-bit stereo file of `seconds` at `rate`, frame i from f(i).
std::string input_file(uint32_t rate, double seconds,
                       const std::function<std::pair<double, double>(double t)>& f) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<int16_t> s(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto [l, r] = f(static_cast<double>(i) / rate);
        s[2 * i] = static_cast<int16_t>(std::lround(l));
        s[2 * i + 1] = static_cast<int16_t>(std::lround(r));
    }
    return wav_file(s, rate);
}

struct Composite {
    uint32_t rate = 0;
    std::vector<double> c;  // channel 0
    bool channels_equal = true;
};

Composite read_composite(const std::string& path) {
    const std::string b = slurp(path);
    Composite out;
    if (b.size() < 44) return out;
    out.rate = size_field(b, 24);
    for (std::size_t i = 44; i + 3 < b.size(); i += 4) {
        const auto l = static_cast<int16_t>(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8));
        const auto r = static_cast<int16_t>(uint8_t(b[i + 2]) | (uint8_t(b[i + 3]) << 8));
        out.c.push_back(l);
        out.channels_equal = out.channels_equal && l == r;
    }
    return out;
}

// The settings of the FM transmitter with stereo and RDS.
std::string fm_settings(bool always, bool clock_time) {
    return kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                "RDS encoder enabled=1", "Pilot signal volume=9", "RDS signal volume=3",
                "RDS PI=4660", "RDS PTY=10", "RDS PS text=ABCDEFGH", "RDS RadioText Enabled=1",
                "RDS RadioText text=HELLO RADIO",
                std::string("RDS ClockTime Enabled=") + (clock_time ? "1" : "0"),
                std::string("Calculate FM signal even if no FM high samplerate output is "
                            "generated=") +
                    (always ? "1" : "0")});
}

// 2026-12-17 09:04:58 UTC: the RDS clock of the tool and the program starts
// there and runs with the groups sent, so the minute 9:05 begins two
// seconds into the stream.
std::time_t rds_clock() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = 9;
    t.tm_min = 4;
    t.tm_sec = 58;
    return ::timegm(&t);
}

// Runs the tool on dir/in.wav into dir/<out> on `chains` chain threads,
// with the RDS clock starting at `clock`.
Composite run_fmtap(const ScratchDir& dir, const std::string& settings, const char* chains = "2",
                    const std::string& out = "out.wav", std::time_t clock = rds_clock()) {
    spill(dir.file("s.kvs"), settings);
    RunStreams streams;
    streams.program = VANTREL_FMTAP_BINARY;
    streams.extra_env = {std::string("NUMBER_OF_PROCESSORS=") + chains, "TZ=UTC",
                         "VANTREL_RDS_TIME=" + std::to_string(clock)};
    const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", out}, streams);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return read_composite(dir.file(out));
}

// The pilot over samples [a, b): amplitude and phase of A sin(w t + phase).
struct Pilot {
    double amplitude = 0.0;
    double phase = 0.0;
};
Pilot measure_pilot(const Composite& x, std::size_t a, std::size_t b) {
    std::complex<double> s = 0.0;
    for (std::size_t i = a; i < b; ++i)
        s += x.c[i] * std::polar(1.0, -kTwoPi * kPilot * static_cast<double>(i) / x.rate);
    s *= 2.0 / static_cast<double>(b - a);
    // sin(wt + p) = Im(e^{j(wt + p)}): the correlation with e^{-jwt} gives
    // (A/2) e^{j(p - pi/2)}.
    return {std::abs(s), std::arg(s) + kTwoPi / 4.0};
}

// The Hann-windowed complex amplitude of frequency f in y over [a, b).
std::complex<double> component(const std::vector<double>& y, uint32_t rate, double f, std::size_t a,
                               std::size_t b) {
    std::complex<double> s = 0.0;
    double wsum = 0.0;
    for (std::size_t i = a; i < b; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * double(i - a) / double(b - a));
        s += y[i] * w * std::polar(1.0, -kTwoPi * f * static_cast<double>(i) / rate);
        wsum += w;
    }
    return 2.0 * s / wsum;
}

// y[i] = x[i] * sin(k (w t + phase)): the demodulation on harmonic k of the
// pilot.
std::vector<double> demodulate(const Composite& x, const Pilot& p, int k, double shift = 0.0) {
    std::vector<double> y(x.c.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = x.c[i] *
               std::sin(k * (kTwoPi * kPilot * static_cast<double>(i) / x.rate + p.phase) + shift);
    return y;
}

// The measured stretch: after the chain's start, 1 s long.
struct Span {
    std::size_t a, b;
};
Span span_of(const Composite& x) {
    return {static_cast<std::size_t>(0.5 * x.rate), static_cast<std::size_t>(1.5 * x.rate)};
}

struct Tone {
    std::complex<double> left, right;
};
// Left and right of a tone at f: the mono part from the composite, the
// difference part from the 38 kHz demodulator (composite = M + D sin 2wt:
// the product's baseband is D / 2).
Tone decode_tone(const Composite& x, const Pilot& p, double f) {
    const Span s = span_of(x);
    const std::complex<double> m = component(x.c, x.rate, f, s.a, s.b);
    const std::complex<double> d = 2.0 * component(demodulate(x, p, 2), x.rate, f, s.a, s.b);
    return {m + d, m - d};
}

class FmTapRun : public ::testing::Test {
protected:
    ScratchDir dir;
};

// At 192 kHz and at 44.1 kHz with the composite forced on (176.4 kHz).
TEST_F(FmTapRun, ThePilotIsExactly19KilohertzAtItsSetLevel) {
    struct Case {
        uint32_t rate;
        bool always;
        uint32_t composite_rate;
    };
    const Case cases[] = {{192000, false, 192000}, {44100, true, 176400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        spill(dir.file("in.wav"), input_file(c.rate, 2.0, [](double t) {
                  const double v = 3000.0 * std::sin(kTwoPi * 1000.0 * t);
                  return std::make_pair(v, v);
              }));
        const Composite x = run_fmtap(dir, fm_settings(c.always, false));
        ASSERT_EQ(x.rate, c.composite_rate);
        ASSERT_GE(x.c.size(), static_cast<std::size_t>(1.9 * x.rate));
        EXPECT_TRUE(x.channels_equal);
        const Span s = span_of(x);
        const Pilot p = measure_pilot(x, s.a, s.b);
        // 327.67 x 9 = 2,949.03, within the 16-bit rounding of the file.
        EXPECT_NEAR(p.amplitude, 327.67 * 9.0, 2.0);
        // Exactly 19 kHz: the phase is the same at the start and the end of
        // a second (a frequency error of 0.01 Hz would turn it by 3.6 deg).
        const std::size_t half = (s.b - s.a) / 2;
        const Pilot first = measure_pilot(x, s.a, s.a + half);
        const Pilot last = measure_pilot(x, s.b - half, s.b);
        EXPECT_NEAR(std::remainder(last.phase - first.phase, kTwoPi), 0.0, 0.01);
    }
}

TEST_F(FmTapRun, LeftAndRightComeBackThroughThe38KilohertzDemodulator) {
    struct Case {
        const char* name;
        double left, right;  // amplitudes of the 1 kHz tone
        double sign;         // of the difference part against the mono part
    };
    const Case cases[] = {{"left only", 4000.0, 0.0, 1.0}, {"right only", 0.0, 4000.0, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spill(dir.file("in.wav"), input_file(192000, 2.0, [&](double t) {
                  const double v = std::sin(kTwoPi * 1000.0 * t);
                  return std::make_pair(c.left * v, c.right * v);
              }));
        const Composite x = run_fmtap(dir, fm_settings(false, false));
        ASSERT_EQ(x.rate, 192000u);
        const Span s = span_of(x);
        const Pilot p = measure_pilot(x, s.a, s.b);
        const Tone t = decode_tone(x, p, 1000.0);
        const double wanted = std::abs(c.left > 0.0 ? t.left : t.right);
        const double other = std::abs(c.left > 0.0 ? t.right : t.left);
        EXPECT_GT(wanted, 100.0);
        EXPECT_GT(20.0 * std::log10(wanted / std::max(other, 1e-9)), 40.0)
            << wanted << " against " << other;
        // The difference part has the sign of its channel.
        const Span sp = span_of(x);
        const std::complex<double> m = component(x.c, x.rate, 1000.0, sp.a, sp.b);
        const std::complex<double> d =
            2.0 * component(demodulate(x, p, 2), x.rate, 1000.0, sp.a, sp.b);
        EXPECT_GT(c.sign * std::real(d / m), 0.9);
    }
}

TEST_F(FmTapRun, AMonoInputLeavesNothingOnThe38KilohertzSubcarrier) {
    spill(dir.file("in.wav"), input_file(192000, 2.0, [](double t) {
              const double v = 4000.0 * std::sin(kTwoPi * 1000.0 * t);
              return std::make_pair(v, v);
          }));
    const Composite x = run_fmtap(dir, fm_settings(false, false));
    const Span s = span_of(x);
    const double mono = std::abs(component(x.c, x.rate, 1000.0, s.a, s.b));
    EXPECT_GT(mono, 100.0);
    // The sidebands of 38 kHz +- 1 kHz and the carrier itself (suppressed).
    for (double f : {37000.0, 38000.0, 39000.0})
        EXPECT_LT(std::abs(component(x.c, x.rate, f, s.a, s.b)), mono * 1e-3) << f;
}

// The RDS signal lies on the sine of three times the pilot's phase: its
// power there, none on the cosine. The data demodulated there decodes.
TEST_F(FmTapRun, RdsOnThreeTimesThePilotDecodesWithItsStationData) {
    struct Case {
        bool clock_time;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.clock_time ? "clock time" : "no clock time");
        spill(dir.file("in.wav"), input_file(192000, 5.0, [](double t) {
                  const double v = std::sin(kTwoPi * 1000.0 * t);
                  return std::make_pair(3000.0 * v, 1000.0 * v);
              }));
        const Composite x = run_fmtap(dir, fm_settings(false, c.clock_time));
        ASSERT_EQ(x.rate, 192000u);
        const Span s = span_of(x);
        const Pilot p = measure_pilot(x, s.a, s.b);
        // The baseband of both products: what lies within 2.4 kHz.
        auto baseband_power = [&](const std::vector<double>& y) {
            double power = 0.0;
            for (double f = 100.0; f <= 2400.0; f += 100.0)
                power += std::norm(component(y, x.rate, f, s.a, s.b));
            return power;
        };
        const std::vector<double> in_phase = demodulate(x, p, 3);
        const std::vector<double> quadrature = demodulate(x, p, 3, kTwoPi / 4.0);
        EXPECT_GT(10.0 * std::log10(baseband_power(in_phase) / baseband_power(quadrature)), 20.0);

        // The receiver takes the in-phase product of the whole file.
        const double bit_samples = 16.0 * x.rate / kPilot;
        const std::vector<float> data(in_phase.begin(), in_phase.end());
        const rds_receiver::Received r = rds_receiver::receive(data, bit_samples);
        EXPECT_GE(r.groups, 40);
        EXPECT_EQ(r.bad_groups, 0);
        EXPECT_EQ(r.pi, 0x1234u);
        EXPECT_EQ(r.ps, "ABCDEFGH");
        EXPECT_EQ(r.radiotext.substr(0, 12), "HELLO RADIO\r");
        if (!c.clock_time) {
            EXPECT_TRUE(r.clock_groups.empty());
            continue;
        }
        // One clock-time group, at the start of 9:05 UTC on MJD 61,391.
        ASSERT_EQ(r.clock_groups.size(), 1u);
        const auto& ct = r.clock_groups[0];
        EXPECT_EQ(((ct[1] & 3u) << 15) | (ct[2] >> 1), 61391u);
        EXPECT_EQ(((ct[2] & 1u) << 4) | (ct[3] >> 12), 9u);
        EXPECT_EQ((ct[3] >> 6) & 63u, 5u);
    }
}

// Templates of the full 8,192 characters made of unknown escapes, empty
// parts, cut marks, timing prefixes and control bytes: the run ends
// normally and the RDS stream stays whole.
TEST_F(FmTapRun, MalformedTemplatesKeepTheRdsStreamWhole) {
    const std::string part = std::string("\\Z/<:|\\T\x01\x7f>/:") + "\x1b" + "\\";
    std::string text;
    while (text.size() + part.size() <= 8192) text += part;
    text.resize(8192, 'x');
    spill(dir.file("in.wav"), input_file(192000, 3.0, [](double t) {
              const double v = 2000.0 * std::sin(kTwoPi * 800.0 * t);
              return std::make_pair(v, -v);
          }));
    const std::string settings =
        kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1", "RDS encoder enabled=1",
             "RDS PI=4660", "RDS RadioText Enabled=1", "RDS PS text=" + text,
             "RDS RadioText text=" + text});
    const Composite x = run_fmtap(dir, settings);
    ASSERT_EQ(x.rate, 192000u);
    ASSERT_GE(x.c.size(), static_cast<std::size_t>(2.9 * x.rate));
    const Span s = span_of(x);
    const Pilot p = measure_pilot(x, s.a, s.b);
    const std::vector<double> in_phase = demodulate(x, p, 3);
    const rds_receiver::Received r = rds_receiver::receive(
        std::vector<float>(in_phase.begin(), in_phase.end()), 16.0 * x.rate / kPilot);
    EXPECT_GE(r.groups, 25);
    EXPECT_EQ(r.bad_groups, 0);
    EXPECT_EQ(r.pi, 0x1234u);
}

TEST_F(FmTapRun, OneTwoAndFourChainsWriteTheSameComposite) {
    spill(dir.file("in.wav"), input_file(192000, 3.0, [](double t) {
              return std::make_pair(5000.0 * std::sin(kTwoPi * 440.0 * t),
                                    3000.0 * std::sin(kTwoPi * 2500.0 * t));
          }));
    const std::string settings = fm_settings(false, true);
    run_fmtap(dir, settings, "1", "one.wav");
    run_fmtap(dir, settings, "2", "two.wav");
    run_fmtap(dir, settings, "4", "four.wav");
    const std::string one = slurp(dir.file("one.wav"));
    ASSERT_GT(one.size(), 44u + 4u * 192000u);
    EXPECT_TRUE(one == slurp(dir.file("two.wav")));
    EXPECT_TRUE(one == slurp(dir.file("four.wav")));
}

// A side channel's carrier goes into the composite with the block it was fed
// with: steady at its frequency, and the same bytes on any chain count
// (at 44.1 kHz with the composite forced on, where the side channels run).
TEST_F(FmTapRun, ASideChannelCarrierIsSteadyAndTheSameOnEveryChainCount) {
    spill(dir.file("in.wav"), input_file(44100, 3.0, [](double t) {
              const double v = 3000.0 * std::sin(kTwoPi * 1000.0 * t);
              return std::make_pair(v, v);
          }));
    const std::string settings = fm_settings(true, false) +
                                 kvs({"[Side Channels]", "Channel 1 Enabled=1", "Channel 1 Volume=10",
                                      "Channel 1 Frequency=67000"});
    const Composite x = run_fmtap(dir, settings, "1", "one.wav");
    run_fmtap(dir, settings, "2", "two.wav");
    run_fmtap(dir, settings, "4", "four.wav");
    const std::string one = slurp(dir.file("one.wav"));
    ASSERT_GT(one.size(), 44u + 4u * 176400u);
    EXPECT_TRUE(one == slurp(dir.file("two.wav")));
    EXPECT_TRUE(one == slurp(dir.file("four.wav")));
    const Span s = span_of(x);
    const std::size_t half = (s.b - s.a) / 2;
    const double first = std::abs(component(x.c, x.rate, 67000.0, s.a, s.a + half));
    const double last = std::abs(component(x.c, x.rate, 67000.0, s.b - half, s.b));
    EXPECT_GT(first, 100.0) << "no carrier at 67 kHz";
    EXPECT_NEAR(last / first, 1.0, 0.01) << "the carrier's level wanders";
}

// ------------------------------------------------------------ composite clipping
// An FM preset's settings (FM Europe 0x2017, as the program exports them)
// with the transmitter's stereo encoder and RDS on, the composite worked
// out at 4x the input rate, and the composite clipping switch as asked.

// Sets `key` of `section` in a settings text (CR LF lines) to `value`,
// adding the line when the section lacks it.
std::string with_setting(std::string text, const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string head = "[" + section + "]\r\n";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return text + head + key + "=" + value + "\r\n";
    const std::size_t body = at + head.size();
    std::size_t end = text.find("\r\n[", body);
    end = end == std::string::npos ? text.size() : end + 2;
    for (std::size_t line = body; line < end;) {
        const std::size_t next = text.find("\r\n", line);
        if (text.compare(line, key.size() + 1, key + "=") == 0)
            return text.replace(line, next - line, key + "=" + value);
        if (next == std::string::npos) break;
        line = next + 2;
    }
    return text.insert(body, key + "=" + value + "\r\n");
}

std::string fm_preset_settings(const ScratchDir& dir, bool composite_clipping,
                               const char* preset = "EUROPE/0x2017") {
    const RunResult r = run_vantrel(dir, {"-q", "-p", preset, "-X", "preset.kvs"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::string s = slurp(dir.file("preset.kvs"));
    EXPECT_NE(s.find("[BS412]"), std::string::npos);
    const char* fm = "FM Transmitter";
    s = with_setting(s, fm, "Enabled", "1");
    s = with_setting(s, fm, "Stereo encoder enabled", "1");
    s = with_setting(s, fm, "RDS encoder enabled", "1");
    s = with_setting(s, fm, "Pilot signal volume", "9");
    s = with_setting(s, fm, "RDS signal volume", "3");
    s = with_setting(s, fm, "RDS PI", "4660");
    s = with_setting(s, fm, "RDS PS text", "ABCDEFGH");
    s = with_setting(s, fm, "Calculate FM signal even if no FM high samplerate output is generated",
                     "1");
    return with_setting(s, "BS412", "Use composite clipping", composite_clipping ? "1" : "0");
}

// A loud stereo programme: a bass line, a chord and noise, different in
// the two channels, driven to 0.9 of full scale, so that the clipper works
// on every block.
std::pair<double, double> loud_programme(double t) {
    // Noise from a hash of the sample number, so the file is the same on
    // every call.
    uint32_t h = static_cast<uint32_t>(std::lround(t * 44100.0)) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    const double noise = static_cast<double>(h >> 8) / 16777216.0 - 0.5;
    const double bass = std::sin(kTwoPi * 82.0 * t);
    const double chord = std::sin(kTwoPi * 660.0 * t) + 0.7 * std::sin(kTwoPi * 2470.0 * t + 1.0);
    const double hiss = 0.6 * std::sin(kTwoPi * 7300.0 * t) * std::sin(kTwoPi * 3.0 * t);
    return {29490.0 * (0.5 * bass + 0.3 * chord + 0.4 * noise) / 1.15,
            29490.0 * (0.5 * bass - 0.2 * chord + hiss * 0.5 + 0.3 * noise) / 1.15};
}

std::pair<double, double> full_scale_square(double t) {
    const double v = std::sin(kTwoPi * 400.0 * t) >= 0.0 ? 32767.0 : -32767.0;
    return {v, v};
}

// The power spectrum of 2^17 Hann-windowed samples from the start of the
// measured stretch, one value per bin of rate / 2^17 Hz.
struct PowerSpectrum {
    double bin_hz = 1.0;
    std::vector<double> p;
};
PowerSpectrum power_spectrum(const Composite& x) {
    constexpr int kLength = 1 << 17;
    PowerSpectrum out;
    const Span s = span_of(x);
    if (x.c.size() < s.a + kLength) return out;
    const std::unique_ptr<RealFft> fft = RealFft::create(kLength);
    std::vector<float> in(kLength), spec(kLength + 2);
    for (int i = 0; i < kLength; ++i)
        in[i] = static_cast<float>(x.c[s.a + i] * (0.5 - 0.5 * std::cos(kTwoPi * i / kLength)));
    fft->forward(in.data(), spec.data());
    out.bin_hz = static_cast<double>(x.rate) / kLength;
    for (int k = 0; k <= kLength / 2; ++k)
        out.p.push_back(double{spec[2 * k]} * spec[2 * k] + double{spec[2 * k + 1]} * spec[2 * k + 1]);
    return out;
}

// The energy (dB) of [a, b) Hz, leaving out the bins of `gaps` (Hz pairs).
double band_energy_db(const PowerSpectrum& ps, double a, double b,
                      std::initializer_list<std::pair<double, double>> gaps = {}) {
    double e = 0.0;
    for (std::size_t k = 0; k < ps.p.size(); ++k) {
        const double f = static_cast<double>(k) * ps.bin_hz;
        bool skip = f < a || f >= b;
        for (const auto& g : gaps) skip = skip || (f >= g.first && f < g.second);
        if (!skip) e += ps.p[k];
    }
    return 10.0 * std::log10(e + 1e-30);
}

double peak_of(const Composite& x) {
    const Span s = span_of(x);
    double p = 0.0;
    for (std::size_t i = s.a; i < x.c.size(); ++i) p = std::max(p, std::fabs(x.c[i]));
    return p;
}

// The emission-mask excess of the transmitter that the composite modulates
// (32,767 in the file: 75 kHz deviation, times `deviation`), measured as the
// clipper measures its own: the composite interpolated four times by its
// spectrum, in chunks of 16,384 samples (65,536 at the 16x rate) half
// overlapping, of which the centre half is measured, so every sample is
// measured once away from a chunk's wrapped edges. The worst cell (0.04:
// everywhere at least 1 dB inside the mask).
float transmitter_mask_excess(const Composite& x, float deviation) {
    constexpr int32_t kChunk = 16384, kOrder = 12;
    init_fft_specs();
    const std::unique_ptr<RealFft> down = RealFft::create(kChunk);
    const std::unique_ptr<RealFft> up = RealFft::create(4 * kChunk);
    SpectrumAnalyser a(ModuleContextPair{nullptr, nullptr, test_fft_specs()},
                       ModuleContextPair{});
    a.enable_mask_measurement();
    a.rate = static_cast<float>(x.rate);
    a.set_fft_order(kOrder);
    std::vector<float> chunk(kChunk + 2), spec(4 * kChunk + 2), x16(4 * kChunk + 2);
    std::vector<float> scale(1 << kOrder, deviation), cells(4 * kChunk / 32);
    const Span s = span_of(x);
    float worst = 0.0f;
    for (std::size_t at = s.a; at + kChunk <= s.b; at += kChunk / 2) {
        for (int32_t i = 0; i < kChunk; ++i)
            chunk[i] = static_cast<float>(x.c[at + i] * 4096.0 / 32767.0);
        std::fill(spec.begin(), spec.end(), 0.0f);
        down->forward(chunk.data(), spec.data());
        spec[kChunk] = 0.0f;  // the chunk's Nyquist bin would alias
        up->inverse(spec.data(), x16.data());
        for (float& v : x16) v *= 4.0f;
        std::fill(cells.begin(), cells.end(), 0.0f);
        a.measure_mask_excess(3, x16.data(), scale.data(), cells.data(), false, true, 0.5f);
        worst = std::max(worst, *std::max_element(cells.begin(), cells.end()));
    }
    return worst;
}

// The largest deviation, as a multiple of the composite's own, at which
// the transmitter stays inside the mask (of 1, 1.25, 1.5, 2, 3 and 4; 0
// when even the composite's own leaves it).
float mask_margin(const Composite& x) {
    float inside = 0.0f;
    for (float g : {1.0f, 1.25f, 1.5f, 2.0f, 3.0f, 4.0f}) {
        if (transmitter_mask_excess(x, g) > SpectrumAnalyser::kMaskInside) break;
        inside = g;
    }
    return inside;
}

// The largest value of the composite interpolated four times by its
// spectrum (its peaks between samples), over the whole file: chunks of
// 16,384 samples, half overlapping, of which the centre half counts (the
// file's first and last quarter chunk from the first and last chunk), so
// no chunk's wrapped edges count.
double interpolated_peak(const Composite& x) {
    constexpr std::size_t kChunk = 16384;
    const std::unique_ptr<RealFft> down = RealFft::create(kChunk);
    const std::unique_ptr<RealFft> up = RealFft::create(4 * kChunk);
    std::vector<float> chunk(kChunk + 2), spec(4 * kChunk + 2), x4(4 * kChunk + 2);
    double peak = 0.0;
    for (std::size_t at = 0; at + kChunk <= x.c.size(); at += kChunk / 2) {
        for (std::size_t i = 0; i < kChunk; ++i) chunk[i] = static_cast<float>(x.c[at + i]);
        std::fill(spec.begin(), spec.end(), 0.0f);
        down->forward(chunk.data(), spec.data());
        spec[kChunk] = 0.0f;  // the chunk's Nyquist bin would alias
        up->inverse(spec.data(), x4.data());
        const std::size_t from = at == 0 ? 0 : kChunk;
        const std::size_t to = at + 2 * kChunk > x.c.size() ? 4 * kChunk : 3 * kChunk;
        for (std::size_t i = from; i < to; ++i)
            peak = std::max(peak, 4.0 * std::fabs(double{x4[i]}));
    }
    return peak;
}

class FmCompositeClip : public FmTapRun {};

// The composite clipper on an FM preset: the composite stays within its
// full deviation (100 %: 32,767 in the tool's file, where the pilot's 9 %
// is 2,949), the pilot keeps its level and phase, RDS still decodes, and
// what the clipper adds around the pilot and around RDS stays small against
// the same settings with the composite clipping switched off (each channel
// clipped on its own).
TEST_F(FmCompositeClip, KeepsTheDeviationThePilotAndRds) {
    struct Case {
        const char* name;
        std::pair<double, double> (*programme)(double);
        const char* low_frequencies;  // the composite clip also takes the bass
    };
    const Case cases[] = {{"loud programme", &loud_programme, "0"},
                          {"0 dBFS square", &full_scale_square, "0"},
                          {"loud programme, low frequencies too", &loud_programme, "1"}};
    const std::string off = fm_preset_settings(dir, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string on = with_setting(fm_preset_settings(dir, true), "BS412",
                                            "Composite clipping - Not for low frequencies",
                                            c.low_frequencies);
        spill(dir.file("in.wav"), input_file(44100, 3.0, c.programme));
        const Composite x = run_fmtap(dir, on, "2", "on.wav");
        const Composite y = run_fmtap(dir, off, "2", "off.wav");
        ASSERT_EQ(x.rate, 176400u);
        ASSERT_GE(x.c.size(), static_cast<std::size_t>(2.9 * x.rate));
        const double peak = peak_of(x);
        std::printf("[ composite ] %s: peak %.0f (%.1f %% deviation; off: %.0f), margin %.2f dB\n",
                    c.name, peak, 100.0 * peak / 32767.0, peak_of(y),
                    20.0 * std::log10(32767.0 / peak));
        EXPECT_LT(peak, 32767.0);  // within full deviation and never at the file's limit

        const Span s = span_of(x);
        const Pilot p = measure_pilot(x, s.a, s.b);
        const Pilot q = measure_pilot(y, s.a, s.b);
        EXPECT_NEAR(p.amplitude, 327.67 * 9.0, 2.0);
        EXPECT_NEAR(std::remainder(p.phase - q.phase, kTwoPi), 0.0, 0.002);

        // Around the pilot (15 to 23 kHz, the pilot's own bins left out)
        // and around RDS (53 to 61 kHz): what composite clipping adds, and
        // where the band lies below the whole composite.
        const PowerSpectrum px = power_spectrum(x), py = power_spectrum(y);
        ASSERT_FALSE(px.p.empty());
        const double total = band_energy_db(px, 20.0, 80000.0);
        const double pilot_band_on = band_energy_db(px, 15000.0, 23000.0, {{18900.0, 19100.0}});
        const double pilot_band_off = band_energy_db(py, 15000.0, 23000.0, {{18900.0, 19100.0}});
        const double rds_band_on = band_energy_db(px, 53000.0, 61000.0);
        const double rds_band_off = band_energy_db(py, 53000.0, 61000.0);
        std::printf(
            "[ composite ] %s: 15-23 kHz %.1f dB below the composite (%+.1f dB against "
            "clipping off), 53-61 kHz %.1f dB below (%+.1f dB)\n",
            c.name, total - pilot_band_on, pilot_band_on - pilot_band_off, total - rds_band_on,
            rds_band_on - rds_band_off);
        // Both bands hold programme (the main channel up to 18.7 kHz, the
        // lower sideband of L - R from 19.3 kHz, the upper one up to 56.7
        // kHz) and RDS; the composite clip may add to them only a little
        // of its own distortion (measured: 0.8 and 0.2 dB, and around RDS
        // nothing, since the clip holds its composite inside the mask).
        EXPECT_LT(pilot_band_on - pilot_band_off, 1.5);
        EXPECT_LT(rds_band_on - rds_band_off, 0.2);

        const std::vector<double> in_phase = demodulate(x, p, 3);
        const rds_receiver::Received r = rds_receiver::receive(
            std::vector<float>(in_phase.begin(), in_phase.end()), 16.0 * x.rate / kPilot);
        EXPECT_GE(r.groups, 20);
        EXPECT_EQ(r.bad_groups, 0);
        EXPECT_EQ(r.pi, 0x1234u);
        EXPECT_EQ(r.ps, "ABCDEFGH");
    }
}

// The Ruriravuvo switch (on in the preset) makes the composite clip hold
// its 16x composite inside the emission mask. The transmitter that the
// composite written modulates stays inside the mask, measured as the
// clipper measures its own (the margin, in deviation, is recorded with the
// switch on and off: 1 times for the loud programme and 1.25 for the
// square, the same both ways, since the output rebuilds the multiplex from
// the clipped channels below 88 kHz); and the
// mask limiting adds nothing around the pilot (15 to 23 kHz) or around RDS
// (53 to 61 kHz) against the switch off (measured: +0.03 and -0.14 dB on
// the loud programme, 0.00 dB on the square).
TEST_F(FmCompositeClip, TheMaskSwitchKeepsTheTransmitterInsideTheMask) {
    struct Case {
        const char* name;
        std::pair<double, double> (*programme)(double);
    };
    const Case cases[] = {{"loud programme", &loud_programme},
                          {"0 dBFS square", &full_scale_square}};
    const std::string on = fm_preset_settings(dir, true);
    const std::string off = with_setting(on, "Common", "Extra loudness - Ruriravuvo enabled", "0");
    ASSERT_NE(on, off);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spill(dir.file("in.wav"), input_file(44100, 3.0, c.programme));
        const Composite x = run_fmtap(dir, on, "2", "on.wav");
        const Composite y = run_fmtap(dir, off, "2", "off.wav");
        ASSERT_EQ(x.rate, 176400u);
        ASSERT_GE(x.c.size(), static_cast<std::size_t>(2.9 * x.rate));
        const float mx = mask_margin(x), my = mask_margin(y);
        const PowerSpectrum px = power_spectrum(x), py = power_spectrum(y);
        ASSERT_FALSE(px.p.empty());
        const double pilot_band = band_energy_db(px, 15000.0, 23000.0, {{18900.0, 19100.0}}) -
                                  band_energy_db(py, 15000.0, 23000.0, {{18900.0, 19100.0}});
        const double rds_band =
            band_energy_db(px, 53000.0, 61000.0) - band_energy_db(py, 53000.0, 61000.0);
        std::printf(
            "[ mask ] %s: inside the mask up to %.2f times the deviation (switch off: %.2f); "
            "15-23 kHz %+.2f dB, 53-61 kHz %+.2f dB against the switch off\n",
            c.name, mx, my, pilot_band, rds_band);
        EXPECT_GE(mx, 1.0f);
        EXPECT_GE(mx, my);
        EXPECT_LT(pilot_band, 0.1);
        EXPECT_LT(rds_band, 0.1);
    }
}

// The composite clip gives the same bytes on 1, 2 and 4 chains, with the
// chains' workers allowed or not; also when it takes the low frequencies
// (the pair's bass protection then splits the bands itself and carries the
// channels' bass history from block to block).
TEST_F(FmCompositeClip, ChainsAndWorkersWriteTheSameComposite) {
    spill(dir.file("in.wav"), input_file(44100, 2.0, &loud_programme));
    for (const char* low : {"0", "1"}) {
        SCOPED_TRACE(std::string("not for low frequencies ") + low);
        const std::string settings = with_setting(fm_preset_settings(dir, true), "BS412",
                                                  "Composite clipping - Not for low frequencies", low);
        std::string first;
        for (const char* chains : {"1", "2", "4"})
            for (const char* multicore : {"0", "1"}) {
                SCOPED_TRACE(std::string(chains) + " chains, multicore " + multicore);
                std::string s =
                    with_setting(settings, "Vantrel Configuration", "CPU threads", chains);
                s = with_setting(s, "Vantrel Configuration", "Allow multicore processing (new)",
                                 multicore);
                run_fmtap(dir, s, "8", "out.wav");
                const std::string bytes = slurp(dir.file("out.wav"));
                ASSERT_GT(bytes.size(), 44u + 4u * 176400u);
                if (first.empty())
                    first = bytes;
                else
                    EXPECT_TRUE(bytes == first);
            }
    }
}

// The value of `key` in `section` of a settings text, or "(missing)".
std::string setting_of(const std::string& text, const std::string& section,
                       const std::string& key) {
    const std::string head = "[" + section + "]\r\n";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return "(missing)";
    const std::size_t end = text.find("\r\n[", at);
    const std::size_t line = text.find("\r\n" + key + "=", at + head.size() - 2);
    if (line == std::string::npos || (end != std::string::npos && line > end)) return "(missing)";
    const std::size_t value = line + 2 + key.size() + 1;
    return text.substr(value, text.find("\r\n", value) - value);
}

// What the RDS receiver reads of the composite's first `seconds`.
rds_receiver::Received receive_rds(const Composite& x, double seconds) {
    const Span s = span_of(x);
    const Pilot p = measure_pilot(x, s.a, s.b);
    std::vector<double> in_phase = demodulate(x, p, 3);
    in_phase.resize(std::min(in_phase.size(), static_cast<std::size_t>(seconds * x.rate)));
    return rds_receiver::receive(std::vector<float>(in_phase.begin(), in_phase.end()),
                                 16.0 * x.rate / kPilot);
}

// The RDS clock starts with the input's first sample, the first sample of
// the composite: the clock-time group of a minute begins at that minute's
// edge in the composite, never before it and within one group's time after
// it, and a run that starts on a whole minute sends that minute's group
// among its first. The composite leaves the chain with the programme, which
// the stages hold against the RDS encoder by an amount of their own (from
// 52 ms ahead to 65 ms behind the encoder's count over these settings and
// rates): the clock follows the composite. The latencies 512, 1024 and
// 4096, a preset whose stages hold the programme longer and one with a
// short latency of its own, at 32, 44.1, 48 and 192 kHz. (Held back by a fixed 35 ms or 25 ms instead, the group
// begins up to 11 ms early and up to 178 ms late.)
TEST_F(FmTapRun, TheClockTimeGroupBeginsAtItsMinutesEdge) {
    constexpr double kGroup = 104.0 / 1187.5;
    struct Setup {
        const char* name;
        std::string settings;
    };
    const std::string europe = fm_preset_settings(dir, false);
    std::vector<Setup> setups;
    for (const char* latency : {"512", "1024", "4096"})
        setups.push_back({latency, with_setting(europe, "Common", "Latency (samples)", latency)});
    setups.push_back({"GENERIC/0xb0002", fm_preset_settings(dir, false, "GENERIC/0xb0002")});
    setups.push_back({"EUROPE/0x4008", fm_preset_settings(dir, false, "EUROPE/0x4008")});
    for (const Setup& setup : setups) ASSERT_NE(setup.settings.find("[FM Transmitter]"), std::string::npos);
    for (const uint32_t rate : {32000u, 44100u, 48000u, 192000u}) {
        spill(dir.file("in.wav"), input_file(rate, 3.0, [](double t) {
                  const double v = 2000.0 * std::sin(kTwoPi * 440.0 * t);
                  return std::make_pair(v, 0.5 * v);
              }));
        for (const Setup& setup : setups) {
            for (const int second : {58, 59, 0}) {
                SCOPED_TRACE(std::to_string(rate) + " Hz, " + setup.name + ", starting at 9:0" +
                             (second == 0 ? "5:00" : "4:" + std::to_string(second)));
                // 9:04:58 and 9:04:59, or 9:05:00; the minute 9:05 begins
                // at `edge` seconds into the stream.
                const std::time_t start = rds_clock() + (second == 0 ? 2 : second - 58);
                const double edge = second == 0 ? 0.0 : 60.0 - second;
                const Composite x = run_fmtap(dir, setup.settings, "2", "out.wav", start);
                ASSERT_EQ(x.rate, 4 * std::min(rate, 48000u));
                const rds_receiver::Received r = receive_rds(x, 3.0);
                EXPECT_EQ(r.bad_groups, 0);
                ASSERT_EQ(r.clock_groups.size(), 1u);
                const auto& ct = r.clock_groups[0];
                EXPECT_EQ(((ct[2] & 1u) << 4) | (ct[3] >> 12), 9u);
                EXPECT_EQ((ct[3] >> 6) & 63u, 5u);
                const double at = r.clock_starts[0] / x.rate;
                std::printf("[ clock ] %6u Hz %-16s from :%02d: the group begins %+6.1f ms from "
                            "the edge\n",
                            rate, setup.name, second, 1000.0 * (at - edge));
                EXPECT_GE(at, edge);
                EXPECT_LT(at, edge + kGroup);
            }
        }
    }
}

// Whether a text is well-formed UTF-8 (no stray or overlong sequences).
bool valid_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                                     : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0 || (more == 1 && c < 0xC2) ||
            i + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// Windows-1252 characters the RDS character set cannot show (a curly
// apostrophe and quotation marks, a dash, a non-breaking space, an
// ellipsis, Y with diaeresis, a tab, DEL, a byte Windows-1252 leaves
// undefined, named by its value) go out as look-alikes or a blank,
// where their own bytes would stand for unrelated letters or a control
// code; the euro sign goes out as its own code and the soft hyphen not at
// all. The console names each text that holds such characters once, with
// them in UTF-8, quiet run or not; and each file a RadioText reads that
// holds them.
TEST_F(FmTapRun, CharactersTheRdsCharacterSetLacksGoOutAsLookAlikes) {
    spill(dir.file("in.wav"), input_file(192000, 3.0, [](double t) {
              const double v = 2000.0 * std::sin(kTwoPi * 500.0 * t);
              return std::make_pair(v, v);
          }));
    spill(dir.file("s.kvs"), kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                                  "RDS encoder enabled=1", "RDS PI=4660", "RDS PS text=Don\x92t",
                                  "RDS RadioText Enabled=1",
                                  "RDS RadioText text=A \x96 B \x93x\x94\xa0\x85 \xe9 "
                                  "\x80\xad\x9f\tZ\x7f\x81!"}));
    RunStreams streams;
    streams.program = VANTREL_FMTAP_BINARY;
    streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=" + std::to_string(rds_clock())};
    auto count_of = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const std::string said = " holds characters RDS receivers cannot show (";
    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        std::vector<std::string> args = {"-s", "s.kvs", "in.wav", "out.wav"};
        if (quiet) args.insert(args.begin(), "-q");
        const RunResult r = run_vantrel(dir, args, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(count_of(r.err, said), 2u) << r.err;
        EXPECT_EQ(count_of(r.err, "\"RDS PS text\"" + said +
                                      "\u2019): they go out as look-alikes or blanks\n"),
                  1u)
            << r.err;
        EXPECT_EQ(count_of(r.err, "\"RDS RadioText text\"" + said +
                                      "\u2013\u201c\u201d\u00a0\u2026\u0178<tab><DEL><0x81>): they "
                                      "go out as look-alikes or blanks\n"),
                  1u)
            << r.err;
        EXPECT_EQ(r.err.find("\u20ac"), std::string::npos) << r.err;  // the euro has its code
        EXPECT_EQ(r.err.find('\t'), std::string::npos) << r.err;
        EXPECT_TRUE(valid_utf8(r.err)) << r.err;
    }
    const rds_receiver::Received rds = receive_rds(read_composite(dir.file("out.wav")), 3.0);
    EXPECT_EQ(rds.bad_groups, 0);
    EXPECT_EQ(rds.ps, " Don't  ");  // centred
    // The e acute has its code (0x82) and keeps it, the euro sign 0xA9.
    EXPECT_EQ(rds.radiotext.substr(0, 22), "A - B \"x\" . \x82 \xa9Y Z  !\r");

    // A RadioText read from a file: the file's characters are told too.
    spill(dir.file("rt.txt"), "Now \x93One\x94");
    spill(dir.file("f.kvs"),
          kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
               "RDS encoder enabled=1", "RDS PI=4660", "RDS PS text=Radio",
               "RDS RadioText Enabled=1", "RDS RadioText text=\\r\"" + dir.file("rt.txt") + "\""}));
    const RunResult r = run_vantrel(dir, {"-q", "-s", "f.kvs", "in.wav", "out.wav"}, streams);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(count_of(r.err, "\"RDS RadioText text\" reads " + dir.file("rt.txt") +
                                  ", which" + said +
                                  "\u201c\u201d): they go out as look-alikes or blanks\n"),
              1u)
        << r.err;
    const rds_receiver::Received file = receive_rds(read_composite(dir.file("out.wav")), 3.0);
    EXPECT_EQ(file.radiotext.substr(0, 10), "Now \"One\"\r");
}

// The codes the group builder sends for `text` as source 0 (the PS, its
// first segment) or 1 (a RadioText, up to its end code), with the
// Windows-1252 switch on or off.
std::string codes_sent(int source, const std::string& text, bool windows1252) {
    const bool ps = source == RdsGroupBuilder::kSourcePs;
    TextSegments model(ps ? 8 : 64, ps);
    GroupCounter counter;
    RdsGroupBuilder b;
    b.init(source, &model, &counter, nullptr);
    b.station.windows1252 = windows1252 ? 1 : 0;
    model.load("", text.c_str(), 0, 0, 3.0f, true, ps);
    b.next_segment();
    b.segment_index = 0;
    b.position = 0;
    std::string out;
    RdsGroup g{};
    while (b.build_group(g)) {
        for (std::size_t k = ps ? 3 : 2; k < 4; ++k) {
            out.push_back(static_cast<char>((g[k] >> 18) & 0xFF));
            out.push_back(static_cast<char>((g[k] >> 10) & 0xFF));
        }
    }
    return out;
}

// Every control byte and DEL in an RDS text, with the Windows-1252 switch
// on: a character no display shows goes out as a blank, and the load names
// it, quiet run or not; the RadioText keeps the codes it has a meaning for,
// the carriage return that ends it and the line feed, a line break (neither
// of which a settings line can hold), and NUL ends a text (no line). With
// the switch off every byte goes out as its own code, as that switch says.
// (Sent as their own codes with the switch on, an escape or a backspace
// acted on a receiver's terminal.)
TEST_F(FmTapRun, EveryControlByteOfAnRdsTextGoesOutByItsRule) {
    struct Case {
        uint8_t byte;
        uint8_t ps_code;   // what goes out in the PS "A?B"
        uint8_t rt_code;   // in the RadioText "x?y"
        std::string name;  // as the load's line names it; empty: no line
        bool in_settings;  // a settings line can hold it
    };
    std::vector<Case> cases = {
        {0x00, 0, 0, "", true},  // the text ends: "A" and "x"
        {0x09, ' ', ' ', "<tab>", true},
        {0x0A, ' ', 0x0A, "<0x0A>", false},
        {0x0D, ' ', 0x0D, "<0x0D>", false},
        {0x7F, ' ', ' ', "<DEL>", true},
    };
    for (int b = 0x01; b < 0x20; ++b) {
        if (b == 0x09 || b == 0x0A || b == 0x0D) continue;
        char name[8];
        std::snprintf(name, sizeof name, "<0x%02X>", static_cast<unsigned>(b));
        cases.push_back({static_cast<uint8_t>(b), ' ', ' ', name, true});
    }
    ASSERT_EQ(cases.size(), 33u) << "every byte 0x00 to 0x1F and DEL";
    const std::string glyph_said = "): they go out as look-alikes or blanks";
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "byte 0x" << std::hex << int(c.byte));
        const char b = static_cast<char>(c.byte);
        const std::string ps = std::string("A") + b + "B";
        const std::string rt = std::string("x") + b + "y";
        // On air, switch on.
        if (c.byte == 0) {
            EXPECT_EQ(codes_sent(0, ps.c_str(), true), "   A    ");
            EXPECT_EQ(codes_sent(1, rt.c_str(), true), "x\r  ");
        } else {
            EXPECT_EQ(codes_sent(0, ps, true), std::string("  A") + char(c.ps_code) + "B   ");
            const std::string rt_sent = c.rt_code == 0x0D ? std::string("x\r  ")
                                                          : std::string("x") + char(c.rt_code) +
                                                                "y\r";
            EXPECT_EQ(codes_sent(1, rt, true), rt_sent);
            // Switch off: the byte's own code (a carriage return still ends
            // the RadioText).
            EXPECT_EQ(codes_sent(0, ps, false), "  " + ps + "   ");
            EXPECT_EQ(codes_sent(1, rt, false), c.byte == 0x0D ? "x\r  " : rt + "\r");
        }
        if (!c.in_settings) continue;
        // The load's lines, on the texts as a settings file holds them.
        spill(dir.file("s.kvs"), "[FM Transmitter]\r\nRDS encoder enabled=1\r\n"
                                 "RDS RadioText Enabled=1\r\nRDS PS text=" +
                                     ps + "\r\nRDS RadioText text=" + rt + "\r\n");
        for (const bool quiet : {true, false}) {
            SCOPED_TRACE(quiet ? "quiet" : "not quiet");
            std::vector<std::string> args = {"-s", "s.kvs", "-x", "back.kvs"};
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(dir, args);
            ASSERT_EQ(r.exit_code, 0) << r.err;
            std::vector<std::string> told;
            for (const std::string& line : lines_of(r.err)) {
                if (line.rfind("\"RDS ", 0) == 0) told.push_back(line);
            }
            std::vector<std::string> expected;
            if (!c.name.empty()) {
                expected = {"\"RDS PS text\" holds characters RDS receivers cannot show (" +
                                c.name + glyph_said,
                            "\"RDS RadioText text\" holds characters RDS receivers cannot "
                            "show (" +
                                c.name + glyph_said};
            }
            EXPECT_EQ(told, expected) << r.err;
            for (char k : r.err) {
                EXPECT_FALSE(static_cast<uint8_t>(k) < 0x20 && k != '\n' && k != '\b' &&
                             k != '\r')
                    << "a control byte on the console: " << r.err;
            }
        }
    }
}

// What the RDS encoder sends unlike what the settings hold is told as the
// load ends, quiet run or not, exports alone too: characters without a
// glyph (DEL and a byte Windows-1252 leaves undefined among them, each
// named as the file holds it), text that reads as UTF-8 (the settings and
// the files a text reads are Windows-1252: each such character is named
// with what goes out for its bytes), and a PS or RadioText longer than RDS
// sends as one (with what is sent). The characters' lines need the
// Windows-1252 switch; a RadioText's cut needs the RadioText on; no line
// without the RDS encoder.
TEST_F(FmTapRun, TheLoadTellsWhatTheRdsTextsSendUnlikeTheSettings) {
    const std::string file = dir.file("now.txt");
    spill(file,
          "Caf\xc3\xa9 \x93"
          "du\x94");
    const std::string shy_file = dir.file("shy.txt");
    spill(shy_file, "ab\xad"
                    "cd");
    const std::string r70 = std::string(64, 'r') + "STOP!!";
    const std::string utf8_said =
        "the settings file is read as Windows-1252, so each such character goes out as the "
        "characters of its bytes";
    const std::string glyph_said = "): they go out as look-alikes or blanks";
    struct Case {
        const char* name;
        std::string ps;
        std::string rt;
        std::vector<std::string> more;  // further lines of [FM Transmitter]
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"plain", "Radio", "Hello", {}, {}},
        {"DEL",
         "AB\x7f"
         "CD",
         "x\x7fy",
         {},
         {"\"RDS PS text\" holds characters RDS receivers cannot show (<DEL>" + glyph_said,
          "\"RDS RadioText text\" holds characters RDS receivers cannot show (<DEL>" + glyph_said}},
        {"an undefined byte",
         "Radio",
         "a\x9d"
         "b",
         {},
         {"\"RDS RadioText text\" holds characters RDS receivers cannot show (<0x9D>" +
          glyph_said}},
        {"UTF-8",
         "Caf\xc3\xa9",
         "\xe2\x80\x9cx\xe2\x80\x9d",
         {},
         {"\"RDS PS text\" holds text in UTF-8 (\u00e9 as \"\u00c3\u00a9\"): " + utf8_said,
          "\"RDS RadioText text\" holds text in UTF-8 (\u201c as \"\u00e2\u20ac\u0153\", \u201d "
          "as \"\u00e2\u20ac \"): " +
              utf8_said}},
        {"UTF-8 beside Windows-1252",
         "Radio",
         "\x93\xc3\xa9\x94 \xc3\xa9 \xc3\xad",
         {},
         {"\"RDS RadioText text\" holds characters RDS receivers cannot show (\u201c\u201d" +
              glyph_said,
          "\"RDS RadioText text\" holds text in UTF-8 (\u00e9 as \"\u00c3\u00a9\", \u00ed as "
          "\"\u00c3\"): " +
              utf8_said}},
        {"UTF-8, switch off", "Caf\xc3\xa9", "x\x7fy", {"RDS decode Windows-1252=0"}, {}},
        {"a soft hyphen",
         "Ra\xad"
         "dio",
         "Hello",
         {},
         {"\"RDS PS text\" holds a soft hyphen (<soft hyphen>): it is left out, as a display "
          "shows it only where it breaks a word"}},
        {"a soft hyphen, switch off",
         "Radio",
         "Hel\xad"
         "lo",
         {"RDS decode Windows-1252=0"},
         {"\"RDS RadioText text\" holds a soft hyphen (<soft hyphen>): it is left out, as a "
          "display shows it only where it breaks a word"}},
        {"a soft hyphen in a file",
         "Radio",
         "\\r\"" + shy_file + "\"",
         {},
         {"\"RDS RadioText text\" reads " + shy_file +
          ", which holds a soft hyphen (<soft hyphen>): it is left out, as a display shows it "
          "only where it breaks a word"}},
        {"a file in UTF-8",
         "Radio",
         "\\r\"" + file + "\"",
         {},
         {"\"RDS RadioText text\" reads " + file +
              ", which holds characters RDS receivers cannot show (\u201c\u201d" + glyph_said,
          "\"RDS RadioText text\" reads " + file +
              ", which holds text in UTF-8 (\u00e9 as "
              "\"\u00c3\u00a9\"): the file is read as Windows-1252, so each such character goes "
              "out as the characters of its bytes"}},
        {"a long RadioText",
         "Radio",
         r70,
         {},
         {"Settings: [FM Transmitter] RDS RadioText text=" + r70 +
          " gives a RadioText longer than the 64 characters RDS sends as one; used as \"" +
          std::string(64, 'r') + "\""}},
        {"two long parts",
         "Radio",
         "5s:" + r70 + "/" + std::string(65, 's'),
         {},
         {"Settings: [FM Transmitter] RDS RadioText text=5s:" + r70 + "/" + std::string(65, 's') +
          " gives a RadioText longer than the 64 characters RDS sends as one; used as \"" +
          std::string(64, 'r') + "\" and \"" + std::string(64, 's') + "\""}},
        {"a long RadioText, RadioText off", "Radio", r70, {"RDS RadioText Enabled=0"}, {}},
        {"a long RadioText scrolling", "Radio", "<" + r70, {}, {}},
        {"a long PS word",
         "INTERNATIONAL RADIO",
         "Hello",
         {},
         {"Settings: [FM Transmitter] RDS PS text=INTERNATIONAL RADIO gives a PS longer than "
          "the 8 characters RDS sends as one; used as \"INTERNAT\""}},
        {"the RDS encoder off", "Caf\xc3\xa9 INTERNATIONAL", r70, {"RDS encoder enabled=0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"[FM Transmitter]", "RDS encoder enabled=1",
                                          "RDS RadioText Enabled=1", "RDS PS text=" + c.ps,
                                          "RDS RadioText text=" + c.rt};
        for (const std::string& m : c.more) lines.push_back(m);
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        spill(dir.file("s.kvs"), text);
        for (const bool quiet : {true, false}) {
            SCOPED_TRACE(quiet ? "quiet" : "not quiet");
            std::vector<std::string> args = {"-s", "s.kvs", "-x", "back.kvs"};
            if (quiet) args.insert(args.begin(), "-q");
            const RunResult r = run_vantrel(dir, args);
            ASSERT_EQ(r.exit_code, 0) << r.err;
            std::vector<std::string> told;
            for (const std::string& line : lines_of(r.err)) {
                if (line.rfind("\"RDS ", 0) == 0 || line.rfind("Settings: ", 0) == 0)
                    told.push_back(line);
            }
            EXPECT_EQ(told, c.told) << r.err;
            if (quiet) {
                EXPECT_EQ(told.size(), lines_of(r.err).size()) << r.err;
            }
        }
    }
}

// A text cut by its clock fields is told on the RDS clock, not the
// system's: the load's line looks at the texts at the clock's start
// (VANTREL_RDS_TIME), and a cut the clock makes later in the run (a
// seconds field that reaches two digits, a two-digit hour) is told when
// it first goes on air, once, with the RDS clock's time. What each line
// names is what the receiver takes from the composite.
TEST_F(FmTapRun, ACutTextIsToldOnTheRdsClockWhenItGoesOnAir) {
    const std::string x63(63, 'x');
    spill(dir.file("in.wav"), input_file(192000, 10.0, [](double t) {
              const double v = 2000.0 * std::sin(kTwoPi * 500.0 * t);
              return std::make_pair(v, v);
          }));
    auto at = [](int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 17;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return ::timegm(&t);
    };
    const std::string rt_said = " gives a RadioText longer than the 64 characters RDS sends as one";
    const std::string ps_said = " gives a PS longer than the 8 characters RDS sends as one";
    struct Case {
        const char* what;
        std::string ps;
        std::string rt;
        std::time_t start;
        // Each line told: its start and its end (the RDS clock's seconds
        // of a line told on air depend on where the segment begins).
        std::vector<std::pair<std::string, std::string>> told;
        std::string ps_on_air;  // last PS and RadioText the receiver took
        std::string rt_on_air;
    };
    const Case cases[] = {
        {"seconds cut at the start",
         "Radio",
         x63 + "\\Ts",
         at(9, 4, 50),
         {{"Settings: [FM Transmitter] RDS RadioText text=" + x63 + "\\Ts" + rt_said +
               "; used as \"" + x63 + "5\"",
           ""}},
         " Radio  ",
         x63 + "5"},
        {"seconds that reach two digits in the run",
         "Radio",
         x63 + "\\Ts",
         at(9, 5, 7),
         {{"Settings: [FM Transmitter] RDS RadioText text=" + x63 + "\\Ts" + rt_said +
               " at 09:05:1",
           " on the RDS clock; used as \"" + x63 + "1\" (later cuts of it are not told)"}},
         " Radio  ",
         x63 + "1"},
        {"a two-digit hour in the run",
         "ABCDEFG\\Th",
         x63 + "\\Th",
         at(9, 59, 58),
         {{"Settings: [FM Transmitter] RDS PS text=ABCDEFG\\Th" + ps_said +
               " at 10:00:00 on the RDS clock; used as \"ABCDEFG1\" (later cuts of it are not "
               "told)",
           ""},
          {"Settings: [FM Transmitter] RDS RadioText text=" + x63 + "\\Th" + rt_said +
               " at 10:00:0",
           " on the RDS clock; used as \"" + x63 + "1\" (later cuts of it are not told)"}},
         "ABCDEFG1",
         x63 + "1"},
        {"no cut", "Radio", "Now \\Ts", at(9, 4, 58), {}, " Radio  ", "Now "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spill(dir.file("s.kvs"),
              kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                   "RDS encoder enabled=1", "RDS PI=4660", "RDS ClockTime Enabled=0",
                   "RDS PS text=" + c.ps, "RDS RadioText Enabled=1",
                   "RDS RadioText text=" + c.rt}));
        RunStreams streams;
        streams.program = VANTREL_FMTAP_BINARY;
        streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=" + std::to_string(c.start)};
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::vector<std::string> lines = lines_of(r.err);
        ASSERT_EQ(lines.size(), c.told.size()) << r.err;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& [head, tail] = c.told[i];
            EXPECT_EQ(lines[i].rfind(head, 0), 0u) << lines[i];
            if (tail.empty()) {
                EXPECT_EQ(lines[i].size(), head.size()) << lines[i];
            } else {
                EXPECT_EQ(lines[i].size(), head.size() + 1 + tail.size()) << lines[i];
                EXPECT_EQ(lines[i].substr(lines[i].size() - tail.size()), tail) << lines[i];
            }
        }
        const rds_receiver::Received rds = receive_rds(read_composite(dir.file("out.wav")), 10.0);
        EXPECT_EQ(rds.bad_groups, 0);
        EXPECT_EQ(rds.ps, c.ps_on_air);
        EXPECT_EQ(rds.radiotext.substr(0, c.rt_on_air.size()), c.rt_on_air);
    }
}

// The texts' time fields show the RDS clock from its start on. A text
// formed while the chain is primed with silence (the first PS at every
// rate, the first RadioText at 44.1 and 48 kHz) goes on air with the
// composite's first groups and shows the clock's start, as the load's line
// on a cut text does: every clock field the receiver takes from a PS or
// RadioText group names a second from the start to the one the RDS clock
// shows where that group ends, the first group of each text the start
// itself, and the console names only what goes on air. A PS and a
// RadioText of hours, minutes and seconds started at second 50 and second
// 5, on a minute's and an hour's change and one second before it, and texts
// cut by a seconds or an hour field, at 44.1 and 48 kHz (with the composite
// forced on) and 192 kHz.
TEST_F(FmTapRun, EveryClockFieldOnAirShowsASecondOfTheRdsClockFromItsStart) {
    using Shown = std::function<std::string(const std::tm&)>;
    auto two = [](int v) {
        char out[8];
        std::snprintf(out, sizeof out, "%02d", v);
        return std::string(out);
    };
    const Shown clock_ps = [&](const std::tm& t) {
        return " " + two(t.tm_hour) + two(t.tm_min) + two(t.tm_sec) + " ";
    };
    const Shown clock_rt = [&](const std::tm& t) {
        return "T=" + two(t.tm_hour) + ":" + two(t.tm_min) + ":" + two(t.tm_sec) + "\r";
    };
    const std::string x63(63, 'x');
    const std::string letters = "ABCDEFG";
    auto fixed = [](const std::string& text) {
        return Shown([text](const std::tm&) { return text; });
    };
    auto cut_after = [](const std::string& head, int std::tm::*field, std::size_t width) {
        return Shown([head, field, width](const std::tm& t) {
            return (head + std::to_string(t.*field)).substr(0, width);
        });
    };
    auto at = [](int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = 2027 - 1900;
        t.tm_mon = 0;
        t.tm_mday = 15;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return ::timegm(&t);
    };
    const std::string clock_ps_spec = "\\T02h\\T02m\\T02s";
    const std::string clock_rt_spec = "T=\\T02h\\:\\T02m\\:\\T02s";
    const std::string told = "Settings: [FM Transmitter] ";
    const std::string rt_said = " gives a RadioText longer than the 64 characters RDS sends as one";
    const std::string ps_said = " gives a PS longer than the 8 characters RDS sends as one";
    struct Case {
        const char* what;
        std::string ps, rt;
        std::time_t start;
        // The input's length: a RadioText of 64 characters first comes
        // round whole about 4.4 s into the composite.
        double seconds;
        Shown ps_on_air, rt_on_air;
        std::vector<std::string> told;  // the console's lines
    };
    const Case cases[] = {
        {"second 50", clock_ps_spec, clock_rt_spec, at(9, 4, 50), 3.0, clock_ps, clock_rt, {}},
        {"second 5", clock_ps_spec, clock_rt_spec, at(9, 4, 5), 3.0, clock_ps, clock_rt, {}},
        {"the minute's change", clock_ps_spec, clock_rt_spec, at(9, 5, 0), 3.0, clock_ps,
         clock_rt, {}},
        {"the hour's change", clock_ps_spec, clock_rt_spec, at(10, 0, 0), 3.0, clock_ps,
         clock_rt, {}},
        {"a second before the hour's change", clock_ps_spec, clock_rt_spec, at(9, 59, 59), 3.0,
         clock_ps, clock_rt, {}},
        {"a RadioText cut by its seconds",
         "Radio",
         x63 + "\\Ts",
         at(9, 4, 50),
         6.0,
         fixed(" Radio  "),
         cut_after(x63, &std::tm::tm_sec, 64),
         {told + "RDS RadioText text=" + x63 + "\\Ts" + rt_said + "; used as \"" + x63 + "5\""}},
        {"a PS cut by its seconds",
         letters + "\\Ts",
         "HELLO",
         at(9, 4, 50),
         3.0,
         cut_after(letters, &std::tm::tm_sec, 8),
         fixed("HELLO\r"),
         {told + "RDS PS text=" + letters + "\\Ts" + ps_said + "; used as \"" + letters + "5\""}},
        {"texts cut by their hour",
         letters + "\\Th",
         x63 + "\\Th",
         at(10, 0, 0),
         6.0,
         cut_after(letters, &std::tm::tm_hour, 8),
         cut_after(x63, &std::tm::tm_hour, 64),
         {told + "RDS PS text=" + letters + "\\Th" + ps_said + "; used as \"" + letters + "1\"",
          told + "RDS RadioText text=" + x63 + "\\Th" + rt_said + "; used as \"" + x63 + "1\""}},
    };
    // Whether a group's characters are those of `text` at their places
    // (places past its end, the padding, are not compared).
    auto carries = [](const std::string& text, const rds_receiver::TextGroup& g) {
        for (std::size_t i = 0; i < g.characters.size() && g.first + i < text.size(); ++i) {
            if (g.characters[i] != text[g.first + i]) return false;
        }
        return true;
    };
    for (const uint32_t rate : {44100u, 48000u, 192000u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(rate) + " Hz, " + c.what);
            spill(dir.file("in.wav"), input_file(rate, c.seconds, [](double t) {
                      const double v = 2000.0 * std::sin(kTwoPi * 500.0 * t);
                      return std::make_pair(v, 0.5 * v);
                  }));
            spill(dir.file("s.kvs"),
                  kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1",
                       "RDS encoder enabled=1", "RDS PI=4660", "RDS ClockTime Enabled=1",
                       "RDS PS text=" + c.ps, "RDS RadioText Enabled=1",
                       "RDS RadioText text=" + c.rt,
                       "Calculate FM signal even if no FM high samplerate output is "
                       "generated=1"}));
            RunStreams streams;
            streams.program = VANTREL_FMTAP_BINARY;
            streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=" + std::to_string(c.start)};
            const RunResult r =
                run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, streams);
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(lines_of(r.err), c.told) << r.err;
            const Composite x = read_composite(dir.file("out.wav"));
            ASSERT_EQ(x.rate, 4 * std::min(rate, 48000u));
            const rds_receiver::Received rds = receive_rds(x, c.seconds);
            EXPECT_EQ(rds.bad_groups, 0);
            bool first[2] = {true, true};
            // The group that holds each text's last character (its clock
            // field's, or next to it) comes round too.
            bool last_held[2] = {false, false};
            std::tm start_tm{};
            ASSERT_NE(gmtime_r(&c.start, &start_tm), nullptr);
            for (const rds_receiver::TextGroup& g : rds.text_groups) {
                const bool ps = g.type == 0;
                const std::size_t last = (ps ? c.ps_on_air : c.rt_on_air)(start_tm).size() - 1;
                if (g.first <= last && last < g.first + g.characters.size())
                    last_held[ps ? 0 : 1] = true;
                const Shown& shown = ps ? c.ps_on_air : c.rt_on_air;
                // The RDS clock where the group ends in the composite.
                const std::time_t end =
                    c.start + static_cast<std::time_t>(std::floor(g.end / x.rate));
                std::time_t second = c.start;
                for (; second <= end; ++second) {
                    std::tm local{};
                    ASSERT_NE(gmtime_r(&second, &local), nullptr);
                    if (carries(shown(local), g)) break;
                }
                EXPECT_LE(second, end) << (ps ? "PS" : "RadioText") << " group at " << g.first
                                       << " \"" << g.characters << "\" ending at "
                                       << g.end / x.rate << " s";
                if (first[ps ? 0 : 1]) {
                    EXPECT_EQ(second, c.start)
                        << "the first " << (ps ? "PS" : "RadioText") << " group \""
                        << g.characters << "\"";
                    first[ps ? 0 : 1] = false;
                }
            }
            EXPECT_TRUE(last_held[0]) << "no PS group with the text's end received";
            EXPECT_TRUE(last_held[1]) << "no RadioText group with the text's end received";
        }
    }
}

// The first PS and the first RadioText a receiver takes from the start of
// the composite are whole: each text's first segment from its first
// characters on, within its first pass, though the chain's priming spends
// groups that no output carries: two or three at 192 kHz, eight or nine at
// 44.1 and 48 kHz, twelve or thirteen at 32 kHz. FM Europe 0x2017 as
// exported, with RDS and the RadioText on (its own texts: the PS's first
// word, a RadioText of 55 characters); then with a RadioText of 64
// characters, with short texts, and with a scrolling PS and a RadioText
// with a clock field. (Sent on from where the
// priming had left them, the RadioText came on air without its first four
// characters at 32, 44.1 and 48 kHz, four blanks in their place for a whole
// cycle, and the PS inside its first segment at 192 kHz.)
TEST_F(FmTapRun, TheFirstPsAndRadioTextOnAirAreWholeAtEveryRate) {
    struct Texts {
        const char* name;
        const char* ps;  // null: the preset's own
        const char* rt;
        std::string first_ps, first_rt;  // the first segments on air
        double seconds;                  // the input: the first RadioText's pass and more
    };
    const Texts texts[] = {
        {"FM Europe 0x2017's own", nullptr, nullptr, "  VAN   ",
         "vantrel broadcast audio processor - www.vantrel.invalid\r", 9.0},
        {"a RadioText of 64 characters", "RADIO 1",
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?", "RADIO 1 ",
         "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?", 5.0},
        {"short texts", "AB", "Hi", "   AB   ", "Hi\r", 1.5},
        {"a scrolling PS and a clock field", "<RADIO VANTREL", "Now \\T02h\\:\\T02m", "RADIO VA",
         "Now 09:04\r", 3.0},
    };
    const std::time_t start = rds_clock() - 48;  // 09:04:10
    const char* fm = "FM Transmitter";
    ASSERT_EQ(run_vantrel(dir, {"-q", "-p", "EUROPE/0x2017", "-X", "preset.kvs"}).exit_code, 0);
    std::string preset = slurp(dir.file("preset.kvs"));
    preset = with_setting(preset, fm, "RDS encoder enabled", "1");
    preset = with_setting(preset, fm, "RDS RadioText Enabled", "1");
    preset = with_setting(
        preset, fm, "Calculate FM signal even if no FM high samplerate output is generated", "1");
    struct Run {
        std::string trace;
        const Texts* texts;
        uint32_t composite_rate;
        std::unique_ptr<ScratchDir> dir;
        Started started;
    };
    // Every run at once.
    std::vector<Run> runs;
    // The rates and their composites' rates: the lowest standard rate whose
    // composite carries the RDS (its priming spends the most groups) and the
    // three common ones.
    const std::pair<uint32_t, uint32_t> rates[] = {
        {32000, 128000}, {44100, 176400}, {48000, 192000}, {192000, 192000}};
    for (const auto& [rate, composite_rate] : rates) {
        for (const Texts& t : texts) {
            Run run{std::to_string(rate) + " Hz, " + t.name, &t, composite_rate, nullptr, {}};
            run.dir = std::make_unique<ScratchDir>();
            spill(run.dir->file("in.wav"), input_file(rate, t.seconds, [](double time) {
                      const double v = 2000.0 * std::sin(kTwoPi * 500.0 * time);
                      return std::make_pair(v, 0.5 * v);
                  }));
            std::string settings = preset;
            if (t.ps != nullptr) {
                settings = with_setting(settings, fm, "RDS PS text", t.ps);
                settings = with_setting(settings, fm, "RDS RadioText text", t.rt);
            }
            spill(run.dir->file("s.kvs"), settings);
            RunStreams streams;
            streams.program = VANTREL_FMTAP_BINARY;
            streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=" + std::to_string(start)};
            run.started =
                start_vantrel(*run.dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, streams);
            runs.push_back(std::move(run));
        }
    }
    // The first `n` groups of a text, in the order received: their addresses
    // and characters.
    auto first_groups = [](const rds_receiver::Received& rds, int type, std::size_t n) {
        std::string text;
        std::vector<std::size_t> addresses;
        for (const rds_receiver::TextGroup& g : rds.text_groups) {
            if (g.type != type || addresses.size() == n) continue;
            addresses.push_back(g.first);
            text += g.characters;
        }
        return std::make_pair(addresses, text);
    };
    std::vector<RunResult> results;
    for (Run& run : runs) results.push_back(finish_vantrel(run.started));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        SCOPED_TRACE(run.trace);
        EXPECT_EQ(results[i].exit_code, 0) << results[i].err;
        const Composite x = read_composite(run.dir->file("out.wav"));
        EXPECT_EQ(x.rate, run.composite_rate);
        if (x.rate != run.composite_rate) continue;
        const rds_receiver::Received rds = receive_rds(x, run.texts->seconds);
        EXPECT_EQ(rds.bad_groups, 0);
        // Each text's groups from its first address on, in order; a
        // RadioText shorter than 64 characters ends with the end code, the
        // rest of its last group blank.
        for (const bool ps : {true, false}) {
            std::string want = ps ? run.texts->first_ps : run.texts->first_rt;
            const std::size_t width = ps ? 2 : 4;
            want.resize((want.size() + width - 1) / width * width, ' ');
            std::vector<std::size_t> addresses;
            for (std::size_t a = 0; a < want.size(); a += width) addresses.push_back(a);
            const auto [got_addresses, got] = first_groups(rds, ps ? 0 : 2, addresses.size());
            EXPECT_EQ(got_addresses, addresses) << (ps ? "PS" : "RadioText");
            EXPECT_EQ(got, want) << (ps ? "PS" : "RadioText");
        }
    }
}

// The PS and RadioText on air are the settings' texts, and the export
// gives them back: an FM preset keeps the engine's default texts (its first
// PS word is "VAN", centred), a settings file's own texts replace them, and
// empty texts go on air as blanks. A text's first ":" ends a timing prefix
// and "/" separates its parts, so that text before the ":" never goes on
// air; a backslash before either makes it a character of the text. Each
// text goes out and comes back in through an export (-X) and an import (-s)
// before the tool sends it.
TEST_F(FmCompositeClip, TheRdsTextsOnAirAreTheExportedOnes) {
    struct Case {
        const char* name;
        const char* ps;  // null: the preset's own
        const char* rt;
        const char* exported_ps;
        const char* exported_rt;
        const char* on_air_ps;
        const char* on_air_rt;  // the start of the RadioText
    };
    const Case cases[] = {
        {"preset", nullptr, nullptr, kDefaultPsSpec, kDefaultRtSpec, "  VAN   ", "vantrel broad"},
        {"own texts", "RADIO 1", "Morning show", "RADIO 1", "Morning show", "RADIO 1 ",
         "Morning show\r"},
        {"empty texts", "", "", "", "", "        ", " "},
        {"a colon", "RADIO 1", "Now playing: battle theme", "RADIO 1", "Now playing: battle theme",
         "RADIO 1 ", " battle theme"},
        {"escaped", "A\\/B", "Now playing\\: battle theme", "A\\/B",
         "Now playing\\: battle theme", "  A/B   ", "Now playing: battle theme"},
    };
    spill(dir.file("in.wav"), input_file(192000, 3.0, [](double t) {
              const double v = 3000.0 * std::sin(kTwoPi * 700.0 * t);
              return std::make_pair(v, 0.5 * v);
          }));
    const char* fm = "FM Transmitter";
    const std::string with_texts = fm_preset_settings(dir, false);
    // The preset as the program exports it, with the RDS encoder on.
    const std::string preset = with_setting(
        with_setting(slurp(dir.file("preset.kvs")), fm, "RDS encoder enabled", "1"), fm,
        "RDS RadioText Enabled", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s = preset;
        if (c.ps != nullptr) {
            s = with_setting(with_texts, fm, "RDS RadioText Enabled", "1");
            s = with_setting(s, fm, "RDS PS text", c.ps);
            s = with_setting(s, fm, "RDS RadioText text", c.rt);
        }
        spill(dir.file("texts.kvs"), s);
        const RunResult r = run_vantrel(dir, {"-q", "-s", "texts.kvs", "-X", "back.kvs"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string back = slurp(dir.file("back.kvs"));
        EXPECT_EQ(setting_of(back, fm, "RDS PS text"), c.exported_ps);
        EXPECT_EQ(setting_of(back, fm, "RDS RadioText text"), c.exported_rt);
        const Composite x = run_fmtap(dir, back);
        ASSERT_EQ(x.rate, 192000u);
        // The first PS word is on air for the stream's first 2 s; the
        // RadioText stays.
        const rds_receiver::Received first = receive_rds(x, 1.5);
        EXPECT_GE(first.groups, 10);
        EXPECT_EQ(first.ps, c.on_air_ps);
        const rds_receiver::Received all = receive_rds(x, 3.0);
        EXPECT_EQ(all.bad_groups, 0);
        EXPECT_EQ(all.radiotext.substr(0, std::strlen(c.on_air_rt)), c.on_air_rt);
    }
}

// Without a composite the tool says what its file holds instead, and what
// would give one. The AM path (the AM transmitter on, the FM transmitter
// off) carries no multiplex at any rate, encoders on or not: its file holds
// the transmitter output's left channel, without a pilot, and the cure it
// names is the FM transmitter, with "Calculate FM signal even if no FM high
// samplerate output is generated" only where that row is off and the rate
// needs it (it oversamples the FM path, never the AM path).
TEST_F(FmTapRun, WithoutACompositeTheToolSaysWhatItWrote) {
    enum class Holds { Silence, Left, Composite };
    struct Case {
        const char* name;
        uint32_t rate;
        const char* fm_on;
        const char* always;
        const char* am_on;
        uint32_t written_rate;
        Holds holds;
        const char* says;  // null: nothing
        const char* cure;  // null: none named
        bool names_calculate;
    };
    const char* fm_cure = "The FM transmitter (\"Enabled\" in [FM Transmitter]) gives a composite.";
    const char* fm_always_cure =
        "The FM transmitter (\"Enabled\" in [FM Transmitter]) with \"Calculate FM signal even if "
        "no FM high samplerate output is generated\" gives a composite.";
    const char* fm_cure_elsewhere =
        "The FM transmitter (\"Enabled\" in [FM Transmitter]) gives a composite at an input rate "
        "from 30 kHz to below 60 kHz or from 63 kHz to below 120 kHz (there with \"Calculate FM "
        "signal even if no FM high samplerate output is generated\") or of 126 kHz or more, not "
        "at 22050 Hz.";
    const auto only_setting_at = [](const char* rate) {
        return std::string("(at ") + rate +
               " Hz only \"Calculate FM signal even if no FM high samplerate output is "
               "generated\" does that)";
    };
    const auto no_setting_at = [](const char* rate) {
        return std::string("(at ") + rate +
               " Hz no setting does that: it takes an input rate from 30 kHz to below 60 kHz or "
               "from 63 kHz to below 120 kHz, with \"Calculate FM signal even if no FM high "
               "samplerate output is generated\", or of 126 kHz or more)";
    };
    const std::string none_22050 = no_setting_at("22050");
    const std::string none_60000 = no_setting_at("60000");
    const std::string none_62999 = no_setting_at("62999");
    const std::string only_44100 = only_setting_at("44100");
    const std::string only_88200 = only_setting_at("88200");
    const std::string only_96000 = only_setting_at("96000");
    const Case cases[] = {
        {"44.1 kHz", 44100, "1", "0", "0", 44100, Holds::Left, "holds the FM output's left channel of programme audio at 44100 Hz", nullptr, true},
        {"transmitter off", 44100, "0", "0", "0", 44100, Holds::Silence, "the FM transmitter is off, so out.wav holds silence", nullptr, false},
        {"44.1 kHz forced", 44100, "1", "1", "0", 176400, Holds::Composite, nullptr, nullptr, false},
        {"192 kHz", 192000, "1", "0", "0", 192000, Holds::Composite, nullptr, nullptr, false},
        {"FM and AM on, 192 kHz", 192000, "1", "0", "1", 192000, Holds::Composite, nullptr, nullptr, false},
        {"AM path, 192 kHz", 192000, "0", "0", "1", 192000, Holds::Left, "the AM path carries no multiplex, so out.wav holds the AM output's left channel of programme audio at 192000 Hz", fm_cure, false},
        {"AM path, 44.1 kHz", 44100, "0", "0", "1", 44100, Holds::Left, "the AM path carries no multiplex, so out.wav holds the AM output's left channel of programme audio at 44100 Hz", fm_always_cure, true},
        {"AM path, 44.1 kHz forced", 44100, "0", "1", "1", 44100, Holds::Left, "the AM path carries no multiplex, so out.wav holds the AM output's left channel of programme audio at 44100 Hz", fm_cure, false},
        // What oversamples the FM output, rate band by rate band: the
        // setting from 30 kHz to below 60 kHz and from 63 kHz to below
        // 120 kHz; nothing below 30 kHz, from 60 to 63 kHz or from 120 to
        // 126 kHz; from 126 kHz it always is.
        {"44.1 kHz names the setting", 44100, "1", "0", "0", 44100, Holds::Left, only_44100.c_str(), nullptr, true},
        {"22.05 kHz", 22050, "1", "0", "0", 22050, Holds::Left, none_22050.c_str(), nullptr, true},
        {"22.05 kHz forced", 22050, "1", "1", "0", 22050, Holds::Left, "(at 22050 Hz no setting does that", nullptr, true},
        {"32 kHz forced", 32000, "1", "1", "0", 128000, Holds::Composite, nullptr, nullptr, false},
        {"88.2 kHz", 88200, "1", "0", "0", 88200, Holds::Left, only_88200.c_str(), nullptr, true},
        {"88.2 kHz forced", 88200, "1", "1", "0", 176400, Holds::Composite, nullptr, nullptr, false},
        {"96 kHz", 96000, "1", "0", "0", 96000, Holds::Left, only_96000.c_str(), nullptr, true},
        {"96 kHz forced", 96000, "1", "1", "0", 192000, Holds::Composite, nullptr, nullptr, false},
        // From 60 to 63 kHz the setting doubles the FM path only, and the
        // chain runs at the input rate: twice it, not the four times the
        // multiplex needs, on either side of that band.
        {"59.999 kHz forced", 59999, "1", "1", "0", 239996, Holds::Composite, nullptr, nullptr, false},
        {"60 kHz", 60000, "1", "0", "0", 60000, Holds::Left, none_60000.c_str(), nullptr, true},
        {"60 kHz forced", 60000, "1", "1", "0", 120000, Holds::Left, "holds the FM output's left channel of programme audio at 120000 Hz, without pilot, stereo subcarrier or RDS", nullptr, true},
        {"62.999 kHz forced", 62999, "1", "1", "0", 125998, Holds::Left, none_62999.c_str(), nullptr, true},
        {"63 kHz forced", 63000, "1", "1", "0", 126000, Holds::Composite, nullptr, nullptr, false},
        {"122 kHz forced", 122000, "1", "1", "0", 122000, Holds::Left, "(at 122000 Hz no setting does that", nullptr, true},
        {"126 kHz", 126000, "1", "0", "0", 126000, Holds::Composite, nullptr, nullptr, false},
        {"AM path, 96 kHz", 96000, "0", "0", "1", 96000, Holds::Left, "the AM path carries no multiplex, so out.wav holds the AM output's left channel of programme audio at 96000 Hz", fm_always_cure, true},
        {"AM path, 22.05 kHz", 22050, "0", "0", "1", 22050, Holds::Left, "the AM path carries no multiplex, so out.wav holds the AM output's left channel of programme audio at 22050 Hz", fm_cure_elsewhere, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tone on each channel: 1 kHz on the left, 700 Hz on the right.
        spill(dir.file("in.wav"), input_file(c.rate, 2.0, [](double t) {
                  return std::make_pair(3000.0 * std::sin(kTwoPi * 1000.0 * t),
                                        3000.0 * std::sin(kTwoPi * 700.0 * t));
              }));
        std::string s = fm_settings(c.always[0] == '1', false);
        s = with_setting(s, "FM Transmitter", "Enabled", c.fm_on);
        s += kvs({"[AM Transmitter]", std::string("AM Enabled=") + c.am_on});
        spill(dir.file("s.kvs"), s);
        RunStreams streams;
        streams.program = VANTREL_FMTAP_BINARY;
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "out.wav"}, streams);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const Composite x = read_composite(dir.file("out.wav"));
        ASSERT_EQ(x.rate, c.written_rate);
        ASSERT_GE(x.c.size(), static_cast<std::size_t>(1.9 * x.rate));
        if (c.says == nullptr) {
            EXPECT_EQ(r.err.find("No FM composite"), std::string::npos) << r.err;
        } else {
            EXPECT_NE(r.err.find("No FM composite"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
        if (c.cure != nullptr) {
            EXPECT_NE(r.err.find(c.cure), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.err.find("Calculate FM signal") != std::string::npos, c.names_calculate)
            << r.err;
        // What the file holds: silence; the left channel alone (its tone,
        // not the right one's, as a mix of the two would hold, and no
        // pilot); or the composite with its pilot.
        const Span sp = span_of(x);
        const double pilot = measure_pilot(x, sp.a, sp.b).amplitude;
        const double left = std::abs(component(x.c, x.rate, 1000.0, sp.a, sp.b));
        const double right = std::abs(component(x.c, x.rate, 700.0, sp.a, sp.b));
        std::printf("[ no composite ] %s: pilot %.2f, left tone %.1f, right tone %.2f\n", c.name,
                    pilot, left, right);
        switch (c.holds) {
            case Holds::Silence:
                for (double v : x.c) ASSERT_EQ(v, 0.0);
                break;
            case Holds::Left:
                EXPECT_GT(left, 1000.0);
                EXPECT_LT(right, 0.01 * left);
                EXPECT_LT(pilot, 1.0);
                break;
            case Holds::Composite:
                EXPECT_NEAR(pilot, 327.67 * 9.0, 2.0);
                break;
        }
    }
}

// RDS rides only on a composite above 120 kHz. At an input rate of 30 kHz
// the composite runs at four times it, 120 kHz, with its pilot and stereo
// subcarrier but no RDS, and one line says so: in the tool, whose file is
// that composite (or whose "Calculate FM signal even if no FM high
// samplerate output is generated" would give it), and in the program and
// its loudness passes where composite clipping clips the programme in it.
// Just above 30 kHz, at the rates from 63 kHz and from 126 kHz, the
// composite carries the RDS that decodes, and no line; where no composite is
// made at all the tool's own line says what its file holds, and a
// programme without composite clipping gets no line either.
TEST_F(FmTapRun, RdsIsCarriedAboveA120KilohertzCompositeAndToldWhereItIsNot) {
    enum class Run : uint8_t { Tap, Program, Loudness };
    enum class Carries : uint8_t { Rds, NoRds, NoComposite, Programme };
    struct Case {
        const char* name;
        Run run;
        uint32_t rate;          // the input's
        const char* given;      // -r, or null
        bool always;            // "Calculate FM signal even if ..."
        bool clipping;          // composite clipping (the program's rows)
        uint32_t written_rate;  // the tool's file
        Carries carries;
        const char* line;  // the line's end after "...(an input rate above 30000 Hz), so ",
                           // or null: no line
    };
    const char* tap_composite = "out.wav holds the composite without RDS.";
    const char* tap_setting =
        "\"Calculate FM signal even if no FM high samplerate output is generated\" gives a "
        "composite without RDS.";
    const char* clipped =
        "composite clipping (\"Use composite clipping\" in [BS412]) clips the programme in out.wav "
        "without the RDS.";
    const Case cases[] = {
        {"29.9 kHz", Run::Tap, 29900, nullptr, true, false, 29900, Carries::NoComposite, nullptr},
        {"30 kHz", Run::Tap, 30000, nullptr, true, false, 120000, Carries::NoRds, tap_composite},
        {"30 kHz without the setting", Run::Tap, 30000, nullptr, false, false, 30000,
         Carries::NoComposite, tap_setting},
        {"30 kHz given with -r", Run::Tap, 44100, "30000", true, false, 120000, Carries::NoRds,
         tap_composite},
        {"30.001 kHz", Run::Tap, 30001, nullptr, true, false, 120004, Carries::Rds, nullptr},
        {"30.001 kHz given with -r", Run::Tap, 44100, "30001", true, false, 120004, Carries::Rds,
         nullptr},
        {"32 kHz", Run::Tap, 32000, nullptr, true, false, 128000, Carries::Rds, nullptr},
        {"44.1 kHz", Run::Tap, 44100, nullptr, true, false, 176400, Carries::Rds, nullptr},
        {"44.1 kHz without the setting", Run::Tap, 44100, nullptr, false, false, 44100,
         Carries::NoComposite, nullptr},
        {"48 kHz", Run::Tap, 48000, nullptr, true, false, 192000, Carries::Rds, nullptr},
        {"60 kHz", Run::Tap, 60000, nullptr, true, false, 120000, Carries::NoComposite, nullptr},
        {"62.999 kHz", Run::Tap, 62999, nullptr, true, false, 125998, Carries::NoComposite, nullptr},
        {"63 kHz", Run::Tap, 63000, nullptr, true, false, 126000, Carries::Rds, nullptr},
        {"96 kHz", Run::Tap, 96000, nullptr, true, false, 192000, Carries::Rds, nullptr},
        {"120 kHz", Run::Tap, 120000, nullptr, true, false, 120000, Carries::NoComposite, nullptr},
        {"125.999 kHz", Run::Tap, 125999, nullptr, true, false, 125999, Carries::NoComposite,
         nullptr},
        {"126 kHz", Run::Tap, 126000, nullptr, false, false, 126000, Carries::Rds, nullptr},
        {"192 kHz", Run::Tap, 192000, nullptr, false, false, 192000, Carries::Rds, nullptr},
        {"the program at 30 kHz, clipping", Run::Program, 30000, nullptr, true, true, 0,
         Carries::Programme, clipped},
        {"the program at 30 kHz given with -r, clipping", Run::Program, 44100, "30000", true, true,
         0, Carries::Programme, clipped},
        {"the program at 30 kHz, no clipping", Run::Program, 30000, nullptr, true, false, 0,
         Carries::Programme, nullptr},
        {"the program at 30.001 kHz, clipping", Run::Program, 30001, nullptr, true, true, 0,
         Carries::Programme, nullptr},
        {"the program at 44.1 kHz, clipping", Run::Program, 44100, nullptr, true, true, 0,
         Carries::Programme, nullptr},
        {"the program at 192 kHz, clipping", Run::Program, 192000, nullptr, true, true, 0,
         Carries::Programme, nullptr},
        {"the loudness passes at 30 kHz, clipping", Run::Loudness, 30000, nullptr, true, true, 0,
         Carries::Programme, clipped},
        {"the loudness passes at 30.001 kHz, clipping", Run::Loudness, 30001, nullptr, true, true,
         0, Carries::Programme, nullptr},
    };
    const std::string preset[2] = {fm_preset_settings(dir, false), fm_preset_settings(dir, true)};
    struct Live {
        std::unique_ptr<ScratchDir> place = std::make_unique<ScratchDir>();
        Started run;
    };
    auto start = [&](const Case& c, Live& l) {
        spill(l.place->file("in.wav"), input_file(c.rate, 2.0, [](double t) {
                  return std::make_pair(3000.0 * std::sin(kTwoPi * 1000.0 * t),
                                        3000.0 * std::sin(kTwoPi * 700.0 * t));
              }));
        std::string s = c.run == Run::Tap ? fm_settings(c.always, false) : preset[c.clipping];
        s = with_setting(s, "FM Transmitter",
                         "Calculate FM signal even if no FM high samplerate output is generated",
                         c.always ? "1" : "0");
        spill(l.place->file("s.kvs"), s);
        RunStreams streams;
        if (c.run == Run::Tap) streams.program = VANTREL_FMTAP_BINARY;
        streams.extra_env = {"TZ=UTC", "VANTREL_RDS_TIME=" + std::to_string(rds_clock())};
        std::vector<std::string> args = {"-q", "-s", "s.kvs", "in.wav", "out.wav"};
        if (c.given != nullptr) args.insert(args.begin(), {"-r", c.given});
        if (c.run == Run::Loudness) args.insert(args.begin(), "-1");
        l.run = start_vantrel(*l.place, args, streams);
    };
    auto check = [&](const Case& c, Live& l) {
        SCOPED_TRACE(c.name);
        const RunResult r = finish_vantrel(l.run);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string told_rds = "No RDS: ";
        const std::size_t at = r.err.find(told_rds);
        if (c.line == nullptr) {
            EXPECT_EQ(at, std::string::npos) << r.err;
        } else {
            const std::string rate = c.given != nullptr ? c.given : std::to_string(c.rate);
            const std::string line =
                "No RDS: \"RDS encoder enabled\" is on, but at an input rate of " + rate +
                " Hz the composite runs at 120000 Hz, and RDS goes only into a composite above "
                "120000 Hz (an input rate above 30000 Hz), so " +
                c.line + "\n";
            EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find(told_rds, at + 1), std::string::npos) << "told twice";
        }
        if (c.carries == Carries::Programme) return;
        const Composite x = read_composite(l.place->file("out.wav"));
        ASSERT_EQ(x.rate, c.written_rate);
        ASSERT_GE(x.c.size(), static_cast<std::size_t>(1.9 * x.rate));
        const Span sp = span_of(x);
        const double pilot = measure_pilot(x, sp.a, sp.b).amplitude;
        if (c.carries == Carries::NoComposite) {
            EXPECT_LT(pilot, 1.0);
            return;
        }
        EXPECT_NEAR(pilot, 327.67 * 9.0, 2.0);
        const rds_receiver::Received rds = receive_rds(x, 1.9);
        std::printf("[ rds rate ] %s: %d groups, %d bad\n", c.name, rds.groups, rds.bad_groups);
        if (c.carries == Carries::NoRds) {
            EXPECT_EQ(rds.groups, 0);
            return;
        }
        EXPECT_GE(rds.groups, 10);
        EXPECT_EQ(rds.bad_groups, 0);
        EXPECT_EQ(rds.pi, 0x1234u);
    };
    // A few runs at a time, each in a folder of its own.
    constexpr std::size_t kRunsAtOnce = 6;
    for (std::size_t first = 0; first < std::size(cases); first += kRunsAtOnce) {
        const std::size_t end = std::min(std::size(cases), first + kRunsAtOnce);
        std::vector<Live> live(end - first);
        for (std::size_t i = first; i < end; ++i) start(cases[i], live[i - first]);
        for (std::size_t i = first; i < end; ++i) check(cases[i], live[i - first]);
    }
}

// The tool's file is its own: its header tells its own size and frames.
// The RIFF size counts the chunks copied after the samples (it counted the
// made header and samples alone, 32 bytes short with a LIST of 24 after
// the data), into a file and into a pipe alike, the input's RIFF size a
// true one or 0, from a file or a pipe (whose RIFF size tells what follows
// the samples); an input shorter than its header declares is told in the
// file's frames, so many to each frame read (it counted the input's). A
// last chunk without its pad byte comes out whole, with it, and the chunks
// before the audio are kept, the format chunk being the file's own.
TEST_F(FmTapRun, TheFileTellsItsOwnSizeAndFrames) {
    std::vector<int16_t> samples(2 * 4410);  // 0.1 s
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(3000.0 * std::sin(kTwoPi * 1000.0 * double(i / 2) / 44100));
    const std::string pcm(reinterpret_cast<const char*>(samples.data()), 2 * samples.size());
    const std::string list = chunk("LIST", "INFOICMT" + le32(4) + std::string("abc\0", 4));
    ASSERT_EQ(list.size(), 24u);
    // A last chunk of odd size whose writer left out its pad byte: it goes
    // out whole, with the pad byte.
    const std::string unpadded = "junk" + le32(5) + "12345";
    const std::string padded = unpadded + '\0';
    // A chunk before the audio, which the file keeps as the program's own
    // output does.
    const std::string before = chunk("LIST", "INFOINAM" + le32(6) + "title\0");
    struct Case {
        const char* name;
        bool composite;  // the FM composite (four frames a frame); else the AM path's
        bool zero_riff;  // the input's RIFF size is 0
        bool shorter;    // the data chunk declares 400 bytes more than the input holds
        bool pipe;       // the output is a pipe
        bool from_pipe = false;  // the input is a pipe (its size unknown)
        const std::string* trailer = nullptr;  // after the samples (null: `list`)
        const std::string* head = nullptr;     // between the format and the data chunk
    };
    const Case cases[] = {
        {"composite, into a file", true, false, false, false},
        {"composite, into a pipe", true, false, false, true},
        {"composite, from a pipe, into a file", true, false, false, false, true},
        {"composite, from a pipe, into a pipe", true, false, false, true, true},
        {"composite, RIFF size 0, into a pipe", true, true, false, true},
        {"AM path, into a file", false, false, false, false},
        {"AM path, RIFF size 0, into a pipe", false, true, false, true},
        {"composite, a short input, into a file", true, false, true, false},
        {"composite, a short input, into a pipe", true, false, true, true},
        {"AM path, a short input, into a file", false, false, true, false},
        {"composite, no pad byte, into a file", true, false, false, false, false, &unpadded},
        {"composite, no pad byte, into a pipe", true, false, false, true, false, &unpadded},
        {"composite, no pad byte, from a pipe, into a file", true, false, false, false, true,
         &unpadded},
        {"composite, no pad byte, from a pipe, into a pipe", true, false, false, true, true,
         &unpadded},
        {"composite, a chunk before the audio, into a file", true, false, false, false, false,
         nullptr, &before},
        {"composite, a chunk before the audio, from a pipe, into a pipe", true, false, false, true,
         true, nullptr, &before},
        {"AM path, a chunk before the audio, into a file", false, false, false, false, false,
         nullptr, &before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& trailer = c.trailer == nullptr ? list : *c.trailer;
        // What the file gets after its samples.
        const std::string& trailer_out = c.trailer == &unpadded ? padded : trailer;
        const std::string chunks_before = c.head == nullptr ? "" : *c.head;
        const uint32_t declared = static_cast<uint32_t>(pcm.size() + (c.shorter ? 400 : 0));
        const std::string body =
            fmt_chunk() + chunks_before + "data" + le32(declared) + pcm + (c.shorter ? "" : trailer);
        const std::string input = "RIFF" + le32(c.zero_riff ? 0 : 4 + body.size()) + "WAVE" + body;
        spill(dir.file("in.wav"), input);
        std::string s = fm_settings(true, false);
        if (!c.composite) {
            s = with_setting(s, "FM Transmitter", "Enabled", "0");
            s += kvs({"[AM Transmitter]", "AM Enabled=1"});
        }
        spill(dir.file("s.kvs"), s);
        RunStreams streams;
        streams.program = VANTREL_FMTAP_BINARY;
        int ends[2] = {-1, -1};
        if (c.pipe) {
            ASSERT_EQ(::pipe(ends), 0);
            // The output (some 70 KB) fits in the pipe.
            ASSERT_GE(::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20), 1 << 18);
            streams.stdout_fd = ends[1];
        }
        int from[2] = {-1, -1};
        if (c.from_pipe) {
            ASSERT_EQ(::pipe(from), 0);  // the input (18 KB) fits in the pipe
            ASSERT_EQ(::write(from[1], input.data(), input.size()),
                      static_cast<ssize_t>(input.size()));
            ::close(from[1]);
            streams.stdin_fd = from[0];
        }
        const RunResult r = run_vantrel(
            dir, {"-q", "-s", "s.kvs", c.from_pipe ? "-" : "in.wav", c.pipe ? "-" : "out.wav"},
            streams);
        if (c.from_pipe) ::close(from[0]);
        std::string out;
        if (c.pipe) {
            ::close(ends[1]);
            char buffer[65536];
            for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
                out.append(buffer, static_cast<std::size_t>(n));
            ::close(ends[0]);
        } else {
            out = slurp(dir.file("out.wav"));
        }
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::size_t ratio = c.composite ? 4 : 1;
        const std::size_t frames = ratio * samples.size() / 2;
        const std::size_t data_start = 44 + chunks_before.size();
        ASSERT_EQ(out.size(), data_start + 4 * frames + (c.shorter ? 0 : trailer_out.size()));
        EXPECT_EQ(size_field(out, 24), 44100 * ratio);
        EXPECT_TRUE(out.substr(36, chunks_before.size()) == chunks_before)
            << "the chunks before the audio";
        EXPECT_TRUE(out.substr(data_start - 8, 4) == "data");
        EXPECT_TRUE(out.substr(data_start + 4 * frames) == (c.shorter ? "" : trailer_out));
        const std::string shown = c.pipe ? "<stdout>" : "out.wav";
        const std::string made_of = c.composite ? " made of the 4410" : "";
        const std::string head =
            shown + (c.pipe ? " gets" : " holds") + " the " + std::to_string(frames) +
            " frames (0.10 s)" + made_of + " that in.wav has, of the 4510 its header declares";
        if (!c.shorter) {
            EXPECT_EQ(size_field(out, 4), out.size() - 8);
            EXPECT_EQ(size_field(out, data_start - 4), 4 * frames);
            EXPECT_EQ(r.err.find("Unexpected end"), std::string::npos) << r.err;
        } else if (!c.pipe) {
            EXPECT_EQ(size_field(out, 4), out.size() - 8);
            EXPECT_EQ(size_field(out, data_start - 4), 4 * frames);
            EXPECT_NE(r.err.find(head + ", and a header that says so.\n"), std::string::npos)
                << r.err;
        } else {
            // The header went out first, with what the input declared.
            EXPECT_EQ(size_field(out, data_start - 4), ratio * 4510 * 4);
            EXPECT_NE(r.err.find(head + "; the header sent before them still declares " +
                                 std::to_string(ratio * 4510) + ".\n"),
                      std::string::npos)
                << r.err;
        }
    }
}

// "Composite clipping - Single Side Band mode" changes the composite, and
// with it the composite is the same on 1 and 4 chains.
TEST_F(FmCompositeClip, SingleSidebandChangesTheCompositeAlikeOnEveryChainCount) {
    spill(dir.file("in.wav"), input_file(44100, 2.0, &loud_programme));
    const std::string settings = fm_preset_settings(dir, true);
    std::map<std::string, std::string> written;
    for (const char* ssb : {"0", "1"})
        for (const char* chains : {"1", "4"}) {
            std::string s = with_setting(settings, "BS412", "Composite clipping - Single Side Band mode", ssb);
            s = with_setting(s, "BS412", "Composite clipper - Single sideband type", "Optimal");
            s = with_setting(s, "Vantrel Configuration", "CPU threads", chains);
            run_fmtap(dir, s, "8", "out.wav");
            written[std::string(ssb) + "/" + chains] = slurp(dir.file("out.wav"));
        }
    ASSERT_GT(written["0/1"].size(), 44u + 4u * 176400u);
    EXPECT_TRUE(written["0/1"] == written["0/4"]);
    EXPECT_TRUE(written["1/1"] == written["1/4"]);
    EXPECT_FALSE(written["0/1"] == written["1/1"]);
}

// The pair's bass protection clips its bands on the multiplex at 4x, and
// with "Upsampled highs clipping" the joint clip of all bands at 16x: with
// the composite clip taking the low frequencies, on a loud programme and
// on a 0 dBFS square, the composite's peaks between samples (interpolated
// four times) stay within full deviation, and the switch changes the
// composite.
TEST_F(FmCompositeClip, TheBassProtectionHoldsTheCompositeAt4xAnd16x) {
    struct Case {
        const char* name;
        std::pair<double, double> (*programme)(double);
    };
    const Case cases[] = {{"loud programme", &loud_programme},
                          {"0 dBFS square", &full_scale_square}};
    const std::string low = with_setting(fm_preset_settings(dir, true), "BS412",
                                         "Composite clipping - Not for low frequencies", "1");
    ASSERT_NE(low.find("Extra loudness - Advanced Bass Protection=1"), std::string::npos);
    for (const Case& c : cases) {
        spill(dir.file("in.wav"), input_file(44100, 2.0, c.programme));
        std::array<std::string, 2> bytes;
        for (const char* highs : {"0", "1"}) {
            SCOPED_TRACE(std::string(c.name) + (highs[0] == '1' ? ", 16x" : ", 4x"));
            const std::string s =
                with_setting(low, "Common", "Extra loudness - Upsampled highs clipping", highs);
            const Composite x = run_fmtap(dir, s, "2", "out.wav");
            ASSERT_EQ(x.rate, 176400u);
            ASSERT_GE(x.c.size(), static_cast<std::size_t>(1.9 * x.rate));
            bytes[highs[0] == '1' ? 1 : 0] = slurp(dir.file("out.wav"));
            double sampled = 0.0;
            for (double v : x.c) sampled = std::max(sampled, std::fabs(v));
            const double between = interpolated_peak(x);
            std::printf("[ bass protection ] %s, %s: composite peak %.0f, between samples %.0f "
                        "(%.1f %% deviation)\n",
                        c.name, highs[0] == '1' ? "16x" : "4x", sampled, between,
                        100.0 * between / 32767.0);
            EXPECT_LT(between, 32767.0);
        }
        EXPECT_NE(bytes[0], bytes[1]) << c.name;
    }
}

// The half-block split of the second stage's oversampled clips runs the
// same way with and without workers (the multicore switch, or one
// processor), so the programme and the composite are the same bytes for
// 1, 2 and 4 chains, from the first block on: with the composite clip not
// taking the low frequencies, taking them (the pair's bass protection then
// clips its bands on the multiplex, split), and taking them with the
// upsampled highs clipping (its joint clip at 16x).
TEST_F(FmCompositeClip, SplitClipsGiveTheSameBytesOnEveryChainAndWorkerCount) {
    struct Case {
        const char* name;
        const char* low_frequencies;
        const char* upsampled_highs;
    };
    const Case cases[] = {{"not the low frequencies", "0", "0"},
                          {"the low frequencies", "1", "0"},
                          {"the low frequencies, 16x joint clip", "1", "1"}};
    struct Run {
        const char *chains, *processors, *multicore;
    };
    const Run runs[] = {{"1", "8", "1"}, {"2", "8", "1"}, {"4", "8", "1"},
                        {"4", "8", "0"}, {"2", "1", "1"}};
    spill(dir.file("in.wav"), input_file(44100, 1.0, &loud_programme));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string settings = with_setting(fm_preset_settings(dir, true), "BS412",
                                            "Composite clipping - Not for low frequencies",
                                            c.low_frequencies);
        settings = with_setting(settings, "Common", "Extra loudness - Upsampled highs clipping",
                                c.upsampled_highs);
        std::string composite, programme;
        for (const Run& run : runs) {
            SCOPED_TRACE(std::string(run.chains) + " chains, " + run.processors +
                         " processors, multicore " + run.multicore);
            std::string s =
                with_setting(settings, "Vantrel Configuration", "CPU threads", run.chains);
            s = with_setting(s, "Vantrel Configuration", "Allow multicore processing (new)",
                             run.multicore);
            run_fmtap(dir, s, run.processors, "out.wav");
            // The programme is clipped together with the RDS: its clock starts
            // where the tool's does.
            RunStreams streams;
            streams.extra_env = {std::string("NUMBER_OF_PROCESSORS=") + run.processors, "TZ=UTC",
                                 "VANTREL_RDS_TIME=" + std::to_string(rds_clock())};
            const RunResult r =
                run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "prog.wav"}, streams);
            ASSERT_EQ(r.exit_code, 0) << r.err;
            const std::string x = slurp(dir.file("out.wav"));
            const std::string y = slurp(dir.file("prog.wav"));
            ASSERT_GT(x.size(), 44u + 4u * 176400u / 2u);
            ASSERT_GT(y.size(), 44u + 4u * 44100u / 2u);
            if (composite.empty()) {
                composite = x;
                programme = y;
                continue;
            }
            EXPECT_TRUE(x == composite);
            EXPECT_TRUE(y == programme);
        }
    }
}

// The composite clip's L-R asymmetry ("Allow L-R asymmetry", its extra
// steps and maximum level) changes what the clip makes of the composite,
// which stays within full deviation; it is the same on 1, 2 and 4 chains
// (the join of its blocks passes from block to block in stream order).
TEST_F(FmCompositeClip, AsymmetryChangesTheCompositeWithinTheCeiling) {
    struct Case {
        const char* name;
        std::pair<double, double> (*programme)(double);
    };
    const Case cases[] = {{"loud programme", &loud_programme},
                          {"0 dBFS square", &full_scale_square}};
    const std::string off = fm_preset_settings(dir, true);
    std::string on = with_setting(off, "BS412", "Composite clipping - Allow L-R asymmetry", "1");
    on = with_setting(on, "BS412", "Composite clipping - Allow L-R asymmetry - Extra steps", "4");
    on = with_setting(on, "BS412", "Composite clipping - Allow L-R asymmetry - Maximum level",
                      "0.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spill(dir.file("in.wav"), input_file(44100, 2.0, c.programme));
        run_fmtap(dir, off, "2", "off.wav");
        const std::string without = slurp(dir.file("off.wav"));
        std::string first;
        for (const char* chains : {"1", "2", "4"}) {
            SCOPED_TRACE(std::string(chains) + " chains");
            const Composite x = run_fmtap(
                dir, with_setting(on, "Vantrel Configuration", "CPU threads", chains), "8",
                "on.wav");
            const std::string bytes = slurp(dir.file("on.wav"));
            ASSERT_GT(bytes.size(), 44u + 4u * 176400u);
            EXPECT_FALSE(bytes == without);
            EXPECT_LT(peak_of(x), 32767.0);
            if (first.empty())
                first = bytes;
            else
                EXPECT_TRUE(bytes == first);
        }
    }
}

// With "Hard limit output" the level step of the main output limits the
// composite the chain's multiplex encoder builds (with composite clipping,
// and with the FM overdrive on besides): its 16x peaks stay below full
// deviation by the step's own margin, where the clip alone (its last step a
// spectral limit, not a clip) may leave single samples at full scale.
TEST_F(FmCompositeClip, TheHardLimiterHoldsTheComposite) {
    struct Case {
        const char* name;
        std::pair<double, double> (*programme)(double);
        const char* overdrive;
    };
    const Case cases[] = {{"loud programme", &loud_programme, "1"},
                          {"0 dBFS square", &full_scale_square, "1"},
                          {"loud programme, overdrive", &loud_programme, "1.1"},
                          {"0 dBFS square, overdrive", &full_scale_square, "1.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s = with_setting(fm_preset_settings(dir, true), "FM Transmitter",
                                     "FM overdrive volume", c.overdrive);
        // Driven 6 dB harder into the clipper, so the composite meets the
        // limiter's ceiling.
        s = with_setting(s, "BS412", "Compposite clipping - Extra loudness", "2");
        spill(dir.file("in.wav"), input_file(44100, 2.0, c.programme));
        const Composite held =
            run_fmtap(dir, with_setting(s, "Common", "Hard limit output", "1"), "2", "on.wav");
        const Composite free =
            run_fmtap(dir, with_setting(s, "Common", "Hard limit output", "0"), "2", "off.wav");
        ASSERT_GE(held.c.size(), static_cast<std::size_t>(1.9 * held.rate));
        const double peak = peak_of(held);
        std::printf("[ limiter ] %s: composite peak %.0f with the limiter, %.0f without\n", c.name,
                    peak, peak_of(free));
        // The limiter's ceiling is 0.9993^sqrt(13 - order) of full scale.
        EXPECT_LT(peak, 32767.0 * 0.9993);
        EXPECT_LE(peak, peak_of(free));
    }
}

// FM rows as the program exports them, with the transmitter, stereo, RDS and
// composite clipping on (asymmetry off), at the transmitter's own 192 kHz
// and at 44.1 kHz with the composite worked out at 4x: a 0 dBFS square and
// a programme keep the composite under the hard limiter's ceiling at both
// rates, and 1 and 7 CPU threads write the same composite.
// A band-limited 400 Hz square (its odd harmonics below 20 kHz) at 0 dBFS,
// its overshoots clipped at full scale, as a sound editor makes one.
std::pair<double, double> clipped_square(double t) {
    double v = 0.0;
    for (int k = 1; k * 400 < 20000; k += 2) v += std::sin(kTwoPi * 400.0 * k * t) / k;
    v = std::clamp(32767.0 * 4.0 / kTwoPi * 2.0 * v, -32767.0, 32767.0);
    return {v, v};
}

TEST_F(FmCompositeClip, TheCompositeStaysUnderTheCeilingAtBothRates) {
    enum class Input { Square, ClippedSquare, Programme };
    struct Case {
        const char* preset;
        uint32_t rate;
        Input input;
    };
    const Case cases[] = {{"WEB/0x19004", 192000, Input::ClippedSquare},
                          {"WEB/0x19004", 44100, Input::ClippedSquare},
                          {"WEB/0x19004", 192000, Input::Square},
                          {"WEB/0x19004", 44100, Input::Square},
                          {"WEB/0x19004", 192000, Input::Programme},
                          {"WEB/0x19004", 44100, Input::Programme},
                          {"EUROPE/0x27001", 192000, Input::ClippedSquare},
                          {"EUROPE/0x27001", 44100, Input::Square},
                          {"EUROPE/0x27001", 192000, Input::Programme}};
    const char* names[] = {"square", "clipped square", "programme"};
    for (const Case& c : cases) {
        const char* name = names[static_cast<int>(c.input)];
        SCOPED_TRACE(std::string(c.preset) + ", " + name + " at " + std::to_string(c.rate));
        const RunResult r = run_vantrel(dir, {"-q", "-p", c.preset, "-X", "preset.kvs"});
        ASSERT_EQ(r.exit_code, 0) << r.err;
        std::string s = slurp(dir.file("preset.kvs"));
        const char* fm = "FM Transmitter";
        s = with_setting(s, fm, "Enabled", "1");
        s = with_setting(s, fm, "Stereo encoder enabled", "1");
        s = with_setting(s, fm, "RDS encoder enabled", "1");
        s = with_setting(
            s, fm, "Calculate FM signal even if no FM high samplerate output is generated", "1");
        s = with_setting(s, "BS412", "Use composite clipping", "1");
        s = with_setting(s, "BS412", "Composite clipping - Allow L-R asymmetry", "0");
        if (c.input == Input::Programme)
            spill(dir.file("in.wav"),
                  wav_file(siggen::programme(static_cast<int>(c.rate), 1.5, 5), c.rate));
        else
            spill(dir.file("in.wav"),
                  input_file(c.rate, 1.5,
                             c.input == Input::Square ? &full_scale_square : &clipped_square));
        const Composite one = run_fmtap(
            dir, with_setting(s, "Vantrel Configuration", "CPU threads", "1"), "8", "one.wav");
        run_fmtap(dir, with_setting(s, "Vantrel Configuration", "CPU threads", "7"), "8",
                  "seven.wav");
        ASSERT_GE(one.c.size(), static_cast<std::size_t>(1.4 * one.rate));
        const double peak = peak_of(one);
        std::printf("[ ceiling ] %s %s at %u Hz: composite peak %.0f\n", c.preset, name, c.rate,
                    peak);
        // The limiter's ceiling at order 12: 0.9993 of full scale.
        EXPECT_LT(peak, 32767.0 * 0.9993);
        EXPECT_GT(peak, 32767.0 * 0.5);  // the transmitter is modulated
        EXPECT_TRUE(slurp(dir.file("one.wav")) == slurp(dir.file("seven.wav")));
    }
}

// Runs the settings `s` on in.wav at each of `counts` chains, through the FM
// output tool and through the program, and expects every count to give the
// composite and the programme of the first.
void expect_chain_counts_agree(const ScratchDir& dir, const std::string& s,
                               std::initializer_list<const char*> counts,
                               std::size_t composite_bytes, std::size_t programme_bytes) {
    std::string first_composite, first_programme;
    for (const char* chains : counts) {
        SCOPED_TRACE(std::string(chains) + " chains");
        const std::string t = with_setting(s, "Vantrel Configuration", "CPU threads", chains);
        run_fmtap(dir, t, "8", "composite.wav");
        const std::string composite = slurp(dir.file("composite.wav"));
        spill(dir.file("t.kvs"), t);
        RunStreams streams;
        streams.extra_env = {"NUMBER_OF_PROCESSORS=8", "TZ=UTC",
                             "VANTREL_RDS_TIME=" + std::to_string(rds_clock())};
        const RunResult p =
            run_vantrel(dir, {"-q", "-s", "t.kvs", "in.wav", "programme.wav"}, streams);
        ASSERT_EQ(p.exit_code, 0) << p.err;
        const std::string programme = slurp(dir.file("programme.wav"));
        ASSERT_GT(composite.size(), composite_bytes);
        ASSERT_GT(programme.size(), programme_bytes);
        if (first_composite.empty()) {
            first_composite = composite;
            first_programme = programme;
            continue;
        }
        EXPECT_TRUE(composite == first_composite);
        EXPECT_TRUE(programme == first_programme);
    }
}

// FM Europe 0x27001 at 192 kHz (its RDS quadrature mode on, the composite
// clip's 16x steps following 4x ones in a series) with the transmitter,
// stereo, RDS and composite clipping on: 1, 2 and 4 chains give the same
// programme and the same composite from the first block on.
TEST_F(FmCompositeClip, ChainCountsAgreeFromTheFirstBlockAt192Kilohertz) {
    const RunResult r =
        run_vantrel(dir, {"-q", "-p", "EUROPE/0x27001", "-X", "preset.kvs"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string s = slurp(dir.file("preset.kvs"));
    const char* fm = "FM Transmitter";
    s = with_setting(s, fm, "Enabled", "1");
    s = with_setting(s, fm, "Stereo encoder enabled", "1");
    s = with_setting(s, fm, "RDS encoder enabled", "1");
    s = with_setting(s, "BS412", "Use composite clipping", "1");
    spill(dir.file("in.wav"), input_file(192000, 1.0, &loud_programme));
    expect_chain_counts_agree(dir, s, {"1", "2", "4"}, 44u + 4u * 150000u, 44u + 4u * 150000u);
}

// FM Europe 0xb0002 at 44.1 kHz with the composite calculated anyway (its
// "Tarvo's CPU load trick" on, so the clip series ends in the symmetric soft
// mode while the bass pass of the next block starts in the remembering one):
// 1 and 4 chains give the same programme and the same composite from the
// first block on, where a chain's first block would otherwise clip its bass
// in another mode than the same block on one chain.
TEST_F(FmCompositeClip, ChainCountsAgreeWhereTheBassPassFollowsTheSoftSeries) {
    const RunResult r = run_vantrel(dir, {"-q", "-p", "EUROPE/0xb0002", "-X", "preset.kvs"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string s = slurp(dir.file("preset.kvs"));
    s = with_setting(s, "FM Transmitter",
                     "Calculate FM signal even if no FM high samplerate output is generated", "1");
    ASSERT_NE(s.find("Extra loudness - Tarvo's CPU load trick=1"), std::string::npos);
    spill(dir.file("in.wav"), input_file(44100, 1.5, &loud_programme));
    expect_chain_counts_agree(dir, s, {"1", "4"}, 44u + 4u * 4u * 44100u, 44u + 4u * 44100u);
}

// `seconds` of the recording from `from` seconds on at `rate`, as a file's
// bytes (tests/app/recording.h); empty when it cannot be decoded.
std::string recording_file(const ScratchDir& dir, int rate, double from, double seconds) {
    if (!decode_recording(dir, "battle.ogg", from, seconds, rate, "recording.wav")) return {};
    return slurp(dir.file("recording.wav"));
}

double rms_distance(const Composite& x, const Composite& y) {
    const std::size_t n = std::min(x.c.size(), y.c.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += (x.c[i] - y.c[i]) * (x.c[i] - y.c[i]);
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(n, 1)));
}

double programme_lufs(const std::string& wav) {
    std::vector<int16_t> s((wav.size() - 44) / 2);
    std::memcpy(s.data(), wav.data() + 44, s.size() * 2);
    return reference_measure(s, static_cast<int>(size_field(wav, 24))).lufs;
}

// The composite clipper's settings of the FM road on a real recording
// (tests/app/recording.h; at 192 kHz, and at 44.1 kHz with the FM signal
// calculated anyway) and a
// 0 dBFS square, on FM Europe 0x27001 (Tarvo's CPU load trick, whose early
// steps clip the multiplex at 4x, the Ruriravuvo mask limiting, the hard
// limiter): each setting changes the composite, which stays within full
// deviation; the L-R asymmetry costs at most 1 LU of programme loudness;
// a larger "Allow some overshoots" and a larger multipath clipper level
// let more of the clipped composite through the mask limiting (it comes
// closer to the composite without mask limiting); the multipath clipper is
// not the Ruriravuvo switch; and 1, 2, 4 and 7 CPU threads give the same
// composite and programme for every setting.
// Each input is a test of its own, so they run side by side.
class FmClipperSettings : public ::testing::TestWithParam<const char*> {
protected:
    ScratchDir dir;
};

TEST_P(FmClipperSettings, ActOnTheCompositeAndAgreeOnEveryThreadCount) {
    struct Input {
        const char* name;
        std::string wav;
    };
    const std::string param = GetParam();
    const Input in{GetParam(), param == "battle_192k"
                                   ? recording_file(dir, 192000, 4.0, 1.5)
                                   : (param == "battle" ? recording_file(dir, 44100, 4.0, 2.5)
                                                        : input_file(44100, 2.0, &full_scale_square))};
    using Settings = std::vector<std::array<const char*, 3>>;
    const char* ruri = "Extra loudness - Ruriravuvo enabled";
    const char* multi = "Composite clipping - Multipath clipper";
    const char* level = "Multipath clipper - level";
    const char* allow = "Extra loudness - Ruriravuvo - Allow some overshoots";
    struct Row {
        const char* name;
        Settings off, on;
        bool closer;  // `on` is nearer the composite without mask limiting
    };
    const Row rows[] = {
        {"L-R asymmetry",
         {{"BS412", "Composite clipping - Allow L-R asymmetry", "0"}},
         {{"BS412", "Composite clipping - Allow L-R asymmetry", "1"}},
         false},
        {"Allow some overshoots", {{"Common", allow, "1"}}, {{"Common", allow, "2"}}, true},
        {"Multipath clipper - level",
         {{"Common", ruri, "0"}, {"BS412", multi, "1"}, {"BS412", level, "1"}},
         {{"Common", ruri, "0"}, {"BS412", multi, "1"}, {"BS412", level, "2"}},
         true},
        {"Multipath clipper against Ruriravuvo",
         {{"Common", allow, "1"}, {"BS412", level, "1"}},
         {{"Common", ruri, "0"}, {"BS412", multi, "1"}, {"BS412", level, "1"}},
         false},
    };
    const RunResult r = run_vantrel(dir, {"-q", "-p", "EUROPE/0x27001", "-X", "preset.kvs"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string base = slurp(dir.file("preset.kvs"));
    for (const char* k : {"Enabled", "Stereo encoder enabled", "RDS encoder enabled",
                          "Calculate FM signal even if no FM high samplerate output is generated"})
        base = with_setting(base, "FM Transmitter", k, "1");
    base = with_setting(base, "BS412", "Use composite clipping", "1");
    const auto settings_of = [&](const Settings& changes, const char* threads) {
        std::string t = with_setting(base, "Vantrel Configuration", "CPU threads", threads);
        for (const auto& c : changes) t = with_setting(t, c[0], c[1], c[2]);
        return t;
    };
    // The composite and the programme of a setting.
    const auto run_both = [&](const std::string& s) {
        run_fmtap(dir, s, "8", "composite.wav");
        RunStreams streams;
        streams.extra_env = {"NUMBER_OF_PROCESSORS=8", "TZ=UTC",
                             "VANTREL_RDS_TIME=" + std::to_string(rds_clock())};
        const RunResult p =
            run_vantrel(dir, {"-q", "-s", "s.kvs", "in.wav", "programme.wav"}, streams);
        EXPECT_EQ(p.exit_code, 0) << p.err;
        return std::pair{slurp(dir.file("composite.wav")), slurp(dir.file("programme.wav"))};
    };
    {
        ASSERT_GT(in.wav.size(), 44u);
        spill(dir.file("in.wav"), in.wav);
        const Composite unmasked =
            run_fmtap(dir, settings_of({{"Common", ruri, "0"}}, "2"), "8", "unmasked.wav");
        ASSERT_GT(unmasked.c.size(), unmasked.rate);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const auto off = run_both(settings_of(row.off, "2"));
            const Composite x_off = read_composite(dir.file("composite.wav"));
            const auto on = run_both(settings_of(row.on, "2"));
            const Composite x_on = read_composite(dir.file("composite.wav"));
            const double d_off = rms_distance(x_off, unmasked), d_on = rms_distance(x_on, unmasked);
            const double lu_off = programme_lufs(off.second), lu_on = programme_lufs(on.second);
            std::printf("[ clipper settings ] %s, %s: composite peak %.0f off, %.0f on; from the "
                        "unmasked composite %.1f off, %.1f on; programme %.2f LUFS off, %.2f on\n",
                        in.name, row.name, peak_of(x_off), peak_of(x_on), d_off, d_on, lu_off,
                        lu_on);
            EXPECT_FALSE(on.first == off.first);
            EXPECT_LT(peak_of(x_off), 32767.0);
            EXPECT_LT(peak_of(x_on), 32767.0);
            if (row.closer) {
                EXPECT_LT(d_on, d_off);
            }
            EXPECT_LT(std::fabs(lu_on - lu_off), 1.0);
            for (const char* threads : {"1", "4", "7"}) {
                SCOPED_TRACE(std::string(threads) + " CPU threads");
                const auto again = run_both(settings_of(row.on, threads));
                EXPECT_TRUE(again.first == on.first);
                EXPECT_TRUE(again.second == on.second);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FmClipperSettings,
                         ::testing::Values("battle_192k", "battle", "square"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace vantrel::testing
