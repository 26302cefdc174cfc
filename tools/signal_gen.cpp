/*
 * Synthesizes 16-bit stereo test signals and turns them into WAV bytes. The generators compute in
 * floating point, where 1.0 is full scale, and pass each value through to_pcm into a vector of
 * interleaved left and right samples. wav_bytes puts a header before such a vector, and write_file
 * stores the result. The sample rate is not kept with the samples, so wav_bytes must get the one
 * used to generate them.
 */
#include "tools/signal_gen.h"

#include <cmath>
#include <cstdio>

#include "platform/random.h"

namespace vantrel::siggen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rounds to nearest, then clamps before the narrowing cast so that loud sums clip instead of
// wrapping: 0.5 gives 16384, 1.2 gives 32767.
int16_t to_pcm(double v) {
    double s = std::lround(v * 32767.0);
    if (s > 32767.0) s = 32767.0;
    if (s < -32768.0) s = -32768.0;
    return static_cast<int16_t>(s);
}

// Least significant byte first, as WAV requires: 44100 (0xAC44) becomes 44 AC 00 00.
void put_u32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put_u16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::vector<int16_t> programme(int sample_rate, double seconds, uint32_t seed) {
    const long frames = std::lround(seconds * sample_rate);
    std::vector<int16_t> out(static_cast<std::size_t>(frames) * 2);
    Rand15 rng(seed);
    const double chord[] = {110.0, 164.8, 220.0, 277.2, 329.6, 440.0, 659.3, 1318.5, 3520.0};
    double phase[9] = {};
    double noise_left = 0, noise_right = 0;
    double hit = 0;    // decaying transient envelope
    double burst = 0;  // noise burst envelope
    for (long n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / sample_rate;
        const double cycle = std::fmod(t, 8.0);
        const bool silent = cycle >= 7.5;  // half a second of silence every 8 s
        // Slow level ride between about -20 dB and -6 dB.
        const double ride = 0.3 + 0.2 * std::sin(2 * kPi * 0.13 * t);
        double left = 0, right = 0;
        for (int k = 0; k < 9; ++k) {
            phase[k] += 2 * kPi * chord[k] / sample_rate;
            if (phase[k] > 2 * kPi) phase[k] -= 2 * kPi;
            const double a = 1.0 / (1 + k);
            // Stays within 0.1 to 0.9, so each partial is heard on both sides while drifting
            // slowly between them.
            const double pan = 0.5 + 0.4 * std::sin(0.7 * k + 0.05 * t);
            const double s = a * std::sin(phase[k]);
            left += s * pan;
            right += s * (1 - pan);
        }
        left *= ride * 0.5;
        right *= ride * 0.5;
        // A drum-like hit twice a second, a noise burst every 2 s.
        if (n % (sample_rate / 2) == 0) hit = 1.0;
        // Offset by a third of a second so that bursts do not start on a hit: at 44100 Hz they
        // start at frame 14700, then every 88200 frames.
        if (n % (sample_rate * 2) == sample_rate / 3) burst = 1.0;
        // Per-frame factor that lets the hit fall to 1/e in 30 ms at any rate; the burst takes 150
        // ms.
        hit *= std::exp(-1.0 / (0.03 * sample_rate));
        burst *= std::exp(-1.0 / (0.15 * sample_rate));
        const double white_l = rng.next() / 16383.5 - 1.0;
        const double white_r = rng.next() / 16383.5 - 1.0;
        noise_left = 0.7 * noise_left + 0.3 * white_l;
        noise_right = 0.7 * noise_right + 0.3 * white_r;
        const double thump = hit * std::sin(2 * kPi * 60.0 * t);
        left += 0.35 * thump + 0.2 * burst * noise_left;
        right += 0.35 * thump + 0.2 * burst * noise_right;
        // Muted only here, after phases, envelopes and noise have advanced, so the signal resumes
        // as if it had run on through the gap.
        if (silent) left = right = 0;
        out[2 * n] = to_pcm(left * 0.7);
        out[2 * n + 1] = to_pcm(right * 0.7);
    }
    return out;
}

std::vector<int16_t> sine(int sample_rate, double seconds, double frequency, double amplitude,
                          bool left_only) {
    const long frames = std::lround(seconds * sample_rate);
    std::vector<int16_t> out(static_cast<std::size_t>(frames) * 2);
    for (long n = 0; n < frames; ++n) {
        const int16_t v = to_pcm(amplitude * std::sin(2 * kPi * frequency * n / sample_rate));
        out[2 * n] = v;
        out[2 * n + 1] = left_only ? 0 : v;
    }
    return out;
}

std::vector<int16_t> pink_noise(int sample_rate, double seconds, double rms_dbfs, uint32_t seed) {
    const long frames = std::lround(seconds * sample_rate);
    std::vector<double> raw(static_cast<std::size_t>(frames) * 2);
    Rand15 rng(seed);
    // One generator feeds the left channel in full, then the right, so the two get different
    // stretches of its sequence.
    for (int c = 0; c < 2; ++c) {
        // White noise through three one-pole sections whose sum falls
        // 3 dB per octave across the audio band.
        double b0 = 0, b1 = 0, b2 = 0;
        for (long n = 0; n < frames; ++n) {
            const double white = (rng.next() - 16383.5) / 16384.0;
            b0 = 0.99765 * b0 + white * 0.0990460;
            b1 = 0.96300 * b1 + white * 0.2965164;
            b2 = 0.57000 * b2 + white * 1.0526913;
            raw[static_cast<std::size_t>(2 * n + c)] = b0 + b1 + b2 + white * 0.1848;
        }
    }
    double sum = 0;
    for (double v : raw) sum += v * v;
    // One level is measured over both channels together, which keeps their balance. Empty input
    // divides by 1 and ends with a gain of 0.
    const double rms = std::sqrt(sum / static_cast<double>(raw.empty() ? 1 : raw.size()));
    // For -20 dBFS the target is 0.1, so a raw level of 0.5 gets a gain of 0.2. Peaks beyond full
    // scale still clip in to_pcm.
    const double gain = rms > 0 ? std::pow(10.0, rms_dbfs / 20.0) / rms : 0.0;
    std::vector<int16_t> out(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) out[i] = to_pcm(raw[i] * gain);
    return out;
}

std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples, int sample_rate) {
    std::vector<uint8_t> b;
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data chunk header,
    // then the samples.
    put_u32(b, 36 + data_bytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_u32(b, 16);
    put_u16(b, 1);  // PCM
    put_u16(b, 2);  // stereo
    put_u32(b, static_cast<uint32_t>(sample_rate));
    // Bytes per second: two channels of two bytes make 4 per frame, so 44100 Hz gives 176400.
    put_u32(b, static_cast<uint32_t>(sample_rate) * 4);
    put_u16(b, 4);
    put_u16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put_u32(b, data_bytes);
    for (int16_t s : samples) put_u16(b, static_cast<uint16_t>(s));
    return b;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data and can fail itself, so it counts towards the result. It
    // stands first in the condition so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

// An unopenable file and an empty one both return an empty vector.
std::vector<uint8_t> read_file(const std::string& path) {
    std::vector<uint8_t> out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return out;
    uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

}  // namespace vantrel::siggen
