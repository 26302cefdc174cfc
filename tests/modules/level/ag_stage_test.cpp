// The AGC, the low-band AGC and the FFT filter as the chain reaches them:
// built on their settings records and called with the typed calls the stage
// drivers hand them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/block_helpers.h"
#include "settings/engine_settings.h"
#include "tests/modules/level/chain_block.h"
#include "tests/modules/level/level_fixture.h"
#include "modules/level/ag2_module.h"
#include "modules/level/ag_module.h"
#include "modules/shared/fft_filter_module.h"
#include "platform/random.h"
#include "platform/real_fft.h"

namespace vantrel::level_test {
namespace {

constexpr int kN = 4096;
constexpr int kHop = 2048;
constexpr double kRate = 44100.0;
constexpr double kBin = kRate / kN;

double db(double x) { return 20.0 * std::log10(x + 1e-30); }
// RMS on the 16-bit scale of a level in dBFS.
double dbfs(double level) { return 32768.0 * std::pow(10.0, level / 20.0); }

// A continuous stereo noise stream of unit RMS per channel: white, or pink
// (-3 dB per octave, three-pole approximation).
std::vector<float> noise(int frames, bool pink, uint32_t seed) {
    Rand15 rng(seed);
    std::vector<float> x(2 * static_cast<std::size_t>(frames));
    double state[2][3] = {};
    for (int i = 0; i < frames; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            const double w = (rng.next() - 16383.5) / 9459.0;
            double y = w;
            if (pink) {
                double* b = state[ch];
                b[0] = 0.99765 * b[0] + w * 0.0990460;
                b[1] = 0.96300 * b[1] + w * 0.2965164;
                b[2] = 0.57000 * b[2] + w * 1.0526913;
                y = b[0] + b[1] + b[2] + w * 0.1848;
            }
            x[2 * static_cast<std::size_t>(i) + ch] = static_cast<float>(y);
        }
    }
    double s = 0.0;
    for (float v : x) s += static_cast<double>(v) * v;
    const float k = static_cast<float>(1.0 / std::sqrt(s / static_cast<double>(x.size())));
    for (float& v : x) v *= k;
    return x;
}

// Power of one channel of an interleaved block in a band (bins lo..hi).
double band_power(const RealFft& fft, const float* x, int ch, int lo, int hi) {
    std::vector<float> in(kN + 2);
    std::vector<float> out(kN + 2);
    for (int i = 0; i < kN; ++i) in[i] = x[2 * i + ch];
    fft.forward(in.data(), out.data());
    double p = 0.0;
    for (int k = lo; k <= hi; ++k)
        p += static_cast<double>(out[2 * k]) * out[2 * k] +
             static_cast<double>(out[2 * k + 1]) * out[2 * k + 1];
    return p;
}

// Runs the AGC slot like the stage driver: half-overlapping 4096-frame
// blocks of one stream, each multiplied by AgDrive, then the stage call(s).
class AgStage : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        settings_ = std::make_unique<ChainSettings>();
        PreCompressorSettings& s = settings_->pre_compressor;
        // Faster than the presets so that a passage settles in a few dozen blocks.
        s.AgUp_B.fill(2e-4f);
        s.AgDn_B.fill(2e-4f);
        work_ = buffer(2 * kN);
        combined_ = buffer(2 * kN);
        out_ = buffer(2 * kN);
        band_ = buffer(8 * kN);
        spec_ = buffer(2 * kN + 8);
    }
    PreCompressorSettings& s() { return settings_->pre_compressor; }
    void build() {
        agc_ = std::make_unique<AgModule>();
        ASSERT_NE(agc_, nullptr);
    }
    // A band call on a noise block in `work_` into `out_`.
    AgBandsCall noise_bands_call() {
        const std::vector<float> x = noise(kHop + kN, false, 9);
        AgBandsCall a;
        a.block = block_of();
        for (int i = 0; i < 2 * kN; ++i) work_[i] = 1000.0f * x[i];
        a.measurement = a.signal = work_.get();
        a.output = out_.get();
        return a;
    }
    StageBlock block_of() {
        StageBlock b;
        b.context = &context_;
        b.format = &format_;
        b.aux_area = band_.get();
        b.work_area = spec_.get();
        b.channels = 2;
        b.frames = format_.size;
        return b;
    }

    // The driver's AG stage on `work_` into `out_` (new style first when
    // `measure`).
    void stage(bool measure) {
        pool_->reset();
        agc_->prepare(format_, s());
        float* signal = work_.get();
        if (measure) {
            AgMeasureCall a;
            a.block = block_of();
            a.measured = work_.get();
            a.processed = work_.get();
            a.output = combined_.get();
            a.bs412 = false;
            a.gate_factor = 1.0f;
            agc_->measure(a);
            signal = combined_.get();
        }
        AgBandsCall a;
        a.block = block_of();
        a.measurement = signal;
        a.signal = signal;
        a.output = out_.get();
        a.bs412 = false;
        a.gate_factor = 1.0f;
        agc_->process(a);
    }
    // Block b of `stream` (frames from b x hop) times `amp`, in the chain's
    // windowed form, driven and staged; returns the output level (dBFS RMS,
    // left) of the block's middle half at stream level.
    double block(const std::vector<float>& stream, int b, double amp, bool measure = false) {
        const int size = format_.size;
        const int hop = size - format_.overlap;
        const std::size_t start = 2 * static_cast<std::size_t>(b) * hop;
        for (int i = 0; i < 2 * size; ++i) work_[i] = static_cast<float>(amp) * stream[start + i];
        window_block(format_, work_.get());
        for (int i = 0; i < 2 * size; ++i) work_[i] *= s().AgDrive;
        stage(measure);
        EXPECT_TRUE(all_finite(out_.get(), 2 * size));
        return db(unwindowed_rms(format_, out_.get(), size / 4, size / 2, 0) / 32768.0);
    }

    std::unique_ptr<ChainSettings> settings_;
    std::unique_ptr<AgModule> agc_;
    AlignedArray<float> work_, combined_, out_, band_, spec_;
};

