// The spectral hole filler: the "Deravovu Vorez" highs above a low-passed
// programme, the delossifier's fill inside its band edges, the shape
// collection at start and the channel jobs on worker threads.
#include "modules/restore/hole_filler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/fft_resample.h"
#include "modules/shared/noise_gate.h"
#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using stereo_test::Signal;

// Workers that run each posted channel on a thread of its own.
class ThreadJobs final : public WorkerJobs {
public:
    explicit ThreadJobs(SpectralHoleFiller& filler) : filler_(filler) {}
    void post(int32_t, int32_t channels) override {
        for (int32_t c = 1; c < channels; ++c)
            threads_.emplace_back([this, c] { filler_.process_channel(c); });
        ++posts;
    }
    void wait(int32_t) override {
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    int32_t workers_for(int32_t channels) const override { return channels - 1; }
    int posts = 0;

private:
    SpectralHoleFiller& filler_;
    std::vector<std::thread> threads_;
};

// White noise (amplitude about 3000) with nothing above `cut` Hz.
Signal lowpassed_noise(std::size_t n, double cut, uint32_t seed) {
    Rand15 r(seed);
    const int order = 16;
    const std::size_t N = std::size_t{1} << order;
    std::vector<float> x(N + 2, 0.0f);
    for (std::size_t i = 0; i < N; ++i) x[i] = static_cast<float>((r.next() - 16384) * 0.2);
    forward_in_place(test_fft_specs(), x.data(), order);
    for (std::size_t k = 0; k <= N / 2; ++k)
        if (k * 44100.0 / N > cut) x[2 * k] = x[2 * k + 1] = 0.0f;
    inverse_in_place(test_fft_specs(), x.data(), order);
    Signal s(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(std::min(n, N)));
    return s;
}

// Energy of the signal between two frequencies over [from, from + 8192).
double band_energy(const Signal& x, std::size_t from, double lo, double hi) {
    const int order = 13;
    const int N = 1 << order;
    std::vector<float> b(N + 2);
    for (int i = 0; i < N; ++i)
        b[i] =
            x[from + i] * static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / N));
    forward_in_place(test_fft_specs(), b.data(), order);
    double e = 0.0;
    for (int k = 0; k <= N / 2; ++k) {
        const double f = k * 44100.0 / N;
        if (f >= lo && f < hi)
            e += double(b[2 * k]) * b[2 * k] + double(b[2 * k + 1]) * b[2 * k + 1];
    }
    return e;
}

class HoleFillerTest : public stereo_test::StereoTest {
protected:
    std::vector<Signal> highs(const std::vector<Signal>& in, SpectralHoleFiller& f,
                              WorkerJobs* jobs = nullptr, float lowpass = 100000.0f) {
        return stream(in, [&] {
            AbsoluteHighsCall a = block_call<AbsoluteHighsCall>(static_cast<int>(in.size()));
            a.block.jobs = jobs;
            a.on = true;
            a.lowpass_cut = lowpass;
            f.absolute_highs(a);
        });
    }
    DeravovuVorezSettings highs_;
    DelossifierSettings deloss_;
    HoleFillerDisplay* display() {
        if (!display_) {
            display_ = std::make_unique<HoleFillerDisplay>();
            std::memset(display_.get(), 0, sizeof(HoleFillerDisplay));
        }
        return display_.get();
    }
    std::unique_ptr<HoleFillerDisplay> display_;
};

