// Stored cases of EN 1993-1-8 section 3 with the Dutch annex: the representative strengths of the
// bolt grades and the grades the annex allows.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

namespace krstl_na3p18_3 {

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

}  // namespace krstl_na3p18_3

KR_SUITE_REGISTER(TESTMAIN_NA3P18_3, [](TestLog* log, void*) -> BOOL {
    return krstl_na3p18_3::TESTMAIN_NA3P18_3(log) ? TRUE : FALSE;
});
