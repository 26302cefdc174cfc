#pragma once
// The row-table form of a parameter list and the one interpreter that expands
// it into all five passes. A list is a constexpr array of `Row`s, one row per
// entry in registration order; the same walk serves registration (pass 5),
// visibility (1), enabling (2), applying values to the settings places (3)
// and reading them back (4), so the passes cannot drift apart. Every entry
// advances the position counter by one; passes 1 to 4 find their item with
// `ParameterSet::at(counter)` and first check that it is the item pass 5
// registered there (identifier and class), touching nothing when it is not.
//
// Values bind to typed fields of the settings places through small accessor
// functions (VT_FIELD); a row builder accepts only the field types its class
// can hold, so a width mismatch does not compile.
//
// Row kinds beyond entries: `loop` repeats the next `body` rows `count`
// times (repetition i registers id + i * id_step, numbered texts printed with
// i + offset; a layout reference in a loop stands for target + i * id_step);
// `choose` registers one of the next two rows, chosen by a test of the loop
// index alone (the second may itself be a `choose`, for three or more
// alternatives); `select` registers the one of the next `n` rows that a test
// of the loop index picks, or none; `config_end` and `translate` are the two
// statements of the end of the multiband list (no position); `when`
// registers the next `body` rows only while a test of the settings places
// holds (the same test in every pass, so the positions stay aligned).
//
// A row may build its own item (`made_by`): the interpreter then calls the
// row's maker with the entry's texts instead of constructing the class
// itself; the item must have the class code of the row.
//
// A field accessor may answer null (a record that does not exist): the row
// then behaves as a row without a field.

#include "settings/band_settings.h"
#include "params/display_items.h"
#include "params/layout_items.h"
#include "params/parameter_set.h"
#include "params/value_parameters.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vantrel {

void load_untranslated_labels(ParameterSet& set);

// Accessor of a typed field of the settings places; `i` is the loop index.
// (load_untranslated_labels: the language reset at the end of the multiband
// list; working labels become the registered labels without their
// translation braces.)
#define VT_FIELD(S, expr)   \
    (+[](S& s, int32_t i) { \
        (void)i;            \
        return &(s.expr);   \
    })

template <class S>
struct ListContext {
    ParameterSet& set;
    S& state;
    Pass pass;
    int32_t index;        // repetition of the enclosing loop, 0 outside loops
    bool extra_loudness;  // 539 "Extra loudness - Enabled" on and enabled (lists B, C)

    Parameter* get(int32_t id) const { return set.get(id); }
    // The switch of that identifier, or null. Only BoolParameter has its
    // class code, and nothing derives from it, so the code alone tells.
    BoolParameter* switch_of(int32_t id) const {
        Parameter* p = set.get(id);
        return p && p->kind() == ParameterKind::Bool ? static_cast<BoolParameter*>(p) : nullptr;
    }
    // On and enabled; false when the switch is not registered.
    bool on(int32_t id) const {
        const BoolParameter* b = switch_of(id);
        return b && b->is_on_and_enabled();
    }
    bool enabled(int32_t id) const {
        Parameter* p = set.get(id);
        return p && p->enabled();
    }
    bool value(int32_t id) const {
        const BoolParameter* b = switch_of(id);
        return b && b->value() != 0;
    }
};

enum class RowKind : uint8_t {
    Bool,
    Float,
    Gain,
    InverseFloat,
    Int,
    HexMask,
    Digits,
    List,
    String,
    Equalizer,
    Section,
    Marker,
    Caption,
    Spacer,
    Blank,
    LayoutRef,
    Action,
    Display,
    Loop,
    Choose,
    ConfigEnd,
    Translate,
    When,
    Select,
};

// Attribute statements applied after registration and again by every pass.
enum RowAttr : uint16_t {
    kAttrNotSaved = 1,
    kAttrNotResettable = 2,
    kAttrHidden = 4,
    kAttrNeverVisible = 8,
    kAttrConfig = 16,
    kAttrNotRemote = 32,
    kAttrSameRow = 64,
    kAttrMasked = 128,
};

inline constexpr uint8_t pass_bit(Pass p) { return uint8_t(1u << unsigned(p)); }
inline constexpr uint8_t kPasses1to4 = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);

template <class S>
struct Binding {
    uint8_t* (*u8)(S&, int32_t) = nullptr;
    float* (*f32)(S&, int32_t) = nullptr;
    int32_t* (*i32)(S&, int32_t) = nullptr;
    EqualizerCurve* (*curve)(S&, int32_t) = nullptr;
    char* (*text)(S&, int32_t) = nullptr;  // holds max length + 1 characters
    constexpr bool bound() const { return u8 || f32 || i32 || curve || text; }
};

struct Labels {
    const char* a = nullptr;
    const char* b = nullptr;
    const char* c = nullptr;
    const char* d = nullptr;
};

struct NoField {};
inline constexpr int32_t kUnsetHint = INT32_MIN;
inline constexpr int32_t kPlainText = INT32_MIN + 1;  // a text kept as written in a numbered row

