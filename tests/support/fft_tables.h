#pragma once
// Test helper: the FFT set-ups a test runs on. init_fft_specs gives the
// running test a table of its own (called in a suite's set-up, outside any
// test, the suite one), made fresh: no plan, failed order or release of
// another test reaches it. The test hands it (test_fft_specs) to the
// engine, framework, chain or contexts it builds. The table goes when its
// test (or suite) ends, or at release_fft_specs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/fft_specs.h"

namespace vantrel {

namespace fft_tables_detail {

class Tables : public ::testing::EmptyTestEventListener {
public:
    std::unique_ptr<FftSpecs> test_table, suite_table;

private:
    void OnTestEnd(const ::testing::TestInfo&) override { test_table.reset(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override {
        test_table.reset();
        suite_table.reset();
    }
};

// The tables of the test program, watching the tests' ends from the first
// use on (the listener list owns it).
inline Tables& tables() {
    static Tables* const t = [] {
        auto* listener = new Tables;
        ::testing::UnitTest::GetInstance()->listeners().Append(listener);
        return listener;
    }();
    return *t;
}

}  // namespace fft_tables_detail

// A fresh table for the running test (or, outside a test, for the suite
// being set up); nothing when it has one. Its set-ups count into `counts`
// (null: nothing), which must outlive the table.
inline void init_fft_specs(TransformCounts* counts = nullptr) {
    auto& t = fft_tables_detail::tables();
    auto& table = ::testing::UnitTest::GetInstance()->current_test_info() != nullptr
                      ? t.test_table
                      : t.suite_table;
    if (!table) table = std::make_unique<FftSpecs>(FftSpecFaults{}, counts);
}

// The running test's table (or, without one, its suite's), or null.
inline const FftSpecs* test_fft_specs() {
    const auto& t = fft_tables_detail::tables();
    return t.test_table != nullptr ? t.test_table.get() : t.suite_table.get();
}

// Releases the test's table (or, without one, the suite's).
inline void release_fft_specs() {
    auto& t = fft_tables_detail::tables();
    if (t.test_table)
        t.test_table.reset();
    else
        t.suite_table.reset();
}

}  // namespace vantrel
