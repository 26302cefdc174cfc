#pragma once
// Turns the RDS station data into the RDS bit stream, one bit at a time for
// the encoder's bit clock. It hands out the bits of the current group; when a
// group is used up it chooses the source that sends next (R - 1 PS groups to
// one RadioText group, R = 8, 4 or 2 as the PS text has been sent more often;
// a clock-time group in the first group of second 0 of each UTC minute), lets
// that source's builder build the group, and when a text source has sent all
// its segments expands its template again and cuts it into segments.
//
// New templates come from the main thread through `set_text`; they wait in a
// hand-over slot that the multiplex thread takes at its next bit, so a
// template is never replaced while it is being expanded.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "mpx/rds_dynamic_text.h"
#include "mpx/rds_group_builder.h"
#include "mpx/rds_text_segments.h"

namespace vantrel {

// Whether the group the encoder sends next goes on air: whether the output
// carries it whole.
using RdsOnAir = std::function<bool()>;

class RdsGroupScheduler {
public:
    static constexpr int kSources = 3;  // 0 PS, 1 RadioText, 2 clock time
    static constexpr int kNoGroup = 9999;

    explicit RdsGroupScheduler(RdsTimeSource clock = &DynamicText::default_time);

    // The next bit of the stream (0 or 1). A source that yields no group
    // gives 0 bits, and the clock goes on.
    int next_bit();
    // A new template for source 0 (PS) or 1 (RadioText); `restart` asks for
    // its cycle to start again at the next segment boundary.
    void set_text(int source, const char* text, bool restart);
    // The clock of the clock-time groups, and the clock of the texts' time
    // fields, the same one when none is given (both set before the first
    // bit; not while bits are taken).
    void set_time_source(RdsTimeSource clock, RdsTimeSource text_clock = nullptr);
    // Where the groups go on air, set before the first bit (not while bits
    // are taken): the first group for which `on_air` holds starts every
    // text's cycle afresh, as the first group of all does (see
    // start_texts_on_air). Without it every group goes on air.
    void set_on_air(RdsOnAir on_air);
    bool take_bit(int& bit);
    bool build(int source);

    RdsGroupBuilder& builder(int source) { return builders_[static_cast<std::size_t>(source)]; }
    const RdsGroupBuilder& builder(int source) const {
        return builders_[static_cast<std::size_t>(source)];
    }
    const TextSegments& model(int source) const { return source == 0 ? ps_model_ : rt_model_; }
    DynamicText& text(int source) { return texts_[static_cast<std::size_t>(source)]; }
    // What text source 0 (PS) or 1 (RadioText) shows now, through its
    // DynamicText (`DynamicText::current_segment`, with `fixed` as its
    // fixed default texts); always true.
    bool text_of(int source, const DynamicText::FixedTexts& fixed, DynamicText::Segment& out,
                 bool* changed);
    const GroupCounter& counter() const { return counter_; }
    bool pending(int source) const { return pending_[static_cast<std::size_t>(source)] != 0; }
    // The segments that one cycle of template `spec` gives source 0 (PS) or
    // 1 (RadioText) longer than the segment width, each as it goes on air
    // (its first 8 or 64 characters), each once, in the order sent; the
    // clock gives the time fields.
    static std::vector<std::string> cut_segments(int source, const char* spec, RdsTimeSource clock);
    // The cut segments (as `cut_segments` gives them) the console has named
    // for template `spec` of source 0 or 1 (main thread, before the first
    // bit), and the RDS clock's time from which groups go on air (those of
    // a priming before it reach no output). While that template is on air,
    // the first other cut segment that goes on air is named once, with the
    // RDS clock's local time, on the standard error stream; later ones are
    // not.
    void note_cuts_told(int source, const std::string& spec, const std::vector<std::string>& cut,
                        std::time_t on_air_from);

    std::atomic<uint8_t> clock_time_enabled{1};
    std::atomic<uint8_t> radiotext_enabled{0};

private:
    struct Handover {
        std::string text;
        bool restart = false;
        bool waiting = false;
        // A waiting template was replaced by a different one: some call in
        // between changed the text, even when the last gives back the one
        // on air.
        bool replaced = false;
    };
    void take_new_texts();
    void start_texts_on_air();
    void apply_text(int source, const char* text, bool restart, bool replaced);
    bool expand_source(int source);
    // Gives a text source's DynamicText the segment its builder sends now.
    void show_segment(int source);
    // Names a cut segment that goes on air now, as `note_cuts_told` says.
    void tell_cut_on_air(int source);
    struct CutsTold {
        std::string spec;               // the template they belong to
        std::vector<std::string> cuts;  // named at the load
        bool told_on_air = false;       // one named since
        std::time_t on_air_from = 0;
    };

    RdsTimeSource clock_;
    RdsOnAir on_air_;
    bool waiting_for_air_ = false;  // no group on air yet, and `on_air_` tells the first
    GroupCounter counter_;
    int last_clock_minute_ = -1;
    std::array<uint8_t, kSources> pending_{};
    TextSegments ps_model_{8, true};
    TextSegments rt_model_{64, false};
    std::array<RdsGroupBuilder, kSources> builders_{};
    std::array<DynamicText, kSources> texts_;
    RdsGroup group_{};
    int block_index_ = kNoGroup;
    int bit_index_ = 0;
    int ps_repeat_ = 0;
    // Expansion outputs, kept here so a bit never needs the stack's 8 KiB.
    std::array<char, DynamicText::kPrefixOut> prefix_{};
    std::array<char, DynamicText::kTextOut> text_{};
    // Templates handed over by the main thread.
    std::mutex handover_mutex_;
    std::atomic<bool> handover_waiting_{false};
    std::array<Handover, 2> handover_{};
    std::mutex cuts_mutex_;
    std::array<CutsTold, 2> cuts_told_{};
    std::array<std::array<char, 65>, 2> last_cut_checked_{};  // the multiplex thread's
};

}  // namespace vantrel
