// Processing speed as a multiple of real time (seconds of audio per second
// of wall time) and peak memory, on a generated programme-like stereo
// signal at 44100 Hz (60 s unless given), through the processing engine's
// per-sample entry as the front end drives it: priming with silence, the
// signal, then the flush of the chain's delay. Runs once per chain count.
//
//   vantrel_bench [seconds] [chain counts...]      e.g. vantrel_bench 60 1 2 4 7
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/fft_specs.h"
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

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (!(seconds > 0 && seconds <= 3600)) {
        std::fprintf(stderr, "vantrel_bench: seconds must be in (0, 3600]\n");
        return 1;
    }
    std::vector<int> chain_counts;
    for (int i = 2; i < argc; ++i) chain_counts.push_back(std::atoi(argv[i]));
    if (chain_counts.empty()) chain_counts = {1, 2, 4, 7};

    vantrel::enable_flush_to_zero();
    vantrel::init_fft_specs();
    const auto pcm = vantrel::siggen::programme(static_cast<int>(kRate), seconds);
    std::printf("signal: %.0f s programme, 44100 Hz stereo; default settings (every stage off)\n", seconds);
    for (int chains : chain_counts) {
        if (chains < 1 || chains > 7) continue;
        double checksum = 0, wall = 0;
        {
            auto engine = vantrel::make_processing_engine();
            engine->settings.GlobTHRD = chains;
            const auto t0 = std::chrono::steady_clock::now();
            int64_t index = 0;
            checksum += feed(*engine, nullptr, kPrimingSamples, index);
            checksum += feed(*engine, pcm.data(), pcm.size(), index);
            checksum += feed(*engine, nullptr, static_cast<std::size_t>(engine->chain_delay()), index);
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        std::printf("chains %d: wall %.3f s, speed %.1fx real time (checksum %.0f)\n", chains, wall,
                    seconds / wall, checksum);
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory: %.1f MiB\n", ru.ru_maxrss / 1024.0);
    vantrel::release_fft_specs();
    return 0;
}
