#include "params/settings_file.h"

#include "params/display_items.h"
#include "params/layout_items.h"
#include "params/noise_profiles.h"
#include "params/parameter_set.h"
#include "params/preset_values_beyond_rows.h"
#include "params/text_format.h"
#include "params/value_parameters.h"
#include "platform/files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

bool is_float_kind(ParameterKind kind) {
    return kind == ParameterKind::Float || kind == ParameterKind::Gain ||
           kind == ParameterKind::InverseFloat || kind == ParameterKind::Equalizer ||
           kind == ParameterKind::Waveform;
}

// Whether a settings text reads as a number the row cannot hold: "nan",
// "inf" or a number beyond the range of the row's type (a float for the
// float, curve and waveform rows, a double for the integer rows and the
// switches). A switch's own reading (atoi) would take "nan" and "inf" as 0
// and switch a stage off; it keeps its value instead, as every other
// number row does.
bool non_finite_number(const Parameter& p, const char* text) {
    const ParameterKind kind = p.kind();
    const bool float_row = is_float_kind(kind);
    const bool double_row = kind == ParameterKind::Int || kind == ParameterKind::HexMask ||
                            kind == ParameterKind::Digits || kind == ParameterKind::Bool;
    if ((!float_row && !double_row) || text == nullptr) return false;
    // Read as the row reads it (a text without a number reads as 0).
    const double v = read_atof(text);
    return float_row ? !std::isfinite(static_cast<float>(v)) : !std::isfinite(v);
}

// A value a settings document gives a row, as it is written, and what the
// row made of it: its value text once the document (and the conversions
// of older entries) are read, and for a list whether the text is one of
// its entries.
struct NamedValue {
    Parameter* parameter;
    int element;
    std::string text;
    std::string read;
    bool listed = false;
};

bool is_c_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number a number row reads from its settings text. A float, curve,
// waveform or integer row reads it by atof, a hexadecimal number among
// them; a switch by atoi, which takes a decimal fraction or an exponent as
// the range says (0.5 is off, 1e3 on) and of a hexadecimal number only the
// "0" before the "x". Blanks before and after the number are no part of
// the text's meaning; anything else after it is dropped.
struct WrittenNumber {
    bool found = false;   // a number starts the text
    bool more = false;    // something other than blanks follows it
    double value = 0.0;   // the number (0 when none)
    int32_t whole = 0;    // a switch's reading of it: the whole part
    std::string written;  // the number as written, blanks before it left out
};

WrittenNumber read_written_number(Parameter& p, const char* text) {
    WrittenNumber w;
    const char* end = text;
    w.value = read_atof(text, &end);
    if (parameter_as<BoolParameter>(&p) != nullptr) {
        const char* whole_end = text;
        w.whole = read_atoi(text, &whole_end);
        if (*whole_end == 'x' || *whole_end == 'X') {
            end = whole_end;
            w.value = w.whole;
        }
    }
    w.found = end != text;
    const char* from = text;
    while (w.found && from < end && is_c_blank(*from)) ++from;
    w.written.assign(from, end);
    const char* rest = end;
    while (is_c_blank(*rest)) ++rest;
    w.more = w.found && *rest != '\0';
    return w;
}

// What a row makes of a number: whether it lies outside the row's range,
// the range ("<min> to <max>") and the value used.
struct RowReading {
    bool outside = false;
    std::string range;
    std::string used;
};

// A float row keeps the number as it is written, never clamped. Its range
// counts as reaching the value a built-in preset gives it beyond its
// slider, so that a preset's export reads back without a word.
RowReading read_float_row(FloatParameter& f, const char* section, const char* key,
                          const WrittenNumber& w) {
    RowReading r;
    char range[96];
    std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(f.min()),
                  static_cast<double>(f.max()));
    r.range = range;
    r.used = !w.found ? "0" : w.more ? w.written : "it is";
    if (!(f.min() < f.max())) return r;
    const float v = f.value();
    float lo = f.min();
    float hi = f.max();
    for (const PresetValueBeyondRow& b : kPresetValuesBeyondRows) {
        if (std::strcmp(b.section, section) != 0 || std::strcmp(b.key, key) != 0) continue;
        lo = std::fmin(lo, b.value);
        hi = std::fmax(hi, b.value);
    }
    r.outside = !(v >= lo && v <= hi);
    return r;
}

// An integer row truncates the number toward zero and clamps it to the
// range.
RowReading read_int_row(const IntParameter& n, const WrittenNumber& w) {
    RowReading r;
    char range[64];
    std::snprintf(range, sizeof range, "%lld to %lld", static_cast<long long>(n.min()),
                  static_cast<long long>(n.max()));
    r.range = range;
    const double v = std::trunc(w.value);
    const auto lo = static_cast<double>(n.min());
    const auto hi = static_cast<double>(n.max());
    r.outside = n.min() < n.max() && !(v >= lo && v <= hi);
    const long long used = v < lo   ? static_cast<long long>(n.min())
                           : v > hi ? static_cast<long long>(n.max())
                                    : static_cast<long long>(v);
    r.used = std::to_string(used);
    return r;
}

// A switch is 0 or 1; it reads the number's whole part, on unless 0.
RowReading read_switch_row(const WrittenNumber& w) {
    RowReading r;
    r.range = "0 to 1";
    r.outside = !(w.value == 0.0 || w.value == 1.0);
    r.used = w.whole != 0 ? "1 (on)" : "0 (off)";
    return r;
}

// A waveform display holds its interval to the shortest and the longest
// it shows.
RowReading read_waveform_row(WaveformParameter& d, const WrittenNumber& w) {
    RowReading r;
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g",
                  static_cast<double>(WaveformParameter::kShortestInterval),
                  static_cast<double>(WaveformParameter::kLongestInterval));
    r.range = range;
    const auto v = static_cast<float>(w.value);
    r.outside =
        !(v >= WaveformParameter::kShortestInterval && v <= WaveformParameter::kLongestInterval);
    const char* now = d.value_text(0);
    r.used = now != nullptr ? now : "";
    return r;
}

// A curve point keeps the number as it is written; it has no range.
RowReading read_curve_point(const WrittenNumber& w) {
    RowReading r;
    r.used = !w.found ? "0" : w.written;
    return r;
}