TEST_F(AgStage, LoudAndQuietNoiseComeOutFarCloser) {
    // Noise at -10 dBFS and at -30 dBFS, driven by 20 dB: the loud passage is
    // 20 dB above the AGC's target (AgTarget / 3.3 as RMS, -9.8 dBFS), the
    // quiet one just below it. The AGC only reduces, so the quiet passage
    // keeps its level and the loud one is brought down to the band target
    // (1.2 x AgTarget, +1.6 dB: about -8.2 dBFS). Inputs 20 dB apart come
    // out within 5 dB (the multiband cases level their upper band apart,
    // which lowers pink noise a little more in the quiet passage).
    struct Case {
        const char* name;
        bool pink;
        int bands;
        bool measure;
        float lock;
    };
    const Case cases[] = {
        {"white, one band", false, 1, false, 0.0f},
        {"pink, two bands", true, 2, false, 0.0f},
        {"pink, three bands, new style", true, 3, true, 0.0f},
        {"white, two bands, locked", false, 2, false, 0.5f},
    };
    const std::vector<float> white = noise(kHop * 131 + kN, false, 7);
    const std::vector<float> pink = noise(kHop * 131 + kN, true, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s().AgBands = c.bands;
        s().AgDrive = 10.0f;
        if (c.measure) s().AgSepBOn = s().AHSepHOn = 1;
        s().AgBasLcS = c.lock;
        build();
        const std::vector<float>& x = c.pink ? pink : white;
        double loud = 0.0;
        double quiet = 0.0;
        int b = 0;
        for (; b < 50; ++b) loud = block(x, b, dbfs(-10.0), c.measure);
        const float main_gain = agc_->main_gain();
        for (; b < 130; ++b) quiet = block(x, b, dbfs(-30.0), c.measure);
        const double spread = loud - quiet;
        std::printf(
            "[ AG       ] %s: -10 dBFS -> %.2f dBFS, -30 dBFS -> %.2f dBFS (driven +20 dB): spread "
            "%.2f dB\n",
            c.name, loud, quiet, spread);
        RecordProperty(std::string("spread_db ") + c.name, std::to_string(spread));
        EXPECT_LT(std::fabs(spread), 5.0);
        EXPECT_NEAR(loud, -8.2, 1.5);
        // The quiet passage is just below the target: it leaves about as it
        // came (the weighted measurement of pink noise reads a little high).
        EXPECT_NEAR(quiet, -30.0 + 20.0, 2.0);
        // The main gain answers the larger of the band meters: a reduction
        // of about 20 dB in the loud passage, none in the quiet one.
        EXPECT_LT(main_gain, 0.25f);
        EXPECT_GT(main_gain, 0.02f);
        const AgModule& ag = *agc_;
        EXPECT_EQ(agc_->main_gain(), std::max(ag.band_gain(0), ag.band_gain(1)));
        EXPECT_GT(agc_->main_gain(), 0.7f);
        EXPECT_LE(agc_->main_gain(), 1.0f);
    }
}

