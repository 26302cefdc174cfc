// The band container in gain mode: its weight tables (centre bins, bands
// adding up to the drive), the weight lock's time-out, a transparent
// container with ratio 1, the same output with and without workers, the
// coupling matrix, band monitoring and the release gate curve; in spectral
// mode, held bands (coupling, edge pulls, the boosts of "Zadozer Edovovuz 2")
// with and without workers; splits ahead, band sums and gain bands' output
// stages left on the lanes.
#include "modules/banddyn/band_container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"

namespace vantrel {
namespace {

constexpr int32_t kN = 4096;
constexpr int32_t kHop = 2048;
constexpr double kRate = 44100.0;
constexpr double kTwoPi = 6.283185307179586;

// The chain's workers as real threads: worker w runs the posted job on
// channel w.
class ThreadJobs : public WorkerJobs {
public:
    explicit ThreadJobs(BandContainer& c) : container_(c) {}
    void post(int32_t code, int32_t channels) override {
        for (int32_t w = 1; w <= workers_for(channels); ++w)
            threads_.emplace_back([this, code, w] {
                if (code == container_.job_id() + 1) container_.split_channel(w);
                if (code == container_.job_id() + 2) container_.process_channel(w);
                if (code == container_.job_id() + 3) container_.split_lane_channel(lane, w);
                if (code == container_.job_id() + 4) container_.finish_channel(w);
                if (code == container_.job_id() + 5) container_.finish_lane_channel(lane, w);
            });
    }
    void wait(int32_t) override {
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    int32_t workers_for(int32_t channels) const override { return channels > 1 ? channels - 1 : 0; }
    int32_t lane = 0;  // the lane a split ahead or an output stage left on a lane runs on

private:
    BandContainer& container_;
    std::vector<std::thread> threads_;
};

// Holds a container's weight lock on a thread of its own (as the band-curve
// readout does) from construction until release().
class LockHolder {
public:
    explicit LockHolder(BandContainer& bc)
        : thread_([this, &bc] {
              std::lock_guard<std::mutex> lock(bc.weight_lock());
              std::unique_lock<std::mutex> l(m_);
              held_ = true;
              cv_.notify_all();
              cv_.wait(l, [this] { return done_; });
          }) {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return held_; });
    }
    ~LockHolder() { release(); }
    void release() {
        {
            std::lock_guard<std::mutex> l(m_);
            done_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool held_ = false;
    bool done_ = false;
    std::thread thread_;  // last: starts once the rest is built
};

class Container : public ::testing::Test {
protected:
    void SetUp() override {
        enable_flush_to_zero();
        init_fft_specs();
        pool = std::make_unique<ScratchPool>();
        windows = std::make_unique<WindowSet>(1, 1, 0);
        format.windows = windows.get();
        format.pool = pool.get();
        format.set(12, kN, kN - kHop, 1.0f, static_cast<float>(kRate), 0);
        pool->reset();
        build_block_windows(*windows, format, 0);
        pool->reset();
        block.assign(static_cast<std::size_t>(kBandBlockChannels) * kBandChannelFloats, 0.0f);
        // a transparent gain mode: ratio 1 in every band
        for (auto& p : settings.band_params) p.ratio = 1.0f;
        settings.enabled = 1;
    }
    void TearDown() override { release_fft_specs(); }

    // Block k of a stream of tones (Hz, amplitude), windowed as the chain
    // carries it, on `channels` channels (channel c scaled by 1 - 0.1 c).
    void make_block(int64_t k, const std::vector<std::pair<double, double>>& tones,
                    int32_t channels = 2) {
        std::fill(block.begin(), block.end(), 0.0f);
        for (int32_t c = 0; c < channels; ++c)
            for (int32_t i = 0; i < kN; ++i) {
                double v = 0.0;
                for (const auto& [hz, amp] : tones)
                    v += amp * std::sin(kTwoPi * hz * static_cast<double>(k * kHop + i) / kRate);
                block[static_cast<std::size_t>(c) * kBandChannelFloats + i] =
                    static_cast<float>(v * (1.0 - 0.1 * c)) * windows->analysis[i];
            }
        input = block;
    }
    // One block through `bc`, set up first (unless `set_up` is false) for
    // its record as it stands, as the chain's configuration step would after
    // a change (`record`: the container's, the fixture's `settings` when
    // null); with `lane` >= 0 the call names that lane (process() takes what
    // split_ahead left there).
    void run(BandContainer& bc, int32_t channels = 2, WorkerJobs* jobs = nullptr,
             int32_t lane = -1, bool set_up = true, const BandContainerSettings* record = nullptr) {
        if (set_up) bc.prepare(record != nullptr ? *record : settings);
        pool->reset();
        BandContainerCall call;
        call.block.format = &format;
        call.block.channels = channels;
        call.block.jobs = jobs;
        call.signal = block.data();
        call.multicore = jobs != nullptr;
        call.lane = lane;
        bc.process(call);
        for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool->in_use(i)) << "slot " << i;
    }
    // Amplitude of the component at `hz` over the middle of the block (as
    // correlation with whole periods of a sine and a cosine), channel c.
    double amplitude(const std::vector<float>& x, int32_t c, double hz, int64_t k) const {
        double s = 0.0, q = 0.0;
        const int32_t a = 1024, b = 3072;
        for (int32_t i = a; i < b; ++i) {
            const double ph = kTwoPi * hz * static_cast<double>(k * kHop + i) / kRate;
            const double v = x[static_cast<std::size_t>(c) * kBandChannelFloats + i];
            s += v * std::sin(ph);
            q += v * std::cos(ph);
        }
        return 2.0 * std::sqrt(s * s + q * q) / (b - a);
    }

    BandContainerSettings settings{0, 2, 3, 0};
    std::unique_ptr<ScratchPool> pool;
    std::unique_ptr<WindowSet> windows;
    StreamFormat format;
    std::vector<float> block, input;
};

// The chain's three containers as the chain builds them (construction
// flag, record, job base): each keeps its flag and posts its split job at
// the job base + 1 and its band job at the job base + 2; the jobs run here,
// one channel after the other, as the workers would.
TEST_F(Container, EachContainerKeepsItsFlagAndPostsItsJobsFromItsJobBase) {
    struct Case {
        const char* name;
        uint8_t flag;
        int32_t kinds, mode, job_id;
    };
    const Case cases[] = {
        {"ND", 1, 1, 1, 20},
        {"MB3", 0, 3, 1, 30},
        {"HIYF1", 0, 3, 2, 60},
    };
    class RecordingJobs : public WorkerJobs {
    public:
        explicit RecordingJobs(BandContainer& c) : container_(c) {}
        void post(int32_t code, int32_t channels) override {
            codes.push_back(code);
            for (int32_t w = 1; w <= workers_for(channels); ++w) {
                if (code == container_.job_id() + 1) container_.split_channel(w);
                if (code == container_.job_id() + 2) container_.process_channel(w);
                if (code == container_.job_id() + 4) container_.finish_channel(w);
            }
        }
        void wait(int32_t) override {}
        int32_t workers_for(int32_t channels) const override { return channels - 1; }
        std::vector<int32_t> codes;

    private:
        BandContainer& container_;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandContainerSettings cs{c.flag, c.mode, c.kinds, c.flag};
        cs.enabled = 1;
        cs.band_count = 3;
        auto bc = std::make_unique<BandContainer>(c.flag, &cs, c.job_id);
        bc->transforms = test_fft_specs();
        EXPECT_EQ(bc->construction_flag(), c.flag);
        EXPECT_EQ(bc->job_id(), c.job_id);
        RecordingJobs jobs(*bc);
        make_block(0, {{200.0, 8000.0}});
        run(*bc, 2, &jobs, -1, true, &cs);
        ASSERT_GE(jobs.codes.size(), 2u);
        EXPECT_EQ(jobs.codes[0], c.job_id + 1) << "the split job";
        EXPECT_EQ(jobs.codes[1], c.job_id + 2) << "the band job";
    }
}

TEST_F(Container, CentreBinsOnTheFineGrid) {
    const float centres[] = {26, 59, 131, 296, 677, 1575, 3471, 7388, 14765};
    const int32_t at44[] = {10, 22, 49, 110, 252, 585, 1290, 2745, 5485};
    const int32_t at48[] = {9, 20, 45, 101, 231, 538, 1185, 2522, 5040};
    for (int b = 0; b < 9; ++b) settings.centre_frequency[b] = centres[b];
    settings.band_count = 9;
    const struct {
        float rate;
        const int32_t* bins;
    } cases[] = {{44100.0f, at44}, {48000.0f, at48}};
    for (const auto& c : cases) {
        auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        bc->transforms = test_fft_specs();
        format.set(12, kN, kN - kHop, 1.0f, c.rate, 0);
        make_block(0, {});
        run(*bc);
        for (int b = 0; b < 9; ++b)
            EXPECT_EQ(bc->centre_bins()[b], c.bins[b]) << c.rate << " band " << b;
    }
}

TEST_F(Container, BandsAddUpToTheDriveAtEveryBin) {
    struct Case {
        int32_t bands;
        float flat, drive;
        uint8_t tops;
    };
    const Case cases[] = {{1, 0.0f, 1.0f, 0},
                          {5, 0.0f, 1.0f, 0},
                          {5, 0.54f, 1.5f, 0},
                          {9, 0.44f, 1.0f, 0},
                          {7, 0.0f, 2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        settings.band_count = c.bands;
        settings.flat_response = c.flat;
        settings.drive = c.drive;
        settings.flat_band_tops = c.tops;
        settings.flat_band_top_values.fill(0.75f);
        auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        bc->transforms = test_fft_specs();
        make_block(0, {});
        run(*bc);
        double worst = 0.0;
        for (int32_t k = 0; k <= kN / 2; ++k) {
            double sum = 0.0;
            for (int32_t b = 0; b < c.bands; ++b) sum += bc->split_row(b)[k] * bc->output_row(b)[k];
            if (c.tops != 0) {
                sum *= bc->sum_correction()[k];
                for (int32_t b = 0; b < c.bands; ++b)
                    ASSERT_LE(bc->split_row(b)[k], c.drive * 0.75f + 1e-6f);
            }
            worst = std::max(worst, std::fabs(sum - c.drive));
        }
        EXPECT_LT(worst, 1e-5 * c.drive);
        if (c.bands == 1) {
            for (int32_t k = 0; k <= kN / 2; ++k) ASSERT_FLOAT_EQ(bc->split_row(0)[k], c.drive);
        }
    }
}

TEST_F(Container, WithoutTheFlatResponseEachSplitWeightTakesTheDrivesShareOfItsBinSum) {
    // Two bands, the second with a left steepness of 0: below the first
    // band's centre (1000 Hz, fine bin 372) the first curve is 1.0 and the
    // second flat at 10^(-6/20), so bin 10 (fine bins 40 .. 43) sums to
    // S = 1 + w exactly as the tables add it up. Each split weight is its
    // curve times G / S, one division: G x (1 / S) rounds apart for these
    // drives.
    settings.band_count = 2;
    settings.centre_frequency[0] = 1000.0f;
    settings.centre_frequency[1] = 5000.0f;
    settings.steepness_left[1] = 0.0f;
    settings.flat_response = 0.0f;
    settings.flat_band_tops = 0;
    volatile float tenth_of_six_db = 0.05f * -6.0f;  // the curve's power at run time
    const float v = std::pow(10.0f, tenth_of_six_db);
    float fine = 0.0f;
    for (int q = 0; q < 4; ++q) fine += v;
    const float w = 0.25f * fine;
    const float S = 1.0f + w;
    for (const float G : {1.25f, 2.5f}) {
        SCOPED_TRACE(G);
        settings.drive = G;
        auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        bc->transforms = test_fft_specs();
        make_block(0, {});
        run(*bc);
        const float share = G / S;
        EXPECT_EQ(bc->split_row(0)[10], share);
        EXPECT_EQ(bc->split_row(1)[10], w * share);
        EXPECT_EQ(bc->output_row(0)[10], 1.0f);
    }
}

// The container's spectral bands read its own copies of their records, and
// each copied settings record refers to the container's copy of the band's
// parameters, from the construction on and after a set-up.
TEST_F(Container, EachBandsRecordRefersToTheContainersCopyOfItsParameters) {
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    const auto links_hold = [&] {
        for (int32_t b = 0; b < kContainerBands; ++b) {
            ASSERT_NE(bc->spectral_band(b), nullptr);
            EXPECT_EQ(bc->spectral_record(b).band_params.params(), &bc->spectral_record_params(b))
                << "band " << b;
        }
    };
    links_hold();
    settings.band_params[1].threshold = 2000.0f;
    bc->prepare(settings);
    links_hold();
    EXPECT_EQ(bc->spectral_record_params(1).threshold, 2000.0f);
}

// Each band reads the parameters its record refers to: a spectral band the
// container's copy of its band's parameters, a gain band a copy of them
// too, both with the container's own density, aggressiveness and attack
// and release multipliers written in.
TEST_F(Container, EachBandReadsTheContainersCopyOfItsParametersThroughItsRecord) {
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    for (int32_t b = 0; b < kContainerBands; ++b)
        settings.band_params[static_cast<std::size_t>(b)].threshold = 1000.0f + 10.0f * b;
    settings.density = 1.5f;
    settings.aggressiveness = 0.7f;
    settings.attack_multiplier = 2.0f;
    settings.release_multiplier = 3.0f;
    bc->prepare(settings);
    for (int32_t b = 0; b < kContainerBands; ++b) {
        SCOPED_TRACE(b);
        ASSERT_NE(bc->spectral_band(b), nullptr);
        ASSERT_NE(bc->gain_band(b), nullptr);
        EXPECT_EQ(&bc->spectral_band(b)->parameters(), &bc->spectral_record_params(b));
        for (const BandDynamicsParams* p :
             {&bc->spectral_band(b)->parameters(), &bc->gain_band(b)->parameters()}) {
            EXPECT_EQ(p->threshold, 1000.0f + 10.0f * b);
            EXPECT_EQ(p->density, 1.5f);
            EXPECT_EQ(p->aggressiveness, 0.7f);
            EXPECT_EQ(p->attack_multiplier, 2.0f);
            EXPECT_EQ(p->release_multiplier, 3.0f);
        }
    }
}

TEST_F(Container, AHeldWeightLockTimesTheRebuildOutAndTheNextCallRebuilds) {
    settings.band_count = 5;
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    make_block(0, {});
    run(*bc);
    const float before = bc->split_row(0)[300];
    settings.centre_frequency[0] = 400.0f;  // a change that moves band 1's curve
    bc->prepare(settings);                  // without the geometry: no rebuild yet
    EXPECT_EQ(bc->split_row(0)[300], before);
    LockHolder holder(*bc);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(bc->update_band_weights());
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::milliseconds(90));
    EXPECT_EQ(bc->split_row(0)[300], before) << "nothing rebuilt";
    holder.release();
    EXPECT_TRUE(bc->update_band_weights());
    EXPECT_NE(bc->split_row(0)[300], before);
}

TEST_F(Container, EachGainBandWritesItsShapeFactorsIntoTheContainersRecord) {
    // The bands' shape factors take the container's aggressiveness and time
    // multipliers (aggressiveness 2, attack x 2, release x 0.5): band 0
    // (attack 90 ms, release 5000 ms) gives 2.0 and 17.1667, band 1 (attack
    // 180 ms) 3.2929 and 16.9596, band 2 without its automatic shapes 1 and
    // 1. Each block writes them into the band's record of the container's
    // settings, the record the container was built on.
    struct Band {
        float attack_ms;
        uint8_t automatic;
        float g1, g2;
    };
    const Band bands[] = {
        {90.0f, 1, 2.0f, 17.166667f}, {180.0f, 1, 3.2928932f, 16.959560f}, {180.0f, 0, 1.0f, 1.0f}};
    settings.band_count = 3;
    settings.aggressiveness = 2.0f;
    settings.attack_multiplier = 2.0f;
    settings.release_multiplier = 0.5f;
    for (std::size_t b = 0; b < 3; ++b) {
        settings.band_params[b].attack_ms = bands[b].attack_ms;
        settings.band_params[b].release_ms = 5000.0f;
        settings.gain_bands[b].auto_fix_attack_shape = bands[b].automatic;
        settings.gain_bands[b].auto_fix_release_shape = bands[b].automatic;
    }
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    make_block(0, {{700.0, 3000.0}});
    run(*bc);
    for (std::size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(settings.gain_bands[b].attack_shape_factor.load(), bands[b].g1, 1e-5f * bands[b].g1);
        EXPECT_NEAR(settings.gain_bands[b].release_shape_factor.load(), bands[b].g2, 1e-5f * bands[b].g2);
    }
}

TEST_F(Container, ARewrittenRecordChangesNothingUntilTheNextSetUp) {
    // Ratio 1 in every band: a tone comes out at drive x output level x the
    // band's output level, as the latest set-up took them (the bands' own
    // records among them, which the set-up hands each band). A record
    // rewritten afterwards leaves the next block as the one before; the next
    // set-up takes it.
    struct Case {
        const char* name;
        void (*rewrite)(BandContainerSettings&);
        float factor;  // of the output once the set-up takes the rewrite
    };
    const Case cases[] = {
        {"the container's output level", [](BandContainerSettings& s) { s.output_level = 0.5f; },
         0.5f},
        {"the drive the weights add up to", [](BandContainerSettings& s) { s.drive = 2.0f; },
         2.0f},
        {"every band's output level (the bands' own records)",
         [](BandContainerSettings& s) {
             for (auto& p : s.band_params) p.output_level = 0.25f;
         },
         0.25f},
        {"every band's drive (the bands' own records)",
         [](BandContainerSettings& s) {
             for (auto& p : s.band_params) p.drive = 1.5f;
         },
         1.5f},
    };
    const std::vector<std::pair<double, double>> tones = {{700.0, 3000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = BandContainerSettings{0, 2, 3, 0};
        for (auto& p : settings.band_params) p.ratio = 1.0f;
        settings.enabled = 1;
        settings.band_count = 5;
        auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        bc->transforms = test_fft_specs();
        bc->prepare(settings, &format);
        std::vector<double> level;
        for (int64_t k = 0; k < 4; ++k) {
            if (k == 2) c.rewrite(settings);
            if (k == 3) bc->prepare(settings, &format);
            make_block(k, tones);
            run(*bc, 2, nullptr, -1, false);
            level.push_back(amplitude(block, 0, 700.0, k) / amplitude(input, 0, 700.0, k));
        }
        EXPECT_NEAR(level[1], 1.0, 0.01) << "ratio 1 is transparent";
        EXPECT_NEAR(level[2], level[1], 1e-4) << "the rewritten record reached the block";
        EXPECT_NEAR(level[3], c.factor * level[1], 0.01 * c.factor) << "the set-up takes it";
    }
}

TEST_F(Container, ASetUpGivenTheGeometryBuildsTheWeightTablesForTheBlocks) {
    // With the stream's geometry the set-up builds the tables: a block then
    // finds them built and takes no weight lock, so one that comes while
    // the band-curve readout holds the lock still splits and adds up its
    // bands (ratio 1: the tone unchanged).
    settings.band_count = 5;
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    bc->prepare(settings, &format);
    // Band 2's centre on the 16384-point grid at 44.1 kHz.
    EXPECT_EQ(bc->centre_bins()[1],
              static_cast<int32_t>(settings.centre_frequency[1] * 16384.0f / 44100.0f + 0.5f));
    EXPECT_GT(bc->split_row(1)[2], 0.0f);
    LockHolder holder(*bc);
    make_block(0, {{700.0, 3000.0}});
    run(*bc, 2, nullptr, -1, false);
    holder.release();
    EXPECT_NEAR(amplitude(block, 0, 700.0, 0) / amplitude(input, 0, 700.0, 0), 1.0, 0.01);
}

TEST_F(Container, AContainerThatIsOffBuildsItsTablesOnlyOnceASetUpSwitchesItOn) {
    // The program sets every container up at the start; one that is off
    // must not spend the start-up on its tables (nor touch their pages).
    settings.band_count = 5;
    settings.enabled = 0;
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    bc->prepare(settings, &format);
    EXPECT_EQ(bc->centre_bins()[1], 0);
    EXPECT_EQ(bc->split_row(1)[2], 0.0f);
    settings.enabled = 1;
    bc->prepare(settings, &format);
    EXPECT_GT(bc->centre_bins()[1], 0);
    EXPECT_GT(bc->split_row(1)[2], 0.0f);
}

TEST_F(Container, RatioOneIsTransparentAndWorkersGiveTheSameOutput) {
    settings.band_count = 5;
    settings.flat_response = 0.54f;
    // Coupling off: a coupled gain sums only the row's weights of at least
    // 0.005 of its sum, so with coupling even unity gains come out a little
    // above 1 (0.3 % at 60 Hz with the default 0.4).
    settings.coupling = 0.0f;
    auto serial = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    serial->transforms = test_fft_specs();
    auto threaded = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    threaded->transforms = test_fft_specs();
    ThreadJobs jobs(*threaded);
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 8000.0}, {700.0, 6000.0}, {9000.0, 3000.0}};
    for (int64_t k = 0; k < 4; ++k) {
        make_block(k, tones, 4);
        run(*serial, 4);
        const std::vector<float> a = block;
        make_block(k, tones, 4);
        run(*threaded, 4, &jobs);
        ASSERT_EQ(0, std::memcmp(a.data(), block.data(), sizeof(float) * a.size()))
            << "block " << k;
        double worst = 0.0;
        for (int32_t c = 0; c < 4; ++c)
            for (int32_t i = 0; i < kN; ++i) {
                const std::size_t at = static_cast<std::size_t>(c) * kBandChannelFloats + i;
                worst = std::max(worst, static_cast<double>(std::fabs(a[at] - input[at])));
            }
        EXPECT_LT(worst, 0.05) << "16-bit units: float FFT rounding only";
    }
}

// A band split done ahead on a lane (serially or on workers) gives the
// bytes of a split in process(), also when the weight tables change between
// the two (the bands are split afresh then) and when another lane's split of
// a different block lies in between.
TEST_F(Container, ASplitAheadGivesTheBytesOfAFreshSplitAndIsDroppedWhenTheTablesChange) {
    settings.band_count = 5;
    settings.flat_response = 0.54f;
    for (int32_t b = 0; b < 5; ++b)
        settings.band_params[static_cast<std::size_t>(b)].ratio = 1.0f + b;
    auto fresh = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    fresh->transforms = test_fft_specs();
    auto ahead = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    ahead->transforms = test_fft_specs();
    ThreadJobs jobs(*ahead);
    const std::vector<std::pair<double, double>> tones = {
        {80.0, 12000.0}, {1500.0, 9000.0}, {7000.0, 5000.0}};
    auto split = [&](int32_t lane, int32_t channels, bool workers) {
        BandContainerCall call;
        call.block.format = &format;
        call.block.channels = channels;
        call.block.jobs = workers ? &jobs : nullptr;
        call.signal = block.data();
        call.multicore = workers ? 1 : 0;
        call.lane = lane;
        jobs.lane = lane;
        ahead->split_ahead(call);
    };
    std::vector<float> other(block.size());
    for (int64_t k = 0; k < 8; ++k) {
        const bool workers = (k & 1) != 0;
        const int32_t lane = static_cast<int32_t>(k % 3);
        // this block split ahead, then the block after on the next lane
        make_block(k + 1, tones, 3);
        other = block;
        make_block(k, tones, 3);
        split(lane, 3, workers);
        std::swap(block, other);
        split((lane + 1) % 3, 3, false);
        std::swap(block, other);
        // the tables change between the split ahead and its block
        if (k == 3 || k == 6) settings.centre_frequency[1] += 100.0f;
        run(*ahead, 3, workers ? &jobs : nullptr, lane);
        const std::vector<float> got = block;
        make_block(k, tones, 3);
        run(*fresh, 3);
        const std::vector<float>& want = block;
        ASSERT_EQ(0, std::memcmp(want.data(), got.data(), sizeof(float) * want.size()))
            << "block " << k;
    }
}

// Once a lane holds the split weights of the tables as they are, its next
// split ahead takes no lock: here the weight lock is held by another thread
// meanwhile, and the split still comes back at once and gives the bytes of a
// fresh split. (Were it to wait for the lock, the holder gives up after ten
// seconds and the test fails instead of hanging.)
TEST_F(Container, ASplitAheadInTheSteadyStateTakesNoLock) {
    settings.band_count = 5;
    auto fresh = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    fresh->transforms = test_fft_specs();
    auto ahead = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    ahead->transforms = test_fft_specs();
    const std::vector<std::pair<double, double>> tones = {{120.0, 12000.0}, {3000.0, 7000.0}};
    auto split = [&] {
        BandContainerCall call;
        call.block.format = &format;
        call.block.channels = 2;
        call.signal = block.data();
        call.lane = 0;
        ahead->split_ahead(call);
    };
    make_block(0, tones);
    run(*ahead, 2);  // builds the tables
    make_block(1, tones);
    split();  // the lane's first copy of them, under the lock
    run(*ahead, 2, nullptr, 0, false);

    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    bool done = false;
    bool gave_up = false;
    std::thread holder([&] {
        std::lock_guard<std::mutex> lock(ahead->weight_lock());
        std::unique_lock<std::mutex> l(m);
        held = true;
        cv.notify_all();
        gave_up = !cv.wait_for(l, std::chrono::seconds(10), [&] { return done; });
    });
    {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return held; });
    }
    make_block(2, tones);
    split();
    {
        std::lock_guard<std::mutex> l(m);
        done = true;
    }
    cv.notify_all();
    holder.join();
    EXPECT_FALSE(gave_up) << "the split ahead waited for the weight lock";

    run(*ahead, 2, nullptr, 0, false);
    const std::vector<float> got = block;
    for (int64_t k = 0; k < 3; ++k) {
        make_block(k, tones);
        run(*fresh, 2, nullptr, -1, k == 0);
    }
    ASSERT_EQ(0, std::memcmp(block.data(), got.data(), sizeof(float) * block.size()));
}

