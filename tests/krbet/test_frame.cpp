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

}  // namespace
