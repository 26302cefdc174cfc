#include "settings/rds_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// A keeper of one template that hands it out as both keepers do.
class OneTemplate final : public RdsTemplates {
public:
    explicit OneTemplate(const std::string& text) {
        text.copy(kept_.data(), std::min(text.size(), kSpecLimit));
    }
    void copy_ps_spec(char* out, std::size_t size) const override {
        copy_template(kept_, out, size);
    }
    void copy_rt_spec(char* out, std::size_t size) const override {
        copy_template(kept_, out, size);
    }
    void set_ps_spec(const char*, int32_t, int32_t) override {}
    void set_rt_spec(const char*, int32_t, int32_t) override {}

private:
    Template kept_{};
};

// The copy is cut to size - 1 characters and the rest of the output is
// zeroes; no output or a size of 0 writes nothing.
TEST(RdsTemplateCopy, CutsAndZeroFills) {
    const std::string longest(RdsTemplates::kSpecLimit, 'p');
    struct Case {
        std::string kept;
        std::size_t size;
        std::string expected;  // the output's text; every byte after it is 0
    };
    const Case cases[] = {
        {"RADIO", 16, "RADIO"},
        {"RADIO", 6, "RADIO"},
        {"RADIO", 5, "RADI"},
        {"RADIO", 1, ""},
        {"", 8, ""},
        {longest, RdsTemplates::kSpecLimit + 1, longest},
        {longest, RdsTemplates::kSpecLimit + 40, longest},
        {longest, RdsTemplates::kSpecLimit, longest.substr(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kept.size() << " into " << c.size);
        const OneTemplate keeper(c.kept);
        std::vector<char> out(c.size + 1, 'x');
        keeper.copy_ps_spec(out.data(), c.size);
        EXPECT_EQ(std::string(out.data(), c.expected.size()), c.expected);
        for (std::size_t i = c.expected.size(); i < c.size; ++i)
            ASSERT_EQ(out[i], '\0') << "byte " << i;
        EXPECT_EQ(out[c.size], 'x') << "written past the size";
    }
    const OneTemplate keeper("RADIO");
    keeper.copy_rt_spec(nullptr, 16);  // nothing to write to: no crash
    char untouched[4] = {'x', 'x', 'x', 'x'};
    keeper.copy_rt_spec(untouched, 0);
    EXPECT_EQ(std::string(untouched, 4), "xxxx");
}

}  // namespace
}  // namespace vantrel
