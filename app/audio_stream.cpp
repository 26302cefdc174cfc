#include "app/audio_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/wav_header.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/shown_text.h"
#include "platform/signals.h"

namespace vantrel {

static_assert(std::endian::native == std::endian::little,
              "audio words are read and written as little-endian memory");

namespace {

constexpr int64_t kBlockBytes = 65536;
constexpr int kPrimingSamples = 65536;  // 32,768 silent stereo pairs
constexpr int kTickInterval = 2048;
constexpr int kProgressInterval = 4096;
// The most samples the engine takes in one call.
constexpr int kRunSamples = kProgressInterval;
constexpr double kDitherScale = 0.95;   // |d| < 0.475: an integer sample never changes
constexpr int64_t kRiffSizeOffset = 4;  // bytes
constexpr int64_t kMaxChunkSize = 0xFFFFFFFFLL;
constexpr uint32_t kUnknownDataSize = 0xFFFFFFFFu;  // a stream's placeholder: length unknown

const char* shown_name(const std::string& name, const char* stream_name) {
    return name == "-" ? stream_name : name.c_str();
}

int descriptor(const AudioFile& file) {
    return file.stream != nullptr ? ::fileno(file.stream) : -1;
}

// Writes a 32-bit little-endian size field at `offset` of a seekable sink.
bool patch_size(const AudioFile& sink, int64_t offset, int64_t value) {
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    const ssize_t w = ::pwrite(descriptor(sink), bytes, 4, static_cast<off_t>(offset));
    if (w >= 0 && w != 4) errno = ENOSPC;
    return w == 4;
}

// Reads the first `bytes.size()` bytes of the file open on `fd`, which may
// be open for writing only (a shell's `>`): it is then read through a
// descriptor opened anew on it. The bytes read (fewer at the file's end), or
// -1 with errno.
int64_t read_file_start(int fd, std::string& bytes) {
    const ssize_t r = ::pread(fd, bytes.data(), bytes.size(), 0);
    if (r >= 0 || errno != EBADF) return r;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int reader = ::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (reader < 0) return -1;
    struct stat mine {};
    struct stat read {};
    int64_t got = -1;
    int reason = ENOENT;  // not the file the output is written into
    if (::fstat(fd, &mine) != 0 || ::fstat(reader, &read) != 0) {
        reason = errno;
    } else if (mine.st_dev == read.st_dev && mine.st_ino == read.st_ino) {
        got = ::pread(reader, bytes.data(), bytes.size(), 0);
        reason = errno;
    }
    ::close(reader);
    errno = reason;
    return got;
}

// Writes `bytes` at the start of `fd`; false with errno when they could not
// all be written (ENOSPC for a write cut short).
bool write_at_start(int fd, const std::vector<uint8_t>& bytes) {
    const ssize_t w = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    if (w == static_cast<ssize_t>(bytes.size())) return true;
    if (w >= 0) errno = ENOSPC;
    return false;
}

// Creates the file `name`, which must not exist yet, holding `bytes`, so
// that it never appears without them: they are written into an unnamed file
// in its folder, which then gets the name; where the file system has no
// unnamed files, the file is created and they are written at once (and it
// is removed again when they cannot be). The new file is locked as being
// written (lock_for_writing) before another run can find it. The
// descriptor, or -1 with errno (EEXIST: the name exists; EWOULDBLOCK:
// another run locked the new file first).
int create_holding(const std::string& name, const std::vector<uint8_t>& bytes) {
#ifdef O_TMPFILE
    if (!bytes.empty()) {
        const std::size_t slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : name.substr(0, slash);
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Nameless, the file is this run's alone: the lock is free.
            static_cast<void>(lock_for_writing(fd));
            const std::string self = "/proc/self/fd/" + std::to_string(fd);
            const bool written = write_at_start(fd, bytes);
            if (written &&
                ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return fd;
            const int reason = errno;
            ::close(fd);
            // A full disk or a file-size limit fails the file by any road.
            if (!written || reason == EEXIST) {
                errno = reason;
                return -1;
            }
        }
    }
#endif
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    int reason = 0;
    if (!lock_for_writing(fd)) {
        reason = EWOULDBLOCK;  // the file is the other run's now
    } else if (!bytes.empty() && !write_at_start(fd, bytes)) {
        reason = errno;
        ::unlink(name.c_str());
    }
    if (reason == 0) return fd;
    ::close(fd);
    errno = reason;
    return -1;
}

// Whether standard output is a regular file that the run writes from its
// start (`> out.wav`), so that its header sizes can be made right as a named
// output's are. One opened for appending, or already written to (its
// position past the start), is written in order, as a pipe is.
bool standard_output_is_own_file() {
    struct stat st {};
    if (::fstat(STDOUT_FILENO, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    return flags >= 0 && (flags & O_APPEND) == 0 && ::lseek(STDOUT_FILENO, 0, SEEK_CUR) == 0;
}

// The pass's open files and the state its steps share.
class Pass {
public:
    Pass(AudioStreams& streams, StreamEngine& engine, PassSettings& settings, PassHooks& hooks,
         ProgressDisplay& progress, std::FILE* console)
        : reader_(streams.reader),
          writer_(streams.writer),
          random_(streams.random),
          engine_(engine),
          s_(settings),
          hooks_(hooks),
          progress_(progress),
          console_(console) {}

    ~Pass() { close_files(); }

    int run();
    // Ends the pass after an exception in it.
    int fail(const char* what);

private:
    int open_input();
    int read_header();
    // Whether the header's "data" size is a stream's placeholder: the
    // samples go on until the input ends.
    bool length_unknown() const {
        return header_.kind == WavHeader::Kind::Wave && header_.data_size == kUnknownDataSize;
    }
    int open_output();
    // What the user's regular file open on `fd` held when the run found it:
    // its size now, or when it is the file the output reached at the run's
    // start, its size then if that was less; -1 for anything but a regular
    // file, and for one opened for appending, which is never cut nor given
    // sizes.
    int64_t size_found(int fd) const;
    bool read_sample(float& x);
    void write_value(float v, int64_t n);
    // The values for processed sample n: the sample, or with a tap the
    // tapped frames of the frame when n is its right channel.
    void emit(float y, int64_t n);
    // Primes the chain with silence and reports its delay.
    int64_t prime();
    // The last stream sample of the run that starts at `n`: a lone sample
    // when `n` is a right channel (so that every stop check falls between
    // whole frames), otherwise at most kRunSamples samples and never past
    // `last_allowed`. With a tap every sample is its own run: the tapped
    // frames are read after each frame.
    int64_t run_end(int64_t n, int64_t last_allowed) const;
    // Feeds `count` silent samples from stream sample `n` on through the
    // engine, without a tick, into run_.
    // The engine's processing of the run's first `count` samples, the
    // stream's samples from `n` on; false when a stop signal cut the
    // engine's wait for a block short (the samples are not to go out).
    bool process(int64_t n, int32_t count, int32_t tick_interval);
    // The same for `count` samples of silence.
    bool feed_silence(int64_t n, int32_t count);
    // The tapped output's own header: 16-bit stereo at the tapped rate.
    void make_tap_header();
    // The bytes after the input's samples (the chunks after its data) that
    // the pass copies after its own, as far as they are known before the
    // samples: those of an input file of known size, else those the
    // input's RIFF size counts; 0 when neither tells (a RIFF size of 0).
    // An odd count ends in a byte no word holds: with the pad byte that
    // copy_odd_end gives it, or left out.
    int64_t trailer_bytes_ahead() const;
    // The RIFF size of a header that goes out before the samples (into a
    // stream), for a header of `header_bytes` and `data_bytes` of samples:
    // what the output will hold, as far as it is known then (see the
    // definition); -1 when nothing tells it.
    int64_t riff_size_known_ahead(int64_t header_bytes, int64_t data_bytes) const;
    // The samples the pass will read, as far as it knows before it reads
    // them: those the header declares, or fewer when the input file ends
    // first.
    int64_t samples_ahead() const;
    // After the words that follow the samples: a byte that no word holds
    // at the input's end goes out with a pad byte when it is a chunk's
    // last (see the definition); true when it did.
    bool copy_odd_end();
    void show_progress(int64_t bytes);
    // The progress line of all the samples, then wiped for what follows.
    void show_last_progress();
    // The ways a pass ends before its end: each says why on the console,
    // keeps what was written (end_early) and returns the pass's code.
    int input_failure();
    // `error`: the system's error number of a failure outside the writer's
    // blocks (a header size, the closing); 0: the writer's own.
    int output_failure(int error = 0);
    int processing_failure(const char* reason);
    // A stop signal's line starts a line of its own: an open console line
    // is ended first.
    int stopped();
    void end_open_line();
    void end_early();
    // After end_early: what the output holds now, on the console; `cause`
    // ends the pass ("the error", "the stop signal").
    void report_what_is_left(const char* cause = "the error") const;
    // The line on an output file that another program wrote into during the
    // run, in a quiet run too.
    void report_other_writer() const;
    // Notes an input that ends before its declared length (`read` samples
    // in it), and what the output gets.
    void report_short_input(int64_t read) const;
    // Whether the output the user gets is a file whose header is set to
    // what it holds at the end (not a stream).
    bool output_header_is_set() const;
    // The normal end: the trailer is copied, the header sizes made right,
    // the file ended where the output ends and the files closed.
    int finish();
    // A regular file that the pass writes and that is not opened for
    // appending ends where what the pass wrote ends: what an existing file
    // held past that point goes, as a copy into it leaves it (one reached
    // through a standard output opened with `1<>`, written from its start
    // or after what was written through it before; one that got nothing).
    // A file opened for appending keeps what it held, and a pipe or a
    // device is no file to cut. False (errno) when the file could not be
    // cut.
    bool end_file_at_output_end();
    void report_chunks() const;
    // After the normal end: a "data" chunk that claims no audio (a
    // recorder's header never finished) leaves the audio after it copied
    // as it is, and the console says so, in a quiet run too. What reads as
    // whole chunks after it (an empty recording's LIST) is not told. An odd
    // last byte, which no word holds and the output lacks, is told too.
    void report_unprocessed_data() const;
    // Byte offset of the samples in the output (0 without a header).
    int64_t wave_data_start() const;
    // Writes the header's "data" and RIFF sizes for `samples` samples and
    // `trailer_words` words after them; false when a write failed.
    bool patch_sizes(int64_t samples, int64_t trailer_words);
    // Hands the header to the writer. A file output's header goes out
    // claiming no audio, its sizes then following what the file holds.
    void write_header();
    // Whether the header's sizes follow what an output the pass opened
    // holds: a RIFF/WAVE file output of 16-bit samples (`seekable`: the
    // output is a file).
    bool tracks_sizes(bool seekable) const;
    // The header with sizes that claim no audio.
    std::vector<uint16_t> header_claiming_no_audio() const;
    // The header's sizes once the pass is complete: the RIFF size what the
    // file holds, the "data" size the copied header's when it holds, else
    // the one the samples give (each kept as it was when the right one is
    // more than the field can state).
    bool write_final_sizes();
    // The last size write in a file that another program wrote into during
    // the run (see the definition); false (errno) when a size could not be
    // written.
    bool cover_file_as_it_stands();
    // Whether the input ended in a byte that no word holds (the loudness
    // passes' temporary file stands for such an input).
    bool odd_byte_left_out() const { return reader_.odd_byte_left_out() || s_.odd_byte_left_out; }
    void leave_out_half_sample();
    // The console line on a rate given with -r that differs from the
    // input file's (when it does, and the pass tells it).
    void report_rate_given() const;
    bool close_files();

    InputReader& reader_;
    OutputBuffer& writer_;
    Rand15& random_;  // the run's: the dither's draws
    StreamEngine& engine_;
    PassSettings& s_;
    PassHooks& hooks_;
    ProgressDisplay& progress_;
    std::FILE* console_;

    AudioFile in_;
    AudioFile out_;
    bool own_input_ = false;
    bool own_output_ = false;
    bool created_output_ = false;  // the output file did not exist before this pass
    bool sized_input_ = false;     // a file: its size is known
    int64_t input_size_ = 0;       // bytes, when sized
    // Where the input's samples end, a pad byte with them.
    int64_t input_samples_end_ = 0;
    // Where they start: the bytes of the input's header.
    int64_t input_data_start_ = 0;
    WavHeader header_;
    bool bounded_ = false;  // the sample count is known (file size or "data" chunk)
    int64_t expected_ = 0;  // expected interleaved samples
    // The data chunk's odd size ends in half a sample: neither it nor its
    // pad byte is written, and the header says so from the start.
    bool drop_half_sample_ = false;
    bool half_sample_read_ = false;  // that half sample and its pad byte were there
    // The input's own RIFF size, as its header gives it.
    uint32_t input_riff_size_ = 0;
    // An odd byte that ends the input after a "data" chunk that claims
    // audio is the last of a chunk without its pad byte (see copy_odd_end).
    bool pads_odd_end_ = false;
    // The input ended before the samples its header declares (a RIFF/WAVE
    // input's count is always known, if only as a stream's placeholder).
    bool input_ended_early_ = false;
    bool rewind_first_read_ = false;
    bool rate_differs_ = false;  // -r gave a rate other than the input file's, to be told
    int64_t samples_out_ = 0;    // samples handed to the writer
    int64_t trailer_words_ = 0;  // words copied after the samples
    ChunkChain trailer_chunks_;  // whether those words read as RIFF chunks
    // A file output whose header's sizes follow what it holds, and the
    // copied header's own RIFF and "data" sizes.
    bool tracked_sizes_ = false;
    uint32_t copied_riff_size_ = 0;
    uint32_t copied_data_size_ = 0;
    std::array<float, kRunSamples> run_{};  // the samples of one call of the engine
    // What a pass that ended early left of its output: nothing to tell (a
    // stream the pass was handed, a pipe that failed), a created file that
    // got no audio and is removed, an existing file never written to, the
    // whole frames kept in a file, or the frames sent down a stream.
    // What the output holds after an early end; NoneSent: a stream that
    // got nothing at all, not even the header.
    enum class Left { Nothing, Removed, AsItWas, Kept, Sent, NoneSent, NotOpened };
    Left left_ = Left::Nothing;
    int64_t kept_frames_ = 0;
    // The console line the pass left open: none, the delay text (the
    // cursor after it), or a progress line (rewritten in place, the cursor
    // at its start).
    enum class OpenLine { None, Text, Progress };
    OpenLine open_line_ = OpenLine::None;
    // What the last size write did in a file that another program wrote
    // into: nothing (no header of the pass's in it: a stream, raw audio;
    // or the write failed), the header set to cover the file, or the bytes
    // where the header was left as they stand: no longer a header of the
    // pass's format, not to be read back (`cover_error_`), or in a file
    // longer than the sizes can state.
    enum class Cover { NotTried, Covered, OtherFormat, Unread, TooLong };
    Cover cover_ = Cover::NotTried;
    int cover_error_ = 0;
    int64_t file_length_ = 0;    // bytes, as the file stood then
    int64_t claimed_bytes_ = 0;  // of audio, as the header claims them then
    uint32_t header_rate_ = 0;   // Hz, of the header's format chunk
};

int Pass::open_input() {
    if (s_.input_stream != nullptr) {
        in_ = AudioFile{s_.input_stream, true, s_.input_name};
    } else if (s_.input_name == "-") {
        in_ = AudioFile{stdin, false, s_.input_name};
        own_input_ = true;
        return kPassOk;
    } else {
        // The name is copied before the file is opened: a copy that runs
        // out of memory then leaves no file open.
        std::string name = s_.input_name;
        std::FILE* f = nullptr;
        const int fd = ::open(s_.input_name.c_str(), O_RDONLY | O_CLOEXEC);
        int reason = fd < 0 ? errno : 0;
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) != 0) {
            reason = errno;
        } else if (fd >= 0 && S_ISDIR(st.st_mode)) {
            reason = EISDIR;
        } else if (fd >= 0) {
            f = ::fdopen(fd, "rb");
            if (f == nullptr) reason = errno;
        }
        if (f == nullptr) {
            if (fd >= 0) ::close(fd);
            if (stop_signal() != 0) return stopped();  // waiting for a writer of a FIFO
            std::fprintf(console_, "Error reading file %s\n", shown_text(s_.input_name).c_str());
            report_file_reason(console_, s_.input_name.c_str(), reason);
            return kPassInputError;
        }
        in_ = AudioFile{f, S_ISREG(st.st_mode), std::move(name)};
        own_input_ = true;
        if (!in_.seekable) return kPassOk;
    }
    struct stat st {};
    sized_input_ = ::fstat(descriptor(in_), &st) == 0;
    input_size_ = sized_input_ ? static_cast<int64_t>(st.st_size) : 0;
    return kPassOk;
}

void Pass::report_chunks() const {
    if (s_.quiet) return;
    for (const WavChunk& c : header_.chunks) {
        const bool data = header_.kind == WavHeader::Kind::Wave && &c == &header_.chunks.back();
        if (data && c.size == kUnknownDataSize) {
            std::fprintf(
                console_,
                "Encountered RIFF/WAVE header \"%s\", processing (its length is unknown)\n",
                c.id.c_str());
            continue;
        }
        std::fprintf(console_, "Encountered RIFF/WAVE header \"%s\", %s %lld bytes\n", c.id.c_str(),
                     data ? "processing" : "copying", static_cast<long long>(c.size));
    }
}

int Pass::read_header() {
    header_ =
        read_wav_header([this](uint16_t& w) { return reader_.read_sample_word(w, in_, false); },
                        sized_input_ ? input_size_ / 2 : -1);
    if (stop_signal() != 0) return stopped();
    if (reader_.failed()) {
        const char* shown = shown_name(s_.input_name, "<stdin>");
        std::fprintf(console_, "Error reading file %s\n", shown_text(shown).c_str());
        report_file_reason(console_, shown, reader_.error());
        return kPassInputError;
    }
    report_chunks();
    switch (header_.kind) {
        case WavHeader::Kind::Broken:
            std::fprintf(console_, "Error reading file %s: %s\n",
                         shown_text(shown_name(s_.input_name, "<stdin>")).c_str(),
                         header_.error.c_str());
            return kPassInputError;
        case WavHeader::Kind::Raw:
            if (!s_.quiet)
                std::fputs("No RIFF/WAVE header found, assuming raw PCM data.\n", console_);
            rewind_first_read_ = true;
            bounded_ = sized_input_;
            expected_ = input_size_ / (s_.float_input ? 4 : 2);
            return kPassOk;
        case WavHeader::Kind::Wave: break;
    }
    bounded_ = true;
    expected_ = header_.data_size / 2;
    // A temporary file of the loudness passes holds each 16-bit sample as
    // a float, its size even.
    const int64_t data_bytes = header_.data_size;
    input_riff_size_ =
        static_cast<uint32_t>(header_.words[2]) | static_cast<uint32_t>(header_.words[3]) << 16;
    input_data_start_ = 2 * static_cast<int64_t>(header_.words.size());
    input_samples_end_ =
        input_data_start_ + (s_.float_input ? 2 * data_bytes : data_bytes + data_bytes % 2);
    if (header_.data_size % 2 == 1 && !length_unknown()) leave_out_half_sample();
    pads_odd_end_ = !length_unknown() && header_.data_size != 0;
    const auto file_rate = static_cast<float>(header_.sample_rate);
    if (!s_.sample_rate_given) {
        s_.sample_rate = file_rate;
    } else if (s_.sample_rate != file_rate && s_.report_rate_difference && !s_.quiet) {
        rate_differs_ = true;
        // The tapped output's rate is known once the chain is primed.
        if (s_.tap == nullptr) report_rate_given();
    }
    return kPassOk;
}

// The audio is processed at the rate -r gives. The program's output keeps
// the input's header, format chunk and all, so its header still gives the
// input's rate, and a player plays it as it plays the input. The tapped
// output's header is its own, at the rate of what it holds, made at the
// rate given: a composite's pilot and subcarriers lie where they belong
// only at that rate. A player therefore plays the programme it holds at
// the rate given over the input's, faster or slower than the input, and
// the line says so.
void Pass::report_rate_given() const {
    if (!rate_differs_) return;
    const auto given = static_cast<long long>(s_.sample_rate);
    const auto own = static_cast<long long>(header_.sample_rate);
    const std::string input_text = shown_text(shown_name(s_.input_name, "<stdin>"));
    const std::string output_text = shown_text(shown_name(s_.output_name, "<stdout>"));
    const char* input = input_text.c_str();
    const char* output = output_text.c_str();
    if (s_.tap == nullptr) {
        std::fprintf(console_,
                     "The sample rate given with -r (%lld Hz) differs from the %lld Hz of %s; the "
                     "audio is processed at %lld Hz, and the header of %s keeps %lld Hz.\n",
                     given, own, input, given, output, own);
        return;
    }
    const long long in_header = given * std::clamp(s_.tap->frames_per_frame(), 1, 4);
    std::fprintf(console_,
                 "The sample rate given with -r (%lld Hz) differs from the %lld Hz of %s; the "
                 "audio is processed at %lld Hz, and the header of %s gives %lld Hz, the rate of "
                 "what it holds, so a player plays the programme at %lld/%lld of the speed of "
                 "%s: %s.\n",
                 given, own, input, given, output, in_header, given, own, input,
                 given > own ? "faster, and higher in pitch" : "slower, and lower in pitch");
}

void Pass::leave_out_half_sample() {
    drop_half_sample_ = true;
    std::vector<uint16_t>& w = header_.words;
    const auto field = [&w](std::size_t at) {
        return static_cast<uint32_t>(w[at]) | static_cast<uint32_t>(w[at + 1]) << 16;
    };
    const auto set_field = [&w](std::size_t at, uint32_t v) {
        w[at] = static_cast<uint16_t>(v & 0xFFFFu);
        w[at + 1] = static_cast<uint16_t>(v >> 16);
    };
    // The RIFF size loses the byte and the pad byte when it counts one.
    const uint32_t riff = field(2);
    const int64_t header_bytes = 2 * static_cast<int64_t>(w.size());
    const bool counts_pad = riff >= header_bytes - 8 + int64_t{header_.data_size} + 1;
    const uint32_t dropped = counts_pad ? 2u : 1u;
    if (riff != kUnknownDataSize && riff >= dropped) set_field(2, riff - dropped);
    header_.data_size -= 1;
    set_field(w.size() - 2, header_.data_size);
}

int Pass::open_output() {
    if (s_.output_stream != nullptr) {
        out_ = AudioFile{s_.output_stream, true, s_.output_name};
        return kPassOk;
    }
    if (s_.output_name == "-") {
        out_ = AudioFile{stdout, standard_output_is_own_file(), s_.output_name};
        own_output_ = true;
        // A file written from its start loses what followed once the first
        // block has replaced its start, as a named output does.
        writer_.reset(out_.seekable, size_found(STDOUT_FILENO));
        return kPassOk;
    }
    // Opening the output must never empty the input itself.
    if (same_regular_file(descriptor(in_), s_.output_name)) {
        std::fprintf(console_, "Error writing file %s\n", shown_text(s_.output_name).c_str());
        std::fprintf(console_, "The output file is the input file; it is left unchanged.\n");
        return kPassOutputError;
    }
    // A new file of a RIFF/WAVE output is made holding the header, its
    // sizes claiming no audio, so that not even a kill leaves a file that is
    // not a WAV file. An existing file is not emptied here but by the first
    // write, so a pass that ends before it writes leaves it as it was.
    std::vector<uint8_t> first_bytes;
    if (tracks_sizes(true)) {
        for (uint16_t word : header_claiming_no_audio()) {
            first_bytes.push_back(static_cast<uint8_t>(word & 0xFFu));
            first_bytes.push_back(static_cast<uint8_t>(word >> 8));
        }
    }
    // The name is copied before the file is opened: a copy that runs out of
    // memory then leaves no file open, and so no lock held.
    std::string name_copy = s_.output_name;
    // A file that another run writes is left to it, untouched: the lock
    // is taken before anything is written.
    int fd = create_holding(s_.output_name, first_bytes);
    created_output_ = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(s_.output_name.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0 && !lock_for_writing(fd)) {
            ::close(fd);
            fd = -1;
            errno = EWOULDBLOCK;
        }
    }
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (f == nullptr) {
        const int reason = errno;
        // A file this pass made is not left behind.
        if (created_output_) ::unlink(s_.output_name.c_str());
        created_output_ = false;
        if (fd >= 0) ::close(fd);
        if (stop_signal() != 0) return stopped();  // waiting for a reader of a FIFO
        // Whatever stopped it (a full disk, a missing folder, no
        // permission), nothing was made: the console says what is there.
        report_output_not_made(console_, s_.output_name, reason);
        return kPassOutputError;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    out_ = AudioFile{f, regular, std::move(name_copy)};
    own_output_ = true;
    // A file this pass made held what it made it with: its size is not
    // looked at anew, as another program may have written into it as soon
    // as it had its name.
    int64_t held = -1;
    if (regular) held = created_output_ ? static_cast<int64_t>(first_bytes.size()) : size_found(fd);
    writer_.reset(regular && !created_output_, held);
    return kPassOk;
}

int64_t Pass::size_found(int fd) const {
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || (flags & O_APPEND) != 0)
        return -1;
    const FileFound& start = s_.output_at_start;
    const bool same = start.found && start.device == static_cast<uint64_t>(st.st_dev) &&
                      start.inode == static_cast<uint64_t>(st.st_ino);
    return same ? std::min<int64_t>(st.st_size, start.size) : st.st_size;
}

bool Pass::read_sample(float& x) {
    const bool rewind = rewind_first_read_;
    rewind_first_read_ = false;
    uint16_t first;
    if (!reader_.read_sample_word(first, in_, rewind)) return false;
    if (!s_.float_input) {
        x = static_cast<float>(static_cast<int16_t>(first));
        return true;
    }
    uint16_t second;
    if (!reader_.read_sample_word(second, in_, false)) return false;
    x = std::bit_cast<float>(static_cast<uint32_t>(first) << 16 | second);
    return true;
}

void Pass::write_value(float v, int64_t n) {
    const int channel = static_cast<int>(n % 2);
    ++samples_out_;
    if (s_.float_output) {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        writer_.write_sample_word(static_cast<uint16_t>(bits >> 16), out_);
        writer_.write_sample_word(static_cast<uint16_t>(bits & 0xFFFFu), out_);
        if (s_.meter != nullptr)
            s_.meter->push_sample(static_cast<int>(s_.sample_rate), v, channel, 2);
        return;
    }
    float clamped;
    const int16_t word = dithered_word(v, next_dither(random_), clamped);
    writer_.write_sample_word(static_cast<uint16_t>(word), out_);
    if (s_.meter != nullptr)
        s_.meter->push_sample(static_cast<int>(s_.sample_rate), clamped, channel, 2);
}

void Pass::show_progress(int64_t bytes) {
    engine_.progress_accumulator() -= 1.0f;
    progress_.print_progress(bytes);
    open_line_ = OpenLine::Progress;
}

void Pass::show_last_progress() {
    show_progress(2 * expected_);
    write_repeated(console_, ' ', 77);
    write_repeated(console_, '\b', 39);
    write_repeated(console_, '\b', 38);
    open_line_ = OpenLine::None;  // wiped: the next text takes its place
}

// A failed read or write of a block is told and ends the pass with its
// exit code, rather than going on as if the stream had ended: an output cut
// short must not be taken for a whole one.
int Pass::input_failure() {
    end_open_line();
    const char* shown = shown_name(s_.input_name, "<stdin>");
    std::fprintf(console_, "Error reading file %s\n", shown_text(shown).c_str());
    report_file_reason(console_, shown, reader_.error());
    end_early();
    report_what_is_left();
    return kPassInputError;
}

int Pass::output_failure(int error) {
    // A write that failed after a stop signal (a reader that went with the
    // same signal, a stream that took nothing more) ends the pass by the
    // stop, which then says what the output got.
    if (stop_signal() != 0) return stopped();
    // A stream handed to the pass (the loudness passes' temporary file) is
    // the file that failed: the message names it, and its owner then says
    // what the output holds.
    // The error starts a line of its own, never the progress line, and
    // standard output is called "<stdout>" here as in every other line.
    end_open_line();
    const bool handed = s_.output_stream != nullptr && !s_.output_stream_name.empty();
    const char* shown =
        handed ? s_.output_stream_name.c_str() : shown_name(s_.output_name, "<stdout>");
    std::fprintf(console_, "Error writing file %s\n", shown_text(shown).c_str());
    report_file_reason(console_, shown, error != 0 ? error : writer_.error());
    end_early();
    report_what_is_left();
    return kPassOutputError;
}

void Pass::report_what_is_left(const char* cause) const {
    if (s_.output_stream != nullptr || left_ == Left::Nothing) return;
    // What the run kept or removed is no longer all the file holds.
    if (writer_.other_writer_seen()) {
        report_other_writer();
        return;
    }
    const std::string name = shown_text(shown_name(s_.output_name, "<stdout>"));
    const char* shown = name.c_str();
    const auto frames = static_cast<long long>(kept_frames_);
    const double seconds = static_cast<double>(kept_frames_) / std::max(1.0f, s_.sample_rate);
    switch (left_) {
        case Left::Nothing: break;
        case Left::Removed:
            std::fprintf(console_, "%s is removed: no audio was written to it.\n", shown);
            break;
        case Left::AsItWas: std::fprintf(console_, "%s is left as it was.\n", shown); break;
        case Left::NotOpened: std::fprintf(console_, "Nothing is written to %s.\n", shown); break;
        case Left::Kept:
            std::fprintf(console_, "%s keeps the %lld frames (%.2f s) written before %s%s.\n",
                         shown, frames, seconds, cause,
                         created_output_ || s_.output_name == "-"
                             ? ""
                             : ", in place of what it held before");
            break;
        case Left::Sent:
            std::fprintf(console_, "%s got the %lld frames written before %s.\n", shown, frames,
                         cause);
            break;
        case Left::NoneSent: std::fprintf(console_, "Nothing was sent to %s.\n", shown); break;
    }
}

// What a reader of the file gets: the header's sizes tell it how much of
// the file is audio.
void Pass::report_other_writer() const {
    const std::string name = shown_text(shown_name(s_.output_name, "<stdout>"));
    const char* shown = name.c_str();
    std::fprintf(console_,
                 "Another program wrote into %s while this run wrote its output: %s is left as it "
                 "stands",
                 shown, shown);
    const auto claimed = static_cast<long long>(claimed_bytes_);
    const double seconds = static_cast<double>(claimed_bytes_) / (4.0 * std::max(1u, header_rate_));
    const char* mixed = "in which this run's audio may be mixed with that program's bytes";
    switch (cover_) {
        case Cover::NotTried:
            std::fputs(", and its audio may be mixed with that program's.\n", console_);
            break;
        case Cover::Covered:
            std::fprintf(console_,
                         " but for its header's sizes, now set to cover the whole file as it "
                         "stands: a reader gets all %lld bytes after the header as audio (%.2f "
                         "s), %s.\n",
                         claimed, seconds, mixed);
            break;
        case Cover::OtherFormat:
            std::fprintf(console_,
                         ", its header's sizes too: the bytes where this run wrote its header are "
                         "no longer a WAV header of its format, so a reader gets the file as they "
                         "describe it, %s.\n",
                         mixed);
            break;
        case Cover::Unread:
            std::fprintf(console_,
                         ", its header's sizes too: the bytes where this run wrote its header "
                         "could not be read back (%s), so a reader gets the file as they describe "
                         "it, %s.\n",
                         std::strerror(cover_error_), mixed);
            break;
        case Cover::TooLong:
            std::fprintf(console_,
                         ", its header's sizes too: its %lld bytes are more than a WAV header's "
                         "sizes can state, so a reader gets the %lld bytes of audio (%.2f s) that "
                         "the header still claims, %s.\n",
                         static_cast<long long>(file_length_), claimed, seconds, mixed);
            break;
    }
}

bool Pass::output_header_is_set() const {
    if (s_.output_stream == nullptr) return out_.seekable;
    // The loudness passes' first pass writes the temporary file: the
    // output is opened by the last one.
    if (s_.output_name == "-") return standard_output_is_own_file();
    struct stat st {};
    return ::stat(s_.output_name.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

void Pass::report_short_input(int64_t read) const {
    std::fprintf(console_, "Unexpected end of file encountered, c=%d\n", static_cast<int>(read));
    const std::string output_text = shown_text(shown_name(s_.output_name, "<stdout>"));
    const std::string input_text = shown_text(shown_name(s_.input_name, "<stdin>"));
    const char* output = output_text.c_str();
    const char* input = input_text.c_str();
    // A tapped output has its own frames, so many to each frame read.
    const int64_t ratio = s_.tap != nullptr ? std::clamp(s_.tap->frames_per_frame(), 1, 4) : 1;
    const auto frames = static_cast<long long>(read / 2 * ratio);
    const double seconds = static_cast<double>(read / 2) / std::max(1.0f, s_.sample_rate);
    char made_of[64] = "";
    if (ratio > 1)
        std::snprintf(made_of, sizeof made_of, " made of the %lld",
                      static_cast<long long>(read / 2));
    // The loudness passes' first pass writes the temporary file: the line
    // is kept for the last pass, which writes the output, its header then
    // set to what the temporary file holds (a stream's too).
    const bool kept = s_.output_stream != nullptr && s_.output_note != nullptr;
    const bool set = kept || output_header_is_set();
    const bool stream = kept ? s_.output_name == "-" && !standard_output_is_own_file() : !set;
    const char* verb = stream ? "gets" : "holds";
    char line[1024];
    if (header_.kind != WavHeader::Kind::Wave) {
        std::snprintf(line, sizeof line, "%s %s the %lld frames (%.2f s)%s read from %s.\n", output,
                      verb, frames, seconds, made_of, input);
    } else if (set) {
        std::snprintf(line, sizeof line,
                      "%s %s the %lld frames (%.2f s)%s that %s has, of the %lld its header "
                      "declares, and a header that says so.\n",
                      output, verb, frames, seconds, made_of, input,
                      static_cast<long long>(expected_ / 2));
    } else {
        std::snprintf(line, sizeof line,
                      "%s gets the %lld frames (%.2f s)%s that %s has, of the %lld its header "
                      "declares; the header sent before them still declares %lld.\n",
                      output, frames, seconds, made_of, input,
                      static_cast<long long>(expected_ / 2),
                      static_cast<long long>(header_.data_size / 4));
    }
    if (kept) {
        *s_.output_note = line;
    } else {
        std::fputs(line, console_);
    }
}

int Pass::processing_failure(const char* reason) {
    // The output is dealt with first: the message says what it holds then
    // (a new file that got no audio is removed, an existing one never
    // written to is left as it was, a stream handed to the pass is told of
    // by its owner: the output is no part of it).
    end_open_line();
    end_early();
    if (s_.output_stream == nullptr && (left_ == Left::Kept || left_ == Left::Sent)) {
        std::fprintf(console_, "Error: processing stopped, %s is incomplete: %s\n",
                     shown_text(shown_name(s_.output_name, "<stdout>")).c_str(), reason);
    } else {
        std::fprintf(console_, "Error: processing stopped: %s\n", reason);
    }
    report_what_is_left();
    return kPassOutputError;
}

int Pass::stopped() {
    // The program then ends by the signal; the header is right already.
    end_open_line();
    end_early();
    report_what_is_left("the stop signal");
    return kPassStopped;
}

void Pass::end_open_line() {
    if (open_line_ != OpenLine::None) std::fputc('\n', console_);
    open_line_ = OpenLine::None;
}

int Pass::fail(const char* what) { return processing_failure(what); }

void Pass::end_early() {
    left_ = Left::Nothing;
    if (out_.stream == nullptr) {
        // Stopped before the output was opened: a named file is untouched.
        struct stat st {};
        if (s_.output_stream == nullptr && s_.output_name != "-")
            left_ = ::stat(s_.output_name.c_str(), &st) == 0 ? Left::AsItWas : Left::NotOpened;
        return;
    }
    // A stream cannot be cut back afterwards: it gets the whole frames
    // only. Samples go out in pairs (a stop is taken at a frame's start),
    // so at most one word is left over.
    if (!out_.seekable && trailer_words_ == 0) {
        const int32_t frame_words = s_.float_output ? 4 : 2;
        const int64_t words = samples_out_ * (s_.float_output ? 2 : 1);
        writer_.drop_last(static_cast<int32_t>(words % frame_words));
    }
    // Samples handed over are written out, unless the sink never got
    // anything (an existing file then stays as it was).
    if ((samples_out_ > 0 || writer_.wrote_anything()) && !writer_.failed())
        writer_.flush_output(out_);
    // A file written in order ends after the whole frames it got.
    if (!out_.seekable && writer_.wrote_anything()) static_cast<void>(end_file_at_output_end());
    // The whole frames on the sink.
    const int64_t unit = s_.float_output ? 4 : 2;
    const int64_t data_start = wave_data_start();
    int64_t kept = 0;
    if (out_.seekable && writer_.wrote_anything()) {
        kept =
            std::min(samples_out_, std::max<int64_t>(0, writer_.written_end() - data_start) / unit);
        kept -= kept % 2;
    }
    // A file that another program wrote into is neither removed nor cut,
    // and its header, where it is still the pass's, is made to cover it as
    // it stands (cover_file_as_it_stands).
    const bool remove =
        own_output_ && created_output_ && kept == 0 && !writer_.another_writer_wrote(out_);
    if (!remove && out_.seekable && writer_.wrote_anything() &&
        writer_.written_end() >= data_start &&
        writer_.cut_file_end(out_, data_start + kept * unit) && !writer_.other_writer_seen()) {
        patch_sizes(kept, 0);
    }
    if (!remove && writer_.other_writer_seen()) static_cast<void>(cover_file_as_it_stands());
    // What the output holds now, for the console. A stream whose write
    // failed (its reader went away, a full device) got the whole frames
    // that went out before.
    if (!out_.seekable) {
        left_ = writer_.wrote_anything() ? Left::Sent : Left::NoneSent;
        kept_frames_ = samples_out_ / 2;
        if (writer_.failed()) {
            const int64_t sent =
                std::max<int64_t>(0, writer_.written_end() - data_start) / (2 * unit);
            kept_frames_ = std::min(kept_frames_, sent);
        }
    } else if (remove) {
        left_ = Left::Removed;
    } else if (!writer_.wrote_anything()) {
        left_ = Left::AsItWas;
    } else {
        left_ = Left::Kept;
        kept_frames_ = kept / 2;
    }
    close_files();
    if (remove) ::unlink(s_.output_name.c_str());
}

int64_t Pass::wave_data_start() const {
    return header_.kind == WavHeader::Kind::Wave ? 2 * static_cast<int64_t>(header_.words.size())
                                                 : 0;
}

bool Pass::patch_sizes(int64_t samples, int64_t trailer_words) {
    if (header_.kind != WavHeader::Kind::Wave) return true;
    const int64_t data_start = wave_data_start();
    const int64_t data_bytes = 2 * samples;  // in 16-bit samples, as the input counts them
    const int64_t riff_bytes = data_start + data_bytes + 2 * trailer_words - 8;
    if (riff_bytes > kMaxChunkSize) return true;  // more than the format can state: left as it was
    return patch_size(out_, data_start - 4, data_bytes) &&
           patch_size(out_, kRiffSizeOffset, riff_bytes);
}

bool Pass::tracks_sizes(bool seekable) const {
    return seekable && header_.kind == WavHeader::Kind::Wave && !s_.float_output &&
           header_.words.size() >= 6;
}

std::vector<uint16_t> Pass::header_claiming_no_audio() const {
    std::vector<uint16_t> w = header_.words;
    // The RIFF size counts the header's chunks, the "data" size nothing.
    const auto riff = static_cast<uint32_t>(wave_data_start() - 8);
    w[2] = static_cast<uint16_t>(riff & 0xFFFFu);
    w[3] = static_cast<uint16_t>(riff >> 16);
    w[w.size() - 2] = 0;
    w[w.size() - 1] = 0;
    return w;
}

void Pass::write_header() {
    const std::vector<uint16_t>& w = header_.words;
    tracked_sizes_ = own_output_ && tracks_sizes(out_.seekable);
    if (w.size() < 6) {
        for (uint16_t word : w) writer_.write_sample_word(word, out_);
        return;
    }
    copied_riff_size_ = static_cast<uint32_t>(w[2]) | static_cast<uint32_t>(w[3]) << 16;
    if (!tracked_sizes_) {
        // A stream's header cannot be set afterwards: it is sent the RIFF
        // size known now (the tapped output's header has it already). A
        // file the pass does not own (the loudness passes' temporary file)
        // keeps the input's header as it is.
        int64_t sent_riff = copied_riff_size_;
        if (!out_.seekable && s_.tap == nullptr) {
            const int64_t known = riff_size_known_ahead(wave_data_start(), 2 * samples_ahead());
            if (known >= 0) sent_riff = known;
        }
        std::vector<uint16_t> sent = w;
        sent[2] = static_cast<uint16_t>(sent_riff & 0xFFFF);
        sent[3] = static_cast<uint16_t>(sent_riff >> 16);
        for (uint16_t word : sent) writer_.write_sample_word(word, out_);
        return;
    }
    const std::size_t data_field = w.size() - 2;
    copied_data_size_ =
        static_cast<uint32_t>(w[data_field]) | static_cast<uint32_t>(w[data_field + 1]) << 16;
    writer_.track_wave_sizes(wave_data_start(), 4);
    // No audio claimed until blocks are on the disk.
    for (uint16_t word : header_claiming_no_audio()) writer_.write_sample_word(word, out_);
}

bool Pass::write_final_sizes() {
    const int64_t data_start = wave_data_start();
    // A stream's placeholder size (odd) counts its last byte only when the
    // word holding it was copied after the samples.
    const bool sizes_hold =
        2 * samples_out_ == header_.data_size ||
        (header_.data_size % 2 == 1 && samples_out_ == header_.data_size / 2 && trailer_words_ > 0);
    const bool stateable = data_start + 2 * samples_out_ + 2 * trailer_words_ - 8 <= kMaxChunkSize;
    if (!tracked_sizes_) {
        // A seekable output whose samples differ from what its header
        // declares (a short input, a stream of unknown length): the sizes
        // are made to match.
        return !out_.seekable || sizes_hold || patch_sizes(samples_out_, trailer_words_);
    }
    if (!sizes_hold && stateable) return patch_sizes(samples_out_, trailer_words_);
    // The file's RIFF size is what it holds, whatever the input's said: a
    // size of 0 (as some writers leave it), a stream's placeholder, one
    // that counts a byte the output lacks (the half sample at an odd
    // input's end) or lacks a pad byte the output has (copy_odd_end), one
    // past the input's end or short of it. The tapped output's header is
    // the pass's own, made before the chunks after the samples were read.
    const int64_t held = data_start + 2 * samples_out_ + 2 * trailer_words_;
    const uint32_t riff = stateable ? static_cast<uint32_t>(held - 8) : copied_riff_size_;
    return patch_size(out_, data_start - 4, copied_data_size_) &&
           patch_size(out_, kRiffSizeOffset, riff);
}

// Another program wrote into the file while the pass wrote it: where the
// bytes at the header's place are still a RIFF/WAVE header of the pass's
// own format (its own header, or another run's: the same format chunk, the
// audio at the same offset), the last size write makes them cover the file
// as it stands, the RIFF size its length less 8 and the "data" size its
// length less the audio's offset, so that a reader reads every byte of it,
// the other program's too. The two size fields are the only bytes written,
// and the header is read back right before them: a write by the other
// program that lands between the two (a few microseconds) is still written
// over, as with a cut (see OutputBuffer::cut_file_end). Bytes that are no
// longer such a header are left as they stand, as are the sizes of a file
// longer than they can state (as a header's sizes are wherever the right
// ones pass what the field holds). Nothing is written into a stream (a
// pipe; a file opened for appending, where every write lands at its end; a
// standard output written in order after what it held, whose start is not
// the pass's header), raw audio, or a file that holds no header of the
// pass's (an existing file that got nothing).
bool Pass::cover_file_as_it_stands() {
    cover_ = Cover::NotTried;
    if (!tracked_sizes_ || !out_.seekable || (!writer_.wrote_anything() && !created_output_))
        return true;
    const int fd = descriptor(out_);
    const int64_t data_start = wave_data_start();
    std::string own;
    for (uint16_t word : header_.words) {
        own.push_back(static_cast<char>(word & 0xFFu));
        own.push_back(static_cast<char>(word >> 8));
    }
    const std::string_view format = wave_format_chunk(own);
    header_rate_ = 0;  // the format chunk's sample rate
    if (format.size() >= 16) {
        for (std::size_t i = 0; i < 4; ++i)
            header_rate_ |= static_cast<uint32_t>(static_cast<uint8_t>(format[12 + i])) << (8 * i);
    }
    std::string stands(own.size(), '\0');
    const int64_t got = read_file_start(fd, stands);
    if (got < 0) {
        cover_ = Cover::Unread;
        cover_error_ = errno;
        return true;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    file_length_ = st.st_size;
    // A file now shorter than the header no longer holds it.
    if (format.empty() || got != static_cast<int64_t>(stands.size()) ||
        wave_format_chunk(stands) != format) {
        cover_ = Cover::OtherFormat;
        return true;
    }
    if (file_length_ - 8 > kMaxChunkSize) {
        cover_ = Cover::TooLong;
        uint32_t claimed = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<uint8_t>(stands[stands.size() - 4 + i]);
            claimed |= static_cast<uint32_t>(byte) << (8 * i);
        }
        claimed_bytes_ = claimed;
        return true;
    }
    claimed_bytes_ = file_length_ - data_start;
    if (!patch_size(out_, data_start - 4, claimed_bytes_) ||
        !patch_size(out_, kRiffSizeOffset, file_length_ - 8))
        return false;
    cover_ = Cover::Covered;
    return true;
}

int Pass::finish() {
    // Whatever follows the samples (chunks after the data) goes out as it
    // is, but for the half sample of an odd data size with its pad byte.
    if (tracked_sizes_) writer_.set_samples_end(wave_data_start() + 2 * samples_out_);
    uint16_t word;
    if (drop_half_sample_) half_sample_read_ = reader_.read_sample_word(word, in_, false);
    while (reader_.read_sample_word(word, in_, false)) {
        if (stop_signal() != 0) return stopped();
        writer_.write_sample_word(word, out_);
        ++trailer_words_;
        trailer_chunks_.take(word);
        if (writer_.failed()) return output_failure();
    }
    if (stop_signal() != 0) return stopped();
    if (reader_.failed()) return input_failure();
    if (copy_odd_end() && writer_.failed()) return output_failure();
    if (!writer_.flush_output(out_)) return output_failure();
    // The sizes are those of 16-bit samples, as in the input; a file that
    // another program wrote into keeps its end (end_file_at_output_end), its
    // header made to cover it as it stands where it is still the pass's.
    if (writer_.another_writer_wrote(out_) ? !cover_file_as_it_stands() : !write_final_sizes())
        return output_failure(errno);
    if (!end_file_at_output_end()) return output_failure(errno);
    if (!close_files()) return output_failure(errno);
    // What the output got of an input that ended early, kept from the
    // pass that read it, now that the output is written.
    if (s_.output_stream == nullptr && s_.output_note != nullptr && !s_.output_note->empty()) {
        std::fputs(s_.output_note->c_str(), console_);
        s_.output_note->clear();
    }
    report_unprocessed_data();
    if (writer_.other_writer_seen()) report_other_writer();
    return kPassOk;
}

// RIFF chunks are padded to an even length, but some writers leave out the
// pad byte of the last one, and such an input ends in a byte that no word
// holds. That byte is the chunk's last: it goes out with the pad byte (0),
// so that the output holds the whole chunk and is a file of whole chunks.
// It is no chunk's when the input ended within its samples (half a sample)
// or in the half sample of an odd "data" size, or when the input's length
// is unknown (the samples run to its end). After a "data" chunk that claims
// no audio, what follows may be the audio of a header never finished: there
// the byte is half a sample, left out and told (report_unprocessed_data),
// unless the words after the samples read as chunks that lack only it.
bool Pass::copy_odd_end() {
    if (header_.kind != WavHeader::Kind::Wave || input_ended_early_ ||
        (drop_half_sample_ && !half_sample_read_))
        return false;
    if (!pads_odd_end_ && !trailer_chunks_.lacks_last_pad()) return false;
    uint8_t last = 0;
    if (!reader_.take_odd_byte(last)) return false;
    const uint16_t word = last;  // the pad byte after it is 0
    writer_.write_sample_word(word, out_);
    ++trailer_words_;
    trailer_chunks_.take(word);
    return true;
}

void Pass::report_unprocessed_data() const {
    if (s_.output_stream != nullptr || header_.kind != WavHeader::Kind::Wave ||
        header_.data_size != 0 || trailer_chunks_.whole())
        return;
    const auto copied = static_cast<long long>(2 * trailer_words_);
    const std::string name = shown_text(shown_name(s_.output_name, "<stdout>"));
    const char* shown = name.c_str();
    if (odd_byte_left_out()) {
        std::fprintf(console_,
                     "The input's \"data\" chunk claims 0 bytes: nothing was processed, and %lld "
                     "of the %lld bytes after it were copied to %s unprocessed: the last, half a "
                     "sample, is left out.\n",
                     copied, copied + 1, shown);
        return;
    }
    std::fprintf(console_,
                 "The input's \"data\" chunk claims 0 bytes: nothing was processed, and the %lld "
                 "bytes after it were copied to %s unprocessed.\n",
                 copied, shown);
}

bool Pass::end_file_at_output_end() {
    if (!own_output_ || out_.stream == nullptr) return true;
    const int fd = descriptor(out_);
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || (flags & O_APPEND) != 0)
        return true;
    // A file written at offsets ends at the furthest byte written (none: a
    // run that wrote nothing leaves it empty); one written in order, where
    // its descriptor stands. One that another program wrote into during the
    // run keeps what it holds.
    const off_t end =
        out_.seekable ? static_cast<off_t>(writer_.written_end()) : ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || st.st_size <= end) return true;
    return writer_.cut_file_end(out_, end);
}

bool Pass::close_files() {
    bool ok = true;
    if (own_input_ && in_.stream != nullptr) std::fclose(in_.stream);
    // A standard output that is a file written at offsets is left at its
    // end, where an ordered writer leaves it, for what writes to it next.
    if (own_output_ && out_.stream == stdout && out_.seekable)
        static_cast<void>(::lseek(descriptor(out_), 0, SEEK_END));
    if (own_output_ && out_.stream != nullptr) ok = std::fclose(out_.stream) == 0;
    in_.stream = out_.stream = nullptr;
    own_input_ = own_output_ = false;
    return ok;
}

int64_t Pass::run_end(int64_t n, int64_t last_allowed) const {
    if (n % 2 == 1 || s_.tap != nullptr) return n;
    return std::min(last_allowed, n + kRunSamples - 1);
}

bool Pass::process(int64_t n, int32_t count, int32_t tick_interval) {
    engine_.process_run(run_.data(), count, s_.sample_rate, n, tick_interval);
    // A stop signal may have cut the engine's wait for a block short: the
    // run's samples are then not all processed, and none may go out.
    return !engine_.cut_short();
}

bool Pass::feed_silence(int64_t n, int32_t count) {
    std::fill_n(run_.begin(), count, 0.0f);
    return process(n, count, 0);
}

int64_t Pass::prime() {
    const float rate = s_.sample_rate;
    if (!s_.quiet) {
        std::fputs("Determining delay...", console_);
        open_line_ = OpenLine::Text;
    }
    // Silence, with the tick on the first sample only.
    for (int i = 0; i < kPrimingSamples; i += kRunSamples) {
        const int count = std::min(kRunSamples, kPrimingSamples - i);
        std::fill_n(run_.begin(), count, 0.0f);
        engine_.process_run(run_.data(), count, rate, i, kPrimingSamples);
        if (i == 0) hooks_.priming_begins(rate, kPrimingSamples);
    }
    hooks_.input_begins(rate, kPrimingSamples);
    const int64_t delay = std::max<int32_t>(0, engine_.chain_delay());
    if (stop_signal() != 0) return delay;
    if (!s_.quiet) {
        write_repeated(console_, '\b', 20);
        write_repeated(console_, ' ', 20);
        write_repeated(console_, '\b', 20);
        std::fprintf(console_, "DELAY: %d samples (%d stereo samples)", static_cast<int>(delay),
                     static_cast<int>(delay / 2));
        std::fputs(hooks_.delay_report_end(), console_);
        if (s_.tap != nullptr) report_rate_given();
        std::fprintf(console_,
                     "%10lldK bnd1 bnd2 bnd3 bnd4 bnd5 bnd6 bnd7 bnd8 bnd9 bnd0 input   output\n",
                     static_cast<long long>(sized_input_ ? 2 * expected_ / 1024 : 0));
        open_line_ = OpenLine::None;
    }
    return delay;
}

int64_t Pass::trailer_bytes_ahead() const {
    if (header_.kind != WavHeader::Kind::Wave || length_unknown()) return 0;
    // A RIFF size that counts nothing after the samples (0, as some
    // writers leave it) gives nothing here; nor does a stream's
    // placeholder.
    int64_t after = 0;
    if (sized_input_) {
        after = input_size_ - input_samples_end_;
    } else if (input_riff_size_ != kUnknownDataSize) {
        after = int64_t{input_riff_size_} + 8 - input_samples_end_;
    }
    if (after <= 0) return 0;
    // Copied a word at a time: an odd last byte goes out with its pad byte
    // when it is a chunk's (copy_odd_end), else it is left out.
    if (after % 2 == 0) return after;
    return pads_odd_end_ ? after + 1 : after - 1;
}

int64_t Pass::samples_ahead() const {
    if (!sized_input_) return expected_;
    const int64_t unit = s_.float_input ? 4 : 2;
    return std::min(expected_, std::max<int64_t>(0, input_size_ - input_data_start_) / unit);
}

// Into a stream the header goes out before the samples, so its RIFF size
// counts the header, the samples (those the "data" chunk declares, or those
// an input file that ends before them holds) and the bytes after them as
// far as they are known then (trailer_bytes_ahead): all of
// them for an input file, whose size tells them; for a piped input those
// its RIFF size counts, none when it ends before the samples do (0, as
// some writers leave it). A piped input's placeholder RIFF size (its length
// unknown) tells nothing, and the stream gets it as it is. A stream of
// unknown length, or a size the field cannot state, tells nothing either.
int64_t Pass::riff_size_known_ahead(int64_t header_bytes, int64_t data_bytes) const {
    if (header_.kind != WavHeader::Kind::Wave || length_unknown()) return -1;
    if (!sized_input_ && input_riff_size_ == kUnknownDataSize) return kUnknownDataSize;
    const int64_t riff = header_bytes + data_bytes + trailer_bytes_ahead() - 8;
    return riff <= kMaxChunkSize ? riff : -1;
}

void Pass::make_tap_header() {
    const int64_t ratio = std::clamp<int64_t>(s_.tap->frames_per_frame(), 1, 4);
    const auto rate = static_cast<uint32_t>(static_cast<int64_t>(s_.sample_rate) * ratio);
    std::vector<uint16_t> words;
    const auto put = [&words](uint32_t field) {
        words.push_back(static_cast<uint16_t>(field & 0xFFFFu));
        words.push_back(static_cast<uint16_t>(field >> 16));
    };
    // The tapped output's format: 16-bit PCM stereo at the tapped rate.
    const auto put_format = [&put, rate] {
        for (uint32_t f : {0x20746d66u, 16u,               // "fmt " 16
                           0x00020001u,                    // PCM, 2 channels
                           rate, rate * 4u, 0x00100004u})  // 4 bytes a frame, 16 bits
            put(f);
    };
    put(0x46464952u);  // "RIFF", its size set below
    put(0);
    put(0x45564157u);  // "WAVE"
    // The input's chunks before its audio go out as they are, in their
    // order, as the program's own output has them; only the format chunk
    // is the tapped output's own.
    bool format_put = false;
    if (header_.kind == WavHeader::Kind::Wave) {
        std::size_t at = 6;  // words: the chunks start after "RIFF", size, "WAVE"
        for (std::size_t i = 0; i + 1 < header_.chunks.size(); ++i) {
            const WavChunk& c = header_.chunks[i];
            const std::size_t end = at + 4 + (std::size_t{c.size} + 1) / 2;
            if (c.id == "fmt ") {
                put_format();
                format_put = true;
            } else {
                words.insert(words.end(), header_.words.begin() + static_cast<std::ptrdiff_t>(at),
                             header_.words.begin() + static_cast<std::ptrdiff_t>(end));
            }
            at = end;
        }
    }
    if (!format_put) put_format();
    const auto header_bytes = 2 * static_cast<int64_t>(words.size()) + 8;
    // The data size the input's samples give; a seekable output is put
    // right at the end when fewer (or more) come.
    const int64_t data =
        std::clamp<int64_t>(2 * expected_ * ratio, 0, kMaxChunkSize - header_bytes + 8);
    // The RIFF size a stream is sent before the samples, as the program's
    // own output has it, worked out before the input's header is replaced:
    // the chunks copied after the samples counted as far as they are known.
    const int64_t known = riff_size_known_ahead(
        header_bytes, std::min(2 * samples_ahead() * ratio, kMaxChunkSize - header_bytes + 8));
    const int64_t riff =
        known >= 0
            ? known
            : std::min<int64_t>(header_bytes - 8 + data + trailer_bytes_ahead(), kMaxChunkSize);
    put(0x61746164u);  // "data"
    put(static_cast<uint32_t>(data));
    words[2] = static_cast<uint16_t>(riff & 0xFFFF);
    words[3] = static_cast<uint16_t>(riff >> 16);
    header_.words = std::move(words);
    // Sizes are made right at the end unless the samples match exactly.
    header_.kind = WavHeader::Kind::Wave;
    header_.data_size = static_cast<uint32_t>(data);
}

void Pass::emit(float y, int64_t n) {
    if (s_.tap == nullptr) {
        write_value(y * s_.output_factor, n);
        return;
    }
    if (n % 2 == 0) return;
    const int32_t frames = std::clamp(s_.tap->frames_per_frame(), 1, 4);
    const float* v = s_.tap->frames();
    // One dithered word of each value on both channels.
    for (int32_t i = 0; i < frames && !writer_.failed(); ++i) {
        float clamped;
        const int16_t word = dithered_word(v[i] * s_.output_factor, next_dither(random_), clamped);
        for (int channel = 0; channel < 2; ++channel) {
            ++samples_out_;
            writer_.write_sample_word(static_cast<uint16_t>(word), out_);
            if (s_.meter != nullptr)
                s_.meter->push_sample(static_cast<int>(s_.sample_rate), clamped, channel, 2);
        }
    }
}

// The input's header is read and checked before the output is opened, so
// that an input the program refuses never creates or empties an output file.
int Pass::run() {
    reader_.reset();
    writer_.reset();
    if (int code = open_input(); code != kPassOk) return code;
    if (int code = read_header(); code != kPassOk) return code;
    const bool tapped = s_.tap != nullptr && !s_.scaling_only;
    int64_t delay = 0;
    if (tapped) {
        // The tapped rate is known once the engine has configured itself.
        delay = prime();
        if (stop_signal() != 0) return stopped();
        make_tap_header();
    }
    if (int code = open_output(); code != kPassOk) return code;
    write_header();
    if (writer_.failed()) return output_failure();
    hooks_.after_header(s_);

    const float rate = s_.sample_rate;
    if (!s_.scaling_only && !tapped) {
        delay = prime();
        if (stop_signal() != 0) return stopped();
    }

    // The samples, a run at a time: the first `delay` results are the
    // chain's start-up and are dropped. A run ends with the next sample
    // that has the progress checks, so that they see the engine as after
    // that sample.
    int64_t n = 0;
    for (bool input_ended = false; !input_ended;) {
        if (bounded_ && n >= expected_) break;
        if (n % 2 == 0 && stop_signal() != 0) return stopped();
        const int64_t next_check =
            (n + kProgressInterval - 1) / kProgressInterval * kProgressInterval;
        const int64_t last =
            run_end(n, bounded_ ? std::min(next_check, expected_ - 1) : next_check);
        int32_t count = 0;
        while (n + count <= last && read_sample(run_[static_cast<std::size_t>(count)])) ++count;
        input_ended = input_ended_early_ = n + count <= last;
        if (s_.scaling_only) {
            for (int32_t i = 0; i < count; ++i)
                run_[static_cast<std::size_t>(i)] *= s_.scaling_gain;
        } else if (!process(n, count, kTickInterval)) {
            return stopped();
        }
        for (int32_t i = 0; i < count; ++i, ++n) {
            if (n < delay) continue;
            emit(run_[static_cast<std::size_t>(i)], n);
            if (writer_.failed()) return output_failure();
        }
        if (input_ended) {
            if (stop_signal() != 0) return stopped();
            if (reader_.failed()) return input_failure();
            // An input of unknown length (a placeholder size, a raw stream)
            // may end anywhere; one whose length is known is told, a pipe
            // too: one that ends before its header's "data" size has lost
            // audio as a cut file has.
            if (bounded_ && !length_unknown()) report_short_input(n);
        } else if ((n - 1) % kProgressInterval == 0) {
            if (!s_.scaling_only && engine_.stopped_reason() != nullptr) {
                return processing_failure(engine_.stopped_reason());
            }
            if (engine_.progress_accumulator() >= 1.0f && !s_.quiet) show_progress(2 * (n - 1));
            engine_.progress_accumulator() += progress_.refresh_speed();
        }
    }

    // The samples the input really had: the output gets as many.
    expected_ = n;
    if (!s_.scaling_only) {
        // An input shorter than the delay: feed silence up to it first.
        while (n < delay) {
            const auto count = static_cast<int32_t>(run_end(n, delay - 1) - n + 1);
            feed_silence(n, count);
            n += count;
        }
    }
    // The chain's tail.
    for (const int64_t end = n + std::min(delay, expected_); n < end;) {
        if (n % 2 == 0 && stop_signal() != 0) return stopped();
        const auto count = static_cast<int32_t>(run_end(n, end - 1) - n + 1);
        if (s_.scaling_only) {
            std::fill_n(run_.begin(), count, 0.0f);
        } else if (!feed_silence(n, count)) {
            return stopped();
        }
        for (int32_t i = 0; i < count; ++i, ++n) {
            emit(run_[static_cast<std::size_t>(i)], n);
            if (writer_.failed()) return output_failure();
        }
    }
    // Never leave the engine holding half a pair.
    if (n % 2 == 1 && !s_.scaling_only) {
        float silence = 0.0f;
        engine_.process_sample(silence, rate, 0, 1);
    }
    if (!s_.scaling_only && engine_.stopped_reason() != nullptr) {
        return processing_failure(engine_.stopped_reason());
    }
    if (!s_.quiet) show_last_progress();

    hooks_.after_samples();
    return finish();
}

}  // namespace

