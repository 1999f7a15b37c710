// Insulation database version 2: the archive, the process cache, the test-set bounds, the
// thickness lists of the ini and the text dump.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "StlIsoWrappers.h"
#include "brand_maak.h"
#include "brand_test.h"

namespace {

using namespace brandtest;

// Tests the version 2 functions on an archive in the directory that the library itself names.
// MaakLijst builds two materials as trees of section factor, fire resistance requirement and
// critical temperature with its minimum thickness; the tests write these and load, find, copy or
// dump them, or damage the bytes in between. Two kinds of ownership meet here: a direct read or a
// copy belongs to the caller and is freed by him, whereas finds and lists return pointers into a
// cache of the process that lives until KRSTL_Brand_FreeBuffer.
class IsoV2Test : public BrandTest {
protected:
    // The directory is asked from the library, and the initialisation gets only the version. An
    // empty answer ends the test here, because Pad would otherwise give a bare file name in the
    // current directory.
    void SetUp() override {
        BrandTest::SetUp();
        map_ = KRSTL_GetIsoGegTargetDir(ISO_SOORT_QN_DAT);
        ASSERT_FALSE(map_.empty());
        std::filesystem::create_directories(map_);
        KRSTL_Brand_V2_InitIsoData("2.00");
    }
    void TearDown() override {
        KRSTL_Brand_V2_FreeIsoDataArray(&n_, &lijst_);
        BrandTest::TearDown();
    }

    // Two materials: a board with tables for I-shaped columns and beams, a paint for tubes.
    void MaakLijst() {
        lijst_ = Lijst(2);
        n_ = 2;
        STR_ISOGEGEVENS_V1_en_V2& a = lijst_[0];
        std::strcpy(a.naam, "plaat a");
        a.eBrandVersie = BRAND_VERSIE_V2;
        a.eBeklType = BRAND_BEKLEDING_PLAAT;
        a.standaard = 1;
        // The first index of v2 is the profile shape and the second tells column (0) from beam
        // (1). 123.456 has no exact value in single precision, which makes the rounding by the
        // archive visible.
        VulV2Tabel(a.v2[0][0], {{123.456, {{30, {{350, 10}, {500, 8}}}, {60, {{350, 20}, {500, 15}}}}},
                                {200, {{30, {{350, 12}, {500, 9}}}, {60, {{350, 25}, {500, 18}}}}}});
        VulV2Tabel(a.v2[0][1], {{100, {{30, {{400, 11}}}, {90, {{400, 30}}}}}});
        // Only the board gets its bounds here; the test of the bounds computes those of the paint
        // itself.
        KRSTL_Brand_V2_BepMinMaxWaardenTestSet(&a);
        STR_ISOGEGEVENS_V1_en_V2& b = lijst_[1];
        std::strcpy(b.naam, "Verf B");
        b.eBrandVersie = BRAND_VERSIE_V2;
        b.eBeklType = BRAND_BEKLEDING_VERF;
        VulV2Tabel(b.v2[2][0], {{50, {{30, {{550, 0.8}}}}}});
    }
    std::string Pad() const { return map_ + "qnisogeg_v2.dat"; }
    std::vector<uint8_t> Bytes() const {
        const std::string t = krtest::ReadTextFile(Pad());
        return std::vector<uint8_t>(t.begin(), t.end());
    }
    void SchrijfBytes(const std::vector<uint8_t>& b) const {
        krtest::WriteTextFile(Pad(), std::string(b.begin(), b.end()));
    }

