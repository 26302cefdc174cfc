// "Dovo Duze": harmonics of the low end added under the block, measured on
// continuous signals streamed through the stage block by block.
#include "modules/restore/dovo_duze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#include "settings/band_settings.h"
#include "engine/dsp/spectral_filter_module.h"
#include "tests/modules/stereo/stereo_fixture.h"
#include "tests/support/lane_thread_jobs.h"

namespace vantrel {
namespace {

using stereo_test::amplitude_at;
using stereo_test::db;
using stereo_test::Signal;
using stereo_test::sine;
using stereo_test::kStride;

class DovoDuzeTest : public stereo_test::StereoTest {
protected:
    void SetUp() override {
        StereoTest::SetUp();
        settings_.BiyfOn12 = 1;
        module_ = std::make_unique<TrueBass>(&settings_);
    }
    // The stage over the signals with the given band switches, set up first
    // (unless `set_up` is false) for the settings as they stand.
    std::vector<Signal> run(const std::vector<Signal>& in, std::array<uint8_t, 2> bands,
                            float highpass = 0.0f, bool set_up = true) {
        if (set_up) module_->prepare(settings_);
        return stream(in, [&] {
            TrueBassCall a = block_call<TrueBassCall>(static_cast<int>(in.size()));
            a.band_on = bands;
            a.highpass_cut = highpass;
            a.highpass_record = &record_;
            module_->process(a);
        });
    }
    DovoDuzeSettings settings_;
    std::unique_ptr<TrueBass> module_;
    float record_ = -1.0f;
};

TEST_F(DovoDuzeTest, ASineOf55HzGainsOddHarmonicsAtAControlledLevel) {
    // x |x| and x / sqrt(1 + |x|) are odd functions: a sine gains its odd
    // harmonics only. The band's low end reaches up to its peak frequency,
    // so with the peak at 400 Hz the 3rd and 5th harmonics of 55 Hz pass;
    // the deviation limit (pre-ringing filter level) sets how far the added
    // signal may go, and the bin limiter holds the harmonics above the
    // input's own content under the input's falling spectrum.
    // For a loud tone the signed square and its re-compression nearly
    // cancel away from the zero crossings, so the harmonics stay some 55 dB
    // down; a limit below that deviation lowers them, no limit removes them.
    struct Case {
        float drop, level;
        double h3_min, h3_max;  // the added 3rd harmonic, dB re the input
    };
    const Case cases[] = {
        {0.0f, 0.3f, -70.0, -45.0},       // harmonics free
        {0.0f, 0.00002f, -200.0, -66.0},  // the limit lowers them
        {0.0f, 0.0f, -200.0, -150.0},     // no deviation allowed: nothing added
        {1.5f, 0.3f, -200.0, -66.0},      // the bin limiter on
    };
    const std::size_t n = 20 * 2048 + 4096;
    const double A = 8000.0;
    const Signal x = sine(n, 55.0, A);
    const std::size_t from = 8 * 2048, count = 10 * 2048;
    settings_.bands[0].peak_frequency = 400.0f;
    settings_.bands[0].look_at_up_to = 2.0f;
    for (const Case& c : cases) {
        settings_.bands[0].drop_steepness = c.drop;
        settings_.bands[0].pre_ringing_level = c.level;
        module_->reset();
        const std::vector<Signal> y = run({x, x}, {1, 0});
        Signal d(n);
        for (std::size_t i = 0; i < n; ++i) d[i] = y[0][i] - x[i];
        const double h2 = db(amplitude_at(d, from, count, 110.0) / A);
        const double h3 = db(amplitude_at(d, from, count, 165.0) / A);
        const double h4 = db(amplitude_at(d, from, count, 220.0) / A);
        const double h5 = db(amplitude_at(d, from, count, 275.0) / A);
        std::printf(
            "[ dovo duze ] drop %.1f, level %g: added 2nd %.1f, 3rd %.1f, 4th %.1f, 5th %.1f dB\n",
            c.drop, c.level, h2, h3, h4, h5);
        EXPECT_GT(h3, c.h3_min);
        EXPECT_LT(h3, c.h3_max);
        if (&c == &cases[0]) {
            EXPECT_GT(h5, -70.0);
            EXPECT_LT(h2, h3 - 20.0);
            EXPECT_LT(h4, h3 - 20.0);
        }
        // The second channel carries the same.
        EXPECT_NEAR(amplitude_at(y[1], from, count, 165.0), amplitude_at(y[0], from, count, 165.0),
                    1e-3 * A);
    }
    EXPECT_FLOAT_EQ(record_, 0.0f);
}

TEST_F(DovoDuzeTest, SilenceStaysSilentAndSwitchedOffBandsLeaveTheBlock) {
    const std::size_t n = 8 * 2048 + 4096;
    const Signal zero(n, 0.0f);
    for (auto bands : {std::array<uint8_t, 2>{1, 1}, std::array<uint8_t, 2>{0, 1},
                       std::array<uint8_t, 2>{1, 0}}) {
        const std::vector<Signal> y = run({zero, zero}, bands, 100.0f);
        for (float v : y[0]) ASSERT_EQ(v, 0.0f);
    }
    // Both switches off: the block is bit for bit the input and the record
    // reads 0.
    const Signal x = sine(n, 55.0, 8000.0);
    pool_->reset();
    for (int i = 0; i < 4096; ++i) channel(0)[i] = x[i], channel(1)[i] = -x[i];
    const std::vector<float> before = block_;
    TrueBassCall a = block_call<TrueBassCall>();
    a.highpass_record = &record_;
    a.highpass_cut = 50.0f;
    module_->process(a);
    EXPECT_EQ(std::memcmp(before.data(), block_.data(), before.size() * sizeof(float)), 0);
    EXPECT_EQ(record_, 0.0f);
    EXPECT_EQ(pool_->stack_top(), -1);  // nothing claimed
}

TEST_F(DovoDuzeTest, DifferenceOfOneBandSelectsItsOutputAndTheHighpassRecordFollowsTheCut) {
    const std::size_t n = 16 * 2048 + 4096;
    const Signal x = sine(n, 55.0, 8000.0);
    const std::size_t from = 8 * 2048, count = 6 * 2048;
    // Band 2 alone against both bands with only band 2's "Difference" (and
    // the diagnostic switch): the same added signal.
    const std::vector<Signal> alone = run({x}, {0, 1});
    settings_.bands[1].difference = 1;
    module_->prepare(settings_);
    const std::vector<Signal> selected = stream({x}, [&] {
        TrueBassCall a = block_call<TrueBassCall>(1);
        a.band_on = {1, 1};
        a.diagnostic = 1;
        module_->process(a);
    });
    const double h_alone = amplitude_at(alone[0], from, count, 165.0);
    EXPECT_GT(h_alone, 1.0);
    EXPECT_NEAR(amplitude_at(selected[0], from, count, 165.0), h_alone, 0.05 * h_alone);
    settings_.bands[1].difference = 0;
    // With a highpass the record reads the cut.
    run({x}, {1, 1}, 40.0f);
    EXPECT_FLOAT_EQ(record_, 40.0f);
}

TEST_F(DovoDuzeTest, ItsMeterSumsTheProgrammeAndWhatEachBandAdds) {
    // Band 1 alone on a 55 Hz sine: per channel the energy of the block it
    // was added to and of what it added (the block after minus before), over
    // the blocks until the reader's request; band 2's sums stay 0.
    module_->prepare(settings_);
    const Signal x = sine(4 * 4096, 55.0, 8000.0);
    double programme[2] = {}, added[2] = {};
    for (int b = 0; b < 3; ++b) {
        pool_->reset();
        for (int i = 0; i < 4096; ++i) {
            channel(0)[i] = x[b * 2048 + i];
            channel(1)[i] = -0.5f * x[b * 2048 + i];
        }
        const std::vector<float> before = block_;
        TrueBassCall a = block_call<TrueBassCall>();
        a.band_on = {1, 0};
        module_->process(a);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 4096; ++i) {
                const double w = before[c * kStride + i];
                const double d = double{channel(c)[i]} - w;
                programme[c] += w * w;
                added[c] += d * d;
            }
    }
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GT(added[c], 0.0);
        EXPECT_NEAR(module_->meter_sums[2 * c].get(), programme[c], 1e-5 * programme[c]);
        EXPECT_NEAR(module_->meter_sums[2 * c + 1].get(), added[c], 1e-3 * added[c]);
        EXPECT_EQ(module_->meter_sums[4 + 2 * c].get(), 0.0f);
        EXPECT_EQ(module_->meter_sums[4 + 2 * c + 1].get(), 0.0f);
    }
    // The request clears the sums at the next block.
    module_->restart_meters.ask();
    pool_->reset();
    std::fill(block_.begin(), block_.end(), 0.0f);
    TrueBassCall a = block_call<TrueBassCall>();
    a.band_on = {1, 0};
    module_->process(a);
    EXPECT_EQ(module_->meter_sums[0].get(), 0.0f);
    EXPECT_FALSE(module_->restart_meters.pending());
}

