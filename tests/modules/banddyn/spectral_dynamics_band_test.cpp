// The spectral dynamics band: static curve, detection-type threshold,
// makeup gain, channel linking and hold, look-ahead spreading, the gain
// slope, frame and toggle handling, analysis and silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "modules/banddyn/dynamics_bands.h"
#include "modules/banddyn/spectral_dynamics_kernel.h"
#include "tests/modules/banddyn/spectral_band_fixture.h"

namespace vantrel::banddyn_test {
namespace {

// Opens a frame of the band on the fixture's block (two channels).
#define OPEN_FRAME(band) ASSERT_TRUE((band).prepare_frame(&context_, format_, planar_.get(), 2))

TEST_F(SpectralBandTest, StaticCurveFollowsRatioAndKnee) {
    struct Row {
        float ratio, knee_db, level_over_t, want, tol;
    };
    const Row rows[] = {
        // knee 0 dB, ratio 4: 10 T reads ratio_curve at 12.8, 0.2 (12/128)^0.75 + 0.8 (13/128)^0.75
        {4.0f, 0.0f, 10.0f,
         static_cast<float>(0.2 * std::pow(12.0 / 128.0, 0.75) +
                            0.8 * std::pow(13.0 / 128.0, 0.75)),
         2e-4f},
        {4.0f, 0.0f, 10.0f, 0.1778f, 2e-3f},  // about 10^-0.75
        {4.0f, 0.0f, 0.9f, 1.0f, 0.0f},       // below the threshold: unity
        {2.0f, 0.0f, 4.0f, 0.5f, 3e-3f},      // (1/4)^0.5
        {20.0f, 0.0f, 2.0f, static_cast<float>(std::pow(0.5, 0.95)), 3e-3f},
        {1.0f, 0.0f, 10.0f, 1.0f, 0.0f},  // ratio 1: transparent
        {4.0f, 6.0f, 0.4f, 1.0f, 0.0f},   // below the knee: unity
        {4.0f, 6.0f, 8.0f, static_cast<float>(std::pow(1.0 / 8.0, 0.75)), 4e-3f},  // above the knee
    };
    for (const Row& r : rows) {
        params_.ratio = r.ratio;
        params_.knee = r.knee_db;
        params_.threshold = 1000.0f;
        auto band = make_band();
        OPEN_FRAME(*band);
        const KernelArgs a = band->kernel_args(0, 0);
        const float g = sdk::static_gain<false>(band->state(), r.level_over_t * 1000.0f, a.knee_low,
                                         a.knee_high, a.effective_threshold);
        EXPECT_NEAR(g, r.want, r.tol)
            << "ratio " << r.ratio << " knee " << r.knee_db << " level " << r.level_over_t;
        if (r.knee_db == 0.0f) {
            for (int i = 0; i <= 128; ++i)
                EXPECT_FLOAT_EQ(band->state().knee_curve[static_cast<std::size_t>(i)], 1.0f);
        }
        band->release_frame();
    }
}

// The curve takes the threshold as the settings give it, however small: its
// knee has the same shape for every threshold (it is drawn over the level
// relative to the threshold), and a threshold of 0, where that relation has
// no value, gets the same shape too rather than a curve without a knee.
TEST_F(SpectralBandTest, StaticCurveKeepsSmallThresholdsAndTheShapeAtZero) {
    params_.ratio = 4.0f;
    params_.knee = 6.0f;
    params_.threshold = 1000.0f;
    auto reference = make_band();
    OPEN_FRAME(*reference);
    const auto knee = reference->state().knee_curve;
    reference->release_frame();
    const float thresholds[] = {0.005f, 1e-30f, 0.0f};
    for (float threshold : thresholds) {
        SCOPED_TRACE(threshold);
        params_.threshold = threshold;
        auto band = make_band();
        OPEN_FRAME(*band);
        EXPECT_EQ(band->state().curve_cache[2], threshold);  // no floor
        for (std::size_t i = 0; i < knee.size(); ++i) {
            const float v = band->state().knee_curve[i];
            ASSERT_TRUE(std::isfinite(v)) << i;
            EXPECT_NEAR(v, knee[i], 1e-5f * knee[i]) << i;
        }
        band->release_frame();
    }
}

TEST_F(SpectralBandTest, DetectionTypeOneRaisesTheThresholdByOnePointThree) {
    const int32_t types[] = {0, 1, 2, 3, 4};
    const float factor[] = {1.0f, 1.3f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        params_.detection_type = types[i];
        params_.threshold = 2000.0f;
        auto band = make_band();
        OPEN_FRAME(*band);
        EXPECT_FLOAT_EQ(band->kernel_args(0, 0).effective_threshold, 2000.0f * factor[i])
            << "type " << types[i];
        EXPECT_EQ(band->state().rms_detection, (types[i] == 1 || types[i] == 4) ? 1 : 0);
        EXPECT_EQ(band->state().max_linking, types[i] == 0 ? 1 : 0);
        band->release_frame();
    }
}

// With a split release the release rates, the steady rises and the
// limiter's rise are single precision but for the two powers of the growth
// factor G(t) = (10^(0.5 / t))^(1000 / rate) and its subtraction of 1:
// (1 - split) min(1, G - 1), split min(1, G - 1) and 1 + min(1, G - 1), the
// quotients of G in single precision too. Feedback 1 takes the exponent
// 1000 / rate in single precision, other feedbacks (here 0.5) in double.
// Forming the whole in double and rounding at the end gives other values
// for some of these settings, which the count for each feedback makes sure
// of.
TEST_F(SpectralBandTest, SplitReleaseRatesAreSinglePrecision) {
    for (const float feedback : {1.0f, 0.5f}) {
        SCOPED_TRACE(feedback);
        const double e = feedback == 1.0f ? double{1000.0f / 44100.0f} : 1000.0 / 44100.0;
        auto growth = [e](float ms) {
            const double q = 0.5f / std::max(1e-10f, ms);
            return std::min(1.0f, static_cast<float>(std::pow(std::pow(10.0, q), e) - 1.0));
        };
        auto growth_double = [](double ms) {
            return std::min(1.0, std::pow(std::pow(10.0, 0.5 / ms), 1000.0 / 44100.0) - 1.0);
        };
        int differs = 0;
        for (const float split : {0.1f, 0.3f, 0.33f, 0.45f, 0.7f}) {
            for (const float release_ms : {7.0f, 60.0f, 133.0f, 1000.0f}) {
                for (const float limiter_ms : {12.5f, 70.0f, 300.0f}) {
                    params_.feedback = feedback;
                    settings_.gass_mode = split;
                    params_.release_ms = release_ms;
                    settings_.fast_release_speedup = 3.0f;
                    settings_.limiter_max_release_ms = limiter_ms;
                    auto band = make_band();
                    OPEN_FRAME(*band);
                    const KernelArgs a = band->kernel_args(0, 0);
                    const SpectralDynamicsState& st = band->state();
                    const float C = growth(release_ms);
                    const float G = growth(release_ms / 3.0f);
                    const float want[5] = {(1.0f - split) * C, (1.0f - split) * G, split * C,
                                           split * G, 1.0f + growth(limiter_ms)};
                    const float got[5] = {a.release_rate, a.fast_release_rate, st.gass_rise,
                                          st.fast_gass_rise, st.limiter_release_factor};
                    const double Cd = growth_double(release_ms);
                    const double Gd = growth_double(release_ms / 3.0f);
                    const double sd = split;
                    const float whole_double[5] = {
                        static_cast<float>(Cd * (1.0 - sd)), static_cast<float>(Gd * (1.0 - sd)),
                        static_cast<float>(sd * Cd), static_cast<float>(sd * Gd),
                        static_cast<float>(1.0 + growth_double(limiter_ms))};
                    for (int i = 0; i < 5; ++i) {
                        EXPECT_EQ(got[i], want[i]) << "value " << i << " split " << split
                                                   << " release " << release_ms << " limiter "
                                                   << limiter_ms;
                        if (want[i] != whole_double[i]) ++differs;
                    }
                    band->release_frame();
                    pool_->reset();
                }
            }
        }
        EXPECT_GT(differs, 0);
    }
}

TEST_F(SpectralBandTest, ThresholdFactorAndMakeupGain) {
    params_.threshold = 0.5f;
    params_.ratio = 1.0f;
    params_.density = 2.0f;
    params_.drive = 1.5f;
    params_.output_level = 0.8f;
    auto band = make_band();
    // A stage call with a target of 2.0 (AG-C with a maximum volume of 2.0)
    // sets the threshold factor the next frames use.
    DynamicsCall call;
    call.block.context = &context_;
    call.block.format = &format_;
    call.block.channels = 2;
    call.signal = planar_.get();
    call.target = 2.0f;
    band->process(call);
    pool_->reset();
    OPEN_FRAME(*band);
    EXPECT_FLOAT_EQ(band->kernel_args(0, 0).effective_threshold, 1.0f);
    EXPECT_NEAR(band->state().makeup_gain, 0.5f, 1e-5f);  // ratio 1: 1 / density
    EXPECT_NEAR(band->output_gain(), 1.5f * 0.8f, 1e-5f);
    band->release_frame();
}

// The makeup gain undoes the density's gain by 1/ratio plus the ratio's
// shape weighted by the squared feedback. It is taken as written, the
// feedback squared before it weighs the shape: in these rows weighting the
// shape by the feedback twice over rounds the gain one step away.
TEST_F(SpectralBandTest, MakeupGainWeighsTheRatioShapeByTheSquaredFeedback) {
    struct Row {
        float ratio, density, feedback;
        float shape;  // c_r of the ratio
    };
    const Row rows[] = {
        {6.0f, 3.0f, 0.63f, 0.33333334f + 2.0f * 0.025f},
        {6.0f, 0.5f, 0.62f, 0.33333334f + 2.0f * 0.025f},
        {4.0f, 3.0f, 0.99f, 0.33333334f},
        {1000.0f, 0.5f, 0.62f, 0.5f - 0.5f / 1000.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ratio " << r.ratio << " density " << r.density
                                        << " feedback " << r.feedback);
        params_.ratio = r.ratio;
        params_.density = r.density;
        params_.feedback = r.feedback;
        auto band = make_band();
        OPEN_FRAME(*band);
        const float D = 8.685889f * std::log(r.density);
        const float f2 = r.feedback * r.feedback;
        const float want = 1.0f / std::pow(10.0f, 0.05f * D * (1.0f / r.ratio + r.shape * f2));
        EXPECT_EQ(band->state().makeup_gain, want);
        band->release_frame();
    }
}

// The band is built on its settings record alone and reads the compressor
// parameters the record's first word refers to, at its construction and at
// every set-up; a record that refers to none leaves it on the defaults.
TEST_F(SpectralBandTest, TheBandReadsTheParametersItsRecordRefersTo) {
    params_.threshold = 1234.0f;
    BandDynamicsParams other;
    other.threshold = 4321.0f;
    SpectralDynamicsSettings other_record = settings_;  // a copy refers to nothing
    other_record.band_params.link(&other);
    const SpectralDynamicsSettings unlinked = settings_;
    const float reset_threshold = BandDynamicsParams{}.threshold;
    struct Case {
        const char* name;
        const SpectralDynamicsSettings* record;
        const BandDynamicsParams* expected;  // null: the defaults
    };
    const Case cases[] = {
        {"the fixture's record", &settings_, &params_},
        {"a record linked to other parameters", &other_record, &other},
        {"a copy that refers to none", &unlinked, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = [&](const SpectralDynamicsBand& band) {
            if (c.expected != nullptr) {
                EXPECT_EQ(&band.parameters(), c.expected);
            } else {
                EXPECT_NE(&band.parameters(), &params_);
                EXPECT_EQ(band.parameters().threshold, reset_threshold);
            }
        };
        SpectralDynamicsBand built(c.record);
        check(built);
        auto set_up = make_band();  // on the fixture's record, then handed this one
        set_up->prepare(*c.record);
        check(*set_up);
    }
}

TEST_F(SpectralBandTest, ARewrittenRecordReachesTheNextFrame) {
    // The band reads its records at every frame: the frame's output gain
    // (drive x output level x density x makeup), the static curve and the
    // frame path follow a record rewritten after the set-up from the next
    // frame on, with no set-up in between.
    params_.ratio = 4.0f;
    params_.knee = 0.0f;
    params_.drive = 1.5f;
    params_.output_level = 0.8f;
    auto band = make_band();
    band->prepare(settings_);
    OPEN_FRAME(*band);
    band->release_frame();
    const float gain = band->output_gain();
    const auto curve = band->state().ratio_curve;
    EXPECT_NEAR(gain, 1.5f * 0.8f * band->state().makeup_gain, 1e-6f);
    params_.drive = 3.0f;
    params_.ratio = 2.0f;
    settings_.alternative_path = 1;
    OPEN_FRAME(*band);
    band->release_frame();
    EXPECT_NEAR(band->output_gain(), 3.0f * 0.8f * band->state().makeup_gain, 1e-6f);
    EXPECT_NE(band->state().ratio_curve, curve);
    EXPECT_EQ(band->settings().alternative_path, 1);
    EXPECT_EQ(band->parameters().drive, 3.0f);
}

// A setting changed between two frames acts on the very next frame: past
// the attack (0.5 ms, some 22 samples), its second half comes out at the
// level of a band that had the new setting from the start (within 0.1 dB),
// and away from the level of the same band left as it was: the output
// level scales the block by itself (-6.02 dB), and a threshold lowered from
// above a steady tone's peak to 6 dB below it compresses the tone (ratio 4:
// at least the static curve's 4.5 dB at the peak).
TEST_F(SpectralBandTest, ASettingChangedBetweenFramesActsOnTheNextFrame) {
    struct Case {
        const char* name;
        void (*change)(BandDynamicsParams&);
        double low, high;  // the next frame's level over the unchanged band's (dB)
    };
    const Case cases[] = {
        {"output level -6 dB", [](BandDynamicsParams& p) { p.output_level = 0.5f; }, -6.03,
         -6.01},
        {"threshold to 6 dB below the peak", [](BandDynamicsParams& p) { p.threshold = 2500.0f; },
         -40.0, -4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params_ = BandDynamicsParams{};
        params_.ratio = 4.0f;
        params_.knee = 0.0f;
        params_.threshold = 10000.0f;  // above the tone: no compression
        params_.attack_ms = 0.5f;
        settings_ = SpectralDynamicsSettings{};
        settings_.spread_gain = 0;
        SpectralDynamicsSettings fixed_settings = settings_;
        SpectralDynamicsSettings fresh_settings = settings_;
        BandDynamicsParams fixed_params = params_;
        BandDynamicsParams new_params = params_;
        c.change(new_params);
        fixed_settings.band_params.link(&fixed_params);
        fresh_settings.band_params.link(&new_params);
        auto changed = make_band();
        auto unchanged = std::make_unique<SpectralDynamicsBand>(&fixed_settings);
        auto fresh = std::make_unique<SpectralDynamicsBand>(&fresh_settings);
        std::vector<AlignedArray<float>> out;
        for (int b = 0; b < 3; ++b) out.push_back(buffer(8 * kRun));
        SpectralDynamicsBand* bands[3] = {changed.get(), unchanged.get(), fresh.get()};
        uint8_t toggles[3] = {0, 0, 0};
        for (int k = 0; k < 2; ++k) {
            if (k == 1) c.change(params_);
            for (int b = 0; b < 3; ++b) {
                float* x = out[static_cast<std::size_t>(b)].get();
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < format_.size; ++i)
                        x[static_cast<std::size_t>(ch) * kRun + static_cast<std::size_t>(i)] =
                            static_cast<float>(
                                5000.0 * std::sin(level_test::kTwoPi * 1000.0 *
                                                  static_cast<double>(k * 2048 + i) / 44100.0));
                pool_->reset();
                bands[b]->process_frame(&context_, format_, x, 2, &toggles[b]);
            }
        }
        double e[3] = {0.0, 0.0, 0.0};
        for (int b = 0; b < 3; ++b)
            for (int i = 1024; i < 2048; ++i) {
                const double v = out[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
                e[b] += v * v;
            }
        ASSERT_GT(e[1], 0.0);
        ASSERT_GT(e[2], 0.0);
        const double db = 10.0 * std::log10(e[0] / e[1]);
        const double off = 10.0 * std::log10(e[0] / e[2]);
        std::printf("[ settings ] %s: next frame %+.2f dB, %+.3f dB off a band built with it\n",
                    c.name, db, off);
        EXPECT_GT(db, c.low);
        EXPECT_LT(db, c.high);
        EXPECT_LT(std::fabs(off), 0.1);
    }
}

TEST_F(SpectralBandTest, ASetUpGivenTheGeometryBuildsTheBinWeighting) {
    // The detector's bin weighting depends on the settings, the frame size
    // and the rate alone: the set-up given the stream's format builds it,
    // and the first frame finds it as a frame would have built it.
    params_.bs1770_head = 1;
    params_.bs1770_bass = 1;
    auto set_up = make_band();
    set_up->prepare(settings_, &format_);
    EXPECT_EQ(set_up->state().cached_size, format_.size);
    EXPECT_EQ(set_up->state().cached_rate, format_.rate);
    auto framed = make_band();
    OPEN_FRAME(*framed);
    framed->release_frame();
    EXPECT_EQ(set_up->state().bin_weight, framed->state().bin_weight);
}

TEST_F(SpectralBandTest, AnEqualiserCurveSwitchedOnLaterWeighsAsOneOnFromTheStart) {
    // A band set up first without the equaliser curve, then with it, weighs
    // the bins as one set up with it from the start, and unlike one without
    // it.
    params_.bs1770_bass = 1;
    params_.peq.reset();
    params_.peq.point_count = 64;
    for (int32_t i = 32; i < 64; ++i) params_.peq.points[static_cast<std::size_t>(i)] = 6.0f;
    params_.peq.change_counter = 3;
    params_.peq_on = 0;
    auto later = make_band();
    later->prepare(settings_, &format_);
    const auto without = later->state().bin_weight;
    params_.peq_on = 1;
    later->prepare(settings_, &format_);
    auto fresh = make_band();
    fresh->prepare(settings_, &format_);
    EXPECT_EQ(later->state().bin_weight, fresh->state().bin_weight);
    EXPECT_NE(later->state().bin_weight, without);
}

// The equaliser curve is resampled onto the bins (in dB) whenever the
// weighting is rebuilt, also while it is off; it then weighs nothing.
TEST_F(SpectralBandTest, TheEqualiserCurveReachesTheBinsAlsoWhileItIsOff) {
    params_.bs1770_bass = 1;
    params_.peq.reset();
    params_.peq.point_count = 64;
    for (int32_t i = 32; i < 64; ++i) params_.peq.points[static_cast<std::size_t>(i)] = 6.0f;
    params_.peq_on = 0;
    auto band = make_band();
    band->prepare(settings_, &format_);
    auto plain = make_band();
    params_.peq.points.fill(0.0f);
    plain->prepare(settings_, &format_);
    const float bin_hz = format_.rate / static_cast<float>(format_.size);
    const auto bin = [&](float hz) { return static_cast<std::size_t>(hz / bin_hz + 0.5f); };
    // The upper half of the curve's grid (10 Hz to 24 kHz) is 6 dB, the
    // lower half 0 dB: far from the step the bins take the points' values.
    EXPECT_NEAR(band->state().peq_bin_db[bin(10000.0f)], 6.0f, 0.01f);
    EXPECT_NEAR(band->state().peq_bin_db[bin(50.0f)], 0.0f, 0.01f);
    EXPECT_EQ(band->state().bin_weight, plain->state().bin_weight);
}

TEST_F(SpectralBandTest, AnEqualiserCurveEditedAfterTheWeightingWasBuiltRebuildsIt) {
    // An edit of the curve's points advances its change counter, as the
    // parameter layer does; the next set-up weighs the bins with the new
    // curve, as a band set up with it from the start.
    params_.peq_on = 1;
    params_.peq.reset();
    params_.peq.point_count = 64;
    auto edited = make_band();
    edited->prepare(settings_, &format_);
    const auto flat = edited->state().bin_weight;
    for (int32_t i = 32; i < 64; ++i) {
        params_.peq.points[static_cast<std::size_t>(i)] = 6.0f;
        ++params_.peq.change_counter;
    }
    edited->prepare(settings_, &format_);
    auto fresh = make_band();
    fresh->prepare(settings_, &format_);
    EXPECT_EQ(edited->state().bin_weight, fresh->state().bin_weight);
    EXPECT_NE(edited->state().bin_weight, flat);
}

TEST_F(SpectralBandTest, ChannelLinkingCases) {
    struct Row {
        int32_t detection;
        float separation;
        float want0, want1;
    };
    const Row rows[] = {
        {1, 0.5f, 0.8536f, 0.3536f},  // RMS linking, m = 0.7071
        {0, 0.5f, 1.0f, 0.5f},        // peak linking
        {1, 0.0f, 0.7071f, 0.7071f}, {0, 0.0f, 1.0f, 1.0f},
        {1, 1.0f, 1.0f, 0.0f},  // full separation
    };
    for (const Row& r : rows) {
        params_.detection_type = r.detection;
        params_.channel_separation = r.separation;
        auto band = make_band();
        OPEN_FRAME(*band);
        for (float* rows2 :
             {band->state().raw_peak_per_sample, band->state().smooth_peak_per_sample}) {
            std::fill_n(rows2, format_.size, 1.0f);
            std::fill_n(rows2 + kRun, format_.size, 0.0f);
        }
        band->link_channel_levels();
        for (const float* rows2 :
             {band->state().raw_peak_per_sample, band->state().smooth_peak_per_sample}) {
            EXPECT_NEAR(rows2[100], r.want0, 1e-4f) << r.detection << " " << r.separation;
            EXPECT_NEAR(rows2[kRun + 100], r.want1, 1e-4f) << r.detection << " " << r.separation;
        }
        band->release_frame();
    }
}

TEST_F(SpectralBandTest, GainHoldAndLinkOfTheAlternativePath) {
    params_.channel_separation = 0.25f;
    settings_.look_ahead_ms = 0.1f;  // 44100 Hz: 4 samples, held over 8
    auto band = make_band();
    OPEN_FRAME(*band);
    // the owner's gains, as a container adjusts them in place
    std::fill_n(band->applied_gain_row(0, false), format_.size, 0.5f);
    std::fill_n(band->applied_gain_row(1, false), format_.size, 1.0f);
    band->applied_gain_row(1, false)[200] = 2.0f;
    band->hold_and_link_gains();
    EXPECT_FLOAT_EQ(band->state().gain[100], 0.5f);
    EXPECT_FLOAT_EQ(band->state().gain[kRun + 100], 0.625f);
    // the 2.0 at 200 is held back over the 8 samples before it
    EXPECT_FLOAT_EQ(band->state().gain[kRun + 192], 0.25f * 2.0f + 0.75f * 0.5f);
    EXPECT_FLOAT_EQ(band->state().gain[kRun + 191], 0.625f);
    band->release_frame();
}

TEST_F(SpectralBandTest, LookAheadSpreadingDipOfHalf) {
    auto band = make_band();
    OPEN_FRAME(*band);
    const int N = format_.size;
    const int k0 = 1000;
    float* w = band->coupled_gain_row(0);
    std::fill_n(w, N, 1.0f);
    w[k0] = 0.5f;
    band->seed_channel_levels(0, 0.0f, 0.0f, 0.0f);
    std::fill_n(ch(0), N, 1.0f);
    band->spread_and_apply_gain(0, 1.0f, 10);
    const float* x = ch(0);
    // Each sample takes the smaller of its own gain and the one la samples
    // later: the dip reaches k0 - 10 and k0, and between them the slope limit
    // joins the two.
    EXPECT_NEAR(x[k0 - 10], 0.5f, 1e-3f);
    EXPECT_NEAR(x[k0], 0.5f, 1e-3f);
    for (int k = k0 - 10; k <= k0; ++k) {
        const float want =
            0.5f * std::pow(1.0075f, static_cast<float>(std::min(k - (k0 - 10), k0 - k)));
        EXPECT_NEAR(x[k], want, 1e-3f) << k;
    }
    for (int k = k0 - 10 - 100; k < k0 - 10; ++k) {
        const float want =
            std::min(1.0f, 0.5f * std::pow(1.0075f, static_cast<float>(k0 - 10 - k)));
        EXPECT_NEAR(x[k], want, 1e-3f) << k;
    }
    for (int k = k0 + 1; k < k0 + 100; ++k) {
        const float want = std::min(1.0f, 0.5f * std::pow(1.0075f, static_cast<float>(k - k0)));
        EXPECT_NEAR(x[k], want, 1e-3f) << k;
    }
    // 1.0075^93 > 2: back at 1.0 93 samples before k0 - 10 and after k0
    EXPECT_LT(x[k0 - 10 - 92], 1.0f);
    EXPECT_NEAR(x[k0 - 10 - 93], 1.0f, 1e-3f);
    EXPECT_LT(x[k0 + 92], 1.0f);
    EXPECT_NEAR(x[k0 + 93], 1.0f, 1e-3f);
    band->release_frame();
}

// The look-ahead limiter on a frame of no samples: with or without the
// gain spreading it leaves the signal, the gain rows and the limiter's state
// as they are, and reads no gain (the last gain of channel 0's row would lie
// before the row, which the address sanitizer reports).
TEST_F(SpectralBandTest, LookAheadOnAnEmptyFrameLeavesEverythingAsItIs) {
    auto state = std::make_unique<SpectralDynamicsState>();
    AlignedArray<float> limiter_levels = buffer(8 * kRun);
    AlignedArray<float> smooth_levels = buffer(8 * kRun);
    state->out_block = planar_.get();
    state->smoothed_raw_peak_per_sample_limiter = limiter_levels.get();
    state->smooth_peak_per_sample = smooth_levels.get();
    state->frame_overlap = 0;
    state->limiter_release_factor = 1.01f;
    const int channels[] = {0, 3};
    for (int c : channels) {
        std::fill_n(state->burst_gain.data() + static_cast<std::size_t>(c) * kRun, kRun, 0.5f);
        std::fill_n(ch(c), kRun, 1000.0f);
        state->limiter_gain[static_cast<std::size_t>(c)] = 0.7f;
        state->min_limiter_gain[static_cast<std::size_t>(c)] = 0.6f;
    }
    for (const uint8_t spread : {uint8_t{0}, uint8_t{1}}) {
        settings_.spread_gain = spread;
        for (int c : channels) {
            SCOPED_TRACE(::testing::Message() << "spread " << int(spread) << ", channel " << c);
            spread_and_apply_gain(*state, settings_, params_, 0, c, 2.0f, 10);
            const float* w = state->burst_gain.data() + static_cast<std::size_t>(c) * kRun;
            EXPECT_TRUE(std::all_of(w, w + kRun, [](float g) { return g == 0.5f; }));
            EXPECT_TRUE(std::all_of(ch(c), ch(c) + kRun, [](float x) { return x == 1000.0f; }));
            EXPECT_EQ(state->limiter_gain[static_cast<std::size_t>(c)], 0.7f);
            EXPECT_EQ(state->min_limiter_gain[static_cast<std::size_t>(c)], 0.6f);
        }
    }
}

// With the default spreading the applied gain moves by at most 0.065 dB per
// sample, in both directions.
TEST_F(SpectralBandTest, DefaultSpreadLimitsTheGainSlope) {
    for (const float look : {0.0f, 2.0f}) {
        params_.threshold = 1000.0f;
        params_.ratio = 20.0f;
        params_.attack_ms = 0.1f;
        params_.release_ms = 1.0f;
        settings_.look_ahead_ms = look;
        auto band = make_band();
        std::vector<float> in(static_cast<std::size_t>(format_.size));
        for (int f = 0; f < 3; ++f) {
            pool_->reset();
            for (int c = 0; c < 2; ++c)
                for (int k = 0; k < format_.size; ++k)
                    ch(c)[k] = (k >= 1500 && k < 1700) ? 30000.0f : 200.0f;
            std::copy_n(ch(0), format_.size, in.begin());
            uint8_t toggle = 0;
            band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
            const float og = band->kernel_args(0, 0).output_gain;
            float largest = 1.0f;
            float lowest = 1.0f;
            for (int k = 1; k < format_.size; ++k) {
                const float g0 = ch(0)[k - 1] / in[static_cast<std::size_t>(k - 1)] / og;
                const float g1 = ch(0)[k] / in[static_cast<std::size_t>(k)] / og;
                largest = std::max(largest, std::max(g1 / g0, g0 / g1));
                lowest = std::min(lowest, g1);
            }
            EXPECT_LE(largest, 1.0075f * 1.00001f) << "look-ahead " << look;
            EXPECT_LT(lowest, 0.2f) << "the burst is compressed";
        }
    }
}

TEST_F(SpectralBandTest, ToggleOrderAndFrameBuffers) {
    auto band = make_band();
    uint8_t toggle = 0;
    band->process_frame(&context_, format_, planar_.get(), 3, &toggle);
    EXPECT_EQ(toggle, 0);  // flipped twice
    EXPECT_EQ(band->state().raw_peak_per_sample, nullptr);
    EXPECT_EQ(band->state().smooth_peak_per_sample, nullptr);
    EXPECT_EQ(band->state().smoothed_raw_peak_per_sample_limiter, nullptr);
    for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool_->in_use(i));
    settings_.alternative_path = 1;
    band->prepare(settings_);
    band->process_frame(&context_, format_, planar_.get(), 3, &toggle);
    EXPECT_EQ(toggle, 1);  // flipped three times
}

TEST_F(SpectralBandTest, FramesOutsideTheBandsLimitsPassUnchanged) {
    auto band = make_band();
    for (int k = 0; k < 8192 && k < kRun; ++k) ch(0)[k] = 20000.0f;
    set_format(13, 8192, 4096, 44100.0f);  // order 13: larger than the band's tables
    std::vector<float> before(ch(0), ch(0) + kRun);
    uint8_t toggle = 0;
    band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), ch(0)));
    for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool_->in_use(i));
}