    std::string map_;
    int32_t n_ = 0;
    STR_ISOGEGEVENS_V1_en_V2* lijst_ = nullptr;
};

TEST_F(IsoV2Test, StoredAndLoadedTreesAreTheSameInSinglePrecision) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    const std::vector<uint8_t> b = Bytes();
    // The key as a text with its length byte, then N.
    EXPECT_EQ(b[0], 12);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 13), "Version=2.00");
    int32_t n = 0;
    std::memcpy(&n, b.data() + 13, 4);
    EXPECT_EQ(n, 2);

    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    char versie[10] = {};
    ASSERT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, versie, sizeof versie), 1);
    EXPECT_STREQ(versie, "2.00");
    ASSERT_EQ(n, 2);
    const STR_ISOPROFFACTOR_V2& r = l[0].v2[0][0].pArrProfFactor[0];
    // Compared exactly with the value rounded to float, as 123.456 itself would not match after
    // loading. Values such as 15 and 500 survive the rounding unchanged.
    EXPECT_EQ(r.dProfFactor, static_cast<double>(123.456f));
    EXPECT_DOUBLE_EQ(r.pArrTijd[1].pArrKritTemp[1].dMinDikte_mm, 15.0);
    EXPECT_DOUBLE_EQ(r.pArrTijd[1].pArrKritTemp[1].dKritTemp, 500.0);
    EXPECT_EQ(l[0].v2[0][1].nProfFactor, 1);
    // Combinations of shape and use without a table are kept as empty trees with a count of 0.
    EXPECT_EQ(l[0].v2[1][0].nProfFactor, 0);
    EXPECT_EQ(l[1].v2[2][0].pArrProfFactor[0].pArrTijd[0].pArrKritTemp[0].dMinDikte_mm, static_cast<double>(0.8f));
    EXPECT_DOUBLE_EQ(l[0].min.dProfielFactor, 100.0);
    EXPECT_DOUBLE_EQ(l[0].max.dThetaCr, 500.0);
    EXPECT_STREQ(l[1].naam, "Verf B");
    KRSTL_Brand_V2_FreeIsoDataArray(&n, &l);
}

TEST_F(IsoV2Test, OnlyTheVersionPartOfTheKeyCounts) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    std::vector<uint8_t> b = Bytes();
    // Overwrites eight characters, exactly the length of "Version=", so the length byte and
    // everything behind it stay valid.
    std::memcpy(b.data() + 1, "Versiex=", 8);  // another key, the right version behind it
    SchrijfBytes(b);
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    char versie[10] = {};
    ASSERT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, versie, sizeof versie), 1);
    KRSTL_Brand_V2_FreeIsoDataArray(&n, &l);
    // The text starts at byte 1 and the version follows eight characters later, at byte 9.
    std::memcpy(b.data() + 9, "2.01", 4);
    SchrijfBytes(b);
    EXPECT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, versie, sizeof versie), 0);
    // The version found is handed over even though the read is refused, so that a caller can name
    // it; no message box appears here.
    EXPECT_STREQ(versie, "2.01");
    EXPECT_EQ(n, 2);  // the count is read, the materials not
    EXPECT_EQ(l, nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(KRSTL_Brand_V2_ReadIsoDataVersie(ISO_SOORT_QN_DAT, &n, versie, sizeof versie), 0);
}

TEST_F(IsoV2Test, HeaderOnlyReadLeavesTheListAlone) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    int32_t n = 0;
    // Starts out pointing at the fixture's list, so that any write to the pointer by the read
    // would be seen. It must not be freed through l.
    STR_ISOGEGEVENS_V1_en_V2* l = lijst_;
    char versie[10] = {};
    ASSERT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 1, &n, &l, versie, sizeof versie), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(l, lijst_);
    // No user's archive was written, and the maker's archive does not step in for it.
    EXPECT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_US_DAT, 0, &n, &l, versie, sizeof versie), 0);
}

TEST_F(IsoV2Test, DamagedArchivesAreRefusedWithoutACrash) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    const std::vector<uint8_t> goed = Bytes();
    // Starts at 0, so the cuts also fall within the key and the count. A null version buffer with
    // size 0 is accepted for callers who do not want the text.
    for (size_t lengte = 0; lengte < goed.size(); ++lengte) {
        SchrijfBytes(std::vector<uint8_t>(goed.begin(), goed.begin() + lengte));
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        EXPECT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, nullptr, 0), 0) << lengte;
        KRSTL_Brand_V2_FreeIsoDataArray(&n, &l);  // what was read before the break is the caller's
    }
    // Counts that the file cannot hold.
    for (size_t plek : {size_t{13}, size_t{13 + 4 + 8 + 16 + 24}}) {
        std::vector<uint8_t> b = goed;
        const int32_t groot = 0x7ffffff0;
        std::memcpy(b.data() + plek, &groot, 4);
        SchrijfBytes(b);
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        EXPECT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, nullptr, 0), 0) << plek;
        KRSTL_Brand_V2_FreeIsoDataArray(&n, &l);
    }
    // Asks only that some of the cases gave this message, unlike version 1, where the number is
    // exact.
    EXPECT_GT(Foutmeldingen("beschadigd"), 0);
}