TEST_F(HoleFillerTest, HighsFillAboveTheLowpassedProgrammeWithTheDefaults) {
    // A programme low-passed at 8 or 9 kHz: with the defaults (fill from
    // 9.2 kHz, full from 11025 Hz) the highs gain energy above 9.2 kHz and
    // leave everything below 8.5 kHz alone. The fill law lets each bin carry
    // what its neighbourhood (some 1 kHz down) carries: across the empty
    // 8 to 9.2 kHz gap only the input's window leakage, close to 9.2 kHz the
    // programme itself.
    struct Case {
        double cut;
        double min_db;  // the energy above 9.2 kHz re the programme, at least
    };
    const Case cases[] = {{8000.0, -90.0}, {9000.0, -30.0}};
    highs_.HiyfOn = 1;
    for (const Case& c : cases) {
        std::memset(display(), 0, sizeof(HoleFillerDisplay));
        auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
        filler->transforms = test_fft_specs();
        const std::size_t n = 24 * 2048 + 4096;
        const Signal l = lowpassed_noise(n, c.cut, 3), r = lowpassed_noise(n, c.cut, 4);
        const std::vector<Signal> y = highs({l, r}, *filler);
        EXPECT_TRUE(filler->shape_ready());
        const std::size_t from = 12 * 2048;
        const double below_in = band_energy(l, from, 100.0, 8000.0);
        const double above_in = band_energy(l, from, 9200.0, 22050.0);
        const double above_out = band_energy(y[0], from, 9200.0, 22050.0);
        Signal d(n);
        for (std::size_t i = 0; i < n; ++i) d[i] = y[0][i] - l[i];
        const double below_change = band_energy(d, from, 100.0, 8500.0);
        std::printf(
            "[ highs ] programme to %.0f Hz: above 9.2 kHz %.1f dB before, %.1f dB after; change "
            "below "
            "8.5 kHz %.1f dB (re the programme)\n",
            c.cut, 10 * std::log10(above_in / below_in + 1e-30),
            10 * std::log10(above_out / below_in),
            10 * std::log10(below_change / below_in + 1e-30));
        EXPECT_LT(above_in, 1e-8 * below_in);
        EXPECT_GT(10 * std::log10(above_out / below_in), c.min_db);
        EXPECT_GT(above_out, 1e4 * above_in);
        EXPECT_LT(above_out, below_in);
        EXPECT_LT(below_change, 1e-6 * below_in);
        if (c.cut != 9000.0) continue;
        // The same on worker threads, bit for bit.
        std::memset(display(), 0, sizeof(HoleFillerDisplay));
        auto other = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
        other->transforms = test_fft_specs();
        ThreadJobs jobs(*other);
        const std::vector<Signal> z = highs({l, r}, *other, &jobs);
        EXPECT_GT(jobs.posts, 0);
        EXPECT_EQ(std::memcmp(y[0].data(), z[0].data(), n * sizeof(float)), 0);
        EXPECT_EQ(std::memcmp(y[1].data(), z[1].data(), n * sizeof(float)), 0);
    }
}

TEST_F(HoleFillerTest, RunsWithTheSettingsItsSetUpStepTook) {
    // A filler keeps the settings of its last set-up: a strength of 0 (no
    // highs added) written into the record afterwards changes nothing until
    // the next set-up step.
    highs_.HiyfOn = 1;
    const std::size_t n = 24 * 2048 + 4096;
    const Signal l = lowpassed_noise(n, 9000.0, 3), r = lowpassed_noise(n, 9000.0, 4);
    const std::size_t from = 12 * 2048;
    auto highs_energy = [&](float built_with, float then, bool set_up_again) {
        std::memset(display(), 0, sizeof(HoleFillerDisplay));
        highs_.HiyfVol = built_with;
        auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
        filler->transforms = test_fft_specs();
        highs_.HiyfVol = then;
        if (set_up_again) filler->prepare(highs_);
        return band_energy(highs({l, r}, *filler)[0], from, 9200.0, 22050.0);
    };
    const double expected = highs_energy(1.0f, 1.0f, false);
    EXPECT_EQ(highs_energy(1.0f, 0.0f, false), expected);
    EXPECT_GT(expected, 1e4 * band_energy(l, from, 9200.0, 22050.0));
    EXPECT_LT(highs_energy(1.0f, 0.0f, true), 1e-3 * expected)
        << "the new strength after the set-up step";
    // The set-up takes the record it is handed, not the one the filler was
    // built with: a record of strength 0 handed in silences the added highs
    // while the filler's own record still says 1.
    std::memset(display(), 0, sizeof(HoleFillerDisplay));
    highs_.HiyfVol = 1.0f;
    auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
    filler->transforms = test_fft_specs();
    DeravovuVorezSettings silent = highs_;
    silent.HiyfVol = 0.0f;
    filler->prepare(silent);
    EXPECT_LT(band_energy(highs({l, r}, *filler)[0], from, 9200.0, 22050.0), 1e-3 * expected);
}

