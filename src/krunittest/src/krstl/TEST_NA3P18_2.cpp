// Stored cases of EN 1993-1-8 section 2 with the Dutch annex: the partial factors of Table 2.1.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

namespace krstl_na3p18_2 {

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

}  // namespace krstl_na3p18_2

KR_SUITE_REGISTER(TESTMAIN_NA3P18_2, [](TestLog* log, void*) -> BOOL {
    return krstl_na3p18_2::TESTMAIN_NA3P18_2(log) ? TRUE : FALSE;
});
