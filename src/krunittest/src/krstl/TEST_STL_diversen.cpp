// Stored cases of the steel library's member-check services: the inner size of a box section,
// the kind of an article, the raising of the span moments by the support moments and the result
// mode of lateral-torsional buckling.
#include "FunctieTestWrappers.h"
#include "StlInvoer.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlKrachten.h"
#include "SuiteRegister.h"

namespace krstl_stl_diversen {

BOOL TESTMAIN_STL_diversen(TestLog* log, void*) {
    bool ok = KrSuite_Rijen(log, Test_KRSTL_Koker_Inw_Maat_c, {
        // rijen koker
        // stored 350 and 150 (b - 2t - 2r_i); a rolled hollow section's wall is c = b - 3t
        // (EN 1993-1-1 Table 5.2): 400 - 30 = 370, 200 - 30 = 170
        {400, 200, 10, 15, 1, 1, 370, 0.001},
        {400, 200, 10, 15, 2, 1, 170, 0.001},
        {400, 200, 10, 0, 1, 1, 370, 0.001},
        {400, 200, 10, 0, 2, 1, 170, 0.001},
        {400, 200, 10, 15, 1, 2, 380, 0.001},
        {400, 200, 10, 15, 2, 2, 180, 0.001},
        // einde
    });
    // The general and the clause function with the same cases.
    for (const auto wrapper : {Test_KRSTL_Bep_Soort_Artikel, Test_EN3_P11_Bep_Soort_Artikel})
        ok = KrSuite_Rijen(log, wrapper, {
            // rijen artikel
            {0, 0, 43281, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
            {0, 0, 43288, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
            {0, 0, 43290, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
            {0, 0, 46611, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
            {0, 0, 43274, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
            {0, 0, 24205, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
            {0, 0, 44784, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
            {0, -2, 44784, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            // einde
        }) && ok;

    // Raising and lowering on an empty section range, first-order elastic, no second-order factor.
    STR_STL_ALGEMEEN sa{};
    sa.begin = 0;
    sa.einde = -1;
    STR_BASIS_GEG bg{};
    STR_INVOER_GEG ig{};
    ig.rekenmodel = 1;
    STR_KRACHTEN kr{};
    ok = Test_KRSTL_Is_Verhoging_Msd_met_Mst_Actief(log, 0) && ok;
    KRSTL_Verhoog_Msd_met_Mst(&sa, &bg, &ig, &kr);
    ok = Test_KRSTL_Is_Verhoging_Msd_met_Mst_Actief(log, 1) && ok;
    KRSTL_Verlaag_Msd_met_Mst(&sa, &bg, &ig, &kr);
    ok = Test_KRSTL_Is_Verhoging_Msd_met_Mst_Actief(log, 0) && ok;

    // The result mode reads back the last mode set.
    ok = Test_KRSTL_SetKipKnikResMode(log, -1, -1) && ok;
    KRSTL_SetKipKnikResMode(-1);
    ok = Test_KRSTL_GetKipKnikResMode(log, -1) && ok;
    KRSTL_SetKipKnikResMode(0);
    KRSTL_SetKipKnikResMode(1);
    ok = Test_KRSTL_GetKipKnikResMode(log, 1) && ok;
    KRSTL_SetKipKnikResMode(-1);
    KRSTL_SetKipKnikResMode(0);
    ok = Test_KRSTL_GetKipKnikResMode(log, 0) && ok;
    KRSTL_SetKipKnikResMode(-1);
    ok = Test_KRSTL_GetKipKnikResMode(log, -1) && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_diversen

KR_SUITE_REGISTER(TESTMAIN_STL_diversen, krstl_stl_diversen::TESTMAIN_STL_diversen);
