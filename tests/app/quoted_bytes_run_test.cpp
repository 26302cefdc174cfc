// Every console line that quotes bytes of a file (a settings file's header,
// section, key, value or number, a recording read as settings, an RDS
// text), a file name, an argument as typed or the environment shows them as
// text: a settings file, a recording or a name can come from anyone, and an
// escape sequence in one must not clear the screen or set the window title
// from inside the line that quotes it. Each row plants control bytes in one
// kind of line and checks that the line shows their escapes and that no
// control byte but the lines' own ends reaches the console.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/shown_text.h"
#include "tests/app/run_vantrel.h"
#include "tests/app/wav_bytes.h"
#include "tools/signal_gen.h"

namespace vantrel::testing {
namespace {

// The bytes planted in names and arguments: ESC sequences that clear the
// screen and set the window title, BEL, a backspace, a carriage return,
// DEL, an 8-bit CSI and a CSI written in UTF-8; and as the lines show them.
const std::string kBytes = "\x1b[2J\x1b]0;owned\x07\b\r\x7f\x9b\xc2\x9b";
// The doubled backslashes make single ones, so the test looks for the four characters \x1b where
// the ESC was. The CSI written in UTF-8 is expected as its two bytes, \xc2\x9b, and not as one
// character.
const std::string kShown = "\\x1b[2J\\x1b]0;owned\\x07\\x08\\x0d\\x7f\\x9b\\xc2\\x9b";
// The same without the carriage return, for a line of a settings file,
// which ends there.
const std::string kLineBytes = "\x1b[2J\x1b]0;owned\x07\b\x7f\x9b\xc2\x9b";
// Must stay in step with kLineBytes, byte for byte. It still holds the "]" of the title sequence,
// which is why a section's name needs the shorter pair below.
const std::string kLineShown = "\\x1b[2J\\x1b]0;owned\\x07\\x08\\x7f\\x9b\\xc2\\x9b";
// Without "]" either, for a section's name.
const std::string kNameBytes = "\x1b[2J\x07\b\x7f\x9b\xc2\x9b";
// The title sequence is left out whole, as its "]" would end the section's name early; the
// sequence that clears the screen stays.
const std::string kNameShown = "\\x1b[2J\\x07\\x08\\x7f\\x9b\\xc2\\x9b";

// The console without the program's own redrawing: the runs of backspaces
// that wipe a message (20 and more in a row) and the carriage return that
// ends a progress line, after its last meter glyph.
std::string without_redrawing(const std::string& console) {
    // Each glyph is three bytes in UTF-8, which the comparison of the last three bytes below
    // relies on. A meter glyph of another length would need that length changed too.
    static const char* const kGlyphs[] = {"\u2588", "\u2580", "\u2584", "\u2500"};
    std::string out;
    // No step in the loop's head: a run of backspaces moves i by its whole length, a carriage
    // return or a plain byte by one.
    for (std::size_t i = 0; i < console.size();) {
        // run ends one past the backspaces that start at i, so run - i is their number, and 0 when
        // console[i] is another byte.
        std::size_t run = i;
        while (run < console.size() && console[run] == '\b') ++run;
        // The planted strings hold a single backspace, far below 20, so one that reaches the
        // console unescaped is kept here and found by first_control. A wipe of 77 is dropped
        // whole. A shorter run is copied byte by byte; its rest counts as shorter still, so it is
        // not dropped later.
        if (run - i >= 20) {
            i = run;
            continue;
        }
        // Looks at the end of what has been kept, not at the console itself. The size is tested
        // first because compare throws when its start lies past the end, and out.size() - 3 would
        // wrap round for a shorter string.
        bool after_glyph = false;
        for (const char* g : kGlyphs)
            after_glyph =
                after_glyph || (out.size() >= 3 && out.compare(out.size() - 3, 3, g) == 0);
        // Only a carriage return straight after a meter glyph is the program's own. A planted one
        // that leaks follows other text, stays in the result and fails the row.
        if (console[i] == '\r' && after_glyph) {
            ++i;
            continue;
        }
        // Everything else is kept as it is, control bytes included, since finding them is the
        // caller's work.
        out += console[i++];
    }
    return out;
}

// Where the console holds a byte a terminal obeys, other than a line's
// end: a byte below 0x20 but LF, DEL, a byte from 0x80 to 0x9F that is no
// part of a UTF-8 character from U+00A0 on, or a C1 control in UTF-8; npos
// for none.
std::size_t first_control(const std::string& console) {
    // The step depends on what stands at i: a whole UTF-8 character or a single byte.
    for (std::size_t i = 0; i < console.size();) {
        // Characters must be stepped over whole. The full block U+2588 is E2 96 88, and its last
        // two bytes lie between 0x80 and 0x9F, so looked at one by one they would be reported as
        // controls. A length of 0 sends the byte on to the checks below.
        if (const std::size_t n = utf8_character_length(console, i); n > 0) {
            i += n;
            continue;
        }
        // Unsigned, because where char is signed a byte such as 0xE9 would be negative and pass
        // for one below 0x20.
        const auto b = static_cast<uint8_t>(console[i]);
        // 0 stands for the end of the text, so a last byte 0xC2 with nothing after it does not
        // count as a control in UTF-8.
        const auto next = i + 1 < console.size() ? static_cast<uint8_t>(console[i + 1]) : 0u;
        // The planted C2 9B is caught by the last condition, at its C2; a bare 9B by the one
        // before it. Only LF is spared below 0x20, so a tab counts as a control too, and rows with
        // a tab expect it shown as \t.
        if ((b < 0x20 && b != '\n') || b == 0x7F || (b >= 0x80 && b < 0xA0) ||
            (b == 0xC2 && next >= 0x80 && next < 0xA0))
            return i;
        // Printable ASCII, LF and stray bytes from 0xA0 up that made no character come through
        // here.
        ++i;
    }
    // npos is also the answer for an empty console, so this check alone would pass a run that
    // printed nothing; the row's shown texts are what demand output.
    return std::string::npos;
}

// Which binary a row starts. The start step below turns Tap and Bench into their paths, and a
// row's program_link takes precedence over this choice.
enum class Program { Vantrel, Tap, Bench };

// One run and what it must print. The table below fills the members by position, so a new member
// belongs at the end, and moving one silently shifts values between neighbours of the same type.
struct Row {
    std::string kind;
    // What the scratch folder holds: files (name, bytes), folders, links
    // (name, where it leads).
    std::vector<std::pair<std::string, std::string>> files;
    // Made after the files are written and before the links, so a row's file cannot count on a
    // folder listed here.
    std::vector<std::string> folders;
    // The target is stored as it stands and need not exist; one row relies on that for a link that
    // leads nowhere.
    std::vector<std::pair<std::string, std::string>> links;
    // Handed over unchanged: "%D" is not replaced here, so the rows name their files relative to
    // the scratch folder.
    std::vector<std::string> args;
    std::vector<std::string> env;  // "%D" stands for the scratch folder
    // Rows whose line is only a warning expect 0, which also checks that the bytes quoted do not
    // stop the run.
    int exit_code;
    // Each text is searched for on its own, in no order, and may be a piece of a line. That lets a
    // row leave out counts that depend on the audio, as with " holds the " and " that ".
    std::vector<std::string> shown;  // what the console holds ("%D": the folder)
    Program program = Program::Vantrel;
    // When set, the link is made in the scratch folder and leads to the main binary, whatever
    // program says. It lets the program's own name carry control bytes.
    std::string program_link;  // the program started by a link of this name
    // Must also be among the row's files: it is opened without being created.
    std::string locked;        // a file another run holds for writing
    // Must also be among the row's files, for the same reason as locked. When set, standard output
    // is the terminal and the row's texts are looked for there instead of on standard error.
    std::string console_onto;  // the file standard error appends to, its lines to a terminal
};

// Replaces each "%D": with the folder /tmp/a, "TMPDIR=%D/t" becomes "TMPDIR=/tmp/a/t". The search
// starts again from the front after each replacement, so the folder's path must not hold "%D"
// itself or the loop would not end.
std::string with_folder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("%D")) != std::string::npos;) text.replace(at, 2, folder);
    return text;
}

