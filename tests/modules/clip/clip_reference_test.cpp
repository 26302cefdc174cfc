// The spectral clip against a reference (the noise-reduction stages' clean-up)
// and the side-signal limiter of the clipper's entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/fft_resample.h"
#include "tests/modules/clip/clip_fixture.h"
#include "tests/support/lane_thread_jobs.h"

namespace vantrel::testing {
namespace {

using ClipReference = ClipFixture;

// The reference is the call's own copy: the two-pass form leaves its
// spectrum there.
void clip_against(Clip& clip, StreamFormat& format, std::vector<float>& work,
                  std::vector<float>& data, std::vector<float> reference, bool single_pass,
                  int32_t lane = -1) {
    SpectralClipCall call;
    call.block.format = &format;
    call.block.work_area = work.data();
    call.block.channels = 2;
    call.block.frames = format.size;
    call.signal = data.data();
    call.reference = reference.data();
    call.flag = single_pass ? 1 : 0;
    call.gains = {1.0f, single_pass ? 1.0f : 1.125f, single_pass ? 1.0f : 1.25f};
    call.lane = lane;
    clip.spectral_clip_channels(call);
}

// Each chain's lane clips with a channel object of its own: a block gives the
// clipper's own floats on any lane, in any order of lanes and geometries
// (a lane takes a new order for itself), with the signal well over its
// reference so that the clip works.
TEST_F(ClipReference, LanesGiveTheFloatsOfTheClippersOwnChannel) {
    struct Case {
        int order;
        bool single_pass;
        int32_t lane;
        double over;  // signal level over the reference's
    };
    const Case cases[] = {{12, false, 0, 4.0}, {12, true, 3, 2.0}, {11, false, 3, 8.0},
                          {10, false, 6, 3.0}, {12, false, 6, 1.5}, {11, true, 0, 6.0}};
    Clip lanes(-1, 7);
    lanes.transforms = test_fft_specs();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " lane " << c.lane);
        geometry(c.order);
        const int n = 1 << c.order;
        auto reference = planar(2);
        fill_noise(reference.data(), n, 2000.0, 11);
        fill_noise(reference.data() + kClipRunFloats, n, 500.0, 12);
        auto data = planar(2);
        fill_noise(data.data(), n, 2000.0 * c.over, 13);
        fill_noise(data.data() + kClipRunFloats, n, 500.0 * c.over, 14);
        auto own = data;
        clip_against(*clip, format, work, own, reference, c.single_pass);
        auto on_lane = data;
        clip_against(lanes, format, work, on_lane, reference, c.single_pass, c.lane);
        EXPECT_NE(own, data) << "the clip changed nothing";
        EXPECT_EQ(on_lane, own);
    }
}

