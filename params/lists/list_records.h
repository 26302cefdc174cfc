#pragma once
// The records the configuration and interface lists share beyond the
// engine settings: the interface settings record (window, language, lock,
// don't-show flags), the RDS station and remote-control records, the RDS
// encoder's PS and RadioText templates, and the engine's multiplex-output
// byte. Where the engine does not hand them in, the lists keep records of
// their own, so that both lists always read and write the same places.

#include "engine/config/engine_objects.h"
#include "settings/rds_settings.h"
#include "params/lists/standard_lists.h"

#include <memory>

namespace vantrel {

// PS and RadioText templates kept as they are set, where the lists have no
// encoder.
class RdsTemplateStore final : public RdsTemplates {
public:
    void copy_ps_spec(char* out, std::size_t size) const override { copy_template(ps_, out, size); }
    void copy_rt_spec(char* out, std::size_t size) const override { copy_template(rt_, out, size); }
    void set_ps_spec(const char* text, int32_t, int32_t) override { keep(ps_, text); }
    void set_rt_spec(const char* text, int32_t, int32_t) override { keep(rt_, text); }

private:
    static void keep(Template& spec, const char* text);
    Template ps_{};
    Template rt_{};
};

class ListRecords {
public:
    explicit ListRecords(SettingsPlaces& places);
    ListRecords(const ListRecords&) = delete;
    ListRecords& operator=(const ListRecords&) = delete;

    TapSet& interface_record() { return *ui_; }
    RdsStationSettings& rds() { return *rds_; }
    RdsTemplates& rds_templates() { return *rds_templates_; }
    UecpSettings& uecp() { return *uecp_; }
    bool multiplex_output() const { return multiplex_output_ && *multiplex_output_ != 0; }

private:
    std::unique_ptr<TapSet> own_ui_;
    RdsTemplateStore own_rds_templates_;
    RdsStationSettings own_rds_;
    UecpSettings own_uecp_;
    TapSet* ui_;
    RdsStationSettings* rds_;
    UecpSettings* uecp_;
    RdsTemplates* rds_templates_;
    const uint8_t* multiplex_output_;
};

}  // namespace vantrel
