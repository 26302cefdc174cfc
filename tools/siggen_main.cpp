// Writes a generated test signal as a WAV file:
//   vantrel_siggen OUT.wav [seconds] [sample-rate] [programme|sine]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/shown_text.h"
#include "tools/signal_gen.h"

// Reads up to four positional arguments, builds the samples in memory, wraps them as WAV bytes and
// writes them in one call. Missing arguments fall back to 10 s, 44100 Hz and programme. Bad usage
// or ranges exit with 1, a failed write with 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: vantrel_siggen OUT.wav [seconds] [sample-rate] [programme|sine]\n");
        return 1;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    const int rate = argc > 3 ? std::atoi(argv[3]) : 44100;
    const std::string kind = argc > 4 ? argv[4] : "programme";
    // A word such as abc parses as 0 and is refused here. The lower rate bound also keeps
    // programme's sample_rate / 2 divisor above zero.
    if (seconds <= 0 || seconds > 3600 || rate < 200 || rate > 768000) {
        std::fprintf(
            stderr, "vantrel_siggen: seconds must be in (0, 3600] and the rate in [200, 768000]\n");
        return 1;
    }
    auto samples = kind == "sine" ? vantrel::siggen::sine(rate, seconds, 1000.0, 0.5)
                                  : vantrel::siggen::programme(rate, seconds);
    if (!vantrel::siggen::write_file(argv[1], vantrel::siggen::wav_bytes(samples, rate))) {
        std::fprintf(stderr, "vantrel_siggen: cannot write %s\n",
                     vantrel::shown_text(argv[1]).c_str());
        return 2;
    }
    std::fprintf(stderr, "Wrote %s: %.1f s of %s at %d Hz, 16-bit stereo\n",
                 vantrel::shown_text(argv[1]).c_str(), seconds, vantrel::shown_text(kind).c_str(),
                 rate);
    return 0;
}