TEST_F(DovoDuzeTest, ExtremeFrequencySettingsStayInsideTheSpectrum) {
    // Peak frequency, look-up factor and voice start beyond the spectrum,
    // zero, negative or not a number: the band stays finite and inside its
    // arrays.
    const float cases[][4] = {{24000.0f, 128.0f, 24000.0f, 10.0f},
                              {0.0f, 0.0f, 0.0f, 0.0f},
                              {-50.0f, -3.0f, -160.0f, 1.5f},
                              {NAN, INFINITY, NAN, INFINITY}};
    const std::size_t n = 4 * 2048 + 4096;
    const Signal x = sine(n, 55.0, 8000.0);
    for (const auto& c : cases) {
        for (auto& b : settings_.bands) {
            b.peak_frequency = c[0];
            b.look_at_up_to = c[1];
            b.voice_start_frequency = c[2];
            b.drop_steepness = c[3];
        }
        const std::vector<Signal> y = run({x, x}, {1, 1});
        for (float v : y[0]) ASSERT_TRUE(std::isfinite(v)) << c[0];
    }
}

TEST_F(DovoDuzeTest, RunsWithTheSettingsItsSetUpStepTook) {
    // The 55 Hz tone of the harmonics test with its harmonics free: a
    // record that then allows no deviation changes nothing before the next
    // set-up step (the same bytes), and after it nothing is added.
    const std::size_t n = 12 * 2048 + 4096;
    const double A = 8000.0;
    const Signal x = sine(n, 55.0, A);
    settings_.bands[0].peak_frequency = 400.0f;
    settings_.bands[0].look_at_up_to = 2.0f;
    settings_.bands[0].pre_ringing_level = 0.3f;
    const std::vector<Signal> free = run({x, x}, {1, 0});
    module_ = std::make_unique<TrueBass>(&settings_);
    settings_.bands[0].pre_ringing_level = 0.0f;
    const std::vector<Signal> stale = run({x, x}, {1, 0}, 0.0f, false);
    ASSERT_EQ(stale[0].size(), free[0].size());
    EXPECT_EQ(std::memcmp(stale[0].data(), free[0].data(), free[0].size() * sizeof(float)), 0);
    const std::vector<Signal> held = run({x, x}, {1, 0});
    Signal d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = held[0][i] - x[i];
    EXPECT_LT(db(amplitude_at(d, 8 * 2048, 2 * 2048, 165.0) / A), -150.0);
}

