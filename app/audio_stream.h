#pragma once
// One pass of audio through the system: the input is opened (a file or "-"
// for standard input) and its RIFF/WAVE header read and checked up to
// "data" (or the input is taken as raw PCM); only then is the output opened
// and the header copied to it; the chain is primed with silence to learn its
// delay, every input sample goes through the engine, the delay is dropped at
// the start and flushed out at the end so the output has exactly as many
// samples as the input, each value is dithered to a 16-bit word (or kept as
// a float for the loudness passes), and whatever follows the samples is
// copied unchanged (a last chunk whose writer left out its pad byte gets
// it, so that no byte of the chunk is lost).
//
// A RIFF/WAVE input gives exactly the samples its "data" chunk declares (or
// fewer, when the input ends first), files and pipes alike; a raw input gives
// all of its samples. When a seekable output's samples differ from what its
// copied header declares, the header's "data" size is made to match them;
// its RIFF size is made what the file holds, whatever the input's said.
//
// While a RIFF/WAVE file output is written its header's sizes say what the
// file holds so far (a new file is created holding the header, which claims
// no audio, so that no file of the name ever lacks it; after each
// block the sizes are set to the whole frames on the disk), so that a file
// cut at any moment, a kill included, never claims more than it holds;
// once the pass ends the header holds its final sizes. A standard output
// that is a regular file the pass writes from its start (`> out.wav`) is
// written in the same way (but never removed); a pipe, or a file opened
// for appending, gets the header as it is but for its RIFF size, which
// counts what the output will hold as far as that is known before the
// samples.
//
// A file output is locked while it is written (lock_for_writing): a pass
// refuses a file that another run holds, before anything is written to it.
//
// A pass that ends early (a stop signal, a read or write error, processing
// that stopped) keeps what it has written: a seekable output is cut to whole
// frames and its header sizes made to match them. An output the pass created
// and wrote no sample to is removed; an existing output it never wrote to is
// left as it was (it is emptied by the first write, not when it is opened).
//
// No cut or removal ever goes over what another program wrote into the
// output file during the run: a file that grew past both what it held when
// the run found it and the run's own output is left as it stands, its
// header's sizes no longer set while the run writes. Once it ends, the
// pass's last size write makes the bytes at the header's place cover the
// file as it stands where they are still a RIFF/WAVE header of the pass's
// format (its own header, or another run's), so that a reader reads every
// byte; other bytes there are left as they stand. The console says which.
//
// Words in files and streams are 16-bit little-endian; audio words alternate
// left, right. A float sample is stored as two words, bits 16-31 first.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/stream_engine.h"
#include "platform/random.h"

namespace vantrel {

// An open input or output: the stream, whether seeks work on it (files do;
// pipes and terminals do not, and are read and written in order anyway) and
// the name the messages show. The reader and the writer use the stream's
// descriptor directly, never its buffer.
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

    // Position, remaining count, file offset and failure back to 0.
    void reset();

    // Delivers the next word; true when it came from the input. `rewind`
    // re-delivers the current block from its first word without touching
    // the file. Once the input is exhausted, or cannot be read, every call
    // returns false. A stop signal ends a block read early.
    bool read_sample_word(uint16_t& word, AudioFile& file, bool rewind) {
        // Within a block that has words left: the next one, without a call.
        if (!rewind && position_ != 0 && remaining_ >= 1) {
            word = block_[static_cast<std::size_t>(position_)];
            position_ = position_ == kBlockWords - 1 ? 0 : position_ + 1;
            --remaining_;
            return true;
        }
        return read_word_at_block_edge(word, file, rewind);
    }

    // True once a read failed (not merely reached the end); `error` is
    // then the system's error number of the failed read.
    bool failed() const { return failed_; }
    int error() const { return error_; }
    // True once the input has ended in a byte that no word holds (its
    // length is odd): that byte is never delivered as a word.
    bool odd_byte_left_out() const { return odd_byte_; }
    // Hands over that byte, once the input has ended in it: true and the
    // byte, and the input no longer counts as ending in a byte left out.
    bool take_odd_byte(uint8_t& byte) {
        if (!odd_byte_) return false;
        byte = odd_byte_value_;
        odd_byte_ = false;
        return true;
    }

private:
    // read_sample_word at a block's start, for a rewind or once the words
    // run out.
    bool read_word_at_block_edge(uint16_t& word, AudioFile& file, bool rewind);

    std::array<uint16_t, kBlockWords> block_{};
    int32_t position_ = 0;     // index of the next word to deliver
    int64_t remaining_ = 0;    // words of the block not yet delivered (< 0 once exhausted)
    int64_t file_offset_ = 0;  // byte offset of the next block
    bool failed_ = false;
    int error_ = 0;
    bool odd_byte_ = false;
    uint8_t odd_byte_value_ = 0;
};

// A regular file as the run found it: which file it is, and its size then.
struct FileFound {
    bool found = false;  // false: no regular file was found
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;  // bytes
};