TEST_F(SpectralBandTest, AnalysisOfAFirstFrameAndTheRmsDetector) {
    // Weighting off, first frame after reset: head s w2 g, tail s g w3.
    params_.drive = 2.0f;
    params_.detection_type = 1;  // RMS
    settings_.rms_block_size = 10.0f;
    auto band = make_band();
    OPEN_FRAME(*band);
    const int N = format_.size;
    const int V = format_.overlap;
    for (int k = 0; k < N; ++k) ch(0)[k] = 100.0f;
    band->analyze_channel(0);
    const float* a = band->state().analysis_input.data();
    const float* w2 = band->state().window_2;
    const float* w3 = band->state().window_3;
    EXPECT_FLOAT_EQ(a[10], 100.0f * w2[10] * 2.0f);
    EXPECT_FLOAT_EQ(a[N - 10], 100.0f * 2.0f * w3[N - 10]);
    EXPECT_FLOAT_EQ(band->state().analysis_overlap[10], 100.0f * w2[N - V + 10]);
    // The sliding RMS: L = 224 at 44100 Hz and 10 ms; in the middle it
    // divides the 2L - 1 squares around the sample by 2L.
    const int L = 224;
    for (const int i : {L, N / 2, N - L - 1}) {
        double sum = 0.0;
        for (int j = i - L + 1; j <= i + L - 1; ++j) sum += static_cast<double>(a[j]) * a[j];
        const double want = std::sqrt(sum / (2.0 * L));
        EXPECT_NEAR(band->state().smooth_peak_per_sample[i], want, want * 1e-4) << i;
        EXPECT_EQ(band->state().raw_peak_per_sample[i], band->state().smooth_peak_per_sample[i]);
    }
    double head = 0.0;
    for (int j = 0; j <= L; ++j) head += static_cast<double>(a[j]) * a[j];
    EXPECT_NEAR(band->state().smooth_peak_per_sample[0], std::sqrt(head / L),
                std::sqrt(head / L) * 1e-4);
    band->release_frame();
}

