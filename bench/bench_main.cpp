// Processing speed as a multiple of real time (seconds of audio per second
// of wall time), the cost of one block and peak memory, on a generated
// programme-like stereo signal at 44100 Hz (60 s unless given), through the
// processing engine's per-sample entry as the front end drives it: priming
// with silence, the signal, then the flush of the chain's delay. Runs once
// per chain count, with the processing stages named after --stages switched
// on (none: the default settings, every stage off).
//
//   vantrel_bench [seconds] [chain counts...] [--stages=agc,final,rotator,limit]
//   e.g. vantrel_bench 60 1 2 4 7 --stages=agc
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/fft_specs.h"
#include "modules/chain_modules.h"
#include "output/processing_engine.h"
#include "platform/fpu.h"
#include "tools/signal_gen.h"

namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;

// Feeds `count` interleaved samples (null: silence) and returns a checksum
// of what came out, so the work cannot be optimised away.
double feed(vantrel::ProcessingEngine& engine, const int16_t* pcm, std::size_t count, int64_t& index) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i, ++index) {
        float v = pcm != nullptr ? static_cast<float>(pcm[i]) : 0.0f;
        engine.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        sum += v;
    }
    return sum;
}

// Switches on the stages named in the comma-separated list; false for a
// name it does not know.
bool switch_on(vantrel::ProcessingEngine& engine, const std::string& list) {
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string name = list.substr(at, end - at);
        auto& cs = engine.chain_settings;
        if (name == "agc") {
            cs.pre_compressor.AgEnable = 1;
        } else if (name == "final") {
            cs.final_limiter.FiLiEnab = 1;
        } else if (name == "rotator") {
            engine.settings.PhEnable = 1;
            cs.phase_rotator.PrEnable = 1;
        } else if (name == "limit") {
            cs.common.HaEnab = 1;
        } else if (!name.empty()) {
            return false;
        }
        at = end + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (!(seconds > 0 && seconds <= 3600)) {
        std::fprintf(stderr, "vantrel_bench: seconds must be in (0, 3600]\n");
        return 1;
    }
    std::vector<int> chain_counts;
    std::string stages;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--stages=", 9) == 0)
            stages = argv[i] + 9;
        else
            chain_counts.push_back(std::atoi(argv[i]));
    }
    if (chain_counts.empty()) chain_counts = {1, 2, 4, 7};

    vantrel::enable_flush_to_zero();
    vantrel::init_fft_specs();
    vantrel::install_chain_modules();
    const auto pcm = vantrel::siggen::programme(static_cast<int>(kRate), seconds);
    std::printf("signal: %.0f s programme, 44100 Hz stereo; stages on: %s\n", seconds,
                stages.empty() ? "none (default settings)" : stages.c_str());
    for (int chains : chain_counts) {
        if (chains < 1 || chains > 7) continue;
        double checksum = 0, wall = 0;
        int64_t blocks = 0;
        int32_t hop = 0;
        {
            auto engine = vantrel::make_processing_engine();
            engine->settings.GlobTHRD = chains;
            if (!switch_on(*engine, stages)) {
                std::fprintf(stderr, "vantrel_bench: unknown stage in --stages=%s (agc, final, rotator, limit)\n",
                             stages.c_str());
                return 1;
            }
            const auto t0 = std::chrono::steady_clock::now();
            int64_t index = 0;
            checksum += feed(*engine, nullptr, kPrimingSamples, index);
            checksum += feed(*engine, pcm.data(), pcm.size(), index);
            checksum += feed(*engine, nullptr, static_cast<std::size_t>(engine->chain_delay()), index);
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            blocks = engine->tail.block_count;
            hop = engine->live_framework().live.block_length - engine->live_framework().live.overlap;
        }
        // The cost of one block (every thread's work on it), for comparing
        // stages and chain counts.
        std::printf("chains %d: wall %.3f s, speed %.1fx real time, %.1f us per block of %d frames (checksum %.0f)\n",
                    chains, wall, seconds / wall, blocks > 0 ? wall * 1e6 / static_cast<double>(blocks) : 0.0, hop,
                    checksum);
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory: %.1f MiB\n", ru.ru_maxrss / 1024.0);
    vantrel::release_fft_specs();
    return 0;
}