// A terminal in raw mode, so that what is written to it arrives as it is:
// its slave side (the program's) and its master side (the test's).
struct Terminal {
    // -1 marks a side that is not open, for both members; the destructor closes only what was
    // opened.
    int master = -1;
    int slave = -1;
    // Reports no error itself: when a step up to opening the slave side fails, slave stays -1, and
    // the code that makes the terminal must check it.
    Terminal() {
        // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. O_CLOEXEC
        // keeps the master side out of the programs started while it is open.
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        // Access must be granted and the slave side unlocked before it can be opened, so these
        // come first. An early return leaves an open master to the destructor.
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        // The name lies in a buffer that the next call of ptsname may overwrite, so it is used at
        // once and not kept.
        const char* name = ::ptsname(master);
        slave = name != nullptr ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
        // Without raw mode the terminal would turn each LF into CR LF on output, and first_control
        // would take that CR for a leaked control byte. The current settings are read first
        // because cfmakeraw changes only some of the flags.
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
    }
    // Runs for a half-made terminal too, hence the two checks.
    ~Terminal() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    // A copy would close the same two descriptors a second time, perhaps after their numbers had
    // gone to other files.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    // What the program wrote to it (the slave side stays open here, so the
    // master side reads it to the end without a hang-up).
    std::string got() const {
        // Takes the bytes out of the terminal, so a second call gives only what came after the
        // first.
        std::string out;
        char buf[4096];
        // The master side does not block, so once it is empty read gives -1 and the loop ends. It
        // does not wait for more, so call this after the program has ended. Nothing is read while
        // the program runs, so its output must fit in the terminal's buffer.
        for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<std::size_t>(n));
        return out;
    }
};

