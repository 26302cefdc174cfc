/*
 * Checks how engine settings and an input rate become the rates, block sizes, delays and switches
 * that the audio chain runs with. In most tests a ConfigFixture is filled in, update_configuration
 * derives an EngineConfig and writes to the connected targets, and fill_chain_config then copies
 * the result into the record the chain reads. derive_settings, which works out the switches, is
 * also called by itself. State carries over between updates: an unchanged update leaves the change
 * marker alone, and a record's serial number advances when its contents change. Settings have to
 * be in place before the update that is meant to see them.
 */
#include "engine/config/configuration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/config/engine_objects.h"
#include "settings/engine_settings.h"
#include "engine/stream_format.h"
#include "tests/engine/module_context_fixture.h"

namespace vantrel {
namespace {

// Settings, state and the two stream records of one engine, with the update
// run the way the engine runs it.
struct ConfigFixture {
    EngineSettings settings;
    ChainSettings chain;
    EngineConfig config;
    StreamFormat processing_format;
    StreamFormat base_format;
    ConfigTargets targets;

    // The targets point into this same object, so a copied fixture would still write to the stream
    // records of the original; build it in place.
    ConfigFixture() {
        targets.processing_format = &processing_format;
        targets.base_format = &base_format;
    }
    void fm_on() {
        // FmEnab switches the transmitter on, but the oversampled rate also needs FmAlways: with
        // FmEnab alone the multiplex stays at the input rate and has no room for RDS, as the 0.91
        // case of the budget test shows.
        chain.fm_encoder.FmEnab = 1;
        settings.FmAlways = 1;  // the FM signal is wanted without a high-rate output
    }
    void update(float rate) { update_configuration(config, settings, chain, targets, rate); }
    ChainConfig chain_config() {
        // A new record for each call, so its serial number cannot be compared between calls; tests
        // of that number keep one record of their own.
        ChainConfig record;
        fill_chain_config(config, settings, chain, record, processing_format);
        return record;
    }
};

// ------------------------------------------------------------ rates and geometry

TEST(ConfigurationGeometry, RatesBlocksAndDelayFollowTheRateAndSettings) {
    struct Case {
        const char* name;
        float rate;
        bool fm;
        int32_t latency;
        float quality;
        uint8_t high_cut;       // Glob38K
        uint8_t automatic_cut;  // Glob38KA
        float cut_frequency;    // Glob38KF
        // expected
        int32_t oversampling;
        // A power of two that brings high input rates down: 96000 / 2 and 192000 / 4 both give a
        // base rate of 48000, and 120000 / 2 gives 60000.
        int32_t decimation;
        // Oversampling times decimation, which is the internal rate over the base rate: 96000 with
        // FM gives 2 * 2 = 4, and 4 * 48000 = 192000.
        int32_t internal_factor;
        // The internal rate over the input rate, which in these cases equals the oversampling
        // factor.
        int32_t internal_per_input;
        float internal_rate;
        // Equals the base rate unless a manual high cut allows less. A cut at 16000 asks for
        // 32000, but at 44100 that would need 4096 * 44100 / 32000 = 5644.8 base frames; the block
        // becomes 5600 frames and the rate 44100 * 4096 / 5600 = 32256.
        int32_t processing_rate;
        // Base-rate frames that last as long as one processing block: 4096 samples at 38400 Hz
        // take the time of 4096 * 44100 / 38400 = 4704 frames at 44100.
        int32_t block_base;
        // Half the block times the quality: 4096 / 2 * 0.5 = 1024. At quality 0.2 the product is
        // 409.6 and the overlap comes out as 400.
        int32_t overlap_proc;
        // The same overlap in base frames, which must be a whole number: 1024 * 5600 / 4096 =
        // 1400. At quality 0.2 with the cut, 400 samples would be 546.875 frames, so the overlap
        // rises to 1024 there.
        int32_t overlap_base;
        int32_t hop_base;
        // Interleaved samples at the input rate: 2 * block_base * decimation. With the cut at
        // 96000 that is 2 * 6144 * 2 = 24576.
        int32_t chain_delay;
    };
    // With FM the oversampling factor is the smallest of 1, 2 and 4 that reaches 120 kHz: 48000
    // needs 4 because 96000 is too low, and 120000 passes as it is. If 4 is not enough, as at
    // 22050, the factor stays 1.
    const Case cases[] = {
        {"44100 FM", 44100, true, 12, 0.5f, 0, 0, 19000, 4, 1, 4, 4, 176400, 44100, 4096, 1024,
         1024, 3072, 8192},
        {"48000 FM", 48000, true, 12, 0.5f, 0, 0, 19000, 4, 1, 4, 4, 192000, 48000, 4096, 1024,
         1024, 3072, 8192},
        {"96000 FM", 96000, true, 12, 0.5f, 0, 0, 19000, 2, 2, 4, 2, 192000, 48000, 4096, 1024,
         1024, 3072, 16384},
        {"192000 FM", 192000, true, 12, 0.5f, 0, 0, 19000, 1, 4, 4, 1, 192000, 48000, 4096, 1024,
         1024, 3072, 32768},
        {"120000 FM", 120000, true, 12, 0.5f, 0, 0, 19000, 1, 2, 2, 1, 120000, 60000, 4096, 1024,
         1024, 3072, 16384},
        {"22050 FM needs x8: none", 22050, true, 12, 0.5f, 0, 0, 19000, 1, 1, 1, 1, 22050, 22050,
         4096, 1024, 1024, 3072, 8192},
        {"44100 without FM", 44100, false, 12, 0.5f, 0, 0, 19000, 1, 1, 1, 1, 44100, 44100, 4096,
         1024, 1024, 3072, 8192},
        {"44100 high cut 16000", 44100, false, 12, 0.5f, 1, 0, 16000, 1, 1, 1, 1, 44100, 32256,
         5600, 1024, 1400, 4200, 11200},
        {"44100 high cut 19200", 44100, false, 12, 0.5f, 1, 0, 19200, 1, 1, 1, 1, 44100, 38400,
         4704, 1024, 1176, 3528, 9408},
        {"48000 high cut 16000", 48000, false, 12, 0.5f, 1, 0, 16000, 1, 1, 1, 1, 48000, 32000,
         6144, 1024, 1536, 4608, 12288},
        {"48000 high cut 24000: full rate", 48000, false, 12, 0.5f, 1, 0, 24000, 1, 1, 1, 1, 48000,
         48000, 4096, 1024, 1024, 3072, 8192},
        {"96000 high cut 16000 decimated", 96000, false, 12, 0.5f, 1, 0, 16000, 1, 2, 2, 1, 96000,
         32000, 6144, 1024, 1536, 4608, 24576},
        {"44100 FM high cut 16000", 44100, true, 12, 0.5f, 1, 0, 16000, 4, 1, 4, 4, 176400, 32256,
         5600, 1024, 1400, 4200, 11200},
        {"automatic cut keeps the full rate", 44100, false, 12, 0.5f, 1, 1, 16000, 1, 1, 1, 1,
         44100, 44100, 4096, 1024, 1024, 3072, 8192},
        {"quality 1: half overlap", 44100, false, 12, 1.0f, 0, 0, 19000, 1, 1, 1, 1, 44100, 44100,
         4096, 2048, 2048, 2048, 8192},
        {"quality 0.2", 44100, false, 12, 0.2f, 0, 0, 19000, 1, 1, 1, 1, 44100, 44100, 4096, 400,
         400, 3696, 8192},
        {"quality 0.2, cut: overlap search rises", 44100, false, 12, 0.2f, 1, 0, 16000, 1, 1, 1, 1,
         44100, 32256, 5600, 1024, 1400, 4200, 11200},
        {"latency 9", 44100, false, 9, 1.0f, 0, 0, 19000, 1, 1, 1, 1, 44100, 44100, 512, 256, 256,
         256, 1024},
        {"latency 10, 48000 FM", 48000, true, 10, 0.5f, 0, 0, 19000, 4, 1, 4, 4, 192000, 48000,
         1024, 256, 256, 768, 2048},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        if (k.fm) f.fm_on();
        f.settings.GlobLate = k.latency;
        f.settings.GlobQual = k.quality;
        f.settings.Glob38K = k.high_cut;
        f.settings.Glob38KA = k.automatic_cut;
        f.settings.Glob38KF = k.cut_frequency;
        f.update(k.rate);
        const EngineConfig& c = f.config;
        EXPECT_EQ(c.oversampling_factor, k.oversampling);
        EXPECT_FLOAT_EQ(c.oversampled_rate, k.rate * static_cast<float>(k.oversampling));
        EXPECT_EQ(c.decimation_factor, k.decimation);
        EXPECT_FLOAT_EQ(c.base_rate, k.rate / static_cast<float>(k.decimation));
        EXPECT_EQ(c.internal_factor, k.internal_factor);
        EXPECT_EQ(c.internal_per_input, k.internal_per_input);
        EXPECT_FLOAT_EQ(c.internal_rate, k.internal_rate);
        EXPECT_EQ(c.processing_rate, k.processing_rate);
        // The table keeps to latencies 9 to 12, which pass the clamp unchanged, so the shift can
        // use the case's own value.
        EXPECT_EQ(c.block_proc, 1 << k.latency);
        EXPECT_EQ(c.block_base, k.block_base);
        EXPECT_EQ(c.overlap_proc, k.overlap_proc);
        EXPECT_EQ(c.hop_proc, (1 << k.latency) - k.overlap_proc);
        EXPECT_EQ(c.overlap_base, k.overlap_base);
        EXPECT_EQ(c.hop_base, k.hop_base);
        EXPECT_EQ(c.chain_delay, k.chain_delay);
        EXPECT_FALSE(c.config_pending);
        EXPECT_EQ(c.marker_word, -1);  // the first update always counts as a change

        // the two stream records carry the geometry
        EXPECT_EQ(f.processing_format.size, 1 << k.latency);
        EXPECT_EQ(f.processing_format.overlap, k.overlap_proc);
        EXPECT_EQ(f.processing_format.second_overlap, k.overlap_proc);
        EXPECT_EQ(f.processing_format.hop, (1 << k.latency) - k.overlap_proc);
        EXPECT_EQ(f.processing_format.order, k.latency);
        EXPECT_FLOAT_EQ(f.processing_format.rate, static_cast<float>(k.processing_rate));
        // The ratio field carries the quality setting itself, not the overlap after rounding.
        EXPECT_FLOAT_EQ(f.processing_format.ratio, k.quality);
        // The base record describes the same block in base frames, so its size and hop differ from
        // the processing record whenever the processing rate is reduced.
        EXPECT_EQ(f.base_format.size, k.block_base);
        EXPECT_EQ(f.base_format.overlap, k.overlap_base);
        EXPECT_EQ(f.base_format.hop, k.hop_base);
        EXPECT_FLOAT_EQ(f.base_format.rate, k.rate / static_cast<float>(k.decimation));
    }
}

// The look-ahead and the delossifier's length are frames of each channel:
// the delay, in interleaved samples, counts each twice.
TEST(ConfigurationGeometry, DelayAddsLookAheadAndDelossifierLength) {
    struct Case {
        const char* name;
        int32_t latency;
        bool phase_effects;
        int32_t look_ahead;
        bool delossifier;
        int32_t extra_length;
        float rate;
        int32_t chain_delay;
    };
    // The sum is 2 * (block + extra) * decimation. The look-ahead counts up to latency 10 and is
    // held to 0..100, the delossifier length counts at latency 12, and at 96000 the whole sum
    // doubles: (64 + 2048) * 2 = 4224.
    const Case cases[] = {
        {"look-ahead at latency 10", 10, true, 32, false, 0, 44100, 2 * 32 + 2 * 1024},
        {"no look-ahead at latency 11", 11, true, 32, false, 0, 44100, 2 * 2048},
        {"look-ahead held at 100", 10, true, 5000, false, 0, 44100, 2 * 100 + 2 * 1024},
        {"negative look-ahead held at 0", 9, true, -5000, false, 0, 44100, 2 * 512},
        {"delossifier at latency 12", 12, false, 0, true, 300, 44100, 2 * 4096 + 600},
        {"no delossifier length below 12", 11, false, 0, true, 300, 44100, 2 * 2048},
        {"decimated: times the factor", 10, true, 32, false, 0, 96000, (2 * 32 + 2 * 1024) * 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        f.settings.GlobLate = k.latency;
        // The phase effects have this overall switch besides the rotator's own; it is on in every
        // case here, and PrEnable makes the difference.
        f.settings.PhEnable = 1;
        f.chain.phase_rotator.PrEnable = k.phase_effects ? 1 : 0;
        f.chain.phase_rotator.MbIAhead = k.look_ahead;
        f.chain.delossifier.DLPrEnab = k.delossifier ? 1 : 0;
        f.chain.delossifier.DLPrEnabPreRing = 1;
        f.targets.delossifier_extra_length = k.extra_length;
        f.update(k.rate);
        EXPECT_EQ(f.config.chain_delay, k.chain_delay);
    }
}

// The phase equaliser's delay, asked for at the processing rate, counts in
// frames of the base rate for each channel, times the decimation; at a
// reduced processing rate the equaliser adds a plain delay that brings it to
// whole frames. A stand-in gives 1 sample per 441 Hz of the rate it is
// asked for.
TEST(ConfigurationGeometry, DelayCountsThePhaseEqualiserAtTheBaseRate) {
    struct Case {
        const char* name;
        uint8_t phase_effects;  // "All Phase effects Enabled"
        uint8_t on;             // the phase equaliser's "Enabled"
        uint8_t high_cut;       // processing at 38400 Hz, blocks of 4704 base frames
        float rate;
        int32_t chain_delay;
        int32_t pad;
    };
    // Latency is left at its default of 12, so the block is 4096 samples. At 96000 the equaliser
    // is asked at the base rate of 48000: 48000 / 441 is cut to 108 frames, and 2 * (4096 + 108) *
    // 2 = 16816.
    const Case cases[] = {
        {"on at 44100", 1, 1, 0, 44100, 2 * (4096 + 100), 0},
        {"off", 1, 0, 0, 44100, 2 * 4096, 0},
        {"phase effects off", 0, 1, 0, 44100, 2 * 4096, 0},
        // 87 samples at 38400 Hz would be 87 x 4704 / 4096 = 99.9 frames at
        // 44100; whole frames need a multiple of 128 samples: 41 more, 147
        // frames
        {"reduced processing rate", 1, 1, 1, 44100, 2 * (4704 + 147), 41},
        {"decimated 96000", 1, 1, 0, 96000, 2 * (4096 + 108) * 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        f.settings.PhEnable = k.phase_effects;
        f.chain.phase_equalizer.PhEqOn = k.on;
        f.settings.Glob38K = k.high_cut;
        f.settings.Glob38KF = 19200.0f;
        // The cast drops the fraction: 44100 gives 100 and 38400 gives 87, so the answer reveals
        // which rate the update asked for.
        f.targets.phase_equalizer_latency = [](const PhaseEqualizerSettings&, float rate) {
            return static_cast<int32_t>(rate / 441.0f);
        };
        f.update(k.rate);
        EXPECT_EQ(f.config.chain_delay, k.chain_delay);
        EXPECT_EQ(f.config.phase_equalizer_pad, k.pad);
        EXPECT_EQ(f.chain_config().peq_pad, k.pad);
        // a changed "Lookahead" is asked for again
        f.targets.phase_equalizer_latency = [](const PhaseEqualizerSettings& s, float) {
            return static_cast<int32_t>(s.PhLookA * 1000.0f);
        };
        f.update(k.rate);
        // The replaced callback would answer differently, yet the delay stays: the earlier answer
        // is kept for as long as the equaliser's settings are the same.
        EXPECT_EQ(f.config.chain_delay, k.chain_delay) << "unchanged settings: the same delay";
        // A look-ahead of 0.5 makes the new callback answer 500 samples.
        f.chain.phase_equalizer.PhLookA = 0.5f;
        f.update(k.rate);
        if (k.on != 0 && k.phase_effects != 0) {
            // At 44100 the delay goes from 2 * (4096 + 100) = 8392 to 2 * (4096 + 500) = 9192, and
            // the bound of 8992 lies between the two.
            EXPECT_GT(f.config.chain_delay, 2 * 4096 + 2 * 400);
        } else {
            EXPECT_EQ(f.config.chain_delay, k.chain_delay);
        }
    }
}

// The delossifier holds the programme back at the processing rate: at a
// reduced one its delay is lengthened (by less than a step of 128 samples
// for blocks of 4704 frames over 4096 samples) so that it and the phase
// equaliser's come to whole base frames, as far as the killer allows;
// otherwise it is its own length.
TEST(ConfigurationGeometry, DelossifierDelayComesToWholeFramesAtAReducedRate) {
    struct Case {
        const char* name;
        uint8_t high_cut;
        bool equaliser;
        int32_t longest;  // what the killer can hold back
        float rate;
        int32_t delossifier_delay;
        int32_t pad;  // the phase equaliser's
        int32_t chain_delay;
    };
    // At 44100 with the cut, one block is 4704 frames over 4096 samples, or 147 over 128, so a
    // held-back time has to be a multiple of 128 samples to be whole frames. 2880 is 22.5 steps
    // and goes up to 23 steps, 2944 samples, which are 23 * 147 = 3381 frames.
    const Case cases[] = {
        {"full rate", 0, false, 3328, 44100, 2880, 0, 2 * (4096 + 2880)},
        // 2880 samples at 38400 Hz would be 3307.5 frames: 2944 are 3381
        {"reduced rate", 1, false, 3328, 44100, 2944, 0, 2 * (4704 + 3381)},
        // with the equaliser's 87: 2880 + 87 = 2967, 105 more to 3072 = 3528 frames
        {"reduced rate with the equaliser", 1, true, 3328, 44100, 2985, 0, 2 * (4704 + 3528)},
        // the killer cannot: the equaliser adds them
        {"killer at its longest", 1, true, 2880, 44100, 2880, 105, 2 * (4704 + 3528)},
        // 5120 frames over 4096 samples: a multiple of 4, which 2880 is
        {"reduced rate at 48000", 1, false, 3328, 48000, 2880, 0, 2 * (5120 + 3600)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        // The delossifier takes part at the largest block size, so the latency is set here rather
        // than left to the default.
        f.settings.GlobLate = 12;
        f.settings.PhEnable = 1;
        f.settings.Glob38K = k.high_cut;
        f.settings.Glob38KF = 19200.0f;
        f.chain.phase_equalizer.PhEqOn = k.equaliser ? 1 : 0;
        f.targets.phase_equalizer_latency = [](const PhaseEqualizerSettings&, float rate) {
            return static_cast<int32_t>(rate / 441.0f);
        };
        f.chain.delossifier.DLPrEnab = 1;
        f.chain.delossifier.DLPrEnabPreRing = 1;
        f.targets.delossifier_extra_length = 2880;
        // Decides who takes up the missing samples: a limit of 3328 lets the delossifier grow by
        // 105 to 2985, while a limit of 2880 leaves no room and the 105 go to the equaliser's pad.
        f.targets.delossifier_longest = k.longest;
        f.update(k.rate);
        EXPECT_EQ(f.config.delossifier_delay, k.delossifier_delay);
        EXPECT_EQ(f.config.phase_equalizer_pad, k.pad);
        EXPECT_EQ(f.config.chain_delay, k.chain_delay);
        // The chain reads its delays from the record, so both parts have to arrive there
        // unchanged; otherwise the sound would be held back by a different time than chain_delay
        // reports.
        const ChainConfig record = f.chain_config();
        EXPECT_EQ(record.dl_delay, k.delossifier_delay);
        EXPECT_EQ(record.peq_pad, k.pad);
    }
}

// --------------------------------------------------------- repeated updates

TEST(ConfigurationChange, UnchangedSettingsChangeNothingAndLeaveTheMarker) {
    struct Case {
        const char* name;
        uint8_t high_cut;
        bool fm;
    };
    // With the high cut the rate in use (32256) is not the one asked for (32000). Comparing one
    // with the other would report a change on each update, so these cases guard the steady state.
    const Case cases[] = {
        {"full rate", 0, false}, {"high cut", 1, false}, {"high cut with FM", 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        if (k.fm) f.fm_on();
        f.settings.GlobQual = 0.5f;
        f.settings.Glob38K = k.high_cut;
        f.settings.Glob38KF = 16000.0f;
        f.update(44100.0f);
        ASSERT_EQ(f.config.marker_word, -1);
        // A copy of the whole configuration, taken before the marker is cleared, as the reference
        // for the later updates.
        const EngineConfig first = f.config;
        f.config.marker_word = 0;  // the engine takes the marker
        // Several updates in a row, so that a value which drifts a little each time is caught as
        // well.
        for (int tick = 0; tick < 3; ++tick) f.update(44100.0f);
        EXPECT_EQ(f.config.marker_word, 0);
        EXPECT_FALSE(f.config.changed);
        EXPECT_EQ(f.config.processing_rate, first.processing_rate);
        EXPECT_EQ(f.config.block_base, first.block_base);
        EXPECT_EQ(f.config.overlap_proc, first.overlap_proc);
        EXPECT_EQ(f.config.overlap_base, first.overlap_base);
        EXPECT_EQ(f.config.hop_base, first.hop_base);
        EXPECT_EQ(f.config.chain_delay, first.chain_delay);

        // a real change sets it again
        f.settings.GlobQual = 1.0f;
        f.update(44100.0f);
        EXPECT_EQ(f.config.marker_word, -1);
        // Quality 1 gives half of the 4096-sample block. It holds with the cut too, because 2048
        // samples are a whole 2800 base frames there.
        EXPECT_EQ(f.config.overlap_proc, 2048);
    }
}

TEST(ConfigurationChange, EachGeometryInputCountsAsAChange) {
    struct Case {
        const char* name;
        // Changes one setting between the two updates. The rate case leaves the settings alone and
        // differs by the rate passed to the second update.
        void (*change)(ConfigFixture&);
        float rate;
    };
    const Case cases[] = {
        {"latency", [](ConfigFixture& f) { f.settings.GlobLate = 11; }, 44100},
        {"quality", [](ConfigFixture& f) { f.settings.GlobQual = 0.25f; }, 44100},
        {"rate", [](ConfigFixture&) {}, 48000},
        {"high cut switch", [](ConfigFixture& f) { f.settings.Glob38K = 0; }, 44100},
        {"high cut frequency", [](ConfigFixture& f) { f.settings.Glob38KF = 20000.0f; }, 44100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        // The cut is on from the start, so that switching it off or moving its frequency really
        // alters the geometry.
        f.settings.Glob38K = 1;
        f.settings.Glob38KF = 16000.0f;
        f.update(44100.0f);
        // The first update has set the marker already; without clearing it the check below would
        // pass whatever the second update did.
        f.config.marker_word = 0;
        k.change(f);
        f.update(k.rate);
        EXPECT_TRUE(f.config.changed);
        EXPECT_EQ(f.config.marker_word, -1);
    }
}

TEST(ConfigurationChange, PendingRateChangeResetsTheStreamCountersOnce) {
    ConfigFixture f;
    auto slots = std::make_unique<StreamSlots>();
    f.targets.stream_slots = slots.get();
    // The first update counts as a change of configuration and still keeps these counters; they
    // restart for the pending flag and not for a change of geometry.
    f.config.stream_counters = {7, 9};
    f.update(44100.0f);
    EXPECT_EQ(f.config.stream_counters, (std::array<int32_t, 2>{7, 9}));
    slots->pending = 1;
    f.update(44100.0f);
    EXPECT_EQ(f.config.stream_counters, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(slots->pending, 0);  // taken and cleared
    // New non-zero values show that the reset does not repeat once the flag has been taken.
    f.config.stream_counters = {5, 5};
    f.update(44100.0f);
    EXPECT_EQ(f.config.stream_counters, (std::array<int32_t, 2>{5, 5}));
}

// ----------------------------------------------------- hostile settings

TEST(ConfigurationClamps, HostileSettingsStillGiveAValidGeometry) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Covers both limits, their neighbours and the extreme integers. The index has to be clamped
    // before it is used as a shift, since 1 << 100 is undefined in C++.
    const int32_t latencies[] = {-5,
                                 0,
                                 8,
                                 9,
                                 12,
                                 13,
                                 100,
                                 std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int32_t>::min()};
    // NaN compares false with any number, so a plain pair of limit checks would let it through; it
    // needs handling of its own.
    const float qualities[] = {nan, inf, -inf, -1.0f, 0.0f, 0.2f, 1.0f, 1.5f, 1e9f};
    const float cuts[] = {nan, -1.0f, 0.0f, 16000.0f, 1e9f};
    const float rates[] = {22050.0f, 44100.0f, 96000.0f, 192000.0f};
    for (int32_t latency : latencies) {
        for (float quality : qualities) {
            for (float cut : cuts) {
                for (float rate : rates) {
                    for (uint8_t high_cut = 0; high_cut < 2; ++high_cut) {
                        // A fresh fixture for each combination, so that no result depends on
                        // values kept from the one before.
                        ConfigFixture f;
                        f.fm_on();
                        f.settings.GlobLate = latency;
                        f.settings.GlobQual = quality;
                        f.settings.Glob38K = high_cut;
                        f.settings.Glob38KF = cut;
                        f.update(rate);
                        const EngineConfig& c = f.config;
                        // The trace covers the checks that follow it. The switch is cast to int
                        // because a uint8_t would be streamed as a character.
                        SCOPED_TRACE(::testing::Message()
                                     << "L " << latency << " Q " << quality << " B " << cut << " R "
                                     << rate << " cut " << int(high_cut));
                        EXPECT_GE(c.latency_index, 9);
                        EXPECT_LE(c.latency_index, 12);
                        EXPECT_GT(c.overlap_proc, 0);
                        // Quality is at most 1, so the overlap is at most half a block and the hop
                        // stays positive.
                        EXPECT_LE(c.overlap_proc, c.block_proc / 2);
                        EXPECT_LE(c.block_proc, 4096);
                        EXPECT_GT(c.hop_proc, 0);
                        EXPECT_GT(c.overlap_base, 0);
                        EXPECT_LT(c.overlap_base, c.block_base);
                        // The bound is met at a base rate of 48000 with the lowest cut, 16000:
                        // 48000 / 32000 * 4096 = 6144.
                        EXPECT_LE(c.block_base,
                                  6144);  // 1.5 blocks at most: the rate is >= 2/3 of the base
                        EXPECT_GT(c.hop_base, 0);
                        EXPECT_GT(c.processing_rate, 0);
                        EXPECT_GE(c.chain_delay, 2);
                        // Stops at the first bad combination; there are 3240, and a common fault
                        // would otherwise flood the output.
                        ASSERT_FALSE(::testing::Test::HasFailure());
                    }
                }
            }
        }
    }
}

TEST(ConfigurationClamps, ClampFunctionsHoldTheLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(clamp_latency_index(-3), 9);
    EXPECT_EQ(clamp_latency_index(11), 11);
    EXPECT_EQ(clamp_latency_index(40), 12);
    // NaN becomes full quality, whereas numbers outside the range go to the nearer limit, 0.2 or
    // 1.
    EXPECT_EQ(clamp_quality(nan), 1.0f);
    EXPECT_EQ(clamp_quality(-2.0f), 0.2f);
    EXPECT_EQ(clamp_quality(0.5f), 0.5f);
    EXPECT_EQ(clamp_quality(7.0f), 1.0f);
    // NaN becomes 19000, a value inside the range of 16000 to 24000, and not one of its limits.
    EXPECT_EQ(clamp_high_cut(nan), 19000.0f);
    EXPECT_EQ(clamp_high_cut(100.0f), 16000.0f);
    EXPECT_EQ(clamp_high_cut(50000.0f), 24000.0f);
}

TEST(ConfigurationClamps, NoPositiveRateLeavesTheReciprocalsAndStaysFinite) {
    const float rates[] = {0.0f, -44100.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float rate : rates) {
        SCOPED_TRACE(rate);
        ConfigFixture f;
        f.settings.Glob38K = 1;
        // The cut is on because the block sizes then come from a ratio of rates, where a rate of
        // zero or NaN could spread.
        f.update(44100.0f);
        // Taken after a valid update: a rate that is not positive must leave this reciprocal as it
        // was rather than divide by zero.
        const float inv = f.config.inv_input_rate;
        f.update(rate);
        EXPECT_EQ(f.config.inv_input_rate, inv);
        EXPECT_GT(f.config.block_base, 0);
        EXPECT_GT(f.config.hop_base, 0);
        EXPECT_TRUE(std::isfinite(f.config.rate_ratio));
    }
}

// ------------------------------------------------------------ derive_settings

TEST(DeriveSettings, InputBalanceGivesTheGainOfOneSide) {
    struct Case {
        float gain;
        float balance;
        uint8_t lock;
        float left;
        float right;
    };
    // A balance above 1 raises the right side by that factor, one below 1 raises the left by its
    // reciprocal, and neither factor exceeds 2: 4.0 gives 2 on the right and 0.25 gives 2 on the
    // left, not 4.
    const Case cases[] = {
        {1.0f, 4.0f, 0, 1.0f, 2.0f},   {1.0f, 0.25f, 0, 2.0f, 1.0f},
        {1.0f, 1.41f, 0, 1.0f, 1.41f}, {1.0f, 0.71f, 0, 1.0f / 0.71f, 1.0f},
        {2.0f, 1.0f, 0, 2.0f, 2.0f},   {2.0f, 1.0f, 1, 1.0f, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.gain << " " << k.balance << " " << int(k.lock));
        ConfigFixture f;
        f.settings.ScInGain = k.gain;
        f.settings.ScInGaiB = k.balance;
        // The lock sets the gains to 1 whatever ScInGain says: a gain of 2 is ignored in the last
        // case.
        f.config.input_tilt_lock = k.lock;
        derive_settings(f.config, f.settings, f.chain);
        EXPECT_FLOAT_EQ(f.config.input_gains[0], k.left);
        EXPECT_FLOAT_EQ(f.config.input_gains[1], k.right);
        // The balance concerns the first two channels; the other six take the plain gain, or 1
        // under the lock.
        for (int i = 2; i < 8; ++i)
            EXPECT_FLOAT_EQ(f.config.input_gains[i], k.lock ? 1.0f : k.gain);
    }
}

TEST(DeriveSettings, SwitchRules) {
    struct Case {
        const char* name;
        void (*setup)(ConfigFixture&);
        // A pointer to member, so that one table can check a different switch of the configuration
        // in each row.
        uint8_t EngineConfig::*field;
        uint8_t expected;
    };
    const Case cases[] = {
        {"FM path from the always switch", [](ConfigFixture& f) { f.settings.FmAlways = 1; },
         &EngineConfig::fm_path_on, 1},
        {"no FM path by default", [](ConfigFixture&) {}, &EngineConfig::fm_path_on, 0},
        {"AM path needs FM off",
         [](ConfigFixture& f) {
             // Both transmitters are on, and the FM one wins.
             f.chain.am_transmitter.AmOn = 1;
             f.chain.fm_encoder.FmEnab = 1;
         },
         &EngineConfig::am_path, 0},
        {"lossy optimisation without transmitter",
         [](ConfigFixture& f) {
             // The switch needs a positive time beside it; the case further down has the same
             // switch with a time of 0 and stays off.
             f.settings.LoEnab = 1;
             f.settings.LoTime = 15.0f;
         },
         &EngineConfig::lossy_opt_on, 1},
        {"lossy optimisation off on the FM path",
         [](ConfigFixture& f) {
             f.settings.LoEnab = 1;
             f.chain.fm_encoder.FmEnab = 1;
         },
         &EngineConfig::lossy_opt_on, 0},
        {"lossy optimisation needs a time",
         [](ConfigFixture& f) {
             f.settings.LoEnab = 1;
             f.settings.LoTime = 0.0f;
         },
         &EngineConfig::lossy_opt_on, 0},
        {"the default image is neutral",
         [](ConfigFixture& f) { f.chain.stereo_image[0].StImagEn = 1; },
         &EngineConfig::stereo_image_not_neutral, 0},
        {"the default image with the boost: no boost image path",
         [](ConfigFixture& f) {
             // Image and boost are both on, but an image left at its defaults changes nothing and
             // needs no path of its own.
             f.chain.stereo_image[0].StImagEn = 1;
             f.chain.stereo_image[0].StBoosEn = 1;
         },
         &EngineConfig::stereo_boost_image_path, 0},
        {"extra phase shift takes the boost image path",
         [](ConfigFixture& f) {
             // The extra phase shift is what separates this case from the one before it.
             f.chain.stereo_image[0].StImagEn = 1;
             f.chain.stereo_image[0].StBoosEn = 1;
             f.chain.stereo_image[0].StImPhas = 0.5f;
         },
         &EngineConfig::stereo_boost_image_path, 1},
        {"neutral image without extra shift: no boost image path",
         [](ConfigFixture& f) {
             f.chain.stereo_image[0].StImagEn = 1;
             f.chain.stereo_image[0].StBoosEn = 1;
             f.chain.stereo_image[0].StImPhas = 0.0f;
             f.chain.stereo_image[0].StImWidt = 1.0f;
         },
         &EngineConfig::stereo_boost_image_path, 0},
        {"image phase amplifier outside the band: not neutral",
         [](ConfigFixture& f) {
             // The width is neutral here, so the amplifier at 1.2 alone makes the image count.
             f.chain.stereo_image[0].StImagEn = 1;
             f.chain.stereo_image[0].StImWidt = 1.0f;
             f.chain.stereo_image[0].StImPhAmp = 1.2f;
         },
         &EngineConfig::stereo_image_not_neutral, 1},
        {"neutral image",
         [](ConfigFixture& f) {
             f.chain.stereo_image[0].StImagEn = 1;
             f.chain.stereo_image[0].StImWidt = 1.0f;
         },
         &EngineConfig::stereo_image_not_neutral, 0},
        {"MB2 gives way to MB3",
         [](ConfigFixture& f) {
             // With both multiband stages enabled the newer switch decides; the two single-band
             // stages below behave alike.
             f.chain.multiband.MbEnable = 1;
             f.chain.multiband3.enabled = 1;
         },
         &EngineConfig::multiband_on, 0},
        {"SB1 gives way to SB2",
         [](ConfigFixture& f) {
             f.chain.singleband.SiEnab = 1;
             f.chain.singleband2_params.enabled = 1;
         },
         &EngineConfig::sb1_on, 0},
        {"RDS off under polar stereo",
         [](ConfigFixture& f) {
             // Stereo and polar are both set because polar takes RDS away together with the stereo
             // encoder; the polar switch without it does not.
             f.chain.fm_encoder.FmEncRds = 1;
             f.chain.fm_encoder.FmEncSte = 1;
             f.chain.fm_encoder.FmEncStP = 1;
         },
         &EngineConfig::rds_on, 0},
        {"first R128 pass: no extra loudness",
         [](ConfigFixture& f) {
             // Run mode 1 overrides the user's own switch. The next case is the reverse: run mode
             // 2 turns the loudness on without LdEnab.
             f.settings.LdEnab = 1;
             f.settings.run_mode = 1;
         },
         &EngineConfig::extra_loudness_on, 0},
        {"later R128 passes: extra loudness forced",
         [](ConfigFixture& f) { f.settings.run_mode = 2; }, &EngineConfig::extra_loudness_on, 1},
        {"linear highpass automatic above latency 10",
         [](ConfigFixture& f) { f.config.latency_index = 11; }, &EngineConfig::linear_highpass, 1},
        {"linear highpass automatic at latency 10",
         [](ConfigFixture& f) { f.config.latency_index = 10; }, &EngineConfig::linear_highpass, 0},
        {"linear highpass never",
         [](ConfigFixture& f) {
             // At latency 12 the automatic mode would choose linear phase, so the 0 comes from the
             // mode setting.
             f.settings.BpPlMode = 2;
             f.config.latency_index = 12;
         },
         &EngineConfig::linear_highpass, 0},
        {"fake stereo needs a channel delay",
         [](ConfigFixture& f) {
             // A very small negative delay still counts, so the rule tests for a non-zero value
             // and not for a positive one.
             f.chain.channel_delay.StAzFake = 1;
             f.chain.channel_delay.StAzChan = -0.001f;
         },
         &EngineConfig::fake_stereo_on, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        k.setup(f);
        // derive_settings runs here without update_configuration, which is why the highpass cases
        // write latency_index into the configuration themselves instead of setting GlobLate.
        derive_settings(f.config, f.settings, f.chain);
        EXPECT_EQ(f.config.*k.field, k.expected);
    }
}

TEST(DeriveSettings, LoudnessOffsetFollowsTheRunMode) {
    ConfigFixture f;
    f.chain.common.LdVal = 0.5f;
    derive_settings(f.config, f.settings, f.chain);
    EXPECT_FLOAT_EQ(f.config.loudness_offset, 0.5f);
    // From here r128_gain takes part in the offset, and the result is below zero: the offset is
    // signed.
    f.settings.run_mode = 2;
    f.settings.r128_gain = 0.75f;
    derive_settings(f.config, f.settings, f.chain);
    EXPECT_FLOAT_EQ(f.config.loudness_offset, -0.25f);
}

TEST(DeriveSettings, SideChannelsOnlyOnTheFmPath) {
    ConfigFixture f;
    // Both side channels are switched on by the user, yet stay off until FmAlways brings up the FM
    // path.
    f.settings.FmSca1En = 1;
    f.settings.FmSca2En = 1;
    derive_settings(f.config, f.settings, f.chain);
    EXPECT_EQ(f.config.side_channel_on, (std::array<uint8_t, 2>{0, 0}));
    f.settings.FmAlways = 1;
    derive_settings(f.config, f.settings, f.chain);
    EXPECT_EQ(f.config.side_channel_on, (std::array<uint8_t, 2>{1, 1}));
}

// -------------------------------------------------------- multiplex budget

TEST(ConfigurationBudget, AudioShareLeavesRoomForTheCarriers) {
    struct Case {
        const char* name;
        bool fm;
        bool always;
        uint8_t rds;
        uint8_t no_pilot;
        uint8_t sides;
        // What is left of the multiplex after its carriers: with pilot, RDS and both side channels
        // 1 - 0.09 - 0.03 - 0.2 = 0.68, and without the pilot 1 - 0.03 = 0.97. Without FM there is
        // no multiplex, so audio keeps the full share although the RDS switch is on.
        float audio_share;
    };
    // pilot 9 %, RDS 3 %, side channels 10 % each (the defaults)
    const Case cases[] = {
        {"no FM", false, false, 1, 0, 0, 1.0f},
        {"FM stereo, oversampled", true, true, 0, 0, 0, 0.91f},
        {"FM stereo and RDS, oversampled", true, true, 1, 0, 0, 0.88f},
        {"no pilot", true, true, 1, 1, 0, 0.97f},
        {"RDS needs 120 kHz: input rate only", true, false, 1, 0, 0, 0.91f},
        {"side channels on the FM path", true, true, 1, 0, 1, 0.68f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        f.chain.fm_encoder.FmEnab = k.fm ? 1 : 0;
        f.settings.FmAlways = k.always ? 1 : 0;
        f.chain.fm_encoder.FmEncRds = k.rds;
        // Written into the configuration rather than the settings; the update reads it there and
        // leaves it in place.
        f.config.no_pilot = k.no_pilot;
        f.settings.FmSca1En = k.sides;
        f.settings.FmSca2En = k.sides;
        f.update(44100.0f);
        EXPECT_NEAR(f.config.audio_share, k.audio_share, 1e-6f);
    }
}

// --------------------------------------------------------- targets

struct RecordingRds : RdsEncoderControl {
    // One number for each setter in the order of the calls, 0 to 3, so that a test can check the
    // sequence as well as the values.
    std::vector<int> calls;
    // The starting values are ones the update does not send in these tests, so a setter that was
    // not called can be told from one that sent 0.
    int32_t stereo = -1, keep = -1, option = -1;
    uint8_t polar = 0xFF;
    float rate = -1.0f;
    void set_stereo_flag(int32_t on, int32_t k) override {
        stereo = on;
        keep = k;
        calls.push_back(0);
    }
    void set_option_word(int32_t v) override {
        option = v;
        calls.push_back(1);
    }
    void set_polar_stereo(uint8_t on) override {
        polar = on;
        calls.push_back(2);
    }
    void set_sample_rate(float r) override {
        rate = r;
        calls.push_back(3);
    }
};

TEST(ConfigurationTargets, RdsEncoderGetsTheReducedTapRate) {
    ConfigFixture f;
    RecordingRds rds;
    f.targets.rds = &rds;
    f.fm_on();
    f.chain.fm_encoder.FmEncRds = 1;
    f.settings.Glob38K = 1;
    f.settings.Glob38KF = 16000.0f;
    f.update(44100.0f);
    // Each setter is called once, in this order, with the sample rate last.
    EXPECT_EQ(rds.calls, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rds.stereo, 1);
    EXPECT_EQ(rds.keep, 0);
    EXPECT_EQ(rds.option, 1);
    EXPECT_EQ(rds.polar, 0);
    // 4 x 44100 oversampled, reduced by 32256 / 44100
    EXPECT_NEAR(rds.rate, 129024.0f, 0.05f);
    EXPECT_EQ(f.config.rds_generation, 1);
}

// The RDS data reaches the multiplex exactly when the RDS encoder's own
// switch is on and the rate carries it: polar stereo takes RDS away only
// together with the stereo encoder, and with the stereo encoder off the
// data runs on the polar carrier.
TEST(ConfigurationTargets, RdsReachesTheMultiplexWhenTheEncodersSwitchIsOn) {
    // The option word follows the switches, while rds_generation also needs a tap rate of at least
    // 120 kHz. The last case parts the two: the encoder is told 1, but at 48000 without
    // oversampling nothing is generated.
    struct Case {
        const char* name;
        uint8_t rds, stereo, polar;
        bool always;  // FmAlways; without it the tap rate stays at 48 kHz
        int32_t option_word;
        uint8_t rds_generation;
    };
    const Case cases[] = {
        {"RDS with stereo", 1, 1, 0, true, 1, 1},
        {"RDS, stereo encoder off", 1, 0, 0, true, 1, 1},
        {"polar stereo encoder: no RDS", 1, 1, 1, true, 0, 0},
        {"polar switch, stereo encoder off: RDS on the polar carrier", 1, 0, 1, true, 1, 1},
        {"RDS switch off", 0, 0, 1, true, 0, 0},
        {"polar switch, stereo encoder off, below 120 kHz", 1, 0, 1, false, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        RecordingRds rds;
        f.targets.rds = &rds;
        f.chain.fm_encoder.FmEnab = 1;
        f.settings.FmAlways = k.always ? 1 : 0;
        f.chain.fm_encoder.FmEncRds = k.rds;
        f.chain.fm_encoder.FmEncSte = k.stereo;
        f.chain.fm_encoder.FmEncStP = k.polar;
        f.update(48000.0f);
        EXPECT_EQ(rds.option, k.option_word);
        // The encoder receives the polar setting as it stands, even where RDS itself is off.
        EXPECT_EQ(rds.polar, k.polar);
        EXPECT_EQ(f.config.rds_generation, k.rds_generation);
    }
}

class ConfigurationTapSet : public WithFftSpecs {};

TEST_F(ConfigurationTapSet, RecordersRunAtTheirStreamsRate) {
    // Declared before the tap set, which is built on it and has to be destroyed first.
    OwnedModuleContext context;
    TapSet taps(context.context);
    // Slots are numbered from 1, so the loop includes kRecorders. A count of 2 makes the expected
    // length two seconds at the recorder's own rate.
    for (int slot = 1; slot <= TapSet::kRecorders; ++slot)
        taps.recorder(slot)->configured_count = 2;
    ConfigFixture f;
    f.fm_on();
    f.targets.tap_set = &taps;
    f.settings.Glob38K = 1;
    f.settings.Glob38KF = 16000.0f;
    f.update(96000.0f);  // oversampled 192000, base 48000, internal 192000, processing 32000
    struct Case {
        int slot;
        float rate;
    };
    // The rates 96000, 192000 and 32000 differ on purpose: a recorder that took the wrong stream's
    // rate would be off by a factor. Slot 20 is the one here that runs at the reduced processing
    // rate.
    const Case cases[] = {{1, 96000},   {10, 96000},  {11, 192000}, {12, 192000}, {16, 96000},
                          {17, 192000}, {19, 192000}, {20, 32000},  {21, 96000},  {24, 96000}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.slot);
        EXPECT_FLOAT_EQ(taps.recorder(k.slot)->sample_rate, k.rate);
        EXPECT_FLOAT_EQ(taps.recorder(k.slot)->length, 2.0f * k.rate);
    }
}

TEST(ConfigurationTargets, StreamSlotsAndFiltersTakeTheRates) {
    ConfigFixture f;
    auto slots = std::make_unique<StreamSlots>();
    // The byte is on after a reset, so it is cleared first; the 1 read back below then comes from
    // the update.
    slots->slot_bytes[0] = 0;
    f.fm_on();
    f.targets.stream_slots = slots.get();
    f.update(48000.0f);
    EXPECT_EQ(slots->transmitter(), 1);
    // the oversampled rate, the input rate twice, the engine's rate twice
    EXPECT_EQ(slots->rates,
              (std::array<int32_t, StreamSlots::kSlots>{
                  192000, 48000, 48000, f.settings.sample_rate, f.settings.sample_rate}));
    EXPECT_EQ(f.config.oversampling_factor, 4);
    // The tap carries the oversampled stream, 4 * 48000, and falls back to the input rate when
    // oversampling is denied further down.
    EXPECT_FLOAT_EQ(f.config.tap_rate, 192000.0f);

    // without an FM or AM output the transmitter byte goes off
    f.chain.fm_encoder.FmEnab = 0;
    f.update(48000.0f);
    EXPECT_EQ(slots->transmitter(), 0);

    // the no-oversampling byte keeps the input rate
    ConfigFixture g;
    auto plain_slots = std::make_unique<StreamSlots>();
    StreamSlots& plain = *plain_slots;
    // This byte overrules fm_on, which would otherwise give a factor of 4 at 48000.
    plain.option_bytes[0] = 1;
    g.fm_on();
    g.targets.stream_slots = &plain;
    g.update(48000.0f);
    EXPECT_EQ(g.config.oversampling_factor, 1);
    EXPECT_FLOAT_EQ(g.config.tap_rate, 48000.0f);
}

// The transmitter feed of a block: the FM or AM transmitter (or the stream
// slots' switch) feeds it, and only the FM chain switch that the update
// derives (the FM transmitter, with the FM-or-AM path) with an encoder
// makes the multiplex: the AM path (the AM transmitter without the FM one)
// and the slot switch alone never do.
TEST(ConfigurationTargets, TransmitterFeedNeedsTheFmChainAndAnEncoderForTheMultiplex) {
    struct Case {
        const char* name;
        uint8_t fm, am, stereo, rds, slot;
        // The multiplex needs both an FM chain and an encoder. The AM path needs the AM
        // transmitter with FM off, so FM and AM together give a multiplex and no AM path.
        bool transmitter, encoders, am_path, multiplex;
    };
    const Case cases[] = {
        {"all off", 0, 0, 0, 0, 0, false, false, false, false},
        {"FM without an encoder", 1, 0, 0, 0, 0, true, false, false, false},
        {"FM with stereo", 1, 0, 1, 0, 0, true, true, false, true},
        {"FM with RDS alone", 1, 0, 0, 1, 0, true, true, false, true},
        {"FM and AM with stereo", 1, 1, 1, 0, 0, true, true, false, true},
        {"AM with stereo", 0, 1, 1, 0, 0, true, true, true, false},
        {"AM with stereo and RDS", 0, 1, 1, 1, 0, true, true, true, false},
        {"encoders without a transmitter", 0, 0, 1, 1, 0, false, true, false, false},
        {"the slot switch alone", 0, 0, 1, 1, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigFixture g;
        g.chain.fm_encoder.FmEnab = c.fm;
        g.chain.am_transmitter.AmOn = c.am;
        g.chain.fm_encoder.FmEncSte = c.stereo;
        g.chain.fm_encoder.FmEncRds = c.rds;
        g.update(192000.0f);
        auto slots = std::make_unique<StreamSlots>();
        // These slots are not connected to the fixture's update, so the byte keeps the value of
        // the case and takes effect in transmitter_feed alone.
        slots->slot_bytes[0] = c.slot;
        const TransmitterFeed feed =
            transmitter_feed(&g.chain, slots.get(), g.config.fm_chain != 0);
        EXPECT_EQ(feed.transmitter, c.transmitter);
        EXPECT_EQ(feed.encoders, c.encoders);
        EXPECT_EQ(feed.am_path, c.am_path);
        EXPECT_EQ(feed.multiplex, c.multiplex);
        // The configuration's own switch has to agree with the feed, since both decide on the AM
        // path from the same two transmitters.
        EXPECT_EQ(g.config.am_path != 0, c.am_path);
    }
    // A framework attached without settings: only the slot switch can feed
    // the transmitter, and nothing makes the multiplex.
    auto on = std::make_unique<StreamSlots>();  // the byte is on after a reset
    // Either pointer may be null: without settings the slot byte decides, and without slots as
    // well nothing feeds the transmitter.
    EXPECT_TRUE(transmitter_feed(nullptr, on.get(), false).transmitter);
    EXPECT_FALSE(transmitter_feed(nullptr, on.get(), true).multiplex);
    EXPECT_FALSE(transmitter_feed(nullptr, nullptr, false).transmitter);
}

TEST(ConfigurationTargets, ImageGoesToTheSecondWorkingSetAfterTheBoost) {
    struct Case {
        const char* name;
        float extra_phase;
        int32_t hear_selected;
        // The two flags are the azimuth step and the image step of a working set. The image is on
        // in exactly one of the two sets, while the azimuth stays in the first.
        std::array<uint8_t, 2> first_flags;
        std::array<uint8_t, 2> second_flags;
    };
    // Two things move the image behind the boost: an extra phase shift, or a Hear selection below
    // the image step. The default selection of 99 does not move it.
    const Case cases[] = {
        {"image in the first set", 0.0f, 99, {1, 1}, {0, 0}},
        {"extra phase: image after the boost", 0.5f, 99, {1, 0}, {0, 1}},
        {"Hear below the image step", 0.0f, 10, {1, 0}, {0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        StereoImageRecord& st = f.chain.stereo_image[0];
        st.StAzimEn = 1;
        st.StImagEn = 1;
        st.StBoosEn = 1;
        st.StImPhas = k.extra_phase;
        st.StImWidt = 1.0f;
        st.StAzSpd = 0.5f;
        st.StAzLim = 40.0f;
        // Set by the user in the second record. The update must leave it there, but the second
        // working set runs without an azimuth step.
        f.chain.stereo_image[1].StAzimEn = 1;
        f.chain.hear.selected = k.hear_selected;
        f.update(44100.0f);
        // The working sets are the switch record's: the settings stay as the
        // user set them.
        const StereoImageRecord& second = f.config.image_sets[1];
        EXPECT_EQ(f.config.image_sets[0].flags, k.first_flags);
        EXPECT_EQ(f.chain.stereo_image[1].StAzimEn, 1);
        EXPECT_EQ(second.flags, k.second_flags);
        EXPECT_EQ(second.StAzimEn, 0);
        // The second set's parameters matter where its image step is on; they have to be the
        // values of the first record, which the user adjusts.
        if (k.second_flags[1] != 0) {
            EXPECT_FLOAT_EQ(second.StImPhas, k.extra_phase);
            EXPECT_FLOAT_EQ(second.StAzSpd, 0.5f);
            EXPECT_FLOAT_EQ(second.StAzLim, 40.0f);
        }
    }
}

// --------------------------------------------------------- fill_chain_config

TEST(FillChainConfig, CopiesGeometryAndSwitches) {
    ConfigFixture f;
    f.settings.GlobLate = 11;
    f.settings.GlobQual = 0.5f;
    f.chain.multiband.MbEnable = 1;
    f.settings.MainPreA = 2.0f;
    f.update(44100.0f);
    ChainConfig record;
    // Filled with ones so that the zeros checked below must have been written by the call.
    record.chain_skip.fill(1);
    fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
    for (int c = 0; c < ChainConfig::kChains; ++c) {
        EXPECT_EQ(record.chain_skip[c], 0);
        EXPECT_EQ(record.block_order[c], 11);
        EXPECT_EQ(record.stream_size[c], 2048);
        // Half of 2048 times the quality of 0.5 is 512, which leaves a hop of 1536.
        EXPECT_EQ(record.stream_overlap[c], 512);
        EXPECT_EQ(record.stream_hop[c], 1536);
    }
    EXPECT_EQ(record.run_mode, 3);
    EXPECT_EQ(record.mb2_on, 1);
    EXPECT_FLOAT_EQ(record.pre_gain, 2.0f);
    // Without FM audio has the full share, so its reciprocal is 1 and nothing is held in reserve
    // for carriers.
    EXPECT_FLOAT_EQ(record.inv_audio_share, 1.0f);
    EXPECT_FLOAT_EQ(record.mpx_reserve, 0.0f);
}

TEST(FillChainConfig, AsymmetryGainsByDirection) {
    struct Case {
        uint8_t on;
        uint8_t direction;
        float g1, g2, g3;
    };
    // The direction chooses which of the first two gains takes the strength of 1.25. The third
    // takes 0.8 for either direction, and with the switch off all three are 1.
    const Case cases[] = {{0, 0, 1, 1, 1}, {1, 0, 1.25f, 1, 0.8f}, {1, 1, 1, 1.25f, 0.8f}};
    for (const Case& k : cases) {
        ConfigFixture f;
        f.chain.am_transmitter.AmOn = 1;
        f.chain.am_transmitter.AmAsymOn = k.on;
        f.chain.am_transmitter.AmAsymDr = k.direction;
        f.chain.am_transmitter.AmAsymSt = 1.25f;
        f.chain.am_transmitter.AmAsymHd = 0.8f;
        f.update(44100.0f);
        ChainConfig record;
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        EXPECT_FLOAT_EQ(record.asym_gain_1, k.g1);
        EXPECT_FLOAT_EQ(record.asym_gain_2, k.g2);
        EXPECT_FLOAT_EQ(record.asym_gain_3, k.g3);
        EXPECT_EQ(record.am_only_on, 1);
    }
}

TEST(FillChainConfig, TheRecordsNumberAdvancesOnlyWithAChange) {
    // The chain sets its modules up again for a new number: steady updates
    // keep it, a changed switch or a requested update advance it.
    ConfigFixture f;
    f.update(44100.0f);
    // One record is kept through the whole test, because its number has meaning in comparison with
    // what the same record held before.
    ChainConfig record;
    fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
    const uint32_t first = record.configuration_serial;
    // A filled record has a non-zero number.
    EXPECT_NE(first, 0u);
    for (int tick = 0; tick < 3; ++tick) {
        f.update(44100.0f);
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        EXPECT_EQ(record.configuration_serial, first) << "tick " << tick;
    }
    // One switch that leaves the block sizes as they are, so the number follows the record's
    // contents and not just its geometry.
    f.chain.multiband.MbEnable = 1;
    f.update(44100.0f);
    fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
    EXPECT_EQ(record.mb2_on, 1);
    const uint32_t changed = record.configuration_serial;
    EXPECT_NE(changed, first);
    f.update(44100.0f);
    // The settings are the same as before; the last argument alone asks for a new number.
    fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format, true);
    EXPECT_NE(record.configuration_serial, changed);
}

TEST(FillChainConfig, TheChainsCopiesOfSharedSettingsComeWithTheRecord) {
    // Values the chain threads would otherwise read from the shared
    // settings while the main thread rewrites them: each comes with the
    // record, and a change to one gives the record a new number (the chain
    // then sets itself up again).
    struct Case {
        const char* name;
        std::function<void(ChainSettings&)> change;
        // The record's fields have different types, so each reader widens its field to int32_t and
        // one comparison serves the whole table.
        std::function<int32_t(const ChainConfig&)> copy;
        int32_t before, after;
    };
    const Case cases[] = {
        {"the hole filler's Hear",
         [](ChainSettings& s) { s.hear.flags[HearSelection::kHoleFiller] = 1; },
         [](const ChainConfig& r) { return int32_t{r.dl_hole_hear}; }, 0, 1},
        {"the Hear selection", [](ChainSettings& s) { s.hear.selected = 16; },
         [](const ChainConfig& r) { return r.hear_selected; }, 99, 16},
        {"the Hear switch", [](ChainSettings& s) { s.hear.active = 0; },
         [](const ChainConfig& r) { return int32_t{r.hear_active}; }, 1, 0},
        {"the stage limit", [](ChainSettings& s) { s.stage_limit = 2; },
         [](const ChainConfig& r) { return r.stage_limit; }, 99, 2},
        {"the stage-limit switch", [](ChainSettings& s) { s.stage_limit_on = 0; },
         [](const ChainConfig& r) { return int32_t{r.stage_limit_on}; }, 1, 0},
        {"the FM pre-emphasis curve", [](ChainSettings& s) { s.pre_emphasis[0].FmPreTm = 1; },
         [](const ChainConfig& r) { return r.fm_preemph_curve; }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigFixture f;
        f.update(44100.0f);
        ChainConfig record;
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        // Checks the default first, so that the value after the change cannot have been there from
        // the start.
        EXPECT_EQ(c.copy(record), c.before);
        const uint32_t first = record.configuration_serial;
        c.change(f.chain);
        f.update(44100.0f);
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        // The copy and the number are checked together: a new value under the old number would sit
        // in the record without the chain setting itself up for it.
        EXPECT_EQ(c.copy(record), c.after);
        EXPECT_NE(record.configuration_serial, first);
    }
}

TEST(FillChainConfig, OutputModeNeedsAnEmphasisedPath) {
    struct Case {
        const char* name;
        uint8_t override_on;
        // An override mode of 5 gets through when the FM path with its pre-emphasis is active;
        // otherwise the record holds the normal mode, 1.
        int32_t mode;
        bool fm;
        int32_t expected;
    };
    const Case cases[] = {
        {"no override", 0, 5, true, 1},
        {"override on the FM path with pre-emphasis", 1, 5, true, 5},
        {"override without an emphasised path", 1, 5, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        if (k.fm) f.chain.fm_encoder.FmEnab = 1;
        // Written into the configuration before the update, which leaves both override fields
        // alone.
        f.config.output_override_on = k.override_on;
        f.config.output_override_mode = k.mode;
        f.update(44100.0f);
        ChainConfig record;
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        EXPECT_EQ(record.output_mode, k.expected);
    }
}

TEST(FillChainConfig, RestorationStagesNeedTheirBlockSize) {
    struct Case {
        int32_t latency;
        uint8_t dl_on;
        uint8_t dl_hole_on;
    };
    // Latency 12 means blocks of 4096 samples, 11 means 2048 and 10 means 1024. The delossifier
    // runs at the first, its hole stage at the first two, and the switches below for noise
    // reduction hold at all three.
    const Case cases[] = {{12, 1, 1}, {11, 0, 1}, {10, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.latency);
        ConfigFixture f;
        f.settings.GlobLate = k.latency;
        // One switch asks for both the delossifier and its hole stage, so the differences between
        // the cases come from the block size.
        f.chain.delossifier.DLPrEnab = 1;
        f.chain.pnr.PnEnable = 1;
        f.settings.PnAftDc = 1;
        f.update(44100.0f);
        ChainConfig record;
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        EXPECT_EQ(record.dl_on, k.dl_on);
        EXPECT_EQ(record.dl_hole_on, k.dl_hole_on);
        EXPECT_EQ(record.pn_on, 1);
        EXPECT_EQ(record.pn2_on, 1);
    }
}

TEST(FillChainConfig, DeclipperLowFloorNeedsOneBlockSize) {
    struct Case {
        const char* name;
        uint8_t high_cut;
        int32_t latency;
        // The low floor needs a minimum-phase highpass and a processing block as long as the base
        // block. The cut breaks the second condition: at 16000 the same time takes more base
        // frames than processing samples.
        uint8_t expected;
    };
    // highpass on (BpEnable, 20 Hz), automatic linear phase: linear above latency 10
    const Case cases[] = {
        {"minimum-phase highpass", 0, 10, 1},
        {"linear-phase highpass", 0, 12, 0},
        {"reduced processing rate", 1, 10, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ConfigFixture f;
        f.settings.BpEnable = 1;
        // Latency also picks the highpass type here: automatic mode is minimum-phase at 10 and
        // linear-phase at 12.
        f.settings.GlobLate = k.latency;
        f.settings.Glob38K = k.high_cut;
        f.settings.Glob38KF = 16000.0f;
        f.update(44100.0f);
        ChainConfig record;
        fill_chain_config(f.config, f.settings, f.chain, record, f.processing_format);
        EXPECT_EQ(record.dc_low_floor, k.expected);
    }
}

}  // namespace
}  // namespace vantrel
