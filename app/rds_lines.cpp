#include "app/rds_lines.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "processor/engine_door.h"
#include "mpx/rds_dynamic_text.h"
#include "mpx/rds_group_builder.h"
#include "mpx/rds_group_scheduler.h"
#include "platform/shown_text.h"

namespace vantrel {

namespace {

std::string as_utf8(uint32_t u) {
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

// What a receiver shows for a Windows-1252 byte of a text, as the console
// writes it: the character, its look-alike or a blank; nothing for the soft
// hyphen, which the texts leave out.
std::string shown_for(uint8_t byte) {
    if (byte == 0xAD) return "";
    return console_character(rds_character_missing(byte) ? rds_character(byte) : byte);
}

// The characters of a text the RDS character set cannot show, each once, as
// the console writes them; empty when there are none. Bytes of a UTF-8
// sequence are left to the line on UTF-8, and the soft hyphen to its own
// line; the RadioText sends its carriage return and line feed as codes.
std::string rds_missing_characters(const std::string& text, bool radiotext) {
    std::string seen;
    std::string named;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = utf8_character_length(text, i); n > 0) {
            i += n;
            continue;
        }
        const char c = text[i++];
        const auto byte = static_cast<uint8_t>(c);
        if (byte == 0xAD || !rds_character_missing(byte) || seen.find(c) != std::string::npos ||
            (radiotext && rds_radiotext_control(byte)))
            continue;
        seen += c;
        named += console_character(byte);
    }
    return named;
}

// Whether a text holds a soft hyphen of its own: one that is not a byte of
// a UTF-8 sequence the line on UTF-8 names (with the Windows-1252 switch
// on; with it off every such byte counts).
bool holds_soft_hyphen(const std::string& text, bool windows1252) {
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = windows1252 ? utf8_character_length(text, i) : 0; n > 0) {
            i += n;
            continue;
        }
        if (static_cast<uint8_t>(text[i++]) == 0xAD) return true;
    }
    return false;
}

// The UTF-8 characters of a text, each once, as the file holds them, with
// what goes out for their bytes read as Windows-1252: `é as "Ã©"`, comma
// separated; empty when there are none.
std::string rds_utf8_characters(const std::string& text) {
    std::vector<std::string> seen;
    std::string named;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_character_length(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        std::string character = text.substr(i, n);
        std::string shown;
        for (std::size_t k = 0; k < n; ++k) shown += shown_for(static_cast<uint8_t>(text[i + k]));
        i += n;
        if (std::find(seen.begin(), seen.end(), character) != seen.end()) continue;
        if (!named.empty()) named += ", ";
        named.append(character).append(" as \"").append(shown).append("\"");
        seen.push_back(std::move(character));
    }
    return named;
}

// "a", "a" and "b", "a", "b" and "c": the texts as sent, each quoted.
std::string quoted_list(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += i + 1 == texts.size() ? " and " : ", ";
        out.append("\"").append(shown_text(texts[i])).append("\"");
    }
    return out;
}

// The characters one segment holds: a PS segment or a RadioText is cut
// there, and the rest is never sent. Told as the other values the load does
// not take as written, with the template as the settings hold it and what
// goes on air in its place: one cycle of the template looked at on the RDS
// clock as the run starts (`start`). The encoder is told what was named, so
// that it names only a cut the run's clock makes later, when that first
// goes on air.
void tell_cut_text(const EngineDoor& door, const std::string& spec, bool ps, std::time_t start,
                   std::FILE* con) {
    const std::vector<std::string> cut =
        RdsGroupScheduler::cut_segments(ps ? 0 : 1, spec.c_str(), [start] { return start; });
    door.note_rds_cuts_told(ps ? 0 : 1, spec, cut, start);
    if (cut.empty()) return;
    std::fprintf(con,
                 "Settings: [FM Transmitter] %s=%s gives a %s longer than the %d characters "
                 "RDS sends as one; used as %s\n",
                 ps ? "RDS PS text" : "RDS RadioText text", shown_text(spec).c_str(),
                 ps ? "PS" : "RadioText", ps ? 8 : 64, quoted_list(cut).c_str());
}

// The lines on the characters of one text or one file it reads: `where` is
// the text's own name, or that and the file it reads. The soft hyphen's
// line comes with the switch off too: every text leaves it out.
void tell_characters(const std::string& where, const std::string& bytes, bool file, bool radiotext,
                     bool windows1252, std::FILE* con) {
    if (holds_soft_hyphen(bytes, windows1252)) {
        std::fprintf(con,
                     "%s holds a soft hyphen (%s): it is left out, as a display shows it only "
                     "where it breaks a word\n",
                     where.c_str(), console_character(0xAD).c_str());
    }
    if (!windows1252) return;
    const std::string missing = rds_missing_characters(bytes, radiotext);
    if (!missing.empty()) {
        std::fprintf(con,
                     "%s holds characters RDS receivers cannot show (%s): they go out as "
                     "look-alikes or blanks\n",
                     where.c_str(), missing.c_str());
    }
    const std::string utf8 = rds_utf8_characters(bytes);
    if (!utf8.empty()) {
        std::fprintf(con,
                     "%s holds text in UTF-8 (%s): %s is read as Windows-1252, so each such "
                     "character goes out as the characters of its bytes\n",
                     where.c_str(), utf8.c_str(), file ? "the file" : "the settings file");
    }
}

}  // namespace