TEST_F(AgStage, OneBandKeepsTheSpectralBalanceOfNoise) {
    // One gain for the whole spectrum: the bass, middle and treble of pink
    // noise are reduced alike (within 0.5 dB) while the level falls by
    // about 20 dB.
    s().AgBands = 1;
    s().AgDrive = 10.0f;
    build();
    const std::vector<float> x = noise(kHop * 61 + kN, true, 5);
    auto fft = RealFft::create(kN);
    ASSERT_NE(fft, nullptr);
    struct Band {
        int lo, hi;
    };
    const Band bands[] = {{5, 28}, {93, 186}, {557, 929}};  // 50-300 Hz, 1-2 kHz, 6-10 kHz
    double in_p[3] = {};
    double out_p[3] = {};
    for (int b = 0; b < 60; ++b) {
        block(x, b, dbfs(-10.0));
        if (b < 45) continue;
        for (int i = 0; i < 3; ++i) {
            in_p[i] += band_power(*fft, work_.get(), 0, bands[i].lo, bands[i].hi);
            out_p[i] += band_power(*fft, out_.get(), 0, bands[i].lo, bands[i].hi);
        }
    }
    double change[3];
    for (int i = 0; i < 3; ++i) change[i] = 10.0 * std::log10(out_p[i] / in_p[i]);
    std::printf("[ AG       ] one band, pink noise: band changes %.2f / %.2f / %.2f dB\n",
                change[0], change[1], change[2]);
    EXPECT_LT(change[1], -12.0);
    EXPECT_NEAR(change[0], change[1], 0.5);
    EXPECT_NEAR(change[2], change[1], 0.5);
}

