// The loudness passes in-process, against a model of the processing chain
// that behaves towards them as the real chain will: in the first pass it
// processes (a make-up gain and a smooth limit at full scale) and gives its
// output at 1/128, which the front end's factor of 128 undoes; in later
// passes it applies the loudness gain it was handed and the same limit. Its
// output may then go through a fixed trim in every pass (a chain whose last
// level steps acted again in each later pass). So the passes must raise a
// quiet programme step by step against the limit, and the result must meet the target within the precision, measured
// by the independent reference meter, with its true peak under the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/r128_passes.h"
#include "tests/app/r128_reference.h"
#include "tests/app/run_vantrel.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

class ModelChain : public StreamEngine {
public:
    static constexpr int32_t kDelay = 512;  // interleaved samples

    // `noise`: the peak (16-bit sample units) of a noise the chain adds to
    // its output in every pass, whatever its input (its own noise floor).
    ModelChain(float makeup, float trim, float noise = 0.0f)
        : makeup_(makeup), trim_(trim), noise_(noise), ring_(kDelay, 0.0f) {}

    void process_sample(float& sample, float, uint8_t, int32_t) override {
        if (inputs.back().size() < kInputKept) inputs.back().push_back(sample);
        float y = run_mode_ == 1 ? (limit(sample * makeup_) * trim_ + own_noise()) / 128.0f
                                 : limit(sample * r128_gain_) * trim_ + own_noise();
        std::swap(y, ring_[index_]);
        sample = y;
        index_ = (index_ + 1) % ring_.size();
    }
    int32_t chain_delay() const override { return kDelay; }
    float& progress_accumulator() override { return progress_; }
    void set_run_mode(int32_t run_mode) override {
        modes.push_back(run_mode_ = run_mode);
        inputs.emplace_back();
    }
    void set_r128_gain(float gain) override { gains.push_back(r128_gain_ = gain); }

    static constexpr std::size_t kInputKept = 8192;
    std::vector<int32_t> modes;
    std::vector<float> gains;
    std::vector<std::vector<float>> inputs;  // the first samples each pass processed

private:
    // Transparent below half scale, then a tanh knee up to full scale.
    static float limit(float x) {
        constexpr float knee = 16384.0f;
        const float a = std::fabs(x);
        if (a <= knee) return x;
        const float over = knee * std::tanh((a - knee) / knee);
        return std::copysign(knee + over, x);
    }

    // Uniform in [-noise, noise], from a fixed sequence.
    float own_noise() {
        if (noise_ == 0.0f) return 0.0f;
        seed_ = seed_ * 1664525u + 1013904223u;
        return noise_ * (static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f);
    }

    float makeup_;
    float trim_;
    float noise_;
    uint32_t seed_ = 1;
    int32_t run_mode_ = 3;
    float r128_gain_ = 1.0f;
    std::vector<float> ring_;
    std::size_t index_ = 0;
    float progress_ = 0.0f;
};

