/*
 * Tells whether a combination type counts for deflection under the given code variant; a variant
 * outside 1 to 4 has no such types.
 */
#include "plat_krbel.h"

extern "C" BOOL KRBEL_IsCombTypeDoorbuiging(int16_t e2NormType, int32_t eBCT_Type) noexcept {
    switch (e2NormType) {
        case 1: return eBCT_Type >= 2 && eBCT_Type <= 4 ? TRUE : FALSE;
        case 2:
        case 3:
        case 4: return eBCT_Type == 2 || eBCT_Type == 3 || eBCT_Type == 7 || eBCT_Type == 8 ? TRUE : FALSE;
        default: return FALSE;
    }
}
