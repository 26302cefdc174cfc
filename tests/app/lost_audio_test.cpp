// No run of the program loses or corrupts audio the user has: a run that
// fails on its input leaves an existing output as it was, an output or an
// export that names the input (or the export the output) is refused before
// anything is written, a run that stops early (a stop signal, a full disk)
// leaves a WAV whose header sizes match the samples it holds (or no file it
// made and never wrote to), a killed run's file never claims more than it
// holds, the output has exactly the input's length, a
// RIFF/WAVE input gives exactly the audio its header declares, a read error
// is told, and audio is never processed as a format it is not.
//
// Every stage is off (an empty settings file), so a sample that comes out
// is the input's own sample: outputs are compared with the input exactly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

constexpr const char* kPrecious = "the user's own file, not to be touched";

// What a pipe's reader got, read on a thread of its own until the last
// writer has gone; `size` can be watched while it reads.
class PipeReader {
public:
    PipeReader() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        read_end_ = fds[0];
        write_end = fds[1];
        thread_ = std::thread([this] {
            char buf[65536];
            ssize_t n;
            while ((n = ::read(read_end_, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
                if (n <= 0) continue;
                std::lock_guard<std::mutex> hold(mutex_);
                got_.append(buf, static_cast<std::size_t>(n));
            }
        });
    }
    ~PipeReader() {
        close_write_end();
        if (thread_.joinable()) thread_.join();
        if (read_end_ >= 0) ::close(read_end_);
    }
    void close_write_end() {
        if (write_end >= 0) ::close(write_end);
        write_end = -1;
    }
    std::size_t size() {
        std::lock_guard<std::mutex> hold(mutex_);
        return got_.size();
    }
    // Once every writer has gone.
    std::string finish() {
        close_write_end();
        if (thread_.joinable()) thread_.join();
        return got_;
    }
    int write_end = -1;

private:
    int read_end_ = -1;
    std::mutex mutex_;
    std::string got_;
    std::thread thread_;
};

// What one case has made and holds while the program runs.
struct Scene {
    ScratchDir dir;
    std::vector<int16_t> samples;  // the input's samples
    std::string input;             // the input's bytes
    int feed = -1;                 // the write end of the program's standard input, when a pipe
    RunStreams streams;
    std::unique_ptr<PipeReader> out_pipe;  // standard output, when a pipe

