/*
 * Follows a connection record through its life: allocation, filling, copying, growth of its load
 * combinations and release, then the routines that derive or mirror input inside it. The record
 * owns separate heap blocks behind smart-pointer-like members, so the tests look at block sizes,
 * live block counts and values after the source is gone. A connection can also exist as its input
 * part alone, and the byte size handed to the copy routine tells the two kinds apart. Product
 * family and forced allocation failures are shared state that reaches beyond one record.
 */
#include <cmath>
#include <cstring>

#include "StlCapaciteit.h"
#include "vrb_test.h"
#include "vrbutil.h"

namespace {

class VrbAllocTest : public vrbtest::VrbTest {
protected:
    // A record whose every heap part holds something: three load combinations, member-check
    // arrays, extra data of the column profile and an intermediate result.
    STR_VERBINDING* VolRecord() {
        STR_VERBINDING* vrb = Record(5);
        STR_VERBINDING_INVOER& inv = vrb->inv;
        // The wanted count goes in first, as the allocation takes the array length from nBC; the
        // copies below would do nothing for an index beyond that array.
        inv.KrachtenBC.nBC = 3;
        EXPECT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
        for (int i = 0; i < 3; ++i) {
            // kra_cur serves as the staging area: each round fills it and stores it, so
            // combination i holds 1000 (i + 1) and the name BC(i + 1). Index 2 is thus recognised
            // later by 3000.
            inv.kra_cur.kra[1].fM[0] = 1000.0f * (i + 1);
            std::snprintf(inv.kra_cur.szBC_Omschrijving, sizeof inv.kra_cur.szBC_Omschrijving, "BC%d", i + 1);
            KRVRB_Copy_Kra_To_KrachtenBC(vrb, i);
        }
        inv.ig.SG.get()[2].Lengte = 6000.0f;
        inv.ig.DG.get()[4].fMG_fyd = 235.0f;
        inv.pg[0].geladen = 1;
        std::strcpy(inv.pg[0].naam, "HEA300");
        EXPECT_EQ(KRSTL_Alloc_Extra_PG(&inv.pg[0].pExtra_PG), 1);
        // The section data hang from the extra profile data, so that block has to exist before
        // this call.
        EXPECT_EQ(KRSTL_Alloc_DrsnGeg(&inv.pg[0].pExtra_PG->pDrsnGeg), 1);
        inv.pg[0].pExtra_PG->pDrsnGeg->Atot = 11250.0;
        vrb->pTusRes->brg[9][1][1][1].Ftd = 123.0f;
        vrb->nstat = 1;
        vrb->stat[0].Melding = 77;
        return vrb;
    }
};

TEST_F(VrbAllocTest, ARecordComesZeroedWithItsHeapBlocks) {
    STR_VERBINDING* vrb = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbRek(1, &vrb), 1);
    EXPECT_EQ(KRLIB_msize(vrb), 49592u);
    ASSERT_TRUE(vrb->pTusRes.get());
    EXPECT_EQ(KRLIB_msize(vrb->pTusRes.get()), 61728u);
    EXPECT_EQ(vrb->inv.ig.nstvn, 5);
    EXPECT_EQ(vrb->inv.ig.nDrsn, 5);
    EXPECT_EQ(KRSTL_Sg_Count(&vrb->inv.ig.SG), 5);
    EXPECT_EQ(KRSTL_Dg_Count(&vrb->inv.ig.DG), 5);
    EXPECT_EQ(vrb->inv.KrachtenBC.nDimBC, 1);  // nBC 0 still gives one combination
    EXPECT_EQ(vrb->inv.KrachtenBC.nBC, 0);
    EXPECT_EQ(vrb->inv.btp[0][0].VormAnkerplaat, 0);  // zeroed, unlike a value-initialised record
    EXPECT_EQ(vrb->uca.Getoetst[3], false);
    std::string lekken = krlib::LeakReport();
    // Each part must be a heap block of its own, listed with its tag and size; 384 bytes is one
    // combination, matching nDimBC 1.
    for (const char* tag : {"STR_VERBINDING (49592", "STR_VERBINDING_TUSRES (61728", "STR_KRACHTEN_COMBINATIE (384"})
        EXPECT_NE(lekken.find(tag), std::string::npos) << tag << "\n" << lekken;

