#include "app/options.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/shown_text.h"
#include "presets/preset_catalogue.h"

namespace vantrel {

namespace {

// A sample rate typed as a whole decimal number within the rates the
// program runs at; false for anything else (a fraction, an exponent, a
// trailing character, a number out of range).
bool read_sample_rate(const char* text, int& rate) {
    long long value = 0;
    const char* p = text;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = std::min<long long>(value * 10 + (*p - '0'), kMaxSampleRate + 1LL);
    }
    rate = static_cast<int>(value);
    return p != text && *p == '\0' && value >= kMinSampleRate && value <= kMaxSampleRate;
}

// The -r error for a rate that is not one, shown as it was typed. The rate
// read as a whole number and printed back as a float ("44.000000" for 44.1,
// "0.000000" for "fast") would name a value the user never gave, and the
// fraction, the exponent or the trailing characters that made the text no
// rate would not show: the text itself says what is wrong.
constexpr const char* kInvalidRate =
    "Error: %s: Invalid sample rate value (%s).\n"
    "       Try values like 44100, 48000, 192000, ...\n\n";

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper_copy(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = ascii_upper(c);
    return out;
}

constexpr char kMicroSign = '\xB5';  // the catalogue's single-byte micro sign

// A query as the catalogue spells it: the UTF-8 micro sign (and the Greek
// small mu that looks the same) typed on a UTF-8 console becomes the
// catalogue's single byte; other bytes stay.
std::string catalogue_query(const std::string& typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto b = static_cast<unsigned char>(typed[i]);
        const auto next = i + 1 < typed.size() ? static_cast<unsigned char>(typed[i + 1]) : 0u;
        if ((b == 0xC2 && next == 0xB5) || (b == 0xCE && next == 0xBC)) {
            out += kMicroSign;
            ++i;
        } else {
            out += typed[i];
        }
    }
    return out;
}

// A name with its micro signs read as the letter u, for queries typed
// without one ("50 us").
std::string micro_as_u(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == kMicroSign) c = 'u';
    return out;
}

bool is_file_name(const char* arg) { return arg[0] != '-' || std::strcmp(arg, "-") == 0; }

// The options, each by every spelling the parser takes.
enum class Option {
    Kvs,
    Export,
    ExportConfiguration,
    SampleRate,
    R128,
    Target,
    TruePeak,
    Precision,
    Verbose,
    FullVerbose,
    Quiet,
    Help,
    Preset,
};

struct OptionSpelling {
    const char* text;
    Option option;
};

constexpr OptionSpelling kOptionSpellings[] = {
    {"-s", Option::Kvs},
    {"--kvs", Option::Kvs},
    {"-x", Option::Export},
    {"--export", Option::Export},
    {"-X", Option::ExportConfiguration},
    {"--EXPORT", Option::ExportConfiguration},
    {"-r", Option::SampleRate},
    {"--samplerate", Option::SampleRate},
    {"-1", Option::R128},
    {"--r128", Option::R128},
    {"--r128-target", Option::Target},
    {"--r128-true-peak", Option::TruePeak},
    {"--r128-truepeak", Option::TruePeak},  // as the help spells it
    {"--r128-precision", Option::Precision},
    {"-v", Option::Verbose},
    {"--verbose", Option::Verbose},
    {"-V", Option::FullVerbose},
    {"--VERBOSE", Option::FullVerbose},
    {"-q", Option::Quiet},
    {"--quiet", Option::Quiet},
    {"--silent", Option::Quiet},
    {"-h", Option::Help},
    {"--help", Option::Help},
    {"-p", Option::Preset},
    {"--preset", Option::Preset},
};

// The option an argument spells, compared as a whole and with case; null
// for any other argument.
const Option* option_of(const char* arg) {
    for (const OptionSpelling& s : kOptionSpellings)
        if (std::strcmp(arg, s.text) == 0) return &s.option;
    return nullptr;
}

ParseOutcome end_with(int code) { return ParseOutcome{false, code}; }

// An option error: the banner, an empty line, the message (already
// formatted by the caller into `message`), the usage, exit code 1.
ParseOutcome option_error(std::FILE* out, const char* program, const std::string& message) {
    print_banner(out);
    std::fputs("\n", out);
    std::fputs(message.c_str(), out);
    print_usage(out, program);
    return end_with(1);
}

std::string format(const char* pattern, const char* a, double b = 0.0) {
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer), pattern, a, b);
    return buffer;
}

std::string format(const char* pattern, const char* a, const char* b) {
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer), pattern, a, b);
    return buffer;
}