void InputReader::reset() {
    position_ = 0;
    remaining_ = 0;
    file_offset_ = 0;
    failed_ = false;
    error_ = 0;
    odd_byte_ = false;
}

bool InputReader::read_word_at_block_edge(uint16_t& word, AudioFile& file, bool rewind) {
    if (rewind) {
        remaining_ += position_;
        position_ = 0;
    } else if (position_ == 0) {
        // Whole blocks from files and pipes alike: a pipe may deliver a block
        // in pieces. A read cut short by a stop signal ends the block.
        auto* bytes = reinterpret_cast<char*>(block_.data());
        int64_t got = 0;
        const int fd = descriptor(file);
        while (fd >= 0 && !failed_ && got < kBlockBytes) {
            if (!file.seekable && !wait_ready_or_stop(fd, false)) break;
            const ssize_t r =
                file.seekable
                    ? ::pread(fd, bytes + got, static_cast<std::size_t>(kBlockBytes - got),
                              static_cast<off_t>(file_offset_ + got))
                    : ::read(fd, bytes + got, static_cast<std::size_t>(kBlockBytes - got));
            if (r > 0) {
                got += r;
            } else if (r == 0) {
                break;
            } else if (errno != EINTR) {
                failed_ = true;
                error_ = errno;
            } else if (stop_signal() != 0) {
                break;
            }
        }
        remaining_ = failed_ ? 0 : got / 2;
        // Blocks are read whole: only the input's end leaves half a word.
        if (!failed_ && got % 2 == 1) {
            odd_byte_ = true;
            odd_byte_value_ = static_cast<uint8_t>(bytes[got - 1]);
        }
        file_offset_ += kBlockBytes;
    }
    word = block_[static_cast<std::size_t>(position_)];
    position_ = position_ == kBlockWords - 1 ? 0 : position_ + 1;
    const bool delivered = remaining_ >= 1;
    --remaining_;
    return delivered;
}

