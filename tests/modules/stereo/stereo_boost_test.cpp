// The stereo boost module: its band settings from the multiband
// compressor, what it hands its band processor, and the reverb protection
// around it.
#include "modules/stereo/stereo_boost.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/random.h"
#include "tests/modules/stereo/stereo_fixture.h"

namespace vantrel {
namespace {

using namespace stereo_test;

// A band processor that records what it was handed and scales the block.
class RecordingBands : public StereoBoostBandStep {
public:
    explicit RecordingBands(float gain) : gain_(gain) {}
    void run_bands(const StereoBoostBandRun& run) override {
        ++runs;
        last = run;
        seen = *run.settings;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < run.format->size; ++i) run.block[ch * kChannelStride + i] *= gain_;
    }
    int runs = 0;
    StereoBoostBandRun last;
    StereoBoostBandSettings seen;

private:
    float gain_;
};

class StereoBoostTest : public StereoTest {
protected:
    // One block, the boost set up first (unless `set_up` is false) for the
    // switch and the compressor record as they stand.
    void run_block(StereoBoost& boost, bool set_up = true) {
        if (set_up) boost.prepare(reverb_, multiband_);
        StereoBoostCall a = block_call<StereoBoostCall>();
        boost.process(a);
    }
    void fill_noise(uint32_t seed) {
        Rand15 rng(seed);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 4096; ++i)
                channel(ch)[i] = static_cast<float>(5000.0 * (rng.next() / 16383.5 - 1.0));
    }
    uint8_t reverb_ = 0;
    MultibandCompressorSettings multiband_;
};

TEST_F(StereoBoostTest, BandSettingsComeFromTheCompressorBands) {
    // Maxima are summed in pairs (bands 1 + 2 make boost band 1), speeds
    // averaged; the boost settings are copied; entry 0 keeps its reset
    // value. The band processor gets the format, the context and the two
    // halves of the chain's band area.
    for (int b = 1; b <= 10; ++b) {
        multiband_.MbMaxB[b] = 1000.0f * b;
        multiband_.MbUp_B[b] = 1e-5f * b;
        multiband_.MbDowB[b] = 0.01f * b;
    }
    multiband_.MbComLim = 1.5f;
    multiband_.StBoStr = 0.7f;
    multiband_.StBoMxIn = 2.5f;
    multiband_.StBoMult = 1.25f;
    multiband_.StBoAbov = 0;
    StereoBoost boost(&reverb_);
    auto bands = std::make_unique<RecordingBands>(1.0f);
    RecordingBands* seen = bands.get();
    boost.install_bands(std::move(bands));
    run_block(boost);
    ASSERT_EQ(seen->runs, 1);
    const StereoBoostBandSettings& s = seen->seen;
    EXPECT_FLOAT_EQ(s.band_maximum[1], 3000.0f);   // 1000 + 2000
    EXPECT_FLOAT_EQ(s.band_maximum[5], 19000.0f);  // 9000 + 10000
    EXPECT_FLOAT_EQ(s.band_attack[1], 1.5e-5f);
    EXPECT_FLOAT_EQ(s.band_decay[3], 0.055f);
    EXPECT_FLOAT_EQ(s.band_maximum[0], 8192.0f);
    EXPECT_FLOAT_EQ(s.band_attack[0], 5e-5f);
    EXPECT_FLOAT_EQ(s.top_limit, 1.5f);
    EXPECT_FLOAT_EQ(s.strength, 0.7f);
    EXPECT_FLOAT_EQ(s.maximum_amplification, 2.5f);
    EXPECT_FLOAT_EQ(s.multiplier, 1.25f);
    EXPECT_EQ(s.never_below_input_level, 0);
    EXPECT_EQ(s.band_boost_on, 1);
    EXPECT_EQ(seen->last.format, &format_);
    EXPECT_EQ(seen->last.work_a, aux_area_.data());
    EXPECT_EQ(seen->last.work_b, aux_area_.data() + 4096);
    EXPECT_EQ(seen->last.context, &(*context_)[0]);
    // A reset brings the record's own values back until the next block.
    boost.band_settings.band_frequency = {100.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f};
    boost.reset();
    EXPECT_FLOAT_EQ(boost.band_settings.strength, 1.0f);
    EXPECT_FLOAT_EQ(boost.band_settings.band_maximum[1], 8192.0f);
    for (float f : boost.band_settings.band_frequency) EXPECT_EQ(f, 0.0f);
}