// The stage split at the block order against the stage in one piece. Each
// block has a buffer of its own (a chain's); the one-piece stage runs every
// block to the end before the next, the split stage runs the next block's
// lead-in and analysis on its lane before this block's process, as the
// chain's sections let it. Both bands are on with the bin limiter and a
// deviation limit that acts; between blocks the settings change (with no
// block in flight, as the configuration step waits for that) and band 2 is
// off for a few blocks, so its lead-in falls behind band 1's.
class DovoDuzeSplit : public DovoDuzeTest {
protected:
    static constexpr int kBlocks = 12;
    static constexpr int kLanes = 3;
    void SetUp() override {
        DovoDuzeTest::SetUp();
        settings_.bands[0].enabled = settings_.bands[1].enabled = 1;
        settings_.bands[0].peak_frequency = 56.0f;
        settings_.bands[0].look_at_up_to = 6.0f;
        settings_.bands[1].peak_frequency = 85.0f;
        settings_.bands[1].upper_slope = 96.0f;
        settings_.bands[0].pre_ringing_level = settings_.bands[1].pre_ringing_level = 0.05f;
        // A loud bass tone under a quieter one and a low-level ramp: the
        // deviation limit and the bin limiter both act.
        const std::size_t n = static_cast<std::size_t>(kBlocks) * 2048 + 4096;
        const Signal a = sine(n, 55.0, 9000.0), b = sine(n, 130.0, 3000.0, 44100.0, 1.0);
        left_.resize(n);
        right_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const float ramp = static_cast<float>(i % 97) * 4.0f;
            left_[i] = a[i] + b[i] + ramp;
            right_[i] = 0.7f * a[i] - b[i];
        }
    }
    // Block k's windowed input into `buffer`.
    void cut(int k, std::vector<float>& buffer) const {
        const float* u = format_.windows->analysis;
        for (int i = 0; i < format_.size; ++i) {
            buffer[static_cast<std::size_t>(i)] = left_[k * 2048 + i] * u[i];
            buffer[static_cast<std::size_t>(kStride + i)] = right_[k * 2048 + i] * u[i];
        }
    }
    TrueBassCall call_on(std::vector<float>& buffer, uint8_t* toggle, int k, int32_t lane) {
        TrueBassCall a;
        a.block = env(2);
        a.signal = buffer.data();
        a.toggle = toggle;
        a.band_on = {1, static_cast<uint8_t>(k >= 5 && k < 8 ? 0 : 1)};
        a.lane = lane;
        return a;
    }
    // The settings from block `k` on (the change at block 5).
    void settings_for(int k) {
        if (k != 5) return;
        settings_.bands[0].peak_frequency = 70.0f;
        settings_.bands[0].pre_ringing_level = 0.1f;
        settings_.bands[1].drop_steepness = 2.5f;
    }
    // Every block through the stage in one piece (set up without its tables:
    // the drop envelope's weights computed where they are used).
    std::vector<std::vector<float>> one_piece() {
        TrueBass stage(&settings_);
        std::vector<std::vector<float>> out;
        uint8_t toggle = 0;
        for (int k = 0; k < kBlocks; ++k) {
            settings_for(k);
            if (k == 0 || k == 5) stage.prepare(settings_);
            std::vector<float> buffer(8 * kStride, 0.0f);
            cut(k, buffer);
            stage.process(call_on(buffer, &toggle, k, -1));
            out.push_back(buffer);
        }
        return out;
    }
    std::vector<float> left_, right_;
};