TEST_F(IsoV2Test, CacheServesFindsAndAFailedLoadIsTriedAgain) {
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    // This load fails for want of a file. The find after the write succeeds without any reset in
    // between, so a failure must not be remembered as an empty cache.
    EXPECT_EQ(KRSTL_Brand_V2_FindIsoData("PLAAT A", &iso, 0, 0), 0);  // no archive yet
    EXPECT_EQ(iso, nullptr);
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    ASSERT_EQ(KRSTL_Brand_V2_FindIsoData("PLAAT A", &iso, 0, 0), 1);  // names compare without case
    ASSERT_EQ(KRSTL_Brand_V2_GetIsoList(&n, &l, 1, 1), 1);
    EXPECT_EQ(n, 2);
    // Since iso and l point into the cache, the test does not free them with the array functions.
    EXPECT_EQ(iso, &l[0]);  // a pointer into the cache, for every combination of flags
    // The general free leaves a record of the cache alone.
    STR_ISOGEGEVENS_V1_en_V2* kopie = iso;
    KRSTL_Brand_FreeIsoData(&kopie);
    EXPECT_EQ(kopie, iso);
    EXPECT_STREQ(iso->naam, "plaat a");
    EXPECT_EQ(KRSTL_Brand_FindIsoData(BRAND_VERSIE_V2, "onbekend", &kopie, 0, 0), 0);
    // A find that fails here leaves the caller's pointer as it was, so only the return value tells
    // whether something was found.
    EXPECT_EQ(kopie, iso);
    // From here on iso, kopie and l are dangling. The next list call loads the archive again and
    // gives l a new value.
    KRSTL_Brand_FreeBuffer();  // frees the cache; the fixture checks that nothing is left
    ASSERT_EQ(KRSTL_Brand_V2_GetIsoList(&n, &l, 0, 0), 1);
    EXPECT_EQ(n, 2);
    KRSTL_Brand_FreeBuffer();
}

TEST_F(IsoV2Test, CopyIsDeep) {
    MaakLijst();
    STR_ISOGEGEVENS_V1_en_V2* kopie = nullptr;
    ASSERT_EQ(KRSTL_Brand_V2_CopyIsoData(&kopie, &lijst_[0]), 1);
    EXPECT_STREQ(kopie->naam, "plaat a");
    // Different arrays at the top of the tree; the value read next, 25 for factor 200, requirement
    // 60 and temperature 350, shows that the deeper levels were filled too.
    EXPECT_NE(kopie->v2[0][0].pArrProfFactor, lijst_[0].v2[0][0].pArrProfFactor);
    EXPECT_DOUBLE_EQ(kopie->v2[0][0].pArrProfFactor[1].pArrTijd[1].pArrKritTemp[0].dMinDikte_mm, 25.0);
    EXPECT_DOUBLE_EQ(kopie->max.dThetaCr, lijst_[0].max.dThetaCr);
    KRSTL_Brand_V2_FreeIsoData(&kopie);
    EXPECT_EQ(kopie, nullptr);
    // Lets the copy break off after part of the tree has been made. It must then free that part
    // itself, because the caller only gets a null pointer.
    krlib::FailAllocationsAfter(3, 1);
    EXPECT_EQ(KRSTL_Brand_V2_CopyIsoData(&kopie, &lijst_[0]), 0);
    EXPECT_EQ(kopie, nullptr);
}

