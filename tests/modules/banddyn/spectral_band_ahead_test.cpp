// The spectral dynamics band's analysis ahead on a chain's lane: the frame
// that takes it gives the bytes of the frame that analyses its block itself,
// for every detector, with and without the detector weighting, across
// changes of the frame geometry, and while another thread analyses the next
// block beside the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <latch>
#include <thread>
#include <vector>

#include "modules/banddyn/dynamics_bands.h"
#include "tests/modules/banddyn/spectral_band_fixture.h"

namespace vantrel::banddyn_test {
namespace {

struct Geometry {
    int order, size, overlap;
    float rate;
};

class SpectralBandAhead : public SpectralBandTest {
protected:
    // Block k of a programme: two channels of different tones whose level
    // steps from block to block, with a loud burst in the frame's head on
    // odd blocks (so that the head's groups and the cross-fade matter).
    void fill(float* planar, int k, int size) {
        const double level[] = {3000.0, 12000.0, 800.0, 20000.0, 6000.0, 15000.0, 2000.0};
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < size; ++i) {
                const double n = static_cast<double>(k * 1500 + i);
                double v = level[k % 7] * std::sin(level_test::kTwoPi * (220.0 + 310.0 * c) *
                                                    n / 44100.0);
                if ((k & 1) != 0 && i > 40 && i < 200) v += 18000.0 * std::sin(0.9 * n);
                planar[static_cast<std::size_t>(c) * kRun + static_cast<std::size_t>(i)] =
                    static_cast<float>(v);
            }
    }

    DynamicsCall call_on(float* planar, uint8_t* toggle, int32_t lane) {
        DynamicsCall a;
        a.block.context = &context_;
        a.block.format = &format_;
        a.block.channels = 2;
        a.signal = planar;
        a.toggle = toggle;
        a.target = 2.0f;
        a.lane = lane;
        return a;
    }

