// Stored cases of EN 1992-1-1 chapter 2 with the national annex: material partial factors per
// combination, the raised gamma_c with kf, the computational pile diameter and gamma_P,fav.
#include "KrbetSuite.h"

namespace krbet_en2_2 {

constexpr double TOL = 0.001;

bool TEST_EN2_2(TestLog* log) {
    bool ok = true;
    // Material factors of Table 2.1N and gamma_c with kf.
    switch (KRLIB_GetNormBeton()) {
        case 2:
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_2_4_2_4_tabel_2_1N, {
                // rijen materiaalfactoren_nl
                {0, 1.5, 1.15, 1.1, 1, 0.001},
                {1, 1.2, 1.0, 1.0, 1, 0.001},
                {-1, 1.0, 1.0, 1.0, 0, 0.001},
                // einde
            }) && ok;
            break;
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_2_4_2_4_tabel_2_1N, {
                // rijen materiaalfactoren_cen
                {0, 1.5, 1.15, 1.15, 1, 0.001},
                {1, 1.2, 1.0, 1.0, 1, 0.001},
                {-1, 1.0, 1.0, 1.0, 0, 0.001},
                // einde
            }) && ok;
            break;
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    if (KRLIB_GetNormBeton() == 2 || KRLIB_GetNormBeton() == 4)
        ok = KrSuite_Rijen(log, Test_EN2_P11_2_4_2_5_h2_gamma_c, {
            // rijen gamma_c_kf
            {1, 1.5, 1.65, 0.001},
            {0, 1.5, 1.5, 0.001},
            // einde
        }) && ok;
    // kf of 2.4.2.5(2).
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4: ok = Test_EN2_P11_2_4_2_5_h2_k_f(log, 1.1, TOL) && ok; break;
        case 3: ok = Test_EN2_P11_2_4_2_5_h2_k_f(log, 0, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // Computational diameter of a cast-in-place pile, 2.3.4.2(2).
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter, {
                // rijen paaldiameter
                {0, 390, 390, 0.001},
                {0, 410, 410, 0.001},
                {0, 990, 990, 0.001},
                {0, 1020, 1020, 0.001},
                {1, 390, 370, 0.001},
                {1, 410, 389.5, 0.001},
                {1, 990, 940.5, 0.001},
                {1, 1020, 970, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // gamma_P,fav of the annex's 2.4.2.2(1): persistent, accidental, transient.
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_2_4_2_2_h1, {{0, 1.0, TOL}, {2, 1.0, TOL}, {1, 1.0, TOL}}) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    return ok;
}

}  // namespace krbet_en2_2

KR_SUITE_REGISTER(TEST_EN2_2, [](TestLog* l, void*) -> BOOL { return krbet_en2_2::TEST_EN2_2(l); });
