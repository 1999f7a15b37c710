// The insulation database services by version, the file names and the thickness limits.
#include <filesystem>
#include <string>

#include "StlIsoWrappers.h"
#include "brand_maak.h"
#include "brand_test.h"

namespace {

using namespace brandtest;

// An unknown version or kind gives an empty string, not a null pointer; EXPECT_STREQ tells the two
// apart. Kind 5 has a name in version 2 but not in version 1.
TEST_F(BrandTest, FileNamesByVersionAndKind) {
    struct Naam {
        int32_t versie, soort;
        const char* naam;
    };
    const Naam namen[] = {
        {1, 2, "qnisogeg.dat"},    {1, 3, "usisogeg.dat"},    {1, 4, "usisogeg.ini"},    {1, 5, ""},
        {2, 2, "qnisogeg_v2.dat"}, {2, 3, "usisogeg_v2.dat"}, {2, 4, "usisogeg_v2.ini"}, {2, 5, "qnisogeg_v2.ini"},
        {2, 1, ""},                {3, 2, ""},
    };
    for (const Naam& n : namen) EXPECT_STREQ(KRSTL_GetIsoGegFileName(n.versie, n.soort), n.naam);
    EXPECT_STREQ(KRSTL_GetQnIsoGegSourceDir(2), "");
    EXPECT_STREQ(KRSTL_GetUsIsoGegSourceDir(3), "");
    EXPECT_STREQ(KRSTL_GetIsoGegTargetDir(2), GetUserDir());
}

TEST_F(BrandTest, SetUpAndResetByVersion) {
    const std::string map = home_.Root() + "/prg/";
    std::filesystem::create_directories(map);
    EXPECT_EQ(KRSTL_Brand_InitIsoData(1, map.c_str(), map.c_str()), 0);  // no maker's file yet
    STR_ISOGEGEVENS_V1_en_V2* lijst = Lijst(1);
    VulV1(lijst[0], "P", BRAND_BEKLEDING_PLAAT, 800, 1200, {{0.01, {{100, {{20, 0.1}}}}}});
    EXPECT_EQ(KRSTL_Brand_WriteIsoData(1, ISO_SOORT_QN_DAT, 1, lijst), 1);
    EXPECT_EQ(KRSTL_Brand_InitIsoData(1, map.c_str(), map.c_str()), 1);
    char versie[10];
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoDataVersie(ISO_SOORT_QN_DAT, versie), 1);
    EXPECT_STREQ(versie, "1.02");
    EXPECT_EQ(KRSTL_Brand_InitIsoData(3, map.c_str(), map.c_str()), 0);
    EXPECT_EQ(KRSTL_Brand_ResetIsoData(3, "a", "b", "c"), 3);  // changes nothing
    // The version 1 folder set above is still in force: had the calls with version 3 dropped or
    // moved it, this read would find no file.
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoDataVersie(ISO_SOORT_QN_DAT, versie), 1);
    // An unknown version reads as version 1.
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* terug = nullptr;
    ASSERT_EQ(KRSTL_Brand_ReadIsoData(7, ISO_SOORT_QN_DAT, &n, &terug), 1);
    EXPECT_STREQ(terug[0].naam, "P");
    KRSTL_Brand_FreeIsoDataArray(&n, &terug);
    // The count goes in by pointer, so the list built by hand needs a variable with its own
    // length. The call also clears the caller's pointer.
    int32_t een = 1;
    KRSTL_Brand_FreeIsoDataArray(&een, &lijst);
    EXPECT_EQ(lijst, nullptr);
    // Version 2 lies in the user's data folder.
    EXPECT_EQ(KRSTL_Brand_InitIsoData(2, nullptr, nullptr), 0);
    EXPECT_EQ(KRSTL_Brand_ResetIsoData(2, "a", "b", "c"), 1);
}

