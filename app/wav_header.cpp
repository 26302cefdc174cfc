/*
 * Walks RIFF chunks in three ways that share one layout: a four-character identifier, a 32-bit
 * size, then a body padded to an even length. read_wav_header pulls 16-bit words from a source,
 * stores them as it goes and stops at the "data" chunk, passing each format chunk's bytes to
 * check_format on the way. wave_format_chunk makes a similar walk over bytes already in memory,
 * and ChunkChain keeps its place between calls because it gets one word at a time. Within a word,
 * the low half is the earlier byte.
 */
#include "app/wav_header.h"

#include <cstdio>

namespace vantrel {

namespace {

constexpr uint16_t kFormatPcm = 0x0001;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kFormatChunkMin = 16;
constexpr uint32_t kExtensibleChunkMin = 40;
// The sub-format of an extensible chunk (bytes 24 to 39) after its 16-bit
// format code: the tail every standard sub-format shares.
constexpr uint8_t kSubformatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The id needs four characters. For "RIFF" the first word must be 0x4952: 'R' (0x52) low, 'I'
// (0x49) high.
bool is_id(const uint16_t words[2], const char* id) {
    return words[0] == (static_cast<uint8_t>(id[0]) | static_cast<uint8_t>(id[1]) << 8) &&
           words[1] == (static_cast<uint8_t>(id[2]) | static_cast<uint8_t>(id[3]) << 8);
}

std::string id_text(const uint16_t words[2]) {
    std::string text(4, '?');
    for (int i = 0; i < 4; ++i) {
        // Byte 3, for example, is the high half of word 1. An unprintable byte leaves the '?'
        // already in place, so the text keeps its four characters.
        const auto b = static_cast<unsigned char>(words[i / 2] >> (8 * (i % 2)));
        if (b >= 0x20 && b < 0x7F) text[static_cast<std::size_t>(i)] = static_cast<char>(b);
    }
    return text;
}

WavHeader broken(WavHeader h, std::string reason) {
    h.kind = WavHeader::Kind::Broken;
    h.error = std::move(reason);
    return h;
}

// The bytes of a format chunk's body: checks what the program can process
// and returns the reason when it cannot ("" when it can).
std::string check_format(const std::vector<uint8_t>& b, uint32_t& rate) {
    if (b.size() < kFormatChunkMin) return "the \"fmt \" chunk is shorter than 16 bytes";
    auto u16 = [&b](std::size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); };
    auto u32 = [&u16](std::size_t at) {
        return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
    };
    const uint16_t tag = u16(0);
    const uint16_t channels = u16(2);
    const uint16_t block_align = u16(12);
    const uint16_t bits = u16(14);
    bool pcm = tag == kFormatPcm;
    // Why an extensible chunk is not 16-bit PCM, for the message.
    char extensible_reason[96] = "";
    // pcm stays false here, so the refusal further down adds this reason. Bytes 18 to 39 are read
    // only in the other branch, which has at least 40 bytes.
    if (tag == kFormatExtensible && b.size() < kExtensibleChunkMin) {
        std::snprintf(extensible_reason, sizeof extensible_reason,
                      ": its \"fmt \" chunk holds %u bytes, not the 40 of that format",
                      static_cast<unsigned>(b.size()));
    } else if (tag == kFormatExtensible) {
        bool standard = true;
        for (int i = 0; i < 14; ++i)
            standard = standard && b[static_cast<std::size_t>(26 + i)] == kSubformatTail[i];
        const uint16_t valid_bits = u16(18);
        const uint16_t subformat = u16(24);
        // A valid-bits field of 0 is accepted like 16; a value such as 12 is not.
        pcm = standard && subformat == kFormatPcm && (valid_bits == 16 || valid_bits == 0);
        if (!standard) {
            std::snprintf(extensible_reason, sizeof extensible_reason,
                          ": its sub-format is not a standard one");
        } else if (subformat != kFormatPcm) {
            std::snprintf(extensible_reason, sizeof extensible_reason,
                          ": its sub-format is 0x%04x%s, not PCM", static_cast<unsigned>(subformat),
                          subformat == 3 ? " (float)" : "");
        } else if (!pcm && bits == 16) {
            std::snprintf(extensible_reason, sizeof extensible_reason,
                          ": %u of its bits are valid, not 16", static_cast<unsigned>(valid_bits));
        }
    }
    // Tested ahead of the general refusal, whose message would show a format, channel count and
    // depth that all look right. Two channels of two bytes make the 4.
    if (pcm && channels == 2 && bits == 16 && block_align != 4) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the \"fmt \" chunk gives a block align of %u bytes, where 16-bit PCM "
                      "stereo has 4",
                      static_cast<unsigned>(block_align));
        return text;
    }
    // Only 16-bit PCM stereo is taken: the chain reads every input as such,
    // so any other format copied through would come out as noise.
    if (!pcm || channels != 2 || bits != 16) {
        char text[320];
        std::snprintf(text, sizeof text,
                      "the audio is not 16-bit PCM stereo (format 0x%04x, %u channel%s, %u "
                      "bits%s); convert it to 16-bit PCM stereo first, as with: ffmpeg -i in.wav "
                      "-ac 2 -c:a pcm_s16le out.wav",
                      static_cast<unsigned>(tag), static_cast<unsigned>(channels),
                      channels == 1 ? "" : "s", static_cast<unsigned>(bits), extensible_reason);
        return text;
    }
    rate = u32(4);
    if (rate < static_cast<uint32_t>(kMinSampleRate) ||
        rate > static_cast<uint32_t>(kMaxSampleRate)) {
        char text[160];
        std::snprintf(text, sizeof text, "the sample rate of %u Hz lies outside %d to %d Hz",
                      static_cast<unsigned>(rate), kMinSampleRate, kMaxSampleRate);
        return text;
    }
    return "";
}

}  // namespace

