// The composite check of a concrete-filled tube.
//
// The composite method is not in the library yet: every filled tube gets the warning that the
// method does not apply (24), so that no such member passes unchecked. The composite-member
// work replaces this file.
#include "StlStaalBeton.h"

void StaalBeton_ToetsGevuldeBuis(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                 STR_INVOER_GEG*, STR_KRACHTEN*, STR_BELASTINGSOORT*, STR_RESULTATEN*,
                                 STR_UNITY_CHECK** plist, int16_t* pn) {
    KRSTL_Next_Warning(pn, plist, 0, 0.0f, 24011, 24204, 0, 24);
}
