#pragma once
// The dynamic PS and RadioText templates. A template is a list of parts
// separated by "/"; a part may begin with a timing prefix ended by its first
// ":"; "<", ">" and "|" choose how the part is cut into segments; the rest
// is text with backslash escapes for the local time and date (\T, \D), for
// reading a text file (\R), including a file as template text (\F), a fixed
// current-track message (\W) and, in the RadioText, RadioText Plus tags
// (\+XY ... \-). Each expansion turns the next part into its prefix, its
// text and two marker counts; after the last part the cycle restarts, so
// clock fields and files are read afresh every time a part comes round.
//
// Files named in a template are read only when they are regular files, at
// most 64 KiB each, without blocking; a cycle follows at most 8 includes.
// The work of one expansion is bounded as well: the bytes its files give
// and its file fields (each counted as kFileFieldWork bytes) together stay
// within kExpansionWork, so a template that reads a file again and again
// cannot slow the run; the other escapes do no more work than characters. An expansion that would pass the bound ends there, drops
// the rest of the template's cycle and says so on the console, once per
// text. A malformed template degrades (characters dropped, "-" for an
// unknown clock unit, nothing for an unreadable file); it never fails.

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "mpx/rds_text_buffer.h"

namespace vantrel {

// Where the RDS text code reads the current time (seconds since the epoch):
// the system clock, or the clock of the run that owns the encoder (which
// runs with the groups sent); tests fix it.
using RdsTimeSource = std::function<std::time_t()>;

// One RadioText Plus tag, indexed by its content type (0..63).
struct RtPlusTag {
    int start = -1;               // index of the tagged text in the expanded text; -1 none
    int length = -1;              // 0..64 characters; -1 none
    uint8_t changed = 0;          // start, length or text differ from the previous expansion
    uint8_t active = 0;           // closed in the last expansion
    std::array<char, 64> text{};  // the first `length` characters of the tagged text
};

class DynamicText {
public:
    static constexpr int kPrefixOut = 256;  // characters of the prefix output, terminator included
    static constexpr int kTextOut = 8192;   // characters of the text output, terminator included
    static constexpr int kTagTypes = 64;
    // A template and the files it names come from outside the program, and
    // an expansion runs while the encoder waits for its text: the bounds
    // below (regular files only, of at most 64 KiB, at most 8 includes a
    // cycle, a bounded amount of work per expansion) keep a wrong or hostile
    // template from blocking it, filling memory or including itself without
    // end. What passes a bound is cut there, with a line on the console.
    static constexpr int kMaxFileBytes = 64 * 1024;
    static constexpr int kMaxIncludes = 8;  // per cycle
    // The work one expansion may do, in bytes read from files; a file field
    // that opens a file (\R or \F) counts as kFileFieldWork bytes (opening
    // a file costs about as much as reading a kilobyte of it).
    static constexpr int64_t kExpansionWork = 1 << 20;
    static constexpr int64_t kFileFieldWork = 1024;
    static constexpr const char* kCurrentTrackText =
        "ERROR: CURRENT TRACK INFO IS ONLY AVAILABLE IN THE WINAMP PLUGIN VERSION OF KORVANE "
        "VANTREL";

    explicit DynamicText(bool is_radiotext, RdsTimeSource clock = &default_time);

    // Stores a template (none or empty is stored as one blank); restarts at
    // once only when nothing of the current cycle has been expanded yet.
    void set_spec(const char* text);
    void restart();
    bool text_changed() const { return spec_ != working_; }
    bool segment_ended() const { return ended_at_separator_ != 0; }
    // Expands the next part into `prefix` (kPrefixOut characters) and `text`
    // (kTextOut characters); false when the cycle has no part left.
    bool expand(char* prefix, char* text, int& scroll, int& split_mode);
    // The tag records when the last expansion closed a tag, else none.
    const std::array<RtPlusTag, kTagTypes>* tag_records() const {
        return tag_closed_ != 0 ? &tags_ : nullptr;
    }
    bool whole_spec() const { return whole_spec_ != 0; }
    // What the last expansion did: bytes read from files and file fields
    // that opened a file, and whether it stopped at the work bound.
    int64_t bytes_read() const { return bytes_read_; }
    int64_t file_fields() const { return file_fields_; }
    int64_t work() const { return bytes_read_ + kFileFieldWork * file_fields_; }
    bool hit_work_bound() const { return bound_hit_ != 0; }
    const std::string& spec() const { return spec_; }
    // A text expanded only to see what it gives, never sent, tells nothing
    // on the console (the text on air tells it).
    void keep_quiet() { bound_told_ = 1; }
    void set_time_source(RdsTimeSource clock) { clock_ = clock; }

    // ---- the segment on air, for the RDS readout
    // The fixed default texts of the source's owner: `count` entries, each
    // of the segment width and a terminating zero, numbered from 1.
    struct FixedTexts {
        const char* first = nullptr;
        int32_t count = 0;
    };
    struct Segment {
        const char* text = nullptr;
        int32_t length = 0;
    };
    // The segment the source's group builder sends now (an index below 0:
    // none), given on the multiplex thread after every group; a new index
    // or text raises the change flag.
    void show_segment(int32_t index, const char* text);
    // What the source shows: nothing while it has no current segment; with
    // a fixed-text number of 0 or less the current segment, of the segment
    // width (8 characters, 64 for a RadioText); otherwise fixed text number
    // n of `fixed`, of the same width (nothing when there is no such
    // entry). When `changed` is given, the change flag is taken and cleared
    // into it.
    Segment current_segment(const FixedTexts& fixed, bool* changed);
    void set_fixed_text(int32_t number) { fixed_text_ = number; }
    int32_t fixed_text() const { return fixed_text_; }
    int32_t segment_width() const { return segment_width_; }
    int32_t segment_index() const { return segment_index_; }

    static std::time_t default_time() { return std::time(nullptr); }

    // The files a template reads or includes, by name, as it names them,
    // each with the bytes an expansion would take from it now (control
    // characters left out).
    struct FileText {
        std::string name;
        std::string bytes;
    };
    static std::vector<FileText> files_read(const std::string& spec);

private:
    struct Parse;
    void escape(Parse& p);
    void clock_field(Parse& p, bool date);
    void file_field(Parse& p, char letter);
    void open_tag(Parse& p);
    void close_tag(Parse& p);
    void stop_at_work_bound(Parse& p);

    std::string spec_ = " ";
    uint8_t whole_spec_ = 0;
    std::string working_;
    int position_ = 0;
    uint8_t force_restart_ = 1;
    uint8_t ended_at_separator_ = 0;
    uint8_t is_radiotext_ = 0;
    std::array<RtPlusTag, kTagTypes> tags_{};
    uint8_t tag_closed_ = 0;
    int includes_ = 0;         // file includes followed since the last restart
    int64_t bytes_read_ = 0;   // by the current or last expansion
    int64_t file_fields_ = 0;  // likewise
    uint8_t bound_hit_ = 0;    // the last expansion stopped at the work bound
    uint8_t bound_told_ = 0;   // the console has been told
    RdsTimeSource clock_;
    // The segment on air: written on the multiplex thread, read by the
    // readout, which takes the change flag.
    int32_t segment_index_ = -1;
    int32_t fixed_text_ = 0;
    int32_t segment_width_;
    std::array<char, 65> segment_text_{};
    std::atomic<uint8_t> segment_changed_{0};
    // Storage of the expansion's buffers, so ordinary texts need no heap.
    std::array<char, 256> prefix_storage_{};
    std::array<char, kTextOut> text_storage_{};
    std::string file_bytes_;
};

}  // namespace vantrel