// Whether `text` is a decimal number typed with a minus ("-0.5", "-.5",
// "-1e1", "-inf"): the value an option never takes.
bool is_negative_number(const char* text) {
    if (text == nullptr || text[0] != '-' || text[1] == '\0') return false;
    char* end = nullptr;
    static_cast<void>(std::strtod(text, &end));
    return *end == '\0' && std::strpbrk(text, "xX") == nullptr;
}

// What an option that takes a value says of the next argument when that
// begins with "-" and so is not its value: the option's own "Missing ..."
// message, then a line that names the argument, says why it was not taken
// and how to give what was meant. A next argument that is another option
// gets the message alone: the value was left out.
struct NotTaken {
    Option option;
    const char* taken_as;  // what the argument is not taken as
    const char* dash_way;  // how to give "-" itself
    const char* way;       // how to give any other such argument (%s, %s: the argument)
    // A number typed with a minus is told as one although "-1" is also
    // the loudness switch: after an option that takes a number it is
    // that number with its sign far more often than the switch.
    bool numbers;
};

constexpr const char* kFileNameWay = "write ./%s";
constexpr const char* kRateWay =
    "a sample rate is a whole\n       number from 200 to 768000, e.g. 44100, 48000, 192000";
constexpr const char* kTargetWay =
    "the target is typed\n       without its minus, from 1 to 70: 23 for -23 LUFS";
constexpr const char* kTruePeakWay =
    "the ceiling is typed\n       without its minus, from 0 to 70: 1 for -1 dB";
constexpr const char* kPrecisionWay =
    "a precision is a number\n       of dB from 0 to 70, e.g. 0.1";
// The same, with their lines broken after the shorter start of "-" itself.
constexpr const char* kRateDashWay =
    "a sample rate is a whole number from 200 to\n       768000, e.g. 44100, 48000, 192000";
constexpr const char* kTargetDashWay =
    "the target is typed without its minus, from 1\n       to 70: 23 for -23 LUFS";
constexpr const char* kTruePeakDashWay =
    "the ceiling is typed without its minus, from 0\n       to 70: 1 for -1 dB";
constexpr const char* kPrecisionDashWay =
    "a precision is a number of dB from 0 to 70,\n       e.g. 0.1";

constexpr NotTaken kNotTaken[] = {
    {Option::Kvs, "the file name",
     "for the standard input write /dev/stdin,\n"
     "       which is read when it is a file, as after <my.kvs; for a file named - write ./-",
     kFileNameWay, false},
    {Option::Export, "the file name",
     "for the standard output write /dev/stdout;\n       for a file named - write ./-",
     kFileNameWay, false},
    {Option::ExportConfiguration, "the file name",
     "for the standard output write /dev/stdout;\n       for a file named - write ./-",
     kFileNameWay, false},
    {Option::SampleRate, "the value", kRateDashWay, kRateWay, true},
    {Option::Target, "the value", kTargetDashWay, kTargetWay, true},
    {Option::TruePeak, "the value", kTruePeakDashWay, kTruePeakWay, true},
    {Option::Precision, "the value", kPrecisionDashWay, kPrecisionWay, true},
    {Option::Preset, "the preset name",
     "a preset is chosen by its category\n       and name, as listed below",
     "a part of a name is\n       enough to choose it, so leave out the -",
     false},
};

// The line on the argument after `option` that was not taken as its value
// (null: there is none), with its newline; empty when there is nothing to
// say beyond the option's own message.
std::string not_taken_line(Option option, const char* next) {
    if (next == nullptr) return {};
    const NotTaken* told = nullptr;
    for (const NotTaken& t : kNotTaken)
        if (t.option == option) told = &t;
    if (told == nullptr) return {};
    if (option_of(next) != nullptr && !(told->numbers && is_negative_number(next))) return {};
    std::string line = "       (";
    if (std::strcmp(next, "-") == 0) {
        line += std::string("- is not taken as ") + told->taken_as + ": " + told->dash_way;
    } else {
        const std::string shown = shown_text(next);
        line += format("%s begins with a '-', so it is not taken as ", shown.c_str()) +
                told->taken_as + ": " + format(told->way, shown.c_str(), shown.c_str());
    }
    return line + ")\n";
}

// A message with a line of its own added after its text, before the empty
// line it ends with.
std::string with_line(const std::string& message, const std::string& line) {
    if (line.empty() || !message.ends_with("\n\n")) return message;
    return message.substr(0, message.size() - 1) + line + "\n";
}