void OutputBuffer::reset(bool empty_first, int64_t size_found) {
    fill_index_ = 0;
    file_offset_ = 0;
    failed_ = false;
    error_ = 0;
    empty_first_ = empty_first;
    size_left_ = size_found;
    other_writer_ = false;
    wrote_ = false;
    written_end_ = 0;
    data_start_ = -1;
    frame_bytes_ = 4;
    samples_end_ = -1;
    riff_set_ = data_set_ = -1;
}

void OutputBuffer::track_wave_sizes(int64_t data_start, int32_t frame_bytes) {
    data_start_ = data_start;
    frame_bytes_ = frame_bytes;
    samples_end_ = -1;
    // The header goes out claiming no audio.
    riff_set_ = data_start - 8;
    data_set_ = 0;
}

// A size field is written over bytes of the file's start, which another
// program that wrote into the file may have written too (its own header,
// when it also writes a WAV file from the start): once it has, the run's
// sizes could corrupt that program's bytes, so the header keeps the sizes
// set before, which claim no more than the run had on the disk then, and
// the file is left as it stands, until the pass's last size write looks at
// those bytes again (Pass::cover_file_as_it_stands). A writer that stays
// within what the file held and what the run wrote is not seen, and its
// bytes at those offsets are overwritten as the run's blocks overwrite the
// rest: the run cannot tell them from the old bytes it replaces. The size
// is looked at right before each patch; a write that lands between the two
// is still written over. A size the file holds already is not written
// again: a pass that has no audio on the disk yet writes nothing at the
// header's place after its header, which claims no audio.
void OutputBuffer::write_held_sizes(const AudioFile& sink) {
    const int64_t held = written_end_;
    if (data_start_ < 0 || held < kRiffSizeOffset + 4) return;
    if (another_writer_wrote(sink)) return;
    // The header itself not yet whole: the RIFF size counts what is there.
    int64_t riff = held - 8;
    if (held >= data_start_) {
        int64_t data = held - data_start_;
        if (samples_end_ >= 0 && held >= samples_end_) {
            data = samples_end_ - data_start_;
        } else {
            data -= data % frame_bytes_;
            riff = data_start_ + data - 8;
        }
        if (data > kMaxChunkSize || riff > kMaxChunkSize) return;  // beyond what the fields hold
        if (data != data_set_ && !patch_size(sink, data_start_ - 4, data)) fail(errno);
        data_set_ = data;
    }
    if (riff != riff_set_ && !patch_size(sink, kRiffSizeOffset, riff)) fail(errno);
    riff_set_ = riff;
}

