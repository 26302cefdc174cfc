#pragma once
// The command line of the program: the option parser with its help, usage
// and error texts, and the choice of a built-in preset by category and name
// (-p). Every text goes to the console stream given (standard error in the
// program), so that standard output can carry audio.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/wav_header.h"  // the sample rates -r accepts

namespace vantrel {

class PresetCatalogue;

// What the parser collected. A preset counts as selected only when both
// indices are not -1.
struct CommandLineOptions {
    const char* input_name = nullptr;
    const char* output_name = nullptr;
    int32_t file_name_count = 0;
    const char* settings_path = nullptr;  // -s/--kvs; null: the default path
    const char* export_path = nullptr;    // -x/--export, -X/--EXPORT
    bool include_configuration = false;   // -X/--EXPORT
    float sample_rate = 44100.0f;         // Hz
    bool sample_rate_given = false;       // -r/--samplerate was given
    bool r128 = false;
    float r128_target = -23.0f;    // LUFS, -70 to -1
    float r128_true_peak = -1.0f;  // dB, -70 to 0
    float r128_precision = 0.1f;   // dB, 0 to 70
    // The loudness options given, each by the spelling last typed (null:
    // not given), for the line on a run that passes them over.
    const char* r128_target_option = nullptr;
    const char* r128_true_peak_option = nullptr;
    const char* r128_precision_option = nullptr;
    bool verbose = false;
    bool full_verbose = false;
    bool quiet = false;
    int32_t preset_category = -1;
    int32_t preset_row = -1;
    const char* unmatched_preset = nullptr;  // the -p value when it matched no preset

    bool preset_selected() const { return preset_category != -1 && preset_row != -1; }
};

// How parsing ended: go on with the run, or end the program with a code.
struct ParseOutcome {
    bool proceed = true;
    int exit_code = 0;
};

// The widest range of the loudness options, in dB: nothing below the
// loudness measurement's absolute gate (-70 LUFS) can be measured, so no
// target, ceiling or precision beyond it has a meaning.
inline constexpr float kR128LevelRange = 70.0f;

// The one line naming the program and its version.
void print_banner(std::FILE* out);
void print_usage(std::FILE* out, const char* program);
void print_help(std::FILE* out, const char* program);

// True when `query` occurs anywhere in `name`, ASCII letters compared
// without case; every other byte (the micro sign 0xB5 among them) compares
// as it is. The -p selection turns a UTF-8 micro sign of its query into
// that byte first, and reads the names' micro signs as u for a query that
// matches no name as it is.
bool name_matches(const std::string& name, const std::string& query);

// True when `query` equals `name` with ASCII letters compared without case.
bool name_equals(const std::string& name, const std::string& query);

// A catalogue name (single-byte text, the micro sign as the byte 0xB5) as
// the console shows it: in UTF-8.
std::string console_text(const std::string& name);

// Reads argv[1..argc-1] into `options`. Errors, help and the -p listings
// write their texts to `out` and end parsing with the exit code to use.
ParseOutcome parse_options(int argc, char** argv, const PresetCatalogue& catalogue,
                           CommandLineOptions& options, std::FILE* out);

// The -p selection on its own: `value` is the option's value, or null when
// it has none; `option` the option as typed. Writes the listings and
// ambiguity reports; on a unique match stores the indices in `options`.
// `not_taken`: a line that the listing without a value writes after its
// first line (on the argument after -p that begins with "-"), or empty.
ParseOutcome select_preset(const char* option, const char* value, const PresetCatalogue& catalogue,
                           CommandLineOptions& options, std::FILE* out,
                           const std::string& not_taken = {});

// The files a command line names, found by the parser's own rules (the
// spellings it takes; an option's value is the next argument unless that
// begins with "-"; the other arguments, "-" among them, are the file
// names) but without reading anything else, writing anything or
// allocating: the program asks it before its first console line, since
// every text the parser writes (a usage error, the help, the -p listings)
// goes to standard error too. Every argument that can name a file is
// found, in each spelling a user may type, those the parser refuses
// included, and past the point where the parser stops (at an unknown
// option, -h, a third file name, a refused value): they are the user's
// files all the same.
// - Each file-name argument: the input, the output, the third and any
//   after it.
// - Each -s/--kvs value, and each -x/--export and -X/--EXPORT value, not
//   only the last, which wins.
// - Each value of an option that takes a number or a preset name (-r,
//   --samplerate, --r128-target, --r128-true-peak, --r128-truepeak,
//   --r128-precision, -p, --preset): where the user left the option's own
//   value out, the parser takes the file name that follows for it
//   (`-r x.wav o.wav`) and ends with the error that names it.
// - An argument that begins with "-" and is no option the parser takes:
//   as a whole (a file named "-a.wav", which the parser refuses as an
//   option), the value a user joined to an option after its "="
//   (`--kvs=my.kvs`, `-s=my.kvs`, `--export=f`, `--EXPORT=f`), and the
//   text after each of its bytes past the leading "-": a value joined to
//   an option's letter (`-smy.kvs`, `-xf`, `-Xf`) or to its long spelling
//   (`--kvsmy.kvs`), and a name after any letter of a cluster of them
//   (`-qsmy.kvs`, `-1smy.kvs`, `-vXf`), whether or not the letters before
//   it are options the parser knows. Each in the role of the option that
//   the bytes before it spell where that is one taking a value, else as a
//   name in an option the parser does not know.
// An empty name (`-s ""`, `--kvs=`) is given too; it names no file. The
// roles, in the order of their priority where one file is named in
// several.
enum class NamedRole {
    Input,     // the first file name
    Settings,  // a -s/--kvs value
    Output,    // the second file name
    Export,    // a -x/--export or -X/--EXPORT value
    Third,     // the third file name, which the parser refuses
    Later,     // a file name after the third
    Value,     // the value of an option that takes a number or a preset name
    InOption,  // an argument taken for an option the parser does not know, or a value joined to one
};
inline constexpr int kNamedRoles = 8;

struct NamedFile {
    NamedRole role = NamedRole::Input;
    const char* name = nullptr;  // as typed, within the argument vector
    // A value joined to its option ("=" or a letter before it), where a
    // shell leaves a "~" at its start as it stands.
    bool joined = false;
};

// The names of a command line, one at a time, in its order.
class NamedFiles {
public:
    NamedFiles(int argc, char** argv) : argc_(argc), argv_(argv) {}
    // The next name; false when there is none left.
    bool next(NamedFile& file);

private:
    void read_argument();  // the names of the argument at `at_`, into `pending_`
    void add(NamedRole role, const char* name, bool joined);

    int argc_;
    char** argv_;
    int at_ = 1;          // the next argument to read
    int file_names_ = 0;  // the file-name arguments read so far
    NamedFile pending_[2];
    int pending_count_ = 0;
    int taken_ = 0;
    // An argument that is no option the parser takes, whose tails are
    // still to give (from the byte at `tail_` on); null: none.
    const char* tails_of_ = nullptr;
    std::size_t tail_ = 0;
};
NamedFiles named_files(int argc, char** argv);

// The report for a run without the two file names it needs (exit code 1).
ParseOutcome report_missing_file_names(std::FILE* out, const char* program);

// The line on the loudness options of a run that passes them over (given
// without -1, or to the FM tool, which never runs the loudness passes),
// with an empty line after it unless the run is quiet; a quiet run writes
// it too, since it ends with exit code 0 but not as asked. A run that only
// exports passes -1 over too, and says so. Nothing where none was given,
// or where -1 runs the passes.
void tell_loudness_options_unused(const CommandLineOptions& options, bool fm_tool, std::FILE* out);

}  // namespace vantrel
