// Stored cases of EN 1993-1-8 sections 2 and 3 with the Dutch annex: the partial factors of
// Table 2.1 and the representative strengths of the bolt grades. Section 2 of the code itself
// has no case of its own.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

namespace krstl_na3p18 {

constexpr double TOL = 0.001;

bool TESTMAIN_NA3P18_2(TestLog* log) {
    return KRSTL_GUARD(KrStlVorm::E, [&] {
        if (KRLIB_GetNormStaal() == 2)
            return KrSuite_Rijen(log, Test_NA3_P18_2_2_h2_Tabel_2_1_Gamma_M, {
                // rijen gamma_m_v2
                {0, 1.25, 1.25, 1.1, 1, 1, 1, 1.1, 0.001},
                {1, 1.25, 1.25, 1.25, 1, 1, 1, 1.1, 0.001},
                // einde
            });
        return KrSuite_Rijen(log, Test_NA3_P18_2_2_h2_Tabel_2_1_Gamma_M, {
            // rijen gamma_m_v4
            {0, 1.25, 1.25, 1.1, 1, 1, 1, 1.1, 0.001},
            {1, 1.25, 1.25, 1.1, 1, 1, 1, 1.1, 0.001},
            // einde
        });
    }) != 0;
}

bool TESTMAIN_NA3P18_3(TestLog* log) {
    bool ok = KrSuite_Rijen(log, Test_NA3_P18_3_1_1_h3, {
        // rijen boutklasse_na
        {3.2, 0, 0, 0, 0.001},
        {4.6, 240, 400, 1, 0.001},
        {10.9, 900, 1000, 1, 0.001},
        {13.2, 0, 0, 0, 0.001},
        // einde
    });
    ok = KRSTL_GUARD(KrStlVorm::A, [&] {
        if (KRLIB_GetNormStaal() == 2)
            return KrSuite_Rijen(log, Test_NA3_P18_3_1_1_h3, {
                // rijen boutklasse_na_v2
                {4.8, 320, 400, 0, 0.001},
                {5.8, 400, 500, 0, 0.001},
                // einde
            });
        return KrSuite_Rijen(log, Test_NA3_P18_3_1_1_h3, {
            // rijen boutklasse_na_v4
            {4.8, 320, 400, 1, 0.001},
            {5.8, 400, 500, 1, 0.001},
            // einde
        });
    }) && ok;
    return ok;
}

}  // namespace krstl_na3p18

KR_SUITE_REGISTER(TESTMAIN_EN3P18_2, [](TestLog*, void*) -> BOOL { return TRUE; });
KR_SUITE_REGISTER(TESTMAIN_NA3P18_2, [](TestLog* log, void*) -> BOOL {
    return krstl_na3p18::TESTMAIN_NA3P18_2(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_NA3P18_3, [](TestLog* log, void*) -> BOOL {
    return krstl_na3p18::TESTMAIN_NA3P18_3(log) ? TRUE : FALSE;
});