TEST_F(HoleFillerTest, TheGateLetsTheHighsThroughOnlyAboveItsThreshold) {
    // The gate works on the added highs alone: a threshold far under them
    // lets nearly all of them through, one far above removes them; the
    // programme itself is never gated.
    highs_.HiyfOn = 1;
    const std::size_t n = 24 * 2048 + 4096;
    const Signal l = lowpassed_noise(n, 9000.0, 3), r = lowpassed_noise(n, 9000.0, 4);
    const std::size_t from = 12 * 2048;
    const double programme = band_energy(l, from, 100.0, 8000.0);
    double energy[3] = {};
    const float thresholds[3] = {0.0f, 0.005f, 50.0f};  // off, far under (level 2), far above
    for (int i = 0; i < 3; ++i) {
        highs_.HiyfNL = thresholds[i];
        highs_.derive_gate_levels();
        EXPECT_EQ(NoiseGate::gates_highs(highs_.HiyfGateLvl), i > 0);
        std::memset(display(), 0, sizeof(HoleFillerDisplay));
        auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
        filler->transforms = test_fft_specs();
        NoiseGateSettings gate_settings;
        NoiseGate gate;
        gate.transforms = test_fft_specs();
        gate.prepare(format_, gate_settings, highs_.HiyfGateLvl);
        const std::vector<Signal> y = stream({l, r}, [&] {
            AbsoluteHighsCall a = block_call<AbsoluteHighsCall>(2);
            a.on = true;
            a.gate = &gate;
            filler->absolute_highs(a);
        });
        energy[i] = band_energy(y[0], from, 9200.0, 22050.0);
        Signal d(n);
        for (std::size_t k = 0; k < n; ++k) d[k] = y[0][k] - l[k];
        EXPECT_LT(band_energy(d, from, 100.0, 8500.0), 1e-6 * programme) << i;
    }
    std::printf(
        "[ highs gate ] above 9.2 kHz: no gate %.1f dB, threshold far under %.1f dB, far above "
        "%.1f dB\n",
        10 * std::log10(energy[0] / programme), 10 * std::log10(energy[1] / programme),
        10 * std::log10(energy[2] / programme + 1e-30));
    EXPECT_NEAR(10 * std::log10(energy[1] / energy[0]), 0.0, 1.0);
    EXPECT_LT(energy[2], 0.01 * energy[0]);
}

TEST_F(HoleFillerTest, WithoutBlockingTheFirst65BlocksPassAndSilenceStaysSilent) {
    highs_.HiyfOn = 1;
    highs_.HiyfBLOC = 0;
    auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
    filler->transforms = test_fft_specs();
    const Signal l = lowpassed_noise(4096, 8000.0, 5), r = lowpassed_noise(4096, 8000.0, 6);
    int unchanged = 0;
    for (int b = 0; b < 70; ++b) {
        pool_->reset();
        for (int i = 0; i < 4096; ++i) channel(0)[i] = l[i], channel(1)[i] = r[i];
        AbsoluteHighsCall a = block_call<AbsoluteHighsCall>(2);
        a.on = true;
        filler->absolute_highs(a);
        const bool same = std::memcmp(channel(0), l.data(), 4096 * sizeof(float)) == 0 &&
                          std::memcmp(channel(1), r.data(), 4096 * sizeof(float)) == 0;
        if (!same) break;
        ++unchanged;
        EXPECT_EQ(pool_->stack_top() == -1 || !pool_->in_use(pool_->stack_top()), true);
    }
    EXPECT_EQ(unchanged, 65);
    // Digital silence: silent output.
    pool_->reset();
    std::fill(block_.begin(), block_.end(), 0.0f);
    AbsoluteHighsCall a = block_call<AbsoluteHighsCall>(2);
    a.on = true;
    filler->absolute_highs(a);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(channel(0)[i], 0.0f);
}

