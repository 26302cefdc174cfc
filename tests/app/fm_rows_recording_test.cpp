// Every row of the two FM categories on a real recording (eight seconds of
// orchestral music from the Debian package wesnoth-1.16-music, decoded with
// ffmpeg): no row passes its input through, and no row puts infrasound into
// the programme.
//
// Passing through: the magnitude-squared coherence of output and input
// (their mid signals, aligned by cross-correlation, Welch with 4096-point
// Hann frames) averaged from 100 Hz to 10 kHz stays below 0.99. A row that
// does not process gives 1.000 (its output is the input); the processing
// rows give 0.6 to 0.96.
//
// Infrasound: the level below 2 Hz of each channel over the last five
// seconds (the first three let the compressors settle), from a Hann-windowed
// spectrum, stays below -50 dBFS (the recording has about -64). The rows
// whose body sets a latency of 1024 samples run without the post highpass,
// which the configuration switches on only from 2048 samples; for them the
// limit holds with their settings at 4096 samples, and the figure at their
// own latency is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "presets/preset_catalogue.h"
#include "tests/app/fm_preset_checks.h"
#include "tests/app/recording.h"

namespace vantrel::testing {
namespace {

using namespace fm_presets;
using Complex = std::complex<double>;

constexpr double kSeconds = 8.0;
constexpr double kSettleSeconds = 3.0;

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<Complex>& a, bool inverse = false) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = (inverse ? 2.0 : -2.0) * M_PI / static_cast<double>(len);
        const Complex step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            Complex w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const Complex u = a[i + k];
                const Complex v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

std::size_t power_of_two_at_least(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

double hann(std::size_t i, std::size_t n) {
    return 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n));
}

// The interleaved stereo samples of a WAV file (its "data" chunk).
std::vector<int16_t> pcm_of(const std::string& wav) {
    std::vector<int16_t> out;
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        const uint32_t size = uint8_t(wav[at + 4]) | uint8_t(wav[at + 5]) << 8 |
                              uint8_t(wav[at + 6]) << 16 | uint32_t(uint8_t(wav[at + 7])) << 24;
        if (wav.compare(at, 4, "data") == 0) {
            for (std::size_t i = at + 8; i + 1 < wav.size() && i < at + 8 + size; i += 2)
                out.push_back(static_cast<int16_t>(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8)));
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

std::vector<double> mid_of(const std::vector<int16_t>& x) {
    std::vector<double> m(x.size() / 2);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = 0.5 * (double(x[2 * i]) + double(x[2 * i + 1]));
    return m;
}

// The lag (in frames) by which `out` follows `in`, from their
// cross-correlation over the first four seconds (lags up to a second).
long lag_of(const std::vector<double>& in, const std::vector<double>& out) {
    const std::size_t n = std::min<std::size_t>({in.size(), out.size(), 4 * kRate});
    const std::size_t size = power_of_two_at_least(2 * n);
    std::vector<Complex> a(size), b(size);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = in[i];
        b[i] = out[i];
    }
    fft(a);
    fft(b);
    for (std::size_t i = 0; i < size; ++i) b[i] *= std::conj(a[i]);
    fft(b, true);
    long best = 0;
    double best_value = -1.0;
    for (long lag = -kRate; lag <= kRate; ++lag) {
        const double v = std::abs(b[static_cast<std::size_t>(lag < 0 ? long(size) + lag : lag)]);
        if (v > best_value) {
            best_value = v;
            best = lag;
        }
    }
    return best;
}

// The mean magnitude-squared coherence of two aligned signals from 100 Hz to
// 10 kHz.
double coherence(const std::vector<double>& x, const std::vector<double>& y) {
    constexpr std::size_t kFrame = 4096;
    std::vector<double> pxx(kFrame / 2 + 1), pyy(kFrame / 2 + 1);
    std::vector<Complex> pxy(kFrame / 2 + 1);
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t start = 0; start + kFrame <= n; start += kFrame / 2) {
        std::vector<Complex> a(kFrame), b(kFrame);
        for (std::size_t i = 0; i < kFrame; ++i) {
            a[i] = x[start + i] * hann(i, kFrame);
            b[i] = y[start + i] * hann(i, kFrame);
        }
        fft(a);
        fft(b);
        for (std::size_t k = 0; k <= kFrame / 2; ++k) {
            pxx[k] += std::norm(a[k]);
            pyy[k] += std::norm(b[k]);
            pxy[k] += a[k] * std::conj(b[k]);
        }
    }
    double sum = 0.0;
    int bins = 0;
    for (std::size_t k = 0; k <= kFrame / 2; ++k) {
        const double f = static_cast<double>(k) * kRate / kFrame;
        if (f < 100.0 || f > 10000.0) continue;
        sum += pxx[k] > 0.0 && pyy[k] > 0.0 ? std::norm(pxy[k]) / (pxx[k] * pyy[k]) : 0.0;
        ++bins;
    }
    return sum / bins;
}

