// Processing speed as a multiple of real time (seconds of audio per second
// of wall time) and peak memory, on a generated 60-second programme-like
// stereo signal at 44100 Hz.
//
//   vantrel_bench [seconds]
//
// What it times is the processing that exists: for now the analysis and
// resynthesis of the signal with the shared FFT set-ups (order 12, 4x
// overlap), per channel, the skeleton every spectral stage runs.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/fft_specs.h"
#include "platform/fpu.h"
#include "platform/memory.h"
#include "tools/signal_gen.h"

namespace {

double run_spectral_skeleton(const std::vector<int16_t>& pcm, int rate) {
    using namespace vantrel;
    constexpr int kOrder = 12, kSize = 1 << kOrder, kHop = kSize / 4;
    const RealFft* fft = fft_spec(kOrder);
    const std::size_t frames = pcm.size() / 2;
    auto window = make_aligned_array<float>(kSize);
    for (int i = 0; i < kSize; ++i) window[i] = 0.5f - 0.5f * std::cos(6.2831853f * i / kSize);
    auto frame = make_aligned_array<float>(kSize + 2);
    std::vector<float> out(frames + kSize);
    double checksum = 0;
    for (int ch = 0; ch < 2; ++ch) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (std::size_t start = 0; start + kSize <= frames; start += kHop) {
            for (int i = 0; i < kSize; ++i) frame[i] = window[i] * pcm[2 * (start + i) + ch] * (1.0f / 32768.0f);
            fft->forward(frame.get(), frame.get());
            for (int k = 0; k < kSize + 2; ++k) frame[k] *= 0.5f;
            fft->inverse(frame.get(), frame.get());
            for (int i = 0; i < kSize; ++i) out[start + i] += window[i] * frame[i];
        }
        for (float v : out) checksum += v;
    }
    (void)rate;
    return checksum;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (!(seconds > 0 && seconds <= 3600)) {
        std::fprintf(stderr, "vantrel_bench: seconds must be in (0, 3600]\n");
        return 1;
    }
    constexpr int kRate = 44100;
    vantrel::enable_flush_to_zero();
    vantrel::init_fft_specs();
    const auto pcm = vantrel::siggen::programme(kRate, seconds);
    const auto t0 = std::chrono::steady_clock::now();
    const double checksum = run_spectral_skeleton(pcm, kRate);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("signal: %.0f s programme, 44100 Hz stereo\n", seconds);
    std::printf("stage: spectral analysis/resynthesis skeleton (order 12, 4x overlap)\n");
    std::printf("wall: %.3f s\nspeed: %.1fx real time\npeak memory: %.1f MiB\n(checksum %.3f)\n", wall,
                seconds / wall, ru.ru_maxrss / 1024.0, checksum);
    vantrel::release_fft_specs();
    return 0;
}