// What is amiss with a value, and what the row uses instead: nothing to
// tell when `amiss` stays empty.
struct Told {
    std::string amiss;
    std::string used;
};

// A text that holds no number (read as 0), more than a number (the rest is
// dropped) or a number outside its row's range is taken as the row takes
// it (a float or a curve point as it is written, never clamped; an integer
// and a waveform interval held to the range; a switch on for any number
// whose whole part is not 0).
Told number_told(Parameter& p, int element, const char* text) {
    const char* section = p.section_name();
    const char* key = p.value_name(element);
    const WrittenNumber w = read_written_number(p, text);
    RowReading r;
    if (auto* f = parameter_as<FloatParameter>(&p)) {
        r = read_float_row(*f, section, key, w);
    } else if (auto* n = parameter_as<IntParameter>(&p)) {
        r = read_int_row(*n, w);
    } else if (parameter_as<BoolParameter>(&p) != nullptr) {
        r = read_switch_row(w);
    } else if (auto* d = parameter_as<WaveformParameter>(&p)) {
        r = read_waveform_row(*d, w);
    } else if (parameter_as<EqualizerParameter>(&p) != nullptr) {
        r = read_curve_point(w);
    } else {
        return {};
    }
    Told t;
    if (!w.found || w.more) {
        t.amiss = w.found ? "holds more than a number" : "holds no number";
        if (r.outside) t.amiss += ", and " + (w.found ? w.written : "0") + " is outside its range";
    } else if (r.outside) {
        t.amiss = "is outside its range";
    } else {
        return {};
    }
    if (r.outside) t.amiss += " " + r.range;
    t.used = r.used;
    return t;
}

// A text longer than its row holds is cut: a text row's to its length, a
// list's own entry to the 127 characters its value text gives.
Told cut_told(size_t written, size_t held) {
    if (written <= held) return {};
    return Told{"is longer than the " + std::to_string(held) + " characters its row holds",
                "its first " + std::to_string(held) + " characters"};
}

// A value the load's rules changed after it was read (a gate level raised
// to its band's freeze level, say): told with the value the load ends
// with, and its range when that lies outside it.
Told changed_told(Parameter& p, int element, const std::string& now) {
    Told t{"is changed by the load's rules", now};
    RowReading r;
    const WrittenNumber w = read_written_number(p, now.c_str());
    if (auto* f = parameter_as<FloatParameter>(&p)) {
        r = read_float_row(*f, p.section_name(), p.value_name(element), w);
    } else if (auto* n = parameter_as<IntParameter>(&p)) {
        r = read_int_row(*n, w);
    }
    if (r.outside) t.amiss += ", to a value outside its range " + r.range;
    return t;
}

// Whether the load's rules moved a number row's value from what its text
// gave. A float that comes back within its rounding (a value the settings
// places keep in another form, as an old flat response is kept on its
// newer scale) is the same value. Switches are not asked: some read back
// as a constant (the profile switch, which the import has already used).
bool changed_by_rules(Parameter& p, const std::string& read, const std::string& now) {
    if (read == now) return false;
    if (parameter_as<IntParameter>(&p) != nullptr) return true;
    if (parameter_as<FloatParameter>(&p) == nullptr) return false;
    const auto a = static_cast<float>(read_atof(read.c_str()));
    const auto b = static_cast<float>(read_atof(now.c_str()));
    const float rounding =
        4.0f * std::numeric_limits<float>::epsilon() * std::fmax(std::fabs(a), std::fabs(b));
    return !(std::fabs(a - b) <= rounding);
}

Told told_of(const NamedValue& n) {
    Parameter& p = *n.parameter;
    const char* now_text = p.value_text(n.element);
    const std::string now = now_text != nullptr ? now_text : "";
    if (auto* l = parameter_as<ListParameter>(&p)) {
        // A text that matches no entry keeps the value (a list with an own
        // entry takes the text as that entry).
        if (!n.listed && !l->custom_selected()) return Told{"matches no entry", now};
        if (!n.listed) return cut_told(n.text.size(), static_cast<size_t>(kNameSize));
    }
    if (auto* s = parameter_as<StringParameter>(&p))
        return cut_told(n.text.size(), static_cast<size_t>(s->max_length()));
    if (changed_by_rules(p, n.read, now)) return changed_told(p, n.element, now);
    return number_told(p, n.element, n.text.c_str());
}

// A value the row does not take as it is written is taken as the row
// takes it, and the reader says so: one line naming the section, the key,
// the text, what is amiss and what is used, told as the load ends with the
// value. Such a value can silence the output or switch a stage on or off
// unasked while the run ends with exit code 0, so the line is the only
// sign of it. An empty text keeps the row's value (a text row's becomes
// empty) and is not told; a stored password is told without its text.
void tell_if_not_as_written(const NamedValue& n) {
    if (n.text.empty()) return;
    const Told t = told_of(n);
    if (t.amiss.empty()) return;
    Parameter& p = *n.parameter;
    auto* s = parameter_as<StringParameter>(&p);
    const bool hidden = s != nullptr && s->masked();
    std::fprintf(stderr, "Settings: [%s] %s=%s %s; used as %s\n", p.section_name(),
                 p.value_name(n.element), hidden ? "(a text not shown)" : n.text.c_str(),
                 t.amiss.c_str(), t.used.c_str());
}

// Gives one value its text; `tell` says whether a refusal is told (a curve
// point named like the one before it takes the same text, told once).
bool take_value_text(Parameter& p, int element, const char* text, bool tell) {
    if (non_finite_number(p, text)) {
        // Refused: a NaN or an infinity would reach every stage that reads
        // the row, so the row keeps the value it has.
        if (tell) {
            std::fprintf(stderr, "Settings: [%s] %s=%s is not a finite number; ignored\n",
                         p.section_name(), p.value_name(element), text);
        }
        return false;
    }
    p.set_value_text(element, text);
    return true;
}

}  // namespace

bool import_value_text(Parameter& p, int element, const char* text) {
    return take_value_text(p, element, text, true);
}

