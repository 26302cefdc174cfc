#include "app/front_end.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/audio_stream.h"
#include "app/engine_adapter.h"
#include "app/progress_line.h"
#include "app/loudness_meter.h"
#include "app/options.h"
#include "app/r128_passes.h"
#include "app/rds_lines.h"
#include "app/settings_seam.h"
#include "params/settings_file.h"
#include "processor/engine_door.h"
#include "mpx/rds_group_builder.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/fpu.h"
#include "platform/safe_save.h"
#include "platform/memory.h"
#include "platform/shown_text.h"
#include "platform/signals.h"
#include "presets/preset_catalogue.h"

namespace vantrel {

namespace {

constexpr const char* kDefaultSettingsFile = "dsp_vantrel.ini";

// Wipes a message of the console line: backspaces, blanks, backspaces.
void erase(std::FILE* out, int back, int blanks, int back_again) {
    write_repeated(out, '\b', back);
    write_repeated(out, ' ', blanks);
    write_repeated(out, '\b', back_again);
}

std::string default_settings_path() {
    if (auto folder = user_folder()) return join_path(*folder, kDefaultSettingsFile);
    return kDefaultSettingsFile;
}

// The RDS clock of a run: its start, and the groups its encoder has sent
// since (read on the thread that sends them). A single pass tells it, as
// soon as its priming has begun, how long the priming runs and how far the
// composite carries a group behind the encoder's count of it
// (`priming_begins`): the groups built while the chain is primed with
// silence never reach the output, so the clock reads the start plus the
// time from the input's first sample to where the group's first bit lies
// in the composite, and the second before the start for a group that the
// composite carries before that sample. So the clock follows the
// composite: a run started on a whole minute sends that minute's
// clock-time group among its first groups, and each minute's group begins
// in the composite at that minute's edge or within one group's time after
// it, at every latency and rate. (Held back by a fixed 35 ms and counted
// from the input's first sample only, the group began up to 11 ms before
// the edge and up to 178 ms after it: the composite runs from 52 ms ahead
// of the count to 65 ms behind it, by the latency, the rate and the stages
// that hold the programme back.) Only the groups of the priming's first
// run are built before it is told, and those reach no output.
//
// The same reckoning tells the encoder its first group on air (`on_air`),
// where it starts every RDS text afresh (see the RDS group scheduler):
// what the groups before it sent reaches no output, and a text formed from
// there on reads the clock at the start or later, so every time field on
// air shows a second from the start on, as the load's look at the texts
// does. (Formed while the chain was primed and sent on from there, each
// text's first cycle on air lacked the segments those groups had taken:
// the RadioText's first at 44.1 and 48 kHz, the PS's first groups at every
// rate. The texts then read a clock of their own, held at the start, which
// they no longer need.) The clock-time groups read `now` as the texts do,
// and there the second before the start keeps a minute's group from being
// spent on a group no output carries.
//
// Without `priming_begins` (the loudness passes, which write no
// composite) it counts every group.
struct RdsStreamClock {
    std::time_t start = 0;
    const GroupCounter* groups = nullptr;
    // Set before the engine's first sample: whether a pass will tell where
    // the input begins.
    bool follows_input = false;
    // The air time of the priming, and the composite's delay behind the
    // encoder's count; negative until `priming_begins`.
    std::atomic<double> primed_air{-1.0};
    std::atomic<double> composite_delay{0.0};

    void priming_begins(float rate, int64_t primed_samples, double delay) {
        if (rate <= 0.0f) return;
        composite_delay.store(delay, std::memory_order_relaxed);
        primed_air.store(static_cast<double>(primed_samples) / (2.0 * static_cast<double>(rate)),
                         std::memory_order_release);
    }
    // The air time of the groups sent so far.
    double sent_air() const {
        const int sent = groups != nullptr ? groups->count : 0;
        return static_cast<double>(sent) * GroupCounter::kSecondsPerGroup;
    }
    // Seconds from the input's first sample to the first bit of the group
    // the encoder sends next, in the composite: negative for a group the
    // composite carries before that sample, and for those of the priming's
    // first run.
    double air_seconds() const {
        const double primed = primed_air.load(std::memory_order_acquire);
        if (primed < 0.0) return -1.0;
        return sent_air() - primed + composite_delay.load(std::memory_order_relaxed);
    }
    std::time_t now() const {
        if (!follows_input) return start + static_cast<std::time_t>(sent_air());
        const double on_air = air_seconds();
        if (on_air < 0.0) return start - 1;
        return start + static_cast<std::time_t>(std::floor(on_air));
    }
    // Whether the group the encoder sends next lies wholly in the composite.
    bool on_air() const { return air_seconds() >= 0.0; }
};

// Tells the RDS clock how long the priming runs, and how far the composite
// carries the RDS groups behind the encoder's count.
class RdsClockHooks final : public PassHooks {
public:
    RdsClockHooks(RdsStreamClock& clock, ProcessingEngine& engine)
        : clock_(clock), engine_(engine) {}
    void priming_begins(float rate, int64_t primed_samples) override {
        clock_.priming_begins(rate, primed_samples, engine_.rds_air_delay());
    }

private:
    RdsStreamClock& clock_;
    const EngineDoor engine_;
};

// Everything the run owns. Released in this order when it ends: the
// temporary file, the parameters (they point into the engine's settings),
// the engine, the catalogue, then the FFT set-ups.
struct Run {
    ~Run() {
        temp.remove();
        settings.reset();
        engine.reset();
        catalogue.reset();
        transforms.reset();
    }
    std::unique_ptr<RunTransforms> transforms;
    std::unique_ptr<PresetCatalogue> catalogue;
    std::unique_ptr<EngineAdapter> engine;
    std::unique_ptr<SettingsSeam> settings;
    AudioStreams streams;
    std::unique_ptr<LoudnessMeter> meter;  // loudness runs only
    TempFile temp;                         // loudness runs only
    RdsStreamClock rds_clock;              // read by the engine's RDS encoder
};

// Whether the export and the audio output name one stream of the caller's
// (standard output and /dev/stdout, /dev/fd/1 for it, on a pipe, a
// terminal, a socket or a file): the settings text and the audio would go
// out mixed, as one stream to one reader.
bool same_stream_as_output(const std::string& output, const std::string& export_path) {
    if (output == "-") return same_stream(STDOUT_FILENO, export_path);
    const int output_fd = descriptor_named(output);
    const int export_fd = descriptor_named(export_path);
    if (output_fd >= 0) return same_stream(output_fd, export_path);
    return export_fd >= 0 && same_stream(export_fd, output);
}

// One stream the caller gave, as it stood when the program started, before
// anything was written to it: the file it has open, that file's size then
// and how the stream was opened.
struct GivenStream {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t kind = 0;  // the file's type bits (S_IFMT)
    off_t size = 0;   // its bytes then
    int flags = -1;   // the stream's open flags; -1 when they could not be read
    bool same_file(const struct stat& st) const {
        return device == st.st_dev && inode == st.st_ino;
    }
};

// The descriptors open when the program started, before it opened any of
// its own: the streams its caller gave it.
struct StartStreams {
    std::vector<int> open;             // in increasing order
    std::vector<GivenStream> streams;  // each of them as it stood then, in the same order
    bool was_open(int fd) const { return std::binary_search(open.begin(), open.end(), fd); }
    const GivenStream* stream(int fd) const {
        for (const GivenStream& s : streams)
            if (s.fd == fd) return &s;
        return nullptr;
    }
};

std::vector<GivenStream> describe_streams(const std::vector<int>& open) {
    std::vector<GivenStream> streams;
    streams.reserve(open.size());
    for (const int fd : open) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) continue;
        GivenStream s;
        s.fd = fd;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.kind = st.st_mode & S_IFMT;
        s.size = st.st_size;
        s.flags = ::fcntl(fd, F_GETFL);
        streams.push_back(s);
    }
    return streams;
}

