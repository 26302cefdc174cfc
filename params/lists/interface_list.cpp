// List D: the interface list (never saved).
#include "params/lists/list_records.h"
#include "params/lists/list_rows.h"

namespace vantrel {

namespace {

class InterfaceList : public ParameterList {
public:
    InterfaceList(SettingsPlaces& places, std::shared_ptr<ListRecords> records)
        : places_(places), records_(std::move(records)) {}
    const char* name() const override { return "interface"; }
    void run(ParameterSet& set, Pass pass, int32_t& counter) override {
        (void)counter;
        if (pass == Pass::Check) return;
        if (hear_select(places_.chain.hear) && !set.importing()) set.read_from_state();
    }

private:
    SettingsPlaces& places_;
    std::shared_ptr<ListRecords> records_;
};

}  // namespace

std::unique_ptr<ParameterList> make_interface_list(SettingsPlaces& places, std::shared_ptr<ListRecords> records) {
    return std::make_unique<InterfaceList>(places, std::move(records));
}

}  // namespace vantrel
