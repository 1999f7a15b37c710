/*
 * Fills the partial factors for joints of EN 1993-1-8 Table 2.1 through optional pointers. Outside
 * the three Eurocode variants it writes nothing, so the caller's earlier values stand.
 */
#include "NA3.h"
#include "kr_guard.h"

KR_CAPI void NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(int32_t bArt391Of392, float* Gamma_M2, float* Gamma_M3,
                                              float* Gamma_M3ser, float* Gamma_M4, float* Gamma_M5,
                                              float* Gamma_M6ser, float* Gamma_M7) {
    KrGuardVoid([&] {
        const NORM_TYPE norm = KRSTL_Norm();
        if (norm != NT_EC_NL && norm != NT_EC_B && norm != NT_EC_CEN) {
            KRSTL_Waarschuwing("Unknown Eurocode NA", __FILE__, __LINE__);  // no output is written
            return;
        }
        if (Gamma_M2) *Gamma_M2 = 1.25f;
        if (Gamma_M3) *Gamma_M3 = 1.25f;
        // Only the Dutch annex looks at the flag: set gives 1.25, clear gives 1.1.
        if (Gamma_M3ser) *Gamma_M3ser = norm == NT_EC_NL && bArt391Of392 ? 1.25f : 1.1f;
        if (Gamma_M4) *Gamma_M4 = 1.0f;
        if (Gamma_M5) *Gamma_M5 = 1.0f;
        if (Gamma_M6ser) *Gamma_M6ser = 1.0f;
        if (Gamma_M7) *Gamma_M7 = 1.1f;
    });
}
