// Floor elements computed from their names, the kind data of a database profile and the bottom
// plate widths written into the name of an integrated beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "prf_test.h"

namespace {

// Checks three services that work from a profile name or record: floor elements whose section
// values are computed from the name, the kind data that belongs to a stored profile, and
// integrated beam names whose bottom plate widths are rewritten in place. The name is the only
// input for the first and the last; the kind data needs a profile record to be read first.
// Refusals are tested next to the accepted cases, since a refused name has to stay unchanged.
class FloorElements : public prftest::Test {};

TEST_F(FloorElements, HollowCoreSlabAndPlates) {
    EXPECT_EQ(KRPRF_GetType("KPL200/1200/6/150", nullptr), PRF_KANAALPLAAT);
    EXPECT_EQ(KRPRF_GetType("BPL60/2400", nullptr), PRF_BREEDPLAAT);
    EXPECT_EQ(KRPRF_GetType("MPL200/1000", nullptr), PRF_MASSIEVE_PLAAT);
    STR_PROFIELWAARDEN w;
    ASSERT_EQ(KRPRF_GetProfWaarden("KPL200/1200/6/150", &w, nullptr, 3, 0, 1), 0);
    // One channel takes pi x 75^2 = 17,671 mm2, so the slab keeps 240,000 - 106,029 = 133,971 mm2.
    // The tolerance of 3e-4 allows about 40 mm2 on that.
    const double gat = 3.14159265358979 * 75 * 75;
    EXPECT_REL(200 * 1200 - 6 * gat, w.a, 3e-4);  // six channels of 150 at mid-height
    EXPECT_REL(100, w.excy, 1e-6);
    EXPECT_REL(600, w.excz, 1e-6);
    // The channels lie at mid-height, so only their own moment comes off, without a shift term:
    // 8e8 - 6 x 2.485e7 = 6.509e8 mm4.
    EXPECT_REL(1200.0 * 8e6 / 12 - 6 * 3.14159265358979 * std::pow(150.0, 4) / 64, w.Iy, 3e-4);
    EXPECT_EQ(w.mts, MAT_BETON);
    EXPECT_EQ(w.tstype, PRF_KANAALPLAAT);
    ASSERT_EQ(KRPRF_GetProfWaarden("BPL60/2400", &w, nullptr, 3, 0, 1), 0);
    EXPECT_REL(60.0 * 2400, w.a, 1e-9);
    EXPECT_REL(30, w.excy, 1e-9);
    // Channels that do not fit the slab are no slab.
    EXPECT_EQ(KRPRF_GetProfWaarden("KPL200/1200/8/160", &w, nullptr, 3, 0, 1), KRPRF_ONBEKEND);
    // Six channels of 200 use up the whole width of 1200 and the whole height of 200, so no
    // concrete would remain around them.
    EXPECT_EQ(KRPRF_GetProfWaarden("KPL200/1200/6/200", &w, nullptr, 3, 0, 1), KRPRF_ONBEKEND);
    // 2.5 channels of 100 have plenty of room, so this refusal is about the count, which must be a
    // whole number.
    EXPECT_EQ(KRPRF_GetProfWaarden("KPL200/1200/2.5/100", &w, nullptr, 3, 0, 1), KRPRF_ONBEKEND);

    STR_PRF_VPROFIELVORM vorm{};
    ASSERT_EQ(KRPRF_GetVProfielVormVanProfiel("KPL200/1200/6/150", nullptr, &vorm, 8), 0);
    // One outline plus six channels.
    EXPECT_EQ(vorm.nContouren, 7);
    EXPECT_EQ(vorm.pPunten[0].iSoort, 1);
    EXPECT_EQ(vorm.pPunten[4].iSoort, 2);  // the first channel follows the four corners
    KRPRF_FreeVProfielVorm(&vorm);
}

TEST_F(FloorElements, KindDataOfADatabaseProfile) {
    STRUCTPROFIEL p;
    ASSERT_EQ(KRPRF_GetProfielData("IPE200", &p), 0);
    STRUCTPROFIELTYPE t{};
    ASSERT_EQ(KRPRF_GetProfielTypeData(&p, &t), 0);
    EXPECT_EQ(t.m_e2ProfielType, PRF_IPE);
    EXPECT_EQ(t.m_e2MatSoort, MAT_STAAL);
    EXPECT_STREQ(t.m_ProfielTypeNaam, "IPE");
    EXPECT_STREQ(t.m_ProfielVorm, "I");
    EXPECT_EQ(t.m_Gewalst, KRPRF_GEWALST);
    EXPECT_EQ(t.db, 1);
    // Kind 0 gives the kind held by the struct filled from IPE200, and PRF_GEEN when there is no
    // struct. A kind that is given, such as PRF_HEA, comes back as it is.
    EXPECT_EQ(KRPRF_GetMatEigenProfielType(0, MAT_STAAL, &t), PRF_IPE);
    EXPECT_EQ(KRPRF_GetMatEigenProfielType(PRF_HEA, MAT_STAAL, &t), PRF_HEA);
    EXPECT_EQ(KRPRF_GetMatEigenProfielType(0, MAT_STAAL, nullptr), PRF_GEEN);

    ASSERT_EQ(KRPRF_GetProfielData("K200/100/8", &p), 0);
    ASSERT_EQ(KRPRF_GetProfielTypeData(&p, &t), 0);
    EXPECT_STREQ(t.m_ProfielVorm, "KOKER");
    EXPECT_EQ(t.m_Procede, KRPRF_PRODMETH_WARM);
    // An empty record and a null pointer are told apart: the first is unknown, the second invalid.
    STRUCTPROFIEL leeg{};
    EXPECT_EQ(KRPRF_GetProfielTypeData(&leeg, &t), KRPRF_ONBEKEND);
    EXPECT_EQ(KRPRF_GetProfielTypeData(nullptr, &t), KRPRF_ONGELDIG);
}

TEST_F(FloorElements, BottomPlateWidthsInTheName) {
    // Equal halves are written as one total, 250 and 250 as 500, and unequal halves as left/right.
    // The given widths replace the old total, so 500 may become 150/250.
    struct Geval {
        const char* naam;
        double bu1, bu2;
        const char* nieuw;
    } gevallen[] = {
        {"IFB150-500*10+HEB300", 150, 250, "IFB150-150/250*10+HEB300"},
        {"IFB150-150/250*10+HEB300", 250, 250, "IFB150-500*10+HEB300"},
        {"SFB395-HEM360+600*20", 300, 350, "SFB395-HEM360+300/350*20"},
        {"THQ150*5-240*15-250/150*10", 200, 200, "THQ150*5-240*15-400*10"},
    };
    for (const Geval& g : gevallen) {
        char naam[48];
        std::strcpy(naam, g.naam);
        EXPECT_EQ(KRPRF_Intlig_SetName_OnderplaatBreedte(naam, sizeof naam, g.bu1, g.bu2), 1) << g.naam;
        EXPECT_STREQ(naam, g.nieuw);
    }
    char naam[48] = "IFB150-500*10+HEB300";
    ASSERT_EQ(KRPRF_Intlig_SetName_OnderplaatBreedte(naam, sizeof naam, 150, 250), 1);
    double l = 0, r = 0;
    int32_t fout = -1;
    // Reads back the name just written, so that writer and parser agree on which half comes first.
    EXPECT_EQ(KRPRF_Intlig_IsRandligNameType(naam, PRF_IFB, &l, &r, &fout), KRPRF_RECHTS_GROTER);
    EXPECT_DOUBLE_EQ(l, 150);
    EXPECT_DOUBLE_EQ(r, 250);
    // The present name has 20 characters and fits in 22 bytes; the new one needs 24 and a
    // terminator. The call must then leave the old name whole and not cut it off.
    char kort[22] = "IFB150-500*10+HEB300";
    EXPECT_EQ(KRPRF_Intlig_SetName_OnderplaatBreedte(kort, sizeof kort, 150, 250), 0);  // does not fit
    EXPECT_STREQ(kort, "IFB150-500*10+HEB300");
    char ander[48] = "HEB300";
    EXPECT_EQ(KRPRF_Intlig_SetName_OnderplaatBreedte(ander, sizeof ander, 150, 250), 0);
    EXPECT_STREQ(ander, "HEB300");
}

// In an edge beam the narrower half of the bottom plate ends flush with the top: it becomes half
// the top width (the HEB300 flange, 300; for a THQ the top 240 + 2 x 5 over the webs plus 1.8 x 5,
// 259), the wider half stays.
TEST_F(FloorElements, EdgeBeamNameTakesHalfTheTopWidth) {
    // herschreven is the expected return value: 1 when the name changed, 0 when it was left alone.
    struct Geval {
        const char* naam;
        int32_t herschreven;
        const char* nieuw;
    } gevallen[] = {
        {"IFB150-100/250*10+HEB300", 1, "IFB150-150/250*10+HEB300"},
        {"IFB150-250/100*10+HEB300", 1, "IFB150-250/150*10+HEB300"},
        {"IFB150-150/250*10+HEB300", 0, "IFB150-150/250*10+HEB300"},  // already so
        {"IFB150-500*10+HEB300", 0, "IFB150-500*10+HEB300"},          // symmetric
        {"THQ150*5-240*15-100/300*10", 1, "THQ150*5-240*15-129.5/300*10"},
        {"HEB300", 0, "HEB300"},
    };
    for (const Geval& g : gevallen) {
        char naam[48];
        std::strcpy(naam, g.naam);
        // The narrower half is replaced on whichever side it stands: 250/100 under a 300 flange
        // becomes 250/150, and 100/300 under a top of 259 becomes 129.5/300.
        EXPECT_EQ(KRPRF_Intlig_ChkRandtypeName(naam, sizeof naam), g.herschreven) << g.naam;
        EXPECT_STREQ(naam, g.nieuw);
    }
}

}  // namespace