namespace {

// Splits a byte stream into lines at CR or LF, at most 65,535 characters
// each, and enters them into a document.
class LineParser {
public:
    explicit LineParser(SettingsDocument& d) : doc_(d) {}
    // The lines that held anything but blanks.
    int32_t text_lines() const { return text_lines_; }
    void feed(const char* data, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            char c = data[k];
            // A UTF-8 byte-order mark at the start of the text is no part of
            // its first line.
            if (at_start_ < kByteOrderMark.size()) {
                if (c == kByteOrderMark[at_start_]) {
                    ++at_start_;
                    continue;
                }
                // Not a whole mark: its bytes so far belong to the text.
                line_.append(kByteOrderMark.substr(0, at_start_));
                at_start_ = kByteOrderMark.size();
            }
            if (c == '\r' || c == '\n') {
                flush();
            } else {
                line_.push_back(c);
                if (line_.size() == kSettingsLineMax) flush();
            }
        }
    }
    void finish() {
        if (at_start_ < kByteOrderMark.size()) line_.append(kByteOrderMark.substr(0, at_start_));
        at_start_ = kByteOrderMark.size();
        flush();
    }

private:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    void flush() {
        if (!line_.empty()) take(line_);
        line_.clear();
    }
    void take(const std::string& line) {
        if (line.find_first_not_of(" \t") != std::string::npos) ++text_lines_;
        if (line[0] == '[') {
            size_t close = line.find(']');
            section_ = close == std::string::npos ? std::string() : line.substr(1, close - 1);
            return;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) return;
        doc_[section_][line.substr(0, eq)] = line.substr(eq + 1);
    }

    SettingsDocument& doc_;
    std::string section_;
    std::string line_;
    size_t at_start_ = 0;  // bytes of the mark seen at the start
    int32_t text_lines_ = 0;
};

bool path_exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Reads a whole settings file into `text`: only a regular file of at most
// kSettingsFileMaxBytes (a device, a pipe or a folder never; a pipe without
// a writer is not waited for). False when it cannot be read; `reason` then
// says why, unless the file does not exist.
bool read_bounded_file(const std::string& path, std::string& text, std::string& reason) {
    reason.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) reason = "'" + path + "': " + std::strerror(errno) + ".";
        return false;
    }
    // `bytes`: the size, or 0 when it grew past the bound while it was read.
    // The bound keeps a wrong file (a recording named by mistake) from being
    // read whole into memory, and the message says why it was not taken.
    const auto too_large = [&path, &reason](long long bytes) {
        char held[48] = "";
        if (bytes > 0) std::snprintf(held, sizeof held, "%lld bytes, ", bytes);
        char text_bytes[160];
        std::snprintf(text_bytes, sizeof text_bytes,
                      "' holds %smore than the %ld MiB (%ld bytes) a settings file may hold.", held,
                      kSettingsFileMaxBytes >> 20, kSettingsFileMaxBytes);
        reason = "'" + path + text_bytes;
    };
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        reason = "'" + path + "' is not a regular file.";
        ok = false;
    } else if (ok && st.st_size > kSettingsFileMaxBytes) {
        too_large(static_cast<long long>(st.st_size));
        ok = false;
    }
    text.clear();
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            ok = errno == EINTR;
            if (!ok) reason = "'" + path + "': " + std::strerror(errno) + ".";
            continue;
        }
        text.append(buf, static_cast<size_t>(n));
        ok = text.size() <=
             static_cast<size_t>(kSettingsFileMaxBytes);  // it may grow while it is read
        if (!ok) too_large(0);
    }
    ::close(fd);
    return ok;
}

void save_step(SaveStepHook on_step, const char* step) {
    if (on_step != nullptr) on_step(step);
}

// Writes all of `text` to `fd`; false on a failed write. A descriptor that
// does not wait (a pipe handed over so) is waited for while it is full.
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd room{fd, POLLOUT, 0};
                if (::poll(&room, 1, -1) >= 0 || errno == EINTR) continue;
            }
            return false;
        }
        done += size_t(w);
    }
    return true;
}

// Makes the folder's entries (a rename) durable.
bool sync_folder_of(const std::string& path, SaveStepHook on_step) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    save_step(on_step, "sync folder");
    return ok;
}

}  // namespace

void parse_settings_text(const std::string& text, SettingsDocument& document, int32_t* text_lines) {
    LineParser p(document);
    p.feed(text.data(), text.size());
    p.finish();
    if (text_lines != nullptr) *text_lines = p.text_lines();
}

const char* next_embedded_line(char* buffer, const char* start, int32_t length, int32_t& position) {
    if (position < 0 || position >= length) return nullptr;
    size_t n = 0;
    int32_t at = position;
    while (at < length && n < kSettingsLineMax && start[at] != '\r' && start[at] != '\n')
        buffer[n++] = start[at++];
    while (at < length && (start[at] == '\r' || start[at] == '\n')) ++at;
    position = at;
    buffer[n] = '\0';
    return buffer;
}

bool read_settings_file(bool embedded, const std::string& name, SettingsDocument& document,
                        int32_t* text_lines) {
    if (text_lines != nullptr) *text_lines = 0;
    if (name.empty()) return false;
    if (embedded) return true;  // no embedded texts in this build: an empty text
    std::string text;
    std::string reason;
    std::string backup_reason;
    // A save through links keeps its backup beside the file they lead to.
    const std::string beside_target = settings_save_target(name) + ".bak";
    if (!read_bounded_file(name, text, reason) &&
        !read_bounded_file(name + ".bak", text, backup_reason) &&
        (beside_target == name + ".bak" ||
         !read_bounded_file(beside_target, text, backup_reason))) {
        // Why, when a file is there: the named one, else its backup.
        if (reason.empty()) reason = backup_reason;
        std::fprintf(stderr, "Error: Could not open KVS file '%s'\n%s%s\n", name.c_str(),
                     reason.c_str(), reason.empty() ? "" : "\n");
        return false;
    }
    parse_settings_text(text, document, text_lines);
    return true;
}

bool settings_file_or_backup_exists(const std::string& path) {
    return !path.empty() && (path_exists(path) || path_exists(path + ".bak") ||
                             path_exists(settings_save_target(path) + ".bak"));
}

