#include "params/settings_file.h"

#include "params/noise_profiles.h"
#include "params/parameter_set.h"
#include "params/value_parameters.h"
#include "platform/safe_save.h"
#include "platform/shown_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Splits a byte stream into lines at CR or LF, at most 65,535 characters
// each, and enters them into a document (and, when asked, what the import
// tells of them into `notes`).
class LineParser {
public:
    LineParser(SettingsDocument& d, SettingsTextNotes* notes) : doc_(d), notes_(notes) {}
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
                // CR LF ends one line, as a lone CR or LF does.
                if (c == '\r' || !after_cr_) ++line_number_;
                after_cr_ = c == '\r';
            } else {
                after_cr_ = false;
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
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) return;
        if (notes_ != nullptr) ++notes_->text_lines;
        // A header may have blanks before its "[": no key of any setting
        // begins with blanks and a "[" (nor with a "["), so such a line can
        // only be the header the user meant, and the entries under it belong
        // to that section. Read as no header, they would go into the section
        // before it and overwrite its values (an indented [Final Limiter]'s
        // "Enabled=0" switching the FM transmitter off). The import tells
        // each such line.
        if (line[first] == '[') {
            const size_t close = line.find(']', first);
            section_ = close == std::string::npos ? std::string()
                                                  : line.substr(first + 1, close - first - 1);
            entry_count_ = nullptr;
            bracket_line_ = -1;
            if (notes_ == nullptr) return;
            if (first > 0) notes_->indented_headers.push_back({line_number_, line, section_});
            const size_t name = section_.find_first_not_of(" \t");
            if (close == std::string::npos || (name != std::string::npos && section_[name] == '['))
                note_bracket_line(line, true);
            return;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            const size_t colon = line.find(':');
            if (notes_ != nullptr && colon != std::string::npos)
                notes_->colon_lines[section_][line.substr(0, colon)] = line.substr(colon + 1);
            if (notes_ != nullptr && line[line.find_last_not_of(" \t")] == ']')
                note_bracket_line(line, false);
            return;
        }
        doc_[section_][line.substr(0, eq)] = line.substr(eq + 1);
        if (notes_ == nullptr) return;
        if (entry_count_ == nullptr) entry_count_ = &notes_->entry_lines[section_];
        ++*entry_count_;
        if (bracket_line_ >= 0)
            ++notes_->bracket_lines[static_cast<size_t>(bracket_line_)].entry_lines;
    }
    // A settings file holds some thirty headers; a text with thousands of
    // such lines is none (random bytes, a recording), and noting them all
    // would take many times the text's own size.
    static constexpr size_t kBracketLinesNoted = 4096;
    void note_bracket_line(const std::string& line, bool header) {
        bracket_line_ = -1;
        if (notes_->bracket_lines.size() >= kBracketLinesNoted) return;
        bracket_line_ = static_cast<int64_t>(notes_->bracket_lines.size());
        notes_->bracket_lines.push_back({line_number_, line, section_, header, 0});
    }

    SettingsDocument& doc_;
    SettingsTextNotes* notes_;
    std::string section_;
    std::string line_;
    size_t at_start_ = 0;  // bytes of the mark seen at the start
    int32_t line_number_ = 1;
    bool after_cr_ = false;           // the last byte was a CR
    int32_t* entry_count_ = nullptr;  // the current section's entry lines, once it has one
    int64_t bracket_line_ = -1;       // the bracket line the entries follow; -1: none
};

bool path_exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The message for a settings file over kSettingsFileMaxBytes (`bytes`: its
// size, or 0 when it grew past the bound while it was read). The bound
// keeps a wrong file (a recording named by mistake) from being read whole
// into memory, and the message says why it was not taken.
std::string too_large(const std::string& path, long long bytes) {
    char held[48] = "";
    if (bytes > 0) std::snprintf(held, sizeof held, "%lld bytes, ", bytes);
    char text_bytes[160];
    std::snprintf(text_bytes, sizeof text_bytes,
                  "' holds %smore than the %ld MiB (%ld bytes) a settings file may hold.", held,
                  kSettingsFileMaxBytes >> 20, kSettingsFileMaxBytes);
    return "'" + shown_text(path) + text_bytes;
}

// Opens a file the reader takes: only a regular file of at most
// kSettingsFileMaxBytes (a device, a pipe or a folder never; a pipe without
// a writer is not waited for). -1 when it is none; `reason` then says why,
// unless the file does not exist.
int open_bounded_file(const std::string& path, std::string& reason) {
    reason.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) reason = "'" + shown_text(path) + "': " + std::strerror(errno) + ".";
        return -1;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        reason = "'" + shown_text(path) + "' is not a regular file.";
        ok = false;
    } else if (ok && st.st_size > kSettingsFileMaxBytes) {
        reason = too_large(path, static_cast<long long>(st.st_size));
        ok = false;
    }
    if (ok) return fd;
    ::close(fd);
    return -1;
}

