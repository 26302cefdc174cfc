#pragma once
// One pass of audio through the system: the input is opened (a file or "-"
// for standard input), a RIFF/WAVE header is copied to the output chunk by
// chunk up to "data" (or the input is taken as raw PCM), the chain is primed
// with silence to learn its delay, every input sample goes through the
// engine, the delay is dropped at the start and flushed out at the end so
// the output has exactly as many samples as the input, each value is
// dithered to a 16-bit word (or kept as a float for the loudness passes),
// and whatever follows the samples is copied unchanged.
//
// Words in files and streams are 16-bit little-endian; audio words alternate
// left, right. A float sample is stored as two words, bits 16-31 first.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/stream_engine.h"

namespace vantrel {

// An open input or output: the stream, whether seeks work on it (files do;
// pipes and terminals do not, and are read and written in order anyway) and
// the name the messages show.
struct AudioFile {
    std::FILE* stream = nullptr;
    bool seekable = false;
    std::string name;
};

// Reads an input in blocks of 32,768 words, each block read at its own file
// offset, so that a file can be rewritten in place behind the reader.
class InputReader {
public:
    static constexpr int32_t kBlockWords = 32768;

    // Position, remaining count and file offset back to 0.
    void reset();

    // Delivers the next word; true when it came from the input. `rewind`
    // re-delivers the current block from its first word without touching
    // the file. Once the input is exhausted every call returns false.
    bool read_sample_word(uint16_t& word, AudioFile& file, bool rewind);

    int64_t file_offset() const { return file_offset_; }

private:
    std::array<uint16_t, kBlockWords> block_{};
    int32_t position_ = 0;      // index of the next word to deliver
    int64_t remaining_ = 0;     // words of the block not yet delivered (< 0 once exhausted)
    int64_t file_offset_ = 0;   // byte offset of the next block
};

// Collects output words and writes them in blocks of 32,768 words, each at
// its own file offset. A failed write is remembered; later words are
// dropped and the pass reports the failure.
class OutputBuffer {
public:
    static constexpr int32_t kBlockWords = 32768;

    void reset();
    void write_sample_word(uint16_t word, AudioFile& sink);
    // Writes the words collected so far; false when the write failed.
    bool flush_output(AudioFile& sink);
    bool failed() const { return failed_; }

private:
    void write_block(AudioFile& sink, int32_t words);

    std::array<uint16_t, kBlockWords> buffer_{};
    int32_t fill_index_ = 0;
    int64_t file_offset_ = 0;
    bool failed_ = false;
};

// The reader and the writer kept for the whole run; the loudness passes
// reuse them pass after pass.
struct AudioStreams {
    InputReader reader;
    OutputBuffer writer;
};

// Takes the values a pass writes (the loudness passes measure them).
class PassMeter {
public:
    virtual ~PassMeter() = default;
    virtual void push_sample(int rate, float value, int channel, int channel_count) = 0;
};

struct PassSettings {
    // Input: `input_stream` when set (the loudness passes' temporary file,
    // neither opened nor closed here), else the file `input_name` ("-" for
    // standard input).
    std::string input_name;
    std::FILE* input_stream = nullptr;
    bool float_input = false;
    // Output, in the same manner ("-" for standard output).
    std::string output_name;
    std::FILE* output_stream = nullptr;
    bool float_output = false;
    bool scaling_only = false;     // multiply by the gain instead of processing
    float scaling_gain = 1.0f;
    float output_factor = 1.0f;    // multiplies every value before it is written
    PassMeter* meter = nullptr;    // given every written value when set
    float sample_rate = 44100.0f;  // Hz
    bool quiet = false;
};

// Where the loudness passes step into a pass. The defaults do nothing and
// end the delay report with a line feed.
class PassHooks {
public:
    virtual ~PassHooks() = default;
    // After the header has been copied; may set the output factor.
    virtual void after_header(PassSettings& settings) {}
    // The text that ends the "DELAY: ..." report.
    virtual const char* delay_report_end() { return "\n"; }
    // After the samples and the flush, before the trailing copy.
    virtual void after_samples() {}
};

// The progress line of a pass. This one shows nothing.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Prints per 4096 samples (the screen refresh speed setting).
    virtual float refresh_speed() const { return 0.0f; }
    virtual void print_progress(int64_t bytes_read) {}
};


// Exit codes of a pass: 0 done, 1 the input cannot be read (or its header is
// broken), 2 the output cannot be written.
inline constexpr int kPassOk = 0;
inline constexpr int kPassInputError = 1;
inline constexpr int kPassOutputError = 2;

// Runs one pass; messages go to `console`.
int run_pass(AudioStreams& streams, StreamEngine& engine, PassSettings& settings, PassHooks& hooks,
             ProgressDisplay& progress, std::FILE* console);

// A uniformly distributed 16-bit random integer, 0..65535, from the main
// thread's 15-bit generator.
uint32_t dither_random16();

// The 16-bit word for value `v` plus dither `d` (already scaled): the sum is
// formed in double, rounded to float, clamped to the 16-bit range and
// rounded to the nearest integer (ties to even). `clamped` receives the
// value before the last rounding.
int16_t dithered_word(float v, double d, float& clamped);

}  // namespace vantrel