class R128Passes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        const char* old = std::getenv("TMPDIR");
        if (old != nullptr) saved_tmpdir = old;
        had_tmpdir = old != nullptr;
        ::setenv("TMPDIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        if (had_tmpdir)
            ::setenv("TMPDIR", saved_tmpdir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // Runs the passes on `input` (written as in.wav) and returns the outcome
    // and the console text.
    R128Outcome run(const std::vector<int16_t>& input, ModelChain& chain, R128Options o,
                    std::string& console) {
        EXPECT_TRUE(siggen::write_file(dir.file("in.wav"), siggen::wav_bytes(input, 44100)));
        o.input_name = dir.file("in.wav");
        o.output_name = dir.file("out.wav");
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* con = ::open_memstream(&text, &size);
        AudioStreams streams;
        LoudnessMeter meter;
        ProgressDisplay progress;
        R128Outcome outcome;
        {
            TempFile temp;
            outcome = run_r128_passes(streams, chain, meter, temp, o, progress, con);
        }
        std::fclose(con);
        console.assign(text, size);
        std::free(text);
        return outcome;
    }

    ScratchDir dir;
    std::string saved_tmpdir;
    bool had_tmpdir = false;
};

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Which of the two causes the console names for an output left too soft:
// the true-peak ceiling (with its value) and the chain's own limits.
std::pair<bool, bool> too_soft_causes(const std::string& console, float ceiling) {
    char line[128];
    std::snprintf(line, sizeof line,
                  "R128 output is too soft, but the true-peak ceiling of %.1f dB holds it at ",
                  static_cast<double>(ceiling));
    return {console.find(line) != std::string::npos,
            console.find("R128 output is too soft, but the chain's own limits hold it at ") !=
                std::string::npos};
}

TEST_F(R128Passes, ProgrammeMeetsTheTargetUnderTheTruePeakCeiling) {
    struct Case {
        const char* name;
        double level;    // of the generated programme
        float makeup;    // of the model chain
        float trim;      // after its limit
        float target;    // LUFS
        int min_passes;  // the final pass included
    };
    const Case cases[] = {
        // Soft input: raised (by at most 18 dB a pass), then scaled.
        {"quiet to -23", 0.05, 1.0f, 1.0f, -23.0f, 3},
        // Louder than the limit lets it get at once: several raises.
        {"quiet to -9", 0.05, 1.0f, 1.0f, -9.0f, 4},
        // A chain that drives hard into its limit: reduced at once.
        {"loud to -16", 1.0, 8.0f, 1.0f, -16.0f, 2},
        // A trim of -8 dB after the limit, as the default preset's pre-amp
        // gives: every later pass loses it once, not once more per pass.
        {"quiet to -16, trimmed", 0.05, 1.0f, 0.4f, -16.0f, 3},
        {"quiet to -12, trimmed", 0.05, 1.0f, 0.4f, -12.0f, 4},
    };
    const auto programme = siggen::programme(44100, 3.0, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelChain chain(c.makeup, c.trim);
        R128Options o;
        o.target = c.target;
        std::string console;
        const R128Outcome r = run(scaled(programme, c.level), chain, o, console);
        ASSERT_EQ(r.exit_code, 0) << console;
        EXPECT_TRUE(r.target_reached);
        EXPECT_GE(r.passes, c.min_passes) << console;
        EXPECT_LT(r.passes, kMaxPasses) << console;

        const Measured m = reference_measure(file_samples(dir.file("out.wav")), 44100);
        // The precision, plus what our meter and the reference may differ by.
        EXPECT_NEAR(m.lufs, c.target, 0.1 + 0.05) << console;
        EXPECT_LE(m.true_peak_db, -1.0) << console;
        std::printf("[ model %-12s ] %d passes, loudness error %+.3f LU, true peak %.2f dBTP\n",
                    c.name, r.passes, m.lufs - c.target, m.true_peak_db);

        // Run mode 1 in the first pass, 2 after. Every later processing
        // pass starts again from what the first pass stored, so the gain
        // the engine gets grows by each found gain in turn: after the
        // first pass it is the found gain over the true-peak allowance.
        ASSERT_EQ(static_cast<int>(chain.modes.size()), r.passes);
        EXPECT_EQ(chain.modes.front(), 1);
        for (std::size_t i = 1; i < chain.modes.size(); ++i) EXPECT_EQ(chain.modes[i], 2);
        ASSERT_EQ(static_cast<int>(chain.gains.size()), r.passes - 1);
        const std::size_t first = console.find("%.\n");
        ASSERT_NE(first, std::string::npos) << console;
        const double percent = std::stod(console.substr(console.rfind(' ', first) + 1));
        EXPECT_NEAR(chain.gains.front(), percent / 100.0 / std::pow(10.0, -2.0 / 20.0),
                    0.0005 / std::pow(10.0, -2.0 / 20.0));
        for (int p = 2; p < r.passes - 1; ++p) {
            ASSERT_FALSE(chain.inputs[p].empty());
            EXPECT_EQ(chain.inputs[p], chain.inputs[1]) << "pass " << p + 1;
        }

        for (int p = 1; p < r.passes; ++p) {
            EXPECT_NE(console.find("R128 pass " + std::to_string(p) + "\n"), std::string::npos)
                << console;
        }
        EXPECT_EQ(count_of(console, "R128 pass "), r.passes - 1);
        EXPECT_EQ(count_of(console, "; level reduced to 79.4% for TruePeak\n"), 1);
        EXPECT_NE(console.find("R128 final pass: Writing output to " + dir.file("out.wav") + "\n"),
                  std::string::npos);
        if (c.min_passes > 2) {
            EXPECT_NE(console.find("R128 output is too soft, needs to be increased to "),
                      std::string::npos);
            EXPECT_NE(console.find("R128 target level reached, writing output...\n\n"),
                      std::string::npos);
        } else {
            EXPECT_NE(console.find("R128 output is too loud, needs to be reduced to "),
                      std::string::npos);
        }
        EXPECT_TRUE(temp_leftovers(dir.path()).empty());
    }
}

TEST_F(R128Passes, DecisionsFollowTheMeasuredGain) {
    const auto programme = siggen::programme(44100, 2.0, 3);
    {
        // Loud in the first pass by more than the true-peak margin: written
        // at once by scaling.
        ModelChain chain(8.0f, 1.0f);
        std::string console;
        const R128Outcome r = run(programme, chain, {}, console);
        EXPECT_EQ(r.passes, 2) << console;
        EXPECT_NE(console.find("R128 output is too loud, needs to be reduced to "),
                  std::string::npos);
        EXPECT_LT(r.last_gain, std::pow(10.0, -1.0 / 20.0));
        EXPECT_EQ(chain.modes, (std::vector<int32_t>{1, 2}));
    }
    {
        // Too loud in the first pass by less than the true-peak margin (half
        // a dB): the reduction goes through the chain once more.
        const double level =
            std::pow(10.0, (-30.0 + 2.0 + 0.5 - reference_measure(programme, 44100).lufs) / 20.0);
        ModelChain chain(1.0f, 1.0f);
        R128Options o;
        o.target = -30.0f;
        std::string console;
        const R128Outcome r = run(scaled(programme, level), chain, o, console);
        EXPECT_NE(console.find("R128 output is too loud, needs to be reduced to 9"),
                  std::string::npos)
            << console;
        EXPECT_NE(console.find("\nR128 pass 2\n"), std::string::npos) << console;
        EXPECT_EQ(r.passes, 3) << console;
        EXPECT_EQ(chain.modes, (std::vector<int32_t>{1, 2, 2}));
        EXPECT_NEAR(reference_measure(file_samples(dir.file("out.wav")), 44100).lufs, -30.0, 0.15);
    }
}

// Within a wide precision at once, but scaled up by the gain found the
// peaks would pass the ceiling: the result is scaled only as far as the
// ceiling allows, and the console tells the loudness and true peak before
// and after.
TEST_F(R128Passes, ScalingThatWouldPassTheCeilingStopsAtIt) {
    const auto programme = siggen::programme(44100, 2.0, 3);
    ModelChain chain(1.0f, 1.0f);
    R128Options o;
    o.target = -5.0f;
    o.precision = 20.0f;
    std::string console;
    const R128Outcome r = run(programme, chain, o, console);
    ASSERT_EQ(r.exit_code, 0) << console;
    EXPECT_EQ(r.passes, 2) << console;
    EXPECT_FALSE(r.target_reached) << console;
    const std::size_t kept = console.find(
        "R128 target level reached, writing output...\n\nR128 true-peak ceiling of -1.0 dB kept: "
        "the level is reduced by ");
    ASSERT_NE(kept, std::string::npos) << console;
    const Measured m = reference_measure(file_samples(dir.file("out.wav")), 44100);
    EXPECT_LE(m.true_peak_db, -1.0) << console;
    EXPECT_GE(m.true_peak_db, -1.5) << console;
    // "from <LUFS> LUFS at <dBTP> dBTP to <LUFS> LUFS at <dBTP> dBTP."
    const char* from = console.c_str() + console.find(" from ", kept) + 6;
    char* end = nullptr;
    const double lufs_before = std::strtod(from, &end);
    const double lufs_after = std::strtod(console.c_str() + console.find(" to ", kept) + 4, &end);
    const double peak_after = std::strtod(end + 9, nullptr);  // after " LUFS at "
    EXPECT_NEAR(lufs_before, -5.0, 0.1) << console;
    EXPECT_NEAR(lufs_after, m.lufs, 0.1) << console;
    EXPECT_NEAR(peak_after, m.true_peak_db, 0.4) << console;
    EXPECT_LT(m.lufs, -5.0 - 1.0) << console;
}

TEST_F(R128Passes, EndlessCasesEndAtThePassLimit) {
    struct Case {
        const char* name;
        double level;
        float precision;
        bool quiet;
    };
    const Case cases[] = {
        // No gain lies inside an empty window: only a reduction or the limit ends it.
        {"precision 0", 0.05, 0.0f, false},
    };
    const auto programme = siggen::programme(44100, 2.0, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelChain chain(1.0f, 1.0f);
        R128Options o;
        o.precision = c.precision;
        o.quiet = c.quiet;
        std::string console;
        const auto input = scaled(programme, c.level);
        const R128Outcome r = run(input, chain, o, console);
        EXPECT_EQ(r.exit_code, 0) << console;
        EXPECT_LE(r.passes, kMaxPasses);
        EXPECT_TRUE(std::filesystem::exists(dir.file("out.wav")));
        EXPECT_EQ(file_samples(dir.file("out.wav")).size(), input.size());
        EXPECT_TRUE(temp_leftovers(dir.path()).empty());
        std::printf("[ model %-18s ] %d passes\n", c.name, r.passes);
    }
}

// A ceiling so low that the limit holds the programme below the target:
// once a pass no longer makes the result louder, the passes end with the
// loudest result, which keeps the ceiling, instead of driving the limit on
// for the rest of the pass limit. The console names what holds it: the
// ceiling, the true peak coming within a dB of it (the chain's full scale
// lies a dB under it). The model's hard-limited programme peaks between
// its samples by more than that dB: no room is left to scale it up, and it
// is scaled down to keep the ceiling.
TEST_F(R128Passes, ACeilingThatHoldsTheProgrammeDownEndsThePasses) {
    struct Case {
        float ceiling;  // dB
        float trim;     // after the model's limit
        bool chain;     // the chain's own limits named, not the ceiling
    };
    const Case cases[] = {
        {-30.0f, 1.0f, false},
        {-40.0f, 1.0f, false},
    };
    const auto programme = siggen::programme(44100, 2.0, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ceiling) + " dB, trim " + std::to_string(c.trim));
        ModelChain chain(1.0f, c.trim);
        R128Options o;
        o.true_peak = c.ceiling;
        std::string console;
        const R128Outcome r = run(programme, chain, o, console);
        ASSERT_EQ(r.exit_code, 0) << console;
        EXPECT_FALSE(r.target_reached);
        EXPECT_LT(r.passes, kMaxPasses) << console;
        const auto [ceiling_named, chain_named] = too_soft_causes(console, c.ceiling);
        EXPECT_EQ(ceiling_named, !c.chain) << console;
        EXPECT_EQ(chain_named, c.chain) << console;
        EXPECT_EQ(count_of(console, "target level not reached, writing the loudest result...\n\n"),
                  1)
            << console;
        const Measured m = reference_measure(file_samples(dir.file("out.wav")), 44100);
        EXPECT_LE(m.true_peak_db, c.ceiling) << console;
        // The true peak the line names is the result's, unless the result
        // was then scaled down to keep the ceiling (its peaks between the
        // samples passed it): that line gives what was written.
        const std::size_t at = console.find("LUFS (true peak ");
        ASSERT_NE(at, std::string::npos) << console;
        const double named = std::strtod(console.c_str() + at + 16, nullptr);
        const std::size_t kept = console.find(" dB kept: the level is reduced by ");
        if (kept == std::string::npos) {
            EXPECT_NEAR(named, m.true_peak_db, 0.4) << console;
        } else {
            EXPECT_GT(named, c.ceiling - 0.3) << console;
            const std::size_t to = console.find(" LUFS at ", console.find(" dBTP to ", kept));
            ASSERT_NE(to, std::string::npos) << console;
            EXPECT_NEAR(std::strtod(console.c_str() + to + 9, nullptr), m.true_peak_db, 0.4)
                << console;
        }
        if (c.chain) {
            EXPECT_LT(m.true_peak_db, c.ceiling - 1.0) << console;
        } else {
            EXPECT_GE(m.true_peak_db, c.ceiling - 1.5) << console;
        }
        EXPECT_LT(m.lufs, -23.0) << console;
        // The drive only ever rose.
        for (std::size_t i = 1; i < chain.gains.size(); ++i)
            EXPECT_GE(chain.gains[i], chain.gains[i - 1]) << console;
    }
}

