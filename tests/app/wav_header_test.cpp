// The RIFF/WAVE header reader on its own: what it accepts, what it refuses
// and why, read as a file (length known) and as a stream. The inputs that
// the fuzz harness (fuzz/wav_header_fuzz.cpp) ever found failing stay here
// as cases.
#include "app/wav_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/wav_bytes.h"

namespace vantrel::testing {
namespace {

// Turns a byte string into the 16-bit little-endian words that the header reader pulls one at a
// time, and checks what the reader makes of them. The callback advances `taken`, so the tests see
// not only the verdict but how many bytes it cost to reach it. The length is passed in words, with
// -1 standing for a stream whose end shows only when the callback returns false. An odd last byte
// is never delivered in either mode. The last test feeds words straight to `ChunkChain`, which
// judges what follows a "data" chunk.
WavHeader read_bytes(const std::string& bytes, bool known_length, std::size_t& taken) {
    taken = 0;
    return read_wav_header(
        [&](uint16_t& w) {
            // Leaves `taken` unchanged when less than a whole word remains: the five bytes
            // "RIFF\x04" give two words, and `taken` ends at 4.
            if (taken + 2 > bytes.size()) return false;
            // Each byte goes through uint8_t first: where char is signed, a byte from 0x80 up
            // would otherwise widen to a negative number and overwrite the other half of the word.
            w = static_cast<uint16_t>(static_cast<uint8_t>(bytes[taken]) |
                                      static_cast<uint8_t>(bytes[taken + 1]) << 8);
            taken += 2;
            return true;
        },
        known_length ? static_cast<int64_t>(bytes.size() / 2) : -1);
}

// Each row runs in both modes and must give the same kind and the same reason, so a row belongs
// here only if knowing the length does not change the outcome.
TEST(WavHeaderReader, AcceptsOnlySixteenBitPcmStereoAndSaysWhyNot) {
    const std::string pcm(400, '\x11');
    const std::string list = chunk("LIST", "INFOabcd");
    struct Case {
        const char* name;
        std::string bytes;
        WavHeader::Kind kind;
        // Matched as a substring, so a row may quote just the words that set its refusal apart.
        std::string error;   // a part of the reason (Broken)
        // The size that the header claims, not the bytes present: the stream row expects
        // 0xFFFFFFFF although 400 bytes follow.
        uint32_t data_size;  // Wave
        uint32_t rate;       // Wave
    };
    using K = WavHeader::Kind;
    // Rows that append to the result of riff() leave its RIFF size short of the real end, and
    // those with a "data" chunk there must still read as Wave. The huge size, 0xFFFFFFF0, starts
    // at byte 20, where a 32-bit sum would wrap to 4 and seem to fit. In the 40-byte extensible
    // body the valid bits stand at offset 18, after the 16 plain bytes and the 2-byte extension
    // size; the sub-format fills bytes 24 to 39, so "XX" at 38 spoils only its tail.
    const Case cases[] = {
        {"canonical", riff(fmt_chunk() + chunk("data", pcm)), K::Wave, "", 400, 44100},
        {"chunks before the data",
         riff(list + fmt_chunk(48000) + chunk("junk", "") + chunk("data", pcm)), K::Wave, "", 400,
         48000},
        {"extensible PCM",
         riff(chunk("fmt ", fmt_body(1, 2, 96000, 16, true, 1)) + chunk("data", pcm)), K::Wave, "",
         400, 96000},
        {"a data size larger than the input (a stream)",
         riff(fmt_chunk()) + "data" + le32(0xFFFFFFFFu) + pcm, K::Wave, "", 0xFFFFFFFFu, 44100},
        {"a data size of 0", riff(fmt_chunk()) + "data" + le32(0) + pcm, K::Wave, "", 0, 44100},
        {"the lowest rate", riff(fmt_chunk(200) + chunk("data", pcm)), K::Wave, "", 400, 200},
        {"the highest rate", riff(fmt_chunk(768000) + chunk("data", pcm)), K::Wave, "", 400,
         768000},
        {"no signature", pcm, K::Raw, "", 0, 0},
        {"RIFF without WAVE", "RIFF" + le32(100) + "AVI " + pcm, K::Raw, "", 0, 0},
        {"fewer than twelve bytes", "RIFF\x04", K::Raw, "", 0, 0},
        {"nothing", "", K::Raw, "", 0, 0},
        {"no chunk", riff(""), K::Broken, "ends without a \"data\" chunk", 0, 0},
        {"a chunk header cut short", riff(fmt_chunk()) + "da", K::Broken,
         "ends without a \"data\" chunk", 0, 0},
        {"a chunk past the end", riff(fmt_chunk()) + "LIST" + le32(5000) + "abc", K::Broken,
         "the RIFF/WAVE chunk \"LIST\" runs past the end of the input", 0, 0},
        {"a huge chunk size", riff("") + "junk" + le32(0xFFFFFFF0u) + chunk("data", pcm), K::Broken,
         "runs past the end", 0, 0},
        {"an unprintable identifier",
         riff("\x01"
              "AB" +
              std::string(1, '\0') + le32(9000)),
         K::Broken, "the RIFF/WAVE chunk \"?AB?\" runs past", 0, 0},
        {"no format chunk", riff(chunk("data", pcm)), K::Broken,
         "has no \"fmt \" chunk before its \"data\" chunk", 0, 0},
        {"the format after the data", riff(chunk("data", pcm) + fmt_chunk()), K::Broken,
         "has no \"fmt \" chunk", 0, 0},
        {"a format chunk cut short",
         riff(chunk("fmt ", fmt_body(1, 2, 44100, 16).substr(0, 15)) + chunk("data", pcm)),
         K::Broken, "the \"fmt \" chunk is shorter than 16 bytes", 0, 0},
        {"mono", riff(chunk("fmt ", fmt_body(1, 1, 44100, 16)) + chunk("data", pcm)), K::Broken,
         "the audio is not 16-bit PCM stereo (format 0x0001, 1 channel, 16 bits); convert it to "
         "16-bit PCM stereo first, as with: ffmpeg -i in.wav -ac 2 -c:a pcm_s16le out.wav",
         0, 0},
        {"six channels", riff(chunk("fmt ", fmt_body(1, 6, 44100, 16)) + chunk("data", pcm)),
         K::Broken, "(format 0x0001, 6 channels, 16 bits)", 0, 0},
        {"8 bits", riff(chunk("fmt ", fmt_body(1, 2, 44100, 8)) + chunk("data", pcm)), K::Broken,
         "2 channels, 8 bits", 0, 0},
        {"24 bits", riff(chunk("fmt ", fmt_body(1, 2, 44100, 24)) + chunk("data", pcm)), K::Broken,
         "24 bits", 0, 0},
        {"float", riff(chunk("fmt ", fmt_body(3, 2, 44100, 32)) + chunk("data", pcm)), K::Broken,
         "format 0x0003", 0, 0},
        {"16-bit with a wrong block size",
         riff(chunk("fmt ", le16(1) + le16(2) + le32(44100) + le32(176400) + le16(2) + le16(16)) +
              chunk("data", pcm)),
         K::Broken,
         "the \"fmt \" chunk gives a block align of 2 bytes, where 16-bit PCM stereo has 4", 0, 0},
        // An extensible chunk that is not 16-bit PCM says why.
        {"extensible float",
         riff(chunk("fmt ", fmt_body(3, 2, 44100, 32, true, 3)) + chunk("data", pcm)), K::Broken,
         "(format 0xfffe, 2 channels, 32 bits: its sub-format is 0x0003 (float), not PCM); "
         "convert it",
         0, 0},
        {"extensible float of 16 bits",
         riff(chunk("fmt ", fmt_body(3, 2, 44100, 16, true, 3)) + chunk("data", pcm)), K::Broken,
         "(format 0xfffe, 2 channels, 16 bits: its sub-format is 0x0003 (float), not PCM)", 0, 0},
        {"extensible with 12 valid bits",
         riff(chunk("fmt ", fmt_body(1, 2, 44100, 16, true, 1).replace(18, 2, le16(12))) +
              chunk("data", pcm)),
         K::Broken, "(format 0xfffe, 2 channels, 16 bits: 12 of its bits are valid, not 16)", 0, 0},
        {"extensible with an unknown sub-format",
         riff(chunk("fmt ", fmt_body(1, 2, 44100, 16, true, 1).substr(0, 38) + "XX") +
              chunk("data", pcm)),
         K::Broken, "(format 0xfffe, 2 channels, 16 bits: its sub-format is not a standard one)", 0,
         0},
        {"extensible cut short",
         riff(chunk("fmt ", fmt_body(1, 2, 44100, 16, true, 1).substr(0, 30)) + chunk("data", pcm)),
         K::Broken,
         "(format 0xfffe, 2 channels, 16 bits: its \"fmt \" chunk holds 30 bytes, not the 40 of "
         "that format)",
         0, 0},
        {"a rate below the lowest", riff(fmt_chunk(199) + chunk("data", pcm)), K::Broken,
         "the sample rate of 199 Hz lies outside 200 to 768000 Hz", 0, 0},
        {"a rate above the highest", riff(fmt_chunk(768001) + chunk("data", pcm)), K::Broken,
         "768001 Hz", 0, 0},
        {"a second format chunk that is not PCM",
         riff(fmt_chunk() + chunk("fmt ", fmt_body(3, 2, 44100, 32)) + chunk("data", pcm)),
         K::Broken, "format 0x0003", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool known : {true, false}) {
            SCOPED_TRACE(known ? "as a file" : "as a stream");
            std::size_t taken = 0;
            const WavHeader h = read_bytes(c.bytes, known, taken);
            // Has to stop the test on a mismatch, since the switch picks its checks by the kind
            // that was read.
            ASSERT_EQ(h.kind, c.kind) << h.error;
            switch (h.kind) {
                case K::Raw:
                    // Twelve bytes hold "RIFF", the size and "WAVE", which is all the reader may
                    // consume before it decides that the input is raw.
                    EXPECT_LE(taken, 12u);
                    EXPECT_TRUE(h.words.empty());
                    break;
                case K::Wave:
                    EXPECT_EQ(h.data_size, c.data_size);
                    EXPECT_EQ(h.sample_rate, c.rate);
                    // The reader must hand back every word it took and take none of the audio. For
                    // the canonical row that is 12 + 24 + 8 = 44 bytes, or 22 words.
                    EXPECT_EQ(2 * h.words.size(), taken)
                        << "the header ends at the data chunk's size";
                    EXPECT_EQ(h.chunks.back().id, "data");
                    break;
                case K::Broken:
                    EXPECT_NE(h.error.find(c.error), std::string::npos) << h.error;
                    break;
            }
        }
    }
}

TEST(WavHeaderReader, AChunkPastAKnownEndIsRefusedBeforeItIsRead) {
    // As a file the reader stops at the chunk header; as a stream it reads
    // what there is.
    const std::string bytes =
        riff(fmt_chunk()) + "LIST" + le32(0x7FFFFFF0u) + std::string(3000, 'x');
    std::size_t from_file = 0, from_stream = 0;
    // The same bytes are refused in both modes; only the amount read before the refusal differs.
    EXPECT_EQ(read_bytes(bytes, true, from_file).kind, WavHeader::Kind::Broken);
    EXPECT_EQ(read_bytes(bytes, false, from_stream).kind, WavHeader::Kind::Broken);
    // 12 bytes of RIFF header, 24 of format chunk and the 8 of the LIST header; none of the body
    // is read.
    EXPECT_EQ(from_file, 44u);
    // All 3044 bytes: without a length, the shortfall shows only when the words run out.
    EXPECT_EQ(from_stream, bytes.size());
}

TEST(WavHeaderReader, WordsBeforeTheAudioAreHeldToSixtyFourMegabytes) {
    // They are kept until the output opens: a stream whose chunks before
    // "data" would pass that is refused once it has.
    const uint32_t size = (66u << 20);
    // The LIST chunk is complete and a "data" chunk follows it, so the refusal can come only from
    // the limit and not from a cut input.
    const std::string bytes =
        riff(fmt_chunk()) + "LIST" + le32(size) + std::string(size, 'x') + chunk("data", "ab");
    std::size_t taken = 0;
    const WavHeader h = read_bytes(bytes, false, taken);
    EXPECT_EQ(h.kind, WavHeader::Kind::Broken);
    EXPECT_EQ(h.error, "the RIFF/WAVE chunks before \"data\" are larger than 64 MB");
    // Reading stops exactly at the limit, inside the 66 MB body, so what is held in memory does
    // not grow with the size that the chunk claims.
    EXPECT_EQ(taken, static_cast<std::size_t>(kMaxHeaderBytes));
}

TEST(ChunkChain, WordsAfterTheAudioReadAsWholeChunksOrNot) {
    // What follows a "data" chunk that claims no audio: the chunks of an
    // empty recording, or the audio of a header never finished. And
    // whether an input that ends in a byte no word holds ends in the last
    // byte of a chunk whose writer left out its pad byte.
    struct Case {
        const char* name;
        std::string bytes;  // an even number
        bool whole;
        // True where the words stop one byte short of an odd-sized body. With a size of 5 and
        // "1234" present, one more byte completes the chunk and only the pad is missing; with 6 or
        // 7, one more byte is either not allowed for or not enough.
        bool lacks_last_pad;
    };
    // The 70001-byte chunk has a size above 65535, so it reads as whole only if both words of the
    // size field are used.
    const Case cases[] = {
        {"nothing", "", true, false},
        {"one chunk with its pad byte", chunk("LIST", "xyz"), true, false},
        {"two chunks", chunk("LIST", "ab") + chunk("id3 ", std::string(70001, 'i')), true, false},
        {"an empty chunk", chunk("junk", ""), true, false},
        {"a chunk cut short", chunk("LIST", "abcdef").substr(0, 12), false, false},
        {"a chunk head cut short", chunk("LIST", "ab") + "LI", false, false},
        {"an identifier that is not text",
         chunk(std::string("\x01"
                           "AB\0",
                           4),
               "q"),
         false, false},
        {"audio", pcm_bytes({1200, -1200, 3000, -3000, 20000, -20000}), false, false},
        {"silence", std::string(64, '\0'), false, false},
        // The input's odd last byte would be the chunk's last.
        {"a chunk of 5 bytes but its last", "junk" + le32(5) + "1234", false, true},
        {"a chunk of 1 byte but its last", chunk("LIST", "ab") + "junk" + le32(1), false, true},
        {"a chunk of 6 bytes but its last two", "junk" + le32(6) + "1234", false, false},
        {"a chunk of 7 bytes but its last three", "junk" + le32(7) + "1234", false, false},
        {"audio but a byte", pcm_bytes({1200, -1200, 3000}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain gathers state from word to word, so each row needs a new one; the empty row
        // asks for its verdict before any word was taken.
        ChunkChain chain;
        // Steps through whole words, so a row of odd length would silently lose its last byte.
        // That is why the rows that stand for an odd input leave that byte out themselves.
        for (std::size_t i = 0; i + 1 < c.bytes.size(); i += 2)
            chain.take(static_cast<uint16_t>(static_cast<uint8_t>(c.bytes[i]) |
                                             static_cast<uint8_t>(c.bytes[i + 1]) << 8));
        EXPECT_EQ(chain.whole(), c.whole);
        EXPECT_EQ(chain.lacks_last_pad(), c.lacks_last_pad);
    }
}

}  // namespace
}  // namespace vantrel::testing
