// Torsional and flexural-torsional buckling, EN 1993-1-1 6.3.1.4.
//
// For now neither check is made: the member-stability work replaces this file with the checks.
#include "EN3P11_6.h"

KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_T(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                        STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*, STR_RESULTATEN*,
                                        STR_UNITY_CHECK**, int16_t*) {
    return 0;
}

KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_TF(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                         STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*, STR_RESULTATEN*,
                                         STR_UNITY_CHECK**, int16_t*) {
    return 0;
}