// A band sum left for after the container (each block on its own lane)
// gives the bytes and hand-over areas of the sum in process(), also when the
// next block has run through the container (and rebuilt its tables) before
// the sum; a second sum of the same block changes nothing.
TEST_F(Container, ABandSumLeftOnTheLaneGivesTheBytesOfTheSumInProcess) {
    struct Case {
        const char* name;
        uint8_t kind;  // 0: gain bands (mode 2), 1: spectral bands (mode 1)
        float flat_response;
        uint8_t flat_tops;
        float coupling;
        float pull;
        int32_t monitored;  // -1: none
    };
    const Case cases[] = {
        {"gain bands, flat band tops, coupled", 0, 0.54f, 1, 0.6f, 0.0f, -1},
        {"gain bands, flat response, pulled, band 2 monitored", 0, 0.54f, 0, 0.0f, 0.5f, 2},
        {"spectral bands, coupled and pulled", 1, 0.0f, 0, 0.6f, 0.5f, -1},
    };
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 12000.0}, {700.0, 9000.0}, {2500.0, 12000.0}, {9000.0, 3000.0}};
    constexpr int32_t kChannels = 3;
    const std::size_t area_floats = kContainerBands * kPreSplitBandFloats;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandContainerSettings cs = c.kind == 0 ? settings : BandContainerSettings{0, 1, 3, 0};
        cs.enabled = 1;
        cs.band_count = 5;
        cs.flat_response = c.flat_response;
        cs.flat_band_tops = c.flat_tops;
        cs.coupling = c.coupling;
        cs.pull_2_to_1 = cs.pull_3_to_2 = cs.pull_n2_to_n1 = cs.pull_n1_to_n = c.pull;
        cs.monitor.fill(0);
        if (c.monitored >= 0) cs.monitor[static_cast<std::size_t>(c.monitored)] = 1;
        for (auto& p : cs.band_params) {
            p.ratio = 8.0f;
            p.threshold = 1500.0f;
            p.knee = 0.0f;
            p.limit_level = 0.5f;
        }
        auto inside = std::make_unique<BandContainer>(uint8_t(0), &cs, 30);
        inside->transforms = test_fft_specs();
        auto later = std::make_unique<BandContainer>(uint8_t(0), &cs, 30);
        later->transforms = test_fft_specs();
        ThreadJobs jobs(*later);
        auto call_for = [&](std::vector<float>& signal, std::vector<float>& area, int32_t lane,
                            bool workers) {
            BandContainerCall call;
            call.block.format = &format;
            call.block.channels = kChannels;
            call.block.jobs = workers ? &jobs : nullptr;
            call.signal = signal.data();
            call.multicore = workers ? 1 : 0;
            call.combined_out = area.data();
            call.lane = lane;
            call.sum_later = lane >= 0 ? 1 : 0;
            return call;
        };
        auto process = [&](BandContainer& bc, const BandContainerCall& call) {
            bc.prepare(cs);
            pool->reset();
            bc.process(call);
            for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool->in_use(i));
        };
        // Blocks two at a time: block k on lane 0, block k + 1 on lane 1
        // through the container, then both sums.
        double changed = 0.0;
        for (int64_t k = 0; k < 6; k += 2) {
            const bool workers = k == 2;
            std::vector<float> in[2], want[2], want_area[2], got[2], got_area[2];
            for (int32_t j = 0; j < 2; ++j) {
                make_block(k + j, tones, kChannels);
                in[j] = want[j] = got[j] = block;
                want_area[j].assign(area_floats, -1.0f);
                got_area[j].assign(area_floats, -1.0f);
            }
            // The tables change for the second block of the middle pair.
            const float centre = cs.centre_frequency[1];
            for (BandContainer* bc : {inside.get(), later.get()})
                for (int32_t j = 0; j < 2; ++j) {
                    cs.centre_frequency[1] = k == 2 && j == 1 ? centre + 100.0f : centre;
                    const int32_t lane = bc == later.get() ? j : -1;
                    std::vector<float>& signal = lane < 0 ? want[j] : got[j];
                    std::vector<float>& area = lane < 0 ? want_area[j] : got_area[j];
                    process(*bc, call_for(signal, area, lane, workers && lane >= 0));
                }
            cs.centre_frequency[1] = centre;
            for (int32_t j = 0; j < 2; ++j) {
                const BandContainerCall call = call_for(got[j], got_area[j], j, workers);
                later->sum_bands(call);
                const std::vector<float> once = got[j];
                later->sum_bands(call);
                ASSERT_EQ(0, std::memcmp(once.data(), got[j].data(), sizeof(float) * once.size()))
                    << "block " << k + j << ": summed twice";
                ASSERT_EQ(0, std::memcmp(want[j].data(), got[j].data(),
                                         sizeof(float) * want[j].size()))
                    << "block " << k + j;
                ASSERT_EQ(0, std::memcmp(want_area[j].data(), got_area[j].data(),
                                         sizeof(float) * area_floats))
                    << "block " << k + j << ": hand-over areas";
                for (int32_t ch = 0; ch < kChannels; ++ch)
                    for (int32_t i = 0; i < kN; ++i) {
                        const std::size_t at = static_cast<std::size_t>(ch) * kBandChannelFloats + i;
                        ASSERT_TRUE(std::isfinite(got[j][at]));
                        changed = std::max(changed, static_cast<double>(std::fabs(got[j][at] -
                                                                                  in[j][at])));
                    }
            }
        }
        EXPECT_GT(changed, 10.0) << "the bands did not act on the block";
    }
}

