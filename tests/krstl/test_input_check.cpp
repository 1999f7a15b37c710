/*
 * Runs KRSTL_InvoerKontrole on a loaded steel member and compares the returned code, where 0 means
 * accepted. The tests change fields of the member's own data and then call one shared helper, so
 * the check reads the changed values. A table covers single faults and permitted exceptions, and a
 * separate test follows a Deltabeam from missing to complete to spoiled capacity data.
 */
#include <functional>

#include "stl_staaf.h"
#include "plat_krprf.h"
#include "stl_test.h"

namespace {

class InputCheckTest : public stltest::StlTest {
protected:
    // Takes the member by reference and passes pointers into its data, so edits made to st.s
    // before the call are what gets checked. The code comes back unchanged.
    int32_t Kontrole(stltest::Staaf& st) {
        STR_STAAL& s = st.s;
        return KRSTL_InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR);
    }
};

TEST_F(InputCheckTest, ACorrectMemberIsAccepted) {
    stltest::Staaf st;
    ASSERT_EQ(st.geladen, 1);
    EXPECT_EQ(Kontrole(st), 0);
    // Direction -1 passes just like the loaded one; the table below shows that 0 gives 38.
    st.s.IG.SG[0].iRiStaaf = -1;  // a reversed member is checked too
    EXPECT_EQ(Kontrole(st), 0);
}

TEST_F(InputCheckTest, EveryBadMemberGetsItsCode) {
    using Wijziging = std::function<void(STR_STAAL&)>;
    // Each row gives one change and the code it must produce. The first row sets two faults and
    // expects 37, not 21, which fixes the order of the checks. For the flange the parts are
    // summed: 0.5 + 0.2 + 0.2 = 0.9 gives 30, while 0 + 0 + 2.0 passes.
    struct Case {
        const char* what;
        Wijziging wijzig;
        int32_t code;
    } cases[] = {
        {"design strength below 1, before the lengths", [](STR_STAAL& s) { s.MG[0].fyd_kwaliteit = 0.5f; s.KR.lschema[0] = 0; }, 37},
        {"no modulus", [](STR_STAAL& s) { s.MG[0].e_modulus = 0.0f; }, 36},
        {"material number beyond the array", [](STR_STAAL& s) { s.IG.SG[0].iMat = 2; }, 37},
        {"system length y", [](STR_STAAL& s) { s.KR.lschema[0] = 0.5f; }, 21},
        {"system length z", [](STR_STAAL& s) { s.KR.lschema[1] = 0.0f; }, 21},
        {"buckling length z of 9.8", [](STR_STAAL& s) { s.KR.lknik[1] = 9.8f; }, 22},
        {"profile not loaded", [](STR_STAAL& s) { s.PG[0].geladen = 0; }, 24},
        {"profile number beyond the array", [](STR_STAAL& s) { s.IG.SG[0].iProf = 3; }, 24},
        {"default class 5", [](STR_STAAL& s) { s.PG[0].default_klasse = 5; }, 25},
        {"a kind not allowed in steel checks", [](STR_STAAL& s) { s.PG[0].type = 1; }, 26},
        {"height", [](STR_STAAL& s) { s.PG[0].h = 0.5f; }, 27},
        {"width", [](STR_STAAL& s) { s.PG[0].b = 0.0f; }, 28},
        {"web", [](STR_STAAL& s) { s.PG[0].tw = 0.0f; }, 29},
        {"flange and plates together below 1", [](STR_STAAL& s) { s.PG[0].tf = 0.5f; s.PG[0].to = 0.2f; s.PG[0].tu = 0.2f; }, 30},
        {"Dividared without its data", [](STR_STAAL& s) { s.PG[0].type = 50; }, 30},
        {"area", [](STR_STAAL& s) { s.PG[0].a = 0.5f; }, 31},
        {"second moment z", [](STR_STAAL& s) { s.PG[0].i[1] = 0.5; }, 32},
        {"section modulus y", [](STR_STAAL& s) { s.PG[0].w[0] = 0.0f; }, 33},
        {"negative section modulus z", [](STR_STAAL& s) { s.PG[0].wn[1] = 0.0f; }, 34},
        {"plastic modulus y", [](STR_STAAL& s) { s.PG[0].wpl[0] = 0.0f; }, 35},
        {"member without a direction", [](STR_STAAL& s) { s.IG.SG[0].iRiStaaf = 0; }, 38},
        {"Deltabeam without its capacities", [](STR_STAAL& s) { s.PG[0].type = 52; }, 175},
        // What passes.
        {"class 5 in module 3", [](STR_STAAL& s) { s.PG[0].default_klasse = 5; s.IG.eRekenModule = 3; }, 0},
        {"a tube kind without a web", [](STR_STAAL& s) { s.PG[0].type = 13; s.PG[0].tw = 0.0f; }, 0},
        {"a circular hollow section without flanges", [](STR_STAAL& s) { s.PG[0].type = 11; s.PG[0].tf = 0.0f; }, 0},
        {"plates count as flanges", [](STR_STAAL& s) { s.PG[0].tf = 0.0f; s.PG[0].to = 0.0f; s.PG[0].tu = 2.0f; }, 0},
        {"a member without a profile", [](STR_STAAL& s) { s.IG.SG[0].iProf = 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new member for each row keeps one row's change from reaching the next.
        stltest::Staaf st;
        c.wijzig(st.s);
        EXPECT_EQ(Kontrole(st), c.code);
    }
}

TEST_F(InputCheckTest, DeltabeamNeedsItsCapacitiesAndNoBucklingLength) {
    stltest::Staaf st("D20-300");
    ASSERT_EQ(st.geladen, 1);
    // With both buckling lengths at 0 the result must still be 175, not the 22 of other profiles.
    st.s.KR.lknik[0] = st.s.KR.lknik[1] = 0.0f;
    EXPECT_EQ(Kontrole(st), 175);
    // The extra block must exist before its pDeltaBeam can be allocated and filled; ASSERT ends
    // the test on failure, before a later line dereferences the pointer.
    ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&st.P().pExtra_PG));
    ASSERT_TRUE(KRSTL_Alloc_Deltabeam(&st.P().pExtra_PG->pDeltaBeam));
    ASSERT_EQ(KRPRF_DeltaBeam_GetData("D20-300", st.P().pExtra_PG->pDeltaBeam), 1);
    EXPECT_EQ(Kontrole(st), 0) << "a capacity-table profile takes no buckling length and no section moduli";
    // Attached data is not enough: one zero capacity brings 175 back.
    st.P().pExtra_PG->pDeltaBeam->VRd = 0.0;
    EXPECT_EQ(Kontrole(st), 175);
}

}  // namespace