std::string settings_text(const SettingsDocument& document) {
    std::string out;
    auto put = [&out](const std::string& t) {
        for (char c : t) {
            if (c == '\n')
                out += "\r\n";
            else
                out += c;
        }
    };
    for (const auto& [section, entries] : document) {
        out += "[";
        put(section);
        out += "]\r\n";
        for (const auto& [key, value] : entries) {
            put(key);
            out += "=";
            put(value);
            out += "\r\n";
        }
    }
    return out;
}

namespace {

// Notes in `report` (when given) the file that a failed step was about, and
// sets errno to the step's reason; false.
bool failed_at(SaveReport* report, const std::string& file, int reason,
               const std::string& renamed_to = {}, mode_t kind = 0) {
    if (report != nullptr) {
        report->file = file;
        report->renamed_to = renamed_to;
        report->kind = kind;
        report->not_removed = false;
    }
    errno = reason;
    return false;
}

// The same after the side file was written whole: the new settings stay
// in it, which the report notes too.
bool failed_keeping(SaveReport* report, const std::string& side, const std::string& file,
                    int reason, const std::string& renamed_to = {}) {
    if (report != nullptr) report->kept = side;
    return failed_at(report, file, reason, renamed_to);
}

// Clears the name of a side file: a left-over regular file or a link there
// is removed (a link's removal leaves what it leads to alone). False when
// something stays in the way: a file of another kind (a folder, a device, a
// FIFO), which is never removed or replaced (errno EEXIST, its kind in the
// report), or one that cannot be removed (an immutable file, a folder that
// may not be changed), which the report names with the reason. A name that
// cannot even be looked up (a folder that may not be searched) is a failure
// at that name, but nothing is in the way.
bool clear_side_name(const std::string& name, SaveReport* report) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return failed_at(report, name, errno);
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return failed_at(report, name, EEXIST, {}, st.st_mode & S_IFMT);
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    failed_at(report, name, errno);
    if (report != nullptr) report->not_removed = true;
    return false;
}

// Notes that the save stopped before the name saved to changed; false, with
// errno kept.
bool failed_untouched(SaveReport* report) {
    if (report != nullptr) report->untouched = true;
    return false;
}

// The side file could not be made or written whole (`step`), which the
// report notes with the side file's name; false, with errno kept. A folder
// that is missing, or a file in the path where a folder should be, is the
// name saved to's own fault, which the report leaves to errno, as a copy
// tells it.
bool side_failed(SaveReport* report, const std::string& side, const char* step) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    failed_at(report, side, errno);
    if (report != nullptr) report->could_not_be = step;
    return false;
}

// Writes the text into what `path` opens as it stands (a device, a FIFO,
// a pipe's descriptor link; `regular`: a regular file that only a
// descriptor's link names, which is emptied first, as a copy into it
// does): no side file, no backup, nothing renamed or removed.
bool write_in_place(const std::string& path, const std::string& text, bool regular,
                    SaveStepHook on_step) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : 0));
    if (fd < 0) return false;
    bool ok = write_all(fd, text);
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    save_step(on_step, "write in place");
    errno = reason;
    return ok;
}

// Writes the text into the open file that the descriptor's link `link`
// stands for. This process's own descriptor, open for writing, is written
// where it stands: at its offset (at the end when it appends), with what
// the file held before and what comes after left as it is, and it stays
// open, so that /dev/stdout on `>> file` adds the settings to the file.
// Another process's descriptor, or one not open for writing, is opened
// through the link (write_in_place).
bool write_descriptor(const std::string& link, const std::string& text, bool regular,
                      SaveStepHook on_step) {
    const int fd = own_descriptor(link);
    const int flags = fd >= 0 ? ::fcntl(fd, F_GETFL) : -1;
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
        return write_in_place(link, text, regular, on_step);
    // What the program's own streams hold goes first.
    if (fd == STDOUT_FILENO) std::fflush(stdout);
    if (fd == STDERR_FILENO) std::fflush(stderr);
    const bool ok = write_all(fd, text);
    const int reason = ok ? 0 : errno;
    save_step(on_step, "write in place");
    errno = reason;
    return ok;
}

// The side file of a save over an existing file gets that file's owner
// (where the process may give it) and mode before it holds anything, as an
// editor's safe save keeps them. The set-user and set-group bits stay only
// with the owner kept.
void keep_owner_and_mode(int fd, const struct stat& old) {
    struct stat now {};
    bool same_owner =
        ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!same_owner) same_owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    // Where the owner may not be given, the group may still be; a file
    // system without modes keeps its own.
    if (!same_owner && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) errno = 0;
    if (::fchmod(fd, old.st_mode & (same_owner ? 07777 : 0777)) != 0) errno = 0;
}

constexpr int kMostCutSideNames = 100;

// Makes the side file and opens it for writing: "<target>.NEW" (after a
// left-over one), created exclusively, so that the save never writes
// through somebody else's file (a link planted after the name was cleared).
// Where that name is too long for the folder (a target's name of 252 to 255
// bytes), the target's name is cut to make room, and "~2.NEW", "~3.NEW" ...
// follow it when the name is taken: such a name may be any file's, so
// nothing that has it is ever removed. `side` receives the name; -1 when
// none could be made (the report says why).
int make_side_file(const std::string& target, const struct stat* old, std::string& side,
                   SaveReport* report) {
    const mode_t mode = old != nullptr ? 0600 : 0666;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    bool cut = false;
    side = name_beside(target, ".NEW", cut);
    if (!cut) {
        if (!clear_side_name(side, report)) return -1;
        const int fd = ::open(side.c_str(), kFlags, mode);
        if (fd < 0) side_failed(report, side, "made");
        return fd;
    }
    const std::string first = side;
    for (int n = 1; n <= kMostCutSideNames; ++n) {
        if (n > 1) side = name_beside(target, "~" + std::to_string(n) + ".NEW", cut);
        if (side == target) continue;
        const int fd = ::open(side.c_str(), kFlags, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            side_failed(report, side, "made");
            return -1;
        }
    }
    failed_at(report, first, EEXIST);
    return -1;
}

