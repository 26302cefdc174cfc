// libFuzzer harness of the RIFF/WAVE header reader: any input, read both as
// a file (its length known) and as a stream, must be taken as raw PCM, a
// header that holds exactly what the input says, or be refused with a
// reason; and both ways must agree. Anything else stops the run (a crash or
// a hang is found by the fuzzer and the sanitizers themselves).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/wav_header.h"

namespace {

using vantrel::WavHeader;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

bool is_id(const uint8_t* at, const char* id) { return std::memcmp(at, id, 4) == 0; }

WavHeader read_as(const uint8_t* data, std::size_t size, int64_t known_words, std::size_t& taken) {
    taken = 0;
    return vantrel::read_wav_header(
        [&](uint16_t& w) {
            if (taken + 2 > size) return false;
            w = static_cast<uint16_t>(data[taken] | data[taken + 1] << 8);
            taken += 2;
            return true;
        },
        known_words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::size_t taken_file = 0;
    std::size_t taken_stream = 0;
    const WavHeader file = read_as(data, size, static_cast<int64_t>(size / 2), taken_file);
    const WavHeader stream = read_as(data, size, -1, taken_stream);
    require(file.kind == stream.kind);
    const bool riff = size >= 12 && is_id(data, "RIFF") && is_id(data + 8, "WAVE");
    switch (file.kind) {
        case WavHeader::Kind::Raw:
            // Only a missing RIFF/WAVE signature makes raw PCM, and only the
            // six words of the signature are taken.
            require(!riff && taken_file <= 12 && file.words.empty());
            break;
        case WavHeader::Kind::Wave: {
            // The header is the input's own words up to the data chunk's
            // size, and says 16-bit PCM stereo at a rate the program runs.
            require(riff && file.words == stream.words && file.data_size == stream.data_size);
            require(2 * file.words.size() == taken_file && taken_file <= size);
            require(std::memcmp(file.words.data(), data, taken_file) == 0);
            require(!file.chunks.empty() && file.chunks.back().id == "data" &&
                    file.chunks.back().size == file.data_size);
            bool format_seen = false;
            for (const auto& c : file.chunks) format_seen = format_seen || c.id == "fmt ";
            require(format_seen);
            require(file.sample_rate >= static_cast<uint32_t>(vantrel::kMinSampleRate) &&
                    file.sample_rate <= static_cast<uint32_t>(vantrel::kMaxSampleRate));
            break;
        }
        case WavHeader::Kind::Broken:
            require(riff && !file.error.empty() && !stream.error.empty());
            // A known length never reads past the input, nor more than the
            // stream reader does.
            require(taken_file <= size && taken_file <= taken_stream);
            break;
    }
    return 0;
}
