// Audio through the front end with the stand-in engine, which delays the
// signal by a fixed number of samples and changes nothing else: every run
// must give back its input byte for byte (headers, chunks, samples), and
// broken inputs and outputs must end quickly with their exit codes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/audio_stream.h"
#include "tests/support/delay_engine.h"
#include "platform/random.h"
#include "tests/app/failing_writes.h"
#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

// The delay of the chain with the default settings at 44100 Hz, in
// interleaved samples: what a run through the program drops and flushes.
constexpr std::size_t kProgramDelay = 8192;

std::string wav_of(const std::vector<int16_t>& samples) {
    const auto bytes = siggen::wav_bytes(samples, 44100);
    return std::string(bytes.begin(), bytes.end());
}

// Everything the other end of a pipe sends until it closes; the reading end
// is closed after.
std::string drain(int fd) {
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, n);
    ::close(fd);
    return out;
}

// What a run wrote: through the pipe `ends` (its writing end closed here,
// once the run is over) when `piped`, else the file `file`.
std::string output_of(bool piped, const int (&ends)[2], const std::string& file) {
    if (!piped) return slurp(file);
    ::close(ends[1]);
    return drain(ends[0]);
}

std::string text_of(std::size_t n, char seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i * 7);
    return s;
}

class AudioRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        // The user's settings file exists (empty: every default kept), so
        // quiet runs show nothing at all.
        spill(dir.file("dsp_vantrel.ini"), "");
    }

    // Writes `input` as in.bin, runs `vantrel in.bin out.bin`, expects code 0
    // and an output identical to the input.
    RunResult round_trip(const std::string& input, std::vector<std::string> extra = {}) {
        spill(dir.file("in.bin"), input);
        std::vector<std::string> args = {"in.bin", "out.bin"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult r = run_vantrel(dir, args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::string out = slurp(dir.file("out.bin"));
        EXPECT_EQ(out.size(), input.size());
        EXPECT_TRUE(out == input) << "output differs from input";
        EXPECT_TRUE(slurp(dir.file("in.bin")) == input) << "input was modified";
        return r;
    }

    ScratchDir dir;
};

TEST_F(AudioRun, WavFileComesBackByteIdentical) {
    const auto samples = siggen::programme(44100, 1.5, 7);
    const RunResult r = round_trip(wav_of(samples));
    EXPECT_NE(r.err.find("Encountered RIFF/WAVE header \"fmt \", copying 16 bytes\n"),
              std::string::npos);
    EXPECT_NE(r.err.find("Encountered RIFF/WAVE header \"data\", processing " +
                         std::to_string(samples.size() * 2) + " bytes\n"),
              std::string::npos);
    EXPECT_NE(r.err.find("DELAY: 12288 samples (6144 stereo samples)\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(
                  "       258K bnd1 bnd2 bnd3 bnd4 bnd5 bnd6 bnd7 bnd8 bnd9 bnd0 input   output\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(std::string(77, ' ') + std::string(77, '\b') + "Done.\n"),
              std::string::npos);
}

TEST_F(AudioRun, PipesGiveTheSameBytes) {
    const std::string input = wav_of(siggen::programme(44100, 1.0, 3));
    spill(dir.file("in.wav"), input);
    // The scratch folder as the home folder, so its empty settings file keeps every stage off.
    const std::string command = "unset USERPROFILE; cat in.wav | HOME='" + dir.path() + "' '" +
                                std::string(VANTREL_BINARY) + "' - - > out.wav";
    // Through a shell, so standard input and output are real pipes.
    RunStreams streams;
    const std::string script = dir.file("pipe.sh");
    spill(script, command + "\n");
    const std::string shell_out = dir.file("shell.out");
    std::vector<std::string> none;
    {
        std::vector<std::string> argv_text = {"/bin/sh", script};
        std::vector<char*> argv;
        for (auto& a : argv_text) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, shell_out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
        pid_t pid;
        ASSERT_EQ(posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(shell_out);
    }
    EXPECT_TRUE(slurp(dir.file("out.wav")) == input);
    EXPECT_NE(slurp(shell_out).find("Converting <stdin> to <stdout>"), std::string::npos);

    // Standard input from a file and standard output to a file: the same.
    streams.stdin_path = dir.file("in.wav");
    streams.stdout_path = dir.file("out2.wav");
    const RunResult r = run_vantrel(dir, {"-", "-"}, streams);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(slurp(dir.file("out2.wav")) == input);
}

TEST_F(AudioRun, RawPcmIsProcessedFromItsFirstByte) {
    struct Raw {
        const char* what;
        std::size_t words;
    };
    const Raw raws[] = {
        {"several blocks", 3 * 32768 + 123},
        {"shorter than the delay", 1000},
        {"an odd number of words", 4099},
        {"fewer than twelve bytes", 5},
        {"one word", 1},
    };
    for (const Raw& raw : raws) {
        SCOPED_TRACE(raw.what);
        auto samples = siggen::programme(44100, 1.2, 11);
        samples.resize(raw.words);
        const RunResult r = round_trip(pcm_bytes(samples));
        EXPECT_NE(r.err.find("No RIFF/WAVE header found, assuming raw PCM data.\n"),
                  std::string::npos);
    }
    // A raw stream through standard input: the header shows 0K.
    const auto samples = siggen::programme(44100, 0.5, 5);
    spill(dir.file("in.raw"), pcm_bytes(samples));
    RunStreams streams;
    streams.stdin_path = dir.file("in.raw");
    const RunResult r = run_vantrel(dir, {"-", "-"}, streams);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.out == pcm_bytes(samples));
    EXPECT_NE(r.err.find("         0K bnd1"), std::string::npos) << r.err;
}

TEST_F(AudioRun, ChunksBeforeAndAfterTheDataAreKept) {
    const auto samples = siggen::sine(44100, 0.4, 440, 0.5);
    struct Layout {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const std::string data = chunk("data", pcm_bytes(samples));
    const Layout layouts[] = {
        {"LIST before and after",
         riff(fmt_chunk() + chunk("LIST", text_of(13, 'a')) + data +
              chunk("LIST", text_of(21, 'q'))),
         "Encountered RIFF/WAVE header \"LIST\", copying 13 bytes\n"},
        {"a chunk longer than a block",
         riff(chunk("LIST", text_of(70001, 'z')) + fmt_chunk() + data),
         "Encountered RIFF/WAVE header \"LIST\", copying 70001 bytes\n"},
        {"an empty chunk", riff(fmt_chunk() + chunk("junk", "") + data),
         "Encountered RIFF/WAVE header \"junk\", copying 0 bytes\n"},
        {"an empty data chunk with a trailer",
         riff(fmt_chunk() + chunk("data", "") + chunk("LIST", "xyz")), "processing 0 bytes\n"},
        {"an identifier that is not text",
         riff(fmt_chunk() +
              chunk(std::string("\x01"
                                "AB\0",
                                4),
                    "q") +
              data),
         "Encountered RIFF/WAVE header \"?AB?\", copying 1 bytes\n"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.what);
        const RunResult r = round_trip(l.bytes);
        EXPECT_NE(r.err.find(l.message), std::string::npos) << r.err;
        // Quiet runs copy the trailer too.
        const RunResult q = round_trip(l.bytes, {"-q"});
        EXPECT_EQ(after_start(q.err), "");
    }
}

TEST_F(AudioRun, ALastChunkWithoutItsPadByteComesOutWholeWithIt) {
    // An input of odd length ends in a byte that no word holds: the last
    // byte of a chunk whose pad byte the writer left out. It goes out with
    // the pad byte (every other byte comes back as it was), from a file or
    // a pipe, into a file, a standard output on a file or a pipe, and in
    // the loudness mode. A RIFF size that counted it, with the missing pad
    // byte or without, counts what the output holds (a pipe is sent it
    // before the chunk). A file's RIFF size is what it holds, whatever the
    // input's said (it kept one that never counted the chunk, and a
    // stream's placeholder); a pipe from a pipe gets such a size as it is.
    const std::string data = chunk("data", pcm_bytes(siggen::sine(44100, 0.1, 440, 0.5)));
    const std::string three = "LIST" + le32(3) + "odd";
    const std::string five_after_another = chunk("LIST", "ab") + "junk" + le32(5) + "12345";
    const std::string no_chunk = "xyz";
    enum class In { File, Pipe };
    enum class Out { File, OwnStdout, Pipe };
    constexpr int64_t kToOddByte = -1;
    constexpr int64_t kToPadByte = -2;
    constexpr int64_t kWhatItHolds = -1;
    const auto samples_end = 4 + 24 + static_cast<int64_t>(data.size());
    struct Case {
        const char* what;
        const std::string* trailer;  // an odd number of bytes
        int64_t riff_size;
        int64_t out_riff_size;
        In in;
        Out out;
        bool loudness = false;  // -1: the last pass reads the temporary file of floats
    };
    const Case cases[] = {
        {"to the odd byte, file to file", &three, kToOddByte, kWhatItHolds, In::File, Out::File},
        {"to the odd byte, file to pipe", &three, kToOddByte, kWhatItHolds, In::File, Out::Pipe},
        {"to the odd byte, file to standard output on a file", &three, kToOddByte, kWhatItHolds,
         In::File, Out::OwnStdout},
        {"to the odd byte, pipe to file", &three, kToOddByte, kWhatItHolds, In::Pipe, Out::File},
        {"to the odd byte, pipe to pipe", &three, kToOddByte, kWhatItHolds, In::Pipe, Out::Pipe},
        {"to the odd byte, loudness mode, file to file", &three, kToOddByte, kWhatItHolds, In::File,
         Out::File, true},
        {"to the odd byte, loudness mode, pipe to pipe", &three, kToOddByte, kWhatItHolds, In::Pipe,
         Out::Pipe, true},
        {"to the pad byte, file to file", &three, kToPadByte, kWhatItHolds, In::File, Out::File},
        {"to the pad byte, pipe to pipe", &three, kToPadByte, kWhatItHolds, In::Pipe, Out::Pipe},
        {"to the samples' end, file to file", &three, samples_end, kWhatItHolds, In::File,
         Out::File},
        {"to the samples' end, pipe to pipe", &three, samples_end, samples_end, In::Pipe,
         Out::Pipe},
        {"a stream's placeholder, file to file", &three, 0xFFFFFFFFLL, kWhatItHolds, In::File,
         Out::File},
        {"a stream's placeholder, pipe to pipe", &three, 0xFFFFFFFFLL, 0xFFFFFFFFLL, In::Pipe,
         Out::Pipe},
        {"after another chunk, file to file", &five_after_another, kToOddByte, kWhatItHolds,
         In::File, Out::File},
        {"after another chunk, pipe to pipe", &five_after_another, kToOddByte, kWhatItHolds,
         In::Pipe, Out::Pipe},
        {"bytes that are no chunk, file to file", &no_chunk, kToOddByte, kWhatItHolds, In::File,
         Out::File},
        {"bytes that are no chunk, pipe to pipe", &no_chunk, kToOddByte, kWhatItHolds, In::Pipe,
         Out::Pipe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string body = fmt_chunk() + data + *c.trailer;
        const auto whole = static_cast<uint32_t>(4 + body.size());  // to the odd byte
        const auto riff_size = static_cast<uint32_t>(c.riff_size == kToOddByte   ? whole
                                                     : c.riff_size == kToPadByte ? whole + 1
                                                                                 : c.riff_size);
        const std::string input = "RIFF" + le32(riff_size) + "WAVE" + body;
        spill(dir.file("in.wav"), input);
        RunStreams streams;
        int from[2] = {-1, -1};
        if (c.in == In::Pipe) {
            ASSERT_EQ(::pipe(from), 0);  // the input (18 KB) fits in the pipe
            ASSERT_EQ(::write(from[1], input.data(), input.size()),
                      static_cast<ssize_t>(input.size()));
            ::close(from[1]);
            streams.stdin_fd = from[0];
        }
        int ends[2] = {-1, -1};
        if (c.out == Out::OwnStdout) streams.stdout_path = dir.file("out.wav");
        if (c.out == Out::Pipe) {
            ASSERT_EQ(::pipe(ends), 0);  // the output fits in the pipe too
            streams.stdout_fd = ends[1];
        }
        std::vector<std::string> args = {"-q", c.in == In::File ? "in.wav" : "-",
                                         c.out == Out::File ? "out.wav" : "-"};
        if (c.loudness) args.insert(args.begin(), "-1");
        const RunResult r = run_vantrel(dir, args, streams);
        if (c.in == In::Pipe) ::close(from[0]);
        const std::string out = output_of(c.out == Out::Pipe, ends, dir.file("out.wav"));
        EXPECT_EQ(r.exit_code, 0) << r.err;
        ASSERT_EQ(out.size(), input.size() + 1);
        if (c.loudness) {
            EXPECT_TRUE(out.substr(out.size() - c.trailer->size() - 1) == *c.trailer + '\0');
        } else {
            EXPECT_EQ(after_start(r.err), "");
            EXPECT_TRUE(out.substr(8) == input.substr(8) + '\0')
                << "the bytes are the input's, and the pad byte";
        }
        EXPECT_EQ(int64_t{size_field(out, 4)},
                  c.out_riff_size >= 0 ? c.out_riff_size : static_cast<int64_t>(out.size() - 8));
    }
}

TEST_F(AudioRun, InputShorterThanItsDataChunkEndsWithANote) {
    // The output holds the samples the input had, and a file's header says
    // so; the note is followed by a line that says so (a stream, whose
    // header went out before, is told that it declares the input's length).
    // A declared length the file does not reach is told, in a quiet run
    // too; a stream's placeholder size (its length unknown) is no length
    // that can be missed, and its end is told as nothing. An input that
    // ends there in half a sample, a byte no word holds, gives that byte to
    // no chunk: it is left out.
    const auto samples = siggen::sine(44100, 0.2, 440, 0.5);
    const std::string pcm = pcm_bytes(samples);
    const std::string note =
        "Unexpected end of file encountered, c=" + std::to_string(samples.size()) + "\n";
    const std::string frames = std::to_string(samples.size() / 2) + " frames (0.20 s)";
    const std::string declared = std::to_string((pcm.size() + 400) / 4);
    // The loudness mode tells the output's line once it writes the output,
    // after the passes that measure (it told it in the first pass, before
    // the output was made).
    enum class Out { File, Pipe, Loudness, LoudnessPipe };
    struct Case {
        const char* what;
        uint32_t data_size;
        bool quiet;
        Out out;
        std::string told;       // the line after the note ("": no note)
        bool odd_byte = false;  // the input ends in half a sample
    };
    const auto long_by_400 = static_cast<uint32_t>(pcm.size() + 400);
    const std::string file_line = "out.bin holds the " + frames + " that in.bin has, of the " +
                                  declared + " its header declares, and a header that says so.\n";
    const Case cases[] = {
        {"400 bytes declared beyond the end", long_by_400, true, Out::File, file_line},
        {"400 bytes declared beyond the end, not quiet", long_by_400, false, Out::File, file_line},
        {"400 bytes declared beyond the end, into a pipe", long_by_400, true, Out::Pipe,
         "<stdout> gets the " + frames + " that in.bin has, of the " + declared +
             " its header declares; the header sent before them still declares " + declared +
             ".\n"},
        {"400 bytes declared beyond the end, the loudness mode", long_by_400, true, Out::Loudness,
         file_line},
        {"400 bytes declared beyond the end, the loudness mode, not quiet", long_by_400, false,
         Out::Loudness, file_line},
        {"400 bytes declared beyond the end, the loudness mode, into a pipe", long_by_400, true,
         Out::LoudnessPipe,
         "<stdout> gets the " + frames + " that in.bin has, of the " + declared +
             " its header declares, and a header that says so.\n"},
        {"400 bytes declared beyond the end, half a sample after the samples", long_by_400, true,
         Out::File, file_line, true},
        {"400 bytes declared beyond the end, half a sample after the samples, into a pipe",
         long_by_400, true, Out::Pipe,
         "<stdout> gets the " + frames + " that in.bin has, of the " + declared +
             " its header declares; the header sent before them still declares " + declared + ".\n",
         true},
        {"a stream's placeholder size", 0xFFFFFFFFu, true, Out::File, ""},
        {"a stream's placeholder size, not quiet", 0xFFFFFFFFu, false, Out::File, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input =
            riff(fmt_chunk() + "data" + le32(c.data_size) + pcm + (c.odd_byte ? "\x5a" : ""));
        spill(dir.file("in.bin"), input);
        const bool pipe = c.out == Out::Pipe || c.out == Out::LoudnessPipe;
        const bool loudness = c.out == Out::Loudness || c.out == Out::LoudnessPipe;
        std::vector<std::string> args = {"in.bin", pipe ? "-" : "out.bin"};
        if (c.quiet) args.insert(args.begin(), "-q");
        if (loudness) args.insert(args.begin(), "-1");
        RunStreams streams;
        int ends[2] = {-1, -1};
        if (pipe) {
            ASSERT_EQ(::pipe(ends), 0);  // the output (35 KB) fits in the pipe
            streams.stdout_fd = ends[1];
        }
        const RunResult r = run_vantrel(dir, args, streams);
        const std::string out = output_of(pipe, ends, dir.file("out.bin"));
        EXPECT_EQ(r.exit_code, 0) << r.err;
        if (!c.told.empty() && loudness) {
            // The note in the first pass, the line once, after the last
            // pass's lines: the measuring passes' last line, and in a run
            // that is not quiet the final pass's.
            const std::size_t at_note = r.err.find(note);
            const std::size_t at_line = r.err.find(c.told);
            EXPECT_NE(at_note, std::string::npos) << r.err;
            ASSERT_NE(at_line, std::string::npos) << r.err;
            EXPECT_EQ(r.err.find(c.told, at_line + 1), std::string::npos) << r.err;
            EXPECT_GT(at_line, r.err.rfind("R128 ")) << r.err;
            if (!c.quiet) {
                EXPECT_GT(at_line, r.err.find("R128 final pass: Writing output to out.bin"))
                    << r.err;
            }
        } else if (!c.told.empty()) {
            EXPECT_NE(r.err.find(note + c.told), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err.find("Unexpected end of file"), std::string::npos) << r.err;
        }
        if (!c.quiet) {
            EXPECT_NE(r.err.find("Done.\n"), std::string::npos) << r.err;
        }
        if (c.out == Out::File) {
            EXPECT_TRUE(out == riff(fmt_chunk() + chunk("data", pcm)));
        } else if (c.out == Out::Pipe) {
            // The RIFF size counts what the input file holds of the
            // samples, without the half sample left out (it counted it).
            EXPECT_TRUE(out.substr(8) == input.substr(8, input.size() - 8 - (c.odd_byte ? 1 : 0)));
            EXPECT_EQ(size_field(out, 4), out.size() - 8);
        } else {
            // The final pass's header is the temporary file's, set to what
            // it holds, a stream's too.
            ASSERT_EQ(out.size(), 44 + pcm.size());
            EXPECT_EQ(size_field(out, 40), pcm.size());
            EXPECT_EQ(size_field(out, 4), out.size() - 8);
        }
    }
}

// Wherever the program can know it, the RIFF size is the output's true
// size, the chunks after the audio counted, in vantrel, its loudness mode
// and the FM tool alike, whatever the input's RIFF size says. A file
// output (by name, or standard output written from its start) is set at
// the end. A stream (a pipe, or a file opened for appending) gets its
// header before the samples: from an input file, whose size tells what
// follows the samples, the true size; from a piped input, what the input's
// RIFF size counts (one past its own end stays as far past the output's),
// the size of the header and the samples when it does not reach the
// samples' end (0, as some writers leave it), and a stream's placeholder
// as it is. The loudness mode's last pass reads its temporary file, whose
// size it knows. The "data" size is what the output holds. (A RIFF size of
// 0 came into a pipe from a pipe 14 bytes short with a chunk of 5 bytes
// after the audio, and a file output kept a placeholder and every other
// size that held some of the audio.)
TEST_F(AudioRun, EveryRiffSizeIsWrittenAsTheOutputsTrueSizeWhereItCanBeKnown) {
    const std::string pcm = pcm_bytes(siggen::sine(44100, 0.1, 440, 0.5));
    const std::string head = fmt_chunk() + chunk("data", pcm);
    const std::size_t data_start = 12 + fmt_chunk().size() + 8;
    struct Trailer {
        const char* what;
        std::string in;   // the bytes after the audio
        std::string out;  // what the output has after its audio
    };
    const std::string unpadded = "junk" + le32(5) + "12345";
    const std::string list = chunk("LIST", "INFOICMT" + le32(4) + std::string("abc\0", 4));
    const Trailer trailers[] = {
        {"no chunk after the audio", "", ""},
        {"an odd chunk after the audio", chunk("LIST", text_of(21, 'q')),
         chunk("LIST", text_of(21, 'q'))},
        {"an odd chunk without its pad byte", unpadded, unpadded + '\0'},
        {"an even chunk after the audio", list, list},
    };
    enum class Riff { True, Zero, HeaderAlone, WithinTheAudio, Placeholder, PastTheEnd };
    const std::pair<Riff, const char*> riffs[] = {
        {Riff::True, "the true RIFF size"},
        {Riff::Zero, "RIFF size 0"},
        {Riff::HeaderAlone, "the header's size alone"},
        {Riff::WithinTheAudio, "a RIFF size that ends within the audio"},
        {Riff::Placeholder, "a stream's placeholder RIFF size"},
        {Riff::PastTheEnd, "a RIFF size 1000 bytes past the end"},
    };
    enum class Program { Vantrel, Loudness, FmTap };
    const std::pair<Program, const char*> programs[] = {
        {Program::Vantrel, "vantrel"},
        {Program::Loudness, "vantrel -1"},
        {Program::FmTap, "vantrel_fmtap"},
    };
    enum class Out { File, OwnStdout, Append, Pipe };
    const std::pair<Out, const char*> outs[] = {
        {Out::File, "into a file"},
        {Out::OwnStdout, "into standard output on a file"},
        {Out::Append, "into a file opened for appending"},
        {Out::Pipe, "into a pipe"},
    };
    struct Case {
        std::string what;
        Program program;
        bool from_pipe;
        Out out;
        Riff riff;
        const Trailer* trailer;
    };
    std::vector<Case> cases;
    for (const auto& [program, program_name] : programs)
        for (const bool from_pipe : {false, true})
            for (const auto& [out, out_name] : outs)
                for (const auto& [riff, riff_name] : riffs)
                    for (const Trailer& t : trailers)
                        cases.push_back({std::string(program_name) +
                                             (from_pipe ? ", from a pipe, " : ", from a file, ") +
                                             out_name + ", " + riff_name + ", " + t.what,
                                         program, from_pipe, out, riff, &t});
    // Each case runs in a folder of its own, a few at a time.
    struct Running {
        const Case* c = nullptr;
        std::unique_ptr<ScratchDir> dir;
        std::string input;
        int ends[2] = {-1, -1};  // the output: a pipe, or the file opened for appending
        Started started;
    };
    const auto start = [&](const Case& c) {
        Running run;
        run.c = &c;
        run.dir = std::make_unique<ScratchDir>();
        const ScratchDir& d = *run.dir;
        spill(d.file("dsp_vantrel.ini"), "");  // every stage off: the audio comes back as it was
        const std::string body = head + c.trailer->in;
        const auto true_size = static_cast<uint32_t>(4 + body.size());
        const std::map<Riff, uint32_t> sizes = {
            {Riff::True, true_size},
            {Riff::Zero, 0},
            {Riff::HeaderAlone, static_cast<uint32_t>(data_start - 8)},
            {Riff::WithinTheAudio, static_cast<uint32_t>(data_start + 92)},
            {Riff::Placeholder, 0xFFFFFFFFu},
            {Riff::PastTheEnd, true_size + 1000},
        };
        run.input = "RIFF" + le32(sizes.at(c.riff)) + "WAVE" + body;
        spill(d.file("in.wav"), run.input);
        RunStreams streams;
        if (c.program == Program::FmTap) streams.program = VANTREL_FMTAP_BINARY;
        int from[2] = {-1, -1};
        if (c.from_pipe) {
            EXPECT_EQ(::pipe2(from, O_CLOEXEC), 0);  // the input (18 KB) fits in the pipe
            EXPECT_EQ(::write(from[1], run.input.data(), run.input.size()),
                      static_cast<ssize_t>(run.input.size()));
            ::close(from[1]);
            streams.stdin_fd = from[0];
        }
        if (c.out == Out::OwnStdout) streams.stdout_path = d.file("out.wav");
        if (c.out == Out::Append) {
            run.ends[1] =
                ::open(d.file("out.wav").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            streams.stdout_fd = run.ends[1];
        }
        if (c.out == Out::Pipe) {
            EXPECT_EQ(::pipe2(run.ends, O_CLOEXEC), 0);  // the output (18 KB) fits in the pipe
            streams.stdout_fd = run.ends[1];
        }
        std::vector<std::string> args = {"-q", c.from_pipe ? "-" : "in.wav",
                                         c.out == Out::File ? "out.wav" : "-"};
        if (c.program == Program::Loudness) args.insert(args.begin(), "-1");
        run.started = start_vantrel(d, args, streams);
        if (c.from_pipe) ::close(from[0]);
        return run;
    };
    const auto check = [&](Running& run) {
        const Case& c = *run.c;
        SCOPED_TRACE(c.what);
        const RunResult r = finish_vantrel(run.started);
        const bool stream = c.out == Out::Append || c.out == Out::Pipe;
        std::string out;
        if (c.out == Out::Pipe) {
            out = output_of(true, run.ends, "");
        } else {
            if (run.ends[1] >= 0) ::close(run.ends[1]);
            out = slurp(run.dir->file("out.wav"));
        }
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::string& after = c.trailer->out;
        ASSERT_EQ(out.size(), data_start + pcm.size() + after.size());
        EXPECT_TRUE(out.substr(out.size() - after.size()) == after) << "the chunks after the audio";
        if (c.program == Program::Vantrel) {
            EXPECT_TRUE(out.substr(8) == (run.input + after.substr(c.trailer->in.size())).substr(8))
                << "every byte after the RIFF size is the input's";
        }
        EXPECT_EQ(size_field(out, data_start - 4), pcm.size()) << "the \"data\" size";
        auto riff_size = static_cast<int64_t>(out.size()) - 8;
        if (stream && c.from_pipe && c.program != Program::Loudness) {
            if (c.riff == Riff::PastTheEnd) riff_size += 1000;
            if (c.riff == Riff::Placeholder) riff_size = 0xFFFFFFFFLL;
            if (c.riff == Riff::Zero || c.riff == Riff::HeaderAlone ||
                c.riff == Riff::WithinTheAudio)
                riff_size = static_cast<int64_t>(data_start + pcm.size()) - 8;
        }
        EXPECT_EQ(int64_t{size_field(out, 4)}, riff_size);
    };
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<Running> runs;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i)
            runs.push_back(start(cases[i]));
        for (Running& run : runs) check(run);
    }
}

// A rate given with -r (or --samplerate) is the rate the audio is
// processed at. The program's output keeps the input's header, whose
// format chunk still gives the input file's rate, and the console line
// says so (it said "using 48000 Hz" over a header of 44100 Hz); the FM
// tool's header is its own, at the rate of what it holds, made at the rate
// given, over as many frames of the recording (four to a frame in a
// composite), so a player plays the programme faster or slower than the
// input: its line names that rate and what it means (it said only "the
// rate of what it holds"). The line comes once, also in the loudness mode,
// only where a rate given differs from the file's; a raw input has no rate
// of its own to differ from.
TEST_F(AudioRun, ARateGivenWithRIsToldWithTheRateTheOutputsHeaderGives) {
    const auto samples = siggen::sine(44100, 0.1, 440, 0.5);
    enum class Program { Vantrel, Loudness, FmComposite, FmWithoutComposite };
    const std::pair<Program, const char*> programs[] = {
        {Program::Vantrel, "vantrel"},
        {Program::Loudness, "vantrel -1"},
        {Program::FmComposite, "vantrel_fmtap, a composite"},
        {Program::FmWithoutComposite, "vantrel_fmtap, no composite"},
    };
    struct Rate {
        std::vector<std::string> args;
        int rate;  // the rate the audio is processed at
    };
    const Rate rates[] = {
        {{}, 44100},
        {{"-r", "44100"}, 44100},
        {{"-r", "48000"}, 48000},
        {{"--samplerate", "48000"}, 48000},
        {{"-r", "32000"}, 32000},
    };
    const std::string composite =
        kvs({"[FM Transmitter]", "Enabled=1",
             "Calculate FM signal even if no FM high samplerate output is generated=1"});
    for (const auto& [program, program_name] : programs) {
        for (const bool raw : {false, true}) {
            for (const Rate& rate : rates) {
                std::string shown =
                    std::string(program_name) + (raw ? ", raw input" : ", WAV input");
                for (const std::string& a : rate.args) shown += " " + a;
                SCOPED_TRACE(shown);
                spill(dir.file("in.wav"), raw ? pcm_bytes(samples) : wav_of(samples));
                spill(dir.file("s.kvs"), program == Program::FmComposite ? composite : "");
                RunStreams streams;
                const bool fm =
                    program == Program::FmComposite || program == Program::FmWithoutComposite;
                if (fm) streams.program = VANTREL_FMTAP_BINARY;
                std::vector<std::string> args = {"-s", "s.kvs", "in.wav", "out.wav"};
                args.insert(args.begin(), rate.args.begin(), rate.args.end());
                if (program == Program::Loudness) args.insert(args.begin(), "-1");
                std::filesystem::remove(dir.file("out.wav"));
                const RunResult r = run_vantrel(dir, args, streams);
                EXPECT_EQ(r.exit_code, 0) << r.err;
                const std::string out = slurp(dir.file("out.wav"));
                // The rate the output's header gives: the input's, or the
                // FM tool's own (the composite four times the rate processed).
                const int header_rate = !fm                               ? 44100
                                        : program == Program::FmComposite ? 4 * rate.rate
                                                                          : rate.rate;
                if (raw && !fm) {
                    EXPECT_EQ(out.size(), 2 * samples.size());
                    EXPECT_NE(out.substr(0, 4), "RIFF") << "a raw input gives a raw output";
                } else {
                    ASSERT_GE(out.size(), 44u);
                    EXPECT_EQ(size_field(out, 24), static_cast<uint32_t>(header_rate));
                    // The recording's frames, at the rate the header gives.
                    const std::size_t frames = samples.size() / 2;
                    const std::size_t per_frame = program == Program::FmComposite ? 4 : 1;
                    EXPECT_EQ(size_field(out, 40), 4 * frames * per_frame);
                }
                const std::string start = "The sample rate given with -r";
                if (raw || rate.rate == 44100) {
                    EXPECT_EQ(r.err.find(start), std::string::npos) << r.err;
                    continue;
                }
                const std::string given = std::to_string(rate.rate);
                const std::string line =
                    start + " (" + given + " Hz) differs from the 44100 Hz of in.wav; the audio " +
                    "is processed at " + given + " Hz, and the header of out.wav " +
                    (fm ? "gives " + std::to_string(header_rate) +
                              " Hz, the rate of what it holds, so a player plays the programme "
                              "at " +
                              given + "/44100 of the speed of in.wav: " +
                              (rate.rate > 44100 ? "faster, and higher in pitch"
                                                 : "slower, and lower in pitch")
                        : std::string("keeps 44100 Hz")) +
                    ".\n";
                const std::size_t at = r.err.find(line);
                EXPECT_NE(at, std::string::npos) << r.err;
                EXPECT_EQ(r.err.find(start, at + 1), std::string::npos) << "told once";
            }
        }
    }
}

TEST_F(AudioRun, LoudInputComesBackExactlyTailIncluded) {
    // A loud sine to the last sample. The flushed tail (the last chain delay
    // of samples) once had a dither of a whole step, which moved samples on
    // rounding ties: it has the sample loop's dither now, which never moves
    // an integer sample.
    const auto samples = siggen::sine(44100, 0.5, 997, 0.99);
    const auto bytes = siggen::wav_bytes(samples, 44100);
    spill(dir.file("in.wav"), std::string(bytes.begin(), bytes.end()));
    const RunResult r = run_vantrel(dir, {"-q", "in.wav", "out.wav"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GT(samples.size(), kProgramDelay);
    EXPECT_TRUE(slurp(dir.file("out.wav")) == std::string(bytes.begin(), bytes.end()));
}

TEST_F(AudioRun, BrokenHeadersEndWithCodeOne) {
    const auto samples = siggen::sine(44100, 0.1, 440, 0.5);
    const std::string data = chunk("data", pcm_bytes(samples));
    struct Broken {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Broken broken[] = {
        {"no chunk at all", riff(""), "without a \"data\" chunk"},
        {"no data chunk", riff(fmt_chunk() + chunk("LIST", "abcd")), "without a \"data\" chunk"},
        {"a chunk header cut short", riff(fmt_chunk()) + "da", "without a \"data\" chunk"},
        {"a chunk running past the end", riff(fmt_chunk()) + "LIST" + le32(5000) + "abc",
         "the RIFF/WAVE chunk \"LIST\" runs past the end of the input"},
        {"a huge chunk size", riff("") + "junk" + le32(0xFFFFFFF0u) + data,
         "the RIFF/WAVE chunk \"junk\" runs past the end of the input"},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.what);
        spill(dir.file("in.wav"), b.bytes);
        const RunResult r = run_vantrel(dir, {"in.wav", "out.wav"});
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find("Error reading file in.wav: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Done."), std::string::npos);
        EXPECT_TRUE(slurp(dir.file("in.wav")) == b.bytes);
        // Nothing stale is written: at most a part of the input's header.
        const std::string out = slurp(dir.file("out.wav"));
        EXPECT_TRUE(b.bytes.compare(0, out.size(), out) == 0);

        RunStreams streams;
        streams.stdin_path = dir.file("in.wav");
        const RunResult piped = run_vantrel(dir, {"-", "-"}, streams);
        EXPECT_EQ(piped.exit_code, 1) << piped.err;
        EXPECT_NE(piped.err.find("Error reading file <stdin>: "), std::string::npos) << piped.err;
        EXPECT_TRUE(b.bytes.compare(0, piped.out.size(), piped.out) == 0);
    }
}

TEST_F(AudioRun, UnwritableOutputEndsWithCodeTwo) {
    const std::string input = wav_of(siggen::programme(44100, 0.5, 2));
    spill(dir.file("in.wav"), input);

    const RunResult full = run_vantrel(dir, {"in.wav", "/dev/full"});
    EXPECT_EQ(full.exit_code, 2);
    EXPECT_NE(full.err.find("Error writing file /dev/full\n"), std::string::npos) << full.err;
    EXPECT_EQ(full.err.find("Done."), std::string::npos);

    // Standard output has one name in every line, the line on what it got
    // follows the reason, and in a run that is not quiet the error starts a
    // line of its own after the progress line.
    // Two seconds: long enough for progress lines before the first block.
    spill(dir.file("long.wav"), wav_of(siggen::programme(44100, 2.0, 2)));
    RunStreams to_full;
    to_full.stdout_path = "/dev/full";
    const RunResult full_stdout = run_vantrel(dir, {"long.wav", "-"}, to_full);
    EXPECT_EQ(full_stdout.exit_code, 2);
    EXPECT_NE(full_stdout.err.find("\nError writing file <stdout>\n'<stdout>': No space left on "
                                   "device.\nNothing was sent to <stdout>.\n"),
              std::string::npos)
        << full_stdout.err;
    EXPECT_EQ(full_stdout.err.find("file -"), std::string::npos) << full_stdout.err;
    const std::size_t error_at = full_stdout.err.find("Error writing");
    ASSERT_NE(error_at, std::string::npos);
    EXPECT_EQ(full_stdout.err[error_at - 1], '\n') << full_stdout.err;
    EXPECT_EQ(full_stdout.err.find("\r", error_at), std::string::npos) << "no progress after it";

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);  // nobody will ever read
    RunStreams closed;
    closed.stdout_fd = fds[1];
    const RunResult broken_pipe = run_vantrel(dir, {"-q", "in.wav", "-"}, closed);
    ::close(fds[1]);
    EXPECT_EQ(broken_pipe.exit_code, 2);
    EXPECT_EQ(broken_pipe.err,
              "Error writing file <stdout>\n'<stdout>': Broken pipe.\nNothing was sent to "
              "<stdout>.\n");

    // A reader that goes away after its first bytes (`| head -c 100`): the
    // first block (the header and 16373 frames) filled the pipe, which
    // takes exactly one block here; the next write finds no reader.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ASSERT_EQ(::fcntl(fds[1], F_SETPIPE_SZ, 65536), 65536);
    std::thread head([&fds] {
        char first[100];
        std::size_t got = 0;
        for (ssize_t r;
             got < sizeof first && (r = ::read(fds[0], first + got, sizeof first - got)) > 0;)
            got += static_cast<std::size_t>(r);
        ::close(fds[0]);
    });
    RunStreams early;
    early.stdout_fd = fds[1];
    const RunResult gone = run_vantrel(dir, {"-q", "in.wav", "-"}, early);
    ::close(fds[1]);
    head.join();
    EXPECT_EQ(gone.exit_code, 2);
    EXPECT_EQ(gone.err,
              "Error writing file <stdout>\n'<stdout>': Broken pipe.\n<stdout> got the 16373 "
              "frames written before the error.\n");

    const RunResult no_folder = run_vantrel(dir, {"in.wav", "no/such/folder/out.wav"});
    EXPECT_EQ(no_folder.exit_code, 2);
    EXPECT_NE(no_folder.err.find("Error writing file no/such/folder/out.wav\n"), std::string::npos);

    // The output named as the input: refused before the input is emptied.
    const RunResult same = run_vantrel(dir, {"in.wav", "./in.wav"});
    EXPECT_EQ(same.exit_code, 2);
    EXPECT_NE(same.err.find("Error writing file ./in.wav\n"), std::string::npos) << same.err;
    EXPECT_TRUE(slurp(dir.file("in.wav")) == input);
}

TEST_F(AudioRun, UnreadableInputEndsWithCodeOne) {
    for (const char* name : {"missing.wav", "."}) {
        SCOPED_TRACE(name);
        const RunResult r = run_vantrel(dir, {name, "out.wav"});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find(std::string("Error reading file ") + name + "\n"), std::string::npos)
            << r.err;
    }
}

// ---- The pass in-process: dither, float mode, scaling, hooks, in place ----

TEST(Dither, LoopDitherNeverMovesAnIntegerSample) {
    // The loop's dither lies in [-0.475, 0.475): its extremes at r = 0 and
    // r = 65535 still round back to the integer.
    for (const double d : {0.95 * (0.0 / 65536 - 0.5), 0.95 * (65535.0 / 65536 - 0.5), 0.0}) {
        for (int v = -32768; v <= 32767; v += 1) {
            float clamped;
            ASSERT_EQ(dithered_word(static_cast<float>(v), d, clamped), v) << "d=" << d;
        }
    }
}

TEST(Dither, SilenceStaysSilentAndValuesAreClamped) {
    struct Case {
        float v;
        double d;
        int16_t word;
        float clamped;
    };
    const Case cases[] = {
        {0.0f, -0.5, 0, -0.5f},  // the flush's lowest dither: a tie, to even
        {0.0f, 65535.0 / 65536 - 0.5, 0, static_cast<float>(65535.0 / 65536 - 0.5)},
        {1.5f, 0.0, 2, 1.5f},  // ties go to even
        {2.5f, 0.0, 2, 2.5f},
        {40000.0f, 0.0, 32767, 32767.0f},
        {-40000.0f, -0.3, -32768, -32768.0f},
        {std::bit_cast<float>(0x7FC00000u), 0.1, 0, 0.0f},  // not a number: silence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        float clamped = 123.0f;
        EXPECT_EQ(dithered_word(c.v, c.d, clamped), c.word);
        EXPECT_FLOAT_EQ(clamped, c.clamped);
    }
}

TEST(Dither, RandomWordsCoverAllSixteenBitValuesEvenly) {
    Rand15 random(12345);
    std::vector<int> counts(65536, 0);
    constexpr int kDraws = 65536 * 32;
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t r = dither_random16(random);
        ASSERT_LT(r, 65536u);
        ++counts[r];
    }
    // Each value is expected 32 times; 16 standard deviations of the
    // 256-value buckets below, none may be missing.
    for (int v = 0; v < 65536; ++v) ASSERT_GT(counts[v], 0) << v;
    for (int bucket = 0; bucket < 256; ++bucket) {
        int sum = 0;
        for (int k = 0; k < 256; ++k) sum += counts[bucket * 256 + k];
        EXPECT_NEAR(sum, 8192, 16 * 90.5) << bucket;
    }
}

// Records what the loudness passes will see of a pass.
class RecordingHooks : public PassHooks {
public:
    void after_header(PassSettings& settings) override {
        ++headers;
        settings.output_factor = factor;
    }
    const char* delay_report_end() override { return "; and so on\n"; }
    void after_samples() override { ++ends; }
    float factor = 1.0f;
    int headers = 0;
    int ends = 0;
};

class CountingMeter : public PassMeter {
public:
    void push_sample(int rate, float value, int channel, int channel_count) override {
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(channel_count, 2);
        EXPECT_EQ(channel, static_cast<int>(values.size() % 2));
        values.push_back(value);
    }
    std::vector<float> values;
};

class Console {
public:
    Console() : stream_(open_memstream(&data_, &size_)) {}
    ~Console() {
        std::fclose(stream_);
        std::free(data_);
    }
    std::FILE* stream() { return stream_; }
    std::string text() {
        std::fflush(stream_);
        return std::string(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

float read_float_sample(const std::string& bytes, std::size_t offset) {
    auto word = [&](std::size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
    };
    return std::bit_cast<float>(word(offset) << 16 | word(offset + 2));
}

class InProcessPass : public ::testing::Test {
protected:
    void SetUp() override {
        samples = siggen::programme(44100, 1.0, 9);
        for (auto& s : samples) s = static_cast<int16_t>(s & ~3);  // halves stay even
        const auto bytes = siggen::wav_bytes(samples, 44100);
        input.assign(bytes.begin(), bytes.end());
        spill(dir.file("in.wav"), input);
    }
    int pass(PassSettings& settings, PassHooks& hooks, Console& console) {
        ProgressDisplay progress;
        return run_pass(streams, engine, settings, hooks, progress, console.stream());
    }

    ScratchDir dir;
    std::vector<int16_t> samples;
    std::string input;
    AudioStreams streams;
    StandInEngine engine;
};

TEST_F(InProcessPass, FloatModeStoresSamplesHighWordFirstAndReadsThemBack) {
    // Pass 1: 16-bit in, floats out, doubled after the header, metered.
    PassSettings first;
    first.input_name = dir.file("in.wav");
    first.output_name = dir.file("float.tmp");
    first.float_output = true;
    CountingMeter meter;
    first.meter = &meter;
    RecordingHooks hooks;
    hooks.factor = 2.0f;
    Console console;
    ASSERT_EQ(pass(first, hooks, console), kPassOk) << console.text();
    EXPECT_EQ(hooks.headers, 1);
    EXPECT_EQ(hooks.ends, 1);
    EXPECT_NE(console.text().find("DELAY: 4098 samples (2049 stereo samples); and so on\n"),
              std::string::npos);

    const std::string stored = slurp(dir.file("float.tmp"));
    ASSERT_EQ(stored.size(), 44 + samples.size() * 4);
    EXPECT_EQ(stored.substr(0, 44), input.substr(0, 44));  // header copied as it is
    ASSERT_EQ(meter.values.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); i += 997) {
        EXPECT_EQ(read_float_sample(stored, 44 + 4 * i), 2.0f * samples[i]) << i;
        EXPECT_EQ(meter.values[i], 2.0f * samples[i]) << i;
    }

    // Pass 2: floats in, scaling only (no priming, no delay), halved.
    PassSettings second;
    second.input_name = dir.file("float.tmp");
    second.float_input = true;
    second.output_name = dir.file("out.wav");
    second.scaling_only = true;
    second.scaling_gain = 0.5f;
    PassHooks plain;
    Console console2;
    ASSERT_EQ(pass(second, plain, console2), kPassOk) << console2.text();
    EXPECT_EQ(console2.text().find("Determining delay"), std::string::npos);
    EXPECT_TRUE(slurp(dir.file("out.wav")) == input);
}

TEST_F(InProcessPass, OneFileIsRewrittenInPlaceBehindTheReader) {
    // Floats of several blocks in one temporary file, processed in place
    // through the delaying stand-in: the writer trails the reader by the
    // delay, so every sample is read before its slot is overwritten.
    PassSettings to_float;
    to_float.input_name = dir.file("in.wav");
    to_float.output_name = dir.file("float.tmp");
    to_float.float_output = true;
    to_float.quiet = true;
    PassHooks plain;
    Console console;
    ASSERT_EQ(pass(to_float, plain, console), kPassOk);
    const std::string before = slurp(dir.file("float.tmp"));

    std::FILE* shared = std::fopen(dir.file("float.tmp").c_str(), "r+b");
    ASSERT_NE(shared, nullptr);
    PassSettings in_place;
    in_place.input_stream = shared;
    in_place.output_stream = shared;
    in_place.input_name = in_place.output_name = "float.tmp";
    in_place.float_input = in_place.float_output = true;
    in_place.quiet = true;
    ASSERT_EQ(pass(in_place, plain, console), kPassOk) << console.text();
    std::fclose(shared);
    EXPECT_TRUE(slurp(dir.file("float.tmp")) == before);
}

// Counts the progress lines a pass asks for.
class CountingProgress : public ProgressDisplay {
public:
    explicit CountingProgress(float speed) : speed_(speed) {}
    float refresh_speed() const override { return speed_; }
    void print_progress(int64_t bytes_read) override { bytes.push_back(bytes_read); }
    std::vector<int64_t> bytes;

private:
    float speed_;
};

TEST_F(InProcessPass, ProgressIsPacedByTheRefreshSpeed) {
    // Checks every 4096 samples; the accumulator gains the refresh speed at
    // each check and a line is owed once it reaches 1. One more line closes
    // the pass.
    const int64_t checks = (static_cast<int64_t>(samples.size()) + 4095) / 4096;
    struct Case {
        float speed;
        int64_t lines_during;  // before the closing line
        int64_t first_bytes;
    };
    const Case cases[] = {
        {0.0f, 0, 0}, {1.0f, checks - 1, 2 * 4096}, {0.5f, (checks - 1) / 2, 2 * 2 * 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        StandInEngine fresh;
        PassSettings settings;
        settings.input_name = dir.file("in.wav");
        settings.output_name = dir.file("out.wav");
        PassHooks plain;
        CountingProgress progress(c.speed);
        Console console;
        ASSERT_EQ(run_pass(streams, fresh, settings, plain, progress, console.stream()), kPassOk);
        ASSERT_EQ(static_cast<int64_t>(progress.bytes.size()), c.lines_during + 1);
        EXPECT_EQ(progress.bytes.back(), 2 * static_cast<int64_t>(samples.size()));
        if (c.lines_during > 0) {
            EXPECT_EQ(progress.bytes.front(), c.first_bytes);
        }
        // Quiet runs print no progress at all.
        StandInEngine quiet_engine;
        settings.quiet = true;
        CountingProgress silent(c.speed);
        ASSERT_EQ(run_pass(streams, quiet_engine, settings, plain, silent, console.stream()),
                  kPassOk);
        EXPECT_TRUE(silent.bytes.empty());
    }
}

TEST(InputReaderWords, RewindRedeliversTheBlockAndExhaustionStaysFalse) {
    ScratchDir dir;
    spill(dir.file("w.raw"), std::string("\x01\x00\x02\x00\x03\x00", 6));
    std::FILE* f = std::fopen(dir.file("w.raw").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    AudioFile file{f, true, "w.raw"};
    InputReader reader;
    reader.reset();
    uint16_t w = 0;
    EXPECT_TRUE(reader.read_sample_word(w, file, false));
    EXPECT_EQ(w, 1);
    EXPECT_TRUE(reader.read_sample_word(w, file, false));
    EXPECT_EQ(w, 2);
    EXPECT_TRUE(reader.read_sample_word(w, file, true));  // back to the first word
    EXPECT_EQ(w, 1);
    EXPECT_TRUE(reader.read_sample_word(w, file, false));
    EXPECT_TRUE(reader.read_sample_word(w, file, false));
    EXPECT_EQ(w, 3);
    for (int i = 0; i < 70000; ++i) ASSERT_FALSE(reader.read_sample_word(w, file, false)) << i;
    std::fclose(f);
}

}  // namespace
// An engine that stops producing for good after `stop_after` samples.
class StoppingEngine : public StandInEngine {
public:
    explicit StoppingEngine(int64_t stop_after) : stop_after_(stop_after) {}
    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) override {
        StandInEngine::process_sample(sample, rate, tick, channel);
        ++count_;
    }
    const char* stopped_reason() const override {
        return count_ >= stop_after_ ? "collect thread faulted" : nullptr;
    }

private:
    int64_t stop_after_;
    int64_t count_ = 0;
};

// An engine that logs every sample it is handed (in the order of the
// calls) and how many it had had whenever the pass asked whether it stopped.
class LoggingEngine : public StandInEngine {
public:
    struct Call {
        uint8_t tick;
        int32_t channel;
    };
    void process_sample(float& sample, float rate, uint8_t tick, int32_t channel) override {
        StandInEngine::process_sample(sample, rate, tick, channel);
        calls.push_back({tick, channel});
    }
    const char* stopped_reason() const override {
        checks_at.push_back(static_cast<int64_t>(calls.size()));
        return nullptr;
    }
    std::vector<Call> calls;
    mutable std::vector<int64_t> checks_at;
};

TEST_F(InProcessPass, EngineSeesEverySampleInOrderWithItsTickAndChannel) {
    // Sample by sample the pass hands the engine 65,536 silent priming
    // samples (the tick on the first only), the input (the tick on every
    // 2048th), silence up to the delay when the input is shorter, the
    // delay's flush and one sample more to complete a pair; it asks whether
    // the engine stopped after every 4096th input sample and at the end.
    // Whatever runs the pass hands the engine, it must see exactly that.
    const int64_t priming = 65536;
    const int64_t delay = StandInEngine::kDefaultDelay;
    struct Case {
        const char* name;
        std::size_t samples;
    };
    const Case cases[] = {
        {"whole frames", samples.size()},
        {"half a frame at the end", samples.size() - 1},
        {"shorter than the delay", 1001},
        {"one progress interval and one sample", 4097},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> head(samples.begin(),
                                        samples.begin() + static_cast<std::ptrdiff_t>(c.samples));
        spill(dir.file("part.wav"), wav_of(head));
        LoggingEngine logging;
        PassSettings settings;
        settings.input_name = dir.file("part.wav");
        settings.output_name = dir.file("out.wav");
        settings.quiet = true;
        PassHooks plain;
        ProgressDisplay progress;
        Console console;
        ASSERT_EQ(run_pass(streams, logging, settings, plain, progress, console.stream()), kPassOk)
            << console.text();
        const auto n = static_cast<int64_t>(c.samples);
        int64_t total = priming + std::max(n, delay) + std::min(n, delay);
        total += total % 2;
        ASSERT_EQ(static_cast<int64_t>(logging.calls.size()), total);
        for (int64_t i = 0; i < total; ++i) {
            const int64_t input = i - priming;  // the input's sample index
            const bool tick = i == 0 || (input >= 0 && input < n && input % 2048 == 0);
            const LoggingEngine::Call& call = logging.calls[static_cast<std::size_t>(i)];
            ASSERT_EQ(call.channel, static_cast<int32_t>(i % 2)) << "call " << i;
            ASSERT_EQ(call.tick, tick ? 1 : 0) << "call " << i;
        }
        std::vector<int64_t> checks;
        for (int64_t i = 0; i < n; i += 4096) checks.push_back(priming + i + 1);
        checks.push_back(total);
        EXPECT_EQ(logging.checks_at, checks);
        // And the stand-in's delay is taken out again: the input comes back.
        const std::string out = slurp(dir.file("out.wav"));
        EXPECT_TRUE(out == wav_of(head)) << "output differs from input";
    }
}

TEST_F(InProcessPass, AnEngineThatStopsEndsThePassWithAnError) {
    // Samples the engine takes before it stops, after the priming.
    const int64_t priming = 65536;
    struct Case {
        const char* name;
        int64_t stop_after;
    };
    const Case cases[] = {
        {"while the samples are processed", priming + 20000},
        {"during the flush", priming + static_cast<int64_t>(samples.size()) + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoppingEngine stopping(c.stop_after);
        PassSettings settings;
        settings.input_name = dir.file("in.wav");
        settings.output_name = dir.file("out.wav");
        RecordingHooks hooks;
        Console console;
        ProgressDisplay progress;
        EXPECT_EQ(run_pass(streams, stopping, settings, hooks, progress, console.stream()),
                  kPassOutputError);
        EXPECT_NE(console.text().find("Error: processing stopped, " + dir.file("out.wav") +
                                      " is incomplete: collect thread faulted\n"),
                  std::string::npos)
            << console.text();
    }
}

// Standard output, a pipe or a file of its own, when the engine stops: the
// console calls it "<stdout>" on both lines (the first said "-"), and a
// pipe that got nothing at all, not even the header, is told so (it was
// "got the 0 frames written before the error").
TEST_F(InProcessPass, AnEngineThatStopsSaysWhatStandardOutputGot) {
    const int64_t priming = 65536;
    struct Case {
        const char* name;
        bool pipe;
        int64_t stop_after;
        std::string first;  // the first line; the second follows
        std::string left;   // the second line, "%F" for the frames the output holds
    };
    const std::string stopped = "Error: processing stopped";
    const Case cases[] = {
        {"a pipe, stopped before any sample went out", true, priming + 1,
         stopped + ": collect thread faulted\n", "Nothing was sent to <stdout>.\n"},
        {"a pipe, stopped after some samples", true, priming + 20000,
         stopped + ", <stdout> is incomplete: collect thread faulted\n",
         "<stdout> got the %F frames written before the error.\n"},
        {"a file of its own, stopped after some samples", false, priming + 20000,
         stopped + ", <stdout> is incomplete: collect thread faulted\n",
         "<stdout> keeps the %F frames (%S s) written before the error.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ends[2] = {-1, -1};
        if (c.pipe) {
            ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        } else {
            ends[1] = ::open(dir.file("stdout.wav").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC,
                             0600);
            ASSERT_GE(ends[1], 0);
        }
        // The pass closes standard output at its end: it runs in a child
        // process, its console text into a file.
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(ends[1], 1);
            StoppingEngine stopping(c.stop_after);
            PassSettings settings;
            settings.input_name = dir.file("in.wav");
            settings.output_name = "-";
            settings.quiet = true;
            RecordingHooks hooks;
            Console console;
            ProgressDisplay progress;
            const int code =
                run_pass(streams, stopping, settings, hooks, progress, console.stream());
            spill(dir.file("console.txt"), console.text());
            ::_exit(code);
        }
        ::close(ends[1]);
        // What reached standard output.
        std::string got;
        if (c.pipe) got = drain(ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        if (!c.pipe) got = slurp(dir.file("stdout.wav"));
        EXPECT_EQ(code, kPassOutputError);
        const int64_t frames = got.empty() ? 0 : (static_cast<int64_t>(got.size()) - 44) / 4;
        std::string left = c.left;
        if (const std::size_t at = left.find("%F"); at != std::string::npos)
            left.replace(at, 2, std::to_string(frames));
        if (const std::size_t at = left.find("%S"); at != std::string::npos) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(frames) / 44100.0);
            left.replace(at, 2, seconds);
        }
        EXPECT_EQ(slurp(dir.file("console.txt")), c.first + left);
        EXPECT_EQ(got.empty(), c.stop_after == priming + 1) << got.size();
    }
}

// A header write that fails as on a full disk is told with the system's
// reason, whichever it is: the header a new output is made holding, or any
// write of its RIFF or "data" size, those after each block and the final
// ones alike. A new file that could not get its header is not left.
TEST_F(InProcessPass, AFailedHeaderWriteIsToldWithItsReason) {
    const std::string out = dir.file("out.wav");
    const std::string reason =
        "Error writing file " + out + "\n'" + out + "': No space left on device.\n";
    struct Case {
        const char* name;
        off_t offset;
        std::size_t size;
    };
    const Case cases[] = {
        {"the header of the new file", 0, 44},
        {"the RIFF size", 4, 4},
        {"the \"data\" size", 40, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each write of that kind fails in turn, until the pass has made
        // fewer than the one armed.
        int failures = 0;
        for (int skip = 0; skip < 100; ++skip) {
            SCOPED_TRACE("after " + std::to_string(skip) + " writes");
            ::unlink(out.c_str());
            PassSettings settings;
            settings.input_name = dir.file("in.wav");
            settings.output_name = out;
            settings.quiet = true;
            PassHooks plain;
            Console console;
            t_failing_write = FailingWrite{true, c.offset, c.size, skip, ENOSPC};
            const int code = pass(settings, plain, console);
            const bool failed = !t_failing_write.armed;
            t_failing_write = FailingWrite{};
            if (!failed) {
                EXPECT_EQ(code, kPassOk) << console.text();
                EXPECT_TRUE(slurp(out) == input);
                break;
            }
            ++failures;
            EXPECT_EQ(code, kPassOutputError);
            EXPECT_EQ(console.text().rfind(reason, 0), 0u) << console.text();
            if (c.offset == 0) {
                EXPECT_EQ(::access(out.c_str(), F_OK), -1) << "a file without its header";
            } else {
                // What is left holds whole frames, with sizes that say so.
                const std::string left = slurp(out);
                ASSERT_GE(left.size(), 44u);
                EXPECT_EQ(size_field(left, 4), left.size() - 8);
                EXPECT_EQ(size_field(left, 40), left.size() - 44);
            }
        }
        // After each of the three blocks, and the final sizes.
        EXPECT_EQ(failures, c.offset == 0 ? 1 : 4);
    }
}

// An output that cannot be made is told with the system's reason and what
// is then on disk: no file, or an existing one left as it was. On a full
// file system (the header a new output is made holding cannot be written,
// whether the name is free or taken) as after any other reason. Before,
// only a file another run writes got the second line.
TEST_F(InProcessPass, AnOutputThatCannotBeMadeSaysWhatIsOnDisk) {
    const std::string held = "an earlier run's output";
    struct Case {
        const char* name;
        const char* output;  // in the scratch folder
        bool existing;       // a file of that name is there before the pass
        int header_error;    // the header write fails with this (0: none fails)
        const char* reason;
        bool left;  // "... is left as it was." rather than "Nothing is written to ..."
    };
    const Case cases[] = {
        {"a full file system", "out.wav", false, ENOSPC, "No space left on device", false},
        {"a quota used up", "out.wav", false, EDQUOT, "Disk quota exceeded", false},
        {"a file-size limit", "out.wav", false, EFBIG, "File too large", false},
        {"a full file system, the name taken", "out.wav", true, ENOSPC, "No space left on device",
         true},
        {"a missing folder", "no/such/folder/out.wav", false, 0, "No such file or directory",
         false},
        {"a folder of that name", "folder.wav", false, 0, "Is a directory", true},
    };
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("folder.wav")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dir.file(c.output);
        if (c.existing) spill(out, held);
        PassSettings settings;
        settings.input_name = dir.file("in.wav");
        settings.output_name = out;
        settings.quiet = true;
        PassHooks plain;
        Console console;
        if (c.header_error != 0) t_failing_write = FailingWrite{true, 0, 44, 0, c.header_error};
        const int code = pass(settings, plain, console);
        const bool failed = !t_failing_write.armed;
        t_failing_write = FailingWrite{};
        EXPECT_TRUE(c.header_error == 0 || failed) << "the header write was not made";
        EXPECT_EQ(code, kPassOutputError);
        const std::string on_disk =
            c.left ? out + " is left as it was.\n" : "Nothing is written to " + out + ".\n";
        EXPECT_EQ(console.text(),
                  "Error writing file " + out + "\n'" + out + "': " + c.reason + ".\n" + on_disk);
        if (c.existing) {
            EXPECT_EQ(slurp(out), held);
        } else if (!c.left) {
            EXPECT_FALSE(std::filesystem::exists(out));
        }
        if (c.existing) std::filesystem::remove(out);
    }
}

}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

// The console wipes: exactly `count` copies of the character, nothing for a
// count of zero or less, and the stream's earlier text kept.
TEST(ConsoleWipe, WriteRepeatedWritesCountCopies) {
    struct Case {
        char c;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {'\b', 3, "\b\b\b"},
        {' ', 1, " "},
        {'x', 0, ""},
        {'x', -1, ""},
        {'x', std::numeric_limits<int>::min(), ""},
        {'\0', 2, std::string(2, '\0')},
        {' ', 77, std::string(77, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Console console;
        std::fputs("a", console.stream());
        write_repeated(console.stream(), c.c, c.count);
        EXPECT_EQ(console.text(), "a" + c.expected);
    }
}

}  // namespace
}  // namespace vantrel::testing
