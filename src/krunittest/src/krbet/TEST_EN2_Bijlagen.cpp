// Stored cases of the annexes of EN 1992-1-1 (cement-class coefficients, Table C.1, annex E),
// the library's fire functions and its helper functions.
#include "KrbetSuite.h"

namespace krbet_bijlagen {

// Used by the calls that pass TOL by name; the multi-line tables write 0.001 in each row, so
// changing this constant leaves those rows as they are.
constexpr double TOL = 0.001;

// Each call stands to the left of && so that it still runs after an earlier failure; with ok in
// front, the first failing case would suppress all later ones.
bool TEST_EN2_Bijlagen(TestLog* log) {
    bool ok = true;
    // rijen bijlage_b
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha(log, 1, -1, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha(log, 2, 0, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha(log, 3, 1, 0.001) && ok;
    // Class 0 stands for no valid cement class and must give 0. For alpha this equals the result
    // of class 2, so only the two alpha_ds functions tell the two apart.
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha(log, 0, 0, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(log, 1, 3, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(log, 2, 4, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(log, 3, 6, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(log, 0, 0, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(log, 1, 0.13, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(log, 2, 0.12, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(log, 3, 0.11, 0.001) && ok;
    ok = Test_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(log, 0, 0, 0.001) && ok;
    // einde
    ok = Test_EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(log, 600, 220, 400, TOL) && ok;
    // The fourth number is the strength times the ratio in the sixth, for example 1.08 x 500 =
    // 540. Class 0 is expected to fall back to the values and name of class 1.
    ok = KrSuite_Rijen(log, Test_EN2_P11_Bijlage_C_Table_C1, {
        // rijen tabel_c1
        {1, 500, 500, 525, 0.025, 1.05, "B500A", 24, 1, 0.001},
        {2, 500, 500, 540, 0.05, 1.08, "B500B", 24, 1, 0.001},
        {3, 500, 500, 575, 0.075, 1.15, "B500C", 24, 1, 0.001},
        {0, 500, 500, 525, 0.025, 1.05, "B500A", 24, 1, 0.001},
        {1, 400, 400, 420, 0.025, 1.05, "B400A", 24, 1, 0.001},
        {2, 400, 400, 432, 0.05, 1.08, "B400B", 24, 1, 0.001},
        {3, 400, 400, 460, 0.075, 1.15, "B400C", 24, 1, 0.001},
        {1, 600, 600, 630, 0.025, 1.05, "B600A", 24, 1, 0.001},
        {2, 600, 600, 648, 0.05, 1.08, "B600B", 24, 1, 0.001},
        {3, 600, 600, 690, 0.075, 1.15, "B600C", 24, 1, 0.001},
        // einde
    }) && ok;
    // The lower bounds are inclusive: 0.05 is already class 2 and 0.075 already class 3. A strain
    // of 0.015, below the 0.025 of class A, still gives class 1.
    ok = KrSuite_Rijen(log, Test_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse, {
        // rijen staalklasse
        {0.015, 1, 0.001},
        {0.025, 1, 0.001},
        {0.035, 1, 0.001},
        {0.05, 2, 0.001},
        {0.065, 2, 0.001},
        {0.075, 3, 0.001},
        {0.08, 3, 0.001},
        // einde
    }) && ok;
    // The expected answer depends on the active norm: variant 2 must refuse annex E, 3 and 4 must
    // accept it. Any other value runs no case and leaves ok unchanged.
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_EN2_P11_Bijlage_E_IsVanToepassing(log, false) && ok; break;
        case 3:
        case 4: ok = Test_EN2_P11_Bijlage_E_IsVanToepassing(log, true) && ok; break;
        default: break;
    }
    return ok;
}

bool TEST_KRBET_Brand(TestLog* log) {
    if (KRLIB_GetNormBeton() == 1) return true;
    bool ok = Test_KRBET_Bep_TempGrens_Isotherm_Methode(log, 500, TOL);
    // Between the tabulated times the thickness is linear: 150 lies halfway between 120 and 180,
    // so (160 + 200) / 2 = 180. Past 240 the last slope continues, 280 + 80 = 360 at 300, but 1020
    // must give 9999 and not the extrapolated 1320.
    ok = KrSuite_Rijen(log, Test_KRBET_Bep_Min_Wanddikte_Bij_Brand, {
        // rijen wanddikte
        {0, 90, 0.001},
        {20, 90, 0.001},
        {60, 90, 0.001},
        {90, 120, 0.001},
        {120, 160, 0.001},
        {180, 200, 0.001},
        {240, 280, 0.001},
        {150, 180, 0.001},
        {300, 360, 0.001},
        {1020, 9999, 0.001},
        // einde
    }) && ok;
    return ok;
}

bool TEST_KRBET_Hulpfuncties(TestLog* log) {
    // Zero belongs with the negative values here: both give 1.
    bool ok = KrSuite_Rijen(log, Test_KRBET_BepBuigrichting, {{1.1, 0, TOL}, {0, 1, TOL}, {-1.1, 1, TOL}});
    ok = KrSuite_Rijen(log, Test_KRBET_IsGeheelAantal, {{11, true, TOL}, {11.01, false, TOL}, {11.00009, true, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRBET_CountBetonStaalOmschrijvingen, {{1, 7}, {2, 10}, {3, 10}, {4, 10}}) && ok;
    // the older codes: every kind but -1; the Eurocodes: the kinds 0 to 9
    for (const int soort : {-1, 0, 1, 3, 2, 5, 6, 4, 7, 8}) ok = Test_KRBET_ControleerTypeWapeningsstaal(log, 1, soort, soort != -1) && ok;
    // The range runs one step past both ends, so -1 and 10 check that the neighbours of the valid
    // kinds are refused.
    for (int soort = -1; soort <= 10; ++soort)
        ok = Test_KRBET_ControleerTypeWapeningsstaal(log, 2, soort, soort >= 0 && soort <= 9) && ok;
    // The points (-2, -200) and (4, 400) define a line of slope 100, so 2 gives 200. The second
    // and last rows check the end points themselves.
    ok = KrSuite_Rijen(log, Test_KRBET_FindEps, {{0, -200, -2, 400, 4, 0, TOL}, {-2, -200, -2, 400, 4, -200, TOL},
                                                  {2, -200, -2, 400, 4, 200, TOL}, {4, -200, -2, 400, 4, 400, TOL}}) && ok;
    // The rows agree with a conversion that looks at the low byte only: 256 becomes 0 and gives
    // -1, while 255 gives 53 just as -1 does.
    ok = KrSuite_Rijen(log, Test_KRBET_ConvertDwkError2BetonMelding, {
        // rijen dwk_melding
        {-2, 53},
        {-1, 53},
        {0, -1},
        {1, 10},
        {2, 11},
        {3, 12},
        {4, 13},
        {5, 53},
        {6, 53},
        {7, 53},
        {255, 53},
        {256, -1},
        // einde
    }) && ok;
    return ok;
}

}  // namespace krbet_bijlagen

KR_SUITE_REGISTER(TEST_EN2_Bijlagen, [](TestLog* l, void*) -> BOOL { return krbet_bijlagen::TEST_EN2_Bijlagen(l); });
KR_SUITE_REGISTER(TEST_KRBET_Brand, [](TestLog* l, void*) -> BOOL { return krbet_bijlagen::TEST_KRBET_Brand(l); });
KR_SUITE_REGISTER(TEST_KRBET_Hulpfuncties, [](TestLog* l, void*) -> BOOL { return krbet_bijlagen::TEST_KRBET_Hulpfuncties(l); });
