// The difference monitor (gain x dry - processed around a stage) and the
// spectral low-pass with its ramp and low-bin roll-off.
#include "modules/level/difference_monitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/dsp/spectral_filter_module.h"
#include "engine/stream_format.h"
#include "platform/memory.h"
#include "platform/random.h"

namespace vantrel {
namespace {

constexpr int32_t kFrames = 4096;
constexpr int32_t kChannels = 2;
// Room for eight channel strides. The tests fill only the first two, so the other six stay zero
// and take part in the checks that run over the whole vector.
constexpr std::size_t kBlockFloats = static_cast<std::size_t>(8) * kMonitorChannelFloats;

// A planar stereo block of a small programme: two tones and some noise.
std::vector<float> programme_block() {
    // The generator is built here with a fixed seed, so each call returns the same samples and two
    // calls can stand for one input. The phase term k makes the channels differ, which would show
    // up a mix-up between them.
    std::vector<float> b(kBlockFloats, 0.0f);
    Rand15 r(7);
    for (int k = 0; k < kChannels; ++k)
        for (int32_t j = 0; j < kFrames; ++j)
            b[static_cast<std::size_t>(k) * kMonitorChannelFloats + j] =
                static_cast<float>(6000.0 * std::sin(0.031 * j + k) + 2000.0 * std::sin(0.47 * j)) +
                static_cast<float>(r.next() - 16384) * 0.05f;
    return b;
}

// Counts the occupied slots of the whole pool, so a copy that is held too long or taken twice
// shows as a wrong number even if the samples come out right.
int slots_in_use(const ScratchPool& pool) {
    int n = 0;
    for (int32_t i = 0; i < kScratchSlotCount; ++i) n += pool.in_use(i) ? 1 : 0;
    return n;
}

// The pool is declared before the format that points to it and before the monitor that takes slots
// from it, so it is built first and destroyed last.
class Monitor : public ::testing::Test {
protected:
    void SetUp() override {
        format.size = kFrames;
        format.pool = &pool;
        monitor.set_format(format, kChannels);
    }
    ScratchPool pool;
    StreamFormat format;
    DifferenceMonitor monitor;
};

// Plays the order of calls around a stage: set the format, capture the dry block, let the stage
// rewrite it in place, then finish. For make-up gain 2 and a stage of 0.8 x + 100, finish must
// leave 2 x - (0.8 x + 100) = 1.2 x - 100.
TEST_F(Monitor, FinishGivesGainTimesDryMinusProcessed) {
    struct Case {
        const char* name;
        float gain;
        float stage_gain;  // the stage: block x stage_gain + 100
        bool hear;
        bool enabled;
    };
    const Case cases[] = {
        {"unity gain, stage changes the level", 1.0f, 0.5f, true, true},
        {"make-up gain 2", 2.0f, 0.8f, true, true},
        {"unity gain, stage changes nothing: silence", 1.0f, 1.0f, true, true},
        {"Hear switch off", 1.0f, 0.5f, false, true},
        {"master switch off", 1.0f, 0.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        monitor.set_format(format, kChannels);
        // The monitor is shared by the cases, so the master switch is written each time; otherwise
        // the last case's setting would carry over to whatever follows it.
        monitor.set_enabled(c.enabled ? 1 : 0);
        const std::vector<float> dry = programme_block();
        std::vector<float> block = dry;
        monitor.capture(block.data(), c.hear);
        // Both switches must be on for a copy to be taken. With either one off no slot is used,
        // and finish has to hand back the processed block untouched, whatever the gain.
        const bool captured = c.hear && c.enabled;
        EXPECT_EQ(slots_in_use(pool), captured ? 1 : 0);
        // A stage gain of 1 stands for a stage that changes nothing, so the offset is dropped too;
        // with it the difference would be -100 instead of silence.
        const float offset = c.stage_gain == 1.0f ? 0.0f : 100.0f;
        for (int k = 0; k < kChannels; ++k)
            for (int32_t j = 0; j < kFrames; ++j) {
                float& x = block[static_cast<std::size_t>(k) * kMonitorChannelFloats + j];
                x = x * c.stage_gain + offset;
            }
        // finish writes its result over the block, so the stage's output is kept here for the
        // expected value.
        const std::vector<float> processed = block;
        monitor.finish(block.data(), c.gain);
        EXPECT_EQ(slots_in_use(pool), 0);
        EXPECT_EQ(monitor.dry, nullptr);
        double worst = 0.0;
        for (int k = 0; k < kChannels; ++k)
            for (int32_t j = 0; j < kFrames; ++j) {
                const std::size_t i = static_cast<std::size_t>(k) * kMonitorChannelFloats + j;
                const double expected =
                    captured ? static_cast<double>(c.gain) * dry[i] - processed[i] : processed[i];
                worst = std::max(worst, std::fabs(block[i] - expected));
            }
        EXPECT_LT(worst, 1e-3) << "16-bit units";
        // With both gains at 1 the two operands are the same floats, so the difference must be
        // exactly zero and no tolerance is allowed. The loop also covers the channel strides that
        // were never filled.
        if (captured && c.stage_gain == 1.0f && c.gain == 1.0f) {
            for (std::size_t i = 0; i < block.size(); ++i) ASSERT_EQ(block[i], 0.0f) << i;
        }
    }
}

// Two captures without a finish between them must hold one slot and the older samples. The gain is
// chosen to tell the copies apart: with first copy x and current block 3 x, finish gives 3 x - 3 x
// = 0, while a copy retaken at the second call would give 9 x - 3 x = 6 x.
TEST_F(Monitor, ASecondCaptureWhilePendingKeepsTheFirstCopy) {
    std::vector<float> block = programme_block();
    const std::vector<float> first = block;
    monitor.capture(block.data(), true);
    for (float& x : block) x *= 3.0f;
    monitor.capture(block.data(), true);  // ignored
    EXPECT_EQ(slots_in_use(pool), 1);
    monitor.finish(block.data(), 3.0f);  // 3 x first - 3 x first
    double worst = 0.0;
    for (std::size_t i = 0; i < block.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(block[i])));
    EXPECT_LT(worst, 1e-2);
    (void)first;
}

// A finish with nothing pending leaves the block alone. The second half abandons a capture: if
// finish still used that copy, unity gain would give x - x = 0, so getting the block back
// unchanged proves that the copy was dropped.
TEST_F(Monitor, FinishWithoutCaptureLeavesTheBlockAndANewBlockDropsAStaleCopy) {
    std::vector<float> block = programme_block();
    const std::vector<float> before = block;
    monitor.finish(block.data(), 1.0f);
    EXPECT_EQ(block, before);
    monitor.capture(block.data(), true);
    // The reset frees the slot behind the monitor's back, so its dry pointer now refers to memory
    // the pool may hand out again. Setting the format for the new block has to clear that pointer
    // before finish runs.
    pool.reset();  // the next block
    monitor.set_format(format, kChannels);
    EXPECT_EQ(monitor.dry, nullptr);
    monitor.finish(block.data(), 1.0f);
    EXPECT_EQ(block, before);
}

// ---------------------------------------------------------- spectral low-pass

class Lowpass : public ::testing::Test {
protected:
    // The transform tables must exist before the context takes its pointer to them. Order 12 and a
    // rate of 44100 Hz give 4096 points with bins 10.77 Hz apart, the grid on which the bin
    // numbers in these tests are worked out.
    void SetUp() override {
        init_fft_specs();
        module = std::make_unique<SpectralFilterModule>(0, 0, 0, 0);
        module->set_order(12);
        module->rate = kRate;
        memory = make_aligned_array<float>(kBlockMemoryFloats);
        context = ModuleContextPair{memory.get(), nullptr, test_fft_specs()};
    }
    void TearDown() override { release_fft_specs(); }