TEST_F(DovoDuzeSplit, TheStageSplitAtTheBlockOrderGivesTheBytesOfTheStageInOnePiece) {
    const DovoDuzeSettings first = settings_;
    const std::vector<std::vector<float>> want = one_piece();
    settings_ = first;
    TrueBass stage(&settings_);
    std::vector<std::vector<float>> buffers(kLanes, std::vector<float>(8 * kStride, 0.0f));
    uint8_t toggle = 0;
    auto ahead = [&](int k) {
        std::vector<float>& buffer = buffers[static_cast<std::size_t>(k % kLanes)];
        cut(k, buffer);
        const TrueBassCall a = call_on(buffer, &toggle, k, k % kLanes);
        stage.take_lead_in(a);
        stage.analyse(a);
    };
    for (int k = 0; k < kBlocks; ++k) {
        settings_for(k);
        if (k == 0 || k == 5) {
            stage.prepare(settings_);
            stage.prepare_tables(format_);
            ahead(k);
        }
        // the next block's lead-in and analysis ahead of this block's rest
        // (not across the settings change)
        if (k + 1 < kBlocks && k + 1 != 5) ahead(k + 1);
        std::vector<float>& buffer = buffers[static_cast<std::size_t>(k % kLanes)];
        stage.process(call_on(buffer, &toggle, k, k % kLanes));
        ASSERT_EQ(0, std::memcmp(want[static_cast<std::size_t>(k)].data(), buffer.data(),
                                 sizeof(float) * buffer.size()))
            << "block " << k;
    }
    // The stage added something: the comparison is not one of unchanged blocks.
    std::vector<float> input(8 * kStride, 0.0f);
    cut(3, input);
    EXPECT_NE(0, std::memcmp(input.data(), want[3].data(), sizeof(float) * input.size()));
}

