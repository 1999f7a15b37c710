// Stored cases of EN 1993-1-8 section 6, the components of beam-to-column joints and column
// bases: the equivalent T-stub, the base plate's bearing, friction and anchor-bolt shear, the
// column and beam webs, the annex factor on Ft,Rd and the rotation stiffness ratio.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "StlInvoerKontrole.h"
#include "SuiteRegister.h"

namespace krstl_en3p18_6 {

constexpr double TOL = 0.01;

bool TESTMAIN_EN3P18_6(TestLog* log) {
    [[maybe_unused]] const int32_t gecontroleerd = GUARD_T_FY_Combinatie(12, 235);
    // The plastic moments of a T-stub flange of length 300 and 400: 0.25 l tf tf fy / gamma_M0,
    // in double precision from the single-precision values, in this order.
    const float gammaM0 = 1.1f;
    // The literal 0.25 makes the whole product double, and the cast rounds once at the end. The
    // result is about 2307273, used by the first four mode 1 cases below; the length 400 gives
    // about 3076364 for mode 2.
    const float mpl1Rd = static_cast<float>(0.25 * 300.0f * 12.0f * 12.0f * 235.0f / gammaM0);
    const float mpl2Rd = static_cast<float>(0.25 * 400.0f * 12.0f * 12.0f * 235.0f / gammaM0);
    bool ok = true;
    // rijen componenten_1_19
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(log, 300, 10, 235, 1.1, 1602273, TOL) && ok;
    // The value 20 enters as a quarter, 5: ((8 x 30 - 2 x 5) x 2307273 + 4 x 30 x 1602273) / (2 x
    // 35 x 30 - 5 x 65) = 407293. The 1602273 is the backing-plate moment checked in the first
    // case.
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(log, mpl1Rd, 10, 235, 1.1, 35, 30, 20, 300, 407293, TOL) && ok;
    // With zero plate thickness and strength the plate term drops out, leaving 298970.
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(log, mpl1Rd, 0, 0, 1.1, 35, 30, 20, 300, 298970, TOL) && ok;
    // (4 x 2307273 + 2 x 1602273) / 35 = 355247; without the plate term, as in the next call,
    // 263688.
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(log, mpl1Rd, 10, 235, 1.1, 35, 30, 300, 355247, TOL) && ok;
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(log, mpl1Rd, 0, 0, 1.1, 35, 30, 300, 263688, TOL) && ok;
    // (2 x 3076364 + 30 x 120000) / (35 + 30) = 150042.
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(log, mpl2Rd, 120000, 35, 30, 150042, TOL) && ok;
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(log, 120000, 120000, TOL) && ok;
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(log, 5850000, 0, 0, 1.25, 33.4, 41.8, 39.6, 0, 898508, TOL) && ok;
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(log, 5850000, 0, 0, 1.25, 33.4, 41.8, 0, 700599, TOL) && ok;
    // 12 x sqrt(235 / (3 x 24)) = 21.68: the bearing strength comes before the plate thickness in
    // the argument list.
    ok = Test_EN3_P18_6_2_5_h4(log, 235, 24, 12, 21.68, TOL) && ok;
    ok = Test_EN3_P18_6_2_5_h7(log, 3, 24, 48, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_3_h1_frm_6_15(log, 0.5, 200, 10, 235, 1.1, 213636, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_8_h1_frm_6_22(log, 220, 15, 235, 1.1, 705000, TOL) && ok;
    ok = Test_EN3_P18_6_2_3_h5_alpha(log, 2, 1.4, TOL) && ok;
    ok = Test_EN3_P18_6_2_3_h5_alpha(log, 1, 1.7, TOL) && ok;
    // Friction of 100000 plus 200000 for each bolt; with no bolts friction alone remains.
    ok = Test_EN3_P18_6_2_2_h8(log, 100000, 0, 200000, 100000, TOL) && ok;
    ok = Test_EN3_P18_6_2_2_h8(log, 100000, 1, 200000, 300000, TOL) && ok;
    ok = Test_EN3_P18_6_2_2_h8(log, 100000, 2, 200000, 500000, TOL) && ok;
    // einde
    switch (KRLIB_GetNormStaal()) {
        // The values passed follow the steel standard selected when the suite runs, so this case
        // depends on that setting. Any setting other than 2 or 4 goes with the pair 9999 and 0.
        case 2: ok = Test_NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(log, 1.8f, 1, TOL) && ok; break;
        case 4: ok = Test_NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(log, 1.9f, 1, TOL) && ok; break;
        default: ok = Test_NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(log, 9999, 0, TOL) && ok; break;
    }
    // The bolt factor is 0.44 - 0.0003 fyb, with fyb held between 235 and 640. So 200 is
    // calculated as 235 and gives 0.3695 x 800 x 201 / 1.25 = 47532, while 800 gives the same
    // 31903 as 640. The result is the smaller of this and the first input, which governs in the
    // second row.
    ok = KRSTL_GUARD(KrStlVorm::E, [&] {
        return KrSuite_Rijen(log, Test_EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd, {
            // rijen ankerbout_vb
            {100000, 640, 1.25, 800, 3, 201, 100000, 31903, 31903, 0.01},
            {10000, 640, 1.25, 800, 3, 201, 10000, 31903, 10000, 0.01},
            {100000, 200, 1.25, 800, 3, 201, 100000, 47532, 47532, 0.01},
            {100000, 800, 1.25, 800, 3, 201, 100000, 31903, 31903, 0.01},
            // einde
        });
    }) && ok;
    // rijen componenten_24_41
    ok = Test_EN3_P18_6_2_6_1_h13_eis(log, 235, 10, 0, 400, TOL) && ok;
    // 40 x 10 x sqrt(235 / 355) would be 325.4; the stored 324 corresponds to the root rounded to
    // 0.81. The flag 1 in the next two calls multiplies the limit by 0.85.
    ok = Test_EN3_P18_6_2_6_1_h13_eis(log, 355, 10, 0, 324, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_1_h13_eis(log, 235, 10, 1, 340, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_1_h13_eis(log, 355, 10, 1, 275.4, TOL) && ok;
    ok = Test_EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(log, 100000, 20000, TOL) && ok;
    ok = Test_EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(log, 0, 0, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_1_frm_6_7(log, 235, 1000, 1.1, 111009, TOL) && ok;
    // Above 0.7 x 235 = 164.5 the web stress reduces the factor: 1.7 - 180 / 235 = 0.934. A stress
    // of 150 stays under that limit and gives 1.
    ok = Test_EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(log, -180, 235, 0.934, TOL) && ok;
    ok = Test_EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(log, -150, 235, 1, TOL) && ok;
    // Without prying forces the resistance is 2 x 400000 / 40 = 20000.
    ok = Test_EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(log, 400000, 40, 20000, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6_Tabel_6_8(log, 2, 2.7, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6_Tabel_6_8(log, 1, 2.7, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6_Tabel_6_8(log, 3, 2.7, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6_Tabel_6_8(log, 4, 3.1, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6_Tabel_6_8(log, 6, 0, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6(log, 1, 10000000, 20000000, 1, TOL) && ok;
    // Above two thirds of the resistance the ratio is (1.5 x 15 / 20)^2.7 = 1.374, with the
    // exponent for type 2 from the table cases above. Half the resistance still gives 1, and a
    // moment above the resistance gives 0.
    ok = Test_EN3_P18_6_3_1_h6(log, 2, 15000000, 20000000, 1.374, TOL) && ok;
    ok = Test_EN3_P18_6_3_1_h6(log, 4, 21000000, 20000000, 0, TOL) && ok;
    // einde
    return ok;
}

}  // namespace krstl_en3p18_6

KR_SUITE_REGISTER(TESTMAIN_EN3P18_6, [](TestLog* log, void*) -> BOOL {
    return krstl_en3p18_6::TESTMAIN_EN3P18_6(log) ? TRUE : FALSE;
});
