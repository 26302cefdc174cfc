#include "params/noise_profiles.h"

#include "params/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace vantrel {

namespace {

constexpr const char* kProfileNames[kNoiseProfiles] = {"Normal", "Low Latency Monitoring"};
constexpr const char* kTableKeys[3] = {"Min %4d", "Avg %4d", "Sig %4d"};

std::string profile_section(int p) { return std::string("PNR ") + kProfileNames[p]; }

std::string channel_section(int p, int channel) {
    return profile_section(p) + " channel " + std::to_string(channel);
}

std::string table_key(int table, int bin) {
    char key[32];
    std::snprintf(key, sizeof key, kTableKeys[table], bin);
    return key;
}

std::vector<float> NoiseProfileSet::*const kTables[3] = {
    &NoiseProfileSet::min, &NoiseProfileSet::avg, &NoiseProfileSet::sig};

// The channels and the last bin of a profile that the tables hold.
int channels_used(const NoiseProfileSet& s) {
    return std::clamp(s.channel_count, 0, NoiseProfileSet::kChannels);
}
int last_bin_used(const NoiseProfileSet& s) {
    return std::min(s.block_size / 2, NoiseProfileSet::kBins - 1);
}

// A decimal integer the way the C library's atoi reads one ("1e3" is 1),
// saturated to 32 bits; 0 when the text holds none.
int32_t read_int(const std::string& text) { return read_atoi(text.c_str()); }

// A decimal fraction the way the C library's atof reads one ("0x1p4" is
// 16); 0 when the text holds none or no finite float.
float read_value(const std::string& text) {
    const double v = read_atof(text.c_str());
    const float f = std::isfinite(v) ? float(v) : 0.0f;
    return std::isfinite(f) ? f : 0.0f;
}

// The largest bin magnitude a block of `block_size` 16-bit samples can give
// (every sample at full scale, in phase), with a factor two to spare.
double largest_magnitude(int32_t block_size) {
    return 2.0 * 32768.0 * static_cast<double>(std::clamp(block_size, 1, 1 << 16));
}

// A learnt profile holds magnitudes of the recording's spectrum, their
// spread and their minimum: none is below 0 or above what a 16-bit stream
// can give. A profile with any other value is not one the noise reduction
// learnt; it is refused whole, with one line naming its first such value.
void refuse_impossible_profile(int p, NoiseProfileSet& s) {
    const double top = largest_magnitude(s.block_size);
    for (int c = 0; c < channels_used(s); ++c) {
        for (int b = 0; b <= last_bin_used(s); ++b) {
            for (int t = 0; t < 3; ++t) {
                const float v = (s.*kTables[t])[NoiseProfileSet::at(c, b)];
                if (v >= 0.0f && static_cast<double>(v) <= top) continue;
                std::fprintf(stderr,
                             "Settings: [%s] %s=%g is no value a 16-bit recording gives (0 to "
                             "%g); the learnt noise profile \"%s\" is not used\n",
                             channel_section(p, c + 1).c_str(), table_key(t, b).c_str(),
                             static_cast<double>(v), top, kProfileNames[p]);
                s.block_size = 0;
                return;
            }
        }
    }
}

}  // namespace

std::vector<std::string> noise_profile_sections() {
    std::vector<std::string> names;
    for (int p = 0; p < kNoiseProfiles; ++p) {
        names.push_back(profile_section(p));
        for (int c = 1; c <= NoiseProfileSet::kChannels; ++c)
            names.push_back(channel_section(p, c));
    }
    return names;
}

void write_noise_profiles(const NoiseProfileSet* profiles, SettingsDocument& document) {
    for (int p = 0; p < kNoiseProfiles; ++p) {
        const NoiseProfileSet& s = profiles[p];
        SettingsSection& head = document[profile_section(p)];
        head["Block size"] = std::to_string(s.block_size);
        if (s.block_size <= 0) continue;
        head["Overlap"] = std::to_string(s.overlap);
        head["Channels"] = std::to_string(s.channel_count);
        for (int c = 0; c < channels_used(s); ++c) {
            SettingsSection& section = document[channel_section(p, c + 1)];
            for (int b = 0; b <= last_bin_used(s); ++b) {
                for (int t = 0; t < 3; ++t) {
                    char value[64];
                    std::snprintf(value, sizeof value, "%f",
                                  double((s.*kTables[t])[NoiseProfileSet::at(c, b)]));
                    section[table_key(t, b)] = value;
                }
            }
        }
    }
}

void read_noise_profiles(const SettingsDocument& document, NoiseProfileSet* profiles) {
    for (int p = 0; p < kNoiseProfiles; ++p) {
        NoiseProfileSet& s = profiles[p];
        const std::string head = profile_section(p);
        s.block_size = read_int(settings_lookup(document, head, "Block size", "0"));
        if (s.block_size < 1) continue;
        s.overlap = read_int(settings_lookup(document, head, "Overlap", "0"));
        s.channel_count = read_int(settings_lookup(document, head, "Channels", "0"));
        for (int c = 0; c < channels_used(s); ++c) {
            const std::string section = channel_section(p, c + 1);
            for (int b = 0; b <= last_bin_used(s); ++b) {
                for (int t = 0; t < 3; ++t) {
                    (s.*kTables[t])[NoiseProfileSet::at(c, b)] =
                        read_value(settings_lookup(document, section, table_key(t, b), "0"));
                }
            }
        }
        refuse_impossible_profile(p, s);
    }
}

}  // namespace vantrel
