// EN 1991-1-2 chapter 3 cases of the loads library: the nominal fire curves, their convection
// coefficients, the tunnel curve of the Dutch annex and the net heat flux.
#include "BelGevallen.h"
#include "BelSuite.h"

BOOL TEST_EN1_P12_3(TestLog* log, void*) {
    return BelAlle(log, {Gevallen_Brandkromme_Standaard, Gevallen_EN1_P12_3_2_1_h2, Gevallen_Brandkromme_Buitenbrand,
                         Gevallen_EN1_P12_3_2_2_h2, Gevallen_Brandkromme_Koolwaterstof, Gevallen_EN1_P12_3_2_3_h2,
                         Gevallen_Tunnelkromme, Gevallen_NA1_P12_3_2_4_alpha_c, Gevallen_Warmtestroom_Netto,
                         Gevallen_Warmtestroom_Convectie, Gevallen_Warmtestroom_Straling, Gevallen_EN1_P12_3_1_h7_Phi})
               ? TRUE
               : FALSE;
}

BOOL TEST_EN1_P12(TestLog* log, void* record) { return TEST_EN1_P12_3(log, record); }

KR_SUITE_REGISTER(TEST_EN1_P12, TEST_EN1_P12);
KR_SUITE_REGISTER(TEST_EN1_P12_3, TEST_EN1_P12_3);