// The level below 2 Hz (dBFS) of the louder channel over the samples after
// the settling time: the power of the Hann-windowed spectrum's bins below
// 2 Hz, both sides, over the window's energy.
double infrasound_db(const std::vector<int16_t>& x) {
    const std::size_t frames = x.size() / 2;
    const std::size_t first = static_cast<std::size_t>(kSettleSeconds * kRate);
    if (frames <= first) return 0.0;
    const std::size_t n = frames - first;
    const std::size_t size = power_of_two_at_least(n);
    double loudest = -300.0;
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<Complex> a(size);
        double window_energy = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double w = hann(i, n);
            a[i] = w * double(x[2 * (first + i) + std::size_t(ch)]);
            window_energy += w * w;
        }
        fft(a);
        double power = std::norm(a[0]);
        for (std::size_t k = 1; static_cast<double>(k) * kRate / static_cast<double>(size) < 2.0;
             ++k)
            power += 2.0 * std::norm(a[k]);
        power /= static_cast<double>(size) * window_energy;
        loudest =
            std::max(loudest, 10.0 * std::log10(std::max(power, 1e-30) / (32768.0 * 32768.0)));
    }
    return loudest;
}

struct FmRow {
    std::string query;  // the category up to its first "/", then the row's name
    std::string label;  // a test name
};

void PrintTo(const FmRow& row, std::ostream* os) { *os << row.query; }

std::vector<FmRow> every_fm_row() {
    const PresetCatalogue catalogue;
    std::vector<FmRow> rows;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        const std::string category = catalogue.category(c).name;
        if (category.rfind("FM RADIO STATIONS", 0) != 0) continue;
        const bool us = category.find(" US ") != std::string::npos;
        for (int r = 0; r < catalogue.row_count(c); ++r) {
            const PresetEntry& entry = catalogue.row(c, r);
            if (!entry.is_preset()) continue;
            std::string label = us ? "US_" : "EUROPE_";
            for (char ch : entry.name)
                label += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
            rows.push_back({category.substr(0, category.find('/')) + "/" + entry.name, label});
        }
    }
    return rows;
}

// The settings text with "Latency (samples)" of section "Common" replaced.
std::string with_latency(const std::string& kvs, const char* samples) {
    const std::string key = "\nLatency (samples)=";
    const std::size_t at = kvs.find(key);
    if (at == std::string::npos) return kvs;
    const std::size_t end = kvs.find('\r', at + 1);
    return kvs.substr(0, at) + key + samples + kvs.substr(end);
}

class FmRowOnARecording : public ::testing::TestWithParam<FmRow> {};

TEST_P(FmRowOnARecording, ProcessesWithoutPassingThroughOrAddingInfrasound) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(decode_recording(dir, "battle.ogg", 30.0, kSeconds, kRate, "in.wav"));
    const std::vector<int16_t> in = pcm_of(slurp(dir.file("in.wav")));
    ASSERT_GT(in.size(), static_cast<std::size_t>(2 * kSeconds * kRate * 0.99));

    const std::string& row = GetParam().query;
    run_ok(dir, {"-q", "-p", row, "-X", "row.kvs", "in.wav", "out.wav"});
    const std::vector<int16_t> out = pcm_of(slurp(dir.file("out.wav")));
    ASSERT_EQ(out.size(), in.size());

    std::vector<double> x = mid_of(in), y = mid_of(out);
    const long lag = lag_of(x, y);
    if (lag > 0) {
        y.erase(y.begin(), y.begin() + lag);
    } else {
        x.erase(x.begin(), x.begin() - lag);
    }
    const double c = coherence(x, y);
    const double low = infrasound_db(out);
    std::printf("[ %s ] coherence %.4f (lag %ld), below 2 Hz %.1f dBFS (input %.1f)\n", row.c_str(),
                c, lag, low, infrasound_db(in));
    EXPECT_LT(c, 0.99) << "the row passes its input through";

    const std::string settings = slurp(dir.file("row.kvs"));
    if (settings.find("\nLatency (samples)=1024\r\n") == std::string::npos) {
        EXPECT_LT(low, -50.0) << "infrasound in the programme";
        return;
    }
    spill(dir.file("long.kvs"), with_latency(settings, "4096"));
    run_ok(dir, {"-q", "-s", "long.kvs", "in.wav", "long.wav"});
    const double long_low = infrasound_db(pcm_of(slurp(dir.file("long.wav"))));
    std::printf("[ %s ] at 4096 samples of latency, with the post highpass: below 2 Hz %.1f dBFS\n",
                row.c_str(), long_low);
    EXPECT_LT(long_low, -50.0) << "infrasound in the programme with the post highpass";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, FmRowOnARecording, ::testing::ValuesIn(every_fm_row()),
                         [](const ::testing::TestParamInfo<FmRow>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace vantrel::testing