// Makes the side file (make_side_file, which names it in `side`) and
// writes the text into it, on the disk before any name points at it: a
// power loss after the renames must not leave a name for an empty file.
// `old`: the target's status when it exists, else null.
bool write_side_file(const std::string& target, std::string& side, const std::string& text,
                     const struct stat* old, SaveReport* report, SaveStepHook on_step) {
    const int fd = make_side_file(target, old, side, report);
    if (fd < 0) return false;
    if (old != nullptr) keep_owner_and_mode(fd, *old);
    bool ok = write_all(fd, text);
    save_step(on_step, "write side file");
    ok = ok && ::fsync(fd) == 0;
    save_step(on_step, "sync side file");
    int reason = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        ::unlink(side.c_str());
        errno = reason;
        side_failed(report, side, "written");
    }
    return ok;
}

// A file of more than one name (hard links) is written in place once the
// new settings are whole in the side file, as editors' safe saves do, so
// that every name still leads to it; the side file then goes. Room for the
// new text is taken first, so that a full disk stops the save before any
// byte of the file changes. When the file cannot be written (it may not be,
// or a write fails), the new settings stay in the side file.
bool rewrite_linked_file(const std::string& target, const std::string& side,
                         const std::string& text, SaveReport* report, SaveStepHook on_step) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failed_keeping(report, side, target, errno);
        return failed_untouched(report);
    }
    const auto size = static_cast<off_t>(text.size());
    int reason = 0;
    if (size > 0 && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        reason = errno;
    if (reason != 0) {
        // Not a byte of the file has changed.
        ::close(fd);
        failed_keeping(report, side, target, reason);
        return failed_untouched(report);
    }
    if (!write_all(fd, text) || ::ftruncate(fd, size) != 0) reason = errno;
    save_step(on_step, "write in place");
    if (reason == 0 && ::fsync(fd) != 0) reason = errno;
    if (::close(fd) != 0 && reason == 0) reason = errno;
    if (reason != 0) return failed_keeping(report, side, target, reason);
    save_step(on_step, "sync in place");
    ::unlink(side.c_str());
    save_step(on_step, "remove side file");
    return true;
}

// Notes in the report an owner or group of the replaced file that the new
// one did not get.
void note_owner(SaveReport* report, const std::string& target, const struct stat& old) {
    struct stat now {};
    if (report == nullptr || ::lstat(target.c_str(), &now) != 0) return;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return;
    report->owner_not_kept = true;
    report->old_owner = old.st_uid;
    report->old_group = old.st_gid;
    report->new_owner = now.st_uid;
    report->new_group = now.st_gid;
}

