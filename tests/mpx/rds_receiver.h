#pragma once
// A receiver of the RDS data written from the RDS standard, not from our
// encoder: a biphase decision per bit (first half of the bit minus its
// second half) at the bit phase where the symbols are largest,
// differential decoding, block sync by the syndrome of g(x) with the four
// offset words, and the groups read for PI, PS (0A), RadioText (2A) and
// clock time (4A). It takes the baseband data, one value per sample.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantrel::rds_receiver {

// g(x) and the offset words of the RDS standard.
constexpr uint32_t kPoly = 0x5B9;
constexpr uint32_t kOffsets[4] = {0x0FC, 0x198, 0x168, 0x1B4};

inline uint32_t syndrome(uint32_t word) {
    for (int b = 25; b >= 10; --b) {
        if ((word >> b) & 1u) word ^= kPoly << (b - 10);
    }
    return word & 0x3FF;
}

// The characters one PS (0A) or RadioText (2A) group carries: 2 of the PS
// or 4 of the RadioText from position `first`, with the sample where the
// group ends (the receiver has it whole there).
struct TextGroup {
    int type = 0;  // 0 PS, 2 RadioText
    std::size_t first = 0;
    std::string characters;
    double end = 0.0;
};

struct Received {
    int groups = 0;
    int bad_groups = 0;        // after sync, groups with a block whose syndrome is wrong
    std::map<int, int> types;  // group type code (version A) -> count
    uint32_t pi = 0;
    std::string ps = std::string(8, '?');
    std::string radiotext = std::string(64, '?');
    std::vector<std::array<uint32_t, 4>> clock_groups;
    std::vector<double> clock_starts;    // the sample where each clock-time group begins
    std::vector<TextGroup> text_groups;  // in the order received
};

// Decides each biphase symbol (first half minus second half of a bit),
// decodes the differential coding, finds block sync by syndrome, and reads
// the groups.
inline Received receive(const std::vector<float>& data, double bit_samples) {
    // Bit phase: the offset whose symbols are the largest.
    auto symbol = [&](double start) {
        double first = 0.0, second = 0.0;
        const auto a = static_cast<std::size_t>(std::lround(start));
        const auto m = static_cast<std::size_t>(std::lround(start + bit_samples / 2));
        const auto b = static_cast<std::size_t>(std::lround(start + bit_samples));
        for (std::size_t i = a; i < m && i < data.size(); ++i) first += data[i];
        for (std::size_t i = m; i < b && i < data.size(); ++i) second += data[i];
        return first - second;
    };
    double best_offset = 0.0, best_score = -1.0;
    for (int offset = 0; offset < static_cast<int>(bit_samples); ++offset) {
        double score = 0.0;
        for (int k = 20; k < 300; ++k) score += std::fabs(symbol(offset + k * bit_samples));
        if (score > best_score) {
            best_score = score;
            best_offset = offset;
        }
    }
    std::vector<int> bits;
    int previous = 0;
    for (double start = best_offset; start + bit_samples < static_cast<double>(data.size());
         start += bit_samples) {
        const int level = symbol(start) > 0.0 ? 1 : 0;
        bits.push_back(level ^ previous);
        previous = level;
    }
    auto word_at = [&](std::size_t p) {
        uint32_t w = 0;
        for (std::size_t i = 0; i < 26; ++i) w = (w << 1) | static_cast<uint32_t>(bits[p + i]);
        return w;
    };
    Received r;
    std::size_t p = 0;
    bool synced = false;
    while (p + 104 <= bits.size()) {
        std::array<uint32_t, 4> info{};
        bool valid = true;
        for (std::size_t b = 0; b < 4; ++b) {
            const uint32_t w = word_at(p + 26 * b);
            valid = valid && syndrome(w) == kOffsets[b];
            info[b] = w >> 10;
        }
        if (!valid) {
            if (synced) ++r.bad_groups;
            p += synced ? 104 : 1;
            continue;
        }
        synced = true;
        ++r.groups;
        r.pi = info[0];
        const int type = static_cast<int>(info[1] >> 12);
        ++r.types[type];
        const double end = best_offset + static_cast<double>(p + 104) * bit_samples;
        if (type == 0) {
            const std::size_t a = (info[1] & 3u) * 2;
            r.ps[a] = static_cast<char>(info[3] >> 8);
            r.ps[a + 1] = static_cast<char>(info[3] & 0xFF);
            r.text_groups.push_back({0, a, r.ps.substr(a, 2), end});
        } else if (type == 2) {
            const std::size_t a = (info[1] & 15u) * 4;
            r.radiotext[a] = static_cast<char>(info[2] >> 8);
            r.radiotext[a + 1] = static_cast<char>(info[2] & 0xFF);
            r.radiotext[a + 2] = static_cast<char>(info[3] >> 8);
            r.radiotext[a + 3] = static_cast<char>(info[3] & 0xFF);
            r.text_groups.push_back({2, a, r.radiotext.substr(a, 4), end});
        } else if (type == 4) {
            r.clock_groups.push_back(info);
            r.clock_starts.push_back(best_offset + static_cast<double>(p) * bit_samples);
        }
        p += 104;
    }
    return r;
}

}  // namespace vantrel::rds_receiver
