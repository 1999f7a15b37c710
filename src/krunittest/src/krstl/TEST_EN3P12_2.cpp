// Stored cases of EN 1993-1-2 section 2 and its Dutch annex: the surface emissivity of steel and
// the partial factors for fire.
#include "FunctieTestWrappers.h"
#include "StlSuiteActies.h"
#include "SuiteRegister.h"

namespace krstl_en3p12_2 {

constexpr double TOL = 0.001;

BOOL TESTMAIN_EN3P12_2(TestLog* log, void*) {
    const bool ok = KrSuite_Rijen(log, Test_EN3_P12_2_2_h2_Emissivity, {
        // rijen emissiviteit
        {1, double(0.4f), 0.001},
        {0, double(0.7f), 0.001},
        // einde
    });
    return ok ? TRUE : FALSE;
}

BOOL TESTMAIN_NA3P12_2(TestLog* log, void*) {
    bool ok = KrStl_Bewaak(KrStl_ActieVraag3Draai(), __FILE__, __LINE__,
                           [&] { return Test_NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical(log, 1, TOL); }) != 0;
    ok = KrStl_Bewaak(KrStl_ActieVraag3Draai(), __FILE__, __LINE__,
                      [&] { return Test_NA3_P12_2_3_1_h2_Gamma_M_fi_thermal(log, 1, TOL); }) != 0 && ok;
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_en3p12_2

KR_SUITE_REGISTER(TESTMAIN_EN3P12_2, krstl_en3p12_2::TESTMAIN_EN3P12_2);
KR_SUITE_REGISTER(TESTMAIN_NA3P12_2, krstl_en3p12_2::TESTMAIN_NA3P12_2);