    // Allocating over a held record frees it first, heap parts and all.
    size_t blokken = krlib::LiveBlockCount();
    ASSERT_EQ(KRSTL_Malloc_VrbRek(1, &vrb), 1);
    // An equal count shows that the old record went with all its parts; a forgotten part would
    // raise it.
    EXPECT_EQ(krlib::LiveBlockCount(), blokken);
    KRSTL_Free_VrbRek(&vrb);
    EXPECT_EQ(vrb, nullptr);
    // The first call left the pointer null, and a second one has to accept that.
    KRSTL_Free_VrbRek(&vrb);
    STR_VERBINDING* geen = nullptr;
    EXPECT_EQ(KRSTL_Malloc_VrbRek(0, &geen), 0);
    EXPECT_EQ(geen, nullptr);
    // A failed allocation reports 0 and leaves the pointer null, the same outcome as asking for
    // zero records.
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRSTL_Malloc_VrbRek(1, &geen), 0);
    EXPECT_EQ(geen, nullptr);
}

TEST_F(VrbAllocTest, AnInputPartHasNoIntermediateResults) {
    STR_VERBINDING_INVOER* inv = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbInv(1, &inv), 1);
    EXPECT_EQ(KRLIB_msize(inv), 9932u);
    EXPECT_EQ(inv->ig.nstvn, 5);
    EXPECT_EQ(inv->KrachtenBC.nDimBC, 1);
    EXPECT_EQ(krlib::LeakReport().find("STR_VERBINDING_TUSRES"), std::string::npos);
    KRSTL_Free_VrbInv(&inv);
    EXPECT_EQ(inv, nullptr);
}

TEST_F(VrbAllocTest, ADeepCopySurvivesFreeingItsSource) {
    STR_VERBINDING* bron = VolRecord();
    STR_VERBINDING* doel = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbRek(1, &doel), 1);
    // Success is 0 here, whereas the allocation routines return 1. Both sizes are those of a full
    // record, so the intermediate results and statuses are copied too.
    EXPECT_EQ(KRVRB_Copy_Vrb_Structure(doel, 49592, bron, 49592), 0);
    // Releasing the source before any check matters: a pointer merely shared with it would now
    // dangle.
    Vrij(bron);

    const STR_VERBINDING_INVOER& inv = doel->inv;
    ASSERT_EQ(inv.KrachtenBC.nBC, 3);
    ASSERT_TRUE(inv.KrachtenBC.pKra_BC.get());
    EXPECT_FLOAT_EQ(inv.KrachtenBC.pKra_BC.get()[2].kra[1].fM[0], 3000.0f);
    EXPECT_STREQ(inv.KrachtenBC.pKra_BC.get()[1].szBC_Omschrijving, "BC2");
    EXPECT_FLOAT_EQ(inv.ig.SG.get()[2].Lengte, 6000.0f);
    EXPECT_FLOAT_EQ(inv.ig.DG.get()[4].fMG_fyd, 235.0f);
    ASSERT_TRUE(inv.pg[0].pExtra_PG.get());
    EXPECT_DOUBLE_EQ(inv.pg[0].pExtra_PG->pDrsnGeg->Atot, 11250.0);
    ASSERT_TRUE(doel->pTusRes.get());
    EXPECT_FLOAT_EQ(doel->pTusRes->brg[9][1][1][1].Ftd, 123.0f);
    EXPECT_EQ(doel->stat[0].Melding, 77);
    KRSTL_Free_VrbRek(&doel);
}