// The loudness options: each value is a decimal floating-point number stored
// with a sign (the target and the ceiling are typed without their minus) and
// must lie within the stored range; a value that is no number, is not
// finite or lies outside is refused with the option's message.
struct LevelOption {
    Option option;
    const char* missing;  // the message without a value (%s: the option)
    // The message for a refused value: %s the option, then "(%f)" the
    // stored value or "(%s)" the value as typed.
    const char* invalid;
    float sign;  // -1: the value is stored negated
    float lowest;  // of the stored value
    float highest;
    float CommandLineOptions::*field;
    const char* CommandLineOptions::*spelling;  // the spelling given
};

constexpr LevelOption kLevelOptions[] = {
    // The target's refusal keeps its text, which shows the stored, negated
    // target to six decimals (-0.500000 for 0.5, -0.100000 for 0.1). Where
    // those are not the number typed, negated (-70.099998 for 70.1,
    // -0.000000 for 1e-7, -inf for 1e300), they would name a target nobody
    // typed: a line after it names the target the float holds, or says
    // that the number is too near 0 or too large to be held.
    {Option::Target,
     "Error: %s: Missing R128 target level (did you put a '-' before it? Remove it!)\n\n",
     "Error: %s: Invalid R128 target value (%f).\n       Try values like 23 (leave out the -!)\n\n",
     -1.0f, -kR128LevelRange, -1.0f, &CommandLineOptions::r128_target,
     &CommandLineOptions::r128_target_option},
    // The ceiling's and the precision's range is this program's own
    // (kR128LevelRange), and so is their refusal, which names the value
    // as it was typed: the float it is stored in would name 70.1 as
    // "70.099998" and 1e39 as "inf".
    {Option::TruePeak,
     "Error: %s: Missing R128 True Peak level (did you put a '-' before it? Remove it!)\n\n",
     "Error: %s: Invalid R128 True Peak level (%s).\n       Try values like 1 (leave out the "
     "-!)\n\n",
     -1.0f, -kR128LevelRange, 0.0f, &CommandLineOptions::r128_true_peak,
     &CommandLineOptions::r128_true_peak_option},
    {Option::Precision, "Error: %s: Missing R128 precision level\n\n",
     "Error: %s: Invalid R128 precision value (%s).\n       Try values like 0.1\n\n", 1.0f, 0.0f,
     kR128LevelRange, &CommandLineOptions::r128_precision,
     &CommandLineOptions::r128_precision_option},
};

const LevelOption* level_option(Option option) {
    for (const LevelOption& o : kLevelOptions)
        if (o.option == option) return &o;
    return nullptr;
}

// Reads a level option's value into its field. Refused: a text that is not
// a decimal number as a whole (nothing read, characters after the number,
// a hexadecimal number), and a number outside the stored range (NaN and
// the infinities too).
enum class LevelRead { Accepted, Malformed, OutOfRange };

LevelRead read_level(const LevelOption& o, const char* text, CommandLineOptions& options) {
    char* end = nullptr;
    const double typed = std::strtod(text, &end);
    if (end == text || *end != '\0' || std::strpbrk(text, "xX") != nullptr)
        return LevelRead::Malformed;
    const float stored = o.sign < 0.0f ? -static_cast<float>(typed) : static_cast<float>(typed);
    options.*o.field = stored;
    return stored >= o.lowest && stored <= o.highest ? LevelRead::Accepted : LevelRead::OutOfRange;
}

// Whether a double is 0 or an infinity, read from its bits: with
// denormals-are-zero in force (the program sets it before it reads its
// options) a comparison takes a denormal for 0.
bool is_zero(double x) { return (std::bit_cast<uint64_t>(x) << 1) == 0; }
bool is_zero(float x) { return (std::bit_cast<uint32_t>(x) << 1) == 0; }

// Whether the text of a number printed with %f is the number `typed`: the
// same value (its sign too, so that -0 is not 0), or both not a number.
bool text_is(const char* text, double typed) {
    const double shown = std::strtod(text, nullptr);
    if (std::isnan(shown) || std::isnan(typed)) return std::isnan(shown) && std::isnan(typed);
    return std::bit_cast<uint64_t>(shown) == std::bit_cast<uint64_t>(typed);
}