// What a row's own maker receives: the entry's identifier and its texts,
// printed with the loop number where the row is numbered.
struct RowItemTexts {
    TextArea* area;
    int32_t id;
    const KeyBlock& keys;
    const char* section;
    const char* name;
    const LabelBlock& labels;
};

template <class S>
struct Row {
    using Ctx = ListContext<S>;

    RowKind kind = RowKind::Blank;
    int32_t id = -1;  // LayoutRef: the item it stands for
    int32_t id_step = 1;
    const char* key = nullptr;
    const char* key2 = nullptr;
    const char* section = "";
    const char* name = "";
    Labels labels{};
    bool numbered = false;  // key, name and labels printed with index + offset
    int32_t number_offset = 0;
    // Texts printed on their own: with index + offset where the offset is set
    // (names and labels of a loop numbered differently, a name that is a
    // printf format), or as written (kPlainText) in a numbered row.
    int32_t key_offset = kUnsetHint;
    int32_t name_offset = kUnsetHint;
    int32_t label_offset = kUnsetHint;
    int32_t label_number_shift = 0;  // labels printed with index + offset + shift
    float min = 0, max = 0, scale = 1;
    int32_t decimals = 0;
    float curve = 1, aux = 0, factor1 = 1;
    int64_t imin = 0, imax = 0, istep = 1;
    int32_t n = 0, n2 = 0, n3 = 0,
            n4 = 0;        // digits, length, level, loop count/body, layout numbers
    double initial = 0;    // value of a row with no field
    float field_bias = 0;  // float rows: field = value - bias (a drive stored as drive - 1)
    const ListEntry* table = nullptr;
    int32_t entry_count = 0;
    int32_t divisor = 0;
    uint8_t custom = 0;
    uint8_t flag = 0;  // bool: section switch; curve: style
    ParameterKind display_kind = ParameterKind::Meter;
    Binding<S> field{};
    uint16_t attrs = 0;
    int32_t width_hint = kUnsetHint;
    int32_t height_hint = kUnsetHint;
    int32_t indent_hint = kUnsetHint;
    int32_t style_hint = kUnsetHint;
    int32_t resize_hint = kUnsetHint;          // spacer and caption size set after registration
    double (*initial_by)(Ctx&) = nullptr;      // value of a row derived at registration
    bool (*enable)(const Ctx&) = nullptr;      // pass 2 rule
    void (*rule)(Ctx&, Parameter&) = nullptr;  // further rule, for `rule_passes`
    uint8_t rule_passes = 0;
    void (*attributes)(Ctx&, Parameter&) = nullptr;  // conditional attributes
    bool (*choose)(int32_t index) = nullptr;
    bool (*when)(const Ctx&) = nullptr;  // `When`: the next n2 rows are registered
    Parameter* (*make)(Ctx&, const Row&, const RowItemTexts&) = nullptr;
    int32_t (*select)(int32_t index) = nullptr;  // alternative to register, -1 none

