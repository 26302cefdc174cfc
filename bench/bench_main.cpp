// Processing speed as a multiple of real time (seconds of audio per second
// of wall time) and peak memory, on a generated programme-like stereo
// signal at 44100 Hz (60 s unless given), through the processing engine's
// per-sample entry as the front end drives it: priming with silence, the
// signal, then the flush of the chain's delay. Runs once per chain count,
// with exactly the processing stages named after --stages switched on
// (none: the default settings, every stage off).
//
// Each run prints a hash of the processed output (the bytes of every output
// value from the first processed sample on), so a change that alters the
// sound shows as a changed hash; the hash does not depend on the chain count.
//
//   vantrel_bench [seconds] [chain counts...] [--stages=agc,final,rotator,limit,...]
// Stage names: agc, final, rotator, limit, hpf, convolver, image, boost, acr,
// fake, peq, eq.
//   e.g. vantrel_bench 60 1 2 4 7 --stages=agc
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/fft_specs.h"
#include "processor/processing_engine.h"
#include "platform/fpu.h"
#include "tools/signal_gen.h"

namespace {

constexpr float kRate = 44100.0f;
constexpr int kPrimingSamples = 65536;

// FNV-1a over bytes, 64 bits.
struct OutputHash {
    uint64_t value = 14695981039346656037ull;
    void add(float v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
};

// Feeds `count` interleaved samples (null: silence); the outputs from the
// `skip`-th fed sample on go into `hash`.
void feed(vantrel::ProcessingEngine& engine, const int16_t* pcm, std::size_t count, int64_t& index, int64_t skip,
          OutputHash& hash) {
    for (std::size_t i = 0; i < count; ++i, ++index) {
        float v = pcm != nullptr ? static_cast<float>(pcm[i]) : 0.0f;
        engine.process_sample(v, kRate, index % 2048 == 0 ? 1 : 0, static_cast<int32_t>(index & 1));
        if (index >= skip) hash.add(v);
    }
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
            cs.final_limiter.FiLiPrOn = 1;  // with its look-ahead limiter
        } else if (name == "rotator") {
            engine.settings.PhEnable = 1;
            cs.phase_rotator.PrEnable = 1;
        } else if (name == "limit") {
            cs.common.HaEnab = 1;
        } else if (name == "hpf") {
            engine.settings.BpEnable = 1;  // the output highpass, 20 Hz
            engine.settings.BpPlMode = 2;  // never phase linear: the recursive filter
        } else if (name == "convolver") {
            engine.settings.PhEnable = 1;  // the rotator at 1024 samples: its short-latency form
            cs.phase_rotator.PrEnable = 1;
            engine.settings.GlobLate = 10;
        } else if (name == "image") {
            cs.stereo_image[0].StAzimEn = 1;  // azimuth correction and a wider image
            cs.stereo_image[0].StImagEn = 1;
            cs.stereo_image[0].StImWidt = 1.5f;
        } else if (name == "boost") {
            cs.stereo_image[0].StBoosEn = 1;
        } else if (name == "acr") {
            cs.stereo_delay.StDlOn = 1;
        } else if (name == "fake") {
            cs.channel_delay.StAzFake = 1;
            cs.channel_delay.StAzChan = 0.001f;  // 1 ms
        } else if (name == "peq") {
            cs.phase_equalizer.PhEqOn = 1;
        } else if (name == "eq") {
            cs.equalizer.EqOn = 1;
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
    const auto pcm = vantrel::siggen::programme(static_cast<int>(kRate), seconds);
    std::printf("signal: %.0f s programme, 44100 Hz stereo; stages on: %s\n", seconds,
                stages.empty() ? "none (default settings)" : stages.c_str());
    for (int chains : chain_counts) {
        if (chains < 1 || chains > 7) continue;
        OutputHash hash;
        double wall = 0;
        {
            auto engine = vantrel::make_processing_engine();
            engine->settings.GlobTHRD = chains;
            engine->offset_random.seed(1);
            if (!switch_on(*engine, stages)) {
                std::fprintf(stderr, "vantrel_bench: unknown stage in --stages=%s (agc, final, rotator, limit, hpf, convolver, image, boost, acr, fake, peq, eq)\n",
                             stages.c_str());
                return 1;
            }
            const auto t0 = std::chrono::steady_clock::now();
            int64_t index = 0;
            feed(*engine, nullptr, kPrimingSamples, index, INT64_MAX, hash);
            // The processed signal starts a chain delay after it went in.
            const int64_t first = index + engine->chain_delay();
            feed(*engine, pcm.data(), pcm.size(), index, first, hash);
            feed(*engine, nullptr, static_cast<std::size_t>(engine->chain_delay()), index, first, hash);
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        std::printf("chains %d: wall %.3f s, speed %.1fx real time (output hash %016llx)\n", chains, wall,
                    seconds / wall, static_cast<unsigned long long>(hash.value));
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory: %.1f MiB\n", ru.ru_maxrss / 1024.0);
    vantrel::release_fft_specs();
    return 0;
}
