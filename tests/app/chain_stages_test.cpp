// The processing stages in the running program: the engine with its real
// modules, fed the way the front end feeds it (priming with
// silence, the signal, then the flush of the chain's delay), one stage
// switched on at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fft_tables.h"
#include "processor/processing_engine.h"
#include "tests/app/engine_feed.h"
#include "platform/real_fft.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel {
namespace {

constexpr float kRate = 44100.0f;
constexpr double kFullScale = 32768.0;

using EngineSetup = std::function<void(ProcessingEngine&)>;
using Samples = std::vector<float>;  // interleaved stereo, 16-bit scale

class ChainStages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }

    // The engine's output for `input`, aligned with it (the chain's delay
    // removed) and as long as it.
    static Samples process(const Samples& input, const EngineSetup& setup, int chains = 1,
                           float rate = kRate) {
        return testing::feed_engine(input, setup, chains, rate);
    }

    // RMS in dBFS of channel c (0, 1; -1 both) over frames [from, to).
    static double rms_db(const Samples& s, std::size_t from, std::size_t to, int c = -1) {
        double sum = 0.0;
        std::size_t count = 0;
        for (std::size_t f = from; f < to && 2 * f + 1 < s.size(); ++f)
            for (int k = 0; k < 2; ++k)
                if (c < 0 || c == k) {
                    const double v = s[2 * f + static_cast<std::size_t>(k)] / kFullScale;
                    sum += v * v;
                    ++count;
                }
        return 10.0 * std::log10(std::max(
                          sum / static_cast<double>(std::max<std::size_t>(count, 1)), 1e-30));
    }
    static double peak_db(const Samples& s, std::size_t from, std::size_t to) {
        double p = 0.0;
        for (std::size_t i = 2 * from; i < 2 * to && i < s.size(); ++i)
            p = std::max(p, std::fabs(double{s[i]}));
        return 20.0 * std::log10(std::max(p / kFullScale, 1e-30));
    }
    static std::size_t frames(const Samples& s) { return s.size() / 2; }
    // Equal outputs, value for value: the output never depends on the
    // number of chains.
    static void expect_same_output(const Samples& a, const Samples& b) {
        ASSERT_EQ(a.size(), b.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differing += std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i]);
        EXPECT_EQ(differing, 0u);
    }
};

// Pink noise (a sum of first-order sections over white noise) at `db` dBFS
// RMS, the same on both channels when `mono`, else independent.
Samples pink_noise(double seconds, double db, uint32_t seed, bool mono = false) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Samples out(2 * n);
    uint32_t state = seed;
    auto white = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    };
    for (int c = 0; c < 2; ++c) {
        double b[7] = {};
        for (std::size_t i = 0; i < n; ++i) {
            const double w = white();
            b[0] = 0.99886 * b[0] + w * 0.0555179;
            b[1] = 0.99332 * b[1] + w * 0.0750759;
            b[2] = 0.96900 * b[2] + w * 0.1538520;
            b[3] = 0.86650 * b[3] + w * 0.3104856;
            b[4] = 0.55000 * b[4] + w * 0.5329522;
            b[5] = -0.7616 * b[5] - w * 0.0168980;
            const double p = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
            b[6] = w * 0.115926;
            out[2 * i + static_cast<std::size_t>(c)] = static_cast<float>(p);
        }
        if (mono) {
            for (std::size_t i = 0; i < n; ++i) out[2 * i + 1] = out[2 * i];
            break;
        }
    }
    double sum = 0.0;
    for (float v : out) sum += double{v} * v;
    const double g =
        kFullScale * std::pow(10.0, db / 20.0) / std::sqrt(sum / static_cast<double>(out.size()));
    for (float& v : out) v = static_cast<float>(v * g);
    return out;
}

Samples tone(double seconds, double frequency, double db) {
    const std::size_t n = static_cast<std::size_t>(seconds * kRate);
    Samples out(2 * n);
    const double a = kFullScale * std::pow(10.0, db / 20.0);
    for (std::size_t i = 0; i < n; ++i) {
        const float v = static_cast<float>(
            a * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / kRate));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

Samples concat(Samples a, const Samples& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ChainStages, EveryStageOffGivesTheInputBack) {
    const Samples in = pink_noise(1.0, -20.0, 3);
    const Samples out = process(in, [](ProcessingEngine&) {});
    double worst = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i)
        worst = std::max(worst, std::fabs(double{out[i]} - in[i]));
    EXPECT_LT(worst, 0.05) << "16-bit steps";
}