TEST_F(DovoDuzeSplit, AProcessWithoutTheBlocksAnalysisOnItsLaneRunsTheStageInOnePiece) {
    // A lane whose block had no lead-in (or only a lead-in) is made good by
    // process(): the lead-in is taken once, and the bytes are the one-piece
    // stage's. Lane numbers outside the chains' run the stage in one piece.
    const DovoDuzeSettings first = settings_;
    const std::vector<std::vector<float>> want = one_piece();
    settings_ = first;
    TrueBass stage(&settings_);
    uint8_t toggle = 0;
    for (int k = 0; k < kBlocks; ++k) {
        settings_for(k);
        if (k == 0 || k == 5) stage.prepare(settings_);
        std::vector<float> buffer(8 * kStride, 0.0f);
        cut(k, buffer);
        const int32_t lanes[] = {1, 2, -1, TrueBassBand::kLanes, 99};
        const int32_t lane = lanes[k % 5];
        const TrueBassCall a = call_on(buffer, &toggle, k, lane);
        if (k % 5 == 1) stage.take_lead_in(a);  // the analysis left to process()
        stage.process(a);
        ASSERT_EQ(0, std::memcmp(want[static_cast<std::size_t>(k)].data(), buffer.data(),
                                 sizeof(float) * buffer.size()))
            << "block " << k << " on lane " << lane;
    }
}

TEST_F(DovoDuzeSplit, TheNextBlocksLeadInAndAnalysisRunBesideTheRestOfTheBlockBefore) {
    // Two threads as two chains: while one runs block k's ordered rest, the
    // other takes block k + 1's lead-in and analyses it on its own lane;
    // both start together. The bytes are those of the one-piece stage (and
    // the thread sanitizer build sees whatever the two share unordered).
    const DovoDuzeSettings first = settings_;
    const std::vector<std::vector<float>> want = one_piece();
    settings_ = first;
    TrueBass stage(&settings_);
    stage.prepare(settings_);
    stage.prepare_tables(format_);
    std::vector<std::vector<float>> buffers(2, std::vector<float>(8 * kStride, 0.0f));
    uint8_t toggle = 0;
    const int blocks = 5;  // before the settings change
    cut(0, buffers[0]);
    {
        const TrueBassCall a = call_on(buffers[0], &toggle, 0, 0);
        stage.take_lead_in(a);
        stage.analyse(a);
    }
    for (int k = 0; k < blocks; ++k) {
        std::vector<float>& now = buffers[static_cast<std::size_t>(k & 1)];
        std::vector<float>& next = buffers[static_cast<std::size_t>((k + 1) & 1)];
        if (k + 1 < blocks) cut(k + 1, next);
        std::latch start(2);
        std::thread ahead([&] {
            start.arrive_and_wait();
            if (k + 1 >= blocks) return;
            uint8_t unused = 0;
            const TrueBassCall a = call_on(next, &unused, k + 1, (k + 1) & 1);
            stage.take_lead_in(a);
            stage.analyse(a);
        });
        start.arrive_and_wait();
        stage.process(call_on(now, &toggle, k, k & 1));
        ahead.join();
        ASSERT_EQ(0, std::memcmp(want[static_cast<std::size_t>(k)].data(), now.data(),
                                 sizeof(float) * now.size()))
            << "block " << k;
    }
}