// With channel 1 on the chain's worker a lane gives the floats of the lane
// clipping both channels on its caller, bit for bit, through changes of
// block size, rate and pass form on the same clippers; mono, the worker
// switch off, no workers and a clipper without the job post nothing.
TEST_F(ClipReference, LaneChannelOneOnTheWorkerGivesTheFloatsOfTheCaller) {
    constexpr int32_t kJob = 90;
    struct Case {
        const char* name;
        int order;
        float rate;
        bool single_pass;
        int32_t lane;
        int channels;
        bool use_workers, with_jobs, with_code;
        double over;  // signal level over the reference's
    };
    const Case cases[] = {
        {"4096, two passes", 12, 44100.0f, false, 0, 2, true, true, true, 4.0},
        {"2048 at 48 kHz, two passes", 11, 48000.0f, false, 2, 2, true, true, true, 6.0},
        {"1024 at 32 kHz, one pass", 10, 32000.0f, true, 2, 2, true, true, true, 3.0},
        {"4096, one pass, lane 5", 12, 44100.0f, true, 5, 2, true, true, true, 2.0},
        {"mono", 12, 44100.0f, false, 0, 1, true, true, true, 4.0},
        {"worker switch off", 11, 44100.0f, false, 0, 2, false, true, true, 4.0},
        {"no workers", 12, 48000.0f, false, 1, 2, true, false, true, 4.0},
        {"no job code", 12, 44100.0f, false, 1, 2, true, true, false, 4.0},
    };
    Clip alone(-1, 6, kJob);
    alone.transforms = test_fft_specs();
    Clip split(-1, 6, kJob);
    split.transforms = test_fft_specs();
    Clip no_code(-1, 6);
    no_code.transforms = test_fft_specs();
    std::vector<float> split_work(8 * kClipRunFloats, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geometry(c.order, c.rate);
        const int n = 1 << c.order;
        auto reference = planar(2);
        fill_noise(reference.data(), n, 2000.0, 31);
        fill_noise(reference.data() + kClipRunFloats, n, 700.0, 32);
        auto input = planar(2);
        fill_noise(input.data(), n, 2000.0 * c.over, 33);
        fill_noise(input.data() + kClipRunFloats, n, 700.0 * c.over, 34);

        auto want = input;
        auto reference_for_alone = reference;
        SpectralClipCall a;
        a.block.format = &format;
        a.block.work_area = work.data();
        a.block.channels = c.channels;
        a.block.frames = n;
        a.signal = want.data();
        a.reference = reference_for_alone.data();
        a.flag = c.single_pass ? 1 : 0;
        a.gains = {1.0f, c.single_pass ? 1.0f : 1.125f, c.single_pass ? 1.0f : 1.25f};
        a.lane = c.lane;
        alone.spectral_clip_channels(a);
        for (int k = 0; k < 2; ++k)
            EXPECT_NE(0, std::memcmp(want.data() + k * kClipRunFloats,
                                     input.data() + k * kClipRunFloats, sizeof(float) * n))
                << "the clip left channel " << k << " as it was";

        Clip& clip = c.with_code ? split : no_code;
        // Channel 0 must be clipped by the time the caller waits, channel 1
        // not yet (the worker holds it until then).
        LaneThreadJobs jobs([&clip](int32_t lane) { clip.run_reference_lane_job(lane, 1); }, true);
        jobs.lane = c.lane;
        auto got = input;
        bool channel0_clipped = false, channel1_held = false;
        jobs.at_wait = [&] {
            channel0_clipped = std::memcmp(got.data(), want.data(), sizeof(float) * n) == 0;
            channel1_held = std::memcmp(got.data() + kClipRunFloats,
                                        input.data() + kClipRunFloats, sizeof(float) * n) == 0;
        };
        a.block.work_area = split_work.data();
        a.block.jobs = c.with_jobs ? &jobs : nullptr;
        a.use_workers = c.use_workers ? 1 : 0;
        a.signal = got.data();
        a.reference = reference.data();
        clip.spectral_clip_channels(a);
        const bool posts = c.channels == 2 && c.use_workers && c.with_jobs && c.with_code;
        EXPECT_EQ(jobs.posts, posts ? 1 : 0);
        if (posts) {
            EXPECT_EQ(jobs.last_code, kJob);
            EXPECT_EQ(jobs.posted_channels, 2);
            EXPECT_NE(jobs.worker_id, std::this_thread::get_id());
            EXPECT_TRUE(channel0_clipped) << "channel 0 waited for the worker";
            EXPECT_TRUE(channel1_held) << "channel 1 was clipped before the worker ran";
        }
        EXPECT_EQ(0, std::memcmp(got.data(), want.data(), sizeof(float) * got.size()));
    }
}

// A block equal to its reference comes back (one pass and two), and blocks
// shorter than 1024 samples are left as they are; the clipper takes every
// block's order, a short one's too, and lends every channel its PER
// allowance.
TEST_F(ClipReference, BlockEqualToItsReferenceComesBackAndShortBlocksPass) {
    struct Case {
        int order;
        bool single_pass, untouched;
    };
    const Case cases[] = {{12, true, false},
                          {12, false, false},
                          {10, true, false},
                          {9, true, true},
                          {9, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "order " << c.order << (c.single_pass ? " one pass" : " two passes"));
        geometry(c.order);
        const int n = 1 << c.order;
        auto data = planar(2);
        fill_noise(data.data(), n, 5000.0, 3);
        fill_noise(data.data() + kClipRunFloats, n, 300.0, 4);
        const auto reference = data;
        clip_against(*clip, format, work, data, reference, c.single_pass);
        EXPECT_EQ(clip->fft_order, c.order);
        if (!c.untouched) {
            for (const ClipChannel& ch : clip->channels) EXPECT_EQ(ch.per_gain, clip->per_gain());
        }
        if (c.untouched) {
            EXPECT_EQ(data, reference);
            continue;
        }
        double worst = 0.0;
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < n; ++i) {
                const std::size_t at = static_cast<std::size_t>(k * kClipRunFloats + i);
                worst = std::max(worst, std::fabs(double{data[at]} - reference[at]));
            }
        EXPECT_LT(worst, 0.05);  // float rounding of the frame transforms, about -100 dB
    }
}