WavHeader read_wav_header(const WordSource& next_word, int64_t input_words) {
    WavHeader h;
    uint16_t head[6] = {};
    bool complete = true;
    // The && stops asking the source after its first failure.
    for (uint16_t& w : head) complete = complete && next_word(w);
    if (!complete || !is_id(&head[0], "RIFF") || !is_id(&head[4], "WAVE")) return h;  // raw PCM

    h.words.assign(head, head + 6);
    bool have_format = false;
    for (;;) {
        uint16_t c[4];
        for (uint16_t& w : c) {
            if (!next_word(w))
                return broken(std::move(h), "the RIFF/WAVE header ends without a \"data\" chunk");
        }
        h.words.insert(h.words.end(), c, c + 4);
        const uint32_t size = static_cast<uint32_t>(c[2]) | static_cast<uint32_t>(c[3]) << 16;
        h.chunks.push_back(WavChunk{id_text(c), size});
        // Refers into the vector's storage. Moving h hands that storage over without relocating
        // the string, so the messages below can use id in the same call that moves h.
        const std::string& id = h.chunks.back().id;
        if (is_id(c, "data")) {
            if (!have_format) {
                return broken(
                    std::move(h),
                    "the RIFF/WAVE header has no \"fmt \" chunk before its \"data\" chunk");
            }
            h.kind = WavHeader::Kind::Wave;
            h.data_size = size;
            return h;
        }
        // An odd size includes its pad byte.
        const int64_t body_words = (static_cast<int64_t>(size) + 1) / 2;
        // The size was widened to 64 bits before rounding up, so 0xFFFFFFFF gives 2147483648 body
        // words instead of wrapping to 0. A 16-byte chunk right after the RIFF head ends at word 6
        // + 4 + 8 = 18, and an input of exactly 18 words passes this test.
        const int64_t end_words = static_cast<int64_t>(h.words.size()) + body_words;
        if (input_words >= 0 && end_words > input_words) {
            return broken(std::move(h),
                          "the RIFF/WAVE chunk \"" + id + "\" runs past the end of the input");
        }
        const std::size_t body_start = h.words.size();
        for (int64_t k = 0; k < body_words; ++k) {
            // Counts the word about to be read, so a total of exactly kMaxHeaderBytes passes.
            // Testing per word stops a huge stated size from filling memory when the input's
            // length is unknown.
            if (2 * (static_cast<int64_t>(h.words.size()) + 1) > kMaxHeaderBytes) {
                return broken(std::move(h),
                              "the RIFF/WAVE chunks before \"data\" are larger than 64 MB");
            }
            uint16_t w;
            if (!next_word(w)) {
                return broken(std::move(h),
                              "the RIFF/WAVE chunk \"" + id + "\" runs past the end of the input");
            }
            h.words.push_back(w);
        }
        if (is_id(c, "fmt ")) {
            std::vector<uint8_t> body;
            body.reserve(2 * static_cast<std::size_t>(body_words));
            for (std::size_t k = body_start; k < h.words.size(); ++k) {
                body.push_back(static_cast<uint8_t>(h.words[k]));
                body.push_back(static_cast<uint8_t>(h.words[k] >> 8));
            }
            // Drops the pad byte: a size of 17 was read as 9 words, 18 bytes, and check_format
            // must see 17.
            body.resize(size);
            if (std::string reason = check_format(body, h.sample_rate); !reason.empty()) {
                return broken(std::move(h), reason);
            }
            have_format = true;
        }
    }
}

