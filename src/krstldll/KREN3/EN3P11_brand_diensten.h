// Services of the member checks that the fire resistances use and the member checks do not
// offer yet, in their least form (EN3P11_brand_diensten.cpp); the stability checks replace them.
// The buckling data of the governing profile (KRSTL_Bep_Mtg_I_Knik) are in StlStaafDiensten.h.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_STL_ALGEMEEN;
struct STR_PROFIEL_GEG;
struct STR_MATERIAAL_GEG;
struct STR_INVOER_GEG;
struct STR_KRACHTEN;

// The extra moment from leaning loads at the 0-based section in direction 1 or 2 [Nmm]; 0 without
// a leaning load.
KR_CAPI float KRSTL_BepMomentDeelUitAanpBel(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                            const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG,
                                            const STR_KRACHTEN* KR, int16_t iDrsn, int32_t richting);