void OutputBuffer::write_block(AudioFile& sink, int32_t words) {
    if (failed_ || words <= 0) return;
    const int fd = descriptor(sink);
    if (fd < 0) {
        fail(EBADF);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(buffer_.data());
    const int64_t size = 2 * static_cast<int64_t>(words);
    int64_t done = 0;
    while (done < size) {
        auto most = static_cast<std::size_t>(size - done);
        // After a stop a stream still takes what the pass hands it (whole
        // frames), but only while it takes it: one that takes nothing for
        // kStopDrainMilliseconds (a reader that stopped reading) is left
        // with what it got, so that the stop ends the run whatever the
        // output waits for. A write after the wait is one the stream has
        // room for, so it never blocks. A second stop request ends the
        // program at once.
        if (!sink.seekable) {
            const StreamRoom room = wait_for_room(fd);
            if (room == StreamRoom::none) {
                fail(ETIMEDOUT);
                return;
            }
            if (room == StreamRoom::after_stop) most = std::min<std::size_t>(most, PIPE_BUF);
        }
        const ssize_t w = sink.seekable ? ::pwrite(fd, bytes + done, most,
                                                   static_cast<off_t>(file_offset_ + done))
                                        : ::write(fd, bytes + done, most);
        if (w > 0) {
            done += w;
            wrote_ = true;
            written_end_ = std::max(written_end_, file_offset_ + done);
        } else if (w < 0 && errno == EINTR && (stop_signal() == 0 || !sink.seekable)) {
            continue;
        } else {
            // A full disk or a file-size limit, a closed pipe, or a stop signal.
            fail(w < 0 ? errno : ENOSPC);
            return;
        }
    }
    // An existing file loses what followed once the first block has
    // replaced its start, so that it is never left empty; unless another
    // writer has written into it meanwhile.
    if (empty_first_) {
        if (!cut_file_end(sink, file_offset_ + size)) fail(errno);
        empty_first_ = false;
        written_end_ = file_offset_ + size;
    }
    write_held_sizes(sink);
}

int64_t OutputBuffer::own_end(const AudioFile& sink) const {
    return sink.seekable ? written_end_ : ::lseek(descriptor(sink), 0, SEEK_CUR);
}

bool OutputBuffer::grown_by_another(int64_t size, int64_t own_end) const {
    return size_left_ >= 0 && own_end >= 0 && size > std::max(size_left_, own_end);
}

bool OutputBuffer::another_writer_wrote(const AudioFile& sink) {
    if (other_writer_ || size_left_ < 0) return other_writer_;
    const int64_t end = own_end(sink);
    struct stat st {};
    other_writer_ = ::fstat(descriptor(sink), &st) == 0 && S_ISREG(st.st_mode) &&
                    grown_by_another(st.st_size, end);
    return other_writer_;
}

// No system call cuts a file only while it has a given size, so the size is
// looked at right before the cut, with nothing else between the two calls:
// a write by another program that lands between them (a few microseconds)
// is still cut, as is one that stays within what the file held when the
// run found it and what the run wrote, which cannot be told from the old
// bytes the cut is for.
bool OutputBuffer::cut_file_end(const AudioFile& sink, int64_t end) {
    if (other_writer_) return true;
    const int fd = descriptor(sink);
    const int64_t written = own_end(sink);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_size <= end) return true;
    if (grown_by_another(st.st_size, written)) {
        other_writer_ = true;
        return true;
    }
    if (::ftruncate(fd, static_cast<off_t>(end)) != 0) return false;
    if (size_left_ >= 0) size_left_ = end;
    return true;
}

