#pragma once
// Generated test signals shared by the tests, the demo and the benchmark.
// All are interleaved 16-bit stereo and reproducible for a given seed.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::siggen {

// A programme-like signal: a chord of tones with slow level changes and a
// different mix per channel, bursts of noise, drum-like transients, and a
// stretch of silence every few seconds. Peaks stay about 3 dB below full
// scale.
std::vector<int16_t> programme(int sample_rate, double seconds, uint32_t seed = 1);

// A sine of `frequency` Hz at `amplitude` (linear, full scale 1.0) on both
// channels, or on the left only when `left_only`.
std::vector<int16_t> sine(int sample_rate, double seconds, double frequency, double amplitude,
                          bool left_only = false);

// Pink noise (level falling 3 dB per octave) at `rms_dbfs` RMS (0 dBFS = a
// full-scale square wave), independent on the two channels.
std::vector<int16_t> pink_noise(int sample_rate, double seconds, double rms_dbfs,
                                uint32_t seed = 1);

// The bytes of a canonical 44-byte-header RIFF/WAVE file holding `samples`.
std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples, int sample_rate);

// Writes `bytes` to `path`; false on failure.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

// Reads a whole file; empty when it cannot be read.
std::vector<uint8_t> read_file(const std::string& path);

}  // namespace vantrel::siggen