class DovoDuzeWorkers : public DovoDuzeSplit {
protected:
    static constexpr int32_t kJob = 80;
    struct Geometry {
        int order, size, overlap;
        float rate;
    };
    // The programme through `stage` split at the block order (lead-in,
    // analysis, rest; block k on lane k % 3) with `channels` channels, the
    // geometry `first` for blocks 0..5 and `then` after (the bands' tables
    // made for `first`), through `jobs` (null: none). Every block's bytes;
    // the windowed input of each block in `inputs`.
    std::vector<std::vector<float>> run_split(TrueBass& stage, int channels, Geometry first,
                                              Geometry then, WorkerJobs* jobs, bool use_workers,
                                              std::vector<std::vector<float>>* inputs = nullptr) {
        stage.prepare(settings_);
        set_format(first.order, first.size, first.overlap, first.rate);
        stage.prepare_tables(format_);
        std::vector<std::vector<float>> out;
        uint8_t toggle = 0;
        std::size_t start = 0;
        for (int k = 0; k < kBlocks; ++k) {
            if (k == 6) set_format(then.order, then.size, then.overlap, then.rate);
            std::vector<float> buffer(8 * kStride, 0.0f);
            const float* u = format_.windows->analysis;
            for (int c = 0; c < channels; ++c) {
                const std::vector<float>& x = c % 2 == 0 ? left_ : right_;
                for (int i = 0; i < format_.size; ++i)
                    buffer[static_cast<std::size_t>(c * kStride + i)] = x[start + i] * u[i];
            }
            if (inputs != nullptr) inputs->push_back(buffer);
            start += static_cast<std::size_t>(format_.size - format_.overlap);
            const int32_t lane = k % 3;
            if (auto* l = dynamic_cast<LaneThreadJobs*>(jobs)) l->lane = lane;
            TrueBassCall a = call_on(buffer, &toggle, k, lane);
            a.block.channels = channels;
            a.block.jobs = jobs;
            a.use_workers = use_workers;
            pool_->reset();
            stage.take_lead_in(a);
            stage.analyse(a);
            stage.process(a);
            out.push_back(buffer);
        }
        return out;
    }
};

TEST_F(DovoDuzeWorkers, ChannelOneOnTheWorkerGivesTheBytesOfBothChannelsOnTheCaller) {
    // Each case runs the stage once without workers and once with channel 1
    // on a worker thread beside the caller's channels; every block's bytes
    // match. Mono and the worker switch off post nothing; three channels
    // keep channel 2 on the caller. The geometry changes at block 6 (block
    // size and rate), away from the tables the set-up made.
    const Geometry g12{12, 4096, 2048, 44100.0f}, g11{11, 2048, 1024, 48000.0f},
        g12b{12, 4096, 2048, 32000.0f};
    struct Case {
        const char* name;
        int channels;
        Geometry first, then;
        bool use_workers;
        int posts;  // jobs posted over the run
    };
    const Case cases[] = {
        {"stereo, 4096 to 2048 at 48 kHz", 2, g12, g11, true, kBlocks},
        {"stereo, 2048 to 4096 at 32 kHz", 2, g11, g12b, true, kBlocks},
        {"three channels", 3, g12, g11, true, kBlocks},
        {"mono", 1, g12, g11, true, 0},
        {"worker switch off", 2, g12, g11, false, 0},
    };
    const DovoDuzeSettings first = settings_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_ = first;
        TrueBass alone(&settings_, kJob);
        std::vector<std::vector<float>> inputs;
        const auto want = run_split(alone, c.channels, c.first, c.then, nullptr, true, &inputs);
        TrueBass split(&settings_, kJob);
        LaneThreadJobs jobs([&split](int32_t lane) { split.analyse_lane_channel(lane, 1); }, false);
        const auto got = run_split(split, c.channels, c.first, c.then, &jobs, c.use_workers);
        EXPECT_EQ(jobs.posts, c.posts);
        if (c.posts > 0) {
            EXPECT_EQ(jobs.last_code, kJob);
            EXPECT_EQ(jobs.posted_channels, 2);  // wakes the worker of channel 1 alone
            EXPECT_NE(jobs.worker_id, std::this_thread::get_id());
        }
        for (int k = 0; k < kBlocks; ++k) {
            const auto& w = want[static_cast<std::size_t>(k)];
            const auto& g = got[static_cast<std::size_t>(k)];
            ASSERT_EQ(0, std::memcmp(w.data(), g.data(), sizeof(float) * w.size()))
                << "block " << k;
        }
        // The stage added harmonics to every channel in use, on both
        // geometries: the comparison is not one of untouched channels.
        for (int k : {3, 9})
            for (int ch = 0; ch < c.channels; ++ch)
                EXPECT_NE(0, std::memcmp(inputs[static_cast<std::size_t>(k)].data() + ch * kStride,
                                         want[static_cast<std::size_t>(k)].data() + ch * kStride,
                                         sizeof(float) * static_cast<std::size_t>(2048)))
                    << "block " << k << " channel " << ch;
    }
}