TEST_F(VrbAllocTest, CopiesIntoAndBetweenInputRecords) {
    STR_VERBINDING* bron = VolRecord();
    STR_VERBINDING_INVOER* inv = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbInv(1, &inv), 1);
    // Only 9932 bytes lie behind this pointer despite its type, so nothing past the input part may
    // be reached through it.
    auto* doel = reinterpret_cast<STR_VERBINDING*>(inv);
    KRVRB_Copy_Vrb_Structure(doel, 9932, bron, 49592);
    // Only the input part; its combinations are fresh and zeroed, for the source's count.
    EXPECT_EQ(inv->KrachtenBC.nBC, 3);
    EXPECT_EQ(inv->KrachtenBC.nDimBC, 3);
    // The source holds 3000 here; the full copy keeps that value, this one does not.
    EXPECT_EQ(inv->KrachtenBC.pKra_BC.get()[2].kra[1].fM[0], 0.0f);
    EXPECT_FLOAT_EQ(inv->ig.SG.get()[2].Lengte, 6000.0f);
    // Separate blocks let either record be freed without harming the other.
    EXPECT_NE(inv->pg[0].pExtra_PG.get(), bron->inv.pg[0].pExtra_PG.get());

    STR_VERBINDING_INVOER* tweede = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbInv(1, &tweede), 1);
    KRVRB_Copy_Vrb_Structure(reinterpret_cast<STR_VERBINDING*>(tweede), 9932, doel, 9932);
    EXPECT_EQ(tweede->KrachtenBC.nBC, 3);
    EXPECT_EQ(tweede->KrachtenBC.pKra_BC.get()[0].kra[1].fM[0], 0.0f);
    KRSTL_Free_VrbInv(&inv);
    KRSTL_Free_VrbInv(&tweede);
}

TEST_F(VrbAllocTest, LoadCombinationsGrowAndTheCurrentForcesMoveInAndOut) {
    STR_VERBINDING* vrb = Record(2);
    STR_KRACHTEN_COMBINATIES& bc = vrb->inv.KrachtenBC;
    vrb->inv.kra_cur.kra[0].fN = -50.0f;
    // Storing at index i raises nBC to at least i + 1: here from 0 to 1, and further down index 3
    // takes it from 2 to 4.
    KRVRB_Copy_Kra_To_KrachtenBC(vrb, 0);
    EXPECT_EQ(bc.nBC, 1);
    KRVRB_Copy_Kra_To_KrachtenBC(vrb, 1);  // beyond the array: nothing
    EXPECT_EQ(bc.nBC, 1);
    // Writing nBC only states the wish; nDimBC follows once the allocation has run.
    bc.nBC = 4;
    ASSERT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
    EXPECT_EQ(bc.nDimBC, 4);
    EXPECT_FLOAT_EQ(bc.pKra_BC.get()[0].kra[0].fN, -50.0f);  // kept when the array grows
    bc.nBC = 2;
    KRVRB_Alloc_KrachtenBC(vrb);
    EXPECT_EQ(bc.nDimBC, 4);  // never shrinks
    KRVRB_Copy_Kra_To_KrachtenBC(vrb, 3);
    EXPECT_EQ(bc.nBC, 4);

    std::strcpy(vrb->inv.kra_cur.szBC_Omschrijving, "oud");
    vrb->inv.kra_cur.eBelCombType = 3;
    KRVRB_Copy_Kra_From_KrachtenBC(vrb, 4);  // at the count: the current forces are reset
    EXPECT_STREQ(vrb->inv.kra_cur.szBC_Omschrijving, "");
    // The reset value of this field is 1, not 0, so zeroing the whole structure would not be
    // enough.
    EXPECT_EQ(vrb->inv.kra_cur.eBelCombType, 1);
    EXPECT_EQ(vrb->inv.kra_cur.kra[0].fN, 0.0f);
    KRVRB_Copy_Kra_From_KrachtenBC(vrb, 0);
    EXPECT_FLOAT_EQ(vrb->inv.kra_cur.kra[0].fN, -50.0f);

    // A failed allocation takes the out-of-memory stop and leaves no array length.
    bc.nBC = 10;
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 0);
    EXPECT_EQ(bc.nDimBC, 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Quarnel application warning");
    bc.nBC = 4;
}

TEST_F(VrbAllocTest, ProductFamilyTwoKeepsNoLoadCombinations) {
    int familie = QN_SettingGetCurrentFamilie();
    // The family has to be set before the record is made, since the record's own allocation
    // already depends on it.
    KRLIB_SetCurrentFamilie(2);
    STR_VERBINDING* vrb = Record(2);
    EXPECT_FALSE(vrb->inv.KrachtenBC.pKra_BC.get());
    // Having no array is no failure in this family: the call still reports 1.
    EXPECT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
    KRVRB_Copy_Kra_To_KrachtenBC(vrb, 0);
    EXPECT_EQ(vrb->inv.KrachtenBC.nBC, 0);
    Vrij(vrb);
    // The family is global and would otherwise leak into later tests; with EXPECT alone above,
    // this line is reached even after a failed check.
    KRLIB_SetCurrentFamilie(familie);
}

