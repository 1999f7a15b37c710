/*
 * Hands the capacity check to the EN 1993-1-1 formula routine, arguments unchanged.
 */
#include "vrbverband.h"

#include "EN3P11_62.h"

KR_CAPI float KRVRB_Staaf_ToetsVervCap(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2) {
    return EN3_P11_6_2_5_h4_frm_6_16(A, fy, GammaM0, Anet, fu, GammaM2);
}
