// The register of the stored suites and the case-table walk of a wrapper.
#include <gtest/gtest.h>

#include <vector>

#include "SuiteRegister.h"

namespace {

std::vector<double> gGezien;
bool Wrapper(TestLog*, double invoer, double verwacht, double tolerantie) {
    gGezien.push_back(invoer);
    return invoer * 2.0 == verwacht && tolerantie > 0.0;
}
BOOL Routine(TestLog*, void* record) { return record != nullptr; }

}  // namespace

TEST(SuiteRegister, FindsWhatWasRegisteredAndRefusesASecondOfTheSameName) {
    EXPECT_EQ(KrSuite_Find("TEST_ZELFTEST_Register_Proef"), nullptr);
    EXPECT_TRUE(KrSuite_Register("TEST_ZELFTEST_Register_Proef", Routine));
    EXPECT_FALSE(KrSuite_Register("TEST_ZELFTEST_Register_Proef", [](TestLog*, void*) -> BOOL { return 0; }));
    const KrSuiteRoutine r = KrSuite_Find("TEST_ZELFTEST_Register_Proef");
    ASSERT_NE(r, nullptr);
    int record = 0;
    EXPECT_TRUE(r(nullptr, &record));  // still the first routine
    EXPECT_FALSE(KrSuite_Register(nullptr, Routine));
    EXPECT_FALSE(KrSuite_Register("TEST_ZELFTEST_Leeg", nullptr));
    EXPECT_EQ(KrSuite_Find(nullptr), nullptr);
}

TEST(SuiteRegister, ATableRunsEveryRowAndAnswersTheirAnd) {
    gGezien.clear();
    // 2 x 1 = 2 holds, 2 x 3 = 7 fails, 2 x 4 = 8 holds: the failure stops no row.
    EXPECT_FALSE(KrSuite_Rijen(nullptr, Wrapper, {{1, 2, 0.001}, {3, 7, 0.001}, {4, 8, 0.001}}));
    EXPECT_EQ(gGezien, (std::vector<double>{1, 3, 4}));
    EXPECT_TRUE(KrSuite_Rijen(nullptr, Wrapper, {{1.5, 3.0, 0.01}}));
}