// The final stage with the pre-limiter on: relative ceiling FiLiPrAm (0.5 =
// -6.02 dB) of full scale, pre-amplification FiLiAmp 1.
void final_stage_example(ProcessingEngine& e) {
    FinalLimiterSettings& f = EngineProbe(e).chain_settings().final_limiter;
    f.FiLiEnab = 1;
    f.FiLiPrOn = 1;
    f.FiLiAmp = 1.0f;
    f.FiLiPrAm = 0.5f;
}

TEST_F(ChainStages, FinalStageHoldsFullScaleAtItsRelativeCeilingAndPassesQuietAudio) {
    const Samples loud = tone(2.0, 1000.0, 0.0);
    const Samples out_loud = process(loud, final_stage_example);
    // After the limiter's look-ahead has settled.
    // The stage holds each block it sees at -6.02 dBFS; the chain's blocks
    // overlap by half and are cross-faded back together by its analysis and
    // synthesis windows, whose overlapped sum lets a steady tone's peak
    // come out about 1.6 dB above the block ceiling. The clipper and the
    // hard limiter after it guard the output's peak.
    const double peak = peak_db(out_loud, frames(loud) / 2, frames(loud));
    std::printf("[ final stage ] 0 dBFS 1 kHz sine peaks at %.3f dBFS\n", peak);
    EXPECT_LT(peak, -4.0);
    EXPECT_GT(peak, -6.2);

    const Samples quiet = tone(2.0, 1000.0, -20.0);
    const Samples out_quiet = process(quiet, final_stage_example);
    const std::size_t from = frames(quiet) / 4, to = frames(quiet) * 3 / 4;
    const double change = rms_db(out_quiet, from, to) - rms_db(quiet, from, to);
    std::printf("[ final stage ] -20 dBFS sine changes by %+.4f dB\n", change);
    EXPECT_NEAR(change, 0.0, 0.01);
    double worst = 0.0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
        worst = std::max(worst, std::fabs(double{out_quiet[i]} - quiet[i]));
    EXPECT_LT(worst, 0.5) << "16-bit steps";
}

TEST_F(ChainStages, FinalStageOutputDoesNotDependOnTheChainCount) {
    const Samples in = concat(pink_noise(1.5, -3.0, 5), tone(1.0, 440.0, -1.0));
    const Samples one = process(in, final_stage_example, 1);
    for (int chains : {2, 4}) {
        SCOPED_TRACE(chains);
        expect_same_output(process(in, final_stage_example, chains), one);
    }
}

// The AGC alone, driven by +20 dB (the stage only ever reduces level).
void agc_only(ProcessingEngine& e, int32_t bands) {
    PreCompressorSettings& ag = EngineProbe(e).chain_settings().pre_compressor;
    ag.AgEnable = 1;
    ag.AgDrive = 10.0f;
    ag.AgBands = bands;
}

TEST_F(ChainStages, AgcBringsQuietAndLoudPassagesCloseTogether) {
    constexpr double kSeconds = 8.0;
    const auto setup = [](ProcessingEngine& e) { agc_only(e, 2); };
    const Samples quiet = pink_noise(kSeconds, -30.0, 11);
    const Samples loud = pink_noise(kSeconds, -10.0, 12);
    const Samples out_quiet = process(quiet, setup);
    const Samples out_loud = process(loud, setup);
    // The last three seconds, once the AGC has settled.
    const std::size_t from = frames(quiet) - static_cast<std::size_t>(3.0 * kRate),
                      to = frames(quiet);
    const double q = rms_db(out_quiet, from, to), l = rms_db(out_loud, from, to);
    std::printf(
        "[ AGC ] -30 dBFS noise -> %.2f dBFS, -10 dBFS noise -> %.2f dBFS: spread %.2f dB (input "
        "20 dB)\n",
        q, l, l - q);
    EXPECT_LT(l - q, 5.0);
    EXPECT_GT(l - q, -1.0);  // the louder input never comes out softer
    for (const Samples* out : {&out_quiet, &out_loud})
        for (float v : *out) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(ChainStages, AgcWithOneBandKeepsTheSpectralBalanceOfNoise) {
    const Samples in = pink_noise(6.0, -10.0, 21);
    const Samples out = process(in, [](ProcessingEngine& e) { agc_only(e, 1); });
    // Levels of octave-wide bands over the last two seconds, from one long
    // DFT of channel 0 (a band's level is the sum of its bins' powers).
    const std::size_t n = 65536;
    const std::size_t start = frames(in) - n;
    const auto fft = RealFft::create(static_cast<int>(n));
    ASSERT_NE(fft, nullptr);
    auto band_levels = [&](const Samples& s) {
        std::vector<float> x(n), spectrum(n + 2);  // packed: re, im of bins 0 .. n/2
        for (std::size_t i = 0; i < n; ++i) x[i] = s[2 * (start + i)];
        fft->forward(x.data(), spectrum.data());
        std::vector<double> levels;
        for (double lo = 100.0; lo < 12800.0; lo *= 2.0) {
            double p = 0.0;
            for (auto k = static_cast<std::size_t>(lo * n / kRate);
                 k < static_cast<std::size_t>(2 * lo * n / kRate); ++k)
                p += double{spectrum[2 * k]} * spectrum[2 * k] +
                     double{spectrum[2 * k + 1]} * spectrum[2 * k + 1];
            levels.push_back(10.0 * std::log10(p));
        }
        return levels;
    };
    const auto a = band_levels(in), b = band_levels(out);
    std::vector<double> change;
    for (std::size_t i = 0; i < a.size(); ++i) change.push_back(b[i] - a[i]);
    const auto [lo, hi] = std::minmax_element(change.begin(), change.end());
    std::printf("[ AGC one band ] octave levels change by %.2f .. %.2f dB\n", *lo, *hi);
    // One gain for the whole band: every octave moves alike (the gain rides
    // slowly, so within a fraction of a dB over these two seconds).
    EXPECT_LT(*hi - *lo, 0.5);
}

TEST_F(ChainStages, AgcKeepsSilenceSilentAndFinite) {
    const Samples in(static_cast<std::size_t>(2 * 3.0 * kRate), 0.0f);
    const Samples out = process(in, [](ProcessingEngine& e) { agc_only(e, 2); });
    double peak = 0.0;
    for (float v : out) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(double{v}));
    }
    EXPECT_LT(peak, 0.5) << "16-bit steps";
}

