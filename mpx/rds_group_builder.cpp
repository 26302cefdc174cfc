#include "mpx/rds_group_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace vantrel {

namespace {

constexpr uint32_t kGenerator =
    0x1B9;  // x^8 + x^7 + x^5 + x^4 + x^3 + 1: the generator without x^10

// x^(10+i) mod g(x) for the 16 information bits.
constexpr std::array<uint32_t, 16> make_check_table() {
    std::array<uint32_t, 16> table{};
    uint32_t r = kGenerator;  // x^10 mod g
    for (int i = 0; i < 16; ++i) {
        table[static_cast<std::size_t>(i)] = r;
        r <<= 1;
        if ((r & 0x400) != 0) r = (r & 0x3FF) ^ kGenerator;
    }
    return table;
}
constexpr std::array<uint32_t, 16> kCheckTable = make_check_table();

// RDS character code -> the Windows-1252 byte it stands for (-1: none).
// Codes below 0x80 stand for themselves but four; the rest by column, as
// the RDS standard's character table gives them. Mended against that
// table: 0x8E is the inverted exclamation mark (not 0x9E, the dotless i),
// 0xA0 the feminine ordinal, 0xA3 the per-mille sign, 0xA9 the euro sign,
// 0xBB the degree sign (not a second masculine ordinal), 0xE5 and 0xF5 Y
// and y acute, and 0xEF the eth (0xDE is the d with stroke, which
// Windows-1252 lacks).
constexpr int kNone = -1;
constexpr int kSelf = -2;
constexpr int kHighCodes[8][16] = {
    // code 0x80..0x8F
    {0xE1, 0xE0, 0xE9, 0xE8, 0xED, 0xEC, 0xF3, 0xF2, 0xFA, 0xF9, 0xD1, 0xC7, kNone, 0xDF, 0xA1,
     kNone},
    // 0x90..0x9F
    {0xE2, 0xE4, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF6, 0xFB, 0xFC, 0xF1, 0xE7, kNone, kNone, kNone,
     kNone},
    // 0xA0..0xAF
    {0xAA, kNone, 0xA9, 0x89, kNone, kNone, kNone, kNone, kNone, 0x80, 0xA3, 0x24, kNone, kNone,
     kNone, kNone},
    // 0xB0..0xBF
    {0xBA, 0xB9, kSelf, kSelf, 0xB1, kNone, kNone, kNone, 0xB5, 0xBF, 0xF7, 0xB0, kSelf, kSelf,
     kSelf, 0xA7},
    // 0xC0..0xCF
    {0xC1, 0xC0, 0xC9, 0xC8, 0xCD, 0xCC, 0xD3, 0xD2, 0xDA, 0xD9, kNone, kNone, 0x8A, 0x8E, 0xD0,
     kNone},
    // 0xD0..0xDF
    {0xC2, 0xC4, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD6, 0xDB, 0xDC, kNone, kNone, 0x9A, 0x9E, kNone,
     kNone},
    // 0xE0..0xEF
    {0xC3, 0xC5, 0xC6, 0x8C, kNone, 0xDD, 0xD5, 0xD8, 0xDE, kNone, kNone, kNone, kNone, kNone,
     kNone, 0xF0},
    // 0xF0..0xFF
    {0xE3, 0xE5, 0xE6, 0x9C, kNone, 0xFD, 0xF5, 0xF8, 0xFE, kNone, kNone, kNone, kNone, kNone,
     kNone, kNone},
};

constexpr int code_stands_for(int code) {
    if (code < 0x80) {
        switch (code) {
            case 0x24: return 0xA4;
            case 0x5E: return 0x2D;
            case 0x60: return 0x7C;
            case 0x7E: return 0xAF;
            default: return code;
        }
    }
    const int v = kHighCodes[(code >> 4) - 8][code & 15];
    return v == kSelf ? code : v;
}

// The lowest code that stands for Windows-1252 byte b (b itself when its
// own code does); -1 when none does.
constexpr int code_for(int b) {
    // The control characters (below 0x20: a tab, an escape, a backspace,
    // ...) and DEL are no characters a display shows, though the table
    // gives every code below 0x80 as itself: the codes below 0x20 are the
    // set's control codes, and sent as their own codes they reached the
    // receivers as those controls (an escape or a backspace acts on a
    // terminal that prints the text). Each is a character the set cannot
    // show: it goes out as a blank and is named. The RadioText keeps the
    // two controls the standard gives it a meaning for, a carriage return
    // (the end of the text) and a line feed (a line break): the RadioText
    // builder sends those as their codes.
    if (b < 0x20 || b == 0x7F) return -1;
    if (code_stands_for(b) == b) return b;
    for (int code = 0; code < 256; ++code) {
        if (code_stands_for(code) == b) return code;
    }
    return -1;
}

// What a Windows-1252 byte the table cannot show goes out as: a look-alike
// where one exists (quotation marks, dashes, the ellipsis as one full stop,
// so that every character keeps its one place on the display; Y and y for
// their forms with diaeresis, f for the florin sign), else a blank (the
// control characters and DEL among them).
constexpr uint8_t look_alike(int b) {
    switch (b) {
        case 0x60:
        case 0x82:
        case 0x8B:
        case 0x91:
        case 0x92:
        case 0x9B:
        case 0xB4: return '\'';
        case 0x84:
        case 0x93:
        case 0x94:
        case 0xAB:
        case 0xBB: return '"';
        case 0x7E:
        case 0x95:
        case 0x96:
        case 0x97:
        case 0x98:
        case 0xAC:
        case 0xAD: return '-';
        case 0x85:
        case 0xB7: return '.';
        case 0xD7: return 'x';
        case 0x83: return 'f';
        case 0x9F: return 'Y';
        case 0xFF: return 'y';
        default: return ' ';
    }
}

// Windows-1252 byte -> the code sent.
constexpr std::array<uint8_t, 256> make_send_table() {
    std::array<uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const int code = code_for(b);
        table[static_cast<std::size_t>(b)] = static_cast<uint8_t>(code >= 0 ? code : look_alike(b));
    }
    return table;
}
constexpr std::array<uint8_t, 256> kSendTable = make_send_table();