    static bool same_bytes(const float* a, const float* b, int size) {
        for (int c = 0; c < 2; ++c)
            if (std::memcmp(a + static_cast<std::size_t>(c) * kRun,
                            b + static_cast<std::size_t>(c) * kRun,
                            sizeof(float) * static_cast<std::size_t>(size)) != 0)
                return false;
        return true;
    }
};

TEST_F(SpectralBandAhead, AFrameTakingItsAnalysisFromTheLaneGivesTheBytesOfTheFrameInProcess) {
    const Geometry g4096{12, 4096, 2048, 44100.0f};
    const Geometry g4096_quarter{12, 4096, 1024, 44100.0f};
    const Geometry g2048{11, 2048, 1024, 32000.0f};
    const Geometry g2048_odd{11, 2048, 100, 48000.0f};  // a cross-fade ending inside a group
    const Geometry g1024_none{10, 1024, 0, 44100.0f};
    const Geometry g4096_large{12, 4096, 2304, 44100.0f};  // more than half: analysed in process
    struct Case {
        const char* name;
        int32_t detection;
        uint8_t alternative;
        uint8_t head, bass;
        std::vector<Geometry> geometries;  // block k has geometry k modulo their number
        bool ahead;                        // the lane's analysis is taken
    };
    const Case cases[] = {
        {"peak, one pass, max linking", 0, 0, 0, 0, {g4096, g4096_quarter, g2048, g4096}, true},
        {"peak, weighted, cross-fade inside a group", 2, 0, 1, 1, {g2048_odd, g4096, g2048_odd},
         true},
        {"peak, no cross-fade", 3, 0, 0, 1, {g1024_none, g2048, g1024_none}, true},
        {"RMS, weighted bass", 1, 0, 0, 1, {g4096, g2048, g4096_quarter, g4096}, true},
        {"RMS of type 4, unweighted", 4, 0, 0, 0, {g2048, g4096}, true},
        {"peak, two passes", 0, 1, 1, 0, {g4096, g2048, g4096}, true},
        {"a cross-fade over half the frame", 0, 0, 1, 0, {g4096_large, g4096, g4096_large},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params_ = BandDynamicsParams{};
        params_.detection_type = c.detection;
        params_.bs1770_head = c.head;
        params_.bs1770_bass = c.bass;
        params_.threshold = 1500.0f;
        params_.ratio = 4.0f;
        params_.drive = 1.4f;
        params_.density = 1.2f;
        params_.channel_separation = 0.5f;
        settings_ = SpectralDynamicsSettings{};
        settings_.alternative_path = c.alternative;
        // A frame that takes the lane's analysis compresses by the levels of
        // the block as it was analysed: the block raised by 12 dB past the
        // cross-fade after the analysis ahead gives other bytes than the
        // raised block in process.
        {
            const Geometry& g = c.geometries[0];
            set_format(g.order, g.size, g.overlap, g.rate);
            const int from = g.overlap;
            AlignedArray<float> raised = buffer(8 * kRun);
            AlignedArray<float> changed = buffer(8 * kRun);
            fill(raised.get(), 0, g.size);
            fill(changed.get(), 0, g.size);
            auto reference = make_band();
            auto band = make_band();
            reference->prepare(settings_);
            band->prepare(settings_);
            band->use_lanes(1);
            uint8_t t0 = 0, t1 = 0;
            band->analyze_ahead(call_on(changed.get(), &t1, 0));
            for (int ch = 0; ch < 2; ++ch)
                for (int i = from; i < g.size; ++i) {
                    raised[static_cast<std::size_t>(ch) * kRun + static_cast<std::size_t>(i)] *=
                        4.0f;
                    changed[static_cast<std::size_t>(ch) * kRun + static_cast<std::size_t>(i)] *=
                        4.0f;
                }
            reference->process(call_on(raised.get(), &t0, -1));
            band->process(call_on(changed.get(), &t1, 0));
            EXPECT_EQ(!same_bytes(raised.get(), changed.get(), g.size), c.ahead);
        }

        // The band ahead takes its set-up with the stream format, which hands
        // its lanes the detector weighting of the first geometry.
        auto in_process = make_band();
        auto ahead = make_band();
        in_process->prepare(settings_);
        ahead->use_lanes(1);
        ahead->prepare(settings_, &format_);
        AlignedArray<float> want = buffer(8 * kRun);
        AlignedArray<float> got = buffer(8 * kRun);
        uint8_t toggle_want = 0, toggle_got = 0;
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            const Geometry& g = c.geometries[static_cast<std::size_t>(k) % c.geometries.size()];
            set_format(g.order, g.size, g.overlap, g.rate);
            fill(want.get(), k, g.size);
            fill(got.get(), k, g.size);
            in_process->process(call_on(want.get(), &toggle_want, -1));
            ahead->analyze_ahead(call_on(got.get(), &toggle_got, 0));
            ahead->process(call_on(got.get(), &toggle_got, 0));
            ASSERT_TRUE(same_bytes(want.get(), got.get(), g.size));
            EXPECT_EQ(toggle_want, toggle_got);
            EXPECT_EQ(ahead->output_gain(), in_process->output_gain());
        }
    }
}

TEST_F(SpectralBandAhead, AnAnalysisIsTakenOnceAndOnlyForItsOwnBlock) {
    // An analysis made for one block is not taken by a frame of another
    // block, nor a second time by the same block's next frame.
    params_.detection_type = 1;
    params_.bs1770_bass = 1;
    params_.threshold = 1500.0f;
    params_.ratio = 4.0f;
    struct Case {
        const char* name;
        bool other_block;  // the frame runs on another buffer than the one analysed
        bool twice;        // a second frame on the analysed buffer without a new analysis
    };
    const Case cases[] = {{"another block", true, false}, {"the same block twice", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto in_process = make_band();
        auto ahead = make_band();
        in_process->prepare(settings_);
        ahead->prepare(settings_);
        ahead->use_lanes(2);
        AlignedArray<float> want = buffer(8 * kRun);
        AlignedArray<float> analysed = buffer(8 * kRun);
        AlignedArray<float> got = buffer(8 * kRun);
        uint8_t tw = 0, tg = 0;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            fill(want.get(), k, format_.size);
            in_process->process(call_on(want.get(), &tw, -1));
            fill(analysed.get(), k + 3, format_.size);  // another programme
            float* frame = c.other_block ? got.get() : analysed.get();
            fill(frame, k, format_.size);
            if (!c.twice || k == 0) ahead->analyze_ahead(call_on(analysed.get(), &tg, 1));
            ahead->process(call_on(frame, &tg, 1));
            ASSERT_TRUE(same_bytes(want.get(), frame, format_.size));
        }
    }
}

// A setting that the analysis ahead depends on, changed between that
// analysis and the frame, is not overridden by it: the frame analyses its
// block itself with the new setting and gives the bytes of a band that had
// the new setting with no analysis ahead. A change the analysis does not
// depend on (the ratio) still lets the frame take it, with the same bytes.
TEST_F(SpectralBandAhead, AFrameDoesNotTakeAnAnalysisMadeWithOtherSettings) {
    struct Case {
        const char* name;
        void (*change)(SpectralDynamicsSettings&, BandDynamicsParams&);
    };
    const Case cases[] = {
        {"drive", [](SpectralDynamicsSettings&, BandDynamicsParams& p) { p.drive = 2.0f; }},
        {"density", [](SpectralDynamicsSettings&, BandDynamicsParams& p) { p.density = 0.7f; }},
        {"detection type", [](SpectralDynamicsSettings&, BandDynamicsParams& p) {
             p.detection_type = 1;
         }},
        {"bass weighting on", [](SpectralDynamicsSettings&, BandDynamicsParams& p) {
             p.bs1770_bass = 1;
         }},
        {"peak smoothing", [](SpectralDynamicsSettings& s, BandDynamicsParams&) {
             s.peak_smoothing_ms = 0.3f;
         }},
        {"ratio", [](SpectralDynamicsSettings&, BandDynamicsParams& p) { p.ratio = 8.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params_ = BandDynamicsParams{};
        params_.threshold = 1500.0f;
        params_.ratio = 4.0f;
        settings_ = SpectralDynamicsSettings{};
        // Both bands read the fixture's records; the reference never
        // analyses ahead.
        auto reference = make_band();
        auto band = make_band();
        band->use_lanes(1);
        AlignedArray<float> want = buffer(8 * kRun);
        AlignedArray<float> got = buffer(8 * kRun);
        uint8_t tw = 0, tg = 0;
        // A first block with the old settings on both.
        fill(got.get(), 0, format_.size);
        band->process(call_on(got.get(), &tg, -1));
        fill(want.get(), 0, format_.size);
        reference->process(call_on(want.get(), &tw, -1));
        ASSERT_TRUE(same_bytes(want.get(), got.get(), format_.size));
        // The second block: analysed ahead with the old settings, then the
        // settings change, then the frame.
        fill(got.get(), 1, format_.size);
        fill(want.get(), 1, format_.size);
        // Beside them a band that keeps the old settings: the change must
        // matter to this block for the case to say anything.
        SpectralDynamicsSettings old_settings = settings_;
        BandDynamicsParams old_params = params_;
        old_settings.band_params.link(&old_params);
        auto keeps = std::make_unique<SpectralDynamicsBand>(&old_settings);
        AlignedArray<float> kept = buffer(8 * kRun);
        uint8_t tk = 0;
        fill(kept.get(), 0, format_.size);
        keeps->process(call_on(kept.get(), &tk, -1));
        fill(kept.get(), 1, format_.size);
        keeps->process(call_on(kept.get(), &tk, -1));
        band->analyze_ahead(call_on(got.get(), &tg, 0));
        c.change(settings_, params_);
        band->process(call_on(got.get(), &tg, 0));
        reference->process(call_on(want.get(), &tw, -1));
        EXPECT_FALSE(same_bytes(want.get(), kept.get(), format_.size));
        EXPECT_TRUE(same_bytes(want.get(), got.get(), format_.size));
    }
}

TEST_F(SpectralBandAhead, TheNextBlocksAnalysisRunsBesideTheFrameOfTheBlockBefore) {
    // Two threads as two chains: while one runs block k's frame, the other
    // analyses block k + 1 on its own lane; both start together. The bytes
    // are those of frames in process (and the thread sanitizer build sees
    // whatever the two share unordered).
    params_.detection_type = 1;
    params_.bs1770_bass = 1;
    params_.threshold = 1500.0f;
    params_.ratio = 4.0f;
    params_.channel_separation = 0.3f;
    auto in_process = make_band();
    in_process->prepare(settings_);
    const int blocks = 6;
    std::vector<AlignedArray<float>> want;
    uint8_t tw = 0;
    for (int k = 0; k < blocks; ++k) {
        want.push_back(buffer(8 * kRun));
        fill(want.back().get(), k, format_.size);
        in_process->process(call_on(want.back().get(), &tw, -1));
    }
    auto band = make_band();
    band->prepare(settings_);
    band->use_lanes(2);
    AlignedArray<float> buffers[2] = {buffer(8 * kRun), buffer(8 * kRun)};
    uint8_t toggle = 0;
    const auto call_for = [&](int k, uint8_t* t) {
        return call_on(buffers[k & 1].get(), t, k & 1);
    };
    fill(buffers[0].get(), 0, format_.size);
    band->analyze_ahead(call_for(0, &toggle));
    for (int k = 0; k < blocks; ++k) {
        SCOPED_TRACE(k);
        if (k + 1 < blocks) fill(buffers[(k + 1) & 1].get(), k + 1, format_.size);
        std::latch start(2);
        std::thread next([&] {
            start.arrive_and_wait();
            if (k + 1 >= blocks) return;
            uint8_t unused = 0;
            band->analyze_ahead(call_for(k + 1, &unused));
        });
        start.arrive_and_wait();
        band->process(call_for(k, &toggle));
        next.join();
        ASSERT_TRUE(same_bytes(want[static_cast<std::size_t>(k)].get(), buffers[k & 1].get(),
                               format_.size));
    }
}

}  // namespace
}  // namespace vantrel::banddyn_test