TEST_F(SpectralBandTest, PeakEnvelopeRisesAheadOfAnImpulse) {
    settings_.smoothing_bass_power = 0;
    auto band = make_band();
    OPEN_FRAME(*band);
    const int J = 200;
    const int m = 8 * J + 3;
    // an impulse after the weighting: the analysis holds it scaled by w2/w3
    std::fill_n(ch(0), format_.size, 0.0f);
    ch(0)[m] = 1.0f;
    band->analyze_channel(0);
    const float peak = band->state().analysis_input[static_cast<std::size_t>(m)];
    EXPECT_FLOAT_EQ(band->state().raw_peak_per_sample[m], std::fabs(peak));
    EXPECT_FLOAT_EQ(band->state().smooth_peak_per_sample[8 * J], std::fabs(peak));
    EXPECT_NEAR(band->state().smooth_peak_per_sample[m], 0.625f * std::fabs(peak), 1e-6f);
    EXPECT_EQ(band->state().smooth_peak_per_sample[8 * (J + 1)], 0.0f);
    EXPECT_GT(band->state().smooth_peak_per_sample[8 * (J - 1)], 0.0f);
    EXPECT_LT(band->state().smooth_peak_per_sample[8 * (J - 1)], std::fabs(peak));
    band->release_frame();
}

