// Stands for every test that needs the shared test data. CTest runs it with
// the data missing, once with CI set and once without (see CMakeLists.txt),
// and reads from its output whether both cases failed or both were skipped.

#include "tests/SharedData.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedData, AMissingFolder)
{
    TELVAN_REQUIRE_SHARED(dir, "no-such-folder");
    FAIL() << "the check let the test run on in " << dir;
}

TEST(SharedData, AMissingFileInAFolderThatIsThere)
{
    TELVAN_REQUIRE_SHARED(dir, "", "no-such-file.las");
    FAIL() << "the check let the test run on in " << dir;
}

} // namespace