// The figures of the last "... at <LUFS> LUFS (true peak <dBTP> dBTP" of
// the console: what the passes end with.
std::pair<double, double> final_figures(const std::string& console) {
    const std::size_t peak = console.rfind(" LUFS (true peak ");
    if (peak == std::string::npos) return {std::nan(""), std::nan("")};
    const std::size_t at = console.rfind(" at ", peak);
    return {std::strtod(console.c_str() + at + 4, nullptr),
            std::strtod(console.c_str() + peak + 17, nullptr)};
}

// A trim after the limit that keeps the programme far under the ceiling:
// once a pass no longer makes the result louder, the passes end with the
// loudest result, and the console names the chain's own limits as what
// held them there (its true peak more than a dB under the ceiling). The
// passes keep their results a dB under the ceiling, so the
// loudest one is then scaled up by the loudness still missing, or as far
// as the ceiling allows, and the console says which it reached: the
// target, within the precision; or the ceiling, the true peak then within
// 0.8 dB of it (the 0.6 dB a raised result keeps for other meters, and what
// the two meters differ by on a hard-limited programme).
TEST_F(R128Passes, StoppedShortIsScaledToTheTargetOrTheCeiling) {
    struct Case {
        const char* name;
        float ceiling;  // dB
        float trim;     // after the model's limit
        float target;   // LUFS
        bool reached;   // the scaling reaches the target, not the ceiling
    };
    const Case cases[] = {
        // The limit 20 dB under the chain's full scale: even the peaks
        // between the samples of a hard-limited programme stay under it,
        // with 20 dB of room below the ceiling.
        {"trim 0.1, ceiling -20", -20.0f, 0.1f, -23.0f, false},
        {"trim 0.1, ceiling -1", -1.0f, 0.1f, -23.0f, true},
        {"trim 0.1, ceiling -20, to -40", -20.0f, 0.1f, -40.0f, true},
    };
    const auto programme = siggen::programme(44100, 2.0, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelChain chain(1.0f, c.trim);
        R128Options o;
        o.true_peak = c.ceiling;
        o.target = c.target;
        std::string console;
        const R128Outcome r = run(programme, chain, o, console);
        ASSERT_EQ(r.exit_code, 0) << console;
        EXPECT_EQ(r.target_reached, c.reached) << console;
        EXPECT_LT(r.passes, kMaxPasses) << console;
        const auto [ceiling_named, chain_named] = too_soft_causes(console, c.ceiling);
        EXPECT_FALSE(ceiling_named) << console;
        EXPECT_TRUE(chain_named) << console;
        EXPECT_NE(console.find("): scaled up by "), std::string::npos) << console;

        const Measured m = reference_measure(file_samples(dir.file("out.wav")), 44100);
        std::printf("[ model %-30s ] %d passes, %.2f LUFS, true peak %.2f dBTP\n", c.name, r.passes,
                    m.lufs, m.true_peak_db);
        EXPECT_LE(m.true_peak_db, c.ceiling) << console;
        if (c.reached) {
            EXPECT_EQ(count_of(console, " dBTP), writing output...\n\n"), 1) << console;
            EXPECT_NEAR(m.lufs, c.target, 0.1 + 0.05) << console;
        } else {
            char line[128];
            std::snprintf(line, sizeof line, ", the true-peak ceiling of %.1f dB holds it at ",
                          static_cast<double>(c.ceiling));
            EXPECT_NE(console.find(line), std::string::npos) << console;
            EXPECT_EQ(
                count_of(console, "target level not reached, writing the loudest result...\n\n"), 1)
                << console;
            EXPECT_GE(m.true_peak_db, c.ceiling - 0.8) << console;
            EXPECT_LT(m.lufs, c.target) << console;
        }
        // The figures it ends with are those of what was written.
        const auto [lufs, peak] = final_figures(console);
        EXPECT_NEAR(lufs, m.lufs, 0.1) << console;
        EXPECT_NEAR(peak, m.true_peak_db, 0.4) << console;
        // The drive only ever rose.
        for (std::size_t i = 1; i < chain.gains.size(); ++i)
            EXPECT_GE(chain.gains[i], chain.gains[i - 1]) << console;
    }
}