// The regular file a name stands for (`dash`, the descriptor "-" stands
// for, when it is "-"); false for anything else.
bool regular_file_of(const std::string& name, int dash, struct stat& st) {
    const bool got = name == "-" ? ::fstat(dash, &st) == 0 : ::stat(name.c_str(), &st) == 0;
    return got && S_ISREG(st.st_mode);
}

// Whether a file the run reads or refuses to write was emptied before the
// run: it was empty when the program started, and one of the streams the
// caller gave (standard output, most often, whatever name the output or
// the export reaches it by, or any other: `3>x.wav`, `2>x.wav`, `&>x.wav`)
// was opened on it to be written from its start, as the shell's '>' opens
// it, emptying it before the program starts. The recording or the
// settings it held are gone already, and "left unchanged" would not be
// true of it. Its size is the one it had at the start: standard error
// sent there has had the start-up message written into it since. (A
// stream that appends or that reads too, as '>>' and '1<>' open it,
// leaves the file as it was: one that is empty was empty to begin with.)
bool emptied_by_the_shell(const std::string& name, int dash, const StartStreams& given) {
    struct stat file {};
    if (!regular_file_of(name, dash, file)) return false;
    return std::any_of(given.streams.begin(), given.streams.end(), [&file](const GivenStream& s) {
        return s.same_file(file) && S_ISREG(s.kind) && s.size == 0 && s.flags >= 0 &&
               (s.flags & O_ACCMODE) == O_WRONLY && (s.flags & O_APPEND) == 0;
    });
}

// Which side of the audio a name is: what the run reads, or what it writes.
enum class AudioSide { Input, Output };

// Whether standard error, as the caller gave it, writes into the file or
// stream a name stands for (`dash`: the descriptor "-" stands for), so that
// the console's lines would be read back as audio or go into the audio
// written: a regular file or a FIFO for the input, and for the output a
// pipe or a socket too, whose reader would take the lines as audio. A
// terminal shows the lines and holds nothing, and a device that is no
// terminal (/dev/null) takes any number of streams: neither counts. A
// socket that is the input gives what its peer sends, not what the run
// writes into it. (A file that held bytes at the start, and the output's
// own pipe, socket or FIFO, are refused before the first console line, by
// console_into_users_data: what is left here is a file that held nothing,
// and a FIFO that is the input.)
bool console_writes_into(const std::string& name, int dash, AudioSide side,
                         const StartStreams& given) {
    const GivenStream* console = given.stream(STDERR_FILENO);
    if (console == nullptr) return false;
    struct stat st {};
    const bool got = name == "-" ? ::fstat(dash, &st) == 0 : ::stat(name.c_str(), &st) == 0;
    if (!got || !console->same_file(st)) return false;
    if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) return true;
    return side == AudioSide::Output && S_ISSOCK(st.st_mode);
}

// The roles in which the command line names a file whose bytes are the
// user's (see named_files), in the order of NamedRole: the recording read,
// the settings read (each -s file, or the default settings file without
// -s, whether a preset chosen with -p leaves it unread or not), an output
// and an export the run would replace, the file names past the two the
// program takes, a file given as the value of an option that takes a
// number or a preset name, and one named in an option the parser does not
// know. Where the parser refuses the command line, its usage error, which
// may name the file, would go into it.
struct HeldRole {
    const char* what;     // what the lines call the file
    const char* verb;     // "reading" or "writing", as the first line says
    const char* holds;    // what the console's lines would go into
    const char* instead;  // what to do instead, beside sending the console elsewhere
    int dash;             // the descriptor "-" stands for in this role; -1: none
};
constexpr HeldRole kHeldRoles[] = {
    {"The input file", "reading", "the recording it holds", "give the program a copy of the file",
     STDIN_FILENO},
    {"The settings file", "reading", "the settings it holds", "give the program a copy of the file",
     -1},
    {"The output file", "writing", "what it holds", "write the output to another file",
     STDOUT_FILENO},
    {"The settings file to export", "writing", "what it holds", "export to another file", -1},
    {"The third file named", "writing", "what it holds",
     "give the program only the input and the output", -1},
    {"A file named past the third", "writing", "what it holds",
     "give the program only the input and the output", -1},
    // `-r x.wav o.wav`: the rate left out, the option takes the input.
    {"A file given as an option's value", "writing", "what it holds",
     "give the option the number or the preset name it takes", -1},
    // `--bogus=x.wav`, `-qx.wav`, a file named "-a.wav".
    {"A file named in an option the program does not know", "writing", "what it holds",
     "give the file name as an argument of its own", -1},
};
static_assert(std::size(kHeldRoles) == kNamedRoles, "a row for each role a name can have");

const HeldRole& held_role(NamedRole role) { return kHeldRoles[static_cast<std::size_t>(role)]; }

// What standard error, as the caller gave it, would write into that the
// console must never touch: a file of the user's, or the audio output's
// own stream.
struct ConsoleInto {
    const HeldRole* role = nullptr;  // null: nothing of the kind
    const char* name = nullptr;      // the name the command line gives it
    mode_t kind = 0;                 // the stream's type bits (S_IFMT)
};

// Whether `name` (`dash`: the descriptor "-" stands for, -1 where "-" is
// no stream) stands for the open file that `stream` records.
bool names_given_stream(const char* name, int dash, const GivenStream& stream) {
    if (name == nullptr || name[0] == '\0') return false;
    struct stat st {};
    const bool is_dash = std::strcmp(name, "-") == 0;
    if (is_dash && dash < 0) return false;
    const bool got = is_dash ? ::fstat(dash, &st) == 0 : ::stat(name, &st) == 0;
    return got && stream.same_file(st);
}

// Whether a name the command line gives stands for the open file that
// `stream` records: as it stands, and a value joined to its option that
// begins with "~/" (`--kvs=~/my.kvs`, `-s~/my.kvs`) also in the home
// folder, which is what the user meant by it: the shell puts the home
// folder in place of a "~" only at the start of an argument.
bool names_given_stream(const NamedFile& file, const GivenStream& stream) {
    if (names_given_stream(file.name, held_role(file.role).dash, stream)) return true;
    if (!file.joined || std::strncmp(file.name, "~/", 2) != 0) return false;
    const char* home = std::getenv("HOME");
    char path[PATH_MAX];
    if (home == nullptr || home[0] == '\0' ||
        std::snprintf(path, sizeof(path), "%s%s", home, file.name + 1) >=
            static_cast<int>(sizeof(path)))
        return false;
    return names_given_stream(path, -1, stream);
}

