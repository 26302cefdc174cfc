#pragma once
// The owner of every Parameter and the one door to them: registration in
// list order, lookup by identifier or position, the pass drivers that bring
// parameters and engine settings into agreement, parameter groups as
// position ranges, group resets, and the settings files (settings_file.h).
//
// The four parameter lists (configuration A, input and dynamics B,
// multiband and equalisation C, interface D) are given to the constructor;
// each list is bound to the settings places it reads and writes, so the pass
// drivers take no engine argument.

#include "params/parameter.h"
#include "params/settings_document.h"
#include "params/value_parameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class ParameterSet;
struct NoiseProfileSet;
struct SaveReport;
struct SettingsTextNotes;

// The five passes of a parameter list; `Check` only compares the registry
// with the list (alignment check) and touches nothing.
enum class Pass : uint8_t {
    Check = 0,
    Visibility = 1,
    Enabled = 2,
    Apply = 3,
    Read = 4,
    Register = 5
};

// One ordered parameter list, expanded into its five passes.
class ParameterList {
public:
    virtual ~ParameterList() = default;
    virtual const char* name() const = 0;
    // Runs one pass over the list's entries, starting at `counter` and
    // leaving it after the list's last entry.
    virtual void run(ParameterSet& set, Pass pass, int32_t& counter) = 0;
};

// Fixed group identifiers and the markers that bound them.
enum : int32_t {
    kGroupAudio = 10384,
    kGroupAudioFm = 10385,
    kGroupAllSettings = 10386,
    kGroupConfiguration = 10387,
    kGroupRepair = 10708,
    kGroupProcessing = 10709,
    kGroupDeclipperToRepairEnd = 11069,
    kMarkerAudioStart = 10378,
    kMarkerAudioEnd = 10379,
    kMarkerAudioFmStart = 10380,
    kMarkerAudioFmEnd = 10381,
    kMarkerAllSettingsStart = 10382,
    kMarkerAllSettingsEnd = 10383,
    kMarkerRepairStart = 10710,
    kMarkerRepairEnd = 10711,
    kMarkerProcessingStart = 10712,
    kMarkerProcessingEnd = 10713,
    kSectionConfiguration = 10178,
    kSectionRepair = 10177,
    kSectionDehummer = 10699,
    kSectionDeclipper = 10194,
    kSectionAgc = 10212,
    kSectionOldMultiband = 10223,
    kSectionZadozer = 10555,
    kSectionProcessing = 10707,
    kSectionLimitClip = 10234,
    kSectionClipper = 10236,
};

struct GroupRange {
    int32_t from = 0;  // inclusive
    int32_t to = 0;    // exclusive
};

// Hooks to parts of the system that are built elsewhere (default crossover
// frequencies, the AGC start level, engine bytes the import and export use).
// Unset hooks do nothing.
struct ParameterSetHooks {
    // (use_table, zadozer_edovovuz, keep_frequencies, second_set) as the
    // crossover defaults take them.
    std::function<void(ParameterSet&, bool, bool, bool, bool)> set_default_crossovers;
    std::function<void(ParameterSet&, bool)> set_all_default_crossovers;
    std::function<void()> update_agc_start_level;
    uint8_t* pnr_data_present = nullptr;        // engine byte exported with "PnExtern"
    uint8_t* pnr_loaded_flags = nullptr;        // two engine bytes set with it by an import
    NoiseProfileSet* noise_profiles = nullptr;  // the two profiles of the "PNR %s" sections
    uint8_t* smooth_slope_flag = nullptr;       // interface byte set by an old import
    const uint8_t* edition_bytes = nullptr;     // the engine's two edition (sound-card) bytes
};

class ParameterSet {
public:
    static constexpr int kRotatingBuffers = 8;
    static constexpr int kRotatingSize = 129;

    explicit ParameterSet(std::vector<std::unique_ptr<ParameterList>> lists,
                          ParameterSetHooks hooks = {});
    ~ParameterSet();
    ParameterSet(const ParameterSet&) = delete;
    ParameterSet& operator=(const ParameterSet&) = delete;

