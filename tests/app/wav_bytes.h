#pragma once
// RIFF/WAVE files built byte by byte for the tests: chunks as they are,
// format chunks of any kind, headers that are whole or broken.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vantrel::testing {

inline std::string le16(uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
}

inline std::string le32(uint32_t v) { return le16(v) + le16(v >> 16); }

inline std::string pcm_bytes(const std::vector<int16_t>& samples) {
    std::string s(samples.size() * 2, '\0');
    std::memcpy(s.data(), samples.data(), s.size());
    return s;
}

// A chunk: identifier, size, body and the pad byte of an odd size.
inline std::string chunk(const std::string& id, const std::string& body) {
    std::string c = id + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2 == 1) c += '\x7f';
    return c;
}

// The body of a format chunk; `extensible` adds the 24 bytes of the
// extensible form with sub-format `subformat` (the tag is then 0xFFFE).
inline std::string fmt_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                            bool extensible = false, uint16_t subformat = 1) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    std::string body = le16(extensible ? 0xFFFE : tag) + le16(channels) + le32(rate) +
                       le32(rate * align) + le16(align) + le16(bits);
    if (extensible) {
        body += le16(22) + le16(bits) + le32(3) + le16(subformat);
        body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return body;
}

// The format chunk of 16-bit PCM stereo at `rate`.
inline std::string fmt_chunk(uint32_t rate = 44100) {
    return chunk("fmt ", fmt_body(1, 2, rate, 16));
}

// RIFF/WAVE bytes from chunks as they are, the RIFF size made right.
inline std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A whole 16-bit stereo file.
inline std::string wav_file(const std::vector<int16_t>& samples, uint32_t rate = 44100) {
    return riff(fmt_chunk(rate) + chunk("data", pcm_bytes(samples)));
}

// The size field at byte `offset` of a file.
inline uint32_t size_field(const std::string& bytes, std::size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(bytes.at(offset + static_cast<std::size_t>(i)));
    return v;
}

}  // namespace vantrel::testing