TEST_F(HoleFillerTest, DelossifierFillStaysAbove600HzAndRisesTo750Hz) {
    // Noise with a spectral hole; the difference output is the fill alone,
    // which the final band limit keeps at 0 below 600 Hz and ramps up to
    // 750 Hz.
    deloss_.DLPrDMP3 = 0;  // no MPEG detection: the fill is not held back
    auto filler = std::make_unique<SpectralHoleFiller>(&deloss_, 71, display());
    filler->transforms = test_fft_specs();
    const Signal base = lowpassed_noise(4096 * 40, 16000.0, 7);
    std::vector<float> x(4096 + 2);
    float* fill = channel(0);
    double below = 0.0, ramp_lo = 0.0, ramp_hi = 0.0, above = 0.0;
    for (int b = 0; b < 12; ++b) {
        pool_->reset();
        // A hole from 400 to 1000 Hz.
        std::copy_n(base.begin() + b * 2048, 4096, x.begin());
        forward_in_place(test_fft_specs(), x.data(), 12);
        for (int k = 0; k <= 2048; ++k)
            if (k * 44100.0 / 4096 >= 400.0 && k * 44100.0 / 4096 < 1000.0)
                x[2 * k] = x[2 * k + 1] = 0.0f;
        inverse_in_place(test_fft_specs(), x.data(), 12);
        const float* u = format_.windows->analysis;
        for (int i = 0; i < 4096; ++i) channel(0)[i] = x[i] * u[i];
        FillHolesCall a = block_call<FillHolesCall>(1);
        a.difference = true;
        filler->fill(a);
        if (b < 4) continue;
        std::copy_n(fill, 4096, x.begin());
        forward_in_place(test_fft_specs(), x.data(), 12);
        for (int k = 0; k <= 2048; ++k) {
            const double f = k * 44100.0 / 4096;
            const double e = double(x[2 * k]) * x[2 * k] + double(x[2 * k + 1]) * x[2 * k + 1];
            if (f < 590.0)
                below += e;
            else if (f >= 600.0 && f < 660.0)
                ramp_lo += e;
            else if (f >= 700.0 && f < 745.0)
                ramp_hi += e;
            else if (f >= 760.0 && f < 1000.0)
                above += e;
        }
    }
    std::printf(
        "[ delossifier fill ] below 590 Hz %.3g, 600-660 Hz %.3g, 700-745 Hz %.3g, above 760 Hz "
        "%.3g\n",
        below, ramp_lo, ramp_hi, above);
    EXPECT_GT(above, 0.0);
    EXPECT_LT(below, 1e-9 * above);
    EXPECT_LT(ramp_lo, ramp_hi);
    // Its quarter-hop frames' set-up built the overlap gain curve, which
    // falls below 1 where the frames' weights overlap more than the window.
    const std::vector<float>& curve = filler->overlap_gain_curve();
    EXPECT_LT(*std::min_element(curve.begin(), curve.begin() + 4096), 0.999f);
}

// The quarter-hop frames' set-up keys on the block's order and overlap at
// every block, those of order 10 or less too, which have no 1024-point
// frames and build none. Blocks of orders 11, 10 and 11 at one overlap: the
// third block builds its overlap gain curve again from the windows it
// brings. It brings the analysis windows of another overlap in its set (the
// set keeps the geometry it was built for), so a curve left over from the
// first block would show; a filler that sees the third block alone gives the
// curve to match.
TEST_F(HoleFillerTest, TheFrameSetUpRunsAgainWhenABlockComesBackFromOrderTen) {
    const Signal base = lowpassed_noise(4096, 16000.0, 11);
    auto run_block = [&](SpectralHoleFiller& f) {
        pool_->reset();
        for (int c = 0; c < 2; ++c) std::copy_n(base.begin(), format_.size, channel(c));
        f.fill(block_call<FillHolesCall>(2));
    };
    auto make_filler = [&] {
        auto f = std::make_unique<SpectralHoleFiller>(&deloss_, 71, display());
        f->transforms = test_fft_specs();
        return f;
    };
    auto filler = make_filler();
    set_format(11, 2048, 1024, 44100.0f);
    run_block(*filler);
    const std::vector<float> first(filler->overlap_gain_curve().begin(),
                                   filler->overlap_gain_curve().begin() + 2048);
    set_format(10, 1024, 512, 44100.0f);
    run_block(*filler);
    set_format(11, 2048, 512, 44100.0f);
    const std::vector<float> analysis(format_.windows->analysis, format_.windows->analysis + 2048);
    const std::vector<float> inverse(format_.windows->inv_analysis,
                                     format_.windows->inv_analysis + 2048);
    set_format(11, 2048, 1024, 44100.0f);
    std::copy(analysis.begin(), analysis.end(), format_.windows->analysis);
    std::copy(inverse.begin(), inverse.end(), format_.windows->inv_analysis);
    run_block(*filler);
    auto fresh = make_filler();
    run_block(*fresh);
    const std::vector<float>& expected = fresh->overlap_gain_curve();
    const std::vector<float>& curve = filler->overlap_gain_curve();
    ASSERT_FALSE(std::equal(first.begin(), first.end(), expected.begin()))
        << "the two windows give one curve: the test cannot tell a set-up from none";
    int32_t apart = 0;
    for (int32_t i = 0; i < 2048; ++i) apart += curve[i] != expected[i] ? 1 : 0;
    EXPECT_EQ(apart, 0) << "of the 2048 values of the overlap gain curve";
}