    // Modifiers, for one row per line in the tables.
    constexpr Row with(uint16_t a) const {
        Row r = *this;
        r.attrs |= a;
        return r;
    }
    constexpr Row not_saved() const { return with(kAttrNotSaved); }
    constexpr Row not_resettable() const { return with(kAttrNotResettable); }
    constexpr Row hidden() const { return with(kAttrHidden); }
    constexpr Row never_visible() const { return with(kAttrNeverVisible); }
    constexpr Row config() const { return with(kAttrConfig); }
    constexpr Row not_remote() const { return with(kAttrNotRemote); }
    constexpr Row same_row() const { return with(kAttrSameRow); }
    constexpr Row masked() const { return with(kAttrMasked); }
    constexpr Row size(int32_t w, int32_t h) const {
        Row r = *this;
        r.width_hint = w;
        r.height_hint = h;
        return r;
    }
    constexpr Row wide(int32_t w) const {
        Row r = *this;
        r.width_hint = w;
        return r;
    }
    constexpr Row tall(int32_t h) const {
        Row r = *this;
        r.height_hint = h;
        return r;
    }
    constexpr Row enabled_when(bool (*f)(const Ctx&)) const {
        Row r = *this;
        r.enable = f;
        return r;
    }
    constexpr Row rule_in(uint8_t passes, void (*f)(Ctx&, Parameter&)) const {
        Row r = *this;
        r.rule = f;
        r.rule_passes = passes;
        return r;
    }
    constexpr Row attributes_by(void (*f)(Ctx&, Parameter&)) const {
        Row r = *this;
        r.attributes = f;
        return r;
    }
    constexpr Row second_key(const char* k) const {
        Row r = *this;
        r.key2 = k;
        return r;
    }
    constexpr Row biased(float b) const {
        Row r = *this;
        r.field_bias = b;
        return r;
    }
    // The three bytes of a module plot's row.
    // A count readout's index (which of its object's two views it shows).
    constexpr Row readout_index(int32_t i) const {
        Row r = *this;
        r.n = i;
        return r;
    }
    constexpr Row plot_bytes(uint8_t a, uint8_t b, uint8_t c) const {
        Row r = *this;
        r.n = a;
        r.n2 = b;
        r.n3 = c;
        return r;
    }
    constexpr Row made_by(Parameter* (*f)(Ctx&, const Row&, const RowItemTexts&)) const {
        Row r = *this;
        r.make = f;
        return r;
    }
    constexpr Row numbered_from(int32_t offset, int32_t step = 1) const {
        Row r = *this;
        r.numbered = true;
        r.number_offset = offset;
        r.id_step = step;
        return r;
    }
    constexpr Row labels_shifted(int32_t shift) const {
        Row r = *this;
        r.label_number_shift = shift;
        return r;
    }
    constexpr Row plain_labels() const {
        Row r = *this;
        r.label_offset = kPlainText;
        return r;
    }
    // The same identifier in every repetition of a loop.
    constexpr Row fixed_id() const {
        Row r = *this;
        r.id_step = 0;
        return r;
    }
    constexpr Row key_from(int32_t offset) const {
        Row r = *this;
        r.key_offset = offset;
        return r;
    }
    constexpr Row name_from(int32_t offset) const {
        Row r = *this;
        r.name_offset = offset;
        return r;
    }
    constexpr Row labels_from(int32_t offset) const {
        Row r = *this;
        r.label_offset = offset;
        return r;
    }
    constexpr Row stepping(int32_t step) const {
        Row r = *this;
        r.id_step = step;
        return r;
    }
    constexpr Row height(int32_t h) const {
        Row r = *this;
        r.height_hint = h;
        return r;
    }
    constexpr Row indent(int32_t n) const {
        Row r = *this;
        r.indent_hint = n;
        return r;
    }
    constexpr Row style(int32_t n) const {
        Row r = *this;
        r.style_hint = n;
        return r;
    }
    constexpr Row resized(int32_t n) const {
        Row r = *this;
        r.resize_hint = n;
        return r;
    }
    constexpr Row initial_from(double (*f)(Ctx&)) const {
        Row r = *this;
        r.initial_by = f;
        return r;
    }
};

// Row builders for the settings places S.
template <class S>
struct RowsFor {
    using R = Row<S>;
    using U8 = uint8_t* (*)(S&, int32_t);
    using F32 = float* (*)(S&, int32_t);
    using I32 = int32_t* (*)(S&, int32_t);
    using Curve = EqualizerCurve* (*)(S&, int32_t);
    using Text = char* (*)(S&, int32_t);

