#include "app/audio_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/random.h"

namespace vantrel {

static_assert(std::endian::native == std::endian::little,
              "audio words are read and written as little-endian memory");

namespace {

constexpr int64_t kBlockBytes = 65536;
constexpr int kPrimingSamples = 65536;   // 32,768 silent stereo pairs
constexpr int kTickInterval = 2048;
constexpr int kProgressInterval = 4096;
constexpr double kLoopDither = 0.95;     // |d| < 0.475: an integer sample never changes
constexpr double kFlushDither = 1.0;

void write_repeated(std::FILE* out, char c, int count) {
    for (int i = 0; i < count; ++i) std::fputc(c, out);
}

// The four bytes of a chunk identifier as printable text.
std::string chunk_text(const uint16_t words[2]) {
    std::string text(4, '?');
    for (int i = 0; i < 4; ++i) {
        const unsigned char b = static_cast<unsigned char>(words[i / 2] >> (8 * (i % 2)));
        if (b >= 0x20 && b < 0x7F) text[i] = static_cast<char>(b);
    }
    return text;
}

bool chunk_is(const uint16_t words[2], const char* id) {
    return words[0] == (static_cast<uint8_t>(id[0]) | static_cast<uint8_t>(id[1]) << 8) &&
           words[1] == (static_cast<uint8_t>(id[2]) | static_cast<uint8_t>(id[3]) << 8);
}

const char* shown_name(const std::string& name, const char* stream_name) {
    return name == "-" ? stream_name : name.c_str();
}

// The pass's open files and the state its steps share.
class Pass {
public:
    Pass(AudioStreams& streams, StreamEngine& engine, PassSettings& settings, PassHooks& hooks,
         ProgressDisplay& progress, std::FILE* console)
        : reader_(streams.reader), writer_(streams.writer), engine_(engine), s_(settings),
          hooks_(hooks), progress_(progress), console_(console) {}

    ~Pass() { close_files(); }

    int run();

private:
    int open_input();
    int open_output();
    int copy_header();
    bool read_sample(float& x);
    void write_value(float v, double dither_scale, int64_t n);
    void show_progress(int64_t bytes);
    int output_failure();
    // The engine stopped producing for good: the output is not the
    // processed input.
    int processing_failure();
    bool close_files();

    InputReader& reader_;
    OutputBuffer& writer_;
    StreamEngine& engine_;
    PassSettings& s_;
    PassHooks& hooks_;
    ProgressDisplay& progress_;
    std::FILE* console_;

