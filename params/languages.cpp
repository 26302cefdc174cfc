/*
 * Turns lines of key and label, from a built-in text or a file, into a map and rebuilds the labels
 * of a parameter set from it. Loading a language clears the map, fills it from one source and then
 * runs through the set, so an empty map brings the English labels back. Keys are derived from the
 * registered English label, whatever language is active. Applying a translation and writing an
 * entry out share that derivation and must change together.
 */
#include "params/languages.h"

#include "params/parameter_set.h"
#include "params/text_format.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/shown_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

constexpr size_t kLineLimit = 511;
constexpr size_t kLabelLimit = 127;
constexpr const char* kStandardLanguage = "Standard (English)";

// The built-in translations: a few labels of the configuration page each.
struct BuiltinLanguage {
    const char* name;  // with the extension, as the table lists it
    const char* text;  // ".kvl" lines, CR LF
};
// Row order fixes the entry numbers: Dutch is 1, Bulgarian 7, and files of the program folder
// follow from 8. The German text is split before "che" because a hex escape takes in the hex
// digits that follow it, and "c" is one.
constexpr BuiltinLanguage kBuiltinLanguages[] = {
    {"Dutch (Nederlands).kvl",
     "Configuration.0=Configuratie\r\nConfiguration.1=Config\r\nBypass=Omzeilen\r\nLanguage="
     "Taal\r\n"
     "User interface=Gebruikersinterface\r\nPassword protection=Wachtwoordbeveiliging\r\n"
     "Log in=Aanmelden\r\nBand {} frequency.0=Band {} frequentie\r\n"},
    {"French (Francais).kvl",
     "Configuration.0=Configuration\r\nConfiguration.1=Config\r\nBypass=Contourner\r\nLanguage="
     "Langue\r\n"
     "User interface=Interface utilisateur\r\nPassword protection=Protection par mot de passe\r\n"},
    {"German (Deutsch).kvl",
     "Configuration.0=Konfiguration\r\nConfiguration.1=Konfig\r\nBypass=Umgehen\r\nLanguage="
     "Sprache\r\n"
     "User interface=Benutzeroberfl\xE4"
     "che\r\nPassword protection=Passwortschutz\r\n"},
    {"Hungarian (Magyar).kvl",
     "Configuration.0=Be\xE1ll\xEDt\xE1sok\r\nConfiguration.1=Be\xE1ll.\r\nLanguage=Nyelv\r\n"},
    {"Spanish (Espanol).kvl",
     "Configuration.0=Configuraci\xF3n\r\nConfiguration.1=Config\r\nLanguage=Idioma\r\n"
     "User interface=Interfaz de usuario\r\n"},
    {"Russian (Russkij).kvl",
     "Configuration.0=\xCA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFF\r\nConfiguration.1="
     "\xCA\xEE\xED\xF4.\r\n"
     "Language=\xDF\xE7\xFB\xEA\r\n"},
    {"Bulgarian (Balgarski).kvl",
     "Configuration.0=\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8\r\nConfiguration.1=\xCD\xE0\xF1\xF2\xF0."
     "\r\n"
     "Language=\xC5\xE7\xE8\xEA\r\n"},
};