    static constexpr R value(RowKind k, int32_t id, const char* key, const char* section,
                             const char* name, Labels l) {
        R r;
        r.kind = k;
        r.id = id;
        r.key = key;
        r.section = section;
        r.name = name;
        r.labels = l;
        return r;
    }
    // Switches: a byte, or a float (1.0/0.0) or int32 field where the place says so.
    static constexpr R boolean(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, uint8_t flag, U8 f) {
        R r = value(RowKind::Bool, id, key, section, name, l);
        r.flag = flag;
        r.field.u8 = f;
        return r;
    }
    static constexpr R boolean(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, uint8_t flag, F32 f) {
        R r = value(RowKind::Bool, id, key, section, name, l);
        r.flag = flag;
        r.field.f32 = f;
        return r;
    }
    static constexpr R boolean(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, uint8_t flag, I32 f) {
        R r = value(RowKind::Bool, id, key, section, name, l);
        r.flag = flag;
        r.field.i32 = f;
        return r;
    }
    static constexpr R boolean(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, uint8_t flag, NoField, uint8_t initial) {
        R r = value(RowKind::Bool, id, key, section, name, l);
        r.flag = flag;
        r.initial = initial;
        return r;
    }
    static constexpr R real(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, float min, float max, float scale, int32_t decimals,
                            float curve, float factor1, F32 f) {
        R r = value(RowKind::Float, id, key, section, name, l);
        r.min = min;
        r.max = max;
        r.scale = scale;
        r.decimals = decimals;
        r.curve = curve;
        r.factor1 = factor1;
        r.field.f32 = f;
        return r;
    }
    static constexpr R gain(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, float min, float max, float scale, int32_t decimals,
                            float curve, float unity, float factor1, F32 f) {
        R r = real(id, key, section, name, l, min, max, scale, decimals, curve, factor1, f);
        r.kind = RowKind::Gain;
        r.aux = unity;
        return r;
    }
    static constexpr R inverse(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, float min, float max, float scale, int32_t decimals,
                               float curve, float constant, float factor1, F32 f) {
        R r = real(id, key, section, name, l, min, max, scale, decimals, curve, factor1, f);
        r.kind = RowKind::InverseFloat;
        r.aux = constant;
        return r;
    }
    static constexpr R integer(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, int64_t min, int64_t max, int64_t step, I32 f) {
        R r = value(RowKind::Int, id, key, section, name, l);
        r.imin = min;
        r.imax = max;
        r.istep = step;
        r.field.i32 = f;
        return r;
    }
    static constexpr R integer(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, int64_t min, int64_t max, int64_t step, F32 f) {
        R r = value(RowKind::Int, id, key, section, name, l);
        r.imin = min;
        r.imax = max;
        r.istep = step;
        r.field.f32 = f;
        return r;
    }
    static constexpr R integer(int32_t id, const char* key, const char* section, const char* name,
                               Labels l, int64_t min, int64_t max, int64_t step, NoField,
                               int64_t initial) {
        R r = value(RowKind::Int, id, key, section, name, l);
        r.imin = min;
        r.imax = max;
        r.istep = step;
        r.initial = double(initial);
        return r;
    }
    static constexpr R hex(int32_t id, const char* key, const char* section, const char* name,
                           Labels l, int32_t digits, I32 f) {
        R r = value(RowKind::HexMask, id, key, section, name, l);
        r.n = digits;
        r.field.i32 = f;
        return r;
    }
    static constexpr R digits(int32_t id, const char* key, const char* section, const char* name,
                              Labels l, int32_t digits, I32 f) {
        R r = value(RowKind::Digits, id, key, section, name, l);
        r.n = digits;
        r.field.i32 = f;
        return r;
    }
    static constexpr R list(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, const ListEntry* table, int32_t count, uint8_t custom,
                            int32_t divisor, I32 f) {
        R r = value(RowKind::List, id, key, section, name, l);
        r.table = table;
        r.entry_count = count;
        r.custom = custom;
        r.divisor = divisor;
        r.field.i32 = f;
        return r;
    }
    static constexpr R list(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, const ListEntry* table, int32_t count, uint8_t custom,
                            int32_t divisor, U8 f) {
        R r = value(RowKind::List, id, key, section, name, l);
        r.table = table;
        r.entry_count = count;
        r.custom = custom;
        r.divisor = divisor;
        r.field.u8 = f;
        return r;
    }
    static constexpr R list(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, const ListEntry* table, int32_t count, uint8_t custom,
                            int32_t divisor, NoField, int32_t initial) {
        R r = value(RowKind::List, id, key, section, name, l);
        r.table = table;
        r.entry_count = count;
        r.custom = custom;
        r.divisor = divisor;
        r.initial = initial;
        return r;
    }
    static constexpr R text(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, int32_t max_length, Text f) {
        R r = value(RowKind::String, id, key, section, name, l);
        r.n = max_length;
        r.field.text = f;
        return r;
    }
    static constexpr R text(int32_t id, const char* key, const char* section, const char* name,
                            Labels l, int32_t max_length, NoField) {
        R r = value(RowKind::String, id, key, section, name, l);
        r.n = max_length;
        return r;
    }
    static constexpr R curve(int32_t id, const char* key, const char* section, const char* name,
                             Labels l, uint8_t style, int32_t extra, Curve f) {
        R r = value(RowKind::Equalizer, id, key, section, name, l);
        r.flag = style;
        r.n = extra;
        r.field.curve = f;
        return r;
    }
    static constexpr R section_header(int32_t id, int32_t level, Labels l) {
        R r;
        r.kind = RowKind::Section;
        r.id = id;
        r.n = level;
        r.labels = l;
        return r;
    }
    static constexpr R marker(int32_t id, const char* text) {
        R r;
        r.kind = RowKind::Marker;
        r.id = id;
        r.labels = Labels{text};
        return r;
    }
    static constexpr R caption(int32_t id, const char* text, int32_t a = 0, int32_t size = 0,
                               int32_t c = -1, int32_t d = -1) {
        R r;
        r.kind = RowKind::Caption;
        r.id = id;
        r.labels = Labels{text};
        r.n = a;
        r.n2 = size;
        r.n3 = c;
        r.n4 = d;
        return r;
    }
    static constexpr R spacer(int32_t a, int32_t b, int32_t size) {
        R r;
        r.kind = RowKind::Spacer;
        r.n = a;
        r.n2 = b;
        r.n3 = size;
        return r;
    }
    static constexpr R blank() {
        R r;
        r.kind = RowKind::Blank;
        return r;
    }
    static constexpr R layout_ref(int32_t target, int32_t a = 0, int32_t b = 0, int32_t w = -1,
                                  int32_t h = -1, int32_t auto_height = -1) {
        R r;
        r.kind = RowKind::LayoutRef;
        r.id = target;
        r.n = a;
        r.n2 = b;
        r.n3 = w;
        r.n4 = h;
        r.imin = auto_height;
        return r;
    }
    static constexpr R action(int32_t id, Labels l) {
        R r;
        r.kind = RowKind::Action;
        r.id = id;
        r.labels = l;
        return r;
    }
    static constexpr R display(int32_t id, ParameterKind kind, Labels l = Labels{}) {
        R r;
        r.kind = RowKind::Display;
        r.id = id;
        r.display_kind = kind;
        r.labels = l;
        return r;
    }
    static constexpr R loop(int32_t count, int32_t body) {
        R r;
        r.kind = RowKind::Loop;
        r.n = count;
        r.n2 = body;
        return r;
    }
    static constexpr R choose(bool (*f)(int32_t)) {
        R r;
        r.kind = RowKind::Choose;
        r.choose = f;
        return r;
    }
    static constexpr R when(bool (*f)(const ListContext<S>&), int32_t body) {
        R r;
        r.kind = RowKind::When;
        r.when = f;
        r.n2 = body;
        return r;
    }
    static constexpr R select(int32_t alternatives, int32_t (*f)(int32_t)) {
        R r;
        r.kind = RowKind::Select;
        r.n = alternatives;
        r.select = f;
        return r;
    }
    static constexpr R config_end() {
        R r;
        r.kind = RowKind::ConfigEnd;
        return r;
    }
    static constexpr R translate() {
        R r;
        r.kind = RowKind::Translate;
        return r;
    }
};

