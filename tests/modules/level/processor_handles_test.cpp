// The level owners keep their level processors to themselves: only their
// set-up and their blocks configure or run them; everyone else (the
// statistics, the meters, the tests) reads them through const accessors.
#include <gtest/gtest.h>

#include "modules/level/ag2_module.h"
#include "modules/level/bs412.h"
#include "modules/level/deesser.h"
#include "modules/level/power_level_processor.h"
#include "modules/level/singleband.h"

namespace vantrel::level_test {
namespace {

// reconfigurable_<handle><Module>: code outside the module can reconfigure
// the processor it holds as `handle`, as a field or through an accessor.
#define RECONFIGURABLE_HANDLE(handle)                                                     \
    template <class Module>                                                               \
    concept reconfigurable_##handle =                                                     \
        requires(Module& m, const PowerLevelSettings& s) { m.handle->configure(s); } ||   \
        requires(Module& m, const PowerLevelSettings& s) { m.handle().configure(s); } ||  \
        requires(Module& m, const PowerLevelSettings& s) { m.handle()->configure(s); } || \
        requires(Module& m, const PowerLevelSettings& s) { m.handle##_->configure(s); };

// Each line defines one concept at namespace scope, the only place C++ allows one, so a new handle
// name needs its line here before the table in the test can use it. Because Module is a template
// parameter, an expression that names a private or absent member, or calls a non-const configure
// through a const accessor, makes its alternative false instead of stopping the build. An absent
// name therefore also reads as not reconfigurable, so a renamed handle must be renamed here and in
// the table too.
RECONFIGURABLE_HANDLE(processor)
RECONFIGURABLE_HANDLE(level_processor)
RECONFIGURABLE_HANDLE(limiter_final)
RECONFIGURABLE_HANDLE(limiter_preview)
RECONFIGURABLE_HANDLE(limiter_deess_normal)
RECONFIGURABLE_HANDLE(limiter_deess_preemp)
RECONFIGURABLE_HANDLE(limiter_debass_normal)
RECONFIGURABLE_HANDLE(limiter_debass_weighted)
RECONFIGURABLE_HANDLE(limiter_normal)
RECONFIGURABLE_HANDLE(limiter_preemp)
RECONFIGURABLE_HANDLE(high_limiter)
#undef RECONFIGURABLE_HANDLE

#define RECONFIGURABLE(Module, handle) reconfigurable_##handle<Module>

TEST(LevelProcessorHandles, NoOwnersProcessorCanBeReconfiguredFromOutside) {
    struct Case {
        // Printed only when the check fails, to tell which owner and handle it was.
        const char* handle;
        // A concept's value, settled at compile time; no module is constructed.
        bool reconfigurable;
    };
    // The first entry expands to reconfigurable_processor<Ag2Module>, which tries processor as a
    // field, as an accessor returning a reference or a pointer, and processor_ as a pointer-like
    // field.
    const Case cases[] = {
        {"Ag2Module::processor", RECONFIGURABLE(Ag2Module, processor)},
        {"Sb1PowerModule::level_processor", RECONFIGURABLE(Sb1PowerModule, level_processor)},
        {"Bs412Module::limiter_final", RECONFIGURABLE(Bs412Module, limiter_final)},
        {"Bs412Module::limiter_preview", RECONFIGURABLE(Bs412Module, limiter_preview)},
        {"Bs412Module::limiter_deess_normal", RECONFIGURABLE(Bs412Module, limiter_deess_normal)},
        {"Bs412Module::limiter_deess_preemp", RECONFIGURABLE(Bs412Module, limiter_deess_preemp)},
        {"Bs412Module::limiter_debass_normal",
         RECONFIGURABLE(Bs412Module, limiter_debass_normal)},
        {"Bs412Module::limiter_debass_weighted",
         RECONFIGURABLE(Bs412Module, limiter_debass_weighted)},
        {"EsModule::limiter_normal", RECONFIGURABLE(EsModule, limiter_normal)},
        {"EsModule::limiter_preemp", RECONFIGURABLE(EsModule, limiter_preemp)},
        {"EsHighModule::high_limiter", RECONFIGURABLE(EsHighModule, high_limiter)},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every exposed handle.
    for (const Case& c : cases) EXPECT_FALSE(c.reconfigurable) << c.handle;
}

#undef RECONFIGURABLE

}  // namespace
}  // namespace vantrel::level_test