// The line after the target's refusal where its six decimals are not the
// number typed (null: they are). It names the target as the float holds it
// (nine significant digits tell every float apart), or says that the
// number typed is too near 0 or too large for a float, or even a double,
// which read it as 0 or as an infinity.
std::string target_line(const char* shown, const char* text, float stored) {
    errno = 0;
    const double number = std::strtod(text, nullptr);
    const bool past_double = errno == ERANGE && (is_zero(number) || std::isinf(number));
    if (!past_double && text_is(shown, -number)) return {};
    char target[64];
    std::snprintf(target, sizeof(target), "%.9g", static_cast<double>(stored));
    const char* why = nullptr;
    if (past_double) {
        why = is_zero(number) ? "too near 0 for a double,\n       which reads it as 0"
                              : "too large for a double,\n       which reads it as an infinity";
    } else if (is_zero(stored) && !is_zero(number)) {
        why = "too near 0 for a float";
    } else if (std::isinf(stored) && !std::isinf(number)) {
        why = "too large for a float";
    }
    const std::string typed = shown_text(text);
    if (why == nullptr) {
        return format("       (%s is the target that %s gives, as a float holds it)\n", target,
                      typed.c_str());
    }
    return std::string("       (") + target + " is the target that " + typed + " gives: " + typed +
           " is " + why + ")\n";
}

// The refusal of a level's value. A malformed text is named as typed, in
// place of a stored value it does not have; a number out of range as the
// option's message names it, and where that is the stored value (the
// target's alone), with the line on the target where its six decimals do
// not show the number typed.
std::string level_refusal(const LevelOption& o, const char* arg, const char* text,
                          const CommandLineOptions& options, LevelRead read) {
    std::string pattern = o.invalid;
    const std::size_t stored_at = pattern.find("(%f)");
    const std::string typed = shown_text(text);
    if (stored_at == std::string::npos) return format(pattern.c_str(), arg, typed.c_str());
    if (read == LevelRead::Malformed) {
        pattern.replace(stored_at, 4, "(%s)");
        return format(pattern.c_str(), arg, typed.c_str());
    }
    const float stored = options.*o.field;
    const std::string message = format(pattern.c_str(), arg, static_cast<double>(stored));
    char shown[64];
    std::snprintf(shown, sizeof(shown), "%f", static_cast<double>(stored));
    return with_line(message, target_line(shown, text, stored));
}

// Where the category part of a -p value ends. A category name may hold a
// "/" itself, so a value that begins with a whole category name (ASCII case
// ignored, its micro signs also read as u) followed by "/" or the end is
// split after that name (the longest such name); any other value at its
// first "/". npos: the value is all category.
std::size_t category_end(const std::string& value, const PresetCatalogue& catalogue) {
    std::size_t longest = 0;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        const std::string& name = catalogue.category(c).name;
        for (const std::string& spelling : {name, micro_as_u(name)}) {
            const std::size_t n = spelling.size();
            if (n <= longest || n > value.size() || (n < value.size() && value[n] != '/')) continue;
            if (name_equals(spelling, value.substr(0, n))) longest = n;
        }
    }
    if (longest == 0) return value.find('/');
    return longest == value.size() ? std::string::npos : longest;
}

void list_categories(std::FILE* out, const PresetCatalogue& catalogue) {
    for (int c = 0; c < catalogue.category_count(); ++c) {
        std::fprintf(out, "  %s/\n", console_text(catalogue.category(c).name).c_str());
    }
}

// How to select a preset, after the list of categories. The example is one
// that resolves, to a preset this catalogue holds, named as the listings
// name it: a query that matched nothing would leave the run on the default
// preset, with no more than a "No preset matches" line.
void print_preset_guide(std::FILE* out) {
    std::fputs("To select a preset, specify the category name and the preset name, separated\n",
               out);
    std::fputs("by a / . Preset names may be abbreviated, but must be unambiguous.\n", out);
    std::fputs("For example -p 75/0x2017 resolves to preset\n", out);
    std::fprintf(
        out, "%s\n",
        console_text("FM RADIO STATIONS - US (75 \xB5s)/FM US preset 0x2017 (75 \xB5s)").c_str());
}

// -p without a value, or with one that begins with "/": the categories,
// after the line that says why and the line on an argument not taken as
// the value; the guide only without a value.
ParseOutcome list_all_categories(std::FILE* out, const char* option,
                                 const PresetCatalogue& catalogue, bool guide,
                                 const std::string& not_taken) {
    print_banner(out);
    std::fputs("\n", out);
    std::fprintf(out, "%s: No preset name specified, listing all preset categories.\n", option);
    std::fputs(not_taken.c_str(), out);
    std::fputs("\n", out);
    list_categories(out, catalogue);
    std::fputs("\n", out);
    if (guide) print_preset_guide(out);
    return end_with(1);
}

}  // namespace

void print_banner(std::FILE* out) {
    std::fputs("vantrel 0.1 - command-line broadcast audio processor\n", out);
}

