// National annex to EN 1993-1-2 2.3: partial factors in fire.
#include "EN3P12.h"
#include "KRSTL.h"
#include "kr_guard.h"

namespace {

// 1.0 for the older Dutch code, the Dutch annex and the recommended values; the Belgian annex
// and an unknown variant are reported (not in unit-test mode) and get 1.0 as well.
double GammaM_fi() {
    switch (KRSTL_Norm()) {
        case NT_TGB:
        case NT_EC_NL:
        case NT_EC_CEN: return 1.0;
        default: KRSTL_ONBEKENDE_NORM(); return 1.0;
    }
}

}  // namespace

KR_CAPI double NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical() {
    return KrGuard(double{}, [&]() -> double { return GammaM_fi(); });
}
KR_CAPI double NA3_P12_2_3_1_h2_Gamma_M_fi_thermal() {
    return KrGuard(double{}, [&]() -> double { return GammaM_fi(); });
}