TEST_F(StereoBoostTest, RunsWithTheBandsItsSetUpStepTook) {
    // The compressor's record rewritten after the set-up: the band
    // processor keeps getting the set-up's bands, also after a reset, until
    // the next set-up step.
    multiband_.MbMaxB[1] = 1000.0f;
    multiband_.MbMaxB[2] = 2000.0f;
    multiband_.StBoStr = 0.7f;
    StereoBoost boost(&reverb_);
    auto bands = std::make_unique<RecordingBands>(1.0f);
    RecordingBands* seen = bands.get();
    boost.install_bands(std::move(bands));
    run_block(boost);
    multiband_.MbMaxB[1] = 5000.0f;
    multiband_.StBoStr = 0.2f;
    struct Case {
        const char* name;
        bool reset, set_up;
        float maximum, strength;
    };
    const Case cases[] = {
        {"the record rewritten", false, false, 3000.0f, 0.7f},
        {"after a reset", true, false, 3000.0f, 0.7f},
        {"after the next set-up", false, true, 7000.0f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reset) boost.reset();
        run_block(boost, c.set_up);
        EXPECT_FLOAT_EQ(seen->seen.band_maximum[1], c.maximum);
        EXPECT_FLOAT_EQ(seen->seen.strength, c.strength);
    }
}

TEST_F(StereoBoostTest, WithoutItsBandProcessorTheBlockPasses) {
    // No band processor installed and no reverb protection: the block
    // passes untouched and no scratch buffer is taken.
    StereoBoost boost(&reverb_);
    boost.install_bands(nullptr);
    fill_noise(1);
    const std::vector<float> in = block_;
    run_block(boost);
    EXPECT_EQ(block_, in);
    EXPECT_EQ(pool_->stack_top(), -1);  // nothing was claimed and given back
}

TEST_F(StereoBoostTest, ItsMeterSumsTheSideEnergyBeforeAndAfterTheBoost) {
    // Bands that double the block: the side's energy out is four times its
    // energy in, summed over the blocks until the reader's request, which
    // the next block takes before it adds.
    StereoBoost boost(&reverb_);
    boost.install_bands(std::make_unique<RecordingBands>(2.0f));
    auto side = [&] {
        double e = 0.0;
        for (int i = 0; i < 4096; ++i) {
            const double d = 0.5 * (double{channel(0)[i]} - channel(1)[i]);
            e += d * d;
        }
        return e;
    };
    double in = 0.0, out = 0.0;
    for (int b = 0; b < 2; ++b) {
        fill_noise(10 + b);
        in += side();
        run_block(boost);
        out += side();
    }
    EXPECT_NEAR(boost.meter_side.in.get(), in, 1e-5 * in);
    EXPECT_NEAR(boost.meter_side.out.get(), out, 1e-5 * out);
    EXPECT_NEAR(out, 4.0 * in, 1e-9 * out);
    EXPECT_EQ(boost.meter_side.frames.get(), 2.0f * 4096.0f);
    boost.meter_side.restart.ask();
    fill_noise(20);
    in = side();
    run_block(boost);
    EXPECT_NEAR(boost.meter_side.in.get(), in, 1e-5 * in);
    EXPECT_EQ(boost.meter_side.frames.get(), 4096.0f);
}

TEST_F(StereoBoostTest, ReverbProtectionHoldsTheBoostTo1175TimesTheInput) {
    // A band step that doubles the block, held to the envelope of the
    // input x 1.175: a tone on bin 40 of the 256-point sub-frames keeps its
    // centre bin at 1.175 x; the sine window puts a third of it on each
    // neighbour, which the envelope (spread by half per bin) holds at 0.59
    // of the centre instead of 0.39: the tone comes out at about 1.29 x its
    // level, well below the 2 x of the boost. The copy is given back. Below order 8 the copy is made and given back,
    // and the comparison leaves the boosted block as it is.
    reverb_ = 1;
    StereoBoost boost(&reverb_);
    boost.install_bands(std::make_unique<RecordingBands>(2.0f));
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            channel(ch)[i] =
                static_cast<float>((ch + 1) * 3000.0 * std::sin(kTwoPi * 40.0 * i / 256.0 + ch));
    run_block(boost);
    for (int ch = 0; ch < 2; ++ch) {
        const Signal out(channel(ch) + 256, channel(ch) + 3840);
        const double a = amplitude_at(out, 0, out.size(), 40.0 * 44100.0 / 256.0);
        EXPECT_NEAR(a / ((ch + 1) * 3000.0), 1.29, 0.02) << ch;
    }
    for (int s = 0; s < kScratchSlotCount; ++s) ASSERT_FALSE(pool_->in_use(s));

    set_format(7, 128, 64, 44100.0f);
    fill_noise(3);
    const std::vector<float> short_in = block_;
    run_block(boost);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 128; ++i) ASSERT_EQ(channel(ch)[i], 2.0f * short_in[ch * kStride + i]);
    EXPECT_NE(pool_->stack_top(), -1);  // the copy was taken and given back
    for (int s = 0; s < kScratchSlotCount; ++s) ASSERT_FALSE(pool_->in_use(s));
}

}  // namespace
}  // namespace vantrel