// The two-pass form transforms the reference in place, on the clipper's
// channel and on a lane (whose channel 1 has a channel object of its own):
// each channel's run then holds the reference's spectrum, the floats of an
// in-place forward transform; the one-pass form leaves the reference alone.
TEST_F(ClipReference, TheTwoPassFormLeavesTheReferencesSpectrumInItsPlace) {
    struct Case {
        int order;
        bool single_pass;
        int32_t lane;
    };
    const Case cases[] = {{12, false, -1}, {11, false, 2}, {12, true, -1}, {10, true, 2}};
    Clip lanes(-1, 4);
    lanes.transforms = test_fft_specs();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " lane " << c.lane
                                          << (c.single_pass ? " one pass" : " two passes"));
        geometry(c.order);
        const int n = 1 << c.order;
        auto reference = planar(2);
        fill_noise(reference.data(), n, 2000.0, 51);
        fill_noise(reference.data() + kClipRunFloats, n, 600.0, 52);
        auto data = planar(2);
        fill_noise(data.data(), n, 6000.0, 53);
        fill_noise(data.data() + kClipRunFloats, n, 1800.0, 54);
        auto want = reference;
        if (!c.single_pass)
            for (int k = 0; k < 2; ++k)
                forward_in_place(test_fft_specs(), want.data() + k * kClipRunFloats, c.order);
        SpectralClipCall call;
        call.block.format = &format;
        call.block.work_area = work.data();
        call.block.channels = 2;
        call.block.frames = n;
        call.signal = data.data();
        call.reference = reference.data();
        call.flag = c.single_pass ? 1 : 0;
        call.gains = {1.0f, 1.125f, 1.25f};
        call.lane = c.lane;
        (c.lane < 0 ? *clip : lanes).spectral_clip_channels(call);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(0, std::memcmp(reference.data() + k * kClipRunFloats,
                                     want.data() + k * kClipRunFloats, sizeof(float) * (n + 2)))
                << "channel " << k;
    }
}

// At stage ICN2 a block louder than its reference: between the two frame
// passes its whole-block spectrum is held at 1.125 times the reference's,
// bin by bin (seen with a second pass that lets everything through); after
// the second pass at 1.25 times the frame ceilings it stays near that.
TEST_F(ClipReference, TwoPassFormHoldsTheBlockUnderItsReference) {
    geometry(12);
    const int n = 4096;
    struct Case {
        float second_factor;
        double bound;
    };
    const Case cases[] = {{1e9f, 1.125 * 1.001}, {1.25f, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second_factor);
        auto reference = planar(2), data = planar(2);
        for (int k = 0; k < 2; ++k) {
            float* r = reference.data() + k * kClipRunFloats;
            float* d = data.data() + k * kClipRunFloats;
            fill_noise(r, n, 3000.0, 10 + k);
            fill_noise(d, n, 2000.0, 20 + k);  // noise the reference does not have
            for (int i = 0; i < n; ++i) d[i] += 2.0f * r[i];
        }
        SpectralClipCall call;
        call.block.format = &format;
        call.block.work_area = work.data();
        call.block.channels = 2;
        auto spectrum = reference;  // the call leaves the reference's spectrum here
        call.signal = data.data();
        call.reference = spectrum.data();
        call.flag = 0;
        call.gains = {1.0f, 1.125f, c.second_factor};
        clip->spectral_clip_channels(call);
        for (int k = 0; k < 2; ++k) {
            const auto out = bin_magnitudes(data.data() + k * kClipRunFloats, n);
            const auto ref = bin_magnitudes(reference.data() + k * kClipRunFloats, n);
            double worst = 0.0;
            for (int b = 1; b < n / 2; ++b) worst = std::max(worst, out[b] / ref[b]);
            std::printf(
                "[ ICN2 ] second pass at %g: channel %d, largest bin over the reference %.4f\n",
                c.second_factor, k, worst);
            EXPECT_LE(worst, c.bound);
        }
    }
}

