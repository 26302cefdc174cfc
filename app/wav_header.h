#pragma once
// The header of an input, read and checked before anything is written: the
// RIFF/WAVE chunks up to "data" (every word kept, to be copied to the output
// unchanged), or the finding that the input is raw PCM.
//
// A RIFF/WAVE input is accepted only when its format chunk says 16-bit PCM
// stereo (plain PCM, or the extensible form with the PCM sub-format) at a
// sample rate the program supports, and a "data" chunk follows it; every
// chunk before "data" must lie inside the input. Anything else is refused
// with a reason, so audio is never processed as a format it is not.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Lowest and highest sample rate the program processes, in Hz.
inline constexpr int kMinSampleRate = 200;
inline constexpr int kMaxSampleRate = 768000;

// The words before the audio are kept in memory until the output opens; a
// header larger than this is refused (it only happens in hostile input).
inline constexpr int64_t kMaxHeaderBytes = int64_t{64} << 20;

struct WavChunk {
    std::string id;     // four characters, unprintable bytes as "?"
    uint32_t size = 0;  // as the chunk states it
};

struct WavHeader {
    enum class Kind {
        Raw,     // no RIFF/WAVE header: every word is audio
        Wave,    // a header to copy, then `data_size` bytes of audio
        Broken,  // refused: `error` says why
    };
    Kind kind = Kind::Raw;
    // Wave: every word from "RIFF" up to the data chunk's size; the data
    // chunk's size field is the last two words.
    std::vector<uint16_t> words;
    std::vector<WavChunk> chunks;  // in order, the data chunk last
    uint32_t data_size = 0;
    uint32_t sample_rate = 0;  // of the format chunk
    std::string error;         // Broken: the reason, for "Error reading file %s: <reason>"
};

// Where the header's words come from: true and the next word, or false at
// the end of the input (or when it cannot be read).
using WordSource = std::function<bool(uint16_t&)>;

// Reads the header. `input_words` is the input's length in words when it is
// known (a file), else -1: a chunk that would run past a known end is
// refused before it is read. For a raw input at most six words are taken
// (the caller delivers them again as audio).
WavHeader read_wav_header(const WordSource& next_word, int64_t input_words);

// The format chunk (its head and body) of `header`, the bytes from "RIFF" up
// to a "data" chunk's size as a file starts with them, when they are a
// RIFF/WAVE header: "RIFF" and "WAVE", then chunks that follow one another
// inside it, the "data" chunk's head its last eight bytes; the first "fmt "
// chunk among them. Empty when the bytes are no such header, or it has no
// format chunk. Two headers whose format chunks are the same bytes, their
// audio at the same offset, hold audio of one format.
std::string_view wave_format_chunk(std::string_view header);

// Follows words, as they are copied after the audio, as RIFF chunks: an
// identifier of four printable ASCII characters, a size, and that many
// bytes with the pad byte of an odd size. `whole` tells whether every word
// so far belonged to such chunks, the last one complete (no words at all
// count as whole): a trailer of chunks, not audio.
class ChunkChain {
public:
    void take(uint16_t word);
    bool whole() const { return !broken_ && at_ == 0 && skip_ == 0; }
    // Whether the words so far are such chunks but for the last word of
    // the last one, a chunk of odd size: the word that holds its last byte
    // and the pad byte. An input that ends in that byte lacks only the pad.
    bool lacks_last_pad() const { return !broken_ && at_ == 0 && skip_ == 1 && odd_size_; }

private:
    uint16_t head_[4] = {};
    int at_ = 0;             // words of the next chunk's head taken
    int64_t skip_ = 0;       // words of the current chunk's body still to come
    bool odd_size_ = false;  // of the current chunk
    bool broken_ = false;
};

}  // namespace vantrel
