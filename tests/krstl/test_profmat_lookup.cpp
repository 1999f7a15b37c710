/*
 * Checks which profile, material and section the lookups return for a member record built by hand.
 * The fixture's Member() fills the arrays with 1-based profile, material and member numbers, while
 * the lookups answer with 0-based indices. A section number above 0 asks for that section, and 0
 * asks for the governing one, which depends on the classes and buckling stresses the tests put in
 * the sections. Profile and material buffers are state held outside the record, so the bulkhead
 * test has to register a buffer before it calls the lookups. The last tests cover these buffers
 * and two small helpers on section types and box widths.
 */
#include "EN3P11_62_intern.h"
#include "StlStaafOverzicht.h"
#include "Stlintlig.h"
#include "stl_test.h"

namespace {

class ProfMatLookupTest : public stltest::StlTest {
protected:
    // Some tests never call Member(), so these calls also meet the array pointers as the
    // construction of the record left them.
    void TearDown() override {
        KRSTL_Free_Sg(&ig.SG);
        KRSTL_Free_Dg(&ig.DG);
        stltest::StlTest::TearDown();
    }

    // A member of `staven` members, each with `perStaaf` sections along 1000 mm per member.
    void Member(int16_t staven, int16_t perStaaf) {
        KRSTL_Init_Ig(1, 0, 0, &ig);
        ig.nstvn = staven;
        ig.nDrsn = static_cast<int16_t>(staven * perStaaf);
        ig.lsys = 1000.0f * staven;
        // A failed assertion in a helper leaves the helper, not the test, so the test body would
        // go on with a record that is half filled.
        ASSERT_TRUE(KRSTL_Malloc_Sg(staven, &ig.SG));
        ASSERT_TRUE(KRSTL_Malloc_Dg(ig.nDrsn, &ig.DG));
        for (int16_t k = 0; k < staven; ++k) {
            STR_STAVEN_GEG& s = ig.SG[k];
            s.iProf = s.iProfMin = static_cast<int16_t>(k + 1);
            s.iMat = s.iMatMin = static_cast<int16_t>(10 + k);
            s.iStartSnede = static_cast<int16_t>(k * perStaaf);
            // The last section is inclusive: with 3 sections per member the ranges are 0 to 2 and
            // 3 to 5.
            s.iEindeSnede = static_cast<int16_t>(k * perStaaf + perStaaf - 1);
            for (int16_t d = s.iStartSnede; d <= s.iEindeSnede; ++d) {
                ig.DG[d].iStaafVolgNr = static_cast<int16_t>(k + 1);
                // Needs at least two sections per member, or this divides 0 by 0. With Member(2,
                // 3) the positions are 0, 500, 1000 and 1000, 1500, 2000, so the joint at 1000 has
                // a section on either side.
                ig.DG[d].xPos = 1000.0f * k + 1000.0f * (d - s.iStartSnede) / (perStaaf - 1);
                ig.DG[d].ePG_Klasse = 1;
                ig.DG[d].fMG_fyd = 235.0f;
            }
        }
    }

    STR_INVOER_GEG ig;
};

TEST_F(ProfMatLookupTest, ProfileMaterialAndSectionAtASection) {
    Member(2, 3);
    int16_t p = -1, m = -1, d = -1;
    // Section 5 is index 4, which lies in the second member. Its profile 2 and material 11 come
    // back as 1 and 10.
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 5, &p, &m, &d, 1), 4);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(m, 10);
    EXPECT_EQ(d, 4);

    ig.DG[2].iStaafVolgNr = 0;  // a section outside every member
    // The result 0 is also the index of the first section, so it does not by itself tell a failed
    // lookup from a found section.
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 3, &p, &m, &d, 1), 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 99, &p, &m, &d, 1), 0) << "no such section";

    ig.nstvn = 0;
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 1, &p, &m, &d, 1), 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(KRSTL_GetProfMatIndices(nullptr, 1, &p, &m, &d, 1), 0);
}

TEST_F(ProfMatLookupTest, TheCountsFollowTheArraysAsTheyAreResized) {
    Member(2, 3);
    int16_t p = -1, m = -1, d = -1;
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 5, &p, &m, &d, 1), 4);
    // Fewer sections allocated than the record counts: section 5 cannot be read.
    ASSERT_TRUE(KRSTL_Malloc_Dg(4, &ig.DG));
    // The record still counts 6 sections, but the array ends at index 3 and section 5 needs index
    // 4. The allocated size has to limit the lookup, not nDrsn alone.
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 5, &p, &m, &d, 1), 0);
    ASSERT_TRUE(KRSTL_Malloc_Dg(6, &ig.DG));
    // A zeroed member number means a section outside every member, so the link to member 2 must be
    // set again before the lookup can succeed.
    ig.DG[4].iStaafVolgNr = 2;  // the grown elements come zeroed
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 5, &p, &m, &d, 1), 4);
    EXPECT_EQ(p, 1);
    // One member allocated: the section of the second member has none.
    ASSERT_TRUE(KRSTL_Malloc_Sg(1, &ig.SG));
    // Section 5 still names member 2, which is no longer allocated. Section 2 belongs to member 1
    // and is still found.
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 5, &p, &m, &d, 1), 0);
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 2, &p, &m, &d, 1), 1);
    EXPECT_EQ(p, 0);
}