// The side-signal limiter: the side of a loud anti-phase tone comes down,
// also where its iterations bring the side within its bound (the moderate
// tone, whose side is about 1.1 times the bound: the limited side must still
// replace the output); a side that never reaches the bound, and a block with
// left equal to right, are left exactly as they were.
TEST_F(ClipReference, SideLimiterReducesTheSideAndLeavesMonoAlone) {
    struct Case {
        const char* name;
        double amplitude;
        float right_sign;
        bool reduces;
        double most;  // largest side RMS after the limiter, relative to before
    };
    const Case cases[] = {{"anti-phase", 31000.0, -1.0f, true, 0.9},
                          {"moderate anti-phase", 24500.0, -1.0f, true, 0.95},
                          {"quiet anti-phase", 12000.0, -1.0f, false, 1.0},
                          {"mono", 31000.0, 1.0f, false, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geometry(12);
        auto block = planar(2);
        for (int i = 0; i < 4096; ++i) {
            const float v =
                static_cast<float>(c.amplitude * std::sin(2 * M_PI * 997.0 * i / 44100.0));
            block[i] = v;
            block[kClipRunFloats + i] = c.right_sign * v;
        }
        auto plain = block, limited = block;
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        s.audio_gain = 1.0f;
        run(plain, 2, false, false, &s);
        s.ruriravuvo = 1;
        run(limited, 2, false, false, &s);
        auto side_rms = [&](const std::vector<float>& b) {
            double e = 0.0;
            for (int i = 256; i < 3840; ++i) {
                const double d = b[i] - b[kClipRunFloats + i];
                e += d * d;
            }
            return std::sqrt(e / 3584.0);
        };
        std::printf("[ side limiter ] %s: side RMS %.0f without, %.0f with\n", c.name,
                    side_rms(plain), side_rms(limited));
        if (c.reduces) {
            EXPECT_LT(side_rms(limited), c.most * side_rms(plain));
        } else {
            EXPECT_EQ(limited, plain);
        }
        for (int i = 0; i < kScratchSlotCount; ++i) EXPECT_FALSE(pool.in_use(i)) << i;
    }
}

// With a side gain of 2 a loud mid shuts the side bound (it would be zero or
// below): the limiter then removes the side rather than inverting it, and a
// block with no side at all comes out as it went in, finite. The side that
// is left must not turn against the side that came in (its projection on
// the input side is not negative) and must be far below it.
TEST_F(ClipReference, SideLimiterWithTheBoundShutRemovesTheSide) {
    struct Case {
        const char* name;
        float right_sign;
        double right_scale;
    };
    const Case cases[] = {{"mono", 1.0f, 1.0}, {"mostly mid", 1.0f, 0.8}, {"anti-phase", -1.0f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        geometry(12);
        auto block = planar(2);
        for (int i = 0; i < 4096; ++i) {
            const float v = static_cast<float>(31000.0 * std::sin(2 * M_PI * 997.0 * i / 44100.0));
            block[i] = v;
            block[kClipRunFloats + i] = static_cast<float>(c.right_sign * c.right_scale) * v;
        }
        auto plain = block, limited = block;
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        s.audio_gain = 2.0f;
        run(plain, 2, false, false, &s);
        s.ruriravuvo = 1;
        run(limited, 2, false, false, &s);
        double in_side = 0.0, along = 0.0;
        for (int i = 0; i < 4096; ++i) {
            ASSERT_TRUE(std::isfinite(limited[i]) && std::isfinite(limited[kClipRunFloats + i]))
                << "sample " << i;
            const double d0 = plain[i] - plain[kClipRunFloats + i];
            const double d1 = limited[i] - limited[kClipRunFloats + i];
            in_side += d0 * d0;
            along += d0 * d1;
        }
        if (in_side == 0.0) {
            EXPECT_EQ(limited, plain);
        } else {
            // Projection of the side left on the side that came in, relative
            // to the side that came in: 0 (removed) up to well below 1.
            const double share = along / in_side;
            std::printf("[ side limiter ] %s with the bound shut: side share %.4f\n", c.name,
                        share);
            EXPECT_GE(share, 0.0);
            EXPECT_LT(share, 0.5);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