void print_usage(std::FILE* out, const char* program) {
    const std::string shown = shown_text(program);
    std::fputs("Usage:\n", out);
    std::fprintf(out, "  %s [-h|--help] [-q|--quiet] [-v|--verbose] [-V|--VERBOSE]\n",
                 shown.c_str());
    std::fputs("      <infile> <outfile> [-s|--kvs <kvsfile>]\n", out);
    std::fputs("  - infile must be a 16 bit uncompressed stereo .WAV or PCM file\n", out);
    std::fputs("  - outfile will get the same format as infile\n", out);
    std::fprintf(out, "Use %s -h or %s --help for detailed information.\n", shown.c_str(),
                 shown.c_str());
}

void print_help(std::FILE* out, const char* program) {
    std::fputs("Usage:\n", out);
    std::fprintf(out, "  %s [-h|--help] [-q|--quiet] [-v|--verbose] [-V|--VERBOSE]\n",
                 shown_text(program).c_str());
    static const char* const kLines[] = {
        "      <infile> <outfile> [-s|--kvs <kvsfile>] [-p|--preset <category>/<name>\n",
        "      [-x|--export <kvsfile>] [-X|--EXPORT <kvsfile>]\n",
        "\n",
        "  -h or --help:            Displays this help text.\n",
        "  -q or --quiet or --silent: No output displayed unless an error occurs.\n",
        "  -v or --verbose:         Summary of processing parameters is displayed.\n",
        "  -V or --VERBOSE:         Full list of processing parameters is displayed.\n",
        "  <infile> must be a 16 bit uncompressed stereo .WAV or PCM file.\n",
        "  <outfile> will get the same format as infile.\n",
        "  <infile> and <outfile> can be - for piped input/output.\n",
        "  <infile> and <outfile> must be smaller than 2GB.Use pipes for larger files:\n",
        "    vantrel - - <input_file.wav >output_file.wav\n",
        "  -s or --kvs <kvsfile>: If this is specified, the data from <kvsfile> is\n",
        "    read, otherwise default settings are used.\n",
        "  -r or --samplerate <srate>: Override default sample rate (44100).\n",
        "  -1 or --r128: Perform R128 normalization. Needs multiple passes and writes\n",
        "    intermediate data to a temporary file.\n",
        "  --r128-target <-db>: Target R128 normalization level in LUFS (default: 23)\n",
        "  --r128-truepeak <-db>: Target R128 True Peak level (default: 1 dB)\n",
        "  --r128-precision <db>: Target R128 level precision (default: 0.1 dB)\n",
        "  -x or --export <kvsfile>: Write an KVS file with the current settings.\n",
        "  -X or --EXPORT <kvsfile>: Write an KVS file including config settings.\n",
        "  -p or --preset <category>/<name>: If this is specified, the specified preset\n",
        "    is loaded. <category> and <name> may be abbreviated, as long as the name is\n",
        "    unambiguous. Use -p without category or preset name (or /) for a list of\n",
        "    categories, and -p <category> for a list of presets within that category.\n",
        "\n",
        "Options can be used in random order.\n",
        "\n",
        "Examples:\n",
        "  Normal usage:\n",
        "    vantrel infile.wav outfile.wav -s settings.kvs\n",
        "  Piping, here using LAME to decode from and encode to MP3 format:\n",
        "    lame --decode in.mp3 - | vantrel - - -s settings.kvs | lame - out.mp3\n",
        "\n",
        "For more information, see the documentation that comes with vantrel.\n",
    };
    for (const char* line : kLines) std::fputs(line, out);
}

bool name_matches(const std::string& name, const std::string& query) {
    return upper_copy(name).find(upper_copy(query)) != std::string::npos;
}

bool name_equals(const std::string& name, const std::string& query) {
    return upper_copy(name) == upper_copy(query);
}

ParseOutcome report_missing_file_names(std::FILE* out, const char* program) {
    print_banner(out);
    std::fputs("\n", out);
    std::fputs("Error: Missing file name(s)\n", out);
    std::fputs(
        "Korvane Vantrel needs an input and an output file name. Use - for stdin or stdout.\n",
        out);
    std::fputs("\n", out);
    print_usage(out, program);
    return end_with(1);
}

void tell_loudness_options_unused(const CommandLineOptions& options, bool fm_tool, std::FILE* out) {
    // Without the two file names the run only exports: -1 itself is passed
    // over then, as the options it would use are. With them, -1 runs the
    // passes (the FM tool refuses it later, with its own line).
    const bool files = options.file_name_count == 2;
    if (options.r128 && files) return;
    std::vector<const char*> given;
    if (options.r128) given.push_back("-1 (--r128)");
    for (const LevelOption& o : kLevelOptions)
        if (options.*o.spelling != nullptr) given.push_back(options.*o.spelling);
    if (given.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (i > 0) names += i + 1 == given.size() ? " and " : ", ";
        names += given[i];
    }
    const char* used = fm_tool && !options.r128
                           ? "used only by the loudness passes, which the tap does not run"
                       : files        ? "used only with -1 (--r128)"
                       : options.r128 ? "used only on an input and an output"
                                      : "used only with -1 (--r128) on an input and an output";
    const char* done = !files    ? "the run only exports the settings"
                       : fm_tool ? "the run makes one pass, without them"
                                 : "the run makes one pass, without the loudness passes";
    std::fprintf(out, "%s %s %s: %s.\n", names.c_str(), given.size() == 1 ? "is" : "are", used,
                 done);
    if (!options.quiet) std::fputs("\n", out);
}

