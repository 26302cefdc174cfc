#include "mpx/rds_group_scheduler.h"

#include "platform/shown_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>

namespace vantrel {

namespace {

// The most work a look at what a template gives does (see cut_segments).
constexpr int64_t kLookWork = 8 * DynamicText::kExpansionWork;

// One expansion of a text source's template cut into its segments: the PS
// words centred, the default time on air 3 s for the PS and 30 s for the
// RadioText.
void load_expansion(TextSegments& model, int source, const DynamicText& text, const char* prefix,
                    const char* body, int scroll, int split_mode) {
    model.load(prefix, body, scroll, split_mode, source == 1 ? 30.0f : 3.0f, text.whole_spec(),
               source == 0);
    model.rt_plus_tags = text.tag_records();
}

}  // namespace

// The members are made in their declaration order, the texts with the
// clock, then the builders pointed at the models: no member reads another
// while it is made, so that order gives the same start as any other.
RdsGroupScheduler::RdsGroupScheduler(RdsTimeSource clock)
    : clock_(clock != nullptr ? clock : &DynamicText::default_time),
      texts_{DynamicText(false, clock_), DynamicText(true, clock_), DynamicText(false, clock_)} {
    builders_[0].init(RdsGroupBuilder::kSourcePs, &ps_model_, &counter_, clock_);
    builders_[1].init(RdsGroupBuilder::kSourceRadioText, &rt_model_, &counter_, clock_);
    builders_[2].init(RdsGroupBuilder::kSourceClockTime, nullptr, &counter_, clock_);
}

bool RdsGroupScheduler::take_bit(int& bit) {
    if (block_index_ >= 4) return false;
    bit = static_cast<int>((group_[static_cast<std::size_t>(block_index_)] >> (25 - bit_index_)) &
                           1u);
    if (++bit_index_ == 26) {
        bit_index_ = 0;
        ++block_index_;
    }
    return true;
}

// A failed build leaves no group (block index 9,999), not the old group at
// block 0: the next bit then chooses a source again instead of sending the
// last group's bits a second time.
bool RdsGroupScheduler::build(int source) {
    block_index_ = 0;
    bit_index_ = 0;
    RdsGroupBuilder& b = builder(source);
    bool built = b.build_group(group_) || (b.next_segment() && b.build_group(group_));
    show_segment(source);
    if (built) return true;
    block_index_ = kNoGroup;
    return false;
}

void RdsGroupScheduler::show_segment(int source) {
    if (source != 0 && source != 1) return;
    const RdsGroupBuilder& b = builder(source);
    texts_[static_cast<std::size_t>(source)].show_segment(b.segment_index,
                                                          model(source).segment(b.segment_index));
    tell_cut_on_air(source);
}

void RdsGroupScheduler::note_cuts_told(int source, const std::string& spec,
                                       const std::vector<std::string>& cut,
                                       std::time_t on_air_from) {
    if (source != 0 && source != 1) return;
    const std::lock_guard<std::mutex> lock(cuts_mutex_);
    cuts_told_[static_cast<std::size_t>(source)] = {spec, cut, false, on_air_from};
}

// The look at the load sees one cycle at the run's start: a clock field
// that later makes the text longer (a two-digit hour, a longer day) gives a
// cut it could not name. Cheap while no cut segment is on air: one flag.
void RdsGroupScheduler::tell_cut_on_air(int source) {
    // A group built before the first one on air: its text never goes on
    // air (see start_texts_on_air).
    if (waiting_for_air_) return;
    const RdsGroupBuilder& b = builder(source);
    const TextSegments& m = model(source);
    if (b.segment_index < 0 || b.segment_index >= m.count() || !m.cut(b.segment_index)) return;
    // Each segment text is looked at once while it stays on air.
    std::array<char, 65>& last = last_cut_checked_[static_cast<std::size_t>(source)];
    const auto width = static_cast<std::size_t>(m.width());
    const char* sent = m.segment(b.segment_index);
    if (std::strncmp(last.data(), sent, width) == 0) return;
    const std::time_t now = clock_();
    const std::lock_guard<std::mutex> lock(cuts_mutex_);
    CutsTold& told = cuts_told_[static_cast<std::size_t>(source)];
    if (now < told.on_air_from) return;  // a group no output carries
    std::memcpy(last.data(), sent, width);
    const DynamicText& text = texts_[static_cast<std::size_t>(source)];
    if (told.spec != text.spec()) told = {text.spec(), {}, false, told.on_air_from};
    if (told.told_on_air) return;
    for (const std::string& named : told.cuts) {
        if (named.compare(0, std::string::npos, sent, width) == 0) return;
    }
    told.told_on_air = true;
    std::tm local{};
    char at[16] = "--:--:--";
    if (localtime_r(&now, &local) != nullptr) {
        std::snprintf(at, sizeof at, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    }
    const bool ps = source == 0;
    std::fprintf(stderr,
                 "Settings: [FM Transmitter] %s=%s gives a %s longer than the %d characters RDS "
                 "sends as one at %s on the RDS clock; used as \"%s\" (later cuts of it are not "
                 "told)\n",
                 ps ? "RDS PS text" : "RDS RadioText text", shown_text(text.spec()).c_str(),
                 ps ? "PS" : "RadioText", m.width(), at,
                 shown_text(std::string_view(sent, ::strnlen(sent, width))).c_str());
}

bool RdsGroupScheduler::text_of(int source, const DynamicText::FixedTexts& fixed,
                                DynamicText::Segment& out, bool* changed) {
    if (source < 0 || source >= kSources) {
        out = {};
        if (changed != nullptr) *changed = false;
        return true;
    }
    out = texts_[static_cast<std::size_t>(source)].current_segment(fixed, changed);
    return true;
}

bool RdsGroupScheduler::expand_source(int source) {
    DynamicText& text = texts_[static_cast<std::size_t>(source)];
    int scroll = 0;
    int split_mode = 0;
    bool ok = text.expand(prefix_.data(), text_.data(), scroll, split_mode);
    if (!ok) {
        text.restart();
        ok = text.expand(prefix_.data(), text_.data(), scroll, split_mode);
    }
    if (!ok) return false;
    load_expansion(source == 0 ? ps_model_ : rt_model_, source, text, prefix_.data(), text_.data(),
                   scroll, split_mode);
    return true;
}

std::vector<std::string> RdsGroupScheduler::cut_segments(int source, const char* spec,
                                                         RdsTimeSource clock) {
    const bool radiotext = source == 1;
    DynamicText text(radiotext, clock);
    text.keep_quiet();
    text.set_spec(spec);
    TextSegments model(radiotext ? 64 : 8, !radiotext);
    auto prefix = std::make_unique<std::array<char, DynamicText::kPrefixOut>>();
    auto body = std::make_unique<std::array<char, DynamicText::kTextOut>>();
    std::vector<std::string> cut;
    int scroll = 0;
    int split_mode = 0;
    // A template whose parts each read files can make one cycle read far
    // more than one expansion may (the encoder spreads that over the parts'
    // time on air): the look stops after the work of eight expansions.
    int64_t work = 0;
    while (work < kLookWork && text.expand(prefix->data(), body->data(), scroll, split_mode)) {
        work += text.work();
        load_expansion(model, source, text, prefix->data(), body->data(), scroll, split_mode);
        for (int i = 0; i < model.count(); ++i) {
            if (!model.cut(i)) continue;
            std::string sent(model.segment(i), static_cast<std::size_t>(model.width()));
            if (std::find(cut.begin(), cut.end(), sent) == cut.end()) cut.push_back(sent);
        }
    }
    return cut;
}

void RdsGroupScheduler::set_time_source(RdsTimeSource clock, RdsTimeSource text_clock) {
    clock_ = clock != nullptr ? std::move(clock) : &DynamicText::default_time;
    const RdsTimeSource texts = text_clock != nullptr ? std::move(text_clock) : clock_;
    for (DynamicText& t : texts_) t.set_time_source(texts);
    for (RdsGroupBuilder& b : builders_) b.set_time_source(clock_);
}

void RdsGroupScheduler::set_on_air(RdsOnAir on_air) {
    on_air_ = std::move(on_air);
    waiting_for_air_ = static_cast<bool>(on_air_);
}

// The groups sent before the first one on air (those of the chain's priming
// with silence) reach no output, so that group starts every text as the
// encoder's first group of all does: its cycle from the template's first
// part and that part's first segment, expanded there (its time fields read
// there too), the PS groups' share from its start, and the A/B flag, the
// alternative-frequency list and RadioText Plus from their first state.
// (Left to run on from the groups before, each text's first cycle on air
// lacked what those groups had sent: at 44.1 and 48 kHz the RadioText's
// first segment, four blanks in its place for a whole cycle; at 96 kHz and
// above the PS's first characters; and at every rate the first PS word's
// time on air and the PS groups' share ran from the priming's start.) The
// clock-time groups keep their minute rule: they read the RDS clock, which
// gives the groups no output carries a second before the start.
void RdsGroupScheduler::start_texts_on_air() {
    waiting_for_air_ = false;
    for (int source = 0; source < 2; ++source) {
        texts_[static_cast<std::size_t>(source)].restart();
        TextSegments& m = source == 0 ? ps_model_ : rt_model_;
        m.clear();
        m.rt_plus_tags = nullptr;
        m.starts_cycle = false;
        builders_[static_cast<std::size_t>(source)].start_afresh();
        pending_[static_cast<std::size_t>(source)] = 0;
        show_segment(source);
    }
    ps_repeat_ = 0;
}

int RdsGroupScheduler::next_bit() {
    if (handover_waiting_.load(std::memory_order_acquire)) take_new_texts();
    int bit = 0;
    if (take_bit(bit)) return bit;
    if (waiting_for_air_ && on_air_()) start_texts_on_air();

    // Which source sends: R - 1 PS groups to one RadioText group.
    const int passes = builders_[0].pass_count;
    const int ratio = passes < 3 ? 8 : passes < 6 ? 4 : 2;
    int source = 0;
    if (ps_repeat_ + 1 < ratio) {
        ++ps_repeat_;
    } else {
        ps_repeat_ = 0;
        source = radiotext_enabled.load(std::memory_order_relaxed) != 0 ? 1 : 0;
    }
    // The clock-time group goes out in the first group of each UTC minute:
    // it carries that minute, and receivers count the seconds from its
    // arrival. (Sent at the local second 0, it came 40 s into its minute in
    // a zone 1:30:20 ahead of UTC, and receivers showed a time 40 s old; in
    // every zone a whole number of minutes from UTC the two are the same
    // second.)
    if (clock_time_enabled.load(std::memory_order_relaxed) != 0) {
        const std::time_t now = clock_();
        std::tm utc{};
        if (gmtime_r(&now, &utc) != nullptr && utc.tm_sec == 0 &&
            utc.tm_min != last_clock_minute_) {
            last_clock_minute_ = utc.tm_min;
            source = 2;
        }
    }

    RdsGroupBuilder& b = builder(source);
    bool expand = false;
    if (pending_[static_cast<std::size_t>(source)] != 0 && b.at_segment_boundary()) {
        pending_[static_cast<std::size_t>(source)] = 0;
        texts_[static_cast<std::size_t>(source)].restart();
        b.position = RdsGroupBuilder::kNoPosition;
        b.segment_index = -1;
        show_segment(source);
        expand = true;
    }
    if (!expand && build(source)) {
        take_bit(bit);
        return bit;
    }
    // A new expansion of the source's text. One that fails twice (a text that
    // became empty) leaves the model as it was, and the group is then built
    // from the old segments, so no bit goes out that belongs to no group.
    if (source != 2) expand_source(source);
    if (build(source)) {
        take_bit(bit);
        return bit;
    }
    return 0;
}

void RdsGroupScheduler::set_text(int source, const char* text, bool restart) {
    if (source != 0 && source != 1) return;
    const std::lock_guard<std::mutex> lock(handover_mutex_);
    Handover& h = handover_[static_cast<std::size_t>(source)];
    const char* t = text != nullptr ? text : "";
    // Calls that meet before the next bit come to one hand-over: a waiting
    // restart request is kept, and so is the news that the text changed on
    // the way, so that they set the pending flag as the calls one by one
    // would have.
    if (h.waiting) {
        h.restart = h.restart || restart;
        h.replaced = h.replaced || h.text != t;
    } else {
        h.restart = restart;
        h.replaced = false;
    }
    h.text.assign(t);
    h.waiting = true;
    handover_waiting_.store(true, std::memory_order_release);
}

void RdsGroupScheduler::take_new_texts() {
    const std::lock_guard<std::mutex> lock(handover_mutex_);
    for (int source = 0; source < 2; ++source) {
        Handover& h = handover_[static_cast<std::size_t>(source)];
        if (!h.waiting) continue;
        apply_text(source, h.text.c_str(), h.restart, h.replaced);
        h.waiting = false;
    }
    handover_waiting_.store(false, std::memory_order_relaxed);
}

void RdsGroupScheduler::apply_text(int source, const char* text, bool restart, bool replaced) {
    const TextSegments& m = model(source);
    const int segments = m.count();
    DynamicText& dt = texts_[static_cast<std::size_t>(source)];
    const bool ended = dt.segment_ended();
    dt.set_spec(text);
    uint8_t& pending = pending_[static_cast<std::size_t>(source)];
    if (source == 0) {
        pending = (pending != 0 || restart) ? 1 : 0;
    } else {
        pending = (pending != 0 || restart ||
                   ((dt.text_changed() || replaced) && segments == 1 && !ended))
                      ? 1
                      : 0;
    }
}

}  // namespace vantrel