// Reads a whole settings file into `text`, a file open_bounded_file takes.
// False when it cannot be read; `reason` then says why, unless the file
// does not exist.
bool read_bounded_file(const std::string& path, std::string& text, std::string& reason) {
    const int fd = open_bounded_file(path, reason);
    bool ok = fd >= 0;
    text.clear();
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            ok = errno == EINTR;
            if (!ok) reason = "'" + shown_text(path) + "': " + std::strerror(errno) + ".";
            continue;
        }
        text.append(buf, static_cast<size_t>(n));
        ok = text.size() <=
             static_cast<size_t>(kSettingsFileMaxBytes);  // it may grow while it is read
        if (!ok) reason = too_large(path, 0);
    }
    if (fd >= 0) ::close(fd);
    return ok;
}

}  // namespace

void parse_settings_text(const std::string& text, SettingsDocument& document,
                         SettingsTextNotes* notes) {
    if (notes != nullptr) *notes = SettingsTextNotes{};
    LineParser p(document, notes);
    p.feed(text.data(), text.size());
    p.finish();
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

namespace {

// The files a settings file is read from, in the order they are tried:
// the name, "<name>.bak", and the ".bak" beside the file its links lead to
// (a save through links keeps its backup there).
std::vector<std::string> settings_file_names(const std::string& name) {
    std::vector<std::string> names = {name, name + ".bak"};
    std::string beside_target = file_save_target(name) + ".bak";
    if (beside_target != names[1]) names.push_back(std::move(beside_target));
    return names;
}

// Whether `path` is a file the reader takes (one that then fails to read
// is the only kind it takes and cannot read).
bool readable_settings_file(const std::string& path) {
    std::string reason;
    const int fd = open_bounded_file(path, reason);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

}  // namespace

bool read_settings_file(bool embedded, const std::string& name, SettingsDocument& document,
                        SettingsTextNotes* notes) {
    if (notes != nullptr) *notes = SettingsTextNotes{};
    if (name.empty()) return false;
    if (embedded) return true;  // no embedded texts in this build: an empty text
    std::string text;
    std::string reason;
    std::string backup_reason;
    const std::vector<std::string> names = settings_file_names(name);
    bool read = false;
    for (std::size_t i = 0; i < names.size() && !read; ++i)
        read = read_bounded_file(names[i], text, i == 0 ? reason : backup_reason);
    if (!read) {
        // Why, when a file is there: the named one, else its backup.
        if (reason.empty()) reason = backup_reason;
        std::fprintf(stderr, "Error: Could not open KVS file '%s'\n%s%s\n",
                     shown_text(name).c_str(), reason.c_str(), reason.empty() ? "" : "\n");
        return false;
    }
    parse_settings_text(text, document, notes);
    return true;
}

bool settings_file_or_backup_exists(const std::string& path) {
    if (path.empty()) return false;
    for (const std::string& name : settings_file_names(path)) {
        if (path_exists(name)) return true;
    }
    return false;
}

std::string settings_file_to_read(const std::string& path) {
    if (path.empty()) return "";
    const std::vector<std::string> names = settings_file_names(path);
    for (const std::string& name : names) {
        if (readable_settings_file(name)) return name;
    }
    for (const std::string& name : names) {
        if (path_exists(name)) return name;
    }
    return "";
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

// ------------------------------------------------------------ writer

namespace {

bool is_pnr_export_group(int32_t g) {
    return g == kSectionRepair || g == kGroupAudio || g == kGroupAudioFm ||
           g == kGroupAllSettings || g == kGroupConfiguration || g == kSectionDehummer ||
           g == kGroupRepair || g == kGroupDeclipperToRepairEnd;
}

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

bool write_all_settings(ParameterSet& set, const std::string& path, SaveReport* report) {
    return set.write_settings_file(path, kGroupConfiguration, false, report);
}

bool save_settings_file(ParameterSet& set, const std::string& path, bool, SaveReport* report) {
    return write_all_settings(set, path, report);
}

}  // namespace vantrel