// Whether standard error, as the caller gave it, is a file of the user's
// that the command line names in a role above (by any name: a link, "-"
// through standard input or output, /dev/stdin, /dev/fd/N; in any
// spelling, see named_files; through any opening that kept its bytes:
// `2<>x.wav`, `2>>x.wav`, `&>>x.wav`, `>>x.wav 2>&1`), a regular file that
// held bytes when the program started; or the pipe, socket or FIFO that
// carries the audio output (`vantrel x.wav - 2>&1 | ...`). The start-up
// message, a usage error, the help, the -p listings and every refusal
// would go into it: its recording or settings would be overwritten or
// grown by the console's lines, and a stream that carries the audio would
// hand them to its reader as audio, where a WAV reader finds no RIFF
// header, a raw reader plays them as noise and no one reads them as lines.
// So the run writes nothing there, not even the lines that say why (see
// tell_console_refusal), and ends with exit code 2 before anything is
// read, made or written. A file that was empty at the start (the shell's
// '>' emptied it, `2>x.wav`, `&>x.wav`, or it was empty to begin with)
// holds nothing of the user's: the refusals after the options are read
// tell it there, as the only sign the user gets. Asked before the first
// console line; `default_settings` is the default settings path. Where
// the file is named in several roles, the lines tell the first of them.
ConsoleInto console_into_users_data(int argc, char** argv, const char* default_settings,
                                    const StartStreams& given) {
    const GivenStream* console = given.stream(STDERR_FILENO);
    if (console == nullptr) return {};
    NamedFiles names = named_files(argc, argv);
    if (S_ISREG(console->kind) && console->size > 0) {
        ConsoleInto into;
        auto found = [&into, console](NamedRole role, const char* name) {
            const HeldRole* held = &held_role(role);
            if (into.role == nullptr || held < into.role) into = {held, name, console->kind};
        };
        bool settings_given = false;  // by an -s/--kvs the parser takes
        for (NamedFile file; names.next(file);) {
            if (file.role == NamedRole::Settings && !file.joined) settings_given = true;
            // An export named by a descriptor the caller opened for
            // writing (`-x /dev/stderr`, `-x /dev/stdout` with `>>f.kvs
            // 2>&1`, /dev/fd/N, /proc/self/fd/N, a link to one) replaces no
            // file: the user sends the settings into that stream, and they
            // go where it stands, as an export into any stream goes,
            // beside whatever else the user sends there. One open for
            // reading only (`5<f.kvs`) is no stream to write into: the
            // export replaces the file by its name, as any other.
            if (file.role == NamedRole::Export) {
                const GivenStream* stream = given.stream(descriptor_named(file.name));
                if (stream != nullptr && stream->flags >= 0 &&
                    (stream->flags & O_ACCMODE) != O_RDONLY)
                    continue;
            }
            if (names_given_stream(file, *console)) found(file.role, file.name);
        }
        if (!settings_given && names_given_stream(default_settings, -1, *console))
            found(NamedRole::Settings, default_settings);
        return into;
    }
    if (S_ISFIFO(console->kind) || S_ISSOCK(console->kind)) {
        for (NamedFile file; names.next(file);) {
            if (file.role == NamedRole::Output &&
                names_given_stream(file.name, STDOUT_FILENO, *console))
                return {&held_role(NamedRole::Output), file.name, console->kind};
        }
    }
    return {};
}

// The lines of the refusal above.
std::string console_refusal_lines(const ConsoleInto& into) {
    const HeldRole& role = *into.role;
    const bool dash = std::strcmp(into.name, "-") == 0;
    const std::string shown = !dash                       ? shown_text(into.name)
                              : role.dash == STDIN_FILENO ? "<stdin>"
                                                          : "<stdout>";
    std::string lines = std::string("Error ") + role.verb + " file " + shown + "\n";
    const char* const send_elsewhere = "Send the console elsewhere (2>log, or -q 2>/dev/null)";
    if (!S_ISREG(into.kind)) {
        const char* stream = S_ISSOCK(into.kind) ? "socket" : "pipe";  // a FIFO is a pipe
        return lines + "The output and the standard error output are one " + stream +
               ": its reader would take the console's lines as audio, so nothing is written "
               "into it.\n" +
               send_elsewhere + ".\n";
    }
    return lines + role.what + " is the standard error output: the console's lines would go " +
           "into " + role.holds + ", so nothing is written to it.\n" + send_elsewhere + ", or " +
           role.instead + ".\n";
}