// Gain bands compressed hard, with output limiters, for the tests of the
// output stage left on a lane.
void compress_hard(BandContainerSettings& s, float coupling, float pull, uint8_t flat_tops,
                   int32_t monitored) {
    s.band_count = 5;
    s.coupling = coupling;
    s.pull_2_to_1 = s.pull_3_to_2 = s.pull_n2_to_n1 = s.pull_n1_to_n = pull;
    s.flat_band_tops = flat_tops;
    s.monitor.fill(0);
    if (monitored >= 0) s.monitor[static_cast<std::size_t>(monitored)] = 1;
    for (auto& p : s.band_params) {
        p.ratio = 8.0f;
        p.threshold = 1500.0f;
        p.knee = 0.0f;
        p.limit_level = 0.5f;
    }
}

// Every band's statistics of two containers, bit for bit: the minima, the
// held minimum, the histograms, the total gain and the published meters.
void expect_same_statistics(BandContainer& want, BandContainer& got, int32_t bands,
                            int32_t channels) {
    for (int32_t b = 0; b < bands; ++b) {
        SCOPED_TRACE(b);
        GainComputerBand* w = want.gain_band(b);
        GainComputerBand* g = got.gain_band(b);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(w->output_gain(), g->output_gain());
        EXPECT_EQ(w->meter.blocks.load(), g->meter.blocks.load());
        for (int32_t ch = 0; ch < channels; ++ch) {
            const auto i = static_cast<std::size_t>(ch);
            EXPECT_EQ(w->state().min_compressor_gain[i], g->state().min_compressor_gain[i]);
            EXPECT_EQ(w->state().min_total_gain[i], g->state().min_total_gain[i]);
            EXPECT_EQ(w->state().held_min_gain[i], g->state().held_min_gain[i]);
            EXPECT_EQ(w->state().gain_histogram[i], g->state().gain_histogram[i]);
            EXPECT_EQ(w->state().histogram_total[i], g->state().histogram_total[i]);
            if (ch < BandMeter::kChannels) {
                EXPECT_EQ(w->meter.first[i].get(), g->meter.first[i].get());
                EXPECT_EQ(w->meter.second[i].get(), g->meter.second[i].get());
                EXPECT_EQ(w->meter.hold[i].get(), g->meter.hold[i].get());
            }
        }
    }
}

