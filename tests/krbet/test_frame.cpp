// The concrete library's frame: its initialisation record in the general services library.
#include <gtest/gtest.h>

#include "krtest.h"
#include "plat_krbet.h"

namespace {

class KrbetFrame : public krtest::Test {};

TEST_F(KrbetFrame, RecordOfLibraryTwoCarriesTheVariant) {
    auto* info = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Size, 288);
    EXPECT_EQ(info->e2NormType, 2);
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 4, info), 1);
    EXPECT_EQ(KRLIB_GetNormBeton(), 4);
    info->e2NormType = 3;  // writing the record changes what the getter reports at once
    EXPECT_EQ(KRLIB_GetNormBeton(), 3);
    info->bUnitTesting = 1;
    EXPECT_TRUE(KRLIB_GetNormBeton_isUnitTesting());
    Desel_Beton_Dlls(info);
    EXPECT_EQ(KRLIB_GetNormBeton(), 3);
}

// The release check of the suite passes when two calls report the same number.
TEST_F(KrbetFrame, ReleaseEnToolset) {
    EXPECT_EQ(Rel_Info_KRBET(), Rel_Info_KRBET());
    EXPECT_GT(Rel_Info_KRBET(), 0.0f);
    EXPECT_EQ(KRBET_MSVS_CheckVersie(), 17);
}

// A record the host knows as smaller than the layout, a variant outside 1 to 4 or no record are
// refused and change nothing; a host's own record also sets the variant the getter reports.
TEST_F(KrbetFrame, StartWeigertOngeldigeInvoer) {
    STR_BETON_DLL_INFO eigen{};
    eigen.Size = 100;
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 4, &eigen), 0);
    EXPECT_EQ(eigen.e2NormType, 0);
    eigen.Size = sizeof(STR_BETON_DLL_INFO);
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 5, &eigen), 0);
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 0, &eigen), 0);
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 4, nullptr), 0);
    EXPECT_EQ(KRLIB_GetNormBeton(), 2);
    EXPECT_EQ(Init_Beton_Dlls(nullptr, 4, &eigen), 1);
    EXPECT_EQ(eigen.e2NormType, 4);
    EXPECT_EQ(KRLIB_GetNormBeton(), 4);
}

}  // namespace
