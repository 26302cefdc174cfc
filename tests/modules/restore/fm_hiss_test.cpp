// The FM hiss remover on a stream of the chain's blocks: with nothing to
// remove it gives the input back (frames, means and the circular block
// join add up), "Difference" then gives silence, and on a mono programme
// with independent hiss on the two channels it lowers the hiss (the side
// signal) and keeps the programme (the mid signal). Blocks shorter than a
// long frame are one frame each.
#include "modules/restore/fm_hiss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/block_helpers.h"
#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using stereo_test::db;
using stereo_test::rms;
using stereo_test::Signal;

constexpr double kTwoPi = 6.283185307179586;

class FmHissTest : public stereo_test::StereoTest {
protected:
    // The stream through the module, set up first (unless `set_up` is
    // false) for the settings as they stand.
    std::vector<Signal> run(const std::vector<Signal>& in, uint8_t difference = 0,
                            bool set_up = true) {
        if (set_up) module_->prepare(settings_);
        std::vector<float> pairs(2 * 4096);
        return stream(in, [&] {
            const int N = format_.size;
            for (int i = 0; i < N; ++i) {
                pairs[2 * i] = channel(0)[i];
                pairs[2 * i + 1] = channel(1)[i];
            }
            HissCall a;
            a.block = env(2);
            a.pairs = pairs.data();
            a.difference = difference;
            module_->remove_hiss(a);
            for (int i = 0; i < N; ++i) {
                channel(0)[i] = pairs[2 * i];
                channel(1)[i] = pairs[2 * i + 1];
            }
        });
    }
    // A programme of `seconds`: a 440 Hz tone of `tone` on both channels
    // and independent white hiss of `hiss` (RMS, 16-bit units) on each.
    std::vector<Signal> programme(double seconds, double tone, double hiss) {
        const auto n = static_cast<std::size_t>(seconds * 44100.0);
        std::vector<Signal> x(2, Signal(n));
        Rand15 r(7);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = tone * std::sin(kTwoPi * 440.0 * double(i) / 44100.0);
            for (int c = 0; c < 2; ++c)
                x[std::size_t(c)][i] =
                    static_cast<float>(t + hiss * std::sqrt(3.0) * (r.next() - 16383.5) / 16383.5);
        }
        return x;
    }
    static Signal side(const std::vector<Signal>& x) {
        Signal s(x[0].size());
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * (x[0][i] - x[1][i]);
        return s;
    }
    static Signal mid(const std::vector<Signal>& x) {
        Signal s(x[0].size());
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * (x[0][i] + x[1][i]);
        return s;
    }
    FmHissSettings settings_;
    std::unique_ptr<FhModule> module_ = std::make_unique<FhModule>(&settings_);
};

// Nothing removed: after the first block (whose start the module spends
// filling and clearing its rings once) the stream comes back unchanged.
TEST_F(FmHissTest, WithNothingToRemoveTheStreamComesBack) {
    settings_.FmHiRed = 0.0f;
    const std::vector<Signal> x = programme(3.0, 6000.0, 300.0);
    const std::vector<Signal> y = run(x);
    const std::size_t from = 3 * 4096, to = x[0].size() - 4096;
    double worst = 0.0;
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = from; i < to; ++i)
            worst = std::max(worst, double(std::abs(y[std::size_t(c)][i] - x[std::size_t(c)][i])));
    EXPECT_LT(worst, 0.05) << "16-bit units";

    module_ = std::make_unique<FhModule>(&settings_);
    const std::vector<Signal> d = run(x, 1);
    EXPECT_LT(rms(d[0], from, to - from), 0.05);
}

TEST_F(FmHissTest, RunsWithTheSettingsItsSetUpStepTook) {
    // Built to remove the default 150 %, then "FM reduce" set to 0 in the
    // record: the stream comes out as before (the same bytes) until the
    // next set-up step, after which it comes back unchanged.
    const std::vector<Signal> x = programme(3.0, 6000.0, 300.0);
    const std::vector<Signal> reduced = run(x);
    module_ = std::make_unique<FhModule>(&settings_);
    settings_.FmHiRed = 0.0f;
    const std::vector<Signal> stale = run(x, 0, false);
    for (int c = 0; c < 2; ++c) EXPECT_EQ(stale[std::size_t(c)], reduced[std::size_t(c)]) << c;
    module_ = std::make_unique<FhModule>(nullptr);
    const std::vector<Signal> y = run(x);
    const std::size_t from = 3 * 4096, to = x[0].size() - 4096;
    double worst = 0.0;
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = from; i < to; ++i)
            worst = std::max(worst, double(std::abs(y[std::size_t(c)][i] - x[std::size_t(c)][i])));
    EXPECT_LT(worst, 0.05) << "16-bit units";
}

// "FM reduce" sets how much of the disagreement goes: the default 150 %
// and twice that, each against the input after the level history (2.5 s)
// has filled.
TEST_F(FmHissTest, HissBetweenTheChannelsGoesAndTheProgrammeStays) {
    struct Case {
        float reduce;
        double side_db;  // at most
    };
    const Case cases[] = {{150.0f, -2.5}, {300.0f, -4.0}};
    const std::vector<Signal> x = programme(8.0, 6000.0, 300.0);
    const std::size_t from = 4 * 44100, count = 3 * 44100;
    for (const Case& c : cases) {
        settings_.FmHiRed = c.reduce;
        module_ = std::make_unique<FhModule>(&settings_);
        const std::vector<Signal> y = run(x);
        const double side_in = rms(side(x), from, count), side_out = rms(side(y), from, count);
        const double mid_in = rms(mid(x), from, count), mid_out = rms(mid(y), from, count);
        EXPECT_LT(db(side_out / side_in), c.side_db)
            << "the hiss between the channels, " << c.reduce;
        EXPECT_NEAR(db(mid_out / mid_in), 0.0, 0.5) << "the programme, " << c.reduce;
        EXPECT_GT(module_->meter()[6], 0.0f);
        EXPECT_GT(module_->meter()[7], module_->meter()[6]);
    }
}

TEST_F(FmHissTest, AShortBlockIsOneFrame) {
    set_format(9, 512, 256, 44100.0f);
    settings_.FmHiRed = 0.0f;
    std::vector<float> pairs(2 * 512);
    for (int i = 0; i < 512; ++i) {
        pairs[2 * i] = static_cast<float>(1000.0 * std::sin(kTwoPi * 8.0 * i / 512.0));
        pairs[2 * i + 1] = static_cast<float>(500.0 * std::cos(kTwoPi * 3.0 * i / 512.0));
    }
    const std::vector<float> before = pairs;
    HissCall a;
    a.block = env(2);
    a.pairs = pairs.data();
    module_->prepare(settings_);
    module_->remove_hiss(a);
    for (int i = 0; i < 1024; ++i)
        ASSERT_NEAR(pairs[std::size_t(i)], before[std::size_t(i)], 0.01f) << i;
    a.difference = 1;
    module_->remove_hiss(a);
    for (int i = 0; i < 1024; ++i) ASSERT_NEAR(pairs[std::size_t(i)], 0.0f, 0.01f) << i;
}

}  // namespace
}  // namespace vantrel
