// Stored cases of EN 1992-1-1 chapter 4 with the national annex: concrete composition per
// exposure class (EN 206-1 Table F.1), the material factors once more, cover for durability, the
// tolerance deviation and the older Dutch environment classes.
#include "KrbetSuite.h"

namespace krbet_en2_4 {

// Used by the single calls and the short inline rows; the longer tables write the tolerance in
// each row.
constexpr double TOL = 0.001;

// Norm value 1 is not turned away at the start as a whole. Most switches below give it a default
// case that expects the neutral answer, factors of 1.0 or a cover of 0.
bool TEST_EN2_4(TestLog* log) {
    bool ok = true;
    // The condition governs just this one statement. Codes 1000 to 1017 each expect a composition
    // and result 1, while the unknown code 0 must give zeros, an empty class and result 0.
    if (KRLIB_GetNormBeton() != 1)
        ok = KrSuite_Rijen(log, Test_EN_206_1_Tabel_F1_Bepaal_WCF_Cement, {
            // rijen samenstelling
            {1000, 0.7, 200, "C12/15", 20, 1, 0.001},
            {1001, 0.65, 260, "C20/25", 20, 1, 0.001},
            {1002, 0.6, 280, "C25/30", 20, 1, 0.001},
            {1003, 0.55, 280, "C30/37", 20, 1, 0.001},
            {1004, 0.5, 300, "C30/37", 20, 1, 0.001},
            {1005, 0.55, 300, "C30/37", 20, 1, 0.001},
            {1006, 0.55, 300, "C30/37", 20, 1, 0.001},
            {1007, 0.45, 320, "C35/45", 20, 1, 0.001},
            {1008, 0.5, 300, "C30/37", 20, 1, 0.001},
            {1009, 0.45, 300, "C35/45", 20, 1, 0.001},
            {1010, 0.45, 340, "C35/45", 20, 1, 0.001},
            {1011, 0.55, 300, "C30/37", 20, 1, 0.001},
            {1012, 0.55, 300, "C25/30", 20, 1, 0.001},
            {1013, 0.5, 320, "C30/37", 20, 1, 0.001},
            {1014, 0.45, 340, "C30/37", 20, 1, 0.001},
            {1015, 0.55, 300, "C30/37", 20, 1, 0.001},
            {1016, 0.5, 320, "C30/37", 20, 1, 0.001},
            {1017, 0.45, 360, "C35/45", 20, 1, 0.001},
            {0, 0, 0, "", 20, 0, 0.001},
            // einde
        }) && ok;
    // The annexes differ in the last of the three factors for combination 0: 1.1 under value 2 and
    // 1.15 under 3 and 4. TEST_EN2_2 passes over value 3, so its factors are covered here.
    switch (KRLIB_GetNormBeton()) {
        case 2:
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_2_4_2_4_tabel_2_1N, {
                // rijen factoren_duurzaamheid_nl
                {-1, 1.0, 1.0, 1.0, 0, 0.001},
                {0, 1.5, 1.15, 1.1, 1, 0.001},
                {1, 1.2, 1.0, 1.0, 1, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_2_4_2_4_tabel_2_1N, {
                // rijen factoren_duurzaamheid_be_cen
                {-1, 1.0, 1.0, 1.0, 0, 0.001},
                {0, 1.5, 1.15, 1.15, 1, 0.001},
                {1, 1.2, 1.0, 1.0, 1, 0.001},
                // einde
            }) && ok;
            break;
        // Here even the valid combination 0 expects factors of 1.0 and result 0, the same answer
        // the other annexes give for the unknown combination -1.
        default: ok = Test_EN2_P11_NA_2_4_2_4_tabel_2_1N(log, 0, 1.0, 1.0, 1.0, 0, TOL) && ok; break;
    }
    // A row is structural class, exposure class, cover in mm. Value 2 asks the same 10 and 15 as
    // the others for 1000 and 1001, then 5 less, and for 1007 even 10 less (45 against 55).
    switch (KRLIB_GetNormBeton()) {
        case 2:
            ok = KrSuite_Rijen(log, Test_EN2_P11_4_4_1_2_table_4_5_N, {
                // rijen dekking_nl
                {3, 1000, 10, 0.001},
                {1, 1001, 15, 0.001},
                {2, 1002, 20, 0.001},
                {3, 1003, 25, 0.001},
                {4, 1004, 35, 0.001},
                {5, 1005, 45, 0.001},
                {6, 1006, 55, 0.001},
                {4, 1007, 45, 0.001},
                {5, 1005, 45, 0.001},
                {6, 1009, 55, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_4_4_1_2_table_4_5_N, {
                // rijen dekking_be_cen
                {3, 1000, 10, 0.001},
                {1, 1001, 15, 0.001},
                {2, 1002, 25, 0.001},
                {3, 1003, 30, 0.001},
                {4, 1004, 40, 0.001},
                {5, 1005, 50, 0.001},
                {6, 1006, 60, 0.001},
                {4, 1007, 55, 0.001},
                {5, 1005, 50, 0.001},
                {6, 1009, 60, 0.001},
                // einde
            }) && ok;
            break;
        // Without a matching annex the expected cover is 0, not the 20 or 25 that class 2 with
        // 1002 gives above.
        default: ok = Test_EN2_P11_4_4_1_2_table_4_5_N(log, 2, 1002, 0, TOL) && ok; break;
    }
    ok = Test_EN2_P11_4_4_1_h4_2_Min(log, 10, TOL) && ok;
    // The flag matters only under values 3 and 4, where setting it lowers the deviation from 10 to
    // 5; under value 2 it is 5 either way. Other norm values have no case here.
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = KrSuite_Rijen(log, Test_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal, {{0, 5, TOL}, {1, 5, TOL}}) && ok; break;
        case 3:
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_NA_4_4_1_3_delta_c_dev_kwal, {{0, 10, TOL}, {1, 5, TOL}}) && ok; break;
        default: break;
    }
    // This check and the one after it sit outside the switches, so their expected values must hold
    // for every norm setting.
    ok = Test_EN2_P11_4_4_1_2_h9_min_sterkte(log, 25, TOL) && ok;
    ok = Test_EN2_P11_NA_4_4_1_2(log, 0, 0, 0, TOL) && ok;
    // Codes already in the new numbering must come back unchanged, as 1001 and 1007 do. Old codes
    // are not simply shifted by 1000: 1 becomes 1001, but 7 becomes 1015. The codes are whole
    // numbers, so the rows have no tolerance.
    ok = KrSuite_Rijen(log, Test_EN2_P11_4_2_h3_milieu_oud2nieuw, {
        // rijen milieuklassen
        {1001, 1001},
        {1007, 1007},
        {1, 1001},
        {7, 1015},
        // einde
    }) && ok;
    return ok;
}

}  // namespace krbet_en2_4

KR_SUITE_REGISTER(TEST_EN2_4, [](TestLog* l, void*) -> BOOL { return krbet_en2_4::TEST_EN2_4(l); });