ParseOutcome select_preset(const char* option, const char* value, const PresetCatalogue& catalogue,
                           CommandLineOptions& options, std::FILE* out,
                           const std::string& not_taken) {
    if (value == nullptr || value[0] == '/')
        return list_all_categories(out, option, catalogue, value == nullptr, not_taken);

    const std::string text = catalogue_query(value);
    const std::size_t slash = category_end(text, catalogue);
    const std::string category_query = text.substr(0, slash);
    const std::string name_query =
        slash == std::string::npos ? std::string() : text.substr(slash + 1);

    if (name_query.empty()) {
        print_banner(out);
        std::fputs("\n", out);
        std::fputs("Preset name not specified; listing all presets in category.\n", out);
    }

    // A query is matched against the names as they are; one that matches
    // none of them is tried again with their micro signs read as u, so that
    // "50 us" finds "50 \xB5s" without making other queries ambiguous.
    auto fold_needed = [](auto&& names, const std::string& query) {
        bool plain = false;
        bool folded = false;
        names([&](const std::string& name) {
            plain = plain || name_matches(name, query);
            folded = folded || name_matches(micro_as_u(name), query);
        });
        return !plain && folded;
    };
    const bool fold_categories = fold_needed(
        [&](auto&& each) {
            for (int c = 0; c < catalogue.category_count(); ++c) each(catalogue.category(c).name);
        },
        category_query);
    auto as_matched = [](const std::string& name, bool fold) {
        return fold ? micro_as_u(name) : name;
    };

    // A query that names a category or a row exactly (ASCII case ignored)
    // chooses it, even when it is also part of other names; otherwise the
    // query must occur in exactly one name.
    bool exact_category = false;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        if (name_equals(as_matched(catalogue.category(c).name, fold_categories), category_query))
            exact_category = true;
    }

    int chosen_category = -1;
    int chosen_row = -1;
    for (int c = 0; c < catalogue.category_count(); ++c) {
        const std::string category_name = catalogue.category(c).name;
        const std::string matched_name = as_matched(category_name, fold_categories);
        const bool matches = exact_category ? name_equals(matched_name, category_query)
                                            : name_matches(matched_name, category_query);
        if (!matches) continue;
        if (chosen_category != -1) {
            print_banner(out);
            std::fputs("\n", out);
            std::fputs("Category name is ambiguous. Use -p without arguments to get a list of\n",
                       out);
            std::fputs("available presets.\n", out);
            std::fprintf(out, "Match: %s\n",
                         console_text(catalogue.category(chosen_category).name).c_str());
            std::fprintf(out, "Match: %s - Aborting\n", console_text(category_name).c_str());
            return end_with(1);
        }
        chosen_category = c;

        const bool fold_rows = fold_needed(
            [&](auto&& each) {
                for (int r = 0; r < catalogue.row_count(c); ++r) {
                    const PresetEntry& entry = catalogue.row(c, r);
                    if (entry.is_preset()) each(entry.name);
                }
            },
            name_query);
        bool exact_row = false;
        if (!name_query.empty()) {
            for (int r = 0; r < catalogue.row_count(c); ++r) {
                const PresetEntry& entry = catalogue.row(c, r);
                if (entry.is_preset() && name_equals(as_matched(entry.name, fold_rows), name_query))
                    exact_row = true;
            }
        }
        for (int r = 0; r < catalogue.row_count(c); ++r) {
            const PresetEntry& entry = catalogue.row(c, r);
            if (!entry.is_preset()) continue;
            if (name_query.empty()) {
                std::fprintf(out, "  %s/%s\n", console_text(category_name).c_str(),
                             console_text(entry.name).c_str());
                continue;
            }
            const std::string matched_row = as_matched(entry.name, fold_rows);
            const bool row_matches = exact_row ? name_equals(matched_row, name_query)
                                               : name_matches(matched_row, name_query);
            if (!row_matches) continue;
            if (chosen_row == -1) {
                chosen_row = r;
                continue;
            }
            print_banner(out);
            std::fputs("\n", out);
            std::fprintf(out, "Category %s:\n", console_text(category_name).c_str());
            std::fputs(
                "Preset name is ambiguous. Use -p without arguments to get a list of allowed\n",
                out);
            std::fputs("presets.\n", out);
            std::fprintf(out, "Match: %s\n", console_text(catalogue.row(c, chosen_row).name).c_str());
            std::fprintf(out, "Match: %s - Aborting\n", console_text(entry.name).c_str());
            return end_with(1);
        }
        if (name_query.empty()) return end_with(1);
    }

    if (chosen_category != -1 && chosen_row != -1) {
        options.preset_category = chosen_category;
        options.preset_row = chosen_row;
        options.unmatched_preset = nullptr;
    } else {
        options.unmatched_preset = value;
    }
    return ParseOutcome{};
}