// An input that stays positive makes the bass brake hold the release at 0:
// the two-pass envelope holds the frame's largest group peak everywhere and
// never creeps above it.
TEST_F(SpectralBandTest, BassBrakeHoldsAOneSidedSignal) {
    settings_.alternative_path = 1;  // the two-pass group envelope
    for (const int32_t power : {1, 3, 5}) {
        settings_.smoothing_bass_power = power;
        auto band = make_band();
        OPEN_FRAME(*band);
        for (int k = 0; k < format_.size; ++k)
            ch(0)[k] = 1000.0f + 300.0f * std::sin(0.001f * static_cast<float>(k));
        band->analyze_channel(0);
        const int G = format_.size / 8;
        const float top = *std::max_element(band->state().group_peak.begin(),
                                            band->state().group_peak.begin() + G);
        for (int j = 0; j < G; ++j) {
            ASSERT_LE(band->state().smooth_peak_per_sample[j], top)
                << "power " << power << " group " << j;
            ASSERT_NEAR(band->state().smooth_peak_per_sample[j], top, top * 1e-3f)
                << "power " << power << " group " << j;
        }
        band->release_frame();
    }
}

TEST_F(SpectralBandTest, SilenceStaysSilentAndFinite) {
    for (const int32_t detection : {0, 1}) {
        params_.detection_type = detection;
        settings_.fast_attack_enabled = 1;
        auto band = make_band();
        for (int f = 0; f < 3; ++f) {
            pool_->reset();
            std::fill_n(planar_.get(), 2 * kRun, 0.0f);
            uint8_t toggle = 0;
            band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
            for (int k = 0; k < 2 * kRun; ++k) ASSERT_EQ(planar_[k], 0.0f);
            EXPECT_TRUE(std::isfinite(band->state().slow_gain[0]));
            EXPECT_FLOAT_EQ(band->state().slow_gain[0], 1.0f);
        }
    }
}

