#pragma once
// The independent reference meter for the loudness runs: integrated
// loudness (LUFS) and true peak (dBTP) of 16-bit stereo, and the samples of
// the canonical WAV files the tests write and get back.

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/signal_gen.h"

namespace vantrel::testing {

struct Measured {
    double lufs = -HUGE_VAL;
    double true_peak_db = -HUGE_VAL;  // dBTP
};

inline Measured reference_measure(const std::vector<int16_t>& samples, int rate) {
    Measured m;
    ebur128_state* st =
        ebur128_init(2, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (st == nullptr) return m;
    std::vector<float> unit(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) unit[i] = samples[i] / 32768.0f;
    ebur128_add_frames_float(st, unit.data(), unit.size() / 2);
    ebur128_loudness_global(st, &m.lufs);
    double peak = 0.0;
    for (unsigned c = 0; c < 2; ++c) {
        double p = 0.0;
        ebur128_true_peak(st, c, &p);
        peak = std::max(peak, p);
    }
    m.true_peak_db = peak > 0.0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
    ebur128_destroy(&st);
    return m;
}

// The samples of a file with the canonical 44-byte header (or of raw PCM
// when `header_bytes` is 0).
inline std::vector<int16_t> file_samples(const std::string& path, std::size_t header_bytes = 44) {
    const std::vector<uint8_t> bytes = siggen::read_file(path);
    if (bytes.size() < header_bytes) return {};
    std::vector<int16_t> s((bytes.size() - header_bytes) / 2);
    std::memcpy(s.data(), bytes.data() + header_bytes, s.size() * 2);
    return s;
}

inline std::vector<int16_t> scaled(std::vector<int16_t> s, double g) {
    for (int16_t& v : s)
        v = static_cast<int16_t>(std::lround(std::clamp(v * g, -32768.0, 32767.0)));
    return s;
}

// Names in `folder` that start with the temporary-file prefix.
inline std::vector<std::string> temp_leftovers(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("_vantrel_", 0) == 0) found.push_back(name);
    }
    return found;
}

}  // namespace vantrel::testing