TEST_F(DovoDuzeWorkers, WithoutAJobCodeOrAWorkerTheCallerRunsEveryChannel) {
    // A stage built without a job code, or a chain whose workers take none
    // of the block's channels, posts nothing and gives the same bytes.
    struct NoWorkers final : public WorkerJobs {
        void post(int32_t, int32_t) override { ++posts; }
        void wait(int32_t) override { ++waits; }
        int32_t workers_for(int32_t) const override { return 0; }
        int posts = 0, waits = 0;
    };
    const Geometry g12{12, 4096, 2048, 44100.0f}, g11{11, 2048, 1024, 48000.0f};
    const DovoDuzeSettings first = settings_;
    TrueBass alone(&settings_, kJob);
    const auto want = run_split(alone, 2, g12, g11, nullptr, true);
    auto same = [&](const std::vector<std::vector<float>>& got) {
        for (int k = 0; k < kBlocks; ++k) {
            const auto& w = want[static_cast<std::size_t>(k)];
            const auto& g = got[static_cast<std::size_t>(k)];
            ASSERT_EQ(0, std::memcmp(w.data(), g.data(), sizeof(float) * w.size()))
                << "block " << k;
        }
    };
    settings_ = first;
    TrueBass no_code(&settings_);
    LaneThreadJobs jobs([&no_code](int32_t lane) { no_code.analyse_lane_channel(lane, 1); }, false);
    same(run_split(no_code, 2, g12, g11, &jobs, true));
    EXPECT_EQ(jobs.posts, 0);
    settings_ = first;
    TrueBass no_worker(&settings_, kJob);
    NoWorkers none;
    same(run_split(no_worker, 2, g12, g11, &none, true));
    EXPECT_EQ(none.posts, 0);
    EXPECT_EQ(none.waits, 0);
}

// What the stage hands the spectral highpass step of its bands' sum: the
// filter with the rate and order it has at the call, and the setting.
struct SumFilterRun {
    const SpectralFilterModule* filter;
    float rate;
    int32_t order;
    float highpass_hz;
    uint8_t highpass_on;
};
std::vector<SumFilterRun> sum_filter_runs;

void record_sum_filter_run(SpectralFilterModule& filter, const ModuleContextPair&, float*, int32_t,
                           uint8_t*, const SpectralFilterSetting& setting) {
    sum_filter_runs.push_back(
        {&filter, filter.rate, filter.fft_order, setting.highpass_hz, setting.highpass_on});
}