std::string console_text(const std::string& name) {
    // The catalogue's single-byte text is Latin-1 in its printable range;
    // the console reads UTF-8.
    std::string out;
    for (char ch : name) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | b >> 6);
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

namespace {

// A file-name argument: the input, the output, or a third one, which ends
// the run.
ParseOutcome take_file_name(const char* arg, const char* program, CommandLineOptions& options,
                            std::FILE* out) {
    ++options.file_name_count;
    if (options.file_name_count == 1) {
        options.input_name = arg;
    } else if (options.file_name_count == 2) {
        options.output_name = arg;
    } else {
        std::string message = "Error: Korvane Vantrel takes only 2 file names as arguments.\n";
        message += format("Input file name:  %s\n", shown_text(options.input_name).c_str());
        message += format("Output file name: %s\n", shown_text(options.output_name).c_str());
        message += format("Don't know what to do with 3rd file name: %s\n", shown_text(arg).c_str());
        message += "\n";
        return option_error(out, program, message);
    }
    return ParseOutcome{};
}

// -r with its value: a whole number within the rates the program runs at,
// refused as typed otherwise.
ParseOutcome take_sample_rate(const char* arg, const char* value, const char* program,
                              CommandLineOptions& options, std::FILE* out) {
    int rate = 0;
    const bool valid = read_sample_rate(value, rate);
    options.sample_rate = static_cast<float>(rate);
    options.sample_rate_given = true;
    if (!valid) return option_error(out, program, format(kInvalidRate, arg, shown_text(value).c_str()));
    return ParseOutcome{};
}

// A loudness option with its value.
ParseOutcome take_level(const LevelOption& level, const char* arg, const char* value,
                        const char* program, CommandLineOptions& options, std::FILE* out) {
    options.*level.spelling = arg;
    const LevelRead read = read_level(level, value, options);
    if (read == LevelRead::Accepted) return ParseOutcome{};
    return option_error(out, program, level_refusal(level, arg, value, options, read));
}

// The message of an option that takes a value and has none (%s: the
// option); -p, whose value may be left out, has none.
const char* missing_message(Option option) {
    switch (option) {
        case Option::Kvs: return "Error: %s: Missing KVS file name\n\n";
        case Option::Export:
        case Option::ExportConfiguration: return "Error: %s: Missing KVS output file name\n\n";
        case Option::SampleRate: return "Error: %s: Missing sample rate value\n\n";
        case Option::Target:
        case Option::TruePeak:
        case Option::Precision: return level_option(option)->missing;
        default: return nullptr;
    }
}

// Whether an option takes the argument after it as its value (when there
// is one that does not begin with "-"): those with a required value, and
// -p, whose value may be left out.
bool takes_value(Option option) {
    return missing_message(option) != nullptr || option == Option::Preset;
}

// The option that the first `length` characters of an argument spell; null
// for none.
const Option* option_spelled_by(const char* arg, std::size_t length) {
    for (const OptionSpelling& s : kOptionSpellings)
        if (std::strlen(s.text) == length && std::strncmp(arg, s.text, length) == 0)
            return &s.option;
    return nullptr;
}

// The role in which an option's value names a file.
NamedRole value_role(Option option) {
    switch (option) {
        case Option::Kvs: return NamedRole::Settings;
        case Option::Export:
        case Option::ExportConfiguration: return NamedRole::Export;
        default: return NamedRole::Value;
    }
}

// The role of a value joined to the first `length` characters of an
// argument: that of the option they spell, where it is one that takes a
// value.
NamedRole joined_role(const char* arg, std::size_t length) {
    const Option* option = option_spelled_by(arg, length);
    return option != nullptr && takes_value(*option) ? value_role(*option) : NamedRole::InOption;
}

}  // namespace