    // Registry.
    void add(int32_t id, Parameter* parameter, int32_t position);
    // Both answer from the table for every identifier it covers (the passes'
    // rules ask for other items thousands of times per pass).
    int32_t position_of(int32_t id) const {
        if (id >= 0 && id < kDirectIds) {
            return static_cast<std::size_t>(id) < id_positions_.size()
                       ? id_positions_[static_cast<std::size_t>(id)]
                       : -1;
        }
        return position_beyond_table(id);
    }
    Parameter* find(int32_t id) const {
        const int32_t pos = position_of(id);
        if (pos < 0 || pos >= count()) return nullptr;
        return at(pos);
    }
    Parameter* get(int32_t id) const { return find(id); }
    Parameter* at(int32_t position) const { return parameters_[size_t(position)].get(); }
    int32_t count() const { return int32_t(parameters_.size()); }
    int32_t config_end() const { return config_end_; }
    void set_config_end(int32_t position) { config_end_ = position; }
    TextArea* text_area() { return text_area_.get(); }

    // Scratch text for registration: eight rotating buffers of 129 bytes.
    char* next_text_buffer();
    // Prints one number into the next rotating buffer (at most 128
    // characters) and returns it.
    const char* format_to_text_buffer(const char* format, int value);

    // Pass drivers.
    void update_visibility(bool force);
    void update_enabled();
    void apply_to_state();
    void read_from_state();

    // Groups.
    GroupRange group_range(int32_t group) const;
    void reset_group(int32_t group, int mode, bool apply);

    // Alignment of the lists with the registry: every entry that passes 1
    // to 4 visit must be the item pass 5 registered at that position, and
    // the lists together must cover the registry. Returns the number of
    // faults found (0 when aligned); faults are also counted by the passes.
    int check_alignment();
    int alignment_faults() const { return alignment_faults_; }
    void note_alignment_fault(const char* list, int32_t position);

    // Settings files: the writer in settings_file.cpp, the import in
    // settings_import.cpp.
    bool write_settings_file(const std::string& path, int32_t group, bool skip_remote,
                             SaveReport* report = nullptr);
    bool import_settings_file(bool embedded, const std::string& path, int32_t group, bool verbose);
    // The import of a document already read (import_settings_file reads the
    // file, then this), with what the reader noted of its text when given.
    void import_settings_document(const SettingsDocument& document, int32_t group, bool verbose,
                                  const SettingsTextNotes* notes = nullptr);
    // What the last import found: the lines of its file that held anything
    // but blanks (0 for a document imported as it is), and the values of
    // the group its entries named, the older entries it converts included.
    // A file with text lines that named nothing is no settings file of this
    // program (a recording, random bytes, a text in another encoding).
    struct ImportFindings {
        int32_t text_lines = 0;
        int32_t named_values = 0;
    };
    const ImportFindings& last_import() const { return last_import_; }

    // State read by the lists.
    uint8_t interface_unlocked() const { return unlocked_; }
    std::array<int32_t, 4>& label_cache() { return label_cache_; }
    bool busy() const { return busy_ != 0; }
    bool agc_start_pending() const { return agc_start_pending_ != 0; }
    const std::vector<ListEntry>& languages() const { return languages_; }
    int32_t window_top() const { return window_top_; }
    int32_t window_bottom() const { return window_bottom_; }
    // Written by the configuration list and the settings lock.
    // The startup window rows 527 and 528 keep their values here.
    int32_t startup_window_top() const { return window_top_; }
    int32_t startup_window_bottom() const { return window_bottom_; }
    void set_window_top(int32_t id) { window_top_ = id; }
    void set_window_bottom(int32_t id) { window_bottom_ = id; }
    void set_interface_unlocked(bool unlocked) { unlocked_ = unlocked ? 1 : 0; }
    void mark_layout_changed() { layout_changed_.fill(1); }
    // A settings import is running.
    bool importing() const { return busy_ != 0; }