TEST_F(IsoV2Test, TestSetBoundsFromTheTrees) {
    MaakLijst();
    const STR_ISOGEGEVENS_V1_en_V2& a = lijst_[0];
    // Section factors: the first and last of every tree; requirements and temperatures only from
    // the section factors before the last of a tree.
    EXPECT_DOUBLE_EQ(a.min.dProfielFactor, 100.0);
    EXPECT_DOUBLE_EQ(a.max.dProfielFactor, 200.0);
    EXPECT_DOUBLE_EQ(a.min.dBrandwerendheidsEis, 30.0);
    EXPECT_DOUBLE_EQ(a.max.dBrandwerendheidsEis, 60.0);
    EXPECT_DOUBLE_EQ(a.min.dThetaCr, 350.0);
    EXPECT_DOUBLE_EQ(a.max.dThetaCr, 500.0);
    // A tree with one section factor gives both bounds of the section factor and nothing else.
    STR_ISOGEGEVENS_V1_en_V2& b = lijst_[1];
    KRSTL_Brand_V2_BepMinMaxWaardenTestSet(&b);
    EXPECT_DOUBLE_EQ(b.min.dProfielFactor, 50.0);
    EXPECT_DOUBLE_EQ(b.max.dProfielFactor, 50.0);
    // The starting values of the search remain, with the minimum above the maximum. Code that uses
    // the bounds can meet this for a material with one section factor per tree.
    EXPECT_DOUBLE_EQ(b.min.dBrandwerendheidsEis, 1e15);
    EXPECT_DOUBLE_EQ(b.max.dThetaCr, -1e15);
    // No cover: the bounds stay as they were.
    b.eBeklType = BRAND_BEKLEDING_NVT;
    b.min.dProfielFactor = 7.0;
    KRSTL_Brand_V2_BepMinMaxWaardenTestSet(&b);
    EXPECT_DOUBLE_EQ(b.min.dProfielFactor, 7.0);
}

TEST_F(IsoV2Test, ThicknessListsOfTheIni) {
    krtest::WriteTextFile(map_ + "qnisogeg_v2.ini",
                          "[Thicknesses-Spray]\nandere=1;2\n[Thicknesses-Plate]\nspuit a=10;12.5;15\n"
                          "[Thicknesses-Paint]\nspuit a=0.5\n");
    double w[40] = {};
    int32_t n = -1;
    // The first section that has the name wins, whatever the cover kind.
    ASSERT_EQ(KRSTL_Brand_GetIsoDikteLijst(2, "spuit a", &n, w, 40), 1);
    // These are the three values of the plate section, not the single one of the paint section.
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(w[1], 12.5);
    // With room for two values the list is cut off and the call still succeeds, so n equal to the
    // capacity may mean that there were more.
    ASSERT_EQ(KRSTL_Brand_GetIsoDikteLijst(2, "spuit a", &n, w, 2), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(KRSTL_Brand_GetIsoDikteLijst(2, "geen", &n, w, 40), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(KRSTL_Brand_GetIsoDikteLijst(1, "spuit a", &n, w, 40), 0);
    // Without room for any value the call fails, instead of returning an empty list as a success.
    // Version 1 has no such lists and fails as well.
    EXPECT_EQ(KRSTL_Brand_GetIsoDikteLijst(2, "spuit a", &n, w, 0), 0);

    // In an automatic test run the ini next to the test's project file comes first.
    const std::string test = home_.Root() + "/test/";
    krtest::WriteTextFile(test + "qnisogeg_v2.ini", "[Thicknesses-Paint]\nspuit a=1;2;3;4\n");
    KRLIB_SetQuarnTestAuto(1);
    // The test does not create the project file itself; only its directory matters for locating
    // the ini.
    KRLIB_SetQuarnTestPrjFile((test + "proef.prj").c_str());
    ASSERT_EQ(KRSTL_Brand_GetIsoDikteLijst(2, "spuit a", &n, w, 40), 1);
    EXPECT_EQ(n, 4);
    // Switched off again so that the setting does not carry over to whatever runs next.
    KRLIB_SetQuarnTestAuto(0);
}

TEST_F(IsoV2Test, TextDumpOfTheArchive) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n_, &lijst_), 1);
    ASSERT_EQ(KRSTL_Brand_V2_WriteIsoData2txt(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    const std::string dump = krtest::ReadTextFile(map_ + "qnisogeg_v2.tmp");
    EXPECT_NE(dump.find("Versie: 2.00  Status: OK\n"), std::string::npos);
    EXPECT_NE(dump.find("Volgnr.    :        1\nNaam       : plaat a\nType       : Plaatmateriaal\n"),
              std::string::npos);
    // The range comes from the bounds of the material over all its trees, so the 100 of the beams
    // shows up here as well.
    EXPECT_NE(dump.find("ProfFactor :      100 -      200 [1/m]\n"), std::string::npos);
    // One row per section factor and requirement, with each thickness followed by its critical
    // temperature in brackets. The factor 123.456 is printed without decimals.
    EXPECT_NE(dump.find("I-vormig profiel   kolom         123            60    20.000(350)    15.000(500)\n"),
              std::string::npos);
    EXPECT_NE(dump.find("ronde buis         kolom          50            30     0.800(550)\n"), std::string::npos);
}

}  // namespace