    // A block of cosines at exact bins (amplitude 1000 each) on both channels.
    std::vector<float> bins_block(const std::vector<int>& bins) const {
        // A cosine at a whole bin number completes whole cycles in the block, so it does not leak
        // into neighbouring bins and its measured gain is the weight of that one bin. The channels
        // get different phases.
        std::vector<float> b(kBlockFloats, 0.0f);
        for (int k = 0; k < kChannels; ++k)
            for (int32_t j = 0; j < kN; ++j) {
                double v = 0.0;
                for (int bin : bins)
                    v += 1000.0 * std::cos(6.283185307179586 * bin * j / kN + 0.3 * k);
                b[static_cast<std::size_t>(k) * kMonitorChannelFloats + j] = static_cast<float>(v);
            }
        return b;
    }
    // Amplitude of an exact bin in channel k (by correlation).
    static double amplitude(const std::vector<float>& b, int k, int bin) {
        // Correlating with both cosine and sine makes the result independent of phase. The factor
        // 2 / kN holds for bins strictly between 0 and kN / 2; at bin 2048 it would read twice the
        // true amplitude, so the half-rate test compares samples instead.
        double re = 0.0, im = 0.0;
        for (int32_t j = 0; j < kN; ++j) {
            const double x = b[static_cast<std::size_t>(k) * kMonitorChannelFloats + j];
            re += x * std::cos(6.283185307179586 * bin * j / kN);
            im += x * std::sin(6.283185307179586 * bin * j / kN);
        }
        return 2.0 * std::hypot(re, im) / kN;
    }