TEST_F(SpectralBandTest, AlternativePathNeverAttenuatesAndIsSteadyOnATone) {
    settings_.alternative_path = 1;
    auto band = make_band();
    const int hop = format_.size - format_.overlap;
    for (int f = 0; f < 6; ++f) {
        pool_->reset();
        burst(0, 440.0, 3000.0, 3000.0, 0, 0, static_cast<int64_t>(f) * hop);
        burst(1, 440.0, 3000.0, 3000.0, 0, 0, static_cast<int64_t>(f) * hop);
        uint8_t toggle = 0;
        band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
        for (int k = 0; k < format_.size; ++k) {
            ASSERT_GE(band->state().gain[static_cast<std::size_t>(k)], 1.0f - 1e-6f);
            ASSERT_TRUE(std::isfinite(ch(0)[k]));
        }
    }
}

TEST_F(SpectralBandTest, TheStageCallsTargetIsTheThresholdFactor) {
    params_.threshold = 0.5f;
    auto band = make_band();
    DynamicsCall call;
    call.block.context = &context_;
    call.block.format = &format_;
    call.block.channels = 2;
    call.signal = planar_.get();
    uint8_t toggle = 0;
    call.toggle = &toggle;
    for (const float target : {1.0f, 2.0f, 35000.0f}) {
        pool_->reset();
        call.target = target;
        band->process(call);
        EXPECT_FLOAT_EQ(band->kernel_args(0, 0).effective_threshold, 0.5f * target);
    }
    call.target = 0.0f;  // no target (SB2): factor 1
    pool_->reset();
    band->process(call);
    EXPECT_FLOAT_EQ(band->kernel_args(0, 0).effective_threshold, 0.5f);
}