// A run between start and check: everything that must stay open or in place until the program has
// ended. The members that own something sit in unique_ptrs, so the vector below can hold these
// although Terminal cannot be copied.
struct Live {
    // Borrowed from the table of rows, which outlives each batch.
    const Row* row = nullptr;
    // A folder for each run, because rows of one batch use the same names, such as in.wav and
    // o.wav, at the same time.
    std::unique_ptr<ScratchDir> dir = std::make_unique<ScratchDir>();
    // Null except for rows with console_onto; check goes by it to decide where the console text is
    // read from.
    std::unique_ptr<Terminal> terminal;
    // -1 when the row does not send standard error into a file.
    int console_fd = -1;
    // -1 when the row locks nothing. The lock lasts as long as this descriptor is open, so it must
    // not be closed before the program has ended.
    int lock_fd = -1;
    // What start_vantrel gave back, which finish_vantrel needs to collect the exit code and the
    // output.
    Started started;
};

// Builds the inputs the rows share, then the table, then runs it in batches: start prepares a
// scratch folder and launches the program, check waits for it and compares. A new kind of line
// that quotes foreign bytes needs only a new row.
TEST(QuotedBytes, EveryLineThatQuotesAFileOrAnArgumentShowsItsControlBytesAsText) {
    // Short on purpose, since several rows process it from end to end.
    const std::string wav = wav_file(siggen::programme(44100, 0.3));
    // Ends inside the [FM Transmitter] section, so a row can append an "RDS PS text=" line and
    // have it belong there. The last key has the signal calculated though these runs write no FM
    // output.
    const std::string kvs_fm =
        kvs({"[FM Transmitter]", "Enabled=1", "Stereo encoder enabled=1", "RDS encoder enabled=1",
             "Calculate FM signal even if no FM high samplerate output is generated=1"});
    // A recording whose samples hold settings lines.
    std::vector<int16_t> samples(2 * 2000, 0);
    // The line feed in front ends whatever line the sample bytes before it make, so the tab and
    // "[" start a line of their own. kLineBytes has no carriage return, which would cut the value
    // short.
    const std::string planted =
        "\n\t[" + kLineBytes + "\n[Common]\nPost amplifier=" + kLineBytes + "\n";
    // Sample 500 is byte 1000 of the 8000 that the samples take, and the planted text is 67 bytes,
    // so it fits with room to spare. A longer text must still end before byte 8000.
    std::memcpy(samples.data() + 500, planted.data(), planted.size());
    const std::string recording = wav_file(samples);
    // A header that claims twice the samples it holds.
    std::string short_wav = wav;
    // Counts on the 44-byte header that wav_file writes: the rest of the file is samples. With
    // 1000 bytes of samples the header claims 2000.
    const uint32_t claimed = 2 * (static_cast<uint32_t>(wav.size()) - 44);
    // The length of the data chunk is the four bytes at offset 40, least significant first. Four
    // bytes replace four, so the samples stay where they were.
    short_wav.replace(40, 4, le32(claimed));
    // A chunk whose identifier is control bytes, before the audio.
    const std::string chunked =
        riff(fmt_chunk() + chunk("\x1b[2J", "ab") + chunk("data", wav.substr(44)));
    // A plain name, so that in the rows using it the control bytes come from the file's contents
    // alone.
    const std::string settings = "s.kvs";
    // Reads the settings and exports them to /dev/null without processing audio, which keeps these
    // rows quick. The rows still expect their lines although -q is given.
    const std::vector<std::string> read_settings = {"-q", "-s", settings, "-x", "/dev/null"};
    // A file name on Linux may hold each byte but NUL and "/", and kBytes has neither, so the
    // planted bytes can stand in a real name.
    const std::string i_name = "i" + kBytes + ".wav";
    const std::string i_shown = "i" + kShown + ".wav";
    const std::string o_name = "o" + kBytes + ".wav";
    const std::string o_shown = "o" + kShown + ".wav";

    // The texts expected are the escaped forms, so a tab is written "\\t" here. "86%%" is two
    // percent signs in the file itself, not a format. The chunk identifier is the exception to the
    // escapes: its ESC is expected as a single "?", so that the identifier still shows as four
    // characters.
    const Row rows[] = {
        // The lines of a settings file.
        {"header, with the tab before its '['",
         {{settings, "\t[" + kLineBytes + "\r\n"}},
         {},
         {},
         read_settings,
         {},
         0,
         {"line 1 \"\\t[" + kLineShown + "\" has a tab before its '['"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"section",
         {{settings, " [" + kNameBytes + "]\r\n"}},
         {},
         {},
         read_settings,
         {},
         0,
         {"read as the section [" + kNameShown + "]."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"value holding no number",
         {{settings, kvs({"[Common]", "Post amplifier=" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post amplifier=" + kLineShown + " holds no number"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"number with more after it",
         {{settings, kvs({"[Common]", "Post amplifier=0.5" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post amplifier=0.5" + kLineShown + " holds more than a number"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"number refused",
         {{settings, kvs({"[Common]", "Post amplifier=nan" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post amplifier=nan" + kLineShown + " "},
         Program::Vantrel,
         "",
         "",
         ""},
        {"list value",
         {{settings, kvs({"[Common]", "Latency (samples)=" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Latency (samples)=" + kLineShown + " "},
         Program::Vantrel,
         "",
         "",
         ""},
        {"text value cut",
         {{settings, kvs({"[Vantrel Configuration]",
                          "Extra info in title bar=" + std::string(300, 'x') + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Extra info in title bar=" + std::string(300, 'x') + kLineShown + " is longer than"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"near key",
         {{settings, kvs({"[Common]", "post amplifier=" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] post amplifier=" + kLineShown + " sets nothing"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"blank before '='",
         {{settings, kvs({"[Common]", "Post amplifier =" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post amplifier =" + kLineShown + " sets nothing"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"tab inside the key",
         {{settings, kvs({"[Common]", "Post\tamplifier=" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post\\tamplifier=" + kLineShown + " sets nothing"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"':' for '='",
         {{settings, kvs({"[Common]", "Post amplifier:" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Common] Post amplifier:" + kLineShown + " sets nothing"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"the spelling an export writes, beside the other",
         {{settings,
           kvs({"[Singleband Compressor 2]", "Attack (time to drop 86%% in ms)=" + kLineBytes,
                "Attack (time to drop 86% in ms)=5"})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"also holds Attack (time to drop 86%% in ms)=" + kLineShown + ", the spelling"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"near section",
         {{settings, kvs({"[Stereo\t]", "Enabled=1"})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"Settings: [Stereo\\t] is no section"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"near header without ']'",
         {{settings, kvs({"[Stereo\t", "Enabled=1"})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"line 1 \"[Stereo\\t\" is read as the section with the empty name"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"near header without '['",
         {{settings, kvs({"[Common]", "Final\tLimiter]", "Enabled=1"})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"line 2 \"Final\\tLimiter]\" is no header"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"the full listing of -V",
         {{settings, kvs({"[Vantrel Configuration]", "Extra info in title bar=" + kNameBytes})}},
         {},
         {},
         {"-V", "-s", settings, "-x", "/dev/null"},
         {},
         0,
         {"Vantrel Configuration:Extra info in title bar = " + kNameShown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"a recording read as settings",
         {{"in.wav", recording}},
         {},
         {},
         {"-q", "-s", "in.wav", "in.wav", "o.wav"},
         {},
         0,
         {"\"\\t[" + kLineShown + "\" has a tab", "Post amplifier=" + kLineShown + " holds no"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"RDS text cut",
         {{settings, kvs_fm + kvs({"RDS PS text=INTERNATIONAL" + kLineBytes})}},
         {},
         {},
         read_settings,
         {},
         0,
         {"RDS PS text=INTERNATIONAL" + kLineShown + " gives a PS longer"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"RDS text's file",
         {{settings, kvs_fm + kvs({"RDS PS text=\\R\"f" + kLineBytes + ".txt\""})},
          {"f" + kLineBytes + ".txt", "caf\xc3\xa9"}},
         {},
         {},
         read_settings,
         {},
         0,
         {"\"RDS PS text\" reads f" + kLineShown + ".txt, which holds text in UTF-8"},
         Program::Vantrel,
         "",
         "",
         ""},
        // The settings file's name.
        {"settings file missing",
         {},
         {},
         {},
         {"-q", "-s", "m" + kBytes, "-x", "/dev/null"},
         {},
         0,
         {"Error: Could not open KVS file 'm" + kShown + "'"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"settings file a folder",
         {},
         {"d" + kBytes},
         {},
         {"-q", "-s", "d" + kBytes, "-x", "/dev/null"},
         {},
         0,
         {"'d" + kShown + "' is not a regular file."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"settings file setting nothing",
         {{"e" + kBytes, "x\r\n"}},
         {},
         {},
         {"-q", "-s", "e" + kBytes, "-x", "/dev/null"},
         {},
         0,
         {"Settings: 'e" + kShown + "' sets nothing"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"settings file passed over for -p",
         {},
         {},
         {},
         {"-q", "-p", "GEN/0x1007", "-s", "u" + kBytes, "-x", "/dev/null"},
         {},
         0,
         {"the settings file 'u" + kShown + "' (-s) is not read"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"settings read and exported",
         {{"e" + kBytes, kvs({"[Common]", "Post amplifier=0.5"})}},
         {},
         {},
         {"-s", "e" + kBytes, "-x", "x" + kBytes},
         {},
         0,
         {"using settings from e" + kShown + "\n", "Saving current settings to x" + kShown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"export that cannot be made",
         {},
         {},
         {},
         {"-q", "-x", "no" + kBytes + "/x.kvs"},
         {},
         2,
         {"Error writing file no" + kShown + "/x.kvs\n", "'no" + kShown + "/x.kvs"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"export's side file in the way",
         {},
         {"x" + kBytes + ".NEW"},
         {},
         {"-q", "-x", "x" + kBytes},
         {},
         2,
         {"'x" + kShown + ".NEW' is in the way", "Nothing is written to x" + kShown + "."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"preset matching nothing",
         {},
         {},
         {},
         {"-q", "-p", "EUROPE/" + kBytes, "-x", "/dev/null"},
         {},
         0,
         {"No preset matches EUROPE/" + kShown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        // The arguments.
        {"unknown option",
         {},
         {},
         {},
         {"-" + kBytes},
         {},
         1,
         {"Error: Unknown option -" + kShown + " specified"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"file name not taken",
         {},
         {},
         {},
         {"-s", "-" + kBytes},
         {},
         1,
         {"(-" + kShown + " begins with a '-', so it is not taken as the file name: write ./-" +
          kShown + ")"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"sample rate",
         {},
         {},
         {},
         {"-r", "44100" + kBytes, "a", "b"},
         {},
         1,
         {"Invalid sample rate value (44100" + kShown + ")"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"loudness target",
         {},
         {},
         {},
         {"--r128-target", "23" + kBytes, "a", "b"},
         {},
         1,
         {"Invalid R128 target value (23" + kShown + ")"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"true-peak ceiling",
         {},
         {},
         {},
         {"--r128-true-peak", "1" + kBytes, "a", "b"},
         {},
         1,
         {"Invalid R128 True Peak level (1" + kShown + ")"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"loudness precision",
         {},
         {},
         {},
         {"--r128-precision", "0.1" + kBytes, "a", "b"},
         {},
         1,
         {"Invalid R128 precision value (0.1" + kShown + ")"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"three file names",
         {},
         {},
         {},
         {"a" + kBytes, "b" + kBytes, "c" + kBytes},
         {},
         1,
         {"Input file name:  a" + kShown + "\n", "Output file name: b" + kShown + "\n",
          "Don't know what to do with 3rd file name: c" + kShown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"the program's name",
         {},
         {},
         {},
         {"--bogus"},
         {},
         1,
         {"  %D/v" + kShown + " [-h|--help]",
          "Use %D/v" + kShown + " -h or %D/v" + kShown + " --help"},
         Program::Vantrel,
         "v" + kBytes,
         "",
         ""},
        // The audio files' names.
        {"input missing",
         {},
         {},
         {},
         {i_name, o_name},
         {},
         1,
         {"Converting " + i_shown + " to " + o_shown, "Error reading file " + i_shown + "\n",
          "'" + i_shown + "': No such file or directory."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"input a folder",
         {},
         {"d" + kBytes},
         {},
         {"-q", "d" + kBytes, "o.wav"},
         {},
         1,
         {"Error reading file d" + kShown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"input a link that leads nowhere",
         {},
         {},
         {{"l" + kBytes, "gone" + kBytes}},
         {"-q", "l" + kBytes, "o.wav"},
         {},
         1,
         {"'l" + kShown + "' is a link to 'gone" + kShown + "', which does not exist."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"output that cannot be made",
         {{"in.wav", wav}},
         {},
         {},
         {"-q", "in.wav", "no" + kBytes + "/o.wav"},
         {},
         2,
         {"Error writing file no" + kShown + "/o.wav\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"output the input",
         {{i_name, wav}},
         {},
         {},
         {"-q", i_name, i_name},
         {},
         2,
         {"Error writing file " + i_shown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"input shorter than its header",
         {{i_name, short_wav}},
         {},
         {},
         {"-q", i_name, o_name},
         {},
         0,
         {o_shown + " holds the ", " that " + i_shown + " has, of the "},
         Program::Vantrel,
         "",
         "",
         ""},
        {"rate given with -r",
         {{i_name, wav}},
         {},
         {},
         {"-r", "48000", "-p", "GEN/0x1007", i_name, o_name},
         {},
         0,
         {"differs from the 44100 Hz of " + i_shown + "; the audio", "the header of " + o_shown},
         Program::Vantrel,
         "",
         "",
         ""},
        {"chunk identifier",
         {{"in.wav", chunked}},
         {},
         {},
         {"-p", "GEN/0x1007", "in.wav", "o.wav"},
         {},
         0,
         {"Encountered RIFF/WAVE header \"?[2J\", copying 2 bytes"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"output another run is writing",
         {{"in.wav", wav}, {o_name, ""}},
         {},
         {},
         {"-q", "-1", "in.wav", o_name},
         {},
         2,
         {"'" + o_shown + "': another run is writing it."},
         Program::Vantrel,
         "",
         o_name,
         ""},
        {"temporary folder missing",
         {{"in.wav", wav}},
         {},
         {},
         {"-q", "-1", "in.wav", o_name},
         {"TMPDIR=%D/t" + kBytes},
         2,
         {"Error writing file %D/t" + kShown + "/_vantrel_ (unnamed)\n",
          "Nothing is written to " + o_shown + "."},
         Program::Vantrel,
         "",
         "",
         ""},
        {"temporary file",
         {{"in.wav", wav}},
         {"t" + kBytes},
         {},
         {"-1", "-p", "GEN/0x1007", "in.wav", o_name},
         {"TMPDIR=%D/t" + kBytes},
         0,
         {"R128: Using temporary file %D/t" + kShown, "Writing output to " + o_shown + "\n"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"the RDS clock's start",
         {{settings, kvs_fm}, {"in.wav", wav}},
         {},
         {},
         {"-q", "-s", settings, "in.wav", "o.wav"},
         {"VANTREL_RDS_TIME=1" + kBytes},
         0,
         {"VANTREL_RDS_TIME=1" + kShown + " is not a number"},
         Program::Vantrel,
         "",
         "",
         ""},
        {"the FM tool's file without a composite",
         {{"in.wav", wav}},
         {},
         {},
         {"-q", "-p", "GEN/0x1007", "in.wav", o_name},
         {},
         0,
         {"so " + o_shown + " holds silence."},
         Program::Tap,
         "",
         "",
         ""},
        {"the FM tool's composite without RDS",
         {{settings, kvs_fm}, {"in.wav", wav_file(siggen::programme(30000, 0.3), 30000)}},
         {},
         {},
         {"-q", "-s", settings, "in.wav", o_name},
         {},
         0,
         {"so " + o_shown + " holds the composite without RDS."},
         Program::Tap,
         "",
         "",
         ""},
        {"standard error into the input",
         {{i_name, wav}},
         {},
         {},
         {"-q", i_name, "o.wav"},
         {},
         2,
         {"Error reading file " + i_shown + "\n"},
         Program::Vantrel,
         "",
         "",
         i_name},
        {"the benchmark's chain count",
         {},
         {},
         {},
         {"1", "x" + kBytes},
         {},
         1,
         {"not \"x" + kShown + "\""},
         Program::Bench,
         "",
         "",
         ""},
    };

    // Launches the row's program and returns without waiting for it. All the row needs must be in
    // place before the launch at the end. The checks inside are EXPECTs, so after a failed one the
    // program is still started and check has a run to finish.
    auto start = [&](Live& l) {
        const Row& r = *l.row;
        const ScratchDir& dir = *l.dir;
        // First of the preparations, as the lock and the console file below are opened from among
        // these files.
        for (const auto& [name, bytes] : r.files) spill(dir.file(name), bytes);
        for (const std::string& folder : r.folders)
            std::filesystem::create_directory(dir.file(folder));
        // create_symlink takes the target first and the link second, the reverse of the pair's
        // order.
        for (const auto& [name, to] : r.links) std::filesystem::create_symlink(to, dir.file(name));
        RunStreams streams;
        // Only Tap and Bench name a binary here; the main program is left to start_vantrel.
        streams.program = r.program == Program::Tap     ? VANTREL_FMTAP_BINARY
                          : r.program == Program::Bench ? VANTREL_BENCH_BINARY
                                                        : "";
        // After the choice above, so that it overrides it. The program is started by the link's
        // full path, and its usage text is expected to show that path, hence "%D/v" in the row.
        if (!r.program_link.empty()) {
            std::filesystem::create_symlink(VANTREL_BINARY, dir.file(r.program_link));
            streams.program = dir.file(r.program_link);
        }
        // The folder's path is known only now, so "%D" is filled in here and, for the texts
        // expected, in check.
        for (const std::string& e : r.env) streams.extra_env.push_back(with_folder(e, dir.path()));
        if (!r.locked.empty()) {
            // O_CLOEXEC matters here: a descriptor inherited by a program started from this test
            // would share the lock and could keep it held after this one is closed.
            l.lock_fd = ::open(dir.file(r.locked).c_str(), O_RDWR | O_CLOEXEC);
            // A lock of this kind belongs to the opening of the file, so the program, which opens
            // the file anew, meets it as another run's. LOCK_NB makes a lock that cannot be had
            // fail the row at once instead of hanging the test.
            EXPECT_EQ(::flock(l.lock_fd, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
        }
        if (!r.console_onto.empty()) {
            l.terminal = std::make_unique<Terminal>();
            EXPECT_GE(l.terminal->slave, 0);
            // Opened for appending, so whatever is written through it lands behind the audio and
            // does not overwrite the header.
            l.console_fd =
                ::open(dir.file(r.console_onto).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            // Both descriptors stay open in the test until check is done with the program.
            streams.stderr_fd = l.console_fd;
            streams.stdout_fd = l.terminal->slave;
        }
        // The last step; from here on the program runs beside the others of its batch.
        l.started = start_vantrel(dir, r.args, streams);
    };
    // Waits for one run and compares it with its row. A failed expectation does not stop it, so
    // one run shows all that is wrong with a line.
    auto check = [&](Live& l) {
        const Row& r = *l.row;
        SCOPED_TRACE(r.kind);
        // Must come first: closing the lock earlier would let the program write its output, and
        // reading the terminal earlier would miss lines still to come.
        const RunResult result = finish_vantrel(l.started);
        if (l.lock_fd >= 0) ::close(l.lock_fd);
        if (l.console_fd >= 0) ::close(l.console_fd);
        // With a terminal, standard error went into the row's file, so the text is taken from the
        // terminal. Otherwise the start message is cut off first, as it is no part of what the
        // rows look at.
        const std::string console =
            l.terminal != nullptr ? l.terminal->got() : after_start(result.err);
        EXPECT_EQ(result.exit_code, r.exit_code) << console;
        // Searched in the console as it came, before the redrawing is taken out.
        for (const std::string& shown : r.shown) {
            EXPECT_NE(console.find(with_folder(shown, l.dir->path())), std::string::npos)
                << "missing: " << with_folder(shown, l.dir->path()) << "\nin:\n"
                << console;
        }
        // Only the search for control bytes needs this: the program's own backspaces and carriage
        // returns would otherwise be reported.
        const std::string lines = without_redrawing(console);
        // A position in lines, not in console, which may be longer; the message below therefore
        // prints lines.
        const std::size_t at = first_control(lines);
        EXPECT_EQ(at, std::string::npos) << "a control byte reaches the console at " << at << ":\n"
                                         << lines;
    };
    // A few runs at a time: each starts a program of its own.
    constexpr std::size_t kRunsAtOnce = 8;
    // With 20 rows the batches would hold 8, 8 and 4. The next batch starts only when each run of
    // this one has been checked.
    for (std::size_t first = 0; first < std::size(rows); first += kRunsAtOnce) {
        // The last batch takes what is left, so the pointers set below stay inside the table. Each
        // element makes its own scratch folder as it is created.
        std::vector<Live> live(std::min(kRunsAtOnce, std::size(rows) - first));
        for (std::size_t k = 0; k < live.size(); ++k) {
            // Set before start, which reads the row through it.
            live[k].row = &rows[first + k];
            start(live[k]);
        }
        // A loop of its own, after all are started: checking in the loop above would wait for each
        // program before launching the next.
        for (Live& l : live) check(l);
    }
}

}  // namespace
}  // namespace vantrel::testing