// Replaces the regular file `target` (or makes it) through "<target>.NEW"
// and "<target>.bak", as safe_save describes.
bool replace_file(const std::string& target, const std::string& text, SaveReport* report,
                  SaveStepHook on_step) {
    struct stat st {};
    const bool had_target = ::lstat(target.c_str(), &st) == 0;
    if (had_target && !S_ISREG(st.st_mode)) {
        errno = ENOTSUP;
        return false;
    }
    // As a copy would, the save refuses a file that its user may not write
    // (its mode, an immutable file), though the folder would let the
    // renames replace it.
    if (had_target && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failed_untouched(report);
    std::string side;
    if (!write_side_file(target, side, text, had_target ? &st : nullptr, report, on_step))
        return failed_untouched(report);
    // From here on the new settings are whole in the side file: a step that
    // fails leaves them there, beside the old file.
    if (had_target && st.st_nlink > 1)
        return rewrite_linked_file(target, side, text, report, on_step);
    // A name without room for ".bak" has no backup: the side file is
    // renamed over the old file at once, which the name never lacks.
    bool no_room = false;
    const std::string bak = name_beside(target, ".bak", no_room);
    const bool backup = had_target && !no_room;
    if (backup) {
        if (!clear_side_name(bak, report)) {
            if (report != nullptr) report->kept = side;
            return failed_untouched(report);
        }
        if (::rename(target.c_str(), bak.c_str()) != 0) {
            failed_keeping(report, side, target, errno, bak);
            return failed_untouched(report);
        }
        save_step(on_step, "rename old to backup");
    }
    if (::rename(side.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        // Put the old file back: the settings' own name is never left empty.
        const bool back = !backup || ::rename(bak.c_str(), target.c_str()) == 0;
        failed_keeping(report, side, side, reason, target);
        if (back) failed_untouched(report);
        return false;
    }
    save_step(on_step, "rename side file");
    if (had_target) note_owner(report, target, st);
    // The new name is durable before the backup goes: until then the reader
    // finds the old settings in the backup.
    if (!sync_folder_of(target, on_step)) return false;
    if (!no_room) {
        ::unlink(bak.c_str());
        save_step(on_step, "remove backup");
    }
    return true;
}

}  // namespace

std::string settings_save_target(const std::string& path) {
    const std::string target = link_destination(path);
    return target.empty() ? path : target;
}

bool safe_save(const std::string& path, const std::string& text, SaveStepHook on_step,
               SaveReport* report) {
    if (report != nullptr) *report = SaveReport{};
    struct stat named {};
    const bool named_exists = ::stat(path.c_str(), &named) == 0;
    if (!named_exists && errno != ENOENT) return false;  // a loop of links, a file as folder
    if (named_exists && S_ISDIR(named.st_mode)) {
        errno = EISDIR;
        return false;
    }
    const std::string target = link_destination(path);
    if (target.empty()) return false;
    // A name of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
    // is that descriptor, never the name of the file it has open.
    if (named_exists && is_descriptor_link(target))
        return write_descriptor(target, text, S_ISREG(named.st_mode), on_step);
    if (named_exists && !S_ISREG(named.st_mode)) return write_in_place(path, text, false, on_step);
    if (!named_exists) {
        // A link that leads nowhere is refused, as the audio output refuses
        // it: the name it gives is not made.
        if (target != path) {
            errno = ENOENT;
            return false;
        }
        return replace_file(path, text, report, on_step);
    }
    // Through links, the file they lead to is replaced, beside it. A link
    // whose name leads to another file than the one it opens (one of the
    // process file system's own) is written in place.
    struct stat there {};
    if (target != path && (::stat(target.c_str(), &there) != 0 || there.st_dev != named.st_dev ||
                           there.st_ino != named.st_ino))
        return write_in_place(path, text, true, on_step);
    return replace_file(target, text, report, on_step);
}

// ------------------------------------------------------------ writer

namespace {

bool is_pnr_export_group(int32_t g) {
    return g == kSectionRepair || g == kGroupAudio || g == kGroupAudioFm ||
           g == kGroupAllSettings || g == kGroupConfiguration || g == kSectionDehummer ||
           g == kGroupRepair || g == kGroupDeclipperToRepairEnd;
}

constexpr int32_t kPnExtern = 2878;

}  // namespace

bool ParameterSet::write_settings_file(const std::string& path, int32_t group, bool skip_remote,
                                       SaveReport* report) {
    const bool with_profiles = is_pnr_export_group(group);
    if (with_profiles && hooks_.pnr_data_present) {
        if (auto* b = parameter_as<BoolParameter>(get(kPnExtern)))
            b->set_value(*hooks_.pnr_data_present);
    }
    SettingsDocument doc;
    GroupRange r = group_range(group);
    for (int32_t pos = r.from; pos < r.to; ++pos) {
        Parameter* p = at(pos);
        if (!p->is_saved()) continue;
        if (skip_remote && p->is_remote_settable()) continue;
        const int n = p->value_count();
        const char* t0 = p->value_text(0);
        if (n < 1 || !t0) continue;
        std::string name0 = p->value_name(0);
        std::string entry = t0;
        std::string previous = name0;
        for (int i = 1; i < n; ++i) {
            std::string name_i = p->value_name(i);
            if (name_i.compare(0, kNameSize, previous, 0, kNameSize) == 0) continue;
            previous = name_i;
            const char* ti = p->value_text(i);
            if (!ti) continue;
            entry += "\n" + name_i + "=" + ti;
        }
        doc[p->section_name()][name0] = entry;
    }
    if (with_profiles && hooks_.pnr_data_present && *hooks_.pnr_data_present &&
        hooks_.noise_profiles) {
        write_noise_profiles(hooks_.noise_profiles, doc);
    }
    return safe_save(path, settings_text(doc), nullptr, report);
}

// ------------------------------------------------------------ import

namespace {

constexpr int32_t kMbEnEqBf = 92, kAgBands = 254, kLdEnab = 539, kLdVal = 8;
constexpr int32_t kLdBsClSt = 311, kLdBsDeMx = 546, kMb3FlatOld = 1866, kMb3FlatNew = 2480;
constexpr int32_t kLdBsSlop = 2880, kFmEnab = 109, kLdBsEnab = 420;
constexpr int32_t kXpSmRFirst = 2414, kXpSmRLast = 2422;

bool present(const SettingsDocument& d, const char* section, const char* key) {
    auto s = d.find(section);
    return s != d.end() && s->second.count(key) != 0;
}

bool missing_or_empty(const SettingsDocument& d, const char* section, const char* key) {
    return settings_lookup(d, section, key, "").empty();
}

float float_value(ParameterSet& set, int32_t id, bool& ok) {
    auto* f = parameter_as<FloatParameter>(set.get(id));
    ok = f != nullptr;
    return f ? f->get_value() : 0.0f;
}

void set_float(ParameterSet& set, int32_t id, float v) {
    if (auto* f = parameter_as<FloatParameter>(set.get(id))) {
        if (std::isfinite(v)) f->set_value(v);
    }
}

bool bool_on(ParameterSet& set, int32_t id) {
    auto* b = parameter_as<BoolParameter>(set.get(id));
    return b && b->value() != 0;
}

// The composite clip's L-R asymmetry rides on the composite's quadrature
// insert, which only the double-sideband composite carries: with single
// sideband on (and a sideband type other than the first) the asymmetry
// does nothing. The reader says so, as it says values outside their
// range; true when it did.
constexpr int32_t kCompossb = 2153, kCompssbt = 2156, kCompq = 4014;

bool tell_if_asymmetry_under_single_sideband(ParameterSet& set) {
    auto* type = parameter_as<ListParameter>(set.get(kCompssbt));
    if (!bool_on(set, kCompq) || !bool_on(set, kCompossb) || type == nullptr ||
        type->selected_value() == 0)
        return false;
    std::fprintf(stderr,
                 "Settings: [BS412] Composite clipping - Allow L-R asymmetry=1 does nothing with "
                 "Composite clipping - Single Side Band mode=1: the asymmetry rides only on the "
                 "double-sideband composite\n");
    return true;
}

struct AffinityDefault {
    const char* list_name;
    int32_t mask_id;
    int32_t list_id;
};
constexpr AffinityDefault kAffinityDefaults[] = {
    {"Affinity Processing main - list", 4066, 4058},
    {"Affinity Processing secondary - list", 4082, 4074},
    {"Affinity GUI - list", 2854, 3009},
    {"Affinity Server - list", 2855, 3010},
};

// ---- the conversions of older files' entries

// What one conversion reads and writes: the parameters (already holding the
// document's values when it runs after them) and the document itself.
struct LegacyInput {
    ParameterSet& set;
    const SettingsDocument& doc;
};

// The groups whose import converts an entry: the whole settings or the
// processing (`Legacy`), or those and one section besides.
enum class LegacyScope : uint8_t {
    Legacy,
    LegacyOrAgc,
    LegacyOrClipping,
    LegacyOrZadozer,
    Configuration
};

bool imports_legacy(int32_t g) {
    return g == kGroupAudio || g == kGroupAudioFm || g == kGroupAllSettings ||
           g == kGroupConfiguration || g == kSectionProcessing || g == kGroupProcessing;
}

bool in_scope(LegacyScope scope, int32_t g) {
    switch (scope) {
        case LegacyScope::Legacy: return imports_legacy(g);
        case LegacyScope::LegacyOrAgc: return imports_legacy(g) || g == kSectionAgc;
        case LegacyScope::LegacyOrClipping:
            return imports_legacy(g) || g == kSectionLimitClip || g == kSectionClipper;
        case LegacyScope::LegacyOrZadozer: return imports_legacy(g) || g == kSectionZadozer;
        case LegacyScope::Configuration: return g == kGroupConfiguration;
    }
    return false;
}

// "Equalize before multiband-compression" became "Equalize after multiband
// compression": the old switch, inverted.
void equalize_before_to_after(const LegacyInput& in) {
    const std::string old = settings_lookup(in.doc, "Multiband Compressor",
                                            "Equalize before multiband-compression", "");
    auto* after = parameter_as<BoolParameter>(in.set.get(kMbEnEqBf));
    if (after == nullptr) return;
    if (old == "0")
        after->set_value_text(0, "1");
    else if (old == "1")
        after->set_value_text(0, "0");
}

// "Dual band" and "Third band" became "Number of AGC bands".
void band_switches_to_band_count(const LegacyInput& in) {
    const std::string dual = settings_lookup(in.doc, "Pre Compressor", "Dual band", "");
    const std::string third = settings_lookup(in.doc, "Pre Compressor", "Third band", "");
    Parameter* bands = in.set.get(kAgBands);
    if (bands == nullptr) return;
    if (dual == "0")
        bands->set_value_text(0, "1");
    else if (dual == "1")
        bands->set_value_text(0, third == "1" ? "3" : "2");
}

// An affinity mask given without its list selects the list's mask entry.
void affinity_lists_follow_masks(const LegacyInput& in) {
    for (const auto& a : kAffinityDefaults) {
        if (!missing_or_empty(in.doc, "Vantrel Configuration", a.list_name)) continue;
        auto* mask = parameter_as<IntParameter>(in.set.get(a.mask_id));
        auto* list = parameter_as<ListParameter>(in.set.get(a.list_id));
        if (mask && list && mask->value() != 4294967295LL) list->select_value(1023);
    }
}

// The files that name the extra loudness drive are those written before
// the entries below existed.
bool names_extra_loudness(const SettingsDocument& doc) {
    return !missing_or_empty(doc, "Common", "Extra loudness");
}

// Extra loudness had no switch of its own: a drive above 1 was on.
void extra_loudness_switch_from_drive(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !missing_or_empty(in.doc, "Common", "Extra loudness - Enabled"))
        return;
    bool ok;
    const float v = float_value(in.set, kLdVal, ok);
    if (auto* b = parameter_as<BoolParameter>(in.set.get(kLdEnab)); b && ok) b->set_value(v > 1.0f);
}

// The fallback clipping level follows the strict clipping level.
void fallback_clipping_from_strict(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !present(in.doc, "Common",
                 "Extra loudness - New Bass Protection - Strict clipping - Never dynamically "
                 "raise bass level above") ||
        !missing_or_empty(in.doc, "Common",
                          "Extra loudness - New Bass Protection - Delay clipping - Fallback "
                          "clipping level"))
        return;
    bool ok;
    const float h = float_value(in.set, kLdBsClSt, ok);
    if (ok) set_float(in.set, kLdBsDeMx, std::fmax(h, std::fmin(0.5f * h + 0.5f, h + 0.2f)));
}