// Digital silence in: nothing lies above the gate, so no gain can set its
// loudness, and raising it pass after pass would only bring up the chain's
// noise floor, even where that floor peaks at a few 16-bit steps. One
// processing pass, then the writing pass, which writes the first pass's
// result at its level. The verdict is told in quiet runs too.
TEST_F(R128Passes, SilenceTakesOnePass) {
    struct Case {
        const char* name;
        float noise;  // the peak of the model chain's own noise (16-bit steps)
        bool quiet;
        bool dithered = false;  // the input's zeros carry a dither of one step
    };
    const Case cases[] = {
        {"no noise", 0.0f, false},
        {"no noise, quiet", 0.0f, true},
        {"noise of 2 steps", 2.0f, false},
        {"noise of 8 steps, quiet", 8.0f, true},
        {"dithered silence, noise of 2 steps", 2.0f, false, true},
        {"dithered silence, no noise, quiet", 0.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelChain chain(1.0f, 1.0f, c.noise);
        R128Options o;
        o.quiet = c.quiet;
        std::string console;
        std::vector<int16_t> input(5 * 2 * 44100, 0);
        if (c.dithered) {
            uint32_t seed = 12345;
            for (int16_t& v : input) {
                seed = seed * 1103515245u + 12345u;
                v = static_cast<int16_t>(static_cast<int>((seed >> 16) % 3) - 1);
            }
        }
        const R128Outcome r = run(input, chain, o, console);
        EXPECT_EQ(r.exit_code, 0) << console;
        EXPECT_EQ(r.passes, 2) << console;  // one processing pass, then the writing pass
        EXPECT_FALSE(r.target_reached);
        EXPECT_EQ(console.find("raising the drive"), std::string::npos) << console;
        EXPECT_NE(
            console.find(
                "R128 no audio above the -70 LUFS gate, writing the output at its level...\n\n"),
            std::string::npos)
            << console;
        EXPECT_TRUE(chain.gains.empty()) << console;  // never handed a raised drive
        const auto out = file_samples(dir.file("out.wav"));
        ASSERT_EQ(out.size(), input.size());
        if (c.noise == 0.0f && !c.dithered) {
            EXPECT_EQ(out, input);
        } else {
            // The first pass's result at its level: the noise, less the
            // 2 dB the passes keep under the ceiling, and the dither.
            int peak = 0;
            for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
            EXPECT_LE(peak, static_cast<int>(c.noise) + (c.dithered ? 2 : 1));
        }
        EXPECT_TRUE(temp_leftovers(dir.path()).empty());
        EXPECT_EQ(c.quiet, console.find("R128 pass") == std::string::npos);
    }
}

}  // namespace
}  // namespace vantrel::testing