TEST_F(DovoDuzeTest, TheSumsSpectralHighpassRunsAtTheGeometryOfTheStagesSetUp) {
    // The stage's spectral highpass runs on the filter and geometry its
    // set-up took: a stream format rewritten afterwards changes neither the
    // filter's rate nor its order until the next set-up, which takes them;
    // a geometry below order 11 has no spectral highpass.
    SpectralFilterModule filter(0, 0, 0, uint8_t{0});
    settings_.BiyfHPF = 0.5f;
    module_->prepare(settings_);
    const auto run_block = [&] {
        sum_filter_runs.clear();
        pool_->reset();
        for (int i = 0; i < format_.size; ++i) channel(0)[i] = channel(1)[i] = 1000.0f;
        TrueBassCall a = block_call<TrueBassCall>();
        a.band_on = {1, 0};
        a.highpass_cut = 100.0f;
        a.spectral_lowpass = &record_sum_filter_run;
        module_->process(a);
    };
    struct Geometry {
        int order, size, overlap;
        float rate;
    };
    const Geometry first{12, 4096, 2048, 44100.0f};
    const Geometry second{11, 2048, 1024, 32000.0f};
    const auto expect_one_run_at = [&](const Geometry& g) {
        ASSERT_EQ(sum_filter_runs.size(), 1u);
        const SumFilterRun& r = sum_filter_runs[0];
        EXPECT_EQ(r.filter, &filter);
        EXPECT_EQ(r.rate, g.rate);
        EXPECT_EQ(r.order, g.order);
        EXPECT_EQ(r.highpass_hz, 0.5f * 100.0f);  // the cut relative to the output highpass
        EXPECT_EQ(r.highpass_on, 1);
    };
    set_format(first.order, first.size, first.overlap, first.rate);
    module_->prepare_sum_filter(format_, &filter);
    set_format(second.order, second.size, second.overlap, second.rate);
    run_block();
    {
        SCOPED_TRACE("the format rewritten after the set-up");
        expect_one_run_at(first);
    }
    module_->prepare_sum_filter(format_, &filter);
    run_block();
    {
        SCOPED_TRACE("the next set-up");
        expect_one_run_at(second);
    }
    set_format(10, 1024, 512, 44100.0f);
    module_->prepare_sum_filter(format_, &filter);
    run_block();
    EXPECT_TRUE(sum_filter_runs.empty()) << "order 10";
}

// The band's slopes and drop weights made at set-up against the same made
// per block (a stage without its tables), bit for bit, over band shapes from
// a peak near 0 Hz to one near half the rate, gentle and steep slopes, and
// the bin limiter on and off.
TEST_F(DovoDuzeTest, TablesMadeAtSetUpGiveTheBytesOfThoseMadePerBlock) {
    struct Case {
        const char* name;
        float peak_frequency, upper_slope, look_at_up_to, drop_steepness;
    };
    const Case cases[] = {
        {"typical", 60.0f, 24.0f, 4.0f, 1.5f},
        {"low peak, wide look", 8.0f, 6.0f, 40.0f, 0.0f},
        {"steep", 120.0f, 96.0f, 2.0f, 3.0f},
        {"peak near half the rate", 21000.0f, 12.0f, 1.5f, 0.5f},
    };
    const std::size_t n = 6 * 2048 + 4096;
    const Signal a = sine(n, 55.0, 9000.0), b = sine(n, 310.0, 2000.0, 44100.0, 0.5);
    Signal right(n);
    for (std::size_t i = 0; i < n; ++i) right[i] = 0.6f * a[i] - b[i];
    Signal left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = a[i] + b[i];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int band = 0; band < 2; ++band) {
            DovoDuzeBand& s = settings_.bands[band];
            s.enabled = 1;
            s.peak_frequency = c.peak_frequency;
            s.upper_slope = c.upper_slope;
            s.look_at_up_to = c.look_at_up_to;
            s.drop_steepness = c.drop_steepness;
            s.pre_ringing_level = 0.05f;
        }
        module_ = std::make_unique<TrueBass>(&settings_);
        const std::vector<Signal> per_block = run({left, right}, {1, 1});
        module_ = std::make_unique<TrueBass>(&settings_);
        module_->prepare(settings_);
        module_->prepare_tables(format_);
        const std::vector<Signal> made = run({left, right}, {1, 1}, 0.0f, false);
        for (int ch = 0; ch < 2; ++ch) {
            ASSERT_EQ(made[ch].size(), per_block[ch].size());
            EXPECT_EQ(0, std::memcmp(made[ch].data(), per_block[ch].data(),
                                     made[ch].size() * sizeof(float)))
                << "channel " << ch;
        }
        double added = 0.0;
        for (std::size_t i = 0; i < n; ++i) added += std::fabs(made[0][i] - left[i]);
        EXPECT_GT(added, 0.0) << "the bands add something";
    }
}

}  // namespace
}  // namespace vantrel