// "Flat frequency response" on its newer scale: 0.76 times the square root
// of the old value, the inverse of the old value the multiband list derives
// from the new one, (new / 0.76)^2.
void flat_response_to_new_scale(const LegacyInput& in) {
    if (!names_extra_loudness(in.doc) ||
        !present(in.doc, "Multiband Compressor 3", "Flat frequency response") ||
        !missing_or_empty(in.doc, "Multiband Compressor 3", "Flat frequency response new"))
        return;
    bool ok;
    const float v = float_value(in.set, kMb3FlatOld, ok);
    if (ok) set_float(in.set, kMb3FlatNew, std::sqrt(v) * 0.76f);
}

// Without its smooth-slope entry the engine's byte takes the slope switch
// where the FM transmitter, extra loudness and bass protection are all on.
void smooth_slope_from_switches(const LegacyInput& in) {
    uint8_t* flag = in.set.hooks().smooth_slope_flag;
    if (!names_extra_loudness(in.doc) || flag == nullptr ||
        !missing_or_empty(in.doc, "Common", "Extra loudness - New Bass Protection - Smooth Slope"))
        return;
    const bool all_on =
        bool_on(in.set, kFmEnab) && bool_on(in.set, kLdEnab) && bool_on(in.set, kLdBsEnab);
    *flag = all_on ? uint8_t(bool_on(in.set, kLdBsSlop)) : 0;
}

// The subtraction's values were once written with the other sign.
void subtract_values_positive(const LegacyInput& in) {
    for (int32_t id = kXpSmRFirst; id <= kXpSmRLast; ++id) {
        auto* f = parameter_as<FloatParameter>(in.set.get(id));
        if (f && f->get_value() < -0.09f) f->set_value(-f->get_value());
    }
}

// The entries of older files that the conversions read although no item
// of today carries them.
struct OldEntry {
    const char* section;
    const char* key;
};
constexpr OldEntry kOldEntries[] = {
    {"Multiband Compressor", "Equalize before multiband-compression"},
    {"Pre Compressor", "Dual band"},
    {"Pre Compressor", "Third band"},
};

int32_t old_entries_named(const SettingsDocument& doc) {
    int32_t n = 0;
    for (const OldEntry& e : kOldEntries) n += present(doc, e.section, e.key) ? 1 : 0;
    return n;
}

struct LegacyConversion {
    // Before the document's values are read, so that a newer entry the
    // document also holds wins; else after, from the values read.
    bool before_values;
    LegacyScope scope;
    void (*convert)(const LegacyInput&);
};

// In the order they are applied (the smooth slope reads the extra loudness
// switch that the drive may have set).
constexpr LegacyConversion kLegacyConversions[] = {
    {true, LegacyScope::Legacy, equalize_before_to_after},
    {true, LegacyScope::LegacyOrAgc, band_switches_to_band_count},
    {false, LegacyScope::Configuration, affinity_lists_follow_masks},
    {false, LegacyScope::LegacyOrClipping, extra_loudness_switch_from_drive},
    {false, LegacyScope::LegacyOrClipping, fallback_clipping_from_strict},
    {false, LegacyScope::LegacyOrClipping, flat_response_to_new_scale},
    {false, LegacyScope::LegacyOrClipping, smooth_slope_from_switches},
    {false, LegacyScope::LegacyOrZadozer, subtract_values_positive},
};

void convert_legacy_entries(bool before_values, int32_t g, const LegacyInput& in) {
    for (const LegacyConversion& c : kLegacyConversions) {
        if (c.before_values == before_values && in_scope(c.scope, g)) c.convert(in);
    }
}

}  // namespace