uint32_t bit(uint8_t flag) { return flag != 0 ? 1u : 0u; }

}  // namespace

uint32_t rds_checkword(uint32_t info, uint32_t offset) {
    info &= 0xFFFF;
    uint32_t c = 0;
    for (int i = 0; i < 16; ++i) {
        if ((info >> i) & 1u) c ^= kCheckTable[static_cast<std::size_t>(i)];
    }
    return info * 1024 + (c ^ offset);
}

uint8_t rds_character(uint8_t byte) { return kSendTable[byte]; }

bool rds_character_missing(uint8_t byte) { return code_for(byte) < 0; }

// 7.5 minutes away from zero, then the whole half hours: a zone a quarter
// of an hour past one (+5:45, +12:45, +13:45) goes out a quarter of an hour
// short (+5:30, +12:30, +13:30), one 22.5 minutes past or more a half hour
// up. The field counts half hours, so a zone between them cannot be sent
// as it is; the run tells such a zone once, with both offsets.
int rds_offset_half_hours(long seconds) {
    if (seconds > 0) seconds += 450;
    if (seconds < 0) seconds -= 450;
    return static_cast<int>(seconds / 1800);
}

void RdsGroupBuilder::init(int source, TextSegments* model, GroupCounter* counter,
                           RdsTimeSource clock) {
    source_ = source;
    model_ = model;
    counter_ = counter;
    clock_ = clock != nullptr ? clock : &DynamicText::default_time;
    text_changed.store(0, std::memory_order_relaxed);
    clock_text_valid_.store(0, std::memory_order_relaxed);
    start_afresh();
}

void RdsGroupBuilder::start_afresh() {
    segment_index = -1;
    position = kNoPosition;
    pass_count = 0;
    segment_start = 0;
    last_segment_.fill(0);
    af_length_ = 0;
    af_position_ = 0;
    ab_flag = 1;
    last_radiotext_.fill(0);
    rt_plus_announced_ = 0;
    item_length_.fill(-1);
    item_seen_.fill(0);
    rt_plus_toggle_ = 0;
}

uint32_t RdsGroupBuilder::block2_head(uint32_t type_code) const {
    // Each value cut to its field, so that none reaches a neighbour's bits;
    // the settings and the clock keep them in range, so no cut changes one.
    const auto pty = static_cast<uint32_t>(station.pty.load(std::memory_order_relaxed)) & 0x1F;
    return type_code + bit(station.tp.load(std::memory_order_relaxed)) * 1024 + pty * 32;
}