std::string without_extension(const std::string& name) {
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

// A translated text as plain label text: a percent sign stays a percent
// sign when the label is printed.
std::string as_plain_text(const std::string& t) {
    // apply_translation calls this only for labels with a "|", before the format is joined on, so
    // "50%" becomes "50%%" while the format's own conversions stay intact.
    std::string out;
    for (char ch : t) {
        out += ch;
        if (ch == '%') out += '%';
    }
    return out;
}

std::string cut(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// Key base of a label (its text before "|", brace contents removed, braces
// kept) and the brace contents it removed.
void split_label(const char* label, std::string& base, std::string& braces, bool& has_bar) {
    std::string before = label;
    size_t bar = before.find('|');
    has_bar = bar != std::string::npos;
    before = cut(has_bar ? before.substr(0, bar) : before, kLabelLimit);
    base.clear();
    braces.clear();
    bool inside = false;
    for (char ch : before) {
        // "Band {3} frequency" gives base "Band {} frequency" and braces "3", so numbered bands
        // share one translation key. An unclosed "{" sends the rest of the text to braces.
        if (inside) {
            if (ch == '}') {
                inside = false;
                base += ch;
            } else {
                braces += ch;
            }
        } else {
            base += ch;
            if (ch == '{') inside = true;
        }
    }
}

std::string remove_braces(const char* t) {
    std::string out;
    for (const char* p = t; *p; ++p) {
        if (*p != '{' && *p != '}') out += *p;
    }
    return out;
}

std::string replace_all(std::string t, const std::string& what, const std::string& with) {
    // An empty search text matches at any position and the loop would never end. translation_entry
    // relies on this return for labels without brace contents.
    if (what.empty()) return t;
    for (size_t at = t.find(what); at != std::string::npos; at = t.find(what, at + with.size())) {
        t.replace(at, what.size(), with);
    }
    return t;
}

// Variant number a translation key stands for, or -1 when its stem is not
// `base`.
int key_variant(const std::string& key, const std::string& base) {
    // "Configuration.1" against base "Configuration" gives 1, "Bypass" against "Bypass" gives 0. A
    // longer key with a dot before its last character is judged as a variant key only, even when
    // it equals the base.
    if (key.size() > 2 && key[key.size() - 2] == '.') {
        char d = key.back();
        if (key.compare(0, key.size() - 2, base) != 0 || d < '0' || d > '9') return -1;
        return d - '0';
    }
    return key == base ? 0 : -1;
}

}  // namespace

// Fills names_ completely before making any row, because the rows keep c_str() pointers into its
// strings and a growing vector may move them. Nothing may be added to names_ afterwards.
LanguageTable::LanguageTable(const std::string& program_folder) {
    for (const auto& b : kBuiltinLanguages)
        names_.push_back(without_extension(cut(b.name, kLabelLimit)));
    // Only a real program folder is searched: an empty one means this
    // edition has none (never the current or the root folder).
    if (!program_folder.empty()) {
        for (const std::string& f : find_files(program_folder, ".kvl")) {
            if (f.size() > 4) names_.push_back(f.substr(0, f.size() - 4));
        }
    }
    entries_.push_back({0, kStandardLanguage, kStandardLanguage, 0});
    for (size_t r = 0; r < names_.size(); ++r) {
        entries_.push_back({int32_t(r + 1), names_[r].c_str(), names_[r].c_str(), 0});
    }
    // count() subtracts one for this row, so it must stay the last.
    entries_.push_back({0, nullptr, nullptr, 0});
}

const char* LanguageTable::name_of(int32_t value) const {
    if (value < 1 || value >= count()) return nullptr;
    return entries_[size_t(value)].display;
}

void parse_translation_text(const char* text, size_t length, TranslationMap& map) {
    size_t pos = 0;
    while (pos < length) {
        std::string line;
        while (pos < length && text[pos] != '\r' && text[pos] != '\n') {
            // Characters past the limit are dropped but still consumed, so the tail of an overlong
            // line is not taken for a line of its own.
            if (line.size() < kLineLimit) line += text[pos];
            ++pos;
        }
        if (pos < length && text[pos] == '\r') ++pos;
        if (pos < length && text[pos] == '\n') ++pos;
        // Splits at the first "=", so a label may contain that sign but a key cannot.
        size_t eq = line.find('=');
        if (eq != std::string::npos) map[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

bool read_translation_file(const std::string& path, TranslationMap& map) {
    map.clear();
    // Never blocks on a device or pipe and never follows a link: only a
    // regular file of reasonable size is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && size_t(st.st_size) > kTranslationFileLimit) {
        std::fprintf(stderr, "Translation file %s is larger than %zu KB and was not loaded\n",
                     shown_text(path).c_str(), kTranslationFileLimit / 1024);
        ok = false;
    }
    std::string bytes;
    if (ok) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;
            bytes.append(buf, size_t(n));
            // Checked again while reading, because the file can grow after fstat().
            if (bytes.size() > kTranslationFileLimit) {
                ok = false;
                break;
            }
        }
    }
    ::close(fd);
    // Parsing waits until the whole file has been read, so an error halfway leaves the map empty.
    if (ok) parse_translation_text(bytes.data(), bytes.size(), map);
    return ok;
}

void load_translation(ParameterSet& set, TranslationMap& map, const std::string& folder,
                      const char* name) {
    map.clear();
    if (name && *name) {
        const std::string file = cut(std::string(name) + ".kvl", 255);
        bool builtin = false;
        for (const auto& b : kBuiltinLanguages) {
            if (file == b.name) {
                parse_translation_text(b.text, std::strlen(b.text), map);
                builtin = true;
                break;
            }
        }
        // The result can be ignored: a failed read leaves the map empty, and the loop below then
        // sets the English labels.
        if (!builtin && !folder.empty()) read_translation_file(join_path(folder, file), map);
    }
    for (int32_t p = 0; p < set.count(); ++p) apply_translation(*set.at(p), map);
    set.label_cache()[2] = -1;
    set.label_cache()[3] = -1;
}

void apply_translation(Parameter& p, const TranslationMap& map) {
    if (!p.shown()) return;
    // Starts from the registered label, not the working one. Switching from Dutch to Spanish,
    // which has no "Bypass" line, thus brings back "Bypass" instead of keeping "Omzeilen".
    const LabelBlock& registered = p.labels();
    LabelBlock working;
    working.count = registered.count;
    for (int k = 0; k < 4; ++k)
        copy_cut(working.text[k], remove_braces(registered.text[k]).c_str(), kLabelLimit);
    std::string base, braces;
    bool has_bar = false;
    split_label(registered.text[0], base, braces, has_bar);
    for (int u = 0; u < 4; ++u) {
        auto found = map.end();
        // Variant 0 may be written without a number, and that form wins over ".0"; later variants
        // need their number.
        if (u == 0) found = map.find(base);
        if (found == map.end()) found = map.find(base + "." + char('0' + u));
        // The bare lookup also finds a base such as "Mode.1", which reads as variant 1 of "Mode";
        // key_variant refuses it and the English text stays.
        if (found == map.end() || key_variant(found->first, base) != u) continue;
        std::string translated = replace_all(found->second, "{}", braces);
        if (has_bar) {
            translated = as_plain_text(translated);
            std::string reg = registered.text[u];
            size_t bar = reg.find('|');
            // The format comes from the registered label, never from the translation. A variant
            // without a bar counts as format alone: "%.1f" is joined on as "|%.1f".
            std::string format = "|" + (bar == std::string::npos ? reg : reg.substr(bar + 1));
            translated =
                cut(translated, format.size() < kLabelLimit ? kLabelLimit - format.size() : 0) +
                format;
        }
        copy_cut(working.text[u], cut(translated, kLabelLimit).c_str(), kLabelLimit);
        if (u >= 1) {
            // An empty translation ends the variants here: "Key.2=" on a label with three leaves
            // two. Text for a variant beyond the count raises it, so a translation may have more
            // variants than the English label.
            if (found->second.empty()) {
                if (working.count > u) working.count = u;
            } else if (working.count < u + 1) {
                working.count = u + 1;
            }
        }
    }
    p.set_labels(working);
}

bool translation_entry(const Parameter& p, int variant, std::string& key, std::string& text) {
    key.clear();
    text.clear();
    const LabelBlock& registered = p.labels();
    const LabelBlock& working = p.working_labels();
    // Takes the larger count so that a variant the translation dropped still gets a line; its
    // empty text makes apply_translation drop it again.
    const int limit = registered.count > working.count ? registered.count : working.count;
    if (!p.shown() || variant < 0 || variant >= limit || variant >= 4) return false;
    std::string braces;
    bool has_bar = false;
    split_label(registered.text[0], key, braces, has_bar);
    if (working.count > 1 || variant > 0) key += std::string(".") + char('0' + variant);
    if (variant < working.count) {
        std::string w = working.text[variant];
        size_t bar = w.find('|');
        // Undoes the filling in of brace contents: with braces "3", "Band 3 frequency" is written
        // as "Band {} frequency".
        text = replace_all(bar == std::string::npos ? w : w.substr(0, bar), braces, "{}");
    }
    return !key.empty() && key[0] != '%' && key[0] != '-';
}

}  // namespace vantrel