    static constexpr int32_t kN = 4096;
    static constexpr float kRate = 44100.0f;
    std::unique_ptr<SpectralFilterModule> module;
    AlignedArray<float> memory;
    ModuleContextPair context;
};

TEST_F(Lowpass, BinsFollowTheRampTheCutAndTheLowRollOff) {
    struct Probe {
        int bin;
        // Expected weight of the bin. On the automatic ramp from bin 444 to 464, bin 450 gets 1 -
        // 6/20 = 0.7 and bin 463 gets 1 - 19/20 = 0.05.
        double gain;
    };
    struct Case {
        const char* name;
        // In hertz. 30 kHz would be bin 2786, so even the start of its 20-bin ramp lies past the
        // last bin, 2048, and nothing is attenuated.
        float cutoff;
        // In hertz; the cases pass -1 to ask for the automatic ramp. A given 4 kHz replaces it
        // with one of 464 - 371 = 93 bins.
        float ramp_start;
        // Non-zero removes the ramp: bin 463 keeps its full level and bin 464 is already zero.
        uint8_t hard;
        uint8_t low_on;
        float low_edge;
        std::vector<Probe> probes;
    };
    // At 4,096 points and 44.1 kHz: 5 kHz is bin 464.4, so l = 464 and the
    // automatic ramp starts 20 bins lower (m = 444, step 1/20 per bin).
    // 100 Hz is bin 9.29: weight 0.7 (capped) at bin 9, then x 0.025 per bin
    // further down.
    const Case cases[] = {
        {"automatic ramp",
         5000.0f,
         -1.0f,
         0,
         0,
         20.0f,
         {{300, 1.0}, {444, 1.0}, {450, 0.7}, {463, 0.05}, {464, 0.0}, {470, 0.0}, {2000, 0.0}}},
        {"ramp from 4 kHz (bin 371)",
         5000.0f,
         4000.0f,
         0,
         0,
         20.0f,
         {{300, 1.0}, {371, 1.0}, {417, 1.0 - 46.0 / 93.0}, {464, 0.0}}},
        {"hard cutoff", 5000.0f, -1.0f, 1, 0, 20.0f, {{450, 1.0}, {463, 1.0}, {464, 0.0}}},
        {"cutoff above half the rate",
         30000.0f,
         -1.0f,
         0,
         0,
         20.0f,
         {{10, 1.0}, {1500, 1.0}, {2040, 1.0}}},
        {"low roll-off below 100 Hz",
         5000.0f,
         -1.0f,
         0,
         1,
         100.0f,
         {{9, 0.7}, {8, 0.7 * 0.025}, {10, 1.0}, {40, 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The module is shared by the cases, so all five window fields are rewritten for each one;
        // a field left out would keep the value of the case before.
        BandWindowSettings& bw = *module->band_window;
        bw.upper_edge = c.cutoff;
        bw.upper_ramp_start = c.ramp_start;
        bw.upper_hard_edge = c.hard;
        bw.lower_edge_on = c.low_on;
        bw.lower_edge = c.low_edge;
        std::vector<int> bins;
        for (const Probe& p : c.probes) bins.push_back(p.bin);
        for (const Probe& p : c.probes) {
            // One tone at a time, so that a probe's result is its own bin's.
            std::vector<float> block = bins_block({p.bin});
            // Each call flips the toggle, here from 0 to 1. Callers that keep it between blocks
            // therefore alternate its value.
            uint8_t toggle = 0;
            spectral_lowpass(*module, &context, block.data(), kChannels, &toggle);
            EXPECT_EQ(toggle, 1);
            for (int k = 0; k < kChannels; ++k)
                EXPECT_NEAR(amplitude(block, k, p.bin) / 1000.0, p.gain, 1e-4)
                    << "bin " << p.bin << " channel " << k;
        }
    }
}

TEST_F(Lowpass, TheHalfRateBinGoesOnlyUnderACutBelowHalfTheRate) {
    // A tone at half the rate (bin 2,048 of 4,096: +-1000 on alternate
    // samples) lies above every ramp of a cut at or above half the rate,
    // which removes nothing beyond its ramp; a cut below half the rate
    // clears it with every bin above the cut. The tolerance is a few float
    // round-off steps of the transform at this level.
    struct Case {
        const char* name;
        // 22000 Hz falls on bin 2043.4 and is below half the rate, so bin 2048 is cleared along
        // with the rest above the cut. At 22050 Hz the cut is bin 2048 itself and the tone has to
        // survive.
        float cutoff;
        double kept;  // share of the tone that remains
    };
    const Case cases[] = {
        {"cut at half the rate (bin 2,048)", 22050.0f, 1.0},
        {"cut above half the rate", 30000.0f, 1.0},
        {"no lowpass (100 kHz)", 100000.0f, 1.0},
        {"cut just below half the rate (bin 2,043)", 22000.0f, 0.0},
        {"cut at 5 kHz", 5000.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module->band_window->upper_edge = c.cutoff;
        std::vector<float> block(kBlockFloats, 0.0f);
        for (int k = 0; k < kChannels; ++k)
            for (int32_t j = 0; j < kN; ++j)
                block[static_cast<std::size_t>(k) * kMonitorChannelFloats + j] =
                    (j % 2 == 0 ? 1000.0f : -1000.0f);
        uint8_t toggle = 0;
        spectral_lowpass(*module, &context, block.data(), kChannels, &toggle);
        for (int k = 0; k < kChannels; ++k)
            for (int32_t j = 0; j < kN; ++j) {
                const double in = j % 2 == 0 ? 1000.0 : -1000.0;
                // Compared sample by sample, which checks sign and phase as well as level.
                ASSERT_NEAR(block[static_cast<std::size_t>(k) * kMonitorChannelFloats + j],
                            in * c.kept, 0.05)
                    << "channel " << k << " sample " << j;
            }
    }
}

TEST_F(Lowpass, AVeryLowCutoffStartsTheRampBelowBinZeroAndScalesTheOutputGains) {
    // 100 Hz: l = 9, m = 9 - 20 = -11, step 1/20: the ramp is 1 - 11/20 at
    // bin 0 and the two output gains take the same factor.
    module->band_window->upper_edge = 100.0f;
    // Scaled in place by the ramp's value at bin 0, 1 - 11/20 = 0.45, so 1 becomes 0.45 and 2
    // becomes 0.9. The tone at bin 5 is 16 steps down the ramp and keeps 1 - 16/20 = 0.2.
    float gains[2] = {1.0f, 2.0f};
    std::vector<float> block = bins_block({5});
    uint8_t toggle = 1;
    spectral_lowpass(*module, &context, block.data(), kChannels, &toggle, gains);
    EXPECT_EQ(toggle, 0);
    EXPECT_NEAR(gains[0], 0.45f, 1e-5);
    EXPECT_NEAR(gains[1], 0.9f, 1e-5);
    for (int k = 0; k < kChannels; ++k)
        EXPECT_NEAR(amplitude(block, k, 5) / 1000.0, 0.45 - 5.0 / 20.0, 1e-4);
}

TEST_F(Lowpass, ChannelOrderDoesNotChangeTheResultAndSilenceStaysSilent) {
    module->band_window->upper_edge = 8000.0f;
    std::vector<float> a = programme_block();
    std::vector<float> b = a;
    // Opposite starting toggles must give bit-identical blocks. The first call flips forward to 1,
    // so the silent block below runs with the other starting value.
    uint8_t forward = 0, reverse = 1;
    spectral_lowpass(*module, &context, a.data(), kChannels, &forward);
    spectral_lowpass(*module, &context, b.data(), kChannels, &reverse);
    EXPECT_EQ(a, b);
    std::vector<float> silence(kBlockFloats, 0.0f);
    spectral_lowpass(*module, &context, silence.data(), kChannels, &forward);
    for (float x : silence) ASSERT_EQ(x, 0.0f);
}

// Only finiteness is required here, not a particular level. Converting a float that is NaN or
// outside the integer's range is undefined behaviour in C++, so the bin positions have to be
// limited before they become integers.
TEST_F(Lowpass, EdgesThatAreNoNumberOrBeyondAnyBinLeaveTheBlockFinite) {
    // Bin positions computed from such edges once reached an integer
    // conversion unchecked; they are held in range (the sanitizer build
    // checks every conversion).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float cutoff;
        float ramp_start;
        uint8_t low_on;
        float low_edge;
    };
    const Case cases[] = {
        {"cutoff not a number", nan, -1.0f, 0, 20.0f},
        {"cutoff infinite", inf, -1.0f, 0, 20.0f},
        {"cutoff far below zero", -1e30f, -1.0f, 0, 20.0f},
        {"ramp start infinite", 5000.0f, inf, 0, 20.0f},
        {"low edge not a number", 5000.0f, -1.0f, 1, nan},
        {"low edge infinite", 5000.0f, -1.0f, 1, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandWindowSettings& bw = *module->band_window;
        bw.upper_edge = c.cutoff;
        bw.upper_ramp_start = c.ramp_start;
        bw.lower_edge_on = c.low_on;
        bw.lower_edge = c.low_edge;
        std::vector<float> block = programme_block();
        uint8_t toggle = 0;
        // Passing the gains makes the call run its output-gain scaling with these edges too.
        float gains[2] = {1.0f, 1.0f};
        spectral_lowpass(*module, &context, block.data(), kChannels, &toggle, gains);
        for (float x : block) ASSERT_TRUE(std::isfinite(x));
    }
}

}  // namespace
}  // namespace vantrel