uint8_t RdsGroupBuilder::convert(char c) const {
    const auto u = static_cast<uint8_t>(c);
    return station.windows1252.load(std::memory_order_relaxed) != 0 ? rds_character(u) : u;
}

const char* RdsGroupBuilder::current_segment() {
    const char* text = model_->segment(segment_index);
    const std::size_t n = static_cast<std::size_t>(std::min(model_->width(), 128));
    if (std::strncmp(text, last_segment_.data(), n) != 0) {
        last_segment_.fill(0);
        for (std::size_t i = 0; i < n && text[i] != 0; ++i) last_segment_[i] = text[i];
        pass_count = 0;
        text_changed.store(1, std::memory_order_release);
    }
    return text;
}

bool RdsGroupBuilder::build_group(RdsGroup& group) {
    switch (source_) {
        case kSourcePs: return build_ps(group);
        case kSourceRadioText: return build_radiotext(group);
        default: return build_clock_time(group);
    }
}

bool RdsGroupBuilder::build_ps(RdsGroup& group) {
    const char* text = current_segment();
    if (position < 0 || position >= 8) return false;
    const uint8_t c1 = convert(text[position]);
    const uint8_t c2 = convert(text[position + 1]);
    if (af_position_ == 0) {
        int codes[51];
        int used = 0;
        int n = 0;
        for (int i = 0; i < RdsGroupStation::kAltFrequencies; ++i) {
            const int f =
                station.alt_frequency[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
            if (f <= 0) continue;
            ++used;
            if (f <= 204) {
                codes[n++] = f;
            } else {
                codes[n++] = 250;
                codes[n++] = (f - 204) & 0xFF;  // a code byte, cut as the PTY above
            }
        }
        af_length_ = 0;
        af_list_[static_cast<std::size_t>(af_length_++)] = 224 + used;
        for (int i = 0; i < n; ++i) af_list_[static_cast<std::size_t>(af_length_++)] = codes[i];
        if (af_length_ % 2 != 0) af_list_[static_cast<std::size_t>(af_length_++)] = 205;
    }
    uint8_t di = 0;
    switch (position) {
        case 0: di = station.dynamic_pty.load(std::memory_order_relaxed); break;
        case 2: di = station.compressed.load(std::memory_order_relaxed); break;
        case 4: di = station.artificial_head.load(std::memory_order_relaxed); break;
        default: di = station.stereo.load(std::memory_order_relaxed); break;
    }
    const uint32_t b2 = block2_head(0) + bit(station.ta.load(std::memory_order_relaxed)) * 16 +
                        bit(station.music.load(std::memory_order_relaxed)) * 8 + bit(di) * 4 +
                        static_cast<uint32_t>(position / 2);
    const auto p = static_cast<std::size_t>(af_position_);
    const auto b3 = static_cast<uint32_t>(af_list_[p] * 256 + af_list_[p + 1]);
    group = {rds_checkword(static_cast<uint32_t>(station.pi.load(std::memory_order_relaxed)),
                           kRdsOffsetA),
             rds_checkword(b2, kRdsOffsetB), rds_checkword(b3, kRdsOffsetC),
             rds_checkword(c1 * 256u + c2, kRdsOffsetD)};
    af_position_ += 2;
    if (af_position_ >= af_length_) af_position_ = 0;
    position += 2;
    count_group();
    return true;
}

bool RdsGroupBuilder::build_radiotext(RdsGroup& group) {
    const char* text = current_segment();
    if (position >= 64) return false;
    if (position < 0) return build_rt_plus(group);
    // The text ends at its first carriage return: it goes out as the end
    // code 0x0D that receivers wait for, the rest of its group as blanks,
    // and that group is the segment's last. (Sent as a blank, it gave the
    // receivers no end, and they never showed a text shorter than 64
    // characters.) A line feed goes out as the line-break code 0x0A, which
    // the RadioText has for it.
    uint8_t c[4];
    bool last = false;
    for (int i = 0; i < 4; ++i) {
        if (last) {
            c[i] = ' ';
        } else if (text[position + i] == '\r') {
            c[i] = 0x0D;
            last = true;
        } else if (text[position + i] == '\n') {
            c[i] = 0x0A;
        } else {
            c[i] = convert(text[position + i]);
        }
    }
    if (position == 0 && std::memcmp(text, last_radiotext_.data(), 64) != 0) {
        std::memcpy(last_radiotext_.data(), text, 64);
        ab_flag = 1 - ab_flag;
    }
    const uint32_t b2 = block2_head(0x2000) + static_cast<uint32_t>(ab_flag) * 16 +
                        static_cast<uint32_t>(position / 4);
    group = {rds_checkword(static_cast<uint32_t>(station.pi.load(std::memory_order_relaxed)),
                           kRdsOffsetA),
             rds_checkword(b2, kRdsOffsetB), rds_checkword(c[0] * 256u + c[1], kRdsOffsetC),
             rds_checkword(c[2] * 256u + c[3], kRdsOffsetD)};
    position = last ? 64 : position + 4;
    count_group();
    return true;
}

bool RdsGroupBuilder::build_rt_plus(RdsGroup& group) {
    const auto* tags = model_->rt_plus_tags;
    const uint32_t pi = rds_checkword(
        static_cast<uint32_t>(station.pi.load(std::memory_order_relaxed)), kRdsOffsetA);
    if (tags == nullptr && rt_plus_announced_ == 0) {
        position = 0;
        return build_radiotext(group);
    }
    if (position == -2) {
        group = {pi, rds_checkword(block2_head(0x3000) + 0x18, kRdsOffsetB),
                 rds_checkword(0, kRdsOffsetC), rds_checkword(0x4BD7, kRdsOffsetD)};
        rt_plus_announced_ = 1;
        position = -1;
        count_group();
        return true;
    }
    // Up to two tags, in the order of their content type. A tag that starts
    // beyond the 6-bit start field cannot be pointed at and is not sent.
    uint32_t type[2] = {0, 0}, start[2] = {0, 0}, length[2] = {0, 0};
    uint32_t running = 0;
    int found = 0;
    for (int i = 0; tags != nullptr && i < DynamicText::kTagTypes && found < 2; ++i) {
        const RtPlusTag& t = (*tags)[static_cast<std::size_t>(i)];
        if (t.active == 0 || t.start < 0 || t.start > 63) continue;
        type[found] = static_cast<uint32_t>(i);
        start[found] = static_cast<uint32_t>(t.start);
        length[found] = t.length > 0 ? static_cast<uint32_t>(t.length - 1) : 0;
        running = 1;
        ++found;
    }
    if (take_item(tags, type, found) && running != 0) rt_plus_toggle_ ^= 1u;
    const uint32_t toggle = rt_plus_toggle_;
    if (length[1] > 31) {
        if (length[1] > length[0]) {
            std::swap(type[0], type[1]);
            std::swap(start[0], start[1]);
            std::swap(length[0], length[1]);
        }
        length[1] = std::min(length[1], 31u);
    }
    const uint32_t b2 = block2_head(0xC000) + toggle * 16 + running * 8 + type[0] / 8;
    const uint32_t b3 = (type[0] % 8) * 8192 + start[0] * 128 + length[0] * 2 + type[1] / 32;
    const uint32_t b4 = (type[1] % 32) * 2048 + start[1] * 32 + length[1];
    group = {pi, rds_checkword(b2, kRdsOffsetB), rds_checkword(b3, kRdsOffsetC),
             rds_checkword(b4, kRdsOffsetD)};
    position = 0;
    count_group();
    return true;
}

// A receiver takes a change of the item toggle as a new item, so it flips
// when the tagged contents change, and holds while the same item goes out
// again: on another pass over a segment, when the same part is expanded
// again, when only the tags' places in the text move, and when the parts of
// one template cycle carry the item's tags one by one (a title in one
// RadioText, its artist in the next). So a tag of a content type the item
// holds with other characters makes a new item, which keeps what the
// cycle's earlier parts sent; one of a type the item does not hold joins it
// within a cycle, and at a cycle's start (a new template, or the same one
// again) makes a new item of the part's tags alone. (The tag records'
// changed flags stay set for every pass over the segments of one expansion,
// and the places move with the text around the tags, so neither can tell
// it.) True when the tags make a new item.
bool RdsGroupBuilder::take_item(const std::array<RtPlusTag, DynamicText::kTagTypes>* tags,
                                const uint32_t* types, int found) {
    const bool cycle_start = model_->starts_cycle;
    if (cycle_start) item_seen_.fill(0);
    const bool known =
        std::any_of(item_length_.begin(), item_length_.end(), [](int n) { return n >= 0; });
    bool other = false;
    bool joining = false;
    for (int k = 0; k < found; ++k) {
        const auto type = static_cast<std::size_t>(types[k]);
        const RtPlusTag& t = (*tags)[type];
        const int n = std::clamp(t.length, 0, 64);
        if (item_length_[type] < 0) {
            joining = true;
        } else if (item_length_[type] != n || std::memcmp(item_text_[type].data(), t.text.data(),
                                                          static_cast<std::size_t>(n)) != 0) {
            other = true;
        }
    }
    const bool fresh = !known || other || (joining && cycle_start);
    for (std::size_t type = 0; fresh && type < item_length_.size(); ++type) {
        if (item_seen_[type] == 0) item_length_[type] = -1;
    }
    for (int k = 0; k < found; ++k) {
        const auto type = static_cast<std::size_t>(types[k]);
        const RtPlusTag& t = (*tags)[type];
        const int n = std::clamp(t.length, 0, 64);
        item_length_[type] = n;
        item_seen_[type] = 1;
        std::memcpy(item_text_[type].data(), t.text.data(), static_cast<std::size_t>(n));
    }
    return fresh;
}

bool RdsGroupBuilder::build_clock_time(RdsGroup& group) {
    const std::time_t t = clock_();
    std::tm utc{};
    std::tm local{};
    if (gmtime_r(&t, &utc) == nullptr) utc = std::tm{};
    const bool have_local = localtime_r(&t, &local) != nullptr;
    // The local offset in half hours, rounded: the zone's own offset at
    // that instant, daylight saving included. (Derived from the local and
    // UTC fields read back through the local zone, with the summer hour
    // added only east of Greenwich, it came out an hour short all summer
    // in every zone west of it.)
    const int u = have_local ? rds_offset_half_hours(static_cast<long>(local.tm_gmtoff)) : 0;
    const int year = utc.tm_year + 1900;
    const int month = utc.tm_mon + 1;
    const int l = month <= 2 ? 1 : 0;
    const int y = year - 1900;
    const auto mjd =
        static_cast<uint32_t>(14956 + utc.tm_mday + static_cast<int>((y - l) * 365.25) +
                              static_cast<int>((month + 1 + 12 * l) * 30.6001));
    const auto hour = static_cast<uint32_t>(utc.tm_hour);
    const auto minute = static_cast<uint32_t>(utc.tm_min);
    const uint32_t sign = u < 0 ? 1 : 0;
    const auto magnitude = static_cast<uint32_t>(u < 0 ? -u : u) & 0x1F;  // its 5-bit field
    group = {rds_checkword(static_cast<uint32_t>(station.pi.load(std::memory_order_relaxed)),
                           kRdsOffsetA),
             rds_checkword(block2_head(0x4000) + mjd / 32768, kRdsOffsetB),
             rds_checkword((mjd * 2 + hour / 16) & 0xFFFF, kRdsOffsetC),
             rds_checkword((hour % 16) * 4096 + minute * 64 + sign * 32 + magnitude, kRdsOffsetD)};
    const int abs_u = u < 0 ? -u : u;
    std::snprintf(clock_text_.data(), clock_text_.size(), "%4d/%02d/%02d  %2d:%02d %s %02d:%02d",
                  year, month, utc.tm_mday, utc.tm_hour, utc.tm_min, u < 0 ? "-" : "+", abs_u / 2,
                  (abs_u % 2) * 30);
    clock_text_valid_.store(1, std::memory_order_release);
    count_group();
    return true;
}

bool RdsGroupBuilder::next_segment() {
    const int now = counter_->count;
    position = source_ == kSourceRadioText ? -2 : 0;
    ++pass_count;
    if (model_ == nullptr) return false;
    if (segment_index >= 0 && segment_index < model_->count()) {
        if (pass_count < model_->repeat(segment_index) ||
            model_->duration(segment_index) > counter_->seconds_since(segment_start)) {
            return true;
        }
    }
    ++segment_index;
    segment_start = now;
    if (segment_index >= model_->count()) {
        segment_index = 0;
        return false;
    }
    return true;
}

}  // namespace vantrel