TEST_F(ProfMatLookupTest, GoverningSectionOfTheMember) {
    Member(2, 3);
    ig.SG[0].iProfMin = 2;  // the second member's profile governs buckling
    ig.SG[0].iMatMin = 11;
    ig.DG[3].ePG_Klasse = 3;
    int16_t p = -1, m = -1, d = -1;
    // Number 0 asks for the governing section. Profile 2 leads to sections 3 to 5, of which index
    // 3 has the highest class.
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, &p, &m, &d, 1), 3);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(m, 10);
    EXPECT_EQ(d, 3);

    // A class-4 section governs when its buckling stress is below the reference stress.
    ig.DG[4].ePG_Klasse = 4;
    ig.DG[4].fMG_sigma_plooi = 300.0f;
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 1, 0, 1), 3) << "300 is not below the class-3 fyd 235";
    ig.DG[4].fMG_sigma_plooi = 200.0f;
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 1, 0, 1), 4);
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 7, 0, 1), 0) << "no section of that profile";

    // Tapered members count with the tapered flag.
    ig.SG[0].iProfIsVerlopend = 1;
    // This section belongs to the first member, whose own profile index is 0, yet it takes part in
    // the search for profile 1 because the member is tapered. Its stress of 150 is below the 200
    // of section 4, so it governs.
    ig.DG[1].ePG_Klasse = 4;
    ig.DG[1].fMG_sigma_plooi = 150.0f;
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 1, 1, 1), 1);

    ig.eRekenModule = 3;
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 1, 1, 1), 1) << "the profile index itself";
    ig.SG[0].iProf = 0;  // the first member with a profile is taken
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, &p, &m, &d, 1), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(m, 10);
}

// Inside the check of a member its governing section is found once: a section's temporary class
// and the end of the check let it be found anew; with the bulkheads it is always looked for.
TEST_F(ProfMatLookupTest, GoverningSectionInsideAMemberCheck) {
    Member(1, 3);
    ig.DG[1].ePG_Klasse = 2;  // the highest class of 1 to 3 governs
    int16_t d = -1;
    {
        // The object must have a name: an unnamed temporary would end the check at the semicolon.
        // The calls inside also show that the profile and material outputs may be null.
        const KRSTL_StaafOverzichtScope check(&ig, nullptr);
        EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, nullptr, nullptr, &d, 1), 1);
        {
            const stl62::TijdelijkeKlasse klasse(&ig.DG[2], 3);
            EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, nullptr, nullptr, &d, 1), 2);
        }
        // Index 1 governs again with its class 2, which shows that the temporary class 3 of
        // section 2 ended with its block.
        EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, nullptr, nullptr, &d, 1), 1);
        // This class is written directly, not through TijdelijkeKlasse. The call with 0 as last
        // argument searches anew and finds index 0.
        ig.DG[0].ePG_Klasse = 3;
        EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, nullptr, nullptr, &d, 0), 0);
    }
    EXPECT_EQ(KRSTL_GetProfMatIndices(&ig, 0, nullptr, nullptr, &d, 1), 0);
    EXPECT_EQ(d, 0);
}

TEST_F(ProfMatLookupTest, DividaredSectionsInABulkheadZone) {
    Member(1, 5);  // sections at 0, 250, 500, 750, 1000
    STR_PROFIEL_GEG buffer[4] = {};
    buffer[0].type = 50;
    // The lookups read the profile type through this registered pointer, so the array must outlive
    // the calls. Entry 0 is the member's own profile, and four entries make the bulkhead profiles
    // 2 and 3 valid indices.
    KRSTL_SetProfBuffer_Pointer(buffer);
    KRSTL_SetProfBuffer_Aantal(4);
    ig.KP_SchotProfNr[0] = 2;
    ig.KP_SchotProfNr[1] = 3;
    // The first zone runs from 0 to 300 and covers the sections at 0 and 250. The second covers
    // the last 200 mm, from 800 on, so 750 stays free and 1000 is inside. Unlike iProf, the
    // bulkhead numbers come back without subtracting one.
    ig.KP_SchotLengteZone[0] = 300.0f;
    ig.KP_SchotLengteZone[1] = 200.0f;

    const struct {
        int16_t iDrsn;  // 1-based
        int32_t schot;
        int16_t type, profiel;
    } cases[] = {{1, 1, 1, 2}, {2, 1, 1, 2}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 1, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iDrsn);
        EXPECT_EQ(KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(&ig, static_cast<int16_t>(c.iDrsn - 1)), c.schot);
        EXPECT_EQ(KRSTL_GetDrsnTypeOpDoorsnede(&ig, static_cast<int16_t>(c.iDrsn - 1)), c.type);
        int16_t p = -1;
        KRSTL_GetProfMatIndices(&ig, c.iDrsn, &p, nullptr, nullptr, 1);
        EXPECT_EQ(p, c.profiel);
    }

    // Sections with a bulkhead are skipped for the governing class unless asked for.
    ig.DG[0].ePG_Klasse = 3;
    // Without the bulkhead sections 0, 1 and 4, indices 2 and 3 remain. Both have class 1, and the
    // first of equals is taken.
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 0, 0, 0), 2);
    EXPECT_EQ(KRSTL_GetMtgDrsnKlassePerProfiel(&ig, 0, 0, 1), 0);

    ig.KP_SchotProfNr[0] = -1;  // a negative bulkhead profile is not taken
    buffer[0].type = 12;        // and other types never take one
    int16_t p = -1;
    KRSTL_GetProfMatIndices(&ig, 5, &p, nullptr, nullptr, 1);
    // The section at 1000 lies in the end zone, where type 50 gave profile 3. With type 12 the
    // member's own profile index 0 comes back.
    EXPECT_EQ(p, 0);
}