// Collects output words and writes them in blocks of 32,768 words, each at
// its own file offset. A failed write is remembered; later words are
// dropped and the pass reports the failure.
class OutputBuffer {
public:
    static constexpr int32_t kBlockWords = 32768;

    // Fill index, offsets and failure back to 0. `empty_first`: the sink is
    // an existing file to be emptied right before the first write.
    // `size_found`: the sink is the user's regular file, which held that
    // many bytes when the run found it (-1: a pipe, a device, or a file of
    // the run's own, such as the loudness passes' temporary file): it is
    // cut, and its header sizes set, only while no other writer has written
    // into it (another_writer_wrote).
    void reset(bool empty_first = false, int64_t size_found = -1);
    void write_sample_word(uint16_t word, AudioFile& sink) {
        // Until the block is full: collected, without a call.
        if (fill_index_ != kBlockWords - 1) {
            buffer_[static_cast<std::size_t>(fill_index_)] = word;
            ++fill_index_;
            return;
        }
        write_last_word_of_block(word, sink);
    }
    // Writes the words collected so far; false when the write failed.
    bool flush_output(AudioFile& sink);
    // Drops the last `words` collected words (at most what is collected).
    void drop_last(int32_t words) { fill_index_ -= std::min(words, fill_index_); }
    bool failed() const { return failed_; }
    // The system's error number of the failed write (0: none known).
    int error() const { return error_; }
    // Whether anything reached the sink, and the end of what did (bytes
    // from the start of the sink; for a stream, bytes written in all).
    bool wrote_anything() const { return wrote_; }
    int64_t written_end() const { return written_end_; }

    // Whether another writer has written into the user's file `sink` during
    // the run: it is larger than both what it held when the run found it
    // (or where the run last cut it) and the furthest byte the run wrote
    // (for a file written in order, where its descriptor stands). Looked at
    // anew on every call until it is true; then true for the rest of the
    // pass. Always false for a sink reset without a size.
    bool another_writer_wrote(const AudioFile& sink);
    // Whether that was found at any call or cut so far.
    bool other_writer_seen() const { return other_writer_; }
    // Cuts the regular file `sink` at byte `end` when it is longer, unless
    // another writer has written into it (see above): it is then left as it
    // stands. False, with errno, when the cut failed.
    bool cut_file_end(const AudioFile& sink, int64_t end);

    // A RIFF/WAVE file output whose samples start at byte `data_start`:
    // after every block the header's RIFF and "data" sizes are set to what
    // the file then holds (whole frames of `frame_bytes`), so that a file
    // cut at any moment, even by a kill, never claims more than it holds.
    void track_wave_sizes(int64_t data_start, int32_t frame_bytes);
    // The samples end at byte `end`: what follows them is counted in the
    // RIFF size only.
    void set_samples_end(int64_t end) { samples_end_ = end; }

private:
    // write_sample_word of the block's last word: the block goes out.
    void write_last_word_of_block(uint16_t word, AudioFile& sink);
    void write_block(AudioFile& sink, int32_t words);
    // The sizes of a tracked header for what the sink holds.
    void write_held_sizes(const AudioFile& sink);
    // The furthest byte the run wrote into `sink` (see another_writer_wrote);
    // -1 when it cannot be told.
    int64_t own_end(const AudioFile& sink) const;
    // Whether a user's file of `size` bytes grew past both its size as found
    // and `own_end`.
    bool grown_by_another(int64_t size, int64_t own_end) const;
    // Remembers the first failure and its error number.
    void fail(int error) {
        if (!failed_) error_ = error;
        failed_ = true;
    }

    std::array<uint16_t, kBlockWords> buffer_{};
    int32_t fill_index_ = 0;
    int64_t file_offset_ = 0;
    bool failed_ = false;
    int error_ = 0;
    bool empty_first_ = false;
    // The user's file's size as the run found it, then where the run cut
    // it; -1: a sink whose growth is not looked at.
    int64_t size_left_ = -1;
    bool other_writer_ = false;  // another writer has written into the sink
    bool wrote_ = false;
    int64_t written_end_ = 0;
    int64_t data_start_ = -1;  // of a tracked header; -1: none
    int32_t frame_bytes_ = 4;
    int64_t samples_end_ = -1;  // -1 until the samples are complete
    // The tracked header's sizes as last written (-1: none yet).
    int64_t riff_set_ = -1;
    int64_t data_set_ = -1;
};

// The reader and the writer kept for the whole run; the loudness passes
// reuse them pass after pass. `random` is the run's generator: the output
// dither draws from it, and the loudness passes' meter in turn with it, so
// every run starts from the same seed, as a fresh program does.
struct AudioStreams {
    InputReader reader;
    OutputBuffer writer;
    Rand15 random{1};
};

// Takes the values a pass writes (the loudness passes measure them).
class PassMeter {
public:
    virtual ~PassMeter() = default;
    virtual void push_sample(int rate, float value, int channel, int channel_count) = 0;
};