TEST_F(Container, AGainOutputStageLeftOnTheLaneGivesTheBytesAndStatisticsOfTheOneInProcess) {
    // Two blocks at a time go through the container, one per lane, each
    // leaving its linking, coupling, output gains and limiters on its lane;
    // then each block's output stage, sum and statistics follow in block
    // order. The blocks, the hand-over areas and every band's statistics
    // match a container that runs each block whole, bit for bit, and the
    // statistics of a block wait for its own step.
    struct Case {
        const char* name;
        int32_t channels;
        float coupling;
        float pull;
        uint8_t flat_tops;
        int32_t monitored;  // -1: none
        bool workers;
        bool sum_alone;  // the sum runs the stage itself (no finish_ahead first)
    };
    const Case cases[] = {
        {"stereo, coupled and pulled, on workers", 2, 0.6f, 0.5f, 0, -1, true, false},
        {"three channels, free, flat band tops", 3, 0.0f, 0.0f, 1, -1, false, false},
        {"mono, coupled, band 2 monitored", 1, 0.6f, 0.0f, 0, 2, false, false},
        {"stereo, pulled, the sum without the stage called first", 2, 0.0f, 0.5f, 0, -1, true,
         true},
    };
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 12000.0}, {700.0, 9000.0}, {2500.0, 12000.0}, {9000.0, 3000.0}};
    const std::size_t area_floats = kContainerBands * kPreSplitBandFloats;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compress_hard(settings, c.coupling, c.pull, c.flat_tops, c.monitored);
        auto inside = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        inside->transforms = test_fft_specs();
        auto later = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        later->transforms = test_fft_specs();
        inside->prepare(settings);
        later->prepare(settings);
        ThreadJobs jobs(*later);
        auto call_for = [&](std::vector<float>& signal, std::vector<float>& area, int32_t lane) {
            BandContainerCall call;
            call.block.format = &format;
            call.block.channels = c.channels;
            call.block.jobs = c.workers && lane >= 0 ? &jobs : nullptr;
            call.signal = signal.data();
            call.multicore = call.block.jobs != nullptr ? 1 : 0;
            call.combined_out = area.data();
            call.lane = lane;
            call.sum_later = call.finish_later = lane >= 0 ? 1 : 0;
            return call;
        };
        double changed = 0.0;
        bool limited = false;
        for (int64_t k = 0; k < 6; k += 2) {
            std::vector<float> in[2], want[2], want_area[2], got[2], got_area[2];
            for (int32_t j = 0; j < 2; ++j) {
                make_block(k + j, tones, c.channels);
                in[j] = want[j] = got[j] = block;
                want_area[j].assign(area_floats, -1.0f);
                got_area[j].assign(area_floats, -1.0f);
                pool->reset();
                inside->process(call_for(want[j], want_area[j], -1));
            }
            const uint64_t recorded = later->gain_band(0)->state().histogram_total[0];
            const uint32_t published = later->gain_band(0)->meter.blocks.load();
            for (int32_t j = 0; j < 2; ++j) {
                jobs.lane = j;
                pool->reset();
                later->process(call_for(got[j], got_area[j], j));
                for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool->in_use(i)) << i;
            }
            EXPECT_EQ(later->gain_band(0)->state().histogram_total[0], recorded)
                << "statistics recorded before their step";
            EXPECT_EQ(later->gain_band(0)->meter.blocks.load(), published);
            for (int32_t j = 0; j < 2; ++j) {
                jobs.lane = j;
                const BandContainerCall call = call_for(got[j], got_area[j], j);
                if (!c.sum_alone) later->finish_ahead(call);
                later->sum_bands(call);
                later->record_statistics(call);
                const std::vector<float> once = got[j];
                later->finish_ahead(call);
                later->sum_bands(call);
                later->record_statistics(call);
                ASSERT_EQ(0, std::memcmp(once.data(), got[j].data(), sizeof(float) * once.size()))
                    << "block " << k + j << ": a step ran twice";
                ASSERT_EQ(
                    0, std::memcmp(want[j].data(), got[j].data(), sizeof(float) * want[j].size()))
                    << "block " << k + j;
                ASSERT_EQ(0, std::memcmp(want_area[j].data(), got_area[j].data(),
                                         sizeof(float) * area_floats))
                    << "block " << k + j << ": hand-over areas";
                for (int32_t ch = 0; ch < c.channels; ++ch)
                    for (int32_t i = 0; i < kN; ++i) {
                        const std::size_t at =
                            static_cast<std::size_t>(ch) * kBandChannelFloats + i;
                        ASSERT_TRUE(std::isfinite(got[j][at]));
                        changed = std::max(changed,
                                           static_cast<double>(std::fabs(got[j][at] - in[j][at])));
                    }
            }
            expect_same_statistics(*inside, *later, settings.band_count, c.channels);
            for (int32_t b = 0; b < settings.band_count; ++b) {
                const GainLawState& st = later->gain_band(b)->state();
                EXPECT_EQ(st.histogram_total[0], static_cast<uint64_t>(k + 2));
                limited = limited || st.min_total_gain[0] < st.min_compressor_gain[0];
            }
        }
        EXPECT_GT(changed, 100.0) << "the bands compressed";
        EXPECT_TRUE(limited) << "an output limiter acted";
    }
}

