// The output never depends on the number of chain threads, nor on the run:
// whole output files (header, samples and the flushed tail) come out byte
// for byte the same for 1 to 7 chains and for two runs of the same input.
// Each configuration runs the front end's pass over the real engine.
//
// Before, the flushed tail differed by one step between chain counts (its
// dither spanned a whole step and began where the chain's delay put it),
// and an 8-bit-sourced input through the FM transmitter differed between
// runs (the engine's anti-denormal offset came from a clock-seeded
// generator and flipped rounding ties).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/audio_stream.h"
#include "app/engine_adapter.h"
#include "processor/processing_engine.h"
#include "app/front_end.h"
#include "chain/processing_chain.h"
#include "tests/support/fft_tables.h"
#include "platform/random.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"
#include "tests/support/engine_probe.h"

namespace vantrel::testing {
namespace {

using EngineSetup = std::function<void(ProcessingEngine&)>;

class RepeatableOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_fft_specs(); }

    // The whole output file of one pass over in.wav.
    // `by_poster`, if given, receives how many worker channels the chain
    // threads ran themselves.
    std::string output_of(const EngineSetup& setup, int chains, int64_t* by_poster = nullptr) {
        EngineAdapter engine(test_fft_specs());
        EngineProbe(engine.engine()).settings().GlobTHRD = chains;
        setup(engine.engine());
        AudioStreams streams;
        PassSettings pass;
        pass.input_name = dir.file("in.wav");
        pass.output_name = dir.file("out.wav");
        pass.quiet = true;
        PassHooks hooks;
        ProgressDisplay progress;
        EXPECT_EQ(run_pass(streams, engine, pass, hooks, progress, stderr), kPassOk);
        if (by_poster != nullptr)
            *by_poster = EngineProbe(engine.engine()).owned_chain() != nullptr
                             ? ChainProbe(*EngineProbe(engine.engine()).owned_chain())
                                   .channels_run_by_poster()
                                   .load()
                             : -1;
        return slurp(dir.file("out.wav"));
    }

    ScratchDir dir;
};

TEST_F(RepeatableOutput, WholeOutputsAreTheSameForEveryChainCountAndEveryRun) {
    // An 8-bit-sourced programme (every sample a multiple of 256) that is
    // loud to its last sample, so the flushed tail carries audio.
    auto samples = siggen::programme(44100, 1.5, 21);
    const std::size_t tail = 4 * 8192;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i];
        if (i + tail >= samples.size())
            v += 12000.0 * std::sin(0.0713 * static_cast<double>(i / 2));
        samples[i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0) / 256.0) * 256;
    }
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(samples, 44100)));

    struct Case {
        const char* name;
        bool changes_audio;
        EngineSetup setup;
    };
    const Case cases[] = {
        {"every stage off", false, [](ProcessingEngine&) {}},
        {"FM transmitter", true,
         [](ProcessingEngine& e) { EngineProbe(e).chain_settings().fm_encoder.FmEnab = 1; }},
        {"AGC, final stage, phase rotator, hard limiter, FM transmitter", true,
         [](ProcessingEngine& e) {
             auto& cs = EngineProbe(e).chain_settings();
             cs.fm_encoder.FmEnab = 1;
             cs.pre_compressor.AgEnable = 1;
             cs.pre_compressor.AgDrive = 10.0f;
             cs.final_limiter.FiLiEnab = 1;
             cs.final_limiter.FiLiPrOn = 1;
             EngineProbe(e).settings().PhEnable = 1;
             cs.phase_rotator.PrEnable = 1;
             cs.common.HaEnab = 1;
         }},
        {"MB3 handing its bands to MB5, gain bands with their release gate on the workers", true,
         [](ProcessingEngine& e) {
             auto& cs = EngineProbe(e).chain_settings();
             cs.multiband3.enabled = 1;
             cs.multiband5.enabled = 1;
             cs.multiband5.combine_with_previous = 1;
             cs.multiband3.release_gate_stop = 200.0f;
             cs.multiband3.balance_on = 1;
             EngineProbe(e).settings().GlobMCor = 1;
             EngineProbe(e).settings().more_than_one_core = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reference = output_of(c.setup, 1);
        ASSERT_EQ(reference.size(), 44 + 2 * samples.size());
        const bool changed =
            reference.compare(44, std::string::npos,
                              std::string(reinterpret_cast<const char*>(samples.data()),
                                          2 * samples.size())) != 0;
        EXPECT_EQ(changed, c.changes_audio);
        for (int chains = 2; chains <= 7; ++chains) {
            SCOPED_TRACE(chains);
            const std::string out = output_of(c.setup, chains);
            ASSERT_EQ(out.size(), reference.size());
            std::size_t first = 0;
            while (first < out.size() && out[first] == reference[first]) ++first;
            EXPECT_EQ(first, out.size()) << "first differing byte (header 44, tail from "
                                         << reference.size() - 2 * 8192 << " on)";
        }
        EXPECT_TRUE(output_of(c.setup, 1) == reference) << "a second run differs";
        EXPECT_TRUE(output_of(c.setup, 7) == reference) << "a second run with seven chains differs";
    }
}

TEST_F(RepeatableOutput, BandContainersGiveTheSameOutputWithAndWithoutWorkers) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.5, 5), 44100)));
    auto containers = [](uint8_t workers) {
        return [workers](ProcessingEngine& e) {
            auto& cs = EngineProbe(e).chain_settings();
            cs.multiband3.enabled = 1;
            cs.multiband5.enabled = 1;
            cs.multiband5.combine_with_previous = 1;
            cs.multiband5.release_gate_stop = 100.0f;
            EngineProbe(e).settings().GlobMCor = workers;
            EngineProbe(e).settings().more_than_one_core = 1;
        };
    };
    for (int chains : {1, 2, 4}) {
        SCOPED_TRACE(chains);
        const std::string alone = output_of(containers(0), chains);
        EXPECT_TRUE(output_of(containers(1), chains) == alone);
    }
}