// A measuring tap: another output of the engine, written in place of the
// programme as a 16-bit stereo RIFF/WAVE file at its own rate. It gives a
// whole number of its frames per input frame.
class OutputTap {
public:
    virtual ~OutputTap() = default;
    // Frames of the tapped output per input frame (1 to 4), known once the
    // engine has taken its first samples.
    virtual int32_t frames_per_frame() const = 0;
    // The tapped frames that belong to the frame the engine returned last
    // (its right channel processed): frames_per_frame() values of the tapped
    // output's channel 0.
    virtual const float* frames() const = 0;
};

struct PassSettings {
    // Input: `input_stream` when set (the loudness passes' temporary file,
    // neither opened nor closed here), else the file `input_name` ("-" for
    // standard input).
    std::string input_name;
    std::FILE* input_stream = nullptr;
    bool float_input = false;
    // The input stands for one that ended in a byte no word holds (the
    // loudness passes' temporary file of such an input): the console tells
    // of it as of the pass's own input's.
    bool odd_byte_left_out = false;
    // Output, in the same manner ("-" for standard output).
    std::string output_name;
    std::FILE* output_stream = nullptr;
    // What a failed write calls `output_stream` (the temporary file's own
    // name; empty: `output_name`). Its owner says what the output holds.
    std::string output_stream_name;
    // The file the output reached when the run started (the stream its
    // caller gave it for "-", the file its name led to): when the pass
    // opens that same file, its size then is what the file held before the
    // run, and what it grew by since is another program's.
    FileFound output_at_start;
    bool float_output = false;
    // When set, a pass that writes `output_stream` keeps here the line on
    // what the output gets of an input that ends early, and a pass that
    // writes the output tells the line kept, once the output is written.
    std::string* output_note = nullptr;
    bool scaling_only = false;  // multiply by the gain instead of processing
    float scaling_gain = 1.0f;
    float output_factor = 1.0f;  // multiplies every value before it is written
    PassMeter* meter = nullptr;  // given every written value when set
    // When set, the output is the tap's signal (its channel 0 on both
    // channels) at the tapped rate, behind a header of its own (the input's
    // chunks before the audio, with a format chunk of its own); the engine
    // is primed before the output opens so that the rate is known.
    OutputTap* tap = nullptr;
    // Hz. Unless `sample_rate_given`, a RIFF/WAVE input's own rate replaces
    // it; when given and different, the console says so (when
    // `report_rate_difference`, and not in quiet passes).
    float sample_rate = 44100.0f;
    bool sample_rate_given = false;
    bool report_rate_difference = true;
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
    // After the first run of the priming (the engine has configured itself
    // for the stream): `primed_samples` silent samples at `rate` Hz go in
    // before the input's first sample.
    virtual void priming_begins(float rate, int64_t primed_samples) {}
    // After the chain has been primed: the input's first sample goes in
    // next, after `primed_samples` silent samples at `rate` Hz.
    virtual void input_begins(float rate, int64_t primed_samples) {}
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
// broken or not of a format the program processes), 2 the output cannot be
// written whole; a pass ended by a stop signal returns kPassStopped (the
// program then ends by that signal).
inline constexpr int kPassOk = 0;
inline constexpr int kPassInputError = 1;
inline constexpr int kPassOutputError = 2;
inline constexpr int kPassStopped = 3;

// Runs one pass; messages go to `console`. An exception inside the pass
// (an allocation failure) ends it as processing that stopped.
int run_pass(AudioStreams& streams, StreamEngine& engine, PassSettings& settings, PassHooks& hooks,
             ProgressDisplay& progress, std::FILE* console);

// A uniformly distributed 16-bit random integer, 0..65535, from two draws
// of the run's 15-bit generator.
uint32_t dither_random16(Rand15& random);

// The dither of a 16-bit sample, in [-0.475, 0.475): the same amplitude for
// every sample, the flushed tail included, so a sample's word never depends
// on where the chain's delay puts the end of the sample loop, and an integer
// value never changes.
double next_dither(Rand15& random);

// The 16-bit word for value `v` plus dither `d` (already scaled): the sum is
// formed in double, rounded to float, clamped to the 16-bit range and
// rounded to the nearest integer (ties to even). `clamped` receives the
// value before the last rounding.
int16_t dithered_word(float v, double d, float& clamped);

// The system's reason for a file error (error number `error`, none for 0)
// on its own line after the error, as in "'nodir/o.wav': No such file or
// directory.", and for a link that leads nowhere a line that says where it
// leads.
void report_file_reason(std::FILE* console, const char* name, int error);

// What a stop before the output `name` was opened leaves of it, on the
// console: "... is left as it was." when it exists, else "Nothing is
// written to ...". Nothing for standard output ("-").
void report_output_untouched(std::FILE* console, const std::string& name);

// An output `name` that could not be made (error number `error`):
// "Error writing file ...", the reason (another run writing it, with
// EWOULDBLOCK, or the system's), then what is on disk
// (report_output_untouched).
void report_output_not_made(std::FILE* console, const std::string& name, int error);

// Writes `count` copies of `c` to `out` (nothing for a count of 0 or less):
// the backspaces and blanks that wipe a message from the console line.
void write_repeated(std::FILE* out, char c, int count);

}  // namespace vantrel