TEST_F(Container, ABlockInItsOutputStageOnItsLaneLetsTheNextBlockRunItsGainLaws) {
    // Block 0 runs its output stage on lane 0 while block 1 runs its gain
    // laws in process() on lane 1: each waits inside its step until the
    // other is inside its own, so both are in the container at once. Both
    // blocks and the statistics still match a container that runs the
    // blocks one after the other.
    compress_hard(settings, 0.6f, 0.5f, 0, -1);
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 12000.0}, {700.0, 9000.0}, {2500.0, 12000.0}, {9000.0, 3000.0}};
    const std::size_t area_floats = kContainerBands * kPreSplitBandFloats;
    auto serial = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    serial->transforms = test_fft_specs();
    auto lanes = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    lanes->transforms = test_fft_specs();
    serial->prepare(settings);
    lanes->prepare(settings);

    // Posts the container's jobs on threads after a meeting: the output
    // stage's job waits for the band job and the other way round.
    struct Meeting {
        std::mutex m;
        std::condition_variable cv;
        bool stage_inside = false;
        bool laws_inside = false;
        void meet(bool& mine, const bool& other) {
            std::unique_lock<std::mutex> lock(m);
            mine = true;
            cv.notify_all();
            cv.wait(lock, [&] { return other; });
        }
    } meeting;
    class MeetingJobs : public ThreadJobs {
    public:
        MeetingJobs(BandContainer& bc, Meeting& m, int32_t lane_index)
            : ThreadJobs(bc), bc_(bc), meeting_(m) {
            lane = lane_index;
        }
        void post(int32_t code, int32_t channels) override {
            if (code == bc_.job_id() + 5)
                meeting_.meet(meeting_.stage_inside, meeting_.laws_inside);
            if (code == bc_.job_id() + 2)
                meeting_.meet(meeting_.laws_inside, meeting_.stage_inside);
            ThreadJobs::post(code, channels);
        }

    private:
        BandContainer& bc_;
        Meeting& meeting_;
    };
    MeetingJobs jobs0(*lanes, meeting, 0);
    MeetingJobs jobs1(*lanes, meeting, 1);
    ScratchPool pool1;
    StreamFormat format1 = format;
    format1.pool = &pool1;

    std::vector<float> want[2], want_area[2], got[2], got_area[2];
    for (int32_t j = 0; j < 2; ++j) {
        make_block(j, tones, 2);
        want[j] = got[j] = block;
        want_area[j].assign(area_floats, -1.0f);
        got_area[j].assign(area_floats, -1.0f);
        BandContainerCall call;
        call.block.format = &format;
        call.block.channels = 2;
        call.signal = want[j].data();
        call.combined_out = want_area[j].data();
        pool->reset();
        serial->process(call);
    }
    auto lane_call = [&](int32_t j, WorkerJobs* jobs, StreamFormat& f) {
        BandContainerCall call;
        call.block.format = &f;
        call.block.channels = 2;
        call.block.jobs = jobs;
        call.multicore = 1;
        call.signal = got[j].data();
        call.combined_out = got_area[j].data();
        call.lane = j;
        call.sum_later = call.finish_later = 1;
        return call;
    };
    {
        // Block 0's gain laws alone (its band job meets nobody).
        BandContainerCall call = lane_call(0, nullptr, format);
        call.multicore = 0;
        pool->reset();
        lanes->process(call);
    }
    std::thread stage([&] {
        const BandContainerCall call = lane_call(0, &jobs0, format);
        lanes->finish_ahead(call);
        lanes->sum_bands(call);
    });
    std::thread laws([&] {
        pool1.reset();
        lanes->process(lane_call(1, &jobs1, format1));
    });
    stage.join();
    laws.join();
    EXPECT_TRUE(meeting.stage_inside && meeting.laws_inside);
    lanes->record_statistics(lane_call(0, nullptr, format));
    const BandContainerCall call1 = lane_call(1, nullptr, format1);
    lanes->finish_ahead(call1);
    lanes->sum_bands(call1);
    lanes->record_statistics(call1);
    for (int32_t j = 0; j < 2; ++j) {
        EXPECT_EQ(0, std::memcmp(want[j].data(), got[j].data(), sizeof(float) * want[j].size()))
            << "block " << j;
        EXPECT_EQ(0,
                  std::memcmp(want_area[j].data(), got_area[j].data(), sizeof(float) * area_floats))
            << "block " << j << ": hand-over areas";
    }
    expect_same_statistics(*serial, *lanes, settings.band_count, 2);
}

TEST_F(Container, HeldSpectralBandsGiveTheSameOutputWithWorkersAndReleaseTheirBuffers) {
    // Spectral bands whose gains the container applies: MB3's with coupling
    // and edge pulls, and "Zadozer Edovovuz 2"'s boosts with coupling. The
    // bands run on real worker threads and serially; the outputs match bit
    // for bit, every scratch buffer is back in the pool (checked by `run`),
    // and the bands did change the block.
    struct Case {
        const char* name;
        uint8_t kind;
        int32_t flags;
        int32_t variant;
        float coupling;
        float pull;
    };
    const Case cases[] = {{"MB3 coupled and pulled", 0, 3, 0, 0.6f, 0.5f},
                          {"MB3 pulled only", 0, 3, 0, 0.0f, 1.0f},
                          {"ND coupled", 1, 1, 1, 0.6f, 0.0f},
                          {"ND free", 1, 1, 1, 0.0f, 0.0f}};
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 12000.0}, {700.0, 9000.0}, {9000.0, 3000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandContainerSettings cs{c.kind, 1, c.flags, c.variant};
        cs.enabled = 1;
        cs.band_count = 5;
        cs.coupling = c.coupling;
        cs.pull_2_to_1 = cs.pull_3_to_2 = cs.pull_n2_to_n1 = cs.pull_n1_to_n = c.pull;
        for (auto& p : cs.band_params) p.threshold = 1000.0f;
        auto serial = std::make_unique<BandContainer>(uint8_t(c.variant), &cs, 30);
        serial->transforms = test_fft_specs();
        auto threaded = std::make_unique<BandContainer>(uint8_t(c.variant), &cs, 30);
        threaded->transforms = test_fft_specs();
        ThreadJobs jobs(*threaded);
        double changed = 0.0;
        for (int64_t k = 0; k < 4; ++k) {
            make_block(k, tones, 4);
            run(*serial, 4, nullptr, -1, true, &cs);
            const std::vector<float> a = block;
            make_block(k, tones, 4);
            run(*threaded, 4, &jobs, -1, true, &cs);
            ASSERT_EQ(0, std::memcmp(a.data(), block.data(), sizeof(float) * a.size()))
                << "block " << k;
            for (int32_t ch = 0; ch < 4; ++ch)
                for (int32_t i = 0; i < kN; ++i) {
                    const std::size_t at = static_cast<std::size_t>(ch) * kBandChannelFloats + i;
                    ASSERT_TRUE(std::isfinite(a[at]));
                    changed = std::max(changed, static_cast<double>(std::fabs(a[at] - input[at])));
                }
        }
        EXPECT_GT(changed, 10.0);
    }
}

TEST_F(Container, SpectralBandsTakeTheContainersTableWhenTheBlockLendsNone) {
    // A block that lends no FFT table: the container's own serves its
    // bands, the spectral ones as well as the gain ones, so a spectral band
    // whose detector weighting is on has a table to filter with.
    for (const uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(kind == 0 ? "MB3" : "ND");
        BandContainerSettings cs{kind, 1, kind == 0 ? 3 : 1, kind};
        cs.enabled = 1;
        cs.band_count = 5;
        for (auto& p : cs.band_params) p.bs1770_head = 1;
        auto bc = std::make_unique<BandContainer>(uint8_t(kind), &cs, 30);
        bc->transforms = test_fft_specs();
        make_block(0, {{60.0, 6000.0}, {9000.0, 6000.0}});
        run(*bc, 2, nullptr, -1, true, &cs);
        for (int32_t b = 0; b < cs.band_count; ++b) {
            ASSERT_NE(bc->spectral_band(b), nullptr);
            EXPECT_EQ(bc->spectral_band(b)->transforms, test_fft_specs()) << "band " << b;
        }
    }
}

