#pragma once
// The noise reduction's two learnt profiles in settings files: for each
// profile P ("Normal", "Low Latency Monitoring") a section "PNR P" with
// "Block size" (and, for a block size above 0, "Overlap" and "Channels"),
// and per channel c a section "PNR P channel c" with the entries "Min %4d",
// "Avg %4d" and "Sig %4d" for the bins 0 to block size / 2, printed "%f".
//
// Settings files are outside input: every count and size read from them is
// bounded before it is used, so a hostile or damaged file can neither reach
// outside the profile tables nor keep the reader busy for long.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/engine_settings.h"
#include "params/settings_document.h"

namespace vantrel {

inline constexpr int kNoiseProfiles = 2;

// The switch "External PNR data available" (section "PNR"): a settings
// file holds the profiles. The export sets it from the engine before it
// writes them; the import reads the profiles only where the file sets it.
inline constexpr int32_t kPnExtern = 2878;

// The names of every section the profiles may be written in: each
// profile's own and those of its channels 1 to 8.
std::vector<std::string> noise_profile_sections();

// Enters the sections of both profiles (`profiles` points to two).
void write_noise_profiles(const NoiseProfileSet* profiles, SettingsDocument& document);

// Reads both profiles from `document`; a missing entry reads as 0, and so
// does a value that is not a finite number. Block size, overlap and channel
// count are stored as read (saturated to 32 bits); the tables take channels
// 1 to 8 and bins up to 4607 only. A profile holding a value that no 16-bit
// recording gives (below 0, or above twice the full-scale magnitude of its
// block) is refused whole, as if the file had none, with one line saying so.
void read_noise_profiles(const SettingsDocument& document, NoiseProfileSet* profiles);

}  // namespace vantrel
