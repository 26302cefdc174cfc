#pragma once
// Settings files: ".kvs" exports, ".kvp" presets and the default settings
// file share one text format of "[section]" lines and "key=value" lines,
// keyed by section and display name. Lines end with CR LF; numbers use the
// "C" form. This file reads them into a document (falling back to the
// backup an interrupted save leaves), turns a document into file text, and
// exports the settings, which the platform's safe save writes
// (platform/safe_save.h). The import into the parameters is
// settings_import.cpp's.

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "params/settings_document.h"

namespace vantrel {

class ParameterSet;
struct SaveReport;

inline constexpr size_t kSettingsLineMax = 65535;
// The largest settings file read, so that every export reads back. The
// settings themselves are at most some 300 KB (3,405 entries, each value at
// its longest: a string at its length limit, a number or list text of at
// most 128 characters). The noise-reduction profiles are the rest: at most
// 2 profiles x 8 channels x 4,608 bins x 3 lines of "Min 4607=" and a
// "%f" value, 28 bytes with CR LF for the largest value the import keeps
// (4294967296.000000), 58 bytes for the longest any float prints (-FLT_MAX):
// 6.2 MB, or 12.9 MB. 16 MiB holds either.
inline constexpr long kSettingsFileMaxBytes = 16L << 20;

// What the reader notes of a text beside the document it makes, for the
// lines the import tells. Lines are counted from 1 at each LF, CR LF or
// lone CR (an over-long line read in pieces keeps its number).
struct SettingsTextNotes {
    // The lines that held anything but blanks.
    int32_t text_lines = 0;
    // A section header line with blanks (spaces or tabs) before its "[":
    // the line as written and the section it was read as.
    struct IndentedHeader {
        int32_t line;
        std::string text;
        std::string section;
    };
    std::vector<IndentedHeader> indented_headers;
    // A line that a header of a known section could be but for a bracket
    // left out or doubled, which the reader's rule reads as another
    // section, or as no header: a header without "]" (read as the empty
    // name), one whose name begins with "[" (after "[[", read as a name
    // that begins with "["), and a line without "=" that does not begin
    // with "[" but ends with "]" (no header: the lines after it stay in the
    // section before it). The line as written, the section it was read as
    // (for a line that is no header, the one it leaves the lines after it
    // in), and the "name=value" lines after it up to the next header.
    struct BracketLine {
        int32_t line;
        std::string text;
        std::string section;
        bool header;  // the reader takes it as a header
        int32_t entry_lines = 0;
    };
    std::vector<BracketLine> bracket_lines;
    // Per section, the number of its "name=value" lines (a key written
    // twice counted twice).
    std::map<std::string, int32_t> entry_lines;
    // Per section, the lines without "=" that hold a ":": the text before
    // the first ":" -> the text after it (a later line replaces an earlier
    // one, as for entries).
    std::map<std::string, SettingsSection> colon_lines;
};

// Parses a file (falling back to "<path>.bak", and for a link to the ".bak"
// beside the file it leads to), or an embedded text, into
// `document`. Only a regular file of at most kSettingsFileMaxBytes is read
// (never a device, a pipe or a folder). One that cannot be read writes
// "Error: Could not open KVS file '%s'\n" to standard error, then, when a
// file of that name (or its backup) is there, a line saying why it was
// refused (too large, not a regular file, the system's reason), then an
// empty line, and returns false. This build carries no embedded texts: every embedded name reads as
// an empty text (true).
// `notes`, when given, receives what the reader notes of the text.
bool read_settings_file(bool embedded, const std::string& name, SettingsDocument& document,
                        SettingsTextNotes* notes = nullptr);

// The next line of an embedded text of `length` characters at `start`,
// from `position` on: copies into `buffer` (room for kSettingsLineMax
// characters and the terminator) up to a CR or LF or kSettingsLineMax
// characters, skips the CR and LF characters that follow, advances
// `position` and returns `buffer`; null once `position` reaches `length`.
const char* next_embedded_line(char* buffer, const char* start, int32_t length, int32_t& position);

// Parses settings text (any of CR LF, LF or CR line ends, a UTF-8 byte-order
// mark at its start skipped) into `document`. A line whose first character
// other than blanks (spaces, tabs) is "[" is a section header: the section
// is the text up to the first "]" after it (anything after that "]" is
// ignored), or the empty name when the line holds no "]". Any other line
// that holds "=" is an entry of the current section, its key all before
// the first "=", blanks included, its value all after it; every other line
// is ignored.
void parse_settings_text(const std::string& text, SettingsDocument& document,
                         SettingsTextNotes* notes = nullptr);

// True when `path` or "<path>.bak" exists (of whatever kind), or the ".bak"
// beside the file the links of `path` lead to.
bool settings_file_or_backup_exists(const std::string& path);

// The file that read_settings_file reads for `path`: the first of `path`,
// "<path>.bak" and the ".bak" beside the file the links of `path` lead to
// that it takes (a regular file it may open, within the bound); when it
// takes none, the first of them that exists (the reader then says why it
// refused it); empty when none exists.
std::string settings_file_to_read(const std::string& path);

// The file text of a document: sections and keys in byte order, CR LF ends
// (a line feed inside a value, as multi-value items join their points,
// becomes CR LF too), no blank lines.
std::string settings_text(const SettingsDocument& document);

// Main's export step: group 10387 (everything up to the end of the
// configuration range) to `path`. The configuration choice is not used:
// both forms write group 10387. False when the file could not be written
// (`report`, when given, says more, as for safe_save: it writes through
// "<path>.NEW" and "<path>.bak").
bool save_settings_file(ParameterSet& set, const std::string& path, bool with_configuration,
                        SaveReport* report = nullptr);
bool write_all_settings(ParameterSet& set, const std::string& path, SaveReport* report = nullptr);

}  // namespace vantrel