TEST_F(Container, APresetClearsTheGainHistogramsOfTheBandKindsBuilt) {
    // A container of spectral bands alone clears those; one that also has
    // gain bands clears the gain bands' histograms, whichever kind runs,
    // and leaves the spectral bands' as they are.
    struct Case {
        const char* name;
        int32_t flags, mode, variant;
        bool run_block;
        bool spectral_cleared, gain_cleared;
    };
    const Case cases[] = {
        {"ND before its first block", 1, 1, 1, false, true, false},
        {"MB3 spectral", 3, 1, 0, true, false, true},
        {"MB3 gain", 3, 2, 0, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BandContainerSettings cs{static_cast<uint8_t>(k.variant), k.mode, k.flags, k.variant};
        cs.enabled = 1;
        cs.mode = k.mode;  // "Compressor Type"
        cs.band_count = 3;
        auto bc = std::make_unique<BandContainer>(uint8_t(k.variant), &cs, 30);
        bc->transforms = test_fft_specs();
        if (k.run_block) {
            make_block(0, {{200.0, 8000.0}});
            run(*bc, 2, nullptr, -1, true, &cs);
        }
        SpectralDynamicsBand* sb = bc->spectral_band(0);
        GainComputerBand* gb = bc->gain_band(0);
        ASSERT_NE(sb, nullptr);
        sb->seed_statistics(0, 1.0f, 40, 5);
        if (gb != nullptr) gb->seed_statistics(0, 1.0f, 40, 5);
        const uint64_t spectral_before = sb->state().histogram_total[0].get();
        bc->clear_band_states();
        const uint64_t spectral_after = sb->state().histogram_total[0].get();
        EXPECT_EQ(spectral_after, k.spectral_cleared ? 0u : spectral_before);
        if (gb != nullptr) {
            const uint64_t gain_after = gb->state().histogram_total[0].get();
            EXPECT_EQ(gain_after == 0u, k.gain_cleared);
        }
    }
}

TEST_F(Container, ConstructionGivesTheGeometryAndEachSpectralBandItsNumber) {
    BandContainerSettings cs{1, 1, 3, 0};
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &cs, 30);
    // Order 12 and 60 kHz until a block brings its own; the base's integer
    // field stays as the base constructor leaves it.
    EXPECT_EQ(bc->fft_order, 12);
    EXPECT_EQ(bc->fft_size, 4096);
    EXPECT_EQ(bc->half_mask, 2047);
    EXPECT_EQ(bc->rate, 60000.0f);
    EXPECT_EQ(bc->span, 14272);
    for (int32_t b = 0; b < kContainerBands; ++b) {
        ASSERT_NE(bc->spectral_band(b), nullptr);
        EXPECT_EQ(bc->spectral_band(b)->band_index(), b);
    }
    const SpectralDynamicsSettings alone{};
    EXPECT_EQ(SpectralDynamicsBand(&alone).band_index(), -1);
}

TEST_F(Container, ABlockOfAnotherOrderSetsTheContainersOrder) {
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    bc->set_fft_order(13);
    make_block(0, {{200.0, 8000.0}});
    run(*bc);
    EXPECT_EQ(bc->fft_order, 12);
    EXPECT_EQ(bc->fft_size, kN);
    EXPECT_EQ(bc->rate, static_cast<float>(kRate));
}

TEST_F(Container, CompressedGainBandsGiveTheSameBytesAndStatisticsWithWorkers) {
    // Gain bands compressed hard, with their output limiters, coupled and
    // pulled, with flat band tops, with a band monitored, handing their
    // bands on: the channels' coupling, sum and correction run on real
    // worker threads and serially; the block, the hand-over areas and every
    // band's gain statistics and histograms match bit for bit.
    struct Case {
        const char* name;
        float coupling;
        float pull;
        uint8_t flat_tops;
        int32_t monitored;  // -1: none
    };
    const Case cases[] = {{"coupled and pulled", 0.6f, 0.5f, 0, -1},
                          {"free, flat band tops", 0.0f, 0.0f, 1, -1},
                          {"coupled, band 2 monitored", 0.6f, 0.0f, 0, 2}};
    const std::vector<std::pair<double, double>> tones = {
        {60.0, 12000.0}, {700.0, 9000.0}, {2500.0, 12000.0}, {9000.0, 3000.0}};
    constexpr int32_t kChannels = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.band_count = 5;
        settings.coupling = c.coupling;
        settings.pull_2_to_1 = settings.pull_3_to_2 = settings.pull_n2_to_n1 =
            settings.pull_n1_to_n = c.pull;
        settings.flat_band_tops = c.flat_tops;
        settings.monitor.fill(0);
        if (c.monitored >= 0) settings.monitor[static_cast<std::size_t>(c.monitored)] = 1;
        for (auto& p : settings.band_params) {
            p.ratio = 8.0f;
            p.threshold = 1500.0f;
            p.knee = 0.0f;
            p.limit_level = 0.5f;
        }
        auto serial = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        serial->transforms = test_fft_specs();
        auto threaded = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        threaded->transforms = test_fft_specs();
        ThreadJobs jobs(*threaded);
        std::vector<float> out_serial(kContainerBands * kPreSplitBandFloats, -1.0f);
        std::vector<float> out_threaded(kContainerBands * kPreSplitBandFloats, -1.0f);
        auto once = [&](BandContainer& bc, WorkerJobs* w, std::vector<float>& out) {
            pool->reset();
            BandContainerCall call;
            call.block.format = &format;
            call.block.channels = kChannels;
            call.block.jobs = w;
            call.signal = block.data();
            call.multicore = w != nullptr;
            call.combined_out = out.data();
            bc.prepare(settings);
            bc.process(call);
            for (int i = 0; i < kScratchSlotCount; ++i) ASSERT_FALSE(pool->in_use(i)) << i;
        };
        double changed = 0.0;
        for (int64_t k = 0; k < 4; ++k) {
            make_block(k, tones, kChannels);
            once(*serial, nullptr, out_serial);
            const std::vector<float> a = block;
            make_block(k, tones, kChannels);
            once(*threaded, &jobs, out_threaded);
            ASSERT_EQ(0, std::memcmp(a.data(), block.data(), sizeof(float) * a.size()))
                << "block " << k;
            for (int32_t b = 0; b < kContainerBands; ++b)
                for (int32_t ch = 0; ch < kChannels; ++ch) {
                    const std::size_t at = static_cast<std::size_t>(b) * kPreSplitBandFloats +
                                           static_cast<std::size_t>(ch) * kBandChannelFloats;
                    ASSERT_EQ(0, std::memcmp(out_serial.data() + at, out_threaded.data() + at,
                                             sizeof(float) * kN))
                        << "hand-over band " << b << " channel " << ch << " block " << k;
                }
            for (int32_t ch = 0; ch < kChannels; ++ch)
                for (int32_t i = 0; i < kN; ++i) {
                    const std::size_t at = static_cast<std::size_t>(ch) * kBandChannelFloats + i;
                    ASSERT_TRUE(std::isfinite(a[at]));
                    changed = std::max(changed, static_cast<double>(std::fabs(a[at] - input[at])));
                }
        }
        EXPECT_GT(changed, 100.0) << "the bands compressed";
        bool limited = false;
        for (int32_t b = 0; b < settings.band_count; ++b) {
            SCOPED_TRACE(b);
            const GainComputerBand* s1 = serial->gain_band(b);
            const GainComputerBand* s2 = threaded->gain_band(b);
            ASSERT_NE(s1, nullptr);
            ASSERT_NE(s2, nullptr);
            EXPECT_EQ(s1->output_gain(), s2->output_gain());
            for (int32_t ch = 0; ch < kChannels; ++ch) {
                const auto i = static_cast<std::size_t>(ch);
                EXPECT_EQ(s1->state().min_compressor_gain[i], s2->state().min_compressor_gain[i]);
                EXPECT_EQ(s1->state().min_total_gain[i], s2->state().min_total_gain[i]);
                EXPECT_EQ(s1->state().gain_histogram[i], s2->state().gain_histogram[i]);
                EXPECT_EQ(s1->state().histogram_total[i], s2->state().histogram_total[i]);
                EXPECT_EQ(s1->state().histogram_total[i], 4u);
                limited =
                    limited || s1->state().min_total_gain[i] < s1->state().min_compressor_gain[i];
            }
        }
        EXPECT_TRUE(limited) << "an output limiter acted";
    }
}