// At AG-C the threshold factor is the AGC's maximum volume, a linear gain.
// A maximum volume that is no gain above zero (a settings file can give 0,
// a negative value or none at all) would put the threshold at zero or below:
// the static curve's target gain is then zero or negative and every attack
// step divides by it, so the band would mute the programme (zero, or any
// negative target) or fill it with values that are no numbers (a target just
// below zero). Such
// a target leaves the threshold as the settings give it (factor 1, as at
// SB2): the frames give the bytes of a call with a target of 1.0, finite,
// and never above the input (unity output gain). Every positive target,
// however small, is kept as it is.
TEST_F(SpectralBandTest, AgcTargetsThatAreNoGainLeaveTheThresholdAsSet) {
    struct Case {
        const char* name;
        float target;
        float factor;  // the threshold factor the frames use
    };
    const Case cases[] = {
        {"zero", 0.0f, 1.0f},
        {"negative", -35000.0f, 1.0f},
        {"below zero by a hair", -1e-30f, 1.0f},
        {"not a number", std::nanf(""), 1.0f},
        {"minus infinity", -INFINITY, 1.0f},
        {"small but positive", 0.25f, 0.25f},
        {"one", 1.0f, 1.0f},
    };
    params_.threshold = 2000.0f;
    params_.ratio = 4.0f;
    params_.attack_ms = 1.0f;
    auto run = [&](float target, std::vector<float>& out, float& threshold) {
        auto band = make_band();
        DynamicsCall call;
        call.block.context = &context_;
        call.block.format = &format_;
        call.block.channels = 2;
        call.signal = planar_.get();
        uint8_t toggle = 0;
        call.toggle = &toggle;
        call.target = target;
        out.clear();
        for (int k = 0; k < 3; ++k) {
            for (int c = 0; c < 2; ++c) burst(c, 700.0 + 300.0 * c, 9000.0, 9000.0, 0, 0, k * 2048);
            pool_->reset();
            band->process(call);
            for (int c = 0; c < 2; ++c) out.insert(out.end(), ch(c), ch(c) + format_.size);
        }
        threshold = band->kernel_args(0, 0).effective_threshold;
    };
    std::vector<float> unity;
    float unity_threshold = 0.0f;
    run(1.0f, unity, unity_threshold);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> out;
        float threshold = 0.0f;
        run(c.target, out, threshold);
        EXPECT_FLOAT_EQ(threshold, 2000.0f * c.factor);
        float peak = 0.0f;
        for (const float v : out) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 9000.0f * 1.0001f);
        EXPECT_GT(peak, 0.0f);
        if (c.factor == 1.0f) {
            EXPECT_EQ(out, unity);
        }
    }
}