// The class code the item of a row has.
ParameterKind row_parameter_kind(RowKind k, ParameterKind display_kind);

// One list: its rows, the settings places its values live in, and the two
// statements of its head (list A starts the counter at 0; lists B and C
// fetch the extra-loudness switch).
template <class S>
class RowList : public ParameterList {
public:
    struct Options {
        bool resets_counter = false;
        bool fetches_extra_loudness = false;
    };

    RowList(const char* name, S& state, const Row<S>* rows, size_t row_count, Options options)
        : name_(name), state_(state), rows_(rows), row_count_(row_count), options_(options) {
        // What every pass asks of a row and only the row answers: worked out
        // once here instead of once per entry and pass.
        facts_.resize(row_count);
        for (size_t r = 0; r < row_count; ++r) {
            const Row<S>& row = rows[r];
            facts_[r].kind = row_parameter_kind(row.kind, row.display_kind);
            facts_[r].has_attributes =
                row.attrs != 0 || row.width_hint != kUnsetHint || row.height_hint != kUnsetHint ||
                row.indent_hint != kUnsetHint || row.style_hint != kUnsetHint ||
                row.resize_hint != kUnsetHint || row.attributes != nullptr;
        }
    }

    const char* name() const override { return name_; }

    void run(ParameterSet& set, Pass pass, int32_t& counter) override {
        if (options_.resets_counter) counter = 0;
        ListContext<S> ctx{set, state_, pass, 0, false};
        if (options_.fetches_extra_loudness && pass != Pass::Register && pass != Pass::Check) {
            ctx.extra_loudness = ctx.on(539);
        }
        walk(ctx, 0, row_count_, counter);
    }

private:
    using Ctx = ListContext<S>;

    void walk(Ctx& ctx, size_t begin, size_t end, int32_t& counter) {
        for (size_t r = begin; r < end; ++r) {
            const Row<S>& row = rows_[r];
            switch (row.kind) {
                case RowKind::Loop: {
                    size_t body_end = r + 1 + size_t(row.n2 < 0 ? 0 : row.n2);
                    if (body_end > end) body_end = end;
                    int32_t outer = ctx.index;
                    for (int32_t i = 0; i < row.n; ++i) {
                        ctx.index = i;
                        walk(ctx, r + 1, body_end, counter);
                    }
                    ctx.index = outer;
                    r = body_end - 1;
                    break;
                }
                case RowKind::Choose: {
                    const size_t span = choice_span(r, end);
                    if (r + span <= end) entry(ctx, chosen(ctx, r), counter);
                    r += span - 1;
                    break;
                }
                case RowKind::When: {
                    size_t body_end = r + 1 + size_t(row.n2 < 0 ? 0 : row.n2);
                    if (body_end > end) body_end = end;
                    if (row.when(ctx)) walk(ctx, r + 1, body_end, counter);
                    r = body_end - 1;
                    break;
                }
                case RowKind::Select: {
                    const int32_t k = row.select(ctx.index);
                    if (k >= 0 && k < row.n && r + 1 + size_t(k) < end) {
                        entry(ctx, rows_[r + 1 + size_t(k)], counter);
                    }
                    r += size_t(row.n < 0 ? 0 : row.n);
                    break;
                }
                case RowKind::ConfigEnd:
                    if (ctx.pass == Pass::Register) ctx.set.set_config_end(ctx.set.count());
                    break;
                case RowKind::Translate:
                    if (ctx.pass == Pass::Register) load_untranslated_labels(ctx.set);
                    break;
                default: entry(ctx, row, counter); break;
            }
        }
    }

    // Rows taken by a `choose` at r and its alternatives.
    size_t choice_span(size_t r, size_t end) const {
        if (r >= end || rows_[r].kind != RowKind::Choose) return 1;
        return 2 + choice_span(r + 2, end);
    }
    const Row<S>& chosen(const Ctx& ctx, size_t r) const {
        while (rows_[r].kind == RowKind::Choose) {
            if (rows_[r].choose(ctx.index)) return rows_[r + 1];
            r += 2;
        }
        return rows_[r];
    }

