// The clipper's composite call: channels 0 and 1 are clipped together as
// the multiplex the chain's encoder state describes, with the second
// stage's share on the first worker, and the pre-limiter's monitor and
// difference outputs can stand in for the result.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "mpx/mpx_encoder.h"
#include "mpx/rds_encoder.h"
#include "tests/engine/module_context_fixture.h"
#include "tests/modules/clip/clip_fixture.h"

namespace vantrel::testing {
namespace {

// Runs posted jobs on threads of their own as the chain's workers do: the
// channel job on workers 1 .. n - 1, the second stage's on worker 1.
class CodeJobs : public WorkerJobs {
public:
    explicit CodeJobs(Clip* clip) : clip_(clip) {}
    void post(int32_t code, int32_t channels) override {
        ++posts[code == clip_->job_code ? 0 : 1];
        if (code == clip_->job_code + 1) {
            threads_.emplace_back([this] {
                worker_buffer = clip_->second_stage.fft_work_worker;
                clip_->run_second_stage_job();
            });
            return;
        }
        for (int32_t c = 1; c < channels; ++c)
            threads_.emplace_back([this, c] { clip_->run_channel_job(c); });
    }
    void wait(int32_t) override {
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    int32_t workers_for(int32_t channels) const override { return channels > 1 ? channels - 1 : 0; }
    std::array<int, 2> posts{};     // channel jobs, second-stage jobs
    void* worker_buffer = nullptr;  // the second stage's work buffer, as its last job saw it

private:
    Clip* clip_;
    std::vector<std::thread> threads_;
};

class ClipComposite : public ClipFixture {
protected:
    void SetUp() override {
        ClipFixture::SetUp();
        geometry(11);
        mpx = std::make_unique<MpxEncoder>(ctx[0], ctx[1]);
        code_jobs = std::make_unique<CodeJobs>(clip.get());
    }
    // One clipper call at "Multipath Stereo" on `block` (in place); a
    // composite request with `encoder` as the multiplex state.
    // `multicore` -1 gives the call the multicore switch of `workers`.
    void call(std::vector<float>& block, bool composite, MpxEncoder* encoder, bool workers,
              uint8_t side_limit = 0, uint8_t oversampled = 1, int highs_margin = -1,
              int multicore = -1) {
        ClipCall c;
        c.block.format = &format;
        c.block.work_area = work.data();
        c.block.channels = 2;
        c.block.frames = format.size;
        c.block.jobs = workers ? code_jobs.get() : nullptr;
        source = block;
        c.signal = c.destination = block.data();
        c.source = source.data();
        // The chain's stage gives the highs margin with the oversample switch.
        c.oversample = oversampled;
        c.highs_margin = static_cast<uint8_t>(highs_margin < 0 ? oversampled : highs_margin);
        c.composite_clip = composite_clip_if(composite);
        c.mpx = encoder;
        c.second_context = second_context;
        ClipSetting s;
        s.multicore = static_cast<uint8_t>(multicore < 0 ? (workers ? 1 : 0) : multicore);
        s.drive_a = s.drive_b = 1.0f;
        s.ruriravuvo = side_limit;
        s.audio_gain = 1.0f;
        if (cutoff > 0.0f) {
            s.cutoff_on = 1;
            s.cutoff = cutoff;
        }
        c.setting = &s;
        pool.reset();
        clip->prepare(format, settings);
        clip->process(c);
    }
    // The encoder's block as the chain's multiplex step leaves it: stereo
    // on, 9 % pilot, at four times the block rate (176.4 kHz).
    void build_multiplex(uint8_t ruriravuvo = 0, uint8_t asymmetry = 0) {
        // The encoder keeps the block's format (the join of the asymmetry
        // signal's blocks reads its windows), as the chain's format lives.
        StreamFormat& f = mpx_format;
        f.windows = &mpx_windows;
        f.pool = &mpx_pool;
        f.set(13, 1 << 13, 1 << 12, 1.0f, 176400.0f, 0);
        RdsEncoder rds([]() -> std::time_t { return 1'800'000'000; });
        rds.set_option_word(1);
        rds.set_sample_rate(176400.0f);
        MultiplexSettings m;
        m.pilot_volume = 9.0f;
        m.stereo_switch = 1;
        m.ruriravuvo_on = ruriravuvo;
        m.asymmetry_on = asymmetry;
        mpx->set_settings(m);
        const std::vector<float> none(16384, 0.0f);
        for (int b = 0; b < 3; ++b) mpx->build_block(&f, &rds, 0, none.data());
    }
    std::vector<float> side_block(double amplitude) const {
        std::vector<float> b = planar(2);
        const int32_t n = format.size;
        for (int32_t i = 0; i < n; ++i) {
            const float v = static_cast<float>(amplitude * std::sin(2 * M_PI * 24.0 * i / n));
            b[static_cast<std::size_t>(i)] = v;
            b[static_cast<std::size_t>(kClipRunFloats + i)] = -v;
        }
        return b;
    }
    static double peak(const std::vector<float>& b, int c, int32_t n) {
        double p = 0.0;
        for (int32_t i = 64; i < n - 64; ++i)
            p = std::max(p, std::fabs(double{b[static_cast<std::size_t>(c * kClipRunFloats + i)]}));
        return p;
    }
    OwnedModuleContext ctx;
    const ModuleContextPair* second_context = nullptr;  // the call's (none by default)
    float cutoff = -1.0f;  // the call's bandwidth limit (Hz; 0 or less: off)
    StreamFormat mpx_format;
    ScratchPool mpx_pool;
    WindowSet mpx_windows{1, 4, 0};
    std::unique_ptr<MpxEncoder> mpx;
    std::unique_ptr<CodeJobs> code_jobs;
    std::vector<float> source;
};

// A multiplex state that carries no stereo subcarrier (no block built yet)
// makes the composite L + R alone: a pure side signal (L = -R) then has no
// composite at all and comes back silent (but for what the seams of the
// split clips give back of the block's outermost input samples, whose
// multiplex is nothing, and the spectral limits spread: 29, -57 dB against
// the input), where a channel-by-channel clip keeps it. Without an encoder
// the request is clipped channel by channel.
TEST_F(ClipComposite, TheCompositeCallClipsThePairAsItsMultiplex) {
    struct Case {
        const char* name;
        bool composite, encoder, workers;
        bool second_stage;
    };
    const Case cases[] = {{"composite", true, true, false, true},
                          {"composite, workers", true, true, true, true},
                          {"no composite request", false, true, false, false},
                          {"composite request, no encoder", true, false, false, false}};
    const int32_t n = format.size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> b = side_block(20000.0);
        call(b, c.composite, c.encoder ? mpx.get() : nullptr, c.workers);
        EXPECT_EQ(clip->second_stage_ran, c.second_stage ? 1 : 0);
        const double l = peak(b, 0, n), r = peak(b, 1, n);
        if (c.second_stage) {
            EXPECT_LT(l, 50.0);
            EXPECT_LT(r, 50.0);
        } else {
            EXPECT_GT(l, 10000.0);
            EXPECT_GT(r, 10000.0);
        }
    }
}

// Channel 1's share of the second stage on the first worker gives the same
// bytes as the chain thread alone, and the worker is used. The multicore
// switch only lets the workers take a share (a machine with one processor
// clears it whatever the settings say): with it off, or without a worker,
// the second stage still clips the block as two halves, one after the
// other on the chain thread, and the bytes stay the same.
// A composite call gives the encoder the band limit of its spectral step
// (the asymmetry signal's low-pass): the clipper's bandwidth limit while it
// is on, 16,000 Hz while it is off.
TEST_F(ClipComposite, TheCompositeCallGivesTheEncoderItsBandLimit) {
    for (const float cut : {12000.0f, -1.0f}) {
        SCOPED_TRACE(cut);
        mpx->clipper_frequency = 1.0f;
        cutoff = cut;
        std::vector<float> b = side_block(20000.0);
        call(b, true, mpx.get(), false);
        ASSERT_EQ(clip->second_stage_ran, 1);
        EXPECT_EQ(mpx->clipper_frequency, cut > 0.0f ? cut : 16000.0f);
    }
}

TEST_F(ClipComposite, WorkersOnAndOffGiveTheSameBytes) {
    struct Case {
        const char* name;
        uint8_t multicore;
        bool worker;
    };
    const Case cases[] = {{"multicore on, a worker", 1, true},
                          {"multicore on, no worker", 1, false},
                          {"multicore off, a worker", 0, true},
                          {"multicore off, no worker", 0, false}};
    std::vector<float> in = planar(2);
    fill_noise(in.data(), format.size, 9000.0, 7u);
    fill_noise(in.data() + kClipRunFloats, format.size, 6000.0, 11u);
    std::vector<float> reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh clipper and encoder
        std::vector<float> b = in;
        call(b, true, mpx.get(), c.worker, 0, 1, -1, c.multicore);
        EXPECT_EQ(code_jobs->posts[1] > 0, c.multicore != 0 && c.worker);
        if (reference.empty()) reference = b;
        EXPECT_EQ(b, reference);
    }
    EXPECT_NE(reference, in);  // it clipped
}

// In the composite call the channels' three bass clip levels (the deep
// bass level, the ceiling that the bass is never dynamically raised above
// and the delay clipping's fallback level) are lowered by the bass scale, 1
// less the call's bass reduction; the final-limiter call and the outputs
// step's other calls take them as they are set.
TEST_F(ClipComposite, TheCompositeCallLowersTheChannelsBassLevels) {
    struct Case {
        const char* name;
        int mode;
        bool composite;
        float scale;
    };
    const Case cases[] = {{"final-limiter call", 1, false, 1.0f},
                          {"outputs step", 0, false, 1.0f},
                          {"composite call", 0, true, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        build_multiplex();
        settings.LdBsEnab = 1;
        settings.LdBsClDy = 0.6f;
        settings.LdBsClStDeep = 0.9f;
        settings.LdBsDeMx = 0.8f;
        std::vector<float> b = planar(2);
        fill_noise(b.data(), format.size, 9000.0, 3u);
        fill_noise(b.data() + kClipRunFloats, format.size, 9000.0, 5u);
        ClipCall k = block_call(b.data(), format.size, nullptr, c.mode);
        k.composite_clip = composite_clip_if(c.composite);
        k.mpx = mpx.get();
        ClipSetting s;
        s.drive_a = s.drive_b = 1.0f;
        s.carrier_level = 0.25f;  // the bass reduction
        k.setting = &s;
        pool.reset();
        clip->prepare(format, settings);
        clip->process(k);
        EXPECT_EQ(clip->second_stage_ran, c.composite ? 1 : 0);
        for (int32_t ch = 0; ch < 2; ++ch) {
            const ClipChannelParams& p = clip->channels[static_cast<std::size_t>(ch)].p;
            EXPECT_EQ(p.bass_scale, c.scale) << ch;
            EXPECT_EQ(p.LdBsClDy, 0.6f * c.scale) << ch;
            EXPECT_EQ(p.bass_ceiling, 0.9f * c.scale) << ch;
            EXPECT_EQ(p.LdBsDeMx, 0.8f * c.scale) << ch;
        }
    }
}

// The pair's voice analysis carries a voice factor of its own from block
// to block, apart from the mids gain memory of channel 0's own bass
// protection: a composite call that splits the bands in the second stage
// (`COMPOST`) writes the one, a call of the outputs step the other. Both
// write at least 0.5, so a value of 0.25 shows what a call left alone.
TEST_F(ClipComposite, ThePairsVoiceFactorIsItsOwn) {
    struct Case {
        const char* name;
        bool composite;
        bool pair_written, channel_written;
    };
    const Case cases[] = {{"composite call", true, true, false},
                          {"outputs step", false, false, true}};
    const int32_t n = format.size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        build_multiplex();
        settings.LdBsEnab = 1;
        settings.COMPOST = 1;
        settings.LdVoice = 1;
        ClipBassHistory& h = *clip->channels[0].history;
        h.mids_gain_memory = h.voice_factor = 0.25f;
        std::vector<float> b = planar(2);
        for (int32_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / 44100.0;
            const float v = static_cast<float>(22000.0 * std::sin(2 * M_PI * 60.0 * t) +
                                               9000.0 * std::sin(2 * M_PI * 1500.0 * t));
            b[static_cast<std::size_t>(i)] = v;
            b[static_cast<std::size_t>(kClipRunFloats + i)] = 0.8f * v;
        }
        call(b, c.composite, mpx.get(), false);
        EXPECT_EQ(clip->second_stage_ran, c.composite ? 1 : 0);
        EXPECT_EQ(h.voice_factor != 0.25f, c.pair_written) << h.voice_factor;
        EXPECT_EQ(h.mids_gain_memory != 0.25f, c.channel_written) << h.mids_gain_memory;
    }
}

// The second stage's jobs work with the FFT work buffer of the call's
// second context, and the stage lets go of it at the end of every call,
// whether or not the second stage ran.
TEST_F(ClipComposite, TheSecondStageHoldsTheCallsSecondWorkBufferOnlyDuringTheCall) {
    struct Case {
        const char* name;
        bool composite;
    };
    const Case cases[] = {{"composite call", true}, {"channel-by-channel call", false}};
    second_context = &ctx[1];
    ASSERT_NE(ctx[1].fft_work, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int stray = 0;
        clip->second_stage.attach_work_buffer(&stray);  // what an earlier call might have left
        code_jobs->worker_buffer = nullptr;
        std::vector<float> b = side_block(20000.0);
        call(b, c.composite, mpx.get(), true);
        EXPECT_EQ(clip->second_stage_ran, c.composite ? 1 : 0);
        EXPECT_EQ(code_jobs->worker_buffer, c.composite ? ctx[1].fft_work : nullptr);
        EXPECT_EQ(clip->second_stage.fft_work_worker, nullptr);
    }
}

// The side limiter never runs in a composite call; in a channel-by-channel
// call on the same loud stereo block it changes the result.
TEST_F(ClipComposite, NoSideLimiterInACompositeCall) {
    for (bool composite : {true, false}) {
        SCOPED_TRACE(composite ? "composite" : "per channel");
        std::vector<float> a = planar(2);
        fill_noise(a.data(), format.size, 12000.0, 21u);
        fill_noise(a.data() + kClipRunFloats, format.size, 12000.0, 22u);
        std::vector<float> b = a;
        SetUp();
        build_multiplex();
        call(a, composite, mpx.get(), false, 0);
        SetUp();
        build_multiplex();
        call(b, composite, mpx.get(), false, 1);
        EXPECT_EQ(a == b, composite);
    }
}

// With the encoder's stereo subcarrier the composite carries L - R: a quiet
// left-only tone comes back through the composite clip as it went in, with
// the right channel still silent.
TEST_F(ClipComposite, AQuietStereoPairPassesWithItsDifference) {
    build_multiplex();
    const int32_t n = format.size;
    std::vector<float> b = planar(2);
    for (int32_t i = 0; i < n; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<float>(3000.0 * std::sin(2 * M_PI * 50.0 * i / n));
    const std::vector<float> in = b;
    call(b, true, mpx.get(), false);
    EXPECT_EQ(clip->second_stage_ran, 1);
    double left_error = 0.0;
    for (int32_t i = 64; i < n - 64; ++i)
        left_error = std::max(left_error, std::fabs(double{b[static_cast<std::size_t>(i)]} - in[i]));
    EXPECT_LT(left_error, 30.0);      // 1 % of the tone
    EXPECT_LT(peak(b, 1, n), 30.0);  // the right channel stays 40 dB down
}

// With "Not for low frequencies" the second stage's pre-limiter runs in the
// composite call; its monitor output is then the result, and its
// difference output is the monitor minus the block. Two block orders: above
// the pre-limiter's bands (256-point frames) and at them (the whole block's
// spectrum).
TEST_F(ClipComposite, PreLimiterMonitorAndDifferenceStandInForTheResult) {
    settings.COMPOST = 1;
    settings.LdPreOn = 1;
    settings.LdPreLvC = 0.5f;
    settings.LdPreLvT = 0.05f;  // a low floor: the pre-limiter works on the whole block
    for (int32_t bands : {8, 11}) {
        SCOPED_TRACE(bands);
        settings.LdPreBnd = bands;
        std::vector<float> in = planar(2);
        fill_noise(in.data(), format.size, 16000.0, 3u);
        fill_noise(in.data() + kClipRunFloats, format.size, 12000.0, 5u);
        settings.LdPreHea = 1;
        settings.LdPreDIF = 0;
        std::vector<float> monitor = in;
        SetUp();
        call(monitor, true, mpx.get(), false);
        EXPECT_EQ(clip->second_stage_ran, 1);
        settings.LdPreDIF = 1;
        std::vector<float> diff = in;
        SetUp();
        call(diff, true, mpx.get(), false);
        const int32_t n = format.size;
        double worst = 0.0, changed = 0.0;
        for (int c = 0; c < 2; ++c)
            for (int32_t i = 0; i < n; ++i) {
                const std::size_t k = static_cast<std::size_t>(c * kClipRunFloats + i);
                worst = std::max(worst, std::fabs(double{diff[k]} - (double{monitor[k]} - in[k])));
                changed = std::max(changed, std::fabs(double{diff[k]}));
            }
        EXPECT_LT(worst, 0.05);     // float rounding of the two runs' sums
        EXPECT_GT(changed, 1.0);  // the pre-limiter acted (a pass-through differs by rounding)
    }
}

// The demodulated-peak clip of the 16x steps: a loud left-only block fills
// the composite with L + L x subcarrier; held to the composite's limit the
// decoded left channel can still pass full scale, and the clip of the
// demodulated peaks holds it near `COMPLimV` times full scale.
TEST_F(ClipComposite, DemodulatedPeaksAreClippedAtTheirLevel) {
    const int32_t n = format.size;
    std::array<double, 2> peaks{};
    for (uint8_t on : {0, 1}) {
        SetUp();
        build_multiplex();
        settings.COMPLimP = on;
        settings.COMPLimV = 0.8f;
        std::vector<float> b = planar(2);
        for (int32_t i = 0; i < n; ++i)
            b[static_cast<std::size_t>(i)] =
                static_cast<float>(45000.0 * std::sin(2 * M_PI * 30.0 * i / n) +
                                   15000.0 * std::sin(2 * M_PI * 311.0 * i / n));
        call(b, true, mpx.get(), false);
        peaks[on] = peak(b, 0, n);
    }
    std::printf("[ demodulated peaks ] left peak %.0f without the clip, %.0f with it at 0.8\n",
                peaks[0], peaks[1]);
    EXPECT_GT(peaks[0], 0.85 * 32768.0);
    EXPECT_LT(peaks[1], peaks[0]);
    // Each step's spectral limit and return to the block rate regrow a little
    // (measured: 1.12 times the level).
    EXPECT_LT(peaks[1], 0.8 * 32768.0 * 1.15);
}

// ------------------------------------------------------------ the pair's bass protection

// With the advanced bass protection on, a composite call protects the bass
// of both channels together: on the chain thread alone or with channel 1's
// share on the worker (its clip levels, bands and closing steps), with the
// channel stage's bands or (`COMPOST`) bands split from the block in the
// second stage, with and without the voice analysis. The bytes agree, the
// worker takes the sub-jobs, and the pair leaves with one highs gain
// although only the left channel carries highs.
TEST_F(ClipComposite, ThePairsBassProtectionIsOneForBothChannels) {
    struct Case {
        const char* name;
        uint8_t low_frequencies, voice, prelimit_after;
    };
    const Case cases[] = {{"bands from the channel stage", 0, 0, 0},
                          {"bands split here", 1, 0, 0},
                          {"bands split here, voice analysis", 1, 1, 0},
                          {"before the pre-limiter", 1, 1, 1}};
    const int32_t n = format.size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> in = planar(2);
        for (int32_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / 44100.0;
            const double bass = 22000.0 * std::sin(2 * M_PI * 60.0 * t);
            in[static_cast<std::size_t>(i)] =
                static_cast<float>(bass + 9000.0 * std::sin(2 * M_PI * 7000.0 * t));
            in[static_cast<std::size_t>(kClipRunFloats + i)] = static_cast<float>(0.8 * bass);
        }
        std::array<std::vector<float>, 2> out{in, in};
        std::array<int, 2> posts{};
        for (int workers = 0; workers < 2; ++workers) {
            SetUp();
            build_multiplex();
            settings.LdBsEnab = 1;
            settings.LdBsSlop = 2.0f;  // band gains that the shares pull towards 1
            settings.COMPOST = c.low_frequencies;
            settings.LdVoice = c.voice;
            settings.LdPreAB = c.prelimit_after;
            call(out[static_cast<std::size_t>(workers)], true, mpx.get(), workers != 0);
            EXPECT_EQ(clip->second_stage_ran, 1);
            EXPECT_EQ(clip->channels[0].band_gain_high, clip->channels[1].band_gain_high);
            posts[static_cast<std::size_t>(workers)] = code_jobs->posts[1];
        }
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(posts[0], 0);
        // Channel 1's closing steps and, when the bands are split here, its
        // clip levels and bands go to the worker besides its measurement
        // and spectral limits.
        EXPECT_GT(posts[1], 0);
        double changed = 0.0;
        for (std::size_t k = 0; k < in.size(); ++k)
            changed = std::max(changed, std::fabs(double{out[0][k]} - in[k]));
        EXPECT_GT(changed, 100.0);  // the pair was clipped
    }
}

// The highs margin is a switch of its own: whether or not the steps may
// oversample, it lowers the level at which the pair's bass protection clips
// the highs (by 5 %), and so changes the result.
TEST_F(ClipComposite, TheHighsMarginLowersTheHighsClipWhateverTheOversampling) {
    const int32_t n = format.size;
    std::vector<float> in = planar(2);
    for (int32_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        const double highs = 9000.0 * std::sin(2 * M_PI * 7000.0 * t);
        in[static_cast<std::size_t>(i)] = static_cast<float>(highs);
        in[static_cast<std::size_t>(kClipRunFloats + i)] = static_cast<float>(0.5 * highs);
    }
    for (uint8_t oversampled : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(oversampled));
        std::array<std::vector<float>, 2> out{in, in};
        for (int margin = 0; margin < 2; ++margin) {
            SetUp();
            build_multiplex();
            settings.LdBsEnab = 1;
            settings.LdHiClip = 0.25f;  // the highs clip acts on these highs
            call(out[static_cast<std::size_t>(margin)], true, mpx.get(), false, 0, oversampled,
                 margin);
            EXPECT_EQ(clip->oversample, oversampled);
            EXPECT_EQ(clip->highs_margin, margin);
        }
        EXPECT_NE(out[0], out[1]);
    }
}

// The L-R asymmetry runs only with `COMPQ` and the encoder's asymmetry
// switch both set: then the block's asymmetry signal goes into the
// encoder's quadrature insert, and the pair comes out finite; with either
// clear no insert is made.
TEST_F(ClipComposite, TheAsymmetryTakesCompqAndTheEncodersSwitch) {
    struct Case {
        const char* name;
        uint8_t compq, asymmetry_switch;
        uint8_t inserted;
    };
    const Case cases[] = {{"both set", 1, 1, 1},
                          {"switch clear", 1, 0, 0},
                          {"COMPQ clear", 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        build_multiplex(0, c.asymmetry_switch);
        settings.COMPQ = c.compq;
        settings.COMPQSt = 2;
        std::vector<float> b = planar(2);
        fill_noise(b.data(), format.size, 20000.0, 47u);
        fill_noise(b.data() + kClipRunFloats, format.size, 16000.0, 53u);
        call(b, true, mpx.get(), false);
        ASSERT_EQ(clip->second_stage_ran, 1);
        EXPECT_EQ(clip->quadrature_insert, c.inserted);
        for (float v : b) ASSERT_TRUE(std::isfinite(v));
    }
}

// The upsampled highs clipping takes the pair's joint clip of all bands to
// 16x only in a call that allows its oversampled clips: there the switch
// changes the result, while without oversampling the sums clip at 4x with
// the switch on as with it off, and the bytes agree (bands from the channel
// stage or split here).
TEST_F(ClipComposite, TheUpsampledHighsClippingNeedsTheCallsOversampling) {
    const int32_t n = format.size;
    std::vector<float> in = planar(2);
    for (int32_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        const double bass = 22000.0 * std::sin(2 * M_PI * 60.0 * t);
        const double highs = 12000.0 * std::sin(2 * M_PI * 7000.0 * t);
        in[static_cast<std::size_t>(i)] = static_cast<float>(bass + highs);
        in[static_cast<std::size_t>(kClipRunFloats + i)] = static_cast<float>(0.8 * bass - highs);
    }
    for (uint8_t low : {0, 1}) {
        for (uint8_t oversampled : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "COMPOST " << int{low} << ", oversampled "
                                              << int{oversampled});
            std::array<std::vector<float>, 2> out{in, in};
            for (uint8_t upsampled : {0, 1}) {
                SetUp();
                build_multiplex();
                settings.LdBsEnab = 1;
                settings.LdBsHClp = upsampled;
                settings.COMPOST = low;
                call(out[upsampled], true, mpx.get(), false, 0, oversampled, 0);
                ASSERT_EQ(clip->second_stage_ran, 1);
            }
            EXPECT_EQ(out[0] == out[1], oversampled == 0);
        }
    }
}

// The same calls with and without the protection: the worker takes channel
// 1's shares and the second halves of the protection's multiplex clips
// (the highs, the joint clip of all bands and the closing steps; with
// `COMPOST` also the clip levels and the clips and bin limits of the low,
// low-mid and mid bands).
TEST_F(ClipComposite, ChannelOnesBassSharesGoToTheWorker) {
    std::array<int, 2> grew{};
    for (uint8_t low : {0, 1}) {
        SCOPED_TRACE(low ? "bands split here" : "bands from the channel stage");
        std::array<int, 2> posts{};
        for (uint8_t protect : {0, 1}) {
            SetUp();
            build_multiplex();
            settings.LdBsEnab = protect;
            settings.COMPOST = low;
            std::vector<float> b = planar(2);
            fill_noise(b.data(), format.size, 9000.0, 31u);
            fill_noise(b.data() + kClipRunFloats, format.size, 7000.0, 37u);
            call(b, true, mpx.get(), true);
            posts[protect] = code_jobs->posts[1];
        }
        grew[low] = posts[1] - posts[0];
    }
    EXPECT_GT(grew[0], 0);
    EXPECT_GT(grew[1], grew[0]);
}

// Every step of the final series is followed by the spectral limit of both
// channels, which takes the spectra of whole-block clips and the samples of
// split ones (the 8x and 16x clips always split, the 4x one never): with
// 8x and 16x steps, with 16x steps alone (the Ruriravuvo switch), and with
// 4x steps alone (no oversampling), a quiet left-only tone passes with the
// right channel silent, and a loud noise pair comes out clipped, finite and
// with most of its level.
TEST_F(ClipComposite, TheStepSeriesTakesWhatTheSplitClipsReturn) {
    struct Case {
        const char* name;
        uint8_t oversampled, ruriravuvo;
    };
    const Case cases[] = {{"8x and 16x steps", 1, 0},
                          {"16x steps", 1, 1},
                          {"4x steps", 0, 0}};
    const int32_t n = format.size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        build_multiplex(c.ruriravuvo);
        std::vector<float> tone = planar(2);
        for (int32_t i = 0; i < n; ++i)
            tone[static_cast<std::size_t>(i)] =
                static_cast<float>(3000.0 * std::sin(2 * M_PI * 50.0 * i / n));
        const std::vector<float> in = tone;
        call(tone, true, mpx.get(), true, 0, c.oversampled);
        EXPECT_EQ(clip->second_stage_ran, 1);
        double left_error = 0.0;
        for (int32_t i = 64; i < n - 64; ++i)
            left_error =
                std::max(left_error, std::fabs(double{tone[static_cast<std::size_t>(i)]} - in[i]));
        EXPECT_LT(left_error, 30.0);        // 1 % of the tone
        EXPECT_LT(peak(tone, 1, n), 30.0);  // the right channel stays 40 dB down

        std::vector<float> loud = planar(2);
        fill_noise(loud.data(), n, 20000.0, 41u);
        fill_noise(loud.data() + kClipRunFloats, n, 16000.0, 43u);
        const std::vector<float> loud_in = loud;
        call(loud, true, mpx.get(), true, 0, c.oversampled);
        double e_in = 0.0, e_out = 0.0, change = 0.0;
        for (std::size_t k = 0; k < loud.size(); ++k) {
            ASSERT_TRUE(std::isfinite(loud[k]));
            e_in += double{loud_in[k]} * loud_in[k];
            e_out += double{loud[k]} * loud[k];
            change = std::max(change, std::fabs(double{loud[k]} - loud_in[k]));
        }
        std::printf("[ step series ] %s: quiet tone error %.2f; loud pair %.2f dB, largest change "
                    "%.0f\n",
                    c.name, left_error, 10.0 * std::log10(e_out / e_in), change);
        EXPECT_GT(change, 100.0);         // clipped
        EXPECT_GT(e_out, 0.25 * e_in);    // and not lost
        EXPECT_LT(e_out, 1.2 * e_in);
    }
}

// Digital silence through the pair's protection (whose voice analysis and
// highs share divide by the envelope's and the bands' sums) stays silent and
// finite, and leaves the channels' band gains finite.
TEST_F(ClipComposite, SilenceStaysSilentThroughThePairsBassProtection) {
    for (uint8_t low : {0, 1}) {
        SCOPED_TRACE(low ? "bands split here" : "bands from the channel stage");
        SetUp();
        settings.LdBsEnab = 1;
        settings.COMPOST = low;
        settings.LdVoice = 1;
        std::vector<float> b = planar(2);
        call(b, true, mpx.get(), true);
        EXPECT_EQ(clip->second_stage_ran, 1);
        for (int c = 0; c < 2; ++c)
            for (int32_t i = 0; i < format.size; ++i) {
                const float v = b[static_cast<std::size_t>(c * kClipRunFloats + i)];
                ASSERT_TRUE(std::isfinite(v));
                ASSERT_LT(std::fabs(v), 1e-3f);
            }
        for (std::size_t c = 0; c < 2; ++c) {
            EXPECT_TRUE(std::isfinite(clip->channels[c].band_gain_mid));
            EXPECT_TRUE(std::isfinite(clip->channels[c].band_gain_high));
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