TEST_F(VrbAllocTest, TheMemberCheckInputFollowsTheMembers) {
    STR_VERBINDING* vrb = Record(6);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // Index 2 is left out on purpose; the lengths become 1000, 2000 and 4000.
    for (int i : {0, 1, 3}) {
        inv.pa[i].Keuze = 1;
        inv.pa[i].L = 1000.0f * (i + 1);
    }
    inv.mg[0].fyd_kwaliteit = 355.0f;
    inv.mg[1].fyd_kwaliteit = 235.0f;
    inv.pg[0].min_klasse = 2;
    inv.ig.SG.get()[2].Lengte = 99.0f;  // an absent member is cleared
    KRVRB_Init_StaafEnDrsnGeg(vrb, 49592);
    const STR_STAVEN_GEG* sg = inv.ig.SG;
    const STR_DOORSN_STAALSTAAF* dg = inv.ig.DG;
    EXPECT_EQ(inv.ig.eRekenModule, 3);
    // iProf counts from 1, so 2 means the profile data at index 1. The upper column's 1 therefore
    // leads to index 0, which gives it grade 355 and minimum class 2 below.
    EXPECT_EQ(sg[1].iProf, 2);
    EXPECT_EQ(sg[3].iProf, 1);  // the upper column has the column's profile
    EXPECT_FLOAT_EQ(sg[3].Lengte, 4000.0f);
    EXPECT_EQ(sg[3].iStartSnede, 3);
    EXPECT_EQ(sg[2].Lengte, 0.0f);
    EXPECT_EQ(dg[3].eSoortPos, 17281);
    EXPECT_EQ(dg[3].iStaafVolgNr, 4);
    EXPECT_EQ(dg[3].ePG_MinKlasse, 2);
    EXPECT_FLOAT_EQ(dg[1].fMG_fyd, 235.0f);
    EXPECT_NEAR(dg[3].fMG_tau_plooi, 204.9593f, 1e-3f);  // 355 / sqrt(3)
}

TEST_F(VrbAllocTest, APartCopiedFromOneBeamToTheOther) {
    STR_VERBINDING* vrb = Record(5);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.plt[0].t = 20.0f;
    inv.pa[1].nPlek = 2;  // web angles: both bolt locations
    inv.pa[1].Methode = 5;
    inv.pa[2].Methode = 5;
    inv.btp[0][0].NRij = 3;
    inv.btp[1][0].NRij = 2;
    inv.btg[1][0].DBNom = 20.0f;
    inv.hk_lf[0].L = 250.0f;
    inv.flplt[0].b = 180.0f;
    // The sides are 2 and 3: in pa they sit at index side - 1, in the plate, bolt and other part
    // arrays at side - 2. For bolts the side is the second index and the location the first.
    Vrb_KopieerOnderdeelNaarAndereZijde(vrb, 2, 3, 18);
    Vrb_KopieerOnderdeelNaarAndereZijde(vrb, 2, 3, 20);
    Vrb_KopieerOnderdeelNaarAndereZijde(vrb, 2, 3, 55);
    EXPECT_FLOAT_EQ(inv.plt[1].t, 20.0f);
    EXPECT_EQ(inv.btp[0][1].NRij, 3);
    EXPECT_EQ(inv.btp[1][1].NRij, 2);
    EXPECT_FLOAT_EQ(inv.btg[1][1].DBNom, 20.0f);
    EXPECT_FLOAT_EQ(inv.hk_lf[1].L, 250.0f);
    // None of the three part codes so far may touch this plate; code 61 does.
    EXPECT_EQ(inv.flplt[1].b, 0.0f);
    Vrb_KopieerOnderdeelNaarAndereZijde(vrb, 2, 3, 61);
    EXPECT_FLOAT_EQ(inv.flplt[1].b, 180.0f);
    // A code the routine does not know ends in one warning.
    Vrb_KopieerOnderdeelNaarAndereZijde(vrb, 2, 3, 13);
    EXPECT_EQ(Warnings("Unknown connection part"), 1);
}

}  // namespace
