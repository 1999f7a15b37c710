// Stored cases of the steel library's small services: compression capacities of a section, a
// flange and a plate, strengths by plate thickness, grades and their nominal strengths, partial
// factors, epsilon, the class limits for compression, the limit values of an absent force, the
// required plate thickness and the severity of a message.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"

namespace krstl_stl_stlbpcap {

// Blocks that run for 2 and 4 alone and are skipped silently for every other variant.
bool Alleen2en4() {
    // The variant is read anew at each call, so a block follows whatever variant is active when it
    // is reached. For 1 and 3 the answer is false, and the caller's running result then stays as
    // it was.
    const int v = KRLIB_GetNormStaal();
    return v == 2 || v == 4;
}

// Each later check stands to the left of "&& ok", so it runs and logs even after an earlier
// failure. Written the other way round, the first failure would silently stop the rest. The second
// parameter is not used.
BOOL TESTMAIN_STL_STLBPCAP(TestLog* log, void*) {
    // The first three rows follow from 10000 * 235 / 1.1 = 2136364, stored rounded as 2136000. Row
    // 4 has the same inputs but a lower result for first column 4. In the last row 10000 * 200 /
    // 1.2 = 1666667 is the smaller value and governs.
    bool ok = KRSTL_GUARD(KrStlVorm::E, [&] {
        return KrSuite_Rijen(log, Test_KRSTL_BepDrukCapDrsn, {
            // rijen drukcap
            {1, 10000, 235, 1.1, 6000, 200, 1.2, 2136000, 44406, 0.01},
            {2, 10000, 235, 1.1, 6000, 200, 1.2, 2136000, 44406, 0.01},
            {3, 10000, 235, 1.1, 6000, 200, 1.2, 2136000, 44406, 0.01},
            {4, 10000, 235, 1.1, 6000, 200, 1.2, 1175000, 44406, 0.01},
            {4, 10000, 235, 1.1, 10000, 200, 1.2, 1667000, 44406, 0.01},
            // einde
        });
    }) != 0;
    // The base case is 400 * 25 * 220 / 1.1 = 2000000. A fifth column of 200 takes that much off
    // the 400, and a sixth column of 200 caps it; both leave 200 * 25 * 200 = 1000000. The 999
    // lies above 400 and so does not limit.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepDrukCapFlens, {
        // rijen flens
        {400, 25, 220, 1.1, 0, 999, 2000000, 0.01},
        {400, 25, 220, 1.1, 200, 999, 1000000, 0.01},
        {400, 25, 220, 1.1, 0, 200, 1000000, 0.01},
        // einde
    }) && ok;
    // With 25 in the seventh column the result doubles, from 2000000 to 4000000 and from 1000000
    // to 2000000. The last row takes 100 off the 400: 300 * 25 * 200 = 1500000.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepDrukCapPlaatMetSpreiding, {
        // rijen plaat
        {400, 25, 220, 1.1, 0, 999, 0, 2000000, 0.01},
        {400, 25, 220, 1.1, 0, 999, 25, 4000000, 0.01},
        {400, 25, 220, 1.1, 0, 200, 0, 1000000, 0.01},
        {400, 25, 220, 1.1, 0, 200, 25, 2000000, 0.01},
        {400, 25, 220, 1.1, 100, 999, 0, 1500000, 0.01},
        // einde
    }) && ok;
    // The strength is still 235 at thickness 40, has dropped to 215 at 50 and to 195 at 120.
    ok = KRSTL_GUARD(KrStlVorm::E, [&] {
        return KrSuite_Rijen(log, Test_KRSTL_Bep_fyd_afh_van_t, {
            // rijen fyd_t
            {235, 4, 0, 235, 0.01},
            {235, 20, 0, 235, 0.01},
            {235, 40, 0, 235, 0.01},
            {235, 50, 0, 215, 0.01},
            {235, 90, 0, 215, 0.01},
            {235, 120, 0, 195, 0.01},
            // einde
        });
    }) && ok;
    // The tensile strength drops later than the yield strength above: it is still 360 at 90 and
    // becomes 350 at 120.
    ok = KRSTL_GUARD(KrStlVorm::E, [&] {
        return KrSuite_Rijen(log, Test_KRSTL_Bep_ftd_afh_van_t, {
            // rijen ftd_t
            {235, 4, 360, 0.01},
            {235, 20, 360, 0.01},
            {235, 40, 360, 0.01},
            {235, 50, 360, 0.01},
            {235, 90, 360, 0.01},
            {235, 120, 350, 0.01},
            // einde
        });
    }) && ok;
    // rijen stlbpcap_stap5
    ok = Test_KRVRB_SG_TC10A_N_en_D_BMS_124(log, 24, 360, 235, 1.1, 11.216, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 1, 10, 4.6, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 2, 10, 4.8, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 3, 10, 5.5, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 4, 10, 7.14, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 5, 10, 7.53, 0.01) && ok;
    ok = Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(log, 22, 10, 7.53, 0.01) && ok;
    ok = Test_KRSTL_Bep_Gamma_M0(log, 1, 0.01) && ok;
    ok = Test_KRSTL_BepaalFactorElastischOfPlastisch(log, 3, 6, 0.01) && ok;
    ok = Test_KRSTL_BepaalFactorElastischOfPlastisch(log, 2, 4, 0.01) && ok;
    // The two factors checked just above return here: sqrt(6 * 10000000 / (200 * 235)) = 35.73 for
    // class 3, and with factor 4 for class 2 it is 29.17. A change to those factors therefore
    // shows in these cases too.
    ok = Test_KRSTL_BerekenBenodigdePlaatdikte(log, 3, 10000000, 200, 235, 35.72, 0.01) && ok;
    ok = Test_KRSTL_BerekenBenodigdePlaatdikte(log, 2, 10000000, 200, 235, 29.17, 0.01) && ok;
    // einde
    if (Alleen2en4())
        ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Tauyd, {
            // rijen tauyd
            {235, 135.68, 0.01},
            {460, 265.58, 0.01},
            // einde
        }) && ok;
    // Rejected input gives zeros throughout, the found flag before the tolerance included: grade
    // 0, a negative thickness and grade 41 do so. Rows 80 and 81 pin a boundary, since the
    // strengths stay 215 and 360 there while the next column changes.
    if (Alleen2en4())
        ok = KrSuite_Rijen(log, Test_KRSTL_BepalingStaal_fy_en_fu, {
            // rijen fy_fu
            {10025, 0, 20, 0, 0, 0, 0, 0.01},
            {10025, 1, -20, 0, 0, 0, 0, 0.01},
            {10025, 1, 20, 235, 360, 43211, 1, 0.01},
            {10025, 1, 60, 215, 360, 43211, 1, 0.01},
            {10025, 1, 80, 215, 360, 43211, 1, 0.01},
            {10025, 1, 81, 215, 360, 44397, 1, 0.01},
            {10025, 1, 90, 215, 360, 44397, 1, 0.01},
            {10025, 1, 140, 195, 350, 44397, 1, 0.01},
            {10025, 1, 190, 185, 340, 44397, 1, 0.01},
            {10025, 1, 240, 175, 340, 44397, 1, 0.01},
            {10025, 2, 10, 275, 430, 43211, 1, 0.01},
            {10025, 3, 50, 335, 470, 43211, 1, 0.01},
            {10113, 4, 30, 420, 520, 43211, 1, 0.01},
            {10113, 5, 70, 430, 540, 43211, 1, 0.01},
            {10113, 41, 70, 0, 0, 0, 0, 0.01},
            // einde
        }) && ok;
    // rijen stlbpcap_stap8
    ok = Test_KRSTL_BepalingStaalsoort(log, 0, 0) && ok;
    ok = Test_KRSTL_BepalingStaalsoort(log, 235, 1) && ok;
    ok = Test_KRSTL_BepalingStaalsoort(log, 275, 2) && ok;
    ok = Test_KRSTL_BepalingStaalsoort(log, 355, 3) && ok;
    ok = Test_KRSTL_BepalingStaalsoort(log, 420, 4) && ok;
    ok = Test_KRSTL_BepalingStaalsoort(log, 460, 5) && ok;
    // One above the highest grade gives 0, just as strength 0 does: the strength has to match and
    // is not rounded down to 460.
    ok = Test_KRSTL_BepalingStaalsoort(log, 461, 0) && ok;
    // 210000 / (2 * (1 + 0.3)) = 80769.
    ok = Test_KRSTL_Bep_G_Modulus(log, 210000, 0.3, 80769, 0.01) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 0, 0) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 235, 0) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 275, 0) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 355, 0) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 420, 1) && ok;
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 460, 1) && ok;
    // The flag is no plain lower bound: 420 and 460 give 1, but 600 gives 0 again.
    ok = Test_KRSTL_IsHogeSterkteStaal(log, 600, 0) && ok;
    ok = Test_KRSTL_Bepaal_Ernst_Melding(log, 151, 10) && ok;
    ok = Test_KRSTL_Bepaal_Ernst_Melding(log, 152, 9) && ok;
    ok = Test_KRSTL_Bepaal_Ernst_Melding(log, 153, 5) && ok;
    ok = Test_KRSTL_Bepaal_Ernst_Melding(log, 155, 1) && ok;
    // einde
    if (Alleen2en4())
        ok = KrSuite_Rijen(log, Test_KRSTL_Bep_Epsilon_bij_fy, {
            // rijen epsilon_fy
            {200, false, 1.08, 0.01},
            {235, false, 1, 0.01},
            {275, false, 0.92, 0.01},
            {355, false, 0.81, 0.01},
            {420, false, 0.75, 0.01},
            {460, false, 0.71, 0.01},
            {600, false, 0.63, 0.01},
            {235, true, 0.85, 0.01},
            {275, true, 0.786, 0.01},
            {355, true, 0.692, 0.01},
            {420, true, 0.636, 0.01},
            {460, true, 0.608, 0.01},
            {0, true, 10000000000, 0.01},
            // einde
        }) && ok;
    ok = KRSTL_GUARD(KrStlVorm::B, [&] {
        bool r = true;
        // rijen gamma_m_factoren
        r = Test_KRSTL_Bep_Gamma_M_factoren(log, 1, 0, 1, 1.25, 0.01) && r;
        // einde
        return r;
    }) && ok;
    // rijen stlbpcap_stap11
    ok = Test_KRSTL_Bepaal_Ed(log, 210000, 0.01) && ok;
    // Both cases fit half the value with a ceiling of 50: 110 / 2 = 55 becomes 50, while 90 / 2 =
    // 45 stays. The V cases repeat these numbers and the M cases have them a thousand times
    // larger.
    ok = Test_KRSTL_NGrensWaarde(log, 110, 50, 0.01) && ok;
    ok = Test_KRSTL_NGrensWaarde(log, 90, 45, 0.01) && ok;
    ok = Test_KRSTL_VGrensWaarde(log, 110, 50, 0.01) && ok;
    ok = Test_KRSTL_VGrensWaarde(log, 90, 45, 0.01) && ok;
    ok = Test_KRSTL_MGrensWaarde(log, 110000, 50000, 0.01) && ok;
    ok = Test_KRSTL_MGrensWaarde(log, 90000, 45000, 0.01) && ok;
    // At 235 the limits are 9, 10 and 14. For 417.78 they shrink by sqrt(235 / 417.78) = 0.75, to
    // 6.75, 7.5 and 10.5.
    ok = Test_KRSTL_BepalingKlasseGrenzenVoorDruk(log, 235, false, 9, 10, 14, 0.01) && ok;
    ok = Test_KRSTL_BepalingKlasseGrenzenVoorDruk(log, 417.78, false, 6.75, 7.5, 10.5, 0.01) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_stlbpcap

// The registration stands outside the namespace, so the function needs its qualified name here.
KR_SUITE_REGISTER(TESTMAIN_STL_STLBPCAP, krstl_stl_stlbpcap::TESTMAIN_STL_STLBPCAP);