// The delossifier's filler runs its channels in two passes around the
// pipeline section it enters itself: on the single-thread path the
// channel-order toggle turns once per block, on the worker path it keeps
// its value. The section is entered once per block either way.
TEST_F(HoleFillerTest, TheChannelOrderToggleTurnsOncePerBlockOnlyWithoutWorkers) {
    class Sections final : public PipelineSections {
    public:
        bool enter(int32_t) override {
            ++entered;
            return true;
        }
        int entered = 0;
    };
    struct Case {
        bool workers;
        uint8_t turned;  // the toggle after a block, against before it
    };
    const Case cases[] = {{false, 1}, {true, 0}};
    const Signal l = lowpassed_noise(4096 * 4, 16000.0, 11);
    const Signal r = lowpassed_noise(4096 * 4, 16000.0, 12);
    for (const Case& c : cases) {
        auto filler = std::make_unique<SpectralHoleFiller>(&deloss_, 71, display());
        filler->transforms = test_fft_specs();
        ThreadJobs jobs(*filler);
        Sections sections;
        constexpr int kBlocks = 4;
        for (int b = 0; b < kBlocks; ++b) {
            pool_->reset();
            for (int i = 0; i < 4096; ++i)
                channel(0)[i] = l[b * 2048 + i], channel(1)[i] = r[b * 2048 + i];
            FillHolesCall a = block_call<FillHolesCall>(2);
            a.pipeline = &sections;
            a.section = 8;
            if (c.workers) a.block.jobs = &jobs;
            const uint8_t before = toggle_;
            filler->fill(a);
            // The first block also runs the shape collection, which turns
            // the toggle in loops of its own.
            if (b > 0) {
                EXPECT_EQ(toggle_ ^ before, c.turned) << "workers " << c.workers << ", block " << b;
            }
        }
        EXPECT_TRUE(filler->shape_ready());
        EXPECT_EQ(sections.entered, kBlocks) << "workers " << c.workers;
        EXPECT_EQ(jobs.posts > 0, c.workers);
    }
}

TEST_F(HoleFillerTest, TheDisplayRecordTakesTheMeasuredFramesOfChannels0And1) {
    // Quarter-hop frames of a 4096-frame block: those starting between
    // hop/2 and min(N - hop/2 - 512, N - 1280) are measured, each into the
    // next entry of the ring: the input's magnitudes in history_a, those of
    // input plus fill in history_b, the larger of their maxima in maximum.
    const int32_t N = format_.size;
    const int32_t half_hop = format_.hop / 2;
    int32_t expected = 0;
    for (int32_t t = 0; t + 1024 <= N; t += 256)
        expected += (t >= half_hop && t <= std::min(N - half_hop - 512, N - 1280)) ? 1 : 0;
    ASSERT_GT(expected, 0);
    const double tone_hz = 48.0 * 44100.0 / 1024.0;
    // The record after `blocks` blocks on `channels` channels: channels 0
    // and 1 a tone on bin 48 of a 1024-point frame over noise, any further
    // channel a louder tone elsewhere (`third` times as loud).
    auto run = [&](int channels, bool sorted, int blocks, double third = 1.0) {
        deloss_.DLPrHist = sorted ? 1 : 0;
        auto record = std::make_unique<HoleFillerDisplay>();
        std::memset(record.get(), 0, sizeof(HoleFillerDisplay));
        auto filler = std::make_unique<SpectralHoleFiller>(&deloss_, 71, record.get());
        filler->transforms = test_fft_specs();
        const Signal noise =
            lowpassed_noise(static_cast<std::size_t>(N) * (blocks + 1), 16000.0, 5);
        for (int b = 0; b < blocks; ++b) {
            pool_->reset();
            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < N; ++i) {
                    const double t = static_cast<double>(b * format_.hop + i) / 44100.0;
                    const double f = c < 2 ? tone_hz : 5000.0;
                    const double a = c < 2 ? 3000.0 : 20000.0 * third;
                    channel(c)[i] = static_cast<float>(
                        a * std::sin(2.0 * std::numbers::pi * f * t) + 0.05 * noise[b * 2048 + i]);
                }
            filler->fill(block_call<FillHolesCall>(channels));
        }
        return record;
    };
    // Bin order: each measured entry peaks on the tone's bin.
    auto plain = run(2, false, 3);
    EXPECT_EQ(plain->ring_index, 3 * expected);
    EXPECT_EQ(plain->ring_count, 2 * expected);  // where the last block began
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 3 * expected; ++e) {
            const float* in = plain->history_a[c * HoleFillerDisplay::kEntries + e];
            const float* out = plain->history_b[c * HoleFillerDisplay::kEntries + e];
            const float* peak = std::max_element(in, in + 513);
            EXPECT_EQ(peak - in, 48) << "channel " << c << ", entry " << e;
            const float largest = std::max(*peak, *std::max_element(out, out + 513));
            EXPECT_FLOAT_EQ(plain->maximum[c * HoleFillerDisplay::kEntries + e], largest);
        }
    // Entries no block reached stay clear.
    EXPECT_EQ(plain->history_a[3 * expected][48], 0.0f);
    EXPECT_EQ(plain->maximum[HoleFillerDisplay::kEntries + 3 * expected], 0.0f);
    // A third channel writes nothing into the record: what it carries
    // changes nothing there (the channel count itself shapes the fill
    // through the shape collection, so both runs have three).
    auto three = run(3, false, 3);
    auto silent_third = run(3, false, 3, 0.0);
    EXPECT_EQ(std::memcmp(plain->history_a, three->history_a, sizeof(plain->history_a)), 0);
    EXPECT_EQ(std::memcmp(silent_third->history_b, three->history_b, sizeof(three->history_b)), 0);
    EXPECT_EQ(std::memcmp(silent_third->maximum, three->maximum, sizeof(three->maximum)), 0);
    // "Show histograms": the same magnitudes largest first, the input's with
    // the knee marked by two values of 10000.
    auto sorted = run(2, true, 1);
    for (int e = 0; e < expected; ++e) {
        const float* in = sorted->history_a[e];
        const float* out = sorted->history_b[e];
        std::vector<float> unmarked;
        int marks = 0;
        for (int k = 0; k < 513; ++k) {
            if (in[k] == 10000.0f)
                ++marks;
            else
                unmarked.push_back(in[k]);
        }
        EXPECT_EQ(marks, 2) << "entry " << e;
        EXPECT_TRUE(std::is_sorted(unmarked.rbegin(), unmarked.rend())) << "entry " << e;
        EXPECT_TRUE(std::is_sorted(out, out + 513, std::greater<float>())) << "entry " << e;
        // The knee lies far below the largest value, which leads.
        const float* bins = plain->history_a[e];
        EXPECT_FLOAT_EQ(in[0], *std::max_element(bins, bins + 513));
    }
}

