// The entry of every test program. Each run gets a temporary folder of its
// own and points TMPDIR at it before any test starts, so the temporary files
// and the assertion log ("vantrel.log") of a test, and of every program it
// starts, never meet those of another test or another run; the folder goes
// when the run ends. CTest runs each test in a run of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/vantrel_tests_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot create a temporary folder from %s\n", pattern.c_str());
        return 1;
    }
    ::setenv("TMPDIR", pattern.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return result;
}