TEST_F(Container, CompressedBandsComeDownAndTheOthersStay) {
    // Band 4 (around 1.8 kHz) compressed hard, every other band at ratio 1:
    // a loud tone there comes down, a probe tone in band 1 keeps its level
    // with coupling off; coupling lets the probe follow part of the way.
    settings.band_count = 5;
    settings.centre_frequency = {100.0f, 400.0f, 1000.0f, 2500.0f, 8000.0f, 0, 0, 0, 0};
    auto& p = settings.band_params[3];
    p.ratio = 10.0f;
    p.threshold = 1000.0f;
    p.knee = 0.0f;
    settings.coupling = 0.0f;
    settings.coupling_automatic.fill(1);
    const std::vector<std::pair<double, double>> tones = {{2500.0, 12000.0}, {100.0, 2000.0}};
    auto free = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    free->transforms = test_fft_specs();
    for (int64_t k = 0; k < 8; ++k) {
        make_block(k, tones);
        run(*free);
    }
    const double loud = amplitude(block, 0, 2500.0, 7) / amplitude(input, 0, 2500.0, 7);
    const double probe = amplitude(block, 0, 100.0, 7) / amplitude(input, 0, 100.0, 7);
    EXPECT_LT(loud, 0.5);
    EXPECT_NEAR(probe, 1.0, 0.01);
    EXPECT_EQ(free->coupling_active(), 0);

    settings.coupling = 0.9f;
    auto coupled = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    coupled->transforms = test_fft_specs();
    for (int64_t k = 0; k < 8; ++k) {
        make_block(k, tones);
        run(*coupled);
    }
    const double pulled = amplitude(block, 0, 100.0, 7) / amplitude(input, 0, 100.0, 7);
    EXPECT_LT(pulled, 0.97);
    // An automatic row of a middle band: the weight falls by the coupling
    // factor per octave between the centres (as the settings are shown it),
    // and the row in use is normalised to a sum of 1.
    coupled->publish_coupling(settings);
    EXPECT_NEAR(settings.coupling_matrix[2][3], std::pow(0.9f, std::log2(2.5f)), 1e-5f);
    EXPECT_EQ(settings.coupling_matrix[2][2], 1.0f);
    float row = 0.0f;
    for (int j = 0; j < 5; ++j) row += coupled->coupling_matrix()[2][j];
    EXPECT_NEAR(row, 1.0f, 1e-6f);
    EXPECT_NEAR(coupled->coupling_matrix()[2][3] / coupled->coupling_matrix()[2][2],
                settings.coupling_matrix[2][3], 1e-5f);
}

TEST_F(Container, CouplingRowsComeFromTheSetUpWhichAloneWritesThemIntoTheSettings) {
    // The blocks couple with what the set-up step derived and never write
    // the settings; each set-up that derived new rows publishes them (rows,
    // then the byte) once, and coupling switched off shows the identity once.
    settings.band_count = 5;
    settings.centre_frequency = {100.0f, 400.0f, 1000.0f, 2500.0f, 8000.0f, 0, 0, 0, 0};
    settings.coupling_automatic.fill(1);
    settings.coupling_automatic[4] = 0;  // band 5 keeps its manual row
    settings.coupling_matrix[4] = {0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0, 0, 0, 0};
    settings.coupling = 0.5f;
    const std::vector<std::pair<double, double>> tones = {{2500.0, 12000.0}, {100.0, 2000.0}};
    BandContainer bc(uint8_t{0}, &settings, 30);
    bc.transforms = test_fft_specs();
    auto block_through = [&](int64_t k) {
        make_block(k, tones);
        run(bc, 2, nullptr, -1, false);
    };
    auto shown_row = [&](int r) { return settings.coupling_matrix[static_cast<std::size_t>(r)]; };
    const auto manual_row = shown_row(4);
    bc.prepare(settings);
    settings.matrix_changed = 0;
    const auto before = settings.coupling_matrix;
    block_through(0);
    EXPECT_EQ(bc.coupling_active(), 1);
    EXPECT_TRUE(settings.coupling_matrix == before) << "a block wrote the settings";
    EXPECT_EQ(settings.matrix_changed.load(), 0);
    const float used = bc.coupling_matrix()[2][1];

    // A changed coupling reaches neither the blocks nor the settings before
    // the next set-up.
    settings.coupling = 0.25f;
    block_through(1);
    EXPECT_EQ(bc.coupling_matrix()[2][1], used);
    EXPECT_TRUE(settings.coupling_matrix == before);

    bc.publish_coupling(settings);
    EXPECT_EQ(settings.matrix_changed.exchange(0), 1);
    // Bands 3 and 2 (1000 and 400 Hz) lie log2(2.5) octaves apart.
    EXPECT_NEAR(shown_row(2)[1], std::pow(0.5f, std::log2(2.5f)), 1e-6f) << "coupling 0.5";
    EXPECT_EQ(shown_row(4), manual_row) << "a manual row is the settings' own";
    EXPECT_EQ(shown_row(0)[5], 0.0f);
    EXPECT_EQ(shown_row(5)[5], before[5][5]) << "rows past the band count stay";
    bc.publish_coupling(settings);
    EXPECT_EQ(settings.matrix_changed.load(), 0) << "published once";

    bc.prepare(settings);
    EXPECT_NE(bc.coupling_matrix()[2][1], used) << "the new set-up takes the change";
    bc.publish_coupling(settings);
    EXPECT_EQ(settings.matrix_changed.exchange(0), 1);
    EXPECT_NEAR(shown_row(2)[1], std::pow(0.25f, std::log2(2.5f)), 1e-6f);
    bc.prepare(settings);
    bc.publish_coupling(settings);
    EXPECT_EQ(settings.matrix_changed.load(), 0) << "the same inputs derive nothing new";

    // Coupling off: the identity, once; the blocks no longer couple.
    settings.coupling = 0.0f;
    settings.coupling_automatic[4] = 1;
    for (int pass = 0; pass < 2; ++pass) {
        bc.prepare(settings);
        bc.publish_coupling(settings);
        EXPECT_EQ(settings.matrix_changed.exchange(0), pass == 0 ? 1 : 0) << pass;
    }
    EXPECT_EQ(shown_row(0)[1], 0.0f);
    EXPECT_EQ(shown_row(4)[3], 0.0f);
    EXPECT_EQ(shown_row(4)[4], 1.0f);
    block_through(2);
    EXPECT_EQ(bc.coupling_active(), 0);
    // The blocks run on the band count the set-up took: one written into
    // the record afterwards leaves them coupled on five bands until the next
    // set-up takes it.
    settings.coupling = 0.5f;
    bc.prepare(settings);
    settings.band_count = 4;
    block_through(3);
    EXPECT_EQ(bc.coupling_active(), 1);
    EXPECT_NE(bc.coupling_matrix()[4][4], 0.0f) << "the fifth band still couples";
}

TEST_F(Container, AMonitoredBandIsAllThatIsHeard) {
    settings.band_count = 5;
    settings.centre_frequency = {100.0f, 400.0f, 1000.0f, 2500.0f, 8000.0f, 0, 0, 0, 0};
    settings.output_level = 0.5f;
    settings.monitor[2] = 1;
    const std::vector<std::pair<double, double>> tones = {{1000.0, 5000.0}, {2500.0, 5000.0}};
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    for (int64_t k = 0; k < 3; ++k) {
        make_block(k, tones);
        run(*bc);
    }
    const double centre = amplitude(block, 0, 1000.0, 2) / amplitude(input, 0, 1000.0, 2);
    const double neighbour = amplitude(block, 0, 2500.0, 2) / amplitude(input, 0, 2500.0, 2);
    std::printf("[ monitor ] centre %.4f, neighbour %.4f (output level 0.5)\n", centre, neighbour);
    // Steepness 32: each curve lies at -6 - 32/2 = -22 dB at a neighbour's
    // centre, so band 3 holds 1 / (1 + 2 x 10^(-22/20)) of its centre tone
    // and 10^(-22/20) / (1 + 2 x 10^(-22/20)) of the next band's.
    const double side = std::pow(10.0, -22.0 / 20.0);
    EXPECT_NEAR(centre, 0.5 / (1.0 + 2.0 * side), 0.03);
    EXPECT_NEAR(neighbour, 0.5 * side / (1.0 + 2.0 * side), 0.01);
}

TEST_F(Container, ReleaseGateCurve) {
    settings.band_count = 1;
    settings.release_gate_stop = 100.0f;
    settings.gate_level = 1100.0f;
    auto bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    bc->transforms = test_fft_specs();
    make_block(0, {});
    run(*bc);  // sets the geometry and the bands' coefficients
    std::vector<float> gate(block.size(), -1.0f);
    std::vector<float> ones(kBandChannelFloats, 1.0f);
    // Speed 0: the envelope keeps 1.0 (after reset), the curve is constant.
    bc->reset();
    settings.release_gate_speed = 0.0f;
    bc->compute_gate_curve(block.data(), 1, gate.data(), ones.data(), ones.data(), kN - kHop);
    EXPECT_EQ(gate[0], 0.0f);
    EXPECT_EQ(gate[kN - 1], 0.0f);
    // A steady level halfway between stop and level settles at 0.5.
    // (A cross-fade of one half: head and kept tail add up to the level.)
    std::vector<float> dc(block.size(), 600.0f);
    std::vector<float> halves(kBandChannelFloats, 0.5f);
    settings.release_gate_speed = 4.0f;
    bc->reset();
    for (int i = 0; i < 30; ++i)
        bc->compute_gate_curve(dc.data(), 1, gate.data(), ones.data(), halves.data(), kN - kHop);
    EXPECT_NEAR(gate[kN - 1], 0.5f, 1e-3f);
    EXPECT_NEAR(gate[0], 0.5f, 1e-3f);
    // Silence: back to 0 once the envelope is below the stop.
    std::vector<float> silent(block.size(), 0.0f);
    for (int i = 0; i < 30; ++i)
        bc->compute_gate_curve(silent.data(), 1, gate.data(), ones.data(), halves.data(),
                               kN - kHop);
    EXPECT_EQ(gate[kN - 1], 0.0f);
}

