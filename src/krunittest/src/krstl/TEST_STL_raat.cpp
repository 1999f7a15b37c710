// Stored case of the moment capacity of the tee of a castellated beam.
#include "FunctieTestWrappers.h"
#include "StlGuard.h"
#include "SuiteRegister.h"

namespace krstl_stl_raat {

BOOL TESTMAIN_STL_raat(TestLog* log, void*) {
    return KRSTL_GUARD_2(KrStlVorm::E, [&] {
        // rijen raat
        return Test_KRSTL_raat_Tstuk_Mcap(log, 400, 10, 10, 0, 0, 3, 235, 235, 62400000, 0.01);
        // einde
    });
}

}  // namespace krstl_stl_raat

KR_SUITE_REGISTER(TESTMAIN_STL_raat, krstl_stl_raat::TESTMAIN_STL_raat);