TEST_F(ProfMatLookupTest, ProfileAndMaterialBuffers) {
    STR_PROFIEL_GEG gewoon[2] = {}, brand[3] = {};
    STR_MATERIAAL_GEG mat[1] = {};
    EXPECT_EQ(KRSTL_GetProfBuffer_CombinatieType(), 0);
    EXPECT_EQ(KRSTL_SetProfBuffer_Pointer(gewoon), gewoon);
    EXPECT_EQ(KRSTL_SetProfBuffer_Aantal(2), 2);
    // The combination type selects the buffer that the other calls work on. Type 6 has its own,
    // while types 0, 1 and 2 share one here: what is set under 0 is read back under 2.
    EXPECT_EQ(KRSTL_SetProfBuffer_CombinatieType(6), 6);
    EXPECT_EQ(KRSTL_GetProfBuffer_Pointer(), nullptr) << "the fire buffer is a buffer of its own";
    KRSTL_SetProfBuffer_Pointer(brand);
    KRSTL_SetProfBuffer_Aantal(3);
    KRSTL_SetProfBuffer_CombinatieType(2);
    EXPECT_EQ(KRSTL_GetProfBuffer_Pointer(), gewoon);
    EXPECT_EQ(KRSTL_GetProfBuffer_Aantal(), 2);

    KRSTL_SetProfBuffer_CombinatieType(6);
    // This clears the counts of both buffers, whichever type is selected, as the check under type
    // 1 shows. The pointer of the fire buffer stays, so users must go by the count and not by a
    // non-null pointer.
    KRSTL_SetProfBuffer_Aantal_InitAll();
    EXPECT_EQ(KRSTL_GetProfBuffer_CombinatieType(), 6) << "the type is restored";
    EXPECT_EQ(KRSTL_GetProfBuffer_Aantal(), 0);
    EXPECT_EQ(KRSTL_GetProfBuffer_Pointer(), brand);
    KRSTL_SetProfBuffer_CombinatieType(1);
    EXPECT_EQ(KRSTL_GetProfBuffer_Aantal(), 0);

    EXPECT_EQ(KRSTL_SetMatBuffer_Pointer(mat), mat);
    EXPECT_EQ(KRSTL_SetMatBuffer_Aantal(1), 1);
    EXPECT_EQ(KRSTL_GetMatBuffer_Pointer(), mat);
    EXPECT_EQ(KRSTL_GetMatBuffer_Aantal(), 1);
}

TEST_F(ProfMatLookupTest, FlatWidthOfABox) {
    // The fifth argument picks the side of 200 or 100. With 1 as last argument three thicknesses
    // go off, 200 - 24 = 176 and 100 - 24 = 76, whether the radius is 12 or 0. With 2 it is two
    // thicknesses, 100 - 16 = 84.
    EXPECT_DOUBLE_EQ(static_cast<double>(KRSTL_Koker_Inw_Maat_c(200, 100, 8, 12, 1, 1)), 200 - 3 * 8);
    EXPECT_DOUBLE_EQ(static_cast<double>(KRSTL_Koker_Inw_Maat_c(200, 100, 8, 0, 2, 1)), 100 - 3 * 8);
    EXPECT_DOUBLE_EQ(static_cast<double>(KRSTL_Koker_Inw_Maat_c(200, 100, 8, 12, 2, 2)), 100 - 2 * 8);
    for (int16_t t : {18, 19, 20, 22, 25, 50}) EXPECT_EQ(KRSTL_BerDrsGegNodig(t), 1) << t;
    for (int16_t t : {0, 4, 21, 26, 52}) EXPECT_EQ(KRSTL_BerDrsGegNodig(t), 0) << t;
}

}  // namespace