    int32_t expected_id(const Ctx& ctx, const Row<S>& row) const {
        if (row.id == -1) return -1;
        return row.id + ctx.index * row.id_step;
    }

    void entry(Ctx& ctx, const Row<S>& row, int32_t& counter) {
        const RowFacts& facts = facts_[size_t(&row - rows_)];
        if (ctx.pass == Pass::Register) {
            Parameter* p = create(ctx, row);
            ctx.set.add(expected_id(ctx, row), p, counter);
            ++counter;
            if (facts.has_attributes) apply_attributes(ctx, row, *p);
            return;
        }
        const int32_t pos = counter++;
        Parameter* p = pos < ctx.set.count() ? ctx.set.at(pos) : nullptr;
        if (!p || p->kind() != facts.kind || p->id() != expected_id(ctx, row)) {
            ctx.set.note_alignment_fault(name_, pos);
            return;
        }
        if (ctx.pass == Pass::Check) return;
        switch (ctx.pass) {
            case Pass::Enabled:
                if (row.enable) {
                    p->set_enabled(row.enable(ctx));
                } else if (enabled_by_default(row.kind)) {
                    p->set_enabled(true);
                }
                break;
            case Pass::Apply: write_field(ctx, row, *p); break;
            case Pass::Read: read_field(ctx, row, *p); break;
            default: break;
        }
        // The rule first, the row's attributes after it, in every pass: a
        // fixed attribute (hidden, never visible, not saved) then holds over
        // whatever the rule set. A rule that reads the item after its layout
        // hints (the centre frequencies' ordering) sees the same either way:
        // those rows carry hints only, which mark no change.
        if (row.rule && (row.rule_passes & pass_bit(ctx.pass))) row.rule(ctx, *p);
        if (facts.has_attributes) apply_attributes(ctx, row, *p);
    }

    static bool enabled_by_default(RowKind k) {
        return k != RowKind::Section && k != RowKind::Spacer && k != RowKind::Blank &&
               k != RowKind::LayoutRef;
    }

    static void apply_attributes(Ctx& ctx, const Row<S>& row, Parameter& p) {
        if (row.attrs & kAttrHidden) p.set_shown(false);
        if (row.attrs & kAttrNeverVisible) p.set_visible(false);
        if (row.attrs & kAttrConfig) p.set_config_item(true);
        // Every item is built resettable; a row whose entry says it is not
        // clears the flag here, at registration and again in every pass,
        // so that a group reset leaves it alone. That every parameter is
        // resettable after construction, as the account of what the preset
        // bodies meet says, is what construction does; these rows are the
        // lists' own word. Of them only the noise profiles' data flag (2878
        // `PnExtern`) lies in the audio group that a preset resets, and the
        // reading pass sets it off before any reset anyway; the others (the
        // window places, the configuration and display rows, the FM
        // transmitter, RDS and side-channel rows) lie outside it, and the
        // reset before a settings file (audio and FM, mode 4) moves only
        // items whose second default differs, which none of them has.
        if (row.attrs & kAttrNotResettable) p.set_resettable(false);
        if (row.attrs & kAttrNotSaved) p.set_saved(false);
        if (row.attrs & kAttrNotRemote) p.set_remote_settable(false);
        if (row.attrs & kAttrSameRow) p.set_starts_row(false);
        if (row.attrs & kAttrMasked) {
            if (auto* s = parameter_as<StringParameter>(&p)) s->set_masked(true);
        }
        if (row.width_hint != kUnsetHint) p.set_width(row.width_hint);
        if (row.height_hint != kUnsetHint) p.set_height(row.height_hint);
        if (row.indent_hint != kUnsetHint) p.set_layout_indent(row.indent_hint);
        if (row.style_hint != kUnsetHint) p.set_layout_style(row.style_hint);
        if (row.resize_hint != kUnsetHint) {
            if (auto* sp = parameter_as<SpacerParameter>(&p)) sp->set_size_a(row.resize_hint);
            if (auto* cp = parameter_as<CaptionParameter>(&p)) cp->set_size(row.resize_hint);
        }
        if (row.attributes) row.attributes(ctx, p);
    }

    // Text of a row, printed with the loop number when the row is numbered
    // or the text has an offset of its own.
    static const char* text_of(Ctx& ctx, const Row<S>& row, const char* t, int32_t own_offset,
                               int32_t shift = 0) {
        if (!t || own_offset == kPlainText) return t;
        const int32_t offset = own_offset != kUnsetHint ? own_offset
                               : row.numbered           ? row.number_offset + shift
                                                        : kUnsetHint;
        if (offset == kUnsetHint) return t;
        return ctx.set.format_to_text_buffer(t, ctx.index + offset);
    }

    // False when the row's field accessor answers null for this repetition
    // (a record that does not exist): the row then has no field.
    static bool field_present(Ctx& ctx, const Row<S>& row) {
        const Binding<S>& f = row.field;
        if (!f.bound()) return false;
        const int32_t i = ctx.index;
        return (!f.u8 || f.u8(ctx.state, i)) && (!f.f32 || f.f32(ctx.state, i)) &&
               (!f.i32 || f.i32(ctx.state, i)) && (!f.curve || f.curve(ctx.state, i)) &&
               (!f.text || f.text(ctx.state, i));
    }