TEST_F(Container, HandedOverBandsSumToTheFirstContainersOutputWhateverTheBandCounts) {
    // The first container runs 3 bands and hands them over; the second runs
    // 5 and takes them as its band inputs. The bands the first did not run
    // reach the second as silence, not as what the area held before. (No
    // flat frequency response: the second would filter the bands it takes
    // by its own output weights.)
    settings.coupling = 0.0f;
    settings.flat_response = 0.0f;
    settings.band_count = 3;
    BandContainerSettings second = settings;
    second.band_count = 5;
    auto a = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
    a->transforms = test_fft_specs();
    auto b = std::make_unique<BandContainer>(uint8_t(0), &second, 60);
    b->transforms = test_fft_specs();
    std::vector<float> area(static_cast<std::size_t>(kContainerBands) * kPreSplitBandFloats,
                            1000.0f);
    const std::vector<std::pair<double, double>> tones = {{80.0, 5000.0}, {3000.0, 5000.0}};
    for (int64_t k = 0; k < 3; ++k) {
        make_block(k, tones);
        pool->reset();
        BandContainerCall call;
        call.block.format = &format;
        call.block.channels = 2;
        call.signal = block.data();
        call.combined_out = area.data();
        a->prepare(settings);
        a->process(call);
        const std::vector<float> first = block;
        std::fill(block.begin(), block.end(), 0.0f);
        call.combined_out = nullptr;
        call.combined_in = area.data();
        pool->reset();
        b->prepare(second);
        b->process(call);
        double worst = 0.0;
        for (int32_t c = 0; c < 2; ++c)
            for (int32_t i = 0; i < kN; ++i) {
                const std::size_t at = static_cast<std::size_t>(c) * kBandChannelFloats + i;
                worst = std::max(worst, static_cast<double>(std::fabs(block[at] - first[at])));
            }
        EXPECT_LT(worst, 0.05) << "block " << k;
    }
}

// A steady tone through the split of MB3's default bands, each band scaled
// by a fixed gain and the blocks overlap-added as the chain does: bands at
// unequal gains must not modulate the tone at the block rate, and each band
// heard alone keeps the response it has when split under the block's own
// window.
class SplitUnderTheWindow : public Container {
protected:
    void build_weights() {
        const float centres[] = {64.696342f, 82.505356f, 218.6714f, 634.72522f, 1885.8168f,
                                 4875.0957f, 15145.609f};
        const float left[] = {0, 3, 14, 16, 16, 16, 18};
        const float right[] = {5, 19, 23, 24, 24, 38, 23};
        settings.band_count = 7;
        settings.flat_response = 0.0f;
        for (int b = 0; b < 7; ++b) {
            settings.centre_frequency[b] = centres[b];
            settings.steepness_left[b] = left[b];
            settings.steepness_right[b] = right[b];
        }
        bc = std::make_unique<BandContainer>(uint8_t(0), &settings, 30);
        bc->transforms = test_fft_specs();
        make_block(0, {});
        run(*bc);
        split_windows.update(windows.get(), kN);
        ASSERT_NE(split_windows.into(), nullptr);
    }
    // The overlap-added output of `frames` blocks of a unit tone at `hz`,
    // band b scaled by gains[b], from the third block on.
    std::vector<double> overlap_add(double hz, const std::array<float, 7>& gains, bool under_root,
                                    int32_t frames) {
        std::vector<float> in(static_cast<std::size_t>(kPreSplitBandFloats), 0.0f);
        std::vector<float> spectrum(in.size()), weighted(in.size());
        std::vector<std::vector<float>> bands(7, std::vector<float>(in.size()));
        BandSplitJob job;
        job.fft = test_fft_specs()->spec(12);
        job.fft_size = kN;
        job.band_count = 7;
        job.input = in.data();
        job.spectrum = spectrum.data();
        job.weighted = weighted.data();
        job.weights = bc->split_row(0);
        job.into = under_root ? split_windows.into() : nullptr;
        job.back = under_root ? split_windows.back() : nullptr;
        for (int b = 0; b < 7; ++b) job.band_inputs[static_cast<std::size_t>(b)] = bands[b].data();
        std::vector<double> out(static_cast<std::size_t>((frames + 1) * kHop), 0.0);
        for (int32_t m = 0; m < frames; ++m) {
            for (int32_t i = 0; i < kN; ++i)
                in[i] = static_cast<float>(
                            std::sin(kTwoPi * hz * static_cast<double>(m * kHop + i) / kRate)) *
                        windows->analysis[i];
            split_channel(job, 0);
            for (int32_t i = 0; i < kN; ++i) {
                double y = 0.0;
                for (int b = 0; b < 7; ++b) y += static_cast<double>(gains[b]) * bands[b][i];
                out[static_cast<std::size_t>(m * kHop + i)] += y * windows->synthesis_ratio[i];
            }
        }
        return {out.begin() + 2 * kHop, out.begin() + frames * kHop};
    }
    // Blackman-Harris windowed amplitude of `y` at `hz`.
    static double level(const std::vector<double>& y, double hz) {
        const std::size_t n = y.size();
        double re = 0.0, im = 0.0, sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double k = kTwoPi * static_cast<double>(i) / static_cast<double>(n - 1);
            const double w = 0.35875 - 0.48829 * std::cos(k) + 0.14128 * std::cos(2.0 * k) -
                             0.01168 * std::cos(3.0 * k);
            const double ph = kTwoPi * hz * static_cast<double>(i) / kRate;
            re += w * y[i] * std::cos(ph);
            im -= w * y[i] * std::sin(ph);
            sum += w;
        }
        return 2.0 * std::hypot(re, im) / sum;
    }
    // The strongest sideband at hz +- k x the block rate (k = 1 .. 4), dBc.
    static double sidebands_db(const std::vector<double>& y, double hz) {
        const double carrier = level(y, hz);
        double worst = -300.0;
        for (int k = 1; k <= 4; ++k)
            for (int sign : {-1, 1}) {
                const double f = hz + sign * k * kRate / kHop;
                if (f > 5.0) worst = std::max(worst, 20.0 * std::log10(level(y, f) / carrier));
            }
        return worst;
    }

    std::unique_ptr<BandContainer> bc;
    SplitWindows split_windows;
};

TEST_F(SplitUnderTheWindow, BandsAtUnequalGainsAddUpSteadyAcrossBlocks) {
    // One band 10.5 dB below the others, at the tone (60 Hz lies on the
    // slopes of the two lowest bands, 1.8 bins apart; 1 kHz between bands 4
    // and 5). Split under the block's own window the tone comes out
    // modulated 31 to 60 dB down; under the root of the heard window the
    // spread cancels at first order and what is left is the second order of
    // the window's curvature over the bands' spread: at least 15 dB less,
    // and far less at 1 kHz, where the bands are many bins wide (limits 5 dB
    // above today's figures of -47.7, -53.6, -101.6 and -107.3 dBc).
    struct Case {
        double hz;
        int band;
        double limit_db;
    };
    const Case cases[] = {{60.0, 0, -42.0}, {60.0, 1, -48.0}, {1000.0, 3, -95.0},
                          {1000.0, 4, -100.0}};
    build_weights();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hz) + " Hz, band " + std::to_string(c.band + 1));
        std::array<float, 7> g{};
        g.fill(1.0f);
        g[static_cast<std::size_t>(c.band)] = 0.3f;
        const double plain = sidebands_db(overlap_add(c.hz, g, false, 40), c.hz);
        const double rooted = sidebands_db(overlap_add(c.hz, g, true, 40), c.hz);
        std::printf("[ split ] %.0f Hz, band %d at -10.5 dB: %.1f -> %.1f dBc\n", c.hz,
                    c.band + 1, plain, rooted);
        EXPECT_GT(plain, -60.0) << "the fault this guards against shows in the plain split";
        EXPECT_LT(rooted, c.limit_db);
        EXPECT_LT(rooted, plain - 15.0);
    }
    // Equal gains give the tone back untouched either way.
    std::array<float, 7> same{};
    same.fill(0.5f);
    EXPECT_LT(sidebands_db(overlap_add(60.0, same, true, 40), 60.0), -110.0);
}

TEST_F(SplitUnderTheWindow, EachBandKeepsItsResponse) {
    // Each band heard alone on steady tones across the bands: within 0.1 dB
    // of its response split under the block's own window wherever the band
    // is above -40 dB (the two differ only by the window's spread of each
    // block, which a steady tone averages out).
    build_weights();
    const double tones[] = {30, 50, 64.7, 73, 82.5, 120, 218.7, 400, 634.7, 1000, 1885.8,
                            3000, 4875, 8000, 15145};
    for (int b = 0; b < 7; ++b) {
        std::array<float, 7> g{};
        g[static_cast<std::size_t>(b)] = 1.0f;
        for (double hz : tones) {
            const double before = level(overlap_add(hz, g, false, 12), hz);
            const double after = level(overlap_add(hz, g, true, 12), hz);
            if (before < 0.01) continue;
            EXPECT_NEAR(20.0 * std::log10(after / before), 0.0, 0.1)
                << "band " << b + 1 << " at " << hz << " Hz";
        }
    }
}

}  // namespace
}  // namespace vantrel