std::string_view wave_format_chunk(std::string_view header) {
    const auto u32 = [header](std::size_t at) {
        uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(header[at + i])) << (8 * i);
        return v;
    };
    constexpr std::size_t kHead = 8;  // a chunk's identifier and size
    if (header.size() < 12 + kHead || header.substr(0, 4) != "RIFF" ||
        header.substr(8, 4) != "WAVE")
        return {};
    // Cannot wrap, since the test above requires 20 bytes. In a 44-byte header this is 36, and a
    // 16-byte format chunk at 12 ends at 12 + 8 + 16 = 36, where the walk has to stop.
    const std::size_t data_head = header.size() - kHead;
    std::string_view format;
    std::size_t at = 12;
    while (at < data_head) {
        const std::string_view id = header.substr(at, 4);
        // A "data" chunk met before the last eight bytes gives no result. The second test keeps
        // the size read below from reaching into the final head.
        if (id == "data" || at + kHead > data_head) return {};
        // An odd size is followed by its pad byte.
        const uint64_t end = uint64_t{at} + kHead + u32(at + 4) + u32(at + 4) % 2;
        if (end > data_head) return {};
        // The view leaves out the pad byte. It holds at least the eight head bytes, so empty()
        // still means no format chunk yet, even after one of size 0.
        if (id == "fmt " && format.empty()) format = header.substr(at, kHead + u32(at + 4));
        at = static_cast<std::size_t>(end);
    }
    if (at != data_head || header.substr(data_head, 4) != "data") return {};
    return format;
}

void ChunkChain::take(uint16_t word) {
    if (broken_) return;
    if (skip_ > 0) {
        --skip_;
        return;
    }
    head_[at_++] = word;
    if (at_ < 4) return;
    at_ = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned>(head_[i / 2] >> (8 * (i % 2))) & 0xFFu;
        // Nothing clears this flag: later calls return at once and whole() stays false.
        if (byte < 0x20 || byte > 0x7E) broken_ = true;
    }
    const uint32_t size = static_cast<uint32_t>(head_[2]) | static_cast<uint32_t>(head_[3]) << 16;
    // A size of 5 gives 3 words, the last holding the fifth byte and its pad; when only that one
    // is left, lacks_last_pad() is true. A size of 0 leaves nothing to skip, so a printable head
    // alone makes whole() true.
    skip_ = (int64_t{size} + 1) / 2;
    odd_size_ = size % 2 == 1;
}

}  // namespace vantrel
