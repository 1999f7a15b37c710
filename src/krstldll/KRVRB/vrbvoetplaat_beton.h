// Concrete and anchorage data of a column base plate: the design strength and bilinear diagram of
// the foundation concrete, and the present and required anchorage length of the anchors to
// EN 1992-1-1 8.4.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// fcd, eps_c3, eps_cu3 and Ecm of the concrete of a cylinder strength (the cube strength is not
// used; extra: the member size passed to the concrete library). 1, or 0 with all outputs 0.
KR_CAPI int32_t KRVRB_BepBetonBiLineairGegevens(float kubus, float cilinder, float extra, int32_t gewapend,
                                                float* fcd, float* eps_c3, float* eps_cu3, float* Ec);
// As KRVRB_BepBetonBiLineairGegevens, giving only fcd.
KR_CAPI int32_t KRVRB_BepBetonDrukSterkte(float kubus, float cilinder, float extra, int32_t gewapend, float* fcd);
// The present anchorage length btp[0][a - 2].Lb of side a (Figure 8.1).
KR_CAPI void KRVRB_BepBetonAanwezigeVerankeringsLengte(STR_VERBINDING* vrb, int32_t zijde);
// The required anchorage length of the anchors of side a with its coefficients (8.4.2 to 8.4.4)
// into btp[0][a - 2]; messages 299, 193, 345 and 346.
KR_CAPI void KRVRB_BepBetonVerankeringsLengte(STR_VERBINDING* vrb, int32_t zijde);
// Both lengths of side a, with opTrek 0 or 1 the joint's own answer whether an anchor row is in
// tension (the case of EN 1993-1-8 Table 6.7); -1 takes it from the stress-strain state as above.
void KRVRB_Voetplaat_Verankeringslengten(STR_VERBINDING* vrb, int32_t zijde, int32_t opTrek);
