// National annex to EN 1993-1-2 4.2.3.6(1) note 2: critical temperature of class-4 sections.
#include "EN3P12.h"
#include "KRSTL.h"
#include "kr_guard.h"

KR_CAPI double EN3_P12_4_2_3_6_h1_note_2() {
    return KrGuard(double{}, [&]() -> double {
        switch (KRSTL_Norm()) {
            case NT_EC_NL:
            case NT_EC_CEN: return 350.0;
            case NT_TGB: return 0.0;
            case NT_EC_B: KRSTL_ONBEKENDE_NORM(); return 0.0;
            default: KRSTL_Waarschuwing("Unknown Eurocode NA", __FILE__, __LINE__); return 0.0;
        }
    });
}
