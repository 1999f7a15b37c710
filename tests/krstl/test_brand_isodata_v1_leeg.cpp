// The insulation database version 1 from empty files: refused as damaged (or as another
// version), without copying from the empty file's missing bytes.
#include <filesystem>
#include <string>

#include "StlIsoData_V1.h"
#include "brand_test.h"

namespace {

using brandtest::BrandTest;

class IsoV1LeegTest : public BrandTest {};

TEST_F(IsoV1LeegTest, EmptyFilesAreRefused) {
    const std::string map = home_.Root() + "/Iso/";
    std::filesystem::create_directories(map);
    KRSTL_Brand_V1_InitIsoData(map.c_str(), map.c_str(), "1.02");
    krtest::WriteTextFile(map + "qnisogeg.dat", "");
    krtest::WriteTextFile(map + "usisogeg.dat", "");
    char versie[10] = {'x'};
    // No version text: the empty text, which is not 1.02.
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoDataVersie(ISO_SOORT_QN_DAT, versie), 0);
    EXPECT_STREQ(versie, "");
    int32_t n = 5;
    STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &lijst), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(lijst, nullptr);
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_US_DAT, &n, &lijst), 0);
    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    EXPECT_EQ(KRSTL_Brand_V1_FindIsoData("Plaat A", &iso, 1, 0), 0);
    EXPECT_EQ(iso, nullptr);
    EXPECT_EQ(KRSTL_Brand_V1_GetIsoList(&n, &lijst, 1, 0), 0);
    KRSTL_Brand_V1_FreeIsoList(&lijst);
}

}  // namespace