    Scene() { spill(dir.file("dsp_vantrel.ini"), ""); }
    ~Scene() {
        if (feed >= 0) ::close(feed);
    }
    std::string file(const std::string& name) const { return dir.file(name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::string read(const std::string& name) const { return slurp(file(name)); }
    int64_t size_of(const std::string& name) const {
        struct stat st {};
        return ::stat(file(name).c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
    }
    // The input as in.wav, and an output that already exists.
    void input_file(const std::string& bytes) {
        input = bytes;
        spill(file("in.wav"), bytes);
        spill(file("out.wav"), kPrecious);
    }
    // Standard input is a pipe the case writes into while the program runs.
    void piped_input() {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        streams.stdin_fd = fds[0];
        feed = fds[1];
    }
    // Standard output is a pipe read while the program runs.
    void piped_output() {
        out_pipe = std::make_unique<PipeReader>();
        streams.stdout_fd = out_pipe->write_end;
    }
    // Standard input reads in.wav, and standard output writes `name`
    // opened with `flags` (as `1<>name` or `>>name`).
    void standard_streams_on(const std::string& name, int flags) {
        streams.stdin_path = file("in.wav");
        streams.stdout_fd = ::open(file(name).c_str(), flags | O_CLOEXEC);
        ASSERT_GE(streams.stdout_fd, 0);
    }
    void write_feed(const std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t w = ::write(feed, bytes.data() + done, bytes.size() - done);
            if (w <= 0) return;  // the program has gone
            done += static_cast<std::size_t>(w);
        }
    }
};

// The output is a 16-bit WAV whose RIFF and "data" sizes match its length,
// holding whole frames, at least `at_least` samples, each the input's own.
void expect_valid_prefix(const Scene& s, std::size_t at_least) {
    const std::string out = s.read("out.wav");
    ASSERT_GE(out.size(), 44u);
    EXPECT_EQ(out.substr(8, 28), s.input.substr(8, 28))
        << "the header after the RIFF size is the input's";
    EXPECT_EQ(size_field(out, 4), out.size() - 8);
    EXPECT_EQ(size_field(out, 40), out.size() - 44);
    const std::size_t samples = (out.size() - 44) / 2;
    EXPECT_EQ((out.size() - 44) % 4, 0u) << "whole frames";
    EXPECT_GE(samples, at_least);
    ASSERT_LE(samples, s.samples.size());
    EXPECT_TRUE(out.compare(44, std::string::npos, pcm_bytes(s.samples), 0, 2 * samples) == 0)
        << "the samples are the input's";
}

// A file cut short by a kill claims no more than it holds, and all of it
// but the block being written when the kill came (its sizes follow each
// block once it is on the disk): the "data" size whole frames (every
// sample once all are there), the RIFF size no more than the samples claim
// (every byte once the samples are complete), the rest of the header the
// input's.
// With `own_samples` each sample held is the input's.
void expect_claims_what_it_holds(const Scene& s, bool own_samples) {
    constexpr std::size_t kBlock = 65536;  // the program writes in blocks of this
    const std::string out = s.read("out.wav");
    ASSERT_GE(out.size(), 44u);
    EXPECT_EQ(out.substr(8, 32), s.input.substr(8, 32)) << "the header but for its sizes";
    const std::size_t all_data = 2 * s.samples.size();
    const std::size_t data = size_field(out, 40);
    const std::size_t riff_end = size_field(out, 4) + 8;
    SCOPED_TRACE(std::to_string(out.size()) + " bytes on the disk");
    EXPECT_LE(riff_end, out.size());
    ASSERT_LE(44 + data, out.size());
    ASSERT_LE(data, all_data);
    EXPECT_TRUE(data % 4 == 0 || data == all_data) << "whole frames";
    // The RIFF size is set after the "data" size: it may be a block behind.
    if (data < all_data) {
        EXPECT_LE(riff_end, 44 + data) << "no more than the samples claimed";
    }
    EXPECT_GT(riff_end + 2 * kBlock, out.size());
    // A kill between a block's write and its sizes leaves that whole block
    // unclaimed.
    EXPECT_GE(std::max(44 + data, riff_end) + kBlock, out.size())
        << "only the last block may be unclaimed";
    if (own_samples) {
        EXPECT_TRUE(out.compare(44, data, pcm_bytes(s.samples), 0, data) == 0)
            << "the samples are the input's";
        EXPECT_TRUE(out.compare(44 + data, std::string::npos, s.input, 44 + data,
                                out.size() - 44 - data) == 0)
            << "what follows the samples is the input's";
    }
}

struct Case {
    const char* fault;  // what went wrong before
    std::function<void(Scene&)> prepare;
    std::vector<std::string> args;
    std::function<void(Scene&, const Started&)> during;  // null: the run goes on by itself
    int exit_code;                                       // -1: ended by `signal`
    int signal;
    const char* message;  // on standard error, or null
    std::function<void(const Scene&)> check;
};

TEST(LostOrCorruptedAudio, NoRunDestroysOrMisstatesTheUsersAudio) {
    ::signal(SIGPIPE, SIG_IGN);  // a program that has gone must not end the test
    const std::vector<int16_t> programme = siggen::programme(44100, 2.0, 17);
    const std::string whole = wav_file(programme);
    auto with = [&](const std::string& bytes) {
        return [bytes, &programme](Scene& s) {
            s.samples = programme;
            s.input_file(bytes);
        };
    };
    auto untouched = [](const char* name, const char* bytes) {
        return [name, bytes](const Scene& s) { EXPECT_EQ(s.read(name), bytes) << name; };
    };
    auto output_untouched = untouched("out.wav", kPrecious);
    auto input_and_output_untouched = [&whole](const Scene& s) {
        EXPECT_TRUE(s.read("in.wav") == whole) << "the input was changed";
        EXPECT_EQ(s.read("out.wav"), kPrecious);
    };
    const std::string short_pcm =
        pcm_bytes(std::vector<int16_t>(programme.begin(), programme.begin() + 500));
    const std::string truncated =
        riff(fmt_chunk() + "data" + le32(100000)) + short_pcm;  // 1,044 bytes
    const std::string truncated_as_it_is = riff(fmt_chunk() + chunk("data", short_pcm));
    const std::string pcm_one_second =
        pcm_bytes(std::vector<int16_t>(programme.begin(), programme.begin() + 88200));
    auto format = [&](const std::string& fmt) {
        return with(riff(chunk("fmt ", fmt) + chunk("data", pcm_one_second)));
    };
    auto threads = [&](int n) {
        return [&, n](Scene& s) {
            s.input_file(truncated);
            spill(s.file("threads.kvs"),
                  "[Vantrel Configuration]\r\nCPU threads=" + std::to_string(n) + "\r\n");
        };
    };
    auto header_then_wait = [&](Scene& s) {
        s.samples = programme;
        s.input = whole;
        s.piped_input();
    };
    // One whole input block (the reader takes 64 KB at a time): a header
    // padded by a long chunk, then fewer samples than the chain's delay, so
    // the run has opened its output but has no sample to write yet.
    const std::string long_header_block = [&] {
        const std::string head =
            riff(fmt_chunk() + chunk("LIST", std::string(65284, 'x')) + "data" + le32(8000000));
        return head + pcm_bytes(std::vector<int16_t>(programme.begin(), programme.begin() + 100));
    }();

    const Case cases[] = {
        // A run that fails on its input leaves the output alone.
        {"a broken header emptied the output",
         with(riff(fmt_chunk()) + "LIST" + le32(5000) + "abc"),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "Error reading file in.wav: the RIFF/WAVE chunk \"LIST\" runs past the end of the input\n",
         output_untouched},
        {"a header without data chunk emptied the output",
         with(riff(fmt_chunk())),
         {"-q", "in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "without a \"data\" chunk",
         output_untouched},
        {"a missing input emptied the output",
         [](Scene& s) { spill(s.file("out.wav"), kPrecious); },
         {"missing.wav", "out.wav"},
         nullptr,
         1,
         0,
         "Error reading file missing.wav\n",
         output_untouched},

        // Exports and outputs that name the input, or the export the output.
        {"the export replaced the input with settings text",
         with(whole),
         {"in.wav", "out.wav", "-x", "in.wav"},
         nullptr,
         2,
         0,
         "Error writing file in.wav\nThe settings file to export is the input file",
         input_and_output_untouched},
        {"the export was overwritten by the output",
         with(whole),
         {"in.wav", "new.wav", "-x", "./new.wav"},
         nullptr,
         2,
         0,
         "The settings file to export is the output file",
         [](const Scene& s) { EXPECT_FALSE(s.exists("new.wav")); }},
        {"loudness mode emptied its own input",
         with(whole),
         {"-1", "in.wav", "in.wav"},
         nullptr,
         2,
         0,
         "The output file is the input file; it is left unchanged.",
         input_and_output_untouched},
        // Standard input and standard output on one file: refused as the
        // names of the two are. A file-size limit ends a run that reads
        // back what it writes.
        {"standard output opened read-write on the input overwrote it (1<>)",
         [&](Scene& s) {
             with(whole)(s);
             s.standard_streams_on("in.wav", O_RDWR);
         },
         {"-q", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file; it is left unchanged.\n",
         input_and_output_untouched},
        {"the loudness mode overwrote its input through its standard streams (1<>)",
         [&](Scene& s) {
             with(whole)(s);
             s.standard_streams_on("in.wav", O_RDWR);
         },
         {"-q", "-1", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file; it is left unchanged.\n",
         input_and_output_untouched},
        {"standard output appended to the input grew it without end (>>)",
         [&](Scene& s) {
             with(whole)(s);
             s.standard_streams_on("in.wav", O_WRONLY | O_APPEND);
             s.streams.file_size_limit = 4 * static_cast<int64_t>(whole.size());
         },
         {"-q", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file; it is left unchanged.\n",
         input_and_output_untouched},
        {"standard output on a hard link of the input overwrote it",
         [&](Scene& s) {
             with(whole)(s);
             ASSERT_EQ(::link(s.file("in.wav").c_str(), s.file("link.wav").c_str()), 0);
             s.standard_streams_on("link.wav", O_RDWR);
         },
         {"-q", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file; it is left unchanged.\n",
         input_and_output_untouched},
        // The shell's '>' empties the file before the program starts: the
        // recording is gone, which the line must not call unchanged. A
        // file that was empty and is opened without being emptied ('1<>')
        // is left unchanged.
        {"the input that '>' emptied as standard output was called unchanged (- -)",
         [&](Scene& s) {
             with(whole)(s);
             s.standard_streams_on("in.wav", O_WRONLY | O_TRUNC);
         },
         {"-q", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file, and it is empty: the "
         "shell's '>' emptied it before the run.\n",
         untouched("in.wav", "")},
        {"the input that '>' emptied as standard output was called unchanged (named input)",
         [&](Scene& s) {
             with(whole)(s);
             s.standard_streams_on("in.wav", O_WRONLY | O_TRUNC);
             s.streams.stdin_path = "/dev/null";
         },
         {"-q", "in.wav", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file, and it is empty: the "
         "shell's '>' emptied it before the run.\n",
         untouched("in.wav", "")},
        {"an empty input on standard output opened read-write was said to be emptied (1<>)",
         [&](Scene& s) {
             with("")(s);
             s.standard_streams_on("in.wav", O_RDWR);
         },
         {"-q", "-", "-"},
         nullptr,
         2,
         0,
         "Error writing file <stdout>\nThe output file is the input file; it is left unchanged.\n",
         untouched("in.wav", "")},
        // The export and the audio output on one stream of any kind: the
        // settings text would go down the pipe before the audio.
        {"settings text and audio went down one pipe",
         [&](Scene& s) {
             with(whole)(s);
             s.piped_output();
         },
         {"-q", "in.wav", "-", "-x", "/dev/stdout"},
         nullptr,
         2,
         0,
         "Error writing file /dev/stdout\nThe settings file to export is the output file; nothing "
         "is written.\n",
         [](const Scene& s) { EXPECT_EQ(s.out_pipe->finish(), "") << "the pipe got nothing"; }},
        {"settings text and audio went down one pipe, both named",
         [&](Scene& s) {
             with(whole)(s);
             s.piped_output();
         },
         {"-q", "in.wav", "/dev/stdout", "-X", "/proc/self/fd/1"},
         nullptr,
         2,
         0,
         "Error writing file /proc/self/fd/1\nThe settings file to export is the output file; "
         "nothing is written.\n",
         [](const Scene& s) { EXPECT_EQ(s.out_pipe->finish(), "") << "the pipe got nothing"; }},

        // A run that stops early keeps what it wrote, with sizes that say so.
        {"a stop signal left a header claiming the full length",
         [&](Scene& s) { header_then_wait(s); },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             // About 1.5 s of the 2 s, then the pipe stays open: the run
             // waits for the rest while its output grows.
             s.write_feed(whole.substr(0, 44 + 4 * 66150));
             EXPECT_TRUE(wait_while_running(run, [&] { return s.size_of("out.wav") >= 65536; }));
             ::kill(run.pid, SIGTERM);
         },
         -1,
         SIGTERM,
         nullptr,
         [](const Scene& s) { expect_valid_prefix(s, (65536 - 44) / 2); }},
        // A kill cannot be caught: the header must never claim more than
        // is on the disk at any moment.
        {"a kill at the first block left a header claiming the full length",
         [&](Scene& s) { header_then_wait(s); },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             s.write_feed(whole.substr(0, 44 + 4 * 66150));
             EXPECT_TRUE(wait_while_running(run, [&] { return s.size_of("out.wav") >= 65536; }));
             ::kill(run.pid, SIGKILL);
         },
         -1,
         SIGKILL,
         nullptr,
         [](const Scene& s) { expect_claims_what_it_holds(s, true); }},
        {"a kill after several blocks left a header claiming the full length",
         [&](Scene& s) { header_then_wait(s); },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             s.write_feed(whole.substr(0, whole.size() - 1000));
             EXPECT_TRUE(wait_while_running(run, [&] { return s.size_of("out.wav") >= 196608; }));
             ::kill(run.pid, SIGKILL);
         },
         -1,
         SIGKILL,
         nullptr,
         [](const Scene& s) { expect_claims_what_it_holds(s, true); }},
        {"a kill while the chunks after the samples were copied claimed them all",
         [&](Scene& s) {
             header_then_wait(s);
             s.input = riff(fmt_chunk() + chunk("data", pcm_bytes(programme)) +
                            chunk("LIST", std::string(200000, 'l')));
         },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             // The samples and half the chunk: the output holds the samples
             // and the part of the chunk read in whole blocks.
             s.write_feed(s.input.substr(0, whole.size() + 100000));
             EXPECT_TRUE(wait_while_running(run, [&] { return s.size_of("out.wav") >= 393216; }));
             ::kill(run.pid, SIGKILL);
         },
         -1,
         SIGKILL,
         nullptr,
         [&](const Scene& s) {
             EXPECT_GT(s.size_of("out.wav"), static_cast<int64_t>(whole.size()));
             expect_claims_what_it_holds(s, true);
         }},
        {"a kill in the loudness mode's final pass left a header claiming the full length",
         [](Scene& s) {
             // Long enough that the final pass is still writing when its
             // first block is on the disk.
             s.samples = siggen::programme(44100, 30.0, 17);
             s.input_file(wav_file(s.samples));
             ::unlink(s.file("out.wav").c_str());
         },
         {"-q", "-1", "in.wav", "out.wav"},
         [](Scene& s, const Started& run) {
             EXPECT_TRUE(wait_while_running(run, [&] { return s.size_of("out.wav") >= 65536; }));
             ::kill(run.pid, SIGKILL);
         },
         -1,
         SIGKILL,
         nullptr,
         [](const Scene& s) {
             EXPECT_LT(s.size_of("out.wav"), static_cast<int64_t>(s.input.size()));
             expect_claims_what_it_holds(s, false);
         }},
        // The file appears holding its header (no audio claimed yet): a
        // kill while the chain learns its delay leaves a WAV file.
        {"a kill right after start left a file that is not a WAV file",
         [&](Scene& s) {
             with(whole)(s);
             ::unlink(s.file("out.wav").c_str());
         },
         {"-q", "in.wav", "out.wav"},
         [](Scene& s, const Started& run) {
             EXPECT_TRUE(wait_while_running(run, [&] { return s.exists("out.wav"); }));
             ::kill(run.pid, SIGKILL);
         },
         -1,
         SIGKILL,
         nullptr,
         [](const Scene& s) {
             if (s.exists("out.wav")) expect_claims_what_it_holds(s, true);
         }},
        {"a finished file's header changed",
         with(riff(fmt_chunk() + chunk("data", pcm_bytes(programme)) + chunk("LIST", "odd"))),
         {"-q", "in.wav", "out.wav"},
         nullptr,
         0,
         0,
         nullptr,
         [](const Scene& s) { EXPECT_TRUE(s.read("out.wav") == s.input); }},
        {"a stop signal before any sample left an empty file behind",
         [&](Scene& s) { header_then_wait(s); },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             s.write_feed(long_header_block);
             EXPECT_TRUE(wait_while_running(run, [&] { return s.exists("out.wav"); }));
             ::kill(run.pid, SIGINT);
         },
         -1,
         SIGINT,
         nullptr,
         [](const Scene& s) { EXPECT_FALSE(s.exists("out.wav")); }},
        {"a stop signal before any sample emptied an existing output",
         [&](Scene& s) {
             header_then_wait(s);
             spill(s.file("out.wav"), kPrecious);
         },
         {"-", "out.wav"},
         [&](Scene& s, const Started& run) {
             s.write_feed(long_header_block);
             EXPECT_TRUE(wait_while_running(run, [&] {
                 return slurp(run.err_path).find("Determining delay") != std::string::npos;
             }));
             ::kill(run.pid, SIGHUP);
         },
         -1,
         SIGHUP,
         nullptr,
         output_untouched},
        {"a disk that filled part way left a header claiming the full length",
         [&](Scene& s) {
             with(whole)(s);
             ::unlink(s.file("out.wav").c_str());
             s.streams.file_size_limit = 100000;
         },
         {"-q", "in.wav", "out.wav"},
         nullptr,
         2,
         0,
         "Error writing file out.wav\n",
         [](const Scene& s) {
             EXPECT_LE(s.size_of("out.wav"), 100000);
             expect_valid_prefix(s, (65536 - 44) / 2);
         }},

        // The output has the input's length, whatever the chain count.
        {"a short truncated input came out longer (one chain)",
         threads(1),
         {"-q", "-s", "threads.kvs", "in.wav", "out.wav"},
         nullptr,
         0,
         0,
         "Unexpected end of file encountered, c=500\n",
         [&](const Scene& s) {
             EXPECT_EQ(s.size_of("out.wav"), 1044);
             EXPECT_TRUE(s.read("out.wav") == truncated_as_it_is);
         }},
        {"a short truncated input came out longer (seven chains)",
         threads(7),
         {"-q", "-s", "threads.kvs", "in.wav", "out.wav"},
         nullptr,
         0,
         0,
         nullptr,
         [&](const Scene& s) { EXPECT_TRUE(s.read("out.wav") == truncated_as_it_is); }},

        // A piped input that ends before its "data" chunk says is told as
        // a file is.
        {"a piped input shorter than its data chunk was not told",
         [&](Scene& s) {
             s.input_file(truncated);
             s.streams.stdin_path = s.file("in.wav");
         },
         {"-q", "-", "out.wav"},
         nullptr,
         0,
         0,
         "Unexpected end of file encountered, c=500\nout.wav holds the 250 frames (0.01 s) that "
         "<stdin> has, of the 25000 its header declares, and a header that says so.\n",
         [&](const Scene& s) { EXPECT_TRUE(s.read("out.wav") == truncated_as_it_is); }},
        {"a piped input shorter than its data chunk was not told (piped output)",
         [&](Scene& s) {
             s.input_file(truncated);
             s.streams.stdin_path = s.file("in.wav");
             s.piped_output();
         },
         {"-q", "-", "-"},
         nullptr,
         0,
         0,
         "Unexpected end of file encountered, c=500\n<stdout> gets the 250 frames (0.01 s) that "
         "<stdin> has, of the 25000 its header declares; the header sent before them still "
         "declares 25000.\n",
         [&](const Scene& s) {
             // The header as copied, but for its RIFF size, which held no
             // audio: a stream gets the declared one.
             const std::string got = s.out_pipe->finish();
             ASSERT_EQ(got.size(), truncated.size());
             EXPECT_EQ(size_field(got, 4), 36u + 100000u);
             EXPECT_TRUE(got.compare(8, std::string::npos, truncated, 8) == 0);
         }},

        // A piped RIFF/WAVE input gives the audio its header declares.
        {"loudness mode wrote float words for a piped data chunk of size 0",
         [&](Scene& s) {
             s.input = riff(fmt_chunk() + "data" + le32(0)) + pcm_one_second;  // 88,244 bytes
             spill(s.file("in.wav"), s.input);
             s.streams.stdin_path = s.file("in.wav");
         },
         {"-q", "-1", "-", "out.wav"},
         nullptr,
         0,
         0,
         nullptr,
         [&](const Scene& s) {
             // The RIFF size is the output's true size (it was the header's).
             EXPECT_TRUE(s.read("out.wav") == riff(fmt_chunk() + "data" + le32(0) + pcm_one_second))
                 << "the data is copied as it is";
         }},
        {"a piped stream of unknown length kept its placeholder sizes",
         [&](Scene& s) {
             s.input = riff(fmt_chunk() + "data" + le32(0xFFFFFFFFu)) + pcm_one_second;
             spill(s.file("in.wav"), s.input);
             s.streams.stdin_path = s.file("in.wav");
         },
         {"-q", "-1", "-", "out.wav"},
         nullptr,
         0,
         0,
         nullptr,
         [&](const Scene& s) {
             const std::string out = s.read("out.wav");
             ASSERT_EQ(out.size(), s.input.size());
             EXPECT_EQ(size_field(out, 40), pcm_one_second.size());
             EXPECT_EQ(size_field(out, 4), out.size() - 8);
         }},

        // Read errors are told, not taken for the end of the input.
        {"a read error was the end of the input (standard input)",
         [](Scene& s) {
             spill(s.file("out.wav"), kPrecious);
             s.streams.stdin_fd = ::open(s.dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         },
         {"-", "out.wav"},
         nullptr,
         1,
         0,
         "Error reading file <stdin>\n",
         output_untouched},
        {"a read error was the end of the input (a file)",
         [](Scene& s) { spill(s.file("out.wav"), kPrecious); },
         {"/proc/self/mem", "out.wav"},
         nullptr,
         1,
         0,
         "Error reading file /proc/self/mem\n",
         output_untouched},

        // Only 16-bit PCM stereo is processed, at its own sample rate.
        {"mono was processed as stereo",
         format(fmt_body(1, 1, 44100, 16)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "Error reading file in.wav: the audio is not 16-bit PCM stereo (format 0x0001, 1 "
         "channel, 16 bits); convert it to 16-bit PCM stereo first, as with: ffmpeg -i in.wav "
         "-ac 2 -c:a pcm_s16le out.wav\n",
         output_untouched},
        {"8-bit audio was processed as 16-bit",
         format(fmt_body(1, 2, 44100, 8)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "(format 0x0001, 2 channels, 8 bits)",
         output_untouched},
        {"24-bit audio was processed as 16-bit",
         format(fmt_body(1, 2, 44100, 24)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "(format 0x0001, 2 channels, 24 bits)",
         output_untouched},
        {"float audio was processed as 16-bit",
         format(fmt_body(3, 2, 44100, 32)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "(format 0x0003, 2 channels, 32 bits)",
         output_untouched},
        {"extensible float was processed as 16-bit",
         format(fmt_body(3, 2, 44100, 32, true, 3)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "(format 0xfffe, 2 channels, 32 bits: its sub-format is 0x0003 (float), not PCM)",
         output_untouched},
        {"a format chunk cut short was not noticed",
         format(fmt_body(1, 2, 44100, 16).substr(0, 14)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "the \"fmt \" chunk is shorter than 16 bytes",
         output_untouched},
        {"data without a format chunk was processed",
         with(riff(chunk("data", pcm_one_second))),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "has no \"fmt \" chunk before its \"data\" chunk",
         output_untouched},
        {"a sample rate no chain can run was processed",
         format(fmt_body(1, 2, 1000000, 16)),
         {"in.wav", "out.wav"},
         nullptr,
         1,
         0,
         "the sample rate of 1000000 Hz lies outside 200 to 768000 Hz",
         output_untouched},
        {"extensible 16-bit PCM stereo is what it says",
         format(fmt_body(1, 2, 44100, 16, true, 1)),
         {"-q", "in.wav", "out.wav"},
         nullptr,
         0,
         0,
         nullptr,
         [](const Scene& s) { EXPECT_TRUE(s.read("out.wav") == s.input); }},
        {"the file's own sample rate was not used",
         format(fmt_body(1, 2, 96000, 16)),
         {"in.wav", "out.wav"},
         nullptr,
         0,
         0,
         "DELAY: 24576 samples (12288 stereo samples)",
         nullptr},
        {"a -r that differs from the file was not told",
         format(fmt_body(1, 2, 96000, 16)),
         {"-r", "44100", "in.wav", "out.wav"},
         nullptr,
         0,
         0,
         "The sample rate given with -r (44100 Hz) differs from the 96000 Hz of in.wav; the audio "
         "is processed at 44100 Hz, and the header of out.wav keeps 96000 Hz.\n"
         "Determining delay...",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Scene scene;
        ASSERT_FALSE(scene.dir.path().empty());
        c.prepare(scene);
        const Started run = start_vantrel(scene.dir, c.args, scene.streams);
        if (scene.streams.stdin_fd >= 0) ::close(scene.streams.stdin_fd);
        if (scene.out_pipe) {
            scene.out_pipe->close_write_end();
        } else if (scene.streams.stdout_fd >= 0) {
            ::close(scene.streams.stdout_fd);
        }
        if (c.during) c.during(scene, run);
        if (scene.feed >= 0) {
            ::close(scene.feed);
            scene.feed = -1;
        }
        const RunResult r = finish_vantrel(run);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_EQ(r.signal, c.signal) << r.err;
        if (c.message != nullptr) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        }
        if (c.check) c.check(scene);
    }
}

// A file that the shell's '>' emptied before the run, whichever role the
// run would have written over it in (the input, the settings file given
// with -s, the default settings file) and whichever name the output or the
// export reaches it by: the refusal says that the file is empty and why.
// A file that '>>' opened, or '1<>' (on a file that was empty already), is
// left as it was, and the line says so. An export onto the settings file
// read is refused only where the shell emptied it: through a stream that
// keeps its bytes it is written as an export in place is.
TEST(LostOrCorruptedAudio, AFileTheShellEmptiedIsToldInEveryRoleUnderEveryName) {
    enum class Role { Input, GivenSettings, DefaultSettings };
    enum class Opening { Emptying, Appending, ReadWriteOnEmpty };  // '>', '>>', '1<>'
    struct Spelling {
        const char* name;  // null: the file's own name
        int fd;            // the descriptor opened on the file: 1, or 3 for /dev/fd/3
        bool names_an_export;
    };
    const Spelling spellings[] = {
        {"-", 1, false},        {"/dev/stdout", 1, true},
        {"/dev/fd/1", 1, true}, {"/proc/self/fd/1", 1, true},
        {"to-stdout", 1, true}, {"/dev/fd/3", 3, true},
        {nullptr, 1, true},
    };
    struct RoleCase {
        Role role;
        const char* file;  // the file in that role
        const char* whom;  // what the line calls it
    };
    const RoleCase roles[] = {
        {Role::Input, "x.wav", "the input file"},
        {Role::GivenSettings, "my.kvs", "the settings file"},
        {Role::DefaultSettings, "dsp_vantrel.ini", "the settings file"},
    };
    struct OpeningCase {
        Opening opening;
        int flags;
        const char* shown;
    };
    const OpeningCase openings[] = {
        {Opening::Emptying, O_WRONLY | O_TRUNC, ">"},
        {Opening::Appending, O_WRONLY | O_APPEND, ">>"},
        {Opening::ReadWriteOnEmpty, O_RDWR, "<>"},  // on a file that was empty
    };
    const char* const input_names[] = {"x.wav", "-", "/dev/stdin"};  // the input role's input
    const std::string wav = wav_file(siggen::programme(44100, 0.3, 17));
    const std::string settings = kvs({"[Bass Boost]", "Enabled=1"});
    // What an export in place writes: the settings the file gives (an
    // empty file gives every stage off).
    auto export_of = [](const std::string& text) {
        ScratchDir dir;
        spill(dir.file("s.kvs"), text);
        const RunResult r = run_vantrel(dir, {"-q", "-s", "s.kvs", "-x", "e.kvs"});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return slurp(dir.file("e.kvs"));
    };
    const std::string export_of_settings = export_of(settings);
    const std::string export_of_empty = export_of("");
    ASSERT_NE(export_of_settings, export_of_empty);

    struct Row {
        std::string trace;
        std::unique_ptr<ScratchDir> dir;
        std::string file;
        std::string before;   // the file's bytes when the run starts
        std::string message;  // the whole of standard error, for a refusal
        bool refused = true;
        std::string after;  // the file's bytes after the run
        int exit_code = 2;
        Started run;
    };
    auto make_row = [&](bool fmtap, bool loudness, bool exported, const RoleCase& role,
                        const Spelling& spelling, const OpeningCase& opening,
                        const char* input_name) {
        Row row;
        row.dir = std::make_unique<ScratchDir>();
        const ScratchDir& dir = *row.dir;
        row.file = role.file;
        const std::string name = spelling.name != nullptr ? spelling.name : role.file;
        spill(dir.file("in.wav"), wav);
        spill(dir.file("dsp_vantrel.ini"), "");
        row.before = role.role == Role::Input ? wav : settings;
        if (opening.opening == Opening::ReadWriteOnEmpty) row.before.clear();
        spill(dir.file(role.file), row.before);
        EXPECT_EQ(::symlink("/dev/stdout", dir.file("to-stdout").c_str()), 0);
        RunStreams streams;
        if (fmtap) streams.program = VANTREL_FMTAP_BINARY;
        const int fd = ::open(dir.file(role.file).c_str(), opening.flags | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        (spelling.fd == 1 ? streams.stdout_fd : streams.fd3) = fd;
        const std::string input = role.role == Role::Input ? input_name : "in.wav";
        if (input != "x.wav" && input != "in.wav") streams.stdin_path = dir.file("x.wav");
        std::vector<std::string> args = {"-q"};
        if (loudness) args.push_back("-1");
        if (role.role == Role::GivenSettings) args.insert(args.end(), {"-s", role.file});
        if (!exported) {
            args.insert(args.end(), {input, name});
        } else {
            if (role.role == Role::Input || loudness) args.insert(args.end(), {input, "out.wav"});
            args.insert(args.end(), {"-x", name});
        }
        row.trace = std::string(fmtap ? "vantrel_fmtap" : "vantrel");
        for (const std::string& a : args) row.trace += " " + a;
        if (input != "x.wav" && input != "in.wav") row.trace += " <x.wav";
        const bool read_write = opening.opening == Opening::ReadWriteOnEmpty;
        row.trace += std::string(" ") +
                     (spelling.fd == 3 ? "3"
                      : read_write     ? "1"
                                       : "") +
                     opening.shown + role.file + (read_write ? " (empty)" : "");

        const bool emptying = opening.opening == Opening::Emptying;
        const bool onto_settings = exported && role.role != Role::Input;
        row.refused = !onto_settings || emptying;
        const std::string what = exported ? "The settings file to export" : "The output file";
        const std::string whom = onto_settings ? "the settings file to read" : role.whom;
        row.message = "Error writing file " + (name == "-" ? std::string("<stdout>") : name) +
                      "\n" + what + " is " + whom +
                      (emptying ? ", and it is empty: the shell's '>' emptied it before the run.\n"
                                : "; it is left unchanged.\n");
        if (emptying) {
            row.after.clear();
        } else if (row.refused) {
            row.after = row.before;
        } else if (opening.opening == Opening::Appending) {
            // Through its descriptor the export goes after what the file
            // holds; by its name it replaces it.
            row.after = (spelling.name != nullptr ? row.before : "") + export_of_settings;
        } else {
            row.after = export_of_empty;
        }
        row.exit_code = row.refused ? 2 : fmtap && loudness ? 1 : 0;
        row.run = start_vantrel(dir, args, streams);
        if (fd >= 0) ::close(fd);
        return row;
    };
    auto check_row = [](Row& row) {
        SCOPED_TRACE(row.trace);
        const RunResult r = finish_vantrel(row.run);
        const std::string after = slurp(row.dir->file(row.file));
        EXPECT_EQ(r.exit_code, row.exit_code) << r.err;
        if (row.refused) {
            EXPECT_EQ(r.err, row.message) << "the file holds " << after.size() << " bytes";
            EXPECT_FALSE(std::filesystem::exists(row.dir->file("out.wav")))
                << "a refused run wrote its output";
        } else {
            EXPECT_EQ(r.err.find("Error"), std::string::npos) << r.err;
        }
        EXPECT_EQ(after.size(), row.after.size()) << "bytes in " << row.file;
        EXPECT_TRUE(after == row.after) << row.file << " does not hold what it should";
    };

    // Every combination, four runs at a time. The input's name takes its
    // turn: each output spelling meets each of them, and so does each
    // opening.
    std::vector<std::function<Row()>> rows;
    for (const bool fmtap : {false, true}) {
        for (const bool loudness : {false, true}) {
            for (const bool exported : {false, true}) {
                for (const RoleCase& role : roles) {
                    std::size_t turn = 0;
                    for (const Spelling& spelling : spellings) {
                        if (exported && !spelling.names_an_export) continue;
                        ++turn;
                        for (std::size_t o = 0; o < std::size(openings); ++o) {
                            const char* input = input_names[(turn + o) % std::size(input_names)];
                            rows.push_back([&, fmtap, loudness, exported, input, o] {
                                return make_row(fmtap, loudness, exported, role, spelling,
                                                openings[o], input);
                            });
                        }
                    }
                }
            }
        }
    }
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < rows.size(); first += kAtOnce) {
        std::vector<Row> running;
        for (std::size_t i = first; i < std::min(rows.size(), first + kAtOnce); ++i)
            running.push_back(rows[i]());
        for (Row& row : running) check_row(row);
    }
}

TEST(LostOrCorruptedAudio, AStopSignalSaysWhatTheOutputHolds) {
    // Each stop signal ends the run by itself, after a line that says what
    // the output holds, as the error paths say it; what it says is what is
    // on the disk (or what the pipe got).
    ::signal(SIGPIPE, SIG_IGN);
    const std::vector<int16_t> programme = siggen::programme(44100, 2.0, 17);
    const std::string whole = wav_file(programme);
    // One whole input block: the header padded by a long chunk, then fewer
    // samples than the chain's delay (see the table above).
    const std::string long_header_block =
        riff(fmt_chunk() + chunk("LIST", std::string(65284, 'x')) + "data" + le32(8000000)) +
        pcm_bytes(std::vector<int16_t>(programme.begin(), programme.begin() + 100));
    const std::string part = whole.substr(0, 44 + 4 * 66150);  // about 1.5 s
    enum class Out { NewFile, ExistingFile, Pipe };
    // Until the output has grown, the chain's delay is known, or the chain
    // is learning it ("Determining delay...", the console line left open).
    enum class Until { OutputGrew, Delay, DelayText };
    struct Case {
        const char* name;
        int signal;
        std::vector<std::string> args;
        Out out;
        const std::string* feed;
        Until until;
        // The line; "%F" stands for the frames the output holds, "%S" for
        // their seconds.
        const char* line;
    };
    const Case cases[] = {
        {"SIGINT, a new file",
         SIGINT,
         {"-", "out.wav"},
         Out::NewFile,
         &part,
         Until::OutputGrew,
         "out.wav keeps the %F frames (%S s) written before the stop signal.\n"},
        {"SIGTERM, an existing file",
         SIGTERM,
         {"-", "out.wav"},
         Out::ExistingFile,
         &part,
         Until::OutputGrew,
         "out.wav keeps the %F frames (%S s) written before the stop signal, in place of what it "
         "held before.\n"},
        {"SIGHUP, a pipe",
         SIGHUP,
         {"-", "-"},
         Out::Pipe,
         &part,
         Until::OutputGrew,
         "<stdout> got the %F frames written before the stop signal.\n"},
        {"SIGQUIT, a new file before any sample",
         SIGQUIT,
         {"-", "out.wav"},
         Out::NewFile,
         &long_header_block,
         Until::Delay,
         "out.wav is removed: no audio was written to it.\n"},
        {"SIGINT, an existing file before any sample",
         SIGINT,
         {"-", "out.wav"},
         Out::ExistingFile,
         &long_header_block,
         Until::Delay,
         "out.wav is left as it was.\n"},
        {"SIGTERM, in the loudness mode's first pass",
         SIGTERM,
         {"-1", "-", "out.wav"},
         Out::ExistingFile,
         &part,
         Until::Delay,
         "Nothing is written to out.wav.\n"},
        // A preset's chain, which takes a while to learn its delay.
        {"SIGTERM while the chain learns its delay, a new file",
         SIGTERM,
         {"-p", "GEN/0x1007", "-", "out.wav"},
         Out::NewFile,
         &long_header_block,
         Until::DelayText,
         "out.wav is removed: no audio was written to it.\n"},
        {"SIGINT while the loudness mode's chain learns its delay",
         SIGINT,
         {"-p", "GEN/0x1007", "-1", "-", "out.wav"},
         Out::ExistingFile,
         &long_header_block,
         Until::DelayText,
         "Nothing is written to out.wav.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.samples = programme;
        s.input = whole;
        s.piped_input();
        if (c.out == Out::ExistingFile) spill(s.file("out.wav"), kPrecious);
        PipeReader piped;
        if (c.out == Out::Pipe) s.streams.stdout_fd = piped.write_end;
        const Started run = start_vantrel(s.dir, c.args, s.streams);
        ::close(s.streams.stdin_fd);
        piped.close_write_end();
        s.write_feed(*c.feed);
        const auto ready = [&] {
            if (c.until == Until::Delay)
                return slurp(run.err_path).find("DELAY:") != std::string::npos;
            if (c.until == Until::DelayText)
                return slurp(run.err_path).find("Determining delay...") != std::string::npos;
            return c.out == Out::Pipe ? piped.size() >= 65536 : s.size_of("out.wav") >= 65536;
        };
        EXPECT_TRUE(wait_while_running(run, ready));
        ::kill(run.pid, c.signal);
        const RunResult r = finish_vantrel(run);
        EXPECT_EQ(r.signal, c.signal) << r.err;
        // What the output holds.
        std::size_t frames = 0;
        if (c.out == Out::Pipe) {
            const std::string got = piped.finish();
            ASSERT_GE(got.size(), 44u + 4u);
            EXPECT_EQ((got.size() - 44) % 4, 0u) << "whole frames";
            frames = (got.size() - 44) / 4;
            EXPECT_TRUE(got.compare(44, std::string::npos, pcm_bytes(programme), 0, 4 * frames) ==
                        0)
                << "the samples are the input's";
        } else if (std::string(c.line).find("keeps") != std::string::npos) {
            expect_valid_prefix(s, (65536 - 44) / 2);
            frames = static_cast<std::size_t>(s.size_of("out.wav") - 44) / 4;
        } else if (c.out == Out::ExistingFile) {
            EXPECT_EQ(s.read("out.wav"), kPrecious);
        } else {
            EXPECT_FALSE(s.exists("out.wav"));
        }
        std::string line = c.line;
        char number[32];
        std::snprintf(number, sizeof number, "%zu", frames);
        if (const std::size_t at = line.find("%F"); at != std::string::npos)
            line.replace(at, 2, number);
        std::snprintf(number, sizeof number, "%.2f", static_cast<double>(frames) / 44100.0);
        if (const std::size_t at = line.find("%S"); at != std::string::npos)
            line.replace(at, 2, number);
        // On a line of its own: after the delay text or a progress line
        // (rewritten in place), the console line is ended first.
        EXPECT_NE(r.err.find("\n" + line), std::string::npos) << line << "\n" << r.err;
    }
}

TEST(LostOrCorruptedAudio, AStopEndsARunWhoseReaderStoppedReading) {
    // The reader of the piped output stops reading (it is stopped, or
    // asleep) once the pipe is full. A stop signal still ends the run: the
    // pipe keeps the first block (the header and 16373 frames), the line
    // says so, and the program ends by the signal. Without a bound on
    // the wait the run waits for the reader forever.
    ::signal(SIGPIPE, SIG_IGN);
    Scene s;
    s.input_file(wav_file(siggen::programme(44100, 2.0, 17)));
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ASSERT_EQ(::fcntl(fds[1], F_SETPIPE_SZ, 65536), 65536);
    s.streams.stdout_fd = fds[1];
    const Started run = start_vantrel(s.dir, {"-q", "in.wav", "-"}, s.streams);
    ::close(fds[1]);
    EXPECT_TRUE(wait_while_running(run, [&] {
        int held = 0;
        return ::ioctl(fds[0], FIONREAD, &held) == 0 && held >= 65536;
    }));
    ::kill(run.pid, SIGTERM);
    bool hung = false;
    const RunResult r = finish_vantrel_within(run, 120, hung);
    EXPECT_FALSE(hung) << "the stop signal did not end the run";
    EXPECT_EQ(r.signal, SIGTERM) << r.err;
    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    EXPECT_EQ(got.size(), 65536u);
    EXPECT_EQ(r.err, "<stdout> got the 16373 frames written before the stop signal.\n");
}

TEST(LostOrCorruptedAudio, AudioAfterADataChunkOfSizeZeroIsCopiedAndTold) {
    // A recorder that never finished its header leaves a "data" chunk that
    // claims 0 bytes, with the audio after it. Nothing is processed: the
    // audio goes out as it is, after the copied header, and the console
    // says so, in a quiet run too, once. Chunks after it (an empty
    // recording's) are no audio and are not told; the last one's pad byte,
    // when its writer left it out, is added. An odd last byte of the audio
    // (half a sample, which no word holds) is left out: the line says so,
    // and the RIFF size, which counted it, says what the output holds. The
    // RIFF size is the output's true size, also where the input's counted
    // the header alone (it was kept).
    const std::string pcm = pcm_bytes(siggen::programme(44100, 1.0, 29));
    const std::string unfinished = riff(fmt_chunk() + "data" + le32(0)) + pcm;
    const std::string unfinished_out = riff(fmt_chunk() + "data" + le32(0) + pcm);
    const std::string empty = riff(fmt_chunk() + "data" + le32(0));
    const std::string with_chunks = riff(fmt_chunk() + "data" + le32(0) + chunk("LIST", "xyz"));
    // The same chunk without its pad byte: it comes out whole, with it.
    const std::string unpadded = riff(fmt_chunk() + "data" + le32(0) + "LIST" + le32(3) + "xyz");
    const std::string unpadded_out = unpadded.substr(0, 4) +
                                     le32(static_cast<uint32_t>(unpadded.size() + 1 - 8)) +
                                     unpadded.substr(8) + '\0';
    // The same audio and one byte more, the RIFF size counting it.
    const std::string odd = riff(fmt_chunk() + "data" + le32(0) + pcm + "\x5a");
    const std::string odd_out = riff(fmt_chunk() + "data" + le32(0) + pcm);
    // Seven bytes after the chunk: six are copied.
    const std::string seven = riff(fmt_chunk() + "data" + le32(0) + "abcdefg");
    const std::string seven_out = riff(fmt_chunk() + "data" + le32(0) + "abcdef");
    struct Case {
        const char* name;
        const std::string* input;
        bool piped_in;
        std::vector<std::string> args;
        const std::string* told;      // null: no such line
        const std::string* expected;  // null: the input as it is
    };
    const auto told = [](std::size_t copied, const char* output) {
        return "The input's \"data\" chunk claims 0 bytes: nothing was processed, and the " +
               std::to_string(copied) + " bytes after it were copied to " + output +
               " unprocessed.\n";
    };
    const auto told_odd = [](std::size_t copied, const char* output) {
        return "The input's \"data\" chunk claims 0 bytes: nothing was processed, and " +
               std::to_string(copied) + " of the " + std::to_string(copied + 1) +
               " bytes after it were copied to " + output +
               " unprocessed: the last, half a sample, is left out.\n";
    };
    const std::string told_file = told(pcm.size(), "out.wav");
    const std::string told_stdout = told(pcm.size(), "<stdout>");
    const std::string told_odd_file = told_odd(pcm.size(), "out.wav");
    const std::string told_odd_stdout = told_odd(pcm.size(), "<stdout>");
    const std::string told_seven = told_odd(6, "out.wav");
    const Case cases[] = {
        {"a file", &unfinished, false, {"in.wav", "out.wav"}, &told_file, &unfinished_out},
        {"a quiet run",
         &unfinished,
         false,
         {"-q", "in.wav", "out.wav"},
         &told_file,
         &unfinished_out},
        {"standard input", &unfinished, true, {"-q", "-", "out.wav"}, &told_file, &unfinished_out},
        {"standard output",
         &unfinished,
         false,
         {"-q", "in.wav", "-"},
         &told_stdout,
         &unfinished_out},
        {"the loudness mode",
         &unfinished,
         false,
         {"-q", "-1", "in.wav", "out.wav"},
         &told_file,
         &unfinished_out},
        {"nothing after the chunk", &empty, false, {"in.wav", "out.wav"}, nullptr, nullptr},
        {"an empty recording's chunks after it",
         &with_chunks,
         false,
         {"-q", "in.wav", "out.wav"},
         nullptr,
         nullptr},
        {"an empty recording's chunk without its pad byte",
         &unpadded,
         false,
         {"-q", "in.wav", "out.wav"},
         nullptr,
         &unpadded_out},
        {"an empty recording's chunk without its pad byte, through the standard streams",
         &unpadded,
         true,
         {"-q", "-", "-"},
         nullptr,
         &unpadded_out},
        {"an odd last byte", &odd, false, {"in.wav", "out.wav"}, &told_odd_file, &odd_out},
        {"seven bytes after the chunk",
         &seven,
         false,
         {"-q", "in.wav", "out.wav"},
         &told_seven,
         &seven_out},
        {"an odd last byte through standard input",
         &odd,
         true,
         {"-q", "-", "out.wav"},
         &told_odd_file,
         &odd_out},
        {"an odd last byte into standard output",
         &odd,
         false,
         {"-q", "in.wav", "-"},
         &told_odd_stdout,
         &odd_out},
        {"an odd last byte in the loudness mode",
         &odd,
         false,
         {"-q", "-1", "in.wav", "out.wav"},
         &told_odd_file,
         &odd_out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.input = *c.input;
        spill(s.file("in.wav"), s.input);
        if (c.piped_in) s.streams.stdin_path = s.file("in.wav");
        const RunResult r = run_vantrel(s.dir, c.args, s.streams);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const bool to_stdout = c.args.back() == "-";
        const std::string out = to_stdout ? r.out : s.read("out.wav");
        // An odd last byte's output has a RIFF size that counts what it holds.
        EXPECT_TRUE(out == (c.expected != nullptr ? *c.expected : s.input))
            << "the input as it is, byte for byte, but for an odd last byte";
        if (c.told == nullptr) {
            EXPECT_EQ(r.err.find("claims 0 bytes"), std::string::npos) << r.err;
            continue;
        }
        const std::size_t at = r.err.find(*c.told);
        EXPECT_NE(at, std::string::npos) << r.err;
        if (at == std::string::npos) continue;
        EXPECT_EQ(r.err.find("claims 0 bytes", at + c.told->size()), std::string::npos)
            << "told once";
    }
}

TEST(LostOrCorruptedAudio, ARateThatDiffersIsToldOnceInLoudnessMode) {
    Scene s;
    s.input_file(
        riff(fmt_chunk(96000) + chunk("data", pcm_bytes(siggen::programme(96000, 1.0, 5)))));
    const RunResult r = run_vantrel(s.dir, {"-1", "-r", "44100", "in.wav", "out.wav"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::size_t told = 0;
    for (std::size_t p = r.err.find("differs from the 96000 Hz"); p != std::string::npos;
         p = r.err.find("differs from the 96000 Hz", p + 1))
        ++told;
    EXPECT_EQ(told, 1u) << r.err;
}

}  // namespace
}  // namespace vantrel::testing