TEST_F(RepeatableOutput, TheAntiDenormalOffsetStartsFromTheSameSeedInEveryEngine) {
    // Not from the clock: two runs a second apart once drew different
    // offsets. Every engine draws the sequence of a generator seeded with 1.
    Rand15 fixed(1);
    for (int engine_number = 0; engine_number < 2; ++engine_number) {
        EngineAdapter engine(test_fft_specs());
        Rand15 expected = fixed;
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(EngineProbe(engine.engine()).offset_random().next(), expected.next()) << i;
    }
}

// At one CPU thread two blocks share two processor places with their
// workers, so the chain threads run many of their workers' channels
// themselves (a worker that waits for a place has not begun); at seven the
// workers have places of their own. The channels come out the same bytes
// whichever thread ran them.
TEST_F(RepeatableOutput, ChannelsTheChainThreadRunsForItsWorkersGiveTheWorkersBytes) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 2.0, 5), 44100)));
    const EngineSetup setup = [](ProcessingEngine& e) {
        auto& cs = EngineProbe(e).chain_settings();
        cs.multiband3.enabled = 1;
        cs.multiband5.enabled = 1;
        cs.pre_compressor.AgEnable = 1;
        cs.final_limiter.FiLiEnab = 1;
        EngineProbe(e).settings().GlobMCor = 1;
        EngineProbe(e).settings().more_than_one_core = 1;
    };
    int64_t by_poster_one = 0;
    int64_t by_poster_seven = 0;
    const std::string one = output_of(setup, 1, &by_poster_one);
    const std::string seven = output_of(setup, 7, &by_poster_seven);
    EXPECT_GT(by_poster_one, 0) << "no channel ran on its chain thread";
    EXPECT_TRUE(one == seven);
    EXPECT_NE(one.compare(44, std::string::npos, slurp(dir.file("in.wav")), 44), 0)
        << "the stages changed nothing";
}

// Sets an environment variable for the scope (the program in this process
// reads it as a fresh one reads its own) and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_.has_value())
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// What a run owns is the run's: the output dither and the loudness meter's
// generator, the RDS clock, the chains' processor places. So a second run
// in one process (a fresh engine, as the program builds it) writes the
// bytes of a fresh process. Before, the dither went on from where the run
// before had left the process-wide generator.
TEST_F(RepeatableOutput, TwoRunsInOneProcessWriteTheBytesOfAFreshProcess) {
    ASSERT_TRUE(siggen::write_file(dir.file("in.wav"),
                                   siggen::wav_bytes(siggen::programme(44100, 1.0, 7), 44100)));
    ASSERT_TRUE(siggen::write_file(dir.file("in192.wav"),
                                   siggen::wav_bytes(siggen::programme(192000, 0.5, 7), 192000)));
    spill(dir.file("empty.kvs"), "");
    // An FM preset with composite clipping, its RDS encoder on: the PS
    // text shows the clock.
    const RunResult exported =
        run_vantrel(dir, {"-q", "-p", "EUROPE/0x27001", "-X", dir.file("fm.kvs")});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    std::string fm = slurp(dir.file("fm.kvs"));
    const std::string off = "RDS encoder enabled=0";
    const std::size_t at = fm.find(off);
    ASSERT_NE(at, std::string::npos);
    fm.replace(at, off.size(), "RDS encoder enabled=1");
    spill(dir.file("fm.kvs"), fm);

    struct Case {
        const char* name;
        std::vector<std::string> args;  // before the file names
        const char* input;
        bool transmitter;
    };
    const Case cases[] = {
        {"every stage off", {"-q", "-s", dir.file("empty.kvs")}, "in.wav", false},
        {"the default preset, its output dithered", {"-q", "-p", "GEN/0x1007"}, "in.wav", false},
        {"RDS with composite clipping", {"-q", "-s", dir.file("fm.kvs")}, "in192.wav", true},
        {"loudness passes", {"-q", "-1", "-s", dir.file("empty.kvs")}, "in.wav", false},
    };
    const ScopedEnv rds_time("VANTREL_RDS_TIME", "1797498298");
    const ScopedEnv zone("TZ", "UTC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.push_back(dir.file(c.input));
        args.push_back(dir.file("fresh.wav"));
        RunStreams streams;
        if (c.transmitter) streams.program = VANTREL_FMTAP_BINARY;
        const RunResult fresh = run_vantrel(dir, args, streams);
        ASSERT_EQ(fresh.exit_code, 0) << fresh.err;
        const std::string reference = slurp(dir.file("fresh.wav"));
        ASSERT_GT(reference.size(), 44u);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            args.back() = dir.file("here.wav");
            args.insert(args.begin(), "vantrel");
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            const int code =
                run_program(static_cast<int>(argv.size()), argv.data(),
                            c.transmitter ? ProgramOutput::Transmitter : ProgramOutput::Programme);
            args.erase(args.begin());
            ASSERT_EQ(code, 0);
            EXPECT_TRUE(slurp(dir.file("here.wav")) == reference);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