    AudioFile in_;
    AudioFile out_;
    bool own_input_ = false;
    bool own_output_ = false;
    bool sized_input_ = false;       // the sample count is known from the file size
    int64_t expected_ = 0;           // expected interleaved samples
    bool rewind_first_read_ = false;
};

int Pass::open_input() {
    if (s_.input_stream != nullptr) {
        in_ = AudioFile{s_.input_stream, true, s_.input_name};
        sized_input_ = true;
        return kPassOk;
    }
    if (s_.input_name == "-") {
        in_ = AudioFile{stdin, false, s_.input_name};
        own_input_ = true;
        return kPassOk;
    }
    std::FILE* f = std::fopen(s_.input_name.c_str(), "rb");
    struct stat st {};
    if (f != nullptr && (::fstat(::fileno(f), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(f);
        f = nullptr;
    }
    if (f == nullptr) {
        std::fprintf(console_, "Error reading file %s\n", s_.input_name.c_str());
        return kPassInputError;
    }
    in_ = AudioFile{f, S_ISREG(st.st_mode), s_.input_name};
    own_input_ = true;
    sized_input_ = in_.seekable;
    return kPassOk;
}

int Pass::open_output() {
    if (s_.output_stream != nullptr) {
        out_ = AudioFile{s_.output_stream, true, s_.output_name};
        return kPassOk;
    }
    if (s_.output_name == "-") {
        out_ = AudioFile{stdout, false, s_.output_name};
        own_output_ = true;
        return kPassOk;
    }
    // Opening the output empties it: never when it is the input itself.
    struct stat in_st {}, out_st {};
    if (in_.stream != nullptr && ::fstat(::fileno(in_.stream), &in_st) == 0 &&
        ::stat(s_.output_name.c_str(), &out_st) == 0 && S_ISREG(out_st.st_mode) &&
        in_st.st_dev == out_st.st_dev && in_st.st_ino == out_st.st_ino) {
        std::fprintf(console_, "Error writing file %s\n", s_.output_name.c_str());
        std::fprintf(console_, "The output file is the input file; it is left unchanged.\n");
        return kPassOutputError;
    }
    std::FILE* f = std::fopen(s_.output_name.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(console_, "Error writing file %s\n", s_.output_name.c_str());
        return kPassOutputError;
    }
    struct stat st {};
    const bool regular = ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    out_ = AudioFile{f, regular, s_.output_name};
    own_output_ = true;
    return kPassOk;
}

int Pass::copy_header() {
    uint16_t head[6] = {};
    bool complete = true;
    for (uint16_t& w : head) complete = reader_.read_sample_word(w, in_, false) && complete;
    const bool riff = complete && chunk_is(&head[0], "RIFF") && chunk_is(&head[4], "WAVE");
    if (!riff) {
        if (!s_.quiet) std::fputs("No RIFF/WAVE header found, assuming raw PCM data.\n", console_);
        rewind_first_read_ = true;
        return kPassOk;
    }
    for (uint16_t w : head) writer_.write_sample_word(w, out_);
    const char* name = shown_name(s_.input_name, "<stdin>");
    for (;;) {
        uint16_t chunk[4];
        for (uint16_t& w : chunk) {
            if (!reader_.read_sample_word(w, in_, false)) {
                std::fprintf(console_,
                             "Error reading file %s: the RIFF/WAVE header ends without a \"data\" chunk\n",
                             name);
                return kPassInputError;
            }
        }
        for (uint16_t w : chunk) writer_.write_sample_word(w, out_);
        const uint32_t size = static_cast<uint32_t>(chunk[2]) | static_cast<uint32_t>(chunk[3]) << 16;
        const std::string id = chunk_text(chunk);
        if (chunk_is(chunk, "data")) {
            if (!s_.quiet) {
                std::fprintf(console_, "Encountered RIFF/WAVE header \"%s\", processing %d bytes\n",
                             id.c_str(), static_cast<int32_t>(size));
            }
            expected_ = size / 2;
            return kPassOk;
        }
        if (!s_.quiet) {
            std::fprintf(console_, "Encountered RIFF/WAVE header \"%s\", copying %d bytes\n", id.c_str(),
                         static_cast<int32_t>(size));
        }
        const int64_t words = (static_cast<int64_t>(size) + 1) / 2;
        for (int64_t k = 0; k < words; ++k) {
            uint16_t w;
            if (!reader_.read_sample_word(w, in_, false)) {
                std::fprintf(console_,
                             "Error reading file %s: the RIFF/WAVE chunk \"%s\" runs past the end of the input\n",
                             name, id.c_str());
                return kPassInputError;
            }
            writer_.write_sample_word(w, out_);
            if (writer_.failed()) return kPassOutputError;
        }
        if (writer_.failed()) return kPassOutputError;
    }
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

void Pass::write_value(float v, double dither_scale, int64_t n) {
    const int channel = static_cast<int>(n % 2);
    if (s_.float_output) {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        writer_.write_sample_word(static_cast<uint16_t>(bits >> 16), out_);
        writer_.write_sample_word(static_cast<uint16_t>(bits & 0xFFFFu), out_);
        if (s_.meter != nullptr) s_.meter->push_sample(static_cast<int>(s_.sample_rate), v, channel, 2);
        return;
    }
    const double d = dither_scale * (dither_random16() / 65536.0 - 0.5);
    float clamped;
    const int16_t word = dithered_word(v, d, clamped);
    writer_.write_sample_word(static_cast<uint16_t>(word), out_);
    if (s_.meter != nullptr) s_.meter->push_sample(static_cast<int>(s_.sample_rate), clamped, channel, 2);
}

void Pass::show_progress(int64_t bytes) {
    engine_.progress_accumulator() -= 1.0f;
    progress_.print_progress(bytes);
}

int Pass::processing_failure() {
    std::fprintf(console_, "Error: processing stopped, %s is incomplete: %s\n", s_.output_name.c_str(),
                 engine_.stopped_reason());
    return kPassOutputError;
}

int Pass::output_failure() {
    std::fprintf(console_, "Error writing file %s\n", s_.output_name.c_str());
    return kPassOutputError;
}

bool Pass::close_files() {
    bool ok = true;
    if (own_input_ && in_.stream != nullptr) std::fclose(in_.stream);
    if (own_output_ && out_.stream != nullptr) ok = std::fclose(out_.stream) == 0;
    in_.stream = out_.stream = nullptr;
    own_input_ = own_output_ = false;
    return ok;
}

int Pass::run() {
    reader_.reset();
    writer_.reset();
    if (int code = open_input(); code != kPassOk) return code;
    if (int code = open_output(); code != kPassOk) return code;

    // Expected interleaved samples: from the file size, unknown for streams.
    if (sized_input_) {
        ::fseeko(in_.stream, 0, SEEK_END);
        const int64_t size = std::max<int64_t>(0, ::ftello(in_.stream));
        expected_ = size / (s_.float_input ? 4 : 2);
        ::fseeko(in_.stream, 0, SEEK_SET);
    }

    if (int code = copy_header(); code != kPassOk) {
        return code == kPassOutputError ? output_failure() : code;
    }
    if (writer_.failed()) return output_failure();
    hooks_.after_header(s_);

    const float rate = s_.sample_rate;
    int64_t delay = 0;
    if (!s_.scaling_only) {
        if (!s_.quiet) std::fputs("Determining delay...", console_);
        for (int i = 0; i < kPrimingSamples; ++i) {
            float silence = 0.0f;
            engine_.process_sample(silence, rate, i == 0 ? 1 : 0, i % 2);
        }
        delay = std::max<int32_t>(0, engine_.chain_delay());
        if (!s_.quiet) {
            write_repeated(console_, '\b', 20);
            write_repeated(console_, ' ', 20);
            write_repeated(console_, '\b', 20);
            std::fprintf(console_, "DELAY: %d samples (%d stereo samples)", static_cast<int>(delay),
                         static_cast<int>(delay / 2));
            std::fputs(hooks_.delay_report_end(), console_);
            std::fprintf(console_,
                         "%10lldK bnd1 bnd2 bnd3 bnd4 bnd5 bnd6 bnd7 bnd8 bnd9 bnd0 input   output\n",
                         static_cast<long long>(2 * expected_ / 1024));
        }
    }

    // The samples: the first `delay` results are the chain's start-up and
    // are dropped.
    int64_t n = 0;
    for (;; ++n) {
        if (sized_input_ && n >= expected_) break;
        float x;
        if (!read_sample(x)) {
            if (sized_input_) {
                std::fprintf(console_, "Unexpected end of file encountered, c=%d\n", static_cast<int>(n));
            }
            break;
        }
        float y = x;
        if (s_.scaling_only) {
            y = x * s_.scaling_gain;
        } else {
            engine_.process_sample(y, rate, n % kTickInterval == 0 ? 1 : 0, static_cast<int32_t>(n % 2));
        }
        if (n >= delay) {
            write_value(y * s_.output_factor, kLoopDither, n);
            if (writer_.failed()) return output_failure();
        }
        if (n % kProgressInterval == 0) {
            if (!s_.scaling_only && engine_.stopped_reason() != nullptr) return processing_failure();
            if (engine_.progress_accumulator() >= 1.0f && !s_.quiet) show_progress(2 * n);
            engine_.progress_accumulator() += progress_.refresh_speed();
        }
    }

    if (!sized_input_) expected_ = n;
    if (!s_.scaling_only) {
        // An input shorter than the delay: feed silence up to it first.
        for (; n < delay; ++n) {
            float silence = 0.0f;
            engine_.process_sample(silence, rate, 0, static_cast<int32_t>(n % 2));
        }
    }
    // The chain's tail, so the output has as many samples as the input.
    for (const int64_t end = n + std::min(delay, expected_); n < end; ++n) {
        float y = 0.0f;
        if (!s_.scaling_only) engine_.process_sample(y, rate, 0, static_cast<int32_t>(n % 2));
        write_value(y * s_.output_factor, kFlushDither, n);
        if (writer_.failed()) return output_failure();
    }
    // Never leave the engine holding half a pair.
    if (n % 2 == 1 && !s_.scaling_only) {
        float silence = 0.0f;
        engine_.process_sample(silence, rate, 0, 1);
    }
    if (!s_.scaling_only && engine_.stopped_reason() != nullptr) return processing_failure();
    if (!s_.quiet) {
        show_progress(2 * expected_);
        write_repeated(console_, ' ', 77);
        write_repeated(console_, '\b', 39);
        write_repeated(console_, '\b', 38);
    }

    hooks_.after_samples();

    // Whatever follows the samples (chunks after the data) goes out as it is.
    uint16_t word;
    while (reader_.read_sample_word(word, in_, false)) {
        writer_.write_sample_word(word, out_);
        if (writer_.failed()) return output_failure();
    }
    if (!writer_.flush_output(out_)) return output_failure();
    if (!close_files()) return output_failure();
    return kPassOk;
}

}  // namespace

void InputReader::reset() {
    position_ = 0;
    remaining_ = 0;
    file_offset_ = 0;
}

bool InputReader::read_sample_word(uint16_t& word, AudioFile& file, bool rewind) {
    if (rewind) {
        remaining_ += position_;
        position_ = 0;
    } else if (position_ == 0) {
        std::size_t got = 0;
        if (file.stream != nullptr &&
            (!file.seekable || ::fseeko(file.stream, static_cast<off_t>(file_offset_), SEEK_SET) == 0)) {
            got = std::fread(block_.data(), sizeof(uint16_t), kBlockWords, file.stream);
        }
        remaining_ = static_cast<int64_t>(got);
        file_offset_ += kBlockBytes;
    }
    word = block_[position_];
    position_ = position_ == kBlockWords - 1 ? 0 : position_ + 1;
    const bool delivered = remaining_ >= 1;
    --remaining_;
    return delivered;
}

void OutputBuffer::reset() {
    fill_index_ = 0;
    file_offset_ = 0;
    failed_ = false;
}

void OutputBuffer::write_block(AudioFile& sink, int32_t words) {
    if (failed_ || words <= 0) return;
    if (sink.stream == nullptr ||
        (sink.seekable && ::fseeko(sink.stream, static_cast<off_t>(file_offset_), SEEK_SET) != 0) ||
        std::fwrite(buffer_.data(), sizeof(uint16_t), static_cast<std::size_t>(words), sink.stream) !=
            static_cast<std::size_t>(words)) {
        failed_ = true;
    }
}

void OutputBuffer::write_sample_word(uint16_t word, AudioFile& sink) {
    buffer_[fill_index_] = word;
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
    if (!failed_ && sink.stream != nullptr && std::fflush(sink.stream) != 0) failed_ = true;
    return !failed_;
}

uint32_t dither_random16() {
    const uint32_t high = static_cast<uint32_t>(rand15());  // 15 bits
    const uint32_t low = static_cast<uint32_t>(rand15());
    return high << 1 | low >> 14;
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
    return pass.run();
}

}  // namespace vantrel