TEST_F(SpectralBandTest, CorruptedGainStatesRestartAtUnity) {
    settings_.fast_attack_enabled = 1;
    auto band = make_band();
    band->seed_gain_state(0, std::nanf(""), 0.0f, 1e6f);
    band->seed_gain_state(1, -1.0f, 1.0f, 1.0f);
    std::fill_n(planar_.get(), 2 * kRun, 0.0f);
    uint8_t toggle = 0;
    band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
    for (int c = 0; c < 2; ++c) {
        EXPECT_FLOAT_EQ(band->state().slow_gain[static_cast<std::size_t>(c)], 1.0f);
        EXPECT_FLOAT_EQ(band->state().fast_gain[static_cast<std::size_t>(c)], 1.0f);
        EXPECT_FLOAT_EQ(band->state().fast_gain_prev[static_cast<std::size_t>(c)], 1.0f);
    }
    for (int k = 0; k < 2 * kRun; ++k) ASSERT_EQ(planar_[k], 0.0f);
}

// A level far above a low threshold puts the attack ratio beyond the ratio
// table, where the last segment is extended in a straight line; the attack
// step still never takes a gain below its target, so gains stay positive
// and the samples keep their sign.
TEST_F(SpectralBandTest, AttackFarBeyondTheRatioTableKeepsGainsPositive) {
    for (const float attack_ms : {0.0f, 0.5f, 30.0f}) {
        params_.threshold = 520.0f;
        params_.ratio = 1000.0f;
        params_.attack_ms = attack_ms;
        params_.limit_before_compress = 0;  // the main attack level uncapped
        settings_.fast_attack_enabled = 1;
        settings_.fast_attack = 0.2f;
        auto band = make_band();
        const int hop = format_.size - format_.overlap;
        for (int f = 0; f < 4; ++f) {
            pool_->reset();
            // a square wave that jumps from 100 to 32000 at sample 1000
            for (int c = 0; c < 2; ++c)
                for (int k = 0; k < format_.size; ++k) {
                    const int64_t n = static_cast<int64_t>(f) * hop + k;
                    ch(c)[k] = ((n / 50) % 2 == 0 ? 1.0f : -1.0f) * (n >= 1000 ? 32000.0f : 100.0f);
                }
            std::vector<float> in(ch(0), ch(0) + format_.size);
            uint8_t toggle = 0;
            band->process_frame(&context_, format_, planar_.get(), 2, &toggle);
            for (int k = 0; k < format_.size; ++k) {
                ASSERT_TRUE(std::isfinite(ch(0)[k]));
                ASSERT_GE(ch(0)[k] * in[static_cast<std::size_t>(k)], 0.0f)
                    << "attack " << attack_ms << " frame " << f << " sample " << k;
            }
            EXPECT_GT(band->state().slow_gain[0], 0.0f);
            EXPECT_GT(band->state().fast_gain[0], 0.0f);
        }
    }
}

TEST_F(SpectralBandTest, MedianOfTheGainHistogram) {
    auto band = make_band();
    band->seed_statistics(0, 1.0f, 63, 10);
    band->seed_statistics(0, 1.0f, 64, 10);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(band->median_gain(0), 0.0f);
    EXPECT_FLOAT_EQ(band->median_gain(0), 64.0f / 128.0f);
    band->clear_channel_states();
    EXPECT_EQ(band->state().histogram_total[0], 0u);
}

// The working state is the band's own: what others read goes through the
// accessors, what they write through the calls named for it.
template <typename Band>
concept ReachesTheWorkingState = requires(Band& b) { b.slow_gain; } ||
                                 requires(Band& b) { b.gain; } ||
                                 requires(Band& b) { b.gain_histogram; };
static_assert(!ReachesTheWorkingState<SpectralDynamicsBand>);

}  // namespace
}  // namespace vantrel::banddyn_test