    static double initial_value(Ctx& ctx, const Row<S>& row) {
        if (row.initial_by) return row.initial_by(ctx);
        if (!field_present(ctx, row)) return row.initial;
        const Binding<S>& f = row.field;
        if (f.u8) return double(*f.u8(ctx.state, ctx.index));
        if (f.f32) return double(*f.f32(ctx.state, ctx.index)) + double(row.field_bias);
        if (f.i32) {
            int32_t v = *f.i32(ctx.state, ctx.index);
            return row.kind == RowKind::HexMask ? double(uint32_t(v)) : double(v);
        }
        return row.initial;
    }

    static int64_t initial_int(Ctx& ctx, const Row<S>& row) {
        if (row.initial_by) return int64_t(row.initial_by(ctx));
        if (!field_present(ctx, row)) return int64_t(row.initial);
        const Binding<S>& f = row.field;
        if (f.i32) {
            int32_t v = *f.i32(ctx.state, ctx.index);
            return row.kind == RowKind::HexMask ? int64_t(uint32_t(v)) : int64_t(v);
        }
        if (f.f32) {
            float v = *f.f32(ctx.state, ctx.index);
            return (v == v && v < 9.2e18f && v > -9.2e18f) ? int64_t(v) : 0;
        }
        if (f.u8) return *f.u8(ctx.state, ctx.index);
        return int64_t(row.initial);
    }

    static Parameter* create(Ctx& ctx, const Row<S>& row) {
        TextArea* area = ctx.set.text_area();
        const int32_t id = row.id == -1 ? -1 : row.id + ctx.index * row.id_step;
        const char* key = text_of(ctx, row, row.key, row.key_offset);
        const char* name = text_of(ctx, row, row.name, row.name_offset);
        const int32_t lo = row.label_offset;
        const int32_t shift = row.label_number_shift;
        LabelBlock labels = build_label_block(
            text_of(ctx, row, row.labels.a, lo, shift), text_of(ctx, row, row.labels.b, lo, shift),
            text_of(ctx, row, row.labels.c, lo, shift), text_of(ctx, row, row.labels.d, lo, shift));
        KeyBlock keys = key ? build_key_block(key, row.key2) : KeyBlock{};
        const char* section = row.section ? row.section : "";
        if (row.make)
            return row.make(ctx, row, RowItemTexts{area, id, keys, section, name, labels});
        switch (row.kind) {
            case RowKind::Bool:
                return new BoolParameter(area, id, uint8_t(initial_value(ctx, row) != 0), row.flag,
                                         keys, section, name, labels);
            case RowKind::Float:
                return new FloatParameter(area, id, row.min, row.max, row.scale,
                                          float(initial_value(ctx, row)), row.decimals, row.curve,
                                          keys, section, name, labels, row.factor1);
            case RowKind::Gain:
                return new GainParameter(area, id, row.min, row.max, row.scale,
                                         float(initial_value(ctx, row)), row.decimals, row.curve,
                                         row.aux, row.factor1, keys, section, name, labels);
            case RowKind::InverseFloat:
                return new InverseFloatParameter(
                    area, id, row.min, row.max, row.scale, float(initial_value(ctx, row)),
                    row.decimals, row.curve, row.aux, row.factor1, keys, section, name, labels);
            case RowKind::Int:
                return new IntParameter(area, id, row.imin, row.imax, row.istep,
                                        initial_int(ctx, row), keys, section, name, labels);
            case RowKind::HexMask:
                return new HexMaskParameter(area, id, row.n, initial_int(ctx, row), keys, section,
                                            name, labels);
            case RowKind::Digits:
                return new DigitsParameter(area, id, row.n, initial_int(ctx, row), keys, section,
                                           name, labels);
            case RowKind::List:
                return new ListParameter(area, id, row.table, row.custom, row.entry_count,
                                         row.divisor, int32_t(initial_int(ctx, row)), keys, section,
                                         name, labels);
            case RowKind::String:
                return new StringParameter(
                    area, id, row.n,
                    field_present(ctx, row) ? row.field.text(ctx.state, ctx.index) : "", keys,
                    section, name, labels);
            case RowKind::Equalizer: {
                EqualizerCurve empty;
                const EqualizerCurve& src =
                    field_present(ctx, row) ? *row.field.curve(ctx.state, ctx.index) : empty;
                return new EqualizerParameter(area, id, row.flag, src, row.n, keys, section, name,
                                              labels);
            }
            case RowKind::Section: return new SectionParameter(area, id, row.n, labels);
            case RowKind::Marker: return new MarkerParameter(area, id, labels.text[0]);
            case RowKind::Caption:
                return new CaptionParameter(area, id, labels.text[0], uint8_t(row.n), row.n2,
                                            row.n3, row.n4);
            case RowKind::Spacer:
                return new SpacerParameter(area, uint8_t(row.n), uint8_t(row.n2), row.n3);
            case RowKind::LayoutRef:
                return new LayoutRefParameter(area, id, uint8_t(row.n), uint8_t(row.n2), row.n3,
                                              row.n4, int32_t(row.imin));
            case RowKind::Action: return new ActionParameter(area, id, labels);
            case RowKind::Display:
                return make_display_item(area, id, row.display_kind, labels,
                                         {row.n, row.n2, row.n3});
            default: return new BlankParameter(area);
        }
    }