void OutputBuffer::write_last_word_of_block(uint16_t word, AudioFile& sink) {
    buffer_[static_cast<std::size_t>(fill_index_)] = word;
    if (fill_index_ == kBlockWords - 1) {
        fill_index_ = 0;
        write_block(sink, kBlockWords);
        file_offset_ += kBlockBytes;
    } else {
        ++fill_index_;
    }
}

bool OutputBuffer::flush_output(AudioFile& sink) {
    write_block(sink, fill_index_);
    fill_index_ = 0;
    file_offset_ = 0;
    return !failed_;
}

uint32_t dither_random16(Rand15& random) {
    const uint32_t high = static_cast<uint32_t>(random.next());  // 15 bits
    const uint32_t low = static_cast<uint32_t>(random.next());
    return high << 1 | low >> 14;
}

double next_dither(Rand15& random) {
    return kDitherScale * (dither_random16(random) / 65536.0 - 0.5);
}

int16_t dithered_word(float v, double d, float& clamped) {
    float w = static_cast<float>(static_cast<double>(v) + d);
    if (std::isnan(w)) w = 0.0f;
    w = std::clamp(w, -32768.0f, 32767.0f);
    clamped = w;
    return static_cast<int16_t>(std::nearbyint(w));
}

int run_pass(AudioStreams& streams, StreamEngine& engine, PassSettings& settings, PassHooks& hooks,
             ProgressDisplay& progress, std::FILE* console) {
    Pass pass(streams, engine, settings, hooks, progress, console);
    try {
        return pass.run();
    } catch (const std::exception& e) {
        return pass.fail(failure_text(e));
    } catch (...) {
        return pass.fail("unknown exception");
    }
}

