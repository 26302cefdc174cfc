#pragma once
// Builds the RDS groups of one source: the PS builder sends type 0A groups
// (two PS characters, the alternative-frequency list and the decoder
// identification), the RadioText builder type 2A groups (four RadioText
// characters) opened by the RadioText Plus announcement (3A) and tags (12A),
// and the clock-time builder type 4A groups (Modified Julian Day, UTC time
// and the local offset in half hours). A group is four blocks of 26 bits:
// 16 information bits and a 10-bit checkword with the block's offset word.
//
// Glossary: PI programme identification, PTY programme type, TP/TA traffic
// programme/announcement, DI decoder identification, AF alternative
// frequencies, A/B the RadioText's text-changed flag.

#include <array>
#include <atomic>
#include <cstdint>

#include "mpx/rds_dynamic_text.h"
#include "mpx/rds_text_segments.h"

namespace vantrel {

// The offset words of blocks 1 to 4.
inline constexpr uint32_t kRdsOffsetA = 252;
inline constexpr uint32_t kRdsOffsetB = 408;
inline constexpr uint32_t kRdsOffsetC = 360;
inline constexpr uint32_t kRdsOffsetD = 436;

// The 26-bit block of 16 information bits (higher bits ignored): the bits,
// then the remainder of info x x^10 by x^10 + x^8 + x^7 + x^5 + x^4 + x^3 + 1
// XOR the offset word.
uint32_t rds_checkword(uint32_t info, uint32_t offset);

// The RDS character sent for a Windows-1252 byte: its own, or a look-alike
// (or a blank) for a byte the RDS character set cannot show.
uint8_t rds_character(uint8_t byte);
// Whether the RDS character set cannot show a Windows-1252 byte (the
// control characters and DEL among them).
bool rds_character_missing(uint8_t byte);
// Whether the RadioText sends a control character as its own code: the
// carriage return, which ends the text, and the line feed, a line break.
constexpr bool rds_radiotext_control(uint8_t byte) { return byte == '\r' || byte == '\n'; }
// The local offset a clock-time group sends for a zone `seconds` ahead of
// UTC (behind: negative), in half hours.
int rds_offset_half_hours(long seconds);

// Counts the groups built; the clock of the segment durations.
struct GroupCounter {
    static constexpr double kSecondsPerGroup = 0.087578945;  // 104 bits at 1,187.5 bit/s
    int count = 0;
    void reset() { count = 0; }
    void increment() { ++count; }
    double seconds_since(int start) const {
        const int groups = count - start > 0 ? count - start : 0;
        return (groups + 1) * kSecondsPerGroup;
    }
};

using RdsGroup = std::array<uint32_t, 4>;

// The station data a builder sends; the encoder's setters write it from the
// main thread while the multiplex thread builds, one value at a time.
struct RdsGroupStation {
    static constexpr int kAltFrequencies = 25;
    std::atomic<int32_t> pi{0xFFFF};
    std::atomic<uint8_t> tp{0};
    std::atomic<uint8_t> ta{0};
    std::atomic<int32_t> pty{0};
    std::array<std::atomic<int32_t>, kAltFrequencies> alt_frequency{};
    std::atomic<uint8_t> stereo{1};
    std::atomic<uint8_t> music{1};
    std::atomic<uint8_t> artificial_head{0};
    std::atomic<uint8_t> compressed{0};
    std::atomic<uint8_t> dynamic_pty{0};
    std::atomic<uint8_t> windows1252{1};
};

class RdsGroupBuilder {
public:
    static constexpr int kSourcePs = 0;
    static constexpr int kSourceRadioText = 1;
    static constexpr int kSourceClockTime = 2;
    static constexpr int kNoPosition = 99999;

    void init(int source, TextSegments* model, GroupCounter* counter, RdsTimeSource clock);
    // The sending state as `init` leaves it: no segment yet, the pass count,
    // the A/B flag, the alternative-frequency list and RadioText Plus from
    // their start. The station data, the model and the clock stay.
    void start_afresh();
    // Builds the source's next group; false when the current segment has no
    // group left.
    bool build_group(RdsGroup& group);
    // After a pass over the segment: keeps it while it still owes repeats or
    // air time, else moves to the next; false after the last segment.
    bool next_segment();
    bool at_segment_boundary() const {
        return position == 0 || (model_ != nullptr && position >= model_->width());
    }
    const char* clock_text() const { return clock_text_.data(); }
    // Takes and clears the clock-time text's change byte (the byte after
    // its 64 characters), which every clock-time group sets for display.
    bool take_clock_text_changed() {
        return clock_text_valid_.exchange(0, std::memory_order_acquire) != 0;
    }
    void set_time_source(RdsTimeSource clock) { clock_ = clock; }

    RdsGroupStation station;
    int segment_index = -1;
    int position = kNoPosition;
    int pass_count = 0;
    int segment_start = 0;
    // Set (on the multiplex thread) when the current segment's text changed;
    // `take_text_changed` takes and clears it. (The RDS readout follows the
    // source's DynamicText, which has a change flag of its own.)
    std::atomic<uint8_t> text_changed{0};
    bool take_text_changed() { return text_changed.exchange(0, std::memory_order_acquire) != 0; }
    // The current segment's text as last sent (empty before the first).
    const char* segment_text() const { return last_segment_.data(); }
    int ab_flag = 1;

private:
    uint32_t block2_head(uint32_t type_code) const;
    uint8_t convert(char c) const;
    const char* current_segment();
    bool build_ps(RdsGroup& group);
    bool build_radiotext(RdsGroup& group);
    bool build_rt_plus(RdsGroup& group);
    bool build_clock_time(RdsGroup& group);
    void count_group() { counter_->increment(); }

    int source_ = 0;
    TextSegments* model_ = nullptr;
    GroupCounter* counter_ = nullptr;
    RdsTimeSource clock_ = &DynamicText::default_time;
    std::array<char, 129> last_segment_{};
    // PS: the alternative-frequency list and the next pair in it.
    std::array<int, 52> af_list_{};
    int af_length_ = 0;
    int af_position_ = 0;
    // RadioText.
    std::array<char, 64> last_radiotext_{};
    uint8_t rt_plus_announced_ = 0;
    // RadioText Plus: the item toggle on air and the item it stands for:
    // the tagged characters by content type (a length of -1: the type is
    // not part of the item), and the types the current template cycle has
    // sent.
    bool take_item(const std::array<RtPlusTag, DynamicText::kTagTypes>* tags, const uint32_t* types,
                   int found);
    uint32_t rt_plus_toggle_ = 0;
    std::array<int, DynamicText::kTagTypes> item_length_{};
    std::array<std::array<char, 64>, DynamicText::kTagTypes> item_text_{};
    std::array<uint8_t, DynamicText::kTagTypes> item_seen_{};
    // Clock time, for display: the text and its change byte, set (on the
    // multiplex thread) with every clock-time group and taken by the RDS
    // readout from another thread.
    std::array<char, 64> clock_text_{};
    std::atomic<uint8_t> clock_text_valid_{0};
};

}  // namespace vantrel
