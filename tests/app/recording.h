#pragma once
// A real recording for the tests that measure the program on music: a piece
// of freely licensed orchestral music from the Debian package
// wesnoth-1.16-music (tools/setup.sh installs it), decoded with ffmpeg into
// a canonical 16-bit stereo WAV file in the test's scratch folder. A test
// whose recording or decoder is missing fails: it never skips.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/run_vantrel.h"

namespace vantrel::testing {

inline constexpr const char* kRecordingFolder = "/usr/share/games/wesnoth/1.16/data/core/music/";

// Decodes `seconds` of the recording `name` (e.g. "battle.ogg") from `from`
// seconds on at `rate` into `file` of the scratch folder; true when it did.
inline bool decode_recording(const ScratchDir& dir, const std::string& name, double from,
                             double seconds, int rate, const std::string& file) {
    RunStreams decoder;
    decoder.program = "/usr/bin/ffmpeg";
    const std::string path = std::string(kRecordingFolder) + name;
    const RunResult decoded =
        run_vantrel(dir,
                    {"-nostdin", "-loglevel", "error", "-ss", std::to_string(from), "-t",
                     std::to_string(seconds), "-i", path, "-ac", "2", "-ar", std::to_string(rate),
                     "-c:a", "pcm_s16le", "-bitexact", "-y", file},
                    decoder);
    EXPECT_EQ(decoded.exit_code, 0)
        << "the recording (" << path << ") or ffmpeg is missing: " << decoded.err;
    return decoded.exit_code == 0;
}

}  // namespace vantrel::testing