TEST_F(ChainStages, AgcOutputDoesNotDependOnTheChainCount) {
    const Samples in = concat(pink_noise(2.0, -30.0, 31), pink_noise(2.0, -8.0, 32));
    const auto setup = [](ProcessingEngine& e) { agc_only(e, 2); };
    const Samples one = process(in, setup, 1);
    for (int chains : {2, 3}) {
        SCOPED_TRACE(chains);
        expect_same_output(process(in, setup, chains), one);
    }
}

// The output filter's lowpass (BpLowFrq), run by the filter stages as a
// spectral low-pass on every block.
TEST_F(ChainStages, OutputLowpassRemovesWhatLiesAboveItsCutoff) {
    const Samples low = tone(2.0, 1000.0, -12.0);
    const Samples high = tone(2.0, 15000.0, -12.0);
    const auto setup = [](ProcessingEngine& e) {
        EngineProbe(e).settings().BpEnable = 1;
        EngineProbe(e).chain_settings().output_filter.BpLowFrq = 10000.0f;
    };
    const std::size_t from = frames(low) / 4, to = frames(low) * 3 / 4;
    const double pass = rms_db(process(low, setup), from, to) - rms_db(low, from, to);
    const double stop = rms_db(process(high, setup), from, to) - rms_db(high, from, to);
    std::printf("[ output lowpass 10 kHz ] 1 kHz %+.2f dB, 15 kHz %+.1f dB\n", pass, stop);
    EXPECT_NEAR(pass, 0.0, 0.5);
    EXPECT_LT(stop, -40.0);
}

// The stereo, equalisation and phase stages: the recursive output highpass,
// azimuth and a wider image, the stereo boost with its reverb protection,
// ACR stereo, fake stereo, a phase equaliser and an equaliser curve.
void stereo_stages(ProcessingEngine& e) {
    ChainSettings& cs = EngineProbe(e).chain_settings();
    EngineProbe(e).settings().BpPlMode = 2;
    cs.stereo_image[0].StAzimEn = 1;
    cs.stereo_image[0].StImagEn = 1;
    cs.stereo_image[0].StImWidt = 1.5f;
    cs.stereo_image[0].StBoosEn = 1;
    cs.StBoRevb = 1;
    cs.stereo_delay.StDlOn = 1;
    cs.channel_delay.StAzFake = 1;
    cs.channel_delay.StAzChan = 0.001f;
    cs.phase_equalizer.PhEqOn = 1;
    cs.phase_equalizer.PhEqPeq.points[100] = 3.0f;
    ++cs.phase_equalizer.PhEqPeq.change_counter;
    cs.equalizer.EqOn = 1;
    cs.equalizer.EqPeq.points[180] = 4.0f;
    ++cs.equalizer.EqPeq.change_counter;
}

