// General items of EN 1993-1-1 shared by the steel checks.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Design modulus of elasticity of steel, EN 1993-1-1 3.2.6 [N/mm2].
KR_CAPI float EN3_P11_3_2_6_h1_Ed();

// Kind of a unity-check entry by its article code: the twelve flags are cleared, then a message
// entry sets bMelding only, any other entry the flags of its article.
KR_CAPI void EN3_P11_Bep_Soort_Artikel(int16_t plaats, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                       int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                       int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                       int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend);
// 1 for the shear-check articles.
KR_CAPI int32_t EN3_P11_IsDwarskrachtToetsing(int32_t norm, int32_t artikel, int32_t formule);
