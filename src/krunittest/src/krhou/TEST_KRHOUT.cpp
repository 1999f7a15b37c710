// The timber library's own service functions, and those beside their EN 1995-1-1 counterparts.
#include "HouGevallen.h"
#include "HouSuite.h"
#include "plat_krhou.h"

// Checks the library's release information first, then runs 14 tables through HouAlle. The suite
// answers TRUE only when both parts held.
BOOL TEST_KRHOUT_Hulpfuncties(TestLog* log, void* record) {
    constexpr double kTolerantie = 0.001;
    // Called apart from the list because it takes the release information and a tolerance instead
    // of the record, so it does not fit HouTabel.
    bool ok = Test_Rel_Info_KRHOUT(log, Rel_Info_KRHOUT(), kTolerantie);
    ok = HouAlle(log, record, {Gevallen_KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven, Gevallen_KRHOUT_Bepaal_Wel_Rechthoek,
                               Gevallen_KRHOUT_Bepaal_I_Rechthoek, Gevallen_KRHOUT_Bepaal_It_Rechthoek,
                               Gevallen_KRHOUT_Bepaal_EN5_kiplengte_dLef, Gevallen_KRHOUT_Bepaal_GammaM,
                               Gevallen_KRHOUT_Bepaal_Ed, Gevallen_KRHOUT_ZijdelingseSteunMeetellen,
                               Gevallen_KRHOUT_IsCriteriumUitVezel, Gevallen_KRHOUT_IsCriteriumBuiging,
                               Gevallen_KRHOUT_Bepaal_sigmavd_mech, Gevallen_KRHOUT_Bepaal_fud,
                               Gevallen_KRHOUT_ToetsAfschuivingDoorsnede_EN5, Gevallen_KRHOUT_Get_EgVerhogingsPercentage}) && ok;
    return ok ? TRUE : FALSE;
}

// Puts the KRHOUT and EN5 tables for lamella thickness and expansion coefficient side by side; the
// KRHOUT counterpart of the last table, sigmavd_mech, runs in TEST_KRHOUT_Hulpfuncties.
BOOL TEST_KRHOUT_EN5Hulpfuncties(TestLog* log, void* record) {
    return HouAlle(log, record, {Gevallen_KRHOUT_BepaalMaxLamelDikte, Gevallen_EN5_P11_Bepaal_MaxLamelDikte,
                                 Gevallen_KRHOUT_BepaalUitzettingsCoefficient,
                                 Gevallen_EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760, Gevallen_EN5_P11_Bepaal_sigmavd_mech})
               ? TRUE
               : FALSE;
}

// The order of these registrations does not set the run order: kHouSuites does, with this suite
// first and the next one last.
KR_SUITE_REGISTER(TEST_KRHOUT_Hulpfuncties, TEST_KRHOUT_Hulpfuncties);
KR_SUITE_REGISTER(TEST_KRHOUT_EN5Hulpfuncties, TEST_KRHOUT_EN5Hulpfuncties);