    // Layout state the lists read. The layout level (-1) and the layout
    // bytes are set by the constructor and changed by nothing in this
    // program; the edition flag is set when either engine edition byte is.
    // Of the five layout bytes (1, 1, 0, 0, 0) the second to the fourth are
    // the group indent switch, the level meter switch and the switch that
    // hides the level plots.
    int32_t layout_level() const { return layout_level_; }
    uint8_t edition_flag() const { return edition_flag_; }
    uint8_t sound_card_mode() const { return edition_flag_; }
    const std::array<uint8_t, 5>& layout_bytes() const { return layout_bytes_; }
    uint8_t group_indent_switch() const { return layout_bytes_[1]; }
    uint8_t level_meter_switch() const { return layout_bytes_[2]; }
    uint8_t hide_level_plots() const { return layout_bytes_[3]; }
    void set_layout_byte(std::size_t i, uint8_t value) { layout_bytes_.at(i) = value; }
    // Written only by the interface list's passes, which keep it in their
    // state word b.
    int32_t& singleband_display_mode() { return list_words_.b; }

    // The entry tables of the RESET, LOAD, SAVE and PRESET menus (which
    // nothing in this program fills) and the menus' value storage.
    enum MenuTable : std::size_t { kResetMenu = 0, kLoadMenu = 1, kSaveMenu = 2, kPresetMenu = 3 };
    static constexpr std::size_t kMenuTextSize = 80;
    const std::vector<ListEntry>& menu_entries(MenuTable menu) const { return menu_entries_[menu]; }
    char* menu_text(MenuTable menu) { return menu_text_[menu]; }

    // State words of the lists: initialised here, for the lists alone.
    // The interface list keeps its single-band display mode in b.
    struct ListStateWords {
        int32_t a = 0;
        int32_t b = 0;
        int32_t c = 0;
        uint8_t byte = 1;
        int32_t d = 10;
        int32_t e = 1;
    };
    ListStateWords& list_state_words() { return list_words_; }
    const ParameterSetHooks& hooks() const { return hooks_; }

private:
    void run_pass(Pass pass);
    int32_t position_beyond_table(int32_t id) const;

    // The text area outlives the parameters that point into it.
    std::unique_ptr<TextArea> text_area_;
    // Position by identifier: identifiers are small numbers, so a table
    // indexed by them (-1: none) answers every look-up at once; the rare
    // identifier beyond it goes to the map.
    static constexpr int32_t kDirectIds = 1 << 16;
    std::vector<int32_t> id_positions_;
    std::map<int32_t, int32_t> id_map_;
    std::vector<std::unique_ptr<Parameter>> parameters_;
    std::vector<std::unique_ptr<ParameterList>> lists_;
    ParameterSetHooks hooks_;
    std::array<uint8_t, kConsumerCount> layout_changed_{};
    char rotating_text_[kRotatingBuffers][kRotatingSize] = {};
    int32_t rotating_index_ = 0;
    int32_t config_end_ = 0;
    std::vector<ListEntry> languages_;
    std::array<uint8_t, kConsumerCount> list_flags_{};
    uint8_t agc_start_pending_ = 0;
    std::array<int32_t, 4> label_cache_{{-1, -1, -1, -1}};
    int32_t window_top_ = 10707;
    int32_t window_bottom_ = 10340;
    int32_t layout_level_ = -1;
    uint8_t edition_flag_ = 0;
    std::array<uint8_t, 5> layout_bytes_{{1, 1, 0, 0, 0}};
    std::array<std::vector<ListEntry>, 4> menu_entries_;
    char menu_text_[4][kMenuTextSize] = {};
    ListStateWords list_words_;
    uint8_t busy_ = 0;
    uint8_t visibility_running_ = 0;
    uint8_t unlocked_ = 0;
    // The settings import has said that the composite asymmetry does nothing
    // under single sideband.
    uint8_t asymmetry_told_ = 0;
    int alignment_faults_ = 0;
    ImportFindings last_import_;
};

// The item as a given class, or null when it is absent or of another class.
template <class T>
T* parameter_as(Parameter* p) {
    return dynamic_cast<T*>(p);
}

}  // namespace vantrel