// Where the refusal above is told: on a terminal that the caller has open
// for writing on another descriptor (standard input or output, most often,
// as an interactive shell gives them), which shows the lines and holds
// nothing; never into a file or a pipe, where they would be bytes of
// someone's data again. Where there is none, nothing is written and only
// the exit code tells.
void tell_console_refusal(const ConsoleInto& into, const StartStreams& given) {
    int terminal = -1;
    for (const GivenStream& s : given.streams) {
        if (s.fd == STDERR_FILENO || !S_ISCHR(s.kind) || s.flags < 0 ||
            (s.flags & O_ACCMODE) == O_RDONLY || ::isatty(s.fd) != 1)
            continue;
        terminal = s.fd;
        break;
    }
    if (terminal < 0) return;
    std::string lines;
    try {
        lines = console_refusal_lines(into);
    } catch (const std::bad_alloc&) {
        return;  // the exit code still tells
    }
    std::size_t done = 0;
    while (done < lines.size()) {
        const ssize_t n = ::write(terminal, lines.data() + done, lines.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// What a file the shell emptied holds now: nothing, or only the console's
// lines where standard error writes into it too.
std::string emptied_words(bool console_writes) {
    return std::string(console_writes ? "holds only the console's lines" : "is empty") +
           ": the shell's '>' emptied it before the run.";
}

// The line that refuses to write `what` over `file`: the file is left as
// it was, or the shell had emptied it before the run. Where standard error
// writes into the file (`>>x.wav 2>&1`), the console's lines are what goes
// into it, and the line says so.
std::string why_refused(const char* what, const char* file, const char* left, bool emptied,
                        bool console_writes = false) {
    if (emptied) {
        return std::string(what) + " is " + file + ", and it " + emptied_words(console_writes);
    }
    return std::string(what) + " is " + file + "; " +
           (console_writes ? "only the console's lines go into it." : left);
}

// Whether the run reads the settings file: no preset is chosen with -p,
// and the -s file, or the default settings file without -s, is there.
bool reads_settings_file(const CommandLineOptions& o, const std::string& settings_path) {
    return !o.preset_selected() && !settings_path.empty() && settings_file_exists(settings_path);
}

// The output or the export must not name the input, nor the export the
// output, nor the output the settings file read: refused before anything
// is written (exit code 2, as for any file that cannot be written). Nor may
// the export name a settings file read that the shell emptied: the run
// would read no settings from it and write the defaults over it, while an
// export in place (`-s s.kvs -x s.kvs`) writes back what the file held.
int refuse_overwrites(const CommandLineOptions& o, const std::string& settings_path,
                      const StartStreams& given, std::FILE* con) {
    const std::string input = o.input_name != nullptr ? o.input_name : "";
    const std::string output = o.output_name != nullptr ? o.output_name : "";
    auto names_input = [&](const std::string& name) {
        return input == "-" ? same_regular_file(STDIN_FILENO, name)
                            : same_regular_file(input, name);
    };
    auto names_output = [&](const std::string& name) {
        return output == "-" ? same_regular_file(STDOUT_FILENO, name)
                             : same_regular_file(output, name);
    };
    auto refuse = [con](const std::string& name, const std::string& why) {
        std::fprintf(con, "Error writing file %s\n%s\n",
                     name == "-" ? "<stdout>" : shown_text(name).c_str(), why.c_str());
        return 2;
    };
    const bool input_emptied = emptied_by_the_shell(input, STDIN_FILENO, given);
    const bool input_console = console_writes_into(input, STDIN_FILENO, AudioSide::Input, given);
    const bool two_files = o.file_name_count == 2;
    // Standard input and standard output opened on one file (`- - <f 1<>f`,
    // `>>f`) are refused as their names are: the output would overwrite the
    // recording, or grow it by what the run reads back.
    const bool output_is_input = output == "-"
                                     ? input == "-" ? same_regular_file(STDIN_FILENO, STDOUT_FILENO)
                                                    : same_regular_file(STDOUT_FILENO, input)
                                     : names_input(output);
    if (two_files && output_is_input) {
        return refuse(output, why_refused("The output file", "the input file",
                                          "it is left unchanged.", input_emptied, input_console));
    }
    // The settings file read for this run is kept as the input is.
    const bool settings_read = reads_settings_file(o, settings_path);
    const bool settings_emptied = settings_read && emptied_by_the_shell(settings_path, -1, given);
    const bool settings_console =
        settings_read && console_writes_into(settings_path, -1, AudioSide::Input, given);
    if (two_files && settings_read &&
        (output == "-" ? same_regular_file(STDOUT_FILENO, settings_path)
                       : same_regular_file(output, settings_path))) {
        return refuse(output,
                      why_refused("The output file", "the settings file", "it is left unchanged.",
                                  settings_emptied, settings_console));
    }
    if (o.export_path == nullptr) return 0;
    if (two_files) {
        if (names_input(o.export_path)) {
            return refuse(o.export_path,
                          why_refused("The settings file to export", "the input file",
                                      "it is left unchanged.", input_emptied, input_console));
        }
        if (names_output(o.export_path) || same_stream_as_output(output, o.export_path)) {
            return refuse(o.export_path,
                          "The settings file to export is the output file; nothing is written.");
        }
    }
    if (settings_emptied && same_regular_file(settings_path, o.export_path)) {
        return refuse(o.export_path,
                      why_refused("The settings file to export", "the settings file to read", "",
                                  true, settings_console));
    }
    return 0;
}

// The input and the output of the audio, once the roles above are settled:
// an input that the shell emptied through a stream that is no audio output
// (`x.wav o.wav >x.wav`, `3>x.wav`, `2>x.wav`) holds no recording, and a
// run over it would write an empty output and end as if all were well; and
// standard error must not write into the input or the output (`2>x.wav`,
// `2>>x.wav`, `2>&1` onto the output), where the console's lines would be
// read back as audio, copied after it or written among its samples. Both
// are refused before anything is read or written, whatever name the file
// is reached by and in a quiet run too, which still writes lines such as
// "Unexpected end of file". The lines go into the file only where it held
// nothing of the user's (the shell emptied it, or it was empty, or it is
// a FIFO that is the input): a file that held bytes, and the output's own
// stream, were refused before the first console line with nothing written
// there (console_into_users_data). Like every refusal of a file that one
// of the caller's streams writes into (the output onto the input), they
// end with exit code 2: the input itself could be opened, and it is the
// stream that writes into it that keeps the run from reading it as it
// was. A file that was empty before the run and that no stream of the
// caller's holds for writing is an empty recording, read as any other.
int refuse_console_and_emptied_input(const CommandLineOptions& o, const StartStreams& given,
                                     std::FILE* con) {
    if (o.file_name_count != 2) return 0;
    const std::string input = o.input_name;
    const std::string output = o.output_name;
    const std::string input_shown = input == "-" ? "<stdin>" : shown_text(input);
    const bool console_in_input = console_writes_into(input, STDIN_FILENO, AudioSide::Input, given);
    if (emptied_by_the_shell(input, STDIN_FILENO, given)) {
        std::fprintf(con, "Error reading file %s\nThe input file %s\n", input_shown.c_str(),
                     emptied_words(console_in_input).c_str());
        return 2;
    }
    if (console_in_input) {
        std::fprintf(con,
                     "Error reading file %s\nThe input file is the standard error output: the "
                     "console's lines would be read as audio.\n",
                     input_shown.c_str());
        return 2;
    }
    if (console_writes_into(output, STDOUT_FILENO, AudioSide::Output, given)) {
        std::fprintf(con,
                     "Error writing file %s\nThe output file is the standard error output: the "
                     "console's lines would go into the audio.\n",
                     output == "-" ? "<stdout>" : shown_text(output).c_str());
        return 2;
    }
    return 0;
}

// A settings file that the shell emptied before the run (`vantrel -s my.kvs
// in.wav o.wav >my.kvs`, `3>my.kvs`, any `N>`, `&>my.kvs`, the default
// settings file the same way), whatever name it is read by, holds none of
// the user's settings any more: read, it would run every stage off and end
// with exit code 0 as if the settings asked for had been used, and an
// export would write every stage off as the user's settings. Refused as an
// emptied input is, before anything is made (exit code 2), by every run
// that would read it: one with two file names and one that only exports.
// A preset chosen with -p leaves the file unread, and a settings file that
// was empty before the run and that no stream emptied is read as the empty
// settings file it is.
int refuse_emptied_settings(const CommandLineOptions& o, const std::string& settings_path,
                            const StartStreams& given, std::FILE* con) {
    if (!reads_settings_file(o, settings_path) || !emptied_by_the_shell(settings_path, -1, given))
        return 0;
    const bool console = console_writes_into(settings_path, -1, AudioSide::Input, given);
    std::fprintf(con, "Error reading file %s\nThe settings file %s\n",
                 shown_text(settings_path).c_str(), emptied_words(console).c_str());
    return 2;
}

// A name that stands for a descriptor that was not open when the program
// started is no stream of the caller's: a standard stream that was closed
// then has the /dev/null the start-up put in its place, which would swallow
// what is written and give nothing to read, and any other descriptor is
// one the program opened itself (the stop signals' wake-up pipe, the
// loudness passes' temporary files), which a run must never read or write
// as the user's. "-" for a closed standard stream is refused, and so is
// every name of such a descriptor (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N, a link to one): for the input (exit code 1), the output
// and the exports (exit code 2); a settings file so named is not read
// (load_settings). The line that says why, or empty for a name of the
// caller's (`dash`: the descriptor "-" stands for, -1 where "-" is no
// stream).
std::string why_not_a_given_stream(const char* name, int dash, const StartStreams& given) {
    static const char* const kStream[] = {"input", "output", "error output"};
    const int fd = std::strcmp(name, "-") == 0 ? dash : descriptor_named(name);
    if (fd < 0 || given.was_open(fd)) return {};
    if (fd <= 2) return std::string("The standard ") + kStream[fd] + " is closed.";
    return "Descriptor " + std::to_string(fd) + " was not open when the program started.";
}

int refuse_streams_not_given(const CommandLineOptions& o, const StartStreams& given,
                             std::FILE* con) {
    auto refused = [con, &given](const char* verb, const char* name, const char* dash_shown,
                                 int dash) {
        const std::string why = why_not_a_given_stream(name, dash, given);
        if (why.empty()) return false;
        const bool is_dash = std::strcmp(name, "-") == 0;
        std::fprintf(con, "Error %s file %s\n%s\n", verb,
                     is_dash ? dash_shown : shown_text(name).c_str(), why.c_str());
        return true;
    };
    if (o.file_name_count == 2) {
        if (refused("reading", o.input_name, "<stdin>", 0)) return 1;
        if (refused("writing", o.output_name, "<stdout>", 1)) return 2;
    }
    if (o.export_path != nullptr && refused("writing", o.export_path, "", -1)) return 2;
    return 0;
}

// Whether -q (or a spelling of it) is on the command line: options are
// known only after the start-up message, which a quiet run must not write
// either. No option takes a value that begins with "-", so every such
// argument is the flag.
bool quiet_anywhere(int argc, char** argv) {
    // Nothing is allocated: the message of a run that could not even start
    // asks it.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0 ||
            std::strcmp(arg, "--silent") == 0)
            return true;
    }
    return false;
}

// The RDS clock runs with the stream: it starts at the system time when the
// run begins, or with VANTREL_RDS_TIME (seconds since 1970, UTC) set to a
// number at that time, and advances with the RDS groups sent (each 104 bits
// at 1,187.5 bit/s). Read group by group from the system clock instead, the
// clock-time group would go out wherever the processing happened to be when
// a minute began, and with the composite clip, which clips the programme
// together with the RDS, the programme itself would then change with the
// machine's load, the chain count and the speed of the run. It is read on
// the thread that sends the groups, which also counts them. A value of
// VANTREL_RDS_TIME that is not a whole number of seconds from 0 on is
// ignored, and the console says so once. The start is read once, before
// the load's lines on the RDS texts, which look at the texts at that time
// (`read_rds_clock_start`); the run's clock then starts from it.
std::time_t read_rds_clock_start(std::optional<std::string>* ignored) {
    std::time_t start = std::time(nullptr);
    if (const std::optional<std::string> text = env_get("VANTREL_RDS_TIME")) {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(text->c_str(), &end, 10);
        if (end != text->c_str() && *end == '\0' && v >= 0 && errno == 0) {
            start = static_cast<std::time_t>(v);
        } else if (ignored != nullptr) {
            *ignored = text;
        }
    }
    return start;
}

void start_rds_clock(ProcessingEngine& engine, RdsStreamClock& clock,
                     const std::optional<std::string>& ignored, std::FILE* con) {
    const EngineDoor door(engine);
    if (door.rds_groups() == nullptr) return;
    if (ignored) {
        std::fprintf(con,
                     "VANTREL_RDS_TIME=%s is not a number of seconds since 1970; the RDS "
                     "clock starts at the system time\n",
                     shown_text(*ignored).c_str());
    }
    tell_rds_clock_offset(engine, clock.start, con);
    clock.groups = door.rds_groups();
    door.set_rds_time_source([&clock] { return clock.now(); });
    if (clock.follows_input) door.set_rds_on_air([&clock] { return clock.on_air(); });
}

// The FM output as the measuring tool writes it.
class TransmitterTap final : public OutputTap {
public:
    explicit TransmitterTap(ProcessingEngine& engine) : engine_(engine) {
        engine_.open_transmitter_tap();
    }
    int32_t frames_per_frame() const override { return engine_.transmitter_frames(); }
    const float* frames() const override { return engine_.transmitter_returned(); }

private:
    const EngineDoor engine_;
};

// What the measuring tool wrote when the FM output held no multiplex
// composite (nothing when it did): the composite needs the FM transmitter,
// the stereo or the RDS encoder and the transmitter rate at four times the
// base rate. The AM path (the AM transmitter on, the FM transmitter off)
// never carries the multiplex, at any rate: the FM transmitter gives it,
// below 120 kHz only with "Calculate FM signal even if no FM high samplerate
// output is generated", which oversamples the FM path (never the AM path),
// and not at all below 30 kHz, from 60 to 63 kHz or from 120 to 126 kHz,
// where nothing reaches four times the base rate (from 60 to 63 kHz the
// setting doubles the FM path's rate, and the chain runs at the input rate
// itself).
void report_tap_without_composite(const EngineDoor& engine, const char* output_name,
                                  std::FILE* con) {
    const TransmitterState feed = engine.transmitter_state();
    const bool four_times = feed.four_times;
    if (feed.multiplex && four_times) return;
    const std::string name = std::string(output_name) == "-" ? "<stdout>" : shown_text(output_name);
    const int rate = static_cast<int>(feed.internal_rate + 0.5f);
    if (!feed.transmitter) {
        std::fprintf(con, "No FM composite: the FM transmitter is off, so %s holds silence.\n",
                     name.c_str());
        return;
    }
    if (feed.am_path) {
        // What the FM transmitter needs besides its own switch.
        std::string with;
        if (!feed.encoders) with = " with the stereo or the RDS encoder";
        if (feed.input_rate < 120000.0f && !feed.fm_always && feed.four_times_with_fm_always)
            with += std::string(with.empty() ? " with" : " and") +
                    " \"Calculate FM signal even if no FM high samplerate output is generated\"";
        // At a rate where nothing oversamples the FM output, the rates
        // where it is.
        char where[256] = "";
        if (!feed.four_times_with_fm_always) {
            std::snprintf(where, sizeof where,
                          " at an input rate from 30 kHz to below 60 kHz or from 63 kHz to below "
                          "120 kHz (there with \"Calculate FM signal even if no FM high "
                          "samplerate output is generated\") or of 126 kHz or more, not at %d Hz",
                          static_cast<int>(feed.input_rate + 0.5f));
        }
        std::fprintf(con,
                     "No FM composite: the AM transmitter is on and the FM transmitter is off, and "
                     "the AM path carries no multiplex, so %s holds the AM output's left channel "
                     "of programme audio at %d Hz, without pilot, stereo subcarrier or RDS. The "
                     "FM transmitter (\"Enabled\" in [FM Transmitter])%s gives a composite%s.\n",
                     name.c_str(), rate, with.c_str(), where);
        return;
    }
    // What oversamples the FM output at the input's rate: the setting from
    // 30 kHz to below 60 kHz and from 63 kHz to below 120 kHz, nothing below
    // 30 kHz, from 60 to 63 kHz or from 120 to 126 kHz (from 126 kHz it
    // always is).
    char why[320];
    const int input_rate = static_cast<int>(feed.input_rate + 0.5f);
    if (!feed.encoders) {
        std::snprintf(why, sizeof why, "neither the stereo nor the RDS encoder is on");
    } else if (feed.four_times_with_fm_always) {
        std::snprintf(why, sizeof why,
                      "the FM output is not oversampled for the multiplex (at %d Hz only "
                      "\"Calculate FM signal even if no FM high samplerate output is generated\" "
                      "does that)",
                      input_rate);
    } else {
        std::snprintf(why, sizeof why,
                      "the FM output is not oversampled for the multiplex (at %d Hz no setting "
                      "does that: it takes an input rate from 30 kHz to below 60 kHz or from "
                      "63 kHz to below 120 kHz, with \"Calculate FM signal even if no FM high "
                      "samplerate output is generated\", or of 126 kHz or more)",
                      input_rate);
    }
    std::fprintf(con,
                 "No FM composite: %s, so %s holds the FM output's left channel of programme "
                 "audio at %d Hz, without pilot, stereo subcarrier or RDS.\n",
                 why, name.c_str(), rate);
}

// RDS rides only on a composite above 120 kHz, so at an input rate whose
// composite runs at 120 kHz or less (30 kHz, four times which is 120 kHz)
// the composite carries the pilot and the stereo subcarrier but no RDS,
// whatever "RDS encoder enabled" says; one line tells it, in a quiet run
// too, as the run ends with exit code 0 but without the RDS asked for. The
// FM tool's file is that composite (or, without "Calculate FM signal even
// if no FM high samplerate output is generated", no composite, and the
// setting its line names would give one without RDS). The program's own
// output is the programme, which carries RDS at no rate: the composite
// reaches it only through composite clipping, which clips the programme
// together with the RDS, and at such a rate without it; a run without
// composite clipping writes the same programme with RDS or without, and
// gets no line.
void tell_rds_not_carried(const EngineDoor& engine, const std::string& output_name, bool tapped,
                          std::FILE* con) {
    const TransmitterState feed = engine.transmitter_state();
    if (!feed.rds || !feed.fm_transmitter || feed.am_path || feed.composite_rate <= 0.0f ||
        feed.composite_rate > feed.rds_composite_rate)
        return;
    const bool built = feed.multiplex && feed.four_times;
    const std::string name = output_name == "-" ? "<stdout>" : shown_text(output_name);
    std::string so;
    if (tapped && built) {
        so = name + " holds the composite without RDS";
    } else if (tapped && !feed.fm_always) {
        // No composite: the setting the line on it names gives one without RDS.
        so = "\"Calculate FM signal even if no FM high samplerate output is generated\" gives a "
             "composite without RDS";
    } else if (!tapped && feed.composite_clipping) {
        so = "composite clipping (\"Use composite clipping\" in [BS412]) clips the programme in " +
             name + " without the RDS";
    } else {
        return;
    }
    const auto rate = [](float hz) { return static_cast<long long>(hz + 0.5f); };
    std::fprintf(con,
                 "No RDS: \"RDS encoder enabled\" is on, but at an input rate of %lld Hz the "
                 "composite runs at %lld Hz, and RDS goes only into a composite above %lld Hz "
                 "(an input rate above %lld Hz), so %s.\n",
                 rate(feed.input_rate), rate(feed.composite_rate), rate(feed.rds_composite_rate),
                 rate(feed.rds_composite_rate * feed.input_rate / feed.composite_rate), so.c_str());
}

// The console lines of a run once its parameters exist: what it converts
// (or that it skips processing) and which settings it uses.
void announce_run(const CommandLineOptions& options, const std::string& settings_path,
                  const PresetCatalogue& catalogue, std::FILE* con) {
    if (!options.quiet) {
        erase(con, 33, 34, 34);
        std::fputs("\n", con);
        if (options.file_name_count == 2) {
            const std::string in = options.input_name;
            const std::string out = options.output_name;
            std::fprintf(con, "Converting %s to %s", in == "-" ? "<stdin>" : shown_text(in).c_str(),
                         out == "-" ? "<stdout>" : shown_text(out).c_str());
        } else {
            std::fputs("Skipping processing;\n", con);
        }
        if (options.unmatched_preset != nullptr) {
            std::fprintf(con, "\nNo preset matches %s",
                         shown_text(options.unmatched_preset).c_str());
        }
        if (!options.preset_selected()) {
            // A settings file that is not there (before a first run has
            // made the user's own, say) is no source of settings: the
            // reader's error and the preset used instead follow.
            // The file read is named: a backup that stands in for a
            // missing file is no file of that name.
            const std::string read = settings_file_read_for(settings_path);
            if (settings_path.empty()) {
                std::fputs("\nno preset or KVS file specified, using default settings", con);
            } else if (!read.empty()) {
                std::fprintf(con, "\nusing settings from %s", shown_text(read).c_str());
            } else if (options.file_name_count != 2 && options.unmatched_preset == nullptr) {
                // "Skipping processing;" ended its line: one empty line.
                std::fputs("\n", con);
                return;
            }
        } else {
            std::fprintf(
                con, "\nusing preset %s/%s",
                console_text(catalogue.category(options.preset_category).name).c_str(),
                console_text(catalogue.row(options.preset_category, options.preset_row).name)
                    .c_str());
        }
        std::fputs("\n\n", con);
    } else if (options.unmatched_preset != nullptr) {
        // The only sign that the run goes on with other settings.
        std::fprintf(con, "No preset matches %s\n", shown_text(options.unmatched_preset).c_str());
    }
}

// A settings file that gave the run nothing is said, in a quiet run too:
// the run goes on, with exit code 0, but not with the settings asked for.
// One that could not be read (the reader has said why) is replaced by the
// default preset; one that was read but named no setting leaves every stage
// off, as the load starts from.
void tell_settings_fallback(SettingsLoad loaded, const std::string& path, bool quiet,
                            const PresetCatalogue& catalogue, std::FILE* con) {
    if (loaded == SettingsLoad::Read) return;
    if (loaded == SettingsLoad::Unreadable) {
        std::fprintf(con, "Settings: the default preset %s is used instead.\n",
                     console_text(SettingsSeam::default_preset_name(catalogue)).c_str());
    } else {
        std::fprintf(con,
                     "Settings: '%s' sets nothing: no line of it names a setting (a settings file "
                     "is 8-bit text of \"[section]\" and \"name=value\" lines, as -x writes it); "
                     "every stage stays switched off, as with an empty settings file.\n",
                     shown_text(path).c_str());
    }
    if (!quiet) std::fputs("\n", con);
}

// A preset chosen with -p is the run's settings: a settings file given
// with -s beside it is not read, which is said, in a quiet run too (the
// run goes on, with exit code 0, but without the file asked for).
void tell_settings_file_unread(const char* path, bool quiet, std::FILE* con) {
    std::fprintf(con,
                 "Settings: the settings file '%s' (-s) is not read: the preset given with -p is "
                 "used.\n",
                 shown_text(path).c_str());
    if (!quiet) std::fputs("\n", con);
}

// What is in a side file's way, as the console names it.
const char* kind_of_file(mode_t kind) {
    switch (kind) {
        case S_IFDIR: return "a folder";
        case S_IFIFO: return "a FIFO";
        case S_IFCHR:
        case S_IFBLK: return "a device";
        case S_IFSOCK: return "a socket";
        default: return "no regular file";
    }
}

// Why an export failed, after "Error writing file ...": the file the failed
// step was about (a side file in the way, a rename that failed) with the
// reason, and where the new settings are when this run wrote them whole.
void report_export_failure(std::FILE* con, const char* path, const SaveReport& report, int reason) {
    const std::string shown = shown_text(report.file);
    const char* file = shown.c_str();
    if (report.file.empty()) {
        report_file_reason(con, path, reason);
    } else if (report.kind != 0) {
        std::fprintf(con, "'%s' is in the way: it is %s, which the export never replaces.\n", file,
                     kind_of_file(report.kind));
    } else if (report.not_removed) {
        std::fprintf(con, "'%s' is in the way and cannot be removed: %s.\n", file,
                     std::strerror(reason));
    } else if (!report.renamed_to.empty()) {
        std::fprintf(con, "'%s' could not be renamed to '%s': %s.\n", file,
                     shown_text(report.renamed_to).c_str(), std::strerror(reason));
    } else if (report.could_not_be != nullptr) {
        std::fprintf(con, "'%s' could not be %s: %s.\n", file, report.could_not_be,
                     std::strerror(reason));
    } else {
        report_file_reason(con, report.file.c_str(), reason);
    }
    if (!report.kept.empty())
        std::fprintf(con, "The new settings are kept in %s.\n", shown_text(report.kept).c_str());
    if (report.untouched) report_output_untouched(con, path);
}

// A user or group as the console names it: its name, or its number.
std::string user_name(uid_t uid) {
    const passwd* p = ::getpwuid(uid);
    return p != nullptr ? p->pw_name : std::to_string(uid);
}
std::string group_name(gid_t gid) {
    const group* g = ::getgrgid(gid);
    return g != nullptr ? g->gr_name : std::to_string(gid);
}

// An export that replaced a file of another owner or group, which only the
// superuser may give a file, says so (in a quiet run too): the new file is
// the user's own.
void tell_owner_not_kept(std::FILE* con, const char* path, const SaveReport& report) {
    if (!report.owner_not_kept) return;
    std::fprintf(con,
                 "'%s' now belongs to user %s, group %s: its owner (user %s, group %s) could not "
                 "be kept.\n",
                 shown_text(path).c_str(), user_name(report.new_owner).c_str(),
                 group_name(report.new_group).c_str(), user_name(report.old_owner).c_str(),
                 group_name(report.old_group).c_str());
}

// An export that replaced a file whose extended attributes (its access
// list among them) the new file could not all be given says which, in a
// quiet run too.
void tell_attributes_not_kept(std::FILE* con, const char* path, const SaveReport& report) {
    const std::string shown = shown_text(path);
    for (const AttributeNotKept& a : report.attributes_not_kept) {
        const char* reason = std::strerror(a.reason);
        if (a.name.empty()) {
            std::fprintf(con,
                         "'%s' may lack extended attributes of the file it replaced: they could "
                         "not be read (%s).\n",
                         shown.c_str(), reason);
        } else if (a.name == "system.posix_acl_access") {
            std::fprintf(con,
                         "'%s' lacks the access list of the file it replaced: it could not be "
                         "kept (%s).\n",
                         shown.c_str(), reason);
        } else {
            std::fprintf(con,
                         "'%s' lacks the extended attribute %s of the file it replaced: it could "
                         "not be kept (%s).\n",
                         shown.c_str(), shown_text(a.name).c_str(), reason);
        }
    }
}

// What a stream or device that the export wrote as it stands got of the
// settings before `cause` ended the export, as the audio output tells it.
void tell_what_was_sent(std::FILE* con, const char* path, const SaveReport& report,
                        const char* cause) {
    if (!report.in_place) return;
    const std::string shown = shown_text(path);
    // A file that got the settings whole but could not be cut where they
    // end still holds what followed them.
    if (report.left_after > 0 && report.sent == report.size) {
        std::fprintf(con,
                     "%s got all %zu bytes of the settings, and still holds the %zu bytes that "
                     "followed them: it could not be cut where they end.\n",
                     shown.c_str(), report.size, report.left_after);
        return;
    }
    if (report.sent == 0) {
        std::fprintf(con, "Nothing was sent to %s.\n", shown.c_str());
        return;
    }
    std::fprintf(con, "%s got the first %zu of the settings' %zu bytes, written before %s.\n",
                 shown.c_str(), report.sent, report.size, cause);
}

// The export of -x and -X; false when the file could not be written (the
// console says so).
bool export_settings(const CommandLineOptions& options, SettingsSeam& settings, std::FILE* con) {
    if (!options.quiet) {
        std::fprintf(con, "Saving current settings%s to %s\n",
                     options.include_configuration ? "+configuration" : "",
                     shown_text(options.export_path).c_str());
    }
    settings.read_from_state();
    errno = 0;
    SaveReport report;
    if (!settings.save_settings_file(options.export_path, options.include_configuration, &report)) {
        const int reason = errno;
        // A stop signal while a FIFO waited for its reader, or while a
        // stream took the text, ends the export as it ends the audio
        // output: the stream is left with what it got, the line says how
        // much, and the run then ends by the signal.
        if (stop_signal() != 0 && (reason == EINTR || report.in_place)) {
            tell_what_was_sent(con, options.export_path, report, "the stop signal");
            return false;
        }
        std::fprintf(con, "Error writing file %s\n", shown_text(options.export_path).c_str());
        report_export_failure(con, options.export_path, report, reason);
        tell_what_was_sent(con, options.export_path, report, "the error");
        return false;
    }
    tell_owner_not_kept(con, options.export_path, report);
    tell_attributes_not_kept(con, options.export_path, report);
    return true;
}

// The settings the run uses: the preset selected, the settings file, or the
// default preset where there is none or it cannot be read; the console is
// told what was used instead of what, and a verbose run gets the summary.
void load_settings(const CommandLineOptions& options, const std::string& settings_path, Run& run,
                   const StartStreams& given, std::FILE* con) {
    // Without -s a missing default settings file is the normal case: a quiet
    // run does not mention it.
    const bool quietly_missing =
        options.quiet && options.settings_path == nullptr && !settings_file_exists(settings_path);
    SettingsLoad loaded = SettingsLoad::Read;
    if (options.preset_selected()) {
        run.settings->apply_preset_by_index(*run.catalogue, options.preset_category,
                                            options.preset_row);
    } else if (settings_path.empty() || quietly_missing) {
        run.settings->apply_default_preset(*run.catalogue);
    } else if (const std::string why = why_not_a_given_stream(settings_path.c_str(), -1, given);
               !why.empty()) {
        // No stream of the caller's: told as a file that cannot be read.
        std::fprintf(con, "Error: Could not open KVS file '%s'\n%s\n",
                     shown_text(settings_path).c_str(), why.c_str());
        loaded = SettingsLoad::Unreadable;
        run.settings->apply_default_preset(*run.catalogue);
    } else {
        loaded = run.settings->load_settings_file(settings_path, options.full_verbose);
        if (loaded == SettingsLoad::Unreadable) run.settings->apply_default_preset(*run.catalogue);
    }
    run.settings->read_from_state();
    if (options.full_verbose) std::fprintf(con, "%s\n\n", std::string(76, '=').c_str());
    tell_settings_fallback(loaded, settings_file_read_for(settings_path), options.quiet,
                           *run.catalogue, con);
    if (options.preset_selected() && options.settings_path != nullptr &&
        options.settings_path[0] != '\0')
        tell_settings_file_unread(options.settings_path, options.quiet, con);
    if (options.verbose) run.settings->print_settings_summary(con);
}

// The regular file that the audio output reaches as the run starts, before
// the run writes anything: standard output's file as the caller gave it, or
// the file the output's name leads to (as the caller gave it, when the name
// is one of the caller's streams). A pass that opens it counts what it grew
// by since as another program's.
FileFound output_file_at_start(const std::string& output, const StartStreams& given) {
    FileFound found;
    struct stat st {};
    if (output == "-") {
        const GivenStream* s = given.stream(STDOUT_FILENO);
        if (s == nullptr || s->kind != S_IFREG) return found;
        found = {true, static_cast<uint64_t>(s->device), static_cast<uint64_t>(s->inode),
                 static_cast<int64_t>(s->size)};
        return found;
    }
    if (::stat(output.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return found;
    found = {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
             static_cast<int64_t>(st.st_size)};
    for (const GivenStream& s : given.streams) {
        if (s.same_file(st)) found.size = std::min(found.size, static_cast<int64_t>(s.size));
    }
    return found;
}

// The loudness passes over the input, the final one into the output.
int run_loudness_passes(const CommandLineOptions& options, const FileFound& output_found, Run& run,
                        ConsoleProgress& progress, std::FILE* con) {
    R128Options r128;
    r128.input_name = options.input_name;
    r128.output_name = options.output_name;
    r128.output_at_start = output_found;
    r128.sample_rate = options.sample_rate;
    r128.sample_rate_given = options.sample_rate_given;
    r128.target = options.r128_target;
    r128.true_peak = options.r128_true_peak;
    r128.precision = options.r128_precision;
    r128.quiet = options.quiet;
    run.meter = std::make_unique<LoudnessMeter>(&run.streams.random);
    const R128Outcome outcome =
        run_r128_passes(run.streams, *run.engine, *run.meter, run.temp, r128, progress, con);
    if (outcome.exit_code != 0) return outcome.exit_code;
    tell_rds_not_carried(EngineDoor(run.engine->engine()), options.output_name, false, con);
    if (!options.quiet) std::fputs("Done.\n", con);
    return 0;
}

int run(int argc, char** argv, Run& run, const StartStreams& given, ProgramOutput output,
        const ThreadFaults* faults) {
    std::FILE* const con = stderr;
    const char* program = argc > 0 ? argv[0] : "vantrel";
    const bool quiet_start = quiet_anywhere(argc, argv);

    if (!quiet_start) std::fputs("Creating processing objects...", con);
    run.catalogue = std::make_unique<PresetCatalogue>();
    run.transforms = std::make_unique<RunTransforms>();
    run.engine = std::make_unique<EngineAdapter>(run.transforms->specs(), faults);
    ProcessingEngine& engine = run.engine->engine();
    run.settings = std::make_unique<SettingsSeam>(engine);
    if (!quiet_start) erase(con, 30, 31, 31);
    if (argc <= 1) return report_missing_file_names(con, program).exit_code;

    CommandLineOptions options;
    const ParseOutcome parsed = parse_options(argc, argv, *run.catalogue, options, con);
    if (!parsed.proceed) return parsed.exit_code;

    const bool two_files = options.file_name_count == 2;
    if (!two_files && !(options.file_name_count == 0 && options.export_path != nullptr)) {
        return report_missing_file_names(con, program).exit_code;
    }
    const std::string settings_path =
        options.settings_path != nullptr ? options.settings_path : default_settings_path();
    if (int code = refuse_streams_not_given(options, given, con); code != 0) return code;
    if (int code = refuse_overwrites(options, settings_path, given, con); code != 0) return code;
    if (int code = refuse_console_and_emptied_input(options, given, con); code != 0) return code;
    if (int code = refuse_emptied_settings(options, settings_path, given, con); code != 0)
        return code;
    const FileFound output_found =
        two_files ? output_file_at_start(options.output_name, given) : FileFound{};

    if (!options.quiet) {
        print_banner(con);
        std::fputs("Creating parameter set objects...", con);
    }
    run.settings->create_parameter_set();
    announce_run(options, settings_path, *run.catalogue, con);
    const std::string rule(76, '=');
    if (options.full_verbose) std::fprintf(con, "VERBOSE INFO:\n%s\n", rule.c_str());

    load_settings(options, settings_path, run, given, con);
    tell_loudness_options_unused(options, output == ProgramOutput::Transmitter, con);
    std::optional<std::string> rds_time_ignored;
    run.rds_clock.start = read_rds_clock_start(&rds_time_ignored);
    tell_rds_texts(engine, run.rds_clock.start, con);

    const bool exported =
        options.export_path == nullptr || export_settings(options, *run.settings, con);
    // A stop before the pass (while the export waited for a FIFO's reader,
    // say) leaves the output untouched, and the console says so.
    if (stop_signal() != 0) {
        if (two_files) report_output_untouched(con, options.output_name);
        return kPassStopped;
    }
    if (!exported) return 2;
    if (!two_files) return 0;

    ConsoleProgress progress(run.engine->engine(), con);
    const bool tapped = output == ProgramOutput::Transmitter;
    if (tapped && options.r128) {
        std::fputs("The loudness passes write the programme only; run the tap without them.\n",
                   con);
        return 1;
    }
    run.rds_clock.follows_input = !options.r128;
    start_rds_clock(engine, run.rds_clock, rds_time_ignored, con);
    if (options.r128) return run_loudness_passes(options, output_found, run, progress, con);

    PassSettings pass;
    pass.input_name = options.input_name;
    pass.output_name = options.output_name;
    pass.output_at_start = output_found;
    pass.sample_rate = options.sample_rate;
    pass.sample_rate_given = options.sample_rate_given;
    pass.quiet = options.quiet;
    std::unique_ptr<TransmitterTap> tap;
    if (tapped) {
        tap = std::make_unique<TransmitterTap>(engine);
        pass.tap = tap.get();
    }
    RdsClockHooks hooks(run.rds_clock, engine);
    if (int code = run_pass(run.streams, *run.engine, pass, hooks, progress, con);
        code != kPassOk) {
        return code;
    }
    if (tapped) report_tap_without_composite(EngineDoor(engine), options.output_name, con);
    tell_rds_not_carried(EngineDoor(engine), options.output_name, tapped, con);
    if (!options.quiet) std::fputs("Done.\n", con);
    return 0;
}

}  // namespace

int run_program(int argc, char** argv, ProgramOutput output, const ThreadFaults* faults) {
    // Before any thread starts (see platform/memory.h).
    bound_heap_arenas();
    // Before anything opens a file: the streams the caller gave the
    // program (with what each stood for, before the console writes into
    // standard error). Its list is the run's first allocation: memory that
    // runs out here ends the run as it would while the processing objects
    // are built. Then, before the first console line, whether standard
    // error writes into a file of the user's or into the audio output's
    // stream: such a run writes nothing there and ends. Then a closed
    // standard descriptor, which would otherwise be taken by the program's
    // own pipes and files.
    StartStreams given;
    std::string default_settings;  // what `console_into` may name
    ConsoleInto console_into;
    bool listed = true;
    try {
        given.open = open_descriptors();
        given.streams = describe_streams(given.open);
        default_settings = default_settings_path();
        console_into = console_into_users_data(argc, argv, default_settings.c_str(), given);
    } catch (const std::bad_alloc&) {
        listed = false;
    }
    if (console_into.role != nullptr) {
        tell_console_refusal(console_into, given);
        return 2;
    }
    reopen_closed_standard_descriptors();
    // Before any file is made, so that a stop signal always finds its
    // handler.
    install_stop_handlers();
    // A closed pipe on the output must show as a write error, not end the
    // program silently.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit must show as a write error, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    enable_flush_to_zero();
    start_error_record();
    int code = 0;
    {
        // Whatever the run owns goes when this block ends, an exception
        // included (the passes catch their own and end with code 2; one
        // that reaches here came before any audio).
        std::unique_ptr<Run> owned;
        // A quiet run has no line of its own to end first.
        const bool quiet = quiet_anywhere(argc, argv);
        auto failed = [&owned, quiet](const char* what) {
            const bool built = owned != nullptr && owned->engine != nullptr;
            std::fprintf(stderr, "%sError: %s%s\n", quiet ? "" : "\n",
                         built ? "" : "cannot create the processing objects: ", what);
            return 1;
        };
        try {
            if (!listed) throw std::bad_alloc();
            owned = std::make_unique<Run>();
            code = run(argc, argv, *owned, given, output, faults);
        } catch (const std::exception& e) {
            code = failed(failure_text(e));
        } catch (...) {
            code = failed("unknown exception");
        }
    }
    if (code == kPassStopped || stop_signal() != 0) {
        // Everything is closed and removed: end as the signal would have.
        end_by_stop_signal();
        code = 128 + stop_signal();
    }
    return code;
}

}  // namespace vantrel