void report_file_reason(std::FILE* console, const char* name, int error) {
    if (error == 0) return;
    std::fprintf(console, "'%s': %s.\n", shown_text(name).c_str(), std::strerror(error));
    struct stat st {};
    if (error != ENOENT || ::lstat(name, &st) != 0 || !S_ISLNK(st.st_mode)) return;
    const std::string leads_to = link_destination(name);
    if (!leads_to.empty() && leads_to != name)
        std::fprintf(console, "'%s' is a link to '%s', which does not exist.\n",
                     shown_text(name).c_str(), shown_text(leads_to).c_str());
}

void report_output_untouched(std::FILE* console, const std::string& name) {
    if (name == "-") return;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        std::fprintf(console, "%s is left as it was.\n", shown_text(name).c_str());
    } else {
        std::fprintf(console, "Nothing is written to %s.\n", shown_text(name).c_str());
    }
}

void report_output_not_made(std::FILE* console, const std::string& name, int error) {
    std::fprintf(console, "Error writing file %s\n", shown_text(name).c_str());
    if (error == EWOULDBLOCK) {
        std::fprintf(console, "'%s': another run is writing it.\n", shown_text(name).c_str());
    } else {
        report_file_reason(console, name.c_str(), error);
    }
    report_output_untouched(console, name);
}

void write_repeated(std::FILE* out, char c, int count) {
    for (int i = 0; i < count; ++i) std::fputc(c, out);
}

}  // namespace vantrel