// Every stage built so far at once, at the rates a recording may have: the
// stages take their geometry from each rate's blocks and stay inside their
// tables (the sanitizer build runs this too), and the output is finite and
// bounded.
TEST_F(ChainStages, EveryBuiltStageRunsCleanlyAtEveryRate) {
    // The stereo boost stage runs while the old multiband compressor is off;
    // with it on, the compressor boosts the stereo itself. Every other rate
    // at a latency of 1024 samples, where the phase rotator runs as its
    // short filter.
    for (const uint8_t old_multiband : {uint8_t{1}, uint8_t{0}}) {
        int32_t latency = 12;
        const auto setup = [old_multiband, &latency](ProcessingEngine& e) {
            EngineProbe(e).settings().GlobLate = latency;
            agc_only(e, 3);
            EngineProbe(e).chain_settings().pre_compressor.AgSepBOn = 1;
            EngineProbe(e).chain_settings().pre_compressor.AHSepHOn = 1;
            final_stage_example(e);
            EngineProbe(e).settings().PhEnable = 1;
            EngineProbe(e).chain_settings().phase_rotator.PrEnable = 1;
            EngineProbe(e).chain_settings().common.HaEnab = 1;
            EngineProbe(e).settings().BpEnable = 1;
            EngineProbe(e).chain_settings().noise_gate.NoisEnab = 1;
            EngineProbe(e).chain_settings().multiband.MbEnable = old_multiband;
            EngineProbe(e).settings().StEnable = 1;
            stereo_stages(e);
        };
        for (const int rate :
             {200, 8000, 11025, 22050, 32000, 48000, 96000, 192000, 384000, 768000}) {
            SCOPED_TRACE(std::to_string(rate) +
                         (old_multiband ? " Hz, old multiband" : " Hz, stereo boost"));
            latency = latency == 12 ? 10 : 12;
            const auto pcm = siggen::programme(rate, 0.5, 7);
            Samples in(pcm.begin(), pcm.end());
            const Samples out = process(in, setup, 2, static_cast<float>(rate));
            ASSERT_EQ(out.size(), in.size());
            double peak = 0.0;
            for (float v : out) {
                ASSERT_TRUE(std::isfinite(v));
                peak = std::max(peak, std::fabs(double{v}));
            }
            std::printf("[ every stage, %6d Hz ] output peak %.2f dBFS\n", rate,
                        20.0 * std::log10(peak / kFullScale + 1e-30));
            EXPECT_LT(peak, 2.0 * kFullScale);
        }
    }
}

// The stages' transform buffers sit on FFTW's alignment, so no transform
// pays for the copy that a buffer off it takes (which keeps the floats the
// same, only slower): the spectral stages at once, at two rates.
TEST_F(ChainStages, NoStageTransformsBuffersOffTheTransformsAlignment) {
    const auto setup = [](ProcessingEngine& e) {
        agc_only(e, 3);
        final_stage_example(e);
        EngineProbe(e).settings().PhEnable = 1;
        EngineProbe(e).chain_settings().phase_rotator.PrEnable = 1;
        EngineProbe(e).settings().BpEnable = 1;
        EngineProbe(e).settings().StEnable = 1;
        stereo_stages(e);
        EngineProbe(e).chain_settings().delossifier.DLPrEnab = 1;
        EngineProbe(e).chain_settings().dovo_duze.BiyfOn12 = 1;
        EngineProbe(e).chain_settings().deravovu_vorez.HiyfOn = 1;
        EngineProbe(e).chain_settings().declipper.DcEnable = 1;
        EngineProbe(e).chain_settings().dequantizer.DqEnable = 1;
        EngineProbe(e).chain_settings().multiband5.enabled = 1;
        EngineProbe(e).chain_settings().singleband2_params.enabled = 1;
        EngineProbe(e).chain_settings().singleband2_params.compressor_type = 1;
        EngineProbe(e).chain_settings().fm_encoder.FmEnab = 1;
        EngineProbe(e).chain_settings().bs412.B412On = 1;
    };
    // A table of this test's own, counting into the test's record (which
    // outlives it: the table goes when the test ends).
    static TransformCounts counts;
    counts.copied.store(0);
    init_fft_specs(&counts);
    for (const int rate : {44100, 96000}) {
        SCOPED_TRACE(rate);
        const auto pcm = siggen::programme(rate, 0.5, 3);
        const Samples out =
            process(Samples(pcm.begin(), pcm.end()), setup, 2, static_cast<float>(rate));
        ASSERT_EQ(out.size(), pcm.size());
        EXPECT_EQ(counts.copied.load(), 0);
    }
}

}  // namespace
}  // namespace vantrel