TEST_F(AgStage, SilenceStaysSilentAndFinite) {
    s().AgBands = 3;
    s().AgSepBOn = 1;
    s().AHSepHOn = 1;
    s().AgBasLcS = 1.0f;
    s().AgDrive = 4.0f;
    build();
    const std::vector<float> zero(2 * (kHop * 9 + kN), 0.0f);
    for (int b = 0; b < 8; ++b) block(zero, b, 1.0, true);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(out_[i], 0.0f) << i;
    for (float v : {agc_->main_gain(), agc_->bass_gain(), agc_->highs_gain()})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(AgStage, FollowsTheGeometryOfTheFormat) {
    // The chain may change order and rate between blocks: the module takes
    // both from the format and keeps levelling.
    s().AgBands = 2;
    s().AgDrive = 10.0f;
    build();
    const std::vector<float> x = noise(kHop * 80 + kN, false, 3);
    for (int b = 0; b < 4; ++b) block(x, b, dbfs(-10.0));
    set_format(11, 2048, 1024, 48000.0f);
    double level = 0.0;
    for (int b = 0; b < 100; ++b) level = block(x, b, dbfs(-10.0));
    const AgModule& ag = *agc_;
    EXPECT_EQ(ag.fft_order, 11);
    EXPECT_EQ(ag.rate, 48000.0f);
    EXPECT_EQ(ag.band_splitter(1)->fft_order, 11);
    EXPECT_EQ(ag.level_processor(0)->rate, 48000.0f);
    EXPECT_LT(level, -10.0 + 20.0 - 12.0);  // reduced by far more than 12 dB
}

TEST_F(AgStage, TheDriverValuesReachTheModule) {
    s().AgBS412 = 1;
    s().AgGateBf = 1;
    build();
    AgBandsCall a = noise_bands_call();
    a.bs412 = true;
    a.gate_factor = 0.25f;
    agc_->prepare(format_, s());
    agc_->process(a);
    const AgModule& ag = *agc_;
    EXPECT_EQ(ag.bs412_flag(), 1);
    EXPECT_EQ(ag.gate_gain_factor(), 0.25f);
    EXPECT_EQ(ag.level_processor(0)->settings().mpx_power, 1);
    EXPECT_EQ(ag.level_processor(0)->settings().gate_level, s().AgGate * 0.25f * s().AgDrive);
}

TEST_F(AgStage, TheModuleRunsOnTheRecordItsSetUpTook) {
    // The chain's record may change while a block runs: the module keeps to
    // the copy its set-up took until the next set-up.
    s().AgDrive = 2.0f;
    s().AgGate = 100.0f;
    build();
    AgBandsCall a = noise_bands_call();
    agc_->prepare(format_, s());
    s().AgDrive = 5.0f;
    s().AgGate = 300.0f;
    agc_->process(a);
    EXPECT_EQ(agc_->drive(), 2.0f);
    EXPECT_EQ(agc_->level_processor(0)->settings().gate_level, 100.0f * 2.0f);
    agc_->prepare(format_, s());
    agc_->process(a);
    EXPECT_EQ(agc_->drive(), 5.0f);
    EXPECT_EQ(agc_->level_processor(0)->settings().gate_level, 300.0f * 5.0f);
}

// What the AGC's members take from its settings alone: every level
// processor's targets, speeds, peak ratios, window and switches (the band
// links' among them) and the loudness weighting's switches and response.
// What a block brings (the multiplex switch, the gate level, band 2's speed
// scale) is left out, and the link boost's values count only while it is on.
std::vector<double> set_up_values(const AgModule& ag) {
    std::vector<double> v;
    const auto add = [&v](auto... values) { (v.push_back(static_cast<double>(values)), ...); };
    for (int i = 0; i < 7; ++i) {
        const PowerLevelProcessor* p = ag.level_processor(i);
        if (p == nullptr) {
            ADD_FAILURE() << "processor " << i + 1 << " not built";
            return v;
        }
        const PowerLevelSettings& ps = p->settings();
        const bool boost = ps.use_link_boost != 0;
        add(ps.target_level[0], ps.target_level[1], ps.attack_speed, ps.decay_speed, ps.window_db,
            ps.peak_ratio[0], ps.peak_ratio[1], ps.coupling, ps.kernel_block, ps.matrix_mode,
            ps.matrix_mix, ps.matrix_max, ps.improved_release, ps.mono_peaks, ps.scaled_gains,
            ps.top_push, ps.jump_protection, ps.jump_threshold, ps.jump_width, ps.link_scale,
            ps.use_link_floor, ps.use_link_ceiling, ps.use_link_boost, ps.use_link_ratio,
            boost ? ps.boost_factor : 0.0f, boost ? ps.boost_range : 0.0f,
            i == 2 ? 0.0f : ps.speed_scale);
    }
    const FftFilterModule* w = ag.loudness_weighting();
    if (w == nullptr) {
        ADD_FAILURE() << "weighting not built";
        return v;
    }
    const LoudnessWeighting weighting = w->weighting();
    add(w->weighting_on(), weighting.high_shelf, weighting.low_cut, weighting.tonal_strength);
    // Its response at DC, 1 kHz and 10.8 kHz.
    const float* response = w->magnitude_table();
    add(response[0], response[93], response[1000]);
    return v;
}

TEST_F(AgStage, TheMembersRunAsTheSetUpConfiguredThem) {
    // The set-up configures the level processors and the weighting from its
    // copy of the record; blocks only add their own values. So the members
    // hold the same set-up values before the first block, after blocks and
    // after a reset; a record rewritten afterwards changes none of them until
    // the next set-up, which leaves what a fresh module set up with that
    // record holds (also where it takes a switch back, as the band lock).
    struct Case {
        const char* name;
        void (*rewrite)(PreCompressorSettings&);
    };
    const Case cases[] = {
        {"target and peak ratios",
         [](PreCompressorSettings& p) {
             p.AgTarget = 15000.0f;
             p.AgRmPA1 = 1.3f;
             p.AgRmPA2 = 3.0f;
         }},
        {"speeds and window",
         [](PreCompressorSettings& p) {
             p.AgUp_B[1] = 5e-4f;
             p.AgDn_B[3] = 1e-5f;
             p.AgWin = 2.0f;
         }},
        {"relative band levels",
         [](PreCompressorSettings& p) {
             p.AgRelHi = 0.6f;
             p.AgReVHi = 0.4f;
             p.AgRelMHi = 1.5f;
         }},
        {"band lock off", [](PreCompressorSettings& p) { p.AgBasLcS = 0.0f; }},
        {"one band", [](PreCompressorSettings& p) { p.AgBands = 1; }},
        {"matrix and channel separation",
         [](PreCompressorSettings& p) {
             p.AgMatrix = 1;
             p.AgMatStM = 0.2f;
             p.AgChSep = 0.8f;
         }},
        {"jump protection, release and top push",
         [](PreCompressorSettings& p) {
             p.AgJmpTr = 1.5f;
             p.AgJmpSt = 0.5f;
             p.AgImpRel = 0;
             p.AgUpPush = 0.3f;
         }},
        {"loudness weighting off",
         [](PreCompressorSettings& p) {
             p.Ag1770Hd = 0;
             p.Ag1770Bs = 0;
             p.AgLoudVo = 0.0f;
         }},
    };
    const std::vector<float> x = noise(kHop * 8 + kN, false, 3);
    int next = 0;
    // One block of the noise through `ag` as the driver calls it (the extra
    // bands first), with the BS.412 flag and a gate factor, and no set-up.
    const auto run_block = [&](AgModule& ag) {
        pool_->reset();
        const std::size_t start = 2 * static_cast<std::size_t>(next++ % 8) * kHop;
        for (int i = 0; i < 2 * kN; ++i) work_[i] = 8000.0f * x[start + i];
        window_block(format_, work_.get());
        AgMeasureCall m;
        m.block = block_of();
        m.measured = m.processed = work_.get();
        m.output = combined_.get();
        m.bs412 = true;
        m.gate_factor = 0.5f;
        ag.measure(m);
        AgBandsCall a;
        a.block = block_of();
        a.measurement = a.signal = combined_.get();
        a.output = out_.get();
        a.bs412 = true;
        a.gate_factor = 0.5f;
        ag.process(a);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s().AgBands = 3;
        s().AgBasLcS = 0.5f;
        s().AgSepBOn = s().AHSepHOn = 1;
        s().Ag1770Hd = s().Ag1770Bs = 1;
        s().AgLoudVo = 0.5f;
        s().AgWin = 1.0f;
        s().AgBS412 = 1;
        s().AgGateBf = 1;
        build();
        agc_->prepare(format_, s());
        const std::vector<double> set_up = set_up_values(*agc_);
        for (int b = 0; b < 3; ++b) run_block(*agc_);
        EXPECT_EQ(set_up_values(*agc_), set_up) << "blocks add only their own values";
        agc_->reset();
        EXPECT_EQ(set_up_values(*agc_), set_up) << "a reset keeps the set-up";
        c.rewrite(s());
        run_block(*agc_);
        EXPECT_EQ(set_up_values(*agc_), set_up) << "the rewritten record alone changes nothing";
        agc_->prepare(format_, s());
        run_block(*agc_);
        const std::vector<double> taken = set_up_values(*agc_);
        EXPECT_NE(taken, set_up) << "the next set-up takes the rewrite";
        AgModule fresh;
        fresh.prepare(format_, s());
        run_block(fresh);
        EXPECT_EQ(taken, set_up_values(fresh)) << "as a fresh module set up with the record";
    }
}

TEST_F(AgStage, WithoutARecordEveryStagePassesTheAudio) {
    const std::vector<float> x = noise(kN, true, 13);
    AgModule ag;
    Ag2Module ag2;
    FftFilterModule filter(uint8_t{0}, static_cast<const FftFilterSettings*>(nullptr));
    for (int i = 0; i < 2 * kN; ++i) work_[i] = 20000.0f * x[i];
    for (int op = 0; op < 2; ++op) {
        for (int i = 0; i < 2 * kN; ++i) out_[i] = 0.0f;
        if (op == 0) {
            AgMeasureCall a;
            a.block = block_of();
            a.measured = a.processed = work_.get();
            a.output = out_.get();
            ag.measure(a);
        } else {
            AgBandsCall a;
            a.block = block_of();
            a.measurement = a.signal = work_.get();
            a.output = out_.get();
            ag.process(a);
        }
        for (int i = 0; i < 2 * kN; ++i)
            ASSERT_EQ(out_[i], work_[i]) << (op == 0 ? "measure " : "bands ") << i;
    }
    for (float v : {ag.main_gain(), ag.bass_gain(), ag.highs_gain()}) EXPECT_EQ(v, 1.0f);
    Ag2Call a2;
    a2.block = block_of();
    a2.pairs = work_.get();
    ag2.process(a2);
    for (int i = 0; i < 2 * kN; ++i) ASSERT_EQ(work_[i], 20000.0f * x[i]) << i;
    // The filter: planar channels, with no emphasis handed to it.
    auto planar = buffer(2 * kChannelStride);
    for (int i = 0; i < kN; ++i) {
        planar[i] = work_[2 * i];
        planar[kChannelStride + i] = work_[2 * i + 1];
    }
    uint8_t toggle = 0;
    FilterCall f;
    f.block = block_of();
    f.source = planar.get();
    f.destination = planar.get();
    f.toggle = &toggle;
    filter.filter(f);
    EXPECT_EQ(toggle, 1);
    for (int i = 0; i < kN; ++i) {
        ASSERT_NEAR(planar[i], work_[2 * i], 0.05f) << i;
        ASSERT_NEAR(planar[kChannelStride + i], work_[2 * i + 1], 0.05f) << i;
    }
}

TEST_F(AgStage, LowBandAgcTakesTheSectionValues) {
    // The driver hands the "Pre Compressor" record: its target, channel
    // separation and ratio become the low-band AGC's values; a loud bass
    // tone is brought down, a 3 kHz tone passes.
    settings_->pre_compressor_bass.AbUp = 3e-4f;
    settings_->pre_compressor_bass.AbDn = 3e-4f;
    s().AgTarget = 8000.0f;
    s().AgChSep = 0.5f;
    s().AgRat = 1000.0f;
    Ag2Module m;
    m.prepare(format_, settings_->pre_compressor_bass);
    for (int b = 0; b < 60; ++b) {
        sine(work_.get(), kN, 6 * kBin, 20000.0, 20000.0, kRate, int64_t{b} * kHop);
        sine(work_.get(), kN, 279 * kBin, 3000.0, 3000.0, kRate, int64_t{b} * kHop, true);
        pool_->reset();
        Ag2Call a;
        a.block = block_of();
        a.pairs = work_.get();
        a.target = s().AgTarget;
        a.agc = &s();
        m.process(a);
        ASSERT_TRUE(all_finite(work_.get(), 2 * kN));
    }
    EXPECT_EQ(m.target_scale, 8000.0f);
    EXPECT_EQ(m.processor()->settings().coupling, 0.5f);
    EXPECT_EQ(m.processor()->settings().target_level[0],
              static_cast<int32_t>(8000.0f * settings_->pre_compressor_bass.AbRelMax));
    EXPECT_LT(amplitude_at(work_.get(), kN, 0, 6 * kBin, kRate, int64_t{59} * kHop), 10000.0);
    EXPECT_NEAR(amplitude_at(work_.get(), kN, 0, 279 * kBin, kRate, int64_t{59} * kHop), 3000.0,
                3.0);
}

// The emphasis filters of the chain through FilterChannels.
class EmphasisStage : public LevelTest {
protected:
    // Gain (dB) at bin k of `filter` on planar channel 1 of two, with the
    // chain's setting `e` (or none).
    double gain_db(FftFilterModule& filter, const EmphasisSetting* e, int k) {
        auto x = buffer(2 * kChannelStride);
        for (int i = 0; i < kN; ++i) {
            x[i] = static_cast<float>(500.0 * std::sin(kTwoPi * 3 * i / kN));
            x[kChannelStride + i] = static_cast<float>(1000.0 * std::sin(kTwoPi * k * i / kN));
        }
        uint8_t toggle = 1;
        FilterCall a;
        a.block.context = &context_;
        a.block.format = &format_;
        a.block.channels = 2;
        a.source = x.get();
        a.destination = x.get();
        a.toggle = &toggle;
        a.emphasis = e;
        filter.filter(a);
        EXPECT_EQ(toggle, 0);
        std::vector<float> y(2 * kN);
        last_.assign(x.get() + kChannelStride, x.get() + kChannelStride + kN);
        for (int i = 0; i < kN; ++i) y[2 * i] = x[kChannelStride + i];
        return db(amplitude_at(y.data(), kN, 0, k * kBin, kRate) / 1000.0);
    }
    // Phase (degrees) of bin k after the last gain_db call.
    double phase_deg(int k) const {
        double c = 0.0;
        double sn = 0.0;
        for (int i = 0; i < kN; ++i) {
            const double ph = kTwoPi * k * i / kN;
            c += last_[i] * std::cos(ph);
            sn += last_[i] * std::sin(ph);
        }
        return std::atan2(c, sn) * 180.0 / 3.14159265358979323846;
    }
    // 15 kHz relative to 100 Hz.
    double tilt(FftFilterModule& filter, const EmphasisSetting* e) {
        return gain_db(filter, e, 1393) - gain_db(filter, e, 9);
    }
    std::vector<float> last_;
};

TEST_F(EmphasisStage, SeventyFiveMicrosecondsGiveSeventeenDecibelsAtFifteenKilohertz) {
    // 75 us: 10 log10(1 + (2 pi 15 kHz 75 us)^2) = +17.07 dB at 15 kHz,
    // 0.01 dB at 100 Hz. The AM curve's shelf (pole near 8.7 kHz) gives
    // +11.08 dB there.
    ChainSettings settings;
    settings.pre_emphasis[0].FmPreTm = 0;  // the record says 50 us
    FlatFilterCurve flat;
    struct Case {
        const char* name;
        const PreEmphasisRecord* pre_emphasis;  // the slot's record, if any
        const FlatFilterCurve* flat_curve;
        int variant;
        EmphasisSetting e;
        double expect_db;
    };
    EmphasisSetting fm75;
    fm75.fm_curve = 1;
    EmphasisSetting custom75;
    custom75.custom_on = 1;
    custom75.custom_time_us = 75.0f;
    EmphasisSetting am;
    am.am_curve = 1;
    EmphasisSetting fm50;
    const double at15k = 1393 * kBin;
    const double at100 = 9 * kBin;
    auto first_order = [](double f, double tau_us) {
        const double w = kTwoPi * f * tau_us * 1e-6;
        return 10.0 * std::log10(1.0 + w * w);
    };
    const double tilt50 = first_order(at15k, 50.0) - first_order(at100, 50.0);
    const Case cases[] = {
        {"flat slot, FM curve 75 us, pre", nullptr, nullptr, 1, fm75, 17.06},
        {"flat slot, FM curve 75 us, de", nullptr, nullptr, 0, fm75, -17.06},
        {"custom 75 us on the pre-emphasis record", &settings.pre_emphasis[0], nullptr, 1, custom75,
         17.06},
        {"custom 75 us on the flat curve", nullptr, &flat, 1, custom75, 17.06},
        {"AM curve", &settings.pre_emphasis[0], nullptr, 1, am, 11.07},
        // The record's own choice wins over the handed FM curve: 50 us.
        {"pre-emphasis record, 50 us", &settings.pre_emphasis[0], nullptr, 1, fm75, tilt50},
        {"flat slot, 50 us", nullptr, nullptr, 0, fm50, -tilt50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pre = static_cast<uint8_t>(c.variant);
        std::unique_ptr<FftFilterModule> f =
            c.pre_emphasis != nullptr ? std::make_unique<FftFilterModule>(pre, c.pre_emphasis)
            : c.flat_curve != nullptr ? std::make_unique<FftFilterModule>(pre, c.flat_curve)
                                      : std::make_unique<FftFilterModule>(
                                            pre, static_cast<const FftFilterSettings*>(nullptr));
        const double t = tilt(*f, &c.e);
        std::printf("[ EMPH     ] %s: %+.2f dB at 15 kHz re 100 Hz\n", c.name, t);
        EXPECT_NEAR(t, c.expect_db, 0.1);
    }
}

TEST_F(EmphasisStage, SettingsOfTheChainReplaceEachOther) {
    // The driver rewrites the fields every block: switching the custom
    // constant off goes back to the FM curve, and with no setting handed
    // (the pre-chain's call) the filter keeps what it had.
    auto f = std::make_unique<FftFilterModule>(uint8_t{1},
                                               static_cast<const FftFilterSettings*>(nullptr));
    EXPECT_NEAR(tilt(*f, nullptr), 0.0, 0.02);  // nothing handed yet: flat
    EmphasisSetting e;
    e.custom_on = 1;
    e.custom_time_us = 75.0f;
    e.fm_curve = 2;  // no FM curve
    EXPECT_NEAR(tilt(*f, &e), 17.06, 0.1);
    e.custom_on = 0;
    EXPECT_NEAR(tilt(*f, &e), 0.0, 0.02);
    e.fm_curve = 1;
    EXPECT_NEAR(tilt(*f, &e), 17.06, 0.1);
    EXPECT_NEAR(tilt(*f, nullptr), 17.06, 0.1);
}

TEST_F(EmphasisStage, NonLinearDeEmphasisIsPhaseTrue) {
    // The non-linear switch on a de-emphasis filter uses the first-order
    // filter's complex response: the same -17 dB at 15 kHz, with its phase
    // lag (about -82 degrees) instead of a zero-phase response.
    auto f = std::make_unique<FftFilterModule>(uint8_t{0},
                                               static_cast<const FftFilterSettings*>(nullptr));
    EmphasisSetting e;
    e.fm_curve = 1;
    e.non_linear = 1;
    EXPECT_NEAR(tilt(*f, &e), -17.06, 0.2);
    FftFilterModule& m = *f;
    EXPECT_TRUE(m.complex_active());
    EXPECT_TRUE(m.allow_complex());
    gain_db(*f, &e, 1393);
    const double lag = phase_deg(1393);
    std::printf("[ EMPH     ] phase-true 75 us de-emphasis: %.1f degrees at 15 kHz\n", lag);
    EXPECT_NEAR(lag, -std::atan(1393 * kBin / 2122.066) * 180.0 / 3.14159265358979323846, 3.0);
    e.non_linear = 0;
    EXPECT_NEAR(tilt(*f, &e), -17.06, 0.1);
    EXPECT_FALSE(m.complex_active());
    gain_db(*f, &e, 1393);
    EXPECT_NEAR(phase_deg(1393), 0.0, 0.5);
}

}  // namespace
}  // namespace vantrel::level_test