bool ParameterSet::import_settings_file(bool embedded, const std::string& path, int32_t g,
                                        bool verbose) {
    busy_ = 1;
    for (int k = 0; k < 100 && visibility_running_; ++k) ::usleep(1000);
    SettingsDocument doc;
    int32_t text_lines = 0;
    if (!read_settings_file(embedded, path, doc, &text_lines)) {
        last_import_ = ImportFindings{};
        busy_ = 0;
        return false;
    }
    import_settings_document(doc, g, verbose);
    last_import_.text_lines = text_lines;
    return true;
}

namespace {

// Says the value just read, as the verbose load lists it.
void list_value(Parameter& p, int i, int n) {
    if (i == 0) std::fprintf(stderr, "%s:%s = ", p.section_name(), p.value_name(0));
    auto* s = parameter_as<StringParameter>(&p);
    if (!(s && s->masked())) {
        const char* now = p.value_text(i);
        std::fputs(now ? now : "", stderr);
    }
    std::fputs(i + 1 < n ? "  " : "\n", stderr);
}

// The values of a group that a document names, read into their rows.
struct DocumentValues {
    std::vector<NamedValue> named;  // as the document gives them, each name once
    int32_t named_count = 0;        // every value it names, a name shared by points each time
};

// Every saved value takes the document's text, or its own text where the
// document does not name it. The items of a section come one after the
// other, so the document's section is looked up once per run of them. A
// list whose table other settings choose takes the table of the values
// read so far first (they come before it).
DocumentValues read_document_values(ParameterSet& set, const SettingsDocument& doc, int32_t g,
                                    bool verbose) {
    DocumentValues out;
    GroupRange r = set.group_range(g);
    std::string section;
    const SettingsDocument::mapped_type* entries = nullptr;
    bool section_known = false;
    std::string key;
    std::string previous_key;
    std::string text;
    for (int32_t pos = r.from; pos < r.to; ++pos) {
        Parameter* p = set.at(pos);
        if (!p->is_saved()) continue;
        auto* list = parameter_as<ListParameter>(p);
        if (list != nullptr) list->take_table_by_rule(set);
        const int n = p->value_count();
        for (int i = 0; i < n; ++i) {
            const char* current = p->value_text(i);
            if (!current) continue;
            text.assign(current);
            if (!section_known || section != p->section_name()) {
                section.assign(p->section_name());
                auto found = doc.find(section);
                entries = found == doc.end() ? nullptr : &found->second;
                section_known = true;
            }
            bool named_here = false;
            bool same_name = false;
            if (entries != nullptr) {
                key.assign(p->value_name(i));
                same_name = i > 0 && key == previous_key;
                previous_key = key;
                auto named = entries->find(key);
                named_here = named != entries->end();
                if (named_here) {
                    text = named->second;
                    ++out.named_count;
                }
            }
            const bool tell = named_here && !same_name;
            if (!take_value_text(*p, i, text.c_str(), tell)) continue;
            if (tell) {
                const bool listed = list != nullptr && list->has_entry_text(text.c_str());
                out.named.push_back(NamedValue{p, i, text, std::string(), listed});
            }
            if (verbose) list_value(*p, i, n);
        }
    }
    return out;
}

}  // namespace

void ParameterSet::import_settings_document(const SettingsDocument& doc, int32_t g, bool verbose) {
    busy_ = 1;
    last_import_ = ImportFindings{};
    if (imports_legacy(g)) last_import_.named_values = old_entries_named(doc);
    const bool full = g == kGroupAudio || g == kGroupAudioFm || g == kGroupAllSettings ||
                      g == kGroupConfiguration;
    const bool pnr = g == kSectionDehummer || full || g == kSectionRepair || g == kGroupRepair;
    if (pnr) {
        if (auto* b = parameter_as<BoolParameter>(get(kPnExtern))) b->set_value(0);
    }
    const LegacyInput legacy_input{*this, doc};
    convert_legacy_entries(true, g, legacy_input);
    DocumentValues values = read_document_values(*this, doc, g, verbose);
    last_import_.named_values += values.named_count;
    convert_legacy_entries(false, g, legacy_input);
    // What the rows made of the document, older entries converted: a value
    // the load's rules change from here on is told with what it becomes.
    for (NamedValue& n : values.named) {
        const char* read = n.parameter->value_text(n.element);
        n.read = read != nullptr ? read : "";
    }
    if (in_scope(LegacyScope::LegacyOrAgc, g)) agc_start_pending_ = 1;

    // The noise-reduction profiles come with a file that says it has them.
    if (pnr && bool_on(*this, kPnExtern) && hooks_.noise_profiles) {
        read_noise_profiles(doc, hooks_.noise_profiles);
        if (hooks_.pnr_data_present) *hooks_.pnr_data_present = 1;
        if (hooks_.pnr_loaded_flags) hooks_.pnr_loaded_flags[0] = hooks_.pnr_loaded_flags[1] = 1;
    }

    if (hooks_.set_all_default_crossovers) hooks_.set_all_default_crossovers(*this, false);
    apply_to_state();
    update_visibility(true);
    update_enabled();
    // The values as the load ends with them: what the settings places hold,
    // which the program reads back into the rows right after every load.
    // Reading them here already (the same pass, so nothing else changes)
    // lets the lines tell them: the visibility pass's rules may move a row
    // for a moment (the ordering of the centre frequencies raises the bands
    // above one set too high) without the places taking it, and what the
    // run uses and an export writes is what they hold. Ranges that depend
    // on other values (the post amplifier's on its 0 dB limit) are settled
    // now too.
    read_from_state();
    for (const NamedValue& n : values.named) tell_if_not_as_written(n);
    // Once a run: the parameter set is the run's, and a later import of the
    // same run (a settings file read again) does not repeat it.
    if (asymmetry_told_ == 0 && tell_if_asymmetry_under_single_sideband(*this)) asymmetry_told_ = 1;
    busy_ = 0;
}

bool write_all_settings(ParameterSet& set, const std::string& path, SaveReport* report) {
    return set.write_settings_file(path, kGroupConfiguration, false, report);
}

bool save_settings_file(ParameterSet& set, const std::string& path, bool, SaveReport* report) {
    return write_all_settings(set, path, report);
}

}  // namespace vantrel