TEST_F(BrandTest, ThicknessesOfAVersion1Material) {
    STR_ISOGEGEVENS_V1_en_V2* iso = Lijst(1);
    std::vector<V1Dikte> diktes;
    // Stored in metres, reported in millimetres: the twelfth is 0.005 * 12 = 0.06 m and comes back
    // as w[11] = 60.
    for (int i = 1; i <= 12; ++i) diktes.push_back({0.005 * i, {{100, {{20, 0.1}}}}});
    VulV1(*iso, "P", BRAND_BEKLEDING_PLAAT, 800, 1200, diktes);
    double w[40];
    int32_t n = 0;
    ASSERT_EQ(KRSTL_Brand_GetLijstDiktes(iso, &n, w, 40), 1);
    EXPECT_EQ(n, 12);
    EXPECT_DOUBLE_EQ(w[11], 60.0);
    // With room for 5 of the 12 values the list is cut, n gives the number written and the call
    // still succeeds.
    ASSERT_EQ(KRSTL_Brand_GetLijstDiktes(iso, &n, w, 5), 1);
    EXPECT_EQ(n, 5);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMinIsoDikte_mm(iso), 5.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMaxIsoDikte_mm(iso), 60.0);
    iso->standaard = 0;  // a user's material: 250 mm whatever its list
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMaxIsoDikte_mm(iso), 250.0);
    KRSTL_Brand_FreeIsoData(&iso);
    EXPECT_EQ(iso, nullptr);
}

TEST_F(BrandTest, Version2MaterialWithoutAListOfThicknesses) {
    STR_ISOGEGEVENS_V1_en_V2 iso{};
    std::strcpy(iso.naam, "onbekend");
    iso.eBrandVersie = BRAND_VERSIE_V2;
    iso.standaard = 1;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMinIsoDikte_mm(&iso), 0.1);
    // The maximum 0 lies below the minimum 0.1: without a list the range is empty, and the 0 is no
    // usable thickness.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMaxIsoDikte_mm(&iso), 0.0);
    const std::string map = KRSTL_GetIsoGegTargetDir(5);
    krtest::WriteTextFile(map + "qnisogeg_v2.ini", "[Thicknesses-Spray]\nonbekend=-3;-2\nander=8;4;12\n");
    // The lookups above ran before the file existed; settings held in memory are dropped so that
    // the next ones read it.
    krlib::DiscardSettingsFiles();
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMaxIsoDikte_mm(&iso), 0.0);  // negative values only
    std::strcpy(iso.naam, "ander");
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMinIsoDikte_mm(&iso), 8.0);  // the first, not the smallest
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetMaxIsoDikte_mm(&iso), 12.0);
}

}  // namespace

#include "StlKromme.h"

namespace {

TEST(KrommeWaarde, FirstSegmentThatHoldsTheValue) {
    const STR_KROMME_SEGMENT segmenten[2] = {{0.0, 10.0, 0.0, 1.0, 0.0}, {10.0, 20.0, 1.0, 0.0, -90.0}};
    // The count is one more than the number of segments: 3 goes with two segments, and the 1 of
    // kort below leaves none to search. A segment holds its two bounds and then a, b and c of a
    // x^2 + b x + c, so 15 gives 225 - 90 = 135.
    const STR_KROMME kromme{3, segmenten};
    double y = -1;
    EXPECT_TRUE(KRUTL_KrommeWaarde(&kromme, 5.0, &y));
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_TRUE(KRUTL_KrommeWaarde(&kromme, 10.0, &y));  // on a shared bound the first segment
    EXPECT_DOUBLE_EQ(y, 10.0);
    EXPECT_TRUE(KRUTL_KrommeWaarde(&kromme, 15.0, &y));
    EXPECT_DOUBLE_EQ(y, 225.0 - 90.0);
    // A value past the last bound by a rounding error still counts as on the curve; 21 does not,
    // and then y is set to 0 instead of keeping its old value.
    EXPECT_TRUE(KRUTL_KrommeWaarde(&kromme, 20.0 + 4e-11, &y));
    EXPECT_FALSE(KRUTL_KrommeWaarde(&kromme, 21.0, &y));
    EXPECT_DOUBLE_EQ(y, 0.0);
    const STR_KROMME kort{1, segmenten};
    EXPECT_FALSE(KRUTL_KrommeWaarde(&kort, 5.0, &y));
    EXPECT_FALSE(KRUTL_KrommeWaarde(nullptr, 5.0, &y));
}

}  // namespace