std::string console_character(uint8_t byte) {
    // U+20AC, U+201A, ... for 0x80 to 0x9F (0: none).
    static constexpr uint16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (byte == '\t') return "<tab>";
    if (byte == 0x7F) return "<DEL>";
    if (byte == 0xAD) return "<soft hyphen>";
    uint32_t u = byte;
    if (byte >= 0x80 && byte < 0xA0) u = kHigh[byte - 0x80];
    if (u == 0 || byte < 0x20) {
        // A byte Windows-1252 leaves undefined is no character, and a
        // control character (an escape, a backspace) would act on the
        // console: named by its value, as the file holds it.
        char name[8];
        std::snprintf(name, sizeof name, "<0x%02X>", static_cast<unsigned>(byte));
        return name;
    }
    return as_utf8(u);
}

// With the Windows-1252 switch on: the characters RDS cannot show (a curly
// quotation mark, a dash, a non-breaking space, a control character, DEL), one line per
// text naming it and them, for they go out as look-alikes or blanks; text
// that reads as UTF-8, one line per text naming each such character and
// what goes out for it; and the same for each file the text reads, with
// the characters the file holds now. (The soft hyphen is left out of every
// text, and a line names it, switch or no switch.) Then, switch or no
// switch, a text that gives a PS or a RadioText longer than one holds, on
// the RDS clock at `start`.
void tell_rds_texts(ProcessingEngine& engine, std::time_t start, std::FILE* con) {
    const EngineDoor door(engine);
    RdsTemplates* templates = door.rds_templates();
    if (templates == nullptr || door.chain_settings().fm_encoder.FmEncRds == 0) return;
    const bool windows1252 = door.rds_station().FmRdsLat != 0;
    std::string text(RdsTemplates::kSpecLimit + 1, '\0');
    for (const bool ps : {true, false}) {
        if (ps) {
            templates->copy_ps_spec(text.data(), text.size());
        } else {
            templates->copy_rt_spec(text.data(), text.size());
        }
        const std::string spec(text.c_str());
        const std::string name = ps ? "\"RDS PS text\"" : "\"RDS RadioText text\"";
        tell_characters(name, spec, false, !ps, windows1252, con);
        for (const DynamicText::FileText& f : DynamicText::files_read(spec))
            tell_characters(name + " reads " + shown_text(f.name) + ", which", f.bytes, true, !ps,
                            windows1252, con);
        if (ps || door.rds_station().FmRdsRad != 0) tell_cut_text(door, spec, ps, start, con);
    }
}

void tell_rds_clock_offset(ProcessingEngine& engine, std::time_t start, std::FILE* con) {
    const EngineDoor door(engine);
    if (door.chain_settings().fm_encoder.FmEncRds == 0 || door.rds_station().FmRdsClo == 0) return;
    std::tm local{};
    if (localtime_r(&start, &local) == nullptr) return;
    const long zone = static_cast<long>(local.tm_gmtoff);
    if (zone % 1800 == 0) return;
    const long sent = 1800L * rds_offset_half_hours(zone);
    auto offset = [](long s) {
        const long a = std::labs(s);
        char out[32];
        if (a % 60 != 0) {
            std::snprintf(out, sizeof out, "UTC%c%02ld:%02ld:%02ld", s < 0 ? '-' : '+', a / 3600,
                          a / 60 % 60, a % 60);
        } else {
            std::snprintf(out, sizeof out, "UTC%c%02ld:%02ld", s < 0 ? '-' : '+', a / 3600,
                          a / 60 % 60);
        }
        return std::string(out);
    };
    const long off = zone - sent;
    const long minutes = std::labs(off) / 60;
    const long seconds = std::labs(off) % 60;
    char by[64];
    if (seconds != 0) {
        std::snprintf(by, sizeof by, "%ld min %ld s", minutes, seconds);
    } else {
        std::snprintf(by, sizeof by, "%ld %s", minutes, minutes == 1 ? "minute" : "minutes");
    }
    std::fprintf(con,
                 "The local time is %s, which is not a whole number of half hours: the RDS "
                 "clock-time groups send %s, so receivers show the local time %s %s\n",
                 offset(zone).c_str(), offset(sent).c_str(), by, off > 0 ? "behind" : "ahead");
}

}  // namespace vantrel