TEST_F(HoleFillerTest, HalfOverlapFramesShowASteadyBlockAtOneLevel) {
    // Without threshold mode the frames overlap by half, and each measured
    // frame's magnitudes are scaled by the reciprocal root of the summed
    // squared weights of a frame of ones as the scheme cuts it: every
    // measured frame lies inside the block, so all share one scale, and a
    // block of one constant value shows one level at bin 0 in each of them.
    // A scale taken from the block's own window instead would differ from
    // frame to frame.
    const int32_t N = format_.size;
    const int32_t half_hop = format_.hop / 2;
    int32_t measured = 0;
    for (int32_t t = 0; t + 1024 <= N; t += 512)
        measured += (t >= half_hop && t <= std::min(N - half_hop - 512, N - 1280)) ? 1 : 0;
    ASSERT_GE(measured, 2);
    highs_.HiyfOn = 1;
    auto filler = std::make_unique<SpectralHoleFiller>(&highs_, 70, display());
    filler->transforms = test_fft_specs();
    const float levels[2] = {1000.0f, 250.0f};
    for (int c = 0; c < 2; ++c) std::fill_n(channel(c), N, levels[c]);
    pool_->reset();
    AbsoluteHighsCall a = block_call<AbsoluteHighsCall>(2);
    a.on = true;
    a.lowpass_cut = 100000.0f;
    filler->absolute_highs(a);
    ASSERT_TRUE(filler->shape_ready());
    // Only the set-up of the half-overlap scheme ran: the quarter-hop
    // frames' overlap gain curve is as construction left it.
    const std::vector<float>& curve = filler->overlap_gain_curve();
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), [](float g) { return g == 1.0f; }));
    for (int c = 0; c < 2; ++c) {
        const float first = display()->history_a[c * HoleFillerDisplay::kEntries][0];
        EXPECT_GT(first, levels[c]) << "channel " << c;
        // Float sums over 1024 samples: a few parts in a million.
        for (int e = 1; e < measured; ++e)
            EXPECT_NEAR(display()->history_a[c * HoleFillerDisplay::kEntries + e][0], first,
                        1e-5f * first)
                << "channel " << c << ", entry " << e;
    }
}

}  // namespace
}  // namespace vantrel