    static void write_field(Ctx& ctx, const Row<S>& row, Parameter& p) {
        const Binding<S>& f = row.field;
        if (!field_present(ctx, row)) return;
        S& s = ctx.state;
        const int32_t i = ctx.index;
        switch (row.kind) {
            case RowKind::Bool: {
                uint8_t v = static_cast<BoolParameter&>(p).value();
                if (f.u8) *f.u8(s, i) = v;
                if (f.f32) *f.f32(s, i) = v ? 1.0f : 0.0f;
                if (f.i32) *f.i32(s, i) = v;
                break;
            }
            case RowKind::Float:
            case RowKind::Gain:
            case RowKind::InverseFloat:
                if (f.f32)
                    *f.f32(s, i) = static_cast<FloatParameter&>(p).get_value() - row.field_bias;
                break;
            case RowKind::Int:
            case RowKind::HexMask:
            case RowKind::Digits: {
                int64_t v = static_cast<IntParameter&>(p).value();
                if (f.i32) *f.i32(s, i) = int32_t(uint32_t(uint64_t(v)));
                if (f.f32) *f.f32(s, i) = float(v);
                break;
            }
            case RowKind::List: {
                int32_t v = static_cast<ListParameter&>(p).selected_value();
                if (f.i32) *f.i32(s, i) = v;
                if (f.u8) *f.u8(s, i) = uint8_t(v);
                break;
            }
            case RowKind::String:
                if (f.text) {
                    auto& sp = static_cast<StringParameter&>(p);
                    std::memcpy(f.text(s, i), sp.text(), size_t(sp.max_length()) + 1);
                }
                break;
            case RowKind::Equalizer:
                if (f.curve) *f.curve(s, i) = static_cast<EqualizerParameter&>(p).curve();
                break;
            default: break;
        }
    }

    static void read_field(Ctx& ctx, const Row<S>& row, Parameter& p) {
        const Binding<S>& f = row.field;
        if (!field_present(ctx, row)) return;
        S& s = ctx.state;
        const int32_t i = ctx.index;
        switch (row.kind) {
            case RowKind::Bool: {
                auto& b = static_cast<BoolParameter&>(p);
                if (f.u8) b.set_value(*f.u8(s, i));
                if (f.f32) b.set_value(*f.f32(s, i) != 0.0f);
                if (f.i32) b.set_value(*f.i32(s, i) != 0);
                break;
            }
            case RowKind::Float:
            case RowKind::Gain:
            case RowKind::InverseFloat:
                if (f.f32) static_cast<FloatParameter&>(p).set_value(*f.f32(s, i) + row.field_bias);
                break;
            case RowKind::Int:
            case RowKind::HexMask:
            case RowKind::Digits: {
                auto& ip = static_cast<IntParameter&>(p);
                if (f.i32) {
                    int32_t v = *f.i32(s, i);
                    ip.set_value(row.kind == RowKind::HexMask ? int64_t(uint32_t(v)) : int64_t(v));
                }
                if (f.f32) {
                    float v = *f.f32(s, i);
                    ip.set_value((v == v && v < 9.2e18f && v > -9.2e18f) ? int64_t(v) : 0);
                }
                break;
            }
            case RowKind::List: {
                auto& lp = static_cast<ListParameter&>(p);
                if (f.i32) lp.select_value(*f.i32(s, i));
                if (f.u8) lp.select_value(*f.u8(s, i));
                break;
            }
            case RowKind::String:
                if (f.text) static_cast<StringParameter&>(p).set_text(f.text(s, i));
                break;
            case RowKind::Equalizer:
                if (f.curve) static_cast<EqualizerParameter&>(p).set_points(*f.curve(s, i));
                break;
            default: break;
        }
    }

    // Per row: the class code of its item, and whether it has any attribute
    // statement (apply_attributes does nothing for a row without).
    struct RowFacts {
        ParameterKind kind = ParameterKind::Blank;
        bool has_attributes = false;
    };

    const char* name_;
    S& state_;
    const Row<S>* rows_;
    size_t row_count_;
    Options options_;
    std::vector<RowFacts> facts_;
};

template <class S, size_t N>
std::unique_ptr<ParameterList> make_row_list(const char* name, S& state, const Row<S> (&rows)[N],
                                             typename RowList<S>::Options options = {}) {
    return std::make_unique<RowList<S>>(name, state, rows, N, options);
}

}  // namespace vantrel