bool NamedFiles::next(NamedFile& file) {
    for (;;) {
        if (taken_ < pending_count_) {
            file = pending_[taken_++];
            return true;
        }
        if (tails_of_ != nullptr && tails_of_[tail_] != '\0') {
            // The tail from `tail_` on, in the role of the option that the
            // bytes before it spell where that one takes a value
            // (`--kvsmy.kvs`, `-smy.kvs`).
            file = NamedFile{joined_role(tails_of_, tail_), tails_of_ + tail_, true};
            ++tail_;
            return true;
        }
        if (at_ >= argc_) return false;
        pending_count_ = 0;
        taken_ = 0;
        tails_of_ = nullptr;
        read_argument();
    }
}

void NamedFiles::add(NamedRole role, const char* name, bool joined) {
    pending_[pending_count_++] = NamedFile{role, name, joined};
}

void NamedFiles::read_argument() {
    const char* arg = argv_[at_++];
    if (is_file_name(arg)) {
        constexpr NamedRole kInOrder[] = {NamedRole::Input, NamedRole::Output, NamedRole::Third};
        add(file_names_ < 3 ? kInOrder[file_names_] : NamedRole::Later, arg, false);
        ++file_names_;
        return;
    }
    if (const Option* option = option_of(arg)) {
        const char* next = at_ < argc_ ? argv_[at_] : nullptr;
        if (!takes_value(*option) || next == nullptr || next[0] == '-') return;
        ++at_;
        add(value_role(*option), next, false);
        return;
    }
    // No option the parser takes: the argument as a whole, the text after
    // the first "=", and the text after each of its bytes past the leading
    // "-", which next() gives one at a time: a name may follow any letter
    // of a cluster (`-qsmy.kvs`, `-1smy.kvs`, `-qxf`), not only the first.
    add(NamedRole::InOption, arg, false);
    if (const char* equals = std::strchr(arg, '='))
        add(joined_role(arg, static_cast<std::size_t>(equals - arg)), equals + 1, true);
    // A tail of PATH_MAX bytes or more names no file, so the tails start
    // where a path could: a long argument costs no more than a short one.
    const std::size_t length = std::strlen(arg);
    tails_of_ = arg;
    tail_ = std::max<std::size_t>(2, length >= PATH_MAX ? length - PATH_MAX + 1 : 0);
}

NamedFiles named_files(int argc, char** argv) { return NamedFiles(argc, argv); }

ParseOutcome parse_options(int argc, char** argv, const PresetCatalogue& catalogue,
                           CommandLineOptions& options, std::FILE* out) {
    const char* program = argc > 0 ? argv[0] : "vantrel";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (is_file_name(arg)) {
            const ParseOutcome outcome = take_file_name(arg, program, options, out);
            if (!outcome.proceed) return outcome;
            continue;
        }
        const Option* option = option_of(arg);
        if (option == nullptr) {
            return option_error(out, program,
                                format("Error: Unknown option %s specified\n\n", shown_text(arg).c_str()));
        }
        // The value of an option is the next argument unless there is none or
        // it begins with "-" (so "-" itself and negative numbers never are);
        // such an argument is then named, with the way to give it.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        const char* value = (next != nullptr && next[0] != '-') ? next : nullptr;
        const char* missing = missing_message(*option);
        if (missing != nullptr && value == nullptr) {
            return option_error(out, program,
                                with_line(format(missing, arg), not_taken_line(*option, next)));
        }
        ParseOutcome outcome;
        switch (*option) {
            case Option::Kvs: options.settings_path = value; break;
            case Option::Export:
            case Option::ExportConfiguration:
                options.export_path = value;
                options.include_configuration = *option == Option::ExportConfiguration;
                break;
            case Option::SampleRate:
                outcome = take_sample_rate(arg, value, program, options, out);
                break;
            case Option::Target:
            case Option::TruePeak:
            case Option::Precision:
                outcome = take_level(*level_option(*option), arg, value, program, options, out);
                break;
            case Option::R128: options.r128 = true; break;
            case Option::Verbose: options.verbose = true; break;
            case Option::FullVerbose:
                options.verbose = true;
                options.full_verbose = true;
                break;
            case Option::Quiet: options.quiet = true; break;
            case Option::Help:
                print_banner(out);
                std::fputs("\n", out);
                print_help(out, program);
                return end_with(0);
            case Option::Preset:
                outcome = select_preset(arg, value, catalogue, options, out,
                                        value == nullptr ? not_taken_line(*option, next) : "");
                break;
        }
        if (!outcome.proceed) return outcome;
        if (missing != nullptr || (*option == Option::Preset && value != nullptr)) ++i;
    }
    return ParseOutcome{};
}

}  // namespace vantrel
